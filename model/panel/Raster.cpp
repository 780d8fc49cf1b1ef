/*
 * Keeps rectangular cells in ascending X and works out which of them a vertical line meets and
 * which stretches of an opening's side they leave uncovered. Adding a cell drops the current
 * selection; selecting fills two parallel lists, cell indices and their Y values, in ascending Y.
 * The cut-out for a left or right side makes such a selection and replaces the previous one, while
 * the top and bottom sides walk the cells directly. Both walks stop early and therefore rely on
 * these orders. Most positions are compared at 1/1000, so 100.0004 equals 100.
 */
#include "model/panel/Raster.h"

#include <cstddef>

#include "core/Text.h"

namespace {

// A length at 1/1000: times 1000, rounded half to even. Kept in double so
// that large coordinates and non-finite values never overflow an integer.
double Tausendstel(double v) { return karvelo::RoundHalfEven(v * 1000.0); }

// Inserts v after every entry equal to it and before the first greater one
// (at 1/1000), keeping the list ascending.
void SortiertEinfuegen(std::vector<float>& S, float v) {
  const double r = Tausendstel(v);
  std::size_t i = 0;
  while (i < S.size() && Tausendstel(S[i]) <= r) ++i;
  S.insert(S.begin() + static_cast<std::ptrdiff_t>(i), v);
}

}  // namespace

void TRaster::Add(float nX, float nY, float nZ, float nB, float nH, float nD) {
  // The selection holds indices into Raster, which the insertion below would shift.
  aktiv.clear();
  aktivY.clear();
  std::size_t i = 0;
  while (i < Raster.size() && Raster[i].X < nX) ++i;
  TPunkt p(nX, nY, nZ);
  p.B = nB;
  p.H = nH;
  p.D = nD;
  Raster.insert(Raster.begin() + static_cast<std::ptrdiff_t>(i), p);
}

void TRaster::Auswaehlen(float Pos, bool mitAnfang) {
  aktiv.clear();
  aktivY.clear();
  const double pos = Tausendstel(Pos);
  for (std::size_t i = 0; i < Raster.size(); ++i) {
    const TPunkt& p = Raster[i];
    const double x = Tausendstel(p.X);
    const double r = Tausendstel(static_cast<double>(p.X) + p.B);
    // The right edge always counts, the left one only with mitAnfang: for cells 0-100 and 100-200,
    // position 100 selects the first alone, or both with mitAnfang.
    const bool links = mitAnfang ? x <= pos : x < pos;
    if (!links || !(pos <= r)) continue;
    const double y = Tausendstel(p.Y);
    std::size_t k = 0;
    while (k < aktivY.size() && !(Tausendstel(aktivY[k]) > y)) ++k;
    aktiv.insert(aktiv.begin() + static_cast<std::ptrdiff_t>(k), static_cast<int32_t>(i));
    aktivY.insert(aktivY.begin() + static_cast<std::ptrdiff_t>(k), p.Y);
  }
}

void TRaster::AktivSetzen(float Pos) { Auswaehlen(Pos, false); }

void TRaster::OeffnungAktivSetzen(float Pos) { Auswaehlen(Pos, true); }

// Width, then height: a rectangle's sides in a fixed order.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::vector<int32_t> TRaster::OeffnungSeiten(float Breite, float Hoehe) const {
  std::vector<int32_t> result;
  for (std::size_t i = 0; i < Raster.size(); ++i) {
    const TPunkt& p = Raster[i];
    if (p.D != 0 || !(p.B > 0)) continue;
    // A measure of 0 switches its test off; otherwise each cell starting at 0 would match.
    const bool anBreite = Breite != 0 && (p.X == Breite || p.X + p.B == Breite);
    const bool anHoehe = Hoehe != 0 && (p.Y == Hoehe || p.Y + p.H == Hoehe);
    if (anBreite || anHoehe) result.push_back(static_cast<int32_t>(i));
  }
  return result;
}

// Corner coordinates in the order x1, x2, y1, y2.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
std::vector<float> TRaster::OeffnungSchnittpunkte(float x1, float x2, float y1, float y2,
                                                  std::string_view Seite) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  std::vector<float> S;
  if (Seite == "L" || Seite == "R") {
    // S holds start and end of each free stretch in turn: side 0-1000 with a cell at 200-500
    // becomes 0, 200, 500, 1000.
    S = {y1, y2};
    OeffnungAktivSetzen(Seite == "L" ? x1 : x2);
    for (int32_t idx : aktiv) {
      const TPunkt& p = Raster[static_cast<std::size_t>(idx)];
      const double a = Tausendstel(p.Y);
      const float tWert = p.Y + p.H;
      const double t = Tausendstel(tWert);
      const double first = Tausendstel(S.front());
      const double last = Tausendstel(S.back());
      // Later cells start no lower and the end of S never grows, so none of them can reach the
      // side.
      if (a > last) break;
      if (first > t) continue;
      if (a < first && t > last) {
        S.clear();
        break;
      }
      if (a < first && t < last) {
        S.front() = tWert;
      } else if (a > first && t > last) {
        S.back() = p.Y;
      } else if (a > first && t < last) {
        SortiertEinfuegen(S, tWert);
        SortiertEinfuegen(S, p.Y);
      }
    }
    return S;
  }
  if (Seite == "O" || Seite == "U") {
    const float linie = Seite == "O" ? y1 : y2;
    S = {x1, x2};
    const double ende = Tausendstel(x2);
    for (const TPunkt& p : Raster) {
      const double x = Tausendstel(p.X);
      const float rWert = p.X + p.B;
      const double r = Tausendstel(rWert);
      // A cell that only touches the line with an edge does not cover it.
      const bool kreuzt = p.Y < linie && linie < p.Y + p.H;
      const double first = Tausendstel(S.front());
      const double last = Tausendstel(S.back());
      // Compared with the side's original end, since S.back() may already have moved left.
      if (x > ende) break;
      if (x < first && r >= last) {
        if (kreuzt) {
          S.clear();
          break;
        }
        continue;
      }
      if (x < first && r > first) {
        // With side 0-1000, a crossing cell from -100 to 200 moves the start to 200.
        if (kreuzt) S.front() = rWert;
      } else if (x < last && r > last) {
        if (kreuzt) S.back() = p.X;
      } else if (x > first && r < last) {
        if (kreuzt) {
          SortiertEinfuegen(S, rWert);
          SortiertEinfuegen(S, p.X);
        }
      }
    }
    return S;
  }
  // Any other side text gives an empty list.
  return S;
}
