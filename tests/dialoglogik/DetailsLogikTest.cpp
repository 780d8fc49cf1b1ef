// The details dialog as tables: the check list and its clash rule, leaving a
// name edit, the naming buttons (with the program-wide automatic naming),
// the rows and sections on the scroll box, the take-over and the copying of
// accessory slots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "dialoglogik/DetailsLogik.h"
#include "document/Dokument.h"
#include "model/panel/DruckZugAnker.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

// A detail list from (designation, name, cast-in part, cast-in part name).
struct D {
  const char* b;
  const char* n;
  const char* e;
  const char* en;
};
TDetailListe Liste(std::initializer_list<D> details) {
  TDetailListe l;
  for (const D& d : details) l.AddEinzel(d.b, d.n, d.e, d.en, d.b);
  return l;
}

std::vector<std::string> Namen(const TDetailListe& l) {
  std::vector<std::string> n;
  for (const TDetail& d : l.Details) n.push_back(d.Name);
  return n;
}

// Two hanger-part details (one a dowel connection), an additional part, two
// restraint anchors, a channel.
DetailListen Beispiel() {
  DetailListen L;
  L.HZ = Liste(
      {{"PK-H1-250-22,0", "H1", "PK-HE22", "E1"}, {"PK-VD-16x200", "V2", "Ovalhülse", "PH2"}});
  L.HZ.Details[1].Duebel = "Rundhülse Ø 40x100";
  L.HZ.Details[1].DuebelName = "R1";
  L.HZ_Zusatz = Liste({{"Transportanker", "T1", "RD 24", ""}});
  L.EJ = Liste({{"PK-E1-500", "EA", "", ""}, {"PK-E2-600", "EB", "", ""}});
  L.VKA = Liste({{"VKA-CE-40/22", "M1", "VKA-CE-40/22-300", ""}});
  return L;
}

using DetailsLogikTest = test::GlobalsTest;

TEST_F(DetailsLogikTest, CheckListHoldsOneEntryPerRowInRowOrder) {
  DetailListen L = Beispiel();
  TDetailListe Inv;
  Inv.AddEinzel("alt", "alt", "", "", "");
  CheckListeBauen(L, Inv);
  EXPECT_EQ(Namen(Inv), (std::vector<std::string>{"H1", "V2", "T1", "EA", "EB", "M1"}));
  EXPECT_EQ(Inv.Details[1].EinbauteilName, "PH2");
  // Dowel names start empty in the check list.
  EXPECT_EQ(Inv.Details[1].DuebelName, "");
  // Rows find their entries: restraint row 1 at |DLH| + |ZLH| + 1.
  const auto ej = SektionsZeilen(L, DetailSektion::EJ);
  ASSERT_EQ(ej.size(), 2u);
  EXPECT_EQ(ej[1].Inv, 4);
  EXPECT_EQ(SektionsZeilen(L, DetailSektion::MB)[0].Inv, 5);
}

TEST_F(DetailsLogikTest, ANameClashesWhenItStandsTwiceAmongNamesCastInAndDowelNames) {
  TDetailListe Inv = Liste({{"A", "D1", "E", "E1"}, {"B", "D2", "E", "D2"}, {"C", "d1", "", ""}});
  Inv.Details[2].DuebelName = "R1";
  struct Fall {
    const char* text;
    bool orange;
  };
  const Fall faelle[] = {
      {"D1", false},  // only in its own row
      {"d1", false},  // compared with case
      {"D2", true},   // name and cast-in part name of one row
      {"R1", false},  // a dowel name once
      {"", false},    // empty never clashes
      {"X", false},   // nowhere
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(NameKollidiert(Inv, f.text), f.orange);
  }
  // A second row with that text: both clash.
  DetailListen L;
  NameVerlassen(L, Inv, 2, NamenFeld::DuebelName, "E1");
  EXPECT_TRUE(NameKollidiert(Inv, "E1"));
  NameVerlassen(L, Inv, 1, NamenFeld::Name, "D1");
  EXPECT_TRUE(NameKollidiert(Inv, "D1"));
  NameVerlassen(L, Inv, 1, NamenFeld::Name, "D3");
  EXPECT_FALSE(NameKollidiert(Inv, "D1"));
}

