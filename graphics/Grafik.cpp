/*
 * Draws the frame of the 3D view and keeps the camera, the textures and the list of scenes behind
 * it. G3_Grafik picks the first scene that accepts the object, sets viewport and projection
 * through ResizeWorld, builds the model-view matrix from the camera fields and hands over to the
 * scene's drawing function. PixelBei repeats that transform in plain arithmetic, so a scene can
 * ask during its own drawing how large a point appears; both must change together. Textures go
 * from decoding (TexturLesen) to upload (Hochladen) in separate steps, and only the second needs a
 * context.
 */
#include "graphics/Grafik.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <new>
#include <numbers>
#include <stdexcept>

#include "core/Resources.h"
#include "core/Text.h"

namespace {

struct TexturAngabe {
  const char* name;
  int size;      // texels along each side
  bool farbKey;  // near-white texels become transparent (glyph atlas)
};

// The colour key of the glyph atlas: a texel whose red, green and blue each
// lie within 100 of 250 is ground (alpha 0); every other texel is a stroke.
bool IstGrund(int r, int g, int b) {
  // In bytes this means 150 to 255 in all three channels: (150, 200, 255) is ground, while (149,
  // 255, 255) is a stroke because one channel falls short.
  return std::abs(r - 250) <= 100 && std::abs(g - 250) <= 100 && std::abs(b - 250) <= 100;
}

}  // namespace

// SetupGL has to run before LichtSetzen, since it loads the identity matrix under which the light
// position is given.
TGrafik::TGrafik(karvelo::GlApi& gl) : gl_(&gl) {
  angle_y = kStartWinkel;
  angle_x = 0;
  NearClipping = kNearClipping;
  FarClipping = kFarClipping;
  distance = kStartDistanz;
  posX = 0;
  posY = 0;
  SetupGL();
  LichtSetzen();
  StandardSzenenAnmelden();
}

void TGrafik::SetupGL() {
  gl_->ClearColor(176.0f / 255.0f, 196.0f / 255.0f, 222.0f / 255.0f, 0.0f);
  gl_->Enable(karvelo::GlCapability::DepthTest);
  gl_->MatrixMode(GL_MODELVIEW);
  gl_->LoadIdentity();
  gl_->Enable(karvelo::GlCapability::CullFace);
}

void TGrafik::LichtSetzen() {
  static const float kSpecular[4] = {1, 1, 1, 1};
  static const float kAmbient[4] = {0.4f, 0.4f, 0.4f, 1};
  static const float kDiffuse[4] = {0.4f, 0.8f, 0.4f, 1};
  static const float kLichtAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
  static const float kLichtDiffuse[4] = {0.8f, 0.8f, 0.8f, 1};
  static const float kLichtPosition[4] = {10, 10, 10, 1};
  gl_->Enable(karvelo::GlCapability::Lighting);
  // With colour material on, the current colour drives the ambient and diffuse material, which is
  // how the G3_Farbe methods tint lit faces.
  gl_->Enable(karvelo::GlCapability::ColorMaterial);
  gl_->Enable(karvelo::GlCapability::Light0);
  // Scaling in the model-view matrix changes the length of normals; renormalising them keeps the
  // brightness independent of it.
  gl_->Enable(karvelo::GlCapability::Normalize);
  gl_->Material(GL_FRONT_AND_BACK, GL_SPECULAR, kSpecular);
  gl_->Material(GL_FRONT_AND_BACK, GL_SHININESS, 50.0f);
  gl_->Material(GL_FRONT_AND_BACK, GL_AMBIENT, kAmbient);
  gl_->Material(GL_FRONT_AND_BACK, GL_DIFFUSE, kDiffuse);
  gl_->Light(GL_LIGHT0, GL_AMBIENT, kLichtAmbient);
  gl_->Light(GL_LIGHT0, GL_DIFFUSE, kLichtDiffuse);
  // Given while the modelview matrix is the identity: the light stays fixed
  // relative to the eye and does not turn with the model.
  gl_->Light(GL_LIGHT0, GL_POSITION, kLichtPosition);
}

