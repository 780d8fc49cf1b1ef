#pragma once
// Form-data files (FDF 1.2), one per fastening detail of the panels on
// hangers: a PDF form of a detail sheet imports such a file and is filled
// with the detail's count, designation, name, panel thickness, wall distance
// and the project's date, client and building project.
//
// The files are ASCII with CR LF. A value that is not plain ASCII is written
// as UTF-16BE with byte order mark, as FDF allows (PDF readers would take
// other bytes as PDFDocEncoding); "(", ")" and "\" in values are escaped, so
// a value never ends its string early.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/Detail.h"
#include "core/ProjektDaten.h"

namespace karvelo {

// A value as an FDF literal string between "(" and ")" (without them).
std::string FdfWert(std::string_view utf8);

// The bytes of the file of one detail. `plattendicke` is the thickness in
// mm of the detail's first panel; NaN when the detail has no panel (the
// field stays empty).
std::string FdfText(const TDetail& d, const TProjektDaten& kopf, float plattendicke);

// The file name of a detail: its name immediately followed by its
// designation, then ".fdf". Made safe for a file name: path separators and
// control characters become "_", a leading "." becomes "_", an empty name
// gives "_", and the name is cut to at most 250 bytes (whole characters).
std::string FdfDateiName(const TDetail& d);

}  // namespace karvelo

// Writes the file of every detail of DetListe into `Ordner` (which must
// exist), in list order, replacing files of the same name. `Plattendicke`
// gives the thickness in mm of the hanger panel with an index. Raises
// std::runtime_error naming the file (in the user's language) on the first
// file that cannot be written; the files written before stay.
void DetailDatenExportieren(const TDetailListe& DetListe, const TProjektDaten& Projekt,
                            const std::function<float(int32_t)>& Plattendicke,
                            const std::filesystem::path& Ordner);
