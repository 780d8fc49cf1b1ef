// Draws the six pictures of the reports (proof marks, warnings, stop hand and
// the maker's logo) and writes them as PNG files into the folder given as the
// only argument. Run at build time; the pictures are embedded from there.

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Rgba {
  double r, g, b, a;
};

// A small canvas with 4 x 4 supersampled shape fills.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h), Rgba{0, 0, 0, 0}) {}

  // Paints every pixel by the fraction of its 16 samples inside the shape.
  // Coordinates run from 0 to 1 across the width and height.
  void Fill(const Rgba& c, const std::function<bool(double, double)>& inside) {
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy) {
          for (int sx = 0; sx < 4; ++sx) {
            if (inside((x + (sx + 0.5) / 4) / w_, (y + (sy + 0.5) / 4) / h_)) ++hits;
          }
        }
        if (hits == 0) continue;
        const double a = c.a * hits / 16.0;
        Rgba& p = px_[static_cast<std::size_t>(y * w_ + x)];
        const double out = a + p.a * (1 - a);
        if (out <= 0) continue;
        p.r = (c.r * a + p.r * p.a * (1 - a)) / out;
        p.g = (c.g * a + p.g * p.a * (1 - a)) / out;
        p.b = (c.b * a + p.b * p.a * (1 - a)) / out;
        p.a = out;
      }
    }
  }

  bool WritePng(const std::string& path) const {
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<std::size_t>(h_ * (1 + 4 * w_)));
    for (int y = 0; y < h_; ++y) {
      raw.push_back(0);  // filter: none
      for (int x = 0; x < w_; ++x) {
        const Rgba& p = px_[static_cast<std::size_t>(y * w_ + x)];
        for (double v : {p.r, p.g, p.b, p.a})
          raw.push_back(static_cast<unsigned char>(std::clamp(v, 0.0, 1.0) * 255 + 0.5));
      }
    }
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> z(zlen);
    if (compress2(z.data(), &zlen, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return false;
    z.resize(zlen);

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    auto be32 = [](std::vector<unsigned char>& v, uint32_t n) {
      for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<unsigned char>(n >> s));
    };
    auto chunk = [&](const char* type, const std::vector<unsigned char>& data) {
      be32(png, static_cast<uint32_t>(data.size()));
      std::vector<unsigned char> body(type, type + 4);
      body.insert(body.end(), data.begin(), data.end());
      png.insert(png.end(), body.begin(), body.end());
      be32(png, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
    };
    std::vector<unsigned char> ihdr;
    be32(ihdr, static_cast<uint32_t>(w_));
    be32(ihdr, static_cast<uint32_t>(h_));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bit RGBA, no interlace
    chunk("IHDR", ihdr);
    chunk("IDAT", z);
    chunk("IEND", {});

    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    return std::fclose(f) == 0 && ok;
  }

 private:
  int w_, h_;
  std::vector<Rgba> px_;
};

struct P {
  double x, y;
};

std::function<bool(double, double)> Circle(double cx, double cy, double r) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

std::function<bool(double, double)> Polygon(std::vector<P> pts) {
  return [pts = std::move(pts)](double x, double y) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      if ((pts[i].y > y) != (pts[j].y > y) &&
          x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
        in = !in;
    }
    return in;
  };
}

// A stroke of width `w` along the polyline, with round ends and joints.
std::function<bool(double, double)> Stroke(std::vector<P> pts, double w) {
  return [pts = std::move(pts), w](double x, double y) {
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
      const double dx = pts[i + 1].x - pts[i].x, dy = pts[i + 1].y - pts[i].y;
      const double len2 = dx * dx + dy * dy;
      double t = len2 > 0 ? ((x - pts[i].x) * dx + (y - pts[i].y) * dy) / len2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      const double ex = pts[i].x + t * dx - x, ey = pts[i].y + t * dy - y;
      if (ex * ex + ey * ey <= w * w / 4) return true;
    }
    return false;
  };
}

