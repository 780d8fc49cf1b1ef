// Fitting the view: after Einpassen every corner the frame draws (the
// dimension lines, their labels and the load arrows included) lies inside
// the viewport, and the object fills it; on a real context the frame's
// outermost pixels are the background, so nothing is cut at the edges.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "graphics/GlApi.h"
#include "graphics/Grafik.h"
#include "graphics/scripts/SkriptLaden.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "tests/graphics/GrafikTestSupport.h"
#include "tests/graphics/SzenenPruefung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::GlApiRecorder;

// How far out the farthest corner of the recorded frame lies: the largest
// of |x| / (tan(half field) * depth * aspect) and |y| / (tan(half field) *
// depth) over all corners in eye coordinates; above 1 a corner is outside
// the viewport. Infinity for a corner at or behind the near plane.
double Aeusserstes(const GlApiRecorder& gl, int breite, int hoehe, std::size_t* ecken = nullptr) {
  const double ty = std::tan(std::numbers::pi / 8);
  const double tx = ty * breite / hoehe;
  double m = 0;
  std::size_t n = 0;
  for (const auto& p : gl.Primitives()) {
    for (const auto& v : p.vertices) {
      ++n;
      const double tiefe = -v.scene[2];
      if (!(tiefe > TGrafik::kNearClipping)) return std::numeric_limits<double>::infinity();
      m = std::max({m, std::abs(v.scene[0]) / (tx * tiefe), std::abs(v.scene[1]) / (ty * tiefe)});
    }
  }
  if (ecken != nullptr) *ecken = n;
  return m;
}

struct Fall {
  std::string name;
  std::function<std::unique_ptr<TFertigteilBasis>()> machen;
};

std::vector<Fall> Faelle() {
  return {
      {"hanger panel", [] { return std::make_unique<TFertigteilHZ>(); }},
      {"wide hanger panel with a line load",
       [] {
         auto p = std::make_unique<TFertigteilHZ>();
         p->SetBreite(6000);
         p->SetHoehe(2500);
         p->SetEigenlast(8);
         return p;
       }},
      {"small hanger panel",
       [] {
         auto p = std::make_unique<TFertigteilHZ>();
         p->SetBreite(900);
         p->SetHoehe(600);
         return p;
       }},
      {"restraint panel", [] { return std::make_unique<TFertigteilEJ>(); }},
      {"hanger panel 1200 cm wide",
       [] {
         auto p = std::make_unique<TFertigteilHZ>();
         p->SetBreite(12000);
         p->SetHoehe(3000);
         return p;
       }},
      {"channel 300 mm with loads",
       [] {
         auto e = std::make_unique<TSchieneFertigteil>();
         e->SchieneSetzen("VKA-CE 28/15", 300);
         e->Schraubenraster = {150};
         e->ZugLast = {2.7f};
         e->QuerLast = {1.2f};
         return e;
       }},
      {"channel 1050 mm",
       [] {
         auto e = std::make_unique<TSchieneFertigteil>();
         e->SchieneSetzen("VKA-CE 28/15", 1050);
         e->Schraubenraster = {100, 850};
         e->ZugLast = {3.5f, -1.5f};
         e->QuerLast = {-2, 1};
         return e;
       }},
      {"longest channel, reinforced",
       [] {
         auto e = std::make_unique<TSchieneFertigteil>();
         e->SchieneSetzen("VKA-CE 53/34", TAnkerschiene::MaxLaenge);
         e->Schraubenraster = {500, 1500, 2000, 1000};
         e->SetZugbewehrung(true);
         e->SetQuerbewehrung(true);
         e->SetBewehrung_Anzahl(3);
         e->Neuberechnen();
         return e;
       }},
  };
}

// Narrow as the view beside the pages once was, tall, and wide.
constexpr int kGroessen[][2] = {{240, 700}, {520, 760}, {1200, 300}};
// The view in the window as it opens, and in a window made larger.
constexpr int kFenster[][2] = {{520, 760}, {900, 900}};

class EinpassungTest : public karvelo::test::TechnischeDatenTest {};

