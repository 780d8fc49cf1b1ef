#pragma once
// The example projects of tests/data/beispiele, as an engineer would make
// them, built through the program's own document, model and page code:
//
//   fassade.krv    a facade of panels on hangers: both hanger series, one
//                  hanger on a channel insert, every companion part
//                  (compression screws with and without anchor plate, tooth
//                  anchors, wind anchors, dowels into the panel below, one
//                  panel carrying another), thickenings on both faces,
//                  openings, brick facing, additional parts, two facade views
//   bruestung.krv  a parapet of restraint panels in wind zone 4 on the coast,
//                  22 m high: the four anchor types, railing with handrail
//                  load, slab, thickenings and openings, the levels chosen by
//                  the program
//   schienen.krv   precast elements on anchor channels: adjustable and fixed
//                  screws, edges on all sides, lever arm, every kind of
//                  reinforcement, permanent and variable loads
//   altbestand.ftb a panel-hanger file of an older version: the hanger
//                  section alone, Windows-1252 without byte order mark
//
// The files are written from here with KARVELO_GOLDEN_UPDATE=1 (the test
// BeispielprojekteTest); review the difference before committing it.

#include <string>

#include "document/Dokument.h"

namespace karvelo::test {

enum class Beispiel { Fassade, Bruestung, Schienen, Altbestand };
inline constexpr Beispiel kBeispiele[] = {Beispiel::Fassade, Beispiel::Bruestung,
                                          Beispiel::Schienen, Beispiel::Altbestand};

// "fassade.krv", ...
std::string BeispielDateiname(Beispiel b);
// The file in the source tree.
std::string BeispielPfad(Beispiel b);

// Fills `d` (a new document, its default objects named as at start) with
// the example. Uses the process-wide settings as they are (German, ",").
void BeispielFuellen(Dokument& d, Beispiel b);

// The bytes of the example's file: the container for the three projects;
// for the old file the hanger section alone in Windows-1252, CR LF, without
// byte order mark.
std::string BeispielDateiText(Beispiel b);

}  // namespace karvelo::test
