// The project editor without widgets: for each command, what follows it
// (objects recalculated, tree entries with their texts, page views, part
// scripts, page routines, the current name, a question with its answers).

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "dialoglogik/DialogAufrufe.h"
#include "dialoglogik/FT_TypLogik.h"
#include "dialoglogik/PlattendatenLogik.h"
#include "document/PlattenNamen.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/HZErgebnis.h"
#include "pages/PKE_Ansicht.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "pages/VKA_Eingaben.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace projekt_editor_test {

namespace {

using karvelo::Familie;
using karvelo::TBedienung;
using karvelo::TFolgen;
using karvelo::TNachher;
using karvelo::TObjektVerweis;
using karvelo::TProjektEditor;

template <class T>
karvelo::TEingabe<T> Zeile(const std::vector<karvelo::TEingabe<T>>& zeilen,
                           const std::string& name) {
  for (const auto& z : zeilen) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return zeilen.front();
}

std::vector<Familie> AnsichtsFamilien(const TFolgen& f) {
  std::vector<Familie> v;
  for (const auto& [fam, a] : f.Ansichten) v.push_back(fam);
  return v;
}

class ProjektEditorTest : public karvelo::test::GlobalsTest {
 public:
  TProjektEditor editor_;
  karvelo::Dokument& d_ = editor_.Projekt();

