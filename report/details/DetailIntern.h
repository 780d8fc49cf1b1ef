#pragma once
// Helpers shared by the sources of the detail drawings (not for report pages).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "report/framework/PdfDokument.h"

namespace karvelo::details {

// One outline built from straight segments and arcs about a centre (the
// writer's path: an arc turns from the current point, positive angles
// clockwise on the page).
class Pfad {
 public:
  explicit Pfad(PdfWriter& QP) : qp_(QP) {}
  // The next corner (the first one starts the path).
  Pfad& P(float x, float y) {
    if (offen_) {
      qp_.AddLineToPath(x, y);
    } else {
      qp_.StartPath(x, y);
      offen_ = true;
    }
    return *this;
  }
  Pfad& Punkte(std::initializer_list<std::pair<float, float>> Liste) {
    for (const auto& [x, y] : Liste) P(x, y);
    return *this;
  }
  // An arc about (cx, cy) by Winkel degrees from the current point.
  Pfad& Bogen(float cx, float cy, float Winkel) {
    qp_.AddArcToPath(cx, cy, Winkel);
    return *this;
  }
  // Closes the outline and draws it with Option (0 outline, 1 fill, 2 both).
  void Zu(int32_t Option) {
    qp_.ClosePath();
    qp_.DrawPath(Option);
  }
  // Draws the outline as it is, not closed.
  void Offen(int32_t Option) { qp_.DrawPath(Option); }

 private:
  PdfWriter& qp_;
  bool offen_ = false;
};

// A number rounded to whole millimetres as the drawings write it.
std::string R(float v);

}  // namespace karvelo::details
