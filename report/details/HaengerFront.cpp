// The parts of a panel hanger in front view.

#include "report/details/HaengerFront.h"

#include <cmath>

#include "core/Text.h"
#include "report/details/DetailIntern.h"
#include "report/details/HaengerIntern.h"
#include "report/details/HaengerSeite.h"
#include "report/kit/KitIntern.h"
#include "report/kit/Zeichenkit.h"

using karvelo::Contains;
using karvelo::details::Pfad;
using karvelo::details::R;
using karvelo::kit::Papier;
using namespace karvelo::details;

namespace {

// Style of the leaning pieces: Linie 0 hidden (outline only), else visible
// (filled white and outlined). Returns the draw option.
int32_t RundStil(const TPdfDokument& Dok, PdfWriter& QP, int32_t Linie) {
  if (Linie == 0) {
    Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
    return 0;
  }
  Dok.SchwarzSolid(QP, 0.25f);
  QP.SetFillColor(1, 1, 1);
  return 2;
}

void Sichtbar(const TPdfDokument& Dok, PdfWriter& QP) {
  Dok.SchwarzSolid(QP, 0.25f);
  QP.SetFillColor(1, 1, 1);
}

// A callout text left of the leader's end.
void Verweis(const TPdfDokument& Dok, PdfWriter& QP, float x1, float y1, float x2, float y2,
             const std::string& Text) {
  TextVerweis(Dok, QP, x1, y1, x2, y2, Text, 6, -1);
}

// The short connection form: the letter after "Verb" in the script name of
// slot 2 is a "K".
bool KurzeVerbindung(const THaengezuganker& Det) {
  const std::string name = karvelo::ToLowerAscii(Skript(Det, 2));
  const std::size_t i = name.find("verb");
  return i != std::string::npos && i + 4 < name.size() && name[i + 4] == 'k';
}

}  // namespace

std::string HZFront_Bezeichnung(const THaengezuganker& Det, bool Oben) {
  std::string bez = "PK-HO";
  if (Oben) {
    bez += Ist2(Det) ? "2" : "1";
    if (IstA(Det)) bez += "A";
  } else {
    bez += "1";
  }
  if (KurzeVerbindung(Det)) bez += "K";
  return bez;
}

void HZFront_Rund(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float SinX,
                  float CosX, float Laenge, float Breite, float BlDicke, int32_t Linie,
                  float Abst) {
  const int32_t opt = RundStil(Dok, QP, Linie);
  const float yE = PosY + Laenge * SinX;
  if (opt == 2) QP.DrawBox(PosX - Breite, PosY, 2 * Breite, Laenge * SinX, 1);
  QP.DrawLine(PosX - Breite, PosY, PosX - Breite, yE);
  QP.DrawLine(PosX + Breite, PosY, PosX + Breite, yE);
  QP.DrawEllipticArc(PosX, PosY, 2 * Breite, 2 * Breite * CosX, -90, 90, 0, opt);
  const float innen = 2 * (Breite - BlDicke);
  if (Abst == 0) {
    QP.DrawEllipse(PosX, yE, 2 * Breite, 2 * Breite * CosX, opt);
    if (BlDicke > 0) QP.DrawEllipse(PosX, yE, innen, innen * CosX, opt);
  }
  Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
  QP.DrawEllipticArc(PosX, PosY, 2 * Breite, 2 * Breite * CosX, 90, 270, 0, 0);
  if (BlDicke > 0) QP.DrawEllipse(PosX, PosY, innen, innen * CosX, 0);
}

void HZFront_MutterWinkel(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                          float SinX, float CosX, const TSechskantMutter& SKM, int32_t Linie) {
  int32_t opt = 2;
  if (Linie == 0) {
    Dok.SchwarzStrichel(QP, 0.2f, 1.0f);
    opt = 0;
  } else if (Linie < 3) {
    Sichtbar(Dok, QP);
  }
  const float a = SKM.GetDurchmesser(), h = SKM.GetDicke();
  const float q = a / 4, hy = 0.4333f * a * CosX, hs = h * SinX;
  Pfad(QP)
      .Punkte({{PosX + q, PosY - hy},
               {PosX - q, PosY - hy},
               {PosX - a / 2, PosY},
               {PosX - a / 2, PosY + hs},
               {PosX - q, PosY + hs + hy},
               {PosX + q, PosY + hs + hy},
               {PosX + a / 2, PosY + hs},
               {PosX + a / 2, PosY}})
      .Zu(opt);
  Pfad(QP)
      .Punkte({{PosX + a / 2, PosY + hs},
               {PosX + q, PosY + hs - hy},
               {PosX - q, PosY + hs - hy},
               {PosX - a / 2, PosY + hs}})
      .Offen(0);
  QP.DrawLine(PosX - q, PosY - hy, PosX - q, PosY + hs - hy);
  QP.DrawLine(PosX + q, PosY - hy, PosX + q, PosY + hs - hy);
}

