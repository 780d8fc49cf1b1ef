#pragma once
// The accessory selection (TF_Zubehoer) without widgets: the catalogue tree
// over the in-house catalogues and set lists (core/Zubehoer.h), the rows the
// list beside it shows, and what each slot field does to the working list.
//
// The working list holds the accessory slots of one detail: slot 0 is not
// used, slots 1 to 10 have fields; it is at least 11 slots long and longer
// when the detail has more slots (those beyond slot 10 have no fields and
// keep their items). Every item taken from a catalogue or a set is a copy,
// so a slot's count or code never changes the catalogue.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Zubehoer.h"

namespace karvelo {

inline constexpr int32_t kZubFelder = 10;       // slots 1 to 10 have fields
inline constexpr int32_t kZubListeLaenge = 11;  // the working list after creation

// The one-letter codes of the code combo boxes, and the order numerals.
inline constexpr std::array<std::string_view, 4> kZubPL = {"P", "L", "D", "U"};
inline constexpr std::array<std::string_view, 10> kZubRoemisch = {"I",  "II",  "III",  "IV", "V",
                                                                  "VI", "VII", "VIII", "IX", "X"};

// --- Catalogue tree ----------------------------------------------------------------

// A node of the catalogue tree; a leaf names the catalogue or the set list
// it lists.
struct ZubBaumKnoten {
  std::string Text;
  std::optional<ZubKatalog> Katalog;
  std::optional<SetListe> Sets;
  std::vector<ZubBaumKnoten> Kinder;
};

// The tree in its order: "Befestigungssets" (the five set lists), "Dübel"
// (Fischer with its bonded anchors, through anchors and others; Hilti
// through anchors; others), "Schrauben und Muttern", "Unterlegscheiben".
// The Hilti bonded anchors and other Hilti items are not offered.
const std::vector<ZubBaumKnoten>& ZubKatalogBaum();

// The leaf with that caption under that parent caption; nullptr when none.
const ZubBaumKnoten* ZubBlatt(std::string_view text, std::string_view eltern);

// A row of the list beside the tree: the article number as its caption,
// then the sub-items. A catalogue row's sub-items are the designation, the
// price with two decimals, the maker code, the group code and PL (the list
// shows the first three columns); a set row's is the set name.
struct ZubListenZeile {
  std::string Artikelnummer;
  std::vector<std::string> Spalten;
};
std::vector<ZubListenZeile> ZubKatalogZeilen(const std::vector<TZubehoer>& katalog);
std::vector<ZubListenZeile> ZubSetZeilen(const std::vector<TSet>& sets);

// --- Slots -----------------------------------------------------------------------

// What the fields of slot i show: designation, count in decimal, the index
// of the code among kZubPL and of the slot's own numeral (-1: no
// selection). An empty slot (or one outside the list) shows nothing.
struct ZubSlotAnzeige {
  std::string Bezeichnung;
  std::string Anzahl;
  int32_t PL = -1;
  int32_t Roemisch = -1;
};
ZubSlotAnzeige ZubSlotZeigen(const TZubehoerArray& liste, int32_t slot);

// Before a show: the detail's slots copied into the working list
// (ZubUebernehmen), every slot beyond the detail's length emptied; the list
// keeps its length (at least 11).
void ZubListeVorbereiten(TZubehoerArray& liste, const TZubehoerArray& detail);

// A catalogue row taken (double-click): a copy goes into `slot`, the slot
// whose field had the focus last, when it lies between 1 and the list's
// last slot. False (nothing changed) otherwise.
bool ZubKatalogNehmen(TZubehoerArray& liste, int32_t slot, const TZubehoer& item);

// A set taken: every slot from 1 on is emptied, then the set's items go in
// order into slots 1, 2, … up to slot 10; items beyond the tenth have no
// field and are not taken.
void ZubSetNehmen(TZubehoerArray& liste, const TSet& set);

// Leaving the designation field: an emptied field empties its slot. True
// when the slot was emptied.
bool ZubBezeichnungVerlassen(TZubehoerArray& liste, int32_t slot, std::string_view text);

// Leaving the count field: an empty field stays empty; without item the
// field is emptied (a count without item is discarded); otherwise a whole
// number becomes the item's count, anything else leaves it. Returns the
// text the field keeps.
std::string ZubAnzahlVerlassen(TZubehoerArray& liste, int32_t slot, std::string_view text);

// Leaving the code field with the selected code (-1: none): a filled slot
// takes it; an empty slot loses the selection. Returns the selection the
// combo keeps.
int32_t ZubPLVerlassen(TZubehoerArray& liste, int32_t slot, int32_t pl);

// "Sortieren": `roemisch[v]` is the numeral chosen for slot v (1 to 10; 0
// for none, 1 for I … 10 for X; index 0 unused). Slot by slot each claims
// the position of its numeral (0 for none); a position already claimed
// moves it one numeral up. An item that would go beyond X takes the lowest
// free slot instead, so it is never lost. The items of slots 1 to 10 then
// stand at their positions; slots nobody claimed are empty, slots beyond 10
// stay.
void ZubSortieren(TZubehoerArray& liste, const std::array<int32_t, kZubFelder + 1>& roemisch);

}  // namespace karvelo
