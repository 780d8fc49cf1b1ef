// The detail sheets of compression screws, compression-tension anchors,
// dowel connections and wind anchors written to real PDF files, in German and
// English: one page per sheet, every font embedded, the drawings' texts and
// the note on incomplete part data readable. With KARVELO_REPORT_SHEETS set,
// the files are kept there for looking at their pages.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/ProjektDaten.h"
#include "document/Dokument.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "report/details/DruckschraubeBlatt.h"
#include "report/details/HZDetailblatt.h"
#include "tests/report/BegleitteilSupport.h"
#include "tests/report/DetailblattTestSupport.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using karvelo::test::DetailVon;
using karvelo::test::RunPoppler;
using karvelo::test::TempFolder;

class BegleitteilPdfTest : public karvelo::test::GlobalsTest {
 protected:
  BegleitteilPdfTest() { doc_.DokumentBeginnen(qp_); }

  // One sheet for the detail of part t of panel p (for the plate of t when
  // Platte: the detail list's plate row of t, drawn for panel p).
  void Blatt(const TFertigteilHZ& p, const TBauteil& t, bool Platte = false) {
    const TDetail d = Platte ? karvelo::test::PlattenDetail(dynamic_cast<const TDruckZugAnker&>(t))
                             : DetailVon(t);
    ASSERT_TRUE(HZDetailblatt(doc_, qp_, pd_, d, p, seiten_, "40 PK-H")) << t.GetAnkerName();
  }

  // Every variant: screws of series 1 (short, long, K*), 2 and 3, the three
  // plates, the five dowels, the three wind anchors, and one part of each
  // kind as an older file holds it.
  void AlleBlaetter() {
    for (int32_t i : {0, 3, 6, 9, 16, 20, 23}) {
      const auto p = karvelo::test::SchraubenPlatte(i);
      Blatt(*p, p->DZo1());
    }
    for (const char* pl : {"PK-DZA-2,0", "PK-DZA-3,5", "PK-DZA-6,0"}) {
      const auto p = karvelo::test::AnkerPlatte(pl, std::string(pl) == "PK-DZA-6,0" ? 5 : 3);
      Blatt(*p, p->DZu1(), true);
    }
    for (int32_t i = 0; i < 5; ++i) {
      const auto p = karvelo::test::VerdollungsPlatte(i);
      Blatt(*p, p->DZu1());
    }
    {
      // A thin panel close to the wall: the section is narrow.
      auto p = karvelo::test::VerdollungsPlatte(0);
      p->SetDicke(80);
      p->SetAbstand(40);
      p->Neuberechnen();
      Blatt(*p, p->DZu1());
    }
    for (int32_t t = 1; t <= 3; ++t) {
      const auto p = karvelo::test::WindPlatte(t);
      Blatt(*p, p->DZo1());
    }
    const auto ds = karvelo::test::SchraubenPlatte(3);
    const auto dsAlt = karvelo::test::AeltereDatei(*ds, "$DZo1", 25);
    const auto va = karvelo::test::VerdollungsPlatte(1);
    const auto vaAlt = karvelo::test::AeltereDatei(*va, "$DZu1", 22);
    const auto wa = karvelo::test::WindPlatte(2);
    const auto waAlt = karvelo::test::AeltereDatei(*wa, "$DZo1", 27);
    const auto za = karvelo::test::AnkerPlatte("PK-DZA-3,5");
    const auto zaAlt = karvelo::test::AeltereDatei(*za, "$DZu1", 22);
    Blatt(*dsAlt, dsAlt->DZo1());
    {
      // A sleeve of a thread size the drawing does not know.
      auto k = BauteilKopie(dynamic_cast<const TDruckZugAnker&>(ds->DZo1()));
      k->Einbauteil = "PK-M14K";
      DruckschraubeBlatt(doc_, qp_, pd_, DetailVon(*k), *ds, *k, seiten_, "40 PK-H");
    }
    Blatt(*vaAlt, vaAlt->DZu1());
    Blatt(*waAlt, waAlt->DZo1());
    // The list's plate detail of the complete anchor, drawn for the older panel.
    ASSERT_TRUE(
        HZDetailblatt(doc_, qp_, pd_,
                      karvelo::test::PlattenDetail(dynamic_cast<const TDruckZugAnker&>(za->DZu1())),
                      *zaAlt, seiten_, "40 PK-H"));
  }

