#pragma once
// How a verification result is shown, decided without any widget: the state
// text of a result group, the utilisation in percent with its colour, the
// traffic light, the background of an edit and the colour of a force label.
// The pages, the model's result structures and the reports share these
// decisions; the Qt side (app/Ergebnisanzeige.h) only applies them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace karvelo {

struct Rgb {
  uint8_t r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kGrau{128, 128, 128};
inline constexpr Rgb kGruen{0, 128, 0};
inline constexpr Rgb kRot{255, 0, 0};
inline constexpr Rgb kSchwarz{0, 0, 0};
inline constexpr Rgb kWeiss{255, 255, 255};
inline constexpr Rgb kOrange{255, 140, 0};

// The traffic light of a check. Gruen "Alle Nachweise erfüllt", Gelb
// "Konstruktive Randbedingungen beachten", Rot "Tragfähigkeit der
// FT-Befestigung überschritten", Weiss "Nachweis Einbauteil muss separat
// geführt werden."; Keine: no picture (the check does not apply, or its
// light is hidden).
enum class Ampel { Keine, Gruen, Gelb, Rot, Weiss };

// Whether a utilisation is a number a check can pass with: finite and not
// negative. NaN (a result that could not be computed), a negative value and
// an infinite one (a resistance of 0 under load) never pass.
bool AuslastungGueltig(float Wert);

// The check fails (core/Wertung.h): above its limit (1 unless the check
// names another, as the linear form of the concrete interaction of an
// anchor channel does), or not valid (above).
bool AuslastungUeberschritten(float Wert, float Grenze = 1.0f);

// The governing entry of a list of utilisations: the first entry that is
// not valid (it cannot be shown to pass), else the first entry equal to the
// largest value. 0 for an empty list (and for a list of zeros).
std::size_t MassgebendeAuslastung(std::span<const float> Werte);

// The larger of two values, the first when it is greater, else the second;
// NaN when either is NaN (a value that cannot be computed is never hidden
// behind a smaller one).
float GroessererWert(float a, float b);

// The controls of one result group.
struct ErgebnisZeile {
  std::string Status;  // string 5001 "Auswertung" or 5000 "nicht erforderlich"
  // "50,0 %"; empty when the utilisation is exactly 0; "-" for NaN or a
  // negative value, "∞" for an infinite one.
  std::string Wert;
  Rgb WertFarbe;
  Ampel Bild;
};

// `Wert`, `MaxWert`, `Extra`: utilisations as fractions (1.0 = 100 %), the
// comparisons exact. `Grenze`: the limit the check compares Wert with (1.0
// for almost every check; the value is always shown as it is). A check that
// is not required or has a utilisation of 0 shows "nicht erforderlich", a
// grey value and no light. Otherwise the verdict of core/Wertung.h gives the
// value text ("-" for NaN or a negative value, "∞" for an infinite one) and
// the light (green or red); the value is red whenever the check fails and
// at the limit itself (Wert equal to Grenze, not below MaxWert: a red value
// beside a green light), green when it is the governing value MaxWert below
// the limit, else black; a green light turns yellow when Extra is above 1. Texts in the language of
// the calling thread (karvelo::Textsprache), numbers with Dezimaltrenner().
ErgebnisZeile SmiliesEntscheiden(float Wert, float MaxWert, float Extra, bool Erforderlich,
                                 float Grenze = 1.0f);

// The suffix of a result group's controls: the name split at blanks and
// "_", the first part dropped, every other part preceded by "_"
// ("GB_VKA_Zug_Schraube" gives "_VKA_Zug_Schraube"). The group's controls are
// "LB" + suffix (state), "LB" + suffix + "_Wert" (value), "I" + suffix (light).
std::string GruppenSuffix(std::string_view gruppenName);

// Background of an edit: white when admissible, orange otherwise.
Rgb FeldFarbeVon(bool Zulaessig);

// Force label: value in kN with two decimals and " kN"; red when negative
// (tension), else black.
struct KraftText {
  std::string Text;
  Rgb Farbe;
};
KraftText SchriftfarbeVon(float Wert);

}  // namespace karvelo
