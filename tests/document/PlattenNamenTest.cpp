// Unique object names of a family: the free default name and renaming.

#include <gtest/gtest.h>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "document/Dokument.h"
#include "document/PlattenNamen.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::PlattenFreierName;
using karvelo::Umbenennung;

TEST(PlattenNamenTest, FreeDefaultNameCountsUpFromTheNumberOfObjects) {
  using V = std::vector<std::string>;
  struct Fall {
    const char* name;
    V namen;
    int32_t index;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"nothing taken", {"A", "B"}, 0, "Platte 3"},
      {"the candidate is taken", {"Platte 3", "B"}, -1, "Platte 4"},
      {"taken twice over", {"Platte 3", "Platte 4", "Platte 5"}, -1, "Platte 6"},
      // The object being named does not block its own name.
      {"taken by the object itself", {"Platte 3", "B"}, 0, "Platte 3"},
      // Names are compared exactly.
      {"another case", {"platte 3", "B"}, -1, "Platte 3"},
      {"empty family", {}, -1, "Platte 1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(PlattenFreierName(f.namen, "Platte", f.index), f.erwartet);
  }
}

class PlattenUmbenennenTest : public karvelo::test::GlobalsTest {};

TEST_F(PlattenUmbenennenTest, RenamingKeepsNamesUniqueWithinTheFamily) {
  karvelo::Dokument d;
  d.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  d.FM[0].PlattenName = "VKA 1";
  d.FM[1].PlattenName = "VKA 2";
  d.FT.Aktuell().PlattenName = "Sonderteil";

  // A free name is taken.
  EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FM, "VKA", 1, "Attika"), Umbenennung::Uebernommen);
  EXPECT_EQ(d.FM[1].PlattenName, "Attika");
  // The name of another object of the family is refused; the old name stays.
  EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FM, "VKA", 1, "VKA 1"), Umbenennung::Vergeben);
  EXPECT_EQ(d.FM[1].PlattenName, "Attika");
  // Its own name again is no conflict.
  EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FM, "VKA", 1, "Attika"), Umbenennung::Uebernommen);
  // A name of another family is allowed.
  EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FM, "VKA", 0, "Sonderteil"),
            Umbenennung::Uebernommen);
  EXPECT_EQ(d.FM[0].PlattenName, "Sonderteil");
  // An empty name gives the first free default name.
  EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FM, "VKA", 0, ""), Umbenennung::Uebernommen);
  EXPECT_EQ(d.FM[0].PlattenName, "VKA 3");
}

// A name the project file would not keep as it is (one that would break
// it, with a control or invisible character, longer than the reader takes)
// is refused where it is entered, with a message in the current language.
TEST_F(PlattenUmbenennenTest, NamesTheProjectFileWouldNotKeepAreRefused) {
  karvelo::Dokument d;
  d.FE.Aktuell().PlattenName = "Brüstung 1";
  struct Fall {
    std::string name;
    karvelo::FreitextFehler fehler;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"A$B", karvelo::FreitextFehler::Dollar, "„$“"},
      {"A\nB", karvelo::FreitextFehler::Zeilenumbruch, "Zeilenumbruch"},
      {"vka", karvelo::FreitextFehler::Markerzeile, "„vka“"},
      {"A\u200BB", karvelo::FreitextFehler::Steuerzeichen, "unsichtbaren Zeichen"},
      {"A\u202EB", karvelo::FreitextFehler::Steuerzeichen, "unsichtbaren Zeichen"},
      {"A\u2028B", karvelo::FreitextFehler::Steuerzeichen, "unsichtbaren Zeichen"},
      {"A\x1B"
       "B",
       karvelo::FreitextFehler::Steuerzeichen, "Steuerzeichen"},
      {std::string(151, 'x'), karvelo::FreitextFehler::ZuLang, "höchstens 150 Zeichen"},
      {std::string(76, 'x') + std::string(75, 'u') + "\u00FC", karvelo::FreitextFehler::ZuLang,
       "höchstens 150 Zeichen"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name.substr(0, 20));
    karvelo::FreitextFehler fehler = karvelo::FreitextFehler::Keiner;
    EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FE, "Brüstung", 0, f.name, &fehler),
              Umbenennung::Ungueltig);
    EXPECT_EQ(fehler, f.fehler);
    EXPECT_EQ(d.FE.Aktuell().PlattenName, "Brüstung 1");
    const std::string text =
        karvelo::FreitextFehlerText(fehler, karvelo::kDeutsch, karvelo::kNamenMax);
    EXPECT_TRUE(karvelo::Contains(text, f.meldung)) << text;
  }
  // As long as a name may be, in characters, not bytes.
  const std::string lang = std::string(149, 'x') + "\u00FC";
  EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FE, "Brüstung", 0, lang),
            Umbenennung::Uebernommen);
  EXPECT_EQ(d.FE.Aktuell().PlattenName, lang);
  EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FE, "Brüstung", 5, "X"), Umbenennung::Ungueltig);
  EXPECT_TRUE(
      karvelo::FreitextFehlerText(karvelo::FreitextFehler::Keiner, karvelo::kDeutsch).empty());
}

