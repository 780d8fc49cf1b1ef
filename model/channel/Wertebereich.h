#pragma once
// Plausible ranges of the values a project file stores. The block readers of
// the model check every number they keep against its range after a block is
// read, and refuse the block (and with it the project) with a message that
// names the object, the quantity and the value, so that no value whose use
// would overflow or that no engineer can have entered ever reaches a check.
// The ranges are wide: they hold everything the program itself writes.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo {

// Raised by a block reader for a stored value outside its plausible range,
// an unknown concrete class, or a wind zone and terrain the tables do not
// have. The message is in the language of the calling thread
// (karvelo::Textsprache): the project reading the file sets it.
class StoredValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // `Objekt` as ObjektText gives it, `Befund` what is wrong without the
  // object ("Eigenlast = 99999 liegt außerhalb …"); what() joins both and
  // adds that the file is not opened.
  StoredValueError(std::string Objekt, std::string Befund, std::string Feld = {},
                   std::string Wert = {});
  std::string Objekt;
  std::string Befund;
  // The stored field as the block's layout names it ("Anzahl",
  // "Randbewehrung"), so that the reader can name its line; "" when the
  // finding is no single field's.
  std::string Feld;
  // The value as the message shows it ("NaN" for a value that is not a
  // number; a whole number as the file writes it); "" when no single value.
  std::string Wert;
  // Where the reader knows it: the index of the line in the object's block
  // that holds the value (0 is the block's key line; -1 unknown) and the
  // finding about that line without the quantity's name ("„-15“ liegt
  // außerhalb …"), for a note that names the file line. A catalogue text
  // has its finding also where only the reader finds its line (Feld, Wert,
  // Unterzeile): „1.4571“ ist keiner der vorgesehenen Werte (…).
  int32_t Zeile = -1;
  std::string ZeilenBefund;
  // For a field of a part's block ("DZo1.DetailIndex", the panel names the
  // part): the line in that block, whose key line ("$DZo1") is 0, where the
  // part's reader knows it; -1 unknown.
  int32_t Unterzeile = -1;
};

// The object as messages name it: the kind (string id) and the name in
// quotes ("Platte \"P 1\""), optionally followed by a part in words ("…,
// Abstützung oben links" for "DZo1", core/FeldWorte.h).
std::string ObjektText(int32_t ArtId, const std::string& Name, std::string_view Teil = {});
inline constexpr int32_t kObjektPlatte = 9102;   // a panel of either panel family
inline constexpr int32_t kObjektElement = 9103;  // an element on an anchor channel

// Runs `Pruefen`, the checks of the part in place `Platz` of a panel
// ("DZo2", "PKE0"): a StoredValueError it raises is raised again with its
// field named in the part's block ("DZo2.PosX"), as the reader names the
// part's lines.
template <class F>
void TeilPruefen(std::string_view Platz, F&& Pruefen) {
  try {
    Pruefen();
  } catch (StoredValueError& e) {
    if (!e.Feld.empty()) e.Feld = std::string(Platz) + "." + e.Feld;
    throw;
  }
}

// Raises StoredValueError unless Min <= Wert <= Max (NaN is outside).
// `Unterzeile`: see StoredValueError.
void BereichPruefen(const std::string& Objekt, std::string_view Groesse, float Wert, float Min,
                    float Max, int32_t Unterzeile = -1);
// The same for a load that may be no number: one the page shows as "-" (a
// support load the distribution cannot give, a load not given) or as "∞"
// is what the object holds, written and read back as such; a number must
// lie in the range.
void LastBereichPruefen(const std::string& Objekt, std::string_view Groesse, float Wert, float Min,
                        float Max);
// As BereichPruefen, for a value read from line Zeile of a block whose text
// is DateiText: the error carries the line and a finding about it.
void ZeilenBereichPruefen(const std::string& Objekt, std::string_view Groesse, float Wert,
                          float Min, float Max, int32_t Zeile, const std::string& DateiText);
