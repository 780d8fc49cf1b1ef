// Assembly drawings: sleeve, compression screw, anchor plate, dowel
// connection pieces.

#include "report/kit/Baugruppen.h"

#include <array>
#include <utility>
#include <vector>

#include "core/Text.h"
#include "model/channel/Schraube.h"
#include "report/kit/Detailteile.h"
#include "report/kit/KitIntern.h"

namespace {

// Sizes of a cast-in sleeve by thread size: neck length and half width, body
// half width, length short / long, cross bar from the mouth short / long,
// cross bar length and thickness.
struct HuelsenMasze {
  const char* Groesse;
  float hd, d, w, lK, lL, hK, hL, us, ud;
};

constexpr std::array<HuelsenMasze, 5> kHuelsen = {{
    {"10", 10, 6, 7, 40, 50, 23.5f, 38.5f, 30, 3},
    {"12", 12, 7, 8, 40, 50, 23.5f, 38.5f, 30, 3},
    {"16", 16, 9, 11, 50, 80, 28.5f, 48.5f, 39, 3},
    {"20", 20, 11, 13.5f, 60, 80, 38, 58, 50, 4},
    {"24", 24, 13, 17, 60, 105, 38, 78, 60, 4},
}};

int32_t Schraubentyp(const std::string& Name) {
  if (karvelo::Contains(Name, "DS3")) return 3;
  if (karvelo::Contains(Name, "DS1")) return 1;
  return 2;
}

// Nominal size for the nut and washer tables: the diameter rounded, 0 when it
// is not a number.
int32_t Groesse(float Durchmesser) { return karvelo::RoundToInt32Or(Durchmesser, 0); }

// The parts of a dowel sleeve designation, cut at every blank, "/" and "x".
std::vector<std::string> Teile(const std::string& Typ) { return karvelo::Split(Typ, " /x"); }

}  // namespace

void Huelse(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float /*Winkel*/,
            const std::string& HuelsenTyp, int32_t Richtung) {
  float hd = 0, d = 0, w = 0, l = 0, h = 0, us = 0, ud = 0;
  for (const HuelsenMasze& m : kHuelsen) {
    const std::size_t at = HuelsenTyp.find(m.Groesse);
    if (at == std::string::npos) continue;
    const bool kurz = at + 2 < HuelsenTyp.size() && HuelsenTyp[at + 2] == 'K';
    hd = m.hd;
    d = m.d;
    w = m.w;
    l = kurz ? m.lK : m.lL;
    h = kurz ? m.hK : m.hL;
    us = m.us;
    ud = m.ud;
    break;
  }
  const bool x = Richtung == 0;
  // (u along the axis, v across) to the page.
  auto X = [&](float u, float v) { return x ? PosX + u : PosX + v; };
  auto Y = [&](float u, float v) { return x ? PosY + v : PosY + u; };
  auto Zug = [&](std::initializer_list<std::pair<float, float>> P, bool zu, int32_t opt) {
    bool erster = true;
    for (const auto& [u, v] : P) {
      if (erster) {
        QP.StartPath(X(u, v), Y(u, v));
        erster = false;
      } else {
        QP.AddLineToPath(X(u, v), Y(u, v));
      }
    }
    if (zu) QP.ClosePath();
    QP.DrawPath(opt);
  };
  auto Strecke = [&](float u1, float v1, float u2, float v2) {
    QP.DrawLine(X(u1, v1), Y(u1, v1), X(u2, v2), Y(u2, v2));
  };

  Dok.SchwarzSolid(QP, 0.25f);
  QP.SetFillColor(1, 1, 1);
  Zug({{0, -d},
       {hd, -d},
       {hd + 2, -w},
       {l, -w},
       {l + 1, -w + 1},
       {l + 1, w - 1},
       {l, w},
       {hd + 2, w},
       {hd, d},
       {0, d}},
      true, 2);
  Strecke(l, -w, l, w);
  if (x) {
    QP.DrawBox(PosX + h, PosY - us / 2, ud, us, 2);
  } else {
    QP.DrawBox(PosX - us / 2, PosY + h, us, ud, 2);
  }
  Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
  Zug({{0, -(d - 2)},
       {hd, -(d - 2)},
       {hd + 2, -(w - 2)},
       {l, -(w - 2)},
       {l, w - 2},
       {hd + 2, w - 2},
       {hd, d - 2},
       {0, d - 2}},
      false, 0);
  Strecke(l - 3, -(w - 2), l - 3, w - 2);
  Dok.SchwarzPunktStrich(QP, 0.2f);
  Strecke(-10, 0, l + 10, 0);
}

void Druckschraube(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                   const TDruckschraube& Det) {
  const int32_t typ = Schraubentyp(Det.GetAnkerName());
  const float D = Det.GetDurchmesser(), Lu = Det.GetLuftschicht(), Ls = Det.GetLaenge();
  const float E3 = Det.GetDS3_Einbindetiefe(), Lk = Det.GetSKV_Laenge();
  const float sk = Det.GetSKV_Schraubtiefe();
  const float n = Det.SKM.GetDicke(), tP = Det.DruckPlatte.GetDicke();
  const float tQ = Det.DS2_DruckPlatte.GetDicke();
  if (typ == 3) {
    Gewindestab(Dok, QP, PosX - E3, PosY, D, Ls, 1, 2, false, false);
  } else {
    Gewindestab(Dok, QP, PosX, PosY, D, tP + Ls + n, 1, 2, false, false);
  }
  UScheibe(Dok, QP, PosX, PosY, Det.DruckPlatte, 1, 2);
  Mutter(Dok, QP, PosX + tP, PosY, Det.SKM, 1, 2, 0);
  if (typ != 1) {
    const float xP = PosX + Lu - tQ;
    UScheibe(Dok, QP, xP, PosY, Det.DS2_DruckPlatte, 1, 2);
    Mutter(Dok, QP, xP, PosY, Det.SKM, -1, 2, Lk);
    if (typ == 3) {
      Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
      QP.DrawBox(xP - Lk, PosY - D / 2, sk, D, 0);
    }
  }
  Dok.SchwarzPunktStrich(QP, 0.2f);
  if (typ == 3) {
    QP.DrawLine(PosX - E3 - 10, PosY, PosX + Lu + 10, PosY);
  } else {
    QP.DrawLine(PosX - 10, PosY, PosX + Lu + 20, PosY);
  }
}

