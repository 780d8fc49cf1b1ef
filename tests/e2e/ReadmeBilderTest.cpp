// With KARVELO_README_DIR set: the README's two pictures, written there
// small enough to keep in the repository (docs/images/). Both show the
// README's first tour in English: the window with a second hanger panel
// raised to 900 cm, its lights red, and the first page of the statics
// printed from it through the print dialog.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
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
#include "report/Berichte.h"
#include "tests/e2e/E2EFenster.h"
#include "tests/support/Warten.h"
#include "ui_F_Main.h"

namespace {

using karvelo::Familie;

class ReadmeBilderTest : public karvelo::test::FensterTest {};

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

TEST_F(ReadmeBilderTest, GenerateTheReadmePictures) {
  const char* ordner = std::getenv("KARVELO_README_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_README_DIR not set";
  if (!MitOpenGL()) GTEST_SKIP() << "no OpenGL on this display";
  const QString ziel = QString::fromLocal8Bit(ordner);
  ASSERT_TRUE(QDir().mkpath(ziel));

  Starten();
  Ui::TF_Main& u = w_->Form();
  u.MLangEng->trigger();
  FamilieWaehlen(Familie::HZ);
  // File, New: a second panel, its name as the dialog proposes it.
  script_.AnswerDialog(QDialog::Accepted,
                       [](QDialog& dlg) { dlg.findChild<QPushButton*>("Btn_OK")->click(); });
  u.M_Neu->trigger();
  QApplication::processEvents();
  ASSERT_EQ(w_->Projekt().FT.Anzahl(), 2);
  Tippen(Control<QLineEdit>(Familie::HZ, "TE_FTGeo_Hoehe"), "900");
  QTest::qWait(200);
  ASSERT_TRUE(Speichern(w_->grab().toImage(), 760, ziel + "/main-window.png"));

  // File, Print: the dialog as it opens (the current panel's statics), the
  // report opened by the desktop's viewer.
  script_.AnswerDialog(QDialog::Accepted);
  script_.AnswerUrl(true);
  u.M_Drucken->trigger();
  const std::string pdf =
      karvelo::BerichtPfad(karvelo::BerichtOrdner(), karvelo::BerichtArt::Haengezuganker);
  // The viewer is asked once the file is written.
  KARVELO_WARTEN_BIS(script_.AllAnswered());
  QTemporaryDir tmp;
  ASSERT_EQ(QProcess::execute("pdftoppm", {"-f", "1", "-l", "1", "-r", "70", "-png", "-singlefile",
                                           QString::fromStdString(pdf), tmp.path() + "/seite"}),
            0);
  ASSERT_TRUE(Speichern(QImage(tmp.path() + "/seite.png"), 1000, ziel + "/report-page.png"));
  Beenden();
}

}  // namespace
