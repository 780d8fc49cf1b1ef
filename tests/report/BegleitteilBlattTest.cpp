// The detail drawings of compression screws, compression-tension anchors,
// dowel connections and wind anchors on the recording writer: scale and
// placement, the series and their callouts, tables and texts, and parts whose
// data an older file leaves incomplete (drawn with what is known and a note).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Section.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "report/PdfInk.h"
#include "report/details/DruckZugAnkerBlatt.h"
#include "report/details/DruckschraubeBlatt.h"
#include "report/details/HZDetailblatt.h"
#include "report/details/VerdollungBlatt.h"
#include "report/details/WindAnkerBlatt.h"
#include "tests/report/BegleitteilSupport.h"
#include "tests/report/DetailblattTestSupport.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/LayoutPruefung.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::details::Luecken;
using karvelo::test::Anzahl;
using karvelo::test::DetailVon;
using karvelo::test::FindText;
using karvelo::test::KitTest;
using karvelo::test::OpsOf;
using karvelo::test::Verweise;

std::string R(float v) { return Runden(v, 0); }

// The first white-filled box without outline of a page: the wall's concrete.
const PdfOp* Wand(const karvelo::PdfPage& s) {
  for (const PdfOp* b : OpsOf(s, PdfOpKind::Box))
    if (b->option == 1 && !karvelo::test::Textgrund(s, b)) return b;
  return nullptr;
}

// A part read from its own block with line Zeile (counted as the panel file
// counts it: 1 is the part's key) replaced by Wert, or the block cut after
// Zeile lines when Wert is empty.
template <class T>
std::unique_ptr<T> Geaendert(const T& t, int32_t Zeile, const std::string& Wert) {
  std::vector<std::string> z = t.SpeicherText();
  z.insert(z.begin(), "$DZo1");
  if (Wert.empty()) {
    z.resize(static_cast<std::size_t>(Zeile) + 1);
  } else {
    z[static_cast<std::size_t>(Zeile)] = Wert;
  }
  auto neu = std::make_unique<T>();
  neu->Laden(karvelo::Section(z));
  return neu;
}

class BegleitteilBlattTest : public KitTest {
 protected:
  // The records the hanger report gives every companion part's sheet.
  void Records(float Dicke, float Scherbe = 0) {
    beton_.SetBetonWand("", 200, 70, false, false, false);
    ft_.SetBetonFT("", 200, Dicke, false, false, Scherbe, 50, 10);
  }
  TBetonWand beton_;
  TBetonFT ft_;
  TProjektDaten pd_;
  std::vector<TVerformung> form_;
};

// --- Compression screw ----------------------------------------------------------

TEST_F(BegleitteilBlattTest, ScrewSectionFitsTheAreaAtTheReportsScale) {
  // Air gap 40, panel 80: the section is 80 + E3 + 30 + 40 wide and 200
  // high, so (160 - 50) / 200 = 0.55 decides; the section is centred in the
  // area and its axis lies at the area's middle height (y 120).
  const auto p = karvelo::test::SchraubenPlatte(3, 40);
  const auto& ds = dynamic_cast<const TDruckZugAnker&>(p->DZo1());
  Records(80);
  DruckschraubeZeichnen(doc_, qp_, 25, 40, 170, 160, ds, ft_, beton_, form_);
  const float E3 = ds.GetDS3_Einbindetiefe();
  ASSERT_GT(E3, 0);
  EXPECT_NUM_NEAR(beton_.GetBreite(), E3 + 30, 0);
  const double AnkerBreite = 80 + (E3 + 30) + 40;
  ASSERT_LT(AnkerBreite * 0.55, 170);
  const PdfOp* w = Wand(Seite());
  ASSERT_NE(w, nullptr);
  EXPECT_NUM_NEAR(w->x, 110 - AnkerBreite * 0.55 / 2, 1e-3);
  EXPECT_NUM_NEAR(w->y, 120 - 100 * 0.55, 1e-3);
  EXPECT_NUM_NEAR(w->w, (E3 + 30) * 0.55, 1e-3);
  EXPECT_NUM_NEAR(w->h, 200 * 0.55, 1e-3);
  EXPECT_EQ(doc_.Skalieren, 1.0f);
  EXPECT_EQ(qp_.Scale(), 1.0);
  EXPECT_EQ(qp_.DroppedOps(), 0);
}

