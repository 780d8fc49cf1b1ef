// The details dialog, its accessory selection and the print selection in
// the real window: made once after it, opened by the toolbar's details
// command and the print command, the names and accessories the user changed
// written back into the parts when the details dialog closed with
// "Übernehmen" and nothing when it closed otherwise, and the print
// selection driving the report hand-off with the flags it set.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "app/bericht/BerichtUebergabe.h"
#include "core/Hilfsfunktionen.h"
#include "dialogs/TF_Details.h"
#include "dialogs/TF_Drucken.h"
#include "dialogs/TF_Zubehoer.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Warten.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"
#include "ui_TF_Details.h"
#include "ui_TF_Drucken.h"
#include "ui_TF_Zubehoer.h"

namespace {

using karvelo::BerichtArt;
using karvelo::DialogNr;
using karvelo::Familie;
using karvelo::ScriptedInteraktion;

class DialogeDetailsTest : public karvelo::test::FensterTest {
 protected:
  std::unique_ptr<TF_Main> Start(bool hausmodus = false) {
    return karvelo::test::TestFenster(programm_, home_, hausmodus);
  }

  template <class T = QWidget>
  static T& Kind(QWidget& d, const QString& name) {
    T* w = d.findChild<T*>(name);
    if (w == nullptr) throw std::logic_error("no control " + name.toStdString());
    return *w;
  }
  static void Klicken(QTreeWidget& t, QTreeWidgetItem* k) {
    const QRect r = t.visualItemRect(k);
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 30, r.center().y()));
  }
  // Types a name and leaves the edit, as the user does.
  static void Tippen(QLineEdit& e, const QString& text) {
    e.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    e.selectAll();
    QTest::keyClicks(&e, text);
    QTest::keyClick(&e, Qt::Key_Tab);
    QApplication::processEvents();
  }
  // The texts of the hanger tree's first panel's parts.
  static QStringList Teile(TF_Main& w) {
    QStringList t;
    QTreeWidgetItem* k = w.Form().TV_Projekt->topLevelItem(0);
    for (int i = 0; k != nullptr && i < k->childCount(); ++i) t << k->child(i)->text(0);
    return t;
  }
};

TEST_F(DialogeDetailsTest, MadeAfterTheWindowAndTheirCommandsAreEnabled) {
  auto w = Start();
  for (const DialogNr n : {DialogNr::Drucken, DialogNr::Details, DialogNr::Zubehoer}) {
    QDialog* d = w->DialogListe().Dialog(n);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->parentWidget(), w.get());
  }
  EXPECT_TRUE(w->Form().TBtn_Details->isEnabled());
  EXPECT_TRUE(w->Form().M_Drucken->isEnabled());
  EXPECT_TRUE(w->Form().TBtn_Print->isEnabled());
  const karvelo::DialogAufrufe& a = w->DialogListe().Aufrufe();
  EXPECT_TRUE(a.DruckAuswahlZeigen && a.ZubehoerWaehlen);
}

