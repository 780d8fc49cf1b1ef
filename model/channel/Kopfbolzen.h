#pragma once
// The headed stud welded to the back of an anchor channel. All studs of a
// channel are alike. Lengths in mm, the head's bearing area in mm².

#include <string>
#include <vector>

#include "core/Section.h"

class TKopfbolzen {
 public:
  // The d 6 stud.
  TKopfbolzen();

  // Sets the stud by the stud table for shaft diameter D (mm): up to 6, 8,
  // 10 and 13 the tabled studs keep D as their diameter; above 13 (and for a
  // value that is not a number) the d 6 stud with diameter 6.
  void MaszeSetzen(float D);
  void SetDurchmesser(float D) { MaszeSetzen(D); }

  float GetDurchmesser() const { return Durchmesser; }
  float GetHoehe() const { return Hoehe; }
  float GetKopfHoehe() const { return Kopfhoehe; }
  float GetKopfDurchmesser() const { return Kopfdurchmesser; }
  float GetFlaeche() const { return Flaeche; }  // mm²

  // Stud block: "$Kopfbolzen", diameter.
  std::vector<std::string> SpeicherText() const;
  // Reads a block that begins with "$Kopfbolzen"; any other first line
  // changes nothing. A diameter that does not parse gives 6.
  void Laden(const karvelo::Section& s);

 private:
  float Hoehe = 0;
  float Durchmesser = 0;
  float Kopfhoehe = 0;
  float Kopfdurchmesser = 0;
  float Flaeche = 0;
};
