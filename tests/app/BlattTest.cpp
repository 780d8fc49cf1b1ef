// A sheet of a family page narrower than its content (the smallest window):
// a note that wraps stays within the width the pane shows, instead of being
// cut at its right edge.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "app/seiten/Blatt.h"

namespace {

TEST(BlattTest, AWrappingNoteWrapsAtTheWidthThePaneShows) {
  for (const int breite : {260, 420, 900}) {
    SCOPED_TRACE(breite);
    karvelo::TBlatt blatt;
    blatt.setWidgetResizable(true);
    auto* inhalt = new QWidget;
    auto* layout = new QVBoxLayout(inhalt);
    auto* hinweis = new QLabel(QString("Abstand der Abstützungen oben vom Kopf ").repeated(8));
    hinweis->setWordWrap(true);
    auto* tabelle = new QWidget;  // a group box wider than the smallest pane
    tabelle->setMinimumSize(600, 40);
    layout->addWidget(hinweis);
    layout->addWidget(tabelle);
    blatt.setWidget(inhalt);
    blatt.resize(breite, 300);
    blatt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&blatt));
    QCoreApplication::processEvents();
    const int rechts = hinweis->mapTo(blatt.viewport(), QPoint(hinweis->width(), 0)).x();
    EXPECT_LE(rechts, blatt.viewport()->width());
    // The note is shown whole: as high as its wrapped lines need.
    EXPECT_GE(hinweis->height(), hinweis->heightForWidth(hinweis->width()));
  }
}

}  // namespace
