// The anchor-channel page's decisions without widgets: the spacing decision
// tree with each answer's actions, the length adaptation, the screw rows
// (delete shift, load cap), the channel length and profile changes, the
// thread check, the edge and thickness minima and what showing an element
// does to it.

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "model/channel/SchieneFertigteil.h"
#include "pages/VKA_Ansicht.h"
#include "pages/VKA_Eingaben.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::TVKAAbstandAktion;
using karvelo::VKA_Meldung;
using karvelo::VKA_Rand;

// Builds the channel elements for these tests. A test names the profile, length and spacings.
// Element fills in the loads and recalculates, so the page function under test starts from a
// consistent state. The tests then pass that element to the page functions and read back its
// lists, dimensions or the returned decision.
class VKA_EingabenTest : public karvelo::test::GlobalsTest {
 protected:
  // A 28/15 channel (stud end distance 25 mm, screw spacing at least 50 mm)
  // of length L with the given spacings; design loads 1 kN per placed screw.
  static std::unique_ptr<TSchieneFertigteil> Element(float L, std::vector<float> raster,
                                                     const std::string& profil = "VKA-CE 28/15") {
    auto e = std::make_unique<TSchieneFertigteil>();
    e->SchieneSetzen(profil, L);
    // Pads the list to four slots with 0, the mark of an empty slot. The loop below indexes 0 to 3
    // and would run past a shorter list.
    raster.resize(4, 0);
    // The first entry is the distance from the channel's start, each later one the distance from
    // the screw before it. {150, 200} therefore puts screws at 150 and 350 mm.
    e->Schraubenraster = raster;
    for (std::size_t i = 0; i < 4; ++i) {
      // The tension grows with the slot, 1, 2, 3 and 4 kN, so a test can tell which screw a load
      // came from after a shift. Empty slots get 0.
      e->Staendige_ZugLasten[i] = raster[i] > 0 ? 1.0f + static_cast<float>(i) : 0;
      e->Staendige_QuerLasten[i] = raster[i] > 0 ? 0.5f : 0;
    }
    // The lists above were written directly. The recalculation brings derived values such as
    // ZugLast into line with them.
    e->Neuberechnen();
    return e;
  }
};

// --- Spacing -------------------------------------------------------------------------------------

