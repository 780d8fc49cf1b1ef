// The tooth anchor's detail drawing and its sheet.

#include "report/details/ZahnhalteAnkerBlatt.h"

#include <algorithm>
#include <memory>

#include "core/Text.h"
#include "report/details/DetailIntern.h"
#include "report/details/HZDetailOptionen.h"
#include "report/kit/Detailteile.h"
#include "report/kit/KitIntern.h"
#include "report/kit/Zeichenkit.h"

using karvelo::Contains;
using karvelo::details::Pfad;
using karvelo::details::R;
using karvelo::kit::kMaxStriche;
using karvelo::kit::LinienStil;
using karvelo::kit::Papier;

namespace {

// Dimension chains of the sheet: whole millimetres, styles 6 and 7.
void KetteW(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Wert) {
  MaszketteWaagerecht(Dok, QP, x, y, Wert, 0, "", "", 6, 7, false, 1);
}
void KetteS(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Wert) {
  MaszketteSenkrecht(Dok, QP, x, y, Wert, 0, "", "", 6, 7, false, 1);
}

// The bolts have a diameter one below the round hole; their washers are
// sized for that diameter rounded to whole millimetres.
int32_t Gewinde(float D) { return karvelo::RoundToInt32Or(D, 0); }

// The serration of a plate's top face y = yo from x0 over 2 LA: points 2 deep
// and back at a pitch of 3.
void Zahnung(karvelo::details::Pfad& p, float x0, float yo, float LA) {
  int32_t n = 0;
  for (float i = 1.5f; i < 2 * LA && n < kMaxStriche; i += 3, ++n) {
    p.P(x0 + i, yo + 2);
    p.P(x0 + i + 1.5f, yo);
  }
}

// Serration lines across a plate seen from above at x0 + 3, 6, 9 ... below 2 LA.
void Zahnlinien(PdfWriter& QP, float x0, float y, float B, float LA) {
  int32_t n = 0;
  for (float i = 3; i < 2 * LA && n < kMaxStriche; i += 3, ++n) {
    QP.DrawLine(x0 + i, y - B / 2, x0 + i, y + B / 2);
  }
}

// The free end of the flat plate beyond its bolt axis (the round hole's
// distance, or the slot end with a hammer-head screw); 0 for the T head.
float Ende(const TZahnhalteAnker& Det) {
  const float RA = Det.GetRundlochAbstand();
  return (RA >= 0 || Det.VTR != nullptr) ? RA : 0.0f;
}

}  // namespace

void ZW_Profil(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const TZahnhalteAnker& Det,
               int32_t Linie) {
  const int32_t opt = LinienStil(Dok, QP, Linie);
  const float t = Det.GetBlechdicke(), H = Det.GetHoehe(), A = Det.GetAnkerlaenge(),
              LA = Det.GetLanglochAbstand();
  Pfad p(QP);
  p.P(x, y - 2 * t)
      .P(x, y - H)
      .P(x + t, y - H)
      .P(x + t, y - 2 * t)
      .Bogen(x + 2 * t, y - 2 * t, -90);
  p.P(x + A - LA, y - t);
  Zahnung(p, x + A - LA, y - t, LA);
  p.P(x + A + LA, y).P(x + 2 * t, y).Bogen(x + 2 * t, y - 2 * t, 90).Zu(opt);
  if (!Contains(Det.GetAnkerTyp(true), "O")) {
    Pfad(QP)
        .Punkte({{x + t, y - H},
                 {x + t + 5, y - H},
                 {x + H, y - t - 5},
                 {x + H, y - t},
                 {x + H - 40, y - t},
                 {x + t, y - H + 40}})
        .Zu(opt);
  }
}

