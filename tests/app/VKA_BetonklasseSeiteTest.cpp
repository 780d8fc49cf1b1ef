// The channel page's concrete combo in the real main window: an element of
// a class the page does not offer (C55/67 from an older project) shows its
// class, offered while it is shown; the page's own classes stay the list.

#include <QComboBox>
#include <memory>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "app/seiten/FamilienSeiten.h"
#include "pages/ProjektEditor.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Familie;

class VKA_BetonklasseSeiteTest : public karvelo::test::FensterTest {
 protected:
  std::unique_ptr<TF_Main> Start() {
    auto w = std::make_unique<karvelo::test::TestHauptfenster>(
        karvelo::test::TestOptionen(programm_, home_, false));
    karvelo::SeitenAnschliessen(*w, w->Programm());
    karvelo::test::LeereHooksFuellen(*w);
    EXPECT_TRUE(w->FormCreate());
    return w;
  }
  static QComboBox* Beton(TF_Main& w) {
    return qobject_cast<QComboBox*>(w.Seite(Familie::VKA).Control("CB_VKA_Beton"));
  }
};

TEST_F(VKA_BetonklasseSeiteTest, AnOlderProjectsClassIsShownAndOfferedWhileItsElementIsShown) {
  auto w = Start();
  TSchieneFertigteil& e = w->Editor().Projekt().FM.Aktuell();
  QComboBox* cb = Beton(*w);
  ASSERT_NE(cb, nullptr);
  ASSERT_EQ(cb->count(), 9);
  e.Beton.SetBeton("C55/67");
  w->Seite(Familie::VKA).ObjektZeigen();
  EXPECT_EQ(cb->currentText(), "C55/67");
  EXPECT_EQ(cb->count(), 10);
  EXPECT_EQ(e.Beton.GetBeton(), "C55/67");
  // Another class chosen: the element takes it, and the list is the page's
  // own again.
  const int i = cb->findText("C30/37");
  ASSERT_GE(i, 0);
  cb->setCurrentIndex(i);
  emit cb->activated(i);
  EXPECT_EQ(e.Beton.GetBeton(), "C30/37");
  w->Seite(Familie::VKA).ObjektZeigen();
  EXPECT_EQ(cb->currentText(), "C30/37");
  EXPECT_EQ(cb->count(), 9);
}

}  // namespace