// The naming loop of a new object: the dialog is preset with the first free
// default name, a refused text is reported and shown again, Cancel ends it.
class NeuerNameTest : public karvelo::test::GlobalsTest {
 protected:
  // Answers the dialog from `antworten` in order (nothing = Cancel) and
  // records what it was shown and what was reported.
  std::optional<std::string> Erfragen(karvelo::Familie f, const std::vector<std::string>& namen,
                                      std::vector<std::optional<std::string>> antworten) {
    gezeigt_.clear();
    gemeldet_.clear();
    std::size_t i = 0;
    return karvelo::NeuenNamenErfragen(
        f, namen, karvelo::kDeutsch,
        [&](const std::string& text) -> std::optional<std::string> {
          gezeigt_.push_back(text);
          if (i >= antworten.size()) return std::nullopt;
          return antworten[i++];
        },
        [&](const std::string& m) { gemeldet_.push_back(m); });
  }
  std::vector<std::string> gezeigt_, gemeldet_;
};

TEST_F(NeuerNameTest, ProposesTheFirstFreeNameAndAsksAgainUntilTheNameIsFree) {
  using karvelo::Familie;
  const std::vector<std::string> platten = {"Platte 1", "Platte 3"};
  // n = 2: "Platte 3" is taken, so the proposal is "Platte 4".
  EXPECT_EQ(Erfragen(Familie::HZ, platten, {std::string("Platte 4")}), "Platte 4");
  EXPECT_EQ(gezeigt_, (std::vector<std::string>{"Platte 4"}));
  EXPECT_TRUE(gemeldet_.empty());

  // A taken name, then "$": each refused with its message and shown again.
  EXPECT_EQ(Erfragen(Familie::HZ, platten,
                     {std::string("Platte 1"), std::string("A$"), std::string("Ost 1")}),
            "Ost 1");
  EXPECT_EQ(gezeigt_, (std::vector<std::string>{"Platte 4", "Platte 1", "A$"}));
  ASSERT_EQ(gemeldet_.size(), 2u);
  EXPECT_EQ(gemeldet_[0], karvelo::kNameVergeben);
  EXPECT_EQ(gemeldet_[1], GetStringFromResource(9001, 0));

  // Cancel after a refusal: nothing.
  EXPECT_EQ(Erfragen(Familie::HZ, platten, {std::string("Platte 1")}), std::nullopt);
  EXPECT_EQ(gezeigt_.size(), 2u);
}

TEST_F(NeuerNameTest, EmptyTextBecomesTheWordAndNPlusOneEvenWhenTaken) {
  using karvelo::Familie;
  struct Fall {
    const char* name;
    Familie f;
    int32_t sprache;
    std::vector<std::string> namen;
    const char* erwartet;
    bool frei;
  };
  const Fall faelle[] = {
      {"hanger panel", Familie::HZ, 0, {"A", "B"}, "Platte 3", true},
      {"restraint panel", Familie::EJ, 0, {"A"}, "Brüstung 2", true},
      {"restraint panel, English", Familie::EJ, 10000, {"A"}, "Parapet 2", true},
      {"channel element", Familie::VKA, 0, {"A", "B", "C"}, "VKA 4", true},
      // The default name is taken: refused, not moved on to a free number.
      {"taken", Familie::HZ, 0, {"Platte 2"}, "Platte 2", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const karvelo::NeuerNameUrteil u = karvelo::NeuenNamenPruefen(f.f, f.namen, "", f.sprache);
    EXPECT_EQ(u.Name, f.erwartet);
    EXPECT_EQ(u.Frei, f.frei);
  }
}

TEST_F(NeuerNameTest, ANewNameWithAnInvisibleCharacterOrTooLongIsRefused) {
  using karvelo::Familie;
  const auto unsichtbar =
      karvelo::NeuenNamenPruefen(Familie::HZ, {}, "P\u200B1", karvelo::kDeutsch);
  EXPECT_FALSE(unsichtbar.Frei);
  EXPECT_EQ(unsichtbar.Meldung, GetStringFromResource(9360, 0));
  const auto lang =
      karvelo::NeuenNamenPruefen(Familie::VKA, {}, std::string(151, 'E'), karvelo::kEnglisch);
  EXPECT_FALSE(lang.Frei);
  EXPECT_EQ(lang.Meldung, "The text must not be longer than 150 characters.");
  EXPECT_TRUE(
      karvelo::NeuenNamenPruefen(Familie::EJ, {}, std::string(150, 'B'), karvelo::kDeutsch).Frei);
}

TEST_F(NeuerNameTest, ChannelElementsReportATakenNameWithString40) {
  const int32_t englisch = karvelo::kEnglisch;
  const auto u = karvelo::NeuenNamenPruefen(karvelo::Familie::VKA, {"VKA 1"}, "VKA 1", englisch);
  EXPECT_FALSE(u.Frei);
  EXPECT_EQ(u.Meldung, GetStringFromResource(40, 10000));
  const auto p = karvelo::NeuenNamenPruefen(karvelo::Familie::EJ, {"B 1"}, "B 1", englisch);
  EXPECT_EQ(p.Meldung, karvelo::kNameVergeben);  // German in both languages
  // Only exact equality counts.
  EXPECT_TRUE(karvelo::NeuenNamenPruefen(karvelo::Familie::VKA, {"VKA 1"}, "vka 1", englisch).Frei);
  EXPECT_EQ(karvelo::UmbenennenKuerzel(karvelo::Familie::VKA, englisch), "VKA");
  EXPECT_EQ(karvelo::UmbenennenKuerzel(karvelo::Familie::HZ, englisch), "Panel");
}

}  // namespace
