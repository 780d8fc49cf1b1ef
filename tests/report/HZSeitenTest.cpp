// The pages of the panel-hanger report on the recording backend: the driver's
// run over its section table and the page total, the landscape summary, the
// quantity survey, the installation plans, the detail sheets with the torque
// page, and the report's detail lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "core/Wertung.h"
#include "document/Dokument.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Haengezuganker.h"
#include "model/panel/Verdollung.h"
#include "report/PdfInk.h"
#include "report/details/HZDetailblatt.h"
#include "report/framework/MassenTabelle.h"
#include "report/hz/PKHBericht.h"
#include "report/hz/PKHEinbauplan.h"
#include "report/hz/PKHListen.h"
#include "report/hz/PKHMassen.h"
#include "report/hz/PKHNachweise.h"
#include "report/hz/PKHText.h"
#include "report/hz/PKHZusammenfassung.h"
#include "tests/report/HZBerichtProjekt.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::PdfFace;
using karvelo::PdfOpKind;
using karvelo::test::FindText;
using karvelo::test::OpsOf;
using karvelo::test::TextOps;

std::vector<bool> Nur(int32_t abschnitt) {
  std::vector<bool> f(PKHAbschnitte, false);
  f[static_cast<std::size_t>(abschnitt)] = true;
  return f;
}

std::vector<const TFertigteilHZ*> Platten(const karvelo::Dokument& d) {
  std::vector<const TFertigteilHZ*> v;
  for (const auto& p : d.FT.Objekte) v.push_back(p.get());
  return v;
}

// A document holding n panels named "P1", "P2", ... with the given parts.
void Standard(karvelo::Dokument& d, int32_t n, const char* oben = "DS", const char* haenger = "H1",
              const char* unten = "DS") {
  for (int32_t i = 1; i < n; ++i) d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  for (int32_t i = 0; i < n; ++i) {
    d.FT[i].PlattenName = "P" + std::to_string(i + 1);
    d.FT[i].BauteileInit(oben, haenger, unten);
    d.FT[i].Neuberechnen();
  }
}

// The texts of a page that start with `anfang`, in drawing order.
std::vector<std::string> Texte(const karvelo::PdfPage& s, const std::string& anfang) {
  std::vector<std::string> v;
  for (const karvelo::PdfOp* op : TextOps(s)) {
    if (op->text.rfind(anfang, 0) == 0) v.push_back(op->text);
  }
  return v;
}

int32_t Anzahl(const karvelo::PdfWriter& qp, const std::string& text) {
  int32_t n = 0;
  for (int32_t s = 1; s <= qp.PageCount(); ++s) {
    for (const karvelo::PdfOp* op : TextOps(qp.Page(s))) n += op->text == text ? 1 : 0;
  }
  return n;
}

// How often a cell text stands on the pages: in one line, or broken into
// two lines of its cell (after a hyphen, slash or blank) one under the other.
int32_t ZellenAnzahl(const karvelo::PdfWriter& qp, const std::string& text) {
  int32_t n = Anzahl(qp, text);
  for (int32_t s = 1; s <= qp.PageCount(); ++s) {
    const auto ops = TextOps(qp.Page(s));
    for (std::size_t i = 0; i + 1 < ops.size(); ++i) {
      if (ops[i + 1]->x != ops[i]->x || !(ops[i + 1]->y > ops[i]->y)) continue;
      if (ops[i]->text + ops[i + 1]->text == text ||
          ops[i]->text + " " + ops[i + 1]->text == text) {
        ++n;
      }
    }
  }
  return n;
}

bool Quer(const karvelo::PdfPage& p) { return p.width > p.height; }

class HZSeitenTest : public karvelo::test::GlobalsTest {
 protected:
  HZSeitenTest() {
    dok_.DokumentBeginnen(qp_);
    PKH_DokumentEinrichten(dok_);
  }
  int32_t Zeichnen(const karvelo::Dokument& d, const std::vector<bool>& flags,
                   const std::string& ges = "") {
    const auto ft = Platten(d);
    return PKH_SeitenZeichnen(dok_, qp_, d.ProjDaten, ft, PKH_Ergebnisse(ft),
                              PKH_ListenErstellen(ft), flags, ges);
  }

  TPdfDokument dok_;
  karvelo::PdfWriter qp_;
};

// --- Driver and page total ---------------------------------------------------------

TEST_F(HZSeitenTest, PageTotalIsThePagesDrawnWhateverTheSectionsAndPanels) {
  std::vector<std::vector<bool>> flags;
  for (int32_t a = 0; a < PKHAbschnitte; ++a) flags.push_back(Nur(a));
  flags.emplace_back(PKHAbschnitte, true);
  flags.emplace_back(PKHAbschnitte, false);
  flags.push_back({true, true, true, true, true, true, true, true, true, true});  // ten flags
  flags.push_back({false, true});                      // shorter than the sections
  flags.push_back({false, true, false, false, true});  // summary, then the torque page
  for (const int32_t n : {1, 9, 30}) {
    for (const int32_t jede : {0, 2}) {
      karvelo::Dokument d;
      karvelo::test::HZBerichtProjektFuellen(d, n);
      if (jede > 0) karvelo::test::HZBerichtAlleWaehlen(d, jede);
      for (const auto& f : flags) {
        if (karvelo::test::kSanitizer && n == 30 && f != std::vector<bool>(PKHAbschnitte, true))
          continue;
        SCOPED_TRACE(testing::Message()
                     << n << " panels, every " << jede << ", flags " << f.size());
        karvelo::PdfWriter qp;
        TPdfDokument dok;
        dok.DokumentBeginnen(qp);
        PKH_DokumentEinrichten(dok);
        const auto ft = Platten(d);
        const int32_t total = PKH_Seitenzahl(ft, d.ProjDaten, f);
        const std::string ges = std::to_string(total) + " PK-H";
        const int32_t seiten = PKH_SeitenZeichnen(dok, qp, d.ProjDaten, ft, PKH_Ergebnisse(ft),
                                                  PKH_ListenErstellen(ft), f, ges);
        EXPECT_EQ(seiten, total);
        EXPECT_EQ(qp.PageCount(), std::max(total, 1));
        for (int32_t s = 1; s <= total; ++s) {
          EXPECT_EQ(Texte(qp.Page(s), "Seite " + std::to_string(s) + "/" + ges).size(), 1u) << s;
        }
      }
    }
  }
}

