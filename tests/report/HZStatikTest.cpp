// The statics pages of the panel-hanger report on the recording backend: the
// support-load table's texts and marks per row, the panel statics page with
// its forms, notes and used fastenings, the statics basis page with its
// picture, and the wind-load basis page for each wind zone.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "model/panel/Baumangel.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "report/hz/PKHGrundlagen.h"
#include "report/hz/PKHListen.h"
#include "report/hz/PKHPlattenStatik.h"
#include "report/hz/PKHStatikSatz.h"
#include "report/hz/PKHText.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::PdfOpKind;
using karvelo::test::FindText;
using karvelo::test::OpsOf;
using karvelo::test::TextOps;

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::nanf("");

// A document with one empty page to draw a page on.
struct Blatt {
  Blatt() { dok.DokumentBeginnen(qp); }
  karvelo::PdfWriter qp;
  TPdfDokument dok;
  const karvelo::PdfPage& Seite() const { return qp.Page(1); }
};

std::unique_ptr<TFertigteilHZ> Platte(const char* oben = "DS", const char* haenger = "H1",
                                      const char* unten = "DS") {
  auto p = std::make_unique<TFertigteilHZ>();
  p->PlattenName = "P1";
  p->BauteileInit(oben, haenger, unten);
  p->Neuberechnen();
  return p;
}

bool Hat(const karvelo::PdfPage& s, const std::string& t) { return FindText(s, t) != nullptr; }

int32_t Zahl(const karvelo::PdfPage& s, const std::string& t) {
  int32_t n = 0;
  for (const karvelo::PdfOp* op : TextOps(s)) n += op->text == t ? 1 : 0;
  return n;
}

class HZStatikTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { PKHFehlendeTexte(); }
  void TearDown() override { EXPECT_EQ(PKHFehlendeTexte(), std::vector<int32_t>{}); }
};

// --- Utilisation cells and marks -----------------------------------------------------

TEST_F(HZStatikTest, UtilisationTextAndStandardMarkByValue) {
  struct Fall {
    float u;
    const char* text;
    bool rot;
    PKHMarke marke;
  };
  const Fall faelle[] = {
      {0.853f, "85,3 %", false, PKHMarke::Haken},
      {1.0f, "100,0 %", false, PKHMarke::Haken},
      // Above 1 the text is red like the mark (one verdict for both).
      {1.02f, "102,0 %", true, PKHMarke::WarnungRot},
      {1.03f, "103,0 %", true, PKHMarke::WarnungRot},
      {1.031f, "103,1 %", true, PKHMarke::Kreuz},
      {0.0f, "0,0 %", false, PKHMarke::Keine},
      // A permissible value of 0: infinite or undefined, red, a cross.
      {kInf, "\u221E", true, PKHMarke::Kreuz},
      {-kInf, "-", true, PKHMarke::Kreuz},
      {kNaN, "-", true, PKHMarke::Kreuz},
      // A negative utilisation never gets a tick, nor a black percentage.
      {-0.5f, "-", true, PKHMarke::Kreuz},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.u);
    const PKHProzent p = PKH_ProzentText(f.u);
    EXPECT_EQ(p.Text, f.text);
    EXPECT_EQ(p.Rot, f.rot);
    EXPECT_EQ(PKH_StandardMarke(f.u), f.marke);
  }
}

// --- Hanger block ---------------------------------------------------------------------

TEST_F(HZStatikTest, HangerRowsMarkTheUtilisationAndRowFourCrossesAboveOne) {
  const auto p = Platte();
  // The load of the first hanger and the pair's utilisation (the model's).
  struct Fall {
    float last, u;
    const char* prozent;
    PKHMarke zeile1, zeile4;
  };
  const Fall faelle[] = {
      {22.0f, 1.0f, "100,0 %", PKHMarke::Haken, PKHMarke::Haken},
      {22.44f, 1.02f, "102,0 %", PKHMarke::WarnungRot, PKHMarke::Kreuz},
      {22.88f, 1.04f, "104,0 %", PKHMarke::Kreuz, PKHMarke::Kreuz},
      {11.0f, kInf, "\u221E", PKHMarke::Kreuz, PKHMarke::Kreuz},
      {kNaN, kNaN, "-", PKHMarke::Kreuz, PKHMarke::Kreuz},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.prozent);
    TPKHErgebnis e = PKH_Ergebnis(*p);
    e.Haenger[0].Last = f.last;
    e.Haenger[1].Last = 10;
    e.HaengerPaarAuslastung = f.u;
    const PKHAuflagerBlock b = PKH_HaengerBlock(*p, e);
    ASSERT_EQ(b.Zeilen.size(), 4u);
    EXPECT_EQ(b.Zeilen[0].Wert1, Runden(f.last, 2));
    EXPECT_EQ(b.Zeilen[0].Wert2, "10,00");
    EXPECT_EQ(PKH_ProzentText(b.Zeilen[0].u).Text, f.prozent);
    EXPECT_EQ(b.Zeilen[0].Marke, f.zeile1);
    EXPECT_EQ(b.Zeilen[3].Marke, f.zeile4);
    EXPECT_TRUE(b.Zeilen[0].Fett && b.Zeilen[3].Fett && !b.Zeilen[1].Fett);
    EXPECT_FALSE(b.Zeilen[1].Auslastung || b.Zeilen[2].Auslastung);
    EXPECT_EQ(b.Zeilen[3].Detail, p->PKH1().EinbauteilName);
  }
  // The second hanger stands left; the percentage is the model's.
  p->PKH2().SetLast(p->PKH1().GetLast() + 2);
  const TPKHErgebnis e = PKH_Ergebnis(*p);
  const PKHAuflagerBlock b = PKH_HaengerBlock(*p, e);
  EXPECT_EQ(b.Zeilen[0].Wert2, Runden(p->PKH2().GetLast(), 2));
  EXPECT_EQ(b.Zeilen[0].u, e.HaengerPaarAuslastung);
  EXPECT_NUM_REL(e.HaengerPaarAuslastung, p->PKH2().GetLast() / p->PKH1().GetZulaessigeLast(),
                 1e-6);
}

