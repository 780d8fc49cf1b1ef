// Renders one script of each part family with real OpenGL (GLX on the X
// server of the test run, Xvfb in CI) into a picture, checks that every part
// shows as a lit solid with back faces culled, and writes the picture as
// drawing_scripts.png beside the test program for a look.

#include <gtest/gtest.h>

#if defined(KARVELO_SCRIPTS_GLX)

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/scripts/GlRecorder.h"
#include "graphics/scripts/GrafikSkript.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::GlCapability;
using karvelo::GlPrimitive;

// The IGl calls forwarded to the current OpenGL context.
class GlEcht : public karvelo::IGl {
 public:
  // The interpreter sees only IGl, so the calls measured by the recorder can be repeated here
  // unchanged. A context must be current before the first of them.
  void Begin(GlPrimitive m) override { glBegin(Mode(m)); }
  void End() override { glEnd(); }
  void Vertex(float x, float y, float z) override { glVertex3f(x, y, z); }
  void Normal(float x, float y, float z) override { glNormal3f(x, y, z); }
  void TexCoord(float s, float t) override { glTexCoord2f(s, t); }
  void Color(float r, float g, float b, float a) override { glColor4f(r, g, b, a); }
  void PushMatrix() override { glPushMatrix(); }
  void PopMatrix() override { glPopMatrix(); }
  void LoadIdentity() override { glLoadIdentity(); }
  void Translate(float x, float y, float z) override { glTranslatef(x, y, z); }
  void Rotate(float a, float x, float y, float z) override { glRotatef(a, x, y, z); }
  void Scale(float x, float y, float z) override { glScalef(x, y, z); }
  void Enable(GlCapability c) override { glEnable(Cap(c)); }
  void Disable(GlCapability c) override { glDisable(Cap(c)); }
  void LineWidth(float w) override { glLineWidth(w); }
  void BindTexture(unsigned int t) override { glBindTexture(GL_TEXTURE_2D, t); }

 private:
  // There is no default branch, so compilers that check enum switches can report an enumerator
  // added later. The return after the switch is reached only by a value outside the list.
  static GLenum Mode(GlPrimitive m) {
    switch (m) {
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
  static GLenum Cap(GlCapability c) {
    switch (c) {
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
    }
    return GL_LIGHTING;
  }
};

// A PNG of RGB rows, top row first, with stored (uncompressed) deflate.
void WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb) {
  // Each entry is the CRC-32 of one byte with the reflected polynomial, which lets crc handle a
  // whole byte per step instead of eight bits.
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  auto crc = [&](const std::string& data) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
  };
  // PNG stores its numbers with the high byte first: a width of 1536 is 0x0600 and becomes 00 00
  // 06 00.
  auto be32 = [](std::string& s, uint32_t v) {
    for (int k = 3; k >= 0; --k) s.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
  };
  std::string raw;
  for (int y = 0; y < h; ++y) {
    // Each PNG row begins with its filter type; 0 means the bytes follow unchanged. A row of 1536
    // pixels thus takes 4609 bytes.
    raw.push_back(0);
    raw.append(reinterpret_cast<const char*>(&rgb[static_cast<std::size_t>(y) * w * 3]),
               static_cast<std::size_t>(w) * 3);
  }
  std::string z = "\x78\x01";
  uint32_t a = 1, b = 0;
  // This is the Adler-32 sum that zlib requires over the uncompressed data. The bytes must be read
  // as unsigned, or values above 127 could count as negative.
  for (unsigned char ch : raw) {
    a = (a + ch) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block has a 16-bit length, so the data is cut at 65535 bytes. The 2359808 bytes of
  // this picture give 36 full blocks and one of 548.
  for (std::size_t pos = 0; pos < raw.size(); pos += 65535) {
    const std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
    // Only the last block carries the final flag; without it a decoder would go on looking for
    // another block.
    z.push_back(pos + len == raw.size() ? 1 : 0);
    z.push_back(static_cast<char>(len & 0xFF));
    z.push_back(static_cast<char>(len >> 8));
    // The length is repeated as its complement, both low byte first: 548 is 24 02, then DB FD.
    z.push_back(static_cast<char>(~len & 0xFF));
    z.push_back(static_cast<char>((~len >> 8) & 0xFF));
    z.append(raw, pos, len);
  }
  // Unlike the block lengths, the checksum goes high byte first.
  be32(z, (b << 16) | a);
  std::string png = "\x89PNG\r\n\x1a\n";
  auto chunk = [&](const std::string& type, const std::string& data) {
    be32(png, static_cast<uint32_t>(data.size()));
    png += type + data;
    // The CRC covers type and data but not the length, so it is taken over exactly the bytes just
    // appended.
    be32(png, crc(type + data));
  };
  std::string ihdr;
  be32(ihdr, static_cast<uint32_t>(w));
  be32(ihdr, static_cast<uint32_t>(h));
  // The explicit length 5 keeps the zero bytes, at which a plain literal would end. The bytes
  // stand for 8 bits per channel, RGB, and the standard methods without interlacing.
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);
  chunk("IHDR", ihdr);
  chunk("IDAT", z);
  chunk("IEND", "");
  std::ofstream(path, std::ios::binary) << png;
}

