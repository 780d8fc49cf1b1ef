// The project data and panel data dialogs as tables: the placeholders of
// empty addresses, what OK stores, the client rows, the date check, the
// name checks and the write-back into the three kinds of object.

#include <gtest/gtest.h>

#include <string>

#include "core/Hilfsfunktionen.h"
#include "dialoglogik/PlattendatenLogik.h"
#include "dialoglogik/ProjektLogik.h"
#include "document/Dokument.h"
#include "model/panel/DruckZugAnker.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

using ProjektLogikTest = test::GlobalsTest;

// An empty address field shows empty, with its hint as the edit's
// placeholder in the dialog's language (so an empty address does not look
// filled), and OK stores it empty; a typed text is stored.
TEST_F(ProjektLogikTest, EmptyAddressesShowEmptyWithTheirHintAndOkStoresThemEmpty) {
  TProjektDaten PD;
  ProjektFelder f = ProjektFelderZeigen(PD, kDeutsch);
  EXPECT_EQ(f.Strasse, "");
  EXPECT_EQ(f.A_PLZ, "");
  EXPECT_EQ(f.Kunde_Ort, "");
  EXPECT_EQ(f.Datum, PD.GetDatum());
  const struct {
    const char* name;
    const char* deutsch;
    const char* englisch;
  } hinweise[] = {{"TE_Strasse", "Straße", "street"}, {"TE_A_PLZ", "PLZ", "postcode"},
                  {"TE_Bau_Ort", "Ort", "city"},      {"TE_Kunde_Strasse", "Straße", "street"},
                  {"TE_Bauvorhaben", "", ""},         {"TE_Datum", "", ""},
                  {"TE_Projektnummer", "", ""},       {"CB_Auftraggeber", "", ""}};
  for (const auto& h : hinweise) {
    SCOPED_TRACE(h.name);
    EXPECT_EQ(ProjektPlatzhalter(h.name, kDeutsch), h.deutsch);
    EXPECT_EQ(ProjektPlatzhalter(h.name, kEnglisch), h.englisch);
  }

  f.Bauvorhaben = "Wohnanlage Süd";
  f.Ort = "Kiel";
  ProjektFelderUebernehmen(f, PD, false, kDeutsch);
  EXPECT_EQ(PD.GetBauvorhaben(), "Wohnanlage Süd");
  EXPECT_EQ(PD.GetOrt(false), "Kiel");
  EXPECT_EQ(PD.GetStrasse(false), "");
  EXPECT_EQ(PD.GetPLZ(false), "");

  // Shown again, a stored value shows and stays; a field emptied is stored
  // empty.
  ProjektFelder g = ProjektFelderZeigen(PD, kEnglisch);
  EXPECT_EQ(g.Strasse, "");
  EXPECT_EQ(g.Ort, "Kiel");
  ProjektFelderUebernehmen(g, PD, false, kEnglisch);
  EXPECT_EQ(PD.GetOrt(false), "Kiel");
  g.Ort.clear();
  ProjektFelderUebernehmen(g, PD, false, kEnglisch);
  EXPECT_EQ(PD.GetOrt(false), "");
}

TEST_F(ProjektLogikTest, OutsideInHouseModeOkKeepsTheStaffMember) {
  TProjektDaten PD;
  PD.SetBearbeiter("M. Jensen");
  ProjektFelder f = ProjektFelderZeigen(PD, kDeutsch);
  f.Bearbeiter.clear();  // the hidden staff combo is empty outside in-house mode
  ProjektFelderUebernehmen(f, PD, false, kDeutsch);
  EXPECT_EQ(PD.GetBearbeiter(), "M. Jensen");
  ProjektFelderUebernehmen(f, PD, true, kDeutsch);
  EXPECT_EQ(PD.GetBearbeiter(), "");
}

TEST_F(ProjektLogikTest, TextsThatWouldBreakTheFileAreRefusedByField) {
  ProjektFelder f = ProjektFelderZeigen(TProjektDaten(), kDeutsch);
  EXPECT_FALSE(ProjektFelderPruefen(f).has_value());
  f.A_Ort = "Kiel$2";
  auto e = ProjektFelderPruefen(f);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->Name, "TE_A_Ort");
  EXPECT_EQ(e->Fehler, FreitextFehler::Dollar);
  f.A_Ort = "Kiel";
  f.Auftraggeber = "vka";
  e = ProjektFelderPruefen(f);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->Name, "CB_Auftraggeber");
}

