// The README's first tour in the real window, step by step as it is
// written: a new project with one panel of each family, a second hanger
// panel by its proposed name, a height that turns the lights red and the
// legend that says what red means, the statics printed and opened, the
// project saved and opened again. So the README's steps stay true.
//
// With KARVELO_README_DIR set, the Generate test walks the same tour
// started in English, as the README's first step says of an English start
// ("Panel 1", "Parapet 1", "VKA 1"), so that the English window pictured
// shows English names only, and writes the README's two pictures there,
// small enough to keep in the repository (docs/images/): the window with
// the red lights, and the first page of the statics printed from it.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/Einstellungen.h"
#include "document/Druckauswahl.h"
#include "model/panel/HZErgebnis.h"
#include "report/Berichte.h"
#include "tests/e2e/E2EFenster.h"
#include "tests/support/Warten.h"
#include "ui_F_Main.h"

namespace {

using karvelo::Familie;

// The 256 colours `bild` uses most, each channel taken to 5 bits, so that
// near shades of a gradient count as one.
QVector<QRgb> Palette(const QImage& bild) {
  std::map<QRgb, int64_t> anzahl;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) {
      const QRgb c = bild.pixel(x, y) & 0xfff8f8f8u;
      ++anzahl[c | 0x00040404u];
    }
  }
  std::vector<std::pair<int64_t, QRgb>> haeufig;
  for (const auto& [farbe, n] : anzahl) haeufig.emplace_back(n, farbe);
  std::sort(haeufig.begin(), haeufig.end(), std::greater<>());
  QVector<QRgb> palette;
  for (std::size_t i = 0; i < haeufig.size() && i < 256; ++i) palette.push_back(haeufig[i].second);
  return palette;
}

// A picture for the README: `bild` at most `breite` pixels wide, in the 256
// colours it uses most, which keeps it at a few dozen kilobytes.
bool Speichern(const QImage& bild, int breite, const QString& pfad) {
  QImage klein =
      bild.width() > breite ? bild.scaledToWidth(breite, Qt::SmoothTransformation) : bild;
  klein = klein.convertToFormat(QImage::Format_RGB32);
  klein = klein.convertToFormat(QImage::Format_Indexed8, Palette(klein), Qt::DiffuseDither);
  return klein.save(pfad, "PNG", 0);
}

