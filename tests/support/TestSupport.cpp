/*
 * Gives tests a known starting state and helpers to run and judge them. ScopedGlobals copies the
 * process-wide settings before overwriting them and holds the thread's number style, in-house mode
 * and language as scope objects, so its lifetime must enclose the code under test. The number
 * comparisons share one routine and differ only in how the tolerance is formed. The remaining
 * helpers stand alone and read the environment, the file system or the running test's result.
 */
#include "tests/support/TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"

namespace karvelo::test {

const char* SourceDir() { return KARVELO_SOURCE_ROOT; }

// Without root the check runs directly in this process. As root it runs in a forked child, so the
// test process keeps its rights; only the returned text comes back through the pipe, and changes
// the check makes to variables stay in the child.
std::string OhneSonderrechte(const std::function<std::string()>& pruefen) {
  if (::geteuid() != 0) return pruefen();
  int rohr[2];
  if (::pipe(rohr) != 0) return "pipe failed";
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(rohr[0]);
    std::string fehler;
    // The group has to change first: once the user id is dropped, the process no longer has the
    // right to change its group.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
      fehler = "cannot become nobody";
    } else {
      fehler = pruefen();
    }
    if (!fehler.empty() && ::write(rohr[1], fehler.data(), fehler.size()) < 0) fehler.clear();
    ::_exit(0);
  }
  ::close(rohr[1]);
  std::string ergebnis;
  char puffer[512];
  ssize_t n = 0;
  // Reading ends when no write end is open any more, which is why the parent closes its own copy
  // first. Reading before waiting also matters: a child with a message larger than the pipe's
  // buffer would block in write while the parent waited for it.
  while ((n = ::read(rohr[0], puffer, sizeof puffer)) > 0)
    ergebnis.append(puffer, static_cast<std::size_t>(n));
  ::close(rohr[0]);
  int status = 0;
  ::waitpid(kind, &status, 0);
  if (!WIFEXITED(status)) ergebnis += " (child ended abnormally)";
  return ergebnis;
}

bool AnzeigeZugesagt() {
  const char* wert = std::getenv("KARVELO_TEST_ANZEIGE");
  return wert != nullptr && std::string(wert) == "1";
}

std::string TestDataDir() { return std::string(KARVELO_SOURCE_ROOT) + "/tests/data"; }

// The initializers take the old values before the body writes the defaults. `sprache_` stays
// empty, so the thread's text language is unchanged until English() is called.
ScopedGlobals::ScopedGlobals()
    : version_(Versionsnummer),
      bearbeiter_(Bearbeiter),
      adressen_(Adressen),
      installation_(Installation()),
      berichtOrdner_(BerichtOrdner()),
      offset_(SpracheOffset) {
  InstallationSetzen(Einstellungen());
  komma_.emplace(",");
  haus_.emplace(false);
  Versionsnummer = "3.1.89";
  SpracheOffset = 0;
}

// Puts back the process-wide values; the thread's scopes end afterwards, when the optional members
// are destroyed.
ScopedGlobals::~ScopedGlobals() {
  Versionsnummer = version_;
  Bearbeiter = bearbeiter_;
  Adressen = adressen_;
  SpracheOffset = offset_;
  InstallationSetzen(installation_);
  BerichtOrdnerSetzen(berichtOrdner_);
}

// emplace ends the scope held so far before it opens the new one, so repeated switches don't nest.
void ScopedGlobals::PointStyle() { komma_.emplace("."); }

void ScopedGlobals::Separator(const std::string& komma) { komma_.emplace(komma); }

void ScopedGlobals::English() {
  SpracheOffset = kEnglisch;
  sprache_.emplace(kEnglisch);
}

void ScopedGlobals::InHouse(bool on) { haus_.emplace(on); }

Programmeinstellungen ScopedGlobals::Settings() {
  Programmeinstellungen e;
  e.Sprache = Textsprache();
  e.Komma = Dezimaltrenner();
  // Follows from the separator just read, so script set and number style always agree.
  e.AnkerDat = SkriptsatzZu(e.Komma);
  e.Hausmodus = Hausmodus();
  return e;
}