TEST_F(DetailsLogikTest, LeavingANameEditSwitchesAutomaticNamingOffAndTouchesOnlyTheCheckList) {
  DetailListen L = Beispiel();
  TDetailListe Inv;
  CheckListeBauen(L, Inv);
  L.Benennung = Detailnamen::Automatisch;
  // Unchanged text: the switch still goes off.
  NameVerlassen(L, Inv, 3, NamenFeld::Name, "EA");
  EXPECT_EQ(L.Benennung, Detailnamen::AusDatei);
  // A restraint row takes a hanger row's name: both clash.
  NameVerlassen(L, Inv, 3, NamenFeld::Name, "H1");
  EXPECT_EQ(Inv.Details[3].Name, "H1");
  EXPECT_TRUE(NameKollidiert(Inv, "H1"));
  NameVerlassen(L, Inv, 0, NamenFeld::EinbauteilName, "E9");
  EXPECT_EQ(Inv.Details[0].EinbauteilName, "E9");
  EXPECT_EQ(L.EJ.Details[0].Name, "EA");
  EXPECT_EQ(L.HZ.Details[0].EinbauteilName, "E1");
  // An entry outside the list changes only the switch.
  L.Benennung = Detailnamen::Automatisch;
  NameVerlassen(L, Inv, 99, NamenFeld::Name, "X");
  EXPECT_EQ(L.Benennung, Detailnamen::AusDatei);
}

TEST_F(DetailsLogikTest, AutomaticNamesNumberEachListAndSwitchAutomaticNamingOn) {
  DetailListen L;
  L.HZ = Liste({{"XY-1", "", "PK-HE", ""}, {"XY-2", "K", "", ""}, {"XY-3", "K", "", ""}});
  L.HZ_Zusatz = Liste({{"Z1", "", "", ""}, {"Z2", "q", "", ""}});
  L.EJ = Liste({{"PK-E1", "", "", ""}, {"PK-E2", "x", "", ""}, {"PK-E3", "EA", "", ""}});
  L.EJ_Zusatz = Liste({{"Z", "", "", ""}});
  L.VKA = Liste({{"VKA-1", "", "", ""}, {"VKA-2", "", "", ""}, {"VKA-3", "M1", "", ""}});
  L.Benennung = Detailnamen::AusDatei;
  DetailnamenAutomatisch(L);
  EXPECT_EQ(L.Benennung, Detailnamen::Automatisch);
  // A designation whose part gives no name: D and E with the list index; a
  // repeated name gets the first free number.
  EXPECT_EQ(Namen(L.HZ), (std::vector<std::string>{"D0", "K", "K.1"}));
  EXPECT_EQ(L.HZ.Details[0].EinbauteilName, "E0");
  EXPECT_EQ(Namen(L.HZ_Zusatz), (std::vector<std::string>{"HZu", "HZu.1"}));
  EXPECT_EQ(Namen(L.EJ), (std::vector<std::string>{"EA", "EA.1", "EA.2"}));
  EXPECT_EQ(Namen(L.EJ_Zusatz), (std::vector<std::string>{"EZu"}));
  EXPECT_EQ(Namen(L.VKA), (std::vector<std::string>{"M1", "M1.1", "M1.2"}));
}

TEST_F(DetailsLogikTest, AutomaticNamesOfTheHangerPartsAreThoseTheirTypesGive) {
  Dokument d;
  // The first panel's upper parts carry a plate.
  auto* o = dynamic_cast<TDruckZugAnker*>(&d.FT[0].DZo1());
  ASSERT_NE(o, nullptr);
  o->MaszeSetzen("PK-DZA-3,5");
  auto* o2 = dynamic_cast<TDruckZugAnker*>(&d.FT[0].DZo2());
  ASSERT_NE(o2, nullptr);
  o2->MaszeSetzen("PK-DZA-3,5");
  DetailListen L = d.DetailsSammeln();
  for (TDetail& det : L.HZ.Details) {
    det.Name = "?";
    det.EinbauteilName = "?";
  }
  DetailnamenAutomatisch(L);
  bool platte = false;
  for (const TDetail& det : L.HZ.Details) {
    SCOPED_TRACE(det.Bezeichnung);
    // Each part type gives its own names, as a part of that designation
    // made with automatic naming on carries them.
    const TBauteil* teil = nullptr;
    const TDruckZugAnker* mitPlatte = nullptr;
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r) {
      const TBauteil& t = d.FT[0].Bauteil(r);
      if (t.GetAnkerName() == det.Bezeichnung) teil = &t;
      const auto* dza = dynamic_cast<const TDruckZugAnker*>(&t);
      if (dza != nullptr && dza->GetPBreite() > 0 && dza->GetDZAName(true) == det.Bezeichnung) {
        mitPlatte = dza;
      }
    }
    if (mitPlatte != nullptr) {
      // The plate's designation carries its thread; it is named by its level.
      platte = true;
      EXPECT_EQ(det.Name, mitPlatte->DZAName);
      EXPECT_EQ(det.Name.rfind("ZA", 0), 0u);
      EXPECT_EQ(det.EinbauteilName, "?");  // a plate keeps its cast-in part name
      continue;
    }
    ASSERT_NE(teil, nullptr);
    EXPECT_EQ(det.Name, teil->DetailName);
    EXPECT_EQ(det.EinbauteilName, teil->EinbauteilName);
    EXPECT_FALSE(det.Name.empty());
  }
  EXPECT_TRUE(platte);
}

