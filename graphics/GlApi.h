#pragma once
// The thin OpenGL 1.1 + GLU interface the 3D view draws through. The real
// backend (GlDirekt) forwards to the current context; the recording backend
// (GlApiRecorder) keeps every call so scenes can be checked as geometry and
// state without a display.

#include <GL/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/scripts/GlRecorder.h"
#include "graphics/scripts/IGl.h"

namespace karvelo {

// The drawing-script interface (primitives, model-view matrix, switches) plus
// what the view core needs beyond it.
class GlApi : public virtual IGl {
 public:
  // State
  virtual void ClearColor(float r, float g, float b, float a) = 0;
  virtual void Clear(GLbitfield mask) = 0;
  virtual void BlendFunc(GLenum sfactor, GLenum dfactor) = 0;
  // Fragments pass the alpha test (GlCapability::AlphaTest) when their alpha
  // compares by `func` with `ref` (0..1).
  virtual void AlphaFunc(GLenum func, float ref) = 0;
  virtual void DepthMask(bool write) = 0;

  // Matrices: which stack the IGl matrix calls work on; viewport; projection
  virtual void MatrixMode(GLenum mode) = 0;
  virtual void Viewport(int x, int y, int width, int height) = 0;
  virtual void Perspective(double fovyDegrees, double aspect, double zNear, double zFar) = 0;

  // Lights and material (vectors of four)
  virtual void Light(GLenum light, GLenum pname, const float* params) = 0;
  virtual void Material(GLenum face, GLenum pname, const float* params) = 0;
  virtual void Material(GLenum face, GLenum pname, float param) = 0;

  // Textures. `pixels` holds width x height texels of 3 (GL_RGB) or 4
  // (GL_RGBA) bytes, rows from the top of the picture.
  virtual GLuint GenTexture() = 0;
  virtual void DeleteTexture(GLuint texture) = 0;
  virtual void TexParameter(GLenum pname, GLint value) = 0;
  virtual void Build2DMipmaps(GLenum format, int width, int height, const uint8_t* pixels) = 0;

  // GLU quadrics drawn at the current origin along +Z (lengths in scene units)
  virtual void Cylinder(double baseRadius, double topRadius, double height, int slices,
                        int stacks) = 0;
  virtual void Disk(double innerRadius, double outerRadius, int slices, int loops) = 0;
  virtual void PartialDisk(double innerRadius, double outerRadius, int slices, int loops,
                           double startAngle, double sweepAngle) = 0;
  virtual void Sphere(double radius, int slices, int stacks) = 0;

  // Queries
  virtual GLenum GetError() = 0;
  virtual int ModelviewStackDepth() = 0;
};

// Forwards every call to the OpenGL context current on this thread.
class GlDirekt final : public GlApi {
 public:
  GlDirekt();
  ~GlDirekt() override;
  GlDirekt(const GlDirekt&) = delete;
  GlDirekt& operator=(const GlDirekt&) = delete;

  void Enable(GlCapability cap) override;
  void Disable(GlCapability cap) override;
  void ClearColor(float r, float g, float b, float a) override;
  void Clear(GLbitfield mask) override;
  void BlendFunc(GLenum sfactor, GLenum dfactor) override;
  void AlphaFunc(GLenum func, float ref) override;
  void LineWidth(float width) override;
  void DepthMask(bool write) override;
  void MatrixMode(GLenum mode) override;
  void LoadIdentity() override;
  void PushMatrix() override;
  void PopMatrix() override;
  void Translate(float x, float y, float z) override;
  void Rotate(float angle, float x, float y, float z) override;
  void Scale(float x, float y, float z) override;
  void Viewport(int x, int y, int width, int height) override;
  void Perspective(double fovyDegrees, double aspect, double zNear, double zFar) override;
  void Begin(GlPrimitive mode) override;
  void End() override;
  void Vertex(float x, float y, float z) override;
  void Normal(float x, float y, float z) override;
  void TexCoord(float s, float t) override;
  void Color(float r, float g, float b, float a) override;
  void Light(GLenum light, GLenum pname, const float* params) override;
  void Material(GLenum face, GLenum pname, const float* params) override;
  void Material(GLenum face, GLenum pname, float param) override;
  GLuint GenTexture() override;
  void DeleteTexture(GLuint texture) override;
  void BindTexture(unsigned int texture) override;
  void TexParameter(GLenum pname, GLint value) override;
  void Build2DMipmaps(GLenum format, int width, int height, const uint8_t* pixels) override;
  void Cylinder(double baseRadius, double topRadius, double height, int slices,
                int stacks) override;
  void Disk(double innerRadius, double outerRadius, int slices, int loops) override;
  void PartialDisk(double innerRadius, double outerRadius, int slices, int loops, double startAngle,
                   double sweepAngle) override;
  void Sphere(double radius, int slices, int stacks) override;
  GLenum GetError() override;
  int ModelviewStackDepth() override;

