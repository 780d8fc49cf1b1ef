// The installation settings below the window, the report folder and the
// client address list.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Einstellungen.h"
#include "core/Text.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using karvelo::Einstellungen;

// Each test works in a folder held in ordner_, made before it and removed with its contents
// afterwards. A test that never calls Schreiben therefore reads a folder without an ini file.
class EinstellungenTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { ordner_ = karvelo::test::EigenerOrdner("karvelo-einstellungen"); }
  void TearDown() override { fs::remove_all(ordner_); }
  // Replaces the whole ini file on every call, so a loop can write one variant after another. The
  // temporary stream closes at the end of the statement, so the text is on file before the test
  // reads it; binary mode keeps the bytes as given.
  void Schreiben(const std::string& text) {
    std::ofstream(ordner_ / "KARVELOstructor.ini", std::ios::binary) << text;
  }
  fs::path ordner_;
};

TEST_F(EinstellungenTest, MissingFileGivesTheDefaults) {
  const Einstellungen e = karvelo::EinstellungenLesen(ordner_.string());
  const Einstellungen vorgabe;
  EXPECT_EQ(e.FirmenZeile, vorgabe.FirmenZeile);
  EXPECT_EQ(e.Datenbank.Treiber, "QSQLITE");
  EXPECT_EQ(e.Datenbank.Port, 0);
  EXPECT_EQ(e.Datenbank.Name, "Massenermittlung");
  EXPECT_EQ(e.Autor.Firma, "Torvald Brekkstad GmbH & Co. KG");
  EXPECT_EQ(e.Autor.PLZ, "24937");
}

TEST_F(EinstellungenTest, EverySectionIsRead) {
  // The byte order mark before the first section, the CRLF line ends and the lower-case
  // "[datenbank]" and "treiber" must not hide a key or leave a trailing "\r" in a value.
  Schreiben(
      "\xEF\xBB\xBF[Installation]\r\nFirmenzeile=Werk Nord\r\nHausDomaene=NORD\r\n"
      "[datenbank]\r\ntreiber=QPSQL\r\nHost=/run/postgresql\r\nPort=5433\r\nName=mengen\r\n"
      "[Autor]\r\nFirma=Nord GmbH\r\nStrasse=Weg 1\r\nPLZ=12345\r\nOrt=Nordstadt\r\n");
  const Einstellungen e = karvelo::EinstellungenLesen(ordner_.string());
  EXPECT_EQ(e.FirmenZeile, "Werk Nord");
  EXPECT_EQ(e.HausDomaene, "NORD");
  EXPECT_EQ(e.Datenbank.Treiber, "QPSQL");
  EXPECT_EQ(e.Datenbank.Host, "/run/postgresql");
  EXPECT_EQ(e.Datenbank.Port, 5433);
  EXPECT_EQ(e.Datenbank.Name, "mengen");
  EXPECT_EQ(e.Autor.Firma, "Nord GmbH");
  EXPECT_EQ(e.Autor.Strasse, "Weg 1");
  EXPECT_EQ(e.Autor.PLZ, "12345");
  EXPECT_EQ(e.Autor.Ort, "Nordstadt");
}

TEST_F(EinstellungenTest, PortOutsideItsRangeKeepsTheDriversDefault) {
  // One below and one above the range 0 to 65535, a word, and a number too large for 32 bits: each
  // gives 0, the same as a missing file.
  for (const char* port : {"-1", "65536", "abc", "99999999999"}) {
    SCOPED_TRACE(port);
    Schreiben(std::string("[Datenbank]\nPort=") + port + "\n");
    EXPECT_EQ(karvelo::EinstellungenLesen(ordner_.string()).Datenbank.Port, 0);
  }
}

TEST_F(EinstellungenTest, SettingsOfTheRunningProgram) {
  Einstellungen e;
  e.Datenbank.Treiber = "QODBC";
  karvelo::InstallationSetzen(e);
  EXPECT_EQ(karvelo::Installation().Datenbank.Treiber, "QODBC");
}

TEST_F(EinstellungenTest, ReportFolderIsMadeWithItsParents) {
  // The user name becomes the last folder; an empty one adds none, and a slash already ending the
  // base is not doubled.
  EXPECT_EQ(karvelo::BerichtOrdnerPfad("/home/a", "anna"), "/home/a/TempPDF/anna/");
  EXPECT_EQ(karvelo::BerichtOrdnerPfad("/home/a/", ""), "/home/a/TempPDF/");
  // BerichtOrdnerAnlegen takes no path, so the folder has to be set first; the failing call below
  // still uses this one.
  karvelo::BerichtOrdnerSetzen(karvelo::BerichtOrdnerPfad(ordner_.string(), "anna"));
  ASSERT_TRUE(karvelo::BerichtOrdnerAnlegen());
  EXPECT_TRUE(fs::is_directory(ordner_ / "TempPDF" / "anna"));
  // A file where the folder should be is reported, not taken for a folder.
  fs::remove_all(ordner_ / "TempPDF");
  // With TempPDF a plain file, "anna" cannot be made beneath it.
  std::ofstream(ordner_ / "TempPDF") << "x";
  std::string fehler;
  EXPECT_FALSE(karvelo::BerichtOrdnerAnlegen(&fehler));
  EXPECT_FALSE(fehler.empty());
}

TEST_F(EinstellungenTest, ClientAddressesFromTheResource) {
  const std::vector<std::string> adressen = karvelo::AdressenLaden();
  // Adding or removing a client address in the resource means changing this count.
  ASSERT_EQ(adressen.size(), 20u);
  for (const std::string& zeile : adressen) {
    SCOPED_TRACE(zeile);
    const auto felder = karvelo::Split(zeile, ";$");
    EXPECT_GE(felder.size(), 3u);
    EXPECT_LE(felder.size(), 4u);
    EXPECT_FALSE(felder[0].empty());
  }
}

}  // namespace
