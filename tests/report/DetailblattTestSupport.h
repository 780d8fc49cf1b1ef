#pragma once
// Panels and details of the detail-sheet tests: a panel on hangers with a
// hanger type, level and built-in part, with tooth anchors, with dowels, and
// a restraint panel of a type and level; the detail the report's list holds
// for a part.

#include <memory>
#include <string>

#include "core/Detail.h"
#include "model/panel/Bauteil.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"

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
// The default restraint panel with anchors of type Typ at level Stufe (1-8).
std::unique_ptr<TFertigteilEJ> EinspannPlatte(const std::string& Typ, int32_t Stufe);

// The detail the hanger report's list holds for a part: its designation,
// detail name, built-in part and its name, 2 pieces, governing panel 0.
TDetail DetailVon(const TBauteil& t);

}  // namespace karvelo::test
