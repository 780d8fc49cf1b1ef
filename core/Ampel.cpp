#include "core/Ampel.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "core/Wertung.h"

namespace karvelo {

bool AuslastungGueltig(float Wert) {
  return WertungVon(Wert) != Wertung::Ungueltig && std::isfinite(Wert);
}

bool AuslastungUeberschritten(float Wert, float Grenze) {
  return WertungVersagt(WertungVon(Wert, Grenze));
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

// The value, its maximum and the extra allowance are all utilisations.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
ErgebnisZeile SmiliesEntscheiden(float Wert, float MaxWert, float Extra, bool Erforderlich,
                                 float Grenze) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  ErgebnisZeile z;
  const Wertung w = WertungVon(Wert, Grenze);
  const bool zeigen = Erforderlich && w != Wertung::NichtErforderlich;
  z.Status = GetStringFromResource(zeigen ? 5001 : 5000, Textsprache());
  const Prozent p = ProzentVon(Wert, Grenze, {1, true, true});
  z.Wert = p.Text;
  if (!zeigen) {
    z.WertFarbe = kGrau;
    z.Bild = Ampel::Keine;
    return z;
  }
  // The value is red whenever the check fails, and also at the limit itself
  // (a value that still passes, beside its green light: the resistance is
  // used up); the governing value of the checks shown together is green
  // while it stays below the limit.
  if (p.Rot || (Wert >= MaxWert && Wert >= Grenze)) {
    z.WertFarbe = kRot;
  } else if (Wert == MaxWert) {
    z.WertFarbe = kGruen;
  } else {
    z.WertFarbe = kSchwarz;
  }
  z.Bild = AmpelVon(w);
  if (z.Bild == Ampel::Gruen && Extra > 1) z.Bild = Ampel::Gelb;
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
