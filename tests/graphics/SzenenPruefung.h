#pragma once
// Reads a frame recorded on the GlApiRecorder backend back as geometry: every
// Begin/End block with its corners in scene coordinates (the model-view
// matrix of the time applied), their normals and texture coordinates, and
// the state it was drawn in. Tests of the scenes check faces, winding,
// texture coordinates and state with it.

#include <GL/gl.h>

#include <array>
#include <string>
#include <vector>

#include "graphics/GlApi.h"

class TGrafik;

namespace karvelo::test {

using Vec3 = std::array<double, 3>;

struct Ecke3D {
  Vec3 p{};                      // scene coordinates
  Vec3 n{};                      // normal in scene coordinates (not normalised)
  float s = 0, t = 0;            // texture coordinates current at the vertex
  std::array<float, 4> farbe{};  // colour current at the vertex
};

struct Block3D {
  GLenum modus = 0;  // GL_QUADS, GL_LINES, ...
  std::vector<Ecke3D> ecken;
  std::array<float, 4> farbe{};  // colour current at the first vertex
  unsigned textur = 0;           // texture bound at Begin
  bool licht = false, textur2D = false, blend = false, alphaTest = false;
  bool Gefuellt() const;
};

struct Dreieck3D {
  std::array<Ecke3D, 3> e{};
  const Block3D* block = nullptr;
  Vec3 FlaechenNormale() const;  // (p1 - p0) x (p2 - p0)
  double Flaeche() const;
};

// One quadrilateral of a GL_QUADS block: its four corners.
struct Quad3D {
  std::array<Ecke3D, 4> e{};
  const Block3D* block = nullptr;
  // The axis-aligned extent in scene coordinates.
  Vec3 Min() const;
  Vec3 Max() const;
};

struct Szene3D {
  std::vector<Block3D> bloecke;
  std::vector<Dreieck3D> Dreiecke() const;  // filled blocks, as OpenGL splits them
  std::vector<Quad3D> Quads() const;        // every quad of the GL_QUADS blocks
};

// Replays `ops` from the start (model-view identity, lighting on as the view
// keeps it, the other switchable states off unless the ops change them).
Szene3D Nachspielen(const std::vector<GlOp>& ops);

Vec3 Kreuz(const Vec3& a, const Vec3& b);
double Skalar(const Vec3& a, const Vec3& b);
double Betrag(const Vec3& a);

// The text of a label block (a textured GL_QUADS block of glyphs, each a
// front and a back quad), read back from the atlas cells of its texture
// coordinates; the arrow picture reads as '^', a cell of no glyph as '?'.
std::string Text(const Block3D& block);

// A dimension line of the scene: its line from p0 to p1 and its label.
struct Masslinie {
  Vec3 p0{}, p1{};
  std::string text;
  double Laenge() const;
};
// Every dimension line (a GL_LINES block of line and two ticks followed by
// its label, with readable labels on its plate), in drawing order.
std::vector<Masslinie> Masslinien(const Szene3D& szene);
// Every load arrow: the arrow block's centre, the direction of its tip (the
// top of the arrow picture) and the text of the label that follows it.
struct Lastpfeil {
  Vec3 mitte{}, spitze{};
  std::string text;
};
std::vector<Lastpfeil> Lastpfeile(const Szene3D& szene);

// One label of a recorded frame (its glyphs, a textured GL_QUADS block of
// the glyph atlas with a digit) and the plate drawn just before it (an
// untextured GL_QUADS block), as they lie on the screen of a viewport of
// breite x hoehe pixels under the view's 45 degree perspective (pixels, y
// down), and how high its glyph cells stand there (the least of them, each
// as if facing the viewer at its depth).
struct Schildlabel {
  std::string text;
  double x0, y0, x1, y1;              // the glyphs
  double px0, py0, px1, py1;          // the plate
  bool platte = false, hell = false;  // a plate, near-white and opaque enough, unlit
  double zelle = 0;                   // least glyph cell height
  // Each glyph's cell on the screen: its four corners.
  std::vector<std::array<std::array<double, 2>, 4>> zellen;
};
std::vector<Schildlabel> Beschriftungen(const Szene3D& szene, unsigned atlas, int breite,
                                        int hoehe);

// A label of a recorded frame in eye coordinates: its text, each glyph's
// cell (corners foot-right, foot-left, top-left, top-right) and the plate
// drawn just before it (the same corner order; none without readable
// labels).
struct Label3D {
  std::string text;
  std::vector<std::array<Vec3, 4>> zellen;
  bool mitPlatte = false;
  std::array<Vec3, 4> platte{};
};
// Every label with a digit (not the load arrows) of the frame.
std::vector<Label3D> Labels(const Szene3D& szene, unsigned atlas);
// How many of the points of `label`'s glyph cells (a grid of 5 x 5 in each)
// a face of the frame hides: a filled face that is not a label's glyph or
// plate, turned towards the eye and crossing the line of sight nearer than
// the point.
int VerdeckteGlyphpunkte(const Szene3D& szene, unsigned atlas, const Label3D& label);
// Whether the two labels cover each other on the screen of a viewport of
// breite x hoehe pixels under the view's 45 degree perspective by more
// than `toleranz` pixels: their plates (their glyph cells without plates)
// as convex quadrilaterals on the screen.
bool Ueberdecken(const Label3D& a, const Label3D& b, int breite, int hoehe, double toleranz = 0.5);

// Faces whose corners run clockwise seen from the side their normals point
// to (each lit triangle with area, compared with each of its corners'
// normals), described for a failure message; empty when every lit face is
// wound right. Blocks drawn with lighting off (labels, lines) are skipped.
std::vector<std::string> FalschGewunden(const Szene3D& szene);

// Registers, before the view's own scenes, a stand-in for the channel
// element's scene that draws the element alone: the channel, its screws and
// the concrete, without dimension lines, labels and load arrows. With the
// camera of a fitted view it shows where the object itself lies.
void SchieneOhneMasseAnmelden(TGrafik& g);

}  // namespace karvelo::test
