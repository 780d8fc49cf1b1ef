#pragma once
// Helpers of the 3D view tests: a fixture with the technical data tables the
// scenes draw from, a real OpenGL context drawing into a frame buffer (under
// a virtual X server), saving a render to look at, and the view's background.

#include <QColor>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>
#include <string>

#include "tests/support/TestSupport.h"

namespace karvelo::test {

// The settings of a started program with the hanger, compression-tension
// anchor and compression screw tables and the wind data set.
class TechnischeDatenTest : public GlobalsTest {
 protected:
  void SetUp() override;
};

// A compatibility-profile context current on an offscreen surface, drawing
// into a frame buffer of breite x hoehe with a depth buffer. Not Ok() when
// the platform is not xcb or no context or frame buffer could be made.
class Kontext {
 public:
  Kontext(int breite, int hoehe);
  ~Kontext();
  Kontext(const Kontext&) = delete;
  Kontext& operator=(const Kontext&) = delete;
  bool Ok() const { return ok_; }
  QImage Bild() { return fbo_->toImage(); }

 private:
  QOffscreenSurface surface_;
  QOpenGLContext context_;
  std::unique_ptr<QOpenGLFramebufferObject> fbo_;
  bool ok_ = false;
};

// Saves the render as <name>.png in the folder KARVELO_BILDER names, when it
// is set.
void Speichern(const QImage& bild, const std::string& name);

// The view's background colour (within 2 of each channel).
bool Hintergrund(const QColor& c);

}  // namespace karvelo::test
