// One verdict per place of a panel on hangers: in seeded random layouts
// (both load modes, every class of support, hangers on standard inserts or
// on anchor channels, openings, parts placed apart from their mirror image,
// pairs whose two parts hold different levels, types, plates and sizes,
// read back from the project file's lines) the page's lights, the statics
// sheet's marks and the summary's colours and crosses agree at every place
// with the model's verdict, a failing panel is never black in the summary,
// and a light the layout turns red names the bound.

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Ampel.h"
#include "core/Sprache.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/TechnischeDaten.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"
#include "pages/PKH_Ansicht.h"
#include "tests/e2e/HZVerdiktLesen.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Ampel;

// The lights of each place on the page.
const std::vector<std::vector<std::string>> kLichter = {
    {"I_PKH", "I_PKHE"},
    {"I_DZo_DS", "I_DZo", "I_DZo_ZH", "I_DZo_WA"},
    {"I_DZu_DS", "I_DZu", "I_DZu_ZH", "I_DZu_WA", "I_DZu_VD"}};

bool SeiteRot(const karvelo::TSeitenAnsicht& a, std::size_t ort) {
  for (const std::string& n : kLichter[ort]) {
    const auto l = a.Lichter.find(n);
    if (l != a.Lichter.end() && l->second == Ampel::Rot) return true;
  }
  return false;
}

// A random panel as a file may hold it: its size, load mode, classes of
// support, a line load, openings, every part placed on its own (the
// heights of a pair taken from either part, the reader puts them at one),
// and pairs whose second part holds data of its own (a hanger's level, a
// support's type, plate or size).
std::unique_ptr<TFertigteilHZ> Zufallsplatte(std::mt19937& g, int32_t n) {
  const auto zahl = [&g](float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(g);
  };
  const auto wahl = [&g](int32_t k) { return std::uniform_int_distribution<int32_t>(0, k - 1)(g); };
  auto p = std::make_unique<TFertigteilHZ>();
  p->PlattenName = "P" + std::to_string(n);
  const char* klassen[][3] = {
      {"DS", "H1", "DS"}, {"ZH", "H1", "VD"}, {"DS", "H1", "VD"}, {"WA", "H1A", "WA"}};
  const auto& k = klassen[wahl(4)];
  p->BauteileInit(k[0], k[1], k[2]);
  p->SetBreite(std::round(zahl(700, 5000)));
  p->SetHoehe(std::round(zahl(1200, 4000)));
  p->SetDicke(std::round(zahl(60, 200)));
  p->SetAbstand(std::round(zahl(80, 250)));
  p->SetLastenSymmetrisch(wahl(2) == 0);
  if (wahl(3) == 0) {
    p->SetEigenlast(zahl(0.5f, 3));
    p->SetLage(std::round(zahl(50, 300)));
  }
  const float B = p->GetBreite(), H = p->GetHoehe();
  for (int32_t i = wahl(3); i > 0; --i) {
    TVerformung v;
    v.Setzen(zahl(-B / 2, B / 2), zahl(-H / 2, H / 2), 0, zahl(100, H / 2), zahl(100, B / 2), 0);
    p->Form.push_back(v);
  }
  // Some panels hang on anchor channels, each hanger on its own (a file can
  // hold two different ones).
  if (wahl(3) == 0) {
    const char* schienen[] = {"VKA-CE 28/15", "VKA-CE 38/17", "VKA-CE 50/31", "VKA-CE 52/34"};
    const char* erste = schienen[wahl(4)];
    p->PKH1().SetEinbauteil(erste, "");
    p->PKH2().SetEinbauteil(wahl(2) == 0 ? erste : schienen[wahl(4)], "");
  }
  p->Neuberechnen();
  // Most parts near their standard place, some anywhere on the panel.
  for (int32_t z = TFertigteilHZ::kPKH1; z <= TFertigteilHZ::kDZu2; ++z) {
    TBauteil& t = p->Bauteil(z);
    if (wahl(2) == 0) continue;
    const bool weit = wahl(4) == 0;
    t.SetPosX(std::round(weit ? zahl(-B / 2, B / 2) : t.GetPosX() + zahl(-300, 300)));
    t.SetPosY(std::round(weit ? zahl(-H / 2, H / 2) : t.GetPosY() + zahl(-300, 300)));
  }
  p->Neuberechnen();
  // Pairs whose two parts hold different data, as a file can give them:
  // the second hanger at a level of its own, the second support of another
  // type, plate or size.
  const char* stufen[] = {"6,0", "8,5", "13,5", "16,0", "22,0", "38,0", "48,0", "70,0"};
  if (wahl(3) == 0) p->PKH2().SetLastStufe(stufen[wahl(8)]);
  for (const int32_t zweite : {TFertigteilHZ::kDZo2, TFertigteilHZ::kDZu2}) {
    if (wahl(3) != 0) continue;
    TBauteil& t = p->Bauteil(zweite);
    if (auto* a = dynamic_cast<TDruckZugAnker*>(&t)) {
      const char* platten[] = {"PK-DZA-2,0", "PK-DZA-3,5", "PK-DZA-6,0"};
      if (wahl(2) == 0) {
        a->MaszeSetzen(platten[wahl(3)]);
      } else {
        a->MaszeSetzen(std::to_string(wahl(DS_Typen)));
      }
    } else if (auto* w = dynamic_cast<TWindAnker*>(&t)) {
      w->Masze(p->GetDicke(), std::to_string(1 + wahl(3)));
    } else if (dynamic_cast<TZahnhalteAnker*>(&t) != nullptr) {
      t.MaszeSetzen(std::to_string(wahl(9)));
    } else {
      t.MaszeSetzen(std::to_string(wahl(5)));
    }
  }
  // Through the file's lines, as the reader takes them.
  auto gelesen = std::make_unique<TFertigteilHZ>();
  gelesen->Laden(p->SpeicherText());
  return gelesen;
}