void ZW_Draufsicht(const TPdfDokument& Dok, PdfWriter& QP, float x, float y,
                   const TZahnhalteAnker& Det, int32_t Linie) {
  const float t = Det.GetBlechdicke(), H = Det.GetHoehe(), A = Det.GetAnkerlaenge(),
              LA = Det.GetLanglochAbstand(), B = Det.GetBreite(), d = Det.GetRundloch(),
              LL = Det.GetLanglochLaenge();
  const float p3 = Papier(Dok, 3), p5 = Papier(Dok, 5), p10 = Papier(Dok, 10);
  const int32_t opt = LinienStil(Dok, QP, Linie);
  Pfad(QP)
      .Punkte({{x, y - B / 2}, {x + A + LA, y - B / 2}, {x + A + LA, y + B / 2}, {x, y + B / 2}})
      .Zu(opt);
  QP.DrawLine(x + t, y - B / 2, x + t, y + B / 2);
  if (!Contains(Det.GetAnkerTyp(true), "O")) {
    Pfad(QP)
        .Punkte({{x + t, y - B / 2 - 3},
                 {x + H, y - B / 2 - 3},
                 {x + H, y - B / 2},
                 {x + t, y - B / 2}})
        .Zu(opt);
  }
  Dok.SchwarzSolid(QP, 0.2f);
  Zahnlinien(QP, x + A - LA, y, B, LA);
  Langloch(Dok, QP, x + A, y, Det.GetLanglochBreite(), LL, Linie, 0);
  Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
  QP.DrawLine(x, y - d / 2, x + t, y - d / 2);
  QP.DrawLine(x, y + d / 2, x + t, y + d / 2);
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(x - p3, y, x + p3, y);
  QP.DrawLine(x + A - LL / 2 - p3, y, x + A + LL / 2 + p3, y);
  QP.DrawLine(x + A, y - B / 2 - p3, x + A, y + B / 2 + p3);
  Dok.SchwarzSolid(QP, 0.2f);
  KetteS(Dok, QP, x - p5, y - B / 2, B);
  KetteW(Dok, QP, x, y + B / 2 + p5, A);
  KetteW(Dok, QP, x + A, y + B / 2 + p5, LA);
  KetteW(Dok, QP, x, y + B / 2 + p10, A + LA);
  TextVerweis(Dok, QP, x, y, x - p5, y + B / 2 + p5, "Rdl." + R(d), 6, -1);
  TextVerweis(Dok, QP, x + A, y, x + A + p5, y - B / 2 - p5, Det.GetLangloch(), 6, 1);
  TextVerweis(Dok, QP, x + A + LA, y + B / 2, x + A + LA + p5, y + B / 2 + p5,
              "L " + R(A + LA) + "/" + R(H) + "/" + R(t), 6, 1);
}

