// The verification pages of the hanger report: hangers, compression screws
// and compression-tension anchor plates. Row positions and page ends, the
// model's values on the formula lines (also where the model mends a
// formula), the marks of passing and failing parts, the sketches' scales and
// positions, the choice of the part a detail shows, the page count per
// detail, a written PDF read back. German in every language.
//
// KARVELO_REPORT_SHEETS=<folder> keeps the written PDF of every page type
// (German and English) for looking at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "report/PdfInk.h"
#include "report/details/HZDetailblatt.h"
#include "report/hz/NachweisDruckZugAnker.h"
#include "report/hz/NachweisDruckschraube.h"
#include "report/hz/NachweisHaenger.h"
#include "report/hz/NachweisZeile.h"
#include "report/hz/PKHBericht.h"
#include "report/hz/PKHListen.h"
#include "report/hz/PKHNachweise.h"
#include "report/kit/Formelsatz.h"
#include "tests/report/DetailblattTestSupport.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::PdfPage;
using karvelo::test::FindText;
using karvelo::test::HaengerPlatte;
using karvelo::test::KitTest;
using karvelo::test::OpsOf;
using karvelo::test::TextOps;

// A compression-tension anchor with permanent load G, wind pressure WD and
// wind suction WS (kN) at air gap L (mm); Typ "" chooses the screw by the
// loads, an index ("7") sets it; Platte "" keeps the automatic plate, a
// plate designation sets it, "-" removes it.
std::unique_ptr<TDruckZugAnker> Anker(float G, float WD, float WS, float L,
                                      const std::string& Typ = "", const std::string& Platte = "") {
  auto a = std::make_unique<TDruckZugAnker>();
  a->SetLuftschicht(L);
  a->SetDrucklast(G);
  a->SetWindDruck(WD);
  a->SetWindsog(WS);
  a->MaszeSetzen(Typ);
  if (!Platte.empty()) a->MaszeSetzen(Platte);
  a->DetailName = "D1";
  a->SetPosX(1350);
  a->SetPosY(-1350);
  return a;
}

class HZNachweisTest : public KitTest {
 protected:
  HZNachweisTest() { PKH_DokumentEinrichten(doc_); }

  // The texts of the current page whose text equals t, their baselines.
  std::vector<double> Zeilen(const std::string& t) const {
    std::vector<double> y;
    for (const PdfOp* op : TextOps(Seite())) {
      if (op->text == t) y.push_back(op->y);
    }
    return y;
  }
  // The first text op equal to t, or fails.
  const PdfOp& Op(const std::string& t) const {
    const PdfOp* op = FindText(Seite(), t);
    if (op == nullptr) {
      ADD_FAILURE() << "no text \"" << t << "\"";
      static const PdfOp leer{};
      return leer;
    }
    return *op;
  }
  // The proof marks of the page: picture id and baseline (top + 2/3 of 5.5).
  std::vector<std::pair<int32_t, double>> Haken() const {
    std::vector<std::pair<int32_t, double>> v;
    for (const PdfOp* op : OpsOf(Seite(), PdfOpKind::Image)) {
      v.emplace_back(op->image, op->y + 2 * 5.5 / 3);
    }
    return v;
  }
};

// --- Hanger page ---------------------------------------------------------------------

TEST_F(HZNachweisTest, HangerPageRowsStandWhereTheLayoutPutsThemWithAndWithoutTheMakersInsert) {
  struct Fall {
    const char* einbauteil;
    double einbauteilTitel;  // "4.2 Einbauteil"
    double letzteZeile;      // last eta row
    int32_t haken;
  } faelle[] = {
      {"", 197, 248.75, 2},
      // An anchor channel: no material block, no approval sentence, no
      // resistance rows in 4.2 (its edge and thickness rows stay).
      {"VKA-CE 38/17", 179, 170, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.einbauteil);
    Neu();
    const auto p = HaengerPlatte("PK-H1", "22,0", f.einbauteil, 150);
    const THaengezuganker& h = p->PKH1();
    Nachweis_Haengezuganker(doc_, qp_, h, "P1", p->GetBreite(), p->GetHoehe(), p->GetDicke());
    EXPECT_NUM_NEAR(Op("4.2 Einbauteil").y, f.einbauteilTitel, 1e-4);
    const std::vector<double> eta = Zeilen("\u03B7");
    ASSERT_FALSE(eta.empty());
    EXPECT_NUM_NEAR(eta.back(), f.letzteZeile, 1e-4);
    EXPECT_EQ(Haken().size(), static_cast<std::size_t>(f.haken));
    const bool hE = *f.einbauteil == '\0';
    EXPECT_EQ(FindText(Seite(), "3.1 Materialkenngrößen") != nullptr, hE);
    EXPECT_EQ(Zeilen("c").size(), 4u);  // c_1 and c_2 with their limits, always
    // Head: name, governing panel, detail name in the frame's position cell.
    EXPECT_NUM_NEAR(Op(h.GetAnkerName()).x, 20, 1e-9);
    EXPECT_NUM_NEAR(Op("Maßgebende Position: P1").x, 126, 1e-9);
    EXPECT_NUM_NEAR(Op(h.DetailName).x, 146, 1e-9);
    EXPECT_NUM_NEAR(Op(h.DetailName).y, 12.5, 1e-9);
    EXPECT_NE(FindText(Seite(), h.Einbauteil), nullptr);
  }
}

