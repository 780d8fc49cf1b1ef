// Saving in the real main window a project whose panels cannot be verified
// yet, as the pages make them: "Speichern unter" and the save on closing
// write the project as it stands and name, in one message, every panel
// that waits with everything it needs; closing with "Ja" closes. Only a
// write that fails refuses, says so, and keeps the window open; a folder
// under the chosen name is refused at once, not offered for replacing.
// Regression: each such save answered "Das Projekt wurde nicht
// gespeichert: ... kann noch nicht nachgewiesen werden" for the first panel
// only, wrote nothing, and "Ja" on closing kept the window open.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/F_Main.h"
#include "app/seiten/FamilienSeiten.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "document/ProjektDatei.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/PKH_Teilwechsel.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::Familie;
using karvelo::ScriptedInteraktion;

class SpeichernWartendTest : public karvelo::test::FensterTest {
 protected:
  std::unique_ptr<TF_Main> Start() { return karvelo::test::TestFenster(programm_, home_, false); }

  // A list of family f's page chosen, and an edit typed and left, as the
  // user does.
  static void Waehlen(TF_Main& w, Familie f, const char* combo, int index) {
    auto* cb = qobject_cast<QComboBox*>(w.Seite(f).Control(combo));
    ASSERT_NE(cb, nullptr) << combo;
    cb->setCurrentIndex(index);
    emit cb->activated(index);
  }
  static void Tippen(TF_Main& w, Familie f, const char* edit, const char* text) {
    auto* te = qobject_cast<QLineEdit*>(w.Seite(f).Control(edit));
    ASSERT_NE(te, nullptr) << edit;
    te->setText(text);
    te->setModified(true);
    ASSERT_TRUE(w.Seite(f).Eingaben().Uebernehmen(*te)) << edit;
  }

  // The hanger panel in wind zone "Sonstige" and lower than its supports
  // stand apart; the restraint panel in wind zone "Sonstige" with q_p typed.
  static void Wartend(TF_Main& w) {
    Waehlen(w, Familie::HZ, "CB_W_Windlastzone", 4);
    Tippen(w, Familie::HZ, "TE_FTGeo_Hoehe", "30");
    Waehlen(w, Familie::EJ, "CB_PKE_W_Windlastzone", 4);
    Tippen(w, Familie::EJ, "TE_PKE_W_q_p", "0,8");
  }

  static std::string Lesen(const QString& pfad) {
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    const QByteArray b = f.readAll();
    return std::string(b.constData(), std::size_t(b.size()));
  }
};

TEST_F(SpeichernWartendTest, SaveAsWritesTheProjectAndNamesEveryPanelThatWaitsWithItsNeeds) {
  auto w = Start();
  Wartend(*w);
  const std::vector<std::string> erwartet = {
      "Platte „Platte 1“ (Hängezuganker): q_p muss eingegeben werden. c_pe,1 (Druck) muss "
      "eingegeben werden. c_pe,1 (Sog) muss eingegeben werden. Abstützungen oben nicht über den "
      "unteren: ihre Auflagerlasten sind nicht zu berechnen.",
      "Platte „Brüstung 1“ (Einspannanker): c_pe,1 (Druck) muss eingegeben werden. c_pe,1 (Sog) "
      "muss eingegeben werden."};
  ASSERT_EQ(w->Editor().Projekt().NichtNachgewiesen(), erwartet);
  const QString ziel = home_.filePath("wartend.krv");
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, ziel);
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().M_SpeichernUnter->trigger();
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
  // Written, one message naming both panels, and nothing refused.
  ASSERT_EQ(script_.Calls().size(), 2u);
  const auto& meldung = script_.Calls().back();
  EXPECT_EQ(meldung.messageKind, karvelo::MessageKind::Information);
  EXPECT_EQ(meldung.text.toStdString(),
            GetStringFromResource(9250, 0) + "\n\n" + karvelo::Join(erwartet, "\n\n"));
  EXPECT_EQ(w->DateiPfad, ziel);
  EXPECT_FALSE(w->Editor().UngesicherteAenderungen());
  // The file opens to the same panels waiting: the same loads, no number
  // as the page shows them, and the same needs.
  karvelo::Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(Lesen(ziel), "wartend.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  EXPECT_EQ(e.Hinweise, e.Zustandshinweise);
  EXPECT_EQ(d.NichtNachgewiesen(), erwartet);
  EXPECT_EQ(karvelo::PKH_Stand(d.FT[0]).Last, karvelo::PKH_Stand(w->Editor().Projekt().FT[0]).Last);
  for (const std::string& l : karvelo::PKH_Stand(d.FT[0]).Last) EXPECT_EQ(l, "-");

  // Every value given: the save names nothing.
  Waehlen(*w, Familie::HZ, "CB_W_Windlastzone", 1);
  Tippen(*w, Familie::HZ, "TE_FTGeo_Hoehe", "300");
  Tippen(*w, Familie::EJ, "TE_PKE_W_c_pe1_Druck", "1");
  Tippen(*w, Familie::EJ, "TE_PKE_W_c_pe1_Sog", "1,4");
  const std::size_t vorher = script_.Calls().size();
  w->Form().M_Speichern->trigger();
  EXPECT_EQ(script_.Calls().size(), vorher);
  EXPECT_TRUE(d.AusText(Lesen(ziel), "wartend.krv").Ok());
  EXPECT_TRUE(d.NichtNachgewiesen().empty());
}