TEST_F(DetailsLogikTest, DeletingNamesEmptiesNamesAndCastInNamesButKeepsDowelNames) {
  DetailListen L = Beispiel();
  L.Benennung = Detailnamen::Automatisch;
  DetailnamenLoeschen(L);
  EXPECT_EQ(L.Benennung, Detailnamen::AusDatei);
  for (const DetailListeArt a : {DetailListeArt::DLH, DetailListeArt::ZLH, DetailListeArt::DLE,
                                 DetailListeArt::ZLE, DetailListeArt::DLM}) {
    for (const TDetail& d : ListeVon(L, a).Details) {
      EXPECT_EQ(d.Name, "");
      EXPECT_EQ(d.EinbauteilName, "");
    }
  }
  EXPECT_EQ(L.HZ.Details[1].DuebelName, "R1");
}

TEST_F(DetailsLogikTest, RowsStandThirtyApartADowelRowSixtyAdditionalPartsFiveFurther) {
  DetailListen L = Beispiel();
  L.HZ.Details[0].Einbauteil = "";  // no cast-in part: its name edit is hidden
  const auto hz = SektionsZeilen(L, DetailSektion::HZ);
  ASSERT_EQ(hz.size(), 3u);
  EXPECT_EQ(hz[0].Top, 5);
  EXPECT_FALSE(hz[0].Duebelzeile);
  EXPECT_FALSE(hz[0].EinbauteilNameSichtbar);
  EXPECT_EQ(hz[1].Top, 35);
  EXPECT_TRUE(hz[1].Duebelzeile);
  EXPECT_TRUE(hz[1].EinbauteilNameSichtbar);
  // After the dowel row's second line and the gap before the additional parts.
  EXPECT_EQ(hz[2].Top, 35 + 60 + 5);
  EXPECT_EQ(hz[2].Liste, DetailListeArt::ZLH);
  EXPECT_TRUE(hz[2].EinbauteilNameSichtbar);
  EXPECT_FALSE(hz[2].Duebelzeile);
  const auto ej = SektionsZeilen(L, DetailSektion::EJ);
  EXPECT_EQ(ej[0].Top, 5);
  EXPECT_EQ(ej[1].Top, 35);
  EXPECT_FALSE(ej[0].Duebelzeile);
}

TEST_F(DetailsLogikTest, SectionsAreLaidOutByFamilyAndMoveUpWhenOneCollapses) {
  const DetailListen L = Beispiel();
  struct Fall {
    const char* name;
    std::array<bool, 3> offen;
    int32_t hzHoehe, ejTitel, ejPanel, ejHoehe, mbTitel, mbPanel, mbHoehe;
  };
  // Panel hangers: 3 rows, the dowel row counted twice: 4 x 30 + 10.
  const Fall faelle[] = {
      {"only hangers open",
       {true, false, false},
       130,
       97 + 130 + 10 + 15 + 3,
       237 + 15 + 60,
       0,
       237 + 15 + 70 + 18,
       237 + 15 + 70 + 75,
       0},
      {"all collapsed",
       {false, false, false},
       0,
       125,
       182,
       0,
       107 + 15 + 70 + 18,
       107 + 15 + 70 + 75,
       0},
      {"all open",
       {true, true, true},
       130,
       255,
       312,
       70,
       252 + 70 + 70 + 18,
       252 + 70 + 70 + 75,
       40},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto lagen = SektionenLegen(L, f.offen);
    EXPECT_TRUE(lagen[0].Vorhanden);
    EXPECT_EQ(lagen[0].TitelTop, 40);
    EXPECT_EQ(lagen[0].KopfTop, 70);
    EXPECT_EQ(lagen[0].PanelTop, 97);
    EXPECT_EQ(lagen[0].PanelHoehe, f.hzHoehe);
    EXPECT_EQ(lagen[1].TitelTop, f.ejTitel);
    EXPECT_EQ(lagen[1].KopfTop, f.ejTitel + 30);
    EXPECT_EQ(lagen[1].PanelTop, f.ejPanel);
    EXPECT_EQ(lagen[1].PanelHoehe, f.ejHoehe);
    EXPECT_EQ(lagen[2].TitelTop, f.mbTitel);
    EXPECT_EQ(lagen[2].PanelTop, f.mbPanel);
    EXPECT_EQ(lagen[2].PanelHoehe, f.mbHoehe);
    EXPECT_EQ(DetailsInhaltHoehe(lagen), f.mbPanel + f.mbHoehe + 10);
  }
}

