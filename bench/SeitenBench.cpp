// One committed input to the view a page shows: the family's recalculation
// entry point, its result structure and the page view computed from it (the
// widget side only applies the view). Default objects, and a long channel
// with three screws, whose stud-load sweep is the longest.

#include <benchmark/benchmark.h>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/HZErgebnis.h"
#include "pages/PKE_Ansicht.h"
#include "pages/PKH_Ansicht.h"
#include "pages/VKA_Ansicht.h"

namespace {

void Einrichten() {
  Komma = ",";
  SpracheOffset = 0;
}

void BM_Seite_Haengeranker(benchmark::State& state) {
  Einrichten();
  karvelo::Dokument d;
  for (auto _ : state) {
    d.HZNeuberechnen(0);
    benchmark::DoNotOptimize(karvelo::PKH_Ansicht(PKH_Ergebnis(d.FT.Aktuell())));
  }
}
BENCHMARK(BM_Seite_Haengeranker)->Unit(benchmark::kMillisecond);

void BM_Seite_Einspannanker(benchmark::State& state) {
  Einrichten();
  TFertigteilEJ p;
  for (auto _ : state) {
    p.Neuberechnen();
    benchmark::DoNotOptimize(karvelo::PKE_Ansicht(PKE_Ergebnis(p)));
  }
}
BENCHMARK(BM_Seite_Einspannanker)->Unit(benchmark::kMillisecond);

void BM_Seite_Ankerschiene(benchmark::State& state) {
  Einrichten();
  TSchieneFertigteil e;
  if (state.range(0) > 0) {
    e.SchieneSetzen("VKA-CE 52/34", static_cast<float>(state.range(0)));
    e.Schraubenraster = {200, 150, 150, 0};
    e.Staendige_ZugLasten = {10, 8, 6, 0};
    e.Staendige_QuerLasten = {4, 4, 2, 0};
  }
  for (auto _ : state) {
    e.Neuberechnen();
    benchmark::DoNotOptimize(karvelo::VKA_Ansicht(VKA_Ergebnis(e)));
  }
}
BENCHMARK(BM_Seite_Ankerschiene)->Arg(0)->Arg(6050)->Unit(benchmark::kMillisecond);

}  // namespace
