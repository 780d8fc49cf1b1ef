// The example projects of tests/data/beispiele: they are what the generator
// makes, open without any note, and save back to the very bytes they were
// read from; the older single-family file is read as Windows-1252 and the
// families it does not hold keep their objects.
//
// KARVELO_GOLDEN_UPDATE=1 writes the files from the generator
// (tests/e2e/Beispielprojekte.cpp); review the difference before committing.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "document/Dokument.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/HZErgebnis.h"
#include "pages/PKE_Ansicht.h"
#include "pages/PKH_Ansicht.h"
#include "pages/StandardObjekte.h"
#include "pages/VKA_Ansicht.h"
#include "pages/VKA_Eingaben.h"
#include "report/Berichte.h"
#include "report/PdfWriter.h"
#include "tests/e2e/Beispielprojekte.h"
#include "tests/e2e/E2EHilfen.h"
#include "tests/e2e/MarkenPruefung.h"
#include "tests/support/ErgebnisText.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::Beispiel;
using karvelo::test::BeispielDateiname;
using karvelo::test::BeispielPfad;
using karvelo::test::DateiLesen;

class BeispielprojekteTest : public karvelo::test::GlobalsTest,
                             public ::testing::WithParamInterface<Beispiel> {};

std::string ParamName(const ::testing::TestParamInfo<Beispiel>& info) {
  std::string n = BeispielDateiname(info.param);
  return n.substr(0, n.find('.'));
}

TEST_P(BeispielprojekteTest, FileIsWhatTheGeneratorMakes) {
  const std::string text = karvelo::test::BeispielDateiText(GetParam());
  if (std::getenv("KARVELO_GOLDEN_UPDATE") != nullptr) {
    std::filesystem::create_directories(
        std::filesystem::path(BeispielPfad(GetParam())).parent_path());
    std::ofstream(BeispielPfad(GetParam()), std::ios::binary) << text;
  }
  EXPECT_TRUE(DateiLesen(BeispielPfad(GetParam())) == text)
      << BeispielPfad(GetParam())
      << " differs from what the generator makes; rerun with KARVELO_GOLDEN_UPDATE=1 and review";
}

// Opened as the window opens it (a document with the default objects named
// as at start), nothing to note, nothing read-only; saved under its path, the
// file keeps every byte.
TEST_P(BeispielprojekteTest, OpensWithoutNotesAndSavesBackToTheSameBytes) {
  karvelo::test::Arbeitsordner ordner;
  const std::string pfad = ordner.Kopie(BeispielPfad(GetParam()));
  const std::string vorher = DateiLesen(pfad);
  karvelo::Dokument d;
  karvelo::StandardObjekteBenennen(d);
  const karvelo::DateiErgebnis e = d.DateiLaden(pfad);
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  EXPECT_TRUE(e.Hinweise.empty()) << karvelo::Join(e.Hinweise, "\n");
  EXPECT_FALSE(d.Datei.NurLesen());
  const bool alt = GetParam() == Beispiel::Altbestand;
  EXPECT_EQ(e.Gelesen, (std::array<bool, 3>{true, !alt, !alt}));
  if (alt) {
    // The hanger section of the generator's project, read from code page
    // 1252 (the other families keep the window's default objects).
    karvelo::Dokument g;
    karvelo::test::BeispielFuellen(g, Beispiel::Altbestand);
    auto hz = [](const std::string& t) { return t.substr(0, t.find("\r\nfej\r\n")); };
    EXPECT_EQ(hz(d.DateiText()), hz(g.DateiText()));
    EXPECT_EQ(d.FT[0].PlattenName, "Giebel Süd");
    EXPECT_EQ(d.FT[2].PlattenName, "Öffnung Hof");
    EXPECT_EQ(d.ProjDaten.GetBauvorhaben(), "Wohnhaus Große Straße");
    // Saved, it becomes a project of the current format: it reopens
    // without a note and saves to its own bytes from then on.
    const std::string neu = ordner.Pfad("altbestand.krv");
    ASSERT_TRUE(d.DateiSpeichern(neu).Ok());
    d.Schliessen();
    karvelo::Dokument wieder;
    const karvelo::DateiErgebnis w = wieder.DateiLaden(neu);
    ASSERT_TRUE(w.Ok()) << w.Meldung;
    EXPECT_TRUE(w.Hinweise.empty());
    EXPECT_TRUE(wieder.DateiText() == DateiLesen(neu));
    return;
  }
  EXPECT_TRUE(d.DateiText() == vorher);
  ASSERT_TRUE(d.DateiSpeichern().Ok());
  EXPECT_TRUE(DateiLesen(pfad) == vorher);
}

