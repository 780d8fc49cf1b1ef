// The three family reports of a project at building scale (bench/Baugroesse.h:
// at size 1 200 panels on hangers, 50 panels on restraint anchors and 50
// channel elements, at size k k times as many). Every report is written to
// a file with every section, panel and part chosen. Each run reports its
// pages, the time per page (on the clock and in processor time), the peak
// memory of the process while the report was written (VmHWM, reset before
// the run) and the load average at its start: figures taken on a busy
// machine mean little without it. The project itself is made before the
// peak is reset.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "bench/Baugroesse.h"
#include "document/Dokument.h"
#include "report/ej/PKEBericht.h"
#include "report/hz/PKHBericht.h"
#include "report/vka/VKABericht.h"

namespace {

double CpuSekunden() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Lastmittel() {
  double last = -1;
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &last) != 1) last = -1;
    std::fclose(f);
  }
  return last;
}

// Resets the process's peak resident memory to what it holds now, after
// handing freed memory back (Linux, /proc/self/clear_refs).
void SpitzeZuruecksetzen() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident memory since the reset, MB.
double SpitzeMB() {
  std::ifstream in("/proc/self/status");
  std::string wort;
  while (in >> wort) {
    if (wort == "VmHWM:") {
      double kb = 0;
      in >> kb;
      return kb / 1024;
    }
  }
  return -1;
}

enum class Art { HZ, EJ, VKA };

// The pages of a written report: the /Count of its page tree.
int32_t Seiten(const std::filesystem::path& datei) {
  std::ifstream in(datei, std::ios::binary);
  const std::string pdf{std::istreambuf_iterator<char>(in), {}};
  const std::size_t baum = pdf.find("/Type /Pages");
  const std::size_t count = baum == std::string::npos ? baum : pdf.find("/Count ", baum);
  return count == std::string::npos ? 0 : std::atoi(pdf.c_str() + count + 7);
}

// As the window writes it: with its progress followed (and never stopped).
bool Schreiben(Art art, const karvelo::Dokument& d, const std::vector<bool>& alle,
               const std::string& datei) {
  karvelo::Fortschritt verlauf;
  switch (art) {
    case Art::HZ:
      return PKH_pdfErstellen(d, alle, datei, {}, &verlauf);
    case Art::EJ:
      return PKE_pdfErstellen(d, alle, datei, {}, &verlauf);
    case Art::VKA:
      return VKA_pdfErstellen(d, alle, datei, {}, &verlauf);
  }
  return false;
}

void BM_ReportAtScale(benchmark::State& state, Art art, int32_t abschnitte) {
  karvelo::Dokument d;
  karvelo::bench::BaugroesseFuellen(d, static_cast<int32_t>(state.range(0)), KARVELO_BEISPIELE);
  const std::vector<bool> alle(static_cast<std::size_t>(abschnitte), true);
  const auto datei = std::filesystem::temp_directory_path() /
                     ("karvelo-bench-scale-" + std::to_string(static_cast<int>(art)) + ".pdf");
  const double last = Lastmittel();
  SpitzeZuruecksetzen();
  double sekunden = 0, cpu = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSekunden();
    if (!Schreiben(art, d, alle, datei.string())) state.SkipWithError("save failed");
    sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu += CpuSekunden() - cpuStart;
  }
  const double laeufe = static_cast<double>(state.iterations());
  const double spitze = SpitzeMB();
  const int32_t seiten = Seiten(datei);
  state.counters["pages"] = seiten;
  state.counters["ms_per_page"] = seiten > 0 ? 1000 * sekunden / laeufe / seiten : 0;
  // The processor time of the process: less swayed by other work on a busy
  // machine than the time on the clock.
  state.counters["cpu_ms_per_page"] = seiten > 0 ? 1000 * cpu / laeufe / seiten : 0;
  state.counters["peak_MB"] = spitze;
  state.counters["file_MB"] = std::filesystem::exists(datei)
                                  ? static_cast<double>(std::filesystem::file_size(datei)) / 1e6
                                  : 0;
  state.counters["load1"] = last;
  std::filesystem::remove(datei);
}

// How soon a stop takes effect: the hanger report at building scale is
// written on a thread of its own, as the window does, and stopped once it
// has written `range(1)` pages; the figure is the time from the stop to the
// report's return (the tests only check that it stops before its next
// page and leaves no file). Stopped in the finishing step instead
// (range(1) 0), the figure is what is left of that step, which is not
// stopped.
void BM_ReportStop(benchmark::State& state) {
  karvelo::Dokument d;
  karvelo::bench::BaugroesseFuellen(d, static_cast<int32_t>(state.range(0)), KARVELO_BEISPIELE);
  const std::vector<bool> alle(static_cast<std::size_t>(PKHAbschnitte), true);
  const auto datei = std::filesystem::temp_directory_path() / "karvelo-bench-stop.pdf";
  const int32_t nach = static_cast<int32_t>(state.range(1));
  const double last = Lastmittel();
  double stopMs = 0;
  for (auto _ : state) {
    karvelo::Fortschritt verlauf;
    bool geschrieben = true;
    std::atomic<bool> fertig{false};
    std::thread faden([&] {
      geschrieben = PKH_pdfErstellen(d, alle, datei.string(), {}, &verlauf);
      fertig = true;
    });
    while (!fertig.load()) {
      const karvelo::Fortschritt::Stand s = verlauf.Lesen();
      if (nach > 0 && s.phase == karvelo::Fortschritt::Phase::Seiten && s.Seiten >= nach) break;
      if (nach == 0 && s.phase == karvelo::Fortschritt::Phase::Speichern) break;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const auto gestoppt = std::chrono::steady_clock::now();
    verlauf.Abbrechen();
    faden.join();
    stopMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gestoppt)
                  .count();
    if (nach > 0 && geschrieben) state.SkipWithError("the stop was not heeded");
  }
  state.counters["stop_ms"] = stopMs / static_cast<double>(state.iterations());
  state.counters["load1"] = last;
  std::filesystem::remove(datei);
}

BENCHMARK(BM_ReportStop)
    ->Args({10, 100})
    ->Args({10, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Sizes 1 and 5 side by side for the time per page; 10 for the memory of
// the largest facade. One run each: a 10 x report takes seconds.
BENCHMARK_CAPTURE(BM_ReportAtScale, Hanger, Art::HZ, PKHAbschnitte)
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportAtScale, Restraint, Art::EJ, PKEAbschnitte)
    ->Arg(1)
    ->Arg(10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportAtScale, Channel, Art::VKA, VKAAbschnitte)
    ->Arg(1)
    ->Arg(10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
