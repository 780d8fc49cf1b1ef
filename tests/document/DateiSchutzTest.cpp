// What is saved always opens again, nothing is overwritten by mistake, and
// the lock file cannot be abused: the reproducers of tests/data/projektdateien
// and the cases around them.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "core/FileUtil.h"
#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "document/Formulardaten.h"
#include "document/ProjektDatei.h"
#include "document/Sperre.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using karvelo::DateiStatus;
using karvelo::Dokument;
using karvelo::Sperre;
using karvelo::SperrZustand;
using karvelo::test::DateiLesen;
using karvelo::test::DateiSchreiben;
using karvelo::test::TempOrdner;

std::string Daten(const std::string& name) {
  return std::string(KARVELO_TEST_DATA) + "/projektdateien/" + name;
}

bool Enthaelt(const std::string& text, const std::string& teil) {
  return text.find(teil) != std::string::npos;
}

// Files in a folder besides the ones named.
std::vector<std::string> Andere(const fs::path& ordner,
                                std::initializer_list<std::string> bekannt) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(ordner)) {
    const std::string n = e.path().filename().string();
    bool da = false;
    for (const auto& b : bekannt) da = da || n == b;
    if (!da) out.push_back(n);
  }
  return out;
}

class DateiSchutzTest : public karvelo::test::GlobalsTest {
 protected:
  // A project with two objects in each family.
  static void Fuellen(Dokument& d) {
    d.ProjDaten.Setzen("Neubau", "", "Büro", "", "P-1", "01.02.2026");
    d.FT[0].PlattenName = "P1";
    d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>(Detailnamen::AusDatei));
    d.FT[1].PlattenName = "P2";
    d.FE[0].PlattenName = "B1";
    d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
    d.FE[1].PlattenName = "B2";
    d.FM[0].PlattenName = "VKA 1";
    d.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
    d.FM[1].PlattenName = "VKA 2";
  }

  // The open project, to compare before and after a refused command.
  static std::string Zustand(Dokument& d) {
    return d.DateiText() + "|" + d.Datei.DateiPfad() + "|" + std::to_string(d.Datei.HaeltSperre());
  }

  // A fixture copied into the test's own folder: opening takes a lock next
  // to the file, and tests run at the same time (or a read-only checkout)
  // must not meet there.
  std::string Kopie(const std::string& name) {
    const std::string ziel = ordner_.datei(name);
    fs::copy_file(Daten(name), ziel, fs::copy_options::overwrite_existing);
    return ziel;
  }

  TempOrdner ordner_;
};

// --- Files that are no project or were cut short ----------------------------------

TEST_F(DateiSchutzTest, NotAProjectIsRefusedAndTheOpenProjectStays) {
  Dokument d(Detailnamen::AusDatei);
  Fuellen(d);
  ASSERT_TRUE(d.DateiSpeichern(ordner_.datei("offen.krv")).Ok());
  const std::string vorher = Zustand(d);
  for (const char* name : {"kein_projekt.krv", "leer.krv"}) {
    SCOPED_TRACE(name);
    const auto e = d.DateiLaden(Kopie(name));
    EXPECT_EQ(e.Status, DateiStatus::Fehler);
    EXPECT_TRUE(Enthaelt(e.Meldung, "keine Projektdatei")) << e.Meldung;
    EXPECT_TRUE(Enthaelt(e.Meldung, name)) << e.Meldung;
    EXPECT_EQ(Zustand(d), vorher);
    EXPECT_FALSE(fs::exists(ordner_.datei(name) + ".temp"));
  }
  // "Speichern" still goes to the project that is open.
  ASSERT_TRUE(d.DateiSpeichern().Ok());
  EXPECT_EQ(Zustand(d), vorher);
  EXPECT_EQ(DateiLesen(ordner_.datei("leer.krv")), "");
}

