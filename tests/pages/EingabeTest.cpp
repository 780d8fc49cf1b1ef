// How the pages take numbers, without widgets: the key filters, the reading
// of typed numbers, edges and centre, and the commit of edit rows (scope,
// unit, decimals, acceptance, refusal shows the stored value, the mirrored
// partner).

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "document/Familie.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/Eingabe.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::EingabeUebernehmen;
using karvelo::Folge;
using karvelo::Geltung;
using karvelo::Objektliste;
using karvelo::Rand;
using karvelo::TastenWirkung;
using karvelo::Tastenfilter;
using karvelo::TEingabe;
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
    e.Baum = true;
    e.Nachher = Folge::Anker;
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
      {"other separator discarded", U, ".", false, "12", ",", V},
      {"point style takes the point", U, ".", false, "12", ".", D},
      {"point style refuses the comma", U, ",", false, "12", ".", V},
      {"second separator", U, ",", false, "1,2", ",", V},
      {"second separator, whole text selected", S, ",", false, "12,5", ",", V},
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
  EXPECT_EQ(karvelo::TasteFiltern(Tastenfilter::Alle, "x", true, "", ","), TastenWirkung::Durchlassen);
}

// --- Numbers --------------------------------------------------------------------------------

TEST_F(EingabeTest, TypedNumbersAreReadWithTheLocalesSeparatorOnly) {
  struct Fall {
    const char* text;
    Zahlart art;
    const char* komma;
    std::optional<double> erwartet;
  };
  const auto D = Zahlart::Dezimal, G = Zahlart::Ganzzahl;
  const Fall faelle[] = {
      {"12,5", D, ",", 12.5},      {"12.5", D, ".", 12.5},     {"12.5", D, ",", std::nullopt},
      {"12,5", D, ".", std::nullopt},
      {"-0,8", D, ",", -0.8},      {" 3 ", D, ",", 3.0},       {",5", D, ",", 0.5},
      {"5,", D, ",", 5.0},         {"", D, ",", std::nullopt}, {"-", D, ",", std::nullopt},
      {",", D, ",", std::nullopt}, {"1-2", D, ",", std::nullopt},
      {"--1", D, ",", std::nullopt}, {"1,2,3", D, ",", std::nullopt},
      {"1.000", D, ",", std::nullopt},  // a group separator is no number
      {"1e5", D, ",", std::nullopt},      {"0x10", D, ",", std::nullopt},
      {"1 000", D, ",", std::nullopt},
      {"99999999999999999999999999999999999999999", D, ",", std::nullopt},  // beyond float
      {"1234", G, ",", 1234.0},    {"-7", G, ",", -7.0},       {"12,0", G, ",", std::nullopt},
      {"99999999999", G, ",", std::nullopt},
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
      {Rand::Links, 4000, 800, 1200},   {Rand::Rechts, 4000, 800, -1200},
      {Rand::Oben, 3000, 150, 1350},    {Rand::Unten, 3000, 150, -1350},
      {Rand::Links, 4000, 2000, 0},     {Rand::Rechts, 4000, 1999, -1},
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

// --- Commit -------------------------------------------------------------------------------------------

TEST_F(EingabeTest, CommitWritesInModelUnitsAndShowsTheStoredValue) {
  struct Fall {
    const char* text;
    bool geschrieben;
    float hoehe;        // mm afterwards
    const char* zeigt;  // the edit's text afterwards
  };
  const Fall faelle[] = {
      {"350", true, 3500, "350,0"},
      {"312,34", true, 3123.4f, "312,3"},
      {"300", false, 3000, "300,0"},  // equal to the stored height
      {"0", false, 3000, "300,0"},
      {"abc", false, 3000, "300,0"},
      {"", false, 3000, "300,0"},
      {"1-2", false, 3000, "300,0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    Objektliste<TFertigteilHZ> ft;
    const TUebernahme u = EingabeUebernehmen(Hoehe(), f.text, ft);
    EXPECT_EQ(u.Geschrieben, f.geschrieben);
    EXPECT_FLOAT_EQ(ft.Aktuell().GetHoehe(), f.hoehe);
    ASSERT_EQ(u.Texte.size(), 1u);
    EXPECT_EQ(Text(u, "TE_FTGeo_Hoehe"), f.zeigt);
    EXPECT_TRUE(u.Meldung.empty());
    // The follow-up runs after every commit, also a refused one.
    EXPECT_EQ(u.Nachher, Folge::Anker);
    EXPECT_TRUE(u.Baum);
  }
}

TEST_F(EingabeTest, PointStyleReadsAndShowsPoints) {
  globals_.PointStyle();
  const TUebernahme u = EingabeUebernehmen(Hoehe(), "312.5", ft_);
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 3125);
  EXPECT_EQ(Text(u, "TE_FTGeo_Hoehe"), "312.5");
  EXPECT_EQ(Text(EingabeUebernehmen(Hoehe(), "250,0", ft_), "TE_FTGeo_Hoehe"), "312.5");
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
  EXPECT_TRUE(u.Meldung.empty());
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

TEST_F(EingabeTest, UnreadableTextTakesTheReplacementWhereTheRowHasOne) {
  Row e;
  e.Name = "TE_FH_Lage";
  e.Faktor = 10;
  e.Ersatz = 0;
  e.Setzen = [](TFertigteilHZ& p, float mm) { p.SetLage(mm); };
  e.Lesen = [](const TFertigteilHZ& p) { return p.GetLage(); };
  ft_.Aktuell().SetLage(120);
  const TUebernahme u = EingabeUebernehmen(e, "-", ft_);
  EXPECT_TRUE(u.Geschrieben);
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetLage(), 0);
  EXPECT_EQ(Text(u, "TE_FH_Lage"), "0,0");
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
  e.AuchZeigen.push_back({"TE_A_DSO_Hoehe",
                          [](const TFertigteilHZ& p) { return p.GetHoehe() / 2 - p.DZo1().GetPosY(); },
                          10, 1});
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

TEST_F(EingabeTest, BoundRowsFollowTheFamilyTheyAreGivenAtEachCommit) {
  Objektliste<TFertigteilHZ> andere;
  Objektliste<TFertigteilHZ>* jetzt = &ft_;
  const karvelo::TEingabeBindung b =
      karvelo::Binden<TFertigteilHZ>(Hoehe(), [&]() -> Objektliste<TFertigteilHZ>& { return *jetzt; });
  EXPECT_EQ(b.Name, "TE_FTGeo_Hoehe");
  EXPECT_EQ(b.Filter, Tastenfilter::Vorzeichenlos);
  b.Uebernehmen("280", true);
  jetzt = &andere;
  b.Uebernehmen("260", true);
  EXPECT_FLOAT_EQ(ft_.Aktuell().GetHoehe(), 2800);
  EXPECT_FLOAT_EQ(andere.Aktuell().GetHoehe(), 2600);
}

}  // namespace
