#include "report/ej/PKEKollision.h"

#include <cmath>
#include <exception>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "model/panel/EckGeometrie.h"
#include "report/kit/Zeichenkit.h"

namespace {

// A chain as the sheet draws them: whole mm, the value as text, style 6 with
// index style 7, text beyond the end when it does not fit.
void KetteW(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Wert) {
  MaszketteWaagerecht(Dok, QP, x, y, Wert, 0, "", "", 6, 7, false, 1);
}
void KetteS(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Wert) {
  MaszketteSenkrecht(Dok, QP, x, y, Wert, 0, "", "", 6, 7, false, 1);
}

// The clearance that ends a chain at (x, y) along its direction: a positive
// one as a chain; one of 0 or less (the other anchor's axis lies at or
// before this anchor's reach) in red over the overlap, from the axis to the
// reach, labelled "Kollision" with the clearance, set off by Versatz beside
// the chain (below a horizontal one, right of a vertical one) so that it
// does not cover the chain's own values.
void Klarheit(TPdfDokument& Dok, PdfWriter& QP, bool Waagerecht, float x, float y, float a,
              float Versatz) {
  if (a > 0) {
    if (Waagerecht) {
      KetteW(Dok, QP, x, y, a);
    } else {
      KetteS(Dok, QP, x, y, a);
    }
    return;
  }
  if (!(a <= 0)) return;  // not a number: nothing to show
  const std::string text = "Kollision " + Runden(a, 0);
  if (Waagerecht) {
    y += Versatz;
  } else {
    x += Versatz;
  }
  QP.SetLineColor(0.8, 0, 0);
  QP.SetTextColor(0.8, 0, 0);
  if (a < 0) {
    if (Waagerecht) {
      MaszketteWaagerecht(Dok, QP, x + a, y, -a, 0, text, "", 6, 7, false, 1);
    } else {
      MaszketteSenkrecht(Dok, QP, x, y + a, -a, 0, text, "", 6, 7, false, 1);
    }
  } else {
    // Touching: no stretch to draw, the label at the point.
    Dok.SchriftartsetzenNeu(QP, 6);
    QP.SetTextAlign(0);
    const float p = 1 / Dok.Skalieren;
    if (Waagerecht) {
      QP.DrawText(x + p, y - p, text);
    } else {
      QP.DrawRotatedText(x - p, y - p, 90, text);
    }
  }
  QP.SetTextColor(0, 0, 0);
  Dok.SchwarzSolid(QP, 0.3f);
}

void Melden(const MeldungAnzeigen& Anzeigen, const std::string& text) {
  if (!Anzeigen) return;
  try {
    Anzeigen(text);
  } catch (...) {
    // A failing notifier must not turn the sheet's failure into a crash.
  }
}

}  // namespace

