#include "graphics/szenen/FertigteilSchale.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/Text.h"
#include "graphics/Grafik.h"
#include "graphics/primitive/Primitive.h"
#include "graphics/primitive/Rechteck.h"
#include "graphics/szenen/Gesamtmasse.h"
#include "model/panel/Fertigteil.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Raster.h"
#include "model/panel/Verformung.h"
#include "model/panel/WindAnker.h"

namespace karvelo {
namespace {

constexpr float kGrau = 0.55f;         // faces, edges, facing
constexpr float kGrauLaibung = 0.53f;  // reveals of an opening
constexpr float kGrauAufdickung = 0.59f;

// A form element clipped to the panel face, in mm from the panel centre.
// Depth 0 marks an opening (or the square of a wind anchor).
struct Rechteck {
  float x1, x2, y1, y2;  // left, right, lower, upper edge
  float pz, tiefe;       // z position (0: inner face), depth
  bool windAnker;
};

// Equal at a thousandth of a millimetre, as the face grids compare.
bool Gleich(float a, float b) {
  return RoundHalfEven(double(a) * 1000.0) == RoundHalfEven(double(b) * 1000.0);
}

// The form clipped to the face [-B/2, B/2] x [-H/2, H/2]; false when nothing
// of it (or no finite value) remains.
bool Zuschneiden(float px, float py, float vb, float vh, float B, float H, Rechteck& r) {
  if (!(std::isfinite(px) && std::isfinite(py) && std::isfinite(vb) && std::isfinite(vh))) {
    return false;
  }
  r.x1 = std::max(px - vb, -B / 2);
  r.x2 = std::min(px + vb, B / 2);
  r.y1 = std::max(py - vh, -H / 2);
  r.y2 = std::min(py + vh, H / 2);
  return r.x2 > r.x1 && r.y2 > r.y1;
}

// Two entries per rectangle: the left edge with its width, the right edge
// with width 0; both with the lower edge, the height and the depth.
void Eintragen(TRaster& raster, const Rechteck& r, float z) {
  raster.Add(r.x1, r.y1, z, r.x2 - r.x1, r.y2 - r.y1, r.tiefe);
  raster.Add(r.x2, r.y1, z, 0, r.y2 - r.y1, r.tiefe);
}

class Schale {
 public:
  Schale(TGrafik& g, const TFertigteil& ft, float f)
      : g_(g), gl_(g.Gl()), f_(f), B_(ft.GetBreite()), H_(ft.GetHoehe()) {
    b_ = B_ / 2 / f;
    h_ = H_ / 2 / f;
    d_ = ft.GetDicke() / f;
    const float riemchen = ft.GetRiemchenDicke();
    r_ = riemchen > 0 && std::isfinite(riemchen) ? riemchen / f : 0;
    if (const auto* hz = dynamic_cast<const TFertigteilHZ*>(&ft)) WindAnkerSammeln(*hz);
    for (const TVerformung& form : ft.Form) {
      float px, py, pz, vh, vb, vd;
      G3_VerformungMasse(form, px, py, pz, vh, vb, vd);
      Rechteck r{};
      if (!std::isfinite(pz) || !std::isfinite(vd) || !Zuschneiden(px, py, vb, vh, B_, H_, r)) {
        continue;
      }
      r.pz = pz;
      r.tiefe = vd;
      r.windAnker = false;
      formen_.push_back(r);
    }
  }

  bool Gueltig() const {
    return std::isfinite(b_) && std::isfinite(h_) && std::isfinite(d_) && b_ > 0 && h_ > 0 &&
           d_ > 0;
  }

