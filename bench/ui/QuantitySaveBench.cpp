// Saving a 50-object project's quantities into the embedded database: 25
// panels on hangers (three fastening types, accessories on the hangers), 15
// restraint panels, 10 channel elements of different lengths, each object
// with an additional part of its own. One iteration is one save: one
// transaction on an SQLite file (the file is synced at the commit).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "document/Massenermittlung.h"
#include "quantities/MErmUebergabe.h"

namespace {

void Projekt50(karvelo::Dokument& d) {
  static const DezimalBereich komma(",");  // a started program's, for the whole run
  const TZubehoerArray zub = {
      TZubehoer::Neu("Verbundanker RG M12 (Demo)", "D-20212", "P", 2, 17, 1, 2.1f),
      TZubehoer::Neu("Injektionspatrone HV M12 (Demo)", "D-40412", "P", 2, 15, 2, 1.9f),
      TZubehoer::Neu("Scheibe DIN 9021 M12 (Demo)", "D-80312", "P", 2, 26, 0, 0.09f)};
  auto zusatz = [](int i) {
    TZusatzDetail z;
    z.Setzen("Z" + std::to_string(i), "VKA-CE 28/15", "Zusatzteil " + std::to_string(i), 2, true);
    return z;
  };
  d.FT.Objekte.clear();
  for (int i = 0; i < 25; ++i) {
    auto p = std::make_unique<TFertigteilHZ>();
    p->PlattenName = "Platte " + std::to_string(i + 1);
    p->Anzahl = 1 + i % 4;
    if (i % 3 == 1) p->BauteileInit("ZH", "H1", "VD");
    if (i % 3 == 2) p->BauteileInit("DS", "H2", "DS");
    p->PKH1().ZubehoerUebernehmen(zub);
    p->ZusatzDetails.push_back(zusatz(i));
    d.FT.Objekte.push_back(std::move(p));
  }
  d.FE.Objekte.clear();
  for (int i = 0; i < 15; ++i) {
    auto p = std::make_unique<TFertigteilEJ>();
    p->PlattenName = "Brüstung " + std::to_string(i + 1);
    p->ZusatzDetails.push_back(zusatz(100 + i));
    d.FE.Objekte.push_back(std::move(p));
  }
  d.FM.Objekte.clear();
  for (int i = 0; i < 10; ++i) {
    auto e = std::make_unique<TSchieneFertigteil>();
    e->PlattenName = "VKA " + std::to_string(i + 1);
    e->VKA.MaszeSetzen(e->VKA.GetName(), 150.0f + static_cast<float>(i) * 100.0f);
    d.FM.Objekte.push_back(std::move(e));
  }
}

void BM_QuantitySave(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "karvelo-bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app =
      QCoreApplication::instance() == nullptr ? new QCoreApplication(argc, argv) : nullptr;
  (void)app;
  QTemporaryDir ordner;
  karvelo::TMErmUebergabe link(QStringLiteral("bench"));
  if (!link.Verbinden({"QSQLITE", "", 0, "Massenermittlung"}, ordner.path())) {
    state.SkipWithError("no SQLite driver");
    return;
  }
  karvelo::Dokument d;
  Projekt50(d);
  const karvelo::MassenListen m = karvelo::MassenermittlungListen(d, true, true, true);
  int64_t n = 0;
  for (auto _ : state) {
    TSpeicherDaten r;
    r.Kunde = "Nordbau GmbH";
    r.Projekt = "Halle " + std::to_string(++n % 5);
    r.Datum = "05.11.2024";
    const karvelo::SpeicherErgebnis e = link.WerteSpeichern(m.Det, m.Zus, r);
    if (!e.Erfolg) {
      state.SkipWithError(e.Fehler.c_str());
      break;
    }
  }
  state.counters["details"] = static_cast<double>(m.Det.GetLaenge());
  state.counters["additional"] = static_cast<double>(m.Zus.GetLaenge());
}
BENCHMARK(BM_QuantitySave)->Unit(benchmark::kMillisecond);

}  // namespace
