/*
 * Turns the text lines of a drawing script into typed elements and replays those as OpenGL
 * vertices. ParseScript makes one element per line and settles what needs the text: keyword,
 * numbers, whether data follows, and the partner ring of a Circle or Arc. Drawing walks the
 * elements in order with an Interpreter, which keeps a primitive open between elements and carries
 * flags from a Poly or Quad line to the data lines below it. The round shapes share Ring, which
 * maps angles and radii to coordinates.
 */
#include "graphics/scripts/GrafikSkript.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "core/Resources.h"
#include "core/Text.h"

std::vector<std::string> GrafikTextZeilen(std::string_view Text) {
  std::vector<std::string> lines(1);
  std::string current;
  for (char ch : Text) {
    if (ch == '\n') {
      lines.push_back(std::move(current));
      current.clear();
    } else if (ch != '\r') {
      current.push_back(ch);
    }
  }
  return lines;
}

std::vector<std::string> GrafikDateiOeffnen(std::string_view DateiPfad) {
  return GrafikTextZeilen(karvelo::OpenResource(DateiPfad));
}

namespace karvelo {

std::vector<std::string> ScriptFields(std::string_view line) { return Split(line, ":;"); }

bool IsScriptDataLine(std::string_view line) {
  if (line.size() < 3) return false;
  const char c = line[2];
  return c == '-' || (c >= '0' && c <= '9');
}

// For three decimals 0.9996 becomes 999.6, then 1000, then exactly 1, which lets MakeRing compare
// components of a normal with 1 by ==.
double RoundKomma(double Number, int32_t PointPos) {
  const double factor = std::trunc(std::pow(10.0, PointPos));
  return RoundHalfEven(Number * factor) / factor;
}

namespace {

using Kind = ScriptElement::Kind;

struct Keyword {
  const char* text;
  Kind kind;
};

// Tested in this order; the first one contained in the line decides.
constexpr Keyword kKeywords[] = {
    // clang-format off
    {"Break", Kind::Break},     {"Poly", Kind::Poly},       {"Quad", Kind::Quad},
    {"Line", Kind::Line},       {"Circle", Kind::Circle},   {"CircIn", Kind::CircIn},
    {"CircOut", Kind::CircOut}, {"WideArc", Kind::WideArc}, {"ArcOut", Kind::ArcOut},
    {"ArcIn", Kind::ArcIn},     {"Arc", Kind::Arc},
    // clang-format on
};

// "Arc" has to stay last in the table: "WideArc", "ArcOut" and "ArcIn" contain it, and tested
// earlier it would claim their lines.
Kind KindOf(std::string_view line) {
  for (const auto& k : kKeywords)
    if (line.find(k.text) != std::string_view::npos) return k.kind;
  return Kind::NoKeyword;
}

// Field i lands in out[i], so array indexes equal script field numbers. Values read before a
// failing field stay in out, so callers have to go by the returned flag.
bool ReadFields(const std::vector<std::string>& fields, std::initializer_list<int> which,
                std::array<double, 18>& out) {
  for (int i : which) {
    if (i >= static_cast<int>(fields.size())) return false;
    double v = 0;
    if (!ParseDecimal(fields[static_cast<std::size_t>(i)], v)) return false;
    out[static_cast<std::size_t>(i)] = v;
  }
  return true;
}

// Circles keep the centre in fields 1 to 3, the radius in 5 and the normal in 7 to 9; arcs have
// two angles in 7 and 9 and the normal in 11 to 13.
bool ReadElementFields(Kind kind, const std::vector<std::string>& fields,
                       std::array<double, 18>& f) {
  switch (kind) {
    case Kind::Line:
      return ReadFields(fields, {1, 2, 3, 5, 6, 7}, f);
    case Kind::Circle:
    case Kind::CircOut:
      return ReadFields(fields, {1, 2, 3, 5, 7, 8, 9}, f);
    case Kind::CircIn: {
      if (!ReadFields(fields, {1, 2, 3, 5, 7, 8, 9}, f) || fields.size() <= 11) return false;
      int32_t d = 0;
      if (!ParseInt(fields[11], d)) return false;
      f[11] = d;
      return true;
    }
    case Kind::Arc:
    case Kind::ArcIn:
    case Kind::ArcOut:
      return ReadFields(fields, {1, 2, 3, 5, 7, 9, 11, 12, 13}, f);
    case Kind::WideArc:
      return ReadFields(fields, {1, 2, 3, 5, 7, 9, 11, 12, 13, 15, 17}, f);
    default:
      return true;
  }
}

}  // namespace

ParsedScript ParseScript(const std::vector<std::string>& s) {
  std::vector<ScriptElement> out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    ScriptElement& e = out[i];
    const std::string& line = s[i];
    e.kind = KindOf(line);
    e.dataLine = IsScriptDataLine(line);
    e.nextIsData = i + 1 < s.size() && IsScriptDataLine(s[i + 1]);
    const auto fields = ScriptFields(line);
    if (e.kind == Kind::NoKeyword) {
      if (e.dataLine) {
        e.polyPoint = ReadFields(fields, {0, 1, 2}, e.f);
        e.quadCorners = e.polyPoint && ReadFields(fields, {4, 5, 6, 8, 9, 10, 12, 13, 14}, e.f);
      }
      continue;
    }
    if (!ReadElementFields(e.kind, fields, e.f)) {
      // Not NoKeyword: such an element reaches the polygon and quad handling and can end an open
      // block there, while a dropped one is passed over.
      e.kind = Kind::Dropped;
      continue;
    }
    // The next line completes the band but stays an element of its own. Three valid Circle lines
    // in a row give two bands, first to second and second to third; the last has no partner and
    // draws nothing.
    if (e.kind == Kind::Circle || e.kind == Kind::Arc) {
      const char* partnerWord = e.kind == Kind::Circle ? "Circle" : "Arc";
      if (i + 1 < s.size() && s[i + 1].find(partnerWord) != std::string::npos) {
        std::array<double, 18> g{};
        if (ReadFields(ScriptFields(s[i + 1]), {1, 2, 3, 5}, g)) {
          e.hasPartner = true;
          e.partner = {g[1], g[2], g[3], g[5]};
        }
      }
    }
    if (e.kind == Kind::WideArc) {
      // Only the bar bent about the x axis has a drawing of its own.
      if (std::fabs(RoundKomma(e.f[11], 3)) != 1) e.kind = Kind::Dropped;
    }
  }
  return ParsedScript(std::move(out));
}

}  // namespace karvelo