TEST_F(BegleitteilBlattTest, ScrewSeriesDrawTheirCalloutsTableAndNote) {
  struct Fall {
    int32_t index;
    const char* serie;
    std::vector<std::string> verweise;
    bool tabelle;
  } faelle[] = {
      {0, "DS1", {}, true},
      {16, "DS1", {}, true},
      {6, "DS2", {"I", "II"}, true},
      {20, "DS3", {"I", "II", "III", "IV", "V"}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.index);
    Neu();
    const auto p = karvelo::test::SchraubenPlatte(f.index, 40);
    const auto& ds = dynamic_cast<const TDruckZugAnker&>(p->DZo1());
    ASSERT_NE(ds.GetAnkerName().find(f.serie), std::string::npos) << ds.GetAnkerName();
    Records(p->GetDicke());
    DruckschraubeZeichnen(doc_, qp_, 25, 40, 170, 160, ds, ft_, beton_, form_);
    EXPECT_EQ(Verweise(Seite()), f.verweise);
    EXPECT_NE(FindText(Seite(), "Auf minimale bzw. maximale Einschraubtiefe achten!"), nullptr);
    EXPECT_EQ(
        FindText(Seite(), "Montagekennwerte gem. Zulassung für Hülsendübel beachten!") != nullptr,
        f.tabelle);
    EXPECT_EQ(FindText(Seite(), "Nachweis Druckschraube") != nullptr, f.tabelle);
    EXPECT_EQ(FindText(Seite(), "Nagelteller") != nullptr, f.tabelle);
    if (f.tabelle) {
      EXPECT_NE(FindText(Seite(), ds.Einbauteil), nullptr);
      EXPECT_NE(FindText(Seite(), Runden(ds.GetZulaessigeLast(), 2) + " kN"), nullptr);
      EXPECT_NE(FindText(Seite(), R(ds.GetHuelse_Laenge()) + " mm"), nullptr);
    } else {
      // The note's third line: the limits of the screwed-in length.
      EXPECT_NE(FindText(Seite(), "= " + R(ds.GetSKV_MinSchraubtiefe()) + " mm"), nullptr);
      EXPECT_NE(
          FindText(Seite(), "= " + R(ds.GetSKV_Laenge() + ds.DS2_DruckPlatte.GetDicke()) + " mm"),
          nullptr);
    }
    EXPECT_EQ(qp_.DroppedOps(), 0);
  }
}

TEST_F(BegleitteilBlattTest, ScrewWithoutSleeveIsEmbeddedInADrillHole) {
  const auto p = karvelo::test::SchraubenPlatte(20, 40);
  const auto& ds = dynamic_cast<const TDruckZugAnker&>(p->DZo1());
  ASSERT_TRUE(ds.Einbauteil.empty());
  Records(80);
  DruckschraubeZeichnen(doc_, qp_, 25, 40, 170, 160, ds, ft_, beton_, form_);
  const float E3 = ds.GetDS3_Einbindetiefe(), D = ds.GetDurchmesser();
  const double s = 0.55;
  ASSERT_LT((80 + E3 + 30 + 40) * s, 170);
  // The drill hole E3 + 5 deep and D + 4 high, ending at the wall face.
  const double wand = Wand(Seite())->x + (E3 + 30) * s;
  bool loch = false;
  for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box)) {
    loch = loch || (std::fabs(b->w - (E3 + 5) * s) < 1e-3 && std::fabs(b->h - (D + 4) * s) < 1e-3 &&
                    std::fabs(b->x + b->w - wand) < 1e-3);
  }
  EXPECT_TRUE(loch);
  const std::string dm(TPdfDokument::Durchmesser);
  EXPECT_NE(FindText(Seite(), dm + " " + R(D + 2)), nullptr);
  EXPECT_NE(FindText(Seite(), R(E3)), nullptr);
}

