// libFuzzer target over the whole project-file reader: the container with
// its encodings and sections, the project block and the object readers of
// all three families; what was read is written again.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool eingerichtet = [] {
    Komma = ",";
    SpracheOffset = 0;
    Limit = false;
    return true;
  }();
  (void)eingerichtet;
  Detailname_Automatisch = true;
  karvelo::Dokument d;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (d.AusText(bytes).Ok()) {
    const std::string text = d.DateiText();
    karvelo::Dokument e;
    e.AusText(text);
  }
  return 0;
}