TGrafik::Textur TGrafik::TexturLesen(std::size_t nr) {
  static const TexturAngabe kTexturen[] = {
      {"TexturBeton", 512, false},
      {"TexturBeschriftung", 1024, true},
      {"TexturFertigteil", 512, false},
      {"TexturKlinker", 1024, false},
  };
  // A number past the table is clamped to the last entry, so 7 reads the brick facing just as 3
  // does.
  const TexturAngabe& t = kTexturen[std::min<std::size_t>(nr, std::size(kTexturen) - 1)];
  const std::string_view daten = karvelo::OpenResource(t.name);
  QImage bild;
  // The size check also protects the copy below, which takes t.size rows of t.size texels without
  // asking the picture again.
  if (!bild.loadFromData(reinterpret_cast<const uchar*>(daten.data()),
                         static_cast<int>(daten.size()), "BMP") ||
      bild.width() != t.size || bild.height() != t.size) {
    throw std::runtime_error(std::string("texture ") + t.name + " is no BMP picture of " +
                             std::to_string(t.size) + " x " + std::to_string(t.size) + " texels");
  }
  Textur textur;
  textur.Seite = t.size;
  textur.Rgba = t.farbKey;
  const int kanaele = t.farbKey ? 4 : 3;
  const QImage umgewandelt =
      bild.convertToFormat(t.farbKey ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  const std::size_t zeile = static_cast<std::size_t>(t.size) * static_cast<std::size_t>(kanaele);
  textur.Texel.reserve(zeile * static_cast<std::size_t>(t.size));
  for (int y = 0; y < t.size; ++y) {
    // QImage aligns its scan lines to 32 bits, so each row is copied by itself and only its texel
    // bytes are taken, e.g. 512 x 3 = 1536.
    const uchar* z = umgewandelt.constScanLine(y);
    textur.Texel.insert(textur.Texel.end(), z, z + zeile);
  }
  if (t.farbKey) {
    for (std::size_t p = 0; p < textur.Texel.size(); p += 4) {
      uint8_t* texel = textur.Texel.data() + p;
      // The ground takes the strokes' black under its alpha 0, so the
      // smaller mipmap levels average the strokes with transparency
      // instead of with white, and small labels stay dark.
      if (IstGrund(texel[0], texel[1], texel[2])) {
        texel[0] = texel[1] = texel[2] = texel[3] = 0;
      } else {
        texel[3] = 255;
      }
    }
  }
  return textur;
}

TGrafik::Texturen TGrafik::TexturenLesen() {
  Texturen out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The skipped entry keeps Seite 0, which TexturenLaden takes as not decoded.
    if (i != kKlinker) out[i] = TexturLesen(i);
  }
  return out;
}

