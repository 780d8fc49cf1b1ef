#pragma once
// The date of a stored document. The quantity database keeps dates as text
// in the one form "dd.MM.yyyy" and the year as a number computed from the
// date, so the search by year never depends on how a date was typed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace karvelo {

struct BelegDatum {
  int32_t Tag = 1;
  int32_t Monat = 1;
  int32_t Jahr = 2000;
  // "dd.MM.yyyy" ("05.11.2024").
  std::string Text() const;
};

// Reads a date as the project header and the save dialog take it: day and
// month of one or two digits, a year of two (20xx) or four digits,
// separated by "." or "/" (the same separator twice); the day must exist in
// that month. Nothing for any other text ("", "31.02.2024", "1.1.024").
std::optional<BelegDatum> BelegDatumLesen(std::string_view text);

}  // namespace karvelo
