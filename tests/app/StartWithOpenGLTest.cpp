// The window started as the program starts it, with its OpenGL view, under a
// virtual X server. Skipped on a platform without OpenGL.

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>

#include "app/F_Main.h"
#include "core/Hilfsfunktionen.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

bool OpenGLVorhanden() {
  if (QGuiApplication::platformName() != "xcb") return false;
  QOpenGLContext probe;
  return probe.create();
}

class StartWithOpenGLTest : public karvelo::test::GlobalsTest {};

TEST_F(StartWithOpenGLTest, InHouseWindowShowsTheEmptySceneOnTheBackground) {
  if (!OpenGLVorhanden()) GTEST_SKIP() << "no OpenGL on this platform";
  QTemporaryDir programm, home;
  karvelo::ScriptedInteraktion script;
  karvelo::ScopedInteraktion scoped(script);
  karvelo::StartOptionen o;
  o.ProgrammOrdner = programm.path();
  o.HomeOrdner = home.path();
  o.Hausmodus = true;
  o.Gebietsschema = QLocale(QLocale::German, QLocale::Germany);
  TF_Main w(o);
  ASSERT_TRUE(w.FormCreate());
  w.resize(1200, 800);
  w.show();
  QTRY_VERIFY_WITH_TIMEOUT(w.GrafikAusgabe() != nullptr, 5000);
  EXPECT_TRUE(w.Form().M_MErm->isVisible());
  auto* gl = qobject_cast<QOpenGLWidget*>(w.P_Grafik());
  ASSERT_NE(gl, nullptr);
  QTest::qWait(100);
  const QImage bild = gl->grabFramebuffer();
  ASSERT_FALSE(bild.isNull());
  const QColor mitte = bild.pixelColor(bild.width() / 2, bild.height() / 2);
  EXPECT_NEAR(mitte.red(), 176, 2);
  EXPECT_NEAR(mitte.green(), 196, 2);
  EXPECT_NEAR(mitte.blue(), 222, 2);
  if (const char* pfad = std::getenv("KARVELO_SCREENSHOT")) {
    w.screen()->grabWindow(0, w.x(), w.y(), w.frameGeometry().width(), w.frameGeometry().height())
        .save(pfad);
  }
  EXPECT_TRUE(script.Unexpected().isEmpty()) << script.Unexpected().join("; ").toStdString();
}

}  // namespace
