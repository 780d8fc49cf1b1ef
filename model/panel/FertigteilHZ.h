#pragma once
// A facade panel hung from the building on two panel hangers, with two upper
// and two lower companion parts that take the horizontal forces (upper:
// compression-tension anchors, tooth anchors or wind anchors; lower: the same
// or dowels into the panel below). The panel owns its six parts, chooses the
// classes of the companion pairs, places the parts and moves them with the
// panel's size, distributes the loads onto them and checks their positions.
//
// Units as in TFertigteil: lengths mm, forces kN, line loads kN/m. Part
// positions are measured from the centre of the panel face.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Textsprache.h"
#include "model/panel/Baumangel.h"
#include "model/panel/Bauteil.h"
#include "model/panel/Fertigteil.h"
#include "model/panel/Haengezuganker.h"

// The additional loads per anchor a carried panel hands on to the panel
// carrying it (kN, at the top edge): dead load, wind pressure, wind
// suction, and which lower support of the carried panel gives them (0 the
// first, left one; 1 the second, right one).
struct TZusatzLasten {
  float Last = 0;
  float WindDruck = 0;
  float WindSog = 0;
  int32_t Auflager = 0;
};

// The load cases a chain of carried panels can hand on, without the cases
// that cannot decide anything: alike cases once (the first kept; loads that
// are no number count alike), and of the cases with one wind pressure and
// one wind suction only those with the smallest and the largest dead load.
// Every check of a support bounds its loads from one side or from both, and
// its loads follow the additional loads linearly, so a dead load between
// two others passes wherever both pass: a carrier verified for the two
// extremes is verified for every case between them. This keeps a long
// chain to a few cases per level (one panel's two supports differ in their
// dead loads alone where the hangers hang at different angles; their wind
// loads are alike). The order of the first appearances is kept.
std::vector<TZusatzLasten> ZusatzFaelleVerdichten(const std::vector<TZusatzLasten>& Faelle);

// A new companion part of the class a part block's first own line names
// ("PK-VD", "PK-Z", "PK-WA", else a support), naming its details by `Namen`.
std::unique_ptr<TBauteil> TeilFuer(const std::string& Schluessel, Detailnamen Namen);

class TFertigteilHZ : public TFertigteil {
 public:
  // Rows of the six parts (AnkerPositionKontrolle, Bauteil).
  enum Zeile : int32_t { kPKH1 = 0, kPKH2, kDZo1, kDZo2, kDZu1, kDZu2 };
  using PositionsErgebnis = std::array<std::array<bool, 2>, 6>;

  // The default panel: 4000 × 3000 × 120 mm, wall concrete "C20/25", two
  // "PK-H1" hangers at level "22,0" at X = ±1200, compression-tension anchors
  // above (X = ±1350, 150 mm below the top edge) and below (X = ±1350, 150 mm
  // above the bottom edge, type "PK-DZA-3,5"), loads distributed. `Namen`:
  // whether its parts name their details automatically (the project's
  // choice; see Benennung).
  explicit TFertigteilHZ(Detailnamen Namen = Detailnamen::Automatisch);
  ~TFertigteilHZ() override;

 private:
  struct KopieTag {};

 public:
  // An independent working copy with every field and copies of the six parts
  // (dialogs copy in and take back on OK; reports run mutating routines on
  // copies of a const project).
  std::unique_ptr<TFertigteilHZ> Clone() const;
  // Used by Clone only (the tag cannot be named outside the class).
  TFertigteilHZ(const TFertigteilHZ& o, KopieTag);

  // --- Recalculation -----------------------------------------------------------
  // Brings every derived value up to date after a change of inputs: the
  // distribution of the loads onto the six parts with the dimensioning of
  // the hangers (Ankerlasten). The loads this panel passes to the panels
  // that carry it are the project's step (karvelo::ZusatzLastenWeitergeben
  // in document/). The constructor, Laden and Clone leave the panel
  // computed; the checks and PKH_Ergebnis (model/panel/HZErgebnis.h) read
  // what the last Neuberechnen left. A panel that carries another one with
  // more than one load case (SetZusatzFaelle) is verified for each: it
  // keeps the case that governs as its additional loads, and each pair of
  // supports the loads of the case that governs the pair.
  void Neuberechnen();