TEST_F(HZSeitenTest, SectionsRunInOrderAndPanelBlocksOnlyForChosenPanels) {
  karvelo::Dokument d;
  Standard(d, 4);
  d.FT[1].Drucken = true;
  d.FT[3].Drucken = true;
  std::vector<std::string> protokoll;
  const auto eintrag = [&](const std::string& name) {
    return [&protokoll, name](PKHKontext& K) {
      K.SeiteOeffnen();
      protokoll.push_back(name + ":" + std::to_string(K.Platte));
    };
  };
  const std::vector<PKHAbschnittEintrag> tabelle = {
      {0, PKHBereich::Bericht, "a", eintrag("a")},
      {1, PKHBereich::Platte, "s", eintrag("s")},
      {1, PKHBereich::Bericht, "z", eintrag("z")},
      {5, PKHBereich::Bericht, "n", eintrag("n")},
  };
  const auto ft = Platten(d);
  const int32_t seiten = PKH_SeitenZeichnen(dok_, qp_, d.ProjDaten, ft, PKH_Ergebnisse(ft),
                                            PKH_ListenErstellen(ft), {true, true}, "", tabelle);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"a:-1", "s:1", "s:3", "z:-1"}));
  EXPECT_EQ(seiten, 4);
}

// --- Summary -------------------------------------------------------------------------

// Panels whose four companion parts are compression-tension anchors with
// plates: every row of tables 1 and 2 is four lines high.
void MitPlatten(karvelo::Dokument& d, int32_t n) {
  Standard(d, n);
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t r = TFertigteilHZ::kDZo1; r <= TFertigteilHZ::kDZu2; ++r) {
      d.FT[i].Bauteil(r).MaszeSetzen("PK-DZA-3,5");
    }
    d.FT[i].Neuberechnen();
    for (int32_t r = TFertigteilHZ::kDZo1; r <= TFertigteilHZ::kDZu2; ++r) {
      const auto* a = dynamic_cast<const TDruckZugAnker*>(&d.FT[i].Bauteil(r));
      ASSERT_TRUE(a != nullptr && a->GetPBreite() > 0 && a->GetPlattenLast() != 0);
    }
  }
}

TEST_F(HZSeitenTest, SummaryTablesStartOnANewPageWhenTheyDoNotFitAndRowsMoveWhole) {
  // Two panels: the hanger table ends at 89.05, the screw table at 147.1;
  // the plate table starts on the first page (147.1 + 8 zh = 183.1), its
  // first row ends at 184.0 and its second row of four lines goes to the
  // second page under a repeated heading. With three panels the plate table
  // does not fit (174.1 + 10 zh) and starts on the second page.
  for (const int32_t n : {2, 3}) {
    SCOPED_TRACE(n);
    karvelo::Dokument d;
    MitPlatten(d, n);
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    const auto ft = Platten(d);
    const TPKHErgebnis e{};
    const std::vector<TPKHErgebnis> E(ft.size(), e);
    const PKHListen L = PKH_ListenErstellen(ft);
    PKHKontext K(dok, qp, d.ProjDaten, ft, E, L, "");
    PKH_ZusammenfassungAbschnitt(K);
    EXPECT_EQ(K.Seiten, 2);
    EXPECT_TRUE(Quer(qp.Page(1)));
    EXPECT_TRUE(Quer(qp.Page(2)));
    EXPECT_EQ(PKH_Seitenzahl(ft, d.ProjDaten, Nur(kPKHPlattenStatik)), 2);
    const auto hat = [&](int32_t s, const std::string& t) {
      return FindText(qp.Page(s), t) != nullptr;
    };
    EXPECT_TRUE(hat(1, "1.Hängezuganker"));
    EXPECT_TRUE(hat(1, "2.Druckschraube"));
    EXPECT_EQ(hat(1, "3.Druckzuganker"), n == 2);
    EXPECT_TRUE(hat(2, "3.Druckzuganker"));
    // Every page ends with the footnote.
    EXPECT_TRUE(hat(1, "(maßgebende Platte je Detail in Fettdruck)"));
    EXPECT_TRUE(hat(2, "(maßgebende Platte je Detail in Fettdruck)"));
    if (n == 2) {
      const karvelo::PdfOp* zweite = FindText(qp.Page(1), "3.Druckzuganker");
      EXPECT_NEAR(zweite->y, 147.1 + 0, 1e-3);
      // Panel 2's plate row is on page 2 only.
      EXPECT_EQ(Texte(qp.Page(2), "P2").size(), 1u);
    }
  }
}

TEST_F(HZSeitenTest, GoverningPanelOfEachDetailIsBoldTheFirstOnATie) {
  karvelo::Dokument d;
  Standard(d, 4);
  // P2 and P3 carry the same, larger load; P4 has a detail of its own.
  for (const int32_t i : {1, 2}) d.FT[i].SetBreite(5000);
  for (int32_t i = 0; i < 4; ++i) {
    d.FT[i].Neuberechnen();
    d.FT[i].PKH1().DetailName = i == 3 ? "D9" : "D1";
  }
  ASSERT_EQ(d.FT[1].PKH1().GetLast(), d.FT[2].PKH1().GetLast());
  ASSERT_GT(d.FT[1].PKH1().GetLast(), d.FT[0].PKH1().GetLast());
  const auto ft = Platten(d);
  EXPECT_EQ(PKH_ZusammenfassungFett(ft, kZusHaenger), (std::vector<std::size_t>{1, 3}));
  // The hanger table is the first of the first page.
  int32_t anker = 0, index = 1, zeile = 0;
  Zusammenfassung(dok_, qp_, ft, {}, {}, anker, index, zeile);
  EXPECT_GE(anker, kZusDruckschraube);
  EXPECT_EQ(FindText(qp_.Page(1), "P1")->face, PdfFace::Regular);
  EXPECT_EQ(FindText(qp_.Page(1), "P2")->face, PdfFace::Bold);
  EXPECT_EQ(FindText(qp_.Page(1), "P3")->face, PdfFace::Regular);
  EXPECT_EQ(FindText(qp_.Page(1), "P4")->face, PdfFace::Bold);
  // The whole row is bold: its loads too.
  const std::string last = Runden(d.FT[1].PKH1().GetLast(), 2);
  int32_t fett = 0;
  for (const karvelo::PdfOp* op : TextOps(qp_.Page(1))) {
    if (op->text == last && op->face == PdfFace::Bold) ++fett;
  }
  EXPECT_EQ(fett, 4);  // left and right, assembly and built-in part
  // Anchor plates: the panel with the most tension governs.
  karvelo::Dokument p;
  MitPlatten(p, 3);
  for (int32_t i = 0; i < 3; ++i) {
    for (int32_t r = TFertigteilHZ::kDZo1; r <= TFertigteilHZ::kDZu2; ++r) {
      static_cast<TDruckZugAnker&>(p.FT[i].Bauteil(r)).DZAName = "ZA1";
    }
  }
  p.FT[2].SetHoehe(4000);
  p.FT[2].Neuberechnen();
  for (int32_t i = 0; i < 3; ++i) {
    for (int32_t r = TFertigteilHZ::kDZo1; r <= TFertigteilHZ::kDZu2; ++r) {
      static_cast<TDruckZugAnker&>(p.FT[i].Bauteil(r)).DZAName = "ZA1";
    }
  }
  ASSERT_LT(p.FT[2].DZu1().GetMinLast(), p.FT[0].DZu1().GetMinLast());
  EXPECT_EQ(PKH_ZusammenfassungFett(Platten(p), kZusDruckZugAnker), (std::vector<std::size_t>{2}));
}