TEST_F(BegleitteilBlattTest, ScrewDetailReferencesAndWarningPicture) {
  const auto p = karvelo::test::SchraubenPlatte(3, 120);
  auto ds = BauteilKopie(dynamic_cast<const TDruckZugAnker&>(p->DZo1()));
  ds->DetailName = "D7";
  ds->EinbauteilName = "M3";
  Records(120);
  ASSERT_GT(doc_.Warnung, 0);
  DruckschraubeZeichnen(doc_, qp_, 25, 40, 170, 160, *ds, ft_, beton_, form_);
  EXPECT_EQ(Anzahl(Seite(), "D7"), 1);
  EXPECT_EQ(Anzahl(Seite(), "M3"), 1);
  const auto bilder = OpsOf(Seite(), PdfOpKind::Image);
  ASSERT_EQ(bilder.size(), 1u);
  EXPECT_NUM_NEAR(bilder[0]->x, 110, 1e-6);
  EXPECT_NUM_NEAR(bilder[0]->y, 40 - 15.5, 1e-6);
  EXPECT_NUM_NEAR(bilder[0]->w, 5, 1e-6);

  // No built-in part name: no reference above the panel; no picture: the
  // note box without it.
  Neu();
  ds->EinbauteilName.clear();
  doc_.Warnung = 0;
  DruckschraubeZeichnen(doc_, qp_, 25, 40, 170, 160, *ds, ft_, beton_, form_);
  EXPECT_EQ(Anzahl(Seite(), "M3"), 0);
  EXPECT_EQ(Anzahl(Seite(), "D7"), 1);
  EXPECT_TRUE(OpsOf(Seite(), PdfOpKind::Image).empty());
  EXPECT_NE(FindText(Seite(), "Achtung:"), nullptr);
}

TEST_F(BegleitteilBlattTest, NarrowGapMovesTheSeries3ReferenceOffItsCallouts) {
  const auto p = karvelo::test::SchraubenPlatte(20, 40);
  auto ds = BauteilKopie(dynamic_cast<const TDruckZugAnker&>(p->DZo1()));
  ds->DetailName = "DG1";
  Records(80);
  DruckschraubeZeichnen(doc_, qp_, 25, 40, 170, 160, *ds, ft_, beton_, form_);
  const PdfOp* ref = FindText(Seite(), "DG1");
  ASSERT_NE(ref, nullptr);
  // Every callout bubble (radius 2.5) keeps clear of the reference's text.
  for (const PdfOp* c : OpsOf(Seite(), PdfOpKind::Circle)) {
    if (std::fabs(c->w - 5) > 1e-6) continue;
    const bool x = c->x + 2.5 > ref->x && c->x - 2.5 < ref->x + ref->width;
    const bool y = c->y + 2.5 > ref->y - 3 && c->y - 2.5 < ref->y + 1;
    EXPECT_FALSE(x && y) << c->x << " " << c->y;
  }
}

// --- Compression-tension anchor ------------------------------------------------------

TEST_F(BegleitteilBlattTest, AnchorPlateSectionAndFrontViewAtTheWidthsScale) {
  const auto p = karvelo::test::AnkerPlatte("PK-DZA-3,5");
  const auto& a = dynamic_cast<const TDruckZugAnker&>(p->DZu1());
  Records(80);
  ASSERT_TRUE(DruckZugAnkerPlatteBekannt(a));
  DruckZugAnkerZeichnen(doc_, qp_, 25, 40, 170, 150, a, ft_, beton_, form_);
  const float Lu = a.GetLuftschicht(), pb = a.GetPBreite(), ph = a.GetPHoehe();
  const double s = 120.0 / (80 + 70 + Lu + pb);
  const PdfOp* w = Wand(Seite());
  ASSERT_NE(w, nullptr);
  EXPECT_NUM_NEAR(w->x, 30, 1e-3);
  EXPECT_NUM_NEAR(w->y + w->h / 2, 115, 1e-3);
  EXPECT_NUM_NEAR(w->h, 200 * s, 1e-3);
  // The front view 30 mm right of the panel's outer face; the slot centre on
  // the screw's axis, a quarter plate height below the section's middle.
  const double xF = 30 + (70 + Lu + 80) * s + 30;
  const double y1 = 115 + ph / 4 * s;
  const double yT = y1 + (a.GetDSAbstand() - ph) * s;
  bool platte = false;
  for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box)) {
    platte = platte || (std::fabs(b->x - xF) < 1e-3 && std::fabs(b->y - yT) < 1e-3 &&
                        std::fabs(b->w - pb * s) < 1e-3 && std::fabs(b->h - ph * s) < 1e-3);
  }
  EXPECT_TRUE(platte);
  bool mitte = false;
  const double D = a.GetDurchmesser();
  for (const PdfOp* l : OpsOf(Seite(), PdfOpKind::Line)) {
    mitte = mitte || (std::fabs(l->y - y1) < 1e-3 && std::fabs(l->y2 - y1) < 1e-3 &&
                      std::fabs(l->x - (xF + (pb / 2 - D) * s)) < 1e-3);
  }
  EXPECT_TRUE(mitte);
  EXPECT_EQ(Verweise(Seite()), (std::vector<std::string>{"I", "II"}));
  for (const std::string& t :
       {"DS M" + R(a.GetDurchmesser()), std::string("separat"), "t=" + R(a.GetPDicke()),
        "M" + R(a.GetDorn()), "Rdl." + R(a.GetDuebel() + 2),
        "LL " + R(a.GetLanglochBreite()) + "x" + R(a.GetLanglochLaenge()), a.DZAName, a.Einbauteil,
        Runden(pb, 1), Runden(ph, 1)}) {
    EXPECT_NE(FindText(Seite(), t), nullptr) << t;
  }
  EXPECT_EQ(doc_.Skalieren, 1.0f);
  EXPECT_EQ(qp_.DroppedOps(), 0);
}