  std::string Schreiben(const std::string& name) {
    const auto file = dir_.path() / name;
    EXPECT_TRUE(qp_.SaveToFile(file.string()));
    karvelo::test::SheetAufheben(file);
    EXPECT_EQ(karvelo::test::PopplerComplaints("pdfinfo", file), "");
    const std::string info = RunPoppler("pdfinfo", "", file);
    EXPECT_NE(karvelo::test::Squeezed(info).find("Pages: " + std::to_string(seiten_) + "\n"),
              std::string::npos)
        << info;
    const std::string fonts = RunPoppler("pdffonts", "", file);
    EXPECT_EQ(fonts.find(" no  "), std::string::npos) << fonts;
    return RunPoppler("pdftotext", "-q -layout", file);
  }

  TempFolder dir_;
  karvelo::PdfWriter qp_;
  TPdfDokument doc_;
  TProjektDaten pd_;
  int32_t seiten_ = 0;
};

TEST_F(BegleitteilPdfTest, EverySheetVariantInGerman) {
  AlleBlaetter();
  EXPECT_EQ(seiten_, 24);
  const std::string text = Schreiben("Detailblaetter_Begleitteile.pdf");
  for (const char* t : {"Achtung:", "Montagekennwerte gem. Zulassung für Hülsendübel beachten!",
                        "Nagelteller", "separat", "Keine Kraft-", "Vergussmörtel (z.B. Pagel)",
                        "Lamellenstopfen", "PK-WAE-PVC-Rohr", "Seite 24/40 PK-H", "Hinweis:"}) {
    EXPECT_NE(text.find(t), std::string::npos) << t;
  }
}

TEST_F(BegleitteilPdfTest, EverySheetVariantInEnglish) {
  globals_.English();
  AlleBlaetter();
  const std::string text = Schreiben("Detailblaetter_Begleitteile_en.pdf");
  for (const char* t : {"Page 24/40 PK-H", "Note:", "Missing:", "Achtung:"}) {
    EXPECT_NE(text.find(t), std::string::npos) << t;
  }
}

TEST_F(BegleitteilPdfTest, ProjectFileSheetsOfEveryCompanionDetail) {
  // The project of the general documentation's tests: compression-tension
  // anchors with and without plate, dowels and wind anchors. One sheet per
  // designation, as the report's detail list merges them.
  karvelo::Dokument dok;
  std::ifstream in(std::string(KARVELO_SOURCE_DIR) + "/tests/data/allgemein/projekt.krv",
                   std::ios::binary);
  ASSERT_TRUE(dok.AusText(std::string(std::istreambuf_iterator<char>(in), {})).Ok());
  karvelo::PdfWriter probe;
  TPdfDokument trocken;
  trocken.DokumentBeginnen(probe);
  int32_t gezaehlt = 0;
  std::set<std::string> gesehen, namen;
  int32_t arten[3] = {0, 0, 0};
  for (const auto& platte : dok.FT.Objekte) {
    const TFertigteilHZ& p = *platte;
    for (const TBauteil* t : {&p.DZo1(), &p.DZo2(), &p.DZu1(), &p.DZu2()}) {
      std::vector<TDetail> details;
      if (const auto* a = dynamic_cast<const TDruckZugAnker*>(t)) {
        details.push_back(DetailVon(*a));
        if (a->GetPBreite() > 0) details.push_back(karvelo::test::PlattenDetail(*a));
        ++arten[0];
      } else if (dynamic_cast<const TVerdollung*>(t) != nullptr) {
        details.push_back(DetailVon(*t));
        ++arten[1];
      } else if (dynamic_cast<const TWindAnker*>(t) != nullptr) {
        details.push_back(DetailVon(*t));
        ++arten[2];
      }
      for (const TDetail& d : details) {
        if (!gesehen.insert(d.Bezeichnung + "|" + d.Einbauteil).second) continue;
        ASSERT_TRUE(HZDetailblatt(doc_, qp_, pd_, d, p, seiten_, "99 PK-H")) << d.Bezeichnung;
        ASSERT_TRUE(HZDetailblatt(trocken, probe, pd_, d, p, gezaehlt, "99 PK-H"));
        namen.insert(d.Bezeichnung);
      }
    }
  }
  EXPECT_GT(arten[0], 0);
  EXPECT_GT(arten[1], 0);
  EXPECT_GT(arten[2], 0);
  EXPECT_EQ(gezaehlt, seiten_);
  const std::string text = Schreiben("Detailblaetter_Projekt.pdf");
  for (const std::string& n : namen) EXPECT_NE(text.find(n), std::string::npos) << n;
  // Every part of the project is complete: no sheet carries the note.
  EXPECT_EQ(text.find("Hinweis:"), std::string::npos);
}

}  // namespace