TEST_F(DialogeDetailsTest, TakenOverNamesReachThePartsAndTheTrees) {
  auto w = Start();
  karvelo::Dokument& dok = w->Editor().Projekt();
  const std::string hanger = dok.FT[0].PKH1().GetAnkerName();
  w->Form().M_PKE->trigger();
  script_.AnswerDialog(QDialog::Accepted, [&](QDialog& d) {
    auto& det = dynamic_cast<TF_Details&>(d);
    det.show();
    // A typed name is taken when its edit loses the focus, which an edit of
    // a window not yet active never gets: the dialog is waited for (a busy
    // machine activates it late).
    EXPECT_TRUE(karvelo::test::WartenBis([&] {
      det.activateWindow();
      (void)QTest::qWaitForWindowActive(&det, 100);
      return det.isActiveWindow();
    })) << "the dialog never became the active window";
    // The section of the family shown is the one expanded.
    EXPECT_FALSE(det.SichtHZ);
    EXPECT_TRUE(det.SichtEJ);
    EXPECT_EQ(det.windowTitle(), "Verwendete Details");
    for (int r = 0; r < det.Listen.HZ.GetLaenge(); ++r) {
      if (det.Listen.HZ.Details[static_cast<std::size_t>(r)].Bezeichnung == hanger) {
        Tippen(Kind<QLineEdit>(det, QString("Det_TE_HZ_Details_%1").arg(r)), "HX");
      }
    }
    Tippen(Kind<QLineEdit>(det, "Det_TE_EJ_Details_0"), "EJ7");
    Tippen(Kind<QLineEdit>(det, "Det_TE_MB_Details_0"), "K1");
    det.Form().Btn_Aktualisieren->click();
  });
  w->Form().TBtn_Details->trigger();
  EXPECT_TRUE(script_.AllAnswered());
  // Typing switched automatic naming off: the names stay as typed.
  EXPECT_EQ(dok.Detailbenennung(), Detailnamen::AusDatei);
  EXPECT_EQ(dok.FT[0].PKH1().DetailName, "HX");
  EXPECT_EQ(dok.FT[0].PKH2().DetailName, "HX");
  for (const auto& a : dok.FE[0].PKE) EXPECT_EQ(a->DetailName, "EJ7");
  EXPECT_EQ(dok.FM[0].VKA.GetDetailName(), "K1");
  // The trees show the new names; the inventory knows them.
  EXPECT_TRUE(Teile(*w).contains(QString::fromStdString("HX     " + hanger)));
  EXPECT_EQ(dok.DetailKontrolle(hanger, dok.FT[0].PKH1().Einbauteil), "HX");
  // The hanger page shows the hanger's new name.
  auto* label = qobject_cast<QLabel*>(w->Seite(Familie::HZ).Control("LB_Detail_PKH"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "HX");
}

// Closed without "Übernehmen" (its close box) the dialog hands nothing
// back: neither the names the naming buttons gave nor a typed one, nor the
// naming switch. Taken over, the deleted names reach the parts.
TEST_F(DialogeDetailsTest, ClosedWithoutTakingOverTheDialogHandsNothingBack) {
  auto w = Start();
  karvelo::Dokument& dok = w->Editor().Projekt();
  const std::string alt = dok.FT[0].PKH1().DetailName;
  const std::string text = dok.DateiText();
  const Detailnamen benennung = dok.Detailbenennung();
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "Übernehmen" : "close box");
    script_.AnswerDialog(ok ? QDialog::Accepted : QDialog::Rejected, [&](QDialog& d) {
      auto& det = dynamic_cast<TF_Details&>(d);
      det.show();
      EXPECT_TRUE(det.SichtHZ);
      det.Form().Btn_DetailsLoeschen->click();
      if (ok) {
        det.Form().Btn_Aktualisieren->click();
      } else {
        Kind<QLineEdit>(det, "Det_TE_EJ_Details_0").setText("verloren");
        det.close();
      }
    });
    w->Form().TBtn_Details->trigger();
    EXPECT_TRUE(script_.AllAnswered());
    if (ok) break;
    ASSERT_FALSE(alt.empty());
    EXPECT_EQ(dok.FT[0].PKH1().DetailName, alt);
    EXPECT_EQ(dok.Detailbenennung(), benennung);
    EXPECT_TRUE(dok.DateiText() == text)
        << "the dialog closed with its close box changed the project";
  }
  EXPECT_EQ(dok.FT[0].PKH1().DetailName, "");
  EXPECT_EQ(dok.FE[0].PKE[0]->DetailName, "");
  EXPECT_EQ(dok.Detailbenennung(), Detailnamen::AusDatei);
}

