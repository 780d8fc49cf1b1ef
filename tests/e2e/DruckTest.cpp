// The reports of the example projects printed as the engineer prints them,
// in German and English: through the print dialog (menu entry or tool
// button) with the chosen reports' sections and every panel ticked (in
// in-house mode, where every section is offered), and the family's single
// report through its function key. Each file is read back with poppler: its
// pages are the report's own count, every font is embedded, and the numbers
// the model computes for the project stand in it.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Wertung.h"
#include "document/Druckauswahl.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/Haengezuganker.h"
#include "report/Berichte.h"
#include "report/allgemein/Allgemein.h"
#include "report/ej/PKEBericht.h"
#include "report/ej/PKEZusammenfassung.h"
#include "report/hz/PKHBericht.h"
#include "report/hz/PKHListen.h"
#include "report/vka/VKABericht.h"
#include "report/vka/VKASeiten.h"
#include "tests/e2e/E2EFenster.h"
#include "tests/e2e/MarkenPruefung.h"
#include "tests/support/ErgebnisText.h"
#include "ui_F_Main.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace druck_test {

namespace {

using karvelo::BerichtArt;
using karvelo::Familie;
using karvelo::test::Beispiel;
using karvelo::test::PdfInhalt;
using V = std::vector<bool>;

QString Q(const std::string& s) { return QString::fromStdString(s); }

template <class T>
std::vector<const T*> Zeiger(const karvelo::Objektliste<T>& l) {
  std::vector<const T*> v;
  for (const auto& o : l.Objekte) v.push_back(o.get());
  return v;
}

class DruckTest : public karvelo::test::FensterTest {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) KARVELO_OHNE_ANZEIGE() << "no OpenGL on this display";
  }

  static std::string Pfad(BerichtArt art) {
    return karvelo::BerichtPfad(karvelo::BerichtOrdner(), art);
  }

  // The report's own page total for these flags, on the window's project.
  int32_t Seiten(BerichtArt art, const V& flags) {
    const karvelo::Dokument& d = w_->Projekt();
    switch (art) {
      case BerichtArt::Allgemein:
        return Allgemein_SeitenZahl(flags, AllgemeinListenErstellen(Zeiger(d.FT), d.ProjDaten),
                                    d.ProjDaten);
      case BerichtArt::Haengezuganker:
        return PKH_Seitenzahl(Zeiger(d.FT), d.ProjDaten, flags);
      case BerichtArt::Einspannanker:
        return PKE_Seitenzahl(Zeiger(d.FE), d.ProjDaten, flags);
      case BerichtArt::Ankerschiene: {
        int32_t n = 0;
        for (const TSchieneFertigteil* f : Zeiger(d.FM)) {
          if (!f->Drucken) continue;
          const TVKAArbeitskopie k(*f);
          if (flags.size() > 0 && flags[0]) n += Seitenzahlen(k.K())[6];
          if (flags.size() > 1 && flags[1]) n += 2;
        }
        if (flags.size() > 2 && flags[2]) {
          int32_t anzahl = 0;
          const TDetailListe IL = VKA_MassenListe(Zeiger(d.FM), anzahl);
          n += VKA_MassenSeiten(IL, anzahl);
        }
        return n;
      }
    }
    return -1;
  }

  // The file of a report read back: the count, the fonts, poppler quiet;
  // and the report's proofs end with the marks of the model's verdicts.
  PdfInhalt Lesen(BerichtArt art, const V& flags) {
    SCOPED_TRACE(Pfad(art));
    const PdfInhalt pdf = karvelo::test::PdfLesen(Pfad(art));
    EXPECT_EQ(pdf.Seiten, Seiten(art, flags));
    EXPECT_FALSE(pdf.Schriften.isEmpty());
    EXPECT_TRUE(pdf.NichtEingebettet.isEmpty()) << pdf.NichtEingebettet.join("\n").toStdString();
    EXPECT_TRUE(pdf.Beschwerden.isEmpty()) << pdf.Beschwerden.toStdString();
    karvelo::test::MarkenPruefen(w_->Projekt(), art);
    return pdf;
  }

  // The report's layout on the recording writer, for the panels and parts
  // the print dialog chose: nothing of any page lies off that page (a part
  // of a drawing running over the frame and off the sheet).
  void AllesAufDerSeite(BerichtArt art, const V& flags) {
    SCOPED_TRACE(Pfad(art));
    const karvelo::Dokument& d = w_->Projekt();
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    switch (art) {
      case BerichtArt::Allgemein: {
        AllgemeinListen L = AllgemeinListenErstellen(Zeiger(d.FT), d.ProjDaten);
        AllgemeinSeitenZeichnen(dok, qp, d.ProjDaten, flags, L, "");
        break;
      }
      case BerichtArt::Haengezuganker: {
        PKH_DokumentEinrichten(dok);
        const auto ft = Zeiger(d.FT);
        PKH_SeitenZeichnen(dok, qp, d.ProjDaten, ft, PKH_Ergebnisse(ft), PKH_ListenErstellen(ft),
                           flags, "");
        break;
      }
      case BerichtArt::Einspannanker: {
        PKE_DokumentEinrichten(dok);
        TProjektDaten pd = d.ProjDaten;
        const auto fe = Zeiger(d.FE);
        PKE_SeitenZeichnen(dok, qp, pd, fe, PKE_Ergebnisse(fe), PKE_ListenErstellen(fe), flags, "");
        break;
      }
      case BerichtArt::Ankerschiene: {
        VKA_Einstellungen(dok);
        TVKABerichtStand B;
        VKA_SeitenZeichnen(dok, qp, Zeiger(d.FM), d.ProjDaten, flags, B);
        break;
      }
    }
    constexpr double kRand = 0.5;  // mm
    for (int32_t n = 1; n <= qp.PageCount(); ++n) {
      const karvelo::PdfPage& seite = qp.Page(n);
      int32_t draussen = 0;
      std::string erstes;
      for (const karvelo::PdfOp& op : seite.ops) {
        std::vector<karvelo::PdfPoint> punkte;
        if (op.kind == karvelo::PdfOpKind::Text) {
          punkte = {{op.x, op.y}, {op.x + op.width, op.y}};
        } else {
          for (const auto& seg : op.path) {
            const int k = seg.type == karvelo::PdfSegment::Type::Curve   ? 3
                          : seg.type == karvelo::PdfSegment::Type::Close ? 0
                                                                         : 1;
            for (int i = 0; i < k; ++i) punkte.push_back(seg.p[i]);
          }
        }
        for (const karvelo::PdfPoint& p : punkte) {
          if (p.x >= -kRand && p.x <= seite.width + kRand && p.y >= -kRand &&
              p.y <= seite.height + kRand) {
            continue;
          }
          if (draussen++ == 0) {
            erstes = "kind " + std::to_string(static_cast<int>(op.kind)) + " at (" +
                     std::to_string(p.x) + ", " + std::to_string(p.y) + ") " + op.text;
          }
          break;
        }
      }
      EXPECT_EQ(draussen, 0) << "page " << n << ": " << draussen
                             << " operations off the page, first " << erstes;
    }
  }

  // What the model computes, found in the report's text.
  void ZahlenDerPlatten(const QString& text, bool zusammenfassung, int32_t sprache) {
    const karvelo::Dokument& d = w_->Projekt();
    for (const auto& p : d.FT.Objekte) {
      EXPECT_TRUE(text.contains(Q(p->PlattenName))) << p->PlattenName;
      // The summary: the panel's row with the hangers' loads, permissible
      // loads and utilisations.
      if (zusammenfassung) {
        EXPECT_TRUE(karvelo::test::HaengerZeileImText(text.toStdString(), *p,
                                                      GetStringFromResource(1118, sprache),
                                                      GetStringFromResource(1119, sprache)))
            << p->PlattenName;
      }
    }
  }
  void ZahlenDerBruestungen(const QString& text, bool zusammenfassung) {
    const karvelo::Dokument& d = w_->Projekt();
    for (const auto& p : d.FE.Objekte) {
      EXPECT_TRUE(text.contains(Q(p->PlattenName))) << p->PlattenName;
      if (!zusammenfassung) continue;
      const TPKEErgebnis e = PKE_Ergebnis(*p);
      const std::string zeile =
          PKE_NachweisName(e.Massgebend) + " " + PKE_AuslastungText(e.MaxAuslastung);
      EXPECT_TRUE(text.contains(Q(zeile))) << p->PlattenName << ": " << zeile;
    }
  }
  void ZahlenDerSchienen(const QString& text) {
    const karvelo::Dokument& d = w_->Projekt();
    for (const auto& f : d.FM.Objekte) {
      EXPECT_TRUE(text.contains(Q(f->PlattenName))) << f->PlattenName;
      const TVKAErgebnis E = VKA_Ergebnis(*f);
      if (E.Zug[0] > 0) {
        EXPECT_TRUE(text.contains(Q(Runden(100 * E.Zug[0], 1) + "%"))) << f->PlattenName;
      }
    }
  }

  // The print command (menu entry or tool button) in the real print dialog:
  // every section the dialog offers of the reports `arten` ticked with all
  // their panels and parts, every section of the others cleared. The
  // section flags each report gets are kept in flags_.
  void Drucken(const char* befehl, const std::vector<BerichtArt>& arten) {
    script_.AnswerDialog(QDialog::Accepted, [&](QDialog& dlg) {
      karvelo::test::Zeigen(dlg, [&](QDialog& d) {
        auto* seiten = d.findChild<QTabWidget*>("PC_Druck");
        const char* knoepfe[4][2] = {{nullptr, nullptr},
                                     {"Btn_FT_AllePlatten", "Btn_FT_AlleDetails"},
                                     {"Btn_FE_AllePlatten", "Btn_FE_AlleDetails"},
                                     {"Btn_VKA_AllePlatten", nullptr}};
        for (int s = 0; s < 4; ++s) {
          const bool an =
              std::find(arten.begin(), arten.end(), static_cast<BerichtArt>(s)) != arten.end();
          seiten->setCurrentIndex(s);
          // As the user ticks them: only the boxes the dialog shows.
          flags_[s].clear();
          for (const char* name : kAbschnitte[s]) {
            if (name == nullptr) break;
            auto* c = d.findChild<QCheckBox*>(name);
            c->setChecked(an && !c->isHidden());
            flags_[s].push_back(c->isChecked());
          }
          if (!an) continue;
          for (const char* k : knoepfe[s]) {
            if (k != nullptr) d.findChild<QAbstractButton*>(k)->click();
          }
          karvelo::test::Aufnehmen(d, "dialog_drucken_" + QString::number(s));
        }
      });
    });
    for (std::size_t i = 0; i < arten.size(); ++i) script_.AnswerUrl(true);
    auto* aktion = w_->findChild<QAction*>(befehl);
    ASSERT_NE(aktion, nullptr);
    ASSERT_TRUE(aktion->isEnabled());
    aktion->trigger();
  }

  // The section check boxes of each report in the order of its flags.
  static constexpr const char* kAbschnitte[4][7] = {
      {"Ch_Hinweise", "Ch_Vorbemerkungen", "Ch_Projektdaten", "Ch_LeerKariert", "Ch_Packliste"},
      {"Ch_Grundlagen", "Ch_PlattenStatik", "Ch_Massenermittlung", "Ch_Einbauplaene",
       "Ch_Kundenzeichnungen", "Ch_Knicken"},
      {"Ch_PKE_Grundlagen", "Ch_PKE_Statik", "Ch_PKE_Massenermittlung", "Ch_PKE_Kundenzeichnungen",
       "Ch_PKE_Detailnachweis", "Ch_PKE_Uebersicht", "Ch_PKE_Nachweisrechnung"},
      {"Ch_VKA_Statik", "Ch_VKA_Kurz", "Ch_VKA_Massenermittlung"}};
  V flags_[4];

  // With KARVELO_SCREENSHOT_DIR set, the written report is kept there.
  static void Behalten(BerichtArt art, const QString& name) {
    const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
    if (ordner == nullptr) return;
    const QString ziel =
        QString::fromLocal8Bit(ordner) + "/" + name + "_" + QFileInfo(Q(Pfad(art))).fileName();
    QFile::remove(ziel);
    QFile::copy(Q(Pfad(art)), ziel);
  }
};

