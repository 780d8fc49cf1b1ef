// The result display decisions (state text, value colour, traffic light),
// their application to a result group, and the force and edit colours.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "app/Ergebnisanzeige.h"
#include "core/Hilfsfunktionen.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Ampel;

class ErgebnisanzeigeTest : public karvelo::test::GlobalsTest {};

TEST_F(ErgebnisanzeigeTest, DecisionTable) {
  struct Fall {
    const char* name;
    float wert, maxWert, extra;
    bool erforderlich;
    const char* status;
    const char* text;
    karvelo::Rgb farbe;
    Ampel bild;
  };
  const Fall faelle[] = {
      {"governing and holding", 0.5f, 0.5f, 0, true, "Auswertung", "50,0 %", karvelo::kGruen, Ampel::Gruen},
      {"below the governing", 0.5f, 0.8f, 0, true, "Auswertung", "50,0 %", karvelo::kSchwarz, Ampel::Gruen},
      {"governing and failing", 1.2f, 1.2f, 0, true, "Auswertung", "120,0 %", karvelo::kRot, Ampel::Rot},
      {"failing below the governing", 1.2f, 1.5f, 0, true, "Auswertung", "120,0 %", karvelo::kSchwarz, Ampel::Rot},
      {"extra raises a warning", 0.9f, 0.9f, 1.1f, true, "Auswertung", "90,0 %", karvelo::kGruen, Ampel::Gelb},
      {"exactly 1 governing", 1.0f, 1.0f, 0, true, "Auswertung", "100,0 %", karvelo::kRot, Ampel::Gruen},
      {"not required", 0.5f, 0.5f, 0, false, "nicht erforderlich", "50,0 %", karvelo::kGrau, Ampel::Keine},
      {"zero", 0, 0.5f, 0, true, "nicht erforderlich", "", karvelo::kGrau, Ampel::Keine},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const karvelo::ErgebnisZeile z =
        karvelo::SmiliesEntscheiden(f.wert, f.maxWert, f.extra, f.erforderlich);
    EXPECT_EQ(z.Status, f.status);
    EXPECT_EQ(z.Wert, f.text);
    EXPECT_TRUE(z.WertFarbe == f.farbe);
    EXPECT_EQ(z.Bild, f.bild);
  }
}

TEST_F(ErgebnisanzeigeTest, EnglishAndPointStyle) {
  globals_.English();
  globals_.PointStyle();
  const karvelo::ErgebnisZeile z = karvelo::SmiliesEntscheiden(0.5f, 0.5f, 0, true);
  EXPECT_EQ(z.Status, "Evaluation");
  EXPECT_EQ(z.Wert, "50.0 %");
}

TEST_F(ErgebnisanzeigeTest, GroupSuffixSplitsAtBlanksAndUnderscores) {
  EXPECT_EQ(karvelo::GruppenSuffix("GB_VKA_Zug_Schraube"), "_VKA_Zug_Schraube");
  EXPECT_EQ(karvelo::GruppenSuffix("GB VKA_Quer"), "_VKA_Quer");
  EXPECT_EQ(karvelo::GruppenSuffix("GB"), "");
}

TEST_F(ErgebnisanzeigeTest, ForceAndEditColours) {
  const karvelo::KraftText negativ = karvelo::SchriftfarbeVon(-0.5f);
  EXPECT_EQ(negativ.Text, "-0,50 kN");
  EXPECT_TRUE(negativ.Farbe == karvelo::kRot);
  const karvelo::KraftText null = karvelo::SchriftfarbeVon(0.0f);
  EXPECT_EQ(null.Text, "0,00 kN");
  EXPECT_TRUE(null.Farbe == karvelo::kSchwarz);
  EXPECT_TRUE(karvelo::FeldFarbeVon(true) == karvelo::kWeiss);
  EXPECT_TRUE(karvelo::FeldFarbeVon(false) == karvelo::kOrange);

  QLineEdit edit;
  karvelo::FeldFarbeAnwenden(edit, false);
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(255, 140, 0));
  QLabel label;
  karvelo::SchriftfarbeAnwenden(label, -0.5f);
  EXPECT_EQ(label.text(), "-0,50 kN");
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(ErgebnisanzeigeTest, AppliedToTheControlsOfAResultGroup) {
  karvelo::Smilies smilies;
  smilies.Laden();
  ASSERT_FALSE(smilies.B_Rot.isNull());
  ASSERT_FALSE(smilies.B_Weiss.isNull());
  QWidget fenster;
  auto* gb = new QGroupBox(&fenster);
  gb->setObjectName("GB_VKA_Zug_Schraube");
  auto* status = new QLabel(gb);
  status->setObjectName("LB_VKA_Zug_Schraube");
  auto* wert = new QLabel(gb);
  wert->setObjectName("LB_VKA_Zug_Schraube_Wert");
  auto* bild = new QLabel(gb);
  bild->setObjectName("I_VKA_Zug_Schraube");

  karvelo::SmiliesAnwenden(fenster, smilies, *gb, karvelo::SmiliesEntscheiden(1.2f, 1.2f, 0, true));
  EXPECT_EQ(status->text(), "Auswertung");
  EXPECT_EQ(wert->text(), "120,0 %");
  EXPECT_EQ(wert->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(bild->pixmap().toImage(), smilies.B_Rot.toImage());

  karvelo::SmiliesAnwenden(fenster, smilies, *gb, karvelo::SmiliesEntscheiden(0, 0, 0, true));
  EXPECT_EQ(wert->text(), "");
  EXPECT_TRUE(bild->pixmap().isNull());

  delete bild;
  EXPECT_THROW(karvelo::SmiliesAnwenden(fenster, smilies, *gb,
                                        karvelo::SmiliesEntscheiden(0.5f, 0.5f, 0, true)),
               std::logic_error);
}

}  // namespace
