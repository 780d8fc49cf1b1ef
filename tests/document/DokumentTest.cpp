#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "document/Familien.h"
#include "document/ProjektDatei.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/Verdollung.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Dokument;
using karvelo::test::DateiLesen;
using karvelo::test::TempOrdner;

class DokumentTest : public karvelo::test::GlobalsTest {
 protected:
  // The documents of these tests keep the names they are given
  // (Detailnamen::AusDatei) unless a test switches automatic naming on.
};

void ZweiHaengerPlatten(Dokument& d) {
  d.FT[0].PlattenName = "P1";
  d.FT[0].Anzahl = 3;
  d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>(Detailnamen::AusDatei));
  d.FT[1].PlattenName = "P2";
  d.FT[1].Anzahl = 2;
}

const TDetail* Finde(const TDetailListe& l, const std::string& bez) {
  for (const auto& d : l.Details) {
    if (d.Bezeichnung == bez) return &d;
  }
  return nullptr;
}

// The notes of a state the project holds, which every open of the file it
// is saved to gives again, are told from the notes on what the file held
// otherwise than the program writes it: panels computed with different
// wind data and a restraint panel whose completed anchor waits for its
// position are such a state; a value the reader repaired is not.
TEST_F(DokumentTest, TheNotesOfTheProjectsStateAreToldFromTheFilesOwn) {
  const auto zeilen = [](const std::string& datei) {
    return karvelo::DateiZeilen(DateiLesen(karvelo::test::TestDataDir() + "/" + datei));
  };
  std::vector<std::string> wind = zeilen("beispiele/fassade.krv");
  std::size_t platte = 0;
  for (int n = 0; n < 2; ++n) {
    while (wind.at(++platte) != "$Platte") {
    }
  }
  wind.at(platte + 7) = "3";  // the second panel in wind zone 3
  std::vector<std::string> anker = zeilen("beispiele/bruestung.krv");
  const auto pke1 = std::find(anker.begin(), anker.end(), "$PKE1");
  const auto pke2 = std::find(pke1 + 1, anker.end(), "$Platte");
  anker.erase(pke1, pke2);  // the first panel without its second anchor's block
  const struct {
    const char* was;
    std::string datei;
    std::string name;
    const char* zustand;  // in a note of the state; "" for none
  } faelle[] = {
      {"different wind data", karvelo::ZeilenAlsDatei(wind), "fassade.krv",
       "nicht alle mit denselben Windgrundlagen berechnet"},
      {"a completed anchor", karvelo::ZeilenAlsDatei(anker), "bruestung.krv",
       "fehlt der Block des zweiten Einspannankers"},
      {"values repaired",
       DateiLesen(karvelo::test::TestDataDir() + "/projektdateien/schienen_vorversion.krv"),
       "schienen_vorversion.krv", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Dokument d(Detailnamen::AusDatei);
    const karvelo::DateiErgebnis e = d.AusText(f.datei, f.name);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_FALSE(e.Hinweise.empty());
    for (const std::string& h : e.Zustandshinweise) {
      EXPECT_NE(std::find(e.Hinweise.begin(), e.Hinweise.end(), h), e.Hinweise.end()) << h;
    }
    if (*f.zustand == 0) {
      EXPECT_TRUE(e.Zustandshinweise.empty()) << karvelo::Join(e.Zustandshinweise, "\n");
      continue;
    }
    ASSERT_EQ(e.Zustandshinweise.size(), 1u) << karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(karvelo::Contains(e.Zustandshinweise[0], f.zustand)) << e.Zustandshinweise[0];
    // Saved and opened again, the project gives that note, and no other.
    Dokument wieder(Detailnamen::AusDatei);
    const karvelo::DateiErgebnis w = wieder.AusText(d.DateiText(), f.name);
    ASSERT_TRUE(w.Ok()) << w.Meldung;
    EXPECT_EQ(w.Hinweise, w.Zustandshinweise);
    ASSERT_EQ(w.Zustandshinweise.size(), 1u) << karvelo::Join(w.Hinweise, "\n");
    EXPECT_TRUE(karvelo::Contains(w.Zustandshinweise[0], f.zustand)) << w.Zustandshinweise[0];
  }
}

TEST_F(DokumentTest, InventoryAndDetailsCountsOfHangers) {
  Dokument d(Detailnamen::AusDatei);
  ZweiHaengerPlatten(d);
  d.InventarErstellen();
  const std::string haenger = d.FT[0].PKH1().GetAnkerName();
  const TDetail* h = Finde(d.Inventar, haenger);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->Anzahl, 10);  // 2 × 3 + 2 × 2
  EXPECT_EQ(h->Platten, "P1, P2");
  EXPECT_EQ(h->Ankerhoehe, d.FT[0].PKH1().GetHoehe());
  const auto L = d.DetailsSammeln();
  const TDetail* hl = Finde(L.HZ, haenger);
  ASSERT_NE(hl, nullptr);
  EXPECT_EQ(hl->Anzahl, 10);  // both hangers of each panel, 3 + 3 + 2 + 2
  EXPECT_EQ(L.HZ_Summe, 5);
  EXPECT_EQ(L.EJ_Summe, 1);
  EXPECT_EQ(L.VKA_Summe, 1);
  // Restraint anchors: each anchor under its own designation, n per anchor,
  // in the inventory and in the details command.
  const std::string anker = d.FE[0].PKE[0]->GetAnkerName();
  EXPECT_EQ(Finde(d.Inventar, anker)->Anzahl, static_cast<int32_t>(d.FE[0].PKE.size()));
  EXPECT_EQ(Finde(L.EJ, anker)->Anzahl, static_cast<int32_t>(d.FE[0].PKE.size()));
  // The channel.
  EXPECT_NE(Finde(d.Inventar, d.FM[0].VKA.GetName()), nullptr);
}

