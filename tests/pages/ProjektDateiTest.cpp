// Opening and saving the project through the editor: the question a stale
// lock asks and what each answer does, the message of a file another
// instance holds, the question before overwriting a file another program
// changed, and when the project counts as saved.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/DiskWrites.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "document/OffeneDatei.h"
#include "document/ProjektDatei.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using karvelo::DateiStatus;
using karvelo::Familie;
using karvelo::TAntwort;
using karvelo::TEntscheidung;
using karvelo::TFolgen;
using karvelo::TProjektEditor;

std::string Lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// What the window does with an answer: the command of that answer, if the
// question lists one.
std::optional<TFolgen> Antworten(const TEntscheidung& e, TAntwort antwort) {
  for (const auto& [a, aktion] : e.Aktionen) {
    if (a == antwort) return aktion();
  }
  return std::nullopt;
}

class ProjektDateiTest : public karvelo::test::GlobalsTest {
 protected:
  ProjektDateiTest() { ordner_ = karvelo::test::EigenerOrdner("karvelo-projektdatei"); }
  ~ProjektDateiTest() override {
    std::error_code fehler;
    fs::remove_all(ordner_, fehler);
  }
  std::string Pfad(const std::string& name) const { return (ordner_ / name).string(); }

  // A project file of one panel on hangers named `name`, written by a
  // project that keeps it open when `halten` (another instance), else lets
  // go of it.
  void Datei(const std::string& pfad, const std::string& name, bool halten) {
    auto d = std::make_unique<karvelo::Dokument>();
    d->FT.Aktuell().PlattenName = name;
    ASSERT_TRUE(d->DateiSpeichern(pfad).Ok());
    if (halten) anderes_ = std::move(d);
  }
  // A lock file nobody holds: left by a program that ended without closing.
  static void VerwaisteSperre(const std::string& pfad) {
    std::ofstream(pfad + ".temp", std::ios::binary) << "gesperrt: " << pfad << "\r\n";
  }

  fs::path ordner_;
  std::unique_ptr<karvelo::Dokument> anderes_;
};