TEST_F(DateiSchutzTest, MessagesFollowTheLanguage) {
  globals_.English();
  Dokument d(Detailnamen::AusDatei);
  EXPECT_TRUE(Enthaelt(d.DateiLaden(Kopie("leer.krv")).Meldung, "not a project file"));
  EXPECT_TRUE(Enthaelt(d.DateiLaden(Kopie("abgeschnitten.krv")).Meldung,
                       "the section \"vka\" (anchor channels) ends early"));
  const auto e = d.DateiLaden(Kopie("schraube_vor_bolzen.krv"));
  ASSERT_EQ(e.Hinweise.size(), 1u);
  EXPECT_TRUE(Enthaelt(e.Hinweise[0], "Precast element \"VKA 2\" was adjusted on opening"))
      << e.Hinweise[0];
}

TEST_F(DateiSchutzTest, CutShortProjectIsRefusedNamingTheSection) {
  Dokument d(Detailnamen::AusDatei);
  const auto e = d.DateiLaden(Kopie("abgeschnitten.krv"));
  EXPECT_EQ(e.Status, DateiStatus::Fehler);
  EXPECT_TRUE(Enthaelt(e.Meldung, "unvollständig")) << e.Meldung;
  EXPECT_TRUE(Enthaelt(e.Meldung, "„vka“ (Ankerschienen) endet vorzeitig")) << e.Meldung;
  EXPECT_TRUE(d.Datei.DateiPfad().empty());
  EXPECT_FALSE(fs::exists(ordner_.datei("abgeschnitten.krv.temp")));
}

TEST_F(DateiSchutzTest, CutsAnywhereInTheLastObjectAreRefused) {
  Dokument quelle(Detailnamen::AusDatei);
  Fuellen(quelle);
  const std::string ganz = quelle.DateiText();
  // Every cut from the start of the last channel element to one byte before
  // the end of the file. A cut inside its empty filler lines loses nothing
  // but empty values: the file opens, naming the lines it adds. A cut right
  // after its last value ends alike as one inside that value: refused.
  const std::size_t ab = ganz.rfind("$VKA\r\n");
  const std::size_t fueller = ganz.find_last_not_of("\r\n") + 1;
  for (std::size_t n = ab + 1; n + 1 < ganz.size(); ++n) {
    Dokument d(Detailnamen::AusDatei);
    const auto e = d.AusText(ganz.substr(0, n));
    if (n > fueller) {
      ASSERT_TRUE(e.Ok()) << "cut at byte " << n << " of " << ganz.size() << ": " << e.Meldung;
      ASSERT_EQ(e.Hinweise.size(), 1u) << n;
      ASSERT_TRUE(Enthaelt(e.Hinweise[0], "am Ende der Datei")) << n << ": " << e.Hinweise[0];
      continue;
    }
    ASSERT_EQ(e.Status, DateiStatus::Fehler) << "cut at byte " << n << " of " << ganz.size();
    ASSERT_TRUE(Enthaelt(e.Meldung, "„vka“")) << n << ": " << e.Meldung;
    if (n == fueller) {
      EXPECT_TRUE(Enthaelt(e.Meldung, "endet ohne Zeilenende")) << e.Meldung;
    }
  }
  // Without only its very last line feed nothing is lost: the CR ends the
  // last line.
  for (std::size_t n : {ganz.size(), ganz.size() - 1}) {
    Dokument d(Detailnamen::AusDatei);
    EXPECT_TRUE(d.AusText(ganz.substr(0, n)).Ok()) << n;
  }
}

