// The general documentation as a whole: the project file in tests/data
// written as a PDF and read back with the poppler tools, the page total over
// a matrix of sections, list sizes, long names and facade views, and the
// packing lists built from the panels.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "core/Zubehoer.h"
#include "document/Dokument.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "report/allgemein/Allgemein.h"
#include "report/allgemein/AllgemeinSeiten.h"
#include "tests/report/AllgemeinProjekt.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::PdfOpKind;
using karvelo::test::FindText;
using karvelo::test::FontRows;
using karvelo::test::InfoField;
using karvelo::test::RunPoppler;
using karvelo::test::Squeezed;
using karvelo::test::TextOps;

const std::string kProjekt = std::string(KARVELO_SOURCE_DIR) + "/tests/data/allgemein/projekt.krv";
const std::vector<bool> kAlle = {true, true, true, true, true};

// The value of one pdfinfo field ("Pages", "Title", "Page size"), trimmed.
std::vector<const TFertigteilHZ*> Platten(const karvelo::Dokument& d) {
  std::vector<const TFertigteilHZ*> v;
  for (const auto& p : d.FT.Objekte) v.push_back(p.get());
  return v;
}

// The footer's page line of a recorded page ("Seite 3/7 Allgemein"), or "".
std::string Seitenzeile(const karvelo::PdfPage& page) {
  for (const karvelo::PdfOp* op : TextOps(page)) {
    if (op->text.rfind("Seite ", 0) == 0 || op->text.rfind("Page ", 0) == 0) return op->text;
  }
  return "";
}

class AllgemeinBerichtTest : public karvelo::test::GlobalsTest {
 protected:
  // Draws the report for these lists on a fresh writer; the pages drawn.
  int32_t Zeichnen(const std::vector<bool>& flags, karvelo::PdfWriter& qp, AllgemeinListen L,
                   const TProjektDaten& pd, const std::string& ges) {
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    return AllgemeinSeitenZeichnen(dok, qp, pd, flags, L, ges);
  }
};

// --- End to end ------------------------------------------------------------------

TEST_F(AllgemeinBerichtTest, ProjectFileToPdfReadsBackWithEveryPageCountedAndEveryFontEmbedded) {
  karvelo::Dokument d;
  ASSERT_TRUE(karvelo::test::ProjektLaden(
      kProjekt, [](karvelo::Dokument& neu) { karvelo::test::AllgemeinProjektFuellen(neu, 14, 3); },
      d));
  ASSERT_EQ(d.ProjDaten.Ansichten.size(), 3u);
  globals_.InHouse();

  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / std::string(AllgemeinDateiName);
  std::vector<std::string> meldungen;
  ASSERT_TRUE(Allgemein_pdfErstellen(d, kAlle, pdf.string(),
                                     [&](const std::string& m) { meldungen.push_back(m); }));
  EXPECT_TRUE(meldungen.empty());
  karvelo::test::SheetAufheben(pdf);

  const AllgemeinListen L = AllgemeinListenErstellen(Platten(d), d.ProjDaten);
  const int32_t total = Allgemein_SeitenZahl(kAlle, L, d.ProjDaten);
  EXPECT_GE(total, 9);  // six fixed pages and at least one packing list per view

  const std::string info = RunPoppler("pdfinfo", "", pdf);
  EXPECT_EQ(InfoField(info, "Pages"), std::to_string(total));
  EXPECT_EQ(InfoField(info, "Page size"), "595.276 x 841.89 pts (A4)");
  EXPECT_EQ(InfoField(info, "Title"), "FertigteilStatik Allgemein");
  EXPECT_EQ(InfoField(info, "Author"), "Ingenieurb\u00FCro J\u00FCrgensen");
  // Every page is A4 portrait.
  const std::string groessen = RunPoppler("pdfinfo", "-f 1 -l " + std::to_string(total), pdf);
  const std::regex seite(R"(Page +\d+ size: +([0-9.]+) x ([0-9.]+) pts)");
  int32_t seiten = 0;
  for (std::sregex_iterator it(groessen.begin(), groessen.end(), seite), e; it != e; ++it) {
    EXPECT_EQ((*it)[1].str() + " x " + (*it)[2].str(), "595.276 x 841.89");
    ++seiten;
  }
  EXPECT_EQ(seiten, total);

  // Every font embedded.
  const std::vector<std::string> schriften = FontRows(pdf);
  for (const std::string& z : schriften) EXPECT_NE(z.find(" yes "), std::string::npos) << z;
  EXPECT_GE(schriften.size(), 2u);

  // What the model computes for this project stands in the file: the last
  // page carries the total, every hanger designation and panel name occurs,
  // the views head their packing lists, the cover shows the project number.
  const std::string text = Squeezed(RunPoppler("pdftotext", "-q -layout", pdf));
  EXPECT_NE(
      text.find("Seite " + std::to_string(total - 1) + "/" + std::to_string(total) + " Allgemein"),
      std::string::npos);
  for (const auto& p : d.FT.Objekte) {
    EXPECT_NE(text.find(p->PKH1().GetAnkerName()), std::string::npos) << p->PKH1().GetAnkerName();
    EXPECT_NE(text.find(p->DZu1().GetAnkerName()), std::string::npos) << p->DZu1().GetAnkerName();
  }
  EXPECT_NE(text.find("Packliste Südansicht Hofseite"), std::string::npos);
  EXPECT_NE(text.find("P-2026-017"), std::string::npos);
  EXPECT_NE(text.find("Anzugsdrehmomente für Dübel"), std::string::npos);
  EXPECT_EQ(karvelo::test::PopplerComplaints("pdftotext", pdf), "");
  EXPECT_EQ(karvelo::test::QpdfComplaints(pdf), "");
}

