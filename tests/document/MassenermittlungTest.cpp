// The lists the quantity transfer stores, per chosen family.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/Dokument.h"
#include "document/Familien.h"
#include "document/Massenermittlung.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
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

// A pair whose two parts differ and a restraint panel whose anchors differ,
// as a file holds them: every list of details (the quantity transfer, the
// details command, the inventory its names are looked up in, the
// form-data export) counts each part under its own designation, never the
// first part for all; the details command writes a name back into each
// part listed under it.
TEST_F(MassenermittlungTest, EveryListCountsEachPartUnderItsOwnDesignation) {
  Dokument quelle(Detailnamen::AusDatei);
  TFertigteilHZ& q = quelle.FT[0];
  q.PlattenName = "P1";
  q.Anzahl = 3;
  q.BauteileInit("DS", "H1", "VD");
  q.DZu1().MaszeSetzen("0");
  q.DZu2().MaszeSetzen("2");
  q.Neuberechnen();
  TFertigteilEJ& e = quelle.FE[0];
  e.PlattenName = "B1";
  e.Anzahl = 2;
  e.PKE[0]->SetLaststufe(1);
  e.PKE[1]->SetLaststufe(3);
  e.Neuberechnen();
  Dokument d(Detailnamen::AusDatei);
  ASSERT_TRUE(d.AusText(quelle.DateiText(), "paare.krv").Ok());
  const std::string vd12 = d.FT[0].DZu1().GetAnkerName(), vd20 = d.FT[0].DZu2().GetAnkerName();
  ASSERT_EQ(vd12, "PK-VD-12x180");
  ASSERT_EQ(vd20, "PK-VD-20x220");
  const std::string ej1 = d.FE[0].PKE[0]->GetAnkerName(), ej2 = d.FE[0].PKE[1]->GetAnkerName();
  ASSERT_NE(ej1, ej2);

  const DetailListen befehl = d.DetailsSammeln();
  const MassenListen m = MassenermittlungListen(d, true, true, false);
  const struct {
    const char* was;
    const TDetailListe& liste;
    bool ej;  // the list holds the restraint anchors too
  } listen[] = {{"quantity transfer", m.Det, true},
                {"details command", befehl.HZ, false},
                {"details command, restraint", befehl.EJ, true},
                {"inventory", d.Inventar, true},
                {"form-data export", FdfDetailListe(d.FT), false}};
  for (const auto& l : listen) {
    SCOPED_TRACE(l.was);
    if (std::string(l.was) != "details command, restraint") {
      for (const std::string& vd : {vd12, vd20}) {
        const TDetail* t = Finde(l.liste, vd);
        ASSERT_NE(t, nullptr) << vd;
        EXPECT_EQ(t->Anzahl, 3) << vd;
      }
    }
    if (l.ej) {
      for (const std::string& anker : {ej1, ej2}) {
        const TDetail* t = Finde(l.liste, anker);
        ASSERT_NE(t, nullptr) << anker;
        EXPECT_EQ(t->Anzahl, 2) << anker;
      }
    }
  }

  // Each dowel with its own lower sleeve; a name given to the second
  // dowel's detail and to the second anchor's reaches them alone.
  DetailListen neu = befehl;
  for (TDetail& t : neu.HZ.Details) {
    if (t.Bezeichnung == vd20) t.Name = "V20";
  }
  for (TDetail& t : neu.EJ.Details) {
    if (t.Bezeichnung == ej2) t.Name = "E2";
  }
  d.DetailsZurueckschreiben(neu);
  EXPECT_EQ(d.FT[0].DZu2().DetailName, "V20");
  EXPECT_NE(d.FT[0].DZu1().DetailName, "V20");
  EXPECT_EQ(d.FE[0].PKE[1]->DetailName, "E2");
  EXPECT_NE(d.FE[0].PKE[0]->DetailName, "E2");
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
