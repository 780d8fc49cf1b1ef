// The lists, check boxes and buttons of the three family pages without
// widgets: for each row of a family's table, an event (with
// the dialogs' answers where it opens one) and what follows it: the model's
// change, the tree entry, the views in order, the page's own drawings and
// the message.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/EJErgebnis.h"
#include "pages/Bedienung.h"
#include "pages/Eingabe.h"
#include "pages/PKE_Ansicht.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::DialogAufrufe;
using karvelo::Familie;
using karvelo::TBedienArt;
using karvelo::TBedienEreignis;
using karvelo::TBedienung;
using karvelo::TFolgen;
using karvelo::TObjektVerweis;
using karvelo::TProjektEditor;

const TBedienung& Zeile(const std::vector<TBedienung>& t, const std::string& control,
                        TBedienArt art) {
  for (const TBedienung& b : t) {
    if (b.Control == control && b.Art == art) return b;
  }
  ADD_FAILURE() << "no row " << control;
  return t.front();
}

// What a case expects to follow.
struct Erwartet {
  bool baum = false;                      // the object's tree entry is written anew
  std::vector<TObjektVerweis> berechnet;  // objects recalculated
  size_t ansichten = 0;                   // views of the family's page, in order
  std::vector<std::string> zeichnen;      // the page's own drawings
  std::string meldung;
};

struct Fall {
  const char* was;
  const char* control;
  TBedienArt art;
  TBedienEreignis ereignis;
  // Dialog answers for the case, and a check of the model afterwards.
  std::function<void(DialogAufrufe&)> dialoge;
  Erwartet erwartet;
  std::function<void(const karvelo::Dokument&, const TFolgen&)> pruefen;
  // The panel before the event, where the case needs another one.
  std::function<void(karvelo::Dokument&)> vorher = {};
};

class BedienungTest : public karvelo::test::GlobalsTest {
 protected:
  // Runs each case on a fresh editor with the default objects.
  void Pruefen(Familie f, const std::vector<TBedienung>& tabelle, const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(fall.was);
      TProjektEditor ed;
      if (fall.vorher) fall.vorher(ed.Projekt());
      DialogAufrufe dialoge;
      if (fall.dialoge) fall.dialoge(dialoge);
      TBedienEreignis e = fall.ereignis;
      // What the page's other controls show: the restraint page's special
      // length and handrail list, the channel page's load factor; no list
      // item selected, no box ticked.
      const std::map<std::string, std::string> texte = {
          {"TE_PKE_ProfilLaenge", "523"}, {"CB_PKE_q_k", "1,0"}, {"CB_VKA_staendig", "1,5"}};
      if (!e.FeldText) e.FeldText = [texte](const std::string& n) { return texte.at(n); };
      if (!e.FeldIndex) e.FeldIndex = [](const std::string&) { return -1; };
      if (!e.FeldHaken) e.FeldHaken = [](const std::string&) { return false; };
      if (!e.FeldAktiv) e.FeldAktiv = [](const std::string&) { return false; };
      const TFolgen r = ed.Bedienen(f, Zeile(tabelle, fall.control, fall.art), e, dialoge);
      const Erwartet& soll = fall.erwartet;
      EXPECT_EQ(!r.BaumEintraege.empty(), soll.baum);
      EXPECT_EQ(r.Berechnet, soll.berechnet);
      EXPECT_EQ(r.Ansichten.size(), soll.ansichten);
      for (const auto& [von, a] : r.Ansichten) EXPECT_EQ(von, f);
      std::vector<std::string> zeichnen;
      for (const auto& [von, teil] : r.Zeichnen) {
        EXPECT_EQ(von, f);
        zeichnen.push_back(teil);
      }
      EXPECT_EQ(zeichnen, soll.zeichnen);
      EXPECT_EQ(r.Meldung, soll.meldung);
      if (fall.pruefen) fall.pruefen(ed.Projekt(), r);
    }
  }
};

TBedienEreignis Item(int32_t index, std::string text = "") {
  TBedienEreignis e;
  e.Index = index;
  e.Text = std::move(text);
  return e;
}

TBedienEreignis Box(bool haken) {
  TBedienEreignis e;
  e.Haken = haken;
  return e;
}

// The notice before an option, answered `ok`.
std::function<void(DialogAufrufe&)> Notiz(bool ok) {
  return [ok](DialogAufrufe& d) {
    d.WarnungZeigen = [ok](const karvelo::WarnungAnzeige&) { return ok; };
  };
}

const std::vector<TObjektVerweis> kHZ = {{Familie::HZ, 0}};
const std::vector<TObjektVerweis> kEJ = {{Familie::EJ, 0}};
const std::vector<TObjektVerweis> kVKA = {{Familie::VKA, 0}};

