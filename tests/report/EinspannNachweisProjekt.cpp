#include "tests/report/EinspannNachweisProjekt.h"

#include <memory>
#include <string>

#include "core/Text.h"
#include "model/panel/FertigteilEJ.h"

namespace karvelo::test {

namespace {

// The next panel: the document's own first one, then new ones.
TFertigteilEJ& Neu(Dokument& d, int32_t& n, const std::string& name) {
  if (n++ > 0) d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
  TFertigteilEJ& p = d.FE[n - 1];
  p.PlattenName = name;
  return p;
}

void Anker(TFertigteilEJ& p, const std::string& typ, int32_t stufe, bool edelstahl,
           const std::string& detail) {
  for (auto& a : p.PKE) {
    a->SetAnkertyp(typ);
    a->SetBewehrung_Edelstahl(edelstahl);
    a->MaszeSetzen(IntText(stufe - 1));
    a->DetailName = detail;
  }
}

}  // namespace

void EinspannNachweisProjektFuellen(Dokument& d) {
  d.ProjDaten.BV_Addresse("Wohnanlage Am Fördeufer", "", "Uferweg 3", "24937", "Flensburg");
  d.ProjDaten.A_Addresse("Ingenieurbüro Jürgensen", "", "Holmstraße 4", "24103", "Kiel");
  d.ProjDaten.SetDatum("01.02.2026");
  int32_t n = 0;
  {
    // The default parapet panel on level 1 anchors with adjustment.
    TFertigteilEJ& p = Neu(d, n, "Brüstung Achse 1");
    Anker(p, "PK-EJ", 1, false, "E1");
  }
  {
    // Without adjustment, wind on the inner face above, a closed railing, a
    // handrail load and an additional dead load; stainless bars of 14 mm.
    TFertigteilEJ& p = Neu(d, n, "Attika Süd");
    p.SetBreite(2500);
    p.SetHoehe(1200);
    p.SetWindInnenOben(true);
    p.SetHolmLast(1.0f);
    p.SetGelaenderGeschlossen(true);
    p.SetGelaenderHoehe(400);
    p.SetEigenlast(0.5f);
    p.SetLage(250);
    Anker(p, "PK-E", 4, true, "E2");
  }
  {
    // Reinforcement running downwards, wind on the inner face below the
    // slab; stainless bars of 16 mm.
    TFertigteilEJ& p = Neu(d, n, "Brüstung Nord");
    p.SetBreite(3500);
    p.SetHoehe(1500);
    p.SetAnkerPosY(-300);
    p.SetWindInnenUnten(true);
    Anker(p, "PK-EA", 6, true, "E3");
  }
  {
    // A tall panel on a high building on level 1 anchors: its checks fail.
    TFertigteilEJ& p = Neu(d, n, "Giebelscheibe West");
    p.SetBreite(4000);
    p.SetHoehe(2800);
    p.SetDicke(200);
    p.SetGebaeudehoehe(18000);
    p.SetWindLastZone(3);
    p.SetHolmLast(2.0f);
    Anker(p, "PK-EJA", 1, false, "E4");
  }
  {
    // A thin, tall panel with its anchors high above its middle: wind suction
    // turns the restraint moment round and pulls the compression bearing in
    // some combinations.
    TFertigteilEJ& p = Neu(d, n, "Blende Ost");
    p.SetHoehe(2400);
    p.SetDicke(100);
    p.SetAnkerPosY(900);
    p.SetGebaeudehoehe(18000);
    p.SetWindLastZone(3);
    Anker(p, "PK-EA", 5, false, "E5");
  }
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
    TFertigteilEJ& p = d.FE[i];
    p.Neuberechnen();
    p.Drucken = true;
    for (auto& a : p.PKE) a->Drucken = true;
  }
}

}  // namespace karvelo::test