// What the engineer sees of a project: the result structure of every
// object of the three families, and the text of the four reports with every
// section (in-house mode) and every panel.
struct Gesehen {
  std::string Ergebnisse;
  std::array<std::string, karvelo::kBerichtArten> Berichte;
  // The verdict of every check: each light of each object's page, and each
  // proof mark of each report page, in the order they are drawn.
  std::string Urteile;
};

// The lights of a page view, one line each.
std::string Lichter(const karvelo::TSeitenAnsicht& a) {
  static const char* namen[] = {"keine", "gruen", "gelb", "rot", "weiss"};
  std::string out;
  for (const auto& [name, licht] : a.Lichter) {
    out += "  " + name + " " + namen[static_cast<int>(licht)] + "\n";
  }
  return out;
}

// The proof marks of a laid-out report: per page, the pictures of the marks
// as drawn, by name, with where they stand (whole mm).
std::string Marken(const karvelo::PdfWriter& QP) {
  static const char* namen[] = {"HakenPositiv", "HakenNegativ", "WarnungGelb", "WarnungRot",
                                "StopHand"};
  static const std::vector<std::string> bilder = [] {
    std::vector<std::string> v;
    for (const char* n : namen) v.emplace_back(karvelo::OpenResource(n));
    return v;
  }();
  std::string out;
  for (int32_t s = 1; s <= QP.PageCount(); ++s) {
    for (const karvelo::PdfOp& op : QP.Page(s).ops) {
      if (op.kind != karvelo::PdfOpKind::Image || op.image <= 0 ||
          static_cast<std::size_t>(op.image) > QP.Images().size()) {
        continue;
      }
      const std::string& daten = QP.Images()[static_cast<std::size_t>(op.image - 1)].data;
      for (std::size_t k = 0; k < bilder.size(); ++k) {
        if (daten != bilder[k]) continue;
        out += "  Seite " + std::to_string(s) + ": " + namen[k] + " bei " +
               std::to_string(std::lround(op.x)) + "," + std::to_string(std::lround(op.y)) + "\n";
      }
    }
  }
  return out;
}

Gesehen Sehen(karvelo::Dokument& d, const karvelo::test::Arbeitsordner& ordner,
              const std::string& name) {
  Gesehen g;
  for (auto& p : d.FT.Objekte) {
    p->Drucken = true;
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r)
      p->Bauteil(r).Drucken = true;
  }
  for (auto& p : d.FE.Objekte) {
    p->Drucken = true;
    for (auto& a : p->PKE) a->Drucken = true;
  }
  for (auto& p : d.FM.Objekte) p->Drucken = true;
  using karvelo::test::ErgebnisText;
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i)
    g.Ergebnisse += "== FT " + d.FT[i].PlattenName + "\n" + ErgebnisText(PKH_Ergebnis(d.FT[i]));
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i)
    g.Ergebnisse += "== FE " + d.FE[i].PlattenName + "\n" + ErgebnisText(PKE_Ergebnis(d.FE[i]));
  for (int32_t i = 0; i < d.FM.Anzahl(); ++i)
    g.Ergebnisse += "== FM " + d.FM[i].PlattenName + "\n" + ErgebnisText(VKA_Ergebnis(d.FM[i]));
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i)
    g.Urteile += "== FT " + d.FT[i].PlattenName + "\n" +
                 Lichter(karvelo::PKH_Ansicht(PKH_Ergebnis(d.FT[i])));
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i)
    g.Urteile += "== FE " + d.FE[i].PlattenName + "\n" +
                 Lichter(karvelo::PKE_Ansicht(PKE_Ergebnis(d.FE[i])));
  for (int32_t i = 0; i < d.FM.Anzahl(); ++i)
    g.Urteile += "== FM " + d.FM[i].PlattenName + "\n" +
                 Lichter(karvelo::VKA_Ansicht(VKA_Ergebnis(d.FM[i])));
  for (int32_t art = 0; art < karvelo::kBerichtArten; ++art) {
    const karvelo::BerichtAngabe& b = karvelo::Berichte()[static_cast<std::size_t>(art)];
    if (!b.Einstieg) continue;
    const std::string pfad = ordner.Pfad(name + "-" + std::to_string(art) + ".pdf");
    const std::vector<bool> alle(static_cast<std::size_t>(b.Abschnitte), true);
    if (!b.Einstieg(
            d, alle, pfad, [](const std::string&) {}, karvelo::test::ScopedGlobals::Settings(),
            nullptr)) {
      g.Berichte[static_cast<std::size_t>(art)] = "<not written>";
      continue;
    }
    g.Berichte[static_cast<std::size_t>(art)] = karvelo::test::PdfLesen(pfad).Text.toStdString();
    karvelo::PdfWriter QP;
    karvelo::BerichtAufbauen(b.Art, d, alle, SpracheOffset, QP);
    g.Urteile += "== " + std::string(b.DateiName) + "\n" + Marken(QP);
    karvelo::test::MarkenPruefen(d, b.Art);
  }
  return g;
}

