#pragma once
// The detail inventory of the open project: one detail per kind of part over
// the objects of all three families, with the names under which the parts
// appear in the reports; the lists of the details command, which the
// details dialog edits and which are written back into the parts; and the
// list the form-data export writes.
//
// Every function of one family lives beside that family's class; a family's
// functions exist once its class does.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Detail.h"
#include "document/Familie.h"

class TFertigteilHZ;
class TFertigteilEJ;
class TSchieneFertigteil;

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
};

// --- Panels on hangers ---------------------------------------------------------
// Inventory entries: per panel the first hanger, the first upper and lower
// part and their plates (count 2n); additional details into ZusatzInv.
void InventarHZ(const Objektliste<TFertigteilHZ>& FT, TDetailListe& Inventar, TDetailListe& ZusatzInv);
// The details command's entries: both hangers, each part of the pairs and
// the plates (count n, with accessories); additional details (count × n).
void DetailsSammelnHZ(const Objektliste<TFertigteilHZ>& FT, DetailListen& L);
// Writes names and accessories of the edited lists back into the parts.
void DetailsZurueckHZ(const DetailListen& L, Objektliste<TFertigteilHZ>& FT);
// The list of the form-data export (not sorted, not named automatically).
TDetailListe FdfDetailListe(const Objektliste<TFertigteilHZ>& FT);
// Deletes the panel at `index` (not the last one left): partners named in
// its connection list are released, and the other panels' partner indexes
// and connection lists are renumbered, links to the deleted panel released.
// The current index becomes 0. False when nothing was deleted.
bool HZPlatteLoeschen(Objektliste<TFertigteilHZ>& FT, int32_t index);

// --- Panels on restraint anchors -------------------------------------------------
void InventarEJ(const Objektliste<TFertigteilEJ>& FE, TDetailListe& Inventar, TDetailListe& ZusatzInv);
void DetailsSammelnEJ(const Objektliste<TFertigteilEJ>& FE, DetailListen& L);
void DetailsZurueckEJ(const DetailListen& L, Objektliste<TFertigteilEJ>& FE);

// --- Channel elements ------------------------------------------------------------
void InventarVKA(const Objektliste<TSchieneFertigteil>& FM, TDetailListe& Inventar);
void DetailsSammelnVKA(const Objektliste<TSchieneFertigteil>& FM, DetailListen& L);
void DetailsZurueckVKA(const DetailListen& L, Objektliste<TSchieneFertigteil>& FM);

}  // namespace karvelo