TEST_F(HZStatikTest, HangerWithAnUpliftIsInfinitelyUtilised) {
  auto p = Platte();
  p->PKH2().SetLast(-2);  // the model's verdict: a hanger cannot hold the panel down
  const PKHAuflagerBlock b = PKH_HaengerBlock(*p, PKH_Ergebnis(*p));
  EXPECT_EQ(PKH_ProzentText(b.Zeilen[0].u).Text, "\u221E");
  EXPECT_EQ(b.Zeilen[0].Marke, PKHMarke::Kreuz);
  EXPECT_EQ(b.Zeilen[3].Marke, PKHMarke::Kreuz);
}

TEST_F(HZStatikTest, HangerWarningTextsAndTheBuiltInPartsMark) {
  const auto p = Platte();
  struct Fall {
    bool dicke, rand, deckung;
    float winkel;
    const char* einbau;
    int32_t text;
    PKHMarke zeile4;
  };
  const Fall faelle[] = {
      {true, true, true, 30, "PK-HE", 0, PKHMarke::Haken},
      {false, false, true, 30, "PK-HE", 1025, PKHMarke::Kreuz},
      {false, true, true, 30, "PK-HE", 1026, PKHMarke::Kreuz},
      {true, false, true, 30, "PK-HE", 1027, PKHMarke::Kreuz},
      {true, true, false, 30, "PK-HE", 1028, PKHMarke::WarnungGelb},
      // No hanger of the level fits the wall distance.
      {true, true, true, 0, "PK-HE", 1029, PKHMarke::Kreuz},
      {true, true, true, 30, "VKA-CE 38/17", 1024, PKHMarke::WarnungGelb},
      {true, false, true, 30, "VKA-CE 38/17", 1023, PKHMarke::Kreuz},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    TPKHErgebnis e = PKH_Ergebnis(*p);
    e.Haenger[0].Last = e.Haenger[1].Last = 11;
    e.Haenger[0].ZulaessigeLast = 22;
    e.Haenger[0].MinDicke = f.dicke;
    e.Haenger[0].Randabstand = f.rand;
    e.Haenger[0].MinBetondeckung = f.deckung;
    e.Haenger[0].GesWinkel = f.winkel;
    e.Haenger[0].Einbauteil = f.einbau;
    const PKHAuflagerBlock b = PKH_HaengerBlock(*p, e);
    EXPECT_EQ(b.Warnung, f.text);
    EXPECT_EQ(b.Zeilen[3].Marke, f.zeile4);
    EXPECT_EQ(b.Zeilen[0].Marke, PKHMarke::Haken);
    // A channel is verified apart: its row shows no load and no percentage.
    EXPECT_EQ(b.Schiene, f.text == 1023 || f.text == 1024);
    EXPECT_EQ(b.Zeilen[3].Auslastung, !b.Schiene);
    EXPECT_EQ(b.Zeilen[3].Wert1.empty(), b.Schiene);
  }
}

// --- Support blocks ---------------------------------------------------------------------

