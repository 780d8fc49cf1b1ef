// The quantity transfer of a project at building scale (bench/Baugroesse.h)
// into the embedded database, as the in-house command runs it: the lists
// made from the project, then one save (one transaction on an SQLite file,
// synced at the commit). Reports the time of each step, the rows saved and
// the load average at the start.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/Baugroesse.h"
#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "document/Massenermittlung.h"
#include "quantities/MErmUebergabe.h"

namespace {

double Lastmittel() {
  double last = -1;
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &last) != 1) last = -1;
    std::fclose(f);
  }
  return last;
}

void BM_QuantitySaveAtScale(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "karvelo-bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app =
      QCoreApplication::instance() == nullptr ? new QCoreApplication(argc, argv) : nullptr;
  (void)app;
  static const DezimalBereich komma(",");  // a started program's, for the whole run
  QTemporaryDir ordner;
  karvelo::TMErmUebergabe link(QStringLiteral("bench-scale"));
  if (!link.Verbinden({"QSQLITE", "", 0, "Massenermittlung"}, ordner.path())) {
    state.SkipWithError("no SQLite driver");
    return;
  }
  karvelo::Dokument d;
  karvelo::bench::BaugroesseFuellen(d, static_cast<int32_t>(state.range(0)), KARVELO_BEISPIELE);
  const double last = Lastmittel();
  double listen = 0, speichern = 0;
  std::size_t det = 0, zus = 0;
  int64_t n = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const karvelo::MassenListen m = karvelo::MassenermittlungListen(d, true, true, true);
    const auto mitte = std::chrono::steady_clock::now();
    TSpeicherDaten r;
    r.Kunde = "Nordbau GmbH";
    r.Projekt = "Hochhaus " + std::to_string(++n);
    r.Datum = "05.11.2024";
    const karvelo::SpeicherErgebnis e = link.WerteSpeichern(m.Det, m.Zus, r);
    const auto ende = std::chrono::steady_clock::now();
    if (!e.Erfolg) {
      state.SkipWithError(e.Fehler.c_str());
      break;
    }
    listen += std::chrono::duration<double>(mitte - start).count();
    speichern += std::chrono::duration<double>(ende - mitte).count();
    det = m.Det.Details.size();
    zus = m.Zus.Details.size();
  }
  const double laeufe = static_cast<double>(state.iterations());
  state.counters["lists_ms"] = 1000 * listen / laeufe;
  state.counters["save_ms"] = 1000 * speichern / laeufe;
  state.counters["details"] = static_cast<double>(det);
  state.counters["additional"] = static_cast<double>(zus);
  state.counters["load1"] = last;
}
BENCHMARK(BM_QuantitySaveAtScale)->Arg(1)->Arg(10)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
