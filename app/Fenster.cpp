#include "app/Fenster.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace karvelo {

QRect StartGeometrie(QSize form, const QRect& verfuegbar, const QMargins& rahmen) {
  const QRect innen = verfuegbar.marginsRemoved(rahmen);
  const QSize groesse(std::max(1, std::min(form.width(), innen.width())),
                      std::max(1, std::min(form.height(), innen.height())));
  QRect r(QPoint(0, 0), groesse);
  r.moveCenter(innen.center());
  return r;
}

void FensterEinpassen(QWidget& fenster) {
  const QScreen* schirm =
      fenster.screen() != nullptr ? fenster.screen() : QGuiApplication::primaryScreen();
  if (schirm == nullptr) return;
  // A typical title bar and border; the exact frame is known only once shown.
  const QMargins rahmen(8, 36, 8, 8);
  const QRect r = StartGeometrie(fenster.size(), schirm->availableGeometry(), rahmen);
  fenster.setMinimumSize(fenster.minimumSize().boundedTo(r.size()));
  fenster.setGeometry(r);
}

}  // namespace karvelo
