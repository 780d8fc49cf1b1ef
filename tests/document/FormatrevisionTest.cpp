// A project file says which format it was written in: after the project
// block's facade views the writer puts "$Format", the revision and the
// version of the program. A version that meets a newer revision than it
// knows opens the file read-only and says which version wrote it, so that
// values it does not read are not saved over; a file of an earlier version,
// without the lines, and one of this revision open as they always did.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Text.h"
#include "document/Dokument.h"
#include "document/Formatrevision.h"
#include "document/ProjektDatei.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Dokument;
using Zeilen = std::vector<std::string>;

// The facade example with `format` in place of its format lines.
Zeilen MitFormat(const Zeilen& format) {
  Zeilen z = karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/fassade.krv"));
  const auto ab = static_cast<std::ptrdiff_t>(25 + std::stoi(z.at(24)));
  EXPECT_EQ(z.at(static_cast<std::size_t>(ab)), "$Format");
  z.erase(z.begin() + ab, z.begin() + ab + 3);
  z.insert(z.begin() + ab, format.begin(), format.end());
  return z;
}

class FormatrevisionTest : public karvelo::test::GlobalsTest {};

TEST_F(FormatrevisionTest, TheWriterPutsTheFormatAfterTheViews) {
  Dokument d;
  d.ProjDaten.Ansichten = {"Nord", "Süd"};
  const Zeilen z = karvelo::DateiZeilen(d.DateiText());
  ASSERT_EQ(z.at(23), "$Ansichten");
  EXPECT_EQ(Zeilen(z.begin() + 24, z.begin() + 31),
            (Zeilen{"2", "Nord", "Süd", "$Format", std::to_string(karvelo::kFormatRevision),
                    "3.1.89", "$Platte"}));
}

// Opened from a folder as the window opens it: a newer revision read-only
// with the version that wrote it, in the window's language (English last);
// the lines of this revision, or none, writable without a note; a revision
// that is no number damages the project data like any other shifted line.
TEST_F(FormatrevisionTest, AFileOfANewerFormatOpensReadOnlyNamingTheVersionThatWroteIt) {
  const struct {
    const char* was;
    Zeilen format;
    bool englisch;
    bool nurLesen;
    const char* hinweis;  // "" for none
  } faelle[] = {
      {"this revision", {"$Format", "2", "3.1.89"}, false, false, ""},
      {"an earlier version's file", {}, false, false, ""},
      {"a newer revision",
       {"$Format", "3", "3.2.0"},
       false,
       true,
       "Die Projektdatei wurde schreibgeschützt geöffnet, weil sie von der Programmversion „3.2.0“ "
       "im Dateiformat 3 geschrieben wurde, einer neueren Version, deren Werte diese Version nicht "
       "alle kennt (sie kennt die Dateiformate bis 2). Änderungen speichern Sie mit „Speichern "
       "unter“ unter einem anderen Namen."},
      // Without its version line (empty, or none, the next block's key
      // there): named by the revision alone.
      {"a newer revision with an empty version line",
       {"$Format", "3", ""},
       false,
       true,
       "Die Projektdatei wurde schreibgeschützt geöffnet, weil sie im Dateiformat 3 geschrieben "
       "wurde, dem einer neueren Version, deren Werte diese Version nicht alle kennt (sie kennt "
       "die "
       "Dateiformate bis 2). Änderungen speichern Sie mit „Speichern unter“ unter einem anderen "
       "Namen."},
      {"a newer revision with a blank version line",
       {"$Format", "3", " "},
       false,
       true,
       "Die Projektdatei wurde schreibgeschützt geöffnet, weil sie im Dateiformat 3 geschrieben "
       "wurde, dem einer neueren Version"},
      {"a newer revision without a version line",
       {"$Format", "3"},
       false,
       true,
       "Die Projektdatei wurde schreibgeschützt geöffnet, weil sie im Dateiformat 3 geschrieben "
       "wurde, dem einer neueren Version"},
      {"a revision that is no number",
       {"$Format", "zwei", "3.1.89"},
       false,
       true,
       "Die Projektdaten der Datei sind beschädigt (Zeile 28: „$Format“)"},
      {"a newer revision with header lines of its own",
       {"$Format", "3", "3.2.0", "$Bauabschnitt", "Haus B"},
       true,
       true,
       "The project file was opened read-only because it was written by program version \"3.2.0\" "
       "in file format 3, a newer version whose values this version does not all know (it knows "
       "the "
       "file formats up to 2). Save changes with \"Save as\" under another name."},
      {"a newer revision without a version line, in English",
       {"$Format", "3"},
       true,
       true,
       "The project file was opened read-only because it was written in file format 3, that of a "
       "newer version whose values this version does not all know (it knows the file formats up "
       "to 2). Save changes with \"Save as\" under another name."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    if (f.englisch) globals_.English();
    karvelo::test::TempOrdner ordner;
    const std::string pfad = ordner.datei("projekt.krv");
    karvelo::test::DateiSchreiben(pfad, karvelo::ZeilenAlsDatei(MitFormat(f.format)));
    Dokument d;
    const karvelo::DateiErgebnis e = d.DateiLaden(pfad);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    // Every object is read, whatever the format says.
    EXPECT_EQ(d.FT.Anzahl(), 7);
    EXPECT_EQ(d.Datei.NurLesen(), f.nurLesen);
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_FALSE(Contains(hinweise, "„“")) << hinweise;
    EXPECT_FALSE(Contains(hinweise, "\"\"")) << hinweise;
    if (*f.hinweis == '\0') {
      EXPECT_EQ(hinweise, "");
    } else {
      EXPECT_TRUE(Contains(hinweise, f.hinweis)) << hinweise;
      // Said first; the objects' notes follow from it.
      EXPECT_TRUE(e.Hinweise.front().rfind(std::string(f.hinweis).substr(0, 20), 0) == 0)
          << hinweise;
    }
    d.Schliessen();
  }
}

}  // namespace
