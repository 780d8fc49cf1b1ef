#pragma once
// The restraint anchor: a U-shaped steel profile whose front end is embedded
// in the panel with two welded bars of connecting reinforcement; it crosses
// the air gap to the supporting concrete, where a pressure screw with its
// pressure plate bears and a dowel through a slotted hole holds the profile.
//
// Everything follows from the type designation ("PK-E", "PK-EJ", "PK-EA",
// "PK-EJA") and the load level (1 to 8): MaszeSetzen fills the level's row of
// the technical data, the profile length from the standard lengths by air gap
// and the minimum panel thickness. A "J" in the type gives the larger
// profile-concrete distance, the "J" plate sizes and a screw block; an "A"
// makes the bars run downward from the anchor.
//
// Units: lengths in mm, bar cross-section in cm², profile area in mm², second
// moments in mm⁴, section moduli in mm³, strengths of bars and weld in kN/cm²,
// f_yk and E in N/mm², moments in kNcm, forces in kN.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Section.h"
#include "model/channel/Schraube.h"
#include "model/panel/Bauteil.h"
#include "model/panel/Plattenmasse.h"

class TEinspannAnker : public TBauteil {
 public:
  // `Neu`: type "PK-EJ", level 1, cover 25, material "1.4362", dimensioned
  // for the base's air gap of 250 (length 600).
  TEinspannAnker();
  // A working copy with every field, of this class.
  std::unique_ptr<TBauteil> Clone() const override;
  // Used by Clone only (the tag cannot be named outside the part classes).
  TEinspannAnker(const TEinspannAnker& o, KopieTag) : TEinspannAnker(o) {}

  // --- Slots of the part base ----------------------------------------------
  // Typ empty: re-dimension with the current level; a decimal integer k:
  // level k + 1 (DetailIndex k). A level outside 1 to 8 keeps the previous
  // table values. Always resets the length to the standard length of the
  // air gap.
  void MaszeSetzen(const std::string& Typ) override;
  // "PK-EJS-3-550": type, "S" for stainless bars, level, length in whole mm.
  std::string GetAnkerName() const override;
  // The type, with every "-" removed unless Bindestrich.
  std::string GetAnkerTyp(bool Bindestrich) const override;
  // The "PK-E" block: 49 value lines, the accessory tail when there are
  // slots, then 51 filler lines. The material stands on block line 51 + n
  // (n slots; the tail counts two lines also without slots, which are then
  // the first two fillers); it is empty for the standard material, so that
  // files of earlier versions, whose line is an empty filler, read and
  // write back alike.
  std::vector<std::string> SpeicherText() const override;
  // Reads a "PK-E" block (section line 0 is the panel's marker). The table
  // values are recomputed from type, level, cover, stainless flag and air
  // gap; a stored length above 0 is kept. A level line outside 1 to 8 keeps
  // the current level. With a foreign key the anchor is
  // only re-dimensioned. A malformed accessory line raises
  // karvelo::AccessoryLineError. A type other than Ankertypen(), or a built-in
  // part (the anchor has none), refuses the block. An empty material line
  // (and a block without one) is the standard material; a material other
  // than Materialien() refuses the block.
  void Laden(const karvelo::Section& s) override;
  // The four types the page offers: "PK-E", "PK-EJ", "PK-EA", "PK-EJA".
  static std::vector<std::string> Ankertypen();
  // The profile steels the page offers, the standard one first: "1.4362",
  // "1.4062".
  static std::vector<std::string> Materialien();
  void WerteBereichPruefen(const std::string& Objekt) const override;
  void DefaultDetailName(const std::string& Bez, const std::string& Einb,
                         const std::string& Einb2) override;

  // --- Inputs ----------------------------------------------------------------
  void SetAnkertyp(const std::string& A);
  void SetLaststufe(int32_t L);
  // The profile length, at most MaxLaenge and at least GetMinLaenge (a NaN
  // gives the minimum).
  void SetLaenge(float L);
  // The inner cover, at least 20 mm; updates the minimum panel thickness.
  void SetBewehrungBetondeckung(float B);
  void SetBewehrung_Edelstahl(bool B);
  // "1.4362" gives f_yk 400 N/mm², any other text 450; E 200000 N/mm².
  void SetMaterial(const std::string& M);