TEST_F(VKA_EingabenTest, SpacingDecisionTreeGivesEachCaseItsMessageAndActions) {
  // One typed spacing: the channel before, the slot edited and the text, then the expected kind of
  // message and the actions. In an action the first value is the spacing to store, the second asks
  // for the longest channel and the third for an adapted length.
  struct Fall {
    const char* name;
    float laenge;
    std::vector<float> raster;
    int32_t slot;
    const char* text;
    VKA_Meldung art;
    std::string meldung;  // "" none; else a part the text holds
    TVKAAbstandAktion ok;
    TVKAAbstandAktion abbruch;
  };
  // Both numbers belong to the 28/15 profile that Element uses by default, so a case with another
  // profile would need its own text.
  const std::string zuKlein =
      "Dieser Abstand ist zu klein. Er sollte mindestens 50 mm zwischen den Schrauben und 25 mm "
      "zum Rand betragen.";
  // The last screw must stay 25 mm before the end, at 275 mm in a 300 mm channel. Typing 250 after
  // 75 gives 325, which asks. With {200, 70} a third spacing of 10 already reaches 280. With {230}
  // a typed 30 would fit at 260, but its minimum of 50 reaches 280 and asks as well. The longest
  // channel is 6050 mm: after 75 it leaves 6050 - 25 - 75 = 5950, after 5990 just 35, less than
  // the 50 a screw needs.
  const Fall faelle[] = {
      {"a later slot of 0 empties it",
       300,
       {75, 100},
       1,
       "0",
       VKA_Meldung::Keine,
       "",
       {0, false, false, false},
       {}},
      {"a later slot without a number empties it",
       300,
       {75, 100},
       1,
       "",
       VKA_Meldung::Keine,
       "",
       {0, false, false, false},
       {}},
      {"a spacing that fits is taken",
       300,
       {75, 100},
       1,
       "150",
       VKA_Meldung::Keine,
       "",
       {150, false, false, false},
       {}},
      {"slot 0 of 0 is raised to the stud end distance",
       300,
       {75, 100},
       0,
       "0",
       VKA_Meldung::Warnung,
       zuKlein,
       {25, false, false, true},
       {}},
      {"a spacing below the screw minimum is raised",
       300,
       {75, 100},
       1,
       "20",
       VKA_Meldung::Warnung,
       zuKlein,
       {50, false, false, true},
       {}},
      {"too large for the channel asks to adapt it",
       300,
       {75, 100},
       1,
       "250",
       VKA_Meldung::Frage,
       "Dieser Abstand ist zu groß. Die Gesamtlänge der Schiene von 300 mm wird überschritten. "
       "Soll die Schienenlänge angepasst werden?",
       {250, false, true, false},
       {0, false, false, true}},
      {"too small where the screws pass the end asks too",
       300,
       {200, 70},
       2,
       "10",
       VKA_Meldung::Frage,
       "Dieser Abstand ist zu klein. Er sollte mindestens 50 mm zwischen den Schrauben und 25 mm "
       "zum "
       "Rand betragen. Außerdem wird die Gesamtlänge der Schiene von 300 mm überschritten. Soll "
       "die "
       "Schienenlänge angepasst werden? Andernfalls wird die Schraube gelöscht.",
       {50, false, true, false},
       {0, false, false, false}},
      {"too small where its minimum passes the end asks as well",
       300,
       {230, 0},
       1,
       "30",
       VKA_Meldung::Frage,
       "Dieser Abstand ist zu klein. Er sollte mindestens 50 mm zwischen den Schrauben und 25 mm "
       "zum "
       "Rand betragen. Außerdem wird die Gesamtlänge der Schiene von 300 mm überschritten.",
       {50, false, true, false},
       {0, false, false, false}},
      {"beyond the longest channel the largest spacing left",
       300,
       {75, 100},
       1,
       "6000",
       VKA_Meldung::Warnung,
       "Dieser Abstand ist zu groß. Die maximale Länge der Schiene wird überschritten. Der maximal "
       "mögliche Schraubenabstand beträgt 5950mm.",
       {5950, true, false, true},
       {}},
      {"beyond the longest channel with no room left",
       6050,
       {5990, 0},
       1,
       "100",
       VKA_Meldung::Warnung,
       "Es ist nicht möglich, eine weitere Schraube zu platzieren.",
       {0, true, false, true},
       {}},
      {"raised to its minimum beyond the longest channel",
       6050,
       {5990, 0},
       1,
       "10",
       VKA_Meldung::Warnung,
       "Es ist nicht möglich, eine weitere Schraube zu platzieren.",
       {0, true, false, true},
       {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto e = Element(f.laenge, f.raster);
    // Yields the message and the actions for each answer. Carrying an action out is the separate
    // step VKA_AbstandAusfuehren, tested further down.
    const karvelo::TVKAAbstandEntscheidung d = karvelo::VKA_AbstandEntscheiden(*e, f.slot, f.text);
    EXPECT_EQ(d.Art, f.art);
    // A search for an empty text succeeds in any string, so the cases without a message compare
    // exactly. The others need to match just a part.
    if (f.meldung.empty()) {
      EXPECT_EQ(d.Text, "");
    } else {
      EXPECT_NE(d.Text.find(f.meldung), std::string::npos) << d.Text;
    }
    EXPECT_EQ(d.Ok, f.ok);
    // The cancel action counts where the user is asked something. For the other kinds the table
    // leaves it at its default and it is not compared.
    if (f.art == VKA_Meldung::Frage) {
      EXPECT_EQ(d.Abbruch, f.abbruch);
    }
  }
}

// The sum goes up to the next standard length and never down: 230 gives 250, and 551 just misses
// 550 and gives 1050. An exact hit such as 200 stays. 6100 lies beyond the longest standard
// length, 6050, and comes back unchanged.
TEST_F(VKA_EingabenTest, AdaptedLengthIsTheNextStandardLengthOrTheLayoutItself) {
  const std::vector<std::string> liste = karvelo::VKA_LaengenListe("VKA-CE 28/15");
  struct Fall {
    float summe, laenge;
  } const faelle[] = {{200, 200},   {230, 250},   {551, 1050},
                      {3025, 3025}, {4000, 6050}, {6100, 6100}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.summe);
    EXPECT_EQ(karvelo::VKA_AngepassteLaenge(f.summe, liste), f.laenge);
  }
}

TEST_F(VKA_EingabenTest, SpacingActionsSetTheLongestChannelOrAdaptTheLength) {
  {
    SCOPED_TRACE("adapt: 75 + 250 + 25 = 350, a standard length");
    auto e = Element(300, {75, 100});
    // The third value adapts the length to the sum of the spacings plus the 25 mm end distance.
    karvelo::VKA_AbstandAusfuehren(*e, 1, {250, false, true, false});
    EXPECT_EQ(e->Schraubenraster[1], 250);
    EXPECT_EQ(e->VKA.GetLaenge(), 350);
    // Slot 1 started with 2 kN. A changed spacing and length must leave the screw's load in place.
    EXPECT_EQ(e->ZugLast[1], 2);
  }
  {
    SCOPED_TRACE("adapt: 75 + 310 + 25 = 410, the next standard length");
    auto e = Element(300, {75, 100});
    karvelo::VKA_AbstandAusfuehren(*e, 1, {310, false, true, false});
    EXPECT_EQ(e->VKA.GetLaenge(), 550);
  }
  {
    SCOPED_TRACE("the longest channel");
    auto e = Element(300, {75, 100});
    // 75 + 5950 puts the second screw at 6025 mm, exactly 25 mm before the end of the 6050 mm
    // channel. This is the limit case that the position check below must still accept.
    karvelo::VKA_AbstandAusfuehren(*e, 1, {5950, true, false, true});
    EXPECT_EQ(e->VKA.GetLaenge(), 6050);
    EXPECT_EQ(e->Schraubenraster[1], 5950);
    EXPECT_TRUE(e->SchraubenLageGueltig());
  }
  {
    SCOPED_TRACE("an emptied slot carries no load");
    auto e = Element(300, {75, 100});
    // With spacing 0 the slot counts as empty, so the 2 kN it held must no longer enter the
    // calculation.
    karvelo::VKA_AbstandAusfuehren(*e, 1, {0, false, false, false});
    EXPECT_EQ(e->Schraubenraster[1], 0);
    EXPECT_EQ(e->ZugLast[1], 0);
  }
}

// --- Rows
// --------------------------------------------------------------------------------------------

TEST_F(VKA_EingabenTest, DeletingAScrewShiftsTheLaterOnesForward) {
  auto e = Element(1050, {100, 200, 150, 120});
  // Element leaves the variable loads alone, so this list gets four distinct values of its own to
  // show that it shifts along with the others.
  e->Veraenderliche_QuerLasten = {0.1f, 0.2f, 0.3f, 0.4f};
  // Slots 2 and 3 move down by one and the last becomes 0. The spacings are moved, not added up:
  // the screws at 100, 300, 450 and 570 mm become screws at 100, 250 and 370 mm.
  karvelo::VKA_SchraubeLoeschen(*e, 1);
  EXPECT_EQ(e->Schraubenraster, (std::vector<float>{100, 150, 120, 0}));
  EXPECT_EQ(e->Staendige_ZugLasten, (std::vector<float>{1, 3, 4, 0}));
  EXPECT_EQ(e->Veraenderliche_QuerLasten, (std::vector<float>{0.1f, 0.3f, 0.4f, 0}));
  // The derived loads must match the shifted inputs too, without a recalculation by the caller.
  EXPECT_EQ(e->ZugLast, (std::vector<float>{1, 3, 4, 0}));

  // The only screw: one stays at mid-length without loads.
  auto einer = Element(300, {80});
  // The spacing of 80 is not kept: the remaining screw goes to 300 / 2 = 150 mm and its loads are
  // cleared.
  karvelo::VKA_SchraubeLoeschen(*einer, 0);
  EXPECT_EQ(einer->Schraubenraster, (std::vector<float>{150, 0, 0, 0}));
  EXPECT_EQ(einer->Staendige_ZugLasten[0], 0);
  EXPECT_EQ(einer->ZugLast[0], 0);
}

// An element with a single slot (a project file may hold one) keeps its
// screw too: the slot is cleared before the mid-length rule looks at it.
TEST_F(VKA_EingabenTest, DeletingTheScrewOfASingleSlotKeepsOneAtMidLength) {
  auto e = Element(300, {80});
  // The per-slot lists are shortened together, because one index addresses the same screw in each
  // of them.
  for (auto* l :
       {&e->Schraubenraster, &e->ZugLast, &e->QuerLast, &e->Staendige_ZugLasten,
        &e->Veraenderliche_ZugLasten, &e->Staendige_QuerLasten, &e->Veraenderliche_QuerLasten}) {
    l->resize(1);
  }
  karvelo::VKA_SchraubeLoeschen(*e, 0);
  // The list keeps its single entry: deleting neither pads it to four slots nor leaves it empty.
  EXPECT_EQ(e->Schraubenraster, (std::vector<float>{150}));
  EXPECT_EQ(e->Staendige_ZugLasten, (std::vector<float>{0}));
}

// A characteristic load above 100 kN is cut with a message naming the limit
// (design loads: VKA_LastBereichTest); an empty edit
// is no load; a negative or unreadable text is refused with a message and
// the load in force kept (a pasted "-5" would otherwise be a design tension
// of -5,25 kN shown as an infinite utilisation).
TEST_F(VKA_EingabenTest, LoadRowsCutAt100RefuseNegativeAndUnreadableText) {
  auto e = Element(300, {75, 100});
  // Characteristic loads: each row takes 0 to 100 kN.
  e->SetDesignLasten(false);
  karvelo::Objektliste<TSchieneFertigteil> fm;
  // The list takes over ownership and e is empty from here on. Later reads go through
  // fm.Aktuell().
  fm.Objekte[0] = std::move(e);
  // Gives the typed text, the text the edit shows afterwards, whether the load counts as cut, and
  // the whole message. Typed numbers may use a comma or a point, and the message rounds to two
  // decimals: a value ending in 99.995 carries over to the next whole number.
  struct Fall {
    karvelo::VKA_LastArt art;
    const char* text;
    const char* gezeigt;
    bool gekappt;
    const char* meldung;
  } const faelle[] = {
      {karvelo::VKA_LastArt::Zug, "150", "100,00", true,
       "„Schraube 2: Zuglast“: 150,00 ist größer als der größte zulässige Wert 100,00. "
       "Verwendet wird 100,00."},
      // Beyond what a float holds digit for digit the message still writes
      // the typed number as the edit writes values, not in exponent form.
      {karvelo::VKA_LastArt::Zug, "999999999999999999999999999999", "100,00", true,
       "„Schraube 2: Zuglast“: 999999999999999999999999999999,00 ist größer als der größte "
       "zulässige Wert 100,00. Verwendet wird 100,00."},
      {karvelo::VKA_LastArt::Zug, "0099999999999999999999.995", "100,00", true,
       "„Schraube 2: Zuglast“: 100000000000000000000,00 ist größer als der größte zulässige "
       "Wert 100,00. Verwendet wird 100,00."},
      {karvelo::VKA_LastArt::ZugQ, "2,5", "2,50", false, ""},
      {karvelo::VKA_LastArt::ZugQ, "-5", "2,50", false,
       "„Schraube 2: veränderliche Zuglast“: Eine negative Last ist nicht zulässig. Der Wert wird "
       "nicht übernommen, es bleibt 2,50."},
      {karvelo::VKA_LastArt::ZugQ, "2,50 kN", "2,50", false,
       "„Schraube 2: veränderliche Zuglast“: „2,50 kN“ ist keine Zahl. Der Wert wird nicht "
       "übernommen, es bleibt 2,50."},
      {karvelo::VKA_LastArt::Quer, "3", "3,00", false, ""},
      {karvelo::VKA_LastArt::Quer, "", "0,00", false, ""},
      {karvelo::VKA_LastArt::QuerQ, "100", "100,00", false, ""},
  };
  // The cases share one element and depend on their order. "-5" and "2,50 kN" fall back to the
  // 2,50 that the case before them stored, and the empty shear edit clears the 3 entered just
  // before it.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    // The slot index counts from 0, the name in the message from 1, so index 1 is "Schraube 2".
    const auto z = karvelo::VKA_LastEingabe(f.art, 1);
    const karvelo::TUebernahme u = karvelo::EingabeUebernehmen(z, f.text, fm);
    // Stops the test here if no text came back, since the next lines read the first entry.
    ASSERT_FALSE(u.Texte.empty());
    EXPECT_EQ(u.Texte[0].first, karvelo::VKA_LastName(f.art, 1));
    EXPECT_EQ(u.Texte[0].second, f.gezeigt);
    EXPECT_EQ(u.Meldung, f.meldung);
    EXPECT_EQ(karvelo::VKA_LastGekappt(fm.Aktuell(), f.art, f.text), f.gekappt);
  }
  const TSchieneFertigteil& r = fm.Aktuell();
  // The state left after the last case: 100 from the cut entries, 2,5 because the refused texts
  // changed nothing, 0 from the emptied edit, and 100 as the largest value taken without a cut.
  EXPECT_EQ(r.Staendige_ZugLasten[1], 100);
  EXPECT_EQ(r.Veraenderliche_ZugLasten[1], 2.5f);
  EXPECT_EQ(r.Staendige_QuerLasten[1], 0);
  EXPECT_EQ(r.Veraenderliche_QuerLasten[1], 100);
  // With characteristic loads the design tension carries the partial factors: 1.35 * 100 + 1.5 *
  // 2.5 = 138.75 kN.
  EXPECT_FLOAT_EQ(r.ZugLast[1], 1.35f * 100 + 1.5f * 2.5f);
  // The index is the whole number at the end of the widget's name, with two digits as well as one.
  // A name without one gives -1.
  EXPECT_EQ(karvelo::VKA_ZeilenIndex("VKA_TE_ZuglastQ_12"), 12);
  EXPECT_EQ(karvelo::VKA_ZeilenIndex("VKA_Btn_LastLoeschen_0"), 0);
  EXPECT_EQ(karvelo::VKA_ZeilenIndex("VKA_TE_Abstand"), -1);
}

