#pragma once
// The notice box (TF_Warnung) that the hanger page shows before it applies
// one of its options: which of the four notice panels shows and, for panel
// 1, the notice text. OK applies the option, Cancel takes the check box
// back (the page's part). The notices are German in both languages.

#include <cstdint>
#include <string>

namespace karvelo {

// The four panels (the number `Anzeige` takes).
enum WarnungTafel : int32_t {
  kHoeheEin = 0,       // P_Hoehe_Ein: non-standard anchor height and angle on
  kHoeheAus = 1,       // P_HoeheAus: the notice text LB_Aus
  kEinbauteilEin = 2,  // P_Einbauteil_Ein: alternative built-in part on
  kEinbauteilAus = 3,  // P_EinbauteilAus: back to the standard insert
};

// The hanger page's options that ask first.
enum class WarnungOption {
  Hoehe,                    // Ch_PKH_Hoehe: non-standard anchor height and angle
  LastenUnsymmetrisch,      // Ch_PKH_LastenUnsymmetrisch
  Teilsicherheitsbeiwerte,  // Ch_PKH_Teilsicherheitsbeiwerte (20 % reserve)
  Einbauteil,               // Ch_PKH_Einbauteil: alternative built-in part
};

// What the notice box shows: the panel and the text of LB_Aus ("" where the
// panel has its own texts).
struct WarnungAnzeige {
  int32_t Tafel = kHoeheAus;
  std::string AusText;
};

// The notice for an option that was just switched on (`ein`) or off.
WarnungAnzeige WarnungFuer(WarnungOption option, bool ein);

}  // namespace karvelo
