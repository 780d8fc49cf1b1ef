// The restraint anchor's detail drawing and its sheet.

#include "report/details/EinspannAnkerBlatt.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Text.h"
#include "report/details/DetailIntern.h"
#include "report/kit/Detailteile.h"
#include "report/kit/KitIntern.h"
#include "report/kit/Zeichenkit.h"

using karvelo::Contains;
using karvelo::details::Pfad;
using karvelo::details::R;
using karvelo::kit::LinienStil;
using karvelo::kit::Papier;

namespace {

// The measures of the anchor the drawings use (mm).
struct EJ {
  explicit EJ(const TEinspannAnker& a)
      : Lg(a.GetLaenge()),
        E(a.GetEinbindetiefe()),
        DA(a.GetDuebelAbstand()),
        DPA(a.GetDruckpunktAbstand()),
        PBA(a.GetProfilBetonAbstand()),
        PH(a.GetProfilHoehe()),
        PB(a.GetProfilBreite()),
        UB(a.GetProfilUBreite()),
        PD(a.GetProfilDicke()),
        BL(a.GetBewehrungLaenge()),
        BD(a.GetBewehrungDurchmesser()),
        BA(a.GetBewehrungAbstand()),
        BV(a.GetBewehrungVorne()),
        BVs(a.GetBewehrungVersatz()),
        BBD(a.GetBewehrungBetondeckung()),
        DUS(a.GetDUSBreite()),
        D(a.GetDurchmesser()),
        Ya(a.GetPosY()),
        L(a.GetLuftschicht()),
        dvD(a.GetDVP().GetDurchmesser()),
        dvT(a.GetDVP().GetDicke()),
        sbD(a.GetSchraubBlock().GetDurchmesser()),
        sbT(a.GetSchraubBlock().GetDicke()),
        gzD(a.GetgezUS().GetDurchmesser()),
        J(Contains(a.GetAnkerTyp(true), "J")),
        A(Contains(a.GetAnkerTyp(true), "A")) {}
  float Lg, E, DA, DPA, PBA, PH, PB, UB, PD, BL, BD, BA, BV, BVs, BBD, DUS, D, Ya, L;
  float dvD, dvT, sbD, sbT, gzD;
  bool J, A;
};

// The number a designation holds from code point `ab` on ("M16x40" from 4:
// 40); 0 when it is not a number.
float ZahlAb(const std::string& Text, std::size_t ab) {
  float v = 0;
  if (!karvelo::ParseDecimal(karvelo::CodePointSubstr(Text, ab), v)) return 0;
  return v;
}

void KetteW(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Wert,
            int32_t Richtung = 1) {
  MaszketteWaagerecht(Dok, QP, x, y, Wert, 0, "", "", 6, 7, false, Richtung);
}
void KetteS(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Wert,
            int32_t Richtung = 1) {
  MaszketteSenkrecht(Dok, QP, x, y, Wert, 0, "", "", 6, 7, false, Richtung);
}

// Fills with the report's hatch pattern from here on (white without one).
void Schraffur(const TPdfDokument& Dok, PdfWriter& QP) {
  QP.NewTilingPatternFromCapturedPage("Schraffur", Dok.SchraffurSeite);
  QP.SetFillTilingPattern("Schraffur");
}

}  // namespace

