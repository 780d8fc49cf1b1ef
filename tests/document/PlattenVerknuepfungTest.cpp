// The link between panels on hangers through dowels, as a project file holds
// it: the carrying panel names the panel it takes additional loads from
// (index and name), the carried panel lists the panels carrying it. Opening
// holds every link against the panels read: a link that does not name the
// panel it says is released with a note naming line, field and value, never
// silently (a silent release freezes the carrying panel's additional loads
// while the carried panel changes).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/FeldWorte.h"
#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/panel/FertigteilHZ.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using Zeilen = std::vector<std::string>;

class PlattenVerknuepfungTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override {
    karvelo::test::GlobalsTest::SetUp();
    quelle_ = karvelo::DateiZeilen(karvelo::test::DateiLesen(std::string(KARVELO_SOURCE_DIR) +
                                                             "/tests/data/beispiele/fassade.krv"));
    // The facade: panel 0 carries panel 1 ("Nord OG Achse 1-2"), panel 5
    // carries panel 4 ("Süd OG Loggia"); panels 1 and 4 have lower dowels.
    ASSERT_EQ(Zeile(75), "1");
    ASSERT_EQ(Zeile(76), "Nord OG Achse 1-2");
    ASSERT_EQ(Zeile(363), "Nord OG Achse 1-2");
    ASSERT_EQ(Zeile(391), "0");
    ASSERT_EQ(Zeile(1636), "4");
    ASSERT_EQ(Zeile(1338), "5");
  }
  // Line `nr` of the file, counted from 1.
  const std::string& Zeile(std::size_t nr) const { return quelle_.at(nr - 1); }
  // The file with line `nr` (from 1) replaced.
  std::string Mit(std::size_t nr, const std::string& text) const {
    Zeilen z = quelle_;
    z.at(nr - 1) = text;
    return karvelo::ZeilenAlsDatei(z);
  }

  Zeilen quelle_;
};

std::vector<int32_t> Links(const karvelo::Dokument& d) {
  std::vector<int32_t> l;
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) l.push_back(d.FT[i].GetZusPlattenIndex());
  return l;
}

