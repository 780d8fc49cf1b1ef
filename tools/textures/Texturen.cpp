// Writes the four texture pictures of the 3D view as uncompressed 24-bit BMP
// files (fair-faced concrete, precast concrete, yellow brick facing and the
// glyph atlas of the scene labels) and the four traffic-light pictures. Everything is computed from
// fixed seeds, so every build gives the same bytes; the glyphs are drawn from strokes defined here,
// not from a font of the build machine.
//
//   karvelo-texturen <output folder>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Bild {
  int w, h;
  std::vector<uint8_t> rgb;  // rows from the top, 3 bytes a texel
  Bild(int width, int height, uint8_t grau = 255)
      : w(width), h(height), rgb(std::size_t(width) * height * 3, grau) {}
  void Setzen(int x, int y, int r, int g, int b) {
    auto clamp = [](int v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    uint8_t* p = &rgb[(std::size_t(y) * w + x) * 3];
    p[0] = clamp(r);
    p[1] = clamp(g);
    p[2] = clamp(b);
  }
};

bool BmpSchreiben(const Bild& b, const std::string& pfad) {
  const uint32_t zeile = uint32_t(b.w) * 3;
  const uint32_t rest = (4 - zeile % 4) % 4;
  const uint32_t daten = (zeile + rest) * uint32_t(b.h);
  std::vector<uint8_t> out;
  auto u16 = [&](uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  out.push_back('B');
  out.push_back('M');
  u32(54 + daten);
  u32(0);
  u32(54);
  u32(40);
  u32(uint32_t(b.w));
  u32(uint32_t(b.h));
  u16(1);
  u16(24);
  u32(0);
  u32(daten);
  u32(2835);
  u32(2835);
  u32(0);
  u32(0);
  for (int y = b.h - 1; y >= 0; --y) {  // BMP rows run from the bottom
    for (int x = 0; x < b.w; ++x) {
      const uint8_t* p = &b.rgb[(std::size_t(y) * b.w + x) * 3];
      out.push_back(p[2]);
      out.push_back(p[1]);
      out.push_back(p[0]);
    }
    for (uint32_t i = 0; i < rest; ++i) out.push_back(0);
  }
  std::ofstream f(pfad, std::ios::binary);
  f.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  return bool(f);
}

// --- Deterministic noise ------------------------------------------------------

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

double Zufall(uint32_t x, uint32_t y, uint32_t seed) { return Hash(x, y, seed) / 4294967295.0; }

// Value noise in 0..1 that repeats every `periode` lattice cells, so the
// textures tile without seams.
double Rauschen(double x, double y, int periode, uint32_t seed) {
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  auto wrap = [periode](int v) { return uint32_t(((v % periode) + periode) % periode); };
  auto s = [](double t) { return t * t * (3 - 2 * t); };
  const double a = Zufall(wrap(x0), wrap(y0), seed), b = Zufall(wrap(x0 + 1), wrap(y0), seed);
  const double c = Zufall(wrap(x0), wrap(y0 + 1), seed),
               d = Zufall(wrap(x0 + 1), wrap(y0 + 1), seed);
  const double u = s(fx), v = s(fy);
  return (a * (1 - u) + b * u) * (1 - v) + (c * (1 - u) + d * u) * v;
}

double Oktaven(int x, int y, int groesse, int grundPeriode, uint32_t seed) {
  double summe = 0, gewicht = 0, amp = 1;
  for (int o = 0, periode = grundPeriode; o < 5; ++o, periode *= 2, amp *= 0.5) {
    summe += amp * Rauschen(double(x) * periode / groesse, double(y) * periode / groesse, periode,
                            seed + uint32_t(o));
    gewicht += amp;
  }
  return summe / gewicht;
}

Bild Beton(int n, int grund, uint32_t seed, int rF, int gF, int bF) {
  Bild b(n, n);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      double v = (Oktaven(x, y, n, 4, seed) - 0.5) * 60;
      // Small air pores of fair-faced concrete.
      if (Zufall(uint32_t(x), uint32_t(y), seed + 99) > 0.9985) v -= 70;
      b.Setzen(x, y, grund + rF + int(v), grund + gF + int(v), grund + bF + int(v));
    }
  }
  return b;
}