TEST_F(BedienungTest, PanelHangerRowsChangeThePanelAndNameWhatFollows) {
  using enum TBedienArt;
  const std::vector<Fall> faelle = {
      // Wind zone: every panel, the terrain list of the zone first, then
      // the results; the page widens the terrain list itself.
      {"wind zone",
       "CB_W_Windlastzone",
       Auswahl,
       Item(2),
       {},
       {false, kHZ, 2, {"CB_W_Gelaendeart"}, ""},
       [](const karvelo::Dokument& d, const TFolgen& r) {
         EXPECT_EQ(d.FT.Aktuell().GetWindLastZone(), 3);
         EXPECT_EQ(r.Ansichten.front().second.Listen.count("CB_W_Gelaendeart"), 1u);
       }},
      // An item outside the list changes nothing and nothing follows.
      {"wind zone outside", "CB_W_Windlastzone", Auswahl, Item(9), {}, {}, {}},
      // A chooser that is not there: nothing.
      {"hanger without chooser", "Btn_PKH_Anker", Klick, {}, {}, {}, {}},
      // A chosen hanger: the tree entry, the distance edit, the anchor
      // display and the results; the raised distance is reported.
      {"hanger chosen",
       "Btn_PKH_Anker",
       Klick,
       {},
       [](DialogAufrufe& d) {
         d.AnkerWaehlen = [](karvelo::AnkerAuswahl& a) {
           a.Anker = "PK-H2-70,0";
           return true;
         };
       },
       {true,
        kHZ,
        3,
        {},
        "Dabei ändern sich diese Werte:\n„Wandabstand“: 11,0 cm statt 6,0 cm "
        "(Mindestabstand des Hängezugankers)"},
       [](const karvelo::Dokument& d, const TFolgen& r) {
         const TFertigteilHZ& p = d.FT.Aktuell();
         EXPECT_EQ(p.PKH1().GetAnkerTyp(true), "PK-H2");
         EXPECT_EQ(p.PKH2().GetAnkerTyp(true), "PK-H2");
         EXPECT_GT(p.GetAbstand(), 60);
         EXPECT_EQ(r.Ansichten.front().second.Texte.at("TE_FTGeo_Abstand").Text,
                   karvelo::EingabeText(p.GetAbstand(), 10, 1));
       },
       // A wall distance the new hanger does not fit (in a panel thick
       // enough for it: the thickness it needs would be named too).
       [](karvelo::Dokument& d) {
         d.FT.Aktuell().SetAbstand(60);
         d.FT.Aktuell().SetDicke(160);
       }},
      {"hanger chooser cancelled",
       "Btn_PKH_Anker",
       Klick,
       {},
       [](DialogAufrufe& d) { d.AnkerWaehlen = [](karvelo::AnkerAuswahl&) { return false; }; },
       {},
       {}},
      // A box that asks first: confirmed, both hangers; refused, the box and
      // the height edit go back. The results follow either way.
      {"manual height confirmed",
       "Ch_PKH_Hoehe",
       Haken,
       Box(true),
       Notiz(true),
       {false, kHZ, 1, {}, ""},
       [](const karvelo::Dokument& d, const TFolgen&) {
         EXPECT_TRUE(d.FT.Aktuell().PKH1().HoeheManuell);
         EXPECT_TRUE(d.FT.Aktuell().PKH2().HoeheManuell);
       }},
      {"manual height refused",
       "Ch_PKH_Hoehe",
       Haken,
       Box(true),
       Notiz(false),
       {false, kHZ, 2, {}, ""},
       [](const karvelo::Dokument& d, const TFolgen& r) {
         EXPECT_FALSE(d.FT.Aktuell().PKH1().HoeheManuell);
         EXPECT_EQ(r.Ansichten.front().second.Haken.at("Ch_PKH_Hoehe"), false);
         EXPECT_EQ(r.Ansichten.front().second.Aktiv.at("TE_PKH_Hoehe"), false);
       }},
      // Its own installation part: the button opens and the chooser is
      // asked at once; cancelled, nothing else follows.
      {"own installation part, chooser cancelled",
       "Ch_PKH_Einbauteil",
       Haken,
       Box(true),
       [](DialogAufrufe& d) {
         Notiz(true)(d);
         d.EinbauteilWaehlen = [](karvelo::EinbauteilAuswahl&) { return false; };
       },
       {false, {}, 1, {}, ""},
       [](const karvelo::Dokument&, const TFolgen& r) {
         EXPECT_EQ(r.Ansichten.front().second.Aktiv.at("Btn_PKH_Einbauteil"), true);
       }},
      // Unsymmetric loads: the anchor display follows, also when refused.
      {"unsymmetric loads",
       "Ch_PKH_LastenUnsymmetrisch",
       Haken,
       Box(true),
       Notiz(true),
       {false, kHZ, 2, {}, ""},
       [](const karvelo::Dokument& d, const TFolgen&) {
         EXPECT_FALSE(d.FT.Aktuell().GetLastenSymmetrisch());
       }},
      {"positions reset", "Btn_PKH_PositionSetzen", Klick, {}, {}, {false, kHZ, 2, {}, ""}, {}},
      // A plate for the upper compression-tension anchors: the tree entry
      // shows its line; the Delete key takes it off again.
      {"plate chosen",
       "CB_DZo",
       Auswahl,
       Item(2, "PK-DZA-6,0"),
       {},
       {true, kHZ, 1, {}, ""},
       [](const karvelo::Dokument& d, const TFolgen& r) {
         ASSERT_EQ(r.BaumEintraege.size(), 1u);
         EXPECT_EQ(r.BaumEintraege[0].Knoten.Kinder, karvelo::BaumKinder(d.FT.Aktuell()));
         EXPECT_GT(r.BaumEintraege[0].Knoten.Kinder.size(),
                   karvelo::BaumKinder(TProjektEditor().Projekt().FT.Aktuell()).size());
       }},
      {"plate removed",
       "CB_DZo",
       Entfernen,
       {},
       {},
       {true, kHZ, 1, {}, ""},
       [](const karvelo::Dokument&, const TFolgen& r) {
         ASSERT_EQ(r.BaumEintraege.size(), 1u);
         EXPECT_EQ(r.BaumEintraege[0].Knoten.Kinder,
                   karvelo::BaumKinder(TProjektEditor().Projekt().FT.Aktuell()));
       },
       [](karvelo::Dokument& d) {
         (void)karvelo::PKH_PlatteSetzen(d.FT.Aktuell(), true, "PK-DZA-6,0");
       }},
      {"additional loads cleared",
       "Btn_PKH_ZusatzLoeschen",
       Klick,
       {},
       {},
       {false, kHZ, 2, {}, ""},
       [](const karvelo::Dokument& d, const TFolgen&) {
         EXPECT_EQ(d.FT.Aktuell().GetZusatzLast(), 0);
       }},
  };
  Pruefen(Familie::HZ, karvelo::PKH_Bedienungen(), faelle);
}