TEST_F(EinpassungTest, EveryCornerLiesInsideTheViewAndTheObjectFillsIt) {
  for (const Fall& f : Faelle()) {
    const std::unique_ptr<TFertigteilBasis> objekt = f.machen();
    for (const auto& [breite, hoehe] : kGroessen) {
      SCOPED_TRACE(f.name + " in " + std::to_string(breite) + " x " + std::to_string(hoehe));
      GlApiRecorder gl;
      TGrafik g(gl);
      g.LoadTextures("");
      if (const auto* hz = dynamic_cast<const TFertigteilHZ*>(objekt.get())) {
        BauteilKoordinatenLaden(g.Skripte, *hz, "");
      }
      // Wherever the user left the camera.
      g.UpdateWorld(0, 100);
      g.Zoom(-7);
      g.Move(300, -200);
      const TGrafik::Kamera vorher = g.AktuelleKamera();
      const TGrafik::Kamera k = g.Einpassung(breite, hoehe, objekt.get());
      EXPECT_EQ(g.AktuelleKamera(), vorher);  // only computed
      EXPECT_NUM_NEAR(g.angle_y, 245.0, 1e-4);

      g.Einpassen(breite, hoehe, objekt.get());
      EXPECT_EQ(g.AktuelleKamera(), k);
      EXPECT_EQ(g.angle_y, TGrafik::kStartWinkel);
      EXPECT_EQ(g.angle_x, 0);
      gl.ClearOps();
      g.G3_Grafik(breite, hoehe, objekt.get());
      std::size_t ecken = 0;
      const double aussen = Aeusserstes(gl, breite, hoehe, &ecken);
      EXPECT_GT(ecken, 100u);
      EXPECT_LE(aussen, TGrafik::kRand + 1e-4);
      // As near as that allows: the outermost corner reaches the margin.
      EXPECT_GE(aussen, TGrafik::kRand - 1e-3);
    }
  }
}

TEST_F(EinpassungTest, NothingDrawnKeepsTheStartDistanceAndNoAreaTheCamera) {
  GlApiRecorder gl;
  TGrafik g(gl);
  g.Zoom(3);
  EXPECT_EQ(g.Einpassung(400, 300, nullptr), (TGrafik::Kamera{TGrafik::kStartDistanz, 0, 0}));
  const TFertigteilHZ platte;
  EXPECT_EQ(g.Einpassung(0, 300, &platte), (TGrafik::Kamera{13, 0, 0}));
  // The outline pass leaves the view's backend and state as they were.
  gl.ClearOps();
  (void)g.Einpassung(400, 300, &platte);
  EXPECT_TRUE(gl.ops.empty());
  EXPECT_EQ(&g.Gl(), &gl);
}

// On a real context: the fitted frame's outermost rows and columns are
// those of the cleared frame, and the object covers a fair part of the
// picture.
TEST_F(EinpassungTest, FittedFrameLeavesTheEdgesOfTheRealPictureClear) {
  for (const Fall& f : Faelle()) {
    const std::unique_ptr<TFertigteilBasis> objekt = f.machen();
    for (const auto& [breite, hoehe] : kGroessen) {
      SCOPED_TRACE(f.name + " in " + std::to_string(breite) + " x " + std::to_string(hoehe));
      karvelo::test::Kontext kontext(breite, hoehe);
      if (!kontext.Ok()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
      karvelo::GlDirekt gl;
      TGrafik g(gl);
      g.LoadTextures("");
      if (const auto* hz = dynamic_cast<const TFertigteilHZ*>(objekt.get())) {
        BauteilKoordinatenLaden(g.Skripte, *hz, "");
      }
      // The cleared frame as the background to compare with.
      g.G3_Grafik(breite, hoehe, nullptr);
      glFinish();
      const QImage grund = kontext.Bild();
      g.Einpassen(breite, hoehe, objekt.get());
      g.G3_Grafik(breite, hoehe, objekt.get());
      glFinish();
      const QImage bild = kontext.Bild();
      ASSERT_EQ(bild.size(), grund.size());
      int rand = 0, innen = 0;
      for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
          const bool amRand = x < 2 || y < 2 || x >= bild.width() - 2 || y >= bild.height() - 2;
          const bool frei = bild.pixel(x, y) == grund.pixel(x, y);
          if (amRand && !frei) ++rand;
          if (!amRand && !frei) ++innen;
        }
      }
      EXPECT_EQ(rand, 0);
      EXPECT_GT(innen, bild.width() * bild.height() / 50);
    }
  }
}

