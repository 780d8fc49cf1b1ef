// Saving and loading a large project: 300 panels on hangers, 300 panels on
// restraint anchors and 100 channel elements of mixed lengths.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"

namespace {

void GrossesProjekt(karvelo::Dokument& d) {
  static const DezimalBereich komma(",");  // a started program's, for the whole run
  d.ProjDaten.Ansichten = {"Nord", "Ost", "Süd", "West"};
  d.FT.Objekte.clear();
  for (int i = 0; i < 300; ++i) {
    auto p = std::make_unique<TFertigteilHZ>();
    p->PlattenName = "Platte " + std::to_string(i + 1);
    p->SetBreite(3000.0f + static_cast<float>(i % 7) * 250.0f);
    p->Ansichten = {1, 0, 2, i % 3};
    if (i % 3 == 1) p->BauteileInit("ZH", "H1", "VD");
    d.FT.Objekte.push_back(std::move(p));
  }
  d.FE.Objekte.clear();
  for (int i = 0; i < 300; ++i) {
    auto p = std::make_unique<TFertigteilEJ>();
    p->PlattenName = "Brüstung " + std::to_string(i + 1);
    p->SetBreite(2000.0f + static_cast<float>(i % 5) * 300.0f);
    d.FE.Objekte.push_back(std::move(p));
  }
  d.FM.Objekte.clear();
  for (int i = 0; i < 100; ++i) {
    auto e = std::make_unique<TSchieneFertigteil>();
    e->PlattenName = "VKA " + std::to_string(i + 1);
    e->VKA.MaszeSetzen(e->VKA.GetName(), 150.0f + static_cast<float>(i % 10) * 100.0f);
    d.FM.Objekte.push_back(std::move(e));
  }
}

std::string BenchOrdner() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "karvelo-bench-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
  return tmpl;
}

void BM_ProjectSave(benchmark::State& state) {
  const std::string ordner = BenchOrdner();
  karvelo::Dokument d;
  GrossesProjekt(d);
  for (auto _ : state) {
    if (!d.DateiSpeichern(ordner + "/gross.krv").Ok()) state.SkipWithError("save failed");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(ordner + "/gross.krv"));
  d.Schliessen();
  std::filesystem::remove_all(ordner);
}
// Save and load are judged by their medians: five runs each.
BENCHMARK(BM_ProjectSave)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The bytes of the same project without the disk: what saving computes
// (every block written, read back and compared) before the file is written
// and synced.
void BM_ProjectText(benchmark::State& state) {
  karvelo::Dokument d;
  GrossesProjekt(d);
  for (auto _ : state) benchmark::DoNotOptimize(d.DateiText());
}
BENCHMARK(BM_ProjectText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProjectLoad(benchmark::State& state) {
  const std::string ordner = BenchOrdner();
  {
    karvelo::Dokument d;
    GrossesProjekt(d);
    if (!d.DateiSpeichern(ordner + "/gross.krv").Ok()) state.SkipWithError("save failed");
  }
  karvelo::Dokument d;
  for (auto _ : state) {
    if (!d.DateiLaden(ordner + "/gross.krv").Ok()) state.SkipWithError("load failed");
    state.PauseTiming();
    d.Schliessen();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_ProjectLoad)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