// --- Length
// --------------------------------------------------------------------------------------------

TEST_F(VKA_EingabenTest, AShorterLengthRemovesTheScrewsBeyondIt) {
  // Screws at 150 and 350 mm; 300 mm less 25 mm keeps the first one.
  auto e = Element(400, {150, 200});
  // The second screw stands at 350 mm. A 300 mm channel allows 275, a 400 mm channel 375.
  EXPECT_FALSE(karvelo::VKA_LaengePasst(*e, 300));
  EXPECT_TRUE(karvelo::VKA_LaengePasst(*e, 400));
  // The last argument is the slot for a replacement screw. It has no effect here because the screw
  // at 150 mm remains.
  karvelo::VKA_LaengeKuerzen(*e, 300, 0);
  EXPECT_EQ(e->VKA.GetLaenge(), 300);
  EXPECT_EQ(e->Schraubenraster, (std::vector<float>{150, 0, 0, 0}));
  EXPECT_EQ(e->Staendige_ZugLasten[1], 0);
  EXPECT_EQ(e->ZugLast[1], 0);

  // No screw left: one at half the length, in the slot asked for.
  auto alle = Element(1050, {500, 300});
  // At 200 mm the limit is 175, so the screws at 500 and 800 mm both go. The replacement stands at
  // 200 / 2 = 100 mm in slot 3, with the slots before it empty.
  karvelo::VKA_LaengeKuerzen(*alle, 200, 3);
  EXPECT_EQ(alle->Schraubenraster, (std::vector<float>{0, 0, 0, 100}));
  // The recalculation closes the gaps, so the screw moves from slot 3 to slot 0. Code that keeps a
  // slot index across this call would point at an empty slot.
  alle->Neuberechnen();
  EXPECT_EQ(alle->Schraubenraster[0], 100);
}

