// The part scenes rendered on a real context (under a virtual X server): each
// family's default object and a larger case, from a few angles. The pictures
// show the background round the object, the object in the middle and the
// stainless blue of its parts. With KARVELO_BILDER set to a folder the
// renders are saved there as PNG files to look at.

#include <GL/gl.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <string>

#include "graphics/GlApi.h"
#include "graphics/Grafik.h"
#include "graphics/Szenen.h"
#include "graphics/scripts/SkriptLaden.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/EinspannAnker.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/TechnischeDaten.h"
#include "tests/graphics/GrafikTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::Hintergrund;
using karvelo::test::Kontext;
using karvelo::test::Speichern;

class TeileRenderTest : public karvelo::test::TechnischeDatenTest {};

// Pixels of the stainless parts: clearly blue, far from the background's
// pale blue and from the greys of the concrete.
int Edelstahl(const QImage& bild) {
  // The comparisons of a pixel give a bool, which adds 1 or 0 to the count. The stainless colour
  // (30, 144, 255) counts, as 255 > 120 and 255 > 30 + 80; a grey has blue equal to red and fails
  // the second test.
  int n = 0;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) {
      const QColor c = bild.pixelColor(x, y);
      n += c.blue() > 120 && c.blue() > c.red() + 80 && !Hintergrund(c);
    }
  }
  return n;
}

// The object is only pointed to, so it must outlive the view; the name labels the trace and the
// saved picture.
struct Ansicht {
  std::string name;
  const TFertigteilBasis* objekt;
  float distanz;
  float winkel;
  int mindestBlau;  // stainless pixels at least
};

// The expectations do not end the function, so a view that fails one still runs the rest, and the
// views after it are drawn too.
void Zeigen(TGrafik& g, karvelo::GlDirekt& gl, Kontext& k, const Ansicht& a) {
  SCOPED_TRACE(a.name);
  g.Reset(a.distanz);
  g.angle_y = a.winkel;
  g.G3_Grafik(800, 600, a.objekt);
  EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
  // OpenGL's model-view stack starts at depth 1, so 1 after the frame means that each push was
  // matched by a pop.
  EXPECT_EQ(gl.ModelviewStackDepth(), 1);
  const QImage bild = k.Bild();
  Speichern(bild, a.name);
  // The near corner must stay background, so the object does not fill the picture, and the middle
  // must be covered. (400, 300) is the middle only for the 800 x 600 of context and frame; change
  // them together.
  EXPECT_TRUE(Hintergrund(bild.pixelColor(2, 2)));
  EXPECT_FALSE(Hintergrund(bild.pixelColor(400, 300)));
  EXPECT_GE(Edelstahl(bild), a.mindestBlau);
}