// Each part of a pair counts for its own detail: a panel whose upper screws
// are of two details with equal loads governs both, whichever side each
// stands on, and a lighter panel of one of them is not bold.
TEST_F(HZSeitenTest, EachPartOfAPairGovernsItsOwnDetailOnEitherSide) {
  for (const bool gespiegelt : {false, true}) {
    SCOPED_TRACE(gespiegelt ? "mirrored" : "as placed");
    karvelo::Dokument d;
    Standard(d, 2);
    d.FT[0].SetBreite(5000);
    for (int32_t i = 0; i < 2; ++i) {
      d.FT[i].Neuberechnen();
      for (int32_t r = TFertigteilHZ::kDZo1; r <= TFertigteilHZ::kDZu2; ++r) {
        d.FT[i].Bauteil(r).DetailName = r >= TFertigteilHZ::kDZu1 ? "U" : "B";
      }
    }
    d.FT[0].Bauteil(gespiegelt ? TFertigteilHZ::kDZo2 : TFertigteilHZ::kDZo1).DetailName = "A";
    ASSERT_EQ(d.FT[0].DZo1().GetMaxLast(), d.FT[0].DZo2().GetMaxLast());
    ASSERT_GT(d.FT[0].DZo1().GetMaxLast(), d.FT[1].DZo1().GetMaxLast());
    ASSERT_GT(d.FT[0].DZu1().GetMaxLast(), d.FT[1].DZu1().GetMaxLast());
    EXPECT_EQ(PKH_ZusammenfassungFett(Platten(d), kZusDruckschraube),
              (std::vector<std::size_t>{0}));
  }
}

TEST_F(HZSeitenTest, SummaryLeavesOutEmptyTablesAndNumbersTheRestInOrder) {
  struct Fall {
    const char *Oben, *Unten;
    std::vector<std::string> Titel;  // German, then English
    std::vector<std::string> Title;
  };
  const Fall faelle[] = {
      {"ZH", "ZW", {"1.Hängezuganker", "2.Zahnhalteanker"}, {"1.Panel hanger", "2.Zahnhalteanker"}},
      {"DS",
       "VD",
       {"1.Hängezuganker", "2.Druckschraube", "3.Druckzuganker", "4.Verdollung"},
       {"1.Panel hanger", "2.pressure screw", "3.Druckzuganker", "4.Verdollung"}},
      // Wind anchors have lines of their own: a pair that fails only at
      // its wind anchors is marked in the summary.
      {"WA",
       "WA",
       {"1.Hängezuganker", "2.Windanker"},
       {"1.Panel hanger", "2.wind-restraint-anchor"}},
  };
  for (const Fall& f : faelle) {
    for (const int32_t sprache : {0, 10000}) {
      SCOPED_TRACE(std::string(f.Oben) + f.Unten + " " + std::to_string(sprache));
      const karvelo::SprachBereich textsprache(sprache);
      karvelo::Dokument d;
      Standard(d, 2, f.Oben, "H1", f.Unten);
      if (std::string(f.Oben) == "DS") {
        d.FT[0].DZo1().MaszeSetzen("PK-DZA-3,5");
        d.FT[0].DZo2().MaszeSetzen("PK-DZA-3,5");
        d.FT[0].Neuberechnen();
      }
      karvelo::PdfWriter qp;
      TPdfDokument dok;
      dok.DokumentBeginnen(qp);
      const auto ft = Platten(d);
      const std::vector<TPKHErgebnis> E = PKH_Ergebnisse(ft);
      const PKHListen L = PKH_ListenErstellen(ft);
      PKHKontext K(dok, qp, d.ProjDaten, ft, E, L, "");
      PKH_ZusammenfassungAbschnitt(K);
      std::vector<std::string> titel;
      for (int32_t seite = 1; seite <= K.Seiten; ++seite) {
        for (const karvelo::PdfOp* op : TextOps(qp.Page(seite))) {
          if (op->text.size() > 2 && std::isdigit(static_cast<unsigned char>(op->text[0])) &&
              op->text[1] == '.' && !std::isdigit(static_cast<unsigned char>(op->text[2]))) {
            titel.push_back(op->text);
          }
        }
      }
      EXPECT_EQ(titel, sprache == 0 ? f.Titel : f.Title);
      EXPECT_NE(FindText(qp.Page(1), sprache == 0 ? "Zusammenfassung" : "Summary"), nullptr);
      // The footnote stays German.
      EXPECT_NE(FindText(qp.Page(1), "(maßgebende Platte je Detail in Fettdruck)"), nullptr);
    }
  }
}

// The first text `text` below the summary table whose heading names
// `tabelle` ("1.Hängezuganker": "Hängezuganker") on the page; nullptr when
// there is none.
const karvelo::PdfOp* InTabelle(const karvelo::PdfPage& s, const std::string& tabelle,
                                const std::string& text) {
  const auto ops = TextOps(s);
  const auto kopf = std::find_if(ops.begin(), ops.end(), [&](const karvelo::PdfOp* op) {
    const std::size_t punkt = op->text.find('.');
    return punkt != std::string::npos && op->text.substr(punkt + 1) == tabelle;
  });
  if (kopf == ops.end()) return nullptr;
  const karvelo::PdfOp* erster = nullptr;
  for (const karvelo::PdfOp* op : ops) {
    if (op->text == text && op->y > (*kopf)->y && (erster == nullptr || op->y < erster->y)) {
      erster = op;
    }
  }
  return erster;
}

// The texts of the summary line that begins with `anfang` (its label or, on
// the row's middle line, the panel's name), left to right.
std::vector<std::string> SummenZeile(const karvelo::PdfPage& s, const karvelo::PdfOp* anfang) {
  if (anfang == nullptr) return {};
  std::vector<const karvelo::PdfOp*> ops;
  for (const karvelo::PdfOp* op : TextOps(s)) {
    if (std::fabs(op->y - anfang->y) < 1e-6 && op->x >= anfang->x) ops.push_back(op);
  }
  std::sort(ops.begin(), ops.end(),
            [](const karvelo::PdfOp* a, const karvelo::PdfOp* b) { return a->x < b->x; });
  std::vector<std::string> v;
  for (const karvelo::PdfOp* op : ops) v.push_back(op->text);
  return v;
}

// The verdict module's percentage of the model's utilisation u in the
// summary's form: one decimal, no blank before "%".
std::string Prozent(float u, karvelo::Vorzeichen lesart = karvelo::Vorzeichen::Streng) {
  karvelo::ProzentForm form = karvelo::kProzentOhneLeerzeichen;
  form.Lesart = lesart;
  return karvelo::ProzentVon(u, 1.0f, form).Text;
}

