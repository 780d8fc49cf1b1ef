// The lists the quantity transfer stores, per chosen family.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/Dokument.h"
#include "document/Massenermittlung.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

class MassenermittlungTest : public test::GlobalsTest {};

const TDetail* Finde(const TDetailListe& l, const std::string& bez) {
  for (const auto& d : l.Details) {
    if (d.Bezeichnung == bez) return &d;
  }
  return nullptr;
}

TEST_F(MassenermittlungTest, NoFamilyChosenGivesEmptyLists) {
  Dokument d(Detailnamen::AusDatei);
  EXPECT_TRUE(MassenermittlungListen(d, false, false, false).Leer());
}

TEST_F(MassenermittlungTest, ChannelsOnlyAreAdditionalPositionsMergedPerChannel) {
  Dokument d(Detailnamen::AusDatei);
  d.FM[0].PlattenName = "E1";
  d.FM[0].Anzahl = 3;
  d.FM[0].VKA.SetDetailName("V7");
  d.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  d.FM[1].PlattenName = "E2";
  d.FM[1].Anzahl = 2;
  const MassenListen m = MassenermittlungListen(d, false, false, true);
  EXPECT_TRUE(m.Det.Details.empty());
  ASSERT_EQ(m.Zus.GetLaenge(), 1);  // the same channel on both elements
  const TDetail& z = m.Zus.Details[0];
  EXPECT_EQ(z.Bezeichnung, d.FM[0].VKA.GetBezeichnung(true));
  EXPECT_EQ(z.Einbauteil, d.FM[0].VKA.GetName());
  EXPECT_EQ(z.Name, "V7");
  EXPECT_EQ(z.Anzahl, 5);
  EXPECT_EQ(z.Platten, "E1, E2");
}

TEST_F(MassenermittlungTest, HangersAreTheDetailsCommandsEntriesThenRestraintAnchors) {
  Dokument d(Detailnamen::AusDatei);
  d.FT[0].PlattenName = "P1";
  d.FT[0].Anzahl = 3;
  d.FE[0].PlattenName = "B1";
  d.FE[0].Anzahl = 2;
  const DetailListen befehl = d.DetailsSammeln();
  const MassenListen m = MassenermittlungListen(d, true, true, false);
  ASSERT_EQ(m.Det.GetLaenge(), befehl.HZ.GetLaenge() + befehl.EJ.GetLaenge());
  for (int32_t i = 0; i < befehl.HZ.GetLaenge(); ++i) {
    SCOPED_TRACE(i);
    const TDetail& a = befehl.HZ.Details[static_cast<std::size_t>(i)];
    const TDetail& b = m.Det.Details[static_cast<std::size_t>(i)];
    EXPECT_EQ(a.Bezeichnung, b.Bezeichnung);
    EXPECT_EQ(a.Anzahl, b.Anzahl);
    EXPECT_EQ(a.Zubehoer.size(), b.Zubehoer.size());
  }
  const std::string anker = d.FE[0].PKE[0]->GetAnkerName();
  const TDetail* e = Finde(m.Det, anker);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Anzahl, 2 * static_cast<int32_t>(d.FE[0].PKE.size()));
  EXPECT_EQ(&m.Det.Details.back(), e);
  // Only the restraint anchors: no hanger part.
  const MassenListen nurEJ = MassenermittlungListen(d, false, true, false);
  ASSERT_EQ(nurEJ.Det.GetLaenge(), 1);
  EXPECT_EQ(nurEJ.Det.Details[0].Bezeichnung, anker);
}

TEST_F(MassenermittlungTest, AdditionalPartsOfBothFamiliesMergeWithTheirPanelCounts) {
  Dokument d(Detailnamen::AusDatei);
  d.FT[0].PlattenName = "P1";
  d.FT[0].Anzahl = 3;
  d.FE[0].PlattenName = "B1";
  d.FE[0].Anzahl = 2;
  TZusatzDetail z;
  z.Setzen("Z1", "Ankerschiene-40/22", "Schiene oben", 2, true);
  z.ZubehoerUebernehmen({TZubehoer::Neu("Mutter", "1", "P", 4, 14, 1, 0.1f)});
  d.FT[0].ZusatzDetails.push_back(z);
  d.FE[0].ZusatzDetails.push_back(z);
  TZusatzDetail m2;
  m2.Setzen("Z2", "Konsole K1", "Konsole", 1, false);
  d.FE[0].ZusatzDetails.push_back(m2);

  const MassenListen m = MassenermittlungListen(d, true, true, false);
  ASSERT_EQ(m.Zus.GetLaenge(), 2);
  const TDetail& schiene = m.Zus.Details[0];
  EXPECT_EQ(schiene.Bezeichnung, "Schiene oben");
  EXPECT_EQ(schiene.Einbauteil, "Ankerschiene-40/22");  // a built-in part
  EXPECT_EQ(schiene.Anzahl, 2 * 3 + 2 * 2);
  EXPECT_EQ(schiene.Platten, "P1, B1");
  ASSERT_EQ(schiene.Zubehoer.size(), 1U);
  EXPECT_EQ(schiene.Zubehoer[0]->GetBezeichnung(), "Mutter");
  const TDetail& konsole = m.Zus.Details[1];
  EXPECT_EQ(konsole.Einbauteil, "");  // an assembly part
  EXPECT_EQ(konsole.Montageteil, "Konsole K1");
  EXPECT_EQ(konsole.Anzahl, 2);
  // The hanger family alone leaves the restraint panel's parts out.
  EXPECT_EQ(MassenermittlungListen(d, true, false, false).Zus.Details[0].Anzahl, 6);
}

}  // namespace
}  // namespace karvelo
