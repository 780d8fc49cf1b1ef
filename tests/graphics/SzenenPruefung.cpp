/*
 * Rebuilds geometry from a recorded list of GL calls and answers questions about it. Nachspielen
 * runs the calls through a small model of the GL state and yields blocks of transformed corners,
 * which Dreiecke and Quads split into faces. Those faces keep pointers into the scene's blocks, so
 * the scene must outlive them and its block list must not change meanwhile. Labels, dimension
 * lines and load arrows are recognised by primitive type, texture and drawing order, with Text
 * decoding the glyphs; a change of the drawing order therefore breaks these readers. Other
 * functions test winding, hidden labels and overlap on the screen.
 */
#include "tests/graphics/SzenenPruefung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <sstream>
#include <utility>

#include "graphics/Grafik.h"
#include "graphics/primitive/Bemassung.h"
#include "graphics/szenen/Schiene.h"
#include "model/channel/SchieneFertigteil.h"

namespace karvelo::test {
namespace {

using Mat = std::array<double, 16>;  // column-major, as OpenGL

Mat Identitaet() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// Element (row z, column c) lies at c * 4 + z. The product applies b to a point first and a
// afterwards, so multiplying the stack's top by a new transform on the right gives the order
// OpenGL uses.
Mat Mal(const Mat& a, const Mat& b) {
  Mat r{};
  for (int c = 0; c < 4; ++c) {
    for (int z = 0; z < 4; ++z) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += a[k * 4 + z] * b[c * 4 + k];
      r[c * 4 + z] = s;
    }
  }
  return r;
}

// Leaves out the bottom row and the division by w. That holds because the matrices here are built
// from translations, rotations and scalings only, whose bottom row is 0, 0, 0, 1.
Vec3 Punkt(const Mat& m, const Vec3& p) {
  return {m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12],
          m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
          m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]};
}

// Normals go with the cofactor matrix of the upper 3x3 (the inverse
// transpose up to a positive factor).
Vec3 Normale(const Mat& m, const Vec3& n) {
  const double a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6],
               i = m[10];
  const double C[3][3] = {{e * i - f * h, -(d * i - f * g), d * h - e * g},
                          {-(b * i - c * h), a * i - c * g, -(a * h - b * g)},
                          {b * f - c * e, -(a * f - c * d), a * e - b * d}};
  const double det = a * C[0][0] + b * C[0][1] + c * C[0][2];
  // The cofactor matrix is the inverse transpose times the determinant, so a mirroring would turn
  // normals round. Scaling by (-1, 1, 1) gives the cofactor diagonal (1, -1, -1) and det -1; the
  // sign makes it (-1, 1, 1) again. Nothing is divided, so a flat scaling with det 0 yields no
  // infinities.
  const double s = det < 0 ? -1.0 : 1.0;
  return {s * (C[0][0] * n[0] + C[0][1] * n[1] + C[0][2] * n[2]),
          s * (C[1][0] * n[0] + C[1][1] * n[1] + C[1][2] * n[2]),
          s * (C[2][0] * n[0] + C[2][1] * n[1] + C[2][2] * n[2])};
}

Mat Verschiebung(double x, double y, double z) {
  Mat m = Identitaet();
  m[12] = x;
  m[13] = y;
  m[14] = z;
  return m;
}

// Builds the rotation about an axis through the origin, with the angle in degrees as glRotate
// takes it. The axis may have any length; a zero axis gives the identity instead of a division by
// zero. For 90 degrees about z, c = 0 and s = 1 make m[1] = 1 and m[4] = -1, so the x axis turns
// onto y.
Mat Drehung(double grad, double x, double y, double z) {
  const double l = std::sqrt(x * x + y * y + z * z);
  if (l == 0) return Identitaet();
  x /= l;
  y /= l;
  z /= l;
  const double w = grad * std::numbers::pi / 180.0;
  const double c = std::cos(w), s = std::sin(w), t = 1 - c;
  Mat m = Identitaet();
  m[0] = t * x * x + c;
  m[1] = t * x * y + s * z;
  m[2] = t * x * z - s * y;
  m[4] = t * x * y - s * z;
  m[5] = t * y * y + c;
  m[6] = t * y * z + s * x;
  m[8] = t * x * z + s * y;
  m[9] = t * y * z - s * x;
  m[10] = t * z * z + c;
  return m;
}

