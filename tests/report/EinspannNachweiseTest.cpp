// The detailed proof of the restraint report on the recording backend: the
// heights of the proof blocks against their real advance, the page fill of
// the proofs driver, the profile values page's tables and notes, the marks
// (failing checks, a pulled compression bearing, the weld-thickness rule),
// the colour of a failed percentage in the result tables,
// the combination each block names, and the overview's formulas, which
// must evaluate to the values printed beside them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "core/Wertung.h"
#include "document/Dokument.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/EinspannNachweise.h"
#include "report/ej/PKEBericht.h"
#include "report/ej/PKENachweisRechnung.h"
#include "report/ej/PKENachweise.h"
#include "report/ej/PKEPlattenStatik.h"
#include "report/ej/PKESatz.h"
#include "report/ej/PKEUebersicht.h"
#include "tests/report/EinspannNachweisProjekt.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace einspann_nachweise_test {

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::PdfPage;
using karvelo::test::FindText;
using karvelo::test::OpsOf;
using karvelo::test::TextOps;

std::vector<const TFertigteilEJ*> Platten(const karvelo::Dokument& d) {
  std::vector<const TFertigteilEJ*> v;
  for (const auto& p : d.FE.Objekte) v.push_back(p.get());
  return v;
}

std::vector<bool> Nur(int32_t abschnitt) {
  std::vector<bool> f(PKEAbschnitte, false);
  f[static_cast<std::size_t>(abschnitt)] = true;
  return f;
}

// Whether a page holds a text starting with `anfang`.
bool HatText(const PdfPage& s, const std::string& anfang) {
  for (const PdfOp* op : TextOps(s)) {
    if (op->text.rfind(anfang, 0) == 0) return true;
  }
  return false;
}

// Pictures drawn on a page with a given id.
int32_t Bilder(const PdfPage& s, int32_t id) {
  int32_t n = 0;
  for (const PdfOp* op : OpsOf(s, PdfOpKind::Image)) n += op->image == id ? 1 : 0;
  return n;
}

// The picture drawn as a mark at x on the text line at y (marks stand on a
// line: their box reaches 2/3 of their size above it), or 0.
int32_t MarkeAuf(const PdfPage& s, double x, double y) {
  for (const PdfOp* op : OpsOf(s, PdfOpKind::Image)) {
    if (std::fabs(op->x - x) < 0.01 && std::fabs(op->y + 2 * op->h / 3 - y) < 0.01)
      return op->image;
  }
  return 0;
}

// Evaluates a formula text as printed (decimal commas, + - * / and
// brackets, a minus before a number or bracket).
class Ausdruck {
 public:
  explicit Ausdruck(std::string t) : t_(std::move(t)) {}
  double Wert() {
    const double v = Summe();
    Leer();
    if (i_ != t_.size()) throw std::runtime_error("not a formula: " + t_);
    return v;
  }

 private:
  void Leer() {
    while (i_ < t_.size() && t_[i_] == ' ') ++i_;
  }
  double Summe() {
    double v = Produkt();
    for (Leer(); i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-'); Leer()) {
      const char op = t_[i_++];
      const double r = Produkt();
      v = op == '+' ? v + r : v - r;
    }
    return v;
  }
  double Produkt() {
    double v = Faktor();
    for (Leer(); i_ < t_.size() && (t_[i_] == '*' || t_[i_] == '/'); Leer()) {
      const char op = t_[i_++];
      const double r = Faktor();
      v = op == '*' ? v * r : v / r;
    }
    return v;
  }
  double Faktor() {
    Leer();
    if (i_ < t_.size() && t_[i_] == '-') {
      ++i_;
      return -Faktor();
    }
    if (i_ < t_.size() && t_[i_] == '(') {
      ++i_;
      const double v = Summe();
      Leer();
      if (i_ >= t_.size() || t_[i_] != ')') throw std::runtime_error("bracket: " + t_);
      ++i_;
      return v;
    }
    std::string z;
    while (i_ < t_.size() &&
           (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == ',' || t_[i_] == '.')) {
      z += t_[i_] == ',' ? '.' : t_[i_];
      ++i_;
    }
    if (z.empty()) throw std::runtime_error("number expected: " + t_);
    return std::stod(z);
  }
  std::string t_;
  std::size_t i_ = 0;
};

class EinspannNachweiseTest : public karvelo::test::GlobalsTest {
 protected:
  EinspannNachweiseTest() {
    karvelo::test::EinspannNachweisProjektFuellen(d_);
    dok_.DokumentBeginnen(qp_);
    PKE_DokumentEinrichten(dok_);
  }
  const TFertigteilEJ& P(int32_t i) const { return d_.FE[i]; }
  // The panel's data as the report hands them to its blocks.
  PKENachweisDaten Daten(const TFertigteilEJ& p, const TPKEErgebnis& e) const {
    return {p, *p.PKE[0], e.Auswertung};
  }
  const PdfPage& Seite() const { return qp_.Page(qp_.CurrentPage()); }

  karvelo::Dokument d_;
  TPdfDokument dok_;
  karvelo::PdfWriter qp_;
};

// --- Heights and the page fill -----------------------------------------------------------

