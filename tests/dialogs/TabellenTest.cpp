// Every dialog's language tables: each line names a control of the dialog
// that the table may caption (a misspelt name would leave its caption
// German without a word), in both languages; and what a show in each
// language puts on the screen.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "dialogs/TF_Anker.h"
#include "dialogs/TF_Details.h"
#include "dialogs/TF_Drucken.h"
#include "dialogs/TF_FT_Typ.h"
#include "dialogs/TF_Hersteller.h"
#include "dialogs/TF_Info.h"
#include "dialogs/TF_PlattenName.h"
#include "dialogs/TF_Plattendaten.h"
#include "dialogs/TF_Projekt.h"
#include "dialogs/TF_VDHuelse.h"
#include "dialogs/TF_Warnung.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/Sprachtabelle.h"

namespace karvelo {
namespace {

// Checks the language tables against the real dialogs, from both ends. One test reads each table
// and looks for the control that every line names; the others show a dialog in German and then in
// English and compare a few captions and the window titles. The tests share kDialoge, which makes
// a fresh dialog for each case. The language is the global SpracheOffset, 0 for German and 10000
// for English, and it has to be set before the show that is meant to use it.
struct DialogFall {
  const char* name;
  // A factory rather than a dialog, because a widget cannot be built during static initialisation,
  // before the application object exists.
  std::function<std::unique_ptr<DialogBasis>()> machen;
  // A bit mask of the kinds of control that this dialog's table may caption, tested with & against
  // the kind of the control found.
  unsigned arten;
};

// The order matters: WindowCaptions picks entries by position, 0 for Projekt up to 8 for
// Hersteller. A new dialog belongs at the end, or those numbers must be changed too.
const DialogFall kDialoge[] = {
    {"Projekt", [] { return std::make_unique<TF_Projekt>(nullptr); },
     Knopf | Beschriftung | Gruppe},
    {"PlattenName", [] { return std::make_unique<TF_PlattenName>(nullptr); }, Knopf | Beschriftung},
    {"Plattendaten", [] { return std::make_unique<TF_Plattendaten>(nullptr); },
     Knopf | Beschriftung | Gruppe},
    {"FT_Typ", [] { return std::make_unique<TF_FT_Typ>(nullptr); }, Knopf},
    {"Anker", [] { return std::make_unique<TF_Anker>(nullptr); }, Knopf | Tafel},
    {"VDHuelse", [] { return std::make_unique<TF_VDHuelse>(nullptr); },
     Knopf | Beschriftung | Optionsfeld | Gruppe},
    {"Warnung", [] { return std::make_unique<TF_Warnung>(nullptr); }, Knopf | Beschriftung},
    {"Info", [] { return std::make_unique<TF_Info>(nullptr); }, Knopf | Beschriftung},
    {"Hersteller", [] { return std::make_unique<TF_Hersteller>(nullptr); }, Knopf | Beschriftung},
    {"Details", [] { return std::make_unique<TF_Details>(nullptr); }, Knopf | Beschriftung},
    {"Druck", [] { return std::make_unique<TF_Drucken>(nullptr); },
     Knopf | Haekchen | Gruppe | Registerblatt},
};

using TabellenTest = test::GlobalsTest;

TEST_F(TabellenTest, EveryLineOfEveryTableCaptionsAControlTheTableMayCaption) {
  for (const DialogFall& f : kDialoge) {
    for (const char* sprache : {"deutsch", "english"}) {
      SCOPED_TRACE(std::string(sprache) + f.name);
      auto d = f.machen();
      EXPECT_EQ(d->Tabelle(), f.name);
      // The table's name is the language followed by the dialog's name, for example
      // "englishAnker".
      const auto tabelle = SprachdateiLesen(std::string(sprache) + f.name);
      ASSERT_GE(tabelle.size(), 2u);
      ASSERT_TRUE(SplitLanguageLine(tabelle[0]).has_value()) << "caption line";
      for (std::size_t i = 1; i < tabelle.size(); ++i) {
        const auto zeile = SplitLanguageLine(tabelle[i]);
        ASSERT_TRUE(zeile.has_value()) << "line " << i << ": " << tabelle[i];
        QObject* o = nullptr;
        // Compares names without regard to case, as the tables do not always spell them like the
        // controls. findChildren also goes into nested widgets, so controls inside group boxes are
        // found.
        for (QObject* k : d->findChildren<QObject*>()) {
          if (k->objectName().compare(QString::fromStdString(zeile->first), Qt::CaseInsensitive) ==
              0)
            o = k;
        }
        ASSERT_NE(o, nullptr) << zeile->first;
        // A control of the right name but of a kind outside the mask would not be captioned, so
        // finding it is not enough.
        EXPECT_NE(BeschriftbarArt(*o) & f.arten, 0u) << zeile->first;
      }
    }
  }
}

TEST_F(TabellenTest, CaptionsInBothLanguages) {
  struct Fall {
    const char* dialog;
    const char* control;
    const char* deutsch;
    const char* english;
  } faelle[] = {
      {"Projekt", "GB_Aufsteller", "Aufsteller", "Contractor"},
      {"Projekt", "Btn_OK", "Übernehmen", "OK"},
      {"PlattenName", "LB_Fertigteil", "Fertigteil", "Panel"},
      {"Plattendaten", "LB_Abstuetzung_Oben", "Abstützung oben", "top pressure support"},
      {"Anker", "P_Auslastung", "Auslastung", "utilisation"},
      {"VDHuelse", "GB_Beispiel", "Beipsiel", "example"},
      {"VDHuelse", "RB_VD_16_R", "Rundhülse Ø 16x100", "Rundhülse Ø 16x100"},
      {"Warnung", "Btn_Abbr", "Abbrechen", "Cancel"},
      // The table writes "LB_Textfeld"; names match without regard to case.
      {"Info", "LB_TextFeld", "Geometrie / Ankerposition nicht ausreichend",
       "Geometry / Edge distance of anchor not sufficient"},
      {"Hersteller", "LB_Ersteller", "Ersteller:", "Creator:"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.dialog) + " " + f.control);
    for (const DialogFall& d : kDialoge) {
      // The name in the case must be spelt exactly as in kDialoge, since entries that differ are
      // skipped.
      if (std::string(d.name) != f.dialog) continue;
      auto dlg = d.machen();
      SpracheOffset = 0;
      test::Zeigen(*dlg);
      QObject& o = test::Kind<QObject>(*dlg, f.control);
      // Reads the caption from the control each time it is called, so the same lambda serves both
      // languages. A control of another kind gives an empty string, which matches none of the
      // expected captions.
      auto text = [&] {
        if (auto* l = qobject_cast<QLabel*>(&o)) return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(&o)) return b->text();
        if (auto* g = qobject_cast<QGroupBox*>(&o)) return g->title();
        return QString();
      };
      EXPECT_EQ(text(), QString::fromUtf8(f.deutsch));
      dlg->hide();
      SpracheOffset = 10000;
      // The same dialog is shown again, so the English text has to replace the German one already
      // in the control.
      test::Zeigen(*dlg);
      EXPECT_EQ(text(), QString::fromUtf8(f.english));
      dlg->hide();
    }
  }
}

TEST_F(TabellenTest, WindowCaptions) {
  struct Fall {
    // Position in kDialoge, not a name.
    std::size_t dialog;
    const char* deutsch;
    const char* english;
  } faelle[] = {
      {0, "Projektdaten", "project data"},   {1, "Neue Platte", "New panel"},
      {2, "Plattendaten", "Data of panels"}, {3, "Befestigungstypen", "Befestigungstypen"},
      {4, "Hängezuganker", "Panel hanger"},  {5, "Einbauteil Verdollung", "Einbauteil Verdollung"},
      {6, "Achtung!", "Attention!"},         {7, "Information", "Information"},
      {8, "Hersteller", "manufacturer"}};
  for (const Fall& f : faelle) {
    auto d = kDialoge[f.dialog].machen();
    SpracheOffset = 0;
    test::Zeigen(*d);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8(f.deutsch));
    d->hide();
    SpracheOffset = 10000;
    test::Zeigen(*d);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8(f.english));
  }
}

}  // namespace
}  // namespace karvelo