Mat Skalierung(double x, double y, double z) {
  Mat m = Identitaet();
  m[0] = x;
  m[5] = y;
  m[10] = z;
  return m;
}

}  // namespace

bool Block3D::Gefuellt() const {
  switch (modus) {
    case GL_TRIANGLES:
    case GL_TRIANGLE_STRIP:
    case GL_TRIANGLE_FAN:
    case GL_QUADS:
    case GL_QUAD_STRIP:
    case GL_POLYGON:
      return true;
    default:
      return false;
  }
}

Vec3 Kreuz(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Skalar(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Betrag(const Vec3& a) { return std::sqrt(Skalar(a, a)); }

// Points to the side from which the corners run counter-clockwise, and its length is twice the
// area. Callers use both, so it is not normalised.
Vec3 Dreieck3D::FlaechenNormale() const {
  const Vec3 a{e[1].p[0] - e[0].p[0], e[1].p[1] - e[0].p[1], e[1].p[2] - e[0].p[2]};
  const Vec3 b{e[2].p[0] - e[0].p[0], e[2].p[1] - e[0].p[1], e[2].p[2] - e[0].p[2]};
  return Kreuz(a, b);
}

// For (0,0,0), (2,0,0), (0,3,0) the cross product is (0,0,6), which gives an area of 3.
double Dreieck3D::Flaeche() const { return Betrag(FlaechenNormale()) / 2; }

// Works axis by axis, so the result need not be one of the corners: for a tilted quad its three
// values may come from different ones.
Vec3 Quad3D::Min() const {
  Vec3 m = e[0].p;
  for (const Ecke3D& k : e) {
    for (int i = 0; i < 3; ++i) m[i] = std::min(m[i], k.p[i]);
  }
  return m;
}

Vec3 Quad3D::Max() const {
  Vec3 m = e[0].p;
  for (const Ecke3D& k : e) {
    for (int i = 0; i < 3; ++i) m[i] = std::max(m[i], k.p[i]);
  }
  return m;
}

// Walks through the calls once, keeping the current matrix, normal, texture coordinates, colour
// and switches, and stamps them on blocks and corners as they are drawn. Names not handled below
// change nothing, so a new kind of call that moves or restyles geometry has to be added here to be
// seen.
Szene3D Nachspielen(const std::vector<GlOp>& ops) {
  Szene3D szene;
  std::vector<Mat> stapel{Identitaet()};
  GLenum matrixModus = GL_MODELVIEW;
  Vec3 normale{0, 0, 1};
  float s = 0, t = 0;
  std::array<float, 4> farbe{1, 1, 1, 1};
  unsigned textur = 0;
  bool licht = true, textur2D = false, blend = false, alphaTest = false;
  Block3D* offen = nullptr;
  bool ersteEcke = false;
  for (const GlOp& op : ops) {
    const auto& a = op.args;
    // Matrix calls count only while the model-view matrix is selected. Those for the projection
    // are passed over, so the corners stay in eye coordinates and the screen functions apply their
    // own perspective.
    const bool mv = matrixModus == GL_MODELVIEW;
    if (op.name == "MatrixMode") {
      matrixModus = GLenum(a[0]);
    } else if (op.name == "LoadIdentity") {
      if (mv) stapel.back() = Identitaet();
    } else if (op.name == "PushMatrix") {
      if (mv) stapel.push_back(stapel.back());
    } else if (op.name == "PopMatrix") {
      // Keeps the bottom matrix, since back() on an empty stack would be undefined when a
      // recording has one pop too many.
      if (mv && stapel.size() > 1) stapel.pop_back();
    } else if (op.name == "Translate") {
      if (mv) stapel.back() = Mal(stapel.back(), Verschiebung(a[0], a[1], a[2]));
    } else if (op.name == "Rotate") {
      if (mv) stapel.back() = Mal(stapel.back(), Drehung(a[0], a[1], a[2], a[3]));
    } else if (op.name == "Scale") {
      if (mv) stapel.back() = Mal(stapel.back(), Skalierung(a[0], a[1], a[2]));
    } else if (op.name == "Enable" || op.name == "Disable") {
      const bool an = op.name == "Enable";
      const GLenum cap = GLenum(a[0]);
      if (cap == GL_LIGHTING) licht = an;
      if (cap == GL_TEXTURE_2D) textur2D = an;
      if (cap == GL_BLEND) blend = an;
      if (cap == GL_ALPHA_TEST) alphaTest = an;
    } else if (op.name == "BindTexture") {
      textur = unsigned(a[0]);
    } else if (op.name == "Color") {
      farbe = {float(a[0]), float(a[1]), float(a[2]), float(a[3])};
    } else if (op.name == "Normal") {
      normale = {a[0], a[1], a[2]};
    } else if (op.name == "TexCoord") {
      s = float(a[0]);
      t = float(a[1]);
    } else if (op.name == "Begin") {
      szene.bloecke.push_back(Block3D{});
      // push_back may move the blocks in memory, so the pointer is taken anew after each one. It
      // stays valid until the next Begin, because nothing else adds blocks.
      offen = &szene.bloecke.back();
      offen->modus = GLenum(a[0]);
      // Texture and switches are fixed at Begin, as OpenGL doesn't allow changing them before End.
      // Colour, normal and texture coordinates may change from corner to corner and are stored
      // with each Vertex.
      offen->textur = textur;
      offen->licht = licht;
      offen->textur2D = textur2D;
      offen->blend = blend;
      offen->alphaTest = alphaTest;
      ersteEcke = true;
    } else if (op.name == "End") {
      offen = nullptr;
    } else if (op.name == "Vertex" && offen != nullptr) {
      // Taken at the first Vertex instead of at Begin, so a Color call between the two still
      // counts for the block.
      if (ersteEcke) offen->farbe = farbe;
      ersteEcke = false;
      Ecke3D e;
      e.p = Punkt(stapel.back(), {a[0], a[1], a[2]});
      e.n = Normale(stapel.back(), normale);
      e.s = s;
      e.t = t;
      e.farbe = farbe;
      offen->ecken.push_back(e);
    }
  }
  return szene;
}

// Splits each filled block in drawing order and keeps the winding of the original primitive. Lines
// and points give no triangles, and corners left over at the end of a block are dropped, as OpenGL
// does. The bounds are written as i + 2 < n, since n - 2 would wrap round for an empty block.
std::vector<Dreieck3D> Szene3D::Dreiecke() const {
  std::vector<Dreieck3D> out;
  for (const Block3D& b : bloecke) {
    const auto& v = b.ecken;
    const std::size_t n = v.size();
    auto add = [&](std::size_t i, std::size_t j, std::size_t k) {
      out.push_back(Dreieck3D{{v[i], v[j], v[k]}, &b});
    };
    switch (b.modus) {
      case GL_TRIANGLES:
        for (std::size_t i = 0; i + 2 < n; i += 3) add(i, i + 1, i + 2);
        break;
      case GL_TRIANGLE_STRIP:
        for (std::size_t i = 0; i + 2 < n; ++i) {
          if (i % 2 == 0) {
            add(i, i + 1, i + 2);
          } else {
            // Every second triangle of a strip runs the other way round, so its first two corners
            // are swapped. Corners 0 to 3 give (0, 1, 2) and (2, 1, 3), both wound alike.
            add(i + 1, i, i + 2);
          }
        }
        break;
      case GL_TRIANGLE_FAN:
      case GL_POLYGON:
        for (std::size_t i = 1; i + 1 < n; ++i) add(0, i, i + 1);
        break;
      case GL_QUADS:
        for (std::size_t i = 0; i + 3 < n; i += 4) {
          add(i, i + 1, i + 2);
          add(i, i + 2, i + 3);
        }
        break;
      case GL_QUAD_STRIP:
        for (std::size_t i = 0; i + 3 < n; i += 2) {
          // A quad strip stores its corners in pairs, so the outline of the first quad is 0, 1, 3,
          // 2; the split follows that order and not the storage order.
          add(i, i + 1, i + 3);
          add(i, i + 3, i + 2);
        }
        break;
      default:
        break;
    }
  }
  return out;
}

std::vector<Quad3D> Szene3D::Quads() const {
  std::vector<Quad3D> out;
  for (const Block3D& b : bloecke) {
    if (b.modus != GL_QUADS) continue;
    for (std::size_t i = 0; i + 3 < b.ecken.size(); i += 4) {
      out.push_back(Quad3D{{b.ecken[i], b.ecken[i + 1], b.ecken[i + 2], b.ecken[i + 3]}, &b});
    }
  }
  return out;
}

std::vector<std::string> FalschGewunden(const Szene3D& szene) {
  std::vector<std::string> fehler;
  for (const Dreieck3D& d : szene.Dreiecke()) {
    if (!d.block->licht) continue;
    const Vec3 f = d.FlaechenNormale();
    const double flaeche = Betrag(f);
    // Skips triangles collapsed to a line or point, which have no direction to compare. The value
    // is twice the area, and the negated test also catches a NaN.
    if (!(flaeche > 1e-12)) continue;
    for (const Ecke3D& e : d.e) {
      const double l = Betrag(e.n);
      // The quotient is the cosine between face and corner normal. Below 0.05, beyond about 87
      // degrees, the corner counts as wrong; smooth shading may tilt normals away from the face up
      // to there. A zero normal is an error too.
      if (!(l > 0) || Skalar(f, e.n) / (flaeche * l) < 0.05) {
        std::ostringstream s;
        s << "triangle (" << d.e[0].p[0] << "," << d.e[0].p[1] << "," << d.e[0].p[2] << ") ("
          << d.e[1].p[0] << "," << d.e[1].p[1] << "," << d.e[1].p[2] << ") (" << d.e[2].p[0] << ","
          << d.e[2].p[1] << "," << d.e[2].p[2] << ") normal (" << e.n[0] << "," << e.n[1] << ","
          << e.n[2] << ")";
        fehler.push_back(s.str());
        // One message per triangle is enough, even if several of its corners disagree.
        break;
      }
    }
  }
  return fehler;
}

std::string Text(const Block3D& block) {
  std::string text;
  const auto& e = block.ecken;
  // Each glyph takes eight corners, four for the front and four for the back, and only the front
  // is read. A block of 24 corners starts glyphs at 0, 8 and 16 and so gives three characters.
  for (std::size_t i = 0; i + 3 < e.size(); i += 8) {
    float u = e[i].s, v = e[i].t;
    for (std::size_t k = i; k < i + 4; ++k) {
      u = std::min(u, e[k].s);
      v = std::min(v, e[k].t);
    }
    char c = '?';
    for (char kandidat : std::string("1234567890,.kc^")) {
      const GlyphZelle z = BeschriftungsZelle(char32_t(kandidat));
      // Compares floats exactly, which works as long as the glyphs were drawn with the very values
      // BeschriftungsZelle returns. A coordinate rounded or inset on the way reads as '?'.
      if (z.uLinks == u && z.vOben == v) {
        c = kandidat;
        break;
      }
    }
    text += c;
  }
  return text;
}

std::vector<Schildlabel> Beschriftungen(const Szene3D& szene, unsigned atlas, int breite,
                                        int hoehe) {
  // Half of the 45 degree opening angle; tx widens it by the aspect ratio. Both must match the
  // view's projection, and Ueberdecken repeats the same formula, so the two have to be changed
  // together.
  const double ty = std::tan(std::numbers::pi / 8);
  const double tx = ty * breite / hoehe;
  // The eye sits at the origin and looks along -z, so the depth is -z and must be above 0. In 800
  // x 600, the point (0, 0, -5) lands at (400, 300), and one at y = 5 * ty reaches the upper edge,
  // y = 0.
  const auto pixel = [&](const Vec3& p) {
    const double tiefe = -p[2];
    return std::array<double, 2>{(p[0] / tiefe / tx + 1) * breite / 2,
                                 (1 - p[1] / tiefe / ty) * hoehe / 2};
  };
  constexpr double kInf = std::numeric_limits<double>::infinity();
  std::vector<Schildlabel> out;
  const auto& b = szene.bloecke;
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (b[i].modus != GL_QUADS || !b[i].textur2D || b[i].textur != atlas) continue;
    const std::string text = Text(b[i]);
    if (text.find_first_of("0123456789") == std::string::npos) continue;  // an arrow
    Schildlabel l{text, kInf, kInf, -kInf, -kInf, kInf, kInf, -kInf, -kInf, false, false, 0, {}};
    // Starts at infinity so that the first glyph sets the minimum. The boxes start reversed, at
    // +inf and -inf, for the same reason; without a plate its box stays that way, so check platte
    // before using it.
    l.zelle = kInf;
    for (std::size_t k = 0; k + 3 < b[i].ecken.size(); k += 8) {
      // Corners: foot-right, foot-left, top-left, top-right.
      const Vec3& fuss = b[i].ecken[k + 1].p;
      const Vec3& kopf = b[i].ecken[k + 2].p;
      const Vec3 d{kopf[0] - fuss[0], kopf[1] - fuss[1], kopf[2] - fuss[2]};
      const double tiefe = -(fuss[2] + kopf[2]) / 2;
      // Uses the edge's true length at its mean depth, so a tilted label isn't counted as smaller.
      // An edge of 1 at depth 10 in a viewport 600 high gives 1 / (10 * 0.4142) * 300, about 72
      // pixels.
      l.zelle = std::min(l.zelle, Betrag(d) / (tiefe * ty) * hoehe / 2);
      l.zellen.push_back({pixel(b[i].ecken[k].p), pixel(b[i].ecken[k + 1].p),
                          pixel(b[i].ecken[k + 2].p), pixel(b[i].ecken[k + 3].p)});
    }
    for (const Ecke3D& e : b[i].ecken) {
      const auto q = pixel(e.p);
      l.x0 = std::min(l.x0, q[0]), l.x1 = std::max(l.x1, q[0]);
      l.y0 = std::min(l.y0, q[1]), l.y1 = std::max(l.y1, q[1]);
    }
    // The plate is recognised only by its place: the untextured quad block directly before the
    // glyphs. The check for i > 0 protects a label that opens the frame.
    if (i > 0 && b[i - 1].modus == GL_QUADS && !b[i - 1].textur2D) {
      const Block3D& p = b[i - 1];
      l.platte = true;
      l.hell = p.farbe[0] >= 0.9f && p.farbe[1] >= 0.9f && p.farbe[2] >= 0.9f &&
               p.farbe[3] >= 0.7f && !p.licht;
      for (const Ecke3D& e : p.ecken) {
        const auto q = pixel(e.p);
        l.px0 = std::min(l.px0, q[0]), l.px1 = std::max(l.px1, q[0]);
        l.py0 = std::min(l.py0, q[1]), l.py1 = std::max(l.py1, q[1]);
      }
    }
    out.push_back(l);
  }
  return out;
}

std::vector<Label3D> Labels(const Szene3D& szene, unsigned atlas) {
  std::vector<Label3D> out;
  const auto& b = szene.bloecke;
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (b[i].modus != GL_QUADS || !b[i].textur2D || b[i].textur != atlas) continue;
    Label3D l;
    l.text = Text(b[i]);
    if (l.text.find_first_of("0123456789") == std::string::npos) continue;  // an arrow
    // Steps over the back quad of each glyph, as in Text, so zellen holds one cell per character.
    // The corners stay in eye coordinates for the sight-line and overlap tests.
    for (std::size_t k = 0; k + 3 < b[i].ecken.size(); k += 8) {
      l.zellen.push_back(
          {b[i].ecken[k].p, b[i].ecken[k + 1].p, b[i].ecken[k + 2].p, b[i].ecken[k + 3].p});
    }
    // Asks for four corners at least, because the next line copies exactly the first four.
    if (i > 0 && b[i - 1].modus == GL_QUADS && !b[i - 1].textur2D && b[i - 1].ecken.size() >= 4) {
      l.mitPlatte = true;
      for (std::size_t k = 0; k < 4; ++k) l.platte[k] = b[i - 1].ecken[k].p;
    }
    out.push_back(std::move(l));
  }
  return out;
}

