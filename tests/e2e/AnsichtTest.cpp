// The 3D view frames what it shows, in the real window: it has a fair share
// of the window's width beside the pages; after opening a project, choosing
// another family or object and "Zentrieren" the
// whole object with its dimension lines, labels and load arrows lies inside
// the view (the frame replayed on the recording backend, every corner), and
// the picture's outermost pixels are the background (nothing cut).
// KARVELO_SCREENSHOT_DIR set: a picture of each example's families.

#include <GL/gl.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <numbers>

#include "graphics/GlApi.h"
#include "graphics/Grafik.h"
#include "graphics/GrafikWidget.h"
#include "model/channel/SchieneFertigteil.h"
#include "tests/e2e/E2EFenster.h"
#include "tests/graphics/SzenenPruefung.h"
#include "tests/support/Warten.h"
#include "ui_F_Main.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace ansicht_test {

namespace {

using karvelo::Familie;
using karvelo::test::Beispiel;

QString Q(const std::string& s) { return QString::fromStdString(s); }

class AnsichtTest : public karvelo::test::FensterTest {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  }
  void TearDown() override { Beenden(); }

  QSize Groesse() {
    QWidget* p = w_->P_Grafik();
    const qreal r = p->devicePixelRatioF();
    return {int(p->width() * r), int(p->height() * r)};
  }

  // The frame the view draws now, replayed on the recording backend at the
  // view's size: how far out its outermost corner lies (1: on the edge of
  // the viewport, above: outside; infinity: at or behind the eye).
  // The frame the view draws now, drawn again on `gl` at the view's size
  // with the view's camera, part scripts and label size; the replay's view
  // (with the atlas's texture number) is returned.
  std::unique_ptr<TGrafik> Nachspielen(karvelo::GlApiRecorder& gl, bool texturen = false) {
    const TGrafik& ansicht = *w_->GrafikAusgabe();
    auto g = std::make_unique<TGrafik>(gl);
    if (texturen) g->LoadTextures("");
    g->Skripte = ansicht.Skripte;
    g->SetMindestSchrift(ansicht.MindestSchrift());
    g->angle_x = ansicht.angle_x, g->angle_y = ansicht.angle_y;
    g->distance = ansicht.distance, g->posX = ansicht.posX, g->posY = ansicht.posY;
    g->schrift = ansicht.schrift;
    gl.ClearOps();
    const QSize s = Groesse();
    g->G3_Grafik(s.width(), s.height(), w_->AktuellesObjekt(w_->AktuelleFamilie()));
    return g;
  }

  // How far out the outermost corner of the frame lies (1: on the edge of
  // the viewport, above: outside; infinity: at or behind the eye, or beyond
  // the far plane).
  double Aeusserstes() {
    karvelo::GlApiRecorder gl;
    Nachspielen(gl);
    const QSize s = Groesse();
    const double ty = std::tan(std::numbers::pi / 8);
    const double tx = ty * s.width() / s.height();
    double m = 0;
    for (const auto& p : gl.Primitives()) {
      for (const auto& v : p.vertices) {
        const double tiefe = -v.scene[2];
        if (!(tiefe > TGrafik::kNearClipping) || !(tiefe < TGrafik::kFarClipping)) {
          return std::numeric_limits<double>::infinity();
        }
        m = std::max({m, std::abs(v.scene[0]) / (tx * tiefe), std::abs(v.scene[1]) / (ty * tiefe)});
      }
    }
    return m;
  }