  // --- Detail names ------------------------------------------------------------
  // Whether the parts give their details automatic names when they set
  // themselves up; the project's choice, kept by the panel for the parts it
  // makes later (a part of another kind, a part read from a file).
  Detailnamen Benennung() const { return benennung_; }
  // Takes the project's choice for the panel and its six parts.
  void BenennungSetzen(Detailnamen Namen);

  // --- The six parts ---------------------------------------------------------
  THaengezuganker& PKH1() { return *pkh1_; }  // positive X side
  THaengezuganker& PKH2() { return *pkh2_; }  // negative X side
  TBauteil& DZo1() { return *dzo1_; }         // upper, PKH1 side
  TBauteil& DZo2() { return *dzo2_; }         // upper, PKH2 side
  TBauteil& DZu1() { return *dzu1_; }         // lower, PKH1 side
  TBauteil& DZu2() { return *dzu2_; }         // lower, PKH2 side
  const THaengezuganker& PKH1() const { return *pkh1_; }
  const THaengezuganker& PKH2() const { return *pkh2_; }
  const TBauteil& DZo1() const { return *dzo1_; }
  const TBauteil& DZo2() const { return *dzo2_; }
  const TBauteil& DZu1() const { return *dzu1_; }
  const TBauteil& DZu2() const { return *dzu2_; }
  // The part of a row (kPKH1 … kDZu2); raises std::out_of_range otherwise.
  TBauteil& Bauteil(int32_t Zeile);
  const TBauteil& Bauteil(int32_t Zeile) const;
  // Whether the part of a row sits on the panel's edge by its type: a dowel,
  // or a tooth anchor on the outer face. No placing step moves it off its
  // edge (its height is not the user's to type either).
  bool AmRand(int32_t Zeile) const;
  // Puts every companion part that sits on the panel's edge by its type
  // (AmRand) on that edge, the upper pair at the top (Y = H/2), the lower
  // pair at the bottom (−H/2), where every placing step keeps it (a file of
  // an earlier version may hold one inside the panel). The rows of the
  // parts moved, in row order; the panel is not recalculated.
  std::vector<int32_t> RandteileAnsRand();

  // --- Size: the parts follow ----------------------------------------------
  void SetBreite(float NeuBreite) override;
  void SetHoehe(float NeuHoehe) override;
  // As the base; lower dowels go to mid-thickness, and every wind anchor is
  // resized to the new thickness (tube length, plate edge distance, and with
  // them its length and designation), keeping its type.
  void SetDicke(float NeuDicke) override;
  // Stores the wall distance and gives it to all six parts as air gap.
  void SetAbstand(float NeuAbstand) override;