namespace {

// Where the ray from the eye (the origin) through `p` meets the triangle
// (a, b, c), as a share of the way to `p`; none when it misses it.
std::optional<double> Strahl(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
  const Vec3 e1{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const Vec3 e2{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  // Solves for the hit with cross products, the eye being the origin and p itself the direction.
  // As p isn't normalised, the result is 1 at p: with p = (0, 0, -10) and a triangle in the plane
  // z = -5 it is 0.5. Hits behind the eye come out negative and are left to the caller.
  const Vec3 h = Kreuz(p, e2);
  const double det = Skalar(e1, h);
  // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
  // area; both count as a miss.
  if (std::abs(det) < 1e-15) return std::nullopt;
  const Vec3 s{-a[0], -a[1], -a[2]};
  const double u = Skalar(s, h) / det;
  // u and v are the hit's shares along the two edges from a; inside the triangle neither is
  // negative and their sum is at most 1.
  if (u < 0 || u > 1) return std::nullopt;
  const Vec3 q = Kreuz(s, e1);
  const double v = Skalar(p, q) / det;
  if (v < 0 || u + v > 1) return std::nullopt;
  return Skalar(e2, q) / det;
}

}  // namespace

int VerdeckteGlyphpunkte(const Szene3D& szene, unsigned atlas, const Label3D& label) {
  // The faces that may hide a label: not the glyphs and plates of labels,
  // and turned towards the eye (the view culls the others).
  std::vector<const Block3D*> schild;
  const auto& b = szene.bloecke;
  for (std::size_t i = 0; i + 1 < b.size(); ++i) {
    if (b[i + 1].modus == GL_QUADS && b[i + 1].textur2D && b[i + 1].textur == atlas &&
        b[i].modus == GL_QUADS && !b[i].textur2D) {
      schild.push_back(&b[i]);
    }
  }
  std::vector<Dreieck3D> flaechen;
  for (const Dreieck3D& d : szene.Dreiecke()) {
    if (d.block->textur2D && d.block->textur == atlas) continue;
    // Compares addresses, which works because Dreiecke points into the same block list that schild
    // was filled from.
    if (std::find(schild.begin(), schild.end(), d.block) != schild.end()) continue;
    const Vec3 n = d.FlaechenNormale();
    // With the eye at the origin, a corner's position is also the direction of sight towards it,
    // so a negative product means the face looks back at the eye.
    if (!(Skalar(n, d.e[0].p) < 0)) continue;  // turned away from the eye
    flaechen.push_back(d);
  }
  int verdeckt = 0;
  constexpr int kRaster = 5;
  for (const auto& z : label.zellen) {
    for (int i = 0; i < kRaster; ++i) {
      for (int j = 0; j < kRaster; ++j) {
        // A point inside the cell (not on its edges).
        const double s = (i + 0.5) / kRaster, t = (j + 0.5) / kRaster;
        Vec3 p{};
        for (int k = 0; k < 3; ++k) {
          // Interpolates along the foot and top edges from left to right, then between them. The
          // order of corners in zellen matters here: 1 and 0 are the foot, 2 and 3 the top. With
          // five steps, s and t take 0.1, 0.3, 0.5, 0.7 and 0.9.
          const double fuss = z[1][k] + s * (z[0][k] - z[1][k]);
          const double kopf = z[2][k] + s * (z[3][k] - z[2][k]);
          p[std::size_t(k)] = fuss + t * (kopf - fuss);
        }
        for (const Dreieck3D& d : flaechen) {
          const std::optional<double> w = Strahl(p, d.e[0].p, d.e[1].p, d.e[2].p);
          // The small margin below 1 keeps a face in the label's own plane from counting as in
          // front of it through rounding.
          if (w && *w > 0 && *w < 1 - 1e-6) {
            ++verdeckt;
            // A point counts once, however many faces lie in front of it, so the result is at most
            // 25 per glyph.
            break;
          }
        }
      }
    }
  }
  return verdeckt;
}

namespace {

using Punkt2 = std::array<double, 2>;

// Whether two convex polygons overlap by more than `toleranz` along every
// axis of their edges (separating axes).
bool KonvexUeberlappen(const std::vector<Punkt2>& a, const std::vector<Punkt2>& b,
                       double toleranz) {
  // The edges of both polygons have to supply axes, because the separating one may belong to
  // either of them.
  for (const auto* poly : {&a, &b}) {
    const std::size_t n = poly->size();
    for (std::size_t i = 0; i < n; ++i) {
      const Punkt2& p = (*poly)[i];
      const Punkt2& q = (*poly)[(i + 1) % n];
      double nx = q[1] - p[1], ny = p[0] - q[0];
      const double l = std::hypot(nx, ny);
      // Corners that fall together give an edge without direction, which would divide by zero
      // below.
      if (l == 0) continue;
      nx /= l, ny /= l;
      const auto spanne = [&](const std::vector<Punkt2>& v) {
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (const Punkt2& r : v) {
          const double d = r[0] * nx + r[1] * ny;
          lo = std::min(lo, d), hi = std::max(hi, d);
        }
        return std::pair{lo, hi};
      };
      const auto [alo, ahi] = spanne(a);
      const auto [blo, bhi] = spanne(b);
      // One axis with too little overlap settles it. Spans 0 to 10 and 9.7 to 20 share only 0.3,
      // so with a tolerance of 0.5 the polygons don't count as overlapping. Since the axis has
      // unit length, the tolerance is in pixels.
      if (std::min(ahi, bhi) - std::max(alo, blo) <= toleranz) return false;
    }
  }
  return true;
}

}  // namespace

bool Ueberdecken(const Label3D& a, const Label3D& b, int breite, int hoehe, double toleranz) {
  const double ty = std::tan(std::numbers::pi / 8);
  const double tx = ty * breite / hoehe;
  const auto pixel = [&](const Vec3& p) {
    const double tiefe = -p[2];
    return Punkt2{(p[0] / tiefe / tx + 1) * breite / 2, (1 - p[1] / tiefe / ty) * hoehe / 2};
  };
  const auto flaechen = [&](const Label3D& l) {
    std::vector<std::vector<Punkt2>> out;
    // The plate stands for the whole label when there is one. Without it each glyph is tested on
    // its own, and one overlapping pair is enough.
    if (l.mitPlatte) {
      out.push_back(
          {pixel(l.platte[0]), pixel(l.platte[1]), pixel(l.platte[2]), pixel(l.platte[3])});
    } else {
      for (const auto& z : l.zellen) {
        out.push_back({pixel(z[0]), pixel(z[1]), pixel(z[2]), pixel(z[3])});
      }
    }
    return out;
  };
  for (const auto& p : flaechen(a)) {
    for (const auto& q : flaechen(b)) {
      if (KonvexUeberlappen(p, q, toleranz)) return true;
    }
  }
  return false;
}

double Masslinie::Laenge() const {
  return Betrag(Vec3{p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]});
}

std::vector<Masslinie> Masslinien(const Szene3D& szene) {
  std::vector<Masslinie> out;
  const auto& b = szene.bloecke;
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Six corners are three lines: the dimension line itself, then its two ticks. The line's
    // second corner becomes p0 and its first p1.
    if (b[i].modus != GL_LINES || b[i].ecken.size() != 6) continue;
    Masslinie m;
    m.p0 = b[i].ecken[1].p;
    m.p1 = b[i].ecken[0].p;
    // After the two arrowheads (and the label's plate, with readable labels).
    for (std::size_t k = i + 1; k < b.size() && k <= i + 4; ++k) {
      // Looks at most four blocks ahead, enough for two arrowheads, a plate and the glyphs. If no
      // textured quads turn up by then, the text stays empty.
      if (b[k].modus == GL_QUADS && b[k].textur2D) {
        m.text = Text(b[k]);
        break;
      }
    }
    out.push_back(m);
  }
  return out;
}