// One way an engineer prints: the project, the language, the command, the
// reports ticked in the print dialog, and the family's function key.
struct Druck {
  const char* name;
  Beispiel projekt;
  bool englisch;
  const char* befehl;
  std::vector<BerichtArt> arten;  // in the order the files are written
  Qt::Key taste;
  BerichtArt tastenBericht;
};

void PrintTo(const Druck& d, std::ostream* os) { *os << d.name; }

class DruckFallTest : public DruckTest, public ::testing::WithParamInterface<Druck> {};

// The files of the ticked reports are written in their order and opened,
// no other; each has its own page count, embedded fonts and the model's
// numbers. The function key then writes the family's report with its
// section 1 alone.
TEST_P(DruckFallTest, TickedReportsThroughThePrintDialogAndTheFamilysFunctionKey) {
  const Druck& fall = GetParam();
  Starten({Q(Kopie(fall.projekt))}, true);
  ASSERT_TRUE(w_->Programm().Einstellungen().Hausmodus);
  if (fall.englisch) {
    w_->Form().MLangEng->trigger();
    ASSERT_EQ(SpracheOffset, 10000);
  }
  const int32_t sprache = fall.englisch ? 10000 : 0;
  for (int i = 0; i < karvelo::kBerichtArten; ++i)
    QFile::remove(Q(Pfad(static_cast<BerichtArt>(i))));
  Drucken(fall.befehl, fall.arten);
  QStringList geoeffnet;
  for (const auto& c : script_.Calls()) {
    if (c.kind == karvelo::ScriptedInteraktion::Kind::Url) geoeffnet << c.text;
  }
  QStringList erwartet;
  for (const BerichtArt art : fall.arten) erwartet << QUrl::fromLocalFile(Q(Pfad(art))).toString();
  EXPECT_EQ(geoeffnet, erwartet);

  for (int i = 0; i < karvelo::kBerichtArten; ++i) {
    const auto art = static_cast<BerichtArt>(i);
    const bool gewaehlt = std::find(fall.arten.begin(), fall.arten.end(), art) != fall.arten.end();
    EXPECT_EQ(QFile::exists(Q(Pfad(art))), gewaehlt) << Pfad(art);
    if (!gewaehlt) continue;
    Behalten(art, fall.name);
    AllesAufDerSeite(art, flags_[i]);
    switch (art) {
      case BerichtArt::Allgemein: {
        const PdfInhalt pdf = Lesen(art, flags_[0]);
        EXPECT_EQ(pdf.Titel, "FertigteilStatik Allgemein");
        for (const auto& p : w_->Projekt().FT.Objekte) {
          EXPECT_TRUE(pdf.Text.contains(Q(p->PKH1().GetAnkerName()))) << p->PKH1().GetAnkerName();
        }
        for (const std::string& a : w_->Projekt().ProjDaten.Ansichten) {
          EXPECT_TRUE(pdf.Text.contains(Q(a))) << a;
        }
        break;
      }
      case BerichtArt::Haengezuganker:
        ZahlenDerPlatten(Lesen(art, flags_[1]).Text, true, sprache);
        break;
      case BerichtArt::Einspannanker:
        ZahlenDerBruestungen(Lesen(art, flags_[2]).Text, true);
        break;
      case BerichtArt::Ankerschiene:
        ZahlenDerSchienen(Lesen(art, flags_[3]).Text);
        break;
    }
  }

  QFile::remove(Q(Pfad(fall.tastenBericht)));
  script_.AnswerUrl(true);
  QTest::keyClick(w_.get(), fall.taste);
  const PdfInhalt pdf = Lesen(fall.tastenBericht, karvelo::EinzelAbschnitt(1));
  if (fall.tastenBericht == BerichtArt::Haengezuganker) ZahlenDerPlatten(pdf.Text, false, sprache);
  if (fall.tastenBericht == BerichtArt::Einspannanker) ZahlenDerBruestungen(pdf.Text, false);
  if (fall.tastenBericht == BerichtArt::Ankerschiene) ZahlenDerSchienen(pdf.Text);

  EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join("\n").toStdString();
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
  EXPECT_TRUE(script_.AllAnswered());
}