void HZFront_Blech(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float SinX,
                   float CosX, float Laenge, float Breite, float Dicke, float Rohr,
                   float RohrLaenge, float Innen, float Oben, const std::string& Typ,
                   int32_t Linie) {
  const int32_t o = RundStil(Dok, QP, Linie);
  const float y0 = PosY - (Dicke / 2) * CosX, y1 = PosY + (Dicke / 2) * CosX, S = SinX;
  const float L = Laenge, RL = RohrLaenge;
  auto Gestrichelt = [&] { Dok.SchwarzStrichel(QP, 0.2f, 1.5f); };
  auto Stil = [&] { RundStil(Dok, QP, Linie); };
  if (Contains(Typ, "O") && Contains(Typ, "A")) {
    Pfad(QP)
        .Punkte({{PosX - Breite, y0},
                 {PosX + Breite, y0},
                 {PosX + Breite, y1 + (L - 10) * S},
                 {PosX + Breite - 10, y1 + L * S},
                 {PosX + Rohr, y1 + L * S},
                 {PosX + Rohr, y0 + (L - RL) * S},
                 {PosX + Innen, y0 + (L - RL) * S},
                 {PosX + Innen, y0 + Oben * S},
                 {PosX - Innen, y0 + Oben * S},
                 {PosX - Innen, y0 + (L - RL) * S},
                 {PosX - Rohr, y0 + (L - RL) * S},
                 {PosX - Rohr, y1 + L * S},
                 {PosX - Breite + 10, y1 + L * S},
                 {PosX - Breite, y1 + (L - 10) * S}})
        .Zu(o);
    QP.DrawLine(PosX - Innen, y1 + Oben * S, PosX + Innen, y1 + Oben * S);
    for (const float sg : {-1.0f, 1.0f}) {
      QP.DrawLine(PosX + sg * (Breite - 10), y0 + L * S, PosX + sg * Rohr, y0 + L * S);
      QP.DrawLine(PosX + sg * (Breite - 10), y0 + L * S, PosX + sg * Breite, y0 + (L - 10) * S);
    }
    Gestrichelt();
    QP.DrawLine(PosX - Breite, PosY + Dicke, PosX + Breite, PosY + Dicke);
    for (const float sg : {-1.0f, 1.0f}) {
      QP.DrawLine(PosX + sg * Innen, y1 + (L - RL) * S, PosX + sg * Rohr, y1 + (L - RL) * S);
    }
  } else if (Contains(Typ, "O")) {
    for (const float sg : {-1.0f, 1.0f}) {
      Stil();
      Pfad(QP)
          .Punkte({{PosX + sg * Breite, y0},
                   {PosX + sg * Innen, y0},
                   {PosX + sg * Innen, y0 + (L - RL) * S},
                   {PosX + sg * Rohr, y0 + (L - RL) * S},
                   {PosX + sg * Rohr, y1 + L * S},
                   {PosX + sg * (Breite - 10), y1 + L * S},
                   {PosX + sg * Breite, y1 + (L - 10) * S}})
          .Zu(o);
      QP.DrawLine(PosX + sg * (Breite - 10), y0 + L * S, PosX + sg * Rohr, y0 + L * S);
      QP.DrawLine(PosX + sg * (Breite - 10), y0 + L * S, PosX + sg * Breite, y0 + (L - 10) * S);
      Gestrichelt();
      QP.DrawLine(PosX + sg * Breite, y1, PosX + sg * Innen, y1);
      QP.DrawLine(PosX + sg * Innen, y1 + (L - RL) * S, PosX + sg * Rohr, y1 + (L - RL) * S);
    }
  } else {
    for (const float sg : {-1.0f, 1.0f}) {
      Stil();
      Pfad(QP)
          .Punkte({{PosX + sg * Breite, y1},
                   {PosX + sg * Innen, y1},
                   {PosX + sg * Innen, y0 - (L - RL) * S},
                   {PosX + sg * Rohr, y0 - (L - RL) * S},
                   {PosX + sg * Rohr, y0 - L * S},
                   {PosX + sg * (Breite - 10), y0 - L * S},
                   {PosX + sg * Breite, y0 - (L - 10) * S}})
          .Zu(o);
      QP.DrawLine(PosX + sg * Breite, y0, PosX + sg * Innen, y0);
      QP.DrawLine(PosX + sg * Innen, y1 - (L - RL) * S, PosX + sg * Rohr, y1 - (L - RL) * S);
      Gestrichelt();
      QP.DrawLine(PosX + sg * (Breite - 10), y1 - L * S, PosX + sg * Rohr, y1 - L * S);
      QP.DrawLine(PosX + sg * (Breite - 10), y1 - L * S, PosX + sg * Breite, y1 - (L - 10) * S);
    }
  }
}