std::vector<Lastpfeil> Lastpfeile(const Szene3D& szene) {
  std::vector<Lastpfeil> out;
  const auto& b = szene.bloecke;
  for (std::size_t i = 0; i < b.size(); ++i) {
    // An arrow is a block that reads as exactly one '^'. Such a block has at least four corners,
    // so the loop over the front quad below stays in range.
    if (b[i].modus != GL_QUADS || !b[i].textur2D || Text(b[i]) != "^") continue;
    Lastpfeil p;
    Vec3 oben{0, 0, 0}, alle{0, 0, 0};
    int n = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const Ecke3D& e = b[i].ecken[k];
      for (int a = 0; a < 3; ++a) alle[a] += e.p[a] / 4;
      if (e.t == 0.75f) {
        for (int a = 0; a < 3; ++a) oben[a] += e.p[a];
        ++n;
      }
    }
    p.mitte = alle;
    // The tip direction runs from the centre to the middle of the top edge, so its length is half
    // the arrow's height. For a quad from y = 0 to y = 2 with its top at 2 it is (0, 1, 0);
    // without a top corner it stays zero.
    for (int a = 0; a < 3; ++a) p.spitze[a] = n > 0 ? oben[a] / n - alle[a] : 0;
    // The label follows, with readable labels after its plate.
    std::size_t k = i + 1;
    if (k < b.size() && b[k].modus == GL_QUADS && !b[k].textur2D) ++k;
    if (k < b.size() && b[k].textur2D) p.text = Text(b[k]);
    out.push_back(p);
  }
  return out;
}