// The two dowels of a pair are one row with their lower sleeve where the
// sleeve's name is one; where the second dowel's sleeve carries another
// name (a file can give it), each is a row of its own with its own name,
// so that the list neither hides nor overwrites it.
TEST_F(DokumentTest, DowelPairListsEachLowerSleeveUnderItsOwnName) {
  Dokument d(Detailnamen::AusDatei);
  d.FT[0].BauteileInit("DS", "H1", "VD");
  auto& v1 = dynamic_cast<TVerdollung&>(d.FT[0].DZu1());
  auto& v2 = dynamic_cast<TVerdollung&>(d.FT[0].DZu2());
  v1.SetHuelseUnten("Ovalhülse 60/32x120");
  v1.HuelseUntenName = "H7";
  v2.SetHuelseUnten(v1.GetHuelseUnten());
  v2.HuelseUntenName = "H7";
  const auto zeilen = [&] {
    std::vector<std::string> z;
    for (const TDetail& t : d.DetailsSammeln().HZ.Details) {
      if (t.Bezeichnung != v1.GetAnkerName()) continue;
      EXPECT_EQ(t.Duebel, "Ovalhülse 60/32x120");
      z.push_back(t.DuebelName + "/" + std::to_string(t.Anzahl));
    }
    std::sort(z.begin(), z.end());
    return z;
  };
  EXPECT_EQ(zeilen(), std::vector<std::string>{"H7/2"});  // both parts of the pair, n = 1
  v2.HuelseUntenName = "anders";
  EXPECT_EQ(zeilen(), (std::vector<std::string>{"H7/1", "anders/1"}));
}

TEST_F(DokumentTest, DetailNamesAreWrittenBackIntoEveryPart) {
  Dokument d(Detailnamen::AusDatei);
  ZweiHaengerPlatten(d);
  auto L = d.DetailsSammeln();
  for (auto& det : L.HZ.Details) det.Name = "N-" + det.Bezeichnung;
  for (auto& det : L.EJ.Details) det.Name = "E-" + det.Bezeichnung;
  for (auto& det : L.VKA.Details) det.Name = "V1";
  d.DetailsZurueckschreiben(L);
  for (int32_t i = 0; i < 2; ++i) {
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r) {
      const TBauteil& t = d.FT[i].Bauteil(r);
      EXPECT_EQ(t.DetailName, "N-" + t.GetAnkerName()) << i << "/" << r;
    }
    if (const auto* dza = dynamic_cast<const TDruckZugAnker*>(&d.FT[i].DZo1());
        dza != nullptr && dza->GetPBreite() > 0) {
      EXPECT_EQ(dza->DZAName, "N-" + dza->GetDZAName(true));
    }
  }
  for (const auto& a : d.FE[0].PKE) EXPECT_EQ(a->DetailName, "E-" + a->GetAnkerName());
  EXPECT_EQ(d.FM[0].VKA.GetDetailName(), "V1");
  // The rebuilt inventory knows the names.
  EXPECT_EQ(d.DetailKontrolle(d.FT[0].PKH1().GetAnkerName(), d.FT[0].PKH1().Einbauteil),
            "N-" + d.FT[0].PKH1().GetAnkerName());
}

