// The report hand-off through the real window: the print command with a
// print dialog stand-in, the function keys F6 to F9, against recording
// report entry points, and the general documentation written for real.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "app/bericht/BerichtUebergabe.h"
#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Warten.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::BerichtArt;
using karvelo::ScriptedInteraktion;
using V = std::vector<bool>;

struct Aufruf {
  BerichtArt art;
  V flags;
  std::string pfad;
};

class BerichtUebergabeTest : public karvelo::test::FensterTest {
 protected:
  std::vector<Aufruf> aufrufe_;
  // What the recording reports do: write their file (true) or fail.
  bool schreiben_ = true;
  bool ohneDatei_ = false;  // reports success without writing a file
  // The print dialog stand-in: how it changes the selection, and its answer.
  std::function<void(karvelo::TDruckAuswahl&)> dialog_;
  bool dialogOk_ = true;
  int dialogGezeigt_ = 0;
  karvelo::TDruckAuswahl gezeigt_;

  std::unique_ptr<TF_Main> Start(bool hausmodus = false, bool druckDialog = true) {
    auto w = std::make_unique<karvelo::test::TestHauptfenster>(
        karvelo::test::TestOptionen(programm_, home_, hausmodus));
    karvelo::AnschluesseSetzen(*w, w->Programm());
    if (!druckDialog) {
      w->DialogListe().Aufrufe().DruckAuswahlZeigen = nullptr;
    } else {
      w->DialogListe().Aufrufe().DruckAuswahlZeigen = [this](karvelo::TDruckAuswahl& a) {
        ++dialogGezeigt_;
        gezeigt_ = a;
        if (dialog_) dialog_(a);
        return dialogOk_;
      };
    }
    EXPECT_TRUE(w->FormCreate());
    auto* u = karvelo::BerichtUebergabe::Von(*w);
    EXPECT_NE(u, nullptr);
    for (int i = 0; i < karvelo::kBerichtArten; ++i) {
      const auto art = static_cast<BerichtArt>(i);
      u->Einstiege[static_cast<std::size_t>(i)] =
          [this, art](const karvelo::Dokument&, const V& flags, const std::string& pfad,
                      const MeldungAnzeigen& anzeigen,
                      const karvelo::Programmeinstellungen& einstellungen, karvelo::Fortschritt*) {
            aufrufe_.push_back({art, flags, pfad});
            if (!schreiben_) {
              anzeigen(GetStringFromResource(32, einstellungen.Sprache));
              return false;
            }
            if (ohneDatei_) return true;
            QFile f(QString::fromStdString(pfad));
            return f.open(QIODevice::WriteOnly) && f.write("%PDF-1.5\n") > 0;
          };
    }
    return w;
  }

  // The window with the program's own report entry points.
  std::unique_ptr<TF_Main> MitEchtenBerichten(bool hausmodus) {
    auto w = Start(hausmodus);
    auto* u = karvelo::BerichtUebergabe::Von(*w);
    for (std::size_t i = 0; i < u->Einstiege.size(); ++i) {
      u->Einstiege[i] = karvelo::Berichte()[i].Einstieg;
    }
    return w;
  }

  static std::string Pfad(BerichtArt art) {
    return karvelo::BerichtPfad(karvelo::BerichtOrdner(), art);
  }
  QStringList Geoeffnet() const {
    QStringList u;
    for (const auto& c : script_.Calls()) {
      if (c.kind == ScriptedInteraktion::Kind::Url) u << c.text;
    }
    return u;
  }
  QStringList Meldungen() const {
    QStringList m;
    for (const auto& c : script_.Calls()) {
      if (c.kind == ScriptedInteraktion::Kind::Message) m << c.text;
    }
    return m;
  }
  static void Taste(TF_Main& w, Qt::Key k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(w.Form().TV_Projekt, &e);
  }
  static QString Url(BerichtArt art) {
    return QUrl::fromLocalFile(QString::fromStdString(Pfad(art))).toString();
  }
};

