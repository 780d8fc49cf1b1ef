#pragma once
// The detail lists of the panel-hanger report, built from the panels as the
// report prints them. Each part is added on its own (designation, detail
// name, built-in part, its name, mounting part, dowel, panel, count, panel
// index, wall distance mm, anchor height mm, load, and its row among the
// panel's parts, TDetail::maszgebendesTeil) by ListenEintrag
// (report/framework/ListenEintrag.h): a part joins a detail of its
// designation, built-in part and mounting part only where the list prints
// the two alike (panels joined, counts added, the panel with the strictly
// larger load governs, the first on a tie); where they differ in anything
// the list prints, each has an entry of its own. The two parts of a pair are
// taken in an order of their own (karvelo::hz::PaarFolge), so that a panel
// and its mirror image give the same lists in the same order.
//
// Notation: name(X) is GetAnkerName of part X, the plate name GetDZAName(true)
// of a compression-tension anchor; n the panel's piece count; short(s, upper /
// lower) HuelseKurztext. A position holds a dowel pair when its first part is
// a TVerdollung, an anchor with plate when its first part is a TDruckZugAnker
// whose plate width is above 0. Every count raises std::overflow_error when
// it does not fit into 32 bits.

#include <cstdint>
#include <vector>

#include "core/Detail.h"
#include "model/panel/FertigteilHZ.h"
#include "report/hz/PKHKontext.h"

// ML and KL, each sorted, and the sum of the piece counts.
// ML, every part of every panel, each with n: the hangers with their heights
// (built-in part: the name of its anchor channel when the built-in part is
// one, "VKA"), the upper and the lower position (two dowels that differ at
// most in their upper sleeves as one row of 2n whose built-in part and names
// list each sleeve once, joined by "$" in an order of their own; other
// dowels each a row of their own with its sleeves; an anchor with plate adds
// its plate), and the panel's additional details ("XX_" built-in, "ZZ_"
// assembly parts followed by the part). Two parts merge where their rows of
// the quantity survey print alike (MassenGleich with PKH_MassenTabelle): two
// hangers of their own heights, or two panels' screws at their own wall
// distances, are rows of their own.
// KL, the parts chosen for printing (print flag of the first hanger, the
// first upper and the first lower part): the hangers with their heights,
// the upper parts (dowels each with the short sleeve texts), their plates
// (built-in part: the anchor's diameter), the lower parts (dowels with the
// full sleeve texts) and their plates. Two parts merge where their names,
// dowel, wall distance and height are equal (NamenUndMasseGleich): each
// sheet draws its own part. No additional details.
PKHListen PKH_ListenErstellen(const std::vector<const TFertigteilHZ*>& FT);

// The fastenings of one panel for its statics page, in this order, unsorted:
// both hangers, the upper position (dowel pair: both dowels, built-in name
// "<sleeve name> / <lower sleeve name>"; otherwise both parts and their
// plates), the lower position likewise. Two parts merge where the page
// prints them alike (the detail name, the built-in part's name, the dowel);
// the page prints no height, and the list carries none. PID: the panel's
// index.
TDetailListe PKH_StatikListe(const TFertigteilHZ& p, int32_t PID);

// The fastenings of one panel for its installation plan, sorted: the
// hangers, the upper and the lower parts (whatever their class), two parts
// as one entry where the plan prints them alike (the designation, the
// built-in part, which chooses the picture, and the detail name: two like
// dowels are one, a fixed and a sliding dowel two); no height.
TDetailListe PKH_EinbauListe(const TFertigteilHZ& p, int32_t PID);

// The proof lists of the verification pages, over all panels, each sorted.
// Every part of the group is added on its own, with its rank
// (PKH_SchraubenWert, PKH_PlattenWert, PKH_HaengerWert in
// report/hz/PKHNachweise.h: a check its page crosses without a utilisation
// above every utilisation, then the largest utilisation its page shows, a
// value that is no number as +infinity, so a panel whose check cannot be
// computed governs its detail, never hidden behind a finite one, and of
// parts that all fail a bound the larger utilisation governs): the parts of
// a pair, and the panels, of one detail merge, and the part that ranks
// first decides the detail's governing panel (the earlier on a tie),
// whichever side it stands on. The detail records that part's utilisation
// (PKHNachweisWert::Auslastung: +infinity where crossed).
// Screws: every upper and lower part that is a TDruckZugAnker (with or
// without plate), by designation and built-in part.
TDetailListe PKH_SchraubenNachweisListe(const std::vector<const TFertigteilHZ*>& FT);
// Plates: those parts with plate width and height above 0; designation the
// plate name, detail name DZAName.
TDetailListe PKH_PlattenNachweisListe(const std::vector<const TFertigteilHZ*>& FT);
// Hangers: both hangers of every panel, by designation and built-in part.
TDetailListe PKH_HaengerNachweisListe(const std::vector<const TFertigteilHZ*>& FT);
