// Looking at an object changes nothing: every example opened in the real
// window, every object of every family clicked in its project tree, first
// in tree order, then in reverse order (so that each object follows another
// one whose boxes stood otherwise), leaves the project as it was opened:
// closing does not ask to save, and saving writes the bytes the file had.

#include <QAction>
#include <QFileInfo>
#include <string>

#include "model/channel/SchieneFertigteil.h"
#include "tests/e2e/E2EFenster.h"
#include "ui_F_Main.h"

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
};

class AnschauenTest : public AnschauenFensterTest,
                      public ::testing::WithParamInterface<Beispiel> {};

TEST_P(AnschauenTest, ShowingEveryObjectInBothOrdersChangesNothing) {
  const std::string pfad = Kopie(GetParam());
  const std::string bytes = DateiLesen(pfad);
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

  // Saved, the file holds what it held (an old single-family file is saved
  // beside it as a project file: it holds what the project held).
  const bool alt = GetParam() == Beispiel::Altbestand;
  const QString ziel = alt ? QFileInfo(Q(pfad)).path() + "/altbestand.krv" : Q(pfad);
  if (alt) script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, ziel);
  w_->Form().M_Speichern->trigger();
  const std::string gespeichert = DateiLesen(ziel.toStdString());
  EXPECT_TRUE(gespeichert == (alt ? geoeffnet : bytes)) << "the saved file differs";
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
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