// Parts of one designation whose names or accessories differ are rows of
// their own in the details lists, each with its own values; the lists
// handed back unchanged change no part, and a row changed reaches only the
// parts it lists, only in the field changed.
TEST_F(DokumentTest, DetailsListKeepsPartsThatPrintOtherwiseApartAndTakesBackOnlyChanges) {
  Dokument d(Detailnamen::AusDatei);
  ZweiHaengerPlatten(d);
  TFertigteilHZ& p = d.FT[0];
  p.PKH1().DetailName = "H1";
  p.PKH2().DetailName = "H2";
  p.DZu1().DetailName = "D1";
  p.DZu2().DetailName = "D1";
  p.DZu2().Zubehoer = {std::nullopt, TZubehoer::Neu("Scheibe", "A2", "1", 2, 1, 1, 0)};
  d.FT[1].PKH1().DetailName = "H1";
  d.FT[1].PKH2().DetailName = "H1";
  d.FT[1].PKH2().Zubehoer = {std::nullopt};  // an empty slot prints as none
  TFertigteilEJ& e = d.FE[0];
  e.PKE[0]->DetailName = "E1";
  e.PKE[1]->DetailName = "E2";
  const std::string text = d.DateiText();

  const karvelo::DetailListen vorher = d.DetailsSammeln();
  const auto zeilen = [](const TDetailListe& l, const std::string& bez) {
    std::vector<std::string> namen;
    for (const TDetail& t : l.Details) {
      if (t.Bezeichnung == bez) namen.push_back(t.Name + "/" + std::to_string(t.Anzahl));
    }
    std::sort(namen.begin(), namen.end());
    return namen;
  };
  // H1: the first panel's first hanger and both of the second (3 + 2 + 2).
  EXPECT_EQ(zeilen(vorher.HZ, p.PKH1().GetAnkerName()), (std::vector<std::string>{"H1/7", "H2/3"}));
  EXPECT_EQ(zeilen(vorher.HZ, p.DZu1().GetAnkerName()).size(), 3u);  // D1, D1 + a washer, ""
  EXPECT_EQ(zeilen(vorher.EJ, e.PKE[0]->GetAnkerName()),
            (std::vector<std::string>{"E1/1", "E2/1"}));

  d.DetailsZurueckschreiben(vorher);
  EXPECT_TRUE(d.DateiText() == text) << "lists handed back unchanged changed the project";

  karvelo::DetailListen nachher = vorher;
  for (TDetail& t : nachher.HZ.Details) {
    if (t.Name == "H2") t.Name = "H9";
    if (t.Name == "D1" && !t.Zubehoer.empty()) {
      for (auto& z : t.Zubehoer) z.reset();  // the washer taken out
    }
  }
  for (TDetail& t : nachher.EJ.Details) {
    if (t.Name == "E2") t.Zubehoer = {TZubehoer::Neu("Mutter", "A1", "1", 2, 1, 1, 0)};
  }
  d.DetailsZurueckschreiben(nachher);
  EXPECT_EQ(p.PKH1().DetailName, "H1");
  EXPECT_EQ(p.PKH2().DetailName, "H9");
  EXPECT_EQ(d.FT[1].PKH2().DetailName, "H1");
  EXPECT_EQ(p.DZu1().DetailName, "D1");
  EXPECT_TRUE(p.DZu1().Zubehoer.empty());
  EXPECT_EQ(p.DZu2().DetailName, "D1");
  EXPECT_TRUE(std::none_of(p.DZu2().Zubehoer.begin(), p.DZu2().Zubehoer.end(),
                           [](const auto& z) { return z.has_value(); }));
  EXPECT_EQ(d.FT[1].PKH2().Zubehoer.size(), 1u);  // its row unchanged: as it was
  EXPECT_EQ(e.PKE[0]->DetailName, "E1");
  EXPECT_TRUE(e.PKE[0]->Zubehoer.empty());
  ASSERT_EQ(e.PKE[1]->Zubehoer.size(), 1u);
  EXPECT_EQ(e.PKE[1]->Zubehoer[0]->GetBezeichnung(), "Mutter");
}

// A compression-tension anchor without a plate is its own plate's detail:
// a name the user gives its row reaches its plate name too, which the
// reports print where it takes a tension without a plate.
TEST_F(DokumentTest, ANameGivenToAnAnchorWithoutPlateIsAlsoItsPlateName) {
  Dokument d(Detailnamen::AusDatei);
  auto* a = dynamic_cast<TDruckZugAnker*>(&d.FT[0].DZo1());
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->GetPBreite(), 0.0f);
  karvelo::DetailListen L = d.DetailsSammeln();
  bool gefunden = false;
  for (TDetail& t : L.HZ.Details) {
    if (t.Bezeichnung != a->GetAnkerName()) continue;
    t.Name = "N7";
    gefunden = true;
  }
  ASSERT_TRUE(gefunden);
  d.DetailsZurueckschreiben(L);
  for (const TBauteil* t : {&d.FT[0].DZo1(), &d.FT[0].DZo2()}) {
    EXPECT_EQ(t->DetailName, "N7");
    EXPECT_EQ(dynamic_cast<const TDruckZugAnker&>(*t).DZAName, "N7");
  }
}