TEST_F(ProjektDateiTest, OpenAndSaveAskAboutAStaleLockAndRefuseAFileHeldElsewhere) {
  enum class Sperre { Keine, Verwaist, Gehalten };
  struct Fall {
    const char* was;
    bool speichern;    // else open
    Sperre sperre;     // of the file found
    TAntwort antwort;  // to the question, when one comes
    DateiStatus ergebnis;
    // The file's project is open afterwards (open), the project is in the
    // file (save): either way it counts as saved.
    bool erreicht;
  };
  const Fall faelle[] = {
      {"open", false, Sperre::Keine, TAntwort::Ok, DateiStatus::Ok, true},
      {"open, stale lock, No", false, Sperre::Verwaist, TAntwort::Nein, DateiStatus::Verwaist,
       false},
      {"open, stale lock, Yes", false, Sperre::Verwaist, TAntwort::Ja, DateiStatus::Ok, true},
      {"open, held elsewhere", false, Sperre::Gehalten, TAntwort::Ok, DateiStatus::Gesperrt, false},
      {"save", true, Sperre::Keine, TAntwort::Ok, DateiStatus::Ok, true},
      {"save, stale lock, No", true, Sperre::Verwaist, TAntwort::Nein, DateiStatus::Verwaist,
       false},
      {"save, stale lock, Yes", true, Sperre::Verwaist, TAntwort::Ja, DateiStatus::Ok, true},
      {"save, held elsewhere", true, Sperre::Gehalten, TAntwort::Ok, DateiStatus::Gesperrt, false},
  };
  int32_t n = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const std::string pfad = Pfad("p" + std::to_string(++n) + ".krv");
    Datei(pfad, "Fremd", f.sperre == Sperre::Gehalten);
    if (f.sperre == Sperre::Verwaist) VerwaisteSperre(pfad);
    TProjektEditor editor;
    editor.Starten();
    editor.StandMerken();
    editor.Projekt().FT.Aktuell().PlattenName = "Nord";
    ASSERT_TRUE(editor.UngesicherteAenderungen());

    TFolgen r = f.speichern ? editor.Speichern(pfad) : editor.Oeffnen(pfad);
    if (f.sperre == Sperre::Verwaist) {
      ASSERT_TRUE(r.Frage.has_value());
      const TEntscheidung& e = *r.Frage;
      EXPECT_EQ(e.Text, GetStringFromResource(f.speichern ? 9031 : 9032, 0) + "\n" + pfad);
      EXPECT_TRUE(e.Fragezeichen);
      EXPECT_FALSE(e.Warnung);
      EXPECT_EQ(e.Knoepfe, (std::vector<TAntwort>{TAntwort::Ja, TAntwort::Nein}));
      EXPECT_EQ(e.Vorgabe, TAntwort::Nein);
      // Nothing happens before the answer.
      EXPECT_EQ(editor.LetzteDatei().Status, DateiStatus::Verwaist);
      EXPECT_EQ(editor.Projekt().FT.Aktuell().PlattenName, "Nord");
      const std::optional<TFolgen> danach = Antworten(e, f.antwort);
      EXPECT_EQ(danach.has_value(), f.antwort == TAntwort::Ja);
      if (danach) {
        EXPECT_FALSE(danach->Frage.has_value());
      }
    } else if (f.sperre == Sperre::Gehalten) {
      ASSERT_TRUE(r.Frage.has_value());
      const TEntscheidung& e = *r.Frage;
      // A refused save says that nothing was saved.
      EXPECT_EQ(e.Text, std::string(karvelo::kDateiGeoeffnet) +
                            (f.speichern ? " Das Projekt wurde nicht gespeichert." : ""));
      EXPECT_FALSE(e.Fragezeichen);
      EXPECT_FALSE(e.Warnung);
      EXPECT_EQ(e.Knoepfe, std::vector<TAntwort>{TAntwort::Ok});
      EXPECT_EQ(e.Vorgabe, TAntwort::Ok);
      EXPECT_TRUE(e.Aktionen.empty());
    } else {
      EXPECT_FALSE(r.Frage.has_value());
    }

    EXPECT_EQ(editor.LetzteDatei().Status, f.ergebnis);
    // A project opened is recorded once its pages show it (the window).
    if (!f.speichern && editor.LetzteDatei().Ok()) editor.StandMerken();
    EXPECT_EQ(editor.UngesicherteAenderungen(), !f.erreicht);
    if (f.speichern) {
      EXPECT_EQ(editor.Projekt().FT.Aktuell().PlattenName, "Nord");
      EXPECT_EQ(karvelo::Contains(Lesen(pfad), "Nord"), f.erreicht);
      EXPECT_EQ(karvelo::Contains(Lesen(pfad), "Fremd"), !f.erreicht);
    } else {
      EXPECT_EQ(editor.Projekt().FT.Aktuell().PlattenName, f.erreicht ? "Fremd" : "Nord");
    }
    // The project holds the file's lock only when it reached the file.
    EXPECT_EQ(editor.Projekt().Datei.DateiPfad() == pfad, f.erreicht);
    anderes_.reset();
  }
}

// Another program has changed the open file since it was opened: saving
// asks first (Yes and No, No preset) in the program's language; No keeps
// that program's file and the project unsaved, Yes overwrites it.

