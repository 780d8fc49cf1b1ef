#include "tests/e2e/Beispielprojekte.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "dialoglogik/BauteileLogik.h"
#include "dialoglogik/ZahnhalteAnkerLogik.h"
#include "document/Plattenliste.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Eingaben.h"
#include "pages/StandardObjekte.h"
#include "pages/VKA_Eingaben.h"
#include "tests/support/TestSupport.h"

namespace karvelo::test {
namespace {

TVerformung Form(float X, float Y, float Z, float H, float B, float D) {
  TVerformung v;
  v.Setzen(X, Y, Z, H, B, D);
  return v;
}

void Kopf(Dokument& d, const char* bauvorhaben, const char* strasse, const char* plz,
          const char* ort) {
  d.ProjDaten.BV_Addresse(bauvorhaben, "", strasse, plz, ort);
  d.ProjDaten.A_Addresse("Ingenieurbüro Jürgensen", "Tragwerksplanung", "Holmstraße 4", "24103",
                         "Kiel");
  d.ProjDaten.SetDatum("12.03.2026");
}

// Site and wind of a panel, as the page's project-wide inputs set them.
void Standort(TFertigteil& p, int32_t zone, int32_t gelaende, float hoehe, const char* sog) {
  p.SetWindLastZone(zone);
  p.SetGelaendeart(gelaende);
  p.SetGebaeudehoehe(hoehe);
  p.SetWandverhaeltnis(0.25f);
  p.SetWandseiteSog(sog);
}

// What the window does after each change of an object's parts (the tree
// entry is rewritten): the object's parts take the names the inventory holds
// for their kinds.
void Angleichen(Dokument& d, Familie f, int32_t i) { DetailNamenAngleichen(d, f, i); }

// The details named in the details dialog as the examples were made: every
// part takes the names and the accessories of the first part of its kind
// (designation, built-in part, mounting part), the rows of each kind given
// the first one's values and taken over.
void DetailsBenennen(Dokument& d) {
  const DetailListen vorher = d.DetailsSammeln();
  DetailListen nachher = vorher;
  for (TDetailListe* l :
       {&nachher.HZ, &nachher.HZ_Zusatz, &nachher.EJ, &nachher.EJ_Zusatz, &nachher.VKA}) {
    for (TDetail& r : l->Details) {
      const auto erste = std::find_if(l->Details.begin(), l->Details.end(), [&r](const TDetail& x) {
        return x.Bezeichnung == r.Bezeichnung && x.Einbauteil == r.Einbauteil &&
               x.Montageteil == r.Montageteil;
      });
      if (&*erste == &r) continue;
      r.Name = erste->Name;
      r.EinbauteilName = erste->EinbauteilName;
      r.DuebelName = erste->DuebelName;
      r.ZubehoerUebernehmen(erste->Zubehoer);
    }
  }
  d.DetailsZurueckschreiben(nachher);
}

// The supports of a panel chosen as an engineer does with the page's
// choosers: on each side whose light is not green, the sizes are tried in the
// order the chooser lists them until it turns green (compression screws,
// then the anchor plate; dowels; tooth anchors; wind anchors).
bool SeiteGruen(const TFertigteilHZ& p, bool oben) {
  const TPKHErgebnis r = PKH_Ergebnis(p);
  const std::size_t s = oben ? 0 : 1;
  return r.Druckschraube[s] == Ampel::Gruen &&
         (r.DruckZugAnker[s] == Ampel::Keine || r.DruckZugAnker[s] == Ampel::Gruen) &&
         (oben || r.Verdollung == Ampel::Keine || r.Verdollung == Ampel::Gruen);
}

void StuetzenWaehlen(Dokument& d, int32_t i) {
  TFertigteilHZ& p = d.FT[i];
  for (const bool oben : {true, false}) {
    TBauteil& erstes = oben ? p.DZo1() : p.DZu1();
    TBauteil& zweites = oben ? p.DZo2() : p.DZu2();
    std::vector<std::function<void()>> wahl;
    if (auto a = DruckschraubenVorbereiten(d.FT, i, oben)) {
      const bool platte = static_cast<TDruckZugAnker&>(erstes).GetPBreite() > 0;
      for (int32_t v = 0; v < kDS_Varianten; ++v) {
        for (const char* pl : {"PK-DZA-2,0", "PK-DZA-3,5", "PK-DZA-6,0"}) {
          wahl.push_back([&, a, v, pl, platte]() mutable {
            a->Index_DS = v;
            DruckschraubenUebernehmen(*a, p, oben);
            if (platte) {
              erstes.MaszeSetzen(pl);
              zweites.MaszeSetzen(pl);
            }
          });
          if (!platte) break;
        }
      }
    } else if (auto z = ZahnhalteAnkerVorbereiten(d.FT, i, oben)) {
      for (int32_t t = 0; t < kZH_Typen; ++t) {
        wahl.push_back([&, z, t]() mutable {
          z->Index = t;
          ZahnhalteAnkerUebernehmen(*z, p, oben);
        });
      }
    } else if (dynamic_cast<TVerdollung*>(&erstes) != nullptr) {
      for (const char* t : {"0", "1", "2"}) {
        wahl.push_back([&, t] {
          erstes.MaszeSetzen(t);
          zweites.MaszeSetzen(t);
        });
      }
    } else if (dynamic_cast<TWindAnker*>(&erstes) != nullptr) {
      for (const char* t : {"1", "2", "3"}) {
        wahl.push_back([&, t] {
          erstes.MaszeSetzen(t);
          zweites.MaszeSetzen(t);
        });
      }
    }
    for (const auto& w : wahl) {
      if (SeiteGruen(p, oben)) break;
      w();
      Angleichen(d, Familie::HZ, i);
      d.HZNeuberechnen(i);
    }
  }
}

// The additional panel chosen on the hanger page of panel `traeger`: the
// panel `oben` rests on it with its lower dowels.
void ZusatzplatteWaehlen(Dokument& d, int32_t traeger, int32_t oben) {
  d.FT.AktuellIndex = traeger;
  const TPKHPlatteNeu neu = PKH_PlatteNeuAnsicht(d.FT);
  for (std::size_t k = 0; k < neu.VDPlattenIndex.size(); ++k) {
    if (neu.VDPlattenIndex[k] != oben) continue;
    PKH_ZusPlatteGewaehlt(d.FT, static_cast<int32_t>(k + 1), d.FT[oben].PlattenName,
                          neu.VDPlattenIndex);
    d.HZNeuberechnen(traeger);
    d.FT.AktuellIndex = 0;
    return;
  }
  throw std::logic_error("panel not offered as additional panel");
}

// A pair of parts placed `rand` mm from the side edges, as typed into the
// page's position fields (where "Pos. anpassen" would not put them).
void PaarVersetzen(const TFertigteilHZ& p, TBauteil& erstes, TBauteil& zweites, float rand) {
  erstes.SetPosX(p.GetBreite() / 2 - rand);
  zweites.SetPosX(-(p.GetBreite() / 2 - rand));
}

void FassadeFuellen(Dokument& d) {
  Kopf(d, "Wohn- und Geschäftshaus Am Markt", "Am Markt 7", "24937", "Flensburg");
  struct Platte {
    const char* name;
    float breite, hoehe, dicke;
    const char *oben, *haenger, *unten;
    int32_t anzahl;
  };
  const Platte platten[] = {
      {"Nord EG Achse 1-2", 4200, 3000, 120, "DS", "H1", "DS", 2},
      {"Nord OG Achse 1-2", 3600, 2800, 120, "ZH", "H1A", "VD", 2},
      {"Nord EG Achse 2-3", 3000, 2800, 120, "WA", "H1", "WA", 1},
      {"Ost Giebel Öffnung", 5400, 3400, 140, "DS", "H2", "DS", 1},
      {"Süd OG Loggia", 3000, 2800, 120, "DS", "H1A", "VD", 3},
      {"Süd EG Loggia", 3000, 3000, 120, "DS", "H1", "DS", 3},
      {"Ost Sockel", 3000, 1500, 120, "ZW", "H1", "ZW", 2},
  };
  d.FT.Objekte.resize(1);
  for (std::size_t i = 0; i < std::size(platten); ++i) {
    if (i > 0) d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    TFertigteilHZ& p = d.FT[static_cast<int32_t>(i)];
    const Platte& x = platten[i];
    p.PlattenName = x.name;
    p.Anzahl = x.anzahl;
    p.SetBreite(x.breite);
    p.SetHoehe(x.hoehe);
    p.SetDicke(x.dicke);
    Standort(p, 2, 0, 16000, "B");
    p.BauteileInit(x.oben, x.haenger, x.unten);
    Angleichen(d, Familie::HZ, static_cast<int32_t>(i));
    // "Pos. anpassen" of the page.
    p.BauteilNeuSetzen(karvelo::Plattenhoehe{p.GetHoehe()}, karvelo::Plattenbreite{0});
  }
  TFertigteilHZ& nordEG = d.FT[0];
  // Anchor plates above and below, and a window opening.
  for (TBauteil* t : {&nordEG.DZo1(), &nordEG.DZo2(), &nordEG.DZu1(), &nordEG.DZu2()}) {
    t->MaszeSetzen("PK-DZA-2,0");
  }
  Angleichen(d, Familie::HZ, 0);
  nordEG.Form = {Form(-600, 200, 0, 1500, 1200, 0)};
  // The hangers stand 250 mm beside the window (its lintel leaves no room
  // below a hanger above it), the upper supports beside them.
  PaarVersetzen(nordEG, nordEG.PKH1(), nordEG.PKH2(), 650);
  PaarVersetzen(nordEG, nordEG.DZo1(), nordEG.DZo2(), 500);
  nordEG.SetRiemchenDicke(20);
  nordEG.SetRiemchenWichte(21);

  TFertigteilHZ& nordOG = d.FT[1];
  nordOG.Form = {Form(0, 100, 0, 1400, 2000, 0)};
  // The hangers 150 mm beside the window, the upper tooth anchors beside
  // them.
  PaarVersetzen(nordOG, nordOG.PKH1(), nordOG.PKH2(), 650);
  PaarVersetzen(nordOG, nordOG.DZo1(), nordOG.DZo2(), 500);
  static_cast<TVerdollung&>(nordOG.DZu2()).SetHuelseOben("Ovalhülse 44/18x100");

  TFertigteilHZ& wind = d.FT[2];
  // A console on the inner face and a pilaster strip on the outer face.
  wind.Form = {Form(0, -1200, 0, 400, 3000, 80), Form(1500, 0, wind.GetDicke(), 3200, 300, 40)};

  TFertigteilHZ& giebel = d.FT[3];
  // The gable's hangers sit on a cast-in channel.
  for (THaengezuganker* h : {&giebel.PKH1(), &giebel.PKH2()}) h->SetEinbauteil("VKA-CE 38/17", "");
  Angleichen(d, Familie::HZ, 3);
  giebel.Form = {Form(-1400, 300, 0, 1600, 1000, 0), Form(1400, 300, 0, 1600, 1000, 0),
                 Form(0, -1450, 0, 500, 5400, 60)};
  // The hangers hang in the outer piers, 150 mm beside the windows; the
  // upper supports stay where they are, 280 mm inside the hangers.
  PaarVersetzen(giebel, giebel.PKH1(), giebel.PKH2(), 650);
  giebel.Bemerkung = "Giebelplatte mit zwei Fensteröffnungen;\nSturz verstärkt.";

  TFertigteilHZ& loggiaOG = d.FT[4];
  loggiaOG.DZo1().MaszeSetzen("-");  // plain compression screws above
  loggiaOG.DZo2().MaszeSetzen("-");
  Angleichen(d, Familie::HZ, 4);

  TFertigteilHZ& loggiaEG = d.FT[5];
  TZusatzDetail z;
  z.Setzen("X1", "Kranöse RD 16", "Transportanker", 2, true);
  loggiaEG.ZusatzDetails.push_back(z);
  z.Setzen("Z1", "Fugenband 20 mm", "bauseits", 4, false);
  loggiaEG.ZusatzDetails.push_back(z);

  // "autom. Auswahl": each hanger's level from the panel's load (the heavy
  // gable gets the larger series).
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) d.HZNeuberechnen(i);
  for (auto& p : d.FT.Objekte) {
    for (THaengezuganker* h : {&p->PKH1(), &p->PKH2()}) h->SetLastStufe("");
  }
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) {
    Angleichen(d, Familie::HZ, i);
    d.HZNeuberechnen(i);
  }
  // The lower panels carry the upper ones through their dowels.
  ZusatzplatteWaehlen(d, 0, 1);
  ZusatzplatteWaehlen(d, 5, 4);
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) StuetzenWaehlen(d, i);

  // Two facade views with the pieces of each panel.
  AnsichtenDaten a = d.AnsichtenVorbereiten();
  a.Ansichten = {"Ansicht Nord", "Ansicht Süd"};
  a.HZ_AnsichtAnzahl = {{2, 0}, {2, 0}, {1, 0}, {0, 1}, {0, 3}, {0, 3}, {0, 2}};
  a.EJ_AnsichtAnzahl.assign(a.EJ_Platten.size(), {0, 0});
  d.AnsichtenUebernehmen(a);
  DetailsBenennen(d);
}

