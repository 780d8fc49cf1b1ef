// Fitting the camera to what a frame draws: the frame is drawn once into a
// backend that only follows the model-view matrix and keeps every corner
// where the eye sees it; the camera distance and pan then follow from the
// corners and the field of view in closed form.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "graphics/Grafik.h"

namespace {

using Mat = std::array<double, 16>;  // column-major like OpenGL

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

constexpr Mat kEinheit = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Draws nothing: keeps the corners of every primitive and the bounding
// corners of every GLU quadric, transformed by the model-view matrix of
// their time. Matrix calls on the projection and texture stacks leave the
// model-view matrix alone, as in OpenGL.
class GlUmriss final : public karvelo::GlApi {
 public:
  std::vector<std::array<double, 3>> punkte;

  void Begin(karvelo::GlPrimitive) override {}
  void End() override {}
  void Vertex(float x, float y, float z) override { Punkt(x, y, z); }
  void Normal(float, float, float) override {}
  void TexCoord(float, float) override {}
  void Color(float, float, float, float) override {}
  void PushMatrix() override {
    if (modelview_) stapel_.push_back(stapel_.back());
  }
  void PopMatrix() override {
    if (modelview_ && stapel_.size() > 1) stapel_.pop_back();
  }
  void LoadIdentity() override {
    if (modelview_) stapel_.back() = kEinheit;
  }
  void Translate(float x, float y, float z) override {
    Mat m = kEinheit;
    m[12] = x, m[13] = y, m[14] = z;
    Mal(m);
  }
  void Rotate(float grad, float x, float y, float z) override {
    const double len = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    if (len == 0) return;
    const double ux = x / len, uy = y / len, uz = z / len;
    const double a = grad * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a), t = 1 - c;
    Mat m = kEinheit;
    m[0] = t * ux * ux + c, m[1] = t * ux * uy + s * uz, m[2] = t * ux * uz - s * uy;
    m[4] = t * ux * uy - s * uz, m[5] = t * uy * uy + c, m[6] = t * uy * uz + s * ux;
    m[8] = t * ux * uz + s * uy, m[9] = t * uy * uz - s * ux, m[10] = t * uz * uz + c;
    Mal(m);
  }
  void Scale(float x, float y, float z) override {
    Mat m = kEinheit;
    m[0] = x, m[5] = y, m[10] = z;
    Mal(m);
  }
  void Enable(karvelo::GlCapability) override {}
  void Disable(karvelo::GlCapability) override {}
  void LineWidth(float) override {}
  void BindTexture(unsigned int) override {}
  void ClearColor(float, float, float, float) override {}
  void Clear(GLbitfield) override {}
  void BlendFunc(GLenum, GLenum) override {}
  void AlphaFunc(GLenum, float) override {}
  void DepthMask(bool) override {}
  void MatrixMode(GLenum mode) override { modelview_ = mode == GL_MODELVIEW; }
  void Viewport(int, int, int, int) override {}
  void Perspective(double, double, double, double) override {}
  void Light(GLenum, GLenum, const float*) override {}
  void Material(GLenum, GLenum, const float*) override {}
  void Material(GLenum, GLenum, float) override {}
  GLuint GenTexture() override { return 0; }
  void DeleteTexture(GLuint) override {}
  void TexParameter(GLenum, GLint) override {}
  void Build2DMipmaps(GLenum, int, int, const uint8_t*) override {}
  // A quadric stands along +Z from the origin: the corners of the squares
  // round its end circles hold it.
  void Cylinder(double unten, double oben, double hoehe, int, int) override {
    Quadrat(unten, 0);
    Quadrat(oben, hoehe);
  }
  void Disk(double, double aussen, int, int) override { Quadrat(aussen, 0); }
  void PartialDisk(double, double aussen, int, int, double, double) override { Quadrat(aussen, 0); }
  void Sphere(double r, int, int) override {
    Quadrat(r, -r);
    Quadrat(r, r);
  }
  GLenum GetError() override { return GL_NO_ERROR; }
  int ModelviewStackDepth() override { return static_cast<int>(stapel_.size()); }

 private:
  void Mal(const Mat& r) {
    if (!modelview_) return;
    const Mat l = stapel_.back();
    Mat out{};
    for (int c = 0; c < 4; ++c) {
      for (int z = 0; z < 4; ++z) {
        double s = 0;
        for (int k = 0; k < 4; ++k) s += l[k * 4 + z] * r[c * 4 + k];
        out[c * 4 + z] = s;
      }
    }
    stapel_.back() = out;
  }
  void Punkt(double x, double y, double z) {
    const Mat& m = stapel_.back();
    punkte.push_back({m[0] * x + m[4] * y + m[8] * z + m[12],
                      m[1] * x + m[5] * y + m[9] * z + m[13],
                      m[2] * x + m[6] * y + m[10] * z + m[14]});
  }
  void Quadrat(double r, double z) {
    r = std::abs(r);
    for (const double sx : {-r, r}) {
      for (const double sy : {-r, r}) Punkt(sx, sy, z);
    }
  }

  std::vector<Mat> stapel_{kEinheit};
  bool modelview_ = true;
};

}  // namespace

