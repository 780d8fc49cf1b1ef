// System sketch of the cover and beam schematic of chapters 4.1 and 4.4.

#include "report/vka/VKASkizzen.h"

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "report/kit/Detailteile.h"
#include "report/kit/Zeichenkit.h"
#include "report/vka/NachweisSatz.h"

namespace {

constexpr float kSkizzenMassstab = 140.0f / 750.0f;  // page mm per drawing unit
constexpr float kLaenge = 750;                       // drawn channel length, units
constexpr float kUeberstand = 70;                    // concrete beyond a channel end
constexpr float kTiefe = 70;                         // concrete depth in the side view
constexpr float kSeite = 64;                         // concrete each side of the axis in plan
constexpr float kZacke = 3;                          // offset of a broken edge

float Signum(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// Drawing units per mm of the channel; 1 for a length that is not usable.
float Faktor(float L, float gezeichnet) {
  return (std::isfinite(L) && L > 0) ? gezeichnet / L : 1.0f;
}

// Adds an edge from a to b to the open path: straight, or broken into ten
// steps with every odd point pushed (nx, ny) * kZacke outwards.
void Kante(PdfWriter& QP, float ax, float ay, float bx, float by, bool gerade, float nx, float ny) {
  if (gerade) {
    QP.AddLineToPath(bx, by);
    return;
  }
  for (int32_t k = 1; k <= 10; ++k) {
    const float t = static_cast<float>(k) / 10;
    const float aus = (k % 2 == 1) ? kZacke : 0.0f;
    QP.AddLineToPath(ax + (bx - ax) * t + nx * aus, ay + (by - ay) * t + ny * aus);
  }
}

// Dimensions of the system sketch: 0 decimals, style 2, direction 1; with an
// index (e and c distances) index style 3 behind the letter, else style 7.
void Masz(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float w,
          const std::string& text, const std::string& index = "") {
  MaszketteWaagerecht(Dok, QP, x, y, w, 0, text, index, 2, index.empty() ? 7 : 3, !index.empty(),
                      1);
}
void MaszSenkrecht(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float w,
                   const std::string& text, const std::string& index = "") {
  MaszketteSenkrecht(Dok, QP, x, y, w, 0, text, index, 2, index.empty() ? 7 : 3, !index.empty(), 1);
}

std::string R0(float v) { return Runden(v, 0); }

// End distances e_2,1 and e_2,2 on a chain line, each where its edge exists.
void EndAbstaende(const TPdfDokument& Dok, PdfWriter& QP, const TSchieneFertigteil& F, float XL,
                  float y) {
  if (F.GetRandabstand_c_21() > 0) {
    Masz(Dok, QP, XL - kUeberstand, y, kUeberstand, "e     = " + R0(F.GetRandabstand_e_21()),
         "2,1");
  }
  if (F.GetRandabstand_c_22() > 0) {
    Masz(Dok, QP, XL + kLaenge, y, kUeberstand, "e     = " + R0(F.GetRandabstand_e_22()), "2,2");
  }
}

}  // namespace

THKSchraube SkizzenSchraube() {
  THKSchraube s;
  s.MaszeSetzen("M10", "A4-70", "28/15", 20);
  s.SetKlaemmlaenge(20);
  return s;
}

// --- Views -----------------------------------------------------------------------------------

void BetonSeite_Zeichnen(TPdfDokument&, PdfWriter& QP, float X, float Y,
                         const TSchieneFertigteil& F, bool) {
  const float l = X - (kLaenge / 2 + kUeberstand), r = X + (kLaenge / 2 + kUeberstand);
  QP.SetFillColor(0.8, 0.8, 0.8);
  QP.SetLineWidth(0.3);
  QP.StartPath(r, Y);
  Kante(QP, r, Y, r, Y + kTiefe, F.GetRandabstand_c_22() > 0, 1, 0);
  Kante(QP, r, Y + kTiefe, l, Y + kTiefe, F.GetDicke() > 0, 0, 1);
  Kante(QP, l, Y + kTiefe, l, Y, F.GetRandabstand_c_21() > 0, -1, 0);
  QP.ClosePath();
  QP.DrawPath(2);
}

void Schiene_Seite_Zeichnen(TPdfDokument&, PdfWriter& QP, float X, float Y,
                            const TAnkerschiene& VKA, bool) {
  QP.SetFillColor(0.65, 0.65, 0.65);
  QP.SetLineWidth(0.3);
  const float x0 = X - kLaenge / 2;
  QP.DrawBox(x0, Y, kLaenge, 15, 2);
  const float z = Faktor(VKA.GetLaenge(), kLaenge);
  const std::vector<float>& raster = VKA.GetBolzenraster();
  const int32_t n = VKA.BolzenAnzahl();
  float q = 0;
  for (int32_t k = 0; k < n; ++k) {
    q += raster[static_cast<std::size_t>(k)] * z;
    QP.DrawBox(x0 + q - 3, Y + 15, 6, 30, 2);
    QP.DrawBox(x0 + q - 6, Y + 45, 12, 5, 2);
  }
}

void SchraubeSeite_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float X, float Y, bool) {
  const THKSchraube s = SkizzenSchraube();
  QP.SetFillColor(0.65, 0.65, 0.65);
  QP.SetLineWidth(0.3);
  const float d = static_cast<float>(s.GetDurchmesser());
  const float Dw = s.US.GetDurchmesser(), tw = s.US.GetDicke();
  QP.DrawBox(X - d / 2, Y - 20, d, 20, 2);
  QP.DrawBox(X - Dw / 2, Y - tw, Dw, tw, 2);
  Mutter(Dok, QP, X, Y - tw, s.SKM, -2, 3, 0);
}