TEST_F(HZSeitenTest, SummaryRowShowsTheModelsLoadsAndUtilisations) {
  karvelo::Dokument d;
  Standard(d, 1, "DS", "H1", "VD");
  const TFertigteilHZ& p = d.FT[0];
  int32_t anker = 0, index = 1, zeile = 0;
  Zusammenfassung(dok_, qp_, Platten(d), {}, {}, anker, index, zeile);
  const karvelo::PdfPage& s = qp_.Page(1);
  using karvelo::Vorzeichen;
  // The panel's name and its geometry in cm on the middle line of its row
  // in every table.
  const std::vector<std::string> geometrie = {
      p.PlattenName, Runden(p.GetBreite() / 10, 1), Runden(p.GetHoehe() / 10, 1),
      Runden(p.GetDicke() / 10, 1), Runden(p.GetAbstand() / 10, 1)};
  for (const char* tabelle : {"Hängezuganker", "Druckschraube", "Verdollung"}) {
    SCOPED_TRACE(tabelle);
    EXPECT_EQ(SummenZeile(s, InTabelle(s, tabelle, p.PlattenName)), geometrie);
  }
  // Each line: label, detail, load, permissible load, utilisation, then the
  // same for the built-in part. The hangers: their own check on both sides.
  for (const auto& [h, label] : {std::pair{&p.PKH1(), "links"}, std::pair{&p.PKH2(), "rechts"}}) {
    EXPECT_EQ(SummenZeile(s, InTabelle(s, "Hängezuganker", label)),
              (std::vector<std::string>{
                  label, h->DetailName, Runden(h->GetLast(), 2), Runden(h->GetZulaessigeLast(), 2),
                  Prozent(h->Nachweis_Montageteil()), h->EinbauteilName, Runden(h->GetLast(), 2),
                  Runden(h->GetZulaessigeLast(), 2), Prozent(h->Nachweis_Montageteil())}));
  }
  // The compression screw: buckling resistance and the model's buckling
  // check; its built-in part checks compression only.
  const auto& ds = static_cast<const TDruckZugAnker&>(p.DZo1());
  EXPECT_EQ(SummenZeile(s, InTabelle(s, "Druckschraube", "oben links")),
            (std::vector<std::string>{
                "oben links", ds.DetailName, Runden(ds.GetMaxLast(), 2),
                Runden(ds.Knickwiderstand(), 2), Prozent(ds.Nachweis_Knicken()), ds.EinbauteilName,
                Runden(ds.GetMaxLast(), 2), Runden(ds.GetZulaessigeDruckLastET(), 2),
                Prozent(ds.Nachweis_DrucklastET(), Vorzeichen::Richtung)}));
  // The dowels' row: the lower pair.
  const TBauteil& vd = p.DZu1();
  EXPECT_EQ(
      SummenZeile(s, InTabelle(s, "Verdollung", "unten links")),
      (std::vector<std::string>{
          "unten links", vd.DetailName, Runden(vd.GetMaxLast(), 2),
          Runden(vd.GetZulaessigeDruckLast(), 2), Prozent(vd.Nachweis_Drucklast()),
          vd.EinbauteilName, Runden(vd.GetMaxLast(), 2), Runden(vd.GetZulaessigeDruckLastET(), 2),
          Prozent(vd.Nachweis_DrucklastET(), Vorzeichen::Richtung)}));
}

TEST_F(HZSeitenTest, SummaryOfManyPanelsEndsAndCountsAsItDraws) {
  karvelo::Dokument d;
  karvelo::test::HZBerichtProjektFuellen(d, 60);
  const auto ft = Platten(d);
  const int32_t seiten = Zeichnen(d, Nur(kPKHPlattenStatik));
  EXPECT_EQ(seiten, PKH_Seitenzahl(ft, d.ProjDaten, Nur(kPKHPlattenStatik)));
  // Every panel appears in the hanger table (long names wrap in their cell).
  for (const auto* p : ft) {
    if (p->PlattenName.size() < 12) {
      EXPECT_GE(Anzahl(qp_, p->PlattenName), 1) << p->PlattenName;
    }
  }
  // No row reaches below 190 (the band of its last line ends 0.3 zh lower).
  for (int32_t s = 1; s <= seiten; ++s) {
    EXPECT_TRUE(Quer(qp_.Page(s)));
    for (const karvelo::PdfOp* op : OpsOf(qp_.Page(s), PdfOpKind::Box)) {
      if (op->x == 22 && op->w == 22) {
        EXPECT_LE(op->y + op->h, 190 + 0.3 * 4.5 + 1e-3);
      }
    }
  }
}

// --- Quantity survey ----------------------------------------------------------------

std::vector<std::string> Gruppentitel(const karvelo::PdfWriter& qp) {
  std::vector<std::string> v;
  for (int32_t s = 1; s <= qp.PageCount(); ++s) {
    for (const karvelo::PdfOp* op : TextOps(qp.Page(s))) {
      const std::size_t p = op->text.find(". ");
      if (p != std::string::npos && p <= 2 && std::isdigit(static_cast<unsigned char>(op->text[0])))
        v.push_back(op->text);
    }
  }
  return v;
}

TEST_F(HZSeitenTest, SurveyGroupsIncludeWindAnchors) {
  karvelo::Dokument d;
  karvelo::test::HZBerichtProjektFuellen(d, 8);
  const PKHListen L = PKH_ListenErstellen(Platten(d));
  int32_t wa = 0;
  for (const TDetail& det : L.Massen.Details)
    wa += karvelo::Contains(det.Bezeichnung, "PK-WA-") ? 1 : 0;
  ASSERT_GT(wa, 0);
  const int32_t seiten = Zeichnen(d, Nur(kPKHMassenermittlung));
  EXPECT_EQ(Gruppentitel(qp_), (std::vector<std::string>{
                                   "1. Druckschrauben", "2. Druck-Zug-Anker", "3. Hängezuganker",
                                   "4. Verdollung", "5. Windanker", "6. Zahnhalteanker",
                                   "7. Zusätzliche Einbauteile", "8. Zusätzliche Montageteile"}));
  // Every row is printed, the wind anchors among them.
  for (const TDetail& det : L.Massen.Details) {
    const std::string b = karvelo::Contains(det.Bezeichnung, "_")
                              ? karvelo::CodePointSubstr(det.Bezeichnung, 3)
                              : det.Bezeichnung;
    EXPECT_GE(ZellenAnzahl(qp_, b), 1) << b;
  }
  // No cell is set below 5 pt: the wind anchor's long designation and the
  // additional part's text go on a second line of their row instead.
  for (int32_t s = 1; s <= qp_.PageCount(); ++s) {
    for (const karvelo::PdfOp* op : TextOps(qp_.Page(s))) {
      if (op->size != 4) {  // the index style of the older table
        EXPECT_GE(op->size, 5 - 1e-9) << op->text;
      }
    }
  }
  EXPECT_EQ(seiten, PKH_Seitenzahl(Platten(d), d.ProjDaten, Nur(kPKHMassenermittlung)));
  EXPECT_NE(FindText(qp_.Page(1), "Plattenanzahl : " + std::to_string(L.PlattenAnzahl)), nullptr);
  // An additional part whose text begins with a product prefix stays with
  // the additional parts.
  EXPECT_EQ(MassenGruppe(PKH_MassenTabelle(1, 4.5f), "XX_PK-DS1-M16 Ersatzschraube"), 6);
  EXPECT_EQ(MassenGruppe(PKH_MassenTabelle(1, 4.5f), "PK-WA-180/120-3,5-M12"), 4);
}

