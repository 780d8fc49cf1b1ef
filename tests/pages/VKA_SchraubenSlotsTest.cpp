// A channel element whose file leaves screw slots empty before its screws
// (the first slot 0, three screws behind it) opens with its screws moved
// forward at once and noted; recalculated as the pages do and saved, it
// writes what it holds, and the saved file reads back without a note to the
// same bytes.

#include <algorithm>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "document/ProjektDatei.h"
#include "model/channel/SchieneFertigteil.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

namespace {

class VKA_SchraubenSlotsTest : public karvelo::test::GlobalsTest {};

TEST_F(VKA_SchraubenSlotsTest, AnEmptyFirstSlotIsClosedOnReadingAndSavesAsRead) {
  karvelo::Dokument quelle;
  quelle.FM[0].SchieneSetzen("VKA-CE 28/15", 300);
  std::vector<std::string> z = karvelo::DateiZeilen(quelle.DateiText());
  std::size_t l0 = 0;
  while (l0 < z.size() && z[l0] != "$_Last_0") ++l0;
  ASSERT_LT(l0 + 23, z.size());
  const char* raster[] = {"0", "75", "100", "50"};
  for (std::size_t i = 0; i < 4; ++i) {
    z[l0 + 6 * i + 1] = raster[i];
    z[l0 + 6 * i + 3] = ZahlText(static_cast<double>(i));  // tension: the screw's number
    z[l0 + 6 * i + 5] = "0";
  }
  karvelo::TProjektEditor ed;
  const karvelo::DateiErgebnis r = ed.Projekt().AusText(karvelo::ZeilenAlsDatei(z), "p.krv");
  ASSERT_TRUE(r.Ok()) << r.Meldung;
  // The note names what moved.
  ASSERT_EQ(r.Hinweise.size(), 1u);
  EXPECT_TRUE(karvelo::Contains(r.Hinweise[0], "Schraubenabstand der Schraube 1")) << r.Hinweise[0];
  const TSchieneFertigteil& e = ed.Projekt().FM.Aktuell();
  EXPECT_EQ(e.Schraubenraster, (std::vector<float>{75, 100, 50, 0}));
  EXPECT_EQ(e.ZugLast, (std::vector<float>{1, 2, 3, 0}));
  // Recalculated as after every input: nothing moves any more, and the save
  // writes the element as it stands.
  (void)ed.AllesNachrechnen();
  EXPECT_EQ(e.Schraubenraster, (std::vector<float>{75, 100, 50, 0}));
  std::string erster;
  ASSERT_NO_THROW(erster = ed.Projekt().DateiText());
  const std::vector<std::string> block = karvelo::test::DateiZeilen(e.SpeicherText());
  const std::vector<std::string> gespeichert = karvelo::DateiZeilen(erster);
  EXPECT_NE(std::search(gespeichert.begin(), gespeichert.end(), block.begin(), block.end()),
            gespeichert.end());
  karvelo::TProjektEditor wieder;
  const karvelo::DateiErgebnis w = wieder.Projekt().AusText(erster, "p.krv");
  ASSERT_TRUE(w.Ok()) << w.Meldung;
  EXPECT_TRUE(w.Hinweise.empty()) << karvelo::Join(w.Hinweise, "\n");
  std::string zweiter;
  ASSERT_NO_THROW(zweiter = wieder.Projekt().DateiText());
  EXPECT_TRUE(zweiter == erster);
}

}  // namespace
