#pragma once
// The surface of the 3D view: a plain widget that shows the last frame of
// the view as a picture. The frame is drawn with OpenGL into a frame buffer
// of a context of its own (on an offscreen surface) only when the scene or
// the size changed (NeuZeichnen, a resize), and read back; a paint of the
// widget for any other reason (the window uncovered, a widget beside it
// repainted, the blinking cursor of an edit) shows that picture again
// without OpenGL. (A QOpenGLWidget makes its whole window composed by
// OpenGL, so that every repaint of any control of the window, every blink
// of an edit's cursor, costs a frame of the window in a software renderer.)
//
// Context set-up and drawing are forwarded to the owner. Errors in the
// callbacks are shown and kept out of Qt (guarded). Mouse events are seen by
// the owner through an event filter.

#include <QImage>
#include <QSurfaceFormat>
#include <QWidget>
#include <functional>
#include <memory>

#include "graphics/GlApi.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace karvelo {

class GrafikWidget final : public QWidget {
  Q_OBJECT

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
  ~GrafikWidget() override;

  // Called once with the context current, before the first frame; `ok` is
  // false when no valid context could be made.
  std::function<void(bool ok)> BeiInit;
  // Called with the context current and the frame buffer bound for every
  // frame drawn.
  std::function<void()> BeimZeichnen;

  GlDirekt& Gl() { return gl_; }

  // The scene changed: the next paint draws a new frame.
  void NeuZeichnen();
  // Makes the view's context current (nothing before it exists).
  void makeCurrent();
  void doneCurrent();
  // The context, or nullptr before the first paint.
  QOpenGLContext* context() const { return kontext_.get(); }
  // The last frame drawn (null before the first).
  QImage grabFramebuffer() const { return bild_; }
  // How many frames were drawn with OpenGL (a paint that shows the last
  // frame again draws none).
  int64_t Frames() const { return frames_; }

 signals:
  // A new frame is on the screen.
  void frameSwapped();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool Einrichten();
  void Rendern(QSize pixel);

  GlDirekt gl_;
  std::unique_ptr<QOpenGLContext> kontext_;
  std::unique_ptr<QOffscreenSurface> flaeche_;
  std::unique_ptr<QOpenGLFramebufferObject> puffer_;
  QImage bild_;
  bool eingerichtet_ = false, ok_ = false;
  bool neu_ = true;
  int64_t frames_ = 0;
};

}  // namespace karvelo
