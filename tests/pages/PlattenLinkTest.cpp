// A panel's link to the panel it carries through dowels is one fact: the
// carrying panel names the carried one ("aus Verdollung"), and the carried
// panel's loads flow into it whenever the carried panel changes. However a
// project file stores the two copies of the link (the carrier's index and
// name, the carried panel's list of carriers), a link the page shows is a
// link whose loads flow: opened, edited on the carried panel, saved and
// opened again, the carrier shows the loads and lights the intact file
// gives. A ring of panels carrying each other has no loads that settle: it
// is released with a note naming its lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/panel/HZErgebnis.h"
#include "pages/Bedienung.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace platten_link_test {

namespace {

namespace fs = std::filesystem;
using karvelo::Familie;
using karvelo::TProjektEditor;
using Zeilen = std::vector<std::string>;

karvelo::TEingabe<TFertigteilHZ> Zeile(const std::string& name) {
  for (const auto& z : karvelo::PKH_Eingabezeilen()) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return karvelo::PKH_Eingabezeilen().front();
}

int32_t Index(const karvelo::Dokument& d, const std::string& name) {
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) {
    if (d.FT[i].PlattenName == name) return i;
  }
  ADD_FAILURE() << "no panel " << name;
  return 0;
}

// What the page shows of a carrying panel: its link, its additional loads
// and its lights.
struct Traeger {
  std::string Verdollung;  // the item chosen in "aus Verdollung" ("" none)
  bool LastenGesperrt = false;
  float Last = 0;
  float WindDruck = 0;
  float WindSog = 0;
  std::map<std::string, karvelo::Ampel> Lichter;
  bool operator==(const Traeger&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Traeger& t) {
  o << "{\"" << t.Verdollung << "\", " << (t.LastenGesperrt ? "locked" : "open") << ", " << t.Last
    << " kN, " << t.WindDruck << ", " << t.WindSog << ",";
  for (const auto& [n, a] : t.Lichter) o << " " << n << "=" << static_cast<int>(a);
  return o << "}";
}

// The carrying panel as a click in its tree shows it.
Traeger Zeigen(TProjektEditor& ed, const std::string& name) {
  karvelo::Dokument& d = ed.Projekt();
  ed.Waehlen(Familie::HZ, Index(d, name));
  const karvelo::TPKHPlatteNeu neu = ed.PKH_PlatteZeigen();
  const karvelo::TFolgen anker = ed.AnkerNeu(Familie::HZ);
  Traeger t;
  const auto& liste = neu.Ansicht.Listen.at("CB_PKH_ZusPlatte");
  const int32_t auswahl = neu.Ansicht.Auswahl.at("CB_PKH_ZusPlatte");
  if (auswahl > 0) t.Verdollung = liste.at(static_cast<std::size_t>(auswahl));
  t.LastenGesperrt = !neu.Ansicht.Aktiv.at("TE_FH_ZusatzGewicht");
  const TFertigteilHZ& p = d.FT.Aktuell();
  t.Last = p.GetZusatzLast();
  t.WindDruck = p.GetZusatzWindDruck();
  t.WindSog = p.GetZusatzWindSog();
  for (const auto& [f, a] : anker.Ansichten) {
    for (const auto& [n, licht] : a.Lichter) t.Lichter[n] = licht;
  }
  return t;
}

// The carried panel edited as the page edits it: shown, then its thickness
// typed in.
void DickeEingeben(TProjektEditor& ed, const std::string& name, const char* dicke) {
  ed.Waehlen(Familie::HZ, Index(ed.Projekt(), name));
  ed.PKH_PlatteZeigen();
  ed.AnkerNeu(Familie::HZ);
  ed.Eingabe(Zeile("TE_FTGeo_Dicke"), dicke);
}

class PlattenLinkTest : public karvelo::test::GlobalsTest {
 protected:
  PlattenLinkTest() { ordner_ = karvelo::test::EigenerOrdner("karvelo-plattenlink"); }
  ~PlattenLinkTest() override {
    std::error_code fehler;
    fs::remove_all(ordner_, fehler);
  }
  void SetUp() override {
    karvelo::test::GlobalsTest::SetUp();
    std::ifstream datei(std::string(KARVELO_SOURCE_DIR) + "/tests/data/beispiele/fassade.krv",
                        std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(datei), {}};
    quelle_ = karvelo::DateiZeilen(text);
    // Panel 0 "Nord EG Achse 1-2" carries panel 1 "Nord OG Achse 1-2"
    // (lines 72, 73; panel 1 lists it on line 388); panel 5 "Süd EG Loggia"
    // carries panel 4 "Süd OG Loggia" (lines 1633, 1634; line 1335).
    // Panel 2 "Nord EG Achse 2-3" carries nothing (lines 692, 693).
    ASSERT_EQ(Z(75), "1");
    ASSERT_EQ(Z(76), "Nord OG Achse 1-2");
    ASSERT_EQ(Z(388), "-1");
    ASSERT_EQ(Z(391), "0");
    ASSERT_EQ(Z(392), "$PKH1");
    ASSERT_EQ(Z(695), "-1");
    ASSERT_EQ(Z(1335), "-1");
    ASSERT_EQ(Z(1336), "");
    ASSERT_EQ(Z(1338), "5");
    ASSERT_EQ(Z(1636), "4");
    ASSERT_EQ(Z(1637), "Süd OG Loggia");
  }
  const std::string& Z(std::size_t nr) const { return quelle_.at(nr - 1); }

