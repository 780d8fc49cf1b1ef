#pragma once
// Wind tables of the simplified rules for facade panels: the peak velocity
// pressure q_p by wind zone, terrain and building height, and the external
// pressure coefficients c_pe,1 of vertical walls (loaded area up to 1 m²).
// The panel methods that use them are in model/panel/Fertigteil.h.

#include <array>
#include <cstdint>

// Peak velocity pressure in kN/m². Row (0-based) = wind zone and terrain:
// 0 zone 1 inland, 1 zone 2 inland, 2 zone 2 coast and Baltic islands,
// 3 zone 3 inland, 4 zone 3 coast and Baltic islands, 5 zone 4 inland,
// 6 zone 4 coast of North and Baltic Sea and Baltic islands, 7 zone 4 North
// Sea islands. Column (0-based) = height class: building height up to 10 m,
// up to 18 m, up to 25 m. A 0 marks a combination the table does not offer.
extern const std::array<std::array<float, 3>, 8> q_p_Tabelle;

// External pressure coefficients c_pe,1. Row (0-based) = ratio h/d of the
// building: 0 for 5, 1 for 1, 2 for 0.25. Column (0-based) = wall area A, B,
// C, D, E.
extern const std::array<std::array<float, 5>, 3> c_pe1_Tabelle;

// Height class of a building height in mm: 1 up to 10000, 2 up to 18000,
// 3 up to 25000, 4 above (q_p by hand). NaN gives 4.
int32_t WindHoehenklasse(float GebaeudehoeheMM);

// Row (0-based) of q_p_Tabelle for a wind zone and terrain, or -1 when the
// table does not offer that pair (zone outside 1 to 4, or a terrain the zone
// does not have: zone 1 inland only, zones 2 and 3 inland and coast, zone 4
// all three).
int32_t WindTabellenZeile(int32_t Windlastzone, int32_t Gelaendeart);