void EJ_Druckpunkt(const TPdfDokument& Dok, PdfWriter& QP, float x, float y,
                   const TEinspannAnker& Det, int32_t Linie, bool Seite) {
  const EJ m(Det);
  int32_t z = LinienStil(Dok, QP, Linie);
  if (m.sbD > 0) {
    const float Lp = m.dvT + ZahlAb(Det.GetDruckschraube(), 4);
    TSechskantMutter SKM;
    SKM.MaszeSetzen(karvelo::RoundToInt32Or(m.D, 0));
    Gewindestab(Dok, QP, x, y - Lp, m.D, Lp - m.dvT, 2, Linie, false, false);
    Mutter(Dok, QP, x, y - Lp, SKM, -2, Linie, 0);
    z = LinienStil(Dok, QP, Linie);
    QP.DrawBox(x - 0.8f * m.D, y - m.dvT - 3, 1.6f * m.D, 3, z);
    QP.DrawBox(x - m.dvD / 2, y - m.dvT, m.dvD, m.dvT, z);
    if (Linie == 2) {
      QP.DrawLine(x - 0.8f * m.D - 3, y - m.dvT, x - 0.8f * m.D, y - m.dvT - 3);
      QP.DrawLine(x + 0.8f * m.D + 3, y - m.dvT, x + 0.8f * m.D, y - m.dvT - 3);
    }
    const float yt = y - m.PBA - m.PD - m.sbT;
    Pfad p(QP);
    p.P(x - m.sbD / 2, yt).P(x + m.sbD / 2, yt);
    if (Seite) {
      p.Punkte({{x + m.sbD / 2, y - m.PBA - 2 * m.PD},
                {x + m.sbD / 2 - m.PD, y - m.PBA - m.PD},
                {x - m.sbD / 2 + m.PD, y - m.PBA - m.PD},
                {x - m.sbD / 2, y - m.PBA - 2 * m.PD}});
    } else {
      p.P(x + m.sbD / 2, y - m.PBA - m.PD).P(x - m.sbD / 2, y - m.PBA - m.PD);
    }
    p.Zu(z);
  } else {
    QP.DrawBox(x - m.dvD / 2, y - m.PBA, m.dvD, m.dvT, z);
    if (Linie == 2) {
      Dok.SchwarzSolid(QP, 0.15f);
      int32_t n = 0;
      for (float i = 0; i < m.dvD && n < karvelo::kit::kMaxStriche; i += 5, ++n) {
        const float x0 = x - m.dvD / 2 + i;
        QP.DrawLine(x0, y - m.PBA + m.dvT, x0 + 5, y);
        QP.DrawLine(x0, y, x0 + 5, y - m.PBA + m.dvT);
      }
    }
  }
}

void EJ_Duebel(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const TEinspannAnker& Det,
               int32_t Linie) {
  const EJ m(Det);
  const float yf = y - m.PBA - m.PD;
  const int32_t z = LinienStil(Dok, QP, Linie);
  QP.DrawBox(x - m.DUS / 2, y - m.PBA, m.DUS, m.PBA, z);
  QP.DrawLine(x - m.DUS / 2, y - 5, x + m.DUS / 2, y - 5);
  QP.DrawLine(x - m.DUS / 2, y - 10, x + m.DUS / 2, y - 10);
  const float Dd = ZahlAb(Det.GetMaxDuebel(), 1);
  TSechskantMutter SKM;
  SKM.MaszeSetzen(karvelo::RoundToInt32Or(Dd, 0));
  Gewindestab(Dok, QP, x, yf - 30, Dd, 30, 2, Linie, false, false);
  Mutter(Dok, QP, x, yf - 8, SKM, -2, Linie, 0);
  Pfad p(QP);
  p.P(x - 50, yf).P(x - 50, yf - 5);
  for (int32_t k = 0; k < 50; ++k) {
    p.P(x - 49 + 2.0f * static_cast<float>(k), yf - 3)
        .P(x - 48 + 2.0f * static_cast<float>(k), yf - 5);
  }
  p.P(x + 50, yf - 5).P(x + 50, yf).Offen(0);
  Pfad(QP)
      .Punkte({{x - m.gzD / 2, yf - 3},
               {x - m.gzD / 2, yf - 8},
               {x + m.gzD / 2, yf - 8},
               {x + m.gzD / 2, yf - 3}})
      .Offen(0);
}