// A field the project file would not keep as it is: a control or invisible
// character, or more characters than the field takes (the date and the
// project number 10, the others 150), refused with the field's length.
TEST_F(ProjektLogikTest, ControlCharactersAndTextsLongerThanTheirFieldAreRefusedByField) {
  struct Fall {
    const char* name;
    std::string ProjektFelder::*feld;
    std::string text;
    const char* control;
    FreitextFehler fehler;
    std::size_t max;
  };
  const Fall faelle[] = {
      {"zero-width space in the building project", &ProjektFelder::Bauvorhaben, "Neubau\u200B",
       "TE_Bauvorhaben", FreitextFehler::Steuerzeichen, 150},
      {"right-to-left override in the client", &ProjektFelder::Auftraggeber, "\u202EAG",
       "CB_Auftraggeber", FreitextFehler::Steuerzeichen, 150},
      {"a building project of 151 characters", &ProjektFelder::Bauvorhaben, std::string(151, 'N'),
       "TE_Bauvorhaben", FreitextFehler::ZuLang, 150},
      {"a town of 151 characters", &ProjektFelder::Ort, std::string(151, 'K'), "TE_Ort",
       FreitextFehler::ZuLang, 150},
      {"a project number of 11 characters", &ProjektFelder::Projektnummer, "P-123456789",
       "TE_Projektnummer", FreitextFehler::ZuLang, 10},
      {"a date of 11 characters", &ProjektFelder::Datum, "01.02.20244", "TE_Datum",
       FreitextFehler::ZuLang, 10},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ProjektFelder p = ProjektFelderZeigen(TProjektDaten(), kDeutsch);
    p.*f.feld = f.text;
    const auto e = ProjektFelderPruefen(p);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->Name, f.control);
    EXPECT_EQ(e->Fehler, f.fehler);
    EXPECT_EQ(e->Max, f.max);
  }
  // As long as they may be.
  ProjektFelder p = ProjektFelderZeigen(TProjektDaten(), kDeutsch);
  p.Bauvorhaben = std::string(150, 'N');
  p.Projektnummer = "P-12345678";
  EXPECT_FALSE(ProjektFelderPruefen(p).has_value());
}

TEST(ProjektLogikAdressen, ClientRowsSplitAtSemicolonAndDollar) {
  EXPECT_EQ(AdresseFirma("Nordbau GmbH;Hafenstr. 3;24103;Kiel"), "Nordbau GmbH");
  const auto a = AdresseAnschrift("Nordbau GmbH$Hafenstr. 3;24103$Kiel");
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ((*a)[0], "Hafenstr. 3");
  EXPECT_EQ((*a)[1], "24103");
  EXPECT_EQ((*a)[2], "Kiel");
  EXPECT_FALSE(AdresseAnschrift("Nordbau GmbH;Hafenstr. 3;Kiel").has_value());
  EXPECT_EQ(AdresseFirma(""), "");
}

TEST(ProjektLogikDatum, ValidDatesOnly) {
  struct Fall {
    const char* text;
    bool gueltig;
  } faelle[] = {{"12.03.2024", true},
                {"1.3.2024", true},
                {"29.02.2024", true},
                // clang-format off
                {"29.02.2023", false}, {"31.02.2024", false}, {"31.04.2024", false},
                {"", false},          {"12.03.", false},     {"12.13.2024", false},
                {"00.01.2024", false}, {"12/03/2024", true},  {"12.03/2024", false},
                {"12.03.24", true},    {"12.03.202", false},  {"1.1.1900", true},
                // clang-format on
                {"29.02.1900", false},
                {"29.02.2000", true},
                {"123.1.2024", false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(DatumGueltig(f.text), f.gueltig);
  }
}

// The dialog shows the stored date in the form the reports print in the
// language the program runs in, whichever language wrote it; a text that
// is no date stays as it is, so the check on leaving the edit still sees it.
TEST_F(ProjektLogikTest, DateIsShownInTheFormOfTheDialogsLanguage) {
  struct Fall {
    const char* gespeichert;
    bool englisch;
    const char* gezeigt;
  } faelle[] = {{"15.12.2026", true, "15/12/2026"}, {"15/12/2026", false, "15.12.2026"},
                {"1.2.26", true, "01/02/2026"},     {"01/02/2026", true, "01/02/2026"},
                {"31.02.2026", true, "31.02.2026"}, {"", false, ""}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.gespeichert) + (f.englisch ? " in English" : " in German"));
    TProjektDaten PD;
    PD.SetDatum(f.gespeichert);
    EXPECT_EQ(ProjektFelderZeigen(PD, f.englisch ? kEnglisch : kDeutsch).Datum, f.gezeigt);
  }
}

using PlattendatenLogikTest = test::GlobalsTest;

