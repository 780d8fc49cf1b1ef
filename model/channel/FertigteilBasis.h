#pragma once
// What every object of the three families has in common: the panels on
// hangers and on restraint anchors, and the precast element on an anchor
// channel. No operations of its own.

#include <cstdint>
#include <string>

// The largest piece count of one object the panel data dialog takes (six
// digits): counts of parts, summed over the objects, stay far inside int32_t.
inline constexpr int32_t kStueckzahlMax = 999999;
// The largest count of one additional part per panel, and of one panel's
// pieces in one facade view (three digits in their dialogs).
inline constexpr int32_t kTeilAnzahlMax = 999;

class TFertigteilBasis {
 public:
  virtual ~TFertigteilBasis() = default;

  std::string PlattenName;  // the object's name in the trees and reports
  std::string Bemerkung;    // free remark; its lines are joined by CR LF
  int32_t Anzahl = 1;       // number of identical objects
  bool Drucken = false;     // chosen in the print selection

 protected:
  TFertigteilBasis() = default;
  TFertigteilBasis(const TFertigteilBasis&) = default;
  TFertigteilBasis& operator=(const TFertigteilBasis&) = default;
};