// Every height function returns exactly the distance its block moves the
// line, for every panel of the project (both kinds of compression bearing),
// with and without combinations that pull the bearing (3.8 and 5.1 then
// name them on a line of their own).
TEST_F(EinspannNachweiseTest, EveryBlockAdvancesByItsHeight) {
  const float zeilen[12] = {7, 7, 7, 15.5f, 13.5f, 17.5f, 13, 0, 15.5f, 10.5f, 10.5f, 6};
  for (int32_t i = 0; i < d_.FE.Anzahl(); ++i) {
    for (const bool gezogen : {false, true}) {
      SCOPED_TRACE(P(i).PlattenName + (gezogen ? ", pulled" : ", pressed"));
      TPKEErgebnis e = PKE_Ergebnis(P(i));
      e.Auswertung.DrucklagerGezogen =
          gezogen ? std::vector<int32_t>{2, 11} : std::vector<int32_t>{};
      const PKENachweisDaten D = Daten(P(i), e);
      const bool J = D.Anker.GetAnkerTyp(true).find('J') != std::string::npos;
      const auto& bloecke = PKE_NachweisBloecke();
      ASSERT_EQ(bloecke.size(), 12u);
      for (std::size_t k = 0; k < bloecke.size(); ++k) {
        SCOPED_TRACE(bloecke[k].Name);
        float j = 30;
        bloecke[k].Zeichnen(dok_, qp_, D, j);
        const float h = bloecke[k].Hoehe(dok_, D);
        EXPECT_NUM_NEAR(j - 30, h, 1e-4);
        float erwartet = k == 7 ? (J ? 13.0f : 16.0f) : zeilen[k];
        if (gezogen && (k == 7 || k == 9)) erwartet += 1;
        EXPECT_NUM_NEAR(h, erwartet * dok_.zh, 1e-4);
        qp_.NewPage();
      }
    }
  }
}

// The proofs take three pages: 3.1 to 3.5, 3.6 to 3.8, then 4.1 and 5.1 to
// 5.3, each page ending where its last block ends.
TEST_F(EinspannNachweiseTest, ProofPagesEndAtTheLineOfTheirLastBlock) {
  struct Fall {
    int32_t Platte;
    float Seite2, Seite3;
  };
  // Panel 0 has anchors with adjustment (J), panel 1 without; panel 1's
  // handrail load pulls its compression bearing in some combinations, which
  // 3.8 and 5.1 name on a line more each.
  for (const Fall f : {Fall{0, 225.75f, 230.25f}, Fall{1, 243.75f, 234.75f}}) {
    SCOPED_TRACE(P(f.Platte).PlattenName);
    const TPKEErgebnis e = PKE_Ergebnis(P(f.Platte));
    const PKENachweisDaten D = Daten(P(f.Platte), e);
    int32_t block = 1;
    EXPECT_NUM_NEAR(PKE_Nachweise(dok_, qp_, D, block), 259.5, 1e-3);
    EXPECT_EQ(block, 6);
    qp_.NewPage();
    EXPECT_NUM_NEAR(PKE_Nachweise(dok_, qp_, D, block), f.Seite2, 1e-3);
    EXPECT_EQ(block, 9);
    // The chapter 4 heading went with its block to the next page.
    EXPECT_FALSE(HatText(Seite(), "4.0 Nachweise"));
    qp_.NewPage();
    EXPECT_NUM_NEAR(PKE_Nachweise(dok_, qp_, D, block), f.Seite3, 1e-3);
    EXPECT_EQ(block, 13);
    EXPECT_NE(FindText(Seite(), "4.0 Nachweise - Grenzzustand der Gebrauchstauglichkeit"), nullptr);
    EXPECT_NE(FindText(Seite(), "5.0 Auflagerlasten"), nullptr);
    EXPECT_EQ(FindText(Seite(), "4.0 Nachweise - Grenzzustand der Gebrauchstauglichkeit")->y, 30);
    // With every block drawn a further call draws nothing.
    qp_.NewPage();
    EXPECT_EQ(PKE_Nachweise(dok_, qp_, D, block), 30);
    EXPECT_EQ(block, 13);
    EXPECT_TRUE(Seite().ops.empty());
    qp_.NewPage();
  }
}

// A block taller than a page is drawn on the page it starts (cut at its
// foot) instead of making the proofs endless.
TEST_F(EinspannNachweiseTest, BlockTallerThanAPageIsDrawnOnItsOwnPage) {
  dok_.zh = 25;  // 3.6 is then 437.5 mm high
  const TPKEErgebnis e = PKE_Ergebnis(P(0));
  const PKENachweisDaten D = Daten(P(0), e);
  int32_t block = 1, seiten = 0;
  while (block <= PKENachweisBlockAnzahl && seiten < 20) {
    PKE_Nachweise(dok_, qp_, D, block);
    qp_.NewPage();
    ++seiten;
  }
  EXPECT_EQ(block, 13);
  EXPECT_EQ(seiten, 12);
}

// The dry run counts what the section draws: one profile values page and
// three proof pages per chosen panel.
TEST_F(EinspannNachweiseTest, DetailedProofSectionCountsFourPagesPerChosenPanel) {
  d_.FE[2].Drucken = false;
  const int32_t n = PKE_Seitenzahl(Platten(d_), d_.ProjDaten, Nur(kPKEDetailnachweis));
  EXPECT_EQ(n, 4 * (d_.FE.Anzahl() - 1));
  EXPECT_EQ(PKE_Seitenzahl(Platten(d_), d_.ProjDaten, Nur(kPKEUebersicht)), d_.FE.Anzahl() - 1);
}

// --- What the blocks print ---------------------------------------------------------------

