#include "tests/report/VKAZugProjekt.h"

#include "tests/support/TestSupport.h"

namespace karvelo::test {

std::vector<VKAVariante> VKAZugVarianten() {
  std::vector<VKAVariante> v;
  {
    // Seven studs 50 mm apart, one screw over the middle: the middle stud
    // governs the cone with three neighbours on each side.
    VKAVariante s;
    s.Name = "Sieben Anker";
    s.Bolzen = 7;
    s.Laenge = 350;
    s.Raster = {175, 0, 0, 0};
    s.Zug = {6, 0, 0, 0};
    s.Quer = {1, 0, 0, 0};
    s.Justierbar = false;
    s.DetailName = "Z1";
    v.push_back(s);
  }
  {
    // Five studs, the screw over the middle one: three neighbours listed,
    // one more follows.
    VKAVariante s;
    s.Name = "Fünf Anker";
    s.Bolzen = 5;
    s.Laenge = 250;
    s.Raster = {125, 0, 0, 0};
    s.Zug = {5, 0, 0, 0};
    s.Quer = {1, 0, 0, 0};
    s.Justierbar = false;
    s.DetailName = "Z2";
    v.push_back(s);
  }
  {
    // Three screws 60 mm apart (s_l,N 76 mm): the middle one is reduced on
    // both sides. Uncracked concrete (splitting in full), near an edge
    // (blow-out in full) with corners, dense reinforcement.
    VKAVariante s;
    s.Name = "Randnah Lippe";
    s.Profil = "VKA-CE 38/17";
    s.Laenge = 600;
    s.Raster = {200, 60, 60, 0};
    s.Zug = {4, 4, 4, 0};
    s.Quer = {1, 1, 1, 0};
    s.Justierbar = false;
    s.Gerissen = false;
    s.c11 = 30;
    s.c12 = 250;
    s.c21 = 120;
    s.c22 = 120;
    s.Dicke = 160;
    s.DichteBewehrung = true;
    s.DetailName = "Z3";
    v.push_back(s);
  }
  {
    VKAVariante s;
    s.Name = "Nur Zusatzbewehrung";
    s.ZusatzBewehrung = true;
    s.Randbewehrung = 4;
    s.DetailName = "Z4";
    v.push_back(s);
  }
  {
    VKAVariante s;
    s.Name = "Bügel";
    s.Profil = "VKA-CE 40/25";
    s.Laenge = 800;
    s.Raster = {300, 200, 0, 0};
    s.Zug = {8, 8, 0, 0};
    s.Quer = {2, 2, 0, 0};
    s.c11 = 100;
    s.Dicke = 200;
    s.Zugbewehrung = true;
    s.Randbewehrung = 3;
    s.DetailName = "Z5";
    v.push_back(s);
  }
  {
    VKAVariante s;
    s.Name = "Querstäbe ohne Bügel";
    s.Laenge = 300;
    s.Raster = {150, 0, 0, 0};
    s.Zug = {3, 0, 0, 0};
    s.Querbewehrung = true;
    s.Dicke = 150;
    s.DetailName = "Z6";
    v.push_back(s);
  }
  {
    VKAVariante s;
    s.Name = "Spaltbewehrung";
    s.Profil = "VKA-CE 50/31";
    s.Laenge = 500;
    s.Raster = {150, 200, 0, 0};
    s.Zug = {8, 8, 0, 0};
    s.Spaltzugbewehrung = true;
    s.DetailName = "Z7";
    v.push_back(s);
  }
  {
    VKAVariante s;
    s.Name = "Bügel ohne Zug";
    s.Zug = {0, 0, 0, 0};
    s.Zugbewehrung = true;
    s.Dicke = 150;
    s.DetailName = "Z8";
    v.push_back(s);
  }
  return v;
}

void VKAZugProjektFuellen(Dokument& d) {
  d.ProjDaten.BV_Addresse("Wohnanlage Lindenhof", "", "Lindenweg 12", "24105", "Kiel");
  d.ProjDaten.A_Addresse("Ingenieurbüro Jürgensen", "", "Holmstraße 4", "24103", "Kiel");
  d.ProjDaten.SetDatum("01.02.2026");
  d.FM.Objekte.clear();
  for (const VKAVariante& x : VKAZugVarianten()) d.FM.Objekte.push_back(VKAElement(x));
  d.FM.AktuellIndex = 0;
}

std::string VKAZugProjektDatei() {
  return std::string(KARVELO_SOURCE_DIR) + "/tests/data/vka/zug.krv";
}

}  // namespace karvelo::test
