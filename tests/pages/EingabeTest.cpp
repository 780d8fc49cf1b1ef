// How the pages take numbers, without widgets: the key filters, the reading
// of typed numbers, edges and centre, and the commit of edit rows (scope,
// unit, decimals, acceptance, refusal shows the stored value, the mirrored
// partner).

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Textsprache.h"
#include "document/Familie.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/Eingabe.h"
#include "pages/Feldnamen.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/PKH_Eingaben.h"
#include "pages/VKA_Eingaben.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::EingabeUebernehmen;
using karvelo::Geltung;
using karvelo::Objektliste;
using karvelo::Rand;
using karvelo::Tastenfilter;
using karvelo::TastenWirkung;
using karvelo::TEingabe;
using karvelo::TNachher;
using karvelo::TPruefung;
using karvelo::TUebernahme;
using karvelo::Zahlart;
using Row = TEingabe<TFertigteilHZ>;

class EingabeTest : public karvelo::test::GlobalsTest {
 protected:
  Objektliste<TFertigteilHZ> ft_;

  static std::string Text(const TUebernahme& u, const std::string& name) {
    for (const auto& [n, t] : u.Texte) {
      if (n == name) return t;
    }
    ADD_FAILURE() << name << " not shown";
    return {};
  }

  // The height edit: cm on the page, written only when positive and
  // different, the tree entry and the anchor display follow.
  static Row Hoehe() {
    Row e;
    e.Name = "TE_FTGeo_Hoehe";
    e.Faktor = 10;
    e.Stellen = 1;
    e.Annahme = [](const TFertigteilHZ& p, float mm) {
      return mm > 0 && mm != p.GetHoehe() ? TPruefung::Ja(mm) : TPruefung::Nein();
    };
    e.Setzen = [](TFertigteilHZ& p, float mm) { p.SetHoehe(mm); };
    e.Lesen = [](const TFertigteilHZ& p) { return p.GetHoehe(); };
    e.Nachher = TNachher::BaumAnker;
    return e;
  }

  // The left hanger distance with its mirrored partner.
  static Row HaengerLinks() {
    return karvelo::RandabstandEingabe<TFertigteilHZ>(
        "TE_A_HZA_Links", Rand::Links, [](const TFertigteilHZ& p) { return p.GetBreite(); },
        [](const TFertigteilHZ& p) { return p.PKH1().GetPosX(); },
        [](TFertigteilHZ& p, float x) { p.PKH1().SetPosX(x); }, "TE_A_HZA_Rechts",
        [](TFertigteilHZ& p, float x) { p.PKH2().SetPosX(x); });
  }
};

// --- Keys -----------------------------------------------------------------------------

TEST_F(EingabeTest, KeyFiltersDecideEveryKey) {
  struct Fall {
    const char* was;
    Tastenfilter filter;
    const char* zeichen;
    bool enter;
    const char* text;
    const char* komma;
    TastenWirkung erwartet;
  };
  const auto D = TastenWirkung::Durchlassen, V = TastenWirkung::Verwerfen,
             N = TastenWirkung::NaechstesFeld;
  const auto U = Tastenfilter::Vorzeichenlos, S = Tastenfilter::MitVorzeichen,
             Z = Tastenfilter::Ziffern;
  const Fall faelle[] = {
      {"digit", U, "7", false, "12", ",", D},
      {"digit signed", S, "0", false, "", ",", D},
      {"digit whole", Z, "9", false, "", ",", D},
      {"backspace", U, "\b", false, "12", ",", D},
      {"no text (cursor key)", U, "", false, "12", ",", D},
      {"paste shortcut", U, "\x16", false, "12", ",", D},
      {"enter unsigned moves on", U, "\r", true, "12", ",", N},
      {"enter whole moves on", Z, "\r", true, "12", ",", N},
      {"enter signed discarded", S, "\r", true, "12", ",", V},
      {"separator of the locale", U, ",", false, "12", ",", D},
      {"the other separator too", U, ".", false, "12", ",", D},
      {"point style takes the point", U, ".", false, "12", ".", D},
      {"point style takes the comma too", U, ",", false, "12", ".", D},
      {"second separator", U, ",", false, "1,2", ",", V},
      {"second separator of the other kind", U, ".", false, "1,2", ",", V},
      {"second separator, point style", S, ",", false, "-1.2", ".", V},
      {"second separator beside a sign", S, ",", false, "-12,5", ",", V},
      {"separator over the whole text selected (nothing remains)", S, ",", false, "", ",", D},
      {"separator in whole numbers", Z, ",", false, "12", ",", V},
      {"minus unsigned", U, "-", false, "12", ",", V},
      {"minus signed", S, "-", false, "12", ",", D},
      {"minus signed twice", S, "-", false, "1-", ",", D},
      {"minus whole", Z, "-", false, "", ",", V},
      {"letter", U, "a", false, "", ",", V},
      {"letter signed", S, "e", false, "1", ",", V},
      {"blank", U, " ", false, "", ",", V},
      {"plus", S, "+", false, "", ",", V},
      {"umlaut", U, "\xC3\xA4", false, "", ",", V},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    EXPECT_EQ(karvelo::TasteFiltern(f.filter, f.zeichen, f.enter, f.text, f.komma), f.erwartet);
  }
  EXPECT_EQ(karvelo::TasteFiltern(Tastenfilter::Alle, "x", true, "", ","),
            TastenWirkung::Durchlassen);
}

