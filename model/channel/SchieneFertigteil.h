#pragma once
// A precast concrete element with one cast-in anchor channel and up to four
// hammer-head screws (more when a project file holds more slots): its
// concrete, thickness, edge distances, reinforcement, load factors and screw
// loads, and the EN 1992-4 verifications of the element (load transfer,
// concrete and reinforcement failure modes in tension and shear, the four
// interactions and the layout checks), with its project-file block.
//
// Units: lengths mm, forces kN, stresses N/mm², moments kN·mm. A utilisation
// is design load / design resistance (1.0 = limit; the linear form of the
// concrete interaction is compared with 1.2). A check that does not apply
// returns 0; a design resistance that is not positive while a load acts
// gives an infinite (failing) utilisation. An edge distance, end distance or
// thickness that is not greater than 0 is "not set" and skipped.
//
// Recalculation: after any change of inputs call Neuberechnen(), which runs
// every derived step in the order the checks need (screw slots, design
// loads, stud load sweep, concrete interaction table). The constructor,
// Laden and Clone leave the element computed. The checks below read what
// the last Neuberechnen left; the whole check sequence of the element is
// VKA_Ergebnis (model/channel/SchieneErgebnis.h).

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Section.h"
#include "model/channel/Ankerschiene.h"
#include "model/channel/Beton.h"
#include "model/channel/FertigteilBasis.h"
#include "model/channel/HKSchraube.h"
#include "model/channel/Wertebereich.h"

namespace karvelo {
// Raised by the element's block reader for a block that cannot be read
// safely (a load slot number out of range); the message says which.
// Its `Zeile` is the block's line that holds the slot number (see
// StoredValueError), so that the note names the file line.
class ChannelBlockError : public StoredValueError {
 public:
  using StoredValueError::StoredValueError;
};
}  // namespace karvelo

class TSchieneFertigteil : public TFertigteilBasis {
 public:
  // Largest number of screw slots a project file may describe.
  static constexpr int32_t MaxSchraubenSlots = 32;
  // The largest characteristic load the page takes for one screw and kind
  // (permanent or variable), kN; an entered load is never negative.
  static constexpr float MaxLast = 100;
  // The partial factors of the loads a file may hold: a factor below 1 would
  // make a load smaller, which no partial safety factor does.
  static constexpr float MinBeiwert = 1;
  static constexpr float MaxBeiwert = 10;
  static constexpr float GammaBewehrung = 1.15f;  // reinforcement steel
  // The f_yk of the reinforcement steel a file may hold, N/mm²: the range of
  // EN 1992-1-1, 3.2.2(3), for which the anchorage and steel proofs of the
  // reinforcement hold.
  static constexpr int32_t MinStreckgrenze = 400;
  static constexpr int32_t MaxStreckgrenze = 600;
  // The largest f_ck EN 1992-4:2018 covers, N/mm² (C90/105); an element of a
  // higher class (a file may hold C100/115) is read and fails its verdict.
  static constexpr float MaxBetonDruck = 90;
  static constexpr const char* HoechsteBetonklasse = "C90/105";

  // The default element: string 6003 + " 1", concrete "C20/25" cracked, a
  // 150 mm "VKA-CE 28/15" channel, one M10 screw at 75 mm with design loads
  // 3.0 kN tension and 1.5 kN shear, stud loads computed.
  TSchieneFertigteil();
  // The same element with its inputs only: the screw is sized and the screw
  // layout closed as Neuberechnen does, the results are not computed. For an
  // element that is only read and written again (the save's check of its
  // block, see EingabenLaden); Neuberechnen makes it a whole element.
  struct NurEingaben {};
  explicit TSchieneFertigteil(NurEingaben);
  TSchieneFertigteil& operator=(const TSchieneFertigteil&) = delete;
  // An independent copy with every field (also remark, count, print flag).
  std::unique_ptr<TSchieneFertigteil> Clone() const;

 private:
  struct CloneTag {};
  TSchieneFertigteil(const TSchieneFertigteil&) = default;

 public:
  // Used by Clone only (the tag cannot be named outside the class).
  TSchieneFertigteil(const TSchieneFertigteil& o, CloneTag) : TSchieneFertigteil(o) {}

  // --- Parts and per-slot data (read directly by pages, view and reports) ---
  TAnkerschiene VKA;  // the channel
  THKSchraube VTR;    // the screw type of every screw
  TBeton Beton;
  // Slot arrays, all of the same length (4 after construction). Layout: entry
  // 0 the first screw's position from the channel start, each further entry
  // the distance from the previous screw, 0 = empty slot.
  std::vector<float> Schraubenraster;
  // The design loads every check takes, per slot (Lasten_Berechnen), kN.
  // ZugLast: the design tension; a slot that presses the channel into the
  // concrete (a negative design tension) carries 0, its load goes into the
  // concrete by bearing and never through the studs. QuerLast: the
  // magnitude of the design shear; a shear acting the other way is verified
  // as one of the same size (steel does not depend on the direction), the
  // concrete edge across the channel being the edge the load acts towards
  // (Randabstand_c1_Quer). The signed values: GerichteteZugLast /
  // GerichteteQuerLast.
  std::vector<float> ZugLast;
  std::vector<float> QuerLast;
  std::vector<float> Staendige_ZugLasten;
  std::vector<float> Veraenderliche_ZugLasten;
  std::vector<float> Staendige_QuerLasten;
  std::vector<float> Veraenderliche_QuerLasten;

