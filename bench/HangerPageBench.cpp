// One committed input on the panel-hanger page to the views it shows: the
// edit's row writes the panel width (a geometry input, which refills the part
// inputs), the panel and the panels carrying it are recalculated, the result
// structure and the page views are built. Default panel; the widths
// alternate so every commit writes.

#include <benchmark/benchmark.h>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "model/panel/HZErgebnis.h"
#include "pages/Eingabe.h"
#include "pages/PKH_Ansicht.h"

namespace {

void BM_HangerPageCompute(benchmark::State& state) {
  Komma = ",";
  SpracheOffset = 0;
  karvelo::Dokument d;
  karvelo::TEingabe<TFertigteilHZ> breite;
  breite.Name = "TE_FTGeo_Breite";
  breite.Faktor = 10;
  breite.Annahme = [](const TFertigteilHZ& p, float mm) {
    return mm > 0 && mm != p.GetBreite() ? karvelo::TPruefung::Ja(mm) : karvelo::TPruefung::Nein();
  };
  breite.Setzen = [](TFertigteilHZ& p, float mm) { p.SetBreite(mm); };
  breite.Lesen = [](const TFertigteilHZ& p) { return p.GetBreite(); };
  bool gerade = false;
  for (auto _ : state) {
    gerade = !gerade;
    benchmark::DoNotOptimize(karvelo::EingabeUebernehmen(breite, gerade ? "410" : "400", d.FT));
    benchmark::DoNotOptimize(karvelo::PKH_AnkerNeuAnsicht(d.FT.Aktuell()));
    d.HZNeuberechnen(d.FT.AktuellIndex);
    benchmark::DoNotOptimize(karvelo::PKH_Ansicht(PKH_Ergebnis(d.FT.Aktuell())));
  }
}
BENCHMARK(BM_HangerPageCompute)->Unit(benchmark::kMillisecond);

}  // namespace