  // --- Neighbour panels ---------------------------------------------------------
  // Index (in the project's list of hanger panels) and name of the panel whose
  // lower-part loads this panel takes as additional loads; −1 = none. A
  // link released (an index below 0) empties the load cases; the
  // additional loads stay as they are.
  void SetZusPlatte(int32_t Index, const std::string& Name);
  // The link is released (SetZusPlatte with −1), by whatever route: each
  // additional load (dead load, wind pressure, wind suction) that is a
  // number stays as the panel's own (the page offers it for typing); each
  // that is no number (the carried panel gave none) is taken away (0), as
  // no panel gives it any more and none was typed. Per load, in that order,
  // whether it was taken away.
  std::array<bool, 3> ZusPlatteLoesen();
  int32_t GetZusPlattenIndex() const { return ZusPlattenIndex; }
  const std::string& GetZusPlattenName() const { return ZusPlattenName; }
  // The load cases the panel carried as additional panel can hand on
  // (WeitergabeFaelle of that panel: each of its lower supports' loads
  // under every case it is verified for in turn, so that a carrier further
  // down a chain gets every case the chain can give); the project's step
  // sets them (karvelo::ZusatzLastenWeitergeben, HZNeuberechnen in
  // document/), a released link (SetZusPlatte with an index below 0)
  // empties them. `Hinweis`: where a case is no number, what the carried
  // panel still needs (its LastHinweis), which this panel's note names.
  // While the panel holds any, Neuberechnen verifies it for each case and
  // keeps the one that governs as its additional loads (GetZusatzLast,
  // GetZusatzWindDruck, GetZusatzWindSog; what the file writes, the page
  // and the reports show): the case in which more of its places fail,
  // else the one with the largest utilisation of its supports (a value
  // that is no number or infinite counts as infinite: a pulled part that
  // has nothing to take the tension fails), the first on a tie. Each pair
  // of supports then takes the loads of the case that governs it by the
  // same rule (the panel's case on a tie), so that every place that fails
  // under any case is shown failing with the numbers that fail it
  // (GetPaarFall). Without cases the additional loads are the panel's own
  // (typed in, or as the file holds them).
  void SetZusatzFaelle(std::vector<TZusatzLasten> Faelle, karvelo::Textfolge Hinweis = {});
  const std::vector<TZusatzLasten>& GetZusatzFaelle() const { return ZusatzFaelle; }
  // The index into GetZusatzFaelle of the case that governs; -1 without
  // cases.
  int32_t GetZusatzMassgebend() const { return ZusatzMassgebend; }
  // Per pair ([0] upper, [1] lower) the index into GetZusatzFaelle of the
  // case whose loads the pair holds; -1 without cases.
  std::array<int32_t, 2> GetPaarFall() const { return PaarFall; }
  // What the carried panel still needs where a case it hands on is no
  // number (see SetZusatzFaelle); empty otherwise.
  const karvelo::Textfolge& GetZusatzHinweis() const { return ZusatzHinweis; }
  // The load cases this panel hands on to the panels carrying it: its
  // lower supports' loads (the first's and the second's, each with its
  // side) under every case it was verified for by the last Neuberechnen,
  // or as they stand without cases; ZusatzFaelleVerdichten applied.
  std::vector<TZusatzLasten> WeitergabeFaelle() const;
  // Appends Index (≥ 0, not yet present), then removes the released entries
  // (−1) from the second entry on; a −1 in the first place stays.
  void SetVerbindung(int32_t Index);
  // The first entry equal to Index becomes −1.
  void VerbindungLoesen(int32_t Index);
  // After re-sorting the panels: entry e becomes NeuIndex[e] when
  // 0 ≤ e < NeuIndex.size(), −1 when beyond, and stays when negative.
  void VerbindungSortiert(const std::vector<int32_t>& NeuIndex);
  // Panels that take this panel's lower-part loads; users skip negative
  // entries and entries beyond the last panel.
  std::vector<int32_t> ZusVerbindungen;

  float GetMaxFuge() const { return MaxFuge; }  // largest joint for lower dowels, mm
  bool GetLastenSymmetrisch() const { return LastenSymmetrisch; }
  // Stores the mode; True mirrors PKH2, DZo2 and DZu2 onto PKH1, DZo1, DZu1.
  void SetLastenSymmetrisch(bool Sym);

  // --- Parts: classes, placement, copying ----------------------------------
  // Classes of the companion pairs from the fastening-type keys: upper O
  // ("DS", "ZH", "ZW", "WA"), hanger H (contains "A" for the A variants),
  // lower U ("DS", "VD", "ZW", "WA"). A pair whose class already matches is
  // left as it is. New parts take the places of the parts they replace
  // (each its own distance from its side edge; with unsymmetric loads also
  // the loads typed for its place), unless their own bounds move them:
  // edges, an "A" hanger's head, the pairs' vertical distance (where the
  // new pair has no room for it, the other pair moves, unless that breaks
  // a bound the panel kept). Distributes the loads and sizes the changed
  // pairs.
  void BauteileInit(const std::string& O, const std::string& H, const std::string& U);
  // With "A" hangers, upper supports that are not on the top edge and
  // stand above a hanger's head (its minimum distance below it) go down to
  // below the heads, and nothing else of them moves: not their distances
  // from the side edges, nor supports already below the heads. The lower
  // pair then moves down where the pairs' vertical distance needs it. True
  // when a part moved (the loads are not distributed anew).
  bool StuetzenUnterKopf();
  // Places the parts after a change of size. AlteBreite 0 puts the X
  // positions to their defaults, AlteHoehe 0 the Y positions; an old size
  // equal to the current one leaves that direction alone; any other keeps
  // the first part of each pair at its distance from the edge, and with
  // unsymmetric loads the second part at its own.
  void BauteilNeuSetzen(karvelo::Plattenhoehe AlteHoehe, karvelo::Plattenbreite AlteBreite);
  // The parts (rows kPKH1 ... kDZu2) whose distance from their own side edge
  // a change of the width to NeueBreite changes, each with its new distance
  // (mm): a part that would end beyond the centre line or nearer than 50 mm
  // to its edge goes to 50 mm; with symmetric loads the second part of a
  // pair follows the first.
  std::vector<std::pair<int32_t, float>> BreiteVerschiebt(float NeueBreite) const;
  // Makes this panel a copy of FT under the name Name: size, site and wind
  // data, wall concrete, facing and superimposed load (not the additional
  // loads), forms, part classes, positions, types (the hangers' type and
  // variant too), the hangers' built-in part (with its channel and screw),
  // the supports' partial-factor switch and the detail names.
  void MaszeUebernehmen(const std::string& Name, const TFertigteilHZ& FT);