TEST_F(HZStatikTest, CompressionTensionAnchorsShowBucklingAndPlate) {
  auto p = Platte();  // plain screws above, anchors with plate PK-DZA-3,5 below
  const TPKHErgebnis e = PKH_Ergebnis(*p);
  const auto& u1 = static_cast<const TDruckZugAnker&>(p->DZu1());
  const auto& u2 = static_cast<const TDruckZugAnker&>(p->DZu2());
  ASSERT_GT(u1.GetPBreite(), 0);
  const PKHAuflagerBlock b = PKH_StuetzenBlock(*p, e, false);
  ASSERT_EQ(b.Zeilen.size(), 7u);
  const char* index[7] = {"u,G,k", "u,WD,k", "u,WS,k", "u,d max", "u,d min", "u,R,d", "u,R,d"};
  for (std::size_t r = 0; r < 7; ++r) {
    EXPECT_EQ(b.Zeilen[r].Index, index[r]);
    EXPECT_EQ(b.Zeilen[r].Fett, r >= 3);
  }
  EXPECT_EQ(b.Zeilen[6].Zeichen, "Z");
  // Row 4: the buckling resistance and utilisation of the screw that
  // governs (both equal here: the second).
  EXPECT_EQ(b.Zeilen[3].Zul, Runden(u2.GetZulaessigeDruckLast(), 2));
  EXPECT_EQ(b.Zeilen[3].u, std::fabs(u2.Nachweis_Knicken()));
  EXPECT_EQ(b.Zeilen[3].Wert1, Runden(u1.GetMaxLast(), 2));
  // Row 5: the tension against the plate's design load.
  ASSERT_LT(u2.GetMinLast(), 0);
  EXPECT_EQ(b.Zeilen[4].Zul, Runden(u2.GetPlattenDesignLast(), 2));
  EXPECT_EQ(b.Zeilen[4].u, e.Stuetze[3].PlattenAuslastung);
  EXPECT_EQ(b.Zeilen[4].u, u2.Nachweis_Platte());
  EXPECT_EQ(b.Zeilen[4].ProzentText, "");
  EXPECT_EQ(b.Zeilen[4].Marke, PKHMarke::Haken);
  EXPECT_EQ(b.Zeilen[4].Detail, u2.DZAName);
  // Row 6 shows compression only, row 7 tension with a negative
  // permissible value.
  EXPECT_EQ(b.Zeilen[5].Wert1, Runden(u1.GetMaxLast(), 2));
  EXPECT_EQ(b.Zeilen[6].Wert1, Runden(u1.GetMinLast(), 2));
  EXPECT_EQ(b.Zeilen[6].Zul, Runden(-u1.GetZulaessigeLast(), 2));
  EXPECT_EQ(b.Zeilen[6].u, e.PaarAuslastung[1].ZugET);
  // Upper plain screws without tension: row 5 and row 7 are empty.
  const PKHAuflagerBlock o = PKH_StuetzenBlock(*p, e, true);
  ASSERT_GE(e.Stuetze[1].MinLast, 0);
  EXPECT_EQ(o.Zeilen[4].Zul, "");
  EXPECT_FALSE(o.Zeilen[4].Auslastung);
  EXPECT_EQ(o.Zeilen[4].Marke, PKHMarke::Keine);
  EXPECT_EQ(o.Zeilen[6].Wert1, "");
  EXPECT_FALSE(o.Zeilen[6].Auslastung);
  EXPECT_EQ(o.Zeilen[6].Marke, PKHMarke::Keine);
  // Upper anchors with plate and no tension: "0,0 %", no mark.
  for (TBauteil* t : {&p->DZo1(), &p->DZo2()}) t->MaszeSetzen("PK-DZA-2,0");
  p->Neuberechnen();
  const TPKHErgebnis e2 = PKH_Ergebnis(*p);
  ASSERT_GE(e2.Stuetze[1].MinLast, 0);
  const PKHAuflagerBlock o2 = PKH_StuetzenBlock(*p, e2, true);
  EXPECT_EQ(o2.Zeilen[4].Zul,
            Runden(static_cast<const TDruckZugAnker&>(p->DZo2()).GetPlattenDesignLast(), 2));
  EXPECT_EQ(PKH_ProzentText(o2.Zeilen[4].u, o2.Zeilen[4].Lesart).Text, "0,0 %");
  EXPECT_EQ(o2.Zeilen[4].Marke, PKHMarke::Keine);
  // Only negative design loads on both: no buckling value.
  auto q = Platte();
  q->SetZusatzWindSog(-40);
  q->SetZusatzLast(-20);
  q->Neuberechnen();
  const TPKHErgebnis e3 = PKH_Ergebnis(*q);
  if (e3.Stuetze[0].MaxLast < 0 && e3.Stuetze[1].MaxLast < 0) {
    const PKHAuflagerBlock o3 = PKH_StuetzenBlock(*q, e3, true);
    EXPECT_EQ(o3.Zeilen[3].Zul, "");
    EXPECT_FALSE(o3.Zeilen[3].Auslastung);
    EXPECT_EQ(o3.Zeilen[3].Marke, PKHMarke::Keine);
  } else {
    ADD_FAILURE() << "fixture has no negative maximum load";
  }
}

TEST_F(HZStatikTest, TensionOnAScrewWithoutPlateIsACross) {
  auto p = Platte();
  p->SetZusatzWindSog(-12);  // suction pulls the upper screws
  p->Neuberechnen();
  const TPKHErgebnis e = PKH_Ergebnis(*p);
  ASSERT_LT(e.Stuetze[0].MinLast, 0);
  ASSERT_EQ(static_cast<const TDruckZugAnker&>(p->DZo1()).GetPBreite(), 0);
  const PKHAuflagerBlock b = PKH_StuetzenBlock(*p, e, true);
  // Plate design load 0: "-" in red, a cross.
  EXPECT_EQ(b.Zeilen[4].Zul, "0,00");
  EXPECT_EQ(b.Zeilen[4].ProzentText, "-");
  EXPECT_TRUE(b.Zeilen[4].ProzentRot);
  EXPECT_EQ(b.Zeilen[4].Marke, PKHMarke::Kreuz);
  EXPECT_EQ(b.Zeilen[4].Detail, "");
  // The tension on the built-in part: row 7 with its loads and a percentage.
  EXPECT_EQ(b.Zeilen[6].Wert1, Runden(e.Stuetze[0].MinLast, 2));
  EXPECT_TRUE(b.Zeilen[6].Auslastung);
  EXPECT_GT(b.Zeilen[6].u, 0);
}

TEST_F(HZStatikTest, ToothAnchorPulledMoreThanPressedUsesItsTensionRow) {
  auto p = Platte("ZH", "H1", "DS");
  p->SetZusatzWindSog(-12);
  p->Neuberechnen();
  const TPKHErgebnis e = PKH_Ergebnis(*p);
  ASSERT_GT(std::fabs(e.Stuetze[0].MinLast), std::fabs(e.Stuetze[0].MaxLast));
  const PKHAuflagerBlock b = PKH_StuetzenBlock(*p, e, true);
  EXPECT_FALSE(b.Zeilen[3].Auslastung);  // percentage emptied ...
  EXPECT_EQ(b.Zeilen[3].Zul, Runden(p->DZo1().GetZulaessigeDruckLast(), 2));  // ... value kept
  EXPECT_EQ(b.Zeilen[3].Marke, PKHMarke::Keine);
  EXPECT_EQ(b.Zeilen[4].Zul, Runden(-p->DZo1().GetZulaessigeDruckLast(), 2));
  // The larger of the two minimum loads.
  const float m = std::max(e.Stuetze[0].MinLast, e.Stuetze[1].MinLast);
  EXPECT_EQ(b.Zeilen[4].u, std::fabs(m / p->DZo1().GetZulaessigeDruckLast()));
  EXPECT_EQ(b.Zeilen[4].Detail, p->DZo1().DetailName);
  EXPECT_EQ(b.Zeilen[4].Marke, PKH_StandardMarke(b.Zeilen[4].u));
  // Tooth anchors are no screws of series 1: the punching note, when a
  // note is drawn.
  EXPECT_TRUE(b.Warnung == 0 || b.Warnung == 1035) << b.Warnung;
}