  // Inputs of the concrete interaction of the last Interaktion_Beton, per
  // placement j and stud k: tension, shear, N_Rd,p, N_Rd,c, N_Rd,sp,
  // N_Rd,cb, N_Rd,re, N_Rd,a, V_Rd,cp, V_Rd,c, V_Rd,re, V_Rd,a (kN; a mode
  // that does not apply 0). All 0 where stud k did not carry both loads at
  // placement j, outside the table, and after a run without loads: every run
  // replaces the whole table. Sizes: placements x entries of the stud layout.
  std::array<float, 12> N_7_4_Werte(int32_t j, int32_t k) const;
  int32_t N_7_4_Platzierungen() const { return n74Platz_; }
  int32_t N_7_4_Eintraege() const { return n74Eintraege_; }

  // --- Recalculation -------------------------------------------------------

  // Brings every derived value up to date, in this order: the screw is sized
  // for the channel and the concrete (thread, material, lever arm, degree of
  // restraint and clamping length kept), placed screws move
  // forward into empty slots before them until no gap is left before a
  // placed screw (Schrauben_LeerspalteRaus as often as it moves one; the
  // positions along the channel stay the same), the design loads of every
  // slot (Lasten_Berechnen), the stud load sweep (VKA.Bolzen_MaxLast), the
  // concrete interaction with its table N_7_4_Werte and its snapshot
  // (InteraktionBetonStand). Returns true when a screw moved into an earlier
  // slot (the page then rewrites its screw rows).
  bool Neuberechnen();
  // What of Neuberechnen the element's block depends on: the screw sized,
  // placed screws moved forward into empty slots, the sweep's step and range
  // set (VKA.SweepSetzen). Returns true when a screw moved.
  bool EingabenAngleichen();

  // The concrete interaction (Interaktion_Beton) of the last Neuberechnen:
  // its result, the governing placement Pos and stud ID, and Max_beta (nine
  // values, see Interaktion_Beton; all 0 when no stud carries both loads).
  struct TInteraktionBetonStand {
    float Wert = 0;
    int32_t Pos = 0;
    int32_t ID = 0;
    std::vector<float> Max_beta = std::vector<float>(9, 0.0f);
    // The limit Wert is compared with (see InteraktionBetonGrenze).
    float Grenze() const { return InteraktionBetonGrenze(Max_beta); }
  };
  // The limit a result of Interaktion_Beton is compared with: 1.2 when its
  // Max_beta names the linear form over 1.2 as governing (Max_beta[8] ==
  // 1.2, the result is then beta_N + beta_V), else 1.0 (the power form, the
  // plain sum, no case at all). Every page and report decides 7.4 with it.
  static float InteraktionBetonGrenze(const std::vector<float>& Max_beta) {
    return (Max_beta.size() > 8 && Max_beta[8] == 1.2f) ? 1.2f : 1.0f;
  }
  const TInteraktionBetonStand& InteraktionBetonStand() const { return stand74_; }

  // --- Set-up ------------------------------------------------------------

  // Makes this element a copy of VKA_FT under the name Name (remark, count
  // and print flag are kept). The end distances are applied after the
  // source's channel, so c_2,1 and c_2,2 follow the copied stud layout. A
  // set thickness below the copy's minimum thickness is raised to it
  // (DickeAnMindestdicke): the stirrups' diameter, cover and bond are not
  // copied.
  void MaszeUebernehmen(const std::string& Name, const TSchieneFertigteil& VKA_FT);
  // Sets profile and length, then the minimum edge rules. False (nothing
  // changed) for a profile name the table does not hold.
  bool SchieneSetzen(const std::string& Typ, float L);
  // Re-applies the profile (smallest stud count, adjustable) and raises set
  // edge distances, end distances and the thickness to the profile minima;
  // the three reinforcement distances get BewehrungBetondeckung (with their
  // lower bounds).
  void VKA_MinRaender(int32_t BewehrungBetondeckung);
  // True when every set edge distance, end distance and the thickness reach
  // their minima (RandMaengel is empty).
  bool GetRandKontrolle() const;
  // A set edge distance, end distance or thickness below its minimum: which
  // one, its value and the minimum, mm. The minimum of the thickness is the
  // element's (GetMinBetondicke: with tension reinforcement the stirrups'
  // length below the channel and their cover), the others the channel's.
  enum class TRandGroesse { c_11, c_12, e_21, e_22, Dicke };
  struct TRandMangel {
    TRandGroesse Groesse = TRandGroesse::c_11;
    float Wert = 0;
    float Minimum = 0;
  };
  // Every such value, in the order c_1,1, c_1,2, e_2,1, e_2,2, thickness
  // (the page's cover check; a value not above 0 is not set and passes, a
  // minimum that is no number fails a set value).
  std::vector<TRandMangel> RandMaengel() const;
  // Raises a set thickness to the minimum thickness of the element's
  // current inputs (GetMinBetondicke, with the stud loads brought up to
  // date first), as a reinforcement or profile edit on the page does; an
  // unset thickness and a minimum that is no number leave it. True when it
  // was raised. The element is left recalculated but for the concrete
  // interaction (Neuberechnen).
  bool DickeAnMindestdicke();
  // Whether the concrete's class lies within what EN 1992-4:2018 covers
  // (C12/15 to C90/105, f_ck <= MaxBetonDruck); outside it no proof of the
  // element holds (TVKAErgebnis::Versagt).
  bool BetonImAnwendungsbereich() const;
  // Smallest set value of c_1,1, c_2,1 and c_2,2; -1 when none is set.
  float GetRandabstand_c_min() const;
  // Switches between design loads (true) and characteristic loads and
  // converts the stored loads; switching there and back keeps the design
  // values. A design load becomes a permanent load (design / gamma_G) as far
  // as that stays within MaxLast; the rest becomes a variable load, so that
  // every design load the page can make stays a pair of characteristic loads
  // the page takes.
  void SetDesignLasten(bool d);
  // The largest design load of one screw and kind the page can make, kN:
  // both characteristic loads at MaxLast with the element's partial factors
  // (gamma_G MaxLast + gamma_Q MaxLast).
  float MaxDesignLast() const;
  // The largest entered load of a list (kN): characteristic loads MaxLast
  // each; design loads MaxDesignLast in the permanent lists and 0 in the
  // variable ones (they hold no load in that mode).
  float MaxEingabeLast(bool Veraenderlich) const;

