// One committed input on the restraint-anchor page to the views it shows:
// the project editor commits the page's own row of the panel length (a
// geometry input: the tree entry with the anchors' detail names, then the
// anchor inputs), recalculates the panel and builds the page views. Default
// panel; the lengths alternate so every commit writes.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "pages/Eingabe.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/ProjektEditor.h"

namespace {

void BM_RestraintPageCompute(benchmark::State& state) {
  static const DezimalBereich komma(",");  // a started program's, for the whole run
  SpracheOffset = 0;
  karvelo::TProjektEditor editor;
  const std::vector<karvelo::TEingabe<TFertigteilEJ>> zeilen =
      karvelo::PKE_Eingaben([] { return false; });
  const karvelo::TEingabe<TFertigteilEJ>* laenge = nullptr;
  for (const auto& z : zeilen) {
    if (z.Name == "TE_FEGeo_Breite") laenge = &z;
  }
  if (laenge == nullptr) {
    state.SkipWithError("no length row");
    return;
  }
  bool gerade = false;
  for (auto _ : state) {
    gerade = !gerade;
    benchmark::DoNotOptimize(editor.Eingabe(*laenge, gerade ? "310" : "300"));
  }
}
BENCHMARK(BM_RestraintPageCompute)->Unit(benchmark::kMillisecond);

}  // namespace
