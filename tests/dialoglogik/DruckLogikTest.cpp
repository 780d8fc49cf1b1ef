// The print selection as tables: which section boxes are offered and the
// section flags a selection gives each report, the trees of panels and
// parts, and the flags their clicks and buttons switch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialoglogik/DruckLogik.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Verdollung.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

using A = DruckKnotenArt;

std::vector<std::string> Texte(const DruckKnoten& w) {
  std::vector<std::string> t;
  for (const DruckKnoten& k : w.Kinder) t.push_back(k.Text());
  return t;
}

std::vector<A> Arten(const DruckKnoten& w) {
  std::vector<A> a;
  for (const DruckKnoten& k : w.Kinder) a.push_back(k.Art);
  return a;
}

TDruckZugAnker& DZA(TBauteil& t) {
  auto* d = dynamic_cast<TDruckZugAnker*>(&t);
  if (d == nullptr) throw std::logic_error("no compression-tension anchor");
  return *d;
}

// The default panel's upper and lower parts: one kind of compression
// screw; the plates the loads choose are taken off.
TFertigteilHZ& OhnePlatten(Dokument& d) {
  TFertigteilHZ& p = d.FT[0];
  for (TBauteil* t : {&p.DZo1(), &p.DZo2(), &p.DZu1(), &p.DZu2()}) t->MaszeSetzen("-");
  return p;
}

// The lower part made another compression screw (type index 5, M20).
void UntenAnders(TFertigteilHZ& p) {
  p.DZu1().MaszeSetzen("5");
  if (p.DZu1().GetAnkerName() == p.DZo1().GetAnkerName()) throw std::logic_error("same name");
}

// A click or a button of the print selection on the project's flags, which
// the project takes back as the print command has it do.
void Klicken(Dokument& d, DruckBaum b, const DruckKnoten& k) {
  TDruckFlaggen f = DruckFlaggen(d);
  DruckKnotenKlick(f, b, k);
  DruckFlaggenSetzen(d, f);
}
void Knopf(Dokument& d, void (*knopf)(TDruckFlaggen&, DruckBaum), DruckBaum b) {
  TDruckFlaggen f = DruckFlaggen(d);
  knopf(f, b);
  DruckFlaggenSetzen(d, f);
}
bool An(const Dokument& d, DruckBaum b, const DruckKnoten& k) {
  return DruckKnotenAn(DruckFlaggen(d), b, k);
}

using DruckLogikTest = test::GlobalsTest;

