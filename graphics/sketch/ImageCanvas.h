#pragma once
// The canvas on a QImage, painted with QPainter without antialiasing (text
// excepted), keeping the pixel conventions of SketchCanvas. Text is set in
// Liberation Sans at 96 dots per inch (10 points are 13 pixels). Needs a
// QGuiApplication (text and the window colour).

#include <QImage>
#include <functional>

#include "graphics/sketch/SketchCanvas.h"

class QLabel;

namespace karvelo {

class ImageCanvas final : public SketchCanvas {
 public:
  // A canvas of width x height pixels (at least 1 x 1); the bitmap is made
  // white by Clear, which every sketch calls first.
  ImageCanvas(int32_t width, int32_t height);

  int32_t Width() const override { return image_.width(); }
  int32_t Height() const override { return image_.height(); }
  Size TextExtent(const std::string& text) const override;

  const QImage& Image() const { return image_; }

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
  QImage image_;
};

// Paints a sketch onto an image label, the way an image control is
// repainted: `malen` draws on a fresh canvas of the label's current size,
// which then replaces the label's picture. A null label is skipped. A label
// whose picture should follow a resizable window needs an ignored size
// policy, so that its picture does not hold the window at its size.
void SkizzeAufBild(QLabel* ti, const std::function<void(SketchCanvas&)>& malen);

}  // namespace karvelo
