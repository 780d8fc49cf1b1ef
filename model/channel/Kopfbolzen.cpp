#include "model/channel/Kopfbolzen.h"

#include "core/Hilfsfunktionen.h"

TKopfbolzen::TKopfbolzen() { MaszeSetzen(6); }

void TKopfbolzen::MaszeSetzen(float D) {
  Durchmesser = D;
  if (D <= 6) {
    Hoehe = 30, Kopfhoehe = 5, Kopfdurchmesser = 13, Flaeche = 104.5f;
  } else if (D <= 8) {
    Hoehe = 55, Kopfhoehe = 5, Kopfdurchmesser = 16, Flaeche = 150.8f;
  } else if (D <= 10) {
    Hoehe = 68, Kopfhoehe = 7, Kopfdurchmesser = 19, Flaeche = 205.0f;
  } else if (D <= 13) {
    Hoehe = 117, Kopfhoehe = 8, Kopfdurchmesser = 25, Flaeche = 358.1f;
  } else {
    // Larger diameters (and NaN) are not in the range: the smallest stud.
    Hoehe = 30, Kopfhoehe = 5, Kopfdurchmesser = 13, Flaeche = 104.5f;
    Durchmesser = 6;
  }
}

std::vector<std::string> TKopfbolzen::SpeicherText() const {
  return {"$Kopfbolzen", ZahlText(Durchmesser)};
}

void TKopfbolzen::Laden(const karvelo::Section& s) {
  if (s.line(0) != "$Kopfbolzen") return;
  float d = 6;
  s.readFloat(1, d);
  MaszeSetzen(d);
}
