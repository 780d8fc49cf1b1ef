#pragma once
// The common base of the two panel kinds (on two hangers, on restraint
// anchors): size, concrete, wall distance, site wind data, brick facing,
// superimposed and additional loads, wall concrete, additional details,
// box-shaped forms and facade views; weight and centre of gravity; the wind
// pressure and suction of the panel; the common part of the panel section of
// the project file.
//
// Coordinates: X along the width and Y along the height, both from the centre
// of the panel face; Z is the depth from the inner face (Z = 0, towards the
// building) to the outer face (Z = thickness, which carries the brick facing).
// Lengths in mm, unit weights in kN/m³, forces in kN, line loads in kN/m,
// wind pressure q_p in kN/m².

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Section.h"
#include "core/Textsprache.h"
#include "model/channel/FertigteilBasis.h"
#include "model/panel/Punkt.h"
#include "model/panel/Verformung.h"
#include "model/panel/ZusatzDetail.h"

class TFertigteil : public TFertigteilBasis {
 public:
  ~TFertigteil() override = default;
  TFertigteil& operator=(const TFertigteil&) = delete;

  // --- Size --------------------------------------------------------------
  float GetBreite() const { return sBreite; }
  float GetHoehe() const { return sHoehe; }
  float GetDicke() const { return sDicke; }
  // Width and height are clamped to [min, max] (a NaN becomes the minimum);
  // the forms are fitted to the new size: a form that spanned the whole old
  // size spans the new one, a form reaching past an edge is cut back there
  // keeping its inner edge.
  virtual void SetBreite(float NeuBreite);
  virtual void SetHoehe(float NeuHoehe);
  // Thickness, at most maxDicke (the minimum is a check of the panel kind,
  // not a clamp); forms on the outer face move to PosZ = the new thickness.
  virtual void SetDicke(float NeuDicke);
  float GetFlaeche() const { return sBreite * sHoehe; }  // mm²
  float GetMaxAbmessung() const { return sBreite > sHoehe ? sBreite : sHoehe; }

  // --- Wall distance, concrete, building ---------------------------------
  float GetAbstand() const { return sAbstand; }
  virtual void SetAbstand(float NeuAbstand) { sAbstand = NeuAbstand; }
  // sAbstand >= minAbstand; false while an input is not a number.
  bool CheckAbstand() const { return EingabenEndlich() && sAbstand >= minAbstand; }
  // True when every numeric input of the panel is a number: size, concrete,
  // wall distance, site and hand-entered wind values, facing, loads, limits
  // and the forms; the panel kinds add their own inputs and their parts'.
  // While one is not, every check of the panel fails: a value that went
  // astray is never shown as passed.
  virtual bool EingabenEndlich() const;
  float GetBetonwichte() const { return sBetonwichte; }
  void SetBetonwichte(float W) { sBetonwichte = W; }
  float GetGebaeudehoehe() const { return sGebaeudehoehe; }
  void SetGebaeudehoehe(float H) { sGebaeudehoehe = H; }
  const std::string& GetWandBeton() const { return WandBeton; }
  void SetWandBeton(const std::string& B) { WandBeton = B; }
  // Characteristic cylinder strength of the wall concrete in kN/cm²: the
  // number between the first "C" and the following "/" divided by 10
  // ("C30/37" gives 3.0); 2.0 when there is no such number.
  float GetWandBetonguete() const;

