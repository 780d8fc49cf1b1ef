// Every sketch painted on an image of its page size, with pixel probes where
// the picture must show something; with KARVELO_SKETCH_DIR set, each picture
// is also saved there as PNG for looking at.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/sketch/Grafik2D.h"
#include "graphics/sketch/ImageCanvas.h"
#include "graphics/sketch/Skizzen.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::ImageCanvas;
using karvelo::SketchCanvas;

// Paints f on a fresh canvas of w x h pixels and hands the finished image back for probing. The
// name serves only as the file name of the saved copies. Results of save and mkpath are not
// checked, so a picture that can't be written leaves the test's outcome alone.
QImage Malen(const char* name, int w, int h, const std::function<void(SketchCanvas&)>& f) {
  ImageCanvas c(w, h);
  f(c);
  if (const char* dir = std::getenv("KARVELO_SKETCH_DIR")) {
    QDir().mkpath(QString::fromLocal8Bit(dir));
    const QString d = QString::fromLocal8Bit(dir);
    c.Image().save(d + "/" + name + ".png");
    // Three times larger, pixel for pixel, for looking at details.
    QDir().mkpath(d + "/x3");
    c.Image().scaled(w * 3, h * 3).save(d + "/x3/" + name + ".png");
  }
  return c.Image();
}

// qRgb sets alpha to 255, so the result equals what QImage::pixel returns for a fully opaque pixel
// of that colour.
QRgb Rgb(const karvelo::Color& c) { return qRgb(c.r, c.g, c.b); }

// Counts exact matches only, alpha included. A pixel blended with its neighbour by smoothing is
// not counted, which is why the callers compare with rough lower bounds or with zero.
int Zaehlen(const QImage& img, QRgb farbe) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == farbe ? 1 : 0;
  }
  return n;
}

class SkizzenBilderTest : public karvelo::test::GlobalsTest {
 protected:
  const T2DGrafik g;
};

