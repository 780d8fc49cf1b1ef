#include "dialogs/Verlassen.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

#include "ui/Interaktion.h"

namespace karvelo {
namespace {

class SofortVerlassen final : public QObject {
 public:
  SofortVerlassen(QWidget& feld, std::function<void()> handler)
      : QObject(&feld), feld_(feld), handler_(std::move(handler)) {
    feld.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &feld_ && event->type() == QEvent::FocusOut && !laeuft_) {
      const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
      if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
        laeuft_ = true;
        guarded(feld_.window(), handler_);
        laeuft_ = false;
      }
    }
    return false;
  }

 private:
  QWidget& feld_;
  std::function<void()> handler_;
  bool laeuft_ = false;
};

}  // namespace

void BeimVerlassenSofort(QWidget& feld, std::function<void()> handler) {
  new SofortVerlassen(feld, std::move(handler));
}

}  // namespace karvelo