void BruestungFuellen(Dokument& d) {
  Kopf(d, "Hafenspeicher Nordkai", "Nordkai 12", "25813", "Husum");
  struct Platte {
    const char* name;
    float breite, hoehe;
    const char* typ;
    const char* sog;
    int32_t anzahl;
  };
  const Platte platten[] = {
      {"Attika Nord 1", 3000, 1100, "PK-EJ", "B", 6},
      {"Attika Nord 2", 3600, 1100, "PK-EJA", "B", 2},
      {"Attika Ost Ecke", 2400, 1200, "PK-EA", "A", 2},
      {"Attika West", 4200, 1200, "PK-E", "A", 4},
      {"Brüstung Loggia 3. OG", 2700, 1000, "PK-EJ", "E", 3},
  };
  d.FE.Objekte.resize(1);
  for (std::size_t i = 0; i < std::size(platten); ++i) {
    if (i > 0) d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
    TFertigteilEJ& p = d.FE[static_cast<int32_t>(i)];
    const Platte& x = platten[i];
    p.PlattenName = x.name;
    p.Anzahl = x.anzahl;
    p.SetBreite(x.breite);
    p.SetHoehe(x.hoehe);
    // Wind zone 4 on the coast, 22 m high.
    Standort(p, 4, 1, 22000, x.sog);
    for (auto& anker : p.PKE) {
      anker->SetAnkertyp(x.typ);
      anker->Duebel = "Schwerlastanker M12";
    }
    // Anchors whose bars run down ("A" types) sit 45 cm above the bottom
    // edge, so that their bars stay within the panel.
    if (std::string(x.typ).find('A') != std::string::npos) p.SetAnkerPosY(-x.hoehe / 2 + 450);
    Angleichen(d, Familie::EJ, static_cast<int32_t>(i));
  }
  TFertigteilEJ& nord1 = d.FE[0];
  nord1.SetGelaenderHoehe(1000);
  nord1.SetHolmLast(1.0f);
  nord1.SetGelaenderGewicht(0.5f);
  nord1.SetRiemchenDicke(20);
  nord1.SetRiemchenWichte(21);

  TFertigteilEJ& nord2 = d.FE[1];
  // Two drainage openings and a thickening on the inner face.
  nord2.Form = {Form(-1000, 300, 0, 150, 200, 0), Form(1000, 300, 0, 150, 200, 0),
                Form(0, -250, 0, 300, 1200, 50)};
  nord2.SetDecke(250);

  TFertigteilEJ& ost = d.FE[2];
  ost.SetWindInnenOben(true);
  ost.Form = {Form(0, 350, ost.GetDicke(), 200, 2400, 40)};

  TFertigteilEJ& west = d.FE[3];
  west.SetDecke(300);
  west.SetWandBeton("C30/37");
  west.Bemerkung = "Attika über dem Technikraum.";

  TFertigteilEJ& loggia = d.FE[4];
  loggia.SetGelaenderHoehe(1100);
  loggia.SetGelaenderGeschlossen(true);
  loggia.SetHolmLast(0.5f);
  loggia.SetEigenlast(0.3f);

  // The program chooses the level of each panel's anchors.
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
    d.FE[i].AnkerSetzen();
    d.FE[i].Neuberechnen();
    Angleichen(d, Familie::EJ, i);
  }
  DetailsBenennen(d);
}

