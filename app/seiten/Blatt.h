#pragma once
// A sheet of a family page that scrolls up and down when the window is low:
// a scroll area that asks to be as wide as its content is now (a plain
// scroll area keeps the first width it computed, before the captions of the
// language and the style are known), and may become narrower than that when
// the window is, with a horizontal scroll bar then.

#include <QScrollArea>
#include <QScrollBar>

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
};

}  // namespace karvelo
