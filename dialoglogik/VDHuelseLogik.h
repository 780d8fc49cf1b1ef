#pragma once
// The dowel sleeve chooser (TF_VDHuelse): the fitting sleeves above (left
// and right dowel) and the mortar sleeve below of a dowel connection. The
// upper choices are five radio buttons, each with the left sleeve as its
// caption and a label beside it with the right sleeve ("RB_VD_16_R" and
// "LB_VD_16_R"); the offered ones depend on the dowel diameter. The lower
// choice is one of two radio buttons.
//
// The sleeve texts are the designations the dowel itself uses (its
// MaszeSetzen writes "Rundhülse Ø 16x100"), so a sleeve read from a dowel
// compares equal to the dialog's caption and a detail keeps one name.

#include <array>
#include <optional>
#include <string>
#include <string_view>

class TFertigteilHZ;

namespace karvelo {

inline constexpr std::string_view kRund12 = "Rundhülse Ø 12,5x85";
inline constexpr std::string_view kRund16 = "Rundhülse Ø 16x100";
inline constexpr std::string_view kOval16 = "Ovalhülse 44/18x100";
inline constexpr std::string_view kRund20 = "Rundhülse Ø 20x140";
inline constexpr std::string_view kOval20 = "Ovalhülse 46/21x140";
inline constexpr std::string_view kMoertelRund = "Rundhülse Ø 40x100";
inline constexpr std::string_view kMoertelOval = "Ovalhülse 60/32x120";

// The five upper buttons in their order, and the two lower ones.
inline constexpr std::array<std::string_view, 5> kVDKnoepfeOben = {
    "RB_VD_12", "RB_VD_16", "RB_VD_16_R", "RB_VD_20", "RB_VD_20_R"};
inline constexpr std::array<std::string_view, 2> kVDKnoepfeUnten = {"RB_VDU_40x100",
                                                                    "RB_VDU_60x120"};

// What the dowel sleeve chooser is given and gives back (by value).
struct VDHuelseAuswahl {
  std::string HuelseL;     // fitting sleeve of the left dowel
  std::string HuelseR;     // fitting sleeve of the right dowel
  std::string HuelseU;     // mortar sleeve of both dowels
  float Durchmesser = 16;  // dowel diameter, mm (12, 16 or 20)
};

// What the dialog shows for its fields: which upper buttons are enabled (in
// the order of kVDKnoepfeOben) and which upper and lower button is selected.
struct VDHuelseZustand {
  std::array<bool, 5> Frei{};
  std::string Oben;
  std::string Unten;
};

// Diameter exactly 20: the two 20 buttons, "RB_VD_20_R" selected when the
// right sleeve is the round one, else "RB_VD_20". Exactly 16: the same with
// the 16 buttons. Any other diameter: only "RB_VD_12". Below:
// "RB_VDU_60x120" when the mortar sleeve is the oval one, else the round.
VDHuelseZustand VDHuelseStart(const VDHuelseAuswahl& a);

// The label beside an upper button: "LB" + the button's name from its third
// character on ("RB_VD_16_R" gives "LB_VD_16_R").
std::string VDHuelseLabel(std::string_view knopf);

// The sleeves a selected button stands for, as its caption and its label's
// caption give them (the default captions).
void VDHuelseObenGewaehlt(std::string_view knopf, VDHuelseAuswahl& a);
void VDHuelseUntenGewaehlt(std::string_view knopf, VDHuelseAuswahl& a);

// What the hanger page hands in: both dowels' upper sleeves, the first
// dowel's lower sleeve and diameter. Nothing when the panel's lower parts
// are no dowel connections.
std::optional<VDHuelseAuswahl> VDHuelseVorbereiten(const TFertigteilHZ& ft);

// After OK: the first dowel gets HuelseL above, the second HuelseR, both
// HuelseU below. False (nothing changed) when the lower parts are no dowel
// connections. The page recalculates next.
bool VDHuelseUebernehmen(const VDHuelseAuswahl& a, TFertigteilHZ& ft);

}  // namespace karvelo