TEST_F(BedienungTest, RestraintAnchorRowsChangeThePanelAndNameWhatFollows) {
  using enum TBedienArt;
  TBedienEreignis sonder = Item(0, "PKE-S");
  sonder.FeldIndex = [](const std::string& n) {
    return n == "CB_PKE_ProfilLaenge" ? karvelo::PKE_SonderlaengeIndex : 0;
  };
  const std::vector<Fall> faelle = {
      {"material", "CB_PKE_Material", Auswahl, Item(1, "A4"), {}, {false, kEJ, 1, {}, ""}, {}},
      // The automatic anchor choice: the tree entry, the anchor display
      // and the results with the choice's answer in the note.
      {"automatic anchor",
       "Btn_PKE_Laststufe",
       Klick,
       {},
       {},
       {true, kEJ, 2, {}, ""},
       [](const karvelo::Dokument& d, const TFolgen& r) {
         // The choice on a default panel gives the answer the note shows.
         TFertigteilEJ frisch;
         const int32_t id = frisch.AnkerSetzen();
         EXPECT_EQ(r.Ansichten.back().second.Texte,
                   karvelo::PKE_Ansicht(PKE_Ergebnis(d.FE.Aktuell(), id)).Texte);
       }},
      // A type change closes the length edit before the anchor display.
      {"anchor type",
       "CB_PKE_Ankertyp",
       Auswahl,
       sonder,
       {},
       {true, kEJ, 3, {}, ""},
       [](const karvelo::Dokument&, const TFolgen& r) {
         EXPECT_EQ(r.Ansichten.front().second.Aktiv.at("TE_PKE_ProfilLaenge"), false);
       }},
      {"wind from inside above",
       "Ch_PKE_Wind_Innen_Oben",
       Haken,
       Box(true),
       {},
       {false, kEJ, 1, {"I_PKE_Windlast"}, ""},
       [](const karvelo::Dokument& d, const TFolgen&) {
         EXPECT_TRUE(d.FE.Aktuell().GetWindInnenOben());
       }},
      {"wind zone",
       "CB_PKE_W_Windlastzone",
       Auswahl,
       Item(1),
       {},
       {false, kEJ, 2, {"CB_PKE_W_Gelaendeart"}, ""},
       [](const karvelo::Dokument& d, const TFolgen&) {
         EXPECT_EQ(d.FE.Aktuell().GetWindLastZone(), 2);
       }},
      // The wall concrete of every restraint panel; the button shows it.
      {"wall concrete",
       "Btn_PKE_Beton",
       Klick,
       {},
       [](DialogAufrufe& d) {
         d.BetonWaehlen = [](std::string& klasse) {
           klasse = "C30/37";
           return true;
         };
       },
       {false, kEJ, 2, {}, ""},
       [](const karvelo::Dokument& d, const TFolgen& r) {
         EXPECT_EQ(d.FE.Aktuell().GetWandBeton(), "C30/37");
         EXPECT_EQ(r.Ansichten.front().second.Texte.at("Btn_PKE_Beton").Text, "C30/37");
       }},
      {"handrail load",
       "Ch_PKE_HolmLastAnsetzen",
       Haken,
       Box(true),
       {},
       {false, kEJ, 2, {"I_PKE_Lasten1"}, ""},
       {}},
  };
  Pruefen(Familie::EJ, karvelo::PKE_Bedienungen(), faelle);
}

