#pragma once
// Channel members for the channel report's tests: a description of a member
// (profile, length, studs, screws and loads, edges, thickness, lever arm,
// reinforcement) turned into a recalculated element, the variants the
// report's Parts distinguish, and the project of tests/data/vka.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/Dokument.h"
#include "model/channel/SchieneFertigteil.h"

namespace karvelo::test {

struct VKAVariante {
  std::string Name = "VKA 1";
  std::string Profil = "VKA-CE 28/15";
  float Laenge = 150;
  int32_t Bolzen = 0;  // wished stud count; 0 the profile's smallest
  bool Justierbar = true;
  std::vector<float> Raster = {75, 0, 0, 0};
  std::vector<float> Zug = {3, 0, 0, 0};      // design tension per slot, kN
  std::vector<float> Quer = {1.5f, 0, 0, 0};  // design shear per slot, kN
  float Hebelarm = 0;
  float c11 = -1, c12 = -1, c21 = -1, c22 = -1, Dicke = -1;
  bool Zugbewehrung = false, Querbewehrung = false, Spaltzugbewehrung = false;
  bool DichteBewehrung = false, ZusatzBewehrung = false;
  int32_t Randbewehrung = 1;
  bool Gerissen = true;
  bool Kontrolliert = false;
  std::string DetailName = "A1";
  int32_t Anzahl = 1;
  bool Drucken = true;
};

std::unique_ptr<TSchieneFertigteil> VKAElement(const VKAVariante& v);

// The matrix of the page-plan test: tension on/off x shear on/off x the
// reinforcement kinds x edges set or not x lever arm x adjustable screws,
// on a few channel lengths. Each with a readable name.
std::vector<VKAVariante> VKAMatrix();

// The project of tests/data/vka/projekt.krv: the default member, the longest
// channel with four screws and every check, a member without loads, one with
// edges, thickness and reinforcement, a fixed layout on eight studs, one
// with splitting reinforcement, one of the other maker's profiles, and one
// whose print flag is cleared.
void VKAProjektFuellen(Dokument& d);

// The longest channel (6050 mm) with four screws and every check.
VKAVariante VKALaengste();

}  // namespace karvelo::test