Bild Klinker(int n) {
  Bild b(n, n);
  const int reihe = 64, fuge = 8, stein = 128;
  for (int y = 0; y < n; ++y) {
    const int r = y / reihe;
    const int versatz = (r % 2) * (stein / 2);
    for (int x = 0; x < n; ++x) {
      const int xs = (x + versatz) % n;
      const int s = xs / stein;
      const bool inFuge = (y % reihe) >= reihe - fuge || (xs % stein) >= stein - fuge;
      const double feinkorn = (Oktaven(x, y, n, 32, 7) - 0.5) * 40;
      if (inFuge) {
        b.Setzen(x, y, 168 + int(feinkorn / 2), 166 + int(feinkorn / 2), 158 + int(feinkorn / 2));
      } else {
        const double ton = (Zufall(uint32_t(s), uint32_t(r), 11) - 0.5) * 40;
        b.Setzen(x, y, 226 + int(ton + feinkorn), 190 + int(ton + feinkorn),
                 104 + int(ton / 2 + feinkorn));
      }
    }
  }
  return b;
}

// --- Glyph atlas --------------------------------------------------------------

using Punkt = std::pair<double, double>;  // x from the left, y from the top, 0..1 of the cell
using Linie = std::vector<Punkt>;

Linie Bogen(double cx, double cy, double rx, double ry, double von, double bis, int n = 40) {
  Linie l;
  for (int i = 0; i <= n; ++i) {
    const double a = (von + (bis - von) * i / n) * M_PI / 180.0;
    l.emplace_back(cx + rx * std::cos(a), cy - ry * std::sin(a));
  }
  return l;
}

Linie Kette(std::initializer_list<Punkt> p) { return Linie(p); }

Linie Gedreht(const Linie& l) {
  Linie out;
  for (const auto& [x, y] : l) out.emplace_back(1 - x, 1 - y);
  return out;
}

std::vector<Linie> Ziffer(char z) {
  switch (z) {
    case '0':
      return {Bogen(0.5, 0.5, 0.3, 0.4, 0, 360)};
    case '1':
      return {Kette({{0.3, 0.28}, {0.55, 0.1}, {0.55, 0.9}}), Kette({{0.3, 0.9}, {0.8, 0.9}})};
    case '2': {
      Linie l = Bogen(0.5, 0.32, 0.3, 0.22, 160, -30);
      l.emplace_back(0.2, 0.9);
      l.emplace_back(0.82, 0.9);
      return {l};
    }
    case '3':
      return {Bogen(0.5, 0.3, 0.28, 0.2, 150, -90), Bogen(0.5, 0.7, 0.31, 0.2, 90, -150)};
    case '4':
      return {Kette({{0.65, 0.9}, {0.65, 0.1}, {0.15, 0.66}, {0.88, 0.66}})};
    case '5': {
      Linie l = Kette({{0.8, 0.1}, {0.3, 0.1}, {0.26, 0.45}});
      Linie b = Bogen(0.5, 0.66, 0.3, 0.24, 135, -145);
      l.insert(l.end(), b.begin(), b.end());
      return {l};
    }
    case '6':
      return {Bogen(0.5, 0.68, 0.28, 0.22, 0, 360), Bogen(0.78, 0.68, 0.56, 0.58, 90, 180)};
    case '7':
      return {Kette({{0.18, 0.1}, {0.82, 0.1}, {0.4, 0.9}})};
    case '8':
      return {Bogen(0.5, 0.29, 0.24, 0.19, 0, 360), Bogen(0.5, 0.7, 0.3, 0.21, 0, 360)};
    case '9':
      return {Gedreht(Bogen(0.5, 0.68, 0.28, 0.22, 0, 360)),
              Gedreht(Bogen(0.78, 0.68, 0.56, 0.58, 90, 180))};
  }
  return {};
}

double AbstandZurStrecke(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double ll = dx * dx + dy * dy;
  double t = ll > 0 ? ((px - ax) * dx + (py - ay) * dy) / ll : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  const double qx = ax + t * dx - px, qy = ay + t * dy - py;
  return std::sqrt(qx * qx + qy * qy);
}

// Draws the strokes into the cell (x0, y0, w, h) of the atlas, black on
// white, with round ends and a stroke width in texels.
void Zeichnen(Bild& b, int x0, int y0, int w, int h, const std::vector<Linie>& linien,
              double breite = 18) {
  const double r = breite / 2;
  for (const Linie& l : linien) {
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
      const double ax = x0 + l[i].first * w, ay = y0 + l[i].second * h;
      const double bx = x0 + l[i + 1].first * w, by = y0 + l[i + 1].second * h;
      const int minX = std::max(x0, int(std::floor(std::min(ax, bx) - r)));
      const int maxX = std::min(x0 + w - 1, int(std::ceil(std::max(ax, bx) + r)));
      const int minY = std::max(y0, int(std::floor(std::min(ay, by) - r)));
      const int maxY = std::min(y0 + h - 1, int(std::ceil(std::max(ay, by) + r)));
      for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
          if (AbstandZurStrecke(x + 0.5, y + 0.5, ax, ay, bx, by) <= r) b.Setzen(x, y, 0, 0, 0);
        }
      }
    }
  }
}

