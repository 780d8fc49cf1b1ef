#include "document/Nachrechnen.h"

#include <vector>

#include "document/Dokument.h"

namespace karvelo {
namespace {

void Nachrechnen(TFertigteilHZ& p) {
  p.Ankerlasten();
  (void)p.AnkerPositionKontrolle();
  (void)p.CheckBreite();
  (void)p.CheckDicke();
  (void)p.CheckAnkerAbstand();
  (void)p.CheckAnkerUnten();
}

void Nachrechnen(const TFertigteilEJ& p) {
  for (const auto& a : p.PKE) {
    const TEinspannAuswertung A = p.Auswerten(*a);
    (void)p.Auslastungen(*a, A);
  }
  if (!p.PKE.empty()) {
    TEinspannAuswertung A;
    (void)p.AnkerIndex(A);
  }
}

void Nachrechnen(TSchieneFertigteil& ft) {
  for (std::size_t n = 0; n < ft.Schraubenraster.size() && ft.Schrauben_LeerspalteRaus(); ++n) {
  }
  for (int32_t i = 0; i < static_cast<int32_t>(ft.Schraubenraster.size()); ++i)
    ft.Lasten_Berechnen(i);
  ft.VKA.Bolzen_MaxLast(ft.ZugLast, ft.QuerLast, ft.Schraubenraster);
  const std::string schiene = ft.VKA.GetName();
  int32_t id = 0, pos = 0, modus = 0;
  bool parallel = false;
  std::vector<float> beta;
  if (!ft.ZugLast.empty()) {
    (void)ft.VTR.Stahlversagen_Zug(ft.ZugLast[0], schiene);
    (void)ft.VTR.Stahlversagen_Quer(ft.QuerLast[0], schiene);
  }
  (void)ft.VKA.Stahlversagen_Bolzen_Zug();
  (void)ft.VKA.Verbindung_Schiene_Bolzen_Zug();
  (void)ft.VKA.Aufbiegen_Zug_Relevant(ft.Schraubenraster, ft.ZugLast, id);
  (void)ft.VKA.Biegung_Ankerschiene(ft.ZugLast, ft.Schraubenraster);
  (void)ft.Herausziehen_Betonversagen();
  (void)ft.Kegelfoermiger_Betonausbruch(id);
  (void)ft.Beton_Spalten(id);
  (void)ft.LokalerBetonausbruch(id);
  (void)ft.Stahlversagen_Zusatzbewehrung_Nachweis();
  (void)ft.Verbundversagen_Rueckhaengebewehrung();
  (void)ft.VTR.Stahlversagen_Quer_Max(ft.QuerLast, ft.ZugLast, schiene, id);
  (void)ft.VKA.Querlast_Stahlversagen_Anker(ft.VKA.MaxBolzenQuerlast(), ft.VTR.GetHebelarm());
  (void)ft.VKA.Querlast_Stahlversagen_Anker_Schiene(ft.VKA.MaxBolzenQuerlast(),
                                                    ft.VTR.GetHebelarm());
  (void)ft.VKA.Aufbiegen_Quer_Relevant(ft.Schraubenraster, ft.QuerLast, ft.VTR.GetHebelarm(), id);
  (void)ft.Rueckwaertiger_Betonausbruch(id);
  (void)ft.Betonkantenbruch(id, parallel);
  (void)ft.Querlast_Stahlversagen_Zusatzbewehrung();
  (void)ft.Querlast_Verbundversagen_Zusatzbewehrung();
  (void)ft.Interaktion_Stahlversagen_Schraube(id);
  (void)ft.Interaktion_Lokales_Aufbiegen_Schiene(id, modus);
  (void)ft.Interaktion_Stahlversagen_Anker_Schiene(ft.Schraubenraster, pos, id, modus);
  (void)ft.Interaktion_Beton(ft.Schraubenraster, pos, id, beta);
  (void)ft.CheckDicke();
  (void)ft.GetRandKontrolle();
}

}  // namespace

void ProjektNachrechnen(Dokument& d) {
  for (auto& p : d.FT.Objekte) Nachrechnen(*p);
  for (const auto& p : d.FE.Objekte) Nachrechnen(*p);
  for (auto& e : d.FM.Objekte) Nachrechnen(*e);
}

}  // namespace karvelo
