#pragma once
// The proof blocks of chapters 5 (tension), 6 (shear) and 7 (interaction) of
// the anchor-channel report, and the one rule that places them on pages.
//
// A proof block draws one self-contained piece of a proof (a short proof
// whole, or one step of a long one) from the running line j downwards; its
// height function says in advance how much room it takes (mm, a multiple of
// Dok.zh). Each chapter is ONE table of blocks (TNachweisBlock: number,
// condition, height, draw, next number). The chapter driver (KapitelSeite)
// fills one page per call from that table, and the page plan of a member
// (Seitenzahlen in VKABericht.h) is a dry run of the same driver on the
// recording writer, so the page totals in the frames are the pages drawn.
//
// Fill rule (KapitelSeite):
// - Every page starts at j = Dok.oben (36 mm) after the frame and the two
//   page-head lines; the body ends at 280 mm.
// - The driver keeps the block number (1 at the start of the chapter) and the
//   end flag across pages. It takes the first entry of the table with that
//   number whose condition holds; when none holds, the number moves on by one
//   within the same call (numbers without a block simply pass).
// - The block is drawn when j + its height <= 280 (a block ending exactly at
//   280 fits); the chapter title (one zh) counts with the first block drawn.
//   Otherwise the page ends and the next call retries the same number on a
//   new page. On a page where nothing has been drawn yet the block is drawn
//   whatever its height (a block taller than a page runs over the page foot
//   instead of making the chapter endless).
// - After drawing, j is the block's start + its height + its Nachlauf
//   (exactly; a block's own movement of j does not count), and the number
//   becomes the entry's Weiter. kKapitelEnde there (or any number not above
//   the entry's own), or a number past the last entry of the table, ends the
//   chapter. SeiteSchliessen ends the page too.
// - A chapter whose table holds no block that applies still shows its title.
//
// Adding a proof block (nothing else needs to change):
//  1. Write the block in a file of its own under report/vka/ (for example
//     Nachweis_5_7.cpp): a draw function and a height function with the
//     signatures below, typeset with NachweisSatz.h. The draw function draws
//     within its height and moves j by exactly its height (+ Nachlauf); the
//     table test checks this for every entry of every chapter over a matrix
//     of elements (tests/report/VKABlockTest.cpp).
//  2. In the same file, a function that returns the block's table entries,
//     declared in VKANachweise.h, for example
//        std::vector<TNachweisBlock> Bloecke_5_7() {
//          return {{7, "5.7 Block1", &MitKegel, &Hoehe_5_7_1, &Block_5_7_1, 8},
//                  {7, "5.7 Block1", nullptr, &Hoehe_5_7_1, &Block_5_7_1, 12}, ...};
//        }
//     Entries with the same number are tried in the order given (the first
//     whose condition holds is drawn), so variants of one number go together
//     in one function.
//  3. Add the function to its chapter's list in VKAKapitel.cpp (one line).
// Texts go into a string file of the block's own under resources/strings/.

#include <cstdint>
#include <string>
#include <vector>

#include "model/channel/SchieneErgebnis.h"
#include "model/channel/SchieneFertigteil.h"
#include "report/framework/PdfDokument.h"

// What every page and proof block of a member reads: the working copy of the
// element (the report's own copy, its stud-load sweep done) and the element's
// check sequence. Blocks print these values and never compute a check.
struct TVKAKontext {
  const TSchieneFertigteil& F;
  const TVKAErgebnis& E;
};

// Chapters made of proof blocks.
inline constexpr int32_t kKapitelZug = 5;
inline constexpr int32_t kKapitelQuer = 6;
inline constexpr int32_t kKapitelInteraktion = 7;

// The number that ends the chapter when it is an entry's Weiter.
inline constexpr int32_t kKapitelEnde = 0;

// Lower body edge of a proof page, mm.
inline constexpr float kSeitenGrenze = 280.0f;

using BlockBedingung = bool (*)(const TVKAKontext& K);
using BlockHoehe = float (*)(const TPdfDokument& Dok, const TVKAKontext& K);
using BlockZeichnen = void (*)(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);

// One entry of a chapter's table.
struct TNachweisBlock {
  int32_t Nummer = 0;                // block number in the chapter (1 = first)
  const char* Name = "";             // "5.1", "5.7 Block2": for tests and messages
  BlockBedingung Gilt = nullptr;     // nullptr: always
  BlockHoehe Hoehe = nullptr;        // room the block needs (mm); nullptr: 0
  BlockZeichnen Zeichnen = nullptr;  // nullptr: draws nothing
  int32_t Weiter = kKapitelEnde;     // next block number
  // Room below the block that a drawing beside it takes, added to j after
  // the block without a fit test (mm).
  float Nachlauf = 0;
  // The page ends after this block (the next block starts a new page).
  bool SeiteSchliessen = false;
};

// The table of a chapter (kKapitelZug, kKapitelQuer, kKapitelInteraktion),
// sorted by number (entries of one number in their given order); empty for
// any other chapter number.
const std::vector<TNachweisBlock>& KapitelBloecke(int32_t Kapitel);
// Builds a table from the entries of several proof files: stable sort by
// number. Used by VKAKapitel.cpp and by tests that check a table of their own.
std::vector<TNachweisBlock> BlockTabelle(const std::vector<std::vector<TNachweisBlock>>& Teile);

// The chapter's title line ("5. " + ... ), in the report's language.
std::string KapitelTitel(int32_t Kapitel);

// The state a chapter keeps from page to page.
struct TKapitelStand {
  int32_t Block = 1;  // number of the next block to draw
  bool Ende = false;  // the chapter's last block is drawn
};

// One page of a chapter on the current page (opened and framed by the
// caller) with the fill rule above, from table Bloecke. Draws the page-head
// lines, then blocks from Stand.Block on. Never opens a page.
void KapitelSeite(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, int32_t Kapitel,
                  const std::vector<TNachweisBlock>& Bloecke, TKapitelStand& Stand);

// The chapter drivers, each one page per call with the chapter's own table.
void NachweiseDruck_Zugbeanspruchung(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                                     int32_t& Block, bool& Ende);
void NachweiseDruck_Querbeanspruchung(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                                      int32_t& Block, bool& Ende);
void NachweiseDruck_Interaktion(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                                int32_t& Block, bool& Ende);

// A block's height as the rule uses it: 0 for a missing function and for a
// result that is not a finite number at least 0.
float BlockHoeheVon(const TNachweisBlock& B, const TPdfDokument& Dok, const TVKAKontext& K);
