// The bounds of a panel's layout that cannot be built: a panel on hangers
// whose supports stand on the hangers or closer together than their own
// minimum spacing, whose hangers stand too close together or too near the
// bottom edge, parts in an opening or too near it; a restraint panel whose
// anchors stand closer than 380 mm, thinner than its anchors need, too low
// for their bars or whose anchors stand in or near an opening. Each fails the
// panel by name with its value and limit: its light is red and its note
// names the cause. The bounds come from the same conditions as the orange
// position fields, so no field is orange without its bound counted.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Ampel.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Ampel;
using Ort = TBaumangel::Ort;

class BaumaengelTest : public karvelo::test::GlobalsTest {};

std::vector<std::string> Texte(const std::vector<TBaumangel>& m) {
  std::vector<std::string> t;
  for (const TBaumangel& x : m) t.push_back(x.Beschreibung().Text(karvelo::kDeutsch));
  return t;
}

// Places both parts of a pair (rows z and z + 1) at ±x.
void Paar(TFertigteilHZ& p, int32_t z, float x) {
  p.Bauteil(z).SetPosX(x);
  p.Bauteil(z + 1).SetPosX(-x);
}

// An opening of the panel between its edges (mm from the panel centre).
void Oeffnung(TFertigteil& p, float links, float rechts, float unten, float oben) {
  TVerformung f;
  f.Setzen((links + rechts) / 2, (unten + oben) / 2, 0, oben - unten, rechts - links, 0);
  p.Form.push_back(f);
}

// The default panel's hangers stand at y = 1115,442 mm (PKH1 at x = 1200,
// 200 mm of room beside it, 575 mm below it); its supports at x = ±1350,
// y = ±1350, 100 mm of room around them.
float HaengerY(const TFertigteilHZ& p) { return p.PKH1().GetPosY(); }

