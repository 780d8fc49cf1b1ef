#pragma once
// The part scripts, one template per family, each drawn in the frame the 3D
// view places it in: hanger parts with x pointing from the wall (or, for
// the insert, from the panel face into the panel), z up and y along the wall;
// nuts with their axis along +z from z = 0; sleeve dowels along +x into the
// panel.

#include <string>
#include <vector>

namespace drawingscripts {

struct SkriptDatei {
  std::string name;  // resource name of the comma set, in capitals
  std::string text;  // comma set
};

// All 127 scripts of the comma set.
std::vector<SkriptDatei> AlleSkripte();

// The point set's text: every comma replaced by a point.
std::string PunktText(const std::string& kommaText);

}  // namespace drawingscripts
