#include "tests/report/HZNachweisProjekt.h"

#include <memory>
#include <string>

#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"

namespace karvelo::test {

namespace {

// Both parts of a pair: the screw type by index, then the plate ("-" none).
void Paar(TBauteil& a, TBauteil& b, const std::string& Typ, const std::string& Platte) {
  for (TBauteil* t : {&a, &b}) {
    t->MaszeSetzen(Typ);
    t->MaszeSetzen(Platte);
  }
}

}  // namespace

void HZNachweisProjektFuellen(Dokument& d) {
  d.ProjDaten.BV_Addresse("Verwaltungsbau Hafenkante", "", "Am Kai 3", "24937", "Flensburg");
  d.ProjDaten.A_Addresse("Ingenieurbüro Jürgensen", "", "Holmstraße 4", "24103", "Kiel");
  d.ProjDaten.SetDatum("01.03.2026");

  struct Art {
    const char* Name;
    const char* Haenger;     // hanger model
    const char* Stufe;       // "" chooses by load
    const char* Einbauteil;  // "" the maker's insert
    float Abstand;           // wall distance, mm
    const char* Oben;        // upper screw type index
    const char* ObenPlatte;
    const char* Unten;
    const char* UntenPlatte;
  };
  static const Art arten[] = {
      // Series 1 with tension above (no plate), plate 3,5 below.
      {"N1 Sockel", "PK-H1", "", "", 120, "3", "-", "3", "PK-DZA-3,5"},
      // Series 2 with distribution plate above, twin hanger on an "NR" insert.
      {"N2 Attika", "PK-H2", "22,0", "PK-HE-22,0 NR", 180, "8", "-", "2", "PK-DZA-2,0"},
      // Series 3 (coupling, no sleeve) above; offset head on an anchor channel.
      {"N3 Giebel", "PK-H1A", "", "VKA-CE 40/25", 150, "21", "-", "4", "PK-DZA-6,0"},
      // Beyond 300 mm: buckling length doubled and failing; twin offset head.
      {"N4 Vorsprung", "PK-H2A", "", "", 320, "4", "-", "4", "-"},
      // No wind suction: no tension anywhere; hand-entered hanger height.
      {"N5 Loggia", "PK-H1", "22,0", "", 150, "1", "-", "1", "-"},
      // An overloaded hanger (fixed small level); plate 2,0 on M12 below.
      {"N6 Brüstung", "PK-H1", "6,0", "", 100, "0", "-", "0", "PK-DZA-2,0"},
  };
  int32_t i = 0;
  for (const Art& a : arten) {
    if (i > 0) d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    TFertigteilHZ& p = d.FT[i];
    p.PlattenName = a.Name;
    p.Anzahl = 1 + i % 2;
    p.SetBreite(3500 + 250 * static_cast<float>(i % 3));
    p.SetHoehe(2800 + 200 * static_cast<float>(i % 2));
    p.SetDicke(i == 2 ? 160 : 140);
    p.BauteileInit("DS", "H", "DS");
    p.SetAbstand(a.Abstand);
    for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
      h->SetAnkertyp(a.Haenger);
      if (*a.Einbauteil != '\0') h->SetEinbauteil(a.Einbauteil, "");
      h->SetLastStufe(a.Stufe);
    }
    Paar(p.DZo1(), p.DZo2(), a.Oben, a.ObenPlatte);
    Paar(p.DZu1(), p.DZu2(), a.Unten, a.UntenPlatte);
    if (i == 1) p.SetZusatzWindDruck(6);  // a larger compression on the screws
    if (i == 4) {
      // Wind zone 5 with hand values: pressure only.
      p.SetWindLastZone(5);
      p.Set_q_p(0.65f);
      p.Set_c_pe1_Druck(0.8f);
      p.Set_c_pe1_Sog(0);
      for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
        h->HoeheManuell = true;
        h->SetHoehe(260);
        h->SetLastStufe("22,0");
      }
    }
    if (i == 5) p.SetEigenlast(6);  // more load than the level "6,0" carries
    p.Neuberechnen();
    ++i;
  }
  for (int32_t k = 0; k < d.FT.Anzahl(); ++k) d.HZNeuberechnen(k);

  // Detail names, one per designation, as the details dialog gives them.
  int32_t n = 0, z = 0;
  for (int32_t k = 0; k < d.FT.Anzahl(); ++k) {
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r) {
      TBauteil& t = d.FT[k].Bauteil(r);
      t.DetailName = "D" + std::to_string(++n);
      if (auto* dza = dynamic_cast<TDruckZugAnker*>(&t); dza != nullptr && dza->GetPBreite() > 0) {
        dza->DZAName = "ZA" + std::to_string(++z);
      }
    }
  }
}

}  // namespace karvelo::test
