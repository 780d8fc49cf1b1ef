// The tables of chapters 6 (shear) and 7 (interaction): block numbers,
// variants and the next number of each proof block (see VKABlock.h).

#include "report/vka/NachweiseQuer.h"
#include "report/vka/VKANachweise.h"

namespace {

template <int32_t N>
void Block67(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  Nachweis_6_7_Block(N, Dok, QP, K, j);
}

template <int32_t N>
float Hoehe67(const TPdfDokument& Dok, const TVKAKontext& K) {
  return Nachweis_6_7_Block_L(N, Dok, K);
}

bool Kurz69(const TVKAKontext& K) { return !Nachweis_6_9_Voll(K); }

}  // namespace

std::vector<TNachweisBlock> Bloecke_6_Quer() {
  return {
      {1, "6.1", nullptr, &Nachweis_6_1_Block_L, &Nachweis_6_1_Block, 2},
      {2, "6.2", nullptr, &Nachweis_6_2_Block_L, &Nachweis_6_2_Block, 3},
      {3, "6.3", nullptr, &Nachweis_6_3_Block_L, &Nachweis_6_3_Block, 4},
      {4, "6.4", nullptr, &Nachweis_6_4_Block_L, &Nachweis_6_4_Block, 5},
      {5, "6.5", nullptr, &Nachweis_6_5_Block_L, &Nachweis_6_5_Block, 6},
      {6, "6.6 Block1", nullptr, &Nachweis_6_6_Block1_L, &Nachweis_6_6_Block1, 7},
      {7, "6.6 Block2", nullptr, &Nachweis_6_6_Block2_L, &Nachweis_6_6_Block2, 8},
      {8, "6.7 Block_1", nullptr, &Hoehe67<1>, &Block67<1>, 9},
      {9, "6.7 Block_2", nullptr, &Hoehe67<2>, &Block67<2>, 10},
      {10, "6.7 Block_3", nullptr, &Hoehe67<3>, &Block67<3>, 11},
      {11, "6.7 Block_4", nullptr, &Hoehe67<4>, &Block67<4>, 12},
      {12, "6.7 Block_5", nullptr, &Hoehe67<5>, &Block67<5>, 13},
      {13, "6.7 Block_6", nullptr, &Hoehe67<6>, &Block67<6>, 14},
      {14, "6.7 Block_7", nullptr, &Hoehe67<7>, &Block67<7>, 15},
      {15, "6.7 Block_8", nullptr, &Hoehe67<8>, &Block67<8>, 16},
      {16, "6.7 Block_9", nullptr, &Hoehe67<9>, &Block67<9>, 17},
      // 6.8: the full form wherever the model evaluates the steel of the
      // shear bars (the summary lists its value), else the short form.
      {17, "6.8 Block1", &Nachweis_6_8_Voll, &Nachweis_6_8_Block1_L, &Nachweis_6_8_Block1, 20},
      {17, "6.8", nullptr, &Nachweis_6_8_Block_L, &Nachweis_6_8_Block, 20},
      // 6.9: the short form where the model does not evaluate the anchorage
      // of the shear bars; otherwise number 20 passes on to the full form,
      // which takes a page of its own when it does not fit.
      {20, "6.9", &Kurz69, &Nachweis_6_9_Block_L, &Nachweis_6_9_Block, kKapitelEnde},
      {21, "6.9 Block1", &Nachweis_6_9_Voll, &Nachweis_6_9_Block1_L, &Nachweis_6_9_Block1,
       kKapitelEnde},
  };
}

std::vector<TNachweisBlock> Bloecke_7_Interaktion() {
  return {
      {1, "7.1", nullptr, &Nachweis_7_1_Block_L, &Nachweis_7_1_Block, 2},
      {2, "7.2", nullptr, &Nachweis_7_2_Block_L, &Nachweis_7_2_Block, 3},
      {3, "7.3", nullptr, &Nachweis_7_3_Block_L, &Nachweis_7_3_Block, 4},
      {4, "7.4", nullptr, &Nachweis_7_4_Block_L, &Nachweis_7_4_Block, kKapitelEnde},
  };
}
