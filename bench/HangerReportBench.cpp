// The whole panel-hanger report (every section, every panel and part chosen)
// of a project with 50 panels on hangers with every kind of companion part,
// written to a file; and the page total alone (the dry run).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/Dokument.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verdollung.h"
#include "report/hz/PKHBericht.h"

namespace {

void Projekt(karvelo::Dokument& d, int32_t platten) {
  d.ProjDaten.BV_Addresse("Wohnanlage Am Fördeufer", "", "Uferweg 3", "24937", "Flensburg");
  static const char* const kOben[8] = {"DS", "ZH", "WA", "DS", "DS", "ZW", "ZH", "WA"};
  static const char* const kHaenger[8] = {"H1", "H1A", "H1", "H1A", "H1", "H1", "H1A", "H1"};
  static const char* const kUnten[8] = {"DS", "VD", "ZW", "WA", "VD", "DS", "ZW", "VD"};
  for (int32_t i = 0; i < platten; ++i) {
    if (i > 0) d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    TFertigteilHZ& p = d.FT[i];
    const int32_t art = i % 8;
    p.PlattenName = "Fassade Nord Achse " + std::to_string(i + 1);
    p.Anzahl = 1 + i % 3;
    p.SetBreite(3000 + 250 * static_cast<float>(i % 7));
    p.SetHoehe(2500 + 200 * static_cast<float>(i % 4));
    p.BauteileInit(kOben[art], kHaenger[art], kUnten[art]);
    if (art == 4) static_cast<TVerdollung&>(p.DZu2()).SetHuelseOben("Ovalhülse 44/18x100");
    if (art == 5) p.PKH1().SetEinbauteil("VKA-CE 38/17", "");
    if (i % 3 == 0) {
      TZusatzDetail z;
      z.Setzen("X1", "Kranöse RD 16", "Transportanker", 2, true);
      p.ZusatzDetails.push_back(z);
    }
    p.Drucken = true;
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r) {
      p.Bauteil(r).Drucken = true;
      p.Bauteil(r).DetailName = "D" + std::to_string(1 + (i + r) % 12);
    }
    p.Neuberechnen();
  }
}

void BM_HangerReport(benchmark::State& state) {
  karvelo::Dokument d;
  Projekt(d, 50);
  const auto file = std::filesystem::temp_directory_path() / "karvelo-bench-haenger.pdf";
  const std::vector<bool> alle(PKHAbschnitte, true);
  for (auto _ : state) {
    if (!PKH_pdfErstellen(d, alle, file.string(), {})) state.SkipWithError("save failed");
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_HangerReport)->Unit(benchmark::kMillisecond);

void BM_HangerReportPageTotal(benchmark::State& state) {
  karvelo::Dokument d;
  Projekt(d, 50);
  std::vector<const TFertigteilHZ*> ft;
  for (const auto& p : d.FT.Objekte) ft.push_back(p.get());
  const std::vector<bool> alle(PKHAbschnitte, true);
  for (auto _ : state) benchmark::DoNotOptimize(PKH_Seitenzahl(ft, d.ProjDaten, alle));
}
BENCHMARK(BM_HangerReportPageTotal)->Unit(benchmark::kMillisecond);

}  // namespace