void ZW_Anker(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, TZahnhalteAnker& Det) {
  const float t = Det.GetBlechdicke(), H = Det.GetHoehe(), A = Det.GetAnkerlaenge(),
              RA = Det.GetRundlochAbstand(), d = Det.GetRundloch(), L = Det.GetLuftschicht();
  const float yb = y + H - RA;
  TUnterlegscheibe& US = Det.Schraube.US;
  const TSechskantMutter& SKM = Det.Schraube.SKM;

  US.MaszeSetzen(Gewinde(d - 1), "gez");
  Gewindestab(Dok, QP, x + A, yb - 30, d - 1, 30, 2, 2, false, false);
  UScheibe(Dok, QP, x + A, yb - t - 3, US, 2, 2);
  Mutter(Dok, QP, x + A, yb - t - 3, SKM, -2, 2, 0);
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(x + A, y - 5, x + A, y + 40);
  ZW_Profil(Dok, QP, x, yb, Det, 2);

  US.MaszeSetzen(Gewinde(d - 1), "125");
  Gewindestab(Dok, QP, x + t, y, d - 1, 20, 1, 2, false, false);
  UScheibe(Dok, QP, x + t, y, US, 1, 2);
  Mutter(Dok, QP, x + t + US.GetDicke(), y, SKM, 1, 2, 0);
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(x - 40, y, x + 30, y);

  Dok.SchwarzSolid(QP, 0.2f);
  KetteW(Dok, QP, x, y - H - Papier(Dok, 10), A);
  KetteW(Dok, QP, x + L, yb + Det.VKA.KB.GetHoehe() + Papier(Dok, 15), A - L);
  KetteS(Dok, QP, x - Papier(Dok, 25), y - RA, H);
  TextVerweis(Dok, QP, x + A, y + H, x + L - Papier(Dok, 5), y + H + Papier(Dok, 5),
              Det.VKA.GetName(), 6, -1);

  const float ust = US.GetDicke(), usd = US.GetDurchmesser(), n = SKM.GetDicke(),
              s = static_cast<float>(Det.Schraube.GetDurchmesser());
  int32_t Nummer = 1;
  ZubVerweis(Dok, QP, x + t + ust, y - usd / 2, x + t + Papier(Dok, 12), y - Papier(Dok, 16),
             Nummer, 6);
  ZubVerweis(Dok, QP, x + t + ust + n, y - (d - 1) / 2, x + t + Papier(Dok, 12),
             y - Papier(Dok, 10), Nummer, 6);
  ZubVerweis(Dok, QP, x + A + s / 2, yb - t - 25, x + A + Papier(Dok, 10), yb - Papier(Dok, 20),
             Nummer, 6);
  ZubVerweis(Dok, QP, x + A + SKM.GetDurchmesser() / 2, yb - t - ust - n, x + A + Papier(Dok, 10),
             yb - Papier(Dok, 14), Nummer, 6);
  ZubVerweis(Dok, QP, x + A + usd / 2, yb - t - ust, x + A + Papier(Dok, 10), yb - Papier(Dok, 8),
             Nummer, 6);
}

void Zx_Lasche(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const TZahnhalteAnker& Det,
               int32_t Linie) {
  const int32_t opt = LinienStil(Dok, QP, Linie);
  const float t = Det.GetBlechdicke(), A = Det.GetAnkerlaenge(), LA = Det.GetLanglochAbstand(),
              r = Ende(Det);
  Pfad p(QP);
  p.P(x + LA, y - t).P(x + A + r, y - t).P(x + A + r, y).P(x - LA, y).P(x - LA, y - t);
  Zahnung(p, x - LA, y - t, LA);
  p.Zu(opt);
}

