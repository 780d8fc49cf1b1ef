// Writing report pages: 100 A4 pages of mixed text, lines, boxes and a
// picture, saved to a file.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Resources.h"
#include "report/PdfWriter.h"

namespace {

void BM_PdfWriterPages(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / "karvelo-bench-pages.pdf";
  const std::string picture(karvelo::OpenResource("HakenPositiv"));
  for (auto _ : state) {
    karvelo::PdfWriter w;
    w.SetMeasurementUnits(1);
    w.SetOrigin(1);
    w.SetPageSize("A4");
    const int32_t regular = w.AddTrueTypeSubsettedFont("Arial", U"", 0);
    const int32_t bold = w.AddTrueTypeSubsettedFont("Arial [Bold]", U"", 0);
    const int32_t symbol = w.AddTrueTypeFont("Symbol", 0);
    const int32_t tick = w.AddImageFromStream(picture, 0);
    for (int page = 0; page < state.range(0); ++page) {
      if (page > 0) w.NewPage();
      w.SetLineWidth(0.3);
      w.DrawBox(15, 5, 180, 270, 0);
      w.DrawLine(15, 23, 195, 23);
      w.SelectFont(bold);
      w.SetTextSize(8.5);
      w.DrawText(31, 8.5, "Torvald Brekkstad");
      for (int row = 0; row < 50; ++row) {
        const double y = 30 + row * 4.5;
        w.SelectFont(regular);
        w.SetTextSize(8.5);
        w.DrawText(20, y, "Zeile " + std::to_string(row) + ": Nachweis der Tragfähigkeit ≤ 1,0");
        w.SelectFont(symbol);
        w.DrawText(120, y, "g = 1,35");
        w.SetLineWidth(0.15);
        w.DrawLine(20, y + 1, 190, y + 1);
        if (row % 10 == 0) {
          w.SetFillColor(0.8, 0.8, 0.8);
          w.DrawBox(150, y - 3.15, 30, 4.5, 1);
          w.SelectImage(tick);
          w.DrawImage(185, y - 3.7, 5.5, 5.5);
        }
      }
    }
    w.CompressContent();
    if (!w.SaveToFile(file.string())) state.SkipWithError("save failed");
  }
  // Seconds per page.
  state.counters["per_page"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  std::filesystem::remove(file);
}
BENCHMARK(BM_PdfWriterPages)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
