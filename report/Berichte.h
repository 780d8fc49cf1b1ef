#pragma once
// The reports the print command writes, as the report hand-off of the main
// window sees them: one entry point per report, all of one form, with the
// report's file name and its number of sections (the print selection and
// the section flags: document/Druckauswahl.h). No user interface.
//
// How a report plugs in: its entry point has the form of BerichtEinstieg,
//
//   bool Xyz_pdfErstellen(const karvelo::Dokument& Projekt,
//                         const std::vector<bool>& Abschnitte,
//                         const std::string& Pfad, const MeldungAnzeigen& Anzeigen,
//                         const karvelo::Programmeinstellungen& Einstellungen,
//                         karvelo::Fortschritt* Verlauf);
//
// It writes the report of the whole project (it reads the families it needs)
// in the language of the calling thread (karvelo::Textsprache)
// with section i when Abschnitte[i] is true (the array may be shorter than
// the report's sections, then the missing ones are off, or longer, then the
// extra flags are ignored), saves it to Pfad so that a failed save leaves an
// older file intact, shows its own failure through Anzeigen (a file that
// cannot be written: BerichtNichtGespeichert of report/framework/PdfDokument.h,
// found before the report is laid out where the target allows it) and
// returns true only when the file was written now. It never throws. It may
// run on a thread of its own (the window's event loop goes on meanwhile): it
// only reads the project and opens the language, number style and in-house
// scopes it needs on that thread. With Verlauf (not nullptr) it notes how far
// it is there (core/Fortschritt.h) and stops when asked to: it then returns
// false, shows nothing, writes no file and leaves an older one of that name
// as it was. Then its line in Berichte()
// (report/Berichte.cpp) names it instead of nullptr; until then the report is "not available": the
// print command leaves it out with a notice and its sections cannot be chosen.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Fortschritt.h"
#include "document/Druckauswahl.h"         // BerichtArt, TDruckAuswahl, the section flags
#include "report/framework/PdfDokument.h"  // MeldungAnzeigen

namespace karvelo {

class Dokument;
struct Programmeinstellungen;

// The hand-off's entry point: a report's entry point written in the
// language, with the decimal separator and in the in-house mode of
// `Einstellungen` (the caller's settings: the window's, or any other, so
// that a report can be written in another language than the window shows),
// opened on the thread that calls it.
using BerichtEinstieg =
    std::function<bool(const Dokument& Projekt, const std::vector<bool>& Abschnitte,
                       const std::string& Pfad, const MeldungAnzeigen& Anzeigen,
                       const Programmeinstellungen& Einstellungen, Fortschritt* Verlauf)>;

struct BerichtAngabe {
  BerichtArt Art;
  std::string_view DateiName;  // fixed file name in the report folder
  int32_t Abschnitte;          // number of section flags the print command hands over
  int32_t TextId;              // string-table id of the report's name (for notices)
  BerichtEinstieg Einstieg;    // writes the report
};

// The reports of the program, indexed by BerichtArt.
const std::array<BerichtAngabe, kBerichtArten>& Berichte();
const BerichtAngabe& Bericht(BerichtArt art);
// Whether the report can be written (its entry point exists).
bool BerichtVorhanden(BerichtArt art);

// The report `art` of the whole project with the chosen sections in
// language `Sprache` (numbers in the style and parts in the in-house mode of
// the calling thread), laid out into QP (a fresh writer) exactly as its entry
// point writes it, without saving: what the layout tests read page by page.
// Raises what the layout raises; Anzeigen receives what the report tells the
// user.
void BerichtAufbauen(BerichtArt art, const Dokument& Projekt, const std::vector<bool>& Abschnitte,
                     int32_t Sprache, PdfWriter& QP, const MeldungAnzeigen& Anzeigen = {});

// The full path of a report in the report folder.
std::string BerichtPfad(std::string_view ordner, BerichtArt art);

// The message, in language `Sprache`, when the finished report could not be
// opened: string 31, a blank and the text of the failure code (0 and 2 to 31
// have a text, strings 200 to 216; other codes give string 31 and the blank
// alone).
std::string OeffnenFehlerText(int32_t code, int32_t Sprache);
// The text id of a failure code, 0 when it has none.
int32_t OeffnenFehlerTextId(int32_t code);
// Failure codes the desktop's answer maps to: the file is missing (2) or no
// program is registered for it (31).
inline constexpr int32_t kDateiNichtGefunden = 2;
inline constexpr int32_t kKeinProgramm = 31;

}  // namespace karvelo
