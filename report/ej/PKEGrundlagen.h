#pragma once
// Section 0 of the restraint report: the statics basis, a picture
// ("PKEGrundlagen"), the static system, a picture ("PKEStatik"), and the load
// assumptions: unit weights and the wind data of the project's restraint
// panels in small tables beside the wind-zone plan. German texts only;
// numbers with Runden.
//
// The load assumptions read the site values (town, building height, wind
// zone, terrain, wall ratio, velocity pressure, pressure zone and its
// coefficient) of the first panel and, per suction zone in use, the values of
// the first panel in that zone; every value is the model's (PKE_Ergebnis),
// a hand-entered velocity pressure included.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ProjektDaten.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/FertigteilEJ.h"
#include "report/framework/PdfDokument.h"

class PKEKontext;

// The picture pages: the picture at (20, 50), 150 x 150 mm on the current,
// framed page; a missing picture leaves the page with its frame only.
void PKE_StatischeGrundlagen(PdfWriter& QP);
void PKE_StatischesSystem(PdfWriter& QP);

// The texts of the site table.
// Building height H (mm): "<= 10 m" up to 10000, "10 - 18 m" up to 18000,
// "18 - 25 m" up to 25000, else "> 25 m".
std::string PKE_GebaeudehoeheText(float H);
// Wind zone: "sonstige" for 5 (values entered by hand), else its number.
std::string PKE_WindzoneText(int32_t Zone);
// Terrain 0 inland, 1 coast (in zone 4 the North Sea and Baltic coast), 2
// North Sea islands; "" for any other.
std::string PKE_GelaendeText(int32_t Gelaende, int32_t Zone);
// Wall ratio r: ">=5" for 5, "=1" for 1, else "<" and r in as few digits as
// the value needs, with the decimal separator in use ("<0,25").
std::string PKE_WandverhaeltnisText(float r);
// The suction zones "A", "B", "C", "E" (in this order) that a panel has,
// each with the index of its first panel.
std::vector<std::pair<std::string, std::size_t>> PKE_Sogbereiche(
    const std::vector<const TFertigteilEJ*>& FT);

// The load assumption page on the current, framed page. FT holds at least
// one panel; E their results, indexed like FT. The tables state the unit
// weights and the wind data of most panels; below them every other set of
// either is named with its panels, in German as the whole page. Where those
// lines do not fit, Weiter opens the next page and gives the y they go on
// from (without it they end above the frame, marked as cut).
void PKE_StatischeGrundlagenWindlast(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD,
                                     const std::vector<const TFertigteilEJ*>& FT,
                                     const std::vector<TPKEErgebnis>& E,
                                     const std::function<float()>& Weiter = {});

// The section: the two picture pages, then the load assumptions; a project
// without restraint panels gets the pictures only.
void PKE_GrundlagenAbschnitt(PKEKontext& K);