namespace {
::testing::AssertionResult Compare(const char* gotExpr, const char* expectedExpr, double got,
                                   double expected, double tolerance, const char* kind) {
  const double diff = std::fabs(got - expected);
  // Infinities and NaN need their own tests: inf - inf is NaN, and a comparison with NaN is false.
  // Equal infinities pass, and so do two NaNs.
  if (diff <= tolerance || (std::isinf(got) && got == expected) ||
      (std::isnan(got) && std::isnan(expected))) {
    return ::testing::AssertionSuccess();
  }
  std::ostringstream msg;
  msg.precision(10);
  msg << gotExpr << " vs " << expectedExpr << ": expected " << expected << ", got " << got
      << ", difference " << diff << ", " << kind << " tolerance " << tolerance;
  return ::testing::AssertionFailure() << msg.str();
}
}  // namespace

::testing::AssertionResult Near(const char* gotExpr, const char* expectedExpr, const char*,
                                double got, double expected, double tolerance) {
  return Compare(gotExpr, expectedExpr, got, expected, tolerance, "absolute");
}

::testing::AssertionResult NearRel(const char* gotExpr, const char* expectedExpr, const char*,
                                   double got, double expected, double relTolerance) {
  // With expected -200 and relTolerance 0.01 the allowed difference is 2; with expected 0 it is 0,
  // so only an exact match passes.
  return Compare(gotExpr, expectedExpr, got, expected, relTolerance * std::fabs(expected),
                 "relative");
}

std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

std::vector<std::string> DateiZeilen(const std::vector<std::string>& eintraege) {
  std::vector<std::string> z;
  for (const std::string& eintrag : eintraege) {
    const auto teile = SplitLines(eintrag);
    if (teile.empty()) z.emplace_back();
    z.insert(z.end(), teile.begin(), teile.end());
  }
  return z;
}

std::filesystem::path EigenerOrdner(const std::string& praefix) {
  std::string vorlage = (std::filesystem::temp_directory_path() / (praefix + "-XXXXXX")).string();
  // mkdtemp replaces the X's in the string itself, so `vorlage` afterwards holds the real folder
  // name. On failure the test is marked failed and the path is empty.
  if (mkdtemp(vorlage.data()) == nullptr) {
    ADD_FAILURE() << "no temporary folder " << vorlage;
    return {};
  }
  return vorlage;
}

std::vector<uint32_t> Seeds(const char* variable, std::vector<uint32_t> standard) {
  const char* text = std::getenv(variable);
  if (text == nullptr || *text == '\0') return standard;
  std::vector<uint32_t> seeds;
  std::string rest = text;
  // Takes one comma-separated part per round: "1-3,7" gives first "1-3", adding 1, 2 and 3, then
  // "7", where a and b are both 7. A range with its end below its start adds nothing; text that is
  // no number makes stoul throw.
  while (!rest.empty()) {
    const std::size_t komma = rest.find(',');
    const std::string teil = rest.substr(0, komma);
    rest = komma == std::string::npos ? "" : rest.substr(komma + 1);
    const std::size_t bis = teil.find('-');
    const auto zahl = [](const std::string& z) { return static_cast<uint32_t>(std::stoul(z)); };
    const uint32_t a = zahl(teil.substr(0, bis));
    const uint32_t b = bis == std::string::npos ? a : zahl(teil.substr(bis + 1));
    for (uint32_t s = a; s <= b && s >= a; ++s) seeds.push_back(s);
  }
  return seeds;
}

// Needs a running test, since current_test_info() is null outside one. Fatal and non-fatal
// failures count alike; successes and skips don't.
int32_t Fehlschlaege() {
  const ::testing::TestResult* r =
      ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int32_t n = 0;
  for (int32_t i = 0; i < r->total_part_count(); ++i) n += r->GetTestPartResult(i).failed() ? 1 : 0;
  return n;
}

}  // namespace karvelo::test
