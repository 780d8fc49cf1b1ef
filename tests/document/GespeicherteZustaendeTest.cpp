// What a stored project holds that today's pages do not make: the channel
// example with reinforcement, steel or a screw restraint the element does not
// have is refused by element, line, field and value; a state the page shows
// otherwise (an edge that is not set, edge reinforcement on uncracked
// concrete, a variable load beside design loads) opens as the page shows it
// with a note naming the line; the previous version's channel example and
// concrete classes above C50/60 open with every object; a number written
// with fewer places than the program writes opens without a note.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Dokument;
using Zeilen = std::vector<std::string>;

std::string Datei(const std::string& pfad) {
  return karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/" + pfad);
}

// A line of the file replaced: its number (from 1), what it holds and what
// it gets.
struct Ersatz {
  int zeile;
  const char* vorher;
  const char* wert;
};

// The lines of `datei` with the replacements made (each checked against
// what the line held).
Zeilen Mutant(const std::string& datei, const std::vector<Ersatz>& ersatz) {
  Zeilen z = karvelo::DateiZeilen(datei);
  for (const Ersatz& r : ersatz) {
    const auto i = static_cast<std::size_t>(r.zeile - 1);
    EXPECT_EQ(z.at(i), r.vorher) << "line " << r.zeile;
    z.at(i) = r.wert;
  }
  return z;
}

std::vector<std::string> Namen(const Dokument& d) {
  std::vector<std::string> n;
  for (const auto& e : d.FM.Objekte) n.push_back(e->PlattenName);
  return n;
}

class GespeicherteZustaendeTest : public karvelo::test::GlobalsTest {
 protected:
  const std::string schienen_ = Datei("beispiele/schienen.krv");
};

