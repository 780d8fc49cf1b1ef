// One committed input to the view a page shows: the project editor's
// recalculation of the family's current object with its result structure and
// the page view computed from it (the widget side only applies the view).
// Default objects, and a long channel with three screws, whose stud-load
// sweep is the longest.

#include <benchmark/benchmark.h>

#include "core/Hilfsfunktionen.h"
#include "pages/ProjektEditor.h"

namespace {

void Einrichten() {
  static const DezimalBereich komma(",");  // a started program's, for the whole run
  SpracheOffset = 0;
}

void BM_Seite_Haengeranker(benchmark::State& state) {
  Einrichten();
  karvelo::TProjektEditor editor;
  for (auto _ : state) benchmark::DoNotOptimize(editor.Nachrechnen(karvelo::Familie::HZ));
}
BENCHMARK(BM_Seite_Haengeranker)->Unit(benchmark::kMillisecond);

void BM_Seite_Einspannanker(benchmark::State& state) {
  Einrichten();
  karvelo::TProjektEditor editor;
  for (auto _ : state) benchmark::DoNotOptimize(editor.Nachrechnen(karvelo::Familie::EJ));
}
BENCHMARK(BM_Seite_Einspannanker)->Unit(benchmark::kMillisecond);

void BM_Seite_Ankerschiene(benchmark::State& state) {
  Einrichten();
  karvelo::TProjektEditor editor;
  TSchieneFertigteil& e = editor.Projekt().FM.Aktuell();
  if (state.range(0) > 0) {
    e.SchieneSetzen("VKA-CE 52/34", static_cast<float>(state.range(0)));
    e.Schraubenraster = {200, 150, 150, 0};
    e.Staendige_ZugLasten = {10, 8, 6, 0};
    e.Staendige_QuerLasten = {4, 4, 2, 0};
  }
  for (auto _ : state) benchmark::DoNotOptimize(editor.Nachrechnen(karvelo::Familie::VKA));
}
BENCHMARK(BM_Seite_Ankerschiene)->Arg(0)->Arg(6050)->Unit(benchmark::kMillisecond);

}  // namespace