Dokument& ZweiPlatten(Dokument& dok) {
  dok.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  dok.FT[0].PlattenName = "Platte 1";
  dok.FT[1].PlattenName = "Platte 2";
  dok.FE[0].PlattenName = "Platte 2";
  return dok;
}

TEST_F(PlattendatenLogikTest, DuplicateNamesWithinTheFamilyOnly) {
  Dokument dok;
  ZweiPlatten(dok);
  PlattendatenDaten d = PlattendatenVorbereiten(dok, Familie::HZ, 0);
  EXPECT_FALSE(PlattenNameVergeben(d, "Platte 1"));  // its own name
  EXPECT_TRUE(PlattenNameVergeben(d, "Platte 2"));
  EXPECT_FALSE(PlattenNameVergeben(d, "platte 2"));  // names are compared exactly
  PlattendatenDaten e = PlattendatenVorbereiten(dok, Familie::EJ, 0);
  EXPECT_FALSE(PlattenNameVergeben(e, "Platte 1"));  // a name of another family

  // OK checks again: empty, taken, and texts that would break the file.
  d.Name = "";
  ASSERT_TRUE(PlattendatenPruefen(d, kDeutsch).has_value());
  EXPECT_EQ(PlattendatenPruefen(d, kDeutsch)->Feld, "TE_Fertigteil");
  EXPECT_EQ(PlattendatenPruefen(d, kDeutsch)->Text, "Bitte geben Sie einen Namen ein.");
  d.Name = "Platte 2";
  EXPECT_EQ(PlattendatenPruefen(d, kDeutsch)->Text,
            "Dieser Plattenname wurde bereits vergeben. Bitte tragen Sie einen Anderen ein.");
  d.Name = "Platte $";
  EXPECT_EQ(PlattendatenPruefen(d, kDeutsch)->Feld, "TE_Fertigteil");
  d.Name = "Platte\u200B 1a";
  EXPECT_EQ(PlattendatenPruefen(d, kDeutsch)->Feld, "TE_Fertigteil");
  d.Name = std::string(151, 'P');
  EXPECT_EQ(PlattendatenPruefen(d, kDeutsch)->Text,
            "Der Text darf höchstens 150 Zeichen lang sein.");
  d.Name = "Platte 1a";
  d.Bemerkung = "erste Zeile\n\u2066zweite\u2069";
  EXPECT_EQ(PlattendatenPruefen(d, kDeutsch)->Feld, "M_Bemerkung");
  d.Name = "Platte 1a";
  d.Bemerkung = "erste Zeile\nfej";
  EXPECT_EQ(PlattendatenPruefen(d, kDeutsch)->Feld, "M_Bemerkung");
  d.Bemerkung = "erste Zeile\nzweite Zeile";
  d.Zeilen.push_back({"", "Konsole", "2", "K$1", true});
  EXPECT_EQ(PlattendatenPruefen(d, kDeutsch)->Feld, "TE_Z_Einbauteil_0");
  d.Zeilen[0].Einbauteil = "K1";
  EXPECT_FALSE(PlattendatenPruefen(d, kDeutsch).has_value());
}

TEST_F(PlattendatenLogikTest, OkWritesNameCountRemarkAndRowsInOrder) {
  Dokument dok;
  ZweiPlatten(dok);
  PlattendatenDaten d = PlattendatenVorbereiten(dok, Familie::HZ, 1);
  EXPECT_EQ(d.Ueberschrift, 161);
  EXPECT_EQ(d.Anzahl, "1");
  d.Name = "Attika 3";
  d.Anzahl = "4";
  d.Bemerkung = "Zeile 1\nZeile 2";
  d.Zeilen = {{"Z1", "Konsole", "2", "K-12", true},
              {"", "", "5", "leer", false},
              {"", "Schiene", "x", "HTA", std::nullopt}};
  PlattendatenUebernehmen(d, dok);
  const TFertigteilHZ& p = dok.FT[1];
  EXPECT_EQ(p.PlattenName, "Attika 3");
  EXPECT_EQ(p.Anzahl, 4);
  EXPECT_EQ(p.Bemerkung, "Zeile 1\r\nZeile 2");
  ASSERT_EQ(p.ZusatzDetails.size(), 2u);
  EXPECT_EQ(p.ZusatzDetails[0].GetBemerkung(), "Konsole");
  EXPECT_EQ(p.ZusatzDetails[0].GetAnzahl(), 2);
  EXPECT_TRUE(p.ZusatzDetails[0].GetEM());
  EXPECT_EQ(p.ZusatzDetails[1].GetBemerkung(), "Schiene");
  EXPECT_EQ(p.ZusatzDetails[1].GetAnzahl(), 0);
  EXPECT_FALSE(p.ZusatzDetails[1].GetEM());

  // A count that is no whole number keeps the count; rows read back.
  d = PlattendatenVorbereiten(dok, Familie::HZ, 1);
  EXPECT_EQ(d.Bemerkung, "Zeile 1\nZeile 2");
  ASSERT_EQ(d.Zeilen.size(), 2u);
  EXPECT_EQ(d.Zeilen[1].Anzahl, "0");
  d.Anzahl = "3,5";
  PlattendatenUebernehmen(d, dok);
  EXPECT_EQ(dok.FT[1].Anzahl, 4);
}

