#pragma once
// The installation plans of the panel-hanger report: one A4 portrait page per
// panel (every panel, whatever its print flag) for placing the cast-in parts
// in the precast plant. Below the panel's interior view (the panel drawing,
// report/kit/FertigteilZeichnung.h, box 20, 35, 170 x 90) up to three tables:
// installation instructions for the hanger's cast-in part and the sleeve
// dowel, the fastening details of the panel with a sketch each (detail name,
// built-in part), and the panel's additional built-in parts. German in every
// language.
//
// Page model: mm from the top-left corner, text positions are baselines; line
// height Dok.zh, zhv = 0.7 zh. The tables start at y 200, or (n + 3) zh higher
// when the panel has n additional details, and end above the frame's foot.

#include <cstdint>

#include "core/Detail.h"
#include "model/panel/FertigteilHZ.h"
#include "report/framework/PdfDokument.h"

class PKHKontext;

// The picture ids of the four sketches of the details table, added to the
// document once per report; an id not above 0 leaves its cell empty.
struct PKHEinbauBilder {
  int32_t PKHE = 0;    // the hanger's cast-in insert (built-in part holds "HE")
  int32_t VKA = 0;     // an anchor channel ("VKA")
  int32_t PKM = 0;     // a threaded sleeve ("M")
  int32_t Huelse = 0;  // any other sleeve
};
// Adds the pictures "PKHE", "VKA", "PKM" and "Huelse" to the document; a
// picture that cannot be opened or added gets 0.
PKHEinbauBilder PKH_EinbauBilderLaden(PdfWriter& QP);
// The sketch of a detail by its built-in part, tested in this order: "HE",
// "VKA", "M", otherwise the sleeve.
int32_t PKH_EinbauBild(const PKHEinbauBilder& B, const std::string& Einbauteil);

// The lower part of an installation plan on the current page (framed by the
// caller): the panel's name in the header's position cell, its piece count,
// and the tables. IL: the panel's installation list (PKH_EinbauListe,
// report/hz/PKHListen.h; room for six entries, it holds at most three).
void EinbauPlan(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilHZ& FT,
                const TDetailListe& IL, const PKHEinbauBilder& B);

// The panel's name in the position cell of the portrait frame's header (x 146
// to 169.5, baseline 12.5) in style 5: set smaller down to 60 % when it is
// wider than the cell, and beyond that on two lines at that size, so a long
// name is not cut before it has to be.
void PKH_PositionSchreiben(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Name);

// The section: for every panel a page with its installation plan and the
// panel's interior view.
void PKH_EinbauplaeneAbschnitt(PKHKontext& K);