TEST_F(DruckLogikTest, StaffSectionsAreOfferedInHouseOnlyAndHiddenBoxesGiveNoFlag) {
  struct Fall {
    const char* box;
    bool intern;
    bool extern_;
  };
  const Fall faelle[] = {
      // clang-format off
      {"Ch_Hinweise", true, true},           {"Ch_Vorbemerkungen", true, false},
      {"Ch_Projektdaten", true, false},      {"Ch_LeerKariert", true, false},
      {"LB_Short_F9", true, false},          {"Ch_Packliste", true, false},
      {"Ch_Grundlagen", true, true},         {"Ch_PlattenStatik", true, true},
      {"Ch_Massenermittlung", true, true},   {"Ch_Einbauplaene", true, true},
      {"Ch_Kundenzeichnungen", true, false}, {"Ch_Knicken", true, false},
      {"Ch_PKE_Grundlagen", true, true},     {"Ch_PKE_Statik", true, true},
      {"Ch_PKE_Massenermittlung", true, true}, {"Ch_PKE_Kundenzeichnungen", true, false},
      {"Ch_PKE_Detailnachweis", true, false}, {"Ch_PKE_Uebersicht", false, false},
      {"Ch_PKE_Nachweisrechnung", true, false}, {"Ch_VKA_Statik", true, true},
      {"Ch_VKA_Kurz", true, true},           {"Ch_VKA_Massenermittlung", true, true},
      // clang-format on
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.box);
    EXPECT_EQ(DruckAbschnittSichtbar(f.box, true), f.intern);
    EXPECT_EQ(DruckAbschnittSichtbar(f.box, false), f.extern_);
  }

  // Everything ticked: the arrays of 5, 6, 7 and 3 flags; outside in-house
  // mode only the offered sections.
  TDruckAuswahl alles;
  for (bool TDruckAuswahl::*b : {&TDruckAuswahl::Ch_Hinweise,
                                 &TDruckAuswahl::Ch_Vorbemerkungen,
                                 &TDruckAuswahl::Ch_Projektdaten,
                                 &TDruckAuswahl::Ch_LeerKariert,
                                 &TDruckAuswahl::Ch_Packliste,
                                 &TDruckAuswahl::Ch_Grundlagen,
                                 &TDruckAuswahl::Ch_PlattenStatik,
                                 &TDruckAuswahl::Ch_Massenermittlung,
                                 &TDruckAuswahl::Ch_Einbauplaene,
                                 &TDruckAuswahl::Ch_Kundenzeichnungen,
                                 &TDruckAuswahl::Ch_Knicken,
                                 &TDruckAuswahl::Ch_PKE_Grundlagen,
                                 &TDruckAuswahl::Ch_PKE_Statik,
                                 &TDruckAuswahl::Ch_PKE_Massenermittlung,
                                 &TDruckAuswahl::Ch_PKE_Kundenzeichnungen,
                                 &TDruckAuswahl::Ch_PKE_Detailnachweis,
                                 &TDruckAuswahl::Ch_PKE_Uebersicht,
                                 &TDruckAuswahl::Ch_PKE_Nachweisrechnung,
                                 &TDruckAuswahl::Ch_VKA_Statik,
                                 &TDruckAuswahl::Ch_VKA_Kurz,
                                 &TDruckAuswahl::Ch_VKA_Massenermittlung}) {
    alles.*b = true;
  }
  using V = std::vector<bool>;
  const TDruckAuswahl intern = DruckAuswahlSichtbar(alles, true);
  EXPECT_EQ(AbschnittFlags(intern, BerichtArt::Allgemein), V(5, true));
  EXPECT_EQ(AbschnittFlags(intern, BerichtArt::Haengezuganker), V(6, true));
  EXPECT_EQ(AbschnittFlags(intern, BerichtArt::Einspannanker),
            (V{true, true, true, true, true, false, true}));
  EXPECT_EQ(AbschnittFlags(intern, BerichtArt::Ankerschiene), V(3, true));
  const TDruckAuswahl extern_ = DruckAuswahlSichtbar(alles, false);
  EXPECT_EQ(AbschnittFlags(extern_, BerichtArt::Allgemein), (V{true, false, false, false, false}));
  EXPECT_EQ(AbschnittFlags(extern_, BerichtArt::Haengezuganker),
            (V{true, true, true, true, false, false}));
  EXPECT_EQ(AbschnittFlags(extern_, BerichtArt::Einspannanker),
            (V{true, true, true, false, false, false, false}));
  EXPECT_EQ(AbschnittFlags(extern_, BerichtArt::Ankerschiene), V(3, true));
  EXPECT_EQ(extern_.PC_Druck, alles.PC_Druck);
}

