/*
 * Turns INI text into a table and answers lookups from it. Lesen loads a whole file and passes it
 * to Parse, which stores each value under the string that Schluessel builds. Wert builds the same
 * string to search, and Text and Ganzzahl put a default on top of Wert.
 */
#include "core/IniDatei.h"

#include <fstream>
#include <sstream>

#include "core/Text.h"

namespace karvelo {
namespace {

// The line feed keeps section and key apart: "ab" with "c" gives "ab\nc", "a" with "bc" gives
// "a\nbc".
std::string Schluessel(std::string_view section, std::string_view key) {
  return ToLowerAscii(TrimBlanks(section)) + "\n" + ToLowerAscii(TrimBlanks(key));
}

}  // namespace

IniDatei IniDatei::Parse(std::string_view text) {
  IniDatei ini;
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string section;
  for (const std::string& roh : SplitLines(text)) {
    const std::string_view zeile = TrimBlanks(roh);
    if (zeile.empty() || zeile[0] == ';' || zeile[0] == '#') continue;
    if (zeile.front() == '[') {
      const std::size_t ende = zeile.find(']');
      // A header without "]" leaves the previous section in force; text after the first "]" is
      // ignored.
      if (ende != std::string_view::npos) section = std::string(zeile.substr(1, ende - 1));
      continue;
    }
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos || gleich == 0) continue;
    ini.werte_.emplace(Schluessel(section, zeile.substr(0, gleich)),
                       std::string(TrimBlanks(zeile.substr(gleich + 1))));
  }
  return ini;
}

IniDatei IniDatei::Lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  if (!f) return IniDatei();
  std::ostringstream inhalt;
  inhalt << f.rdbuf();
  if (!f.good() && !f.eof()) return IniDatei();
  return Parse(inhalt.str());
}

std::optional<std::string> IniDatei::Wert(std::string_view section, std::string_view key) const {
  auto it = werte_.find(Schluessel(section, key));
  if (it == werte_.end()) return std::nullopt;
  return it->second;
}

// Key, then default, as every settings lookup.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
std::string IniDatei::Text(std::string_view section, std::string_view key,
                           std::string_view vorgabe) const {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  auto w = Wert(section, key);
  // An entry written "key=" is present with an empty value, so it gives "" and not vorgabe.
  return w ? *w : std::string(vorgabe);
}

int32_t IniDatei::Ganzzahl(std::string_view section, std::string_view key, int32_t vorgabe) const {
  auto w = Wert(section, key);
  int32_t zahl = 0;
  if (!w || !ParseInt(*w, zahl)) return vorgabe;
  return zahl;
}

}  // namespace karvelo
