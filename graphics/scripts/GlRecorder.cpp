#include "graphics/scripts/GlRecorder.h"

#include <cmath>
#include <numbers>

namespace karvelo {
namespace {

using Mat = std::array<double, 16>;

Mat Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

GlVec3 TransformPoint(const Mat& m, const GlVec3& p) {
  return {m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12],
          m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
          m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]};
}

// Normals transform with the cofactor matrix of the upper 3x3 (the inverse
// transpose up to a positive factor), so scaling keeps them perpendicular.
GlVec3 TransformNormal(const Mat& m, const GlVec3& n) {
  const double a = m[0], b = m[4], c = m[8];
  const double d = m[1], e = m[5], f = m[9];
  const double g = m[2], h = m[6], i = m[10];
  const double C[3][3] = {{e * i - f * h, -(d * i - f * g), d * h - e * g},
                          {-(b * i - c * h), a * i - c * g, -(a * h - b * g)},
                          {b * f - c * e, -(a * f - c * d), a * e - b * d}};
  const double det = a * C[0][0] + b * C[0][1] + c * C[0][2];
  const double s = det < 0 ? -1.0 : 1.0;
  return {s * (C[0][0] * n[0] + C[0][1] * n[1] + C[0][2] * n[2]),
          s * (C[1][0] * n[0] + C[1][1] * n[1] + C[1][2] * n[2]),
          s * (C[2][0] * n[0] + C[2][1] * n[1] + C[2][2] * n[2])};
}

bool Filled(GlPrimitive m) {
  switch (m) {
    case GlPrimitive::Triangles:
    case GlPrimitive::TriangleStrip:
    case GlPrimitive::TriangleFan:
    case GlPrimitive::Quads:
    case GlPrimitive::QuadStrip:
    case GlPrimitive::Polygon:
      return true;
    default:
      return false;
  }
}

}  // namespace

GlRecorder::GlRecorder() { Clear(); }

void GlRecorder::Clear() {
  ops_.clear();
  primitives_.clear();
  stack_.assign(1, Identity());
  normal_ = {0, 0, 1};
  inside_ = false;
  faults_ = 0;
}

void GlRecorder::Record(const Op& op) { ops_.push_back(op); }

void GlRecorder::Begin(GlPrimitive mode) {
  if (inside_) ++faults_;
  inside_ = true;
  primitives_.push_back({mode, {}});
  Op op;
  op.kind = OpKind::Begin;
  op.mode = mode;
  Record(op);
}

void GlRecorder::End() {
  if (!inside_) ++faults_;
  inside_ = false;
  Op op;
  op.kind = OpKind::End;
  Record(op);
}

void GlRecorder::Vertex(float x, float y, float z) {
  Op op;
  op.kind = OpKind::Vertex;
  op.v = {x, y, z, 0};
  Record(op);
  if (!inside_) {
    ++faults_;
    return;
  }
  GlRecordedVertex v;
  v.local = {x, y, z};
  v.normalLocal = normal_;
  v.scene = TransformPoint(stack_.back(), v.local);
  v.normalScene = TransformNormal(stack_.back(), normal_);
  primitives_.back().vertices.push_back(v);
}

void GlRecorder::Normal(float x, float y, float z) {
  normal_ = {x, y, z};
  Op op;
  op.kind = OpKind::Normal;
  op.v = {x, y, z, 0};
  Record(op);
}

void GlRecorder::TexCoord(float s, float t) {
  Op op;
  op.kind = OpKind::TexCoord;
  op.v = {s, t, 0, 0};
  Record(op);
}

void GlRecorder::Color(float r, float g, float b, float a) {
  Op op;
  op.kind = OpKind::Color;
  op.v = {r, g, b, a};
  Record(op);
}

void GlRecorder::PushMatrix() {
  if (inside_) ++faults_;
  stack_.push_back(stack_.back());
  Op op;
  op.kind = OpKind::PushMatrix;
  Record(op);
}

void GlRecorder::PopMatrix() {
  if (inside_ || stack_.size() < 2) {
    ++faults_;
  } else {
    stack_.pop_back();
  }
  Op op;
  op.kind = OpKind::PopMatrix;
  Record(op);
}

void GlRecorder::LoadIdentity() {
  if (inside_) ++faults_;
  stack_.back() = Identity();
  Op op;
  op.kind = OpKind::LoadIdentity;
  Record(op);
}

