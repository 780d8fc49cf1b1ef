#pragma once
// The detail sheets of the hanger report: which part of its governing panel a
// detail of the report's detail list stands for and the short sleeve
// designations of the dowel connections that the detail list holds. The
// title block's options are in report/details/HZDetailOptionen.h, which the
// sheets read, so that no sheet includes this header.
//
// The sheets of the parts are drawn in report/details/ (HaengerBlatt.h,
// ZahnhalteAnkerBlatt.h, DruckschraubeBlatt.h, DruckZugAnkerBlatt.h,
// VerdollungBlatt.h, WindAnkerBlatt.h); HZDetailblatt draws the one of the
// part a detail stands for. Every sheet takes exactly one page, opened with
// TPdfDokument::SeiteBeginnen, so the report's dry run counts the sheets by
// running the same calls on a scratch writer.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "model/panel/Bauteil.h"
#include "model/panel/FertigteilHZ.h"
#include "report/details/HZDetailOptionen.h"
#include "report/framework/PdfDokument.h"

// The short designation of a threaded sleeve: the designation from its
// eleventh character (code point) on, after "P-Rh " (Oben and the text holds
// "Rund"), "R-Oh " (Oben, otherwise), "M-Rh " (lower, "Rund") or "M-Oh "
// (lower, otherwise). "Rundhülse Ø 16x100" as an upper sleeve gives
// "P-Rh Ø 16x100"; a text of ten characters or fewer gives the bare prefix.
std::string HuelseKurztext(std::string_view Huelse, bool Oben);

// The part of the governing panel p (the panel at d.maszgebendePlatteID) that
// the detail d of the hanger report's detail list stands for: the part the
// list recorded (d.maszgebendesTeil, a row of p) where it is of d's
// designation (for a "DZA" detail: its plate is); else
// - "DZA" in the designation: the first upper part when it is a
//   compression-tension anchor whose plate name (with thread) equals the
//   designation, else the first lower part;
// - "VD": the dowel of p whose designation equals d's and whose sleeve as the
//   list holds it equals d's built-in part (the short text for the upper
//   dowels, the full one for the lower); without such a dowel the first upper
//   dowel when d names it, else the first lower dowel when its sleeve equals
//   d's built-in part, else the second lower one;
// - otherwise the first hanger when its designation equals d's, else the first
//   upper part when designation, detail name and built-in part all equal d's,
//   else the first lower part.
HZDetailblattTeil HZDetailblattWahl(const TDetail& d, const TFertigteilHZ& p);

// The sheet of detail d (one page, see above) for the part of the governing
// panel p it stands for: hanger, tooth anchor, compression screw, the plate
// of a compression-tension anchor ("DZA" detail), dowel connection or wind
// anchor; returns true. A part of another class gets no sheet: nothing is
// drawn, no page opened, and the result is false.
bool HZDetailblatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD, const TDetail& d,
                   const TFertigteilHZ& p, int32_t& Seiten, const std::string& GesSeiten);
