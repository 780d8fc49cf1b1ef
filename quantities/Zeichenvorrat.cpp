#include "quantities/Zeichenvorrat.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/Resources.h"

namespace karvelo {
namespace {

// The list of the sets (resources/Zeichensaetze.txt).
constexpr std::string_view kListe = "Zeichensaetze";

// The lines of `text`, one at a time.
class Zeilen {
 public:
  explicit Zeilen(std::string_view text) : rest_(text) {}
  bool Naechste(std::string_view& zeile) {
    if (rest_.empty()) return false;
    const std::size_t ende = rest_.find('\n');
    zeile = rest_.substr(0, ende);
    rest_ = ende == std::string_view::npos ? std::string_view() : rest_.substr(ende + 1);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    return true;
  }

 private:
  std::string_view rest_;
};

// The words of `zeile`, separated by blanks.
std::vector<std::string_view> Woerter(std::string_view zeile) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < zeile.size()) {
    while (i < zeile.size() && zeile[i] == ' ') ++i;
    const std::size_t anfang = i;
    while (i < zeile.size() && zeile[i] != ' ') ++i;
    if (i > anfang) out.push_back(zeile.substr(anfang, i - anfang));
  }
  return out;
}

std::optional<uint32_t> Hex(std::string_view wort) {
  uint32_t wert = 0;
  const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), wert, 16);
  if (fehler != std::errc() || ende != wort.data() + wort.size()) return std::nullopt;
  return wert;
}

// The list as the program carries it; empty when it is missing (a tool
// built without the resources).
std::string_view Liste() {
  return ResourceExists(kListe) ? OpenResource(kListe) : std::string_view();
}

}  // namespace

Zeichenvorrat Zeichenvorrat::PostgreSql(std::string_view kodierung) {
  Zeichenvorrat v;
  // SQL_ASCII keeps the bytes it is given: UTF-8 as it is.
  if (kodierung.empty() || kodierung == "UTF8" || kodierung == "SQL_ASCII") return v;
  v.name_ = std::string(kodierung);
  v.art_ = Art::Unbekannt;
  Zeilen zeilen(Liste());
  std::string_view zeile;
  bool hier = false;
  uint32_t ende = 0x7F;
  while (zeilen.Naechste(zeile)) {
    if (zeile.empty() || zeile.front() == '#') continue;
    const auto woerter = Woerter(zeile);
    if (woerter.empty()) continue;
    if (woerter.front() == "=") {
      if (hier) break;
      hier = woerter.size() == 2 && woerter[1] == kodierung;
      if (hier) v.art_ = Art::Bekannt;
      continue;
    }
    if (!hier) continue;
    if (woerter.front() == "&") {
      const auto a = woerter.size() == 3 ? Hex(woerter[1]) : std::nullopt;
      const auto b = woerter.size() == 3 ? Hex(woerter[2]) : std::nullopt;
      if (a && b) v.paare_.emplace_back(*a, *b);
      continue;
    }
    for (const std::string_view wort : woerter) {
      const std::size_t plus = wort.find('+');
      const auto abstand = Hex(wort.substr(0, plus));
      const auto laenge =
          plus == std::string_view::npos ? std::optional<uint32_t>(0) : Hex(wort.substr(plus + 1));
      if (!abstand || !laenge) continue;
      const uint32_t anfang = ende + *abstand;
      ende = anfang + *laenge;
      v.laeufe_.emplace_back(anfang, ende);
    }
  }
  std::sort(v.paare_.begin(), v.paare_.end());
  return v;
}

std::vector<std::string> Zeichenvorrat::BekannteSaetze() {
  std::vector<std::string> out;
  Zeilen zeilen(Liste());
  std::string_view zeile;
  while (zeilen.Naechste(zeile)) {
    const auto woerter = Woerter(zeile);
    if (woerter.size() == 2 && woerter.front() == "=") out.emplace_back(woerter[1]);
  }
  return out;
}

bool Zeichenvorrat::Haelt(char32_t c) const {
  if (art_ == Art::Alle || c < 0x80) return true;
  if (art_ != Art::Bekannt) return false;
  // The first run that ends at or after c.
  const auto it = std::lower_bound(laeufe_.begin(), laeufe_.end(), c,
                                   [](const auto& lauf, char32_t z) { return lauf.second < z; });
  return it != laeufe_.end() && it->first <= c;
}

std::optional<char32_t> Zeichenvorrat::Fremdes(std::string_view text) const {
  if (art_ != Art::Bekannt) return std::nullopt;
  const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  char32_t vorher = 0;
  for (const char32_t c : q.toUcs4()) {
    if (!Haelt(c) && !std::binary_search(paare_.begin(), paare_.end(), std::pair(vorher, c))) {
      return c;
    }
    vorher = c;
  }
  return std::nullopt;
}

}  // namespace karvelo