TEST_F(HZStatikTest, SupportWarningTextsAndTheTickThatNeedsTheGeometry) {
  const auto p = Platte();
  ASSERT_TRUE(karvelo::Contains(p->DZo1().GetAnkerName(), "DS1"));
  struct Fall {
    bool dicke, rand1, rand2;
    int32_t oben, unten;
  };
  const Fall faelle[] = {
      {true, true, true, 0, 0},
      {false, true, false, 1032, 1033},  // lower: only its own edge distance counts
      {false, false, true, 1032, 1032},
      {true, false, true, 1034, 1034},
      {false, true, true, 1033, 1033},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.oben);
    TPKHErgebnis e = PKH_Ergebnis(*p);
    for (const int32_t s : {0, 2}) {
      e.Stuetze[s].MinDicke = f.dicke;
      e.Stuetze[s].Randabstand = f.rand1;
      e.Stuetze[s + 1].Randabstand = f.rand2;
    }
    // The ticks read the pairs' verdicts, which the model gives with the
    // reasons of these checks.
    for (const std::size_t o : {std::size_t{kPKHObenOrt}, std::size_t{kPKHUntenOrt}}) {
      if (!f.dicke) e.Verdikt[o].Gruende.push_back(TPKHGrund::Dicke);
      if (!f.rand1 || !f.rand2) e.Verdikt[o].Gruende.push_back(TPKHGrund::Randabstand);
    }
    const PKHAuflagerBlock o = PKH_StuetzenBlock(*p, e, true);
    const PKHAuflagerBlock u = PKH_StuetzenBlock(*p, e, false);
    EXPECT_EQ(o.Warnung, f.oben);
    EXPECT_EQ(u.Warnung, f.unten);
    // The tick of the upper built-in part (row 6) and of the lower screw
    // (row 4) needs the thickness and both edge distances.
    const bool ok = f.dicke && f.rand1 && f.rand2;
    ASSERT_GT(o.Zeilen[5].u, 0);
    ASSERT_LE(o.Zeilen[5].u, 1);
    EXPECT_EQ(o.Zeilen[5].Marke, ok ? PKHMarke::Haken : PKHMarke::Kreuz);
    EXPECT_EQ(u.Zeilen[3].Marke, ok ? PKHMarke::Haken : PKHMarke::Kreuz);
    EXPECT_EQ(o.Zeilen[3].Marke, PKHMarke::Haken);
    EXPECT_EQ(u.Zeilen[5].Marke, PKHMarke::Haken);
  }
}

TEST_F(HZStatikTest, PanelWithoutItsHandEnteredPeakPressureGetsNoTick) {
  auto p = Platte();
  p->SetWindLastZone(5);  // q_p by hand, not entered
  p->Neuberechnen();
  const TPKHErgebnis e = PKH_Ergebnis(*p);
  ASSERT_FALSE(e.WindHinweis.Leer());
  for (const bool oben : {true, false}) {
    const PKHAuflagerBlock b = PKH_StuetzenBlock(*p, e, oben);
    EXPECT_EQ(b.Zeilen[1].Wert1, "-");
    EXPECT_TRUE(PKH_ProzentText(b.Zeilen[3].u).Rot);
    EXPECT_EQ(b.Zeilen[3].Marke, PKHMarke::Kreuz);
    for (const PKHAuflagerZeile& z : b.Zeilen) EXPECT_NE(z.Marke, PKHMarke::Haken) << z.Index;
  }
  Blatt b;
  PKH_PlattenStatik(b.dok, b.qp, *p, e, PKH_StatikListe(*p, 0));
  // The page says why: the model's note in red in the right column.
  const karvelo::PdfOp* hinweis = nullptr;
  for (const karvelo::PdfOp* op : TextOps(b.Seite())) {
    if (karvelo::Contains(op->text, "q_p")) hinweis = op;
  }
  ASSERT_NE(hinweis, nullptr);
  EXPECT_EQ(hinweis->textColor, (karvelo::PdfColor{1, 0, 0}));
  EXPECT_GT(hinweis->x, 157);
}

// --- The panel statics page --------------------------------------------------------------

