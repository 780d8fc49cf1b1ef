/*
 * Turns the drawing calls of the scene code into OpenGL, or into a list that can be inspected
 * without a graphics context. The direct backend passes each call on to GL or GLU, and its round
 * shapes share one quadric. The recording backend appends each state, matrix and drawing call to
 * `ops`, and hands the geometry on to its base `GlRecorder`. It also keeps enough state of its own
 * (matrix mode, stack depths, open Begin, bound texture, first error) to answer queries much as
 * OpenGL would. Both name primitives and capabilities through `GlName`, so recorded numbers are
 * the real GL constants.
 */
#include "graphics/GlApi.h"

#include <GL/glu.h>

#include <algorithm>
#include <stdexcept>

namespace karvelo {

// The switch has no default, so a compiler that checks enum switches can report an enumerator
// without a case. A value no case names falls through to GL_POINTS.
GLenum GlName(GlPrimitive mode) {
  switch (mode) {
    case GlPrimitive::Lines:
      return GL_LINES;
    case GlPrimitive::LineStrip:
      return GL_LINE_STRIP;
    case GlPrimitive::LineLoop:
      return GL_LINE_LOOP;
    case GlPrimitive::Triangles:
      return GL_TRIANGLES;
    case GlPrimitive::TriangleStrip:
      return GL_TRIANGLE_STRIP;
    case GlPrimitive::TriangleFan:
      return GL_TRIANGLE_FAN;
    case GlPrimitive::Quads:
      return GL_QUADS;
    case GlPrimitive::QuadStrip:
      return GL_QUAD_STRIP;
    case GlPrimitive::Polygon:
      return GL_POLYGON;
  }
  return GL_POINTS;
}

GLenum GlName(GlCapability cap) {
  switch (cap) {
    case GlCapability::Lighting:
      return GL_LIGHTING;
    case GlCapability::Light0:
      return GL_LIGHT0;
    case GlCapability::ColorMaterial:
      return GL_COLOR_MATERIAL;
    case GlCapability::CullFace:
      return GL_CULL_FACE;
    case GlCapability::DepthTest:
      return GL_DEPTH_TEST;
    case GlCapability::Blend:
      return GL_BLEND;
    case GlCapability::Texture2D:
      return GL_TEXTURE_2D;
    case GlCapability::Normalize:
      return GL_NORMALIZE;
    case GlCapability::AlphaTest:
      return GL_ALPHA_TEST;
  }
  // 0 names no GL capability: glEnable or glDisable given it sets GL_INVALID_ENUM and changes
  // nothing.
  return 0;
}

// --- Real backend ------------------------------------------------------------

GlDirekt::GlDirekt() = default;

// The quadric exists only once a round shape was drawn, hence the null check.
GlDirekt::~GlDirekt() {
  if (quadric_ != nullptr) gluDeleteQuadric(static_cast<GLUquadric*>(quadric_));
}

// Creates the quadric on first use and returns the same one from then on, so the normals need
// setting only once. If creation fails, `quadric_` stays null and the exception leaves before
// anything is drawn; a later call tries again.
void* GlDirekt::Quadric() {
  if (quadric_ == nullptr) {
    quadric_ = gluNewQuadric();
    if (quadric_ == nullptr) throw std::runtime_error("GLU quadric could not be created");
    gluQuadricNormals(static_cast<GLUquadric*>(quadric_), GLU_SMOOTH);
  }
  return quadric_;
}

void GlDirekt::Enable(GlCapability cap) { glEnable(GlName(cap)); }
void GlDirekt::Disable(GlCapability cap) { glDisable(GlName(cap)); }
void GlDirekt::ClearColor(float r, float g, float b, float a) { glClearColor(r, g, b, a); }
void GlDirekt::Clear(GLbitfield mask) { glClear(mask); }
void GlDirekt::BlendFunc(GLenum s, GLenum d) { glBlendFunc(s, d); }
void GlDirekt::AlphaFunc(GLenum func, float ref) { glAlphaFunc(func, ref); }
void GlDirekt::LineWidth(float width) { glLineWidth(width); }
void GlDirekt::DepthMask(bool write) { glDepthMask(write ? GL_TRUE : GL_FALSE); }
void GlDirekt::MatrixMode(GLenum mode) { glMatrixMode(mode); }
void GlDirekt::LoadIdentity() { glLoadIdentity(); }
void GlDirekt::PushMatrix() { glPushMatrix(); }
void GlDirekt::PopMatrix() { glPopMatrix(); }
void GlDirekt::Translate(float x, float y, float z) { glTranslatef(x, y, z); }
void GlDirekt::Rotate(float a, float x, float y, float z) { glRotatef(a, x, y, z); }
void GlDirekt::Scale(float x, float y, float z) { glScalef(x, y, z); }
void GlDirekt::Viewport(int x, int y, int w, int h) { glViewport(x, y, w, h); }
// gluPerspective multiplies the current matrix instead of replacing it. The caller has to select
// the projection matrix and load the identity first, or successive calls pile up.
void GlDirekt::Perspective(double fovy, double aspect, double zNear, double zFar) {
  gluPerspective(fovy, aspect, zNear, zFar);
}
void GlDirekt::Begin(GlPrimitive mode) { glBegin(GlName(mode)); }
void GlDirekt::End() { glEnd(); }
void GlDirekt::Vertex(float x, float y, float z) { glVertex3f(x, y, z); }
void GlDirekt::Normal(float x, float y, float z) { glNormal3f(x, y, z); }
void GlDirekt::TexCoord(float s, float t) { glTexCoord2f(s, t); }
void GlDirekt::Color(float r, float g, float b, float a) { glColor4f(r, g, b, a); }
void GlDirekt::Light(GLenum light, GLenum pname, const float* p) { glLightfv(light, pname, p); }
void GlDirekt::Material(GLenum face, GLenum pname, const float* p) { glMaterialfv(face, pname, p); }
void GlDirekt::Material(GLenum face, GLenum pname, float p) { glMaterialf(face, pname, p); }
// `id` starts at 0, so a failed glGenTextures yields 0, the name of the default texture, rather
// than an undefined number.
GLuint GlDirekt::GenTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  return id;
}
void GlDirekt::DeleteTexture(GLuint texture) { glDeleteTextures(1, &texture); }
void GlDirekt::BindTexture(unsigned int texture) { glBindTexture(GL_TEXTURE_2D, texture); }
// Acts on the texture bound at the time, as does Build2DMipmaps, so BindTexture has to come before
// both.
void GlDirekt::TexParameter(GLenum pname, GLint value) {
  glTexParameteri(GL_TEXTURE_2D, pname, value);
}
void GlDirekt::Build2DMipmaps(GLenum format, int width, int height, const uint8_t* pixels) {
  // Rows are read without padding. An RGB picture 5 texels wide has 15 bytes a row; with GL's
  // default alignment of 4, GLU would step 16 and shear the picture. The setting stays in force
  // for later uploads.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLint internal = format == GL_RGBA ? GL_RGBA : GL_RGB;
  gluBuild2DMipmaps(GL_TEXTURE_2D, internal, width, height, format, GL_UNSIGNED_BYTE, pixels);
}
void GlDirekt::Cylinder(double base, double top, double height, int slices, int stacks) {
  gluCylinder(static_cast<GLUquadric*>(Quadric()), base, top, height, slices, stacks);
}
void GlDirekt::Disk(double inner, double outer, int slices, int loops) {
  gluDisk(static_cast<GLUquadric*>(Quadric()), inner, outer, slices, loops);
}
void GlDirekt::PartialDisk(double inner, double outer, int slices, int loops, double start,
                           double sweep) {
  gluPartialDisk(static_cast<GLUquadric*>(Quadric()), inner, outer, slices, loops, start, sweep);
}
void GlDirekt::Sphere(double radius, int slices, int stacks) {
  gluSphere(static_cast<GLUquadric*>(Quadric()), radius, slices, stacks);
}
GLenum GlDirekt::GetError() { return glGetError(); }
// A fresh stack reports 1, not 0. `depth` starts at 0 so that a query GL refuses, such as one
// between Begin and End, still returns a defined value.
int GlDirekt::ModelviewStackDepth() {
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  return depth;
}

