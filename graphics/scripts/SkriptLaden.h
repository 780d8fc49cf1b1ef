#pragma once
// Loading the part scripts of the current panel on hangers: the hanger's
// scripts (its upper and lower part, their connections, the cast-in insert
// and its reinforcement, the two nuts) and the sleeve dowels of the upper and
// lower compression-tension anchors. Which script a part uses is decided by
// the part model, which keeps the resource names without the script set in
// `Dateien`; the 3D view loads them here once, on input, from the script set
// of its settings, and draws only the parsed elements.

#include <string>
#include <string_view>
#include <vector>

#include "graphics/scripts/GrafikSkript.h"

class TBauteil;
class TFertigteilHZ;
class THaengezuganker;

// One loaded script: its lines (as GrafikDateiOeffnen gives them) and the
// elements parsed from them, which is what the frame draws.
struct TGrafikSkript {
  std::vector<std::string> Zeilen;
  karvelo::ParsedScript Elemente;

  void Setzen(std::vector<std::string> z);
};

// The ten script fields of the 3D view.
struct TBauteilSkripte {
  TGrafikSkript PKHO;   // upper hanger part            Dateien[1] of the first hanger
  TGrafikSkript PKHOV;  // its connection piece          Dateien[2]
  TGrafikSkript PKHU;   // lower hanger part             Dateien[3]
  TGrafikSkript PKHUV;  // its connection piece          Dateien[4]
  TGrafikSkript PKHE;   // cast-in insert                Dateien[5]
  TGrafikSkript PKHEB;  // the insert's reinforcement    Dateien[8]
  TGrafikSkript PKM1;   // rod nut                       Dateien[6]
  TGrafikSkript PKM2;   // dowel nut                     Dateien[7]
  TGrafikSkript HDV1;   // sleeve dowel of the upper compression-tension anchors
  TGrafikSkript HDV2;   // sleeve dowel of the lower ones
};

// Loads the ten fields: the eight hanger scripts from `PKH1` (the panel's
// first hanger; both hangers are drawn with them), HDV1 from `DZo1` and HDV2
// from `DZu1` only when that part is a compression-tension anchor
// (TDruckZugAnker); otherwise the field keeps what it held. `DZo1`/`DZu1`
// may be null (no part).
//
// All or nothing: every script is read before any field changes, so a name
// without resource raises karvelo::ResourceError and leaves all ten fields as
// they were. With the names the part model builds, every resource exists.
// `Skriptsatz`: the script set of the settings ("" or "P",
// Programmeinstellungen::AnkerDat), put before each name.
void BauteilKoordinatenLaden(TBauteilSkripte& Skripte, const THaengezuganker& PKH1,
                             const TBauteil* DZo1, const TBauteil* DZu1,
                             std::string_view Skriptsatz);

// The same for the current panel on hangers: its first hanger and its first
// upper and lower companion parts.
void BauteilKoordinatenLaden(TBauteilSkripte& Skripte, const TFertigteilHZ& FT,
                             std::string_view Skriptsatz);
