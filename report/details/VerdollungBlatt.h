#pragma once
// The dowel connection's detail drawing: the horizontal joint between an
// upper and a lower panel in front of the wall, with the fitting sleeve cast
// into the upper panel, the mortar sleeve in the lower one, the dowel across
// the joint and four additional bars; vertical dimension chains along the
// panels' inner face, text callouts for sleeves, grout and bars, and the mark
// for no force transmission outside the joint. The texts are German.
//
// VerdollungZeichnen takes its area in page millimetres; the scale is
// (Breite - 50) / section width, but not above (Hoehe - 10) / the wall's
// height (joint + 300), so that a narrow section stays inside the area. The
// section is centred 20 mm left of the area's middle with the joint's middle
// at the area's middle height (the hanger report passes 25, 40, 170, 150).
//
// A sleeve designation that gives no length, or a dowel without length,
// leaves out the pieces and chains whose size it would give; the sheet's
// note names what is missing (VerdollungLuecken).

#include <cstdint>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verdollung.h"
#include "model/panel/Verformung.h"
#include "report/details/DetailHinweis.h"
#include "report/framework/PdfDokument.h"

// The drawing into (PosX, PosY, Breite, Hoehe), page mm; FT gives the panel
// thickness and facing. The wall record becomes joint + 300 high (width,
// grade and edges kept). On return the writer is at plain millimetres and
// Dok.Skalieren is 1.
void VerdollungZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                        float Hoehe, const TVerdollung& Det, const TBetonFT& FT, TBetonWand& Beton,
                        const std::vector<TVerformung>& Form);

// The values the drawing needs that the dowel does not hold (string ids of
// their names, see DetailHinweis.h); empty for every dowel the model sizes.
karvelo::details::Luecken VerdollungLuecken(const TVerdollung& Det, const TBetonFT& FT);

// The whole sheet of a dowel ("VD") detail of the hanger report: the next A4
// portrait page (TPdfDokument::SeiteBeginnen, advancing Seiten), the
// detail-sheet frame, the drawing of V into (25, 40, 170, 150) and, when
// values are missing, the note on them. Exactly one page; V and p are only
// read.
void VerdollungBlatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD, const TDetail& d,
                     const TFertigteilHZ& p, const TVerdollung& V, int32_t& Seiten,
                     const std::string& GesSeiten);
