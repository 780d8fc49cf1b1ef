// One committed input on the panel-hanger page to the views it shows: the
// project editor commits the panel width (a geometry input: the part inputs
// are refilled), recalculates the panel and the panels carrying it and
// builds the page views. Default panel; the widths alternate so every
// commit writes.

#include <benchmark/benchmark.h>

#include "core/Hilfsfunktionen.h"
#include "pages/Eingabe.h"
#include "pages/ProjektEditor.h"

namespace {

void BM_HangerPageCompute(benchmark::State& state) {
  static const DezimalBereich komma(",");  // a started program's, for the whole run
  SpracheOffset = 0;
  karvelo::TProjektEditor editor;
  karvelo::TEingabe<TFertigteilHZ> breite;
  breite.Name = "TE_FTGeo_Breite";
  breite.Faktor = 10;
  breite.Annahme = [](const TFertigteilHZ& p, float mm) {
    return mm > 0 && mm != p.GetBreite() ? karvelo::TPruefung::Ja(mm) : karvelo::TPruefung::Nein();
  };
  breite.Setzen = [](TFertigteilHZ& p, float mm) { p.SetBreite(mm); };
  breite.Lesen = [](const TFertigteilHZ& p) { return p.GetBreite(); };
  breite.Nachher = karvelo::TNachher::Anker;
  bool gerade = false;
  for (auto _ : state) {
    gerade = !gerade;
    benchmark::DoNotOptimize(editor.Eingabe(breite, gerade ? "410" : "400"));
  }
}
BENCHMARK(BM_HangerPageCompute)->Unit(benchmark::kMillisecond);

}  // namespace
