// How the lines at the end of a project file end.

#include "document/Dateiende.h"

#include <algorithm>
#include <vector>

#include "core/Steuerzeichen.h"
#include "core/Text.h"

namespace karvelo {

Dateiende EndeDerZeilen(std::string_view text) {
  Dateiende out;
  const std::size_t letzterWert = text.find_last_not_of("\r\n");
  const std::size_t ab = letzterWert == std::string_view::npos ? 0 : letzterWert + 1;
  // The line ends after the last value, split as lines are split: CR LF,
  // a lone CR and a lone LF each end a line.
  std::vector<std::string_view> enden;
  for (std::size_t i = ab; i < text.size();) {
    const std::size_t n = text.substr(i, 2) == "\r\n" ? 2 : 1;
    enden.push_back(text.substr(i, n));
    i += n;
  }
  std::size_t erste = enden.size();
  for (std::size_t j = 0; j < enden.size() && erste == enden.size(); ++j) {
    if (enden[j] != "\r\n") erste = j;
  }
  if (erste == enden.size()) return out;
  // The lines before the last value's: each line end counts once.
  int32_t zeilen = 0;
  for (std::size_t i = 0; i < ab; ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
      ++zeilen;
  }
  // A lone CR as the very last byte, all before it CR LF: the half line end
  // of a file cut between its CR and its LF. A file whose lines end in CR
  // LF only: in a file of CR lines, it is an ordinary line end.
  if (erste + 1 == enden.size() && enden[erste] == "\r") {
    if (text.find("\r\n") != std::string_view::npos)
      out.HalbesZeilenende = zeilen + static_cast<int32_t>(enden.size());
    return out;
  }
  // Line ends of other kinds: judged only in a file whose values end their
  // lines in CR LF.
  if (text.substr(0, ab).find("\r\n") == std::string_view::npos) return out;
  out.FremdeEndenAb = zeilen + 1 + static_cast<int32_t>(erste);
  for (std::size_t j = erste; j < enden.size(); ++j) {
    if (enden[j] == "\r\n") continue;
    const std::string_view art = enden[j] == "\r" ? "CR" : "LF";
    if (out.Arten.find(art) != std::string::npos) continue;
    out.Arten += (out.Arten.empty() ? "" : ", ") + std::string(art);
  }
  return out;
}

std::size_t StreuNachHalbemEnde(std::string_view text) {
  constexpr std::size_t kKeine = std::string_view::npos;
  if (text.empty() || (text.back() != '\n' && text.back() != '\r')) return kKeine;
  const std::size_t letzter = text.find_last_not_of("\r\n");
  if (letzter == kKeine || letzter == 0) return kKeine;
  const std::size_t cr = text.find_last_of("\r\n", letzter);
  if (cr == kKeine || text[cr] != '\r') return kKeine;
  const std::size_t ab = cr + 1;
  if (!OhneWert(text.substr(ab, letzter + 1 - ab))) return kKeine;
  return text.substr(0, cr).find("\r\n") == kKeine ? kKeine : ab;
}

bool OhneWert(std::string_view zeile) {
  const std::u32string zeichen = Utf8ToUtf32(zeile);
  return std::all_of(zeichen.begin(), zeichen.end(), [](char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0' || IsTextControl(c);
  });
}

}  // namespace karvelo