void GlRecorder::Multiply(const Mat& r) {
  if (inside_) ++faults_;
  const Mat l = stack_.back();
  Mat out{};
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += l[k * 4 + row] * r[c * 4 + k];
      out[c * 4 + row] = s;
    }
  stack_.back() = out;
}

void GlRecorder::Translate(float x, float y, float z) {
  Mat m = Identity();
  m[12] = x;
  m[13] = y;
  m[14] = z;
  Multiply(m);
  Op op;
  op.kind = OpKind::Translate;
  op.v = {x, y, z, 0};
  Record(op);
}

void GlRecorder::Rotate(float angleDegrees, float x, float y, float z) {
  Op op;
  op.kind = OpKind::Rotate;
  op.v = {angleDegrees, x, y, z};
  Record(op);
  const double len = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
  if (len == 0) return;
  const double ux = x / len, uy = y / len, uz = z / len;
  const double a = angleDegrees * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a), t = 1 - c;
  Mat m = Identity();
  m[0] = t * ux * ux + c;
  m[1] = t * ux * uy + s * uz;
  m[2] = t * ux * uz - s * uy;
  m[4] = t * ux * uy - s * uz;
  m[5] = t * uy * uy + c;
  m[6] = t * uy * uz + s * ux;
  m[8] = t * ux * uz + s * uy;
  m[9] = t * uy * uz - s * ux;
  m[10] = t * uz * uz + c;
  Multiply(m);
}

void GlRecorder::Scale(float x, float y, float z) {
  Mat m = Identity();
  m[0] = x;
  m[5] = y;
  m[10] = z;
  Multiply(m);
  Op op;
  op.kind = OpKind::Scale;
  op.v = {x, y, z, 0};
  Record(op);
}

void GlRecorder::Enable(GlCapability cap) {
  Op op;
  op.kind = OpKind::Enable;
  op.cap = cap;
  Record(op);
}

void GlRecorder::Disable(GlCapability cap) {
  Op op;
  op.kind = OpKind::Disable;
  op.cap = cap;
  Record(op);
}

void GlRecorder::LineWidth(float width) {
  Op op;
  op.kind = OpKind::LineWidth;
  op.v = {width, 0, 0, 0};
  Record(op);
}

void GlRecorder::BindTexture(unsigned int texture) {
  Op op;
  op.kind = OpKind::BindTexture;
  op.texture = texture;
  Record(op);
}

std::vector<GlTriangle> GlRecorder::Triangles() const {
  std::vector<GlTriangle> out;
  for (const auto& prim : primitives_) {
    if (!Filled(prim.mode)) continue;
    const auto& v = prim.vertices;
    const std::size_t n = v.size();
    auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
      GlTriangle t;
      t.p = {v[a].scene, v[b].scene, v[c].scene};
      t.n = {v[a].normalScene, v[b].normalScene, v[c].normalScene};
      out.push_back(t);
    };
    switch (prim.mode) {
      case GlPrimitive::Triangles:
        for (std::size_t i = 0; i + 2 < n; i += 3) add(i, i + 1, i + 2);
        break;
      case GlPrimitive::TriangleStrip:
        for (std::size_t i = 0; i + 2 < n; ++i) {
          if (i % 2 == 0)
            add(i, i + 1, i + 2);
          else
            add(i + 1, i, i + 2);
        }
        break;
      case GlPrimitive::TriangleFan:
      case GlPrimitive::Polygon:
        for (std::size_t i = 1; i + 1 < n; ++i) add(0, i, i + 1);
        break;
      case GlPrimitive::Quads:
        for (std::size_t i = 0; i + 3 < n; i += 4) {
          add(i, i + 1, i + 2);
          add(i, i + 2, i + 3);
        }
        break;
      case GlPrimitive::QuadStrip:
        for (std::size_t i = 0; i + 3 < n; i += 2) {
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

GlVec3 Sub(const GlVec3& a, const GlVec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
GlVec3 Cross(const GlVec3& a, const GlVec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const GlVec3& a, const GlVec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Length(const GlVec3& a) { return std::sqrt(Dot(a, a)); }
GlVec3 FaceNormal(const GlTriangle& t) { return Cross(Sub(t.p[1], t.p[0]), Sub(t.p[2], t.p[0])); }

}  // namespace karvelo
