// One committed input on the restraint-anchor page to the views it shows:
// the page's own row writes the panel length (a geometry input, which
// refills the anchor inputs), the panel is recalculated, the result
// structure and the page views are built. Default panel; the lengths
// alternate so every commit writes.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "document/Familie.h"
#include "model/panel/EJErgebnis.h"
#include "pages/Eingabe.h"
#include "pages/PKE_Ansicht.h"
#include "pages/PKE_Oberflaeche.h"

namespace {

void BM_RestraintPageCompute(benchmark::State& state) {
  Komma = std::string(1, ',');
  SpracheOffset = 0;
  karvelo::Objektliste<TFertigteilEJ> fe;
  const std::vector<karvelo::TEingabe<TFertigteilEJ>> zeilen = karvelo::PKE_Eingaben([] { return false; });
  const karvelo::TEingabe<TFertigteilEJ>* laenge = nullptr;
  for (const auto& z : zeilen) {
    if (z.Name == "TE_FEGeo_Breite") laenge = &z;
  }
  if (laenge == nullptr) {
    state.SkipWithError("no length row");
    return;
  }
  const std::string sonderlaenge = "Sonderlänge";
  bool gerade = false;
  for (auto _ : state) {
    gerade = !gerade;
    benchmark::DoNotOptimize(karvelo::EingabeUebernehmen(*laenge, gerade ? "310" : "300", fe));
    benchmark::DoNotOptimize(karvelo::PKE_AnkerNeuAnsicht(fe.Aktuell(), sonderlaenge));
    fe.Aktuell().Neuberechnen();
    benchmark::DoNotOptimize(karvelo::PKE_Ansicht(PKE_Ergebnis(fe.Aktuell())));
  }
}
BENCHMARK(BM_RestraintPageCompute)->Unit(benchmark::kMillisecond);

}  // namespace
