#pragma once
// Panels of the companion-part sheet tests: compression screws of a type
// index, compression-tension anchors of a plate level, dowels and wind
// anchors of a type, and the same panel as an older project file holds it
// (a part's block cut short).

#include <cstdint>
#include <memory>
#include <string>

#include "core/Detail.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"

namespace karvelo::test {

// The default panel (wall distance Abstand) with compression screws of type
// index Index (0-23) above.
std::unique_ptr<TFertigteilHZ> SchraubenPlatte(int32_t Index, float Abstand = 40);
// The default panel with compression-tension anchors below whose plate is
// Platte ("PK-DZA-2,0", "PK-DZA-3,5", "PK-DZA-6,0") on screws of type Index.
std::unique_ptr<TFertigteilHZ> AnkerPlatte(const std::string& Platte, int32_t Index = 3);
// The default panel with dowels of type index Index (0-4) below.
std::unique_ptr<TFertigteilHZ> VerdollungsPlatte(int32_t Index);
// The default panel with wind anchors of type Typ (1-3) above.
std::unique_ptr<TFertigteilHZ> WindPlatte(int32_t Typ);

// The panel read back from its blocks with the blocks of the parts at
// Marke ("$DZo1" ...) and the next slot cut after Zeilen lines of their own
// (the marker line not counted), as an older file holds them.
std::unique_ptr<TFertigteilHZ> AeltereDatei(const TFertigteilHZ& p, const std::string& Marke,
                                            int32_t Zeilen);

// The detail the hanger report's list holds for the plate of anchor a: the
// plate's designation with thread, its detail name, 2 pieces, the anchor's
// dowel, governing panel 0.
TDetail PlattenDetail(const TDruckZugAnker& a);

}  // namespace karvelo::test
