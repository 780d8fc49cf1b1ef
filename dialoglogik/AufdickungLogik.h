#pragma once
// The thickenings and openings dialog (TF_Aufdickung) edits the boxes of a
// panel (its `Form`): a box with a thickness is a thickening, one without an
// opening. The dialog shows a box in cm, measured from the panel's lower
// left corner:
//
// | value | meaning                                  | stored (mm, from the panel centre)    |
// |-------|------------------------------------------|---------------------------------------|
// | x     | left edge of the box from the panel's    | PosX = B/2 - 10 x - Breite/2          |
// | y     | lower edge from the panel's              | PosY = Hoehe/2 + 10 y - H/2           |
// | b, h  | width, height                            | Breite = 10 b, Hoehe = 10 h           |
// | f     | thickness, its sign the face it sits on  | Dicke = 10 |f|; PosZ = D when f > 0    |
//
// (B, H, D the panel's width, height and thickness in mm.) Shown values have
// one decimal.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TFertigteil;
class TVerformung;

namespace karvelo {

// Rows per list (thickenings, openings).
inline constexpr int32_t kAufdickungMaxZeilen = 10;
// Largest thickness magnitude, cm.
inline constexpr float kAufdickungMaxDicke = 2000;

// What the edits and a list row show of box v: x, y, b, h, f.
std::array<std::string, 5> AufdickungTexte(const TVerformung& v, float B, float H);

// Leaving x or b: the width b, at least 0 and at most what is left of the
// panel right of x (B/10 - x), is stored, then the position from x. x itself
// is not limited.
void AufdickungWaagerecht(TVerformung& v, float B, float x, float b);
// Leaving y or h: the same upwards (0 <= h <= H/10 - y).
void AufdickungSenkrecht(TVerformung& v, float H, float y, float h);
// Leaving f: the magnitude limited to 2000 cm (the sign kept), stored as
// the thickness; the box sits on the outer face (PosZ = D) when f > 0, else
// on the inner one. f = 0 makes the box an opening.
void AufdickungDicke(TVerformung& v, float D, float f);

// A row's stored place after the box at place p was deleted.
int32_t AufdickungPlatzNachLoeschen(int32_t platz, int32_t p);

// Whether the dialog may close on the panel as it is: 0 yes; for a panel on
// restraint anchors whose centre of gravity no longer lies between the
// anchors string 46, between them but nearer than 100 mm to one of them
// string 9603, or before the anchor's pressure point string 47 (the
// question whether to delete every box).
int32_t AufdickungSchliessenFrage(const TFertigteil& ft);

}  // namespace karvelo
