// Reports written beside the window's event loop, through the real window
// against report entry points that take their time: the window goes on
// (its timers fire) while a report is written, a report that works longer
// than the hand-off's threshold shows its progress in a dialog in the
// window's language and is stopped with the dialog's button, the reports
// of one command share the one dialog, one that fails does not stop the
// others, and the window is neither printed from again nor closed while a
// report runs.

#include <gtest/gtest-spi.h>

#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <filesystem>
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
#include "tests/support/Warten.h"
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

// Writes an executable shell script that stands in for the desktop's opener.
void OeffnerSchreiben(const QString& pfad, const char* skript) {
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(skript);
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
  // once every page is done, or earlier once `genug` (asked after each page)
  // holds. A report that must still run when the test looks at it waits for
  // what the test saw through `genug` or for the stop, not for a span of
  // time: its page total is then one that no busy machine gets through, and
  // it runs at most kLaufGrenze. Reaching that fails the test (the stop or
  // what the test waited for never came) and ends the report unwritten.
  void Setzen(BerichtArt art, int32_t seiten, std::chrono::milliseconds proSeite,
              std::function<bool()> genug = {}) {
    u_->Einstiege[static_cast<std::size_t>(art)] =
        [this, art, seiten, proSeite, genug](
            const karvelo::Dokument&, const V&, const std::string& pfad, const MeldungAnzeigen&,
            const karvelo::Programmeinstellungen&, Fortschritt* f) {
          bool fertig = false;
          try {
            const QDeadlineTimer grenze(laufGrenze_);
            f->PhaseBeginnen(Fortschritt::Phase::Seiten, seiten);
            bool ausgelaufen = false;
            for (int32_t i = 1; i < seiten; ++i) {
              if (grenze.hasExpired()) {
                ADD_FAILURE() << "report " << static_cast<int>(art) << " waited in vain "
                              << GrenzeText() << " to be stopped or released";
                ausgelaufen = true;
                break;
              }
              std::this_thread::sleep_for(proSeite);
              f->SeiteFertig();
              seiten_.fetch_add(1);
              if (genug && genug()) break;
            }
            if (!ausgelaufen) {
              QFile datei(QString::fromStdString(pfad));
              fertig = datei.open(QIODevice::WriteOnly) && datei.write("%PDF-1.5\n") > 0;
            }
          } catch (const karvelo::CancelledError&) {
          }
          aufrufe_.push_back({art, fertig});
          beendet_.fetch_add(1);
          return fertig;
        };
  }
  // Pages of reports that run until the test has seen what it waits for.
  static constexpr int32_t kEndlos = 1000000;
  // How long a report of the test runs at most, and a report's thread waits
  // at most for what the test does: a stop that works ends a report within
  // a page, however busy the machine; one that does not fails the test then
  // instead of hanging it, and the report ends without a file, so that
  // nothing is opened and no later step of the test waits on it.
  static constexpr std::chrono::minutes kLaufGrenze{2};
  std::chrono::milliseconds laufGrenze_ = kLaufGrenze;
  std::string GrenzeText() const { return std::to_string(laufGrenze_.count()) + " ms"; }

  // On a report's thread: waits until `bedingung` holds (true) or the bound
  // has passed since `grenze` was set, which fails the test and names `was`
  // (false: the report then ends without a file).
  template <class Bedingung>
  bool ImBerichtWarten(Bedingung&& bedingung, const QDeadlineTimer& grenze, const char* was) {
    while (!bedingung()) {
      if (grenze.hasExpired()) {
        ADD_FAILURE() << "the report waited in vain " << GrenzeText() << " for " << was;
        return false;
      }
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }

  // A report that waits until the test has seen its dialog (`gesehen`),
  // then finishes its file until the test has tried to stop it
  // (`versucht`): as the writer does, a stop asked for by then keeps the
  // file out.
  karvelo::BerichtEinstieg BisZumFertigstellen(std::atomic<bool>& gesehen,
                                               std::atomic<bool>& versucht) {
    return [this, &gesehen, &versucht](const karvelo::Dokument&, const V&, const std::string& pfad,
                                       const MeldungAnzeigen&,
                                       const karvelo::Programmeinstellungen&, Fortschritt* f) {
      try {
        f->PhaseBeginnen(Fortschritt::Phase::Seiten, 10);
        const QDeadlineTimer grenze(laufGrenze_);
        if (!ImBerichtWarten([&] { return gesehen.load(); }, grenze, "the dialog")) {
          aufrufe_.push_back({BerichtArt::Haengezuganker, false});
          return false;
        }
        f->PhaseBeginnen(Fortschritt::Phase::Speichern);
        if (!ImBerichtWarten([&] { return versucht.load(); }, grenze,
                             "the stop tried while the file is finished")) {
          aufrufe_.push_back({BerichtArt::Haengezuganker, false});
          return false;
        }
        f->Pruefen();
      } catch (const karvelo::CancelledError&) {
        aufrufe_.push_back({BerichtArt::Haengezuganker, false});
        return false;
      }
      QFile datei(QString::fromStdString(pfad));
      const bool fertig = datei.open(QIODevice::WriteOnly) && datei.write("%PDF-1.5\n") > 0;
      aufrufe_.push_back({BerichtArt::Haengezuganker, fertig});
      return fertig;
    };
  }

  // A report that waits until the test has seen its dialog (`gesehen`),
  // puts its file in place past the writer's last look at the stop
  // (`gelegt`), then waits for the stop.
  karvelo::BerichtEinstieg StopNachDemAblegen(std::atomic<bool>& gesehen,
                                              std::atomic<bool>& gelegt) {
    return [this, &gesehen, &gelegt](const karvelo::Dokument&, const V&, const std::string& pfad,
                                     const MeldungAnzeigen&, const karvelo::Programmeinstellungen&,
                                     Fortschritt* f) {
      f->PhaseBeginnen(Fortschritt::Phase::Seiten, 10);
      const QDeadlineTimer grenze(laufGrenze_);
      if (!ImBerichtWarten([&] { return gesehen.load(); }, grenze, "the dialog")) {
        aufrufe_.push_back({BerichtArt::Haengezuganker, false});
        return false;
      }
      QFile datei(QString::fromStdString(pfad));
      const bool fertig = datei.open(QIODevice::WriteOnly) && datei.write("%PDF-1.5\n") > 0;
      datei.close();
      gelegt = true;
      if (!ImBerichtWarten([&] { return f->AbbruchVerlangt(); }, grenze, "the stop")) {
        // The stop never came: the report ends as one that waited in vain,
        // without its file.
        datei.remove();
        aufrufe_.push_back({BerichtArt::Haengezuganker, false});
        return false;
      }
      aufrufe_.push_back({BerichtArt::Haengezuganker, fertig});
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
  static QString Url(BerichtArt art) {
    return QUrl::fromLocalFile(QFileInfo(QString::fromStdString(Pfad(art))).absoluteFilePath())
        .toString();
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
  std::atomic<int32_t> seiten_{0};   // pages the reports finished
  std::atomic<int32_t> beendet_{0};  // reports that returned
};

// A long report: the window's timers fire while it is written, before its
// dialog comes and after, its dialog names it and counts its pages of all,
// and the button stops it before the next page: no file, the older one as
// it was, nothing opened, and the user is told, in the window's language.
TEST_F(BerichtLaufTest, LongReportShowsItsPagesAndItsButtonStopsIt) {
  for (const int32_t sprache : {0, 10000}) {
    SCOPED_TRACE(sprache);
    auto w = Start();
    if (sprache != 0) w->Form().MLangEng->trigger();
    aufrufe_.clear();
    Setzen(BerichtArt::Haengezuganker, kEndlos, 5ms);
    AlteDatei(BerichtArt::Haengezuganker);
    script_.AnswerMessage(QMessageBox::Ok);
    std::chrono::steady_clock::time_point geklickt{};
    int32_t seitenBeimKlick = -1;
    QString abbrechend;
    const auto start = std::chrono::steady_clock::now();
    const Beobachtung b = Beobachten(
        [&] { F6(*w); },
        [&](QDialog& d) {
          auto* knopf = d.findChild<QPushButton*>("Btn_Abbrechen");
          EXPECT_EQ(knopf->text(), Text(9473, sprache));
          EXPECT_EQ(d.windowTitle(), Text(9465, sprache));
          EXPECT_TRUE(d.isModal());
          // Stopped once a few pages were counted: it says so until it
          // has.
          if (seitenBeimKlick < 0 && d.findChild<QProgressBar*>("PB_Stand")->value() >= 5) {
            geklickt = std::chrono::steady_clock::now();
            seitenBeimKlick = seiten_.load();
            knopf->click();
            abbrechend = d.findChild<QLabel*>("LB_Stand")->text();
            EXPECT_FALSE(knopf->isEnabled());
          }
        });
    ASSERT_GE(seitenBeimKlick, 0) << "the dialog was never seen";
    // Not before the threshold (a busy machine only brings it later).
    EXPECT_GE(geklickt - start, 100ms);
    // The stop ended the report before its next page: at most the page
    // that was finishing as the button was clicked was counted after it.
    EXPECT_LE(seiten_.load(), seitenBeimKlick + 1);
    // The window's event loop went on before the dialog came, and after.
    EXPECT_GE(b.vorher, 1);
    EXPECT_GT(b.takte, b.vorher);
    ASSERT_EQ(b.dialoge.size(), 1u);
    EXPECT_EQ(b.berichte, QStringList{Text(9462, sprache)});
    EXPECT_EQ(b.hoechst, kEndlos);
    const QString seite = Text(9469, sprache);
    ASSERT_FALSE(b.staende.isEmpty());
    EXPECT_TRUE(b.staende.front().startsWith(seite.left(seite.indexOf("%1"))))
        << b.staende.front().toStdString();
    EXPECT_TRUE(b.staende.front().endsWith(" " + QString::number(kEndlos)))
        << b.staende.front().toStdString();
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
    // A stop that does not work is told once, not once per language.
    if (HasFailure()) return;
    script_ = ScriptedInteraktion();
    seiten_ = 0;
  }
}

// Work shorter than the threshold shows nothing new: no dialog, the file
// written and opened as before.
TEST_F(BerichtLaufTest, ShortReportShowsNoDialog) {
  auto w = Start();
  // A threshold that no busy machine reaches with three short pages.
  u_->FortschrittNach = 10min;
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
  const auto imLauf = [](int32_t id, int n) {
    return Text(9466).replace("%1", Text(id)).replace("%2", QString::number(n)).replace("%3", "4");
  };
  // Each report runs until the test has seen the dialog name it.
  std::atomic<int> gesehen{0};  // the place in the run of the report seen last
  const auto bis = [&gesehen](int n) { return [&gesehen, n] { return gesehen.load() >= n; }; };
  Setzen(BerichtArt::Allgemein, kEndlos, 5ms, bis(1));
  u_->Einstiege[static_cast<std::size_t>(BerichtArt::Haengezuganker)] =
      [](const karvelo::Dokument&, const V&, const std::string&, const MeldungAnzeigen&,
         const karvelo::Programmeinstellungen&,
         Fortschritt*) -> bool { throw std::runtime_error("Bruch im Bericht"); };
  Setzen(BerichtArt::Einspannanker, kEndlos, 5ms, bis(3));
  Setzen(BerichtArt::Ankerschiene, kEndlos, 5ms, bis(4));
  script_.AnswerUrl(true);
  script_.AnswerMessage(QMessageBox::Ok);
  script_.AnswerUrl(true);
  script_.AnswerUrl(true);
  const Beobachtung b =
      Beobachten([&] { w->Form().M_Drucken->trigger(); },
                 [&](QDialog& d) {
                   const QString bericht = d.findChild<QLabel*>("LB_Bericht")->text();
                   for (const auto& [id, n] : {std::pair{9461, 1}, {9463, 3}, {9464, 4}}) {
                     if (bericht == imLauf(id, n)) gesehen = n;
                   }
                 });
  ASSERT_EQ(b.dialoge.size(), 1u);
  ASSERT_FALSE(b.berichte.isEmpty());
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
  Setzen(BerichtArt::Haengezuganker, kEndlos, 5ms);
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
  // The report runs until the window was tried.
  std::atomic<int> versuche{0};
  Setzen(BerichtArt::Haengezuganker, kEndlos, 5ms, [&versuche] { return versuche.load() > 0; });
  script_.AnswerUrl(true);
  bool geschlossen = true;
  QTimer::singleShot(30, w.get(), [&] {
    F6(*w);
    geschlossen = w->close();
    ++versuche;
  });
  F6(*w);
  EXPECT_EQ(versuche.load(), 1);
  EXPECT_FALSE(geschlossen);
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(aufrufe_.size(), 1u);
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(w->close());
}

// An earlier report's viewer that fails while the next report is written:
// its warning waits until the run is over, so that the long report still
// shows its dialog and its button (a box open meanwhile would hold back the
// dialog, and the report would be written behind it with no way to stop it).
TEST_F(BerichtLaufTest, AFailingViewerOfAnEarlierReportDoesNotHoldBackTheNextDialog) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  // The opener fails at once and leaves a mark that it ran.
  const QString oeffner = bin.filePath(QStringLiteral("oeffner"));
  const std::string lief = (oeffner + ".lief").toStdString();
  ASSERT_NO_FATAL_FAILURE(OeffnerSchreiben(oeffner, "#!/bin/sh\ntouch \"$0.lief\"\nexit 3\n"));
  auto w = Start();
  auswahl_ = [](karvelo::TDruckAuswahl& a) {
    a.Ch_PlattenStatik = true;
    a.Ch_PKE_Uebersicht = true;
  };
  std::atomic<bool> dialogGesehen{false};
  std::atomic<bool> warnungOffen{false};
  Setzen(BerichtArt::Haengezuganker, 1, 0ms);
  // The second report runs until the first one's opener has failed and the
  // dialog (or, where it is held back, the warning) has come.
  Setzen(BerichtArt::Einspannanker, kEndlos, 5ms, [&] {
    return std::filesystem::exists(lief) && (dialogGesehen.load() || warnungOffen.load());
  });
  // A start window no busy machine's "exit 3" gets past.
  script_.AnswerOpener(oeffner, 600000);
  script_.AnswerUrl(true);
  bool laufBeiWarnung = true;
  bool dialogBeiWarnung = false;
  script_.AnswerMessage(QMessageBox::Ok, [&] {
    // As a real box's own event loop would, until the user answers it.
    warnungOffen = true;
    laufBeiWarnung = u_->Lauf() != nullptr;
    dialogBeiWarnung = w->findChild<QDialog*>("BerichtFortschritt") != nullptr;
    EXPECT_TRUE(karvelo::test::WartenBis([&] { return beendet_.load() >= 2; }))
        << "the reports did not end while the warning was open";
  });
  const Beobachtung b =
      Beobachten([&] { w->Form().M_Drucken->trigger(); },
                 [&](QDialog& d) {
                   if (d.findChild<QLabel*>("LB_Bericht")->text().startsWith(Text(9463)))
                     dialogGesehen = true;
                 });
  // The opener's answer may come after the run; it comes.
  KARVELO_WARTEN_BIS(!Meldungen().isEmpty());
  ASSERT_EQ(Meldungen().size(), 1);
  EXPECT_TRUE(dialogGesehen.load()) << "the second report showed no dialog";
  EXPECT_FALSE(laufBeiWarnung) << "the warning was shown while a report was written";
  EXPECT_FALSE(dialogBeiWarnung);
  ASSERT_EQ(aufrufe_.size(), 2u);
  EXPECT_TRUE(aufrufe_[1].geschrieben);
  EXPECT_EQ(Geoeffnet().size(), 2);
  EXPECT_TRUE(Meldungen()[0].endsWith(QString::fromStdString(Pfad(BerichtArt::Haengezuganker))))
      << Meldungen()[0].toStdString();
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty()) << script_.Unexpected().join(" | ").toStdString();
}

// Two reports of one run whose viewers both fail: the notices come one
// after the other in the order of the reports. The earlier report's notice
// waited for the run's end; the later one's, coming while that box is open
// (its own event loop lets the opener end), waits until it is answered
// instead of opening over it, where the user would read it first.
TEST_F(BerichtLaufTest, NoticesOfFailingViewersComeInTheOrderOfTheReports) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  const QString oeffner = bin.filePath(QStringLiteral("oeffner"));
  ASSERT_NO_FATAL_FAILURE(OeffnerSchreiben(oeffner, "#!/bin/sh\nexit 3\n"));
  auto w = Start();
  auswahl_ = [](karvelo::TDruckAuswahl& a) {
    a.Ch_PlattenStatik = true;
    a.Ch_PKE_Uebersicht = true;
  };
  // The second report runs until the first one's notice waits (the test
  // looks at it from the window's thread).
  std::atomic<bool> ersteWartet{false};
  Setzen(BerichtArt::Haengezuganker, 1, 0ms);
  Setzen(BerichtArt::Einspannanker, kEndlos, 5ms, [&] { return ersteWartet.load(); });
  // Start windows no busy machine's "exit 3" gets past.
  script_.AnswerOpener(oeffner, 600000);
  script_.AnswerOpener(oeffner, 600000);
  qsizetype imErsten = -1;  // notices shown while the first was open
  script_.AnswerMessage(QMessageBox::Ok, [&] {
    // Until the second opener's notice has come: queued, or shown over
    // this one.
    EXPECT_TRUE(karvelo::test::WartenBis([&] {
      return Meldungen().size() >= 2 || u_->WartendeMeldungen() >= 1;
    })) << "the second opener's notice never came";
    imErsten = Meldungen().size();
  });
  script_.AnswerMessage(QMessageBox::Ok);
  Beobachten([&] { w->Form().M_Drucken->trigger(); },
             [&](QDialog&) {
               if (u_->WartendeMeldungen() >= 1) ersteWartet = true;
             });
  KARVELO_WARTEN_GLEICH(Meldungen().size(), 2);
  EXPECT_EQ(imErsten, 1) << "the second notice was shown while the first was open";
  const QStringList m = Meldungen();
  EXPECT_TRUE(m[0].endsWith(QString::fromStdString(Pfad(BerichtArt::Haengezuganker))))
      << m[0].toStdString();
  EXPECT_TRUE(m[1].endsWith(QString::fromStdString(Pfad(BerichtArt::Einspannanker))))
      << m[1].toStdString();
  EXPECT_EQ(u_->WartendeMeldungen(), 0u);
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty()) << script_.Unexpected().join(" | ").toStdString();
}

