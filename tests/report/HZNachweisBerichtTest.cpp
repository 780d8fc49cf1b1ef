// The verification pages of the hanger report end to end: the project
// tests/data/hz/nachweise.krv (screws of the three series with and without
// tension, one failing, the three anchor plates, hangers of the four models
// on the maker's insert, an "NR" insert and an anchor channel, with a
// hand-entered height) written with the section flag 5 alone; the file read
// back page by page shows for every detail the model's values of the part of
// its governing panel, found here independently of the report's code.
//
// KARVELO_REPORT_SHEETS=<folder> keeps the written file for looking at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "model/panel/DruckZugAnker.h"
#include "report/hz/PKHBericht.h"
#include "report/hz/PKHListen.h"
#include "tests/report/HZNachweisProjekt.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace hz_nachweis_bericht_test {

namespace {

using karvelo::test::RunPoppler;
using karvelo::test::Squeezed;

const std::string kProjekt = std::string(KARVELO_SOURCE_DIR) + "/tests/data/hz/nachweise.krv";

std::vector<const TFertigteilHZ*> Platten(const karvelo::Dokument& d) {
  std::vector<const TFertigteilHZ*> v;
  for (const auto& p : d.FT.Objekte) v.push_back(p.get());
  return v;
}

// The pages of a PDF as pdftotext reads them, blanks squeezed.
std::vector<std::string> Seiten(const std::filesystem::path& pdf) {
  const std::string text = RunPoppler("pdftotext", "-q -layout", pdf);
  std::vector<std::string> v;
  std::size_t a = 0;
  for (std::size_t e = text.find('\f'); e != std::string::npos; e = text.find('\f', a)) {
    v.push_back(Squeezed(text.substr(a, e - a)));
    a = e + 1;
  }
  return v;
}

// Of every panel's first upper and first lower part that is a
// compression-tension anchor and passes `passt`, the one with the largest
// `last` (the first on a tie), with its panel.
template <class Passt, class Last>
std::pair<const TDruckZugAnker*, const TFertigteilHZ*> Massgebend(
    const std::vector<const TFertigteilHZ*>& FT, Passt passt, Last last) {
  std::pair<const TDruckZugAnker*, const TFertigteilHZ*> best{nullptr, nullptr};
  for (const TFertigteilHZ* p : FT) {
    for (const TBauteil* t : {&p->DZo1(), &p->DZu1()}) {
      const auto* a = dynamic_cast<const TDruckZugAnker*>(t);
      if (a == nullptr || !passt(*a)) continue;
      if (best.first == nullptr || last(*a, *p) > last(*best.first, *best.second)) best = {a, p};
    }
  }
  return best;
}

// A screw that fails a check its pages cross without a utilisation: a
// tension it cannot pass on without a plate, an edge distance or a
// thickness it needs and does not have.
bool OhneZahlGekreuzt(const TDruckZugAnker& x, const TFertigteilHZ& p) {
  return (x.GetMinLast() < 0 && x.GetPBreite() == 0) ||
         !x.CheckRandabstand(karvelo::Plattenbreite{p.GetBreite()},
                             karvelo::Plattenhoehe{p.GetHoehe()}) ||
         !x.CheckMinDicke(p.GetDicke());
}

bool Steht(const std::string& seite, const std::string& t) {
  return seite.find(t) != std::string::npos;
}

class HZNachweisBerichtTest : public karvelo::test::GlobalsTest {
 protected:
  void Laden(karvelo::Dokument& d) {
    if (std::getenv("KARVELO_GOLDEN_UPDATE") != nullptr) {
      karvelo::Dokument neu;
      karvelo::test::HZNachweisProjektFuellen(neu);
      std::ofstream(kProjekt, std::ios::binary) << neu.DateiText();
    }
    std::ifstream in(kProjekt, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(d.AusText(text).Ok());
    ASSERT_EQ(d.FT.Anzahl(), 6);
  }
};

TEST_F(HZNachweisBerichtTest, EveryDetailsPagesShowTheModelsValuesOfItsGoverningPart) {
  karvelo::Dokument d;
  Laden(d);
  const auto FT = Platten(d);
  const std::vector<bool> nur5 = {false, false, false, false, false, true};
  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / "nachweise.pdf";
  ASSERT_TRUE(PKH_pdfErstellen(FT, d.ProjDaten, pdf.string(), nur5, {}));

  const TDetailListe S = PKH_SchraubenNachweisListe(FT), P = PKH_PlattenNachweisListe(FT),
                     H = PKH_HaengerNachweisListe(FT);
  // The project holds every variant of the pages.
  ASSERT_EQ(S.GetLaenge(), 8);
  ASSERT_EQ(P.GetLaenge(), 4);
  ASSERT_EQ(H.GetLaenge(), 6);
  const int32_t total = 2 * S.GetLaenge() + P.GetLaenge() + H.GetLaenge();
  EXPECT_EQ(PKH_Seitenzahl(FT, d.ProjDaten, nur5), total);
  const std::vector<std::string> seiten = Seiten(pdf);
  ASSERT_EQ(static_cast<int32_t>(seiten.size()), total);
  EXPECT_NE(Squeezed(RunPoppler("pdfinfo", "", pdf)).find("Pages: " + std::to_string(total)),
            std::string::npos);

  std::size_t k = 0;
  int32_t ohneZug = 0, mitZug = 0, dvp = 0, ohnePlatte = 0;
  for (const TDetail& det : S.Details) {
    SCOPED_TRACE(det.Bezeichnung);
    const auto [a, p] = Massgebend(
        FT,
        [&](const TDruckZugAnker& x) {
          return x.GetAnkerName() == det.Bezeichnung && x.Einbauteil == det.Einbauteil;
        },
        // A screw whose pages cross a check governs, then the larger load.
        [](const TDruckZugAnker& x, const TFertigteilHZ& q) {
          return OhneZahlGekreuzt(x, q) ? std::numeric_limits<float>::infinity() : x.GetMaxLast();
        });
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(det.maszgebendePlatte, p->PlattenName);
    const std::string& s1 = seiten[k++];
    const std::string& s2 = seiten[k++];
    EXPECT_TRUE(Steht(s1, a->GetAnkerName()));
    EXPECT_TRUE(Steht(s1, "Maßgebende Position: " + p->PlattenName));
    EXPECT_TRUE(Steht(s1, "= " + Runden(a->Nachweis_Knicken(), 2)));
    EXPECT_TRUE(Steht(s1, Runden(std::fabs(a->GetMaxLast()), 2) + " kN"));
    const float fck = p->GetWandBetonguete();
    EXPECT_TRUE(Steht(s2, "= " + Runden(a->Nachweis_Betonpressung(fck), 2)));
    EXPECT_TRUE(Steht(s2, "{Betongüte Ortbeton " + p->GetWandBeton() + "}"));
    if (a->GetMinLast() < 0 && a->GetPBreite() == 0) {
      ++ohnePlatte;
      EXPECT_TRUE(Steht(s1, "{Zuglast, design: ohne Zugplatte nicht aufnehmbar}"));
    }
    if (a->DS2_DruckPlatte.GetDurchmesser() > 0) {
      ++dvp;
      EXPECT_TRUE(Steht(s2, "Druckverteilerplatte (DVP)"));
      // The cast-in part's loads, which the verdict counts with the plate too.
      EXPECT_TRUE(Steht(s2, "= " + Runden(a->Nachweis_Durchstanzen(), 2)));
    } else if (a->Nachweis_HuelseZiehen() > 0) {
      ++mitZug;
      EXPECT_TRUE(Steht(s2, "= " + Runden(a->Nachweis_HuelseZiehen(), 2)));
      EXPECT_TRUE(Steht(s2, "= " + Runden(a->Nachweis_Durchstanzen(), 2)));
    } else {
      ++ohneZug;
      EXPECT_TRUE(Steht(s2, "{keine Zuglasten vorhanden}"));
    }
  }
  EXPECT_GT(ohneZug, 0);
  EXPECT_GT(mitZug, 0);
  EXPECT_GT(dvp, 0);
  EXPECT_GT(ohnePlatte, 0);

  for (const TDetail& det : P.Details) {
    SCOPED_TRACE(det.Bezeichnung);
    const auto [a, p] = Massgebend(
        FT,
        [&](const TDruckZugAnker& x) {
          return x.GetPBreite() > 0 && x.GetPHoehe() > 0 && x.GetDZAName(true) == det.Bezeichnung;
        },
        [](const TDruckZugAnker& x, const TFertigteilHZ&) {
          return std::max(std::fabs(x.GetMaxLast()), std::fabs(x.GetMinLast()));
        });
    ASSERT_NE(a, nullptr);
    const std::string& s = seiten[k++];
    EXPECT_TRUE(Steht(s, a->GetDZAName(false)));
    EXPECT_TRUE(Steht(s, "Maßgebende Position: " + p->PlattenName));
    // The load level the verdict compares the tension with, and its
    // utilisation.
    EXPECT_TRUE(Steht(s, "= " + Runden(-a->GetPlattenDesignLast(), 2) + " kN"));
    if (a->GetMinLast() < 0) {
      EXPECT_TRUE(Steht(s, "= " + Runden(a->Nachweis_Platte(), 2)));
    }
    EXPECT_TRUE(Steht(s, "= " + Runden(a->Nachweis_sigma(), 2)));
    EXPECT_TRUE(Steht(s, "= " + Runden(a->Nachweis_tau(), 2)));
    EXPECT_TRUE(Steht(s, "= " + Runden(a->DuebelLast(), 2) + " kN"));
    EXPECT_TRUE(Steht(s, "= " + Runden(a->Dornlast(), 2) + " kN"));
  }

  int32_t material = 0;
  bool korrigiert = false;
  for (const TDetail& det : H.Details) {
    SCOPED_TRACE(det.Bezeichnung);
    const TFertigteilHZ* p = nullptr;
    for (const TFertigteilHZ* x : FT) {
      const THaengezuganker& h = x->PKH1();
      if (h.GetAnkerName() == det.Bezeichnung && h.Einbauteil == det.Einbauteil &&
          (p == nullptr || h.GetLast() > p->PKH1().GetLast())) {
        p = x;
      }
    }
    ASSERT_NE(p, nullptr);
    const THaengezuganker& h = p->PKH1();
    const std::string& s = seiten[k++];
    EXPECT_TRUE(Steht(s, h.GetAnkerName()));
    EXPECT_TRUE(Steht(s, "Einbauteil: " + h.Einbauteil));
    EXPECT_TRUE(Steht(s, "= " + Runden(h.Nachweis_Montageteil(), 2)));
    EXPECT_TRUE(Steht(s, "= " + Runden(h.Winkel_Korrektur(), 2)));
    if (Steht(s, "3.1 Materialkenngrößen")) ++material;
    korrigiert = korrigiert || h.Winkel_Korrektur() < 1;
  }
  EXPECT_GT(material, 0);
  EXPECT_LT(material, H.GetLaenge());  // the channel has none
  EXPECT_TRUE(korrigiert);
  EXPECT_EQ(karvelo::test::PopplerComplaints("pdftotext", pdf), "");
  EXPECT_EQ(karvelo::test::QpdfComplaints(pdf), "");
  karvelo::test::SheetAufheben(pdf);
}

}  // namespace

}  // namespace hz_nachweis_bericht_test