  void Zeichnen() {
    gl_.PushMatrix();
    gl_.Enable(GlCapability::Blend);
    gl_.BlendFunc(GL_SRC_ALPHA, GL_SRC_COLOR);
    gl_.BindTexture(g_.TexturFertigteil());
    gl_.Enable(GlCapability::Texture2D);
    gl_.MatrixMode(GL_TEXTURE);
    gl_.LoadIdentity();
    gl_.MatrixMode(GL_MODELVIEW);
    Grau(kGrau);

    TRaster innen, aussen;
    gl_.Begin(GlPrimitive::Quads);
    for (const Rechteck& r : wind_) {
      Eintragen(innen, r, 0);
      Eintragen(aussen, r, -d_ * f_);
    }
    for (const Rechteck& r : formen_) {
      if (r.tiefe == 0) {
        Eintragen(innen, r, 0);
        Eintragen(aussen, r, -d_ * f_);
      } else if (r.pz == 0) {
        Eintragen(innen, r, 0);
      } else {
        Eintragen(aussen, r, -d_ * f_);
      }
      Grau(r.tiefe > 0 ? kGrauAufdickung : kGrauLaibung);
      if (r.tiefe == 0) {
        BetonLaibungen(r);
      } else {
        Aufdickung(r);
      }
    }
    Grau(kGrau);
    Flaeche(innen, 0, 1);
    gl_.End();

    WindLoecher(0, 1);
    gl_.Begin(GlPrimitive::Quads);
    Kanten(0, -d_, false);
    gl_.End();

    if (r_ > 0) gl_.BindTexture(g_.TexturKlinker());
    gl_.Begin(GlPrimitive::Quads);
    Flaeche(aussen, -d_ - r_, -1);
    gl_.End();
    WindLoecher(-d_ - r_, -1);

    gl_.Begin(GlPrimitive::Quads);
    if (r_ > 0) {
      Kanten(-d_, -d_ - r_, true);
      RiemchenLaibungen();
    }
    gl_.End();

    gl_.Disable(GlCapability::Texture2D);
    gl_.Disable(GlCapability::Blend);
    gl_.PopMatrix();
  }

 private:
  void Grau(float v) { gl_.Color(v, v, v, 1); }

  void WindAnkerSammeln(const TFertigteilHZ& hz) {
    auto paar = [&](const TBauteil& erster, const TBauteil& zweiter) {
      if (dynamic_cast<const TWindAnker*>(&erster) == nullptr) return;
      for (const TBauteil* teil : {&erster, &zweiter}) {
        const auto* wa = dynamic_cast<const TWindAnker*>(teil);
        if (wa == nullptr) continue;
        const TVerformung form = G3_WindAnkerZuForm(*wa);
        Rechteck r{};
        if (!Zuschneiden(form.GetPosX(), form.GetPosY(), form.GetBreite() / 2, form.GetHoehe() / 2,
                         B_, H_, r)) {
          continue;
        }
        r.pz = 0;
        r.tiefe = 0;
        r.windAnker = true;
        wind_.push_back(r);
        windAnker_.push_back(wa);
      }
    };
    paar(hz.DZo1(), hz.DZo2());
    paar(hz.DZu1(), hz.DZu2());
  }

  enum class Seite { Oben, Rechts, Unten, Links };

  // The stretches (mm, ascending) of one side of the opening `o` behind
  // which there is concrete: the parts of the side where no other opening
  // or wind-anchor square lies just outside it. Overlapping or adjoining
  // openings thus show one hole without reveals inside it.
  std::vector<std::pair<float, float>> Offen(const Rechteck& o, Seite seite) const {
    const bool waagerecht = seite == Seite::Oben || seite == Seite::Unten;
    const float von = waagerecht ? o.x1 : o.y1;
    const float bis = waagerecht ? o.x2 : o.y2;
    std::vector<std::pair<float, float>> verdeckt;
    auto pruefen = [&](const Rechteck& n) {
      if (&n == &o || n.tiefe != 0) return;
      bool dahinter = false;
      switch (seite) {
        case Seite::Oben:
          dahinter = n.y1 <= o.y2 && o.y2 < n.y2;
          break;
        case Seite::Unten:
          dahinter = n.y1 < o.y1 && o.y1 <= n.y2;
          break;
        case Seite::Rechts:
          dahinter = n.x1 <= o.x2 && o.x2 < n.x2;
          break;
        case Seite::Links:
          dahinter = n.x1 < o.x1 && o.x1 <= n.x2;
          break;
      }
      if (!dahinter) return;
      const float a = std::max(von, waagerecht ? n.x1 : n.y1);
      const float e = std::min(bis, waagerecht ? n.x2 : n.y2);
      if (e > a) verdeckt.emplace_back(a, e);
    };
    for (const Rechteck& n : formen_) pruefen(n);
    for (const Rechteck& n : wind_) pruefen(n);
    std::vector<std::pair<float, float>> offen;
    Stuecke(verdeckt, von, bis, [&](float a, float e) { offen.emplace_back(a, e); });
    return offen;
  }