TEST_F(SpeichernWartendTest, ClosingWithYesSavesAProjectThatWaitsAndClosesOnlyAFailedWriteStays) {
  const struct {
    const char* was;
    const char* name;
    bool ordner;  // a folder stands under the name: the write fails
  } faelle[] = {
      {"a project whose panels wait", "ende.krv", false},
      {"a write that fails", "ordner.krv", true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    auto w = Start();
    Wartend(*w);
    w->show();
    const QString ziel = home_.filePath(f.name);
    if (f.ordner) {
      ASSERT_TRUE(QDir(home_.path()).mkdir(f.name));
    }
    script_.AnswerMessage(QMessageBox::Yes);
    script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, ziel);
    script_.AnswerMessage(QMessageBox::Ok);  // the save's message
    w->Form().M_Close->trigger();
    EXPECT_TRUE(script_.AllAnswered());
    EXPECT_TRUE(script_.Unexpected().isEmpty());
    ASSERT_FALSE(script_.Calls().empty());
    const auto& meldung = script_.Calls().back();
    if (f.ordner) {
      // Refused at once (no question whether to replace the "file"), said
      // so, and the window stays with the project.
      ASSERT_EQ(script_.Calls().size(), 3u);
      EXPECT_EQ(script_.Calls()[1].kind, ScriptedInteraktion::Kind::SaveFile);
      EXPECT_EQ(meldung.messageKind, karvelo::MessageKind::Critical);
      EXPECT_TRUE(meldung.text.contains(QString::fromStdString(GetStringFromResource(9247, 0))))
          << meldung.text.toStdString();
      EXPECT_TRUE(meldung.text.contains("nicht gespeichert")) << meldung.text.toStdString();
      EXPECT_TRUE(meldung.text.contains(ziel)) << meldung.text.toStdString();
      EXPECT_TRUE(w->isVisible());
      EXPECT_TRUE(w->Editor().UngesicherteAenderungen());
    } else {
      EXPECT_TRUE(meldung.text.startsWith(QString::fromStdString(GetStringFromResource(9250, 0))))
          << meldung.text.toStdString();
      EXPECT_FALSE(w->isVisible());
      EXPECT_FALSE(QFile::exists(ziel + ".temp"));  // released on closing
      karvelo::Dokument d;
      ASSERT_TRUE(d.AusText(Lesen(ziel), f.name).Ok());
      EXPECT_EQ(d.NichtNachgewiesen().size(), 2u);
    }
    script_ = ScriptedInteraktion();
  }
}

// Nine panels that wait: the save's box shows the first eight and "und 1
// weitere", its details area every one of them, as the docs say.
// Regression: the box showed all nine and had no details area.
TEST_F(SpeichernWartendTest, NineWaitingPanelsShowTheFirstEightInTheBoxAndAllInTheDetails) {
  auto w = Start();
  for (int i = 0; i < 8; ++i) w->Editor().Neu(Familie::HZ, 0, "Nord " + std::to_string(i + 2));
  Waehlen(*w, Familie::HZ, "CB_W_Windlastzone", 4);  // "Sonstige": every panel waits
  const std::vector<std::string> alle = w->Editor().Projekt().NichtNachgewiesen();
  ASSERT_EQ(alle.size(), 9u);
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, home_.filePath("neun.krv"));
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().M_SpeichernUnter->trigger();
  EXPECT_TRUE(script_.AllAnswered());
  ASSERT_EQ(script_.Calls().size(), 2u);
  const auto& box = script_.Calls().back();
  const std::string kopf = GetStringFromResource(9250, 0) + "\n\n";
  const std::vector<std::string> erste(alle.begin(), alle.begin() + 8);
  EXPECT_EQ(box.text.toStdString(), kopf + karvelo::Join(erste, "\n\n") + "\n\nund 1 weitere");
  EXPECT_EQ(box.details.toStdString(), kopf + karvelo::Join(alle, "\n\n"));
}

// A restraint panel read from a file without anchor blocks waits for its
// anchor type, level and positions: the save's box names it with the text
// its page shows. Regression: the box said only the positions wait.
TEST_F(SpeichernWartendTest, TheSaveNamesARestraintPanelReadWithoutAnchorsAsItsPageDoes) {
  const QString pfad = home_.filePath("ohne-anker.krv");
  {
    karvelo::Dokument d;
    d.FE.Aktuell().PlattenName = "Attika";
    std::vector<std::string> z = karvelo::DateiZeilen(d.DateiText());
    const auto anker = std::find(z.begin(), z.end(), "$PKE0");
    const auto vka = std::find(z.begin(), z.end(), "vka");
    ASSERT_TRUE(anker != z.end() && vka != z.end() && anker < vka);
    z.erase(anker, vka);
    const std::string text = karvelo::ZeilenAlsDatei(z);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  auto w = Start();
  script_.AnswerFile(ScriptedInteraktion::Kind::OpenFile, pfad);
  script_.AnswerMessage(QMessageBox::Ok);  // the opening note
  w->Form().M_Oeffnen->trigger();
  ASSERT_EQ(w->DateiPfad, pfad);
  w->FamilieZeigen(Familie::EJ);
  const std::string wartet = std::string(karvelo::TrimBlanks(GetStringFromResource(9604, 0)));
  auto* hinweis = qobject_cast<QLabel*>(w->Seite(Familie::EJ).Control("LB_PKE_Hinweis"));
  ASSERT_NE(hinweis, nullptr);
  EXPECT_TRUE(hinweis->text().contains(QString::fromStdString(wartet)))
      << hinweis->text().toStdString();
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, home_.filePath("gespeichert.krv"));
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().M_SpeichernUnter->trigger();
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
  const QString box = script_.Calls().back().text;
  EXPECT_TRUE(box.contains(QString::fromStdString("Platte „Attika“ (Einspannanker): " + wartet)))
      << box.toStdString();
  EXPECT_FALSE(box.contains(
      QString::fromStdString(std::string(karvelo::TrimBlanks(GetStringFromResource(9601, 0))))))
      << box.toStdString();
}

}  // namespace