TEST_F(HZStatikTest, PageListsFormsFacingLinkedPanelAndNotesWithRunningNumbers) {
  auto p = Platte();
  p->SetRiemchenDicke(20);
  p->SetRiemchenWichte(18);
  p->SetZusatzLast(1.75f);
  p->SetZusPlatte(0, "Obere Platte");
  // Five thickenings, then an opening: the fifth thickening is left out, the
  // opening still listed.
  for (int32_t i = 0; i < 5; ++i) {
    TVerformung f;
    f.Setzen(-1500 + 600 * static_cast<float>(i), 0, i == 1 ? -10.f : 0.f, 400, 300, 50);
    p->Form.push_back(f);
  }
  TVerformung o;
  o.Setzen(0, 500, 0, 600, 800, 0);
  p->Form.push_back(o);
  p->PKH1().SetPosY(-p->GetHoehe() / 2 + 20);  // too close to the bottom edge
  p->Neuberechnen();
  const TPKHErgebnis e = PKH_Ergebnis(*p);
  ASSERT_FALSE(e.AnkerUntenOk);

  const PKHFormen formen = PKH_FormenListen(*p);
  EXPECT_EQ(formen.Verstaerkungen.size(), 4u);
  ASSERT_EQ(formen.Oeffnungen.size(), 1u);
  EXPECT_EQ(formen.Oeffnungen[0], &p->Form.back());

  Blatt b;
  PKH_PlattenStatik(b.dok, b.qp, *p, e, PKH_StatikListe(*p, 0));
  const karvelo::PdfPage& s = b.Seite();
  for (const char* t :
       {"4. Belastung", "5. Auflagerlasten", "6. Zusatzlasten je Anker", "7. Verstärkungen  [cm]",
        "8. Öffnungen  [cm]", "9. Verwendete ZUVO-Fertigteilbefestigungen",
        "aus Platte Obere Platte", "Geometrische Randbedingungen", "1,75", "P1", "Anzahl : 1"}) {
    EXPECT_TRUE(Hat(s, t)) << t;
  }
  // The hanger too close to the bottom edge is named with its distance and
  // the one it needs (the page once blamed the concrete cover for it).
  ASSERT_EQ(e.Baumaengel.size(), 1u);
  EXPECT_TRUE(Hat(s, e.Baumaengel[0].Werte())) << e.Baumaengel[0].Werte();
  for (const karvelo::PdfOp* op : TextOps(s)) {
    EXPECT_FALSE(karvelo::Contains(op->text, "Betondeckung")) << op->text;
  }
  EXPECT_TRUE(Hat(s, "4.") && !Hat(s, "5."));
  EXPECT_EQ(Zahl(s, "1."), 2);  // first thickening and first opening
  // The thickening on the inner face at a negative PosZ: negative f.
  EXPECT_TRUE(Hat(s, "-5,0"));
  // Brick facing: both thicknesses.
  EXPECT_TRUE(Hat(s, "12,0") && Hat(s, "2,0"));
  const karvelo::PdfOp* r = nullptr;
  for (const karvelo::PdfOp* op : TextOps(s)) {
    if (op->text == "R" && std::fabs(op->x - 29.5) < 1e-3) r = op;
  }
  EXPECT_NE(r, nullptr);
  // The section numbers follow the tables drawn.
  auto q = Platte();
  Blatt b2;
  PKH_PlattenStatik(b2.dok, b2.qp, *q, PKH_Ergebnis(*q), PKH_StatikListe(*q, 0));
  EXPECT_TRUE(Hat(b2.Seite(), "7. Verwendete ZUVO-Fertigteilbefestigungen"));
  EXPECT_FALSE(Hat(b2.Seite(), "Geometrische Randbedingungen"));
  EXPECT_FALSE(Hat(b2.Seite(), "aus Platte Obere Platte"));
}

// A bound on one side of a pair and the same bound on the other: in
// English "Distance of the upper supports from the top edge above an opening
// (right):" wraps onto a line more than "(left):", so the box of geometric
// conditions took a line less in one orientation, and a panel and its mirror
// image could spill onto a continuation page in one orientation only (15
// pages against 14). Each bound takes the room of the longer of its two
// sides: the crosses stand as far apart and the same bounds go on.
TEST_F(HZStatikTest, ABoundTakesTheSameRoomOnEitherSideOfItsPair) {
  const karvelo::SprachBereich englisch(karvelo::kEnglisch);
  const auto p = Platte();
  std::vector<std::vector<double>> kreuze;
  std::vector<std::size_t> weiter;
  for (const bool links : {true, false}) {
    SCOPED_TRACE(links ? "left" : "right");
    TPKHErgebnis e = PKH_Ergebnis(*p);
    e.Baumaengel.clear();
    const TSeitenBefund faellt{true, 40, 100}, haelt{};
    for (int32_t k = 0; k < 14; ++k) {
      PaarMangel(e.Baumaengel, TBaumangel::Ort::Oben, 9529, links ? faellt : haelt,
                 links ? haelt : faellt, OeffnungsZusatz(Oeffnungslage::Ueber));
    }
    Blatt b;
    const PKHRest rest = PKH_PlattenStatik(b.dok, b.qp, *p, e, PKH_StatikListe(*p, 0));
    std::vector<double> y, abstand;
    for (const karvelo::PdfOp* op : OpsOf(b.Seite(), PdfOpKind::Image)) {
      if (op->x > 180) y.push_back(op->y);
    }
    ASSERT_GT(y.size(), 1u);
    for (std::size_t k = 1; k < y.size(); ++k)
      abstand.push_back(std::round((y[k] - y[k - 1]) * 1e3));
    kreuze.push_back(abstand);
    weiter.push_back(rest.ErsterMangel);
  }
  EXPECT_EQ(kreuze[0], kreuze[1]);
  EXPECT_EQ(weiter[0], weiter[1]);
  EXPECT_LT(weiter[0], 14u);
}

TEST_F(HZStatikTest, RemarkStartsAtTheTopAndTheSymmetryNoteIsCentred) {
  auto p = Platte();
  p->Bemerkung = "Kurz";
  TVerformung f;
  f.Setzen(0, 0, 0, 400, 300, 50);
  p->Form.push_back(f);
  p->Neuberechnen();
  Blatt b;
  PKH_PlattenStatik(b.dok, b.qp, *p, PKH_Ergebnis(*p), PKH_StatikListe(*p, 0));
  const float zh = b.dok.zh;
  // The remark's box: top = 206.05 + zh - 0.7 zh, 3 zh + 0.7 zh high.
  const karvelo::PdfOp* bem = FindText(b.Seite(), "Kurz");
  ASSERT_NE(bem, nullptr);
  EXPECT_LT(bem->y - (206.05 + 0.3 * zh), 0.5 * zh);
  // The symmetry note: its box (3 zh from the line above the baseline
  // below the thickening table, 182.2) centres its two lines.
  std::vector<const karvelo::PdfOp*> zeilen;
  for (const karvelo::PdfOp* op : TextOps(b.Seite())) {
    if (op->x > 156 && op->y > 170 && op->face == karvelo::PdfFace::Bold) zeilen.push_back(op);
  }
  ASSERT_GE(zeilen.size(), 2u);
  EXPECT_TRUE(karvelo::Contains(zeilen[0]->text, "Aufdickungen"));
  // Equal room above the first and below the last baseline, less the
  // descent (about a quarter of the line pitch).
  const double kasten = 182.2 - zh;
  const double pitch = zeilen[1]->y - zeilen[0]->y;
  const double oben = zeilen[0]->y - kasten, unten = kasten + 3 * zh - zeilen.back()->y;
  EXPECT_NEAR(oben - unten, 0.5 * pitch, 0.35 * pitch);
}

