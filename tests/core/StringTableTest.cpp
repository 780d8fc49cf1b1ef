#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Resources.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace karvelo;

// Every line of the shipped table must parse, and ids must stay strictly
// ascending: a line duplicated by a merge would otherwise silently replace
// the earlier text of its id.
TEST(ShippedStringTable, EveryLineParsesAndIdsAscend) {
  const std::string_view tsv = OpenResource("strings");
  std::size_t count = 0;
  ASSERT_NO_THROW(count = LoadStringTable(tsv));
  EXPECT_GT(count, 0u);

  int32_t previous = 0;
  int lineNo = 0;
  for (const std::string& line : SplitLines(tsv)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    SCOPED_TRACE("line " + std::to_string(lineNo) + ": " + line.substr(0, 40));
    const std::vector<std::string> cells = Split(line, "\t");
    int32_t id = 0;
    ASSERT_TRUE(ParseInt(cells[0], id));
    EXPECT_GT(id, previous);
    previous = id;
  }
  LoadStringTable(tsv);
}

// Texts whose exact wording other code relies on: compared against typed
// input, joined with names and numbers, or shown as default names.
TEST(ShippedStringTable, PinnedTextsInBothLanguages) {
  LoadStringTable(OpenResource("strings"));
  struct Case {
    int32_t id;
    const char* german;
    const char* english;
  };
  const Case cases[] = {
      {1, "Binnenland", "Inland"},
      {2, "Küste und Inseln der Ostsee", "Coast and Islands of the baltic sea"},
      {3, "Küste der Nord- und Ostsee und Inseln der Ostsee",
       "Coast of the north sea and the baltic sea and Islands of the baltic sea"},
      {4, "Inseln der Nordsee", "Islands of the north sea"},
      {5, "Möchten Sie die Daten vor dem Schließen abspeichern?",
       "Do you want to save your data before closing?"},
      // Joined around a name: the blanks at the edges belong to the texts.
      {7, "Möchten Sie die Platte ", "Do you want to delete panel "},
      {8, " wirklich löschen?", "?"},
      // "Schraubenabständen" (it once read "Schraubeanständen").
      {10,
       "Die angegebene Schienenlänge ist bei den Schraubenabständen zu kurz. Soll die Länge "
       "übernommen und die hinteren Schrauben gelöscht werden?",
       "The given channel length is too short for the screw spacings. Do you want to take over "
       "the length and delete the rear screws?"},
      {32,
       "Die Datei konnte nicht gespeichert werden. Bitte schließen Sie alle pdf-Dateien und "
       "versuchen Sie es erneut.",
       "The file could not be saved. Please close all PDF files and try again."},
      {63, " Es konnte kein passender Einspannanker gefunden werden.",
       " No fitting clamping anchor found."},
      {83, "Der maximal mögliche Schraubenabstand beträgt ",
       "Der maximal mögliche Schraubenabstand beträgt "},
      {140, "5.8 Betonversagen Spalten", "5.8 Betonversagen Spalten"},
      {180, "Straße", "street"},
      {181, "PLZ", "postcode"},
      {182, "Ort", "city"},
      {216,
       "Der angegebene Dateityp oder die angegebene Aktion innerhalb des Dateityps kann nicht "
       "zugeordnet werden.",
       "There is no application associated with the given filename extension."},
      {5000, "nicht erforderlich", "Not required"},
      {5001, "Auswertung", "Evaluation"},
      {6001, "Platte", "Panel"},
      {6002, "Brüstung", "Parapet"},
      {6003, "VKA", "VKA"},
      {6005, "manuell", "manually"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("id " + std::to_string(c.id));
    EXPECT_EQ(GetStringFromResource(c.id, 0), c.german);
    EXPECT_EQ(GetStringFromResource(c.id, 10000), c.english);
  }
}

}  // namespace

// The string table is kept in one file per part of the program and merged at
// build time: every line of every part answers through the lookup exactly as
// written there, in both languages.
TEST(ShippedStringTable, EveryPartFileAnswersThroughTheLookup) {
  namespace fs = std::filesystem;
  LoadStringTable(OpenResource("strings"));
  int files = 0;
  for (const auto& entry :
       fs::directory_iterator(fs::path(KARVELO_SOURCE_DIR) / "resources/strings")) {
    if (entry.path().extension() != ".tsv") continue;
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    int lineNo = 0;
    for (const std::string& line : SplitLines(text.str())) {
      ++lineNo;
      if (line.empty() || line[0] == '#') continue;
      SCOPED_TRACE(entry.path().filename().string() + ":" + std::to_string(lineNo));
      const std::vector<std::string> cells = Split(line, "\t");
      int32_t id = 0;
      ASSERT_TRUE(ParseInt(cells[0], id));
      const std::string eigene = GetStringFromResource(id, 0);
      const std::string englisch = GetStringFromResource(id, 10000);
      // The line alone, as a table of its own, gives the texts as written.
      LoadStringTable(line);
      EXPECT_EQ(eigene, GetStringFromResource(id, 0));
      EXPECT_EQ(englisch, GetStringFromResource(id, 10000));
      LoadStringTable(OpenResource("strings"));
    }
  }
  EXPECT_GT(files, 1);
}

// The English texts carry none of the spelling slips the English tables
// once had: not in the string table's English column, not in an English
// language table (the information box of Help › Info among them).
TEST(ShippedStringTable, EnglishTextsCarryNoKnownMisspelling) {
  namespace fs = std::filesystem;
  const std::vector<std::string> falsch = {"horizonal", "behiund", "Characteristical", "fullfilled",
                                           "existance"};
  LoadStringTable(OpenResource("strings"));
  std::vector<fs::path> dateien;
  const fs::path resources = fs::path(KARVELO_SOURCE_DIR) / "resources";
  for (const auto& e : fs::recursive_directory_iterator(resources / "lang")) {
    const std::string rel = fs::relative(e.path(), resources / "lang").string();
    if (e.is_regular_file() && rel.rfind("english", 0) == 0) dateien.push_back(e.path());
  }
  EXPECT_GT(dateien.size(), 10u);
  const bool mitInfo = std::any_of(dateien.begin(), dateien.end(), [](const fs::path& d) {
    return d.filename() == "englishInfo.txt";
  });
  EXPECT_TRUE(mitInfo) << "the information box's English table is read";
  std::vector<std::string> englisch;
  for (const fs::path& d : dateien) {
    std::ifstream in(d, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    englisch.push_back(text.str());
  }
  for (const auto& e : fs::directory_iterator(resources / "strings")) {
    if (e.path().extension() != ".tsv") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string& line : SplitLines(text.str())) {
      const std::vector<std::string> cells = Split(line, "\t");
      if (line.empty() || line[0] == '#' || cells.size() < 3) continue;
      englisch.push_back(cells[2]);
    }
  }
  for (const std::string& t : englisch) {
    for (const std::string& w : falsch) {
      EXPECT_EQ(t.find(w), std::string::npos) << w << " in: " << t.substr(0, 200);
    }
  }
}