namespace {

using karvelo::GlPrimitive;
using karvelo::IGl;
using karvelo::ScriptElement;
using Kind = ScriptElement::Kind;

constexpr double kPi = std::numbers::pi;
const float kStep = static_cast<float>(2 * kPi / karvelo::kKreis);

struct V3 {
  double x, y, z;
};

enum class Axis { X, Y, Z };

// Geometry of one element: centre, radius, normal and its axis.
struct Ring {
  // c1 and c2 lie in the plane of the ring and c3 along its axis, so with an x normal the three
  // centre values mean y, z and x.
  double c1, c2, c3, r;
  V3 n;
  Axis axis;
  double sigma;

  V3 R(double f, double rho) const { return At(c1, c2, c3, f, rho); }
  // Angle 0 points along the second in-plane coordinate and grows towards the first: with a z
  // normal, f = 0 gives (a, b + rho, c) and f = π/2 gives (a + rho, b, c).
  V3 At(double a, double b, double c, double f, double rho) const {
    switch (axis) {
      case Axis::X:
        return {c, a + rho * std::sin(f), b + rho * std::cos(f)};
      case Axis::Y:
        return {a + rho * std::sin(f), c, b + rho * std::cos(f)};
      default:
        return {a + rho * std::sin(f), b + rho * std::cos(f), c};
    }
  }
  V3 D(double f) const {
    switch (axis) {
      case Axis::X:
        return {0, std::sin(f), std::cos(f)};
      case Axis::Y:
        return {std::sin(f), 0, std::cos(f)};
      default:
        return {std::sin(f), std::cos(f), 0};
    }
  }
  V3 Centre() const {
    switch (axis) {
      case Axis::X:
        return {c3, c1, c2};
      case Axis::Y:
        return {c1, c3, c2};
      default:
        return {c1, c2, c3};
    }
  }
};

// normalField is the index of the first normal component, 7 for circles and 11 for arcs. A normal
// that does not round to ±x or ±y falls to the z axis.
Ring MakeRing(const ScriptElement& e, double s, int normalField) {
  Ring g{};
  g.c1 = e.f[1] / s;
  g.c2 = e.f[2] / s;
  g.c3 = e.f[3] / s;
  g.r = e.f[5] / s;
  const auto nf = static_cast<std::size_t>(normalField);
  g.n = {karvelo::RoundKomma(e.f[nf], 3), karvelo::RoundKomma(e.f[nf + 1], 3),
         karvelo::RoundKomma(e.f[nf + 2], 3)};
  if (std::fabs(g.n.x) == 1) {
    g.axis = Axis::X;
    g.sigma = g.n.x;
  } else if (std::fabs(g.n.y) == 1) {
    g.axis = Axis::Y;
    g.sigma = g.n.y;
  } else {
    g.axis = Axis::Z;
    g.sigma = g.n.z;
  }
  return g;
}

// The arc angles: ang1 = 5π/2 - b (π/2 when b is exactly 0), ang2 = 5π/2 - a.
void ArcAngles(const ScriptElement& e, float& ang1, float& ang2) {
  const double a = e.f[7], b = e.f[9];
  // The script counts angles from the first in-plane coordinate, drawing from the second and the
  // other way round, so start and end change places. With a = b = 0 the special case gives π/2 to
  // 5π/2, a full circle, where the formula alone would give two equal ends.
  ang1 = static_cast<float>(b == 0 ? kPi / 2 : 5 * kPi / 2 - b);
  ang2 = static_cast<float>(5 * kPi / 2 - a);
}

// State of one drawing pass. A primitive is open whenever Element is entered, so a handler that
// needs another one ends it first and leaves one open behind it. Lengths are divided by s_:
// MFaktor 1 gives 1000, and 1500 mm become 1.5.
class Interpreter {
 public:
  Interpreter(IGl& gl, float MFaktor) : gl_(gl), s_(1000.0 / static_cast<double>(MFaktor)) {}

