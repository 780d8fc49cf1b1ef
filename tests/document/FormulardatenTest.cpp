/*
 * Checks the form data written for details as FDF, from a single escaped value up to a folder of
 * files. Haenger and Kopf supply a detail and a project header whose values reappear in the
 * expected bytes of FdfText. FdfDateiName makes one usable file name, FdfDateien makes the names
 * of a whole list distinct, and DetailDatenExportieren writes the files, asking a callback for the
 * panel thickness.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "document/Formulardaten.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::DateiLesen;
using karvelo::test::GlobalsTest;

TDetail Haenger() {
  TDetail d("PK-H1-22,0", "D1", "", "", "PK-H1-22,0", "", "Platte 1", 0, 180, 300, "");
  // The counts 4 and 2 add up to the 6 expected in the field Anzahl.
  d.PlatteSetzen("Platte 1", 0, 4, 0);
  d.PlatteSetzen("Platte 2", 1, 2, 0);
  return d;
}

TProjektDaten Kopf() {
  TProjektDaten k;
  k.Setzen("Neubau", "Z2", "", "", "", "01.02.2026");
  k.Kunde_Addresse("Kunde GmbH", "", "", "");
  return k;
}

TEST_F(GlobalsTest, FdfGoldenBytes) {
  // The fields stand in alphabetical order, and one without a value is still written, as /V().
  const std::string erwartet =
      "%FDF-1.2\r\n%\xE2\xE3\xCF\xD3\r\n1 0 obj\r\n"
      "<</FDF<</Fields[<</T(Anzahl)/V(6)>><</T(Bearbeiter)/V()>><</T(Benennung)/V(PK-H1-22,0)>>"
      "<</T(Datum)/V(01.02.2026)>><</T(Detail 1)/V(D1)>><</T(Hinweis)/V()>>"
      "<</T(Kunde)/V(Kunde GmbH)>><</T(Material)/V()>><</T(Plattendicke-M12K)/V(160)>>"
      "<</T(Position)/V(Platte 1, Platte 2)>><</T(Projekt)/V(Neubau)>>"
      "<</T(Schalenabstand)/V(180)>>]>>/Type/Catalog>>\r\n"
      "endobj\r\ntrailer\r\n<</Root 1 0 R>>\r\n%%EOF\r\n";
  EXPECT_EQ(karvelo::FdfText(Haenger(), Kopf(), 160.5f), erwartet);
}

TEST_F(GlobalsTest, FdfThicknessRoundsHalfToEven) {
  // Halves go to the even neighbour: 160.5 falls to 160, while 161.5 rises to 162. NAN leaves the
  // field empty.
  const std::vector<std::pair<float, std::string>> faelle = {
      {160.5f, "(160)"}, {161.5f, "(162)"}, {120.4f, "(120)"}, {NAN, "()"}};
  for (const auto& [dicke, text] : faelle) {
    SCOPED_TRACE(text);
    const std::string f = karvelo::FdfText(Haenger(), Kopf(), dicke);
    EXPECT_NE(f.find("<</T(Plattendicke-M12K)/V" + text + ">>"), std::string::npos);
  }
}

TEST(FdfValues, EscapedAndBeyondAsciiAsUtf16) {
  // Expected values with zero bytes need an explicit length, or the string would end at the first
  // zero. "Müller €" has 8 characters: 2 bytes of byte order mark and 16 of text make 18.
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {"a(b)c\\d", "a\\(b\\)c\\\\d"},
      // Not ASCII: UTF-16BE, also where Windows-1252 would hold it (PDF
      // readers take single bytes as PDFDocEncoding, where € and ü differ).
      {"Müller €", std::string("\xFE\xFF\0M\0\xFC\0l\0l\0e\0r\0 \x20\xAC", 18)},
      {"„A“ – ™", std::string("\xFE\xFF\x20\x1E\0A\x20\x1C\0 \x20\x13\0 \x21\x22", 16)},
      {"a\r\nb", "a\\r\\nb"},
      // U+0141 is not in 1252; U+0128 has the low byte "(" and is escaped.
      {"\xC5\x81\xC4\xA8", "\xFE\xFF\x01\x41\x01\\("},
      {"\xF0\x9F\x98\x80", std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6)},
  };
  for (const auto& [ein, aus] : faelle) {
    SCOPED_TRACE(ein);
    EXPECT_EQ(karvelo::FdfWert(ein), aus);
  }
}

TEST(FdfNames, UnsafeNamesAreMadeSafe) {
  // Separators and control characters become "_", as does a dot at the very start: "../../etc/"
  // and "x" give "_._.._etc_x".
  const std::vector<std::tuple<std::string, std::string, std::string>> faelle = {
      {"D1", "PK-H1", "D1PK-H1.fdf"},
      {"", "PK-H1", "PK-H1.fdf"},
      {"../../etc/", "x", "_._.._etc_x.fdf"},
      {"a\\b\tc", "\n", "a_b_c_.fdf"},
      {".versteckt", "", "_versteckt.fdf"},
      {"", "", "_.fdf"},
      {"Süd", "", "Süd.fdf"},
  };
  for (const auto& [name, bez, datei] : faelle) {
    SCOPED_TRACE(datei);
    TDetail d;
    d.Name = name;
    d.Bezeichnung = bez;
    EXPECT_EQ(karvelo::FdfDateiName(d), datei);
  }
  TDetail lang;
  lang.Name = std::string(200, 'a') + std::string(100, '\xC3');
  // Turns the last 100 bytes into 50 two-byte "ü", for a name of 300 bytes. The limit counts
  // bytes, but the shortened name must stay valid UTF-8.
  for (std::size_t i = 200; i < lang.Name.size(); ++i)
    lang.Name[i] = (i % 2 == 0) ? '\xC3' : '\xBC';
  const std::string n = karvelo::FdfDateiName(lang);
  EXPECT_LE(n.size(), 254u);
  EXPECT_TRUE(karvelo::IsValidUtf8(n));
}

// Details whose name and designation run together alike, are alike once
// made safe, or are cut to the same length each get a file of their own,
// numbered like copies, and the export says so.
TEST_F(GlobalsTest, FdfNamesOfTwoDetailsNeverOverwriteEachOther) {
  // The field vorgaenger is the index of the detail that already holds the wanted file name, or
  // -1. "AB1 (2)" wants the name detail 1 got by numbering, so it points to 1 and is numbered in
  // its turn.
  struct Fall {
    std::string name, bezeichnung, datei;
    int32_t vorgaenger;
  };
  // The x and y added to this lie behind the cut, so both names shrink to the same 250 letters;
  // the second gives up four more for " (2)".
  const std::string lang(260, 'a');
  const std::vector<Fall> faelle = {
      {"A", "B1", "AB1.fdf", -1},
      {"AB", "1", "AB1 (2).fdf", 0},
      {"", "AB1", "AB1 (3).fdf", 0},
      {"AB1 (2)", "", "AB1 (2) (2).fdf", 1},
      {"D/1", "X", "D_1X.fdf", -1},
      {"D_1", "X", "D_1X (2).fdf", 4},
      {lang + "x", "", std::string(250, 'a') + ".fdf", -1},
      {lang + "y", "", std::string(246, 'a') + " (2).fdf", 6},
      {"C1", "PK", "C1PK.fdf", -1},
  };
  TDetailListe liste;
  for (const Fall& f : faelle) {
    TDetail d;
    d.Name = f.name;
    d.Bezeichnung = f.bezeichnung;
    // The count is the detail's index plus one, so the loop that reads the files back can tell
    // whether each still holds its own detail.
    d.Anzahl = static_cast<int32_t>(liste.Details.size()) + 1;
    liste.Details.push_back(d);
  }
  const std::vector<karvelo::FdfDatei> namen = karvelo::FdfDateien(liste);
  ASSERT_EQ(namen.size(), faelle.size());
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    SCOPED_TRACE(faelle[i].datei);
    EXPECT_EQ(namen[i].Name, faelle[i].datei);
    EXPECT_EQ(namen[i].Vorgaenger, faelle[i].vorgaenger);
    EXPECT_LE(namen[i].Name.size(), 254u);
  }

  karvelo::test::TempOrdner ordner;
  const std::vector<std::string> hinweise = DetailDatenExportieren(
      liste, Kopf(), [](int32_t) { return 160.0f; }, ordner.pfad());
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    SCOPED_TRACE(faelle[i].datei);
    const std::string inhalt = DateiLesen(ordner.datei(faelle[i].datei));
    EXPECT_NE(inhalt.find("<</T(Anzahl)/V(" + std::to_string(i + 1) + ")>>"), std::string::npos);
  }
  // One note for each entry with a vorgaenger: 1, 2, 3, 5 and 7. So hinweise[3] belongs to entry
  // 5.
  ASSERT_EQ(hinweise.size(), 5u);
  EXPECT_EQ(hinweise[0],
            "Die Details „A B1“ und „AB 1“ ergeben denselben Dateinamen „AB1.fdf“. Damit keine "
            "Datei die andere ersetzt, heißt die Datei von „AB 1“ „AB1 (2).fdf“.");
  EXPECT_NE(hinweise[3].find("„D_1X (2).fdf“"), std::string::npos) << hinweise[3];
}

TEST_F(GlobalsTest, FdfExportWritesOneFilePerDetailIntoTheFolder) {
  karvelo::test::TempOrdner ordner;
  TDetailListe liste;
  liste.Details.push_back(Haenger());
  TDetail zweites;
  // Used unchanged, this name would lead out of the export folder.
  zweites.Name = "../D2";
  zweites.Bezeichnung = "PK-DZA";
  liste.Details.push_back(zweites);
  std::vector<int32_t> gefragt;
  DetailDatenExportieren(
      liste, Kopf(),
      [&](int32_t i) {
        gefragt.push_back(i);
        return 161.5f;
      },
      ordner.pfad());
  EXPECT_EQ(gefragt,
            std::vector<int32_t>{0});  // the first panel of the detail; none for the second
  EXPECT_EQ(DateiLesen(ordner.datei("D1PK-H1-22,0.fdf")),
            karvelo::FdfText(Haenger(), Kopf(), 161.5f));
  EXPECT_TRUE(std::filesystem::exists(ordner.datei("_._D2PK-DZA.fdf")));
  // A missing target folder is not created but makes the export throw.
  EXPECT_THROW(DetailDatenExportieren(
                   liste, Kopf(), [](int32_t) { return 1.0f; }, ordner.pfad() / "fehlt"),
               std::runtime_error);
}

}  // namespace
