#pragma once
// Accessory items (dowels, cartridges, screws, nuts, washers, plates ...)
// that are delivered with a fastening, sets of items sold together, merged
// packing lists, and the in-house catalogues the accessory dialog offers.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo {

// An accessory line of the project file that has fewer than seven fields.
class AccessoryLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace karvelo

// One accessory item. A value type: copying copies every field, `NeuTyp`
// copies every field but the detail names.
//
// Texts are stored with every "#", "§", "?" and "$" replaced by "-" and every
// line break by a blank: the first three separate the fields of the accessory
// line, "$" ends a block of the project file, and a line break would split the
// line, so any of them would shift or cut the fields when read back.
class TZubehoer {
 public:
  // NeuLeer: empty designation, article number and packing unit, price 0,
  // count 0, type -1, maker -1, every catalogue value 0, no detail names.
  TZubehoer();

  // Neu: designation, article number, packing unit, count, type, maker,
  // price, diameter (mm), torque (Nm), drill-hole depth (mm), drill-hole
  // diameter (mm), connection code and connection count; no detail names.
  TZubehoer(std::string_view B, std::string_view ANr, std::string_view P, int32_t Anz, int32_t T,
            int32_t H, float Pr, int32_t Du = 0, int32_t Drm = 0, int32_t Bt = 0, int32_t BD = 0,
            int32_t V = 0, int32_t VA = 0);

  static TZubehoer NeuLeer() { return TZubehoer(); }
  static TZubehoer Neu(std::string_view B, std::string_view ANr, std::string_view P, int32_t Anz,
                       int32_t T, int32_t H, float Pr, int32_t Du = 0, int32_t Drm = 0,
                       int32_t Bt = 0, int32_t BD = 0, int32_t V = 0, int32_t VA = 0) {
    return TZubehoer(B, ANr, P, Anz, T, H, Pr, Du, Drm, Bt, BD, V, VA);
  }
  // A copy of Z whose detail names start empty.
  static TZubehoer NeuTyp(const TZubehoer& Z);

  // Records the detail name D once: D is added (followed by ", ") unless it
  // is already one of the recorded names (whole names are compared, so "E1"
  // is recorded after "DE1").
  void AddDetail(std::string_view D);

  void SetAnzahl(int32_t Anz) { Anzahl = Anz; }
  void SetPL(std::string_view P);

  const std::string& GetBezeichnung() const { return Bezeichnung; }
  const std::string& GetArtikelnummer() const { return Artikelnummer; }
  float GetPreis() const { return Preis; }  // unit price
  int32_t GetAnzahl() const { return Anzahl; }
  const std::string& GetPL() const { return PL; }  // packing unit ("P", "L", "D", "U")
  int32_t GetTyp() const { return Typ; }
  int32_t GetHersteller() const { return Hersteller; }
  int32_t Get_Durchmesser() const { return KatalogDurchmesser; }          // mm
  int32_t GetDrehmoment() const { return Drehmoment; }                    // Nm
  int32_t GetBohrlochtiefe() const { return Bohrlochtiefe; }              // mm
  int32_t GetBohrlochDurchmesser() const { return BohrlochDurchmesser; }  // mm
  int32_t GetVerbindung() const { return Verbindung; }
  int32_t GetVerbindungAnzahl() const { return VerbindungAnzahl; }
  // The recorded detail names separated by ", " ("D1, D2"); "" when none.
  std::string GetDetails() const;

  // The thread diameter (mm) named in the designation: M24 ... M8, then the
  // "20/" "20x" style sizes, then the hole sizes 21, 17, 13, 11 / 10,5; the
  // first match in that order decides, 0 when none matches.
  float Durchmesser() const;

  // Setters of the catalogue values, used by the database loader and when a
  // drawing sheet derives the dowel's drill hole from the cartridge.
  void SetBohrlochtiefe(int32_t Bt) { Bohrlochtiefe = Bt; }
  void SetBohrlochDurchmesser(int32_t BD) { BohrlochDurchmesser = BD; }

  // The accessory line of the project file: designation, article number,
  // price with two decimals and Dezimaltrenner(), count, packing unit, type, maker,
  // separated by "#" ("A#12#3,50#4#St#16#1").
  std::string SpeicherText() const;

  // Reads an accessory line; "#", "§" and "?" all separate fields (older
  // files used the latter two). A price that does not parse (either decimal
  // separator is accepted) gives 0, a count that is not an integer 1, a type
  // or maker that is not an integer 0; fields after the seventh are ignored.
  // The values the line does not hold (catalogue values, detail names) become
  // 0 / empty, as in an item read into a new slot. Fewer than seven fields
  // raise karvelo::AccessoryLineError, the fields before the missing one
  // already set.
  void Laden(std::string_view Zeile);