// --- Numbers --------------------------------------------------------------------------------

// Pasted text meets the rule typed text meets: what the keys could not
// type, a paste cannot put there either.
TEST_F(EingabeTest, PastedTextMeetsTheKeyFiltersRule) {
  struct Fall {
    Tastenfilter filter;
    const char* text;
    bool erlaubt;
  };
  const auto U = Tastenfilter::Vorzeichenlos, S = Tastenfilter::MitVorzeichen,
             Z = Tastenfilter::Ziffern, A = Tastenfilter::Alle;
  const Fall faelle[] = {
      // clang-format off
      {U, "", true},       {U, "12,5", true},    {U, "12.5", true},   {U, "-5", false},
      {U, "1.2.3", false}, {U, "1,2.3", false},  {U, "1e999", false}, {U, "2,50 kN", false},
      {U, " 3", false},    {S, "-5", true},      {S, "1-2", true},    {S, "-1,5", true},
      {S, "-1,5,", false}, {S, "+1", false},     {Z, "1200", true},   {Z, "12,0", false},
      {Z, "-1", false},    {A, "irgendwas", true},
      // clang-format on
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(karvelo::TextZulaessig(f.filter, f.text), f.erlaubt);
  }
}

// A refused key or paste says why: the field's length (and, after the
// decimal separator, that no further decimals fit), or the first character
// the filter does not take, in the language of the thread.
TEST_F(EingabeTest, RefusalSaysWhyTheFieldDoesNotTakeTheKeys) {
  struct Fall {
    Tastenfilter f;
    const char* zeichen;
    const char* text;
    bool zuLang;
    const char* deutsch;
    const char* english;
  } faelle[] = {
      {Tastenfilter::Ziffern, "5", "1234", true, "das Feld fasst nur 4 Zeichen",
       "the field holds only 4 characters"},
      {Tastenfilter::Vorzeichenlos, "50", "12,3", true,
       "das Feld fasst nur 4 Zeichen, für weitere Nachkommastellen ist kein Platz",
       "the field holds only 4 characters, there is no room for further decimals"},
      {Tastenfilter::Ziffern, ",", "12", false, "das Feld nimmt nur ganze Zahlen (Ziffern)",
       "the field takes whole numbers only (digits)"},
      {Tastenfilter::Vorzeichenlos, ",", "12,3", false, "eine Zahl hat nur ein Dezimaltrennzeichen",
       "a number has only one decimal separator"},
      {Tastenfilter::Vorzeichenlos, "1,2.5", "", false, "eine Zahl hat nur ein Dezimaltrennzeichen",
       "a number has only one decimal separator"},
      {Tastenfilter::Vorzeichenlos, "-", "12", false, "das Feld nimmt keine negativen Werte",
       "the field takes no negative values"},
      {Tastenfilter::Vorzeichenlos, "a", "12", false,
       "das Feld nimmt nur Ziffern und ein Dezimaltrennzeichen",
       "the field takes only digits and one decimal separator"},
      {Tastenfilter::MitVorzeichen, "-x", "", false,
       "das Feld nimmt nur Ziffern, ein Dezimaltrennzeichen und das Minuszeichen",
       "the field takes only digits, one decimal separator and the minus sign"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::string(fall.zeichen) + " into " + fall.text);
    EXPECT_EQ(karvelo::VerwerfGrund(fall.f, fall.zeichen, fall.text, fall.zuLang, 4), fall.deutsch);
    const karvelo::SprachBereich sprache(karvelo::kEnglisch);
    EXPECT_EQ(karvelo::VerwerfGrund(fall.f, fall.zeichen, fall.text, fall.zuLang, 4), fall.english);
  }
  // The message of the commit holds the reason.
  const TUebernahme u =
      karvelo::EingabeVerworfen("TE_VKA_Sonderlaenge", "5", "1050",
                                karvelo::VerwerfGrund(Tastenfilter::Ziffern, "5", "1234", true, 4));
  EXPECT_EQ(
      u.Meldung,
      "„Sonderlänge“: „5“ kann hier nicht eingegeben werden: das Feld fasst nur 4 Zeichen. Der "
      "Wert wird nicht übernommen, es bleibt 1050.");
  // A blank is named, not shown as an empty pair of quotes.
  struct Leer {
    const char* verworfen;
    const char* grund;
    const char* deutsch;
    const char* english;
  };
  const Leer leere[] = {
      {" ", "",
       "„Sonderlänge“: Ein Leerzeichen kann hier nicht eingegeben werden. Der Wert wird "
       "nicht übernommen, es bleibt 1050.",
       "\"Special length\": a blank cannot be entered here. The value is not taken; 1050 stays."},
      {"   ", "x",
       "„Sonderlänge“: 3 Leerzeichen können hier nicht eingegeben werden: x. Der Wert "
       "wird nicht übernommen, es bleibt 1050.",
       "\"Special length\": 3 blanks cannot be entered here: x. The value is not taken; 1050 "
       "stays."},
  };
  for (const Leer& l : leere) {
    SCOPED_TRACE(std::string("\"") + l.verworfen + "\"");
    EXPECT_EQ(
        karvelo::EingabeVerworfen("TE_VKA_Sonderlaenge", l.verworfen, "1050", l.grund).Meldung,
        l.deutsch);
    const karvelo::SprachBereich sprache(karvelo::kEnglisch);
    EXPECT_EQ(
        karvelo::EingabeVerworfen("TE_VKA_Sonderlaenge", l.verworfen, "1050", l.grund).Meldung,
        l.english);
  }
}

