#pragma once
// A sheet of a family page that scrolls up and down when the window is low:
// a scroll area that asks to be as wide as its content is now (a plain
// scroll area keeps the first width it computed, before the captions of the
// language and the style are known), and never becomes narrower than its
// content's least width: every light and button of a sheet (its verdict)
// stays whole without scrolling sideways, and the window stops shrinking
// there. A note that wraps (a label of the sheet itself with word wrap)
// wraps at the width the pane shows, so that it is read whole.

#include <QEvent>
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
  QSize minimumSizeHint() const override {
    QSize s = QScrollArea::minimumSizeHint();
    if (const QWidget* inhalt = widget()) {
      gemeldet_ = inhalt->minimumSizeHint().width();
      s.setWidth(std::max(s.width(),
                          gemeldet_ + verticalScrollBar()->sizeHint().width() + 2 * frameWidth()));
    }
    return s;
  }

 protected:
  // The content's least width grows with its texts (a button naming two
  // hangers, the other language): where it grows beyond the width the sheet
  // shows and beyond what the layouts around were told, the sheet and the
  // page controls around it (a tab control does not pass a page's new least
  // width on by itself), and with them the window, are told at once. Where
  // the sheet is wide enough, nothing changes how the pages share the
  // window.
  bool eventFilter(QObject* o, QEvent* e) override {
    const bool r = QScrollArea::eventFilter(o, e);
    if (o == widget() && e->type() == QEvent::LayoutRequest) ZuSchmal();
    return r;
  }
  void resizeEvent(QResizeEvent* e) override {
    QScrollArea::resizeEvent(e);
    QWidget* inhalt = widget();
    if (inhalt == nullptr) return;
    ZuSchmal();
    int breite = viewport()->width();
    if (const QLayout* l = inhalt->layout()) {
      const QMargins m = l->contentsMargins();
      breite -= m.left() + m.right();
    }
    for (QLabel* n : inhalt->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (n->wordWrap()) n->setMaximumWidth(std::max(breite, 1));
    }
  }

 private:
  void ZuSchmal() {
    const int breite = widget()->minimumSizeHint().width();
    if (breite <= viewport()->width() || breite <= gemeldet_) return;
    for (QWidget* w = this; w != nullptr && !w->isWindow(); w = w->parentWidget())
      w->updateGeometry();
  }
  // The content's least width the last minimumSizeHint gave the layouts.
  mutable int gemeldet_ = -1;
};

}  // namespace karvelo
