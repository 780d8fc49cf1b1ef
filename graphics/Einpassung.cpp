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
  if (Width <= 0 || Height <= 0) return AktuelleKamera();
  // Labels at their scene size first: without readable labels that is the
  // fit.
  std::optional<Kamera> erste = EinpassungBei(Width, Height, F, kNaN, true);
  if (!erste) return Kamera{kStartDistanz, 0, 0, 1};
  if (mindestSchrift_ <= 0) return *erste;
  // Where nothing better holds, the labels keep their scene size (a label
  // share of 0).
  erste->schrift = 0;

  // Readable labels grow with the distance L they are sized for, and the
  // fitted distance G(L) with them. The object comes first: the camera
  // stands no farther than the fit of the object alone allows for its
  // share of the view (`grenze`), whatever the labels ask. Within that the
  // labels are readable: sized for the least L whose fit is no farther
  // than L, so that the camera shows them at least at that size. Where no
  // such L is left up to the bound (the labels would crowd the object out
  // of a narrow view), they give way: they are drawn at the largest share
  // of their readable size for the bound whose fit keeps it.
  const std::optional<Kamera> objekt = EinpassungBei(Width, Height, F, kNaN, false);
  const double grenze =
      objekt ? double(objekt->distance) / kObjektAnteil : std::numeric_limits<double>::infinity();
  if (!(double(erste->distance) < grenze)) return *erste;
  const auto G = [&](double L) { return EinpassungBei(Width, Height, F, float(L), true); };
  // Where `wert`(x, messen(x)) changes sign, by regula falsi (the Illinois
  // form, which keeps both ends moving) between `a`, where it is above 0,
  // and `b`, where it is not; each step keeps the bracket. The last such b
  // with its fit (`gut` as long as no step reached one).
  struct Stelle {
    double x;
    std::optional<Kamera> k;
  };
  const auto eingrenzen = [](double a, double fa, double b, double fb, std::optional<Kamera> gut,
                             auto messen, auto wert) {
    constexpr double kGenau = 1e-3;
    int zuletzt = 0;
    for (int runde = 0; runde < 40 && std::abs(b - a) > kGenau * std::max(a, b); ++runde) {
      double x = b - fb * (b - a) / (fb - fa);
      if (!(x > std::min(a, b) && x < std::max(a, b))) x = (a + b) / 2;
      const std::optional<Kamera> c = messen(x);
      const double fx = c ? wert(x, *c) : std::numeric_limits<double>::infinity();
      if (fx <= 0) {
        b = x, fb = fx, gut = c;
        if (zuletzt < 0) fa /= 2;
        zuletzt = -1;
      } else {
        a = x, fa = fx;
        if (zuletzt > 0) fb /= 2;
        zuletzt = 1;
      }
    }
    return Stelle{b, gut};
  };
  const std::optional<Kamera> amRand = G(grenze);
  if (amRand && double(amRand->distance) <= grenze) {
    // Readable: the least L with G(L) <= L. Below the fit with labels at
    // their scene size none holds.
    const double unten = double(erste->distance);
    const std::optional<Kamera> c = G(unten);
    if (c && double(c->distance) <= unten) return *c;
    const auto ueber = [](double L, const Kamera& k) { return double(k.distance) - L; };
    return *eingrenzen(unten, c ? ueber(unten, *c) : 1.0, grenze, ueber(grenze, *amRand), amRand, G,
                       ueber)
                .k;
  }
  // The labels give way: the largest share of their readable size for the
  // bound whose fit keeps the bound, the fit with labels at their scene
  // size standing for the share 0. The share scales the labels' size
  // itself: sizing them for the distance of the model origin alone would
  // leave those at the far end of a long channel large however near the
  // eye came. The camera stands no farther than the bound, so that the
  // labels it shows at that share are no larger than those fitted.
  const auto kleiner = [&](double anteil) {
    return EinpassungBei(Width, Height, F, float(grenze), true, float(anteil));
  };
  const auto zuWeit = [grenze](double, const Kamera& k) { return double(k.distance) - grenze; };
  const Stelle s = eingrenzen(1, amRand ? zuWeit(1, *amRand) : 1.0, 0, zuWeit(0, *erste), erste,
                              kleiner, zuWeit);
  Kamera k = *s.k;
  k.schrift = float(std::clamp(s.x, 0.0, 1.0));
  return k;
}

std::optional<TGrafik::Kamera> TGrafik::EinpassungBei(int Width, int Height,
                                                      const TFertigteilBasis* F, float labelDistanz,
                                                      bool mitMassen, float labelAnteil) {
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
        g.umrissDistanz_ = kNaN, g.umrissAnteil_ = 1, g.ohneMasse_ = false;
      }
    } zurueck{*this, gl_, angle_x, angle_y, distance, posX, posY, hoehe_, schieneDrehung_};
    gl_ = &umriss;
    umriss_ = true;
    umrissDistanz_ = labelDistanz;
    umrissAnteil_ = labelAnteil;
    ohneMasse_ = !mitMassen;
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
  KameraSetzen(k);
}
