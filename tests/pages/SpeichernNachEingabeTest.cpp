// What the hanger page accepts can be saved: an input whose derived values
// the project file would refuse is refused at once, naming the input, and a
// panel saved while it waits for an input is named with the input that is
// missing.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "dialoglogik/WarnungLogik.h"
#include "pages/Bedienung.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace speichern_nach_eingabe_test {

namespace {

using karvelo::Contains;

karvelo::TEingabe<TFertigteilHZ> Zeile(const std::string& name) {
  for (const auto& z : karvelo::PKH_Eingabezeilen()) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return karvelo::PKH_Eingabezeilen().front();
}

// The message of a refused save, else what the save names: the panels that
// cannot be verified yet ("" for none).
std::string Speichern(karvelo::TProjektEditor& e) {
  try {
    e.Projekt().DateiText();
  } catch (const std::exception& x) {
    return std::string("not saved: ") + x.what();
  }
  return karvelo::Join(e.Projekt().NichtNachgewiesen(), "\n");
}

class SpeichernNachEingabeTest : public karvelo::test::GlobalsTest {};

TEST_F(SpeichernNachEingabeTest, AdditionalLoadsWhoseSupportLoadsTheFileRefusesAreRefusedAtOnce) {
  for (const char* feld : {"TE_FH_ZusatzGewicht", "TE_FH_ZusatzWindDruck", "TE_FH_ZusatzWindSog"}) {
    for (const char* wert : {"100000", "-100000", "99999", "50"}) {
      SCOPED_TRACE(std::string(feld) + " " + wert);
      karvelo::TProjektEditor e;
      const karvelo::TFolgen f = e.Eingabe(Zeile(feld), wert);
      // Whatever was taken saves; what was not is said at the input.
      EXPECT_EQ(Speichern(e), "");
      if (std::string(wert) != "50") {
        EXPECT_TRUE(Contains(f.Meldung, "nicht übernommen")) << f.Meldung;
      } else {
        EXPECT_EQ(f.Meldung, "");
      }
    }
  }
}

TEST_F(SpeichernNachEingabeTest, ABuildingHeightWithoutPeakPressureNamesTheMissingInput) {
  karvelo::TProjektEditor e;
  ASSERT_TRUE(karvelo::PKH_GebaeudehoeheSetzen(e.Projekt().FT, 3));  // 30 m, zone 1
  e.Nachrechnen(karvelo::Familie::HZ);
  const std::string m = Speichern(e);
  EXPECT_TRUE(Contains(m, "q_p")) << m;
  EXPECT_TRUE(Contains(m, "Nr. 1")) << m;
  e.Eingabe(Zeile("TE_q_ds"), "1,2");
  EXPECT_EQ(Speichern(e), "");
}

TEST_F(SpeichernNachEingabeTest, EveryRowAtItsExtremesSavesOrIsRefusedAtOnce) {
  const char* werte[] = {"100000", "-100000", "99999", "1000000", "1e9", "9999", "0", "-1"};
  for (const char* w : werte) {
    for (const auto& z : karvelo::PKH_Eingabezeilen()) {
      karvelo::TProjektEditor e;
      e.Eingabe(z, w);
      EXPECT_EQ(Speichern(e), "") << z.Name << " " << w;
    }
    for (const auto& z : karvelo::PKE_Eingaben([] { return false; })) {
      karvelo::TProjektEditor e;
      e.Eingabe(z, w);
      EXPECT_EQ(Speichern(e), "") << z.Name << " " << w;
    }
  }
}

TEST_F(SpeichernNachEingabeTest, EveryWindZoneAndBuildingHeightSavesOrAsksForPeakPressure) {
  for (int32_t zone = 0; zone < 5; ++zone) {
    for (int32_t hoehe = 0; hoehe < 4; ++hoehe) {
      SCOPED_TRACE(std::to_string(zone) + " " + std::to_string(hoehe));
      karvelo::TProjektEditor ej;
      karvelo::PKE_WindzoneSetzen(ej.Projekt().FE, zone);
      karvelo::PKE_GebaeudehoeheSetzen(ej.Projekt().FE, hoehe);
      ej.Nachrechnen(karvelo::Familie::EJ);
      karvelo::TProjektEditor hz;
      ASSERT_TRUE(karvelo::PKH_WindzoneSetzen(hz.Projekt().FT, zone));
      ASSERT_TRUE(karvelo::PKH_GebaeudehoeheSetzen(hz.Projekt().FT, hoehe));
      hz.Nachrechnen(karvelo::Familie::HZ);
      // Both families alike: saved, and where the tables give no q_p
      // (wind zone "Sonstige", above 25 m) saved naming it.
      const bool vonHand = zone == 4 || hoehe == 3;
      for (karvelo::TProjektEditor* e : {&ej, &hz}) {
        const std::string m = Speichern(*e);
        EXPECT_FALSE(Contains(m, "not saved")) << m;
        EXPECT_EQ(m.empty(), !vonHand) << m;
        EXPECT_TRUE(!vonHand || Contains(m, "q_p muss eingegeben werden")) << m;
      }
    }
  }
}

// A carrier whose carried panel hands on loads that are no number (wind
// loads of its supports with unsymmetric loads, kept from when the wind
// values were not given) is saved as it stands and named, as its page
// names it, with the carried panel and what that one needs. Regression: the save was refused with
// "… enthält einen Wert, der keine endliche Zahl ist", which named no value.
TEST_F(SpeichernNachEingabeTest, ACarrierOfAPanelWhoseLoadsAreNoNumberIsNamedWithThatPanel) {
  karvelo::TProjektEditor e;
  e.Neu(karvelo::Familie::HZ, 0, "Zwei");
  karvelo::DialogAufrufe dialoge;
  dialoge.WarnungZeigen = [](const karvelo::WarnungAnzeige&) { return true; };
  dialoge.FT_TypWaehlen = [](karvelo::FT_TypAuswahl& a) {
    a.DZo = "DS";
    a.PKH = "_H";
    a.DZu = "VD";
    return true;
  };
  const auto bedienen = [&](const std::string& control, karvelo::TBedienEreignis ereignis) {
    for (const auto& z : karvelo::PKH_Bedienungen()) {
      if (z.Control == control) return e.Bedienen(karvelo::Familie::HZ, z, ereignis, dialoge);
    }
    ADD_FAILURE() << "no row " << control;
    return karvelo::TFolgen{};
  };
  // "Zwei" rests on dowels; in wind zone "Sonstige" without its values its
  // wind loads are no number, and they stay so when the loads become
  // unsymmetric (typed) and the values are given.
  bedienen("Btn_PKH_Fertigteil", {});
  karvelo::TBedienEreignis zone;
  zone.Index = 4;
  bedienen("CB_W_Windlastzone", zone);
  karvelo::TBedienEreignis haken;
  haken.Haken = true;
  bedienen("Ch_PKH_LastenUnsymmetrisch", haken);
  e.Eingabe(Zeile("TE_q_ds"), "0,8");
  e.Eingabe(Zeile("TE_Last_c_pe1_Druck"), "1");
  e.Eingabe(Zeile("TE_Last_c_pe1_Sog"), "1,4");
  ASSERT_TRUE(std::isnan(e.Projekt().FT[1].DZu1().GetWindDruck()));
  // The first panel carries "Zwei".
  e.Waehlen(karvelo::Familie::HZ, 0);
  const karvelo::TPKHPlatteNeu neu = e.PKH_PlatteZeigen();
  ASSERT_EQ(neu.Ansicht.Listen.at("CB_PKH_ZusPlatte").at(1), "Zwei");
  karvelo::TBedienEreignis wahl;
  wahl.Index = 1;
  wahl.Text = "Zwei";
  wahl.ListenObjekte = &neu.VDPlattenIndex;
  bedienen("CB_PKH_ZusPlatte", wahl);
  ASSERT_TRUE(std::isnan(e.Projekt().FT[0].GetZusatzWindDruck()));
  const std::string zwei =
      " Die Auflagerlasten der Abstützungen oben müssen eingegeben werden. Die Auflagerlasten der "
      "Abstützungen unten müssen eingegeben werden.";
  EXPECT_EQ(Speichern(e),
            "Platte „Nr. 1“ (Hängezuganker): Die Zusatzlasten aus Platte „Zwei“ sind nicht zu "
            "berechnen. Platte „Zwei“:" +
                zwei + "\nPlatte „Zwei“ (Hängezuganker):" + zwei);

  // "Zwei" given screws below instead of dowels: the first panel is
  // released, its loads without a number taken away, and it shows the
  // loads it carries now, as its file opens. Regression: it kept showing
  // its hangers' loads as no number until it was shown again.
  e.Waehlen(karvelo::Familie::HZ, 1);
  dialoge.FT_TypWaehlen = [](karvelo::FT_TypAuswahl& a) {
    a.DZo = "DS";
    a.PKH = "_H";
    a.DZu = "DS";
    return true;
  };
  bedienen("Btn_PKH_Fertigteil", {});
  const TFertigteilHZ& erste = e.Projekt().FT[0];
  ASSERT_EQ(erste.GetZusPlattenIndex(), -1);
  EXPECT_FALSE(std::isnan(erste.PKH1().GetLast()));
  karvelo::Dokument wieder;
  ASSERT_TRUE(wieder.AusText(e.Projekt().DateiText(), "p.krv").Ok());
  EXPECT_EQ(wieder.FT[0].PKH1().GetLast(), erste.PKH1().GetLast());
  EXPECT_EQ(wieder.FT[0].DZo1().GetDrucklast(), erste.DZo1().GetDrucklast());
}

}  // namespace

