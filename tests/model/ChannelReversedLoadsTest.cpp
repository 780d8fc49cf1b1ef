// Loads acting the other way on a channel element: a shear against the
// usual direction is verified by its magnitude, a screw that presses the
// channel into the concrete takes no tension and says so, and a file that
// stores either is refused naming the line, as the page refuses the entry.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Section.h"
#include "core/Text.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/channel/Wertebereich.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

class ChannelReversedLoadsTest : public GlobalsTest {};

// An element with an edge on both sides of the channel at the same distance
// and a thickness, so that every shear check has something to verify, in
// either direction alike.
struct Element : TSchieneFertigteil {
  Element() {
    SetDicke(200);
    SetRandabstand_c_11(100);
    SetRandabstand_c_12(100);
    SetRandabstand_e_21(80);
  }
};

// Every shear check and every interaction: a shear acting the other way
// gives the values of one of the same size acting the usual way (6.1 to
// 6.4 and 6.6 to 6.9 need no lever arm; 6.5 a lever arm), never "no shear".
TEST_F(ChannelReversedLoadsTest, ReversedShearIsVerifiedByItsMagnitude) {
  struct Fall {
    const char* name;
    std::function<void(TSchieneFertigteil&, float)> setzen;  // sign of the shear
    bool hebel;
  };
  const Fall faelle[] = {
      {"design shear", [](TSchieneFertigteil& e, float s) { e.Staendige_QuerLasten[0] = s * 4; },
       false},
      {"characteristic shear",
       [](TSchieneFertigteil& e, float s) {
         e.SetDesignLasten(false);
         e.Staendige_QuerLasten[0] = s * 2;
         e.Veraenderliche_QuerLasten[0] = s * 1;
       },
       false},
      {"two screws",
       [](TSchieneFertigteil& e, float s) {
         e.Schraubenraster = {50, 50, 0, 0};
         e.Staendige_ZugLasten = {2, 2, 0, 0};
         e.Staendige_QuerLasten = {s * 3, s * 2, 0, 0};
       },
       false},
      {"with a lever arm",
       [](TSchieneFertigteil& e, float s) {
         e.VTR.SetHebelarm(10);
         e.Staendige_QuerLasten[0] = s * 1;
       },
       true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Element plus;
    Element minus;
    f.setzen(plus, 1);
    f.setzen(minus, -1);
    plus.Neuberechnen();
    minus.Neuberechnen();
    ASSERT_LT(minus.GerichteteQuerLast(0), 0);
    EXPECT_EQ(minus.QuerLast[0], -minus.GerichteteQuerLast(0));
    const TVKAErgebnis p = VKA_Ergebnis(plus);
    const TVKAErgebnis m = VKA_Ergebnis(minus);
    for (std::size_t k = 1; k < m.Quer.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(m.Quer[k], p.Quer[k]);
    }
    for (std::size_t k = 1; k < m.Inter.size(); ++k) EXPECT_EQ(m.Inter[k], p.Inter[k]) << k;
    // The checks that apply verify a load.
    for (const std::size_t k :
         f.hebel ? std::vector<std::size_t>{5, 6, 7} : std::vector<std::size_t>{1, 2, 3, 4, 6, 7}) {
      EXPECT_GT(m.Quer[k], 0) << k;
    }
    EXPECT_GT(m.MaxQuer, 0);
  }
}

// A shear acting the other way is verified against the edge it acts
// towards, c1,2: the element equals its mirror image (c1,1 and c1,2
// exchanged) under the usual shear, in the concrete edge failure across the
// channel and towards a member end (its corner), the lever arm of the shear
// bars and the concrete interaction. Shears acting both ways take the nearer
// edge. (c1,1 = 600 and c1,2 = 100 once gave 6.7 as if the load pointed at
// the far edge; the near edge here, 40 mm, also bounds the lever arm.)
TEST_F(ChannelReversedLoadsTest, ReversedShearActsTowardsTheOtherEdge) {
  struct Fall {
    const char* name;
    std::vector<float> quer;  // the shears of two screws, + towards c1,1
    float c1;                 // the edge the model verifies
  };
  const Fall faelle[] = {
      {"every shear reversed", {-3, -2}, 40},
      {"shears both ways", {3, -2}, 40},
      {"usual direction", {3, 2}, 600},
  };
  for (const Fall& f : faelle) {
    for (const bool staebe : {false, true}) {
      SCOPED_TRACE(std::string(f.name) + (staebe ? ", shear bars" : ""));
      const auto element = [&f, staebe](float c11, float c12) {
        auto e = std::make_unique<TSchieneFertigteil>();
        e->SetDicke(200);
        e->SetRandabstand_c_11(c11);
        e->SetRandabstand_c_12(c12);
        e->SetRandabstand_e_21(80);
        e->SetQuerbewehrung(staebe);
        e->Schraubenraster = {50, 50, 0, 0};
        e->Staendige_ZugLasten = {2, 2, 0, 0};
        e->Staendige_QuerLasten = {f.quer[0], f.quer[1], 0, 0};
        return e;
      };
      const auto e = element(600, 40);
      e->Neuberechnen();
      EXPECT_EQ(e->Randabstand_c1_Quer(), f.c1);
      // The mirror image: the edge verified lies at c1,1, every shear
      // towards it.
      const auto spiegel = element(f.c1, f.c1 == 600 ? 40 : 600);
      for (float& v : spiegel->Staendige_QuerLasten) v = std::fabs(v);
      spiegel->Neuberechnen();
      const TVKAErgebnis r = VKA_Ergebnis(*e);
      const TVKAErgebnis s = VKA_Ergebnis(*spiegel);
      ASSERT_GT(r.Quer[7], 0);
      EXPECT_EQ(r.Quer, s.Quer);
      EXPECT_EQ(r.Parallel, s.Parallel);
      EXPECT_EQ(r.Inter[4], s.Inter[4]);
      EXPECT_EQ(e->Querlast_Stahlversagen_Zusatzbewehrung_Resthoehe_reduziert(),
                spiegel->Querlast_Stahlversagen_Zusatzbewehrung_Resthoehe_reduziert());
      // Towards the member end, with the corner of the edge the load acts
      // towards.
      EXPECT_EQ(e->Einfluss_Bauteilecke_Quer(true, 80, 0),
                spiegel->Einfluss_Bauteilecke_Quer(true, 80, 0));
    }
  }
}

// Screws of opposite shear are each verified by their magnitude: the studs
// between them carry the sum of both, as if both acted towards the edge.
TEST_F(ChannelReversedLoadsTest, OppositeShearsDoNotCancel) {
  Element gemischt;
  Element gleich;
  for (TSchieneFertigteil* e : {&gemischt, &gleich}) {
    e->Schraubenraster = {50, 50, 0, 0};
    e->Staendige_QuerLasten = {3, 3, 0, 0};
  }
  gemischt.Staendige_QuerLasten[1] = -3;
  gemischt.Neuberechnen();
  gleich.Neuberechnen();
  EXPECT_EQ(gemischt.VKA.BolzenMaxQuerlast, gleich.VKA.BolzenMaxQuerlast);
  EXPECT_EQ(VKA_Ergebnis(gemischt).Quer, VKA_Ergebnis(gleich).Quer);
}

// A screw that presses the channel into the concrete: no tension reaches
// the studs, the tension checks are left out (0) and the element says that
// it is pressed; beside a pulling screw the pressing one does not relieve
// the studs.
TEST_F(ChannelReversedLoadsTest, PressingScrewCarriesNoTension) {
  Element gedrueckt;
  gedrueckt.Staendige_ZugLasten[0] = -3;
  gedrueckt.Neuberechnen();
  EXPECT_TRUE(gedrueckt.NurDruck());
  EXPECT_EQ(gedrueckt.GerichteteZugLast(0), -3);
  EXPECT_EQ(gedrueckt.ZugLast[0], 0);
  const TVKAErgebnis r = VKA_Ergebnis(gedrueckt);
  for (const float u : r.Zug) EXPECT_EQ(u, 0);
  EXPECT_GT(r.Quer[1], 0);  // the shear is verified as before

  Element ohne;
  ohne.Staendige_ZugLasten[0] = 0;
  ohne.Neuberechnen();
  EXPECT_FALSE(ohne.NurDruck());

  Element gemischt;
  Element allein;
  for (TSchieneFertigteil* e : {&gemischt, &allein}) {
    e->Schraubenraster = {50, 50, 0, 0};
    e->Staendige_ZugLasten = {3, 0, 0, 0};
  }
  gemischt.Staendige_ZugLasten[1] = -2;
  gemischt.Neuberechnen();
  allein.Neuberechnen();
  EXPECT_FALSE(gemischt.NurDruck());
  EXPECT_EQ(gemischt.VKA.BolzenMaxZuglast, allein.VKA.BolzenMaxZuglast);
  EXPECT_EQ(VKA_Ergebnis(gemischt).Zug, VKA_Ergebnis(allein).Zug);
}

// The reader takes the loads the page takes: a negative one (a shear the
// other way, a pressing screw) or one above the page's largest refuses the
// element with the line that holds it; a load of 100 kN reads back. The
// variable loads are those of characteristic loads (beside design loads a
// variable load is dropped: ChannelDateiZustandTest).
TEST_F(ChannelReversedLoadsTest, ReaderRefusesLoadsThePageRefusesNamingTheLine) {
  struct Fall {
    const char* name;
    bool design;  // the element's load mode
    int offset;   // behind "$_Last_0"
    const char* wert;
    const char* feld;
  };
  const Fall faelle[] = {
      {"negative permanent shear", true, 5, "-15", "ständige Querlast"},
      {"negative variable shear", false, 4, "-0,5", "veränderliche Querlast"},
      {"pressing screw", true, 3, "-3", "ständige Zuglast"},
      {"above the page's largest load", false, 2, "150", "veränderliche Zuglast"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSchieneFertigteil e;
    e.PlattenName = "Element";
    e.SetDesignLasten(f.design);
    std::vector<std::string> z = karvelo::test::DateiZeilen(e.SpeicherText());
    std::size_t k = 0;
    while (k < z.size() && z[k] != "$_Last_0") ++k;
    ASSERT_LT(k, z.size());
    const std::size_t zeile = k + static_cast<std::size_t>(f.offset);
    z[zeile] = f.wert;
    try {
      TSchieneFertigteil gelesen;
      gelesen.Laden(karvelo::Section(z));
      ADD_FAILURE() << "read without refusal";
    } catch (const karvelo::StoredValueError& fehler) {
      EXPECT_EQ(fehler.Zeile, static_cast<int32_t>(zeile));
      EXPECT_TRUE(karvelo::Contains(fehler.ZeilenBefund, std::string("„") + f.wert + "“"))
          << fehler.ZeilenBefund;
      EXPECT_TRUE(karvelo::Contains(fehler.what(), f.feld)) << fehler.what();
      EXPECT_TRUE(karvelo::Contains(fehler.what(), "Element")) << fehler.what();
    }
  }
  TSchieneFertigteil gross;
  gross.Staendige_QuerLasten[0] = TSchieneFertigteil::MaxLast;
  gross.Staendige_ZugLasten[0] = TSchieneFertigteil::MaxLast;
  TSchieneFertigteil gelesen;
  EXPECT_NO_THROW(
      gelesen.Laden(karvelo::Section(karvelo::test::DateiZeilen(gross.SpeicherText()))));
  EXPECT_EQ(gelesen.QuerLast[0], TSchieneFertigteil::MaxLast);
}

}  // namespace