 private:
  void* quadric_ = nullptr;  // GLUquadric, made on first use
  void* Quadric();
};

// The OpenGL names of the interface's enumerations.
GLenum GlName(GlPrimitive mode);
GLenum GlName(GlCapability cap);

// One recorded call: its name and its numeric arguments in call order
// (enumerations as their OpenGL numbers).
struct GlOp {
  std::string name;
  std::vector<double> args;
};

// Records calls and keeps the little state tests ask about: matrix stack
// depths, Begin/End balance, the bound texture, the current colour. Misuse
// (a pop below depth 1, a nested Begin, an End without Begin) is recorded
// as an OpenGL error just as a real context would report it.
//
// It is also a GlRecorder: the primitives drawn are kept as geometry in scene
// coordinates (the model-view matrix applied), so a scene is checked for its
// winding against its normals (Triangles, FaceNormal) and for its balance
// (Faults, MatrixDepth, InsidePrimitive). Matrix calls on the projection or
// texture stack do not touch that geometry. GLU quadrics are recorded as
// calls only.
class GlApiRecorder final : public GlApi, public GlRecorder {
 public:
  std::vector<GlOp> ops;

  void Enable(GlCapability cap) override;
  void Disable(GlCapability cap) override;
  void ClearColor(float r, float g, float b, float a) override;
  void Clear(GLbitfield mask) override;
  void BlendFunc(GLenum sfactor, GLenum dfactor) override;
  void AlphaFunc(GLenum func, float ref) override;
  void LineWidth(float width) override;
  void DepthMask(bool write) override;
  void MatrixMode(GLenum mode) override;
  void LoadIdentity() override;
  void PushMatrix() override;
  void PopMatrix() override;
  void Translate(float x, float y, float z) override;
  void Rotate(float angle, float x, float y, float z) override;
  void Scale(float x, float y, float z) override;
  void Viewport(int x, int y, int width, int height) override;
  void Perspective(double fovyDegrees, double aspect, double zNear, double zFar) override;
  void Begin(GlPrimitive mode) override;
  void End() override;
  void Vertex(float x, float y, float z) override;
  void Normal(float x, float y, float z) override;
  void TexCoord(float s, float t) override;
  void Color(float r, float g, float b, float a) override;
  void Light(GLenum light, GLenum pname, const float* params) override;
  void Material(GLenum face, GLenum pname, const float* params) override;
  void Material(GLenum face, GLenum pname, float param) override;
  GLuint GenTexture() override;
  void DeleteTexture(GLuint texture) override;
  void BindTexture(unsigned int texture) override;
  void TexParameter(GLenum pname, GLint value) override;
  void Build2DMipmaps(GLenum format, int width, int height, const uint8_t* pixels) override;
  void Cylinder(double baseRadius, double topRadius, double height, int slices,
                int stacks) override;
  void Disk(double innerRadius, double outerRadius, int slices, int loops) override;
  void PartialDisk(double innerRadius, double outerRadius, int slices, int loops, double startAngle,
                   double sweepAngle) override;
  void Sphere(double radius, int slices, int stacks) override;
  GLenum GetError() override;
  int ModelviewStackDepth() override;

  // The recorded calls of one name, in order.
  std::vector<GlOp> Calls(const std::string& name) const;
  bool IsEnabled(GlCapability cap) const;
  GLuint BoundTexture() const { return bound_; }
  // Forgets the recorded calls and geometry (the matrix stacks stay).
  void ClearOps();

 private:
  void Rec(const char* name, std::vector<double> args = {});
  void Fail(GLenum error);
  int& Depth();

  GLenum mode_ = GL_MODELVIEW;
  int modelview_ = 1, projection_ = 1, texture_ = 1;
  bool inBegin_ = false;
  GLenum error_ = GL_NO_ERROR;
  GLuint nextTexture_ = 1, bound_ = 0;
  std::vector<GlCapability> enabled_;
};

}  // namespace karvelo
