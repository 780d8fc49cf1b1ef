#pragma once
// The 3D view: camera, lights, textures and the frame that draws the current
// object of the family shown. Everything runs on the user-interface thread
// with the view's OpenGL context current; all drawing goes through a GlApi so
// that a recording backend can stand in for a real context.
//
// Scene units: a scene routine divides the model's millimetres by its
// `Faktor` (1000 for panels: one unit is a metre; 100 for channel elements).
// Camera distances, pans and clipping distances are in these units.

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "graphics/GlApi.h"
#include "graphics/scripts/SkriptLaden.h"
#include "model/panel/Punkt.h"

class TFertigteilBasis;

class TGrafik {
 public:
  // The drawing of one object class. The frame asks the registered scenes in
  // order; the first whose `Passt` accepts the object draws it. A class
  // whose frame needs the channel element's extra half turn sets
  // `SchieneDrehung`.
  struct Szene {
    std::string Name;
    std::function<bool(const TFertigteilBasis&)> Passt;
    int32_t Faktor = 1000;
    bool SchieneDrehung = false;
    std::function<void(TGrafik&, const TFertigteilBasis&, int32_t Faktor)> Zeichnen;
  };

  // Needs a current rendering context behind `gl` (the recording backend
  // needs none). Sets the camera to its start (turned 220°, 10 units away,
  // unpanned), the fixed OpenGL state and the lights, and registers the
  // scenes of the object classes (StandardSzenenAnmelden).
  explicit TGrafik(karvelo::GlApi& gl);
  TGrafik(const TGrafik&) = delete;
  TGrafik& operator=(const TGrafik&) = delete;
  // The textures are not deleted: they go with the rendering context.
  ~TGrafik() = default;

  // Clear colour, depth test, identity modelview, back-face culling.
  void SetupGL();
  // Colour material, light 0 fixed to the eye at (10, 10, 10), material.
  void LichtSetzen();
  // The texels of the four textures, decoded and ready for upload.
  struct Textur {
    int32_t Seite = 0;           // texels along each side; 0: not decoded
    bool Rgba = false;           // RGBA (colour key applied), else RGB
    std::vector<uint8_t> Texel;  // rows from the top, no padding
  };
  // In this order: "TexturBeton", "TexturBeschriftung", "TexturFertigteil",
  // "TexturKlinker".
  using Texturen = std::array<Textur, 4>;
  static constexpr std::size_t kKlinker = 3;
  // Decodes texture `nr` (0 to 3, the order of Texturen) from the resource
  // store. Needs no context and touches no view, so it may run on another
  // thread. Raises karvelo::ResourceError for a missing resource and
  // std::runtime_error for a picture that is no BMP of the expected size.
  static Textur TexturLesen(std::size_t nr);
  // Decodes the textures every first frame may need: all but the brick
  // facing, which only panels with a facing show and which is decoded at
  // its first use. Raises as TexturLesen.
  static Texturen TexturenLesen();
  // Uploads decoded textures with their mipmaps, in order; one not decoded
  // is made at its first use (TexturKlinker). Leaves 2D texturing on with
  // the last one uploaded bound.
  void TexturenLaden(const Texturen& texturen);
  // Both steps; `path` is not used.
  void LoadTextures(const std::string& path);

  // Turns the model: 0.25° per unit. `angle_y` over 360 is wrapped down by
  // 360 (a negative angle is not wrapped); `angle_x` is kept within ±45°.
  void UpdateWorld(float Seconds_x, float Seconds_y);
  // Viewport and a 45° perspective for a panel of Width x Height pixels; a
  // height below 1 pixel is taken as 1 so the projection stays finite.
  void ResizeWorld(int Width, int Height);
  // Moves the eye by `NeuDistance` scene units (no bounds).
  void Zoom(float NeuDistance);
  // Pans by mouse travel in pixels: 100 pixels are one scene unit; screen y
  // grows downwards, scene y upwards.
  void Move(float X, float Y);
  // The start view at the distance `distanz` (scene units).
  void Reset(float distanz);