  TFolgen HZ(const std::string& name, const std::string& text) {
    return editor_.Eingabe(Zeile(karvelo::PKH_Eingabezeilen(), name), text);
  }
  TFolgen EJ(const std::string& name, const std::string& text) {
    return editor_.Eingabe(Zeile(karvelo::PKE_Eingaben([] { return false; }), name), text);
  }
  // `n` panels on hangers; panel i + 1 carries panel i.
  void Kette(int32_t n) {
    while (d_.FT.Anzahl() < n) d_.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    for (int32_t i = 0; i + 1 < n; ++i) {
      d_.FT[i].PlattenName = "P" + std::to_string(i);
      d_.FT[i].SetVerbindung(i + 1);
      d_.FT[i + 1].SetZusPlatte(i, "P" + std::to_string(i));
    }
  }
};

// One committed edit per kind of follow-up, on each family.
TEST_F(ProjektEditorTest, EachCommitNamesWhatFollowsIt) {
  struct Fall {
    const char* was;
    std::function<TFolgen(ProjektEditorTest&)> eingabe;
    std::vector<TObjektVerweis> berechnet;
    bool baum;
    std::vector<Familie> ansichten;
    bool skripte;
    std::vector<std::pair<Familie, TNachher>> seiten;
  };
  const std::vector<Fall> faelle = {
      // A size: tree entry, anchor display, recalculation with the scripts.
      {"hanger panel height",
       [](ProjektEditorTest& t) { return t.HZ("TE_FTGeo_Hoehe", "250"); },
       {{Familie::HZ, 0}},
       true,
       {Familie::HZ, Familie::HZ},
       true,
       {}},
      // The page's binding of a row is the same command.
      {"hanger panel height through the page's binding",
       [](ProjektEditorTest& t) {
         return karvelo::Binden(Zeile(karvelo::PKH_Eingabezeilen(), "TE_FTGeo_Hoehe"), t.editor_)
             .Eingabe("260", true);
       },
       {{Familie::HZ, 0}},
       true,
       {Familie::HZ, Familie::HZ},
       true,
       {}},
      // A wind value: the driver alone.
      {"hanger wind pressure",
       [](ProjektEditorTest& t) { return t.HZ("TE_q_ds", "1,2"); },
       {{Familie::HZ, 0}},
       false,
       {Familie::HZ},
       true,
       {}},
      // A refused value still ends in the driver (the page shows it again).
      {"hanger height refused",
       [](ProjektEditorTest& t) { return t.HZ("TE_FTGeo_Hoehe", "0"); },
       {{Familie::HZ, 0}},
       false,
       {Familie::HZ, Familie::HZ},
       true,
       {}},
      {"restraint panel width",
       [](ProjektEditorTest& t) { return t.EJ("TE_FEGeo_Breite", "310"); },
       {{Familie::EJ, 0}},
       true,
       {Familie::EJ, Familie::EJ},
       false,
       {}},
      {"restraint profile length",
       [](ProjektEditorTest& t) { return t.EJ("TE_PKE_ProfilLaenge", "523"); },
       {{Familie::EJ, 0}},
       true,
       {Familie::EJ},
       false,
       {}},
      {"channel load",
       [](ProjektEditorTest& t) {
         return t.editor_.Eingabe(karvelo::VKA_LastEingabe(karvelo::VKA_LastArt::Zug, 0), "6");
       },
       {{Familie::VKA, 0}},
       false,
       {Familie::VKA},
       false,
       {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const TFolgen r = f.eingabe(*this);
    EXPECT_EQ(r.Berechnet, f.berechnet);
    EXPECT_EQ(!r.BaumEintraege.empty(), f.baum);
    EXPECT_EQ(AnsichtsFamilien(r), f.ansichten);
    // The 3D view loads the scripts of the panel the command names: the
    // current one.
    EXPECT_EQ(r.SkripteNeu,
              f.skripte ? std::optional<int32_t>(editor_.Projekt().FT.AktuellIndex) : std::nullopt);
    EXPECT_EQ(r.Seiten, f.seiten);
    EXPECT_FALSE(r.Texte.empty());  // the edit shows the value in force
    EXPECT_FALSE(r.Frage.has_value());
  }
}

// The channel page's anchor display reads its own controls: the editor
// leaves it to the page and recalculates nothing itself.
TEST_F(ProjektEditorTest, ChannelAnchorFollowUpIsThePagesOwn) {
  karvelo::TEingabe<TSchieneFertigteil> anker;
  anker.Name = "TE_Probe";
  anker.Setzen = [](TSchieneFertigteil&, float) {};
  anker.Lesen = [](const TSchieneFertigteil&) { return 1.0f; };
  anker.Nachher = TNachher::Anker;
  const TFolgen r = editor_.Eingabe(anker, "1");
  EXPECT_TRUE(r.Berechnet.empty());
  EXPECT_TRUE(r.Ansichten.empty());
  EXPECT_EQ(r.Seiten, (std::vector<std::pair<Familie, TNachher>>{{Familie::VKA, TNachher::Anker}}));
  karvelo::TEingabe<TFertigteilHZ> platte;
  platte.Name = "TE_Probe";
  platte.Setzen = [](TFertigteilHZ&, float) {};
  platte.Lesen = [](const TFertigteilHZ&) { return 1.0f; };
  platte.Nachher = TNachher::Platte;
  EXPECT_EQ(editor_.Eingabe(platte, "1").Seiten,
            (std::vector<std::pair<Familie, TNachher>>{{Familie::HZ, TNachher::Platte}}));
}

// The views are those the pages computed from the model before: the anchor
// display, then the results of the recalculated panel with the wind inputs'
// enabled states.
TEST_F(ProjektEditorTest, ViewsAreTheAnchorDisplayThenTheResults) {
  const TFolgen r = HZ("TE_FTGeo_Breite", "410");
  ASSERT_EQ(r.Ansichten.size(), 2u);
  const TFertigteilHZ& p = d_.FT.Aktuell();
  EXPECT_FLOAT_EQ(p.GetBreite(), 4100);
  EXPECT_EQ(r.Ansichten[0].second.Texte, karvelo::PKH_AnkerNeuAnsicht(p).Texte);
  karvelo::TSeitenAnsicht erwartet = karvelo::PKH_Ansicht(PKH_Ergebnis(p));
  karvelo::PKH_WindFreigabe(p, erwartet);
  EXPECT_EQ(r.Ansichten[1].second.Texte, erwartet.Texte);
  EXPECT_EQ(r.Ansichten[1].second.Aktiv, erwartet.Aktiv);

  const TFolgen e = editor_.AnkerNeu(Familie::EJ, -1);
  ASSERT_EQ(e.Ansichten.size(), 2u);
  EXPECT_EQ(e.Ansichten[1].second.Texte,
            karvelo::PKE_Ansicht(PKE_Ergebnis(d_.FE.Aktuell(), -1)).Texte);
}

// A commit on a carried panel recalculates the panels that carry it, in
// the order of the hand-over.
TEST_F(ProjektEditorTest, CarriedPanelHandsItsLoadsOnToTheCarryingPanels) {
  Kette(3);
  d_.FT.AktuellIndex = 0;
  const TFolgen r = HZ("TE_FTGeo_Hoehe", "400");
  EXPECT_EQ(r.Berechnet,
            (std::vector<TObjektVerweis>{{Familie::HZ, 0}, {Familie::HZ, 1}, {Familie::HZ, 2}}));
  EXPECT_EQ(d_.FT[1].GetZusatzLast(), d_.FT[0].DZu1().GetDrucklast());
  // The 3D view loads the scripts of the panel edited, not of those that
  // carry it.
  EXPECT_EQ(r.SkripteNeu, std::optional<int32_t>(0));
  // The last panel carries nothing: only itself.
  d_.FT.AktuellIndex = 2;
  const TFolgen letzte = HZ("TE_FTGeo_Hoehe", "300");
  EXPECT_EQ(letzte.Berechnet, (std::vector<TObjektVerweis>{{Familie::HZ, 2}}));
  EXPECT_EQ(letzte.SkripteNeu, std::optional<int32_t>(2));
}

// The tree entry is taken when the row asks for it, with the object's name
// and the texts of its parts (detail names first aligned with the
// inventory).
TEST_F(ProjektEditorTest, TreeEntryHoldsTheObjectsTexts) {
  d_.FE.Aktuell().PlattenName = "Brüstung";
  const TFolgen r = EJ("TE_FEGeo_Hoehe", "120");
  ASSERT_EQ(r.BaumEintraege.size(), 1u);
  const karvelo::TBaumEintrag& e = r.BaumEintraege.front();
  EXPECT_EQ(e.F, Familie::EJ);
  EXPECT_EQ(e.Index, 0);
  EXPECT_EQ(e.Knoten.Text, "Brüstung");
  EXPECT_EQ(e.Knoten.Kinder, karvelo::BaumKinder(d_.FE.Aktuell()));
  EXPECT_TRUE(r.InventarNeu);
}

// Made with the window's settings, the editor writes its texts, and its
// project its file messages, in the settings' language, whatever language
// the window global or the calling thread holds; a switch of the settings
// counts from the next command on.
TEST_F(ProjektEditorTest, TextsAreInTheLanguageOfTheSettingsAtEachCommand) {
  using karvelo::kDeutsch;
  using karvelo::kEnglisch;
  karvelo::Programmeinstellungen einstellungen;
  einstellungen.Sprache = kEnglisch;
  TProjektEditor ed(einstellungen);
  karvelo::Dokument& d = ed.Projekt();
  d.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  d.FM[1].PlattenName = "Zwei";
  d.FM.AktuellIndex = 1;
  const auto frage = [&ed] {
    const TFolgen f = ed.LoeschenFragen(Familie::VKA);
    return f.Frage ? f.Frage->Text : std::string();
  };
  const auto erwartet = [](int32_t sprache) {
    return GetStringFromResource(9, sprache) + "Zwei" + GetStringFromResource(8, sprache);
  };
  ASSERT_NE(erwartet(kDeutsch), erwartet(kEnglisch));
  EXPECT_EQ(frage(), erwartet(kEnglisch));
  einstellungen.Sprache = kDeutsch;
  {
    const karvelo::SprachBereich thread(kEnglisch);
    EXPECT_EQ(frage(), erwartet(kDeutsch));
  }

  // A file that is no project: the refusal in the settings' language.
  const auto meldung = [](karvelo::Dokument& dok) {
    return dok.AusText("kein Projekt", "p.krv").Meldung;
  };
  karvelo::Dokument ohne;  // without settings: the thread's language
  const std::string deutsch = meldung(ohne);
  const std::string englisch = [&] {
    const karvelo::SprachBereich thread(kEnglisch);
    return meldung(ohne);
  }();
  ASSERT_NE(deutsch, englisch);
  EXPECT_EQ(meldung(d), deutsch);
  einstellungen.Sprache = kEnglisch;
  EXPECT_EQ(meldung(d), englisch);
}

TEST_F(ProjektEditorTest, DeletingAsksFirstAndOkDeletes) {
  struct Fall {
    Familie f;
    int32_t frageId;  // the question's opening text
  };
  for (const Fall& fall : {Fall{Familie::HZ, 7}, Fall{Familie::EJ, 7}, Fall{Familie::VKA, 9}}) {
    SCOPED_TRACE(static_cast<int>(fall.f));
    TProjektEditor ed;
    // The last object of a family is never deleted: no question.
    EXPECT_FALSE(ed.LoeschenFragen(fall.f).Frage.has_value());
    karvelo::Dokument& d = ed.Projekt();
    switch (fall.f) {
      case Familie::HZ:
        d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
        d.FT[1].PlattenName = "Zwei";
        d.FT.AktuellIndex = 1;
        break;
      case Familie::EJ:
        d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
        d.FE[1].PlattenName = "Zwei";
        d.FE.AktuellIndex = 1;
        break;
      case Familie::VKA:
        d.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
        d.FM[1].PlattenName = "Zwei";
        d.FM.AktuellIndex = 1;
        break;
    }
    const TFolgen frage = ed.LoeschenFragen(fall.f);
    ASSERT_TRUE(frage.Frage.has_value());
    const karvelo::TEntscheidung& e = *frage.Frage;
    EXPECT_EQ(e.Text, karvelo::Zeichenkette(fall.frageId) + "Zwei" + karvelo::Zeichenkette(8));
    EXPECT_TRUE(e.Warnung);
    EXPECT_EQ(e.Vorgabe, karvelo::TAntwort::Ok);
    EXPECT_EQ(e.Knoepfe, (std::vector<karvelo::TAntwort>{karvelo::TAntwort::Ok,
                                                         karvelo::TAntwort::Abbrechen}));
    EXPECT_EQ(karvelo::ObjektAnzahl(d, fall.f), 2);  // nothing deleted by asking
    ASSERT_EQ(e.Aktionen.size(), 1u);
    EXPECT_EQ(e.Aktionen[0].first, karvelo::TAntwort::Ok);
    const TFolgen ok = e.Aktionen[0].second();
    EXPECT_EQ(karvelo::ObjektAnzahl(d, fall.f), 1);
    EXPECT_EQ(karvelo::AktuellerIndex(d, fall.f), 0);
    EXPECT_EQ(ok.BaeumeNeu, std::vector<Familie>{fall.f});
    EXPECT_EQ(ok.Seiten, (std::vector<std::pair<Familie, TNachher>>{{fall.f, TNachher::Platte}}));
    EXPECT_TRUE(ok.InventarNeu);
  }
}

TEST_F(ProjektEditorTest, SortingRefillsEveryTreeAndPage) {
  d_.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  d_.FT[0].PlattenName = "2";
  d_.FT[1].PlattenName = "1";
  d_.FT.AktuellIndex = 1;
  const TFolgen r = editor_.Sortieren();
  EXPECT_EQ(d_.FT[0].PlattenName, "1");
  EXPECT_EQ(d_.FT.AktuellIndex, 0);
  EXPECT_EQ(r.BaeumeNeu, (std::vector<Familie>{Familie::HZ, Familie::EJ, Familie::VKA}));
  EXPECT_EQ(r.Seiten.size(), 3u);
  for (const auto& [f, folge] : r.Seiten) EXPECT_EQ(folge, TNachher::Platte);
  EXPECT_TRUE(r.InventarNeu);
}

// What the inventory holds: each detail's name, pieces and panels.
std::vector<std::string> InventarText(const karvelo::Dokument& d) {
  std::vector<std::string> t;
  for (const TDetailListe* l : {&d.Inventar, &d.ZusatzInv}) {
    for (const TDetail& x : l->Details) {
      t.push_back(x.Name + " " + std::to_string(x.Anzahl) + " " + x.Platten);
    }
  }
  return t;
}

// A dialog's result is written into the project before the inventory is
// rebuilt: the inventory differs from before and is what a rebuild of the
// changed project gives. Then the pages show their objects again.
TEST_F(ProjektEditorTest, DialogResultsAreWrittenBeforeTheInventoryIsRebuilt) {
  using Name = std::optional<std::pair<Familie, std::string>>;
  struct Fall {
    const char* was;
    std::function<TFolgen(TProjektEditor&)> befehl;
    std::vector<std::pair<Familie, TNachher>> seiten;
    Name name;
  };
  const std::vector<Fall> faelle = {
      {"panel data: name and pieces",
       [](TProjektEditor& e) {
         karvelo::PlattendatenDaten daten =
             karvelo::PlattendatenVorbereiten(e.Projekt(), Familie::EJ, 0);
         daten.Name = "Neu";
         daten.Anzahl = "3";
         return e.PlattendatenUebernommen(Familie::EJ, daten);
       },
       {{Familie::EJ, TNachher::Platte}},
       Name{{Familie::EJ, "Neu"}}},
      {"facade views: pieces per view",
       [](TProjektEditor& e) {
         karvelo::AnsichtenDaten daten = e.Projekt().AnsichtenVorbereiten();
         daten.Ansichten = {"Nord"};
         daten.HZ_AnsichtAnzahl = {{4}};
         daten.EJ_AnsichtAnzahl = {{2}};
         return e.AnsichtenUebernommen(daten);
       },
       {{Familie::HZ, TNachher::Platte}, {Familie::EJ, TNachher::Platte}},
       std::nullopt},
      {"details: a detail renamed",
       [](TProjektEditor& e) {
         karvelo::DetailListen listen = e.DetailsSammeln();
         listen.HZ.Details.at(0).Name = "X9";
         listen.Benennung = Detailnamen::AusDatei;
         return e.DetailsUebernommen(listen);
       },
       {},
       std::nullopt},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    TProjektEditor editor;
    editor.Starten();
    const std::vector<std::string> vorher = InventarText(editor.Projekt());
    const TFolgen r = fall.befehl(editor);
    EXPECT_TRUE(r.InventarNeu);
    EXPECT_EQ(r.Seiten, fall.seiten);
    EXPECT_EQ(r.AktuellerName, fall.name);
    const std::vector<std::string> nachher = InventarText(editor.Projekt());
    EXPECT_NE(nachher, vorher);
    editor.Projekt().InventarErstellen();
    EXPECT_EQ(nachher, InventarText(editor.Projekt()));
  }
}

// The whole project as the pages would after an input: every object once
// more on its own after the hand-over.
TEST_F(ProjektEditorTest, WholeProjectRecalculatesEveryObject) {
  Kette(2);
  d_.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  const std::vector<TObjektVerweis> r = editor_.AllesNachrechnen().Berechnet;
  const std::vector<TObjektVerweis> erwartet = {
      {Familie::HZ, 0}, {Familie::HZ, 1}, {Familie::HZ, 1},  {Familie::HZ, 0},
      {Familie::HZ, 1}, {Familie::EJ, 0}, {Familie::VKA, 0}, {Familie::VKA, 1}};
  EXPECT_EQ(r, erwartet);
}

// A new object, selecting one and renaming: the tree entry, the page and
// the current name that follow.
TEST_F(ProjektEditorTest, NewSelectAndRenameNameWhatFollows) {
  using Seiten = std::vector<std::pair<Familie, TNachher>>;
  d_.FE.Aktuell().PlattenName = "Eins";
  const TFolgen neu = editor_.Neu(Familie::EJ, -1, "Zwei");
  ASSERT_EQ(d_.FE.Anzahl(), 2);
  EXPECT_EQ(d_.FE.AktuellIndex, 1);
  ASSERT_EQ(neu.BaumEintraege.size(), 1u);
  EXPECT_EQ(neu.BaumEintraege[0].Index, 1);
  EXPECT_EQ(neu.BaumEintraege[0].Knoten.Text, "Zwei");
  EXPECT_EQ(neu.BaumEintraege[0].Knoten.Kinder, karvelo::BaumKinder(d_.FE[1]));
  EXPECT_EQ(neu.Seiten, (Seiten{{Familie::EJ, TNachher::Platte}}));

  EXPECT_EQ(editor_.Waehlen(Familie::EJ, 0).Seiten, (Seiten{{Familie::EJ, TNachher::Platte}}));
  EXPECT_EQ(d_.FE.AktuellIndex, 0);
  // An index outside the list changes nothing.
  EXPECT_TRUE(editor_.Waehlen(Familie::EJ, 2).Seiten.empty());
  EXPECT_EQ(d_.FE.AktuellIndex, 0);

  struct Fall {
    const char* was;
    int32_t index;
    std::string text;
    std::string name;    // the object's name afterwards
    bool meldung;        // refused with a message
    bool aktuellerName;  // shown as the current object's name
  };
  const Fall faelle[] = {
      {"taken by another", 1, "Eins", "Zwei", true, false},
      {"breaks the file", 1, "A$B", "Zwei", true, false},
      {"an invisible character", 1, "Dr\u200Bei", "Zwei", true, false},
      {"longer than a name may be", 1, std::string(151, 'x'), "Zwei", true, false},
      {"free, not the current object", 1, "Drei", "Drei", false, false},
      {"free, the current object", 0, "Null", "Null", false, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const TFolgen r = editor_.Umbenennen(Familie::EJ, f.index, f.text);
    EXPECT_EQ(d_.FE[f.index].PlattenName, f.name);
    EXPECT_EQ(!r.Meldung.empty(), f.meldung);
    EXPECT_EQ(r.AktuellerName.has_value(), f.aktuellerName);
    if (r.AktuellerName) {
      EXPECT_EQ(r.AktuellerName->second, f.name);
    }
  }
  EXPECT_EQ(editor_.Umbenennen(Familie::EJ, 1, "Null").Meldung,
            std::string(karvelo::kNameVergeben));

  // A panel on hangers carried by another: the carrying panel learns the
  // new name.
  Kette(2);
  editor_.Umbenennen(Familie::HZ, 0, "Unten");
  EXPECT_EQ(d_.FT[1].GetZusPlattenName(), "Unten");
}

// The panel data dialog let a name through: one the file cannot keep or
// another object carries gives way to the old name with its message; the
// tree entry and the current name follow either way.
TEST_F(ProjektEditorTest, PanelDataNameTheProjectCannotKeepGivesWay) {
  editor_.Neu(Familie::VKA, -1, "Zwei");
  d_.FM[0].PlattenName = "Eins";
  struct Fall {
    const char* was;
    std::string neu;   // what the dialog wrote
    std::string name;  // the name afterwards
    bool meldung;
  };
  const Fall faelle[] = {
      {"free", "Drei", "Drei", false},
      {"taken by another", "Eins", "Zwei", true},
      {"breaks the file", "A$B", "Zwei", true},
      {"an invisible character", "Dr\u200Bei", "Zwei", true},
      {"longer than a name may be", std::string(151, 'x'), "Zwei", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    d_.FM[1].PlattenName = "Zwei";
    d_.FM[1].PlattenName = f.neu;
    const TFolgen r = editor_.PlattendatenName(Familie::VKA, 1, "Zwei");
    EXPECT_EQ(d_.FM[1].PlattenName, f.name);
    EXPECT_EQ(!r.Meldung.empty(), f.meldung);
    ASSERT_EQ(r.BaumEintraege.size(), 1u);
    EXPECT_EQ(r.BaumEintraege[0].Knoten.Text, f.name);
    ASSERT_TRUE(r.AktuellerName.has_value());
    EXPECT_EQ(r.AktuellerName->second, f.name);
  }
}

// Showing a panel on hangers changes no link, even one to a panel the page
// does not offer (the carried panel has no dowels here): a link released on
// showing would freeze the panel's additional loads without a word.
TEST_F(ProjektEditorTest, ShowingAPanelChangesNoLink) {
  Kette(2);
  const std::string vorher = d_.DateiText();
  for (const int32_t i : {1, 0, 1}) {
    d_.FT.AktuellIndex = i;
    const karvelo::TPKHPlatteNeu neu = editor_.PKH_PlatteZeigen();
    EXPECT_EQ(d_.FT[1].GetZusPlattenIndex(), 0);
    EXPECT_EQ(d_.FT[1].GetZusPlattenName(), "P0");
  }
  EXPECT_EQ(d_.DateiText(), vorher);
}

// OK in a part chooser on what it showed changes nothing: the second part
// of a pair keeps a name, level or size of its own, an automatic hanger
// level stays automatic, no part is made anew. A choice changed in it
// still reaches both parts.
TEST_F(ProjektEditorTest, AChooserClosedWithOkOnWhatItShowedChangesNothing) {
  std::vector<TBedienung> tabelle = karvelo::PKH_Bedienungen();
  const auto bedienen = [&](const char* knopf, const karvelo::DialogAufrufe& dialoge) {
    const auto zeile = std::find_if(tabelle.begin(), tabelle.end(),
                                    [knopf](const TBedienung& b) { return b.Control == knopf; });
    ASSERT_NE(zeile, tabelle.end()) << knopf;
    editor_.Bedienen(Familie::HZ, *zeile, karvelo::TBedienEreignis{}, dialoge);
  };
  TFertigteilHZ& p = d_.FT[0];
  d_.FT.AktuellIndex = 0;
  p.PKH1().DetailName = "H1";
  p.PKH2().DetailName = "H2";
  p.DZo1().DetailName = "D1";
  p.DZo2().DetailName = "D2";
  p.PKH2().SetLastStufe("");  // its level automatic
  p.Neuberechnen();
  const std::string vorher = d_.DateiText();
  struct Fall {
    const char* knopf;
    std::function<void(karvelo::DialogAufrufe&, bool)> stellen;
  };
  const Fall faelle[] = {
      {"Btn_PKH_Anker",
       [](karvelo::DialogAufrufe& a, bool aendern) {
         a.AnkerWaehlen = [aendern](karvelo::AnkerAuswahl& w) {
           if (aendern) w.Anker = "PK-H2-38,0";
           return true;
         };
       }},
      {"Btn_DZo",
       [](karvelo::DialogAufrufe& a, bool aendern) {
         a.DruckschraubeWaehlen = [aendern](karvelo::DruckschraubenAuswahl& w) {
           if (aendern) w.Index_DS = (w.Index_DS + 1) % karvelo::kDS_Varianten;
           return true;
         };
       }},
      {"Btn_PKH_Fertigteil",
       [](karvelo::DialogAufrufe& a, bool aendern) {
         a.FT_TypWaehlen = [aendern](karvelo::FT_TypAuswahl& w) {
           if (aendern) w.DZo = "WA";
           return true;
         };
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.knopf);
    karvelo::DialogAufrufe dialoge;
    f.stellen(dialoge, false);
    bedienen(f.knopf, dialoge);
    EXPECT_TRUE(d_.DateiText() == vorher) << "OK without a change changed the project";
  }
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.knopf);
    const std::string davor = d_.DateiText();
    karvelo::DialogAufrufe dialoge;
    f.stellen(dialoge, true);
    bedienen(f.knopf, dialoge);
    EXPECT_FALSE(d_.DateiText() == davor) << "a changed choice was not taken";
  }
  EXPECT_EQ(p.PKH2().GesetzteLast, "38,0");
  // The screws were sized anew, then made wind anchors.
  EXPECT_EQ(p.DZo1().GetAnkerName(), p.DZo2().GetAnkerName());
}

// A panel that loses its dowels through the fastening type (its button and
// dialog) is no additional panel any more: the panels carrying it are
// released then, keeping their additional loads, and its list of them is
// released; a change that keeps the dowels keeps the links.
TEST_F(ProjektEditorTest, APanelLosingItsDowelsReleasesThePanelsCarryingIt) {
  Kette(3);
  d_.FT[0].BauteileInit("DS", "H1", "VD");
  d_.FT.AktuellIndex = 0;
  std::vector<TBedienung> tabelle = karvelo::PKH_Bedienungen();
  const auto zeile = std::find_if(tabelle.begin(), tabelle.end(), [](const TBedienung& b) {
    return b.Control == "Btn_PKH_Fertigteil";
  });
  ASSERT_NE(zeile, tabelle.end());
  const auto waehlen = [&](const char* oben, const char* unten) {
    karvelo::DialogAufrufe dialoge;
    dialoge.FT_TypWaehlen = [oben, unten](karvelo::FT_TypAuswahl& a) {
      a.DZo = oben;
      a.DZu = unten;
      return true;
    };
    editor_.Bedienen(Familie::HZ, *zeile, karvelo::TBedienEreignis{}, dialoge);
  };
  // Wind anchors above, the dowels kept below.
  waehlen("WA", "VD");
  EXPECT_EQ(d_.FT[1].GetZusPlattenIndex(), 0);
  EXPECT_EQ(d_.FT[0].ZusVerbindungen, std::vector<int32_t>{1});
  const float last = d_.FT[1].GetZusatzLast();
  ASSERT_GT(last, 0);
  waehlen("WA", "DS");
  EXPECT_EQ(d_.FT[1].GetZusPlattenIndex(), -1);
  EXPECT_EQ(d_.FT[1].GetZusPlattenName(), "");
  EXPECT_EQ(d_.FT[1].GetZusatzLast(), last);
  EXPECT_EQ(d_.FT[0].ZusVerbindungen, std::vector<int32_t>{-1});
  // The link of panel 2 to panel 1 is not panel 0's.
  EXPECT_EQ(d_.FT[2].GetZusPlattenIndex(), 1);
}

// A display command on a started project set up by `aufbauen` changes what
// `vonHand` writes into the same project and nothing else: both give the
// same project file. `aendert`: whether that is a change at all.
void AendertNurDas(const std::function<void(karvelo::Dokument&)>& aufbauen,
                   const std::function<void(TProjektEditor&)>& zeigen,
                   const std::function<void(karvelo::Dokument&)>& vonHand, bool aendert) {
  TProjektEditor gezeigt;
  TProjektEditor erwartet;
  for (TProjektEditor* e : {&gezeigt, &erwartet}) {
    e->Starten();
    aufbauen(e->Projekt());
  }
  const std::string vorher = gezeigt.Projekt().DateiText();
  zeigen(gezeigt);
  vonHand(erwartet.Projekt());
  const std::string nachher = gezeigt.Projekt().DateiText();
  EXPECT_EQ(nachher, erwartet.Projekt().DateiText());
  EXPECT_EQ(nachher != vorher, aendert);
}

// Showing a restraint panel changes nothing in it, also where its anchors
// differ (a file may hold such anchors): the page shows the first anchor's
// stainless flag, cover and material.
TEST_F(ProjektEditorTest, ShowingARestraintPanelChangesNothingAndShowsTheFirstAnchor) {
  struct Fall {
    const char* was;
    bool edelstahl[2];
    float deckung[2];
    const char* material[2];
  };
  const Fall faelle[] = {
      {"alike", {true, true}, {25, 25}, {"1.4362", "1.4362"}},
      {"stainless and plain", {true, false}, {25, 25}, {"1.4362", "1.4362"}},
      {"plain and stainless", {false, true}, {30, 30}, {"1.4062", "1.4062"}},
      {"standard and other cover", {false, false}, {25, 40}, {"1.4362", "1.4062"}},
      {"other and standard cover", {false, false}, {30, 25}, {"1.4062", "1.4362"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    auto aufbauen = [&f](karvelo::Dokument& d) {
      TFertigteilEJ& p = d.FE.Aktuell();
      ASSERT_EQ(p.PKE.size(), 2u);
      for (std::size_t i = 0; i < 2; ++i) {
        p.PKE[i]->SetBewehrung_Edelstahl(f.edelstahl[i]);
        p.PKE[i]->SetBewehrungBetondeckung(f.deckung[i]);
        p.PKE[i]->SetMaterial(f.material[i]);
      }
    };
    karvelo::TSeitenAnsicht a, anker;
    AendertNurDas(
        aufbauen,
        [&](TProjektEditor& e) {
          a = e.PKE_PlatteZeigen();
          e.AnkerNeu(Familie::EJ);
          anker = karvelo::PKE_AnkerNeuAnsicht(e.Projekt().FE.Aktuell(), "Sonderlänge");
        },
        [](karvelo::Dokument&) {}, false);
    EXPECT_EQ(a.Haken.at("Ch_PKE_Edelstahlbewehrung"), f.edelstahl[0]);
    EXPECT_EQ(a.Haken.at("Ch_PKE_BetondeckungInnen"), f.deckung[0] == 25);
    EXPECT_EQ(a.Aktiv.at("TE_PKE_BetondeckungInnen"), f.deckung[0] != 25);
    EXPECT_EQ(anker.AuswahlText.at("CB_PKE_Material"), f.material[0]);
  }
}

// Showing a channel element, its boxes and its screw changes nothing in it,
// also where it holds what the page would not make: the page shows what the
// element holds (an edge held unset in another way as unset, the edge
// reinforcement of uncracked concrete in its disabled buttons, a degree of
// restraint at the nearest tenth).
TEST_F(ProjektEditorTest, ShowingAChannelElementChangesNothingInIt) {
  using karvelo::VKA_Rand;
  struct Fall {
    const char* was;
    std::function<void(TSchieneFertigteil&)> setzen;
    const char* c11;   // the text of c_1,1's edit
    bool e21;          // e_2,1's box
    const char* rand;  // the edge-reinforcement radio button checked
    int32_t position;  // the track bar
  };
  const Fall faelle[] = {
      {"edges set, cracked, straight edge reinforcement",
       [](TSchieneFertigteil& e) {
         e.SetRandabstand_c_11(30.4f);
         e.SetRandabstand_e_21(80.6f);
         e.SetRandbewehrung(2);
       },
       "30", true, "RB_VKA_Randbewehrung_gerade", 10},
      {"end distances unset as -26, uncracked with edge reinforcement",
       [](TSchieneFertigteil& e) {
         e.SetRandabstand_c_21(-1);
         e.SetRandabstand_c_22(-1);
         e.Beton.Setgerissen(false);
         e.SetRandbewehrung(2);
       },
       "40", false, "RB_VKA_Randbewehrung_gerade", 10},
      {"lever arm with a degree between tenths",
       [](TSchieneFertigteil& e) {
         e.VTR.SetHebelarm(20);
         e.VTR.SetEinspanngrad(1.57f);
       },
       "40", false, "RB_VKA_Randbewehrung_ohne", 16},
      {"no lever arm, degree of restraint above 1",
       [](TSchieneFertigteil& e) { e.VTR.SetEinspanngrad(1.7f); }, "40", false,
       "RB_VKA_Randbewehrung_ohne", 17},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    karvelo::TSeitenAnsicht a;
    karvelo::TVKAAnkerNeu n;
    AendertNurDas([&f](karvelo::Dokument& d) { f.setzen(d.FM.Aktuell()); },
                  [&](TProjektEditor& e) {
                    a = e.VKA_PlatteZeigen();
                    n = e.VKA_AnkerNeu();
                  },
                  [](karvelo::Dokument&) {}, false);
    EXPECT_EQ(a.Texte.at(karvelo::VKA_RandEdit(VKA_Rand::c_11)).Text, f.c11);
    EXPECT_EQ(a.Haken.at(karvelo::VKA_RandHaken(VKA_Rand::e_21)), f.e21);
    EXPECT_TRUE(a.Haken.count(f.rand) == 1 && a.Haken.at(f.rand)) << f.rand;
    EXPECT_EQ(n.Einspanngrad, f.position);
  }
}

// A file that is not read leaves the project as it was, its header included.
TEST_F(ProjektEditorTest, OpeningAFileThatIsNotReadKeepsTheProject) {
  d_.ProjDaten.SetProjektnummer("P-7");
  d_.FE.Aktuell().PlattenName = "Bleibt";
  const std::filesystem::path fehlt =
      std::filesystem::temp_directory_path() / "karvelo-editor-no-such-dir" / "fehlt.krv";
  EXPECT_THROW(editor_.Oeffnen(fehlt.string()), std::runtime_error);
  EXPECT_EQ(editor_.LetzteDatei().Status, karvelo::DateiStatus::Fehler);
  EXPECT_EQ(d_.ProjDaten.GetProjektnummer(), "P-7");
  EXPECT_EQ(d_.FE.Aktuell().PlattenName, "Bleibt");
}

// A family the opened file lacks gets the start's default object, named in
// the language of the window's settings, whatever language the calling
// thread holds: an English program adds "Panel 1" and "Parapet 1".
TEST_F(ProjektEditorTest, FamiliesAFileLacksGetDefaultObjectsInTheProgramsLanguage) {
  using karvelo::kDeutsch;
  using karvelo::kEnglisch;
  // A file of the older single-family kind: a project's channel section.
  const std::string text = karvelo::Dokument().DateiText();
  const std::size_t vka = text.find("\r\nvka\r\n");
  ASSERT_NE(vka, std::string::npos);
  const std::filesystem::path ordner = karvelo::test::EigenerOrdner("karvelo-editor-familien");
  struct Aufraeumen {
    std::filesystem::path p;
    ~Aufraeumen() {
      std::error_code e;
      std::filesystem::remove_all(p, e);
    }
  } aufraeumen{ordner};
  const std::string pfad = (ordner / "schienen.vka").string();
  std::ofstream(pfad, std::ios::binary) << "\xEF\xBB\xBF" << text.substr(vka + 2);

  struct Fall {
    int32_t sprache;
    const char* platte;
    const char* bruestung;
  } const faelle[] = {{kDeutsch, "Platte 1", "Brüstung 1"}, {kEnglisch, "Panel 1", "Parapet 1"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.platte);
    karvelo::Programmeinstellungen einstellungen;
    einstellungen.Sprache = f.sprache;
    const karvelo::SprachBereich thread(f.sprache == kDeutsch ? kEnglisch : kDeutsch);
    TProjektEditor ed(einstellungen);
    ed.Starten();
    ed.Oeffnen(pfad);
    ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
    const karvelo::Dokument& d = ed.Projekt();
    ASSERT_EQ(d.FT.Anzahl(), 1);
    ASSERT_EQ(d.FE.Anzahl(), 1);
    EXPECT_EQ(d.FT[0].PlattenName, f.platte);
    EXPECT_EQ(d.FE[0].PlattenName, f.bruestung);
  }
}

// The start project: a named default object per family, the inventory
// rebuilt.
TEST_F(ProjektEditorTest, StartNamesTheDefaultObjects) {
  const TFolgen r = editor_.Starten();
  EXPECT_TRUE(r.InventarNeu);
  EXPECT_FALSE(d_.FT.Aktuell().PlattenName.empty());
  EXPECT_FALSE(d_.FE.Aktuell().PlattenName.empty());
}

}  // namespace

}  // namespace projekt_editor_test