  // The file with lines changed (from 1; "\x01" deletes the line).
  std::string Datei(const std::string& name,
                    const std::map<std::size_t, std::string>& aenderungen) {
    Zeilen z;
    for (std::size_t i = 0; i < quelle_.size(); ++i) {
      const auto it = aenderungen.find(i + 1);
      if (it == aenderungen.end()) {
        z.push_back(quelle_[i]);
      } else if (it->second != "\x01") {
        z.push_back(it->second);
      }
    }
    const std::string pfad = (ordner_ / name).string();
    std::ofstream(pfad, std::ios::binary) << karvelo::ZeilenAlsDatei(z);
    return pfad;
  }

  fs::path ordner_;
  Zeilen quelle_;
};

std::vector<int32_t> Links(const karvelo::Dokument& d) {
  std::vector<int32_t> l;
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) l.push_back(d.FT[i].GetZusPlattenIndex());
  return l;
}

// Every way the file can store a link the carrier holds while the carried
// panel's list does not: the carrier, after the carried panel's thickness
// is changed, shows what the intact file shows; saved and opened again, the
// project opens without a note and still does.
TEST_F(PlattenLinkTest, ACarrierThatShowsItsLinkTakesTheLoadsOfTheCarriedPanel) {
  const std::string nordOG = "Nord OG Achse 1-2";
  const std::string nordEG = "Nord EG Achse 1-2";
  const std::string suedOG = "Süd OG Loggia";
  const std::string suedEG = "Süd EG Loggia";
  struct Fall {
    const char* was;
    std::map<std::size_t, std::string> aenderungen;
    std::string getragen;               // the panel edited
    std::vector<std::string> traeger;   // the panels carrying it
    std::vector<std::string> hinweise;  // parts of the opening notes
    std::vector<int32_t> links;         // each panel's additional panel, opened
  };
  const std::vector<int32_t> intakteLinks = {1, -1, -1, -1, -1, 4, -1};
  const Fall faelle[] = {
      {"the list entry -1",
       {{391, "-1"}},
       nordOG,
       {nordEG},
       {"Zeile 75 (Zusatzplatte): „1“"},
       intakteLinks},
      {"the list entry deleted",
       {{391, "\x01"}},
       nordOG,
       {nordEG},
       {"Zeile 75 (Zusatzplatte)"},
       intakteLinks},
      {"the list entry released: 5",
       {{391, "5"}},
       nordOG,
       {nordEG},
       {"Zeile 391 (tragende Platten): „5“", "Zeile 75 (Zusatzplatte): „1“"},
       intakteLinks},
      {"the list entry released: 99999999",
       {{391, "99999999"}},
       nordOG,
       {nordEG},
       {"Zeile 391 (tragende Platten): „99999999“", "Zeile 75 (Zusatzplatte)"},
       intakteLinks},
      {"the list entry released: -99999999",
       {{391, "-99999999"}},
       nordOG,
       {nordEG},
       {"Zeile 391 (tragende Platten): „-99999999“", "Zeile 75 (Zusatzplatte)"},
       intakteLinks},
      {"a second carrier without a list entry",
       {{695, "1"}, {696, nordOG}},
       nordOG,
       {nordEG, "Nord EG Achse 2-3"},
       {"Zeile 695 (Zusatzplatte): „1“"},
       {1, -1, 1, -1, -1, 4, -1}},
      {"the south pair's list entry -1",
       {{1338, "-1"}},
       suedOG,
       {suedEG},
       {"Zeile 1636 (Zusatzplatte): „4“"},
       intakteLinks},
      {"the south pair's list entry deleted",
       {{1338, "\x01"}},
       suedOG,
       {suedEG},
       {"Zeile 1635 (Zusatzplatte)"},
       intakteLinks},
      {"the two upper panels name each other",
       {{388, "4"}, {389, suedOG}, {1335, "1"}, {1336, nordOG}},
       nordOG,
       {nordEG},
       {"Zeile 388 (Zusatzplatte): „4“", "Zeile 1335 (Zusatzplatte): „1“"},
       intakteLinks},
  };
  {
    // What the intact file gives: the heavier carried panel overloads the
    // carrier's lower compression-tension anchor.
    TProjektEditor intakt;
    intakt.Oeffnen(Datei("intakt.krv", {}));
    DickeEingeben(intakt, nordOG, "40");
    const Traeger nord = Zeigen(intakt, nordEG);
    EXPECT_EQ(Runden(nord.Last, 2), "4,25");
    EXPECT_EQ(nord.Lichter.at("I_DZu"), karvelo::Ampel::Rot);
    DickeEingeben(intakt, suedOG, "40");
    EXPECT_EQ(Runden(Zeigen(intakt, suedEG).Last, 2), "4,90");
    intakt.Schliessen();
  }
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    // The intact file after the same edit.
    TProjektEditor intakt;
    intakt.Oeffnen(Datei("intakt.krv", {}));
    ASSERT_TRUE(intakt.LetzteDatei().Ok());
    ASSERT_TRUE(intakt.LetzteDatei().Hinweise.empty());
    DickeEingeben(intakt, f.getragen, "40");
    const Traeger soll = Zeigen(intakt, f.traeger.front());
    EXPECT_EQ(soll.Verdollung, f.getragen);
    EXPECT_TRUE(soll.LastenGesperrt);

    TProjektEditor ed;
    ed.Oeffnen(Datei("mutant.krv", f.aenderungen));
    ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
    const std::string hinweise = karvelo::Join(ed.LetzteDatei().Hinweise, "\n");
    for (const std::string& h : f.hinweise) EXPECT_TRUE(karvelo::Contains(hinweise, h)) << hinweise;
    EXPECT_EQ(Links(ed.Projekt()), f.links);
    DickeEingeben(ed, f.getragen, "40");
    for (const std::string& t : f.traeger) {
      SCOPED_TRACE(t);
      const Traeger ist = Zeigen(ed, t);
      if (t == f.traeger.front()) {
        EXPECT_EQ(ist, soll);
      } else {
        // A second carrier has lights of its own.
        EXPECT_EQ(ist.Verdollung, f.getragen);
        EXPECT_TRUE(ist.LastenGesperrt);
        EXPECT_EQ(ist.Last, soll.Last);
      }
    }

    // The loads settle: once every panel was shown, showing them again
    // moves no additional load (in a ring each showing handed the loads
    // round once more).
    const int32_t n = ed.Projekt().FT.Anzahl();
    for (int32_t i = 0; i < n; ++i) Zeigen(ed, ed.Projekt().FT[i].PlattenName);
    std::vector<float> lasten;
    for (int32_t i = 0; i < n; ++i) lasten.push_back(ed.Projekt().FT[i].GetZusatzLast());
    for (int32_t i = 0; i < n; ++i) Zeigen(ed, ed.Projekt().FT[i].PlattenName);
    for (int32_t i = 0; i < n; ++i)
      EXPECT_EQ(ed.Projekt().FT[i].GetZusatzLast(), lasten[static_cast<std::size_t>(i)]) << i;

    // Saved and opened again: the mended link holds without a note.
    const std::string gespeichert = (ordner_ / "gespeichert.krv").string();
    ed.Speichern(gespeichert);
    ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
    ed.Schliessen();
    TProjektEditor wieder;
    wieder.Oeffnen(gespeichert);
    ASSERT_TRUE(wieder.LetzteDatei().Ok()) << wieder.LetzteDatei().Meldung;
    EXPECT_TRUE(wieder.LetzteDatei().Hinweise.empty())
        << karvelo::Join(wieder.LetzteDatei().Hinweise, "\n");
    EXPECT_EQ(Links(wieder.Projekt()), Links(ed.Projekt()));
    DickeEingeben(wieder, f.getragen, "20");
    DickeEingeben(intakt, f.getragen, "20");
    const Traeger zurueck = Zeigen(intakt, f.traeger.front());
    for (const std::string& t : f.traeger) {
      SCOPED_TRACE(t);
      const Traeger ist = Zeigen(wieder, t);
      if (t == f.traeger.front()) {
        EXPECT_EQ(ist, zurueck);
      } else {
        EXPECT_EQ(ist.Last, zurueck.Last);
      }
    }
    wieder.Schliessen();
    intakt.Schliessen();
  }
}

