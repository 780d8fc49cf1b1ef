// Long reports followed and stopped: every report counts how far it is on
// the Fortschritt it is handed (the pages of all, or for the channel report
// the members of all), and a report stopped at any moment, from another
// thread as the window stops it, ends without a message and leaves the
// folder as it was: no file, the older one unchanged, no temporary file.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/FileUtil.h"
#include "core/Fortschritt.h"
#include "document/Dokument.h"
#include "report/Berichte.h"
#include "report/PdfWriter.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace bericht_abbruch_test {

namespace {

namespace fs = std::filesystem;
using karvelo::BerichtArt;
using karvelo::Fortschritt;
using Phase = karvelo::Fortschritt::Phase;

// The example that fills each report with pages.
const char* Beispiel(BerichtArt art) {
  switch (art) {
    case BerichtArt::Einspannanker:
      return "bruestung.krv";
    case BerichtArt::Ankerschiene:
      return "schienen.krv";
    default:
      return "fassade.krv";
  }
}

// The names in a folder.
std::vector<std::string> Inhalt(const fs::path& ordner) {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename());
  std::sort(namen.begin(), namen.end());
  return namen;
}

class BerichtAbbruchTest : public karvelo::test::GlobalsTest {
 protected:
  karvelo::test::TempFolder tmp_;
};

const BerichtArt kArten[] = {BerichtArt::Allgemein, BerichtArt::Haengezuganker,
                             BerichtArt::Einspannanker, BerichtArt::Ankerschiene};

// Laid out with a Fortschritt, a report ends in its writing phase with its
// count of all: the pages of the report (one less finished: the last one is
// finished by the save), or the channel report's members, every one done.
TEST_F(BerichtAbbruchTest, TheProgressCountsThePagesOrMembersOfAll) {
  for (const BerichtArt art : kArten) {
    SCOPED_TRACE(static_cast<int>(art));
    karvelo::Dokument d;
    ASSERT_TRUE(karvelo::test::BeispielZumDrucken(Beispiel(art), d));
    const std::vector<bool> alle(static_cast<std::size_t>(karvelo::Bericht(art).Abschnitte), true);
    karvelo::PdfWriter qp;
    Fortschritt f;
    qp.SetProgress(&f);
    karvelo::BerichtAufbauen(art, d, alle, 0, qp);
    const Fortschritt::Stand s = f.Lesen();
    EXPECT_GT(qp.PageCount(), 5);
    // The restraint report draws its hatch pattern on a page of its own,
    // which it then takes out of the document: one page more is counted.
    EXPECT_EQ(s.Seiten, qp.PageCount() - 1 + (art == BerichtArt::Einspannanker ? 1 : 0));
    if (art == BerichtArt::Ankerschiene) {
      int32_t gedruckt = 0;
      for (const auto& e : d.FM.Objekte) gedruckt += e->Drucken ? 1 : 0;
      EXPECT_EQ(s.phase, Phase::Objekte);
      EXPECT_EQ(s.Gesamt, gedruckt);
      EXPECT_EQ(s.Objekte, gedruckt);
    } else {
      EXPECT_EQ(s.phase, Phase::Seiten);
      EXPECT_EQ(s.Gesamt, qp.PageCount());
    }
  }
}

// Stopped before it begins, while it counts its pages and while it writes
// them, from another thread: false, nothing told, and the folder as it was.
TEST_F(BerichtAbbruchTest, AStoppedReportLeavesTheFolderAsItWas) {
  struct Moment {
    const char* name;
    Phase phase;     // stopped once the report is in this phase ...
    int32_t seiten;  // ... with this many pages done (-1: before it begins)
  };
  const Moment momente[] = {{"before", Phase::Vorbereiten, -1},
                            {"counting", Phase::SeitenZaehlen, 2},
                            {"writing", Phase::Seiten, 2}};
  for (const BerichtArt art : kArten) {
    karvelo::Dokument d;
    ASSERT_TRUE(karvelo::test::BeispielZumDrucken(Beispiel(art), d));
    const karvelo::BerichtAngabe& b = karvelo::Bericht(art);
    const std::vector<bool> alle(static_cast<std::size_t>(b.Abschnitte), true);
    for (Moment m : momente) {
      // The channel report writes member after member, with no count before.
      if (art == BerichtArt::Ankerschiene && m.phase == Phase::SeitenZaehlen) continue;
      if (art == BerichtArt::Ankerschiene && m.phase == Phase::Seiten) m.phase = Phase::Objekte;
      SCOPED_TRACE(std::string(m.name) + ", report " + std::to_string(static_cast<int>(art)));
      const fs::path ordner = tmp_.path() / "ort";
      fs::remove_all(ordner);
      fs::create_directories(ordner);
      const fs::path pfad = ordner / std::string(b.DateiName);
      ASSERT_TRUE(karvelo::WriteFileAtomic(pfad, "%PDF older"));
      const std::vector<std::string> vorher = Inhalt(ordner);

      Fortschritt f;
      std::atomic<bool> ende{false};
      std::atomic<bool> gestoppt{false};
      if (m.seiten < 0) {
        f.Abbrechen();
        gestoppt = true;
      }
      std::thread waechter([&] {
        while (!ende && !gestoppt) {
          const Fortschritt::Stand s = f.Lesen();
          if (s.phase == m.phase && s.Seiten >= m.seiten) {
            f.Abbrechen();
            gestoppt = true;
          }
        }
      });
      std::vector<std::string> meldungen;
      const bool geschrieben = b.Einstieg(
          d, alle, pfad.string(), [&](const std::string& t) { meldungen.push_back(t); },
          karvelo::test::ScopedGlobals::Settings(), &f);
      ende = true;
      waechter.join();
      ASSERT_TRUE(gestoppt) << "the report ended before it reached the moment";
      EXPECT_FALSE(geschrieben);
      EXPECT_TRUE(meldungen.empty()) << meldungen.front();
      EXPECT_EQ(Inhalt(ordner), vorher);
      EXPECT_EQ(karvelo::test::ReadFile(pfad), "%PDF older");
    }
  }
}

// The last moment a stop is heeded is the save itself: a streamed document
// whose work was stopped after its last page is not put in place.
TEST_F(BerichtAbbruchTest, AStopBeforeTheSavePutsNoFileInPlace) {
  const fs::path pfad = tmp_.path() / "bericht.pdf";
  ASSERT_TRUE(karvelo::WriteFileAtomic(pfad, "%PDF older"));
  Fortschritt f;
  karvelo::PdfWriter qp;
  ASSERT_TRUE(qp.StreamPagesTo(pfad.string()));
  qp.SetProgress(&f);
  for (int i = 0; i < 3; ++i) {
    qp.DrawLine(10, 10, 100, 100);
    qp.NewPage();
  }
  f.Abbrechen();
  // A page more is refused ...
  EXPECT_THROW(qp.NewPage(), karvelo::CancelledError);
  // ... and the save puts nothing in place.
  EXPECT_FALSE(qp.SaveToFile(pfad.string()));
  EXPECT_TRUE(qp.StopRequested());
  EXPECT_EQ(karvelo::test::ReadFile(pfad), "%PDF older");
  EXPECT_EQ(Inhalt(tmp_.path()), std::vector<std::string>{"bericht.pdf"});
}

}  // namespace

}  // namespace bericht_abbruch_test
