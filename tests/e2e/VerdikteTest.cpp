// The verdicts an engineer signs, as the print command writes them: the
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
// - the parapet example's loggia panel, whose compression bearing is pulled
//   in some combinations: it is printed at its automatic level and passes;
// - a panel whose bearing is pulled hardest: 3.8 proves the magnitude of the
//   force and names the combinations in which it is pulled;
// - the loggia panel, pulled in several combinations but pressed hardest:
//   every page that prints its bearing forces names them, in German and in
//   English;
// - a restraint anchor's deflection just above its limit: 4.1 prints the
//   decimals that show the excess;
// - a restraint panel that fails: its result table prints the failed
//   percentages in red.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Wertung.h"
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

// The line that names the combinations pulling the compression bearing, as
// the report prints it in German or English (combinations numbered 1 to 26).
std::string GezogenSatz(const std::vector<int32_t>& liste, bool deutsch) {
  std::vector<std::string> nummern;
  for (const int32_t c : liste) nummern.push_back(std::to_string(c + 1));
  const std::string lf = karvelo::Join(nummern, ", ");
  const bool eins = liste.size() == 1;
  return deutsch ? "Das Drucklager ist in " + std::string(eins ? "Lastfall " : "den Lastfällen ") +
                       lf + " gezogen; die Zugkraft ist zu verankern."
                 : "The compression bearing is pulled in " +
                       std::string(eins ? "load case " : "load cases ") + lf +
                       "; the tension must be anchored.";
}

class VerdikteTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override {
    globals_.InHouse();
    karvelo::StandardObjekteBenennen(d_);
  }

  // The report's text, every section, every panel ticked.
  std::string Bericht(BerichtArt art) {
    for (auto& p : d_.FT.Objekte) p->Drucken = true;
    for (auto& p : d_.FE.Objekte) p->Drucken = true;
    for (auto& p : d_.FM.Objekte) p->Drucken = true;
    return karvelo::test::BerichtAllerAbschnitte(d_, art, ordner_);
  }

  static bool Hat(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
  }

  // The report's text with only panel `name` of the restraint family ticked.
  std::string EinspannBerichtNur(const std::string& name) {
    for (auto& p : d_.FE.Objekte) p->Drucken = p->PlattenName == name;
    return karvelo::test::BerichtAllerAbschnitte(d_, BerichtArt::Einspannanker, ordner_);
  }

  // The lines of a text with their blanks at both ends removed.
  static std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    for (std::string zeile : karvelo::Split(text, "\n")) {
      while (!zeile.empty() && (zeile.front() == ' ' || zeile.front() == '\f'))
        zeile.erase(zeile.begin());
      while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
      z.push_back(zeile);
    }
    return z;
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

// The loggia panel of the parapet example, whose handrail load reverses the
// restraint moment in some combinations and pulls the compression bearing
// there: its bearing is judged by the size of the force, so the automatic
// choice finds level 4 (it once found none and the example printed level 1
// at 370 %). The shipped example holds every panel at its automatic level,
// and every panel passes.
TEST_F(VerdikteTest, LoggiaPanelOfTheParapetIsPrintedAtItsAutomaticLevel) {
  const std::string datei =
      karvelo::test::DateiLesen(karvelo::test::BeispielPfad(karvelo::test::Beispiel::Bruestung));
  ASSERT_TRUE(d_.AusText(datei).Ok());
  const TFertigteilEJ* loggia = nullptr;
  for (int32_t i = 0; i < d_.FE.Anzahl(); ++i) {
    const TFertigteilEJ& p = d_.FE[i];
    SCOPED_TRACE(p.PlattenName);
    const TPKEErgebnis r = PKE_Ergebnis(p);
    EXPECT_LT(r.MaxAuslastung, 1);
    EXPECT_NE(r.MaxAmpel, karvelo::Ampel::Rot);
    // Each panel is at the level the automatic choice gives it.
    EXPECT_EQ(p.Clone()->AnkerSetzen() + 1, p.PKE[0]->GetLaststufe());
    if (p.PlattenName == "Brüstung Loggia 3. OG") loggia = &p;
  }
  ASSERT_NE(loggia, nullptr);
  EXPECT_EQ(loggia->PKE[0]->GetLaststufe(), 4);
  const TPKEErgebnis r = PKE_Ergebnis(*loggia);
  const TEinspannAuswertung& A = r.Auswertung;
  bool gezogen = false;
  for (std::size_t k = 0; k < A.M_id.size(); ++k)
    gezogen = gezogen || loggia->Drucklager_Vertikal(*loggia->PKE[0], A.M_id[k], A.V_zd[k]) < 0;
  ASSERT_TRUE(gezogen);
  const std::string nr = std::to_string(A.Kombination(7) + 1);
  const std::string text = Bericht(BerichtArt::Einspannanker);
  // Proof 3.8 of the loggia with its force and combination, numbered 1 to
  // 26 as the table of the combinations numbers them, and its ratio.
  EXPECT_TRUE(Hat(text, Runden(r.D_d_Drucklager, 2) + " kN {aus Lastfall " + nr + "}")) << text;
  EXPECT_TRUE(Hat(text, "Lastfall " + nr + ": " + Runden(r.Auslastung[7] * 100, 2) + " %"));
  EXPECT_TRUE(Hat(text, "Brüstung Loggia 3. OG"));
  EXPECT_FALSE(Hat(text, ": \u221E"));
}