  // The reveals of an opening from z0 to z1 (upper, right, lower, left
  // side), only where there is concrete behind them and not on a side that
  // lies on the panel edge. Normals point into the opening. `tex(x, y, z,
  // waagerecht, s, t)` gives the texture coordinates.
  template <class Tex>
  void Laibungen(const Rechteck& r, float z0, float z1, Tex tex) {
    const float f = f_;
    auto oben = [&](float x, float y, float z, float& s, float& t) {
      return tex(x, y, z, true, s, t);
    };
    auto seite = [&](float x, float y, float z, float& s, float& t) {
      return tex(x, y, z, false, s, t);
    };
    if (!Gleich(r.y2, H_ / 2)) {
      for (const auto& [a, e] : Offen(r, Seite::Oben)) {
        RechteckQuad(gl_, Achse::Y, r.y2 / f, z0, z1, a / f, e / f, -1, oben);
      }
    }
    if (!Gleich(r.x2, B_ / 2)) {
      for (const auto& [a, e] : Offen(r, Seite::Rechts)) {
        RechteckQuad(gl_, Achse::X, r.x2 / f, a / f, e / f, z0, z1, -1, seite);
      }
    }
    if (!Gleich(r.y1, -H_ / 2)) {
      for (const auto& [a, e] : Offen(r, Seite::Unten)) {
        RechteckQuad(gl_, Achse::Y, r.y1 / f, z0, z1, a / f, e / f, 1, oben);
      }
    }
    if (!Gleich(r.x1, -B_ / 2)) {
      for (const auto& [a, e] : Offen(r, Seite::Links)) {
        RechteckQuad(gl_, Achse::X, r.x1 / f, a / f, e / f, z0, z1, 1, seite);
      }
    }
  }

  // The reveals in the concrete: (x, z) on the upper and lower side, (z, y)
  // on the left and right side.
  void BetonLaibungen(const Rechteck& r) {
    Laibungen(r, 0, -d_, [](float x, float y, float z, bool waagerecht, float& s, float& t) {
      s = waagerecht ? x : z;
      t = waagerecht ? z : y;
      return true;
    });
  }

  // The box of a thickening: on the inner face from z = 0 towards +z, on the
  // outer face from z = -(z position) towards -z. A negative depth makes a
  // recess, its sides facing into it.
  void Aufdickung(const Rechteck& r) {
    const float f = f_;
    const float t = r.tiefe / f;
    const int s = r.tiefe > 0 ? 1 : -1;
    const bool innenSeite = r.pz == 0;
    const float z0 = innenSeite ? 0.0f : -r.pz / f;
    const float z1 = innenSeite ? t : z0 - t;
    const float x1 = r.x1 / f, x2 = r.x2 / f, y1 = r.y1 / f, y2 = r.y2 / f;
    auto xy = [](float x, float y, float, float& u, float& v) {
      u = x;
      v = y;
      return true;
    };
    auto xz = [](float x, float, float z, float& u, float& v) {
      u = x;
      v = z;
      return true;
    };
    auto zy = [](float, float y, float z, float& u, float& v) {
      u = z;
      v = y;
      return true;
    };
    RechteckQuad(gl_, Achse::Z, z1, x1, x2, y1, y2, innenSeite ? 1 : -1, xy);
    RechteckQuad(gl_, Achse::Y, y2, z0, z1, x1, x2, s, xz);
    RechteckQuad(gl_, Achse::X, x2, y1, y2, z0, z1, s, zy);
    RechteckQuad(gl_, Achse::Y, y1, z0, z1, x1, x2, -s, xz);
    RechteckQuad(gl_, Achse::X, x1, y1, y2, z0, z1, -s, zy);
  }

  // A main face in the plane z (inner: richtung 1, outer: -1): swept along x
  // between the grid's x positions, each strip filled from bottom to top
  // around the rectangles that span it.
  void Flaeche(TRaster& raster, float z, int richtung) {
    const float f = f_, b = b_, h = h_;
    gl_.Normal(0, 0, float(richtung));
    auto tex = [](float x, float y, float, float& s, float& t) {
      s = x / 2;
      t = y / 2;
      return true;
    };
    auto streifen = [&](float x0, float x1, float y0, float y1) {
      x0 = std::max(x0, -b);
      x1 = std::min(x1, b);
      y0 = std::max(y0, -h);
      y1 = std::min(y1, h);
      if (x1 > x0 && y1 > y0) RechteckQuad(gl_, Achse::Z, z, x0, x1, y0, y1, richtung, tex);
    };
    float xprev = -b;
    for (std::size_t i = 0; i < raster.Raster.size(); ++i) {
      const float X = raster.Raster[i].X;
      const float xcur = X / f;
      raster.AktivSetzen(X);
      float ylow = -h, ytop = -h;
      for (int32_t k : raster.aktiv) {
        const TPunkt& p = raster.Raster[static_cast<std::size_t>(k)];
        ytop = std::max(ytop, p.Y / f);
        if (ytop > ylow) streifen(xprev, xcur, ylow, ytop);
        ylow = std::max(ylow, (p.Y + p.H) / f);
      }
      streifen(xprev, xcur, ylow, h);
      xprev = xcur;
    }
    streifen(xprev, b, -h, h);
  }