// Where the file system has no kernel locks, a lock file a crash left is
// refused as a held one, and the box says which file it is and when it may
// be removed (the document's message, not only its first sentence).
TEST_F(ProjektDateiTest, ALockFileWithoutKernelLocksIsNamedInTheBox) {
  const std::string pfad = Pfad("p.krv");
  Datei(pfad, "Nord", false);
  VerwaisteSperre(pfad);
  const karvelo::disk::ScopedNoLocks ohne(ordner_);
  TProjektEditor editor;
  editor.Starten();
  const TFolgen r = editor.Oeffnen(pfad);
  ASSERT_TRUE(r.Frage.has_value());
  EXPECT_EQ(editor.LetzteDatei().Status, DateiStatus::Gesperrt);
  EXPECT_TRUE(r.Frage->Text.starts_with(std::string(karvelo::kDateiGeoeffnet) + " "))
      << r.Frage->Text;
  EXPECT_NE(r.Frage->Text.find(pfad + ".temp"), std::string::npos) << r.Frage->Text;
  EXPECT_EQ(r.Frage->Knoepfe, std::vector<TAntwort>{TAntwort::Ok});
}
TEST_F(ProjektDateiTest, SavingOverAFileChangedOnDiskAsksFirst) {
  for (const TAntwort antwort : {TAntwort::Nein, TAntwort::Ja}) {
    SCOPED_TRACE(antwort == TAntwort::Ja ? "Yes" : "No");
    const std::string pfad = Pfad(antwort == TAntwort::Ja ? "ja.krv" : "nein.krv");
    Datei(pfad, "Fremd", false);
    TProjektEditor editor;
    editor.Starten();
    editor.Oeffnen(pfad);
    ASSERT_TRUE(editor.LetzteDatei().Ok());
    editor.StandMerken();
    editor.Umbenennen(Familie::HZ, 0, "Nord");
    // The other program writes the file anew, one line longer.
    const std::string fremd = Lesen(pfad) + "\r\n";
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << fremd;

    const TFolgen r = editor.Speichern(pfad);
    ASSERT_TRUE(r.Frage.has_value());
    const TEntscheidung& e = *r.Frage;
    EXPECT_EQ(e.Text, GetStringFromResource(9034, 0) + "\n" + pfad);
    EXPECT_TRUE(e.Fragezeichen);
    EXPECT_EQ(e.Knoepfe, (std::vector<TAntwort>{TAntwort::Ja, TAntwort::Nein}));
    EXPECT_EQ(e.Vorgabe, TAntwort::Nein);
    EXPECT_EQ(editor.LetzteDatei().Status, DateiStatus::Veraendert);
    EXPECT_EQ(Lesen(pfad), fremd);
    const std::optional<TFolgen> danach = Antworten(e, antwort);
    EXPECT_EQ(danach.has_value(), antwort == TAntwort::Ja);
    EXPECT_EQ(editor.LetzteDatei().Ok(), antwort == TAntwort::Ja);
    EXPECT_EQ(editor.UngesicherteAenderungen(), antwort == TAntwort::Nein);
    EXPECT_EQ(karvelo::Contains(Lesen(pfad), "Nord"), antwort == TAntwort::Ja);
  }
  // The question in English.
  const std::string englisch = GetStringFromResource(9034, 10000);
  EXPECT_TRUE(karvelo::Contains(englisch, "changed by another program")) << englisch;
}

// The notices of a file read come with its outcome; a file that cannot be
// read raises with the reader's message and leaves the project and its
// record as they were.
TEST_F(ProjektDateiTest, AFileReadGivesItsNoticesAndOneNotReadRaises) {
  // Two panels; the first one's building height is lost: it is left out
  // with a notice.
  const std::string pfad = Pfad("lesen.krv");
  {
    karvelo::Dokument d;
    d.FT.Aktuell().PlattenName = "P1";
    d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    d.FT[1].PlattenName = "P2";
    std::string text = d.DateiText();
    const std::size_t platte = text.find("$Platte\r\n");
    ASSERT_NE(platte, std::string::npos);
    std::size_t zeile = platte;
    for (int32_t i = 0; i < 6; ++i) zeile = text.find("\r\n", zeile) + 2;
    text.erase(zeile, text.find("\r\n", zeile) - zeile);
    std::ofstream(pfad, std::ios::binary) << text;
  }
  TProjektEditor editor;
  editor.Starten();
  editor.Oeffnen(pfad);
  ASSERT_TRUE(editor.LetzteDatei().Ok());
  // The panel left out, and the project opened read-only for it.
  const std::vector<std::string>& hinweise = editor.LetzteDatei().Hinweise;
  ASSERT_EQ(hinweise.size(), 2u);
  EXPECT_TRUE(karvelo::Contains(hinweise[0], "„P1“")) << hinweise[0];
  EXPECT_TRUE(editor.Projekt().Datei.NurLesen());
  ASSERT_EQ(editor.Projekt().FT.Anzahl(), 1);
  EXPECT_EQ(editor.Projekt().FT[0].PlattenName, "P2");
  editor.StandMerken();

  fs::create_directories(Pfad("ordner.krv"));  // a folder where the file should be
  try {
    editor.Oeffnen(Pfad("ordner.krv"));
    ADD_FAILURE() << "no error raised";
  } catch (const std::runtime_error& x) {
    EXPECT_EQ(x.what(), editor.LetzteDatei().Meldung);
    EXPECT_FALSE(std::string(x.what()).empty());
  }
  EXPECT_EQ(editor.LetzteDatei().Status, DateiStatus::Fehler);
  EXPECT_EQ(editor.Projekt().Datei.DateiPfad(), pfad);
  EXPECT_EQ(editor.Projekt().FT[0].PlattenName, "P2");
  EXPECT_FALSE(editor.UngesicherteAenderungen());
}

