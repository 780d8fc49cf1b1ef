#pragma once
// A box-shaped form of a panel: a thickening (extra concrete outside one
// face), an opening through the panel (Dicke 0) or a corner. All lengths in mm.

#include <string>
#include <vector>

#include "core/Section.h"
#include "model/panel/Punkt.h"

class TVerformung {
 public:
  // `Neu`: all six fields 0.
  TVerformung() = default;

  // Sets PosX, PosY, PosZ, Hoehe, Breite, Dicke in this order.
  void Setzen(float X, float Y, float Z, float H, float B, float D);

  void SetPosX(float v) { PosX = v; }
  void SetPosY(float v) { PosY = v; }
  void SetPosZ(float v) { PosZ = v; }
  void SetHoehe(float v) { Hoehe = v; }
  void SetBreite(float v) { Breite = v; }
  void SetDicke(float v) { Dicke = v; }
  float GetPosX() const { return PosX; }
  float GetPosY() const { return PosY; }
  float GetPosZ() const { return PosZ; }
  float GetHoehe() const { return Hoehe; }
  float GetBreite() const { return Breite; }
  float GetDicke() const { return Dicke; }

  // Centre of gravity: (PosX, PosY, PosZ ± Dicke / 2), outside the face the
  // form sits on: + Dicke / 2 for any PosZ != 0, − Dicke / 2 at PosZ 0.
  TPunkt GetSchwerpunkt() const;

  // Weight in kN of the box: Wichte (kN/m³, may be negative to subtract) ×
  // Hoehe × Breite × t, lengths in m, t = D when D != 0, else Dicke. Callers
  // pass the panel thickness for an opening and 0 for a thickening.
  float GetGewicht(float Wichte, float D) const;

  // The seven-line "$Form" block: the key, then the six fields in the order
  // of Setzen, each with Runden to 3 decimals.
  std::vector<std::string> SpeicherText() const;
  // Reads a block whose line 0 is "$Form": Setzen from lines 1 to 6. A line
  // that does not parse (or is missing) leaves its field unchanged. Returns
  // false, changing nothing, when line 0 is not "$Form".
  bool Laden(const karvelo::Section& s);

 private:
  float PosX = 0;    // centre along the width, from the panel centre
  float PosY = 0;    // centre along the height, from the panel centre
  float PosZ = 0;    // face: 0 inner face, the panel thickness for the outer face
  float Hoehe = 0;   // extent along Y
  float Breite = 0;  // extent along X
  float Dicke = 0;   // thickness of a thickening; 0 for an opening
};