TEST_F(HZNachweisTest, HangerResistanceAngleCorrectionAndUtilisationAreTheModelsAndAgree) {
  // A hand-entered height makes the hanger steeper than its standard angle:
  // k < 1 and the permissible load already reduced by it.
  auto p = HaengerPlatte("PK-H1", "22,0", "", 150);
  for (THaengezuganker* h : {&p->PKH1(), &p->PKH2()}) {
    h->HoeheManuell = true;
    h->SetHoehe(260);
    h->SetLastStufe("22,0");
  }
  p->Neuberechnen();
  const THaengezuganker& h = p->PKH1();
  const float k = h.Winkel_Korrektur();
  ASSERT_LT(k, 0.9f);
  Nachweis_Haengezuganker(doc_, qp_, h, "P1", p->GetBreite(), p->GetHoehe(), p->GetDicke());
  const float VRd = h.Bemessungswiderstand();
  // A blank between number and unit, as in every other row.
  EXPECT_NE(FindText(Seite(), Runden(VRd, 2) + " kN"), nullptr);
  EXPECT_EQ(FindText(Seite(), Runden(VRd, 2) + "kN"), nullptr);
  EXPECT_NE(FindText(Seite(), Runden(k, 2)), nullptr);
  EXPECT_NE(FindText(Seite(), Runden(VRd, 2) + " * " + Runden(k, 2)), nullptr);
  EXPECT_NE(FindText(Seite(), Runden(h.Bemessungslast(), 2) + " kN"), nullptr);
  EXPECT_EQ(Zeilen(Runden(h.Nachweis_Montageteil(), 2)).size(), 2u);
  // What the rows print gives the printed utilisation: F_V,d / (V_R,d * k).
  auto zahl = [](const std::string& t) {
    double v = 0;
    EXPECT_TRUE(karvelo::ParseDecimal(t, v)) << t;
    return v;
  };
  const double gedruckt =
      zahl(Runden(h.Bemessungslast(), 2)) / (zahl(Runden(VRd, 2)) * zahl(Runden(k, 2)));
  EXPECT_NEAR(gedruckt, h.Nachweis_Montageteil(), 0.005);
  EXPECT_NE(FindText(Seite(), "tan " + Runden(h.StandardWinkel, 2) + "\u00B0"), nullptr);
  EXPECT_NE(FindText(Seite(), "tan " + Runden(h.GetWinkel(), 2) + "\u00B0"), nullptr);
}

TEST_F(HZNachweisTest, EdgeDistancesUseTheAmountOfTheOffsetAsTheModelsCheck) {
  // A hanger right of and below the centre (negative offsets).
  auto p = HaengerPlatte("PK-H1", "22,0", "", 150);
  THaengezuganker& h = p->PKH1();
  h.SetPosX(-1000);
  h.SetPosY(-1200);
  Nachweis_Haengezuganker(doc_, qp_, h, "P1", 4000, 3000, 140);
  EXPECT_NE(FindText(Seite(), "1000 mm"), nullptr);  // 2000 - |-1000|
  EXPECT_NE(FindText(Seite(), "300 mm"), nullptr);   // 1500 - |-1200|
  EXPECT_EQ(FindText(Seite(), "3000 mm"), nullptr);
  EXPECT_EQ(FindText(Seite(), "2700 mm"), nullptr);

  Neu();
  auto a = Anker(2, 1, -3, 120, "", "-");
  a->SetPosX(-1500);
  a->SetPosY(-1350);
  Nachweis_Druckschraube_S2(doc_, qp_, *a, "P1", "C30/37", 3.0f, 3000, 4000, 160);
  EXPECT_NE(FindText(Seite(), "500 mm"), nullptr);
  EXPECT_NE(FindText(Seite(), "150 mm"), nullptr);
}

TEST_F(HZNachweisTest, HangerMarksFollowTheUtilisation) {
  struct Fall {
    float last;
    bool bestanden;
  } faelle[] = {{16, true}, {30, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.last);
    Neu();
    auto p = HaengerPlatte("PK-H1", "22,0", "", 150);
    p->PKH1().SetLast(f.last);
    const THaengezuganker& h = p->PKH1();
    Nachweis_Haengezuganker(doc_, qp_, h, "P1", p->GetBreite(), p->GetHoehe(), p->GetDicke());
    const std::vector<double> eta = Zeilen("\u03B7");
    const auto haken = Haken();
    ASSERT_EQ(haken.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(haken[i].first, f.bestanden ? doc_.HakenPositiv : doc_.HakenNegativ);
      EXPECT_NUM_NEAR(haken[i].second, eta[i], 1e-4);
    }
  }
}

// A hanger at its limit: just above, η prints the decimals that show the
// excess beside the red warning (it printed "29,73 kN / 29,70 kN = 1,00");
// just below, two decimals beside the tick.
TEST_F(HZNachweisTest, HangerUtilisationAtItsLimitPrintsTheSideItLiesOn) {
  struct Fall {
    float u;
    const char* eta;
    bool warnung;
  } faelle[] = {{1.001f, "1,001", true}, {0.999f, "1,00", false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eta);
    Neu();
    auto p = HaengerPlatte("PK-H1", "22,0", "", 150);
    THaengezuganker& h = p->PKH1();
    h.SetLast(16);
    // The utilisation is linear in the load.
    h.SetLast(16 * f.u / h.Nachweis_Montageteil());
    ASSERT_NEAR(h.Nachweis_Montageteil(), f.u, 2e-5f);
    Nachweis_Haengezuganker(doc_, qp_, h, "P1", p->GetBreite(), p->GetHoehe(), p->GetDicke());
    // The mounting part's η line: its value as printed, and its mark.
    const double eta = Zeilen("\u03B7").at(0);
    bool gedruckt = false;
    for (const double y : Zeilen(f.eta)) gedruckt = gedruckt || std::fabs(y - eta) < 1e-4;
    EXPECT_TRUE(gedruckt);
    const auto haken = Haken();
    ASSERT_EQ(haken.size(), 2u);
    EXPECT_NUM_NEAR(haken[0].second, eta, 1e-4);
    EXPECT_EQ(haken[0].first, f.warnung ? doc_.WarnungRot : doc_.HakenPositiv);
  }
}

TEST_F(HZNachweisTest, HangerSketchOnlyWithAnAngleAndItsScaleResetAfterwards) {
  auto p = HaengerPlatte("PK-H1A", "22,0", "", 150);
  const THaengezuganker& h = p->PKH1();
  HaengerNachweisSeite(doc_, qp_, h, "P1", p->GetBreite(), p->GetHoehe(), p->GetDicke());
  EXPECT_EQ(doc_.Skalieren, 1.0f);
  EXPECT_EQ(qp_.Scale(), 1.0);
  EXPECT_EQ(qp_.DroppedOps(), 0);
  // The chains "b" and "h" (rotated) with index "x", inside the "1. System"
  // block; nothing of the sketch above it (the title line stays free).
  int32_t ketten = 0;
  for (const PdfOp& op : Seite().ops) {
    if (op.kind == PdfOpKind::Image) continue;
    if (op.kind == PdfOpKind::Text) {
      if ((op.text == "b" || op.text == "h") && op.x > 40 && op.y < 85) {
        ++ketten;
        EXPECT_LT(op.x, 90);
        EXPECT_GT(op.y, 40);
        EXPECT_LT(op.y, 80);
      }
      continue;
    }
    EXPECT_GT(karvelo::test::Umriss(op).oben, 33) << static_cast<int>(op.kind);
  }
  EXPECT_EQ(ketten, 2);

  Neu();
  const auto flach = BauteilKopie(h);
  flach->SetWinkel(0);
  const std::size_t vorher = Seite().ops.size();
  HaengerNachweisSeite(doc_, qp_, *flach, "P1", p->GetBreite(), p->GetHoehe(), p->GetDicke());
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Path).size(), 0u);
  EXPECT_GT(Seite().ops.size(), vorher);
}