TEST_F(VKA_EingabenTest, SwitchingOffTheSpecialLengthReturnsToAStandardLength) {
  // With no text in the combo the present length goes up to the next standard one: 600 is past 550
  // and gives 1050, while 1050 is standard already and stays.
  struct Fall {
    float laenge;
    const char* combo;
    float erwartet;
  } const faelle[] = {{4000, "", 6050}, {600, "", 1050}, {300, "300", 300}, {1050, "", 1050}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.laenge);
    const auto e = Element(f.laenge, {75});
    EXPECT_EQ(karvelo::VKA_StandardLaengeFuer(*e, f.combo), f.erwartet);
  }
}

TEST_F(VKA_EingabenTest, LengthListsThreadsAndMaterialFollowTheProfile) {
  // The shortest length depends on the profile: 100 mm is offered for 28/15 but not for 52/34.
  EXPECT_EQ(karvelo::VKA_LaengenListe("VKA-CE 52/34").front(), "150");
  EXPECT_EQ(karvelo::VKA_LaengenListe("VKA-CE 28/15").front(), "100");
  EXPECT_EQ(karvelo::VKA_LaengenListe("VKA-CE 28/15").size(), 11u);
  EXPECT_EQ(karvelo::VKA_GewindeListe("VKA-CE 28/15"), (std::vector<std::string>{"M10"}));
  EXPECT_EQ(karvelo::VKA_GewindeListe("VKA-CE 40/25"),
            (std::vector<std::string>{"M10", "M12", "M16"}));
  EXPECT_EQ(karvelo::VKA_GewindeListe("VKA-CE 52/34"),
            (std::vector<std::string>{"M12", "M16", "M20"}));
  // Returns the material where profile and thread leave no choice, and nullopt where the user may
  // pick. The profile alone does not decide it: 40/25 fixes A4-50 for M10 and leaves M12 open.
  EXPECT_EQ(karvelo::VKA_MaterialFest("VKA-CE 38/17", "M16"), "A4-70");
  EXPECT_EQ(karvelo::VKA_MaterialFest("VKA-CE 40/25", "M10"), "A4-50");
  EXPECT_EQ(karvelo::VKA_MaterialFest("VKA-CE 40/25", "M12"), std::nullopt);
  EXPECT_EQ(karvelo::VKA_MaterialFest("VKA-CE 50/31", "M12"), std::nullopt);
}

