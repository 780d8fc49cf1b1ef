#pragma once
// The reports the print command writes, as the report hand-off of the main
// window sees them: one entry point per report, all of one form, with the
// report's file name and its number of sections; the print selection the
// print dialog produces and the section flags each report gets from it.
// No user interface.
//
// How a report plugs in: its entry point has the form of BerichtEinstieg,
//
//   bool Xyz_pdfErstellen(const karvelo::Dokument& Projekt,
//                         const std::vector<bool>& Abschnitte,
//                         const std::string& Pfad, const MeldungAnzeigen& Anzeigen);
//
// It writes the report of the whole project (it reads the families it needs)
// with section i when Abschnitte[i] is true (the array may be shorter than
// the report's sections, then the missing ones are off, or longer, then the
// extra flags are ignored), saves it to Pfad so that a failed save leaves an
// older file intact, shows its own failure through Anzeigen (string 32 when
// saving failed) and returns true only when the file was written now. It
// never throws. Then its line in Berichte() (report/Berichte.cpp) names it
// instead of nullptr; until then the report is "not available": the print
// command leaves it out with a notice and its sections cannot be chosen.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/framework/PdfDokument.h"  // MeldungAnzeigen

namespace karvelo {

class Dokument;

// The four reports, in the order the print command writes them.
enum class BerichtArt : int32_t {
  Allgemein = 0,       // general documentation
  Haengezuganker = 1,  // panel-hanger statics
  Einspannanker = 2,   // restraint-anchor statics
  Ankerschiene = 3,    // anchor-channel verification
};
inline constexpr int32_t kBerichtArten = 4;

using BerichtEinstieg =
    std::function<bool(const Dokument& Projekt, const std::vector<bool>& Abschnitte,
                       const std::string& Pfad, const MeldungAnzeigen& Anzeigen)>;

struct BerichtAngabe {
  BerichtArt Art;
  std::string_view DateiName;  // fixed file name in the report folder
  int32_t Abschnitte;          // number of section flags the print command hands over
  int32_t TextId;              // string-table id of the report's name (for notices)
  BerichtEinstieg Einstieg;    // empty: the report is not available yet
};

// The reports of the program, indexed by BerichtArt.
const std::array<BerichtAngabe, kBerichtArten>& Berichte();
const BerichtAngabe& Bericht(BerichtArt art);
// Whether the report can be written (its entry point exists).
bool BerichtVorhanden(BerichtArt art);

// What the print dialog offers, as its check boxes and page control are
// named: the sections chosen per report and the page shown. The dialog is
// shown with this selection and gives it back on OK. A family switch clears
// every tick and preselects the family's page and its statics
// (DruckAuswahlVorbelegen).
struct TDruckAuswahl {
  int32_t PC_Druck = 1;  // page: 0 general, 1 panel hanger, 2 restraint anchor, 3 channel
  // General documentation.
  bool Ch_Hinweise = false;
  bool Ch_Vorbemerkungen = false;
  bool Ch_Projektdaten = false;
  bool Ch_LeerKariert = false;
  bool Ch_Packliste = false;
  // Panel-hanger statics.
  bool Ch_Grundlagen = false;
  bool Ch_PlattenStatik = true;
  bool Ch_Massenermittlung = false;
  bool Ch_Einbauplaene = false;
  bool Ch_Kundenzeichnungen = false;
  bool Ch_Knicken = false;
  // Restraint-anchor statics.
  bool Ch_PKE_Grundlagen = false;
  bool Ch_PKE_Statik = false;
  bool Ch_PKE_Massenermittlung = false;
  bool Ch_PKE_Kundenzeichnungen = false;
  bool Ch_PKE_Detailnachweis = false;
  bool Ch_PKE_Uebersicht = false;
  bool Ch_PKE_Nachweisrechnung = false;
  // Anchor-channel verification.
  bool Ch_VKA_Statik = false;
  bool Ch_VKA_Kurz = false;
  bool Ch_VKA_Massenermittlung = false;

  bool operator==(const TDruckAuswahl&) const = default;
};

// The family whose page the selection preselects: 0 panel hanger, 1
// restraint anchor, 2 anchor channel (the tab order of the families).
// Clears all 21 ticks, then shows page 1 with "Statik der Platten"
// (Ch_PlattenStatik), page 2 with Ch_PKE_Statik, or page 3 with Ch_VKA_Kurz.
void DruckAuswahlVorbelegen(TDruckAuswahl& a, int32_t familie);

// The section flags of one report from the selection, in the report's
// section order: 5 for the general documentation (notes, preliminary
// remarks, project data, squared sheet, packing lists), 6 for the panel
// hangers (basics, panel statics, quantity survey, installation plans,
// customer drawings, detail proof), 7 for the restraint anchors (basics,
// statics, quantity survey, customer drawings, detail proof, overview,
// single-value proofs), 3 for the channels (statics, short print, quantity
// survey).
std::vector<bool> AbschnittFlags(const TDruckAuswahl& a, BerichtArt art);

// The flags of a single section (the function keys): ten entries, only
// `abschnitt` set (none when it is outside 0 to 9).
std::vector<bool> EinzelAbschnitt(int32_t abschnitt);

// Whether any flag is set (a report without one is skipped).
bool AbschnittGewaehlt(const std::vector<bool>& flags);

// The full path of a report in the report folder.
std::string BerichtPfad(std::string_view ordner, BerichtArt art);

// The message when the finished report could not be opened: string 31, a
// blank and the text of the failure code (codes of the first platform's
// shell: 0 and 2 to 31 have a text, strings 200 to 216; other codes give
// string 31 and the blank alone).
std::string OeffnenFehlerText(int32_t code);
// The text id of a failure code, 0 when it has none.
int32_t OeffnenFehlerTextId(int32_t code);
// Failure codes the desktop's answer maps to: the file is missing (2) or no
// program is registered for it (31).
inline constexpr int32_t kDateiNichtGefunden = 2;
inline constexpr int32_t kKeinProgramm = 31;

}  // namespace karvelo
