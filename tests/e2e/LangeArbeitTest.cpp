// Long work in the real window: the hanger statics of a building (the
// benchmark's project at ten times its size, bench/Baugroesse.h, some 4,500
// pages), printed through the print dialog as the engineer prints it, in
// German and English. While it is written the window goes on drawing
// itself, a dialog in the window's language names the report and counts its
// pages of all, and its button stops it within a fraction of a second:
// nothing is opened, the user is told, and the report folder is as it was.
// A short report shows nothing new.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "app/bericht/BerichtUebergabe.h"
#include "bench/Baugroesse.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "document/Dokument.h"
#include "report/Berichte.h"
#include "report/hz/PKHBericht.h"
#include "tests/e2e/E2EFenster.h"
#include "ui_F_Main.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace lange_arbeit_test {

namespace {

using karvelo::BerichtArt;
using karvelo::test::Beispiel;
using Uhr = std::chrono::steady_clock;
using namespace std::chrono_literals;

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Str(int32_t id, int32_t sprache) { return Q(GetStringFromResource(id, sprache)); }

// Counts the paint events of one window's widgets.
class Maler final : public QObject {
 public:
  explicit Maler(QWidget& fenster) : fenster_(fenster) { qApp->installEventFilter(this); }
  ~Maler() override { qApp->removeEventFilter(this); }
  int bilder = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w != nullptr && w->window() == &fenster_) ++bilder;
    }
    return false;
  }

 private:
  QWidget& fenster_;
};

// A text of the string table as a pattern: each %N a number caught.
QRegularExpression Muster(const QString& text) {
  QString m = QRegularExpression::escape(text);
  for (const char* n : {"1", "2", "3"})
    m.replace(QStringLiteral("\\%") + n, QStringLiteral("(\\d+)"));
  return QRegularExpression("^" + m + "$");
}

std::string Verzeichnis(const QString& ordner) {
  std::string s;
  for (const QFileInfo& f : QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
    s += f.fileName().toStdString() + " " + std::to_string(f.size()) + "\n";
  return s;
}

class LangeArbeitTest : public karvelo::test::FensterTest {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) KARVELO_OHNE_ANZEIGE() << "no OpenGL on this display";
  }

  // The building written as a project file of the private folder.
  std::string Gebaeude(int32_t faktor) {
    karvelo::Dokument d;
    karvelo::bench::BaugroesseFuellen(d, faktor,
                                      std::string(KARVELO_SOURCE_DIR) + "/tests/data/beispiele");
    const std::string pfad = ordner_.Pfad("gebaeude.krv");
    std::ofstream(pfad, std::ios::binary) << d.DateiText();
    return pfad;
  }

  // The print command with every section of the hanger statics ticked,
  // every panel and every part, as in the real print dialog; then what
  // follows answered: the report opened, or (`gestoppt`) the message that
  // it was stopped.
  void HaengerDrucken(bool gestoppt) {
    script_.AnswerDialog(QDialog::Accepted, [](QDialog& dlg) {
      karvelo::test::Zeigen(dlg, [](QDialog& d) {
        d.findChild<QTabWidget*>("PC_Druck")->setCurrentIndex(1);
        for (const char* name : {"Ch_Grundlagen", "Ch_PlattenStatik", "Ch_Massenermittlung",
                                 "Ch_Einbauplaene", "Ch_Kundenzeichnungen", "Ch_Knicken"}) {
          d.findChild<QCheckBox*>(name)->setChecked(true);
        }
        for (const char* name : {"Btn_FT_AllePlatten", "Btn_FT_AlleDetails"}) {
          d.findChild<QAbstractButton*>(name)->click();
        }
      });
    });
    if (gestoppt) {
      script_.AnswerMessage(QMessageBox::Ok);
    } else {
      script_.AnswerUrl(true);
    }
    w_->Form().M_Drucken->trigger();
  }

  QStringList Geoeffnet() const {
    QStringList u;
    for (const auto& c : script_.Calls())
      if (c.kind == karvelo::ScriptedInteraktion::Kind::Url) u << c.text;
    return u;
  }
};