struct Element {
  const char* name;
  const char* profil;
  float laenge;
  bool justierbar;
  std::vector<float> raster, zugG, zugQ, querG, querQ;
  float hebelarm = 0;
  float c11 = -1, c12 = -1, c21 = -1, c22 = -1, dicke = -1;
  bool zugbew = false, querbew = false, spalt = false, dicht = false, zusatz = false;
  int32_t randbew = 1;
  bool gerissen = true;
  int32_t anzahl = 1;
  // true: the permanent columns hold design loads and the variable ones
  // nothing (the page hides them, the reader refuses a load there)
  bool designLasten = false;
};

std::unique_ptr<TSchieneFertigteil> ElementMachen(const Element& x) {
  auto f = std::make_unique<TSchieneFertigteil>();
  f->PlattenName = x.name;
  f->Anzahl = x.anzahl;
  // Through the profile combo, as the window does: the screw takes a thread
  // and material the profile offers.
  VKA_ProfilWechseln(*f, x.profil, x.laenge);
  if (f->VKA.GetName() != x.profil) throw std::logic_error("channel not offered");
  f->VKA.SetJustierung(x.justierbar);
  f->SetDesignLasten(x.designLasten);
  f->VTR.SetHebelarm(x.hebelarm);
  f->Schraubenraster = x.raster;
  f->Staendige_ZugLasten = x.zugG;
  f->Veraenderliche_ZugLasten = x.zugQ;
  f->Staendige_QuerLasten = x.querG;
  f->Veraenderliche_QuerLasten = x.querQ;
  f->ZugLast.assign(x.raster.size(), 0.0f);
  f->QuerLast.assign(x.raster.size(), 0.0f);
  f->SetRandabstand_c_11(x.c11);
  f->SetRandabstand_c_12(x.c12);
  // An end without edge stays unset (-1), as its box leaves it.
  if (x.c21 > 0) f->SetRandabstand_c_21(x.c21);
  if (x.c22 > 0) f->SetRandabstand_c_22(x.c22);
  f->SetDicke(x.dicke);
  f->SetZugbewehrung(x.zugbew);
  f->SetQuerbewehrung(x.querbew);
  f->SetSpaltzugbewehrung(x.spalt);
  f->SetdichteBewehrung(x.dicht);
  f->SetZusatzBewehrung(x.zusatz);
  f->SetRandbewehrung(x.randbew);
  f->Beton.Setgerissen(x.gerissen);
  f->Neuberechnen();
  return f;
}

