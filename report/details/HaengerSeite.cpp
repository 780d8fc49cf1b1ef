// The parts of a panel hanger in side view.

#include "report/details/HaengerSeite.h"

#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "graphics/scripts/SkriptMasze.h"
#include "report/details/DetailIntern.h"
#include "report/details/HaengerIntern.h"
#include "report/kit/Detailteile.h"
#include "report/kit/KitIntern.h"
#include "report/kit/Zeichenkit.h"

using karvelo::Contains;
using karvelo::details::Pfad;
using karvelo::kit::LinienStil;
using karvelo::kit::Papier;

namespace karvelo::details {

std::string R(float v) { return Runden(v, 0); }

}  // namespace karvelo::details

namespace karvelo::details {

std::string Skript(const THaengezuganker& Det, std::size_t Slot) {
  if (Slot >= Det.Dateien.size() || Det.Dateien[Slot].empty()) return std::string();
  // The script set that goes with the report's number style.
  return SkriptsatzZu(Dezimaltrenner()) + Det.Dateien[Slot];
}

bool IstA(const THaengezuganker& Det) { return Contains(Det.GetAnkerTyp(true), "A"); }
bool Ist2(const THaengezuganker& Det) { return Contains(Det.GetAnkerTyp(true), "2"); }

int32_t Gewinde(float D) { return karvelo::RoundToInt32Or(D, 0); }

namespace {

// Runs a script reader; false when the script is missing or cannot be read.
template <class F>
bool Lesen(F&& Leser) {
  try {
    Leser();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool H1Lesen(const THaengezuganker& Det, std::size_t Slot, H1Masze& m) {
  return Lesen(
      [&] { HZ_H1_DatenLaden(m.Oben, m.Unten, m.Tiefe, m.Breite, m.BlDicke, Skript(Det, Slot)); });
}

bool H1ALesen(const THaengezuganker& Det, H1AMasze& m) {
  return Lesen([&] {
    HZ_H1A_DatenLaden(m.Laenge, m.Ueberstand, m.Breite, m.BlDicke, m.WinkelBreite, m.WinkelBl,
                      Skript(Det, 1));
  });
}

bool H2Lesen(const THaengezuganker& Det, H2Masze& m) {
  return Lesen([&] {
    HZ_H2_DatenLaden(m.Oben, m.Unten, m.Tiefe, m.Breite, m.BlDicke, m.LLBreite, m.LLAbstand,
                     Skript(Det, 1));
  });
}

bool SkriptLesen(const std::function<void()>& Leser) { return Lesen(Leser); }

}  // namespace karvelo::details

using namespace karvelo::details;

namespace {

// The thread diameter an accessory slot names, or -1 when the slot is empty.
float SlotDurchmesser(const THaengezuganker& Det, std::size_t Slot) {
  if (Slot >= Det.Zubehoer.size() || !Det.Zubehoer[Slot].has_value()) return -1;
  return Det.Zubehoer[Slot]->Durchmesser();
}

// The point at distance s from (x, y) along (CosX, SinX).
struct Achse {
  float x, y, CosX, SinX;
  float X(float s) const { return x + s * CosX; }
  float Y(float s) const { return y + s * SinX; }
};

}  // namespace

void HZ_Steigung(float Hoehe, float Breite, float& SinX, float& CosX) {
  const float Winkel = static_cast<float>(std::atan2(static_cast<double>(Hoehe), Breite));
  SinX = static_cast<float>(std::sin(static_cast<double>(Winkel)));
  CosX = static_cast<float>(std::cos(static_cast<double>(Winkel)));
}

float HZ_Versatz(const THaengezuganker& Det) {
  if (!IstA(Det)) return 0;
  H1AMasze m;
  if (!H1ALesen(Det, m)) return 0;
  return m.BlDicke / 2 + m.WinkelBl;
}

float HZ_DuebelOben(const THaengezuganker& Det) {
  const float d = SlotDurchmesser(Det, 1);
  return d >= 0 ? d : Det.GetDurchmesser();
}

float HZ_DuebelUnten(const THaengezuganker& Det) {
  float d = SlotDurchmesser(Det, 4);
  if (d < 0) d = SlotDurchmesser(Det, 3);
  return d >= 0 ? d : Det.GetDurchmesser();
}

float HZ_DuebelEinbauteil(const THaengezuganker& Det) {
  const float d = HZ_DuebelUnten(Det);
  return d > 0 ? d : Det.GetDurchmesser();
}

bool HZ_VerbindungLesen(const THaengezuganker& Det, bool Oben, HZVerbindungsMasze& M) {
  M = HZVerbindungsMasze();
  if (Oben && IstA(Det)) {
    return SkriptLesen([&] {
      HZ_HVA_DatenLaden(M.Abstand, M.Laenge, M.Breite, M.BlDicke, M.Innen, M.Oben, M.RAbstand,
                        M.RLaenge, M.RDurchmesser, M.RBlDicke, Skript(Det, 2));
    });
  }
  return SkriptLesen([&] {
    HZ_HV_DatenLaden(M.Abstand, M.Laenge, M.Breite, M.BlDicke, M.Innen, M.RAbstand, M.RLaenge,
                     M.RDurchmesser, M.RBlDicke, Skript(Det, Oben ? 2 : 4));
  });
}

float HZ_RohrAbstand(const HZVerbindungsMasze& M, float D) {
  return M.Abstand + M.Laenge - M.RLaenge - 2 * D;
}

void HZ_Schraube(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Durchmesser,
                 int32_t Richtung, int32_t Linie) {
  const int32_t g = Gewinde(Durchmesser);
  TSechskantMutter SKM;
  SKM.MaszeSetzen(g);
  TUnterlegscheibe US;
  US.MaszeSetzen(g, "125");
  const float L = 2 * Durchmesser, t = US.GetDicke();
  if (Richtung == 1) {
    Gewindestab(Dok, QP, PosX, PosY, Durchmesser, L, 1, Linie, true, false);
    Mutter(Dok, QP, PosX + t, PosY, SKM, 1, Linie, 0);
    UScheibe(Dok, QP, PosX, PosY, US, 1, Linie);
  } else if (Richtung == -1) {
    Gewindestab(Dok, QP, PosX - L, PosY, Durchmesser, L, 1, Linie, false, true);
    Mutter(Dok, QP, PosX - t, PosY, SKM, -1, Linie, 0);
    UScheibe(Dok, QP, PosX - t, PosY, US, 1, Linie);
  } else if (Richtung > 0) {
    Gewindestab(Dok, QP, PosX, PosY, Durchmesser, L, 2, Linie, true, false);
    Mutter(Dok, QP, PosX, PosY + t, SKM, 2, Linie, 0);
    UScheibe(Dok, QP, PosX, PosY, US, 2, Linie);
  } else {
    Gewindestab(Dok, QP, PosX, PosY - L, Durchmesser, L, 2, Linie, false, true);
    Mutter(Dok, QP, PosX, PosY - t, SKM, -2, Linie, 0);
    UScheibe(Dok, QP, PosX, PosY - t, US, 2, Linie);
  }
}

void HZ_KastenWinkel(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float SinX,
                     float CosX, float Laenge, float Breite, int32_t Linie, float Abst) {
  const int32_t opt = LinienStil(Dok, QP, Linie);
  const float nx = -SinX * Breite, ny = CosX * Breite;  // Breite across the axis
  const float lx = CosX * Laenge, ly = SinX * Laenge;   // Laenge along it
  Pfad(QP)
      .P(PosX + nx, PosY + ny)
      .P(PosX - nx, PosY - ny)
      .P(PosX - nx + lx, PosY - ny + ly)
      .P(PosX + nx + lx, PosY + ny + ly)
      .Zu(opt);
  if (Abst != 0 && Linie == 2) {
    Dok.SchwarzSolid(QP, 0.2f);
    const float b = Breite - (Breite < 0 ? -Abst : Abst);
    for (const float s : {b, -b}) {
      const float ax = -SinX * s, ay = CosX * s;
      QP.DrawLine(PosX + ax, PosY + ay, PosX + ax + lx, PosY + ay + ly);
    }
  }
}

void HZ_MutterWinkel(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float SinX,
                     float CosX, const TSechskantMutter& SKM, int32_t Linie) {
  int32_t opt = 2;
  if (Linie <= 2) opt = LinienStil(Dok, QP, Linie, 1.0f);
  const float a = SKM.GetDurchmesser(), h = SKM.GetDicke();
  const float c = a / 2, k = c - a / 8, e = 0.1f * h, q = a / 4;
  // A point P + v n + w u, with u along the axis and n = (-SinX, CosX) across it.
  auto X = [&](float v, float w) { return PosX - v * SinX + w * CosX; };
  auto Y = [&](float v, float w) { return PosY + v * CosX + w * SinX; };
  Pfad(QP)
      .P(X(k, 0), Y(k, 0))
      .P(X(c, e), Y(c, e))
      .P(X(c, h - e), Y(c, h - e))
      .P(X(k, h), Y(k, h))
      .P(X(-k, h), Y(-k, h))
      .P(X(-c, h - e), Y(-c, h - e))
      .P(X(-c, e), Y(-c, e))
      .P(X(-k, 0), Y(-k, 0))
      .Zu(opt);
  Pfad(QP)
      .P(X(k, 0), Y(k, 0))
      .P(X(q, e), Y(q, e))
      .P(X(0, 0), Y(0, 0))
      .P(X(-q, e), Y(-q, e))
      .P(X(-k, 0), Y(-k, 0))
      .Offen(0);
  Pfad(QP)
      .P(X(k, h), Y(k, h))
      .P(X(q, h - e), Y(q, h - e))
      .P(X(0, h), Y(0, h))
      .P(X(-q, h - e), Y(-q, h - e))
      .P(X(-k, h), Y(-k, h))
      .Offen(0);
  QP.DrawLine(X(q, h - e), Y(q, h - e), X(q, e), Y(q, e));
  QP.DrawLine(X(-q, h - e), Y(-q, h - e), X(-q, e), Y(-q, e));
}

void HZ_Oben(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
             const THaengezuganker& Det, float& Versatz, float& DuebelVersatz, bool Tiefenkette) {
  const float D = HZ_DuebelOben(Det);
  if (IstA(Det)) {
    H1AMasze m;
    if (!H1ALesen(Det, m)) return;
    const float Tiefe = m.Laenge, Oben = m.Ueberstand, Bl = m.BlDicke, Wb = m.WinkelBreite,
                Wbl = m.WinkelBl;
    HZ_Schraube(Dok, QP, PosX - Tiefe, PosY - Wbl - Bl, D, -2, 2);
    TUnterlegscheibe US;
    US.MaszeSetzen(Gewinde(D), "125");
    UScheibe(Dok, QP, PosX - Tiefe, PosY - US.GetDicke(), US, 2, 2);
    // The top plate bends down towards the connection at its end.
    Pfad(QP)
        .P(PosX - Tiefe - Oben, PosY - Wbl)
        .P(PosX - Tiefe - Oben, PosY - Wbl - Bl)
        .P(PosX, PosY - Wbl - Bl)
        .Bogen(PosX, PosY - Wbl + Bl, 70)
        .Offen(0);
    Pfad(QP)
        .P(PosX - Tiefe - Oben, PosY - Wbl)
        .P(PosX, PosY - Wbl)
        .Bogen(PosX, PosY - Wbl + Bl, 70)
        .Offen(0);
    Pfad(QP)
        .P(PosX - Wbl, PosY)
        .P(PosX - Wb + Wbl, PosY)
        .P(PosX - Wb + Wbl, PosY - Wbl)
        .P(PosX - Wbl, PosY - Wbl)
        .Bogen(PosX - Wbl, PosY + Wbl, 90)
        .P(PosX + Wbl, PosY + Wb - Wbl)
        .P(PosX, PosY + Wb - Wbl)
        .P(PosX, PosY + Wbl)
        .Bogen(PosX - Wbl, PosY + Wbl, -90)
        .Zu(2);
    Dok.SchwarzPunktStrich(QP, 0.2f);
    QP.DrawLine(PosX - Tiefe, PosY - Papier(Dok, 10), PosX - Tiefe, PosY + Papier(Dok, 10));
    Dok.SchwarzSolid(QP, 0.2f);
    if (Tiefenkette) {
      MaszketteWaagerecht(Dok, QP, PosX - Tiefe, PosY - Papier(Dok, 15), Tiefe, 0, "", "", 6, 7,
                          false, 1);
    }
    DuebelVersatz = Tiefe;
    Versatz = Bl / 2 + Wbl;
    return;
  }
  float b = 0;
  if (Ist2(Det)) {
    H2Masze m;
    if (!H2Lesen(Det, m)) return;
    b = m.BlDicke;
    const float Oben = m.Oben, Unten = m.Unten, Tiefe = m.Tiefe;
    Dok.SchwarzSolid(QP, 0.25f);
    QP.SetFillColor(1, 1, 1);
    Pfad(QP)
        .P(PosX, PosY - Oben + 2 * b)
        .Bogen(PosX + 2 * b, PosY - Oben + 2 * b, 90)
        .P(PosX + Tiefe, PosY - Oben)
        .P(PosX + Tiefe, PosY - Oben + b)
        .P(PosX + 2 * b, PosY - Oben + b)
        .Bogen(PosX + 2 * b, PosY - Oben + 2 * b, -90)
        .P(PosX + b, PosY + Oben - 2 * b)
        .Bogen(PosX + 2 * b, PosY + Oben - 2 * b, -90)
        .P(PosX + Tiefe, PosY + Oben - b)
        .P(PosX + Tiefe, PosY + Oben)
        .P(PosX + 2 * b, PosY + Oben)
        .Bogen(PosX + 2 * b, PosY + Oben - 2 * b, 90)
        .Zu(2);
    QP.DrawLine(PosX + Tiefe, PosY - Oben, PosX + Tiefe, PosY + Oben);
    Pfad(QP)
        .Punkte({{PosX, PosY + Oben},
                 {PosX + Tiefe, PosY + Oben},
                 {PosX + Tiefe, PosY - Unten},
                 {PosX, PosY - Unten}})
        .Zu(2);
    Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
    QP.DrawLine(PosX + b, PosY - Unten, PosX + b, PosY + Oben);
    HZ_Schraube(Dok, QP, PosX + b, PosY, D, 1, 2);
  } else {
    H1Masze m;
    if (!H1Lesen(Det, 1, m)) return;
    b = m.BlDicke;
    HZ_Schraube(Dok, QP, PosX + b, PosY, D, 1, 2);
    Dok.SchwarzSolid(QP, 0.25f);
    QP.SetFillColor(1, 1, 1);
    Pfad(QP)
        .Punkte({{PosX, PosY},
                 {PosX + m.Tiefe - 5, PosY},
                 {PosX + m.Tiefe, PosY + 5},
                 {PosX + m.Tiefe, PosY - m.Unten},
                 {PosX, PosY - m.Unten}})
        .Zu(2);
    Pfad(QP)
        .Punkte({{PosX, PosY}, {PosX, PosY - m.Oben}, {PosX + b, PosY - m.Oben}, {PosX + b, PosY}})
        .Zu(2);
    Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
    QP.DrawLine(PosX + b, PosY - m.Unten, PosX + b, PosY);
    HZ_Schraube(Dok, QP, PosX + b, PosY, D, 1, 0);
  }
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(PosX - Papier(Dok, 10), PosY, PosX + Papier(Dok, 10), PosY);
  DuebelVersatz = b;
  Versatz = 0;
}

void HZ_Unten(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
              const THaengezuganker& Det, float& DuebelVersatz) {
  H1Masze m;
  if (!H1Lesen(Det, 3, m)) return;
  const float b = m.BlDicke, D = HZ_DuebelUnten(Det);
  HZ_Schraube(Dok, QP, PosX - b, PosY, D, -1, 2);
  Dok.SchwarzSolid(QP, 0.25f);
  QP.SetFillColor(1, 1, 1);
  Pfad(QP)
      .Punkte({{PosX, PosY},
               {PosX - m.Tiefe + 5, PosY},
               {PosX - m.Tiefe, PosY - 5},
               {PosX - m.Tiefe, PosY + m.Unten},
               {PosX, PosY + m.Unten}})
      .Zu(2);
  Pfad(QP)
      .Punkte({{PosX, PosY}, {PosX, PosY + m.Oben}, {PosX - b, PosY + m.Oben}, {PosX - b, PosY}})
      .Zu(2);
  Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
  QP.DrawLine(PosX - b, PosY + m.Unten, PosX - b, PosY);
  HZ_Schraube(Dok, QP, PosX - b, PosY, D, -1, 0);
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(PosX - Papier(Dok, 10), PosY, PosX + Papier(Dok, 10), PosY);
  DuebelVersatz = b;
}

void HZ_Verbindung(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Hoehe,
                   float Luftschicht, const THaengezuganker& Det) {
  HZVerbindungsMasze o, u;
  if (!HZ_VerbindungLesen(Det, true, o) || !HZ_VerbindungLesen(Det, false, u)) return;
  float SinX = 0, CosX = 1;
  HZ_Steigung(Hoehe, Luftschicht, SinX, CosX);
  const float D = Det.GetDurchmesser();
  TSechskantMutter SKM;
  SKM.MaszeSetzen(Gewinde(D));
  const float h = SKM.GetDicke();
  const Achse P{PosX, PosY, CosX, SinX};
  // Q(s): from the lower end back along the axis.
  const Achse Q{PosX + Luftschicht, PosY + Hoehe, -CosX, -SinX};

  HZ_KastenWinkel(Dok, QP, P.X(o.RAbstand), P.Y(o.RAbstand), SinX, CosX, o.RLaenge,
                  o.RDurchmesser / 2, 2, 0);
  HZ_KastenWinkel(Dok, QP, P.X(o.RAbstand - 3), P.Y(o.RAbstand - 3), SinX, CosX, 3, D, 2, 0);
  HZ_MutterWinkel(Dok, QP, P.X(o.RAbstand - 3 - h), P.Y(o.RAbstand - 3 - h), SinX, CosX, SKM, 2);
  HZ_KastenWinkel(Dok, QP, P.X(o.Abstand), P.Y(o.Abstand), SinX, CosX, o.Laenge, o.BlDicke / 2, 2,
                  0);

  HZ_KastenWinkel(Dok, QP, Q.X(u.RAbstand), Q.Y(u.RAbstand), SinX, CosX, -u.RLaenge,
                  -u.RDurchmesser / 2, 2, 0);
  HZ_KastenWinkel(Dok, QP, Q.X(u.RAbstand - 3), Q.Y(u.RAbstand - 3), SinX, CosX, -3, -D, 2, 0);
  HZ_MutterWinkel(Dok, QP, Q.X(u.RAbstand - 3), Q.Y(u.RAbstand - 3), SinX, CosX, SKM, 2);
  const float r2 = u.RAbstand + u.RLaenge;
  HZ_KastenWinkel(Dok, QP, Q.X(r2), Q.Y(r2), SinX, CosX, -3, -D, 2, 0);
  HZ_MutterWinkel(Dok, QP, Q.X(r2 + 3 + h), Q.Y(r2 + 3 + h), SinX, CosX, SKM, 2);
  HZ_KastenWinkel(Dok, QP, Q.X(u.Abstand), Q.Y(u.Abstand), SinX, CosX, -u.Laenge, -u.BlDicke / 2, 2,
                  0);

  const float aO = HZ_RohrAbstand(o, D), aU = HZ_RohrAbstand(u, D);
  const float L = std::hypot(Luftschicht, Hoehe) - aO - aU;
  HZ_KastenWinkel(Dok, QP, P.X(aO), P.Y(aO), SinX, CosX, L, D / 2, 0, 0);
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(PosX, PosY, PosX + Luftschicht, PosY + Hoehe);
}

void HZ_Gewindestange(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Hoehe,
                      float Luftschicht, const THaengezuganker& Det) {
  HZVerbindungsMasze o, u;
  if (!HZ_VerbindungLesen(Det, true, o) || !HZ_VerbindungLesen(Det, false, u)) return;
  float SinX = 0, CosX = 1;
  HZ_Steigung(Hoehe, Luftschicht, SinX, CosX);
  const float D = Det.GetDurchmesser();
  const float aO = HZ_RohrAbstand(o, D), aU = HZ_RohrAbstand(u, D);
  const float L = std::hypot(Luftschicht, Hoehe) - aO - aU;
  HZ_KastenWinkel(Dok, QP, PosX + aO * CosX, PosY + aO * SinX, SinX, CosX, L, D / 2, 2, 2);
}

void HZ_Einbauteil(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Unten,
                   const THaengezuganker& Det, float& px, float& py) {
  float Hoehe = 0, Breite = 0, Oeffnung = 0, b = 0, BolzenD = 0, BolzenL = 0, BKopfD = 0,
        BKopfH = 0;
  std::vector<TPunkt> K;
  int32_t Typ = 0;
  float BD = 0, BA = 0, BH = 0, BU = 0;
  if (!SkriptLesen([&] {
        HZ_HE_DatenLaden(Hoehe, Breite, Oeffnung, b, BolzenD, BolzenL, BKopfD, BKopfH, K, Typ,
                         Skript(Det, 5));
        HZ_HEB_DatenLaden(BD, BA, BH, BU, Skript(Det, 8));
      })) {
    return;
  }
  Dok.SchwarzSolid(QP, 0.25f);
  QP.SetFillColor(1, 1, 1);
  if (K.size() >= 7) {
    const float Mx = (K[0].X + K[6].X) / 2, My = (K[0].Y + K[6].Y) / 2;
    Pfad s(QP);
    for (std::size_t i = 0; i < 7; ++i) s.P(PosX + K[i].X, PosY + K[i].Y);
    s.Bogen(PosX + Mx, PosY + My, 180).Zu(2);
    QP.DrawCircle(PosX + Mx, PosY + My, BD, 0);

    const float d = BD;
    float SinX = 0, CosX = 1;
    HZ_Steigung(BH - My, BA - Mx, SinX, CosX);
    Pfad(QP)
        .P(PosX + BA - d / 2, PosY + Unten)
        .P(PosX + BA - d / 2, PosY + BH + (d / 2) * CosX)
        .P(PosX + Mx - (d / 2) * SinX, PosY + My + (d / 2) * CosX)
        .Bogen(PosX + Mx, PosY + My, 180)
        .P(PosX + BA + d / 2, PosY + BH)
        .P(PosX + BA + d / 2, PosY + Unten)
        .Zu(2);
    px = BA;
    py = BH;
  }

  if (Typ == 1) {
    Pfad(QP)
        .P(PosX, PosY - Breite + 2 * b)
        .Bogen(PosX + 2 * b, PosY - Breite + 2 * b, 90)
        .P(PosX + Hoehe - 2 * b, PosY - Breite)
        .Bogen(PosX + Hoehe - 2 * b, PosY - Breite + 2 * b, 90)
        .P(PosX + Hoehe, PosY + Breite - 2 * b)
        .Bogen(PosX + Hoehe - 2 * b, PosY + Breite - 2 * b, 90)
        .P(PosX + 2 * b, PosY + Breite)
        .Bogen(PosX + 2 * b, PosY + Breite - 2 * b, 90)
        .P(PosX, PosY + Oeffnung)
        .P(PosX + b, PosY + Oeffnung)
        .P(PosX + b, PosY + Breite - 2 * b)
        .Bogen(PosX + 2 * b, PosY + Breite - 2 * b, -90)
        .P(PosX + Hoehe - 2 * b, PosY + Breite - b)
        .Bogen(PosX + Hoehe - 2 * b, PosY + Breite - 2 * b, -90)
        .P(PosX + Hoehe - b, PosY - Breite + 2 * b)
        .Bogen(PosX + Hoehe - 2 * b, PosY - Breite + 2 * b, -90)
        .P(PosX + 2 * b, PosY - Breite + b)
        .Bogen(PosX + 2 * b, PosY - Breite + 2 * b, -90)
        .P(PosX + b, PosY - Oeffnung)
        .P(PosX, PosY - Oeffnung)
        .Zu(2);
    QP.DrawBox(PosX + Hoehe, PosY - BolzenD / 2, BolzenL, BolzenD, 2);
    QP.DrawBox(PosX + Hoehe + BolzenL, PosY - BKopfD / 2, BKopfH, BKopfD, 2);
  } else {
    Pfad(QP)
        .P(PosX, PosY - Oeffnung)
        .P(PosX + b, PosY - Oeffnung)
        .P(PosX + b, PosY + Hoehe - 2 * b)
        .Bogen(PosX + 2 * b, PosY + Hoehe - 2 * b, -90)
        .P(PosX + Breite, PosY + Hoehe - b)
        .P(PosX + Breite, PosY + Hoehe)
        .P(PosX + 2 * b, PosY + Hoehe)
        .Bogen(PosX + 2 * b, PosY + Hoehe - 2 * b, 90)
        .Zu(2);
    QP.DrawBox(PosX + b, PosY - BolzenD / 2, BolzenL, BolzenD, 2);
    QP.DrawBox(PosX + b + BolzenL, PosY - BKopfD / 2, BKopfH, BKopfD, 2);
    TSechskantMutter SKM;
    SKM.MaszeSetzen(Gewinde(HZ_DuebelEinbauteil(Det)));
    Mutter(Dok, QP, PosX + b, PosY, SKM, 1, 2, 0);
  }
}
