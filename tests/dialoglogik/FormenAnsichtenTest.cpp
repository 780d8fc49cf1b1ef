// The thickenings dialog's values and limits, the facade views' grid and the
// corner-positioning dialog's working panels, as tables.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "dialoglogik/AnsichtenLogik.h"
#include "dialoglogik/AufdickungLogik.h"
#include "dialoglogik/PositionierungLogik.h"
#include "dialoglogik/Zahleingabe.h"
#include "document/Dokument.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verformung.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

using FormenTest = test::GlobalsTest;

// DialogZahl ignores blanks around the number, takes one comma or point as separator and lets the
// digits on one side of it be missing, so ",5" gives 0.5 and "5," gives 5. Anything else yields no
// value instead of a partly read number: grouped thousands, an exponent, trailing letters, a lone
// sign or an empty text.
TEST_F(FormenTest, TypedNumbersAsTheUserWritesThem) {
  struct Fall {
    const char* text;
    std::optional<float> wert;
  } faelle[] = {{"12,5", 12.5f},
                {" -3 ", -3.0f},
                {",5", 0.5f},
                {"5,", 5.0f},
                {"", std::nullopt},
                {"-", std::nullopt},
                {"1,2,3", std::nullopt},
                {"1.5", 1.5f},
                {"1.2.3", std::nullopt},
                {"1.000,5", std::nullopt},
                {"1E5", std::nullopt},
                {"1e40", std::nullopt},
                {"12a", std::nullopt}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(DialogZahl(f.text), f.wert);
  }
  globals_.PointStyle();
  EXPECT_EQ(DialogZahl("1.5"), 1.5f);
  EXPECT_EQ(DialogZahl("1,5"), 1.5f);  // either separator, whatever the style
  // Whole numbers may have leading zeros but no sign; an empty text gives no value rather than 0.
  EXPECT_EQ(DialogGanzzahl("007"), 7);
  EXPECT_EQ(DialogGanzzahl("-7"), std::nullopt);
  EXPECT_EQ(DialogGanzzahl(""), std::nullopt);
}

// --- Thickenings and openings ------------------------------------------------------

TEST_F(FormenTest, AWidthReachingPastTheRightEdgeIsShortenedToIt) {
  // Entries are in centimetres from the panel's left edge, the panel's own width in millimetres.
  // At x = 250 only 300 - 250 = 50 remain, so a width of 80 becomes 50. A start beyond the edge
  // (310) or a negative width gives 0, never a negative size.
  struct Fall {
    float x, b;
    const char* b_gezeigt;
  } faelle[] = {
      {250, 80, "50,0"}, {250, 40, "40,0"}, {0, 300, "300,0"}, {310, 20, "0,0"}, {10, -5, "0,0"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.x) + " " + std::to_string(f.b));
    TVerformung v;
    AufdickungWaagerecht(v, 3000, f.x, f.b);  // panel 300 cm wide
    const auto t = AufdickungTexte(v, 3000, 1000);
    // The texts are worked out again from the stored box, so this also proves that shortening the
    // width does not shift the left edge.
    EXPECT_EQ(t[0], Runden(f.x, 1));  // x stays as entered
    EXPECT_EQ(t[2], f.b_gezeigt);
    EXPECT_GE(v.GetBreite(), 0);
  }
  TVerformung v;
  AufdickungWaagerecht(v, 3000, 250, 80);
  EXPECT_FLOAT_EQ(v.GetBreite(), 500);
  // PosX is the box's centre measured from the panel's centre and grows to the left: half the
  // panel, less x, less half the shortened width, here -1250.
  EXPECT_FLOAT_EQ(v.GetPosX(), 1500 - 2500 - 250);
}

TEST_F(FormenTest, HeightLikewiseFromTheLowerEdge) {
  TVerformung v;
  AufdickungSenkrecht(v, 1000, 20, 100);  // 100 cm panel: at most 80 above y = 20
  EXPECT_FLOAT_EQ(v.GetHoehe(), 800);
  // PosY grows upwards, so unlike PosX the offset is added: half the box height plus y, less half
  // the panel height, here 100.
  EXPECT_FLOAT_EQ(v.GetPosY(), 400 + 200 - 500);
  const auto t = AufdickungTexte(v, 3000, 1000);
  EXPECT_EQ(t[1], "20,0");
  EXPECT_EQ(t[3], "80,0");
  AufdickungSenkrecht(v, 1000, 150, 10);  // above the panel: height 0
  EXPECT_FLOAT_EQ(v.GetHoehe(), 0);
}

