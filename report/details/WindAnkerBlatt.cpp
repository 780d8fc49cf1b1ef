// The wind anchor's detail drawing and its sheet.

#include "report/details/WindAnkerBlatt.h"

#include <algorithm>

#include "core/Text.h"
#include "report/details/DetailIntern.h"
#include "report/details/HZDetailOptionen.h"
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

// Which pieces of the anchor have the sizes their drawing needs.
struct Bekannt {
  bool Stab, Rohr, Platte, Montage, Schrauben;
};

Bekannt Pruefen(const TWindAnker& Det) {
  const TSchraube& S = Det.ImbusSchraube;
  Bekannt b{};
  b.Stab = Positiv(Det.GetDurchmesser()) && Positiv(Det.GetLaenge()) &&
           NichtNegativ(Det.GetEinbindetiefe());
  b.Rohr = Positiv(Det.GetRohr_Durchmesser()) && Positiv(Det.GetRohr_Laenge()) &&
           Positiv(Det.GetRohr_Dicke()) && Positiv(Det.GetStopfen_Dicke()) &&
           Positiv(Det.GetStopfen_Hoehe());
  b.Platte = Positiv(Det.GetEinbauplatte_Laenge()) && Positiv(Det.GetEinbauplatte_Breite()) &&
             Positiv(Det.GetEinbauplatte_Dicke()) &&
             NichtNegativ(Det.GetEinbauplatte_RandAbstand());
  b.Montage =
      Positiv(Det.MontageScheibe.GetDurchmesser()) && Positiv(Det.MontageScheibe.GetDicke());
  b.Schrauben = S.GetDurchmesser() > 0 && Positiv(S.GetKlaemmlaenge()) &&
                Positiv(S.GetKopfDurchmesser()) && Positiv(S.GetKopfDicke()) &&
                Positiv(Det.GetSchraubenAbstand());
  return b;
}

}  // namespace

void WA_Rohr(const TPdfDokument& /*Dok*/, PdfWriter& QP, float x, float y, const TWindAnker& Det,
             int32_t Linie) {
  const float RD = Det.GetRohr_Durchmesser(), RL = Det.GetRohr_Laenge(), Rd = Det.GetRohr_Dicke();
  QP.DrawBox(x, y - RD / 2, RL, RD, Linie);
  QP.DrawLine(x, y - RD / 2 + Rd, x + RL, y - RD / 2 + Rd);
  QP.DrawLine(x, y + RD / 2 - Rd, x + RL, y + RD / 2 - Rd);
}

void WA_Stopfen(const TPdfDokument& /*Dok*/, PdfWriter& QP, float x, float y, const TWindAnker& Det,
                int32_t Linie) {
  const float RD = Det.GetRohr_Durchmesser(), Rd = Det.GetRohr_Dicke();
  const float SD = Det.GetStopfen_Dicke(), SH = Det.GetStopfen_Hoehe();
  const float u = y + RD / 2, o = y - RD / 2;  // the tube's lower and upper outer face
  Pfad(QP)
      .P(x, u - SD)
      .Bogen(x - SD, u - SD, 90)
      .Punkte({{x - SD, u - Rd - SD / 2},
               {x - SH, u - Rd - SD / 2},
               {x - SH, u - Rd - SD},
               {x - SD, u - Rd - SD},
               {x - SD, o + Rd + SD},
               {x - SH, o + Rd + SD},
               {x - SH, o + Rd + SD / 2},
               {x - SD, o + Rd + SD / 2},
               {x - SD, o}})
      .Bogen(x - SD, o + SD, 90)
      .Zu(Linie);
  QP.DrawLine(x - SH, o + Rd + SD, x - SH, u - Rd - SD);
}