  // The share of the view's width or height (the larger) the channel element
  // itself spans in the frame the view draws now, without its dimension
  // lines, labels and load arrows.
  double ObjektAnteil() {
    karvelo::GlApiRecorder gl;
    const TGrafik& ansicht = *w_->GrafikAusgabe();
    TGrafik g(gl);
    karvelo::test::SchieneOhneMasseAnmelden(g);
    g.angle_x = ansicht.angle_x, g.angle_y = ansicht.angle_y;
    g.distance = ansicht.distance, g.posX = ansicht.posX, g.posY = ansicht.posY;
    gl.ClearOps();
    const QSize s = Groesse();
    g.G3_Grafik(s.width(), s.height(), w_->AktuellesObjekt(w_->AktuelleFamilie()));
    const double ty = std::tan(std::numbers::pi / 8);
    const double tx = ty * s.width() / s.height();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    double x0 = kInf, x1 = -kInf, y0 = kInf, y1 = -kInf;
    for (const auto& p : gl.Primitives()) {
      for (const auto& v : p.vertices) {
        const double tiefe = -v.scene[2];
        if (!(tiefe > TGrafik::kNearClipping)) return 0;
        x0 = std::min(x0, v.scene[0] / (tx * tiefe)), x1 = std::max(x1, v.scene[0] / (tx * tiefe));
        y0 = std::min(y0, v.scene[1] / (ty * tiefe)), y1 = std::max(y1, v.scene[1] / (ty * tiefe));
      }
    }
    return x1 > x0 ? std::max(x1 - x0, y1 - y0) / 2 : 0;
  }

  // Pixels of the view's picture that are not its background.
  int BildPixel() {
    const QImage bild = Ansicht();
    std::map<QRgb, int> haeufigkeit;
    for (int y = 0; y < bild.height(); ++y) {
      for (int x = 0; x < bild.width(); ++x) ++haeufigkeit[bild.pixel(x, y)];
    }
    int grund = 0;
    for (const auto& [farbe, n] : haeufigkeit) grund = std::max(grund, n);
    return bild.width() * bild.height() - grund;
  }

  // Pixels of the picture's two outermost rows and columns that are not
  // the background (the value most of them have; the cleared frame's
  // colour, whatever the grab makes of its alpha).
  int RandPixel() {
    const QImage bild = Ansicht();
    std::map<QRgb, int> haeufigkeit;
    int alle = 0;
    for (int y = 0; y < bild.height(); ++y) {
      for (int x = 0; x < bild.width(); ++x) {
        if (x >= 2 && y >= 2 && x < bild.width() - 2 && y < bild.height() - 2) continue;
        ++haeufigkeit[bild.pixel(x, y)];
        ++alle;
      }
    }
    int grund = 0;
    for (const auto& [farbe, n] : haeufigkeit) grund = std::max(grund, n);
    return alle - grund;
  }

  // The next frame has been drawn.
  void Neues(int64_t bilder) {
    KARVELO_WARTEN_BIS(Bilder() > bilder);
    QApplication::processEvents();
  }

  void Eingepasst() {
    const double a = Aeusserstes();
    EXPECT_LE(a, 1.0);
    EXPECT_GE(a, 0.85);  // and filling the view
    EXPECT_EQ(RandPixel(), 0);
  }

  // With KARVELO_SCREENSHOT_DIR set: the window as `name`.png, and the view
  // alone, without the alpha the screen does not show, as
  // `name`_ansicht.png.
  void Aufnehmen(const QString& name) {
    karvelo::test::Aufnehmen(*w_, name);
    if (const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR")) {
      QImage bild = Ansicht();
      bild.reinterpretAsFormat(QImage::Format_RGB32);
      bild.save(QString::fromLocal8Bit(ordner) + "/" + name + "_ansicht.png");
    }
  }

  int32_t Anzahl(Familie f) {
    const karvelo::Dokument& d = w_->Projekt();
    return f == Familie::HZ ? d.FT.Anzahl() : f == Familie::EJ ? d.FE.Anzahl() : d.FM.Anzahl();
  }
};

class AnsichtBeispielTest : public AnsichtTest, public ::testing::WithParamInterface<Beispiel> {};