TEST_F(SkizzenBilderTest, PanelHangerOverviewVariants) {
  const struct {
    const char* name;
    const char* o;
    const char* u;
  } faelle[] = {{"Zeichnen_DS_DS", "DS", "DS"},
                {"Zeichnen_ZW_ZW", "ZW", "ZW"},
                {"Zeichnen_DS1_VD", "DS1", "VD"},
                {"Zeichnen_E", "E", "VD"},
                {"Zeichnen_ZWO_WA", "ZWO", "WA"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const QImage img = Malen(f.name, 248, 161, [&](SketchCanvas& c) { g.Zeichnen(c, f.o, f.u); });
    // The panel outline: x1 = 49, y1 = 30, x2 = 199, y2 = 130 (exclusive).
    EXPECT_EQ(img.pixel(49, 30), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(198, 129), qRgb(0, 0, 0));
    // One column past the right edge must still be background, so an outline one pixel too wide
    // fails here even though the two corner probes pass.
    EXPECT_EQ(img.pixel(199, 129), qRgb(255, 255, 255));
  }
}

TEST_F(SkizzenBilderTest, WindPlanInBothLanguages) {
  const QImage de =
      Malen("WindDruck_de", 242, 179, [&](SketchCanvas& c) { g.WindDruckZeichnen(c, 0); });
  const QImage en =
      Malen("WindDruck_en", 242, 179, [&](SketchCanvas& c) { g.WindDruckZeichnen(c, 10000); });
  EXPECT_GT(Zaehlen(de, qRgb(255, 0, 0)), 300);  // the red zones
  // Compares the whole pictures: if they were equal, the last argument (0 or 10000) would have had
  // no effect on the painting.
  EXPECT_NE(de, en);
}

TEST_F(SkizzenBilderTest, RestraintSectionsAndReinforcement) {
  for (int t = 0; t <= 4; ++t) {
    for (int l = 0; l <= 3; ++l) {
      // Leaves ten pictures: t = 0, 1 and 4 with l = 0 only, t = 2 with l = 0 to 3, and t = 3 with
      // l = 0 to 2.
      if ((t == 1 || t == 4 || t == 0) && l > 0) continue;
      if (t == 3 && l > 2) continue;
      const std::string name = "PKE_Zeichnen_T" + std::to_string(t) + "_L" + std::to_string(l);
      const QImage img =
          Malen(name.c_str(), 248, 161, [&](SketchCanvas& c) { g.PKE_Zeichnen(c, t, l); });
      SCOPED_TRACE(name);
      EXPECT_GT(Zaehlen(img, Rgb(karvelo::farbe::Silber)), 1500);  // the slab
      EXPECT_GT(Zaehlen(img, Rgb(karvelo::farbe::Navy)), 200);     // the anchor
      // Loads in red; the railing sketch without loads has none.
      EXPECT_EQ(Zaehlen(img, qRgb(255, 0, 0)) > 0, t >= 1 && t <= 4 && !(t == 3 && l == 0));
    }
  }
  const QImage b = Malen("PKE_Bewehrung", 243, 286, [&](SketchCanvas& c) { g.PKE_Bewehrung(c); });
  // The wall's hatch shows beside the slab and is wiped where the slab lies.
  const int X = 122, Y = 143;
  // With X = 122 and Y = 143 the wall probe covers x 43 to 121 and y 63 to 132, the slab probe x
  // 68 to 121 and y 144 to 181. The rows between them, 133 to 143, are left out of both counts.
  int hatch_wand = 0, hatch_decke = 0;
  for (int x = X - 79; x < X; ++x) {
    for (int y = Y - 80; y < Y - 10; ++y) hatch_wand += b.pixel(x, y) == qRgb(128, 128, 128);
  }
  for (int x = X - 54; x < X; ++x) {
    for (int y = Y + 1; y < Y + 39; ++y) hatch_decke += b.pixel(x, y) == qRgb(128, 128, 128);
  }
  EXPECT_GT(hatch_wand, 100);
  // Must be exactly zero, so a single pixel of this grey inside the probe fails, whether it comes
  // from the hatch or from something else painted there.
  EXPECT_EQ(hatch_decke, 0);
}

TEST_F(SkizzenBilderTest, ThickeningForBothPanelKinds) {
  // These are the two values AufdickungTyp returns further down: 0 for the TFertigteilHZ and 1 for
  // the TFertigteilEJ.
  for (int t : {0, 1}) {
    const std::string name = "Aufdickung_T" + std::to_string(t);
    const QImage img = Malen(name.c_str(), 308, 237, [&](SketchCanvas& c) { g.Aufdickung(c, t); });
    EXPECT_GT(Zaehlen(img, Rgb(karvelo::farbe::Hellgrau)), 5000);
  }
}

TEST_F(SkizzenBilderTest, ChannelSketchesHighlightInRed) {
  for (int i = 0; i <= 5; ++i) {
    const std::string name = "VKA_Randabstand_" + std::to_string(i);
    const QImage img =
        Malen(name.c_str(), 242, 135, [&](SketchCanvas& c) { g.VKA_Randabstand(c, i); });
    // Checks both directions: index 0 must paint no pure red at all, while each of 1 to 5 must
    // paint some.
    EXPECT_EQ(Zaehlen(img, qRgb(255, 0, 0)) > 0, i > 0) << i;
  }
  const struct {
    int anzahl, index;
  } faelle[] = {{4, 5}, {4, 1}, {3, 0}, {2, 1}, {1, 0}, {1, 2}, {8, 7}};
  for (const auto& f : faelle) {
    const std::string name =
        "VKA_Schrauben_" + std::to_string(f.anzahl) + "_" + std::to_string(f.index);
    const QImage img = Malen(name.c_str(), 242, 96,
                             [&](SketchCanvas& c) { g.VKA_Schrauben(c, f.anzahl, f.index); });
    // The index counts from 0, so {8, 7} marks the last of eight screws. {4, 5} and {1, 2} point
    // past the row and must paint no red instead of failing.
    EXPECT_EQ(Zaehlen(img, qRgb(255, 0, 0)) > 0, f.index < f.anzahl) << name;
  }
}

TEST_F(SkizzenBilderTest, CornerPlans) {
  TFertigteilEJ fe1, fe2;
  fe2.SetDicke(160);
  const struct {
    const char* name;
    bool p;
    float e;
  } faelle[] = {{"Positionierung_P_E0", true, 0},
                {"Positionierung_P_E220", true, 220},
                {"Positionierung_P_E100", true, 100},
                {"Positionierung_nP_E0", false, 0},
                {"Positionierung_nP_E220", false, 220}};
  for (const auto& f : faelle) {
    const QImage img = Malen(f.name, 500, 700, [&](SketchCanvas& c) {
      g.PKE_Positionierung(c, fe1, fe2, f.p, 127.5f, 105, f.e);
    });
    // Only shows that a good amount of black was drawn; whether the corner is laid out correctly
    // has to be judged from the saved pictures.
    EXPECT_GT(Zaehlen(img, qRgb(0, 0, 0)), 1000) << f.name;
  }
  // The second element now has no anchors. Nothing is asserted about the picture; the case passes
  // when painting copes with the empty list.
  fe2.PKE.clear();
  Malen("Positionierung_ohneAnker2", 500, 700,
        [&](SketchCanvas& c) { g.PKE_Positionierung(c, fe1, fe2, true, 127.5f, 127.5f, 0); });
}

TEST_F(SkizzenBilderTest, ArgumentsFromTheCurrentObject) {
  TFertigteilHZ hz;
  const auto dza = karvelo::PKH_SkizzenCodes(hz);
  // rfind with start 0 can match only at the beginning, so this tests the prefix and leaves the
  // rest of the default code open.
  EXPECT_EQ(dza.first.rfind("DS", 0), 0u) << dza.first;  // "PK-DS…" less "PK-"
  hz.BauteileInit("ZW", "H", "VD");
  EXPECT_EQ(karvelo::PKH_SkizzenCodes(hz), (std::pair<std::string, std::string>{"ZW", "VD"}));
  EXPECT_EQ(karvelo::AufdickungTyp(hz), 0);

  TFertigteilEJ ej;
  EXPECT_EQ(karvelo::AufdickungTyp(ej), 1);
  const struct {
    bool oben, unten;
    int wind;
  } wind[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}};
  // The expected option adds 1 for wind at the top and 2 at the bottom, so both give 3. Each round
  // sets both flags, since ej is reused and would otherwise keep the last round's values.
  for (const auto& f : wind) {
    ej.SetWindInnenOben(f.oben);
    ej.SetWindInnenUnten(f.unten);
    EXPECT_EQ(karvelo::PKE_WindOption(ej), f.wind);
  }
  const struct {
    bool geschlossen;
    float holm;
    int last;
  } last[] = {{false, 0, 0}, {false, 1.5f, 1}, {true, 0, 2}, {true, 1.5f, 2}};
  // A closed railing takes precedence: it gives 2 with or without a rail load. An open one gives 1
  // with the load of 1.5 and 0 without.
  for (const auto& f : last) {
    ej.SetGelaenderGeschlossen(f.geschlossen);
    ej.SetHolmLast(f.holm);
    EXPECT_EQ(karvelo::PKE_LastOption(ej), f.last);
  }

  TSchieneFertigteil m;
  EXPECT_EQ(karvelo::VKA_SchraubenAnzahl(m), static_cast<int>(m.Schraubenraster.size()));
}