void SchieneOhneMasseAnmelden(TGrafik& g) {
  g.SzeneAnmelden({"SchieneOhneMasse",
                   [](const TFertigteilBasis& f) {
                     // Restricts the scene to channel elements, which is what makes the
                     // static_cast in the drawing function valid.
                     return dynamic_cast<const TSchieneFertigteil*>(&f) != nullptr;
                   },
                   100, true,
                   [](TGrafik& grafik, const TFertigteilBasis& f, int32_t faktor) {
                     const auto& e = static_cast<const TSchieneFertigteil&>(f);
                     grafik.G3_FarbeEdelstahl();
                     G3_Schiene(grafik, e.VKA, faktor);
                     // Starts at the channel's left end; each raster value is the distance from
                     // the previous position. With length 300, faktor 100 and distances 50 and
                     // 200, x goes from -1.5 to -1 and then 1.
                     float x = -(e.VKA.GetLaenge() / 2) / float(faktor);
                     for (const float abstand : e.Schraubenraster) {
                       x += abstand / float(faktor);
                       // A distance of zero or less draws no screw, so two screws never land on
                       // the same spot through a zero entry.
                       if (abstand > 0) G3_Schraube(grafik, e.VTR, x, 0, 0, faktor);
                     }
                     G3_SFertigteil(grafik, e, faktor);
                   }},
                  true);
}

}  // namespace karvelo::test