TEST_F(BerichtUebergabeTest, PrintIsOfferedOnlyWithThePrintDialog) {
  auto ohne = Start(false, false);
  EXPECT_FALSE(ohne->Form().M_Drucken->isEnabled());
  EXPECT_FALSE(ohne->Form().TBtn_Print->isEnabled());
  auto mit = Start();
  EXPECT_TRUE(mit->Form().M_Drucken->isEnabled());
  EXPECT_TRUE(mit->Form().TBtn_Print->isEnabled());
}

TEST_F(BerichtUebergabeTest, PrintWritesTheChosenReportsInOrderAndOpensEach) {
  auto w = Start();
  dialog_ = [](karvelo::TDruckAuswahl& a) {
    a.Ch_PlattenStatik = false;
    a.Ch_LeerKariert = true;
    a.Ch_Knicken = true;
    a.Ch_PKE_Nachweisrechnung = true;
    a.Ch_VKA_Massenermittlung = true;
  };
  for (int i = 0; i < 4; ++i) script_.AnswerUrl(true);
  w->Form().M_Drucken->trigger();
  // The dialog was shown with the hanger family's preselection.
  EXPECT_EQ(dialogGezeigt_, 1);
  EXPECT_EQ(gezeigt_.PC_Druck, 1);
  EXPECT_TRUE(gezeigt_.Ch_PlattenStatik);
  ASSERT_EQ(aufrufe_.size(), 4u);
  EXPECT_EQ(aufrufe_[0].art, BerichtArt::Allgemein);
  EXPECT_EQ(aufrufe_[0].flags, (V{false, false, false, true, false}));
  EXPECT_EQ(aufrufe_[1].flags, (V{false, false, false, false, false, true}));
  EXPECT_EQ(aufrufe_[2].flags, (V{false, false, false, false, false, false, true}));
  EXPECT_EQ(aufrufe_[3].flags, (V{false, false, true}));
  for (const auto& a : aufrufe_) EXPECT_EQ(a.pfad, Pfad(a.art));
  EXPECT_EQ(Geoeffnet(),
            (QStringList{Url(BerichtArt::Allgemein), Url(BerichtArt::Haengezuganker),
                         Url(BerichtArt::Einspannanker), Url(BerichtArt::Ankerschiene)}));
  // Cancel writes nothing.
  dialogOk_ = false;
  w->Form().TBtn_Print->trigger();
  EXPECT_EQ(aufrufe_.size(), 4u);
  EXPECT_TRUE(script_.AllAnswered());
}

TEST_F(BerichtUebergabeTest, OnlyTheShortPrintWritesOneFile) {
  auto w = Start();
  w->Form().M_VKA->trigger();
  script_.AnswerUrl(true);
  w->Form().M_Drucken->trigger();
  EXPECT_EQ(gezeigt_.PC_Druck, 3);
  ASSERT_EQ(aufrufe_.size(), 1u);
  EXPECT_EQ(aufrufe_[0].art, BerichtArt::Ankerschiene);
  EXPECT_EQ(aufrufe_[0].flags, (V{false, true, false}));
  EXPECT_EQ(Geoeffnet(), QStringList{Url(BerichtArt::Ankerschiene)});
  EXPECT_TRUE(QFileInfo(QString::fromStdString(Pfad(BerichtArt::Ankerschiene))).fileName() ==
              "Statik_VKA.pdf");
}