TEST_F(DetailsLogikTest, AFamilyWithoutDetailsKeepsTheOtherSectionsAtTheirFamily) {
  DetailListen L = Beispiel();
  L.HZ.Clear();
  L.HZ_Zusatz.Clear();
  auto lagen = SektionenLegen(L, {true, true, true});
  EXPECT_FALSE(lagen[0].Vorhanden);
  EXPECT_TRUE(lagen[1].Vorhanden);
  EXPECT_EQ(lagen[1].TitelTop, 37 + 15 + 3);
  EXPECT_TRUE(lagen[2].Vorhanden);
  EXPECT_EQ(SektionsZeilen(L, DetailSektion::EJ)[0].Inv, 0);
  // No restraint details: the channel section follows the hangers' directly.
  L = Beispiel();
  L.EJ.Clear();
  lagen = SektionenLegen(L, {false, false, true});
  EXPECT_FALSE(lagen[1].Vorhanden);
  EXPECT_EQ(lagen[2].TitelTop, 107 + 18);
  EXPECT_EQ(lagen[2].PanelHoehe, 40);
  // Only additional restraint parts: the section exists, without the gap.
  L = Beispiel();
  L.EJ.Clear();
  L.EJ_Zusatz = Liste({{"Z", "", "", ""}});
  lagen = SektionenLegen(L, {false, false, false});
  EXPECT_TRUE(lagen[1].Vorhanden);
  EXPECT_EQ(lagen[1].TitelTop, 110);
}

TEST_F(DetailsLogikTest, TakingOverWritesTheRowTextsIntoTheirDetails) {
  DetailListen L = Beispiel();
  NamenUebernehmen(L, DetailSektion::HZ,
                   {{"N0", "EN0", ""}, {"N1", "EN1", "R9"}, {"Z0", "ZE0", "ignored"}});
  EXPECT_EQ(L.HZ.Details[0].Name, "N0");
  EXPECT_EQ(L.HZ.Details[0].EinbauteilName, "EN0");
  EXPECT_EQ(L.HZ.Details[1].DuebelName, "R9");
  EXPECT_EQ(L.HZ_Zusatz.Details[0].Name, "Z0");
  EXPECT_EQ(L.HZ_Zusatz.Details[0].EinbauteilName, "ZE0");
  EXPECT_EQ(L.HZ_Zusatz.Details[0].DuebelName, "");
  // Restraint rows take the name only; fewer texts than rows keep the rest.
  NamenUebernehmen(L, DetailSektion::EJ, {{"E7", "x", "y"}});
  EXPECT_EQ(L.EJ.Details[0].Name, "E7");
  EXPECT_EQ(L.EJ.Details[0].EinbauteilName, "");
  EXPECT_EQ(L.EJ.Details[1].Name, "EB");
  NamenUebernehmen(L, DetailSektion::MB, {{"M12345", "", ""}});
  EXPECT_EQ(L.VKA.Details[0].Name, "M12345");
  // Rows to details.
  EXPECT_EQ(ZeilenDetail(L, DetailSektion::HZ, 2), &L.HZ_Zusatz.Details[0]);
  EXPECT_EQ(ZeilenDetail(L, DetailSektion::EJ, 1), &L.EJ.Details[1]);
  EXPECT_EQ(ZeilenDetail(L, DetailSektion::HZ, 3), nullptr);
  EXPECT_EQ(ZeilenDetail(L, DetailSektion::MB, -1), nullptr);
}

TEST_F(DetailsLogikTest, AccessorySlotsAreCopiedSlotBySlotAndNeverShared) {
  const TZubehoer a("Dübel", "1", "P", 2, 1, 1, 1.5f);
  const TZubehoer b("Mutter", "2", "L", 4, 2, 1, 0.2f);
  TZubehoerArray alt{std::nullopt, a};
  TZubehoerArray neu{b, b, b};
  ZubUebernehmen(alt, neu);
  ASSERT_EQ(neu.size(), 3u);
  EXPECT_FALSE(neu[0].has_value());
  EXPECT_EQ(neu[1]->GetBezeichnung(), "Dübel");
  EXPECT_EQ(neu[2]->GetBezeichnung(), "Mutter");  // beyond the source: kept
  neu[1]->SetAnzahl(9);
  EXPECT_EQ(alt[1]->GetAnzahl(), 2);
  // A longer source lengthens the target.
  TZubehoerArray kurz;
  ZubUebernehmen(neu, kurz);
  EXPECT_EQ(kurz.size(), 3u);
}

}  // namespace
}  // namespace karvelo
