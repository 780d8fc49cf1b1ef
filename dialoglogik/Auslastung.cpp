#include "dialoglogik/Auslastung.h"

#include <cmath>

#include "core/Hilfsfunktionen.h"

namespace karvelo {

AuslastungAnzeige AuslastungZeigen(float Verhaeltnis, AuslastungsForm form, bool verwendet) {
  AuslastungAnzeige a;
  a.Fett = form == AuslastungsForm::Tabelle && verwendet;
  if (std::isnan(Verhaeltnis)) {
    a.Text = "-";
    a.Rot = true;
  } else if (std::isinf(Verhaeltnis) && Verhaeltnis > 0) {
    a.Text = "∞";
    a.Rot = true;
  } else if (form == AuslastungsForm::Tabelle && Verhaeltnis < 0) {
    a.Text = "-";
  } else {
    a.Text = Runden(Verhaeltnis * 100, 1) + "%";
    a.Rot = Verhaeltnis > 1.0f;
  }
  return a;
}

}  // namespace karvelo
