// The notes on opening and the refusals name a file line by its field, as
// the block's layout names it ("DZu2.Drucklast", "ZusPlattenName"), never
// by an offset from its key line ("$DZu2 + 6"), and say it in words
// ("Abstützung unten rechts: ständige Last", "Name der Zusatzplatte"), in
// either language: the file's own keys never stand in a message.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FeldWorte.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using Zeilen = std::vector<std::string>;

class FeldNamenTest : public karvelo::test::GlobalsTest {};

// Every line an object writes with a value in it is named by its field: in
// each example's blocks (hanger panels with every kind of companion part,
// restraint panels with their anchors, channel elements) and in a part with
// accessories.
TEST_F(FeldNamenTest, EveryLineAnObjectWritesIsNamedByItsField) {
  std::vector<Zeilen> bloecke;
  for (const char* beispiel : {"fassade.krv", "bruestung.krv", "schienen.krv"}) {
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e =
        d.AusText(karvelo::test::DateiLesen(std::string(KARVELO_SOURCE_DIR) +
                                            "/tests/data/beispiele/" + beispiel),
                  beispiel);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    for (int32_t i = 0; i < d.FT.Anzahl(); ++i) bloecke.push_back(d.FT[i].SpeicherText());
    for (int32_t i = 0; i < d.FE.Anzahl(); ++i) bloecke.push_back(d.FE[i].SpeicherText());
    for (int32_t i = 0; i < d.FM.Anzahl(); ++i) bloecke.push_back(d.FM[i].SpeicherText());
  }
  TFertigteilHZ mitZubehoer;
  mitZubehoer.PKH1().Zubehoer = {TZubehoer::Neu("Mutter", "A1", "1", 2, 1, 1, 0), std::nullopt};
  mitZubehoer.DZo1().Zubehoer = {TZubehoer::Neu("Scheibe", "A2", "1", 2, 1, 1, 0)};
  bloecke.push_back(mitZubehoer.SpeicherText());
  // A restraint anchor's material other than the standard one, behind its
  // accessory slots or without any.
  TFertigteilEJ stahl;
  for (auto& a : stahl.PKE) a->SetMaterial("1.4062");
  stahl.PKE[1]->Zubehoer = {TZubehoer::Neu("Mutter", "A1", "1", 2, 1, 1, 0)};
  bloecke.push_back(stahl.SpeicherText());
  for (const Zeilen& block : bloecke) {
    const Zeilen z = karvelo::DateiZeilen(karvelo::ZeilenAlsDatei(block));
    SCOPED_TRACE(z.at(0) + " " + (z.size() > 19 ? z[19] : std::string()));
    for (std::size_t i = 1; i < z.size(); ++i) {
      if (z[i].empty() || z[i].find('$') != std::string::npos) continue;
      const std::string feld = karvelo::BlockFeld(z, static_cast<int32_t>(i));
      EXPECT_FALSE(feld.empty() || Contains(feld, " + ") || Contains(feld, "$"))
          << "line " << i << " \"" << z[i] << "\": " << feld;
    }
  }
  // The fields the notes named by offset.
  const Zeilen z = karvelo::DateiZeilen(karvelo::ZeilenAlsDatei(mitZubehoer.SpeicherText()));
  const auto nach = [&z](const std::string& key, int32_t off) {
    for (std::size_t i = 0; i < z.size(); ++i) {
      if (z[i] == key) return karvelo::BlockFeld(z, static_cast<int32_t>(i) + off);
    }
    return std::string("<no ") + key + ">";
  };
  EXPECT_EQ(nach("$PKH1", 48), "PKH1.EinbauteilName");
  EXPECT_EQ(nach("$DZu2", 6), "DZu2.Drucklast");
  EXPECT_EQ(nach("$ZusPlatte", 2), "ZusPlattenName");
  EXPECT_EQ(nach("$PKH1", 49), "PKH1.Zubehoer");
  EXPECT_EQ(nach("$DZo1", 32), "DZo1.DZIndex");
  const Zeilen e = karvelo::DateiZeilen(karvelo::ZeilenAlsDatei(stahl.SpeicherText()));
  for (std::size_t i = 0; i < e.size(); ++i) {
    const auto zeile = static_cast<int32_t>(i);
    if (e[i] == "$PKE0") {
      EXPECT_EQ(karvelo::BlockFeld(e, zeile + 52), "PKE0.Material");
    }
    if (e[i] == "$PKE1") {
      EXPECT_EQ(karvelo::BlockFeld(e, zeile + 53), "PKE1.Material");
    }
  }
}

