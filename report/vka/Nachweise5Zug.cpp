// The table entries of the tension proofs 5.3 and 5.6 to 5.11 (chapter 5,
// numbers 3 and 6 to 31; 25 and 26 are not used).

#include "report/vka/Nachweise5Zug.h"

#include <cmath>

#include "report/vka/NachweisSatz.h"
#include "report/vka/VKANachweise.h"

namespace {

// The table stores plain function pointers that take the context, so conditions that are members
// of the element need wrappers like these. They only read the model and decide which of several
// entries with the same number applies.
bool KegelVoll(const TVKAKontext& K) { return Kegel_Vollstaendig(K); }
bool Spaltbewehrung(const TVKAKontext& K) { return K.F.GetSpaltzugbewehrung(); }
bool Spalten(const TVKAKontext& K) { return K.F.Beton_Spalten_Bedingung(); }
bool Ausbruch(const TVKAKontext& K) { return K.F.LokalerBetonausbruch_Bedingung(); }
bool Bewehrung(const TVKAKontext& K) { return Bewehrung_Vorhanden(K); }

// Room the concrete section takes below 5.9 Block4 (it is drawn 10 mm above
// the block's foot).
constexpr float kSchnittNachlauf = 30;

// Block4 runs first because it moves j to its own foot, from which the section's centre is set 10
// mm upwards. The closing step must stay equal to the extra room in the table entry for number 22,
// whose height function covers Block4 alone.
void Block_5_9_4_Schnitt(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  Nachweis_5_9_Block4(Dok, QP, K, j);
  Beton_Schnitt_Zeichnen(Dok, QP, 140, j - 10, K.F, true);
  j += kSchnittNachlauf;
}

// The 5.11 sketch and, 150 mm below its top, Block4 beside the stirrup's
// detail; the page ends after them.
// The room is taken in whole quarter lines, as every block height.
float Hoehe_Skizze_5_11(const TPdfDokument& Dok, const TVKAKontext&) {
  // Rounding goes up, so the sketch never gets less than its 225 mm. With a zh of 5.5, for
  // example, 225 / 5.5 * 4 is about 163.6, which becomes 164 quarter lines, or 41 lines and 225.5
  // mm.
  return std::ceil(kSkizze_5_11_Raum / Dok.zh * 4) / 4 * Dok.zh;
}

void Skizze_5_11(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  Skizze_Nachweis_5_11(Dok, QP, Dok.tabs.at(2), j, K.F, true);
  // Block4 advances this copy, not j, because it stands inside the sketch's room and must not add
  // to the height. It has 225 - 150 = 75 mm before that room ends.
  float jb = j + 150;
  Nachweis_5_11_Block4(Dok, QP, K, jb);
  // Uses the same function as the table entry, so the drawn and the reserved height cannot drift
  // apart.
  j += Hoehe_Skizze_5_11(Dok, K);
}

}  // namespace

// The number before the closing fields names the entry that follows. Where a number occurs more
// than once, the conditional entries stand before the one with nullptr, which is the short form or
// fallback; keep that order.
std::vector<TNachweisBlock> Bloecke_5_Zug() {
  // Numbers 4 and 5 come from Bloecke_5_Stahl, so 5.3 leads to 5.4, 5.5 and then 6 here. With
  // KegelVoll true, 7 runs on through 8 to 11; otherwise it jumps to 12.
  return {
      {3, "5.3", nullptr, &Nachweis_5_3_Block_L, &Nachweis_5_3_Block, 4},
      {6, "5.6", nullptr, &Nachweis_5_6_Block_L, &Nachweis_5_6_Block, 7},
      {7, "5.7 Block1", &KegelVoll, &Nachweis_5_7_Block1_L, &Nachweis_5_7_Block1, 8},
      {7, "5.7 Block1", nullptr, &Nachweis_5_7_Block1_L, &Nachweis_5_7_Block1, 12},
      {8, "5.7 Block2", nullptr, &Nachweis_5_7_Block2_L, &Nachweis_5_7_Block2, 9},
      {9, "5.7 Block3", nullptr, &Nachweis_5_7_Block3_L, &Nachweis_5_7_Block3, 10},
      {10, "5.7 Block4", nullptr, &Nachweis_5_7_Block4_L, &Nachweis_5_7_Block4, 11},
      {11, "5.7 Block5", nullptr, &Nachweis_5_7_Block5_L, &Nachweis_5_7_Block5, 12},
      {12, "5.8 BlockA", &Spaltbewehrung, &Nachweis_5_8_BlockA_L, &Nachweis_5_8_BlockA, 19},
      {12, "5.8 Block1", &Spalten, &Nachweis_5_8_Block1_L, &Nachweis_5_8_Block1, 13},
      {12, "5.8 Block", nullptr, &Nachweis_5_8_Block_L, &Nachweis_5_8_Block, 19},
      {13, "5.8 Block2", nullptr, &Nachweis_5_8_Block2_L, &Nachweis_5_8_Block2, 14},
      {14, "5.8 Block4", nullptr, &Nachweis_5_8_Block4_L, &Nachweis_5_8_Block4, 15},
      {15, "5.8 Block3", nullptr, &Nachweis_5_8_Block3_L, &Nachweis_5_8_Block3, 16},
      {16, "5.8 Block5", nullptr, &Nachweis_5_8_Block5_L, &Nachweis_5_8_Block5, 17},
      {17, "5.8 Block6", nullptr, &Nachweis_5_8_Block6_L, &Nachweis_5_8_Block6, 18},
      {18, "5.8 Block7", nullptr, &Nachweis_5_8_Block7_L, &Nachweis_5_8_Block7, 19},
      {19, "5.9 Block1", &Ausbruch, &Nachweis_5_9_Block1_L, &Nachweis_5_9_Block1, 20},
      {19, "5.9 Block", nullptr, &Nachweis_5_9_Block_L, &Nachweis_5_9_Block, 24},
      {20, "5.9 Block2", nullptr, &Nachweis_5_9_Block2_L, &Nachweis_5_9_Block2, 21},
      {21, "5.9 Block3", nullptr, &Nachweis_5_9_Block3_L, &Nachweis_5_9_Block3, 22},
      {22, "5.9 Block4", nullptr, &Nachweis_5_9_Block4_L, &Block_5_9_4_Schnitt, 23,
       kSchnittNachlauf},
      {23, "5.9 Block5", nullptr, &Nachweis_5_9_Block5_L, &Nachweis_5_9_Block5, 24},
      {24, "5.10 Block1", &Bewehrung, &Nachweis_5_10_Block1_L, &Nachweis_5_10_Block1, 27},
      {24, "5.10 Block", nullptr, &Nachweis_5_10_Block_L, &Nachweis_5_10_Block, 27},
      {27, "5.11 Block1", &Bewehrung, &Nachweis_5_11_Block1_L, &Nachweis_5_11_Block1, 28},
      {27, "5.11 Block", nullptr, &Nachweis_5_11_Block_L, &Nachweis_5_11_Block, kKapitelEnde},
      {28, "5.11 Block2", nullptr, &Nachweis_5_11_Block2_L, &Nachweis_5_11_Block2, 29},
      {29, "5.11 Block3", nullptr, &Nachweis_5_11_Block3_L, &Nachweis_5_11_Block3, 30},
      {30, "5.11 Skizze, Block4", nullptr, &Hoehe_Skizze_5_11, &Skizze_5_11, 31, 0, true},
      {31, "5.11 Block5", nullptr, &Nachweis_5_11_Block5_L, &Nachweis_5_11_Block5, kKapitelEnde},
  };
}
