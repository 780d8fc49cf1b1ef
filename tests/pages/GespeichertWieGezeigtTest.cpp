// What the hanger page shows is what its file opens to, exactly: steps that
// put parts on a bound (the "A" hanger's choice below a typed height, the
// fastening-type dialog, the automatic level) leave the panel passing on
// the page and from its saved file alike, with the same places and bounds
// to the last bit. Regression: the file kept positions to three places,
// so that the panel of the first case, passing on the page, failed when
// opened ("Abstand der Abstützungen oben vom Kopf des Hängezugankers:
// 99,99998 mm < 100,00000 mm").

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialoglogik/AnkerLogik.h"
#include "dialoglogik/DialogAufrufe.h"
#include "dialoglogik/WarnungLogik.h"
#include "model/panel/Baumangel.h"
#include "model/panel/HZErgebnis.h"
#include "pages/Bedienung.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Familie;

class GespeichertWieGezeigtTest : public karvelo::test::GlobalsTest {
 protected:
  GespeichertWieGezeigtTest() {
    dialoge_.WarnungZeigen = [](const karvelo::WarnungAnzeige&) { return true; };
  }

  void Tippen(const std::string& feld, const std::string& text) {
    for (const auto& z : karvelo::PKH_Eingabezeilen()) {
      if (z.Name == feld) {
        ed_.Eingabe(z, text);
        return;
      }
    }
    ADD_FAILURE() << "no row " << feld;
  }
  void Bedienen(const std::string& control, bool haken = false) {
    karvelo::TBedienEreignis e;
    e.Haken = haken;
    for (const auto& z : karvelo::PKH_Bedienungen()) {
      if (z.Control == control) {
        ed_.Bedienen(Familie::HZ, z, e, dialoge_);
        return;
      }
    }
    ADD_FAILURE() << "no row " << control;
  }
  void Haenger(const std::string& anker) {
    dialoge_.AnkerWaehlen = [anker](karvelo::AnkerAuswahl& a) {
      a.Anker = anker;
      return true;
    };
    Bedienen("Btn_PKH_Anker");
  }
  void Typen(const std::string& o, const std::string& h, const std::string& u) {
    dialoge_.FT_TypWaehlen = [=](karvelo::FT_TypAuswahl& a) {
      a.DZo = o;
      a.PKH = h;
      a.DZu = u;
      return true;
    };
    Bedienen("Btn_PKH_Fertigteil");
  }

  // The panel's places, bounds and verdicts, each number exactly.
  static std::vector<std::string> Stand(const TFertigteilHZ& p) {
    const TPKHErgebnis r = PKH_Ergebnis(p);
    std::vector<std::string> s;
    for (int32_t z = TFertigteilHZ::kPKH1; z <= TFertigteilHZ::kDZu2; ++z) {
      s.push_back(std::to_string(p.Bauteil(z).GetPosX()) + " " +
                  std::to_string(p.Bauteil(z).GetPosY()));
    }
    for (const TBaumangel& m : r.Baumaengel) s.push_back(m.Beschreibung().Text(karvelo::kDeutsch));
    for (const TPKHVerdikt& v : r.Verdikt) s.push_back(v.Faellt ? "fails" : "passes");
    return s;
  }

  // The current panel as its saved file opens.
  std::vector<std::string> Geoeffnet() {
    karvelo::TProjektEditor wieder;
    const karvelo::DateiErgebnis e = wieder.Projekt().AusText(ed_.Projekt().DateiText(), "p.krv");
    EXPECT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_TRUE(e.Hinweise.empty()) << karvelo::Join(e.Hinweise, "\n");
    wieder.Waehlen(Familie::HZ, ed_.Projekt().FT.AktuellIndex);
    wieder.PKH_PlatteZeigen();
    wieder.AnkerNeu(Familie::HZ);
    return Stand(wieder.Projekt().FT.Aktuell());
  }

  karvelo::TProjektEditor ed_;
  karvelo::DialogAufrufe dialoge_;
};

TEST_F(GespeichertWieGezeigtTest, AnAHangerBelowATypedHeightPassesFromTheFileAsOnThePage) {
  ed_.PKH_PlatteZeigen();
  Tippen("TE_FTGeo_Hoehe", "80");
  Bedienen("Ch_PKH_Hoehe", true);
  Tippen("TE_PKH_Hoehe", "25");
  Tippen("TE_A_DSO_Hoehe", "12");
  Haenger("PK-H1A-13,5");
  const TFertigteilHZ& p = ed_.Projekt().FT.Aktuell();
  // The page moved the supports below the head and the panel passes there.
  ASSERT_EQ(p.PKH1().GetAnkerTyp(true), "PK-H1A");
  ASSERT_FALSE(PKH_Ergebnis(p).Faellt()) << karvelo::Join(Stand(p), "\n");
  EXPECT_EQ(Geoeffnet(), Stand(p));
}

// The same for the other steps that place parts on a bound: the
// fastening-type dialog with an "A" hanger, and the automatic level.
TEST_F(GespeichertWieGezeigtTest, StepsThatPlacePartsOnABoundOpenFromTheFileAsShown) {
  const struct {
    const char* was;
    const char* hoehe;     // the panel's height, cm
    const char* stuetzen;  // the upper supports' height, cm
    bool typen;            // the fastening-type dialog (else the automatic level)
  } faelle[] = {
      {"types with an A hanger", "80", "12", true},
      {"types with an A hanger, a higher panel", "130", "7", true},
      {"the automatic level", "80", "12", false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    ed_.Neu(Familie::HZ, 0, f.was);
    ed_.PKH_PlatteZeigen();
    Tippen("TE_FTGeo_Hoehe", f.hoehe);
    Bedienen("Ch_PKH_Hoehe", true);
    Tippen("TE_PKH_Hoehe", "25");
    Haenger("PK-H1A-6,0");
    Tippen("TE_A_DSO_Hoehe", f.stuetzen);
    if (f.typen) {
      Typen("DS", "HA", "DS");
    } else {
      Bedienen("Btn_PKH_LastStufe");
    }
    EXPECT_EQ(Geoeffnet(), Stand(ed_.Projekt().FT.Aktuell()));
  }
}

}  // namespace