Bild Beschriftung() {
  Bild b(1024, 1024);
  const char reihe1[] = "12345", reihe2[] = "67890";
  for (int i = 0; i < 5; ++i) {
    Zeichnen(b, i * 192, 0, 192, 256, Ziffer(reihe1[i]));
    Zeichnen(b, i * 192, 256, 192, 256, Ziffer(reihe2[i]));
  }
  Zeichnen(b, 0, 512, 64, 256, {Kette({{0.62, 0.78}, {0.3, 0.96}})});
  // The decimal point beside the comma (texels 64..127 of row 3): a round
  // dot on the digits' foot line, bold enough to read in a small label.
  Zeichnen(b, 64, 512, 64, 256, {Kette({{0.5, 0.83}, {0.5, 0.84}})}, 40);
  // "kN" across texels 192..575 of row 3
  Zeichnen(
      b, 192, 512, 384, 256,
      {Kette({{0.1, 0.1}, {0.1, 0.9}}), Kette({{0.38, 0.42}, {0.1, 0.7}}),
       Kette({{0.2, 0.6}, {0.4, 0.9}}), Kette({{0.56, 0.9}, {0.56, 0.1}, {0.9, 0.9}, {0.9, 0.1}})});
  // "cm" across texels 640..1023 of row 3
  {
    Linie m = Kette({{0.5, 0.9}, {0.5, 0.45}});
    Linie h1 = Bogen(0.61, 0.56, 0.11, 0.12, 180, 0);
    m.insert(m.end(), h1.begin(), h1.end());
    m.emplace_back(0.72, 0.9);
    Linie h2 = Bogen(0.83, 0.56, 0.11, 0.12, 180, 0);
    Linie m2{{0.72, 0.56}};
    m2.insert(m2.end(), h2.begin(), h2.end());
    m2.emplace_back(0.94, 0.9);
    Zeichnen(b, 640, 512, 384, 256, {Bogen(0.24, 0.66, 0.15, 0.25, 50, 310), m, m2});
  }
  const std::vector<Linie> pfeil = {Kette({{0.5, 0.95}, {0.5, 0.08}}),
                                    Kette({{0.18, 0.42}, {0.5, 0.08}, {0.82, 0.42}})};
  Zeichnen(b, 0, 768, 192, 256, pfeil);
  Zeichnen(b, 832, 768, 192, 256, pfeil);
  return b;
}

// A traffic light of the result display: a round face in the light's
// colour with a dark rim, eyes and a mouth, on the usual dialog grey.
Bild Smilie(int r, int g, int b, bool lacht) {
  const int n = 24;
  Bild bild(n, n, 240);
  const double c = (n - 1) / 2.0;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const double d = std::hypot(x - c, y - c);
      if (d <= 10.5) bild.Setzen(x, y, r, g, b);
      if (d > 9.5 && d <= 11.0) bild.Setzen(x, y, 60, 60, 60);
    }
  }
  for (int ex : {8, 15}) {
    for (int y = 7; y <= 9; ++y) bild.Setzen(ex, y, 30, 30, 30);
  }
  for (int x = 7; x <= 16; ++x) {
    const double t = (x - 11.5) / 4.5;
    const int y = int(std::nearbyint(15 + (lacht ? 2.0 : -2.0) * (1 - t * t)));
    bild.Setzen(x, y, 30, 30, 30);
  }
  return bild;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::string ordner = argv[1];
  const bool ok = BmpSchreiben(Beton(512, 206, 1, 0, -2, -8), ordner + "/TexturBeton.bmp") &&
                  BmpSchreiben(Beton(512, 146, 2, 0, 0, 0), ordner + "/TexturFertigteil.bmp") &&
                  BmpSchreiben(Klinker(1024), ordner + "/TexturKlinker.bmp") &&
                  BmpSchreiben(Beschriftung(), ordner + "/TexturBeschriftung.bmp") &&
                  BmpSchreiben(Smilie(40, 190, 60, true), ordner + "/SmilieGruen.bmp") &&
                  BmpSchreiben(Smilie(250, 210, 40, false), ordner + "/SmilieGelb.bmp") &&
                  BmpSchreiben(Smilie(230, 50, 40, false), ordner + "/SmilieRot.bmp") &&
                  BmpSchreiben(Smilie(255, 255, 255, true), ordner + "/SmilieWeiss.bmp");
  if (!ok) {
    std::fprintf(stderr, "could not write the textures to %s\n", ordner.c_str());
    return 1;
  }
  return 0;
}
