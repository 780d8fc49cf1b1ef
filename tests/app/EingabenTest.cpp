// The widget side of the page inputs on a small page of edits bound to a
// project editor: keys filtered, the text selected on entry, a commit on
// leaving (of what the user typed only; not when the window or a popup takes
// the focus), Enter moving on, refused values replaced by the stored ones,
// the message of a row shown before what follows (the view held while it is
// open), and the mirrored partner's edit.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/seiten/Eingaben.h"
#include "document/Familie.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/Eingabe.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"

namespace {

using karvelo::Objektliste;
using karvelo::Rand;
using karvelo::TEingabe;
using karvelo::TFolgen;
using karvelo::TPruefung;
using Row = TEingabe<TFertigteilHZ>;

class EingabenTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override {
    seite_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(seite_.get());
    for (const char* name : {"TE_FTGeo_Hoehe", "TE_A_HZA_Links", "TE_A_HZA_Rechts", "TE_Sog",
                             "TE_Abstand", "TE_Frei"}) {
      auto* e = new QLineEdit(seite_.get());
      e->setObjectName(name);
      layout->addWidget(e);
    }
    knopf_ = new QPushButton("Auswahl", seite_.get());
    layout->addWidget(knopf_);
    rahmen_ = std::make_unique<karvelo::TEingabeRahmen>(
        nullptr, [this](const QString& n) { return seite_->findChild<QWidget*>(n); },
        [this](const std::string& edit, TFolgen f) {
          // What follows comes after the commit's message and texts.
          EXPECT_TRUE(f.Meldung.empty());
          EXPECT_TRUE(f.Texte.empty());
          auto* e = seite_->findChild<QLineEdit*>(QString::fromStdString(edit));
          davor_.push_back({script_.Calls().size(), e != nullptr ? e->text() : QString()});
          folgen_.emplace_back(edit, std::move(f));
        },
        [this] { return sprache_; },
        [this](bool halten) {
          gehalten_.push_back({halten, script_.Calls().size(), folgen_.size()});
        });

    Row hoehe;
    hoehe.Name = "TE_FTGeo_Hoehe";
    hoehe.Faktor = 10;
    hoehe.Nachher = karvelo::TNachher::BaumTreiber;  // the tree entry only after a write
    hoehe.Annahme = [](const TFertigteilHZ& p, float mm) {
      return mm > 0 && mm != p.GetHoehe() ? TPruefung::Ja(mm) : TPruefung::Nein();
    };
    hoehe.Setzen = [](TFertigteilHZ& p, float mm) { p.SetHoehe(mm); };
    hoehe.Lesen = [](const TFertigteilHZ& p) { return p.GetHoehe(); };
    rahmen_->Anmelden(karvelo::Binden(hoehe, editor_));

    rahmen_->Anmelden(karvelo::Binden<TFertigteilHZ>(
        karvelo::RandabstandEingabe<TFertigteilHZ>(
            "TE_A_HZA_Links", Rand::Links, [](const TFertigteilHZ& p) { return p.GetBreite(); },
            [](const TFertigteilHZ& p) { return p.PKH1().GetPosX(); },
            [](TFertigteilHZ& p, float x) { p.PKH1().SetPosX(x); }, "TE_A_HZA_Rechts",
            [](TFertigteilHZ& p, float x) { p.PKH2().SetPosX(x); }),
        editor_));

    Row sog;
    sog.Name = "TE_Sog";
    sog.Filter = karvelo::Tastenfilter::MitVorzeichen;
    sog.Stellen = 2;
    sog.Setzen = [](TFertigteilHZ& p, float v) { p.SetZusatzWindSog(v); };
    sog.Lesen = [](const TFertigteilHZ& p) { return p.GetZusatzWindSog(); };
    rahmen_->Anmelden(karvelo::Binden(sog, editor_));

