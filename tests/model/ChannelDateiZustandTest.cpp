// What a channel element's block may hold that the page never makes: a
// state the page shows otherwise than it is stored is read as the page
// shows it (the project reader names the changed line), and a value that
// would prove or fail reinforcement, steel or a screw the element does not
// have refuses the element, naming the field and the value.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/FeldWorte.h"
#include "core/Section.h"
#include "core/Text.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/channel/Wertebereich.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Section;
using karvelo::StoredValueError;

class ChannelDateiZustandTest : public karvelo::test::GlobalsTest {
 protected:
  static std::vector<std::string> Block(const TSchieneFertigteil& e) {
    return karvelo::test::DateiZeilen(e.SpeicherText());
  }
  // The index of the line `offset` behind the first line equal to `kopf`.
  static std::size_t Zeile(const std::vector<std::string>& z, const std::string& kopf, int offset) {
    for (std::size_t i = 0; i < z.size(); ++i) {
      if (z[i] == kopf) return i + static_cast<std::size_t>(offset);
    }
    ADD_FAILURE() << "no line " << kopf;
    return 0;
  }
  // The refusal of reading `z` into a new element, if any.
  static std::optional<StoredValueError> Fehler(const std::vector<std::string>& z) {
    TSchieneFertigteil e;
    try {
      e.Laden(Section(z));
    } catch (const StoredValueError& f) {
      return f;
    }
    return std::nullopt;
  }
};

// A line of a block replaced: the section's key line, the offset behind it
// and the text.
struct Ersatz {
  const char* kopf;
  int offset;
  const char* wert;
};