TEST_F(DruckLogikTest, TheHangerTreeListsHangerPlatesAndParts) {
  Dokument d;
  TFertigteilHZ& p = OhnePlatten(d);
  p.PlattenName = "Platte 1";
  p.PKH1().DetailName = "H1";
  p.DZo1().DetailName = "";
  // Default panel: upper and lower parts of one kind, no plates: the lower
  // part has no node of its own.
  auto baum = DruckBaumFuellen(d, DruckBaum::HZ);
  ASSERT_EQ(baum.size(), 1u);
  EXPECT_EQ(baum[0].Text(), "Platte 1");
  EXPECT_EQ(baum[0].Art, A::Platte);
  EXPECT_EQ(Texte(baum[0]), (std::vector<std::string>{"H1     " + p.PKH1().GetAnkerName(),
                                                      p.DZo1().GetAnkerName()}));
  EXPECT_EQ(Arten(baum[0]), (std::vector<A>{A::PKH1, A::DZo1}));

  // A plate on the upper parts only: its own node before the upper part,
  // then the lower part (now of another name) with its node.
  DZA(p.DZo1()).MaszeSetzen("PK-DZA-3,5");
  DZA(p.DZo1()).DZAName = "ZA2";
  UntenAnders(p);
  baum = DruckBaumFuellen(d, DruckBaum::HZ);
  EXPECT_EQ(Arten(baum[0]), (std::vector<A>{A::PKH1, A::PlatteDZo, A::DZo1, A::DZu1}));
  EXPECT_EQ(baum[0].Kinder[1].Text(), "ZA2     " + DZA(p.DZo1()).GetDZAName(true));

  // Both with the same plate: one node standing for both.
  DZA(p.DZu1()).MaszeSetzen(std::to_string(p.DZo1().DetailIndex));
  DZA(p.DZu1()).MaszeSetzen("PK-DZA-3,5");
  ASSERT_EQ(DZA(p.DZu1()).GetDZAName(true), DZA(p.DZo1()).GetDZAName(true));
  baum = DruckBaumFuellen(d, DruckBaum::HZ);
  EXPECT_EQ(Arten(baum[0]), (std::vector<A>{A::PKH1, A::PlatteBeide, A::DZo1}));
  // Plates of different names: two nodes.
  DZA(p.DZu1()).MaszeSetzen("PK-DZA-6,0");
  baum = DruckBaumFuellen(d, DruckBaum::HZ);
  EXPECT_EQ(Arten(baum[0]), (std::vector<A>{A::PKH1, A::PlatteDZo, A::DZo1, A::PlatteDZu}));
  // A lower part of the upper's kind with a plate of its own: the plate
  // node, but no node for the part.
  DZA(p.DZo1()).MaszeSetzen("-");
  DZA(p.DZu1()).MaszeSetzen("PK-DZA-2,0");
  ASSERT_EQ(p.DZu1().GetAnkerName(), p.DZo1().GetAnkerName());
  baum = DruckBaumFuellen(d, DruckBaum::HZ);
  EXPECT_EQ(Arten(baum[0]), (std::vector<A>{A::PKH1, A::DZo1, A::PlatteDZu}));
}

TEST_F(DruckLogikTest, TheOtherTreesListTheFirstAnchorAndChannelAndScrew) {
  Dokument d;
  d.FE[0].PlattenName = "Brüstung 1";
  d.FE[0].PKE[0]->DetailName = "EA";
  auto ej = DruckBaumFuellen(d, DruckBaum::EJ);
  ASSERT_EQ(ej.size(), 1u);
  EXPECT_EQ(Texte(ej[0]), std::vector<std::string>{"EA     " + d.FE[0].PKE[0]->GetAnkerName()});
  auto vka = DruckBaumFuellen(d, DruckBaum::VKA);
  ASSERT_EQ(vka.size(), 1u);
  EXPECT_EQ(Texte(vka[0]),
            (std::vector<std::string>{d.FM[0].VKA.GetName(), d.FM[0].VTR.GetName()}));
  EXPECT_EQ(Arten(vka[0]), (std::vector<A>{A::Schiene, A::Schraube}));
}

// The ticks the user made stay for the open project: showing the trees
// again changes no flag. A family with nothing ticked has the object on its
// page preselected, with the parts its node stands for; one with a tick
// keeps it as it is.
TEST_F(DruckLogikTest, TicksStayAndTheObjectOnThePageIsPreselectedWhenNoneIs) {
  Dokument d;
  TFertigteilHZ& p = OhnePlatten(d);
  p.Drucken = p.PKH1().Drucken = true;
  d.FM[0].Drucken = true;
  const auto baum = DruckBaumFuellen(d, DruckBaum::HZ);
  EXPECT_EQ(baum[0].Kinder.size(), 2u);
  DruckBaumFuellen(d, DruckBaum::EJ);
  DruckBaumFuellen(d, DruckBaum::VKA);
  EXPECT_TRUE(p.Drucken && p.PKH1().Drucken);
  EXPECT_FALSE(p.DZo1().Drucken || p.DZu1().Drucken);
  EXPECT_TRUE(d.FM[0].Drucken);

  d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
  d.FE.AktuellIndex = 1;
  for (const DruckBaum b : {DruckBaum::HZ, DruckBaum::EJ, DruckBaum::VKA}) DruckVorauswahl(d, b);
  EXPECT_FALSE(p.DZo1().Drucken);  // the hangers had a tick: untouched
  EXPECT_FALSE(d.FE[0].Drucken);
  EXPECT_TRUE(d.FE[1].Drucken && d.FE[1].PKE[0]->Drucken);  // the current one

  // A family report without a ticked object is not written; the general
  // documentation needs none.
  Knopf(d, DruckAufheben, DruckBaum::VKA);
  EXPECT_FALSE(DruckObjektGewaehlt(d, BerichtArt::Ankerschiene));
  EXPECT_TRUE(DruckObjektGewaehlt(d, BerichtArt::Haengezuganker));
  EXPECT_TRUE(DruckObjektGewaehlt(d, BerichtArt::Allgemein));
  EXPECT_EQ(
      DruckNichtsGewaehltText("Nachweis Ankerschiene", kDeutsch),
      "Für den Bericht „Nachweis Ankerschiene“ ist kein Objekt zum Drucken ausgewählt. Er wird "
      "nicht geschrieben; bitte wählen Sie im Druckdialog mindestens eine Platte aus.");
}