TEST_F(EingabeTest, TypedNumbersTakeEitherSeparatorOnce) {
  struct Fall {
    const char* text;
    Zahlart art;
    const char* komma;
    std::optional<double> erwartet;
  };
  const auto D = Zahlart::Dezimal, G = Zahlart::Ganzzahl;
  const Fall faelle[] = {
      // clang-format off
      {"12,5", D, ",", 12.5},      {"12.5", D, ".", 12.5},     {"12.5", D, ",", 12.5},
      {"12,5", D, ".", 12.5},      {"13.5", D, ",", 13.5},     {"1.2.3", D, ",", std::nullopt},
      {"1,2.3", D, ".", std::nullopt},  {"1.000,5", D, ",", std::nullopt},
      {"1e999", D, ",", std::nullopt},  {"1.", D, ",", 1.0},
      {"-0,8", D, ",", -0.8},      {" 3 ", D, ",", 3.0},       {",5", D, ",", 0.5},
      {"5,", D, ",", 5.0},         {"", D, ",", std::nullopt}, {"-", D, ",", std::nullopt},
      {",", D, ",", std::nullopt}, {"1-2", D, ",", std::nullopt},
      {"--1", D, ",", std::nullopt}, {"1,2,3", D, ",", std::nullopt},
      {"1e5", D, ",", std::nullopt},      {"0x10", D, ",", std::nullopt},
      {"1 000", D, ",", std::nullopt},
      {"99999999999999999999999999999999999999999", D, ",", std::nullopt},  // beyond float
      {"1234", G, ",", 1234.0},    {"-7", G, ",", -7.0},       {"12,0", G, ",", std::nullopt},
      {"99999999999", G, ",", std::nullopt},
      // clang-format on
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    SCOPED_TRACE(f.komma);
    EXPECT_EQ(karvelo::EingabeZahl(f.text, f.art, f.komma), f.erwartet);
  }
}