// Owns the X and GLX handles, so an early return from the test releases what was made up to then.
// Null or 0 marks a handle not yet created.
struct Kontext {
  Display* display = nullptr;
  GLXPbuffer pbuffer = 0;
  GLXContext context = nullptr;
  ~Kontext() {
    if (!display) return;
    // The context is released first, since GLX puts off destroying one that is still current. The
    // display closes last because the other calls need it.
    glXMakeContextCurrent(display, None, None, nullptr);
    if (context) glXDestroyContext(display, context);
    if (pbuffer) glXDestroyPbuffer(display, pbuffer);
    XCloseDisplay(display);
  }
};

TEST(ScriptRender, OnePartOfEachFamilyShowsWithRealOpenGL) {
  if (!std::getenv("DISPLAY")) KARVELO_OHNE_ANZEIGE() << "no X server";
  constexpr int kTile = 256, kCols = 6, kRows = 2, W = kTile * kCols, H = kTile * kRows;
  Kontext k;
  k.display = XOpenDisplay(nullptr);
  if (!k.display) KARVELO_OHNE_ANZEIGE() << "X server not reachable";
  const int attrs[] = {GLX_DRAWABLE_TYPE,
                       GLX_PBUFFER_BIT,
                       GLX_RENDER_TYPE,
                       GLX_RGBA_BIT,
                       GLX_RED_SIZE,
                       8,
                       GLX_GREEN_SIZE,
                       8,
                       GLX_BLUE_SIZE,
                       8,
                       GLX_DEPTH_SIZE,
                       24,
                       None};
  int n = 0;
  GLXFBConfig* configs = glXChooseFBConfig(k.display, DefaultScreen(k.display), attrs, &n);
  if (!configs || n == 0) KARVELO_OHNE_ANZEIGE() << "no GLX pbuffer configuration";
  const int pb[] = {GLX_PBUFFER_WIDTH, W, GLX_PBUFFER_HEIGHT, H, None};
  k.pbuffer = glXCreatePbuffer(k.display, configs[0], pb);
  k.context = glXCreateNewContext(k.display, configs[0], GLX_RGBA_TYPE, nullptr, True);
  // The list is freed after its last use and before the assertions, which may leave the test.
  XFree(configs);
  ASSERT_TRUE(k.context);
  ASSERT_TRUE(glXMakeContextCurrent(k.display, k.pbuffer, k.pbuffer, k.context));

  const char* teile[kCols * kRows] = {"GRAFIK3DPKH13",   "GRAFIK3DPKH1A3",    "GRAFIK3DPKH23",
                                      "GRAFIK3DPKH2A3",  "GRAFIK3DPKH1VERB3", "GRAFIK3DPKH1AVERBK3",
                                      "GRAFIK3DPKHE3",   "GRAFIK3DPKHE8",     "GRAFIK3DPKHEBW3",
                                      "GRAFIK3DHDVM16L", "GRAFIK3DM20",       "GRAFIK3DPKH2VERBK3"};
  GlEcht gl;
  glClearColor(1, 1, 1, 1);
  // One clear covers the whole buffer, as glClear ignores the viewport. The tiles do not overlap,
  // so they can share its depth values.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);  // a face wound the wrong way would vanish
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_NORMALIZE);
  // With lighting on, glColor would have no effect without this; it makes the colour set below the
  // material of the part.
  glEnable(GL_COLOR_MATERIAL);
  glShadeModel(GL_SMOOTH);
  const float licht[] = {0.4f, 0.6f, 1.0f, 0.0f};
  const float umgebung[] = {0.25f, 0.25f, 0.25f, 1};
  std::vector<std::vector<std::string>> skripte;
  for (int i = 0; i < kCols * kRows; ++i) {
    const auto s = GrafikDateiOeffnen(teile[i]);
    // Bounds in millimetres, from the recording backend.
    karvelo::GlRecorder rec;
    KoordinatenLesen(rec, s, 1000);
    // The limits start reversed, so the first vertex replaces all of them.
    double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
    for (const auto& p : rec.Primitives())
      for (const auto& v : p.vertices)
        for (int a = 0; a < 3; ++a) {
          lo[a] = std::min(lo[a], v.scene[a]);
          hi[a] = std::max(hi[a], v.scene[a]);
        }
    // Half the diagonal of the bounding box is the radius of a sphere round it, so the part fits
    // its tile at any rotation. A box of 3 × 4 × 12 gives 6.5.
    const double r =
        0.5 * std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                        (hi[2] - lo[2]) * (hi[2] - lo[2]));
    // OpenGL counts rows from the bottom, so the row is turned round to put the first tile at the
    // top: tile 0 starts at (0, 256) and tile 7 at (256, 0).
    glViewport((i % kCols) * kTile, (kRows - 1 - i / kCols) * kTile, kTile, kTile);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-r, r, -r, r, -4 * r, 4 * r);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The position is transformed by the matrix in force at this call. Set before the rotations,
    // the light stays fixed to the viewer and is the same for each tile.
    glLightfv(GL_LIGHT0, GL_POSITION, licht);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, umgebung);
    // Looking from the front right above: script z up.
    glRotatef(-60, 1, 0, 0);
    glRotatef(-35, 0, 0, 1);
    // The call made last acts first on the vertices: the part is moved to its middle, then turned
    // about z, then tilted. In another order it would swing out of its tile.
    glTranslated(-(lo[0] + hi[0]) / 2, -(lo[1] + hi[1]) / 2, -(lo[2] + hi[2]) / 2);
    glColor4f(0.55f, 0.6f, 0.7f, 1);
    // The factor must match the one used for the bounds, or the part would not fit the projection.
    KoordinatenLesen(gl, s, 1000);
  }
  glFinish();
  // OpenGL keeps an error until it is asked for, so this one query answers for the calls of all
  // tiles.
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  std::vector<uint8_t> pixels(static_cast<std::size_t>(W) * H * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // glReadPixels delivers the bottom row first, while WritePng and the checks below expect the top
  // row first.
  std::vector<uint8_t> oben(pixels.size());
  for (int y = 0; y < H; ++y)
    std::copy_n(&pixels[static_cast<std::size_t>(H - 1 - y) * W * 3], W * 3,
                &oben[static_cast<std::size_t>(y) * W * 3]);
  // Written before the checks, so the picture is there to look at when one of them fails.
  WritePng("drawing_scripts.png", W, H, oben);

  // Every tile shows its part: a good share of the tile is covered, and
  // the light gives it several shades.
  for (int i = 0; i < kCols * kRows; ++i) {
    SCOPED_TRACE(teile[i]);
    // hell ends as the lowest green value of the part and dunkel as the highest, so they start at
    // the opposite limits. A tile without any part fails both checks.
    int bedeckt = 0, hell = 255, dunkel = 0;
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x) {
        // The rows now run from the top, so the tile row is not turned round here: tile 7 starts
        // at pixel row 256 and column 256.
        const std::size_t at =
            (static_cast<std::size_t>((i / kCols) * kTile + y) * W + (i % kCols) * kTile + x) * 3;
        const int g = oben[at + 1];
        if (oben[at] == 255 && g == 255 && oben[at + 2] == 255) continue;
        ++bedeckt;
        hell = std::min(hell, g);
        dunkel = std::max(dunkel, g);
      }
    // That is more than 1310 of 65536 pixels, about 2 percent, so thin parts pass too.
    EXPECT_GT(bedeckt, kTile * kTile / 50);
    // A part in one flat shade would have a spread of 0.
    EXPECT_GT(dunkel - hell, 40);
  }
}

}  // namespace

#endif
