#pragma once
// The proof marks of a report read from its layout (the recording writer
// the file is drawn from), and the check that every proof block ends with
// the mark of the model's verdict of its proof: a block that fails on one
// of its lines (an anchorage length, a condition of its formula) never
// ends with a tick, and one that passes never with a cross.
//
// A proof block runs from its title to the next title or heading of its
// report (a channel proof may run on over pages, and the full form of 6.9
// continues its short form; the blocks of the hanger sheets and the
// restraint proofs end with their page). Marks are the pictures
// HakenPositiv, WarnungRot and HakenNegativ.

#include <string>
#include <vector>

#include "document/Druckauswahl.h"

namespace karvelo {
class Dokument;
}

namespace karvelo::test {

struct Beweis {
  std::string Titel;
  std::vector<std::string> Texte;   // the texts after the title, in reading order
  std::vector<std::string> Marken;  // "HakenPositiv", "WarnungRot", "HakenNegativ"
  // Per mark, the texts on its line (its baseline), left to right, joined
  // by one blank.
  std::vector<std::string> MarkenZeilen;
};

// The proof blocks of report art of d, every section, in page order.
std::vector<Beweis> Beweise(const Dokument& d, BerichtArt art);

// The n-th block of proof `nummer` ("6.9"; its title begins with it), that
// of the n-th object printed; nullptr (and a test failure) when there is
// none.
const Beweis* BeweisMit(const std::vector<Beweis>& beweise, const std::string& nummer,
                        int32_t n = 0);

// The lines of report art of d (every section) that hold a text containing
// Teil: the texts on the line's baseline, left to right, joined by one
// blank (runs of blanks squeezed; indices, which stand lower, are left
// out), and the marks on it.
struct Berichtszeile {
  std::string Text;
  std::vector<std::string> Marken;
};
std::vector<Berichtszeile> ZeilenMit(const Dokument& d, BerichtArt art, const std::string& Teil);

// Checks report art of d (the channel, hanger or restraint report; every
// section): the last mark of each proof block is the mark of the model's
// verdict of that proof (none where the proof is not required), in order
// for every object printed; on the hanger report's verification pages every
// mark is that of the utilisation of its line. No block that says it is not
// required or not carried out shows a mark.
void MarkenPruefen(const Dokument& d, BerichtArt art);

}  // namespace karvelo::test
