#include "report/kit/WindlastSkizze.h"

#include <cmath>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "report/kit/Zeichenkit.h"

namespace {

constexpr float kMassstab = 0.3f;

// A page position in sketch units, rounded to a whole unit.
float Einheit(float Seite) { return std::nearbyint(Seite / kMassstab); }

void Skizze(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY);

}  // namespace

void PfeilWaagerecht(PdfWriter& QP, float PosX, float PosY, float Laenge, int32_t Richtung) {
  const float r = static_cast<float>(Richtung);
  const float spitze = PosX + r * Laenge;
  QP.DrawLine(PosX, PosY, spitze, PosY);
  QP.StartPath(PosX + r * (Laenge - 5), PosY + 5);
  QP.AddLineToPath(spitze, PosY);
  QP.AddLineToPath(PosX + r * (Laenge - 5), PosY - 5);
  QP.DrawPath(0);
}

void PfeilSenkrecht(PdfWriter& QP, float PosX, float PosY, float Laenge, int32_t Richtung) {
  const float r = static_cast<float>(Richtung);
  const float spitze = PosY + r * Laenge;
  QP.DrawLine(PosX, PosY, PosX, spitze);
  QP.DrawLine(PosX + 5, PosY + r * (Laenge - 5), PosX, spitze);
  QP.DrawLine(PosX, spitze, PosX - 5, PosY + r * (Laenge - 5));
}

void WindlastZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY) {
  {
    SkalierteZeichnung z(Dok, QP, kMassstab);
    Skizze(Dok, QP, PosX, PosY);
  }
  QP.SetLineWidth(0.2);
}

namespace {

// The sketch in sketch units, under the running scale.
void Skizze(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY) {
  // Lines of 0.2 mm on paper.
  QP.SetLineWidth(0.2 / kMassstab);
  const float mx = Einheit(PosX), my = Einheit(PosY);
  const float x1 = mx - 75, y1 = my - 40, x2 = mx + 75, y2 = my + 40;
  QP.DrawBox(x1, y1, 150, 80, 0);

  // Windward zone D (pressure on the wall) and leeward zone E (suction).
  QP.DrawBox(x1 - 22, y1, 20, 80, 0);
  for (int32_t i = 1; i <= 5; ++i) PfeilWaagerecht(QP, x1 - 18, y1 + 15.f * i - 5, 12, 1);
  QP.DrawBox(x2 + 2, y1, 14, 80, 0);
  for (int32_t i = 1; i <= 5; ++i) PfeilWaagerecht(QP, x2 + 4, y1 + 15.f * i - 5, 8, 1);

  // The side walls: zones A, B and C stepped by their depth, suction arrows
  // pointing away from the wall. s = -1 above the building, 1 below.
  for (const int32_t s : {-1, 1}) {
    const float f = static_cast<float>(s);
    const float y = s < 0 ? y1 : y2;
    Polygon_Zeichnen(Dok, QP,
                     {{x1, y + f * 2, 0},
                      {x2, y + f * 2, 0},
                      {x2, y + f * 18, 0},
                      {x1 + 75, y + f * 18, 0},
                      {x1 + 75, y + f * 24, 0},
                      {x1 + 15, y + f * 24, 0},
                      {x1 + 15, y + f * 30, 0},
                      {x1, y + f * 30, 0},
                      {x1, y + f * 2, 0}},
                     0);
    PfeilSenkrecht(QP, x1 + 7, y + f * 4, 22, s);
    for (int32_t i = 2; i <= 5; ++i) PfeilSenkrecht(QP, x1 + 15.f * i - 8, y + f * 4, 16, s);
    for (int32_t i = 6; i <= 10; ++i) PfeilSenkrecht(QP, x1 + 15.f * i - 8, y + f * 4, 10, s);
  }

  Dok.Schriftartsetzen(QP, 2);
  QP.SetTextAlign(0);
  const float th = static_cast<float>(QP.GetTextHeight());
  QP.DrawText(x1 + 3, y1 - 33, "A");
  QP.DrawText(x1 + 3, y2 + 28 + th, "A");
  QP.DrawText(x1 + 40, y1 - 27, "B");
  QP.DrawText(x1 + 40, y2 + 22 + th, "B");
  QP.DrawText(x1 + 108, y1 - 21, "C");
  QP.DrawText(x1 + 108, y2 + 16 + th, "C");
  QP.DrawText(x1 - 32, PosY / kMassstab, "D");
  QP.DrawText(x2 + 18, PosY / kMassstab, "E");

  Dok.Schriftartsetzen(QP, 1);
  const std::string titel = GetStringFromResource(1325, karvelo::Textsprache());
  QP.DrawText(PosX / kMassstab - static_cast<float>(QP.GetTextWidth(titel)) / 2, PosY / kMassstab,
              titel);
}

}  // namespace