TEST_F(DokumentTest, AdditionalDetailsOfHangerPanels) {
  Dokument d(Detailnamen::AusDatei);
  ZweiHaengerPlatten(d);
  TZusatzDetail em, mt;
  em.Setzen("", "Muffe M16", "Transportanker", 2, true);
  mt.Setzen("", "Konsole", "Montagewinkel", 1, false);
  d.FT[0].ZusatzDetails = {em, mt};
  d.FT[1].ZusatzDetails = {em};
  auto L = d.DetailsSammeln();
  ASSERT_EQ(d.ZusatzInv.GetLaenge(), 2);
  EXPECT_EQ(d.ZusatzInv.Details[0].Anzahl, 0);
  ASSERT_EQ(L.HZ_Zusatz.GetLaenge(), 2);
  const TDetail& t = L.HZ_Zusatz.Details[0];
  EXPECT_EQ(t.Bezeichnung, "Transportanker");
  EXPECT_EQ(t.Einbauteil, "Muffe M16");  // a built-in part
  EXPECT_EQ(t.Anzahl, 2 * 3 + 2 * 2);    // its count × the panel's pieces
  EXPECT_EQ(L.HZ_Zusatz.Details[1].Montageteil, "Konsole");
  L.HZ_Zusatz.Details[0].Name = "T1";
  d.DetailsZurueckschreiben(L);
  EXPECT_EQ(d.FT[0].ZusatzDetails[0].GetDetail(), "T1");
  EXPECT_EQ(d.FT[1].ZusatzDetails[0].GetDetail(), "T1");
  EXPECT_EQ(d.FT[0].ZusatzDetails[1].GetDetail(), "");
}

TEST_F(DokumentTest, InventoryNamesItselfOnlyWhenAutomatic) {
  Dokument d(Detailnamen::AusDatei);
  d.InventarErstellen();
  EXPECT_EQ(d.Inventar.Details[0].Name, d.FT[0].PKH1().DetailName);
  d.DetailbenennungSetzen(Detailnamen::Automatisch);
  d.FT[0].PKH1().DetailName.clear();
  d.FT[0].PKH2().DetailName.clear();
  d.InventarErstellen();
  EXPECT_EQ(d.Inventar.Details[0].Name, "D0");
  EXPECT_EQ(d.FT[0].PKH1().DetailName, "");  // the parts keep theirs
}

TEST_F(DokumentTest, FdfOneFilePerHangerDetail) {
  TempOrdner ordner;
  Dokument d(Detailnamen::AusDatei);
  ZweiHaengerPlatten(d);
  d.FT[0].SetDicke(160.5f);
  // Every hanger of the detail named alike (a file merges only parts of
  // one name).
  for (int32_t i = 0; i < 2; ++i) {
    d.FT[i].PKH1().DetailName = "D1";
    d.FT[i].PKH2().DetailName = "D1";
  }
  d.FdfExportieren(ordner.pfad());
  const std::string datei = ordner.datei("D1" + d.FT[0].PKH1().GetAnkerName() + ".fdf");
  const std::string text = DateiLesen(datei);
  EXPECT_NE(text.find("<</T(Anzahl)/V(10)>>"), std::string::npos);
  EXPECT_NE(text.find("<</T(Position)/V(P1, P2)>>"), std::string::npos);
  EXPECT_NE(text.find("<</T(Plattendicke-M12K)/V(160)>>"), std::string::npos);
}