TEST_F(HZStatikTest, UsedFasteningsStayInsideTheFrame) {
  EXPECT_EQ(PKH_BefestigungsSpalte(1), 27);
  EXPECT_EQ(PKH_BefestigungsSpalte(5), 27);
  EXPECT_FLOAT_EQ(40 + 6 * PKH_BefestigungsSpalte(6), 194);
  EXPECT_FLOAT_EQ(40 + 7 * PKH_BefestigungsSpalte(7), 194);
  struct Fall {
    const char* b;
    int32_t id;
  };
  for (const Fall& f :
       {Fall{"PK-H1-180-22,0", 1055}, Fall{"PK-DS1-M16x210", 1056}, Fall{"PK-ZH-260-7,0", 1057},
        Fall{"PK-WA-180/120-3,5-M12", 1058}, Fall{"PK-VD-12x180", 1059},
        Fall{"PK-DZA-2,0-M16", 1060}, Fall{"XX_Kranöse", 1061}}) {
    EXPECT_EQ(PKH_BefestigungsTyp(f.b), f.id) << f.b;
  }
  // Six details: the table ends at the frame's inner edge; a designation
  // holding H and S gets a star.
  auto p = Platte();
  TDetailListe il;
  for (const char* n : {"PK-H1S-180-22,0", "PK-DS1-M16x210", "PK-DZA-2,0-M16", "PK-VD-12x180",
                        "PK-ZH-260-7,0", "PK-WA-180/120-3,5-M12"}) {
    il.Add(n, "D", "E", "EN", n, "", "P1", 2, 0, 180, 0, 0, "", "");
  }
  Blatt b;
  PKH_PlattenStatik(b.dok, b.qp, *p, PKH_Ergebnis(*p), il);
  EXPECT_TRUE(Hat(b.Seite(), "PK-H1S-180-22,0*"));
  EXPECT_TRUE(Hat(b.Seite(), "PK-DS1-M16x210"));
  double rechts = 0;
  for (const karvelo::PdfOp* op : OpsOf(b.Seite(), PdfOpKind::Line)) {
    if (op->y > 240) rechts = std::max({rechts, op->x, op->x2});
  }
  EXPECT_NEAR(rechts, 194, 1e-3);
  for (const karvelo::PdfOp* op : TextOps(b.Seite())) {
    if (op->y > 240 && op->y < 272) {
      EXPECT_LE(op->x + op->width, 194.01) << op->text;
    }
  }
}

// --- Statics basis page ----------------------------------------------------------------------

TEST_F(HZStatikTest, StaticsBasisPrintsTheUpperPartsFactorsBesideTheOverview) {
  for (const bool aktiv : {false, true}) {
    SCOPED_TRACE(aktiv);
    auto p = Platte();
    p->DZo1().SetGammaAktiv(aktiv);
    p->DZo1().Setgamma_G_sup(1.35f);
    p->DZo1().Setgamma_Q_WD(1.5f);
    p->DZo1().Setgamma_G_stb(1.0f);
    p->DZo1().Setgamma_Q_WS(1.4f);
    Blatt b;
    PKH_StatischeGrundlagen(b.dok, b.qp, *p);
    const karvelo::PdfPage& s = b.Seite();
    for (const char* t : {"Statische Grundlagen", "1,35", "1,50", "1,00", "1,40",
                          "Teilsicherheitsbeiwerte für Einwirkungen:"}) {
      EXPECT_TRUE(Hat(s, t)) << t;
    }
    EXPECT_EQ(Hat(s, " (abweichend von DIN EN 1990/NA gewählt)"), aktiv);
    const auto bilder = OpsOf(s, PdfOpKind::Image);
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_NEAR(bilder[0]->x, 116, 1e-6);
    EXPECT_NEAR(bilder[0]->y, 100, 1e-6);
    EXPECT_NEAR(bilder[0]->w, 78, 1e-6);
    EXPECT_NEAR(bilder[0]->h, 105, 1e-6);
    // The last closing rule at 268.05, inside the frame's body.
    double unten = 0;
    for (const karvelo::PdfOp* op : OpsOf(s, PdfOpKind::Line)) unten = std::max(unten, op->y2);
    EXPECT_NEAR(unten, 268.05, 1e-3);
  }
}

TEST_F(HZStatikTest, OverviewPictureIsDrawnByTheGenerator) {
  const std::string_view d = karvelo::OpenResource("Uebersicht");
  ASSERT_GT(d.size(), 24u);
  EXPECT_EQ(d.substr(0, 8), std::string_view("\x89PNG\r\n\x1a\n", 8));
  const auto be32 = [&](std::size_t at) {
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
    return v;
  };
  // The page's box, 78 x 105 mm, at 5 pixels per mm.
  EXPECT_EQ(be32(16), 390u);
  EXPECT_EQ(be32(20), 525u);
}

// --- Wind-load basis page --------------------------------------------------------------------

struct Wind {
  int32_t zone, gelaende;
  float hoehe;
  float q_hand;
  const char* zonentext;
  const char* gelaendetext;
  const char* hoehentext;
};