// --- Edges and centre ---------------------------------------------------------------------------

TEST_F(EingabeTest, EdgeDistancesAndCentrePositionsConvertBothWays) {
  struct Fall {
    Rand rand;
    float ausdehnung, abstand, position;
  };
  const Fall faelle[] = {
      // clang-format off
      {Rand::Links, 4000, 800, 1200},   {Rand::Rechts, 4000, 800, -1200},
      {Rand::Oben, 3000, 150, 1350},    {Rand::Unten, 3000, 150, -1350},
      {Rand::Links, 4000, 2000, 0},     {Rand::Rechts, 4000, 1999, -1},
      // clang-format on
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(static_cast<int>(f.rand));
    EXPECT_FLOAT_EQ(karvelo::RandPosition(f.rand, f.ausdehnung, f.abstand), f.position);
    EXPECT_FLOAT_EQ(karvelo::RandAbstand(f.rand, f.ausdehnung, f.position), f.abstand);
  }
  // A part beyond the edge shows its distance as a magnitude.
  EXPECT_FLOAT_EQ(karvelo::RandAbstand(Rand::Links, 4000, 2100), 100);
  EXPECT_TRUE(karvelo::RandabstandZulaessig(4000, 1999.9f));
  EXPECT_FALSE(karvelo::RandabstandZulaessig(4000, 2000));  // exactly half the length
  EXPECT_FALSE(karvelo::RandabstandZulaessig(4000, 0));
  EXPECT_FALSE(karvelo::RandabstandZulaessig(4000, -5));
  EXPECT_FALSE(karvelo::RandabstandZulaessig(4000, std::nanf("")));
}

// --- Commit --------------------------------------------------------------------------------------

TEST_F(EingabeTest, CommitWritesInModelUnitsAndShowsTheStoredValue) {
  struct Fall {
    const char* text;
    bool geschrieben;
    float hoehe;        // mm afterwards
    const char* zeigt;  // the edit's text afterwards
    const char* meldung;
  };
  const Fall faelle[] = {
      {"350", true, 3500, "350,0", ""},
      {"312,34", true, 3123.4f, "312,3", ""},
      {"312.5", true, 3125, "312,5", ""},
      {"300", false, 3000, "300,0", ""},  // equal to the stored height
      {"0", false, 3000, "300,0",
       "„Höhe“: 0,0 ist hier nicht zulässig und wird nicht übernommen, es bleibt 300,0."},
      {"abc", false, 3000, "300,0",
       "„Höhe“: „abc“ ist keine Zahl. Der Wert wird nicht übernommen, es bleibt 300,0."},
      {"", false, 3000, "300,0", ""},  // nothing typed: the value in force again
      {"1-2", false, 3000, "300,0",
       "„Höhe“: „1-2“ ist keine Zahl. Der Wert wird nicht übernommen, es bleibt 300,0."},
      {"1.2.3", false, 3000, "300,0",
       "„Höhe“: „1.2.3“ ist keine Zahl. Der Wert wird nicht übernommen, es bleibt 300,0."},
      {"1e999", false, 3000, "300,0",
       "„Höhe“: „1e999“ ist keine Zahl. Der Wert wird nicht übernommen, es bleibt 300,0."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    Objektliste<TFertigteilHZ> ft;
    const TUebernahme u = EingabeUebernehmen(Hoehe(), f.text, ft);
    EXPECT_EQ(u.Geschrieben, f.geschrieben);
    EXPECT_FLOAT_EQ(ft.Aktuell().GetHoehe(), f.hoehe);
    ASSERT_EQ(u.Texte.size(), 1u);
    EXPECT_EQ(Text(u, "TE_FTGeo_Hoehe"), f.zeigt);
    EXPECT_EQ(u.Meldung, f.meldung);
    // The follow-up runs after every commit, also a refused one; the tree
    // entry is rewritten only after a write (an unchanged edit left leaves
    // the project as it was).
    EXPECT_EQ(u.Nachher, f.geschrieben ? TNachher::BaumAnker : TNachher::Anker);
  }
}

TEST_F(EingabeTest, PointStyleReadsAndShowsPoints) {
  globals_.PointStyle();
  const TUebernahme u = EingabeUebernehmen(Hoehe(), "312.5", ft_);
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 3125);
  EXPECT_EQ(Text(u, "TE_FTGeo_Hoehe"), "312.5");
  // The comma means the same: the separator shown stays the program's.
  EXPECT_EQ(Text(EingabeUebernehmen(Hoehe(), "250,5", ft_), "TE_FTGeo_Hoehe"), "250.5");
}

