// A wind value typed by hand counts as its edit shows it, on both pages:
// "0,001" shows "0,00" and is a value not given, said in words; a value of
// more decimals than the edit shows is taken as shown, and the answer says
// so; a value the edit shows as typed is taken without a word.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Text.h"
#include "core/Textsprache.h"
#include "dialoglogik/DialogAufrufe.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/Bedienung.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace handwind_gezeigt_test {

namespace {

using karvelo::Contains;
using karvelo::Familie;

template <class T>
karvelo::TEingabe<T> Zeile(const std::vector<karvelo::TEingabe<T>>& zeilen,
                           const std::string& name) {
  for (const auto& z : zeilen) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return zeilen.front();
}

class HandwindGezeigtTest : public karvelo::test::GlobalsTest {};

TEST_F(HandwindGezeigtTest, AWindValueCountsAsItsEditShowsIt) {
  struct Fall {
    Familie f;
    const char* edit;
    const char* getippt;
    const char* gezeigt;  // what the edit shows, and what counts
    bool gegeben;         // the value counts as given
    const char* meldung;  // what the answer begins with ("" none)
  };
  const std::string nichtGegeben = "0 gilt als nicht eingegeben";
  const Fall faelle[] = {
      {Familie::HZ, "TE_Last_c_pe1_Druck", "0,001", "0,00", false,
       "„c_pe,1 Druck“: 0,001 wird mit zwei Nachkommastellen genommen, wie das Feld es zeigt: "
       "0,00.\n„c_pe,1 Druck“: 0 gilt als nicht eingegeben."},
      {Familie::HZ, "TE_Last_c_pe1_Sog", "0,004", "0,00", false,
       "„c_pe,1 Sog“: -0,004 wird mit zwei Nachkommastellen genommen, wie das Feld es zeigt: "
       "0,00.\n„c_pe,1 Sog“: 0 gilt als nicht eingegeben."},
      {Familie::HZ, "TE_q_ds", "0,001", "0,00", false,
       "„Geschwindigkeitsdruck q_p“: 0,001 wird mit zwei Nachkommastellen genommen"},
      {Familie::EJ, "TE_PKE_W_c_pe1_Druck", "0,001", "0,00", false,
       "„c_pe,1 Druck“: 0,001 wird mit zwei Nachkommastellen genommen"},
      {Familie::EJ, "TE_PKE_W_c_pe1_Sog", "0,001", "0,00", false,
       "„c_pe,1 Sog“: -0,001 wird mit zwei Nachkommastellen genommen"},
      {Familie::EJ, "TE_PKE_W_q_p", "0,001", "0,00", false,
       "„Geschwindigkeitsdruck q_p“: 0,001 wird"},
      {Familie::HZ, "TE_Last_c_pe1_Druck", "0,875", "0,88", true,
       "„c_pe,1 Druck“: 0,875 wird mit zwei Nachkommastellen genommen, wie das Feld es zeigt: "
       "0,88."},
      {Familie::EJ, "TE_PKE_W_c_pe1_Druck", "0,875", "0,88", true, "„c_pe,1 Druck“: 0,875"},
      {Familie::HZ, "TE_Last_c_pe1_Druck", "0,8", "0,80", true, ""},
      {Familie::EJ, "TE_PKE_W_c_pe1_Sog", "1,4", "-1,40", true, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.edit) + " " + f.getippt);
    const bool hz = f.f == Familie::HZ;
    karvelo::TProjektEditor ed;
    // Wind zone "Sonstige": the values are typed by hand.
    const std::vector<karvelo::TBedienung> tabelle =
        hz ? karvelo::PKH_Bedienungen() : karvelo::PKE_Bedienungen();
    karvelo::TBedienEreignis e;
    e.Index = 4;
    e.FeldText = [](const std::string&) { return std::string(); };
    for (const auto& z : tabelle) {
      if (z.Control == (hz ? "CB_W_Windlastzone" : "CB_PKE_W_Windlastzone") &&
          z.Art == karvelo::TBedienArt::Auswahl)
        ed.Bedienen(f.f, z, e, karvelo::DialogAufrufe{});
    }
    const karvelo::TFolgen r =
        hz ? ed.Eingabe(Zeile(karvelo::PKH_Eingabezeilen(), f.edit), f.getippt)
           : ed.Eingabe(Zeile(karvelo::PKE_Eingaben([] { return false; }), f.edit), f.getippt);
    ASSERT_FALSE(r.Texte.empty());
    EXPECT_EQ(r.Texte.front().second, f.gezeigt);
    const TFertigteil& p =
        hz ? static_cast<const TFertigteil&>(ed.Projekt().FT.Aktuell()) : ed.Projekt().FE.Aktuell();
    const bool fehlt = Contains(f.edit, "q_")      ? p.q_p_Fehlt()
                       : Contains(f.edit, "Druck") ? p.c_pe1_Druck_Fehlt()
                                                   : p.c_pe1_Sog_Fehlt();
    EXPECT_EQ(!fehlt, f.gegeben);
    // What counts is what the edit shows.
    const float wert = Contains(f.edit, "q_")      ? p.Get_q_p()
                       : Contains(f.edit, "Druck") ? p.Get_c_pe1_Druck()
                                                   : p.Get_c_pe1_Sog();
    EXPECT_EQ(
        Runden(wert, 3),
        Runden(karvelo::EingabeZahl(f.gezeigt, karvelo::Zahlart::Dezimal, ",").value_or(-99), 3));
    EXPECT_TRUE(r.Meldung.starts_with(f.meldung)) << r.Meldung;
    if (*f.meldung == '\0') {
      EXPECT_EQ(r.Meldung, "");
    }
    EXPECT_EQ(Contains(r.Meldung, nichtGegeben), !f.gegeben) << r.Meldung;
  }
}

}  // namespace

}  // namespace handwind_gezeigt_test
