// The sections of the panel-hanger report in page order (how a section is
// added: report/hz/PKHKontext.h).

#include "report/hz/PKHEinbauplan.h"
#include "report/hz/PKHGrundlagen.h"
#include "report/hz/PKHKontext.h"
#include "report/hz/PKHKundenzeichnungen.h"
#include "report/hz/PKHMassen.h"
#include "report/hz/PKHNachweise.h"
#include "report/hz/PKHPlattenStatik.h"
#include "report/hz/PKHZusammenfassung.h"

const std::vector<PKHAbschnittEintrag>& PKH_Abschnitte() {
  static const std::vector<PKHAbschnittEintrag> tabelle = {
      // Flag 0, once each: the statics basis page (of the first panel,
      // whatever its print flag), then the wind-load basis page.
      {kPKHGrundlagen, PKHBereich::Bericht, "StatischeGrundlagen", &PKH_GrundlagenAbschnitt},
      {kPKHGrundlagen, PKHBereich::Bericht, "Windlast", &PKH_WindlastAbschnitt},
      // Flag 1: per chosen panel its statics page with the panel drawing,
      // then the summary.
      {kPKHPlattenStatik, PKHBereich::Platte, "PlattenStatik", &PKH_PlattenStatikAbschnitt},
      {kPKHPlattenStatik, PKHBereich::Bericht, "Zusammenfassung", &PKH_ZusammenfassungAbschnitt},
      {kPKHMassenermittlung, PKHBereich::Bericht, "Massenermittlung", &PKH_MassenAbschnitt},
      {kPKHEinbauplaene, PKHBereich::Bericht, "Einbauplaene", &PKH_EinbauplaeneAbschnitt},
      {kPKHKundenzeichnungen, PKHBereich::Bericht, "Kundenzeichnungen",
       &PKH_KundenzeichnungenAbschnitt},
      // Flag 5: the screw proofs (two pages per detail), the anchor-plate
      // proofs and the hanger proofs (one page per detail).
      {kPKHDetailnachweise, PKHBereich::Bericht, "Schraubennachweise",
       &PKH_SchraubenNachweisAbschnitt},
      {kPKHDetailnachweise, PKHBereich::Bericht, "Plattennachweise", &PKH_PlattenNachweisAbschnitt},
      {kPKHDetailnachweise, PKHBereich::Bericht, "Haengernachweise", &PKH_HaengerNachweisAbschnitt},
  };
  return tabelle;
}
