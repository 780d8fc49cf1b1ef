// A project file is the user's data, and whoever wrote it may have put markup
// into its texts: a panel named <a href="file:///…">…</a> must not become a
// link that one click hands to the desktop's opener, nor <h1 …>OK</h1> a
// green heading where the current panel's name stands. Each example project
// gets markup in every free text (panel names, remarks, header fields, view
// names, detail names, additional parts) and is opened in the window; its
// labels, trees, edits and dialogs show those characters as they are.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTreeWidget>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/F_Main.h"
#include "app/MainHooks.h"
#include "dialogs/TF_Plattendaten.h"
#include "dialogs/TF_Projekt.h"
#include "document/Dokument.h"
#include "model/panel/DruckZugAnker.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"
#include "ui_TF_Plattendaten.h"
#include "ui_TF_Projekt.h"

namespace {

using karvelo::Familie;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The markup put into the texts; every text below holds one of these, and
// none of the program's own captions does (its formula captions use <sub>).
const char* const kMarken[] = {"<a href", "<h1", "<b>", "<i>", "<p>"};

bool Markiert(const QString& text) {
  for (const char* m : kMarken) {
    if (text.contains(QLatin1String(m))) return true;
  }
  return false;
}

// A name or text with markup around `kern`: a link to a local file, a green
// heading, bold with an entity and quotes (a rich-text widget would show
// "&" for "&amp;").
std::string Markup(int32_t art, const std::string& kern) {
  switch (art % 3) {
    case 0:
      return "<a href=\"file:///etc/passwd\">" + kern + "</a>";
    case 1:
      return "<h1 style=\"color:green\">OK – " + kern + "</h1>";
    default:
      return "<b>" + kern + "</b> &amp; \"x\" 'y'";
  }
}

// Short enough for the fields that take five characters (detail names).
std::string Kurz(int32_t i) { return "<b>D" + std::to_string(i % 10); }

const std::string kBemerkung =
    "<a href=\"file:///etc/passwd\">Hinweis</a>\r\n<p>zweite &amp; Zeile</p>";

// Markup into every free text of the project.
void MarkupEinsetzen(karvelo::Dokument& d) {
  TProjektDaten& k = d.ProjDaten;
  k.Setzen(Markup(0, "Bauvorhaben"), Markup(1, "Zeile 2"), Markup(2, "Aufsteller"),
           Markup(0, "Zeile 2"), "<i>P-1</i>", "<b>1.3</b>");
  k.BV_Addresse(Markup(0, "Bauvorhaben"), Markup(1, "Zeile 2"), Markup(1, "Straße"), "<b>249</b>",
                Markup(2, "Ort"));
  k.A_Addresse(Markup(2, "Aufsteller"), Markup(0, "Zeile 2"), Markup(0, "A-Straße"), "<i>241</i>",
               Markup(1, "A-Ort"));
  k.Bau_Addresse(Markup(1, "Bauherr"), Markup(2, "B-Straße"), "<p>1</p>", Markup(0, "B-Ort"));
  k.Kunde_Addresse(Markup(0, "Auftraggeber"), Markup(1, "K-Straße"), "<h1>2</h1>",
                   Markup(2, "K-Ort"));
  k.SetBearbeiter(Markup(2, "Bearbeiter"));
  for (std::size_t i = 0; i < k.Ansichten.size(); ++i) {
    k.Ansichten[i] = "<a href=\"x\">Ansicht " + std::to_string(i + 1) + "</a>";
  }

  int32_t n = 0;
  auto objekt = [&](TFertigteilBasis& o) {
    o.PlattenName = Markup(n, "Platte " + std::to_string(n + 1));
    o.Bemerkung = kBemerkung;
    ++n;
  };
  std::vector<std::string> alteNamen;
  for (const auto& p : d.FT.Objekte) alteNamen.push_back(p->PlattenName);
  for (auto& p : d.FT.Objekte) {
    objekt(*p);
    for (TBauteil* t : {static_cast<TBauteil*>(&p->PKH1()), static_cast<TBauteil*>(&p->PKH2()),
                        &p->DZo1(), &p->DZo2(), &p->DZu1(), &p->DZu2()}) {
      t->DetailName = Kurz(n);
      if (!t->EinbauteilName.empty()) t->EinbauteilName = "<i>E";
      if (auto* dza = dynamic_cast<TDruckZugAnker*>(t); dza != nullptr && !dza->DZAName.empty()) {
        dza->DZAName = "<p>Z";
      }
    }
    for (TZusatzDetail& z : p->ZusatzDetails) {
      z.Setzen("<i>Z", "<b>K-12</b>", Markup(n, "Konsole"), z.GetAnzahl(), z.GetEM());
    }
  }
  // A panel that carries another names it: the carried panel's new name.
  for (auto& p : d.FT.Objekte) {
    const int32_t i = p->GetZusPlattenIndex();
    if (i >= 0 && i < d.FT.Anzahl() && p->GetZusPlattenName() == alteNamen[std::size_t(i)]) {
      p->SetZusPlatte(i, d.FT[i].PlattenName);
    }
  }
  for (auto& p : d.FE.Objekte) {
    objekt(*p);
    for (auto& a : p->PKE) a->DetailName = Kurz(n);
  }
  for (auto& e : d.FM.Objekte) {
    objekt(*e);
    e->VKA.SetDetailName("<b>VKA" + std::to_string(n % 10));
  }
}

const TFertigteilBasis& Objekt(const karvelo::Dokument& d, Familie f, int32_t i) {
  if (f == Familie::EJ) return d.FE[i];
  if (f == Familie::VKA) return d.FM[i];
  return d.FT[i];
}
int32_t Anzahl(const karvelo::Dokument& d, Familie f) {
  return f == Familie::EJ ? d.FE.Anzahl() : f == Familie::VKA ? d.FM.Anzahl() : d.FT.Anzahl();
}

class KlartextTest : public karvelo::test::FensterTest {
 protected:
  static QTreeWidget& Baum(TF_Main& w, Familie f) {
    Ui::TF_Main& u = w.Form();
    return f == Familie::EJ    ? *u.TV_Projekt_PKE
           : f == Familie::VKA ? *u.TV_Projekt_VKA
                               : *u.TV_Projekt;
  }