TEST_F(AllgemeinBerichtTest, EnglishReportHasEnglishTitlesAndTheSamePageTotal) {
  karvelo::Dokument d;
  karvelo::test::AllgemeinProjektFuellen(d, 6, 2);
  karvelo::test::TempFolder tmp;
  const auto de = tmp.path() / "de.pdf", en = tmp.path() / "en.pdf";
  ASSERT_TRUE(Allgemein_pdfErstellen(d, kAlle, de.string(), {}));
  const karvelo::SprachBereich textsprache(10000);
  ASSERT_TRUE(Allgemein_pdfErstellen(d, kAlle, en.string(), {}));
  karvelo::test::SheetAufheben(en);
  EXPECT_EQ(InfoField(RunPoppler("pdfinfo", "", de), "Pages"),
            InfoField(RunPoppler("pdfinfo", "", en), "Pages"));
  const std::string text = Squeezed(RunPoppler("pdftotext", "-q -layout", en));
  for (const char* wort : {"Notes", "Page 1/", "Panel hanger PK-H", "quantity", "note"}) {
    EXPECT_NE(text.find(wort), std::string::npos) << wort;
  }
}

TEST_F(AllgemeinBerichtTest, NoSectionChosenSavesOneEmptyPage) {
  karvelo::Dokument d;
  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / "leer.pdf";
  ASSERT_TRUE(Allgemein_pdfErstellen(d, {false, false, false, false, false}, pdf.string(), {}));
  EXPECT_EQ(InfoField(RunPoppler("pdfinfo", "", pdf), "Pages"), "1");
}

// --- Page totals ----------------------------------------------------------------------

// The packing-list pages of one view by the counting rule of the layout:
// rows from y 4 zh + 30, a break when a row would end below 270, 3 zh for
// the accessory title and header, a row taller than a page cut to 70 lines.
int32_t ErwarteteSeiten(const TDetailListe& D, const TZubehoerListe& Z,
                        const std::vector<std::string>& ansichten) {
  if (D.GetLaenge() == 0 && Z.GetLaenge() == 0) return 0;
  const float zh = 4.5f, zhv = 0.7f * zh, top = 4 * zh + 30;
  // The lines a text wraps into in its 48 mm box (style 2, 6 pt).
  karvelo::PdfWriter qp;
  TPdfDokument dok;
  dok.DokumentBeginnen(qp);
  const auto linienVon = [&](const std::string& t) { return PacklisteZeilen(dok, qp, t); };
  int32_t seiten = 1;
  float y = top;
  const auto zeile = [&](int32_t linien) {
    if (y + zh + static_cast<float>(linien - 1) * zhv > 270) {
      if (y != top) {
        ++seiten;
        y = top;
      }
      if (y + zh + static_cast<float>(linien - 1) * zhv > 270) linien = 70;
    }
    y += zh;
    if (linien > 1) y += static_cast<float>(linien - 1) * zhv;
  };
  for (const TDetail& d : D.Details) {
    zeile(std::max(linienVon(d.Platten), linienVon(d.AnsichtenAusgeben(ansichten))));
  }
  y += 3 * zh;
  for (const TZubehoer& z : Z.Zubehoer) zeile(linienVon(z.GetDetails()));
  return seiten;
}

