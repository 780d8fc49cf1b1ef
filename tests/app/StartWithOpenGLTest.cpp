// The window started as the program starts it, with its OpenGL view, under a
// virtual X server. Skipped on a platform without OpenGL.

#include <QGuiApplication>
#include <QLayout>
#include <QOpenGLContext>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "core/Hilfsfunktionen.h"
#include "graphics/GrafikWidget.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Warten.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

bool OpenGLVorhanden() {
  if (QGuiApplication::platformName() != "xcb") return false;
  QOpenGLContext probe;
  return probe.create();
}

class StartWithOpenGLTest : public karvelo::test::FensterTest {
 protected:
  std::unique_ptr<TF_Main> Start() {
    karvelo::StartOptionen o;
    o.ProgrammOrdner = programm_.path();
    o.HomeOrdner = home_.path();
    o.Hausmodus = false;
    o.Gebietsschema = QLocale(QLocale::German, QLocale::Germany);
    auto w = std::make_unique<karvelo::test::TestHauptfenster>(o);
    karvelo::AnschluesseSetzen(*w, w->Programm());
    EXPECT_TRUE(w->FormCreate());
    w->resize(1000, 700);
    w->show();
    return w;
  }
};

// The hanger's part scripts are in the view from the start, and the view
// keeps them, its camera and its context when its surface moves to another
// window (the context is the surface's own, not the window's), drawing on
// there.
TEST_F(StartWithOpenGLTest, ScriptsAreLoadedAtStartAndSurviveAMoveToAnotherWindow) {
  if (!OpenGLVorhanden()) KARVELO_OHNE_ANZEIGE() << "no OpenGL on this platform";
  auto w = Start();
  KARVELO_WARTEN_BIS(w->GrafikAusgabe() != nullptr);
  const TGrafik* erste = w->GrafikAusgabe();
  EXPECT_FALSE(erste->Skripte.PKHO.Zeilen.empty());
  EXPECT_FALSE(erste->Skripte.PKM1.Zeilen.empty());
  w->GrafikAusgabe()->angle_y = 100;

  QWidget anderes;
  anderes.resize(400, 300);
  QWidget* flaeche = w->P_Grafik();
  QWidget* rahmen = flaeche->parentWidget();
  flaeche->setParent(&anderes);
  flaeche->show();
  anderes.show();
  const int64_t bilder = w->BilderGezeichnet();
  w->NeuZeichnen();
  const bool gezeichnet = karvelo::test::WartenBis([&] { return w->BilderGezeichnet() > bilder; });
  flaeche->setParent(rahmen);
  rahmen->layout()->addWidget(flaeche);
  flaeche->show();
  EXPECT_TRUE(gezeichnet);
  QTest::qWait(50);
  EXPECT_EQ(w->GrafikAusgabe(), erste);
  EXPECT_FALSE(w->GrafikAusgabe()->Skripte.PKHO.Zeilen.empty());
  EXPECT_FLOAT_EQ(w->GrafikAusgabe()->angle_y, 100);
  EXPECT_NE(w->GrafikAusgabe()->TexturBeton(), 0u);
  EXPECT_TRUE(script_.Unexpected().isEmpty()) << script_.Unexpected().join("; ").toStdString();
}

// The real surface draws nothing while the view is still.
TEST_F(StartWithOpenGLTest, StillViewDrawsNoFrameOnTheRealSurface) {
  if (!OpenGLVorhanden()) KARVELO_OHNE_ANZEIGE() << "no OpenGL on this platform";
  auto w = Start();
  KARVELO_WARTEN_BIS(w->BilderGezeichnet() > 0);
  QTest::qWait(100);
  const int64_t start = w->BilderGezeichnet();
  QTest::qWait(1000);
  EXPECT_EQ(w->BilderGezeichnet(), start);
  w->Form().M_AutomatischDrehen->trigger();
  // Turning draws frame after frame; a loaded machine may need longer for five.
  KARVELO_WARTEN_BIS(w->BilderGezeichnet() > start + 5);
  w->Form().M_AutomatischDrehen->trigger();
}

TEST_F(StartWithOpenGLTest, InHouseWindowShowsTheHangerPanelOnTheBackground) {
  if (!OpenGLVorhanden()) KARVELO_OHNE_ANZEIGE() << "no OpenGL on this platform";
  QTemporaryDir programm, home;
  karvelo::ScriptedInteraktion script;
  karvelo::ScopedInteraktion scoped(script);
  karvelo::StartOptionen o;
  o.ProgrammOrdner = programm.path();
  o.HomeOrdner = home.path();
  o.Hausmodus = true;
  o.Gebietsschema = QLocale(QLocale::German, QLocale::Germany);
  karvelo::test::TestHauptfenster w(o);
  karvelo::test::LeereHooksFuellen(w);
  ASSERT_TRUE(w.FormCreate());
  w.resize(1200, 800);
  w.show();
  KARVELO_WARTEN_BIS(w.GrafikAusgabe() != nullptr);
  EXPECT_TRUE(w.Form().M_MErm->isVisible());
  auto* gl = qobject_cast<karvelo::GrafikWidget*>(w.P_Grafik());
  ASSERT_NE(gl, nullptr);
  QTest::qWait(100);
  const QImage bild = gl->grabFramebuffer();
  ASSERT_FALSE(bild.isNull());
  // The background in the corner, the default hanger panel in the middle.
  const QColor ecke = bild.pixelColor(2, 2);
  EXPECT_NEAR(ecke.red(), 176, 2);
  EXPECT_NEAR(ecke.green(), 196, 2);
  EXPECT_NEAR(ecke.blue(), 222, 2);
  const QColor mitte = bild.pixelColor(bild.width() / 2, bild.height() / 2);
  EXPECT_GT(std::abs(mitte.red() - 176) + std::abs(mitte.blue() - 222), 40);
  if (const char* pfad = std::getenv("KARVELO_SCREENSHOT")) {
    w.screen()
        ->grabWindow(0, w.x(), w.y(), w.frameGeometry().width(), w.frameGeometry().height())
        .save(pfad);
  }
  EXPECT_TRUE(script.Unexpected().isEmpty()) << script.Unexpected().join("; ").toStdString();
}

}  // namespace