    Row abstand;
    abstand.Name = "TE_Abstand";
    abstand.Faktor = 10;
    abstand.Annahme = [](const TFertigteilHZ& p, float mm) {
      return mm < p.GetMinAbstand() ? TPruefung::Ja(p.GetMinAbstand(), "zu klein")
                                    : TPruefung::Ja(mm);
    };
    abstand.Setzen = [](TFertigteilHZ& p, float mm) { p.SetAbstand(mm); };
    abstand.Lesen = [](const TFertigteilHZ& p) { return p.GetAbstand(); };
    rahmen_->Anmelden(karvelo::Binden(abstand, editor_));

    seite_->show();
    QApplication::setActiveWindow(seite_.get());
  }

  QLineEdit* Edit(const char* name) { return seite_->findChild<QLineEdit*>(name); }
  // Commits of one edit so far.
  int Anzahl(const char* name) const {
    int n = 0;
    for (const auto& [edit, f] : folgen_) n += edit == name ? 1 : 0;
    return n;
  }

  // Gives `e` the focus as a Tab would.
  static void Betreten(QLineEdit* e) {
    e->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }

  karvelo::ScriptedInteraktion script_;
  karvelo::ScopedInteraktion scoped_{script_};
  karvelo::TProjektEditor editor_;
  Objektliste<TFertigteilHZ>& ft_ = editor_.Projekt().FT;
  std::unique_ptr<QWidget> seite_;
  QPushButton* knopf_ = nullptr;
  // The language the edits' messages are said in.
  int32_t sprache_ = karvelo::kDeutsch;
  std::unique_ptr<karvelo::TEingabeRahmen> rahmen_;
  std::vector<std::pair<std::string, TFolgen>> folgen_;
  // At each follow-up: the messages shown so far and the edit's text.
  struct Davor {
    std::size_t meldungen;
    QString text;
  };
  std::vector<Davor> davor_;
  // Each hold of the view: held or let go, with the messages shown and the
  // follow-ups run by then.
  struct Halt {
    bool halten;
    std::size_t meldungen, folgen;
  };
  std::vector<Halt> gehalten_;
};

// Leaving an edit commits what the user typed, and nothing when the user
// typed nothing: the text shown is often a value rounded from the stored
// one, and taking it would change the design by the rounding. The page's
// follow-up still runs, with an empty answer (what leaving draws).
TEST_F(EingabenTest, LeavingCommitsWhatWasTypedAndNothingWhenNothingWas) {
  QLineEdit* hoehe = Edit("TE_FTGeo_Hoehe");
  ft_.Aktuell().SetHoehe(3004.4f);
  hoehe->setText("300,4");  // as the page shows it
  Betreten(hoehe);
  knopf_->setFocus(Qt::MouseFocusReason);  // a click on a button takes the focus
  ASSERT_EQ(folgen_.size(), 1u);
  EXPECT_TRUE(folgen_[0].second.Berechnet.empty());
  EXPECT_TRUE(folgen_[0].second.BaumEintraege.empty());
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 3004.4f);
  EXPECT_EQ(hoehe->text(), "300,4");
  // So does a command's commit (TF_Main::EingabeAbschliessen).
  ASSERT_TRUE(rahmen_->Uebernehmen(*hoehe));
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 3004.4f);
  // Typing undone leaves the edit as it was shown.
  Betreten(hoehe);
  hoehe->selectAll();
  QTest::keyClicks(hoehe, "1");
  QTest::keyClick(hoehe, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(hoehe->text(), "300,4");
  Betreten(Edit("TE_Frei"));
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 3004.4f);
  EXPECT_TRUE(script_.Calls().empty());

  // Typed: refused, the stored value is shown again.
  Betreten(hoehe);
  hoehe->selectAll();
  QTest::keyClicks(hoehe, "0");
  Betreten(Edit("TE_Frei"));
  EXPECT_FALSE(folgen_.back().second.Berechnet.empty());  // the driver ran
  EXPECT_EQ(hoehe->text(), "300,4");
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 3004.4f);
  // The shown text typed whole over it is what the user means: the value
  // it reads is written exactly, not left at the one it was rounded from.
  Betreten(hoehe);
  hoehe->selectAll();
  QTest::keyClicks(hoehe, "300,4");
  Betreten(Edit("TE_Frei"));
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 3004);
  EXPECT_EQ(folgen_.back().second.BaumEintraege.size(), 1u);

  Betreten(hoehe);
  hoehe->selectAll();
  QTest::keyClicks(hoehe, "312,5");
  Betreten(Edit("TE_Frei"));
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 3125);
  EXPECT_EQ(hoehe->text(), "312,5");
  EXPECT_EQ(folgen_.back().second.BaumEintraege.size(), 1u);
  // Left again without typing: nothing.
  const std::size_t bisher = folgen_.size();
  Betreten(hoehe);
  Betreten(Edit("TE_Frei"));
  ASSERT_EQ(folgen_.size(), bisher + 1);
  EXPECT_TRUE(folgen_.back().second.Berechnet.empty());
}