class HZVerdiktEigenschaftTest : public karvelo::test::GlobalsTest {};

TEST_F(HZVerdiktEigenschaftTest, PageSheetAndSummaryAgreeWithTheModelAtEveryPlace) {
  std::mt19937 g(20261216);
  std::vector<std::unique_ptr<TFertigteilHZ>> platten;
  for (int32_t n = 0; n < 400; ++n) {
    platten.push_back(Zufallsplatte(g, n));
    platten.back()->Drucken = true;
  }
  std::vector<const TFertigteilHZ*> ft;
  for (const auto& p : platten) ft.push_back(p.get());
  const karvelo::test::HZGelesen bericht = karvelo::test::HZBerichtLesen(ft);
  ASSERT_EQ(bericht.size(), ft.size());
  int32_t faellt = 0, haelt = 0;
  for (std::size_t i = 0; i < ft.size(); ++i) {
    SCOPED_TRACE(ft[i]->PlattenName);
    const TPKHErgebnis e = PKH_Ergebnis(*ft[i]);
    const karvelo::TSeitenAnsicht a = karvelo::PKH_Ansicht(e);
    for (std::size_t o = 0; o < kPKHOrte; ++o) {
      SCOPED_TRACE(o);
      const bool f = e.Verdikt[o].Faellt;
      (f ? faellt : haelt) += 1;
      EXPECT_EQ(f, !e.Verdikt[o].Gruende.empty());
      // A place that fails for its layout names the bound it breaks.
      const TPKHVerdikt& v = e.Verdikt[o];
      if (v.Wegen(TPKHGrund::Dicke) || v.Wegen(TPKHGrund::Randabstand) ||
          v.Wegen(TPKHGrund::Lage) || v.Wegen(TPKHGrund::Plattenbreite)) {
        EXPECT_FALSE(v.Maengel.empty());
      }
      EXPECT_EQ(SeiteRot(a, o), f);
      EXPECT_EQ(bericht[i].Ort[o].Blatt, f);
      if (bericht[i].Ort[o].Gefunden) {
        EXPECT_EQ(bericht[i].Ort[o].Rot, f);
      }
    }
    EXPECT_TRUE(bericht[i].Ort[kPKHHaengerOrt].Gefunden);
    // A light the layout turns red names the bound: the built-in part's
    // light is red for the hangers' layout only.
    if (a.Lichter.at("I_PKHE") == Ampel::Rot) {
      EXPECT_FALSE(a.Tipps.at("I_PKHE").empty());
      EXPECT_FALSE(e.Verdikt[kPKHHaengerOrt].Maengel.empty());
    }
    // Every bound reads as the user reads it: no negative distance.
    for (const TBaumangel& m : e.Baumaengel) {
      const std::string t = m.Beschreibung().Text(karvelo::kDeutsch);
      for (std::size_t k = t.find(" -"); k != std::string::npos; k = t.find(" -", k + 1)) {
        EXPECT_FALSE(k + 2 < t.size() && std::isdigit(static_cast<unsigned char>(t[k + 2]))) << t;
      }
    }
    // A failing panel is never black in the summary: a row of it is
    // crossed, and every crossed row prints a line red.
    bool gekreuzt = false;
    for (const karvelo::test::HZReihe& r : bericht[i].Reihen) {
      EXPECT_EQ(r.Kreuz, r.Rot);
      gekreuzt = gekreuzt || r.Kreuz;
    }
    EXPECT_EQ(gekreuzt, e.Faellt());
    // Every place that can fail has its lines in the summary.
    for (std::size_t o = 0; o < kPKHOrte; ++o) EXPECT_TRUE(bericht[i].Ort[o].Gefunden) << o;
  }
  // The layouts reach both verdicts often enough to say something.
  EXPECT_GT(faellt, 100);
  EXPECT_GT(haelt, 100);
}

}  // namespace
