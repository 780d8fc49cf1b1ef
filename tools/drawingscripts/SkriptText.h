#pragma once
// Building the text of one drawing script: header, blocks, quad blocks with
// faces wound to face a given side, rings, discs, arcs and bent bars, in the
// element grammar the interpreter reads. Numbers are written with a decimal
// comma (the comma set); the point set is derived by replacing every comma.

#include <array>
#include <string>
#include <vector>

namespace drawingscripts {

struct P {
  double x = 0, y = 0, z = 0;
};
P operator+(P a, P b);
P operator-(P a, P b);
P operator*(double s, P a);

enum class Achse { X, Y, Z };

class Skript {
 public:
  Skript();  // header lines and a blank line

  void Block(const std::string& name);  // "  Block : name"
  // "  Quad : label" (spaced) or "  Quad: label" (compact).
  void Quad(const std::string& label, bool compact = false);
  void QuEnd();
  void Leer();

  // A quad whose corners run counter-clockwise seen from the side `aussen`
  // points to; the corner order is reversed (first corner kept) if needed.
  // With `fest`, the order given must already be right (raises otherwise):
  // for faces whose corner order a reader depends on.
  void Flaeche(P a, P b, P c, P d, P aussen, bool fest = false);
  // Axis-aligned rectangle in the plane `achse` = w, spanning u (the first
  // other axis: y for X, x for Y and Z) from u0 to u1 and v (z for X and Y,
  // y for Z) from v0 to v1, facing +achse for vz > 0. The first corner is
  // (u0, v0).
  void Rechteck(Achse achse, double w, double u0, double u1, double v0, double v1, int vz);
  // A box from a to b with all six faces outward, in the order -x, +x, -y,
  // +y, -z, +z.
  void Kasten(P a, P b);

  // A ring line of a "Circle" run: centre, radius, normal ±axis.
  void Circle(Achse achse, P c, double r, int sigma);
  // Disc facing +achse (vz > 0) or -achse.
  void CircIn(Achse achse, P c, double r, int vz);
  // The square round a hole, facing +achse (vz > 0) or -achse.
  void CircOut(Achse achse, P c, double r, int vz);
  // An arc line (angles in radians, from a to b measured from the first
  // in-plane axis towards the second).
  void Arc(Achse achse, P c, double r, double a, double b, int sigma);
  // A bar of radius r2 bent about the x axis round centre c with outer bend
  // radius r1, from angle a to b (no side shift).
  void WideArc(P c, double r1, double a, double b, double r2);

  // Tube from c0 to c1 along the axis facing outwards, a bore facing the
  // axis, a flat ring between two radii; each ends with a blank line so the
  // next ring run starts afresh.
  void Rohr(Achse achse, P c0, P c1, double r);
  void Bohrung(Achse achse, P c0, P c1, double r);
  void Ring(Achse achse, P c, double ra, double rb, int vz);

  void Zeile(const std::string& line) { lines_.push_back(line); }
  std::size_t Anzahl() const { return lines_.size(); }
  const std::vector<std::string>& Zeilen() const { return lines_; }
  // The whole text: CR LF line ends, trailer, final line feed.
  std::string Text() const;

 private:
  std::vector<std::string> lines_;
};

std::string Zahl(double v);
// Whether a ring run along `achse` turns clockwise seen from +achse.
bool ImUhrzeigersinn(Achse achse);

}  // namespace drawingscripts
