/*
 * Draws shapes, hatching, dimension lines and text through cairo into an ARGB image in memory, and
 * keeps the list of registered pictures. Straight-edged shapes get their path from Weg, then Stift
 * or Fuellung sets the colour and a cairo stroke or fill consumes the path. The context has a
 * single source colour, so each shape sets its own just before painting. Scale and dash pattern,
 * by contrast, stay in force for later calls until they are changed. Angles are given in degrees,
 * counter-clockwise on the screen, although y grows downwards.
 */
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Bild.h"

namespace bilder {
namespace {

constexpr double kGrad = std::numbers::pi / 180.0;

// The list is a local static, built on the first call, so a registration that runs during another
// file's static initialisation already finds it constructed.
std::vector<BildAngabe>& Register() {
  static std::vector<BildAngabe> bilder;
  return bilder;
}

}  // namespace

PictureCanvas::PictureCanvas(int breite, int hoehe)
    : breite_(breite),
      hoehe_(hoehe),
      flaeche_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, breite, hoehe)),
      cr_(cairo_create(flaeche_)) {
  // cairo_create on a failed surface returns a context in an error state, so this one check covers
  // both allocations.
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot make a picture of " + std::to_string(breite) + " x " +
                             std::to_string(hoehe) + " pixels");
  }
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

PictureCanvas::~PictureCanvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(flaeche_);
}

// Replaces the previous scale instead of adding to it. The offset stays in pixels because the
// translation is set before the scaling: with faktor 2 and dx 10, x = 5 lands on pixel 20. Line
// widths and font sizes scale as well.
void PictureCanvas::Massstab(double faktor, double dx, double dy) {
  cairo_identity_matrix(cr_);
  cairo_translate(cr_, dx, dy);
  cairo_scale(cr_, faktor, faktor);
}

void PictureCanvas::Hintergrund(const Farbe& f) {
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  // SOURCE overwrites the pixels including their alpha; with the default operator a transparent
  // colour would leave the old picture standing.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  Fuellung(f);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void PictureCanvas::Stift(const Farbe& f, double dicke) {
  cairo_set_source_rgba(cr_, f.r, f.g, f.b, f.a);
  cairo_set_line_width(cr_, dicke);
}

void PictureCanvas::Fuellung(const Farbe& f) { cairo_set_source_rgba(cr_, f.r, f.g, f.b, f.a); }

// Only builds the path. An empty list leaves it empty, so the following stroke or fill paints
// nothing.
void PictureCanvas::Weg(const std::vector<P>& punkte, bool schliessen) {
  cairo_new_path(cr_);
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    if (i == 0) {
      cairo_move_to(cr_, punkte[i].x, punkte[i].y);
    } else {
      cairo_line_to(cr_, punkte[i].x, punkte[i].y);
    }
  }
  if (schliessen) cairo_close_path(cr_);
}

void PictureCanvas::Linie(P a, P b, const Farbe& f, double dicke) { Polylinie({a, b}, f, dicke); }

// The pattern applies to every later stroke, circles and arrow shafts included, until
// Durchgezogen. cairo goes into an error state if a length is negative or both are zero.
void PictureCanvas::Gestrichelt(double strich, double luecke) {
  const double muster[2] = {strich, luecke};
  cairo_set_dash(cr_, muster, 2, 0);
}

void PictureCanvas::Durchgezogen() { cairo_set_dash(cr_, nullptr, 0, 0); }

void PictureCanvas::Polylinie(const std::vector<P>& punkte, const Farbe& f, double dicke,
                              bool geschlossen) {
  Weg(punkte, geschlossen);
  Stift(f, dicke);
  cairo_stroke(cr_);
}

void PictureCanvas::Strich(const std::vector<P>& punkte, const Farbe& f, double dicke) {
  Weg(punkte, false);
  Stift(f, dicke);
  // Round caps extend the line by half its width at each end, 1.2 units for a width of 2.4. The
  // butt cap is put back afterwards because the other strokes count on it.
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr_);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

