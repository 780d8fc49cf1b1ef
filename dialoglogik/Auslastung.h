#pragma once
// How the part choosers show a utilisation (design load / resistance,
// 1.0 = 100 %), as core/Wertung.h writes and judges it: the ratio times 100
// with one decimal and "%" ("85,3%"), red when the check fails (above 1.0;
// 1.0 itself is black); "-" for a ratio that is not a number or negative
// and "∞" for an infinite one, both red: a value that went astray never
// looks like a passed check. Two forms:
//
// - Tabelle (result tables of the compression-screw and tooth-anchor
//   choosers): a finite negative ratio is how these tables say that the
//   check does not apply to a type; it shows "-" in black. Bold when the
//   type is already used in the project.
// - Haenger (hanger chooser, installation-part chooser): never bold.

#include <string>

namespace karvelo {

enum class AuslastungsForm { Tabelle, Haenger };

struct AuslastungAnzeige {
  std::string Text;
  bool Rot = false;   // font colour red, else black
  bool Fett = false;  // bold font
};

AuslastungAnzeige AuslastungZeigen(float Verhaeltnis, AuslastungsForm form, bool verwendet = false);

}  // namespace karvelo
