// A dialog closed without a change changes nothing: every dialog the three
// pages open (the part choosers, thickenings, concrete, dowel sleeve,
// installation part), the panel data dialog of the trees, the project data,
// facade views, corner positioning and the details dialog with an
// accessory selection inside it, opened on projects whose parts differ in
// every value a file holds per part (tests/e2e/Vielfalt.h), in in-house
// mode on three seeds of four, and closed each way: "Abbrechen", Escape
// (which leaves a dialog open: it is closed with its close box then), the
// close box, and OK without a change. "Details" closed without taking over
// is first changed (its naming buttons, a name typed, accessories chosen
// and taken in the accessory selection): it hands nothing back either. The
// project must stay as the file held it after every dialog, and
// "Speichern" writes the file's bytes.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "dialogs/TF_Details.h"
#include "dialogs/TF_Zubehoer.h"
#include "document/ProjektDatei.h"
#include "pages/ProjektEditor.h"
#include "tests/e2e/E2EFenster.h"
#include "tests/e2e/Vielfalt.h"
#include "ui/Interaktion.h"
#include "ui_F_Main.h"
#include "ui_TF_Details.h"
#include "ui_TF_Zubehoer.h"

namespace {

using karvelo::Familie;

QString Q(const std::string& s) { return QString::fromStdString(s); }

enum class Art { Abbrechen, Escape, Schliessfeld, OkOhneAenderung };
constexpr Art kArten[] = {Art::Abbrechen, Art::Escape, Art::Schliessfeld, Art::OkOhneAenderung};

const char* ArtName(Art a) {
  switch (a) {
    case Art::Abbrechen:
      return "Abbrechen";
    case Art::Escape:
      return "Escape";
    case Art::Schliessfeld:
      return "close box";
    case Art::OkOhneAenderung:
      return "OK without a change";
  }
  return "";
}

// The user: closes every dialog the way `Weise` says without changing
// anything in it; in the details dialog first opens the accessories of one
// row (closed the same way). Messages are answered with their default
// button and recorded.
class Schliesser final : public karvelo::Interaktion {
 public:
  explicit Schliesser(std::mt19937& zufall) : zufall_(zufall) {}

  Art Weise = Art::Abbrechen;
  QStringList Meldungen;
  QStringList Dialoge;
  QString Ziel;

  QMessageBox::StandardButton Message(QWidget*, karvelo::MessageKind, const QString&,
                                      const QString& text, QMessageBox::StandardButtons,
                                      QMessageBox::StandardButton vorgabe) override {
    Meldungen << text;
    return vorgabe;
  }
  QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return Ziel;
  }
  bool OpenUrl(const QUrl&) override { return false; }

  int ExecDialog(QDialog& dialog) override {
    Dialoge << dialog.objectName();
    int ergebnis = QDialog::Rejected;
    dialog.setResult(QDialog::Rejected);
    const bool abbrechen = Weise != Art::OkOhneAenderung;
    karvelo::test::Zeigen(dialog, [&](QDialog& d) {
      if (auto* z = dynamic_cast<TF_Zubehoer*>(&d); z != nullptr && imDetails_ && abbrechen) {
        // Inside "Details" closed without taking over: accessories chosen
        // and taken with OK are dropped with it.
        if (!z->Zub_Liste.empty()) z->Zub_Liste[0] = TZubehoer::Neu("Keil", "K9", "1", 3, 1, 1, 9);
        z->Form().Btn_OK->click();
        ergebnis = d.result();
        return;
      }
      if (auto* det = dynamic_cast<TF_Details*>(&d)) {
        imDetails_ = true;
        ZubehoerOeffnen(d);
        // Closed without taking over, nothing done in it counts: names
        // given by its buttons, and one typed.
        if (abbrechen) DetailsAendern(*det);
        imDetails_ = false;
      }
      Schliessen(d);
      ergebnis = d.result();
    });
    return ergebnis;
  }

 private:
  static QAbstractButton* Knopf(QDialog& d, std::initializer_list<const char*> namen) {
    for (const char* n : namen) {
      auto* b = d.findChild<QAbstractButton*>(n);
      if (b != nullptr && b->isVisible() && b->isEnabled()) return b;
    }
    return nullptr;
  }

  void Schliessen(QDialog& d) {
    switch (Weise) {
      case Art::Abbrechen:
        if (QAbstractButton* b = Knopf(d, {"Btn_Abbr", "Btn_Abbrechen"})) {
          b->click();
          return;
        }
        break;  // a dialog without one: its close box
      case Art::Escape: {
        QWidget* an = QApplication::focusWidget();
        if (an == nullptr || an->window() != &d) an = &d;
        QTest::keyClick(an, Qt::Key_Escape);
        QApplication::processEvents();
        if (!d.isVisible()) return;
        break;  // Escape has no dialog-wide meaning: then its close box
      }
      case Art::Schliessfeld:
        break;
      case Art::OkOhneAenderung:
        if (QAbstractButton* b =
                Knopf(d, {"Btn_OK", "Btn_Aktualisieren", "Btn_Schliessen", "Btn_Ende"})) {
          b->click();
          QApplication::processEvents();
          if (!d.isVisible()) return;
        }
        break;
    }
    d.close();  // as the close box closes it
    QApplication::processEvents();
  }