  void Run(const std::vector<ScriptElement>& el) {
    gl_.Begin(GlPrimitive::LineStrip);
    for (const ScriptElement& e : el) Element(e);
    gl_.End();
  }

 private:
  void V(const V3& p) { gl_.Vertex(float(p.x), float(p.y), float(p.z)); }
  void N(const V3& n) { gl_.Normal(float(n.x), float(n.y), float(n.z)); }
  void Restart(GlPrimitive m) {
    gl_.End();
    gl_.Begin(m);
  }

  void Element(const ScriptElement& e) {
    switch (e.kind) {
      case Kind::Break:
        Restart(GlPrimitive::LineStrip);
        break;
      case Kind::Poly:
        Restart(GlPrimitive::LineStrip);
        polygon_ = true;
        polygonFirst_ = true;
        break;
      case Kind::Quad:
        Restart(GlPrimitive::Quads);
        quad_ = true;
        break;
      case Kind::Line:
        // Clearing the flags stops later data lines from being taken as corners. Both ends go into
        // the open strip, so successive Line elements join up until a Break.
        polygon_ = false;
        quad_ = false;
        V({e.f[1] / s_, e.f[2] / s_, e.f[3] / s_});
        V({e.f[5] / s_, e.f[6] / s_, e.f[7] / s_});
        break;
      case Kind::Circle:
        if (e.hasPartner) Circle(e);
        break;
      case Kind::CircIn:
        CircIn(e);
        break;
      case Kind::CircOut:
        CircOut(e);
        break;
      case Kind::WideArc:
        WideArc(e);
        break;
      case Kind::ArcOut:
        ArcOut(e);
        break;
      case Kind::ArcIn:
        ArcIn(e);
        break;
      case Kind::Arc:
        if (e.hasPartner) Arc(e);
        break;
      case Kind::NoKeyword:
        if (polygon_)
          PolyData(e);
        else if (quad_)
          QuadData(e);
        break;
      case Kind::Dropped:
        break;
    }
  }

