// The program used as an engineer uses it, on the example projects: each
// opened from the command line, every object of every tree walked with the
// page and the 3D view following, a typical input on each family's page
// changing the results and the view, saved and opened again; a save without
// edits leaves the file as it was.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <csignal>
#include <functional>
#include <string>

#include "app/SignalEnde.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "graphics/GrafikWidget.h"
#include "model/channel/SchieneErgebnis.h"
#include "pages/SeitenAnsicht.h"
#include "tests/e2e/E2EFenster.h"
#include "tests/support/Warten.h"
#include "ui_F_Main.h"

namespace {

using karvelo::Familie;
using karvelo::test::Beispiel;
using karvelo::test::DateiLesen;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The percentage a result group of the channel page shows.
QString Prozent(float wert) { return wert == 0 ? QString() : Q(karvelo::ProzentText(wert, " %")); }

class ProgrammTest : public karvelo::test::FensterTest {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) KARVELO_OHNE_ANZEIGE() << "no OpenGL on this display";
  }

  int32_t Anzahl(Familie f) {
    const karvelo::Dokument& d = w_->Projekt();
    return f == Familie::HZ ? d.FT.Anzahl() : f == Familie::EJ ? d.FE.Anzahl() : d.FM.Anzahl();
  }
  int32_t Aktuell(Familie f) {
    const karvelo::Dokument& d = w_->Projekt();
    return f == Familie::HZ   ? d.FT.AktuellIndex
           : f == Familie::EJ ? d.FE.AktuellIndex
                              : d.FM.AktuellIndex;
  }

  const std::string& Name(Familie f, int32_t i) {
    const karvelo::Dokument& d = w_->Projekt();
    return f == Familie::HZ   ? d.FT[i].PlattenName
           : f == Familie::EJ ? d.FE[i].PlattenName
                              : d.FM[i].PlattenName;
  }

  // What the page of family f shows for the current object equals what the
  // model computes for it.
  void SeiteZeigtAktuellesObjekt(Familie f) {
    const karvelo::Dokument& d = w_->Projekt();
    const TFertigteilBasis* o = w_->AktuellesObjekt(f);
    EXPECT_EQ(w_->Form().LB_AktuellePlatte->text(), Q(o->PlattenName));
    switch (f) {
      case Familie::HZ: {
        const TFertigteilHZ& p = d.FT.Aktuell();
        EXPECT_EQ(Text(f, "TE_FTGeo_Breite"), Q(Runden(p.GetBreite() / 10, 1)));
        EXPECT_EQ(Text(f, "LB_Gesamtlast"), Q(Runden(p.GetGewicht(), 2) + " kN"));
        break;
      }
      case Familie::EJ: {
        const TFertigteilEJ& p = d.FE.Aktuell();
        EXPECT_EQ(Text(f, "TE_FEGeo_Breite"), Q(Runden(p.GetBreite() / 10, 1)));
        EXPECT_EQ(Text(f, "LB_PKE_Gesamtlast"), Q(Runden(p.GetGewicht(), 2) + " kN"));
        break;
      }
      case Familie::VKA: {
        const TVKAErgebnis r = VKA_Ergebnis(d.FM.Aktuell());
        EXPECT_EQ(Text(f, "LB_VKA_SchieneAusgabe"), Q(r.SchieneBezeichnung));
        EXPECT_EQ(Text(f, "LB_VKA_U_Zug_Wert"), Prozent(r.MaxZug));
        break;
      }
    }
  }
};

class ProgrammBeispielTest : public ProgrammTest, public ::testing::WithParamInterface<Beispiel> {};

std::string ParamName(const ::testing::TestParamInfo<Beispiel>& info) {
  std::string n = karvelo::test::BeispielDateiname(info.param);
  return n.substr(0, n.find('.'));
}

