// The names the page logic writes and commits against the Designer forms,
// without widgets: every edit row of a family, every row of its table of
// lists, check boxes and buttons, and every key of every view its page
// shows for the example projects' objects names a control of the family's
// form (or of the main window's form; the channel page's screw rows are
// made at run time under their own names). A name the form does not hold
// would be skipped silently by the page.

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "model/panel/FertigteilEJ.h"
#include "pages/Bedienung.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "pages/VKA_Ansicht.h"
#include "pages/VKA_Eingaben.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Familie;
using karvelo::TSeitenAnsicht;

std::string Lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  EXPECT_TRUE(f.good()) << pfad;
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The object names of the widgets (and layouts) a Designer form holds.
std::set<std::string> FormNamen(const std::string& datei) {
  const std::string text = Lesen(std::string(KARVELO_SOURCE_DIR) + "/app/" + datei);
  std::set<std::string> namen;
  for (const std::string tag : {"<widget ", "<layout "}) {
    for (std::size_t i = text.find(tag); i != std::string::npos; i = text.find(tag, i + 1)) {
      const std::size_t ende = text.find('>', i);
      const std::size_t n = text.find(" name=\"", i);
      if (n == std::string::npos || n > ende) continue;
      const std::size_t von = n + 7;
      namen.insert(text.substr(von, text.find('"', von) - von));
    }
  }
  return namen;
}

void Schluessel(const TSeitenAnsicht& a, std::set<std::string>& s) {
  for (const auto& [n, v] : a.Texte) s.insert(n);
  for (const auto& [n, v] : a.Gruppen) s.insert(n);
  for (const auto& [n, v] : a.Lichter) s.insert(n);
  for (const auto& [n, v] : a.Feldfarben) s.insert(n);
  for (const auto& [n, v] : a.Sichtbar) s.insert(n);
  for (const auto& [n, v] : a.Aktiv) s.insert(n);
  for (const auto& [n, v] : a.Haken) s.insert(n);
  for (const auto& [n, v] : a.Listen) s.insert(n);
  for (const auto& [n, v] : a.Auswahl) s.insert(n);
  for (const auto& [n, v] : a.AuswahlText) s.insert(n);
  for (const auto& [n, v] : a.Bilder) s.insert(n);
}

// The controls the channel page makes at run time: the screw rows and
// their header labels (a prefix and a number).
bool SchraubenZeile(const std::string& name) {
  for (const char* vorne :
       {"VKA_LB_SchraubeLast_", "VKA_TE_Abstand_", "VKA_TE_Zuglast_", "VKA_TE_ZuglastQ_",
        "VKA_TE_Querlast_", "VKA_TE_QuerlastQ_", "VKA_Btn_LastLoeschen_", "VKA_LB_Abstand_",
        "VKA_LB_Zuglast_", "VKA_LB_Zuglast_Index_", "VKA_LB_Querlast_", "VKA_LB_Querlast_Index_"}) {
    const std::string v = vorne;
    if (name.size() > v.size() && name.compare(0, v.size(), v) == 0 &&
        name.find_first_not_of("0123456789", v.size()) == std::string::npos) {
      return true;
    }
  }
  return false;
}

class FormNamenTest : public karvelo::test::GlobalsTest {
 protected:
  // The example project's bytes in an editor.
  static void Laden(karvelo::TProjektEditor& ed, const std::string& datei) {
    const std::string bytes = Lesen(KARVELO_TEST_DATA + "/beispiele/" + datei);
    const karvelo::DateiErgebnis r = ed.Projekt().AusText(bytes);
    ASSERT_TRUE(r.Ok()) << r.Meldung;
  }
  static void Pruefen(const std::set<std::string>& namen, const std::set<std::string>& form) {
    EXPECT_GT(namen.size(), 50u);
    for (const std::string& n : namen) {
      EXPECT_TRUE(form.count(n) > 0 || SchraubenZeile(n)) << n << " names no control of the page";
    }
  }
  static std::set<std::string> Form(const std::string& seite) {
    std::set<std::string> form = FormNamen("seiten/" + seite);
    EXPECT_GT(form.size(), 100u) << seite;  // the form was read
    const std::set<std::string> fenster = FormNamen("F_Main.ui");
    form.insert(fenster.begin(), fenster.end());
    return form;
  }
};

