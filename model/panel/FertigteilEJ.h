#pragma once
// The panel of the restraint-anchor family: a panel held at the edge of a
// floor slab by two or more restraint anchors, typically a parapet. It adds
// the slab thickness, wind on the inner face above and below the slab, a
// handrail line load and a railing on the top edge.
//
// From geometry, weight, centre of gravity, wind and these inputs it computes
// the design loads of four load cases (dead load, wind pressure, wind suction,
// handrail) per metre of panel width and distributes them by the lever rule
// about the centre of gravity onto the two outermost places (LastAnker:
// with three or more anchors, the ones standing furthest out on either
// side, wherever they stand in the list; two anchors at one outermost PosX
// each carry that side's share); the 26 load
// combinations, the checks of an anchor, the automatic choice of the load
// level, the placement checks and the note text build on them.
//
// Coordinates as for every panel: an anchor's PosX from the vertical centre
// line, PosY from the horizontal centre line, upward positive; the anchors
// follow in decreasing PosX. Units: lengths in mm, line forces kN/m, moments
// per metre kNm/m, per-anchor forces kN and moments kNm; the checks work in
// kN and kNcm. Nothing is cached: every operation recomputes from the fields.
//
// The panel always has at least two anchors (the project-file reader adds a
// mirrored second one when a section holds fewer). When the outermost anchors
// share one PosX the lever rule has no answer: the placement checks fail, and
// the load distribution gives each of them the whole load, so every value
// stays finite.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Section.h"
#include "model/panel/Baumangel.h"
#include "model/panel/EinspannAnker.h"
#include "model/panel/EinspannLasten.h"
#include "model/panel/Fertigteil.h"

// The series of one anchor's evaluation, converted for the checks (N_d as its
// magnitude in kN, V_zd in kN, M_yd, M_zd and M_id in kNcm), the six governing
// combinations (N_d, V_zd, M_yd, M_zd, M_id, interaction) and, per check, the
// position in LF that governs it among those six (bending, shear, normal
// force, interaction, restraint, weld, anchorage, bearing, deflection,
// compression bearing, tension bearing vertical, tension bearing horizontal).
//
// The checks that take the shear and the restraint moment together (shear,
// bearing, and the two vertical bearing forces) need not govern at one of the
// six: they are evaluated at all 26 combinations, and KombinationNr holds the
// combination that governs each check (for the others LF[LFID[c]]). Pages and
// reports show the value at Kombination(c).
struct TEinspannAuswertung {
  TLastSerie N_d{}, V_zd{}, M_yd{}, M_zd{}, M_id{}, Interaktion{};
  std::array<int32_t, 6> LF{};
  std::array<int32_t, 12> LFID{};
  std::array<int32_t, 12> KombinationNr{};
  // The combinations (0 to 25, ascending) in which the compression bearing is
  // pulled (Drucklager_Vertikal below 0): there the bearing must anchor a
  // tension. The bearing check judges the magnitude of the force whatever
  // its sign; this list is what the pages and reports name besides it.
  std::vector<int32_t> DrucklagerGezogen;
  // The combination number that governs check c (0 to 11).
  int32_t Kombination(int32_t c) const { return KombinationNr[static_cast<std::size_t>(c)]; }
};

// What the collected utilisations leave besides the nine values, for the
// display: the required anchorage length (cm), whether the minimum length
// replaced it (the anchorage utilisation is then Bewehrung_Min / l_b), the
// deflection (mm) and the bearing force of the bearing check. NaN while an
// input is not a number.
struct TEinspannZwischenwerte {
  float L_erf = 0;
  bool VerankerungMinimum = false;
  float w = 0;
  float D_d = 0;  // compression bearing force of the bearing check (3.8), kN
};

class TFertigteilEJ : public TFertigteil {
 public:
  // 3000 × 1000 panel, wall distance 100, two anchors at ±900 and PosY −200,
  // slab 200, wall concrete "C20/25", handrail height 700, no railing.
  TFertigteilEJ();

 private:
  struct KopieTag {};

 public:
  // An independent working copy with every field and copies of the anchors
  // (dialogs copy in and take back on OK; reports run mutating routines on
  // copies of a const project).
  std::unique_ptr<TFertigteilEJ> Clone() const;
  // Used by Clone only (the tag cannot be named outside the class).
  TFertigteilEJ(const TFertigteilEJ& o, KopieTag);

