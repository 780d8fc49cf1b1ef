#pragma once
// The small drawing surface the 2D sketches paint on: the bitmap of an image
// control with a pen, a brush and a font, in integer pixels (origin top left,
// y downwards). Two backends: ImageCanvas paints with QPainter on a QImage,
// CanvasRecorder keeps every call so sketches can be checked as call tables
// without a display.
//
// Pixel conventions (those of the desktop canvases the sketches were drawn
// for, kept so the sketches look exactly as designed):
//  - Rectangle and Ellipse take two corners of a bounding box whose right and
//    bottom edges are exclusive: (0, 0)-(10, 10) covers pixels 0 to 9. The
//    corners may come in any order. The outline is drawn with the pen and the
//    inside filled with the brush (nothing for a clear brush).
//  - LineTo draws from the pen position to the point without setting the end
//    point itself; Polyline likewise leaves out its last point. Polygon closes
//    its outline and fills it with the brush.
//  - Arc draws along the ellipse of its box counter-clockwise as seen on the
//    screen, from the ray through the start point to the ray through the end
//    point; equal rays draw the whole ellipse.
//  - TextOut places the text's top-left corner; the text background is the
//    brush colour when the brush is solid, else transparent.
//  - A cross-hatched brush paints only its hatch lines (the background stays
//    as it was); the hatch grid is fixed to the bitmap, so two cross-hatched
//    fills over each other paint the same lines.
// Every sketch starts with Clear(), which gives a fresh white bitmap with
// the default state below.

#include <cstdint>
#include <string>
#include <vector>

namespace karvelo {

struct Color {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  // The system's window background colour (the colour behind the controls);
  // r, g, b are then not used. A backend resolves it when it paints.
  bool window = false;

  friend bool operator==(const Color&, const Color&) = default;
};

namespace farbe {
inline constexpr Color Schwarz{0, 0, 0};
inline constexpr Color Weiss{255, 255, 255};
inline constexpr Color Rot{255, 0, 0};
inline constexpr Color Silber{192, 192, 192};
inline constexpr Color Grau{128, 128, 128};
inline constexpr Color Navy{0, 0, 128};
inline constexpr Color Hellgrau{220, 220, 220};
inline constexpr Color Fenster{0, 0, 0, true};
}  // namespace farbe

enum class PenStyle { Solid, Dash, Dot, DashDot };
enum class BrushStyle { Solid, Clear, Cross };

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int32_t cx = 0;
  int32_t cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Pen, brush and font. A fresh bitmap has a black solid pen of 1 pixel, a
// white solid brush and a black font of 8 points (the face is the backend's
// one sketch face and never changes).
struct CanvasState {
  Color penColor = farbe::Schwarz;
  int32_t penWidth = 1;
  PenStyle penStyle = PenStyle::Solid;
  Color brushColor = farbe::Weiss;
  BrushStyle brushStyle = BrushStyle::Solid;
  Color fontColor = farbe::Schwarz;
  int32_t fontSize = 8;  // points
  friend bool operator==(const CanvasState&, const CanvasState&) = default;
};

class SketchCanvas {
 public:
  virtual ~SketchCanvas() = default;

  // Size of the bitmap in pixels.
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;

  // A fresh white bitmap of the canvas size and the default state; the pen
  // position goes to (0, 0).
  void Clear();

  // State (kept until changed again or until Clear).
  void SetPenColor(Color c) { state_.penColor = c; }
  void SetPenWidth(int32_t w) { state_.penWidth = w < 1 ? 1 : w; }
  void SetPenStyle(PenStyle s) { state_.penStyle = s; }
  void SetBrushColor(Color c) { state_.brushColor = c; }
  void SetBrushStyle(BrushStyle s) { state_.brushStyle = s; }
  void SetFontColor(Color c) { state_.fontColor = c; }
  void SetFontSize(int32_t points) { state_.fontSize = points < 1 ? 1 : points; }
  const CanvasState& State() const { return state_; }

  void MoveTo(int32_t x, int32_t y) { pos_ = {x, y}; }
  // A line from the pen position to (x, y), then the pen position is (x, y).
  void LineTo(int32_t x, int32_t y);
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // (x3, y3) start point, (x4, y4) end point of the arc's rays.
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4);
  void Polygon(const std::vector<Point>& points);
  void Polyline(const std::vector<Point>& points);
  void TextOut(int32_t x, int32_t y, const std::string& text);
  // Width and height of a UTF-8 text in the current font; (0, 0) for "".
  virtual Size TextExtent(const std::string& text) const = 0;

 protected:
  // What the backend draws; the state is in State().
  virtual void DoClear() = 0;
  virtual void DoLine(Point from, Point to) = 0;
  virtual void DoRectangle(Point a, Point b) = 0;
  virtual void DoEllipse(Point a, Point b) = 0;
  virtual void DoArc(Point a, Point b, Point start, Point end) = 0;
  virtual void DoPolygon(const std::vector<Point>& points) = 0;
  virtual void DoPolyline(const std::vector<Point>& points) = 0;
  virtual void DoText(Point at, const std::string& text) = 0;

 private:
  CanvasState state_;
  Point pos_;
};

// One recorded drawing call with the state in force when it was made.
struct CanvasOp {
  enum class Kind { Clear, Line, Rectangle, Ellipse, Arc, Polygon, Polyline, Text };
  Kind kind = Kind::Clear;
  std::vector<Point> points;  // Line: from, to; Rectangle/Ellipse: two corners;
                              // Arc: two corners, start, end; Text: top left
  std::string text;
  CanvasState state;

  // A compact line for call tables, e.g. "Rect 49,30 199,130",
  // "Line 10,5 10,20", "Text 120,132 'l'"; the state is not part of it.
  std::string Beschreibung() const;
};

// Keeps every call. Text extents follow a fixed rule, so recorded tables do
// not depend on fonts: a code point is rnd(0.6 · size) pixels wide and a
// line rnd(1.6 · size) pixels high (size in points).
class CanvasRecorder final : public SketchCanvas {
 public:
  CanvasRecorder(int32_t width, int32_t height) : width_(width), height_(height) {}
  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  Size TextExtent(const std::string& text) const override;

  const std::vector<CanvasOp>& Ops() const { return ops_; }
  // The Beschreibung of every op, in order.
  std::vector<std::string> Tabelle() const;

 protected:
  void DoClear() override;
  void DoLine(Point from, Point to) override;
  void DoRectangle(Point a, Point b) override;
  void DoEllipse(Point a, Point b) override;
  void DoArc(Point a, Point b, Point start, Point end) override;
  void DoPolygon(const std::vector<Point>& points) override;
  void DoPolyline(const std::vector<Point>& points) override;
  void DoText(Point at, const std::string& text) override;

 private:
  void Add(CanvasOp::Kind kind, std::vector<Point> points, std::string text = {});
  int32_t width_;
  int32_t height_;
  std::vector<CanvasOp> ops_;
};

}  // namespace karvelo
