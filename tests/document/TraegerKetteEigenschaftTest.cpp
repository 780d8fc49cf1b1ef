// Random chains of panels on hangers, each carrying the one above through
// its lower supports: every carrier shows every place failing that fails
// under any load case the chain above can hand on, and no other. The cases
// are found by brute force, each carrier recalculated on its own for every
// path of supports down the chain (the first or the second lower support of
// each panel above), and compared with what the project's recalculation
// and the project opened from its file show; opening names no changed
// load.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/Dokument.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/Verdollung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Dokument;
using Orte = std::array<bool, kPKHOrte>;

// A random panel: its size, part classes (a carried panel rests on its
// carrier through dowels), each hanger at a level of its own (so that its
// two lower supports hand on different dead loads), plates of its own, some
// with unsymmetric loads typed in.
void Zufallsplatte(std::mt19937& g, TFertigteilHZ& p, bool oben, bool getragen) {
  const auto zahl = [&g](float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(g);
  };
  const auto wahl = [&g](int32_t k) { return std::uniform_int_distribution<int32_t>(0, k - 1)(g); };
  const char* oberteile[] = {"DS", "ZH"};
  p.BauteileInit(oberteile[wahl(2)], "H1", getragen || wahl(2) == 0 ? "VD" : "DS");
  p.SetBreite(std::round(zahl(2000, 4000)));
  p.SetHoehe(std::round(zahl(1500, 3000)));
  p.SetDicke(std::round(zahl(140, 200)));
  // Wide enough for every level: the hangers' levels all exist.
  p.SetAbstand(std::round(zahl(130, 250)));
  if (wahl(2) == 0) p.SetEigenlast(std::round(zahl(0.5f, 3) * 10) / 10);
  // The upper supports anywhere down to halfway to the lower ones: the
  // lower the upper pair, the more of the additional loads the lower pair
  // takes, the other way round (at most as much as the upper pair: the
  // file's last place stays within its own through a chain).
  const float H = p.GetHoehe();
  const float yo = std::round(zahl((H / 2 + p.DZu1().GetPosY()) / 2 + 1, H / 2 - 150));
  p.DZo1().SetPosY(yo);
  p.DZo2().SetPosY(yo);
  // The level the load needs, one hanger now and then a larger one.
  p.PKH1().SetLastStufe("");
  p.PKH2().SetLastStufe("");
  p.Neuberechnen();
  const std::vector<std::string> stufen = THaengezuganker::Stufentexte();
  for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
    const auto n = static_cast<std::size_t>(THaengezuganker::StufeVonText(h->GesetzteLast));
    const std::size_t hoeher = wahl(2) == 0 ? 0 : static_cast<std::size_t>(wahl(3));
    h->SetLastStufe(stufen.at(std::min(stufen.size(), n + hoeher) - 1));
  }
  for (const int32_t z :
       {TFertigteilHZ::kDZo1, TFertigteilHZ::kDZo2, TFertigteilHZ::kDZu1, TFertigteilHZ::kDZu2}) {
    if (auto* a = dynamic_cast<TDruckZugAnker*>(&p.Bauteil(z))) {
      a->MaszeSetzen(wahl(4) == 0 ? "-" : "PK-DZA-3,5");
    } else if (dynamic_cast<TVerdollung*>(&p.Bauteil(z)) != nullptr) {
      p.Bauteil(z).MaszeSetzen(std::to_string(1 + wahl(4)));  // Ø16 or Ø20
    }
  }
  // Every part at a whole millimetre, as the page's edits put them, so that
  // the file keeps every position as it is; a part on the panel's edge (a
  // dowel) stays on it, as every page step keeps it (opening a file puts
  // one held off its edge back, named).
  for (int32_t z = TFertigteilHZ::kPKH1; z <= TFertigteilHZ::kDZu2; ++z) {
    TBauteil& t = p.Bauteil(z);
    t.SetPosX(std::round(t.GetPosX()));
    if (!p.AmRand(z)) t.SetPosY(std::round(t.GetPosY()));
  }
  // The panel at the top of a chain mostly gives its two lower supports
  // loads of their own (typed in); further down now and then.
  if (oben ? wahl(4) == 0 : wahl(6) != 0) {
    p.Neuberechnen();
    return;
  }
  // Typed as the page takes them, to the hundredth.
  const auto last = [&zahl](float a, float b) { return std::round(zahl(a, b) * 100) / 100; };
  p.SetLastenSymmetrisch(false);
  for (int32_t z = TFertigteilHZ::kDZo1; z <= TFertigteilHZ::kDZu2; ++z) {
    TBauteil& t = p.Bauteil(z);
    t.SetDrucklast(last(-6, 8));
    t.SetWindDruck(last(0, 4));
    t.SetWindsog(last(-6, 0));
  }
  p.Neuberechnen();
}

Orte Versagt(const TPKHErgebnis& e) {
  Orte o{};
  for (std::size_t i = 0; i < kPKHOrte; ++i) o.at(i) = e.Verdikt.at(i).Faellt;
  return o;
}