// --- Compression screw pages -----------------------------------------------------------

TEST_F(HZNachweisTest, ScrewPagesEndWhereTheLayoutSaysInBothBranches) {
  const auto a = Anker(2, 1, -3, 120, "3", "-");  // series 1: the sleeve table
  Nachweis_Druckschraube(doc_, qp_, *a, "P1", "C30/37", 3.0f);
  // A line more than the layout of old under "2. Belastung": the tension's.
  EXPECT_NUM_NEAR(Zeilen("\u03B7").back(), 257.75, 1e-4);
  EXPECT_NUM_NEAR(Op("4.1 Knicknachweis").y, 156.5, 1e-4);
  Neu();
  Nachweis_Druckschraube_S2(doc_, qp_, *a, "P1", "C30/37", 3.0f, 3000, 4000, 160);
  EXPECT_NUM_NEAR(Op("Spalt- und Randzugkräfte müssen durch die Bewehrung aufgenommen werden.").y,
                  228, 1e-4);
  EXPECT_NUM_NEAR(Op("4.3 Nachweis Einbauteil").y, 120, 1e-4);

  Neu();
  const auto dvp = Anker(4, 3, 0, 180, "7", "-");  // series 2: distribution plate
  ASSERT_GT(dvp->DS2_DruckPlatte.GetDurchmesser(), 0);
  Nachweis_Druckschraube_S2(doc_, qp_, *dvp, "P1", "C30/37", 3.0f, 3000, 4000, 160);
  // Behind the plate's dimensions the part's edge distances, thickness and
  // cast-in part loads (7 rows of 1.5 lines and half a line before them).
  EXPECT_NUM_NEAR(Op("Spalt- und Randzugkräfte müssen durch die Bewehrung aufgenommen werden.").y,
                  259.5, 1e-4);
  EXPECT_NE(FindText(Seite(), Runden(dvp->DS2_DruckPlatte.GetDurchmesser(), 0) + " mm"), nullptr);
  EXPECT_NE(FindText(Seite(), Runden(dvp->DS2_DruckPlatte.GetDicke(), 0) + " mm"), nullptr);
  EXPECT_EQ(FindText(Seite(), "{min. Betongüte}"), nullptr);
}

TEST_F(HZNachweisTest, LoadOfEachFormulaLineIsTheOneItsUtilisationDivides) {
  // A negative wind pressure: the design compression with wind is below the
  // dead load alone, so the largest design load and the design compression
  // differ; every check (buckling, concrete pressure, the cast-in part)
  // takes the largest, as the verdict does.
  const auto a = Anker(6, -1, -4, 120, "3", "-");
  ASSERT_NE(a->GetMaxLast(), a->GetDesignDruckMax());
  Nachweis_Druckschraube(doc_, qp_, *a, "P1", "C30/37", 3.0f);
  const std::string maxLast = Runden(a->GetMaxLast(), 2) + " kN";
  EXPECT_EQ(Zeilen(maxLast).size(), 2u);  // 2. Belastung and the eta row
  EXPECT_NE(FindText(Seite(), Runden(a->Nachweis_Knicken(), 2)), nullptr);

  Neu();
  Nachweis_Druckschraube_S2(doc_, qp_, *a, "P1", "C30/37", 3.0f, 3000, 4000, 160);
  EXPECT_EQ(Zeilen(maxLast).size(), 2u);  // concrete pressure and cast-in part
  EXPECT_EQ(FindText(Seite(), Runden(a->GetDesignDruckMax(), 2) + " kN"), nullptr);
  EXPECT_NUM_REL(a->Nachweis_Durchstanzen(), a->GetMaxLast() / a->GetZulaessigeDruckLastET(), 1e-6);
  EXPECT_NE(FindText(Seite(), Runden(a->Nachweis_Betonpressung(3.0f), 2)), nullptr);
  EXPECT_NE(FindText(Seite(), Runden(a->Nachweis_Durchstanzen(), 2)), nullptr);
  EXPECT_NE(FindText(Seite(), Runden(a->TeilflaechenLast(3.0f), 2) + " kN"), nullptr);
  EXPECT_NE(FindText(Seite(), "{Betongüte Ortbeton C30/37}"), nullptr);
}

TEST_F(HZNachweisTest, SleevePullOutShowsItsNumbersOnlyWithTension) {
  struct Fall {
    float WS;
    bool zug;
  } faelle[] = {{-3, true}, {0, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.WS);
    Neu();
    const auto a = Anker(2, 1, f.WS, 120, "3", "-");
    ASSERT_EQ(a->Nachweis_HuelseZiehen() > 0, f.zug);
    Nachweis_Druckschraube_S2(doc_, qp_, *a, "P1", "C30/37", 3.0f, 3000, 4000, 160);
    EXPECT_EQ(FindText(Seite(), "{keine Zuglasten vorhanden}") != nullptr, !f.zug);
    EXPECT_EQ(FindText(Seite(), Runden(a->GetMinLast(), 2) + " kN") != nullptr, f.zug);
    // Concrete pressure, punching, and with tension the pull-out.
    EXPECT_EQ(Haken().size(), f.zug ? 3u : 2u);
    EXPECT_NE(FindText(Seite(), Runden(-a->GetZulaessigeLast(), 2) + " kN"), nullptr);
  }
}