  // Where the eye stands: its distance from the model origin and its pan,
  // and the share `schrift` of the readable size the labels take (below 1
  // where a fit made them give way to the object).
  struct Kamera {
    float distance = 0, posX = 0, posY = 0;
    float schrift = 1;
    bool operator==(const Kamera&) const = default;
  };
  Kamera AktuelleKamera() const { return {distance, posX, posY, schrift}; }
  void KameraSetzen(const Kamera& k) {
    distance = k.distance, posX = k.posX, posY = k.posY, schrift = k.schrift;
  }
  // The distance and pan at which the frame of `F`, seen at the start
  // angles in a viewport of Width x Height pixels, shows everything it
  // draws (the dimension lines with their labels and the load arrows
  // included) with a small margin on every side, as near as that allows.
  // With readable labels the object keeps at least kObjektAnteil of the
  // size the fit of the object alone gives it; where the labels at their
  // readable size would leave it less, they give way: `schrift` says how
  // much smaller than readable they are drawn. Draws the frame into
  // outlines, not into the view; the camera is not changed. The camera as
  // it is when the viewport has no area; the start distance, unpanned, when
  // the frame draws nothing.
  Kamera Einpassung(int Width, int Height, const TFertigteilBasis* F);
  // The start angles, with the distance, pan and label share of
  // Einpassung.
  void Einpassen(int Width, int Height, const TFertigteilBasis* F);

  // One frame of `F` (nullptr or an object no scene accepts: the cleared
  // background). The caller swaps the buffers.
  void G3_Grafik(int Width, int Height, const TFertigteilBasis* F);

  void G3_FarbeEdelstahl();
  void G3_FarbeEdelstahlInnen();
  void G3_FarbeEdelstahlBef();
  void G3_FarbeStahl();
  void G3_FarbeBeton();
  void G3_FarbeFT();

  // `Number` rounded to `PointPos` decimals, halves to the even neighbour.
  static double RoundKomma(double Number, uint8_t PointPos);

  // The unit normal of the face through P[0], P[1], P[2]: (P0 - P1) x
  // (P0 - P2), normalised, so corners that run counter-clockwise seen from a
  // side give a normal towards that side. When the first three corners lie on
  // one line (or hold a value that is not finite), Newell's normal of all the
  // corners is taken instead; a polygon without area (or fewer than three
  // corners) gives the zero vector, which lights the face with the ambient
  // light only.
  static TPunkt G3_NormVektor(std::span<const TPunkt> P);

  // How large a scene unit appears on the screen at the model point (x, y,
  // z) of the object being drawn (the frame's own transform, before any
  // matrix a scene pushes): pixels per scene unit at that point's depth in
  // the frame drawn now. Infinity before the first frame and for a point at
  // or in front of the near plane, so that a scene asking it for a level of
  // detail then draws in full detail.
  float PixelJeEinheit(float x, float y, float z) const;

  // Readable labels: with `pixel` > 0 the labels of dimension lines and
  // load arrows are drawn on a light plate, and the scenes enlarge them (with
  // the spacing of their dimension rows) so that a glyph cell is at least
  // `pixel` pixels of the viewport high (BeschriftungsMassstab,
  // graphics/primitive/Bemassung.h). 0, the default, draws them at their
  // scene size without plates.
  void SetMindestSchrift(float pixel) { mindestSchrift_ = pixel > 0 ? pixel : 0; }
  float MindestSchrift() const { return mindestSchrift_; }
  // Pixels per scene unit at the model point (x, y, z) for the size of
  // labels: in a frame as PixelJeEinheit divided by the label share
  // `schrift`; while Einpassung draws its outline, at the label distance
  // and share it is trying (infinity before it has a distance). Infinity
  // for a share of 0 or less.
  float BeschriftungPixelJeEinheit(float x, float y, float z) const;
  // False while Einpassung draws the object alone: dimension lines, labels
  // and load arrows then draw nothing.
  bool MasseZeichnen() const { return !ohneMasse_; }

