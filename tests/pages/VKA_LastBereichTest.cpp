// What the anchor-channel page makes of its loads can be saved: the load
// rows at their extremes in both load modes, switched back and forth with
// the mode's radio buttons, save and reopen to the same bytes; in design
// mode the rows take what the mode switch makes (up to gamma_G 100 +
// gamma_Q 100), and a partial factor that would leave a load the element
// cannot hold, or one below 1, is refused at once.

#include <functional>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/channel/SchieneFertigteil.h"
#include "pages/Bedienung.h"
#include "pages/ProjektEditor.h"
#include "pages/VKA_Eingaben.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Familie;
using karvelo::TBedienArt;
using karvelo::TBedienEreignis;
using karvelo::TBedienung;
using karvelo::TProjektEditor;
using karvelo::VKA_LastArt;

constexpr VKA_LastArt kArten[] = {VKA_LastArt::Zug, VKA_LastArt::ZugQ, VKA_LastArt::Quer,
                                  VKA_LastArt::QuerQ};

class VKA_LastBereichTest : public karvelo::test::GlobalsTest {
 protected:
  TSchieneFertigteil& Element() { return ed_.Projekt().FM.Aktuell(); }

  // A row of the page's table, run with the event `e` (other controls as
  // `texte` says, no item selected, no box ticked but those `haken` names).
  karvelo::TFolgen Bedienen(const std::string& control, TBedienArt art, TBedienEreignis e,
                            const std::string& haken = "", const std::string& text = "") {
    e.FeldText = [control, text](const std::string& n) { return n == control ? text : ""; };
    e.FeldIndex = [](const std::string&) { return -1; };
    e.FeldHaken = [haken](const std::string& n) { return n == haken; };
    e.FeldAktiv = [](const std::string&) { return false; };
    for (const TBedienung& b : karvelo::VKA_Bedienungen()) {
      if (b.Control == control && b.Art == art) {
        return ed_.Bedienen(Familie::VKA, b, e, karvelo::DialogAufrufe{});
      }
    }
    ADD_FAILURE() << "no row " << control;
    return {};
  }
  // The load mode's radio button turned on.
  void Modus(bool design) {
    const char* radio = design ? "RB_VKA_Designlast" : "RB_VKA_charakteristischeLast";
    TBedienEreignis e;
    e.Haken = true;
    Bedienen(radio, TBedienArt::Radio, e, radio);
    ASSERT_EQ(Element().GetDesignLasten(), design);
  }
  // The factor list's item `text` chosen; the message.
  std::string Beiwert(const char* liste, const std::string& text) {
    TBedienEreignis e;
    e.Index = 0;
    e.Text = text;
    return Bedienen(liste, TBedienArt::Auswahl, e, "", text).Meldung;
  }
  // Every load edit of slot i committed with `text`.
  void Lasten(int32_t i, const std::string& text) {
    for (const VKA_LastArt art : kArten) {
      if (Element().GetDesignLasten() && (art == VKA_LastArt::ZugQ || art == VKA_LastArt::QuerQ))
        continue;  // hidden in design mode
      ed_.Eingabe(karvelo::VKA_LastEingabe(art, i), text);
    }
  }
  // Saved, reopened and saved again: the same bytes, nothing noted.
  void SpeichernUndWiederOeffnen() {
    std::string erster;
    ASSERT_NO_THROW(erster = ed_.Projekt().DateiText());
    TProjektEditor wieder;
    const karvelo::DateiErgebnis r = wieder.Projekt().AusText(erster, "p.krv");
    ASSERT_TRUE(r.Ok()) << r.Meldung;
    EXPECT_TRUE(r.Hinweise.empty()) << karvelo::Join(r.Hinweise, "\n");
    std::string zweiter;
    ASSERT_NO_THROW(zweiter = wieder.Projekt().DateiText());
    EXPECT_TRUE(zweiter == erster);
    const TSchieneFertigteil& a = Element();
    const TSchieneFertigteil& b = wieder.Projekt().FM.Aktuell();
    EXPECT_EQ(b.GetDesignLasten(), a.GetDesignLasten());
    EXPECT_EQ(b.ZugLast, a.ZugLast);
    EXPECT_EQ(b.QuerLast, a.QuerLast);
  }

  TProjektEditor ed_;
};