// --- Dowel connection -------------------------------------------------------------

TEST_F(BegleitteilBlattTest, DowelChainsOfTheRoundSleevePair) {
  TVerdollung v;
  v.MaszeSetzen("0");
  v.SetFuge(10);
  v.SetLuftschicht(90);
  ASSERT_EQ(v.GetHuelseOben(), "Rundhülse Ø 12,5x85");
  ASSERT_EQ(v.GetHuelseUnten(), "Rundhülse Ø 40x100");
  ASSERT_EQ(v.GetLaenge(), 180);
  Records(140);
  VerdollungZeichnen(doc_, qp_, 25, 40, 170, 150, v, ft_, beton_, form_);
  EXPECT_NUM_NEAR(beton_.GetHoehe(), 310, 0);
  // The width decides: 120 / 300; the joint's middle at y 115.
  const double s = 120.0 / (140 + 70 + 90);
  const PdfOp* w = Wand(Seite());
  ASSERT_NE(w, nullptr);
  EXPECT_NUM_NEAR(w->y + w->h / 2, 115, 1e-3);
  EXPECT_NUM_NEAR(w->h, 310 * s, 1e-3);
  // Inner line 70, 10, 100; outer line 15 and 180.
  for (const char* t : {"70", "10", "100", "15", "180"}) EXPECT_EQ(Anzahl(Seite(), t), 1) << t;
  // The dowel's upper end 75 above the joint's middle.
  bool duebel = false;
  for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box)) {
    duebel = duebel || (std::fabs(b->h - 180 * s) < 1e-3 && std::fabs(b->w - 12 * s) < 1e-3 &&
                        std::fabs(b->y - (115 - 75 * s)) < 1e-3);
  }
  EXPECT_TRUE(duebel);
  for (const char* t : {"Frei lassen", "Rundhülse Ø 12,5x85", "Rundhülse Ø 40x100",
                        "Zulagebewehrung Ø6 (Betonwerk)", "Vergussmörtel (z.B. Pagel)",
                        "PK-VD-12x180", "Keine Kraft-", "übertragung"}) {
    EXPECT_EQ(Anzahl(Seite(), t), 1) << t;
  }
  EXPECT_EQ(doc_.Skalieren, 1.0f);
}

TEST_F(BegleitteilBlattTest, NarrowDowelSectionStaysInsideItsArea) {
  // Panel 80 at 40 from the wall: by the width alone the 320 high wall would
  // be 202 mm high in a 150 mm area.
  TVerdollung v;
  v.MaszeSetzen("1");
  v.SetLuftschicht(40);
  Records(80);
  VerdollungZeichnen(doc_, qp_, 25, 40, 170, 150, v, ft_, beton_, form_);
  const PdfOp* w = Wand(Seite());
  ASSERT_NE(w, nullptr);
  EXPECT_NUM_NEAR(w->h, 140, 1e-3);
  EXPECT_GE(w->y, 40);
  EXPECT_LE(w->y + w->h, 190);
}

// --- Wind anchor ------------------------------------------------------------------