void HZFront_Gewindestange(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                           float Hoehe, float Luftschicht, const THaengezuganker& Det,
                           int32_t Linie) {
  HZVerbindungsMasze o, u;
  if (!HZ_VerbindungLesen(Det, true, o) || !HZ_VerbindungLesen(Det, false, u)) return;
  float SinX = 0, CosX = 1;
  HZ_Steigung(Hoehe, Luftschicht, SinX, CosX);
  const float D = Det.GetDurchmesser();
  const float aO = HZ_RohrAbstand(o, D), aU = HZ_RohrAbstand(u, D);
  HZFront_Rund(Dok, QP, PosX, PosY + aO * SinX, SinX, CosX,
               std::hypot(Hoehe, Luftschicht) - aO - aU, D / 2, 0, Linie, 0);
}

void HZFront_Verbindung(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Hoehe,
                        float Luftschicht, const THaengezuganker& Det) {
  HZVerbindungsMasze o, u;
  if (!HZ_VerbindungLesen(Det, true, o) || !HZ_VerbindungLesen(Det, false, u)) return;
  float S = 0, C = 1;
  HZ_Steigung(Hoehe, Luftschicht, S, C);
  const float D = Det.GetDurchmesser();
  TSechskantMutter SKM;
  SKM.MaszeSetzen(Gewinde(D));
  const float h = SKM.GetDicke();
  const std::string typ = Det.GetAnkerTyp(true);

  HZFront_Gewindestange(Dok, QP, PosX, PosY, Hoehe, Luftschicht, Det, 2);
  HZFront_MutterWinkel(Dok, QP, PosX, PosY + (o.RAbstand - 3 - h) * S, S, C, SKM, 2);
  HZFront_Rund(Dok, QP, PosX, PosY + (o.RAbstand - 3) * S, S, C, 3, D, 0, 2, 0);
  HZFront_Rund(Dok, QP, PosX, PosY + o.RAbstand * S, S, C, o.RLaenge, o.RDurchmesser / 2,
               o.RBlDicke, 2, 0);
  HZFront_Blech(Dok, QP, PosX, PosY + o.Abstand * S, S, C, o.Laenge, o.Breite, o.BlDicke,
                o.RDurchmesser / 2, o.RLaenge, o.Innen, o.Oben, typ + "O", 2);
  HZFront_Rund(Dok, QP, PosX, PosY + (o.RAbstand + o.RLaenge) * S, S, C, 5 * D, D / 2, 0, 2, 1);

  const float E = PosY + Hoehe;
  const float r2 = u.RAbstand + u.RLaenge;
  HZFront_MutterWinkel(Dok, QP, PosX, E - (r2 + 3 + h) * S, S, C, SKM, 2);
  HZFront_Rund(Dok, QP, PosX, E - (r2 + 3) * S, S, C, 3, D, 0, 2, 0);
  HZFront_Rund(Dok, QP, PosX, E - r2 * S, S, C, u.RLaenge, u.RDurchmesser / 2, u.RBlDicke, 2, 0);
  HZFront_Blech(Dok, QP, PosX, E - u.Abstand * S, S, C, u.Laenge, u.Breite, u.BlDicke,
                u.RDurchmesser / 2, u.RLaenge, u.Innen, 0, typ + "U", 2);
  HZFront_Rund(Dok, QP, PosX, E - u.RAbstand * S, S, C, 3, D, 0, 2, 0);
  HZFront_MutterWinkel(Dok, QP, PosX, E - (u.RAbstand - 3) * S, S, C, SKM, 2);
  HZFront_Rund(Dok, QP, PosX, E - (u.RAbstand - 3 - h) * S, S, C, D / 2, D / 2, 0, 2, 1);

  Verweis(Dok, QP, PosX - D / 2, PosY + Hoehe / 2, PosX - u.Breite - Papier(Dok, 5),
          PosY + Hoehe / 2 - Papier(Dok, 2), "M" + R(D));
}

