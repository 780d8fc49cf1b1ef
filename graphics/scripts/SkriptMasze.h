#pragma once
// The report's readers of single dimensions out of the hanger drawing scripts:
// the report draws the hanger parts to the dimensions of the 3D view by
// looking for fixed section labels ("Quad : Rueckwand Aussen", "Block : Rohr",
// …) and reading fixed fields of lines a fixed distance below each label.
//
// Every reader takes its out-values first (in/out: a value is written only
// when its field parses, so it keeps the caller's value otherwise), then the
// resource name. All lengths are millimetres of the part. The result is true
// when at least one field of a found label did not parse, false otherwise
// (also false for a script without lines).
//
// Raises karvelo::ResourceError for a name without resource and
// karvelo::ScriptRangeError when a label's referenced line lies past the end
// of the script or has fewer fields than the one read (the shipped scripts
// always provide them). Numbers are read with either decimal separator.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/panel/Punkt.h"

namespace karvelo {

class ScriptRangeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A field read strictly that holds no number.
class ScriptFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace karvelo

// The script's lines as the report reads them: the first line at index 0,
// CR dropped, text after the last line feed dropped; an empty resource gives
// an empty list. Raises karvelo::ResourceError for an unknown name.
std::vector<std::string> GrafikDateiZeilen(std::string_view DateiPfad);

// Upper part of model 1 (and the lower part of every model): back plate top
// and bottom (Oben, Unten, signed heights), side plate depth, half width and
// plate thickness.
bool HZ_H1_DatenLaden(float& Oben, float& Unten, float& Tiefe, float& Breite, float& BlDicke,
                      std::string_view DateiPfad);

// Upper part of the A models: length and overhang of the top plate, half
// width, plate thickness, and the width and thickness of the angle bracket.
bool HZ_H1A_DatenLaden(float& Laenge, float& Ueberstand, float& Breite, float& BlDicke,
                       float& WinkelBreite, float& WinkelBl, std::string_view DateiPfad);

// Upper part of model 2 (C profile with two slotted holes).
bool HZ_H2_DatenLaden(float& Oben, float& Unten, float& Tiefe, float& Breite, float& BlDicke,
                      float& LLBreite, float& LLAbstand, std::string_view DateiPfad);

// Connection piece of the models without "A": flat bars and tube. Innen is
// set to 50 before reading.
bool HZ_HV_DatenLaden(float& Abstand, float& Laenge, float& Breite, float& BlDicke, float& Innen,
                      float& RAbstand, float& RLaenge, float& RDurchmesser, float& RBlDicke,
                      std::string_view DateiPfad);

// Connection piece of the A models (one bent bar with a window). Innen is set
// to 50 before reading; Abstand becomes 0 with the outer edge label.
bool HZ_HVA_DatenLaden(float& Abstand, float& Laenge, float& Breite, float& BlDicke, float& Innen,
                       float& Oben, float& RAbstand, float& RLaenge, float& RDurchmesser,
                       float& RBlDicke, std::string_view DateiPfad);

// Cast-in insert. Typ becomes 1 (short channel, two headed bolts; line 9 of
// the script is exactly "  Block : Bolzen") or 2 (angle with headed bolts).
// BlechKoords receives the 7 outline points of the side sheet in side view
// (X = script x, Y = -script z, a page offset downwards; Z = 0); those fields
// are read strictly: one that does not parse raises karvelo::ScriptFormatError.
bool HZ_HE_DatenLaden(float& Hoehe, float& Breite, float& Oeffnung, float& BlDicke, float& BolzenD,
                      float& BolzenL, float& BKopfD, float& BKopfH,
                      std::vector<TPunkt>& BlechKoords, int32_t& Typ, std::string_view DateiPfad);

// Reinforcement bar of the insert: diameter, horizontal offset, height of the
// bend and the (signed) lower end.
bool HZ_HEB_DatenLaden(float& BewehrungD, float& BewehrungA, float& BewehrungH, float& BewehrungU,
                       std::string_view DateiPfad);