// While the file is finished the dialog says so and the step is no longer
// stopped: the button is off and Escape leaves it; the report is written
// and opened, and nothing is told.
TEST_F(BerichtLaufTest, WhileTheFileIsFinishedTheButtonNoLongerStopsIt) {
  auto w = Start();
  std::atomic<bool> gesehen{false};   // the dialog, while pages were written
  std::atomic<bool> versucht{false};  // the stop tried while the file was finished
  u_->Einstiege[static_cast<std::size_t>(BerichtArt::Haengezuganker)] =
      BisZumFertigstellen(gesehen, versucht);
  script_.AnswerUrl(true);
  QString stand;
  bool knopfAn = true;
  Beobachten([&] { F6(*w); },
             [&](QDialog& d) {
               gesehen = true;
               auto* knopf = d.findChild<QPushButton*>("Btn_Abbrechen");
               const QString jetzt = d.findChild<QLabel*>("LB_Stand")->text();
               if (jetzt != Text(9471) || versucht.load()) return;
               stand = jetzt;
               knopfAn = knopf->isEnabled();
               knopf->click();
               QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
               QCoreApplication::sendEvent(&d, &escape);
               versucht = true;
             });
  EXPECT_EQ(stand, Text(9471));
  EXPECT_FALSE(knopfAn);
  ASSERT_EQ(aufrufe_.size(), 1u);
  EXPECT_TRUE(aufrufe_[0].geschrieben);
  EXPECT_EQ(Geoeffnet().size(), 1);
  EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(" | ").toStdString();
  EXPECT_TRUE(script_.AllAnswered());
}