// A restraint panel read without any anchor block holds two anchors with
// the reader's defaults, written as none until the user sets them: every
// row that sets the anchors' values makes them the user's (the position
// of the added anchor still waits); a row of the panel does not. Of the
// anchors' type and level only what the row sets becomes the user's; the
// other is written as not given ("-") and asked for again.
TEST_F(BedienungTest, AnAnchorRowMakesTheAnchorsTheReaderGaveDefaultsTheUsers) {
  using enum TBedienArt;
  const struct {
    const char* control;
    TBedienArt art;
    TBedienEreignis ereignis;
    bool anker;
    bool typ;    // the row sets the type
    bool stufe;  // the row sets the level
  } faelle[] = {
      {"CB_PKE_Ankertyp", Auswahl, Item(1, "PK-EJ"), true, true, false},
      {"CB_PKE_Profiltyp", Auswahl, Item(3), true, false, true},
      {"CB_PKE_Material", Auswahl, Item(1, "A4"), true, false, false},
      {"CB_PKE_ProfilLaenge", Auswahl, Item(0), true, false, false},
      {"Btn_PKE_Laststufe", Klick, {}, true, false, true},
      {"Ch_PKE_Edelstahlbewehrung", Haken, Box(true), true, false, false},
      {"Ch_PKE_BetondeckungInnen", Haken, Box(true), true, false, false},
      {"CB_PKE_W_Windlastzone", Auswahl, Item(1), false, false, false},
      {"Ch_PKE_Wind_Innen_Oben", Haken, Box(true), false, false, false},
  };
  std::vector<std::string> ohneAnker = TFertigteilEJ().SpeicherText();
  ohneAnker.erase(std::find(ohneAnker.begin(), ohneAnker.end(), "$PKE0"), ohneAnker.end());
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.control);
    TProjektEditor ed;
    TFertigteilEJ& p = ed.Projekt().FE.Aktuell();
    p.Laden(ohneAnker);
    ASSERT_TRUE(p.GetVorgabeAnker());
    TBedienEreignis e = f.ereignis;
    e.FeldText = [](const std::string& n) { return n == "CB_PKE_q_k" ? "1,0" : "523"; };
    e.FeldIndex = [](const std::string&) { return -1; };
    e.FeldHaken = [](const std::string&) { return false; };
    e.FeldAktiv = [](const std::string&) { return false; };
    DialogAufrufe dialoge;
    ed.Bedienen(Familie::EJ, Zeile(karvelo::PKE_Bedienungen(), f.control, f.art), e, dialoge);
    EXPECT_EQ(p.GetVorgabeAnker(), !f.anker);
    EXPECT_TRUE(p.GetAnkerErgaenzt());
    EXPECT_EQ(p.GetAnkertypOffen(), !f.typ);
    EXPECT_EQ(p.GetLaststufeOffen(), !f.stufe);
    const std::vector<std::string> block = p.SpeicherText();
    EXPECT_EQ(std::count(block.begin(), block.end(), "$PKE0"), f.anker ? 1 : 0);
    if (!f.anker) continue;
    const auto a = std::find(block.begin(), block.end(), "$PKE0") + 1;
    EXPECT_EQ(*(a + TEinspannAnker::kTypZeile) == "-", !f.typ);
    EXPECT_EQ(*(a + TEinspannAnker::kStufeZeile) == "-", !f.stufe);
  }
}

