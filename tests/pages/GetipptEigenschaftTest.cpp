// Seeded random sequences of what an engineer does on the panel-hanger page
// of a few panels: the fastening-type dialog, the hanger chooser, the
// panel's width and height, the parts' distances and heights, the support
// loads, both load modes, the wind zone with its values typed or not, and
// another panel chosen. After every step three things hold: every value the
// user typed before is still shown, unless a message of that step names its
// field with the new value (or the confirmed notice of a switch back to
// symmetric loads says that the right-hand parts and the loads follow);
// no place passes while one of its loads is no number (a value not given,
// a layout the loads cannot be distributed on), and the panel names what
// is to be entered or why; and no panel shows the loads of an earlier
// layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "dialoglogik/AnkerLogik.h"
#include "dialoglogik/DialogAufrufe.h"
#include "dialoglogik/WarnungLogik.h"
#include "model/panel/Baumangel.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/Verdollung.h"
#include "model/panel/ZahnhalteAnker.h"
#include "pages/Bedienung.h"
#include "pages/Feldnamen.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Eingaben.h"
#include "pages/PKH_Teilwechsel.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace getippt_eigenschaft_test {

namespace {

using karvelo::Contains;
using karvelo::Familie;

karvelo::TEingabe<TFertigteilHZ> Zeile(const std::string& name) {
  for (const auto& z : karvelo::PKH_Eingabezeilen()) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return karvelo::PKH_Eingabezeilen().front();
}

// A part on the edge itself, whose height edit the page disables.
bool AmRand(const TBauteil& t) {
  if (dynamic_cast<const TVerdollung*>(&t) != nullptr) return true;
  const auto* z = dynamic_cast<const TZahnhalteAnker*>(&t);
  return z != nullptr && z->GetPosZ() > 0;
}

class Verlauf {
 public:
  explicit Verlauf(uint32_t seed) : zufall_(seed) {
    ed_.PKH_PlatteZeigen();
    ed_.Neu(Familie::HZ, 0, "Platte 2");
    ed_.Neu(Familie::HZ, 0, "Platte 3");
    dialoge_.WarnungZeigen = [this](const karvelo::WarnungAnzeige& w) {
      warnung_ += w.AusText + "\n";
      return true;
    };
  }

