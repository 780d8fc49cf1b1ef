#include "document/Lastmatrix.h"

#include "core/FileUtil.h"
#include "core/Text.h"
#include "document/ProjektDatei.h"

namespace karvelo {

std::string LastmatrixText(const std::vector<LastmatrixBlock>& bloecke) {
  std::string out;
  for (const auto& b : bloecke) {
    out += Utf8ToCp1252(b.Name);
    out += "\r\n";
    for (const auto& z : b.Zeilen) {
      out += Utf8ToCp1252(z);
      out += "\r\n";
    }
  }
  return out;
}

bool LastmatrixSpeichern(std::string_view ziel, const std::vector<LastmatrixBlock>& bloecke,
                         std::string* geschrieben, std::string* fehler) {
  const std::string pfad = MitCsvEndung(ziel);
  if (geschrieben != nullptr) *geschrieben = pfad;
  return WriteFileAtomic(pfad, LastmatrixText(bloecke), fehler);
}

}  // namespace karvelo
