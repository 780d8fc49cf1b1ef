#include "tests/report/LayoutPruefung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

namespace karvelo::test {
namespace {

// Ink closer than this to another ink or to a line does not count as touching
// (mm): the glyph boxes are exact, the eye forgives a hair.
constexpr double kLuft = 0.1;
constexpr double kEps = 1e-6;

// One glyph of a text run.
struct Wort {
  PdfBox box;
  std::size_t op;  // index of the text operation
  PdfInkGlyph g;
};

// Sampling step of ink comparisons, mm.
constexpr double kSchritt = 0.02;

struct Strecke {
  PdfPoint a, b;
  std::size_t op;
};

// An area painted over what was drawn before it: a filled shape or a
// picture, as polygons (curves as chords).
struct Flaeche {
  PdfBox bb;
  std::vector<std::vector<PdfPoint>> ringe;
  std::size_t op;
};

std::vector<std::vector<PdfPoint>> Ringe(const PdfOp& op) {
  std::vector<std::vector<PdfPoint>> ringe;
  PdfPoint cur{};
  for (const PdfSegment& s : op.path) {
    switch (s.type) {
      case PdfSegment::Type::Move:
        ringe.push_back({s.p[0]});
        cur = s.p[0];
        break;
      case PdfSegment::Type::Line:
        if (!ringe.empty()) ringe.back().push_back(s.p[0]);
        cur = s.p[0];
        break;
      case PdfSegment::Type::Curve:
        for (int k = 1; k <= 8 && !ringe.empty(); ++k) {
          const double t = k / 8.0, u = 1 - t;
          ringe.back().push_back({u * u * u * cur.x + 3 * u * u * t * s.p[0].x +
                                      3 * u * t * t * s.p[1].x + t * t * t * s.p[2].x,
                                  u * u * u * cur.y + 3 * u * u * t * s.p[0].y +
                                      3 * u * t * t * s.p[1].y + t * t * t * s.p[2].y});
        }
        cur = s.p[2];
        break;
      case PdfSegment::Type::Close:
        break;
    }
  }
  return ringe;
}

bool FlaecheVon(const PdfOp& op, std::size_t index, Flaeche& f) {
  if (op.kind == PdfOpKind::Image) {
    f = {{op.x, op.y, op.x + op.w, op.y + op.h},
         {{{op.x, op.y}, {op.x + op.w, op.y}, {op.x + op.w, op.y + op.h}, {op.x, op.y + op.h}}},
         index};
    return true;
  }
  if (op.kind == PdfOpKind::Text || op.kind == PdfOpKind::Line || op.option == 0) return false;
  f.ringe = Ringe(op);
  f.op = index;
  f.bb = {1e300, 1e300, -1e300, -1e300};
  for (const auto& r : f.ringe) {
    for (const PdfPoint& p : r) {
      f.bb.x0 = std::min(f.bb.x0, p.x);
      f.bb.y0 = std::min(f.bb.y0, p.y);
      f.bb.x1 = std::max(f.bb.x1, p.x);
      f.bb.y1 = std::max(f.bb.y1, p.y);
    }
  }
  return !f.ringe.empty();
}

// Even-odd rule over all rings.
bool Innerhalb(const Flaeche& f, double x, double y) {
  if (x < f.bb.x0 || x > f.bb.x1 || y < f.bb.y0 || y > f.bb.y1) return false;
  bool drin = false;
  for (const auto& r : f.ringe) {
    for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
      if ((r[i].y > y) != (r[j].y > y) &&
          x < (r[j].x - r[i].x) * (y - r[i].y) / (r[j].y - r[i].y) + r[i].x) {
        drin = !drin;
      }
    }
  }
  return drin;
}

// The page frames of the reports: portrait, landscape, detail sheet.
constexpr std::array<std::array<double, 4>, 3> kRahmen = {{
    {15, 5, 180, 270},
    {15, 15, 270, 180},
    {20, 5, 180, 280},
}};

std::string Zahl(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

std::string Zahl2(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

std::string Punkt(const PdfPoint& p) { return "(" + Zahl(p.x) + "," + Zahl(p.y) + ")"; }

// The stroked pieces of an operation: lines, and the outlines of shapes drawn
// with an outline (curves as eight chords).
void StreckenVon(const PdfOp& op, std::size_t index, std::vector<Strecke>& out) {
  if (op.kind == PdfOpKind::Text || op.kind == PdfOpKind::Image) return;
  if (op.kind == PdfOpKind::Line) {
    out.push_back({{op.x, op.y}, {op.x2, op.y2}, index});
    return;
  }
  if (op.option == 1) return;  // filled only: an area, no line
  PdfPoint start{}, cur{};
  bool offen = false;
  for (const PdfSegment& s : op.path) {
    switch (s.type) {
      case PdfSegment::Type::Move:
        start = cur = s.p[0];
        offen = true;
        break;
      case PdfSegment::Type::Line:
        if (offen) out.push_back({cur, s.p[0], index});
        cur = s.p[0];
        break;
      case PdfSegment::Type::Curve: {
        PdfPoint prev = cur;
        for (int k = 1; k <= 8; ++k) {
          const double t = k / 8.0, u = 1 - t;
          const PdfPoint q{u * u * u * cur.x + 3 * u * u * t * s.p[0].x + 3 * u * t * t * s.p[1].x +
                               t * t * t * s.p[2].x,
                           u * u * u * cur.y + 3 * u * u * t * s.p[0].y + 3 * u * t * t * s.p[1].y +
                               t * t * t * s.p[2].y};
          out.push_back({prev, q, index});
          prev = q;
        }
        cur = s.p[2];
        break;
      }
      case PdfSegment::Type::Close:
        if (offen) out.push_back({cur, start, index});
        cur = start;
        break;
    }
  }
}

// Whether the segment passes through the inside of the box (Liang-Barsky).
bool Schneidet(const Strecke& s, const PdfBox& b) {
  if (!(b.x0 < b.x1 && b.y0 < b.y1)) return false;
  double t0 = 0, t1 = 1;
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  const std::array<std::pair<double, double>, 4> pq = {
      {{-dx, s.a.x - b.x0}, {dx, b.x1 - s.a.x}, {-dy, s.a.y - b.y0}, {dy, b.y1 - s.a.y}}};
  for (const auto& [p, q] : pq) {
    if (std::fabs(p) < kEps) {
      if (q < 0) return false;
      continue;
    }
    const double r = q / p;
    if (p < 0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
  }
  return t1 - t0 > kEps;
}

PdfBox Innen(const PdfBox& b, double d) { return {b.x0 + d, b.y0 + d, b.x1 - d, b.y1 - d}; }

// -1 strictly inside the box, 0 on its outline, 1 outside.
int Lage(const PdfPoint& p, const PdfBox& r) {
  const double e = 0.01;
  if (p.x > r.x0 + e && p.x < r.x1 - e && p.y > r.y0 + e && p.y < r.y1 - e) return -1;
  if (p.x < r.x0 - e || p.x > r.x1 + e || p.y < r.y0 - e || p.y > r.y1 + e) return 1;
  return 0;
}

bool SeitenRahmen(const PdfPage& page, PdfBox& r) {
  for (const PdfOp& op : page.ops) {
    if (op.kind != PdfOpKind::Box || op.option != 0) continue;
    for (const auto& k : kRahmen) {
      if (std::fabs(op.x - k[0]) < 0.01 && std::fabs(op.y - k[1]) < 0.01 &&
          std::fabs(op.w - k[2]) < 0.01 && std::fabs(op.h - k[3]) < 0.01) {
        r = {k[0], k[1], k[0] + k[2], k[1] + k[3]};
        return true;
      }
    }
  }
  return false;
}

}  // namespace

std::string LayoutBefund::Beschreibung() const {
  std::string s = Regel + ": \"" + Text + "\"";
  if (!Anderes.empty()) s += " / " + Anderes;
  s += " bei " + Punkt({Ort.x0, Ort.y0}) + "-" + Punkt({Ort.x1, Ort.y1});
  return s;
}

std::vector<LayoutBefund> LayoutPruefen(const PdfPage& page) {
  std::vector<LayoutBefund> befunde;
  std::vector<Wort> woerter;
  std::vector<Strecke> strecken;
  std::vector<Flaeche> flaechen;
  for (std::size_t i = 0; i < page.ops.size(); ++i) {
    const PdfOp& op = page.ops[i];
    if (op.kind == PdfOpKind::Text) {
      for (const PdfInkGlyph& g : TextInkGlyphs(op)) woerter.push_back({g.box, i, g});
      if (op.size < kKleinsteSchrift - 1e-9) {
        const std::vector<PdfBox> b = TextInkBoxes(op);
        befunde.push_back({"Schrift zu klein", op.text, Zahl(op.size) + " pt",
                           b.empty() ? PdfBox{op.x, op.y, op.x, op.y} : b.front()});
      }
    } else {
      StreckenVon(op, i, strecken);
      Flaeche f;
      if (FlaecheVon(op, i, f)) flaechen.push_back(std::move(f));
    }
  }

  // Text over text: glyph against glyph of two different runs, one finding
  // per pair of runs (the deepest overlap).
  std::map<std::pair<std::size_t, std::size_t>, std::pair<double, LayoutBefund>> paare;
  std::vector<std::size_t> folge(woerter.size());
  for (std::size_t i = 0; i < folge.size(); ++i) folge[i] = i;
  std::sort(folge.begin(), folge.end(),
            [&](std::size_t a, std::size_t b) { return woerter[a].box.x0 < woerter[b].box.x0; });
  for (std::size_t ii = 0; ii < folge.size(); ++ii) {
    const Wort& p = woerter[folge[ii]];
    for (std::size_t kk = ii + 1; kk < folge.size() && woerter[folge[kk]].box.x0 < p.box.x1; ++kk) {
      const Wort& q = woerter[folge[kk]];
      if (p.op == q.op) continue;
      const PdfBox z{std::max(p.box.x0, q.box.x0), std::max(p.box.y0, q.box.y0),
                     std::min(p.box.x1, q.box.x1), std::min(p.box.y1, q.box.y1)};
      if (!(z.x1 > z.x0 && z.y1 > z.y0)) continue;
      // The area both inks cover.
      int32_t beide = 0;
      for (double y = z.y0 + kSchritt / 2; y < z.y1; y += kSchritt) {
        for (double x = z.x0 + kSchritt / 2; x < z.x1; x += kSchritt) {
          if (GlyphInkCovers(page.ops[p.op], p.g, x, y) &&
              GlyphInkCovers(page.ops[q.op], q.g, x, y)) {
            ++beide;
          }
        }
      }
      const double flaeche = beide * kSchritt * kSchritt;
      if (!(beide > 0)) continue;
      const double dx = z.x1 - z.x0, dy = z.y1 - z.y0;
      const std::size_t a = std::min(p.op, q.op), b = std::max(p.op, q.op);
      const double tiefe = flaeche;
      auto it = paare.find({a, b});
      if (it != paare.end() && it->second.first >= tiefe) continue;
      paare[{a, b}] = {tiefe,
                       {"Text über Text", page.ops[a].text,
                        "\"" + page.ops[b].text + "\", gemeinsam " + Zahl2(flaeche) + " mm² in " +
                            Zahl2(dx) + " x " + Zahl2(dy),
                        p.op == a ? p.box : q.box}};
    }
  }
  for (auto& [k, v] : paare) befunde.push_back(std::move(v.second));

  // Text on a line: a stroke that touches the ink (within its half width and
  // a hair); one finding per run.
  std::vector<bool> gemeldet(page.ops.size(), false);
  for (const Wort& w : woerter) {
    if (gemeldet[w.op]) continue;
    for (const Strecke& s : strecken) {
      // Through the inside of the glyph's box (a stroke along its edge, a
      // fraction bar under an index, is typesetting), and through its ink.
      const PdfBox innen = Innen(w.box, kLuft);
      if (std::max(s.a.x, s.b.x) < innen.x0 || std::min(s.a.x, s.b.x) > innen.x1 ||
          std::max(s.a.y, s.b.y) < innen.y0 || std::min(s.a.y, s.b.y) > innen.y1) {
        continue;
      }
      if (!Schneidet(s, innen)) continue;
      const double lx = s.b.x - s.a.x, ly = s.b.y - s.a.y;
      const double len = std::hypot(lx, ly);
      if (!(len > 0)) continue;
      const double ex = lx / len, ey = ly / len;
      bool trifft = false;
      for (double t = 0; t <= len && !trifft; t += kSchritt) {
        const double x = s.a.x + ex * t, y = s.a.y + ey * t;
        if (x < innen.x0 || x > innen.x1 || y < innen.y0 || y > innen.y1) continue;
        if (!GlyphInkCovers(page.ops[w.op], w.g, x, y)) continue;
        // A fill painted after the line hides it there (a callout's white
        // bubble over the line it sits on).
        trifft = std::none_of(flaechen.begin(), flaechen.end(),
                              [&](const Flaeche& f) { return f.op > s.op && Innerhalb(f, x, y); });
      }
      if (!trifft) continue;
      befunde.push_back(
          {"Text auf Linie", page.ops[w.op].text, "Linie " + Punkt(s.a) + "-" + Punkt(s.b), w.box});
      gemeldet[w.op] = true;
      break;
    }
  }

  // Text under a fill painted after it (a callout's bubble over the text of
  // the callout beside it): one finding per run.
  for (const Wort& w : woerter) {
    if (gemeldet[w.op]) continue;
    for (const Flaeche& f : flaechen) {
      if (f.op < w.op || f.bb.x1 < w.box.x0 || f.bb.x0 > w.box.x1 || f.bb.y1 < w.box.y0 ||
          f.bb.y0 > w.box.y1) {
        continue;
      }
      bool verdeckt = false;
      for (double y = w.box.y0 + kSchritt / 2; y < w.box.y1 && !verdeckt; y += kSchritt) {
        for (double x = w.box.x0 + kSchritt / 2; x < w.box.x1 && !verdeckt; x += kSchritt) {
          verdeckt = Innerhalb(f, x, y) && GlyphInkCovers(page.ops[w.op], w.g, x, y);
        }
      }
      if (!verdeckt) continue;
      befunde.push_back({"Text verdeckt", page.ops[w.op].text,
                         "Fläche " + Punkt({f.bb.x0, f.bb.y0}) + "-" + Punkt({f.bb.x1, f.bb.y1}),
                         w.box});
      gemeldet[w.op] = true;
      break;
    }
  }

  // The frame and the sheet.
  std::fill(gemeldet.begin(), gemeldet.end(), false);
  const PdfBox blatt{0, 0, page.width, page.height};
  PdfBox rahmen{};
  const bool mitRahmen = SeitenRahmen(page, rahmen);
  for (const Wort& w : woerter) {
    const PdfPoint a{w.box.x0, w.box.y0}, b{w.box.x1, w.box.y1};
    bool falsch = Lage(a, blatt) >= 0 || Lage(b, blatt) >= 0;
    if (mitRahmen) {
      const int la = Lage(a, rahmen), lb = Lage(b, rahmen);
      const bool drinnen = la < 0 && lb < 0;
      const bool draussen = w.box.x1 < rahmen.x0 || w.box.x0 > rahmen.x1 || w.box.y1 < rahmen.y0 ||
                            w.box.y0 > rahmen.y1;
      falsch = falsch || !(drinnen || draussen);
    }
    if (falsch && !gemeldet[w.op]) {
      befunde.push_back({"Außerhalb des Rahmens", page.ops[w.op].text, "", w.box});
      gemeldet[w.op] = true;
    }
  }
  for (const Strecke& s : strecken) {
    bool falsch = Lage(s.a, blatt) > 0 || Lage(s.b, blatt) > 0;
    if (mitRahmen) {
      const int la = Lage(s.a, rahmen), lb = Lage(s.b, rahmen);
      falsch = falsch || (la < 0 && lb > 0) || (la > 0 && lb < 0);
    }
    if (falsch) {
      befunde.push_back({"Außerhalb des Rahmens",
                         "",
                         "Linie " + Punkt(s.a) + "-" + Punkt(s.b),
                         {std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::max(s.a.x, s.b.x),
                          std::max(s.a.y, s.b.y)}});
    }
  }

  for (const PdfCutText& c : page.cuts) {
    befunde.push_back({"Text abgeschnitten",
                       c.text,
                       std::to_string(c.drawn) + " von " + std::to_string(c.lines) + " Zeilen",
                       {c.left, c.top, c.left + c.width, c.top + c.height}});
  }
  return befunde;
}

}  // namespace karvelo::test