// When the project counts as saved: as it was written, or recorded after
// start and open; not after a change, nor while it cannot be written; a
// change taken back counts as none.
TEST_F(ProjektDateiTest, TheProjectCountsAsSavedAsItWasLastSavedOrRecorded) {
  const std::string pfad = Pfad("stand.krv");
  Datei(pfad, "Fremd", false);
  TProjektEditor editor;
  karvelo::Dokument& d = editor.Projekt();
  EXPECT_TRUE(editor.UngesicherteAenderungen());  // nothing recorded yet
  editor.Starten();
  editor.StandMerken();  // as the window does once the pages show it
  EXPECT_FALSE(editor.UngesicherteAenderungen());
  editor.Umbenennen(Familie::HZ, 0, "Süd");
  EXPECT_TRUE(editor.UngesicherteAenderungen());

  editor.Oeffnen(pfad);
  ASSERT_TRUE(editor.LetzteDatei().Ok());
  editor.StandMerken();
  EXPECT_FALSE(editor.UngesicherteAenderungen());
  editor.Umbenennen(Familie::EJ, 0, "West");
  EXPECT_TRUE(editor.UngesicherteAenderungen());
  editor.Speichern(pfad);
  EXPECT_FALSE(editor.UngesicherteAenderungen());

  // A header line the file cannot keep: not saved, and saving refuses it.
  const std::string nummer = d.ProjDaten.GetProjektnummer();
  d.ProjDaten.SetProjektnummer("ftb");
  EXPECT_TRUE(editor.UngesicherteAenderungen());
  EXPECT_THROW(editor.Speichern(pfad), std::runtime_error);
  editor.StandMerken();  // records nothing, and does not raise
  EXPECT_TRUE(editor.UngesicherteAenderungen());
  d.ProjDaten.SetProjektnummer(nummer);
  EXPECT_FALSE(editor.UngesicherteAenderungen());

  editor.Umbenennen(Familie::VKA, 0, "Kanal");
  EXPECT_TRUE(editor.UngesicherteAenderungen());
  editor.Speichern(pfad);
  EXPECT_FALSE(editor.UngesicherteAenderungen());
}