TEST_F(HZStatikTest, WindBasisForEachZonePrintsTheModelsPeakPressure) {
  const Wind faelle[] = {
      {1, 0, 8000, 0, "1", "Binnenland", "<= 10 m"},
      {2, 1, 10000, 0, "2", "Küste und Inseln der Ostsee", "<= 10 m"},
      {3, 1, 20000, 0, "3", "Küste und Inseln der Ostsee", "18 - 25 m"},
      {4, 1, 15000, 0, "4", "Küste der Nord- und Ostsee und Inseln der Ostsee", "10 - 18 m"},
      {4, 2, 8000, 0, "4", "Inseln der Nordsee", "<= 10 m"},
      {4, 0, 25000, 0, "4", "Binnenland", "18 - 25 m"},
      {1, 0, 10000.1f, 0, "1", "Binnenland", "10 - 18 m"},
      // Above 25 m and in zone 5 the hand-entered q_p (and in zone 5 the
      // hand-entered coefficients).
      {2, 0, 30000, 0.93f, "2", "Binnenland", "> 25 m"},
      {5, 0, 8000, 0.72f, "sonstige", "Binnenland", "<= 10 m"},
  };
  for (const Wind& f : faelle) {
    SCOPED_TRACE(std::to_string(f.zone) + " " + f.hoehentext);
    auto p = Platte();
    p->SetWindLastZone(f.zone);
    p->SetGelaendeart(f.gelaende);
    p->SetGebaeudehoehe(f.hoehe);
    p->Set_q_p(f.q_hand);
    p->Set_c_pe1_Druck(0.8f);
    p->Set_c_pe1_Sog(-1.2f);
    p->Neuberechnen();
    const TPKHErgebnis e = PKH_Ergebnis(*p);
    TProjektDaten pd;
    Blatt b;
    PKH_StatischeGrundlagenWindlast(b.dok, b.qp, pd, {p.get()}, {e});
    const karvelo::PdfPage& s = b.Seite();
    EXPECT_TRUE(Hat(s, f.zonentext));
    EXPECT_TRUE(Hat(s, f.gelaendetext));
    EXPECT_TRUE(Hat(s, f.hoehentext));
    EXPECT_TRUE(Hat(s, Runden(p->Get_q_p(), 2) + " kN/m\u00B2"));
    if (f.q_hand > 0) {
      EXPECT_TRUE(Hat(s, Runden(f.q_hand, 2) + " kN/m\u00B2"));
    }
    EXPECT_TRUE(Hat(s, Runden(p->Get_c_pe1_Druck(), 2)));
    EXPECT_TRUE(Hat(s, Runden(p->Get_c_pe1_Sog(), 2)));
    EXPECT_TRUE(Hat(s, Runden(e.w_dk, 2) + " kN/m\u00B2"));
    EXPECT_TRUE(Hat(s, Runden(e.w_sk, 2) + " kN/m\u00B2"));
    EXPECT_TRUE(Hat(s, "Grundriss"));
    EXPECT_FALSE(Hat(s, "- kN/m\u00B2"));
  }
}

TEST_F(HZStatikTest, WindBasisNamesAPanelWithoutItsPeakPressure) {
  auto p = Platte();
  p->PlattenName = "Giebel 3";
  p->SetWindLastZone(5);
  p->Neuberechnen();
  const TPKHErgebnis e = PKH_Ergebnis(*p);
  TProjektDaten pd;
  Blatt b;
  PKH_StatischeGrundlagenWindlast(b.dok, b.qp, pd, {p.get()}, {e});
  const karvelo::PdfOp* w = FindText(b.Seite(), "- kN/m\u00B2");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->textColor, (karvelo::PdfColor{1, 0, 0}));
  EXPECT_TRUE(Hat(b.Seite(), "Giebel 3:" + e.WindHinweis.Text(karvelo::kDeutsch)));

  // What else the panel waits for (support loads to type with unsymmetric
  // loads, supports that do not stand above each other) is its statics
  // page's to say: the wind basis names the wind values alone.
  for (const bool unsymmetrisch : {true, false}) {
    SCOPED_TRACE(unsymmetrisch ? "support loads not typed" : "supports not above each other");
    auto q = Platte();
    q->PlattenName = "Giebel 4";
    q->SetWindLastZone(5);
    q->Neuberechnen();
    if (unsymmetrisch) {
      q->SetLastenSymmetrisch(false);
    } else {
      q->SetHoehe(300);
    }
    q->Neuberechnen();
    const TPKHErgebnis f = PKH_Ergebnis(*q);
    ASSERT_NE(f.WindHinweis, q->WindHinweis());
    Blatt c;
    PKH_StatischeGrundlagenWindlast(c.dok, c.qp, pd, {q.get()}, {f});
    EXPECT_TRUE(Hat(c.Seite(), "Giebel 4:" + q->WindHinweis().Text(karvelo::kDeutsch)));
  }
}

