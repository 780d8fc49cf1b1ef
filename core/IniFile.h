#pragma once
// A tolerant reader of small INI files ("Lan.ini", "KARVELOstructor.ini"):
// sections and keys are compared without regard to ASCII case, a UTF-8 byte
// order mark and CR LF line ends are accepted, lines starting with ";" or
// "#" are comments, and a line that is no section and no "key=value" is
// skipped. The program only reads these files.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace karvelo {

class IniFile {
 public:
  // Parses INI text. The first occurrence of a key within a section wins.
  static IniFile parse(std::string_view text);
  // Reads the file; a file that is missing or cannot be read gives an empty
  // set of values.
  static IniFile read(const std::string& path);

  // The value with blanks trimmed, or nothing when section or key is absent.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  // The text, or `fallback` when absent.
  std::string text(std::string_view section, std::string_view key, std::string_view fallback) const;
  // The whole number, or `fallback` when absent or not an integer.
  int32_t integer(std::string_view section, std::string_view key, int32_t fallback) const;

 private:
  std::map<std::string, std::string> values_;  // "section\nkey" in lower case -> value
};

}  // namespace karvelo