void BetonRand_Zeichnen(TPdfDokument&, PdfWriter& QP, float X, float Y, const TSchieneFertigteil& F,
                        bool) {
  const float l = X - (kLaenge / 2 + kUeberstand), r = X + (kLaenge / 2 + kUeberstand);
  const float o = Y - kSeite, u = Y + kSeite;
  QP.SetFillColor(0.8, 0.8, 0.8);
  QP.SetLineWidth(0.3);
  QP.StartPath(r, o);
  Kante(QP, r, o, r, u, F.GetRandabstand_c_22() > 0, 1, 0);
  Kante(QP, r, u, l, u, F.GetRandabstand_c_11() > 0, 0, 1);
  Kante(QP, l, u, l, o, F.GetRandabstand_c_21() > 0, -1, 0);
  Kante(QP, l, o, r, o, F.GetRandabstand_c_12() > 0, 0, -1);
  QP.ClosePath();
  QP.DrawPath(2);
}

void Schiene_Draufsicht_Zeichnen(TPdfDokument&, PdfWriter& QP, float X, float Y, float Laenge,
                                 float Breite, float Oeffnung, const std::vector<float>& Bolzen,
                                 bool Strichel) {
  QP.SetFillColor(0.65, 0.65, 0.65);
  QP.SetLineWidth(0.3);
  const float x0 = X - Laenge / 2;
  QP.DrawBox(x0, Y - Breite / 2, Laenge, Breite, 2);
  QP.DrawLine(x0, Y - Oeffnung / 2, x0 + Laenge, Y - Oeffnung / 2);
  QP.DrawLine(x0, Y + Oeffnung / 2, x0 + Laenge, Y + Oeffnung / 2);
  if (Strichel) QP.SetLineDash(2, 2);
  float q = 0;
  for (const float b : Bolzen) {
    q += b;
    QP.DrawCircle(x0 + q, Y, 5, 2);
  }
  QP.SetLineDash(2, 0);
}

void DraufsichtSchraubeZeichnen(TPdfDokument&, PdfWriter& QP, float X, float Y, bool) {
  const THKSchraube s = SkizzenSchraube();
  QP.SetLineWidth(0.3);
  QP.DrawCircle(X, Y, s.US.GetDurchmesser() / 2, 2);
  const double R = s.SKM.GetDurchmesser() / 2.0;
  for (int32_t k = 0; k < 6; ++k) {
    const double phi = k * 60.0 * 3.14159265358979323846 / 180.0;
    const double x = X + R * std::sin(phi), y = Y + R * std::cos(phi);
    if (k == 0) {
      QP.StartPath(x, y);
    } else {
      QP.AddLineToPath(x, y);
    }
  }
  QP.ClosePath();
  QP.DrawPath(2);
  QP.DrawCircle(X, Y, s.GetDurchmesser() / 2.0, 2);
}

// --- System sketch ------------------------------------------------------------------------------

