// Parts that their type puts on the panel's edge (a PK-ZW tooth anchor on
// the outer face, a dowel) stay on it: no placing step of the hanger page
// moves them off it, a bound that only another place of them could keep
// stays broken and is named with why, and every step that moves a part
// names the field it changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "dialoglogik/AnkerLogik.h"
#include "dialoglogik/DialogAufrufe.h"
#include "dialoglogik/FT_TypLogik.h"
#include "dialoglogik/ZahnhalteAnkerLogik.h"
#include "document/ProjektDatei.h"
#include "model/panel/Baumangel.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/Bedienung.h"
#include "pages/Feldnamen.h"
#include "pages/PKH_Eingaben.h"
#include "pages/PKH_Teilwechsel.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace pkh_randteile_test {

namespace {

using karvelo::Contains;
using karvelo::Familie;
using Z = TFertigteilHZ::Zeile;

// "Abstützungen oben über dem Kopf des Hängezugankers".
constexpr int32_t kUeberKopf = 9919;
// " (die Teile sitzen am Plattenrand und können nicht versetzt werden)".
constexpr const char* kAmRandGrund = "die Teile sitzen am Plattenrand";

karvelo::TEingabe<TFertigteilHZ> Zeile(const std::string& name) {
  for (const auto& z : karvelo::PKH_Eingabezeilen()) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return karvelo::PKH_Eingabezeilen().front();
}

karvelo::TFolgen Bedienen(karvelo::TProjektEditor& ed, const std::string& control,
                          const karvelo::DialogAufrufe& dialoge = {},
                          const karvelo::TBedienEreignis& e = {}) {
  for (const auto& z : karvelo::PKH_Bedienungen()) {
    if (z.Control == control) return ed.Bedienen(Familie::HZ, z, e, dialoge);
  }
  ADD_FAILURE() << "no row " << control;
  return {};
}

karvelo::TFolgen Typen(karvelo::TProjektEditor& ed, const std::string& oben,
                       const std::string& haenger, const std::string& unten) {
  karvelo::DialogAufrufe dialoge;
  dialoge.FT_TypWaehlen = [=](karvelo::FT_TypAuswahl& a) {
    a.DZo = oben;
    a.PKH = haenger;
    a.DZu = unten;
    return true;
  };
  return Bedienen(ed, "Btn_PKH_Fertigteil", dialoge);
}

// Whether the pair of `erste` stands on its edge (the top edge for the
// upper pair, the bottom edge for the lower one), both parts.
bool AufDemRand(const TFertigteilHZ& p, int32_t erste) {
  const float y = erste == Z::kDZo1 ? p.GetHoehe() / 2 : -p.GetHoehe() / 2;
  return p.Bauteil(erste).GetPosY() == y && p.Bauteil(erste + 1).GetPosY() == y;
}

bool Bricht(const TFertigteilHZ& p, int32_t text) {
  for (const TBaumangel& m : p.Baumaengel()) {
    if (m.Text == text) return true;
  }
  return false;
}

class PKH_RandteileTest : public karvelo::test::GlobalsTest {};

// The cases of the report: a new panel 300 cm wide, the fastening types
// with PK-ZW tooth anchors above (and below), a wall distance of 8 cm, then
// "Pos. anpassen", a lower panel and the automatic level. The upper tooth
// anchors sit on the top edge, above the head of the "A" hanger: no place
// of theirs keeps that bound, so it stays broken and named with why.
TEST_F(PKH_RandteileTest, NoPlacingStepMovesEdgePartsOffTheirEdge) {
  struct Fall {
    const char* was;
    const char* unten;  // the lower key of the fastening types
    const char* hoehe;  // the panel's height, cm
  };
  const Fall faelle[] = {
      {"ZW / H1A / DS on 200 cm", "DS", "200"},
      {"ZW / H1A / ZW on 200 cm", "ZW", "200"},
      {"ZW / H1A / DS on 350 cm", "DS", "350"},
      {"ZW / H1A / ZW on 350 cm", "ZW", "350"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    karvelo::TProjektEditor ed;
    ed.PKH_PlatteZeigen();
    ed.AnkerNeu(Familie::HZ);
    ed.Eingabe(Zeile("TE_FTGeo_Breite"), "300");
    ed.Eingabe(Zeile("TE_FTGeo_Hoehe"), f.hoehe);
    Typen(ed, "ZW", "H1A", f.unten);
    ed.Eingabe(Zeile("TE_FTGeo_Abstand"), "8");
    const TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
    const bool untenAmRand = std::string(f.unten) == "ZW";
    const auto amRand = [&](const std::string& schritt) {
      EXPECT_TRUE(AufDemRand(p, Z::kDZo1)) << schritt << ": " << p.DZo1().GetPosY();
      if (untenAmRand) {
        EXPECT_TRUE(AufDemRand(p, Z::kDZu1)) << schritt;
      }
    };
    amRand("wall distance");
    ASSERT_TRUE(Bricht(p, kUeberKopf));

    karvelo::TFolgen r = Bedienen(ed, "Btn_PKH_PositionSetzen");
    amRand("Pos. anpassen");
    EXPECT_TRUE(Bricht(p, kUeberKopf));
    EXPECT_FALSE(Contains(r.Meldung, "„Abstützung oben Höhe“")) << r.Meldung;
    EXPECT_TRUE(Contains(r.Meldung,
                         "Abstützungen oben über dem Kopf des Hängezugankers: 103 mm "
                         "darüber statt darunter (" +
                             std::string(kAmRandGrund)))
        << r.Meldung;

    r = ed.Eingabe(Zeile("TE_FTGeo_Hoehe"), "150");
    amRand("height 150 cm");
    EXPECT_TRUE(Bricht(p, kUeberKopf));
    EXPECT_FALSE(Contains(r.Meldung, "„Abstützung oben Höhe“")) << r.Meldung;

    r = Bedienen(ed, "Btn_PKH_LastStufe");
    amRand("automatic level");
    EXPECT_TRUE(Bricht(p, kUeberKopf));
  }
}

// A file of an earlier version may hold a tooth anchor of the outer face
// off the edge (its height field disabled, so the user cannot put it
// back): "Pos. anpassen" and a new panel height put it on its edge, and
// say so.
TEST_F(PKH_RandteileTest, AnEdgePartHeldOffItsEdgeGoesBackNamed) {
  for (const char* schritt : {"Pos. anpassen", "height"}) {
    SCOPED_TRACE(schritt);
    karvelo::TProjektEditor ed;
    ed.PKH_PlatteZeigen();
    ed.AnkerNeu(Familie::HZ);
    Typen(ed, "ZW", "H1", "DS");
    TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
    ASSERT_TRUE(AufDemRand(p, Z::kDZo1));
    const float innen = p.GetHoehe() / 2 - 150;
    p.DZo1().SetPosY(innen);
    p.DZo2().SetPosY(innen);
    ed.AnkerNeu(Familie::HZ);
    const karvelo::TFolgen r = std::string(schritt) == "height"
                                   ? ed.Eingabe(Zeile("TE_FTGeo_Hoehe"), "250")
                                   : Bedienen(ed, "Btn_PKH_PositionSetzen");
    EXPECT_TRUE(AufDemRand(p, Z::kDZo1)) << p.DZo1().GetPosY();
    EXPECT_TRUE(Contains(r.Meldung, "„Abstützung oben Höhe“: 0,0 cm statt 15,0 cm vom Rand"))
        << r.Meldung;
  }
}

// The file the previous version wrote after "Pos. anpassen": a panel 300 x
// 200 cm, ZW / H1A / DS, wall distance 8 cm, its upper tooth anchors 150 mm
// inside the panel (at 850 mm of H/2 = 1000 mm). It opens with them on the
// top edge, the note naming each height moved with both values and the
// bound the edge breaks; the page shows them there, every placing step
// keeps them there, and the project saved opens again without a note.
// Regression: it opened passing with the height field showing 15,0 cm,
// disabled, without a note, and the hanger chooser and the automatic level
// kept them 150 mm inside, naming the bound as one of parts on the edge.
TEST_F(PKH_RandteileTest, AFileHoldingAnEdgePartOffItsEdgeOpensWithItOnItsEdgeNamed) {
  const std::string ordner = karvelo::test::EigenerOrdner("karvelo-randteile").string();
  const std::string datei = ordner + "/innen.krv";
  {
    karvelo::TProjektEditor ed;
    ed.PKH_PlatteZeigen();
    ed.AnkerNeu(Familie::HZ);
    ed.Eingabe(Zeile("TE_FTGeo_Breite"), "300");
    ed.Eingabe(Zeile("TE_FTGeo_Hoehe"), "200");
    Typen(ed, "ZW", "H1A", "DS");
    ed.Eingabe(Zeile("TE_FTGeo_Abstand"), "8");
    TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
    p.DZo1().SetPosY(850);
    p.DZo2().SetPosY(850);
    p.Neuberechnen();
    ASSERT_FALSE(Bricht(p, kUeberKopf));
    ed.Speichern(datei);
    ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
    ed.Schliessen();
  }
  karvelo::TProjektEditor ed;
  ed.Oeffnen(datei);
  ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
  const TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
  EXPECT_TRUE(AufDemRand(p, Z::kDZo1)) << p.DZo1().GetPosY();
  ASSERT_EQ(ed.LetzteDatei().Hinweise.size(), 1u);
  const std::string& hinweis = ed.LetzteDatei().Hinweise.front();
  EXPECT_TRUE(Contains(hinweis, "wurde beim Öffnen angepasst")) << hinweis;
  for (const char* seite : {"links", "rechts"}) {
    EXPECT_TRUE(Contains(hinweis, std::string("(Abstützung oben ") + seite +
                                      ": Lage senkrecht): 1000 statt 850 aus der Datei"))
        << hinweis;
  }
  EXPECT_TRUE(Bricht(p, kUeberKopf));
  EXPECT_TRUE(Contains(hinweis,
                       "die Teile am Plattenrand stehen jetzt dort; damit nicht "
                       "eingehalten: Abstützungen oben über dem Kopf des "
                       "Hängezugankers: "))
      << hinweis;
  // The page shows them on the edge.
  karvelo::TSeitenAnsicht a = ed.PKH_PlatteZeigen().Ansicht;
  for (const auto& [f, v] : ed.AnkerNeu(Familie::HZ).Ansichten) {
    for (const auto& [n, t] : v.Texte) a.Texte[n] = t;
  }
  EXPECT_EQ(a.Texte.at("TE_A_DSO_Hoehe").Text, "0,0");
  // Every placing step keeps them there.
  karvelo::DialogAufrufe dialoge;
  dialoge.AnkerWaehlen = [](karvelo::AnkerAuswahl& w) {
    w.Anker = karvelo::AnkerAusKnopf("RB_H1A_16");
    return true;
  };
  const std::pair<const char*, std::function<karvelo::TFolgen()>> schritte[] = {
      {"types", [&] { return Typen(ed, "ZW", "H1A", "DS"); }},
      {"hanger chooser", [&] { return Bedienen(ed, "Btn_PKH_Anker", dialoge); }},
      {"automatic level", [&] { return Bedienen(ed, "Btn_PKH_LastStufe"); }},
      {"Pos. anpassen", [&] { return Bedienen(ed, "Btn_PKH_PositionSetzen"); }},
      {"wall distance", [&] { return ed.Eingabe(Zeile("TE_FTGeo_Abstand"), "9"); }},
  };
  for (const auto& [was, schritt] : schritte) {
    const karvelo::TFolgen r = schritt();
    EXPECT_TRUE(AufDemRand(p, Z::kDZo1)) << was << ": " << p.DZo1().GetPosY() << "\n" << r.Meldung;
  }
  ed.Speichern(datei);
  ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
  ed.Schliessen();
  karvelo::TProjektEditor wieder;
  wieder.Oeffnen(datei);
  ASSERT_TRUE(wieder.LetzteDatei().Ok()) << wieder.LetzteDatei().Meldung;
  EXPECT_TRUE(wieder.LetzteDatei().Hinweise.empty())
      << karvelo::Join(wieder.LetzteDatei().Hinweise, "\n");
  wieder.Schliessen();
  std::error_code fehler;
  std::filesystem::remove_all(ordner, fehler);
}

// The same panel with only its upper left tooth anchor 150 mm inside (850
// of 1000 mm), its partner on the edge, as a file edited by hand holds it:
// opening puts it on the edge. The note names what the opened project holds
// otherwise than the file, that height alone, never what the reader held on
// the way (the pair at one height, the support loads computed from it, a
// height the edge leaves as the file held it), and the project saves with
// that one line changed. Regression: the note listed 17 changes of the way
// first ("850 statt 1000", seven support loads), then "1000 statt 1000".
TEST_F(PKH_RandteileTest, AFileHoldingOneEdgePartOffItsEdgeNamesOnlyWhatTheOpenedProjectChanged) {
  std::vector<std::string> datei;
  {
    karvelo::TProjektEditor ed;
    ed.PKH_PlatteZeigen();
    ed.AnkerNeu(Familie::HZ);
    ed.Eingabe(Zeile("TE_FTGeo_Breite"), "300");
    ed.Eingabe(Zeile("TE_FTGeo_Hoehe"), "200");
    Typen(ed, "ZW", "H1A", "DS");
    ASSERT_TRUE(AufDemRand(ed.Projekt().FT.Aktuell(), Z::kDZo1));
    datei = karvelo::DateiZeilen(ed.Projekt().DateiText());
  }
  // The upper left part's height: the third line after its key.
  const auto key = std::find(datei.begin(), datei.end(), "$DZo1");
  ASSERT_LT(key + 3, datei.end());
  const auto zeile = static_cast<std::size_t>(key + 3 - datei.begin());
  ASSERT_EQ(datei[zeile], "1000");
  datei[zeile] = "850";
  karvelo::TProjektEditor ed;
  const karvelo::DateiErgebnis e = ed.Projekt().AusText(karvelo::ZeilenAlsDatei(datei), "l.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  const TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
  EXPECT_TRUE(AufDemRand(p, Z::kDZo1)) << p.DZo1().GetPosY();
  const std::vector<std::string> nachher = karvelo::DateiZeilen(ed.Projekt().DateiText());
  ASSERT_EQ(nachher.size(), datei.size());
  std::vector<std::size_t> anders;
  for (std::size_t i = 0; i < datei.size(); ++i) {
    if (datei[i] != nachher[i]) anders.push_back(i);
  }
  EXPECT_EQ(anders, std::vector<std::size_t>{zeile});
  ASSERT_EQ(e.Hinweise.size(), 1u) << karvelo::Join(e.Hinweise, "\n");
  const std::string& hinweis = e.Hinweise.front();
  EXPECT_TRUE(Contains(hinweis, "Zeile " + std::to_string(zeile + 1) +
                                    " (Abstützung oben links: Lage senkrecht): 1000 statt 850 "
                                    "aus der Datei"))
      << hinweis;
  // One value named, and no other.
  std::size_t genannt = 0;
  for (std::size_t at = hinweis.find("aus der Datei"); at != std::string::npos;
       at = hinweis.find("aus der Datei", at + 1)) {
    ++genannt;
  }
  EXPECT_EQ(genannt, 1u) << hinweis;
}

// Random placing steps on one panel: the fastening types, the hanger
// chooser, the automatic level, "Pos. anpassen", the tooth-anchor choosers,
// the panel's size and wall distance, the supports' heights where they may
// be typed, and the load mode. After each, every part its type puts on an
// edge stands on it, and every position field the step changed (other than
// the one typed) is named in the step's message with its new value.
TEST_F(PKH_RandteileTest, RandomPlacingStepsKeepEdgePartsAndNameEveryMove) {
  int32_t amRand = 0, genannt = 0;
  std::vector<uint32_t> gescheitert;
  const std::vector<uint32_t> seeds =
      karvelo::test::Seeds("KARVELO_RANDTEILE_SEEDS", {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u});
  for (const uint32_t seed : seeds) {
    SCOPED_TRACE(seed);
    const int32_t vorher = karvelo::test::Fehlschlaege();
    std::mt19937 zufall(seed);
    const auto ganz = [&zufall](int32_t a, int32_t b) {
      return std::uniform_int_distribution<int32_t>(a, b)(zufall);
    };
    const auto zahl = [&zufall](double a, double b) {
      return Runden(static_cast<float>(std::uniform_real_distribution<double>(a, b)(zufall)), 1);
    };
    karvelo::TProjektEditor ed;
    ed.PKH_PlatteZeigen();
    ed.AnkerNeu(Familie::HZ);
    const TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
    karvelo::DialogAufrufe dialoge;
    dialoge.WarnungZeigen = [](const auto&) { return true; };
    for (int32_t i = 0; i < 60 && karvelo::test::Fehlschlaege() == vorher; ++i) {
      const karvelo::TPKHStand stand = karvelo::PKH_Stand(p);
      std::string schritt, getippt;
      karvelo::TFolgen r;
      const auto tippen = [&](const std::string& feld, const std::string& text) {
        schritt = feld + " " + text;
        getippt = feld;
        r = ed.Eingabe(Zeile(feld), text, !p.GetLastenSymmetrisch());
      };
      switch (ganz(0, 10)) {
        case 0: {
          static const char* oben[] = {"DS", "ZH", "ZW", "WA"};
          static const char* haenger[] = {"H1", "H1A"};
          static const char* unten[] = {"DS", "VD", "ZW", "WA"};
          const char *o = oben[ganz(0, 3)], *h = haenger[ganz(0, 1)], *u = unten[ganz(0, 3)];
          schritt = std::string("types ") + o + " " + h + " " + u;
          r = Typen(ed, o, h, u);
          break;
        }
        case 1: {
          const std::string anker = karvelo::AnkerAusKnopf(
              std::string("RB_") + karvelo::kAnkerModelle.at(static_cast<std::size_t>(ganz(0, 3))) +
              "_" +
              std::to_string(karvelo::kAnkerKlassen.at(static_cast<std::size_t>(ganz(0, 7)))));
          dialoge.AnkerWaehlen = [anker](karvelo::AnkerAuswahl& a) {
            a.Anker = anker;
            return true;
          };
          schritt = "hanger " + anker;
          r = Bedienen(ed, "Btn_PKH_Anker", dialoge);
          break;
        }
        case 2:
          schritt = "automatic level";
          r = Bedienen(ed, "Btn_PKH_LastStufe");
          break;
        case 3:
          schritt = "Pos. anpassen";
          r = Bedienen(ed, "Btn_PKH_PositionSetzen");
          break;
        case 4: {
          const bool oben = ganz(0, 1) == 0;
          const int32_t index = ganz(0, 8);
          dialoge.ZahnhalteAnkerWaehlen = [index](karvelo::ZahnhalteAnkerAuswahl& a) {
            a.Index = index;
            return true;
          };
          schritt =
              std::string("tooth anchor ") + (oben ? "upper " : "lower ") + std::to_string(index);
          r = Bedienen(ed, oben ? "Btn_DZo_ZH" : "Btn_DZu_ZH", dialoge);
          break;
        }
        case 5:
          tippen("TE_FTGeo_Hoehe", zahl(60, 400));
          break;
        case 6:
          tippen("TE_FTGeo_Breite", zahl(150, 600));
          break;
        case 7:
          tippen("TE_FTGeo_Abstand", zahl(2, 20));
          break;
        case 8: {
          const bool oben = ganz(0, 1) == 0;
          if (p.AmRand(oben ? Z::kDZo1 : Z::kDZu1)) continue;
          tippen(oben ? "TE_A_DSO_Hoehe" : "TE_A_DSU_Hoehe", zahl(5, p.GetHoehe() / 20));
          break;
        }
        case 9:
          tippen("TE_A_HZA_Hoehe", zahl(5, p.GetHoehe() / 20));
          break;
        default: {
          karvelo::TBedienEreignis e;
          e.Haken = p.GetLastenSymmetrisch();
          schritt = e.Haken ? "unsymmetric" : "symmetric";
          r = Bedienen(ed, "Ch_PKH_LastenUnsymmetrisch", dialoge, e);
          break;
        }
      }
      const std::string wo = std::to_string(i) + " " + schritt + "\n" + r.Meldung;
      for (const int32_t erste : {Z::kDZo1, Z::kDZu1}) {
        if (!p.AmRand(erste)) continue;
        ++amRand;
        EXPECT_TRUE(AufDemRand(p, erste)) << wo;
      }
      const karvelo::TPKHStand jetzt = karvelo::PKH_Stand(p);
      for (std::size_t f = 0; f < jetzt.Lage.size(); ++f) {
        const std::string feld = karvelo::kPKHLageFelder.at(f);
        if (jetzt.Lage[f] == stand.Lage[f] || feld == getippt) continue;
        // With symmetric loads a right-hand field follows its left one.
        if (f % 3 == 1 && jetzt.Symmetrisch) continue;
        ++genannt;
        EXPECT_TRUE(Contains(r.Meldung, "„" + karvelo::Feldname(feld) + "“: " + jetzt.Lage[f]))
            << wo << "\n"
            << feld << ": " << stand.Lage[f] << " -> " << jetzt.Lage[f];
      }
    }
    if (karvelo::test::Fehlschlaege() != vorher) gescheitert.push_back(seed);
  }
  std::string liste;
  for (const uint32_t s : gescheitert) liste += " " + std::to_string(s);
  EXPECT_TRUE(gescheitert.empty())
      << gescheitert.size() << " of " << seeds.size() << " seeds fail:" << liste;
  // The sequences reach parts on an edge and moves that are named.
  EXPECT_GT(amRand, 0);
  EXPECT_GT(genannt, 0);
}

}  // namespace

}  // namespace pkh_randteile_test