// A carried panel whose two lower supports hand on different loads
// (unsymmetric, 3 kN and -3,5 kN dead load, 1 kN wind pressure and -1 kN
// suction each, typed on the page rows): its carrier is verified for both
// and fails at its lower pair by the 3 kN, whichever side gives them; the
// page shows the governing loads, and the project saved and opened again
// keeps them and the verdict without a note.
TEST_F(PlattenLinkTest, ACarrierIsVerifiedForEveryLoadItsCarriedPanelCanHandOn) {
  const std::string nordOG = "Nord OG Achse 1-2";
  const std::string nordEG = "Nord EG Achse 1-2";
  struct Fall {
    const char* was;
    const char* erste;   // dead load typed on DZu1 of the carried panel
    const char* zweite;  // on DZu2
    int32_t massgebend;  // the support whose loads govern the carrier
  };
  const Fall faelle[] = {
      {"3 kN on the first support", "3", "-3,5", 0},
      {"3 kN on the second support", "-3,5", "3", 1},
  };
  const std::vector<karvelo::TBedienung> tabelle = karvelo::PKH_Bedienungen();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    TProjektEditor ed;
    ed.Oeffnen(Datei("intakt.krv", {}));
    ASSERT_TRUE(ed.LetzteDatei().Ok());
    karvelo::Dokument& d = ed.Projekt();
    ed.Waehlen(Familie::HZ, Index(d, nordOG));
    ed.PKH_PlatteZeigen();
    ed.AnkerNeu(Familie::HZ);
    karvelo::DialogAufrufe dialoge;
    dialoge.WarnungZeigen = [](const auto&) { return true; };
    karvelo::TBedienEreignis haken;
    haken.Haken = true;
    for (const auto& z : tabelle) {
      if (z.Control == "Ch_PKH_LastenUnsymmetrisch") ed.Bedienen(Familie::HZ, z, haken, dialoge);
    }
    ASSERT_FALSE(d.FT[Index(d, nordOG)].GetLastenSymmetrisch());
    for (const auto& [teil, last] : {std::pair{"DZu1", f.erste}, std::pair{"DZu2", f.zweite}}) {
      const std::string kopf = std::string("TE_") + teil + "_Last_D_u";
      ed.Eingabe(Zeile(kopf + "gk"), last);
      ed.Eingabe(Zeile(kopf + "wDk"), "1");
      ed.Eingabe(Zeile(kopf + "wSk"), "-1");
    }
    const Traeger t = Zeigen(ed, nordEG);
    EXPECT_EQ(Runden(t.Last, 2), "3,00");
    EXPECT_EQ(Runden(t.WindDruck, 2), "1,00");
    EXPECT_EQ(Runden(t.WindSog, 2), "-1,00");
    const TFertigteilHZ& traeger = d.FT[Index(d, nordEG)];
    EXPECT_EQ(traeger.GetZusatzFaelle().size(), 2u);
    EXPECT_EQ(traeger.GetZusatzMassgebend(), f.massgebend);
    const TPKHErgebnis e = PKH_Ergebnis(traeger);
    EXPECT_TRUE(e.Verdikt[kPKHUntenOrt].Faellt);
    EXPECT_FALSE(e.Verdikt[kPKHHaengerOrt].Faellt);
    // The page's light of the lower pair says so.
    EXPECT_TRUE(t.Lichter.at("I_DZu_DS") == karvelo::Ampel::Rot ||
                t.Lichter.at("I_DZu") == karvelo::Ampel::Rot);

    const std::string gespeichert = (ordner_ / "gespeichert.krv").string();
    ed.Speichern(gespeichert);
    ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
    ed.Schliessen();
    TProjektEditor wieder;
    wieder.Oeffnen(gespeichert);
    ASSERT_TRUE(wieder.LetzteDatei().Ok()) << wieder.LetzteDatei().Meldung;
    EXPECT_TRUE(wieder.LetzteDatei().Hinweise.empty())
        << karvelo::Join(wieder.LetzteDatei().Hinweise, "\n");
    const TFertigteilHZ& neu = wieder.Projekt().FT[Index(wieder.Projekt(), nordEG)];
    EXPECT_EQ(Runden(neu.GetZusatzLast(), 2), "3,00");
    EXPECT_EQ(neu.GetZusatzMassgebend(), f.massgebend);
    EXPECT_TRUE(PKH_Ergebnis(neu).Verdikt[kPKHUntenOrt].Faellt);
    wieder.Schliessen();
  }
}

