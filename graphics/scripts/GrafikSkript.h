#pragma once
// Drawing scripts: plain-text resources that describe the fastening parts of
// the panel hangers (hangers, connection pieces, cast-in inserts and their
// reinforcement, sleeve dowels, nuts) as faces in millimetres, grouped into
// named blocks. Two sets exist, "GRAFIK3D…" with decimal commas and
// "PGRAFIK3D…" with decimal points; the settings' script set
// (Programmeinstellungen::AnkerDat, "" or "P") selects one: it is put before
// the set-independent name the part model keeps (TBauteil::Dateien).
//
// The 3D view reads a script once into a line array (GrafikDateiOeffnen),
// parses it once (karvelo::ParseScript) and draws the parsed elements every
// frame (KoordinatenLesen) inside the transform that places the part. Drawing
// never parses text and never throws: an element whose fields do not parse is
// dropped when the script is parsed, so it draws nothing.
//
// Fields of a line are separated by every ':' and ';' (empty fields count).
// Numbers are read with either decimal separator, so both sets draw the same
// picture whatever the machine's locale.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/scripts/IGl.h"

// The line array of the named script resource as the 3D view keeps it:
// element 0 is always empty, element k the k-th line without CR and LF; text
// after the last line feed is dropped; an empty resource gives only element 0.
// The name is compared without regard to case. Raises karvelo::ResourceError
// when no resource has that name.
std::vector<std::string> GrafikDateiOeffnen(std::string_view DateiPfad);

// The same for a text already in memory.
std::vector<std::string> GrafikTextZeilen(std::string_view Text);

namespace karvelo {

// Segments of a full circle and of a quarter; the angle step is 2π/20.
inline constexpr int32_t kKreis = 20;
inline constexpr int32_t kViertel = 5;

// One line of a script after parsing. Values are kept in millimetres and
// radians exactly as read; the element kind decides which are used.
struct ScriptElement {
  enum class Kind : uint8_t {
    NoKeyword,  // a data line, a label, a blank or a misspelt keyword
    Break,
    Poly,
    Quad,
    Line,
    Circle,
    CircIn,
    CircOut,
    WideArc,
    ArcOut,
    ArcIn,
    Arc,
    Dropped  // a keyword whose fields do not parse: draws nothing
  };
  Kind kind = Kind::NoKeyword;
  bool dataLine = false;            // third character a minus sign or a digit
  bool quadCorners = false;         // fields 0-2, 4-6, 8-10, 12-14 parsed
  bool polyPoint = false;           // fields 0-2 parsed
  bool nextIsData = false;          // the following line is a data line
  bool hasPartner = false;          // Circle/Arc: the following line completes it
  std::array<double, 18> f{};       // field values by field number
  std::array<double, 4> partner{};  // partner centre (3) and radius
};

class ParsedScript {
 public:
  ParsedScript() = default;
  explicit ParsedScript(std::vector<ScriptElement> elements) : elements_(std::move(elements)) {}
  const std::vector<ScriptElement>& Elements() const { return elements_; }
  bool Empty() const { return elements_.empty(); }

 private:
  std::vector<ScriptElement> elements_;
};

// Parses a line array (as GrafikDateiOeffnen gives it). Never throws.
ParsedScript ParseScript(const std::vector<std::string>& s);

// Field splitting and the data-line test, shared with the report's readers.
std::vector<std::string> ScriptFields(std::string_view line);
bool IsScriptDataLine(std::string_view line);

// `Number` rounded to `PointPos` decimals, an exact half to the even neighbour.
double RoundKomma(double Number, int32_t PointPos);

}  // namespace karvelo

// Draws a parsed script with the current matrices, colour and state of `gl`.
// Millimetres are divided by 1000 / MFaktor (MFaktor 1: script millimetres
// become metres, the unit of the panel scene). Leaves no primitive open.
void KoordinatenLesen(karvelo::IGl& gl, const karvelo::ParsedScript& s, float MFaktor);

// Parses and draws in one go (tests and one-off drawings).
void KoordinatenLesen(karvelo::IGl& gl, const std::vector<std::string>& s, float MFaktor);