// Each block names the combination that governs its check, as the load-case
// page numbers them, and prints the model's value there.
TEST_F(EinspannNachweiseTest, BlocksNameTheGoverningCombinationAndPrintItsValues) {
  for (int32_t i = 0; i < d_.FE.Anzahl(); ++i) {
    SCOPED_TRACE(P(i).PlattenName);
    const TPKEErgebnis e = PKE_Ergebnis(P(i));
    const PKENachweisDaten D = Daten(P(i), e);
    const TEinspannAuswertung& A = e.Auswertung;
    const auto& bloecke = PKE_NachweisBloecke();
    for (std::size_t k = 0; k < bloecke.size(); ++k) {
      SCOPED_TRACE(bloecke[k].Name);
      float j = 30;
      bloecke[k].Zeichnen(dok_, qp_, D, j);
      const int32_t c = A.Kombination(static_cast<int32_t>(k));
      EXPECT_TRUE(HatText(Seite(), PKE_LastfallText(c))) << c;
      qp_.NewPage();
    }
    // The utilisations, as the page's check groups show them.
    const PKENachweisWerte w = PKE_NachweisWerte(D);
    for (std::size_t k = 0; k < 9; ++k) {
      EXPECT_EQ(w.Eta[k], e.Auslastung[k]) << k;
      float j = 30;
      bloecke[k].Zeichnen(dok_, qp_, D, j);
      EXPECT_TRUE(HatText(Seite(), Runden(w.Eta[k], 2))) << k;
      qp_.NewPage();
    }
    EXPECT_NUM_NEAR(w.w_vorh, e.w, 1e-5);
    EXPECT_EQ(w.Lager[0], P(i).Drucklager_Vertikal(D.Anker, A.M_id[D.K(9)], A.V_zd[D.K(9)]));
  }
}

// A failing check shows the cross, a passing one the tick: the tall panel
// on level 1 anchors fails all of its checks.
TEST_F(EinspannNachweiseTest, FailingBlockShowsTheCross) {
  for (const int32_t i : {0, 3}) {
    const TPKEErgebnis e = PKE_Ergebnis(P(i));
    const PKENachweisDaten D = Daten(P(i), e);
    float j = 30;
    PKE_Nachweis_3_1(dok_, qp_, D, j);
    const int32_t soll = i == 3 ? dok_.HakenNegativ : dok_.HakenPositiv;
    EXPECT_EQ(Bilder(Seite(), soll), 1) << i;
    EXPECT_EQ(Bilder(Seite(), i == 3 ? dok_.HakenPositiv : dok_.HakenNegativ), 0) << i;
    qp_.NewPage();
  }
}

// Where the moment reverses, the compression bearing is pulled: block 3.8
// proves the magnitude of its force (a tick while it holds) and names the
// combinations in which the bearing is pulled on a line of its own below η,
// in the report's language (it once stood in the grey remark column); the
// summary table marks it by the same ratio. It once showed the cross
// whatever the ratio.
TEST_F(EinspannNachweiseTest, PulledCompressionBearingIsProvenByTheSizeOfItsForce) {
  const TFertigteilEJ& p = P(0);
  TPKEErgebnis e = PKE_Ergebnis(p);
  TEinspannAuswertung& A = e.Auswertung;
  // Combination 3 (printed "Lastfall 3"), where the restraint moment pulls
  // the bearing a little.
  A.KombinationNr[7] = 2;
  A.V_zd[2] = 1;
  A.M_id[2] = -100;
  A.DrucklagerGezogen = {2};
  const PKENachweisDaten D = Daten(p, e);
  float Dd = 0, DRd = 0, y = 0, z = 0;
  const float eta = p.Nachweis_Drucklager(D.Anker, A.M_id[2], A.V_zd[2], Dd, DRd, y, z);
  ASSERT_LT(Dd, 0);
  EXPECT_NUM_REL(eta, std::fabs(Dd) / DRd, 1e-6);
  ASSERT_LT(eta, 1);

  for (const int32_t sprache : {karvelo::kDeutsch, karvelo::kEnglisch}) {
    const karvelo::SprachBereich bereich(sprache);
    float j = 30;
    PKE_Nachweis_3_8(dok_, qp_, D, j);
    EXPECT_TRUE(HatText(Seite(), Runden(Dd, 2) + " kN"));
    EXPECT_TRUE(HatText(Seite(), PKE_LastfallText(2)));
    const std::string gezogen =
        sprache == karvelo::kDeutsch
            ? "Das Drucklager ist in Lastfall 3 gezogen; die Zugkraft ist zu verankern."
            : "The compression bearing is pulled in load case 3; the tension must be anchored.";
    const PdfOp* zeile = FindText(Seite(), gezogen);
    const PdfOp* etaText = FindText(Seite(), Runden(eta, 2));
    ASSERT_NE(zeile, nullptr) << gezogen;
    ASSERT_NE(etaText, nullptr);
    // Black, at the symbols' column, one line below η; nothing in the
    // remark column of the η line.
    EXPECT_NUM_NEAR(zeile->x, dok_.tabs[2], 1e-4);
    EXPECT_NUM_NEAR(zeile->y, etaText->y + dok_.zh, 1e-4);
    EXPECT_EQ(zeile->textColor, (karvelo::PdfColor{0, 0, 0}));
    for (const PdfOp* op : TextOps(Seite())) {
      EXPECT_FALSE(std::fabs(op->y - etaText->y) < 1e-4 && op->x > dok_.tabs[9] + 20) << op->text;
    }
    EXPECT_EQ(Bilder(Seite(), dok_.HakenPositiv), 1);
    EXPECT_EQ(Bilder(Seite(), dok_.HakenNegativ), 0);
    qp_.NewPage();
  }
  // A bearing pressed in every combination says nothing of the kind.
  const TPKEErgebnis gedrueckt = PKE_Ergebnis(p);
  ASSERT_TRUE(gedrueckt.Auswertung.DrucklagerGezogen.empty());
  float j = 30;
  PKE_Nachweis_3_8(dok_, qp_, Daten(p, gedrueckt), j);
  EXPECT_FALSE(HatText(Seite(), "Das Drucklager ist"));
  qp_.NewPage();
  PKE_StatischeBerechnung(dok_, qp_, D, {});
  // Row 8 of table 3.0 stands at 211.3 + 8 · 6.3.
  EXPECT_EQ(MarkeAuf(Seite(), 83, 211.3 + 8 * 6.3), dok_.HakenPositiv);
  EXPECT_EQ(MarkeAuf(Seite(), 83, 211.3 + 1 * 6.3), dok_.HakenPositiv);
}

