#pragma once
// The installation-part chooser (TF_Einbauteil): the part cast into the
// panel that carries a hanger. Seven options in one group: the standard
// insert "PK-HE-" + load class (RB_PKHE), the same with NR reinforcement
// (RB_PKHE_NR), and five anchor channels (RB_VKA_28 ... RB_VKA_52), each
// channel with a label naming its hammer-head screw (LB_VTR_28 ...). Beside
// every option the share of the panel thickness the option needs.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dialoglogik/Auslastung.h"

class TFertigteilHZ;

namespace karvelo {

// The seven options in their order (inserts, then the channels by size) and
// the channels' sizes as their names hold them.
inline constexpr std::array<const char*, 7> kEinbauteilKnoepfe = {
    "RB_PKHE", "RB_PKHE_NR", "RB_VKA_28", "RB_VKA_38", "RB_VKA_40", "RB_VKA_50", "RB_VKA_52"};
inline constexpr std::array<const char*, 5> kEinbauteilGroessen = {"28", "38", "40", "50", "52"};
// The thickness-utilisation labels, in the order of the options.
inline constexpr std::array<const char*, 7> kEinbauteilDickeLabels = {
    "LB_PKHE_Dicke",   "LB_PKHE_NR_Dicke", "LB_VKA_28_Dicke", "LB_VKA_38_Dicke",
    "LB_VKA_40_Dicke", "LB_VKA_50_Dicke",  "LB_VKA_52_Dicke"};
// The channels' thickness needs (mm) in size order.
inline constexpr std::array<float, 5> kEinbauteilSchienenDicke = {80, 107, 115, 136, 189};

// What the chooser is given and gives back (by value).
struct EinbauteilAuswahl {
  std::string Laststufe;   // the hanger's load class ("13,5")
  std::string Einbauteil;  // in: the hangers' part; out: the chosen option's caption
  std::string Schraube;    // out: the chosen channel's screw label ("" for the inserts)
  float Dicke = 0;         // panel thickness, mm
  float MinDicke = 0;      // the hanger's minimum thickness with the standard insert, mm
};

// How the dialog starts for a load class and a current part.
struct EinbauteilZustand {
  std::string PKHE;            // caption of RB_PKHE: "PK-HE-" + load class
  std::string PKHE_NR;         // caption of RB_PKHE_NR: the same + " NR"
  std::array<bool, 5> Frei{};  // channel options enabled, in size order
  // Screw labels the load class names; a label without text here keeps the
  // text it had.
  std::array<std::optional<std::string>, 5> Schrauben;
  std::string Knopf;  // the option selected
};

// Channels and screws by load class ("6,0": 28/15 and 38/17; "8,5" and
// "13,5": 38/17, 40/25, 50/31; "16,0", "22,0": 50/31, 52/34; "38,0", "48,0",
// "70,0": 52/34; any other text none). The option of the current part: a
// channel ("VKA" in the text) by the first size it contains, else 52/34;
// else the NR insert when it contains "NR", else the standard insert. A
// channel the load class does not offer is not preselected: the standard
// insert is.
EinbauteilZustand EinbauteilStart(const EinbauteilAuswahl& a);

// The screw of an option caption: the text of the screw label of the first
// size the caption contains, in size order; "" when it contains none.
std::string EinbauteilSchraube(std::string_view einbauteil,
                               const std::array<std::string, 5>& schrauben);

// Thickness utilisations in option order: standard insert (MinDicke + 20) /
// Dicke, NR insert MinDicke / Dicke, the channels their need / Dicke; the
// hanger form of the display (a thickness of 0 shows a red "-").
std::array<AuslastungAnzeige, 7> EinbauteilAuslastungen(float Dicke, float MinDicke);

// What the hanger page hands in: the first hanger's load class and part,
// the panel thickness and the hanger's minimum thickness.
EinbauteilAuswahl EinbauteilVorbereiten(const TFertigteilHZ& ft);
// After OK: both hangers get the part and the screw. The page recalculates
// next.
void EinbauteilUebernehmen(const EinbauteilAuswahl& a, TFertigteilHZ& ft);

}  // namespace karvelo