TEST_F(DateiSchutzTest, CutsBetweenSectionsAndInsideTheHeaderAreRefused) {
  Dokument quelle(Detailnamen::AusDatei);
  Fuellen(quelle);
  const std::string ganz = quelle.DateiText();
  struct Fall {
    const char* name;
    std::size_t bis;       // bytes kept
    bool krv;              // read as a ".krv" file
    const char* erwartet;  // in the message
  };
  const std::vector<Fall> faelle = {
      {"inside the header", ganz.find("$Ansichten"), false, "„ftb“ (Hängezuganker) endet"},
      {"in the middle of a line", ganz.find("\r\n", ganz.size() / 2) - 2, false, "endet vorzeitig"},
      {"right after the channel marker", ganz.find("vka\r\n") + 5, false,
       "„vka“ (Ankerschienen) endet"},
      {"after the hanger panels", ganz.find("fej\r\n"), true,
       "„fej“ (Einspannanker) und der Abschnitt „vka“ (Ankerschienen) fehlen"},
      {"after the restraint panels", ganz.find("vka\r\n"), true, "„vka“ (Ankerschienen) fehlt"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string pfad = ordner_.datei(f.krv ? "kurz.krv" : "kurz.ftb");
    DateiSchreiben(pfad, ganz.substr(0, f.bis));
    Dokument d(Detailnamen::AusDatei);
    const auto e = d.DateiLaden(pfad);
    EXPECT_EQ(e.Status, DateiStatus::Fehler);
    EXPECT_TRUE(Enthaelt(e.Meldung, f.erwartet)) << e.Meldung;
    EXPECT_FALSE(fs::exists(pfad + ".temp"));
  }
}

TEST_F(DateiSchutzTest, OldSingleFamilyFilesStillOpen) {
  // Files of the older versions: no byte order mark, one family, and the
  // channel files' "VKA" marker.
  Dokument quelle(Detailnamen::AusDatei);
  Fuellen(quelle);
  std::string fej;
  for (const auto& z : quelle.FE[1].SpeicherText()) fej += z + "\r\n";
  std::string vka;
  for (const auto& z : quelle.FM[1].SpeicherText()) vka += z + "\r\n";
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {"alt.fej", "fej\r\n" + karvelo::Utf8ToCp1252(fej)},
      {"alt.vka", "VKA\r\n" + vka},
  };
  for (const auto& [name, bytes] : faelle) {
    SCOPED_TRACE(name);
    DateiSchreiben(ordner_.datei(name), bytes);
    Dokument d(Detailnamen::AusDatei);
    const auto e = d.DateiLaden(ordner_.datei(name));
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_TRUE(e.Hinweise.empty());
  }
}

// --- What the writer writes, the reader reads back ----------------------------------

TEST_F(DateiSchutzTest, ScrewBeforeTheFirstStudIsCorrectedAndTheRestOpens) {
  Dokument d(Detailnamen::AusDatei);
  const auto e = d.DateiLaden(Kopie("schraube_vor_bolzen.krv"));
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  ASSERT_EQ(d.FT.Anzahl(), 2);
  EXPECT_EQ(d.FT[1].PlattenName, "P2");
  EXPECT_EQ(d.FE[0].PlattenName, "B1");
  ASSERT_EQ(d.FM.Anzahl(), 2);
  EXPECT_EQ(d.FM[0].Schraubenraster[0], 75);
  EXPECT_EQ(d.FM[1].Schraubenraster[0], d.FM[1].VKA.GetBolzenEndAbstand());
  ASSERT_EQ(e.Hinweise.size(), 1u);
  EXPECT_TRUE(Enthaelt(e.Hinweise[0], "Fertigteil „VKA 2“ wurde beim Öffnen angepasst"))
      << e.Hinweise[0];
  EXPECT_TRUE(Enthaelt(e.Hinweise[0], "25 / 0 / 0 / 0 mm statt 10 / 0 / 0 / 0 mm"))
      << e.Hinweise[0];
  EXPECT_FALSE(d.Datei.NurLesen());
  // Saved again, it opens without a note.
  ASSERT_TRUE(d.DateiSpeichern(ordner_.datei("korrigiert.krv")).Ok());
  d.Schliessen();
  Dokument z(Detailnamen::AusDatei);
  const auto r = z.DateiLaden(ordner_.datei("korrigiert.krv"));
  ASSERT_TRUE(r.Ok());
  EXPECT_TRUE(r.Hinweise.empty());
}

TEST_F(DateiSchutzTest, SaveLoadSaveGivesTheSameBytes) {
  // A hanger panel recomputed and then saved: its hanger derives its loads
  // again from its level when read; what is saved is what reads back.
  Dokument d(Detailnamen::AusDatei);
  Fuellen(d);
  d.FT[1].SetHoehe(3123.4567f);
  d.FT[1].SetBreite(4567.891f);
  d.FT[1].Ankerlasten();
  d.FM[1].Staendige_ZugLasten[0] = 1.2345678f;
  d.FM[1].Lasten_Berechnen(0);
  const std::string erster = d.DateiText();
  Dokument e(Detailnamen::AusDatei);
  const auto r = e.AusText(erster);
  ASSERT_TRUE(r.Ok()) << r.Meldung;
  EXPECT_TRUE(r.Hinweise.empty());
  EXPECT_EQ(e.DateiText(), erster);
  // Saving changes nothing of the project in memory.
  EXPECT_EQ(d.FT[1].GetHoehe(), 3123.4567f);
}

