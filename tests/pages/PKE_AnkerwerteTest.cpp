// The anchors of a restraint panel through the page's rows: a value of the
// anchors' data goes into every anchor and names each anchor it changes
// where they held different values (the page showed the first one's); a new
// width or a smaller height moves the two outermost anchors, which carry
// the panel, wherever they stand in the list, keeps the others where they
// stand relative to them, and names every anchor it moves, so that a panel
// and its mirror image come out alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Sprache.h"
#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "document/ProjektDatei.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/FertigteilEJ.h"
#include "pages/Bedienung.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Familie;
using karvelo::TBedienEreignis;
using karvelo::TFolgen;
using karvelo::TProjektEditor;

class PKE_AnkerwerteTest : public karvelo::test::GlobalsTest {
 public:
  TProjektEditor ed_;

  TFertigteilEJ& P() { return ed_.Projekt().FE.Aktuell(); }

  TFolgen Tippen(const std::string& edit, const std::string& text) {
    for (const auto& z : karvelo::PKE_Eingaben([] { return false; })) {
      if (z.Name == edit) return ed_.Eingabe(z, text);
    }
    ADD_FAILURE() << "no row " << edit;
    return {};
  }
  TFolgen Bedienen(const std::string& control, TBedienEreignis e) {
    e.FeldText = [](const std::string&) { return std::string(); };
    e.FeldIndex = [](const std::string&) { return 0; };
    e.FeldHaken = [](const std::string&) { return false; };
    e.FeldAktiv = [](const std::string&) { return true; };
    const karvelo::DialogAufrufe dialoge;
    for (const auto& z : karvelo::PKE_Bedienungen()) {
      if (z.Control == control) return ed_.Bedienen(Familie::EJ, z, e, dialoge);
    }
    ADD_FAILURE() << "no row " << control;
    return {};
  }
};

TBedienEreignis Item(int32_t index, std::string text = {}) {
  TBedienEreignis e;
  e.Index = index;
  e.Text = std::move(text);
  return e;
}
TBedienEreignis Haken(bool an) {
  TBedienEreignis e;
  e.Haken = an;
  return e;
}