void EJ_Anker(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const TEinspannAnker& Det) {
  const EJ m(Det);
  const float x0 = x + m.L + m.E - m.Lg, x1 = x + m.L + m.E, xp = x - m.DPA, xd = x0 + m.DA;
  EJ_Druckpunkt(Dok, QP, xp, y, Det, 2, false);
  EJ_Duebel(Dok, QP, xd, y, Det, 2);
  Dok.SchwarzSolid(QP, 0.25f);
  QP.SetFillColor(1, 1, 1);
  const float top = y - m.PBA - m.PH, bottom = y - m.PBA;
  Pfad(QP).Punkte({{x0, top}, {x1, top}, {x1, bottom}, {x0, bottom}}).Zu(2);
  const float yBar = y - m.PBA - m.BL - m.BVs;
  QP.DrawBox(x1 - m.BV - m.BD, yBar, m.BD, m.BL, 2);
  QP.DrawBox(x1 - m.BV - m.BA, yBar, m.BD, m.BL, 2);
  QP.DrawLine(x0, top, x1, top);
  QP.DrawLine(x0, top + m.PD, x1, top + m.PD);
  Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
  QP.DrawLine(x0, y - m.PBA - m.PD, x1, y - m.PBA - m.PD);
  EJ_Druckpunkt(Dok, QP, xp, y, Det, 0, false);
  EJ_Duebel(Dok, QP, xd, y, Det, 0);
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(xp, top - 20, xp, y + 20);
  QP.DrawLine(xd, top - 20, xd, y + 20);
  if (m.J) QP.DrawCircle(xp, y - (m.PBA + m.PH) / 2, 1.5f * m.PH, 0);
}

void EJ_Schnitt(const TPdfDokument& Dok, PdfWriter& QP, float x, float y,
                const TEinspannAnker& Det) {
  const EJ m(Det);
  const float t = y - m.PBA - m.PH, b = y - m.PBA, PD = m.PD, UB = m.UB, PB = m.PB;
  EJ_Druckpunkt(Dok, QP, x, y, Det, 2, true);
  Dok.SchwarzSolid(QP, 0.25f);
  QP.SetFillColor(1, 1, 1);
  Schraffur(Dok, QP);
  Pfad(QP)
      .P(x - PB / 2, t)
      .P(x - PB / 2, t + PD)
      .P(x - UB / 2 - PD, t + PD)
      .Bogen(x - UB / 2 - PD, t + 2 * PD, 90)
      .P(x - UB / 2, b - 2 * PD)
      .Bogen(x - UB / 2 + 2 * PD, b - 2 * PD, -90)
      .P(x + UB / 2 - 2 * PD, b)
      .Bogen(x + UB / 2 - 2 * PD, b - 2 * PD, -90)
      .P(x + UB / 2, t + 2 * PD)
      .Bogen(x + UB / 2 + PD, t + 2 * PD, 90)
      .P(x + PB / 2, t + PD)
      .P(x + PB / 2, t)
      .P(x + UB / 2 + PD, t)
      .Bogen(x + UB / 2 + PD, t + 2 * PD, -90)
      .P(x + UB / 2 - PD, b - 2 * PD)
      .Bogen(x + UB / 2 - 2 * PD, b - 2 * PD, 90)
      .P(x - UB / 2 + 2 * PD, b - PD)
      .Bogen(x - UB / 2 + 2 * PD, b - 2 * PD, 90)
      .P(x - UB / 2 + PD, t + 2 * PD)
      .Bogen(x - UB / 2 - PD, t + 2 * PD, -90)
      .Zu(2);
  EJ_Druckpunkt(Dok, QP, x, y, Det, 0, true);
  const float a = PB / 2 + 10;
  BetonSchraffur(Dok, QP, x - a, y, PB + 20, 50);
  Dok.SchwarzSolid(QP, 0.2f);
  QP.DrawLine(x - a, y, x + a, y);
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(x, t - 20, x, y + 20);
  QP.DrawLine(x - a, y, x - a, y + 50);
  QP.DrawLine(x + a, y, x + a, y + 50);
  Dok.SchwarzSolid(QP, 0.2f);
  // The gap's number below its chain: above it, it would run into the
  // profile height's number.
  KetteS(Dok, QP, x - a - Papier(Dok, 3), b, m.PBA, -1);
  KetteS(Dok, QP, x - a - Papier(Dok, 3), t, m.PH);
}

