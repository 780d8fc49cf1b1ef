#pragma once
// How the part choosers show a utilisation (design load / resistance,
// 1.0 = 100 %). Two forms:
//
// - Tabelle (result tables of the compression-screw and tooth-anchor
//   choosers): a negative ratio means the check does not apply and shows
//   "-" in black; otherwise the ratio times 100 with one decimal and "%"
//   ("85,3%"), red above 1.0; bold when the type is already used in the
//   project.
// - Haenger (hanger chooser, installation-part chooser): the ratio times 100
//   with one decimal and "%", red above 1.0; never "-", never bold.
//
// 1.0 itself is black; red begins above it. A ratio that is not a number
// shows "-" and an infinite one "∞", both red in either form: a value that
// went astray never looks like a passed check.

#include <string>

namespace karvelo {

enum class AuslastungsForm { Tabelle, Haenger };

struct AuslastungAnzeige {
  std::string Text;
  bool Rot = false;   // font colour red, else black
  bool Fett = false;  // bold font
};

AuslastungAnzeige AuslastungZeigen(float Verhaeltnis, AuslastungsForm form,
                                   bool verwendet = false);

}  // namespace karvelo