// The box stores the thickness without sign, in millimetres, and keeps the face in PosZ: the panel
// thickness (150) for a positive entry, 0 for a negative one or zero. Entries are limited to 2000
// cm either way, so 2500 is stored as 20000 mm. The displayed sign has to come from the box, as
// AufdickungTexte is not given the panel thickness.
TEST_F(FormenTest, TheSignOfTheThicknessChoosesTheFace) {
  struct Fall {
    float f;
    float dicke, posZ;
    const char* gezeigt;
  } faelle[] = {{-12, 120, 0, "-12,0"},
                {12, 120, 150, "12,0"},
                {0, 0, 0, "0,0"},
                {2500, 20000, 150, "2000,0"},
                {-2500, 20000, 0, "-2000,0"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.f);
    TVerformung v;
    AufdickungDicke(v, 150, f.f);
    EXPECT_FLOAT_EQ(v.GetDicke(), f.dicke);
    EXPECT_FLOAT_EQ(v.GetPosZ(), f.posZ);
    EXPECT_EQ(AufdickungTexte(v, 3000, 1000)[4], f.gezeigt);
  }
  // A new box shows the panel's centre with no size.
  const auto neu = AufdickungTexte(TVerformung{}, 3000, 1000);
  EXPECT_EQ(neu[0], "150,0");
  EXPECT_EQ(neu[1], "50,0");
  EXPECT_EQ(neu[2], "0,0");
  EXPECT_EQ(neu[4], "0,0");
}

// The arguments are a row's old place and the deleted place. Places behind the deleted one move
// down by one, so 5 becomes 4; places up to and including it keep their number.
TEST(AufdickungPlaetze, RowsAfterADeletionPointToTheirOwnBoxes) {
  EXPECT_EQ(AufdickungPlatzNachLoeschen(0, 1), 0);
  EXPECT_EQ(AufdickungPlatzNachLoeschen(1, 1), 1);
  EXPECT_EQ(AufdickungPlatzNachLoeschen(2, 1), 1);
  EXPECT_EQ(AufdickungPlatzNachLoeschen(5, 1), 4);
}

TEST_F(FormenTest, ARestraintPanelAsksBeforeClosingWhenItsCentreLeavesTheAnchors) {
  TFertigteilEJ ej;
  // 0 means that the dialog closes without asking; any other result is the number of the question
  // to show.
  EXPECT_EQ(AufdickungSchliessenFrage(ej), 0);
  // A heavy thickening over the right quarter pulls the centre past the anchor.
  TVerformung v;
  // With a 3000 mm wide panel the box's centre lies at 1500 - 2400 - 300 = -1200, beyond the
  // second anchor at -900. Only a box out there can pull the common centre past that anchor.
  AufdickungWaagerecht(v, ej.GetBreite(), 240, 60);
  AufdickungSenkrecht(v, ej.GetHoehe(), 0, 100);
  AufdickungDicke(v, ej.GetDicke(), 200);
  ej.Form.push_back(v);
  EXPECT_EQ(AufdickungSchliessenFrage(ej), 46);
  // On the inner face behind the anchor's pressure point.
  ej.Form.clear();
  TVerformung w;
  // The full width keeps the centre in the middle between left and right, so only the depth can
  // raise a question here.
  AufdickungWaagerecht(w, ej.GetBreite(), 0, 300);
  AufdickungSenkrecht(w, ej.GetHoehe(), 0, 100);
  AufdickungDicke(w, ej.GetDicke(), -100);
  ej.Form.push_back(w);
  EXPECT_EQ(AufdickungSchliessenFrage(ej), 47);
  // The question says where the centre is: between the anchors but 50 mm
  // from the first one it is not "nicht zwischen" them; 50 mm beyond it is.
  ej.Form.clear();
  // Without thickenings the centre is at x = 0 and the second anchor at -900. With the first
  // anchor at 50 the centre is still between them; with it at -50 both anchors are on the same
  // side of the centre.
  for (const auto& [x, frage] : {std::pair{50.0f, 9603}, std::pair{-50.0f, 46}}) {
    ej.PKE[0]->SetPosX(x);
    EXPECT_EQ(AufdickungSchliessenFrage(ej), frage) << x;
  }
  // A panel on hangers never asks.
  TFertigteilHZ hz;
  // This is the same box that made the restraint panel ask, so the 0 comes from the panel's kind
  // and not from a lighter load.
  hz.Form.push_back(v);
  EXPECT_EQ(AufdickungSchliessenFrage(hz), 0);
}