TEST_F(EingabeTest, ScopeWritesTheCurrentObjectOrEveryObject) {
  for (int i = 0; i < 2; ++i) ft_.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  ft_.AktuellIndex = 1;
  Row e;
  e.Name = "TE_PKH_Betonwichte";
  e.Setzen = [](TFertigteilHZ& p, float w) { p.SetBetonwichte(w); };
  e.Lesen = [](const TFertigteilHZ& p) { return p.GetBetonwichte(); };
  const float vorher = ft_[0].GetBetonwichte();

  EingabeUebernehmen(e, "24", ft_);
  EXPECT_FLOAT_EQ(ft_[0].GetBetonwichte(), vorher);
  EXPECT_FLOAT_EQ(ft_[1].GetBetonwichte(), 24);
  EXPECT_FLOAT_EQ(ft_[2].GetBetonwichte(), vorher);

  e.Bereich = Geltung::AlleObjekte;
  EingabeUebernehmen(e, "23,5", ft_);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ft_[i].GetBetonwichte(), 23.5f) << i;
}

TEST_F(EingabeTest, AcceptanceMayReplaceTheValueAndAnnounceIt) {
  // Suction coefficient: a positive value is negated; two decimals.
  Row sog;
  sog.Name = "TE_Last_c_pe1_Sog";
  sog.Filter = Tastenfilter::MitVorzeichen;
  sog.Stellen = 2;
  sog.Annahme = [](const TFertigteilHZ&, float c) { return TPruefung::Ja(c > 0 ? -c : c); };
  sog.Setzen = [](TFertigteilHZ& p, float c) { p.Set_c_pe1_Sog(c); };
  sog.Lesen = [](const TFertigteilHZ& p) { return p.Get_c_pe1_Sog(); };
  ft_.Aktuell().SetWindLastZone(5);  // typed-in wind values are in force
  EXPECT_EQ(Text(EingabeUebernehmen(sog, "0,8", ft_), sog.Name), "-0,80");
  EXPECT_EQ(Text(EingabeUebernehmen(sog, "-1,1", ft_), sog.Name), "-1,10");

  // Wall distance: below the minimum it is raised with a message, above
  // 45 cm it is ignored silently.
  Row abstand;
  abstand.Name = "TE_FTGeo_Abstand";
  abstand.Faktor = 10;
  abstand.Annahme = [](const TFertigteilHZ& p, float mm) {
    std::string meldung;
    if (mm < p.GetMinAbstand()) {
      meldung = "Der Wandabstand ist zu klein und wird auf den Mindestabstand abgeändert.";
      mm = p.GetMinAbstand();
    }
    return mm > 0 && mm <= 450 ? TPruefung::Ja(mm, meldung) : TPruefung::Nein(meldung);
  };
  abstand.Setzen = [](TFertigteilHZ& p, float mm) { p.SetAbstand(mm); };
  abstand.Lesen = [](const TFertigteilHZ& p) { return p.GetAbstand(); };
  TFertigteilHZ& p = ft_.Aktuell();
  const std::string minimum = karvelo::EingabeText(p.GetMinAbstand(), 10, 1);

  TUebernahme u = EingabeUebernehmen(abstand, "0,1", ft_);
  EXPECT_FALSE(u.Meldung.empty());
  EXPECT_EQ(Text(u, abstand.Name), minimum);
  u = EingabeUebernehmen(abstand, "50", ft_);
  EXPECT_EQ(u.Meldung,
            "„Wandabstand“: 50,0 ist hier nicht zulässig und wird nicht übernommen, es bleibt " +
                minimum + ".");
  EXPECT_FALSE(u.Geschrieben);
  EXPECT_EQ(Text(u, abstand.Name), minimum);
}

