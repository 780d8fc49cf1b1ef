#include "dialoglogik/Auslastung.h"

#include <cmath>

#include "core/Wertung.h"

namespace karvelo {

AuslastungAnzeige AuslastungZeigen(float Verhaeltnis, AuslastungsForm form, bool verwendet) {
  AuslastungAnzeige a;
  a.Fett = form == AuslastungsForm::Tabelle && verwendet;
  if (form == AuslastungsForm::Tabelle && std::isfinite(Verhaeltnis) && Verhaeltnis < 0) {
    a.Text.assign(1, '-');  // the check does not apply to this type
    return a;
  }
  const Prozent p = ProzentVon(Verhaeltnis, 1.0f, kProzentOhneLeerzeichen);
  a.Text = p.Text;
  a.Rot = p.Rot;
  return a;
}

}  // namespace karvelo
