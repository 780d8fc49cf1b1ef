#include "graphics/sketch/ImageCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/Text.h"

namespace karvelo {

namespace {

constexpr int kDotsPerMeter = 3780;  // 96 dots per inch

QColor ToQColor(const Color& c) {
  if (c.window) {
    if (QGuiApplication::instance() != nullptr) {
      return QGuiApplication::palette().color(QPalette::Window);
    }
    return QColor(240, 240, 240);
  }
  return QColor(c.r, c.g, c.b);
}

QFont SketchFont(int32_t points) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, RoundToInt32Or(points * 96.0 / 72.0, 1)));
  return f;
}

QPen ToQPen(const CanvasState& s) {
  QPen pen(ToQColor(s.penColor));
  pen.setWidth(s.penWidth);
  pen.setCosmetic(true);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  // The dash patterns of the desktop canvases' one-pixel pens, in pixels.
  switch (s.penStyle) {
    case PenStyle::Solid:
      pen.setStyle(Qt::SolidLine);
      break;
    case PenStyle::Dash:
      pen.setDashPattern({18, 6});
      break;
    case PenStyle::Dot:
      pen.setDashPattern({3, 3});
      break;
    case PenStyle::DashDot:
      pen.setDashPattern({9, 6, 3, 6});
      break;
  }
  return pen;
}

QBrush ToQBrush(const CanvasState& s) {
  switch (s.brushStyle) {
    case BrushStyle::Solid:
      return QBrush(ToQColor(s.brushColor), Qt::SolidPattern);
    case BrushStyle::Cross:
      return QBrush(ToQColor(s.brushColor), Qt::CrossPattern);
    case BrushStyle::Clear:
      break;
  }
  return QBrush(Qt::NoBrush);
}

// The box of two corners in any order, right and bottom exclusive; false
// when it covers no pixel.
bool Box(Point a, Point b, QRect& r) {
  const int l = std::min(a.x, b.x), rr = std::max(a.x, b.x);
  const int t = std::min(a.y, b.y), bb = std::max(a.y, b.y);
  if (rr <= l || bb <= t) return false;
  r = QRect(l, t, rr - l, bb - t);  // the pixels covered
  return true;
}

// An outline rectangle of a one-pixel cosmetic pen covers width + 1 pixels,
// so the outline of the pixel box r is drawn on the rectangle one smaller.
QRect Umriss(const QRect& r) { return QRect(r.x(), r.y(), r.width() - 1, r.height() - 1); }

class Maler {
 public:
  explicit Maler(QImage& image, const CanvasState& s) : p_(&image) {
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setBackgroundMode(Qt::TransparentMode);
    p_.setPen(ToQPen(s));
    p_.setBrush(ToQBrush(s));
  }
  QPainter& operator*() { return p_; }
  QPainter* operator->() { return &p_; }

 private:
  QPainter p_;
};

double Winkel(double cx, double cy, Point p) {
  // Degrees counter-clockwise on the screen from the ray to the right.
  return std::atan2(cy - p.y, p.x - cx) * 180.0 / std::numbers::pi;
}

}  // namespace

ImageCanvas::ImageCanvas(int32_t width, int32_t height)
    : image_(std::max(1, width), std::max(1, height), QImage::Format_RGB32) {
  image_.setDotsPerMeterX(kDotsPerMeter);
  image_.setDotsPerMeterY(kDotsPerMeter);
  image_.fill(Qt::white);
}

Size ImageCanvas::TextExtent(const std::string& text) const {
  if (text.empty()) return {};
  const QFontMetrics fm(SketchFont(State().fontSize), &image_);
  return {fm.horizontalAdvance(QString::fromStdString(text)), fm.height()};
}

void ImageCanvas::DoClear() { image_.fill(Qt::white); }

void ImageCanvas::DoLine(Point from, Point to) {
  if (from == to) return;  // the end point is left out, so nothing remains
  // QPainter sets both end points with a square cap (with a flat cap it
  // leaves out whichever end its rasteriser reaches last), so the line is
  // drawn to the pixel before the end point on its major axis.
  const int dx = to.x - from.x, dy = to.y - from.y;
  const int n = std::max(std::abs(dx), std::abs(dy));
  const QPoint vorEnde(from.x + RoundToInt32Or(static_cast<double>(dx) * (n - 1) / n, 0),
                       from.y + RoundToInt32Or(static_cast<double>(dy) * (n - 1) / n, 0));
  Maler p(image_, State());
  QPen pen = p->pen();
  pen.setCapStyle(Qt::SquareCap);
  p->setPen(pen);
  if (vorEnde == QPoint(from.x, from.y)) {
    p->drawPoint(vorEnde);
  } else {
    p->drawLine(QPoint(from.x, from.y), vorEnde);
  }
}

void ImageCanvas::DoRectangle(Point a, Point b) {
  QRect r;
  if (!Box(a, b, r)) return;
  Maler p(image_, State());
  const QBrush brush = p->brush();
  if (brush.style() != Qt::NoBrush) p->fillRect(r, brush);
  p->setBrush(Qt::NoBrush);
  p->drawRect(Umriss(r));
}

void ImageCanvas::DoEllipse(Point a, Point b) {
  QRect r;
  if (!Box(a, b, r)) return;
  Maler p(image_, State());
  p->drawEllipse(Umriss(r));
}

void ImageCanvas::DoArc(Point a, Point b, Point start, Point end) {
  QRect r;
  if (!Box(a, b, r)) return;
  const double cx = (std::min(a.x, b.x) + std::max(a.x, b.x)) / 2.0;
  const double cy = (std::min(a.y, b.y) + std::max(a.y, b.y)) / 2.0;
  const double w0 = Winkel(cx, cy, start);
  double span = Winkel(cx, cy, end) - w0;
  while (span <= 0) span += 360;
  while (span > 360) span -= 360;
  Maler p(image_, State());
  p->drawArc(Umriss(r), RoundToInt32Or(w0 * 16, 0), RoundToInt32Or(span * 16, 0));
}

void ImageCanvas::DoPolygon(const std::vector<Point>& points) {
  QPolygon poly;
  for (const Point& q : points) poly << QPoint(q.x, q.y);
  Maler p(image_, State());
  p->drawPolygon(poly, Qt::OddEvenFill);
}

void ImageCanvas::DoPolyline(const std::vector<Point>& points) {
  for (std::size_t i = 1; i < points.size(); ++i) DoLine(points[i - 1], points[i]);
}

void ImageCanvas::DoText(Point at, const std::string& text) {
  const QString t = QString::fromStdString(text);
  const QFont font = SketchFont(State().fontSize);
  const QFontMetrics fm(font, &image_);
  Maler p(image_, State());
  if (State().brushStyle == BrushStyle::Solid) {
    p->fillRect(QRect(at.x, at.y, fm.horizontalAdvance(t), fm.height()),
                ToQColor(State().brushColor));
  }
  p->setRenderHint(QPainter::TextAntialiasing, true);
  p->setFont(font);
  p->setPen(ToQColor(State().fontColor));
  p->drawText(at.x, at.y + fm.ascent(), t);
}

void SkizzeAufBild(QLabel* ti, const std::function<void(SketchCanvas&)>& malen) {
  if (ti == nullptr) return;
  ImageCanvas c(ti->width(), ti->height());
  malen(c);
  ti->setPixmap(QPixmap::fromImage(c.Image()));
}

}  // namespace karvelo