  // One step chosen at random; returns what it did, for the trace.
  std::string Schritt() {
    meldung_.clear();
    warnung_.clear();
    const int32_t k = Ganz(0, 11);
    const TFertigteilHZ& p = P();
    const bool sym = p.GetLastenSymmetrisch();
    switch (k) {
      case 0: {
        static const char* oben[] = {"DS", "ZH", "ZW", "WA"};
        static const char* haenger[] = {"_H", "HA"};
        static const char* unten[] = {"DS", "VD", "ZW", "WA"};
        const std::string o = oben[Ganz(0, 3)], h = haenger[Ganz(0, 1)], u = unten[Ganz(0, 3)];
        dialoge_.FT_TypWaehlen = [=](karvelo::FT_TypAuswahl& a) {
          a.DZo = o;
          a.PKH = h;
          a.DZu = u;
          return true;
        };
        const std::map<std::string, std::string> vorher = Felder(p);
        Bedienen("Btn_PKH_Fertigteil", {});
        // The loads typed for a place are the support's, whatever its
        // type: new parts take them, unchanged.
        for (const auto& [feld, wert] : getippt_[Index()]) {
          if (!Contains(feld, "_Last_")) continue;
          EXPECT_EQ(Felder(P()).at(feld), vorher.at(feld)) << "types " << o << h << u << feld;
        }
        return "types " + o + " " + h + " " + u;
      }
      case 1: {
        const std::string anker = karvelo::AnkerAusKnopf(
            std::string("RB_") + karvelo::kAnkerModelle.at(static_cast<std::size_t>(Ganz(0, 3))) +
            "_" + std::to_string(karvelo::kAnkerKlassen.at(static_cast<std::size_t>(Ganz(0, 7)))));
        dialoge_.AnkerWaehlen = [anker](karvelo::AnkerAuswahl& a) {
          a.Anker = anker;
          return true;
        };
        Bedienen("Btn_PKH_Anker", {});
        return "hanger " + anker;
      }
      case 2:
        return Tippen("TE_FTGeo_Breite", Zahl(150, 600));
      case 3:
        return Tippen("TE_FTGeo_Hoehe", Zahl(60, 400));
      case 4: {
        const float H = p.GetHoehe() / 10;
        const int32_t i = Ganz(0, 2);
        static const char* felder[] = {"TE_A_HZA_Hoehe", "TE_A_DSO_Hoehe", "TE_A_DSU_Hoehe"};
        if ((i == 1 && AmRand(p.DZo1())) || (i == 2 && AmRand(p.DZu1()))) return "edge part";
        return Tippen(felder[i], Zahl(5, std::max(6.0f, H - 5)));
      }
      case 5:
      case 6: {
        static const char* links[] = {"TE_A_HZA_Links", "TE_A_DSO_Links", "TE_A_DSU_Links"};
        static const char* rechts[] = {"TE_A_HZA_Rechts", "TE_A_DSO_Rechts", "TE_A_DSU_Rechts"};
        const int32_t i = Ganz(0, 2);
        const float B = p.GetBreite() / 10;
        const bool rechtsSeite = !sym && Ganz(0, 1) == 1;
        return Tippen(rechtsSeite ? rechts[i] : links[i], Zahl(5, std::max(6.0f, B / 2 - 5)));
      }
      case 7:
        if (sym) return "loads only unsymmetric";
        return Tippen(karvelo::kPKHLastFelder.at(static_cast<std::size_t>(Ganz(0, 11))),
                      Zahl(-10, 10, 2));
      case 8: {
        karvelo::TBedienEreignis e;
        e.Haken = sym;
        Bedienen("Ch_PKH_LastenUnsymmetrisch", e);
        if (!sym) {
          // The notice says that the right-hand parts go back to their
          // mirror places and the loads are computed again.
          EXPECT_TRUE(Contains(warnung_, "symmetrische Positionen")) << warnung_;
          for (auto& [feld, wert] : getippt_[Index()]) {
            (void)wert;
            if (Contains(feld, "Rechts") || Contains(feld, "_Last_")) vergessen_.push_back(feld);
          }
          for (const std::string& f : vergessen_) getippt_[Index()].erase(f);
          vergessen_.clear();
        }
        return sym ? "unsymmetric" : "symmetric";
      }
      case 9:
        ed_.Waehlen(Familie::HZ, Ganz(0, 2));
        ed_.PKH_PlatteZeigen();
        ed_.AnkerNeu(Familie::HZ);
        return "panel " + std::to_string(Index());
      case 10: {
        karvelo::TBedienEreignis e;
        e.Index = Ganz(0, 1) == 0 ? 1 : 4;  // zone 2 or "Sonstige"
        Bedienen("CB_W_Windlastzone", e);
        return "zone " + std::to_string(e.Index + 1);
      }
      default: {
        if (p.GetWindLastZone() != 5) return "no hand values";
        static const char* felder[] = {"TE_q_ds", "TE_Last_c_pe1_Druck", "TE_Last_c_pe1_Sog"};
        const int32_t i = Ganz(0, 2);
        wind_.insert(felder[i]);
        return Tippen(felder[i], Zahl(0.5, 1.5, 2));
      }
    }
  }

  // Every typed value is shown still, or named by this step's messages.
  void GetipptPruefen(const std::string& schritt) {
    const std::string gesagt = meldung_ + warnung_;
    for (auto& [index, felder] : getippt_) {
      const std::map<std::string, std::string> jetzt = Felder(ed_.Projekt().FT[index]);
      for (auto& [feld, wert] : felder) {
        const std::string& gezeigt = jetzt.at(feld);
        if (gezeigt == wert) continue;
        ++genannt;
        EXPECT_TRUE(index == Index() &&
                    Contains(gesagt, "„" + karvelo::Feldname(feld) + "“: " + gezeigt))
            << schritt << ": panel " << index << ", " << feld << " " << wert << " -> " << gezeigt
            << "\n"
            << gesagt;
        wert = gezeigt;
      }
    }
  }