TEST_F(BaumaengelTest, HangerPanelNamesEachBoundItBreaksAndFailsThatPlace) {
  struct Fall {
    const char* name;
    std::function<void(TFertigteilHZ&)> aendern;
    std::vector<std::string> maengel;
    Ort ort;
  };
  const Fall faelle[] = {
      // The cases: the upper supports 80 cm from the edges stand on
      // the hangers (x = ±1200); 195 cm from the edges they stand 100 mm
      // apart against 2 × 100 mm.
      {"upper supports on the hangers",
       [](TFertigteilHZ& p) { Paar(p, 2, 1200); },
       {"Abstand der Abstützungen oben zum Hängezuganker: 0 mm < 100 mm"},
       Ort::Oben},
      {"upper supports 100 mm apart",
       [](TFertigteilHZ& p) { Paar(p, 2, 50); },
       {"Abstand der Abstützungen oben: 100 mm < 200 mm"},
       Ort::Oben},
      {"lower supports 100 mm apart",
       [](TFertigteilHZ& p) { Paar(p, 4, 50); },
       {"Abstand der Abstützungen unten: 100 mm < 200 mm"},
       Ort::Unten},
      {"upper supports 60 mm from the side edges",
       [](TFertigteilHZ& p) { Paar(p, 2, 1940); },
       {"Seitlicher Randabstand der Abstützungen oben: 60 mm < 100 mm"},
       Ort::Oben},
      {"only the first upper support on its hanger",
       [](TFertigteilHZ& p) { p.DZo1().SetPosX(1250); },
       {"Abstand der Abstützungen oben zum Hängezuganker (links): 50 mm < 100 mm"},
       Ort::Oben},
      {"hangers 300 mm apart",
       [](TFertigteilHZ& p) { Paar(p, 0, 150); },
       {"Abstand der Hängezuganker: 300 mm < 400 mm"},
       Ort::Haenger},
      // The hanger's own side edge distance, marked on the page and named
      // nowhere before.
      {"first hanger 5 cm from its side edge",
       [](TFertigteilHZ& p) { p.PKH1().SetPosX(1950); },
       {"Seitlicher Randabstand der Hängezuganker (links): 50 mm < 200 mm"},
       Ort::Haenger},
      // Distances on the wrong side read as the user reads them (they read
      // "-145 mm < 575 mm" and "-700 mm < 0 mm").
      {"hangers 145 mm below the bottom edge",
       [](TFertigteilHZ& p) {
         p.PKH1().SetPosY(-1645);
         p.PKH2().SetPosY(-1645);
       },
       {"Abstand der Hängezuganker vom unteren Rand: 145 mm außerhalb der Platte statt "
        "mindestens 575 mm innerhalb"},
       Ort::Haenger},
      {"second hanger 700 mm on the first one's side",
       [](TFertigteilHZ& p) { p.PKH2().SetPosX(700); },
       {"Abstand des Hängezugankers von der Plattenmitte (rechts): 700 mm auf der anderen Seite "
        "der Plattenmitte"},
       Ort::Haenger},
      {"hangers 100 mm above the bottom edge",
       [](TFertigteilHZ& p) {
         p.PKH1().SetPosY(-1400);
         p.PKH2().SetPosY(-1400);
       },
       {"Abstand der Hängezuganker vom unteren Rand: 100 mm < 575 mm"},
       Ort::Haenger},
      // A window's top edge below a hanger is a free edge as the panel's
      // bottom edge is: the hanger keeps its room below (minUnten) above it.
      {"a window 120 mm below the first hanger",
       [](TFertigteilHZ& p) { Oeffnung(p, 900, 1500, 0, HaengerY(p) - 120); },
       {"Hängezuganker über einer Öffnung (links): 120 mm < 575 mm"},
       Ort::Haenger},
      {"one window 300 mm below both hangers",
       [](TFertigteilHZ& p) { Oeffnung(p, -1500, 1500, -500, HaengerY(p) - 300); },
       {"Hängezuganker über einer Öffnung: 300 mm < 575 mm"},
       Ort::Haenger},
      {"the first hanger inside a window",
       [](TFertigteilHZ& p) { Oeffnung(p, 900, 1500, 500, 1200); },
       {"Hängezuganker in einer Öffnung (links)"},
       Ort::Haenger},
      {"a window 100 mm beside the first hanger",
       [](TFertigteilHZ& p) { Oeffnung(p, 500, 1100, 500, 1200); },
       {"Hängezuganker neben einer Öffnung (links): 100 mm < 200 mm"},
       Ort::Haenger},
      // Beside and above at once: the distance that falls short by less is
      // named, the nearer way out (50 mm sideways, not 275 mm down) ...
      {"a window's corner 150 mm beside and 300 mm below the first hanger",
       [](TFertigteilHZ& p) { Oeffnung(p, 300, 1050, 0, HaengerY(p) - 300); },
       {"Hängezuganker neben einer Öffnung (links): 150 mm < 200 mm"},
       Ort::Haenger},
      // ... or 75 mm down, not 180 mm sideways.
      {"a window's corner 20 mm beside and 500 mm below the first hanger",
       [](TFertigteilHZ& p) { Oeffnung(p, 300, 1180, 0, HaengerY(p) - 500); },
       {"Hängezuganker über einer Öffnung (links): 500 mm < 575 mm"},
       Ort::Haenger},
      {"a window 60 mm beside the first upper support",
       [](TFertigteilHZ& p) { Oeffnung(p, 1410, 1710, 1150, 1450); },
       {"Abstützungen oben neben einer Öffnung (links): 60 mm < 100 mm"},
       Ort::Oben},
      // A support in its hanger's room below (574 mm below it against 575)
      // is named by that height, the nearer way out, not by the 100 mm it
      // would have to go sideways ("0 mm < 100 mm").
      {"lower supports 1 mm inside the hangers' room below",
       [](TFertigteilHZ& p) {
         Paar(p, 4, 1200);
         p.DZu1().SetPosY(HaengerY(p) - 574);
         p.DZu2().SetPosY(HaengerY(p) - 574);
       },
       {"Abstand der Abstützungen unten unter dem Hängezuganker: 574 mm < 575 mm"},
       Ort::Unten},
      // 10 mm sideways against 275 mm down: beside.
      {"first upper support 90 mm beside its hanger, 300 mm below it",
       [](TFertigteilHZ& p) {
         p.DZo1().SetPosX(1290);
         p.DZo1().SetPosY(HaengerY(p) - 300);
         p.DZo2().SetPosY(HaengerY(p) - 300);
       },
       {"Abstand der Abstützungen oben zum Hängezuganker (links): 90 mm < 100 mm"},
       Ort::Oben},
      {"a window 50 mm above the first lower support",
       [](TFertigteilHZ& p) { Oeffnung(p, 1250, 1450, -1300, -900); },
       {"Abstützungen unten unter einer Öffnung (links): 50 mm < 100 mm"},
       Ort::Unten},
  };
  {
    SCOPED_TRACE("default panel");
    const TPKHErgebnis r = PKH_Ergebnis(TFertigteilHZ());
    EXPECT_TRUE(r.Baumaengel.empty());
    EXPECT_TRUE(r.HaengerLageOk && r.StuetzenLageOk[0] && r.StuetzenLageOk[1]);
  }
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilHZ p;
    f.aendern(p);
    p.Neuberechnen();
    const TPKHErgebnis r = PKH_Ergebnis(p);
    EXPECT_EQ(Texte(r.Baumaengel), f.maengel);
    for (const TBaumangel& m : r.Baumaengel) EXPECT_EQ(m.Lage, f.ort);
    // The place of the bound fails, red; the others keep their light.
    switch (f.ort) {
      case Ort::Haenger:
        EXPECT_FALSE(r.HaengerLageOk);
        EXPECT_EQ(r.Einbauteilampel, Ampel::Rot);
        EXPECT_EQ(r.Druckschraube[0], Ampel::Gruen);
        break;
      default: {
        const std::size_t paar = f.ort == Ort::Oben ? 0 : 1;
        EXPECT_FALSE(r.StuetzenLageOk[paar]);
        EXPECT_EQ(r.Druckschraube[paar], Ampel::Rot);
        EXPECT_EQ(r.Druckschraube[1 - paar], Ampel::Gruen);
        EXPECT_EQ(r.Einbauteilampel, Ampel::Gruen);
      }
    }
    // Every bound counted is marked on the page: a position field of its
    // place is orange.
    const std::size_t z = f.ort == Ort::Haenger ? 0 : f.ort == Ort::Oben ? 2 : 4;
    const auto& pos = r.Position;
    EXPECT_FALSE(pos[z][0] && pos[z][1] && pos[z + 1][0] && pos[z + 1][1]);
  }
}

