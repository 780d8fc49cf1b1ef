#pragma once
// The statics page of one panel on two hangers: one A4 portrait page with
// the panel's geometry, remark and partial safety factors (left column), its
// loads and the support loads of the hangers and of the upper and lower
// companion parts with utilisations and proof marks (middle column), the
// additional loads per anchor, thickenings, openings and notes (right
// column), and the table of the fastenings used on the panel across the
// bottom. The panel drawing fills the box x 20 to 190, y 29 to 119 of the
// same page; the page's tables start at y 130.
//
// Every value printed is the model's: the panel's and its parts' getters and
// the verdicts of its results (PKH_Ergebnis), so the page and the input page
// agree. The page only forms the quotients of the support-load table (load
// over permissible value) and prints them in percent; a permissible value of
// 0 gives "∞" (or "-" for a quotient that is not a number) in red and a
// cross, and a negative or undefined utilisation never gets a tick.
//
// Texts: the string table in the report's language (ids 1000 to 1064);
// numbers with the decimal separator chosen at start; lengths in cm.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Detail.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "report/framework/PdfDokument.h"
#include "report/hz/PKHStatikSatz.h"

// --- Support-load table (section 5) ------------------------------------------

// One row of a block: symbol and subscript, the loads of the second and the
// first part of the pair (the second stands left), the permissible value,
// the utilisation (Auslastung false: the row has none and its cell is
// empty), the detail, the mark and whether the row is bold.
struct PKHAuflagerZeile {
  PKHAuflagerZeile(std::string z, std::string i, std::string w2 = "", std::string w1 = "",
                   std::string zul = "")
      : Zeichen(std::move(z)),
        Index(std::move(i)),
        Wert2(std::move(w2)),
        Wert1(std::move(w1)),
        Zul(std::move(zul)) {}
  std::string Zeichen, Index;
  std::string Wert2, Wert1, Zul;
  bool Auslastung = false;
  float u = 0;
  // How u is read (core/Wertung.h): as it is, or, for the plate of a
  // compression-tension anchor, as a check of tension only.
  karvelo::Vorzeichen Lesart = karvelo::Vorzeichen::Streng;
  // A fixed percentage text instead of the one of u ("-" for a plate whose
  // design load is 0); empty: the text of u.
  std::string ProzentText;
  bool ProzentRot = false;
  std::string Detail;
  PKHMarke Marke = PKHMarke::Keine;
  bool Fett = false;
};

// A block: its rows and the warning text drawn into the merged cell right
// of x 116 (Warnung 0: none).
struct PKHAuflagerBlock {
  std::vector<PKHAuflagerZeile> Zeilen;
  int32_t Warnung = 0;
  // Hanger block only: the built-in part is an anchor channel; row 4 then
  // reads "s. F_V,k und F_H,k" instead of values.
  bool Schiene = false;
};

// The hanger block (PKH2 left of PKH1): F_V,k (utilisation of the larger
// load over PKH1's permissible load; the model's verdict that a hanger cannot
// carry, an uplift or a level that does not exist, makes it ∞), F_H,k, R_k
// and the built-in part's row V_Rk.
PKHAuflagerBlock PKH_HaengerBlock(const TFertigteilHZ& FT, const TPKHErgebnis& E);
// The upper (Oben) or lower support block: D_G,k, D_WD,k, D_WS,k, max and
// min D_d, D_R,d and Z_R,d of the pair DZo1/DZo2 or DZu1/DZu2, with the
// compression-tension anchor's buckling and plate rows and the tooth anchor's
// tension row.
PKHAuflagerBlock PKH_StuetzenBlock(const TFertigteilHZ& FT, const TPKHErgebnis& E, bool Oben);

// --- What the page shows failing ----------------------------------------------------

// The places of the support-load table: the hangers, the upper and the lower
// supports.
enum PKHOrt : int32_t { kPKHOrtHaenger = 0, kPKHOrtOben = 1, kPKHOrtUnten = 2 };

