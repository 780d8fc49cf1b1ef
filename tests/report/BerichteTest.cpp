// The reports as the print command sees them: the section flags each report
// gets from the print selection, the single sections of the function keys,
// the fixed file names and the failure texts when a report cannot be opened.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "report/Berichte.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::BerichtArt;
using karvelo::TDruckAuswahl;
using V = std::vector<bool>;

class BerichteTest : public karvelo::test::GlobalsTest {};

// Each check box lands in its report at its index and nowhere else.
TEST_F(BerichteTest, EachCheckBoxSetsOneFlagOfItsReport) {
  struct Fall {
    const char* box;
    bool TDruckAuswahl::*feld;
    BerichtArt art;
    int index;
  };
  const Fall faelle[] = {
      {"Ch_Hinweise", &TDruckAuswahl::Ch_Hinweise, BerichtArt::Allgemein, 0},
      {"Ch_Vorbemerkungen", &TDruckAuswahl::Ch_Vorbemerkungen, BerichtArt::Allgemein, 1},
      {"Ch_Projektdaten", &TDruckAuswahl::Ch_Projektdaten, BerichtArt::Allgemein, 2},
      {"Ch_LeerKariert", &TDruckAuswahl::Ch_LeerKariert, BerichtArt::Allgemein, 3},
      {"Ch_Packliste", &TDruckAuswahl::Ch_Packliste, BerichtArt::Allgemein, 4},
      {"Ch_Grundlagen", &TDruckAuswahl::Ch_Grundlagen, BerichtArt::Haengezuganker, 0},
      {"Ch_PlattenStatik", &TDruckAuswahl::Ch_PlattenStatik, BerichtArt::Haengezuganker, 1},
      {"Ch_Massenermittlung", &TDruckAuswahl::Ch_Massenermittlung, BerichtArt::Haengezuganker, 2},
      {"Ch_Einbauplaene", &TDruckAuswahl::Ch_Einbauplaene, BerichtArt::Haengezuganker, 3},
      {"Ch_Kundenzeichnungen", &TDruckAuswahl::Ch_Kundenzeichnungen, BerichtArt::Haengezuganker, 4},
      {"Ch_Knicken", &TDruckAuswahl::Ch_Knicken, BerichtArt::Haengezuganker, 5},
      {"Ch_PKE_Grundlagen", &TDruckAuswahl::Ch_PKE_Grundlagen, BerichtArt::Einspannanker, 0},
      {"Ch_PKE_Statik", &TDruckAuswahl::Ch_PKE_Statik, BerichtArt::Einspannanker, 1},
      {"Ch_PKE_Massenermittlung", &TDruckAuswahl::Ch_PKE_Massenermittlung,
       BerichtArt::Einspannanker, 2},
      {"Ch_PKE_Kundenzeichnungen", &TDruckAuswahl::Ch_PKE_Kundenzeichnungen,
       BerichtArt::Einspannanker, 3},
      {"Ch_PKE_Detailnachweis", &TDruckAuswahl::Ch_PKE_Detailnachweis, BerichtArt::Einspannanker,
       4},
      {"Ch_PKE_Uebersicht", &TDruckAuswahl::Ch_PKE_Uebersicht, BerichtArt::Einspannanker, 5},
      {"Ch_PKE_Nachweisrechnung", &TDruckAuswahl::Ch_PKE_Nachweisrechnung,
       BerichtArt::Einspannanker, 6},
      {"Ch_VKA_Statik", &TDruckAuswahl::Ch_VKA_Statik, BerichtArt::Ankerschiene, 0},
      {"Ch_VKA_Kurz", &TDruckAuswahl::Ch_VKA_Kurz, BerichtArt::Ankerschiene, 1},
      {"Ch_VKA_Massenermittlung", &TDruckAuswahl::Ch_VKA_Massenermittlung, BerichtArt::Ankerschiene,
       2},
  };
  const int laengen[] = {5, 6, 7, 3};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.box);
    TDruckAuswahl a;
    a.Ch_PlattenStatik = false;
    a.*f.feld = true;
    for (const BerichtArt art : {BerichtArt::Allgemein, BerichtArt::Haengezuganker,
                                 BerichtArt::Einspannanker, BerichtArt::Ankerschiene}) {
      const V flags = karvelo::AbschnittFlags(a, art);
      const int n = laengen[static_cast<int>(art)];
      ASSERT_EQ(flags.size(), static_cast<std::size_t>(n));
      ASSERT_EQ(karvelo::Bericht(art).Abschnitte, n);
      V erwartet(static_cast<std::size_t>(n), false);
      if (art == f.art) erwartet[static_cast<std::size_t>(f.index)] = true;
      EXPECT_EQ(flags, erwartet) << "report " << static_cast<int>(art);
    }
  }
}

