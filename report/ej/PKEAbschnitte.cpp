// The sections of the restraint-anchor report in page order (how a section
// is added: report/ej/PKEKontext.h).

#include "report/ej/PKEGrundlagen.h"
#include "report/ej/PKEKontext.h"
#include "report/ej/PKEMassen.h"
#include "report/ej/PKENachweisRechnung.h"
#include "report/ej/PKENachweise.h"
#include "report/ej/PKEPlattenStatik.h"
#include "report/ej/PKEUebersicht.h"
#include "report/ej/PKEZusammenfassung.h"

const std::vector<PKEAbschnittEintrag>& PKE_Abschnitte() {
  static const std::vector<PKEAbschnittEintrag> tabelle = {
      {kPKEGrundlagen, PKEBereich::Bericht, "Grundlagen", &PKE_GrundlagenAbschnitt},
      {kPKEStatik, PKEBereich::Bericht, "Zusammenfassung", &PKE_ZusammenfassungAbschnitt},
      // Per chosen panel, in this order: the overview (flag 5), the statics
      // sheet with the panel drawing (flag 1), the profile values and the
      // numbered proofs (flag 4).
      {kPKEUebersicht, PKEBereich::Platte, "Uebersicht", &PKE_UebersichtAbschnitt},
      {kPKEStatik, PKEBereich::Platte, "PlattenStatik", &PKE_PlattenStatikAbschnitt},
      {kPKEDetailnachweis, PKEBereich::Platte, "Detailnachweis", &PKE_DetailnachweisAbschnitt},
      {kPKEMassenermittlung, PKEBereich::Bericht, "Massenermittlung", &PKE_MassenAbschnitt},
      {kPKEKundenzeichnungen, PKEBereich::Bericht, "Kundenzeichnungen",
       &PKE_KundenzeichnungenAbschnitt},
      {kPKENachweisrechnung, PKEBereich::Bericht, "Nachweisrechnung",
       &PKE_NachweisRechnungAbschnitt},
  };
  return tabelle;
}