  // A line strip does not close itself, so the first point is repeated: A, B, C is drawn as A, B,
  // C, A. The end test stands outside the parse test, so a last line that does not parse still
  // closes the block.
  void PolyData(const ScriptElement& e) {
    if (e.dataLine && e.polyPoint) {
      const V3 p{e.f[0] / s_, e.f[1] / s_, e.f[2] / s_};
      if (polygonFirst_) {
        first_ = p;
        haveFirst_ = true;
        polygonFirst_ = false;
      }
      V(p);
    }
    if (!e.nextIsData) {
      if (haveFirst_) V(first_);
      haveFirst_ = false;
      polygon_ = false;
      Restart(GlPrimitive::LineStrip);
    }
  }

  void QuadData(const ScriptElement& e) {
    if (e.dataLine && e.quadCorners) {
      V3 p[4];
      for (int k = 0; k < 4; ++k)
        p[k] = {e.f[std::size_t(4 * k)] / s_, e.f[std::size_t(4 * k + 1)] / s_,
                e.f[std::size_t(4 * k + 2)] / s_};
      // The normal is (p0 - p1) × (p0 - p2): corners (0,0,0), (1,0,0), (1,1,0) give (0,0,1),
      // towards a viewer who sees them run counter-clockwise.
      const V3 a{p[0].x - p[1].x, p[0].y - p[1].y, p[0].z - p[1].z};
      const V3 b{p[0].x - p[2].x, p[0].y - p[2].y, p[0].z - p[2].z};
      V3 n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
      const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
      if (len > 0) n = {n.x / len, n.y / len, n.z / len};
      N(n);
      for (const V3& q : p) V(q);
    }
    if (!e.nextIsData) {
      quad_ = false;
      Restart(GlPrimitive::LineStrip);
    }
  }

  void RadialNormal(const Ring& g, double f) {
    const V3 d = g.D(f);
    N({g.r * g.sigma * d.x, g.r * g.sigma * d.y, g.r * g.sigma * d.z});
  }

  // Equal centres make a flat washer with one normal, different ones a tube or cone wall with a
  // normal per step. Axis and normal come from the first line; the partner adds centre and radius.
  // The 21st pair falls on the first and closes the ring.
  void Circle(const ScriptElement& e) {
    Restart(GlPrimitive::TriangleStrip);
    const Ring g = MakeRing(e, s_, 7);
    const double p1 = e.partner[0] / s_, p2 = e.partner[1] / s_, p3 = e.partner[2] / s_;
    const double r2 = e.partner[3] / s_;
    const bool flat = e.f[1] == e.partner[0] && e.f[2] == e.partner[1] && e.f[3] == e.partner[2];
    if (flat) N(g.n);
    float f = 0;
    for (int k = 0; k <= karvelo::kKreis; ++k) {
      if (!flat) RadialNormal(g, f);
      V(g.R(f, g.r));
      V(g.At(p1, p2, p3, f, r2));
      f += kStep;
    }
    Restart(GlPrimitive::LineStrip);
    polygon_ = false;
  }