TEST_F(BedienungTest, AnchorChannelRowsChangeTheElementAndNameWhatFollows) {
  using enum TBedienArt;
  TBedienEreignis gerade = Box(true);
  gerade.FeldHaken = [](const std::string& n) { return n == "RB_VKA_Randbewehrung_gerade"; };
  const std::vector<Fall> faelle = {
      // The factor list's own text.
      {"permanent load factor",
       "CB_VKA_staendig",
       Auswahl,
       Item(0),
       {},
       {false, kVKA, 1, {}, ""},
       [](const karvelo::Dokument& d, const TFolgen&) {
         EXPECT_FLOAT_EQ(d.FM.Aktuell().GetBeiwert_Staendige_Last(), 1.5f);
       }},
      // Uncracked concrete: no edge reinforcement, and the page shows the
      // element anew (its own routine).
      {"uncracked concrete",
       "RB_VKA_BetonUngerissen",
       Radio,
       Box(true),
       {},
       {},
       [](const karvelo::Dokument& d, const TFolgen& r) {
         EXPECT_EQ(d.FM.Aktuell().GetRandbewehrung(), 1);
         EXPECT_EQ(r.Seiten, (std::vector<std::pair<Familie, karvelo::TNachher>>{
                                 {Familie::VKA, karvelo::TNachher::Platte}}));
       },
       [](karvelo::Dokument& d) { d.FM.Aktuell().SetRandbewehrung(3); }},
      {"straight edge reinforcement",
       "RB_VKA_Randbewehrung_gerade",
       Radio,
       gerade,
       {},
       {false, kVKA, 1, {}, ""},
       [](const karvelo::Dokument& d, const TFolgen&) {
         EXPECT_EQ(d.FM.Aktuell().GetRandbewehrung(), 2);
       }},
      // No lever arm: the degree of restraint back to 1, its label and the
      // slider follow, then the results.
      {"lever arm off",
       "Ch_VKA_Hebelarm",
       Umschalten,
       Box(false),
       {},
       {false, kVKA, 2, {"TrackBar_Einspanngrad"}, ""},
       [](const karvelo::Dokument& d, const TFolgen& r) {
         EXPECT_FLOAT_EQ(d.FM.Aktuell().VTR.GetEinspanngrad(), 1);
         EXPECT_EQ(r.Ansichten.front().second.Texte.at("LB_VKA_Einspanngrad_Wert").Text,
                   Runden(1.0f, 1));
       },
       [](karvelo::Dokument& d) { d.FM.Aktuell().VTR.SetEinspanngrad(1.5f); }},
      {"degree of restraint",
       "TrackBar_Einspanngrad",
       Regler,
       Item(15),
       {},
       {false, kVKA, 2, {}, ""},
       [](const karvelo::Dokument& d, const TFolgen&) {
         EXPECT_FLOAT_EQ(d.FM.Aktuell().VTR.GetEinspanngrad(), 1.5f);
       }},
      // Characteristic loads: the results, then the page redraws the load
      // mode with the screw rows.
      {"characteristic loads",
       "RB_VKA_charakteristischeLast",
       Radio,
       Box(true),
       {},
       {false, kVKA, 1, {"Lastmodus"}, ""},
       [](const karvelo::Dokument& d, const TFolgen&) {
         EXPECT_FALSE(d.FM.Aktuell().GetDesignLasten());
       }},
      // The special length on only opens its edits.
      {"special length on",
       "Ch_VKA_Sonderlaenge",
       Umschalten,
       Box(true),
       {},
       {false, {}, 1, {}, ""},
       [](const karvelo::Dokument&, const TFolgen& r) {
         EXPECT_TRUE(r.Ansichten.front().second.Aktiv.at("TE_VKA_Sonderlaenge"));
         EXPECT_TRUE(r.Seiten.empty());
       }},
  };
  Pruefen(Familie::VKA, karvelo::VKA_Bedienungen(), faelle);
}

