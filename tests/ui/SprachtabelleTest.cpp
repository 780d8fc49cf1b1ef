// Captions from a language table: by component name without regard to case,
// only for the kinds the window lets its table caption, skipping every line
// that is no entry.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Hilfsfunktionen.h"
#include "tests/support/TestSupport.h"
#include "ui/Sprachtabelle.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace sprachtabelle_test {

namespace {

using namespace karvelo;

// A dialog with one component of every kind.
class TestDialog : public QDialog {
 public:
  TestDialog() {
    setWindowTitle("Vorher");
    auto* l = new QVBoxLayout(this);
    auto add = [&](QWidget* w, const char* name) {
      w->setObjectName(name);
      l->addWidget(w);
      return w;
    };
    ok = static_cast<QPushButton*>(add(new QPushButton("Übernehmen"), "Btn_OK"));
    label = static_cast<QLabel*>(add(new QLabel("Name"), "LB_TextFeld"));
    gruppe = static_cast<QGroupBox*>(add(new QGroupBox("Gruppe"), "GB_Daten"));
    haken = static_cast<QCheckBox*>(add(new QCheckBox("Haken"), "Ch_Alle"));
    option = static_cast<QRadioButton*>(add(new QRadioButton("Eins"), "RB_Eins"));
    edit = static_cast<QLineEdit*>(add(new QLineEdit("Text"), "TE_Name"));
    tafel = static_cast<QLabel*>(add(new QLabel("50,0%"), "P_Last1"));
    tabs = static_cast<QTabWidget*>(add(new QTabWidget, "PC_Druck"));
    auto* seite = new QWidget;
    seite->setObjectName("TS_Allgemein");
    tabs->addTab(seite, "Allgemein");
  }
  QPushButton* ok;
  QLabel* label;
  QGroupBox* gruppe;
  QCheckBox* haken;
  QRadioButton* option;
  QLineEdit* edit;
  QLabel* tafel;
  QTabWidget* tabs;
};

const std::vector<std::string> kTabelle = {
    // clang-format off
    "TF_Test;Projektdaten", "Btn_OK;OK",          "LB_Textfeld;Text field",  // other case
    "GB_Daten$Data",        "Ch_Alle;All",         "RB_Eins;One",
    "TS_Allgemein;General", "P_Last1;75,0%",       "TE_Name;not an edit's caption",
    "Btn_OK;A;B",           "",                    "ohne Trenner",
    // clang-format on
    "Unbekannt;Nobody",
};

TEST(SprachtabelleTest, EveryKindTakesItsCaptionByName) {
  TestDialog d;
  SpracheAnwenden(d, kTabelle, true, AlleArten);
  EXPECT_EQ(d.windowTitle(), "Projektdaten");
  // The line with a further ";" is skipped; the earlier entry stays.
  EXPECT_EQ(d.ok->text(), "OK");
  EXPECT_EQ(d.label->text(), "Text field");
  EXPECT_EQ(d.gruppe->title(), "Data");
  EXPECT_EQ(d.haken->text(), "All");
  EXPECT_EQ(d.option->text(), "One");
  EXPECT_EQ(d.tabs->tabText(0), "General");
  EXPECT_EQ(d.tafel->text(), "75,0%");
  // An edit has no caption, even when the table names it.
  EXPECT_EQ(d.edit->text(), "Text");
}

// A dialog whose table may caption buttons only ignores label, group and
// panel lines.
TEST(SprachtabelleTest, KindsTheDialogDoesNotListKeepTheirCaption) {
  TestDialog d;
  SpracheAnwenden(d, kTabelle, true, Knopf);
  EXPECT_EQ(d.ok->text(), "OK");
  EXPECT_EQ(d.label->text(), "Name");
  EXPECT_EQ(d.gruppe->title(), "Gruppe");
  EXPECT_EQ(d.haken->text(), "Haken");
  EXPECT_EQ(d.tafel->text(), "50,0%");
  EXPECT_EQ(d.tabs->tabText(0), "Allgemein");
}

// The main window's table has no caption line: its first line is an entry.
TEST(SprachtabelleTest, MainWindowTableHasEntriesFromItsFirstLine) {
  TestDialog d;
  SpracheAnwenden(d, {"Btn_OK;Anwenden"}, false, AlleArten);
  EXPECT_EQ(d.ok->text(), "Anwenden");
  EXPECT_EQ(d.windowTitle(), "Vorher");
}

TEST(SprachtabelleTest, DialogTableOfTheCurrentLanguage) {
  test::ScopedGlobals globals;
  TestDialog d;
  EXPECT_THROW(DialogSpracheSetzen(d, "GibtEsNicht", AlleArten), std::exception);
  globals.English();
  // The main window's tables exist in both languages; read as a dialog's,
  // their first line would be the caption.
  DialogSpracheSetzen(d, "", Knopf);
  EXPECT_FALSE(d.windowTitle().isEmpty());
}

}  // namespace

}  // namespace sprachtabelle_test