  // No place passes with a load that is no number, and the panel names
  // what must be entered.
  void NichtGegebenPruefen(const std::string& schritt) {
    const auto& FT = ed_.Projekt().FT;
    for (int32_t i = 0; i < FT.Anzahl(); ++i) {
      const std::unique_ptr<TFertigteilHZ> p = FT[i].Clone();
      p->Neuberechnen();
      const TPKHErgebnis r = PKH_Ergebnis(*p);
      for (std::size_t paar = 0; paar < 2; ++paar) {
        bool fehlt = false;
        for (const TPKHStuetze* s : {&r.Stuetze[2 * paar], &r.Stuetze[2 * paar + 1]})
          fehlt = fehlt || std::isnan(s->G_k) || std::isnan(s->WD_k) || std::isnan(s->WS_k);
        if (!fehlt) continue;
        ++nichtGegeben;
        EXPECT_TRUE(r.Verdikt[kPKHObenOrt + paar].Faellt) << schritt << ": panel " << i;
        EXPECT_FALSE(r.WindHinweis.Leer()) << schritt << ": panel " << i;
      }
      // In wind zone "Sonstige" a value never typed is not given (0 is no
      // coefficient), whatever the loads show: the panel names it.
      if (p->GetWindLastZone() != 5) continue;
      const std::string hinweis = r.WindHinweis.Text(karvelo::kDeutsch);
      for (const auto& [feld, text] :
           {std::pair{"TE_q_ds", " q_p muss"}, std::pair{"TE_Last_c_pe1_Druck", " c_pe,1 (Druck)"},
            std::pair{"TE_Last_c_pe1_Sog", " c_pe,1 (Sog)"}}) {
        if (wind_.contains(feld)) continue;
        ++nichtGegeben;
        EXPECT_TRUE(Contains(hinweis, text)) << schritt << ": panel " << i << ", " << feld;
      }
    }
  }

  // The loads every panel shows are those its present layout gives, never
  // those of an earlier one: a copy whose computed loads were overwritten
  // first shows the same after its recalculation (the support loads of the
  // unsymmetric mode are typed, and stay).
  void FrischPruefen(const std::string& schritt) {
    const auto& FT = ed_.Projekt().FT;
    constexpr float kAlt = 12345;
    for (int32_t i = 0; i < FT.Anzahl(); ++i) {
      const std::unique_ptr<TFertigteilHZ> p = FT[i].Clone();
      p->PKH1().SetLast(kAlt);
      p->PKH2().SetLast(kAlt);
      if (p->GetLastenSymmetrisch()) {
        for (int32_t z = TFertigteilHZ::kDZo1; z <= TFertigteilHZ::kDZu2; ++z) {
          p->Bauteil(z).SetDrucklast(kAlt);
          p->Bauteil(z).SetWindDruck(kAlt);
          p->Bauteil(z).SetWindsog(kAlt);
        }
      }
      p->Neuberechnen();
      const std::vector<std::string> frisch = Lasten(*p), gezeigt = Lasten(FT[i]);
      EXPECT_EQ(gezeigt, frisch) << schritt << ": panel " << i;
    }
  }

  // The bounds of the current panel's layout, before a step.
  std::vector<TBaumangel> Maengel() { return P().Baumaengel(); }

  // After the fastening-type dialog or the hanger chooser on the same panel
  // (`vorher`: its bounds before): every bound the step broke, or took
  // further from its limit, is named in its message (the pairs' vertical
  // distance once, as the page names it).
  void SchlechterPruefen(const std::vector<TBaumangel>& vorher, const std::string& schritt) {
    for (const TBaumangel& m : P().Baumaengel()) {
      if (karvelo::PKH_ZweiteNennung(m)) continue;
      const auto v = std::find_if(vorher.begin(), vorher.end(), [&m](const TBaumangel& b) {
        return b.Lage == m.Lage && b.Text == m.Text && b.Wo == m.Wo;
      });
      const std::string jetzt = m.Beschreibung().Text(karvelo::kDeutsch);
      if (v != vorher.end() && (!(m.Grenze - m.Wert > v->Grenze - v->Wert) ||
                                v->Beschreibung().Text(karvelo::kDeutsch) == jetzt))
        continue;
      ++schlechter;
      EXPECT_TRUE(Contains(meldung_, jetzt)) << schritt << "\n" << meldung_;
    }
  }

  int32_t nichtGegeben = 0;  // places with a load that is no number
  int32_t schlechter = 0;    // bounds a dialog's step made worse (and named)
  int32_t genannt = 0;       // typed values a step changed (and named)

 private:
  TFertigteilHZ& P() { return ed_.Projekt().FT.Aktuell(); }
  int32_t Index() const { return ed_.Projekt().FT.AktuellIndex; }
  int32_t Ganz(int32_t a, int32_t b) {
    return std::uniform_int_distribution<int32_t>(a, b)(zufall_);
  }
  std::string Zahl(double a, double b, int32_t stellen = 1) {
    return Runden(static_cast<float>(std::uniform_real_distribution<double>(a, b)(zufall_)),
                  stellen);
  }