// The two hangers of a pair under two detail names (a file can hold them):
// the export merged them into one file of 2n under the name of the hanger
// that came first in the pair's own order, and the other name stood in no
// file. Each name gets its file with its own count, whichever side holds
// it; two hangers of one name stay one file.
TEST_F(DokumentTest, FdfWritesAFileForEachDetailNameAPairHolds) {
  struct Fall {
    const char* name;
    const char* links;                                     // PKH1's detail name
    const char* rechts;                                    // PKH2's
    std::vector<std::pair<std::string, int32_t>> dateien;  // name, count
  };
  const Fall faelle[] = {
      {"H1 left, H2 right", "H1", "H2", {{"H1", 3}, {"H2", 3}}},
      {"H2 left, H1 right", "H2", "H1", {{"H1", 3}, {"H2", 3}}},
      {"one name", "H1", "H1", {{"H1", 6}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TempOrdner ordner;
    Dokument d(Detailnamen::AusDatei);
    d.FT[0].Anzahl = 3;
    d.FT[0].PKH1().DetailName = f.links;
    d.FT[0].PKH2().DetailName = f.rechts;
    const std::string haenger = d.FT[0].PKH1().GetAnkerName();
    ASSERT_EQ(d.FT[0].PKH2().GetAnkerName(), haenger);
    std::vector<std::pair<std::string, int32_t>> gefunden;
    for (const TDetail& t : FdfDetailListe(d.FT).Details) {
      if (t.Bezeichnung == haenger) gefunden.emplace_back(t.Name, t.Anzahl);
    }
    std::sort(gefunden.begin(), gefunden.end());
    EXPECT_EQ(gefunden, f.dateien);
    d.FdfExportieren(ordner.pfad());
    for (const auto& [name, anzahl] : f.dateien) {
      const std::string text = DateiLesen(ordner.datei(name + haenger + ".fdf"));
      EXPECT_NE(text.find("<</T(Anzahl)/V(" + std::to_string(anzahl) + ")>>"), std::string::npos)
          << name;
      EXPECT_NE(text.find("<</T(Detail 1)/V(" + name + ")>>"), std::string::npos) << name;
    }
  }
}

TEST_F(DokumentTest, DeletingAHangerPanelRenumbersPartnerLinks) {
  Dokument d(Detailnamen::AusDatei);
  for (int i = 1; i < 4; ++i)
    d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>(Detailnamen::AusDatei));
  for (int i = 0; i < 4; ++i) d.FT[i].PlattenName = "P" + std::to_string(i);
  // P3 takes loads from P1; P0 takes loads from P3; P1 is linked to P3 and P0.
  d.FT[3].SetZusPlatte(1, "P1");
  d.FT[0].SetZusPlatte(3, "P3");
  d.FT[1].ZusVerbindungen = {3};
  d.FT[3].ZusVerbindungen = {0, 1};
  d.FT[2].ZusVerbindungen = {3, 5};
  d.FT.AktuellIndex = 2;
  ASSERT_TRUE(d.HZPlatteLoeschen(1));
  ASSERT_EQ(d.FT.Anzahl(), 3);
  EXPECT_EQ(d.FT.AktuellIndex, 0);
  // Old P3 is now index 2: its partner P1 is gone.
  EXPECT_EQ(d.FT[2].PlattenName, "P3");
  EXPECT_EQ(d.FT[2].GetZusPlattenIndex(), -1);
  EXPECT_EQ(d.FT[0].GetZusPlattenIndex(), 2);
  EXPECT_EQ(d.FT[0].GetZusPlattenName(), "P3");
  EXPECT_EQ(d.FT[2].ZusVerbindungen, (std::vector<int32_t>{0, -1}));
  EXPECT_EQ(d.FT[1].ZusVerbindungen, (std::vector<int32_t>{2, -1}));
  // The last panel left is never deleted.
  while (d.FT.Anzahl() > 1) ASSERT_TRUE(d.HZPlatteLoeschen(0));
  EXPECT_FALSE(d.HZPlatteLoeschen(0));
  EXPECT_FALSE(d.HZPlatteLoeschen(5));
}

// The carrying panel's link is the fact: deleting a panel whose list names
// a panel carrying another one leaves that link alone.
TEST_F(DokumentTest, DeletingAHangerPanelReleasesOnlyThePanelsCarryingIt) {
  Dokument d(Detailnamen::AusDatei);
  for (int i = 1; i < 3; ++i)
    d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>(Detailnamen::AusDatei));
  d.FT[2].SetZusPlatte(0, "P0");
  d.FT[0].ZusVerbindungen = {2};
  d.FT[1].ZusVerbindungen = {2};  // stale: P2 carries P0
  ASSERT_TRUE(d.HZPlatteLoeschen(1));
  EXPECT_EQ(d.FT[1].GetZusPlattenIndex(), 0);
  EXPECT_EQ(d.FT[1].GetZusPlattenName(), "P0");
  EXPECT_EQ(d.FT[0].ZusVerbindungen, std::vector<int32_t>{1});
}

