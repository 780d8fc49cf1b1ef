#include "document/Lastmatrix.h"

#include "core/FileUtil.h"
#include "core/Text.h"
#include "document/Meldungen.h"
#include "document/ProjektDatei.h"

namespace karvelo {

std::string CsvTextZelle(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF: one blank
    switch (c) {
      case ';':
        out += '-';  // as the project file replaces its own separators
        break;
      case '\r':
      case '\n':
      case '\t':
        out += ' ';
        break;
      case '"':
        out += '\'';  // a quote would join cells up to the next quote
        break;
      default:
        out += c;
    }
  }
  // A spreadsheet takes a cell beginning with one of these for a formula,
  // also behind blanks it trims away.
  std::size_t erstes = 0;
  for (;;) {
    if (erstes < out.size() && out[erstes] == ' ') {
      ++erstes;
    } else if (out.compare(erstes, 2, "\xC2\xA0") == 0) {  // no-break space
      erstes += 2;
    } else {
      break;
    }
  }
  if (erstes < out.size()) {
    const char c = out[erstes];
    if (c == '=' || c == '+' || c == '-' || c == '@') out.insert(out.begin(), '\'');
  }
  return out;
}

std::string LastmatrixText(const std::vector<LastmatrixBlock>& bloecke) {
  // UTF-8 with a byte order mark, which spreadsheets read as such: every
  // character of a name arrives, where Windows-1252 would lose some to "?".
  std::string out = "\xEF\xBB\xBF";
  for (const auto& b : bloecke) {
    out += CsvTextZelle(b.Name);
    out += "\r\n";
    for (const auto& z : b.Zeilen) {
      out += z;
      out += "\r\n";
    }
  }
  return out;
}

bool LastmatrixSpeichern(std::string_view ziel, const std::vector<LastmatrixBlock>& bloecke,
                         std::string* geschrieben, std::string* fehler) {
  const std::string pfad = MitCsvEndung(ziel);
  if (geschrieben != nullptr) *geschrieben = pfad;
  // What a killed earlier write left next to the target goes first.
  const std::filesystem::path echt = FollowLinks(pfad);
  RemoveStaleTempFiles(echt.has_parent_path() ? echt.parent_path() : std::filesystem::path("."));
  FileError f;
  if (WriteFileAtomic(pfad, LastmatrixText(bloecke), nullptr, &f)) return true;
  if (fehler != nullptr) *fehler = meldung::SchreibFehler(f, pfad);
  return false;
}

}  // namespace karvelo
