// Reports written beside the window's event loop, through the real window
// against report entry points that take their time: the window goes on
// (its timers fire) while a report is written, a report that works longer
// than the hand-off's threshold shows its progress in a dialog in the
// window's language and is stopped with the dialog's button, the reports
// of one command share the one dialog, one that fails does not stop the
// others, and the window is neither printed from again nor closed while a
// report runs.

#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "app/bericht/BerichtUebergabe.h"
#include "core/Einstellungen.h"
#include "core/Fortschritt.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::BerichtArt;
using karvelo::Fortschritt;
using karvelo::ScriptedInteraktion;
using V = std::vector<bool>;
using namespace std::chrono_literals;

QString Text(int32_t id, int32_t sprache = 0) {
  return QString::fromStdString(GetStringFromResource(id, sprache));
}

// What a test saw of the progress dialog while the reports ran.
struct Beobachtung {
  int takte = 0;                  // times the test's own timer fired during the run
  int vorher = 0;                 // of them before the dialog was seen
  std::vector<QDialog*> dialoge;  // each dialog seen, once
  QStringList berichte;           // the report lines seen, each once
  QStringList staende;            // the progress lines seen, each once
  int hoechst = -1;               // the progress bar's maximum when last seen
};

class BerichtLaufTest : public karvelo::test::FensterTest {
 protected:
  struct Aufruf {
    BerichtArt art;
    bool geschrieben;
  };
  std::vector<Aufruf> aufrufe_;

  std::unique_ptr<TF_Main> Start() {
    auto w = std::make_unique<karvelo::test::TestHauptfenster>(
        karvelo::test::TestOptionen(programm_, home_, false));
    karvelo::AnschluesseSetzen(*w, w->Programm());
    w->DialogListe().Aufrufe().DruckAuswahlZeigen = [this](karvelo::TDruckAuswahl& a) {
      if (auswahl_) auswahl_(a);
      return true;
    };
    EXPECT_TRUE(w->FormCreate());
    u_ = karvelo::BerichtUebergabe::Von(*w);
    EXPECT_NE(u_, nullptr);
    u_->FortschrittNach = 100ms;
    for (int i = 0; i < karvelo::kBerichtArten; ++i) Setzen(static_cast<BerichtArt>(i), 1, 0ms);
    return w;
  }

  // Report `art` becomes one of `seiten` pages that take `proSeite` each:
  // it notes them as the real reports do, heeds a stop, and writes its file
  // only once every page is done.
  void Setzen(BerichtArt art, int32_t seiten, std::chrono::milliseconds proSeite) {
    u_->Einstiege[static_cast<std::size_t>(art)] =
        [this, art, seiten, proSeite](const karvelo::Dokument&, const V&, const std::string& pfad,
                                      const MeldungAnzeigen&, const karvelo::Programmeinstellungen&,
                                      Fortschritt* f) {
          bool fertig = false;
          try {
            f->PhaseBeginnen(Fortschritt::Phase::Seiten, seiten);
            for (int32_t i = 1; i < seiten; ++i) {
              std::this_thread::sleep_for(proSeite);
              f->SeiteFertig();
            }
            QFile datei(QString::fromStdString(pfad));
            fertig = datei.open(QIODevice::WriteOnly) && datei.write("%PDF-1.5\n") > 0;
          } catch (const karvelo::Abgebrochen&) {
          }
          aufrufe_.push_back({art, fertig});
          return fertig;
        };
  }