// A panel whose compression bearing is pulled hardest (a line load of 2,5
// kN/m 1 m outside it) at its automatic level: 3.8 proves the magnitude of
// the force with a tick, names the combination and says that the bearing is
// pulled there, in the report's language.
TEST_F(VerdikteTest, PulledCompressionBearingIsProvenAndNamed) {
  TFertigteilEJ& p = d_.FE[0];
  p.SetEigenlast(2.5f);
  p.SetLage(-1000);
  ASSERT_GE(p.AnkerSetzen(), 0);
  p.Neuberechnen();
  const TPKEErgebnis r = PKE_Ergebnis(p);
  ASSERT_TRUE(r.DrucklagerGezogen);
  ASSERT_LT(r.MaxAuslastung, 1);
  const std::string nr = std::to_string(r.Auswertung.Kombination(7) + 1);
  const std::vector<int32_t>& liste = r.Auswertung.DrucklagerGezogen;
  ASSERT_NE(std::find(liste.begin(), liste.end(), r.Auswertung.Kombination(7)), liste.end());
  const std::string text = Bericht(BerichtArt::Einspannanker);
  EXPECT_TRUE(Hat(text, Runden(r.D_d_Drucklager, 2) + " kN {aus Lastfall " + nr + "}")) << text;
  // η stands alone on its line; the combinations follow on a line of their
  // own (they once stood in the remark column beside η).
  const std::vector<std::string> z = Zeilen(text);
  const auto eta = std::find(z.begin(), z.end(), "η = " + Runden(r.Auslastung[7], 2));
  ASSERT_NE(eta, z.end()) << text;
  const auto naechste =
      std::find_if(eta + 1, z.end(), [](const std::string& t) { return !t.empty(); });
  ASSERT_NE(naechste, z.end());
  EXPECT_EQ(*naechste, GezogenSatz(liste, true));
  EXPECT_TRUE(Hat(text, "Lastfall " + nr + ": " + Runden(r.Auslastung[7] * 100, 2) + " %"));
}

// The loggia panel of the parapet example is pulled in several of its 26
// combinations while others press its bearing harder: its governing bearing
// force is a pressure, but its tables print negative compression-bearing
// forces. Every page that prints them names those combinations on a line of
// its own and says that the tension must be anchored, in the report's
// language: the overview, the load-case page, the profile values page,
// proofs 3.8 and 5.1, and the statics sheet's note (the report once said
// nothing of it).
TEST_F(VerdikteTest, LoggiaNamesTheCombinationsThatPullItsCompressionBearing) {
  const std::string datei =
      karvelo::test::DateiLesen(karvelo::test::BeispielPfad(karvelo::test::Beispiel::Bruestung));
  ASSERT_TRUE(d_.AusText(datei).Ok());
  const std::string name = "Brüstung Loggia 3. OG";
  const TFertigteilEJ* loggia = nullptr;
  for (int32_t i = 0; i < d_.FE.Anzahl(); ++i) {
    if (d_.FE[i].PlattenName == name) loggia = &d_.FE[i];
  }
  ASSERT_NE(loggia, nullptr);
  const TPKEErgebnis r = PKE_Ergebnis(*loggia);
  const std::vector<int32_t>& liste = r.Auswertung.DrucklagerGezogen;
  ASSERT_GT(liste.size(), 1u);
  ASSERT_GT(r.D_d, 0);
  bool spalteGezogen = false;  // a column of the load-case page prints a tension
  for (const int32_t c : r.Auswertung.LF)
    spalteGezogen = spalteGezogen || std::find(liste.begin(), liste.end(), c) != liste.end();
  ASSERT_TRUE(spalteGezogen);

  for (const bool deutsch : {true, false}) {
    SCOPED_TRACE(deutsch ? "German" : "English");
    if (!deutsch) globals_.English();
    const std::string satz = GezogenSatz(liste, deutsch);
    const std::string text = EinspannBerichtNur(name);
    const std::vector<std::string> z = Zeilen(text);
    // Overview, load-case page, profile values page, 3.8 and 5.1.
    EXPECT_EQ(std::count(z.begin(), z.end(), satz), 5) << text;
    // The statics sheet sets it in its note box, wrapped beside the other
    // columns: its words stand in order on the sheet's page.
    std::string blatt;
    for (const std::string& seite : karvelo::Split(text, "\f")) {
      if (Hat(seite, "7. Auflagerlasten")) blatt = seite;
    }
    ASSERT_FALSE(blatt.empty());
    std::size_t pos = 0;
    for (const std::string& wort : karvelo::Split(satz, " ")) {
      pos = blatt.find(wort, pos);
      ASSERT_NE(pos, std::string::npos) << wort << "\n" << blatt;
      pos += wort.size();
    }
  }
}

