#pragma once
// What every object of the three families has in common: the panels on
// hangers and on restraint anchors, and the precast element on an anchor
// channel. No operations of its own.

#include <cstdint>
#include <string>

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