// --- Facade views -------------------------------------------------------------------

AnsichtenDaten Raster() {
  // Each count row belongs to the panel at the same index in its name list, and each column to the
  // view at the same index in Ansichten. The tests below rely on these sums: 7 and 3 for the
  // hanger panels, 4 for the restraint panel.
  AnsichtenDaten d;
  d.Ansichten = {"Nord", "Ost", "Süd"};
  d.HZ_Platten = {"P1", "P2"};
  d.EJ_Platten = {"E1"};
  d.HZ_AnsichtAnzahl = {{2, 0, 5}, {1, 1, 1}};
  d.EJ_AnsichtAnzahl = {{4, 0, 0}};
  return d;
}

TEST_F(FormenTest, ViewCountsAddUpToThePanelsPieceCount) {
  AnsichtenDaten d = Raster();
  EXPECT_EQ(GesamtAnzahl(d.HZ_AnsichtAnzahl[0]), 7);
  EXPECT_EQ(GesamtAnzahl({}), 0);
  // The sum stops at the largest int32_t; a plain signed addition would overflow.
  EXPECT_EQ(GesamtAnzahl({std::numeric_limits<int32_t>::max(), 5}),
            std::numeric_limits<int32_t>::max());

  Dokument dok;
  // The grid has two hanger rows, so the document needs a second hanger panel to receive the
  // second one.
  dok.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  d.HZ_Platten = {dok.FT[0].PlattenName, dok.FT[1].PlattenName};
  d.EJ_Platten = {dok.FE[0].PlattenName};
  dok.AnsichtenUebernehmen(d);
  EXPECT_EQ(dok.FT[0].Anzahl, 7);
  EXPECT_EQ(dok.FT[1].Anzahl, 3);
  EXPECT_EQ(dok.FE[0].Anzahl, 4);
  EXPECT_EQ(dok.ProjDaten.Ansichten, d.Ansichten);
}

TEST_F(FormenTest, AddingAndRemovingViewsKeepsTheCountsInRange) {
  AnsichtenDaten d = Raster();
  // New views are added at the end with an empty name and a count of 0 in every row.
  AnsichtenAnzahlSetzen(d, 4);
  EXPECT_EQ(d.Ansichten.back(), "");
  EXPECT_EQ(d.HZ_AnsichtAnzahl[0], (std::vector<int32_t>{2, 0, 5, 0}));
  EXPECT_EQ(d.EJ_AnsichtAnzahl[0].size(), 4u);
  // Views are dropped from the end together with their counts, so the first panel's sum falls from
  // 7 to 2.
  AnsichtenAnzahlSetzen(d, 2);
  EXPECT_EQ(d.Ansichten, (std::vector<std::string>{"Nord", "Ost"}));
  EXPECT_EQ(d.HZ_AnsichtAnzahl[0], (std::vector<int32_t>{2, 0}));
  EXPECT_EQ(GesamtAnzahl(d.HZ_AnsichtAnzahl[0]), 2);
  AnsichtenAnzahlSetzen(d, 0);
  EXPECT_TRUE(d.Ansichten.empty());
  EXPECT_TRUE(d.HZ_AnsichtAnzahl[1].empty());
  // "-" with no view left does nothing.
  AnsichtenAnzahlSetzen(d, -1);
  EXPECT_TRUE(d.Ansichten.empty());
  // Removing the last view empties the rows but keeps one for each panel, so views can be added
  // again.
  EXPECT_EQ(d.HZ_AnsichtAnzahl.size(), 2u);
  // A panel added since the last show gets its row.
  d.HZ_Platten.push_back("P3");
  AnsichtenAnzahlSetzen(d, 1);
  EXPECT_EQ(d.HZ_AnsichtAnzahl.size(), 3u);
  EXPECT_EQ(d.HZ_AnsichtAnzahl[2], (std::vector<int32_t>{0}));
}