  // A fan of the centre and 21 rim points. d acts on the sine alone: -1 runs the rim the other way
  // and so turns the winding over, while the normal stays as given.
  void CircIn(const ScriptElement& e) {
    Restart(GlPrimitive::TriangleFan);
    const Ring g = MakeRing(e, s_, 7);
    N(g.n);
    const double d = e.f[11];
    V(g.Centre());
    float f = 0;
    for (int k = 0; k <= karvelo::kKreis; ++k) {
      const double sf = d * std::sin(double(f)), cf = std::cos(double(f));
      switch (g.axis) {
        case Axis::X:
          V({g.c3, g.c1 + g.r * sf, g.c2 + g.r * cf});
          break;
        case Axis::Y:
          V({g.c1 + g.r * sf, g.c3, g.c2 + g.r * cf});
          break;
        default:
          V({g.c1 + g.r * sf, g.c2 + g.r * cf, g.c3});
          break;
      }
      f += kStep;
    }
    Restart(GlPrimitive::LineStrip);
  }

  // Corner k (1-4) of the square round a hole, and the hole point.
  static V3 Corner(const Ring& g, int k) {
    // The square has half side r, so the hole touches the middle of its sides. sigma mirrors the
    // corner order for a negative normal, to match CircOut going round backwards.
    const double r = g.r, sr = g.sigma * g.r;
    static constexpr int su[4] = {1, 1, -1, -1};
    static constexpr int sv[4] = {1, -1, -1, 1};
    const int i = k - 1;
    switch (g.axis) {
      case Axis::X:
        return {g.c3, g.c1 + su[i] * sr, g.c2 + sv[i] * r};
      case Axis::Y:
        return {g.c1 + su[i] * r, g.c3, g.c2 + sv[i] * sr};
      default: {
        static constexpr int zu[4] = {1, -1, -1, 1};
        static constexpr int zv[4] = {-1, -1, 1, 1};
        return {g.c1 + zu[i] * r, g.c2 + zv[i] * sr, g.c3};
      }
    }
  }
  static V3 HolePoint(const Ring& g, double f, bool arcOut) {
    switch (g.axis) {
      case Axis::X:
        return g.R(f, g.r);
      case Axis::Y:
        if (arcOut) return g.R(f, g.r);
        return {g.c1 + g.sigma * g.r * std::sin(f), g.c3, g.c2 + g.sigma * g.r * std::cos(f)};
      default:
        return {g.c1 + g.r * std::cos(f), g.c2 - g.r * std::sin(f), g.c3};
    }
  }
  void OutNormal(const Ring& g) {
    if (g.axis == Axis::Y)
      N({g.n.x, -g.n.y, g.n.z});
    else
      N(g.n);
  }

  void CircOut(const ScriptElement& e) {
    gl_.End();
    const Ring g = MakeRing(e, s_, 7);
    OutNormal(g);
    float f = g.sigma > 0 ? 0.0f : static_cast<float>(2 * kPi);
    const float st = static_cast<float>(g.sigma) * kStep;
    for (int k = 1; k <= 4; ++k) {
      gl_.Begin(GlPrimitive::TriangleFan);
      V(Corner(g, k));
      for (int j = 0; j <= karvelo::kViertel; ++j) {
        V(HolePoint(g, f, false));
        f += st;
      }
      gl_.End();
      // Each of the four fans takes six hole points, and the last point of a quarter is the first
      // of the next; without the step back a gap would open between the fans.
      f -= st;
    }
    gl_.Begin(GlPrimitive::LineStrip);
  }