// The upper supports stand above the lower ones by at least both pairs'
// minimum distances (100 + 100 mm), in either load mode: the height edits
// keep it, but a panel height or a file can move it. Too close, both pairs
// fail by name with the distance; below the lower ones, by how far they
// stand on the wrong side. (Only a reversed symmetric layout was named; in
// the unsymmetric mode, or 10 mm apart, every light stayed green.) Exactly
// at the limit passes.
TEST_F(BaumaengelTest, UpperSupportsKeepTheirDistanceAboveTheLowerOnesInBothLoadModes) {
  struct Fall {
    const char* name;
    bool symmetrisch;
    float oben, unten;  // y of the upper and the lower pair, mm
    std::vector<std::string> maengel;
  };
  const std::string ob = "Abstand der Abstützungen oben über den Abstützungen unten: ";
  const std::string un = "Abstand der Abstützungen unten unter den Abstützungen oben: ";
  const Fall faelle[] = {
      {"symmetric, 200 mm apart", true, -900, -1100, {}},
      {"unsymmetric, 200 mm apart", false, -900, -1100, {}},
      {"symmetric, 199 mm apart",
       true,
       -901,
       -1100,
       {ob + "199 mm < 200 mm", un + "199 mm < 200 mm"}},
      {"symmetric, 10 mm apart", true, -920, -930, {ob + "10 mm < 200 mm", un + "10 mm < 200 mm"}},
      {"unsymmetric, 10 mm apart",
       false,
       -920,
       -930,
       {ob + "10 mm < 200 mm", un + "10 mm < 200 mm"}},
      {"unsymmetric, at one height",
       false,
       -930,
       -930,
       {ob + "0 mm < 200 mm", un + "0 mm < 200 mm"}},
      {"unsymmetric, 50 mm below",
       false,
       -950,
       -900,
       {"Abstützungen oben nicht über den Abstützungen unten: 50 mm darunter statt mindestens "
        "200 mm darüber",
        "Abstützungen unten nicht unter den Abstützungen oben: 50 mm darüber statt mindestens "
        "200 mm darunter"}},
      // A file can hold them reversed: no load reaches the supports then.
      {"symmetric, 200 mm below",
       true,
       -1200,
       -1000,
       {"Abstützungen oben nicht über den Abstützungen unten: 200 mm darunter statt mindestens "
        "200 mm darüber",
        "Abstützungen unten nicht unter den Abstützungen oben: 200 mm darüber statt mindestens "
        "200 mm darunter"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilHZ p;
    p.SetLastenSymmetrisch(f.symmetrisch);
    for (const int32_t z : {TFertigteilHZ::kDZo1, TFertigteilHZ::kDZo2})
      p.Bauteil(z).SetPosY(f.oben);
    for (const int32_t z : {TFertigteilHZ::kDZu1, TFertigteilHZ::kDZu2}) {
      p.Bauteil(z).SetPosY(f.unten);
    }
    p.Neuberechnen();
    const TPKHErgebnis r = PKH_Ergebnis(p);
    EXPECT_EQ(Texte(r.Baumaengel), f.maengel);
    const bool ok = f.maengel.empty();
    EXPECT_EQ(r.StuetzenLageOk[0], ok);
    EXPECT_EQ(r.StuetzenLageOk[1], ok);
    // (Near the limit the short lever arm may overload them as well.)
    if (!ok) {
      EXPECT_EQ(r.Druckschraube[0], Ampel::Rot);
      EXPECT_EQ(r.Druckschraube[1], Ampel::Rot);
    }
    for (std::size_t z = 2; z < 6; ++z) EXPECT_EQ(r.Position[z][1], ok) << z;
  }
  // Hangers at one X in the unsymmetric mode break their spacing, named
  // already; nothing more is added there.
  TFertigteilHZ u;
  u.SetLastenSymmetrisch(false);
  Paar(u, 0, 0);
  u.Neuberechnen();
  EXPECT_EQ(Texte(PKH_Ergebnis(u).Baumaengel),
            std::vector<std::string>{"Abstand der Hängezuganker: 0 mm < 400 mm"});
}

// What the page marks, the verdict counts: a window of 600 × 400 mm moved
// over the default panel on hangers in steps of 50 mm marks a position
// field exactly where it names a bound, and that bound fails its place. (A
// window near a hanger was once only marked: the facade example's hangers
// above their windows kept every light green.) The steps reach the widened
// boundary itself, where nothing is marked or named.
TEST_F(BaumaengelTest, EveryOpeningThePositionFieldsMarkIsABoundThatFails) {
  int32_t benannt = 0;
  for (float x = -2000; x <= 2000; x += 50) {
    for (float y = -1500; y <= 1500; y += 50) {
      TFertigteilHZ p;
      Oeffnung(p, x - 300, x + 300, y - 200, y + 200);
      p.Neuberechnen();
      const TPKHErgebnis r = PKH_Ergebnis(p);
      bool markiert = false;
      for (const auto& z : r.Position) markiert = markiert || !z[0] || !z[1];
      SCOPED_TRACE("window at " + std::to_string(x) + ", " + std::to_string(y));
      ASSERT_EQ(markiert, !r.Baumaengel.empty()) << ::testing::PrintToString(Texte(r.Baumaengel));
      if (markiert) ++benannt;
      for (const TBaumangel& m : r.Baumaengel) {
        if (m.Lage == Ort::Haenger) {
          EXPECT_EQ(r.Einbauteilampel, Ampel::Rot);
        } else {
          EXPECT_EQ(r.Druckschraube[m.Lage == Ort::Oben ? 0 : 1], Ampel::Rot);
        }
      }
    }
  }
  EXPECT_GT(benannt, 100);

  // The restraint panel's anchors the same way, with a drainage opening of
  // 200 × 150 mm: the overview light fails where the fields are orange.
  benannt = 0;
  for (float x = -1500; x <= 1500; x += 20) {
    for (float y = -500; y <= 500; y += 10) {
      TFertigteilEJ p;
      Oeffnung(p, x - 100, x + 100, y - 75, y + 75);
      p.Neuberechnen();
      const TPKEErgebnis r = PKE_Ergebnis(p);
      bool markiert = false;
      for (const auto& a : p.AnkerPositionKontrolle()) markiert = markiert || !a[0] || !a[1];
      SCOPED_TRACE("opening at " + std::to_string(x) + ", " + std::to_string(y));
      ASSERT_EQ(markiert, !r.Baumaengel.empty()) << ::testing::PrintToString(Texte(r.Baumaengel));
      if (markiert) {
        ++benannt;
        EXPECT_EQ(r.MaxAmpel, Ampel::Rot);
      }
    }
  }
  EXPECT_GT(benannt, 100);
}

// Upper supports of an "A" hanger stay 100 mm below its head. Above it, the
// bound says how far above, where they must stay below, in whole
// millimetres (it read "-926 mm < 100 mm", then "926,3 mm").
// A bound's values in words: whole millimetres, the side a distance lies
// on, no negative number and no least distance of 0 ("2710 mm darüber
// statt mindestens 0 mm darunter", "10,0 mm darüber" before); the values
// below their limit with the fewest decimals that show it.
TEST_F(BaumaengelTest, ValuesReadInWholeMillimetresOnTheSideTheyLie) {
  struct Fall {
    int32_t text;
    float wert, grenze;
    int32_t gegen;  // 0: as it stands (NegativBenennen); else GegenseiteBenennen
    bool darueber;
    const char* beschreibung;
  };
  const Fall faelle[] = {
      {9530, -150, 100, 0, false,
       "Abstand der Abstützungen oben vom unteren Rand: 150 mm außerhalb der Platte statt "
       "mindestens 100 mm innerhalb"},
      {9542, -30.4f, 150, 0, false,
       "Abstand der Einspannanker vom oberen Rand: 30 mm außerhalb der Platte statt mindestens "
       "150 mm innerhalb"},
      {9520, -110, 400, 0, false,
       "Abstand der Hängezuganker: 110 mm mit vertauschten Seiten statt mindestens 400 mm"},
      {9530, 54.6f, 100, 0, false,
       "Abstand der Abstützungen oben vom unteren Rand: 55 mm < 100 mm"},
      {9530, 49.6f, 50, 0, false,
       "Abstand der Abstützungen oben vom unteren Rand: 49,6 mm < 50,0 mm"},
      {9530, 0, 100, 0, false, "Abstand der Abstützungen oben vom unteren Rand: 0 mm < 100 mm"},
      {9533, -9.99998f, 100, 9919, true,
       "Abstützungen oben über dem Kopf des Hängezugankers: 10 mm darüber statt mindestens 100 mm "
       "darunter"},
      {9933, -2710, 0, 9932, true,
       "Plattenschwerpunkt nicht zwischen den Einspannankern: 2710 mm darüber statt darunter"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.beschreibung);
    TBaumangel m{.Lage = Ort::Platte, .Text = f.text, .Wo = {}, .Wert = f.wert, .Grenze = f.grenze};
    if (f.gegen == 0) {
      NegativBenennen(m);
    } else {
      GegenseiteBenennen(m, f.gegen, f.darueber);
    }
    EXPECT_EQ(m.Beschreibung().Text(karvelo::kDeutsch), f.beschreibung);
    EXPECT_EQ(m.Wert, f.wert);
  }
}

TEST_F(BaumaengelTest, SupportAboveTheHeadOfItsHangerIsNamedAsTheUserReadsIt) {
  TFertigteilHZ p;
  p.BauteileInit("DS", "HA", "DS");
  p.PKH1().SetPosY(0);  // 150 cm below the top edge
  p.PKH2().SetPosY(0);
  p.Neuberechnen();
  const float kopf = p.PKH1().GetPosY() + p.PKH1().GetHoehe();
  const float ueber = p.DZo1().GetPosY() - kopf;
  ASSERT_GT(ueber, 0);
  const TPKHErgebnis r = PKH_Ergebnis(p);
  EXPECT_EQ(
      Texte(r.Baumaengel),
      std::vector<std::string>{"Abstützungen oben über dem Kopf des Hängezugankers: " +
                               Runden(ueber, 0) + " mm darüber statt mindestens 100 mm darunter"});
  EXPECT_EQ(r.Druckschraube[0], Ampel::Rot);
  // 99 mm below the head: the distance with its limit.
  for (const int32_t z : {TFertigteilHZ::kDZo1, TFertigteilHZ::kDZo2}) {
    p.Bauteil(z).SetPosY(kopf - 99);
  }
  p.Neuberechnen();
  EXPECT_EQ(Texte(PKH_Ergebnis(p).Baumaengel),
            std::vector<std::string>{
                "Abstand der Abstützungen oben vom Kopf des Hängezugankers: 99 mm < 100 mm"});
}

// The top of an opening below a hanger is a free edge of the concrete as
// the panel's bottom edge is: both keep the distance of the hanger's kind, a
// standard insert its room below (minUnten), a hanger on a channel the
// channel's edge distance c_min, which the channel's own verification counts.
// (A channel hanger kept 680 mm above a window but 50 mm above the bottom
// edge.) Exactly at the limit passes, 1 mm less fails by name.
TEST_F(BaumaengelTest, RoomBelowAHangerIsOneRuleForTheBottomEdgeAndAnOpening) {
  struct Fall {
    const char* name;
    bool schiene;
    bool oeffnung;  // a window below the hangers; else the bottom edge
    float abstand;  // mm below the hangers
    std::vector<std::string> maengel;
  };
  const Fall faelle[] = {
      {"standard insert, bottom edge at minUnten", false, false, 575, {}},
      {"standard insert, bottom edge 1 mm nearer",
       false,
       false,
       574,
       {"Abstand der Hängezuganker vom unteren Rand: 574 mm < 575 mm"}},
      {"standard insert, window at minUnten", false, true, 575, {}},
      {"standard insert, window 1 mm nearer",
       false,
       true,
       574,
       {"Hängezuganker über einer Öffnung: 574 mm < 575 mm"}},
      {"channel, bottom edge at c_min", true, false, 50, {}},
      {"channel, bottom edge 1 mm nearer",
       true,
       false,
       49,
       {"Abstand der Hängezuganker vom unteren Rand: 49 mm < 50 mm"}},
      {"channel, window 215 mm below", true, true, 215, {}},
      {"channel, window at c_min", true, true, 50, {}},
      {"channel, window 1 mm nearer",
       true,
       true,
       49,
       {"Hängezuganker über einer Öffnung: 49 mm < 50 mm"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilHZ p;
    if (f.schiene) {
      for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) h->SetEinbauteil("VKA-CE 38/17", "");
    }
    // Supports out of the way (beside the window, clear of the hangers).
    Paar(p, 2, 1900);
    Paar(p, 4, 1900);
    p.Neuberechnen();
    const float yh = HaengerY(p);
    if (f.oeffnung) {
      Oeffnung(p, -1500, 1500, -1400, yh - f.abstand);
    } else {
      for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) h->SetPosY(-1500 + f.abstand);
    }
    p.Neuberechnen();
    const TPKHErgebnis r = PKH_Ergebnis(p);
    EXPECT_EQ(Texte(r.Baumaengel), f.maengel);
    EXPECT_EQ(r.HaengerLageOk, f.maengel.empty());
  }
}

// Each hanger on a channel keeps its own channel's edge distance c_min and
// thickness; the bottom edge bound reads the hanger that keeps it by the
// smallest margin. A second hanger on a channel with a larger c_min (a file
// can hold it) failed its built-in part's edge check with no bound named:
// the light red, the place failed, nothing said why; so did a panel thinner
// than the second's channel needs, and hangers spaced less than twice the
// larger minimum (the spacing check's limit) but by the two minima. The
// edge is named once with the channel's c_min as limit; the thickness as
// the panel's; the spacing with the check's limit.
TEST_F(BaumaengelTest, EachHangersChannelKeepsItsOwnEdgeDistanceByName) {
  const auto kanal = [](const char* typ) {
    TAnkerschiene s;
    s.MaszeSetzen(typ, 150);
    return s.GetMinRandabstand();
  };
  const float klein = kanal("VKA-CE 38/17"), gross = kanal("VKA-CE 52/34");
  ASSERT_LT(klein, gross);
  TAnkerschiene grosseSchiene;
  grosseSchiene.MaszeSetzen("VKA-CE 52/34", 150);
  const float dicke = grosseSchiene.GetMinBauteildicke();
  ASSERT_GT(dicke, 160);
  // A hanger's own side minimum on either channel.
  const auto mX = [](const char* typ) {
    THaengezuganker h;
    h.SetEinbauteil(typ, "");
    return h.GetMinPosX();
  };
  const char* gross52 = "VKA-CE 52/34";
  const char* klein38 = "VKA-CE 38/17";
  ASSERT_GT(mX(gross52), mX(klein38));
  const std::string c = Runden(gross, 0) + " mm";
  struct Fall {
    const char* name;
    const char *kanal1, *kanal2;
    float abstand;  // mm of the hangers above the bottom edge
    std::vector<std::string> maengel;
    float dicke = 200;  // mm: thick enough for either channel
    float x = 0;        // mm: the hangers at ±x; 0 where they stay
  };
  const Fall faelle[] = {
      {"the second on the large channel, the panel thick enough for the small one",
       "VKA-CE 38/17",
       "VKA-CE 52/34",
       gross,
       {"Plattendicke: 160 mm < " + Runden(dicke, 0) + " mm"},
       160},
      {"both on the small channel at its c_min", "VKA-CE 38/17", "VKA-CE 38/17", klein, {}},
      // The bottom edge bound names the hanger that needs more, whichever
      // side it stands on; its channel is not named twice.
      {"the second on the large channel at the small one's c_min",
       "VKA-CE 38/17",
       "VKA-CE 52/34",
       klein,
       {"Abstand der Hängezuganker vom unteren Rand: " + Runden(klein, 0) + " mm < " + c}},
      {"the second on the large channel at its c_min", "VKA-CE 38/17", "VKA-CE 52/34", gross, {}},
      {"the second on the large channel, both 20 mm below the bottom edge",
       "VKA-CE 38/17",
       "VKA-CE 52/34",
       -20,
       {"Abstand der Hängezuganker vom unteren Rand: 20 mm außerhalb der Platte statt mindestens " +
        c + " innerhalb"}},
      // The hangers' spacing check takes the larger minimum twice.
      {"the second on the small channel, the hangers the two minima apart",
       "VKA-CE 52/34",
       "VKA-CE 38/17",
       gross,
       {"Abstand der Hängezuganker: " + Runden(mX(gross52) + mX(klein38), 0) + " mm < " +
        Runden(2 * mX(gross52), 0) + " mm"},
       200,
       (mX(gross52) + mX(klein38)) / 2},
      // The first hanger's bound names both: no second naming.
      {"the first on the large channel at the small one's c_min",
       "VKA-CE 52/34",
       "VKA-CE 38/17",
       klein,
       {"Abstand der Hängezuganker vom unteren Rand: " + Runden(klein, 0) + " mm < " + c}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilHZ p;
    p.PKH1().SetEinbauteil(f.kanal1, "");
    p.PKH2().SetEinbauteil(f.kanal2, "");
    p.SetDicke(f.dicke);
    Paar(p, 2, 1900);
    Paar(p, 4, 1900);
    for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) h->SetPosY(-1500 + f.abstand);
    if (f.x != 0) Paar(p, TFertigteilHZ::kPKH1, f.x);
    p.Neuberechnen();
    const TPKHErgebnis r = PKH_Ergebnis(p);
    EXPECT_EQ(Texte(r.Baumaengel), f.maengel);
    // The hangers' layout fails exactly where a bound is named (their load
    // is another matter), and every bound named stands in their verdict.
    const TPKHVerdikt& v = r.Verdikt[kPKHHaengerOrt];
    EXPECT_EQ(
        v.Wegen(TPKHGrund::Randabstand) || v.Wegen(TPKHGrund::Dicke) || v.Wegen(TPKHGrund::Lage),
        !f.maengel.empty());
    EXPECT_EQ(Texte(v.Maengel), f.maengel);
  }
}

// The hanger's cover, its minimum thickness + 20 mm with the standard
// insert, is a reminder and no bound: the panel can be built from the
// minimum thickness on (that bound fails by name), and the insert with
// additional stainless reinforcement ("NR") needs no more than the minimum.
// Between the two the built-in part's light is yellow, nothing is named.
TEST_F(BaumaengelTest, HangerCoverAboveItsMinimumThicknessStaysAReminder) {
  // Hangers of the largest level, which need more than the supports.
  const auto stufe = [](TFertigteilHZ& q) {
    for (THaengezuganker* h : {&q.PKH1(), &q.PKH2()}) h->SetLastStufe("70,0");
    q.Neuberechnen();
  };
  TFertigteilHZ p;
  stufe(p);
  const float minimum = p.PKH1().GetMinBetondicke();
  ASSERT_GE(minimum, p.DZo1().GetMinBetondicke());
  ASSERT_GE(minimum, p.DZu1().GetMinBetondicke());
  struct Fall {
    float dicke;
    bool nr;
    Ampel licht;
    std::vector<std::string> maengel;
  };
  const Fall faelle[] = {
      {minimum + 20, false, Ampel::Gruen, {}},
      {minimum + 19, false, Ampel::Gelb, {}},
      {minimum, false, Ampel::Gelb, {}},
      {minimum, true, Ampel::Gruen, {}},
      {minimum - 1,
       true,
       Ampel::Rot,
       {"Plattendicke: " + Runden(minimum - 1, 0) + " mm < " + Runden(minimum, 0) + " mm"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.dicke) + (f.nr ? " NR" : ""));
    TFertigteilHZ q;
    stufe(q);
    q.SetDicke(f.dicke);
    if (f.nr) {
      for (THaengezuganker* h : {&q.PKH1(), &q.PKH2()}) {
        h->SetEinbauteil("PK-HE-" + h->GesetzteLast + " NR", "");
      }
    }
    q.Neuberechnen();
    const TPKHErgebnis r = PKH_Ergebnis(q);
    EXPECT_EQ(r.Einbauteilampel, f.licht);
    EXPECT_EQ(Texte(r.Baumaengel), f.maengel);
  }
}

// Where page and report both counted a support's edge distance, the page
// was yellow and the report crossed it; a hanger below its bottom minimum
// was yellow on the page and ticked in the report. Both now fail.
TEST_F(BaumaengelTest, EdgeDistancesAndTheBottomMinimumFailOnThePage) {
  {
    TFertigteilHZ p;
    p.DZu1().SetPosY(-1450);  // 50 mm above the bottom edge
    p.DZu2().SetPosY(-1450);
    p.Neuberechnen();
    const TPKHErgebnis r = PKH_Ergebnis(p);
    ASSERT_FALSE(r.Stuetze[2].Randabstand);
    EXPECT_EQ(r.Druckschraube[1], Ampel::Rot);
    EXPECT_EQ(Texte(r.Baumaengel),
              std::vector<std::string>{
                  "Abstand der Abstützungen unten vom unteren Rand: 50 mm < 100 mm"});
  }
  {
    TFertigteilHZ p;
    p.PKH1().SetPosY(-1400);
    p.PKH2().SetPosY(-1400);
    p.Neuberechnen();
    const TPKHErgebnis r = PKH_Ergebnis(p);
    ASSERT_FALSE(r.AnkerUntenOk);
    EXPECT_EQ(r.Einbauteilampel, Ampel::Rot);
  }
}

// Limits the pages keep where they are entered are bounds when another
// input (or a file) moves them: the wall distance the hangers need (raised
// where a hanger is chosen), a hand-entered hanger height of at least the
// air gap, a line load not in the air gap; the restraint anchors around the
// centre of gravity (the anchor edit moves an anchor there; a thickening
// moves the centre of gravity), the handrail load at the top edge or above
// (raised by its edit; a higher panel leaves it below).
TEST_F(BaumaengelTest, LimitsThePagesKeepAreCountedWhenAnotherInputMovesThem) {
  {
    TFertigteilHZ p;
    p.SetAbstand(50);
    p.Neuberechnen();
    const TPKHErgebnis r = PKH_Ergebnis(p);
    EXPECT_EQ(Texte(r.Baumaengel), std::vector<std::string>{"Wandabstand: 50 mm < 60 mm"});
    EXPECT_EQ(r.Einbauteilampel, Ampel::Rot);
  }
  {
    TFertigteilHZ p;
    for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
      h->HoeheManuell = true;
      h->SetHoehe(179);
    }
    p.Neuberechnen();
    const TPKHErgebnis r = PKH_Ergebnis(p);
    EXPECT_EQ(Texte(r.Baumaengel),
              std::vector<std::string>{"Höhe der Hängezuganker: 179 mm < 180 mm"});
    EXPECT_EQ(r.Einbauteilampel, Ampel::Rot);
    for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) h->SetHoehe(180);
    p.Neuberechnen();
    EXPECT_TRUE(PKH_Ergebnis(p).Baumaengel.empty());
  }
  {
    TFertigteilHZ p;
    p.SetEigenlast(1);
    p.SetLage(179);
    p.Neuberechnen();
    const TPKHErgebnis r = PKH_Ergebnis(p);
    EXPECT_EQ(
        Texte(r.Baumaengel),
        std::vector<std::string>{"Lage der Auflast ab Vorderkante Rohbauwand: 179 mm < 180 mm"});
    EXPECT_EQ(r.Druckschraube[0], Ampel::Rot);
    EXPECT_EQ(r.Druckschraube[1], Ampel::Rot);
    p.SetLage(0);  // on the panel's edge
    p.Neuberechnen();
    EXPECT_TRUE(PKH_Ergebnis(p).Baumaengel.empty());
  }
  const auto ej = [](TFertigteilEJ& p) {
    p.Neuberechnen();
    const TPKEErgebnis r = PKE_Ergebnis(p);
    EXPECT_EQ(r.MaxAmpel, Ampel::Rot);
    return Texte(r.Baumaengel);
  };
  {
    // A thickening on the right moves the centre of gravity towards the
    // first anchor.
    TFertigteilEJ p;
    TVerformung f;
    f.Setzen(1250, 0, p.GetDicke(), p.GetHoehe(), 500, 300);
    p.Form.push_back(f);
    p.Neuberechnen();
    const float xs = p.GetSchwerpunkt().X;
    ASSERT_GT(xs, 100);
    p.PKE[0]->SetPosX(xs + 60);
    p.PKE[1]->SetPosX(-900);
    EXPECT_EQ(ej(p), std::vector<std::string>{
                         "Abstand der Einspannanker vom Plattenschwerpunkt: 60 mm < 100 mm"});
    p.PKE[0]->SetPosX(xs - 60);
    EXPECT_EQ(ej(p),
              std::vector<std::string>{"Plattenschwerpunkt nicht zwischen den Einspannankern"});
  }
  {
    // A deep console on the inner face moves the centre of gravity behind
    // the anchors' pressure point (the forms dialog asks, a "no" keeps it).
    TFertigteilEJ p;
    TVerformung f;
    f.Setzen(0, 0, 0, p.GetHoehe(), p.GetBreite(), 1000);
    p.Form.push_back(f);
    p.Neuberechnen();
    ASSERT_FALSE(p.CheckAnkerDruckpunkt(0));
    const std::vector<std::string> m = ej(p);
    EXPECT_NE(std::find(m.begin(), m.end(),
                        "Plattenschwerpunkt nicht vor dem Druckpunkt der Einspannanker"),
              m.end());
  }
  {
    TFertigteilEJ p;
    p.SetHolmLast(1);
    p.SetAnkerPosY(-200);
    const float holm = p.GetHolmHoehe();
    p.SetHoehe(p.GetHoehe() + 100);
    EXPECT_EQ(ej(p),
              std::vector<std::string>{"Lastangriffshöhe der Holmlast über den Einspannankern: " +
                                       Runden(holm, 0) + " mm < " + Runden(holm + 50, 0) + " mm"});
  }
}