  void SetDicke(float D) { Dicke = D; }
  void SetRandabstand_c_11(float c) { Randabstand_c_11 = c; }
  void SetRandabstand_c_12(float c) { Randabstand_c_12 = c; }
  // Store e and derive c_2,x = e + first stud end distance (-1 for e <= 0).
  void SetRandabstand_e_21(float e);
  void SetRandabstand_e_22(float e);
  // Store c and derive e_2,x = c - first stud end distance.
  void SetRandabstand_c_21(float c);
  void SetRandabstand_c_22(float c);
  void SetdichteBewehrung(bool b) { dichteBewehrung = b; }
  void SetZusatzBewehrung(bool b) { ZusatzBewehrung = b; }
  void SetguteVerbundbedingung(bool b) { guteVerbundbedingung = b; }
  void SetSpaltzugbewehrung(bool b) { Spaltzugbewehrung = b; }
  void SetkontrolliertesFertigteil(bool b) { kontrolliertesFertigteil = b; }
  void SetRandbewehrung(int32_t B) { Randbewehrung = B; }
  void SetBewehrung_Durchmesser(int32_t BD) { Bewehrung_Durchmesser = BD; }
  void SetBuegelBewehrung_Durchmesser(int32_t BD) { BuegelBewehrung_Durchmesser = BD; }
  void SetBewehrung_Streckgrenze(int32_t BS) { Bewehrung_Streckgrenze = BS; }
  // Stirrups d 6 (or none) and, with a set thickness below the minimum
  // thickness with hanger reinforcement (GetMinBetondicke with the stud
  // loads of the last recalculation), that minimum.
  void SetZugbewehrung(bool B);
  // Bars d 6 (or none).
  void SetQuerbewehrung(bool B);
  void SetBewehrung_Randabstand(int32_t RA);        // at least 25
  void SetBewehrung_RandOben(int32_t RO);           // at least 35 (profile height > 25) or 25
  void SetBuegelBewehrung_Randabstand(int32_t RS);  // at least 30
  void SetBewehrung_Anzahl(int32_t RAnz);           // only values > 0
  // Stores the cover and raises the thickness (also an unset one) to the
  // minimum thickness.
  void SetBewehrung_Betonueberdeckung(float BewBeton);
  void SetBeiwert_Staendige_Last(float g) { Beiwert_Staendige_Last = g; }
  void SetBeiwert_Veraenderliche_Last(float g) { Beiwert_Veraenderliche_Last = g; }

  float GetDicke() const { return Dicke; }
  float GetRandabstand_c_11() const { return Randabstand_c_11; }
  float GetRandabstand_c_12() const { return Randabstand_c_12; }
  float GetRandabstand_c_21() const { return Randabstand_c_21; }
  float GetRandabstand_c_22() const { return Randabstand_c_22; }
  float GetRandabstand_e_21() const { return Randabstand_e_21; }
  float GetRandabstand_e_22() const { return Randabstand_e_22; }
  bool GetdichteBewehrung() const { return dichteBewehrung; }
  bool GetZusatzBewehrung() const { return ZusatzBewehrung; }
  int32_t GetRandbewehrung() const { return Randbewehrung; }
  bool GetguteVerbundbedingung() const { return guteVerbundbedingung; }
  bool GetSpaltzugbewehrung() const { return Spaltzugbewehrung; }
  bool GetZugbewehrung() const { return Zugbewehrung; }
  bool GetQuerbewehrung() const { return Querbewehrung; }
  int32_t GetBewehrung_Durchmesser() const { return Bewehrung_Durchmesser; }
  int32_t GetBewehrung_Randabstand() const { return Bewehrung_Randabstand; }
  int32_t GetBewehrung_RandOben() const { return Bewehrung_RandOben; }
  int32_t GetBewehrung_Anzahl() const { return Bewehrung_Anzahl; }
  float GetBewehrung_Betonueberdeckung() const { return Bewehrung_Betonueberdeckung; }
  int32_t GetBuegelBewehrung_Durchmesser() const { return BuegelBewehrung_Durchmesser; }
  int32_t GetBuegelBewehrung_Randabstand() const { return BuegelBewehrung_Randabstand; }
  int32_t GetBuegelBewehrung_Abstand() const { return BuegelBewehrung_Abstand; }
  int32_t GetBewehrung_Streckgrenze() const { return Bewehrung_Streckgrenze; }
  bool GetkontrolliertesFertigteil() const { return kontrolliertesFertigteil; }
  float GetBeiwert_Staendige_Last() const { return Beiwert_Staendige_Last; }
  float GetBeiwert_Veraenderliche_Last() const { return Beiwert_Veraenderliche_Last; }
  bool GetDesignLasten() const { return DesignLasten; }