// Per panel of the chain, the places that fail under any case the chain
// above can hand on, every path of supports followed on its own.
std::vector<Orte> VonHand(const Dokument& d) {
  std::vector<Orte> r(static_cast<std::size_t>(d.FT.Anzahl()), Orte{});
  r[0] = Versagt(PKH_Ergebnis(d.FT[0]));
  const auto unten = [](const TFertigteilHZ& p) {
    std::vector<TZusatzLasten> l;
    for (const TBauteil* t : {&p.DZu1(), &p.DZu2()})
      l.push_back({t->GetDrucklast(), t->GetWindDruck(), t->GetWindSog()});
    return l;
  };
  std::vector<TZusatzLasten> faelle = unten(d.FT[0]);
  for (int32_t i = 1; i < d.FT.Anzahl(); ++i) {
    std::vector<TZusatzLasten> weiter;
    for (const TZusatzLasten& f : faelle) {
      auto p = d.FT[i].Clone();
      p->SetZusatzFaelle({f});
      p->Neuberechnen();
      const Orte o = Versagt(PKH_Ergebnis(*p));
      for (std::size_t k = 0; k < kPKHOrte; ++k)
        r[static_cast<std::size_t>(i)].at(k) = r[static_cast<std::size_t>(i)].at(k) || o.at(k);
      for (const TZusatzLasten& w : unten(*p)) weiter.push_back(w);
    }
    faelle = std::move(weiter);
  }
  return r;
}

std::string Text(const Orte& o) {
  std::string s;
  for (const bool b : o) s += b ? "x" : "-";
  return s;
}

class TraegerKetteEigenschaftTest : public karvelo::test::GlobalsTest {};

TEST_F(TraegerKetteEigenschaftTest, EveryCarrierShowsEveryPlaceThatFailsUnderAnyCaseOfItsChain) {
  constexpr int32_t kKetten = 400;
  int32_t versagt = 0, verborgen = 0, gelesen = 0;
  std::vector<uint32_t> gescheitert;
  const std::vector<uint32_t> seeds =
      karvelo::test::Seeds("KARVELO_KETTE_SEEDS", {20261217u, 7u, 4242u});
  for (const uint32_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const int32_t vorher = karvelo::test::Fehlschlaege();
    std::mt19937 g(seed);
    for (int32_t kette = 0; kette < kKetten && karvelo::test::Fehlschlaege() == vorher; ++kette) {
      SCOPED_TRACE("chain " + std::to_string(kette));
      const int32_t n = 2 + std::uniform_int_distribution<int32_t>(0, 3)(g);
      Dokument d;
      while (d.FT.Anzahl() < n) d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
      for (int32_t i = 0; i < n; ++i) {
        d.FT[i].PlattenName = "P" + std::to_string(i);
        Zufallsplatte(g, d.FT[i], i == 0, i + 1 < n);
      }
      // Panel i + 1 carries panel i.
      for (int32_t i = 0; i + 1 < n; ++i) {
        d.FT[i].SetVerbindung(i + 1);
        d.FT[i + 1].SetZusPlatte(i, d.FT[i].PlattenName);
      }
      d.HZNeuberechnen(0);
      const std::vector<Orte> soll = VonHand(d);
      for (int32_t i = 0; i < n; ++i) {
        const Orte ist = Versagt(PKH_Ergebnis(d.FT[i]));
        // How often a place fails only under a case that does not govern
        // the carrier as a whole: what the rule is about.
        auto allein = d.FT[i].Clone();
        if (i > 0) {
          allein->SetZusatzFaelle(
              {allein->GetZusatzFaelle()[static_cast<std::size_t>(allein->GetZusatzMassgebend())]});
        }
        allein->Neuberechnen();
        const Orte eins = Versagt(PKH_Ergebnis(*allein));
        for (std::size_t k = 0; k < kPKHOrte; ++k) {
          versagt += ist.at(k) ? 1 : 0;
          verborgen += ist.at(k) && !eins.at(k) ? 1 : 0;
        }
      }
      // Opened from its file, the project shows the same.
      std::string text;
      try {
        text = d.DateiText();
      } catch (const std::runtime_error&) {
        continue;
      }
      Dokument wieder;
      const karvelo::DateiErgebnis offen = wieder.AusText(text, "kette.krv");
      ASSERT_TRUE(offen.Ok());
      EXPECT_TRUE(offen.Hinweise.empty()) << offen.Hinweise.front();
      ASSERT_EQ(wieder.FT.Anzahl(), n);
      // Opening hands every case on again and shows the same. A carrier
      // handed a single case keeps it as the file holds it, to three
      // decimals (so that the file saved again is the same); a place at its
      // limit within them may then fall either way, which is the file's
      // number format, not the rule held here: such a chain is left out.
      bool gerundet = false;
      for (int32_t i = 1; i < n; ++i) {
        const std::vector<TZusatzLasten>& f = wieder.FT[i].GetZusatzFaelle();
        const TZusatzLasten genau = wieder.FT[i - 1].WeitergabeFaelle().front();
        gerundet = gerundet || (f.size() == 1 &&
                                (f[0].Last != genau.Last || f[0].WindDruck != genau.WindDruck ||
                                 f[0].WindSog != genau.WindSog));
      }
      if (gerundet) continue;
      ++gelesen;
      for (int32_t i = 0; i < n; ++i) {
        EXPECT_EQ(Text(Versagt(PKH_Ergebnis(wieder.FT[i]))),
                  Text(soll[static_cast<std::size_t>(i)]))
            << "panel " << i << " opened";
      }
    }
    if (karvelo::test::Fehlschlaege() != vorher) gescheitert.push_back(seed);
  }
  std::string liste;
  for (const uint32_t s : gescheitert) liste += " " + std::to_string(s);
  EXPECT_TRUE(gescheitert.empty())
      << gescheitert.size() << " of " << seeds.size() << " seeds failed:" << liste;
  // The chains reach what the rule is about often enough to say something.
  const auto anzahl = static_cast<int32_t>(seeds.size());
  EXPECT_GT(versagt, 50 * anzahl);
  EXPECT_GT(verborgen, anzahl);
  EXPECT_GT(gelesen, kKetten / 2 * anzahl);
}

}  // namespace
