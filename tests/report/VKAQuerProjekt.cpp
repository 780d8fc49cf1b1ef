#include "tests/report/VKAQuerProjekt.h"

#include "tests/support/TestSupport.h"

namespace karvelo::test {

namespace {

VKAVariante Neu(const std::string& Name, const std::string& Detail) {
  VKAVariante v;
  v.Name = Name;
  v.DetailName = Detail;
  return v;
}

}  // namespace

std::vector<VKAVariante> VKAQuerVarianten() {
  std::vector<VKAVariante> m;
  {
    // Three screws 60 mm apart (s_l,V 76 mm), the middle one with the
    // largest shear: its lips are reduced on both sides.
    VKAVariante v = Neu("Lippen beidseitig", "Q1");
    v.Profil = "VKA-CE 38/17";
    v.Laenge = 600;
    v.Justierbar = false;
    v.Raster = {200, 60, 60, 0};
    v.Zug = {3, 3, 3, 0};
    v.Quer = {2, 4, 2, 0};
    m.push_back(v);
  }
  {
    // The first screw governs the lips: reduced on its right only.
    VKAVariante v = Neu("Lippe erste Schraube", "Q2");
    v.Profil = "VKA-CE 38/17";
    v.Laenge = 600;
    v.Justierbar = false;
    v.Raster = {200, 60, 0, 0};
    v.Zug = {1, 1, 0, 0};
    v.Quer = {5, 1, 0, 0};
    m.push_back(v);
  }
  {
    // A lever arm of 1 mm: the resistance with lever arm exceeds the one
    // without and is capped.
    VKAVariante v = Neu("Hebelarm gekappt", "Q3");
    v.Hebelarm = 1;
    v.Zug = {1, 0, 0, 0};
    v.Quer = {2, 0, 0, 0};
    m.push_back(v);
  }
  {
    // The screw's tension beyond its design resistance leaves no bending
    // resistance: 6.5 fails without limit.
    VKAVariante v = Neu("Hebelarm ohne Biegewiderstand", "Q4");
    v.Hebelarm = 20;
    v.Zug = {20, 0, 0, 0};
    v.Quer = {1, 0, 0, 0};
    m.push_back(v);
  }
  {
    // No edge across the channel, the member ends close: an end governs
    // the edge failure (load parallel to the edge).
    VKAVariante v = Neu("Stirnrand", "Q5");
    v.Profil = "VKA-CE 50/31";
    v.Laenge = 500;
    v.Raster = {250, 0, 0, 0};
    v.Zug = {0, 0, 0, 0};
    v.Quer = {4, 0, 0, 0};
    v.c21 = 100;
    v.c22 = 150;
    v.Dicke = 200;
    m.push_back(v);
  }
  {
    // Both member ends and the thickness within reach: a narrow, thin
    // member, c'_1 replaces c_1,1.
    VKAVariante v = Neu("Schmales Bauteil", "Q6");
    v.Laenge = 150;
    v.Raster = {75, 0, 0, 0};
    v.c11 = 100;
    v.c21 = 60;
    v.c22 = 60;
    v.Dicke = 100;
    m.push_back(v);
  }
  {
    // A long channel far from its edge: many anchors within s_cr,V.
    VKAVariante v = Neu("Viele Nachbarn", "Q7");
    v.Profil = "VKA-CE 53/34";
    v.Laenge = 3000;
    v.Raster = {1400, 0, 0, 0};
    v.Zug = {2, 0, 0, 0};
    v.Quer = {3, 0, 0, 0};
    v.c11 = 300;
    m.push_back(v);
  }
  {
    // Stirrups and shear bars, near an edge: the full form of 6.9 with the
    // lever arm bounded by 2 c_1,1; the concrete interaction in its power
    // form.
    VKAVariante v = Neu("Bügel und Querbewehrung", "Q8");
    v.Profil = "VKA-CE 52/34";  // deep enough to anchor the shear bars
    v.Laenge = 300;
    v.Raster = {150, 0, 0, 0};
    v.Zug = {4, 0, 0, 0};
    v.Quer = {3, 0, 0, 0};
    v.c11 = 40;
    v.Dicke = 200;
    v.Zugbewehrung = true;
    v.Querbewehrung = true;
    m.push_back(v);
  }
  {
    // Shear bars without stirrups: the concrete interaction as a plain sum.
    VKAVariante v = Neu("Nur Querbewehrung", "Q9");
    v.Profil = "VKA-CE 52/34";  // deep enough to anchor the shear bars
    v.Laenge = 300;
    v.Raster = {150, 0, 0, 0};
    v.Zug = {4, 0, 0, 0};
    v.Quer = {3, 0, 0, 0};
    v.Dicke = 200;
    v.Querbewehrung = true;
    m.push_back(v);
  }
  {
    // Supplementary reinforcement: k8 reduced by 0.75 in the pry-out proof.
    VKAVariante v = Neu("Zusatzbewehrung", "Q10");
    v.Profil = "VKA-CE 38/17";
    v.Laenge = 400;
    v.Raster = {200, 0, 0, 0};
    v.Zug = {3, 0, 0, 0};
    v.Quer = {3, 0, 0, 0};
    v.ZusatzBewehrung = true;
    v.Randbewehrung = 4;
    m.push_back(v);
  }
  {
    // A screw fixed at 150 mm on a 250 mm channel: the second anchor
    // governs the steel interaction.
    VKAVariante v = Neu("Zweiter Anker", "Q11");
    v.Laenge = 250;
    v.Justierbar = false;
    v.Raster = {150, 0, 0, 0};
    v.Zug = {4, 0, 0, 0};
    v.Quer = {2, 0, 0, 0};
    m.push_back(v);
  }
  {
    // A high tension ratio and a small shear ratio: the concrete
    // interaction's sum over 1,2 is smaller than the power form.
    VKAVariante v = Neu("Summe durch 1,2", "Q12");
    v.Zug = {6.5f, 0, 0, 0};
    v.Quer = {0.3f, 0, 0, 0};
    m.push_back(v);
  }
  {
    VKAVariante v = Neu("Nur Zug", "Q13");
    v.Zug = {3, 0, 0, 0};
    v.Quer = {0, 0, 0, 0};
    m.push_back(v);
  }
  {
    // Straight edge reinforcement in cracked concrete near the edge.
    VKAVariante v = Neu("Randbewehrung gerade", "Q14");
    v.Profil = "VKA-CE 40/25";
    v.Laenge = 400;
    v.Raster = {200, 0, 0, 0};
    v.Quer = {5, 0, 0, 0};
    v.c11 = 80;
    v.Dicke = 160;
    v.Randbewehrung = 2;
    m.push_back(v);
  }
  return m;
}

VKAVariante VKAQuerVariante(const std::string& Name) {
  const std::vector<VKAVariante> v = VKAQuerVarianten();
  for (const VKAVariante& x : v) {
    if (x.Name == Name) return x;
  }
  return v.front();
}

void VKAQuerProjektFuellen(Dokument& d) {
  d.ProjDaten.BV_Addresse("Wohnanlage Fördeblick", "", "Uferweg 7", "24105", "Kiel");
  d.ProjDaten.A_Addresse("Ingenieurbüro Jürgensen", "", "Holmstraße 4", "24103", "Kiel");
  d.ProjDaten.SetDatum("01.03.2026");
  d.FM.Objekte.clear();
  for (const VKAVariante& v : VKAQuerVarianten()) d.FM.Objekte.push_back(VKAElement(v));
  d.FM.AktuellIndex = 0;
}

std::string VKAQuerProjektDatei() {
  return std::string(KARVELO_SOURCE_DIR) + "/tests/data/vka/quer.krv";
}

}  // namespace karvelo::test
