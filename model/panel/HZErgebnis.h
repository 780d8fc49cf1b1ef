#pragma once
// Every result the panel-hanger page shows for a panel on two hangers, per
// part, in one structure: the input checks, wind and load values, the loads
// and design loads of the six parts, the governing load combinations of the
// supports, the traffic lights of the hanger, its built-in part and the
// supports, and the fastening summary. The page and the hanger report read
// it, so both show the same verdicts.
//
// PKH_Ergebnis computes it from a const panel that is recalculated
// (TFertigteilHZ::Neuberechnen; the constructor, the reader and Clone leave
// a panel recalculated, every input must be followed by it). Passing this
// panel's loads on to the panels that carry it is the project's step
// (karvelo::ZusatzLastenWeitergeben, document/).
//
// Units: lengths mm, angles degrees, forces kN (positive compression,
// negative tension), wind pressure kN/m², area m².

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Ampel.h"
#include "model/panel/FertigteilHZ.h"

// The class of a companion part.
enum class TPKHTeilArt { DruckZugAnker, Zahnhalteanker, Windanker, Verdollung };

// One of the four supports (upper DZo1, DZo2; lower DZu1, DZu2).
struct TPKHStuetze {
  TPKHTeilArt Art = TPKHTeilArt::DruckZugAnker;
  // Characteristic loads: dead load G_k, wind pressure and suction.
  float G_k = 0, WD_k = 0, WS_k = 0;
  // Design loads: the largest and smallest of the five combinations and the
  // four wind combinations (see TBauteil).
  float MaxLast = 0, MinLast = 0;
  float DesignDruckMax = 0, DesignSogMax = 0, DesignDruckMin = 0, DesignSogMin = 0;
  float gamma_G_sup = 0, gamma_G_stb = 0, gamma_Q_WD = 0, gamma_Q_WS = 0;
  float ZulaessigeLast = 0;                                  // permissible tension, kN
  float ZulaessigeDruckLast = 0, ZulaessigeDruckLastET = 0;  // kN
  float MinBetondicke = 0;                                   // mm
  // Checks.
  bool Drucklast = true;    // CheckDrucklast
  bool Zuglast = true;      // CheckZuglast
  bool MinDicke = true;     // CheckMinDicke with the panel thickness
  bool Randabstand = true;  // CheckRandabstand with width and height
  // Tooth anchor only (else 0): the largest utilisation of its loads, the
  // compression and the tension on the anchor and the compression on its
  // built-in part, each against its permissible load (a load acting the
  // other way is no utilisation of that check; infinite where a permissible
  // load of 0 is loaded or a value is no number).
  float Auslastung = 0;
  // The part's own utilisations, each its own load over its own
  // permissible value, plain quotients (a permissible value of 0 gives an
  // infinite one, 0 / 0 and a load that is no number an undefined one): the
  // rows of the statics sheet and the lines of the summary read them, so
  // that each part of a pair is judged by its own data.
  float Druck = 0;    // |MaxLast / ZulaessigeDruckLast| (a compression screw's: its buckling)
  float Zug = 0;      // |MinLast / ZulaessigeDruckLast|: a tooth anchor pulled
  float DruckET = 0;  // MaxLast / ZulaessigeDruckLastET: compression on the built-in part
  float ZugET = 0;    // -MinLast / ZulaessigeLast: tension on the built-in part
  // Compression-tension anchor only (else true / 0 / empty).
  bool DS = true;          // CheckDS: plate level and screw fit
  bool DZAZuglast = true;  // CheckDZAZugLast
  float PBreite = 0;       // plate width, mm; 0 without plate
  // MinLast over the plate's (negative) design tension capacity
  // (GetPlattenDesignLast), a plain quotient: negative under compression,
  // infinite or undefined without plate.
  float PlattenAuslastung = 0;
  float PlattenDesignLast = 0;  // GetPlattenDesignLast, kN (negative; 0 without plate)
  std::string DZAName;          // detail name of the plate
  std::string DZABezeichnung;   // GetDZAName(true), "PK-DZA-3,5-M16"
  // Dowel only.
  float Laenge = 0;        // dowel length, mm
  std::string HuelseOben;  // upper sleeve
  // Fastening summary.
  std::string DetailName, AnkerName, Einbauteil, Duebel, EinbauteilName;
};

// One of the two hangers.
struct TPKHHaenger {
  float Last = 0;         // vertical load F_v,k
  float Drucklast = 0;    // horizontal load F_h,k
  float Schraeglast = 0;  // resultant R_k
  float Hoehe = 0;        // mm
  float Winkel = 0;       // degrees
  float GesWinkel = 0;    // table angle; 0: the level does not exist here
  float ZulaessigeLast = 0;
  // The hanger's own utilisation (Nachweis_Montageteil: load over its
  // permissible load; infinite for an uplift, a level that does not exist at
  // this air gap, or a permissible load that is no number; NaN, like its
  // load, for a load that is no number).
  float Auslastung = 0;
  bool HoeheManuell = false;
  bool MinDicke = true;         // CheckMinDicke with the panel thickness
  bool MinBetondeckung = true;  // CheckMinBetondeckung
  bool Randabstand = true;      // CheckRandabstand(B, H, "WS"), both directions
  std::string DetailName, AnkerName, Einbauteil, Duebel, EinbauteilName;
};