// --- Profile and screw
// ----------------------------------------------------------------------------------

TEST_F(VKA_EingabenTest, ProfileChangeAsksByWidthAndFitsScrewsAndLength) {
  auto e = Element(300, {75, 100}, "VKA-CE 50/31");
  // M16 is not among the threads of 28/15, which takes M10 alone, so the change below has to
  // reduce the screw.
  e->VTR.MaszeSetzen("M16", "A4-70", "VKA-CE 50/31", 20);
  // Narrower: the screw may get smaller.
  EXPECT_EQ(karvelo::VKA_ProfilFrage(*e, "VKA-CE 28/15", 300),
            "Folgende Geometrieeigenschaften werden gegebenenfalls angepasst:\n"
            "Schraubengröße wird verkleinert");
  EXPECT_NE(karvelo::VKA_ProfilFrage(*e, "VKA-CE 52/34", 300).find("Randabstände werden erhöht"),
            std::string::npos);

  // The question before this just returned a text. The change itself happens here, and the
  // material A4-70 survives the smaller thread.
  karvelo::VKA_ProfilWechseln(*e, "VKA-CE 28/15", 300);
  EXPECT_EQ(e->VKA.GetName(), "VKA-CE 28/15");
  EXPECT_EQ(e->VTR.GetGewinde(), "M10");
  EXPECT_EQ(e->VTR.GetMaterial(), "A4-70");

  // A wider profile with a larger screw spacing: spacings raised, the next
  // standard length that holds them taken.
  auto s = Element(150, {30, 60}, "VKA-CE 28/15");
  // 40 mm is the minimum for 28/15. Setting it gives the wider profile an edge distance to raise.
  s->SetRandabstand_c_11(40);
  karvelo::VKA_ProfilWechseln(*s, "VKA-CE 52/34", 150);
  EXPECT_EQ(s->VTR.GetGewinde(), "M12");
  // The first spacing is held to the stud end distance, 30 raised to 35. The later ones are held
  // to the screw's minimum spacing, where 60 is just enough.
  EXPECT_EQ(s->Schraubenraster[0], s->VKA.GetBolzenEndAbstand());
  EXPECT_EQ(s->Schraubenraster[1], s->VTR.GetMinAbstand());
  EXPECT_TRUE(karvelo::VKA_LaengePasst(*s, s->VKA.GetLaenge()));
  EXPECT_EQ(s->VKA.GetLaenge(), 150);  // 35 + 60 <= 150 - 35
  EXPECT_EQ(s->GetRandabstand_c_11(), s->VKA.GetMinRandabstand());

  auto lang = Element(150, {30, 60}, "VKA-CE 28/15");
  // Three screws at 50 mm spacing. The first already exceeds 35 and stays, the other two are
  // raised to 60.
  lang->Schraubenraster = {50, 50, 50, 0};
  karvelo::VKA_ProfilWechseln(*lang, "VKA-CE 52/34", 150);
  EXPECT_EQ(lang->VKA.GetLaenge(), 250);  // 50 + 60 + 60 = 170 <= 250 - 35
}