// Raises StoredValueError, naming the field and the value, unless `Wert` is
// 0: a variable load beside design loads, which no check takes. With
// `Zeile` >= 0 the error names that line of the block (DateiText its text),
// as ZeilenBereichPruefen does.
void OhneLastPruefen(const std::string& Objekt, std::string_view Groesse, float Wert, int32_t Zeile,
                     const std::string& DateiText);
// Raises StoredValueError, naming the field and the value, unless `Wert` is
// 0 or the reinforcement it belongs to is there (`Schalter`, named by
// `SchalterFeld`): a bar or stirrup diameter without its reinforcement,
// which the page never makes (clearing the box sets the diameter to 0).
void OhneBewehrungPruefen(const std::string& Objekt, std::string_view Groesse, int32_t Wert,
                          std::string_view SchalterFeld, bool Schalter);
// `Unterzeile`: see StoredValueError. `Wert` may be a whole number beyond
// the range of the field's type, as a file may hold one.
void GanzzahlPruefen(const std::string& Objekt, std::string_view Groesse, int64_t Wert, int32_t Min,
                     int32_t Max, int32_t Unterzeile = -1);
// Raises StoredValueError naming the level `Stufe` (field `Groesse`, its
// line `Unterzeile`) unless `Wert`, a value the level gives (field `Feld`),
// is empty or what the level gives (`Soll`): a file whose level another
// level's values follow, so that the level is the line to name, not the
// value it gives.
void StufenWertPruefen(const std::string& Objekt, std::string_view Groesse, int32_t Stufe,
                       std::string_view Feld, const std::string& Wert, std::string_view Soll,
                       int32_t Unterzeile);

// Raises StoredValueError unless `Text` is, character for character, one of
// the texts of `Katalog` (the choices a page offers, the rows of a table):
// a text read from a file that the calculation would not find in its table
// ("A4-50 ", "a4-50", "8.8") would otherwise select another row or a
// default without a word. The error names the field and the value (and
// `Unterzeile`, see StoredValueError).
// Raises StoredValueError naming the class line (line 1 of the part's
// block, field "Klasse") of the second part of a pair unless it is of the
// class of the first (`Partner`, its block's name such as "DZo1"): the
// page changes both parts of a pair together, so only a file holds two,
// and the pair's checks read both as one kind.
void PaarKlassePruefen(const std::string& Objekt, const std::string& Klasse,
                       std::string_view Partner, const std::string& PartnerKlasse);
void KatalogPruefen(const std::string& Objekt, std::string_view Feld, const std::string& Text,
                    std::span<const std::string_view> Katalog, int32_t Unterzeile = -1);
// The same with the texts of a list of strings.
void KatalogPruefen(const std::string& Objekt, std::string_view Feld, const std::string& Text,
                    const std::vector<std::string>& Katalog, int32_t Unterzeile = -1);

// The concrete classes the channel page offers for the member of a channel
// element: "C12/15" to "C50/60".
std::span<const std::string_view> Betonklassen();
// The strength classes of normal-weight concrete that the calculation's
// tables hold, "C12/15" to "C100/115": the classes a project file may give
// the wall behind a panel (whose strength follows from f_ck) and the member
// of a channel element. The channel's tables have rows up to C55/67 (the
// pull-out factor psi_c) and C80/95 (f_ctk,0,05); above them they take
// their value for every further class (psi_c 5,0, f_ctk,0,05 3,5 N/mm²),
// which is never above that of the class itself.
std::span<const std::string_view> BetonklassenDerTabellen();
// Raises StoredValueError, naming the field, for a class
// BetonklassenDerTabellen does not hold (compared exactly: "C20/25 " and
// "c20/25" are no class).
void BetonklassePruefen(const std::string& Objekt, std::string_view Feld,
                        const std::string& Klasse);

// Raises StoredValueError for a headed-stud diameter the tables do not have
// (6, 8, 10 and 13 mm).
void KopfbolzenPruefen(const std::string& Objekt, float Durchmesser);

// Raises StoredValueError for a wind zone outside 1 to 5, or a zone 1 to 4
// with a terrain the zone does not offer (zone 5 takes every value by hand,
// its terrain is not used).
void WindzonePruefen(const std::string& Objekt, int32_t Windlastzone, int32_t Gelaendeart);

}  // namespace karvelo