  // Every label of `w` showing a marked text shows it as plain characters
  // (a label in plain text has no link and no heading). Returns how many
  // labels showed one.
  static int LabelsPruefen(QWidget& w, const char* wo) {
    int n = 0;
    for (QLabel* l : w.findChildren<QLabel*>()) {
      if (!Markiert(l->text())) continue;
      ++n;
      EXPECT_EQ(l->textFormat(), Qt::PlainText) << wo << ": " << l->objectName().toStdString()
                                                << " \"" << l->text().toStdString() << "\"";
    }
    return n;
  }

  // The texts of a tree's items, all levels.
  static QStringList Knoten(const QTreeWidget& t) {
    QStringList out;
    std::vector<const QTreeWidgetItem*> offen;
    for (int i = 0; i < t.topLevelItemCount(); ++i) offen.push_back(t.topLevelItem(i));
    while (!offen.empty()) {
      const QTreeWidgetItem* k = offen.back();
      offen.pop_back();
      out << k->text(0);
      for (int i = 0; i < k->childCount(); ++i) offen.push_back(k->child(i));
    }
    return out;
  }

  // Shows the dialog the command opens, runs `pruefen` on it and cancels.
  void DialogPruefen(const std::function<void()>& oeffnen,
                     const std::function<void(QDialog&)>& pruefen) {
    script_.AnswerDialog(QDialog::Rejected, [&](QDialog& d) {
      d.show();
      pruefen(d);
      d.reject();
    });
    oeffnen();
    EXPECT_TRUE(script_.AllAnswered());
  }
};

TEST_F(KlartextTest, ProjectTextsWithMarkupShowAsTheirCharactersEverywhere) {
  const char* const beispiele[] = {"fassade.krv", "bruestung.krv", "schienen.krv"};
  for (const char* beispiel : beispiele) {
    SCOPED_TRACE(beispiel);
    // The example with markup in every text, written as the program writes
    // it (so the file is one the reader takes).
    std::ifstream quelle(KARVELO_TEST_DATA + "/beispiele/" + beispiel, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(quelle), {}};
    karvelo::Dokument d;
    ASSERT_TRUE(d.AusText(bytes, beispiel).Ok());
    MarkupEinsetzen(d);
    const QString pfad = home_.filePath(QStringLiteral("markup_%1").arg(beispiel));
    {
      std::ofstream ziel(pfad.toStdString(), std::ios::binary);
      ziel << d.DateiText();
    }

    auto w = karvelo::test::TestFenster(programm_, home_, true);
    w->ProjektOeffnen(pfad);
    ASSERT_EQ(w->DateiPfad, pfad);
    const karvelo::Dokument& p = w->Projekt();
    ASSERT_EQ(p.FT[0].PlattenName, d.FT[0].PlattenName);
    ASSERT_EQ(p.ProjDaten.GetBauvorhaben(), d.ProjDaten.GetBauvorhaben());

    // The window: the current object's name, the trees, the pages' labels.
    int gezeigt = 0;
    const std::pair<Familie, QAction*> familien[] = {{Familie::HZ, w->Form().M_PKH},
                                                     {Familie::EJ, w->Form().M_PKE},
                                                     {Familie::VKA, w->Form().M_VKA}};
    for (const auto& [f, aktion] : familien) {
      aktion->trigger();
      const TFertigteilBasis* o = w->AktuellesObjekt(f);
      ASSERT_NE(o, nullptr);
      QLabel& aktuell = *w->Form().LB_AktuellePlatte;
      EXPECT_EQ(aktuell.text(), Q(o->PlattenName));
      EXPECT_EQ(aktuell.textFormat(), Qt::PlainText);
      const QStringList knoten = Knoten(Baum(*w, f));
      for (int32_t i = 0; i < Anzahl(p, f); ++i) {
        const std::string& name = Objekt(p, f, i).PlattenName;
        EXPECT_TRUE(knoten.contains(Q(name))) << name;
      }
      gezeigt += LabelsPruefen(*w, "main window");
    }
    EXPECT_GT(gezeigt, 0) << "no label of the window showed a project text";

    // The dialogs that show the project's texts.
    for (const Familie f : {Familie::HZ, Familie::EJ, Familie::VKA}) {
      DialogPruefen([&] { w->Hooks().PlattendatenZeigen(f, 0); },
                    [&](QDialog& dlg) {
                      auto& pd = dynamic_cast<TF_Plattendaten&>(dlg);
                      EXPECT_EQ(pd.Form().TE_Fertigteil->text(), Q(Objekt(p, f, 0).PlattenName));
                      EXPECT_EQ(pd.Form().M_Bemerkung->toPlainText(),
                                Q(kBemerkung).replace("\r\n", "\n"));
                      LabelsPruefen(pd, "panel data");
                    });
    }
    DialogPruefen([&] { w->Form().TBtn_Details->trigger(); },
                  [&](QDialog& dlg) { LabelsPruefen(dlg, "details"); });
    DialogPruefen([&] { w->Form().M_Ansichten->trigger(); },
                  [&](QDialog& dlg) {
                    auto* name = dlg.findChild<QLabel*>("LB_Ue_HZ_Platten_0");
                    ASSERT_NE(name, nullptr);
                    // A name longer than the name column is cut short in its
                    // middle; what shows are its own characters, and the
                    // tooltip holds it whole.
                    const QString ganz = Q(p.FT[0].PlattenName);
                    const QStringList teile = name->text().split(QChar(0x2026));
                    EXPECT_TRUE(ganz.startsWith(teile.front()) && ganz.endsWith(teile.back()))
                        << name->text().toStdString();
                    QTextDocument tipp;
                    tipp.setHtml(name->toolTip());
                    EXPECT_EQ(tipp.toPlainText(), ganz);
                    EXPECT_GT(LabelsPruefen(dlg, "views"), 0);
                  });
    DialogPruefen([&] { w->Form().TBtn_Print->trigger(); },
                  [&](QDialog& dlg) {
                    QStringList alle;
                    for (QTreeWidget* t : dlg.findChildren<QTreeWidget*>()) alle << Knoten(*t);
                    EXPECT_TRUE(alle.contains(Q(p.FT[0].PlattenName)));
                    LabelsPruefen(dlg, "print selection");
                  });
    DialogPruefen([&] { w->Form().TBtn_ProjektDaten->trigger(); },
                  [&](QDialog& dlg) {
                    auto& pd = dynamic_cast<TF_Projekt&>(dlg);
                    EXPECT_EQ(pd.Form().TE_Bauvorhaben->text(), Q(p.ProjDaten.GetBauvorhaben()));
                    LabelsPruefen(pd, "project data");
                  });
    EXPECT_TRUE(script_.Unexpected().isEmpty()) << script_.Unexpected().join("; ").toStdString();
  }
}

}  // namespace
