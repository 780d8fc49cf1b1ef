// The result display applied to widgets: a result group's three controls,
// the force label and the edit colour (the decisions are tested in
// tests/core/AmpelTest.cpp).

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cmath>

#include "app/Ergebnisanzeige.h"
#include "core/Hilfsfunktionen.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Ampel;

class ErgebnisanzeigeTest : public karvelo::test::GlobalsTest {};

TEST_F(ErgebnisanzeigeTest, ForceAndEditColours) {
  QLineEdit edit;
  // The flag false turns the edit's base orange; only the palette is checked, so the edit is never
  // shown.
  karvelo::FeldFarbeAnwenden(edit, false);
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(255, 140, 0));
  QLabel label;
  // A negative force gives red text, and -0.5 is written with two decimals and a decimal comma.
  karvelo::SchriftfarbeAnwenden(label, -0.5f);
  EXPECT_EQ(label.text(), "-0,50 kN");
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(ErgebnisanzeigeTest, AppliedToTheControlsOfAResultGroup) {
  karvelo::Smilies smilies;
  smilies.Laden();
  // Without these two checks, images that failed to load would go unnoticed: the comparisons below
  // would then hold between two null images.
  ASSERT_FALSE(smilies.B_Rot.isNull());
  ASSERT_FALSE(smilies.B_Weiss.isNull());
  QWidget fenster;
  auto* gb = new QGroupBox(&fenster);
  // The group box, status label and picture share one name stem behind GB_, LB_ and I_, and the
  // value label adds _Wert. SmiliesAnwenden receives only the window and the box, not the labels.
  gb->setObjectName("GB_VKA_Zug_Schraube");
  auto* status = new QLabel(gb);
  status->setObjectName("LB_VKA_Zug_Schraube");
  auto* wert = new QLabel(gb);
  wert->setObjectName("LB_VKA_Zug_Schraube_Wert");
  auto* bild = new QLabel(gb);
  bild->setObjectName("I_VKA_Zug_Schraube");

  // Utilisations are ratios: 1.2 is shown as 120,0 % and, being above 1, in red.
  karvelo::SmiliesAnwenden(fenster, smilies, *gb, karvelo::SmiliesEntscheiden(1.2f, 1.2f, 0, true));
  EXPECT_EQ(status->text(), "Auswertung");
  EXPECT_EQ(wert->text(), "120,0 %");
  EXPECT_EQ(wert->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(bild->pixmap().toImage(), smilies.B_Rot.toImage());

  // A utilisation that cannot be computed shows the red light, not the green.
  karvelo::SmiliesAnwenden(fenster, smilies, *gb,
                           karvelo::SmiliesEntscheiden(std::nanf(""), 0.5f, 0, true));
  EXPECT_EQ(wert->text(), "-");
  EXPECT_EQ(bild->pixmap().toImage(), smilies.B_Rot.toImage());
  ASSERT_NE(smilies.Bild(Ampel::Weiss), nullptr);
  EXPECT_EQ(smilies.Bild(Ampel::Weiss)->toImage(), smilies.B_Weiss.toImage());

  // The call before left "-" and the red light, so this also proves that zero utilisations clear
  // old content.
  karvelo::SmiliesAnwenden(fenster, smilies, *gb, karvelo::SmiliesEntscheiden(0, 0, 0, true));
  EXPECT_EQ(wert->text(), "");
  EXPECT_TRUE(bild->pixmap().isNull());

  // Deleting a child takes it out of its parent, so the window does not delete it again.
  delete bild;
  EXPECT_THROW(karvelo::SmiliesAnwenden(fenster, smilies, *gb,
                                        karvelo::SmiliesEntscheiden(0.5f, 0.5f, 0, true)),
               std::logic_error);
}

}  // namespace