  void Arc(const ScriptElement& e) {
    Restart(GlPrimitive::TriangleStrip);
    const Ring g = MakeRing(e, s_, 11);
    const double p1 = e.partner[0] / s_, p2 = e.partner[1] / s_, p3 = e.partner[2] / s_;
    const double r2 = e.partner[3] / s_;
    float ang1, ang2;
    ArcAngles(e, ang1, ang2);
    float f = ang1;
    if (ang2 < ang1) ang2 += static_cast<float>(2 * kPi);
    const bool flat = e.f[1] == e.partner[0] && e.f[2] == e.partner[1] && e.f[3] == e.partner[2];
    if (flat) {
      N(g.n);
      polygon_ = false;
    } else {
      polygon_ = true;
    }
    for (int round = 0; round <= karvelo::kKreis; ++round) {
      if (!flat) RadialNormal(g, f);
      V(g.R(f, g.r));
      V(g.At(p1, p2, p3, f, r2));
      f += kStep;
      // The step that passes the end is replaced by the end itself: 1.0 to 1.5 rad gives pairs at
      // 1.0, 1.314 and 1.5.
      if (f > ang2) {
        f = ang2;
        if (!flat) RadialNormal(g, f);
        V(g.R(f, g.r));
        V(g.At(p1, p2, p3, f, r2));
        break;
      }
    }
    Restart(GlPrimitive::LineStrip);
    polygon_ = false;
  }

  // A slice as a fan from the centre. For a negative normal the rim is walked from end to start,
  // so the winding follows the normal. The swap has to come after ang2 is lifted above ang1, or
  // the downward walk would stop after one step.
  void ArcIn(const ScriptElement& e) {
    Restart(GlPrimitive::TriangleFan);
    const Ring g = MakeRing(e, s_, 11);
    float ang1, ang2;
    ArcAngles(e, ang1, ang2);
    float f = ang1;
    if (ang2 < ang1) ang2 += static_cast<float>(2 * kPi);
    N(g.n);
    if (g.n.x < 0 || g.n.y < 0 || g.n.z < 0) {
      f = ang2;
      ang2 = ang1;
    }
    V(g.Centre());
    const float st = static_cast<float>(g.sigma) * kStep;
    for (int round = 0; round <= karvelo::kKreis; ++round) {
      if (polygon_) RadialNormal(g, f);
      V(g.R(f, g.r));
      f += st;
      if ((g.sigma > 0 && f >= ang2) || (g.sigma < 0 && f <= ang2)) {
        f = ang2;
        if (polygon_) RadialNormal(g, f);
        V(g.R(f, g.r));
        break;
      }
    }
    Restart(GlPrimitive::LineStrip);
  }

  // Walks a fixed grid of steps rather than starting at ang1, because the corner to fan from
  // changes at the quarter marks. Two turns are allowed for, since a lifted end angle can lie
  // beyond the first.
  void ArcOut(const ScriptElement& e) {
    gl_.End();
    const Ring g = MakeRing(e, s_, 11);
    float ang1, ang2;
    ArcAngles(e, ang1, ang2);
    const float twoPi = static_cast<float>(2 * kPi);
    if (g.axis == Axis::Z) {
      // HolePoint counts z-axis angles a quarter turn apart from Ring::R; with sigma = 1 it gives
      // at f - π/2 the point R gives at f.
      ang1 -= static_cast<float>(g.sigma * kPi / 2);
      ang2 -= static_cast<float>(g.sigma * kPi / 2);
    }
    if (ang2 < ang1 && g.sigma > 0) ang2 += twoPi;
    if (ang2 > ang1 && g.sigma < 0) ang1 += twoPi;
    OutNormal(g);
    const bool up = g.sigma > 0;
    float f = up ? 0.0f : 2 * twoPi;
    const float st = static_cast<float>(g.sigma) * kStep;
    auto reached = [&](float a) { return up ? f >= a : f <= a; };
    auto passed = [&](float a) { return up ? f > a : f < a; };
    gl_.Begin(GlPrimitive::TriangleFan);
    for (int j = 0; j <= 2 * karvelo::kKreis; ++j) {
      // The ending fan gets the shared hole point and the new one gets it again below, so no gap
      // opens. j = 25 gives corner (25 % 20) / 5 + 1 = 2. Fans ended before the arc begins hold a
      // corner alone and draw nothing.
      if (j % karvelo::kViertel == 0) {
        const int k = (j % karvelo::kKreis) / karvelo::kViertel + 1;
        if (reached(ang1)) V(HolePoint(g, f, true));
        gl_.End();
        gl_.Begin(GlPrimitive::TriangleFan);
        V(Corner(g, k));
      }
      if (reached(ang1)) {
        V(HolePoint(g, f, true));
      } else {
        const float next = f + st;
        const float lo = std::min(f, next), hi = std::max(f, next);
        if (ang1 > lo && ang1 < hi) V(HolePoint(g, ang1, true));
      }
      f += st;
      if (passed(ang2)) {
        V(HolePoint(g, ang2, true));
        break;
      }
    }
    Restart(GlPrimitive::LineStrip);
    polygon_ = false;
  }

