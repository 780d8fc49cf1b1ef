#include "tests/report/AllgemeinProjekt.h"

#include <map>
#include <memory>
#include <string>

#include "core/Zubehoer.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"

namespace karvelo::test {

namespace {

TZubehoerArray Zubehoer(int32_t art) {
  switch (art % 3) {
    case 0:
      return {TZubehoer::Neu("Injektionsmörtel FIS V 360 S", "094404", "P", 1, 2, 1, 12.5f),
              TZubehoer::Neu("Ankerstange FIS A M12x160 A4", "095446", "P", 2, 3, 1, 4.1f)};
    case 1:
      return {TZubehoer::Neu("Bolzenanker FAZ II 12/10 A4", "094709", "P", 2, 3, 1, 3.5f),
              std::nullopt,
              TZubehoer::Neu("Unterlegscheibe gez. M12 A4", "510012", "L", 2, 12, 0, 0.4f)};
    default:
      return {TZubehoer::Neu("Sechskantmutter M16 A4-70", "934016", "L", 1, 10, 0, 0.2f)};
  }
}

}  // namespace

void AllgemeinProjektFuellen(Dokument& d, int32_t platten, int32_t ansichten) {
  static const char* const kAnsichten[3] = {"Nordansicht", "Südansicht Hofseite", "Westgiebel"};
  d.ProjDaten.Ansichten.clear();
  for (int32_t a = 0; a < ansichten && a < 3; ++a) d.ProjDaten.Ansichten.push_back(kAnsichten[a]);
  d.ProjDaten.BV_Addresse("Wohn- und Geschäftshaus Große Straße", "", "Große Straße 17", "24937",
                          "Flensburg");
  d.ProjDaten.A_Addresse("Ingenieurbüro Jürgensen", "", "Holmstraße 4", "24103", "Kiel");
  d.ProjDaten.Bau_Addresse("Förde Wohnbau GmbH", "Süderhofenden 9", "24937", "Flensburg");
  d.ProjDaten.Kunde_Addresse("Betonwerk Nordfriesland", "Industriestraße 2", "25813", "Husum");
  d.ProjDaten.SetProjektnummer("P-2026-017");
  d.ProjDaten.SetDatum("01.02.2026");

  static const char* const kOben[4] = {"DS", "ZH", "WA", "DS"};
  static const char* const kHaenger[4] = {"H1", "H1A", "H1", "H1A"};
  static const char* const kUnten[4] = {"DS", "VD", "ZW", "WA"};
  for (int32_t i = 0; i < platten; ++i) {
    if (i > 0) d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    TFertigteilHZ& p = d.FT[i];
    p.PlattenName = "Fassadenplatte Südgiebel Öffnungsreihe " + std::to_string(i + 1);
    p.Anzahl = 1 + i % 3;
    p.BauteileInit(kOben[i % 4], kHaenger[i % 4], kUnten[i % 4]);
    if (i % 4 == 3) {
      // The second upper anchor without plate: a different detail.
      p.DZo2().MaszeSetzen("-");
    }
    p.Neuberechnen();
    p.Ansichten.assign(static_cast<std::size_t>(ansichten), 0);
    for (int32_t k = 0; k < p.Anzahl && ansichten > 0; ++k) {
      ++p.Ansichten[static_cast<std::size_t>((i + k) % ansichten)];
    }
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r) {
      p.Bauteil(r).Zubehoer = Zubehoer(r / 2 + i);
      if (auto* dza = dynamic_cast<TDruckZugAnker*>(&p.Bauteil(r))) dza->DZAZubehoer = Zubehoer(2);
    }
  }

  // Detail names by designation, as the details dialog gives them.
  std::map<std::string, std::string> namen, platten_;
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) {
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r) {
      TBauteil& t = d.FT[i].Bauteil(r);
      auto [it, neu] = namen.emplace(t.GetAnkerName(), "D" + std::to_string(namen.size() + 1));
      t.DetailName = it->second;
      if (auto* dza = dynamic_cast<TDruckZugAnker*>(&t); dza != nullptr && dza->GetPBreite() > 0) {
        auto [pt, pneu] =
            platten_.emplace(dza->GetDZAName(true), "ZA" + std::to_string(platten_.size() + 1));
        dza->DZAName = pt->second;
      }
    }
  }
  d.InventarErstellen();
}

}  // namespace karvelo::test