// Opened from the command line, the project shows without a note, its path
// in the caption, its first hanger panel on the page; a click on each object
// of each tree shows it on its page and in the 3D view.
TEST_P(ProgrammBeispielTest, OpensFromTheCommandLineAndEveryObjectOfEveryTreeShows) {
  const std::string pfad = Kopie(GetParam());
  Starten({Q(pfad)});
  EXPECT_TRUE(w_->windowTitle().endsWith(QString(55, ' ') + Q(pfad)));
  EXPECT_TRUE(QFile::exists(Q(pfad) + ".temp"));
  EXPECT_TRUE(script_.Calls().empty()) << Meldungen().join("\n").toStdString();
  EXPECT_EQ(w_->AktuelleFamilie(), Familie::HZ);
  EXPECT_EQ(w_->Projekt().FT.AktuellIndex, 0);
  SeiteZeigtAktuellesObjekt(Familie::HZ);

  for (const Familie f : {Familie::HZ, Familie::EJ, Familie::VKA}) {
    SCOPED_TRACE(static_cast<int>(f));
    FamilieWaehlen(f);
    EXPECT_EQ(w_->Form().PC_Anker->currentIndex(), static_cast<int>(f));
    QTreeWidget& b = Baum(f);
    ASSERT_EQ(b.topLevelItemCount(), Anzahl(f));
    for (int32_t i = 0; i < Anzahl(f); ++i) {
      EXPECT_EQ(b.topLevelItem(i)->text(0), Q(Name(f, i)));
    }
    SeiteZeigtAktuellesObjekt(f);
    // Every object from the second on, then back to the first: each click
    // shows that object, and the view draws it anew.
    QImage vorher = Ansicht();
    for (int32_t k = 1; k <= Anzahl(f) && Anzahl(f) > 1; ++k) {
      const int32_t i = k % Anzahl(f);
      SCOPED_TRACE(i);
      const int64_t bilder = Bilder();
      BaumKlick(f, i);
      EXPECT_EQ(Aktuell(f), i);
      SeiteZeigtAktuellesObjekt(f);
      KARVELO_WARTEN_BIS(Bilder() > bilder);
      const QImage jetzt = Ansicht();
      EXPECT_NE(jetzt, vorher);
      vorher = jetzt;
    }
  }
  EXPECT_TRUE(script_.Calls().empty()) << Meldungen().join("\n").toStdString();
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Beispiele, ProgrammBeispielTest,
                         ::testing::ValuesIn(karvelo::test::kBeispiele), ParamName);

// --- A typical input on each family's page -------------------------------------------

struct Eingabe {
  const char* name;
  Beispiel projekt;
  Familie familie;
  int32_t objekt;        // the object of the tree the engineer works on
  const char* edit;      // the edit typed into
  const char* text;      // what is typed
  const char* ergebnis;  // a result label that must change
  std::function<float(const karvelo::Dokument&)> wert;  // the model value the input sets
  float erwartet;
};

void PrintTo(const Eingabe& e, std::ostream* os) { *os << e.name; }

class EingabeTest : public ProgrammTest, public ::testing::WithParamInterface<Eingabe> {};

// The input reaches the model, the results and the 3D view change; saving
// writes it, and the project opened again from the command line shows it.
// Before the input, a save leaves the file as it was.
TEST_P(EingabeTest, TypicalInputChangesResultsAndViewAndIsSavedAndOpenedAgain) {
  const Eingabe& e = GetParam();
  const std::string pfad = Kopie(e.projekt);
  const std::string original = DateiLesen(pfad);
  Starten({Q(pfad)});

  // Saved without any edit: the very same bytes.
  w_->Form().M_Speichern->trigger();
  EXPECT_TRUE(DateiLesen(pfad) == original);

  if (e.objekt > 0)
    BaumKlick(e.familie, e.objekt);
  else
    FamilieWaehlen(e.familie);
  const QString ergebnisVorher = Text(e.familie, e.ergebnis);
  // The whole object in the narrow view.
  Herauszoomen(100);
  const QImage ansichtVorher = Ansicht();
  Tippen(Control<QLineEdit>(e.familie, e.edit), e.text);
  EXPECT_FLOAT_EQ(e.wert(w_->Projekt()), e.erwartet);
  EXPECT_NE(Text(e.familie, e.ergebnis), ergebnisVorher);
  SeiteZeigtAktuellesObjekt(e.familie);
  EXPECT_NE(Ansicht(), ansichtVorher);

  w_->Form().TBtn_Save->trigger();
  const std::string gespeichert = DateiLesen(pfad);
  EXPECT_FALSE(gespeichert == original);
  Beenden();
  EXPECT_FALSE(QFile::exists(Q(pfad) + ".temp"));

  Starten({Q(pfad)});
  EXPECT_FLOAT_EQ(e.wert(w_->Projekt()), e.erwartet);
  if (e.objekt > 0)
    BaumKlick(e.familie, e.objekt);
  else
    FamilieWaehlen(e.familie);
  EXPECT_EQ(Text(e.familie, e.edit), Q(e.text).replace('.', ','));
  w_->Form().M_Speichern->trigger();
  EXPECT_TRUE(DateiLesen(pfad) == gespeichert);
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
  // Saved before closing: no question at all.
  EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join("\n").toStdString();
}

