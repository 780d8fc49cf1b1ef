#pragma once
// The tooth anchor's detail drawing: a section through wall, air gap and
// panel with the anchor plate, its bolts, washers and nuts and the anchor
// channel cast into the panel, and below it the plate seen from above, with
// dimension chains, numbered accessory callouts and text leaders. Two
// families by the type code: the angle anchors "PK-ZW" (with gusset) and
// "PK-ZWO" (without), and the flat anchors "PK-ZH" (hammer-head screw in a
// slot at the plate's end), "PK-ZK" (T-shaped head in the channel) and
// "PK-ZL" (round hole and bolt into the channel).
//
// ZahnhalteAnkerZeichnen takes its drawing area in page millimetres and
// fits the drawing into it (scale at most (Hoehe - 50) / drawn height); the
// routines below it draw inside that scaled drawing in model millimetres
// (x to the right, y down; n/s sizes stay n mm on paper). All texts are
// German.
//
// What a call changes: the heights of the panel and wall records (the panel
// is drawn as high as the wall when the plate has a round hole, the wall of
// an angle anchor 120 above the panel), and the washer of the anchor's
// Schraube (DIN 125 or toothed). The sheet entry ZahnhalteAnkerBlatt works
// on copies, so the project is never changed. On return the writer is at
// plain millimetres and Dok.Skalieren is 1, also when a drawing raises.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verformung.h"
#include "model/panel/ZahnhalteAnker.h"
#include "report/framework/PdfDokument.h"

// The drawing into the area (PosX, PosY, Breite, Hoehe), page mm; the hanger
// report passes (25, 40, 170, 150), a wall 200 high and DR + 70 wide with its
// top edge drawn, and a panel 400 high with its top edge drawn.
void ZahnhalteAnkerZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                            float Hoehe, TZahnhalteAnker& Det, TBetonFT& FT, TBetonWand& Beton,
                            const std::vector<TVerformung>& Form);

// Angle anchor in section: x the wall face, y the wall bolt's axis.
void ZW_Anker(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, TZahnhalteAnker& Det);
// The angle plate in section: x the vertical leg's outer face, y the
// underside of the horizontal leg; serration of teeth 2 deep at a pitch of 3.
void ZW_Profil(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
               const TZahnhalteAnker& Det, int32_t Linie);
// The angle plate from above: x the wall face, y the plate's centre line.
void ZW_Draufsicht(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                   const TZahnhalteAnker& Det, int32_t Linie);
// Flat anchor in section: x the dowel axis, y the wall's top.
void Zx_Anker(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, TZahnhalteAnker& Det);
// The flat plate in section: x the dowel axis, y its underside.
void Zx_Lasche(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
               const TZahnhalteAnker& Det, int32_t Linie);
// The flat plate from above: x the dowel axis, y the plate's centre line.
void Zx_Draufsicht(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                   const TZahnhalteAnker& Det, int32_t Linie);

// The whole detail sheet of a tooth-anchor detail of the hanger report:
// opens the next A4 portrait page (TPdfDokument::SeiteBeginnen, advancing
// Seiten), draws the detail-sheet frame with the page number and the total
// text GesSeiten (the caller's, e.g. "37 PK-H") and the part's material and
// accessories, and the drawing of Z (the tooth anchor the detail stands
// for, of the governing panel p; see HZDetailblattWahl) into (25, 40, 170,
// 150). Exactly one page; a dry run on a scratch writer counts it by the
// same code. Z and p are only read.
void ZahnhalteAnkerBlatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD,
                         const TDetail& d, const TFertigteilHZ& p, const TZahnhalteAnker& Z,
                         int32_t& Seiten, const std::string& GesSeiten);