// A stop that comes when the report's file is already in place (the click
// reached the dialog before it showed the file being finished): the report
// stands and is opened, the user is told which report was written and
// where, and that the later reports of the run were not written.
TEST_F(BerichtLaufTest, AStopAsTheFileIsPutInPlaceNamesTheReportAndTheOnesLeftOut) {
  for (const int32_t sprache : {0, 10000}) {
    SCOPED_TRACE(sprache);
    auto w = Start();
    if (sprache != 0) w->Form().MLangEng->trigger();
    auswahl_ = [](karvelo::TDruckAuswahl& a) {
      a.Ch_PlattenStatik = true;
      a.Ch_PKE_Uebersicht = true;
    };
    aufrufe_.clear();
    std::atomic<bool> gesehen{false};
    std::atomic<bool> gelegt{false};
    u_->Einstiege[static_cast<std::size_t>(BerichtArt::Haengezuganker)] =
        StopNachDemAblegen(gesehen, gelegt);
    script_.AnswerMessage(QMessageBox::Ok);
    script_.AnswerUrl(true);
    bool geklickt = false;
    Beobachten([&] { w->Form().M_Drucken->trigger(); },
               [&](QDialog& d) {
                 gesehen = true;
                 if (!gelegt.load() || geklickt) return;
                 geklickt = true;
                 d.findChild<QPushButton*>("Btn_Abbrechen")->click();
               });
    EXPECT_TRUE(geklickt);
    // The restraint report was not written.
    ASSERT_EQ(aufrufe_.size(), 1u);
    EXPECT_TRUE(aufrufe_[0].geschrieben);
    EXPECT_EQ(Geoeffnet(), QStringList{Url(BerichtArt::Haengezuganker)});
    const QString pfad =
        QFileInfo(QString::fromStdString(Pfad(BerichtArt::Haengezuganker))).absoluteFilePath();
    EXPECT_EQ(Meldungen(), QStringList{Text(9965, sprache).replace("%1", Text(9462, sprache)) +
                                       "\n" + pfad + "\n" + Text(9475, sprache)});
    EXPECT_TRUE(script_.AllAnswered());
    EXPECT_TRUE(script_.Unexpected().isEmpty()) << script_.Unexpected().join(" | ").toStdString();
    if (HasFailure()) return;
    script_ = ScriptedInteraktion();
  }
}

