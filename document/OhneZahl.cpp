#include "document/OhneZahl.h"

#include <algorithm>

#include "core/Text.h"
#include "document/ProjektDatei.h"

namespace karvelo {
namespace {

// The fields where the writer writes a value that is no number: the places
// of a panel's parts the row holds ("" for the panel's own fields), the
// fields there (as BlockFeld names them), the texts written, and whether
// only a panel that carries another one writes them. Lists are separated
// by blanks.
struct OhneZahlFeld {
  std::string_view Plaetze;
  std::string_view Felder;
  std::string_view Texte;
  bool NurTraeger = false;
};

constexpr OhneZahlFeld kOhneZahl[] = {
    // A hanger's loads where the distribution gives none (a layout it
    // cannot be distributed on, unsymmetric loads not yet typed). Its wind
    // loads are always numbers.
    {"PKH1 PKH2", "Drucklast Zuglast sLast sSchraeglast", "-"},
    // The supports' loads likewise, and their wind loads while q_p or a
    // pressure coefficient is not given.
    {"DZo1 DZo2 DZu1 DZu2", "Drucklast Zuglast WindDruck WindSog", "-"},
    // The additional loads a carrier takes from the panel it carries, while
    // that one waits; a panel that carries none has them typed.
    {"", "ZusatzLast ZusatzWindDruck ZusatzWindSog", "-", true},
};

bool EinesVon(std::string_view liste, std::string_view wort) {
  for (std::size_t pos = 0; pos <= liste.size();) {
    std::size_t ende = liste.find(' ', pos);
    if (ende == std::string_view::npos) ende = liste.size();
    if (liste.substr(pos, ende - pos) == wort) return true;
    pos = ende + 1;
  }
  return false;
}

}  // namespace

bool IstOhneZahl(std::string_view zeile) {
  const std::string_view z = TrimBlanks(zeile);
  return z == "-" || z == "\u221E" || z == "-\u221E";
}

bool OhneZahlErlaubt(std::string_view feld, std::string_view text, bool traeger) {
  const std::size_t punkt = feld.find('.');
  const std::string_view platz = punkt == std::string_view::npos ? "" : feld.substr(0, punkt);
  const std::string_view name = punkt == std::string_view::npos ? feld : feld.substr(punkt + 1);
  const std::string_view t = TrimBlanks(text);
  return std::any_of(std::begin(kOhneZahl), std::end(kOhneZahl), [&](const OhneZahlFeld& f) {
    const bool amPlatz = f.Plaetze.empty() ? platz.empty() : EinesVon(f.Plaetze, platz);
    return amPlatz && EinesVon(f.Felder, name) && EinesVon(f.Texte, t) &&
           (traeger || !f.NurTraeger);
  });
}

bool TraegtPlatte(const std::vector<std::string>& block) {
  const auto zus = std::find(block.begin(), block.end(), std::string("$ZusPlatte"));
  int32_t index = -1;
  return zus != block.end() && zus + 1 != block.end() && ParseWholeNumber(*(zus + 1), index) &&
         index >= 0;
}

int32_t OhneZahlUnzulaessig(const std::vector<std::string>& block,
                            const std::vector<const std::string*>& gelesen) {
  if (block.empty() || gelesen.empty()) return -1;
  const bool traeger = TraegtPlatte(block);
  int32_t erste = -1;
  for (const std::string* z : gelesen) {
    if (z < block.data() || z >= block.data() + block.size()) continue;
    const auto i = static_cast<int32_t>(z - block.data());
    if (erste >= 0 && i >= erste) continue;
    if (!OhneZahlErlaubt(BlockFeld(block, i), *z, traeger)) erste = i;
  }
  return erste;
}

}  // namespace karvelo
