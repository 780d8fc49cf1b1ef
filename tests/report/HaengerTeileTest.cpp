// The parts of a panel hanger in side and front view: slope and offset, the
// script measures drawn to scale, the dowels, the inclined boxes and nuts,
// the front view's labels, holes and leaning tubes.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "model/panel/Haengezuganker.h"
#include "report/details/HaengerFront.h"
#include "report/details/HaengerSeite.h"
#include "tests/report/DetailblattTestSupport.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::PdfPage;
using karvelo::test::Ecken;
using karvelo::test::FormMitEcken;
using karvelo::test::KitTest;
using karvelo::test::OpsOf;

std::unique_ptr<THaengezuganker> Haenger(const std::string& Typ, const std::string& Stufe) {
  auto h = std::make_unique<THaengezuganker>();
  h->SetAnkertyp(Typ);
  h->SetLastStufe(Stufe);
  return h;
}

// Every shape of a page whose corners include all the points.
std::vector<const PdfOp*> AlleMitEcken(const PdfPage& page,
                                       std::initializer_list<std::pair<double, double>> Punkte) {
  std::vector<const PdfOp*> out;
  for (const PdfOp& op : page.ops) {
    PdfPage eine;
    eine.ops = {op};
    if (FormMitEcken(eine, Punkte) != nullptr) out.push_back(&op);
  }
  return out;
}

class HaengerTeileTest : public KitTest {};

TEST(HZ_Steigung, SlopeWithARunOfZeroIsVerticalNotADivisionByZero) {
  struct Fall {
    float Hoehe, Breite, sin, cos;
  } faelle[] = {{0, 100, 0, 1},
                {100, 0, 1, 0},
                {100, 100, 0.70710678f, 0.70710678f},
                {300, 400, 0.6f, 0.8f},
                {0, 0, 0, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.Hoehe << " / " << f.Breite);
    float s = -1, c = -1;
    HZ_Steigung(f.Hoehe, f.Breite, s, c);
    EXPECT_NUM_NEAR(s, f.sin, 1e-6);
    EXPECT_NUM_NEAR(c, f.cos, 1e-6);
  }
}

TEST_F(HaengerTeileTest, VerticalConnectionWithoutRunDrawsOnlyFiniteShapes) {
  // A run of 0 once divided by zero; now the connection simply stands upright.
  auto h_p = Haenger("PK-H1", "6,0");
  THaengezuganker& h = *h_p;
  HZ_Verbindung(doc_, qp_, 50, 50, 200, 0, h);
  HZ_Gewindestange(doc_, qp_, 50, 50, 200, 0, h);
  HZFront_Verbindung(doc_, qp_, 120, 50, 200, 0, h);
  EXPECT_EQ(qp_.DroppedOps(), 0);
  ASSERT_FALSE(Seite().ops.empty());
  // The axis is vertical.
  const auto linien = OpsOf(Seite(), PdfOpKind::Line);
  bool achse = false;
  for (const PdfOp* l : linien)
    achse = achse || (l->x == 50 && l->x2 == 50 && l->y == 50 && l->y2 == 250);
  EXPECT_TRUE(achse);
}

TEST(HZ_Versatz, OffsetOfTheAModelsFromTheirScript) {
  EXPECT_NUM_NEAR(HZ_Versatz(*Haenger("PK-H1A", "6,0")), 3.5f, 1e-6);  // 3 / 2 + 2
  EXPECT_NUM_NEAR(HZ_Versatz(*Haenger("PK-H1", "6,0")), 0, 0);
  EXPECT_NUM_NEAR(HZ_Versatz(*Haenger("PK-H2", "38,0")), 0, 0);
  EXPECT_GT(HZ_Versatz(*Haenger("PK-H2A", "6,0")), 0);
  auto ohne_p = Haenger("PK-H1A", "6,0");
  THaengezuganker& ohne = *ohne_p;
  ohne.Dateien[1] = "KEINSKRIPT";
  EXPECT_NUM_NEAR(HZ_Versatz(ohne), 0, 0);
}

