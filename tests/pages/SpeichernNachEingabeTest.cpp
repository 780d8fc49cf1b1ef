// What the hanger page accepts can be saved: an input whose derived values
// the project file would refuse is refused at once, naming the input, and a
// panel saved while it waits for an input is named with the input that is
// missing.

#include <string>
#include <vector>

#include "core/Text.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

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

}  // namespace