// A name that the previous version's rename took with an invisible
// character (a zero-width space, a direction mark, a word joiner, a byte
// order mark, a line separator, a right-to-left override) opens without it
// in each family: the object is there, the note names the line and the
// field, the tree and the page show the name without the character, and the
// next save writes that name.
TEST_F(ProjektDateiTest, ANameWithAnInvisibleCharacterOpensWithoutItInEveryFamily) {
  const struct {
    const char* name;
    std::string zeichen;
    std::string bleibt;
  } zeichen[] = {{"zero-width space", "\u200B", ""}, {"left-to-right mark", "\u200E", ""},
                 {"word joiner", "\u2060", ""},      {"byte order mark", "\uFEFF", ""},
                 {"line separator", "\u2028", " "},  {"right-to-left override", "\u202E", ""}};
  const struct {
    Familie f;
    const char* schluessel;  // the key line the name follows
    int32_t abstand;         // the name's line after it
  } familien[] = {{Familie::HZ, "$Platte", 19},
                  {Familie::EJ, "$Platte", 19},
                  {Familie::VKA, "$Plattendaten", 1}};
  for (const auto& fam : familien) {
    for (const auto& z : zeichen) {
      SCOPED_TRACE(std::to_string(static_cast<int32_t>(fam.f)) + " " + z.name);
      // A project whose object of this family is named "Nord 1" with the
      // character inside, written as the previous version wrote it.
      karvelo::Dokument quelle;
      const std::string alt = "Nord" + z.zeichen + "1";
      std::vector<std::string> zeilen = karvelo::DateiZeilen(quelle.DateiText());
      std::size_t nr = 0;
      int32_t gesehen = 0;
      const int32_t wievielte = fam.f == Familie::EJ ? 2 : 1;
      for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i] == fam.schluessel && ++gesehen == wievielte) nr = i + fam.abstand;
      }
      ASSERT_GT(nr, 0u);
      zeilen[nr] = alt;
      const std::string pfad = Pfad("unsichtbar.krv");
      std::ofstream(pfad, std::ios::binary | std::ios::trunc) << karvelo::ZeilenAlsDatei(zeilen);

      TProjektEditor editor;
      editor.Starten();
      editor.Oeffnen(pfad);
      ASSERT_TRUE(editor.LetzteDatei().Ok()) << editor.LetzteDatei().Meldung;
      const std::vector<std::string>& hinweise = editor.LetzteDatei().Hinweise;
      ASSERT_EQ(hinweise.size(), 1u);
      EXPECT_TRUE(karvelo::Contains(
          hinweise[0],
          "Zeile " + std::to_string(nr + 1) + " (Plattenname): unsichtbare Zeichen entfernt"))
          << hinweise[0];
      EXPECT_FALSE(editor.Projekt().Datei.NurLesen());

      const std::string name = "Nord" + z.bleibt + "1";
      editor.Waehlen(fam.f, 0);
      switch (fam.f) {
        case Familie::HZ:
          editor.PKH_PlatteZeigen();
          break;
        case Familie::EJ:
          editor.PKE_PlatteZeigen();
          break;
        case Familie::VKA:
          editor.VKA_PlatteZeigen();
          break;
      }
      const TFolgen baum = editor.BaumEintrag(fam.f);
      ASSERT_EQ(baum.BaumEintraege.size(), 1u);
      EXPECT_EQ(baum.BaumEintraege[0].Knoten.Text, name);

      editor.Speichern(pfad);
      ASSERT_TRUE(editor.LetzteDatei().Ok()) << editor.LetzteDatei().Meldung;
      const std::vector<std::string> gespeichert = karvelo::DateiZeilen(Lesen(pfad));
      ASSERT_GT(gespeichert.size(), nr);
      EXPECT_EQ(gespeichert[nr], name);
      editor.Schliessen();
    }
  }
}

}  // namespace

namespace {

// Every accessory line of a project file.
std::vector<std::string> ZubehoerZeilen(const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& z : karvelo::DateiZeilen(text)) {
    if (std::count(z.begin(), z.end(), '#') == 6) out.push_back(z);
  }
  return out;
}

}  // namespace

