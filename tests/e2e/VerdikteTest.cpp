// The verdicts an engineer signs, as the print command writes them: four
// cases in which a report once contradicted the model, each printed through
// the report's entry point with every section (in-house mode) and read back
// with poppler. The values asked for come from the model.
//
// - an unsymmetric hanger panel whose second hanger carries the larger
//   share: its verification page proves that hanger;
// - a wind anchor of 7 kN saved and reopened: its built-in part keeps 10,50
//   kN and 96,3 %;
// - a channel whose stirrups are anchored over less than 10 d_s in the
//   breakout body: 5.11 prints "<" and fails;
// - a parapet whose compression bearing is pulled in one combination: 3.8
//   fails there and names that combination.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/WindAnker.h"
#include "pages/StandardObjekte.h"
#include "report/Berichte.h"
#include "tests/e2e/Beispielprojekte.h"
#include "tests/e2e/E2EHilfen.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::BerichtArt;

class VerdikteTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override {
    Limit = true;
    karvelo::StandardObjekteBenennen(d_);
  }

  // The report's text, every section, every panel ticked.
  std::string Bericht(BerichtArt art) {
    for (auto& p : d_.FT.Objekte) p->Drucken = true;
    for (auto& p : d_.FE.Objekte) p->Drucken = true;
    for (auto& p : d_.FM.Objekte) p->Drucken = true;
    const karvelo::BerichtAngabe& b = karvelo::Bericht(art);
    const std::string pfad = ordner_.Pfad(std::string(b.DateiName));
    const std::vector<bool> alle(static_cast<std::size_t>(b.Abschnitte), true);
    EXPECT_TRUE(b.Einstieg(
        d_, alle, pfad, [](const std::string& m) { ADD_FAILURE() << m; },
        karvelo::Programmeinstellungen{}));
    const karvelo::test::PdfInhalt pdf = karvelo::test::PdfLesen(pfad);
    EXPECT_TRUE(pdf.Beschwerden.isEmpty()) << pdf.Beschwerden.toStdString();
    return pdf.Text.toStdString();
  }

  static bool Hat(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
  }

  karvelo::Dokument d_;
  karvelo::test::Arbeitsordner ordner_;
};

TEST_F(VerdikteTest, UnsymmetricHangerPanelIsProvenByItsHeavierHanger) {
  TFertigteilHZ& p = d_.FT[0];
  p.PlattenName = "Unsymmetrisch";
  for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) h->SetLastStufe("22,0");
  p.SetLastenSymmetrisch(false);
  p.PKH2().SetPosX(-400);
  p.Neuberechnen();
  const THaengezuganker& schwer = p.PKH2();
  ASSERT_GT(schwer.GetLast(), p.PKH1().GetLast());
  ASSERT_GT(schwer.Nachweis_Montageteil(), 1.0f);
  const std::string text = Bericht(BerichtArt::Haengezuganker);
  // The verification page: the second hanger's load and utilisation.
  EXPECT_TRUE(Hat(text, Runden(schwer.GetLast(), 2) + " kN {Belastung Vertikal}")) << text;
  EXPECT_TRUE(Hat(text, "= " + Runden(schwer.Nachweis_Montageteil(), 2)));
  EXPECT_FALSE(Hat(text, Runden(p.PKH1().GetLast(), 2) + " kN {Belastung Vertikal}"));
}

TEST_F(VerdikteTest, ReopenedWindAnchorKeepsThePermissibleLoadOfItsBuiltInPart) {
  karvelo::Dokument vorher;
  karvelo::StandardObjekteBenennen(vorher);
  karvelo::test::BeispielFuellen(vorher, karvelo::test::Beispiel::Fassade);
  ASSERT_TRUE(d_.AusText(vorher.DateiText()).Ok());
  const TWindAnker* wa = nullptr;
  for (const auto& p : d_.FT.Objekte) {
    const auto* w = dynamic_cast<const TWindAnker*>(&p->DZo1());
    if (w != nullptr && w->DetailIndex == 2) wa = w;
  }
  ASSERT_NE(wa, nullptr) << "the facade has a 7 kN wind anchor";
  EXPECT_EQ(wa->GetZulaessigeDruckLastET(), 10.5f);
  const std::string text = Bericht(BerichtArt::Haengezuganker);
  const float u = wa->GetMaxLast() / wa->GetZulaessigeDruckLastET();
  EXPECT_TRUE(Hat(text, "10,50 " + Runden(u * 100, 1) + " %")) << text;
  EXPECT_FALSE(Hat(text, "5,25 " + Runden(2 * u * 100, 1) + " %"));
}

TEST_F(VerdikteTest, ChannelWithShortAnchorageFailsProof511) {
  TSchieneFertigteil& e = d_.FM[0];
  e.SetZugbewehrung(true);
  e.SetQuerbewehrung(true);
  ASSERT_FALSE(e.Verbundversagen_Rueckhaengebewehrung_EinbindetiefeAusreichend());
  ASSERT_TRUE(std::isinf(VKA_Ergebnis(e).Zug[10]));
  const std::string text = Bericht(BerichtArt::Ankerschiene);
  const std::string l1 = Runden(e.Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe(), 1);
  EXPECT_TRUE(Hat(text, l1 + " mm < 10 * d")) << text;
  EXPECT_TRUE(Hat(text, "Nicht alle Nachweise"));
  EXPECT_FALSE(Hat(text, "Alle Nachweise nach EN 1992-4:2018 wurden erbracht"));
}

TEST_F(VerdikteTest, RestraintBearingPulledInOneCombinationFailsAndIsNamed) {
  TFertigteilEJ& p = d_.FE[0];
  p.SetHolmLast(1.5f);
  p.SetHolmHoehe(1200);
  for (auto& a : p.PKE) a->SetLaststufe(4);
  p.Neuberechnen();
  const TPKEErgebnis r = PKE_Ergebnis(p);
  ASSERT_TRUE(r.DrucklagerGezogen);
  ASSERT_TRUE(std::isinf(r.Auslastung[7]));
  const std::string nr = std::to_string(r.Auswertung.Kombination(7) + 1);
  const std::string text = Bericht(BerichtArt::Einspannanker);
  // Proof 3.8 with the pulled bearing force and the combination, numbered
  // 1 to 26 as the table of the combinations numbers them.
  EXPECT_TRUE(Hat(text, Runden(r.D_d_Drucklager, 2) + " kN {aus Lastfall " + nr + "}")) << text;
  EXPECT_TRUE(Hat(text, "Lastfall " + nr + ": \u221E"));
}

}  // namespace
