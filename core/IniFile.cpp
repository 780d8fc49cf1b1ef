/*
 * Parses INI text once into values_ and serves text and whole numbers from that map. Both parse
 * and value must go through MapKey, or stored entries would not be found again. Changes to the
 * file after read have no effect on an object already built.
 */
#include "core/IniFile.h"

#include <fstream>
#include <sstream>

#include "core/Text.h"

namespace karvelo {
namespace {

std::string MapKey(std::string_view section, std::string_view key) {
  return ToLowerAscii(TrimBlanks(section)) + "\n" + ToLowerAscii(TrimBlanks(key));
}

}  // namespace

IniFile IniFile::parse(std::string_view text) {
  IniFile ini;
  // The mark has to go before the split; otherwise a first line "[Lan]" would not start with "["
  // and its header would be missed.
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string section;
  for (const std::string& raw : SplitLines(text)) {
    const std::string_view line = TrimBlanks(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[') {
      const std::size_t end = line.find(']');
      if (end != std::string_view::npos) section = std::string(line.substr(1, end - 1));
      continue;
    }
    const std::size_t equals = line.find('=');
    // Only the first "=" splits, so "a=b=c" stores "b=c" under "a"; a line with an empty key, such
    // as "=5", is dropped.
    if (equals == std::string_view::npos || equals == 0) continue;
    // emplace leaves an existing entry alone, which is what makes the first occurrence win.
    ini.values_.emplace(MapKey(section, line.substr(0, equals)),
                        std::string(TrimBlanks(line.substr(equals + 1))));
  }
  return ini;
}

IniFile IniFile::read(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return IniFile();
  std::ostringstream content;
  content << f.rdbuf();
  if (!f.good() && !f.eof()) return IniFile();
  return parse(content.str());
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
  auto it = values_.find(MapKey(section, key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// Key, then default, as every settings lookup.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
std::string IniFile::text(std::string_view section, std::string_view key,
                          std::string_view fallback) const {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  auto w = value(section, key);
  return w ? *w : std::string(fallback);
}

int32_t IniFile::integer(std::string_view section, std::string_view key, int32_t fallback) const {
  auto w = value(section, key);
  int32_t number = 0;
  if (!w || !ParseInt(*w, number)) return fallback;
  return number;
}

}  // namespace karvelo
