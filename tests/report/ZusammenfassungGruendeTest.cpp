// A failing place's summary lines show why it fails, read through the
// report's entry point: the direction of the load that fails it, a plate
// check that is not required reads as such, a value not given reads "-"
// beside its name, and a bound names its anchors once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Wertung.h"
#include "document/Dokument.h"
#include "document/Druckauswahl.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/HZErgebnis.h"
#include "report/hz/PKHKontext.h"
#include "report/hz/PKHText.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

class ZusammenfassungGruendeTest : public test::GlobalsTest {
 protected:
  // The project `quelle` as its file holds it.
  static void AusDatei(Dokument& quelle, Dokument& d) {
    const DateiErgebnis r = d.AusText(quelle.DateiText(), "gruende.krv");
    ASSERT_TRUE(r.Ok()) << r.Meldung;
  }

  // The hanger report's summary pages (statics section, no panel chosen).
  std::string Zusammenfassung(const Dokument& d) {
    const std::vector<std::string> seiten = test::BerichtSeiten(
        d, BerichtArt::Haengezuganker, {kPKHPlattenStatik}, kDeutsch, ordner_.path());
    return Join(seiten, "\f");
  }

  // The lines of `text` that hold `worte` (each of them).
  static std::vector<std::string> Zeilen(const std::string& text,
                                         const std::vector<std::string>& worte) {
    std::vector<std::string> r;
    for (const std::string& z : SplitLines(text)) {
      bool alle = true;
      for (const std::string& w : worte) alle = alle && Contains(z, w);
      if (alle) r.push_back(z);
    }
    return r;
  }

  static std::string Prozent(float u, Vorzeichen v = Vorzeichen::Streng) {
    return ProzentVon(u, 1.0f, {1, false, false, v}).Text;
  }

  test::TempFolder ordner_;
};

// Upper tooth anchors of type index 2 pulled beyond their capacity
// (unsymmetric: -1 / 0,5 / -3 kN and -1 / 0,5 / -6 kN): the summary's
// tooth-anchor lines show the tension that fails them, its permissible load
// and its utilisation, as the statics page's tension row does, not the
// compression lines alone.
TEST_F(ZusammenfassungGruendeTest, AToothAnchorPulledBeyondItsCapacityShowsItsTension) {
  Dokument quelle;
  TFertigteilHZ& q = quelle.FT[0];
  q.PlattenName = "Zahn";
  q.BauteileInit("ZH", "H1", "DS");
  q.DZo1().MaszeSetzen("2");
  q.DZo2().MaszeSetzen("2");
  test::PaarLasten(q, TFertigteilHZ::kDZo1, {{-1, 0.5f, -3}, {-1, 0.5f, -6}});
  q.Neuberechnen();
  Dokument d;
  AusDatei(quelle, d);
  const TPKHErgebnis e = PKH_Ergebnis(d.FT[0]);
  ASSERT_EQ(e.Stuetze[1].Art, TPKHTeilArt::Zahnhalteanker);
  ASSERT_TRUE(e.Verdikt[kPKHObenOrt].Faellt);
  ASSERT_GT(e.Stuetze[1].Zug, 1);
  const std::string text = Zusammenfassung(d);
  for (std::size_t i = 0; i < 2; ++i) {
    const TPKHStuetze& s = e.Stuetze[i];
    SCOPED_TRACE(i);
    const std::vector<std::string> z =
        Zeilen(text, {PKHText(1120) + " " + PKHText(i == 0 ? 1118 : 1119), Runden(s.MinLast, 2),
                      Runden(-s.ZulaessigeDruckLast, 2), Prozent(s.Zug)});
    EXPECT_EQ(z.size(), 1u) << text;
  }
}