TEST_F(EingabeTest, ValueTheProjectFileWouldRefuseIsNotTakenAndSaysWhy) {
  // The line load on the panel top: any number is accepted by the row, but
  // the project file holds at most 10000 kN/m; a larger one would make every
  // later save fail.
  Row last;
  last.Name = "TE_FH_Eigenlast";
  last.Filter = Tastenfilter::MitVorzeichen;
  last.Stellen = 2;
  last.Setzen = [](TFertigteilHZ& p, float q) { p.SetEigenlast(q); };
  last.Lesen = [](const TFertigteilHZ& p) { return p.GetEigenlast(); };
  struct Fall {
    const char* text;
    bool geschrieben;
    const char* gezeigt;
  };
  for (const Fall& f : {Fall{"12,5", true, "12,50"}, Fall{"10000", true, "10000,00"},
                        Fall{"99999", false, "10000,00"}, Fall{"-10001", false, "10000,00"}}) {
    SCOPED_TRACE(f.text);
    const TUebernahme u = EingabeUebernehmen(last, f.text, ft_);
    EXPECT_EQ(u.Geschrieben, f.geschrieben);
    EXPECT_EQ(Text(u, last.Name), f.gezeigt);
    EXPECT_EQ(u.Meldung.empty(), f.geschrieben) << u.Meldung;
    if (!f.geschrieben) {
      EXPECT_TRUE(karvelo::Contains(u.Meldung, "nicht übernommen")) << u.Meldung;
      EXPECT_TRUE(karvelo::Contains(u.Meldung, "10000")) << u.Meldung;
      EXPECT_FALSE(karvelo::Contains(u.Meldung, "Datei wird nicht geöffnet")) << u.Meldung;
    }
  }
  // An object that fails the check for another value already is left to
  // the save's message: the edit still takes what it is given.
  ft_.Aktuell().DZo1().SetDrucklast(1e6f);
  EXPECT_TRUE(EingabeUebernehmen(last, "20", ft_).Geschrieben);
}

// An empty edit takes the row's replacement; a text that is no number
// never does: it is refused with the field named and the value kept.
TEST_F(EingabeTest, EmptyEditTakesTheReplacementUnreadableTextIsRefused) {
  Row e;
  e.Name = "TE_FH_Lage";
  e.Faktor = 10;
  e.Ersatz = 0;
  e.Setzen = [](TFertigteilHZ& p, float mm) { p.SetLage(mm); };
  e.Lesen = [](const TFertigteilHZ& p) { return p.GetLage(); };
  ft_.Aktuell().SetLage(120);
  TUebernahme u = EingabeUebernehmen(e, "-", ft_);
  EXPECT_FALSE(u.Geschrieben);
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetLage(), 120);
  EXPECT_EQ(Text(u, "TE_FH_Lage"), "12,0");
  EXPECT_EQ(
      u.Meldung,
      "„Lage der Linienlast“: „-“ ist keine Zahl. Der Wert wird nicht übernommen, es bleibt 12,0.");
  u = EingabeUebernehmen(e, " ", ft_);
  EXPECT_TRUE(u.Geschrieben);
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetLage(), 0);
  EXPECT_EQ(Text(u, "TE_FH_Lage"), "0,0");
  EXPECT_EQ(u.Meldung, "");
}