const Druck kDrucke[] = {
    {"FacadeEveryReportGerman",
     Beispiel::Fassade,
     false,
     "M_Drucken",
     {BerichtArt::Allgemein, BerichtArt::Haengezuganker, BerichtArt::Einspannanker,
      BerichtArt::Ankerschiene},
     Qt::Key_F6,
     BerichtArt::Haengezuganker},
    {"FacadeHangerReportEnglish",
     Beispiel::Fassade,
     true,
     "TBtn_Print",
     {BerichtArt::Allgemein, BerichtArt::Haengezuganker},
     Qt::Key_F6,
     BerichtArt::Haengezuganker},
    {"ParapetRestraintReportEnglish",
     Beispiel::Bruestung,
     true,
     "TBtn_Print",
     {BerichtArt::Einspannanker},
     Qt::Key_F7,
     BerichtArt::Einspannanker},
    {"ParapetRestraintReportGerman",
     Beispiel::Bruestung,
     false,
     "M_Drucken",
     {BerichtArt::Einspannanker},
     Qt::Key_F7,
     BerichtArt::Einspannanker},
    {"ChannelReportEnglish",
     Beispiel::Schienen,
     true,
     "TBtn_Print",
     {BerichtArt::Ankerschiene},
     Qt::Key_F8,
     BerichtArt::Ankerschiene},
    {"ChannelReportGerman",
     Beispiel::Schienen,
     false,
     "M_Drucken",
     {BerichtArt::Ankerschiene},
     Qt::Key_F8,
     BerichtArt::Ankerschiene},
};

INSTANTIATE_TEST_SUITE_P(Beispiele, DruckFallTest, ::testing::ValuesIn(kDrucke),
                         [](const ::testing::TestParamInfo<Druck>& i) {
                           return std::string(i.param.name);
                         });

// F9 in in-house mode: the general documentation with the blank squared
// sheet alone, one page.
TEST_F(DruckTest, F9WritesTheBlankSquaredSheetAlone) {
  Starten({Q(Kopie(Beispiel::Fassade))}, true);
  ASSERT_TRUE(w_->Programm().Einstellungen().Hausmodus);
  QFile::remove(Q(Pfad(BerichtArt::Allgemein)));
  script_.AnswerUrl(true);
  QTest::keyClick(w_.get(), Qt::Key_F9);
  const PdfInhalt pdf = Lesen(BerichtArt::Allgemein, karvelo::EinzelAbschnitt(3));
  EXPECT_EQ(pdf.Seiten, 1);
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
  EXPECT_TRUE(script_.AllAnswered());
}

}  // namespace

}  // namespace druck_test
