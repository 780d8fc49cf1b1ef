/*
 * Builds a drawing script as a list of text lines: the Skript methods append to lines_ in call
 * order, and Text joins them. Faces, boxes, tubes, bores and rings are reduced to quads and
 * circles whose order of points or rings decides which side faces outward. That order is worked
 * out here from the axis and the wanted side, so callers name a direction and not a winding.
 */
#include "tools/drawingscripts/SkriptText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Text.h"

namespace drawingscripts {

P operator+(P a, P b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P operator*(double s, P a) { return {s * a.x, s * a.y, s * a.z}; }

namespace {

P Cross(P a, P b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(P a, P b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

std::string Punkt(P p) { return Zahl(p.x) + ";" + Zahl(p.y) + ";" + Zahl(p.z); }

// Centre fields per axis: X (y, z, x), Y (x, z, y), Z (x, y, z).
std::string Mitte(Achse achse, P c) {
  switch (achse) {
    case Achse::X:
      return Zahl(c.y) + ";" + Zahl(c.z) + ";" + Zahl(c.x);
    case Achse::Y:
      return Zahl(c.x) + ";" + Zahl(c.z) + ";" + Zahl(c.y);
    default:
      return Punkt(c);
  }
}

std::string Normale(Achse achse, int s) {
  switch (achse) {
    case Achse::X:
      return Zahl(s) + ";0;0";
    case Achse::Y:
      return "0;" + Zahl(s) + ";0";
    default:
      return "0;0;" + Zahl(s);
  }
}

double Lage(Achse achse, P p) { return achse == Achse::X ? p.x : achse == Achse::Y ? p.y : p.z; }

}  // namespace

// Numbers carry a decimal comma and at most 15 significant digits.
std::string Zahl(double v) {
  // Coordinates to a micrometre; no "-0".
  double r = karvelo::RoundHalfEven(v * 1e6) / 1e6;
  // Negative zero compares equal to 0, so this assignment replaces it with plain zero; -0.0000001
  // would otherwise round to "-0".
  if (r == 0) r = 0;
  return karvelo::FormatGeneral(r, ",", 15);
}

// Mitte writes the two in-plane coordinates first. y cross z gives +x and x cross y gives +z, but
// x cross z gives -y, so a run about Y turns the other way and every order derived from it flips.
bool ImUhrzeigersinn(Achse achse) { return achse != Achse::Y; }

Skript::Skript() { lines_ = {"Start Ausgabe ::", "0 :: 0", ""}; }

void Skript::Block(const std::string& name) { lines_.push_back("  Block : " + name); }
void Skript::Quad(const std::string& label, bool compact) {
  lines_.push_back(compact ? "  Quad: " + label : "  Quad : " + label);
}
void Skript::QuEnd() { lines_.push_back("  QuEnd :"); }
void Skript::Leer() { lines_.push_back(""); }

// The normal comes from a, b and c alone, so d must lie in their plane. For (0,0,0), (1,0,0),
// (1,1,0) it is +z; if aussen is -z, b and d change places, which reverses the winding but keeps a
// first. With fest set, the given order must already be right. Collinear a, b, c give a zero
// normal and count as wrong.
void Skript::Flaeche(P a, P b, P c, P d, P aussen, bool fest) {
  const P n = Cross(a - b, a - c);
  if (Dot(n, aussen) <= 0) {
    if (fest) throw std::logic_error("face wound against its side: " + Punkt(a));
    std::swap(b, d);
  }
  lines_.push_back("  " + Punkt(a) + "::" + Punkt(b) + "::" + Punkt(c) + "::" + Punkt(d));
}

// u and v are the two remaining axes in x, y, z order. The corners run the same way round for
// either vz; Flaeche settles the winding from the normal n.
void Skript::Rechteck(Achse achse, double w, double u0, double u1, double v0, double v1, int vz) {
  auto at = [&](double u, double v) -> P {
    switch (achse) {
      case Achse::X:
        return {w, u, v};
      case Achse::Y:
        return {u, w, v};
      default:
        return {u, v, w};
    }
  };
  P n{};
  if (achse == Achse::X) n.x = vz;
  if (achse == Achse::Y) n.y = vz;
  if (achse == Achse::Z) n.z = vz;
  Flaeche(at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1), n);
}

// a must be the lower corner and b the upper one on each axis, since the faces at a point to the
// negative side and those at b to the positive.
void Skript::Kasten(P a, P b) {
  Rechteck(Achse::X, a.x, a.y, b.y, a.z, b.z, -1);
  Rechteck(Achse::X, b.x, a.y, b.y, a.z, b.z, 1);
  Rechteck(Achse::Y, a.y, a.x, b.x, a.z, b.z, -1);
  Rechteck(Achse::Y, b.y, a.x, b.x, a.z, b.z, 1);
  Rechteck(Achse::Z, a.z, a.x, b.x, a.y, b.y, -1);
  Rechteck(Achse::Z, b.z, a.x, b.x, a.y, b.y, 1);
}

void Skript::Circle(Achse achse, P c, double r, int sigma) {
  lines_.push_back("  Circle :" + Mitte(achse, c) + "::" + Zahl(r) + "::" + Normale(achse, sigma));
}

// vz is the side the disc faces. For Z and vz 1 the sense is -1, for Y and vz 1 it is 1.
void Skript::CircIn(Achse achse, P c, double r, int vz) {
  // With sense 1 the disc turns like the ring run; -1 reverses it.
  const int d = ((vz > 0) == ImUhrzeigersinn(achse)) ? -1 : 1;
  lines_.push_back("  CircIn :" + Mitte(achse, c) + "::" + Zahl(r) + "::" + Normale(achse, vz) +
                   "::" + Zahl(d));
}

void Skript::CircOut(Achse achse, P c, double r, int vz) {
  // The interpreter sends the y normal mirrored; write it so it arrives right.
  const int n = achse == Achse::Y ? -vz : vz;
  lines_.push_back("  CircOut :" + Mitte(achse, c) + "::" + Zahl(r) + "::" + Normale(achse, n));
}

// The angles a and b bypass Zahl, so they are not rounded to six decimals as the centre and radius
// are.
void Skript::Arc(Achse achse, P c, double r, double a, double b, int sigma) {
  lines_.push_back("  Arc :" + Mitte(achse, c) + "::" + Zahl(r) +
                   "::" + karvelo::FormatGeneral(a, ",", 15) +
                   "::" + karvelo::FormatGeneral(b, ",", 15) + "::" + Normale(achse, sigma));
}

// Works about the X axis only: the centre goes out as y, z, x, the normal is fixed, and r2 fills
// both closing fields.
void Skript::WideArc(P c, double r1, double a, double b, double r2) {
  lines_.push_back("  WideArc :" + Mitte(Achse::X, c) + "::" + Zahl(r1) + "::" +
                   karvelo::FormatGeneral(a, ",", 15) + "::" + karvelo::FormatGeneral(b, ",", 15) +
                   "::1;0;0::" + Zahl(r2) + "::" + Zahl(r2));
}

// The order of c0 and c1 does not matter as long as they differ along the axis: for X and Z the
// lower ring is written first, for Y the higher one.
void Skript::Rohr(Achse achse, P c0, P c1, double r) {
  // Outward when the partner ring lies further along a clockwise run.
  const bool vor = (Lage(achse, c1) > Lage(achse, c0)) == ImUhrzeigersinn(achse);
  if (vor) {
    Circle(achse, c0, r, 1);
    Circle(achse, c1, r, 1);
  } else {
    Circle(achse, c1, r, 1);
    Circle(achse, c0, r, 1);
  }
  Leer();
}

// The inward counterpart of Rohr: ring order and normal sign are both reversed, so a bore along Z
// starts with its upper ring.
void Skript::Bohrung(Achse achse, P c0, P c1, double r) {
  const bool vor = (Lage(achse, c1) > Lage(achse, c0)) == ImUhrzeigersinn(achse);
  if (vor) {
    Circle(achse, c1, r, -1);
    Circle(achse, c0, r, -1);
  } else {
    Circle(achse, c0, r, -1);
    Circle(achse, c1, r, -1);
  }
  Leer();
}

// ra and rb may come in either order. With radii 5 and 9 and vz 1, Z writes 9 first and Y writes 5
// first.
void Skript::Ring(Achse achse, P c, double ra, double rb, int vz) {
  // A flat ring faces +axis when the larger radius comes first on a
  // clockwise run.
  const bool grossZuerst = (vz > 0) == ImUhrzeigersinn(achse);
  const double r1 = grossZuerst ? std::max(ra, rb) : std::min(ra, rb);
  const double r2 = grossZuerst ? std::min(ra, rb) : std::max(ra, rb);
  Circle(achse, c, r1, vz);
  Circle(achse, c, r2, vz);
  Leer();
}

// Adds the closing lines to the result only, so lines_ stays unchanged and the script can be
// extended and read again.
std::string Skript::Text() const {
  std::string out;
  for (const auto& l : lines_) out += l + "\r\n";
  out += "  Elemente\r\n  Insert\r\n";
  return out;
}

}  // namespace drawingscripts
