#include "ui/Klartext.h"

#include <QLabel>
#include <QWidget>

namespace karvelo {

void Klartext(QLabel& label) { label.setTextFormat(Qt::PlainText); }

void KlartextLabels(QWidget& wurzel) {
  if (auto* l = qobject_cast<QLabel*>(&wurzel); l != nullptr && l->textFormat() == Qt::AutoText) {
    Klartext(*l);
  }
  for (QLabel* l : wurzel.findChildren<QLabel*>()) {
    if (l->textFormat() == Qt::AutoText) Klartext(*l);
  }
}

}  // namespace karvelo