TEST(HZ_Duebel, DiametersFromTheAccessorySlots) {
  auto h_p = Haenger("PK-H1", "22,0");
  THaengezuganker& h = *h_p;
  const float d = h.GetDurchmesser();
  h.Zubehoer.assign(6, std::nullopt);
  EXPECT_NUM_NEAR(HZ_DuebelOben(h), d, 0);
  EXPECT_NUM_NEAR(HZ_DuebelUnten(h), d, 0);
  h.Zubehoer[1] = TZubehoer::Neu("Betonschraube M12", "1", "P", 1, 15, 1, 0);
  h.Zubehoer[3] = TZubehoer::Neu("Ankerbolzen M10", "2", "P", 1, 15, 1, 0);
  EXPECT_NUM_NEAR(HZ_DuebelOben(h), 12, 0);
  EXPECT_NUM_NEAR(HZ_DuebelUnten(h), 10, 0);
  // A lower accessory without a thread size: the lower dowel has none, the
  // insert falls back to the hanger's diameter.
  h.Zubehoer[4] = TZubehoer::Neu("Klebeanker", "3", "P", 1, 15, 1, 0);
  EXPECT_NUM_NEAR(HZ_DuebelUnten(h), 0, 0);
  EXPECT_NUM_NEAR(HZ_DuebelEinbauteil(h), d, 0);
}

TEST_F(HaengerTeileTest, UpperPartOfModelOneToTheScriptsMeasuresWithItsDowelTwice) {
  // Level 1 script: back plate 25 up, side plate 45 down and 22 deep, 3 thick.
  auto h_p = Haenger("PK-H1", "6,0");
  THaengezuganker& h = *h_p;
  float V = 9, DV = 0;
  HZ_Oben(doc_, qp_, 50, 100, h, V, DV);
  EXPECT_NUM_NEAR(V, 0, 0);
  EXPECT_NUM_NEAR(DV, 3, 1e-6);
  EXPECT_NE(FormMitEcken(Seite(), {{50, 100}, {67, 100}, {72, 105}, {72, 145}, {50, 145}}),
            nullptr);
  EXPECT_NE(FormMitEcken(Seite(), {{50, 100}, {50, 75}, {53, 75}, {53, 100}}), nullptr);
  // The dowel's rod from the back plate along +x, 2 D long, visible and again hidden.
  const float D = h.GetDurchmesser(), r = D / 2;
  const auto staebe = AlleMitEcken(Seite(), {{53, 100 - r + 2}, {53 + 2 * D, 100 - r + 2}});
  ASSERT_EQ(staebe.size(), 2u);
  EXPECT_EQ(staebe[0]->option, 2);
  EXPECT_EQ(staebe[1]->option, 0);
  EXPECT_FALSE(staebe[1]->dash.empty());
}

TEST_F(HaengerTeileTest, LowerPartIsTheModelOnePartTurned) {
  auto h_p = Haenger("PK-H2", "6,0");
  THaengezuganker& h = *h_p;
  float DV = 0;
  HZ_Unten(doc_, qp_, 150, 100, h, DV);
  EXPECT_NUM_NEAR(DV, 3, 1e-6);
  EXPECT_NE(FormMitEcken(Seite(), {{150, 100}, {133, 100}, {128, 95}, {128, 55}, {150, 55}}),
            nullptr);
  EXPECT_NE(FormMitEcken(Seite(), {{150, 100}, {150, 125}, {147, 125}, {147, 100}}), nullptr);
}

