#pragma once
// The fastening type dialog (TF_FT_Typ): one choice per row for the upper
// support parts, the hanger variant and the lower support parts of a panel
// on hangers. The dialog works with codes:
//
//   upper  "DS" compression screw, "ZH" tooth anchor (PK-ZH, also for the
//          ZK and ZL types), "ZW" tooth anchor PK-ZW, "WA" wind anchor
//   hanger "_H" standard hanger, "HA" hanger of the A variant
//   lower  "DS" compression screw, "VD" dowel sleeve, "ZW" tooth anchor,
//          "WA" wind anchor
//
// The page hands in the parts' type codes without their series prefix
// ("DS1", "ZH", "ZWO", "VD", "WA", "H1", "H1A"); the dialog turns them into
// its codes when shown, so OK without a click returns the panel's own kinds.

#include <string>
#include <string_view>

class TFertigteilHZ;

namespace karvelo {

// What the fastening type dialog is given and gives back (by value).
struct FT_TypAuswahl {
  std::string DZo;  // upper support parts
  std::string PKH;  // hanger variant
  std::string DZu;  // lower support parts
};

// The upper row's code of a part type code: "ZH" for "ZH" and for the other
// tooth anchors that are no "ZW…" type ("ZK", "ZL"), "ZW" for a code
// containing "ZW", "WA" for "WA", else "DS".
std::string FT_TypOben(std::string_view code);
// The hanger row's code: "HA" when the code contains "A", else "_H".
std::string FT_TypHaenger(std::string_view code);
// The lower row's code: "VD" for "VD", "ZW" for every tooth anchor (a code
// starting with "Z"), "WA" for "WA", else "DS".
std::string FT_TypUnten(std::string_view code);
// All three.
FT_TypAuswahl FT_TypNormieren(const FT_TypAuswahl& a);

// The radio buttons of the three rows for the dialog's codes
// ("RB_DZo_PK_ZH", "RB_PK_HA", "RB_DZu_PK_VD").
std::string FT_TypKnopfOben(std::string_view code);
std::string FT_TypKnopfHaenger(std::string_view code);
std::string FT_TypKnopfUnten(std::string_view code);
// The code a radio button stands for: the last two characters of its name
// ("RB_PK_H" gives "_H").
std::string FT_TypAusKnopf(std::string_view knopf);

// What the hanger page hands in: the first upper part's, first lower
// part's and first hanger's type code with hyphen, from the fourth
// character on ("PK-DS1" gives "DS1").
FT_TypAuswahl FT_TypVorbereiten(const TFertigteilHZ& ft);

// After OK: the panel's parts rebuilt from the three codes
// (TFertigteilHZ::BauteileInit; pairs whose class matches are kept). The
// page then redraws its sketch, the tree entry and its results.
void FT_TypUebernehmen(const FT_TypAuswahl& a, TFertigteilHZ& ft);

}  // namespace karvelo
