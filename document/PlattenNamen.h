#pragma once
// Unique names of the objects of one family: the first free default name
// ("Platte 3", "Brüstung 2", "VKA 4") and renaming with the uniqueness check.
// Names are compared exactly (case-sensitive); the same name in another
// family is allowed.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/Familie.h"
#include "document/ProjektDatei.h"

namespace karvelo {

// The message of a refused duplicate, German in both languages.
inline constexpr std::string_view kNameVergeben =
    "Dieser Name ist bereits vergeben. Bitte geben Sie einen anderen Plattennamen ein.";

// The first name `kuerzel` + " " + n, n counting up from the number of names
// + 1, that no name other than the one at `index` carries (`index` outside
// the list: every name counts).
std::string PlattenFreierName(const std::vector<std::string>& namen, std::string_view kuerzel,
                              int32_t index);

enum class Umbenennung : int32_t {
  Uebernommen = 0,  // the object carries the new name
  Vergeben,         // another object carries it: the old name stays (kNameVergeben)
  Ungueltig,        // it would break the project file: the old name stays
};

// The name the object at `index` would get: `vorschlag`, or the free default
// name when it is empty.
std::string PlattenNamenKandidat(const std::vector<std::string>& namen, std::string_view kuerzel,
                                 int32_t index, std::string_view vorschlag);

// The names of a family, in list order.
template <class T>
std::vector<std::string> PlattenNamen(const Objektliste<T>& liste) {
  std::vector<std::string> namen;
  namen.reserve(liste.Objekte.size());
  for (const auto& o : liste.Objekte) namen.push_back(o->PlattenName);
  return namen;
}

template <class T>
std::string PlattenFreierName(const Objektliste<T>& liste, std::string_view kuerzel,
                              int32_t index) {
  return PlattenFreierName(PlattenNamen(liste), kuerzel, index);
}

// Renames the object at `index`: the proposed name, or the free default name
// when the proposal is empty, unless another object of the family carries
// it (Vergeben) or it holds "$", a line break, a section marker or a control
// or invisible character, or is longer than kNamenMax (Ungueltig, `fehler`
// tells which); then the old name stays. An index outside the list changes
// nothing (Ungueltig).
template <class T>
Umbenennung PlattenNamenKontrollieren(Objektliste<T>& liste, std::string_view kuerzel,
                                      int32_t index, std::string_view vorschlag,
                                      FreitextFehler* fehler = nullptr) {
  if (index < 0 || index >= liste.Anzahl()) return Umbenennung::Ungueltig;
  const std::vector<std::string> namen = PlattenNamen(liste);
  const std::string kandidat = PlattenNamenKandidat(namen, kuerzel, index, vorschlag);
  const FreitextFehler f = FreitextPruefen(kandidat, false, kNamenMax);
  if (fehler != nullptr) *fehler = f;
  if (f != FreitextFehler::Keiner) return Umbenennung::Ungueltig;
  for (int32_t i = 0; i < static_cast<int32_t>(namen.size()); ++i) {
    if (i != index && namen[static_cast<std::size_t>(i)] == kandidat) return Umbenennung::Vergeben;
  }
  liste[index].PlattenName = kandidat;
  return Umbenennung::Uebernommen;
}

// The message of a refused free text (names, remarks, designations) in the
// language `Sprache` (a string-table offset); empty for FreitextFehler::Keiner.
// `max`: the length the field takes, which a text too long is told.
std::string FreitextFehlerText(FreitextFehler fehler, int32_t Sprache, std::size_t max = kTextMax);

// --- Names of new objects --------------------------------------------------------

// The word the default names of a family's new objects begin with, in the
// language `Sprache`: string 6001 "Platte" / "Panel", 6002 "Brüstung" /
// "Parapet", 6003 "VKA".
std::string NeuerNameKuerzel(Familie f, int32_t Sprache);
// The word an object renamed to an empty name gets its default name from:
// strings 6001 and 6002 for the panels, the fixed "VKA" for channel elements.
std::string UmbenennenKuerzel(Familie f, int32_t Sprache);

// One text confirmed in the name dialog of a new object of family f whose
// names are `namen` (the new object is not yet among them).
struct NeuerNameUrteil {
  bool Frei = false;    // the new object may take Name
  std::string Name;     // the text, or for an empty text kuerzel + " " + (n + 1)
  std::string Meldung;  // why it was refused (empty when Frei)
};
// An empty text becomes the family's word, a blank and n + 1 (n the number of
// objects), even when that name is taken, and is then judged like any other.
// A name another object carries exactly is refused with "Dieser Name ist
// bereits vergeben. ..." (kNameVergeben, German in both languages) for the
// panels and string 40 for channel elements; a name with "$", a line break,
// a section marker or a control or invisible character, or longer than
// kNamenMax, with the free-text message (strings 9001-9003, 9360, 9361).
// Texts in the language `Sprache`.
NeuerNameUrteil NeuenNamenPruefen(Familie f, const std::vector<std::string>& namen,
                                  std::string_view text, int32_t Sprache);

// The naming loop of a new object (new panel, new channel element): the name
// dialog is preset with the first free default name (PlattenFreierName with
// NeuerNameKuerzel and the number of objects); `fragen` shows it with the
// text it is given and returns the confirmed text, or nothing when it was
// cancelled. A refused text is reported through `melden` and the dialog is
// shown again with the refused text. Returns the free name, or nothing when
// the dialog was cancelled (then nothing may change).
std::optional<std::string> NeuenNamenErfragen(
    Familie f, const std::vector<std::string>& namen, int32_t Sprache,
    const std::function<std::optional<std::string>(const std::string& text)>& fragen,
    const std::function<void(const std::string& meldung)>& melden);

}  // namespace karvelo