TEST_P(AnsichtBeispielTest, EveryObjectOfEveryFamilyIsShownWholeInAFairShareOfTheWindow) {
  Starten({Q(Kopie(GetParam()))});
  Neues(0);
  // The inputs and results keep the width they ask for, the tree gives
  // way: the view has a quarter of the window at least (about 240 pixels
  // before).
  EXPECT_GE(w_->P_Grafik()->width(), w_->Form().SP_Haupt->width() / 4);
  EXPECT_GE(w_->Form().PC_Eingaben->width(), w_->Form().PC_Eingaben->sizeHint().width());
  EXPECT_GE(w_->Form().PC_Ergebnisse->width(), w_->Form().PC_Ergebnisse->sizeHint().width());
  {
    SCOPED_TRACE("opened");
    Eingepasst();
  }
  std::string name = karvelo::test::BeispielDateiname(GetParam());
  name = name.substr(0, name.find('.'));
  for (const Familie f : {Familie::EJ, Familie::VKA, Familie::HZ}) {
    SCOPED_TRACE(static_cast<int>(f));
    int64_t bilder = Bilder();
    FamilieWaehlen(f);
    Neues(bilder);
    Eingepasst();
    karvelo::test::Aufnehmen(*w_,
                             Q("ansicht_" + name + "_") + QString::number(static_cast<int>(f)));
    for (int32_t i = 1; i < Anzahl(f); ++i) {
      SCOPED_TRACE(i);
      bilder = Bilder();
      BaumKlick(f, i);
      Neues(bilder);
      Eingepasst();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Beispiele, AnsichtBeispielTest,
                         ::testing::Values(Beispiel::Fassade, Beispiel::Bruestung,
                                           Beispiel::Schienen),
                         [](const ::testing::TestParamInfo<Beispiel>& i) {
                           std::string n = karvelo::test::BeispielDateiname(i.param);
                           return n.substr(0, n.find('.'));
                         });

// Zoomed in and panned, the panel runs over the view's edges; "Zentrieren"
// shows the whole object again.
TEST_F(AnsichtTest, CentringShowsTheWholeObjectAgain) {
  Starten({Q(Kopie(Beispiel::Fassade))});
  Neues(0);
  BaumKlick(Familie::HZ, 2);
  TGrafik& g = *w_->GrafikAusgabe();
  int64_t bilder = Bilder();
  g.Zoom(-g.distance / 2);  // twice as near: the panel runs over the edges
  g.Move(40, 0);
  w_->NeuZeichnen();
  Neues(bilder);
  EXPECT_GT(Aeusserstes(), 1.0);
  EXPECT_GT(RandPixel(), 0);

  bilder = Bilder();
  w_->Form().TBtn_Zentrieren->trigger();
  Neues(bilder);
  Eingepasst();
}

// The dimension labels read in the window as it opens, in both languages:
// those of the 1050 mm channel of the channel example and of a panel
// widened to 1200 cm. The frame replayed as the view draws it: every
// label's glyph cells stand at least as high on the screen as the window's
// text (its ascent) and lie on a light plate, and the channel's labels do
// not cover each other.
TEST_F(AnsichtTest, LabelsOfAChannelAndAWidePanelReadInTheWindow) {
  Starten({Q(Kopie(Beispiel::Schienen))});
  Neues(0);
  const double schrift = QFontMetricsF(w_->font()).ascent() * w_->P_Grafik()->devicePixelRatioF();
  EXPECT_NEAR(w_->GrafikAusgabe()->MindestSchrift(), schrift, 1e-3);
  const auto pruefen = [&](bool kanal) {
    karvelo::GlApiRecorder gl;
    const std::unique_ptr<TGrafik> g = Nachspielen(gl, true);
    const QSize s = Groesse();
    const std::vector<karvelo::test::Schildlabel> labels = karvelo::test::Beschriftungen(
        karvelo::test::Nachspielen(gl.ops), g->TexturBeschriftung(), s.width(), s.height());
    ASSERT_GE(labels.size(), 3u);
    for (const karvelo::test::Schildlabel& l : labels) {
      SCOPED_TRACE(l.text);
      EXPECT_GE(l.zelle, schrift * 0.999);
      EXPECT_TRUE(l.platte && l.hell);
    }
    if (!kanal) return;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        const auto& a = labels[i];
        const auto& b = labels[j];
        EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
            << "\"" << a.text << "\" and \"" << b.text << "\"";
      }
    }
  };
  const auto aufnehmen = [&](const QString& name) {
    for (QAction* sprache : {w_->Form().MLangGer, w_->Form().MLangEng}) {
      const int64_t bilder = Bilder();
      sprache->trigger();
      w_->NeuZeichnen();
      Neues(bilder);
      SCOPED_TRACE(sprache->objectName().toStdString());
      Eingepasst();
      karvelo::test::Aufnehmen(*w_, name + "_" + sprache->objectName());
    }
    w_->Form().MLangGer->trigger();
  };

  int64_t bilder = Bilder();
  FamilieWaehlen(Familie::VKA);
  Neues(bilder);
  int32_t kanal = -1;
  for (int32_t i = 0; i < Anzahl(Familie::VKA); ++i) {
    if (w_->Projekt().FM[i].VKA.GetLaenge() == 1050) kanal = i;
  }
  ASSERT_GE(kanal, 0);
  bilder = Bilder();
  BaumKlick(Familie::VKA, kanal);
  Neues(bilder);
  {
    SCOPED_TRACE("channel 1050 mm");
    Eingepasst();
    pruefen(true);
    aufnehmen("lesbar_schiene_1050");
  }

  bilder = Bilder();
  FamilieWaehlen(Familie::HZ);
  Neues(bilder);
  Tippen(Control<QLineEdit>(Familie::HZ, "TE_FTGeo_Breite"), "1200");
  ASSERT_EQ(w_->Projekt().FT.Aktuell().GetBreite(), 12000);
  bilder = Bilder();
  w_->Form().TBtn_Zentrieren->trigger();
  Neues(bilder);
  {
    SCOPED_TRACE("panel 1200 cm");
    Eingepasst();
    pruefen(false);
    aufnehmen("lesbar_platte_1200");
  }
}

