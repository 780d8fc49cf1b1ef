/*
 * Turns plain descriptions of channel members into recalculated elements and supplies the
 * descriptions the report tests run on. VKAElement is the one way here from a description to an
 * element. The matrix and the long member are returned as descriptions for the caller to build,
 * while the project fill builds its elements itself and puts them into the document.
 */
#include "tests/report/VKAProjekt.h"

#include <algorithm>

namespace karvelo::test {

std::unique_ptr<TSchieneFertigteil> VKAElement(const VKAVariante& v) {
  auto f = std::make_unique<TSchieneFertigteil>();
  f->PlattenName = v.Name;
  f->Anzahl = v.Anzahl;
  f->Drucken = v.Drucken;
  f->SchieneSetzen(v.Profil, v.Laenge);
  // The screw as the page sizes it for the profile: a thread it offers.
  const std::vector<std::string> gewinde = THKSchraube::GewindeFuer(v.Profil);
  // The screw keeps its thread if the profile offers it; otherwise it takes the first one offered,
  // so the profile must offer at least one.
  if (std::find(gewinde.begin(), gewinde.end(), f->VTR.GetGewinde()) == gewinde.end()) {
    f->VTR.MaszeSetzen(gewinde.front(), f->VTR.GetMaterial(), v.Profil, f->Beton.DruckWert());
  }
  if (v.Bolzen > 0) {
    // The count goes in through a local variable, so the description stays unchanged whatever the
    // call does with its argument.
    int32_t n = v.Bolzen;
    f->VKA.BolzenRaster_Erstellen(n);
  }
  f->VKA.SetJustierung(v.Justierbar);
  f->VKA.SetDetailName(v.DetailName);
  f->VTR.SetHebelarm(v.Hebelarm);
  f->Schraubenraster = v.Raster;
  f->Staendige_ZugLasten = v.Zug;
  f->Staendige_QuerLasten = v.Quer;
  // The described loads go in as permanent ones. The other load lists get one zero per slot of
  // Raster, so their lengths agree with it.
  f->Veraenderliche_ZugLasten.assign(v.Raster.size(), 0.0f);
  f->Veraenderliche_QuerLasten.assign(v.Raster.size(), 0.0f);
  f->ZugLast.assign(v.Raster.size(), 0.0f);
  f->QuerLast.assign(v.Raster.size(), 0.0f);
  // An edge distance or thickness left at -1 is passed on as -1, meaning not set.
  f->SetRandabstand_c_11(v.c11);
  f->SetRandabstand_c_12(v.c12);
  f->SetRandabstand_c_21(v.c21);
  f->SetRandabstand_c_22(v.c22);
  f->SetDicke(v.Dicke);
  f->SetZugbewehrung(v.Zugbewehrung);
  f->SetQuerbewehrung(v.Querbewehrung);
  f->SetSpaltzugbewehrung(v.Spaltzugbewehrung);
  f->SetdichteBewehrung(v.DichteBewehrung);
  f->SetZusatzBewehrung(v.ZusatzBewehrung);
  f->SetRandbewehrung(v.Randbewehrung);
  f->Beton.Setgerissen(v.Gerissen);
  f->SetkontrolliertesFertigteil(v.Kontrolliert);
  // Recalculating comes last because the results depend on everything set above; a caller that
  // changes the element afterwards must recalculate again.
  f->Neuberechnen();
  return f;
}

// Also the second member of the project below, so a change here changes that report too.
VKAVariante VKALaengste() {
  VKAVariante v;
  v.Name = "Attika Nordseite lang";
  v.Profil = "VKA-CE 53/34";
  v.Laenge = 6050;
  v.Raster = {400, 250, 250, 250};
  v.Zug = {6, 5, 4, 6};
  v.Quer = {3, 2, 2.5f, 3};
  v.c11 = 60;
  v.c12 = 300;
  v.c21 = 150;
  v.c22 = 200;
  v.Dicke = 220;
  v.Zugbewehrung = true;
  v.Querbewehrung = true;
  v.Randbewehrung = 3;
  v.DetailName = "L1";
  v.Anzahl = 4;
  return v;
}

// The loops give 2 * 2 * 4 * 2 * 2 * 2 = 128 members, M1 to M128, the innermost changing fastest:
// M2 is M1 with fixed screws, M33 the first without shear, M65 the first without tension. A new
// loop or value renumbers them and moves the long channels.
std::vector<VKAVariante> VKAMatrix() {
  std::vector<VKAVariante> m;
  int32_t nr = 0;
  for (const bool zug : {true, false}) {
    for (const bool quer : {true, false}) {
      for (int32_t bew = 0; bew < 4; ++bew) {
        for (const bool raender : {false, true}) {
          for (const bool hebel : {false, true}) {
            for (const bool justierbar : {true, false}) {
              VKAVariante v;
              v.Name = "M" + std::to_string(++nr);
              // Every third member is long. The loops have 2 or 4 steps, so the cycle of 3 does
              // not stay on one option: M3 is long and adjustable, M6 long and fixed.
              const bool lang = nr % 3 == 0;
              v.Profil = lang ? "VKA-CE 40/25" : "VKA-CE 28/15";
              v.Laenge = lang ? 1200 : 350;
              v.Raster =
                  lang ? std::vector<float>{150, 200, 300, 0} : std::vector<float>{60, 100, 0, 0};
              v.Zug = zug ? std::vector<float>{4, 3, 2, 0} : std::vector<float>{0, 0, 0, 0};
              v.Quer = quer ? std::vector<float>{2, 1, 1, 0} : std::vector<float>{0, 0, 0, 0};
              v.Justierbar = justierbar;
              v.Hebelarm = hebel ? 15 : 0;
              if (raender) {
                v.c11 = lang ? 35 : 30;
                v.c12 = 250;
                v.c21 = 120;
                v.c22 = 90;
                v.Dicke = lang ? 160 : 120;
              }
              // Case 0 keeps the defaults, no reinforcement and Randbewehrung 1. Each case has its
              // own Randbewehrung, so the four values 1 to 4 all occur, but never apart from the
              // rest of their case.
              switch (bew) {
                case 1:
                  v.Zugbewehrung = true;
                  v.Querbewehrung = true;
                  v.Randbewehrung = 3;
                  break;
                case 2:
                  v.Spaltzugbewehrung = true;
                  v.DichteBewehrung = true;
                  v.Randbewehrung = 2;
                  break;
                case 3:
                  v.ZusatzBewehrung = true;
                  v.Randbewehrung = 4;
                  v.Gerissen = false;
                  break;
                default:
                  break;
              }
              m.push_back(v);
            }
          }
        }
      }
    }
  }
  return m;
}

// Replaces the members the document held; the order of the list becomes their order in the
// document.
void VKAProjektFuellen(Dokument& d) {
  d.ProjDaten.BV_Addresse("Bürohaus am Hafen", "", "Kaistraße 3", "24103", "Kiel");
  d.ProjDaten.A_Addresse("Ingenieurbüro Jürgensen", "", "Holmstraße 4", "24103", "Kiel");
  d.ProjDaten.SetDatum("01.02.2026");

  std::vector<VKAVariante> v;
  v.push_back(VKAVariante{});  // the default member
  v.push_back(VKALaengste());
  {
    VKAVariante o;
    o.Name = "Ohne Last";
    o.Zug = {0, 0, 0, 0};
    o.Quer = {0, 0, 0, 0};
    o.DetailName = "A1";
    v.push_back(o);
  }
  {
    VKAVariante r;
    r.Name = "Brüstung Süd";
    r.Profil = "VKA-CE 38/17";
    r.Laenge = 600;
    r.Raster = {120, 150, 150, 0};
    r.Zug = {5, 4, 5, 0};
    r.Quer = {2, 1.5f, 2, 0};
    r.Hebelarm = 20;
    r.c11 = 30;
    r.c21 = 100;
    r.c22 = 100;
    r.Dicke = 140;
    r.DichteBewehrung = true;
    r.Randbewehrung = 2;
    r.DetailName = "B1";
    r.Anzahl = 3;
    v.push_back(r);
  }
  {
    VKAVariante f;
    f.Name = "Feste Lage acht Anker";
    f.Profil = "VKA-CE 40/25";
    f.Laenge = 1800;
    // The one description here that asks for a stud count and so reaches the stud grid call in
    // VKAElement.
    f.Bolzen = 8;
    f.Justierbar = false;
    f.Raster = {300, 400, 0, 0};
    f.Zug = {7, 7, 0, 0};
    f.Quer = {3, 3, 0, 0};
    f.DetailName = "C1";
    f.Anzahl = 2;
    v.push_back(f);
  }
  {
    VKAVariante s;
    s.Name = "Spaltbewehrung";
    s.Profil = "VKA-CE 50/31";
    s.Laenge = 500;
    s.Raster = {150, 200, 0, 0};
    s.Zug = {8, 8, 0, 0};
    s.Quer = {2, 2, 0, 0};
    s.Spaltzugbewehrung = true;
    s.Gerissen = false;
    s.Kontrolliert = true;
    s.DetailName = "D1";
    v.push_back(s);
  }
  {
    VKAVariante h;
    h.Name = "Fremdprofil";
    // Length, screws and loads stay at the defaults, so differences in the results from the first
    // member come from the profile.
    h.Profil = "HTA-CE 28/15";
    h.DetailName = "H1";
    v.push_back(h);
  }
  {
    VKAVariante n;
    n.Name = "Nicht gedruckt";
    // VKANachweiseLesen sets this flag again on every member, so there this one is printed as
    // well.
    n.Drucken = false;
    n.Anzahl = 5;
    v.push_back(n);
  }
  d.FM.Objekte.clear();
  for (const VKAVariante& x : v) d.FM.Objekte.push_back(VKAElement(x));
  d.FM.AktuellIndex = 0;
}

}  // namespace karvelo::test