TEST_F(PlattendatenLogikTest, DetailNamesOfHangerPanelsWithAndWithoutAnchorPlate) {
  Dokument dok;
  TFertigteilHZ& p = dok.FT[0];
  p.PKH1().DetailName = "H1";
  p.PKH2().DetailName = "H9";
  dok.InventarErstellen();
  PlattendatenDaten d = PlattendatenVorbereiten(dok, Familie::HZ, 0);
  EXPECT_EQ(d.PKH.Bezeichnung, p.PKH1().GetAnkerName());
  EXPECT_EQ(d.PKH.Name, "H1");
  ASSERT_TRUE(d.DZu_DS.Sichtbar);
  auto& dza = dynamic_cast<TDruckZugAnker&>(p.DZu1());
  EXPECT_EQ(d.DZu.Sichtbar, dza.GetPBreite() > 0);
  // OK without a change leaves each hanger its own name; a name changed in
  // the row goes to both hangers.
  PlattendatenUebernehmen(d, dok);
  EXPECT_EQ(p.PKH1().DetailName, "H1");
  EXPECT_EQ(p.PKH2().DetailName, "H9");
  d.PKH.Name = "H4";
  PlattendatenUebernehmen(d, dok);
  EXPECT_EQ(p.PKH1().DetailName, "H4");
  EXPECT_EQ(p.PKH2().DetailName, "H4");
  d = PlattendatenVorbereiten(dok, Familie::HZ, 0);

  // A hidden plate row writes nothing, whatever text it still holds.
  d.DZo = {false, "", "stale", {}};
  d.DZu = {false, "", "stale", {}};
  const std::string vorher = dza.DZAName;
  PlattendatenUebernehmen(d, dok);
  EXPECT_EQ(dza.DZAName, vorher);
  EXPECT_EQ(dynamic_cast<TDruckZugAnker&>(p.DZo2()).DZAName,
            dynamic_cast<TDruckZugAnker&>(p.DZo1()).DZAName);
}

TEST_F(PlattendatenLogikTest, RestraintPanelsAndChannelElements) {
  Dokument dok;
  TFertigteilEJ& e = dok.FE[0];
  e.PKE[0]->DetailName = "E1";
  e.PKE[1]->DetailName = "E7";
  PlattendatenDaten d = PlattendatenVorbereiten(dok, Familie::EJ, 0);
  EXPECT_EQ(d.Ueberschrift, 162);
  EXPECT_FALSE(d.Abstuetzungen);
  EXPECT_FALSE(d.DZo_DS.Sichtbar);
  EXPECT_EQ(d.PKH.Name, "E1");
  PlattendatenUebernehmen(d, dok);
  EXPECT_EQ(e.PKE[0]->DetailName, "E1");
  EXPECT_EQ(e.PKE[1]->DetailName, "E7");  // OK without a change: its own name
  d.PKH.Name = "E2";
  PlattendatenUebernehmen(d, dok);
  for (const auto& a : e.PKE) EXPECT_EQ(a->DetailName, "E2");

  TSchieneFertigteil& m = dok.FM[0];
  m.VKA.SetDetailName("C3");
  d = PlattendatenVorbereiten(dok, Familie::VKA, 0);
  EXPECT_EQ(d.Ueberschrift, 160);
  EXPECT_FALSE(d.Zusatz);
  EXPECT_EQ(d.PKH.Bezeichnung, m.VKA.GetName());
  EXPECT_EQ(d.PKH.Name, "C3");
  EXPECT_TRUE(d.PKH.Namen.empty());
  d.Name = "Riegel";
  d.Zeilen.push_back({"", "ignored", "1", "", true});
  PlattendatenUebernehmen(d, dok);
  EXPECT_EQ(m.PlattenName, "Riegel");
  EXPECT_EQ(m.VKA.GetDetailName(), "C3");

  EXPECT_THROW(PlattendatenVorbereiten(dok, Familie::VKA, 1), std::out_of_range);
}

}  // namespace
}  // namespace karvelo
