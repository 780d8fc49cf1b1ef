#pragma once
// The decisions of the anchor-channel page's inputs, without widgets: what a
// committed value does to the current channel element, which message or
// question comes first and what each answer does. The controller
// (app/seiten/VKA_Controller.h) reads the controls, shows the messages through
// ui/Interaktion and runs the actions chosen here.
//
// Units: lengths and spacings in mm, loads in kN (as the element holds them);
// texts with the decimal separator Dezimaltrenner().

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Ampel.h"
#include "pages/Eingabe.h"

class TSchieneFertigteil;

namespace karvelo {

// The longest channel the page offers, mm.
inline constexpr float VKA_MaxLaenge = 6050;

// --- Lists that follow the profile ---------------------------------------------------

// The profiles the page offers: "VKA-CE 28/15", "VKA-CE 38/17", "VKA-CE
// 40/25", "VKA-CE 50/31", "VKA-CE 52/34", and after them `Profil` when it is
// another one (an element holding a profile of the channel table the page
// does not offer shows it, and keeps it while it is shown).
std::vector<std::string> VKA_ProfilListe(const std::string& Profil);
// Threads of a profile: "28/" M10; "38/" and "40/" M10, M12, M16; any other
// M12, M16, M20.
std::vector<std::string> VKA_GewindeListe(const std::string& Profil);
// Standard lengths (mm, whole numbers) of a profile, shortest first; "100"
// not for profiles whose name holds "52/" or "53/".
std::vector<std::string> VKA_LaengenListe(const std::string& Profil);
// The material a profile and thread leave no choice of: "A4-70" on "28/" and
// "38/", "A4-50" for M10 on "40/"; std::nullopt where the user chooses.
std::optional<std::string> VKA_MaterialFest(const std::string& Profil, const std::string& Gewinde);

// --- Screw rows -------------------------------------------------------------------------

// The slot a row control stands for: its name split at blanks and "_", the
// last part read as a whole number; -1 when it is none.
int32_t VKA_ZeilenIndex(std::string_view name);

// The five edits of one row: spacing with 0 decimals, the entered loads with
// 2 (permanent or design tension, variable tension, permanent or design
// shear, variable shear).
struct TVKAZeile {
  std::string Abstand, Zug, ZugQ, Quer, QuerQ;
  friend bool operator==(const TVKAZeile&, const TVKAZeile&) = default;
};
std::vector<TVKAZeile> VKA_Zeilen(const TSchieneFertigteil& e);

// How the loads are entered: design loads (subscript "d", white edits) or
// characteristic ones ("G,k", the permanent edits light cyan, the variable
// ones light blue, the second header rows and the variable edits shown).
struct TVKALastModus {
  bool Charakteristisch = false;
  std::string Index;  // subscript of the first header rows
  Rgb Staendig{255, 255, 255};
  Rgb Veraenderlich{255, 255, 255};
};
TVKALastModus VKA_LastModus(bool DesignLasten);

// The four load edits of a row.
enum class VKA_LastArt : uint8_t { Zug, ZugQ, Quer, QuerQ };
// The object name of a load edit of row i ("VKA_TE_Zuglast_" + i, …).
std::string VKA_LastName(VKA_LastArt art, int32_t i);
// The row of the load edit `art` of slot i: a decimal number (0 when the
// text is no number), cut to the largest load of its list the element takes
// in its load mode (TSchieneFertigteil::MaxEingabeLast: characteristic
// loads TSchieneFertigteil::MaxLast, design loads what the page makes of two characteristic
// ones, so that a design load the mode switch made stays as it is when its
// edit is committed unchanged), written into the entered list of its kind,
// the slot's design loads recomputed, shown with 2 decimals; the follow-up
// is the driver.
TEingabe<TSchieneFertigteil> VKA_LastEingabe(VKA_LastArt art, int32_t i);
// Whether the text is a load the row of kind `art` cuts on element `e`
// (the edit then gets the focus back).
bool VKA_LastGekappt(const TSchieneFertigteil& e, VKA_LastArt art, std::string_view text);

// The partial factor gamma_G (`staendig`) or gamma_Q typed into its combo
// ("CB_VKA_staendig", "CB_VKA_veraenderlich"): a decimal number within
// TSchieneFertigteil::MinBeiwert to MaxBeiwert, and not one that leaves an
// entered design load beyond what the element then takes (the project could
// not be saved); shown with 2 decimals; the follow-up is the driver.
TEingabe<TSchieneFertigteil> VKA_BeiwertEingabe(bool staendig);

// Deletes the screw of slot j: every later slot moves one place forward with
// all its values, the last slot is cleared; when slot 0 is then empty it gets
// half the channel length (an element keeps one screw, at mid-length).
void VKA_SchraubeLoeschen(TSchieneFertigteil& e, int32_t j);

// --- The spacing of a slot ----------------------------------------------------------------

enum class VKA_Meldung : uint8_t {
  Keine,
  Warnung,  // a warning with OK
  Frage,    // a warning with OK and Cancel
};

// What the page does after the message.
struct TVKAAbstandAktion {
  float Wert = 0;               // the slot's new spacing, mm (0: empty)
  bool Laenge6050 = false;      // first the channel becomes VKA_MaxLaenge long
  bool LaengeAnpassen = false;  // after the slot took Wert, the length follows the layout
  bool FokusZurueck = false;    // the edit gets the focus back with its text selected
  friend bool operator==(const TVKAAbstandAktion&, const TVKAAbstandAktion&) = default;
};

struct TVKAAbstandEntscheidung {
  VKA_Meldung Art = VKA_Meldung::Keine;
  std::string Text;
  TVKAAbstandAktion Ok;       // without a message, after OK, and after a warning
  TVKAAbstandAktion Abbruch;  // after Cancel of a question
};

// The spacing `text` typed into row i (0 when it is no number):
//  - 0 or less in a later slot empties it;
//  - the screws beyond the longest channel less the stud end distance: the
//    largest spacing that fits (or 0 when not even the screw's minimum
//    spacing fits) with strings 85 + 83/84, the channel becomes 6050 mm;
//  - too small while the screws do not fit the channel: strings 86 to 90,
//    OK takes the slot's minimum and adapts the length, Cancel empties it;
//  - too small: strings 93 to 95, the minimum is taken;
//  - too large for the channel: strings 91, 92, OK adapts the length,
//    Cancel empties the slot.
// The minimum of slot 0 is the stud end distance, of every later slot the
// screw's minimum spacing.
TVKAAbstandEntscheidung VKA_AbstandEntscheiden(const TSchieneFertigteil& e, int32_t i,
                                               std::string_view text);
// Runs an action on slot i: the 6050 mm channel, the slot's spacing, the
// length adapted, the slot's design loads recomputed.
void VKA_AbstandAusfuehren(TSchieneFertigteil& e, int32_t i, const TVKAAbstandAktion& a);
// The length a layout of `summe` mm (all spacings plus the stud end distance)
// asks for among `standard` (whole mm, shortest first): `summe` when it is
// one of them, else the first longer one, else `summe`.
float VKA_AngepassteLaenge(float summe, const std::vector<std::string>& standard);

// --- Channel length -----------------------------------------------------------------------

// Whether every placed screw fits a channel of length L (mm).
bool VKA_LaengePasst(const TSchieneFertigteil& e, float L);
// The OK of string 10: slots whose position lies beyond L less the stud end
// distance are emptied with their loads; when no screw is left, one is
// placed at L / 2 into slot `mitteSlot` (the combo's change: 0; the exits:
// the last slot, which the gap closing moves forward); the channel takes the
// length L with its profile (VKA_LaengeSetzen).
void VKA_LaengeKuerzen(TSchieneFertigteil& e, float L, int32_t mitteSlot);
// The channel becomes L long with its profile (SchieneSetzen: the stud
// layout starts anew with the fewest studs, the screws may be moved along
// the channel again, set edge distances reach the minima); the screws keep
// their positions from the channel start.
void VKA_LaengeSetzen(TSchieneFertigteil& e, float L);
// The standard length to return to when the special length is switched
// off: the combo's text when it is a number, else the first standard length
// not shorter than the channel (the longest when none is).
float VKA_StandardLaengeFuer(const TSchieneFertigteil& e, std::string_view comboText);

// --- Profile and screw ------------------------------------------------------------------------

// The question before a profile change to `Profil` with length L: string 25
// when the new profile is at least as wide as the current channel, else 26,
// each ";" a line break.
std::string VKA_ProfilFrage(const TSchieneFertigteil& e, const std::string& Profil, float L);
// The OK of that question: the element takes the profile with length L (set
// edge distances raised to the new minima), the screw a thread of the new
// list (its own when offered, else the first) and the material the profile
// fixes (else its own); slot 0 is raised to the stud end distance and later
// placed slots to the screw's minimum spacing; when the screws then pass the
// channel's end, the first standard length they fit becomes the length (no
// standard length: the longest, and screws beyond its end are removed); a
// set thickness is raised to the element's minimum thickness then
// (TSchieneFertigteil::DickeAnMindestdicke).
void VKA_ProfilWechseln(TSchieneFertigteil& e, const std::string& Profil, float L);

// A thread chosen in the screw combo.
struct TVKASchraubenWahl {
  bool Angenommen = false;
  std::string Meldung;        // strings 80 to 82 when refused
  std::string Material;       // the material the screw has now
  bool MaterialAktiv = true;  // the material combo may be changed
};
// The thread is taken when the spacings of the placed screws after the first
// reach its minimum spacing: the screw takes it with the material the
// profile fixes (else `Material`, the combo's choice). Otherwise nothing
// changes.
TVKASchraubenWahl VKA_SchraubeWaehlen(TSchieneFertigteil& e, const std::string& Gewinde,
                                      const std::string& Material);

// --- Edge distances and thickness ---------------------------------------------------------------

enum class VKA_Rand : uint8_t { c_11, c_12, e_21, e_22, h };
inline constexpr std::array<VKA_Rand, 5> VKA_Raender = {
    VKA_Rand::c_11, VKA_Rand::c_12, VKA_Rand::e_21, VKA_Rand::e_22, VKA_Rand::h};
// Check box and edit of an edge.
const char* VKA_RandHaken(VKA_Rand r);
const char* VKA_RandEdit(VKA_Rand r);
// The value held (mm; 0 or less: not set) and its minimum: c_1,1 the
// channel's minimum edge distance, c_1,2 its second one, e_2,x the minimum
// end distance, h the element's minimum thickness.
float VKA_RandWert(const TSchieneFertigteil& e, VKA_Rand r);
float VKA_RandMinimum(const TSchieneFertigteil& e, VKA_Rand r);
void VKA_RandSetzen(TSchieneFertigteil& e, VKA_Rand r, float wert);
// The edit's row: a number (-1, and so the minimum, when the text is none)
// raised to the minimum, stored, shown with 0 decimals; the follow-up is the
// driver.
TEingabe<TSchieneFertigteil> VKA_RandEingabe(VKA_Rand r);
// The click on the check box: checked, the edit's text (0 when it is no
// number) raised to the minimum is stored; unchecked, the value is -1. The
// text the edit shows then (checked: the stored value; unchecked: unchanged,
// std::nullopt).
std::optional<std::string> VKA_RandKlick(TSchieneFertigteil& e, VKA_Rand r, bool an,
                                         std::string_view editText);
// The concrete sketch's highlight while an edit is entered: 2 for a name
// holding "11", 1 for "12", 3 for "21", 4 for "22", else 5.
int32_t VKA_RandSkizzenIndex(std::string_view name);

// --- The page's edits -------------------------------------------------------------------------

// The edits of the page that are rows (pages/Eingabe.h), the screw rows'
// loads apart (VKA_LastEingabe): the stud count (the model may correct it;
// the stud spacing shown again), the lever arm (whole mm), the two load
// factors typed into their combos (2 decimals), the five edges and the
// thickness (VKA_RandEingabe) and the two hidden reinforcement edits (whole
// numbers). The special length and the screw spacings ask before they
// change the channel: they are rows of the page's table (pages/Bedienung.h).
std::vector<TEingabe<TSchieneFertigteil>> VKA_Eingabezeilen();

// --- Display ----------------------------------------------------------------------------------

// The track-bar position of a degree of restraint: 10 × degree, whole,
// within 10 to 20.
int32_t VKA_EinspanngradPosition(float Einspanngrad);

}  // namespace karvelo
