// The dowel connection's detail drawing and its sheet.

#include "report/details/VerdollungBlatt.h"

#include "core/Text.h"
#include "report/details/HZDetailOptionen.h"
#include "report/kit/Baugruppen.h"
#include "report/kit/Detailteile.h"
#include "report/kit/Zeichenkit.h"

using namespace karvelo::details;

namespace {

void KetteW(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Wert) {
  MaszketteWaagerecht(Dok, QP, x, y, Wert, 0, "", "", 6, 7, false, 1);
}
void KetteS(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Wert) {
  MaszketteSenkrecht(Dok, QP, x, y, Wert, 0, "", "", 6, 7, false, 1);
}

}  // namespace

Luecken VerdollungLuecken(const TVerdollung& Det, const TBetonFT& FT) {
  Luecken L;
  L.Pruefen(Positiv(FT.GetBreite()), kLueckePlattendicke);
  L.Pruefen(NichtNegativ(Det.GetLuftschicht()), kLueckeLuftschicht);
  L.Pruefen(NichtNegativ(Det.GetFuge()), kLueckeFuge);
  L.Pruefen(Positiv(Det.GetDurchmesser()), kLueckeDuebeldurchmesser);
  L.Pruefen(Positiv(Det.GetLaenge()), kLueckeDuebellaenge);
  L.Pruefen(DuebelhuelsenLaenge(Det.GetHuelseOben(), false) > 0, kLueckePasshuelse);
  L.Pruefen(DuebelhuelsenLaenge(Det.GetHuelseUnten(), true) > 0, kLueckeMoertelhuelse);
  return L;
}

void VerdollungZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                        float Hoehe, const TVerdollung& Det, const TBetonFT& FT, TBetonWand& Beton,
                        const std::vector<TVerformung>& Form) {
  const float F = NichtNegativ(Det.GetFuge()) ? Det.GetFuge() : 0;
  const float Lu = Det.GetLuftschicht(), D = Det.GetDurchmesser(), Ld = Det.GetLaenge();
  const float fB = FT.GetBreite(), fS = FT.GetScherbe();

  Beton.SetBetonWand(Beton.GetBetonGuete(), F + 300, Beton.GetBreite(), Beton.GetRandOben(),
                     Beton.GetRandUnten(), Beton.GetRandSeite());
  const float wB = Beton.GetBreite();
  TBetonFT FT1, FT2;
  FT1.SetBetonFT("", 150, fB, false, true, fS, 0, 0);
  FT2.SetBetonFT("", 150, fB, true, false, fS, 0, 0);

  // The width decides the scale; a narrow section (thin panel, small air
  // gap) would make the wall, joint + 300 high, run over the sheet's header
  // and title block, so the height limits it too.
  const float AnkerBreite = fB + fS + wB + Lu;
  SkalierteZeichnung Z(Dok, QP,
                       KleinererMassstab((Breite - 50) / AnkerBreite, (Hoehe - 10) / (F + 300)));
  const float PX = (PosX + Breite / 2 - 20) / Z.S() - AnkerBreite / 2;
  const float PY = (PosY + Hoehe / 2) / Z.S();

  BetonZeichnen(Dok, QP, PX, PY - (F + 300) / 2, Beton);
  const float xi = PX + wB + Lu;
  KFertigteil(Dok, QP, xi, PY - F / 2 - 150, FT1, Form);
  KFertigteil(Dok, QP, xi, PY + F / 2, FT2, Form);
  Dok.SchwarzSolid(QP, 0.2f);
  QP.SetFillColor(1, 1, 1);
  const float xc = xi + fB / 2;
  VD_Bewehrung(Dok, QP, xc, PY, 6, 30, 40);
  const float HH = VD_Huelse(Dok, QP, xc, PY - F / 2, Det.GetHuelseOben());
  const float MH = VD_MoertelHuelse(Dok, QP, xc, PY + F / 2, Det.GetHuelseUnten());
  // The dowel stands on the mortar sleeve's bottom: without that sleeve or
  // without its own length its place is not known.
  const bool duebel = MH > 0 && Positiv(Ld);
  const bool luecke = duebel && HH > 0;
  const float Luecke = F + MH + HH - Ld;

  if (duebel) {
    Dok.SchwarzSolid(QP, 0.25f);
    QP.DrawBox(xc - D / 2, PY + F / 2 + MH - Ld, D, Ld, 2);
  }
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(xc, PY - F / 2 - HH - Z.Papier(5), xc, PY + F / 2 + MH + Z.Papier(5));

  Dok.SchwarzSolid(QP, 0.2f);
  const float yK = PY + (F + 300) / 2 + Z.Papier(5);
  KetteW(Dok, QP, PX + wB, yK, Lu);
  KetteW(Dok, QP, xi, yK, fB);
  if (luecke) KetteS(Dok, QP, xi - Z.Papier(5), PY - F / 2 - HH + Luecke, HH - Luecke);
  KetteS(Dok, QP, xi - Z.Papier(5), PY - F / 2, F);
  KetteS(Dok, QP, xi - Z.Papier(5), PY + F / 2, MH);
  if (luecke) {
    KetteS(Dok, QP, xi - Z.Papier(10), PY - F / 2 - HH, Luecke);
    KetteS(Dok, QP, xi - Z.Papier(10), PY - F / 2 - HH + Luecke, Ld);
  }

  const float xt = xc + fB / 2 + Z.Papier(5);
  if (HH > 0) {
    const float yL = PY - F / 2 - HH + 10;
    TextVerweis(Dok, QP, xc + D / 4, yL, xt, yL - Z.Papier(2), "Frei lassen", 2, 1);
    TextVerweis(Dok, QP, xc + D / 2, PY - F / 2 - HH / 2, xt, PY - F / 2 - HH / 2 - Z.Papier(2),
                Det.GetHuelseOben(), 2, 1);
  }
  TextVerweis(Dok, QP, xc + 30, PY - 40, xt, PY - 40 - Z.Papier(2),
              "Zulagebewehrung \u00D86 (Betonwerk)", 2, 1);
  TextVerweis(Dok, QP, xc + D, PY + MH / 2 - Z.Papier(5), xt, PY + MH / 2 - Z.Papier(3),
              "Vergussmörtel (z.B. Pagel)", 2, 1);
  if (MH > 0) {
    TextVerweis(Dok, QP, xc + 20, PY + MH / 2, xt, PY + MH / 2 + Z.Papier(2), Det.GetHuelseUnten(),
                2, 1);
  }
  TextVerweis(Dok, QP, xc + D / 2, PY + MH / 2 + Z.Papier(5), xt, PY + MH / 2 + Z.Papier(7),
              Det.GetAnkerName(), 2, 1);

  const float xk = xc + fB / 2 + Z.Papier(10);
  KPfeil(Dok, QP, xk, PY, -1, "", "");
  KPfeil(Dok, QP, xk, PY, 1, "", "");
  Dok.Schriftartsetzen(QP, 2);
  QP.DrawText(xk + Z.Papier(2), PY - Z.Papier(1), "Keine Kraft-");
  QP.DrawText(xk + Z.Papier(2), PY + Z.Papier(2), "übertragung");
}

void VerdollungBlatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD, const TDetail& d,
                     const TFertigteilHZ& p, const TVerdollung& V, int32_t& Seiten,
                     const std::string& GesSeiten) {
  Dok.SeiteBeginnen(QP, Seiten, false);
  Dok.KRahmen_Zeichnen(QP, PD, d, HZDetailblattOptionen({&V, false}), karvelo::IntText(Seiten),
                       GesSeiten, true, true);
  TBetonWand Beton;
  Beton.SetBetonWand("", 200, 70, false, false, false);
  TBetonFT FT;
  FT.SetBetonFT("", 200, p.GetDicke(), false, false, p.GetRiemchenDicke(), 50, 10);
  VerdollungZeichnen(Dok, QP, 25, 40, 170, 150, V, FT, Beton, p.Form);
  DatenHinweis(Dok, QP, VerdollungLuecken(V, FT), 21, 201, 174, 18, 5);
}