TEST_F(HZNachweisTest, BucklingRowsShowTheModelsValuesAndTheEulerCase) {
  struct Fall {
    float L;
    const char* fall;
  } faelle[] = {{120, "{Eulerfall 2}"}, {320, "{Eulerfall 1}"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.L);
    Neu();
    const auto a = Anker(3, 2, -1, f.L, "3", "-");
    Nachweis_Druckschraube(doc_, qp_, *a, "P1", "C30/37", 3.0f);
    EXPECT_NE(FindText(Seite(), f.fall), nullptr);
    for (const std::string& t :
         {Runden(a->Eulerstablaenge(), 2) + " cm", Runden(a->lamdaU(), 2), Runden(a->lamdaA(), 2),
          Runden(a->lamdak(), 2), Runden(a->BeiwertK(), 2), Runden(a->kappa(), 2),
          Runden(a->DruckkraftPlastisch(), 2) + " kN",
          Runden(a->Spannungsquerschnitt(), 2) + " cm\u00B2",
          Runden(a->Traegheitsradius(), 3) + " cm"}) {
      EXPECT_NE(FindText(Seite(), t), nullptr) << t;
    }
    EXPECT_EQ(Op(Runden(a->kappa(), 2)).x, 93);  // the result column
  }
}

// The last "=" and the result stand at stops 7 and 8 unless the numeric
// term reaches them; then both move right as one, 1.5 mm behind the term
// (the shear stress of a plate ran into its "=").
TEST_F(HZNachweisTest, ResultMovesRightOnlyWhenTheNumericTermReachesIt) {
  struct Fall {
    const char* nenner;
    bool einheit;
    float vE;
    bool verschoben;
  } faelle[] = {
      {"6,9 cm", false, 0, false},
      {"1,0 cm * (4,0 cm - 1,2 cm) * 10,0 cm", false, 0, true},
      {"1,0 cm * (4,0 cm - 1,2 cm) * 10,0", true, 0, true},
      {"6,9 cm", false, 10, false},  // a shift of the row's own stays as it is
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nenner);
    Neu();
    karvelo::hznachweis::TFormelZeile z;
    z.Symbol = "A";
    z.Term2 = "1,5 * ";
    z.Z2 = "1,71 kN";
    z.N2 = f.nenner;
    z.Einheit2N = f.einheit;
    z.Wert = "12,34";
    z.vE = f.vE;
    karvelo::hznachweis::FormelZeile(doc_, qp_, z, 100);
    const PdfOp& nenner = Op(f.nenner);
    double ende = nenner.x + nenner.width;
    if (f.einheit) {
      doc_.Schriftartsetzen(qp_, 2);
      ende += qp_.GetTextWidth(" cm\u00B2");
    }
    const std::vector<double> gleich = [&] {
      std::vector<double> x;
      for (const PdfOp* op : TextOps(Seite())) {
        if (op->text == "=") x.push_back(op->x);
      }
      return x;
    }();
    ASSERT_EQ(gleich.size(), 2u);  // stops 5 and 7
    const double e7 = gleich[1];
    if (f.verschoben) {
      EXPECT_NUM_NEAR(e7, ende + 1.5, 1e-3);
    } else {
      EXPECT_NUM_NEAR(e7, doc_.tabs[7] + f.vE, 1e-4);
    }
    EXPECT_NUM_NEAR(Op("12,34").x - e7, doc_.tabs[8] - doc_.tabs[7], 1e-4);
  }
}

// A Greek letter set into the blanks of a formula term (alpha, lambda with
// its bar and index, pi) never covers a character of the term: with the
// fixed offsets of the older layout the second lambda of k stood on the
// square behind it ("lambda² k" for "lambda_k²").
TEST_F(HZNachweisTest, GreekLettersSetIntoATermCoverNoCharacterOfIt) {
  const auto a = Anker(3, 2, -1, 120, "3", "-");
  for (const bool punkt : {false, true}) {
    SCOPED_TRACE(punkt ? "decimal point" : "decimal comma");
    if (punkt) globals_.PointStyle();
    for (int32_t seite : {1, 2}) {
      SCOPED_TRACE(seite);
      Neu();
      if (seite == 1) {
        Nachweis_Druckschraube(doc_, qp_, *a, "P1", "C30/37", 3.0f);
      } else {
        Nachweis_Druckschraube_S2(doc_, qp_, *a, "P1", "C30/37", 3.0f, 3000, 4000, 160);
      }
      const double s4 = doc_.tabs[4], s7 = doc_.tabs[7];
      const double groesse = Op("=").size;
      std::vector<const PdfOp*> griechisch, texte, indizes;
      for (const PdfOp* op : TextOps(Seite())) {
        const bool imTerm = op->x >= s4 - 1e-6 && op->x < s7;
        if (!imTerm) continue;
        if (op->text == "\u03BB" || op->text == "\u03B1" || op->text == "\u03C0") {
          griechisch.push_back(op);
        } else if (op->size == groesse) {
          texte.push_back(op);
        } else {
          indizes.push_back(op);
        }
      }
      int32_t geprueft = 0;
      for (const PdfOp* g : griechisch) {
        // The letter and an index standing right behind it.
        std::vector<std::pair<double, double>> belegt = {{g->x, g->x + g->width}};
        for (const PdfOp* i : indizes) {
          if (std::fabs(i->x - (g->x + 1.5)) < 1e-3 && std::fabs(i->y - g->y) < 1) {
            belegt.emplace_back(i->x, i->x + i->width);
          }
        }
        for (const PdfOp* t : texte) {
          if (std::fabs(t->y - g->y) > 1.5) continue;
          doc_.Schriftartsetzen(qp_, 2);
          const double voll = qp_.GetTextWidth(t->text);
          for (std::size_t k = 0; k < t->text.size(); ++k) {
            const unsigned char c = static_cast<unsigned char>(t->text[k]);
            if (c == ' ' || (c & 0xC0) == 0x80) continue;  // blanks, inner UTF-8 bytes
            std::size_t e = k + 1;
            while (e < t->text.size() && (static_cast<unsigned char>(t->text[e]) & 0xC0) == 0x80)
              ++e;
            const double l = t->x + t->width * qp_.GetTextWidth(t->text.substr(0, k)) / voll;
            const double r = t->x + t->width * qp_.GetTextWidth(t->text.substr(0, e)) / voll;
            for (const auto& [bl, br] : belegt) {
              EXPECT_FALSE(bl < r - 0.05 && l + 0.05 < br)
                  << g->text << " at " << g->x << " on \"" << t->text << "\" char " << k;
            }
          }
          ++geprueft;
        }
      }
      EXPECT_GT(geprueft, seite == 1 ? 5 : 2);
    }
  }
}