void PictureCanvas::RundRechteck(double x, double y, double b, double h, double r,
                                 const Farbe& fuellung) {
  const double pi = std::numbers::pi;
  cairo_new_path(cr_);
  // Four quarter arcs, clockwise on the screen from the top right corner; cairo_arc adds the
  // straight edges by joining each arc to the end of the last. r must not exceed half the shorter
  // side.
  cairo_arc(cr_, x + b - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr_, x + b - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr_, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr_, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr_);
  Fuellung(fuellung);
  cairo_fill(cr_);
}

void PictureCanvas::Rechteck(double x, double y, double b, double h, const Farbe& fuellung) {
  Polygon({{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}}, fuellung);
}

void PictureCanvas::RechteckRand(double x, double y, double b, double h, const Farbe& f,
                                 double dicke) {
  Polylinie({{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}}, f, dicke, true);
}

void PictureCanvas::Polygon(const std::vector<P>& punkte, const Farbe& fuellung) {
  Weg(punkte, true);
  Fuellung(fuellung);
  cairo_fill(cr_);
}

void PictureCanvas::PolygonRand(const std::vector<P>& punkte, const Farbe& f, double dicke) {
  Polylinie(punkte, f, dicke, true);
}

void PictureCanvas::Kreis(P mitte, double r, const Farbe& fuellung) {
  cairo_new_path(cr_);
  cairo_arc(cr_, mitte.x, mitte.y, r, 0, 2 * std::numbers::pi);
  Fuellung(fuellung);
  cairo_fill(cr_);
}

void PictureCanvas::KreisRand(P mitte, double r, const Farbe& f, double dicke) {
  cairo_new_path(cr_);
  cairo_arc(cr_, mitte.x, mitte.y, r, 0, 2 * std::numbers::pi);
  Stift(f, dicke);
  cairo_stroke(cr_);
}

void PictureCanvas::Bogen(P mitte, double r, double von, double bis, const Farbe& f, double dicke) {
  // y grows downwards: counter-clockwise on the screen is cairo's negative
  // direction.
  cairo_new_path(cr_);
  // With the signs reversed, 0 points right and 90 up. If bis is below von, cairo goes on past the
  // full turn: 270 to 90 sweeps the right half.
  cairo_arc_negative(cr_, mitte.x, mitte.y, r, -von * kGrad, -bis * kGrad);
  Stift(f, dicke);
  cairo_stroke(cr_);
}

void PictureCanvas::Schraffur(const std::vector<P>& punkte, double winkel, double abstand,
                              const Farbe& f, double dicke) {
  // The negated comparison also rejects NaN; a spacing of zero would never let the loop below
  // advance.
  if (punkte.size() < 3 || !(abstand > 0)) return;
  cairo_save(cr_);
  Weg(punkte, true);
  cairo_clip(cr_);
  double x0 = punkte[0].x, x1 = x0, y0 = punkte[0].y, y1 = y0;
  for (const P& p : punkte) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // Half the diagonal of the bounding box, so the lines cover the outline at any angle; the clip
  // cuts off the excess. A 32 x 82 box with spacing 7 gives r of about 51 and 15 lines.
  const double r = std::hypot(x1 - x0, y1 - y0) / 2 + abstand;
  const double dx = std::cos(winkel * kGrad), dy = -std::sin(winkel * kGrad);
  Stift(f, dicke);
  for (double s = -r; s <= r; s += abstand) {
    // s moves the line's midpoint at right angles to the hatching direction (dx, dy).
    const P m{cx - dy * s, cy + dx * s};
    cairo_move_to(cr_, m.x - dx * r, m.y - dy * r);
    cairo_line_to(cr_, m.x + dx * r, m.y + dy * r);
  }
  cairo_stroke(cr_);
  cairo_restore(cr_);
}

void PictureCanvas::Pfeil(P von, P nach, const Farbe& f, double dicke, double spitze) {
  const double laenge = std::hypot(nach.x - von.x, nach.y - von.y);
  if (!(laenge > 0)) return;
  const double ux = (nach.x - von.x) / laenge, uy = (nach.y - von.y) / laenge;
  // The shaft stops at the base of the head, so its blunt end does not show beside the tip. From
  // (22, 3) to (22, 29) with spitze 9 the base is at (22, 20) and the head is 6 wide.
  const P basis{nach.x - ux * spitze, nach.y - uy * spitze};
  Linie(von, basis, f, dicke);
  Polygon({nach,
           {basis.x - uy * spitze / 3, basis.y + ux * spitze / 3},
           {basis.x + uy * spitze / 3, basis.y - ux * spitze / 3}},
          f);
}

