/*
 * Judges a utilisation against its limit and maps the verdict to a light, a mark and a percentage
 * text. WertungVon and ProzentVon read the sign through the same helper, so verdict and printed
 * number rest on one value. For printed comparisons, GrenzZeileVon raises the decimals until the
 * rounded relation agrees with the unrounded one.
 */
#include "core/Wertung.h"

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"

namespace karvelo {

namespace {

float Gelesen(float u, Vorzeichen v) {
  if (v == Vorzeichen::Betrag) return std::fabs(u);
  if (v == Vorzeichen::Richtung && std::isfinite(u) && u < 0) return 0;
  return u;
}

}  // namespace

// Utilisation, then its limit; the limit has a default most calls keep.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
Wertung WertungVon(float u, float Grenze, Vorzeichen v) {
  u = Gelesen(u, v);
  // NaN needs its own test: it fails every comparison below and would end as Ueberschritten.
  if (std::isnan(u) || u < 0) return Wertung::Ungueltig;
  if (u == 0) return Wertung::NichtErforderlich;
  if (std::isinf(u)) return Wertung::Ueberschritten;
  // Compared in double: 1.03 is the exact decimal bound.
  const double w = static_cast<double>(u), g = static_cast<double>(Grenze);
  if (w <= g) return Wertung::Erfuellt;
  if (w <= 1.03 * g) return Wertung::KnappUeberschritten;
  return Wertung::Ueberschritten;
}

bool WertungVersagt(Wertung w) { return w != Wertung::NichtErforderlich && w != Wertung::Erfuellt; }

Ampel AmpelVon(Wertung w, Nachweisart a) {
  switch (w) {
    case Wertung::NichtErforderlich:
      return Ampel::Keine;
    case Wertung::Erfuellt:
      return Ampel::Gruen;
    case Wertung::KnappUeberschritten:
      return a == Nachweisart::Gebrauchstauglichkeit ? Ampel::Gelb : Ampel::Rot;
    default:
      return Ampel::Rot;
  }
}

Marke MarkeVon(Wertung w) {
  switch (w) {
    case Wertung::NichtErforderlich:
      return Marke::Keine;
    case Wertung::Erfuellt:
      return Marke::Haken;
    case Wertung::KnappUeberschritten:
      return Marke::WarnungRot;
    default:
      return Marke::Kreuz;
  }
}

Prozent ProzentVon(float u, float Grenze, const ProzentForm& f) {
  const Wertung w = WertungVon(u, Grenze, f.Lesart);
  // WertungVon changed only its own copy, so the reading is applied again: with Betrag, -0.5
  // prints as 50 %.
  u = Gelesen(u, f.Lesart);
  Prozent p;
  p.Rot = WertungVersagt(w);
  if (w == Wertung::Ungueltig) {
    p.Text = "-";
  } else if (std::isinf(u * 100)) {
    // Also reached by a finite u above about 3.4E36, whose product with 100 overflows float.
    p.Text = UnendlichAlsStrich() && u > 0 ? "-" : "\u221E";
  } else if (w == Wertung::NichtErforderlich) {
    // -0 is written as 0.
    if (!f.NullLeer) p.Text = Runden(0.0f, f.Stellen) + (f.Leerzeichen ? " %" : "%");
  } else {
    p.Text = Runden(u * 100, f.Stellen) + (f.Leerzeichen ? " %" : "%");
  }
  return p;
}

double WieGedruckt(float x, int32_t d) {
  if (d < 0) return static_cast<double>(x);
  double v = 0;
  if (ParseDecimal(Runden(x, d), v)) return v;
  return static_cast<double>(x);
}

GrenzZeile GrenzZeileVon(float Grenze, const std::function<double(int32_t)>& Wert,
                         int32_t Mindest) {
  const double g = static_cast<double>(Grenze);
  const double u = Wert(-1);
  const bool haelt = u <= g;  // NaN: does not hold
  GrenzZeile z;
  z.Zeichen = haelt ? "\u2264" : ">";
  // Up to 8 decimals, the precision of a float near the limit.
  constexpr int32_t kHoechstens = 8;
  // A negative Mindest is raised to 0, as Wert(-1) is the unrounded value and would end the search
  // with negative decimals.
  z.Stellen = std::max(Mindest, 0);
  while (z.Stellen < kHoechstens) {
    const double w = Wert(z.Stellen);
    // For 1.001 against 1, two decimals give 1.00, which holds while the unrounded value does not;
    // three give 1.001 and stop the loop.
    if (std::isnan(w) || (w <= g) == haelt) break;
    ++z.Stellen;
  }
  return z;
}

// Utilisation, then its limit, then the fewest decimals: named by role.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
int32_t AuslastungStellen(float u, float Grenze, int32_t Mindest) {
  // 0.9996 against 1 keeps two decimals, since 1.00 still satisfies <=.
  return GrenzZeileVon(
             Grenze, [u](int32_t d) { return WieGedruckt(u, d); }, Mindest)
      .Stellen;
}

}  // namespace karvelo