  // --- Recalculation ---------------------------------------------------------
  // Every load and check of the panel is computed from its fields on each
  // call; what Neuberechnen brings up to date is the one input that depends
  // on others: the wind on the inner face below the slab is dropped
  // (SetWindInnenUnten(false)) when no anchor leaves room for it
  // (WindUntenMoeglich false). The constructor, Laden and Clone leave the
  // panel computed; PKE_Ergebnis (model/panel/EJErgebnis.h) reads it.
  void Neuberechnen();
  // Whether wind from below can act on the inner face at anchor EJ: its
  // bearing (H/2 + PosY − GetProfilBetonAbstand, mm above the panel's lower
  // edge) lies at least the slab thickness GetDecke above the lower edge.
  bool WindUntenMoeglich(const TEinspannAnker& EJ) const;
  // Whether the box "wind from below" may be ticked: some anchor leaves room
  // for the wind (anchors of other types or heights can disagree; whichever
  // stands first). False without anchors.
  bool WindUntenMoeglich() const;
  // The anchors disagree: wind from below is possible at some and not at
  // others.
  bool WindUntenStrittig() const;
  // Whether the loads of anchor EJ take the wind from below: not while the
  // box is clear; with it ticked, yes where the anchors agree that it can
  // act, and where they disagree the worse for EJ — EJ is evaluated with and
  // without it, and the one whose largest utilisation is the larger counts
  // (with it on a tie). So the order of the anchors changes no verdict, and
  // each anchor's verdict is the safe one. Every load, the page, the sheet
  // and the summary read this one answer.
  bool WindUntenWirkt(const TEinspannAnker& EJ) const;

  // The restraint anchors, owned; at least two.
  std::vector<std::unique_ptr<TEinspannAnker>> PKE;

  // --- Set-up ---------------------------------------------------------------
  // The base's width, then the outermost two anchors (largest and smallest
  // PosX, the ones that carry, wherever they stand in the list) to PosX
  // ±(B/2 − B/5); every other anchor keeps its share of the way between
  // them. A panel and its mirror image (anchors at −PosX, listed the other
  // way round) come out mirrored exactly.
  void SetBreite(float NeuBreite) override;
  // A smaller height first moves every anchor that carries (TragendeAnker:
  // all of them at an outermost PosX, whatever their place in the list) to
  // PosY 0; every other anchor keeps its height relative to the middle
  // between the two sides (each side's mean height), held within the new
  // height less its minimum edge distance.
  void SetHoehe(float NeuHoehe) override;
  // The base's wall distance, then every anchor takes it as air gap (and the
  // standard length for it).
  void SetAbstand(float NeuAbstand) override;
  // Every anchor's PosY := Y; the railing keeps its height.
  void SetAnkerPosY(float Y);
  // Handrail load height above the anchors; derives the railing height.
  void SetHolmHoehe(float H);
  // Railing height above the top edge; derives the handrail load height.
  void SetGelaenderHoehe(float G);
  // The slab thickness (Decke), not the panel's thickness (SetDicke).
  void SetDecke(float D) { Decke = D; }  // NOLINT(bugprone-virtual-near-miss)
  void SetWindInnenOben(bool B) { WindInnenOben = B; }
  void SetWindInnenUnten(bool B) { WindInnenUnten = B; }
  void SetHolmLast(float Q) { HolmLast = Q; }  // kN/m, characteristic
  void SetHolmWindUeberlagerung(bool B) { HolmWindUeberlagerung = B; }
  void SetGelaenderGewicht(float G) { GelaenderGewicht = G; }  // stored and reported only
  void SetGelaenderGeschlossen(bool B) { GelaenderGeschlossen = B; }
  float GetDecke() const { return Decke; }
  bool GetWindInnenOben() const { return WindInnenOben; }
  bool GetWindInnenUnten() const { return WindInnenUnten; }
  float GetHolmLast() const { return HolmLast; }
  float GetHolmHoehe() const { return HolmHoehe; }
  bool GetHolmWindUeberlagerung() const { return HolmWindUeberlagerung; }
  float GetGelaenderHoehe() const { return GelaenderHoehe; }
  float GetGelaenderGewicht() const { return GelaenderGewicht; }
  bool GetGelaenderGeschlossen() const { return GelaenderGeschlossen; }
  // The PosY the handrail load's height (HolmHoehe) is measured from: the
  // lowest anchor's. The page gives every anchor one PosY; where a file
  // gives them others, the lowest has the longest lever and the handrail
  // height stays the same whichever anchor stands first. 0 without anchors.
  float HolmBezugY() const;
  // The first anchor's distance from the restraint to the pressure point.
  float GetDruckpunktBewehrungAbstand() const;
  // Makes this panel a copy of FT under the name Name (not copied: concrete
  // unit weight, additional details, views, remark, piece count, the anchors'
  // material). Anchors beyond FT's count keep their values.
  void MaszeUebernehmen(const std::string& Name, const TFertigteilEJ& FT);

