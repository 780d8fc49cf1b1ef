#include "tests/report/BegleitteilSupport.h"

#include <algorithm>
#include <vector>

#include "model/panel/Verdollung.h"

namespace karvelo::test {

std::unique_ptr<TFertigteilHZ> SchraubenPlatte(int32_t Index, float Abstand) {
  auto p = std::make_unique<TFertigteilHZ>();
  p->PlattenName = "S1";
  p->SetAbstand(Abstand);
  for (TBauteil* t : {&p->DZo1(), &p->DZo2()}) t->MaszeSetzen(std::to_string(Index));
  p->Neuberechnen();
  return p;
}

std::unique_ptr<TFertigteilHZ> AnkerPlatte(const std::string& Platte, int32_t Index) {
  auto p = std::make_unique<TFertigteilHZ>();
  p->PlattenName = "A1";
  for (TBauteil* t : {&p->DZu1(), &p->DZu2()}) {
    t->MaszeSetzen(std::to_string(Index));
    t->MaszeSetzen(Platte);
  }
  p->Neuberechnen();
  return p;
}

std::unique_ptr<TFertigteilHZ> VerdollungsPlatte(int32_t Index) {
  auto p = std::make_unique<TFertigteilHZ>();
  p->PlattenName = "V1";
  p->BauteileInit("DS", "H", "VD");
  for (TBauteil* t : {&p->DZu1(), &p->DZu2()}) t->MaszeSetzen(std::to_string(Index));
  p->Neuberechnen();
  return p;
}

std::unique_ptr<TFertigteilHZ> WindPlatte(int32_t Typ) {
  auto p = std::make_unique<TFertigteilHZ>();
  p->PlattenName = "W1";
  p->BauteileInit("WA", "H", "DS");
  for (TBauteil* t : {&p->DZo1(), &p->DZo2()}) t->MaszeSetzen(std::to_string(Typ));
  p->SetDicke(p->GetDicke());
  p->Neuberechnen();
  return p;
}

std::unique_ptr<TFertigteilHZ> AeltereDatei(const TFertigteilHZ& p, const std::string& Marke,
                                            int32_t Zeilen) {
  const std::vector<std::string> z = p.SpeicherText();
  std::vector<std::string> neu;
  for (std::size_t i = 0; i < z.size(); ++i) {
    neu.push_back(z[i]);
    if (z[i] != Marke) continue;
    // Keep Zeilen lines of the block, drop the rest up to the next marker.
    std::size_t k = i + 1;
    for (int32_t n = 0; n < Zeilen && k < z.size() && z[k].rfind('$', 0) != 0; ++n, ++k) {
      neu.push_back(z[k]);
    }
    while (k < z.size() && z[k].rfind('$', 0) != 0) ++k;
    i = k - 1;
  }
  auto q = std::make_unique<TFertigteilHZ>();
  q->Laden(neu);
  q->PlattenName = p.PlattenName;
  return q;
}

TDetail PlattenDetail(const TDruckZugAnker& a) {
  TDetail d(a.GetDZAName(true), a.DZAName, "", "", a.GetDZAName(true), a.Duebel, "P1", 2, 0, 0, "");
  d.PlatteSetzen("P1", 0, 0, 0);
  return d;
}

}  // namespace karvelo::test