TEST_F(DialogeDetailsTest, AccessoriesOfADetailInHouseMode) {
  auto w = Start(true);
  karvelo::Dokument& dok = w->Editor().Projekt();
  Zub_FHB = {TZubehoer("FHB II 16x125", "A-1", "P", 2, 16, 2, 4.5f)};
  // The accessory selection on its own: OK takes the slot chosen, Cancel
  // leaves the detail's plaetze.
  karvelo::DialogAufrufe& a = w->DialogListe().Aufrufe();
  TZubehoerArray plaetze(12);
  plaetze[3] = TZubehoer("alt", "A-0", "L", 1, 1, 1, 1.0f);
  script_.AnswerDialog(QDialog::Rejected, [](QDialog& d) {
    auto& z = dynamic_cast<TF_Zubehoer&>(d);
    z.show();
    EXPECT_EQ(Kind<QLineEdit>(z, "TE_Zubehoer_3").text(), "alt");
    z.Zub_Liste[3].reset();
    z.reject();
  });
  EXPECT_FALSE(a.ZubehoerWaehlen(plaetze));
  EXPECT_EQ(plaetze[3]->GetBezeichnung(), "alt");
  script_.AnswerDialog(QDialog::Accepted, [](QDialog& d) {
    auto& z = dynamic_cast<TF_Zubehoer&>(d);
    z.show();
    z.Zub_Liste[1] = Zub_FHB[0];
    z.accept();
  });
  EXPECT_TRUE(a.ZubehoerWaehlen(plaetze));
  EXPECT_EQ(plaetze.size(), 12u);
  EXPECT_EQ(plaetze[1]->GetBezeichnung(), "FHB II 16x125");
  EXPECT_EQ(plaetze[3]->GetBezeichnung(), "alt");

  // From the details dialog: a restraint detail's plaetze reach every
  // anchor when the dialog is taken over, none when it is closed.
  a.ZubehoerWaehlen = [](TZubehoerArray& z) {
    z.resize(std::max<std::size_t>(z.size(), 2));
    z[1] = TZubehoer("Mutter M16", "A-2", "P", 4, 3, 1, 0.5f);
    return true;
  };
  for (const bool ok : {false, true}) {
    script_.AnswerDialog(ok ? QDialog::Accepted : QDialog::Rejected, [ok](QDialog& d) {
      auto& det = dynamic_cast<TF_Details&>(d);
      det.show();
      Kind<QPushButton>(det, "Det_Btn_EJ_Zubehoer_0").click();
      if (ok) {
        det.Form().Btn_Aktualisieren->click();
      } else {
        det.reject();
      }
    });
    w->Form().TBtn_Details->trigger();
    if (ok) break;
    for (const auto& anker : dok.FE[0].PKE) {
      EXPECT_TRUE(anker->Zubehoer.size() < 2 || !anker->Zubehoer[1].has_value());
    }
  }
  for (const auto& anker : dok.FE[0].PKE) {
    ASSERT_GE(anker->Zubehoer.size(), 2u);
    ASSERT_TRUE(anker->Zubehoer[1].has_value());
    EXPECT_EQ(anker->Zubehoer[1]->GetBezeichnung(), "Mutter M16");
  }
  Zub_FHB.clear();
}