// Keys typed and taken back, so that the text is again the one shown,
// commit nothing when the edit is left with Tab; a text typed whole over
// the selected or emptied edit commits what was typed, also when it reads
// as the text shown; a text that differs from the one shown commits. The
// edit shows 38,5 over a stored 384,558 mm. (Typing the shown text whole
// once committed nothing, so an engineer who typed 38,5 to make the value
// exact got no change and no sign of it.)
TEST_F(EingabenTest, LeavingWithTheTextShownCommitsOnlyATextTypedWhole) {
  struct Taste {
    Qt::Key key;
    Qt::KeyboardModifiers mod = Qt::NoModifier;
  };
  struct Fall {
    const char* was;
    std::vector<Taste> tasten;
    const char* tippen;               // typed after the keys
    float hoehe;                      // stored afterwards, mm
    std::vector<Taste> nachher = {};  // after the typing
  };
  const Fall faelle[] = {
      {"End, 0, Backspace", {{Qt::Key_End}, {Qt::Key_0}, {Qt::Key_Backspace}}, "", 384.558f},
      {"the last digit deleted and typed again",
       {{Qt::Key_End}, {Qt::Key_Backspace}},
       "5",
       384.558f},
      {"typed whole and undone", {{Qt::Key_4}, {Qt::Key_Z, Qt::ControlModifier}}, "", 384.558f},
      {"the whole text typed again", {}, "38,5", 385},
      {"cut and typed again", {{Qt::Key_X, Qt::ControlModifier}}, "38,5", 385},
      {"deleted and typed again", {{Qt::Key_Backspace}}, "38,5", 385},
      {"typed whole, then a digit typed and taken back", {}, "38,50", 385, {{Qt::Key_Backspace}}},
      {"a digit appended", {{Qt::Key_End}}, "0", 385},
      {"another value", {}, "38,4", 384},
  };
  QLineEdit* hoehe = Edit("TE_FTGeo_Hoehe");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    ft_.Aktuell().SetHoehe(384.558f);
    hoehe->setText("38,5");  // as the page shows it
    Betreten(hoehe);
    hoehe->selectAll();  // as entering it selects the text
    const std::size_t bisher = folgen_.size();
    for (const Taste& t : f.tasten) QTest::keyClick(hoehe, t.key, t.mod);
    QTest::keyClicks(hoehe, f.tippen);
    for (const Taste& t : f.nachher) QTest::keyClick(hoehe, t.key, t.mod);
    QTest::keyClick(hoehe, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_FALSE(hoehe->hasFocus());
    ASSERT_EQ(folgen_.size(), bisher + 1);
    EXPECT_EQ(folgen_.back().second.Berechnet.empty(), f.hoehe == 384.558f);
    EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), f.hoehe);
  }
  // Typed whole, then shown anew by the program, and a key taken back: the
  // text is the program's again, and nothing is taken.
  ft_.Aktuell().SetHoehe(384.558f);
  hoehe->setText("38,5");
  Betreten(hoehe);
  hoehe->selectAll();
  QTest::keyClicks(hoehe, "4");
  hoehe->setText("38,5");
  QTest::keyClick(hoehe, Qt::Key_End);
  QTest::keyClicks(hoehe, "0");
  QTest::keyClick(hoehe, Qt::Key_Backspace);
  QTest::keyClick(hoehe, Qt::Key_Tab);
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 384.558f);
  EXPECT_TRUE(script_.Calls().empty());
}