// The load combination that gives a support's largest or smallest design
// load: D = Faktor1 · D_G,k + Faktor2 · D_W,k with the wind of pressure
// (WindDruck) or suction. Gefunden false: no wind combination equals it;
// the page then shows "1,00", "0,00" and the fall-back wind index (pressure
// for the maximum, suction for the minimum).
struct TPKHKombination {
  bool Gefunden = false;
  float Faktor1 = 1, Faktor2 = 0;
  bool WindDruck = true;
};

// The utilisations of a pair of supports in the support-load table of the
// statics page: per row the larger of the two parts' own utilisations
// (TPKHStuetze), each part judged by its own data, and which part that is
// (0 the first, 1 the second), whose permissible value and name the row
// shows. The governing part: the first that cannot be shown to pass (a
// value that is no number or infinite), else the larger; the second on a
// tie, as the page reads its columns from the left. A value read as one
// direction of a load (the built-in part's rows, the plate) governs with 0
// where it acts the other way.
struct TPKHPaarAuslastung {
  float Druck = 0;    // |MaxLast / ZulaessigeDruckLast|
  float Zug = 0;      // |MinLast / ZulaessigeDruckLast|: a tooth anchor pulled
  float DruckET = 0;  // MaxLast / ZulaessigeDruckLastET: compression on the built-in part
  float ZugET = 0;    // -MinLast / ZulaessigeLast: tension on the built-in part
  int32_t DruckTeil = 1, ZugTeil = 1, DruckETTeil = 1, ZugETTeil = 1;
  // Compression-tension anchors: the plate row, of the part whose plate
  // check governs among those with a plate or a tension (PlattenAuslastung),
  // -1 where neither has either.
  float Platte = 0;
  int32_t PlatteTeil = -1;
};

// The places a panel on two hangers is judged at: the hangers with their
// built-in parts, the upper and the lower pair of supports.
enum TPKHOrt : int32_t { kPKHHaengerOrt = 0, kPKHObenOrt = 1, kPKHUntenOrt = 2 };
inline constexpr std::size_t kPKHOrte = 3;

// Why a place fails.
enum class TPKHGrund : int32_t {
  Auslastung,      // a load beyond what a part or its built-in part takes
  Niveau,          // no hanger of this level fits the wall distance
  Dicke,           // the panel is thinner than the place's parts need
  Randabstand,     // a part nearer to an edge than its edge distance
  Lage,            // a bound of the layout the place breaks (named in Maengel)
  Plattenbreite,   // the panel is too narrow for the hangers' edge distances
  Passung,         // a compression-tension anchor's plate level or screw does not fit
  Lastverteilung,  // a load that is no number: the distribution cannot serve
};

// The one verdict of a place, made here and read by the page (its lights,
// fields and note), the statics sheet (its marks, crosses and box) and the
// summary (its colours and crosses): whether the place fails, with every
// reason and the bounds of the layout that fail it (those of the place and
// the panel's own that concern it: the thickness where its parts need more,
// a line load in the air gap at the supports, whose loads it gives).
struct TPKHVerdikt {
  bool Faellt = false;
  std::vector<TPKHGrund> Gruende;
  std::vector<TBaumangel> Maengel;
  bool Wegen(TPKHGrund g) const;
};

struct TPKHErgebnis {
  // --- Panel --------------------------------------------------------------------
  float Breite = 0, Hoehe = 0, Dicke = 0;
  bool BreiteOk = true, DickeOk = true, AbstandOk = true;  // CheckBreite, CheckDicke, CheckAbstand
  bool AnkerAbstandOk = true, AnkerUntenOk = true;         // CheckAnkerAbstand, CheckAnkerUnten
  // AnkerPositionKontrolle: per row (kPKH1 ... kDZu2) [0] horizontal, [1]
  // vertical position admissible.
  TFertigteilHZ::PositionsErgebnis Position{};
  // The bounds of the layout the panel does not keep (Baumaengel): each
  // fails the panel, whatever its utilisations. Per place whether it keeps
  // them all: the hangers, [0] the upper and [1] the lower supports (the
  // panel's thickness fails the parts through their MinDicke; another bound
  // of the panel itself fails both pairs).
  std::vector<TBaumangel> Baumaengel;
  bool HaengerLageOk = true;
  std::array<bool, 2> StuetzenLageOk{true, true};
  float q_p = 0, c_pe1_Druck = 0, c_pe1_Sog = 0;
  float Flaeche = 0;                 // m²
  float w_dk = 0, w_sk = 0;          // wind pressure and suction per m² of panel (kN/m²)
  float Gewicht = 0;                 // kN
  float WindDruck = 0, WindSog = 0;  // on the whole panel, kN
  // The note while a value must be entered and is not, or the layout gives
  // the loads no geometry (EingabeHinweis: q_p, a pressure coefficient,
  // with unsymmetric loads the support loads of a pair; upper supports not
  // above the lower ones; the values that follow are NaN and their checks
  // fail): " q_p muss eingegeben werden."; empty otherwise.
  karvelo::Textfolge WindHinweis;
  bool LastenSymmetrisch = true;