TEST_F(BaumaengelTest, RestraintPanelNamesEachBoundItBreaks) {
  struct Fall {
    const char* name;
    std::function<void(TFertigteilEJ&)> aendern;
    std::vector<std::string> maengel;
    // I_PKE_Profil: the anchors' spacing and side edges (Keine: not asked;
    // the anchors' loads decide it there).
    Ampel profil;
  };
  const Fall faelle[] = {
      // Both positions 140 cm: 200 mm apart against 380 mm.
      {"anchors 200 mm apart",
       [](TFertigteilEJ& p) {
         p.PKE[0]->SetPosX(100);
         p.PKE[1]->SetPosX(-100);
       },
       {"Abstand der Einspannanker: 200 mm < 380 mm"},
       Ampel::Rot},
      {"first anchor 100 mm from its side edge",
       [](TFertigteilEJ& p) { p.PKE[0]->SetPosX(1400); },
       {"Seitlicher Randabstand der Einspannanker (Anker 1): 100 mm < 120 mm"},
       Ampel::Rot},
      // 6 cm: below the panel's own minimum (70 mm), the anchor's embedment
      // depth (70 mm) and its minimum thickness (95 mm).
      {"panel 60 mm thick",
       [](TFertigteilEJ& p) { p.SetDicke(60); },
       {"Plattendicke: 60 mm < 95 mm"},
       Ampel::Gruen},
      // 30 cm high: the anchors move to mid-height, their 350 mm bars have
      // 150 - 25 = 125 mm.
      {"panel 300 mm high",
       [](TFertigteilEJ& p) { p.SetHoehe(300); },
       {"Platz für die Anschlussbewehrung in der Plattenhöhe: 125 mm < 350 mm"},
       Ampel::Gruen},
      {"anchors 30 mm below the top edge",
       [](TFertigteilEJ& p) { p.SetAnkerPosY(470); },
       {"Abstand der Einspannanker vom oberen Rand: 30 mm < 50 mm"},
       Ampel::Keine},
      // Openings near the anchors (at x = ±900, y = -200; 120 mm of room
      // beside them, 50 mm above and below): named, not blamed on the cover.
      {"a drainage opening 60 mm beside the first anchor",
       [](TFertigteilEJ& p) { Oeffnung(p, 960, 1160, -300, -100); },
       {"Einspannanker neben einer Öffnung (Anker 1): 60 mm < 120 mm"},
       Ampel::Keine},
      {"an opening 30 mm above both anchors",
       [](TFertigteilEJ& p) { Oeffnung(p, -1100, 1100, -170, 30); },
       {"Einspannanker unter einer Öffnung: 30 mm < 50 mm"},
       Ampel::Keine},
      {"the first anchor inside an opening",
       [](TFertigteilEJ& p) { Oeffnung(p, 800, 1000, -300, -100); },
       {"Einspannanker in einer Öffnung (Anker 1)"},
       Ampel::Keine},
  };
  {
    SCOPED_TRACE("default panel");
    const TPKEErgebnis r = PKE_Ergebnis(TFertigteilEJ());
    EXPECT_TRUE(r.Baumaengel.empty());
    EXPECT_EQ(r.MaxAmpel, Ampel::Gruen);
  }
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilEJ p;
    f.aendern(p);
    p.Neuberechnen();
    const TPKEErgebnis r = PKE_Ergebnis(p);
    EXPECT_EQ(Texte(r.Baumaengel), f.maengel);
    EXPECT_EQ(r.MaxAmpel, Ampel::Rot);
    if (f.profil != Ampel::Keine) {
      EXPECT_EQ(r.ProfilAmpel, f.profil);
    }
    // The note names the bound first; the cover note stands only where the
    // reinforcement fails its cover check (bars that do not fit the panel
    // height are named by their bound, not blamed on the cover).
    const std::string hinweis = r.Hinweis.Text(karvelo::kDeutsch);
    EXPECT_EQ(hinweis.rfind(" " + f.maengel.front() + ".", 0), 0u) << hinweis;
    const bool deckung = !p.PKE[0]->Kontrolle_Bewehrung(karvelo::Plattenhoehe{0},
                                                        karvelo::Plattendicke{p.GetDicke()}, 0) ||
                         !p.PKE[1]->Kontrolle_Bewehrung(karvelo::Plattenhoehe{0},
                                                        karvelo::Plattendicke{p.GetDicke()}, 0);
    EXPECT_EQ(hinweis.find(GetStringFromResource(61, karvelo::kDeutsch)) != std::string::npos,
              deckung)
        << hinweis;
    EXPECT_EQ(r.HinweisOhneMaengel.Text(karvelo::kDeutsch).find(f.maengel.front()),
              std::string::npos);
  }
}

// A value just below its limit prints the decimals that show it (49,6 mm
// < 50 mm, never 50 mm < 50 mm); whole values print none.
TEST_F(BaumaengelTest, ValuesPrintTheDecimalsThatShowThemBelowTheirLimit) {
  TBaumangel m;
  m.Wert = 49.6f;
  m.Grenze = 50;
  EXPECT_EQ(m.Werte(), "49,6 mm < 50,0 mm");
  m.Wert = 100;
  m.Grenze = 200;
  EXPECT_EQ(m.Werte(), "100 mm < 200 mm");
}

}  // namespace
