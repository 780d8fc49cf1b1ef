#include "dialoglogik/Eingabefilter.h"

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"

namespace karvelo {
namespace {

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// The separator of a language's date format: "." in German, "/" in English
// (DatumText).
char DatumTrenner(int32_t Sprache) { return Sprache != 0 ? '/' : '.'; }

// Either separator, "," or ".", is the decimal separator: a dropped one
// would change the number's meaning ("13.5" read as 135).
bool Dezimal(std::string_view t, bool vorzeichen) {
  const std::string& komma = Dezimaltrenner();
  std::size_t kommas = 0, minus = 0;
  for (std::size_t i = 0; i < t.size();) {
    if (Ziffer(t[i])) {
      ++i;
    } else if (t[i] == ',' || t[i] == '.') {
      ++kommas;
      ++i;
    } else if (!komma.empty() && t.compare(i, komma.size(), komma) == 0) {
      ++kommas;
      i += komma.size();
    } else if (vorzeichen && t[i] == '-') {
      ++minus;
      ++i;
    } else {
      return false;
    }
  }
  return kommas <= 1 && minus <= 1;
}

}  // namespace

std::optional<std::string> FilterText(Eingabefilter filter, std::string_view neu, int32_t Sprache) {
  if (neu.empty()) return std::string();
  std::string t(neu);
  switch (filter) {
    case Eingabefilter::GanzeZahl:
      for (char c : t) {
        if (!Ziffer(c)) return std::nullopt;
      }
      return t;
    case Eingabefilter::Datum:
      for (char c : t) {
        if (!Ziffer(c) && c != '.' && c != DatumTrenner(Sprache)) return std::nullopt;
      }
      return t;
    case Eingabefilter::Projektnummer:
      for (char& c : t) {
        if (c == 'p') c = 'P';
        if (!Ziffer(c) && c != '-' && c != 'P') return std::nullopt;
      }
      return t;
    case Eingabefilter::Dezimal:
      if (!Dezimal(t, false)) return std::nullopt;
      return t;
    case Eingabefilter::DezimalVorzeichen:
      if (!Dezimal(t, true)) return std::nullopt;
      return t;
    case Eingabefilter::Text:
      if (t.find_first_of("\"'") != std::string::npos) return std::nullopt;
      return t;
    case Eingabefilter::NurLoeschen:
    case Eingabefilter::Keine:
      break;
  }
  return std::nullopt;
}

bool EnterWeiter(Eingabefilter filter) {
  return filter == Eingabefilter::Dezimal || filter == Eingabefilter::DezimalVorzeichen ||
         filter == Eingabefilter::Text;
}

}  // namespace karvelo