TEST_F(VKA_LastBereichTest, ExtremeLoadsInBothModesSaveAndReopenToTheSameBytes) {
  // Two screws: the page's largest loads, and 50 + 30 kN.
  TSchieneFertigteil& e = Element();
  e.Schraubenraster = {75, 50, 0, 0};
  e.Neuberechnen();
  Modus(false);
  Lasten(0, "100");
  for (const VKA_LastArt art : kArten) {
    const bool q = art == VKA_LastArt::ZugQ || art == VKA_LastArt::QuerQ;
    ed_.Eingabe(karvelo::VKA_LastEingabe(art, 1), q ? "30" : "50");
  }
  SpeichernUndWiederOeffnen();
  for (int32_t n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    Modus(true);
    EXPECT_EQ(e.Staendige_ZugLasten[0], 285);
    EXPECT_NUM_NEAR(e.Staendige_QuerLasten[1], 112.5, 1e-4);
    EXPECT_EQ(karvelo::VKA_Zeilen(e)[0].Zug, "285,00");
    SpeichernUndWiederOeffnen();
    // The design rows take what the switch made: committed unchanged it
    // stays, a larger load is cut to it.
    EXPECT_EQ(ed_.Eingabe(karvelo::VKA_LastEingabe(VKA_LastArt::Zug, 0), "285,00").Meldung, "");
    EXPECT_EQ(e.Staendige_ZugLasten[0], 285);
    const std::string m =
        ed_.Eingabe(karvelo::VKA_LastEingabe(VKA_LastArt::Quer, 0), "300").Meldung;
    EXPECT_TRUE(Contains(m, "größer als der größte zulässige Wert 285,00")) << m;
    EXPECT_EQ(e.Staendige_QuerLasten[0], 285);
    EXPECT_TRUE(karvelo::VKA_LastGekappt(e, VKA_LastArt::Quer, "300"));
    EXPECT_FALSE(karvelo::VKA_LastGekappt(e, VKA_LastArt::Quer, "285"));
    SpeichernUndWiederOeffnen();
    // Back to characteristic loads: permanent up to 100 kN, the rest
    // variable; the design loads stay.
    Modus(false);
    EXPECT_EQ(e.Staendige_ZugLasten[0], 100);
    EXPECT_EQ(e.Veraenderliche_ZugLasten[0], 100);
    EXPECT_NUM_NEAR(e.Staendige_QuerLasten[1], 112.5 / 1.35, 1e-4);
    EXPECT_EQ(e.Veraenderliche_QuerLasten[1], 0);
    EXPECT_EQ(e.ZugLast[0], 285);
    EXPECT_TRUE(karvelo::VKA_LastGekappt(e, VKA_LastArt::Zug, "100,01"));
    SpeichernUndWiederOeffnen();
  }
}

TEST_F(VKA_LastBereichTest, FactorsTheElementCannotHoldAreRefusedAtOnce) {
  TSchieneFertigteil& e = Element();
  // Below 1 or above 10, chosen from the list or typed: refused, named with
  // the range, the factor in force stays.
  for (const bool staendig : {true, false}) {
    const auto z = karvelo::VKA_BeiwertEingabe(staendig);
    for (const char* text : {"0", "0,5", "0,99", "10,5"}) {
      SCOPED_TRACE(z.Name + " " + text);
      const float vorher = z.Lesen(e);
      const std::string liste = Beiwert(z.Name.c_str(), text);
      EXPECT_TRUE(Contains(liste, "außerhalb des zulässigen Bereichs von 1,00 bis 10,00")) << liste;
      const std::string getippt = ed_.Eingabe(z, text).Meldung;
      EXPECT_EQ(getippt, liste);
      EXPECT_EQ(z.Lesen(e), vorher);
    }
  }
  // Design loads of 285 kN: gamma_Q 1,00 would leave them beyond what the
  // element takes (235 kN); with characteristic loads it is taken.
  e.Staendige_ZugLasten[0] = 285;
  e.Neuberechnen();
  const std::string m = Beiwert("CB_VKA_veraenderlich", "1,00");
  EXPECT_TRUE(Contains(m, "nicht speichern")) << m;
  EXPECT_TRUE(Contains(m, "ständige Zuglast = 285")) << m;
  EXPECT_EQ(e.GetBeiwert_Veraenderliche_Last(), 1.5f);
  SpeichernUndWiederOeffnen();
  Modus(false);
  EXPECT_EQ(Beiwert("CB_VKA_veraenderlich", "1,00"), "");
  EXPECT_EQ(Beiwert("CB_VKA_staendig", "1,00"), "");
  EXPECT_EQ(e.GetBeiwert_Veraenderliche_Last(), 1);
  EXPECT_EQ(e.GetBeiwert_Staendige_Last(), 1);
  SpeichernUndWiederOeffnen();
}

}  // namespace
