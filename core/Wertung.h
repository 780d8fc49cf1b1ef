#pragma once
// The one verdict of a utilisation. Every page light, every report mark and
// every percentage text of a check comes from here, so one value never gets
// two verdicts on two paths.
//
// A utilisation u is design load / design resistance (1 = 100 %); its limit
// is 1, or 1.2 for the linear form of the concrete interaction of an anchor
// channel. The verdict:
//
//   u exactly 0 (also -0)         nicht erforderlich: no light, no mark
//   0 < u <= limit                erfüllt: green, tick
//   limit < u <= 1.03 limit       knapp überschritten: red, red warning
//   u > 1.03 limit, u = +inf      überschritten: red, cross
//   NaN, u < 0, u = -inf          ungültig: red, cross
//
// A value that cannot be computed (NaN), a negative one and an infinite one
// are never green and never ticked. The 3 % band is the exact decimal bound
// (the float nearest to 1.03 lies below it and is still in the band).
//
// Two named policies read a signed value where the reports define the check
// so (nothing else may turn a negative utilisation into a passing one):
// - Betrag, a ratio of magnitudes (|load| / resistance, the sign only saying
//   compression or tension): the magnitude is judged and shown;
// - Richtung, a check of one direction of a signed load (compression over a
//   compression resistance, tension over a tension resistance): a finite
//   negative value is a load acting the other way, so the check is not
//   required (0). NaN and -inf stay invalid.

#include <cstdint>
#include <functional>
#include <string>

#include "core/Ampel.h"

namespace karvelo {

enum class Wertung {
  NichtErforderlich,
  Erfuellt,
  KnappUeberschritten,
  Ueberschritten,
  Ungueltig,
};

// How a utilisation is read: as it is, by its magnitude, or as a check of
// one direction.
enum class Vorzeichen { Streng, Betrag, Richtung };

// The verdict of u against its limit (a positive number; 1 unless the check
// names another).
Wertung WertungVon(float u, float Grenze = 1.0f, Vorzeichen v = Vorzeichen::Streng);

// Whether the check is failed (every verdict but "not required" and
// "passes").
bool WertungVersagt(Wertung w);

// The page light: none, green, or red. Yellow and white are not verdicts of
// a utilisation (they say that constructive conditions apply or that a part
// is verified apart; the pages decide them beside the verdict), with one
// named exception: a serviceability check (the deflection of a restraint
// anchor) shows the 3 % band above its limit yellow, for the engineer to
// judge.
enum class Nachweisart { Tragfaehigkeit, Gebrauchstauglichkeit };
Ampel AmpelVon(Wertung w, Nachweisart a = Nachweisart::Tragfaehigkeit);

// The report's proof mark (the pictures HakenPositiv, WarnungRot and
// HakenNegativ).
enum class Marke { Keine, Haken, WarnungRot, Kreuz };
Marke MarkeVon(Wertung w);

// How a percentage is written where it stands: its decimals, whether a blank
// stands before "%", and whether a utilisation of 0 shows as an empty text
// (a page that says "nicht erforderlich" beside it) or as "0,0 %".
struct ProzentForm {
  int32_t Stellen = 1;
  bool Leerzeichen = true;
  bool NullLeer = false;
  Vorzeichen Lesart = Vorzeichen::Streng;
};
inline constexpr ProzentForm kProzentMitLeerzeichen{1, true, false, Vorzeichen::Streng};
inline constexpr ProzentForm kProzentOhneLeerzeichen{1, false, false, Vorzeichen::Streng};

// The percentage text of u and whether it is red (every failed verdict): u
// times 100 with the form's decimals and "%" ("85,3 %"); "∞" for +inf ("-"
// while UnendlichAlsStrich, core/Hilfsfunktionen.h); "-" for NaN, -inf and a
// negative value (unless a policy reads it otherwise).
// Numbers with Dezimaltrenner().
struct Prozent {
  std::string Text;
  bool Rot = false;
};
Prozent ProzentVon(float u, float Grenze = 1.0f, const ProzentForm& f = {});

// --- A proof line that compares its value with the limit --------------------
// Such a line never prints a relation its own numbers contradict: the sign
// follows the unrounded value, and where the printed decimals hide the
// excess (1,00 for 1,001 against 1,0) the numbers get the decimals that show
// it (1,001 > 1,0).
//
// Wert(d) is the line's value computed from its numbers as they are printed
// with d decimals (WieGedruckt); Wert(-1) the unrounded value.
struct GrenzZeile {
  int32_t Stellen = 2;  // decimals of the line's numbers
  std::string Zeichen;  // "≤" where the unrounded value holds (<= Grenze), else ">"
};
GrenzZeile GrenzZeileVon(float Grenze, const std::function<double(int32_t)>& Wert,
                         int32_t Mindest = 2);
// The decimals a utilisation u is printed with beside the mark of its
// limit: at least Mindest, more where fewer would hide which side of the
// limit it lies on (1,001 beside a red warning is no "1,00").
int32_t AuslastungStellen(float u, float Grenze = 1.0f, int32_t Mindest = 2);
// x as Runden(x, d) prints it, read back (x itself for d < 0 and for a text
// that is no number, such as "∞").
double WieGedruckt(float x, int32_t d);

}  // namespace karvelo