// A panel whose compression bearing is pulled in some combinations while
// others press it harder (a handrail load of 2 kN/m): the governing force
// is positive, but the tables print negative bearing forces. Every page that
// prints compression-bearing forces names the combinations in which the
// bearing is pulled and says that the tension must be anchored, in the
// report's language: the overview's matrix, the load-case page, the
// statics sheet (in its note box), the profile values page, proof 3.8 and
// proof 5.1. A pressed bearing is named nowhere.
TEST_F(EinspannNachweiseTest, PulledCompressionBearingIsNamedOnEveryPageThatPrintsItsForce) {
  TFertigteilEJ gezogen;
  gezogen.PlattenName = "Gezogen";
  gezogen.SetHolmLast(2);
  gezogen.SetHolmHoehe(1200);
  for (auto& a : gezogen.PKE) a->SetLaststufe(4);
  gezogen.Neuberechnen();
  const TPKEErgebnis eg = PKE_Ergebnis(gezogen);
  const std::vector<int32_t>& liste = eg.Auswertung.DrucklagerGezogen;
  ASSERT_GT(liste.size(), 1u);
  ASSERT_GT(eg.D_d, 0);
  std::vector<std::string> nummern;
  for (const int32_t c : liste) nummern.push_back(std::to_string(c + 1));
  const std::string lastfaelle = karvelo::Join(nummern, ", ");

  const TFertigteilEJ& gedrueckt = P(0);
  const TPKEErgebnis ed = PKE_Ergebnis(gedrueckt);
  ASSERT_TRUE(ed.Auswertung.DrucklagerGezogen.empty());

  struct Seitenart {
    const char* name;
    std::function<void(const TFertigteilEJ&, const TPKEErgebnis&)> zeichnen;
    bool Kasten;  // wrapped in the note box of the statics sheet
  };
  const std::vector<Seitenart> seiten = {
      {"overview",
       [&](const TFertigteilEJ& p, const TPKEErgebnis& e) {
         PKE_Uebersicht(dok_, qp_, p, e.Auswertung);
       },
       false},
      {"load-case page",
       [&](const TFertigteilEJ& p, const TPKEErgebnis& e) {
         PKE_NachweisRechnung(dok_, qp_, p, e);
       },
       false},
      {"statics sheet",
       [&](const TFertigteilEJ& p, const TPKEErgebnis& e) { PKE_PlattenStatik(dok_, qp_, p, e); },
       true},
      {"profile values page",
       [&](const TFertigteilEJ& p, const TPKEErgebnis& e) {
         PKE_StatischeBerechnung(dok_, qp_, Daten(p, e), {});
       },
       false},
      {"3.8",
       [&](const TFertigteilEJ& p, const TPKEErgebnis& e) {
         float j = 30;
         PKE_Nachweis_3_8(dok_, qp_, Daten(p, e), j);
       },
       false},
      {"5.1",
       [&](const TFertigteilEJ& p, const TPKEErgebnis& e) {
         float j = 30;
         PKE_Nachweis_5_1(dok_, qp_, Daten(p, e), j);
       },
       false},
  };
  for (const int32_t sprache : {karvelo::kDeutsch, karvelo::kEnglisch}) {
    const karvelo::SprachBereich bereich(sprache);
    const std::string satz = sprache == karvelo::kDeutsch
                                 ? "Das Drucklager ist in den Lastfällen " + lastfaelle +
                                       " gezogen; die Zugkraft ist zu verankern."
                                 : "The compression bearing is pulled in load cases " + lastfaelle +
                                       "; the tension must be anchored.";
    for (const Seitenart& s : seiten) {
      SCOPED_TRACE(std::string(s.name) + (sprache == karvelo::kDeutsch ? ", German" : ", English"));
      s.zeichnen(gezogen, eg);
      if (s.Kasten) {
        // The note box from y 226 on, its lines read in order.
        std::string kasten;
        for (const PdfOp* op : TextOps(Seite())) {
          if (op->x > 157 && op->x < 160 && op->y > 228)
            kasten += (kasten.empty() ? "" : " ") + op->text;
        }
        EXPECT_EQ(kasten.rfind(satz, 0), 0u) << kasten;
        EXPECT_TRUE(Seite().cuts.empty());
      } else {
        EXPECT_NE(FindText(Seite(), satz), nullptr) << satz;
      }
      qp_.NewPage();
      s.zeichnen(gedrueckt, ed);
      for (const PdfOp* op : TextOps(Seite())) {
        EXPECT_EQ(op->text.find(sprache == karvelo::kDeutsch ? "Drucklager ist" : "is pulled"),
                  std::string::npos)
            << op->text;
      }
      qp_.NewPage();
    }
  }
}