  // Partial factors of the dead loads and of the variable loads.
  static constexpr float kGammaG = 1.35f;
  static constexpr float kGammaQ = 1.5f;

  // --- Design loads per metre (EJ: the anchor whose dimensions are used) ----
  // The panel's weight per metre of width x gamma_G (kN/m), and the largest
  // share per anchor of the additional dead load x gamma_G (kN): the dead
  // loads the shear and the moments start from.
  float Gewicht_gd() const;
  float Eigenlast_Anteil_d() const;
  float Normalkraft_n_WSd(const TEinspannAnker& EJ) const;  // kN/m, >= 0
  float Normalkraft_n_WDd(const TEinspannAnker& EJ) const;  // kN/m, <= 0
  float Normalkraft_n_qd(const TEinspannAnker& EJ) const;   // kN/m
  float Querkraft_v_ZGd() const;                            // kN/m
  // The lever ratio of the dead-load shear: the larger distance of the two
  // anchors that carry the loads (LastAnker) from the centre of gravity over
  // their spacing; 1 when the two share one PosX (or the panel has fewer
  // than two anchors).
  float Querkraft_Hebelverhaeltnis() const;
  float Querkraft_v_ZV1d() const;                           // always 0
  float Biegemoment_m_yGd(const TEinspannAnker& EJ) const;  // kNm/m
  float Biegemoment_m_yqd(const TEinspannAnker& EJ) const;
  float Biegemoment_m_yWSd(const TEinspannAnker& EJ) const;
  float Biegemoment_m_yWDd(const TEinspannAnker& EJ) const;
  float Biegemoment_m_iGd(const TEinspannAnker& EJ) const;
  float Biegemoment_m_iqd(const TEinspannAnker& EJ) const;
  float Biegemoment_m_iWSd(const TEinspannAnker& EJ) const;
  float Biegemoment_m_iWDd(const TEinspannAnker& EJ) const;
  // One share per anchor of the line value Belastung (per metre) over the
  // panel width: the anchors that carry (TragendeAnker) by the lever rule
  // about the centre of gravity, each side's share by its own lever (the
  // other side's distance from the centre of gravity over their spacing)
  // and with its sign (negative where the centre of gravity lies beyond the
  // other side), every anchor at one outermost PosX with that side's whole
  // share, the anchors between them 0. Art is not used.
  std::vector<float> Anker_LastVerteilung(float Belastung, int32_t Art) const;
  // The two places that carry the loads, by where the anchors stand: an
  // anchor with the largest PosX and one with the smallest (the lower
  // index among anchors at one PosX; only their PosX counts), so that a
  // panel and its mirror image carry alike whatever order the list has. A
  // panel on three or more anchors is statically indeterminate; the lever
  // rule over the outermost two puts on the more loaded of them at least
  // what a rigid panel on equally stiff anchors gives its most loaded
  // anchor (for a centre of gravity between them), and every anchor is
  // checked with that largest share. {0, 0} with fewer than two anchors.
  std::array<std::size_t, 2> LastAnker() const;
  // Every anchor that carries, ascending: those at the largest and at the
  // smallest PosX (all of them where they share one PosX). Empty with fewer
  // than two anchors.
  std::vector<std::size_t> TragendeAnker() const;
  // What the lever rule costs on three or more anchors: the larger share it
  // puts on an anchor over the largest share a rigid panel on equally stiff
  // anchors at the same places gives its most loaded anchor (both for one
  // load at the centre of gravity). At least 1 where the centre of gravity
  // lies between the outer anchors; 1 on two anchors. NaN where the loads
  // cannot be distributed or the rigid panel's share is not above 0.
  float StarrVerhaeltnis() const;
  // The outermost anchors stand at different PosX, so that the lever rule
  // can distribute the loads.
  bool LastverteilungMoeglich() const;

