#pragma once
// The landscape summary of the panel-hanger report: up to six tables (panel
// hangers, compression screws, compression-tension anchor plates, dowel
// connections, tooth anchors, wind anchors), one row per panel that carries
// that kind of part, so that every place that can fail has its lines, each row with the panel's
// geometry and, per part position, the detail, existing load, permissible load and utilisation of
// the assembly part and of the built-in part. Within a table the panel that governs a detail (for
// the hangers the larger utilisation of its two hangers; for anchor plates the largest tension;
// else the largest load) is bold; every page ends with the footnote "(maßgebende Platte je Detail
// in Fettdruck)", German in every language. A table without rows is left out and the numbers of the
// headings stay consecutive.
//
// Page model: A4 landscape with the landscape frame drawn, mm from the
// top-left corner, text positions are baselines; line height Dok.zh, zhv =
// 0.7 zh. Rows run from y 49 down to 190. A table starts on a page when it
// fits there whole (assuming two lines per row) or when it is the page's
// first; a row that would reach below 190 continues on the next page under
// the repeated heading and table head. The first row under a table head is
// always drawn, so every page makes progress.
//
// Loads are kN with two decimals, lengths cm with one. Every value is the
// model's result of that part (TPKHErgebnis: for a hanger its own
// utilisation, for a compression screw its buckling, each part with its own
// data), never formed here, written as TextWertung writes it as its verdict
// reads it (core/Wertung.h: one decimal, no blank before "%", red when the
// check fails); the built-in parts' and the plates' columns read a signed
// value as a check of one direction. A wind anchor's line shows the
// direction (pressure or suction) whose utilisation governs, a tooth
// anchor's its tension where that governs; the anchor plates' table lists
// a compression-tension anchor pulled without plate as well, and a plate
// under compression reads as a check not required.
//
// A place the model fails (its verdict, as the statics page shows it:
// PKHBefund) never reads as a pass here: the lines of every failed place
// (the hangers, the upper or the lower pair) print their utilisations red
// as a failing utilisation prints, whatever their value, and a cross stands
// in front of a row that lists a failed place, in the margin left of the
// table; a place that passes stays black, whatever another place of the
// panel does. Rows keep their height, so the page breaks stay as they are.

#include <cstdint>
#include <vector>

#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "report/framework/PdfDokument.h"
#include "report/hz/PKHPlattenStatik.h"

class PKHKontext;

// The five tables.
enum PKHZusammenfassungTabelle : int32_t {
  kZusHaenger = 0,
  kZusDruckschraube = 1,
  kZusDruckZugAnker = 2,
  kZusVerdollung = 3,
  kZusZahnhalteanker = 4,
  kZusWindanker = 5,
  kZusFertig = 6,
};

// One page of the summary on the current landscape page (framed by the
// caller). Anker: the table being written (kZusFertig = done);
// UeberschriftIndex: the number of the next table heading (starts at 1);
// Zeile: the row of the current table at which this page continues (0 when
// a table starts). The caller opens pages while Anker < kZusFertig.
// Ergebnisse: the model's results of the panels (PKH_Ergebnis), indexed
// like FT, which the lines print (computed here when their number is not
// FT's). Befunde: what the statics page shows of each panel (PKH_Befund),
// indexed like FT; a panel without one reads as its utilisations say.
void Zusammenfassung(const TPdfDokument& Dok, PdfWriter& QP,
                     const std::vector<const TFertigteilHZ*>& FT,
                     const std::vector<TPKHErgebnis>& Ergebnisse,
                     const std::vector<PKHBefund>& Befunde, int32_t& Anker,
                     int32_t& UeberschriftIndex, int32_t& Zeile);

// The rows of table t: the indexes of the panels it lists, in project order.
std::vector<std::size_t> PKH_ZusammenfassungZeilen(const std::vector<const TFertigteilHZ*>& FT,
                                                   int32_t t);
// The positions (indexes into those rows) of the panels printed bold in table t.
std::vector<std::size_t> PKH_ZusammenfassungFett(const std::vector<const TFertigteilHZ*>& FT,
                                                 int32_t t);

// The section: landscape pages until the tables are done (at least one
// page).
void PKH_ZusammenfassungAbschnitt(PKHKontext& K);
