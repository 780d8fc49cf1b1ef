// Mended faults of the anchor-channel family, each as its smallest
// reproducer with the sound value.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "model/channel/Auslastung.h"
#include "model/channel/SchieneFertigteil.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

struct Fall {
  const char* name;
  std::function<double()> wert;
  double erwartet;
  double toleranz;
};

// The design loads and stud loads as the page recalculates them.
TSchieneFertigteil& Lasten(TSchieneFertigteil& e) {
  for (int32_t i = 0; i < static_cast<int32_t>(e.ZugLast.size()); ++i) e.Lasten_Berechnen(i);
  e.VKA.Bolzen_MaxLast(e.ZugLast, e.QuerLast, e.Schraubenraster);
  return e;
}

// Shear bars (d 6, two legs) and no stirrups: the default element, 200 mm
// thick, with the shear reinforcement switched on (on a deep channel, whose
// bars reach the minimum anchorage 4 d_s in the breakout body).
TSchieneFertigteil& NurQuerbewehrung(TSchieneFertigteil& e, bool tief = false) {
  if (tief) e.SchieneSetzen("VKA-CE 52/34", 300);
  e.SetDicke(200);
  e.SetQuerbewehrung(true);
  return Lasten(e);
}

// One leg of a d 6 bar anchored behind the channel: l_1 = hef − h_ch −
// tan 35° (0.75 hef − d_h / 2), perimeter π · 6, f_bd; over α1 = 0.7.
double BarBond(const TSchieneFertigteil& e) {
  const double tan35 = std::tan(35.0 * 3.14159265358979323846 / 180.0);
  const double hef = e.VKA.GetMinEffektiveVerankerungstiefe();
  const double l1 =
      hef - e.VKA.GetHoehe() - tan35 * (0.75 * hef - e.VKA.KB.GetKopfDurchmesser() / 2);
  return 2 * l1 * 3.14159265358979 * 6 *
         e.Verbundversagen_Rueckhaengebewehrung_Verbundfestigkeit() / 0.7 / 1000;
}

const Fall kFaelle[] = {
    {"BondOfTheHangerReinforcementNeedsStirrups",
     [] {
       TSchieneFertigteil e;
       return double(NurQuerbewehrung(e).Verbundversagen_Rueckhaengebewehrung());
     },
     0, 0},
    {"ShearBarBondUsesTheBarsOwnDiameter",
     [] {
       TSchieneFertigteil e;
       NurQuerbewehrung(e);
       return double(e.Charakteristischer_Widerstand_Querlast_Verbundversagen_Zusatzbewehrung()) /
              BarBond(e);
     },
     1, 1e-5},
    {"ShearBarBondIsFiniteWithoutStirrups",
     [] {
       TSchieneFertigteil e;
       NurQuerbewehrung(e, true);
       return double(std::isfinite(e.Querlast_Verbundversagen_Zusatzbewehrung()));
     },
     1, 0},
    {"UtilisationOfALoadThatIsNotANumberFails", [] { return double(Auslastung(std::nanf(""), 3)); },
     Inf, 0},
    {"UtilisationAgainstAResistanceThatIsNotANumberFails",
     [] { return double(Auslastung(2, std::nanf(""))); }, Inf, 0},
    {"EnteredLoadThatIsNotANumberFailsTheStudSteel",
     [] {
       TSchieneFertigteil e;
       e.SetDesignLasten(false);
       e.Staendige_ZugLasten[0] = std::nanf("");
       Lasten(e);
       return double(e.VKA.Stahlversagen_Bolzen_Zug());
     },
     Inf, 0},
    {"EdgeDistanceThatIsNotANumberFailsTheEdgeCheck",
     [] {
       TSchieneFertigteil e;
       e.SetRandabstand_c_11(std::nanf(""));
       return double(e.CheckRandabstand(4));
     },
     0, 0},
};

class ChannelFamilyMend : public ::testing::TestWithParam<Fall> {
 protected:
  karvelo::test::ScopedGlobals globals_;
};

TEST_P(ChannelFamilyMend, GivesTheSoundValue) {
  const Fall& f = GetParam();
  const double w = f.wert();
  if (std::isinf(f.erwartet)) {
    EXPECT_EQ(w, f.erwartet);
  } else {
    EXPECT_NUM_NEAR(w, f.erwartet, f.toleranz);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, ChannelFamilyMend, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return i.param.name; });

}  // namespace
