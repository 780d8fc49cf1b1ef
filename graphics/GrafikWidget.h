#pragma once
// The OpenGL surface of the 3D view: a QOpenGLWidget that only forwards
// context set-up and painting to its owner. Errors in the callbacks are shown
// and kept out of Qt (guarded). Mouse events are seen by the owner through an
// event filter.

#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <functional>

#include "graphics/GlApi.h"

namespace karvelo {

class GrafikWidget final : public QOpenGLWidget {
 public:
  // A double-buffered RGBA format with 8 bits a channel and a 24-bit depth
  // buffer, no stencil, in the compatibility profile (immediate mode).
  static QSurfaceFormat Format();

  // Starts finding out on a worker thread whether a context of Format() can
  // be made: the OpenGL driver's libraries load there while the window is
  // still being built. The function returned waits for the answer (the
  // first call; later calls repeat it). Needs the application object, and
  // no OpenGL surface may be made until the answer has been taken.
  static std::function<bool()> FormatImHintergrundPruefen();

  explicit GrafikWidget(QWidget* parent = nullptr);

  // Called once with the context current; `ok` is false when no valid
  // context could be made.
  std::function<void(bool ok)> BeiInit;
  // Called with the context current for every frame.
  std::function<void()> BeimZeichnen;

  GlDirekt& Gl() { return gl_; }

 protected:
  void initializeGL() override;
  void paintGL() override;

 private:
  GlDirekt gl_;
};

}  // namespace karvelo