// The state of a panel as its statics page shows it, in one place: the three
// blocks of the support-load table as the page draws them, and per place
// the model's verdict (TPKHErgebnis::Verdikt), which the block shows by a
// failing mark. Every surface of the report that shows a panel's state (the
// statics page, the landscape summary) reads this, and none decides a place
// by a rule of its own.
struct PKHBefund {
  std::array<PKHAuflagerBlock, 3> Bloecke;  // by PKHOrt
  // Per place (PKHOrt): the model's verdict fails it; its block then shows
  // a cross or a red warning in at least one row.
  std::array<bool, 3> Gekreuzt{};
  // The box of geometric conditions lists at least one bound.
  bool Baumaengel = false;
  // The page fails the panel somewhere.
  bool Faellt() const { return Baumaengel || Gekreuzt[0] || Gekreuzt[1] || Gekreuzt[2]; }
};
PKHBefund PKH_Befund(const TFertigteilHZ& FT, const TPKHErgebnis& E);

// --- Right column ------------------------------------------------------------------

// The forms listed: up to four thickenings (thickness not 0) and up to four
// openings, in the order of the panel's list. A form of a kind that already
// has four is left out and the scan goes on, so a later form of the other
// kind is still listed.
struct PKHFormen {
  std::vector<const TVerformung*> Verstaerkungen;
  std::vector<const TVerformung*> Oeffnungen;
};
PKHFormen PKH_FormenListen(const TFertigteilHZ& FT);

// --- Used fastenings ----------------------------------------------------------------

// The type text id of a detail by its designation: "-H" 1055, "DS" 1056, "-Z"
// 1057, "WA" 1058, "VD" 1059, "DZA" 1060, else 1061.
int32_t PKH_BefestigungsTyp(const std::string& Bezeichnung);
// The table's column width: 27 mm, narrowed so that more than five details
// still end at the frame's right edge (x 194).
float PKH_BefestigungsSpalte(int32_t Details);
// Details the table shows at most.
inline constexpr int32_t PKHMaxBefestigungen = 7;

// --- The page ---------------------------------------------------------------------------

// What the right column of the page could not hold: the bounds of the box
// of geometric conditions from ErsterMangel on (an index into
// E.Baumaengel) and the note on the missing q_p. Nothing of it is dropped:
// it goes on on pages of its own after the statics page.
struct PKHRest {
  std::size_t ErsterMangel = 0;
  bool Wind = false;
  bool Leer(const TPKHErgebnis& E) const { return ErsterMangel >= E.Baumaengel.size() && !Wind; }
};
// The lowest the boxes of the right column may reach, the frame's bottom
// edge (275) less a gap; and the first baseline of a continuation page.
inline constexpr float kPKHSeiteUnten = 273;
inline constexpr float kPKHFortsetzungOben = 32;

// Draws the page of panel FT (results E, fastenings IL in list order) on the
// current, framed A4 portrait page; never opens a page. Leaves alignment
// left, fill grey 0.8, line width 0.2. The box of geometric conditions
// takes as many bounds as end above the used-fastenings table (where that
// table reaches under the right column) or the frame's bottom edge; the
// box's last line then says that the list goes on. Returns what is left.
PKHRest PKH_PlattenStatik(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilHZ& FT,
                          const TPKHErgebnis& E, const TDetailListe& IL);
// A continuation page of the statics page (framed by the caller): the panel's
// name in the frame's position cell and, in the right column from y 32, the
// rest of the box of geometric conditions (its first line saying that it
// goes on from the page before), then the note on the missing q_p. Takes at least one
// bound; returns what is still left for a further page.
PKHRest PKH_PlattenStatikFortsetzung(const TPdfDokument& Dok, PdfWriter& QP,
                                     const TFertigteilHZ& FT, const TPKHErgebnis& E, PKHRest Rest);

// The section: per chosen panel one page with its statics and the panel
// drawing above them (the fastenings from PKH_StatikListe), followed by the
// continuation pages of its box of geometric conditions where it needs any.
class PKHKontext;
void PKH_PlattenStatikAbschnitt(PKHKontext& K);

// The support-load section (title "5. Auflagerlasten" and the three blocks)
// from baseline j in the middle column; returns the baseline below it.
float PKH_Auflagerlasten(const PKHSatz& S, const TFertigteilHZ& FT, const TPKHErgebnis& E, float j,
                         int32_t& id);