TEST_F(GespeicherteZustaendeTest, ChannelElementWithWhatItDoesNotHaveIsRefusedByName) {
  struct Fall {
    const char* name;
    Ersatz ersatz;
    const char* befund;
    int32_t benannt = 0;  // the line the note names (0: the line replaced)
  };
  // Lines of "Konsole Achse A", which has neither reinforcement.
  const Fall faelle[] = {
      {"stirrup diameter without tension reinforcement",
       {625, "0", "8"},
       "Durchmesser der Bügel = 8, aber Zugbewehrung ist nicht angekreuzt"},
      {"bar diameter without shear reinforcement",
       {616, "0", "6"},
       "Durchmesser der Bewehrung = 6, aber Querbewehrung ist nicht angekreuzt"},
      {"stirrups' f_yk above 600",
       {617, "500", "2000"},
       "Streckgrenze der Bewehrung = 2000 liegt außerhalb des zulässigen Bereichs von 400 bis 600"},
      // EN 1992-1-1, 3.2.2(3): 400 to 600 N/mm² (0 opened silently, the
      // page's minimum thickness read "≥ -").
      {"f_yk 0",
       {617, "500", "0"},
       "Streckgrenze der Bewehrung = 0 liegt außerhalb des zulässigen Bereichs von 400 bis 600"},
      // Shear bars without a diameter (6.8 and 6.9 read "∞"): named by the
      // diameter's line, as stirrups without one are.
      {"shear reinforcement without bars",
       {630, "0", "-1"},
       "Durchmesser der Bewehrung = 0 liegt außerhalb des zulässigen Bereichs von 1 bis 100",
       616},
      {"degree of restraint beyond full restraint",
       {603, "1", "10"},
       "Schraube, Einspanngrad = 10 liegt außerhalb des zulässigen Bereichs von 1 bis 2"},
      {"clamping length far beyond",
       {602, "30", "99999999"},
       "Schraube, Klemmlänge = „99999999“ liegt außerhalb des zulässigen Bereichs von 30 bis 50"},
      {"clamping length far below",
       {602, "30", "-99999999"},
       "Schraube, Klemmlänge = „-99999999“ liegt außerhalb des zulässigen Bereichs von 30 bis "
       "50"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Zeilen z = Mutant(schienen_, {f.ersatz});
    Dokument d;
    const auto e = d.AusText(karvelo::ZeilenAlsDatei(z), "schienen.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u) << karvelo::Join(e.Hinweise, "\n");
    const std::string& h = e.Hinweise[0];
    EXPECT_TRUE(Contains(h, "„Konsole Achse A“ konnte nicht gelesen werden")) << h;
    EXPECT_TRUE(Contains(h, "Zeile " + std::to_string(f.benannt != 0 ? f.benannt : f.ersatz.zeile)))
        << h;
    EXPECT_TRUE(Contains(h, f.befund)) << h;
    EXPECT_EQ(Namen(d), (std::vector<std::string>{"Attika Anschluss", "Balkonplatte fest",
                                                  "Sturz Einfahrt", "Treppenpodest"}));
  }
}

TEST_F(GespeicherteZustaendeTest, StatesThePageShowsOtherwiseOpenAsShownWithTheirLines) {
  struct Fall {
    const char* name;
    std::vector<Ersatz> ersatz;
    const char* element;
    const char* hinweis;      // the changed line as the note names it
    const char* gespeichert;  // what the next save writes there
  };
  const Fall faelle[] = {
      {"end distance -26",
       {{608, "125", "-26"}},
       "Konsole Achse A",
       "Zeile 608 (Randabstand e_2,1): -1 statt -26 aus der Datei",
       "-1"},
      {"end distance -36,5, other style",
       {{945, "-1", "-36.5"}},
       "Treppenpodest",
       "Zeile 945 (Randabstand e_2,2): -1 statt -36.5 aus der Datei",
       "-1"},
      {"edge distance 0",
       {{606, "80", "0"}},
       "Konsole Achse A",
       "Zeile 606 (Randabstand c_1,1): -1 statt 0 aus der Datei",
       "-1"},
      {"thickness -2",
       {{862, "250", "-2"}},
       "Sturz Einfahrt",
       "Zeile 862 (Dicke): -1 statt -2 aus der Datei",
       "-1"},
      {"edge reinforcement on uncracked concrete",
       {{781, "0", "0"}, {783, "1", "2"}},
       "Balkonplatte fest",
       "Zeile 783 (Randbewehrung): 1 statt 2 aus der Datei",
       "1"},
      {"hidden variable load beside design loads",
       {{808, "0", "2,5"}},
       "Balkonplatte fest",
       "Zeile 808 (veränderliche Zuglast der Schraube 1): 0 statt 2,5 aus der Datei",
       "0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Zeilen z = Mutant(schienen_, f.ersatz);
    karvelo::test::TempOrdner ordner;
    const std::string pfad = ordner.datei("mutant.krv");
    karvelo::test::DateiSchreiben(pfad, karvelo::ZeilenAlsDatei(z));
    Dokument d;
    const auto e = d.DateiLaden(pfad);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u) << karvelo::Join(e.Hinweise, "\n");
    const std::string& h = e.Hinweise[0];
    EXPECT_TRUE(Contains(h, std::string("„") + f.element + "“ wurde beim Öffnen angepasst")) << h;
    EXPECT_TRUE(Contains(h, f.hinweis)) << h;
    EXPECT_EQ(d.FM.Anzahl(), 5);
    EXPECT_FALSE(d.Datei.NurLesen());
    // Saved, the line holds what the page shows, and the file opens without
    // a note.
    ASSERT_TRUE(d.DateiSpeichern().Ok());
    const Zeilen gespeichert = karvelo::DateiZeilen(karvelo::test::DateiLesen(pfad));
    const auto i = static_cast<std::size_t>(f.ersatz.back().zeile - 1);
    EXPECT_EQ(gespeichert.at(i), f.gespeichert);
    d.Schliessen();
    Dokument wieder;
    const auto w = wieder.DateiLaden(pfad);
    ASSERT_TRUE(w.Ok()) << w.Meldung;
    EXPECT_TRUE(w.Hinweise.empty()) << karvelo::Join(w.Hinweise, "\n");
  }
}

TEST_F(GespeicherteZustaendeTest, PreviousVersionsChannelExampleOpensEveryElement) {
  // The previous version wrote 2 kN into the variable lines of two elements
  // whose loads are design loads (no check took them), end distances of -26
  // and edge reinforcement on uncracked concrete.
  karvelo::test::TempOrdner ordner;
  const std::string pfad = ordner.datei("vorversion.krv");
  karvelo::test::DateiSchreiben(pfad, Datei("projektdateien/schienen_vorversion.krv"));
  Dokument d;
  const auto e = d.DateiLaden(pfad);
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  EXPECT_EQ(Namen(d),
            (std::vector<std::string>{"Konsole Achse A", "Attika Anschluss", "Balkonplatte fest",
                                      "Sturz Einfahrt", "Treppenpodest"}));
  EXPECT_FALSE(d.Datei.NurLesen());
  const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
  for (const char* teil :
       {"„Balkonplatte fest“ wurde beim Öffnen angepasst: Zeile 773 (Randabstand e_2,1): -1 statt "
        "-26 aus der Datei",
        "Zeile 780 (Randbewehrung): 1 statt 2 aus der Datei",
        "„Sturz Einfahrt“ wurde beim Öffnen angepasst: Zeile 857 (Randabstand e_2,1): -1 statt -26",
        "Zeile 805 (veränderliche Zuglast der Schraube 1): 0 statt 2 aus der Datei",
        "Zeile 889 (veränderliche Zuglast der Schraube 1): 0 statt 2 aus der Datei",
        "Zeile 907 (veränderliche Zuglast der Schraube 4): 0 statt 2 aus der Datei",
        "„Treppenpodest“ wurde beim Öffnen angepasst: Zeile 941 (Randabstand e_2,1): -1 statt "
        "-36"}) {
    EXPECT_TRUE(Contains(hinweise, teil)) << teil << "\n" << hinweise;
  }
  // The design loads are those written; the variable ones are gone.
  const TSchieneFertigteil& balkon = d.FM[2];
  EXPECT_EQ(balkon.ZugLast[0], 6);
  EXPECT_EQ(balkon.QuerLast[0], 3);
  EXPECT_EQ(balkon.Veraenderliche_ZugLasten[0], 0);
  // Saved, it is the example as this version writes it, but for the shear
  // bars "Attika Anschluss" holds in the old file (diameter 6 mm on line
  // 697, the shear-bar flag on line 711), which the example no longer has:
  // they are kept; and the panels' decimals, which the previous version
  // wrote with three places, keep the values it wrote.
  ASSERT_TRUE(d.DateiSpeichern().Ok());
  const Zeilen alt = karvelo::DateiZeilen(Datei("projektdateien/schienen_vorversion.krv"));
  ASSERT_EQ(alt.at(691), "$_Beton");
  ASSERT_EQ(alt.at(699), "$_Bewehrung");
  // The example holds the format lines after the views, which the old file
  // has not: its lines from there on stand three further down.
  Zeilen soll = karvelo::DateiZeilen(schienen_);
  ASSERT_EQ(soll.at(25), "$Format");
  ASSERT_EQ(soll.size(), alt.size() + 3);
  for (const std::size_t zeile : {697u, 711u}) {
    EXPECT_NE(soll.at(zeile + 2), alt.at(zeile - 1)) << zeile;
    soll.at(zeile + 2) = alt.at(zeile - 1);
  }
  // The plate name of the first panel's upper anchors, which have no plate
  // (lines 199 and 240 of the old file): the old file holds the part's
  // name there, which the details dialog of that version wrote into every
  // part however it closed; the example, whose details dialog writes only
  // what was changed in it, leaves it as a new panel holds it. Opening and
  // saving keep the file's name.
  for (const std::size_t zeile : {199u, 240u}) {
    EXPECT_EQ(alt.at(zeile - 1), "D2") << zeile;
    EXPECT_EQ(soll.at(zeile + 2), "") << zeile;
    soll.at(zeile + 2) = alt.at(zeile - 1);
  }
  const Zeilen gespeichert = karvelo::DateiZeilen(karvelo::test::DateiLesen(pfad));
  ASSERT_EQ(gespeichert.size(), soll.size());
  for (std::size_t i = 0; i < soll.size(); ++i) {
    double a = 0;
    double b = 0;
    if (gespeichert[i] == soll[i]) continue;
    EXPECT_TRUE(karvelo::ParseDecimal(gespeichert[i], a) && karvelo::ParseDecimal(soll[i], b) &&
                std::fabs(a - b) <= 0.0005 + 1e-7 * std::fabs(b))
        << "line " << i + 1 << ": " << gespeichert[i] << " / " << soll[i];
  }
}

TEST_F(GespeicherteZustaendeTest, ConcreteClassesAboveC50OpenWithEveryObject) {
  for (const char* klasse : {"C55/67", "C100/115"}) {
    SCOPED_TRACE(klasse);
    for (const char* name : {"beispiele/bruestung.krv", "beispiele/schienen.krv"}) {
      SCOPED_TRACE(name);
      const std::string datei = Datei(name);
      Dokument original;
      ASSERT_TRUE(original.AusText(datei, "b.krv").Ok());
      // Every class the file holds (wall and element concrete).
      Zeilen z = karvelo::DateiZeilen(datei);
      int klassen = 0;
      for (std::string& zeile : z) {
        if (zeile.size() > 1 && zeile[0] == 'C' && Contains(zeile, "/") &&
            zeile.find_first_not_of("C0123456789/") == std::string::npos) {
          zeile = klasse;
          ++klassen;
        }
      }
      ASSERT_GT(klassen, 0);
      const std::string text = karvelo::ZeilenAlsDatei(z);
      Dokument d;
      const auto e = d.AusText(text, "b.krv");
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      // A channel element beyond C90/105 (EN 1992-4:2018) is read as it
      // stands, with a note naming its line; a wall takes every class.
      if (std::string(klasse) == "C100/115") {
        ASSERT_EQ(e.Hinweise.size(), static_cast<std::size_t>(original.FM.Anzahl()))
            << karvelo::Join(e.Hinweise, "\n");
        for (const std::string& h : e.Hinweise) {
          EXPECT_TRUE(Contains(h, "wurde geöffnet, bitte beachten Sie: Zeile ")) << h;
          EXPECT_TRUE(Contains(h,
                               "die Betonfestigkeitsklasse C100/115 liegt außerhalb des "
                               "Anwendungsbereichs von EN 1992-4:2018"))
              << h;
        }
      } else {
        EXPECT_TRUE(e.Hinweise.empty()) << karvelo::Join(e.Hinweise, "\n");
      }
      EXPECT_EQ(d.FT.Anzahl(), original.FT.Anzahl());
      EXPECT_EQ(d.FE.Anzahl(), original.FE.Anzahl());
      EXPECT_EQ(d.FM.Anzahl(), original.FM.Anzahl());
      for (const auto& p : d.FE.Objekte) EXPECT_EQ(p->GetWandBeton(), klasse);
      for (const auto& p : d.FM.Objekte) EXPECT_EQ(p->Beton.GetBeton(), klasse);
      EXPECT_TRUE(d.DateiText() == text);
    }
  }
}

TEST_F(GespeicherteZustaendeTest, EveryProfileOfTheTableOpens) {
  // Each profile with a screw it offers, as the page's profile change sets
  // them: every one opens as it was saved, whatever the page's list holds.
  ASSERT_EQ(TAnkerschiene::ProfilNamen().size(), 14u);
  for (const std::string& profil : TAnkerschiene::ProfilNamen()) {
    SCOPED_TRACE(profil);
    Dokument quelle;
    TSchieneFertigteil& e = quelle.FM[0];
    e.SchieneSetzen(profil, 500);
    e.VTR.MaszeSetzen(THKSchraube::GewindeFuer(profil).front(),
                      THKSchraube::MaterialienFuer(profil).front(), profil, e.Beton.DruckWert());
    e.Schraubenraster = {250, 0, 0, 0};
    e.Neuberechnen();
    const std::string text = quelle.DateiText();
    Dokument d;
    const auto r = d.AusText(text, "p.krv");
    ASSERT_TRUE(r.Ok()) << r.Meldung;
    EXPECT_TRUE(r.Hinweise.empty()) << karvelo::Join(r.Hinweise, "\n");
    EXPECT_EQ(d.FM[0].VKA.GetName(), profil);
    EXPECT_TRUE(d.DateiText() == text);
  }
}

TEST_F(GespeicherteZustaendeTest, NumbersWrittenWithOtherPlacesOpenWithoutANote) {
  // "Konsole Achse A": the factors and loads as a user writes them, and as
  // the earlier versions wrote the float the program keeps (15 significant
  // digits), where the program writes the shortest text of it.
  for (const char* komma : {",", "."}) {
    SCOPED_TRACE(komma);
    const auto zahl = [komma](std::string t) { return karvelo::ReplaceAll(t, ",", komma); };
    const std::string g = zahl("1,35000002384186"), q = zahl("1,5"), n = zahl("1,20000004768372"),
                      v = zahl("0,3"), r = zahl("0,7");
    const Zeilen z = Mutant(schienen_, {{633, "1,35", g.c_str()},
                                        {634, "1,5", q.c_str()},
                                        {641, "1,2", n.c_str()},
                                        {642, "0,3", v.c_str()},
                                        {640, "0,75", r.c_str()}});
    Dokument d;
    const auto e = d.AusText(karvelo::ZeilenAlsDatei(z), "p.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_TRUE(e.Hinweise.empty()) << karvelo::Join(e.Hinweise, "\n");
    EXPECT_EQ(d.FM[0].GetBeiwert_Staendige_Last(), 1.35f);
    EXPECT_EQ(d.FM[0].Veraenderliche_ZugLasten[0], 0.7f);
  }
  // A number the reader really changes keeps its note.
  const Zeilen z = Mutant(schienen_, {{608, "125", "-26,0000001"}});
  Dokument d;
  const auto e = d.AusText(karvelo::ZeilenAlsDatei(z), "p.krv");
  ASSERT_EQ(e.Hinweise.size(), 1u);
  EXPECT_TRUE(Contains(e.Hinweise[0], "Zeile 608 (Randabstand e_2,1): -1 statt -26,0000001"))
      << e.Hinweise[0];
}

}  // namespace
