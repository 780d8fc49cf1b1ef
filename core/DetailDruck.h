#pragma once
// Detail lists that print their details' names: parts of one designation,
// built-in part and mounting part are one detail only where they print
// alike, so that a list never shows or writes one part under another's
// name or accessories (the details dialog, the form-data files).

#include <cstdint>

#include "core/Detail.h"

// What the parts of one designation, built-in part and mounting part must
// hold alike to be one detail: the name alone (the form-data files, which
// print only it), or the names, the dowel and the accessories (the details
// dialog, which shows and edits them).
enum class DruckGleich : uint8_t { Name, NamenUndZubehoer };

// Whether `teil` (one panel's part as a detail) prints as `d` does: the
// same designation, built-in part, mounting part and what `art` names.
// Accessories compare slot by slot by their saved text; empty slots at the
// end count as none.
bool DrucktGleich(const TDetail& d, const TDetail& teil, DruckGleich art);

// The index of the first detail of `L` that `teil` prints alike with; -1
// when none.
int32_t FindeGleich(const TDetailListe& L, const TDetail& teil, DruckGleich art);

// Merging add: `teil` (one panel's part, its panel name in `Platten`, its
// count in `Anzahl`) joins the first detail it prints alike with, which
// records the panel (PlatteSetzen(teil.Platten, PID, teil.Anzahl, 0));
// without one it is appended and records the panel with count 0. So parts
// of one designation under two names, or with other accessories, stay two
// details and keep what each holds.
void AddGleich(TDetailListe& L, const TDetail& teil, int32_t PID, DruckGleich art);
