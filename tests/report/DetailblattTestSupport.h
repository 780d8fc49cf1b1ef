#pragma once
// Panels and details of the detail-sheet tests: a panel on hangers with a
// hanger type, level and built-in part, with tooth anchors, with dowels, and
// a restraint panel of a type and level; the detail the report's list holds
// for a part.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Detail.h"
#include "model/panel/Bauteil.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "report/PdfWriter.h"

namespace karvelo::test {

// The default panel with both hangers of type Typ ("PK-H1" ...) at level
// Stufe ("22,0" ...), optionally with a built-in part ("VKA-CE 38/17",
// "PK-HE-22,0 NR"), and wall distance Abstand.
std::unique_ptr<TFertigteilHZ> HaengerPlatte(const std::string& Typ, const std::string& Stufe,
                                             const std::string& Einbauteil = "",
                                             float Abstand = 120);
// The default panel with tooth anchors of type index Index (0-8) above.
std::unique_ptr<TFertigteilHZ> ZahnPlatte(int32_t Index);
// The default panel with dowels below (VD).
std::unique_ptr<TFertigteilHZ> DuebelPlatte();
// A panel with dowels above and below, as a project file may hold them (the
// input pages offer dowels only below): the lower pair's blocks read into
// the upper slots too.
std::unique_ptr<TFertigteilHZ> OberDuebelPlatte();
// The default restraint panel with anchors of type Typ at level Stufe (1-8).
std::unique_ptr<TFertigteilEJ> EinspannPlatte(const std::string& Typ, int32_t Stufe);

// The detail the hanger report's list holds for a part: its designation,
// detail name, built-in part and its name, 2 pieces, governing panel 0.
TDetail DetailVon(const TBauteil& t);

// The corners of a recorded outline (its move and line points), page mm.
std::vector<PdfPoint> Ecken(const PdfOp& op);
// The first shape of a page whose corners include every one of the points
// (within 1e-3 mm), or nullptr.
const PdfOp* FormMitEcken(const PdfPage& page,
                          std::initializer_list<std::pair<double, double>> Punkte);
// The texts of a page that equal `text`.
int32_t Anzahl(const PdfPage& page, const std::string& text);
// The Roman numerals of the accessory callouts of a page, in drawing order.
std::vector<std::string> Verweise(const PdfPage& page);

}  // namespace karvelo::test