  // --- Wind (site data and hand-entered values) --------------------------
  int32_t GetWindLastZone() const { return iWindlastzone; }
  void SetWindLastZone(int32_t Z) { iWindlastzone = Z; }
  int32_t GetGelaendeart() const { return iGelaendeart; }
  void SetGelaendeart(int32_t G) { iGelaendeart = G; }
  float GetWandverhaeltnis() const { return sWandverhaeltnis; }
  void SetWandverhaeltnis(float V) { sWandverhaeltnis = V; }
  const std::string& GetWandseiteDruck() const { return WandseiteDruck; }
  void SetWandseiteDruck(const std::string& S) { WandseiteDruck = S; }
  const std::string& GetWandseiteSog() const { return WandseiteSog; }
  void SetWandseiteSog(const std::string& S) { WandseiteSog = S; }
  void Set_q_p(float Q) { q_p = Q; }
  void Set_c_pe1_Sog(float C) { c_pe1_Sog = C; }
  void Set_c_pe1_Druck(float C) { c_pe1_Druck = C; }
  // True when the peak velocity pressure is the hand-entered q_p: wind zone
  // 5, a building above 25 m, or a zone/terrain/height the table has no value
  // for (North Sea islands above 10 m, a terrain the zone does not offer, a
  // zone outside 1 to 5). The page enables the hand entry of q_p then.
  bool q_p_VonHand() const;
  // Peak velocity pressure in kN/m²: from q_p_Tabelle or, where q_p_VonHand,
  // the hand-entered value.
  float Get_q_p() const;
  // c_pe,1 of the pressure side (column D) and the suction side (column by
  // WandseiteSog: "A", "B", "C", "E"; the reader refuses any other text); in
  // wind zone 5 the hand-entered coefficients. Row by the ratio h/d: exactly
  // 5, exactly 1, anything else the row of 0.25.
  float Get_c_pe1_Druck() const;
  float Get_c_pe1_Sog() const;
  // The wall areas the page offers: "D" for the pressure side; "A", "B",
  // "C", "E" for the suction side, each the column of c_pe1_Tabelle that
  // SogSpalte gives (-1 for any other text).
  static std::span<const std::string_view> Druckflaechen();
  static std::span<const std::string_view> Sogflaechen();
  static int32_t SogSpalte(std::string_view Seite);
  // True when q_p must be entered by hand (q_p_VonHand) and no positive
  // value has been: the panel then has no wind load, and its wind-dependent
  // checks fail until one is entered.
  bool q_p_Fehlt() const;
  // True in wind zone 5 while the pressure coefficient of the pressure
  // (suction) side has not been entered: a panel holds 0 until one is (as
  // q_p, a value of 0 is not given). Its wind load of that side is then no
  // number, and every check that depends on it fails until one is entered.
  bool c_pe1_Druck_Fehlt() const;
  bool c_pe1_Sog_Fehlt() const;
  // The note for the page and the report: " q_p muss eingegeben werden."
  // (string 9101) when q_p_Fehlt, and the same for each coefficient not
  // entered (9730 pressure, 9731 suction); empty when every value is
  // given; put into words by the page or report in its language.
  karvelo::Textfolge WindHinweis() const;
  // q_p × panel area in m² × c_pe,1, in kN: pressure positive, suction
  // negative with the table values. NaN while q_p_Fehlt or the side's
  // coefficient is not entered (no wind is not the same as wind 0: every
  // value computed from it fails its check).
  float GetWindDruck() const;
  float GetWindSog() const;

  // --- Brick facing and loads ---------------------------------------------
  float GetRiemchenDicke() const { return RiemchenDicke; }
  void SetRiemchenDicke(float D) { RiemchenDicke = D; }
  float GetRiemchenWichte() const { return RiemchenWichte; }
  void SetRiemchenWichte(float W) { RiemchenWichte = W; }
  float GetLage() const { return Lage; }  // mm from the front of the wall
  void SetLage(float L) { Lage = L; }
  float GetEigenlast() const { return Eigenlast; }  // kN/m
  void SetEigenlast(float E) { Eigenlast = E; }
  float GetZusatzLast() const { return ZusatzLast; }  // kN per anchor
  void SetZusatzLast(float Z) { ZusatzLast = Z; }
  float GetZusatzWindDruck() const { return ZusatzWindDruck; }  // kN per anchor
  void SetZusatzWindDruck(float Z) { ZusatzWindDruck = Z; }
  float GetZusatzWindSog() const { return ZusatzWindSog; }  // kN per anchor
  void SetZusatzWindSog(float Z) { ZusatzWindSog = Z; }

  // --- Limits (mm) ----------------------------------------------------------
  float GetMinBreite() const { return minBreite; }
  float GetMinHoehe() const { return minHoehe; }
  float GetMinDicke() const { return minDicke; }
  float GetMinAbstand() const { return minAbstand; }
  float GetMaxBreite() const { return maxBreite; }
  float GetMaxHoehe() const { return maxHoehe; }
  float GetMaxDicke() const { return maxDicke; }

