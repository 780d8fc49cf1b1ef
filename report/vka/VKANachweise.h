#pragma once
// The proof blocks of the anchor-channel report, file by file: each proof
// file gives its table entries through one function declared here, and
// VKAKapitel.cpp lists these functions per chapter (see VKABlock.h for how a
// block is added). The draw and height functions of a block are declared
// where other files or tests need them.

#include <vector>

#include "report/vka/VKABlock.h"

// --- Chapter 5, tension ----------------------------------------------------------------
// Steel failure 5.1 (anchor), 5.2 (connection anchor / channel), 5.4 (special
// screw) and 5.5 (flexure of the channel): numbers 1, 2, 4 and 5.
std::vector<TNachweisBlock> Bloecke_5_Stahl();

// Blocks 5.1, 5.2, 5.4, 5.5 and their heights: 8.25 zh with a tension load,
// 4 zh without (title, governing relation, the sentence that no tension load
// exists, closing half line). Block 5.1 does not draw the chapter title (the
// chapter driver does).
void Nachweis_5_1_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_2_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_4_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_5_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
float Nachweis_5_1_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_2_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_4_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_5_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
// Lip flexure 5.3, pull-out 5.6, cone 5.7, splitting 5.8, blow-out 5.9, reinforcement 5.10/5.11
// (Nachweise5Zug.h).
std::vector<TNachweisBlock> Bloecke_5_Zug();

// --- Chapter 6, shear --------------------------------------------------------------------
// Proofs 6.1 to 6.9 (NachweiseQuer.h).
std::vector<TNachweisBlock> Bloecke_6_Quer();

// --- Chapter 7, interaction ---------------------------------------------------------------
// Proofs 7.1 to 7.4 (NachweiseQuer.h).
std::vector<TNachweisBlock> Bloecke_7_Interaktion();