void EJ_DPSchnitt(const TPdfDokument& Dok, PdfWriter& QP, float x, float y,
                  const TEinspannAnker& Det) {
  const EJ m(Det);
  const float l = 0.8f * m.sbD, t = y - m.PBA - m.PH, b = y - m.PBA;
  Dok.SchwarzSolid(QP, 0.25f);
  QP.DrawLine(x - l, t, x + l, t);
  Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
  QP.DrawLine(x - l, t + m.PD, x + l, t + m.PD);
  EJ_Druckpunkt(Dok, QP, x, y, Det, 2, false);
  Dok.SchwarzSolid(QP, 0.25f);
  QP.SetFillColor(1, 1, 1);
  Schraffur(Dok, QP);
  QP.DrawBox(x - l, b - m.PD, 2 * l, m.PD, 1);
  QP.DrawLine(x - l, b, x + l, b);
  QP.DrawLine(x - l, b - m.PD, x + l, b - m.PD);
  EJ_Druckpunkt(Dok, QP, x, y, Det, 0, false);
  BetonSchraffur(Dok, QP, x - l, y, 2 * l, 50);
  Dok.SchwarzSolid(QP, 0.2f);
  QP.DrawLine(x - l, y, x + l, y);
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(x, t - 20, x, y + 20);
  QP.DrawLine(x - l, t - 10, x - l, y + 50);
  QP.DrawLine(x + l, t - 10, x + l, y + 50);
  Dok.SchwarzSolid(QP, 0.2f);
  KetteS(Dok, QP, x - l - Papier(Dok, 3), b, m.PBA, -1);
  KetteS(Dok, QP, x - l - Papier(Dok, 3), t, m.PH);
  TextVerweis(Dok, QP, x + m.sbD / 2, b - m.sbT, x + l, t - Papier(Dok, 5),
              "Fl." + R(m.sbD) + "/" + R(m.sbD) + "/" + R(m.sbT), 6, 1);
  Dok.Schriftartsetzen(QP, 6);
  QP.SetTextAlign(0);
  QP.DrawText(x - l, t - Papier(Dok, 10), "Detail \"I\"");
  int32_t Nummer = 5;
  ZubVerweis(Dok, QP, x + m.D / 2, y - m.PH, x + m.D / 2 + Papier(Dok, 5), t - Papier(Dok, 10),
             Nummer, 6);
  // The bubble stands 10 mm below the slab's top, clear of the 1:4
  // cross-section's dimension beside it.
  ZubVerweis(Dok, QP, x + m.dvD / 2, y, x + l + Papier(Dok, 5), y + Papier(Dok, 10), Nummer, 6);
}

void EinspannAnkerZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                           float Hoehe, const TEinspannAnker& Det, const TBetonFT& FT,
                           const TBetonWand& Beton, const std::vector<TVerformung>& Form) {
  const EJ m(Det);
  const float FB = FT.GetBreite(), FS = FT.GetScherbe(), FH = FT.GetHoehe(), WB = Beton.GetBreite(),
              WH = Beton.GetHoehe();
  const float AnkerBreite = FB + FS + WB + m.L;
  const float Ankerhoehe = m.A ? FH : FH + WH;
  {
    SkalierteZeichnung Z(Dok, QP,
                         KleinererMassstab((Breite - 20) / AnkerBreite, (Hoehe - 40) / Ankerhoehe));
    const float s = Z.S();
    const float PX = (Breite / 2 + PosX) / s - AnkerBreite / 2;
    const float PY = (Hoehe / 2 + PosY + 10) / s - Ankerhoehe / 2;
    const float ya = PY + FH / 2 - m.Ya;
    BetonZeichnen(Dok, QP, PX, ya, Beton);
    const float Xs = PX + WB, x = Xs + m.L;
    KFertigteil(Dok, QP, x, PY, FT, Form);
    EJ_Anker(Dok, QP, Xs, ya, Det);

    Dok.SchwarzSolid(QP, 0.25f);
    const float abst = Papier(Dok, 5), p10 = Papier(Dok, 10);
    float yr = ya - m.PBA - m.BL - m.BVs;
    if (yr < PY) yr = PY + p10;
    // Rows of chains end to end: a number too long for its chain goes where
    // it meets no other number of the row.
    MaszketteReihe(Dok, QP, yr - abst,
                   {{x, m.BBD, -1}, {x + m.BBD, m.BA, 1}, {x + m.BBD + m.BA, FB - m.BBD - m.BA, 1}},
                   0, 6, 7);

    const float yb = PY + FH + abst, x0 = Xs + m.L + m.E - m.Lg;
    MaszketteReihe(Dok, QP, yb,
                   {{x0, m.DA, 1},
                    {x0 + m.DA, m.Lg - m.L - m.E - m.DA - m.DPA, 1},
                    {Xs - m.DPA, m.DPA, 1},
                    {Xs, m.L, 1},
                    {x, m.E, 1}},
                   0, 6, 7);
    KetteW(Dok, QP, x0, PY + FH + p10, m.Lg);

    KetteW(Dok, QP, x, PY - abst, FB);
    KetteW(Dok, QP, x + FB, PY - abst, FS);
    if (FS > 0) KetteW(Dok, QP, x, PY - p10, FB + FS);

    KetteS(Dok, QP, PX - abst, ya, WH);
    KetteS(Dok, QP, x + FB + FS + abst, ya - m.PBA, m.PBA + m.Ya + FH / 2);
    KetteS(Dok, QP, x + FB + FS + p10, PY, FH);

    // The reinforcement: steel grade and bar above the leader's end. Where
    // the bars hang low and the two lines would stand on the slab, the
    // profile, an axis, the pressure plate's callout (V, drawn below) or a
    // number of the chain rows, the leader's end and the lines move up or
    // down to the nearest place clear of them.
    const float y2 = ya - m.PBA - m.BL / 2 - m.BVs, p5 = Papier(Dok, 5);
    // Left of the panel's inner face, or of a thickening on it at that height.
    float xt = x;
    for (const TVerformung& V : Form) {
      const float oben = PY + FH / 2 - V.GetPosY() - V.GetHoehe() / 2;
      if (!(V.GetPosZ() > 0) && oben < y2 && oben + V.GetHoehe() > y2 - Papier(Dok, 12)) {
        xt = std::min(xt, x - V.GetDicke());
      }
    }
    const std::string stahl = Det.GetBewehrung_Edelstahl() ? "B500A NR" : "B500B";
    const std::string stab = "\u00D8" + R(m.BD) + "x" + R(m.BL);
    Dok.Schriftartsetzen(QP, 6);
    float hoch = 0;
    {
      struct Kasten {
        float l, o, r, u;
      };
      const float r = Papier(Dok, 2.5f), e = Papier(Dok, 1);
      const float cx = Xs - m.DPA - Papier(Dok, 3), cy = ya + Papier(Dok, 12);
      const float x0 = Xs + m.L + m.E - m.Lg;
      const float achseO = ya - m.PBA - m.PH - 20, achseU = ya + 20;
      std::vector<Kasten> hindernisse = {
          {PX, ya - e, Xs + e, ya + WH},                           // the slab
          {x0, ya - m.PBA - m.PH - e, x0 + m.Lg, ya - m.PBA + e},  // the profile
          {Xs - m.DPA - e, achseO, Xs - m.DPA + e, achseU},        // the axes of the
          {x0 + m.DA - e, achseO, x0 + m.DA + e, achseU},          // pressure point, dowel
      };
      if (m.J) {
        // the detail circle around the pressure point
        const float rk = 1.5f * m.PH, yk = ya - (m.PBA + m.PH) / 2;
        hindernisse.push_back({Xs - m.DPA - rk, yk - rk, Xs - m.DPA + rk, yk + rk});
      } else {
        // the pressure plate's callout: its bubble and the box of its leader
        hindernisse.push_back({std::min(Xs - m.DPA - m.dvD / 2, cx) - r, ya - e, cx + r, cy + r});
      }
      const float w = static_cast<float>(std::max(QP.GetTextWidth(stahl), QP.GetTextWidth(stab)));
      const float tl = xt - p5 - w, tr = xt - p5;
      const float kopf = Papier(Dok, 6.5f) + static_cast<float>(QP.GetTextHeight());
      // The number left of the reinforcement row (BBD, before the inner face)
      // must not be crossed by the leader either.
      Dok.SchriftartsetzenNeu(QP, 6);
      const Kasten reihe{x - Papier(Dok, 0.5f) - static_cast<float>(QP.GetTextWidth(R(m.BBD))) - e,
                         yr - abst - Papier(Dok, 0.8f) - static_cast<float>(QP.GetTextHeight()), x,
                         yr - abst};
      Dok.Schriftartsetzen(QP, 6);
      const auto kreuzt = [&](float ax, float ay, float bx, float by, const Kasten& k) {
        for (int t = 0; t <= 64; ++t) {
          const float px = ax + (bx - ax) * static_cast<float>(t) / 64;
          const float py = ay + (by - ay) * static_cast<float>(t) / 64;
          if (px > k.l && px < k.r && py > k.o && py < k.u) return true;
        }
        return false;
      };
      // The chain rows above and below the panel.
      hindernisse.push_back({x0 - e, PY + FH, x + FB + FS + e, PY + FH + Papier(Dok, 15)});
      hindernisse.push_back({x - e, PY - Papier(Dok, 15), x + FB + FS + e, PY});
      const auto frei = [&](float d) {
        const float to = y2 - d - kopf, tu = y2 - d - Papier(Dok, 2.5f);
        if (kreuzt(x + m.BBD, y2, xt - p5, y2 - d - p5, reihe)) return false;
        if (!(tr < reihe.l - 2 * e || tl > reihe.r || tu < reihe.o || to > reihe.u)) return false;
        for (const Kasten& k : hindernisse) {
          if (!(tr < k.l || tl > k.r || tu < k.o || to > k.u)) return false;
        }
        return true;
      };
      // The nearest free place, up or down, 1 mm at a time.
      for (int i = 0; i < 400; ++i) {
        const float d = static_cast<float>(i) * e;
        if (frei(d)) {
          hoch = d;
          break;
        }
        if (i > 0 && frei(-d)) {
          hoch = -d;
          break;
        }
      }
    }
    TextVerweis(Dok, QP, x + m.BBD, y2, xt - p5, y2 - hoch - p5, "", 6, -1);
    QP.SetTextAlign(2);
    QP.DrawText(xt - p5, y2 - hoch - Papier(Dok, 6.5f), stahl);
    QP.DrawText(xt - p5, y2 - hoch - Papier(Dok, 3.5f), stab);
    QP.SetTextAlign(0);

    const float xd = x0 + m.DA;
    int32_t Nummer = 1;
    ZubVerweis(Dok, QP, xd, ya - m.PBA - 30, xd - m.DA - Papier(Dok, 2),
               ya - m.PBA - m.PH - Papier(Dok, 9), Nummer, 6);
    ZubVerweis(Dok, QP, xd - m.gzD / 2, ya - m.PBA - m.PD - 8, xd - m.DA - Papier(Dok, 2),
               ya - m.PBA - m.PH - Papier(Dok, 3), Nummer, 6);
    ZubVerweis(Dok, QP, xd - m.DUS / 2, ya - m.PBA, xd - m.DA - Papier(Dok, 3), ya + Papier(Dok, 6),
               Nummer, 6);
    ZubVerweis(Dok, QP, xd - m.DUS / 2, ya, xd - m.DA - Papier(Dok, 3), ya + Papier(Dok, 12),
               Nummer, 6);

    TextVerweis(Dok, QP, xd + 40, ya - m.PBA - m.PD - 5, xd, ya - m.PBA - m.PH - Papier(Dok, 15),
                "gez. LL " + Det.GetLangLoch(), 6, -1);
    TextVerweis(Dok, QP, xd + 100, ya - m.PBA - m.PH, xd, ya - m.PBA - m.PH - Papier(Dok, 21),
                "H " + R(m.PB) + "/" + R(m.UB) + "/" + R(m.PH) + "/" + R(m.PD), 6, -1);
    if (!m.J) {
      ZubVerweis(Dok, QP, Xs - m.DPA - m.dvD / 2, ya, Xs - m.DPA - Papier(Dok, 3),
                 ya + Papier(Dok, 12), Nummer, 6);
    }
  }
  if (m.J) {
    // The two sections of the pressure point at 1:4.
    SkalierteZeichnung Z(Dok, QP, 0.25f);
    EJ_DPSchnitt(Dok, QP, (PosX + 20) / 0.25f, m.PH + (PosY + 5) / 0.25f, Det);
    EJ_Schnitt(Dok, QP, m.PB + (PosX + 30) / 0.25f, m.PH + (PosY + 5) / 0.25f, Det);
  }
}