TEST_F(BegleitteilBlattTest, WindAnchorViewsAtTheHeightsScale) {
  const auto p = karvelo::test::WindPlatte(2);
  p->SetAbstand(100);
  p->Neuberechnen();
  const auto& wa = dynamic_cast<const TWindAnker&>(p->DZo1());
  Records(p->GetDicke());
  ASSERT_EQ(wa.GetEinbauplatte_Laenge(), 200);
  ASSERT_EQ(wa.GetEinbauplatte_Breite(), 50);
  WindAnkerZeichnen(doc_, qp_, 25, 40, 170, 150, wa, ft_, beton_, form_);
  // (150 - 75) / 250 = 0.3: the built-in plate 60 x 15 mm, centred at 30 %
  // of the area's width, 3 mm below its top.
  EXPECT_NUM_NEAR(beton_.GetHoehe(), 250, 0);
  EXPECT_NUM_NEAR(ft_.GetHoehe(), 250, 0);
  EXPECT_NUM_NEAR(beton_.GetBreite(), wa.GetEinbindetiefe() + 30, 0);
  ASSERT_LE(1.5 * (p->GetDicke() + beton_.GetBreite() + wa.GetLuftschicht()), 170 / 0.3);
  bool platte = false;
  for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box)) {
    platte = platte || (std::fabs(b->w - 60) < 1e-3 && std::fabs(b->h - 15) < 1e-3 &&
                        std::fabs(b->x - (25 + 51 - 30)) < 1e-3 && std::fabs(b->y - 43) < 1e-3);
  }
  EXPECT_TRUE(platte);
  for (const std::string& t : {"PK-WAE-" + wa.GesetzteLast, "PK-WAM-M" + R(wa.GetDurchmesser()),
                               "d75x3,6.." + R(wa.GetRohr_Laenge()), std::string("PK-WAE-PVC-Rohr"),
                               std::string("Lamellenstopfen"), std::string("Zulagebewehrung"),
                               "t = " + R(wa.MontageScheibe.GetDicke()), R(wa.GetLaenge())}) {
    EXPECT_NE(FindText(Seite(), t), nullptr) << t;
  }
  EXPECT_EQ(doc_.Skalieren, 1.0f);
  EXPECT_EQ(qp_.DroppedOps(), 0);
}

// With a thickening on the outer face at the anchor's height, the pipe's
// dimension (75) and the texts of the leaders stand right of the
// thickening, not on its grid, and still 1 mm before the frame; without
// one they keep their place beside the panel's face.
TEST_F(BegleitteilBlattTest, WindAnchorTextsStandRightOfAnOuterThickening) {
  const auto p = karvelo::test::WindPlatte(2);
  const auto& wa = dynamic_cast<const TWindAnker&>(p->DZo1());
  for (float dicke : {0.0f, 40.0f, 80.0f}) {
    SCOPED_TRACE(dicke);
    Neu();
    Records(p->GetDicke());
    form_.clear();
    if (dicke > 0) {
      TVerformung aussen;
      aussen.Setzen(0, 0, p->GetDicke(), 600, 1000, dicke);
      form_ = {aussen};
    }
    WindAnkerZeichnen(doc_, qp_, 25, 40, 170, 150, wa, ft_, beton_, form_);
    // The grid of the panel and thickening: the thinnest solid lines; its
    // right end is the outermost face drawn.
    double gitter = 0;
    for (const PdfOp* l : OpsOf(Seite(), PdfOpKind::Line)) {
      if (std::fabs(l->lineWidth - 0.12) < 1e-6 && l->dash.empty())
        gitter = std::max(gitter, std::max(l->x, l->x2));
    }
    for (const char* t : {"Zulagebewehrung", "PK-WAE-PVC-Rohr", "Lamellenstopfen", "75"}) {
      const PdfOp* op = FindText(Seite(), t);
      ASSERT_NE(op, nullptr) << t;
      for (const karvelo::PdfBox& b : karvelo::TextInkBoxes(*op)) {
        EXPECT_GT(b.x0, gitter) << t;
        EXPECT_LT(b.x1, 199.01) << t;  // 1 mm before the frame
      }
    }
    for (const auto& f : karvelo::test::LayoutPruefen(Seite())) ADD_FAILURE() << f.Beschreibung();
  }
}

