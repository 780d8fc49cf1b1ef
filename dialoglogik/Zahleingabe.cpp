#include "dialoglogik/Zahleingabe.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"

namespace karvelo {
namespace {

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<float> DialogZahl(std::string_view text) {
  text = TrimBlanks(text);
  bool negativ = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negativ = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::string_view komma = Dezimaltrenner();
  std::string zahl;
  bool getrennt = false, ziffer = false;
  for (std::size_t i = 0; i < text.size();) {
    if (Ziffer(text[i])) {
      zahl += text[i];
      ziffer = true;
      ++i;
    } else if (!getrennt && (text[i] == ',' || text[i] == '.')) {
      zahl += '.';
      getrennt = true;
      ++i;
    } else if (!getrennt && text.substr(i, komma.size()) == komma) {
      zahl += '.';
      getrennt = true;
      i += komma.size();
    } else {
      return std::nullopt;
    }
  }
  double wert = 0;
  if (!ziffer || !ParseDecimal(zahl, wert)) return std::nullopt;
  if (!std::isfinite(wert) || wert > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(negativ ? -wert : wert);
}

std::optional<int32_t> DialogGanzzahl(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (!Ziffer(c)) return std::nullopt;
  }
  int32_t n = 0;
  if (!ParseInt(text, n)) return std::nullopt;
  return n;
}

float Verhaeltnis(float Last, float Widerstand) {
  if (!(Widerstand > 0) || !std::isfinite(Widerstand))
    return std::numeric_limits<float>::quiet_NaN();
  return Last / Widerstand;
}

}  // namespace karvelo
