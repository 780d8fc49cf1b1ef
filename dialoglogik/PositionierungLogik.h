#pragma once
// The corner-positioning dialog (TF_Positionierung): two working panels on
// restraint anchors (copies of project panels, never written back), the
// inputs that override their values and the fastening radius drawn around
// each panel's first anchor. Lengths in mm, shown with one decimal.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TFertigteilEJ;

namespace karvelo {

// The fastening sizes: item text, radius (mm), anchor diameter (mm).
struct Befestigung {
  const char* Text;
  float Radius;
  float Durchmesser;
};
inline constexpr std::array<Befestigung, 3> kBefestigungen = {
    {{"M12", 105, 12}, {"M16", 127.5f, 16}, {"M20", 150, 20}}};
// The corner return a newly switched-on corner gets, mm.
inline constexpr float kEckeStandard = 220;

// What the edits of one panel show.
struct PositionierungFelder {
  std::string Dicke;     // panel thickness
  std::string Abstand;   // wall distance
  std::string Pos;       // first anchor from the panel's left edge: B/2 - PosX
  int32_t Ankertyp = 0;  // item of the type box: load class - 1
  std::string Laenge;    // first anchor's profile length
};
PositionierungFelder PositionierungAnzeigen(const TFertigteilEJ& fe);

// Leaving an edit: a readable number is taken, an unreadable text changes
// nothing (false). The thickness is limited by the panel; the wall distance
// also sets every anchor's air gap; the anchor distance v moves the first
// anchor to PosX = B/2 - v (the others stay).
bool PlattenDickeSetzen(TFertigteilEJ& fe, std::string_view text);
bool WandabstandSetzen(TFertigteilEJ& fe, std::string_view text);
bool AnkerAbstandSetzen(TFertigteilEJ& fe, std::string_view text);
// A profile length typed or picked: every anchor gets it (within the type's
// limits).
bool ProfillaengeSetzen(TFertigteilEJ& fe, std::string_view text);

// A new anchor type (load class 1 to 8) for every anchor. `getippt`: the
// text of the length box when its length was typed, not picked from the
// list; such a length above 10 mm is carried over to the new type. Returns
// the new type's standard lengths for the length box's list.
std::vector<std::string> AnkertypSetzen(TFertigteilEJ& fe, int32_t laststufe,
                                        const std::string* getippt);

// The fastening size `item` (0 M12, 1 M16, anything else M20): every anchor
// of fe gets its diameter; returns its radius.
float BefestigungSetzen(TFertigteilEJ& fe, int32_t item);

// The position name (the panel's name, also empty) and the anchors' detail
// name, as the sheet labels them.
void PositionSetzen(TFertigteilEJ& fe, const std::string& text);
void DetailSetzen(TFertigteilEJ& fe, const std::string& text);

// The corner return after its check box changed: 0 when unchecked; when
// checked, the return it had, or 220 mm when it had none.
float EckeUmschalten(bool an, float ecke);
// The return typed into its edit, or `bisher` when the text is no number.
float EckeLesen(std::string_view text, float bisher);
// How the edit shows the return: a plain number ("220", "37,5").
std::string EckeText(float ecke);

}  // namespace karvelo