  // The accessories of one row of the details dialog, when it shows any.
  void ZubehoerOeffnen(QDialog& d) {
    std::vector<QPushButton*> knoepfe;
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
      if (b->objectName().contains("Zubehoer") && b->isVisible() && b->isEnabled())
        knoepfe.push_back(b);
    }
    if (knoepfe.empty()) return;
    std::uniform_int_distribution<std::size_t> w(0, knoepfe.size() - 1);
    knoepfe[w(zufall_)]->click();
    QApplication::processEvents();
  }

  void DetailsAendern(TF_Details& d) {
    std::uniform_int_distribution<int> w(0, 1);
    (w(zufall_) == 0 ? d.Form().Btn_DetailsLoeschen : d.Form().Btn_DetailsAutomatisch)->click();
    QApplication::processEvents();
    std::vector<QLineEdit*> namen;
    for (QLineEdit* e : d.findChildren<QLineEdit*>()) {
      if (e->objectName().startsWith("Det_TE_") && e->isVisible()) namen.push_back(e);
    }
    if (namen.empty()) return;
    QLineEdit* e = namen[std::uniform_int_distribution<std::size_t>(0, namen.size() - 1)(zufall_)];
    e->setText("Q9");
    e->setModified(true);
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(e, &weg);
    QApplication::processEvents();
  }

  std::mt19937& zufall_;
  bool imDetails_ = false;
};

class DialogSchliessenTest : public karvelo::test::DialogeFensterTest {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  }
  void TearDown() override { Beenden(); }

  // After each dialog: the project is what it was before it (`stand`),
  // else the first line that differs is named and the next dialog is
  // judged from the state this one left.
  void Unveraendert(std::string& stand, const std::string& was, Art art) {
    const std::string jetzt = w_->Editor().Projekt().DateiText();
    if (jetzt == stand) return;
    const std::vector<std::string> a = karvelo::DateiZeilen(stand);
    const std::vector<std::string> b = karvelo::DateiZeilen(jetzt);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    ADD_FAILURE() << was << " closed with " << ArtName(art) << " changed the project: line "
                  << i + 1 << " \"" << (i < a.size() ? a[i] : "") << "\" -> \""
                  << (i < b.size() ? b[i] : "") << "\"";
    stand = jetzt;
  }
};

TEST_F(DialogSchliessenTest, EveryDialogClosedWithoutAChangeLeavesTheProjectAsTheFileHeldIt) {
  const std::vector<uint32_t> seeds =
      karvelo::test::Seeds("KARVELO_DIALOGE_SEEDS", {1u, 2u, 3u, 4u});
  std::vector<uint32_t> gescheitert;
  for (const uint32_t seed : seeds) {
    SCOPED_TRACE(seed);
    const int32_t vorher = karvelo::test::Fehlschlaege();
    std::mt19937 zufall(seed);
    const bool haus = seed % 4 != 0;
    karvelo::Dokument d;
    karvelo::test::VielfaltProjekt(d, seed, haus);
    const std::string bytes = d.DateiText();
    {
      // The file as the program writes it opens as it is, without a note.
      karvelo::Dokument pruefen;
      const karvelo::DateiErgebnis e = pruefen.AusText(bytes, "vielfalt.krv");
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      ASSERT_TRUE(e.Hinweise.empty()) << ::testing::PrintToString(e.Hinweise);
      ASSERT_TRUE(pruefen.DateiText() == bytes);
    }
    const std::string pfad = ordner_.Pfad("vielfalt_" + std::to_string(seed) + ".krv");
    {
      std::ofstream f(pfad, std::ios::binary);
      f << bytes;
    }
    Schliesser nutzer(zufall);
    nutzer.Ziel = Q(pfad);
    {
      karvelo::ScopedInteraktion scoped(nutzer);
      Starten({Q(pfad)}, haus);
      ASSERT_FALSE(w_->UngesicherteAenderungen());
      std::string stand = bytes;
      for (const Art art : kArten) {
        nutzer.Weise = art;
        const auto nach = [&](const std::string& was) { Unveraendert(stand, was, art); };
        for (const Familie f : {Familie::HZ, Familie::EJ, Familie::VKA}) {
          const int32_t objekt = std::uniform_int_distribution<int32_t>(0, Anzahl(f) - 1)(zufall);
          DialogeOeffnen(f, objekt, nach);
        }
        FensterDialogeOeffnen(nach);
      }
      EXPECT_FALSE(w_->UngesicherteAenderungen());
      w_->Form().M_Speichern->trigger();
      QApplication::processEvents();
    }
    EXPECT_TRUE(karvelo::test::DateiLesen(pfad) == bytes) << "the saved file differs";
    for (const char* pflicht : {"TF_Details", "TF_Plattendaten", "TF_Anker", "TF_FT_Typ"})
      EXPECT_TRUE(nutzer.Dialoge.contains(pflicht)) << pflicht << " was not opened";
    if (haus) {
      EXPECT_TRUE(nutzer.Dialoge.contains("TF_Zubehoer"));
    }
    Beenden();
    if (karvelo::test::Fehlschlaege() != vorher) gescheitert.push_back(seed);
  }
  EXPECT_TRUE(gescheitert.empty())
      << "seeds that failed: " << ::testing::PrintToString(gescheitert);
}

}  // namespace
