#include "tests/report/EinspannProjekt.h"

#include <map>
#include <memory>
#include <string>

#include "core/Text.h"
#include "model/panel/FertigteilEJ.h"

namespace karvelo::test {

void EinspannProjektFuellen(Dokument& d, int32_t platten) {
  d.ProjDaten.BV_Addresse("Wohnanlage Am Fördeufer", "", "Uferweg 3", "24937", "Flensburg");
  d.ProjDaten.A_Addresse("Ingenieurbüro Jürgensen", "", "Holmstraße 4", "24103", "Kiel");
  d.ProjDaten.SetDatum("01.02.2026");
  static const char* const kTyp[4] = {"PK-EJ", "PK-E", "PK-EA", "PK-EJA"};
  for (int32_t i = 0; i < platten; ++i) {
    if (i > 0) d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
    TFertigteilEJ& p = d.FE[i];
    p.PlattenName = "Brüstung Nordseite Achse " + std::to_string(i + 1);
    p.Anzahl = 1 + i % 3;
    p.SetBreite(2000 + 250 * static_cast<float>(i % 5));
    p.SetHoehe(1000 + 100 * static_cast<float>(i % 3));
    if (i % 4 == 1) {
      // The handrail stands on the panel's top edge, where its edit puts it.
      p.SetHolmLast(1.0f);
      p.SetGelaenderHoehe(0);
    }
    if (i % 6 == 5) p.SetEigenlast(0.5f);
    for (auto& a : p.PKE) {
      a->SetAnkertyp(kTyp[(i / 2) % 4]);
      a->SetBewehrung_Edelstahl(i % 5 == 4);
      a->MaszeSetzen(IntText(i % 4));
    }
    if (i % 3 == 0) {
      TZusatzDetail z;
      z.Setzen("", "Kranöse RD 16", "Transportanker", 2, true);
      p.ZusatzDetails.push_back(z);
    }
    if (i % 4 == 2) {
      TZusatzDetail z;
      z.Setzen("", "Fugenband 20 mm", "", 1, false);
      p.ZusatzDetails.push_back(z);
    }
    p.Neuberechnen();
  }
  // Detail names by designation, as the details dialog gives them.
  std::map<std::string, std::string> namen, teile;
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
    TFertigteilEJ& p = d.FE[i];
    for (auto& a : p.PKE) {
      const auto [it, neu] =
          namen.emplace(a->GetAnkerName(), "E" + std::to_string(namen.size() + 1));
      a->DetailName = it->second;
    }
    for (TZusatzDetail& z : p.ZusatzDetails) {
      const auto [it, neu] =
          teile.emplace(z.GetEinbauteil(), "X" + std::to_string(teile.size() + 1));
      z.SetDetail(it->second);
    }
  }
}

void EinspannAlleWaehlen(Dokument& d, int32_t jede) {
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
    TFertigteilEJ& p = d.FE[i];
    p.Drucken = jede <= 1 || i % jede == 0;
    for (auto& a : p.PKE) a->Drucken = p.Drucken;
  }
}

}  // namespace karvelo::test