  // --- Design loads per anchor: the largest share, with its sign -------------
  // The share of the larger magnitude of the two anchors that carry the
  // loads: the more loaded anchor's, for a negative line value as for a
  // positive one, so that every combination is that anchor's.
  float Get_N_WSd(const TEinspannAnker& EJ) const;  // kN
  float Get_N_WDd(const TEinspannAnker& EJ) const;
  float Get_N_qd(const TEinspannAnker& EJ) const;
  float Get_V_ZGd() const;
  float Get_V_ZV1d() const;
  float Get_M_yGd(const TEinspannAnker& EJ) const;  // kNm
  float Get_M_yqd(const TEinspannAnker& EJ) const;
  float Get_M_yWSd(const TEinspannAnker& EJ) const;
  float Get_M_yWDd(const TEinspannAnker& EJ) const;
  float Get_M_iGd(const TEinspannAnker& EJ) const;
  float Get_M_iqd(const TEinspannAnker& EJ) const;
  float Get_M_iWSd(const TEinspannAnker& EJ) const;
  float Get_M_iWDd(const TEinspannAnker& EJ) const;

  // --- Characteristic loads per anchor ------------------------------------------
  // The design loads above without their partial factors: gamma_G for the
  // dead and the vertical load, gamma_Q for wind and handrail load.
  struct TSchnittgroessen {
    float N = 0, V_z = 0, M_y = 0, M_i = 0;  // kN, kNm
  };
  struct TCharakteristischeLasten {
    TSchnittgroessen Eigengewicht, Winddruck, Windsog, Holmlast, Vertikallast;
  };
  TCharakteristischeLasten CharakteristischeLasten(const TEinspannAnker& EJ) const;

  // --- Load combinations ------------------------------------------------------
  // The 26 combinations; 10 to 25 are 0 unless the handrail load is combined
  // with wind.
  TLastSerie LastUeberlagerung(const TEinwirkungen& E) const;
  // Interaction measure of one combination: N_d in kN, moments in kNcm;
  // minus infinity without normal force.
  float Auslastung(float N_d, float M_yd, float M_zd, const TEinspannAnker& EJ) const;
  // Fills the series (N_d, V_zd in kN; M_yd, M_zd, M_id in kNm; the
  // interaction measure in consistent units) and returns the governing
  // combinations: for the first five series the largest value, or the
  // smallest when its magnitude is greater; for the interaction the largest.
  std::array<int32_t, 6> LastfaelleBestimmen(const TEinspannAnker& EJ, TLastSerie& N_d,
                                             TLastSerie& V_zd, TLastSerie& M_yd, TLastSerie& M_zd,
                                             TLastSerie& M_id, TLastSerie& Interaktion) const;

  // --- Checks of anchor EJ for one combination (kN, kNcm) --------------------
  float Nachweis_Biegespannung(const TEinspannAnker& EJ, float M_yd) const;
  float Nachweis_Querkraft(const TEinspannAnker& EJ, float V_zd, float M_id) const;
  float Nachweis_Normalkraft(const TEinspannAnker& EJ, float N_d) const;
  std::array<float, 2> Nachweis_Interaktion(const TEinspannAnker& EJ, float N_d, float M_yd,
                                            float& M_y) const;
  float Nachweis_Einspannung(const TEinspannAnker& EJ, float M_id, float& M_rid) const;
  float Nachweis_Schweisznaht(const TEinspannAnker& EJ, float M_id, float& sigma_vorh) const;
  float Nachweis_Verankerungslaenge(const TEinspannAnker& EJ, float M_id, float& Laenge_erf,
                                    float& Querschnitt_erf) const;
  float Nachweis_Verankerungslaenge_Min(const TEinspannAnker& EJ) const;
  // Wall concrete from GetWandBetonguete.
  float Nachweis_Drucklager(const TEinspannAnker& EJ, float M_id, float V_zd, float& D_d,
                            float& D_Rd, float& A_c0, float& f_cd) const;
  // Panel thickness and wall distance of this panel.
  float Nachweis_Verformung(const TEinspannAnker& EJ, float M_yk, float& Kragarm, float& ProfilArm,
                            float& w_v_vorh, float& w_v_zul) const;
  float Drucklager_Vertikal(const TEinspannAnker& EJ, float M_id, float V_zd) const;
  // Each anchor with its own restraint to pressure-point distance: anchors
  // of other levels or covers have other levers.
  float Zuglager_Vertikal(const TEinspannAnker& EJ, float M_id, float V_zd) const;
  float Zuglager_Horizontal(const TEinspannAnker& EJ, float N_d) const;