void SchraffurSeiteAnlegen(TPdfDokument& Dok, PdfWriter& QP) {
  QP.NewPage();
  SchraffurLinien(Dok, QP);
  Dok.SchraffurSeite = QP.CapturePageEx(QP.PageCount(), 1);
}

void EinspannAnkerBlatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD, const TDetail& d,
                        const TFertigteilEJ& p, int32_t& Seiten, const std::string& GesSeiten) {
  Dok.SeiteBeginnen(QP, Seiten, false);
  // The sheet's own anchor: the one the report's list recorded for the
  // detail (two anchors that differ in what the sheet draws, a cover of
  // their own, get a sheet each), else the panel's anchor of the detail's
  // designation and name (a file can give the anchors of a panel different
  // ones, each its own sheet).
  const TEinspannAnker* a = p.PKE.empty() ? nullptr : p.PKE.front().get();
  const auto k = static_cast<std::size_t>(d.maszgebendesTeil);
  if (d.maszgebendesTeil >= 0 && k < p.PKE.size() && p.PKE[k]->GetAnkerName() == d.Bezeichnung) {
    a = p.PKE[k].get();
  } else {
    for (const auto& e : p.PKE) {
      if (e->GetAnkerName() == d.Bezeichnung && e->DetailName == d.Name) {
        a = e.get();
        break;
      }
    }
  }
  TKundenDaten K;
  if (a != nullptr) {
    K.SetKundenDaten(false, false, 0, a->Material, "");
    K.SetZubehoer(a->Zubehoer, 0);
  }
  Dok.KRahmen_Zeichnen(QP, PD, d, K, karvelo::IntText(Seiten), GesSeiten, true, true);
  if (a == nullptr) return;
  TBetonWand Beton;
  Beton.SetBetonWand("", p.GetDecke(),
                     a->GetLaenge() - a->GetLuftschicht() - a->GetEinbindetiefe() + 20, true, true,
                     false);
  TBetonFT FT;
  FT.SetBetonFT("", p.GetHoehe(), p.GetDicke(), true, true, p.GetRiemchenDicke(), 50, 10);
  EinspannAnkerZeichnen(Dok, QP, 25, 40, 170, 150, *a, FT, Beton, p.Form);
}
