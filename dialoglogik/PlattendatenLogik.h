#pragma once
// The panel data dialog (TF_Plattendaten): name, piece count, remark, the
// detail names under which the panel's fastening parts are listed (shown
// only; they are given in the details dialog) and, for panels, the rows of
// additional built-in and assembly parts. A plain copy of what the dialog
// shows travels into the dialog and back; OK's checks and the write-back
// into the object are here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/ProjektDatei.h"

namespace karvelo {

class Dokument;

// One fastening row: the part's designation (label) and its detail name
// with the names already used for that designation (a disabled combo).
struct PlattenDetailZeile {
  bool Sichtbar = false;
  std::string Bezeichnung;
  std::string Name;
  std::vector<std::string> Namen;
};

// One row of additional parts (one TZusatzDetail of the panel).
struct ZusatzZeile {
  std::string Detail;      // detail name (shown only)
  std::string Bemerkung;   // designation or remark; a row without is not kept
  std::string Anzahl;      // pieces per panel, as typed
  std::string Einbauteil;  // the part
  std::optional<bool> EM;  // true "ET" built-in part, false "MT"; none chosen yet
};

struct PlattendatenDaten {
  Familie Art = Familie::HZ;
  int32_t Index = 0;               // the object's index in its family
  std::vector<std::string> Namen;  // the names of all objects of the family
  std::string Name;
  std::string Anzahl;
  std::string Bemerkung;       // lines separated by "\n"
  int32_t Ueberschrift = 161;  // string id of LB_Haengezuganker (160, 161, 162)
  bool Abstuetzungen = true;   // the support headings shown
  PlattenDetailZeile PKH, DZo_DS, DZo, DZu_DS, DZu;
  bool Zusatz = true;  // the additional-part group shown (not for channels)
  std::vector<ZusatzZeile> Zeilen;
  std::vector<std::string> ZusatzNamen;  // the names of the additional-detail inventory
};

// Longest texts the dialog's fields take, in characters.
inline constexpr int32_t kBemerkungMax = 96;
inline constexpr int32_t kZusatzDetailMax = 5;
inline constexpr int32_t kZusatzBemerkungMax = 75;
inline constexpr int32_t kZusatzAnzahlMax = 3;
inline constexpr int32_t kAnzahlMax = 6;  // the piece count, up to kStueckzahlMax
inline constexpr int32_t kZusatzEinbauteilMax = 20;

// What the dialog shows of object `index` of family `f`, with the names
// already used from the project's detail inventories. Raises
// std::out_of_range for an index outside the family.
PlattendatenDaten PlattendatenVorbereiten(const Dokument& dok, Familie f, int32_t index);

// True when `name` differs from the object's current name and another
// object of the family already carries it (exact comparison).
bool PlattenNameVergeben(const PlattendatenDaten& d, std::string_view name);

// What stops OK: the control to go back to and the message in the language
// `Sprache` (karvelo::kDeutsch or kEnglisch). Checked in this order: an empty name, a name another
// object carries (string 40), a name, remark or row text that would break the project file or
// holds a control or invisible character, a name longer than kNamenMax.
struct PlattendatenFehler {
  std::string Feld;
  std::string Text;
};
std::optional<PlattendatenFehler> PlattendatenPruefen(const PlattendatenDaten& d, int32_t Sprache);

// OK into object `d.Index` of family `d.Art`: name; count when it is a whole
// number (else unchanged); remark; the detail names of the rows shown; for
// panels the additional parts from the rows with a designation, in order
// (a count that is no whole number is 0). The caller rebuilds the
// inventory and refreshes tree and page. Raises std::out_of_range when the
// object no longer exists.
void PlattendatenUebernehmen(const PlattendatenDaten& d, Dokument& dok);

}  // namespace karvelo
