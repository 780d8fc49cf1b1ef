#pragma once
// The tooth anchor: a steel plate with a slotted and a round hole that
// bridges the air gap; its built-in part is an anchor channel (150 mm) cast
// into the panel. Families "PK-ZH" (also fixed with a hammer-head screw in the
// channel), "PK-ZK", "PK-ZL", "PK-ZW" (with gusset plate), each for 3.5 and
// 7 kN, and "PK-ZWO" for 1 kN; type index 0-8 in that order. Units: mm, kN.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/channel/Ankerschiene.h"
#include "model/channel/HKSchraube.h"
#include "model/channel/Schraube.h"
#include "model/panel/Bauteil.h"

class TZahnhalteAnker : public TBauteil {
 public:
  // `Neu`: three drawing-script slots, channel, screw, minPosY 0, material
  // "1.4362", edge distance 50, slotted hole distance 45, then
  // MaszeSetzen("1"): a "PK-ZH" for 7 kN.
  explicit TZahnhalteAnker(Detailnamen Namen = Detailnamen::Automatisch);
  // A working copy with every field, of this class.
  std::unique_ptr<TBauteil> Clone() const override;
  // Used by Clone only (the tag cannot be named outside the part classes).
  TZahnhalteAnker(const TZahnhalteAnker& o, KopieTag) : TZahnhalteAnker(o) {}

  // A decimal index sets DetailIndex and, for 0-8, family, load and detail
  // code; another non-empty text becomes the family; "" keeps both. Then the
  // permissible loads (load x gamma_Q_WD), load-class values, channel, the
  // family's edge distance and values, plate of "PK-ZH", screw, anchor length
  // and automatic names.
  void MaszeSetzen(const std::string& Typ) override;
  // Ankertyp + "-" + Ankerlaenge + "-" + load with one decimal (PK-ZH-330-7,0).
  std::string GetAnkerName() const override;
  std::string GetAnkerTyp(bool Bindestrich) const override;
  // The "PK-Z" block: 42 lines, or n + 44 with n accessory slots.
  std::vector<std::string> SpeicherText() const override;
  // Reads a "PK-Z" block, then MaszeSetzen(""). A family other than
  // Familien() or a type index outside 0-8 refuses the block.
  void Laden(const karvelo::Section& s) override;
  // The families of the type table: "PK-ZH", "PK-ZK", "PK-ZL", "PK-ZW",
  // "PK-ZWO".
  static std::vector<std::string> Familien();
  void WerteBereichPruefen(const std::string& Objekt) const override;
  // Family and load from Bez as GetAnkerName writes it (PK-ZL-260-3,5).
  void DefaultDetailName(const std::string& Bez, const std::string& Einb,
                         const std::string& Einb2) override;

  // "gez. LL " + slot width + "x" + slot length (gez. LL 13x70).
  std::string GetLangloch() const;

  void SetPosZ(float v) { PosZ = v; }
  void SetAnkerlaenge(float v) { Ankerlaenge = v; }
  void SetBlechdicke(float v) { Blechdicke = v; }
  void SetBreite(float v) { Breite = v; }
  void SetHoehe(float v) { Hoehe = v; }
  void SetKnotenblechdicke(float v) { Knotenblechdicke = v; }
  void SetKnotenblechBreite(float v) { KnotenblechBreite = v; }
  void SetLast(float v) { Last = v; }
  void SetRundloch(float v) { Rundloch = v; }
  void SetDuebelRandabstand(float v) { DuebelRandabstand = v; }
  // Slot width, then length, in the order of the fields they set.
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
  void SetLangloch(float B, float L) {
    LanglochBreite = B;
    LanglochLaenge = L;
  }
  float GetPosZ() const { return PosZ; }
  float GetAnkerlaenge() const { return Ankerlaenge; }
  float GetBlechdicke() const { return Blechdicke; }
  float GetBreite() const { return Breite; }
  float GetHoehe() const { return Hoehe; }
  float GetKnotenblechdicke() const { return Knotenblechdicke; }
  float GetKnotenblechBreite() const { return KnotenblechBreite; }
  float GetLast() const { return Last; }
  float GetLanglochBreite() const { return LanglochBreite; }
  float GetLanglochLaenge() const { return LanglochLaenge; }
  float GetRundloch() const { return Rundloch; }
  float GetLanglochAbstand() const { return LanglochAbstand; }
  float GetRundlochAbstand() const { return RundlochAbstand; }
  float GetDuebelRandabstand() const { return DuebelRandabstand; }

  TAnkerschiene VKA;                 // the channel in the panel
  std::unique_ptr<THKSchraube> VTR;  // hammer-head screw: "PK-ZH" only, else null
  TSchraube Schraube;                // screw of the round hole
  bool buendig = false;              // flush fitting ("PK-ZH" with a short span)

 protected:
  // Deep copy (the screw is owned); for Clone only.
  TZahnhalteAnker(const TZahnhalteAnker& o);

 private:
  float PosZ = 0;         // depth position of the plate in the panel
  float Ankerlaenge = 0;  // air gap + PosZ + DuebelRandabstand
  float Blechdicke = 0;
  float Breite = 0;
  float Hoehe = 0;             // 70 for "PK-ZW" and "PK-ZWO", else 0
  float Knotenblechdicke = 0;  // gusset plate ("PK-ZW" only)
  float KnotenblechBreite = 0;
  float Last = 0;  // nominal load of the type
  float LanglochBreite = 0;
  float LanglochLaenge = 0;
  float Rundloch = 0;
  float LanglochAbstand = 45;
  float RundlochAbstand = 0;
  float DuebelRandabstand = 50;        // edge distance of the wall dowel
  [[maybe_unused]] float minPosZ = 0;  // not used otherwise
};