TEST_F(HZSeitenTest, SurveyPrintsEveryRowBeyondTheHundredth) {
  karvelo::Dokument d;
  Standard(d, 130);
  for (int32_t i = 0; i < 130; ++i) {
    TZusatzDetail z;
    z.Setzen("X" + std::to_string(i), "Teil " + std::to_string(1000 + i), "", 1, i % 2 == 0);
    d.FT[i].ZusatzDetails.push_back(z);
  }
  const PKHListen L = PKH_ListenErstellen(Platten(d));
  ASSERT_GT(L.Massen.GetLaenge(), 130);
  Zeichnen(d, Nur(kPKHMassenermittlung));
  for (int32_t i = 0; i < 130; ++i) {
    EXPECT_EQ(Anzahl(qp_, "Teil " + std::to_string(1000 + i)), 1) << i;
  }
}

TEST_F(HZSeitenTest, SurveyRowTallerThanAPageIsCutAndTheSurveyEnds) {
  TDetailListe IL;
  IL.Add("PK-H1-180-22,0", "D1", "PK-HE-22,0", "E1", "PK-H1-180-22,0", "", std::string(9000, 'x'),
         2, 0, 180, 435, 0, "", "");
  IL.Add("PK-H1A-180-22,0", "D2", "PK-HE-22,0", "E1", "PK-H1A-180-22,0", "", "P2", 2, 0, 180, 420,
         0, "", "");
  const TMassenTabelle T = PKH_MassenTabelle(2, dok_.zh);
  TMassenStand stand;
  int32_t seiten = 0;
  while (stand.Zeile < IL.GetLaenge() && seiten < 10) {
    if (seiten > 0) qp_.NewPage();
    ++seiten;
    MassenSeite(dok_, qp_, T, IL, stand);
  }
  EXPECT_EQ(seiten, 2);
  for (const karvelo::PdfOp* op : OpsOf(qp_.Page(1), PdfOpKind::Box))
    EXPECT_LE(op->y + op->h, 275.001);
  EXPECT_NE(FindText(qp_.Page(2), "PK-H1A-180-22,0"), nullptr);
}

TEST_F(HZSeitenTest, SurveyRowsOfDowelsAndHangersShowEachPartOnItsLine) {
  const float zh = dok_.zh, zhv = 0.7f * zh;
  TDetailListe IL;
  IL.Add("PK-H1A-180-22,0", "D1", "PK-HE-22,0", "E1", "PK-H1A-180-22,0", "", "P1", 4, 0, 180, 424,
         0, "", "");
  // Two sleeves and a dowel: three lines, half the count per sleeve.
  IL.Add("PK-VD-12x180", "D5", "P-Rh Ø 12,5x85$R-Oh 44/18x100", "E4$E8$MH1", "PK-VD-12x180",
         "M-Rh Ø 40x100", "P1", 6, 0, 180, 0, 0, "", "");
  IL.Add("XX_Kranöse RD 16", "X1", "Transportanker", "", "Transportanker", "", "P1", 2, 0, 0, 0, 0,
         "", "");
  TMassenStand stand;
  MassenSeite(dok_, qp_, PKH_MassenTabelle(1, zh), IL, stand);
  const karvelo::PdfPage& s = qp_.Page(1);
  // The hanger row with the index of h and the note under the group.
  // The index "x,A" stands clear of the "=" behind it, and the value ends
  // before the column's rule at 150.
  const karvelo::PdfOp* h = FindText(s, "h");
  const karvelo::PdfOp* wert = FindText(s, "= 42,4 cm");
  const karvelo::PdfOp* index = FindText(s, "x,A");
  ASSERT_TRUE(h && wert && index);
  EXPECT_GT(karvelo::TextInkBoxes(*wert).front().x0, karvelo::TextInkBoxes(*index).back().x1 + 0.2);
  EXPECT_GT(karvelo::TextInkBoxes(*index).front().x0, karvelo::TextInkBoxes(*h).back().x1);
  EXPECT_LT(karvelo::TextInkBoxes(*wert).back().x1, 150 - 0.3);
  EXPECT_GE(wert->size, 5);
  EXPECT_NE(FindText(s, "b = 18,0 cm"), nullptr);
  const karvelo::PdfOp* notiz = FindText(s, "* PK-HE-... NR inkl. 2x Zulagebewehrung aus B500B NR");
  ASSERT_NE(notiz, nullptr);
  EXPECT_FLOAT_EQ(static_cast<float>(notiz->x), 137);
  const karvelo::PdfOp* oben = FindText(s, "P-Rh Ø 12,5x85");
  const karvelo::PdfOp* mitte = FindText(s, "R-Oh 44/18x100");
  const karvelo::PdfOp* duebel = FindText(s, "M-Rh Ø 40x100");
  ASSERT_TRUE(oben && mitte && duebel);
  EXPECT_NEAR(mitte->y - oben->y, zhv, 1e-4);
  EXPECT_NEAR(duebel->y - oben->y, 2 * zhv, 1e-4);
  int32_t halb = 0;
  for (const karvelo::PdfOp* op : TextOps(s)) halb += op->text == "3" ? 1 : 0;
  EXPECT_EQ(halb, 2);  // half of 6 beside each sleeve
  EXPECT_NEAR(FindText(s, "MH1")->y - FindText(s, "E4")->y, 2 * zhv, 1e-4);
  // The next row starts below the dowel's three lines.
  const karvelo::PdfOp* teil = FindText(s, "Kranöse RD 16");
  ASSERT_NE(teil, nullptr);
  EXPECT_GT(teil->y, duebel->y + zh);
  EXPECT_EQ(Texte(s, "XX_").size(), 0u);
  // At the end of the list the hanger group has no note.
  TDetailListe nur;
  nur.Details.push_back(IL.Details[0]);
  karvelo::PdfWriter qp;
  TPdfDokument dok;
  dok.DokumentBeginnen(qp);
  TMassenStand st;
  MassenSeite(dok, qp, PKH_MassenTabelle(1, zh), nur, st);
  EXPECT_EQ(Texte(qp.Page(1), "* PK-HE").size(), 0u);
}

