#pragma once
// A recording IGl backend for tests: keeps every call in order and the drawn
// primitives with their vertices and normals, both as sent and transformed by
// the model-view matrix current at the time (scene coordinates).

#include <array>
#include <cstddef>
#include <vector>

#include "graphics/scripts/IGl.h"

namespace karvelo {

using GlVec3 = std::array<double, 3>;

struct GlRecordedVertex {
  GlVec3 local{};        // as sent
  GlVec3 normalLocal{};  // current normal as sent
  GlVec3 scene{};        // transformed by the model-view matrix
  GlVec3 normalScene{};  // transformed normal (not normalised)
};

struct GlRecordedPrimitive {
  GlPrimitive mode = GlPrimitive::LineStrip;
  std::vector<GlRecordedVertex> vertices;
};

// One filled triangle in scene coordinates, corners in drawing order (so the
// winding is that of the primitive), each with its normal.
struct GlTriangle {
  std::array<GlVec3, 3> p{};
  std::array<GlVec3, 3> n{};
};

// IGl is a virtual base, so the 3D view's recording backend (graphics/GlApi.h)
// can be a GlRecorder and a GlApi at once.
class GlRecorder : public virtual IGl {
 public:
  enum class OpKind {
    Begin,
    End,
    Vertex,
    Normal,
    TexCoord,
    Color,
    PushMatrix,
    PopMatrix,
    LoadIdentity,
    Translate,
    Rotate,
    Scale,
    Enable,
    Disable,
    LineWidth,
    BindTexture
  };
  struct Op {
    OpKind kind = OpKind::Begin;
    GlPrimitive mode = GlPrimitive::LineStrip;
    GlCapability cap = GlCapability::Lighting;
    std::array<float, 4> v{};
    unsigned int texture = 0;
  };

  GlRecorder();

  void Begin(GlPrimitive mode) override;
  void End() override;
  void Vertex(float x, float y, float z) override;
  void Normal(float x, float y, float z) override;
  void TexCoord(float s, float t) override;
  void Color(float r, float g, float b, float a) override;
  void PushMatrix() override;
  void PopMatrix() override;
  void LoadIdentity() override;
  void Translate(float x, float y, float z) override;
  void Rotate(float angleDegrees, float x, float y, float z) override;
  void Scale(float x, float y, float z) override;
  void Enable(GlCapability cap) override;
  void Disable(GlCapability cap) override;
  void LineWidth(float width) override;
  void BindTexture(unsigned int texture) override;

  const std::vector<Op>& Ops() const { return ops_; }
  // Every primitive begun, in order, including empty ones.
  const std::vector<GlRecordedPrimitive>& Primitives() const { return primitives_; }
  // The filled primitives (triangles, strips, fans, quads, polygons) split into
  // triangles with the winding OpenGL gives them.
  std::vector<GlTriangle> Triangles() const;

  // Faults a frame must not have: Begin inside Begin, End without Begin,
  // matrix calls inside Begin/End, a pop without push. Counted, not thrown.
  int Faults() const { return faults_; }
  bool InsidePrimitive() const { return inside_; }
  std::size_t MatrixDepth() const { return stack_.size() - 1; }

  void Clear();

 private:
  using Mat = std::array<double, 16>;  // column-major like OpenGL
  void Multiply(const Mat& m);
  void Record(const Op& op);

  std::vector<Op> ops_;
  std::vector<GlRecordedPrimitive> primitives_;
  std::vector<Mat> stack_;
  GlVec3 normal_{0, 0, 1};
  bool inside_ = false;
  int faults_ = 0;
};

// Helpers for checks on recorded geometry.
GlVec3 Sub(const GlVec3& a, const GlVec3& b);
GlVec3 Cross(const GlVec3& a, const GlVec3& b);
double Dot(const GlVec3& a, const GlVec3& b);
double Length(const GlVec3& a);
// (p1 - p0) x (p2 - p0): the side from which the corners run counter-clockwise.
GlVec3 FaceNormal(const GlTriangle& t);

}  // namespace karvelo