 private:
  std::string Bezeichnung;
  std::string Artikelnummer;
  float Preis = 0;
  int32_t Anzahl = 0;
  std::string PL;
  int32_t Typ = -1;
  int32_t Hersteller = -1;
  int32_t KatalogDurchmesser = 0;
  int32_t Drehmoment = 0;
  int32_t Bohrlochtiefe = 0;
  int32_t BohrlochDurchmesser = 0;
  int32_t Verbindung = 0;
  int32_t VerbindungAnzahl = 0;
  std::string Details;  // each recorded name followed by ", "
};

// The accessory slots of a part, an additional detail, a detail or a detail
// sheet: a slot may be empty (no item assigned).
using TZubehoerArray = std::vector<std::optional<TZubehoer>>;

// A text as an accessory item stores it (see TZubehoer).
std::string ZubehoerText(std::string_view Text);

// A named set of accessory items sold together, with the count of each item
// per set.
class TSet {
 public:
  TSet() = default;
  // A catalogue record, its fields in the order of the catalogue columns.
  // NOLINTBEGIN(bugprone-easily-swappable-parameters)
  TSet(std::string_view N, std::string_view ANr, std::vector<TZubehoer> Zub)
      : Zubehoer(std::move(Zub)), Name(N), Artikelnummer(ANr) {}
  // NOLINTEND(bugprone-easily-swappable-parameters)
  static TSet Neu(std::string_view N, std::string_view ANr, std::vector<TZubehoer> Zub) {
    return TSet(N, ANr, std::move(Zub));
  }

  const std::string& GetName() const { return Name; }
  const std::string& GetArtikelnummer() const { return Artikelnummer; }

  std::vector<TZubehoer> Zubehoer;  // the items in set order

 private:
  std::string Name;
  std::string Artikelnummer;
};

// A merged packing list: at most one entry per pair of designation and
// article number, its count the total number of pieces.
class TZubehoerListe {
 public:
  TZubehoerListe() = default;

  // For each assigned item z of Zub in order: an entry with the same
  // designation and article number (exact) gets Anz x z's count added and
  // Detail recorded; otherwise a copy of z (NeuTyp) with the count Anz x z's
  // count and Detail recorded is appended. Counts saturate at the int32_t
  // range.
  void Add(const TZubehoerArray& Zub, std::string_view Detail, int32_t Anz);
  void Add(const std::vector<TZubehoer>& Zub, std::string_view Detail, int32_t Anz);

  // Stable sort by designation, ascending by UTF-16 code units ("Z" before
  // "a"); equal designations keep their order.
  void Sortieren();

  int32_t GetLaenge() const { return static_cast<int32_t>(Zubehoer.size()); }

  std::vector<TZubehoer> Zubehoer;

 private:
  void AddEins(const TZubehoer& z, std::string_view Detail, int32_t Anz);
};

// --- In-house catalogues -----------------------------------------------------
// Filled once at start in in-house mode by the quantity database's loader,
// empty otherwise; read-only afterwards.

extern std::vector<TZubehoer> Zub_FHB, Zub_UKA, Zub_FIS, Zub_FVerbund, Zub_FAnker, Zub_FSonstig,
    Zub_HVerbund, Zub_HAnker, Zub_HSonstig, Zub_Sonstig, Zub_VTR, Zub_SKM, Zub_SKS, Zub_DS2,
    Zub_DS3, Zub_USgez, Zub_US125, Zub_US9021, Zub_USsonstig;

extern std::vector<TSet> KPE_Sets, KPH1_Sets, KPH1A_Sets, KPH2_Sets, KPH2A_Sets;

// The 19 catalogues in the order the loader fills them.
enum class ZubKatalog : int32_t {
  FHB,
  UKA,
  FIS,
  FVerbund,
  FAnker,
  FSonstig,
  HVerbund,
  HAnker,
  HSonstig,
  Sonstig,
  DS2,
  DS3,
  VTR,
  SKM,
  SKS,
  USgez,
  US125,
  US9021,
  USsonstig
};
inline constexpr int32_t ZubKatalogAnzahl = 19;

// The global list of a catalogue.
std::vector<TZubehoer>& ZubKatalogListe(ZubKatalog k);

// Whether an item belongs to a catalogue (by maker code, type code and
// designation; the designation tests ignore ASCII case, as the database's
// text match does). The rules overlap: an item can stand in several lists.
bool GehoertZuKatalog(ZubKatalog k, const TZubehoer& z);

// Refills all 19 catalogues from a list of every item, each keeping the
// order of `Alle`.
void ZubehoerKatalogeFuellen(const std::vector<TZubehoer>& Alle);

// The five set lists, selected by a part of the set name: "PKE", "PKH1-",
// "PKH1A-", "PKH2-", "PKH2A-".
enum class SetListe : int32_t { KPE, KPH1, KPH1A, KPH2, KPH2A };
std::vector<TSet>& SetListeGlobal(SetListe s);
// The name part that selects a set list's sets.
std::string_view SetListeSuchtext(SetListe s);
// Refills the five set lists from a list of every set (name contains the
// search text, ASCII case ignored), each keeping the order of `Alle`.
void SetListenFuellen(const std::vector<TSet>& Alle);