TEST_F(HZSeitenTest, SurveyNameListIsNeverCutWhereItWrapsIntoMoreLinesThanCounted) {
  // Eight panels "WWW1" ... "WWW8": 46 characters count as one line, but do
  // not fit into the 40 mm column.
  TDetailListe IL;
  for (int32_t i = 1; i <= 8; ++i) {
    IL.Add("PK-H1-180-22,0", "D1", "PK-HE-22,0", "E1", "PK-H1-180-22,0", "",
           "WWW" + std::to_string(i), 2, i - 1, 180, 435, 0, "", "");
  }
  const std::string platten = IL.Details[0].Platten;
  ASSERT_EQ(MassenZeilen(platten), 1);
  TMassenStand stand;
  MassenSeite(dok_, qp_, PKH_MassenTabelle(1, dok_.zh), IL, stand);
  std::string gezeichnet;
  for (const karvelo::PdfOp* op : TextOps(qp_.Page(1))) {
    if (op->x > 150 && op->text.rfind("WWW", 0) == 0)
      gezeichnet += (gezeichnet.empty() ? "" : " ") + op->text;
  }
  EXPECT_EQ(gezeichnet, platten);
  EXPECT_GT(TextOps(qp_.Page(1)).back()->y, 0);
}

// --- Installation plans ----------------------------------------------------------------

TEST_F(HZSeitenTest, InstallationInstructionFollowsTheHangerLoad) {
  struct Fall {
    float Last;
    const char* Text;
  };
  for (const Fall f : {Fall{22.0f, "Einbauteil PK-HE mit Nägeln an Hilfskonstruktion befestigen"},
                       Fall{22.1f,
                            "Einbauteil PK-HE mit U-Scheibe und Mutter an Hilfskonstruktion "
                            "/ Schalung befestigen"}}) {
    SCOPED_TRACE(f.Last);
    TFertigteilHZ p;
    p.PKH1().SetLast(f.Last);
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    EinbauPlan(dok, qp, p, PKH_EinbauListe(p, 0), PKHEinbauBilder{});
    EXPECT_NE(FindText(qp.Page(1), f.Text), nullptr);
    // Without additional details the tables start at y 200.
    EXPECT_NEAR(FindText(qp.Page(1), "1. Einbauhinweise")->y, 200, 1e-4);
  }
}

TEST_F(HZSeitenTest, InstallationPlanListsDetailsWithSketchesAndOnlyBuiltInAdditionalParts) {
  karvelo::Dokument d;
  Standard(d, 1, "ZH", "H1", "ZW");
  TFertigteilHZ& p = d.FT[0];
  p.PlattenName = "FT Ost 3";
  p.Anzahl = 3;
  // Both hangers on channels, as the page sets them (each hanger is listed
  // by its own built-in part).
  p.PKH1().SetEinbauteil("VKA-CE 38/17", "");
  p.PKH2().SetEinbauteil("VKA-CE 38/17", "");
  TZusatzDetail z;
  z.Setzen("X1", "Kranöse RD 16", "Transportanker", 2, true);
  p.ZusatzDetails.push_back(z);
  z.Setzen("Z1", "Fugenband 20 mm", "bauseits", 4, false);
  p.ZusatzDetails.push_back(z);
  const PKHEinbauBilder B = PKH_EinbauBilderLaden(qp_);
  EXPECT_GT(B.PKHE, 0);
  EXPECT_GT(B.VKA, 0);
  EXPECT_GT(B.PKM, 0);
  EXPECT_GT(B.Huelse, 0);
  const TDetailListe IL = PKH_EinbauListe(p, 0);
  ASSERT_EQ(IL.GetLaenge(), 3);
  EinbauPlan(dok_, qp_, p, IL, B);
  const karvelo::PdfPage& s = qp_.Page(1);
  EXPECT_NE(FindText(s, "FT Ost 3"), nullptr);
  EXPECT_NE(FindText(s, "Anzahl : 3"), nullptr);
  // Two additional details reserve 5 lines: the tables start at 177.5.
  EXPECT_NEAR(FindText(s, "1. Einbauhinweise")->y, 200 - 5 * 4.5, 1e-4);
  EXPECT_NE(FindText(s, "Kranöse RD 16"), nullptr);
  EXPECT_EQ(FindText(s, "Fugenband 20 mm"), nullptr);
  // One picture per detail, chosen by the built-in part.
  const auto bilder = OpsOf(s, PdfOpKind::Image);
  ASSERT_EQ(bilder.size(), 3u);
  for (std::size_t c = 0; c < 3; ++c) {
    EXPECT_EQ(bilder[c]->image, PKH_EinbauBild(B, IL.Details[c].Einbauteil)) << c;
  }
  EXPECT_EQ(PKH_EinbauBild(B, "PK-HE-22,0"), B.PKHE);
  EXPECT_EQ(PKH_EinbauBild(B, "VKA-CE 28/15"), B.VKA);
  EXPECT_EQ(PKH_EinbauBild(B, "PK-M16L"), B.PKM);
  EXPECT_EQ(PKH_EinbauBild(B, "Rundhülse Ø 12,5x85"), B.Huelse);
  // Nothing is drawn below the frame's foot.
  for (const karvelo::PdfOp* op : TextOps(s)) EXPECT_LT(op->y, 275) << op->text;
}

TEST_F(HZSeitenTest, InstallationPlansOneForEveryPanelWithItsInteriorView) {
  karvelo::Dokument d;
  karvelo::test::HZBerichtProjektFuellen(d, 5);
  // Many additional parts: the tables stay below the panel drawing.
  for (int i = 0; i < 40; ++i) {
    TZusatzDetail z;
    z.Setzen("X" + std::to_string(i), "Teil " + std::to_string(i), "", 1, true);
    d.FT[2].ZusatzDetails.push_back(z);
  }
  EXPECT_EQ(Zeichnen(d, Nur(kPKHEinbauplaene)), 5);
  for (int32_t s = 1; s <= 5; ++s) {
    EXPECT_FALSE(Quer(qp_.Page(s)));
    EXPECT_NE(FindText(qp_.Page(s), "Innenansicht (Blick in die Schalung) :"), nullptr);
    EXPECT_GE(FindText(qp_.Page(s), "1. Einbauhinweise")->y, 125);
    // The tables end above the frame's foot.
    for (const karvelo::PdfOp* op : OpsOf(qp_.Page(s), PdfOpKind::Line)) {
      if (op->x == 22 && op->y > 125) {
        EXPECT_LE(std::max(op->y, op->y2), 275) << s;
      }
    }
  }
}

TEST_F(HZSeitenTest, LongPanelNameInThePositionCellIsNotCut) {
  const std::string name = "Fassadenplatte Südgiebel Öffnungsreihe 12 Achse B";
  PKH_PositionSchreiben(dok_, qp_, name);
  std::string gezeichnet;
  for (const karvelo::PdfOp* op : TextOps(qp_.Page(1))) {
    EXPECT_LE(op->x + op->width, 170);
    gezeichnet += (gezeichnet.empty() ? "" : " ") + op->text;
  }
  EXPECT_EQ(gezeichnet, name);
}