TEST_F(HZStatikTest, WindBasisListsEverySuctionRangeFromItsFirstPanel) {
  auto a = Platte(), e1 = Platte(), a2 = Platte();
  e1->SetWandseiteSog("E");
  a2->SetWandseiteSog("A");
  a2->SetWandverhaeltnis(5);  // another coefficient: the first panel of A counts
  for (auto* p : {a.get(), e1.get(), a2.get()}) p->Neuberechnen();
  const std::vector<const TFertigteilHZ*> ft = {a.get(), e1.get(), a2.get()};
  EXPECT_EQ(PKH_SogIndex(ft), (std::array<int32_t, 4>{0, -1, -1, 1}));
  const std::vector<TPKHErgebnis> er = {PKH_Ergebnis(*a), PKH_Ergebnis(*e1), PKH_Ergebnis(*a2)};
  TProjektDaten pd;
  pd.BV_Addresse("Bau", "", "Weg 1", "24937", "Flensburg");
  Blatt b;
  PKH_StatischeGrundlagenWindlast(b.dok, b.qp, pd, ft, er);
  const karvelo::PdfPage& s = b.Seite();
  EXPECT_TRUE(Hat(s, "Flensburg"));
  EXPECT_TRUE(Hat(s, "Bereich D"));
  EXPECT_TRUE(Hat(s, "Bereich A"));
  EXPECT_TRUE(Hat(s, "Bereich E"));
  EXPECT_TRUE(Hat(s, "A,S,k"));
  EXPECT_TRUE(Hat(s, "E,S,k"));
  EXPECT_TRUE(Hat(s, Runden(er[0].c_pe1_Sog, 2)));
  EXPECT_TRUE(Hat(s, Runden(er[1].c_pe1_Sog, 2)));
  EXPECT_FALSE(Hat(s, Runden(er[2].c_pe1_Sog, 2)));
  EXPECT_EQ(Zahl(s, "Sog"), 2);
  // 3 + 2 x 2 rows: the closing rule of table 2.2 at 116.4 + 8 zh - 0.7 zh.
  double unten = 0;
  for (const karvelo::PdfOp* op : OpsOf(s, PdfOpKind::Line)) {
    if (op->x < 100 && op->y == op->y2) unten = std::max(unten, op->y);
  }
  EXPECT_NEAR(unten, 116.4 + 8 * 4.5 - 3.15, 1e-3);
}

TEST_F(HZStatikTest, WindBasisWallRatioAndUnitWeights) {
  struct Fall {
    float v;
    const char* text;
  };
  for (const Fall& f : {Fall{5, ">=5"}, Fall{1, "=1"}, Fall{0.25f, "<0,25"}}) {
    auto p = Platte();
    p->SetWandverhaeltnis(f.v);
    p->SetRiemchenWichte(f.v == 1 ? 18 : 0);
    p->Neuberechnen();
    TProjektDaten pd;
    Blatt b;
    PKH_StatischeGrundlagenWindlast(b.dok, b.qp, pd, {p.get()}, {PKH_Ergebnis(*p)});
    EXPECT_TRUE(Hat(b.Seite(), f.text)) << f.text;
    EXPECT_TRUE(Hat(b.Seite(), "25,0 kN/m\u00B3"));
    EXPECT_EQ(Hat(b.Seite(), "18,0 kN/m\u00B3"), f.v == 1);
  }
}

// --- Texts --------------------------------------------------------------------------------------

TEST_F(HZStatikTest, EveryTextOfThePagesExistsInBothLanguages) {
  for (const int32_t sprache : {0, 10000}) {
    const karvelo::SprachBereich textsprache(sprache);
    for (const char* oben : {"DS", "ZH", "WA"}) {
      for (const char* unten : {"DS", "VD", "ZW"}) {
        auto p = Platte(oben, "H1A", unten);
        TVerformung f, o;
        f.Setzen(0, 0, 0, 300, 300, 40);
        o.Setzen(0, 600, 0, 300, 300, 0);
        p->Form = {f, o};
        p->PKH1().SetPosY(-p->GetHoehe() / 2 + 20);
        p->SetZusPlatte(0, "X");
        p->Neuberechnen();
        Blatt b;
        PKH_PlattenStatik(b.dok, b.qp, *p, PKH_Ergebnis(*p), PKH_StatikListe(*p, 0));
        Blatt g;
        PKH_StatischeGrundlagen(g.dok, g.qp, *p);
        Blatt w;
        TProjektDaten pd;
        p->SetWindLastZone(5);
        PKH_StatischeGrundlagenWindlast(w.dok, w.qp, pd, {p.get()}, {PKH_Ergebnis(*p)});
      }
    }
  }
  // Every id the pages use, looked up directly.
  std::vector<int32_t> ids = {300, 1000, 1001};
  for (int32_t id = 1002; id <= 1064; ++id) {
    if (id != 1009 && (id < 1038 || id > 1040)) ids.push_back(id);
  }
  for (int32_t id = 1200; id <= 1234; ++id) ids.push_back(id);
  for (int32_t id = 1300; id <= 1325; ++id) ids.push_back(id);
  ids.push_back(1120);
  ids.push_back(1121);
  for (const int32_t id : ids) {
    EXPECT_FALSE(GetStringFromResource(id, 0).empty()) << id;
    EXPECT_FALSE(GetStringFromResource(id, 10000).empty()) << id + 10000;
  }
}

// A long panel name stays in the frame's position cell (x 145 to 170), set
// smaller and cut with "…" (it ran across "Seite:" and out of the frame);
// a short one stands whole.
TEST_F(HZStatikTest, LongPanelNameIsCutInItsCell) {
  for (const std::string& name :
       {std::string("P1"),
        std::string("Fassadenplatte Achse 12 bis 14, Geschoss 3, Nordseite, Typ B")}) {
    SCOPED_TRACE(name);
    auto p = Platte();
    p->PlattenName = name;
    p->Neuberechnen();
    Blatt b;
    PKH_PlattenStatik(b.dok, b.qp, *p, PKH_Ergebnis(*p), PKH_StatikListe(*p, 0));
    const karvelo::PdfOp* zelle = nullptr;
    for (const karvelo::PdfOp* op : TextOps(b.Seite())) {
      if (std::fabs(op->x - 146) < 0.01 && std::fabs(op->y - 12.5) < 0.01) zelle = op;
    }
    ASSERT_NE(zelle, nullptr);
    EXPECT_LE(zelle->x + zelle->width, 169.5);
    if (name.size() > 10) {
      EXPECT_EQ(zelle->text.substr(zelle->text.size() - 3), "…");
      EXPECT_EQ(name.rfind(zelle->text.substr(0, zelle->text.size() - 3), 0), 0u);
    } else {
      EXPECT_EQ(zelle->text, name);
    }
  }
}

}  // namespace
