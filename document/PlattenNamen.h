#pragma once
// Unique names of the objects of one family: the first free default name
// ("Platte 3", "Brüstung 2", "VKA 4") and renaming with the uniqueness check.
// Names are compared exactly (case-sensitive); the same name in another
// family is allowed.

#include <cstdint>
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
std::string PlattenFreierName(const Objektliste<T>& liste, std::string_view kuerzel, int32_t index) {
  return PlattenFreierName(PlattenNamen(liste), kuerzel, index);
}

// Renames the object at `index`: the proposed name, or the free default name
// when the proposal is empty, unless another object of the family carries
// it (Vergeben) or it holds "$", a line break or a section marker
// (Ungueltig, `fehler` tells which); then the old name stays. An index
// outside the list changes nothing (Ungueltig).
template <class T>
Umbenennung PlattenNamenKontrollieren(Objektliste<T>& liste, std::string_view kuerzel,
                                      int32_t index, std::string_view vorschlag,
                                      FreitextFehler* fehler = nullptr) {
  if (index < 0 || index >= liste.Anzahl()) return Umbenennung::Ungueltig;
  const std::vector<std::string> namen = PlattenNamen(liste);
  const std::string kandidat = PlattenNamenKandidat(namen, kuerzel, index, vorschlag);
  const FreitextFehler f = FreitextPruefen(kandidat, false);
  if (fehler != nullptr) *fehler = f;
  if (f != FreitextFehler::Keiner) return Umbenennung::Ungueltig;
  for (int32_t i = 0; i < static_cast<int32_t>(namen.size()); ++i) {
    if (i != index && namen[static_cast<std::size_t>(i)] == kandidat) return Umbenennung::Vergeben;
  }
  liste[index].PlattenName = kandidat;
  return Umbenennung::Uebernommen;
}

// The message of a refused free text (names, remarks, designations) in the
// current language; empty for FreitextFehler::Keiner.
std::string FreitextFehlerText(FreitextFehler fehler);

}  // namespace karvelo