// Escape takes the typing back: the text shown when it began comes back,
// selected, and leaving the edit commits nothing, also where a refused key
// was typed. (Escape once did nothing, and Tab then committed the 45
// typed.) What is typed after it commits as any typing does.
TEST_F(EingabenTest, EscapePutsBackTheShownTextAndCommitsNothing) {
  QLineEdit* hoehe = Edit("TE_FTGeo_Hoehe");
  ft_.Aktuell().SetHoehe(384.558f);
  hoehe->setText("38,5");  // as the page shows it
  for (const char* tippen : {"45", "4a5", ""}) {
    SCOPED_TRACE(tippen);
    Betreten(hoehe);
    hoehe->selectAll();
    const std::size_t bisher = folgen_.size();
    QTest::keyClicks(hoehe, tippen);
    QTest::keyClick(hoehe, Qt::Key_Escape);
    EXPECT_TRUE(hoehe->hasFocus());
    EXPECT_EQ(hoehe->text(), "38,5");
    EXPECT_EQ(hoehe->selectedText(), "38,5");
    QTest::keyClick(hoehe, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(folgen_.size(), bisher + 1);
    EXPECT_TRUE(folgen_.back().second.Berechnet.empty());
    EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 384.558f);
    EXPECT_EQ(hoehe->text(), "38,5");
  }
  EXPECT_TRUE(script_.Calls().empty());

  Betreten(hoehe);
  hoehe->selectAll();
  QTest::keyClicks(hoehe, "45");
  QTest::keyClick(hoehe, Qt::Key_Escape);
  QTest::keyClicks(hoehe, "46");
  QTest::keyClick(hoehe, Qt::Key_Return);
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 460);
  EXPECT_EQ(hoehe->text(), "46,0");
}