  // Fills the series, converted for the checks (|N_d|, moments in kNcm), and
  // LF; returns per check the position in LF (0 to 5) whose combination
  // governs it.
  std::array<int32_t, 12> NachweiseAuswerten(const TEinspannAnker& EJ, TLastSerie& N_d,
                                             TLastSerie& V_zd, TLastSerie& M_yd, TLastSerie& M_zd,
                                             TLastSerie& M_id, TLastSerie& Interaktion,
                                             std::array<int32_t, 6>& LF) const;
  // NachweiseAuswerten into one record, with the governing combination of
  // every check (shear, bearing and the vertical bearing forces over all 26)
  // and the combinations that pull the compression bearing.
  TEinspannAuswertung Auswerten(const TEinspannAnker& EJ) const;
  // The nine utilisations (checks 3.1 to 3.8 and 4.1) at their governing
  // combinations, the anchorage one with the minimum-length rule. Each is a
  // magnitude (a deflection or bearing force the other way counts as well);
  // all are NaN (no number, failing) while an input is not a number.
  // With `Z`, the values the display shows beside them come from the same
  // evaluation.
  std::array<float, 9> Auslastungen(const TEinspannAnker& EJ, const TEinspannAuswertung& A,
                                    TEinspannZwischenwerte* Z = nullptr) const;
  // At one load combination c of A (0 to 25): the nine checks 3.1 to 4.1,
  // each as its verdict counts it (3.4 and 3.6 with their condition lines),
  // then the three bearing forces 5.1 to 5.3 in kN. The report's tables list
  // these per combination.
  std::array<float, 12> WerteBeiKombination(const TEinspannAnker& EJ, const TEinspannAuswertung& A,
                                            int32_t c) const;
  // The anchor with the largest of its nine utilisations (the first of
  // equals), with its evaluation in A.
  int32_t AnkerIndex(TEinspannAuswertung& A) const;

  // --- Automatic level choice --------------------------------------------------
  // The smallest level whose nine utilisations all stay below 1, evaluated
  // with a trial anchor of the first anchor's type, stainless flag, cover and
  // position; every anchor then takes that level with its standard length.
  // Returns the level index (level − 1), or −1 (anchors unchanged).
  int32_t AnkerSetzen();

  // The panel's inputs (the base's, slab, handrail and railing values) and
  // the anchors' numbers are numbers; else every check fails.
  bool EingabenEndlich() const override;