TEST_F(DruckLogikTest, ANodeSwitchesItsOwnObjectWhateverTheDetailNames) {
  Dokument d;
  TFertigteilHZ& p = OhnePlatten(d);
  // The hanger's detail name is part of the upper part's, and the lower
  // part (of another name) has no detail name at all.
  p.PKH1().DetailName = "D1";
  p.DZo1().DetailName = "D1.1";
  UntenAnders(p);
  p.DZu1().DetailName = "";
  const auto baum = DruckBaumFuellen(d, DruckBaum::HZ);
  ASSERT_EQ(Arten(baum[0]), (std::vector<A>{A::PKH1, A::DZo1, A::DZu1}));
  const DruckKnoten& oben = baum[0].Kinder[1];
  Klicken(d, DruckBaum::HZ, oben);
  EXPECT_TRUE(p.DZo1().Drucken);
  EXPECT_FALSE(p.PKH1().Drucken);
  EXPECT_TRUE(An(d, DruckBaum::HZ, oben));
  EXPECT_FALSE(An(d, DruckBaum::HZ, baum[0].Kinder[0]));
  // A part without detail name can be switched too.
  Klicken(d, DruckBaum::HZ, baum[0].Kinder[2]);
  EXPECT_TRUE(p.DZu1().Drucken);
  // A second click returns to off.
  Klicken(d, DruckBaum::HZ, oben);
  EXPECT_FALSE(p.DZo1().Drucken);
  // Panel nodes switch the panel.
  Klicken(d, DruckBaum::HZ, baum[0]);
  EXPECT_TRUE(p.Drucken);
  EXPECT_TRUE(An(d, DruckBaum::HZ, baum[0]));
  Klicken(d, DruckBaum::HZ, baum[0]);
  EXPECT_FALSE(p.Drucken);
}

TEST_F(DruckLogikTest, ASharedPlateSwitchesBothPartsAndChannelPartsSwitchNothing) {
  Dokument d;
  TFertigteilHZ& p = OhnePlatten(d);
  DZA(p.DZo1()).MaszeSetzen("PK-DZA-2,0");
  DZA(p.DZu1()).MaszeSetzen("PK-DZA-2,0");
  auto baum = DruckBaumFuellen(d, DruckBaum::HZ);
  ASSERT_EQ(baum[0].Kinder[1].Art, A::PlatteBeide);
  Klicken(d, DruckBaum::HZ, baum[0].Kinder[1]);
  EXPECT_TRUE(p.DZo1().Drucken);
  EXPECT_TRUE(p.DZu1().Drucken);
  // The upper part's node shows the same flag.
  EXPECT_TRUE(An(d, DruckBaum::HZ, baum[0].Kinder[2]));
  // One of the two off: the plate shows no tick; a click puts both on.
  p.DZu1().Drucken = false;
  EXPECT_FALSE(An(d, DruckBaum::HZ, baum[0].Kinder[1]));
  Klicken(d, DruckBaum::HZ, baum[0].Kinder[1]);
  EXPECT_TRUE(p.DZo1().Drucken && p.DZu1().Drucken);

  auto vka = DruckBaumFuellen(d, DruckBaum::VKA);
  for (const DruckKnoten& k : vka[0].Kinder) {
    Klicken(d, DruckBaum::VKA, k);
    EXPECT_FALSE(An(d, DruckBaum::VKA, k));
  }
  EXPECT_FALSE(d.FM[0].Drucken);
  Klicken(d, DruckBaum::VKA, vka[0]);
  EXPECT_TRUE(d.FM[0].Drucken);
  auto ej = DruckBaumFuellen(d, DruckBaum::EJ);
  Klicken(d, DruckBaum::EJ, ej[0].Kinder[0]);
  EXPECT_TRUE(d.FE[0].PKE[0]->Drucken);
  EXPECT_FALSE(d.FE[0].Drucken);
}

