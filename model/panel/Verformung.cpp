#include "model/panel/Verformung.h"

#include "core/Hilfsfunktionen.h"

// Position x, y, z, then size: the order of every part setter.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void TVerformung::Setzen(float X, float Y, float Z, float H, float B, float D) {
  PosX = X;
  PosY = Y;
  PosZ = Z;
  Hoehe = H;
  Breite = B;
  Dicke = D;
}

TPunkt TVerformung::GetSchwerpunkt() const {
  const float z = PosZ != 0 ? PosZ + Dicke / 2 : PosZ - Dicke / 2;
  return TPunkt(PosX, PosY, z);
}

// Unit weight, then a thickness instead of the part's own (0: its own).
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
float TVerformung::GetGewicht(float Wichte, float D) const {
  const double t = D != 0 ? D : Dicke;
  return static_cast<float>(static_cast<double>(Wichte) * (Hoehe / 1000.0) * (Breite / 1000.0) *
                            (t / 1000.0));
}

std::vector<std::string> TVerformung::SpeicherText() const {
  return {"$Form",          DateiZahl(PosX),   DateiZahl(PosY), DateiZahl(PosZ),
          DateiZahl(Hoehe), DateiZahl(Breite), DateiZahl(Dicke)};
}

bool TVerformung::Laden(const karvelo::Section& s) {
  if (s.line(0) != "$Form") return false;
  float v[6] = {PosX, PosY, PosZ, Hoehe, Breite, Dicke};
  for (int i = 0; i < 6; ++i) s.readFloat(i + 1, v[i]);
  Setzen(v[0], v[1], v[2], v[3], v[4], v[5]);
  return true;
}