TGrafik::Kamera TGrafik::Einpassung(int Width, int Height, const TFertigteilBasis* F) {
  Kamera k;
  k.distance = distance, k.posX = posX, k.posY = posY;
  if (Width <= 0 || Height <= 0) return k;
  k.distance = kStartDistanz, k.posX = 0, k.posY = 0;

  // Labels that keep a size on the screen grow with the distance, and the
  // fitted distance with them: the fit f(D) with the labels sized for the
  // distance D is solved for f(D) = D (secant steps from the fit with
  // labels at their scene size). The camera is the fit for a distance a
  // little beyond that, so the labels of the frame, sized for the camera's
  // own (not larger) distance, are no larger than those fitted.
  const std::optional<Kamera> erste = EinpassungBei(Width, Height, F, kNaN);
  if (!erste) return k;
  if (mindestSchrift_ <= 0) return *erste;
  const auto f = [&](double D) -> std::optional<double> {
    const std::optional<Kamera> c = EinpassungBei(Width, Height, F, float(D));
    if (!c) return std::nullopt;
    return double(c->distance);
  };
  double x0 = erste->distance;
  std::optional<double> f0 = f(x0);
  if (!f0) return *erste;
  double y0 = *f0 - x0, x1 = *f0;
  for (int runde = 0; runde < 12; ++runde) {
    const std::optional<double> f1 = f(x1);
    if (!f1) break;
    const double y1 = *f1 - x1;
    if (std::abs(y1) <= 1e-5 * std::abs(x1)) break;
    const double nenner = y1 - y0;
    double x2 = std::abs(nenner) > 1e-12 ? x1 - y1 * (x1 - x0) / nenner : *f1;
    // A step that leaves the bracket of a fixed point is taken as a plain
    // one.
    if (!std::isfinite(x2) || x2 <= 0) x2 = *f1;
    x0 = x1, y0 = y1, x1 = x2;
  }
  // The camera must not be farther than the distance its labels were sized
  // for (labels grow with the distance); when it is, the fit is taken again
  // for its own distance until it is not.
  double ziel = x1 * (1 + 1e-3);
  std::optional<Kamera> k2 = EinpassungBei(Width, Height, F, float(ziel));
  for (int runde = 0; k2 && k2->distance > ziel && runde < 40; ++runde) {
    ziel = double(k2->distance) * (1 + 1e-3);
    k2 = EinpassungBei(Width, Height, F, float(ziel));
  }
  return k2 ? *k2 : *erste;
}

std::optional<TGrafik::Kamera> TGrafik::EinpassungBei(int Width, int Height,
                                                      const TFertigteilBasis* F,
                                                      float labelDistanz) {
  // The frame at the start angles, unpanned, its model origin in the eye:
  // the corners come out as the camera's turn alone places them. Drawn in
  // full detail, and the brick facing is not uploaded into the outline;
  // labels take the size they have at `labelDistanz`.
  GlUmriss umriss;
  {
    struct Zurueck {
      TGrafik& g;
      karvelo::GlApi* gl;
      float ax, ay, d, x, y;
      int hoehe;
      bool drehung;
      ~Zurueck() {
        g.gl_ = gl, g.angle_x = ax, g.angle_y = ay, g.distance = d, g.posX = x, g.posY = y;
        g.hoehe_ = hoehe, g.schieneDrehung_ = drehung, g.umriss_ = false;
        g.umrissDistanz_ = kNaN;
      }
    } zurueck{*this, gl_, angle_x, angle_y, distance, posX, posY, hoehe_, schieneDrehung_};
    gl_ = &umriss;
    umriss_ = true;
    umrissDistanz_ = labelDistanz;
    angle_x = 0, angle_y = kStartWinkel, distance = 0, posX = 0, posY = 0;
    G3_Grafik(Width, Height, F);
  }
  if (umriss.punkte.empty()) return std::nullopt;

  // A corner (x, y, z) lies in the view when |x + posX| <= tx (d - z) and
  // |y + posY| <= ty (d - z), tx and ty the tangents of the half fields.
  // With A = max(x / tx + z) and B = max(-x / tx + z) the least distance is
  // (A + B) / 2 at the pan tx (B - A) / 2; the same holds upwards. The
  // tangents are a little smaller than the field's, so nothing touches the
  // edge.
  const double ty = std::tan(std::numbers::pi / 8) * kRand;
  const double tx = ty * static_cast<double>(Width) / static_cast<double>(Height);
  constexpr double kMinus = -std::numeric_limits<double>::infinity();
  double a = kMinus, b = kMinus, c = kMinus, d = kMinus, vorn = kMinus;
  for (const auto& p : umriss.punkte) {
    if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) continue;
    a = std::max(a, p[0] / tx + p[2]);
    b = std::max(b, -p[0] / tx + p[2]);
    c = std::max(c, p[1] / ty + p[2]);
    d = std::max(d, -p[1] / ty + p[2]);
    vorn = std::max(vorn, p[2]);
  }
  if (!std::isfinite(a) || !std::isfinite(vorn)) return std::nullopt;
  // Never closer than the near plane allows for the front-most corner.
  const double dist = std::max({(a + b) / 2, (c + d) / 2, vorn + 2 * double(kNearClipping)});
  Kamera k;
  k.distance = static_cast<float>(dist);
  k.posX = static_cast<float>(tx * (b - a) / 2);
  k.posY = static_cast<float>(ty * (d - c) / 2);
  return k;
}

void TGrafik::Einpassen(int Width, int Height, const TFertigteilBasis* F) {
  const Kamera k = Einpassung(Width, Height, F);
  angle_x = 0;
  angle_y = kStartWinkel;
  distance = k.distance;
  posX = k.posX;
  posY = k.posY;
}