// A name or index that names no panel as it says opens with a note that
// names each line whose link is released; the released link is -1 on both
// sides, and the other link of the facade holds.
TEST_F(PlattenVerknuepfungTest, ALinkThatDoesNotHoldIsReleasedWithANoteNamingItsLine) {
  struct Fall {
    const char* was;
    std::size_t zeile;
    std::string text;
    std::vector<std::string> hinweise;  // parts of the notes, in order
  };
  const std::string name = "Nord OG Achse 1-2";
  const std::string verbindung = "Zeile 391 (tragende Platten): „0“";
  const Fall faelle[] = {
      {"a blank after the name",
       76,
       name + " ",
       {"Zeile 76 (Name der Zusatzplatte): „" + name + " “"}},
      {"the name in other case", 76, "nord OG Achse 1-2", {"Zeile 76 (Name der Zusatzplatte)"}},
      {"a no-break space in the name",
       76,
       "Nord\u00A0OG Achse 1-2",
       {"Zeile 76 (Name der Zusatzplatte)"}},
      {"a Cyrillic O in the name",
       76,
       "Nord \u041EG Achse 1-2",
       {"Zeile 76 (Name der Zusatzplatte)"}},
      {"the carried panel renamed", 363, name + " ", {"Zeile 76 (Name der Zusatzplatte)"}},
      {"another panel without dowels", 75, "2", {"Zeile 75 (Zusatzplatte): „2“"}},
      {"another panel with dowels", 75, "4", {"ist nicht der Name der Platte, die Zeile 75 nennt"}},
      {"the panel itself", 75, "0", {"Zeile 75 (Zusatzplatte): „0“"}},
      {"an index far beyond", 75, "99999999", {"Zeile 75 (Zusatzplatte): „99999999“"}},
      {"an index far below", 75, "-99999999", {"Zeile 75 (Zusatzplatte): „-99999999“"}},
      {"an index below -1", 75, "-2", {"Zeile 75 (Zusatzplatte): „-2“"}},
      {"a name without an index", 75, "-1", {"Zeile 76 (Name der Zusatzplatte): „" + name + "“"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(Mit(f.zeile, f.text), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    // One note for the carrying panel, one for the carried panel's entry.
    ASSERT_EQ(e.Hinweise.size(), 2u) << hinweise;
    for (const std::string& h : f.hinweise) EXPECT_TRUE(karvelo::Contains(hinweise, h)) << hinweise;
    EXPECT_TRUE(karvelo::Contains(hinweise, verbindung)) << hinweise;
    EXPECT_EQ(Links(d), (std::vector<int32_t>{-1, -1, -1, -1, -1, 4, -1}));
    EXPECT_EQ(d.FT[0].GetZusPlattenName(), "");
    EXPECT_EQ(d.FT[1].ZusVerbindungen, std::vector<int32_t>{-1});
    EXPECT_EQ(d.FT[4].ZusVerbindungen, std::vector<int32_t>{5});
  }
}

// The carried panel's list is the copy of the carrying panels' links: an
// entry naming a panel that does not carry it, or one named before, is
// released, and a link the list then misses is added to it as the page adds
// it, each with a note. The carrying panel's link holds and its loads flow.
TEST_F(PlattenVerknuepfungTest, TheCarriedPanelsListFollowsTheCarriersLinks) {
  const std::string ergaenzt = "Zeile 75 (Zusatzplatte): „1“ nennt die Platte „Nord OG Achse 1-2“";
  struct Fall {
    const char* was;
    Zeilen liste;  // lines 391 on
    std::vector<std::string> hinweise;
    std::vector<int32_t> verbindungen;  // of "Nord OG Achse 1-2"
  };
  const Fall faelle[] = {
      {"another panel", {"3"}, {"Zeile 391 (tragende Platten): „3“", ergaenzt}, {-1, 0}},
      {"the panel itself", {"1"}, {"Zeile 391 (tragende Platten): „1“", ergaenzt}, {-1, 0}},
      {"beyond the last panel", {"8"}, {"Zeile 391 (tragende Platten): „8“", ergaenzt}, {-1, 0}},
      {"below -1", {"-5"}, {"Zeile 391 (tragende Platten): „-5“", ergaenzt}, {-1, 0}},
      {"released", {"-1"}, {ergaenzt}, {-1, 0}},
      {"empty", {}, {ergaenzt}, {0}},
      {"named twice",
       {"0", "0"},
       {"Zeile 392 (tragende Platten): „0“ steht schon in Zeile 391"},
       {0, -1}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Zeilen z = quelle_;
    z.erase(z.begin() + 390);
    z.insert(z.begin() + 390, f.liste.begin(), f.liste.end());
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_EQ(e.Hinweise.size(), f.hinweise.size()) << hinweise;
    for (const std::string& h : f.hinweise) EXPECT_TRUE(karvelo::Contains(hinweise, h)) << hinweise;
    EXPECT_EQ(Links(d), (std::vector<int32_t>{1, -1, -1, -1, -1, 4, -1}));
    EXPECT_EQ(d.FT[1].ZusVerbindungen, f.verbindungen);
    // The carried panel's loads reach the panel carrying it.
    d.FT[1].SetDicke(400);
    EXPECT_EQ(d.HZNeuberechnen(1), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(d.FT[0].GetZusatzLast(), d.FT[1].DZu1().GetDrucklast());
    EXPECT_EQ(d.FT[1].ZusVerbindungen, f.verbindungen);
  }
}

// Panels that carry each other, two or more in a ring, have no loads that
// settle: every link of the ring is released with a note naming its line
// and value, the list entries naming them with it; a panel carrying a
// panel of the ring from outside keeps its link.
TEST_F(PlattenVerknuepfungTest, ARingOfPanelsCarryingEachOtherIsReleased) {
  {
    SCOPED_TRACE("the two upper panels name each other");
    Zeilen z = quelle_;
    z.at(1334) = "1";
    z.at(1335) = "Nord OG Achse 1-2";
    z.at(387) = "4";
    z.at(388) = "Süd OG Loggia";
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    ASSERT_EQ(e.Hinweise.size(), 2u) << hinweise;
    EXPECT_TRUE(karvelo::Contains(hinweise,
                                  "Zeile 388 (Zusatzplatte): „4“ nennt die Platte „Süd OG "
                                  "Loggia“, die diese Platte selbst"))
        << hinweise;
    EXPECT_TRUE(karvelo::Contains(hinweise, "Zeile 1335 (Zusatzplatte): „1“")) << hinweise;
    // The name line, emptied with the index, is named too.
    EXPECT_TRUE(karvelo::Contains(
        hinweise,
        "ist gelöst (auch Zeile 389, Name der Zusatzplatte: „Süd OG Loggia“, ist geleert)"))
        << hinweise;
    EXPECT_EQ(Links(d), (std::vector<int32_t>{1, -1, -1, -1, -1, 4, -1}));
    EXPECT_EQ(d.FT[1].ZusVerbindungen, std::vector<int32_t>{0});
    EXPECT_EQ(d.FT[4].ZusVerbindungen, std::vector<int32_t>{5});
  }
  {
    SCOPED_TRACE("an unnamed first panel in a ring of two");
    karvelo::Dokument d;
    d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    d.FT[0].PlattenName = "";
    d.FT[1].PlattenName = "B";
    for (int32_t i = 0; i < 2; ++i) d.FT[i].BauteileInit("DS", "H1", "VD");
    d.FT[0].SetZusPlatte(1, "B");
    d.FT[1].SetVerbindung(0);
    d.FT[1].SetZusPlatte(0, "");
    d.FT[0].SetVerbindung(1);
    karvelo::Dokument g;
    const karvelo::DateiErgebnis e = g.AusText(d.DateiText(), "ring.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 2u) << karvelo::Join(e.Hinweise, "\n");
    // Named as the heading of its own note names it.
    EXPECT_TRUE(karvelo::Contains(e.Hinweise[0], "Platte „Nr. 1“ wurde")) << e.Hinweise[0];
    EXPECT_TRUE(karvelo::Contains(e.Hinweise[1], "„0“ nennt die Platte „Nr. 1“")) << e.Hinweise[1];
    // Its empty name line loses nothing and is not named.
    EXPECT_TRUE(
        karvelo::Contains(e.Hinweise[1], "ist gelöst, die Zusatzlasten, die Zahlen sind, bleiben"))
        << e.Hinweise[1];
    EXPECT_FALSE(karvelo::Contains(e.Hinweise[1], "ist geleert")) << e.Hinweise[1];
    EXPECT_EQ(Links(g), (std::vector<int32_t>{-1, -1}));
  }
  {
    SCOPED_TRACE("three panels in a ring, a fourth carrying one of them");
    karvelo::Dokument d;
    while (d.FT.Anzahl() < 4) d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    const std::vector<std::string> namen = {"A", "B", "C", "D"};
    for (int32_t i = 0; i < 4; ++i) {
      d.FT[i].PlattenName = namen[static_cast<std::size_t>(i)];
      d.FT[i].BauteileInit("DS", "H1", "VD");
    }
    // A carries B, B carries C, C carries A; D carries A.
    const std::pair<int32_t, int32_t> links[] = {{0, 1}, {1, 2}, {2, 0}, {3, 0}};
    for (const auto& [traeger, getragen] : links) {
      d.FT[traeger].SetZusPlatte(getragen, namen[static_cast<std::size_t>(getragen)]);
      d.FT[getragen].SetVerbindung(traeger);
    }
    const std::string text = d.DateiText();
    const Zeilen zeilen = karvelo::DateiZeilen(text);
    std::vector<std::size_t> schluessel;  // the "$ZusPlatte" lines, from 1
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      if (zeilen[i] == "$ZusPlatte") schluessel.push_back(i + 1);
    }
    ASSERT_EQ(schluessel.size(), 4u);
    karvelo::Dokument g;
    const karvelo::DateiErgebnis e = g.AusText(text, "ring.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    for (int32_t i = 0; i < 3; ++i) {
      const std::string soll =
          "Zeile " + std::to_string(schluessel[static_cast<std::size_t>(i)] + 1) +
          " (Zusatzplatte): „" + std::to_string((i + 1) % 3) + "“ nennt die Platte „" +
          namen[static_cast<std::size_t>((i + 1) % 3)] + "“, die diese Platte selbst";
      EXPECT_TRUE(karvelo::Contains(hinweise, soll)) << soll << "\n" << hinweise;
    }
    EXPECT_EQ(Links(g), (std::vector<int32_t>{-1, -1, -1, 0}));
    // A's list keeps D only; the entries of the ring are released.
    EXPECT_EQ(g.FT[0].ZusVerbindungen, (std::vector<int32_t>{-1, 3}));
    EXPECT_EQ(g.FT[1].ZusVerbindungen, std::vector<int32_t>{-1});
    EXPECT_EQ(g.FT[2].ZusVerbindungen, std::vector<int32_t>{-1});
    // Saved as it stands now, it opens without a note.
    karvelo::Dokument h;
    const karvelo::DateiErgebnis wieder = h.AusText(g.DateiText(), "ring.krv");
    ASSERT_TRUE(wieder.Ok()) << wieder.Meldung;
    EXPECT_TRUE(wieder.Hinweise.empty()) << karvelo::Join(wieder.Hinweise, "\n");
  }
}

// The file's indexes count its panel blocks: a refused panel before a link
// moves it with the panels; a refused panel that is linked releases the
// links to it, named.
TEST_F(PlattenVerknuepfungTest, LinksFollowThePanelsPastARefusedOne) {
  {
    SCOPED_TRACE("panel 2 refused");
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(Mit(645, "breit"), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u) << karvelo::Join(e.Hinweise, "\n");  // the refusal
    ASSERT_EQ(d.FT.Anzahl(), 6);
    EXPECT_EQ(Links(d), (std::vector<int32_t>{1, -1, -1, -1, 3, -1}));
    EXPECT_EQ(d.FT[4].GetZusPlattenName(), "Süd OG Loggia");
    EXPECT_EQ(d.FT[3].PlattenName, "Süd OG Loggia");
    EXPECT_EQ(d.FT[3].ZusVerbindungen, std::vector<int32_t>{4});
  }
  {
    SCOPED_TRACE("panel 4 refused");
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(Mit(1299, "breit"), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(karvelo::Contains(hinweise, "Zeile 1636 (Zusatzplatte): „4“")) << hinweise;
    EXPECT_EQ(Links(d), (std::vector<int32_t>{1, -1, -1, -1, -1, -1}));
  }
}

// The additional loads a carrier stores are what its carried panel hands
// on: opening takes them afresh from the carried panel before anything is
// shown, names the carrier, the carried panel, the old and the new loads,
// recalculates the carrier, and the save writes the new loads. A chain of
// links settles in one pass, carried panels first.
TEST_F(PlattenVerknuepfungTest, CarriersTakeTheCarriedPanelsLoadsWhenTheFileOpens) {
  struct Fall {
    const char* was;
    std::size_t zeile;
    std::string text;
    const char* wo;
  };
  // `wo`: the lines of the values that changed, each with its field.
  const Fall faelle[] = {
      {"the carried panel made thicker", 347, "400,000", "Zeile 58 (Zusatzlast Eigengewicht)"},
      {"the carried panel made wider", 345, "4200,000",
       "Zeile 58 (Zusatzlast Eigengewicht), Zeile 59 (Zusatzlast Winddruck), Zeile 60 (Zusatzlast "
       "Windsog)"},
      {"the carrier's loads left at 0", 58, "0,000", "Zeile 58 (Zusatzlast Eigengewicht)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(Mit(f.zeile, f.text), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    // The carrier's note (the carried panel changed in the file has its own
    // for the values it derives anew).
    std::string hinweis;
    for (const std::string& h : e.Hinweise) {
      if (karvelo::Contains(h, "Platte „Nord EG Achse 1-2“")) hinweis = h;
    }
    const TBauteil& unten = d.FT[1].DZu1();
    const TFertigteilHZ& traeger = d.FT[0];
    EXPECT_EQ(traeger.GetZusatzLast(), unten.GetDrucklast());
    EXPECT_EQ(traeger.GetZusatzWindDruck(), unten.GetWindDruck());
    EXPECT_EQ(traeger.GetZusatzWindSog(), unten.GetWindSog());
    const std::string neu = DateiZahl(unten.GetDrucklast()) + " / " +
                            DateiZahl(unten.GetWindDruck()) + " / " +
                            DateiZahl(unten.GetWindSog()) + " kN";
    const std::string alt = (f.zeile == 58 ? std::string("0") : std::string("0,6979586")) +
                            " / 1,9018868 / -2,0920756 kN";
    EXPECT_TRUE(karvelo::Contains(hinweis, std::string(f.wo) +
                                               ": die Platte „Nord OG Achse 1-2“ gibt dieser "
                                               "Platte die Zusatzlasten aus Verdollung " +
                                               neu + ", gespeichert waren " + alt))
        << hinweise;
    // The carrier is recalculated with what it now carries.
    auto kopie = traeger.Clone();
    kopie->Neuberechnen();
    EXPECT_EQ(kopie->DZo1().GetDrucklast(), traeger.DZo1().GetDrucklast());
    EXPECT_EQ(kopie->DZu1().GetDrucklast(), traeger.DZu1().GetDrucklast());
    // Saved, it holds the new loads and opens without a note.
    const std::string text = d.DateiText();
    EXPECT_EQ(karvelo::DateiZeilen(text).at(57), DateiZahl(unten.GetDrucklast()));
    karvelo::Dokument wieder;
    const karvelo::DateiErgebnis w = wieder.AusText(text, "fassade.krv");
    ASSERT_TRUE(w.Ok()) << w.Meldung;
    EXPECT_TRUE(w.Hinweise.empty()) << karvelo::Join(w.Hinweise, "\n");
  }
  {
    SCOPED_TRACE("a chain of three panels, each carried panel changed in the file");
    karvelo::Dokument d;
    while (d.FT.Anzahl() < 3) d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    const std::vector<std::string> namen = {"A", "B", "C"};
    for (int32_t i = 0; i < 3; ++i) {
      d.FT[i].PlattenName = namen[static_cast<std::size_t>(i)];
      d.FT[i].BauteileInit("DS", "H1", "VD");
    }
    // A carries B, B carries C: C's loads pass through B to A, although the
    // carriers stand before the panels they carry in the file.
    d.FT[0].SetZusPlatte(1, "B");
    d.FT[1].SetVerbindung(0);
    d.FT[1].SetZusPlatte(2, "C");
    d.FT[2].SetVerbindung(1);
    d.HZNeuberechnen(2);
    const std::string text = d.DateiText();
    d.FT[2].SetDicke(300);
    d.HZNeuberechnen(2);
    Zeilen z = karvelo::DateiZeilen(text);
    // C's thickness as a later save has it.
    std::size_t dicke = 0;
    for (std::size_t i = 0, n = 0; i < z.size(); ++i) {
      if (z[i] == "$Platte" && ++n == 3) dicke = i + 3;
    }
    ASSERT_EQ(z.at(dicke), "120");
    z.at(dicke) = "300";
    karvelo::Dokument g;
    const karvelo::DateiErgebnis e = g.AusText(karvelo::ZeilenAlsDatei(z), "kette.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    // The carriers' notes, then C's for the values it derives anew.
    ASSERT_EQ(e.Hinweise.size(), 3u) << karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(karvelo::Contains(e.Hinweise[0], "„A“")) << e.Hinweise[0];
    EXPECT_TRUE(karvelo::Contains(e.Hinweise[0], "die Platte „B“")) << e.Hinweise[0];
    EXPECT_TRUE(karvelo::Contains(e.Hinweise[1], "die Platte „C“")) << e.Hinweise[1];
    for (int32_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      // As the panels in memory, but for the places the file does not hold.
      EXPECT_NEAR(g.FT[i].GetZusatzLast(), d.FT[i].GetZusatzLast(), 1e-4);
      EXPECT_NEAR(g.FT[i].DZu1().GetDrucklast(), d.FT[i].DZu1().GetDrucklast(), 1e-4);
    }
    // B's list holding eleven doubled entries as well: its link findings
    // are counted after the first eight, its changed loads are named all
    // the same, first.
    std::size_t zus = 0;
    for (std::size_t i = 0, n = 0; i < z.size(); ++i) {
      if (z[i] == "$ZusPlatte" && ++n == 2) zus = i;
    }
    ASSERT_EQ(z.at(zus + 4), "0");
    z.insert(z.begin() + static_cast<std::ptrdiff_t>(zus) + 5, 11, "0");
    karvelo::Dokument h;
    const karvelo::DateiErgebnis mitListe = h.AusText(karvelo::ZeilenAlsDatei(z), "kette.krv");
    ASSERT_TRUE(mitListe.Ok()) << mitListe.Meldung;
    ASSERT_EQ(mitListe.Hinweise.size(), 3u) << karvelo::Join(mitListe.Hinweise, "\n");
    const std::string& b = mitListe.Hinweise[1];
    EXPECT_TRUE(karvelo::Contains(b, "„B“ wurde beim Öffnen angepasst: Zeile ")) << b;
    EXPECT_TRUE(karvelo::Contains(b, "die Platte „C“ gibt dieser Platte die Zusatzlasten")) << b;
    EXPECT_LT(b.find("die Platte „C“"), b.find("steht schon in Zeile")) << b;
    EXPECT_TRUE(karvelo::Contains(b, "und 3 weitere")) << b;
    EXPECT_NEAR(h.FT[1].GetZusatzLast(), d.FT[1].GetZusatzLast(), 1e-4);
  }
}

// A carrier whose file holds its support loads under one case of what it
// carries (as an earlier version verified it, for the carried panel's first
// lower support) reopens with each pair holding the case that weighs on it
// most: every support load that changes is named by its line with both
// values, as every load opening derives anew is, in a project file as in
// an older hanger file; saved, it opens without a note.
TEST_F(PlattenVerknuepfungTest, ACarriersSupportLoadsTakenAfreshOnOpeningAreNamed) {
  karvelo::Dokument d;
  d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  d.FT[0].PlattenName = "Träger";
  d.FT[1].PlattenName = "Getragen";
  d.FT[1].BauteileInit("DS", "H1", "VD");
  d.FT[0].SetZusPlatte(1, "Getragen");
  d.FT[1].SetVerbindung(0);
  // The carried panel's two lower supports hand on loads of their own: the
  // first's wind governs the carrier and its upper pair, the second's dead
  // load its lower pair.
  TFertigteilHZ& getragen = d.FT[1];
  getragen.SetLastenSymmetrisch(false);
  const float lasten[4][3] = {{3, 1, -1.5f}, {3, 1, -1.5f}, {0.5f, 4, -8}, {9, 0.2f, -0.2f}};
  for (int32_t k = 0; k < 4; ++k) {
    TBauteil& t = getragen.Bauteil(TFertigteilHZ::kDZo1 + k);
    t.SetDrucklast(lasten[k][0]);
    t.SetWindDruck(lasten[k][1]);
    t.SetWindsog(lasten[k][2]);
  }
  d.HZNeuberechnen(1);
  ASSERT_EQ(d.FT[0].GetZusatzFaelle().size(), 2u);
  ASSERT_EQ(d.FT[0].GetZusatzMassgebend(), 0);
  ASSERT_EQ(d.FT[0].GetPaarFall(), (std::array<int32_t, 2>{0, 1}));
  // The carrier as an earlier version wrote it: its additional loads are
  // those it holds now, its lower pair's loads another case's.
  const auto frueher = d.FT[0].Clone();
  frueher->SetZusatzFaelle({d.FT[0].GetZusatzFaelle().front()});
  frueher->Neuberechnen();
  const Zeilen alt = karvelo::AlsDateiZeilen(frueher->SpeicherText());
  const Zeilen neu = karvelo::AlsDateiZeilen(d.FT[0].SpeicherText());
  ASSERT_EQ(alt.size(), neu.size());
  Zeilen z = karvelo::DateiZeilen(d.DateiText());
  const auto platte =
      static_cast<std::size_t>(std::find(z.begin(), z.end(), "$Platte") - z.begin());
  ASSERT_EQ(Zeilen(z.begin() + static_cast<std::ptrdiff_t>(platte),
                   z.begin() + static_cast<std::ptrdiff_t>(platte + neu.size())),
            neu);
  std::copy(alt.begin(), alt.end(), z.begin() + static_cast<std::ptrdiff_t>(platte));
  // The support loads it now writes otherwise, by their lines.
  std::vector<std::string> erwartet;
  for (std::size_t k = 0; k < neu.size(); ++k) {
    const std::string feld = karvelo::BlockFeld(neu, static_cast<int32_t>(k));
    if (alt[k] == neu[k] || feld.starts_with("Zusatz")) continue;
    erwartet.push_back("Zeile " + std::to_string(platte + k + 1) + " (" + karvelo::FeldWorte(feld) +
                       "): " + neu[k] + " statt " + alt[k] + " aus der Datei");
  }
  ASSERT_FALSE(erwartet.empty());
  const auto fej = static_cast<std::ptrdiff_t>(std::find(z.begin(), z.end(), "fej") - z.begin());
  const struct {
    const char* name;
    std::string text;
  } dateien[] = {
      {"traeger.krv", karvelo::ZeilenAlsDatei(z)},
      {"traeger.ftb", karvelo::ZeilenAlsDatei(Zeilen(z.begin(), z.begin() + fej))},
  };
  for (const auto& f : dateien) {
    SCOPED_TRACE(f.name);
    karvelo::Dokument g;
    const karvelo::DateiErgebnis e = g.AusText(f.text, f.name);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u) << karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(karvelo::Contains(e.Hinweise[0], "Platte „Träger“ wurde beim Öffnen angepasst"))
        << e.Hinweise[0];
    EXPECT_FALSE(karvelo::Contains(e.Hinweise[0], "gibt dieser Platte die Zusatzlasten"))
        << e.Hinweise[0];
    // The first eight by their lines, the rest counted.
    for (std::size_t k = 0; k < std::min<std::size_t>(erwartet.size(), 8); ++k)
      EXPECT_TRUE(karvelo::Contains(e.Hinweise[0], erwartet[k])) << erwartet[k] << "\n"
                                                                 << e.Hinweise[0];
    EXPECT_TRUE(g.FT[0].SpeicherText() == d.FT[0].SpeicherText());
    karvelo::Dokument wieder;
    const karvelo::DateiErgebnis w = wieder.AusText(g.DateiText(), "traeger.krv");
    ASSERT_TRUE(w.Ok()) << w.Meldung;
    EXPECT_TRUE(w.Hinweise.empty()) << karvelo::Join(w.Hinweise, "\n");
  }
}

// A carrier's stored loads one unit off in the last place written are kept
// on opening, and the page's recalculation of the carried panel keeps them
// as well: opening and the page give one value, and the file saves as it
// was read.
TEST_F(PlattenVerknuepfungTest, LoadsOffByTheLastPlaceWrittenStayOnOpeningAndOnThePage) {
  karvelo::Dokument original;
  ASSERT_TRUE(original.AusText(karvelo::ZeilenAlsDatei(quelle_), "fassade.krv").Ok());
  float gespeichert = 0;
  ASSERT_TRUE(karvelo::ParseDecimal(Runden(original.FT[1].DZu1().GetDrucklast(), 3), gespeichert));
  const std::string datei = Mit(58, Runden(gespeichert - 0.001f, 3));
  karvelo::Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(datei, "fassade.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
  EXPECT_FALSE(karvelo::Contains(hinweise, "gibt dieser Platte die Zusatzlasten")) << hinweise;
  const float last = d.FT[0].GetZusatzLast();
  const float oben = d.FT[0].DZo1().GetDrucklast();
  EXPECT_EQ(Runden(last, 3), Runden(gespeichert - 0.001f, 3));
  const std::string geoeffnet = d.DateiText();
  d.HZNeuberechnen(1);  // the carried panel shown and recalculated on its page
  EXPECT_EQ(d.FT[0].GetZusatzLast(), last);
  EXPECT_EQ(d.FT[0].DZo1().GetDrucklast(), oben);
  EXPECT_TRUE(d.DateiText() == geoeffnet);
}

// A carrier that takes its additional loads afresh names every one of the
// three lines the save then writes otherwise than the file holds it,
// however little the value moved: „Süd OG Loggia“ made thicker (its dead
// load moves by more than the last of three places) and half a millimetre
// higher (its wind loads move below it). In a three-place file (the facade
// as an earlier version wrote it) a load whose new value its three places
// still give is the file's and is not named.
// Regression: a line was named only where the load changed at three
// places, so that the wind pressure's new value was saved unnamed.
TEST_F(PlattenVerknuepfungTest, EveryAdditionalLoadTheCarrierSavesOtherwiseIsNamed) {
  const struct {
    const char* datei;
    std::size_t hoehe;  // the carried panel's height line, its thickness the next
    std::vector<int32_t> genannt;
    std::vector<int32_t> nicht;
  } faelle[] = {
      {"beispiele/fassade.krv", 1300, {1614, 1615, 1616}, {}},
      {"projektdateien/fassade_vorversion.krv", 1297, {1611, 1613}, {1612}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.datei);
    Zeilen z = karvelo::DateiZeilen(
        karvelo::test::DateiLesen(std::string(KARVELO_SOURCE_DIR) + "/tests/data/" + f.datei));
    ASSERT_EQ(z.at(f.hoehe + 16), "Süd OG Loggia");
    z.at(f.hoehe - 1) = "2800,5";
    z.at(f.hoehe) = "122";
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    ASSERT_TRUE(karvelo::Contains(hinweise, "die Platte „Süd OG Loggia“ gibt dieser Platte"))
        << hinweise;
    const Zeilen gespeichert = karvelo::DateiZeilen(d.DateiText());
    const std::ptrdiff_t versatz = static_cast<std::ptrdiff_t>(gespeichert.size() - z.size());
    for (const int32_t zeile : f.genannt) {
      const auto i = static_cast<std::size_t>(zeile - 1);
      EXPECT_NE(gespeichert.at(i + static_cast<std::size_t>(versatz)), z.at(i)) << zeile;
      EXPECT_TRUE(karvelo::Contains(hinweise, "Zeile " + std::to_string(zeile) + " ("))
          << zeile << "\n"
          << hinweise;
    }
    for (const int32_t zeile : f.nicht) {
      EXPECT_FALSE(karvelo::Contains(hinweise, "Zeile " + std::to_string(zeile) + " ("))
          << zeile << "\n"
          << hinweise;
    }
  }
}

// A panel's link note is bounded as the other notes are: its first
// findings by their lines, the rest counted. A list of 1,000 or 100,000
// doubled entries opens in one pass over it, with a note of a few lines.
TEST_F(PlattenVerknuepfungTest, ALinkNoteOfAnyLengthNamesItsFirstFindingsAndCountsTheRest) {
  for (const std::size_t n : {std::size_t{1000}, std::size_t{100000}}) {
    SCOPED_TRACE(n);
    Zeilen z = quelle_;
    z.insert(z.begin() + 391, n - 1, "0");  // line 391 holds the first "0"
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u);
    const std::string& h = e.Hinweise[0];
    EXPECT_LT(h.size(), 2000u) << h.substr(0, 2000);
    EXPECT_TRUE(karvelo::Contains(h, "Platte „Nord OG Achse 1-2“")) << h;
    EXPECT_TRUE(karvelo::Contains(h, "Zeile 392 (tragende Platten): „0“ steht schon in Zeile 391"))
        << h;
    EXPECT_TRUE(karvelo::Contains(h, "Zeile 399 (tragende Platten)")) << h;
    EXPECT_FALSE(karvelo::Contains(h, "Zeile 400 (tragende Platten)")) << h;
    EXPECT_TRUE(karvelo::Contains(h, "und " + std::to_string(n - 1 - 8) + " weitere")) << h;
    // The first entry holds, the others are released; the link holds.
    const std::vector<int32_t>& liste = d.FT[1].ZusVerbindungen;
    ASSERT_EQ(liste.size(), n);
    EXPECT_EQ(liste.front(), 0);
    EXPECT_EQ(std::count(liste.begin(), liste.end(), -1), static_cast<std::ptrdiff_t>(n - 1));
    EXPECT_EQ(Links(d), (std::vector<int32_t>{1, -1, -1, -1, -1, 4, -1}));
  }
}

// The examples' links hold as they stand: no note, and saving writes them
// as read.
TEST_F(PlattenVerknuepfungTest, TheExamplesLinksHoldAsTheyStand) {
  karvelo::Dokument d;
  const std::string text = karvelo::ZeilenAlsDatei(quelle_);
  const karvelo::DateiErgebnis e = d.AusText(text, "fassade.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  EXPECT_TRUE(e.Hinweise.empty()) << karvelo::Join(e.Hinweise, "\n");
  EXPECT_EQ(Links(d), (std::vector<int32_t>{1, -1, -1, -1, -1, 4, -1}));
  EXPECT_EQ(d.FT[1].ZusVerbindungen, std::vector<int32_t>{0});
  EXPECT_EQ(d.FT[4].ZusVerbindungen, std::vector<int32_t>{5});
  EXPECT_EQ(karvelo::DateiZeilen(d.DateiText()), karvelo::DateiZeilen(text));
}

}  // namespace
