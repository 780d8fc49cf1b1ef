#pragma once
// What the quantity save dialog decides without widgets: the status text of
// a stored document, which years its tree shows, what choosing a node of the
// tree does, and how the tree's choice and the save fields go into the save
// record.
//
// The tree has three levels, told apart by depth (never by whether a text
// is a number, so a customer called "2024" is a customer): years (or the
// single node "0" standing for all years after a search), their customers,
// the customers' projects. The documents of a project fill the list.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ProjektDaten.h"

namespace karvelo {

// The status of a stored document from its lock text: "" free ("frei"),
// "Block" locked ("gesperrt"), any other text t locked by t ("gesperrt
// durch t"). Blanks around the text do not count.
std::string MErmStatus(std::string_view blockierung);

// The years the tree shows, ascending: those above 0 and not after
// `aktuellesJahr`.
std::vector<int32_t> MErmBaumJahre(const std::vector<int32_t>& jahre, int32_t aktuellesJahr);

// Tree depths.
inline constexpr int32_t kMErmJahrEbene = 0;
inline constexpr int32_t kMErmKundeEbene = 1;
inline constexpr int32_t kMErmProjektEbene = 2;

enum class MErmAktion {
  Umschalten,     // a node with children: collapse or expand, nothing more
  KundenLaden,    // a year: its customers become its children
  ProjekteLaden,  // a customer: its projects, and the customer into the record
  BelegeLaden,    // a project: its documents into the list, customer and project into the record
  Nichts,
};
MErmAktion MErmKnotenAktion(int32_t tiefe, bool hatKinder);

// A customer node was chosen: its name and id into the record, the project
// id -1 (none chosen).
void MErmKundeGewaehlt(TSpeicherDaten& r, std::string_view kunde, int32_t kundeID);
// A project node was chosen: its customer's and its own name and id.
void MErmProjektGewaehlt(TSpeicherDaten& r, std::string_view kunde, int32_t kundeID,
                         std::string_view projekt, int32_t projektID);

// The fields of the save group and the three family boxes.
struct MErmFelder {
  std::string Kunde, Projekt, Beleg, Datum, AuftragsNr, VorgangsNr;
  bool PKH = false, PKE = false, VKA = false;
};
// Writes the fields into the record (the ids stay).
void MErmFelderUebernehmen(const MErmFelder& f, TSpeicherDaten& r);

}  // namespace karvelo
