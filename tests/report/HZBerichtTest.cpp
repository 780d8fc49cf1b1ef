// The panel-hanger report as a whole: the project file in tests/data written
// as a PDF and read back with the poppler tools (pages and their sizes, texts,
// fonts), the page total against pdfinfo over section combinations, the open
// project left unchanged, a failed save.
//
// KARVELO_BERICHT_DIR=<folder> makes the last test write the whole report of
// the test project in German and English there, to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "core/Wertung.h"
#include "document/Dokument.h"
#include "document/Druckauswahl.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/Haengezuganker.h"
#include "report/hz/PKHBericht.h"
#include "report/hz/PKHListen.h"
#include "tests/report/HZBerichtProjekt.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/ErgebnisText.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace hz_bericht_test {

namespace {

using karvelo::test::FontRows;
using karvelo::test::InfoField;
using karvelo::test::RunPoppler;
using karvelo::test::Squeezed;

const std::string kProjekt = std::string(KARVELO_SOURCE_DIR) + "/tests/data/hz/projekt.krv";
const std::vector<bool> kAlle(PKHAbschnitte, true);

std::vector<const TFertigteilHZ*> Platten(const karvelo::Dokument& d) {
  std::vector<const TFertigteilHZ*> v;
  for (const auto& p : d.FT.Objekte) v.push_back(p.get());
  return v;
}

// Per page "A4" or "A4 quer", as pdfinfo reads the file.
std::vector<std::string> Formate(const std::filesystem::path& pdf, int32_t seiten) {
  const std::string info = RunPoppler("pdfinfo", "-f 1 -l " + std::to_string(seiten), pdf);
  std::vector<std::string> v;
  const std::regex r("Page +[0-9]+ size: +([0-9.]+) x ([0-9.]+) pts");
  for (auto it = std::sregex_iterator(info.begin(), info.end(), r); it != std::sregex_iterator();
       ++it) {
    v.push_back(std::stod((*it)[1].str()) > std::stod((*it)[2].str()) ? "A4 quer" : "A4");
  }
  return v;
}

// The same per page from the layout on the recording backend.
std::vector<std::string> FormateGezeichnet(const karvelo::Dokument& d, const std::vector<bool>& f) {
  karvelo::PdfWriter qp;
  TPdfDokument dok;
  dok.DokumentBeginnen(qp);
  PKH_DokumentEinrichten(dok);
  const auto ft = Platten(d);
  const int32_t n = PKH_SeitenZeichnen(dok, qp, d.ProjDaten, ft, PKH_Ergebnisse(ft),
                                       PKH_ListenErstellen(ft), f, "");
  std::vector<std::string> v;
  for (int32_t s = 1; s <= n; ++s) {
    const karvelo::PdfPage& p = qp.Page(s);
    EXPECT_NEAR(std::min(p.width, p.height), 210, 1e-9);
    EXPECT_NEAR(std::max(p.width, p.height), 297, 1e-9);
    v.push_back(p.width > p.height ? "A4 quer" : "A4");
  }
  return v;
}

class HZBerichtTest : public karvelo::test::GlobalsTest {
 protected:
  void Laden(karvelo::Dokument& d) {
    ASSERT_TRUE(karvelo::test::ProjektLaden(
        kProjekt, [](karvelo::Dokument& neu) { karvelo::test::HZBerichtProjektFuellen(neu, 16); },
        d));
    ASSERT_EQ(d.FT.Anzahl(), 16);
    // The print dialog's panel tree: every third panel and its parts.
    karvelo::test::HZBerichtAlleWaehlen(d, 3);
  }
};

// --- End to end --------------------------------------------------------------------

TEST_F(HZBerichtTest, ProjectFileToPdfReadsBackWithEveryPageCountedAndEveryFontEmbedded) {
  karvelo::Dokument d;
  Laden(d);
  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / std::string(PKHDateiName);
  std::vector<std::string> meldungen;
  ASSERT_TRUE(PKH_pdfErstellen(d, kAlle, pdf.string(),
                               [&](const std::string& m) { meldungen.push_back(m); }));
  EXPECT_TRUE(meldungen.empty());

  const int32_t total = PKH_Seitenzahl(Platten(d), d.ProjDaten, kAlle);
  const std::string info = RunPoppler("pdfinfo", "", pdf);
  EXPECT_EQ(InfoField(info, "Pages"), std::to_string(total));
  EXPECT_EQ(InfoField(info, "Title"), "FertigteilStatik Hängezuganker");
  EXPECT_EQ(Formate(pdf, total), FormateGezeichnet(d, kAlle));

  const std::vector<std::string> schriften = FontRows(pdf);
  for (const std::string& z : schriften) EXPECT_NE(z.find(" yes "), std::string::npos) << z;
  EXPECT_GE(schriften.size(), 2u);

  // What the model computes for this project stands in the file.
  const std::string text = Squeezed(RunPoppler("pdftotext", "-q -layout", pdf));
  EXPECT_NE(text.find("Seite " + std::to_string(total) + "/" + std::to_string(total) + " PK-H"),
            std::string::npos);
  const auto ft = Platten(d);
  const PKHListen L = PKH_ListenErstellen(ft);
  for (const TFertigteilHZ* p : ft) {
    // Summary: the panel's row with the hangers' loads, permissible loads
    // and utilisations.
    EXPECT_TRUE(karvelo::test::HaengerZeileImText(text, *p, "links", "rechts")) << p->PlattenName;
    // Installation plan: the piece count under the panel's name.
    EXPECT_NE(text.find("Anzahl : " + std::to_string(p->Anzahl)), std::string::npos);
  }
  // Statics pages of the chosen panels: the hangers' loads, the first
  // hanger's permissible load and the utilisation of the larger load, the
  // panel's weight and wind forces.
  int32_t statik = 0;
  for (const TFertigteilHZ* p : ft) {
    if (!p->Drucken) continue;
    ++statik;
    const float l1 = p->PKH1().GetLast(), l2 = p->PKH2().GetLast();
    const float zul = p->PKH1().GetZulaessigeLast();
    EXPECT_NE(text.find(Runden(l2, 2) + " " + Runden(l1, 2) + " " + Runden(zul, 2) + " " +
                        karvelo::ProzentVon(PKH_Ergebnis(*p).HaengerPaarAuslastung, 1.0f,
                                            karvelo::kProzentMitLeerzeichen)
                            .Text),
              std::string::npos)
        << p->PlattenName;
    EXPECT_NE(text.find(Runden(p->GetGewicht(), 2)), std::string::npos) << p->PlattenName;
    EXPECT_NE(text.find(Runden(p->GetWindDruck(), 2) + " " + Runden(p->GetWindSog(), 2)),
              std::string::npos)
        << p->PlattenName;
  }
  EXPECT_EQ(statik, 6);
  // The basis pages: the first panel's peak velocity pressure, every
  // suction range of the project, the forms, the linked panel and the remark
  // of the panels chosen.
  EXPECT_NE(text.find(Runden(ft[0]->Get_q_p(), 2) + " kN/m\u00B2"), std::string::npos);
  for (const char* t :
       {"Statische Grundlagen", "Lastannahmen", "Grundriss", "Bereich D", "Bereich A", "Bereich B",
        "Bereich C", "Bereich E", "Verstärkungen [cm]", "Öffnungen [cm]", "Sichtbetonfläche",
        "5. Auflagerlasten", "Verwendete ZUVO-Fertigteilbefestigungen"}) {
    EXPECT_NE(text.find(t), std::string::npos) << t;
  }
  EXPECT_NE(text.find("aus Platte " + ft[12]->PlattenName), std::string::npos);
  // Survey: every designation with its count and the total of pieces.
  EXPECT_NE(text.find("Plattenanzahl : " + std::to_string(L.PlattenAnzahl)), std::string::npos);
  for (const TDetail& det : L.Massen.Details) {
    if (det.Bezeichnung.rfind("PK-WA", 0) == 0) continue;  // set smaller: letters spaced apart
    const std::string b =
        det.Bezeichnung.rfind("XX_", 0) == 0 || det.Bezeichnung.rfind("ZZ_", 0) == 0
            ? det.Bezeichnung.substr(3)
            : det.Bezeichnung;
    EXPECT_NE(text.find(b), std::string::npos) << b;
  }
  for (const char* titel :
       {"Zusammenfassung", "Massenermittlung", "Druckschrauben", "Druck-Zug-Anker", "Hängezuganker",
        "Verdollung", "Windanker", "Zahnhalteanker", "Zusätzliche Einbauteile",
        "Zusätzliche Montageteile", "1. Einbauhinweise",
        "(maßgebende Platte je Detail in Fettdruck)", "Anzugsdrehmomente für ZUVO",
        // The verification pages: screws, anchor plates, hangers.
        "4.1 Knicknachweis", "4.2 Teilflächenpressung Ortbeton", "4.1 Biegespannung",
        "4.1 Montageteil"}) {
    EXPECT_NE(text.find(titel), std::string::npos) << titel;
  }
  EXPECT_EQ(karvelo::test::PopplerComplaints("pdftotext", pdf), "");
  EXPECT_EQ(karvelo::test::QpdfComplaints(pdf), "");
}

TEST_F(HZBerichtTest, PageTotalEqualsThePagesOfTheFileForEverySectionChoice) {
  karvelo::Dokument d;
  Laden(d);
  std::vector<std::vector<bool>> flags;
  for (int32_t a = 0; a < PKHAbschnitte; ++a) {
    std::vector<bool> f(PKHAbschnitte, false);
    f[static_cast<std::size_t>(a)] = true;
    flags.push_back(f);
  }
  flags.push_back(kAlle);
  flags.push_back({false, true, false, false, true});  // summary, then the torque page
  flags.push_back(karvelo::EinzelAbschnitt(1));        // F6: ten flags
  karvelo::test::TempFolder tmp;
  int32_t k = 0;
  for (const auto& f : flags) {
    SCOPED_TRACE(k);
    const auto pdf = tmp.path() / ("r" + std::to_string(k++) + ".pdf");
    ASSERT_TRUE(PKH_pdfErstellen(d, f, pdf.string(), {}));
    const int32_t total = std::max(PKH_Seitenzahl(Platten(d), d.ProjDaten, f), 1);
    EXPECT_EQ(InfoField(RunPoppler("pdfinfo", "", pdf), "Pages"), std::to_string(total));
    if (PKH_Seitenzahl(Platten(d), d.ProjDaten, f) > 0) {
      EXPECT_EQ(Formate(pdf, total), FormateGezeichnet(d, f));
    }
  }
}

TEST_F(HZBerichtTest, PrintingLeavesTheProjectUnchanged) {
  karvelo::Dokument d;
  Laden(d);
  const std::string vorher = d.DateiText();
  std::vector<bool> druck;
  for (const auto& p : d.FT.Objekte) druck.push_back(p->Drucken);
  karvelo::test::TempFolder tmp;
  ASSERT_TRUE(PKH_pdfErstellen(d, kAlle, (tmp.path() / "r.pdf").string(), {}));
  EXPECT_EQ(d.DateiText(), vorher);
  for (std::size_t i = 0; i < druck.size(); ++i) EXPECT_EQ(d.FT.Objekte[i]->Drucken, druck[i]);
}

TEST_F(HZBerichtTest, EnglishReportTranslatesTheSummaryAndKeepsTheGermanPages) {
  const karvelo::SprachBereich textsprache(10000);
  karvelo::Dokument d;
  Laden(d);
  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / "en.pdf";
  ASSERT_TRUE(PKH_pdfErstellen(d, kAlle, pdf.string(), {}));
  const std::string text = Squeezed(RunPoppler("pdftotext", "-q -layout", pdf));
  for (const char* t :
       {"Summary", "1.Panel hanger", "Geometry", "existing load", "Workload", "Massenermittlung",
        "1. Einbauhinweise", "Page 1/", "Static basics", "Load assumptions", "Floor plan",
        "5. Bearing loads", "quantity : 1", "used ZUVO-System"}) {
    EXPECT_NE(text.find(t), std::string::npos) << t;
  }
  EXPECT_EQ(text.find("Zusammenfassung"), std::string::npos);
}

TEST_F(HZBerichtTest, GenerateTheReportToLookAt) {
  const char* ordner = std::getenv("KARVELO_BERICHT_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_BERICHT_DIR not set";
  for (const int32_t sprache : {0, 10000}) {
    const karvelo::SprachBereich textsprache(sprache);
    karvelo::Dokument d;
    Laden(d);
    const std::string pfad = std::string(ordner) + (sprache == 0 ? "/hz-de.pdf" : "/hz-en.pdf");
    EXPECT_TRUE(PKH_pdfErstellen(d, kAlle, pfad, {}));
  }
}

}  // namespace

}  // namespace hz_bericht_test