void DruckZugAnker(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                   const TDruckZugAnker& Det) {
  const float pt = Det.GetPDicke(), ph = Det.GetPHoehe(), aW = Det.GetPWandAbstand();
  const float dD = Det.GetDuebel(), dP = Det.GetDorn();
  const float xW = PosX - aW;
  const float yD = PosY + Det.GetDuebelAbstand(), yP = PosY + Det.GetDornAbstand();
  TSechskantMutter nut;
  TUnterlegscheibe scheibe;
  nut.MaszeSetzen(Groesse(dD));
  scheibe.MaszeSetzen(Groesse(dD), "125");

  Dok.SchwarzSolid(QP, 0.25f);
  QP.SetFillColor(1, 1, 1);
  Gewindestab(Dok, QP, xW, yD, dD, pt + aW + 2 * dD, 1, 2, true, false);
  UScheibe(Dok, QP, PosX + pt, yD, scheibe, 1, 2);
  Mutter(Dok, QP, PosX + pt + 3, yD, nut, 1, 2, 0);
  nut.MaszeSetzen(Groesse(dP));
  Gewindestab(Dok, QP, xW, yP, dP, pt + aW + dP, 1, 2, false, true);
  Mutter(Dok, QP, PosX + pt + dP, yP, nut, 1, 2, 0);
  QP.DrawBox(PosX, PosY, pt, ph, 2);
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(xW - 10, yD, PosX + pt + 2 * dD + 10, yD);
  QP.DrawLine(xW, yP, PosX + pt + 2 * dP, yP);
}

void DruckZugAnkerFront(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                        const TDruckZugAnker& Det) {
  const float pb = Det.GetPBreite(), ph = Det.GetPHoehe();
  const float dD = Det.GetDuebel(), dP = Det.GetDorn();
  const float yD = PosY + Det.GetDuebelAbstand(), yP = PosY + Det.GetDornAbstand();
  const float xm = PosX + pb / 2, ym = PosY + ph - Det.GetDSAbstand();
  Dok.SchwarzSolid(QP, 0.25f);
  QP.SetFillColor(1, 1, 1);
  QP.DrawBox(PosX, PosY, pb, ph, 2);
  QP.DrawCircle(xm, yP, dP / 2, 2);
  QP.DrawCircle(xm, yD, (dD + 2) / 2, 2);
  const float b = Det.GetLanglochBreite() / 2, c = Det.GetLanglochLaenge() / 2 - b;
  if (b > 0 && c > 0) {
    // A vertical slot whose half circles bulge away from its middle.
    QP.StartPath(xm - b, ym - c);
    QP.AddLineToPath(xm - b, ym + c);
    QP.AddArcToPath(xm, ym + c, -180);
    QP.AddLineToPath(xm + b, ym - c);
    QP.AddArcToPath(xm, ym - c, -180);
    QP.ClosePath();
    QP.DrawPath(2);
  }
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(xm, PosY + ph + 10, xm, PosY - 10);
  const float D = Det.GetDurchmesser();
  QP.DrawLine(xm - D, ym, xm + D, ym);
  QP.DrawLine(xm - dP, yP, xm + dP, yP);
  QP.DrawLine(xm - dD, yD, xm + dD, yD);
}

void VD_Bewehrung(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Durchmesser,
                  float AbstX, float AbstY) {
  Dok.SchwarzSolid(QP, 0.2f);
  QP.SetFillColor(1, 1, 1);
  const float r = Durchmesser / 2;
  QP.DrawCircle(PosX - AbstX, PosY - AbstY, r, 2);
  QP.DrawCircle(PosX + AbstX, PosY - AbstY, r, 2);
  QP.DrawCircle(PosX + AbstX, PosY + AbstY, r, 2);
  QP.DrawCircle(PosX - AbstX, PosY + AbstY, r, 2);
}

float VD_Huelse(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                const std::string& Typ) {
  Dok.SchwarzSolid(QP, 0.2f);
  QP.SetFillColor(1, 1, 1);
  const std::vector<std::string> t = Teile(Typ);
  float l = 0, d = 0;
  if (t.size() < 2 || !karvelo::kit::Zahl(t[t.size() - 1], l) ||
      !karvelo::kit::Zahl(t[t.size() - 2], d)) {
    return 0;
  }
  d += 1;
  QP.DrawBox(PosX - d, PosY - 3, 2 * d, 3, 2);
  QP.DrawBox(PosX - d / 2, PosY - l, d, l, 2);
  return l;
}

float VD_MoertelHuelse(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                       const std::string& Typ) {
  Dok.SchwarzSolid(QP, 0.2f);
  QP.SetFillColor(1, 1, 1);
  const std::vector<std::string> t = Teile(Typ);
  float l = 0, d = 0;
  if (t.size() < 2 || !karvelo::kit::Zahl(t[t.size() - 1], l)) return 0;
  const bool dritter = t.size() >= 3 && karvelo::kit::Zahl(t[t.size() - 3], d);
  if (!dritter && !karvelo::kit::Zahl(t[t.size() - 2], d)) return 0;
  QP.DrawBox(PosX - d / 2, PosY, d, l, 2);
  return l;
}