  // The loads the page shows: the hangers' and the supports'.
  static std::vector<std::string> Lasten(const TFertigteilHZ& p) {
    std::vector<std::string> l = {Runden(p.PKH1().GetLast(), 2), Runden(p.PKH2().GetLast(), 2)};
    for (const std::string& s : karvelo::PKH_Stand(p).Last) l.push_back(s);
    return l;
  }

  static std::map<std::string, std::string> Felder(const TFertigteilHZ& p) {
    const karvelo::TPKHStand s = karvelo::PKH_Stand(p);
    std::map<std::string, std::string> f;
    for (std::size_t i = 0; i < s.Lage.size(); ++i) f[karvelo::kPKHLageFelder.at(i)] = s.Lage[i];
    for (std::size_t i = 0; i < s.Last.size(); ++i) f[karvelo::kPKHLastFelder.at(i)] = s.Last[i];
    return f;
  }

  std::string Tippen(const std::string& feld, const std::string& text) {
    const bool sym = P().GetLastenSymmetrisch();
    const karvelo::TFolgen r = ed_.Eingabe(Zeile(feld), text, !sym);
    meldung_ += r.Meldung + "\n";
    // What the field shows now is what the user keeps (a limit the row
    // keeps is said by the row itself).
    const std::map<std::string, std::string> jetzt = Felder(P());
    if (jetzt.contains(feld)) getippt_[Index()][feld] = jetzt.at(feld);
    return feld + " " + text;
  }

  void Bedienen(const std::string& control, const karvelo::TBedienEreignis& e) {
    for (const auto& z : karvelo::PKH_Bedienungen()) {
      if (z.Control == control) {
        const karvelo::TFolgen r = ed_.Bedienen(Familie::HZ, z, e, dialoge_);
        meldung_ += r.Meldung + "\n";
        return;
      }
    }
    ADD_FAILURE() << "no row " << control;
  }

  std::mt19937 zufall_;
  karvelo::TProjektEditor ed_;
  karvelo::DialogAufrufe dialoge_;
  std::string meldung_, warnung_;
  // Per panel: the fields the user typed, with what they show.
  std::map<int32_t, std::map<std::string, std::string>> getippt_;
  std::vector<std::string> vergessen_;
  // The wind values typed by hand (every panel takes them).
  std::set<std::string> wind_;
};

class GetipptEigenschaftTest : public karvelo::test::GlobalsTest {};

TEST_F(GetipptEigenschaftTest, TypedValuesStayUnlessNamedAndNoValueNotGivenPasses) {
  int32_t nichtGegeben = 0, genannt = 0, schlechter = 0;
  // Each seed runs until its first failure; the failing ones are listed.
  std::vector<uint32_t> gescheitert;
  const std::vector<uint32_t> seeds =
      karvelo::test::Seeds("KARVELO_GETIPPT_SEEDS", {20261217u, 7u, 111u, 4242u});
  for (const uint32_t seed : seeds) {
    SCOPED_TRACE(seed);
    const int32_t vorher = karvelo::test::Fehlschlaege();
    const auto fehler = [vorher] { return karvelo::test::Fehlschlaege() != vorher; };
    Verlauf v(seed);
    for (int32_t i = 0; i < 120 && !fehler(); ++i) {
      const std::vector<TBaumangel> maengel = v.Maengel();
      const std::string schritt = v.Schritt();
      if (schritt.starts_with("types ") || schritt.starts_with("hanger "))
        v.SchlechterPruefen(maengel, std::to_string(i) + " " + schritt);
      v.GetipptPruefen(std::to_string(i) + " " + schritt);
      v.NichtGegebenPruefen(std::to_string(i) + " " + schritt);
      v.FrischPruefen(std::to_string(i) + " " + schritt);
    }
    if (fehler()) gescheitert.push_back(seed);
    nichtGegeben += v.nichtGegeben;
    genannt += v.genannt;
    schlechter += v.schlechter;
  }
  std::string liste;
  for (const uint32_t s : gescheitert) liste += " " + std::to_string(s);
  EXPECT_TRUE(gescheitert.empty())
      << gescheitert.size() << " of " << seeds.size() << " seeds fail:" << liste;
  // The sequences reach panels with values not given, typed values a step
  // changed and named, and bounds a step made worse.
  EXPECT_GT(nichtGegeben, 0);
  EXPECT_GT(genannt, 0);
  EXPECT_GT(schlechter, 0);
}

}  // namespace

}  // namespace getippt_eigenschaft_test
