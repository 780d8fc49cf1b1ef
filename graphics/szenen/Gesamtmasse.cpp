#include "graphics/szenen/Gesamtmasse.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "core/Hilfsfunktionen.h"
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
void PanelMassX(TGrafik& g, float x, float y, float z, float laenge) {
  G3_MassX(g, x, y, z, laenge, "", "", 1);
}
void PanelMassY(TGrafik& g, float x, float y, float z, float laenge) {
  G3_MassY(g, x, y, z, laenge, "", "", 1);
}

// Horizontal distance of a part at x (scene units) from the left edge
// (-b .. x) or the right edge (x .. b), in the row `reihe` below the panel.
void AbstandLinks(TGrafik& g, float x, float b, float y, float z) {
  PanelMassX(g, (x - b) / 2.0f, y, z, x + b);
}
void AbstandRechts(TGrafik& g, float x, float b, float y, float z) {
  PanelMassX(g, (x + b) / 2.0f, y, z, b - x);
}

void MasseHZ(TGrafik& g, const TFertigteilHZ& ft, float f, float b, float h, float d) {
  const float z = -d;
  const float r2 = -h - kMassReihe2, r3 = -h - kMassReihe3, r4 = -h - kMassReihe4;
  AbstandLinks(g, ft.PKH2().GetPosX() / f, b, r2, z);
  AbstandRechts(g, ft.PKH1().GetPosX() / f, b, r2, z);
  AbstandLinks(g, ft.DZo2().GetPosX() / f, b, r3, z);
  AbstandRechts(g, ft.DZo1().GetPosX() / f, b, r3, z);
  AbstandLinks(g, ft.DZu2().GetPosX() / f, b, r4, z);
  AbstandRechts(g, ft.DZu1().GetPosX() / f, b, r4, z);

  const float y1 = ft.PKH1().GetPosY() / f;
  PanelMassY(g, b + kMassReihe2, (y1 + h) / 2.0f, z, h - y1);
  const float yo = ft.DZo1().GetPosY() / f;
  PanelMassY(g, b + kMassReihe3, (yo + h) / 2.0f, z, h - yo);
  const float yu = ft.DZu1().GetPosY() / f;
  PanelMassY(g, b + kMassReihe3, (yu - h) / 2.0f, z, yu + h);
}

void MasseEJ(TGrafik& g, const TFertigteilEJ& fe, float f, float b, float h, float d) {
  const float z = -d;
  const float reihe = -h - kMassReihe2;
  float p = b;
  for (const auto& anker : fe.PKE) {
    if (!anker) continue;
    const float x = anker->GetPosX() / f;
    PanelMassX(g, (x + p) / 2.0f, reihe, z, p - x);
    p = x;
  }
  PanelMassX(g, (p - b) / 2.0f, reihe, z, p + b);
  const TEinspannAnker* erster = fe.PKE.empty() ? nullptr : fe.PKE.front().get();
  if (erster != nullptr) {
    const float y = erster->GetPosY() / f;
    PanelMassY(g, b + kMassReihe2, (y - h) / 2.0f, z, y + h);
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

}  // namespace

void G3_MasseGesamt(TGrafik& g, const TFertigteil& FT, int32_t Faktor) {
  if (Faktor <= 0) return;
  g.Gl().BindTexture(g.TexturBeschriftung());
  const float f = float(Faktor);
  const float b = FT.GetBreite() / 2.0f / f;
  const float h = FT.GetHoehe() / 2.0f / f;
  const float d = FT.GetDicke() / f;
  PanelMassX(g, 0, -h - kMassReihe1, -d, 2.0f * b);
  PanelMassY(g, b + kMassReihe1, 0, -d, 2.0f * h);
  G3_MassZ(g, b + kMassReihe1, -h, -d / 2.0f, d, "", "", 1);
  if (const auto* hz = dynamic_cast<const TFertigteilHZ*>(&FT)) {
    MasseHZ(g, *hz, f, b, h, d);
  } else if (const auto* ej = dynamic_cast<const TFertigteilEJ*>(&FT)) {
    MasseEJ(g, *ej, f, b, h, d);
  }
}

void G3_Masse_VKA(TGrafik& g, const TSchieneFertigteil& SF, int32_t Faktor) {
  if (Faktor <= 0) return;
  g.Gl().BindTexture(g.TexturBeschriftung());
  const float f = float(Faktor);
  const float t1 = 20.0f / f, t2 = 60.0f / f;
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

  if (aR.gezeigt) G3_MassZ(g, V + t1, 0, R / 2, R, Mm(c11), "", kRichtung);
  if (aK.gezeigt) G3_MassZ(g, V + t1, 0, -K / 2, K, Mm(c12), "", kRichtung);
  G3_MassX(g, 0, 0, -K - t1, l, Mm(L), "", kRichtung);
  if (aN.gezeigt) G3_MassX(g, -N + ne / 2, 0, -K - t1, ne, Mm(e21), "", kRichtung);
  if (aV.gezeigt) G3_MassX(g, l / 2 + ve / 2, 0, -K - t1, ve, Mm(e22), "", kRichtung);
  if (aU.gezeigt) G3_MassY(g, V + t1, U / 2, R, std::fabs(U), Mm(dicke), "", kRichtung);

  // Screw spacings: each entry is the distance from the previous screw (the
  // first from the channel's -x end); 0 is an empty slot.
  float s = 0;
  for (float a : SF.Schraubenraster) {
    if (a > 0) G3_MassX(g, -l / 2 + a / f / 2 + s, 0, -K - t2, a / f, Mm(a), "", kRichtung);
    if (std::isfinite(a)) s += a / f;
  }
  const float rest = l - s;
  G3_MassX(g, -l / 2 + s + rest / 2, 0, -K - t2, rest, Mm(rest * f), "", kRichtung);

  // The tension arrows stand high enough above the channel that, seen from
  // the start view (tilted 30 degrees, turned 40), their labels pass above
  // the two dimension rows behind the channel instead of lying on a length
  // or spacing there: the farther the rows stand back, the higher.
  const float hZug = std::max(60.0f, 20.0f + 0.75f * (aK.platz + 60.0f)) / f;
  s = 0;
  for (std::size_t i = 0; i < SF.Schraubenraster.size(); ++i) {
    const float a = SF.Schraubenraster[i];
    if (a > 0) {
      const float x = -l / 2 + s + a / f;
      if (i < SF.QuerLast.size()) {
        G3_LastPfeile(g, x, 0, R + t1, "", Runden(SF.QuerLast[i], 1), kRichtung);
      }
      if (i < SF.ZugLast.size()) {
        G3_LastPfeile(g, x, hZug, 0, Runden(SF.ZugLast[i], 1), "", kRichtung);
      }
    }
    if (std::isfinite(a)) s += a / f;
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
