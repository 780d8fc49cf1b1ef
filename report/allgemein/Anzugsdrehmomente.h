#pragma once
// The tightening-torque page: the torques (Nm) to which the fastenings of a
// facade panel are tightened on site, in five tables (anchor bolts and bonded
// anchors of other makers, hammer-head and hook-head screws in anchor
// channels, the panel hanger by load level, commercial stainless screws by
// property class). Fixed German texts, the same for every project and
// language.
//
// Contract for the reports that print it (the hanger and restraint
// reports): the caller opens the page (a new page when the document already
// has one), counts it, draws the portrait frame and then calls
// Anzugsdrehmomente, which draws the page content only, always exactly one
// page, never opens a page and draws no frame. Expected on entry: fonts and
// styles loaded (DokumentBeginnen), units mm, origin top-left, text alignment
// left. On return: alignment left, style 5, fill grey, line width 0.2.

#include <cstdint>

#include "report/framework/PdfDokument.h"

class TProjektDaten;

// Draws the page content; PD is accepted and not read.
void Anzugsdrehmomente(const TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD);

// The pages Anzugsdrehmomente fills, for the page counts of the reports that
// print it: always 1 (the caller opens that one page).
constexpr int32_t Anzugsdrehmomente_SeitenZahl() { return 1; }
