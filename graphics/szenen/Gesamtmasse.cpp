#include "graphics/szenen/Gesamtmasse.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "graphics/Grafik.h"
#include "graphics/primitive/Bemassung.h"
#include "graphics/primitive/Rechteck.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verformung.h"
#include "model/panel/WindAnker.h"

namespace karvelo {
namespace {

// Panel dimension lines carry no text of their own: they show their length.
// `m`: the labels' size (BeschriftungsMassstab).
void PanelMassX(TGrafik& g, float x, float y, float z, float laenge, float m) {
  G3_MassX(g, x, y, z, laenge, "", "", 1, m);
}
void PanelMassY(TGrafik& g, float x, float y, float z, float laenge, float m) {
  G3_MassY(g, x, y, z, laenge, "", "", 1, m);
}

// Horizontal distance of a part at x (scene units) from the left edge
// (-b .. x) or the right edge (x .. b), in the row `reihe` below the panel.
void AbstandLinks(TGrafik& g, float x, float b, float y, float z, float m) {
  PanelMassX(g, (x - b) / 2.0f, y, z, x + b, m);
}
void AbstandRechts(TGrafik& g, float x, float b, float y, float z, float m) {
  PanelMassX(g, (x + b) / 2.0f, y, z, b - x, m);
}

void MasseHZ(TGrafik& g, const TFertigteilHZ& ft, float f, float b, float h, float d, float m) {
  const float z = -d;
  const float r2 = -h - MassReihe(2, m), r3 = -h - MassReihe(3, m), r4 = -h - MassReihe(4, m);
  AbstandLinks(g, ft.PKH2().GetPosX() / f, b, r2, z, m);
  AbstandRechts(g, ft.PKH1().GetPosX() / f, b, r2, z, m);
  AbstandLinks(g, ft.DZo2().GetPosX() / f, b, r3, z, m);
  AbstandRechts(g, ft.DZo1().GetPosX() / f, b, r3, z, m);
  AbstandLinks(g, ft.DZu2().GetPosX() / f, b, r4, z, m);
  AbstandRechts(g, ft.DZu1().GetPosX() / f, b, r4, z, m);

  const float y1 = ft.PKH1().GetPosY() / f;
  PanelMassY(g, b + MassReihe(2, m), (y1 + h) / 2.0f, z, h - y1, m);
  const float yo = ft.DZo1().GetPosY() / f;
  PanelMassY(g, b + MassReihe(3, m), (yo + h) / 2.0f, z, h - yo, m);
  const float yu = ft.DZu1().GetPosY() / f;
  PanelMassY(g, b + MassReihe(3, m), (yu - h) / 2.0f, z, yu + h, m);
}

void MasseEJ(TGrafik& g, const TFertigteilEJ& fe, float f, float b, float h, float d, float m) {
  const float z = -d;
  // The chain of the anchor positions, from the right edge over each anchor
  // to the left edge. A label that would run into a label already placed
  // in the row (a short span between two anchors, its label longer than
  // it) goes one row further out, the first of rows 2 to 4 where it keeps
  // clear; its line goes with it.
  std::vector<std::pair<float, float>> spannen;  // (from, to) along x, from > to
  float p = b;
  for (const auto& anker : fe.PKE) {
    if (!anker) continue;
    const float x = anker->GetPosX() / f;
    spannen.emplace_back(p, x);
    p = x;
  }
  spannen.emplace_back(p, -b);
  const float luecke = 0.05f * std::max(m, 1.0f);
  std::array<std::vector<std::pair<float, float>>, 3> belegt;  // labels per row: (left, right)
  for (const auto& [von, bis] : spannen) {
    const float mitte = (von + bis) / 2.0f, laenge = von - bis;
    const LabelSpanne s = MassLabelSpanne(MassLabel(laenge, "", ""), 1, m);
    const std::pair<float, float> label{mitte - s.minus - luecke, mitte + s.plus + luecke};
    std::size_t reihe = 0;
    while (reihe + 1 < belegt.size() &&
           std::any_of(belegt[reihe].begin(), belegt[reihe].end(), [&](const auto& a) {
             return a.first < label.second && label.first < a.second;
           })) {
      ++reihe;
    }
    belegt[reihe].push_back(label);
    PanelMassX(g, mitte, -h - MassReihe(int32_t(reihe) + 2, m), z, laenge, m);
  }
  const TEinspannAnker* erster = fe.PKE.empty() ? nullptr : fe.PKE.front().get();
  if (erster != nullptr) {
    const float y = erster->GetPosY() / f;
    PanelMassY(g, b + MassReihe(2, m), (y - h) / 2.0f, z, y + h, m);
  }
}

// The placement of one extent of a channel element (mm): the value when it
// is set (> 0), capped for the placement; otherwise the fallback.
struct Ausdehnung {
  bool gezeigt;
  float platz;
};
Ausdehnung Platz(float wert, float grenze, float ersatz) {
  if (wert > 0) return {true, std::min(wert, grenze)};
  return {false, ersatz};
}

std::string Mm(float wert) { return Runden(wert, 0); }

// Where the thickness label stands along its line (from the line's
// middle, towards +z): in the middle when it fits between the panel's two
// faces; otherwise in front of the outer face, beyond the line's end on the
// viewer's side, so that the wall or the slab behind the panel never hides
// its first digits (a label longer than the thickness, centred, reached
// into the wall) and it stands clear of the height labels by its corner.
float DickeVersatz(float d, float m) {
  const LabelSpanne s = MassLabelSpanne(MassLabel(d, "", ""), 1, m);
  if (s.plus <= d / 2 && s.minus <= d / 2) return 0;
  const float luecke = 0.05f * std::max(m, 1.0f);
  return -d / 2 - luecke - s.plus;
}

// The step (mm at the labels' own size) by which shear arrows whose labels
// would run into their neighbours' stand one below the other, down the
// concrete's front face: each stays at the concrete by its screw, and the
// steps cost height, not the width a long channel needs in a narrow view.
constexpr float kQuerStufe = 30.0f;

}  // namespace

void G3_MasseGesamt(TGrafik& g, const TFertigteil& FT, int32_t Faktor) {
  if (Faktor <= 0) return;
  g.Gl().BindTexture(g.TexturBeschriftung());
  const float f = float(Faktor);
  const float b = FT.GetBreite() / 2.0f / f;
  const float h = FT.GetHoehe() / 2.0f / f;
  const float d = FT.GetDicke() / f;
  // The labels stand between the panel's lower and right edges and the
  // outermost rows, which move out as the labels grow: the farthest of
  // those corners, with the rows where the labels' size puts them, sets the
  // size (a few rounds settle it).
  float m = 1;
  for (int runde = 0; runde < 3; ++runde) {
    const float aussen = MassReihe(4, m) + 0.15f * m;
    const std::array<float, 3> ecken[] = {{-b, -h - aussen, 0},
                                          {-b, -h - aussen, -d},
                                          {b + aussen, -h - aussen, 0},
                                          {b + aussen, -h - aussen, -d},
                                          {b + aussen, h, 0},
                                          {b + aussen, h, -d},
                                          {-b, h, 0},
                                          {-b, h, -d}};
    m = BeschriftungsMassstab(g, ecken);
  }
  PanelMassX(g, 0, -h - MassReihe(1, m), -d, 2.0f * b, m);
  PanelMassY(g, b + MassReihe(1, m), 0, -d, 2.0f * h, m);
  // The thickness by the upper corner: by the lower one its label, in
  // front of the panel, met the rows of the distances below it and the
  // height label beside it.
  G3_MassZ(g, b + MassReihe(1, m), h, -d / 2.0f, d, "", "", 1, m, DickeVersatz(d, m));
  if (const auto* hz = dynamic_cast<const TFertigteilHZ*>(&FT)) {
    MasseHZ(g, *hz, f, b, h, d, m);
  } else if (const auto* ej = dynamic_cast<const TFertigteilEJ*>(&FT)) {
    MasseEJ(g, *ej, f, b, h, d, m);
  }
}

float MassReihe(int32_t reihe, float m) {
  if (!(m > 1) || !std::isfinite(m)) m = 1;
  const float schritt = (kMassReihe2 - kMassReihe1) * m;
  return std::max(kMassReihe1, schritt) + float(std::max(reihe, 1) - 1) * schritt;
}

void G3_Masse_VKA(TGrafik& g, const TSchieneFertigteil& SF, int32_t Faktor) {
  if (Faktor <= 0) return;
  g.Gl().BindTexture(g.TexturBeschriftung());
  const float f = float(Faktor);
  const float L = SF.VKA.GetLaenge();
  const float W = SF.VKA.GetBreite();
  const float c11 = SF.GetRandabstand_c_11(), c12 = SF.GetRandabstand_c_12();
  const float e21 = SF.GetRandabstand_e_21(), e22 = SF.GetRandabstand_e_22();
  const float dicke = SF.GetDicke();
  const Ausdehnung aR = Platz(c11, 150, W / 2 + 50);
  const Ausdehnung aK = Platz(c12, 150, W / 2 + 50);
  const Ausdehnung aV = Platz(e22, 150, 50);
  const Ausdehnung aN = Platz(e21, 150, 50);
  const Ausdehnung aU = Platz(dicke, 200, SF.VKA.GetMinBauteildicke());
  // Scene units.
  const float l = L / f;
  const float R = aR.platz / f, K = aK.platz / f;
  const float V = (L / 2 + aV.platz) / f, N = (L / 2 + aN.platz) / f;
  const float U = -aU.platz / f;
  const float ve = V - l / 2, ne = N - l / 2;
  constexpr int32_t kRichtung = -1;
  // What the rows and arrows show, along the channel (scene x): the screw
  // spacings with the rest to the +x end, and the screws with their loads.
  struct Eintrag {
    float x;           // centre of a spacing, position of a screw
    float laenge = 0;  // a spacing's length
    std::string zug, quer;
  };
  std::vector<Eintrag> abstaende, schrauben;
  float s = 0;
  for (std::size_t i = 0; i < SF.Schraubenraster.size(); ++i) {
    // Each entry is the distance from the previous screw (the first from
    // the channel's -x end); 0 is an empty slot.
    const float a = SF.Schraubenraster[i];
    if (a > 0) {
      abstaende.push_back({-l / 2 + a / f / 2 + s, a / f, Mm(a), ""});
      Eintrag e{-l / 2 + s + a / f, 0, "", ""};
      if (i < SF.ZugLast.size()) e.zug = Runden(SF.ZugLast[i], 1);
      if (i < SF.QuerLast.size()) e.quer = Runden(SF.QuerLast[i], 1);
      schrauben.push_back(std::move(e));
    }
    if (std::isfinite(a)) s += a / f;
  }
  const float rest = l - s;
  abstaende.push_back({-l / 2 + s + rest / 2, rest, Mm(rest * f), ""});

  // Labels that would run into their neighbours along the row go to a
  // level further out: each to the first level whose last label ends
  // before it begins. Extents in character widths of 0.075 m, the plate's
  // margin included.
  const auto staffeln = [](const std::vector<std::pair<float, float>>& von_bis) {
    std::vector<float> ende;
    std::vector<int32_t> ebene;
    for (const auto& [von, bis] : von_bis) {
      std::size_t k = 0;
      while (k < ende.size() && von < ende[k]) ++k;
      if (k == ende.size()) ende.push_back(0);
      ende[k] = bis;
      ebene.push_back(int32_t(k));
    }
    return ebene;
  };
  const auto zeichen = [](const std::string& t) { return float(Utf8ToUtf32(t).size()); };
  const auto ebenenAbstand = [&](float m) {
    std::vector<std::pair<float, float>> v;
    for (const Eintrag& e : abstaende) {
      const float halb = (zeichen(e.zug) / 2 + 0.5f) * 0.075f * m;
      v.emplace_back(e.x - halb, e.x + halb);
    }
    return staffeln(v);
  };
  // An arrow with its label: the label 0.175 m left of the arrow, the arrow
  // 0.075 m either side of its axis.
  const auto ebenenPfeil = [&](float m, bool zug) {
    std::vector<std::pair<float, float>> v;
    for (const Eintrag& e : schrauben) {
      const std::string& t = zug ? e.zug : e.quer;
      const float breite = (zeichen(t) + 0.5f) * 0.075f;
      v.emplace_back(e.x - (0.175f + breite / 2 + 0.05f) * m, e.x + 0.125f * m);
    }
    return staffeln(v);
  };
  const auto anzahl = [](const std::vector<int32_t>& e) {
    return e.empty() ? 1 : *std::max_element(e.begin(), e.end()) + 1;
  };

  // Seen at a slant, the lines across the channel at its +x end crowd
  // their labels together: enlarged labels stand on lines stepped apart
  // along the channel, one step from each shown line to the next (at the
  // labels' own size they share one).
  const int32_t stufenEnde = int32_t(aR.gezeigt) + int32_t(aK.gezeigt) + int32_t(aU.gezeigt) - 1;

  // Labels are read where the rows lie: behind the channel, beside its +x
  // end, up where the tension arrows stand and in front where the shear
  // arrows lie (down the concrete's front face). The farthest sets their
  // size, and the rows and arrows move out with it (a few rounds settle it).
  float m = 1;
  const auto lagen = [&](float mm, int32_t& reihen, int32_t& zuege, int32_t& quere) {
    reihen = anzahl(ebenenAbstand(mm));
    zuege = anzahl(ebenenPfeil(mm, true));
    quere = anzahl(ebenenPfeil(mm, false));
  };
  int32_t reihen = 1, zuege = 1, quere = 1;
  for (int runde = 0; runde < 5; ++runde) {
    lagen(m, reihen, zuege, quere);
    const float hinten = K + (80.0f + 40.0f * float(reihen - 1)) * m / f;
    const float seite = V + 40.0f * m / f + float(std::max(stufenEnde, 0)) * (m - 1) * 40.0f / f;
    const float vorn = R + 40.0f * m / f;
    const float tief = -kQuerStufe * float(quere - 1) * m / f;
    const float hoch = (40.0f * m + 45.0f * float(zuege - 1) * m + 0.75f * hinten * f) / f;
    const std::array<float, 3> orte[] = {{-N, 0, -hinten}, {seite, 0, -hinten}, {-N, hoch, 0},
                                         {seite, hoch, 0}, {seite, U, R},       {seite, tief, vorn},
                                         {-N, tief, vorn}};
    m = BeschriftungsMassstab(g, orte);
  }
  const float t1 = 20.0f * m / f, t2 = 60.0f * m / f, stufe = 40.0f * m / f;
  const float pfeilStufe = 45.0f * m / f;
  const float querStufe = kQuerStufe * m / f;

  // Every line and arrow with its label is collected first: the labels
  // stand at different depths, and one size for all would show those near
  // the eye (the tension arrows high above the channel) several times as
  // high as those far from it (the rows behind its far end). Each is drawn
  // at the size that makes it as high on the screen as the farthest label
  // at the scene's size `m`, so that when the labels give way to the
  // object, they give way together: none stays large while another can no
  // longer be read. (Never larger than `m`: the rows and arrows are spaced
  // for it.)
  struct Beschriftet {
    std::array<float, 3> a, b;            // the ends of its text (frame points)
    std::function<void(float)> zeichnen;  // draws it at a size
  };
  std::vector<Beschriftet> beschriftet;
  const auto enden = [m, &zeichen](float x, float y, float z, int32_t achse,
                                   const std::string& text) {
    std::array<float, 3> a{x, y, z}, b{x, y, z};
    const float halb = zeichen(text) / 2 * 0.075f * m;
    a[std::size_t(achse)] -= halb;
    b[std::size_t(achse)] += halb;
    return std::pair{a, b};
  };
  const auto massX = [&](float x, float y, float z, float laenge, const std::string& text) {
    const auto [a, b] = enden(x, y, z, 0, text);
    beschriftet.push_back({a, b, [&g, x, y, z, laenge, text](float mm) {
                             G3_MassX(g, x, y, z, laenge, text, "", kRichtung, mm);
                           }});
  };
  const auto massZ = [&](float x, float y, float z, float laenge, const std::string& text) {
    const auto [a, b] = enden(x, y, z, 2, text);
    beschriftet.push_back({a, b, [&g, x, y, z, laenge, text](float mm) {
                             G3_MassZ(g, x, y, z, laenge, text, "", kRichtung, mm);
                           }});
  };
  const auto pfeil = [&](float x, float y, float z, const std::string& ts, const std::string& tw) {
    const std::string& text = ts.empty() ? tw : ts;
    // The label, without its leading minus sign, 0.175 left of the arrow.
    const std::string ohne = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    const auto [a, b] = enden(x - 0.175f * m, y, z, 0, ohne);
    beschriftet.push_back({a, b, [&g, x, y, z, ts, tw](float mm) {
                             G3_LastPfeile(g, x, y, z, ts, tw, kRichtung, mm);
                           }});
  };

  const float quer = (m - 1) * 40.0f / f;
  float ende = V + t1;
  if (aR.gezeigt) {
    massZ(ende, 0, R / 2, R, Mm(c11));
    ende += quer;
  }
  if (aK.gezeigt) {
    massZ(ende, 0, -K / 2, K, Mm(c12));
    ende += quer;
  }
  massX(0, 0, -K - t1, l, Mm(L));
  if (aN.gezeigt) massX(-N + ne / 2, 0, -K - t1, ne, Mm(e21));
  if (aV.gezeigt) massX(l / 2 + ve / 2, 0, -K - t1, ve, Mm(e22));
  if (aU.gezeigt) {
    const float x = ende, y = U / 2, z = R, laenge = std::fabs(U);
    const std::string text = Mm(dicke);
    const auto [a, b] = enden(x, y, z, 1, text);
    beschriftet.push_back({a, b, [&g, x, y, z, laenge, text](float mm) {
                             G3_MassY(g, x, y, z, laenge, text, "", kRichtung, mm);
                           }});
  }

  const std::vector<int32_t> ebene = ebenenAbstand(m);
  int32_t tiefste = 0;
  for (std::size_t i = 0; i < abstaende.size(); ++i) {
    const Eintrag& e = abstaende[i];
    tiefste = std::max(tiefste, ebene[i]);
    const float z = -K - t2 - float(ebene[i]) * stufe;
    massX(e.x, 0, z, e.laenge, e.zug);
  }

  // The tension arrows stand high enough above the channel that, seen from
  // the start view (tilted 30 degrees, turned 40), their labels pass above
  // the dimension rows behind the channel instead of lying on a length
  // or spacing there: the farther the rows stand back, the higher.
  const float hinten = aK.platz + 60.0f * m + 40.0f * m * float(tiefste);
  const float hZug = std::max(60.0f * m, 40.0f * m - 20.0f + 0.75f * hinten) / f;
  const std::vector<int32_t> ebeneZug = ebenenPfeil(m, true);
  const std::vector<int32_t> ebeneQuer = ebenenPfeil(m, false);
  for (std::size_t i = 0; i < schrauben.size(); ++i) {
    const Eintrag& e = schrauben[i];
    if (!e.quer.empty()) pfeil(e.x, -float(ebeneQuer[i]) * querStufe, R + t1, "", e.quer);
    if (!e.zug.empty()) pfeil(e.x, hZug + float(ebeneZug[i]) * pfeilStufe, 0, e.zug, "");
  }

  // Pixels per unit where each label reads smallest (its farther end); the
  // farthest label keeps `m`, the others are as high as it on the screen.
  std::vector<float> pixel;
  float wenigste = std::numeric_limits<float>::infinity();
  for (const Beschriftet& b : beschriftet) {
    float p = std::numeric_limits<float>::infinity();
    for (const auto& q : {b.a, b.b}) {
      const float v = g.BeschriftungPixelJeEinheit(q[0], q[1], q[2]);
      if (v > 0 && std::isfinite(v)) p = std::min(p, v);
    }
    pixel.push_back(p);
    wenigste = std::min(wenigste, p);
  }
  for (std::size_t i = 0; i < beschriftet.size(); ++i) {
    const bool bekannt = std::isfinite(pixel[i]) && std::isfinite(wenigste);
    beschriftet[i].zeichnen(bekannt ? std::clamp(m * wenigste / pixel[i], 1.0f, m) : m);
  }
}

void G3_Last(TGrafik& g, const TFertigteil& FT, int32_t Faktor) {
  if (Faktor <= 0) return;
  const float last = FT.GetEigenlast();
  if (!(last > 0) || !std::isfinite(last)) return;
  GlApi& gl = g.Gl();
  const float f = float(Faktor);
  const float b = FT.GetBreite() / 2.0f / f;
  const float h = FT.GetHoehe() / 2.0f / f;
  const float d = FT.GetDicke() / f;
  const float e = last / f * 10.0f;
  gl.PushMatrix();
  gl.Disable(GlCapability::Texture2D);
  gl.Enable(GlCapability::Blend);
  gl.BlendFunc(GL_SRC_ALPHA, GL_SRC_COLOR);
  gl.MatrixMode(GL_MODELVIEW);
  gl.Color(1, 0.55f, 0.55f, 1);
  gl.Begin(GlPrimitive::Quads);
  RechteckQuad(gl, Achse::Z, 0, -b, b, h, h + e, 1);
  RechteckQuad(gl, Achse::Z, -d, -b, b, h, h + e, -1);
  RechteckQuad(gl, Achse::Y, h + e, -d, 0, -b, b, 1);
  RechteckQuad(gl, Achse::X, b, h, h + e, -d, 0, 1);
  RechteckQuad(gl, Achse::Y, h, -d, 0, -b, b, -1);
  RechteckQuad(gl, Achse::X, -b, h, h + e, -d, 0, -1);
  gl.End();
  gl.Disable(GlCapability::Blend);
  gl.PopMatrix();
}

void G3_VerformungMasse(const TVerformung& Form, float& px, float& py, float& pz, float& vh,
                        float& vb, float& vd) {
  px = Form.GetPosX();
  py = Form.GetPosY();
  pz = Form.GetPosZ();
  vh = Form.GetHoehe() / 2.0f;
  vb = Form.GetBreite() / 2.0f;
  vd = Form.GetDicke();
}

TVerformung G3_WindAnkerZuForm(const TWindAnker& WA) {
  TVerformung form;
  const float D = WA.GetRohr_Durchmesser();
  form.Setzen(WA.GetPosX(), WA.GetPosY(), 0, D, D, 0);
  return form;
}

}  // namespace karvelo