void PKE_Draufsicht(const TPdfDokument& Dok, PdfWriter& QP, const TEinspannAnker& Anker, float PX,
                    float PY, float Radius, int32_t Richtung, const std::string& Platte) {
  const float ET = Anker.GetEinbindetiefe(), L = Anker.GetLaenge();
  const float PB = Anker.GetProfilBreite(), UB = Anker.GetProfilUBreite();
  const float t = Anker.GetProfilDicke(), DA = Anker.GetDuebelAbstand();
  const float D = Anker.GetDurchmesser(), BD = Anker.GetBewehrungDurchmesser();
  const float BV = Anker.GetBewehrungVorne(), BA = Anker.GetBewehrungAbstand();
  const float S = Dok.Skalieren;
  const bool runter = Richtung == 1;
  Dok.SchwarzSolid(QP, 0.3f);
  // Along the anchor (a) and across it (q), from the root.
  const auto punkt = [&](float a, float q, float& x, float& y) {
    x = runter ? PX + q : PX + a;
    y = runter ? PY + a : PY + q;
  };
  float x = 0, y = 0;
  if (runter) {
    QP.DrawBox(PX - PB / 2, PY - ET, PB, L, 2);
  } else {
    QP.DrawBox(PX - ET, PY - PB / 2, L, PB, 2);
  }
  for (const float q : {-(UB / 2 - t), UB / 2 - t}) {
    float x2 = 0, y2 = 0;
    punkt(-ET, q, x, y);
    punkt(-ET + L, q, x2, y2);
    QP.DrawLine(x, y, x2, y2);
  }
  punkt(-ET + L - DA, 0, x, y);
  QP.DrawEllipse(x, y, D, D, 2);
  for (const float a : {-ET + BD + BV, -ET + BD + BV + BA}) {
    for (const float q : {-(UB / 2 + BD), UB / 2 + BD}) {
      punkt(a, q, x, y);
      QP.DrawEllipse(x, y, BD, BD, 2);
    }
  }
  Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
  punkt(-ET + L - DA, 0, x, y);
  if (runter) {
    QP.DrawArc(x, y, Radius, 90, 270, 0, 0);
  } else {
    QP.DrawArc(x, y, Radius, 0, 180, 0, 0);
  }
  Dok.SchwarzSolid(QP, 0.3f);

  Dok.Schriftartsetzen(QP, 6);
  QP.SetTextAlign(0);
  const auto h = static_cast<float>(QP.GetTextHeight());
  const std::string pos = Platte.empty() ? std::string() : "Pos.:" + Platte;
  const std::string detail =
      Anker.DetailName.empty() ? std::string() : "Detail:" + Anker.DetailName;
  // Where a long panel name would reach the detail label, the detail label
  // moves to the next line beside it (across the anchor).
  const float luecke = 2 / S;
  const float posLaenge = pos.empty() ? 0 : static_cast<float>(QP.GetTextWidth(pos));
  if (runter) {
    if (!pos.empty()) QP.DrawRotatedText(PX + 0.3f * h, PY + 20 / S, 90, pos);
    if (!detail.empty()) {
      const bool frei = pos.empty() || PY + 5 / S < PY + 20 / S - posLaenge - luecke;
      QP.DrawRotatedText(PX + 0.3f * h + (frei ? 0 : 1.2f * h), PY + 5 / S, 90, detail);
    }
  } else {
    if (!pos.empty()) QP.DrawText(PX, PY + 0.3f * h, pos);
    if (!detail.empty()) {
      const bool frei = pos.empty() || PX + 15 / S > PX + posLaenge + luecke;
      QP.DrawText(PX + 15 / S, PY + 0.3f * h + (frei ? 0 : 1.2f * h), detail);
    }
  }
}

