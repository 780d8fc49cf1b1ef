// Every report of each example project printed as the engineer prints it:
// through the print dialog with every section and every panel ticked (in
// in-house mode, where every section is offered), and the family's single
// report through its function key. Each file is read back with poppler: its
// pages are the report's own count, every font is embedded, and the numbers
// the model computes for the project stand in it.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Einstellungen.h"
#include "document/Druckauswahl.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/panel/EJErgebnis.h"
#include "report/Berichte.h"
#include "report/allgemein/Allgemein.h"
#include "report/ej/PKEBericht.h"
#include "report/ej/PKEZusammenfassung.h"
#include "report/hz/PKHBericht.h"
#include "report/vka/VKABericht.h"
#include "tests/e2e/E2EFenster.h"
#include "ui_F_Main.h"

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

class DruckTest : public karvelo::test::FensterTest, public ::testing::WithParamInterface<Beispiel> {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) GTEST_SKIP() << "no OpenGL on this display";
  }

  static std::string Pfad(BerichtArt art) {
    return karvelo::BerichtPfad(karvelo::BerichtOrdner(), art);
  }

  // The report's own page total for these flags, on the window's project.
  int32_t Seiten(BerichtArt art, const V& flags) {
    karvelo::Dokument& d = w_->Projekt();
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

  // The file of a report read back: the count, the fonts, poppler quiet.
  PdfInhalt Lesen(BerichtArt art, const V& flags) {
    SCOPED_TRACE(Pfad(art));
    const PdfInhalt pdf = karvelo::test::PdfLesen(Pfad(art));
    EXPECT_EQ(pdf.Seiten, Seiten(art, flags));
    EXPECT_FALSE(pdf.Schriften.isEmpty());
    EXPECT_TRUE(pdf.NichtEingebettet.isEmpty()) << pdf.NichtEingebettet.join("\n").toStdString();
    EXPECT_TRUE(pdf.Beschwerden.isEmpty()) << pdf.Beschwerden.toStdString();
    return pdf;
  }

  // What the model computes, found in the report's text.
  void ZahlenDerPlatten(const QString& text, bool zusammenfassung) {
    karvelo::Dokument& d = w_->Projekt();
    for (const auto& p : d.FT.Objekte) {
      EXPECT_TRUE(text.contains(Q(p->PlattenName))) << p->PlattenName;
      if (!zusammenfassung) continue;
      const THaengezuganker& h = p->PKH1();
      const std::string zeile = Runden(h.GetLast(), 2) + " " + Runden(h.GetZulaessigeLast(), 2) +
                                " " + Runden(h.GetLast() / h.GetZulaessigeLast() * 100, 1) + "%";
      EXPECT_TRUE(text.contains(Q(zeile))) << p->PlattenName << ": " << zeile;
    }
  }
  void ZahlenDerBruestungen(const QString& text, bool zusammenfassung) {
    karvelo::Dokument& d = w_->Projekt();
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
    karvelo::Dokument& d = w_->Projekt();
    for (const auto& f : d.FM.Objekte) {
      EXPECT_TRUE(text.contains(Q(f->PlattenName))) << f->PlattenName;
      const TVKAErgebnis E = VKA_Ergebnis(*f);
      if (E.Zug[0] > 0) {
        EXPECT_TRUE(text.contains(Q(Runden(100 * E.Zug[0], 1) + "%"))) << f->PlattenName;
      }
    }
  }

  // The print command with every section and every panel and part ticked
  // in the real print dialog.
  void AllesDrucken() {
    script_.AnswerDialog(QDialog::Accepted, [](QDialog& dlg) {
      karvelo::test::Zeigen(dlg, [](QDialog& d) {
        for (QCheckBox* c : d.findChildren<QCheckBox*>()) {
          if (c->objectName().startsWith("Ch_")) c->setChecked(true);
        }
        auto* seiten = d.findChild<QTabWidget*>("PC_Druck");
        const char* knoepfe[4][2] = {{nullptr, nullptr},
                                     {"Btn_FT_AllePlatten", "Btn_FT_AlleDetails"},
                                     {"Btn_FE_AllePlatten", "Btn_FE_AlleDetails"},
                                     {"Btn_VKA_AllePlatten", nullptr}};
        for (int s = 1; s < 4; ++s) {
          seiten->setCurrentIndex(s);
          for (const char* k : knoepfe[s]) {
            if (k != nullptr) d.findChild<QAbstractButton*>(k)->click();
          }
        }
      });
    });
    for (int i = 0; i < karvelo::kBerichtArten; ++i) script_.AnswerUrl(true);
    w_->Form().M_Drucken->trigger();
  }
};

