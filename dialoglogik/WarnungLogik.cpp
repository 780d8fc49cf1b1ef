#include "dialoglogik/WarnungLogik.h"

namespace karvelo {

WarnungAnzeige WarnungFuer(WarnungOption option, bool ein) {
  switch (option) {
    case WarnungOption::Hoehe:
      if (ein) return {kHoeheEin, ""};
      return {kHoeheAus,
              "Die Ankerhöhe und Anschlusswinkel werden auf die Standardwerte zurückgesetzt!"};
    case WarnungOption::LastenUnsymmetrisch:
      if (ein) {
        return {kHoeheAus,
                "Die Anker können unsymmetrisch positioniert werden. Die entstehenden Lasten der "
                "Druckabstützungen müssen manuell eingegeben werden."};
      }
      return {kHoeheAus,
              "Die Anker werden wieder auf symmetrische Positionen gesetzt. Die Lasten der "
              "Druckabstützungen werden vom Programm berechnet."};
    case WarnungOption::Teilsicherheitsbeiwerte:
      if (ein) {
        return {kHoeheAus,
                "Durch Ändern der Teilsicherheitsbeiwerte der Einwirkung weichen sie von den "
                "derzeit gültigen Normen ab!"};
      }
      return {kHoeheAus, "Die Teilsicherheitsbeiwerte werden auf die Standardwerte zurückgesetzt!"};
    case WarnungOption::Einbauteil:
      return {ein ? kEinbauteilEin : kEinbauteilAus, ""};
  }
  return {};
}

}  // namespace karvelo