TEST_F(DateiSchutzTest, AValueWithManyPlacesIsReadAndSavedAsItStands) {
  // A wall ratio a hair above 5: the file keeps it, and the wind loads it
  // gives read back as the page had them.
  Dokument quelle(Detailnamen::AusDatei);
  Fuellen(quelle);
  std::vector<std::string> z = karvelo::DateiZeilen(quelle.DateiText());
  const std::size_t platte =
      static_cast<std::size_t>(std::find(z.begin(), z.end(), "$Platte") - z.begin());
  z[platte + 12] = "5,00015";
  Dokument d(Detailnamen::AusDatei);
  ASSERT_TRUE(d.AusText(karvelo::ZeilenAlsDatei(z)).Ok());
  EXPECT_EQ(d.FT[0].GetWandverhaeltnis(), 5.00015f);
  const std::string gespeichert = d.DateiText();
  Dokument e(Detailnamen::AusDatei);
  ASSERT_TRUE(e.AusText(gespeichert).Ok());
  EXPECT_EQ(e.FT[0].DZo1().GetWindSog(), d.FT[0].DZo1().GetWindSog());
  EXPECT_EQ(e.DateiText(), gespeichert);
}

TEST_F(DateiSchutzTest, OutOfRangeValueIsNotSavedWithAMessageForASave) {
  struct Fall {
    const char* name;
    std::function<void(Dokument&)> setzen;
    const char* befund;
  };
  const std::vector<Fall> faelle = {
      {"line load of a panel", [](Dokument& d) { d.FE[0].SetEigenlast(99999); },
       "Platte „B1“: Linienlast = 99999 liegt außerhalb"},
      {"load of a part", [](Dokument& d) { d.FT[1].DZo1().SetDrucklast(1e6f); },
       "Platte „P2“: Abstützung oben links: ständige Last = 1000000 liegt außerhalb"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Dokument d(Detailnamen::AusDatei);
    Fuellen(d);
    const std::string pfad = ordner_.datei(std::string(f.name) + ".krv");
    ASSERT_TRUE(d.DateiSpeichern(pfad).Ok());
    const std::string gespeichert = DateiLesen(pfad);
    f.setzen(d);
    const auto r = d.DateiSpeichern();
    EXPECT_EQ(r.Status, DateiStatus::Fehler);
    // The object is named once, and nothing says the file is not opened.
    EXPECT_TRUE(Enthaelt(r.Meldung, f.befund)) << r.Meldung;
    EXPECT_FALSE(Enthaelt(r.Meldung, "Platte \"")) << r.Meldung;
    EXPECT_FALSE(Enthaelt(r.Meldung, "nicht geöffnet")) << r.Meldung;
    EXPECT_EQ(DateiLesen(pfad), gespeichert);
  }
}

// A lever arm of a fraction of a millimetre (hangers all but at one place
// with unsymmetric loads, upper supports all but on the lower ones) would
// give loads far beyond what any part carries and the file holds: they are
// no numbers, as at an arm of zero, the panel is saved so and named, and it
// opens again as it was saved, waiting with the same note.
TEST_F(DateiSchutzTest, ALeverArmTooShortForItsLoadsIsSavedWaitingAndOpensSo) {
  struct Fall {
    const char* name;
    std::function<void(TFertigteilHZ&)> setzen;
    const char* hinweis;
  };
  const std::vector<Fall> faelle = {
      {"hangers 0,05 mm apart",
       [](TFertigteilHZ& p) {
         p.SetLastenSymmetrisch(false);
         p.PKH1().SetPosX(-1200.0f);
         p.PKH2().SetPosX(-1200.05f);
       },
       "Hängezuganker kaum auseinander: ihre Lasten lägen über 100000 kN"},
      {"upper supports 0,001 mm above the lower ones",
       [](TFertigteilHZ& p) {
         const float y = p.DZu1().GetPosY() + 0.001f;
         p.DZo1().SetPosY(y);
         p.DZo2().SetPosY(y);
       },
       "Abstützungen oben kaum über den unteren: ihre Auflagerlasten lägen über 100000 kN"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Dokument d(Detailnamen::AusDatei);
    Fuellen(d);
    f.setzen(d.FT[1]);
    d.FT[1].Neuberechnen();
    ASSERT_FALSE(d.FT[1].LastverteilungMoeglich());
    ASSERT_TRUE(Enthaelt(d.FT[1].EingabeHinweis().Text(karvelo::kDeutsch), f.hinweis))
        << d.FT[1].EingabeHinweis().Text(karvelo::kDeutsch);
    const std::string pfad = ordner_.datei(std::string(f.name) + ".krv");
    const auto e = d.DateiSpeichern(pfad);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string genannt = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(Enthaelt(genannt, "„P2“") && Enthaelt(genannt, f.hinweis)) << genannt;

    // A copy: the saving project holds the file's lock.
    const std::string kopie = ordner_.datei(std::string(f.name) + " Kopie.krv");
    fs::copy_file(pfad, kopie);
    Dokument g(Detailnamen::AusDatei);
    const auto r = g.DateiLaden(kopie);
    ASSERT_TRUE(r.Ok()) << r.Meldung;
    ASSERT_EQ(g.FT.Anzahl(), 2);
    EXPECT_FALSE(g.FT[1].LastverteilungMoeglich());
    EXPECT_EQ(g.FT[1].EingabeHinweis().Text(karvelo::kDeutsch),
              d.FT[1].EingabeHinweis().Text(karvelo::kDeutsch));
    EXPECT_EQ(g.DateiText(), d.DateiText());
  }
}

// A value no page gives that the file cannot hold as it stands: a handrail
// load of ∞ (out of its range) or a screw load that is no number (the
// channel element writes its decimals as numbers only). A load the page
// shows as "-" is saved as such (see the property test of the pages).
TEST_F(DateiSchutzTest, AValueTheFileCannotHoldIsNotSavedAndTheFileStays) {
  struct Fall {
    const char* name;
    std::function<void(Dokument&)> setzen;
    const char* objekt;
    const char* befund;
  };
  const std::vector<Fall> faelle = {
      {"infinite handrail load", [](Dokument& d) { d.FE[0].SetHolmLast(INFINITY); }, "Platte „B1“",
       "Holmlast = INF liegt außerhalb"},
      {"NaN load of a screw", [](Dokument& d) { d.FM[1].Staendige_QuerLasten[0] = NAN; },
       "Fertigteil „VKA 2“", "keine endliche Zahl"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Dokument d(Detailnamen::AusDatei);
    Fuellen(d);
    const std::string pfad = ordner_.datei(std::string(f.name) + ".krv");
    ASSERT_TRUE(d.DateiSpeichern(pfad).Ok());
    const std::string gespeichert = DateiLesen(pfad);
    f.setzen(d);
    const auto e = d.DateiSpeichern();
    EXPECT_EQ(e.Status, DateiStatus::Fehler);
    EXPECT_TRUE(Enthaelt(e.Meldung, f.objekt)) << e.Meldung;
    EXPECT_TRUE(Enthaelt(e.Meldung, f.befund)) << e.Meldung;
    EXPECT_EQ(DateiLesen(pfad), gespeichert);
    for (const auto& n : Andere(ordner_.pfad(), {})) EXPECT_FALSE(karvelo::IsTempFileName(n)) << n;
  }
}

// --- The lock file -------------------------------------------------------------------

TEST_F(DateiSchutzTest, APlantedLockIsNeverFollowedNorTruncated) {
  Dokument quelle(Detailnamen::AusDatei);
  ASSERT_TRUE(quelle.DateiSpeichern(ordner_.datei("p.krv")).Ok());
  quelle.Schliessen();
  const std::string opfer = ordner_.datei("opfer.txt");
  const std::string sperre = ordner_.datei("p.krv.temp");
  struct Fall {
    const char* name;
    std::function<void()> pflanzen;
    const char* grund;
  };
  const std::vector<Fall> faelle = {
      {"symbolic link", [&] { fs::create_symlink(opfer, sperre); }, "symbolische Verknüpfung"},
      {"dangling link", [&] { fs::create_symlink(ordner_.datei("neu.txt"), sperre); },
       "symbolische Verknüpfung"},
      {"hard link", [&] { fs::create_hard_link(opfer, sperre); }, "mehrere Verknüpfungen"},
      {"someone's file", [&] { DateiSchreiben(sperre, "Notizen zum Projekt\n"); }, "keine Sperre"},
      {"fifo", [&] { ::mkfifo(sperre.c_str(), 0600); }, "keine gewöhnliche Datei"},
      {"folder", [&] { fs::create_directory(sperre); }, "keine gewöhnliche Datei"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    DateiSchreiben(opfer, "wichtig\n");
    f.pflanzen();
    const bool regulaer = fs::is_regular_file(fs::symlink_status(sperre)) ||
                          fs::is_symlink(fs::symlink_status(sperre));
    const std::string vorher = regulaer ? DateiLesen(sperre) : std::string();
    Dokument d(Detailnamen::AusDatei);
    // Even when the user answers "take the stale lock over".
    for (bool uebernehmen : {false, true}) {
      const auto e = d.DateiLaden(ordner_.datei("p.krv"), uebernehmen);
      EXPECT_EQ(e.Status, DateiStatus::Fehler);
      EXPECT_TRUE(Enthaelt(e.Meldung, f.grund)) << e.Meldung;
      const auto s = d.DateiSpeichern(ordner_.datei("p.krv"), uebernehmen);
      EXPECT_EQ(s.Status, DateiStatus::Fehler);
      EXPECT_TRUE(Enthaelt(s.Meldung, f.grund)) << s.Meldung;
    }
    EXPECT_EQ(DateiLesen(opfer), "wichtig\n");
    EXPECT_FALSE(fs::exists(ordner_.datei("neu.txt")));
    if (regulaer) {
      EXPECT_EQ(DateiLesen(sperre), vorher);
    }
    EXPECT_TRUE(d.Datei.DateiPfad().empty());
    fs::remove(sperre);
  }
  // A stale lock of this program is still taken over.
  DateiSchreiben(sperre, "gesperrt: " + ordner_.datei("p.krv") + "\r\n");
  Dokument d(Detailnamen::AusDatei);
  EXPECT_EQ(d.DateiLaden(ordner_.datei("p.krv")).Status, DateiStatus::Verwaist);
  ASSERT_TRUE(d.DateiLaden(ordner_.datei("p.krv"), true).Ok());
  EXPECT_EQ(Sperre::Pruefen(ordner_.datei("p.krv")), SperrZustand::Belegt);
}

// --- Read-only places ----------------------------------------------------------------

using karvelo::test::OhneSonderrechte;

TEST_F(DateiSchutzTest, ProjectInAReadOnlyFolderOpensReadOnly) {
  const fs::path ordner = ordner_.pfad() / "nur_lesen";
  fs::create_directory(ordner);
  const std::string pfad = (ordner / "p.krv").string();
  {
    Dokument d(Detailnamen::AusDatei);
    Fuellen(d);
    ASSERT_TRUE(d.DateiSpeichern(pfad).Ok());
  }
  const std::string bytes = DateiLesen(pfad);
  ::chmod(ordner_.pfad().c_str(), 0755);
  ::chmod(pfad.c_str(), 0666);  // only the folder is read-only
  ::chmod(ordner.c_str(), 0555);
  const std::string fehler = OhneSonderrechte([&]() -> std::string {
    Dokument d(Detailnamen::AusDatei);
    const auto e = d.DateiLaden(pfad);
    if (!e.Ok()) return "not opened: " + e.Meldung;
    if (d.FM[1].PlattenName != "VKA 2") return "not read";
    if (!d.Datei.NurLesen()) return "not read-only";
    if (e.Hinweise.empty() || !Enthaelt(e.Hinweise.back(), "der Ordner schreibgeschützt ist")) {
      return "no note";
    }
    if (fs::exists(pfad + ".temp")) return "lock made";
    const auto s = d.DateiSpeichern();
    if (s.Status != DateiStatus::Fehler || !s.Meldung.empty()) return "save did not ask for a name";
    const auto u = d.DateiSpeichern(pfad);
    // Opened read-only: never written over, whatever made it read-only.
    if (u.Ok() ||
        !Enthaelt(u.Meldung, "schreibgeschützt geöffnet und wird von dieser Version nicht"))
      return "saved: " + u.Meldung;
    return {};
  });
  ::chmod(ordner.c_str(), 0755);
  EXPECT_EQ(fehler, "");
  EXPECT_EQ(DateiLesen(pfad), bytes);
}

TEST_F(DateiSchutzTest, WriteProtectedFileOpensReadOnlyAndIsNotReplaced) {
  const fs::path ordner = ordner_.pfad() / "offen";
  fs::create_directory(ordner);
  const std::string pfad = (ordner / "p.krv").string();
  {
    Dokument d(Detailnamen::AusDatei);
    Fuellen(d);
    ASSERT_TRUE(d.DateiSpeichern(pfad).Ok());
  }
  const std::string bytes = DateiLesen(pfad);
  ::chmod(ordner_.pfad().c_str(), 0755);
  ::chmod(ordner.c_str(), 0777);
  ::chmod(pfad.c_str(), 0444);
  const std::string fehler = OhneSonderrechte([&]() -> std::string {
    Dokument d(Detailnamen::AusDatei);
    const auto e = d.DateiLaden(pfad);
    if (!e.Ok()) return "not opened: " + e.Meldung;
    if (!d.Datei.NurLesen()) return "not read-only";
    if (e.Hinweise.empty() || !Enthaelt(e.Hinweise.back(), "die Datei schreibgeschützt ist")) {
      return "no note";
    }
    // Save as onto it, after the replace question: still refused.
    const auto u = d.DateiSpeichern(pfad);
    if (u.Ok() ||
        !Enthaelt(u.Meldung, "schreibgeschützt geöffnet und wird von dieser Version nicht")) {
      return "replaced: " + u.Meldung;
    }
    return {};
  });
  ::chmod(ordner.c_str(), 0755);
  EXPECT_EQ(fehler, "");
  EXPECT_EQ(DateiLesen(pfad), bytes);
}

TEST_F(DateiSchutzTest, OnlyRegularFilesOfAtMost64MBAreOpened) {
  const std::string fifo = ordner_.datei("fifo.krv");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string gross = ordner_.datei("gross.krv");
  DateiSchreiben(gross,
                 "\xEF\xBB\xBF"
                 "ftb\r\n");
  fs::resize_file(gross, karvelo::kMaxReadBytes + 1);
  struct Fall {
    std::string pfad;
    const char* meldung;
  };
  const std::vector<Fall> faelle = {
      {fifo, "keine gewöhnliche Datei"},
      {"/dev/zero", "keine gewöhnliche Datei"},
      {ordner_.pfad().string(), "keine gewöhnliche Datei"},
      {gross, "zu groß"},
      {ordner_.datei("fehlt.krv"), "nicht gefunden"},
  };
  const auto start = std::chrono::steady_clock::now();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.pfad);
    Dokument d(Detailnamen::AusDatei);
    const auto e = d.DateiLaden(f.pfad);
    EXPECT_EQ(e.Status, DateiStatus::Fehler);
    EXPECT_TRUE(Enthaelt(e.Meldung, f.meldung)) << e.Meldung;
    EXPECT_FALSE(fs::exists(f.pfad + ".temp"));
  }
  // A fifo without a writer or an endless device would hold a read that
  // opens or reads it first: the bound only catches that hang, with a
  // margin no busy machine reaches (the refusals themselves are above).
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(2));
}

// --- Long names ----------------------------------------------------------------------

TEST_F(DateiSchutzTest, LongFileNamesAreSavedOrRefusedClearly) {
  // A project's lock file adds ".temp": names up to 250 bytes are saved.
  for (std::size_t n = 246; n <= 255; ++n) {
    SCOPED_TRACE(n);
    const std::string name = std::string(n - 4, 'p') + ".krv";
    Dokument d(Detailnamen::AusDatei);
    const auto e = d.DateiSpeichern(ordner_.datei(name));
    if (n <= 250) {
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      EXPECT_TRUE(fs::exists(ordner_.datei(name)));
      EXPECT_EQ(Sperre::Pruefen(ordner_.datei(name)), SperrZustand::Belegt);
    } else {
      EXPECT_EQ(e.Status, DateiStatus::Fehler);
      EXPECT_TRUE(Enthaelt(e.Meldung, "Dateiname ist zu lang")) << e.Meldung;
      EXPECT_FALSE(fs::exists(ordner_.datei(name)));
    }
  }
  // Form-data files of details with the longest names are written.
  TDetailListe liste;
  for (std::size_t n : {240u, 248u, 260u}) {
    TDetail t;
    t.Name = std::string(n, 'D');
    t.Bezeichnung = "PK-H1-22,0";
    liste.Details.push_back(t);
  }
  const fs::path fdf = ordner_.pfad() / "fdf";
  fs::create_directory(fdf);
  EXPECT_NO_THROW(DetailDatenExportieren(
      liste, TProjektDaten(), [](int32_t) { return 120.0f; }, fdf));
  EXPECT_EQ(Andere(fdf, {}).size(), 3u);
}

// --- Killed saves ---------------------------------------------------------------------

// Saves killed at random moments leave the old or the new file, never a
// piece; the next open removes what they left behind.
TEST_F(DateiSchutzTest, KilledSavesLeaveOldOrNewAndNoStrayFile) {
  const std::string pfad = ordner_.datei("k.krv");
  std::array<std::string, 2> texte;
  for (int v = 0; v < 2; ++v) {
    Dokument d(Detailnamen::AusDatei);
    for (int i = 1; i < 60; ++i)
      d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>(Detailnamen::AusDatei));
    d.FT[0].PlattenName = v == 0 ? "alt" : "neu";
    texte[static_cast<std::size_t>(v)] = d.DateiText();
  }
  {
    Dokument d(Detailnamen::AusDatei);
    ASSERT_TRUE(d.AusText(texte[0]).Ok());
    ASSERT_TRUE(d.DateiSpeichern(pfad).Ok());
  }
  std::mt19937 zufall(45);
  int unterbrochen = 0;
  for (int kill = 0; kill < 50; ++kill) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      // Saves the two versions in turn until it is killed: every other child
      // through the whole save command, the others only through its file
      // step, so that most kills hit a write.
      if (kill % 2 == 0) {
        Dokument d(Detailnamen::AusDatei);
        if (!d.AusText(texte[1]).Ok()) ::_exit(1);
        for (int i = 0;; ++i) {
          d.FT[0].PlattenName = i % 2 == 0 ? "neu" : "alt";
          d.DateiSpeichern(pfad, true);
        }
      }
      for (int i = 0;; ++i) karvelo::WriteFileAtomic(pfad, texte[static_cast<std::size_t>(i % 2)]);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + zufall() % 20000));
    ::kill(kind, SIGKILL);
    int status = 0;
    ::waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string jetzt = DateiLesen(pfad);
    ASSERT_TRUE(jetzt == texte[0] || jetzt == texte[1])
        << "kill " << kill << ": " << jetzt.size() << " bytes";
    if (Andere(ordner_.pfad(), {"k.krv", "k.krv.temp"}).size() > 0) ++unterbrochen;
  }
  // The next open (the killed instance's lock is stale) removes the
  // temporary files the killed saves left.
  Dokument d(Detailnamen::AusDatei);
  ASSERT_TRUE(d.DateiLaden(pfad, true).Ok());
  EXPECT_EQ(Andere(ordner_.pfad(), {"k.krv", "k.krv.temp"}), std::vector<std::string>{});
  d.Schliessen();
  EXPECT_EQ(Andere(ordner_.pfad(), {"k.krv"}), std::vector<std::string>{});
  RecordProperty("saves_killed_mid_write", unterbrochen);
}

}  // namespace