// --- Detail sheets and the torque page --------------------------------------------------

TEST_F(HZSeitenTest, DetailSheetsOnePerChosenDetailThenThePortraitTorquePage) {
  karvelo::Dokument d;
  karvelo::test::HZBerichtProjektFuellen(d, 8);
  // Nothing chosen: the torque page alone, portrait also after the summary.
  const std::vector<bool> flags = {false, true, false, false, true};
  const int32_t seiten = Zeichnen(d, flags);
  ASSERT_GE(seiten, 2);
  EXPECT_TRUE(Quer(qp_.Page(seiten - 1)));
  EXPECT_FALSE(Quer(qp_.Page(seiten)));
  EXPECT_NE(FindText(qp_.Page(seiten),
                     "Anzugsdrehmomente für ZUVO - Hängezuganker, "
                     "Hammerkopfschrauben und Dübel [Nm]"),
            nullptr);
  EXPECT_EQ(PKH_Seitenzahl(Platten(d), d.ProjDaten, Nur(kPKHKundenzeichnungen)), 1);
  // Everything chosen: one sheet per detail of KL, each with its title block.
  karvelo::test::HZBerichtAlleWaehlen(d);
  const PKHListen L = PKH_ListenErstellen(Platten(d));
  karvelo::PdfWriter qp;
  TPdfDokument dok;
  dok.DokumentBeginnen(qp);
  const auto ft = Platten(d);
  const int32_t n = PKH_SeitenZeichnen(dok, qp, d.ProjDaten, ft, PKH_Ergebnisse(ft), L,
                                       Nur(kPKHKundenzeichnungen), "");
  EXPECT_EQ(n, L.Zeichnungen.GetLaenge() + 1);
  for (int32_t s = 1; s < n; ++s) {
    const TDetail& det = L.Zeichnungen.Details[static_cast<std::size_t>(s - 1)];
    const karvelo::PdfOp* benennung = FindText(qp.Page(s), det.Bezeichnung);
    ASSERT_NE(benennung, nullptr) << det.Bezeichnung;
    EXPECT_NEAR(benennung->y, 250, 1e-6) << det.Bezeichnung;  // the title block's name line
  }
}

// --- Lists --------------------------------------------------------------------------

const TDetail* Finde(const TDetailListe& L, const std::string& B, const std::string& E = "\x01") {
  for (const TDetail& d : L.Details) {
    if (d.Bezeichnung == B && (E == "\x01" || d.Einbauteil == E)) return &d;
  }
  return nullptr;
}

TEST_F(HZSeitenTest, ListsFollowTheRulesOfEachSection) {
  karvelo::Dokument d;
  Standard(d, 2, "DS", "H1", "VD");
  TFertigteilHZ& p = d.FT[0];
  p.Anzahl = 3;
  // The plate on both upper parts, as the page sets it (each part is
  // listed by its own plate).
  p.DZo1().MaszeSetzen("PK-DZA-3,5");
  p.DZo2().MaszeSetzen("PK-DZA-3,5");
  static_cast<TVerdollung&>(p.DZu2()).SetHuelseOben("Ovalhülse 44/18x100");
  static_cast<TVerdollung&>(p.DZu1()).HuelseUntenName = "MH1";
  p.DZu1().EinbauteilName = "E4";
  p.DZu2().EinbauteilName = "E8";
  d.FT[1].PKH1().SetEinbauteil("VKA-CE 38/17", "");
  d.FT[1].PKH2().SetEinbauteil("VKA-CE 38/17", "");
  TZusatzDetail z;
  z.Setzen("X1", "Kranöse RD 16", "Transportanker", 2, true);
  p.ZusatzDetails.push_back(z);
  z.Setzen("Z1", "Fugenband", "bauseits", 1, false);
  p.ZusatzDetails.push_back(z);
  p.Neuberechnen();
  d.FT[1].Neuberechnen();
  p.PKH1().Drucken = p.DZo1().Drucken = p.DZu1().Drucken = true;
  const auto& dza = static_cast<const TDruckZugAnker&>(p.DZo1());
  ASSERT_GT(dza.GetPBreite(), 0);
  const PKHListen L = PKH_ListenErstellen(Platten(d));
  EXPECT_EQ(L.PlattenAnzahl, 4);

  // ML: the dowel pair is one row listing both sleeves.
  const std::string vd = p.DZu1().GetAnkerName();
  const TDetail* reihe = Finde(L.Massen, vd);
  ASSERT_NE(reihe, nullptr);
  EXPECT_EQ(reihe->Einbauteil, HuelseKurztext(p.DZu1().Einbauteil, true) + "$R-Oh 44/18x100");
  EXPECT_EQ(reihe->EinbauteilName, "E4$E8$MH1");
  EXPECT_EQ(reihe->Anzahl, 6);
  // The plate, the channel of the second panel's hanger, the additional parts.
  const TDetail* platte = Finde(L.Massen, dza.GetDZAName(true));
  ASSERT_NE(platte, nullptr);
  EXPECT_EQ(platte->Anzahl, 6);
  EXPECT_EQ(platte->Einbauteil, "");
  EXPECT_NE(Finde(L.Massen, d.FT[1].PKH1().GetAnkerName(), "VKA-CE 38/17"), nullptr);
  ASSERT_NE(Finde(L.Massen, "XX_Kranöse RD 16"), nullptr);
  EXPECT_EQ(Finde(L.Massen, "XX_Kranöse RD 16")->Anzahl, 6);
  EXPECT_NE(Finde(L.Massen, "ZZ_Fugenband"), nullptr);
  EXPECT_TRUE(std::is_sorted(L.Massen.Details.begin(), L.Massen.Details.end(),
                             [](const TDetail& a, const TDetail& b) {
                               return karvelo::CompareUtf16(a.Bezeichnung, b.Bezeichnung) < 0;
                             }));

  // KL: one detail per sleeve, the plate with the anchor's diameter, no
  // additional parts.
  EXPECT_EQ(L.Zeichnungen.BezeichnungIndex(vd).size(), 2u);
  const TDetail* kplatte = Finde(L.Zeichnungen, dza.GetDZAName(true));
  ASSERT_NE(kplatte, nullptr);
  EXPECT_EQ(kplatte->Einbauteil, Runden(dza.GetDurchmesser(), 0));
  EXPECT_EQ(Finde(L.Zeichnungen, "XX_Kranöse RD 16"), nullptr);
  EXPECT_EQ(L.Zeichnungen.BezeichnungIndex(d.FT[1].PKH1().GetAnkerName()).size(),
            d.FT[1].PKH1().GetAnkerName() == p.PKH1().GetAnkerName() ? 1u : 0u);

  // Installation list: hanger, upper part, and the fixed and the sliding
  // dowel each with its own sleeve (the fitter sets one on each side).
  const TDetailListe E = PKH_EinbauListe(p, 0);
  EXPECT_EQ(E.GetLaenge(), 4);
  for (const std::string huelse : {"E4", "E8"}) {
    const auto it = std::find_if(E.Details.begin(), E.Details.end(), [&](const TDetail& x) {
      return x.Bezeichnung == vd && x.EinbauteilName == huelse;
    });
    ASSERT_NE(it, E.Details.end()) << huelse;
    EXPECT_EQ(it->Anzahl, p.Anzahl) << huelse;
  }
  // Statics list: both hangers (merged), the anchor and its plate, both dowels.
  const TDetailListe S = PKH_StatikListe(p, 0);
  ASSERT_NE(Finde(S, vd, p.DZu1().Einbauteil), nullptr);
  EXPECT_EQ(Finde(S, vd, p.DZu1().Einbauteil)->EinbauteilName, "E4 / MH1");
  EXPECT_NE(Finde(S, dza.GetDZAName(true)), nullptr);
  EXPECT_EQ(Finde(S, p.PKH1().GetAnkerName())->Anzahl, 12);
}