// A note on opening names the field of a line that the reader changed.
TEST_F(FeldNamenTest, ANoteNamesTheFieldOfTheLineItChanged) {
  Zeilen quelle = karvelo::DateiZeilen(karvelo::test::DateiLesen(
      std::string(KARVELO_SOURCE_DIR) + "/tests/data/beispiele/fassade.krv"));
  // Panel 0 names the panel it carries on line 76; its first hanger's
  // block begins on line 78.
  ASSERT_EQ(quelle.at(75), "Nord OG Achse 1-2");
  ASSERT_EQ(quelle.at(77), "$PKH1");
  struct Fall {
    const char* was;
    std::size_t zeile;
    std::string text;
    std::string hinweis;
  };
  const Fall faelle[] = {
      {"an invisible character in the carried panel's name", 76, "Nord\u200B OG Achse 1-2",
       "Zeile 76 (Name der Zusatzplatte): unsichtbare Zeichen entfernt"},
      {"an invisible character in the hanger's built-in part name", 78 + 48, "E\u200B1",
       "Zeile 126 (Hängezuganker links: Detailname des Einbauteils): unsichtbare Zeichen entfernt"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Zeilen z = quelle;
    z.at(f.zeile - 1) = f.text;
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(Contains(hinweise, f.hinweis)) << hinweise;
    EXPECT_FALSE(Contains(hinweise, " + ")) << hinweise;
  }
}

// A key of the file as it may stand in a message: a part's place ("DZo1",
// "PKE0"), or a field written as the program writes it (a "_", a ".", an
// index, a capital inside a word: "Staendige_QuerLast[3]", "ZusPlattenName").
// The symbols an engineer writes ("q_p", "c_pe,1", "e_2,1") and what
// stands in quotes (names, the values of the file) are left out first.
bool SiehtAusWieSchluessel(std::string t) {
  for (const auto& [auf, zu] : {std::pair<std::string, std::string>{"„", "“"}, {"\"", "\""}}) {
    for (std::size_t a = t.find(auf); a != std::string::npos; a = t.find(auf, a)) {
      const std::size_t e = t.find(zu, a + auf.size());
      if (e == std::string::npos) break;
      t.erase(a, e + zu.size() - a);
    }
  }
  const auto alnum = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  };
  const auto klein = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto gross = [](char c) { return c >= 'A' && c <= 'Z'; };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    const bool vorn = i == 0 || !alnum(t[i - 1]);
    // A symbol: q_p, c_pe,1, e_2,1.
    if (vorn && (c == 'q' || c == 'c' || c == 'e') && i + 1 < t.size() && t[i + 1] == '_') {
      i += 2;
      while (i < t.size() && (alnum(t[i]) || t[i] == ',')) ++i;
      continue;
    }
    for (const char* p : {"PKH1", "PKH2", "DZo1", "DZo2", "DZu1", "DZu2", "PKE"}) {
      const std::string_view w(p);
      if (!vorn || t.compare(i, w.size(), w) != 0) continue;
      const std::size_t e = i + w.size();
      if (w == "PKE" ? e < t.size() && t[e] >= '0' && t[e] <= '9' : e >= t.size() || !alnum(t[e]))
        return true;
    }
    if (c == ']') return true;
    // A point between digits is a number's ("1.4062", a material), no key's.
    const auto ziffer = [](char z) { return z >= '0' && z <= '9'; };
    if (i + 2 < t.size() && alnum(c) && (t[i + 1] == '_' || t[i + 1] == '.') && alnum(t[i + 2]) &&
        !(t[i + 1] == '.' && ziffer(c) && ziffer(t[i + 2])))
      return true;
    if (i + 1 < t.size() && klein(c) && gross(t[i + 1])) return true;
  }
  return false;
}