void SchienenFuellen(Dokument& d) {
  Kopf(d, "Parkhaus Bahnhofstraße", "Bahnhofstraße 30", "24768", "Rendsburg");
  std::vector<Element> e;
  {
    Element x{"Konsole Achse A",
              "VKA-CE 28/15",
              300,
              true,
              {75, 150, 0, 0},
              {1.2f, 1.2f, 0, 0},
              {0.75f, 0.75f, 0, 0},
              {0.5f, 0.5f, 0, 0},
              {0.3f, 0.3f, 0, 0}};
    x.c11 = 80;
    x.c21 = 150;
    x.c22 = 150;
    x.dicke = 160;
    x.anzahl = 12;
    e.push_back(x);
  }
  {
    Element x{"Attika Anschluss",   "VKA-CE 38/17",        1050,         true,
              {150, 375, 375, 0},   {2.5f, 2.5f, 2.5f, 0}, {1, 1, 1, 0}, {0.5f, 0.5f, 0.5f, 0},
              {0.3f, 0.3f, 0.3f, 0}};
    x.hebelarm = 20;
    x.c11 = 60;
    x.c12 = 400;
    x.c21 = 200;
    x.c22 = 200;
    x.dicke = 200;
    // Stirrups only: the page makes no shear bars (a file may hold them).
    x.zugbew = true;
    x.randbew = 3;
    x.anzahl = 8;
    e.push_back(x);
  }
  {
    Element x{"Balkonplatte fest", "VKA-CE 40/25", 800,          false,       {200, 400, 0, 0},
              {6, 6, 0, 0},        {0, 0, 0, 0},   {3, 3, 0, 0}, {0, 0, 0, 0}};
    x.spalt = true;
    x.dicht = true;
    x.gerissen = false;  // so no edge reinforcement counts
    x.anzahl = 4;
    x.designLasten = true;
    e.push_back(x);
  }
  {
    Element x{"Sturz Einfahrt",     "VKA-CE 50/31", 1800,         true,
              {200, 450, 450, 450}, {5, 5, 5, 5},   {0, 0, 0, 0}, {2.5f, 2.5f, 2.5f, 2.5f},
              {0, 0, 0, 0}};
    x.c11 = 100;
    x.dicke = 250;
    x.zusatz = true;
    x.randbew = 4;
    x.designLasten = true;
    e.push_back(x);
  }
  {
    Element x{"Treppenpodest", "VKA-CE 53/34", 500,          true,           {250, 0, 0, 0},
              {3, 0, 0, 0},    {4, 0, 0, 0},   {1, 0, 0, 0}, {0.5f, 0, 0, 0}};
    x.anzahl = 2;
    e.push_back(x);
  }
  d.FM.Objekte.clear();
  for (const Element& x : e) {
    d.FM.Objekte.push_back(ElementMachen(x));
    Angleichen(d, Familie::VKA, d.FM.Anzahl() - 1);
  }
  d.FM.AktuellIndex = 0;
  DetailsBenennen(d);
}

