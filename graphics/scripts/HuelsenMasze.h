#pragma once
// The sleeve of a dowel connection as the 3D view draws it, from its
// designation ("Ovalhülse 44/18x100", "Rundhülse Ø 16x100",
// "Rundhülse Ø 12,5x85").

#include <string_view>

// Splits at "x", " " and "/"; with at least three pieces the last is the
// sleeve length Laenge. An oval sleeve (a "/" in the designation) has the
// half width = second-to-last number / 2 and half length = third-to-last / 2;
// a round one has both = second-to-last / 2 + 1 mm. Numbers are read with
// either decimal separator. Fewer than three pieces, or a number that does
// not parse, give 0 for all three (nothing to draw) and false. Lengths in mm.
bool VerdollungHuelse(std::string_view Bezeichnung, float& Laenge, float& HalbeBreite,
                      float& HalbeLaenge);