const Eingabe kEingaben[] = {
    {"PanelHeightOfAHangerPanel", Beispiel::Fassade, Familie::HZ, 2, "TE_FTGeo_Hoehe", "260,0",
     "LB_Gesamtlast", [](const karvelo::Dokument& d) { return d.FT[2].GetHoehe(); }, 2600},
    {"HeightOfAParapetPanel", Beispiel::Bruestung, Familie::EJ, 1, "TE_FEGeo_Hoehe", "120,0",
     "LB_PKE_Gesamtlast", [](const karvelo::Dokument& d) { return d.FE[1].GetHoehe(); }, 1200},
    {"PermanentTensionOfAChannelScrew", Beispiel::Schienen, Familie::VKA, 0, "VKA_TE_Zuglast_0",
     "2,00", "LB_VKA_U_Zug_Wert",
     [](const karvelo::Dokument& d) { return d.FM[0].Staendige_ZugLasten[0]; }, 2},
};

INSTANTIATE_TEST_SUITE_P(Seiten, EingabeTest, ::testing::ValuesIn(kEingaben),
                         [](const ::testing::TestParamInfo<Eingabe>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace

namespace {

// --- Files that cannot be opened -------------------------------------------------------------

// A file cut short and a file that is no project: each gives one clear
// message, and the project that was open stays as it was, with its path,
// its lock, its trees and every value.
TEST_F(ProgrammTest, ACorruptProjectGivesAClearMessageAndLeavesTheOpenProjectUntouched) {
  const std::string pfad = Kopie(Beispiel::Fassade);
  Starten({Q(pfad)});
  BaumKlick(Familie::HZ, 3);
  const std::string vorher = w_->Editor().Projekt().DateiText();
  const QString titel = w_->windowTitle();

  const std::string ganz = DateiLesen(karvelo::test::BeispielPfad(Beispiel::Schienen));
  const std::string kaputt = ordner_.Pfad("abgebrochen.krv");
  {
    QFile f(Q(kaputt));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ganz.data(), static_cast<qint64>(ganz.size() * 2 / 3));
  }
  const std::string fremd = ordner_.Pfad("bild.krv");
  {
    QFile f(Q(fremd));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x89PNG\r\n\x1a\n kein Projekt");
  }
  for (const std::string& datei : {kaputt, fremd}) {
    SCOPED_TRACE(datei);
    const std::size_t meldungen = Meldungen().size();
    script_.AnswerFile(karvelo::ScriptedInteraktion::Kind::OpenFile, Q(datei));
    script_.AnswerMessage(QMessageBox::Ok);
    w_->Form().M_Oeffnen->trigger();
    ASSERT_EQ(Meldungen().size(), meldungen + 1);
    const auto& m = script_.Calls().back();
    EXPECT_EQ(m.messageKind, karvelo::MessageKind::Critical);
    // The message names the file.
    EXPECT_TRUE(m.text.contains(QFileInfo(Q(datei)).fileName())) << m.text.toStdString();
    EXPECT_FALSE(QFile::exists(Q(datei) + ".temp"));
  }
  EXPECT_EQ(w_->windowTitle(), titel);
  EXPECT_EQ(w_->DateiPfad, Q(pfad));
  EXPECT_TRUE(QFile::exists(Q(pfad) + ".temp"));
  EXPECT_TRUE(w_->Editor().Projekt().DateiText() == vorher);
  EXPECT_EQ(w_->Projekt().FT.AktuellIndex, 3);
  EXPECT_EQ(w_->Form().LB_AktuellePlatte->text(), Q(w_->Projekt().FT[3].PlattenName));
  EXPECT_EQ(Baum(Familie::HZ).topLevelItemCount(), w_->Projekt().FT.Anzahl());
  // Still the open project: saving writes it under its path.
  w_->Form().M_Speichern->trigger();
  EXPECT_TRUE(DateiLesen(pfad) == DateiLesen(karvelo::test::BeispielPfad(Beispiel::Fassade)));
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
}

// --- A second instance --------------------------------------------------------------------

// The program itself, started with a project on its command line, holds the
// project's lock: this window can neither open it through the menu nor from
// its own command line, and keeps its own project. Once that program has
// ended (as the desktop ends it), its lock is gone and the project opens.
TEST_F(ProgrammTest, ASecondInstanceCannotOpenALockedProject) {
  const std::string pfad = Kopie(Beispiel::Schienen);
  const QString sperre = Q(pfad) + ".temp";
  QProcess erste;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert("HOME", home_.path());
  erste.setProcessEnvironment(umgebung);
  erste.start(KARVELO_PROGRAMM, {Q(pfad)});
  ASSERT_TRUE(erste.waitForStarted(120000));
  KARVELO_WARTEN_BIS(QFile::exists(sperre));

  const QString geoeffnet = Q(std::string(karvelo::kDateiGeoeffnet));
  script_.AnswerMessage(QMessageBox::Ok);
  Starten({Q(pfad)});
  ASSERT_EQ(Meldungen(), QStringList(geoeffnet));
  EXPECT_TRUE(w_->DateiPfad.isEmpty());
  EXPECT_FALSE(w_->windowTitle().contains(Q(pfad)));
  EXPECT_EQ(w_->Projekt().FM.Anzahl(), 1);
  const std::string standard = w_->Editor().Projekt().DateiText();

  script_.AnswerFile(karvelo::ScriptedInteraktion::Kind::OpenFile, Q(pfad));
  script_.AnswerMessage(QMessageBox::Ok);
  w_->Form().M_Oeffnen->trigger();
  EXPECT_EQ(Meldungen(), QStringList({geoeffnet, geoeffnet}));
  EXPECT_TRUE(w_->DateiPfad.isEmpty());
  EXPECT_TRUE(w_->Editor().Projekt().DateiText() == standard);
  EXPECT_TRUE(QFile::exists(sperre));

  erste.terminate();
  ASSERT_TRUE(erste.waitForFinished(120000));
  EXPECT_EQ(erste.exitStatus(), QProcess::NormalExit);
  EXPECT_FALSE(QFile::exists(sperre));
  script_.AnswerFile(karvelo::ScriptedInteraktion::Kind::OpenFile, Q(pfad));
  w_->Form().M_Oeffnen->trigger();
  EXPECT_EQ(w_->DateiPfad, Q(pfad));
  EXPECT_EQ(w_->Projekt().FM.Anzahl(), 5);
  EXPECT_EQ(Meldungen().size(), 2);
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
}

}  // namespace

namespace {

// The desktop ends the program (logout, kill) while its window is shown with
// a project: the event loop ends without asking whether to save (nobody is
// there to answer), and the lock goes with the window.
TEST_F(ProgrammTest, TermEndsTheShownWindowWithoutAskingAndReleasesTheLock) {
  const std::string pfad = Kopie(Beispiel::Fassade);
  Starten({Q(pfad)});
  ASSERT_TRUE(w_->isVisible());
  karvelo::SignalEnde ende;
  QTimer::singleShot(0, [] { ::raise(SIGTERM); });
  QTimer zeitgrenze;
  zeitgrenze.setSingleShot(true);
  QObject::connect(&zeitgrenze, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  zeitgrenze.start(300000);  // only against a hang; no busy machine reaches it
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_EQ(ende.Empfangen(), SIGTERM);
  EXPECT_TRUE(script_.Calls().empty()) << Meldungen().join("\n").toStdString();
  w_.reset();
  EXPECT_FALSE(QFile::exists(Q(pfad) + ".temp"));
  EXPECT_TRUE(DateiLesen(pfad) == DateiLesen(karvelo::test::BeispielPfad(Beispiel::Fassade)));
}

}  // namespace