// In the fitted start view of a channel element no two labels (lengths,
// distances, loads) cover each other on the screen.
TEST_F(EinpassungTest, ChannelLabelsStandClearOfEachOtherInTheFittedView) {
  for (const Fall& f : Faelle()) {
    if (f.name.find("channel") == std::string::npos) continue;
    const std::unique_ptr<TFertigteilBasis> objekt = f.machen();
    for (const auto& [breite, hoehe] : kGroessen) {
      SCOPED_TRACE(f.name + " in " + std::to_string(breite) + " x " + std::to_string(hoehe));
      GlApiRecorder gl;
      TGrafik g(gl);
      g.LoadTextures("");
      g.Einpassen(breite, hoehe, objekt.get());
      gl.ClearOps();
      g.G3_Grafik(breite, hoehe, objekt.get());
      const karvelo::test::Szene3D szene = karvelo::test::Nachspielen(gl.ops);
      // Each label's box on the screen (the projection's x and y over depth).
      struct Kasten {
        double x0, y0, x1, y1;
        std::string text;
      };
      std::vector<Kasten> kaesten;
      for (const karvelo::test::Block3D& b : szene.bloecke) {
        if (b.modus != GL_QUADS || b.textur != g.TexturBeschriftung()) continue;
        const std::string text = karvelo::test::Text(b);
        if (text.find_first_of("0123456789") == std::string::npos) continue;  // an arrow
        constexpr double kInf = std::numeric_limits<double>::infinity();
        Kasten k{kInf, kInf, -kInf, -kInf, text};
        for (const karvelo::test::Ecke3D& e : b.ecken) {
          const double x = e.p[0] / -e.p[2], y = e.p[1] / -e.p[2];
          k.x0 = std::min(k.x0, x), k.x1 = std::max(k.x1, x);
          k.y0 = std::min(k.y0, y), k.y1 = std::max(k.y1, y);
        }
        kaesten.push_back(k);
      }
      EXPECT_GE(kaesten.size(), 4u);
      for (std::size_t i = 0; i < kaesten.size(); ++i) {
        for (std::size_t j = i + 1; j < kaesten.size(); ++j) {
          const Kasten& a = kaesten[i];
          const Kasten& b = kaesten[j];
          const bool decken = a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
          EXPECT_FALSE(decken) << "\"" << a.text << "\" and \"" << b.text << "\"";
        }
      }
    }
  }
}

// --- Readable labels --------------------------------------------------------

// The window's small text: the least height of a glyph cell on the screen.
constexpr float kMindestSchrift = 13;

// With readable labels, as the window draws them: in the fitted start view
// of every object, large or small, each label's glyph cells stand at least
// as high on the screen as the window's small text, each lies on a light
// plate that covers it, everything still lies inside the view, and the
// labels of a channel element still do not cover each other.
TEST_F(EinpassungTest, ReadableLabelsKeepTheirSizeOnTheScreenOnLightPlates) {
  for (const Fall& f : Faelle()) {
    const std::unique_ptr<TFertigteilBasis> objekt = f.machen();
    for (const auto& [breite, hoehe] : kFenster) {
      SCOPED_TRACE(f.name + " in " + std::to_string(breite) + " x " + std::to_string(hoehe));
      GlApiRecorder gl;
      TGrafik g(gl);
      g.LoadTextures("");
      g.SetMindestSchrift(kMindestSchrift);
      if (const auto* hz = dynamic_cast<const TFertigteilHZ*>(objekt.get())) {
        BauteilKoordinatenLaden(g.Skripte, *hz, "");
      }
      g.Einpassen(breite, hoehe, objekt.get());
      gl.ClearOps();
      g.G3_Grafik(breite, hoehe, objekt.get());
      EXPECT_LE(Aeusserstes(gl, breite, hoehe), TGrafik::kRand + 1e-3);
      const karvelo::test::Szene3D szene = karvelo::test::Nachspielen(gl.ops);
      const std::vector<karvelo::test::Schildlabel> labels =
          karvelo::test::Beschriftungen(szene, g.TexturBeschriftung(), breite, hoehe);
      EXPECT_GE(labels.size(), 3u);
      for (const karvelo::test::Schildlabel& l : labels) {
        SCOPED_TRACE(l.text);
        EXPECT_GE(l.zelle, kMindestSchrift * 0.999);
        EXPECT_TRUE(l.platte && l.hell);
        EXPECT_TRUE(l.px0 <= l.x0 && l.py0 <= l.y0 && l.px1 >= l.x1 && l.py1 >= l.y1);
      }
      if (f.name.find("channel") == std::string::npos) continue;
      for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
          const karvelo::test::Schildlabel& a = labels[i];
          const karvelo::test::Schildlabel& b = labels[j];
          const bool decken = a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
          EXPECT_FALSE(decken) << "\"" << a.text << "\" and \"" << b.text << "\"";
        }
      }
    }
  }
}