TEST_F(BerichtUebergabeTest, FunctionKeysWriteOneSection) {
  struct Fall {
    Qt::Key taste;
    bool hausmodus;
    bool geschrieben;
    BerichtArt art;
    int abschnitt;
  };
  const Fall faelle[] = {
      {Qt::Key_F6, false, true, BerichtArt::Haengezuganker, 1},
      {Qt::Key_F7, false, true, BerichtArt::Einspannanker, 1},
      {Qt::Key_F8, false, true, BerichtArt::Ankerschiene, 1},
      {Qt::Key_F9, true, true, BerichtArt::Allgemein, 3},
      {Qt::Key_F9, false, false, BerichtArt::Allgemein, 3},  // staff only
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(static_cast<int>(f.taste));
    aufrufe_.clear();
    auto w = Start(f.hausmodus);
    if (f.geschrieben) script_.AnswerUrl(true);
    Taste(*w, f.taste);
    if (!f.geschrieben) {
      EXPECT_TRUE(aufrufe_.empty());
      continue;
    }
    ASSERT_EQ(aufrufe_.size(), 1u);
    EXPECT_EQ(aufrufe_[0].art, f.art);
    EXPECT_EQ(aufrufe_[0].flags, karvelo::EinzelAbschnitt(f.abschnitt));
    EXPECT_EQ(aufrufe_[0].pfad, Pfad(f.art));
    EXPECT_EQ(Geoeffnet().last(), Url(f.art));
    EXPECT_TRUE(script_.AllAnswered());
  }
}

// A report that failed is not opened: an older file of the same name would
// pass for the report the user asked for.
TEST_F(BerichtUebergabeTest, FailedReportNeverOpensAnOlderFile) {
  auto w = Start();
  ASSERT_TRUE(karvelo::BerichtOrdnerAnlegen());
  QFile alt(QString::fromStdString(Pfad(BerichtArt::Haengezuganker)));
  ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
  alt.write("%PDF old");
  alt.close();
  schreiben_ = false;
  script_.AnswerMessage(QMessageBox::Ok);
  Taste(*w, Qt::Key_F6);
  ASSERT_EQ(aufrufe_.size(), 1u);
  EXPECT_TRUE(Geoeffnet().isEmpty());
  EXPECT_EQ(Meldungen(), QStringList{QString::fromStdString(GetStringFromResource(32, 0))});
}

// The message names the written file's full path, so that the report can
// be found without a viewer.
TEST_F(BerichtUebergabeTest, ViewerFailureShowsString31WithTheReasonAndTheFilesPath) {
  auto w = Start();
  // No program for PDF files: the file is there.
  script_.AnswerUrl(false);
  script_.AnswerMessage(QMessageBox::Ok);
  Taste(*w, Qt::Key_F7);
  ASSERT_EQ(Meldungen().size(), 1);
  const auto mitPfad = [](int32_t code, BerichtArt art) {
    return karvelo::OeffnenFehlerText(code, 0) + "\n\n" + GetStringFromResource(9880, 0) + "\n" +
           Pfad(art);
  };
  EXPECT_EQ(Meldungen()[0].toStdString(),
            mitPfad(karvelo::kKeinProgramm, BerichtArt::Einspannanker));
  EXPECT_EQ(Pfad(BerichtArt::Einspannanker).front(), '/');
  EXPECT_EQ(script_.Calls().back().messageKind, karvelo::MessageKind::Warning);
  // The file is missing: "not found".
  ohneDatei_ = true;
  QFile::remove(QString::fromStdString(Pfad(BerichtArt::Ankerschiene)));
  script_.AnswerUrl(false);
  script_.AnswerMessage(QMessageBox::Ok);
  Taste(*w, Qt::Key_F8);
  ASSERT_EQ(Meldungen().size(), 2);
  EXPECT_EQ(Meldungen()[1].toStdString(),
            mitPfad(karvelo::kDateiNichtGefunden, BerichtArt::Ankerschiene));
}