// Every dimension label of a panel reads whole in the window, as it opens
// (1260 x 900) and at the least size it allows: no face of the panel, its
// parts, the wall or the slab lies in front of a point of its glyphs, and
// it stands clear of every other label on the screen. The hanger panels of
// the facade example, a hanger panel of 500 x 350 cm in the thicknesses 10
// to 25 cm as a user types them (the wall's edge hid the first digit of
// the thickness label: 10 cm read "0,0"), and the panels of the parapet
// example (whose height, thickness and anchor-height labels covered each
// other, "110,0", "12,0" and "35,0") with a parapet whose anchors stand
// closer to each other than their label is long. The frame is replayed as
// the view draws it.
TEST_F(AnsichtTest, EveryPanelLabelReadsWholeInFrontOfItsGeometryAndClearOfTheOthers) {
  const auto pruefen = [&](const std::string& was) {
    SCOPED_TRACE(was);
    karvelo::GlApiRecorder gl;
    const std::unique_ptr<TGrafik> g = Nachspielen(gl, true);
    const QSize s = Groesse();
    const karvelo::test::Szene3D szene = karvelo::test::Nachspielen(gl.ops);
    const std::vector<karvelo::test::Label3D> labels =
        karvelo::test::Labels(szene, g->TexturBeschriftung());
    ASSERT_GE(labels.size(), 3u);
    for (const karvelo::test::Label3D& l : labels) {
      EXPECT_EQ(karvelo::test::VerdeckteGlyphpunkte(szene, g->TexturBeschriftung(), l), 0)
          << "\"" << l.text << "\" hidden";
      EXPECT_TRUE(l.mitPlatte);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        EXPECT_FALSE(karvelo::test::Ueberdecken(labels[i], labels[j], s.width(), s.height()))
            << "\"" << labels[i].text << "\" and \"" << labels[j].text << "\"";
      }
    }
  };
  const QSize standard(1260, 900);
  for (const Beispiel b : {Beispiel::Fassade, Beispiel::Bruestung}) {
    Starten({Q(Kopie(b))});
    Neues(0);
    const Familie f = b == Beispiel::Fassade ? Familie::HZ : Familie::EJ;
    int64_t bilder = Bilder();
    FamilieWaehlen(f);
    Neues(bilder);
    std::string name = karvelo::test::BeispielDateiname(b);
    name = name.substr(0, name.find('.'));
    for (const bool klein : {false, true}) {
      const std::string groesse = klein ? "smallest" : "1260 x 900";
      bilder = Bilder();
      w_->resize(klein ? w_->minimumSize() : standard);
      Neues(bilder);
      for (int32_t i = 0; i < Anzahl(f); ++i) {
        bilder = Bilder();
        BaumKlick(f, i);
        Neues(bilder);
        pruefen(name + " " + std::to_string(i) + ", " + groesse);
        if (i == 0) Aufnehmen(Q("masse_" + name + (klein ? "_klein" : "")));
      }
      if (f == Familie::EJ) {
        // A parapet of 400 cm with its anchors 180 and 185,2 cm from the
        // edges: the 34,8 cm between them are shorter than their label,
        // which once ran into its neighbours ("180,034,8185,2").
        bilder = Bilder();
        Tippen(Control<QLineEdit>(Familie::EJ, "TE_FEGeo_Breite"), "400");
        Tippen(Control<QLineEdit>(Familie::EJ, "TE_PKE_AnkerPos1"), "180");
        Tippen(Control<QLineEdit>(Familie::EJ, "TE_PKE_AnkerPos3"), "185,2");
        Neues(bilder);
        ASSERT_EQ(w_->Projekt().FE.Aktuell().GetBreite(), 4000);
        pruefen("parapet 400 with anchors 180 and 185,2, " + groesse);
        Aufnehmen(Q(std::string("masse_bruestung_kette") + (klein ? "_klein" : "")));
        continue;
      }
      Tippen(Control<QLineEdit>(Familie::HZ, "TE_FTGeo_Breite"), "500");
      Tippen(Control<QLineEdit>(Familie::HZ, "TE_FTGeo_Hoehe"), "350");
      for (const char* dicke : {"10", "12", "14", "20", "25"}) {
        bilder = Bilder();
        Tippen(Control<QLineEdit>(Familie::HZ, "TE_FTGeo_Dicke"), dicke);
        Neues(bilder);
        ASSERT_EQ(w_->Projekt().FT.Aktuell().GetBreite(), 5000);
        ASSERT_EQ(w_->Projekt().FT.Aktuell().GetHoehe(), 3500);
        pruefen(std::string("500 x 350 x ") + dicke + ", " + groesse);
        Aufnehmen(Q(std::string("masse_500x350x") + dicke + (klein ? "_klein" : "")));
      }
    }
    Beenden();
  }
}