  // Sweeps a round bar along an arc as 20 lengthwise strips. r1 is the outer radius of the bend
  // and r2 that of the bar, so the centre line lies at r1 - r2. Coordinates are written for the x
  // axis without a switch, so ParseScript has to keep other normals out.
  void WideArc(const ScriptElement& e) {
    const Ring g = MakeRing(e, s_, 11);
    const double r1 = e.f[5] / s_, r2 = e.f[15] / s_;
    // Sideways offset per step; shift counts the steps, 5 at j = 5 and 0 again at j = 10, half a
    // turn. With 70 in field 17 and 10 in field 15, t stands for (70 - 10) / 6 = 10 mm, so the
    // bulge peaks at 50 mm.
    const double t = (e.f[17] / s_ - r2) / (karvelo::kViertel + 1);
    float ang1, ang2;
    ArcAngles(e, ang1, ang2);
    if (ang2 < ang1) ang2 += static_cast<float>(2 * kPi);
    auto shift = [](int j) { return j < karvelo::kViertel ? j : karvelo::kKreis / 2 - j; };
    for (int m = 0; m < karvelo::kKreis; ++m) {
      Restart(GlPrimitive::TriangleStrip);
      float f = ang1;
      const double al = m * double(kStep), be = (m + 1) * double(kStep);
      const double ra = (r1 - r2) - r2 * std::sin(al), rb = (r1 - r2) - r2 * std::sin(be);
      const double wa = g.c3 - r2 * std::cos(al), wb = g.c3 - r2 * std::cos(be);
      auto normal = [&](float ff) {
        V3 n{wa - g.c3, (ra - (r1 - r2 / 2)) * std::sin(ff), (ra - (r1 - r2 / 2)) * std::cos(ff)};
        const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (len > 0) n = {n.x / len, n.y / len, n.z / len};
        N(n);
      };
      auto pair = [&](float ff, int eShift) {
        V({wb - t * eShift, g.c1 + rb * std::sin(ff), g.c2 + rb * std::cos(ff)});
        V({wa - t * eShift, g.c1 + ra * std::sin(ff), g.c2 + ra * std::cos(ff)});
      };
      for (int j = 0; j <= karvelo::kKreis; ++j) {
        normal(f);
        pair(f, shift(j));
        f += kStep;
        if (f > ang2) {
          f = ang2;
          normal(f);
          pair(f, shift(j + 1));
          break;
        }
      }
    }
    Restart(GlPrimitive::LineStrip);
  }

  IGl& gl_;
  double s_;
  bool polygon_ = false, polygonFirst_ = false, quad_ = false;
  bool haveFirst_ = false;
  V3 first_{0, 0, 0};
};

}  // namespace

// A new Interpreter per call keeps flags and open blocks from passing into the next script or
// frame.
void KoordinatenLesen(karvelo::IGl& gl, const karvelo::ParsedScript& s, float MFaktor) {
  Interpreter(gl, MFaktor).Run(s.Elements());
}

void KoordinatenLesen(karvelo::IGl& gl, const std::vector<std::string>& s, float MFaktor) {
  KoordinatenLesen(gl, karvelo::ParseScript(s), MFaktor);
}