void HZFront_Oben(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                  const THaengezuganker& Det, float& Versatz, float& DuebelVersatz) {
  const std::string bez = HZFront_Bezeichnung(Det, true);
  const float p5 = Papier(Dok, 5), p10 = Papier(Dok, 10), p3 = Papier(Dok, 3);
  const float D = Det.RdlOben;
  if (IstA(Det)) {
    H1AMasze m;
    if (!H1ALesen(Det, m)) return;
    const float Oben = m.Ueberstand, Br = m.Breite, b = m.BlDicke, Wbl = m.WinkelBl;
    const bool zwei = Ist2(Det);
    const float aussen = zwei ? Br + Oben : Br;
    Sichtbar(Dok, QP);
    Pfad(QP)
        .Punkte({{PosX - aussen, PosY - Wbl},
                 {PosX - aussen, PosY - Wbl - b},
                 {PosX + aussen, PosY - Wbl - b},
                 {PosX + aussen, PosY - Wbl}})
        .Zu(2);
    Dok.SchwarzPunktStrich(QP, 0.2f);
    if (zwei) {
      const float z = Det.Zwilling / 2, V = Versatz;
      for (const float x : {PosX - z, PosX + z}) QP.DrawLine(x, PosY - p10, x, PosY + p10);
      Verweis(Dok, QP, PosX - z, PosY - V, PosX - z - Oben - p5, PosY - V - p10,
              "LL " + R(Det.RdlOben) + "x" + R(Det.LLOben));
      Verweis(Dok, QP, PosX - z - Oben, PosY - V, PosX - z - Oben - p5, PosY - V - p5, bez);
      MaszketteWaagerecht(Dok, QP, PosX - z, PosY - p10, Det.Zwilling, 0, "", "", 6, 7, false, 1);
      DuebelVersatz = m.Laenge;
      Versatz = b / 2 + Wbl;
    } else {
      QP.DrawLine(PosX, PosY - p10, PosX, PosY + p10);
      DuebelVersatz = m.Laenge;
      const float v = b / 2 + Wbl;
      Versatz = v;
      Verweis(Dok, QP, PosX, PosY - v, PosX - Br - p5, PosY - v - p10, "Rdl. " + R(D));
      Verweis(Dok, QP, PosX - Br, PosY - v, PosX - Br - p5, PosY - v - p5, bez);
    }
    return;
  }
  float Br = 0, b = 0, Oben = 0;
  if (Ist2(Det)) {
    H2Masze m;
    if (!H2Lesen(Det, m)) return;
    Br = m.Breite;
    b = m.BlDicke;
    Oben = m.Oben;
    const float r = D / 2, LLB = m.LLBreite, LLA = m.LLAbstand;
    Sichtbar(Dok, QP);
    Pfad(QP)
        .Punkte({{PosX - Br, PosY + Oben},
                 {PosX + Br, PosY + Oben},
                 {PosX + Br, PosY - Oben},
                 {PosX - Br, PosY - Oben}})
        .Zu(2);
    QP.DrawLine(PosX - Br, PosY - Oben + b, PosX + Br, PosY - Oben + b);
    QP.DrawLine(PosX - Br, PosY + Oben - b, PosX + Br, PosY + Oben - b);
    for (const float c : {PosX - LLA, PosX + LLA}) {
      Pfad(QP)
          .P(c - LLB + r, PosY - r)
          .P(c + LLB - r, PosY - r)
          .Bogen(c + LLB - r, PosY, 180)
          .P(c - LLB + r, PosY + r)
          .Bogen(c - LLB + r, PosY, 180)
          .Zu(2);
    }
    Pfad(QP)
        .Punkte({{PosX - Oben, PosY + Oben},
                 {PosX + Oben, PosY + Oben},
                 {PosX + Oben, PosY - m.Unten},
                 {PosX - Oben, PosY - m.Unten}})
        .Zu(2);
    for (const float sg : {-1.0f, 1.0f}) {
      QP.DrawLine(PosX + sg * (Oben - b), PosY - m.Unten, PosX + sg * (Oben - b), PosY + Oben);
    }
    Dok.SchwarzPunktStrich(QP, 0.2f);
    for (const float x : {PosX - LLA, PosX + LLA}) QP.DrawLine(x, PosY - p10, x, PosY + p10);
    Verweis(Dok, QP, PosX - LLA, PosY, PosX - Br - p5, PosY - p5,
            "LL " + R(Det.RdlOben) + "x" + R(Det.LLOben));
    MaszketteWaagerecht(Dok, QP, PosX - LLA, PosY - Oben - p5, 2 * LLA, 0, "", "", 6, 7, false, 1);
  } else {
    H1Masze m;
    if (!H1Lesen(Det, 1, m)) return;
    Br = m.Breite;
    b = m.BlDicke;
    Oben = m.Oben;
    Sichtbar(Dok, QP);
    Pfad(QP)
        .Punkte({{PosX - Br, PosY},
                 {PosX - Br + b, PosY},
                 {PosX - Br + b, PosY - Oben},
                 {PosX + Br - b, PosY - Oben},
                 {PosX + Br - b, PosY},
                 {PosX + Br, PosY},
                 {PosX + Br, PosY - m.Unten},
                 {PosX - Br, PosY - m.Unten}})
        .Zu(2);
    QP.DrawCircle(PosX, PosY, D / 2, 0);
    for (const float sg : {-1.0f, 1.0f}) {
      QP.DrawLine(PosX + sg * (Br - b), PosY - m.Unten, PosX + sg * (Br - b), PosY);
    }
    Verweis(Dok, QP, PosX, PosY, PosX - Br - p5, PosY - p5, "Rdl. " + R(D));
  }
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(PosX - Br - p3, PosY, PosX + Br + p3, PosY);
  DuebelVersatz = b;
  Versatz = 0;
  Verweis(Dok, QP, PosX - Br + b, PosY - Oben, PosX - Br - p5, PosY - Oben - p5, bez);
}

