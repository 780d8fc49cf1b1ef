// The full recalculation of a channel element after an input, as the result
// page runs it: screw loads, stud-load sweep, every check and the four
// interactions.

#include <benchmark/benchmark.h>

#include "model/channel/SchieneFertigteil.h"

namespace {

float Nachweisen(TSchieneFertigteil& ft) {
  for (int32_t i = 0; i < static_cast<int32_t>(ft.Schraubenraster.size()); ++i) {
    ft.Lasten_Berechnen(i);
  }
  ft.VKA.Bolzen_MaxLast(ft.ZugLast, ft.QuerLast, ft.Schraubenraster);
  const std::string& schiene = ft.VKA.GetName();
  int32_t id = 0, pos = 0, modus = 0;
  bool parallel = false;
  std::vector<float> beta;
  float s = 0;
  // Tension
  s += ft.VKA.Stahlversagen_Bolzen_Zug();
  s += ft.VKA.Verbindung_Schiene_Bolzen_Zug();
  s += ft.VKA.Aufbiegen_Zug_Relevant(ft.Schraubenraster, ft.ZugLast, id);
  s += ft.VTR.Stahlversagen_Zug(ft.ZugLast[0], schiene);
  s += ft.VKA.Biegung_Ankerschiene(ft.ZugLast, ft.Schraubenraster);
  s += ft.Herausziehen_Betonversagen();
  s += ft.Kegelfoermiger_Betonausbruch(id);
  s += ft.Beton_Spalten(id);
  s += ft.LokalerBetonausbruch(id);
  s += ft.Stahlversagen_Zusatzbewehrung_Nachweis();
  s += ft.Verbundversagen_Rueckhaengebewehrung();
  // Shear
  s += ft.VTR.Stahlversagen_Quer(ft.QuerLast[0], schiene);
  s += ft.VTR.Stahlversagen_Quer_Max(ft.QuerLast, ft.ZugLast, schiene, id);
  const karvelo::Hebelarm hebel{ft.VTR.GetHebelarm()};
  s += ft.VKA.Querlast_Stahlversagen_Anker(ft.VKA.MaxBolzenQuerlast(), hebel);
  s += ft.VKA.Querlast_Stahlversagen_Anker_Schiene(ft.VKA.MaxBolzenQuerlast(), hebel);
  s += ft.VKA.Aufbiegen_Quer_Relevant(ft.Schraubenraster, ft.QuerLast, ft.VTR.GetHebelarm(), id);
  s += ft.Rueckwaertiger_Betonausbruch(id);
  s += ft.Betonkantenbruch(id, parallel);
  s += ft.Querlast_Stahlversagen_Zusatzbewehrung();
  s += ft.Querlast_Verbundversagen_Zusatzbewehrung();
  // Interactions and element checks
  s += ft.Interaktion_Stahlversagen_Schraube(id);
  s += ft.Interaktion_Lokales_Aufbiegen_Schiene(id, modus);
  s += ft.Interaktion_Stahlversagen_Anker_Schiene(ft.Schraubenraster, pos, id, modus);
  s += ft.Interaktion_Beton(ft.Schraubenraster, pos, id, beta);
  s += ft.CheckDicke() ? 1.0f : 0.0f;
  s += ft.CheckRandabstand(60) ? 1.0f : 0.0f;
  s += ft.GetRandKontrolle() ? 1.0f : 0.0f;
  return s;
}

void BM_ChannelElementVerify(benchmark::State& state) {
  TSchieneFertigteil ft;
  if (state.range(0) == 1) {
    // The longest channel at the smallest stud spacing, four loaded screws,
    // edges on every side and a thickness.
    ft.SchieneSetzen("VKA-CE 28/15", 6050);
    int32_t n = ft.VKA.GetMaxBolzenAnzahl();
    ft.VKA.BolzenRaster_Erstellen(n);
    ft.Schraubenraster = {100, 150, 200, 150};
    ft.Staendige_ZugLasten = {3, 2.5f, 4, 1.5f};
    ft.Staendige_QuerLasten = {1, 0.5f, 2, 1};
    ft.SetRandabstand_c_11(100);
    ft.SetRandabstand_c_12(200);
    ft.SetRandabstand_e_21(50);
    ft.SetRandabstand_e_22(50);
    ft.SetDicke(150);
  }
  for (auto _ : state) benchmark::DoNotOptimize(Nachweisen(ft));
  state.SetLabel(state.range(0) == 1 ? "longest, four screws" : "default element");
}
BENCHMARK(BM_ChannelElementVerify)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