// Every field a block's line is named by has words of its own in both
// languages, words that read as no key (but the symbols an engineer writes:
// "q_p", "c_pe,1", "e_2,1").
TEST_F(FeldNamenTest, EveryFieldHasWordsInBothLanguages) {
  std::vector<std::string> felder;
  for (const char* beispiel : {"fassade.krv", "bruestung.krv", "schienen.krv"}) {
    const Zeilen z = karvelo::DateiZeilen(karvelo::test::DateiLesen(
        std::string(KARVELO_SOURCE_DIR) + "/tests/data/beispiele/" + beispiel));
    for (std::size_t i = 1; i < z.size(); ++i) {
      const std::string f = karvelo::BlockFeld(z, static_cast<int32_t>(i));
      if (!f.empty() && f.find('$') == std::string::npos) felder.push_back(f);
    }
  }
  ASSERT_GT(felder.size(), 1000u);
  for (const int32_t sprache : {karvelo::kDeutsch, karvelo::kEnglisch}) {
    const karvelo::SprachBereich bereich(sprache);
    for (const std::string& f : felder) {
      const std::string w = karvelo::FeldWorte(f);
      // Every field is in the table: its English words are never its key.
      if (sprache == karvelo::kEnglisch) {
        EXPECT_NE(w, f);
      }
      EXPECT_FALSE(SiehtAusWieSchluessel(w)) << f << ": " << w;
    }
  }
  EXPECT_EQ(karvelo::FeldWorte("Staendige_QuerLast[3]"), "ständige Querlast der Schraube 4");
  EXPECT_EQ(karvelo::FeldWorte("PKE0.Bewehrung_Edelstahl"), "Einspannanker 1: Edelstahlbewehrung");
  EXPECT_EQ(karvelo::FeldWorte("PKE1.Material"), "Einspannanker 2: Material");
  EXPECT_EQ(karvelo::FeldWorte("$"), "kein Wert des Blocks");
  const karvelo::SprachBereich englisch(karvelo::kEnglisch);
  EXPECT_EQ(karvelo::FeldWorte("Staendige_QuerLast[3]"), "permanent shear load of screw 4");
  EXPECT_EQ(karvelo::FeldWorte("DZu2.Drucklast"), "bottom support right: permanent load");
  EXPECT_EQ(karvelo::FeldWorte("PKE0.Material"), "restraint anchor 1: material");
}

// Each line of the examples in turn no number, or a number far beyond its
// range: whatever the reader says of it, in either language, names no key
// of the file.
TEST_F(FeldNamenTest, NoMessageOnOpeningNamesAKeyOfTheFile) {
  int32_t meldungen = 0;
  for (const char* beispiel : {"fassade.krv", "bruestung.krv", "schienen.krv"}) {
    SCOPED_TRACE(beispiel);
    const Zeilen quelle = karvelo::DateiZeilen(karvelo::test::DateiLesen(
        std::string(KARVELO_SOURCE_DIR) + "/tests/data/beispiele/" + beispiel));
    for (std::size_t i = 3; i < quelle.size(); i += 5) {
      if (quelle[i].find('$') != std::string::npos) continue;
      for (const auto& [wert, sprache] :
           {std::pair{"x", karvelo::kDeutsch}, std::pair{"99999999", karvelo::kDeutsch},
            std::pair{"x", karvelo::kEnglisch}, std::pair{"-99999999", karvelo::kEnglisch}}) {
        Zeilen z = quelle;
        z[i] = wert;
        const karvelo::SprachBereich bereich(sprache);
        karvelo::Dokument d;
        const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), beispiel);
        std::vector<std::string> texte = e.Hinweise;
        texte.push_back(e.Meldung);
        for (const std::string& h : texte) {
          ++meldungen;
          // The file's name stands as it is.
          EXPECT_FALSE(SiehtAusWieSchluessel(karvelo::ReplaceAll(h, beispiel, "")))
              << "line " << i + 1 << ": " << h;
        }
      }
    }
  }
  EXPECT_GT(meldungen, 100);
}

}  // namespace