// The page makes no ring either: a panel that carries the current panel,
// directly or through others, is refused as its additional panel with a
// message naming it; the list shows the link as it was and nothing changes.
TEST_F(PlattenLinkTest, ThePageRefusesAnAdditionalPanelThatCarriesTheCurrentOne) {
  TProjektEditor ed;
  ed.Oeffnen(Datei("intakt.krv", {}));
  ASSERT_TRUE(ed.LetzteDatei().Ok());
  karvelo::Dokument& d = ed.Projekt();
  const std::vector<karvelo::TBedienung> tabelle = karvelo::PKH_Bedienungen();
  const karvelo::TBedienung* zeile = nullptr;
  for (const auto& z : tabelle) {
    if (z.Control == "CB_PKH_ZusPlatte") zeile = &z;
  }
  ASSERT_NE(zeile, nullptr);
  // Chooses `name` on the page of panel `platte`, as the list offers it.
  const auto waehlen = [&](const std::string& platte, const std::string& name) {
    ed.Waehlen(Familie::HZ, Index(d, platte));
    const karvelo::TPKHPlatteNeu neu = ed.PKH_PlatteZeigen();
    const auto& liste = neu.Ansicht.Listen.at("CB_PKH_ZusPlatte");
    karvelo::TBedienEreignis e;
    for (std::size_t k = 1; k < liste.size(); ++k) {
      if (liste[k] == name) e.Index = static_cast<int32_t>(k);
    }
    EXPECT_GT(e.Index, 0) << name << " not offered";
    e.Text = name;
    e.ListenObjekte = &neu.VDPlattenIndex;
    return ed.Bedienen(Familie::HZ, *zeile, e, karvelo::DialogAufrufe{});
  };
  // "Nord OG Achse 1-2" takes "Süd OG Loggia" (both rest on dowels).
  EXPECT_EQ(waehlen("Nord OG Achse 1-2", "Süd OG Loggia").Meldung, "");
  ASSERT_EQ(Links(d), (std::vector<int32_t>{1, 4, -1, -1, -1, 4, -1}));
  const std::string vorher = d.DateiText();
  // "Süd OG Loggia" cannot take "Nord OG Achse 1-2", which carries it.
  const karvelo::TFolgen f = waehlen("Süd OG Loggia", "Nord OG Achse 1-2");
  EXPECT_TRUE(karvelo::Contains(f.Meldung, "Die Platte „Nord OG Achse 1-2“ trägt diese Platte"))
      << f.Meldung;
  ASSERT_FALSE(f.Ansichten.empty());
  EXPECT_EQ(f.Ansichten.front().second.Auswahl.at("CB_PKH_ZusPlatte"), -1);
  EXPECT_TRUE(f.Berechnet.empty());
  EXPECT_EQ(Links(d), (std::vector<int32_t>{1, 4, -1, -1, -1, 4, -1}));
  EXPECT_EQ(d.DateiText(), vorher);
  ed.Schliessen();
}

