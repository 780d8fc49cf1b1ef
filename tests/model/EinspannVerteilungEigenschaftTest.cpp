// The distribution of a restraint panel's loads onto its anchors over
// seeded random layouts of two to five anchors, with openings and
// thickenings that move the centre of gravity off the middle:
//
// - by where the anchors stand: the panel with its anchors in any other
//   order of the list, and its mirror image, give each anchor the same
//   share and every anchor the same design loads, to the last digit; some
//   layouts stand two anchors at one place on purpose (at an outermost
//   place, too), and anchors at one place carry alike;
// - never less than statics: where the centre of gravity lies between the
//   outer anchors, the design load every anchor is checked with is at
//   least what a rigid panel on equally stiff anchors gives its most loaded
//   anchor, for a line load of either sign;
// - each share by its own lever and with its sign: the shares of the
//   places add up to the load, they are not negative where the centre of
//   gravity lies between the outer anchors, and beyond one the other side
//   is pulled (a negative share).
//
// - the size edits by where the anchors stand: a smaller height and a new
//   width leave every anchor of the panel, of its mirror image and of any
//   other order of the list at the same place to the last digit; the
//   anchors stand at heights of their own, anchors at one outermost place
//   too, and every anchor at an outermost place goes to mid-height as one
//   that carries.
//
// The suite runs one seed of 2,000 layouts; KARVELO_EJ_VERTEILUNG_SEEDS
// sets others (a range, a list, or both: `1-50`, `7,111`).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/panel/FertigteilEJ.h"
#include "tests/support/TestSupport.h"