TEST_F(HaengerTeileTest, AModelUpperPartWithItsPlateDepthChain) {
  // PK-H1A level 1: plate 80 deep, 20 overhang, 3 thick; bracket 30 wide, 2 thick.
  auto h_p = Haenger("PK-H1A", "6,0");
  THaengezuganker& h = *h_p;
  float V = 0, DV = 0;
  HZ_Oben(doc_, qp_, 100, 100, h, V, DV);
  EXPECT_NUM_NEAR(DV, 80, 1e-6);
  EXPECT_NUM_NEAR(V, 3.5f, 1e-6);
  EXPECT_NE(FormMitEcken(Seite(), {{0, 98}, {0, 95}, {100, 95}}), nullptr);  // top plate
  EXPECT_NE(FormMitEcken(Seite(), {{98, 100}, {72, 100}, {72, 98}, {98, 98}}), nullptr);
  EXPECT_NE(karvelo::test::FindText(Seite(), "80"), nullptr);  // the chain of the plate depth
}

TEST_F(HaengerTeileTest, ConnectionTubeAndRodFromTheConnectionScript) {
  // PK-H1 level 1 connection: tube 80 from the end, 25 long, diameter 16;
  // flat bars 20 from the end and 85 long. Horizontal here (drop 0).
  auto h_p = Haenger("PK-H1", "6,0");
  THaengezuganker& h = *h_p;
  HZ_Verbindung(doc_, qp_, 20, 100, 0, 300, h);
  EXPECT_NE(FormMitEcken(Seite(), {{100, 108}, {100, 92}, {125, 92}, {125, 108}}), nullptr);
  // The lower end's tube from 80 before the lower end inwards.
  EXPECT_NE(FormMitEcken(Seite(), {{240, 92}, {240, 108}, {215, 108}, {215, 92}}), nullptr);
  Neu();
  HZ_Gewindestange(doc_, qp_, 20, 100, 0, 300, h);
  // Rod from Abstand + Laenge - RLaenge - 2 D at each end, visible with threads.
  const float D = h.GetDurchmesser(), a = 20 + 85 - 25 - 2 * D;
  EXPECT_NE(FormMitEcken(Seite(), {{20 + a, 100 + D / 2}, {320 - a, 100 - D / 2}}), nullptr);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Line).size(), 2u);
}

TEST_F(HaengerTeileTest, InclinedBoxDrawnBackwardsIsTheSameBox) {
  const float s = 0.6f, c = 0.8f;
  HZ_KastenWinkel(doc_, qp_, 10, 10, s, c, 50, 4, 2, 0);
  HZ_KastenWinkel(doc_, qp_, 10 + 50 * c, 10 + 50 * s, s, c, -50, -4, 2, 0);
  const auto formen = OpsOf(Seite(), PdfOpKind::Path);
  ASSERT_EQ(formen.size(), 2u);
  auto a = Ecken(*formen[0]), b = Ecken(*formen[1]);
  ASSERT_EQ(a.size(), 4u);
  ASSERT_EQ(b.size(), 4u);
  for (const auto& p : a) {
    bool da = false;
    for (const auto& q : b) da = da || (std::fabs(p.x - q.x) < 1e-4 && std::fabs(p.y - q.y) < 1e-4);
    EXPECT_TRUE(da) << p.x << " " << p.y;
  }
  // Thread lines only with Abst and Linie 2; a hidden box is dashed and open.
  Neu();
  HZ_KastenWinkel(doc_, qp_, 0, 0, 0, 1, 30, 5, 2, 2);
  const auto linien = OpsOf(Seite(), PdfOpKind::Line);
  ASSERT_EQ(linien.size(), 2u);
  EXPECT_NUM_NEAR(std::fabs(linien[0]->y), 3, 1e-6);
  Neu();
  HZ_KastenWinkel(doc_, qp_, 0, 0, 0, 1, 30, 5, 0, 2);
  ASSERT_EQ(Seite().ops.size(), 1u);
  EXPECT_EQ(Seite().ops[0].option, 0);
}