// On a real context the labels read: within the glyph cells of a label on
// the screen the plate is light and the digits are dark (without plates
// the ground is the view's blue-grey), for a 1050 mm channel and a 1200 cm
// panel in a view of about the window's size.
TEST_F(EinpassungTest, ReadableLabelsAreDarkOnLightInTheRealPicture) {
  constexpr int breite = 520, hoehe = 760;
  for (const Fall& f : Faelle()) {
    if (f.name != "channel 1050 mm" && f.name != "hanger panel 1200 cm wide") continue;
    SCOPED_TRACE(f.name);
    const std::unique_ptr<TFertigteilBasis> objekt = f.machen();
    karvelo::test::Kontext kontext(breite, hoehe);
    if (!kontext.Ok()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
    karvelo::GlDirekt direkt;
    TGrafik g(direkt);
    g.LoadTextures("");
    g.SetMindestSchrift(kMindestSchrift);
    g.Einpassen(breite, hoehe, objekt.get());
    g.G3_Grafik(breite, hoehe, objekt.get());
    glFinish();
    const QImage bild = kontext.Bild();
    karvelo::test::Speichern(bild, "lesbar-" + f.name);
    // The same frame recorded, for where the labels lie.
    GlApiRecorder gl;
    TGrafik r(gl);
    r.LoadTextures("");
    r.SetMindestSchrift(kMindestSchrift);
    r.Einpassen(breite, hoehe, objekt.get());
    gl.ClearOps();
    r.G3_Grafik(breite, hoehe, objekt.get());
    const std::vector<karvelo::test::Schildlabel> labels = karvelo::test::Beschriftungen(
        karvelo::test::Nachspielen(gl.ops), r.TexturBeschriftung(), breite, hoehe);
    ASSERT_GE(labels.size(), 3u);
    int lesbar = 0;
    for (const karvelo::test::Schildlabel& l : labels) {
      // The pixels inside the glyphs' cells.
      const auto innen = [&l](double x, double y) {
        for (const auto& z : l.zellen) {
          int links = 0, rechts = 0;
          for (std::size_t k = 0; k < 4; ++k) {
            const auto& a = z[k];
            const auto& b = z[(k + 1) % 4];
            const double kreuz = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
            (kreuz >= 0 ? links : rechts) += 1;
          }
          if (links == 4 || rechts == 4) return true;
        }
        return false;
      };
      std::vector<int> grau;
      for (int y = std::max(0, int(l.y0)); y < std::min(bild.height(), int(l.y1) + 1); ++y) {
        for (int x = std::max(0, int(l.x0)); x < std::min(bild.width(), int(l.x1) + 1); ++x) {
          if (innen(x + 0.5, y + 0.5)) grau.push_back(qGray(bild.pixel(x, y)));
        }
      }
      if (grau.empty()) continue;
      std::sort(grau.begin(), grau.end());
      // Dark strokes and a light ground, far apart.
      const int dunkel = grau[grau.size() / 50];
      const int hell = grau[grau.size() / 2];
      if (dunkel <= 110 && hell >= 215) ++lesbar;
    }
    // A label partly covered (the panel's thickness beside its height, the
    // wall's distances behind the wall) may read less well; most read.
    EXPECT_GE(lesbar * 3, int(labels.size()) * 2) << lesbar << " of " << labels.size();
  }
}

// --- Long channels in a narrow view -------------------------------------------

// The view beside the pages: in the window as it opens (1260 x 900) and in
// the least window its layout allows.
constexpr int kSeitenAnsicht[][2] = {{315, 800}, {220, 220}};

// A channel element of the profile `profil` and length `laenge` with `schrauben` screws (the first
// 75 mm from the end, the next as far apart as the length allows, between
// 50 and 150 mm) with loads on some and none on others, and the edge
// distances and thickness of `haken` ticked.
struct Haken {
  const char* name;
  float c11 = -1, c12 = -1, e21 = -1, e22 = -1, dicke = -1;
};
std::unique_ptr<TSchieneFertigteil> Kanal(const char* profil, float laenge, int32_t schrauben,
                                          const Haken& haken) {
  auto e = std::make_unique<TSchieneFertigteil>();
  e->SchieneSetzen(profil, laenge);
  const float abstand = std::clamp((laenge - 150) / float(schrauben), 50.0f, 150.0f);
  e->Schraubenraster = {75, 0, 0, 0};
  for (int32_t i = 1; i < schrauben; ++i) e->Schraubenraster[std::size_t(i)] = abstand;
  e->ZugLast = {3, 0, 2.5f, -1.2f};
  e->QuerLast = {1.5f, 0, -0.8f, 2};
  e->SetRandabstand_c_11(haken.c11);
  e->SetRandabstand_c_12(haken.c12);
  e->SetRandabstand_e_21(haken.e21);
  e->SetRandabstand_e_22(haken.e22);
  e->SetDicke(haken.dicke);
  return e;
}

// What of the picture `bild` is not the background `grund`: how many
// pixels, how many on the two outermost rows and columns, and the extent
// of all of them.
struct Belegt {
  int pixel = 0, rand = 0;
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};
Belegt Vergleichen(const QImage& bild, const QImage& grund) {
  Belegt b;
  b.x0 = bild.width(), b.y0 = bild.height();
  for (int y = 0; y < bild.height(); ++y) {
    const auto* z = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
    const auto* g = reinterpret_cast<const QRgb*>(grund.constScanLine(y));
    for (int x = 0; x < bild.width(); ++x) {
      if (z[x] == g[x]) continue;
      ++b.pixel;
      if (x < 2 || y < 2 || x >= bild.width() - 2 || y >= bild.height() - 2) ++b.rand;
      b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
      b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
    }
  }
  return b;
}

// Pixels of the picture that are white: the labels' plates.
int Weiss(const QImage& bild) {
  int n = 0;
  for (int y = 0; y < bild.height(); ++y) {
    const auto* z = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
    for (int x = 0; x < bild.width(); ++x) n += (z[x] & 0xFFFFFFu) == 0xFFFFFFu ? 1 : 0;
  }
  return n;
}

// Every standard channel length from 300 to the longest (the smallest
// profile; the middle and the largest one at a short, a middle and the
// longest length) with one to four screws, each edge distance and the thickness ticked
// alone, the ticks of a long channel that once emptied the view (c1,1 and
// h) and all of them, with readable labels in the narrow view beside the
// pages as the window opens and at its least size: in the fitted start view
// of the real picture nothing of the frame touches the view's edge, and the
// object itself (drawn alone with the same camera) is there, lies inside
// the view and spans about half of it (at least 45 %) across or up, more
// than its labels take. Where its labels at their readable size would
// crowd it smaller, they give way: smaller, yet still there (their plates
// show), also where even the least readable size would push the frame of
// a long channel out.
TEST_F(EinpassungTest, EveryChannelStaysWholeAndLargestInTheNarrowView) {
  const Haken haken[] = {{"none"},
                         {"c11", 100},
                         {"c12", -1, 100},
                         {"e21", -1, -1, 100},
                         {"e22", -1, -1, -1, 100},
                         {"h", -1, -1, -1, -1, 200},
                         {"c11 h", 100, -1, -1, -1, 200},
                         {"all", 100, 400, 200, 200, 200}};
  const std::pair<const char*, float> schienen[] = {
      {"VKA-CE 28/15", 300},  {"VKA-CE 28/15", 350},  {"VKA-CE 28/15", 400},
      {"VKA-CE 28/15", 550},  {"VKA-CE 28/15", 1050}, {"VKA-CE 28/15", 3025},
      {"VKA-CE 28/15", 6050}, {"VKA-CE 38/17", 550},  {"VKA-CE 38/17", 1050},
      {"VKA-CE 38/17", 6050}, {"VKA-CE 53/34", 550},  {"VKA-CE 53/34", 1050},
      {"VKA-CE 53/34", 6050}};
  for (const auto& [breite, hoehe] : kSeitenAnsicht) {
    karvelo::test::Kontext kontext(breite, hoehe);
    if (!kontext.Ok()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
    karvelo::GlDirekt gl;
    TGrafik g(gl);
    g.LoadTextures("");
    g.SetMindestSchrift(kMindestSchrift);
    TGrafik allein(gl);
    allein.LoadTextures("");
    karvelo::test::SchieneOhneMasseAnmelden(allein);
    g.G3_Grafik(breite, hoehe, nullptr);
    glFinish();
    const QImage grund = kontext.Bild();
    for (const auto& [profil, laenge] : schienen) {
      for (int32_t schrauben = 1; schrauben <= 4; ++schrauben) {
        for (const Haken& h : haken) {
          const std::string fall = std::string(profil) + ", " + std::to_string(int(laenge)) +
                                   " mm, " + std::to_string(schrauben) + " screws, " + h.name +
                                   " in " + std::to_string(breite) + " x " + std::to_string(hoehe);
          SCOPED_TRACE(fall);
          const std::unique_ptr<TSchieneFertigteil> e = Kanal(profil, laenge, schrauben, h);
          ASSERT_EQ(e->VKA.GetLaenge(), laenge);
          g.Einpassen(breite, hoehe, e.get());
          g.G3_Grafik(breite, hoehe, e.get());
          glFinish();
          const QImage bild = kontext.Bild();
          EXPECT_EQ(Vergleichen(bild, grund).rand, 0);
          allein.distance = g.distance, allein.posX = g.posX, allein.posY = g.posY;
          allein.G3_Grafik(breite, hoehe, e.get());
          glFinish();
          const QImage alleinBild = kontext.Bild();
          const Belegt objekt = Vergleichen(alleinBild, grund);
          EXPECT_GT(objekt.pixel, breite * hoehe / 1000);
          EXPECT_EQ(objekt.rand, 0);
          EXPECT_GE(std::max(double(objekt.x1 - objekt.x0) / breite,
                             double(objekt.y1 - objekt.y0) / hoehe),
                    0.45);
          // (The labels near the eye are no larger than the farthest: in the
          // least view their plates take fewer pixels than they once did.)
          EXPECT_GE(Weiss(bild) - Weiss(alleinBild), 150);
          if (schrauben == 2 && (h.name == std::string("c11 h") || h.name == std::string("all"))) {
            std::string datei = "schmal-" + fall;
            std::replace(datei.begin(), datei.end(), '/', '-');
            karvelo::test::Speichern(bild, datei);
          }
        }
      }
    }
  }
}

// The labels of a channel element stand at very different depths: the
// tension arrows high above the channel near the eye, the rows behind its
// far end far from it. In the narrow view beside the pages (as the window
// opens and at its least size), where the labels give way to the object,
// they give way together: all stand about equally high on the screen (once
// the arrows' labels stood up to three times as high as the lengths, which
// could no longer be read).
TEST_F(EinpassungTest, ChannelLabelsGiveWayTogetherInTheNarrowView) {
  const Haken haken[] = {
      {"none"}, {"c11 h", 100, -1, -1, -1, 200}, {"all", 100, 400, 200, 200, 200}};
  const std::pair<const char*, float> schienen[] = {
      {"VKA-CE 28/15", 300}, {"VKA-CE 53/34", 1050}, {"VKA-CE 28/15", 6050}};
  for (const auto& [breite, hoehe] : kSeitenAnsicht) {
    for (const auto& [profil, laenge] : schienen) {
      for (const int32_t schrauben : {2, 4}) {
        for (const Haken& h : haken) {
          SCOPED_TRACE(std::string(profil) + ", " + std::to_string(int(laenge)) + " mm, " +
                       std::to_string(schrauben) + " screws, " + h.name + " in " +
                       std::to_string(breite) + " x " + std::to_string(hoehe));
          GlApiRecorder gl;
          TGrafik g(gl);
          g.LoadTextures("");
          g.SetMindestSchrift(kMindestSchrift);
          const std::unique_ptr<TSchieneFertigteil> e = Kanal(profil, laenge, schrauben, h);
          g.Einpassen(breite, hoehe, e.get());
          gl.ClearOps();
          g.G3_Grafik(breite, hoehe, e.get());
          const std::vector<karvelo::test::Schildlabel> labels = karvelo::test::Beschriftungen(
              karvelo::test::Nachspielen(gl.ops), g.TexturBeschriftung(), breite, hoehe);
          ASSERT_GE(labels.size(), 5u);
          double klein = std::numeric_limits<double>::infinity(), gross = 0;
          for (const karvelo::test::Schildlabel& l : labels) {
            klein = std::min(klein, l.zelle);
            gross = std::max(gross, l.zelle);
          }
          EXPECT_GE(klein / gross, 0.9) << klein << " to " << gross << " pixels";
        }
      }
    }
  }
}

}  // namespace
