// One committed input on the anchor-channel page to the views it shows: the
// longest channel (6050 mm) with four adjustable screws; a load row commits
// a new value (the loads alternate so every commit writes), the element is
// recalculated (screw slots, design loads, the stud-load sweep along the
// whole channel, the concrete interaction), its result structure and the
// page views of the anchor display and of the results are built.

#include <benchmark/benchmark.h>

#include "core/Hilfsfunktionen.h"
#include "model/channel/SchieneErgebnis.h"
#include "pages/Eingabe.h"
#include "pages/VKA_Ansicht.h"
#include "pages/VKA_Eingaben.h"

namespace {

// The German decimal style and language, as a started program has them.
void Einrichten() {
  DezimalstilSetzen("1,5");
  SpracheOffset = 0;
}

void BM_ChannelPageCompute(benchmark::State& state) {
  Einrichten();
  karvelo::Objektliste<TSchieneFertigteil> fm;
  TSchieneFertigteil& e = fm.Aktuell();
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
    benchmark::DoNotOptimize(karvelo::EingabeUebernehmen(zeile, gerade ? "6" : "5", fm));
    benchmark::DoNotOptimize(karvelo::VKA_AnkerNeuAnsicht(e));
    e.Neuberechnen();
    benchmark::DoNotOptimize(karvelo::VKA_Ansicht(VKA_Ergebnis(e)));
  }
}
BENCHMARK(BM_ChannelPageCompute)->Unit(benchmark::kMillisecond);

}  // namespace
