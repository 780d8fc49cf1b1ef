/*
 * Public drawing calls pass through here to the backend's Do functions, which read pen, brush and
 * font from the shared state rather than from arguments. Calls with too few points or no text stop
 * here, so no backend sees them. The recorder half turns each call that gets through into an op
 * with its own copy of the state, and later renders the ops as text lines in drawing order.
 */
#include "graphics/sketch/SketchCanvas.h"

#include "core/Text.h"

namespace karvelo {

// The state is reset before the backend runs, so a recorded Clear carries the defaults and not the
// last settings of the previous sketch.
void SketchCanvas::Clear() {
  state_ = CanvasState{};
  pos_ = {};
  DoClear();
}

// The old position is saved first because the pen moves even when the backend paints nothing, as
// for a zero-length line. Polyline, by contrast, leaves the pen position alone.
void SketchCanvas::LineTo(int32_t x, int32_t y) {
  const Point from = pos_;
  pos_ = {x, y};
  DoLine(from, pos_);
}

void SketchCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DoRectangle({x1, y1}, {x2, y2});
}

void SketchCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DoEllipse({x1, y1}, {x2, y2});
}

void SketchCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                       int32_t x4, int32_t y4) {
  DoArc({x1, y1}, {x2, y2}, {x3, y3}, {x4, y4});
}

void SketchCanvas::Polygon(const std::vector<Point>& points) {
  if (points.size() >= 2) DoPolygon(points);
}

void SketchCanvas::Polyline(const std::vector<Point>& points) {
  if (points.size() >= 2) DoPolyline(points);
}

void SketchCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  if (!text.empty()) DoText({x, y}, text);
}

namespace {

// Every point brings its own leading space, so the result can follow the op's name directly.
std::string Punkte(const std::vector<Point>& p) {
  std::string s;
  for (const Point& q : p) {
    s += ' ';
    s += std::to_string(q.x);
    s += ',';
    s += std::to_string(q.y);
  }
  return s;
}

}  // namespace

std::string CanvasOp::Beschreibung() const {
  switch (kind) {
    case Kind::Clear:
      return "Clear";
    case Kind::Line:
      return "Line" + Punkte(points);
    case Kind::Rectangle:
      return "Rect" + Punkte(points);
    case Kind::Ellipse:
      return "Ellipse" + Punkte(points);
    case Kind::Arc:
      return "Arc" + Punkte(points);
    case Kind::Polygon:
      return "Polygon" + Punkte(points);
    case Kind::Polyline:
      return "Polyline" + Punkte(points);
    case Kind::Text:
      return "Text" + Punkte(points) + " '" + text + "'";
  }
  return {};
}

Size CanvasRecorder::TextExtent(const std::string& text) const {
  if (text.empty()) return {};
  const int32_t size = State().fontSize;
  // Rounding happens per code point, before multiplying: at size 8, 4.8 becomes 5, so three code
  // points are 15 wide, not 14.
  const int32_t w = RoundToInt32Or(0.6 * size, 0);
  const int32_t h = RoundToInt32Or(1.6 * size, 0);
  return {w * static_cast<int32_t>(CodePointLength(text)), h};
}

std::vector<std::string> CanvasRecorder::Tabelle() const {
  std::vector<std::string> t;
  t.reserve(ops_.size());
  for (const CanvasOp& op : ops_) t.push_back(op.Beschreibung());
  return t;
}

void CanvasRecorder::Add(CanvasOp::Kind kind, std::vector<Point> points, std::string text) {
  CanvasOp op;
  op.kind = kind;
  op.points = std::move(points);
  op.text = std::move(text);
  // Copied by value, so later setter calls leave earlier ops unchanged.
  op.state = State();
  ops_.push_back(std::move(op));
}

void CanvasRecorder::DoClear() { Add(CanvasOp::Kind::Clear, {}); }
void CanvasRecorder::DoLine(Point from, Point to) { Add(CanvasOp::Kind::Line, {from, to}); }
void CanvasRecorder::DoRectangle(Point a, Point b) { Add(CanvasOp::Kind::Rectangle, {a, b}); }
void CanvasRecorder::DoEllipse(Point a, Point b) { Add(CanvasOp::Kind::Ellipse, {a, b}); }
void CanvasRecorder::DoArc(Point a, Point b, Point start, Point end) {
  Add(CanvasOp::Kind::Arc, {a, b, start, end});
}
void CanvasRecorder::DoPolygon(const std::vector<Point>& points) {
  Add(CanvasOp::Kind::Polygon, points);
}
void CanvasRecorder::DoPolyline(const std::vector<Point>& points) {
  Add(CanvasOp::Kind::Polyline, points);
}
void CanvasRecorder::DoText(Point at, const std::string& text) {
  Add(CanvasOp::Kind::Text, {at}, text);
}

}  // namespace karvelo