void Zx_Draufsicht(const TPdfDokument& Dok, PdfWriter& QP, float x, float y,
                   const TZahnhalteAnker& Det, int32_t Linie) {
  const float t = Det.GetBlechdicke(), A = Det.GetAnkerlaenge(), LA = Det.GetLanglochAbstand(),
              B = Det.GetBreite(), d = Det.GetRundloch(), LL = Det.GetLanglochLaenge(),
              r = Ende(Det);
  const float E = x + A + r;
  const float p3 = Papier(Dok, 3), p5 = Papier(Dok, 5), p8 = Papier(Dok, 8), p10 = Papier(Dok, 10),
              p15 = Papier(Dok, 15);
  const THKSchraube* VTR = Det.VTR.get();
  const float K = VTR != nullptr ? VTR->GetKlaemmlaenge() : 0;
  const TAnkerschiene& VKA = Det.VKA;

  int32_t opt = LinienStil(Dok, QP, Linie);
  Pfad p(QP);
  p.P(x - LA, y - B / 2).P(E, y - B / 2);
  if (VTR != nullptr) {
    p.P(E, y - d / 2).P(E - K / 2, y - d / 2).Bogen(E - K / 2, y, -180).P(E, y + d / 2);
  } else if (r <= 0) {
    const float kb = VKA.GetBreite() / 2 - VKA.GetBlechdicke() - 1, ko = VKA.GetOeffnung() / 2 - 1;
    p.Punkte({{E, y - ko},
              {E + 10, y - ko},
              {E + 10, y - kb},
              {E + 20, y - kb},
              {E + 20, y + kb},
              {E + 10, y + kb},
              {E + 10, y + ko},
              {E, y + ko}});
  }
  p.P(E, y + B / 2).P(x - LA, y + B / 2).Zu(opt);
  Dok.SchwarzSolid(QP, 0.18f);
  Zahnlinien(QP, x - LA, y, B, LA);
  Langloch(Dok, QP, x, y, Det.GetLanglochBreite(), LL, Linie, 0);
  if (r > 0) {
    opt = LinienStil(Dok, QP, Linie);
    QP.DrawCircle(x + A, y, d / 2, opt);
  }
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(x - LL / 2 - p3, y, x + LL / 2 + p3, y);
  QP.DrawLine(x, y - B / 2 - p3, x, y + B / 2 + p3);
  if (VTR != nullptr) {
    HKSchraube(Dok, QP, E, y, *VTR, Linie, true);
    Schweissnaht(Dok, QP, E - K / 2, y - d / 2, K / 2, -3, 2);
    Schweissnaht(Dok, QP, E - K / 2, y + d / 2, K / 2, 3, 2);
  } else if (r <= 0) {
    QP.DrawLine(E - p3, y, E + p3, y);
  } else {
    QP.DrawLine(x + A - d / 2 - p3, y, x + A + d / 2 + p3, y);
    QP.DrawLine(x + A, y - B / 2 - p3, x + A, y + B / 2 + p3);
  }

  Dok.SchwarzSolid(QP, 0.2f);
  const float yd = y + B / 2;
  KetteS(Dok, QP, x - LA - p5, y - B / 2, B);
  if (r > 0) {
    KetteW(Dok, QP, x - LA, yd + p5, LA);
    KetteW(Dok, QP, x, yd + p5, A);
    KetteW(Dok, QP, x - LA, yd + p10, LA + A + r);
  } else if (VTR != nullptr) {
    KetteW(Dok, QP, x - LA, yd + p10, LA);
    KetteW(Dok, QP, x, yd + p10, A + r);
    KetteW(Dok, QP, E - K / 2, yd + p5, K / 2);
    KetteW(Dok, QP, x - LA, yd + p15, LA + A + r);
    KetteW(Dok, QP, E, yd + p15, K / 2);
  } else {
    KetteW(Dok, QP, x - LA, yd + p5, LA);
    KetteW(Dok, QP, x, yd + p5, A);
    KetteW(Dok, QP, x - LA, yd + p10, LA + A + 20);
  }

  TextVerweis(Dok, QP, x, y, x - p5, y - B / 2 - p5, Det.GetLangloch(), 6, -1);
  if (VTR != nullptr) {
    TextVerweis(Dok, QP, E - K / 2, y, E - K / 2 - p5, y - B / 2 - p5,
                "SL " + R(d) + "x" + R(K / 2), 6, -1);
    TextVerweis(Dok, QP, x + A, y, x + A + p5, y - B / 2 - p8,
                "VTR " + R(VKA.GetBreite()) + "/" + R(VKA.GetHoehe()) + " M" +
                    R(static_cast<float>(VTR->GetDurchmesser())) + "x" + R(K),
                6, 1);
    Dok.Schriftartsetzen(QP, 6);
    QP.SetTextAlign(0);
    QP.DrawText(x + A + p5, y - B / 2 - p5, "mit SKM und US DIN 9021");
  } else if (r <= 0) {
    TextVerweis(Dok, QP, x + A, y, x + A + p5, y - B / 2 - p5,
                "HK " + R(VKA.GetBreite()) + "/" + R(VKA.GetHoehe()), 6, 1);
  } else {
    TextVerweis(Dok, QP, x + A, y, x + A + p5, y - B / 2 - p5, "Rdl." + R(d), 6, 1);
  }
  Dok.Schriftartsetzen(QP, 6);
  QP.SetTextAlign(0);
  QP.DrawText(x + A / 2, y, "t=" + R(t));
}

