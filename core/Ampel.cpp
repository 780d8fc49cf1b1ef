#include "core/Ampel.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"

namespace karvelo {

bool AuslastungGueltig(float Wert) { return std::isfinite(Wert) && Wert >= 0; }

bool AuslastungUeberschritten(float Wert, float Grenze) {
  return !AuslastungGueltig(Wert) || Wert > Grenze;
}

std::size_t MassgebendeAuslastung(std::span<const float> Werte) {
  std::size_t best = 0;
  for (std::size_t i = 0; i < Werte.size(); ++i) {
    if (!AuslastungGueltig(Werte[i])) return i;
    if (Werte[i] > Werte[best]) best = i;
  }
  return best;
}

float GroessererWert(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<float>::quiet_NaN();
  return a > b ? a : b;
}

ErgebnisZeile SmiliesEntscheiden(float Wert, float MaxWert, float Extra, bool Erforderlich,
                                 float Grenze) {
  ErgebnisZeile z;
  const bool zeigen = Erforderlich && Wert != 0;
  z.Status = GetStringFromResource(zeigen ? 5001 : 5000, SpracheOffset);
  // A result that cannot be computed must never read as a pass: it shows
  // "-" (or "∞" for a resistance used up entirely) and is red.
  const bool gueltig = AuslastungGueltig(Wert);
  if (Wert == 0) {
    z.Wert.clear();
  } else if (!gueltig) {
    z.Wert = std::isinf(Wert) && Wert > 0 ? "\u221E" : "-";
  } else {
    z.Wert = Runden(Wert * 100, 1) + " %";
  }
  if (!zeigen) {
    z.WertFarbe = kGrau;
    z.Bild = Ampel::Keine;
    return z;
  }
  if (!gueltig) {
    z.WertFarbe = kRot;
    z.Bild = Ampel::Rot;
    return z;
  }
  if (Wert == MaxWert && Wert > 0 && Wert < Grenze) {
    z.WertFarbe = kGruen;
  } else if (Wert >= MaxWert && Wert >= Grenze) {
    z.WertFarbe = kRot;
  } else {
    z.WertFarbe = kSchwarz;
  }
  if (Wert > Grenze) {
    z.Bild = Ampel::Rot;
  } else if (Extra > 1) {
    z.Bild = Ampel::Gelb;
  } else {
    z.Bild = Ampel::Gruen;
  }
  return z;
}

std::string GruppenSuffix(std::string_view gruppenName) {
  const std::vector<std::string> teile = Split(gruppenName, " _");
  std::string s;
  for (std::size_t i = 1; i < teile.size(); ++i) s += "_" + teile[i];
  return s;
}

Rgb FeldFarbeVon(bool Zulaessig) { return Zulaessig ? kWeiss : kOrange; }

KraftText SchriftfarbeVon(float Wert) {
  return KraftText{Runden(Wert, 2) + " kN", Wert < 0 ? kRot : kSchwarz};
}

}  // namespace karvelo
