#pragma once
// The support loads of panels that carry another one. A carrier is verified
// for every load case the carried panel hands on, each pair of its supports
// holding the case that weighs on it most (TFertigteilHZ::SetZusatzFaelle),
// which the project gives it when it opens; the file holds the loads so.
// A file of an earlier version holds those of one case: what the opened
// project holds otherwise than the file is named as every value the reader
// derives anew is, line by line.

#include <string>
#include <vector>

#include "document/ProjektDatei.h"

class TFertigteilHZ;

namespace karvelo {

// Whether a panel's block (as the file holds it) names a panel it carries:
// the line after "$ZusPlatte" a whole number from 0.
bool TraegtLautBlock(const std::vector<std::string>& block);
// Whether field `feld` (BlockFeld) is a support's load: dead load, tension,
// wind pressure or suction of an upper or lower support.
bool IstStuetzlast(const std::string& feld);

// The lines each panel of `FT` that carries another one writes (as file
// lines) before its loads are taken afresh; none for the others.
std::vector<std::vector<std::string>> TraegerZeilen(const std::vector<TFertigteilHZ*>& FT);

// The lines panel `p` writes, once its loads were taken afresh, otherwise
// than its block `b` holds in the file, each with its new and its old value
// ("Zeile 267 (Abstützung unten links: ständige Last): 0,83467644 statt
// 0,624 aus der Datei"): the support loads of a panel whose block names a carried
// panel, which its block's reader did not compare, and what taking the loads
// afresh changed of what it wrote before (`vorher`, TraegerZeilen), the
// additional loads left out where `zusatzGenannt` (their own note names
// them). "" for none.
std::string TraegerLastenGeaendert(const TFertigteilHZ& p, const std::vector<std::string>& vorher,
                                   const DateiBlock& b, bool zusatzGenannt);

}  // namespace karvelo
