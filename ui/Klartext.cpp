#include "ui/Klartext.h"

#include <QLabel>
#include <QWidget>

namespace karvelo {

void Klartext(QLabel& label) { label.setTextFormat(Qt::PlainText); }

QString KlartextTooltip(const QString& text) {
  return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

void KlartextLabels(QWidget& wurzel) {
  if (auto* l = qobject_cast<QLabel*>(&wurzel); l != nullptr && l->textFormat() == Qt::AutoText) {
    Klartext(*l);
  }
  for (QLabel* l : wurzel.findChildren<QLabel*>()) {
    if (l->textFormat() == Qt::AutoText) Klartext(*l);
  }
}

}  // namespace karvelo
