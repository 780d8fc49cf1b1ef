#pragma once
// Typesetting shared by the pages and proof blocks of the anchor-channel
// report: the page-head lines, block titles, the governing relation in its
// grey box, the row table of a proof with its row printer, grey references,
// the sentence of a proof that is not required, and texts with symbols set
// into their gaps.
//
// Positions are mm from the top-left page corner (text positions are
// baselines); x positions are the report's column stops Dok.tabs[1..9]
// (20, 24, 39, 47, 59, 64, 79, 84, 127 in this report); j is the running
// line of a page. Text styles are ids of the newer style table
// (SchriftartsetzenNeu): 0 titles, 2 indices, 3 indices of indices, 5 body,
// 6 bold body, 7 bold indices, 12 Symbol (Latin letters print Greek: "g" is
// gamma), 14 bold sub-headings.

#include <cstdint>
#include <string>
#include <vector>

#include "model/channel/SchieneFertigteil.h"
#include "report/framework/PdfDokument.h"
#include "report/kit/Formelsatz.h"

// --- Loads the blocks test ---------------------------------------------------------
// The largest design tension / shear of a screw slot, kN (0 without slots).
float GroessteZugLast(const TSchieneFertigteil& F);
float GroessteQuerLast(const TSchieneFertigteil& F);
// A tension (shear) load is present when the largest slot load is above 0
// (or not a number, so that a proof of such an element is printed and
// fails). Slots loaded only against the tension direction are no tension.
bool ZugVorhanden(const TSchieneFertigteil& F);
bool QuerVorhanden(const TSchieneFertigteil& F);
// The sentence of a tension proof left out for want of tension: "no tension
// load" (3300), or, where the screws only press the channel into the
// concrete, that it is loaded in compression only (3301).
int32_t KeineZugSatz(const TSchieneFertigteil& F);

// Whole stud spacings a load position Pos (mm, measured from the first
// stud, negative before it) lies before the first stud: ceil(|Pos| / s); 0
// when Pos is not negative and when the spacing s is not above 0 or either
// is not a number (no division by a spacing of 0).
int32_t FelderVorErstemBolzen(float Pos, float s);

// --- Page head ----------------------------------------------------------------------
// The two lines every page of a member carries, style 2: at (162, 26) the
// channel (name "-" length in whole mm " D4"), at (162, 30) the screw (name,
// thread and material).
void VKASeitenkopf(const TPdfDokument& Dok, PdfWriter& QP, const TSchieneFertigteil& F);

// --- Blocks ---------------------------------------------------------------------------
// Block title, style 0, at (tabs[1], j): Nummer + " " + the text TitelId;
// j += zh.
void BlockTitel(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Nummer, int32_t TitelId,
                float& j);
// Sub-heading of a follow-on block, style 14 at (tabs[2], j); j += zh.
void BlockUnterTitel(const TPdfDokument& Dok, PdfWriter& QP, int32_t TextId, float& j);
// A reference in braces in grey (0.6) at (tabs[9], y), style 5 (set
// smaller when it would reach past x 193); the text colour is black again
// afterwards.
void Referenz(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Text, float y);
// The footnote of a page, style 2 at (tabs[1], 271.5): once per page,
// whichever of the blocks on it asks for it first (7.3 and 7.4 sharing a
// page drew it twice over itself).
void Fussnote(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Text);
// "{ETA-00/0000" + the text AnhangId + "}".
std::string ETAReferenz(int32_t AnhangId);
// "{EN 1992-4:2018, " + Stelle + "}".
std::string EN(const std::string& Stelle);
// The sentence of a proof that is not required: style 5 at (tabs[2], j). The
// caller moves j.
void EntfaelltSatz(const TPdfDokument& Dok, PdfWriter& QP, int32_t TextId, float j);

// The governing relation of a proof (action <= design resistance =
// characteristic resistance / partial factor) on its grey box: the box
// (Formelkasten) at (tabs[2] - 1, j - 5), Dok.kw wide and zh + 1 high, the
// relation on line j, then j += 1.5 zh.
struct TFormelKopf {
  std::string Buchstabe = "N";   // the action's letter ("N", "M", "V")
  std::string LastOben;          // superscript of the action ("a", "cb", "ch")
  std::string LastUnten = "Ed";  // subscript of the action
  std::string RdIndex;           // design resistance ("Rd,s,a")
  std::string RkIndex;           // characteristic resistance ("Rk,s,a")
  std::string GammaIndex;        // partial factor ("Ms")
  float dx = 2.5f;               // indices: mm right of their letter's column
  float dg = 5;                  // the partial factor's index: mm right of tabs[6]
  int32_t ZaehlerBlanks = 9;     // blanks after the letter in the fraction
  int32_t NennerBlanks = 3;      // blanks after "g"
  float GleichDx = 0;            // "=" at tabs[5] + GleichDx
};
void FormelKopf(const TPdfDokument& Dok, PdfWriter& QP, const TFormelKopf& K, float& j);

// One row of a proof's row table.
struct TNachweisZeile {
  enum class Art {
    Wert,        // a value line (style 5)
    Gamma,       // a partial factor: the symbol in style 12 ("g")
    Widerstand,  // a design resistance: fraction over a partial factor, then a quarter line
    Auslastung,  // the utilisation (bold) with its mark
  };
  Art art = Art::Wert;
  std::string Symbol;           // left-hand symbol at tabs[2]
  std::string Oben;             // its superscript
  std::string Index;            // its subscript
  std::string Wert;             // value at tabs[4] (no first fraction) or tabs[8] (second fraction)
  std::string Zaehler, Nenner;  // first fraction, at tabs[4]
  std::string Zaehler2, Nenner2;  // second fraction, at tabs[6] + e1
  std::string Anmerkung;          // grey remark at tabs[9]
};

// The row table of a proof: its relation's indices (for the fractions'
// indices), the rows, the utilisation and the shifts e1, e2 of the second
// fraction and the value (block 5.5 moves them right).
struct TNachweisTabelle {
  TFormelKopf Kopf;
  std::vector<TNachweisZeile> Zeilen;
  float Auslastung = 0;
  float e1 = 0, e2 = 0;
};
// Prints the rows from line j, each advancing zh (a design-resistance row a
// further quarter line), the utilisation row with its mark (Nachweishaken,
// size 5.5 at tabs[9]).
void NachweisZeilenDrucken(const TPdfDokument& Dok, PdfWriter& QP, const TNachweisTabelle& T,
                           float& j);

// --- Texts with symbols in their gaps --------------------------------------------------
// What goes into one gap of a text (a run of at least two blanks): pieces
// set one after the other. When the first piece is lowered (an index of the
// letter before the gap) it sticks to that letter and the rest is centred in
// what is left of the gap; otherwise the whole group is centred in the gap.
struct TLueckenTeil {
  std::string Text;
  int32_t Stil = 5;   // style of the piece
  bool Tief = false;  // lowered by i_u (an index)
};
using TLuecke = std::vector<TLueckenTeil>;
// Draws Text at (x, y) in style Stil and fills its gaps in order with
// Luecken (surplus gaps stay blank, surplus contents are dropped), so the
// symbols sit in the gaps of the text whatever the language's wording.
void LueckenText(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Text,
                 int32_t Stil, const std::vector<TLuecke>& Luecken);