// The labels of the view follow the number style of the pages: started
// under the C locale (a decimal point), in English, the hanger's "Höhe"
// shows 38.5 on the page and the view's label of that height reads 38.5,
// as every label of the view writes its decimals with a point (the comma
// glyph once stood for both, and the view read 38,5 beside a page with
// 38.5); under a German locale both show the comma.
TEST_F(AnsichtTest, LabelsFollowTheNumberStyleOfThePages) {
  for (const bool punkt : {true, false}) {
    SCOPED_TRACE(punkt ? "C locale" : "German locale");
    Starten({}, false, punkt ? QLocale::c() : QLocale(QLocale::German, QLocale::Germany));
    Neues(0);
    int64_t bilder = Bilder();
    w_->Form().MLangEng->trigger();
    w_->NeuZeichnen();
    Neues(bilder);
    const QString hoehe = Text(Familie::HZ, "TE_A_HZA_Hoehe");
    EXPECT_EQ(hoehe, punkt ? "38.5" : "38,5");
    karvelo::GlApiRecorder gl;
    const std::unique_ptr<TGrafik> g = Nachspielen(gl, true);
    const std::vector<karvelo::test::Label3D> labels =
        karvelo::test::Labels(karvelo::test::Nachspielen(gl.ops), g->TexturBeschriftung());
    ASSERT_GE(labels.size(), 3u);
    bool gefunden = false;
    for (const karvelo::test::Label3D& l : labels) {
      SCOPED_TRACE(l.text);
      EXPECT_NE(l.text.find(punkt ? '.' : ','), std::string::npos);
      EXPECT_EQ(l.text.find(punkt ? ',' : '.'), std::string::npos);
      gefunden = gefunden || l.text == hoehe.toStdString();
    }
    EXPECT_TRUE(gefunden) << hoehe.toStdString();
    Aufnehmen(punkt ? "zahlstil_punkt" : "zahlstil_komma");
    Beenden();
  }
}

