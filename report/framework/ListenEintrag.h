#pragma once
// The merging add of a report's detail list that merges two parts only where
// everything the list prints of them is equal. TDetailListe::Add merges every
// part of the same designation, built-in part and mounting part into the
// first detail and keeps that detail's other values (its name, a hanger's
// height, the wall distance): a list that prints those would print one
// part's values for another. Here a part joins a detail only where the
// list's own comparison finds the two alike in what it prints; otherwise it
// gets a row (a sheet, a column) of its own.

#include <cstdint>
#include <functional>

#include "core/Detail.h"

// Whether a new part (neu) prints like a detail of the list (vorhanden) that
// has its designation, built-in part and mounting part: the list's own rule.
using TDetailGleich = std::function<bool(const TDetail& vorhanden, const TDetail& neu)>;

// Adds the part neu (a TDetail made with the part's values, its panel name
// in Platten, its count in Anzahl, its part in maszgebendesTeil) of panel PID
// with the load vL: the first detail of L with neu's designation, built-in
// part and mounting part for which Gleich holds records the panel
// (TDetail::PlatteSetzen: the name joins the panel list, the count is added,
// the panel governs where vL is strictly above the detail's load) and takes
// neu's part where the panel then governs; without such a detail neu is
// appended with its panel recorded. An empty Gleich merges as
// TDetailListe::Add does.
void ListenEintrag(TDetailListe& L, const TDetailGleich& Gleich, TDetail neu, int32_t PID,
                   float vL);

// The rule of a list that prints each part's names, dowel, wall distance and
// height (the detail sheets): the detail name, built-in part name, dowel,
// dowel name, wall distance and anchor height equal (exactly).
bool NamenUndMasseGleich(const TDetail& a, const TDetail& b);