// An edit holds a few characters (the channel's special length four, a
// panel's height six): a key or a paste beyond them is refused as a key
// the filter refuses, and leaving the edit says so and keeps the value in
// force, instead of the edit dropping the key without a sign (a Backspace
// then took away a real digit).
TEST_F(EingabenTest, AKeyOrPasteTheEditHasNoRoomForIsRefusedWithAMessage) {
  QLineEdit* hoehe = Edit("TE_FTGeo_Hoehe");
  hoehe->setMaxLength(6);
  hoehe->setText("300,0");
  Betreten(hoehe);
  hoehe->selectAll();
  script_.AnswerMessage(QMessageBox::Ok);
  QTest::keyClicks(hoehe, "1234,56");
  EXPECT_EQ(hoehe->text(), "1234,5");
  QTest::keyClick(hoehe, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 3000);
  EXPECT_EQ(hoehe->text(), "300,0");
  ASSERT_EQ(script_.Calls().size(), 1u);
  EXPECT_EQ(script_.Calls().back().text,
            "„Höhe“: „6“ kann hier nicht eingegeben werden: das Feld fasst nur 6 Zeichen, für "
            "weitere Nachkommastellen ist kein Platz. Der Wert wird nicht übernommen, es bleibt "
            "300,0.");

  // In English the whole message is English, the reason as well.
  sprache_ = karvelo::kEnglisch;
  Betreten(hoehe);
  hoehe->selectAll();
  script_.AnswerMessage(QMessageBox::Ok);
  QTest::keyClicks(hoehe, "1234,56");
  QTest::keyClick(hoehe, Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_EQ(script_.Calls().size(), 2u);
  EXPECT_EQ(script_.Calls().back().text,
            "\"Height\": \"6\" cannot be entered here: the field holds only 6 characters, there "
            "is no room for further decimals. The value is not taken; 300,0 stays.");
  sprache_ = karvelo::kDeutsch;

  // A paste the edit has no room for is refused whole.
  QApplication::clipboard()->setText("1234567");
  Betreten(hoehe);
  hoehe->selectAll();
  script_.AnswerMessage(QMessageBox::Ok);
  QTest::keyClick(hoehe, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(hoehe->text(), "300,0");
  QTest::keyClick(hoehe, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 3000);
  EXPECT_EQ(script_.Calls().size(), 3u);

  // What fits is taken.
  Betreten(hoehe);
  hoehe->selectAll();
  QTest::keyClicks(hoehe, "1000,5");
  QTest::keyClick(hoehe, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 10005);
  EXPECT_EQ(script_.Calls().size(), 3u);
}

TEST_F(EingabenTest, NoCommitWhenTheWindowOrAPopupTakesTheFocus) {
  QLineEdit* hoehe = Edit("TE_FTGeo_Hoehe");
  Betreten(hoehe);
  QTest::keyClicks(hoehe, "280");
  for (Qt::FocusReason grund : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
    QFocusEvent weg(QEvent::FocusOut, grund);
    QCoreApplication::sendEvent(hoehe, &weg);
  }
  EXPECT_TRUE(folgen_.empty());
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 3000);
  // A command commits with another reason (TF_Main::EingabeAbschliessen).
  QFocusEvent befehl(QEvent::FocusOut, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(hoehe, &befehl);
  EXPECT_EQ(folgen_.size(), 1u);
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 2800);
}

TEST_F(EingabenTest, KeysAreFilteredAndEnterMovesOnOnlyInUnsignedEdits) {
  QLineEdit* hoehe = Edit("TE_FTGeo_Hoehe");
  hoehe->setText("300,0");
  Betreten(hoehe);
  hoehe->selectAll();
  // Either separator once; the keys the filter drops do not make another
  // number of the entry: it is refused on leaving, naming what was dropped.
  script_.AnswerMessage(QMessageBox::Ok);
  QTest::keyClicks(hoehe, "2a8-0.,5,1");
  EXPECT_EQ(hoehe->text(), "280.51");
  QTest::keyClick(hoehe, Qt::Key_Return);
  EXPECT_TRUE(Edit("TE_A_HZA_Links")->hasFocus());  // the next edit in tab order
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 3000);
  EXPECT_EQ(hoehe->text(), "300,0");
  ASSERT_FALSE(script_.Calls().empty());
  EXPECT_EQ(script_.Calls().back().text,
            "„Höhe“: „a-,,“ kann hier nicht eingegeben werden: das Feld nimmt nur Ziffern und ein "
            "Dezimaltrennzeichen. Der Wert wird nicht übernommen, es bleibt 300,0.");
  Betreten(hoehe);
  QTest::keyClicks(hoehe, "280.51");
  QTest::keyClick(hoehe, Qt::Key_Return);
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 2805.1f);
  EXPECT_EQ(hoehe->text(), "280,5");

  QLineEdit* sog = Edit("TE_Sog");
  Betreten(sog);
  sog->clear();
  script_.AnswerMessage(QMessageBox::Ok);
  QTest::keyClicks(sog, "1-2");
  EXPECT_EQ(sog->text(), "1-2");
  QTest::keyClick(sog, Qt::Key_Enter);
  EXPECT_TRUE(sog->hasFocus());  // Enter does nothing here
  EXPECT_EQ(Anzahl("TE_Sog"), 0);
  Betreten(Edit("TE_Frei"));
  EXPECT_EQ(sog->text(), "0,00");  // "1-2" is no number: the stored value comes back
  sog->clear();
  Betreten(sog);
  QTest::keyClicks(sog, "-1,25");
  Betreten(Edit("TE_Frei"));
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetZusatzWindSog(), -1.25f);
}