TEST_F(DialogeDetailsTest, PrintSelectionDrivesTheReportsWithTheFlagsItSet) {
  auto w = Start();
  auto* uebergabe = karvelo::BerichtUebergabe::Von(*w);
  ASSERT_NE(uebergabe, nullptr);
  // Recording reports: which ones, with which sections and which objects chosen.
  struct Aufruf {
    BerichtArt art;
    std::vector<bool> flags;
    bool elementGewaehlt;
  };
  std::vector<Aufruf> aufrufe;
  for (int i = 0; i < karvelo::kBerichtArten; ++i) {
    const auto art = static_cast<BerichtArt>(i);
    uebergabe->Einstiege[static_cast<std::size_t>(i)] =
        [&aufrufe, art](const karvelo::Dokument& d, const std::vector<bool>& flags,
                        const std::string& pfad, const MeldungAnzeigen&,
                        const karvelo::Programmeinstellungen&, karvelo::Fortschritt*) {
          aufrufe.push_back({art, flags, d.FM[0].Drucken});
          QFile f(QString::fromStdString(pfad));
          return f.open(QIODevice::WriteOnly) && f.write("%PDF-1.5\n") > 0;
        };
  }
  w->Form().M_VKA->trigger();
  // Cancel: nothing written; the boxes keep what was ticked.
  script_.AnswerDialog(QDialog::Rejected, [](QDialog& d) {
    auto& p = dynamic_cast<TF_Drucken&>(d);
    p.show();
    EXPECT_EQ(p.Form().PC_Druck->currentIndex(), 3);
    EXPECT_TRUE(p.Form().Ch_VKA_Kurz->isChecked());
    p.Form().Ch_Hinweise->setChecked(true);
    p.Form().Btn_Abbr->click();
  });
  w->Form().M_Drucken->trigger();
  EXPECT_TRUE(aufrufe.empty());
  EXPECT_TRUE(uebergabe->Auswahl().Ch_Hinweise);

  // The element on the page is preselected (and stays so after Cancel).
  script_.AnswerDialog(QDialog::Accepted, [&w](QDialog& d) {
    auto& p = dynamic_cast<TF_Drucken&>(d);
    p.show();
    EXPECT_TRUE(p.Form().Ch_Hinweise->isChecked());
    EXPECT_TRUE(w->Projekt().FM[0].Drucken);
    p.Form().Btn_OK->click();
  });
  script_.AnswerUrl(true);
  script_.AnswerUrl(true);
  w->Form().TBtn_Print->trigger();
  ASSERT_EQ(aufrufe.size(), 2u);
  EXPECT_EQ(aufrufe[0].art, BerichtArt::Allgemein);
  EXPECT_EQ(aufrufe[0].flags, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(aufrufe[1].art, BerichtArt::Ankerschiene);
  EXPECT_EQ(aufrufe[1].flags, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(aufrufe[1].elementGewaehlt);
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

// The print command writes the channel report for real from what the dialog
// chose, and opens it.
TEST_F(DialogeDetailsTest, PrintSelectionWritesTheChannelReport) {
  auto w = Start();
  w->Form().M_VKA->trigger();
  script_.AnswerDialog(QDialog::Accepted, [](QDialog& d) {
    auto& p = dynamic_cast<TF_Drucken&>(d);
    p.show();
    p.Form().Btn_VKA_AllePlatten->click();
    p.Form().Btn_OK->click();
  });
  script_.AnswerUrl(true);
  w->Form().M_Drucken->trigger();
  const QString pfad = QString::fromStdString(
      karvelo::BerichtPfad(karvelo::BerichtOrdner(), BerichtArt::Ankerschiene));
  EXPECT_TRUE(QFileInfo(pfad).size() > 1000) << pfad.toStdString();
  EXPECT_TRUE(w->Projekt().FM[0].Drucken);
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty()) << script_.Unexpected().join("; ").toStdString();
}

// The print command writes the panel-hanger statics for real with every
// section the dialog offers in in-house mode, the panels and their details
// chosen in its tree, and opens it.
TEST_F(DialogeDetailsTest, PrintSelectionWritesTheHangerReport) {
  auto w = Start(true);
  script_.AnswerDialog(QDialog::Accepted, [](QDialog& d) {
    auto& p = dynamic_cast<TF_Drucken&>(d);
    p.show();
    p.Form().PC_Druck->setCurrentIndex(1);
    for (QCheckBox* c :
         {p.Form().Ch_Grundlagen, p.Form().Ch_PlattenStatik, p.Form().Ch_Massenermittlung,
          p.Form().Ch_Einbauplaene, p.Form().Ch_Kundenzeichnungen, p.Form().Ch_Knicken}) {
      c->setChecked(true);
    }
    p.Form().Btn_FT_AllePlatten->click();
    p.Form().Btn_FT_AlleDetails->click();
    p.Form().Btn_OK->click();
  });
  script_.AnswerUrl(true);
  w->Form().M_Drucken->trigger();
  const QString pfad = QString::fromStdString(
      karvelo::BerichtPfad(karvelo::BerichtOrdner(), BerichtArt::Haengezuganker));
  EXPECT_TRUE(QFileInfo(pfad).size() > 10000) << pfad.toStdString();
  EXPECT_TRUE(w->Projekt().FT[0].Drucken);
  EXPECT_TRUE(w->Projekt().FT[0].PKH1().Drucken);
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty()) << script_.Unexpected().join("; ").toStdString();
}

}  // namespace