TEST_F(HZNachweisTest, ScrewSketchFitsTheBoxWidthWithWallAndPanelAtItsEdges) {
  for (const char* typ : {"3", "7", "21"}) {
    SCOPED_TRACE(typ);
    for (bool kegel : {false, true}) {
      Neu();
      const auto a = Anker(4, 3, -1, 180, typ, "-");
      NachweisDS_Zeichnen(doc_, qp_, 40, 40, 50, 30, *a, kegel);
      // The wall's left edge at the box's left edge, the panel's outer face
      // at its right edge (70 + t + L fitted to 50 mm).
      const PdfOp& ortbeton = Op("Ortbeton");
      const PdfOp& fertigteil = Op("Fertigteil");
      EXPECT_NUM_NEAR(ortbeton.x, 40, 1e-3);
      EXPECT_NUM_NEAR(fertigteil.x + fertigteil.width, 90, 1e-3);
      EXPECT_EQ(FindText(Seite(), "Durchstanzkegel") != nullptr, kegel);
      EXPECT_EQ(FindText(Seite(), "Nagelteller") != nullptr, !kegel);
      EXPECT_EQ(doc_.Skalieren, 1.0f);
      EXPECT_EQ(qp_.Scale(), 1.0);
    }
  }
}

// --- Anchor plate page --------------------------------------------------------------------

TEST_F(HZNachweisTest, PlatePageShowsTheModelsValuesWithTheTensionsAmountAndSign) {
  const auto a = Anker(1, 0.5f, -3, 160, "", "PK-DZA-3,5");
  ASSERT_LT(a->GetMinLast(), 0);
  Nachweis_DruckZugAnker(doc_, qp_, *a, "P2", "C30/37", 3.0f);
  EXPECT_NE(FindText(Seite(), "PK-DZA-3,5"), nullptr);
  EXPECT_NUM_NEAR(Op(a->DZAName).x, 146, 1e-9);
  // Block 2 the amount, block 5 the signed load.
  EXPECT_NE(FindText(Seite(), Runden(-a->GetMinLast(), 2) + " kN"), nullptr);
  EXPECT_NE(FindText(Seite(), Runden(a->GetMinLast(), 2) + " kN * "), nullptr);
  for (const std::string& t :
       {Runden(a->Biegemoment(), 2) + " kNcm", Runden(a->Widerstandsmoment(), 2) + " cm\u00B3",
        Runden(a->sigma_d(), 2), Runden(a->tau_d(), 2), Runden(a->tau_Rd(), 2),
        Runden(a->Nachweis_sigma(), 2), Runden(a->Nachweis_tau(), 2),
        Runden(a->DuebelLast(), 2) + " kN", Runden(a->Dornlast(), 2) + " kN",
        Runden(a->LochAbstand() / 10, 1) + " cm"}) {
    EXPECT_NE(FindText(Seite(), t), nullptr) << t;
  }
  // The last row stands clear of the frame's bottom line (275): its ink,
  // the index and the note's descenders included, ends 2 mm above it.
  EXPECT_NUM_NEAR(Zeilen("B").back(), 271, 1e-4);
  double unten = 0;
  for (const karvelo::PdfOp& op : Seite().ops) {
    if (op.kind != PdfOpKind::Text || op.y < 265 || op.y > 276) continue;
    for (const karvelo::PdfBox& b : karvelo::TextInkBoxes(op)) unten = std::max(unten, b.y1);
  }
  EXPECT_LT(unten, 273);
  // The load level's utilisation, bending and shear.
  EXPECT_EQ(Haken().size(), 3u);
}