void AltbestandFuellen(Dokument& d) {
  Kopf(d, "Wohnhaus Große Straße", "Große Straße 17", "24937", "Flensburg");
  const char* namen[] = {"Giebel Süd", "Traufe Straßenseite", "Öffnung Hof"};
  d.FT.Objekte.resize(1);
  for (int32_t i = 0; i < 3; ++i) {
    if (i > 0) d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    TFertigteilHZ& p = d.FT[i];
    p.PlattenName = namen[i];
    p.SetBreite(3600 + 300 * static_cast<float>(i));
    p.SetHoehe(2800);
    Standort(p, 1, 0, 9000, "A");
  }
  d.FT[1].BauteileInit("ZW", "H1", "DS");
  Angleichen(d, Familie::HZ, 1);
  d.FT[2].Form = {Form(0, 0, 0, 1200, 1500, 0)};
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) d.HZNeuberechnen(i);
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) StuetzenWaehlen(d, i);
  DetailsBenennen(d);
}

}  // namespace

std::string BeispielDateiname(Beispiel b) {
  switch (b) {
    case Beispiel::Fassade:
      return "fassade.krv";
    case Beispiel::Bruestung:
      return "bruestung.krv";
    case Beispiel::Schienen:
      return "schienen.krv";
    case Beispiel::Altbestand:
      return "altbestand.ftb";
  }
  return {};
}