// The result tables 3.0 and 4.0 print a failed utilisation in red beside its
// cross, a passing one in black: the tall panel on level 1 anchors fails
// its checks, the first panel passes them.
TEST_F(EinspannNachweiseTest, ResultTablesPrintAFailedPercentageRed) {
  for (const int32_t i : {0, 3}) {
    SCOPED_TRACE(i);
    const TPKEErgebnis e = PKE_Ergebnis(P(i));
    const PKENachweisDaten D = Daten(P(i), e);
    const PKENachweisWerte w = PKE_NachweisWerte(D);
    PKE_StatischeBerechnung(dok_, qp_, D, {});
    int32_t rot = 0;
    for (std::size_t k = 0; k < 9; ++k) {
      SCOPED_TRACE(k);
      // 3.1 to 3.8 in the left table, 4.1 in the right one, each in its
      // value column on its row.
      const double x = k < 8 ? 69.5 : 169.5;
      const double zeile = 211.3 + static_cast<double>(k < 8 ? k + 1 : 1) * 6.3;
      const karvelo::Prozent soll = karvelo::ProzentVon(w.Eta[k], 1.0f, {2, false, false});
      const PdfOp* wert = nullptr;
      for (const PdfOp* op : TextOps(Seite())) {
        if (op->text == soll.Text && std::fabs(op->y - zeile) < 0.01 &&
            std::fabs(op->x + op->width / 2 - x) < 1)
          wert = op;
      }
      ASSERT_NE(wert, nullptr) << soll.Text;
      EXPECT_EQ((wert->textColor == karvelo::PdfColor{1, 0, 0}), soll.Rot);
      rot += soll.Rot ? 1 : 0;
    }
    EXPECT_EQ(rot > 0, i == 3);
    qp_.NewPage();
  }
}

// The weld-thickness line is marked by its rule, the weld by its ratio.
TEST_F(EinspannNachweiseTest, WeldThicknessLineIsMarkedByItsRule) {
  const TPKEErgebnis e = PKE_Ergebnis(P(3));
  const PKENachweisDaten D = Daten(P(3), e);
  ASSERT_LE(Nachweis_Nahtdicke(D.Anker), 1);
  ASSERT_GT(e.Auslastung[5], 1.03f);
  float j = 30;
  PKE_Nachweis_3_6(dok_, qp_, D, j);
  const PdfOp* regel = nullptr;
  for (const PdfOp* op : TextOps(Seite())) {
    if (op->text.rfind("2 mm", 0) == 0) regel = op;
  }
  ASSERT_NE(regel, nullptr);
  EXPECT_EQ(MarkeAuf(Seite(), 126, regel->y), dok_.HakenPositiv);
  EXPECT_EQ(Bilder(Seite(), dok_.HakenNegativ), 1);  // the weld itself fails
}

// The interaction proof whose formula gives 0,98 while its condition
// M_y,d / M*_y gives 1,05 (8 % of N_pl,d, 99,9 % of M_pl,y,d): the condition
// line carries the cross, and so does η, the proof's last line, though its
// value lies below 1 (it carried a tick); the value the profile page and
// the summary take fails.
TEST_F(EinspannNachweiseTest, InteractionFailingItsConditionEndsWithTheCross) {
  TPKEErgebnis e = PKE_Ergebnis(P(0));
  const PKENachweisDaten D = Daten(P(0), e);
  const std::size_t c = D.K(3);
  e.Auswertung.N_d[c] = 0.08f * D.Anker.GetN_pld();
  e.Auswertung.M_yd[c] = 0.999f * D.Anker.GetM_plyd();
  float M_y = 0;
  const std::array<float, 2> w =
      Nachweis_Interaktion(D.Anker, e.Auswertung.N_d[c], e.Auswertung.M_yd[c], M_y);
  ASSERT_GT(w[0], 1.03f);
  ASSERT_LT(w[1], 1);
  EXPECT_EQ(PKE_NachweisWerte(D).Eta[3], w[0]);
  float j = 30;
  PKE_Nachweis_3_4(dok_, qp_, D, j);
  const PdfOp* eta = FindText(Seite(), Runden(w[1], 2));
  ASSERT_NE(eta, nullptr);
  EXPECT_EQ(MarkeAuf(Seite(), dok_.tabs[9], eta->y), dok_.HakenNegativ);
  EXPECT_EQ(Bilder(Seite(), dok_.HakenNegativ), 2);
  EXPECT_EQ(Bilder(Seite(), dok_.HakenPositiv), 0);
}