TEST_F(HaengerTeileTest, DowelTableOfTheFourDirections) {
  // M16: rod 32 long, DIN 125 washer 3 thick.
  struct Fall {
    int32_t Richtung;
    double x0, y0, x1, y1;  // the rod's end points on its axis
  } faelle[] = {{1, 100, 100, 132, 100},
                {-1, 68, 100, 100, 100},
                {2, 100, 100, 100, 132},
                {-2, 100, 68, 100, 100}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Richtung);
    Neu();
    HZ_Schraube(doc_, qp_, 100, 100, 16, f.Richtung, 2);
    const auto formen = OpsOf(Seite(), PdfOpKind::Path);
    ASSERT_FALSE(formen.empty());
    const karvelo::test::Rahmen r = karvelo::test::Umriss(*formen[0]);
    EXPECT_NUM_NEAR(f.Richtung == 1 || f.Richtung == -1 ? r.links : r.oben,
                    f.Richtung == 1 || f.Richtung == -1 ? f.x0 : f.y0, 1e-4);
    EXPECT_NUM_NEAR(f.Richtung == 1 || f.Richtung == -1 ? r.rechts : r.unten,
                    f.Richtung == 1 || f.Richtung == -1 ? f.x1 : f.y1, 1e-4);
  }
}

TEST_F(HaengerTeileTest, InsertOfBothFormsToTheScriptsMeasures) {
  // Level 1: channel 17 deep, bolt 8 x 28 with head 16 x 5; bar at 47 / 103.78.
  auto h1_p = Haenger("PK-H1", "6,0");
  THaengezuganker& h1 = *h1_p;
  float px = 0, py = 0;
  HZ_Einbauteil(doc_, qp_, 100, 100, 250, h1, px, py);
  EXPECT_NUM_NEAR(px, 47, 1e-4);
  EXPECT_NUM_NEAR(py, 103.78, 1e-4);
  EXPECT_NE(FormMitEcken(Seite(), {{117, 96}, {145, 96}, {145, 104}, {117, 104}}), nullptr);
  EXPECT_NE(FormMitEcken(Seite(), {{145, 92}, {150, 92}, {150, 108}, {145, 108}}), nullptr);
  // The bar reaches down to Unten.
  EXPECT_NE(FormMitEcken(Seite(), {{144, 350}, {150, 350}}), nullptr);

  // Level 8: angle 10 thick, bolt 13 x 87 with head 25 x 8, and a nut.
  Neu();
  auto h8_p = Haenger("PK-H1", "70,0");
  THaengezuganker& h8 = *h8_p;
  HZ_Einbauteil(doc_, qp_, 100, 100, 250, h8, px, py);
  EXPECT_NE(FormMitEcken(Seite(), {{110, 93.5}, {197, 93.5}, {197, 106.5}, {110, 106.5}}), nullptr);
  EXPECT_NE(FormMitEcken(Seite(), {{197, 87.5}, {205, 87.5}, {205, 112.5}}), nullptr);
  EXPECT_NE(FormMitEcken(Seite(), {{100, 60}, {110, 60}}),
            nullptr);  // the angle's leg at the opening

  // Without its scripts the insert is left out and nothing raises.
  Neu();
  auto ohne_p = BauteilKopie(h1);
  THaengezuganker& ohne = *ohne_p;
  ohne.Dateien[5] = "KEINSKRIPT";
  px = py = 7;
  HZ_Einbauteil(doc_, qp_, 100, 100, 250, ohne, px, py);
  EXPECT_TRUE(Seite().ops.empty());
  EXPECT_NUM_NEAR(px, 7, 0);
}