// An upper pair of compression screws without plate pulled by wind suction
// (-3 kN each): it fails by the tension it cannot take, and the summary's
// table of compression-tension anchors lists its lines with that tension.
TEST_F(ZusammenfassungGruendeTest, ACompressionScrewPulledWithoutPlateIsListedWithItsTension) {
  Dokument quelle;
  TFertigteilHZ& q = quelle.FT[0];
  q.PlattenName = "Ohne Platte";
  q.BauteileInit("DS", "H1", "VD");
  test::PaarLasten(q, TFertigteilHZ::kDZo1, {{0, 0, -3}, {0, 0, -3}});
  q.Neuberechnen();
  Dokument d;
  AusDatei(quelle, d);
  const TPKHErgebnis e = PKH_Ergebnis(d.FT[0]);
  ASSERT_EQ(e.Stuetze[0].Art, TPKHTeilArt::DruckZugAnker);
  ASSERT_FALSE(e.Stuetze[0].PBreite > 0);
  ASSERT_LT(e.Stuetze[0].MinLast, 0);
  ASSERT_TRUE(e.Verdikt[kPKHObenOrt].Faellt);
  const std::string text = Zusammenfassung(d);
  EXPECT_TRUE(Contains(text, PKHText(1060))) << text;
  for (const int32_t seite : {1118, 1119}) {
    EXPECT_EQ(Zeilen(text, {PKHText(1120) + " " + PKHText(seite), Runden(e.Stuetze[0].MinLast, 2)})
                  .size(),
              1u)
        << text;
  }
}

// An upper pair of series-3 compression screws with plates under
// compression passes: its lines in the anchor-plate table read no tension
// check ("0,0%", neither a red "-" for the built-in part's permissible
// tension of 0 nor for the plate).
TEST_F(ZusammenfassungGruendeTest, APassingPlateUnderCompressionReadsNoTensionCheck) {
  Dokument d;
  TFertigteilHZ& p = d.FT[0];
  p.PlattenName = "Reihe 3";
  for (const int32_t z : {TFertigteilHZ::kDZo1, TFertigteilHZ::kDZo2}) {
    p.Bauteil(z).MaszeSetzen("21");
    p.Bauteil(z).MaszeSetzen("PK-DZA-3,5");
  }
  p.Neuberechnen();
  const TPKHErgebnis e = PKH_Ergebnis(p);
  ASSERT_TRUE(Contains(e.Stuetze[0].AnkerName, "DS3")) << e.Stuetze[0].AnkerName;
  ASSERT_GT(e.Stuetze[0].PBreite, 0);
  ASSERT_GT(e.Stuetze[0].MinLast, 0);
  ASSERT_FALSE(e.Verdikt[kPKHObenOrt].Faellt);
  const std::string text = Zusammenfassung(d);
  for (const int32_t seite : {1118, 1119}) {
    const std::vector<std::string> z =
        Zeilen(text, {PKHText(1120) + " " + PKHText(seite), e.Stuetze[0].DZAName});
    ASSERT_EQ(z.size(), 1u) << text;
    // The plate's and the built-in part's utilisation, nothing red "-".
    std::vector<std::string> w;
    for (const std::string& x : Split(z.front(), " ")) {
      if (!x.empty()) w.push_back(x);
    }
    EXPECT_EQ(std::count(w.begin(), w.end(), "0,0%"), 2) << z.front();
    EXPECT_EQ(std::count(w.begin(), w.end(), "-"), 0) << z.front();
  }
}