// The anchorage block shows the larger of the required and the minimum
// length's ratio, both in cm.
TEST_F(EinspannNachweiseTest, AnchorageRatioIsTheLargerOfRequiredAndMinimum) {
  for (const int32_t i : {0, 3}) {
    const TPKEErgebnis e = PKE_Ergebnis(P(i));
    const PKENachweisDaten D = Daten(P(i), e);
    const float Mi = e.Auswertung.M_id[D.K(6)];
    float l = 0, a = 0;
    const float erf = P(i).Nachweis_Verankerungslaenge(D.Anker, Mi, l, a);
    const float min = P(i).Nachweis_Verankerungslaenge_Min(D.Anker);
    const float eta = PKE_NachweisWerte(D).Eta[6];
    EXPECT_EQ(eta, std::max(erf, min)) << i;
    float j = 30;
    PKE_Nachweis_3_7(dok_, qp_, D, j);
    EXPECT_TRUE(HatText(Seite(), Runden(eta, 2))) << i;
    EXPECT_TRUE(HatText(Seite(), Runden(l, 2) + " cm")) << i;
    qp_.NewPage();
  }
  // Panel 0's minimum length governs, panel 3's required length.
  EXPECT_NUM_NEAR(PKE_NachweisWerte(Daten(P(0), PKE_Ergebnis(P(0)))).Eta[6], 216.0 / 350, 1e-6);
}

// A deflection just above its limit prints the decimals that show the
// excess: the present deflection above the permissible one as printed, and
// η with as many decimals as it needs beside its red warning (at u = 1,001
// it printed "1,61 mm", "1,61 mm" and "η = 1,00"). Below the limit two
// decimals stay.
TEST_F(EinspannNachweiseTest, DeflectionJustAboveItsLimitPrintsTheDecimalsThatShowTheExcess) {
  struct Fall {
    float u;
    const char* eta;  // η as printed
    int32_t marke;
  };
  const Fall faelle[] = {{1.001f, "1,001", dok_.WarnungRot},
                         {1.0004f, "1,0004", dok_.WarnungRot},
                         {0.97f, "0,97", dok_.HakenPositiv}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eta);
    TPKEErgebnis e = PKE_Ergebnis(P(0));
    TEinspannAuswertung& A = e.Auswertung;
    const PKENachweisDaten D = Daten(P(0), e);
    const std::size_t c = D.K(8);
    float a = 0, b = 0, w = 0, wzul = 0;
    // The deflection is linear in the moment: scale it to the utilisation.
    A.M_yd[c] *= f.u / P(0).Nachweis_Verformung(D.Anker, A.M_yd[c] / 1.4f, a, b, w, wzul);
    const float u = P(0).Nachweis_Verformung(D.Anker, A.M_yd[c] / 1.4f, a, b, w, wzul);
    ASSERT_NEAR(u, f.u, 2e-6);
    float j = 30;
    PKE_Nachweis_4_1(dok_, qp_, D, j);
    const PdfOp* eta = FindText(Seite(), f.eta);
    ASSERT_NE(eta, nullptr);
    EXPECT_EQ(MarkeAuf(Seite(), dok_.tabs[9], eta->y), f.marke);
    // The value of a line: the text ending in " mm" on the symbol's line.
    const auto wert = [&](const std::string& symbol) {
      const PdfOp* s = FindText(Seite(), symbol);
      EXPECT_NE(s, nullptr) << symbol;
      for (const PdfOp* op : TextOps(Seite())) {
        if (s != nullptr && std::fabs(op->y - s->y) < 1e-4 && op->text.size() > 3 &&
            op->text.compare(op->text.size() - 3, 3, " mm") == 0) {
          double v = 0;
          EXPECT_TRUE(karvelo::ParseDecimal(op->text.substr(0, op->text.size() - 3), v));
          return v;
        }
      }
      ADD_FAILURE() << "no value beside " << symbol;
      return 0.0;
    };
    const double vorh = wert("vorh. w"), zul = wert("zul. w");
    EXPECT_EQ(vorh > zul, f.u > 1) << vorh << " / " << zul;
    // At least two decimals: within half a unit of the second.
    EXPECT_NUM_NEAR(vorh, w, 0.005);
    EXPECT_NUM_NEAR(zul, wzul, 0.005);
    qp_.NewPage();
  }
}

// --- The profile values page ---------------------------------------------------------------

TEST_F(EinspannNachweiseTest, ProfilePageTablesStandWhereTheyBelong) {
  const TPKEErgebnis e = PKE_Ergebnis(P(0));
  PKE_StatischeBerechnung(dok_, qp_, Daten(P(0), e), {});
  const PdfPage& s = Seite();
  // Horizontal rules over a table's width and vertical rules at its edge.
  const auto regel = [&s](double x1, double x2, double y) {
    for (const PdfOp* op : OpsOf(s, PdfOpKind::Line)) {
      if (std::fabs(op->y - y) < 1e-3 && std::fabs(op->y2 - y) < 1e-3 &&
          std::fabs(op->x - x1) < 1e-3 && std::fabs(op->x2 - x2) < 1e-3)
        return true;
    }
    return false;
  };
  const auto senkrecht = [&s](double x, double y1, double y2) {
    for (const PdfOp* op : OpsOf(s, PdfOpKind::Line)) {
      if (std::fabs(op->x - x) < 1e-3 && std::fabs(op->x2 - x) < 1e-3 &&
          std::fabs(op->y - y1) < 1e-3 && std::fabs(op->y2 - y2) < 1e-3)
        return true;
    }
    return false;
  };
  // 3.0 from 208.15 to 264.85 between x 22 and 92.
  EXPECT_TRUE(regel(22, 92, 208.15));
  EXPECT_TRUE(regel(22, 92, 264.85));
  EXPECT_TRUE(senkrecht(22, 208.15, 264.85));
  EXPECT_TRUE(senkrecht(92, 208.15, 264.85));
  // 4.0 from 208.15 to 227.05 and 5.0 from 237.85 to 263.05, x 122 to 192.
  EXPECT_TRUE(senkrecht(122, 208.15, 227.05));
  EXPECT_TRUE(senkrecht(192, 237.85, 263.05));
  EXPECT_NUM_NEAR(FindText(s, "5.0 Auflagerkräfte")->y, 234.7, 1e-3);
  // Row 2 of 4.0 (the deflection) has no rule above it and no mark.
  EXPECT_FALSE(regel(122, 192, 211.3 + 2 * 6.3 - 3.15));
  EXPECT_EQ(MarkeAuf(s, 183, 211.3 + 2 * 6.3), 0);
  EXPECT_EQ(MarkeAuf(s, 183, 211.3 + 1 * 6.3), dok_.HakenPositiv);
  EXPECT_TRUE(HatText(s, Runden(e.w, 2) + " mm"));
  // Value tables end about 194 mm.
  EXPECT_NUM_NEAR(FindText(s, "Plastische Querkraft :")->y, 189.8, 1e-3);
  EXPECT_NE(FindText(s, "Brekkstad-Bemessungsprogramm KARVELOstructor 3.1.89"), nullptr);
  EXPECT_NE(FindText(s, "E1"), nullptr);
}

