#pragma once
// The quantity list of the restraint-anchor report ("Massenermittlung") and
// its detail sheets with the tightening-torque page. German texts only.
//
// The quantity list groups the anchor details by anchor type (standard,
// parapet, with adjustment, with adjustment for parapets; the stainless
// variants with their type) and lists the panels' additional built-in and
// assembly parts in two groups of their own.

#include <cstdint>

#include "core/Detail.h"
#include "report/framework/MassenTabelle.h"

class PKEKontext;

// The table of the quantity list: title, count line "Plattenanzahl : n",
// the six groups and the anchor and part columns.
TMassenTabelle PKE_MassenTabelle(int32_t PlattenAnzahl);

// The section: quantity-list pages until every row is printed.
void PKE_MassenAbschnitt(PKEKontext& K);

// The section: the hatch pattern page (captured, not a report page), one
// detail sheet per entry of the drawing list, drawn with its governing
// panel, then the tightening-torque page.
void PKE_KundenzeichnungenAbschnitt(PKEKontext& K);
