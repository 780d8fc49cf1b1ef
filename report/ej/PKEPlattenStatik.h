#pragma once
// The statics sheet of one panel on restraint anchors: one A4 portrait page
// summarising the panel's geometry and its first anchor (left column), the
// loads, the characteristic section forces per load type and the design
// section forces of the six governing load combinations, the utilisation of
// the anchor profile and its deflection (middle column), the support loads,
// the panel's thickenings and openings and its note (right column), and the
// fastening used with its picture. The panel drawing (report/ej/
// PKEZeichnung.h) fills the area x 20 to 190, y 35 to 125 mm of the same
// page; the sheet uses y 30 (piece count) and from y 135 downwards.
//
// Every value is the model's: the results of the panel (PKE_Ergebnis) with
// the evaluation of its first anchor, whose governing combination of each
// check (TEinspannAuswertung::Kombination) decides the utilisation, the
// deflection and the support loads printed. Lengths are shown in cm with one
// decimal (the anchor's profile in mm), forces and moments with two
// decimals, utilisations in percent with two decimals and their proof mark.
// Texts are German in every language; only the panel's note follows the
// report language.

#include <cstdint>
#include <string>
#include <vector>

#include "model/panel/EJErgebnis.h"
#include "model/panel/FertigteilEJ.h"
#include "report/framework/PdfDokument.h"

class PKEKontext;

// The label of load combination c (0 to 25) as the sheet names it, in the
// order of the model's combinations ("1,35 * Gk", "0,9 * Gk + 1,5 * WD,k",
// ...); "" outside.
std::string PKE_UeberlagerungText(int32_t c);

// The picture of the fastening block for an anchor type (with hyphens):
// "PK-EJA" -> "PKEJA", "PK-EJ" -> "PKEJ", "PK-EA" -> "PKEA", any other "PKE".
std::string PKE_BefestigungsBild(const std::string& AnkerTyp);

// The forms the sheet lists: up to three thickenings and up to three
// openings (thickness exactly 0), in the order of the panel's list. A form
// of a kind that already has three is left out and the scan goes on, so a
// later form of the other kind is still listed.
struct PKEFormen {
  std::vector<const TVerformung*> Verstaerkungen;
  std::vector<const TVerformung*> Oeffnungen;
};
PKEFormen PKE_FormenListen(const TFertigteilEJ& FT);

// The number of the fastening block: 8, plus one for a thickening table and
// one for an opening table.
int32_t PKE_BefestigungsNummer(const TFertigteilEJ& FT);

// What the note box has not yet shown: the bounds from ErsterMangel on (an
// index into the list of crosses) and the note's lines from ErsteZeile
// on (as PKE_HinweisKasten wraps them); Leer when all is shown.
struct PKEHinweisRest {
  std::size_t ErsterMangel = 0;
  std::size_t ErsteZeile = 0;
  bool Leer = true;
};
// The lowest the note box may reach, the frame's bottom edge (275) less a
// gap, and the first line of a continuation page.
inline constexpr float kPKESeiteUnten = 273;
inline constexpr float kPKEFortsetzungOben = 32;

// What the note box lists with a cross, each failing the panel: its bounds
// and rules (TPKEErgebnis::Kreuze), then the checks that fail it and that
// the sheet prints no row for (3.6 weld, 3.7 anchorage length, 3.8
// bearing), each by its title with its utilisation, so that the sheet of a
// failing panel always shows why.
std::vector<TBaumangel> PKE_KastenKreuze(const TPKEErgebnis& E);

// The note of the box below its bounds: the combinations in which the
// compression bearing is pulled (block 7 prints its force), then the
// panel's note without its bounds, in the report's language.
std::string PKE_HinweisText(const TPKEErgebnis& E);

// The note box of the right column from the rest given: titled "Hinweis" at
// line 226 of the sheet (Fortsetzung false) or "Hinweis (Fortsetzung)" at
// line 32 of a continuation page. First the bounds of the layout the panel
// does not keep and the rules it breaks (TPKEErgebnis::Kreuze), each by
// name (in the note's language) with its value below its limit and a
// cross, since each fails the panel; then the note's lines
// (31 mm, style 2). On the sheet the box keeps its place and height (9 rows)
// while all fits, the note centred in the room left; it grows down to the
// frame's bottom edge where more is needed, and what does not fit there goes
// on on the next page, the box's last line saying so. A continuation page
// shows at least one bound or line. Returns what is still to show.
PKEHinweisRest PKE_HinweisKasten(const TPdfDokument& Dok, PdfWriter& QP,
                                 const std::vector<TBaumangel>& Maengel, const std::string& Text,
                                 PKEHinweisRest Rest, bool Fortsetzung);

// The sheet of panel FT on the current, framed page; E its results
// (PKE_Ergebnis with the note for 100). Draws, never opens a page. A panel
// without anchors gets the piece count only. Returns what the note box
// could not hold (PKE_HinweisKasten).
PKEHinweisRest PKE_PlattenStatik(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilEJ& FT,
                                 const TPKEErgebnis& E);

// The section: per chosen panel one page with its sheet and panel drawing,
// followed by the continuation pages of its note box where it needs any.
void PKE_PlattenStatikAbschnitt(PKEKontext& K);