// A stand-in report that waits in vain for what the test does fails the
// test by name and ends without a file, whichever wait it was in: nothing
// is put in place for the window to open, and the run goes on. (The bound
// is one that has passed already, so that each wait is in vain at once.)
TEST_F(BerichtLaufTest, AStandInThatWaitsInVainEndsWithoutAFile) {
  auto w = Start();
  laufGrenze_ = 0ms;
  std::atomic<bool> nein{false};
  std::atomic<bool> ja{true};
  std::atomic<bool> gelegt{false};
  Setzen(BerichtArt::Einspannanker, kEndlos, 0ms, [] { return false; });
  struct Fall {
    const char* name;
    karvelo::BerichtEinstieg einstieg;
  };
  const std::vector<Fall> faelle = {
      {"pages until stopped", u_->Einstiege[static_cast<std::size_t>(BerichtArt::Einspannanker)]},
      {"finishing, its dialog never seen", BisZumFertigstellen(nein, nein)},
      {"finishing, never stopped", BisZumFertigstellen(ja, nein)},
      {"its file in place, its dialog never seen", StopNachDemAblegen(nein, gelegt)},
      {"its file in place, never stopped", StopNachDemAblegen(ja, gelegt)},
  };
  QTemporaryDir ordner;
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::string pfad = ordner.filePath(fall.name).toStdString() + ".pdf";
    Fortschritt f;
    aufrufe_.clear();
    bool geschrieben = true;
    EXPECT_NONFATAL_FAILURE(
        geschrieben = fall.einstieg(w->Projekt(), V{}, pfad, {}, w->Programm().Einstellungen(), &f),
        "waited in vain");
    EXPECT_FALSE(geschrieben);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pfad)));
    ASSERT_EQ(aufrufe_.size(), 1u);
    EXPECT_FALSE(aufrufe_[0].geschrieben);
  }
}

}  // namespace
