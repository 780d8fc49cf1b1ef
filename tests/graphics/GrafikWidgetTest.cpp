// The 3D view's surface draws a frame only when the scene or its size
// changed: a repaint for any other reason (a control beside it repainted,
// the window uncovered) shows the last frame again without drawing.

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QOpenGLContext>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "graphics/GlApi.h"
#include "graphics/GrafikWidget.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Warten.h"

namespace {

TEST(GrafikWidgetTest, DrawsOnlyWhenTheSceneOrTheSizeChanged) {
  if (QGuiApplication::platformName() != "xcb")
    KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  QWidget fenster;
  auto* layout = new QVBoxLayout(&fenster);
  auto* feld = new QLineEdit(&fenster);
  auto* ansicht = new karvelo::GrafikWidget(&fenster);
  layout->addWidget(feld);
  layout->addWidget(ansicht);
  std::vector<std::string> folge;
  bool ok = false;
  ansicht->BeiInit = [&](bool gut) {
    ok = gut;
    folge.push_back("init");
  };
  // Each frame clears to a colour of its own: the picture shows which frame
  // the screen holds.
  ansicht->BeimZeichnen = [&] {
    folge.push_back("frame");
    const float g = float(folge.size() % 5) / 5.0f;
    ansicht->Gl().ClearColor(0.2f, g, 0.8f, 0.0f);
    ansicht->Gl().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  };
  fenster.resize(300, 240);
  fenster.show();
  KARVELO_WARTEN_GLEICH(ansicht->Frames(), 1);
  if (!ok) KARVELO_OHNE_ANZEIGE() << "no OpenGL context";
  EXPECT_EQ(folge, (std::vector<std::string>{"init", "frame"}));
  const QImage erstes = ansicht->grabFramebuffer();
  ASSERT_FALSE(erstes.isNull());
  // Shown opaque with the colour drawn, whatever alpha the frame holds.
  EXPECT_EQ(ansicht->grab().toImage().pixelColor(5, 5).rgb(), erstes.pixelColor(5, 5).rgb());
  EXPECT_EQ(erstes.pixelColor(5, 5).blue(), 204);

  // Repaints without a change: the field beside it, the view itself (as an
  // uncovered window asks), the whole window.
  feld->setFocus();
  feld->repaint();
  ansicht->repaint();
  fenster.repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(ansicht->Frames(), 1);
  EXPECT_EQ(folge.size(), 2u);
  EXPECT_EQ(ansicht->grabFramebuffer(), erstes);

  // A changed scene: one frame, however many requests came before the paint.
  ansicht->NeuZeichnen();
  ansicht->NeuZeichnen();
  ansicht->repaint();
  EXPECT_EQ(ansicht->Frames(), 2);
  EXPECT_NE(ansicht->grabFramebuffer(), erstes);

  // A new size: a frame of that size.
  fenster.resize(360, 300);
  KARVELO_WARTEN_GLEICH(ansicht->Frames(), 3);
  const qreal r = ansicht->devicePixelRatioF();
  EXPECT_EQ(ansicht->grabFramebuffer().width(), qRound(ansicht->width() * r));
  ansicht->repaint();
  EXPECT_EQ(ansicht->Frames(), 3);
}

}  // namespace
