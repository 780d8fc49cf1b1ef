// One frame of the 3D view on the real OpenGL backend (run it under a
// virtual X server; Mesa's llvmpipe renders it): the default object of each
// family (the hanger panel with its part scripts loaded), a hanger panel with
// ten openings and a brick facing, and the longest channel (6050 mm) with 75
// studs, four screws and its reinforcement. Each iteration draws the frame
// and waits for the renderer to finish it.

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>

#include "graphics/GlApi.h"
#include "graphics/Grafik.h"
#include "graphics/scripts/SkriptLaden.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/FertigteilEJ.h"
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
  static QGuiApplication* app =
      QGuiApplication::instance() == nullptr ? new QGuiApplication(argc, argv) : nullptr;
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

// The frame of `objekt` seen from `distanz` (scene units), turning a
// quarter degree per frame as the automatic turn does.
void Frame(benchmark::State& state, const TFertigteilBasis& objekt, float distanz) {
  if (GlKontext() == nullptr) {
    state.SkipWithError("needs an X server with OpenGL (run under xvfb-run)");
    return;
  }
  karvelo::GlDirekt gl;
  TGrafik g(gl);
  g.LoadTextures("");
  if (const auto* hz = dynamic_cast<const TFertigteilHZ*>(&objekt)) {
    BauteilKoordinatenLaden(g.Skripte, *hz, "");
  }
  g.Reset(distanz);
  for (auto _ : state) {
    g.UpdateWorld(0, 1);
    g.G3_Grafik(800, 600, &objekt);
    glFinish();
  }
}

void Frame(benchmark::State& state, const TFertigteil& platte) {
  Frame(state, platte, platte.GetMaxAbmessung() / 1000 * 2);
}

void Frame(benchmark::State& state, const TSchieneFertigteil& element) {
  Frame(state, element, element.VKA.GetLaenge() / 100 + 1.5f);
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

void BM_Frame3D_EJ(benchmark::State& state) {
  const TFertigteilEJ platte;
  Frame(state, platte);
}
BENCHMARK(BM_Frame3D_EJ)->Unit(benchmark::kMillisecond);

void BM_Frame3D_VKA(benchmark::State& state) {
  const TSchieneFertigteil element;
  Frame(state, element);
}
BENCHMARK(BM_Frame3D_VKA)->Unit(benchmark::kMillisecond);

// The longest channel (6050 mm) with 75 studs and four screws; the second
// also with edge bars and two stirrups per stud (150 stirrups).
void LaengsteSchiene(TSchieneFertigteil& element, bool bewehrt) {
  element.SchieneSetzen("VKA-CE 53/34", TAnkerschiene::MaxLaenge);
  int32_t bolzen = 75;
  element.VKA.BolzenRaster_Erstellen(bolzen);
  element.Schraubenraster = {500, 1500, 2000, 1000};
  if (bewehrt) {
    element.SetZugbewehrung(true);
    element.SetQuerbewehrung(true);
    element.SetBewehrung_Anzahl(3);
  }
  element.Neuberechnen();
}

void BM_Frame3D_VKA_6050mm_75Bolzen(benchmark::State& state) {
  TSchieneFertigteil element;
  LaengsteSchiene(element, false);
  if (element.VKA.BolzenAnzahl() != 75) {
    state.SkipWithError("the channel does not take 75 studs");
    return;
  }
  Frame(state, element);
}
BENCHMARK(BM_Frame3D_VKA_6050mm_75Bolzen)->Unit(benchmark::kMillisecond);

void BM_Frame3D_VKA_6050mm_75Bolzen_150Buegel(benchmark::State& state) {
  TSchieneFertigteil element;
  LaengsteSchiene(element, true);
  Frame(state, element);
}
BENCHMARK(BM_Frame3D_VKA_6050mm_75Bolzen_150Buegel)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