  // --- Loads and checks -------------------------------------------------------
  // Distributes the panel's weight and superimposed load onto the hangers,
  // dimensions them, and in the symmetric mode gives the companion parts
  // their compression, wind pressure and wind suction loads. Sets minDicke
  // and minAbstand from the parts. Where the distribution has no geometry
  // (LastverteilungMoeglich false) the loads it cannot give are NaN: the
  // hangers' in the unsymmetric mode, the companion parts' in the symmetric
  // one (the hangers are loaded and dimensioned there); while an input is
  // not a number (EingabenEndlich false) the loads it would set are NaN.
  void Ankerlasten();
  // False when the loads cannot be distributed: in the symmetric mode the
  // upper parts do not lie above the lower ones (y_o − y_u ≤ 0); in the
  // unsymmetric mode the hangers stand at one X (x1 − x2 = 0). Also false
  // after Ankerlasten when the lever arm is shorter than kKurzerHebel and
  // the loads divided by it would lie beyond kLastGrenze: no part carries
  // such a load, and the project file keeps none. The result display shows
  // the parts as failed then.
  bool LastverteilungMoeglich() const;
  // The largest amount of a load the distribution gives (kN); the project
  // file's range of a part's load.
  static constexpr float kLastGrenze = 1e5f;
  // A lever arm below the millimetre the pages type positions in (mm).
  static constexpr float kKurzerHebel = 1.0f;
  // The panel's inputs and the six parts' positions and air gaps are numbers.
  bool EingabenEndlich() const override;
  // What the user must still enter or change before the panel can be
  // verified: the wind values (WindHinweis), the layout where the loads
  // cannot be distributed (LastverteilungMoeglich false: 9781 the upper
  // supports not above the lower ones, 9782 the hangers at one X, 9785 and
  // 9786 a lever arm too short for loads within kLastGrenze; 9892 a
  // hanger whose level the wall distance does not allow), additional loads
  // that are no number (from a carried panel: its name and what it needs,
  // GetZusatzHinweis; else 9897) and, with unsymmetric loads, the support
  // loads of a pair any of which is no number (9747 upper, 9748 lower).
  // Empty when every value is given.
  karvelo::Textfolge EingabeHinweis() const;
  // EingabeHinweis without the wind values (the project's, which every
  // panel on hangers waits for alike): what this panel itself needs, as a
  // carrier names it (SetZusatzFaelle).
  karvelo::Textfolge LastHinweis() const;
  // Per row: [0] the X position is acceptable, [1] the Y position. Rows the
  // load distribution cannot serve are marked invalid too, a part at a
  // position that is not a number in both columns, and every row while an
  // input of the panel is not a number.
  PositionsErgebnis AnkerPositionKontrolle() const;
  // The bounds of the layout the panel does not keep (model/panel/
  // Baumangel.h), from the same conditions as AnkerPositionKontrolle: the
  // hangers' spacing, side of the centre line and distance from the bottom
  // edge; per pair of supports their spacing and sides, their clearance from
  // their hangers (and from the head of an "A" hanger), their edge
  // distances; each part inside an opening or nearer to it than its minimum
  // distances (a hanger above it by its minUnten); the panel thinner than
  // its parts need. Empty while an input is not a number (the loads are not
  // numbers then either).
  std::vector<TBaumangel> Baumaengel() const;
  // Both from one pass over the layout, for a result that shows both.
  struct Lagebefund {
    PositionsErgebnis Position;
    std::vector<TBaumangel> Maengel;
  };
  Lagebefund LagePruefen() const;
  // Each reads both parts of a pair, so that a panel and its mirror image
  // (the two sides' parts swapped) get one answer.
  bool CheckBreite() const;        // the width reaches BreiteMin
  bool CheckDicke() const;         // thickness within all six parts' minima and maxDicke
  bool CheckAnkerAbstand() const;  // x1 − x2 ≥ 2 × the larger hanger min. X distance
  bool CheckAnkerUnten() const;    // each hanger far enough above the bottom edge
  // The larger of the two hangers' minimum X distances.
  float HaengerMinPosX() const;
  // The width the hangers' own distances need (mm): each hanger's minimum
  // distance from its side edge plus the spacing the two need between them
  // (2 × HaengerMinPosX).
  float BreiteMin() const;
  // The largest minimum concrete thickness of the six parts.
  float MinDickeTeile() const;
  // The hanger (kPKH1 or kPKH2) that keeps the bottom edge by the smallest
  // margin: the one the bottom edge bound names.
  int32_t HaengerUntenMassgebend() const;

