#include "model/panel/EckGeometrie.h"

#include <cmath>

#include "core/Text.h"

namespace {

float Gesamtdicke(const TFertigteilEJ& FE) {
  return static_cast<float>(
      karvelo::RoundHalfEven(static_cast<double>(FE.GetDicke()) + FE.GetRiemchenDicke()));
}

// The anchor without its position in the plan.
TEckAnker AnkerMasze(const TFertigteilEJ& FE, float d) {
  TEckAnker a;
  if (FE.PKE.empty() || !FE.PKE[0]) return a;
  const TEinspannAnker& k = *FE.PKE[0];
  a.Vorhanden = true;
  a.Abstand = FE.GetBreite() / 2 - k.GetPosX();
  a.DrehDruck = k.GetDruckpunktAbstand() + k.GetDrehLaenge();
  a.Reichweite = d + FE.GetAbstand() + k.GetDrehLaenge() + k.GetDruckpunktAbstand();
  return a;
}

}  // namespace

TEckGeometrie EckGeometrieBerechnen(const TFertigteilEJ& FE1, const TFertigteilEJ& FE2, bool P,
                                    float E) {
  TEckGeometrie g;
  g.P = P;
  g.E = (std::isfinite(E) && E > 0) ? E : 0;
  g.d1 = Gesamtdicke(FE1);
  g.d2 = Gesamtdicke(FE2);
  g.A1 = FE1.GetAbstand();
  g.A2 = FE2.GetAbstand();

  // The butting panel begins at E, or past the other's thickness and the
  // 10 mm joint.
  if (P) {
    g.Platte1_x = 0;
    g.Platte2_y = g.E > 0 ? g.E : g.d1 + 10;
    g.Eckmass = g.Platte2_y;
  } else {
    g.Platte1_x = g.E > 0 ? g.E : g.d2 + 10;
    g.Platte2_y = 0;
    g.Eckmass = g.Platte1_x;
  }
  if (g.E > 0) {
    const float d = P ? g.d1 : g.d2;
    g.Stufe = true;
    g.StufeTiefe = g.E - 10;
    g.StufeBreite = g.E <= d ? d + 10 : d;
  }

  g.Anker1 = AnkerMasze(FE1, g.d1);
  g.Anker1.Wurzel_x = g.Platte1_x + g.Anker1.Abstand;
  g.Anker1.Wurzel_y = g.d1;
  g.Anker2 = AnkerMasze(FE2, g.d2);
  g.Anker2.Wurzel_x = g.d2;
  g.Anker2.Wurzel_y = g.Platte2_y + g.Anker2.Abstand;
  if (!g.Anker1.Vorhanden) g.Anker1.Wurzel_x = g.Anker1.Wurzel_y = 0;
  if (!g.Anker2.Vorhanden) g.Anker2.Wurzel_x = g.Anker2.Wurzel_y = 0;

  g.KlarheitGueltig = g.Anker1.Vorhanden && g.Anker2.Vorhanden;
  if (g.KlarheitGueltig) {
    g.Klarheit1 = g.Anker1.Wurzel_x - g.Anker2.Reichweite;
    g.Klarheit2 = g.Anker2.Wurzel_y - g.Anker1.Reichweite;
  }
  return g;
}
