#pragma once
// What the panel-hanger pages show, as plain data (see SeitenAnsicht.h):
//  - PKH_PlatteNeuAnsicht: every input of the three input sheets and the
//    hanger check boxes filled from the current panel, when another panel
//    becomes current or the panel set changes (PKH_Oberflaeche_PlatteNeu);
//  - PKH_AnkerNeuAnsicht: the position edits, the enabled states of the
//    unsymmetric-load edits, the hanger and the support group of the
//    current part classes with their part pictures (PKH_Oberflaeche_AnkerNeu);
//  - PKH_Ansicht: the results of the current panel: input colours, wind and
//    load values, the hanger group, the traffic lights of the hanger, its
//    built-in part and the supports, the support-load page with the
//    governing combinations, and the fastening summary
//    (PKH_RechenErgebnisse, from the panel's result structure).
// The controller (app/seiten/FamilienSeiten.h) applies them in this order.

#include <cstdint>
#include <string>
#include <vector>

#include "document/Familie.h"
#include "model/panel/HZErgebnis.h"
#include "pages/SeitenAnsicht.h"

namespace karvelo {

struct TPKHPlatteNeu {
  TSeitenAnsicht Ansicht;
  // The panel indexes behind the items of CB_PKH_ZusPlatte after the
  // first ("manuell"): item k stands for panel VDPlattenIndex[k - 1].
  std::vector<int32_t> VDPlattenIndex;
};

// The current panel of `FT` (FT.Aktuell()) with the other panels offered
// as additional panel. Texts in the language of the calling thread
// (karvelo::Textsprache), numbers with Dezimaltrenner().
TPKHPlatteNeu PKH_PlatteNeuAnsicht(const Objektliste<TFertigteilHZ>& FT);

TSeitenAnsicht PKH_AnkerNeuAnsicht(const TFertigteilHZ& P);

TSeitenAnsicht PKH_Ansicht(const TPKHErgebnis& r);

// The pairs' vertical distance is one bound of both pairs, which the model
// names at each ("… oben über den Abstützungen unten" and "… unten unter
// den Abstützungen oben", with the same values): true for the second
// naming, which the page's note and the steps' messages leave out.
bool PKH_ZweiteNennung(const TBaumangel& m);

// The building-height class of a height in mm: up to 8000 mm 0, up to
// 15000 mm 1, up to 20000 mm 2, above 3 (the items of CB_W_Gebaeudehoehe).
int32_t PKH_Hoehenklasse(float Gebaeudehoehe);
// The terrain texts (string ids 1 to 4) a wind zone offers: 1 for zones 1
// and 5, 1 and 2 for zones 2 and 3, 1, 3 and 4 for zone 4.
std::vector<int32_t> PKH_Gelaendearten(int32_t Zone);
// The picture of a support part on the fastening page: "PK" and the part's
// type without hyphens ("PKDS1", "PKDS2", "PKDS3" by the compression
// screw's series, "PKWA", "PKVD", "PKZH", ...).
std::string PKH_TeilBild(const TBauteil& Teil);
// The picture of the hanger: "PKH1", "PKH2", "PKH1A" or "PKH2A".
std::string PKH_HaengerBild(const THaengezuganker& H);
// The caption of the built-in part button: the designation split at "_"
// and blanks, the first two pieces joined by one blank, or the whole text
// when it has one piece.
std::string PKH_EinbauteilText(const std::string& Einbauteil);

}  // namespace karvelo