TEST_F(HZSeitenTest, ProofListsGovernByTheLargestUtilisationAndAValueThatIsNotANumber) {
  karvelo::Dokument d;
  Standard(d, 3);
  d.FT[1].SetBreite(5000);
  d.FT[1].Neuberechnen();
  const auto ft = Platten(d);
  const TDetailListe H = PKH_HaengerNachweisListe(ft);
  ASSERT_EQ(H.GetLaenge(), 1);
  EXPECT_EQ(H.Details[0].maszgebendePlatteID, 1);
  EXPECT_EQ(H.Details[0].vorhandeneLast, d.FT[1].PKH1().Nachweis_Montageteil());
  const TDetailListe S = PKH_SchraubenNachweisListe(ft);
  EXPECT_GE(S.GetLaenge(), 1);
  // A load that cannot be computed governs its detail.
  d.FT[2].PKH1().SetLast(std::numeric_limits<float>::quiet_NaN());
  ASSERT_TRUE(std::isnan(d.FT[2].PKH1().GetLast()));
  const TDetailListe N = PKH_HaengerNachweisListe(Platten(d));
  ASSERT_EQ(N.GetLaenge(), 1);
  EXPECT_EQ(N.Details[0].maszgebendePlatteID, 2);
}

// An unsymmetric panel whose second hanger carries the larger share: the
// proof page and the summary showed the first hanger of every panel, so an
// overloaded detail was proven at 0,83 (PKH1 of another panel) while its
// statics page read 111 %. The hanger of a detail with the largest
// utilisation over all panels and both sides governs.
TEST_F(HZSeitenTest, HangerProofAndSummaryGovernByTheHeavierSecondHanger) {
  karvelo::Dokument d;
  Standard(d, 2);
  for (int32_t i = 0; i < 2; ++i) {
    for (THaengezuganker* h : {&d.FT[i].PKH1(), &d.FT[i].PKH2()}) h->SetLastStufe("22,0");
  }
  // P2: the second hanger moved towards the centre of gravity.
  d.FT[1].SetLastenSymmetrisch(false);
  d.FT[1].PKH2().SetPosX(-400);
  for (int32_t i = 0; i < 2; ++i) d.FT[i].Neuberechnen();
  const THaengezuganker& schwer = d.FT[1].PKH2();
  ASSERT_EQ(schwer.GetAnkerName(), d.FT[0].PKH1().GetAnkerName());
  ASSERT_GT(schwer.Nachweis_Montageteil(), 1.0f);
  ASSERT_LT(d.FT[1].PKH1().GetLast(), d.FT[0].PKH1().GetLast());
  ASSERT_LT(d.FT[0].PKH1().Nachweis_Montageteil(), 1.0f);

  const auto ft = Platten(d);
  const TDetailListe H = PKH_HaengerNachweisListe(ft);
  ASSERT_EQ(H.GetLaenge(), 1);
  EXPECT_EQ(H.Details[0].maszgebendePlatteID, 1);
  EXPECT_EQ(H.Details[0].maszgebendePlatte, "P2");
  EXPECT_EQ(H.Details[0].Anzahl, 4);  // both hangers of both panels
  EXPECT_EQ(PKH_NachweisHaenger(H.Details[0], d.FT[1]), &schwer);

  // The proof page shows the second hanger's load and utilisation and the
  // cross.
  int32_t seiten = 0;
  PKH_HaengerNachweise(
      dok_, qp_, [&] { dok_.SeiteBeginnen(qp_, seiten, false); }, ft, H);
  const karvelo::PdfPage& seite = qp_.Page(qp_.PageCount());
  EXPECT_NE(FindText(seite, Runden(schwer.GetLast(), 2) + " kN"), nullptr);
  EXPECT_NE(FindText(seite, Runden(schwer.Nachweis_Montageteil(), 2)), nullptr);
  const auto bilder = OpsOf(seite, PdfOpKind::Image);
  ASSERT_FALSE(bilder.empty());
  EXPECT_EQ(bilder.back()->image, dok_.HakenNegativ);

  // The summary's governing row is the panel with the heavier hanger.
  EXPECT_EQ(PKH_ZusammenfassungFett(ft, kZusHaenger), (std::vector<std::size_t>{1}));

  // Named apart, the second hangers form a detail of their own: P1 governs
  // the first hangers' detail, P2 the second hangers'.
  for (int32_t i = 0; i < 2; ++i) d.FT[i].PKH2().DetailName = "H9";
  EXPECT_EQ(PKH_ZusammenfassungFett(Platten(d), kZusHaenger), (std::vector<std::size_t>{0, 1}));
}

// --- Texts ---------------------------------------------------------------------------

TEST_F(HZSeitenTest, EveryTextExistsInBothLanguages) {
  PKHFehlendeTexte();
  for (const int32_t sprache : {0, 10000}) {
    const karvelo::SprachBereich textsprache(sprache);
    karvelo::Dokument d;
    karvelo::test::HZBerichtProjektFuellen(d, 9);
    karvelo::test::HZBerichtAlleWaehlen(d);
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    const auto ft = Platten(d);
    PKH_SeitenZeichnen(dok, qp, d.ProjDaten, ft, PKH_Ergebnisse(ft), PKH_ListenErstellen(ft),
                       std::vector<bool>(PKHAbschnitte, true), "1 PK-H");
    EXPECT_EQ(PKHFehlendeTexte(), std::vector<int32_t>{}) << sprache;
  }
  EXPECT_EQ(PKHText(999999), "[999999]");
  EXPECT_EQ(PKHFehlendeTexte(), std::vector<int32_t>{999999});
}

}  // namespace