TEST_F(DokumentTest, WholeProjectRoundTripThroughTheFile) {
  TempOrdner ordner;
  std::string erster;
  {
    Dokument d(Detailnamen::AusDatei);
    ZweiHaengerPlatten(d);
    d.FT[1].BauteileInit("ZH", "H1", "VD");
    d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
    d.FE[1].PlattenName = "B2";
    d.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
    d.FM[1].PlattenName = "VKA 2";
    d.ProjDaten.Ansichten = {"Nord", "Süd"};
    d.FT[0].Ansichten = {1, 2};
    ASSERT_TRUE(d.DateiSpeichern(ordner.datei("projekt")).Ok());
    erster = DateiLesen(ordner.datei("projekt.krv"));
  }
  EXPECT_EQ(erster.substr(0, 6),
            "\xEF\xBB\xBF"
            "ftb");
  Dokument e(Detailnamen::AusDatei);
  e.DetailbenennungSetzen(Detailnamen::Automatisch);
  const auto r = e.DateiLaden(ordner.datei("projekt.krv"));
  ASSERT_TRUE(r.Ok()) << r.Meldung;
  EXPECT_EQ(e.Detailbenennung(), Detailnamen::AusDatei);
  ASSERT_EQ(e.FT.Anzahl(), 2);
  EXPECT_EQ(e.FT[1].PlattenName, "P2");
  EXPECT_NE(dynamic_cast<const TVerdollung*>(&e.FT[1].DZu1()), nullptr);
  ASSERT_EQ(e.FE.Anzahl(), 2);
  EXPECT_EQ(e.FE[1].PlattenName, "B2");
  ASSERT_EQ(e.FM.Anzahl(), 2);
  EXPECT_EQ(e.FM[1].PlattenName, "VKA 2");
  EXPECT_EQ(e.ProjDaten.Ansichten, (std::vector<std::string>{"Nord", "Süd"}));
  EXPECT_EQ(e.FT[0].Ansichten, (std::vector<int32_t>{1, 2}));
  EXPECT_FALSE(e.Inventar.Details.empty());
  // Reading what was read and written again gives the same file (the part
  // readers may complete a first file, such as default detail names).
  Dokument f(Detailnamen::AusDatei);
  f.DetailbenennungSetzen(Detailnamen::Automatisch);
  ASSERT_TRUE(f.AusText(e.DateiText()).Ok());
  EXPECT_EQ(f.Detailbenennung(), Detailnamen::AusDatei);
  const auto a = karvelo::DateiZeilen(e.DateiText());
  const auto b = karvelo::DateiZeilen(f.DateiText());
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "line " << i;
}

// A block is checked by reading it back before it is written; that read must
// not give the parts automatic names the objects do not hold.
TEST_F(DokumentTest, SavingWithAutomaticNamingOnWritesTheNamesTheObjectsHold) {
  Dokument d(Detailnamen::AusDatei);
  d.FT[0].BauteileInit("ZH", "H1", "ZH");
  ASSERT_EQ(d.FT[0].Bauteil(TFertigteilHZ::kPKH1).DetailName, "");
  d.FT[0].DZo1().DetailName = "D4";
  d.DetailbenennungSetzen(Detailnamen::Automatisch);
  const std::string text = d.DateiText();
  EXPECT_EQ(d.Detailbenennung(), Detailnamen::Automatisch);
  Dokument g(Detailnamen::AusDatei);
  ASSERT_TRUE(g.AusText(text).Ok());
  EXPECT_EQ(g.FT[0].Bauteil(TFertigteilHZ::kPKH1).DetailName, "");
  EXPECT_EQ(g.FT[0].DZo1().DetailName, "D4");
}

// Blocks of a long list are made side by side; the switch of automatic naming
// is the program's, so saving must give it back as it found it every time.
TEST_F(DokumentTest, SavingManyObjectsLeavesAutomaticNamingAsItWas) {
  Dokument d(Detailnamen::AusDatei);
  for (int i = 0; i < 40; ++i)
    d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>(Detailnamen::AusDatei));
  for (const bool an : {true, false}) {
    for (int runde = 0; runde < 10; ++runde) {
      const Detailnamen n = an ? Detailnamen::Automatisch : Detailnamen::AusDatei;
      d.DetailbenennungSetzen(n);
      (void)d.DateiText();
      ASSERT_EQ(d.Detailbenennung(), n) << "round " << runde;
      for (const auto& p : d.FT.Objekte) ASSERT_EQ(p->DZo1().Benennung, n) << "round " << runde;
    }
  }
}