TEST_F(FormenTest, OkWithoutViewsKeepsThePieceCounts) {
  Dokument dok;
  dok.FT[0].Anzahl = 6;
  AnsichtenDaten d = dok.AnsichtenVorbereiten();
  // An empty row adds up to 0. Taking that sum over would wipe the piece count of 6, so without
  // views the counts stay untouched.
  AnsichtenAnzahlSetzen(d, 0);
  dok.AnsichtenUebernehmen(d);
  EXPECT_EQ(dok.FT[0].Anzahl, 6);
}

TEST_F(FormenTest, CountEditsNameTheirCellAndTakeDigitsOnly) {
  // The name carries the family, then row and column, both counted from 0; the column may have
  // several digits.
  const auto z = AnsichtZelleAusName("TE_EJ_AnsichtAnzahl_3_1");
  ASSERT_TRUE(z.has_value());
  EXPECT_TRUE(z->EJ);
  EXPECT_EQ(z->Zeile, 3);
  EXPECT_EQ(z->Spalte, 1);
  const auto h = AnsichtZelleAusName("TE_HZ_AnsichtAnzahl_0_12");
  ASSERT_TRUE(h.has_value());
  EXPECT_FALSE(h->EJ);
  EXPECT_EQ(h->Spalte, 12);
  EXPECT_FALSE(AnsichtZelleAusName("TE_Ue_Ansichten_x").has_value());

  AnsichtenDaten d = Raster();
  EXPECT_TRUE(AnsichtAnzahlSetzen(d, {true, 0, 2}, AnsichtAnzahlLesen("12")));
  EXPECT_EQ(d.EJ_AnsichtAnzahl[0][2], 12);
  // The grid has one restraint row and three columns, so row 1 here and column 3 below lie just
  // outside. Such a cell is refused by the return value.
  EXPECT_FALSE(AnsichtAnzahlSetzen(d, {true, 1, 0}, 3));
  EXPECT_FALSE(AnsichtAnzahlSetzen(d, {false, 0, 3}, 3));
  // Unreadable text counts as no pieces, not as an error.
  EXPECT_EQ(AnsichtAnzahlLesen(""), 0);
  EXPECT_EQ(AnsichtAnzahlLesen("x"), 0);

  EXPECT_FALSE(AnsichtenNamenPruefen(d).has_value());
  d.Ansichten[1] = "Ost $1";
  const auto fehler = AnsichtenNamenPruefen(d);
  ASSERT_TRUE(fehler.has_value());
  EXPECT_EQ(fehler->Spalte, 1);
  EXPECT_EQ(fehler->Fehler, FreitextFehler::Dollar);
  // A zero-width space cannot be seen in the edit, yet it is refused like a control character.
  d.Ansichten[1] = "O\u200Bst";
  EXPECT_EQ(AnsichtenNamenPruefen(d)->Fehler, FreitextFehler::Steuerzeichen);
  d.Ansichten[1] = std::string(26, 'O');
  EXPECT_EQ(AnsichtenNamenPruefen(d)->Fehler, FreitextFehler::ZuLang);
  // 25 characters are the longest name accepted; 26 were refused above.
  d.Ansichten[1] = std::string(25, 'O');
  EXPECT_FALSE(AnsichtenNamenPruefen(d).has_value());

  EXPECT_EQ(AnsichtUeberschrift(0, kDeutsch), "Ansicht 1");
  EXPECT_EQ(AnsichtStandardName(2), "Ansicht 3");
  // The heading follows the language passed in, while the standard name takes no language and
  // stays German. Both turn the index from 0 into a number from 1.
  EXPECT_EQ(AnsichtUeberschrift(1, kEnglisch), "View 2");
  EXPECT_EQ(AnsichtStandardName(1), "Ansicht 2");
}

// --- Corner positioning ----------------------------------------------------------------