namespace {

class GetipptNullTest : public karvelo::test::GlobalsTest {};

// "-0" typed into a row that takes a sign (the supports' loads, the
// additional loads, the suction coefficient) is 0: the object holds it
// without its sign, as a typed "0", so that the page, the file and the
// project reopened from it hold the same value.
TEST_F(GetipptNullTest, ATypedMinusZeroIsZero) {
  int32_t zeilen = 0;
  for (const auto& z : karvelo::PKH_Eingabezeilen()) {
    if (z.Filter != karvelo::Tastenfilter::MitVorzeichen || !z.Lesen) continue;
    SCOPED_TRACE(z.Name);
    ++zeilen;
    std::string text[2];
    for (int32_t i = 0; i < 2; ++i) {
      karvelo::TProjektEditor e;
      // The supports' loads are typed with unsymmetric loads.
      e.Projekt().FT.Aktuell().SetLastenSymmetrisch(false);
      e.Eingabe(z, i == 0 ? "0" : "-0");
      const float wert = z.Lesen(e.Projekt().FT.Aktuell());
      // A row whose 0 stands for a value not given keeps what it held.
      EXPECT_FALSE(wert == 0 && std::signbit(wert));
      text[i] = e.Projekt().DateiText();
    }
    EXPECT_EQ(text[1], text[0]);
  }
  EXPECT_GE(zeilen, 12);  // the twelve support loads at least
}

}  // namespace

}  // namespace speichern_nach_eingabe_test
