// One committed input on the anchor-channel page to the views it shows: the
// longest channel (6050 mm) with four adjustable screws; the project editor
// commits a load row (the loads alternate so every commit writes),
// recalculates the element (screw slots, design loads, the stud-load sweep
// along the whole channel, the concrete interaction) and builds the result
// view.

#include <benchmark/benchmark.h>

#include "core/Hilfsfunktionen.h"
#include "pages/Eingabe.h"
#include "pages/ProjektEditor.h"
#include "pages/VKA_Eingaben.h"

namespace {

// The German decimal style and language, as a started program has them.
void Einrichten() {
  static const DezimalBereich komma(",");  // a started program's, for the whole run
  SpracheOffset = 0;
}

void BM_ChannelPageCompute(benchmark::State& state) {
  Einrichten();
  karvelo::TProjektEditor editor;
  TSchieneFertigteil& e = editor.Projekt().FM.Aktuell();
  e.SchieneSetzen("VKA-CE 52/34", 6050);
  e.VTR.MaszeSetzen("M16", "A4-70", "VKA-CE 52/34", 20);
  e.Schraubenraster = {1000, 1200, 1500, 1300};
  e.Staendige_ZugLasten = {4, 3, 5, 2};
  e.Staendige_QuerLasten = {1, 1, 2, 1};
  e.VKA.SetJustierung(true);
  e.Neuberechnen();
  const karvelo::TEingabe<TSchieneFertigteil> zeile =
      karvelo::VKA_LastEingabe(karvelo::VKA_LastArt::Zug, 2);
  bool gerade = false;
  for (auto _ : state) {
    gerade = !gerade;
    benchmark::DoNotOptimize(editor.Eingabe(zeile, gerade ? "6" : "5"));
  }
}
BENCHMARK(BM_ChannelPageCompute)->Unit(benchmark::kMillisecond);

}  // namespace
