// Looking at an object changes nothing: every example opened in the real
// window, and a project whose parts differ from their partners in every
// value a file holds per part, every object of every family clicked in its
// project tree, first in tree order, then in reverse order (so that each
// object follows another one whose boxes stood otherwise), leaves the
// project as it was opened: closing does not ask to save, and saving writes
// the bytes the file had.

#include <QAction>
#include <QFileInfo>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "model/channel/SchieneFertigteil.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/ProjektEditor.h"
#include "tests/e2e/E2EFenster.h"
#include "ui_F_Main.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace anschauen_test {

namespace {

using karvelo::Familie;
using karvelo::ScriptedInteraktion;
using karvelo::test::Beispiel;
using karvelo::test::DateiLesen;

QString Q(const std::string& s) { return QString::fromStdString(s); }

class AnschauenFensterTest : public karvelo::test::FensterTest {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  }
  void TearDown() override { Beenden(); }

  int32_t Anzahl(Familie f) {
    const karvelo::Dokument& d = w_->Projekt();
    return f == Familie::HZ ? d.FT.Anzahl() : f == Familie::EJ ? d.FE.Anzahl() : d.FM.Anzahl();
  }
  void AllesAnschauen(const std::string& pfad, const std::string& bytes,
                      const std::optional<QString>& ziel = std::nullopt);
};

class AnschauenTest : public AnschauenFensterTest,
                      public ::testing::WithParamInterface<Beispiel> {};

// Opens the file `pfad` in the window, clicks every object of every family
// in both orders and saves: nothing changed, and the save writes `bytes`
// (to `ziel`, asked for where the file is an older single-family one).
void AnschauenFensterTest::AllesAnschauen(const std::string& pfad, const std::string& bytes,
                                          const std::optional<QString>& ziel) {
  Starten({Q(pfad)});
  const std::string geoeffnet = w_->Editor().Projekt().DateiText();
  ASSERT_FALSE(w_->UngesicherteAenderungen());

  for (const Familie f : {Familie::HZ, Familie::EJ, Familie::VKA}) {
    SCOPED_TRACE(static_cast<int>(f));
    const int32_t n = Anzahl(f);
    for (int32_t i = 0; i < n; ++i) BaumKlick(f, i);
    for (int32_t i = n - 1; i >= 0; --i) BaumKlick(f, i);
    EXPECT_FALSE(w_->UngesicherteAenderungen());
    EXPECT_TRUE(w_->Editor().Projekt().DateiText() == geoeffnet) << "the project changed";
  }

  if (ziel) script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, *ziel);
  w_->Form().M_Speichern->trigger();
  const std::string gespeichert = DateiLesen(ziel ? ziel->toStdString() : pfad);
  EXPECT_TRUE(gespeichert == bytes) << "the saved file differs";
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
}

TEST_P(AnschauenTest, ShowingEveryObjectInBothOrdersChangesNothing) {
  const std::string pfad = Kopie(GetParam());
  // Saved, the file holds what it held (an old single-family file is saved
  // beside it as a project file: it holds what the project held).
  if (GetParam() == Beispiel::Altbestand) {
    // What the project holds once the file is read, before anything shows
    // it (a copy is read, so that the window finds the file unlocked).
    const std::string kopie = ordner_.Pfad("gelesen.ftb");
    {
      std::ofstream f(kopie, std::ios::binary);
      f << DateiLesen(pfad);
    }
    karvelo::TProjektEditor gelesen;
    gelesen.Oeffnen(kopie);
    ASSERT_TRUE(gelesen.LetzteDatei().Ok()) << gelesen.LetzteDatei().Meldung;
    const std::string text = gelesen.Projekt().DateiText();
    gelesen.Schliessen();
    AllesAnschauen(pfad, text, QFileInfo(Q(pfad)).path() + "/altbestand.krv");
  } else {
    AllesAnschauen(pfad, DateiLesen(pfad));
  }
}

