// A panel that carries another one (its additional loads from the carried
// panel's lower supports, "aus Verdollung"), made and shown through the
// page rows: it fails wherever any load case handed to it fails it, names
// the carried panel and what that panel still needs where the loads handed
// on are no number, and a released link keeps no load that is no number.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "dialoglogik/FT_TypLogik.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/panel/HZErgebnis.h"
#include "pages/Bedienung.h"
#include "pages/PKH_Eingaben.h"
#include "pages/PKH_Teilwechsel.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace traeger_faelle_test {

namespace {

namespace fs = std::filesystem;
using karvelo::Ampel;
using karvelo::Familie;
using karvelo::TProjektEditor;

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

// What the page shows of a panel after a click in its tree: the views in
// the order the window applies them, the later one winning.
struct Seite {
  std::map<std::string, Ampel> Lichter;
  std::map<std::string, std::string> Texte, Tipps;
  std::map<std::string, bool> Aktiv;
};

void Nehmen(Seite& s, const karvelo::TSeitenAnsicht& a) {
  for (const auto& [n, l] : a.Lichter) s.Lichter[n] = l;
  for (const auto& [n, t] : a.Texte) s.Texte[n] = t.Text;
  for (const auto& [n, t] : a.Tipps) s.Tipps[n] = t;
  for (const auto& [n, b] : a.Aktiv) s.Aktiv[n] = b;
}

Seite Zeigen(TProjektEditor& ed, const std::string& name) {
  ed.Waehlen(Familie::HZ, Index(ed.Projekt(), name));
  Seite s;
  Nehmen(s, ed.PKH_PlatteZeigen().Ansicht);
  for (const auto& [f, a] : ed.AnkerNeu(Familie::HZ).Ansichten) Nehmen(s, a);
  return s;
}

// A row of the hanger page's table (not an edit), as the window runs it.
karvelo::TFolgen Bedienen(TProjektEditor& ed, const std::string& control, karvelo::TBedienArt art,
                          const karvelo::TBedienEreignis& e = {},
                          const karvelo::DialogAufrufe& dialoge = {}) {
  for (const auto& z : karvelo::PKH_Bedienungen()) {
    if (z.Control == control && z.Art == art) return ed.Bedienen(Familie::HZ, z, e, dialoge);
  }
  ADD_FAILURE() << "no row " << control;
  return {};
}

void Unsymmetrisch(TProjektEditor& ed) {
  karvelo::DialogAufrufe dialoge;
  dialoge.WarnungZeigen = [](const auto&) { return true; };
  karvelo::TBedienEreignis haken;
  haken.Haken = true;
  Bedienen(ed, "Ch_PKH_LastenUnsymmetrisch", karvelo::TBedienArt::Haken, haken, dialoge);
}

// The current panel takes `name` as its additional panel, as the list
// offers it ("manuell" releases the link).
karvelo::TFolgen ZusPlatte(TProjektEditor& ed, const std::string& name) {
  const karvelo::TPKHPlatteNeu neu = ed.PKH_PlatteZeigen();
  const auto& liste = neu.Ansicht.Listen.at("CB_PKH_ZusPlatte");
  karvelo::TBedienEreignis e;
  e.Index = -1;
  for (std::size_t k = 0; k < liste.size(); ++k) {
    if (liste[k] == name) e.Index = static_cast<int32_t>(k);
  }
  EXPECT_GE(e.Index, 0) << name << " not offered";
  e.Text = name;
  e.ListenObjekte = &neu.VDPlattenIndex;
  return Bedienen(ed, "CB_PKH_ZusPlatte", karvelo::TBedienArt::Auswahl, e);
}

// The fastening types of the current panel, as the type dialog gives them.
karvelo::TFolgen Typen(TProjektEditor& ed, const std::string& unten) {
  karvelo::DialogAufrufe dialoge;
  dialoge.FT_TypWaehlen = [unten](karvelo::FT_TypAuswahl& a) {
    a.DZu = unten;
    return true;
  };
  return Bedienen(ed, "Btn_PKH_Fertigteil", karvelo::TBedienArt::Klick, {}, dialoge);
}

class TraegerFaelleTest : public karvelo::test::GlobalsTest {
 protected:
  TraegerFaelleTest() { ordner_ = karvelo::test::EigenerOrdner("karvelo-traeger-faelle"); }
  ~TraegerFaelleTest() override {
    std::error_code fehler;
    fs::remove_all(ordner_, fehler);
  }
  fs::path ordner_;
};

// The carried panel's lower supports hand on two cases: the one pulls the
// carrier's upper compression-tension anchors, which have no plate (the
// upper pair fails by it), the other loads its lower plates beyond their
// tension (the lower pair fails by it). Each case fails one place, and the
// utilisation of the pulled anchor without plate is infinite: the carrier
// shows both pairs failing, with either case on either side, on the page
// and opened from its file.
TEST_F(TraegerFaelleTest, ACarrierShowsEveryPairThatFailsUnderAnyCaseItIsHanded) {
  const std::string nordOG = "Nord OG Achse 1-2";
  const std::string nordEG = "Nord EG Achse 1-2";
  for (const bool gespiegelt : {false, true}) {
    SCOPED_TRACE(gespiegelt ? "the suction on the left" : "the suction on the right");
    TProjektEditor ed;
    ed.Oeffnen(karvelo::test::TestDataDir() + "/beispiele/fassade.krv");
    ASSERT_TRUE(ed.LetzteDatei().Ok());
    karvelo::Dokument& d = ed.Projekt();
    // The carrier's upper anchors without plate (the Delete key in their
    // plate list).
    Zeigen(ed, nordEG);
    Bedienen(ed, "CB_DZo", karvelo::TBedienArt::Entfernen);
    ASSERT_EQ(d.FT[Index(d, nordEG)].DZo1().GetAnkerName().find("DZA"), std::string::npos);
    // The carried panel's lower supports: wind suction -0,5 and -5,25 kN.
    Zeigen(ed, nordOG);
    Unsymmetrisch(ed);
    ed.Eingabe(Zeile("TE_DZu1_Last_D_uwSk"), gespiegelt ? "-5,25" : "-0,5");
    ed.Eingabe(Zeile("TE_DZu2_Last_D_uwSk"), gespiegelt ? "-0,5" : "-5,25");
    const TFertigteilHZ& traeger = d.FT[Index(d, nordEG)];
    ASSERT_EQ(traeger.GetZusatzFaelle().size(), 2u);
    // Each case on its own fails one pair of the carrier.
    for (std::size_t k = 0; k < 2; ++k) {
      auto einzeln = traeger.Clone();
      einzeln->SetZusatzFaelle({traeger.GetZusatzFaelle()[k]});
      einzeln->Neuberechnen();
      const TPKHErgebnis e = PKH_Ergebnis(*einzeln);
      EXPECT_NE(e.Verdikt[kPKHObenOrt].Faellt, e.Verdikt[kPKHUntenOrt].Faellt) << k;
    }
    const Seite s = Zeigen(ed, nordEG);
    EXPECT_EQ(s.Lichter.at("I_DZo"), Ampel::Rot);
    EXPECT_EQ(s.Lichter.at("I_DZu"), Ampel::Rot);
    // The additional loads shown are those of the suction that pulls the
    // anchor without plate (its utilisation is infinite); the lower pair's
    // light and the additional-load fields name the loads the lower pair
    // stands on.
    EXPECT_EQ(s.Texte.at("TE_FH_ZusatzWindSog"), "-5,25");
    const std::string unten = std::string("Abstützungen unten nachgewiesen mit den Zusatzlasten ") +
                              "0,70 / 1,90 / -0,50 kN (Auflager unten " +
                              (gespiegelt ? "rechts" : "links") + " der getragenen Platte)";
    for (const char* n : {"I_DZu", "TE_FH_ZusatzGewicht"}) {
      EXPECT_TRUE(karvelo::Contains(s.Tipps.at(n), unten)) << n << ": " << s.Tipps.at(n);
    }
    EXPECT_FALSE(karvelo::Contains(s.Tipps.at("I_DZo"), "nachgewiesen mit")) << s.Tipps.at("I_DZo");
    const TPKHErgebnis e = PKH_Ergebnis(traeger);
    EXPECT_TRUE(e.Verdikt[kPKHObenOrt].Faellt);
    EXPECT_TRUE(e.Verdikt[kPKHUntenOrt].Faellt);
    // Each pair shows the numbers that fail it: the upper pair pulled by
    // the -5,25 kN, the lower plate beyond its tension by the -0,5 kN.
    EXPECT_LT(e.Stuetze[0].MinLast, 0);
    EXPECT_GT(e.PaarAuslastung[1].Platte, 1);

    const std::string datei = (ordner_ / "traeger.krv").string();
    ed.Speichern(datei);
    ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
    ed.Schliessen();
    TProjektEditor wieder;
    wieder.Oeffnen(datei);
    ASSERT_TRUE(wieder.LetzteDatei().Ok()) << wieder.LetzteDatei().Meldung;
    EXPECT_TRUE(wieder.LetzteDatei().Hinweise.empty())
        << karvelo::Join(wieder.LetzteDatei().Hinweise, "\n");
    const Seite g = Zeigen(wieder, nordEG);
    EXPECT_EQ(g.Lichter.at("I_DZo"), Ampel::Rot);
    EXPECT_EQ(g.Lichter.at("I_DZu"), Ampel::Rot);
    wieder.Schliessen();
  }
}

// "Zwei", its upper supports below the lower ones after a smaller height,
// the unsymmetric box ticked (its support loads are no number) and its
// lower parts made dowels, is carried by "Nr. 1": "Nr. 1" names "Zwei" and
// what it needs beside its loads that are no number. Every route that ends
// the link ("manuell" on the carrier, another type for "Zwei", deleting
// "Zwei" first or later in the list) is one release: each additional load
// that is a number stays as the carrier's own, each that is no number
// becomes 0, the message names each, and the carrier is recalculated at
// once, so that its page, its save and its file opened again agree.
// Regression: deleting "Zwei" said nothing and left "Nr. 1" with a hanger
// load and twelve support loads of no number until it was shown again, and
// "manuell" took the dead load of 1,25 kN away with the wind loads that
// were no number.
TEST_F(TraegerFaelleTest, EveryRouteThatEndsALinkKeepsTheNumbersNamesEachLoadAndRecalculates) {
  enum class Weg { Manuell, Typ, LoeschenSpaeter, LoeschenErst };
  enum class Lasten { Keine, Alle, Teils };  // of the carried panel's lower loads typed in
  const std::string bleibt = " bleibt als ihr eigener Wert stehen";
  const std::string weg = " war keine Zahl und ist jetzt 0 kN";
  const std::map<Lasten, std::string> meldung = {
      {Lasten::Keine, "Eigengewicht" + weg + ", Winddruck" + weg + ", Windsog" + weg},
      {Lasten::Alle, "Eigengewicht 1,25 kN" + bleibt + ", Winddruck 0,50 kN" + bleibt +
                         ", Windsog -0,75 kN" + bleibt},
      {Lasten::Teils, "Eigengewicht 1,25 kN" + bleibt + ", Winddruck" + weg + ", Windsog" + weg},
  };
  const std::map<Lasten, std::array<std::string, 3>> felder = {
      {Lasten::Keine, {"0,00", "0,00", "0,00"}},
      {Lasten::Alle, {"1,25", "0,50", "-0,75"}},
      {Lasten::Teils, {"1,25", "0,00", "0,00"}},
  };
  const char* zusatz[3] = {"TE_FH_ZusatzGewicht", "TE_FH_ZusatzWindDruck", "TE_FH_ZusatzWindSog"};
  for (const Weg w : {Weg::Manuell, Weg::Typ, Weg::LoeschenSpaeter, Weg::LoeschenErst}) {
    for (const Lasten l : {Lasten::Keine, Lasten::Alle, Lasten::Teils}) {
      SCOPED_TRACE("route " + std::to_string(static_cast<int>(w)) + ", loads " +
                   std::to_string(static_cast<int>(l)));
      TProjektEditor ed;
      karvelo::Dokument& d = ed.Projekt();
      // The carried panel first in the list, or after its carrier.
      const bool erst = w == Weg::LoeschenErst;
      ed.Umbenennen(Familie::HZ, 0, erst ? "Zwei" : "Nr. 1");
      ed.Neu(Familie::HZ, 0, erst ? "Nr. 1" : "Zwei");
      Zeigen(ed, "Zwei");
      ed.Eingabe(Zeile("TE_FTGeo_Hoehe"), "25");
      Unsymmetrisch(ed);
      Typen(ed, "VD");
      ASSERT_TRUE(std::isnan(d.FT[Index(d, "Zwei")].DZu1().GetDrucklast()));
      if (l != Lasten::Keine) {
        for (const char* teil : {"DZu1", "DZu2"}) {
          const std::string kopf = std::string("TE_") + teil + "_Last_D_u";
          ed.Eingabe(Zeile(kopf + "gk"), "1,25");
          if (l == Lasten::Teils) continue;
          ed.Eingabe(Zeile(kopf + "wDk"), "0,5");
          ed.Eingabe(Zeile(kopf + "wSk"), "-0,75");
        }
      }
      Zeigen(ed, "Nr. 1");
      ZusPlatte(ed, "Zwei");
      const Seite s = Zeigen(ed, "Nr. 1");
      if (l == Lasten::Keine) {
        // The note on the overview and on the wind page names "Zwei" and
        // what it needs.
        for (const char* n : {"LB_Gesamtlast_Hinweis", "LB_W_Hinweis"}) {
          EXPECT_EQ(s.Texte.at(n),
                    "Die Zusatzlasten aus Platte „Zwei“ sind nicht zu berechnen. Platte „Zwei“: "
                    "Die Auflagerlasten der Abstützungen oben müssen eingegeben werden. Die "
                    "Auflagerlasten der Abstützungen unten müssen eingegeben werden.")
              << n;
        }
      }
      if (l != Lasten::Alle) {
        EXPECT_TRUE(std::isnan(d.FT[Index(d, "Nr. 1")].GetZusatzWindDruck()));
        EXPECT_TRUE(PKH_Ergebnis(d.FT[Index(d, "Nr. 1")]).Faellt());
      }
      karvelo::TFolgen r;
      switch (w) {
        case Weg::Manuell:
          r = ZusPlatte(ed, "manuell");
          break;
        case Weg::Typ:
          Zeigen(ed, "Zwei");
          r = Typen(ed, "DS");
          break;
        case Weg::LoeschenSpaeter:
        case Weg::LoeschenErst: {
          Zeigen(ed, "Zwei");
          const karvelo::TFolgen frage = ed.LoeschenFragen(Familie::HZ);
          ASSERT_TRUE(frage.Frage.has_value());
          ASSERT_EQ(frage.Frage->Aktionen.front().first, karvelo::TAntwort::Ok);
          r = frage.Frage->Aktionen.front().second();
          ASSERT_EQ(d.FT.Anzahl(), 1);
          break;
        }
      }
      // The message ends with the release (the type dialog names the parts
      // it changed first).
      EXPECT_TRUE(
          r.Meldung.ends_with("Die Platte „Nr. 1“ trägt „Zwei“ nicht mehr; ihre "
                              "Zusatzlasten: " +
                              meldung.at(l) + "."))
          << r.Meldung;
      if (w == Weg::Manuell) {
        // "manuell" offers the loads for typing.
        bool aktiv = false;
        for (const auto& [familie, a] : r.Ansichten) {
          if (a.Aktiv.contains("TE_FH_ZusatzGewicht")) aktiv = a.Aktiv.at("TE_FH_ZusatzGewicht");
        }
        EXPECT_TRUE(aktiv);
      }
      const TFertigteilHZ& eins = d.FT[Index(d, "Nr. 1")];
      EXPECT_EQ(eins.GetZusPlattenIndex(), -1);
      // Recalculated at once: before the page shows it again, the carrier
      // holds what its own recalculation gives, every load a number.
      const auto nochmal = eins.Clone();
      nochmal->Neuberechnen();
      EXPECT_EQ(karvelo::PKH_Stand(eins).Last, karvelo::PKH_Stand(*nochmal).Last);
      EXPECT_EQ(eins.PKH1().GetLast(), nochmal->PKH1().GetLast());
      for (const std::string& last : karvelo::PKH_Stand(eins).Last) EXPECT_NE(last, "-");
      const Seite nach = Zeigen(ed, "Nr. 1");
      for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(nach.Texte.at(zusatz[k]), felder.at(l)[k]) << zusatz[k];
      EXPECT_EQ(nach.Texte.at("LB_Gesamtlast_Hinweis"), "");
      // Without the loads that were no number the default carrier passes.
      if (l == Lasten::Keine) {
        EXPECT_FALSE(PKH_Ergebnis(eins).Faellt());
      }

      // The save does not name the carrier as waiting (a "Zwei" kept waits
      // for its upper loads), and its file opens to what the page shows.
      const std::string datei = (ordner_ / "freigabe.krv").string();
      ed.Speichern(datei);
      ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
      for (const std::string& h : ed.LetzteDatei().Hinweise) {
        EXPECT_FALSE(karvelo::Contains(h, "„Nr. 1“")) << h;
      }
      ed.Schliessen();
      TProjektEditor wieder;
      wieder.Oeffnen(datei);
      ASSERT_TRUE(wieder.LetzteDatei().Ok()) << wieder.LetzteDatei().Meldung;
      for (const std::string& h : wieder.LetzteDatei().Hinweise) {
        EXPECT_FALSE(karvelo::Contains(h, "„Nr. 1“")) << h;
      }
      const Seite geoeffnet = Zeigen(wieder, "Nr. 1");
      EXPECT_EQ(geoeffnet.Texte, nach.Texte);
      EXPECT_EQ(geoeffnet.Lichter, nach.Lichter);
      wieder.Schliessen();
    }
  }
}

// A file whose carrier names a panel by a name that is not that panel's
// (edited by hand) opens with the link released as every other route
// releases one: the carrier's additional loads that are numbers stay as
// stored, each that is no number becomes 0, named with its line, and the
// carrier is verified with them. Regression: the carrier opened with its
// link released, loads of no number and twelve support loads "-", failing,
// the note saying the loads stay as stored.
TEST_F(TraegerFaelleTest, AFileLinkThatDoesNotHoldIsReleasedAsEveryRouteReleasesOne) {
  struct Fall {
    const char* was;
    bool dead;                      // the carried panel's lower dead loads typed in
    std::vector<std::string> null;  // the loads the note names as 0
  };
  const Fall faelle[] = {
      {"no load a number",
       false,
       {"Zusatzlast Eigengewicht", "Zusatzlast Winddruck", "Zusatzlast Windsog"}},
      {"the dead load a number", true, {"Zusatzlast Winddruck", "Zusatzlast Windsog"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    TProjektEditor ed;
    ed.Umbenennen(Familie::HZ, 0, "Nr. 1");
    ed.Neu(Familie::HZ, 0, "Zwei");
    Zeigen(ed, "Zwei");
    ed.Eingabe(Zeile("TE_FTGeo_Hoehe"), "25");
    Unsymmetrisch(ed);
    Typen(ed, "VD");
    if (f.dead) {
      for (const char* feld : {"TE_DZu1_Last_D_ugk", "TE_DZu2_Last_D_ugk"})
        ed.Eingabe(Zeile(feld), "1,25");
    }
    Zeigen(ed, "Nr. 1");
    ZusPlatte(ed, "Zwei");
    std::vector<std::string> z = karvelo::DateiZeilen(ed.Projekt().DateiText());
    for (std::size_t i = 0; i + 2 < z.size(); ++i) {
      if (z[i] == "$ZusPlatte" && z[i + 2] == "Zwei") z[i + 2] = "Drei";
    }
    TProjektEditor wieder;
    const karvelo::DateiErgebnis e =
        wieder.Projekt().AusText(karvelo::ZeilenAlsDatei(z), "freigabe.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(karvelo::Contains(hinweise, "„Drei“ ist nicht der Name der Platte")) << hinweise;
    for (const std::string last :
         {"Zusatzlast Eigengewicht", "Zusatzlast Winddruck", "Zusatzlast Windsog"}) {
      const bool null = std::find(f.null.begin(), f.null.end(), last) != f.null.end();
      EXPECT_EQ(karvelo::Contains(hinweise, "(" + last + "): 0 statt - aus der Datei"), null)
          << last << "\n"
          << hinweise;
    }
    const TFertigteilHZ& eins = wieder.Projekt().FT[Index(wieder.Projekt(), "Nr. 1")];
    EXPECT_EQ(eins.GetZusPlattenIndex(), -1);
    EXPECT_EQ(eins.GetZusatzLast(), f.dead ? 1.25f : 0.0f);
    EXPECT_EQ(eins.GetZusatzWindDruck(), 0.0f);
    EXPECT_EQ(eins.GetZusatzWindSog(), 0.0f);
    for (const std::string& l : karvelo::PKH_Stand(eins).Last) EXPECT_NE(l, "-");
    // Without the loads that were no number the default carrier passes.
    if (!f.dead) {
      EXPECT_FALSE(PKH_Ergebnis(eins).Faellt());
    }
  }
}

}  // namespace

}  // namespace traeger_faelle_test