// The desktop's opener runs as a process of its own and its exit status
// decides: one that fails (as xdg-open does when no viewer is registered,
// though it started) brings the notice with the report's full path, in the
// language the window speaks then, once it has ended; one that ends with 0
// brings none. The window is not blocked while the opener runs, and the
// opener gets the path as its one argument, not through a shell.
TEST_F(BerichtUebergabeTest, OpenerThatFailsAfterStartingShowsTheNoticeWithThePath) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const auto oeffner = [&ordner](int status) {
    const QString pfad = ordner.filePath(QStringLiteral("oeffner-%1").arg(status));
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\nsleep 0.3\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.args\"\n"
                           "exit %1\n")
                .arg(status)
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return pfad;
  };
  const auto argumente = [](const QString& programm) {
    QFile f(programm + ".args");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n') : QStringList();
  };
  struct Fall {
    int status;
    bool englisch;
  } const faelle[] = {{1, false}, {1, true}, {0, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(
        QStringLiteral("exit %1%2").arg(f.status).arg(f.englisch ? " English" : "").toStdString());
    auto w = Start();
    const QString programm = oeffner(f.status);
    QFile::remove(programm + ".args");
    // A start window no busy machine gets past: the opener's failure counts.
    script_.AnswerOpener(programm, 600000);
    if (f.status != 0) script_.AnswerMessage(QMessageBox::Ok);
    const qsizetype vorher = Meldungen().size();
    Taste(*w, Qt::Key_F7);
    // Back in the window before the opener has ended: nothing said yet.
    ASSERT_EQ(aufrufe_.size(), 1u);
    EXPECT_EQ(Meldungen().size(), vorher);
    EXPECT_EQ(Geoeffnet().last(), Url(BerichtArt::Einspannanker));
    // The language is switched while the opener runs.
    if (f.englisch) w->Form().MLangEng->trigger();
    KARVELO_WARTEN_GLEICH(argumente(programm).size(), 3);
    EXPECT_EQ(argumente(programm).mid(0, 2),
              (QStringList{"1", QString::fromStdString(Pfad(BerichtArt::Einspannanker))}));
    if (f.status != 0) {
      KARVELO_WARTEN_GLEICH(Meldungen().size(), vorher + 1);
      const int32_t sprache = f.englisch ? 10000 : 0;
      EXPECT_EQ(Meldungen().last().toStdString(),
                karvelo::OeffnenFehlerText(karvelo::kKeinProgramm, sprache) + "\n\n" +
                    GetStringFromResource(9880, sprache) + "\n" + Pfad(BerichtArt::Einspannanker));
    } else {
      // Long enough for the exit status to arrive: still nothing said.
      QTest::qWait(500);
      EXPECT_EQ(Meldungen().size(), vorher);
    }
    EXPECT_TRUE(script_.AllAnswered());
    EXPECT_TRUE(script_.Unexpected().isEmpty()) << script_.Unexpected().join(" | ").toStdString();
    aufrufe_.clear();
    w->Form().MLangGer->trigger();
  }
}

// The desktop's opener ("xdg-open", found on PATH) decides by how soon it
// fails: one that exits 3 at once (no tool to open the file with) brings
// the notice; one that waited for its viewer and ends nonzero long after
// (the viewer closed by a signal, as where no desktop environment runs)
// brings none, nor does one killed itself late. The start window is
// shortened for the test.
TEST_F(BerichtUebergabeTest, OnlyAnOpenerThatFailsAtOnceShowsTheNotice) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  const QByteArray pathVorher = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(bin.path()) + ":" + pathVorher);
  struct Zurueck {
    QByteArray path;
    ~Zurueck() { qputenv("PATH", path); }
  } zurueck{pathVorher};
  // The opener that fails at once has a start window no busy machine gets
  // past; the late ones a short one, which their sleep outlasts however
  // busy the machine (they leave a mark as they end).
  struct Fall {
    const char* body;
    bool hinweis;
    int fenster;
  } const faelle[] = {
      {"exit 3", true, 600000},
      {"sleep 2.5\ntouch \"$0.ende\"\nexit 4", false, 1000},
      {"sleep 2.5\ntouch \"$0.ende\"\nkill -TERM $$", false, 1000},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.body);
    const QString oeffner = bin.filePath(karvelo::DesktopOpener());
    QFile datei(oeffner);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QStringLiteral("#!/bin/sh\n%1\n").arg(QString::fromUtf8(f.body)).toUtf8());
    datei.close();
    datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(oeffner + ".ende");
    auto w = Start();
    script_.AnswerOpener(karvelo::DesktopOpener(), f.fenster);
    if (f.hinweis) script_.AnswerMessage(QMessageBox::Ok);
    const qsizetype vorher = Meldungen().size();
    Taste(*w, Qt::Key_F7);
    if (f.hinweis) {
      KARVELO_WARTEN_GLEICH(Meldungen().size(), vorher + 1);
      EXPECT_EQ(Meldungen().last().toStdString(),
                karvelo::OeffnenFehlerText(karvelo::kKeinProgramm, 0) + "\n\n" +
                    GetStringFromResource(9880, 0) + "\n" + Pfad(BerichtArt::Einspannanker));
    } else {
      // Until the opener has ended, and a while more: nothing said.
      KARVELO_WARTEN_BIS(QFile::exists(oeffner + ".ende"));
      QTest::qWait(500);
      EXPECT_EQ(Meldungen().size(), vorher);
    }
    EXPECT_TRUE(script_.AllAnswered());
    EXPECT_TRUE(script_.Unexpected().isEmpty()) << script_.Unexpected().join(" | ").toStdString();
    aufrufe_.clear();
  }
}