// Lists of `details` entries for each of `views` views (one list without
// views); `lang` gives every entry a long panel-name text with umlauts, and
// the last detail of each list one longer than a page.
struct Listenfall {
  int32_t details;
  bool lang;
  int32_t views;
};

AllgemeinListen Listen(const Listenfall& f, TProjektDaten& pd) {
  static const char* const kNamen[3] = {"Nordansicht", "Südansicht", "Ostgiebel"};
  pd.Ansichten.assign(kNamen, kNamen + f.views);
  const std::size_t n = f.views == 0 ? 1 : static_cast<std::size_t>(f.views);
  AllgemeinListen L;
  L.Details.resize(n);
  L.Zubehoer.resize(n);
  for (std::size_t l = 0; l < n; ++l) {
    std::vector<int32_t> proAnsicht(static_cast<std::size_t>(f.views), 0);
    if (f.views > 0) proAnsicht[l] = 1;
    for (int32_t i = 0; i < f.details; ++i) {
      std::string platten = "Platte Ö" + std::to_string(i);
      if (f.lang) {
        const int32_t wiederholt = i == f.details - 1 ? 90 : 1 + i % 4;
        for (int32_t k = 0; k < wiederholt; ++k)
          platten += ", Fassadenplatte Größe Süd " + std::to_string(k);
      }
      L.Details[l].AddAnsicht("PK-H1-" + std::to_string(1000 + i), "D" + std::to_string(i), "", "",
                              "PK-H1-" + std::to_string(1000 + i), "", platten, 2, i, proAnsicht);
      if (i % 7 == 0) {
        L.Zubehoer[l].Add(
            std::vector<TZubehoer>{TZubehoer::Neu("Ankerstange Ü" + std::to_string(i),
                                                  std::to_string(i), "P", 1, 1, 1, 1)},
            "D" + std::to_string(i) + (f.lang ? ", Detail mit langem Namen äöü" : ""), 2);
      }
    }
  }
  return L;
}

class SeitenzahlMatrix : public ::testing::TestWithParam<Listenfall> {
 protected:
  karvelo::test::ScopedGlobals globals_;
};