// The plate's load level: Z_R,d = level * gamma_Q and eta = Z_d / Z_R,d,
// which is the model's plate check (Nachweis_Platte), with its mark; a
// plate that does not take its screw's thread says so and is crossed
// whatever its load; without tension the check does not apply.
TEST_F(HZNachweisTest, PlatePageShowsTheLoadLevelCheckOfTheVerdictWithItsMark) {
  struct Fall {
    const char* name;
    float WS;
    const char* typ;    // screw type index
    const char* stufe;  // plate
    bool zug;
    int32_t marke;  // of the level's eta row
  } faelle[] = {
      {"within its level", -2, "3", "PK-DZA-3,5", true, doc_.HakenPositiv},
      {"beyond its level", -3.8f, "3", "PK-DZA-3,5", true, doc_.HakenNegativ},
      // 2,0 takes up to M12: on the M16 screw of type 4 it does not fit.
      {"plate too small for the screw", -1, "3", "PK-DZA-2,0", true, doc_.HakenNegativ},
      {"no tension", 1, "3", "PK-DZA-3,5", false, -1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Neu();
    const auto a = Anker(0, 1, f.WS, 160, f.typ, f.stufe);
    ASSERT_EQ(a->GetMinLast() < 0, f.zug);
    Nachweis_DruckZugAnker(doc_, qp_, *a, "P1", "C30/37", 3.0f);
    const std::string zrd = Runden(-a->GetPlattenDesignLast(), 2) + " kN";
    EXPECT_NE(FindText(Seite(), zrd), nullptr);
    const double eta = Zeilen("\u03B7").at(0);
    if (f.zug) {
      const std::string werte = Runden(-a->GetMinLast(), 2) + " kN / " + zrd;
      ASSERT_EQ(Zeilen(werte).size(), 1u);
      EXPECT_NUM_NEAR(Zeilen(werte)[0], eta, 1e-4);
      EXPECT_EQ(Zeilen(formelsatz::Auslastungszahl(a->Nachweis_Platte())).size(), 1u);
    } else {
      EXPECT_EQ(Zeilen("{keine Zuglasten vorhanden}").size(), 1u);
    }
    EXPECT_EQ(FindText(Seite(), "{Tragstufe nur bis M12, nicht M16}") != nullptr, !a->CheckDS());
    const auto haken = Haken();
    const auto it = std::find_if(haken.begin(), haken.end(),
                                 [&](const auto& h) { return std::fabs(h.second - eta) < 1e-4; });
    EXPECT_EQ(it == haken.end() ? -1 : it->first, f.marke);
  }
}

// A screw pulled without a plate: its tension stands under the compression
// with the cross (a compression screw passes no tension on to the wall);
// with a plate without mark (the plate's page proves it).
TEST_F(HZNachweisTest, ScrewPageCrossesATensionWithoutPlate) {
  for (const char* platte : {"-", "PK-DZA-3,5"}) {
    SCOPED_TRACE(platte);
    Neu();
    const auto a = Anker(0, 1, -2, 160, "3", platte);
    Nachweis_Druckschraube(doc_, qp_, *a, "P1", "C30/37", 3.0f);
    const std::vector<double> z = Zeilen(Runden(-a->GetMinLast(), 2) + " kN");
    ASSERT_EQ(z.size(), 1u);
    const bool ohne = a->GetPBreite() == 0;
    EXPECT_EQ(FindText(Seite(), "{Zuglast, design: ohne Zugplatte nicht aufnehmbar}") != nullptr,
              ohne);
    int32_t kreuze = 0;
    for (const auto& [bild, y] : Haken()) {
      if (std::fabs(y - z[0]) < 1e-4 && bild == doc_.HakenNegativ) ++kreuze;
    }
    EXPECT_EQ(kreuze, ohne ? 1 : 0);
  }
}

// A bound the part does not keep: the row's sign is "<" with the decimals
// that show it (99,6 mm < 100,0 mm, never 100 mm < 100 mm) and the cross
// stands on the row; a bound kept: "≥", whole millimetres, no mark. The
// screw's sleeve table and, with a distribution plate, its bounds too; the
// hanger's built-in part.
TEST_F(HZNachweisTest, ABoundNotKeptIsComparedWithItsSideAndCrossed) {
  const auto pruefen = [&](float c1, float min, bool kept) {
    const std::string w = Runden(c1, kept ? 0 : 1) + " mm";
    const std::vector<double> z = Zeilen(w);
    ASSERT_FALSE(z.empty()) << w;
    const std::string zeichen = kept ? std::string(TPdfDokument::GroeszerGleich) : "<";
    EXPECT_EQ(Zeilen(zeichen).size() >= 1, true);
    EXPECT_NE(FindText(Seite(), Runden(min, kept ? 0 : 1) + " mm"), nullptr);
    int32_t kreuze = 0;
    for (const auto& [bild, y] : Haken()) {
      if (std::fabs(y - z[0]) < 1e-4 && bild == doc_.HakenNegativ) ++kreuze;
    }
    EXPECT_EQ(kreuze, kept ? 0 : 1);
    if (!kept) {
      EXPECT_NUM_NEAR(Zeilen("<").at(0), z[0], 1e-4);
    }
  };
  for (const bool kept : {true, false}) {
    SCOPED_TRACE(kept ? "kept" : "not kept");
    for (const char* typ : {"3", "7"}) {  // a sleeve; a distribution plate
      SCOPED_TRACE(typ);
      Neu();
      const auto a = Anker(2, 1, 0, 160, typ, "-");
      const float min = a->GetMinPosX();
      const float B = 2 * (1350 + min + (kept ? 50 : -0.4f));
      Nachweis_Druckschraube_S2(doc_, qp_, *a, "P1", "C30/37", 3.0f, 4000, B, 200);
      pruefen(B / 2 - 1350, min, kept);
    }
    Neu();
    auto p = HaengerPlatte("PK-H1", "22,0", "", 150);
    THaengezuganker& h = p->PKH1();
    const float min = h.GetMinPosX();
    h.SetPosX(p->GetBreite() / 2 - min + (kept ? -50 : 0.4f));
    Nachweis_Haengezuganker(doc_, qp_, h, "P1", p->GetBreite(), p->GetHoehe(), p->GetDicke());
    pruefen(p->GetBreite() / 2 - std::fabs(h.GetPosX()), min, kept);
  }
}

TEST_F(HZNachweisTest, GoverningHoleOfTheSectionModulusIsTheSlotWhenItIsWider) {
  // Plate 2,0 on M12: slot 13 wide, round hole 10 + 2: the slot governs
  // ("L"). With a dowel of 16 the round hole (18) is wider ("D").
  struct Fall {
    float duebel;
    const char* index;
  } faelle[] = {{0, "L"}, {16, "D"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.index);
    Neu();
    const auto a = Anker(1, 0.5f, -3, 160, "0", "PK-DZA-2,0");
    if (f.duebel > 0) a->SetDuebel(f.duebel);
    Nachweis_DruckZugAnker(doc_, qp_, *a, "P2", "C30/37", 3.0f);
    // The index of the hole in the W row's fraction: stop 4 + 11, 1 mm
    // above the row's line.
    const double yW = Zeilen("W").at(0);
    int32_t gefunden = 0;
    for (const PdfOp* t : TextOps(Seite())) {
      if (std::fabs(t->x - (33 + 11)) < 1e-6 && std::fabs(t->y - (yW - 1)) < 1e-4) {
        EXPECT_EQ(t->text, f.index);
        ++gefunden;
      }
    }
    EXPECT_EQ(gefunden, 1);
    EXPECT_NE(FindText(Seite(), Runden(a->MaxLochdurchmesser() / 10, 1) + " cm"), nullptr);
  }
}

TEST_F(HZNachweisTest, PlateSketchPlacesTheFrontViewRightOfThePanel) {
  const auto a = Anker(1, 0.5f, -3, 160, "3", "PK-DZA-3,5");
  NachweisDZA_Zeichnen(doc_, qp_, 20, 40, 110, 40, *a);
  const float t = a->GetMinBetondicke(), L = a->GetLuftschicht(), PB = a->GetPBreite();
  const double S = std::min((110.0 - 50) / (70 + t + L + PB), 35.0 / 200);
  const double xf = 25 + (70 + L + t) * S + 15;
  const PdfOp& dicke = Op("t=" + Runden(a->GetPDicke(), 0));
  EXPECT_NUM_NEAR(dicke.x, xf + PB * S / 2 + 1, 1e-3);
  EXPECT_NE(FindText(Seite(), "DS M16"), nullptr);
  EXPECT_NE(FindText(Seite(), "LL 18x40"), nullptr);
  EXPECT_NE(FindText(Seite(), a->DZAName), nullptr);
  EXPECT_EQ(doc_.Skalieren, 1.0f);
  EXPECT_EQ(qp_.DroppedOps(), 0);
}

// --- Parts the details stand for, pages per detail ------------------------------------------

TEST_F(HZNachweisTest, EachDetailShowsThePartOfItsDesignationThatGovernsNotAnEquallyLoadedOther) {
  // Upper and lower screws of different designations with equal largest
  // loads: the lower detail shows the lower screw, not the equally loaded
  // upper one.
  auto p = std::make_unique<TFertigteilHZ>();
  auto& o = static_cast<TDruckZugAnker&>(p->DZo1());
  auto& u = static_cast<TDruckZugAnker&>(p->DZu1());
  o.MaszeSetzen("3");
  u.MaszeSetzen("5");
  for (TDruckZugAnker* x : {&o, &u}) {
    x->SetDrucklast(4);
    x->SetWindDruck(1);
    x->SetWindsog(-2);
  }
  ASSERT_NE(o.GetAnkerName(), u.GetAnkerName());
  ASSERT_EQ(o.GetMaxLast(), u.GetMaxLast());
  TDetail d(u.GetAnkerName(), u.DetailName, u.Einbauteil, u.EinbauteilName, u.GetAnkerName(), "",
            "P", 2, u.GetLuftschicht(), 0, "");
  d.PlatteSetzen("P", 0, 0, u.GetMaxLast());
  EXPECT_EQ(PKH_NachweisSchraube(d, *p), &u);
  // The upper detail: of the screws of its designation (DZo1 and the
  // second upper screw, which the panel loads more), the one whose
  // utilisation governs, whichever side it stands on.
  TDetail d2 = d;
  d2.Bezeichnung = o.GetAnkerName();
  d2.Einbauteil = o.Einbauteil;
  const auto& o2 = static_cast<const TDruckZugAnker&>(p->DZo2());
  ASSERT_EQ(o2.GetAnkerName(), o.GetAnkerName());
  ASSERT_GT(PKH_SchraubenAuslastung(o2, *p), PKH_SchraubenAuslastung(o, *p));
  EXPECT_EQ(PKH_NachweisSchraube(d2, *p), &o2);
  // No part of that designation: no part (the page keeps its frame).
  d2.Bezeichnung = "PK-DS9";
  EXPECT_EQ(PKH_NachweisSchraube(d2, *p), nullptr);
}

// Two hangers of one detail at hand heights of 217 and 370 mm in a panel
// thinner than they need: both fail the thickness bound, so both entered
// the proof at +infinity and the tie went to the printed values (the larger
// height), proving the hanger of the smaller utilisation while the other's
// stood in no proof. A failed bound ranks above every utilisation, then
// the utilisation decides: in the pair, whichever side holds it, and
// between panels of one detail.
TEST_F(HZNachweisTest, OfPartsThatAllFailABoundTheLargerUtilisationIsProved) {
  const auto platte = [](float links, float rechts, const std::string& name) {
    auto p = HaengerPlatte("PK-H1", "22,0", "", 150);
    p->PlattenName = name;
    p->PKH1().HoeheManuell = true;
    p->PKH1().SetHoehe(links);
    p->PKH2().HoeheManuell = true;
    p->PKH2().SetHoehe(rechts);
    p->SetDicke(60);
    p->Neuberechnen();
    return p;
  };
  const auto eta = [](const THaengezuganker& h) { return h.Nachweis_Montageteil(); };
  for (const bool getauscht : {false, true}) {
    SCOPED_TRACE(getauscht ? "217 mm right" : "217 mm left");
    auto p = getauscht ? platte(370, 217, "P") : platte(217, 370, "P");
    const THaengezuganker& niedrig = getauscht ? p->PKH2() : p->PKH1();
    const THaengezuganker& hoch = getauscht ? p->PKH1() : p->PKH2();
    ASSERT_EQ(niedrig.GetAnkerName(), hoch.GetAnkerName());
    ASSERT_TRUE(PKH_HaengerWert(niedrig, *p).Gekreuzt);
    ASSERT_TRUE(PKH_HaengerWert(hoch, *p).Gekreuzt);
    ASSERT_NE(eta(niedrig), eta(hoch));
    const THaengezuganker& schlechter = eta(niedrig) > eta(hoch) ? niedrig : hoch;
    const TDetailListe H = PKH_HaengerNachweisListe({p.get()});
    ASSERT_EQ(H.GetLaenge(), 1);
    EXPECT_EQ(PKH_NachweisHaenger(H.Details[0], *p), &schlechter);
    // The page prints its height and utilisation.
    Neu();
    PKH_HaengerNachweise(
        doc_, qp_, [] {}, {p.get()}, H);
    EXPECT_NE(FindText(Seite(), Runden(schlechter.GetHoehe() / 10, 1) + " cm"), nullptr);
    EXPECT_EQ(Zeilen(Runden(eta(schlechter), 2)).size(), 2u);
  }
  // Two panels of the detail, each failing the bound: the one whose hangers
  // are used more governs, after the first or before it.
  auto a = platte(370, 370, "A"), b = platte(217, 217, "B");
  ASSERT_NE(eta(a->PKH1()), eta(b->PKH1()));
  const std::size_t soll = eta(b->PKH1()) > eta(a->PKH1()) ? 1 : 0;
  EXPECT_EQ(PKH_HaengerNachweisListe({a.get(), b.get()}).Details[0].maszgebendePlatteID,
            static_cast<int32_t>(soll));
  EXPECT_EQ(PKH_HaengerNachweisListe({b.get(), a.get()}).Details[0].maszgebendePlatteID,
            static_cast<int32_t>(1 - soll));
}

TEST_F(HZNachweisTest, EveryScrewDetailTakesTwoPagesAndEveryPlateOrHangerOne) {
  auto p1 = HaengerPlatte("PK-H1", "22,0", "", 150);
  auto p2 = HaengerPlatte("PK-H2", "22,0", "VKA-CE 38/17", 180);
  p2->PlattenName = "P2";
  const std::vector<const TFertigteilHZ*> FT = {p1.get(), p2.get()};
  const TDetailListe S = PKH_SchraubenNachweisListe(FT), P = PKH_PlattenNachweisListe(FT),
                     H = PKH_HaengerNachweisListe(FT);
  int32_t seiten = 0;
  TProjektDaten PD;
  auto oeffnen = [&] {
    doc_.SeiteBeginnen(qp_, seiten, false);
    doc_.Rahmen_Zeichnen(qp_, PD, std::to_string(seiten), "", true, true);
  };
  const int32_t start = qp_.PageCount();
  PKH_SchraubenNachweise(doc_, qp_, oeffnen, FT, S);
  EXPECT_EQ(seiten, 2 * S.GetLaenge());
  PKH_PlattenNachweise(doc_, qp_, oeffnen, FT, P);
  EXPECT_EQ(seiten, 2 * S.GetLaenge() + P.GetLaenge());
  PKH_HaengerNachweise(doc_, qp_, oeffnen, FT, H);
  EXPECT_EQ(seiten, 2 * S.GetLaenge() + P.GetLaenge() + H.GetLaenge());
  EXPECT_EQ(H.GetLaenge(), 2);  // two built-in parts: two hanger details
  EXPECT_GE(qp_.PageCount() - start, seiten - 1);
}

TEST_F(HZNachweisTest, PagesAreTheSameGermanPagesInEnglish) {
  const auto a = Anker(2, 1, -3, 120, "3", "PK-DZA-3,5");
  auto p = HaengerPlatte("PK-H1", "22,0", "", 150);
  auto seite = [&] {
    std::vector<std::string> t;
    DruckschraubeNachweisSeite1(doc_, qp_, *a, "P1", "C30/37", 3.0f);
    DruckschraubeNachweisSeite2(doc_, qp_, *a, "P1", "C30/37", 3.0f, 3000, 4000, 160);
    DruckZugAnkerNachweisSeite(doc_, qp_, *a, "P1", "C30/37", 3.0f);
    HaengerNachweisSeite(doc_, qp_, p->PKH1(), "P1", 4000, 3000, 140);
    for (const PdfOp* op : TextOps(Seite())) t.push_back(op->text);
    return t;
  };
  Neu();
  const std::vector<std::string> deutsch = seite();
  globals_.English();
  Neu();
  EXPECT_EQ(seite(), deutsch);
}

TEST_F(HZNachweisTest, FixedFactorsAndNumbersFollowTheDecimalSeparator) {
  globals_.PointStyle();
  const auto a = Anker(2, 1, -3, 120, "3", "-");
  Nachweis_Druckschraube_S2(doc_, qp_, *a, "P1", "C30/37", 3.0f, 3000, 4000, 160);
  EXPECT_NE(FindText(Seite(), "3.00"), nullptr);
  EXPECT_NE(FindText(Seite(), "0.85"), nullptr);
  EXPECT_NE(FindText(Seite(), "1.0"), nullptr);
  EXPECT_EQ(FindText(Seite(), "0,85"), nullptr);
}

}  // namespace

