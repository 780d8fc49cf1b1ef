#pragma once
// What the anchor-channel page shows:
//  - VKA_Ansicht: for the result of the current element every check group
//    with its percentage, colour and light, the overview groups with the
//    governing check's name, the depth and cover values, the channel and
//    screw designations, the installation torques and the edge colouring of
//    the input page (VKA_RechenErgebnisse);
//  - VKA_PlatteNeuAnsicht: every input of the four input sheets filled from
//    the element (VKA_Oberflaeche_PlatteNeu, without the screw rows, which
//    are VKA_Zeilen of pages/VKA_Eingaben.h);
//  - VKA_AnkerNeuAnsicht: the values that follow from channel and screw
//    (VKA_Oberflaeche_AnkerNeu).
// Showing an element changes nothing in it: the page sets its boxes, radio
// buttons and track bar from the element without running their handlers,
// which would write back what the page shows (an edge held unset in another
// way than -1, an edge reinforcement uncracked concrete ignores, a degree of
// restraint between the track bar's tenths) and so change a project that
// was only looked at.

#include <array>

#include "model/channel/SchieneErgebnis.h"
#include "pages/SeitenAnsicht.h"

namespace karvelo {

// The group boxes of the check lists, per list entry (nullptr where an entry
// has no group: the shear and interaction lists' entry 0).
extern const std::array<const char*, 11> VKA_ZugGruppen;
extern const std::array<const char*, 10> VKA_QuerGruppen;
extern const std::array<const char*, 5> VKA_InterGruppen;

TSeitenAnsicht VKA_Ansicht(const TVKAErgebnis& r);

TSeitenAnsicht VKA_PlatteNeuAnsicht(const TSchieneFertigteil& e);

struct TVKAAnkerNeu {
  TSeitenAnsicht Ansicht;
  int32_t Einspanngrad = 10;  // position of TrackBar_Einspanngrad (10 to 20)
};
TVKAAnkerNeu VKA_AnkerNeuAnsicht(const TSchieneFertigteil& e);

// What follows a box on the page: the special length (the length combo, the
// special-length and stud-count edits, the stud limits), the lever arm (its
// edit, the track bar, the note), the tension reinforcement (stirrup
// diameter and count, reinforcement cover).
void VKA_SonderlaengeFolgen(TSeitenAnsicht& a, bool an);
void VKA_HebelarmFolgen(TSeitenAnsicht& a, bool an);
void VKA_ZugbewehrungFolgen(TSeitenAnsicht& a, bool an);
// The shear bars: their box enabled and their diameter (with its labels)
// shown while the element holds them; otherwise the box stays disabled and
// the diameter hidden, as the page never makes shear bars.
void VKA_QuerbewehrungFolgen(TSeitenAnsicht& a, bool an);
// The channel length as the length group shows it: the standard length
// selected (none for a special length), the special length, and the
// load-position box.
TSeitenAnsicht VKA_LaengeAnsicht(const TSchieneFertigteil& e);
// Whether the element's channel shows as a special length: a length that is
// no standard length of its profile, or more studs than the length needs.
bool VKA_IstSonderlaenge(const TSchieneFertigteil& e);

}  // namespace karvelo