void WA_Bewehrung(const TPdfDokument& /*Dok*/, PdfWriter& QP, float x, float y,
                  const TWindAnker& Det, int32_t Linie) {
  const float r = Det.GetBewehrung_Durchmesser() / 2, RD = Det.GetRohr_Durchmesser();
  const float EPD = Det.GetEinbauplatte_Dicke();
  QP.DrawCircle(x - 15, y - RD / 2 - 20, r, Linie);
  QP.DrawCircle(x + EPD + 15, y - RD / 2 - 20, r, Linie);
  QP.DrawCircle(x - 15, y + RD / 2 + 20, r, Linie);
  QP.DrawCircle(x + EPD + 15, y + RD / 2 + 20, r, Linie);
}

Luecken WindAnkerLuecken(const TWindAnker& Det, const TBetonFT& FT) {
  const Bekannt b = Pruefen(Det);
  Luecken L;
  L.Pruefen(Positiv(FT.GetBreite()), kLueckePlattendicke);
  L.Pruefen(NichtNegativ(Det.GetLuftschicht()), kLueckeLuftschicht);
  L.Pruefen(b.Stab, kLueckeGewindestange);
  L.Pruefen(b.Rohr, kLueckeRohr);
  L.Pruefen(b.Platte, kLueckeEinbauplatte);
  L.Pruefen(b.Montage, kLueckeMontageplatte);
  L.Pruefen(b.Schrauben, kLueckeSchrauben);
  return L;
}

void WindAnkerZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                       float Hoehe, const TWindAnker& Det, TBetonFT& FT, TBetonWand& Beton,
                       const std::vector<TVerformung>& Form) {
  const Bekannt b = Pruefen(Det);
  const float E = Det.GetEinbindetiefe(), D = Det.GetDurchmesser(), Lg = Det.GetLaenge();
  const float L = Det.GetLuftschicht();
  const float RD = Det.GetRohr_Durchmesser(), RL = Det.GetRohr_Laenge(), Rd = Det.GetRohr_Dicke();
  const float SA = Det.GetSchraubenAbstand();
  const float EPL = Det.GetEinbauplatte_Laenge(), EPB = Det.GetEinbauplatte_Breite();
  const float EPD = Det.GetEinbauplatte_Dicke(), EPR = Det.GetEinbauplatte_RandAbstand();
  const float SD = Det.GetStopfen_Dicke();
  const TSchraube& IS = Det.ImbusSchraube;
  const float di = static_cast<float>(IS.GetDurchmesser()), Ki = IS.GetKlaemmlaenge();
  const float KD = IS.GetKopfDurchmesser(), KT = IS.GetKopfDicke();
  const float MD = Det.MontageScheibe.GetDurchmesser(), MT = Det.MontageScheibe.GetDicke();

  if (E > 0) Beton.SetBreite(E + 30);
  // Without the plate's length the wall and panel keep the caller's height.
  if (b.Platte) Beton.SetHoehe(EPL + 50);
  FT.SetHoehe(Beton.GetHoehe());
  const float fB = FT.GetBreite(), fS = FT.GetScherbe();
  const float wB = Beton.GetBreite(), wH = Beton.GetHoehe();

  const float AnkerBreite = fB + fS + wB + L;
  const float Ankerhoehe = b.Platte ? EPL + EPB : wH;
  const float Weite = 2 * EPL >= 1.5f * AnkerBreite ? 2 * EPL : 1.5f * AnkerBreite;
  // The section's texts stand right of the outer face, or of a thickening on
  // it at their height (not on its grid: the thickening's middle is PosY
  // above the section's axis); they keep inside the frame, 1 mm before it,
  // so a thick outer thickening draws the section smaller.
  float aussen = fB + fS;
  for (const TVerformung& V : Form) {
    const float oben = -V.GetPosY() - V.GetHoehe() / 2;  // below the axis
    if (V.GetPosZ() > 0 && oben < RD / 2 + 40 && oben + V.GetHoehe() > -RD / 2 - 60) {
      aussen = std::max(aussen, fB + V.GetDicke());
    }
  }
  Dok.Schriftartsetzen(QP, 2);
  float textBreite = 0;
  for (const std::string& t :
       {std::string("Zulagebewehrung"), std::string("durch FT-Werk"),
        std::string("PK-WAE-PVC-Rohr"), "d75x3,6.." + R(RL), std::string("Lamellenstopfen"),
        std::string("(Betonierhilfe/"), std::string("Sichtstopfen)")}) {
    textBreite = std::max(textBreite, static_cast<float>(QP.GetTextWidth(t)));
  }
  constexpr float kRechts = 199;  // mm, the frame's right edge less 1 mm
  const float passt = (kRechts - PosX - 12 - 10 - textBreite) / (wB + L + aussen);
  float massstab = KleinererMassstab(Breite / Weite, (Hoehe - 75) / Ankerhoehe);
  if (aussen > fB + fS && passt > 0 && passt < massstab) massstab = passt;
  SkalierteZeichnung Z(Dok, QP, massstab);
  const float s = Z.S();
  QP.SetFillColor(1, 1, 1);

  // View 1: the built-in plate from the front.
  if (b.Platte) {
    const float PX = (0.3f * Breite + PosX) / s - EPL / 2, PY = PosY / s + 10;
    const float xm = PX + EPL / 2, ym = PY + EPB / 2;
    Dok.SchwarzSolid(QP, 0.25f);
    QP.DrawBox(PX, PY, EPL, EPB, 2);
    QP.DrawCircle(xm, ym, D / 2 + 2, 2);
    if (b.Schrauben) {
      QP.DrawCircle(xm - SA / 2, ym, di / 2, 2);
      QP.DrawCircle(xm + SA / 2, ym, di / 2, 2);
    }
    Dok.SchwarzPunktStrich(QP, 0.2f);
    QP.DrawLine(xm - SA / 2 - Z.Papier(5), ym, xm + SA / 2 + Z.Papier(5), ym);
    for (float xc : {xm - SA / 2, xm, xm + SA / 2}) QP.DrawLine(xc, ym - D, xc, ym + D);
    Dok.SchwarzSolid(QP, 0.25f);
    KetteW(Dok, QP, PX, PY - Z.Papier(8), EPL / 2);
    KetteW(Dok, QP, xm, PY - Z.Papier(8), EPL / 2);
    const float yu = PY + EPB + Z.Papier(8);
    KetteW(Dok, QP, PX, yu, (EPL - SA) / 2);
    KetteW(Dok, QP, PX + (EPL - SA) / 2, yu, SA);
    KetteW(Dok, QP, PX + (EPL + SA) / 2, yu, (EPL - SA) / 2);
    KetteW(Dok, QP, PX, PY + EPB + Z.Papier(15), EPL);
    KetteS(Dok, QP, PX - Z.Papier(8), PY, EPB);
    Dok.SchriftartsetzenNeu(QP, 6);
    QP.SetTextAlign(0);
    QP.DrawText(PX, PY - Z.Papier(15), "PK-WAE-" + Det.GesetzteLast);
    QP.DrawText(PX + 20, ym, "t = " + R(EPD));
    TextVerweis(Dok, QP, xm, ym, xm + 15, PY - 8, "Rdl. " + R(D + 4), 5, 1);
    if (b.Schrauben) {
      TextVerweis(Dok, QP, xm - SA / 2, ym, xm - SA / 2 - 25, PY - 8, "M" + R(di), 5, -1);
    }
  }

  // View 2: the mounting plate.
  if (b.Montage) {
    const float PX = (0.8f * Breite + PosX) / s, PY = PosY / s + MD / 2;
    QP.SetFillColor(1, 1, 1);
    Dok.SchwarzSolid(QP, 0.25f);
    QP.DrawCircle(PX, PY, MD / 2, 2);
    QP.DrawCircle(PX, PY, D / 2, 2);
    if (b.Schrauben) {
      QP.DrawCircle(PX - SA / 2, PY, di / 2 + 1, 2);
      QP.DrawCircle(PX + SA / 2, PY, di / 2 + 1, 2);
    }
    Dok.SchwarzPunktStrich(QP, 0.2f);
    QP.DrawLine(PX - 0.65f * MD, PY, PX + 0.65f * MD, PY);
    QP.DrawLine(PX - SA / 2, PY - D, PX - SA / 2, PY + D);
    QP.DrawLine(PX, PY - 0.65f * MD, PX, PY + 0.65f * MD);
    QP.DrawLine(PX + SA / 2, PY - D, PX + SA / 2, PY + D);
    Dok.SchwarzSolid(QP, 0.25f);
    if (b.Schrauben) KetteW(Dok, QP, PX - SA / 2, PY + MD / 2 + Z.Papier(8), SA);
    KetteW(Dok, QP, PX - MD / 2, PY + MD / 2 + Z.Papier(15), MD);
    Dok.SchriftartsetzenNeu(QP, 6);
    QP.SetTextAlign(0);
    QP.DrawText(PX - MD / 2, PY - MD / 2 - Z.Papier(10), "PK-WAM-M" + R(D));
    TextVerweis(Dok, QP, PX + MD / 2 - 2, PY, PX + MD / 2 + 15, PY - 10, "t = " + R(MT), 5, 1);
    if (b.Schrauben) {
      TextVerweis(Dok, QP, PX - SA / 2, PY, PX - MD / 2 - 8, PY - 10, "Rdl. " + R(di + 2), 5, -1);
    }
    TextVerweis(Dok, QP, PX, PY, PX + MD / 2 + 15, PY - 25, "M" + R(D), 5, 1);
  }

  // View 3: the section.
  float PX = (Breite / 2 + PosX) / s - AnkerBreite / 2;
  const float PY = (Hoehe / 2 + PosY) / s + 50;
  {
    // Where the texts would run past the frame, the section moves left, as
    // far as the wall's dimension keeps inside the area.
    const float rechts = PX + wB + L + aussen + Z.Papier(10) + textBreite / s;
    const float ueber = rechts - kRechts / s;
    const float raum = PX - Z.Papier(12) - PosX / s;
    if (ueber > 0 && raum > 0) PX -= std::min(ueber, raum);
  }
  BetonZeichnen(Dok, QP, PX, PY - wH / 2, Beton);
  const float Xw = PX + wB, Xp = Xw + L;
  KFertigteil(Dok, QP, Xp, PY - FT.GetHoehe() / 2, FT, Form);
  if (b.Stab) QP.DrawBox(Xw - E - 5, PY - D / 2 - 2, E + 5, D + 4, 2);
  if (b.Rohr) {
    WA_Rohr(Dok, QP, Xp - SD, PY, Det, 2);
    WA_Stopfen(Dok, QP, Xp + RL, PY, Det, 2);
  }
  if (b.Stab) Gewindestab(Dok, QP, Xw - E, PY, D, Lg, 1, 2, true, true);
  // The screws hold the mounting plate to the built-in plate.
  const bool schrauben = b.Schrauben && b.Platte && b.Montage;
  const float xk = Xp + EPR + EPD + MT;
  if (schrauben) {
    for (float ys : {PY - SA / 2, PY + SA / 2}) {
      QP.DrawBox(xk, ys - KD / 2, KT, KD, 2);
      Gewindestab(Dok, QP, xk - Ki, ys, di, Ki, 1, 2, false, true);
    }
  }
  if (b.Platte) {
    QP.DrawBox(Xp + EPR, PY - EPL / 2, EPD, EPL, 2);
    if (b.Montage) QP.DrawBox(Xp + EPR + EPD, PY - MD / 2, MT, MD, 2);
    WA_Bewehrung(Dok, QP, Xp + EPR, PY, Det, 2);
  }
  Dok.SchwarzStrichel(QP, 0.1f, 1.5f);
  if (b.Rohr) WA_Rohr(Dok, QP, Xp - SD, PY, Det, 0);
  if (b.Stab) Gewindestab(Dok, QP, Xw - E, PY, D, Lg, 1, 0, true, true);
  if (schrauben) {
    for (float ys : {PY - SA / 2, PY + SA / 2}) {
      QP.DrawBox(xk, ys - KD / 2, KT, KD, 0);
      Gewindestab(Dok, QP, xk - Ki, ys, di, Ki, 1, 0, false, true);
    }
  }

  Dok.SchwarzSolid(QP, 0.25f);
  const float yw = PY + wH / 2;
  KetteW(Dok, QP, Xw, yw + Z.Papier(15), L);
  KetteW(Dok, QP, Xp, yw + Z.Papier(15), fB);
  if (b.Stab) {
    KetteW(Dok, QP, Xw - E - 5, yw + Z.Papier(15), E + 5);
    KetteW(Dok, QP, Xw - E, yw + Z.Papier(8), E);
  }
  if (b.Platte) {
    KetteW(Dok, QP, Xp, yw + Z.Papier(8), EPR);
    KetteW(Dok, QP, Xp + EPR, yw + Z.Papier(8), EPD);
    KetteW(Dok, QP, Xp + EPR + EPD, yw + Z.Papier(8), fB - EPR - EPD);
  }
  if (b.Stab) {
    KetteW(Dok, QP, Xw - E, yw + Z.Papier(23), Lg);
    KetteS(Dok, QP, PX - Z.Papier(8), PY - D / 2 - 1, D + 2);
  }
  if (b.Rohr) KetteS(Dok, QP, Xp + aussen + Z.Papier(8), PY - RD / 2, RD);

  const float xt = Xp + aussen + Z.Papier(10);
  auto Texte = [&](float x0, float y0, float yEnde,
                   std::initializer_list<std::pair<float, const char*>> z) {
    TextVerweis(Dok, QP, x0, y0, xt, yEnde, "", 2, 1);
    for (const auto& [y, t] : z) QP.DrawText(xt, y, t);
  };
  if (b.Platte) {
    const float yb = PY - RD / 2 - 20;
    Texte(Xp + EPR + EPD + 15, yb, yb - Z.Papier(8),
          {{yb - Z.Papier(10), "Zulagebewehrung"}, {yb - Z.Papier(7), "durch FT-Werk"}});
  }
  if (b.Rohr) {
    TextVerweis(Dok, QP, Xp + fB - 20, PY - RD / 2, xt, PY - RD / 2 - Z.Papier(6), "", 2, 1);
    QP.DrawText(xt, PY - RD / 2 - Z.Papier(8), "PK-WAE-PVC-Rohr");
    QP.DrawText(xt, PY - RD / 2 - Z.Papier(5), "d75x3,6.." + R(RL));
    Texte(Xp + fB - 20, PY + RD / 2 - Rd - SD, PY + RD / 2 + Z.Papier(6),
          {{PY + RD / 2 + Z.Papier(4), "Lamellenstopfen"},
           {PY + RD / 2 + Z.Papier(7), "(Betonierhilfe/"},
           {PY + RD / 2 + Z.Papier(10), "Sichtstopfen)"}});
  }
}

void WindAnkerBlatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD, const TDetail& d,
                    const TFertigteilHZ& p, const TWindAnker& W, int32_t& Seiten,
                    const std::string& GesSeiten) {
  Dok.SeiteBeginnen(QP, Seiten, false);
  Dok.KRahmen_Zeichnen(QP, PD, d, HZDetailblattOptionen({&W, false}), karvelo::IntText(Seiten),
                       GesSeiten, true, true);
  TBetonWand Beton;
  Beton.SetBetonWand("", 200, 70, false, false, false);
  TBetonFT FT;
  FT.SetBetonFT("", 200, p.GetDicke(), false, false, p.GetRiemchenDicke(), 50, 10);
  const karvelo::details::Luecken L = WindAnkerLuecken(W, FT);
  WindAnkerZeichnen(Dok, QP, 25, 40, 170, 150, W, FT, Beton, p.Form);
  DatenHinweis(Dok, QP, L, 21, 201, 174, 18, 5);
}