// The deflection of a restraint anchor just above its limit (u = 1,001):
// 4.1 prints the deflections and η with the decimals that show the excess
// (it printed "1,61 mm", "1,61 mm" and "η = 1,00" beside a red warning).
TEST_F(VerdikteTest, RestraintDeflectionJustAboveItsLimitPrintsTheExcess) {
  TFertigteilEJ& p = d_.FE[0];
  for (auto& a : p.PKE) a->SetLaststufe(1);
  const auto u = [&p](float q) {
    p.SetHolmLast(q);
    p.Neuberechnen();
    return PKE_Ergebnis(p).Auslastung[8];
  };
  // The handrail load that puts the deflection at 1,001 of its limit.
  float unten = 0, oben = 20;
  ASSERT_LT(u(unten), 1.001f);
  ASSERT_GT(u(oben), 1.001f);
  for (int32_t i = 0; i < 60; ++i) {
    const float mitte = (unten + oben) / 2;
    (u(mitte) < 1.001f ? unten : oben) = mitte;
  }
  const float eta = u(oben);
  ASSERT_GT(eta, 1.0005f);
  ASSERT_LT(eta, 1.0015f);
  const TPKEErgebnis r = PKE_Ergebnis(p);
  const TEinspannAnker& a = *p.PKE[0];
  const TEinspannAuswertung& A = r.Auswertung;
  float krag = 0, arm = 0, w = 0, wzul = 0;
  p.Nachweis_Verformung(a, A.M_yd[static_cast<std::size_t>(A.Kombination(8))] / 1.4f, krag, arm, w,
                        wzul);
  // The fewest decimals (at least two) at which the printed deflections
  // show the excess.
  int32_t d = 2;
  while (karvelo::WieGedruckt(w, d) <= karvelo::WieGedruckt(wzul, d)) ++d;
  ASSERT_GT(d, 2) << "two decimals hide the excess";
  const std::string text = Bericht(BerichtArt::Einspannanker);
  EXPECT_TRUE(Hat(text, "= " + Runden(w, d) + " mm")) << text;
  EXPECT_TRUE(Hat(text, "= " + Runden(wzul, d) + " mm")) << text;
  EXPECT_TRUE(Hat(text, "η = " + Runden(eta, 3) + "\n")) << text;
  EXPECT_FALSE(Hat(text, "η = 1,00\n")) << text;
}

// The result tables of the profile page print a failed percentage in red
// beside its cross (it was black): the loggia panel forced to level 1.
TEST_F(VerdikteTest, RestraintResultTablePrintsFailedPercentagesRed) {
  TFertigteilEJ& p = d_.FE[0];
  p.SetGelaenderHoehe(1100);
  p.SetHolmLast(0.5f);
  p.SetEigenlast(0.3f);
  p.SetHoehe(3000);
  for (auto& a : p.PKE) a->SetLaststufe(1);
  p.Neuberechnen();
  const TPKEErgebnis r = PKE_Ergebnis(p);
  ASSERT_GT(r.MaxAuslastung, 1.03f);
  Bericht(BerichtArt::Einspannanker);
  const QStringList rot = karvelo::test::RoteTexte(
      ordner_.Pfad(std::string(karvelo::Bericht(BerichtArt::Einspannanker).DateiName)));
  int32_t rotImBlatt = 0;
  for (std::size_t k = 0; k < 9; ++k) {
    const karvelo::Prozent soll = karvelo::ProzentVon(r.Auslastung[k], 1.0f, {2, false, false});
    SCOPED_TRACE(soll.Text);
    EXPECT_EQ(rot.contains(QString::fromStdString(soll.Text)), soll.Rot);
    rotImBlatt += soll.Rot ? 1 : 0;
  }
  EXPECT_GT(rotImBlatt, 0);
}

}  // namespace
