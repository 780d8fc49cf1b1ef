/*
 * Fills the data tables before each test and keeps a GL context current for a Kontext's lifetime.
 * A test checks Ok(), draws, then takes Bild() to save or probe. Bild() dereferences the frame
 * buffer, which stays null after an early return.
 */
#include "tests/graphics/GrafikTestSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <QSurfaceFormat>
#include <cstdlib>

#include "model/panel/TechnischeDaten.h"

namespace karvelo::test {

void TechnischeDatenTest::SetUp() {
  PKH_TechnischeDatenSetzen();
  DZA_TechnischeDatenSetzen();
  DS_TechnischeDatenSetzen();
}

Kontext::Kontext(int breite, int hoehe) {
  if (QGuiApplication::platformName() != "xcb") return;
  surface_.create();
  QSurfaceFormat format;
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setDepthBufferSize(24);
  context_.setFormat(format);
  if (!context_.create() || !context_.makeCurrent(&surface_)) return;
  QOpenGLFramebufferObjectFormat fboFormat;
  fboFormat.setAttachment(QOpenGLFramebufferObject::Depth);
  fbo_ = std::make_unique<QOpenGLFramebufferObject>(breite, hoehe, fboFormat);
  ok_ = fbo_->bind();
}

Kontext::~Kontext() {
  // The frame buffer must go while its context is still current, so this precedes doneCurrent().
  if (fbo_) {
    fbo_->release();
    fbo_.reset();
  }
  context_.doneCurrent();
}

void Speichern(const QImage& bild, const std::string& name) {
  if (const char* ordner = std::getenv("KARVELO_BILDER")) {
    QDir().mkpath(ordner);
    // The frame buffer's alpha is not shown on screen: drop it.
    QImage rgb = bild;
    // Relabels the pixels without converting them, so the colour values stay as drawn.
    rgb.reinterpretAsFormat(QImage::Format_RGB32);
    rgb.save(QString::fromUtf8(ordner) + "/" + QString::fromStdString(name) + ".png");
  }
}

bool Hintergrund(const QColor& c) {
  // Red 174 to 178 passes, 179 does not.
  return std::abs(c.red() - 176) <= 2 && std::abs(c.green() - 196) <= 2 &&
         std::abs(c.blue() - 222) <= 2;
}

}  // namespace karvelo::test
