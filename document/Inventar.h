#pragma once
// The detail inventory of the open project: one detail per kind of part over
// the objects of all three families, with the names under which the parts
// appear in the reports; the lists of the details command, which the
// details dialog edits and which are written back into the parts; and the
// list the form-data export writes.
// The operations on each family's objects are in document/Familien.h.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Detail.h"

namespace karvelo {

// The name the inventory holds for a part designation and built-in part: the
// name of the last named detail with that designation and built-in part;
// without one, the name of the first named detail with that designation;
// empty when no detail of that designation has a name.
std::string DetailKontrolle(const TDetailListe& Inventar, std::string_view Bezeichnung,
                            std::string_view Einbauteil);
// The built-in part name of the last detail whose designation and built-in
// part both match; empty when none.
std::string EinbauteilKontrolle(const TDetailListe& Inventar, std::string_view Bezeichnung,
                                std::string_view Einbauteil);

// The lists of the details command and the piece counts per family.
struct DetailListen {
  TDetailListe HZ;         // fastening parts of the panels on hangers
  TDetailListe HZ_Zusatz;  // their additional details
  TDetailListe EJ;         // restraint anchors
  TDetailListe EJ_Zusatz;  // additional details of the restraint panels
  TDetailListe VKA;        // anchor channels
  int32_t HZ_Summe = 0;    // pieces of all panels on hangers
  int32_t EJ_Summe = 0;
  int32_t VKA_Summe = 0;
  // The project's naming; the dialog's commands change it and the project
  // takes it back with the lists.
  Detailnamen Benennung = Detailnamen::Automatisch;
};

}  // namespace karvelo
