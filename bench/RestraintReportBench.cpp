// The whole restraint-anchor report (every section, every panel and anchor
// chosen) of a project with 50 restraint panels of all anchor types, written
// to a file; and the page total alone (the dry run).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Text.h"
#include "document/Dokument.h"
#include "model/panel/FertigteilEJ.h"
#include "report/ej/PKEBericht.h"

namespace {

void Projekt(karvelo::Dokument& d, int32_t platten) {
  d.ProjDaten.BV_Addresse("Wohnanlage Am Fördeufer", "", "Uferweg 3", "24937", "Flensburg");
  static const char* const kTyp[4] = {"PK-EJ", "PK-E", "PK-EA", "PK-EJA"};
  for (int32_t i = 0; i < platten; ++i) {
    if (i > 0) d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
    TFertigteilEJ& p = d.FE[i];
    p.PlattenName = "Brüstung Nordseite Achse " + std::to_string(i + 1);
    p.Anzahl = 1 + i % 3;
    p.SetBreite(2000 + 250 * static_cast<float>(i % 5));
    if (i % 4 == 1) p.SetHolmLast(1.0f);
    p.Drucken = true;
    for (auto& a : p.PKE) {
      a->SetAnkertyp(kTyp[(i / 2) % 4]);
      a->SetBewehrung_Edelstahl(i % 5 == 4);
      a->MaszeSetzen(karvelo::IntText(i % 4));
      a->DetailName = "E" + std::to_string(1 + i % 16);
      a->Drucken = true;
    }
    if (i % 3 == 0) {
      TZusatzDetail z;
      z.Setzen("X1", "Kranöse RD 16", "Transportanker", 2, true);
      p.ZusatzDetails.push_back(z);
    }
    p.Neuberechnen();
  }
}

void BM_RestraintReport(benchmark::State& state) {
  karvelo::Dokument d;
  Projekt(d, 50);
  const auto file = std::filesystem::temp_directory_path() / "karvelo-bench-einspann.pdf";
  const std::vector<bool> alle(PKEAbschnitte, true);
  for (auto _ : state) {
    if (!PKE_pdfErstellen(d, alle, file.string(), {})) state.SkipWithError("save failed");
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_RestraintReport)->Unit(benchmark::kMillisecond);

void BM_RestraintReportPageTotal(benchmark::State& state) {
  karvelo::Dokument d;
  Projekt(d, 50);
  std::vector<const TFertigteilEJ*> fe;
  for (const auto& p : d.FE.Objekte) fe.push_back(p.get());
  const std::vector<bool> alle(PKEAbschnitte, true);
  for (auto _ : state) benchmark::DoNotOptimize(PKE_Seitenzahl(fe, d.ProjDaten, alle));
}
BENCHMARK(BM_RestraintReportPageTotal)->Unit(benchmark::kMillisecond);

}  // namespace
