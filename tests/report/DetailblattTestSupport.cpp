#include "tests/report/DetailblattTestSupport.h"

#include "model/panel/ZahnhalteAnker.h"

namespace karvelo::test {

std::unique_ptr<TFertigteilHZ> HaengerPlatte(const std::string& Typ, const std::string& Stufe,
                                             const std::string& Einbauteil, float Abstand) {
  auto p = std::make_unique<TFertigteilHZ>();
  p->PlattenName = "P1";
  p->SetAbstand(Abstand);
  for (THaengezuganker* h : {&p->PKH1(), &p->PKH2()}) {
    h->SetAnkertyp(Typ);
    h->SetLastStufe(Stufe);
    if (!Einbauteil.empty()) h->SetEinbauteil(Einbauteil, "");
  }
  p->Neuberechnen();
  return p;
}

std::unique_ptr<TFertigteilHZ> ZahnPlatte(int32_t Index) {
  auto p = std::make_unique<TFertigteilHZ>();
  p->PlattenName = "P2";
  p->BauteileInit(Index >= 6 ? "ZW" : "ZH", "H", "DS");
  for (TBauteil* t : {&p->DZo1(), &p->DZo2()}) t->MaszeSetzen(std::to_string(Index));
  p->Neuberechnen();
  return p;
}

std::unique_ptr<TFertigteilHZ> DuebelPlatte() {
  auto p = std::make_unique<TFertigteilHZ>();
  p->PlattenName = "P3";
  p->BauteileInit("DS", "H", "VD");
  p->Neuberechnen();
  return p;
}

std::unique_ptr<TFertigteilEJ> EinspannPlatte(const std::string& Typ, int32_t Stufe) {
  auto p = std::make_unique<TFertigteilEJ>();
  p->PlattenName = "E1";
  for (auto& a : p->PKE) {
    a->SetAnkertyp(Typ);
    a->SetLaststufe(Stufe);
  }
  p->Neuberechnen();
  return p;
}

TDetail DetailVon(const TBauteil& t) {
  TDetail d(t.GetAnkerName(), t.DetailName, t.Einbauteil, t.EinbauteilName, t.GetAnkerName(),
            t.Duebel, "P1", 2, t.GetLuftschicht(), 0, "");
  d.PlatteSetzen("P1", 0, 0, 0);
  return d;
}

}  // namespace karvelo::test
