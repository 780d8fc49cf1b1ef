#pragma once
// A grid of rectangular cells of one panel face, kept sorted along X. The 3D
// view asks it which cells span an X, which opening cells touch an edge, and
// which pieces of a face edge remain once the crossing cells are cut out.
// Lengths in mm. Comparisons "at 1/1000" compare both sides after multiplying
// by 1000 and rounding half to even, so values closer than ~0.001 are equal.

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/panel/Punkt.h"

class TRaster {
 public:
  // `Neu`: an empty grid with empty selection lists. `Freigeben` is the
  // destructor.
  TRaster() = default;

  // Adds a cell before the first cell whose X is not below nX (so before cells
  // of equal X), and empties the selection lists.
  void Add(float nX, float nY, float nZ, float nB, float nH, float nD);

  // Selects the cells with X < Pos <= X + B (at 1/1000), ordered by Y (equal
  // Y keeps grid order).
  void AktivSetzen(float Pos);
  // As AktivSetzen, with X <= Pos <= X + B: cells starting at Pos count too.
  void OeffnungAktivSetzen(float Pos);

  // Indices, in grid order, of the cells with D = 0 and B > 0 that touch the
  // coordinate Breite along X or Hoehe along Y (exact comparisons; a 0 argument
  // is not tested).
  std::vector<int32_t> OeffnungSeiten(float Breite, float Hoehe) const;

  // The pieces of one edge of the rectangle (x1, y1)-(x2, y2) left uncut by
  // cells: ascending coordinates read in pairs; empty when the whole edge is
  // cut. Seite "L"/"R" is the vertical edge at x1/x2, "O"/"U" the horizontal
  // edge at y1/y2; any other Seite gives an empty list. "L"/"R" rebuild the
  // selection lists.
  std::vector<float> OeffnungSchnittpunkte(float x1, float x2, float y1, float y2,
                                           std::string_view Seite);

  std::vector<TPunkt> Raster;  // the cells, ascending in X
  std::vector<int32_t> aktiv;  // indices of the selected cells, ascending in Y
  std::vector<float> aktivY;   // Y of each selected cell, parallel to aktiv

 private:
  void Auswaehlen(float Pos, bool mitAnfang);
};
