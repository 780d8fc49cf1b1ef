#include "graphics/GrafikWidget.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <cmath>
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

GrafikWidget::GrafikWidget(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::ClickFocus);
  // The picture covers the whole widget: nothing to clear behind it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

GrafikWidget::~GrafikWidget() {
  // The frame buffer goes with the context it was made in.
  if (kontext_ != nullptr && flaeche_ != nullptr && kontext_->makeCurrent(flaeche_.get())) {
    puffer_.reset();
    kontext_->doneCurrent();
  }
}

void GrafikWidget::NeuZeichnen() {
  neu_ = true;
  update();
}

void GrafikWidget::makeCurrent() {
  if (kontext_ != nullptr && flaeche_ != nullptr) kontext_->makeCurrent(flaeche_.get());
}

void GrafikWidget::doneCurrent() {
  if (kontext_ != nullptr) kontext_->doneCurrent();
}

bool GrafikWidget::Einrichten() {
  eingerichtet_ = true;
  flaeche_ = std::make_unique<QOffscreenSurface>(nullptr, this);
  flaeche_->setFormat(Format());
  flaeche_->create();
  kontext_ = std::make_unique<QOpenGLContext>();
  kontext_->setFormat(Format());
  ok_ = flaeche_->isValid() && kontext_->create() && kontext_->makeCurrent(flaeche_.get());
  guarded(this, [&] {
    if (BeiInit) BeiInit(ok_);
  });
  return ok_;
}

void GrafikWidget::Rendern(QSize pixel) {
  if (!kontext_->makeCurrent(flaeche_.get())) return;
  if (puffer_ == nullptr || puffer_->size() != pixel) {
    puffer_.reset();
    puffer_ = std::make_unique<QOpenGLFramebufferObject>(pixel, QOpenGLFramebufferObject::Depth);
  }
  if (!puffer_->isValid() || !puffer_->bind()) return;
  guarded(this, [&] {
    if (BeimZeichnen) BeimZeichnen();
  });
  // The frame as the screen shows it: its colours, whatever alpha the
  // scene wrote (the background is cleared with alpha 0, and a window
  // shows no alpha of its own).
  bild_ = puffer_->toImage();
  switch (bild_.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      bild_.reinterpretAsFormat(QImage::Format_RGB32);
      break;
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
      bild_.reinterpretAsFormat(QImage::Format_RGBX8888);
      bild_.convertTo(QImage::Format_RGB32);
      break;
    default:
      bild_.convertTo(QImage::Format_RGB32);
      break;
  }
  ++frames_;
}

void GrafikWidget::paintEvent(QPaintEvent*) {
  if (!eingerichtet_) Einrichten();
  const qreal r = devicePixelRatioF();
  const QSize pixel(std::max(1, int(std::lround(width() * r))),
                    std::max(1, int(std::lround(height() * r))));
  const bool gezeichnet = ok_ && (neu_ || bild_.size() != pixel);
  if (gezeichnet) {
    neu_ = false;
    Rendern(pixel);
  }
  QPainter p(this);
  if (bild_.isNull()) {
    p.fillRect(rect(), palette().window());
  } else {
    bild_.setDevicePixelRatio(r);
    p.drawImage(rect(), bild_);
  }
  p.end();
  if (gezeichnet) emit frameSwapped();
}

void GrafikWidget::resizeEvent(QResizeEvent* event) {
  neu_ = true;
  QWidget::resizeEvent(event);
}

}  // namespace karvelo