class LangeArbeitSprache : public LangeArbeitTest, public ::testing::WithParamInterface<bool> {};

// The building's hanger statics: the window draws itself all the while, the
// dialog counts the pages of all, and the report is stopped.
TEST_P(LangeArbeitSprache, BuildingReportShowsItsPagesAndIsStopped) {
  const bool englisch = GetParam();
  const int32_t sprache = englisch ? 10000 : 0;
  // Opening tells which copied panels lost their link to a carrying panel
  // (the copies keep the links of the example's panels).
  script_.AnswerMessage(QMessageBox::Ok);
  Starten({Q(Gebaeude(10))}, true);
  ASSERT_EQ(w_->Projekt().FT.Objekte.size(), 2000u);
  const qsizetype meldungenVorher = Meldungen().size();
  if (englisch) w_->Form().MLangEng->trigger();
  // An older report of that name, and what the folder holds.
  ASSERT_TRUE(karvelo::BerichtOrdnerAnlegen());
  const QString ordner = Q(karvelo::BerichtOrdner());
  const QString pdf = Q(karvelo::BerichtPfad(karvelo::BerichtOrdner(), BerichtArt::Haengezuganker));
  {
    QFile alt(pdf);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("%PDF-1.5 older report\n");
  }
  const std::string vorher = Verzeichnis(ordner);

  // What the user sees while it runs, looked at every 20 ms.
  const QRegularExpression seiteVon = Muster(Str(9469, sprache));
  const QRegularExpression zaehlen = Muster(Str(9468, sprache));
  Maler maler(*w_);
  int takte = 0, takteBeimDialog = -1, bilderBeimDialog = -1, gesamt = -1, ersteSeite = -1,
      letzteSeite = -1;
  bool gezaehlt = false;
  QString bericht;
  std::optional<Uhr::time_point> geklickt;
  QTimer uhr;
  QObject::connect(&uhr, &QTimer::timeout, [&] {
    ++takte;
    w_->update();  // something to draw, for a window whose loop goes on
    auto* d = w_->findChild<QDialog*>("BerichtFortschritt");
    if (d == nullptr || !d->isVisible() || geklickt) return;
    if (bilderBeimDialog < 0) {
      bilderBeimDialog = maler.bilder;
      takteBeimDialog = takte;
    }
    bericht = d->findChild<QLabel*>("LB_Bericht")->text();
    const QString stand = d->findChild<QLabel*>("LB_Stand")->text();
    if (zaehlen.match(stand).hasMatch()) gezaehlt = true;
    const QRegularExpressionMatch m = seiteVon.match(stand);
    if (!m.hasMatch()) return;
    gesamt = m.captured(2).toInt();
    const int seite = m.captured(1).toInt();
    if (ersteSeite < 0) ersteSeite = seite;
    letzteSeite = seite;
    // Stopped once the counter has moved on by a few dozen pages.
    if (seite < ersteSeite + 30) return;
    const QString bild = englisch ? "bericht_fortschritt_en" : "bericht_fortschritt_de";
    karvelo::test::Aufnehmen(*d, bild);
    // And the screen: the dialog over the window.
    if (const char* o = std::getenv("KARVELO_SCREENSHOT_DIR")) {
      QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(o) + "/" + bild +
                                                           "_bildschirm.png");
    }
    EXPECT_EQ(d->findChild<QPushButton*>("Btn_Abbrechen")->text(), Str(9473, sprache));
    EXPECT_EQ(d->findChild<QProgressBar*>("PB_Stand")->maximum(), gesamt);
    geklickt = Uhr::now();
    d->findChild<QPushButton*>("Btn_Abbrechen")->click();
  });
  uhr.start(20);
  const auto start = Uhr::now();
  HaengerDrucken(true);
  const auto ende = Uhr::now();
  uhr.stop();

  ASSERT_TRUE(geklickt.has_value()) << "the dialog's counter was never seen moving";
  std::printf("stopped %lld ms after the click, %lld ms after the start; %d ticks, %d frames\n",
              static_cast<long long>((ende - *geklickt) / 1ms),
              static_cast<long long>((ende - start) / 1ms), takte, maler.bilder);
  // The window went on: the test's timer fired and the window was drawn
  // before the dialog came, and while it was up.
  EXPECT_GT(takteBeimDialog, 1);
  EXPECT_GT(takte, takteBeimDialog);
  EXPECT_GT(maler.bilder, bilderBeimDialog);
  EXPECT_GT(bilderBeimDialog, 0);
  // The dialog named the report, counted the pages and then the pages of
  // all: the report's own total.
  EXPECT_EQ(bericht, Str(9462, sprache));
  EXPECT_TRUE(gezaehlt);
  EXPECT_GT(letzteSeite, ersteSeite);
  std::vector<const TFertigteilHZ*> ft;
  for (const auto& p : w_->Projekt().FT.Objekte) ft.push_back(p.get());
  EXPECT_EQ(gesamt, PKH_Seitenzahl(ft, w_->Projekt().ProjDaten, std::vector<bool>(6, true)));
  EXPECT_GT(gesamt, 4000);
  // Stopped before its end (how soon is a benchmark's figure,
  // BM_ReportStop): nothing opened, the user told, and the folder as it
  // was.
  EXPECT_EQ(w_->findChild<QDialog*>("BerichtFortschritt"), nullptr);
  EXPECT_TRUE(Geoeffnet().isEmpty());
  EXPECT_EQ(Meldungen().mid(meldungenVorher),
            QStringList{Str(9474, sprache).replace("%1", Str(9462, sprache))});
  EXPECT_EQ(Verzeichnis(ordner), vorher);
  QFile alt(pdf);
  ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
  EXPECT_EQ(alt.readAll(), "%PDF-1.5 older report\n");
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
  EXPECT_TRUE(script_.AllAnswered());
}