// A long channel as a new user builds it (a fresh start, the channel tab,
// the standard length 6050, a second screw 150 mm on, c1,1 = 100 and
// h = 200 ticked and typed) stays whole in the view: in the window as it
// opens and at the least size it allows, in German and in English, also
// after "Zentrieren", the frame lies inside the view and before the far
// plane, the channel element spans at least half the view and the picture
// shows it. Once the view went blank here: the fit for the labels ran off
// beyond the far plane.
TEST_F(AnsichtTest, ALongChannelWithEdgeAndThicknessStaysWholeInTheView) {
  Starten();
  Neues(0);
  int64_t bilder = Bilder();
  FamilieWaehlen(Familie::VKA);
  Neues(bilder);
  Ui::TF_Main& u = w_->Form();
  auto& laenge = Control<QComboBox>(Familie::VKA, "CB_VKA_Laenge");
  laenge.setCurrentIndex(laenge.findText("6050"));
  emit laenge.activated(laenge.currentIndex());
  auto& reiter = Control<QTabWidget>(Familie::VKA, "PC_Eingaben_VKA");
  reiter.setCurrentWidget(&Control(Familie::VKA, "TS_VKA_Lasten"));
  Tippen(Control<QLineEdit>(Familie::VKA, "VKA_TE_Abstand_1"), "150");
  reiter.setCurrentWidget(&Control(Familie::VKA, "TS_VKA_Beton"));
  Control<QAbstractButton>(Familie::VKA, "Ch_VKA_c_11").click();
  Tippen(Control<QLineEdit>(Familie::VKA, "TE_VKA_c_11"), "100");
  Control<QAbstractButton>(Familie::VKA, "Ch_VKA_Betondicke").click();
  Tippen(Control<QLineEdit>(Familie::VKA, "TE_VKA_Betondicke"), "200");
  const TSchieneFertigteil& e = w_->Projekt().FM.Aktuell();
  ASSERT_EQ(e.VKA.GetLaenge(), 6050);
  ASSERT_EQ(e.Schraubenraster.at(1), 150);
  ASSERT_EQ(e.GetRandabstand_c_11(), 100);
  ASSERT_EQ(e.GetDicke(), 200);

  const auto ganz = [&](const QString& name) {
    Eingepasst();
    EXPECT_GE(ObjektAnteil(), 0.5);
    const QSize s = Groesse();
    // Not blank: the channel and its labels (those near the eye no larger
    // than the farthest) cover a few hundredths of the view.
    EXPECT_GT(BildPixel(), s.width() * s.height() / 100);
    karvelo::test::Aufnehmen(*w_, name);
    if (const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR")) {
      // The view alone, without the alpha the screen does not show.
      QImage bild = Ansicht();
      bild.reinterpretAsFormat(QImage::Format_RGB32);
      bild.save(QString::fromLocal8Bit(ordner) + "/" + name + "_ansicht.png");
    }
  };
  const QSize standard(1260, 900);
  for (const bool klein : {false, true}) {
    w_->resize(klein ? w_->minimumSize() : standard);
    for (QAction* sprache : {u.MLangGer, u.MLangEng}) {
      SCOPED_TRACE(sprache->objectName().toStdString() + (klein ? " smallest" : " as opened"));
      const QString name = "schiene_6050_" + sprache->objectName() + (klein ? "_klein" : "");
      bilder = Bilder();
      sprache->trigger();
      w_->NeuZeichnen();
      Neues(bilder);
      ganz(name);
      bilder = Bilder();
      u.TBtn_Zentrieren->trigger();
      Neues(bilder);
      ganz(name + "_zentriert");
    }
  }
}

}  // namespace

}  // namespace ansicht_test
