#pragma once
// The drawing kit of the picture generator: a canvas over cairo with the few
// shapes the program's pictures are made of (lines, polygons, circles and
// arcs, hatching, arrows, dimension lines, text in Liberation Sans), and the
// registry through which every picture announces itself.
//
// A picture is one function in a source file of this folder:
//
//   KARVELO_BILD(PKH1, 200, 160) {       // resource name, width, height (pixels)
//     L.Hintergrund(bilder::Weiss);
//     L.Rechteck(20, 20, 60, 100, bilder::Beton);
//     ...
//   }
//
// The name is the resource name the program opens (case does not matter
// there); it must be a C identifier and must appear only once. The build
// finds the names by reading the KARVELO_BILD lines, runs the generator and
// embeds every picture as PNG. Keep each KARVELO_BILD( ... ) head on one
// line. Put a part's pictures in a file of its own (Seite<Familie>.cpp,
// Dialog<Name>.cpp, Bericht<Name>.cpp).
//
// Coordinates are pixels from the top-left corner, y downwards, unless
// Massstab changed them; angles in degrees, counter-clockwise on the screen.

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

namespace bilder {

struct Farbe {
  double r = 0, g = 0, b = 0, a = 1;  // 0 to 1 each
};

inline constexpr Farbe Schwarz{0, 0, 0, 1};
inline constexpr Farbe Weiss{1, 1, 1, 1};
inline constexpr Farbe Transparent{0, 0, 0, 0};
inline constexpr Farbe Grau{0.5, 0.5, 0.5, 1};
inline constexpr Farbe Beton{0.85, 0.85, 0.83, 1};  // concrete in section
inline constexpr Farbe Edelstahl{30 / 255.0, 144 / 255.0, 1,
                                 1};  // stainless parts, as in the 3D view
inline constexpr Farbe Stahl{0.55, 0.15, 0.15, 1};
inline constexpr Farbe Rot{0.85, 0.1, 0.1, 1};
inline constexpr Farbe Gruen{0.13, 0.59, 0.22, 1};
inline constexpr Farbe Gelb{1.0, 0.84, 0.0, 1};

struct P {
  double x = 0, y = 0;
};

enum class Ausrichtung { Links, Mitte, Rechts };

class PictureCanvas {
 public:
  // A transparent picture of `breite` x `hoehe` pixels.
  PictureCanvas(int breite, int hoehe);
  ~PictureCanvas();
  PictureCanvas(const PictureCanvas&) = delete;
  PictureCanvas& operator=(const PictureCanvas&) = delete;

  int Breite() const { return breite_; }
  int Hoehe() const { return hoehe_; }

  // Later coordinates and lengths are multiplied by `faktor` and moved by
  // (dx, dy) pixels: draw in millimetres with Massstab(pixel per mm, ...).
  void Massstab(double faktor, double dx = 0, double dy = 0);

  void Hintergrund(const Farbe& f);

  void Linie(P a, P b, const Farbe& f, double dicke = 1);
  // Dashes of `strich` and `luecke` (scaled like lengths) until the next
  // Durchgezogen.
  void Gestrichelt(double strich, double luecke);
  void Durchgezogen();
  void Polylinie(const std::vector<P>& punkte, const Farbe& f, double dicke = 1,
                 bool geschlossen = false);
  // A brush stroke: a polyline with round ends and joints.
  void Strich(const std::vector<P>& punkte, const Farbe& f, double dicke);
  // A filled rectangle with corners rounded by `r`.
  void RundRechteck(double x, double y, double b, double h, double r, const Farbe& fuellung);

  void Rechteck(double x, double y, double b, double h, const Farbe& fuellung);
  void RechteckRand(double x, double y, double b, double h, const Farbe& f, double dicke = 1);
  void Polygon(const std::vector<P>& punkte, const Farbe& fuellung);
  void PolygonRand(const std::vector<P>& punkte, const Farbe& f, double dicke = 1);
  void Kreis(P mitte, double r, const Farbe& fuellung);
  void KreisRand(P mitte, double r, const Farbe& f, double dicke = 1);
  // An arc from `von` to `bis` degrees, counter-clockwise on the screen.
  void Bogen(P mitte, double r, double von, double bis, const Farbe& f, double dicke = 1);

  // Parallel hatching of the polygon at `winkel` degrees, `abstand` apart.
  void Schraffur(const std::vector<P>& punkte, double winkel, double abstand, const Farbe& f,
                 double dicke = 1);

  // A line from `von` to `nach` with a filled arrow head at `nach`.
  void Pfeil(P von, P nach, const Farbe& f, double dicke = 1, double spitze = 8);
  // A dimension between `a` and `b`, drawn `abstand` to the left of the
  // direction a -> b, with extension lines, ticks and `text` centred on it.
  void Bemassung(P a, P b, double abstand, std::string_view text, double schrift = 12);

  // Text (UTF-8) with its baseline at y; `schrift` in pixels (scaled).
  void Text(P ort, std::string_view text, const Farbe& f, double schrift = 12,
            Ausrichtung a = Ausrichtung::Links, bool fett = false, double winkel = 0);
  // Width of the text in the current units.
  double TextBreite(std::string_view text, double schrift, bool fett = false);

  // For anything the kit does not offer: the cairo context (its state is
  // saved and restored around each picture).
  cairo_t* Cairo() { return cr_; }

  // Writes the picture as PNG; false when it cannot be written.
  bool PngSchreiben(const std::string& pfad) const;

 private:
  void Weg(const std::vector<P>& punkte, bool schliessen);
  void Stift(const Farbe& f, double dicke);
  void Fuellung(const Farbe& f);

  int breite_, hoehe_;
  cairo_surface_t* flaeche_;
  cairo_t* cr_;
};

using Zeichner = void (*)(PictureCanvas&);

struct BildAngabe {
  const char* name;
  int breite;
  int hoehe;
  Zeichner zeichnen;
};

// Adds a picture to the registry (KARVELO_BILD does it). Returns true.
bool Anmelden(const BildAngabe& bild);
// Every registered picture, in registration order.
const std::vector<BildAngabe>& Alle();

}  // namespace bilder

#define KARVELO_BILD(Name, Breite, Hoehe)                     \
  static void Bild_##Name(bilder::PictureCanvas& L);          \
  [[maybe_unused]] static const bool bild_angemeldet_##Name = \
      bilder::Anmelden({#Name, Breite, Hoehe, &Bild_##Name}); \
  static void Bild_##Name([[maybe_unused]] bilder::PictureCanvas& L)
