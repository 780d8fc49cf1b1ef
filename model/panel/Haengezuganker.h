#pragma once
// The panel hanger: the inclined steel hanger that carries a facade panel's
// dead load from the supporting wall. Types "PK-H1" (single), "PK-H2" (twin)
// and their offset-head variants "PK-H1A", "PK-H2A", each in eight load
// levels "6,0" ... "70,0" kN. The inclination comes from PKH_TechnischeDaten
// by level and air-gap step; the height follows from angle and air gap. The
// built-in part is the standard insert "PK-HE-<level>" (optionally " NR") or
// an anchor channel (VKA) with a hammer-head screw (VTR).
//
// Units: lengths mm, angles degrees, forces kN. Drucklast (and Zuglast) hold
// the horizontal force sLast x tan(Winkel).
//
// A level whose table angle at the current air-gap step is 0 does not exist
// there: it is invalid and its utilisations are infinite until the air gap
// reaches its minimum wall distance. The automatic choice still takes the
// level the load needs (never a smaller one the load overloads); its
// minimum wall distance then says how far the wall distance must grow.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/channel/Ankerschiene.h"
#include "model/channel/HKSchraube.h"
#include "model/panel/Bauteil.h"

class THaengezuganker : public TBauteil {
 public:
  // `Neu`: nine empty drawing-script names, default channel and screw, sLast
  // 38, level "38,0", type "PK-H1", BewehrungEdelstahl, material "gem. Zul.",
  // then dimensioned (at the base air gap 250: 22.5°, height 603.55 mm).
  explicit THaengezuganker(Detailnamen Namen = Detailnamen::Automatisch);
  // A working copy with every field, of this class.
  std::unique_ptr<TBauteil> Clone() const override;
  // Used by Clone only (the tag cannot be named outside the part classes).
  THaengezuganker(const THaengezuganker& o, KopieTag) : THaengezuganker(o) {}

  // Dimensions the hanger from type, level (GesetzteLast, empty: chosen by
  // sLast), air gap, height mode and load; Typ is ignored.
  void MaszeSetzen(const std::string& Typ) override;
  // Ankertyp + "S" (manual height) + "-" + air gap + "-" + level, e.g.
  // PK-H1A-120-22,0.
  std::string GetAnkerName() const override;
  // Ankertyp, without hyphens when Bindestrich is false ("PKH1A").
  std::string GetAnkerTyp(bool Bindestrich) const override;
  // The "PK-H" block: 50 lines, or n + 52 with n accessory slots; with an
  // anchor channel as built-in part one more line holds the hammer-head
  // screw's designation.
  std::vector<std::string> SpeicherText() const override;
  // Reads a "PK-H" block and re-dimensions the hanger (SetLastStufe), then
  // applies a channel built-in part with the stored screw designation.
  void Laden(const karvelo::Section& s) override;
  void WerteBereichPruefen(const std::string& Objekt) const override;
  // Bez as GetAnkerName writes it (PK-H1A-120-22,0): type, air gap and level;
  // Einb becomes the built-in part; Einb2 is not used.
  void DefaultDetailName(const std::string& Bez, const std::string& Einb,
                         const std::string& Einb2) override;

  void SetWinkel(float NeuWinkel) { Winkel = NeuWinkel; }  // no recomputation
  void SetHoehe(float NeuHoehe) { sHoehe = NeuHoehe; }     // no recomputation
  // Vertical load; recomputes the horizontal force and the inclined load
  // with the current angle. The level is not re-chosen.
  void SetLast(float NeuLast);
  // One of the eight level texts, or "" for the choice by load (any other
  // text counts as ""); then dimensions the hanger.
  void SetLastStufe(const std::string& Typ);
  // Drops a trailing "S" marker ("PK-H2S" -> "PK-H2"), then dimensions.
  void SetAnkertyp(const std::string& Typ);
  // Sets the built-in part. A text containing "VKA" (e.g. "VKA-CE 38/17")
  // dimensions the channel (150 mm) and its hammer-head screw: thread and size
  // from MT ("VTR 38/17 M12"), or without MT the thread by level (M10, M12,
  // M16, M20) and the channel's size. Sets EinbauteilName for the current
  // level; does not re-dimension the hanger.
  void SetEinbauteil(const std::string& Typ, const std::string& MT);