TEST_F(BegleitteilBlattTest, LongBuiltInPlateSetsTheWidthToFit) {
  // A plate 300 long against a section 70 + 80 + 80 + air gap wide: 2 x 300
  // is wider than 1.5 x the section, so in a tall area 170 / 600 decides.
  const auto p = karvelo::test::WindPlatte(1);
  const auto lang = Geaendert(dynamic_cast<const TWindAnker&>(p->DZo1()), 31, "300");
  ASSERT_EQ(lang->GetEinbauplatte_Laenge(), 300);
  Records(80);
  const float breite = 80 + lang->GetEinbindetiefe() + 30 + lang->GetLuftschicht();
  ASSERT_GT(600, 1.5 * breite);
  WindAnkerZeichnen(doc_, qp_, 25, 40, 170, 600, *lang, ft_, beton_, form_);
  bool platte = false;
  for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box))
    platte = platte || std::fabs(b->w - 300 * 170.0 / 600) < 1e-3;
  EXPECT_TRUE(platte);
}

TEST_F(BegleitteilBlattTest, WindAnchorWithoutEmbedmentKeepsTheWall) {
  const auto p = karvelo::test::WindPlatte(1);
  const auto ohne = Geaendert(dynamic_cast<const TWindAnker&>(p->DZo1()), 26, "0");
  ASSERT_EQ(ohne->GetEinbindetiefe(), 0);
  Records(p->GetDicke());
  WindAnkerZeichnen(doc_, qp_, 25, 40, 170, 150, *ohne, ft_, beton_, form_);
  EXPECT_NUM_NEAR(beton_.GetBreite(), 70, 0);
  // The drill hole reaches 5 into the wall from its face.
  const PdfOp* w = Wand(Seite());
  ASSERT_NE(w, nullptr);
  const double s = w->h / 250, wand = w->x + w->w;
  bool loch = false;
  for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box))
    loch = loch || (std::fabs(b->w - 5 * s) < 1e-3 && std::fabs(b->x + b->w - wand) < 1e-3);
  EXPECT_TRUE(loch);
  EXPECT_TRUE(WindAnkerLuecken(*ohne, ft_).Leer());
}

// --- Parts with incomplete data ---------------------------------------------------

TEST_F(BegleitteilBlattTest, CompletePartsNeedNoNote) {
  for (int32_t i = 0; i < 24; ++i) {
    const auto p = karvelo::test::SchraubenPlatte(i);
    Records(p->GetDicke());
    EXPECT_TRUE(DruckschraubeLuecken(dynamic_cast<const TDruckschraube&>(p->DZo1()), ft_).Leer())
        << i;
  }
  for (const char* pl : {"PK-DZA-2,0", "PK-DZA-3,5", "PK-DZA-6,0"}) {
    const auto p = karvelo::test::AnkerPlatte(pl, 5);
    Records(p->GetDicke());
    EXPECT_TRUE(DruckZugAnkerLuecken(dynamic_cast<const TDruckZugAnker&>(p->DZu1()), ft_).Leer())
        << pl;
  }
  for (int32_t i = 0; i < 5; ++i) {
    const auto p = karvelo::test::VerdollungsPlatte(i);
    Records(p->GetDicke());
    EXPECT_TRUE(VerdollungLuecken(dynamic_cast<const TVerdollung&>(p->DZu1()), ft_).Leer()) << i;
  }
  for (int32_t t = 1; t <= 3; ++t) {
    const auto p = karvelo::test::WindPlatte(t);
    Records(p->GetDicke());
    EXPECT_TRUE(WindAnkerLuecken(dynamic_cast<const TWindAnker&>(p->DZo1()), ft_).Leer()) << t;
  }
}

TEST_F(BegleitteilBlattTest, OlderWindAnchorWithoutTubeLengthIsDrawnWithoutTubeAndNamesIt) {
  // The file ends before the tube's length: the tube and the plate's place
  // in the panel are not known.
  const auto p = karvelo::test::AeltereDatei(*karvelo::test::WindPlatte(2), "$DZo1", 27);
  const auto& wa = dynamic_cast<const TWindAnker&>(p->DZo1());
  ASSERT_EQ(wa.GetRohr_Laenge(), 0);
  int32_t seiten = 0;
  ASSERT_TRUE(HZDetailblatt(doc_, qp_, pd_, DetailVon(wa), *p, seiten, "3 PK-H"));
  EXPECT_EQ(seiten, 1);
  EXPECT_EQ(FindText(Seite(), "PK-WAE-PVC-Rohr"), nullptr);
  EXPECT_EQ(FindText(Seite(), "Lamellenstopfen"), nullptr);
  EXPECT_NE(FindText(Seite(), "PK-WAM-M" + R(wa.GetDurchmesser())), nullptr);
  EXPECT_NE(FindText(Seite(), "Hinweis:"), nullptr);
  Records(p->GetDicke());
  const Luecken L = WindAnkerLuecken(wa, ft_);
  EXPECT_TRUE(L.Enthaelt(karvelo::details::kLueckeRohr));
  EXPECT_NE(karvelo::details::DatenHinweisText(L).find("Rohr"), std::string::npos);
  EXPECT_EQ(doc_.Skalieren, 1.0f);
  EXPECT_EQ(qp_.DroppedOps(), 0);
}