void PKE_Positionierung(TPdfDokument& Dok, PdfWriter& QP, const TFertigteilEJ& FE1,
                        const TFertigteilEJ& FE2, bool P, float R1, float R2, float E) {
  const TEckGeometrie g = EckGeometrieBerechnen(FE1, FE2, P, E);
  SkalierteZeichnung Z(Dok, QP, 176 / (FE1.GetBreite() / 2));
  const float px = Z.Papier(17), py = Z.Papier(40), w = Z.Papier(176), h = Z.Papier(200);
  Dok.SchwarzSolid(QP, 0.3f);
  const float ox = 0.1f * w + px, oy = 0.1f * h + py;  // the outer corner
  const float xr = px + 0.9f * w, yb = py + 0.9f * h;  // the break lines
  const float p1x = ox + g.Platte1_x, p1y = oy;
  const float p2x = ox, p2y = oy + g.Platte2_y;
  const float d1 = g.d1, d2 = g.d2;

  // Panel 1 along the top, with the return when it runs through.
  QP.DrawLine(p1x, p1y, xr, p1y);
  if (P && g.Stufe) {
    QP.DrawLine(p1x, p1y, p1x, p1y + g.StufeTiefe);
    QP.DrawLine(p1x, p1y + g.StufeTiefe, p1x + g.StufeBreite, p1y + g.StufeTiefe);
    QP.DrawLine(p1x + g.StufeBreite, p1y + g.StufeTiefe, p1x + g.StufeBreite, p1y + d1);
    QP.DrawLine(p1x + g.StufeBreite, p1y + d1, xr, p1y + d1);
  } else {
    QP.DrawLine(p1x, p1y, p1x, p1y + d1);
    QP.DrawLine(p1x, p1y + d1, xr, p1y + d1);
  }
  // Panel 2 down the left side.
  QP.DrawLine(p2x, p2y, p2x, yb);
  if (!P && g.Stufe) {
    QP.DrawLine(p2x, p2y, p2x + g.StufeTiefe, p2y);
    QP.DrawLine(p2x + g.StufeTiefe, p2y, p2x + g.StufeTiefe, p2y + g.StufeBreite);
    QP.DrawLine(p2x + g.StufeTiefe, p2y + g.StufeBreite, p2x + d2, p2y + g.StufeBreite);
    QP.DrawLine(p2x + d2, p2y + g.StufeBreite, p2x + d2, yb);
  } else {
    QP.DrawLine(p2x, p2y, p2x + d2, p2y);
    QP.DrawLine(p2x + d2, p2y, p2x + d2, yb);
  }
  // The slab's edge behind both air gaps.
  const float ex = p2x + d2 + g.A2, ey = p1y + d1 + g.A1;
  QP.DrawLine(ex, ey, xr, ey);
  QP.DrawLine(ex, ey, ex, yb);
  // Where the plan is broken off.
  Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
  QP.DrawLine(xr, p1y - 10, xr, yb);
  QP.DrawLine(p2x - 10, yb, xr, yb);
  Dok.Schriftartsetzen(QP, 6);
  QP.SetTextAlign(0);
  QP.DrawText(xr - Z.Papier(28), yb - Z.Papier(8), "Stb.-Decke");
  QP.DrawText(xr - Z.Papier(28), yb - Z.Papier(3), "Stb.-Balkonplatte");
  Dok.SchwarzSolid(QP, 0.3f);

  const TEinspannAnker* a1 = g.Anker1.Vorhanden ? FE1.PKE[0].get() : nullptr;
  const TEinspannAnker* a2 = g.Anker2.Vorhanden ? FE2.PKE[0].get() : nullptr;
  const float a1x = ox + g.Anker1.Wurzel_x, a1y = oy + g.Anker1.Wurzel_y;
  const float a2x = ox + g.Anker2.Wurzel_x, a2y = oy + g.Anker2.Wurzel_y;
  if (a1 != nullptr) PKE_Draufsicht(Dok, QP, *a1, a1x, a1y, R1, 1, FE1.PlattenName);
  if (a2 != nullptr) PKE_Draufsicht(Dok, QP, *a2, a2x, a2y, R2, 2, FE2.PlattenName);

  const float d = Z.Papier(5);
  Dok.SchwarzSolid(QP, 0.3f);
  if (!P) KetteW(Dok, QP, p2x, p2y - d, g.Eckmass);
  if (a1 != nullptr) {
    KetteW(Dok, QP, p1x, p1y - d, g.Anker1.Abstand);
    const float x = a1x + a1->GetProfilBreite() / 2 + d;
    KetteS(Dok, QP, x, p1y, d1);
    KetteS(Dok, QP, x, p1y + d1, g.A1);
    KetteS(Dok, QP, x, p1y + d1 + g.A1, g.Anker1.DrehDruck);
    if (g.KlarheitGueltig) Klarheit(Dok, QP, false, x, p1y + g.Anker1.Reichweite, g.Klarheit2, d);
  }
  if (P) KetteS(Dok, QP, p1x - d, p1y, g.Eckmass);
  if (a2 != nullptr) {
    KetteS(Dok, QP, p2x - d, p2y, g.Anker2.Abstand);
    const float y = a2y + a2->GetProfilBreite() / 2 + d;
    KetteW(Dok, QP, p2x, y, d2);
    KetteW(Dok, QP, p2x + d2, y, g.A2);
    KetteW(Dok, QP, p2x + d2 + g.A2, y, g.Anker2.DrehDruck);
    if (g.KlarheitGueltig) Klarheit(Dok, QP, true, p2x + g.Anker2.Reichweite, y, g.Klarheit1, d);
  }
}

bool Kollisionkontrolle_pdfErstellen(const TProjektDaten& PD, const TFertigteilEJ& FE1,
                                     const TFertigteilEJ& FE2, bool P, float R1, float R2,
                                     float Ecke, const std::string& FilePath,
                                     const MeldungAnzeigen& Anzeigen, int32_t Sprache) {
  const karvelo::SprachBereich sprache(Sprache);
  try {
    PdfWriter QP;
    TPdfDokument Dok;
    if (!Dok.DateiBeginnen(QP, FilePath, Anzeigen)) return false;
    Dok.DokumentBeginnen(QP);
    Dok.DokumentInfoSetzen(QP, "PKE Kollisionskontrolle", PD);
    int32_t seiten = 0;
    Dok.SeiteBeginnen(QP, seiten, false);
    Dok.Rahmen_Zeichnen(QP, PD, "1", std::string(KollisionSeitenText), true, true);
    PKE_Positionierung(Dok, QP, FE1, FE2, P, R1, R2, Ecke);
    return Dok.DokumentSpeichern(QP, FilePath, Anzeigen);
  } catch (const std::exception& e) {
    Melden(Anzeigen, GetStringFromResource(9481, karvelo::Textsprache()) + " " + e.what());
  } catch (...) {
    Melden(Anzeigen, GetStringFromResource(9481, karvelo::Textsprache()));
  }
  return false;
}