namespace {

class EinspannVerteilungEigenschaftTest : public karvelo::test::GlobalsTest {};

struct Form {
  float x, y, h, b, d;
};

struct Lage {
  float B = 3000;
  std::vector<float> x;  // the anchors' PosX in the order of the list
  std::vector<float> y;  // their PosY (−200 where not given)
  std::vector<Form> formen;
};

// The panel of a layout; `spiegel` its mirror image (every X negated, the
// anchors in the other order), `folge` the order of the anchors in the list
// (indices into Lage::x).
std::unique_ptr<TFertigteilEJ> Platte(const Lage& l, bool spiegel, std::vector<std::size_t> folge) {
  auto p = std::make_unique<TFertigteilEJ>();
  p->SetBreite(l.B);
  p->SetHolmLast(1);
  p->SetEigenlast(2);
  p->SetLage(150);
  if (spiegel) std::reverse(folge.begin(), folge.end());
  while (p->PKE.size() < folge.size()) p->PKE.push_back(std::make_unique<TEinspannAnker>());
  for (std::size_t i = 0; i < folge.size(); ++i) {
    const float x = l.x[folge[i]];
    p->PKE[i]->SetPosX(spiegel ? -x : x);
    p->PKE[i]->SetPosY(folge[i] < l.y.size() ? l.y[folge[i]] : -200.0f);
    p->PKE[i]->SetLuftschicht(p->GetAbstand());
  }
  for (const Form& f : l.formen) {
    p->Form.emplace_back().Setzen(spiegel ? -f.x : f.x, f.y, 0, f.h, f.b, f.d);
  }
  p->Neuberechnen();
  return p;
}

// The design loads anchor `i` of the list is checked with, for a handrail
// load of each sign: every one of them, as the checks read them.
std::vector<float> Lasten(TFertigteilEJ& p, std::size_t i) {
  std::vector<float> r;
  const TEinspannAnker& a = *p.PKE[i];
  for (const float q : {1.0f, -1.0f}) {
    p.SetHolmLast(q);
    for (const float v : {p.Get_N_WSd(a), p.Get_N_WDd(a), p.Get_N_qd(a), p.Get_V_ZGd(),
                          p.Get_M_yGd(a), p.Get_M_yqd(a), p.Get_M_yWSd(a), p.Get_M_yWDd(a),
                          p.Get_M_iGd(a), p.Get_M_iqd(a), p.Get_M_iWSd(a), p.Get_M_iWDd(a)}) {
      r.push_back(v);
    }
  }
  p.SetHolmLast(1);
  return r;
}

// Every anchor's place (PosX, PosY) after a size edit `edit`, in the order
// of the layout's anchors: `folge` as Platte took it, `spiegel` with PosX
// negated back.
template <class F>
std::vector<std::pair<float, float>> NachEdit(const TFertigteilEJ& p, bool spiegel,
                                              std::vector<std::size_t> folge, F&& edit) {
  auto k = p.Clone();
  edit(*k);
  if (spiegel) std::reverse(folge.begin(), folge.end());
  std::vector<std::pair<float, float>> r(folge.size());
  for (std::size_t i = 0; i < folge.size(); ++i) {
    const float x = k->PKE[i]->GetPosX();
    r[folge[i]] = {spiegel ? -x : x, k->PKE[i]->GetPosY()};
  }
  return r;
}

// The largest share a rigid panel on equally stiff anchors at `x` gives an
// anchor of a load 1 at xs.
double StarrGroessterAnteil(const std::vector<float>& x, double xs) {
  const double n = static_cast<double>(x.size());
  const double mitte = std::accumulate(x.begin(), x.end(), 0.0) / n;
  double s = 0;
  for (const float v : x) s += (v - mitte) * (v - mitte);
  double m = 0;
  for (const float v : x) m = std::max(m, 1 / n + (xs - mitte) * (v - mitte) / s);
  return m;
}

TEST_F(EinspannVerteilungEigenschaftTest,
       EveryOrderAndTheMirrorImageCarryAlikeAndNeverLessThanStatics) {
  int32_t innen = 0, mehr = 0, aussermittig = 0, gleichAufPlatz = 0, ausserhalb = 0;
  std::vector<uint32_t> gescheitert;
  for (const uint32_t seed : karvelo::test::Seeds("KARVELO_EJ_VERTEILUNG_SEEDS", {20261218u})) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const int32_t vorher = karvelo::test::Fehlschlaege();
    std::mt19937 zufall(seed);
    const auto gleich = [&](float a, float b) {
      return std::uniform_real_distribution<float>(a, b)(zufall);
    };
    const auto ganz = [&](int32_t a, int32_t b) {
      return std::uniform_int_distribution<int32_t>(a, b)(zufall);
    };
    for (int32_t k = 0; k < 2000 && karvelo::test::Fehlschlaege() == vorher; ++k) {
      SCOPED_TRACE("layout " + std::to_string(k));
      Lage l;
      l.B = gleich(1500, 6000);
      const int32_t n = ganz(2, 5);
      for (int32_t i = 0; i < n; ++i) l.x.push_back(gleich(-l.B / 2 + 120, l.B / 2 - 120));
      std::sort(l.x.begin(), l.x.end(), std::greater<>());
      // Now and then two anchors at one place, mostly an outermost one (one
      // above the other, as a file can hold them).
      if (n > 2 && ganz(0, 3) == 0) {
        const auto i = static_cast<std::size_t>(ganz(1, n - 2));
        const int32_t wo = ganz(0, 2);
        l.x[i] = wo == 0 ? l.x.front() : wo == 1 ? l.x.back() : l.x[i + 1];
        std::sort(l.x.begin(), l.x.end(), std::greater<>());
      }
      // Heights of their own now and then (a file can give them).
      if (ganz(0, 1) == 0) {
        for (std::size_t i = 0; i < l.x.size(); ++i) l.y.push_back(gleich(-450, 350));
      }
      for (int32_t f = ganz(0, 3); f > 0; --f) {
        // Openings (thickness 0) and thickenings.
        l.formen.push_back({gleich(-l.B / 2 + 300, l.B / 2 - 300), gleich(-300, 300),
                            gleich(100, 500), gleich(100, 1200),
                            ganz(0, 1) == 0 ? 0.0f : gleich(20, 120)});
      }
      std::vector<std::size_t> folge(l.x.size());
      std::iota(folge.begin(), folge.end(), 0);
      auto p = Platte(l, false, folge);
      // The layout's first anchor, wherever each list holds it.
      const std::vector<float> soll = Lasten(*p, 0);
      const std::vector<float> anteile = p->Anker_LastVerteilung(1, 0);
      // The mirror image and a shuffled list: the same shares per anchor,
      // the same design loads.
      auto m = Platte(l, true, folge);
      const std::vector<float> gespiegelt = m->Anker_LastVerteilung(1, 0);
      EXPECT_TRUE(std::equal(anteile.begin(), anteile.end(), gespiegelt.rbegin()));
      EXPECT_EQ(Lasten(*m, l.x.size() - 1), soll);
      std::shuffle(folge.begin(), folge.end(), zufall);
      auto g = Platte(l, false, folge);
      const std::vector<float> gemischt = g->Anker_LastVerteilung(1, 0);
      for (std::size_t i = 0; i < folge.size(); ++i) {
        EXPECT_EQ(gemischt[i], anteile[folge[i]]) << i;
      }
      EXPECT_EQ(Lasten(*g, static_cast<std::size_t>(std::find(folge.begin(), folge.end(), 0u) -
                                                    folge.begin())),
                soll);
      // The size edits: every anchor at the same place in every order and
      // in the mirror image.
      std::vector<std::size_t> gerade(l.x.size());
      std::iota(gerade.begin(), gerade.end(), 0);
      const float h = gleich(300, 990), b = gleich(1500, 6000);
      const auto hoehe = [h](TFertigteilEJ& q) { q.SetHoehe(h); };
      const auto breite = [b](TFertigteilEJ& q) { q.SetBreite(b); };
      for (const auto& [name, edit] :
           {std::pair<const char*, std::function<void(TFertigteilEJ&)>>{"height", hoehe},
            {"width", breite}}) {
        SCOPED_TRACE(name);
        const auto plaetze = NachEdit(*p, false, gerade, edit);
        EXPECT_EQ(NachEdit(*m, true, gerade, edit), plaetze);
        EXPECT_EQ(NachEdit(*g, false, folge, edit), plaetze);
      }
      // Every anchor at an outermost place carries: at mid-height after the
      // smaller height, as in each order.
      const auto plaetze = NachEdit(*p, false, gerade, hoehe);
      for (std::size_t i = 0; i < l.x.size(); ++i) {
        if (l.x[i] == l.x.front() || l.x[i] == l.x.back()) {
          EXPECT_EQ(plaetze[i].second, 0) << i;
        }
      }
      // Anchors at one place carry alike, whichever stands first.
      for (std::size_t i = 0; i + 1 < l.x.size(); ++i) {
        if (l.x[i] != l.x[i + 1]) continue;
        ++gleichAufPlatz;
        EXPECT_EQ(anteile[i], anteile[i + 1]) << i;
      }
      if (!p->LastverteilungMoeglich()) continue;

      // The shares of the places (each place once) add up to the load (to
      // the float rounding of shares that can be large where the anchors
      // stand close beside the centre of gravity).
      const double last = l.B / 1000;
      double summe = 0, betraege = 0;
      for (std::size_t i = 0; i < anteile.size(); ++i) {
        if (i > 0 && l.x[i] == l.x[i - 1]) continue;
        summe += anteile[i];
        betraege += std::fabs(anteile[i]);
      }
      EXPECT_NEAR(summe, last, 1e-5 * (last + betraege));
      // A centre of gravity beyond an outer anchor pulls the other side.
      const float xs = p->GetSchwerpunkt().X;
      if (xs > l.x.front() || xs < l.x.back()) {
        ++ausserhalb;
        EXPECT_LT(xs > l.x.front() ? anteile.back() : anteile.front(), 0);
      }

      // Statics, where the centre of gravity lies between the outer anchors.
      if (!(l.x.back() < xs && xs < l.x.front())) continue;
      ++innen;
      mehr += n > 2 ? 1 : 0;
      aussermittig += std::fabs(xs) > 50 ? 1 : 0;
      for (const float a : anteile) EXPECT_GE(a, 0);
      const double starr = StarrGroessterAnteil(l.x, xs) * last * 1.5 * (1 - 1e-6);
      p->SetHolmLast(1);
      EXPECT_GE(p->Get_N_qd(*p->PKE[0]), starr);
      p->SetHolmLast(-1);
      EXPECT_LE(p->Get_N_qd(*p->PKE[0]), -starr);
    }
    if (karvelo::test::Fehlschlaege() != vorher) gescheitert.push_back(seed);
  }
  std::string liste;
  for (const uint32_t s : gescheitert) liste += " " + std::to_string(s);
  EXPECT_TRUE(gescheitert.empty()) << gescheitert.size() << " seeds fail:" << liste;
  // The layouts reach panels on more than two anchors, centres of gravity
  // off the middle and beyond the anchors, and anchors at one place.
  EXPECT_GT(innen, 0);
  EXPECT_GT(mehr, 0);
  EXPECT_GT(aussermittig, 0);
  EXPECT_GT(ausserhalb, 0);
  EXPECT_GT(gleichAufPlatz, 0);
}

}  // namespace