TEST_F(BegleitteilBlattTest, OlderDowelWithoutMortarSleeveIsDrawnWithoutItsDowelAndNamesIt) {
  const auto p = karvelo::test::AeltereDatei(*karvelo::test::VerdollungsPlatte(1), "$DZu1", 22);
  const auto& v = dynamic_cast<const TVerdollung&>(p->DZu1());
  ASSERT_EQ(v.GetHuelseUnten(), "");
  int32_t seiten = 0;
  ASSERT_TRUE(HZDetailblatt(doc_, qp_, pd_, DetailVon(v), *p, seiten, "3 PK-H"));
  EXPECT_EQ(seiten, 1);
  // The fitting sleeve and its texts are there, the dowel's chains are not.
  EXPECT_NE(FindText(Seite(), v.GetHuelseOben()), nullptr);
  EXPECT_NE(FindText(Seite(), "Frei lassen"), nullptr);
  EXPECT_EQ(FindText(Seite(), R(v.GetLaenge())), nullptr);
  EXPECT_NE(FindText(Seite(), "Hinweis:"), nullptr);
  Records(p->GetDicke());
  EXPECT_TRUE(VerdollungLuecken(v, ft_).Enthaelt(karvelo::details::kLueckeMoertelhuelse));
  EXPECT_EQ(qp_.DroppedOps(), 0);
}

TEST_F(BegleitteilBlattTest, PlateDetailOfAnOlderFileShowsTheScrewAndNamesThePlate) {
  // The list's plate detail names a plate the panel read from an older file
  // no longer holds (on neither lower part; a part that holds it would be
  // drawn): the sheet draws the anchor's screw and says so.
  const auto neu = karvelo::test::AnkerPlatte("PK-DZA-3,5");
  const auto alt =
      karvelo::test::AeltereDatei(*karvelo::test::AeltereDatei(*neu, "$DZu1", 22), "$DZu2", 22);
  const auto& a = dynamic_cast<const TDruckZugAnker&>(alt->DZu1());
  ASSERT_EQ(a.GetPBreite(), 0);
  const TDetail d = karvelo::test::PlattenDetail(dynamic_cast<const TDruckZugAnker&>(neu->DZu1()));
  int32_t seiten = 0;
  ASSERT_TRUE(HZDetailblatt(doc_, qp_, pd_, d, *alt, seiten, "3 PK-H"));
  EXPECT_EQ(seiten, 1);
  EXPECT_NE(FindText(Seite(), "DS M" + R(a.GetDurchmesser())), nullptr);
  EXPECT_EQ(FindText(Seite(), "t=" + R(a.GetPDicke())), nullptr);
  EXPECT_EQ(Verweise(Seite()), std::vector<std::string>{});
  EXPECT_NE(FindText(Seite(), "Hinweis:"), nullptr);
  Records(alt->GetDicke());
  EXPECT_TRUE(DruckZugAnkerLuecken(a, ft_).Enthaelt(karvelo::details::kLueckeAnkerplatte));
  EXPECT_EQ(qp_.DroppedOps(), 0);
}