  // True when every numeric input is a number: thickness, edge and end
  // distances, cover, load factors, channel length, the screw's lever arm and
  // degree of restraint, the layout and the entered loads. While one is not,
  // the design loads are NaN and every check of the element fails (its
  // utilisation +infinity, CheckDicke and CheckRandabstand false).
  bool EingabenEndlich() const;

  // --- Screw loads and layout ------------------------------------------------

  // Design loads of slot Index: 0 for an empty slot; the entered values with
  // design loads; gamma_G * permanent + gamma_Q * variable otherwise; NaN
  // while EingabenEndlich is false. An index outside the slots is ignored.
  // ZugLast and QuerLast take what the checks verify (see there).
  void Lasten_Berechnen(int32_t Index);
  // The design loads of slot Index with their sign, as entered (kN; 0 for an
  // empty slot or an index outside the slots, NaN as Lasten_Berechnen): a
  // negative tension presses the channel into the concrete, a negative shear
  // acts the other way. For drawings and texts; the checks take ZugLast and
  // QuerLast.
  float GerichteteZugLast(int32_t Index) const;
  float GerichteteQuerLast(int32_t Index) const;
  // Whether the screws only press the channel into the concrete: no slot
  // pulls (every design tension 0 or below) and at least one presses.
  bool NurDruck() const;
  int32_t GetSchraubeAnzahl() const;  // non-zero layout entries
  // Whether layout entry Abstand is allowed for slot Index: the first screw
  // not before the first stud, every further one at least the screw's
  // minimum spacing behind the previous one.
  bool AbstandPruefen(float Abstand, int32_t Index) const;
  // Whether all screws fit (the last one not beyond the last stud) when slot
  // Index gets Abstand, on a channel of length VKALaenge (<= 0: the current).
  bool SchienenLaengePruefen(float Abstand, int32_t Index, float VKALaenge) const;
  // One pass moving placed screws into empty slots before them; true when
  // anything moved.
  bool Schrauben_LeerspalteRaus();
  // The layout as a whole: every placed screw passes AbstandPruefen and
  // SchienenLaengePruefen and lies within the influence length l_i of a
  // stud (a screw out of reach would silently lose its load). The page and
  // the loader of project files check it.
  bool SchraubenLageGueltig() const;

  // --- Edge helpers ------------------------------------------------------------

  float MinRand_c1() const;  // smaller set of c_1,1 / c_1,2, else the larger
  float MinRand_c2() const;  // the same for c_2,1 / c_2,2
  float MinRand_c() const;   // the same over MinRand_c1 / MinRand_c2
  // Distance of a stud at BolzenPos to the member end before ("V") or behind
  // (any other text) the channel; 0 when that end is not set.
  float Rand_VorneHinten(float BolzenPos, const std::string& VH) const;

  // --- Tension: pull-out, cone, splitting, blow-out, hanger reinforcement ---

  float Teilsicherheitsbeiwert_Pullout_Zug() const;    // 1.35 controlled, else 1.5
  float Teilsicherheitsbeiwert_Betonausbruch() const;  // the same
  float Erhoehungsfaktor_Pullout_Zug() const;          // psi_c by concrete class
  float GetCharakteristischer_Widerstand_Pullout_Zug_Erhoeht(bool gerissen) const;
  float Herausziehen_Betonversagen() const;

  float GetK_Betonausbruch() const;                        // k_ch,N
  float Charakteristischer_Widerstand_Bolzen_Zug() const;  // N0_Rk,c
  float Einfluss_Nachbarbolzen_Zug(int32_t BolzenIndex) const;
  float Einfluss_Bauteilrand_Zug() const;
  float Einfluss_BauteilEcke_Zug(int32_t BolzenIndex) const;
  float Einfluss_Dichte_Bewehrung_Zug() const;
  float Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch(int32_t BolzenIndex) const;
  float Kegelfoermiger_Betonausbruch(int32_t& ID) const;