TEST_F(EinspannNachweiseTest, StainlessBarsNoteTheirApproval) {
  struct Fall {
    int32_t Platte;
    const char* Hinweis;
  };
  // Panel 1: stainless 14 mm, panel 2: stainless 16 mm, panel 0 ordinary.
  for (const Fall f : {Fall{1, "(aus Edelstahl mit Zulassung)"},
                       Fall{2, "(aus Edelstahl ohne Zulassung)"}, Fall{0, nullptr}}) {
    const TPKEErgebnis e = PKE_Ergebnis(P(f.Platte));
    PKE_StatischeBerechnung(dok_, qp_, Daten(P(f.Platte), e), {});
    EXPECT_EQ(HatText(Seite(), "(aus Edelstahl"), f.Hinweis != nullptr) << f.Platte;
    if (f.Hinweis != nullptr) {
      EXPECT_NE(FindText(Seite(), f.Hinweis), nullptr) << f.Platte;
      EXPECT_EQ(P(f.Platte).PKE[0]->GetBewehrungDurchmesser(), f.Platte == 1 ? 14 : 16);
    }
    qp_.NewPage();
  }
}

// An anchor type without a picture reports string 300 once for the whole
// report, and the rest of every page is drawn.
TEST_F(EinspannNachweiseTest, MissingPictureIsReportedOnceAndThePageGoesOn) {
  for (int32_t i = 0; i < 2; ++i) {
    for (auto& a : d_.FE[i].PKE) a->SetAnkertyp("PK-X");
  }
  karvelo::test::TempFolder tmp;
  std::vector<std::string> meldungen;
  ASSERT_TRUE(PKE_pdfErstellen(Platten(d_), d_.ProjDaten, (tmp.path() / "a.pdf").string(),
                               Nur(kPKEDetailnachweis),
                               [&](const std::string& m) { meldungen.push_back(m); }));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0], "Fehler! Kein Bild.");

  std::string gemeldet;
  PKE_StatischeBerechnung(dok_, qp_, Daten(P(0), PKE_Ergebnis(P(0))),
                          [&](const std::string& m) { gemeldet = m; });
  EXPECT_EQ(gemeldet, "Fehler! Kein Bild.");
  EXPECT_EQ(FindText(Seite(), "Isometrie"), nullptr);
  EXPECT_EQ(FindText(Seite(), "Profilquerschnitt"), nullptr);
  EXPECT_NE(FindText(Seite(), P(0).PKE[0]->GetAnkerName()), nullptr);
  EXPECT_NE(FindText(Seite(), "5.0 Auflagerkräfte"), nullptr);
}

// The pages stay German in the English program; only the message follows
// the language.
TEST_F(EinspannNachweiseTest, PagesStayGermanInEnglish) {
  globals_.English();
  const TPKEErgebnis e = PKE_Ergebnis(P(0));
  const PKENachweisDaten D = Daten(P(0), e);
  int32_t block = 1;
  PKE_Nachweise(dok_, qp_, D, block);
  EXPECT_NE(FindText(Seite(), "3.0 Nachweise - Grenzzustände der Tragfähigkeit"), nullptr);
  qp_.NewPage();
  for (auto& a : d_.FE[0].PKE) a->SetAnkertyp("PK-X");
  std::string gemeldet;
  PKE_StatischeBerechnung(dok_, qp_, Daten(P(0), e), [&](const std::string& m) { gemeldet = m; });
  EXPECT_EQ(gemeldet, "Error! No picture.");
  EXPECT_NE(FindText(Seite(), "3.0 Ergebniszusammenfassung - GZT"), nullptr);
}

// --- The overview -------------------------------------------------------------------------

