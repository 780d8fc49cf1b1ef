// The anchor-channel report of the longest channel (6050 mm, 25 studs, four
// screws with tension and shear, edges, thickness and reinforcement, so that
// every check is evaluated): full statics, short report and quantity survey,
// written to a file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/ProjektDaten.h"
#include "model/channel/SchieneFertigteil.h"
#include "report/vka/VKABericht.h"

namespace {

std::unique_ptr<TSchieneFertigteil> Laengste() {
  auto f = std::make_unique<TSchieneFertigteil>();
  f->PlattenName = "Attika Nordseite lang";
  f->Drucken = true;
  f->SchieneSetzen("VKA-CE 53/34", 6050);
  f->VKA.SetDetailName("L1");
  f->Schraubenraster = {400, 250, 250, 250};
  f->Staendige_ZugLasten = {6, 5, 4, 6};
  f->Staendige_QuerLasten = {3, 2, 2.5f, 3};
  f->SetRandabstand_c_11(60);
  f->SetRandabstand_c_12(300);
  f->SetRandabstand_c_21(150);
  f->SetRandabstand_c_22(200);
  f->SetDicke(220);
  f->SetZugbewehrung(true);
  f->SetQuerbewehrung(true);
  f->SetRandbewehrung(3);
  f->Neuberechnen();
  return f;
}

void BM_ChannelReport(benchmark::State& state) {
  const auto f = Laengste();
  const std::vector<const TSchieneFertigteil*> fm = {f.get()};
  const TProjektDaten pd;
  const auto file = std::filesystem::temp_directory_path() / "karvelo-bench-vka.pdf";
  const std::vector<bool> alle(VKAAbschnitte, true);
  for (auto _ : state) {
    if (!VKA_pdfErstellen(fm, pd, file.string(), alle, {})) state.SkipWithError("save failed");
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_ChannelReport)->Unit(benchmark::kMillisecond);

}  // namespace
