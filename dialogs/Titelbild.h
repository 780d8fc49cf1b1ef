#pragma once
// The headings of the part choosers' series: a picture in the window colour
// with the series name written upwards (16 point), as a narrow column beside
// the series' rows.

#include <QString>

class QLabel;

namespace karvelo {

void SenkrechtenTitelZeichnen(QLabel& bild, const QString& text);

}  // namespace karvelo
