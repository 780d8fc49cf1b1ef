// One frame of the 3D view on the real OpenGL backend (run it under a
// virtual X server; Mesa's llvmpipe renders it): the default hanger panel,
// and a hanger panel with ten openings and a brick facing. Each iteration
// draws the frame and waits for the renderer to finish it.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <memory>

#include "graphics/GlApi.h"
#include "graphics/Grafik.h"
#include "model/panel/FertigteilHZ.h"

namespace {

struct Kontext {
  QOffscreenSurface surface;
  QOpenGLContext context;
  std::unique_ptr<QOpenGLFramebufferObject> fbo;
  bool ok = false;
};

// The application object and a context with an 800 x 600 frame buffer, made
// once; nullptr without a display that offers OpenGL.
Kontext* GlKontext() {
  static int argc = 1;
  static char name[] = "karvelo-bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = QGuiApplication::instance() == nullptr
                                    ? new QGuiApplication(argc, argv)
                                    : nullptr;
  (void)app;
  static Kontext* k = [] {
    auto* neu = new Kontext;
    if (QGuiApplication::platformName() != "xcb") return neu;
    neu->surface.create();
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    neu->context.setFormat(format);
    if (!neu->context.create() || !neu->context.makeCurrent(&neu->surface)) return neu;
    QOpenGLFramebufferObjectFormat f;
    f.setAttachment(QOpenGLFramebufferObject::Depth);
    neu->fbo = std::make_unique<QOpenGLFramebufferObject>(800, 600, f);
    neu->ok = neu->fbo->bind();
    return neu;
  }();
  return k->ok ? k : nullptr;
}

void Frame(benchmark::State& state, const TFertigteilHZ& platte) {
  if (GlKontext() == nullptr) {
    state.SkipWithError("needs an X server with OpenGL (run under xvfb-run)");
    return;
  }
  karvelo::GlDirekt gl;
  TGrafik g(gl);
  g.LoadTextures("");
  g.Reset(platte.GetMaxAbmessung() / 1000 * 2);
  for (auto _ : state) {
    g.UpdateWorld(0, 1);
    g.G3_Grafik(800, 600, &platte);
    glFinish();
  }
}

void BM_Frame3D(benchmark::State& state) {
  const TFertigteilHZ platte;
  Frame(state, platte);
}
BENCHMARK(BM_Frame3D)->Unit(benchmark::kMillisecond);

void BM_Frame3D_ZehnOeffnungen(benchmark::State& state) {
  TFertigteilHZ platte;
  platte.SetRiemchenDicke(20);
  for (int i = 0; i < 10; ++i) {
    TVerformung f;
    const float x = -1600 + float(i % 5) * 800, y = i < 5 ? 700 : -700;
    f.Setzen(x, y, 0, 500, 400, 0);
    platte.Form.push_back(f);
  }
  Frame(state, platte);
}
BENCHMARK(BM_Frame3D_ZehnOeffnungen)->Unit(benchmark::kMillisecond);

}  // namespace