// The texture is bound first because the parameter and mipmap calls act on the bound texture. The
// minifying filter reads mipmap levels, so the full chain must be built.
GLuint TGrafik::Hochladen(const Textur& t) {
  const GLuint id = gl_->GenTexture();
  gl_->BindTexture(id);
  gl_->TexParameter(GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gl_->TexParameter(GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The atlas is clamped so that filtering at its border does not blend in texels from the
  // opposite edge; the material pictures repeat across large faces.
  const GLint wrap = t.Rgba ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  gl_->TexParameter(GL_TEXTURE_WRAP_S, wrap);
  gl_->TexParameter(GL_TEXTURE_WRAP_T, wrap);
  gl_->Build2DMipmaps(t.Rgba ? GL_RGBA : GL_RGB, t.Seite, t.Seite, t.Texel.data());
  return id;
}

void TGrafik::TexturenLaden(const Texturen& texturen) {
  // The order must match the indices of Texturen, as entry i is stored through pointer i.
  GLuint* const felder[] = {&texture_Beton, &texture_Beschriftung, &texture_FT, &texture_Klinker};
  for (std::size_t i = 0; i < texturen.size(); ++i) {
    const Textur& t = texturen[i];
    if (t.Seite <= 0) continue;
    *felder[i] = Hochladen(t);
    // As at the start: 2D texturing is left on.
    gl_->Enable(karvelo::GlCapability::Texture2D);
  }
  // If the array already brought the brick facing, nothing stays open and TexturKlinker just
  // returns its name.
  klinkerOffen_ = texture_Klinker == 0;
}

void TGrafik::LoadTextures(const std::string& /*path*/) { TexturenLaden(TexturenLesen()); }

GLuint TGrafik::TexturKlinker() {
  // While an outline is drawn the flag stays set, so the upload waits for a frame of the view. It
  // is cleared before the attempt, so an unreadable picture is tried once and not again in every
  // frame.
  if (klinkerOffen_ && !umriss_) {
    klinkerOffen_ = false;
    try {
      texture_Klinker = Hochladen(TexturLesen(kKlinker));
    } catch (const std::bad_alloc&) {
      // bad_alloc is itself a std::exception; without this handler ahead of the general one,
      // running out of memory would pass for an unreadable picture.
      throw;
    } catch (const std::exception&) {
      texture_Klinker = 0;  // drawn untextured; drawing never raises
    }
  }
  return texture_Klinker;
}

void TGrafik::UpdateWorld(float Seconds_x, float Seconds_y) {
  // Example: from 359, a step of 8 units adds 2 and gives 361, which wraps to 1.
  angle_y = angle_y + 0.25f * Seconds_y;
  while (angle_y > 360) angle_y -= 360;
  angle_x = angle_x + 0.25f * Seconds_x;
  if (angle_x < -45) angle_x = -45;
  if (angle_x > 45) angle_x = 45;
}

void TGrafik::ResizeWorld(int Width, int Height) {
  const int hoehe = Height < 1 ? 1 : Height;
  // Kept for PixelBei, which needs the height of the frame being drawn.
  hoehe_ = hoehe;
  gl_->Viewport(0, 0, Width, Height);
  gl_->MatrixMode(GL_PROJECTION);
  gl_->LoadIdentity();
  gl_->Perspective(45.0, static_cast<double>(Width) / static_cast<double>(hoehe), NearClipping,
                   FarClipping);
  gl_->MatrixMode(GL_MODELVIEW);
  gl_->LoadIdentity();
}

// A positive value moves the eye away, as the frame translates the model by -distance.
void TGrafik::Zoom(float NeuDistance) { distance = distance + NeuDistance; }

void TGrafik::Move(float X, float Y) {
  posX = posX + X / 100;
  posY = posY - Y / 100;
}

void TGrafik::Reset(float distanz) {
  angle_y = kStartWinkel;
  angle_x = 0;
  distance = distanz;
  posX = 0;
  posY = 0;
  schrift = 1;
}

void TGrafik::G3_Grafik(int Width, int Height, const TFertigteilBasis* F) {
  const Szene* szene = nullptr;
  if (F != nullptr) {
    for (const Szene& s : szenen_) {
      if (s.Passt && s.Passt(*F)) {
        szene = &s;
        break;
      }
    }
  }
  gl_->Enable(karvelo::GlCapability::ColorMaterial);
  // Set before the scene draws, because PixelBei reads it when the scene asks for its scale.
  schieneDrehung_ = szene != nullptr && szene->SchieneDrehung;
  ResizeWorld(Width, Height);
  gl_->Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl_->MatrixMode(GL_MODELVIEW);
  gl_->LoadIdentity();
  // Each call multiplies from the right, so a vertex meets them in reverse: tilt by angle_x, turn
  // by angle_y, the half turn and extra tilt if asked for, the fixed tilt, and the camera shift
  // last.
  gl_->Translate(posX, posY, -distance);
  gl_->Rotate(15, 1, 0, 0);
  if (szene != nullptr && szene->SchieneDrehung) {
    gl_->Rotate(15, 1, 0, 0);
    gl_->Rotate(180, 0, 1, 0);
  }
  gl_->Rotate(angle_y, 0, 1, 0);
  gl_->Rotate(angle_x, 1, 0, 0);
  // A scene is only found when F is not null, so F can be dereferenced here.
  if (szene != nullptr && szene->Zeichnen) szene->Zeichnen(*this, *F, szene->Faktor);
}

float TGrafik::PixelJeEinheit(float x, float y, float z) const {
  if (umriss_) return std::numeric_limits<float>::infinity();
  return PixelBei(x, y, z, distance);
}

float TGrafik::BeschriftungPixelJeEinheit(float x, float y, float z) const {
  // Labels at a share of their readable size ask for fewer pixels per unit
  // by that share; a share of 0 (or less) keeps them at their scene size.
  const float anteil = umriss_ ? umrissAnteil_ : schrift;
  if (!(anteil > 0)) return std::numeric_limits<float>::infinity();
  // Example: at 40 pixels per unit a share of 0.5 reports 80, so labels sized from it come out
  // half as large. Shares above 1 count as 1.
  return PixelBei(x, y, z, umriss_ ? umrissDistanz_ : distance) / std::min(anteil, 1.0f);
}

// Example: the model origin stays at depth 0 through all turns, so at distance 10 and a height of
// 600 pixels the result is 600 / (2 x 10 x 0.414), about 72 pixels per unit. The pan is left out
// because it does not change the depth.
float TGrafik::PixelBei(float x, float y, float z, float distanz) const {
  constexpr float kUnendlich = std::numeric_limits<float>::infinity();
  if (hoehe_ <= 0 || !std::isfinite(distanz)) return kUnendlich;
  // The frame's transform applied to the point's depth only: tilted by
  // angle_x, turned by angle_y, the channel element's half turn and extra
  // tilt, the fixed tilt, then moved away by `distance`.
  auto drehenX = [](float grad, float& y, float& z) {
    const double a = grad * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    const double y1 = c * y - s * z, z1 = s * y + c * z;
    y = float(y1), z = float(z1);
  };
  auto drehenY = [](float grad, float& x, float& z) {
    const double a = grad * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    const double x1 = c * x + s * z, z1 = -s * x + c * z;
    x = float(x1), z = float(z1);
  };
  drehenX(angle_x, y, z);
  drehenY(angle_y, x, z);
  if (schieneDrehung_) {
    drehenY(180, x, z);
    drehenX(15, y, z);
  }
  drehenX(15, y, z);
  const float tiefe = distanz - z;
  // Written as a negation so that a depth that is not a number also gives infinity.
  if (!(tiefe > NearClipping)) return kUnendlich;
  // A 45° field of view over the viewport's height.
  return float(hoehe_ / (2 * tiefe * std::tan(std::numbers::pi / 8)));
}

void TGrafik::G3_FarbeEdelstahl() { gl_->Color(30.0f / 255.0f, 144.0f / 255.0f, 1.0f, 1.0f); }
void TGrafik::G3_FarbeEdelstahlInnen() { gl_->Color(10.0f / 255.0f, 104.0f / 255.0f, 0.7f, 1.0f); }
void TGrafik::G3_FarbeEdelstahlBef() { gl_->Color(0.2f, 0.2f, 1.0f, 1.0f); }
void TGrafik::G3_FarbeStahl() { gl_->Color(0.55f, 0.15f, 0.15f, 1.0f); }
void TGrafik::G3_FarbeBeton() {
  gl_->Color(227.0f / 255.0f, 227.0f / 255.0f, 227.0f / 255.0f, 1.0f);
}
void TGrafik::G3_FarbeFT() { gl_->Color(0.5f, 0.5f, 0.5f, 1.0f); }

double TGrafik::RoundKomma(double Number, uint8_t PointPos) {
  // Example: 1.125 with two places becomes 112.5, rounds to the even 112 and gives 1.12.
  const double faktor = std::trunc(std::pow(10.0, PointPos));
  return karvelo::RoundHalfEven(Number * faktor) / faktor;
}

TPunkt TGrafik::G3_NormVektor(std::span<const TPunkt> P) {
  if (P.size() < 3) return TPunkt(0, 0, 0);
  // Example: corners (0,0,0), (1,0,0), (0,1,0) give A = (-1,0,0) and B = (0,-1,0), whose cross
  // product is (0,0,1).
  const TPunkt A(P[0].X - P[1].X, P[0].Y - P[1].Y, P[0].Z - P[1].Z);
  const TPunkt B(P[0].X - P[2].X, P[0].Y - P[2].Y, P[0].Z - P[2].Z);
  TPunkt N(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X);
  float laenge = N.GetVektorLaenge();
  if (!(laenge > 0) || !std::isfinite(laenge)) {
    // The first three corners lie on one line (or hold no finite value):
    // Newell's normal of the whole polygon gives its plane all the same.
    N = TPunkt(0, 0, 0);
    // The modulo closes the polygon with the edge from the last corner to the first. For (0,0,0),
    // (1,0,0), (2,0,0), (0,1,0) only the edge from the third to the fourth corner adds to Z, (2 -
    // 0) x (0 + 1) = 2, so the normal points along +Z.
    for (std::size_t i = 0; i < P.size(); ++i) {
      const TPunkt& a = P[i];
      const TPunkt& b = P[(i + 1) % P.size()];
      N.X += (a.Y - b.Y) * (a.Z + b.Z);
      N.Y += (a.Z - b.Z) * (a.X + b.X);
      N.Z += (a.X - b.X) * (a.Y + b.Y);
    }
    laenge = N.GetVektorLaenge();
    if (!(laenge > 0) || !std::isfinite(laenge)) return TPunkt(0, 0, 0);
  }
  N.Normieren();
  return N;
}

// G3_Grafik holds a pointer into szenen_ while a scene draws, and adding an entry can move the
// list, so a scene must not be registered from within a drawing function.
void TGrafik::SzeneAnmelden(Szene szene, bool zuerst) {
  if (zuerst) {
    szenen_.insert(szenen_.begin(), std::move(szene));
  } else {
    szenen_.push_back(std::move(szene));
  }
}