TEST_F(FormenTest, AnchorDistanceReturnAndFasteningOfAWorkingPanel) {
  TFertigteilEJ fe;  // 3000 mm wide
  // The distance is entered in millimetres from the panel's edge: 1500 - 400 = 1100 from the
  // centre. Only the first anchor moves, and unreadable text is refused without moving it.
  ASSERT_TRUE(AnkerAbstandSetzen(fe, "400"));
  EXPECT_FLOAT_EQ(fe.PKE[0]->GetPosX(), 1100);
  EXPECT_FLOAT_EQ(fe.PKE[1]->GetPosX(), -900);  // the others stay
  EXPECT_EQ(PositionierungAnzeigen(fe).Pos, "400,0");
  EXPECT_FALSE(AnkerAbstandSetzen(fe, "vier"));
  EXPECT_FLOAT_EQ(fe.PKE[0]->GetPosX(), 1100);

  // Switching a corner on fills in 220 only where no return is set; switching it off clears the
  // return to 0.
  EXPECT_FLOAT_EQ(EckeUmschalten(true, 0), 220);
  EXPECT_FLOAT_EQ(EckeUmschalten(true, 300), 300);
  EXPECT_FLOAT_EQ(EckeUmschalten(false, 300), 0);
  EXPECT_EQ(EckeText(220), "220");
  EXPECT_EQ(EckeText(37.5f), "37,5");
  EXPECT_FLOAT_EQ(EckeLesen("300", 220), 300);
  // The second argument is the value kept when the text gives no number.
  EXPECT_FLOAT_EQ(EckeLesen("", 220), 220);

  // The chosen item sets the diameter on all anchors and returns the radius. An index past the
  // list, such as 7, acts like the last item, 2.
  struct Fall {
    int32_t item;
    float radius, d;
  } faelle[] = {{0, 105, 12}, {1, 127.5f, 16}, {2, 150, 20}, {7, 150, 20}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.item);
    EXPECT_FLOAT_EQ(BefestigungSetzen(fe, f.item), f.radius);
    for (const auto& a : fe.PKE) EXPECT_FLOAT_EQ(a->GetDurchmesser(), f.d);
  }
}

TEST_F(FormenTest, ATypedLengthIsCarriedToTheNewAnchorTypeAPickedOneIsNot) {
  TFertigteilEJ fe;
  const std::string getippt = "950";
  // The pointer tells a typed length from a picked one: nullptr means picked. A typed length is
  // carried over, but cut to the new type's maximum, and the returned list holds the new type's
  // standard lengths.
  const auto liste = AnkertypSetzen(fe, 3, &getippt);
  for (const auto& a : fe.PKE) {
    EXPECT_EQ(a->GetLaststufe(), 3);
    EXPECT_FLOAT_EQ(a->GetLaenge(), std::min(950.0f, a->GetMaxLaenge()));
  }
  ASSERT_EQ(liste.size(), 4u);
  EXPECT_EQ(liste[0], Runden(fe.PKE[0]->GetStandardLaengen()[0], 0));
  // A typed 8 is no length; a picked length is not carried.
  const std::string acht = "8";
  AnkertypSetzen(fe, 5, &acht);
  // Neither call hands over a usable length, so both must end at the type's own length, and the
  // 950 from before must not survive the change.
  const float standard = fe.PKE[0]->GetLaenge();
  EXPECT_NE(standard, 950);
  AnkertypSetzen(fe, 5, nullptr);
  EXPECT_FLOAT_EQ(fe.PKE[0]->GetLaenge(), standard);
  // The list index counts from 0 and the load level from 1, so level 5 shows as 4.
  EXPECT_EQ(PositionierungAnzeigen(fe).Ankertyp, 4);

  ASSERT_TRUE(ProfillaengeSetzen(fe, "700"));
  for (const auto& a : fe.PKE) EXPECT_FLOAT_EQ(a->GetLaenge(), std::min(700.0f, a->GetMaxLaenge()));
  EXPECT_FALSE(ProfillaengeSetzen(fe, "lang"));

  ASSERT_TRUE(WandabstandSetzen(fe, "150"));
  EXPECT_FLOAT_EQ(fe.GetAbstand(), 150);
  ASSERT_TRUE(PlattenDickeSetzen(fe, "180"));
  EXPECT_FLOAT_EQ(fe.GetDicke(), 180);
  EXPECT_FALSE(PlattenDickeSetzen(fe, ""));
  // The position text becomes the panel's name, whereas the detail name goes to every anchor of
  // the panel.
  PositionSetzen(fe, "West 3");
  DetailSetzen(fe, "E7");
  EXPECT_EQ(fe.PlattenName, "West 3");
  for (const auto& a : fe.PKE) EXPECT_EQ(a->DetailName, "E7");
}

}  // namespace
}  // namespace karvelo