// A layout that not even the longest channel holds after the spacings were
// raised keeps no screw beyond the channel's end.
TEST_F(VKA_EingabenTest, ProfileChangeBeyondTheLongestChannelRemovesTheScrewsPastItsEnd) {
  // The last screw stands at 25 + 5950 + 50 = 6025 mm, the limit for 28/15. For 52/34 the spacings
  // become 35, 5950 and 60, together 6045, while the limit drops to 6050 - 35 = 6015. The first
  // two end at 5985 and stay, the third goes.
  auto e = Element(6050, {25, 5950, 50}, "VKA-CE 28/15");
  karvelo::VKA_ProfilWechseln(*e, "VKA-CE 52/34", 6050);
  EXPECT_EQ(e->VKA.GetLaenge(), 6050);
  EXPECT_TRUE(karvelo::VKA_LaengePasst(*e, 6050));
  EXPECT_EQ(e->Schraubenraster[2], 0);
}

TEST_F(VKA_EingabenTest, ThreadCheckRefusesAScrewWhoseSpacingThePlacedScrewsDoNotReach) {
  // 38/17: M10 needs 50 mm, M16 80 mm.
  auto e = Element(300, {75, 60}, "VKA-CE 38/17");
  // The placed screws are 60 mm apart and M16 needs 80, so the element must keep its M10. The
  // check refuses the screw instead of moving the others.
  karvelo::TVKASchraubenWahl w = karvelo::VKA_SchraubeWaehlen(*e, "M16", "A4-70");
  EXPECT_FALSE(w.Angenommen);
  EXPECT_EQ(w.Meldung,
            "Für die ausgewählte Schraube sind die angegebenen Abstände zu klein. Es sollten "
            "mindestens 80 mm zwischen den Schrauben und 25 mm zum Rand sein. Die Schraube wird "
            "nicht übernommen.");
  EXPECT_EQ(e->VTR.GetGewinde(), "M10");
  w = karvelo::VKA_SchraubeWaehlen(*e, "M12", "A4-50");
  EXPECT_TRUE(w.Angenommen);
  EXPECT_EQ(e->VTR.GetGewinde(), "M12");
  // A4-50 was asked for, but the profile's material wins and the choice of material is disabled.
  EXPECT_EQ(e->VTR.GetMaterial(), "A4-70");  // fixed by the profile
  EXPECT_FALSE(w.MaterialAktiv);

  auto v = Element(300, {75}, "VKA-CE 40/25");
  w = karvelo::VKA_SchraubeWaehlen(*v, "M12", "A4-70");
  EXPECT_TRUE(w.MaterialAktiv);
  EXPECT_EQ(v->VTR.GetMaterial(), "A4-70");
  // Going from M12 back to M10 on 40/25 replaces the chosen A4-70 by the fixed A4-50, so a thread
  // change can also change the material.
  w = karvelo::VKA_SchraubeWaehlen(*v, "M10", "A4-70");
  EXPECT_FALSE(w.MaterialAktiv);
  EXPECT_EQ(v->VTR.GetMaterial(), "A4-50");
}