// Every formula of the four tables, computed as printed, gives the value
// printed beside it (the shares of a distribution add up to the load over
// the width instead), for every panel: wind on the inner faces, railing,
// handrail and additional dead load included.
TEST_F(EinspannNachweiseTest, OverviewFormulasGiveTheModelsValues) {
  for (int32_t i = 0; i < d_.FE.Anzahl(); ++i) {
    const TFertigteilEJ& p = P(i);
    SCOPED_TRACE(p.PlattenName);
    for (const auto& tabelle : PKE_UebersichtTabellen(p, *p.PKE[0])) {
      for (const PKEUebersichtZeile& z : tabelle) {
        SCOPED_TRACE(z.Symbol + "_" + z.Index + " = " + z.Formel);
        const double wert = Ausdruck(z.Wert).Wert();
        const std::size_t semikolon = z.Formel.find(';');
        if (semikolon != std::string::npos) {
          // A distribution: the value is the share of the larger magnitude.
          const double a = Ausdruck(z.Formel.substr(0, semikolon)).Wert();
          const double b = Ausdruck(z.Formel.substr(semikolon + 1)).Wert();
          EXPECT_NEAR(std::fabs(b) > std::fabs(a) ? b : a, wert, 2e-4);
          continue;
        }
        const double f = Ausdruck(z.Formel).Wert();
        EXPECT_NEAR(f, wert, 2e-3 + 1e-3 * std::fabs(wert));
      }
    }
  }
}

// Anchors 800 and 200 mm right of the centre of gravity: the overview
// printed the shares by their magnitudes ("1,0500 ; 4,2000" for suction)
// where the statics give −1,05 and 4,20. Each anchor's own share with its
// sign, and beside it the share every anchor is checked with.
TEST_F(EinspannNachweiseTest, OverviewPrintsEachAnchorsShareWithItsSign) {
  TFertigteilEJ p;
  p.PKE[0]->SetPosX(800);
  p.PKE[1]->SetPosX(200);
  p.Neuberechnen();
  const auto t = PKE_UebersichtTabellen(p, *p.PKE[0]);
  const auto zeile = [&t](const std::string& index) {
    for (const PKEUebersichtZeile& z : t[0]) {
      if (z.Symbol == "N" && z.Index == index) return z;
    }
    ADD_FAILURE() << "no row N " << index;
    return PKEUebersichtZeile{};
  };
  EXPECT_EQ(zeile("W,S,d").Formel, "-1,0500 ; 4,2000");
  EXPECT_EQ(zeile("W,S,d").Wert, "4,2000");
  EXPECT_EQ(zeile("W,D,d").Formel, "0,7500 ; -3,0000");
  EXPECT_EQ(zeile("W,D,d").Wert, "-3,0000");
}

TEST_F(EinspannNachweiseTest, OverviewLeverRatioIsOneForAnchorsAtOnePlace) {
  TFertigteilEJ p;
  p.PKE[0]->SetPosX(0);
  p.PKE[1]->SetPosX(0);
  p.Neuberechnen();
  const auto t = PKE_UebersichtTabellen(p, *p.PKE[0]);
  EXPECT_NE(t[1][0].Formel.find(" * 1,0000 * 1,35"), std::string::npos) << t[1][0].Formel;
  EXPECT_NEAR(Ausdruck(t[1][0].Formel).Wert(), Ausdruck(t[1][0].Wert).Wert(), 2e-3);
}

TEST_F(EinspannNachweiseTest, OverviewWindFormulaEndsAfterItsBaseTermsWithoutExtras) {
  const auto t = PKE_UebersichtTabellen(P(0), *P(0).PKE[0]);
  EXPECT_EQ(t[0][0].Formel, "(1,5*1,0000*0,7000)");
  EXPECT_EQ(t[0][1].Formel, "(1,5*1,0000*0,5000)*-1");
  // Panel 1 has wind on the inner face above and a closed railing.
  const auto u = PKE_UebersichtTabellen(P(1), *P(1).PKE[0]);
  EXPECT_NE(u[0][0].Formel.find("+1.5* 0,4000 * "), std::string::npos) << u[0][0].Formel;
  // Its additional dead load adds the second term of m_i,G,d.
  EXPECT_NE(u[3][0].Formel.find(" + 1.35 * 0,5000 * ("), std::string::npos) << u[3][0].Formel;
  EXPECT_EQ(t[3][0].Formel.find(" + 1.35 * "), std::string::npos);
}

// The matrix lists the six combinations the series pick, each once, and
// every combination that governs a check.
TEST_F(EinspannNachweiseTest, OverviewMatrixHoldsEveryGoverningCombinationOnce) {
  for (int32_t i = 0; i < d_.FE.Anzahl(); ++i) {
    const TPKEErgebnis e = PKE_Ergebnis(P(i));
    const std::vector<int32_t> k = PKE_UebersichtKombinationen(e.Auswertung);
    for (const int32_t c : e.Auswertung.LF) EXPECT_NE(std::find(k.begin(), k.end(), c), k.end());
    for (int32_t c = 0; c < 12; ++c) {
      EXPECT_NE(std::find(k.begin(), k.end(), e.Auswertung.Kombination(c)), k.end()) << c;
    }
    for (std::size_t a = 0; a < k.size(); ++a) {
      for (std::size_t b = a + 1; b < k.size(); ++b) EXPECT_NE(k[a], k[b]);
    }
    PKE_Uebersicht(dok_, qp_, P(i), e.Auswertung);
    // Numbered as every page numbers the combinations: 1 to 26.
    for (const int32_t c : k) EXPECT_NE(FindText(Seite(), "LF " + std::to_string(c + 1)), nullptr);
    // The page ends well inside the frame.
    for (const PdfOp* op : TextOps(Seite())) EXPECT_LT(op->y, 280);
    qp_.NewPage();
  }
}

}  // namespace

}  // namespace einspann_nachweise_test