TEST_F(HaengerTeileTest, PartWithoutItsScriptIsLeftOut) {
  auto h_p = Haenger("PK-H1", "6,0");
  THaengezuganker& h = *h_p;
  for (std::string& d : h.Dateien) d = "KEINSKRIPT";
  float V = 1, DV = 2;
  EXPECT_NO_THROW(HZ_Oben(doc_, qp_, 0, 0, h, V, DV));
  EXPECT_NO_THROW(HZ_Unten(doc_, qp_, 0, 0, h, DV));
  EXPECT_NO_THROW(HZ_Verbindung(doc_, qp_, 0, 0, 100, 100, h));
  EXPECT_NO_THROW(HZFront_Oben(doc_, qp_, 0, 0, h, V, DV));
  EXPECT_NO_THROW(HZFront_Verbindung(doc_, qp_, 0, 0, 100, 100, h));
  EXPECT_TRUE(Seite().ops.empty());
  EXPECT_NUM_NEAR(V, 1, 0);
  EXPECT_NUM_NEAR(DV, 2, 0);
}

TEST(HZFront_Bezeichnung, ShortConnectionFormFromTheLetterAfterVerb) {
  auto h_p = Haenger("PK-H1A", "6,0");
  THaengezuganker& h = *h_p;
  h.Dateien[2] = "Grafik3DPKH1AVerbK1";
  EXPECT_EQ(HZFront_Bezeichnung(h, true), "PK-HO1AK");
  EXPECT_EQ(HZFront_Bezeichnung(h, false), "PK-HO1K");
  h.Dateien[2] = "Grafik3DPKH1AVerb1";  // the hanger code's "K"-less name
  EXPECT_EQ(HZFront_Bezeichnung(h, true), "PK-HO1A");
  EXPECT_EQ(HZFront_Bezeichnung(*Haenger("PK-H2A", "6,0"), true).substr(0, 8), "PK-HO2A");
  EXPECT_EQ(HZFront_Bezeichnung(*Haenger("PK-H2", "6,0"), true).substr(0, 6), "PK-HO2");
}

TEST_F(HaengerTeileTest, FrontHolesUpperAtItsSizeLowerTwoLarger) {
  auto h_p = Haenger("PK-H1", "22,0");
  THaengezuganker& h = *h_p;
  float V = 0, DV = 0;
  HZFront_Oben(doc_, qp_, 100, 100, h, V, DV);
  HZFront_Unten(doc_, qp_, 100, 300, h, DV);
  std::vector<double> radien;
  for (const PdfOp* k : OpsOf(Seite(), PdfOpKind::Circle))
    if (k->option == 0) radien.push_back(k->w / 2);
  ASSERT_EQ(radien.size(), 2u);
  EXPECT_NUM_NEAR(radien[0], h.RdlOben / 2, 1e-5);
  EXPECT_NUM_NEAR(radien[1], (h.RdlUnten + 2) / 2, 1e-5);
  EXPECT_NE(karvelo::test::FindText(Seite(), "Rdl. " + Runden(h.RdlUnten, 0)), nullptr);
}

TEST_F(HaengerTeileTest, LeaningTubeOpenOrClosedAndHidden) {
  HZFront_Rund(doc_, qp_, 50, 50, 0.6f, 0.8f, 100, 10, 2, 2, 0);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Box).size(), 1u);
  // Far end and its bore (solid), near bore (dashed).
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Ellipse).size(), 3u);
  const auto ellipsen = OpsOf(Seite(), PdfOpKind::Ellipse);
  EXPECT_NUM_NEAR(ellipsen[0]->y, 110, 1e-4);
  EXPECT_NUM_NEAR(ellipsen[0]->h, 16, 1e-4);  // 20 x cos
  Neu();
  HZFront_Rund(doc_, qp_, 50, 50, 0.6f, 0.8f, 100, 10, 0, 2, 1);  // a rod piece that continues
  EXPECT_TRUE(OpsOf(Seite(), PdfOpKind::Ellipse).empty());
  Neu();
  HZFront_Rund(doc_, qp_, 50, 50, 0.6f, 0.8f, 100, 10, 0, 0, 0);
  EXPECT_TRUE(OpsOf(Seite(), PdfOpKind::Box).empty());
  for (const PdfOp& op : Seite().ops) {
    EXPECT_EQ(op.option, 0);
    EXPECT_FALSE(op.dash.empty());
  }
}

}  // namespace