// --- Edges
// -------------------------------------------------------------------------------------------------

TEST_F(VKA_EingabenTest, EdgesAndThicknessAreRaisedToTheirMinimum) {
  karvelo::Objektliste<TSchieneFertigteil> fm;
  // A reference into the list: EingabeUebernehmen edits the same object, so the stored values can
  // be read through e.
  TSchieneFertigteil& e = fm.Aktuell();
  // The result is the larger of the typed value and the minimum. An empty text also gives the
  // minimum, and 120 or 70 pass unchanged.
  struct Fall {
    VKA_Rand rand;
    const char* text;
    const char* gezeigt;
  } const faelle[] = {
      {VKA_Rand::c_11, "30", "40"}, {VKA_Rand::c_11, "", "40"},  {VKA_Rand::c_11, "120", "120"},
      {VKA_Rand::c_12, "10", "40"}, {VKA_Rand::e_21, "5", "15"}, {VKA_Rand::e_22, "70", "70"},
      {VKA_Rand::h, "50", "75"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(karvelo::VKA_RandEdit(f.rand)) + " " + f.text);
    const karvelo::TUebernahme u =
        karvelo::EingabeUebernehmen(karvelo::VKA_RandEingabe(f.rand), f.text, fm);
    EXPECT_EQ(u.Texte.at(0).second, f.gezeigt);
    // Checks the stored value besides the shown text, so that raising a value in the edit alone
    // would not pass.
    EXPECT_EQ(Runden(karvelo::VKA_RandWert(e, f.rand), 0), f.gezeigt);
  }
  // The box: off sets -1, on stores the edit's text raised to the minimum.
  EXPECT_EQ(karvelo::VKA_RandKlick(e, VKA_Rand::e_21, false, "15"), std::nullopt);
  // -1 marks an edge as unset. Unticking returns no text for the edit, while ticking returns the
  // text it should now show.
  EXPECT_EQ(e.GetRandabstand_e_21(), -1);
  EXPECT_EQ(e.GetRandabstand_c_21(), -1);
  EXPECT_EQ(karvelo::VKA_RandKlick(e, VKA_Rand::e_21, true, "3"), "15");
  EXPECT_EQ(karvelo::VKA_RandKlick(e, VKA_Rand::h, true, "200"), "200");
  EXPECT_EQ(e.GetDicke(), 200);
  // The sketch numbers do not follow the names: c_11 is 2 and c_12 is 1.
  EXPECT_EQ(karvelo::VKA_RandSkizzenIndex("TE_VKA_c_11"), 2);
  EXPECT_EQ(karvelo::VKA_RandSkizzenIndex("TE_VKA_c_12"), 1);
  EXPECT_EQ(karvelo::VKA_RandSkizzenIndex("TE_VKA_e_22"), 4);
  EXPECT_EQ(karvelo::VKA_RandSkizzenIndex("TE_VKA_Betondicke"), 5);
}