// A tooth anchor re-dimensions itself when it reads its block; with automatic
// naming still on at that moment it used to drop the detail name the file held.
TEST_F(DokumentTest, DetailNamesReadFromAFileAreKeptWhileAutomaticNamingIsOn) {
  Dokument quelle(Detailnamen::AusDatei);
  quelle.FT[0].BauteileInit("ZH", "H1", "ZH");
  quelle.FT[0].DZo1().DetailName = "D4";
  quelle.FT[0].DZu2().DetailName = "Z7";
  const std::string text = quelle.DateiText();
  TempOrdner ordner;
  karvelo::test::DateiSchreiben(ordner.datei("zahn.krv"), text);
  for (const bool datei : {false, true}) {
    SCOPED_TRACE(datei ? "file" : "bytes");
    Dokument d(Detailnamen::AusDatei);
    d.DetailbenennungSetzen(Detailnamen::Automatisch);
    const auto e = datei ? d.DateiLaden(ordner.datei("zahn.krv")) : d.AusText(text);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_EQ(d.FT[0].DZo1().DetailName, "D4");
    EXPECT_EQ(d.FT[0].DZu2().DetailName, "Z7");
  }
}

TEST_F(DokumentTest, UnreadableChannelBlockIsLeftOutAndTheProjectOpensReadOnly) {
  TempOrdner ordner;
  Dokument andere(Detailnamen::AusDatei);
  andere.FT[0].PlattenName = "neu";
  std::string text = andere.DateiText();
  const std::string profil = andere.FM[0].VKA.GetName();
  text.replace(text.find(profil), profil.size(), "Unbekannt 1/2");
  karvelo::test::DateiSchreiben(ordner.datei("kaputt.krv"), text);

  Dokument offen(Detailnamen::AusDatei);
  const auto e = offen.DateiLaden(ordner.datei("kaputt.krv"));
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  EXPECT_EQ(offen.FT[0].PlattenName, "neu");  // the rest of the project opened
  ASSERT_EQ(e.Hinweise.size(), 2u);
  EXPECT_NE(e.Hinweise[0].find("konnte nicht gelesen werden"), std::string::npos) << e.Hinweise[0];
  EXPECT_NE(e.Hinweise[1].find("schreibgeschützt"), std::string::npos) << e.Hinweise[1];
  // "Save" does not write the file without the element: it asks for a name.
  EXPECT_TRUE(offen.Datei.NurLesen());
  const auto s = offen.DateiSpeichern();
  EXPECT_EQ(s.Status, karvelo::DateiStatus::Fehler);
  EXPECT_TRUE(s.Meldung.empty());
  EXPECT_EQ(DateiLesen(ordner.datei("kaputt.krv")), text);
  // Saved under a new name, the project is an ordinary one again.
  ASSERT_TRUE(offen.DateiSpeichern(ordner.datei("heil.krv")).Ok());
  EXPECT_FALSE(offen.Datei.NurLesen());
  EXPECT_FALSE(std::filesystem::exists(ordner.datei("kaputt.krv.temp")));
}

}  // namespace