TEST_F(FormNamenTest, PanelHangerRowsAndViewsNameControlsOfItsPage) {
  const std::set<std::string> form = Form("PKH_Seite.ui");
  std::set<std::string> namen;
  for (const auto& z : karvelo::PKH_Eingabezeilen()) namen.insert(z.Name);
  for (const auto& b : karvelo::PKH_Bedienungen()) namen.insert(b.Control);
  karvelo::TProjektEditor ed;
  Laden(ed, "fassade.krv");
  karvelo::Dokument& d = ed.Projekt();
  ASSERT_GT(d.FT.Anzahl(), 1);
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) {
    d.FT.AktuellIndex = i;
    Schluessel(karvelo::PKH_PlatteNeuAnsicht(d.FT).Ansicht, namen);
    for (const auto& [f, a] : ed.AnkerNeu(Familie::HZ).Ansichten) Schluessel(a, namen);
  }
  Pruefen(namen, form);
}

TEST_F(FormNamenTest, RestraintAnchorRowsAndViewsNameControlsOfItsPage) {
  const std::set<std::string> form = Form("PKE_Seite.ui");
  std::set<std::string> namen;
  for (const auto& z : karvelo::PKE_Eingaben([] { return false; })) namen.insert(z.Name);
  for (const auto& b : karvelo::PKE_Bedienungen()) namen.insert(b.Control);
  karvelo::TProjektEditor ed;
  Laden(ed, "bruestung.krv");
  karvelo::Dokument& d = ed.Projekt();
  ASSERT_GT(d.FE.Anzahl(), 0);
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
    d.FE.AktuellIndex = i;
    Schluessel(karvelo::PKE_PlatteNeuAnsicht(d.FE.Aktuell()), namen);
    // The automatic anchor choice's answers: none fits, an ordinary input.
    for (const int32_t id : {-1, 100}) {
      for (const auto& [f, a] : ed.AnkerNeu(Familie::EJ, id).Ansichten) Schluessel(a, namen);
    }
  }
  Pruefen(namen, form);
}

TEST_F(FormNamenTest, AnchorChannelRowsAndViewsNameControlsOfItsPage) {
  const std::set<std::string> form = Form("VKA_Seite.ui");
  std::set<std::string> namen;
  for (int32_t i = 0; i < 4; ++i) {
    for (const auto art : {karvelo::VKA_LastArt::Zug, karvelo::VKA_LastArt::ZugQ,
                           karvelo::VKA_LastArt::Quer, karvelo::VKA_LastArt::QuerQ}) {
      namen.insert(karvelo::VKA_LastEingabe(art, i).Name);
    }
  }
  for (const karvelo::VKA_Rand r : karvelo::VKA_Raender)
    namen.insert(karvelo::VKA_RandEingabe(r).Name);
  for (const auto& b : karvelo::VKA_Bedienungen()) namen.insert(b.Control);
  for (const auto& b : {karvelo::VKA_SonderlaengeBedienung(), karvelo::VKA_AbstandBedienung(0),
                        karvelo::VKA_LastLoeschenBedienung(0)}) {
    namen.insert(b.Control);
  }
  karvelo::TProjektEditor ed;
  Laden(ed, "schienen.krv");
  karvelo::Dokument& d = ed.Projekt();
  ASSERT_GT(d.FM.Anzahl(), 0);
  for (int32_t i = 0; i < d.FM.Anzahl(); ++i) {
    d.FM.AktuellIndex = i;
    Schluessel(karvelo::VKA_PlatteNeuAnsicht(d.FM.Aktuell()), namen);
    Schluessel(karvelo::VKA_AnkerNeuAnsicht(d.FM.Aktuell()).Ansicht, namen);
    for (const auto& [f, a] : ed.Nachrechnen(Familie::VKA).Ansichten) Schluessel(a, namen);
  }
  Pruefen(namen, form);
}

}  // namespace
