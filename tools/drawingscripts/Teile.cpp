/*
 * Turns the dimension tables for sizes 1 to 8, the sleeve dowels and the nuts into finished
 * drawing script texts. AlleSkripte calls a builder for each script; the builder fills its own
 * local Skript face by face and returns its Text(), so scripts share no state. Dimensions that
 * several builders need come from VerbMasze and BlechMasze, which keeps mating parts aligned.
 * Mirrored parts use a sign sy, and vz or an outward vector says which way a face looks. Call
 * order is part of the result wherever a position such as i+7 is noted, because lines are found by
 * counting from a label.
 */
#include "tools/drawingscripts/Teile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tools/drawingscripts/Masze.h"
#include "tools/drawingscripts/SkriptText.h"

namespace drawingscripts {
namespace {

constexpr double kPi = std::numbers::pi;

const Stufe& St(const char* typ, int n) { return HaengerStufe(typ, n); }
// Sizes count from 1, so n = 1 reads element 0. There is no bounds check: n = 0 would become a
// huge index after the cast, and n must not exceed the table length.
template <class T>
const auto& Lv(const T& table, int n) {
  return table[static_cast<std::size_t>(n - 1)];
}

std::string Nr(int n) { return std::to_string(n); }

// --- Model 1 angle: back plate on the wall with a round hole, two side
// plates; also the lower part of every model ------------------------------
std::string KopfH1(int n) {
  // B is the half width over the side plates and rh the hole radius, with the hole centre at the
  // origin. U is used as a negative z, the lower edge, while O is the upper edge.
  const Stufe& st = St("PK-H1", n);
  const double B = Lv(kH1Breite, n), b = st.Blechdicke, O = Lv(kH1Oben, n), U = Lv(kH1Unten, n);
  const double T = Lv(kH1Tiefe, n), rh = st.RdlOben / 2;
  Skript s;
  s.Block("Rueckwand");
  // The six rectangles leave out the square from -rh to rh in y and z, and CircOut fills it up to
  // the round hole. Above z = 0 the plate is narrower by b on each side, because the side plates
  // end at that height.
  auto rueckwand = [&](double x, int vz) {
    s.Rechteck(Achse::X, x, -(B - b), B - b, O, rh, vz);
    s.Rechteck(Achse::X, x, -(B - b), -rh, 0, rh, vz);
    s.Rechteck(Achse::X, x, rh, B - b, 0, rh, vz);
    s.Rechteck(Achse::X, x, -B, B, U, -rh, vz);
    s.Rechteck(Achse::X, x, -B, -rh, -rh, 0, vz);
    s.Rechteck(Achse::X, x, rh, B, -rh, 0, vz);
    s.QuEnd();
    s.CircOut(Achse::X, {x, 0, 0}, rh, vz);
  };
  s.Quad("Rueckwand Aussen");
  rueckwand(0, -1);
  s.Quad("Rueckwand Innen");
  rueckwand(b, 1);
  s.Quad("Rueckwand Kanten");
  s.Rechteck(Achse::Z, O, 0, b, -(B - b), B - b, 1);
  s.Rechteck(Achse::Z, U, 0, b, -B, B, -1);
  s.Rechteck(Achse::Y, B, 0, b, U, 0, 1);
  s.Rechteck(Achse::Y, -B, 0, b, U, 0, -1);
  s.Rechteck(Achse::Y, B - b, 0, b, 0, O, 1);
  s.Rechteck(Achse::Y, -(B - b), 0, b, 0, O, -1);
  // These two small faces close the shoulders at z = 0, where the half width steps from B down to
  // B - b.
  s.Rechteck(Achse::Z, 0, 0, b, B - b, B, 1);
  s.Rechteck(Achse::Z, 0, 0, b, -B, -(B - b), 1);
  s.QuEnd();
  s.Bohrung(Achse::X, {0, 0, 0}, {b, 0, 0}, rh);
  s.Block("Seiten");
  // Side plates from the back plate to the depth T, chamfered 5 mm at the top.
  auto seite = [&](int sy, const std::string& label) {
    // yo is the outer and yi the inner face of the plate. For sy = -1 the bounds come out in
    // descending order, so the facing has to come from the sign argument and not from the order of
    // the bounds.
    const double yo = sy * B, yi = sy * (B - b);
    const P aussen{0, double(sy), 0};
    s.Quad(label);
    s.Rechteck(Achse::Y, yo, b, T - 5, 0, U, sy);
    s.Rechteck(Achse::X, T, yo, yi, -5, U, 1);
    // The chamfer itself: with T = 60 it runs from x = 55, z = 0 to x = 60, z = -5. The side faces
    // are therefore split at T - 5 into a rectangle and a trapezoid.
    s.Flaeche({T - 5, yo, 0}, {T, yo, -5}, {T, yi, -5}, {T - 5, yi, 0}, {1, 0, 1});
    s.Rechteck(Achse::Z, U, b, T, yi, yo, -1);
    s.Rechteck(Achse::Y, yi, b, T - 5, 0, U, -sy);
    s.Flaeche({T - 5, yi, 0}, {T, yi, -5}, {T, yi, U}, {T - 5, yi, U}, -1.0 * aussen);
    s.Flaeche({T - 5, yo, 0}, {T, yo, -5}, {T, yo, U}, {T - 5, yo, U}, aussen);
    s.Rechteck(Achse::Z, 0, b, T - 5, yi, yo, 1);
    s.QuEnd();
  };
  seite(1, "Rechte Seite");
  seite(-1, "Linke Seite");
  return s.Text();
}

// --- A models' head: plate on top of the wall, dowel hole or slots at the
// edge distance, rounded wall-side end, angle bracket below the joint -------
void WinkelZeichnen(Skript& s, int n, double halbeBreite) {
  // wb is the sheet thickness and wr the leg length. The lower leg hangs at x = 0 to wb, the upper
  // one lies under the plate at x = -wr to 0, so the lower leg's rear face only begins at z = -wb,
  // beneath the upper leg. The half width comes from the caller to match its plate.
  const double wb = Lv(kAWinkelBl, n), wr = Lv(kAWinkelBreite, n), h = halbeBreite;
  s.Block("Winkel");
  s.Quad("Unterer Schenkel");
  s.Rechteck(Achse::X, wb, -h, h, -wr, 0, 1);
  s.Rechteck(Achse::X, 0, -h, h, -wr, -wb, -1);
  s.Rechteck(Achse::Y, h, 0, wb, -wr, 0, 1);
  s.Rechteck(Achse::Y, -h, 0, wb, -wr, 0, -1);
  s.Rechteck(Achse::Z, -wr, 0, wb, -h, h, -1);
  s.QuEnd();
  s.Quad("Oberer Schenkel");
  s.Rechteck(Achse::Z, -wb, -wr, 0, -h, h, -1);
  s.Rechteck(Achse::X, -wr, -h, h, -wb, 0, -1);
  s.Rechteck(Achse::Y, h, -wr, 0, -wb, 0, 1);
  s.Rechteck(Achse::Y, -h, -wr, 0, -wb, 0, -1);
  s.QuEnd();
}

std::string KopfH1A(int n) {
  const Stufe& st = St("PK-H1A", n);
  const double b = st.Blechdicke, L = st.Randabstand, U = Lv(kAUeberstand, n);
  const double rh = st.RdlOben / 2;
  Skript s;
  s.Block("Oberteil");
  // This blank line counts. With the block label as line i, it is i+1 and puts the top face at
  // i+2; without it all positions noted below would move up by one.
  s.Leer();
  auto flaeche = [&](double z, int vz, const std::string& label) {
    s.Quad(label);
    // The rectangles stop at the hole's square and at x = -L. CircOut fills the square, and the
    // half rings further down add the rounded end beyond -L.
    s.Rechteck(Achse::Z, z, -L + rh, 0, -U, U, vz);
    s.Rechteck(Achse::Z, z, -L, -L + rh, rh, U, vz);
    s.Rechteck(Achse::Z, z, -L, -L + rh, -U, -rh, vz);
    s.QuEnd();
  };
  flaeche(b, 1, "Platte oben");                             // i+2 .. i+6
  s.CircOut(Achse::Z, {-L, 0, b}, rh, 1);                   // i+7
  s.CircOut(Achse::Z, {-L, 0, 0}, rh, -1);                  // i+8
  s.Leer();                                                 // i+9
  // Angles run from +x towards +y, so pi/2 to 3 pi/2 is the half on the -x side. Two arcs make one
  // band: outer radius first gives the face looking up, inner first the one looking down. The
  // blank line ends the band so the next arc does not join it.
  s.Arc(Achse::Z, {-L, 0, b}, U, kPi / 2, 3 * kPi / 2, 1);  // i+10: the rounded end, top
  s.Arc(Achse::Z, {-L, 0, b}, rh, kPi / 2, 3 * kPi / 2, 1);
  s.Leer();
  s.Arc(Achse::Z, {-L, 0, 0}, rh, kPi / 2, 3 * kPi / 2, -1);
  s.Arc(Achse::Z, {-L, 0, 0}, U, kPi / 2, 3 * kPi / 2, -1);
  s.Leer();
  // Equal radii at z = 0 and z = b give the curved edge of the rounded end, which is why the
  // straight edges below have no face at the -x end.
  s.Arc(Achse::Z, {-L, 0, 0}, U, kPi / 2, 3 * kPi / 2, 1);
  s.Arc(Achse::Z, {-L, 0, b}, U, kPi / 2, 3 * kPi / 2, 1);
  s.Leer();
  s.Bohrung(Achse::Z, {-L, 0, 0}, {-L, 0, b}, rh);
  flaeche(0, -1, "Platte unten");
  s.Quad("Platte Kanten");
  s.Rechteck(Achse::Y, U, -L, 0, 0, b, 1);
  s.Rechteck(Achse::Y, -U, -L, 0, 0, b, -1);
  s.Rechteck(Achse::X, 0, -U, U, 0, b, 1);
  s.QuEnd();
  s.Leer();
  WinkelZeichnen(s, n, U);
  return s.Text();
}

std::string KopfH2A(int n) {
  const Stufe& st = St("PK-H2A", n);
  const double b = st.Blechdicke, L = st.Randabstand, U = Lv(kAUeberstand, n);
  const double rh = st.RdlOben / 2, llb = st.LLOben / 2;
  // c is the distance of each slot's middle from the centre line, Br the y of the corner centre
  // and W the half width of the plate. With c = 50, llb = 15, rh = 5 and U = 20, the slot spans y
  // = 35 to 65, Br is 60 and W is 80.
  const double c = st.Zwilling / 2, Br = c + llb - rh, W = Br + U;
  Skript s;
  s.Block("Oberteil");
  // Index of the block label just written; the padding below counts from it, so it must be taken
  // before anything else is added.
  const std::size_t marke = s.Anzahl() - 1;
  // Rounded wall-side corners about the slot ends: flat sectors and edges.
  auto ecke = [&](int sy, double z, int vz) {
    // A quarter turn on the -x side: pi/2 to pi for the +y corner, pi to 3 pi/2 for the -y corner.
    const double a = sy > 0 ? kPi / 2 : kPi, e = sy > 0 ? kPi : 3 * kPi / 2;
    const P m{-L, sy * Br, z};
    const bool grossZuerst = vz > 0;
    s.Arc(Achse::Z, m, grossZuerst ? U : rh, a, e, vz);
    s.Arc(Achse::Z, m, grossZuerst ? rh : U, a, e, vz);
    s.Leer();
  };
  ecke(-1, 0, -1);
  ecke(1, 0, -1);
  // The curved edges of both corners, from the bottom to the top at the same radius U.
  for (int sy : {-1, 1}) {
    const double a = sy > 0 ? kPi / 2 : kPi, e = sy > 0 ? kPi : 3 * kPi / 2;
    s.Arc(Achse::Z, {-L, sy * Br, 0}, U, a, e, 1);
    s.Arc(Achse::Z, {-L, sy * Br, b}, U, a, e, 1);
    s.Leer();
  }
  auto flaeche = [&](double z, int vz, const std::string& label) {
    s.Quad(label);
    for (int sy : {1, -1}) {
      // Covers one half of the plate, mirrored by sy. The slot, within rh of x = -L and from c -
      // llb to c + llb in y, stays open, and the quadrant beyond Br and -L is left to ecke. This
      // needs c > llb, otherwise the two slots would meet at the middle.
      auto r = [&](double x0, double x1, double y0, double y1) {
        s.Rechteck(Achse::Z, z, x0, x1, sy * y0, sy * y1, vz);
      };
      r(-L + rh, 0, 0, W);
      r(-L, -L + rh, c + llb, W);
      r(-L - U, -L + rh, 0, c - llb);
      r(-L - U, -L - rh, c - llb, Br);
    }
    s.QuEnd();
  };
  flaeche(0, -1, "Platte unten");
  s.Quad("Langloecher");
  for (int sy : {1, -1}) {
    const double y0 = sy * (c - llb), y1 = sy * (c + llb);
    s.Rechteck(Achse::X, -L - rh, y0, y1, 0, b, 1);
    s.Rechteck(Achse::X, -L + rh, y0, y1, 0, b, -1);
    // The slot walls look into the opening: the wall nearer the centre faces outwards with sy, the
    // far one back with -sy.
    s.Rechteck(Achse::Y, y0, -L - rh, -L + rh, 0, b, sy);
    s.Rechteck(Achse::Y, y1, -L - rh, -L + rh, 0, b, -sy);
  }
  s.QuEnd();
  s.Quad("Platte Kanten");
  s.Rechteck(Achse::Y, W, -L, 0, 0, b, 1);
  s.Rechteck(Achse::Y, -W, -L, 0, 0, b, -1);
  s.Rechteck(Achse::X, 0, -W, W, 0, b, 1);
  s.Rechteck(Achse::X, -L - U, -Br, Br, 0, b, -1);
  s.QuEnd();
  ecke(-1, b, 1);
  // The report reads the top corner sector 49 lines below the block label.
  while (s.Anzahl() < marke + 49) s.Leer();
  // Padding can only add lines, so a count other than marke + 49 means the faces above already
  // overran the position. At one line per call they end after 42 lines, label included, and seven
  // blanks are added. Adding a face above uses up a blank; beyond seven this throws.
  if (s.Anzahl() != marke + 49) throw std::logic_error("PKH2A: upper plate block too long");
  ecke(1, b, 1);
  flaeche(b, 1, "Platte oben");
  s.Leer();
  WinkelZeichnen(s, n, W);
  return s.Text();
}

// --- Model 2: C profile on the wall with two slotted holes, two plates
// below it ----------------------------------------------------------------
std::string KopfH2(int n) {
  const Stufe& st = St("PK-H2", n);
  // O comes from the width table of model 1 and serves twice: as half the height of the profile
  // and as the outer y of the two plates below it. The plates thus sit at the same spacing as the
  // side plates of KopfH1.
  const double b = st.Blechdicke, O = Lv(kH1Breite, n), T = Lv(kH1Tiefe, n), U = Lv(kH1Unten, n);
  const double rh = st.RdlOben / 2, llb = st.LLOben / 2;
  // The profile extends 15 beyond the outer slot ends: c = 50 and llb = 15 give a half length of
  // 80.
  const double c = st.Zwilling / 2, Br = c + llb + 15;
  Skript s;
  s.Block("Profil");
  s.Quad("Profil Schenkel");
  // Written with fixed corner order, so the corners must stay as listed: along +x at the top, then
  // down. That is counter-clockwise seen from +y; reordering them raises.
  s.Flaeche({0, Br, O}, {T, Br, O}, {T, Br, O - b}, {0, Br, O - b}, {0, 1, 0}, true);
  s.Rechteck(Achse::Y, -Br, 0, T, O - b, O, -1);
  s.Rechteck(Achse::Z, O, 0, T, -Br, Br, 1);
  // The inner flange faces start at x = b, since the web fills 0 to b.
  s.Rechteck(Achse::Z, O - b, b, T, -Br, Br, -1);
  s.Rechteck(Achse::X, T, -Br, Br, O - b, O, 1);
  s.QuEnd();
  s.Quad("Profil Gurt");
  s.Rechteck(Achse::Y, Br, 0, T, -O, -O + b, 1);
  s.Rechteck(Achse::Y, -Br, 0, T, -O, -O + b, -1);
  s.Rechteck(Achse::Z, -O, 0, T, -Br, Br, -1);
  s.Rechteck(Achse::Z, -O + b, b, T, -Br, Br, 1);
  s.Rechteck(Achse::X, T, -Br, Br, -O, -O + b, 1);
  s.QuEnd();
  // One face of the web with both slots left open: three full-height strips beside and between the
  // slots, then a piece above and a piece below each slot. The caller gives the height, which is
  // the full -O to O at the back but only the space between the flanges inside.
  auto mitSchlitzen = [&](double x, int vz, double z0, double z1) {
    s.Rechteck(Achse::X, x, c + llb, Br, z0, z1, vz);
    s.Rechteck(Achse::X, x, c - llb, -(c - llb), z0, z1, vz);
    s.Rechteck(Achse::X, x, -(c + llb), -Br, z0, z1, vz);
    for (int sy : {1, -1}) {
      s.Rechteck(Achse::X, x, sy * (c - llb), sy * (c + llb), rh, z1, vz);
      s.Rechteck(Achse::X, x, sy * (c - llb), sy * (c + llb), z0, -rh, vz);
    }
  };
  s.Quad("Profil Rueckseite");
  mitSchlitzen(0, -1, -O, O);
  s.QuEnd();
  s.Quad("Profil Steg");
  mitSchlitzen(b, 1, -O + b, O - b);
  s.Rechteck(Achse::Y, Br, 0, b, -O + b, O - b, 1);
  s.Rechteck(Achse::Y, -Br, 0, b, -O + b, O - b, -1);
  for (int sy : {1, -1}) {
    const double y0 = sy * (c - llb), y1 = sy * (c + llb);
    // All four walls of each slot face into the opening.
    s.Rechteck(Achse::Z, rh, 0, b, y0, y1, -1);
    s.Rechteck(Achse::Z, -rh, 0, b, y0, y1, 1);
    s.Rechteck(Achse::Y, y0, 0, b, -rh, rh, sy);
    s.Rechteck(Achse::Y, y1, 0, b, -rh, rh, -sy);
  }
  s.QuEnd();
  s.Leer();
  s.Block("Laschen");
  auto lasche = [&](int sy, const std::string& label) {
    const double yo = sy * O, yi = sy * (O - b);
    s.Quad(label);
    s.Rechteck(Achse::X, T, yi, yo, -O, U, 1);
    s.Rechteck(Achse::Z, U, b, T, yi, yo, -1);
    s.Rechteck(Achse::Y, yo, b, T, U, -O, sy);
    s.Rechteck(Achse::Y, yi, b, T, U, -O, -sy);
    s.QuEnd();
  };
  lasche(1, "Profil unten Schenkel");
  lasche(-1, "Zweite Lasche");
  return s.Text();
}

// --- Connection pieces ------------------------------------------------------
struct Verbindung {
  // Widths are half widths from the centre line. abstand, rohrAnfang and rohrEnde are depths below
  // the origin, stored positive and negated when drawn. abstand is the top of the bars in VerbHV
  // but the top of the window in VerbHVA.
  double t, innen, breite, abstand, rohrAnfang, rohrEnde, ro, ri, x0;
};

Verbindung VerbMasze(int n, bool kurz, bool a) {
  const Stufe& st = St(a ? "PK-H1A" : "PK-H1", n);
  Verbindung v{};
  v.t = st.Blechdicke;
  // The bore gets 1 of clearance around the rod radius: a diameter of 12 and a wall of 3 give ri =
  // 7 and ro = 10.
  v.ro = st.Durchmesser / 2 + 1 + Lv(kVRohrWand, n);
  v.ri = v.ro - Lv(kVRohrWand, n);
  v.rohrAnfang = st.Schraubenansatz;
  v.rohrEnde = st.Schraubenansatz + Lv(kVRohrLaenge, n);
  // Only the upper edge moves for the K variant; the tube depths are the same for both.
  v.abstand = Lv(kVAbstand, n) + (kurz ? kVKurz : 0);
  // For the A models the window clears the nut's corners by 3. Otherwise the bars' inner faces lie
  // at the outer side faces of the head, as KopfH1 and KopfH2 take that width from the same table.
  v.innen = a ? MutterFuer(st.Mutter1).Eckmass / 2 + 3 : Lv(kH1Breite, n);
  v.breite = v.innen + Lv(kVBand, n);
  v.x0 = st.LVersatz;
  return v;
}

// One continuous ring run round the tube wall: top ring, bore, bottom ring, then the outside. The
// first circle is repeated at the end to close the outer surface, and the blank line ends the run.
void Rohr(Skript& s, const Verbindung& v) {
  const P oben{v.x0, 0, -v.rohrAnfang}, unten{v.x0, 0, -v.rohrEnde};
  s.Circle(Achse::Z, oben, v.ro, 1);
  s.Circle(Achse::Z, oben, v.ri, -1);
  s.Circle(Achse::Z, unten, v.ri, -1);
  s.Circle(Achse::Z, unten, v.ro, 1);
  s.Circle(Achse::Z, oben, v.ro, 1);
  s.Leer();
}

// Two flat bars either side of the hanger head, widening at the bottom to
// the tube, which hangs on the rod below the nut.
std::string VerbHV(int n, bool kurz) {
  const Verbindung v = VerbMasze(n, kurz, false);
  const double h = v.t / 2, A = v.abstand, RA = v.rohrAnfang, Zb = v.rohrEnde;
  Skript s;
  s.Block("Flachstahl");
  auto stab = [&](int sy, const std::string& label) {
    // Bf marks where the 10 by 10 chamfer at the bottom outer corner meets the lower edge.
    const double Bo = sy * v.breite, In = sy * v.innen, Ro = sy * v.ro, Bf = sy * (v.breite - 10);
    const P seite{0, double(sy), 0};
    s.Quad(label, true);
    s.Rechteck(Achse::X, h, Bo, In, -A, -RA, 1);
    s.Rechteck(Achse::Y, Bo, -h, h, -A, -(Zb - 10), sy);
    // The corner order is fixed on the left bar only. For sy = 1 the same listing runs clockwise
    // seen from above, so a fixed order would raise there and Flaeche must be free to reverse it.
    s.Flaeche({h, In, -A}, {-h, In, -A}, {-h, Bo, -A}, {h, Bo, -A}, {0, 0, 1}, sy < 0);
    s.Rechteck(Achse::X, -h, Bo, In, -A, -RA, -1);
    s.Rechteck(Achse::Y, In, -h, h, -A, -RA, -sy);
    s.Flaeche({-h, Bo, -(Zb - 10)}, {h, Bo, -(Zb - 10)}, {h, Bf, -Zb}, {-h, Bf, -Zb},
              {0, double(sy), -1});
    s.Rechteck(Achse::Z, -Zb, -h, h, Bf, Ro, -1);
    // Below the tube's start each broad face is an inner rectangle and an outer trapezoid whose
    // lower edge follows the chamfer.
    for (double x : {h, -h}) {
      const P n{x > 0 ? 1.0 : -1.0, 0, 0};
      s.Flaeche({x, Bf, -RA}, {x, Ro, -RA}, {x, Ro, -Zb}, {x, Bf, -Zb}, n);
      s.Flaeche({x, Bo, -RA}, {x, Bf, -RA}, {x, Bf, -Zb}, {x, Bo, -(Zb - 10)}, n);
    }
    s.Rechteck(Achse::Y, Ro, -h, h, -RA, -Zb, -sy);
    s.Rechteck(Achse::Z, -RA, -h, h, In, Ro, -1);
    s.QuEnd();
    (void)seite;
  };
  stab(-1, "Links Aussen");
  stab(1, "Rechts Aussen");
  s.Leer();
  s.Block("Rohr");
  Rohr(s, v);
  return s.Text();
}

// One plate with a window for the nut and a slot for the tube.
std::string VerbHVA(int n, bool kurz) {
  const Verbindung v = VerbMasze(n, kurz, true);
  // The plate is centred on the tube axis at x0, half its thickness to either side.
  const double xf = v.x0 + v.t / 2, xb = v.x0 - v.t / 2, L = v.rohrEnde, RA = v.rohrAnfang;
  const double Br = v.breite, I = v.innen, Ro = v.ro, Ob = v.abstand;
  Skript s;
  s.Block("Flachstahl");
  // Used for the back face only. The front has the same pieces but is written out below, because
  // one of them has to come first, at i+1.
  auto stuecke = [&](double x, int vz) {
    for (int sy : {-1, 1}) {
      s.Rechteck(Achse::X, x, sy * (Br - 10), sy * Ro, -L, -RA, vz);
      s.Flaeche({x, sy * Br, -RA}, {x, sy * (Br - 10), -RA}, {x, sy * (Br - 10), -L},
                {x, sy * Br, -(L - 10)}, {double(vz), 0, 0});
      s.Rechteck(Achse::X, x, sy * Br, sy * I, -Ob, -RA, vz);
    }
  };
  s.Quad("Rand Aussen", true);
  s.Rechteck(Achse::X, xf, -(Br - 10), -Ro, -L, -RA, 1);  // i+1: front, bottom corner
  s.Rechteck(Achse::X, xf, Br, -Br, 0, -Ob, 1);
  s.Rechteck(Achse::X, xb, Br, -Br, 0, -Ob, -1);  // i+3: back, outer edge
  stuecke(xb, -1);
  // The rest of the front: together with the piece at i+1 these match what stuecke draws at the
  // back.
  s.Flaeche({xf, Br, -RA}, {xf, Br - 10, -RA}, {xf, Br - 10, -L}, {xf, Br, -(L - 10)}, {1, 0, 0});
  s.Rechteck(Achse::X, xf, Br - 10, Ro, -L, -RA, 1);
  s.Flaeche({xf, -Br, -RA}, {xf, -(Br - 10), -RA}, {xf, -(Br - 10), -L}, {xf, -Br, -(L - 10)},
            {1, 0, 0});
  for (int sy : {-1, 1}) s.Rechteck(Achse::X, xf, sy * Br, sy * I, -Ob, -RA, 1);
  s.QuEnd();
  s.Quad("Innenausschnitt", true);
  // The cut-out is T-shaped upside down: wide for the nut from -Ob to -RA, then narrowed to the
  // tube's outer radius down to -L. Its walls face inwards, and the two steps at -RA face up.
  s.Rechteck(Achse::Z, -Ob, xb, xf, I, -I, -1);
  for (int sy : {-1, 1}) {
    s.Rechteck(Achse::Y, sy * I, xb, xf, -Ob, -RA, -sy);
    s.Rechteck(Achse::Y, sy * Ro, xb, xf, -RA, -L, -sy);
    s.Rechteck(Achse::Z, -RA, xb, xf, sy * I, sy * Ro, 1);
  }
  s.QuEnd();
  s.Quad("Kanten", true);
  s.Rechteck(Achse::Z, 0, xb, xf, -Br, Br, 1);
  for (int sy : {-1, 1}) {
    s.Rechteck(Achse::Y, sy * Br, xb, xf, 0, -(L - 10), sy);
    s.Flaeche({xb, sy * Br, -(L - 10)}, {xf, sy * Br, -(L - 10)}, {xf, sy * (Br - 10), -L},
              {xb, sy * (Br - 10), -L}, {0, double(sy), -1});
    s.Rechteck(Achse::Z, -L, xb, xf, sy * (Br - 10), sy * Ro, -1);
  }
  s.QuEnd();
  s.Leer();
  s.Block("Rohr");
  s.Leer();
  Rohr(s, v);
  return s.Text();
}

// --- Cast-in insert and its reinforcement ------------------------------------
struct Blech {
  P k[7];         // outline K0..K6 in (x, z), y unused; clockwise seen with x right, z up
  P m;            // lug centre (midpoint of K0 and K6)
  double r;       // lug radius
  double yInnen;  // inner face of the right sheet (the left one mirrored)
  double dicke;
};

Blech BlechMasze(int n) {
  Blech bl{};
  const double d = Lv(kBewehrung, n).D;
  // Sizes 1 to 5 use the rail table, larger ones the angle table, where size 6 is entry 1.
  if (n <= 5) {
    const Schiene& sc = Lv(kSchienen, n);
    const double H = sc.Hoehe, Br = sc.Breite;
    // The sheet reaches 8 behind the rail, and the lug is inset 4.5 from both edges: H = 22 gives
    // mx = 15, r = 10.5, so K0 lies at x = 4.5 and K6 at 25.5.
    const double mx = (H + 8) / 2;
    bl.r = mx - 4.5;
    bl.m = {mx, 0, -Br - 11};
    bl.k[1] = {0, 0, -Br};
    bl.k[2] = {0, 0, Br};
    bl.k[3] = {H, 0, Br};
    bl.k[4] = {H + 8, 0, Br - 10};
    bl.k[5] = {H + 8, 0, -Br};
    bl.yInnen = sc.Laenge / 2;
    bl.dicke = St("PK-H1", n).Blechdicke;
  } else {
    const Winkel& w = Lv(kWinkel, n - 5);
    // The callers use the bar diameter as the bore radius, so d + 4 keeps at least 4 of material
    // round the hole: d = 8 gives 12, while d = 5 falls back to 10.
    bl.r = std::max(10.0, d + 4.0);
    bl.m = {w.Breite / 2, 0, -w.Hoehe - bl.r - 2};
    bl.k[1] = {0, 0, -w.Hoehe};
    bl.k[2] = {0, 0, w.Oeffnung};
    bl.k[3] = {w.BlDicke + 10, 0, w.Oeffnung};
    bl.k[4] = {w.Breite, 0, -w.Hoehe + w.BlDicke + 10};
    bl.k[5] = {w.Breite, 0, -w.Hoehe};
    bl.yInnen = w.Laenge / 2;
    bl.dicke = w.BlDicke;
  }
  // K6 and K0 are the ends of the lug's horizontal diameter, so the half rings drawn in
  // Seitenblech join the sheet without a step.
  bl.k[6] = {bl.m.x + bl.r, 0, bl.m.z};
  bl.k[0] = {bl.m.x - bl.r, 0, bl.m.z};
  return bl;
}

// One side sheet: sy = -1 the left one. The faces whose corners the report
// reads are written with fixed corner order.
void Seitenblech(Skript& s, const Blech& bl, int sy, bool typ1, const std::string& label,
                 double bohrung) {
  const double yi = sy * bl.yInnen, ya = sy * (bl.yInnen + bl.dicke);
  // The outline runs clockwise in (x, z): seen from +y its faces turn
  // counter-clockwise. `zur` is the face towards +y.
  const double yPlus = std::max(yi, ya), yMinus = std::min(yi, ya);
  auto K = [&](int i, double y) { return P{bl.k[i].x, y, bl.k[i].z}; };
  // Indices must go upwards round the outline, with 6 followed by 0, as in 5, 6, 0, 1. In `minus`
  // they must go downwards, as in 5, 1, 0, 6. Any other order raises because the corners are
  // fixed.
  auto plus = [&](int a, int b, int c, int d) {
    s.Flaeche(K(a, yPlus), K(b, yPlus), K(c, yPlus), K(d, yPlus), {0, 1, 0}, true);
  };
  auto minus = [&](int a, int b, int c, int d) {
    s.Flaeche(K(a, yMinus), K(b, yMinus), K(c, yMinus), K(d, yMinus), {0, -1, 0}, true);
  };
  // The mean of the seven corners serves as an inside point: the vector from it to an edge's
  // middle gives the outward side. That holds while the mean lies inside of each edge, so check it
  // when changing the outline.
  P mitte{};
  for (const P& p : bl.k) mitte = mitte + (1.0 / 7) * p;
  // Draws the part of edge i-j between the fractions t0 and t1, over the full sheet thickness. No
  // call covers K6 to K0, where the lug continues.
  auto kante = [&](int i, int j, double t0, double t1) {
    const P a = bl.k[i] + t0 * (bl.k[j] - bl.k[i]), b = bl.k[i] + t1 * (bl.k[j] - bl.k[i]);
    const P aus = (0.5 * (a + b)) - mitte;
    s.Flaeche({a.x, yMinus, a.z}, {b.x, yMinus, b.z}, {b.x, yPlus, b.z}, {a.x, yPlus, a.z},
              {aus.x, 0, aus.z});
  };
  s.Quad(label, typ1);
  if (typ1) {
    kante(1, 2, 0, 1);
    kante(2, 3, 0, 1);
    kante(3, 4, 0, 1);
    kante(4, 5, 0, 1);
    kante(5, 6, 0, 1);
    kante(0, 1, 0, 1);
    plus(2, 3, 4, 5);   // i+7: K2 K3 K4 K5
    plus(5, 6, 0, 1);   // i+8: K6 second, K1 fourth
    minus(5, 1, 0, 6);  // i+9: K0 third
    plus(2, 4, 5, 1);
    minus(2, 1, 5, 4);
    minus(2, 5, 4, 3);
  } else {
    kante(1, 2, 0, 1.0 / 3);
    plus(2, 3, 4, 5);  // i+2: K2 K3 K4
    kante(1, 2, 1.0 / 3, 2.0 / 3);
    plus(2, 4, 5, 1);  // i+4: K5 third, K1 fourth
    kante(1, 2, 2.0 / 3, 1);
    // Halving these five edges gives ten lines, i+6 to i+15. With the two faces after them, the
    // last pair lands on i+18 and i+19, so drawing an edge in one piece would shift both.
    for (auto [i, j] : {std::pair{2, 3}, {3, 4}, {4, 5}, {5, 6}, {0, 1}}) {
      kante(i, j, 0, 0.5);
      kante(i, j, 0.5, 1);
    }
    minus(2, 5, 4, 3);
    minus(2, 1, 5, 4);
    plus(1, 5, 6, 0);   // i+18: K0 fourth
    minus(5, 1, 0, 6);  // i+19: K6 fourth
  }
  s.QuEnd();
  // The lug below the chord K6-K0: flat half rings, edge and bore.
  const double a = kPi, e = 2 * kPi;
  const P mp{bl.m.x, yPlus, bl.m.z}, mm{bl.m.x, yMinus, bl.m.z};
  // From pi to 2 pi is the lower half, as angles run from x towards z. That turn is clockwise seen
  // from +y, so here the inner arc comes first for the face towards +y, the reverse of the z
  // planes in KopfH1A.
  s.Arc(Achse::Y, mp, bohrung, a, e, 1);
  s.Arc(Achse::Y, mp, bl.r, a, e, 1);
  s.Leer();
  s.Arc(Achse::Y, mm, bl.r, a, e, -1);
  s.Arc(Achse::Y, mm, bohrung, a, e, -1);
  s.Leer();
  s.Arc(Achse::Y, mp, bl.r, a, e, 1);
  s.Arc(Achse::Y, mm, bl.r, a, e, 1);
  s.Leer();
  s.Arc(Achse::Y, mm, bohrung, 0, 2 * kPi, -1);
  s.Arc(Achse::Y, mp, bohrung, 0, 2 * kPi, -1);
  s.Leer();
}

void BolzenZeichnen(Skript& s, Achse ax, P start, double laenge, double rs, double rk, double kh,
                    bool vonKanal) {
  // The bolt is laid out along +x whatever ax says, so ax has to be Achse::X, as both callers
  // pass.
  const P ende = start + P{laenge, 0, 0}, kopf = ende + P{kh, 0, 0};
  // With vonKanal the shaft, the underside of the head and the head form one ring run, the
  // underside being the step from rs to rk at the same x. Otherwise shaft and head are separate
  // runs and the underside is a full disc of radius rk.
  if (vonKanal) {
    s.CircIn(ax, start, rs, -1);
    s.Circle(ax, start, rs, 1);
    s.Circle(ax, ende, rs, -1);
    s.Circle(ax, ende, rk, 1);
    s.Circle(ax, kopf, rk, 1);
    s.CircIn(ax, kopf, rk, 1);
  } else {
    s.Circle(ax, start, rs, 1);
    s.Circle(ax, ende, rs, 1);
    s.CircIn(ax, start, rs, -1);
    s.CircIn(ax, ende, rk, -1);
    s.Circle(ax, ende, rk, 1);
    s.Circle(ax, kopf, rk, 1);
    s.CircIn(ax, kopf, rk, 1);
  }
  s.Leer();
}

std::string Einbauteil(int n) {
  const Blech bl = BlechMasze(n);
  const double bohrung = Lv(kBewehrung, n).D;
  Skript s;
  if (n <= 5) {
    const Schiene& sc = Lv(kSchienen, n);
    const double H = sc.Hoehe, Br = sc.Breite, Oe = sc.Oeffnung, b = St("PK-H1", n).Blechdicke,
                 y = sc.Laenge / 2;
    // These five lines, up to the blank one, put the bolt block at its required position; a
    // further face here would move it.
    s.Block("Boden");
    s.Quad("Ruecken", true);
    s.Rechteck(Achse::X, H, -y, y, -Br, Br, 1);
    s.QuEnd();
    s.Leer();
    s.Block("Bolzen");  // the ninth line
    for (double yb : {-y / 2, y / 2})
      BolzenZeichnen(s, Achse::X, {H, yb, 0}, sc.BolzenL, sc.BolzenD / 2, sc.KopfD / 2, sc.KopfH,
                     true);
    s.Block("Schiene");
    s.Quad("Schiene", true);
    // The rail's ends at -y and y get no faces here, since the side sheets start exactly at those
    // planes. The back at x = H was already drawn under "Ruecken".
    s.Rechteck(Achse::Z, -Br, 0, H, -y, y, -1);
    s.Rechteck(Achse::X, 0, -y, y, -Br, -Oe, -1);
    s.Rechteck(Achse::X, 0, -y, y, Oe, Br, -1);
    s.Rechteck(Achse::X, H - b, -y, y, -(Br - b), Br - b, -1);
    s.Rechteck(Achse::Z, Br, 0, H, -y, y, 1);  // i+5: top
    s.Rechteck(Achse::Z, -(Br - b), b, H - b, -y, y, 1);
    s.Rechteck(Achse::Z, Br - b, b, H - b, -y, y, -1);
    s.Rechteck(Achse::X, b, -y, y, -(Br - b), -Oe, 1);
    s.Rechteck(Achse::X, b, -y, y, Oe, Br - b, 1);  // i+9: back of the lip
    s.Rechteck(Achse::Z, Oe, 0, b, -y, y, -1);      // i+10: edge of the opening
    s.Rechteck(Achse::Z, -Oe, 0, b, -y, y, 1);
    s.QuEnd();
    s.Leer();
    s.Block("Seitenbleche");
    Seitenblech(s, bl, -1, true, "Links", bohrung);
    Seitenblech(s, bl, 1, true, "Rechts", bohrung);
  } else {
    const Winkel& w = Lv(kWinkel, n - 5);
    const double b = w.BlDicke, Ho = w.Hoehe, Br = w.Breite, Oe = w.Oeffnung, y = w.Laenge / 2;
    s.Block("Winkel");
    s.Quad("winkel", true);
    // The underside is split at 2 b: the outer part has to stand at i+1, and the strip from 0 to 2
    // b follows at i+4.
    s.Rechteck(Achse::Z, -Ho, 2 * b, Br, -y, y, -1);   // i+1
    s.Rechteck(Achse::X, Br, -y, y, -Ho, -Ho + b, 1);  // i+2
    s.Rechteck(Achse::Z, -Ho + b, b, Br, -y, y, 1);
    s.Rechteck(Achse::Z, -Ho, 0, 2 * b, -y, y, -1);
    s.Rechteck(Achse::X, 0, -y, y, -Ho, Oe, -1);
    s.Rechteck(Achse::X, b, -y, y, -Ho + b, Oe, 1);
    s.Rechteck(Achse::Y, y, 0, b, -Ho, Oe, 1);
    s.Rechteck(Achse::Y, y, b, Br, -Ho, -Ho + b, 1);
    s.Rechteck(Achse::Z, Oe, 0, b, -y, y, 1);  // i+9
    s.Rechteck(Achse::Y, -y, 0, b, -Ho, Oe, -1);
    s.Rechteck(Achse::Y, -y, b, Br, -Ho, -Ho + b, -1);
    s.QuEnd();
    s.Leer();
    s.Block("Bolzen");
    for (double yb : {-y / 2, y / 2})
      BolzenZeichnen(s, Achse::X, {b, yb, 0}, w.BolzenL, w.BolzenD / 2, w.KopfD / 2, w.KopfH,
                     false);
    s.Block("Seitenbleche");
    Seitenblech(s, bl, -1, false, "Links Flaechen Oben", bohrung);
    Seitenblech(s, bl, 1, false, "Rechts Flaechen Oben", bohrung);
  }
  return s.Text();
}

std::string BewehrungsSkript(int n) {
  const auto& bw = Lv(kBewehrung, n);
  const Blech bl = BlechMasze(n);
  // w is the distance of each leg from the sheet's middle plane and leaves a gap of 1: with D = 8
  // and a sheet of 6, w = 8, the leg's near side is at 4 and the sheet face at 3.
  const double r2 = bw.D / 2, w = r2 + bl.dicke / 2 + 1;
  Skript s;
  s.Block("Bewehrung");
  for (int sy : {-1, 1}) {
    const double ys = sy * (bl.yInnen + bl.dicke / 2);
    // Placing the bend's centre w below the lug centre makes the bar's centre line, a half circle
    // of radius w, peak exactly at the lug centre.
    const double zb = bl.m.z - w;
    for (double yl : {ys - w, ys + w}) {
      s.CircIn(Achse::Z, {bw.A, yl, bw.U}, r2, -1);
      s.Circle(Achse::Z, {bw.A, yl, bw.U}, r2, 1);
      s.Circle(Achse::Z, {bw.A, yl, -bw.H}, r2, 1);
      s.Leer();
      // Repeats the last circle after the blank line, so the sloping part starts a new run where
      // the vertical part ended.
      s.Circle(Achse::Z, {bw.A, yl, -bw.H}, r2, 1);
      s.Circle(Achse::Z, {bl.m.x, yl, zb}, r2, 1);
      s.Leer();
    }
    // The bend through the lug hole, over the top.
    s.WideArc({bl.m.x, ys, zb}, w + r2, 0, kPi, r2);
    s.Leer();
  }
  return s.Text();
}

// --- Nuts and sleeve dowels ---------------------------------------------------
std::string MutterSkript(int d) {
  const Mutter m = MutterFuer(d);
  // Eckmass is measured across the corners, so its half is the radius of the corner points.
  // Dividing by 2.0 keeps the half for odd d.
  const double ra = m.Eckmass / 2, ri = d / 2.0, h = m.Hoehe;
  auto ecke = [](double r, int k, double z) {
    const double a = k * kPi / 3;
    return P{r * std::cos(a), r * std::sin(a), z};
  };
  Skript s;
  s.Block("Mutter");
  s.Quad("Mantel");
  for (int k = 0; k < 6; ++k) {
    const P a = ecke(ra, k, 0), b = ecke(ra, k + 1, 0);
    // The hexagon is centred on the axis, so the middle of a side also points along its outward
    // normal.
    const P aus = 0.5 * (a + b);
    s.Flaeche(a, b, b + P{0, 0, h}, a + P{0, 0, h}, aus);
  }
  s.QuEnd();
  // The end faces between the hexagon and the round bore, in 24 sectors of
  // 15 degrees so that every corner of the hexagon lies on a sector edge.
  auto aufSechseck = [&](int j, double z) {
    const double a = j * kPi / 12;
    // The radius is the distance to the side divided by the cosine of the angle from its normal: j
    // = 0 gives ra, j = 2 (30 degrees) gives 0.866 ra. At a corner, rounding may pick either
    // neighbouring side, but both give ra.
    const double seite = (std::floor(a / (kPi / 3)) + 0.5) * kPi / 3;  // normal of the side hit
    const double r = ra * std::cos(kPi / 6) / std::cos(a - seite);
    return P{r * std::cos(a), r * std::sin(a), z};
  };
  auto aufKreis = [&](int j, double z) {
    const double a = j * kPi / 12;
    return P{ri * std::cos(a), ri * std::sin(a), z};
  };
  for (int oben : {1, 0}) {
    s.Quad(oben ? "Oben" : "Unten");
    const double z = oben ? h : 0;
    for (int j = 0; j < 24; ++j)
      s.Flaeche(aufSechseck(j, z), aufSechseck(j + 1, z), aufKreis(j + 1, z), aufKreis(j, z),
                {0, 0, oben ? 1.0 : -1.0});
    s.QuEnd();
  }
  s.Leer();
  s.Block("Gewinde");
  s.Bohrung(Achse::Z, {0, 0, 0}, {0, 0, h}, ri);
  return s.Text();
}

std::string Huelsendubel(const Huelse& hu, bool lang) {
  const int d = hu.D;
  // The bore stops 5 before the end, leaving a closed bottom. D = 12 gives ri = 6, ro = 9, a pin
  // radius of 3 and a pin reaching 24 to either side, 15 beyond the sleeve.
  const double L = lang ? hu.LaengeL : hu.LaengeK, ri = d / 2.0, ro = ri + 3, tief = L - 5;
  const double rs = d / 4.0, ls = ro + 15;
  Skript s;
  s.Block("Huelse");
  s.Ring(Achse::X, {0, 0, 0}, ro, ri, -1);
  s.Rohr(Achse::X, {0, 0, 0}, {L, 0, 0}, ro);
  s.Bohrung(Achse::X, {0, 0, 0}, {tief, 0, 0}, ri);
  // Two discs close the end: the bottom of the bore looks back to the mouth, the other one
  // outwards at L.
  s.CircIn(Achse::X, {tief, 0, 0}, ri, -1);
  s.CircIn(Achse::X, {L, 0, 0}, ro, 1);
  s.Leer();
  s.Block("Querstift");
  const P a{L - 10, -ls, 0}, b{L - 10, ls, 0};
  s.Rohr(Achse::Y, a, b, rs);
  s.CircIn(Achse::Y, a, rs, -1);
  s.CircIn(Achse::Y, b, rs, 1);
  return s.Text();
}

}  // namespace

std::vector<SkriptDatei> AlleSkripte() {
  std::vector<SkriptDatei> out;
  const std::string g = "GRAFIK3D";
  // Every per-size table has to cover these eight sizes, as Lv does not check. Each size yields 14
  // scripts. An exception from a builder ends the whole run, and no partial list is returned.
  for (int n = 1; n <= 8; ++n) {
    out.push_back({g + "PKH1" + Nr(n), KopfH1(n)});
    out.push_back({g + "PKH1A" + Nr(n), KopfH1A(n)});
    out.push_back({g + "PKH2" + Nr(n), KopfH2(n)});
    out.push_back({g + "PKH2A" + Nr(n), KopfH2A(n)});
    for (bool kurz : {false, true}) {
      const std::string k = kurz ? "K" : "";
      out.push_back({g + "PKH1VERB" + k + Nr(n), VerbHV(n, kurz)});
      // The same text goes out under both names, since models 1 and 2 share the spacing their
      // connection piece fits; the A models do likewise with VerbHVA.
      out.push_back({g + "PKH2VERB" + k + Nr(n), VerbHV(n, kurz)});
      out.push_back({g + "PKH1AVERB" + k + Nr(n), VerbHVA(n, kurz)});
      out.push_back({g + "PKH2AVERB" + k + Nr(n), VerbHVA(n, kurz)});
    }
    out.push_back({g + "PKHE" + Nr(n), Einbauteil(n)});
    out.push_back({g + "PKHEBW" + Nr(n), BewehrungsSkript(n)});
  }
  for (const auto& h : Huelsen()) {
    out.push_back({g + "HDVM" + Nr(h.D) + "K", Huelsendubel(h, false)});
    out.push_back({g + "HDVM" + Nr(h.D) + "L", Huelsendubel(h, true)});
  }
  for (int32_t d : MutterGroessen()) out.push_back({g + "M" + Nr(d), MutterSkript(d)});
  return out;
}

// Works on a copy and replaces commas without regard to context, so a comma in a label would
// change too. Labels and block names must therefore stay free of them.
std::string PunktText(const std::string& kommaText) {
  std::string t = kommaText;
  std::replace(t.begin(), t.end(), ',', '.');
  return t;
}

}  // namespace drawingscripts
