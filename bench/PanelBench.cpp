#include <benchmark/benchmark.h>

#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"

namespace {

// The work the hanger page does after every input: the load distribution and
// every check of the default panel.
void BM_HangerPanelRecalc(benchmark::State& state) {
  TFertigteilHZ p;
  for (auto _ : state) {
    p.Ankerlasten();
    benchmark::DoNotOptimize(p.AnkerPositionKontrolle());
    benchmark::DoNotOptimize(p.CheckBreite());
    benchmark::DoNotOptimize(p.CheckDicke());
    benchmark::DoNotOptimize(p.CheckAnkerAbstand());
    benchmark::DoNotOptimize(p.CheckAnkerUnten());
    benchmark::DoNotOptimize(p.CheckAbstand());
    for (int32_t z = TFertigteilHZ::kPKH1; z <= TFertigteilHZ::kDZu2; ++z) {
      const TBauteil& b = p.Bauteil(z);
      benchmark::DoNotOptimize(b.CheckDrucklast());
      benchmark::DoNotOptimize(b.CheckZuglast());
      benchmark::DoNotOptimize(b.CheckMinDicke(p.GetDicke()));
      benchmark::DoNotOptimize(b.CheckRandabstand(karvelo::Plattenbreite{p.GetBreite()},
                                                  karvelo::Plattenhoehe{p.GetHoehe()}));
      if (const auto* a = dynamic_cast<const TDruckZugAnker*>(&b)) {
        benchmark::DoNotOptimize(a->CheckDZAZugLast());
        benchmark::DoNotOptimize(a->CheckDS());
        benchmark::DoNotOptimize(a->Nachweis_sigma());
        benchmark::DoNotOptimize(a->Nachweis_tau());
      }
    }
    for (const THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
      benchmark::DoNotOptimize(h->CheckMinDicke(p.GetDicke()));
      benchmark::DoNotOptimize(h->CheckMinBetondeckung(p.GetDicke()));
      benchmark::DoNotOptimize(h->CheckRandabstand(karvelo::Plattenbreite{p.GetBreite()},
                                                   karvelo::Plattenhoehe{p.GetHoehe()}, "WS"));
      benchmark::DoNotOptimize(h->Nachweis_Montageteil());
      benchmark::DoNotOptimize(h->Nachweis_Einbauteil());
      benchmark::DoNotOptimize(h->Winkel_Korrektur());
    }
  }
}
BENCHMARK(BM_HangerPanelRecalc);

}  // namespace
