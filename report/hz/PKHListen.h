#pragma once
// The detail lists of the panel-hanger report, built from the panels as the
// report prints them. An entry is added with TDetailListe::Add (designation,
// detail name, built-in part, its name, mounting part, dowel, panel, count,
// panel index, wall distance mm, anchor height mm, existing load kN,
// permissible load kN); entries equal in designation, built-in part and
// mounting part merge (panels joined, counts added, the panel with the
// strictly larger existing load governs, the first on a tie).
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
// ML, every part of every panel: the hangers (built-in part: the name of
// its anchor channel when the built-in part is one, "VKA"), the upper and the
// lower position (two dowels that differ at most in their upper sleeves as
// one row whose built-in part and names list both sleeves joined by "$"
// when they differ, other dowels each a row of its own with its sleeves;
// an anchor with plate adds its plate), and the panel's additional details
// ("XX_" built-in, "ZZ_" assembly parts followed by the part). The two
// parts of a pair are one entry of 2n where they are one detail
// (model/panel/PaarDetail.h), else each is listed under its own
// designation with n.
// KL, the parts chosen for printing (print flag of the first hanger, the
// first upper and the first lower part): the hanger, the upper part (a dowel
// pair as two entries with the short sleeve texts), its plate (built-in part:
// the anchor's diameter), the lower part (a dowel pair as two entries with
// the full sleeve texts) and its plate. No additional details.
PKHListen PKH_ListenErstellen(const std::vector<const TFertigteilHZ*>& FT);

// The fastenings of one panel for its statics page, in this order, unsorted:
// both hangers, the upper position (dowel pair: both dowels, built-in name
// "<sleeve name> / <lower sleeve name>"; otherwise the first part and its
// plate), the lower position likewise. PID: the panel's index.
TDetailListe PKH_StatikListe(const TFertigteilHZ& p, int32_t PID);

// The fastenings of one panel for its installation plan, sorted: the
// hangers, the upper and the lower parts (whatever their class), the two
// parts of a pair as one entry where they are one detail (two dowels that
// differ at most in their upper sleeves, a fixed and a sliding one, too),
// else each under its own designation.
TDetailListe PKH_EinbauListe(const TFertigteilHZ& p, int32_t PID);

// The proof lists of the verification pages, over all panels, each sorted.
// The existing load decides the governing panel of each detail; a load that
// is not a number counts as +infinity, so a panel whose check cannot be
// computed governs its detail (it is never hidden behind a finite one).
// Screws: the first upper and the first lower part when it is a
// TDruckZugAnker (with or without plate); load GetMaxLast.
TDetailListe PKH_SchraubenNachweisListe(const std::vector<const TFertigteilHZ*>& FT);
// Plates: those parts with plate width and height above 0; designation the
// plate name, detail name DZAName; load the larger magnitude of GetMaxLast and
// GetMinLast.
TDetailListe PKH_PlattenNachweisListe(const std::vector<const TFertigteilHZ*>& FT);
// Hangers: both hangers of every panel, each counted once per piece; the
// governing panel of a detail is the one whose hanger of that detail has the
// largest utilisation (Nachweis_Montageteil; infinite counts as the
// largest).
TDetailListe PKH_HaengerNachweisListe(const std::vector<const TFertigteilHZ*>& FT);