  bool Beton_Spalten_Bedingung() const;
  float Versagen_durch_Spalten_Zug(int32_t BolzenIndex) const;  // N_Rk,sp
  float Einfluss_Nachbarbolzen_Spalten_Zug(int32_t BolzenIndex) const;
  float Einfluss_Bauteilrand_Spalten_Zug() const;
  float Einfluss_BauteilEcke_Spalten_Zug(int32_t BolzenIndex) const;
  float Psi_hsp() const;
  float Beton_Spalten(int32_t& ID) const;
  // Splitting reinforcement required (mm², all anchors of the channel):
  // 0.5 * largest stud tension / (f_yk,re / gamma_Ms,re).
  float Spaltbewehrung_Querschnitt_erforderlich() const;

  bool LokalerBetonausbruch_Bedingung() const;
  float k5() const;
  float Betonversagen_LokalerBetonausbruch_N() const;
  float Einfluss_Nachbarbolzen_LokalerBetonausbruch(int32_t BolzenIndex) const;
  // Corner and thickness factors of blow-out, both at most 1.
  float Einfluss_Bauteilecke_LokalerBetonausbruch() const;
  float Einfluss_Bauteildicke_LokalerBetonausbruch() const;
  float Betondeckung() const;
  float Betonversagen_LokalerBetonausbruch(int32_t BolzenIndex) const;
  float LokalerBetonausbruch(int32_t& ID) const;

  float BuegelBewehrung_Querschnitt() const;  // mm², one stirrup leg
  float Bewehrung_Querschnitt() const;        // mm², one bar of the shear reinforcement
  float Charakteristischer_Widerstand_Stahlversagen_Rueckhaengebewehrung() const;
  float Stahlversagen_Rueckhaengebewehrung_Teilsicherheitsbeiwert() const { return GammaBewehrung; }
  float Stahlversagen_Rueckhaengebewehrung() const;  // N_Rd,re
  // max N_k / N_Rd,re; 0 without tension reinforcement (Zugbewehrung: a
  // stirrup diameter without it is none).
  float Stahlversagen_Zusatzbewehrung_Nachweis() const;

  // a = tan 35° ((D_min + d_s) / 2 - d_h / 2) (mm): how far below the
  // anchor head the stirrup's leg, bent round the mandrel D_min, leaves the
  // breakout body (2.5 d_s - d_h / 2 up to d_s = 16 mm).
  float Verbundversagen_Rueckhaengebewehrung_a() const;
  float Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe() const;            // l_1
  float Verbundversagen_Rueckhaengebewehrung_Betonzugfestigkeit() const;                // f_ctd
  float Verbundversagen_Rueckhaengebewehrung_Verbundfestigkeit() const;                 // f_bd
  float Verbundversagen_Rueckhaengebewehrung_Verbundbedingung() const;                  // eta_1
  float Verbundversagen_Rueckhaengebewehrung_BeruecksichtigungStabdurchmesser() const;  // eta_2
  float Verbundversagen_Rueckhaengebewehrung_Langzeitauswirkungen() const { return 1.0f; }
  float Verbundversagen_Rueckhaengebewehrung_EinflussStabform() const { return 0.7f; }
  float Verbundversagen_Rueckhaengebewehrung_EinflussBetondeckung() const { return 1.0f; }
  float Verbundversagen_Rueckhaengebewehrung_Einfluss1() const { return 1.0f; }
  float Verbundversagen_Rueckhaengebewehrung_Einfluss2() const { return 1.0f; }
  float Verbundversagen_Rueckhaengebewehrung_Einfluss3() const { return 1.0f; }
  float Verbundversagen_Rueckhaengebewehrung_Einfluss4() const { return 1.0f; }
  float Verbundversagen_Rueckhaengebewehrung_Einfluss5() const { return 1.0f; }
  // One leg in N (the leg number does not change the value).
  float Charakteristischer_Widerstand_Verbundversagen_Rueckhaengebewehrung_Einzeln(
      int32_t ID) const;
  float Charakteristischer_Widerstand_Verbundversagen_Rueckhaengebewehrung() const;  // kN
  // The minimum anchorage length l_1,min of the stirrups inside the concrete
  // breakout body (mm; EN 1992-4:2018, 7.2.1.2(2)d): 4 d_s with tension
  // reinforcement alone (bent stirrups), else 10 d_s, d_s the stirrup
  // diameter.
  float Verbundversagen_Rueckhaengebewehrung_MindestEinbindetiefe() const;
  // Whether l_1 reaches l_1,min (false when either is no number).
  bool Verbundversagen_Rueckhaengebewehrung_EinbindetiefeAusreichend() const;
  // The mandrel diameter of the stirrups' bend (mm; EN 1992-1-1, Table
  // 8.1N): 4 d_s up to d_s = 16 mm, 7 d_s above; and its factor, 4 or 7.
  float Verbundversagen_Rueckhaengebewehrung_Dornfaktor() const;
  float Verbundversagen_Rueckhaengebewehrung_Dorndurchmesser() const;
  // The stirrup's bend beside the anchor, (D_min + d_s) / 2 with the mandrel
  // D_min (mm), its bound 0.75 h_ef (EN 1992-4:2018, 7.2.1.2(2)), and
  // whether it keeps to it.
  float Verbundversagen_Rueckhaengebewehrung_BuegelAbstand() const;
  float Verbundversagen_Rueckhaengebewehrung_BuegelAbstandGrenze() const;
  bool Verbundversagen_Rueckhaengebewehrung_BuegelAbstandAusreichend() const;
  // max N_k / N_Rd,a; 0 without tension reinforcement (Zugbewehrung: a
  // stirrup diameter without it is none). With a tension load the check
  // fails (+infinity) where l_1 is below l_1,min or the stirrup's bend lies
  // beyond its bound: the stirrups are not anchored.
  float Verbundversagen_Rueckhaengebewehrung() const;
  float Verbundversagen_Rueckhaengebewehrung_Querschnitt_vorhanden() const;
  float Verbundversagen_Rueckhaengebewehrung_Querschnitt_erforderlich() const;
  float Bewehrung_Verankerungslaenge_Grundwert() const;   // l_b,rqd
  float Bewehrung_Verankerungslaenge_Berechnung() const;  // l_bd
  float Verbundversagen_Rueckhaengebewehrung_BewehrungGesamtlaenge() const;
  float Verbundversagen_Rueckhaengebewehrung_Konstruktiv() const;
  // The constructive length of a static length Summe (mm): Summe rounded to
  // the nearest 10 mm (a tie to the even multiple), 5 mm more when that is
  // below Summe (121 -> 125, 126 -> 130, 125 -> 125, 135 -> 140).
  static float KonstruktiveLaenge(float Summe);
  float GetMinBetondicke() const;