  // Runs `befehl` while the test's own timer watches the window every 10 ms;
  // `beiStand`, when set, is called with the dialog each time it is seen.
  Beobachtung Beobachten(const std::function<void()>& befehl,
                         const std::function<void(QDialog&)>& beiStand = {}) {
    Beobachtung b;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
      ++b.takte;
      const karvelo::BerichtLauf* lauf = u_->Lauf();
      QDialog* d = lauf != nullptr ? lauf->Dialog() : nullptr;
      if (d == nullptr || !d->isVisible()) {
        if (b.dialoge.empty()) ++b.vorher;
        return;
      }
      if (std::find(b.dialoge.begin(), b.dialoge.end(), d) == b.dialoge.end())
        b.dialoge.push_back(d);
      const QString bericht = d->findChild<QLabel*>("LB_Bericht")->text();
      const QString stand = d->findChild<QLabel*>("LB_Stand")->text();
      if (!b.berichte.contains(bericht)) b.berichte << bericht;
      if (!b.staende.contains(stand)) b.staende << stand;
      b.hoechst = d->findChild<QProgressBar*>("PB_Stand")->maximum();
      if (beiStand) beiStand(*d);
    });
    uhr.start(10);
    befehl();
    uhr.stop();
    return b;
  }

  // The function key of the panel-hanger statics, as the user presses it.
  static void F6(TF_Main& w) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QCoreApplication::sendEvent(w.Form().TV_Projekt, &e);
  }
  static std::string Pfad(BerichtArt art) {
    return karvelo::BerichtPfad(karvelo::BerichtOrdner(), art);
  }
  QStringList Geoeffnet() const {
    QStringList u;
    for (const auto& c : script_.Calls())
      if (c.kind == ScriptedInteraktion::Kind::Url) u << c.text;
    return u;
  }
  QStringList Meldungen() const {
    QStringList m;
    for (const auto& c : script_.Calls())
      if (c.kind == ScriptedInteraktion::Kind::Message) m << c.text;
    return m;
  }
  static void AlteDatei(BerichtArt art) {
    ASSERT_TRUE(karvelo::BerichtOrdnerAnlegen());
    QFile f(QString::fromStdString(Pfad(art)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF alt");
  }
  static QByteArray Inhalt(BerichtArt art) {
    QFile f(QString::fromStdString(Pfad(art)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  karvelo::BerichtUebergabe* u_ = nullptr;
  std::function<void(karvelo::TDruckAuswahl&)> auswahl_;
};

// A long report: the window's timers fire while it is written, its dialog
// names it and counts its pages of all, and the button stops it within a
// fraction of a second: no file, the older one as it was, nothing opened,
// and the user is told, in the window's language.
TEST_F(BerichtLaufTest, LongReportShowsItsPagesAndItsButtonStopsIt) {
  for (const int32_t sprache : {0, 10000}) {
    SCOPED_TRACE(sprache);
    auto w = Start();
    if (sprache != 0) w->Form().MLangEng->trigger();
    aufrufe_.clear();
    Setzen(BerichtArt::Haengezuganker, 2000, 5ms);
    AlteDatei(BerichtArt::Haengezuganker);
    script_.AnswerMessage(QMessageBox::Ok);
    std::chrono::steady_clock::time_point geklickt{};
    QString abbrechend;
    const auto start = std::chrono::steady_clock::now();
    const Beobachtung b = Beobachten([&] { F6(*w); },
                                     [&](QDialog& d) {
                                       auto* knopf = d.findChild<QPushButton*>("Btn_Abbrechen");
                                       EXPECT_EQ(knopf->text(), Text(9473, sprache));
                                       EXPECT_EQ(d.windowTitle(), Text(9465, sprache));
                                       EXPECT_TRUE(d.isModal());
                                       // Stopped once a few pages were counted: it says so until it
                                       // has.
                                       if (geklickt == std::chrono::steady_clock::time_point{} &&
                                           d.findChild<QProgressBar*>("PB_Stand")->value() >= 5) {
                                         geklickt = std::chrono::steady_clock::now();
                                         knopf->click();
                                         abbrechend = d.findChild<QLabel*>("LB_Stand")->text();
                                         EXPECT_FALSE(knopf->isEnabled());
                                       }
                                     });
    const auto ende = std::chrono::steady_clock::now();
    ASSERT_NE(geklickt, std::chrono::steady_clock::time_point{}) << "the dialog was never seen";
    // Not before the threshold; stopped within a fraction of a second.
    EXPECT_GE(geklickt - start, 100ms);
    EXPECT_LT(ende - geklickt, 500ms);
    // The window's event loop went on, also before the dialog came.
    EXPECT_GE(b.vorher, 5);
    EXPECT_GT(b.takte, b.vorher);
    ASSERT_EQ(b.dialoge.size(), 1u);
    EXPECT_EQ(b.berichte, QStringList{Text(9462, sprache)});
    EXPECT_EQ(b.hoechst, 2000);
    const QString seite = Text(9469, sprache);
    ASSERT_FALSE(b.staende.isEmpty());
    EXPECT_TRUE(b.staende.front().startsWith(seite.left(seite.indexOf("%1"))))
        << b.staende.front().toStdString();
    EXPECT_TRUE(b.staende.front().endsWith(" 2000")) << b.staende.front().toStdString();
    EXPECT_EQ(abbrechend, Text(9472, sprache));
    // The run is over: no dialog, the old file, nothing opened, one notice.
    EXPECT_EQ(u_->Lauf(), nullptr);
    EXPECT_EQ(w->findChild<QDialog*>("BerichtFortschritt"), nullptr);
    ASSERT_EQ(aufrufe_.size(), 1u);
    EXPECT_FALSE(aufrufe_[0].geschrieben);
    EXPECT_EQ(Inhalt(BerichtArt::Haengezuganker), "%PDF alt");
    EXPECT_TRUE(Geoeffnet().isEmpty());
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_EQ(Meldungen()[0], Text(9474, sprache).replace("%1", Text(9462, sprache)));
    EXPECT_TRUE(script_.AllAnswered());
    script_ = ScriptedInteraktion();
  }
}

// Work shorter than the threshold shows nothing new: no dialog, the file
// written and opened as before.
TEST_F(BerichtLaufTest, ShortReportShowsNoDialog) {
  auto w = Start();
  u_->FortschrittNach = karvelo::BerichtLauf::kZeigenNach;
  Setzen(BerichtArt::Haengezuganker, 3, 10ms);
  script_.AnswerUrl(true);
  const Beobachtung b = Beobachten([&] { F6(*w); });
  EXPECT_TRUE(b.dialoge.empty());
  ASSERT_EQ(aufrufe_.size(), 1u);
  EXPECT_TRUE(aufrufe_[0].geschrieben);
  EXPECT_EQ(Geoeffnet().size(), 1);
  EXPECT_TRUE(Meldungen().isEmpty());
}

// The reports of one command run one after the other in the one dialog,
// each named with its place in the run; one that raises is told as any
// command's failure and the others are written and opened all the same.
TEST_F(BerichtLaufTest, ReportsOfOneCommandShareTheDialogAndAFailureStopsNoOther) {
  auto w = Start();
  auswahl_ = [](karvelo::TDruckAuswahl& a) {
    a.Ch_LeerKariert = true;
    a.Ch_PlattenStatik = true;
    a.Ch_PKE_Uebersicht = true;
    a.Ch_VKA_Massenermittlung = true;
  };
  Setzen(BerichtArt::Allgemein, 40, 5ms);
  u_->Einstiege[static_cast<std::size_t>(BerichtArt::Haengezuganker)] =
      [](const karvelo::Dokument&, const V&, const std::string&, const MeldungAnzeigen&,
         const karvelo::Programmeinstellungen&,
         Fortschritt*) -> bool { throw std::runtime_error("Bruch im Bericht"); };
  Setzen(BerichtArt::Einspannanker, 40, 5ms);
  Setzen(BerichtArt::Ankerschiene, 40, 5ms);
  script_.AnswerUrl(true);
  script_.AnswerMessage(QMessageBox::Ok);
  script_.AnswerUrl(true);
  script_.AnswerUrl(true);
  const Beobachtung b = Beobachten([&] { w->Form().M_Drucken->trigger(); });
  ASSERT_EQ(b.dialoge.size(), 1u);
  const auto imLauf = [](int32_t id, int n) {
    return Text(9466).replace("%1", Text(id)).replace("%2", QString::number(n)).replace("%3", "4");
  };
  EXPECT_EQ(b.berichte.front(), imLauf(9461, 1));
  EXPECT_TRUE(b.berichte.contains(imLauf(9463, 3)));
  EXPECT_EQ(b.berichte.back(), imLauf(9464, 4));
  ASSERT_EQ(aufrufe_.size(), 3u);
  EXPECT_EQ(aufrufe_[1].art, BerichtArt::Einspannanker);
  EXPECT_EQ(Meldungen(), QStringList{"Bruch im Bericht"});
  EXPECT_EQ(script_.Calls()[1].messageKind, karvelo::MessageKind::Critical);
  EXPECT_EQ(Geoeffnet().size(), 3);
  EXPECT_TRUE(script_.AllAnswered());
}

// Stopping one report of a command stops the run: the reports after it are
// not written, and the notice says so.
TEST_F(BerichtLaufTest, StoppedReportEndsTheRun) {
  auto w = Start();
  auswahl_ = [](karvelo::TDruckAuswahl& a) {
    a.Ch_PlattenStatik = true;
    a.Ch_PKE_Uebersicht = true;
  };
  Setzen(BerichtArt::Haengezuganker, 2000, 5ms);
  script_.AnswerMessage(QMessageBox::Ok);
  Beobachten([&] { w->Form().M_Drucken->trigger(); },
             [](QDialog& d) { d.findChild<QPushButton*>("Btn_Abbrechen")->click(); });
  ASSERT_EQ(aufrufe_.size(), 1u);
  EXPECT_EQ(aufrufe_[0].art, BerichtArt::Haengezuganker);
  EXPECT_EQ(Meldungen(), QStringList{Text(9474).replace("%1", Text(9462)) + "\n" + Text(9475)});
  EXPECT_TRUE(Geoeffnet().isEmpty());
}

// While a report reads the project, the window neither starts another one
// nor closes; afterwards it closes.
TEST_F(BerichtLaufTest, WhileAReportRunsTheWindowNeitherPrintsNorCloses) {
  auto w = Start();
  w->show();
  Setzen(BerichtArt::Haengezuganker, 40, 5ms);
  script_.AnswerUrl(true);
  int versuche = 0;
  bool geschlossen = true;
  QTimer::singleShot(30, w.get(), [&] {
    ++versuche;
    F6(*w);
    geschlossen = w->close();
  });
  F6(*w);
  EXPECT_EQ(versuche, 1);
  EXPECT_FALSE(geschlossen);
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(aufrufe_.size(), 1u);
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(w->close());
}

}  // namespace
