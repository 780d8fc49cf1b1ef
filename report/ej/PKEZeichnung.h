#pragma once
// The panel drawing of the restraint report's statics sheet: the panel on
// restraint anchors in a front view and a section side by side. The section
// shows what matters for a restraint anchor: the floor slab into which the
// profile is laid, the railing on the panel top, the handrail load, and the
// anchor's pressure point and dowel. Conventions as the hanger panel drawing
// (report/kit/FertigteilZeichnung.h): chains in cm with one decimal, callouts
// with the detail names, axis and load arrows, part symbols in dark blue, the
// centre of gravity in red.
//
// Units and coordinates:
// - PKE_FertigteilZeichnung takes its box in page millimetres from the
//   top-left corner. It fits panel width + profile length + thickness across
//   and panel height + railing height down, by the smaller of 0.8 x the box
//   over each, at most 0.07; a scale that is not finite or not above 0
//   becomes 0.0001. The scale is set back to 1 (and the writer to plain
//   millimetres) when the drawing ends, also on an exception.
// - The other routines draw inside the running scaled drawing, in model
//   millimetres; chain offsets, arrows and texts keep their size on paper.
// - Model positions are mm from the panel centre, Y up, X positive to the
//   left of the front view; the restraint views are never mirrored. In the
//   section the anchor the statics sheet's table proves stands for all (the
//   governing anchor, `Gezeichnet`, an index into the panel's anchors; the
//   first where there is no such anchor): the slab top lies at its height
//   y_a = cy - PosY, the profile between y_a - PBA - PH and y_a - PBA; its
//   length sets the scale and its height the front view's height chains.
//   The front view's width chains run to the outermost anchors (largest and
//   smallest PosX, wherever they stand in the list) and each callout names
//   the details of the anchors at the outermost place of its side, so that
//   a panel and its mirror image print the same drawing mirrored.
//
// The drawing only reads the panel. It needs at least one anchor; a panel
// without anchors draws the panel alone, one without a second anchor has no
// right-hand width chain. Titles "Ansicht von Vorne :" and "Schnitt :" are
// German in every language and stand at the page height 30 mm whatever box
// is passed; where the anchors differ in what the section draws, the
// section's title names its anchor ("Schnitt (Anker 2) :").

#include <cstddef>
#include <string>

#include "model/panel/FertigteilEJ.h"
#include "report/framework/PdfDokument.h"

// Both views into the box (PosX, PosY, Breite, Hoehe), page mm, the section
// through anchor `Gezeichnet`. The statics sheet passes (20, 35, 170, 90,
// false) and its governing anchor. Plan true leaves out the centre of
// gravity, the slab and the statics chains and arrows (no page uses it yet).
void PKE_FertigteilZeichnung(TPdfDokument& Dok, PdfWriter& QP, const TFertigteilEJ& FT,
                             std::size_t Gezeichnet, float PosX, float PosY, float Breite,
                             float Hoehe, bool Plan);
// The scale PKE_FertigteilZeichnung uses for that box (page mm per model mm).
float PKE_FertigteilMassstab(const TFertigteilEJ& FT, float Breite, float Hoehe,
                             std::size_t Gezeichnet = 0);
// The section's title: "Schnitt :", or "Schnitt (Anker k) :" (k the number
// of anchor `Gezeichnet` in the list) where another anchor of the panel
// differs from it in designation, type, length, cover, bars, detail or
// height.
std::string PKE_SchnittTitel(const TFertigteilEJ& FT, std::size_t Gezeichnet);
// Front view with the panel centre at (PosX, PosY), drawing units.
void PKE_FertigteilFront(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilEJ& FT,
                         std::size_t Gezeichnet, float PosX, float PosY, bool Plan);
// Section through anchor `Gezeichnet` with the panel's outer face at x =
// PosX and its centre at y = PosY, drawing units; the slab's face lies at
// PosX + thickness + wall distance.
void PKE_FertigteilSeite(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilEJ& FT,
                         std::size_t Gezeichnet, float PosX, float PosY, bool Plan);
// The anchor E in the front view (U profile and its two bars; for an "A" type
// the bars run downward from the profile top, else upward from its bottom),
// (PosX, PosY) the panel centre; and in the section (profile, its inner
// flange line, the two bars, pressure point and dowel), PosX the panel's
// inner face, PosY its centre. BetonUnten and Plan change neither symbol.
void PKE_Front(const TPdfDokument& Dok, PdfWriter& QP, const TEinspannAnker& E, float PosX,
               float PosY, float BetonUnten, bool Plan);
void PKE_Seite(const TPdfDokument& Dok, PdfWriter& QP, const TEinspannAnker& E, float PosX,
               float PosY, float BetonUnten, bool Plan);
