#pragma once
// The commands on the object lists of the open project: a new object copied
// from another, deleting, sorting by name, and what follows a change of an
// object as a whole (a rename, the panel data dialog, a new part): the
// partner panels of a panel on hangers learn its name, and the parts take
// the detail names the inventory holds for them. No user interface: the
// questions and the trees are the window's.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/Familie.h"
#include "document/Familien.h"
#include "document/ProjektDatei.h"

class TFertigteilHZ;

namespace karvelo {

class Dokument;

// Appends a new object to family f under `name` as a copy of object
// `indexAlt` (below 0 or not below the number of objects: the last one):
// geometry, loads, forms, parts and their detail names (MaszeUebernehmen;
// the additional loads of a panel on hangers start at 0), recalculated. A
// restraint panel's anchors and a channel element's channel then take the
// detail name the rebuilt inventory holds for their designation when it is
// not empty and differs. The new object becomes the current one; returns its
// index. The name is taken as given (the naming loop has judged it).
int32_t ObjektNeu(Dokument& d, Familie f, int32_t indexAlt, const std::string& name);

// Deletes object `index` of family f, never the last one left; the first
// object becomes current. Panels on hangers go through HZPlatteLoeschen:
// partners named in the deleted panel's connection list are released, links
// to it are released (their panels recalculated, and named to `frei` when
// given) and the other links renumbered. False when nothing was deleted.
bool ObjektLoeschen(Dokument& d, Familie f, int32_t index, std::vector<HZFreigabe>* frei = nullptr);

// The number a name reads as when sorting: an optional sign and decimal
// digits only, within 32 bits ("10", "-3", "+7"); anything else (blanks,
// "1.5", "A1", "") reads as text.
std::optional<int32_t> NameAlsZahl(std::string_view name);

// Whether an object named `name` moves in front of its predecessor named
// `vorgaenger`: both numbers and the predecessor's larger; a number behind
// a text; a text behind a text or number whose text is larger by UTF-16
// code units (case-sensitive). A number never moves behind a text; a text
// moves in front of a number only when the number's text is larger.
bool VorDenVorgaenger(std::string_view name, std::string_view vorgaenger);

// The order of a stable insertion sort by VorDenVorgaenger: position i of
// the result holds the old index of the object that goes to place i.
std::vector<int32_t> NamenOrdnung(const std::vector<std::string>& namen);

// Sorts the three families by name (NamenOrdnung), every current index 0.
// Panels on hangers keep their links: each panel's additional panel (its
// index and name) and every connection list follow the new positions.
void PlattenSortieren(Dokument& d);

// After the panel on hangers at `index` got a new name (a rename or the panel
// data dialog): every panel whose link names it as its additional panel
// takes the new name (the link is the fact; a stale entry of the connection
// list never makes a link); an entry of the list outside 0 up to the number
// of panels less one is released in place (-1).
void PartnerAktualisieren(Objektliste<TFertigteilHZ>& FT, int32_t index);

// After object `index` of family f changed: the inventory is rebuilt and the
// object's parts take the names it holds for them where those are not empty
// and differ. Panels on hangers: per pair (hangers, upper parts, lower parts)
// the detail name and then the built-in part name found for the first part,
// both parts of the pair; a compression-tension anchor's plate name
// (DZAName) found for its plate designation with thread, both parts of the
// pair. Restraint panels: every anchor the name found for the first
// anchor. Channel elements: the channel the name found for its profile.
// While names are given automatically, a name of the object that parts of
// another designation carry elsewhere gives way (a type change must not
// leave a part under the name of its former kind): the parts take the name
// their designation has elsewhere, or else a free name base.k; the other
// objects keep their names.
void DetailNamenAngleichen(Dokument& d, Familie f, int32_t index);

}  // namespace karvelo
