#pragma once
// What the detail sheets of the compression screw, the compression-tension
// anchor, the dowel connection and the wind anchor share: the note on a
// sheet whose part lacks values its drawing needs (a part read from an older
// project file), the tests whether a sleeve designation can be drawn, and
// numbers in general format.
//
// A sheet whose part misses values is drawn all the same: every element
// whose size is known, without the elements that would show a wrong size,
// and with the note naming what is missing, in the user's language.

#include <cstdint>
#include <string>
#include <vector>

#include "report/framework/PdfDokument.h"

namespace karvelo::details {

// The names of missing values are string ids (9702 ... 9722); a list holds
// each id once, in the order the checks add them.
class Luecken {
 public:
  // Adds Id when Bekannt is false (once).
  void Pruefen(bool Bekannt, int32_t Id);
  bool Leer() const { return ids_.empty(); }
  const std::vector<int32_t>& Ids() const { return ids_; }
  bool Enthaelt(int32_t Id) const;

 private:
  std::vector<int32_t> ids_;
};

// String ids of the names of missing values.
enum LueckenText : int32_t {
  kLueckePlattendicke = 9702,
  kLueckeDurchmesser = 9703,
  kLueckeSchraubenlaenge = 9704,
  kLueckeDruckplatte = 9705,
  kLueckeHuelse = 9706,
  kLueckeHuelsenwerte = 9707,
  kLueckeKupplung = 9708,
  kLueckeEinbindetiefe = 9709,
  kLueckeAnkerplatte = 9710,
  kLueckeDuebelDorn = 9711,
  kLueckeDuebeldurchmesser = 9712,
  kLueckeDuebellaenge = 9713,
  kLueckePasshuelse = 9714,
  kLueckeMoertelhuelse = 9715,
  kLueckeFuge = 9716,
  kLueckeRohr = 9717,
  kLueckeEinbauplatte = 9718,
  kLueckeMontageplatte = 9719,
  kLueckeSchrauben = 9720,
  kLueckeGewindestange = 9721,
  kLueckeLuftschicht = 9722,
};

// A size is known when it is a finite number above 0.
inline bool Positiv(float v) { return v > 0 && v < 1e30f; }
// A position or length that may be 0 is known when it is finite and not negative.
inline bool NichtNegativ(float v) { return v >= 0 && v < 1e30f; }

// The note's text in the report's language (karvelo::Textsprache): string 9701 with
// the names of the missing values, separated by ", ".
std::string DatenHinweisText(const Luecken& L);
// The note on the page (plain millimetres): nothing for an empty list;
// otherwise a white box with a thin outline at (x, y), Breite x Hoehe, the
// yellow warning picture (when it loaded) and "Hinweis:" in its first line,
// the text wrapped below in style Schrift of the older table (lines that do
// not fit are cut). Leaves style Schrift, alignment left, fill white and
// SchwarzSolid 0.2.
void DatenHinweis(const TPdfDokument& Dok, PdfWriter& QP, const Luecken& L, float x, float y,
                  float Breite, float Hoehe, int32_t Schrift);

// A threaded sleeve of a compression screw ("PK-M12K" ...) names one of the
// thread sizes 10, 12, 16, 20, 24 that its drawing knows.
bool SchraubenhuelseBekannt(const std::string& Huelse);
// The length of a dowel connection's sleeve from its designation, as the
// drawing reads it ("Rundhülse Ø 12,5x85" 85, "Ovalhülse 44/18x100" 100), and
// whether the designation gives the width too; 0 when it cannot be drawn.
float DuebelhuelsenLaenge(const std::string& Huelse, bool Moertel);

// A number in general format with the decimal separator chosen at start, to
// the digits a float holds: 12.5 -> "12,5", 0.1f -> "0,1".
std::string Allgemein(float v);

}  // namespace karvelo::details
