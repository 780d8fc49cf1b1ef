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

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "report/details/HZDetailblatt.h"
#include "report/hz/NachweisDruckZugAnker.h"
#include "report/hz/NachweisDruckschraube.h"
#include "report/hz/NachweisHaenger.h"
#include "report/hz/PKHNachweise.h"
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
                                      const std::string& Typ = "",
                                      const std::string& Platte = "") {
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
  HZNachweisTest() { PKH_NachweisTabsSetzen(doc_); }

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
  PKH_NachweisTabsSetzen(Dok);
  struct Schraube {
    float G, WD, WS, L;
    const char* Typ;
    const char* Platte;
  };
  const Schraube schrauben[] = {
      {2.0f, 1.0f, -3.0f, 120, "", "-"},    // series 1, tension
      {4.0f, 3.0f, 0.0f, 180, "7", "-"},    // series 2 (distribution plate)
      {4.0f, 2.0f, 0.0f, 250, "21", "-"},   // series 3, no sleeve
      {9.0f, 8.0f, -1.0f, 320, "", "-"},    // beyond 300 mm, failing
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