  // --- Additional loads from a carried panel -----------------------------------------
  // Where the panel is verified for more than one case a carried panel hands
  // on (TFertigteilHZ::SetZusatzFaelle): the lower support of the carried
  // panel whose loads the panel keeps as its additional loads (0 left, 1
  // right; -1 with one case or none), and per pair ([0] upper, [1] lower)
  // the case whose loads the pair holds where it is another one
  // (TFertigteilHZ::GetPaarFall), so that the sheet and the page say which
  // loads each pair's numbers stand on.
  struct Zusatzfall {
    bool Anders = false;
    TZusatzLasten Lasten;
  };
  int32_t ZusatzAuflager = -1;
  std::array<Zusatzfall, 2> PaarZusatz{};

  // --- Parts ------------------------------------------------------------------------
  std::array<TPKHHaenger, 2> Haenger;  // PKH1, PKH2
  std::array<TPKHStuetze, 4> Stuetze;  // DZo1, DZo2, DZu1, DZu2
  float HaengerLast = 0;               // the larger Last of the two hangers
  float HaengerDrucklast = 0;          // the larger Drucklast of the two hangers
  // The larger of the two hangers' own utilisations (each its load over its
  // own permissible load: the two may hang at different levels), and which
  // hanger that is (0 the first, 1 the second; the first on a tie): the
  // statics sheet shows its load, permissible load and name.
  float HaengerPaarAuslastung = 0;
  int32_t HaengerMassgebend = 0;
  std::array<TPKHPaarAuslastung, 2> PaarAuslastung{};  // [0] upper, [1] lower
  // Each hanger's angle as the page and the sheet show it ([0] PKH1, [1]
  // PKH2; the two differ where the hangers hang at levels or heights of
  // their own): with a hand-entered height the angle brought to half
  // degrees (RundenKommaFuenf), else the table angle.
  std::array<float, 2> HaengerWinkel{};
  // Governing combinations of each pair, [0] upper, [1] lower: of the part
  // with the larger maximum (KombiMax) and the smaller minimum (KombiMin).
  std::array<TPKHKombination, 2> KombiMax, KombiMin;

  // --- Traffic lights -------------------------------------------------------------
  // I_PKH: the larger utilisation of the two hangers (core/Wertung.h), red
  // for an angle of 0 of either.
  karvelo::Ampel Haengerampel = karvelo::Ampel::Keine;
  // I_PKHE: the built-in parts of both hangers, each by its own kind (white:
  // a channel, verified apart; yellow: a standard insert whose cover is
  // short), the stronger reminder of the two (yellow before white before
  // green); red where the hangers break a bound of the layout.
  karvelo::Ampel Einbauteilampel = karvelo::Ampel::Keine;
  // Per pair, [0] upper, [1] lower; red where the pair breaks a bound of
  // the layout (its edge distances among them):
  std::array<karvelo::Ampel, 2> Druckschraube{};  // I_DZo_DS / I_DZu_DS, set for every class
  // I_DZo / I_DZu: only for compression-tension anchors, each part with its
  // own plate and tension; Keine = hidden (no tension and no plate on
  // either part) or not such an anchor.
  std::array<karvelo::Ampel, 2> DruckZugAnker{};
  // I_DZo_ZH / I_DZu_ZH: tooth anchors only; the larger Auslastung of the
  // pair (core/Wertung.h), red also when the panel is too thin for the
  // anchor or the pair breaks a bound of the layout, yellow whenever the
  // pair passes (constructive conditions).
  std::array<karvelo::Ampel, 2> Zahnhalteanker{};
  // I_DZu_VD: lower dowels only; red for a load beyond the permissible one,
  // a panel too thin for the dowels or a bound of the layout broken.
  karvelo::Ampel Verdollung = karvelo::Ampel::Keine;
  // I_DZo_WA / I_DZu_WA: wind anchors only, the pair's support line
  // (Druckschraube); Keine otherwise.
  std::array<karvelo::Ampel, 2> Windanker{};
  bool HuelsenGleich = true;  // the two lower dowels have the same upper sleeve

  // --- Verdicts -----------------------------------------------------------------------
  // Per place (TPKHOrt): a place fails exactly where one of its lights is
  // red (the hangers: I_PKH or I_PKHE; a pair: any of its lines).
  std::array<TPKHVerdikt, kPKHOrte> Verdikt{};
  // The panel fails where any of its places fails.
  bool Faellt() const;
};

// The results of the panel, from its current (recalculated) state.
TPKHErgebnis PKH_Ergebnis(const TFertigteilHZ& p);