void PictureCanvas::Bemassung(P a, P b, double abstand, std::string_view text, double schrift) {
  const double laenge = std::hypot(b.x - a.x, b.y - a.y);
  if (!(laenge > 0)) return;
  const double ux = (b.x - a.x) / laenge, uy = (b.y - a.y) / laenge;
  // Left of a -> b on the screen.
  const double nx = uy, ny = -ux;
  const P a2{a.x + nx * abstand, a.y + ny * abstand};
  const P b2{b.x + nx * abstand, b.y + ny * abstand};
  // The extension lines overshoot the dimension line by 3 units, on whichever side a negative
  // abstand puts it.
  const double ueber = abstand >= 0 ? 3 : -3;
  Linie(a, {a2.x + nx * ueber, a2.y + ny * ueber}, Schwarz, 0.6);
  Linie(b, {b2.x + nx * ueber, b2.y + ny * ueber}, Schwarz, 0.6);
  Linie(a2, b2, Schwarz, 0.8);
  const double t = 3;  // ticks at 45 degrees
  Linie({a2.x - (ux + nx) * t, a2.y - (uy + ny) * t}, {a2.x + (ux + nx) * t, a2.y + (uy + ny) * t},
        Schwarz, 1.2);
  Linie({b2.x - (ux + nx) * t, b2.y - (uy + ny) * t}, {b2.x + (ux + nx) * t, b2.y + (uy + ny) * t},
        Schwarz, 1.2);
  double winkel = std::atan2(-uy, ux) / kGrad;
  // Turns text that would stand upside down. A line running left gives 180 and becomes 360; one
  // running down gives -90 and becomes 90, so vertical text reads upwards in both directions. The
  // half degree keeps rounding from flipping it.
  if (winkel > 90.5 || winkel < -89.5) winkel += 180;
  Text({(a2.x + b2.x) / 2 + nx * 2, (a2.y + b2.y) / 2 + ny * 2}, text, Schwarz, schrift,
       Ausrichtung::Mitte, false, winkel);
}

// ort lies on the baseline, at the left end, middle or right end of the text depending on a, and
// is also the centre of rotation.
void PictureCanvas::Text(P ort, std::string_view text, const Farbe& f, double schrift,
                         Ausrichtung a, bool fett, double winkel) {
  // cairo needs a terminated string, which a string_view does not guarantee.
  const std::string t(text);
  cairo_save(cr_);
  cairo_select_font_face(cr_, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                         fett ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, schrift);
  cairo_text_extents_t e{};
  cairo_text_extents(cr_, t.c_str(), &e);
  cairo_translate(cr_, ort.x, ort.y);
  cairo_rotate(cr_, -winkel * kGrad);
  const double x = a == Ausrichtung::Links   ? 0
                   : a == Ausrichtung::Mitte ? -e.x_advance / 2
                                             : -e.x_advance;
  cairo_move_to(cr_, x, 0);
  Fuellung(f);
  cairo_show_text(cr_, t.c_str());
  cairo_restore(cr_);
}

// Must select the same font as Text, or the measured width will not match what is drawn. The
// result is the advance, in the units of the current scale.
double PictureCanvas::TextBreite(std::string_view text, double schrift, bool fett) {
  const std::string t(text);
  cairo_save(cr_);
  cairo_select_font_face(cr_, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                         fett ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, schrift);
  cairo_text_extents_t e{};
  cairo_text_extents(cr_, t.c_str(), &e);
  cairo_restore(cr_);
  return e.x_advance;
}

bool PictureCanvas::PngSchreiben(const std::string& pfad) const {
  cairo_surface_flush(flaeche_);
  return cairo_surface_write_to_png(flaeche_, pfad.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Duplicates are kept. The constant result lets a call initialise a variable at namespace scope.
bool Anmelden(const BildAngabe& bild) {
  Register().push_back(bild);
  return true;
}

// Refers to the live list; a later Anmelden can invalidate iterators into it.
const std::vector<BildAngabe>& Alle() { return Register(); }

}  // namespace bilder
