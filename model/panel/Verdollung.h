#pragma once
// The dowel connection between two panels at a joint: a stainless dowel of
// 12, 16 or 20 mm in an upper fitting sleeve (round or oval) and a lower
// mortar sleeve ("Rundhülse Ø 40x100" or "Ovalhülse 60/32x120"). Units: mm,
// kN. Type index 0-4: 0 Ø12 round, 1 Ø16 round, 2 Ø20 round, 3 Ø16 oval,
// 4 Ø20 oval (upper sleeve).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/panel/Bauteil.h"

class TVerdollung : public TBauteil {
 public:
  // `Neu`: no drawing scripts, minPosY 0, PosZ 50, joint 20, material
  // "1.4362", then MaszeSetzen(""): with the base diameter 16 and index 0 the
  // oval upper sleeve, the round lower sleeve, 3.75 kN and 200 mm.
  explicit TVerdollung(Detailnamen Namen = Detailnamen::Automatisch);
  // A working copy with every field, of this class.
  std::unique_ptr<TBauteil> Clone() const override;
  // Used by Clone only (the tag cannot be named outside the part classes).
  TVerdollung(const TVerdollung& o, KopieTag) : TVerdollung(o) {}

  // A decimal index sets DetailIndex and the diameter (0: 12; 1, 3: 16; 2, 4:
  // 20; others keep it); any other text keeps both. Then loads, thickness and
  // sleeves follow from diameter and index. The lower sleeve is set to the
  // round sleeve only when it is empty, so a chosen oval sleeve stays.
  void MaszeSetzen(const std::string& Typ) override;
  // "PK-VD-" + diameter + "x" + GetLaenge, e.g. PK-VD-16x200.
  std::string GetAnkerName() const override;
  std::string GetAnkerTyp(bool Bindestrich) const override;  // "PK-VD" / "PKVD"
  // The "PK-VD" block: 31 lines, or n + 33 with n accessory slots.
  std::vector<std::string> SpeicherText() const override;
  // Reads a "PK-VD" block (also the older form without the lower sleeve's
  // name); the dowel is not re-dimensioned. A sleeve other than the ones
  // below refuses the block.
  void Laden(const karvelo::Section& s) override;
  // The fitting sleeves of a dowel of this diameter (12: "Rundhülse Ø
  // 12,5x85"; 16 and 20: a round and an oval sleeve) and the two mortar
  // sleeves, as the sleeve chooser offers them.
  static std::vector<std::string> HuelsenOben(float Durchmesser);
  static std::vector<std::string> HuelsenUnten();
  // The mortar sleeves a file may hold: these and none (an older file's
  // dowel without its mortar sleeve, which the detail sheet names).
  static std::vector<std::string> HuelsenUntenInDatei();
  void WerteBereichPruefen(const std::string& Objekt) const override;
  // Index from Bez ("12x" 0, "16x" 1, else 2; + 2 for an oval upper sleeve
  // Einb); the lower sleeve becomes Einb2.
  void DefaultDetailName(const std::string& Bez, const std::string& Einb,
                         const std::string& Einb2) override;

  void SetPosZ(float Z) { PosZ = Z; }
  float GetPosZ() const { return PosZ; }
  // Stores the joint width and Laenge = F + 100 + 5 x diameter.
  void SetFuge(float F);
  float GetFuge() const { return Fuge; }
  // Sets the upper sleeve (and Einbauteil); the index follows its shape at
  // diameter 16 or 20. Not re-dimensioned.
  void SetHuelseOben(const std::string& H);
  // Sets the lower sleeve (and Duebel).
  void SetHuelseUnten(const std::string& H);
  const std::string& GetHuelseOben() const { return HuelseOben; }
  const std::string& GetHuelseUnten() const { return HuelseUnten; }
  // Dowel length (mm) by diameter, lower sleeve shape and joint width; 0 for
  // a diameter other than 12, 16, 20.
  float GetLaenge() const;

  std::string HuelseUntenName;  // detail name of the lower sleeve

 protected:
  TVerdollung(const TVerdollung&) = default;  // for Clone only

 private:
  float PosZ = 50;   // position across the panel thickness
  float Laenge = 0;  // dowel length as last set (only the file block reads it)
  float Fuge = 20;   // joint width
  std::string HuelseOben;
  std::string HuelseUnten;
};
