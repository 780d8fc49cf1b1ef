#pragma once
// The load matrix of the anchor-channel elements: one CSV text (UTF-8 with
// byte order mark, CR LF) with, for each element in list order, a line with its name followed
// by the rows the element produces for its own screw layout (stud loads and
// channel moments per position of the screw group, then the values of the
// concrete interaction per stud).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace karvelo {

// One element's part of the matrix: its name and its rows (empty rows
// included).
struct LastmatrixBlock {
  std::string Name;
  std::vector<std::string> Zeilen;
};

// A free text (an element name) as one text cell of the CSV file: ";"
// becomes "-", line breaks and tabs become blanks, '"' becomes "'", and a
// text whose first character other than blanks (no-break spaces included)
// is "=", "+", "-" or "@" gets a "'" in front, so that a spreadsheet neither
// splits the text into cells or rows nor runs it as a formula.
std::string CsvTextZelle(std::string_view text);

// The bytes of the file; each element's name line is CsvTextZelle(name).
std::string LastmatrixText(const std::vector<LastmatrixBlock>& bloecke);

// Writes the matrix to `ziel` with the extension rule of the load matrix
// (MitCsvEndung) through a temporary file, replacing a file of that name.
// Returns false with `fehler` filled (in the user's language) when it cannot
// be written; nothing is written then. `geschrieben` receives the path
// written. Temporary files that killed writes left in the target's folder
// are removed first.
bool LastmatrixSpeichern(std::string_view ziel, const std::vector<LastmatrixBlock>& bloecke,
                         std::string* geschrieben = nullptr, std::string* fehler = nullptr);

}  // namespace karvelo