// The channel page's lists that ask first: the row answers with the question
// only; the answer given runs its own change and what follows it.
TEST_F(BedienungTest, ChannelListsAskFirstAndEachAnswerNamesWhatFollows) {
  using karvelo::TAntwort;

  struct FrageFall {
    const char* was;
    const char* control;
    std::map<std::string, std::string> texte;  // the page's controls
    std::function<void(TSchieneFertigteil&)> vorher;
    bool warnung;
    std::vector<TAntwort> knoepfe;
    TAntwort antwort;
    bool baum;                // the tree entry is written anew
    karvelo::TNachher seite;  // the page routine that follows
    const char* zeichnen;     // the page's own drawing ("" none)
    std::function<void(const TSchieneFertigteil&, const TFolgen&)> pruefen;
  };
  const auto kurz = [](TSchieneFertigteil& e) {
    e.SchieneSetzen("VKA-CE 28/15", 400);
    e.Schraubenraster = {150, 200, 0, 0};
    e.Staendige_ZugLasten = {1, 2, 0, 0};
  };
  const auto enge = [](TSchieneFertigteil& e) {
    e.SchieneSetzen("VKA-CE 40/25", 1050);
    e.VTR.MaszeSetzen("M12", "A4-70", e.VKA.GetName(), e.Beton.DruckWert());
    e.Schraubenraster = {75, 60, 0, 0};
  };
  const std::vector<TAntwort> okAbbrechen = {TAntwort::Ok, TAntwort::Abbrechen};
  using enum karvelo::TNachher;
  const std::vector<FrageFall> faelle = {
      // After Cancel the page shows the profile in force again.
      {"profile cancelled",
       "CB_VKA_Schiene",
       {{"CB_VKA_Schiene", "VKA-CE 40/25"}, {"CB_VKA_Laenge", ""}},
       {},
       false,
       okAbbrechen,
       TAntwort::Abbrechen,
       true,
       Platte,
       "",
       [](const TSchieneFertigteil& e, const TFolgen&) {
         EXPECT_EQ(e.VKA.GetName(), "VKA-CE 28/15");
       }},
      {"profile taken",
       "CB_VKA_Schiene",
       {{"CB_VKA_Schiene", "VKA-CE 40/25"}, {"CB_VKA_Laenge", ""}},
       {},
       false,
       okAbbrechen,
       TAntwort::Ok,
       true,
       Platte,
       "",
       [](const TSchieneFertigteil& e, const TFolgen&) {
         EXPECT_EQ(e.VKA.GetName(), "VKA-CE 40/25");
       }},
      // A standard length shorter than the screws: Cancel keeps it, OK
      // removes the screws beyond it; either way the length inputs and the
      // rows are shown anew and the anchor display follows.
      {"shorter length cancelled",
       "CB_VKA_Laenge",
       {{"CB_VKA_Laenge", "300"}},
       kurz,
       true,
       okAbbrechen,
       TAntwort::Abbrechen,
       true,
       Anker,
       "Schraubenzeilen",
       [](const TSchieneFertigteil& e, const TFolgen& r) {
         EXPECT_EQ(e.VKA.GetLaenge(), 400);
         ASSERT_EQ(r.Ansichten.size(), 1u);
         EXPECT_EQ(r.Ansichten.front().second.AuswahlText.at("CB_VKA_Laenge"), "400");
       }},
      {"shorter length taken",
       "CB_VKA_Laenge",
       {{"CB_VKA_Laenge", "300"}},
       kurz,
       true,
       okAbbrechen,
       TAntwort::Ok,
       true,
       Anker,
       "Schraubenzeilen",
       [](const TSchieneFertigteil& e, const TFolgen& r) {
         EXPECT_EQ(e.VKA.GetLaenge(), 300);
         EXPECT_EQ(e.Schraubenraster, (std::vector<float>{150, 0, 0, 0}));
         EXPECT_EQ(r.Ansichten.front().second.AuswahlText.at("CB_VKA_Laenge"), "300");
       }},
      // A thread needing more spacing than the screws have: a warning, and
      // the list shows the thread in force again.
      {"thread refused",
       "CB_VKA_Schraube",
       {{"CB_VKA_Schraube", "M16"}, {"CB_VKA_SchraubeMaterial", "A4-70"}},
       enge,
       true,
       {TAntwort::Ok},
       TAntwort::Ok,
       false,
       Anker,
       "",
       [](const TSchieneFertigteil& e, const TFolgen& r) {
         EXPECT_EQ(e.VTR.GetGewinde(), "M12");
         EXPECT_EQ(r.Ansichten.front().second.AuswahlText.at("CB_VKA_Schraube"), "M12");
       }},
  };
  const std::vector<TBedienung> tabelle = karvelo::VKA_Bedienungen();
  for (const FrageFall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    TProjektEditor ed;
    TSchieneFertigteil& e = ed.Projekt().FM.Aktuell();
    if (fall.vorher) fall.vorher(e);
    TBedienEreignis ereignis;
    ereignis.FeldText = [t = fall.texte](const std::string& n) { return t.at(n); };
    ereignis.FeldIndex = [](const std::string&) { return 0; };
    ereignis.FeldHaken = [](const std::string&) { return false; };
    ereignis.FeldAktiv = [](const std::string&) { return false; };
    const TFolgen frage = ed.Bedienen(
        Familie::VKA, Zeile(tabelle, fall.control, TBedienArt::Auswahl), ereignis, DialogAufrufe{});
    // Nothing happens before the answer.
    EXPECT_TRUE(frage.BaumEintraege.empty());
    EXPECT_TRUE(frage.Ansichten.empty());
    EXPECT_TRUE(frage.Seiten.empty());
    ASSERT_TRUE(frage.Frage.has_value());
    EXPECT_FALSE(frage.Frage->Text.empty());
    EXPECT_EQ(frage.Frage->Warnung, fall.warnung);
    EXPECT_EQ(frage.Frage->Knoepfe, fall.knoepfe);
    TFolgen r;
    for (const auto& [antwort, aktion] : frage.Frage->Aktionen) {
      if (antwort == fall.antwort) r = aktion();
    }
    EXPECT_EQ(!r.BaumEintraege.empty(), fall.baum);
    EXPECT_EQ(r.Seiten,
              (std::vector<std::pair<Familie, karvelo::TNachher>>{{Familie::VKA, fall.seite}}));
    std::vector<std::pair<Familie, std::string>> zeichnen;
    if (*fall.zeichnen != '\0') zeichnen.emplace_back(Familie::VKA, fall.zeichnen);
    EXPECT_EQ(r.Zeichnen, zeichnen);
    fall.pruefen(e, r);
  }
}

