// Evaluation of the default restraint panel: the 26 combinations, their
// governing choice and the twelve checks at the six governing combinations,
// as the page runs it after every input.

#include <benchmark/benchmark.h>

#include "model/panel/FertigteilEJ.h"

namespace {

void BM_RestraintPanelRecalc(benchmark::State& state) {
  TFertigteilEJ panel;
  const TEinspannAnker& anker = *panel.PKE[0];
  TLastSerie N_d, V_zd, M_yd, M_zd, M_id, Interaktion;
  std::array<int32_t, 6> LF{};
  for (auto _ : state) {
    const std::array<int32_t, 12> P =
        panel.NachweiseAuswerten(anker, N_d, V_zd, M_yd, M_zd, M_id, Interaktion, LF);
    benchmark::DoNotOptimize(P);
    benchmark::DoNotOptimize(N_d);
  }
}
BENCHMARK(BM_RestraintPanelRecalc);

}  // namespace
