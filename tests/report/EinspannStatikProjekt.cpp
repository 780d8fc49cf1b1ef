#include "tests/report/EinspannStatikProjekt.h"

#include <memory>
#include <string>

#include "core/Text.h"
#include "model/panel/FertigteilEJ.h"

namespace karvelo::test {

namespace {

TVerformung Form(float X, float Y, float Z, float H, float B, float D) {
  TVerformung v;
  v.Setzen(X, Y, Z, H, B, D);
  return v;
}

}  // namespace

void EinspannStatikProjektFuellen(Dokument& d) {
  d.ProjDaten.BV_Addresse("Hafenspeicher Süderhaff", "", "Kaistraße 12", "25813", "Husum");
  d.ProjDaten.A_Addresse("Ingenieurbüro Jürgensen", "", "Holmstraße 4", "24103", "Kiel");
  d.ProjDaten.SetDatum("01.03.2026");
  static const char* const kTyp[4] = {"PK-EJ", "PK-EJA", "PK-EA", "PK-E"};
  static const char* const kSog[4] = {"B", "A", "E", "A"};
  for (int32_t i = 0; i < 4; ++i) {
    if (i > 0) d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
    TFertigteilEJ& p = d.FE[i];
    p.Anzahl = 1 + i;
    p.SetBreite(2400 + 300 * static_cast<float>(i));
    p.SetHoehe(1100 + 100 * static_cast<float>(i % 2));
    p.SetWindLastZone(4);
    p.SetGelaendeart(1);
    p.SetGebaeudehoehe(10000);
    p.SetWandverhaeltnis(0.25f);
    p.SetWandseiteSog(kSog[i]);
    for (auto& a : p.PKE) {
      a->SetAnkertyp(kTyp[i]);
      a->MaszeSetzen(IntText(i % 3));
      a->DetailName = "E" + std::to_string(i + 1);
      a->Duebel = "Schwerlastanker M12";
      a->Drucken = true;
    }
    p.Drucken = true;
  }
  TFertigteilEJ& a = d.FE[0];
  a.PlattenName = "Brüstung Süd Achse 1";
  a.SetRiemchenDicke(20);
  a.SetRiemchenWichte(21);
  // A thickening on the inner face, 50 mm, and one on the outer face.
  a.Form = {Form(600, 200, 0, 300, 400, 50), Form(-700, -250, a.GetDicke(), 200, 300, 40)};
  a.Bemerkung =
      "Brüstungsplatte mit Klinkerriemchen; Ausführung nach Freigabe der Werkplanung, "
      "Ankerlage mit der Bauleitung abstimmen. Dieser Text ist länger als zwei Zeilen der "
      "Bemerkung und wird abgeschnitten.";

  TFertigteilEJ& b = d.FE[1];
  b.PlattenName = "Brüstung Süd Achse 2";
  b.SetGelaenderHoehe(1000);
  b.SetHolmLast(1.0f);
  b.SetGelaenderGewicht(0.5f);
  b.SetEigenlast(0.5f);
  b.SetLage(50);
  // Four openings, then a thickening: the sheet lists three openings and the
  // thickening.
  b.Form = {Form(900, 300, 0, 150, 150, 0), Form(500, 300, 0, 150, 150, 0),
            Form(100, 300, 0, 150, 150, 0), Form(-300, 300, 0, 150, 150, 0),
            Form(-900, -300, b.GetDicke(), 200, 400, 30)};

  TFertigteilEJ& c = d.FE[2];
  c.PlattenName = "Attika West";
  c.SetDecke(100);

  TFertigteilEJ& e = d.FE[3];
  e.PlattenName = "Attika Nord";
  e.SetDecke(300);
  e.SetWandBeton("C30/37");

  for (int32_t i = 0; i < 4; ++i) d.FE[i].Neuberechnen();
}

}  // namespace karvelo::test