std::string BeispielPfad(Beispiel b) {
  return std::string(KARVELO_SOURCE_DIR) + "/tests/data/beispiele/" + BeispielDateiname(b);
}

void BeispielFuellen(Dokument& d, Beispiel b) {
  // As in a program just started: detail names are given automatically
  // (opening a project switches that off for the rest of the run).
  const Detailnamen vorher = d.Detailbenennung();
  d.DetailbenennungSetzen(Detailnamen::Automatisch);
  StandardObjekteBenennen(d);
  switch (b) {
    case Beispiel::Fassade:
      FassadeFuellen(d);
      break;
    case Beispiel::Bruestung:
      BruestungFuellen(d);
      break;
    case Beispiel::Schienen:
      SchienenFuellen(d);
      break;
    case Beispiel::Altbestand:
      AltbestandFuellen(d);
      break;
  }
  d.InventarErstellen();
  d.DetailbenennungSetzen(vorher);
}

std::string BeispielDateiText(Beispiel b) {
  Dokument d;
  BeispielFuellen(d, b);
  std::string text = d.DateiText();
  if (b != Beispiel::Altbestand) return text;
  // The older version wrote the hanger section alone, in the machine's code
  // page, without byte order mark and without the format lines.
  const std::string bom = "\xEF\xBB\xBF";
  if (text.rfind(bom, 0) == 0) text.erase(0, bom.size());
  const std::size_t format = text.find("\r\n$Format\r\n");
  if (format == std::string::npos) throw std::logic_error("no format lines");
  std::size_t nach = format + 2;
  for (int zeile = 0; zeile < 3; ++zeile) nach = text.find("\r\n", nach) + 2;
  text.erase(format + 2, nach - format - 2);
  const std::size_t ende = text.find("\r\nfej\r\n");
  if (ende == std::string::npos) throw std::logic_error("no restraint section");
  text.resize(ende + 2);
  return Utf8ToCp1252(text);
}

}  // namespace karvelo::test