  // --- Shear: pry-out, edge failure, shear reinforcement ----------------------

  float Faktor_k_Rueckwaertiger_Betonausbruch() const;  // k8
  float Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch_Quer(int32_t BolzenIndex) const;
  float Charakteristischer_Widerstand_Rueckwaertiger_Betonausbruch(int32_t BolzenIndex) const;
  float Rueckwaertiger_Betonausbruch(int32_t& ID) const;

  bool Betonkantenbruch_Ausfuehren(float c1) const;
  float Betonkantenbruch_Produktfaktor_k12() const;
  float Charakteristischer_Widerstand_Betonkantenbruch_Bolzen(float c1) const;
  float Charakteristischer_Ankerabstand(float c1) const;       // s_cr,V
  float Charakteristischer_Ankerabstand_Ecke(float c1) const;  // c_cr,V
  float Charakteristische_Bauteildicke(float c1) const;        // h_cr,V
  float Einfluss_Nachbarbolzen_Quer(float c1, int32_t BolzenIndex, bool Parallel) const;
  float Einfluss_Bauteilecke_Quer(bool Parallel, float c1, int32_t Bolzen_ID) const;
  float Einfluss_Bauteildicke_Quer(float c1) const;
  float Einfluss_Parallel_Bauteilrand(bool Parallel) const;
  float Einfluss_Randbewehrung() const;
  float Einfluss_Schmales_Bauteil_Quer(float BolzenPos, float c1) const;
  float Charakteristischer_Widerstand_Betonkantenbruch(int32_t BolzenIndex, bool Parallel,
                                                       float c1) const;
  float Betonkantenbruch(int32_t& ID, bool& Parallel) const;
  // The edge distance c1 across the channel towards which the design shear
  // acts (mm; not greater than 0: no edge there), the c1 of the edge failure
  // across the channel, of the corner factor towards a member end and of the
  // lever arm's bound: c_1,1 while no screw's shear acts the other way (the
  // page and the reader take no other), c_1,2 when every shear acts the
  // other way, and the nearer set edge when shears act both ways.
  float Randabstand_c1_Quer() const;