TEST_F(SkizzenBilderTest, StartSketchesFindTheirLabelsByName) {
  QWidget fenster;
  const struct {
    const char* name;
    int w, h;
  } bilder[] = {{"I_Grafik", 248, 161},          {"I_Grafik_PKE", 248, 161},
                {"I_PKE_Windlast", 248, 161},    {"I_PKE_Lasten1", 248, 161},
                {"I_PKE_Lasten2", 248, 161},     {"I_PKE_Bewehrung", 243, 286},
                {"I_VKA_BetonGrafik", 242, 135}, {"I_VKA_SchraubenGrafik", 242, 96}};
  std::vector<QLabel*> labels;
  for (const auto& b : bilder) {
    // The window owns the label as its parent and deletes it at the end of the test, so the raw
    // pointers in labels stay valid throughout and must not be deleted here.
    auto* l = new QLabel(&fenster);
    // The name has to be set before Suchen runs, as the labels are looked up by it.
    l->setObjectName(b.name);
    l->resize(b.w, b.h);
    labels.push_back(l);
  }
  const karvelo::SkizzenBilder gefunden = karvelo::SkizzenBilder::Suchen(&fenster);
  EXPECT_EQ(gefunden.I_Grafik, labels[0]);
  EXPECT_EQ(gefunden.I_Winddruck, nullptr);  // not on this window: skipped
  karvelo::SkizzenStartZeichnen(gefunden);
  // Every picture but the screw row, which is the channel element's (its
  // page draws it).
  for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
    // Stops the test at a missing picture. The index ties labels to bilder, and the loop bound
    // leaves out the last entry, so the screw row must stay last in the table.
    ASSERT_FALSE(labels[i]->pixmap().isNull()) << bilder[i].name;
    EXPECT_EQ(labels[i]->pixmap().size(), QSize(bilder[i].w, bilder[i].h));
  }
  EXPECT_EQ(gefunden.I_VKA_SchraubenGrafik, labels.back());
  EXPECT_TRUE(labels.back()->pixmap().isNull());
}

TEST_F(SkizzenBilderTest, LabelsTakeTheirPictureAtTheirSize) {
  QLabel l;
  // The label is never shown or laid out, so this explicit size is the one its picture is measured
  // against.
  l.resize(248, 161);
  TFertigteilHZ hz;
  karvelo::PKH_Skizze(&l, hz);
  ASSERT_FALSE(l.pixmap().isNull());
  EXPECT_EQ(l.pixmap().size(), QSize(248, 161));
  karvelo::PKH_Skizze(nullptr, hz);  // skipped

  QLabel v;
  v.resize(242, 96);
  TSchieneFertigteil m;
  karvelo::VKA_SchraubenSkizze(&v, m, 0);
  EXPECT_EQ(v.pixmap().size(), QSize(242, 96));
}

}  // namespace