TEST_F(ChannelDateiZustandTest,
       ReinforcementSteelRestraintAndClampingThePageCannotMakeRefuseTheElement) {
  struct Fall {
    const char* name;
    std::vector<Ersatz> zeilen;
    const char* feld;    // the field the refusal names ("" where the element reads)
    const char* befund;  // part of the finding
  };
  const Fall faelle[] = {
      // The diameter of reinforcement that the element does not have.
      {"stirrups without tension reinforcement",
       {{"$_Bewehrung", 6, "8"}},
       "BuegelBewehrung_Durchmesser",
       "Durchmesser der Bügel = 8, aber Zugbewehrung ist nicht angekreuzt"},
      {"shear bars without shear reinforcement",
       {{"$_Beton", 5, "6"}},
       "Bewehrung_Durchmesser",
       "Durchmesser der Bewehrung = 6, aber Querbewehrung ist nicht angekreuzt"},
      {"stirrups with tension reinforcement",
       {{"$_Bewehrung", 10, "-1"}, {"$_Bewehrung", 6, "8"}},
       "",
       ""},
      {"shear bars with shear reinforcement",
       {{"$_Bewehrung", 11, "-1"}, {"$_Beton", 5, "6"}},
       "",
       ""},
      // Reinforcement without its bars or stirrups: its steel and bond would
      // be proved with no area (6.8 and 6.9 once read "∞"). The refusal names
      // the diameter's line (the last one listed).
      {"shear reinforcement without bars",
       {{"$_Bewehrung", 11, "-1"}, {"$_Beton", 5, "0"}},
       "Bewehrung_Durchmesser",
       "Durchmesser der Bewehrung = 0 liegt außerhalb des zulässigen Bereichs von 1 bis 100"},
      {"tension reinforcement without stirrups",
       {{"$_Bewehrung", 10, "-1"}, {"$_Bewehrung", 6, "0"}},
       "BuegelBewehrung_Durchmesser",
       "Durchmesser der Bügel = 0 liegt außerhalb des zulässigen Bereichs von 1 bis 100"},
      // The reinforcement's yield strength, which the page does not set
      // (500): EN 1992-1-1, 3.2.2(3) covers 400 to 600 N/mm² (0 made the
      // stirrups' anchorage length no number).
      {"f_yk 2000", {{"$_Beton", 6, "2000"}}, "Bewehrung_Streckgrenze", "= 2000 liegt außerhalb"},
      {"f_yk 601", {{"$_Beton", 6, "601"}}, "Bewehrung_Streckgrenze", "von 400 bis 600"},
      {"f_yk 600", {{"$_Beton", 6, "600"}}, "", ""},
      {"f_yk 400", {{"$_Beton", 6, "400"}}, "", ""},
      {"f_yk 399", {{"$_Beton", 6, "399"}}, "Bewehrung_Streckgrenze", "von 400 bis 600"},
      {"f_yk 0 with stirrups",
       {{"$_Bewehrung", 10, "-1"}, {"$_Bewehrung", 6, "6"}, {"$_Beton", 6, "0"}},
       "Bewehrung_Streckgrenze",
       "Streckgrenze der Bewehrung = 0 liegt außerhalb des zulässigen Bereichs von 400 bis 600"},
      // The screw's degree of restraint: 1 (free) to 2 (fully restrained).
      {"degree of restraint 10", {{"$Schraube", 6, "10"}}, "Schraube.Einspanngrad", "von 1 bis 2"},
      {"degree of restraint 0,5",
       {{"$Schraube", 6, "0,5"}},
       "Schraube.Einspanngrad",
       "von 1 bis 2"},
      {"degree of restraint 2", {{"$Schraube", 6, "2"}}, "", ""},
      {"degree of restraint 1.5", {{"$Schraube", 6, "1.5"}}, "", ""},
      // The screw's clamping length: 30, 40 or 50 by its thread.
      {"clamping length 60", {{"$Schraube", 5, "60"}}, "Schraube.Klaemmlaenge", "von 30 bis 50"},
      {"clamping length -30", {{"$Schraube", 5, "-30"}}, "Schraube.Klaemmlaenge", "von 30 bis 50"},
      {"clamping length 0", {{"$Schraube", 5, "0"}}, "Schraube.Klaemmlaenge", "von 30 bis 50"},
      {"clamping length 50", {{"$Schraube", 5, "50"}}, "", ""},
      {"clamping length 40,5", {{"$Schraube", 5, "40,5"}}, "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSchieneFertigteil e;
    e.PlattenName = "Konsole";
    std::vector<std::string> z = Block(e);
    for (const Ersatz& r : f.zeilen) z[Zeile(z, r.kopf, r.offset)] = r.wert;
    const std::optional<StoredValueError> fehler = Fehler(z);
    if (std::string(f.feld).empty()) {
      EXPECT_FALSE(fehler.has_value()) << fehler->what();
      continue;
    }
    ASSERT_TRUE(fehler.has_value());
    const std::string text = fehler->what();
    EXPECT_TRUE(karvelo::Contains(text, "Ankerschienen-Element \"Konsole\"")) << text;
    // The field in words, never by its key in the file.
    EXPECT_TRUE(karvelo::Contains(text, karvelo::FeldWorte(f.feld))) << text;
    EXPECT_FALSE(karvelo::Contains(text, f.feld)) << text;
    EXPECT_TRUE(karvelo::Contains(text, f.befund)) << text;
    // The line: by the field and the value where the finding is the
    // element's, by its index where the reader knows it.
    const std::size_t i = Zeile(z, f.zeilen.back().kopf, f.zeilen.back().offset);
    if (fehler->Zeile >= 0) {
      EXPECT_EQ(fehler->Zeile, static_cast<int32_t>(i));
    } else {
      EXPECT_EQ(fehler->Feld, f.feld);
      EXPECT_EQ(fehler->Wert, z[i]);
    }
  }
}

TEST_F(ChannelDateiZustandTest, StatesThePageShowsOtherwiseAreReadAsItShowsThem) {
  struct Fall {
    const char* name;
    std::vector<Ersatz> zeilen;
    const char* gelesen;  // what the changed line (the last) holds when written again
  };
  const Fall faelle[] = {
      // A distance or thickness that is not set is -1, as the page writes it.
      {"end distance -26", {{"$_BetonGeo", 3, "-26"}}, "-1"},
      {"end distance -36", {{"$_BetonGeo", 4, "-36"}}, "-1"},
      {"edge distance 0", {{"$_BetonGeo", 1, "0"}}, "-1"},
      {"edge distance -0,5", {{"$_BetonGeo", 2, "-0,5"}}, "-1"},
      {"edge distance -5", {{"$_BetonGeo", 1, "-5"}}, "-1"},
      {"thickness -2", {{"$_BetonGeo", 5, "-2"}}, "-1"},
      {"end distance -1", {{"$_BetonGeo", 3, "-1"}}, "-1"},
      {"set distance", {{"$_BetonGeo", 4, "80,5"}}, "80,5"},
      // Uncracked concrete takes no edge reinforcement: the page shows
      // "ohne" and the check takes none.
      {"straight edge bars, uncracked", {{"$_Beton", 2, "0"}, {"$_Beton", 4, "2"}}, "1"},
      {"edge bars with stirrups, uncracked", {{"$_Beton", 2, "0"}, {"$_Beton", 4, "3"}}, "1"},
      {"supplementary reinforcement, uncracked", {{"$_Beton", 2, "0"}, {"$_Beton", 4, "4"}}, "4"},
      {"straight edge bars, cracked", {{"$_Beton", 4, "2"}}, "2"},
      {"edge bars with stirrups, cracked", {{"$_Beton", 4, "3"}}, "3"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSchieneFertigteil e;
    std::vector<std::string> z = Block(e);
    for (const Ersatz& r : f.zeilen) z[Zeile(z, r.kopf, r.offset)] = r.wert;
    TSchieneFertigteil g;
    ASSERT_NO_THROW(g.Laden(Section(z)));
    const std::vector<std::string> wieder = Block(g);
    const std::size_t i = Zeile(z, f.zeilen.back().kopf, f.zeilen.back().offset);
    EXPECT_EQ(wieder[i], f.gelesen);
    // Nothing else changes, and the derived edges follow: an end distance
    // not set leaves its edge c2 unset.
    for (std::size_t k = 0; k < z.size(); ++k) {
      if (k == i) continue;
      EXPECT_EQ(wieder[k], z[k]) << "line " << k;
    }
    EXPECT_EQ(g.GetRandabstand_c_21() > 0, g.GetRandabstand_e_21() > 0);
    EXPECT_EQ(g.GetRandabstand_c_22() > 0, g.GetRandabstand_e_22() > 0);
  }
}

TEST_F(ChannelDateiZustandTest, HiddenVariableLoadsBesideDesignLoadsAreDropped) {
  // Design loads on the first screw; the previous version kept 2 kN in the
  // variable lines, which no check took.
  TSchieneFertigteil ohne;
  ohne.Schraubenraster = {75, 100, 0, 0};
  ohne.Staendige_ZugLasten = {3, 0, 0, 0};
  ohne.Staendige_QuerLasten = {1.5f, 0, 0, 0};
  ohne.Neuberechnen();
  const std::vector<std::string> sauber = Block(ohne);
  std::vector<std::string> z = sauber;
  for (const char* kopf : {"$_Last_0", "$_Last_1"}) {
    z[Zeile(z, kopf, 2)] = "2";
    z[Zeile(z, kopf, 4)] = "2";
  }
  TSchieneFertigteil g;
  ASSERT_NO_THROW(g.Laden(Section(z)));
  EXPECT_EQ(Block(g), sauber);
  EXPECT_EQ(g.ZugLast, ohne.ZugLast);
  EXPECT_EQ(g.QuerLast, ohne.QuerLast);
  EXPECT_EQ(VKA_Ergebnis(g).Zug, VKA_Ergebnis(ohne).Zug);
  EXPECT_EQ(VKA_Ergebnis(g).Quer, VKA_Ergebnis(ohne).Quer);

  // Where they are the element's only loads (a design load on an empty
  // slot carries nothing), the element would read as having none: refused
  // with the line.
  for (const char* staendig : {"0", "5"}) {
    SCOPED_TRACE(staendig);
    std::vector<std::string> allein = sauber;
    for (const char* kopf : {"$_Last_0", "$_Last_1", "$_Last_2"}) {
      allein[Zeile(allein, kopf, 3)] = "0";
      allein[Zeile(allein, kopf, 5)] = "0";
    }
    allein[Zeile(allein, "$_Last_2", 3)] = staendig;  // slot 2 is empty
    const std::size_t i = Zeile(allein, "$_Last_1", 2);
    allein[i] = "2";
    const std::optional<StoredValueError> fehler = Fehler(allein);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->Zeile, static_cast<int32_t>(i));
    EXPECT_TRUE(karvelo::Contains(fehler->ZeilenBefund, "Designlasten")) << fehler->ZeilenBefund;
  }
}

TEST_F(ChannelDateiZustandTest, EveryClassOfTheTablesIsReadAndComputesWithItsRow) {
  struct Fall {
    const char* klasse;
    float psi;   // psi_c of the pull-out
    float fctk;  // f_ctk,0,05
  };
  const Fall faelle[] = {
      {"C12/15", 1.0f, 1.1f},  {"C50/60", 4.17f, 2.9f},  {"C55/67", 4.58f, 3.0f},
      {"C60/75", 5.0f, 3.1f},  {"C70/85", 5.0f, 3.2f},   {"C80/95", 5.0f, 3.4f},
      {"C90/105", 5.0f, 3.5f}, {"C100/115", 5.0f, 3.5f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    TSchieneFertigteil e;
    std::vector<std::string> z = Block(e);
    z[Zeile(z, "$_Beton", 1)] = f.klasse;
    TSchieneFertigteil g;
    ASSERT_NO_THROW(g.Laden(Section(z)));
    EXPECT_EQ(g.Beton.GetBeton(), f.klasse);
    EXPECT_EQ(g.Erhoehungsfaktor_Pullout_Zug(), f.psi);
    EXPECT_EQ(g.Beton.GetDruck_005(), f.fctk);
    EXPECT_EQ(Block(g), z);
  }
  // A text that is no class stays refused.
  for (const char* text : {"C20/25 ", "c20/25", "C55/65", "C110/125"}) {
    SCOPED_TRACE(text);
    TSchieneFertigteil e;
    std::vector<std::string> z = Block(e);
    z[Zeile(z, "$_Beton", 1)] = text;
    const std::optional<StoredValueError> fehler = Fehler(z);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->Feld, "Beton");
    EXPECT_EQ(fehler->Wert, text);
  }
}

}  // namespace
