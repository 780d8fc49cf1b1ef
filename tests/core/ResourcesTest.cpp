/*
 * Tests the path from embedded bytes to usable texts: resources found by name, language tables
 * decoded into lines and applied through callbacks, and string-table texts fetched by id and
 * language. Two small tables registered during static initialisation feed the first two tests. The
 * string table is shared state, so the test that loads its own must load the program's again. A
 * last test covers replacing a file's content and the failing write.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/FileUtil.h"
#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "core/Sprache.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace karvelo;

// A private bundle, so the lookup rules are tested independently of the
// program's own resource files.
const unsigned char kTableBytes[] =
    "Form;Titel\r\nBtn_OK;\xDC"
    "bernehmen\r\n\r\nLB_Zwei;a;b\r\nOhneTrenner\r\nCB_Dollar$Mit Dollar\r\n";
// The same rows with bare LF. The literal is split after \xDC because "b" and "e" are hex digits
// and would otherwise join the escape.
const unsigned char kLfBytes[] =
    "Form;Titel\nBtn_OK;\xDC"
    "bernehmen\n\nLB_Zwei;a;b\nOhneTrenner\nCB_Dollar$Mit Dollar\n";
// The sizes leave out the literal's terminating NUL, which would otherwise count as table content.
const ResourceEntry kEntries[] = {
    {"TestTabelleCRLF", kTableBytes, sizeof kTableBytes - 1},
    {"TestTabelleLF", kLfBytes, sizeof kLfBytes - 1},
};
// Runs before main, so the lookups find both entries; the count must match kEntries.
const bool kRegistered = RegisterResources("test", kEntries, 2);

TEST(Resources, LookupIgnoresCaseAndMissingNamesRaise) {
  ASSERT_TRUE(kRegistered);
  EXPECT_EQ(OpenResource("testtabellecrlf").size(), sizeof kTableBytes - 1);
  EXPECT_EQ(OpenResource("TESTTABELLELF").substr(0, 4), "Form");
  EXPECT_TRUE(ResourceExists("TestTabelleLf"));
  EXPECT_THROW(OpenResource("NoSuchResource"), ResourceError);
  EXPECT_THROW(SprachdateiLesen("NoSuchResource"), ResourceError);
  // The program's own string table is embedded.
  EXPECT_TRUE(ResourceExists("strings"));
}

TEST(LanguageTables, LineRules) {
  struct Applied {
    std::string caption;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  auto apply = [](const std::vector<std::string>& table, bool dialog) {
    Applied a;
    // Both callbacks write into the local result, which is complete once the call returns.
    ApplyLanguageTable(
        table, dialog, [&](const std::string& c) { a.caption = c; },
        [&](const std::string& n, const std::string& t) { a.entries.emplace_back(n, t); });
    return a;
  };
  const auto crlf = SprachdateiLesen("TestTabelleCRLF");
  const auto lf = SprachdateiLesen("TestTabelleLF");
  EXPECT_EQ(crlf, lf);  // LF alone reads like CR LF
  // Five filled lines and the blank one; the final line end adds no seventh.
  ASSERT_EQ(crlf.size(), 6u);
  EXPECT_EQ(crlf[1], "Btn_OK;\u00DCbernehmen");  // decoded from Windows-1252

  const Applied dialog = apply(crlf, true);
  EXPECT_EQ(dialog.caption, "Titel");
  // Blank, two-separator and separator-less lines are ignored; "$" separates like ";".
  const std::vector<std::pair<std::string, std::string>> expected = {{"Btn_OK", "\u00DCbernehmen"},
                                                                     {"CB_Dollar", "Mit Dollar"}};
  EXPECT_EQ(dialog.entries, expected);

  // Without the dialog flag the first line is an ordinary entry, so "Form" joins Btn_OK and
  // CB_Dollar and no caption is set.
  const Applied window = apply(crlf, false);
  EXPECT_EQ(window.caption, "");
  ASSERT_EQ(window.entries.size(), 3u);
  EXPECT_EQ(window.entries[0].first, "Form");
}

TEST(StringTable, IdsLanguagesAndEscapes) {
  test::ScopedGlobals globals;
  EXPECT_EQ(GetStringFromResource(180, 10000), "street");
  EXPECT_EQ(GetStringFromResource(180, 0), "Stra\u00DFe");
  EXPECT_EQ(GetStringFromResource(9999, 0), "");
  EXPECT_EQ(LanguageTableName("Details", kDeutsch), "deutschDetails");
  EXPECT_EQ(LanguageTableName("Details", kEnglisch), "englishDetails");

  // A private table: escapes, whole long texts, missing English.
  const std::string longText(400, 'x');
  // The parser sees a backslash followed by n and two backslashes, which become a line feed and
  // one backslash. Id 2 has an empty English column, which stays empty rather than falling back to
  // German.
  LoadStringTable("1\tA\\nB\tC\\\\D\n2\t" + longText + "\t\n");
  EXPECT_EQ(GetStringFromResource(1, 0), "A\nB");
  EXPECT_EQ(GetStringFromResource(1, 10000), "C\\D");
  EXPECT_EQ(GetStringFromResource(2, 0).size(), 400u);
  EXPECT_EQ(GetStringFromResource(2, 10000), "");
  EXPECT_THROW(LoadStringTable("abc\tdef\n"), ResourceError);
  LoadStringTable(OpenResource("strings"));  // back to the program's table
}

TEST(FileUtil, AtomicWriteReplacesOnlyWhenComplete) {
  const auto dir = karvelo::test::EigenerOrdner("karvelo-fileutil-atomic");
  const auto target = dir / "a.txt";
  ASSERT_TRUE(WriteFileAtomic(target, "first"));
  ASSERT_TRUE(WriteFileAtomic(target, "second"));
  std::string data;
  ASSERT_TRUE(ReadFile(target, data));
  EXPECT_EQ(data, "second");
  std::string error;
  // The parent folder does not exist, so the write must fail and give a reason.
  EXPECT_FALSE(WriteFileAtomic(dir / "missing" / "b.txt", "x", &error));
  EXPECT_FALSE(error.empty());
  // Only a.txt remains: neither write leaves a temporary file behind, and the failed one creates
  // no folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