INSTANTIATE_TEST_SUITE_P(Sprachen, LangeArbeitSprache, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "English" : "German");
                         });

// The example facade's hanger statics, every section, panel and part: a
// short report, which shows nothing new: no dialog, the report written and
// opened.
TEST_F(LangeArbeitTest, ShortReportShowsNoDialog) {
  Starten({Q(Kopie(Beispiel::Fassade))}, true);
  auto* u = karvelo::BerichtUebergabe::Von(*w_);
  ASSERT_NE(u, nullptr);
  ASSERT_EQ(u->FortschrittNach, karvelo::BerichtLauf::kZeigenNach);
  bool gesehen = false;
  std::optional<Uhr::time_point> start;
  QTimer uhr;
  QObject::connect(&uhr, &QTimer::timeout, [&] {
    // From the report's start on: the print dialog is gone.
    if (!start && u->Lauf() != nullptr) start = Uhr::now();
    if (w_->findChild<QDialog*>("BerichtFortschritt") != nullptr) gesehen = true;
  });
  uhr.start(5);
  HaengerDrucken(false);
  const auto ende = Uhr::now();
  uhr.stop();
  EXPECT_EQ(Geoeffnet().size(), 1);
  EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join("\n").toStdString();
  EXPECT_TRUE(script_.AllAnswered());
  ASSERT_TRUE(start.has_value());
  // A machine so busy that the short report took longer than the threshold
  // shows the dialog rightly: then there is nothing to say.
  if (ende - *start >= karvelo::BerichtLauf::kZeigenNach) {
    GTEST_SKIP() << "the short report took " << (ende - *start) / 1ms << " ms on this machine";
  }
  EXPECT_FALSE(gesehen);
}

}  // namespace

}  // namespace lange_arbeit_test
