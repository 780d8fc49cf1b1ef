#pragma once
// Shared test helpers: the program's settings set for a test and restored
// afterwards, and number comparison that prints what it compared.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Einstellungen.h"
#include "core/Textsprache.h"

namespace karvelo::test {

// Saves the process-wide settings a start-up writes (Versionsnummer, the
// in-house lists, the installation settings, the report folder) and the
// window's language, sets the German defaults of a started program
// (SpracheOffset 0, Versionsnummer "3.1.89", the installation settings'
// defaults) and opens on this thread the number style and the in-house mode
// of one (",", off); restores all on exit.
class ScopedGlobals {
 public:
  ScopedGlobals();
  ~ScopedGlobals();
  ScopedGlobals(const ScopedGlobals&) = delete;
  ScopedGlobals& operator=(const ScopedGlobals&) = delete;

  // Switches to the point style: numbers with ".", and so the project
  // files' script names with "P".
  void PointStyle();
  // Numbers written and read with `komma` on this thread ("," or ".").
  void Separator(const std::string& komma);
  // The window's language and the language of the texts made on this
  // thread (reports) English.
  void English();
  // In-house mode on this thread on or off.
  void InHouse(bool on = true);
  // The settings of a program started as this thread now stands: its
  // language, number style and in-house mode (for calls that are handed
  // the window's settings).
  static Programmeinstellungen Settings();

 private:
  std::string version_;
  std::vector<std::string> bearbeiter_, adressen_;
  Einstellungen installation_;
  std::string berichtOrdner_;
  int32_t offset_ = 0;
  std::optional<DezimalBereich> komma_;
  std::optional<HausBereich> haus_;
  std::optional<SprachBereich> sprache_;
};

// A fixture with ScopedGlobals for test suites that need the settings.
class GlobalsTest : public ::testing::Test {
 protected:
  ScopedGlobals globals_;
};

// |got - expected| <= tolerance, printing both, the difference and the
// tolerance on failure. `relative` makes the tolerance a fraction of
// |expected|.
::testing::AssertionResult Near(const char* gotExpr, const char* expectedExpr, const char* tolExpr,
                                double got, double expected, double tolerance);
::testing::AssertionResult NearRel(const char* gotExpr, const char* expectedExpr,
                                   const char* tolExpr, double got, double expected,
                                   double relTolerance);

// The repository's root folder, for tests that read its files (test
// projects, table sources).
const char* SourceDir();
// tests/data below it.
std::string TestDataDir();

// True in the sanitizer build, where a report test runs ten to twenty times
// slower than in the default build. A test that repeats one page run over a
// matrix of sizes and section choices takes there only the full choice for
// its largest size: the code reached is the same, and the default build
// runs the whole matrix.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitizer = true;
#else
inline constexpr bool kSanitizer = false;
#endif
#else
inline constexpr bool kSanitizer = false;
#endif

// Whether this run promises a display with OpenGL: `make test` starts its own
// virtual X server and sets KARVELO_TEST_ANZEIGE=1, so there a test that
// finds no display or no OpenGL context reports a broken run instead of
// passing unseen.
bool AnzeigeZugesagt();

// Runs `pruefen` as a user without special rights: as root in a child
// process that has become "nobody" (root writes into read-only folders and
// over write-protected files). `pruefen` returns what went wrong, empty when
// all is well; so does this.
std::string OhneSonderrechte(const std::function<std::string()>& pruefen);

// Runs of blanks reduced to one blank (text read back from a PDF).
std::string Squeezed(const std::string& text);

// The lines a project file holds for an object's block: the entries of its
// SpeicherText() with their remark lines split (an empty entry is one empty
// line).
std::vector<std::string> DateiZeilen(const std::vector<std::string>& eintraege);

// A new empty folder of this test alone below the system's temporary
// folder, named `praefix` and a random part: test programs of two runs
// side by side on one machine never share one. The caller removes it.
std::filesystem::path EigenerOrdner(const std::string& praefix);

// The seeds a property test runs: `standard`, or those the environment
// variable `variable` names for a longer run: a range, a list, or both
// ("1-2000", "7,111", "1-500,4242"; docs/tests.md).
std::vector<uint32_t> Seeds(const char* variable, std::vector<uint32_t> standard);

// The failed assertions of the running test so far (a seed's failures are
// the difference before and after it).
int32_t Fehlschlaege();

}  // namespace karvelo::test

// Leaves a test that needs a display or an OpenGL context it did not get:
// a failure where the run promised one (AnzeigeZugesagt), else a skip.
// Streams a reason like GTEST_SKIP.
#define KARVELO_OHNE_ANZEIGE()                                         \
  return GTEST_MESSAGE_("no display or OpenGL context",                \
                        ::karvelo::test::AnzeigeZugesagt()             \
                            ? ::testing::TestPartResult::kFatalFailure \
                            : ::testing::TestPartResult::kSkip)        \
         << (::karvelo::test::AnzeigeZugesagt() ? "(KARVELO_TEST_ANZEIGE is set): " : "")

#define KARVELO_SOURCE_DIR (::karvelo::test::SourceDir())
#define KARVELO_TEST_DATA (::karvelo::test::TestDataDir())

#define EXPECT_NUM_NEAR(got, expected, tol) \
  EXPECT_PRED_FORMAT3(::karvelo::test::Near, got, expected, tol)
#define EXPECT_NUM_REL(got, expected, rel) \
  EXPECT_PRED_FORMAT3(::karvelo::test::NearRel, got, expected, rel)