// The function keys write their report for real from the open project and
// open it: F6 the panel-hanger summary of its panels (landscape, the
// single-section shortcut), F7 the restraint-anchor summary (page line
// "Seite 1/1 PK-E"), F8 the channel report's short print (cover and summary
// of every member whose print flag is set), F9 in in-house mode the general
// documentation's squared sheet.
TEST_F(BerichtUebergabeTest, FunctionKeysWriteTheRealReportAndOpenIt) {
  struct Fall {
    Qt::Key taste;
    bool hausmodus;
    BerichtArt art;
    const char* datei;
  };
  const Fall faelle[] = {
      {Qt::Key_F6, false, BerichtArt::Haengezuganker, "/FertigteilStatik_Haengezuganker.pdf"},
      {Qt::Key_F7, false, BerichtArt::Einspannanker, "/FertigteilStatik_Einspannanker.pdf"},
      {Qt::Key_F8, false, BerichtArt::Ankerschiene, "/Statik_VKA.pdf"},
      {Qt::Key_F9, true, BerichtArt::Allgemein, "/FertigteilStatik_Allgemein.pdf"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(static_cast<int>(f.taste));
    auto w = MitEchtenBerichten(f.hausmodus);
    // The short print lists the members whose print flag is set.
    if (f.art == BerichtArt::Ankerschiene) w->Editor().Projekt().FM[0].Drucken = true;
    script_.AnswerUrl(true);
    Taste(*w, f.taste);
    const QString pdf = QString::fromStdString(Pfad(f.art));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(pdf.endsWith(f.datei));
    QFile datei(pdf);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.read(5) == "%PDF-");
    EXPECT_EQ(Geoeffnet().last(), QUrl::fromLocalFile(pdf).toString());
    EXPECT_TRUE(Meldungen().isEmpty());
    EXPECT_TRUE(script_.AllAnswered());
  }
}

// The print command writes the panel-hanger statics for real with every
// section the dialog stand-in chooses, and opens them.
TEST_F(BerichtUebergabeTest, PrintCommandWritesTheRealHangerStaticsWithTheChosenSections) {
  auto w = MitEchtenBerichten(false);
  const QString pdf = QString::fromStdString(Pfad(BerichtArt::Haengezuganker));
  QFile::remove(pdf);
  dialog_ = [](karvelo::TDruckAuswahl& a) {
    a.Ch_Grundlagen = a.Ch_Massenermittlung = a.Ch_Einbauplaene = true;
    a.Ch_Kundenzeichnungen = a.Ch_Knicken = true;
  };
  script_.AnswerUrl(true);
  w->Form().M_Drucken->trigger();
  EXPECT_TRUE(QFileInfo::exists(pdf));
  EXPECT_EQ(Geoeffnet(), QStringList{QUrl::fromLocalFile(pdf).toString()});
  EXPECT_TRUE(Meldungen().isEmpty());
  EXPECT_TRUE(script_.AllAnswered());
}

}  // namespace