  // The pieces of one panel edge left between the openings that reach it:
  // openings in ascending order of their start; the running maximum of their
  // ends, so an opening lying inside a longer one on the same edge does not
  // bring the edge face back.
  template <class Ausgabe>
  static void Stuecke(std::vector<std::pair<float, float>> loecher, float von, float bis,
                      Ausgabe ausgabe) {
    std::sort(loecher.begin(), loecher.end());
    float start = von;
    for (const auto& [a, e] : loecher) {
      if (a > start) ausgabe(start, a);
      start = std::max(start, e);
    }
    if (bis > start) ausgabe(start, bis);
  }

  // The four edge faces (upper, right, lower, left) from z0 to z1, cut where
  // openings or wind-anchor squares reach the edge.
  void Kanten(float z0, float z1, bool riemchen) {
    const float f = f_, b = b_, h = h_, d = d_;
    std::vector<std::pair<float, float>> oben, rechts, unten, links;
    auto sammeln = [&](const Rechteck& r) {
      if (r.tiefe != 0) return;
      if (Gleich(r.y2, H_ / 2)) oben.emplace_back(r.x1 / f, r.x2 / f);
      if (Gleich(r.x2, B_ / 2)) rechts.emplace_back(r.y1 / f, r.y2 / f);
      if (Gleich(r.y1, -H_ / 2)) unten.emplace_back(r.x1 / f, r.x2 / f);
      if (Gleich(r.x1, -B_ / 2)) links.emplace_back(r.y1 / f, r.y2 / f);
    };
    for (const Rechteck& r : wind_) sammeln(r);
    for (const Rechteck& r : formen_) sammeln(r);
    const float tiefe = riemchen ? d : 0;
    auto waagerecht = [tiefe](float x, float, float z, float& s, float& t) {
      s = x / 2;
      t = (z + tiefe) / 2;
      return true;
    };
    auto senkrecht = [tiefe](float, float y, float z, float& s, float& t) {
      s = (z + tiefe) / 2;
      t = y / 2;
      return true;
    };
    Stuecke(oben, -b, b,
            [&](float a, float e) { RechteckQuad(gl_, Achse::Y, h, z1, z0, a, e, 1, waagerecht); });
    Stuecke(rechts, -h, h,
            [&](float a, float e) { RechteckQuad(gl_, Achse::X, b, a, e, z1, z0, 1, senkrecht); });
    Stuecke(unten, -b, b, [&](float a, float e) {
      RechteckQuad(gl_, Achse::Y, -h, z1, z0, a, e, -1, waagerecht);
    });
    Stuecke(links, -h, h, [&](float a, float e) {
      RechteckQuad(gl_, Achse::X, -b, a, e, z1, z0, -1, senkrecht);
    });
  }

  // The reveals of every opening in the brick facing, from z = -d to
  // -d - r: (x/2, q) on the upper and lower side, (q, y/2) on the left and
  // right side, q running from -r/2 at the concrete to 0 at the outer face.
  void RiemchenLaibungen() {
    const float d = d_, r = r_;
    for (const Rechteck& o : formen_) {
      if (o.tiefe != 0) continue;
      Laibungen(o, -d, -d - r,
                [d, r](float x, float y, float z, bool waagerecht, float& s, float& t) {
                  const float q = -(z + d + r) / 2;
                  s = waagerecht ? x / 2 : q;
                  t = waagerecht ? q : y / 2;
                  return true;
                });
    }
  }

  // The ring faces that fill the wind-anchor squares of one main face.
  void WindLoecher(float z, int richtung) {
    for (const TWindAnker* wa : windAnker_) {
      G3_WindAnker_BetonAusschnitt(g_, wa->GetPosX() / f_, wa->GetPosY() / f_, z,
                                   wa->GetRohr_Durchmesser() / 2 / f_, richtung);
    }
  }

  TGrafik& g_;
  GlApi& gl_;
  float f_;
  float B_, H_;  // mm
  float b_ = 0, h_ = 0, d_ = 0, r_ = 0;
  std::vector<Rechteck> formen_;  // in the order of the panel's list
  std::vector<Rechteck> wind_;    // squares of the wind anchors
  std::vector<const TWindAnker*> windAnker_;
};

}  // namespace

void G3_Fertigteil(TGrafik& g, const TFertigteil& FT, int32_t Faktor) {
  if (Faktor <= 0) return;
  Schale schale(g, FT, float(Faktor));
  if (!schale.Gueltig()) return;
  schale.Zeichnen();
}

}  // namespace karvelo