TEST_F(BegleitteilBlattTest, ScrewWithUnknownSleeveSizeIsDrawnWithoutTheSleeve) {
  const auto p = karvelo::test::SchraubenPlatte(3);
  auto ds = BauteilKopie(dynamic_cast<const TDruckZugAnker&>(p->DZo1()));
  ASSERT_EQ(ds->Einbauteil, "PK-M16L");
  // The sleeve's cross bar: 3 x 39 (thread size 16).
  auto Querstege = [&]() {
    const double s = Wand(Seite())->h / 200;
    int32_t n = 0;
    for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box))
      n += (std::fabs(b->w - 3 * s) < 1e-3 && std::fabs(b->h - 39 * s) < 1e-3) ? 1 : 0;
    return n;
  };
  Records(p->GetDicke());
  DruckschraubeZeichnen(doc_, qp_, 25, 40, 170, 160, *ds, ft_, beton_, form_);
  EXPECT_EQ(Querstege(), 1);
  EXPECT_TRUE(DruckschraubeLuecken(*ds, ft_).Leer());
  ds->Einbauteil = "PK-M14K";
  Neu();
  Records(p->GetDicke());
  DruckschraubeZeichnen(doc_, qp_, 25, 40, 170, 160, *ds, ft_, beton_, form_);
  EXPECT_EQ(Querstege(), 0);
  EXPECT_NE(FindText(Seite(), "PK-M14K"), nullptr);
  EXPECT_NE(FindText(Seite(), "Hülse"), nullptr);
  EXPECT_EQ(DruckschraubeLuecken(*ds, ft_).Ids(),
            std::vector<int32_t>{karvelo::details::kLueckeHuelse});
  EXPECT_EQ(qp_.DroppedOps(), 0);
}

TEST_F(BegleitteilBlattTest, NoteFollowsTheLanguage) {
  Luecken L;
  L.Pruefen(false, karvelo::details::kLueckeRohr);
  L.Pruefen(false, karvelo::details::kLueckeEinbauplatte);
  L.Pruefen(false, karvelo::details::kLueckeRohr);
  EXPECT_EQ(L.Ids().size(), 2u);
  const std::string de = karvelo::details::DatenHinweisText(L);
  EXPECT_NE(de.find("Es fehlen: Rohr, Einbauplatte."), std::string::npos) << de;
  globals_.English();
  const std::string en = karvelo::details::DatenHinweisText(L);
  EXPECT_NE(en.find("Missing: tube, built-in plate."), std::string::npos) << en;
  karvelo::details::DatenHinweis(doc_, qp_, L, 21, 201, 174, 18, 5);
  EXPECT_NE(FindText(Seite(), "Note:"), nullptr);
  karvelo::details::DatenHinweis(doc_, qp_, Luecken{}, 21, 201, 174, 18, 5);
  EXPECT_EQ(Anzahl(Seite(), "Note:"), 1);
}

// --- Dispatch and page count ------------------------------------------------------

TEST_F(BegleitteilBlattTest, EveryCompanionPartGetsExactlyOneSheetAlsoInADryRun) {
  const auto ds = karvelo::test::SchraubenPlatte(6);
  const auto za = karvelo::test::AnkerPlatte("PK-DZA-6,0", 5);
  const auto vd = karvelo::test::VerdollungsPlatte(3);
  const auto wa = karvelo::test::WindPlatte(3);
  struct Fall {
    const TFertigteilHZ* p;
    TDetail d;
    const char* benennung;
  };
  const std::vector<Fall> faelle = {
      {ds.get(), DetailVon(ds->DZo1()), "PK-DS2"},
      {za.get(), karvelo::test::PlattenDetail(dynamic_cast<const TDruckZugAnker&>(za->DZu1())),
       "PK-DZA-6,0-M"},
      {za.get(), DetailVon(za->DZu1()), "PK-DS"},
      {vd.get(), DetailVon(vd->DZu1()), "PK-VD-"},
      {wa.get(), DetailVon(wa->DZo1()), "PK-WA-"},
  };
  karvelo::PdfWriter probe;
  TPdfDokument trocken;
  trocken.DokumentBeginnen(probe);
  int32_t seiten = 0, gezaehlt = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.benennung);
    ASSERT_TRUE(HZDetailblatt(doc_, qp_, pd_, f.d, *f.p, seiten, "5 PK-H"));
    ASSERT_TRUE(HZDetailblatt(trocken, probe, pd_, f.d, *f.p, gezaehlt, "5 PK-H"));
    EXPECT_EQ(qp_.PageCount(), seiten);
    EXPECT_NE(FindText(Seite(), "Seite " + std::to_string(seiten) + "/5 PK-H"), nullptr);
    bool benannt = false;
    for (const PdfOp* t : karvelo::test::TextOps(Seite()))
      benannt = benannt || t->text.rfind(f.benennung, 0) == 0;
    EXPECT_TRUE(benannt);
    EXPECT_EQ(FindText(Seite(), "Hinweis:"), nullptr);
  }
  EXPECT_EQ(seiten, 5);
  EXPECT_EQ(gezaehlt, seiten);
  EXPECT_EQ(probe.PageCount(), 5);
}

}  // namespace