// The channel page's edits that ask before they change the channel: the
// question comes with nothing changed; each answer names its change, the
// tree entry when the length changed, the views and the page routine.
TEST_F(BedienungTest, ChannelEditsAskBeforeTheyChangeAndEachAnswerNamesWhatFollows) {
  using karvelo::TAntwort;
  using karvelo::TNachher;

  struct EditFall {
    const char* was;
    TBedienung zeile;
    const char* text;
    std::function<void(TSchieneFertigteil&)> vorher;
    std::vector<TAntwort> knoepfe;  // the question's buttons; none: no question
    TAntwort antwort;
    bool baum;
    TNachher seite;
    std::vector<std::string> zeichnen;
    std::function<void(const TSchieneFertigteil&, const TFolgen&)> pruefen;
    // The stud count edit holds one stud more than the channel has (else
    // no number), and the answer lays that count out.
    bool bolzen = false;
  };
  const TBedienung sonder = karvelo::VKA_SonderlaengeBedienung();
  const TBedienung abstand = karvelo::VKA_AbstandBedienung(1);
  const std::vector<TAntwort> okAbbrechen = {TAntwort::Ok, TAntwort::Abbrechen};
  const std::vector<TAntwort> ok = {TAntwort::Ok};
  const std::vector<std::string> fokus = {"VKA_TE_Abstand_1"};
  // Screws at 150 and 350 mm of a 400 mm channel.
  const auto kurz = [](TSchieneFertigteil& e) {
    e.SchieneSetzen("VKA-CE 28/15", 400);
    e.Schraubenraster = {150, 200, 0, 0};
    e.Staendige_ZugLasten = {1, 2, 0, 0};
  };
  // The spacing edit and the standard length the view shows.
  const auto zeigt = [](const TFolgen& r, const char* abstand, const char* laenge) {
    ASSERT_EQ(r.Ansichten.size(), 1u);
    const karvelo::TSeitenAnsicht& a = r.Ansichten.front().second;
    EXPECT_EQ(a.Texte.at("VKA_TE_Abstand_1").Text, abstand);
    EXPECT_EQ(a.AuswahlText.at("CB_VKA_Laenge"), laenge);
  };
  const std::vector<EditFall> faelle = {
      // The default element: a 150 mm channel, a screw at 75 mm, the stud
      // end distance 25 mm and the screw's minimum spacing 50 mm.
      {"spacing that fits",
       abstand,
       "50",
       {},
       {},
       TAntwort::Ok,
       false,
       TNachher::Anker,
       {},
       [zeigt](const TSchieneFertigteil& e, const TFolgen& r) {
         EXPECT_EQ(e.Schraubenraster[1], 50);
         zeigt(r, "50", "150");
       }},
      {"spacing too large, length adapted",
       abstand,
       "100",
       {},
       okAbbrechen,
       TAntwort::Ok,
       true,
       TNachher::Anker,
       {},
       [zeigt](const TSchieneFertigteil& e, const TFolgen& r) {
         EXPECT_EQ(e.Schraubenraster[1], 100);
         EXPECT_EQ(e.VKA.GetLaenge(), 200);
         zeigt(r, "100", "200");
       }},
      {"spacing too large, screw dropped",
       abstand,
       "100",
       {},
       okAbbrechen,
       TAntwort::Abbrechen,
       false,
       TNachher::Anker,
       fokus,
       [zeigt](const TSchieneFertigteil& e, const TFolgen& r) {
         EXPECT_EQ(e.Schraubenraster[1], 0);
         EXPECT_EQ(e.VKA.GetLaenge(), 150);
         zeigt(r, "0", "150");
       }},
      // A warning: closing it any way takes the minimum.
      {"spacing too small",
       abstand,
       "10",
       {},
       ok,
       TAntwort::Ok,
       false,
       TNachher::Anker,
       fokus,
       [zeigt](const TSchieneFertigteil& e, const TFolgen& r) {
         EXPECT_EQ(e.Schraubenraster[1], 50);
         zeigt(r, "50", "150");
       }},
      {"spacing too small, warning closed",
       abstand,
       "10",
       {},
       ok,
       TAntwort::Abbrechen,
       false,
       TNachher::Anker,
       fokus,
       [](const TSchieneFertigteil& e, const TFolgen&) { EXPECT_EQ(e.Schraubenraster[1], 50); }},
      {"spacing beyond the longest channel",
       abstand,
       "9000",
       {},
       ok,
       TAntwort::Ok,
       true,
       TNachher::Anker,
       fokus,
       [zeigt](const TSchieneFertigteil& e, const TFolgen& r) {
         EXPECT_EQ(e.Schraubenraster[1], 5950);
         EXPECT_EQ(e.VKA.GetLaenge(), 6050);
         zeigt(r, "5950", "6050");
       }},
      // The special length: the stud count typed before is laid out anew
      // whichever the answer; the page shows the element anew.
      {"special length that fits",
       sonder,
       "4000",
       {},
       {},
       TAntwort::Ok,
       true,
       TNachher::Platte,
       {},
       [](const TSchieneFertigteil& e, const TFolgen& r) {
         EXPECT_EQ(e.VKA.GetLaenge(), 4000);
         EXPECT_TRUE(r.Ansichten.empty());
       }},
      {"special length shorter than the screws, taken",
       sonder,
       "300",
       kurz,
       okAbbrechen,
       TAntwort::Ok,
       true,
       TNachher::Platte,
       {},
       [](const TSchieneFertigteil& e, const TFolgen&) {
         EXPECT_EQ(e.VKA.GetLaenge(), 300);
         EXPECT_EQ(e.Schraubenraster, (std::vector<float>{150, 0, 0, 0}));
         EXPECT_EQ(e.Staendige_ZugLasten, (std::vector<float>{1, 0, 0, 0}));
       },
       true},
      {"special length shorter than the screws, kept",
       sonder,
       "300",
       kurz,
       okAbbrechen,
       TAntwort::Abbrechen,
       true,
       TNachher::Platte,
       {},
       [](const TSchieneFertigteil& e, const TFolgen&) {
         EXPECT_EQ(e.VKA.GetLaenge(), 400);
         EXPECT_EQ(e.Schraubenraster, (std::vector<float>{150, 200, 0, 0}));
       },
       true},
      // No screw left: one at half the length, in the last slot (the
      // recalculation moves it forward).
      {"special length below every screw",
       sonder,
       "100",
       [](TSchieneFertigteil& e) {
         e.Schraubenraster = {120, 0, 0, 0};
       },
       okAbbrechen,
       TAntwort::Ok,
       true,
       TNachher::Platte,
       {},
       [](const TSchieneFertigteil& e, const TFolgen&) {
         EXPECT_EQ(e.VKA.GetLaenge(), 100);
         EXPECT_EQ(e.Schraubenraster, (std::vector<float>{0, 0, 0, 50}));
       }},
  };
  for (const EditFall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    TProjektEditor ed;
    TSchieneFertigteil& e = ed.Projekt().FM.Aktuell();
    if (fall.vorher) fall.vorher(e);
    const int32_t bolzen = e.VKA.BolzenAnzahl() + 1;
    TBedienEreignis ereignis;
    ereignis.Text = fall.text;
    ereignis.FeldText = [&fall, bolzen](const std::string& n) {
      EXPECT_EQ(n, "TE_VKA_Bolzenanzahl");
      return fall.bolzen ? std::to_string(bolzen) : std::string();
    };
    const std::vector<std::string> gespeichert = e.SpeicherText();
    TFolgen r = ed.Bedienen(Familie::VKA, fall.zeile, ereignis, DialogAufrufe{});
    EXPECT_EQ(r.Frage.has_value(), !fall.knoepfe.empty());
    if (r.Frage) {
      // Nothing changes and nothing follows before the answer.
      EXPECT_EQ(e.SpeicherText(), gespeichert);
      EXPECT_TRUE(r.BaumEintraege.empty());
      EXPECT_TRUE(r.Ansichten.empty());
      EXPECT_TRUE(r.Seiten.empty());
      EXPECT_TRUE(r.Zeichnen.empty());
      EXPECT_FALSE(r.Frage->Text.empty());
      EXPECT_TRUE(r.Frage->Warnung);
      EXPECT_EQ(r.Frage->Knoepfe, fall.knoepfe);
      EXPECT_EQ(r.Frage->Vorgabe, TAntwort::Ok);
      TFolgen antwort;
      for (const auto& [a, aktion] : r.Frage->Aktionen) {
        if (a == fall.antwort) antwort = aktion();
      }
      r = std::move(antwort);
    }
    EXPECT_EQ(!r.BaumEintraege.empty(), fall.baum);
    // The page's own routine recalculates.
    EXPECT_TRUE(r.Berechnet.empty());
    EXPECT_EQ(r.Seiten, (std::vector<std::pair<Familie, TNachher>>{{Familie::VKA, fall.seite}}));
    std::vector<std::string> zeichnen;
    for (const auto& [von, teil] : r.Zeichnen) zeichnen.push_back(teil);
    EXPECT_EQ(zeichnen, fall.zeichnen);
    EXPECT_EQ(r.Meldung, "");
    if (fall.bolzen) {
      EXPECT_EQ(e.VKA.BolzenAnzahl(), bolzen);
    }
    fall.pruefen(e, r);
  }
}

}  // namespace