void System_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                     const TSchieneFertigteil& F) {
  SkalierteZeichnung zeichnung(Dok, QP, kSkizzenMassstab);
  const float S = zeichnung.S();
  const float X0 = StartX / S, Y0 = StartY / S, XL = X0 - kLaenge / 2;
  const TAnkerschiene& vka = F.VKA;
  const float L = vka.GetLaenge();
  const float z = Faktor(L, kLaenge);
  const std::vector<float>& SR = F.Schraubenraster;
  const std::size_t slots = std::min({SR.size(), F.ZugLast.size(), F.QuerLast.size()});

  // 1. Side view.
  BetonSeite_Zeichnen(Dok, QP, X0, Y0, F, false);
  Schiene_Seite_Zeichnen(Dok, QP, X0, Y0, vka, false);
  float p = 0;
  for (std::size_t i = 0; i < SR.size(); ++i) {
    p += SR[i] * z;
    SchraubeSeite_Zeichnen(Dok, QP, XL + p, Y0, false);
  }

  // 2. Screw chain and tension arrows.
  p = 0;
  for (std::size_t i = 0; i < slots; ++i) {
    if (!(SR[i] > 0)) continue;
    QP.SetLineWidth(0.3);
    Masz(Dok, QP, XL + p, Y0 - 30, SR[i] * z, R0(SR[i]));
    p += SR[i] * z;
    QP.SetLineWidth(1);
    // The load as it acts: a pressing screw's arrow points down.
    const float n = F.GerichteteZugLast(static_cast<int32_t>(i));
    N_LastPfeil(Dok, QP, XL + p, Y0 - 47, n, static_cast<int32_t>(-Signum(n)), "", "");
  }
  QP.SetLineWidth(0.3);
  Masz(Dok, QP, XL + p, Y0 - 30, kLaenge - p, R0(L - p / z));

  // 3. Thickness.
  if (F.GetDicke() > 0) {
    MaszSenkrecht(Dok, QP, XL + 840, Y0, kTiefe, "h = " + R0(F.GetDicke()));
  }
  // 4. End distances.
  EndAbstaende(Dok, QP, F, XL, Y0 - 30);

  // 5. Stud chain with the edge distances c_2,1 and c_2,2.
  const std::vector<float>& BR = vka.GetBolzenraster();
  const std::size_t n = BR.empty() ? 0 : BR.size() - 1;
  if (!BR.empty()) {
    if (F.GetRandabstand_c_21() > 0) {
      Masz(Dok, QP, XL - kUeberstand, Y0 + 110, BR[0] * z + kUeberstand,
           "c     = " + R0(F.GetRandabstand_c_21()), "2,1");
    }
    p = BR[0] * z;
    for (std::size_t k = 1; k < n; ++k) {
      Masz(Dok, QP, XL + p, Y0 + 110, BR[k] * z, R0(BR[k]));
      p += BR[k] * z;
    }
    if (F.GetRandabstand_c_22() > 0 && n < BR.size()) {
      Masz(Dok, QP, XL + p, Y0 + 110, BR[n] * z + kUeberstand,
           "c     = " + R0(F.GetRandabstand_c_22()), "2,2");
    }
  }

  // 6. Plan view.
  const float YP = Y0 + 70 / S;
  BetonRand_Zeichnen(Dok, QP, X0, YP, F, false);
  std::vector<float> bolzen;
  for (std::size_t k = 0; k < n; ++k) bolzen.push_back(BR[k] * z);
  Schiene_Draufsicht_Zeichnen(Dok, QP, X0, YP, kLaenge, 28, 12, bolzen, true);
  p = 0;
  for (std::size_t i = 0; i < SR.size(); ++i) {
    if (!(SR[i] > 0)) continue;
    p += SR[i] * z;
    DraufsichtSchraubeZeichnen(Dok, QP, XL + p, YP, false);
  }

  // 7. Screw chain and shear arrows.
  p = 0;
  for (std::size_t i = 0; i < slots; ++i) {
    if (!(SR[i] > 0)) continue;
    QP.SetLineWidth(0.3);
    Masz(Dok, QP, XL + p, YP - 85, SR[i] * z, R0(SR[i]));
    p += SR[i] * z;
    QP.SetLineWidth(1);
    // The shear as it acts (a negative one points the other way).
    const float v = F.GerichteteQuerLast(static_cast<int32_t>(i));
    // The value set upright like the tension values: screws a few mm apart
    // keep readable values.
    N_LastPfeil(Dok, QP, XL + p, YP - 110 - 20 * Signum(v), std::fabs(v),
                static_cast<int32_t>(Signum(v)), "", "");
  }
  QP.SetLineWidth(0.3);
  Masz(Dok, QP, XL + p, YP - 85, kLaenge - p, R0(L - p / z));

  // 8. Channel length and end distances below the plan.
  Masz(Dok, QP, XL, YP + 90, kLaenge, R0(L));
  EndAbstaende(Dok, QP, F, XL, YP + 90);

  // 9. Edge distances across the channel.
  if (F.GetRandabstand_c_11() > 0) {
    MaszSenkrecht(Dok, QP, XL + 840, YP, kSeite, "c     = " + R0(F.GetRandabstand_c_11()), "1,1");
  }
  if (F.GetRandabstand_c_12() > 0) {
    MaszSenkrecht(Dok, QP, XL + 840, YP - kSeite, kSeite, "c     = " + R0(F.GetRandabstand_c_12()),
                  "1,2");
  }
  // 10. The guard resets the units and Skalieren.
}