  // --- Placement checks and note ----------------------------------------------
  // Per anchor: [0] horizontal position (spacing, side edges, openings),
  // [1] vertical position (edges, reinforcement inside the height, openings),
  // [2] cover of the reinforcement within the thickness.
  std::vector<std::array<bool, 3>> AnkerPositionKontrolle() const;
  // ID an anchor index, or a number greater than the anchor count for all
  // anchors (the page passes 100); the count itself and negative IDs give
  // false. Spacing at least 380 mm in the order of the list, edge distance at
  // least the anchor's minPosX.
  bool CheckAnkerAbstand(int32_t ID) const;
  // The centre of gravity lies between the first and the last anchor with
  // 100 mm to spare.
  bool CheckAnkerSchwerpunkt(int32_t ID) const;
  // The centre of gravity does not lie behind any anchor's pressure point.
  bool CheckAnkerDruckpunkt(int32_t ID) const;
  // minDicke <= thickness <= maxDicke and no anchor needs more.
  bool CheckDicke() const;
  // The bounds of the layout the panel does not keep (model/panel/
  // Baumangel.h), from the conditions the page colours: the anchors'
  // spacing (380 mm between neighbours), their side edge distances (their
  // minPosX), their distances from the top and the bottom edge (minPosY),
  // the room their connecting reinforcement needs within the panel height
  // (where the anchor keeps its edge distances), each anchor inside an
  // opening or nearer to it than its minimum distances, and the panel
  // thinner than its own minimum or than its anchors need. Anchors that
  // break a bound alike are named together (no addition where all do).
  // Empty while an input is not a number. Also a profile shorter than its
  // minimum (GetMinLaenge), which a cover or a file can leave behind.
  std::vector<TBaumangel> Baumaengel() const;
  // The same bounds with, per bound, the anchors (indices) it concerns:
  // those it names, every anchor for the centre of gravity, none for a
  // bound of the panel itself (its thickness, the handrail load's height).
  std::vector<TBaumangel> Baumaengel(std::vector<std::vector<std::size_t>>& Anker) const;
  // The note for the page and the report; ID the result of AnkerSetzen (−1:
  // none found) or 100. It names each bound of Baumaengel with its value and
  // limit first; the cover note (61) stands for an anchor whose
  // reinforcement fails its cover or height check, never for a spacing, an
  // edge distance or an opening. Ends with WindHinweis
  // when q_p must be entered. Empty when there is nothing to report. Put
  // into words by the page or report in its language. MitMaengeln false
  // leaves the named bounds out (a report that lists them apart).
  karvelo::Textfolge Hinweistext(int32_t ID, bool MitMaengeln = true) const;

