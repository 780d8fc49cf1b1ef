// A project file whose channel element stores a load the page refuses (a
// negative one, a shear acting the other way or a screw pressing the
// channel, or one above the page's largest), a partial factor below 1, or a
// variable load beside design loads (which no check takes) opens without
// that element, with a note that names the file line, the value's name and
// the value, as other damage in a block is named. Every design load the
// page makes opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FeldWorte.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/channel/SchieneFertigteil.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Dokument;

class SchienenLastenDateiTest : public karvelo::test::GlobalsTest {};

TEST_F(SchienenLastenDateiTest, ElementWithALoadThePageRefusesIsLeftOutAndItsLineNamed) {
  struct Fall {
    const char* name;
    int offset;  // behind the second element's "$_Last_0"
    const char* wert;
    const char* feld;
  };
  const Fall faelle[] = {
      {"shear acting the other way", 5, "-15", "Staendige_QuerLast[0]"},
      {"pressing screw", 3, "-3,5", "Staendige_ZugLast[0]"},
      {"above the largest load", 4, "250", "Veraenderliche_QuerLast[0]"},
  };
  Dokument quelle;
  quelle.FM[0].PlattenName = "S1";
  quelle.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  quelle.FM[1].PlattenName = "S2";
  // Characteristic loads: every load line takes 0 to 100.
  quelle.FM[1].SetDesignLasten(false);
  const std::vector<std::string> zeilen = karvelo::DateiZeilen(quelle.DateiText());
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<std::string> z = zeilen;
    std::size_t i = 0;
    for (int n = 0; i < z.size(); ++i) {
      if (z[i] == "$_Last_0" && n++ == 1) break;
    }
    ASSERT_LT(i, z.size());
    i += static_cast<std::size_t>(f.offset);
    z[i] = f.wert;
    Dokument offen;
    const auto e = offen.AusText(karvelo::ZeilenAlsDatei(z), "p.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u);
    const std::string& h = e.Hinweise[0];
    // File lines count from 1: the damaged line is line i + 1.
    EXPECT_TRUE(Contains(h, "„S2“")) << h;
    EXPECT_TRUE(Contains(h, "Zeile " + std::to_string(i + 1) + " (" + karvelo::FeldWorte(f.feld) +
                                "): „" + f.wert +
                                "“ liegt außerhalb des zulässigen Bereichs von 0 bis 100"))
        << h;
    ASSERT_EQ(offen.FM.Anzahl(), 1);
    EXPECT_EQ(offen.FM[0].PlattenName, "S1");
  }
}

TEST_F(SchienenLastenDateiTest, FactorsBelowOneAndHiddenVariableLoadsLeaveTheElementOutByName) {
  struct Fall {
    const char* name;
    bool design;
    bool ohneLast;     // the element has no design load of its own
    const char* kopf;  // the second element's section whose line is replaced
    int offset;
    const char* wert;
    const char* text;  // what the note says of the line
  };
  // A hidden variable load is refused where it is the element's only load
  // (beside a design load it is dropped with a note, below).
  const Fall faelle[] = {
      {"both factors 0", false, false, "$_BeiwertLast", 1, "0",
       "(Teilsicherheitsbeiwert der ständigen Last): „0“ liegt außerhalb des zulässigen Bereichs "
       "von 1 bis 10"},
      {"gamma_Q 0,5", true, false, "$_BeiwertLast", 2, "0,5",
       "(Teilsicherheitsbeiwert der veränderlichen Last): „0,5“ liegt außerhalb des zulässigen "
       "Bereichs von 1 bis 10"},
      {"hidden variable tension as the only load", true, true, "$_Last_0", 2, "6",
       "(veränderliche Zuglast der Schraube 1): „6“: Die Lasten sind als Designlasten eingegeben"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Dokument quelle;
    quelle.FM[0].PlattenName = "S1";
    quelle.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
    quelle.FM[1].PlattenName = "S2";
    quelle.FM[1].SetDesignLasten(f.design);
    if (f.ohneLast) {
      quelle.FM[1].Staendige_ZugLasten[0] = 0;
      quelle.FM[1].Staendige_QuerLasten[0] = 0;
      quelle.FM[1].Neuberechnen();
    }
    std::vector<std::string> z = karvelo::DateiZeilen(quelle.DateiText());
    std::size_t i = 0;
    for (int n = 0; i < z.size(); ++i) {
      if (z[i] == f.kopf && n++ == 1) break;
    }
    ASSERT_LT(i, z.size());
    i += static_cast<std::size_t>(f.offset);
    z[i] = f.wert;
    // Both factors of the first case.
    if (std::string(f.wert) == "0") z[i + 1] = "0";
    Dokument offen;
    const auto e = offen.AusText(karvelo::ZeilenAlsDatei(z), "p.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u);
    const std::string& h = e.Hinweise[0];
    EXPECT_TRUE(Contains(h, "„S2“")) << h;
    EXPECT_TRUE(Contains(h, "Zeile " + std::to_string(i + 1) + " " + f.text)) << h;
    ASSERT_EQ(offen.FM.Anzahl(), 1);
    EXPECT_EQ(offen.FM[0].PlattenName, "S1");
  }
}

TEST_F(SchienenLastenDateiTest, DesignLoadsThePageMakesOpenAndSaveUnchanged) {
  // 153 kN as the previous version saved it from the page (100 + 12 kN
  // characteristic), and the page's largest, 285 kN.
  for (const char* wert : {"153", "285"}) {
    SCOPED_TRACE(wert);
    Dokument quelle;
    std::vector<std::string> z = karvelo::DateiZeilen(quelle.DateiText());
    std::size_t i = 0;
    while (i < z.size() && z[i] != "$_Last_0") ++i;
    ASSERT_LT(i + 5, z.size());
    z[i + 3] = wert;
    z[i + 5] = wert;
    const std::string text = karvelo::ZeilenAlsDatei(z);
    Dokument offen;
    const auto e = offen.AusText(text, "p.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_TRUE(e.Hinweise.empty()) << karvelo::Join(e.Hinweise, "\n");
    ASSERT_EQ(offen.FM.Anzahl(), 1);
    float last = 0;
    ASSERT_TRUE(karvelo::ParseDecimal(wert, last));
    EXPECT_EQ(offen.FM[0].ZugLast[0], last);
    EXPECT_TRUE(offen.DateiText() == text);
  }
}

}  // namespace