void Zx_Anker(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, TZahnhalteAnker& Det) {
  const float t = Det.GetBlechdicke(), A = Det.GetAnkerlaenge(), RA = Det.GetRundlochAbstand(),
              d = Det.GetRundloch(), L = Det.GetLuftschicht(), DR = Det.GetDuebelRandabstand();
  TUnterlegscheibe& US = Det.Schraube.US;
  const TSechskantMutter& SKM = Det.Schraube.SKM;
  const int32_t sd = Det.Schraube.GetDurchmesser();

  US.MaszeSetzen(sd, "125");
  if (RA > 0) {
    Gewindestab(Dok, QP, x + A, y - 30, d - 1, 30, 2, 2, false, false);
    UScheibe(Dok, QP, x + A, y - t - US.GetDicke(), US, 2, 2);
    Mutter(Dok, QP, x + A, y - t - US.GetDicke(), SKM, -2, 2, 0);
    Dok.SchwarzPunktStrich(QP, 0.2f);
    QP.DrawLine(x + A, y - 40, x + A, y + 40);
  } else if (Det.VTR != nullptr) {
    const float e = Det.buendig ? static_cast<float>(Det.VTR->GetDurchmesser()) / 2 : t / 2;
    HKSchraube(Dok, QP, x + A + RA, y - e, *Det.VTR, 2, false);
  }
  US.MaszeSetzen(sd, "gez");
  Gewindestab(Dok, QP, x, y - 30, d - 1, 30, 2, 2, false, false);
  UScheibe(Dok, QP, x, y - t - 3, US, 2, 2);
  Mutter(Dok, QP, x, y - t - 3, SKM, -2, 2, 0);
  Zx_Lasche(Dok, QP, x, y, Det, 2);
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(x, y - 40, x, y + 40);

  Dok.SchwarzSolid(QP, 0.2f);
  KetteW(Dok, QP, x, y - Papier(Dok, 15), A);
  if (RA > 0) KetteW(Dok, QP, x + L + DR, y + Det.VKA.KB.GetHoehe() + Papier(Dok, 15), A - DR - L);
  TextVerweis(Dok, QP, x + A, y + Papier(Dok, 5), x + L + DR - Papier(Dok, 5), y + Papier(Dok, 10),
              Det.VKA.GetName(), 6, -1);

  int32_t Nummer = 1;
  ZubVerweis(Dok, QP, x - US.GetDurchmesser() / 2, y - t - 3, x - Papier(Dok, 12),
             y - Papier(Dok, 10), Nummer, 6);
  ZubVerweis(Dok, QP, x - (d - 1) / 2, y - t - 3 - SKM.GetDicke(), x - Papier(Dok, 12),
             y - Papier(Dok, 16), Nummer, 6);
  if (RA > 0) {
    US.MaszeSetzen(sd, "125");
    const float ust = US.GetDicke();
    ZubVerweis(Dok, QP, x + A + static_cast<float>(sd) / 2, y - 30, x + A + Papier(Dok, 10),
               y - Papier(Dok, 20), Nummer, 6);
    ZubVerweis(Dok, QP, x + A + SKM.GetDurchmesser() / 2, y - t - ust - SKM.GetDicke(),
               x + A + Papier(Dok, 10), y - Papier(Dok, 14), Nummer, 6);
    ZubVerweis(Dok, QP, x + A + US.GetDurchmesser() / 2, y - t - ust, x + A + Papier(Dok, 10),
               y - Papier(Dok, 8), Nummer, 6);
  }
}

void ZahnhalteAnkerZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                            float Hoehe, TZahnhalteAnker& Det, TBetonFT& FT, TBetonWand& Beton,
                            const std::vector<TVerformung>& Form) {
  const float L = Det.GetLuftschicht(), DR = Det.GetDuebelRandabstand(), A = Det.GetAnkerlaenge(),
              RA = Det.GetRundlochAbstand();
  const float AnkerBreite = FT.GetBreite() + FT.GetScherbe() + Beton.GetBreite() + L;
  const float Ankerhoehe = std::max(FT.GetHoehe(), Beton.GetHoehe());
  SkalierteZeichnung Z(Dok, QP, KleinererMassstab(Breite / AnkerBreite, (Hoehe - 50) / Ankerhoehe));
  const float s = Z.S();
  const float PX = (PosX + Breite / 2) / s - AnkerBreite / 2;
  const float PY = (PosY + Hoehe / 2 - 20) / s;
  const float WB = Beton.GetBreite();

  if (RA > 0) {
    FT.SetHoehe(Beton.GetHoehe());
    KFertigteil(Dok, QP, PX + WB + L, PY, FT, Form);
    VKASchieneSchnitt(Dok, QP, PX + WB - DR + A, PY, Det.VKA, 2, 1);
  } else {
    KFertigteil(Dok, QP, PX + WB + L, PY - FT.GetHoehe() / 2, FT, Form);
    VKASchieneFront(Dok, QP, PX + WB + L, PY, Det.VKA, 2, 2);
  }
  const float X = PX + WB;
  if (Contains(Det.GetAnkerTyp(true), "W")) {
    Beton.SetHoehe(FT.GetHoehe() + 120);
    BetonZeichnen(Dok, QP, PX, PY - 120, Beton);
    ZW_Anker(Dok, QP, X, PY - RA, Det);
    Dok.SchwarzSolid(QP, 0.2f);
    const float y1 = PY + FT.GetHoehe() + Papier(Dok, 5);
    KetteW(Dok, QP, X, y1, L);
    KetteW(Dok, QP, X + L, y1, FT.GetBreite());
    if (DR > 0) KetteW(Dok, QP, X - DR, y1, DR);
    ZW_Draufsicht(Dok, QP, X, PY + FT.GetHoehe() + Papier(Dok, 30), Det, 2);
  } else {
    BetonZeichnen(Dok, QP, PX, PY, Beton);
    Zx_Anker(Dok, QP, X - DR, PY, Det);
    Dok.SchwarzSolid(QP, 0.2f);
    const float y1 = PY + Beton.GetHoehe() + Papier(Dok, 5);
    KetteW(Dok, QP, X, y1, L);
    KetteW(Dok, QP, X + L, y1, FT.GetBreite());
    if (DR > 0) KetteW(Dok, QP, X - DR, y1, DR);
    Zx_Draufsicht(Dok, QP, X - DR, PY + Beton.GetHoehe() + Papier(Dok, 30), Det, 2);
  }
}

void ZahnhalteAnkerBlatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD,
                         const TDetail& d, const TFertigteilHZ& p, const TZahnhalteAnker& Z,
                         int32_t& Seiten, const std::string& GesSeiten) {
  Dok.SeiteBeginnen(QP, Seiten, false);
  const TKundenDaten K = HZDetailblattOptionen({&Z, false});
  Dok.KRahmen_Zeichnen(QP, PD, d, K, karvelo::IntText(Seiten), GesSeiten, true, true);
  TBetonWand Beton;
  Beton.SetBetonWand("", 200, Z.GetDuebelRandabstand() + 70, true, false, false);
  TBetonFT FT;
  FT.SetBetonFT("", 400, p.GetDicke(), true, false, p.GetRiemchenDicke(), 0, 0);
  // The drawing resizes the washer of the anchor's screw: it draws a copy.
  const std::unique_ptr<TZahnhalteAnker> Kopie = BauteilKopie(Z);
  ZahnhalteAnkerZeichnen(Dok, QP, 25, 40, 170, 150, *Kopie, FT, Beton, p.Form);
}
