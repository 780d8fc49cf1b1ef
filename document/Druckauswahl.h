#pragma once
// The print selection: what the print dialog offers, as its check boxes and
// page control are named, and the section flags each of the four reports
// gets from it. The print dialog shows it and gives it back on OK; the
// report hand-off of the main window writes the reports from it
// (report/Berichte.h). No user interface.

#include <cstdint>
#include <vector>

namespace karvelo {

// The four reports, in the order the print command writes them.
enum class BerichtArt : int32_t {
  Allgemein = 0,       // general documentation
  Haengezuganker = 1,  // panel-hanger statics
  Einspannanker = 2,   // restraint-anchor statics
  Ankerschiene = 3,    // anchor-channel verification
};
inline constexpr int32_t kBerichtArten = 4;

// The sections chosen per report and the page shown. The dialog is shown
// with this selection and gives it back on OK. A family switch clears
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

}  // namespace karvelo