  // --- Fields ----------------------------------------------------------------
  float GetLaenge() const { return Laenge; }
  float GetDuebelAbstand() const { return DuebelAbstand; }
  float GetDruckpunktAbstand() const { return DruckpunktAbstand; }
  float GetProfilBetonAbstand() const { return ProfilBetonAbstand; }
  float GetProfilHoehe() const { return ProfilHoehe; }
  float GetProfilBreite() const { return ProfilBreite; }
  float GetProfilUBreite() const { return ProfilUBreite; }
  float GetProfilDicke() const { return ProfilDicke; }
  float GetBewehrungLaenge() const { return BewehrungLaenge; }
  float GetBewehrungDurchmesser() const { return BewehrungDurchmesser; }
  float GetBewehrungAbstand() const { return BewehrungAbstand; }
  float GetBewehrungVersatz() const { return BewehrungVersatz; }
  float GetBewehrungVorne() const { return BewehrungVorne; }
  float GetBewehrungBetondeckung() const { return BewehrungBetondeckung; }
  float GetBewehrungQuerschnitt() const { return BewehrungQuerschnitt; }
  float GetBewehrungStreckgrenze() const { return BewehrungStreckgrenze; }
  float GetBewehrung_BeiwertAlpha() const { return Bewehrung_BeiwertAlpha; }
  float GetBewehrung_Grundwert() const { return Bewehrung_Grundwert; }
  float GetBewehrung_Min() const { return Bewehrung_Min; }
  bool GetBewehrung_Edelstahl() const { return Bewehrung_Edelstahl; }
  int32_t GetLaststufe() const { return Laststufe; }
  const std::string& GetMaxDuebel() const { return MaxDuebel; }
  const std::string& GetLangLoch() const { return LangLoch; }
  const std::string& GetDruckschraube() const { return Druckschraube; }
  float GetDUSBreite() const { return DUSBreite; }
  std::array<float, 4> GetStandardLaengen() const { return StandardLaengen; }
  float GetMaxLaenge() const { return MaxLaenge; }
  float GetNahtStreckgrenze() const { return NahtStreckgrenze; }
  float GetNahtDicke() const { return NahtDicke; }
  float GetNahtLaenge() const { return NahtLaenge; }
  float GetNahtMaxLaenge() const { return NahtMaxLaenge; }
  float GetDelta_L() const { return Delta_L; }
  float GetA_Querschnitt() const { return A_Querschnitt; }
  float GetI_y() const { return I_y; }
  float GetI_z() const { return I_z; }
  float GetW_y_el() const { return W_y_el; }
  float GetW_z_el() const { return W_z_el; }
  float Getf_yk() const { return f_yk; }
  float GetE_Modul() const { return E_Modul; }
  float GetM_plyd() const { return M_plyd; }
  float GetM_plzd() const { return M_plzd; }
  float GetN_pld() const { return N_pld; }
  float GetV_plzd() const { return V_plzd; }
  float GetV_Rd() const { return V_Rd; }
  // Pressure plate (width as its diameter), screw block of the "J" types
  // (0 × 0 for the others), toothed washer of the dowel.
  const TUnterlegscheibe& GetDVP() const { return DVP; }
  const TUnterlegscheibe& GetSchraubBlock() const { return SchraubBlock; }
  const TUnterlegscheibe& GetgezUS() const { return gezUS; }

  // --- Derived values (mm) ---------------------------------------------------
  // Embedment depth e = projection + bar distance + inner cover.
  float GetEinbindetiefe() const;
  // Support distance y between the two bearings of the profile:
  // length − e − air gap − pressure-point distance − dowel distance.
  float GetDrehLaenge() const;
  // From the restraint (middle of the two bars) to the pressure point.
  float GetDruckpunktBewehrungAbstand() const;
  // The smaller of the plate width and 2 × plate thickness + inner U width −
  // 4 × wall thickness.
  float GetReduzierteDVPBreite() const;
  // Weld area a × weld length, mm².
  float GetNahtFlaeche() const;
  // Shortest length SetLaenge accepts: the support distance then exceeds the
  // adjustment ΔL by 1 mm, so the bearing forces have a positive lever.
  float GetMinLaenge() const;

  // Whether the connecting reinforcement fits into the panel of height FTHoehe
  // and thickness FTDicke (mm; 0 or less switches that part off). PosY is
  // from the panel's horizontal centre line, upward positive. InnenAussen 1
  // checks the inner cover only, 2 the outer cover only, others both.
  bool Kontrolle_Bewehrung(karvelo::Plattenhoehe FTHoehe, karvelo::Plattendicke FTDicke,
                           int32_t InnenAussen) const;

 protected:
  TEinspannAnker(const TEinspannAnker&) = default;  // for Clone only

 private:
  bool HatJ() const { return Ankertyp.find('J') != std::string::npos; }
  bool HatA() const { return Ankertyp.find('A') != std::string::npos; }
  void MinBetondickeSetzen();

  TUnterlegscheibe DVP;
  TUnterlegscheibe SchraubBlock;
  TUnterlegscheibe gezUS;

  float Laenge = 0;
  float DuebelAbstand = 65;
  float DruckpunktAbstand = 50;
  float ProfilBetonAbstand = 15;
  float ProfilHoehe = 0;
  float ProfilBreite = 0;
  float ProfilUBreite = 0;
  float ProfilDicke = 0;
  float BewehrungLaenge = 0;
  float BewehrungDurchmesser = 0;
  float BewehrungAbstand = 0;
  float BewehrungVersatz = 0;
  float BewehrungVorne = 0;
  float BewehrungBetondeckung = 25;
  float BewehrungQuerschnitt = 0;
  float BewehrungStreckgrenze = 43.5f;
  float Bewehrung_BeiwertAlpha = 1;
  float Bewehrung_Grundwert = 0;
  float Bewehrung_Min = 0;
  bool Bewehrung_Edelstahl = false;
  int32_t Laststufe = 1;
  std::string MaxDuebel;
  std::string LangLoch;
  std::string Druckschraube;
  float DUSBreite = 0;
  std::array<float, 4> StandardLaengen{};
  float MaxLaenge = 2000;
  float NahtStreckgrenze = 34.55f;
  float NahtDicke = 0;
  float NahtLaenge = 0;
  float NahtMaxLaenge = 0;
  float Delta_L = 0;
  float A_Querschnitt = 0;
  float I_y = 0, I_z = 0;
  float W_y_el = 0, W_z_el = 0;
  float f_yk = 400;
  float E_Modul = 200000;
  float M_plyd = 0, M_plzd = 0;
  float N_pld = 0;
  float V_plzd = 0;
  float V_Rd = 0;
};
