#include "dialogs/Titelbild.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace karvelo {

void SenkrechtenTitelZeichnen(QLabel& bild, const QString& text) {
  const QSize groesse = bild.minimumSize().isEmpty() ? bild.size() : bild.minimumSize();
  QPixmap p(groesse);
  p.fill(bild.palette().color(QPalette::Window));
  QPainter maler(&p);
  QFont schrift(QStringLiteral("Liberation Sans"));
  schrift.setPixelSize(21);  // 16 point at 96 dpi
  // Smaller where the column is too short for the name.
  while (schrift.pixelSize() > 8 &&
         QFontMetrics(schrift).horizontalAdvance(text) > groesse.height() - 4) {
    schrift.setPixelSize(schrift.pixelSize() - 1);
  }
  maler.setFont(schrift);
  maler.setPen(bild.palette().color(QPalette::WindowText));
  // Upwards from the lower end, centred across the column.
  const int breite = maler.fontMetrics().horizontalAdvance(text);
  maler.translate(
      (groesse.width() + maler.fontMetrics().ascent() - maler.fontMetrics().descent()) / 2.0,
      (groesse.height() + breite) / 2.0);
  maler.rotate(-90);
  maler.drawText(0, 0, text);
  maler.end();
  bild.setPixmap(p);
}

}  // namespace karvelo