std::function<bool(double, double)> RoundBox(double x0, double y0, double x1, double y1, double r) {
  return [=](double x, double y) {
    const double cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
    return x >= x0 && x <= x1 && y >= y0 && y <= y1 &&
           (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
  };
}

constexpr Rgba kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

Canvas Tick() {
  Canvas c(64, 64);
  c.Fill({0.13, 0.59, 0.22, 1}, Circle(0.5, 0.5, 0.48));
  c.Fill(kWhite, Stroke({{0.26, 0.52}, {0.43, 0.70}, {0.75, 0.32}}, 0.12));
  return c;
}

Canvas Cross() {
  Canvas c(64, 64);
  c.Fill({0.85, 0.1, 0.1, 1}, Circle(0.5, 0.5, 0.48));
  c.Fill(kWhite, Stroke({{0.3, 0.3}, {0.7, 0.7}}, 0.12));
  c.Fill(kWhite, Stroke({{0.7, 0.3}, {0.3, 0.7}}, 0.12));
  return c;
}

Canvas Warning(const Rgba& ground, const Rgba& sign) {
  Canvas c(64, 64);
  c.Fill(kBlack, Stroke({{0.5, 0.08}, {0.95, 0.9}, {0.05, 0.9}, {0.5, 0.08}}, 0.08));
  c.Fill(ground, Polygon({{0.5, 0.1}, {0.94, 0.89}, {0.06, 0.89}}));
  c.Fill(sign, Stroke({{0.5, 0.38}, {0.5, 0.63}}, 0.09));
  c.Fill(sign, Circle(0.5, 0.76, 0.055));
  return c;
}

Canvas StopHand() {
  Canvas c(64, 64);
  std::vector<P> octagon;
  for (int i = 0; i < 8; ++i) {
    const double a = (22.5 + 45.0 * i) * 3.14159265358979 / 180.0;
    octagon.push_back({0.5 + 0.48 * std::cos(a), 0.5 + 0.48 * std::sin(a)});
  }
  c.Fill({0.8, 0.07, 0.07, 1}, Polygon(octagon));
  c.Fill(kWhite, RoundBox(0.31, 0.45, 0.69, 0.80, 0.09));  // palm
  for (int f = 0; f < 4; ++f) {                              // fingers
    const double x = 0.315 + 0.095 * f;
    const double top = f == 0 || f == 3 ? 0.27 : 0.20;
    c.Fill(kWhite, RoundBox(x, top, x + 0.08, 0.55, 0.04));
  }
  c.Fill(kWhite, Stroke({{0.33, 0.68}, {0.22, 0.52}}, 0.08));  // thumb
  return c;
}

// The logo as the page frames draw it, 15 x 18.5 mm at 10 pixels per mm.
Canvas Logo() {
  const double W = 15, H = 18.5, D = 0.8;
  Canvas c(150, 185);
  auto box = [&](double x, double y, double w, double h) {
    return Polygon({{x / W, y / H}, {(x + w) / W, y / H}, {(x + w) / W, (y + h) / H}, {x / W, (y + h) / H}});
  };
  c.Fill({179 / 255.0, 188 / 255.0, 194 / 255.0, 1}, box(0, 0, W, H));
  c.Fill(kWhite, box(D, D, W - 2 * D, H - 2 * D));
  c.Fill({47 / 255.0, 82 / 255.0, 160 / 255.0, 1}, box(2 * D, 2 * D, W - 4 * D, H - 4 * D));
  const double cx = W / 2;
  for (int side = 0; side < 2; ++side) {
    const double y0 = side == 0 ? 3 * D : H - 3 * D, s = side == 0 ? 1 : -1;
    std::vector<P> pts = {{cx - 4.75, y0}, {cx + 4.75, y0}, {cx + 3.45, y0 + s * 6.35},
                          {cx + 0.75, y0 + s * 6.35}, {cx, y0 + s * 3}, {cx - 0.75, y0 + s * 6.35},
                          {cx - 3.45, y0 + s * 6.35}};
    for (P& p : pts) p = {p.x / W, p.y / H};
    c.Fill(kWhite, Polygon(pts));
  }
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const std::vector<std::pair<const char*, Canvas>> pictures = {
      {"HakenPositiv", Tick()},
      {"HakenNegativ", Cross()},
      {"WarnungGelb", Warning({1.0, 0.84, 0.0, 1}, kBlack)},
      {"WarnungRot", Warning({0.86, 0.08, 0.08, 1}, kWhite)},
      {"StopHand", StopHand()},
      {"ZUVOLogo", Logo()},
  };
  for (const auto& [name, canvas] : pictures) {
    const std::string path = dir + "/" + name + ".png";
    if (!canvas.WritePng(path)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