  float Querlast_Stahlversagen_Zusatzbewehrung_Effizientzfaktor() const;
  float Querlast_Stahlversagen_Zusatzbewehrung_Teilsicherheitsbeiwert() const {
    return GammaBewehrung;
  }
  float Charakteristischer_Widerstand_Querlast_Stahlversagen_Zusatzbewehrung() const;
  float Querlast_Stahlversagen_Rueckhaengebewehrung() const;                  // N_Rd,re in shear
  float Querlast_Stahlversagen_Zusatzbewehrung_AbstandWirkungslinie() const;  // e_s
  float Querlast_Stahlversagen_Zusatzbewehrung_Resthoehe() const;             // h - e_s
  // Lever arm z = min(0.85 (h - e_s), 2 hef, 2 c1), c1 the edge the shear
  // acts towards (Randabstand_c1_Quer), the last bound only with a set edge;
  // <= 0 when the thickness is not set.
  float Querlast_Stahlversagen_Zusatzbewehrung_Resthoehe_reduziert() const;
  // N_Ed,re = (e_s / z + 1) * largest screw shear; infinite when z <= 0 with
  // a shear load.
  float Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung() const;
  // N_Ed,re / N_Rd,re; 0 without shear reinforcement (Querbewehrung: a bar
  // diameter without it is none).
  float Querlast_Stahlversagen_Zusatzbewehrung() const;
  // V_Rd,a (kN): the bond of the legs of the shear bars, each as the hanger
  // reinforcement's leg but with the bars' own diameter; 0 without bars.
  float Charakteristischer_Widerstand_Querlast_Verbundversagen_Zusatzbewehrung() const;
  // Its parts, as the report prints them: a = tan 35° (0.75 hef - d_h / 2)
  // and l_1 = hef - h_ch - a (0 without transverse reinforcement), mm, and
  // the bond resistance of one leg, N.
  float Querlast_Verbundversagen_Zusatzbewehrung_a() const;
  float Querlast_Verbundversagen_Zusatzbewehrung_Einbindetiefe() const;
  float Querlast_Verbundversagen_Zusatzbewehrung_Einzeln() const;
  // The minimum anchorage length l_1,min of the shear bars inside the
  // breakout body (mm; EN 1992-4:2018, 7.2.1.2(2)d): 4 d_s with transverse
  // reinforcement, else 10 d_s, d_s the bars' diameter.
  float Querlast_Verbundversagen_Zusatzbewehrung_MindestEinbindetiefe() const;
  // Whether l_1 reaches l_1,min (false when either is no number).
  bool Querlast_Verbundversagen_Zusatzbewehrung_EinbindetiefeAusreichend() const;
  // The verdict of the bond check: N_Ed,re / V_Rd,a; 0 without shear
  // reinforcement (Querbewehrung: a bar diameter without it is none). With a
  // shear load and l_1 below l_1,min the bars are not anchored: the check
  // fails (+infinity), whatever the quotient.
  float Querlast_Verbundversagen_Zusatzbewehrung() const;
  // The quotient N_Ed,re / V_Rd,a the numbers give (0 without shear
  // reinforcement), also
  // where the anchorage length fails the check: what the proof's utilisation
  // line prints, while its anchorage line carries that failure.
  float Querlast_Verbundversagen_Zusatzbewehrung_Quotient() const;
  float Querlast_Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe() const;
  float Querlast_Verbundversagen_Rueckhaengebewehrung_a() const;
  float Querlast_Verbundversagen_Rueckhaengebewehrung_EinflussStabform() const { return 1.0f; }
  float Querlast_Verbundversagen_Rueckhaengebewehrung_EinflussBetondeckung() const { return 1.0f; }
  float Querlast_Verbundversagen_Rueckhaengebewehrung_Langzeitauswirkungen() const { return 1.0f; }
  float Querlast_Verbundversagen_Rueckhaengebewehrung_Verbundbedingung() const;
  float Querlast_Verbundversagen_Rueckhaengebewehrung_BeruecksichtigungStabdurchmesser() const;

  // --- Interactions and element checks ------------------------------------------

  float Interaktion_Stahlversagen_Schraube(int32_t& ID) const;
  float Interaktion_Lokales_Aufbiegen_Schiene(int32_t& ID, int32_t& Modus) const;
  float Interaktion_Stahlversagen_Anker_Schiene(const std::vector<float>& Schrauben, int32_t& Pos,
                                                int32_t& ID, int32_t& Modus) const;
  // Concrete and reinforcement interaction. Max_beta receives [linear value,
  // power value, beta_N, beta_V, N_Rd, V_Rd, tension proof 6..11, shear
  // proof 6..9, form 1.5 / 1.2 / 1.0]; compare the result with
  // InteraktionBetonGrenze(Max_beta): 1.2 when Max_beta[8] is 1.2, else
  // 1.0. Whenever beta_N or beta_V of the governing case exceeds 1 the
  // result fails against that limit. Replaces the table N_7_4_Werte.
  float Interaktion_Beton(const std::vector<float>& Schrauben, int32_t& Pos, int32_t& ID,
                          std::vector<float>& Max_beta);
  // False when a set thickness lies below the element's minimum thickness
  // (GetMinBetondicke), the bound the page prints.
  bool CheckDicke() const;
  // Rand chooses the distances tested: divisible by 4: c_1,1; by 6 (not 30):
  // c_1,2; by 10: e_2,1; by 15: e_2,2.
  bool CheckRandabstand(int32_t Rand) const;
  // Whether a screw of thread Schraube keeps the minimum spacing in the
  // current layout; MinAbstand receives that screw's minimum spacing.
  bool CheckSchraube(const std::string& Schraube, float& MinAbstand) const;

  // --- Project file ---------------------------------------------------------------