TEST_F(DruckLogikTest, ButtonsChangeOnlyTheFlagsTheyName) {
  Dokument d;
  d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
  DruckBaumFuellen(d, DruckBaum::HZ);
  Knopf(d, DruckAllePlatten, DruckBaum::HZ);
  for (const auto& p : d.FT.Objekte) {
    EXPECT_TRUE(p->Drucken);
    EXPECT_FALSE(p->PKH1().Drucken || p->DZo1().Drucken || p->DZu1().Drucken);
  }
  EXPECT_FALSE(d.FE[0].Drucken);  // another family
  Knopf(d, DruckAlleDetails, DruckBaum::HZ);
  for (const auto& p : d.FT.Objekte) {
    EXPECT_TRUE(p->PKH1().Drucken && p->DZo1().Drucken && p->DZu1().Drucken);
    EXPECT_FALSE(p->PKH2().Drucken || p->DZo2().Drucken);
  }
  Knopf(d, DruckAufheben, DruckBaum::HZ);
  for (const auto& p : d.FT.Objekte) {
    EXPECT_FALSE(p->Drucken || p->PKH1().Drucken || p->DZo1().Drucken || p->DZu1().Drucken);
  }
  Knopf(d, DruckAlleDetails, DruckBaum::EJ);
  // The anchors' details together: a file can give them different
  // designations, each with its own sheet.
  EXPECT_TRUE(d.FE[1].PKE[0]->Drucken);
  EXPECT_TRUE(d.FE[1].PKE[1]->Drucken);
  EXPECT_FALSE(d.FE[1].Drucken);
  Knopf(d, DruckAllePlatten, DruckBaum::VKA);
  EXPECT_TRUE(d.FM[0].Drucken);
  Knopf(d, DruckAufheben, DruckBaum::VKA);
  EXPECT_FALSE(d.FM[0].Drucken);
}

}  // namespace
}  // namespace karvelo

#include "dialoglogik/DateiVorschlag.h"

namespace karvelo {
namespace {

// A file of an older version is saved as a project file of the same name
// beside it, never as "altbestand.ftb.krv" or over the old file.
TEST(DateiVorschlagTest, OldFormatsAreProposedAsProjectFilesOfTheSameName) {
  struct Fall {
    const char* pfad;
    bool krv;
    const char* vorschlag;
  } const faelle[] = {
      {"/p/Projekt Süd.krv", true, "/p/Projekt Süd.krv"},
      {"/p/altbestand.ftb", false, "/p/altbestand.krv"},
      {"/p/alt.fej", false, "/p/alt.krv"},
      {"/p/alt.VKA", false, "/p/alt.krv"},
      {"/p/alt.KRV", false, "/p/alt.krv"},
      {"/p.v2/ohne", false, "/p.v2/ohne.krv"},
      {"/p/.versteckt", false, "/p/.versteckt.krv"},
      {"", false, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.pfad);
    EXPECT_EQ(KrvDatei(f.pfad), f.krv);
    EXPECT_EQ(SpeichernVorschlag(f.pfad), f.vorschlag);
  }
}

// A project file opened read-only is never proposed for its own save: the
// dialog opens in its folder without a name. An older file opened so is
// proposed as a project file beside it, as always.
TEST(DateiVorschlagTest, AFileOpenedReadOnlyIsNotProposed) {
  EXPECT_EQ(SpeichernVorschlag("/p/Projekt Süd.krv", true), "/p/");
  EXPECT_EQ(SpeichernVorschlag("/p/altbestand.ftb", true), "/p/altbestand.krv");
  EXPECT_EQ(SpeichernVorschlag("", true), "");
}

}  // namespace
}  // namespace karvelo
