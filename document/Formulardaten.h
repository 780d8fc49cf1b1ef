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
#include <vector>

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

// The file of one detail in an export.
struct FdfDatei {
  std::string Name;         // the file name in the folder
  int32_t Vorgaenger = -1;  // the detail that has the plain name first, -1 if none
};

// The file names of the details of a list, in its order: FdfDateiName,
// except where an earlier detail of the list has that name already (two
// details whose name and designation run together alike, or are alike once
// made safe or cut): then " (2)", " (3)" … is added before ".fdf", so that
// no file of the export replaces another.
std::vector<FdfDatei> FdfDateien(const TDetailListe& DetListe);

}  // namespace karvelo

// Writes the file of every detail of DetListe into `Ordner` (which must
// exist), in list order, under the names of FdfDateien, replacing files of
// the same name from earlier exports. Returns a note (in the user's
// language) for each detail whose file got a number because another detail
// has its plain name. `Plattendicke`
// gives the thickness in mm of the hanger panel with an index. Raises
// std::runtime_error naming the file (in the user's language) on the first
// file that cannot be written; the files written before stay. Temporary
// files that killed writes left in `Ordner` are removed first.
std::vector<std::string> DetailDatenExportieren(const TDetailListe& DetListe,
                                                const TProjektDaten& Projekt,
                                                const std::function<float(int32_t)>& Plattendicke,
                                                const std::filesystem::path& Ordner);