namespace {

// Every page type of the verification section as a real PDF: hangers with
// the maker's insert and on an anchor channel (single, twin, offset head),
// screws of the three series with and without tension, the three plates.
// Read back: pages, fonts embedded, the page line; kept for looking at.
void Schreiben(const std::filesystem::path& pdf) {
  PdfWriter QP;
  TPdfDokument Dok;
  Dok.DokumentBeginnen(QP);
  TProjektDaten PD;
  int32_t seiten = 0;
  const std::string ges = "17 PK-H";
  auto oeffnen = [&] {
    Dok.SeiteBeginnen(QP, seiten, false);
    Dok.Rahmen_Zeichnen(QP, PD, std::to_string(seiten), ges, true, true);
  };
  PKH_DokumentEinrichten(Dok);
  struct Schraube {
    float G, WD, WS, L;
    const char* Typ;
    const char* Platte;
  };
  const Schraube schrauben[] = {
      {2.0f, 1.0f, -3.0f, 120, "", "-"},   // series 1, tension
      {4.0f, 3.0f, 0.0f, 180, "7", "-"},   // series 2 (distribution plate)
      {4.0f, 2.0f, 0.0f, 250, "21", "-"},  // series 3, no sleeve
      {9.0f, 8.0f, -1.0f, 320, "", "-"},   // beyond 300 mm, failing
  };
  for (const Schraube& s : schrauben) {
    const auto a = Anker(s.G, s.WD, s.WS, s.L, s.Typ, s.Platte);
    oeffnen();
    DruckschraubeNachweisSeite1(Dok, QP, *a, "Platte 1", "C30/37", 3.0f);
    oeffnen();
    DruckschraubeNachweisSeite2(Dok, QP, *a, "Platte 1", "C30/37", 3.0f, 3000, 4000, 160);
  }
  for (const char* platte : {"PK-DZA-2,0", "PK-DZA-3,5", "PK-DZA-6,0"}) {
    const auto a = Anker(1.0f, 0.5f, -3.0f, 160, "", platte);
    oeffnen();
    DruckZugAnkerNachweisSeite(Dok, QP, *a, "Platte 2", "C30/37", 3.0f);
  }
  struct Haenger {
    const char* Typ;
    const char* Stufe;
    const char* Einbauteil;
  };
  for (const Haenger& h : {Haenger{"PK-H1", "22,0", ""}, Haenger{"PK-H2A", "8,5", ""},
                           Haenger{"PK-H1A", "16,0", "VKA-CE 40/25"}}) {
    const auto p = HaengerPlatte(h.Typ, h.Stufe, h.Einbauteil, 150);
    oeffnen();
    HaengerNachweisSeite(Dok, QP, p->PKH1(), p->PlattenName, p->GetBreite(), p->GetHoehe(),
                         p->GetDicke());
  }
  ASSERT_EQ(seiten, 14);
  ASSERT_TRUE(QP.SaveToFile(pdf.string())) << QP.LastError();
}

TEST(HZNachweisPdf, EveryPageTypeWritesAndReadsBack) {
  karvelo::test::ScopedGlobals g;
  karvelo::test::TempFolder tmp;
  for (bool englisch : {false, true}) {
    SCOPED_TRACE(englisch ? "English" : "German");
    if (englisch) g.English();
    const auto pdf = tmp.path() / (englisch ? "Nachweise_en.pdf" : "Nachweise_de.pdf");
    Schreiben(pdf);
    const std::string info = karvelo::test::RunPoppler("pdfinfo", "", pdf);
    EXPECT_NE(karvelo::test::Squeezed(info).find("Pages: 14"), std::string::npos) << info;
    const std::string fonts = karvelo::test::RunPoppler("pdffonts", "", pdf);
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << fonts;
    const std::string text = karvelo::test::RunPoppler("pdftotext", "-layout", pdf);
    EXPECT_NE(text.find("4.1 Knicknachweis"), std::string::npos);
    EXPECT_NE(text.find("4.2 Schubspannung"), std::string::npos);
    EXPECT_NE(text.find("4.1 Montageteil"), std::string::npos);
    EXPECT_NE(text.find(englisch ? "Page 14/17 PK-H" : "Seite 14/17 PK-H"), std::string::npos);
    karvelo::test::SheetAufheben(pdf);
  }
}

}  // namespace