// The coefficients c_pe,1 never typed (wind zone "Sonstige", q_p typed): a
// hanger panel's loads are no number, and so is a restraint panel's
// governing utilisation. Every summary shows such a value as "-" (red, as
// a failing value prints) beside what names it, never "∞": the hangers'
// lines their load and utilisation, the restraint panel's row the value to
// enter where a check's title stood.
TEST_F(ZusammenfassungGruendeTest, AValueNotGivenReadsAsADashBesideItsName) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  Dokument d;
  for (TFertigteil* p : std::initializer_list<TFertigteil*>{&d.FT[0], &d.FE[0]}) {
    p->SetWindLastZone(5);
    p->Set_q_p(0.8f);
    p->Set_c_pe1_Druck(nan);
    p->Set_c_pe1_Sog(nan);
  }
  d.FE[0].PlattenName = "Ohne Beiwerte";
  d.FT[0].Neuberechnen();
  d.FE[0].Neuberechnen();
  const TPKHErgebnis h = PKH_Ergebnis(d.FT[0]);
  ASSERT_TRUE(std::isnan(h.Haenger[0].Last));
  ASSERT_TRUE(h.Verdikt[kPKHHaengerOrt].Faellt);
  const std::string hz = Zusammenfassung(d);
  EXPECT_FALSE(Contains(hz, "\u221E")) << hz;
  for (const int32_t seite : {1118, 1119}) {
    const std::vector<std::string> z = Zeilen(hz, {" " + PKHText(seite) + " "});
    ASSERT_FALSE(z.empty()) << hz;
    EXPECT_TRUE(Contains(z.front(), " - ")) << z.front();
  }

  const TPKEErgebnis e = PKE_Ergebnis(d.FE[0]);
  ASSERT_FALSE(std::isfinite(e.MaxAuslastung));
  ASSERT_FALSE(e.WindHinweis.Leer());
  const std::string ej =
      Join(test::BerichtSeiten(d, BerichtArt::Einspannanker, {1}, kDeutsch, ordner_.path()), "\f");
  const std::vector<std::string> z = Zeilen(ej, {"Ohne Beiwerte"});
  ASSERT_FALSE(z.empty()) << ej;
  EXPECT_TRUE(Contains(z.front(), "c_pe,1")) << z.front();
  EXPECT_FALSE(Contains(z.front(), "Biegespannung")) << z.front();
  EXPECT_FALSE(Contains(z.front(), "\u221E")) << z.front();
  EXPECT_TRUE(Contains(z.front(), " -")) << z.front();
}

// Three restraint anchors, the first at another level, the second and the
// third too close to each other: the summary names the bound with the
// anchors it concerns once ("Abstand der Einspannanker (Anker 2/3)"), not
// followed by the governing anchor's number as well.
TEST_F(ZusammenfassungGruendeTest, ABoundOfTheRestraintSummaryNamesItsAnchorsOnce) {
  Dokument d;
  TFertigteilEJ& p = d.FE[0];
  p.PlattenName = "Drei";
  p.PKE.push_back(std::make_unique<TEinspannAnker>());
  ASSERT_EQ(p.PKE.size(), 3u);
  p.PKE[0]->SetPosX(1200);
  p.PKE[1]->SetPosX(0);
  p.PKE[2]->SetPosX(-50);
  p.PKE[0]->SetLaststufe(1);
  p.Neuberechnen();
  const TPKEErgebnis e = PKE_Ergebnis(p);
  ASSERT_TRUE(e.AnkerUngleich);
  const std::string grund = std::string(TrimBlanks(e.Grund().Text(kDeutsch)));
  ASSERT_TRUE(Contains(grund, "(Anker 2/3)")) << grund;
  const std::string ej =
      Join(test::BerichtSeiten(d, BerichtArt::Einspannanker, {1}, kDeutsch, ordner_.path()), "\f");
  const std::vector<std::string> z = Zeilen(ej, {"Drei"});
  ASSERT_FALSE(z.empty()) << ej;
  EXPECT_TRUE(Contains(z.front(), "(Anker 2/3)")) << z.front();
  EXPECT_EQ(Split(z.front(), "(").size(), 2u) << z.front();
}

// Two spacing bounds (anchors 900 / 700 / 500 mm and the mirror image
// −500 / −700 / −900): the governing entry of the page and the summary names
// both, not the first of the list ("(Anker 1/2)" named the anchors at 900
// and 700 in the panel and those at −500 and −700 in its mirror image).
TEST_F(ZusammenfassungGruendeTest, EveryBrokenSpacingBoundIsNamedWhateverTheSide) {
  for (const float seite : {1.0f, -1.0f}) {
    SCOPED_TRACE(seite);
    TFertigteilEJ p;
    p.PKE.push_back(std::make_unique<TEinspannAnker>());
    const float x[3] = {900, 700, 500};
    for (std::size_t i = 0; i < 3; ++i) {
      p.PKE[i]->SetPosX(seite > 0 ? x[i] : -x[2 - i]);
      p.PKE[i]->SetPosY(-200);
      p.PKE[i]->SetLuftschicht(p.GetAbstand());
    }
    p.Neuberechnen();
    const TPKEErgebnis e = PKE_Ergebnis(p);
    EXPECT_EQ(std::string(TrimBlanks(e.Grund().Text(kDeutsch))),
              "Abstand der Einspannanker (Anker 1/2), (Anker 2/3)");
  }
}

}  // namespace
}  // namespace karvelo