// --- Recording backend -----------------------------------------------------------

void GlApiRecorder::Rec(const char* name, std::vector<double> args) {
  // Arguments are all stored as double. A float is widened exactly, not rounded to its decimal
  // text: 0.1f is kept as about 0.100000001, so compare it with the float, not with the double
  // 0.1.
  ops.push_back(GlOp{name, std::move(args)});
}

// The first error stays until GetError fetches it; later ones are dropped meanwhile.
void GlApiRecorder::Fail(GLenum error) {
  if (error_ == GL_NO_ERROR) error_ = error;
}

// Returns the counter of the selected stack by reference, so push and pop change it in place. Any
// mode other than projection and texture counts as model-view.
int& GlApiRecorder::Depth() {
  if (mode_ == GL_PROJECTION) return projection_;
  if (mode_ == GL_TEXTURE) return texture_;
  return modelview_;
}

// Matrix mode, stack depths, enabled capabilities, bound texture, texture numbering and a pending
// error all survive this call, so an imbalance left by one frame still shows in the next.
void GlApiRecorder::ClearOps() {
  ops.clear();
  // The geometry starts anew at the identity; every frame loads it anyway.
  GlRecorder::Clear();
}

void GlApiRecorder::Enable(GlCapability cap) {
  GlRecorder::Enable(cap);
  Rec("Enable", {double(GlName(cap))});
  // Each capability is held at most once however often it is enabled, while every call, even a
  // redundant one, is recorded.
  if (!IsEnabled(cap)) enabled_.push_back(cap);
}
void GlApiRecorder::Disable(GlCapability cap) {
  GlRecorder::Disable(cap);
  Rec("Disable", {double(GlName(cap))});
  enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), cap), enabled_.end());
}
bool GlApiRecorder::IsEnabled(GlCapability cap) const {
  return std::find(enabled_.begin(), enabled_.end(), cap) != enabled_.end();
}
void GlApiRecorder::ClearColor(float r, float g, float b, float a) {
  Rec("ClearColor", {r, g, b, a});
}
void GlApiRecorder::Clear(GLbitfield mask) { Rec("Clear", {double(mask)}); }
void GlApiRecorder::BlendFunc(GLenum s, GLenum d) { Rec("BlendFunc", {double(s), double(d)}); }
void GlApiRecorder::AlphaFunc(GLenum func, float ref) { Rec("AlphaFunc", {double(func), ref}); }
void GlApiRecorder::LineWidth(float width) {
  GlRecorder::LineWidth(width);
  Rec("LineWidth", {width});
}
void GlApiRecorder::DepthMask(bool write) { Rec("DepthMask", {write ? 1.0 : 0.0}); }
void GlApiRecorder::MatrixMode(GLenum mode) {
  Rec("MatrixMode", {double(mode)});
  mode_ = mode;
}
void GlApiRecorder::LoadIdentity() {
  // The base class follows the model-view matrix alone. Passing on calls meant for the projection
  // or texture stack would displace the recorded geometry; they appear only in `ops`. The other
  // matrix calls keep the same rule.
  if (mode_ == GL_MODELVIEW) GlRecorder::LoadIdentity();
  Rec("LoadIdentity");
}
void GlApiRecorder::PushMatrix() {
  if (mode_ == GL_MODELVIEW) GlRecorder::PushMatrix();
  Rec("PushMatrix");
  ++Depth();
}
void GlApiRecorder::PopMatrix() {
  if (mode_ == GL_MODELVIEW) GlRecorder::PopMatrix();
  Rec("PopMatrix");
  int& depth = Depth();
  // The bottom matrix cannot be popped. From depth 1, a push and two pops go 2, 1, and then the
  // second pop sets GL_STACK_UNDERFLOW and leaves the depth at 1.
  if (depth <= 1) {
    Fail(GL_STACK_UNDERFLOW);
  } else {
    --depth;
  }
}
void GlApiRecorder::Translate(float x, float y, float z) {
  if (mode_ == GL_MODELVIEW) GlRecorder::Translate(x, y, z);
  Rec("Translate", {x, y, z});
}
void GlApiRecorder::Rotate(float a, float x, float y, float z) {
  if (mode_ == GL_MODELVIEW) GlRecorder::Rotate(a, x, y, z);
  Rec("Rotate", {a, x, y, z});
}
void GlApiRecorder::Scale(float x, float y, float z) {
  if (mode_ == GL_MODELVIEW) GlRecorder::Scale(x, y, z);
  Rec("Scale", {x, y, z});
}
void GlApiRecorder::Viewport(int x, int y, int w, int h) {
  Rec("Viewport", {double(x), double(y), double(w), double(h)});
}
void GlApiRecorder::Perspective(double fovy, double aspect, double zNear, double zFar) {
  Rec("Perspective", {fovy, aspect, zNear, zFar});
}
void GlApiRecorder::Begin(GlPrimitive mode) {
  GlRecorder::Begin(mode);
  Rec("Begin", {double(GlName(mode))});
  // A nested Begin is an error but does not nest: after Begin, Begin, one End closes both, and a
  // further End would be an error again.
  if (inBegin_) Fail(GL_INVALID_OPERATION);
  inBegin_ = true;
}
void GlApiRecorder::End() {
  GlRecorder::End();
  Rec("End");
  if (!inBegin_) Fail(GL_INVALID_OPERATION);
  inBegin_ = false;
}
void GlApiRecorder::Vertex(float x, float y, float z) {
  GlRecorder::Vertex(x, y, z);
  Rec("Vertex", {x, y, z});
}
void GlApiRecorder::Normal(float x, float y, float z) {
  GlRecorder::Normal(x, y, z);
  Rec("Normal", {x, y, z});
}
void GlApiRecorder::TexCoord(float s, float t) {
  GlRecorder::TexCoord(s, t);
  Rec("TexCoord", {s, t});
}
void GlApiRecorder::Color(float r, float g, float b, float a) {
  GlRecorder::Color(r, g, b, a);
  Rec("Color", {r, g, b, a});
}
// Reads four values whatever `pname` is, so `p` must point to at least four floats even for a
// parameter that has just one. The array form of Material does the same.
void GlApiRecorder::Light(GLenum light, GLenum pname, const float* p) {
  Rec("Light", {double(light), double(pname), p[0], p[1], p[2], p[3]});
}
void GlApiRecorder::Material(GLenum face, GLenum pname, const float* p) {
  Rec("Material", {double(face), double(pname), p[0], p[1], p[2], p[3]});
}
void GlApiRecorder::Material(GLenum face, GLenum pname, float p) {
  Rec("Material", {double(face), double(pname), p});
}
// Numbers count upwards and are not reused after DeleteTexture, so a number in `ops` identifies
// one texture throughout.
GLuint GlApiRecorder::GenTexture() {
  Rec("GenTexture", {double(nextTexture_)});
  return nextTexture_++;
}
void GlApiRecorder::DeleteTexture(GLuint texture) {
  Rec("DeleteTexture", {double(texture)});
  // Deleting the bound texture puts the binding back to 0, as OpenGL does.
  if (bound_ == texture) bound_ = 0;
}
void GlApiRecorder::BindTexture(unsigned int texture) {
  GlRecorder::BindTexture(texture);
  Rec("BindTexture", {double(texture)});
  bound_ = texture;
}
void GlApiRecorder::TexParameter(GLenum pname, GLint value) {
  Rec("TexParameter", {double(pname), double(value)});
}
void GlApiRecorder::Build2DMipmaps(GLenum format, int width, int height, const uint8_t* pixels) {
  const int channels = format == GL_RGBA ? 4 : 3;
  // The alpha of the first texel and the count of transparent texels let
  // tests check a colour key without keeping the picture.
  double transparent = 0;
  if (channels == 4 && pixels != nullptr) {
    // Every fourth byte from index 3 is an alpha value; each that is exactly 0 adds 1. A 2 x 2
    // RGBA picture with one such texel records 1. Without alpha or without pixels the count stays
    // 0.
    for (long i = 0; i < long(width) * height; ++i) transparent += pixels[i * 4 + 3] == 0;
  }
  Rec("Build2DMipmaps", {double(format), double(width), double(height), transparent});
}
// The four quadric shapes are recorded by their parameters alone and not passed to the base class,
// so look for them in `ops`, not among its geometry.
void GlApiRecorder::Cylinder(double base, double top, double height, int slices, int stacks) {
  Rec("Cylinder", {base, top, height, double(slices), double(stacks)});
}
void GlApiRecorder::Disk(double inner, double outer, int slices, int loops) {
  Rec("Disk", {inner, outer, double(slices), double(loops)});
}
void GlApiRecorder::PartialDisk(double inner, double outer, int slices, int loops, double start,
                                double sweep) {
  Rec("PartialDisk", {inner, outer, double(slices), double(loops), start, sweep});
}
void GlApiRecorder::Sphere(double radius, int slices, int stacks) {
  Rec("Sphere", {radius, double(slices), double(stacks)});
}
// Fetching the error clears it, so a second call in a row returns GL_NO_ERROR.
GLenum GlApiRecorder::GetError() {
  const GLenum e = error_;
  error_ = GL_NO_ERROR;
  return e;
}
// Gives the model-view depth whichever matrix mode is selected, like the GL query of the direct
// backend.
int GlApiRecorder::ModelviewStackDepth() { return modelview_; }

// Returns copies in call order; the name must match exactly, and an unknown one gives an empty
// list. Both forms of Material share a name and differ by their argument count, 6 for the array
// and 3 for the single value.
std::vector<GlOp> GlApiRecorder::Calls(const std::string& name) const {
  std::vector<GlOp> out;
  for (const GlOp& op : ops) {
    if (op.name == name) out.push_back(op);
  }
  return out;
}

}  // namespace karvelo