// Two texts are the same line by line: the same words, and numbers that
// differ by no more than the file's storage explains. The project file keeps
// its inputs to 3 decimals (and the loads a panel takes from the panel it
// carries), so a value computed from a reopened project may differ by about
// 0,0005 of an input and a printed value may round the other way: a number
// may move by one unit of its last printed digit, by 0,002 or by 0,01 % of
// itself, whichever is most. On failure the first differing line.
::testing::AssertionResult GleicherTextInZahlen(const std::string& vorher,
                                                const std::string& nachher, char komma) {
  const std::regex zahl(komma == ',' ? R"(-?\d+(?:,\d+)?)" : R"(-?\d+(?:\.\d+)?(?:e[-+]?\d+)?)");
  const std::vector<std::string> a = karvelo::SplitLines(vorher);
  const std::vector<std::string> b = karvelo::SplitLines(nachher);
  const auto gleich = [&](const std::string& x, const std::string& y) {
    if (std::regex_replace(x, zahl, "#") != std::regex_replace(y, zahl, "#")) return false;
    std::sregex_iterator i(x.begin(), x.end(), zahl), j(y.begin(), y.end(), zahl), ende;
    for (; i != ende && j != ende; ++i, ++j) {
      const std::string p = i->str(), q = j->str();
      if (p == q) continue;
      double u = 0, v = 0;
      if (!karvelo::ParseDecimal(p, u) || !karvelo::ParseDecimal(q, v)) return false;
      const std::size_t k = p.find(komma);
      const int stellen =
          k == std::string::npos || komma == '.' ? 0 : static_cast<int>(p.size() - k - 1);
      const double einheit = komma == ',' ? std::pow(10.0, -stellen) * 1.0001 : 0;
      if (std::fabs(u - v) > std::max({einheit, 2e-3, 1e-4 * std::fabs(u)})) return false;
    }
    return true;
  };
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "<end>";
    const std::string y = i < b.size() ? b[i] : "<end>";
    if (!gleich(x, y)) {
      return ::testing::AssertionFailure()
             << "line " << i + 1 << ": \"" << x << "\" became \"" << y << "\"";
    }
  }
  return ::testing::AssertionSuccess();
}

// Saving and reopening changes nothing an engineer sees: every result of
// every object and every value the reports print are the same before saving
// and after reopening, and every verdict exactly: each light of each page
// and each proof mark of each report (a utilisation that moves from
// 100,0 % to 100,1 % is within the numbers' tolerance, but turns a tick
// into a warning). (A wind anchor once came back with the permissible
// load of its built-in part at the new anchor's 5,25 kN, and its report row
// read 192,6 % with a cross.)
TEST_P(BeispielprojekteTest, ResultsAndReportsAreTheSameAfterSavingAndReopening) {
  globals_.InHouse();
  karvelo::test::Arbeitsordner ordner;
  karvelo::Dokument vorher;
  karvelo::StandardObjekteBenennen(vorher);
  karvelo::test::BeispielFuellen(vorher, GetParam());
  karvelo::Dokument wieder;
  karvelo::StandardObjekteBenennen(wieder);
  const karvelo::DateiErgebnis e = wieder.AusText(vorher.DateiText());
  ASSERT_TRUE(e.Ok()) << e.Meldung;

  const Gesehen a = Sehen(vorher, ordner, "vorher");
  const Gesehen b = Sehen(wieder, ordner, "wieder");
  EXPECT_TRUE(GleicherTextInZahlen(a.Ergebnisse, b.Ergebnisse, '.'));
  EXPECT_NE(a.Urteile.find("HakenPositiv"), std::string::npos) << "no proof mark read";
  EXPECT_EQ(a.Urteile, b.Urteile);
  for (std::size_t art = 0; art < a.Berichte.size(); ++art) {
    SCOPED_TRACE(karvelo::Berichte()[art].DateiName);
    EXPECT_FALSE(a.Berichte[art].empty());
    EXPECT_TRUE(GleicherTextInZahlen(a.Berichte[art], b.Berichte[art], ','));
  }
}