  float GetWinkel() const { return Winkel; }
  float GetGesWinkel() const { return gesWinkel; }
  float GetHoehe() const { return sHoehe; }
  float GetLast() const { return sLast; }
  float GetSchraeglast() const { return sSchraeglast; }
  int32_t GetATyp() const { return ATyp; }

  // --- Checks (not virtual: through a TBauteil& the base rules apply) -------
  // With a channel built-in part the minimum values come from the channel.
  float GetMinPosX() const;
  float GetMinPosY() const;
  float GetMinBetondicke() const;
  // The standard insert's minimum thickness, always minBetondicke.
  float GetMinFEBetondicke() const { return minBetondicke; }
  bool CheckMinDicke(float BTDicke) const;
  // BTDicke against the channel's member thickness, minBetondicke for an "NR"
  // insert, else minBetondicke + 20.
  bool CheckMinBetondeckung(float BTDicke) const;
  // Edge distances; a horizontal shortfall counts only when WS contains "W",
  // a vertical one only when it contains "S".
  bool CheckRandabstand(karvelo::Plattenbreite BTBreite, karvelo::Plattenhoehe BTHoehe,
                        const std::string& WS) const;
  // (1.35 sLast) / (1.35 ZulaessigeLast); infinite for a level that does not
  // exist at this air gap, for an uplift (sLast < 0) and for a value that is
  // not a number.
  float Nachweis_Montageteil() const;
  float Nachweis_Einbauteil() const;
  // tan(StandardWinkel) / tan(Winkel), at most 1.
  float Winkel_Korrektur() const;
  // The hanger's check in design values, as its report prints it: the
  // vertical design load F_V,d = 1.35 sLast and the approval's resistance
  // V_R,d = 1.35 ZulaessigeLast / Winkel_Korrektur (the permissible load
  // holds the angle reduction already), kN.
  static constexpr double kGammaG = 1.35;
  float Bemessungslast() const;
  float Bemessungswiderstand() const;

  // The air-gap step: Luftschicht / 10 - 5 rounded half to even, at most 25
  // (may be below 1 for gaps up to 55 mm).
  int32_t LuftschichtSchritt() const;
  // Level number 1-8 of a level text, 0 for any other text.
  static int32_t StufeVonText(const std::string& Text);
  // The eight level texts ("6,0" ... "70,0"; a designation: "," in every
  // number style), and the built-in parts the chooser offers: the insert
  // "PK-HE-" + level, with or without " NR", and the channels ("VKA-CE
  // 28/15", ...). The reader refuses any other text.
  static std::vector<std::string> Stufentexte();
  static std::vector<std::string> Einbauteile();

  float MaszFaktor = 1;       // scale factor; every dimensioning sets 1
  float LVersatz = 0;         // offset of the hanger line at the head plate
  float Blechdicke = 0;       // head plate thickness
  float Randabstand = 0;      // edge distance of the head plate ("A" types)
  float Zwilling = 0;         // spacing of the two rods ("2" types)
  float Schraubenansatz = 0;  // screw-end dimension of the level
  float RdlOben = 0;          // round hole at the top (wall dowels)
  float RdlUnten = 0;         // round hole at the bottom (hanger thread)
  float LLOben = 0;           // slotted hole at the top; 0 for a round hole
  float minUnten = 0;         // minimum distance of parts/openings below
  float StandardWinkel = 0;   // table angle at step 25
  bool HoeheManuell = false;  // height entered by hand
  bool BewehrungEdelstahl = true;
  TAnkerschiene VKA;  // channel, when Einbauteil contains "VKA"
  THKSchraube VTR;    // hammer-head screw in that channel

 protected:
  THaengezuganker(const THaengezuganker&) = default;  // for Clone only

 private:
  bool MitSchiene() const;
  // The part's numbers and the vertical load are numbers (else every check
  // fails).
  bool WerteGueltig() const;
  std::string EinbauteilNameVon(int32_t n) const;

  float Winkel = 0;             // actual inclination from the vertical
  float gesWinkel = 0;          // table inclination for level and step
  float sHoehe = 0;             // height of the hanger
  float sLast = 0;              // vertical load
  float sSchraeglast = 0;       // load along the hanger
  int32_t ATyp = 0;             // level number 1-8
  bool StufeUngueltig = false;  // the level does not exist at this air gap
};