// Panels whose parts differ from the other parts of their panel in every
// value the file holds per part: restraint panels on two and three anchors
// of their own type, level, length, air gap, height, cover, stainless bars,
// material, detail name, dowel, partial-factor switch and accessories, and
// a panel on hangers with unsymmetric loads whose pairs differ in place,
// level, height by hand, stainless bars, plate and names. Shown, none of
// them changes.
TEST_F(AnschauenFensterTest, ShowingPartsThatDifferInEveryValueChangesNothing) {
  karvelo::Dokument d;
  d.FE[0].PlattenName = "Zwei Anker";
  d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
  d.FE[1].PlattenName = "Drei Anker";
  d.FE[1].PKE.push_back(std::make_unique<TEinspannAnker>());
  struct Anker {
    const char* typ;
    int32_t stufe;
    float x, y, luft, laenge, deckung;
    bool edelstahl;
    const char *material, *detail, *duebel;
    bool gamma;
    bool zubehoer;
  };
  const Anker anker[] = {
      {"PK-EJ", 3, 900, -200, 100, 777, 25, true, "1.4062", "E1", "M12", true, true},
      {"PK-EA", 2, -900, -150, 120, 0, 57, false, "1.4362", "E2", "M16", false, false},
      {"PK-E", 4, 0, -250, 110, 905, 31, true, "1.4362", "E3", "", false, true},
  };
  for (int32_t p = 0; p < 2; ++p) {
    TFertigteilEJ& platte = d.FE[p];
    for (std::size_t i = 0; i < platte.PKE.size(); ++i) {
      // The second panel lists its anchors right to left.
      const Anker& a = anker[p == 0 ? i : 2 - i];
      TEinspannAnker& e = *platte.PKE[i];
      e.SetAnkertyp(a.typ);
      e.SetLaststufe(a.stufe);
      e.SetLuftschicht(a.luft);
      if (a.laenge > 0) e.SetLaenge(a.laenge);
      e.SetPosX(a.x);
      e.SetPosY(a.y);
      e.SetBewehrungBetondeckung(a.deckung);
      e.SetBewehrung_Edelstahl(a.edelstahl);
      e.SetMaterial(a.material);
      e.DetailName = a.detail;
      e.Duebel = a.duebel;
      e.SetGammaAktiv(a.gamma);
      if (a.zubehoer) e.Zubehoer = {TZubehoer::Neu("Mutter", "A1", "1", 2, 1, 1, 0), std::nullopt};
    }
    platte.Neuberechnen();
  }
  TFertigteilHZ& hz = d.FT[0];
  hz.PlattenName = "Paare";
  hz.SetLastenSymmetrisch(false);
  hz.PKH1().SetPosX(1300);
  hz.PKH2().SetPosX(-1100);
  hz.PKH2().SetLastStufe("8,5");
  hz.PKH2().HoeheManuell = true;
  hz.PKH2().SetHoehe(30);
  hz.PKH1().BewehrungEdelstahl = false;
  hz.PKH1().DetailName = "H1";
  hz.PKH2().DetailName = "H2";
  hz.PKH2().Duebel = "Schwerlastanker M16";
  hz.DZo1().MaszeSetzen("PK-DZA-2,0");
  hz.DZo2().MaszeSetzen("PK-DZA-6,0");
  hz.DZo2().SetPosX(-1500);
  hz.DZu1().DetailName = "D1";
  hz.DZu2().DetailName = "D2";
  hz.DZu2().Zubehoer = {TZubehoer::Neu("Scheibe", "A2", "1", 2, 1, 1, 0)};
  hz.Neuberechnen();

  // The file as the program writes it opens as it is, without a note.
  const std::string bytes = d.DateiText();
  karvelo::Dokument pruefen;
  const karvelo::DateiErgebnis e = pruefen.AusText(bytes, "teile.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  ASSERT_TRUE(e.Hinweise.empty()) << ::testing::PrintToString(e.Hinweise);
  ASSERT_TRUE(pruefen.DateiText() == bytes);
  const std::string pfad = ordner_.Pfad("teile.krv");
  {
    std::ofstream f(pfad, std::ios::binary);
    f << bytes;
  }
  AllesAnschauen(pfad, bytes);
}

// Every element of the channel example clicked in turn, in both languages:
// the profile box shows the element's profile, also one the list does not
// offer otherwise ("Treppenpodest", a VKA-CE 53/34 channel). With
// KARVELO_SCREENSHOT_DIR set, the window is saved with each element.
TEST_F(AnschauenFensterTest, ChannelPageShowsTheProfileEveryElementHolds) {
  Starten({Q(Kopie(Beispiel::Schienen))});
  const std::string geoeffnet = w_->Editor().Projekt().DateiText();
  for (QAction* sprache : {w_->Form().MLangGer, w_->Form().MLangEng}) {
    sprache->trigger();
    for (int32_t i = 0; i < Anzahl(Familie::VKA); ++i) {
      BaumKlick(Familie::VKA, i);
      const TSchieneFertigteil& e = w_->Projekt().FM[i];
      SCOPED_TRACE(e.PlattenName);
      EXPECT_EQ(Text(Familie::VKA, "CB_VKA_Schiene").toStdString(), e.VKA.GetName());
      karvelo::test::Aufnehmen(*w_, QString("schienen_%1_%2").arg(sprache->objectName()).arg(i));
    }
  }
  EXPECT_TRUE(w_->Editor().Projekt().DateiText() == geoeffnet) << "the project changed";
}

INSTANTIATE_TEST_SUITE_P(Beispiele, AnschauenTest, ::testing::ValuesIn(karvelo::test::kBeispiele),
                         [](const ::testing::TestParamInfo<Beispiel>& i) {
                           std::string n = karvelo::test::BeispielDateiname(i.param);
                           return n.substr(0, n.find('.'));
                         });

}  // namespace

}  // namespace anschauen_test