TEST_F(EingabenTest, EnteringSelectsTheWholeText) {
  QLineEdit* hoehe = Edit("TE_FTGeo_Hoehe");
  hoehe->setText("300,0");
  Betreten(Edit("TE_Frei"));
  QTest::mouseClick(hoehe, Qt::LeftButton, {}, QPoint(5, hoehe->height() / 2));
  QCoreApplication::processEvents();
  ASSERT_TRUE(hoehe->hasFocus());
  EXPECT_EQ(hoehe->selectedText(), "300,0");
}

TEST_F(EingabenTest, MirroredPartnerFollowsWhileItsEditIsDisabled) {
  QLineEdit* links = Edit("TE_A_HZA_Links");
  QLineEdit* rechts = Edit("TE_A_HZA_Rechts");
  rechts->setEnabled(false);
  Betreten(links);
  links->setText("55");
  links->setModified(true);  // as typed
  Betreten(Edit("TE_Frei"));
  EXPECT_EQ(links->text(), "55,0");
  EXPECT_EQ(rechts->text(), "55,0");
  EXPECT_FLOAT_EQ(ft_.Aktuell().PKH2().GetPosX(), -1450);

  rechts->setEnabled(true);
  rechts->setText("x");
  Betreten(links);
  links->setText("60");
  links->setModified(true);
  Betreten(Edit("TE_Frei"));
  EXPECT_EQ(rechts->text(), "x");
  EXPECT_FLOAT_EQ(ft_.Aktuell().PKH2().GetPosX(), -1450);
  EXPECT_FLOAT_EQ(ft_.Aktuell().PKH1().GetPosX(), 1400);
}

TEST_F(EingabenTest, MessageOfARowIsShownOnceAndTheCorrectedValueAfterIt) {
  QLineEdit* abstand = Edit("TE_Abstand");
  script_.AnswerMessage(QMessageBox::Ok);
  Betreten(abstand);
  abstand->setText("0");
  abstand->setModified(true);  // as typed
  Betreten(Edit("TE_Frei"));
  EXPECT_TRUE(script_.AllAnswered());
  ASSERT_EQ(script_.Calls().size(), 1u);
  EXPECT_EQ(script_.Calls()[0].text, "zu klein");
  EXPECT_EQ(abstand->text().toStdString(),
            karvelo::EingabeText(ft_.Aktuell().GetMinAbstand(), 10, 1));
  EXPECT_EQ(Anzahl("TE_Abstand"), 1);
  // The message and the corrected text came before what follows.
  ASSERT_EQ(folgen_.back().first, "TE_Abstand");
  EXPECT_EQ(davor_.back().meldungen, 1u);
  EXPECT_EQ(davor_.back().text, abstand->text());
  // The view was held from before the message until it was closed, and
  // so follows with the results, not while the message is open.
  ASSERT_EQ(gehalten_.size(), 2u);
  EXPECT_TRUE(gehalten_[0].halten);
  EXPECT_EQ(gehalten_[0].meldungen, 0u);
  EXPECT_FALSE(gehalten_[1].halten);
  EXPECT_EQ(gehalten_[1].meldungen, 1u);
  EXPECT_EQ(gehalten_[1].folgen, folgen_.size() - 1);  // the commit's follow-up after it
}

TEST_F(EingabenTest, AnEditThePageDoesNotHoldIsAProgrammingError) {
  Row r;
  r.Name = "TE_Fehlt";
  EXPECT_THROW(rahmen_->Anmelden(karvelo::Binden(r, editor_)), std::logic_error);
}

}  // namespace
