// Qt's own texts follow the program's language.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "ui/QtSprache.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace qt_sprache_test {

namespace {

QString Knopf(QMessageBox::StandardButton b) {
  QMessageBox box(QMessageBox::Question, "t", "x",
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return box.button(b)->text().remove('&');
}

TEST(QtSpracheTest, MessageBoxButtonsFollowTheLanguageSwitch) {
  ASSERT_TRUE(karvelo::QtSpracheSetzen(0)) << "Qt's German translations (qt6-translations-l10n)";
  EXPECT_EQ(Knopf(QMessageBox::Yes), "Ja");
  EXPECT_EQ(Knopf(QMessageBox::No), "Nein");
  EXPECT_EQ(Knopf(QMessageBox::Cancel), "Abbrechen");
  karvelo::QtSpracheSetzen(10000);
  EXPECT_EQ(Knopf(QMessageBox::Yes), "Yes");
  EXPECT_EQ(Knopf(QMessageBox::No), "No");
  karvelo::QtSpracheSetzen(0);
  EXPECT_EQ(Knopf(QMessageBox::Yes), "Ja");
  karvelo::QtSpracheSetzen(10000);
}

}  // namespace

}  // namespace qt_sprache_test