// A value the row or the model's setter raises or cuts is announced with
// the limit that is used; a refused value with the range the row knows.
TEST_F(EingabeTest, ValueOutsideTheLimitsIsAnnouncedWithTheLimitUsed) {
  Row dicke;  // the model cuts a thickness above 50 cm
  dicke.Name = "TE_FTGeo_Dicke";
  dicke.Faktor = 10;
  dicke.Setzen = [](TFertigteilHZ& p, float mm) { p.SetDicke(mm); };
  dicke.Lesen = [](const TFertigteilHZ& p) { return p.GetDicke(); };
  TUebernahme u = EingabeUebernehmen(dicke, "135", ft_);
  EXPECT_TRUE(u.Geschrieben);
  EXPECT_EQ(Text(u, dicke.Name), "50,0");
  EXPECT_EQ(u.Meldung,
            "„Dicke“: 135,0 ist größer als der größte zulässige Wert 50,0. Verwendet wird 50,0.");
  // "13.5" in a German locale is 13,5 cm, not 135.
  u = EingabeUebernehmen(dicke, "13.5", ft_);
  EXPECT_EQ(Text(u, dicke.Name), "13,5");
  EXPECT_EQ(u.Meldung, "");

  Row last;  // raised by the row, refused beyond a known range
  last.Name = "TE_FH_ZusatzGewicht";
  last.Filter = Tastenfilter::MitVorzeichen;
  last.Stellen = 2;
  last.Annahme = [](const TFertigteilHZ&, float q) {
    if (q > 100) return TPruefung::Ausserhalb(-5, 100);
    return TPruefung::Ja(q < -5 ? -5 : q);
  };
  last.Setzen = [](TFertigteilHZ& p, float q) { p.SetZusatzLast(q); };
  last.Lesen = [](const TFertigteilHZ& p) { return p.GetZusatzLast(); };
  u = EingabeUebernehmen(last, "-7", ft_);
  EXPECT_EQ(Text(u, last.Name), "-5,00");
  EXPECT_EQ(u.Meldung,
            "„Zusatzlast Eigengewicht“: -7,00 ist kleiner als der kleinste zulässige Wert "
            "-5,00. Verwendet wird -5,00.");
  u = EingabeUebernehmen(last, "101", ft_);
  EXPECT_FALSE(u.Geschrieben);
  EXPECT_EQ(u.Meldung,
            "„Zusatzlast Eigengewicht“: 101,00 liegt außerhalb des zulässigen Bereichs von "
            "-5,00 bis 100,00 und wird nicht übernommen, es bleibt -5,00.");

  // A sign the row turns by design is no limit; the messages speak English
  // in English.
  Row sog;
  sog.Name = "TE_Last_c_pe1_Sog";
  sog.Stellen = 2;
  sog.VorzeichenUmkehr = true;
  sog.Annahme = [](const TFertigteilHZ&, float c) { return TPruefung::Ja(c > 0 ? -c : c); };
  sog.Setzen = [](TFertigteilHZ& p, float c) { p.Set_c_pe1_Sog(c); };
  sog.Lesen = [](const TFertigteilHZ& p) { return p.Get_c_pe1_Sog(); };
  ft_.Aktuell().SetWindLastZone(5);
  EXPECT_EQ(EingabeUebernehmen(sog, "0,8", ft_).Meldung, "");
  globals_.English();
  EXPECT_EQ(EingabeUebernehmen(dicke, "x", ft_).Meldung,
            "\"Thickness\": \"x\" is not a number. The value is not taken; 13,5 stays.");
}

TEST_F(EingabeTest, EdgeDistanceRowPlacesThePartAndItsMirroredPartner) {
  TFertigteilHZ& p = ft_.Aktuell();
  ASSERT_FLOAT_EQ(p.GetBreite(), 4000);
  const float x2 = p.PKH2().GetPosX();

  // The partner's edit is enabled (unsymmetric): only the first hanger moves.
  TUebernahme u = EingabeUebernehmen(HaengerLinks(), "50", ft_, true);
  EXPECT_FLOAT_EQ(p.PKH1().GetPosX(), 1500);
  EXPECT_FLOAT_EQ(p.PKH2().GetPosX(), x2);
  EXPECT_EQ(u.Texte.size(), 1u);
  EXPECT_EQ(Text(u, "TE_A_HZA_Links"), "50,0");

  // Disabled (symmetric): the second hanger follows from the right edge and
  // its edit shows the same text.
  u = EingabeUebernehmen(HaengerLinks(), "65,5", ft_, false);
  EXPECT_FLOAT_EQ(p.PKH1().GetPosX(), 1345);
  EXPECT_FLOAT_EQ(p.PKH2().GetPosX(), -1345);
  EXPECT_EQ(Text(u, "TE_A_HZA_Links"), "65,5");
  EXPECT_EQ(Text(u, "TE_A_HZA_Rechts"), "65,5");

  // Half the panel length, 0 and unreadable texts are refused: both stay,
  // the stored distance comes back.
  for (const char* text : {"200", "0", "", "250"}) {
    SCOPED_TRACE(text);
    u = EingabeUebernehmen(HaengerLinks(), text, ft_, false);
    EXPECT_FALSE(u.Geschrieben);
    EXPECT_FLOAT_EQ(p.PKH1().GetPosX(), 1345);
    EXPECT_FLOAT_EQ(p.PKH2().GetPosX(), -1345);
    EXPECT_EQ(Text(u, "TE_A_HZA_Links"), "65,5");
  }
}

