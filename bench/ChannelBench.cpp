// The screw-group sweep of an anchor channel runs on every input change.

#include <benchmark/benchmark.h>

#include "model/channel/Ankerschiene.h"

namespace {

// The longest channel the table allows, at the smallest stud spacing (121
// studs at 50 mm), adjustable, with four loaded screws.
void BM_ChannelSweepLongest(benchmark::State& state) {
  TAnkerschiene a;
  a.MaszeSetzen("VKA-CE 28/15", 6050);
  int32_t n = a.GetMaxBolzenAnzahl();
  a.BolzenRaster_Erstellen(n);
  a.SetJustierung(true);
  const std::vector<float> raster{100, 150, 200, 150};
  const std::vector<float> zug{3, 2.5f, 4, 1.5f};
  const std::vector<float> quer{1, 0.5f, 2, 1};
  for (auto _ : state) {
    a.Bolzen_MaxLast(zug, quer, raster);
    benchmark::DoNotOptimize(a.BolzenMaxZuglast.data());
  }
  state.counters["studs"] = static_cast<double>(a.BolzenAnzahl());
  state.counters["placements"] = static_cast<double>(a.BolzenLastMatrix[0].size());
}
BENCHMARK(BM_ChannelSweepLongest)->Unit(benchmark::kMillisecond);

// The default element: 150 mm "VKA-CE 28/15", one screw of 3 kN at 75 mm.
void BM_ChannelSweepDefault(benchmark::State& state) {
  TAnkerschiene a;
  const std::vector<float> raster{75, 0, 0, 0};
  const std::vector<float> zug{3, 0, 0, 0};
  const std::vector<float> quer{0, 0, 0, 0};
  for (auto _ : state) {
    a.Bolzen_MaxLast(zug, quer, raster);
    benchmark::DoNotOptimize(a.BolzenMaxZuglast.data());
  }
}
BENCHMARK(BM_ChannelSweepDefault)->Unit(benchmark::kMicrosecond);

}  // namespace
