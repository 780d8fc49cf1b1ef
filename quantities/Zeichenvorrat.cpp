#include "quantities/Zeichenvorrat.h"

#include <unicode/uchar.h>

#include <QList>
#include <QString>
#include <algorithm>
#include <bit>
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

bool Zeichenvorrat::HaeltNach(char32_t vorher, char32_t c) const {
  return Haelt(c) || std::binary_search(paare_.begin(), paare_.end(), std::pair(vorher, c));
}

std::optional<char32_t> Zeichenvorrat::Fremdes(std::string_view text) const {
  if (art_ != Art::Bekannt) return std::nullopt;
  const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  char32_t vorher = 0;
  for (const char32_t c : q.toUcs4()) {
    if (!HaeltNach(vorher, c)) return c;
    vorher = c;
  }
  return std::nullopt;
}

std::optional<std::u32string> Zeichenvorrat::Zerlegt(char32_t c) const {
  if (Haelt(c)) return std::u32string(1, c);
  if (art_ != Art::Bekannt) return std::nullopt;
  const QString nfd = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
  const QList<uint> teile = nfd.toUcs4();
  if (teile.size() == 1 && teile.front() == static_cast<uint>(c)) return std::nullopt;
  // The letter takes a choice of its marks (as many as it can: the bits
  // of `wahl`), the others follow; a form counts when it is the same text
  // as `c` (marks of one class keep their order) and the set holds it.
  if (teile.size() > 9) return std::nullopt;
  const auto marken = static_cast<int>(teile.size() - 1);
  const auto buchstabe = static_cast<char32_t>(teile.front());
  std::optional<std::u32string> beste;
  int besteZahl = -1;
  for (uint32_t wahl = 0; wahl < (1U << marken); ++wahl) {
    const int zahl = std::popcount(wahl);
    if (zahl <= besteZahl) continue;
    QString kopf = QString::fromUcs4(&buchstabe, 1);
    QString rest;
    for (int i = 0; i < marken; ++i) {
      const auto m = static_cast<char32_t>(teile[i + 1]);
      ((wahl >> i) & 1U ? kopf : rest) += QString::fromUcs4(&m, 1);
    }
    kopf = kopf.normalized(QString::NormalizationForm_C);
    if (zahl > 0 && kopf.toUcs4().size() != 1) continue;
    const QString form = kopf + rest;
    if (form.normalized(QString::NormalizationForm_D) != nfd) continue;
    const QByteArray utf8 = form.toUtf8();
    if (Fremdes(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())))) {
      continue;
    }
    std::u32string z;
    for (const uint t : form.toUcs4()) z += static_cast<char32_t>(t);
    beste = std::move(z);
    besteZahl = zahl;
  }
  return beste;
}

std::string Zeichenvorrat::Form(std::string_view text) const {
  if (art_ != Art::Bekannt || !Fremdes(text)) return std::string(text);
  const QString nfc = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                          .normalized(QString::NormalizationForm_C);
  std::u32string out;
  char32_t vorher = 0;
  for (const uint u : nfc.toUcs4()) {
    const auto c = static_cast<char32_t>(u);
    const auto form = HaeltNach(vorher, c) ? std::nullopt : Zerlegt(c);
    out += form ? *form : std::u32string(1, c);
    vorher = out.back();
  }
  return QString::fromUcs4(out.data(), static_cast<qsizetype>(out.size())).toStdString();
}

namespace {

// The kinds of characters that show nothing of themselves, and the usual
// ones of each by name (strings).
constexpr int32_t kUnsichtbar = 9574;
constexpr int32_t kLeerzeichen = 9575;
constexpr int32_t kSteuerzeichen = 9576;

struct Benannt {
  char32_t Erstes, Letztes;
  int32_t Name;
};
constexpr Benannt kBenannt[] = {
    {0x200B, 0x200B, 9577},  // zero width space
    {0x200C, 0x200C, 9578},  // zero width non-joiner
    {0x200D, 0x200D, 9579},  // zero width joiner
    {0x200E, 0x200E, 9580},  // left-to-right mark
    {0x200F, 0x200F, 9581},  // right-to-left mark
    {0x202A, 0x202E, 9582},  // embeddings and overrides of the writing direction
    {0x2066, 0x2069, 9582},  // its isolates
    {0x2060, 0x2060, 9583},  // word joiner
    {0xFEFF, 0xFEFF, 9584},  // byte order mark
    {0x00AD, 0x00AD, 9585},  // soft hyphen
    {0x00A0, 0x00A0, 9586},  // no-break space
    {0x202F, 0x202F, 9587},  // narrow no-break space
    {0x3000, 0x3000, 9588},  // ideographic space
    {0x2007, 0x2007, 9589},  // figure space
};

}  // namespace

Textfolge ZeichenBenannt(char32_t c) {
  const std::string nummer = "U+" + QString::number(static_cast<uint>(c), 16)
                                        .toUpper()
                                        .rightJustified(4, QLatin1Char('0'))
                                        .toStdString();
  const auto z = static_cast<UChar32>(c);
  int32_t art = 0;
  if (u_charType(z) == U_CONTROL_CHAR) {
    art = kSteuerzeichen;
  } else if (u_isUWhiteSpace(z)) {
    art = kLeerzeichen;
  } else if (u_hasBinaryProperty(z, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
    art = kUnsichtbar;
  }
  if (art == 0) {
    return Textfolge().Wort(nummer + " \"" + QString::fromUcs4(&c, 1).toStdString() + "\"");
  }
  Textfolge t = Textfolge().Id(art).Wort(" " + nummer);
  for (const Benannt& b : kBenannt) {
    if (c >= b.Erstes && c <= b.Letztes) t.Wort(" (").Id(b.Name).Wort(")");
  }
  return t;
}

}  // namespace karvelo
