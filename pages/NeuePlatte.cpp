#include "pages/NeuePlatte.h"

#include "document/PlattenNamen.h"
#include "document/ProjektDatei.h"

namespace karvelo {

std::optional<std::string> NeuerPlattenName(
    const std::vector<std::string>& namen, std::string_view kuerzel,
    const std::function<std::optional<std::string>(const std::string& vorschlag)>& fragen,
    const std::function<void(const std::string& meldung)>& melden) {
  const auto n = static_cast<int32_t>(namen.size());
  // The index of the new object lies outside the list: every name counts.
  std::string vorschlag = PlattenFreierName(namen, kuerzel, n);
  for (;;) {
    const std::optional<std::string> antwort = fragen(vorschlag);
    if (!antwort) return std::nullopt;
    std::string name = antwort->empty() ? std::string(kuerzel) + " " + std::to_string(n + 1) : *antwort;
    std::string meldung;
    if (const FreitextFehler f = FreitextPruefen(name, false); f != FreitextFehler::Keiner) {
      meldung = FreitextFehlerText(f);
    } else {
      for (const std::string& vorhanden : namen) {
        if (vorhanden == name) {
          meldung = std::string(kNameVergeben);
          break;
        }
      }
    }
    if (meldung.empty()) return name;
    melden(meldung);
    vorschlag = std::move(name);
  }
}

}  // namespace karvelo