// A project written on a workstation of one decimal separator opens on one of
// the other with every panel: the accessory line holds its price in the
// writer's separator ("Mutter#A1#2.50#2#St#16#1"), and the reader takes it
// as the same line a workstation of the other separator writes.
TEST_F(ProjektDateiTest, AccessoryPricesOpenWhateverTheSeparatorTheyWereWrittenWith) {
  const TZubehoer mutter("Mutter", "A1", "St", 2, 16, 1, 2.5f);
  const TZubehoer duebel("Dübel", "D-7", "P", 4, 15, 2, 0.0f);
  const TZubehoer schraube("Schraube M12", "S12", "", 1, 14, 1, 1234.75f);
  for (const auto& [schreiber, leser] : {std::pair<std::string, std::string>{".", ","},
                                         std::pair<std::string, std::string>{",", "."}}) {
    SCOPED_TRACE("written with \"" + schreiber + "\", opened with \"" + leser + "\"");
    const std::string pfad = Pfad("zubehoer" + schreiber + ".krv");
    globals_.Separator(schreiber);
    {
      TProjektEditor editor;
      editor.Starten();
      karvelo::Dokument& d = editor.Projekt();
      d.FT.Aktuell().PlattenName = "H";
      d.FT.Aktuell().PKH1().Zubehoer = {mutter, std::nullopt, schraube};
      TZusatzDetail zusatz;
      zusatz.Setzen("Z1", "Konsole", "", 1, false);
      zusatz.Zubehoer = {duebel};
      d.FT.Aktuell().ZusatzDetails.push_back(zusatz);
      d.FE.Aktuell().PlattenName = "M";
      d.FE.Aktuell().PKE[0]->Zubehoer = {mutter, duebel};
      editor.Speichern(pfad);
      ASSERT_TRUE(editor.LetzteDatei().Ok()) << editor.LetzteDatei().Meldung;
      editor.Schliessen();
    }
    const std::vector<std::string> geschrieben = ZubehoerZeilen(Lesen(pfad));
    ASSERT_EQ(geschrieben.size(), 5u);
    EXPECT_NE(std::find(geschrieben.begin(), geschrieben.end(),
                        "Mutter#A1#2" + schreiber + "50#2#St#16#1"),
              geschrieben.end());

    globals_.Separator(leser);
    TProjektEditor editor;
    editor.Starten();
    editor.Oeffnen(pfad);
    ASSERT_TRUE(editor.LetzteDatei().Ok()) << editor.LetzteDatei().Meldung;
    for (const std::string& h : editor.LetzteDatei().Hinweise) ADD_FAILURE() << h;
    EXPECT_FALSE(editor.Projekt().Datei.NurLesen());
    const karvelo::Dokument& d = editor.Projekt();
    ASSERT_EQ(d.FT.Anzahl(), 1);
    ASSERT_EQ(d.FE.Anzahl(), 1);
    EXPECT_EQ(d.FE[0].PlattenName, "M");
    const auto& haenger = d.FT[0].PKH1().Zubehoer;
    ASSERT_EQ(haenger.size(), 3u);
    ASSERT_TRUE(haenger[0] && haenger[2]);
    EXPECT_EQ(haenger[0]->GetPreis(), 2.5f);
    EXPECT_EQ(haenger[2]->GetPreis(), 1234.75f);
    ASSERT_EQ(d.FE[0].PKE[0]->Zubehoer.size(), 2u);
    EXPECT_EQ(d.FE[0].PKE[0]->Zubehoer[1]->GetBezeichnung(), "Dübel");
    ASSERT_EQ(d.FT[0].ZusatzDetails.size(), 1u);
    ASSERT_EQ(d.FT[0].ZusatzDetails[0].Zubehoer.size(), 1u);

    // Saved here, the lines hold the same items in this workstation's style.
    const std::string wieder = Pfad("wieder" + leser + ".krv");
    editor.Speichern(wieder);
    ASSERT_TRUE(editor.LetzteDatei().Ok()) << editor.LetzteDatei().Meldung;
    std::vector<std::string> erwartet = geschrieben;
    for (std::string& z : erwartet) {
      std::vector<std::string> f = karvelo::Split(z, "#");
      f[2] = karvelo::ReplaceAll(f[2], schreiber, leser);
      z = karvelo::Join(f, "#");
    }
    EXPECT_EQ(ZubehoerZeilen(Lesen(wieder)), erwartet);
    editor.Schliessen();
  }
}