TEST_P(SeitenzahlMatrix, TotalEqualsThePagesDrawnForEveryChoiceOfSections) {
  const Listenfall f = GetParam();
  TProjektDaten pd;
  const AllgemeinListen L = Listen(f, pd);
  int32_t packliste = 0;
  for (std::size_t l = 0; l < L.Details.size(); ++l) {
    AllgemeinListen s = L;
    s.Details[l].Sortieren();
    s.Zubehoer[l].Sortieren();
    packliste += ErwarteteSeiten(s.Details[l], s.Zubehoer[l], pd.Ansichten);
  }
  for (int32_t maske = 0; maske < 32; maske += (f.details == 300 ? 3 : 1)) {
    std::vector<bool> flags(5);
    for (int32_t b = 0; b < 5; ++b) flags[static_cast<std::size_t>(b)] = (maske >> b & 1) != 0;
    SCOPED_TRACE("flags " + std::to_string(maske));
    const int32_t fest = flags[0] + flags[1] + 3 * flags[2] + flags[3];
    const int32_t total = Allgemein_SeitenZahl(flags, L, pd);
    EXPECT_EQ(total, fest + (flags[4] ? packliste : 0));
    if (maske != 31 && maske != 16 && maske != 1) continue;  // drawing every mask adds nothing
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    AllgemeinListen kopie = L;
    const std::string ges = std::to_string(total) + " Allgemein";
    const int32_t gezeichnet = AllgemeinSeitenZeichnen(dok, qp, pd, flags, kopie, ges);
    EXPECT_EQ(gezeichnet, total);
    EXPECT_EQ(qp.PageCount(), std::max(total, 1));
    // The last page carries the total (unless it is the squared sheet,
    // which has no page line).
    const bool karosZuletzt = flags[3] && (!flags[4] || packliste == 0);
    if (total > 0 && !karosZuletzt) {
      EXPECT_EQ(Seitenzeile(qp.Page(qp.PageCount())), "Seite " + std::to_string(total) + "/" + ges);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ListenUndAnsichten, SeitenzahlMatrix,
                         ::testing::Values(Listenfall{0, false, 0}, Listenfall{1, false, 0},
                                           Listenfall{300, false, 0}, Listenfall{1, true, 1},
                                           Listenfall{300, true, 1}, Listenfall{0, true, 2},
                                           Listenfall{1, false, 3}, Listenfall{300, true, 3}),
                         [](const auto& info) {
                           return "Details" + std::to_string(info.param.details) +
                                  (info.param.lang ? "Lang" : "Kurz") + "Ansichten" +
                                  std::to_string(info.param.views);
                         });

TEST_F(AllgemeinBerichtTest, SixtyOneLineDetailsAndTenAccessoriesTakeTwoPages) {
  TProjektDaten pd;
  AllgemeinListen L;
  L.Details.resize(1);
  L.Zubehoer.resize(1);
  for (int32_t i = 0; i < 60; ++i) {
    L.Details[0].AddAnsicht("PK-H1-" + std::to_string(100 + i), "D", "", "", "M", "", "P", 2, i,
                            {});
  }
  for (int32_t i = 0; i < 10; ++i) {
    L.Zubehoer[0].Add(
        std::vector<TZubehoer>{TZubehoer::Neu("Z" + std::to_string(i), "1", "P", 1, 1, 1, 1)}, "D",
        1);
  }
  EXPECT_EQ(Allgemein_SeitenZahl({false, false, false, false, true}, L, pd), 2);
}

// --- Faults mended ------------------------------------------------------------------

TEST_F(AllgemeinBerichtTest, PackingListRowTallerThanAPageIsDrawnCutInsteadOfRepeatingPages) {
  TProjektDaten pd;
  AllgemeinListen L;
  L.Details.resize(1);
  L.Zubehoer.resize(1);
  std::string riesig;
  for (int32_t k = 0; k < 400; ++k) riesig += "Platte " + std::to_string(k) + ", ";
  {
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    ASSERT_GT(PacklisteZeilen(dok, qp, riesig), 70);
  }
  L.Details[0].AddAnsicht("PK-H1-A", "D1", "", "", "M", "", "Kurz", 2, 0, {});
  L.Details[0].AddAnsicht("PK-H1-B", "D2", "", "", "M", "", riesig, 2, 1, {});
  L.Details[0].AddAnsicht("PK-H1-C", "D3", "", "", "M", "", "Kurz", 2, 2, {});
  const std::vector<bool> flags = {false, false, false, false, true};
  // Row A on page 1; B does not fit below it and goes to page 2, where it is
  // cut at the foot; C on page 3 with the accessory table.
  EXPECT_EQ(Allgemein_SeitenZahl(flags, L, pd), 3);
  karvelo::PdfWriter qp;
  EXPECT_EQ(Zeichnen(flags, qp, L, pd, "3 Allgemein"), 3);
  const auto& seite2 = qp.Page(2);
  ASSERT_NE(FindText(seite2, "D2"), nullptr);
  EXPECT_EQ(FindText(seite2, "D3"), nullptr);
  // The cut row's grey cell reaches the page foot and no further.
  double unten = 0;
  for (const karvelo::PdfOp* b : karvelo::test::OpsOf(seite2, PdfOpKind::Box)) {
    if (b->w == 17) unten = std::max(unten, b->y + b->h);
  }
  EXPECT_NUM_NEAR(unten, 48 - 3.15 + 4.5 + 69 * 3.15, 1e-3);
  ASSERT_NE(FindText(qp.Page(3), "D3"), nullptr);
  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / "packliste-lange-zeile.pdf";
  ASSERT_TRUE(qp.SaveToFile(pdf.string()));
  karvelo::test::SheetAufheben(pdf);
}

TEST_F(AllgemeinBerichtTest, MoreThanAHundredRowsAreAllPrinted) {
  TProjektDaten pd;
  AllgemeinListen L;
  L.Details.resize(1);
  L.Zubehoer.resize(1);
  for (int32_t i = 0; i < 150; ++i) {
    L.Details[0].AddAnsicht("PK-H1-" + std::to_string(1000 + i), "D" + std::to_string(i), "", "",
                            "M", "", "P", 2, i, {});
  }
  L.Zubehoer[0].Add(
      std::vector<TZubehoer>{TZubehoer::Neu("Letzte Zubehörzeile", "9", "P", 1, 1, 1, 1)}, "D", 1);
  const std::vector<bool> flags = {false, false, false, false, true};
  karvelo::PdfWriter qp;
  const int32_t seiten = Zeichnen(flags, qp, L, pd, "");
  EXPECT_EQ(seiten, 4);  // 49 rows a page: 49 + 49 + 49 + 3 and the accessory row
  EXPECT_EQ(Allgemein_SeitenZahl(flags, L, pd), seiten);
  std::set<std::string> namen;
  for (int32_t s = 1; s <= qp.PageCount(); ++s) {
    for (const karvelo::PdfOp* op : TextOps(qp.Page(s))) namen.insert(op->text);
  }
  EXPECT_TRUE(namen.count("D149"));
  EXPECT_TRUE(namen.count("Letzte Zubehörzeile"));
}

// A row is as high as the lines its texts wrap into in their 48 mm boxes,
// not a count of 50 characters a line: the example facade's panel names
// (48 characters, narrow and wide letters) need two lines, and every name is
// printed.
TEST_F(AllgemeinBerichtTest, PackingListRowIsAsHighAsItsWrappedPanelNames) {
  karvelo::PdfWriter probe;
  TPdfDokument dok;
  dok.DokumentBeginnen(probe);
  const std::string platten = "Ost Giebel \u00D6ffnung, S\u00FCd OG Loggia, S\u00FCd EG Loggia";
  EXPECT_EQ(PacklisteZeilen(dok, probe, ""), 0);
  EXPECT_EQ(PacklisteZeilen(dok, probe, "Ost"), 1);
  EXPECT_EQ(PacklisteZeilen(dok, probe, platten), 2);
  EXPECT_EQ(PacklisteZeilen(dok, probe, std::string(50, 'i')), 1);
  EXPECT_GE(PacklisteZeilen(dok, probe, std::string(50, 'W')), 2);

  TProjektDaten pd;
  AllgemeinListen L;
  L.Details.resize(1);
  L.Zubehoer.resize(1);
  for (const char* platte :
       {"Ost Giebel \u00D6ffnung", "S\u00FCd OG Loggia", "S\u00FCd EG Loggia"}) {
    L.Details[0].AddAnsicht("PK-H1-A", "D1", "", "", "M", "", platte, 1, 0, {});
  }
  L.Details[0].AddAnsicht("PK-H1-B", "D2", "", "", "M", "", "Nord", 1, 1, {});
  ASSERT_EQ(L.Details[0].Details[0].Platten, platten);
  const std::vector<bool> flags = {false, false, false, false, true};
  karvelo::PdfWriter qp;
  ASSERT_EQ(Zeichnen(flags, qp, L, pd, "1 Allgemein"), 1);
  const karvelo::PdfPage& seite = qp.Page(1);
  EXPECT_TRUE(seite.cuts.empty());
  std::string gedruckt;
  for (const karvelo::PdfOp* op : TextOps(seite)) {
    if (op->x == 88) gedruckt += op->text + " ";
  }
  EXPECT_NE(gedruckt.find("EG Loggia"), std::string::npos) << gedruckt;
  // The next row starts below both lines of the first: 4.5 + 3.15 mm lower.
  const karvelo::PdfOp* d1 = FindText(seite, "D1");
  const karvelo::PdfOp* d2 = FindText(seite, "D2");
  ASSERT_TRUE(d1 && d2);
  EXPECT_NUM_NEAR(d2->y - d1->y, 4.5 + 3.15, 1e-3);
}

TEST_F(AllgemeinBerichtTest, PanelInSeveralViewsBringsEachViewItsOwnPieces) {
  karvelo::Dokument d;
  d.ProjDaten.Ansichten = {"N", "O", "S"};
  TFertigteilHZ& p = d.FT[0];
  p.PlattenName = "P1";
  p.Anzahl = 5;
  p.Ansichten = {2, 0, 3};
  const AllgemeinListen L = AllgemeinListenErstellen(Platten(d), d.ProjDaten);
  ASSERT_EQ(L.Details.size(), 3u);
  const std::string haenger = p.PKH1().GetAnkerName();
  const auto anzahl = [&](std::size_t l) {
    for (const TDetail& x : L.Details[l].Details)
      if (x.Bezeichnung == haenger) return x.Anzahl;
    return -1;
  };
  EXPECT_EQ(anzahl(0), 4);   // two hangers per panel, 2 pieces in view N
  EXPECT_EQ(anzahl(1), -1);  // no piece in view O
  EXPECT_EQ(anzahl(2), 6);
  EXPECT_EQ(L.Details[0].Details.front().AnsichtenAusgeben(d.ProjDaten.Ansichten), "N,S");

  // Without views the full count: two per panel.
  d.ProjDaten.Ansichten.clear();
  const AllgemeinListen ohne = AllgemeinListenErstellen(Platten(d), d.ProjDaten);
  ASSERT_EQ(ohne.Details.size(), 1u);
  EXPECT_EQ(ohne.Details[0].Details.front().Anzahl, 10);
}

TEST_F(AllgemeinBerichtTest, SecondCompanionPartThatDiffersIsCountedAsItself) {
  karvelo::Dokument d;
  TFertigteilHZ& p = d.FT[0];
  p.Anzahl = 3;
  auto& o1 = dynamic_cast<TDruckZugAnker&>(p.DZo1());
  auto& o2 = dynamic_cast<TDruckZugAnker&>(p.DZo2());
  o1.MaszeSetzen("PK-DZA-3,5");
  o2.MaszeSetzen("-");  // no plate
  o1.DZAZubehoer = {TZubehoer::Neu("Bolzenanker FAZ II", "1", "P", 1, 1, 1, 1)};
  ASSERT_GT(o1.GetPBreite(), 0);
  ASSERT_EQ(o2.GetPBreite(), 0);
  const AllgemeinListen L = AllgemeinListenErstellen(Platten(d), d.ProjDaten);
  const auto anzahl = [&](const std::string& b) {
    int32_t n = 0;
    for (const TDetail& x : L.Details[0].Details)
      if (x.Bezeichnung == b) n += x.Anzahl;
    return n;
  };
  // The upper plate once per panel piece, its dowel set likewise (the
  // lower pair, equal, adds its plates twice).
  int32_t platten = 3;
  for (const TBauteil* t : {&p.DZu1(), &p.DZu2()}) {
    const auto* u = dynamic_cast<const TDruckZugAnker*>(t);
    if (u != nullptr && u->GetPBreite() > 0 && u->GetDZAName(true) == o1.GetDZAName(true))
      platten += 3;
  }
  EXPECT_EQ(anzahl(o1.GetDZAName(true)), platten);
  int32_t faz = 0;
  for (const TZubehoer& z : L.Zubehoer[0].Zubehoer)
    if (z.GetBezeichnung() == "Bolzenanker FAZ II") faz = z.GetAnzahl();
  EXPECT_EQ(faz, 3);
  // Both screws counted, each with the panel's pieces.
  const std::string schraube = o1.GetAnkerName();
  int32_t erwartet = 0;
  for (const TBauteil* t : {&p.DZo1(), &p.DZo2(), &p.DZu1(), &p.DZu2()})
    if (t->GetAnkerName() == schraube) erwartet += 3;
  EXPECT_EQ(anzahl(schraube), erwartet);
  // Equal pairs stay one entry with twice the count.
  EXPECT_EQ(anzahl(p.PKH1().GetAnkerName()), 6);
}

}  // namespace
