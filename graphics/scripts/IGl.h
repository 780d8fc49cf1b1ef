#pragma once
// The small slice of fixed-function OpenGL that the drawing scripts and the 3D
// scenes use, as an interface: the Qt view forwards it to real OpenGL, tests
// record it (GlRecorder). Coordinates are scene units; angles in degrees.

namespace karvelo {

enum class GlPrimitive {
  Lines,
  LineStrip,
  LineLoop,
  Triangles,
  TriangleStrip,
  TriangleFan,
  Quads,
  QuadStrip,
  Polygon
};

// Switchable states the scenes use.
enum class GlCapability {
  Lighting,
  Light0,
  ColorMaterial,
  CullFace,
  DepthTest,
  Blend,
  Texture2D,
  Normalize,
  AlphaTest
};

class IGl {
 public:
  virtual ~IGl() = default;

  // Primitives (glBegin/glEnd); vertex attributes.
  virtual void Begin(GlPrimitive mode) = 0;
  virtual void End() = 0;
  virtual void Vertex(float x, float y, float z) = 0;
  virtual void Normal(float x, float y, float z) = 0;
  virtual void TexCoord(float s, float t) = 0;
  virtual void Color(float r, float g, float b, float a) = 0;

  // Model-view matrix.
  virtual void PushMatrix() = 0;
  virtual void PopMatrix() = 0;
  virtual void LoadIdentity() = 0;
  virtual void Translate(float x, float y, float z) = 0;
  virtual void Rotate(float angleDegrees, float x, float y, float z) = 0;
  virtual void Scale(float x, float y, float z) = 0;

  // State.
  virtual void Enable(GlCapability cap) = 0;
  virtual void Disable(GlCapability cap) = 0;
  virtual void LineWidth(float width) = 0;
  virtual void BindTexture(unsigned int texture) = 0;
};

}  // namespace karvelo