TEST_F(TeileRenderTest, HangerPanelsWithTheirParts) {
  // OpenGL calls need a current context, so it is created before the backend is used and the
  // textures are loaded. Declared first, it is also destroyed last.
  Kontext k(800, 600);
  if (!k.Ok()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  karvelo::GlDirekt gl;
  TGrafik g(gl);
  g.LoadTextures("");
  TFertigteilHZ standard;
  standard.SetEigenlast(3);
  TFertigteilHZ gross;
  gross.SetBreite(7000);
  gross.SetHoehe(3500);
  gross.BauteileInit("ZH", "H2A", "VD");
  TFertigteilHZ wind;
  wind.BauteileInit("WA", "H1", "ZW");
  // The pairs hold pointers to the local panels, so the panels are not copied.
  for (const auto& [name, platte] : {std::pair{"hz_standard", &standard},
                                     std::pair{"hz_gross", &gross}, std::pair{"hz_wind", &wind}}) {
    // The coordinates go into g.Skripte, which all panels here share, so they are loaded anew for
    // each panel before its views.
    BauteilKoordinatenLaden(g.Skripte, *platte, "");
    // Millimetres to scene units, then doubled: a largest dimension of 7000 gives a distance of
    // 14.
    const float d = platte->GetMaxAbmessung() / 1000 * 2;
    for (float winkel : {220.0f, 160.0f, 20.0f}) {
      // The cast to int keeps the decimals out of the picture's name: "hz_standard_220", not
      // "hz_standard_220.000000".
      Zeigen(g, gl, k,
             {std::string(name) + "_" + std::to_string(int(winkel)), platte, d, winkel, 50});
    }
  }
}

TEST_F(TeileRenderTest, RestraintPanelsWithAnchorsSlabAndRailing) {
  Kontext k(800, 600);
  if (!k.Ok()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  karvelo::GlDirekt gl;
  TGrafik g(gl);
  g.LoadTextures("");
  TFertigteilEJ standard;
  TFertigteilEJ gross;
  gross.SetBreite(6000);
  gross.SetHoehe(1400);
  // The closed railing needs a height as well: at height 0 no railing is drawn.
  gross.SetGelaenderHoehe(1000);
  gross.SetGelaenderGeschlossen(true);
  for (const auto& [name, platte] :
       {std::pair{"ej_standard", &standard}, std::pair{"ej_gross", &gross}}) {
    const float d = platte->GetMaxAbmessung() / 1000 * 2;
    for (float winkel : {220.0f, 160.0f, 20.0f}) {
      Zeigen(g, gl, k,
             {std::string(name) + "_" + std::to_string(int(winkel)), platte, d, winkel, 20});
    }
  }
}

TEST_F(TeileRenderTest, ChannelElementsWithChannelScrewsAndMember) {
  Kontext k(800, 600);
  if (!k.Ok()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  karvelo::GlDirekt gl;
  TGrafik g(gl);
  g.LoadTextures("");
  TSchieneFertigteil standard;
  TSchieneFertigteil gross;
  gross.SchieneSetzen("VKA-CE 40/25", 1200);
  // Each entry is the spacing from the previous screw, so the screws stand at 200, 500 and 900 on
  // the 1200 mm channel; the 0 places none.
  gross.Schraubenraster = {200, 300, 400, 0};
  // Only two of the four sides get a distance, so the member shows plain faces as well as broken
  // edges.
  gross.SetRandabstand_c_11(120);
  gross.SetRandabstand_e_22(100);
  gross.SetDicke(180);
  gross.SetZugbewehrung(true);
  gross.SetQuerbewehrung(true);
  // More than two bars put two stirrups at each stud instead of one.
  gross.SetBewehrung_Anzahl(3);
  gross.Neuberechnen();
  for (const auto& [name, e] :
       {std::pair{"vka_standard", &standard}, std::pair{"vka_gross", &gross}}) {
    // This scene has 100 mm to the unit, not 1000 as the panels have: the 1200 mm channel gives 12
    // + 1.5 = 13.5.
    const float d = e->VKA.GetLaenge() / 100 + 1.5f;
    for (float winkel : {220.0f, 160.0f, 20.0f}) {
      Zeigen(g, gl, k, {std::string(name) + "_" + std::to_string(int(winkel)), e, d, winkel, 50});
    }
  }
}

// Close-ups: the camera turned about and pointed at a point of the scene
// (scene units), the family's scene drawn around it.
struct Nah {
  std::string name;
  float x, y, z;  // the point looked at
  float distanz;  // of the eye from it
  float winkel;   // turn about the vertical axis
  // Added to the fixed 15 degrees, so 0 still looks at the scene tilted.
  float neigung;  // tilt about x
};

// Draws without G3_Grafik, so it sets up the projection, clears the buffers and places the camera
// itself. The picture is returned because the least amount of blue differs from caller to caller.
QImage NahZeigen(TGrafik& g, karvelo::GlDirekt& gl, Kontext& k, const Nah& n,
                 const std::function<void()>& szene) {
  g.ResizeWorld(800, 600);
  gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl.LoadIdentity();
  // OpenGL applies the last of these calls to the corners first: the point looked at moves to the
  // origin, is turned and tilted there, and is then pushed back by the distance. It therefore
  // lands at (0, 0, -distanz), the middle of the picture, whatever the angles.
  gl.Translate(0, 0, -n.distanz);
  gl.Rotate(15 + n.neigung, 1, 0, 0);
  gl.Rotate(n.winkel, 0, 1, 0);
  gl.Translate(-n.x, -n.y, -n.z);
  szene();
  EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(gl.ModelviewStackDepth(), 1);
  const QImage bild = k.Bild();
  Speichern(bild, n.name);
  return bild;
}

TEST_F(TeileRenderTest, PartsCloseUp) {
  Kontext k(800, 600);
  if (!k.Ok()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  karvelo::GlDirekt gl;
  TGrafik g(gl);
  g.LoadTextures("");
  TFertigteilHZ hz;
  BauteilKoordinatenLaden(g.Skripte, hz, "");
  const THaengezuganker& h = hz.PKH1();
  const float hx = h.GetPosX() / 1000, hy = h.GetPosY() / 1000, luft = h.GetLuftschicht() / 1000;
  // The returned function keeps a reference to the panel, not a copy, so it must be called while
  // the panel lives.
  auto hzSzene = [&](const TFertigteilHZ& p) {
    return [&g, &p] { karvelo::G3_SzeneHZ(g, p, 1000); };
  };
  for (const Nah& n :
       {Nah{"nah_haenger_oben", hx, hy + h.GetHoehe() / 1000, luft / 2, 0.9f, 110, 0},
        Nah{"nah_haenger_seite", hx, hy + 0.2f, luft / 2, 1.3f, 90, 0},
        Nah{"nah_dza_oben", hz.DZo1().GetPosX() / 1000, hz.DZo1().GetPosY() / 1000, luft / 2, 0.6f,
            60, 10},
        Nah{"nah_dza_unten", hz.DZu1().GetPosX() / 1000, hz.DZu1().GetPosY() / 1000, luft / 2, 0.6f,
            60, 10}}) {
    const QImage bild = NahZeigen(g, gl, k, n, hzSzene(hz));
    EXPECT_GE(Edelstahl(bild), 300) << n.name;
  }
  for (const auto& [oben, unten] :
       {std::pair{"ZH", "VD"}, std::pair{"ZW", "ZW"}, std::pair{"WA", "WA"}}) {
    TFertigteilHZ p;
    p.BauteileInit(oben, "H1", unten);
    BauteilKoordinatenLaden(g.Skripte, p, "");
    const float luftP = p.DZo1().GetLuftschicht() / 1000;
    for (const auto& [teil, wo] : {std::pair{&p.DZo1(), "oben"}, std::pair{&p.DZu1(), "unten"}}) {
      for (float winkel : {60.0f, 150.0f}) {
        // The comparison goes through std::string because == on two char pointers compares
        // addresses, not text. The names come out as "nah_ZH_oben_60" or "nah_VD_unten_150".
        const Nah n{std::string("nah_") + (std::string(wo) == "oben" ? oben : unten) + "_" + wo +
                        "_" + std::to_string(int(winkel)),
                    teil->GetPosX() / 1000,
                    teil->GetPosY() / 1000,
                    luftP / 3,
                    0.6f,
                    winkel,
                    10};
        const QImage bild = NahZeigen(g, gl, k, n, hzSzene(p));
        // From the other side the parts show dimmed through the panel.
        if (winkel == 60) {
          EXPECT_GE(Edelstahl(bild), 100) << n.name;
        }
      }
    }
  }
  // The heads of the other hanger types: one nut offset for "1A", two for
  // "2" and "2A".
  for (const char* typ : {"PK-H1A", "PK-H2", "PK-H2A"}) {
    TFertigteilHZ p;
    // Both hangers get their type before the coordinates are loaded, so that the load sees the
    // final panel.
    p.PKH1().SetAnkertyp(typ);
    p.PKH2().SetAnkertyp(typ);
    BauteilKoordinatenLaden(g.Skripte, p, "");
    const THaengezuganker& ht = p.PKH1();
    const Nah n{std::string("nah_kopf_") + typ,
                ht.GetPosX() / 1000,
                (ht.GetPosY() + ht.GetHoehe()) / 1000,
                ht.GetLuftschicht() / 1000,
                0.5f,
                130,
                20};
    const QImage bild = NahZeigen(g, gl, k, n, hzSzene(p));
    EXPECT_GE(Edelstahl(bild), 300) << n.name;
  }
  {
    // A hanger whose built-in part is an anchor channel.
    TFertigteilHZ p;
    p.PKH1().SetEinbauteil("VKA-CE 38/17", "");
    BauteilKoordinatenLaden(g.Skripte, p, "");
    const THaengezuganker& ht = p.PKH1();
    for (float winkel : {130.0f, 60.0f}) {
      // Looks at the hanger's lower point at z = 0, the panel's back face, where the channel is
      // let in.
      const Nah n{"nah_haenger_schiene_" + std::to_string(int(winkel)),
                  ht.GetPosX() / 1000,
                  ht.GetPosY() / 1000,
                  0,
                  0.5f,
                  winkel,
                  20};
      const QImage bild = NahZeigen(g, gl, k, n, hzSzene(p));
      // The view at 130 degrees is still drawn, saved and checked for OpenGL errors and matrix
      // balance; only the blue count is left out.
      if (winkel == 60) {
        EXPECT_GE(Edelstahl(bild), 300) << n.name;
      }
    }
  }
  TFertigteilEJ ej;
  // The index is not checked: the default panel must come with at least one anchor.
  const TEinspannAnker& a = *ej.PKE[0];
  for (float winkel : {60.0f, 130.0f, 250.0f}) {
    const Nah n{"nah_ej_" + std::to_string(int(winkel)),
                a.GetPosX() / 1000,
                a.GetPosY() / 1000,
                0.1f,
                0.8f,
                winkel,
                10};
    const QImage bild = NahZeigen(g, gl, k, n, [&] { karvelo::G3_SzeneEJ(g, ej, 1000); });
    if (winkel != 130) {
      EXPECT_GE(Edelstahl(bild), 300) << n.name;
    }
  }
}

}  // namespace