TEST_F(BerichteTest, FamilySwitchClearsEveryTickAndPreselectsTheFamilysStatics) {
  TDruckAuswahl alles;
  for (bool TDruckAuswahl::*f :
       {&TDruckAuswahl::Ch_Hinweise, &TDruckAuswahl::Ch_Packliste, &TDruckAuswahl::Ch_Knicken,
        &TDruckAuswahl::Ch_PKE_Uebersicht, &TDruckAuswahl::Ch_VKA_Statik}) {
    alles.*f = true;
  }
  struct Fall {
    int familie;
    int seite;
    bool TDruckAuswahl::*gewaehlt;
  };
  for (const Fall& f :
       {Fall{0, 1, &TDruckAuswahl::Ch_PlattenStatik}, Fall{1, 2, &TDruckAuswahl::Ch_PKE_Statik},
        Fall{2, 3, &TDruckAuswahl::Ch_VKA_Kurz}}) {
    SCOPED_TRACE(f.familie);
    TDruckAuswahl a = alles;
    karvelo::DruckAuswahlVorbelegen(a, f.familie);
    TDruckAuswahl erwartet;
    erwartet.Ch_PlattenStatik = false;
    erwartet.PC_Druck = f.seite;
    erwartet.*f.gewaehlt = true;
    EXPECT_EQ(a, erwartet);
  }
}

TEST_F(BerichteTest, SingleSectionsAndSkippedReports) {
  const V f1 = karvelo::EinzelAbschnitt(1);
  ASSERT_EQ(f1.size(), 10u);
  EXPECT_EQ(f1, (V{false, true, false, false, false, false, false, false, false, false}));
  EXPECT_TRUE(karvelo::AbschnittGewaehlt(karvelo::EinzelAbschnitt(3)));
  EXPECT_FALSE(karvelo::AbschnittGewaehlt(karvelo::EinzelAbschnitt(10)));
  EXPECT_FALSE(karvelo::AbschnittGewaehlt(V(7, false)));
  EXPECT_FALSE(karvelo::AbschnittGewaehlt(V{}));
}

TEST_F(BerichteTest, FixedFileNamesInTheReportFolder) {
  EXPECT_EQ(karvelo::BerichtPfad("/h/TempPDF/u", BerichtArt::Allgemein),
            "/h/TempPDF/u/FertigteilStatik_Allgemein.pdf");
  EXPECT_EQ(karvelo::BerichtPfad("/h/TempPDF/u/", BerichtArt::Haengezuganker),
            "/h/TempPDF/u/FertigteilStatik_Haengezuganker.pdf");
  EXPECT_EQ(karvelo::BerichtPfad("x", BerichtArt::Einspannanker),
            "x/FertigteilStatik_Einspannanker.pdf");
  EXPECT_EQ(karvelo::BerichtPfad("x", BerichtArt::Ankerschiene), "x/Statik_VKA.pdf");
  // Every report is written; its entry point is in the table.
  EXPECT_TRUE(karvelo::BerichtVorhanden(BerichtArt::Allgemein));
  EXPECT_TRUE(karvelo::BerichtVorhanden(BerichtArt::Haengezuganker));
  EXPECT_TRUE(karvelo::BerichtVorhanden(BerichtArt::Einspannanker));
  EXPECT_TRUE(karvelo::BerichtVorhanden(BerichtArt::Ankerschiene));
}

TEST_F(BerichteTest, OpenFailureTextsByCode) {
  struct Fall {
    int32_t code;
    int32_t id;
  };
  const Fall faelle[] = {{0, 200},  {2, 201},  {3, 202},  {5, 203},  {6, 204},  {8, 205},
                         {10, 206}, {11, 207}, {12, 208}, {13, 209}, {14, 210}, {15, 211},
                         {16, 212}, {19, 213}, {20, 214}, {21, 215}, {31, 216}, {1, 0},
                         {4, 0},    {32, 0},   {-1, 0}};
  for (const int32_t sprache : {0, 10000}) {
    for (const Fall& f : faelle) {
      SCOPED_TRACE(f.code);
      EXPECT_EQ(karvelo::OeffnenFehlerTextId(f.code), f.id);
      const std::string erwartet = GetStringFromResource(31, sprache) + " " +
                                   (f.id != 0 ? GetStringFromResource(f.id, sprache) : "");
      EXPECT_EQ(karvelo::OeffnenFehlerText(f.code, sprache), erwartet);
    }
  }
  EXPECT_EQ(karvelo::OeffnenFehlerText(31, 0),
            "Die Datei konnte nicht geöffnet werden. Der angegebene Dateityp oder die angegebene "
            "Aktion innerhalb des Dateityps kann nicht zugeordnet werden.");
}

}  // namespace