// A file opened read-only (a newer format revision, objects that could not
// be read) holds what this version did not read: it is never written over,
// under its own name or any other that leads to it (a link, a hard link, the
// path written otherwise); a save under another name is a file of its own,
// after which the project saves as any other.
TEST_F(ProjektDateiTest, AFileOpenedReadOnlyIsNeverWrittenOver) {
  std::vector<std::string> fassade =
      karvelo::DateiZeilen(Lesen(karvelo::test::TestDataDir() + "/beispiele/fassade.krv"));
  const auto format = static_cast<std::size_t>(25 + std::stoi(fassade.at(24)));
  ASSERT_EQ(fassade.at(format), "$Format");
  std::vector<std::string> neuer = fassade;
  neuer[format + 1] = "3";
  neuer[format + 2] = "3.2.0";
  std::vector<std::string> beschaedigt = fassade;
  const auto platte = static_cast<std::size_t>(
      std::find(beschaedigt.begin(), beschaedigt.end(), "$Platte") - beschaedigt.begin());
  beschaedigt[platte + 6] = "hoch";  // the first panel's building height
  const struct {
    const char* was;
    std::vector<std::string> zeilen;
  } faelle[] = {{"a newer format revision", neuer}, {"an object not read", beschaedigt}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    const std::string pfad = Pfad("nur_lesen.krv");
    const std::string inhalt = karvelo::ZeilenAlsDatei(f.zeilen);
    std::ofstream(pfad, std::ios::binary) << inhalt;
    TProjektEditor editor;
    editor.Starten();
    editor.Oeffnen(pfad);
    ASSERT_TRUE(editor.LetzteDatei().Ok()) << editor.LetzteDatei().Meldung;
    ASSERT_TRUE(editor.Projekt().Datei.NurLesen());
    editor.Projekt().FT[0].PlattenName = "Geändert";

    std::error_code fehler;
    fs::create_symlink(pfad, Pfad("verknuepft.krv"), fehler);
    ASSERT_FALSE(fehler) << fehler.message();
    fs::create_hard_link(pfad, Pfad("hart.krv"), fehler);
    ASSERT_FALSE(fehler) << fehler.message();
    for (const std::string& name :
         {pfad, (ordner_ / "." / "nur_lesen.krv").string(), (ordner_ / "nur_lesen").string(),
          Pfad("verknuepft.krv"), Pfad("hart.krv")}) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(editor.Projekt().Datei.IstOffeneDatei(name));
      try {
        editor.Speichern(name);
        ADD_FAILURE() << "the file opened read-only was written";
      } catch (const std::runtime_error& x) {
        EXPECT_TRUE(std::string(x.what()).starts_with(
            "Die Projektdatei wurde schreibgeschützt geöffnet und wird von dieser Version nicht "
            "überschrieben; das Projekt wurde nicht gespeichert."))
            << x.what();
      }
      EXPECT_EQ(editor.LetzteDatei().Status, DateiStatus::Fehler);
      EXPECT_EQ(Lesen(pfad), inhalt);
      EXPECT_TRUE(editor.Projekt().Datei.NurLesen());
      EXPECT_TRUE(editor.UngesicherteAenderungen());
    }
    // Under another name: written, and from then on the project's own file.
    const std::string kopie = Pfad("kopie.krv");
    EXPECT_FALSE(editor.Projekt().Datei.IstOffeneDatei(kopie));
    editor.Speichern(kopie);
    ASSERT_TRUE(editor.LetzteDatei().Ok()) << editor.LetzteDatei().Meldung;
    EXPECT_FALSE(editor.Projekt().Datei.NurLesen());
    EXPECT_EQ(Lesen(pfad), inhalt);
    editor.Projekt().FT[0].PlattenName = "Wieder geändert";
    editor.Speichern(kopie);
    ASSERT_TRUE(editor.LetzteDatei().Ok()) << editor.LetzteDatei().Meldung;
    EXPECT_TRUE(karvelo::Contains(Lesen(kopie), "Wieder geändert"));
    editor.Schliessen();
    for (const char* n : {"verknuepft.krv", "hart.krv", "kopie.krv", "nur_lesen.krv"})
      fs::remove(Pfad(n));
  }
}

// The message of a file another instance holds is in the window's language,
// and a refused save says that nothing was saved.
TEST_F(ProjektDateiTest, AFileHeldElsewhereIsToldInTheWindowsLanguage) {
  const std::string pfad = Pfad("gehalten.krv");
  Datei(pfad, "Fremd", true);
  const struct {
    bool englisch;
    const char* oeffnen;
    const char* speichern;
  } faelle[] = {
      {false, "Diese Datei ist bereits geöffnet.",
       "Diese Datei ist bereits geöffnet. Das Projekt wurde nicht gespeichert."},
      {true, "This file is already open.", "This file is already open. The project was not saved."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.oeffnen);
    if (f.englisch) globals_.English();
    TProjektEditor editor;
    editor.Starten();
    const TFolgen offen = editor.Oeffnen(pfad);
    ASSERT_TRUE(offen.Frage.has_value());
    EXPECT_EQ(offen.Frage->Text, f.oeffnen);
    const TFolgen gesichert = editor.Speichern(pfad);
    ASSERT_TRUE(gesichert.Frage.has_value());
    EXPECT_EQ(gesichert.Frage->Text, f.speichern);
    EXPECT_TRUE(karvelo::Contains(Lesen(pfad), "Fremd"));
  }
}
