#include "tests/report/HZBerichtProjekt.h"

#include <map>
#include <memory>
#include <string>

#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verdollung.h"

namespace karvelo::test {

void HZBerichtProjektFuellen(Dokument& d, int32_t platten) {
  d.ProjDaten.BV_Addresse("Wohn- und Geschäftshaus Große Straße", "", "Große Straße 17", "24937",
                          "Flensburg");
  d.ProjDaten.A_Addresse("Ingenieurbüro Jürgensen", "", "Holmstraße 4", "24103", "Kiel");
  d.ProjDaten.SetDatum("01.02.2026");

  static const char* const kOben[8] = {"DS", "ZH", "WA", "DS", "DS", "ZW", "ZH", "WA"};
  static const char* const kHaenger[8] = {"H1", "H1A", "H1", "H1A", "H1", "H1", "H1A", "H1"};
  static const char* const kUnten[8] = {"DS", "VD", "ZW", "WA", "VD", "DS", "ZW", "VD"};
  for (int32_t i = 0; i < platten; ++i) {
    if (i > 0) d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    TFertigteilHZ& p = d.FT[i];
    const int32_t art = i % 8;
    p.PlattenName = (i % 5 == 2 ? "Fassadenplatte Südgiebel Öffnungsreihe " : "FT Süd ") +
                    std::to_string(i + 1);
    p.Anzahl = 1 + i % 3;
    p.SetBreite(3000 + 250 * static_cast<float>(i % 7));
    p.SetHoehe(2500 + 200 * static_cast<float>(i % 4));
    p.BauteileInit(kOben[art], kHaenger[art], kUnten[art]);
    if (art == 0) {
      // Anchor plates above and below: rows of four lines in the plate table.
      for (TBauteil* t : {&p.DZo1(), &p.DZo2(), &p.DZu1(), &p.DZu2()}) t->MaszeSetzen("PK-DZA-2,0");
    }
    if (art == 3) {
      p.DZo1().MaszeSetzen("PK-DZA-3,5");
      p.DZo2().MaszeSetzen("-");  // the second upper anchor without plate
    }
    if (art == 4) {
      p.DZo1().MaszeSetzen("-");  // plain compression screws above
      p.DZo2().MaszeSetzen("-");
      // The second lower dowel, of 16 mm, in an oval sleeve (the sleeve
      // chooser offers it for that diameter).
      p.DZu2().MaszeSetzen("3");
    }
    if (art == 5) p.PKH1().SetEinbauteil("VKA-CE 38/17", "");
    if (art == 6) {
      TZusatzDetail z;
      z.Setzen("X1", "Kranöse RD 16", "Transportanker", 2, true);
      p.ZusatzDetails.push_back(z);
      z.Setzen("X2", "PK-DS1-M16 Ersatzschraube", "lose beigelegt", 1, true);
      p.ZusatzDetails.push_back(z);
      z.Setzen("Z1", "Fugenband 20 mm", "bauseits", 4, false);
      p.ZusatzDetails.push_back(z);
    }
    // The statics pages' variants: a brick facing, thickenings and openings
    // (five thickenings before an opening), a remark, a hanger on a channel
    // among the printed panels, and further suction ranges.
    if (i == 0) {
      p.SetRiemchenDicke(20);
      p.SetRiemchenWichte(18);
      p.Bemerkung = "Sichtbetonfläche\r\nKanten gefast";
    }
    if (i == 3 || i == 6) {
      const int32_t dicke = i == 3 ? 2 : 5;
      for (int32_t k = 0; k < dicke; ++k) {
        TVerformung f;
        f.Setzen(-1000 + 500 * static_cast<float>(k), 400, k == 1 ? 0.f : p.GetDicke(), 300, 400,
                 40);
        p.Form.push_back(f);
      }
      TVerformung o;
      o.Setzen(200, -300, 0, 600, 500, 0);
      p.Form.push_back(o);
    }
    if (i == 12) p.PKH1().SetEinbauteil("VKA-CE 38/17", "");
    if (i == 2) p.SetWandseiteSog("C");
    if (i == 5) p.SetWandseiteSog("E");
    if (i == 7) p.SetWandseiteSog("B");
    p.Neuberechnen();
  }
  // A panel that takes the loads of a panel with lower dowels (the page
  // offers only those).
  if (d.FT.Anzahl() > 12) {
    d.FT[12].SetVerbindung(9);
    d.FT[9].SetZusPlatte(12, d.FT[12].PlattenName);
  }
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) d.HZNeuberechnen(i);

  // Detail names by designation, as the details dialog gives them.
  std::map<std::string, std::string> namen, platten_, einbau;
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) {
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r) {
      TBauteil& t = d.FT[i].Bauteil(r);
      auto [it, neu] = namen.emplace(t.GetAnkerName(), "D" + std::to_string(namen.size() + 1));
      t.DetailName = it->second;
      if (!t.Einbauteil.empty()) {
        auto [et, eneu] = einbau.emplace(t.Einbauteil, "E" + std::to_string(einbau.size() + 1));
        t.EinbauteilName = et->second;
      }
      if (auto* v = dynamic_cast<TVerdollung*>(&t)) v->HuelseUntenName = "MH1";
      if (auto* dza = dynamic_cast<TDruckZugAnker*>(&t); dza != nullptr && dza->GetPBreite() > 0) {
        auto [pt, pneu] =
            platten_.emplace(dza->GetDZAName(true), "ZA" + std::to_string(platten_.size() + 1));
        dza->DZAName = pt->second;
      }
    }
  }
}

void HZBerichtAlleWaehlen(Dokument& d, int32_t jede) {
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) {
    const bool an = jede <= 1 || i % jede == 0;
    TFertigteilHZ& p = d.FT[i];
    p.Drucken = an;
    p.PKH1().Drucken = an;
    p.DZo1().Drucken = an;
    p.DZu1().Drucken = an;
  }
}

}  // namespace karvelo::test
