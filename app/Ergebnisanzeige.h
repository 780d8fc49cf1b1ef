#pragma once
// The widget side of the result display: the traffic-light pictures and
// applying the decisions of core/Ampel.h to a result group, an edit and a
// force label.

#include <QPixmap>

#include "core/Ampel.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace karvelo {

// The four traffic-light pictures, loaded once at start from the resources
// "SmilieGruen", "SmilieGelb", "SmilieRot" and "SmilieWeiss".
struct Smilies {
  // Raises karvelo::ResourceError for a missing picture, std::runtime_error
  // for one that is no picture.
  void Laden();
  // The picture of a light; nullptr for Ampel::Keine.
  const QPixmap* Bild(Ampel ampel) const;
  QPixmap B_Gruen, B_Gelb, B_Rot, B_Weiss;
};

// Widget side. `fenster` is the window whose controls are searched by name.
// Raises std::logic_error when one of the group's three controls is missing.
void SmiliesAnwenden(QWidget& fenster, const Smilies& smilies, const QGroupBox& GB,
                     const ErgebnisZeile& zeile);
void FeldFarbeAnwenden(QLineEdit& TE, bool Zulaessig);
void SchriftfarbeAnwenden(QLabel& lb, float Wert);

}  // namespace karvelo
