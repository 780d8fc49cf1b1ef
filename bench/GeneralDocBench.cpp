// The whole general documentation (every section, packing lists for three
// facade views) of a project with 50 panels on hangers, written to a file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Zubehoer.h"
#include "document/Dokument.h"
#include "model/panel/FertigteilHZ.h"
#include "report/allgemein/Allgemein.h"

namespace {

void Projekt(karvelo::Dokument& d, int32_t platten) {
  d.ProjDaten.Ansichten = {"Nordansicht", "Südansicht", "Westgiebel"};
  d.ProjDaten.BV_Addresse("Wohn- und Geschäftshaus Große Straße", "", "Große Straße 17", "24937",
                          "Flensburg");
  static const char* const kOben[4] = {"DS", "ZH", "WA", "DS"};
  static const char* const kHaenger[4] = {"H1", "H1A", "H1", "H1A"};
  static const char* const kUnten[4] = {"DS", "VD", "ZW", "WA"};
  for (int32_t i = 0; i < platten; ++i) {
    if (i > 0) d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    TFertigteilHZ& p = d.FT[i];
    p.PlattenName = "Fassadenplatte Südgiebel " + std::to_string(i + 1);
    p.Anzahl = 1 + i % 4;
    p.BauteileInit(kOben[i % 4], kHaenger[i % 4], kUnten[i % 4]);
    p.SetBreite(3000.0f + 100.0f * static_cast<float>(i % 7));
    p.Neuberechnen();
    p.Ansichten = {i % 2, i % 3 == 0 ? 1 : 0, 1};
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r) {
      TBauteil& t = p.Bauteil(r);
      t.DetailName = "D" + std::to_string(r / 2 + 1 + 3 * (i % 5));
      t.Zubehoer = {TZubehoer::Neu("Ankerstange FIS A M12x160 A4", "095446", "P", 2, 3, 1, 4.1f),
                    TZubehoer::Neu("Injektionsmörtel FIS V 360 S", "094404", "P", 1, 2, 1, 12.5f)};
    }
  }
}

void BM_GeneralDocReport(benchmark::State& state) {
  karvelo::Dokument d;
  Projekt(d, 50);
  const auto file = std::filesystem::temp_directory_path() / "karvelo-bench-allgemein.pdf";
  const std::vector<bool> alle(AllgemeinAbschnitte, true);
  for (auto _ : state) {
    if (!Allgemein_pdfErstellen(d, alle, file.string(), {})) state.SkipWithError("save failed");
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_GeneralDocReport)->Unit(benchmark::kMillisecond);

}  // namespace