void HZFront_Unten(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                   const THaengezuganker& Det, float& DuebelVersatz) {
  H1Masze m;
  if (!H1Lesen(Det, 3, m)) return;
  const float Br = m.Breite, b = m.BlDicke, p5 = Papier(Dok, 5), p3 = Papier(Dok, 3);
  Sichtbar(Dok, QP);
  Pfad(QP)
      .Punkte({{PosX - Br, PosY},
               {PosX - Br + b, PosY},
               {PosX - Br + b, PosY + m.Oben},
               {PosX + Br - b, PosY + m.Oben},
               {PosX + Br - b, PosY},
               {PosX + Br, PosY},
               {PosX + Br, PosY + m.Unten},
               {PosX - Br, PosY + m.Unten}})
      .Zu(2);
  QP.DrawCircle(PosX, PosY, (Det.RdlUnten + 2) / 2, 0);
  Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
  for (const float sg : {-1.0f, 1.0f}) {
    QP.DrawLine(PosX + sg * (Br - b), PosY + m.Unten, PosX + sg * (Br - b), PosY);
  }
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(PosX - Br - p3, PosY, PosX + Br + p3, PosY);
  Verweis(Dok, QP, PosX, PosY, PosX - Br - p5, PosY + p5, "Rdl. " + R(Det.RdlUnten));
  Verweis(Dok, QP, PosX - Br + b, PosY + m.Oben, PosX - Br - p5, PosY + m.Oben + p5,
          HZFront_Bezeichnung(Det, false));
  DuebelVersatz = b;
}