TEST_F(EingabeTest, VerticalDistanceFromTheBottomEdgeAndFurtherFieldsShownAgain) {
  Row e = karvelo::RandabstandEingabe<TFertigteilHZ>(
      "TE_A_DSU_Hoehe", Rand::Unten, [](const TFertigteilHZ& p) { return p.GetHoehe(); },
      [](const TFertigteilHZ& p) { return p.DZu1().GetPosY(); },
      [](TFertigteilHZ& p, float y) {
        p.DZu1().SetPosY(y);
        p.DZu2().SetPosY(y);
      });
  e.AuchZeigen.push_back(
      {"TE_A_DSO_Hoehe",
       [](const TFertigteilHZ& p) { return p.GetHoehe() / 2 - p.DZo1().GetPosY(); }, 10, 1});
  const TUebernahme u = EingabeUebernehmen(e, "40", ft_);
  EXPECT_FLOAT_EQ(ft_.Aktuell().DZu1().GetPosY(), -1100);
  EXPECT_FLOAT_EQ(ft_.Aktuell().DZu2().GetPosY(), -1100);
  ASSERT_EQ(u.Texte.size(), 2u);
  EXPECT_EQ(u.Texte[0].first, "TE_A_DSU_Hoehe");
  EXPECT_EQ(u.Texte[0].second, "40,0");
  EXPECT_EQ(Text(u, "TE_A_DSO_Hoehe"), "15,0");
  // No upper bound for a vertical distance, but above 0.
  EXPECT_FALSE(EingabeUebernehmen(e, "0", ft_).Geschrieben);
}

}  // namespace

namespace {

// Every numeric edit of the three pages has a name its messages use, in
// German and in English.
TEST_F(EingabeTest, EveryPageEditNamesItsFieldInBothLanguages) {
  std::vector<std::string> namen;
  for (const auto& z : karvelo::PKH_Eingabezeilen()) namen.push_back(z.Name);
  for (const auto& z : karvelo::PKE_Eingaben([] { return false; })) namen.push_back(z.Name);
  for (const karvelo::VKA_Rand r : karvelo::VKA_Raender)
    namen.push_back(karvelo::VKA_RandEingabe(r).Name);
  for (const auto art : {karvelo::VKA_LastArt::Zug, karvelo::VKA_LastArt::ZugQ,
                         karvelo::VKA_LastArt::Quer, karvelo::VKA_LastArt::QuerQ}) {
    namen.push_back(karvelo::VKA_LastEingabe(art, 11).Name);
  }
  // The channel page's own rows (app/seiten/VKA_Controller.cpp).
  for (const char* n : {"TE_VKA_Bolzenanzahl", "TE_VKA_Hebelarm", "CB_VKA_staendig",
                        "CB_VKA_veraenderlich", "TE_VKA_BewehrungAnzahl", "TE_VKA_BewehrungAbstand",
                        "TE_VKA_Sonderlaenge", "VKA_TE_Abstand_0"}) {
    namen.push_back(n);
  }
  ASSERT_GT(namen.size(), 60u);
  for (const std::string& n : namen) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(karvelo::FeldnameBekannt(n));
    const std::string deutsch = karvelo::Feldname(n);
    const std::string englisch = [&] {
      const karvelo::SprachBereich sprache(karvelo::kEnglisch);
      return karvelo::Feldname(n);
    }();
    EXPECT_FALSE(deutsch.empty());
    EXPECT_FALSE(englisch.empty());
    EXPECT_EQ(deutsch.find('%'), std::string::npos);
  }
  EXPECT_EQ(karvelo::Feldname("VKA_TE_ZuglastQ_11"), "Schraube 12: veränderliche Zuglast");
  EXPECT_EQ(karvelo::Feldname("TE_DZu2_Last_D_uwSk"), "Abstützung unten 2, Windsog");
}

}  // namespace