// An input on the carrier's page that writes into every panel (the wind
// data, the partial-factor switch) recalculates every panel and hands the
// carried panels' loads on in the order of the links: right after the input
// the carrier holds the loads its carried panel gives with the new setting,
// and the file saved at once reopens with the same loads, without the note
// of loads taken afresh.
TEST_F(PlattenLinkTest, AnInputIntoEveryPanelHandsTheNewLoadsOnBeforeASave) {
  using enum karvelo::TBedienArt;
  struct Fall {
    const char* was;
    std::string control;
    karvelo::TBedienArt art;
    int32_t index;
    std::string text;
  };
  const Fall faelle[] = {
      {"wind zone 3", "CB_W_Windlastzone", Auswahl, 2, "3"},
      {"building 18 - 25 m", "CB_W_Gebaeudehoehe", Auswahl, 2, "18 - 25 m"},
      {"ratio >=5", "CB_W_hd", Auswahl, 0, ">=5"},
      {"suction area B", "CB_W_Wandflaeche_Sog", Auswahl, 1, "B"},
      {"partial factors", "Ch_PKH_Teilsicherheitsbeiwerte", Haken, -1, ""},
      {"q_p typed", "TE_q_ds", Verlassen, -1, "1,7"},
  };
  const std::string nordEG = "Nord EG Achse 1-2";  // carries "Nord OG Achse 1-2"
  const std::string suedEG = "Süd EG Loggia";      // carries "Süd OG Loggia"
  const std::vector<karvelo::TBedienung> tabelle = karvelo::PKH_Bedienungen();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    TProjektEditor ed;
    ed.Oeffnen(Datei("intakt.krv", {}));
    ASSERT_TRUE(ed.LetzteDatei().Ok());
    karvelo::Dokument& d = ed.Projekt();
    ed.Waehlen(Familie::HZ, Index(d, nordEG));
    ed.PKH_PlatteZeigen();
    ed.AnkerNeu(Familie::HZ);
    const float vorher = d.FT[Index(d, nordEG)].GetZusatzWindDruck();
    karvelo::TFolgen r;
    if (f.art == Verlassen) {
      // The peak pressure is typed where the tables end (a building above 25 m).
      for (const auto& z : tabelle) {
        if (z.Control == "CB_W_Gebaeudehoehe") {
          karvelo::TBedienEreignis e;
          e.Index = 3;
          e.Text = "> 25 m";
          ed.Bedienen(Familie::HZ, z, e, karvelo::DialogAufrufe{});
        }
      }
      r = ed.Eingabe(Zeile(f.control), f.text);
    } else {
      karvelo::DialogAufrufe dialoge;
      dialoge.WarnungZeigen = [](const auto&) { return true; };
      karvelo::TBedienEreignis e;
      e.Index = f.index;
      e.Text = f.text;
      e.Haken = true;
      const karvelo::TBedienung* zeile = nullptr;
      for (const auto& z : tabelle) {
        if (z.Control == f.control && z.Art == f.art) zeile = &z;
      }
      ASSERT_NE(zeile, nullptr);
      r = ed.Bedienen(Familie::HZ, *zeile, e, dialoge);
    }
    // Every panel recalculated once, each carried panel before its carrier.
    std::vector<int32_t> reihe;
    for (const karvelo::TObjektVerweis& v : r.Berechnet) reihe.push_back(v.Index);
    std::vector<int32_t> sortiert = reihe;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(sortiert, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    const auto stelle = [&reihe](int32_t i) {
      return std::find(reihe.begin(), reihe.end(), i) - reihe.begin();
    };
    EXPECT_LT(stelle(1), stelle(0));
    EXPECT_LT(stelle(4), stelle(5));
    // Each carrier holds what its carried panel gives now, as opening the
    // file would: a load the carrier held already, apart by no more than the
    // last place written, stays (an input that leaves a load as it was, such
    // as the partial factors for the wind, keeps the stored value).
    for (const auto& [traeger, getragen] : {std::pair{nordEG, std::string("Nord OG Achse 1-2")},
                                            std::pair{suedEG, std::string("Süd OG Loggia")}}) {
      const TFertigteilHZ& t = d.FT[Index(d, traeger)];
      const TBauteil& unten = d.FT[Index(d, getragen)].DZu1();
      EXPECT_NEAR(t.GetZusatzLast(), unten.GetDrucklast(), 0.0015f) << traeger;
      EXPECT_NEAR(t.GetZusatzWindDruck(), unten.GetWindDruck(), 0.0015f) << traeger;
      EXPECT_NEAR(t.GetZusatzWindSog(), unten.GetWindSog(), 0.0015f) << traeger;
    }
    if (std::string(f.was) == "wind zone 3") {
      EXPECT_GT(d.FT[Index(d, nordEG)].GetZusatzWindDruck(), vorher);
    }
    // Saved without reopening: the file holds the current loads.
    const std::string gespeichert = (ordner_ / "gespeichert.krv").string();
    ed.Speichern(gespeichert);
    ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
    const std::string text = d.DateiText();
    ed.Schliessen();
    TProjektEditor wieder;
    wieder.Oeffnen(gespeichert);
    ASSERT_TRUE(wieder.LetzteDatei().Ok()) << wieder.LetzteDatei().Meldung;
    EXPECT_TRUE(wieder.LetzteDatei().Hinweise.empty())
        << karvelo::Join(wieder.LetzteDatei().Hinweise, "\n");
    EXPECT_EQ(wieder.Projekt().DateiText(), text);
    wieder.Schliessen();
  }
}

}  // namespace

}  // namespace platten_link_test
