// Golden test of every result: the project tests/data/golden/projekt.krv is
// read, and the result structure of every object of the three families is
// written as text and compared with the reviewed files beside it. A change
// of any number shows in the diff. After a deliberate change of a formula,
// run the test with KARVELO_GOLDEN_UPDATE=1, review the diff of the expected
// files and commit them with the change.

#include <cstdlib>
#include <string>

#include "document/Dokument.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/HZErgebnis.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/ErgebnisText.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace golden_test {

namespace {

using karvelo::test::ErgebnisText;

const std::string kOrdner = std::string(KARVELO_SOURCE_DIR) + "/tests/data/golden/";

class GoldenTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(d_.AusText(karvelo::test::DateiLesen(kOrdner + "projekt.krv")).Ok());
  }

  static void Vergleichen(const std::string& datei, const std::string& text) {
    const std::string pfad = kOrdner + datei;
    if (std::getenv("KARVELO_GOLDEN_UPDATE") != nullptr) {
      karvelo::test::DateiSchreiben(pfad, text);
      return;
    }
    const std::string erwartet = karvelo::test::DateiLesen(pfad);
    // Six significant digits are compared exactly; a difference in the last
    // one from another compiler is within the tolerance.
    EXPECT_ERGEBNIS_GLEICH(text, erwartet, 2e-6) << "golden file " << pfad;
  }

  karvelo::Dokument d_;
};

TEST_F(GoldenTest, PanelsOnHangers) {
  ASSERT_EQ(d_.FT.Anzahl(), 4);
  std::string text;
  for (int32_t i = 0; i < d_.FT.Anzahl(); ++i) {
    text += "== " + d_.FT[i].PlattenName + "\n" + ErgebnisText(PKH_Ergebnis(d_.FT[i]));
  }
  Vergleichen("hanger.txt", text);
}

TEST_F(GoldenTest, PanelsOnRestraintAnchors) {
  ASSERT_EQ(d_.FE.Anzahl(), 3);
  std::string text;
  for (int32_t i = 0; i < d_.FE.Anzahl(); ++i) {
    text += "== " + d_.FE[i].PlattenName + "\n" + ErgebnisText(PKE_Ergebnis(d_.FE[i]));
  }
  Vergleichen("restraint.txt", text);
}

TEST_F(GoldenTest, ChannelElements) {
  ASSERT_EQ(d_.FM.Anzahl(), 3);
  std::string text;
  for (int32_t i = 0; i < d_.FM.Anzahl(); ++i) {
    text += "== " + d_.FM[i].PlattenName + "\n" + ErgebnisText(VKA_Ergebnis(d_.FM[i]));
  }
  Vergleichen("channel.txt", text);
}

}  // namespace

}  // namespace golden_test