  // The texture objects the scenes bind (0 until LoadTextures ran).
  GLuint TexturBeton() const { return texture_Beton; }
  GLuint TexturFertigteil() const { return texture_FT; }
  GLuint TexturBeschriftung() const { return texture_Beschriftung; }
  // The brick facing, decoded and uploaded at its first use after
  // LoadTextures (which leaves it bound and 2D texturing as it was; needs
  // the context current, as drawing does). 0 before LoadTextures, and when
  // its picture cannot be read (the facing is then drawn untextured).
  GLuint TexturKlinker();

  // Adds a scene after the registered ones; `zuerst` puts it before them,
  // so it is tested first (a test's stand-in for a family's scene).
  void SzeneAnmelden(Szene szene, bool zuerst = false);
  karvelo::GlApi& Gl() { return *gl_; }

  float angle_x = 0;    // tilt about scene X, degrees, within -45..45
  float angle_y = 220;  // turn about the vertical scene Y axis, degrees
  float distance = 10;  // model origin in front of the eye, scene units
  float posX = 0;       // horizontal pan, scene units
  float posY = 0;       // vertical pan, scene units
  // The share of their readable size the labels are drawn at (1: readable;
  // Einpassung lowers it where they give way to the object, down to 0: at
  // their scene size).
  float schrift = 1;

  // The part scripts of the current hanger panel, loaded on input by
  // BauteilKoordinatenLaden(Skripte, ...) so that no resource is read while
  // drawing.
  TBauteilSkripte Skripte;

  static constexpr float kNearClipping = 0.1f;
  static constexpr float kFarClipping = 500.0f;
  static constexpr float kStartWinkel = 220;  // angle_y of the start view
  static constexpr float kStartDistanz = 10;  // distance of a fresh view
  // The share of the half field of view a fitted frame fills.
  static constexpr double kRand = 0.92;
  // The least share of the view the object itself keeps in a fit with
  // readable labels, against the fit of the object alone: the labels give
  // way (they stand smaller) before the object does.
  static constexpr double kObjektAnteil = 0.6;

 private:
  // Defined beside the scene code of the object classes.
  void StandardSzenenAnmelden();

  // The backend drawn into: the view's, or an outline's while Einpassung
  // draws (umriss_ set: full detail, no texture uploaded).
  karvelo::GlApi* gl_;
  bool umriss_ = false;
  std::vector<Szene> szenen_;

  // Uploads one decoded texture into a new texture object, left bound.
  GLuint Hochladen(const Textur& t);

  GLuint texture_Beton = 0;
  GLuint texture_Klinker = 0;
  bool klinkerOffen_ = false;  // LoadTextures ran without the brick facing
  GLuint texture_FT = 0;
  GLuint texture_Beschriftung = 0;
  float NearClipping = kNearClipping;
  float FarClipping = kFarClipping;
  // The viewport height of the frame being drawn (pixels, 0 before the
  // first) and whether its object takes the channel element's extra turn.
  int hoehe_ = 0;
  bool schieneDrehung_ = false;
  float mindestSchrift_ = 0;
  // The camera distance an outline of Einpassung tries for the labels'
  // size; not finite while there is none.
  float umrissDistanz_ = std::numeric_limits<float>::quiet_NaN();
  // The share of the readable size an outline of Einpassung tries.
  float umrissAnteil_ = 1;
  // The outline is of the object alone (no dimension lines, labels or load
  // arrows).
  bool ohneMasse_ = false;
  // Einpassung with the labels sized for the camera distance `labelDistanz`
  // at the share `labelAnteil` of their readable size (distance not finite
  // or share 0: at their scene size), or of the object alone when
  // `mitMassen` is false; nothing when the frame draws nothing.
  std::optional<Kamera> EinpassungBei(int Width, int Height, const TFertigteilBasis* F,
                                      float labelDistanz, bool mitMassen, float labelAnteil = 1);
  // Pixels per scene unit at (x, y, z) with the eye `distanz` away.
  float PixelBei(float x, float y, float z, float distanz) const;
};