  // 6 n + 60 lines (n slots); the remark is one entry whose line breaks stay
  // inside it.
  std::vector<std::string> SpeicherText() const;
  // Reads a block into a newly constructed element and recalculates it
  // (Neuberechnen). Numbers are read with "," or "."; a value that does not
  // convert keeps its default. A state the page shows otherwise than it is
  // stored is read as the page shows it (SeitenzustandLesen). Raises
  // karvelo::ChannelBlockError for a load slot number that is negative or
  // not below MaxSchraubenSlots, and karvelo::StoredValueError for a value
  // outside its range (WerteBereichPruefen; a partial factor or an entered
  // screw load outside the range the page takes, and a
  // variable load that is the element's only load beside design loads, with
  // the line of the block that holds it) and for a profile, thread, steel
  // grade or concrete class the tables do not hold exactly
  // (KatalogtextePruefen).
  // Whether the screw layout fits the channel is the
  // caller's check (SchraubenLageGueltig).
  void Laden(const karvelo::Section& s);
  // The same without the results: after the block its inputs are brought in
  // line (EingabenAngleichen) but not recalculated, which is all that its
  // block depends on. For an element that is only written again.
  void EingabenLaden(const karvelo::Section& s);
  // After a block is read: raises karvelo::StoredValueError, naming the
  // element, the quantity and the value, for a stored value outside its
  // plausible range, an unknown concrete class, tension reinforcement
  // without stirrups, shear reinforcement without bars, a stirrup or bar
  // diameter without its reinforcement, an f_yk outside MinStreckgrenze to
  // MaxStreckgrenze, a degree of restraint outside 1 to 2, a
  // partial factor outside MinBeiwert to MaxBeiwert, an entered load outside
  // 0 to MaxEingabeLast, or a variable load while the loads are design
  // loads.
  void WerteBereichPruefen() const;
  // After a block is read: raises karvelo::StoredValueError, naming the
  // element, the field and the text, for a screw thread or steel grade that
  // the page does not offer for the channel (THKSchraube::GewindeFuer,
  // MaterialienFuer).
  void KatalogtextePruefen() const;
  // Rows of the load-matrix export (semicolon-separated), for the layout
  // Schraube_Raster (normally the element's own).
  std::vector<std::string> LastenSpeicherText(const std::vector<float>& Schraube_Raster) const;

 private:
  void SlotsSetzen(std::size_t n);
  float GerichteteLast(int32_t Index, bool Zug) const;
  // The steps of Neuberechnen after EingabenAngleichen: the design loads of
  // every slot, the stud load sweep, the concrete interaction.
  void ErgebnisseBerechnen();
  const std::vector<float>& BolzenPositionen() const;
  float MaxZugLast() const;
  float MaxQuerLast() const;
  // Governing-stud loop: max N_k / (resistance_k / gamma_Mc).
  template <typename Widerstand>
  float MaxBolzen(int32_t& ID, Widerstand widerstand) const;
  float Nachbarsumme(int32_t BolzenIndex, float s_cr_Auswahl, float s_cr_Term, float s_max,
                     bool quer) const;
  // Design shear resistance of the screw in slot i as the interactions use
  // it: min(with lever arm, without) / gamma_Ms,V.
  float SchraubeQuerwiderstand(float Zug) const;
  // The block line (index in the block, -1: not read from it) each value
  // of the load inputs was taken from: per slot the variable and permanent
  // tension and the variable and permanent shear; gamma_G and gamma_Q.
  struct LastZeilen {
    std::vector<std::array<int32_t, 4>> Last;
    std::array<int32_t, 2> Beiwert{-1, -1};
  };
  // After a block is read: the states the page neither makes nor shows, read
  // as it shows them (a distance or thickness not greater than 0 as -1, the
  // edge reinforcement of uncracked concrete as none, a variable load beside
  // design loads dropped). The project reader names each changed line.
  void SeitenzustandLesen();
  // Beginn: the index of the section's first line in the block; Zeilen
  // receives the lines of the load inputs read.
  void AbschnittLaden(const karvelo::Section& a, int32_t Beginn, LastZeilen& Zeilen);
  // The range checks of the partial factors and the entered loads (see
  // WerteBereichPruefen); with the block and its LastZeilen, a value read
  // from the block is named by its line.
  void LastBereichePruefen(const std::string& Objekt, const karvelo::Section* Block,
                           const LastZeilen* Zeilen) const;

  float Dicke = -1;
  float Randabstand_c_11 = -1;
  float Randabstand_c_12 = -1;
  float Randabstand_c_22 = -1;
  float Randabstand_c_21 = -1;
  float Randabstand_e_22 = -1;
  float Randabstand_e_21 = -1;
  bool dichteBewehrung = false;
  bool ZusatzBewehrung = false;
  int32_t Randbewehrung = 1;
  bool guteVerbundbedingung = false;
  bool Spaltzugbewehrung = false;
  bool Zugbewehrung = false;
  bool Querbewehrung = false;
  int32_t Bewehrung_Durchmesser = 0;
  int32_t Bewehrung_Randabstand = 25;
  int32_t Bewehrung_RandOben = 25;
  int32_t Bewehrung_Anzahl = 2;
  float Bewehrung_Betonueberdeckung = 25.0f;
  int32_t BuegelBewehrung_Durchmesser = 0;
  int32_t BuegelBewehrung_Randabstand = 30;
  int32_t BuegelBewehrung_Abstand = 90;
  int32_t Bewehrung_Streckgrenze = 500;
  bool kontrolliertesFertigteil = false;
  float Beiwert_Staendige_Last = 1.35f;
  float Beiwert_Veraenderliche_Last = 1.5f;
  bool DesignLasten = true;

  mutable std::vector<float> bolzenPos_;  // stud positions, rebuilt on demand
  // The concrete interaction's table, kept compactly: the stud loads of the
  // run ([stud][placement]) and the ten design resistances of each stud.
  std::vector<std::vector<std::array<float, 2>>> n74Lasten_;
  std::vector<std::size_t> n74Von_;  // first placement held in each row
  std::vector<std::array<float, 10>> n74Widerstand_;
  int32_t n74Platz_ = 0;
  int32_t n74Eintraege_ = 0;
  TInteraktionBetonStand stand74_;
};
