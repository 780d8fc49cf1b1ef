#pragma once
// The concrete, pull-out, lip-flexure and reinforcement proofs of the
// tension chapter: 5.3 (local flexure of the lip), 5.6 (pull-out), 5.7
// (concrete cone), 5.8 (splitting), 5.9 (blow-out), 5.10 and 5.11 (steel and
// anchorage failure of the supplementary reinforcement), each a draw
// function and its height function (VKABlock.h), with the two sketches the
// chapter shows beside them. Their table entries are Bloecke_5_Zug()
// (VKANachweise.h).
//
// Every value printed is the model's (the working copy of the element and
// its check sequence K.E); a utilisation is K.E.Zug[k] of check 5.(k + 1).
// Each block moves j by exactly its height; its lines end above the block's
// foot.

#include "report/vka/VKABlock.h"

// Conditions of the chapter table.
// Blocks 2 to 5 of 5.7: a tension load and no hanger reinforcement (with it
// the cone is not verified: block 1 says why and stands alone).
bool Kegel_Vollstaendig(const TVKAKontext& K);
// 5.10 and 5.11 in full: the element has tension reinforcement (the
// stirrups of the hanger reinforcement). Shear bars alone, or a stirrup
// diameter without tension reinforcement, are none: the model gives both
// checks 0 then, and the short form says that none is used.
bool Bewehrung_Vorhanden(const TVKAKontext& K);

// 5.3: 4 zh without tension; with it 13 zh, 16 zh with one reduction for a
// neighbouring screw closer than s_l,N, 18 zh with both.
void Nachweis_5_3_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
float Nachweis_5_3_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
// 5.6: 11.25 zh with a stud tension, 4 zh without.
void Nachweis_5_6_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
float Nachweis_5_6_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);

// 5.7, concrete cone.
void Nachweis_5_7_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_7_Block2(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_7_Block3(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_7_Block4(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_7_Block5(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
float Nachweis_5_7_Block1_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_7_Block2_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_7_Block3_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_7_Block4_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_7_Block5_L(const TPdfDokument& Dok, const TVKAKontext& K);

// 5.8, splitting.
void Nachweis_5_8_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_8_BlockA(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_8_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_8_Block2(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_8_Block3(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_8_Block4(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_8_Block5(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_8_Block6(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_8_Block7(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
float Nachweis_5_8_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_8_BlockA_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_8_Block1_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_8_Block2_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_8_Block3_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_8_Block4_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_8_Block5_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_8_Block6_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_8_Block7_L(const TPdfDokument& Dok, const TVKAKontext& K);

// 5.9, local blow-out. Block4's table entry also draws the concrete section
// (Beton_Schnitt_Zeichnen) 10 mm above its foot and keeps 30 mm below it.
void Nachweis_5_9_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_9_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_9_Block2(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_9_Block3(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_9_Block4(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_9_Block5(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
float Nachweis_5_9_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_9_Block1_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_9_Block2_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_9_Block3_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_9_Block4_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_9_Block5_L(const TPdfDokument& Dok, const TVKAKontext& K);

// 5.10, steel failure of the supplementary reinforcement.
void Nachweis_5_10_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_10_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
float Nachweis_5_10_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_10_Block1_L(const TPdfDokument& Dok, const TVKAKontext& K);

// 5.11, anchorage failure of the supplementary reinforcement. Block4 stands
// 150 mm below the top of the 5.11 sketch (their table entry draws both and
// needs kSkizze_5_11_Raum); Block5 starts the next page.
void Nachweis_5_11_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_11_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_11_Block2(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_11_Block3(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_11_Block4(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
void Nachweis_5_11_Block5(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j);
float Nachweis_5_11_Block_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_11_Block1_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_11_Block2_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_11_Block3_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_11_Block4_L(const TPdfDokument& Dok, const TVKAKontext& K);
float Nachweis_5_11_Block5_L(const TPdfDokument& Dok, const TVKAKontext& K);
// Room the 5.11 sketch with Block4 needs below its top: the stirrup detail
// reaches 225 mm down.
inline constexpr float kSkizze_5_11_Raum = 225.0f;

// --- Sketches ------------------------------------------------------------------------------

// Concrete section across the channel at 1:4: the member surface vertical on
// the left through (StartX, StartY) (page mm, the slot's centre), the
// profile, its stud and the dimensions h, h_ef, f, c_1, c_2. Leaves plain
// millimetres and Skalieren 1.
void Beton_Schnitt_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                            const TSchieneFertigteil& F, bool Masstab);
// The 5.11 sketch from its top-left (StartX, StartY): the edge zone in
// elevation with channel, stud, screw and stirrup, the 35 degree cone, the
// dimensions h_ch, l_1, l_bd and the stirrup's bend in detail (down to 225 mm
// below StartY, from 120 mm right of StartX). The member depth is 80 mm on
// paper. Leaves plain millimetres and Skalieren 1.
void Skizze_Nachweis_5_11(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                          const TSchieneFertigteil& F, bool Masstab);
// The part views of the sketches, in model mm of the running scaled drawing.
void Schiene_Schnitt_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                              const TAnkerschiene& VKA, bool Masstab);
void Schiene_Senkrecht_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                                const TAnkerschiene& VKA);
void Schraube_Senkrecht_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                                 const THKSchraube& S1);
// Modus 1 adds the bending mandrel (a dashed circle of D_min: 4 d_s, above
// 16 mm 7 d_s).
void Bewehrung_Senkrecht_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                                  const TSchieneFertigteil& F, float Laenge, int32_t Modus);
