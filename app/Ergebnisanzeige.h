#pragma once
// How a verification result is shown on every page: the state text, the
// utilisation in percent with its colour and the traffic-light picture, the
// colour of an edit and of a force label. The decisions are plain functions;
// the widget side only applies them.

#include <cstdint>
#include <string>
#include <string_view>

#include <QPixmap>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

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

enum class Ampel { Keine, Gruen, Gelb, Rot };

struct ErgebnisZeile {
  std::string Status;  // string 5001 "Auswertung" or 5000 "nicht erforderlich"
  std::string Wert;    // "50,0 %" or empty when the utilisation is 0
  Rgb WertFarbe;
  Ampel Bild;
};

// `Wert`, `MaxWert`, `Extra`: utilisations as fractions (1.0 = 100 %); the
// comparisons are exact. Texts in the language of SpracheOffset, numbers
// with Komma.
ErgebnisZeile SmiliesEntscheiden(float Wert, float MaxWert, float Extra, bool Erforderlich);

// The suffix of a result group's controls: the name split at blanks and
// "_", the first part dropped, every other part preceded by "_"
// ("GB_VKA_Zug_Schraube" gives "_VKA_Zug_Schraube").
std::string GruppenSuffix(std::string_view gruppenName);

// Background of an edit: white when admissible, orange otherwise.
Rgb FeldFarbeVon(bool Zulaessig);

// Force label: value with two decimals and " kN"; red when negative.
struct KraftText {
  std::string Text;
  Rgb Farbe;
};
KraftText SchriftfarbeVon(float Wert);

// The four traffic-light pictures, loaded once at start from the resources
// "SmilieGruen", "SmilieGelb", "SmilieRot" and "SmilieWeiss".
struct Smilies {
  // Raises karvelo::ResourceError for a missing picture, std::runtime_error
  // for one that is no picture.
  void Laden();
  // The picture of a light; nullptr for Ampel::Keine.
  const QPixmap* Bild(Ampel ampel) const;
  QPixmap B_Gruen, B_Gelb, B_Rot, B_Weiss;
};

// Widget side. `fenster` is the window whose controls are searched by name.
// Raises std::logic_error when one of the group's three controls is missing.
void SmiliesAnwenden(QWidget& fenster, const Smilies& smilies, const QGroupBox& GB,
                     const ErgebnisZeile& zeile);
void FeldFarbeAnwenden(QLineEdit& TE, bool Zulaessig);
void SchriftfarbeAnwenden(QLabel& lb, float Wert);

}  // namespace karvelo