// The track bar stands at the degree of restraint in tenths, within its
// ends.
TEST_F(VKA_EingabenTest, TrackBarStandsAtTheDegreeOfRestraintInTenths) {
  // The bar runs from 10 to 20. 1.57 rounds from 15.7 to 16, while 2.5 and 0.5 would be 25 and 5
  // and stop at the ends.
  EXPECT_EQ(karvelo::VKA_EinspanngradPosition(1.57f), 16);
  EXPECT_EQ(karvelo::VKA_EinspanngradPosition(2.5f), 20);
  EXPECT_EQ(karvelo::VKA_EinspanngradPosition(0.5f), 10);
  EXPECT_EQ(karvelo::VKA_EinspanngradPosition(1.25f), 12);  // ties to even
}

// --- Display
// -------------------------------------------------------------------------------------------------

TEST_F(VKA_EingabenTest, DisplayShowsSetEdgesCheckedAndUnsetOnesWithTheirStartValue) {
  TSchieneFertigteil e;
  e.SetRandabstand_e_21(60);
  e.SetZugbewehrung(true);
  e.SetBuegelBewehrung_Durchmesser(8);
  // The view is plain data keyed by widget name, so the display can be checked without a window.
  const karvelo::TSeitenAnsicht a = karvelo::VKA_PlatteNeuAnsicht(e);
  EXPECT_TRUE(a.Haken.at("Ch_VKA_e_21"));
  EXPECT_EQ(a.Texte.at("TE_VKA_e_21").Text, "60");
  EXPECT_TRUE(a.Aktiv.at("TE_VKA_e_21"));
  EXPECT_FALSE(a.Haken.at("Ch_VKA_e_22"));
  // An unset edge shows its minimum as a start value in a disabled edit, though the element itself
  // still holds -1.
  EXPECT_EQ(a.Texte.at("TE_VKA_e_22").Text, "15");
  EXPECT_FALSE(a.Aktiv.at("TE_VKA_e_22"));
  // The expected text is computed from the element because the minimum thickness depends on the
  // reinforcement set above.
  EXPECT_EQ(a.Texte.at("TE_VKA_Betondicke").Text, Runden(e.GetMinBetondicke(), 0));
  EXPECT_EQ(a.AuswahlText.at("CB_VKA_BuegelDurchmesser"), "8");
  EXPECT_TRUE(a.Aktiv.at("CB_VKA_BuegelDurchmesser"));
  EXPECT_EQ(a.AuswahlText.at("CB_VKA_Laenge"), "150");
  EXPECT_FALSE(a.Haken.at("Ch_VKA_Sonderlaenge"));
  EXPECT_EQ(a.Texte.at("CB_VKA_staendig").Text, "1,35");

  // A special length: no standard item, the special inputs enabled.
  e.SchieneSetzen("VKA-CE 28/15", 777);
  // 777 is not a standard length, so the tick follows from the length itself; the test sets no
  // separate flag for it.
  const karvelo::TSeitenAnsicht s = karvelo::VKA_PlatteNeuAnsicht(e);
  EXPECT_TRUE(s.Haken.at("Ch_VKA_Sonderlaenge"));
  EXPECT_FALSE(s.Aktiv.at("CB_VKA_Laenge"));
  EXPECT_TRUE(s.Aktiv.at("TE_VKA_Sonderlaenge"));
  EXPECT_EQ(s.Texte.at("TE_VKA_Sonderlaenge").Text, "777");

  const karvelo::TVKAAnkerNeu n = karvelo::VKA_AnkerNeuAnsicht(e);
  EXPECT_EQ(n.Ansicht.Texte.at("LB_VKA_x_mins_Wert").Text, "25mm");
  EXPECT_EQ(n.Ansicht.Texte.at("LB_VKA_c_11_min").Text, "\u2265 40");
  EXPECT_EQ(n.Ansicht.Texte.at("LB_VKA_BolzenMin").Text,
            std::to_string(e.VKA.GetMinBolzenAnzahl()) + "\u2264");
  EXPECT_FALSE(n.Ansicht.Aktiv.at("TE_VKA_Hebelarm"));
  // 10 is the lower end of the track bar, a degree of restraint of 1.0.
  EXPECT_EQ(n.Einspanngrad, 10);
}

}  // namespace