namespace {

// Writes the seed corpus of the project-file fuzz target when
// KARVELO_FUZZ_SEEDS names a folder: projects of every family as these tests
// build them, and the older single-family files.
TEST_F(DokumentTest, GenerateFuzzSeeds) {
  const char* ordner = std::getenv("KARVELO_FUZZ_SEEDS");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_FUZZ_SEEDS not set";
  auto schreiben = [&](const std::string& name, const std::string& bytes) {
    karvelo::test::DateiSchreiben(std::string(ordner) + "/" + name, bytes);
  };
  {
    Dokument d(Detailnamen::AusDatei);
    schreiben("default.krv", d.DateiText());
    ZweiHaengerPlatten(d);
    d.FT[1].BauteileInit("ZH", "H1A", "VD");
    d.FT[0].BauteileInit("WA", "H1", "WA");
    d.FT[0].SetZusPlatte(1, "P2");
    d.FT[1].ZusVerbindungen = {0, -1};
    TZusatzDetail z;
    z.Setzen("Z1", "Muffe", "Transportanker", 2, true);
    d.FT[0].ZusatzDetails.push_back(z);
    d.FT[0].Form.emplace_back();
    d.FE[0].PKE.push_back(std::make_unique<TEinspannAnker>());
    d.FM[0].Bemerkung = "zwei\r\nZeilen";
    d.ProjDaten.Ansichten = {"Nord", "Süd"};
    d.FT[0].Ansichten = {1, 2};
    schreiben("mixed.krv", d.DateiText());
    globals_.PointStyle();
    schreiben("points.krv", d.DateiText());
  }
  schreiben("old.fej", "fej\r\n$Platte\r\n3000\r\n1000\r\n");
  // Every state the reader adds to what a file holds, which the written file
  // must give again: a restraint panel without any anchor block and one
  // with one, a restraint panel whose pressure coefficients or q_p are not
  // given, restraint panels on different wind data, a channel element on a
  // concrete class beyond EN 1992-4.
  {
    const auto mitFeldern = [](std::vector<std::string> z,
                               const std::vector<std::pair<const char*, const char*>>& felder) {
      for (const auto& [feld, wert] : felder) {
        const int32_t i = karvelo::FeldZeile(z, z, feld);
        EXPECT_GE(i, 0) << feld;
        if (i >= 0) z[static_cast<std::size_t>(i)] = wert;
      }
      return z;
    };
    const auto datei = [](const char* marker, const std::vector<std::string>& block) {
      std::vector<std::string> z{marker};
      z.insert(z.end(), block.begin(), block.end());
      return karvelo::ZeilenAlsDatei(z);
    };
    const std::vector<std::string> platte = TFertigteilEJ().SpeicherText();
    const auto anker = std::find(platte.begin(), platte.end(), "$PKE0");
    const auto zweiter = std::find(platte.begin(), platte.end(), "$PKE1");
    schreiben("restraint-panel-without-anchor-blocks.fej",
              datei("fej", std::vector<std::string>(platte.begin(), anker)));
    schreiben("restraint-panel-with-one-anchor-block.fej",
              datei("fej", std::vector<std::string>(platte.begin(), zweiter)));
    schreiben("restraint-coefficients-not-given.fej",
              datei("fej", mitFeldern(platte, {{"Windlastzone", "5"},
                                               {"q_p", "0,8"},
                                               {"c_pe1_Druck", "0"},
                                               {"c_pe1_Sog", "0"}})));
    schreiben("restraint-q_p-not-given.fej",
              datei("fej", mitFeldern(platte, {{"Windlastzone", "5"},
                                               {"q_p", "0"},
                                               {"c_pe1_Druck", "1"},
                                               {"c_pe1_Sog", "-1,4"}})));
    std::vector<std::string> zwei = platte;
    const std::vector<std::string> andere = mitFeldern(platte, {{"Windlastzone", "3"}});
    zwei.insert(zwei.end(), andere.begin(), andere.end());
    schreiben("restraint-panels-with-different-wind-data.fej", datei("fej", zwei));
    std::vector<std::string> element = TSchieneFertigteil().SpeicherText();
    const auto beton = std::find(element.begin(), element.end(), "$_Beton");
    if (beton != element.end()) *(beton + 1) = "C100/115";
    schreiben("channel-concrete-beyond-en-1992-4.vka", datei("vka", element));
  }
  schreiben("old.vka", "VKA\r\n$VKA\r\n$Plattendaten\r\nA\r\n2\r\n");
  schreiben("cp1252.ftb", "ftb\r\n$Projekt\r\nB\xFCro\r\n$Platte\r\n");
}

// Both load paths (a file and a file's bytes) end the same way: the names
// read are kept, and the result names the families the file held.
TEST_F(DokumentTest, LoadReportsTheFamiliesItReadOnBothPaths) {
  Dokument quelle(Detailnamen::AusDatei);
  quelle.FE[0].PlattenName = "B9";
  std::string nurEJ = karvelo::ZeilenAlsDatei({"fej"});
  {
    std::vector<std::string> z = {"fej"};
    const auto b = quelle.FE[0].SpeicherText();
    z.insert(z.end(), b.begin(), b.end());
    nurEJ = karvelo::ZeilenAlsDatei(z);
  }
  TempOrdner ordner;
  karvelo::test::DateiSchreiben(ordner.datei("nur.fej"), nurEJ);
  for (const bool datei : {false, true}) {
    SCOPED_TRACE(datei ? "file" : "bytes");
    Dokument d(Detailnamen::AusDatei);
    d.FT[0].PlattenName = "bleibt";
    d.DetailbenennungSetzen(Detailnamen::Automatisch);
    const auto e = datei ? d.DateiLaden(ordner.datei("nur.fej")) : d.AusText(nurEJ);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_EQ(e.Gelesen, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(d.Detailbenennung(), Detailnamen::AusDatei);
    EXPECT_EQ(d.FT[0].PlattenName, "bleibt");
    EXPECT_EQ(d.FE[0].PlattenName, "B9");
  }
  Dokument d(Detailnamen::AusDatei);
  d.DetailbenennungSetzen(Detailnamen::Automatisch);
  const auto fehler = d.AusText(karvelo::ZeilenAlsDatei({"vka", "$VKA", "$Schiene", "Unbekannt"}));
  EXPECT_FALSE(fehler.Ok());
  EXPECT_EQ(fehler.Gelesen, (std::array<bool, 3>{}));
  EXPECT_EQ(d.Detailbenennung(), Detailnamen::Automatisch);
}

}  // namespace