INSTANTIATE_TEST_SUITE_P(Beispiele, BeispielprojekteTest,
                         ::testing::ValuesIn(karvelo::test::kBeispiele), ParamName);

// What the examples hold is what their description promises, so the window
// tests reach every kind of part.
TEST(BeispielprojekteInhaltTest, ExamplesHoldEveryKindOfPart) {
  karvelo::test::ScopedGlobals globals;
  karvelo::Dokument f;
  karvelo::test::BeispielFuellen(f, Beispiel::Fassade);
  std::set<std::string> klassen;
  bool kanal = false, zusatz = false, oeffnung = false, aufdickung = false;
  for (const auto& p : f.FT.Objekte) {
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r) {
      klassen.insert(p->Bauteil(r).GetAnkerName().substr(0, 5));
    }
    kanal = kanal || !p->PKH1().Einbauteil.empty();
    zusatz = zusatz || p->GetZusPlattenIndex() >= 0;
    for (const TVerformung& v : p->Form) (v.GetDicke() > 0 ? aufdickung : oeffnung) = true;
  }
  for (const char* k : {"PK-DS", "PK-VD", "PK-ZH", "PK-ZW", "PK-WA", "PK-H1", "PK-H2"}) {
    EXPECT_TRUE(klassen.count(k) > 0) << k << " in " << ::testing::PrintToString(klassen);
  }
  EXPECT_TRUE(kanal);
  EXPECT_TRUE(zusatz);
  EXPECT_TRUE(oeffnung);
  EXPECT_TRUE(aufdickung);
  EXPECT_EQ(f.ProjDaten.Ansichten.size(), 2u);

  karvelo::Dokument b;
  karvelo::test::BeispielFuellen(b, Beispiel::Bruestung);
  for (const auto& p : b.FE.Objekte) {
    EXPECT_EQ(p->GetWindLastZone(), 4);
    EXPECT_TRUE(p->WindHinweis().Leer()) << p->PlattenName;
  }

  karvelo::Dokument s;
  karvelo::test::BeispielFuellen(s, Beispiel::Schienen);
  bool justierbar = false, fest = false;
  for (const auto& e : s.FM.Objekte) {
    (e->VKA.GetJustierung() ? justierbar : fest) = true;
  }
  EXPECT_TRUE(justierbar);
  EXPECT_TRUE(fest);
}

// Every channel element of the examples holds a screw its profile offers, so
// the page selects its thread and material (an unoffered thread left the
// thread combo empty while the approval box named it).
TEST(BeispielprojekteInhaltTest, ChannelScrewsAreOnesTheirProfileOffers) {
  karvelo::test::ScopedGlobals globals;
  karvelo::Dokument s;
  karvelo::test::BeispielFuellen(s, Beispiel::Schienen);
  ASSERT_FALSE(s.FM.Objekte.empty());
  for (const auto& e : s.FM.Objekte) {
    SCOPED_TRACE(e->PlattenName);
    const std::string& profil = e->VKA.GetName();
    const karvelo::TSeitenAnsicht a = karvelo::VKA_PlatteNeuAnsicht(*e);
    const std::vector<std::string>& gewinde = a.Listen.at("CB_VKA_Schraube");
    const std::string& gewaehlt = a.AuswahlText.at("CB_VKA_Schraube");
    EXPECT_NE(std::find(gewinde.begin(), gewinde.end(), gewaehlt), gewinde.end())
        << gewaehlt << " on " << profil;
    const std::optional<std::string> fest = karvelo::VKA_MaterialFest(profil, e->VTR.GetGewinde());
    if (fest) {
      EXPECT_EQ(e->VTR.GetMaterial(), *fest);
    }
  }
}

}  // namespace
