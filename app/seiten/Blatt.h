#pragma once
// A sheet of a family page that scrolls up and down when the window is low:
// a scroll area that asks to be as wide as its content is now (a plain
// scroll area keeps the first width it computed, before the captions of the
// language and the style are known), and may become narrower than that when
// the window is, with a horizontal scroll bar then. A note that wraps
// (a label of the sheet itself with word wrap) wraps at the width the pane
// shows, so that it is read whole without scrolling sideways.

#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace karvelo {

class TBlatt final : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;

  QSize sizeHint() const override {
    QSize s = QScrollArea::sizeHint();
    if (const QWidget* inhalt = widget()) {
      s.setWidth(inhalt->sizeHint().width() + verticalScrollBar()->sizeHint().width() +
                 2 * frameWidth());
    }
    return s;
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QScrollArea::resizeEvent(e);
    QWidget* inhalt = widget();
    if (inhalt == nullptr) return;
    int breite = viewport()->width();
    if (const QLayout* l = inhalt->layout()) {
      const QMargins m = l->contentsMargins();
      breite -= m.left() + m.right();
    }
    for (QLabel* n : inhalt->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (n->wordWrap()) n->setMaximumWidth(std::max(breite, 1));
    }
  }
};

}  // namespace karvelo