// --- Beam schematic ------------------------------------------------------------------------------

void Schiene_Schematisch(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                         const TSchieneFertigteil& F, std::vector<float>& M, bool Momente) {
  const TAnkerschiene& vka = F.VKA;
  const std::vector<float>& BR = vka.GetBolzenraster();
  const int32_t n = vka.BolzenAnzahl();
  const float s = BR.size() > 1 ? BR[1] : 0.0f;
  const float z = Faktor(vka.GetLaenge(), 150);
  const float XL = StartX;
  // The screw layout the schematic draws: a copy, moved to the governing
  // position for the moment line.
  std::vector<float> raster = F.Schraubenraster;
  const std::size_t slots = std::min(raster.size(), F.ZugLast.size());
  QP.SetLineWidth(0.3);

  float k = 1;
  std::vector<float> momente;
  if (Momente) {
    float pos = 0;
    int32_t id = 0;
    const float Mmax = vka.Maxbelastung_Schienenfeld(F.ZugLast, F.Schraubenraster, pos, id);
    float rl = 0;
    const std::vector<float> S = vka.Schraube_Normiert(F.Schraubenraster, rl);
    const int32_t m = FelderVorErstemBolzen(pos, s);
    momente.assign(S.size(), 0.0f);
    float groessteS = 0;
    for (const float x : S) groessteS = std::max(groessteS, x);
    if (groessteS != 0) {
      for (int32_t i = -m; i <= n; ++i) {
        const float P = (m == 0 && i == 0) ? s - pos : static_cast<float>(i) * s - pos;
        const int32_t Pi = karvelo::RoundToInt32Or(P, 0);
        const std::vector<float> Mi = vka.Biegung_Schiene_Moment(F.ZugLast, S, Pi);
        for (std::size_t t = 0; t < Mi.size() && t < momente.size(); ++t) {
          if (Mi[t] != 0) momente[t] = Mi[t];
        }
      }
    } else if (!momente.empty()) {
      momente[0] = Mmax;
    }
    if (!raster.empty() && !BR.empty()) raster[0] = pos + BR[0] + static_cast<float>(m) * s;
    float groessteM = 0;
    for (const float x : momente) groessteM = std::max(groessteM, x);
    if (groessteM > 0) k = 8 / groessteM;
    M = momente;
  }

  // Supports with their numbers and the stud chain.
  const float a = s * z;
  const float r0 = BR.empty() ? 0.0f : BR[0] * z;
  for (int32_t j = 0; j < n; ++j) {
    const float x = XL + r0 + static_cast<float>(j) * a;
    QP.SetLineWidth(0.7);
    QP.DrawLine(x, StartY, x, StartY + 8);
    QP.DrawLine(x - 2, StartY + 8, x + 2, StartY + 8);
    QP.SetLineWidth(0.2);
    Dok.SchriftartsetzenNeu(QP, 2);
    QP.DrawCircle(x, StartY + 10.6, 1.75, 0);
    QP.SetTextAlign(1);
    QP.DrawText(x, StartY + 11.5, std::to_string(j + 1));
    QP.SetTextAlign(0);
  }
  if (n > 0) {
    MaszketteWaagerecht(Dok, QP, XL, StartY + 17, r0, 0, R0(BR[0]), "", 2, 3, false, -1);
    for (int32_t j = 1; j < n; ++j) {
      const float x = XL + r0 + static_cast<float>(j - 1) * a;
      MaszketteWaagerecht(Dok, QP, x, StartY + 17, a, 0, R0(BR[static_cast<std::size_t>(j)]), "", 2,
                          7, false, 1);
    }
    const float letzte = XL + r0 + static_cast<float>(n - 1) * a;
    MaszketteWaagerecht(Dok, QP, letzte, StartY + 17, r0, 0, R0(BR[static_cast<std::size_t>(n)]),
                        "", 2, 7, false, 1);
  }

  // Screws.
  QP.SetLineWidth(0.2);
  float q = 0;
  std::vector<std::pair<float, float>> linie;  // the moment line
  linie.emplace_back(XL + r0, StartY);
  int32_t naechster = 1;
  const float e0 = BR.empty() ? 0.0f : BR[0];
  for (std::size_t i = 0; i < slots; ++i) {
    if (!(raster[i] > 0)) continue;
    q += raster[i];
    const float x = XL + q * z;
    const std::string index = "Ed," + std::to_string(i + 1);
    QP.SetLineWidth(0.2);
    QP.DrawLine(x, StartY, x, StartY - 8);
    QP.DrawLine(x - 2, StartY - 6, x, StartY - 8);
    QP.DrawLine(x, StartY - 8, x + 2, StartY - 6);
    Dok.SchriftartsetzenNeu(QP, 2);
    QP.DrawText(x - 2, StartY - 9, "N");
    Dok.SchriftartsetzenNeu(QP, 3);
    QP.DrawText(x + 0.5, StartY - 8.5, index);
    if (!Momente) {
      QP.DrawLine(x, StartY, x + 4.4, StartY + 4.4);
      QP.DrawLine(x + 1.8, StartY + 4.4, x + 4.4, StartY + 4.4);
      QP.DrawLine(x + 4.4, StartY + 4.4, x + 4.4, StartY + 1.8);
      Dok.SchriftartsetzenNeu(QP, 2);
      QP.DrawText(x + 2.4, StartY + 7.4, "V");
      Dok.SchriftartsetzenNeu(QP, 3);
      QP.DrawText(x + 4.9, StartY + 7.9, index);
      MaszketteWaagerecht(Dok, QP, XL, StartY - 14.4f - 4 * static_cast<float>(i), q * z, 0, R0(q),
                          "", 2, 7, false, 1);
    } else {
      while (naechster < n && s > 0 && e0 + static_cast<float>(naechster) * s < q) {
        linie.emplace_back(XL + r0 + static_cast<float>(naechster) * a, StartY);
        ++naechster;
      }
      const float mi = i < momente.size() ? momente[i] : 0.0f;
      linie.emplace_back(x, StartY + mi * k);
      if (mi > 0) {
        Dok.SchriftartsetzenNeu(QP, 2);
        QP.DrawText(x - 2, StartY + mi * k + 3, "M");
        Dok.SchriftartsetzenNeu(QP, 3);
        QP.DrawText(x + 0.5, StartY + mi * k + 3.5, index);
      }
      MaszketteWaagerecht(Dok, QP, x - raster[i] * z, StartY - 14.4f, raster[i] * z, 0,
                          R0(raster[i]), "", 2, 7, false, 1);
    }
  }

  if (Momente) {
    // Closed at the next stud after the last screw.
    const int32_t zu = std::min(naechster, std::max(n - 1, 0));
    linie.emplace_back(XL + r0 + static_cast<float>(zu) * a, StartY);
    QP.SetLineWidth(0.2);
    QP.SetFillColor(0.5, 0.75, 1.0);
    QP.StartPath(linie[0].first, linie[0].second);
    for (std::size_t t = 1; t < linie.size(); ++t)
      QP.AddLineToPath(linie[t].first, linie[t].second);
    QP.ClosePath();
    QP.DrawPath(2);
    for (const auto& [px, py] : linie) {
      if (py != StartY) QP.DrawLine(px, py, px, StartY);
    }
  }

  QP.SetLineWidth(0.7);
  QP.DrawLine(XL, StartY, XL + 150, StartY);
}