  // --- Weight and centre of gravity ---------------------------------------
  // Weight in kN: the panel body, the brick facing and the forms, each form
  // clipped to the panel face first (what lies beyond the edges counts
  // nothing). Forms of one kind (openings; thickenings on the inner face;
  // thickenings on the outer face) are taken as their exact union, where
  // overlapping thickenings count with the greatest thickness; the facing is
  // missing over the union of the openings and the outer-face thickenings.
  float GetGewicht() const;
  // Centre of gravity: X and Y in mm from the face centre, Z the negated
  // depth of the centre (the plain default panel gives (0, 0, −60)). A panel
  // of weight 0 gives (0, 0, −thickness/2).
  TPunkt GetSchwerpunkt() const;
  // Weight in kN the forms add (negative for openings and missing facing).
  float GetFormGewicht() const;
  // First moments in kN·mm of what the forms add, about the panel's axes
  // (X, Y) and about the inner face (Z, depth positive into the panel).
  TPunkt GetFormSchwerpunkt() const;
  // The pieces of brick facing missing over the forms: one per opening and
  // per outer-face thickening, in the order of Form, with PosZ = thickness
  // and Dicke = RiemchenDicke.
  std::vector<TVerformung> GetFormRiemchen() const;

  // --- Project file -------------------------------------------------------
  // The panel section, one string per line (a remark of several lines gives
  // several lines).
  virtual std::vector<std::string> SpeicherText() const;
  // Reads a section beginning with "$Platte" into this new panel; a section
  // with another first line leaves the panel unchanged. A line that does not
  // parse leaves its field as it was. A stored value outside its plausible
  // range, an unknown wall concrete class or a wind zone and terrain the
  // tables do not have raise karvelo::StoredValueError (WerteBereichPruefen),
  // so that the project is not opened.
  virtual void Laden(const std::vector<std::string>& s);
  // Raises karvelo::StoredValueError, naming the panel, the quantity and the
  // value, for a stored value outside its plausible range (sizes, concrete,
  // site and wind values, facing, loads, limits, forms; the wall concrete
  // class; zone and terrain). The panel kinds add their own values and
  // their parts'.
  virtual void WerteBereichPruefen() const;

  // Public arrays callers fill directly; the panel owns their content.
  std::vector<TZusatzDetail> ZusatzDetails;
  std::vector<TVerformung> Form;
  std::vector<int32_t> Ansichten;  // indices of the facade views

 protected:
  // Every field at its default; Anzahl 1.
  TFertigteil();
  // The panel kinds copy the common part in their Clone.
  TFertigteil(const TFertigteil&) = default;

  // One block of the section (line 0 is its key). k counts the additional
  // details, l the forms read so far. Returns true when the key was handled.
  // Panel kinds handle their own keys and pass the rest on.
  virtual bool ElementeLaden(const karvelo::Section& d, int32_t& k, int32_t& l);
  // Lines the panel kind appends to the "$Weiter" block after its eight lines.
  virtual void WeiterZeilen(std::vector<std::string>& Zeilen) const;
  // Copies the three hand-entered wind values as stored.
  void WindHandwerteUebernehmen(const TFertigteil& FT);

  // Limits without public setters: the constructors of the kinds and their
  // load distribution may change them, the project file restores the minima.
  float minHoehe = 240;
  float minBreite = 300;
  float minDicke = 70;
  float minAbstand = 60;
  float maxBreite = 12000;
  float maxHoehe = 12000;
  float maxDicke = 500;

 private:
  struct FormSumme;
  FormSumme FormSummen() const;

  float sBreite = 4000;
  float sHoehe = 3000;
  float sDicke = 120;
  float sBetonwichte = 25;
  float sAbstand = 180;
  float sGebaeudehoehe = 8000;
  int32_t iWindlastzone = 1;
  int32_t iGelaendeart = 0;
  float q_p = 0;
  float c_pe1_Sog = 0;
  float c_pe1_Druck = 0;
  float sWandverhaeltnis = 1.0f;
  std::string WandseiteDruck = "D";
  std::string WandseiteSog = "A";
  float RiemchenDicke = 0;
  float RiemchenWichte = 0;
  float Lage = 0;
  float Eigenlast = 0;
  float ZusatzLast = 0;
  float ZusatzWindDruck = 0;
  float ZusatzWindSog = 0;
  std::string WandBeton;
};