class ErsteRundeTest : public karvelo::test::FensterTest {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) KARVELO_OHNE_ANZEIGE() << "no OpenGL on this display";
  }

  // The tour; with `bilder`, started in English (Lan.ini) and the README's
  // pictures written into it, else started in German and switched.
  void Rundgang(const QString& bilder) {
    const bool englisch = !bilder.isEmpty();
    if (englisch) {
      QFile lan(programm_.path() + "/Lan.ini");
      ASSERT_TRUE(lan.open(QIODevice::WriteOnly));
      lan.write("[Vorbelegung]\r\nSprache=10000\r\n");
    }
    Starten();
    Ui::TF_Main& u = w_->Form();
    {
      SCOPED_TRACE("1. a new project: one panel of each family, the hanger page");
      const karvelo::Dokument& d = w_->Projekt();
      ASSERT_EQ(d.FT.Anzahl(), 1);
      ASSERT_EQ(d.FE.Anzahl(), 1);
      ASSERT_EQ(d.FM.Anzahl(), 1);
      // The first panels are named in the language the program starts in
      // and keep their names when it is switched.
      EXPECT_EQ(d.FT[0].PlattenName, englisch ? "Panel 1" : "Platte 1");
      EXPECT_EQ(d.FE[0].PlattenName, englisch ? "Parapet 1" : "Brüstung 1");
      EXPECT_EQ(d.FM[0].PlattenName, "VKA 1");
      EXPECT_EQ(w_->AktuelleFamilie(), Familie::HZ);
      EXPECT_EQ(u.MSprache->title(), "Sprache / Language");
      if (!englisch) u.MLangEng->trigger();
      EXPECT_EQ(u.M_Datei->title(), "File");
      EXPECT_EQ(d.FT[0].PlattenName, englisch ? "Panel 1" : "Platte 1");
    }
    {
      SCOPED_TRACE("2. the families' tabs; File, New adds Panel 2");
      for (const char* tab : {"Panel hanger", "Parapet anchor", "Anchor channel"}) {
        EXPECT_TRUE(Reiter().contains(tab)) << tab << " in " << Reiter().join(", ").toStdString();
      }
      EXPECT_EQ(u.M_Neu->text(), "New");
      script_.AnswerDialog(QDialog::Accepted, [](QDialog& dlg) {
        karvelo::test::Zeigen(dlg, [](QDialog& x) {
          EXPECT_EQ(x.findChild<QLineEdit*>()->text(), "Panel 2");
          x.findChild<QPushButton*>("Btn_OK")->click();
        });
      });
      u.M_Neu->trigger();
      QApplication::processEvents();
      ASSERT_EQ(w_->Projekt().FT.Anzahl(), 2);
      EXPECT_EQ(w_->Projekt().FT[1].PlattenName, "Panel 2");
    }
    {
      SCOPED_TRACE("3. a height of 900 cm: red lights, and what red means");
      Tippen(Control<QLineEdit>(Familie::HZ, "TE_FTGeo_Hoehe"), "900");
      const TFertigteilHZ& p = w_->Projekt().FT[1];
      EXPECT_EQ(p.PlattenName, "Panel 2");
      EXPECT_TRUE(PKH_Ergebnis(p).Verdikt[0].Faellt) << "the panel hanger carries 900 cm";
      if (!bilder.isEmpty()) {
        QTest::qWait(200);
        ASSERT_TRUE(Speichern(w_->grab().toImage(), 760, bilder + "/main-window.png"));
      }
      EXPECT_EQ(u.MProgramm->text(), "Info about program");
      script_.AnswerDialog(QDialog::Accepted, [](QDialog& dlg) {
        karvelo::test::Zeigen(dlg, [](QDialog& x) {
          EXPECT_EQ(x.findChild<QLabel*>("LB_Rot")->text(),
                    "Load capacity of the precast element fastening exceeded");
        });
      });
      u.MProgramm->trigger();
      QApplication::processEvents();
    }
    const std::string pdf =
        karvelo::BerichtPfad(karvelo::BerichtOrdner(), karvelo::BerichtArt::Haengezuganker);
    {
      SCOPED_TRACE("4. File, Print: the current panel's statics, written and opened");
      EXPECT_EQ(u.M_Drucken->text(), "Print");
      script_.AnswerDialog(QDialog::Accepted, [](QDialog& dlg) {
        EXPECT_TRUE(dlg.findChild<QCheckBox*>("Ch_PlattenStatik")->isChecked());
      });
      script_.AnswerUrl(true);
      u.M_Drucken->trigger();
      // The viewer is asked once the file is written.
      KARVELO_WARTEN_BIS(script_.AllAnswered());
      EXPECT_EQ(QFileInfo(QString::fromStdString(pdf)).fileName(),
                "FertigteilStatik_Haengezuganker.pdf");
      EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    }
    if (!bilder.isEmpty()) {
      QTemporaryDir tmp;
      ASSERT_EQ(
          QProcess::execute("pdftoppm", {"-f", "1", "-l", "1", "-r", "70", "-png", "-singlefile",
                                         QString::fromStdString(pdf), tmp.path() + "/seite"}),
          0);
      ASSERT_TRUE(Speichern(QImage(tmp.path() + "/seite.png"), 1000, bilder + "/report-page.png"));
    }
    const std::string tour = ordner_.Pfad("Tour.krv");
    {
      SCOPED_TRACE("5. File, Save asks for a name; the title names the file");
      EXPECT_EQ(u.M_Speichern->text(), "Save");
      script_.AnswerFile(karvelo::ScriptedInteraktion::Kind::SaveFile,
                         QString::fromStdString(tour));
      u.M_Speichern->trigger();
      QApplication::processEvents();
      EXPECT_TRUE(QFile::exists(QString::fromStdString(tour)));
      EXPECT_TRUE(w_->windowTitle().contains(QString::fromStdString(tour)))
          << w_->windowTitle().toStdString();
      EXPECT_EQ(u.M_Close->text(), "Close");
      Beenden();
    }
    {
      SCOPED_TRACE("opened again: Panel 2 with its red lights");
      Starten({QString::fromStdString(tour)});
      ASSERT_EQ(w_->Projekt().FT.Anzahl(), 2);
      const TFertigteilHZ& p = w_->Projekt().FT[1];
      EXPECT_EQ(p.PlattenName, "Panel 2");
      EXPECT_TRUE(PKH_Ergebnis(p).Verdikt[0].Faellt);
      Beenden();
    }
    EXPECT_TRUE(script_.AllAnswered());
    EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
  }

  // The captions of the family tabs.
  QStringList Reiter() const {
    QStringList t;
    for (const QTabWidget* r : w_->findChildren<QTabWidget*>()) {
      for (int i = 0; i < r->count(); ++i) t << r->tabText(i);
    }
    return t;
  }
};

TEST_F(ErsteRundeTest, TheReadmesFirstTourHoldsInTheWindow) { Rundgang({}); }

TEST_F(ErsteRundeTest, GenerateTheReadmePictures) {
  const char* ordner = std::getenv("KARVELO_README_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_README_DIR not set";
  const QString ziel = QString::fromLocal8Bit(ordner);
  ASSERT_TRUE(QDir().mkpath(ziel));
  Rundgang(ziel);
}

}  // namespace