  // --- Project file -------------------------------------------------------------
  std::vector<std::string> SpeicherText() const override;
  // Reads a "$Platte" section (the base's rules), then Neuberechnen.
  void Laden(const std::vector<std::string>& s) override;

  // The base's ranges, the largest joint and the six parts' values.
  void WerteBereichPruefen() const override;

 protected:
  bool ElementeLaden(const karvelo::Section& d, int32_t& k, int32_t& l) override;
  void WeiterZeilen(std::vector<std::string>& Zeilen) const override;

 private:
  std::unique_ptr<TBauteil>& Platz(int32_t Zeile);
  // Keeps the pairs' vertical distance (both minimum distances): the pairs
  // that may move (new ones, or moved by a hanger's head) first, the upper
  // one up, the lower one down, as far as the edges and an "A" hanger's
  // head allow; where they cannot keep it, the other pair as well, unless
  // that breaks a bound of the layout the panel kept. True when a part
  // moved.
  bool AbstandHalten(bool obenFrei, bool untenFrei);
  float HaengerHoehe() const;
  // The lever arm the distribution divides by is not zero: the upper
  // supports above the lower ones (symmetric), the hangers at two X.
  bool HebelVorhanden() const;
  // A change of the panel's width, mm.
  struct Breitenwechsel {
    float Alt = 0;
    float Neu = 0;
  };
  // Each part's distance from its own side edge after a change of the
  // width (rows kPKH1 ... kDZu2).
  std::array<float, 6> Randabstaende(Breitenwechsel Wechsel) const;

  Detailnamen benennung_ = Detailnamen::Automatisch;
  std::unique_ptr<THaengezuganker> pkh1_;
  std::unique_ptr<THaengezuganker> pkh2_;
  std::unique_ptr<TBauteil> dzo1_;
  std::unique_ptr<TBauteil> dzo2_;
  std::unique_ptr<TBauteil> dzu1_;
  std::unique_ptr<TBauteil> dzu2_;
  int32_t ZusPlattenIndex = -1;
  std::string ZusPlattenName;
  std::vector<TZusatzLasten> ZusatzFaelle;
  int32_t ZusatzMassgebend = -1;
  std::array<int32_t, 2> PaarFall{-1, -1};
  karvelo::Textfolge ZusatzHinweis;
  // Ankerlasten gave loads within kLastGrenze (see LastverteilungMoeglich).
  bool lastenImBereich_ = true;
  // The lower supports' loads under every case (Neuberechnen with cases).
  std::vector<TZusatzLasten> Weitergabe;
  float MaxFuge = 20;
  bool LastenSymmetrisch = true;
};
