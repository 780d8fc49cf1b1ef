#pragma once
// The quantity survey of the panel-hanger report ("Massenermittlung"): every
// fastening detail of all panels (the report's list ML) with its built-in and
// assembly parts, counts, wall distance, hanger height and the panels that
// use it, grouped by product: compression screws, compression-tension
// anchors, hangers (with the note on the stainless built-in part under the
// group), dowel connections (sleeves and dowel on lines of their own), wind
// anchors, tooth anchors, additional built-in parts, additional assembly
// parts. German in every language.
//
// It is the grouped table of report/framework/MassenTabelle.h, so its page
// rules (a group opens only with its first row, a row taller than a page is
// cut at the frame's foot, rows of no group take no room) and its page count
// are those of the table. A row takes the lines of its panel list (50
// characters a line), at least as many as the "$"-separated names of its
// built-in parts, and for a dowel connection one line per sleeve plus one for
// the dowel, so no line of a row runs into the next row.

#include <cstdint>

#include "report/framework/MassenTabelle.h"

class PKHKontext;

// The table for a report whose panels have PlattenAnzahl pieces in all, on
// a document with line height zh (mm; the continuation lines of a row are
// 0.7 zh apart).
TMassenTabelle PKH_MassenTabelle(int32_t PlattenAnzahl, float zh);

// The section: survey pages while rows remain (none when the list is empty).
void PKH_MassenAbschnitt(PKHKontext& K);