// Each step on a panel whose two anchors hold different values of its
// field (a file may hold such anchors; the page shows the first one's):
// afterwards both anchors hold the page's value, and the message names
// every anchor whose value changed, with the value before. Where the
// anchors agreed, the step says nothing.
TEST_F(PKE_AnkerwerteTest, AValueForTheAnchorsGoesIntoEachAndNamesTheAnchorsItChanges) {
  struct Fall {
    const char* was;
    std::function<void(TEinspannAnker&, int32_t)> aufbauen;  // anchor, index
    std::function<TFolgen(PKE_AnkerwerteTest&)> schritt;
    std::function<std::string(const TEinspannAnker&)> wert;
    const char* danach;
    std::vector<std::string> genannt;
    std::vector<std::string> nichtGenannt;
  };
  const auto deckung = [](const TEinspannAnker& a) {
    return Runden(a.GetBewehrungBetondeckung(), 0);
  };
  const Fall faelle[] = {
      {"standard cover ticked",
       [](TEinspannAnker& a, int32_t i) { a.SetBewehrungBetondeckung(i == 0 ? 25.0f : 57.0f); },
       [](PKE_AnkerwerteTest& t) { return t.Bedienen("Ch_PKE_BetondeckungInnen", Haken(true)); },
       deckung,
       "25",
       {"„Einspannanker 2: Betondeckung der Bewehrung“: 2,5 cm statt 5,7 cm"},
       {"Einspannanker 1"}},
      {"cover typed",
       [](TEinspannAnker& a, int32_t i) { a.SetBewehrungBetondeckung(i == 0 ? 25.0f : 57.0f); },
       [](PKE_AnkerwerteTest& t) { return t.Tippen("TE_PKE_BetondeckungInnen", "4"); },
       deckung,
       "40",
       {"„Einspannanker 1: Betondeckung der Bewehrung“: 4,0 cm statt 2,5 cm",
        "„Einspannanker 2: Betondeckung der Bewehrung“: 4,0 cm statt 5,7 cm"},
       {}},
      {"stainless bars cleared",
       [](TEinspannAnker& a, int32_t i) { a.SetBewehrung_Edelstahl(i == 0); },
       [](PKE_AnkerwerteTest& t) { return t.Bedienen("Ch_PKE_Edelstahlbewehrung", Haken(false)); },
       [](const TEinspannAnker& a) { return std::string(a.GetBewehrung_Edelstahl() ? "1" : "0"); },
       "0",
       {"„Einspannanker 1: Edelstahlbewehrung“: nein statt ja"},
       {"Einspannanker 2"}},
      {"material chosen",
       [](TEinspannAnker& a, int32_t i) { a.SetMaterial(i == 0 ? "1.4362" : "1.4062"); },
       [](PKE_AnkerwerteTest& t) { return t.Bedienen("CB_PKE_Material", Item(1, "1.4062")); },
       [](const TEinspannAnker& a) { return a.Material; },
       "1.4062",
       {"„Einspannanker 1: Material“: 1.4062 statt 1.4362"},
       {"Einspannanker 2"}},
      {"material chosen where the anchors agree",
       [](TEinspannAnker&, int32_t) {},
       [](PKE_AnkerwerteTest& t) { return t.Bedienen("CB_PKE_Material", Item(1, "1.4062")); },
       [](const TEinspannAnker& a) { return a.Material; },
       "1.4062",
       {},
       {"Einspannanker"}},
      {"load level chosen over lengths of their own",
       [](TEinspannAnker& a, int32_t i) {
         if (i == 1) a.SetLaenge(777);
       },
       [](PKE_AnkerwerteTest& t) { return t.Bedienen("CB_PKE_Profiltyp", Item(2, "3")); },
       [](const TEinspannAnker& a) { return Runden(a.GetLaenge(), 0); },
       "550",
       {"„Einspannanker 1: Länge“: 550 mm statt 450 mm",
        "„Einspannanker 2: Länge“: 550 mm statt 777 mm"},
       {}},
      {"height typed over anchors at two heights",
       [](TEinspannAnker& a, int32_t i) { a.SetPosY(i == 0 ? -200.0f : -300.0f); },
       [](PKE_AnkerwerteTest& t) { return t.Tippen("TE_A_PKE_d", "35"); },
       [](const TEinspannAnker& a) { return Runden(a.GetPosY(), 0); },
       "-150",
       {"„Einspannanker 1: Lage senkrecht“: 35,0 cm vom unteren Rand statt 30,0 cm vom unteren "
        "Rand",
        "„Einspannanker 2: Lage senkrecht“: 35,0 cm vom unteren Rand statt 20,0 cm vom unteren "
        "Rand"},
       {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    ed_.Projekt().FE.Objekte.front() = std::make_unique<TFertigteilEJ>();
    for (int32_t i = 0; i < 2; ++i) f.aufbauen(*P().PKE[static_cast<std::size_t>(i)], i);
    const TFolgen r = f.schritt(*this);
    for (const auto& a : P().PKE) EXPECT_EQ(f.wert(*a), f.danach);
    for (const std::string& g : f.genannt) EXPECT_TRUE(Contains(r.Meldung, g)) << r.Meldung;
    for (const std::string& n : f.nichtGenannt) EXPECT_FALSE(Contains(r.Meldung, n)) << r.Meldung;
    if (f.genannt.empty()) {
      EXPECT_EQ(r.Meldung, "");
    }
  }
}

// Two anchors of one length whose air gaps are their own (100 and 160 mm, a
// file may hold them): a step gives them different lengths, as each one's
// minimum or standard length for its air gap. The page shows the first
// anchor's; the message names the second one's new length, which the page
// does not show and the verdict may take, though the anchors agreed before.
TEST_F(PKE_AnkerwerteTest, AStepThatGivesTheAnchorsDifferentValuesNamesTheOnesThePageDoesNotShow) {
  struct Fall {
    const char* was;
    std::function<TFolgen(PKE_AnkerwerteTest&)> schritt;
    const char* erste;
    const char* zweite;
  };
  const Fall faelle[] = {
      {"cover typed",
       [](PKE_AnkerwerteTest& t) { return t.Tippen("TE_PKE_BetondeckungInnen", "6"); }, "390",
       "415"},
      {"type chosen",
       [](PKE_AnkerwerteTest& t) { return t.Bedienen("CB_PKE_Ankertyp", Item(2, "PK-EA")); }, "450",
       "600"},
      {"load level chosen",
       [](PKE_AnkerwerteTest& t) { return t.Bedienen("CB_PKE_Profiltyp", Item(4, "5")); }, "600",
       "750"},
      {"automatic choice",
       [](PKE_AnkerwerteTest& t) { return t.Bedienen("Btn_PKE_Laststufe", TBedienEreignis{}); },
       "450", "600"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    ed_.Projekt().FE.Objekte.front() = std::make_unique<TFertigteilEJ>();
    P().PKE[1]->SetLuftschicht(160);
    for (const auto& a : P().PKE) a->SetLaenge(390);
    const TFolgen r = f.schritt(*this);
    EXPECT_EQ(Runden(P().PKE[0]->GetLaenge(), 0), f.erste);
    EXPECT_EQ(Runden(P().PKE[1]->GetLaenge(), 0), f.zweite);
    EXPECT_TRUE(Contains(r.Meldung,
                         "„Einspannanker 2: Länge“: " + std::string(f.zweite) + " mm statt 390 mm"))
        << r.Meldung;
    EXPECT_TRUE(Contains(r.Meldung, "Die Einspannanker halten hier jetzt verschiedene Werte"))
        << r.Meldung;
    // The first anchor's values are the page's own, and the anchors agree
    // on every other value.
    EXPECT_FALSE(Contains(r.Meldung, "Einspannanker 1")) << r.Meldung;
    EXPECT_FALSE(Contains(r.Meldung, "Einspannanker 2: Ankertyp")) << r.Meldung;
    EXPECT_FALSE(Contains(r.Meldung, "Einspannanker 2: Laststufe")) << r.Meldung;
  }
}

// A restraint panel read without anchor blocks: the reader gives its
// anchors the default type PK-EJ and level 1, which are asked for. A typed
// anchor position makes the positions the user's, not the type and the
// level: saved, every anchor block holds them as not given ("-"), and the
// project opens with them asked for, named, the panel failing, until the
// user sets each.
TEST_F(PKE_AnkerwerteTest, APositionTypedLeavesTheReadersTypeAndLevelAskedForUntilEachIsSet) {
  std::vector<std::string> block = TFertigteilEJ().SpeicherText();
  block.erase(std::find(block.begin(), block.end(), "$PKE0"), block.end());
  P().Laden(block);
  ASSERT_TRUE(P().GetVorgabeAnker());
  std::string datei = ed_.Projekt().DateiText();
  // Type and level of each anchor block as the saved file holds them.
  const auto gespeichert = [](const std::string& text) {
    const std::vector<std::string> z = karvelo::DateiZeilen(text);
    std::vector<std::string> r;
    for (std::size_t i = 0; i < z.size(); ++i) {
      if (z[i].rfind("$PKE", 0) != 0) continue;
      r.push_back(z.at(i + 1 + TEinspannAnker::kTypZeile) + " " +
                  z.at(i + 1 + TEinspannAnker::kStufeZeile));
    }
    return r;
  };
  const auto oeffnen = [this](const std::string& text) {
    const karvelo::DateiErgebnis e = ed_.Projekt().AusText(text, "bruestung.krv");
    EXPECT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_EQ(ed_.Projekt().FE.Anzahl(), 1);
    return karvelo::Join(e.Hinweise, "\n");
  };
  const std::string typZeile = "(Einspannanker 1: Ankertyp): „-“, nicht gegeben";
  const std::string stufeZeile = "(Einspannanker 1: Laststufe): „-“, nicht gegeben";
  struct Schritt {
    const char* was;
    std::function<TFolgen(PKE_AnkerwerteTest&)> schritt;
    bool typOffen, stufeOffen;
    int32_t hinweis;  // the note's string while something waits, else 0
    std::vector<std::string> bloecke;
  };
  const Schritt schritte[] = {
      {"left position typed",
       [](PKE_AnkerwerteTest& t) { return t.Tippen("TE_PKE_AnkerPos1", "50"); },
       true,
       true,
       9626,
       {"- -", "- -"}},
      {"type chosen",
       [](PKE_AnkerwerteTest& t) { return t.Bedienen("CB_PKE_Ankertyp", Item(0, "PK-E")); },
       false,
       true,
       9628,
       {"PK-E -", "PK-E -"}},
      {"level chosen",
       [](PKE_AnkerwerteTest& t) { return t.Bedienen("CB_PKE_Profiltyp", Item(2, "3")); },
       false,
       false,
       0,
       {"PK-E 3", "PK-E 3"}},
  };
  for (const Schritt& s : schritte) {
    SCOPED_TRACE(s.was);
    oeffnen(datei);
    s.schritt(*this);
    EXPECT_FALSE(P().GetAnkerErgaenzt());
    EXPECT_EQ(P().GetAnkertypOffen(), s.typOffen);
    EXPECT_EQ(P().GetLaststufeOffen(), s.stufeOffen);
    datei = ed_.Projekt().DateiText();
    EXPECT_EQ(gespeichert(datei), s.bloecke);
    // Opened again: as it was saved, what waits named and failing.
    const std::string hinweise = oeffnen(datei);
    EXPECT_EQ(P().GetAnkertypOffen(), s.typOffen);
    EXPECT_EQ(P().GetLaststufeOffen(), s.stufeOffen);
    EXPECT_EQ(Runden(P().PKE[0]->GetPosX(), 0), "1000");
    EXPECT_EQ(Contains(hinweise, typZeile), s.typOffen) << hinweise;
    EXPECT_EQ(Contains(hinweise, stufeZeile), s.stufeOffen) << hinweise;
    const TPKEErgebnis r = PKE_Ergebnis(P(), 100);
    if (s.hinweis != 0) {
      EXPECT_TRUE(r.Verdikt.Faellt());
      EXPECT_TRUE(Contains(r.Hinweis.Text(karvelo::kDeutsch), GetStringFromResource(s.hinweis, 0)))
          << r.Hinweis.Text(karvelo::kDeutsch);
      EXPECT_TRUE(Contains(karvelo::Join(ed_.Projekt().NichtNachgewiesen(), "\n"),
                           GetStringFromResource(s.hinweis, 0)));
    } else {
      EXPECT_FALSE(Contains(hinweise, "nicht gegeben")) << hinweise;
      EXPECT_TRUE(ed_.Projekt().NichtNachgewiesen().empty());
    }
  }
}

// A panel of 300 × 100 cm on three anchors listed left to right, once with
// the middle anchor 30 cm left of the centre and 15 cm lower, once as its
// mirror image, and both with the list the other way round. A typed width
// puts the outermost two one fifth of the width from the edges and the
// middle one at the same share of the way between them; a smaller height
// puts the outermost two at mid-height and keeps the middle one as far
// below them as before. Every anchor that moves is named, the places are
// mirrored exactly, and panel and mirror image read alike.
TEST_F(PKE_AnkerwerteTest, ANewSizeMovesTheCarryingAnchorsAlikeInAPanelAndItsMirrorImage) {
  struct Lage {
    float x, y;
  };
  struct Fall {
    const char* was;
    std::vector<Lage> anker;
    float spiegel;  // 1 the panel, -1 its mirror image
  };
  const std::vector<Lage> links = {{900, -200}, {300, -350}, {-900, -200}};
  const std::vector<Lage> rechts = {{-900, -200}, {300, -350}, {900, -200}};
  const Fall faelle[] = {
      {"listed left to right", links, 1},
      {"mirror image", {{900, -200}, {-300, -350}, {-900, -200}}, -1},
      {"listed right to left", rechts, 1},
      {"mirror image listed right to left", {{-900, -200}, {-300, -350}, {900, -200}}, -1},
  };
  struct Schritt {
    const char* edit;
    const char* text;
    float mitteX, mitteY, aussenX, aussenY;
    std::vector<std::string> genannt;
  };
  const Schritt schritte[] = {
      {"TE_FEGeo_Breite",
       "272",
       272,
       -350,
       816,
       -200,
       {"„Einspannanker 1: Lage waagerecht“: ", "„Einspannanker 2: Lage waagerecht“: ",
        "„Einspannanker 3: Lage waagerecht“: "}},
      {"TE_FEGeo_Hoehe",
       "80",
       300,
       -150,
       900,
       0,
       {"„Einspannanker 1: Lage senkrecht“: 40,0 cm vom unteren Rand statt 30,0 cm",
        "„Einspannanker 2: Lage senkrecht“: 25,0 cm vom unteren Rand statt 15,0 cm",
        "„Einspannanker 3: Lage senkrecht“: 40,0 cm vom unteren Rand statt 30,0 cm"}},
  };
  for (const Schritt& s : schritte) {
    SCOPED_TRACE(s.edit);
    std::vector<std::string> verdikte;
    for (const Fall& f : faelle) {
      SCOPED_TRACE(f.was);
      ed_.Projekt().FE.Objekte.front() = std::make_unique<TFertigteilEJ>();
      P().PKE.resize(3);
      for (std::size_t i = 0; i < 3; ++i) {
        P().PKE[i] = std::make_unique<TEinspannAnker>();
        P().PKE[i]->SetLuftschicht(P().GetAbstand());
        P().PKE[i]->SetPosX(f.anker[i].x);
        P().PKE[i]->SetPosY(f.anker[i].y);
      }
      const TFolgen r = Tippen(s.edit, s.text);
      for (const std::string& g : s.genannt) EXPECT_TRUE(Contains(r.Meldung, g)) << r.Meldung;
      for (std::size_t i = 0; i < 3; ++i) {
        const TEinspannAnker& a = *P().PKE[i];
        const bool mitte = i == 1;
        const float seite = f.anker[i].x > 0 ? 1.0f : -1.0f;
        EXPECT_EQ(a.GetPosX(), mitte ? f.spiegel * s.mitteX : seite * s.aussenX) << i;
        EXPECT_EQ(a.GetPosY(), mitte ? s.mitteY : s.aussenY) << i;
      }
      // The verdict, each bound's value and limit, the utilisations (the
      // anchors' numbers and the bounds' order run the other way in the
      // mirror image).
      const TPKEErgebnis e = PKE_Ergebnis(P(), 100);
      std::vector<std::string> grenzen;
      for (const TBaumangel& m : e.Baumaengel) {
        grenzen.push_back(std::to_string(m.Text) + " " + Runden(m.Wert, 3) + " " +
                          Runden(m.Grenze, 3));
      }
      std::sort(grenzen.begin(), grenzen.end());
      std::string v = e.Verdikt.Faellt() ? "fails" : "passes";
      for (const std::string& g : grenzen) v += " / " + g;
      for (const float u : e.Auslastung) v += " " + Runden(u, 4);
      verdikte.push_back(v);
    }
    EXPECT_EQ(verdikte[1], verdikte[0]);
    EXPECT_EQ(verdikte[3], verdikte[2]);
  }
}

// On two anchors a new size moves both, as their fields show: nothing to
// name. Anchors on each other's side keep their sides.
TEST_F(PKE_AnkerwerteTest, ANewSizeOfAPanelOnTwoAnchorsNamesNothing) {
  for (const float erster : {900.0f, -900.0f}) {
    SCOPED_TRACE(erster);
    ed_.Projekt().FE.Objekte.front() = std::make_unique<TFertigteilEJ>();
    P().PKE[0]->SetPosX(erster);
    P().PKE[1]->SetPosX(-erster);
    EXPECT_EQ(Tippen("TE_FEGeo_Breite", "250").Meldung, "");
    EXPECT_EQ(P().PKE[0]->GetPosX(), erster > 0 ? 750 : -750);
    EXPECT_EQ(P().PKE[1]->GetPosX(), erster > 0 ? -750 : 750);
    EXPECT_EQ(Tippen("TE_FEGeo_Hoehe", "80").Meldung, "");
    for (const auto& a : P().PKE) EXPECT_EQ(a->GetPosY(), 0);
  }
}

}  // namespace