TEST_P(DruckTest, EveryReportThroughThePrintDialogAndTheFamilysFunctionKey) {
  Starten({Q(Kopie(GetParam()))}, true);
  AllesDrucken();
  QStringList geoeffnet;
  for (const auto& c : script_.Calls()) {
    if (c.kind == karvelo::ScriptedInteraktion::Kind::Url) geoeffnet << c.text;
  }
  QStringList erwartet;
  for (int i = 0; i < karvelo::kBerichtArten; ++i) {
    erwartet << QUrl::fromLocalFile(Q(Pfad(static_cast<BerichtArt>(i)))).toString();
  }
  EXPECT_EQ(geoeffnet, erwartet);

  const V allgemein(5, true), hz(6, true), vka(3, true);
  // The restraint report's overview (flag 5) has no check box in the dialog.
  V ej(7, true);
  ej[5] = false;
  {
    const PdfInhalt pdf = Lesen(BerichtArt::Allgemein, allgemein);
    EXPECT_EQ(pdf.Titel, "FertigteilStatik Allgemein");
    for (const auto& p : w_->Projekt().FT.Objekte) {
      EXPECT_TRUE(pdf.Text.contains(Q(p->PKH1().GetAnkerName()))) << p->PKH1().GetAnkerName();
    }
    for (const std::string& a : w_->Projekt().ProjDaten.Ansichten) {
      EXPECT_TRUE(pdf.Text.contains(Q("Packliste " + a))) << a;
    }
  }
  ZahlenDerPlatten(Lesen(BerichtArt::Haengezuganker, hz).Text, true);
  ZahlenDerBruestungen(Lesen(BerichtArt::Einspannanker, ej).Text, true);
  ZahlenDerSchienen(Lesen(BerichtArt::Ankerschiene, vka).Text);

  // The function key of the project's family: that report's section 1 only.
  struct Taste {
    Beispiel b;
    Qt::Key key;
    BerichtArt art;
  };
  const Taste tasten[] = {{Beispiel::Fassade, Qt::Key_F6, BerichtArt::Haengezuganker},
                          {Beispiel::Bruestung, Qt::Key_F7, BerichtArt::Einspannanker},
                          {Beispiel::Schienen, Qt::Key_F8, BerichtArt::Ankerschiene}};
  for (const Taste& t : tasten) {
    if (t.b != GetParam()) continue;
    QFile::remove(Q(Pfad(t.art)));
    script_.AnswerUrl(true);
    QTest::keyClick(w_.get(), t.key);
    const V eins = karvelo::EinzelAbschnitt(1);
    const PdfInhalt pdf = Lesen(t.art, eins);
    if (t.art == BerichtArt::Haengezuganker) ZahlenDerPlatten(pdf.Text, false);
    if (t.art == BerichtArt::Einspannanker) ZahlenDerBruestungen(pdf.Text, false);
    if (t.art == BerichtArt::Ankerschiene) ZahlenDerSchienen(pdf.Text);
  }
  EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join("\n").toStdString();
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
  EXPECT_TRUE(script_.AllAnswered());
}

INSTANTIATE_TEST_SUITE_P(Beispiele, DruckTest,
                         ::testing::Values(Beispiel::Fassade, Beispiel::Bruestung, Beispiel::Schienen),
                         [](const ::testing::TestParamInfo<Beispiel>& i) {
                           std::string n = karvelo::test::BeispielDateiname(i.param);
                           return n.substr(0, n.find('.'));
                         });

}  // namespace
