#pragma once
// The proof blocks of chapters 6 (shear, 6.1 to 6.9) and 7 (interaction, 7.1
// to 7.4) of the channel report: their draw and height functions, for the
// chapter tables (Bloecke_6_Quer and Bloecke_7_Interaktion, VKANachweise.h)
// and for the tests. Every block prints the model's values (the check
// sequence TVKAErgebnis and the element's own operations) and moves j by
// exactly its height.
//
// Heights (zh = Dok.zh):
//  6.1, 6.2       8.25 with a shear load and no lever arm, else 4
//  6.3            10.25 / 6 likewise
//  6.4            13, 17 or 20 (no, one or two spacings below s_l,V) with a
//                 shear load and no lever arm, else 4
//  6.5            16 (17 when the resistance with lever arm is capped) with a
//                 shear load and a lever arm, else 4
//  6.6 Block1     26.5 + k (k neighbour places, at most 4) with a shear load, else 4
//  6.6 Block2     11.75 with a shear load, else 0
//  6.7 Block_1    8.5 without shear; 7.5 when the edge c_1,1 is not the case;
//                 22, or 27 for a narrow thin member, when it is
//  6.7 Block_2..5 9.5 + list rows, 8, 8, 12.25 in the case c_1,1, else 0
//  6.7 Block_6..9 11, 9.5, 8, 13 when a member end governs, else 0
//  6.8, 6.9       4 (short forms)
//  6.9 Block1     26.25 (the full form, when the model evaluates 6.9)
//  7.1            9.5 / 4;  7.2  15 / 5.5;  7.3  13.5 / 5
//  7.4            18.5 (power form), 18.75 (sum compared with 1,2), 15.5
//                 (plain sum), 7.5 or 5.5 not applicable

#include "report/vka/VKABlock.h"

// --- Chapter 6 ---------------------------------------------------------------------------
void Nachweis_6_1_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_6_2_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_6_3_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_6_4_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_6_5_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
float Nachweis_6_1_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_6_2_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_6_3_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_6_4_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_6_5_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);

void Nachweis_6_6_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_6_6_Block2(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
float Nachweis_6_6_Block1_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_6_6_Block2_L(const TPdfDokument& Dok, const TVKAKontext& K);

// Proof 6.7, blocks 1 to 9 (index 1..9).
void Nachweis_6_7_Block(int32_t Nr, TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                        float& j);
float Nachweis_6_7_Block_L(int32_t Nr, const TPdfDokument& Dok, const TVKAKontext& K);

void Nachweis_6_8_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
// 6.8 in its full form: the tension in the bars from the shear load and the
// lever arm, the steel resistance and the utilisation with its mark.
void Nachweis_6_8_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
float Nachweis_6_8_Block1_L(const TPdfDokument& Dok, const TVKAKontext& K);
// Whether the full form of 6.8 is printed: the model evaluates the steel of
// the shear reinforcement (its utilisation is not 0), which the summary
// then lists.
bool Nachweis_6_8_Voll(const TVKAKontext& K);
void Nachweis_6_9_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_6_9_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
float Nachweis_6_8_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_6_9_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_6_9_Block1_L(const TPdfDokument& Dok, const TVKAKontext& K);
// Whether the full form of 6.9 is printed: the model evaluates the
// anchorage of the shear reinforcement (its utilisation is not 0).
bool Nachweis_6_9_Voll(const TVKAKontext& K);

// --- Chapter 7 ---------------------------------------------------------------------------
void Nachweis_7_1_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_7_2_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_7_3_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_7_4_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
float Nachweis_7_1_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_7_2_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_7_3_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_7_4_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
// The limit the model gives interaction 7.4 (TVKAErgebnis::InterGrenze):
// 1.2 when its governing form is the sum over 1.2, else 1.0.
float Interaktion_7_4_Grenze(const TVKAKontext& K);
