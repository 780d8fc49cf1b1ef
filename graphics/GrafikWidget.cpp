#include "graphics/GrafikWidget.h"

#include <QOpenGLContext>
#include <future>

#include "ui/Interaktion.h"

namespace karvelo {

QSurfaceFormat GrafikWidget::Format() {
  QSurfaceFormat f;
  f.setRenderableType(QSurfaceFormat::OpenGL);
  f.setProfile(QSurfaceFormat::CompatibilityProfile);
  f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  f.setRedBufferSize(8);
  f.setGreenBufferSize(8);
  f.setBlueBufferSize(8);
  f.setAlphaBufferSize(8);
  f.setDepthBufferSize(24);
  f.setStencilBufferSize(0);
  return f;
}

std::function<bool()> GrafikWidget::FormatImHintergrundPruefen() {
  std::shared_future<bool> antwort = std::async(std::launch::async, [] {
                                       // Made and freed on this thread; never made current, it only
                                       // proves that the driver loads and offers the format.
                                       QOpenGLContext probe;
                                       probe.setFormat(Format());
                                       return probe.create();
                                     }).share();
  return [antwort] { return antwort.get(); };
}

GrafikWidget::GrafikWidget(QWidget* parent) : QOpenGLWidget(parent) {
  setFormat(Format());
  setFocusPolicy(Qt::ClickFocus);
}

void GrafikWidget::initializeGL() {
  guarded(this, [&] {
    const bool ok = context() != nullptr && context()->isValid();
    if (BeiInit) BeiInit(ok);
  });
}

void GrafikWidget::paintGL() {
  guarded(this, [&] {
    if (BeimZeichnen) BeimZeichnen();
  });
}

}  // namespace karvelo