  // --- Project file -------------------------------------------------------------
  // The common panel lines, "$EinspannPlatte" and one "$PKE<i>" block per
  // anchor; while the anchor Laden added is unconfirmed, without it, and
  // while the values Laden gave both anchors are unconfirmed
  // (GetVorgabeAnker), without any anchor block: the panel as it was read,
  // which opens completed again, asking for what its first open asked. The
  // type and the level while they are the reader's (GetAnkertypOffen,
  // GetLaststufeOffen) are written "-", not given, in every anchor block,
  // so that they are asked for again.
  std::vector<std::string> SpeicherText() const override;
  // Reads a section into this new panel. The anchors follow the "$PKE"
  // blocks; with fewer than two, the panel keeps its first anchor (or a new
  // one at the default place) and adds its mirror image, and
  // GetAnkerErgaenzt reports it. A first anchor block whose type or level
  // is "-" (not given) gives the anchor the default one, which stays the
  // reader's, and so does a "-" there in a later anchor block, as the
  // writer writes them alike; a "-" in a later block where the first one
  // gives a value is left for the anchor's reader (which refuses it). Ends
  // with Neuberechnen.
  void Laden(const std::vector<std::string>& s) override;
  // Whether `key` is an anchor block's key line as the writer writes it:
  // "$PKE" and the anchor's number ("$PKE0", "$PKE12").
  static bool AnkerSchluessel(const std::string& key);
  // The name of the anchor whose block stands under `key`, the `index`-th
  // anchor block of the panel: the key's own ("PKE1", the block of a
  // second anchor whose first one's block was lost) where it is written
  // as the writer writes it, else that of the anchor it is read into
  // ("PKE0" for a key "$PKE%0"), so that no message names a field by a
  // key the reader does not take.
  static std::string AnkerPlatz(const std::string& key, int32_t index);
  // True when the last Laden had to add anchors, until the user confirms
  // their positions (AnkerErgaenzungQuittieren): the panel's results are
  // not shown as passed before (PKE_Ergebnis).
  bool GetAnkerErgaenzt() const { return AnkerErgaenzt; }
  // The index of the anchor the last Laden added while it is unconfirmed
  // (the mirror image of the file's anchor, on its other side); −1 else.
  int32_t GetErgaenzterAnker() const { return AnkerErgaenzt ? ErgaenzterAnker : -1; }
  // The positions are the user's; the type and the level the reader gave
  // stay asked for until the user sets each (GetAnkertypOffen).
  void AnkerErgaenzungQuittieren() {
    AnkerErgaenzt = false;
    ErgaenzterAnker = -1;
    VorgabeAnker = false;
  }
  // True while the last Laden found no anchor block at all and the anchors'
  // values (type, level, length, ...) are the defaults it gave them, until
  // the user sets them (AnkerwerteBestaetigen) or confirms the positions
  // (AnkerErgaenzungQuittieren).
  bool GetVorgabeAnker() const { return AnkerErgaenzt && VorgabeAnker; }
  // The user set the anchors' values: they are the user's, written as the
  // panel's own; the position of the anchor Laden added still waits, and so
  // do their type and level where the user did not set them.
  void AnkerwerteBestaetigen() { VorgabeAnker = false; }
  // True while the anchors' type (level) is the default the last Laden gave
  // them, the file holding none, until the user sets it
  // (AnkertypBestaetigen, LaststufeBestaetigen); confirming the positions
  // leaves it asked for.
  bool GetAnkertypOffen() const { return TypOffen; }
  bool GetLaststufeOffen() const { return StufeOffen; }
  // The user set the anchors' type (level): a value of the anchors
  // (AnkerwerteBestaetigen), and no longer the reader's.
  void AnkertypBestaetigen() {
    AnkerwerteBestaetigen();
    TypOffen = false;
  }
  void LaststufeBestaetigen() {
    AnkerwerteBestaetigen();
    StufeOffen = false;
  }
  // Whether the last Laden read any anchor block.
  bool GetAnkerAusDatei() const { return AnkerGelesen > 0; }
  // The string that says what the anchors Laden added still wait for, one
  // text for the page's note and the save's message: type, level and
  // positions to confirm (9604, or 9612 where the file held one anchor),
  // the type or the level still the default (9613, 9614), or only the
  // positions (9601); with the positions confirmed, the type and the level
  // still the default (9626), the type (9627) or the level (9628); 0 when
  // nothing waits.
  int32_t ErgaenztHinweisId() const {
    const bool typ = GetAnkertypOffen();
    const bool stufe = GetLaststufeOffen();
    if (!AnkerErgaenzt) return typ && stufe ? 9626 : typ ? 9627 : stufe ? 9628 : 0;
    if (typ && stufe) return GetAnkerAusDatei() ? 9612 : 9604;
    if (typ) return 9613;
    if (stufe) return 9614;
    return 9601;
  }

  // The base's ranges, slab, handrail and railing values and the anchors'.
  void WerteBereichPruefen() const override;

 protected:
  bool ElementeLaden(const karvelo::Section& d, int32_t& k, int32_t& l) override;

 private:
  // The anchor lies within an opening widened by its minimum edge distances.
  bool InOeffnung(const TEinspannAnker& a) const;
  // Per place the nearest opening the anchor comes too near.
  TOeffnungsBefunde Oeffnungsnaehe(const TEinspannAnker& a) const;
  // Wind per m² of the panel face, kN/m² (suction normally negative).
  float WindDruckProM2() const;
  float WindSogProM2() const;
  float GroessterAnteil(float Belastung) const;
  std::unique_ptr<TEinspannAnker> NeuerAnker(float X, float Y) const;

  float Decke = 200;
  bool WindInnenOben = false;
  bool WindInnenUnten = false;
  float HolmLast = 0;
  float HolmHoehe = 700;
  bool HolmWindUeberlagerung = true;
  float GelaenderHoehe = 0;
  float GelaenderGewicht = 0;
  bool GelaenderGeschlossen = false;
  // A copy that evaluates one of the two cases of WindUntenWirkt: it takes
  // WindInnenUnten as it stands.
  bool WindUntenFest = false;
  int32_t AnkerGelesen = 0;
  bool AnkerErgaenzt = false;
  // The index of the anchor Laden added, while it is unconfirmed; -1 else.
  int32_t ErgaenzterAnker = -1;
  // Laden found no anchor block: the first anchor holds the defaults too.
  bool VorgabeAnker = false;
  // The anchors' type (level) is the default Laden gave them: the file held
  // no anchor block, or "-" for it.
  bool TypOffen = false;
  bool StufeOffen = false;
};
