/*
 * Works on plain lists of names and hands back names, verdicts and message texts; it changes no
 * object and keeps no state between calls. The naming loop for a new object presets a default
 * name, has each answer judged and repeats until one is free or the user cancels. Renaming takes
 * its candidate from here, and the caller checks it.
 */
#include "document/PlattenNamen.h"

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"

namespace karvelo {

std::string PlattenFreierName(const std::vector<std::string>& namen, std::string_view kuerzel,
                              int32_t index) {
  // Gaps below the start are not filled: with "Platte 1", "Platte 2" and "Platte 4" the count
  // starts at 4, finds it taken and gives "Platte 5". The search ends after at most size + 1
  // tries, since each name can block only one number.
  for (std::size_t n = namen.size() + 1;; ++n) {
    const std::string kandidat = std::string(kuerzel) + " " + std::to_string(n);
    bool vergeben = false;
    for (std::size_t i = 0; i < namen.size() && !vergeben; ++i) {
      vergeben = static_cast<int32_t>(i) != index && namen[i] == kandidat;
    }
    if (!vergeben) return kandidat;
  }
}

std::string PlattenNamenKandidat(const std::vector<std::string>& namen, std::string_view kuerzel,
                                 int32_t index, std::string_view vorschlag) {
  return vorschlag.empty() ? PlattenFreierName(namen, kuerzel, index) : std::string(vorschlag);
}

std::string FreitextFehlerText(FreitextFehler fehler, int32_t Sprache, std::size_t max) {
  switch (fehler) {
    case FreitextFehler::Keiner:
      return {};
    case FreitextFehler::Dollar:
      return GetStringFromResource(9001, Sprache);
    case FreitextFehler::Zeilenumbruch:
      return GetStringFromResource(9002, Sprache);
    case FreitextFehler::Markerzeile:
      return GetStringFromResource(9003, Sprache);
    case FreitextFehler::Steuerzeichen:
      return GetStringFromResource(9360, Sprache);
    case FreitextFehler::ZuLang:
      return ReplaceAll(GetStringFromResource(9361, Sprache), "%1",
                        IntText(static_cast<int64_t>(max)));
  }
  return {};
}

std::string NeuerNameKuerzel(Familie f, int32_t Sprache) {
  switch (f) {
    case Familie::EJ:
      return GetStringFromResource(6002, Sprache);
    case Familie::VKA:
      return GetStringFromResource(6003, Sprache);
    case Familie::HZ:
      // The panel word below also serves any value outside the enumeration.
      break;
  }
  return GetStringFromResource(6001, Sprache);
}

std::string UmbenennenKuerzel(Familie f, int32_t Sprache) {
  if (f == Familie::VKA) return "VKA";
  return NeuerNameKuerzel(f, Sprache);
}

NeuerNameUrteil NeuenNamenPruefen(Familie f, const std::vector<std::string>& namen,
                                  std::string_view text, int32_t Sprache) {
  NeuerNameUrteil u;
  // No search for a free number here: with "Platte 1" and "Platte 3" an empty text gives "Platte
  // 3", which the loop below refuses.
  u.Name = text.empty() ? NeuerNameKuerzel(f, Sprache) + " " + std::to_string(namen.size() + 1)
                        : std::string(text);
  // Checked before the duplicates, so a malformed name gets the free-text message even if it is
  // also taken. Name stays filled on refusal; callers go by Frei.
  const FreitextFehler fehler = FreitextPruefen(u.Name, false, kNamenMax);
  if (fehler != FreitextFehler::Keiner) {
    u.Meldung = FreitextFehlerText(fehler, Sprache, kNamenMax);
    return u;
  }
  for (const std::string& n : namen) {
    if (n != u.Name) continue;
    u.Meldung = f == Familie::VKA ? GetStringFromResource(40, Sprache) : std::string(kNameVergeben);
    return u;
  }
  u.Frei = true;
  return u;
}

std::optional<std::string> NeuenNamenErfragen(
    Familie f, const std::vector<std::string>& namen, int32_t Sprache,
    const std::function<std::optional<std::string>(const std::string& text)>& fragen,
    const std::function<void(const std::string& meldung)>& melden) {
  // The index one past the end exempts no name from the comparison.
  std::string text =
      PlattenFreierName(namen, NeuerNameKuerzel(f, Sprache), static_cast<int32_t>(namen.size()));
  for (;;) {
    const std::optional<std::string> antwort = fragen(text);
    if (!antwort) return std::nullopt;
    const NeuerNameUrteil u = NeuenNamenPruefen(f, namen, *antwort, Sprache);
    if (u.Frei) return u.Name;
    if (melden) melden(u.Meldung);
    // An empty answer that was refused comes back empty, not as the default name.
    text = *antwort;
  }
}

}  // namespace karvelo
