#pragma once
// What the open project does with the objects of each family: the detail
// inventory, the lists of the details command and their write-back, the
// form-data list, deleting a panel on hangers, the load matrix, and the
// checks after an object was read from a project file.
//
// Each family's functions are defined beside the family (FamilieHZ.cpp,
// FamilieEJ.cpp, FamilieVKA.cpp).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "document/Familie.h"
#include "document/Inventar.h"
#include "document/Lastmatrix.h"

class TFertigteilHZ;
struct TZusatzLasten;
class TFertigteilEJ;
class TSchieneFertigteil;

namespace karvelo {

// Piece counts of the detail lists: a count times the parts it stands for,
// and counts summed over the objects, held at the ends of int32_t rather
// than wrapped (the reader keeps each count in its range; many objects
// together may still pass the end).
inline int32_t StueckMal(int64_t a, int64_t b) {
  const int64_t r = a * b;
  return r > INT32_MAX ? INT32_MAX : (r < INT32_MIN ? INT32_MIN : static_cast<int32_t>(r));
}
inline int32_t StueckPlus(int32_t a, int32_t b) {
  return StueckMal(static_cast<int64_t>(a) + static_cast<int64_t>(b), 1);
}

}  // namespace karvelo

// Checks a channel element read from a project file (its reader has
// recalculated it): a screw layout that does not fit the channel is
// corrected by the rules of the input page and recalculated (returns what
// changed, in the user's language, naming the line of each spacing changed
// in `zeilen`, the element's block as the file holds it, whose key is file
// line `start`) or, where those rules cannot help, the element is refused
// (raises std::runtime_error).
std::string FamilieNachLaden(TSchieneFertigteil& e, const std::vector<std::string>& zeilen,
                             int32_t start);
// Checks a panel on hangers read from a project file (its reader has
// recalculated it): a part that sits on the panel's edge by its type (a
// dowel, a tooth anchor on the outer face) but stands inside the panel, as
// an earlier version wrote one after "Pos. anpassen", is put on its edge
// (TFertigteilHZ::RandteileAnsRand) and the panel recalculated. Returns
// every bound of the layout the panel breaks now and did not break as the
// file held it, in the user's language; "" for nothing. The positions
// moved the reader names with every other line the opened panel writes
// otherwise than the file (NachLadenEndstandNennen).
std::string FamilieNachLaden(TFertigteilHZ& p, const std::vector<std::string>& zeilen,
                             int32_t start);
template <>
struct karvelo::NachLadenEndstandNennen<TFertigteilHZ> : std::true_type {};
// What a channel element read from a project file holds as read but fails
// by (ObjektVermerk of Familie.h): a concrete class beyond the scope of EN
// 1992-4:2018, named by its field and value; nothing otherwise.
std::optional<karvelo::StoredValueError> FamilieVermerk(const TSchieneFertigteil& e);
// Holds the links between panels on hangers read from a project file
// against the panels read (FamilieVerknuepfen of Familie.h). The carrying
// panel's link is the fact: its additional panel (ZusPlattenIndex,
// ZusPlattenName) is -1 with no name, or the index of another panel with a
// dowel connection (first upper or lower part) whose name is exactly
// ZusPlattenName, and no chain of such links comes back to where it began
// (panels carrying each other have no loads that settle). The carried
// panel's ZusVerbindungen is its copy: each entry is -1 or a panel whose
// link names this one, named once, and every panel whose link names this
// one is in it. Indexes count the file's blocks and are moved past refused
// panels. A link that does not hold, and every link of a ring, is released
// with a note naming its file line, field and value, as every route
// releases one (TFertigteilHZ::ZusPlatteLoesen: the additional loads that
// are numbers stay as stored, each that is no number becomes 0, named with
// its line, and the panel is recalculated); a name without an index is
// removed with a note; an entry
// that does not hold, or repeats an earlier one, becomes -1 with a note; a
// link the list misses is added to it (SetVerbindung, as the page adds it)
// with a note on the carrying panel.
std::vector<std::string> FamilieVerknuepfen(const std::vector<TFertigteilHZ*>& FT,
                                            const std::vector<int32_t>& neuIndex,
                                            const std::vector<karvelo::DateiBlock>& bloecke);
// A panel carrying another one (its file block names the carried panel)
// holds its support loads under the load cases the carried panel hands on
// when the project opens (FamilieVerknuepfen): its block is compared
// without them, which the links' step compares instead
// (TraegerLastenGeaendert); saved, it writes them under the cases it holds
// (FamilieKontrolle), as the opened project holds them.
std::vector<std::string> FamilieDateiBlock(const TFertigteilHZ& p,
                                           const std::vector<std::string>& zeilen,
                                           std::vector<std::string> geschrieben);
void FamilieKontrolle(const TFertigteilHZ& o, TFertigteilHZ& gelesen);
// A restraint panel whose block held fewer than two anchor blocks gets the
// missing anchors from its reader (GetAnkerErgaenzt) and writes more than
// the file held: what it writes of the lines its block had (the common
// lines and the file's anchor block, under the file's marker line) is what
// the block is compared with (DateiBlockVonObjekt of Familie.h), and the
// note names the line where the anchor block is missing.
std::vector<std::string> FamilieDateiBlock(const TFertigteilEJ& p,
                                           const std::vector<std::string>& zeilen,
                                           std::vector<std::string> geschrieben);
std::string FamilieErgaenzt(const TFertigteilEJ& p, const std::vector<std::string>& zeilen,
                            int32_t start);
// The anchors' type and level of a restraint panel whose file gave none
// ("-") and whose anchors the reader did not add (their positions are the
// user's, FamilieErgaenzt names the rest): each "-" line of the first
// anchor block with the default that stands for it, a state named on every
// open; "" when both are given.
std::string FamilieNichtGegeben(const TFertigteilEJ& p, const std::vector<std::string>& zeilen,
                                int32_t start);
// What a new panel on hangers writes whose supports are of the classes the
// block `zeilen` names on the line after each support's key (a dowel, a
// tooth anchor, a wind anchor, a compression-tension anchor), as file
// lines: the length a whole block of those parts has (NeuGeschrieben of
// Familie.h).
std::vector<std::string> FamilieNeuGeschrieben(const TFertigteilHZ& neu,
                                               const std::vector<std::string>& zeilen);
// Refuses to write an element whose screw layout its reader would change
// (raises karvelo::SaveRefusedError).
void FamilieVorSpeichern(const TSchieneFertigteil& e);

namespace karvelo {

// --- Panels on hangers ---------------------------------------------------------
// Inventory entries: per panel the hangers, the upper and the lower parts
// and their plates, the two parts of a pair as one detail of 2n where they
// are one (model/panel/PaarDetail.h), else each under its own designation
// with n; additional details into ZusatzInv.
void InventarHZ(const Objektliste<TFertigteilHZ>& FT, TDetailListe& Inventar,
                TDetailListe& ZusatzInv);
// The details command's entries: both hangers, each part of the pairs (a
// dowel with its own lower sleeve) and the plates (count n, with
// accessories); additional details (count × n).
void DetailsSammelnHZ(const Objektliste<TFertigteilHZ>& FT, DetailListen& L);
// Writes names and accessories of the edited lists back into the parts,
// each part by its own designation, built-in part and plate.
void DetailsZurueckHZ(const DetailListen& L, Objektliste<TFertigteilHZ>& FT);
// The list of the form-data export (not sorted, not named automatically):
// the entries of the inventory, merged only where the detail name is equal
// too, so that every name a part holds is written into a file.
TDetailListe FdfDetailListe(const Objektliste<TFertigteilHZ>& FT);
// Recalculates the panel at `index` and passes the load cases of its lower
// supports (WeitergegebeneLasten) on to the panels that carry it, which
// are verified for each (TFertigteilHZ::SetZusatzFaelle): every other
// panel whose ZusPlattenIndex names it. Its ZusVerbindungen, the copy the file keeps, follows them:
// an entry naming a panel that no longer names this one is dropped (VerbindungLoesen), a carrying
// panel it misses is added (SetVerbindung), entries below 0 or beyond the last panel are skipped;
// the loads go in the list's order. A panel that receives loads is recalculated in turn and passes
// its own on, so no carrying panel is left with stale loads; each panel is recalculated once (in a
// ring of links, which opening the file and the page refuse, the first panel keeps the loads it was
// recalculated with). Returns the indexes recalculated, `index` first. An index outside the list
// does nothing.
std::vector<int32_t> HZNeuberechnen(Objektliste<TFertigteilHZ>& FT, int32_t index);
// Every panel recalculated after an input that wrote into all of them (the
// wind data, the partial-factor switch): the panels that carry none first,
// each followed through HZNeuberechnen by the panels carrying it, so that
// every carrier takes the loads its carried panel gives with the new
// settings, in the order of the links; a panel left over (a ring of links)
// last. Returns the indexes recalculated, each once.
std::vector<int32_t> HZAlleNeuberechnen(Objektliste<TFertigteilHZ>& FT);
// The additional loads a panel on hangers takes from the panel it carries
// (kN per anchor): dead load, wind pressure, wind suction.
using ZusatzLasten = TZusatzLasten;
// The load cases panel `getragen` hands on to the panels carrying it
// (TFertigteilHZ::WeitergabeFaelle): the loads of its first lower support
// (dead load, wind pressure, wind suction) and, where they differ, the
// second's, under every case `getragen` carries in turn, so that a carrier
// anywhere down a chain is verified for every load it can get (each
// support's loads belong together: the dead load and the wind of one
// support act at once). A load that is no number is handed on as such.
std::vector<ZusatzLasten> WeitergegebeneLasten(const TFertigteilHZ& getragen);
// Gives panel `traeger` the load cases panel `getragen` hands on
// (WeitergegebeneLasten), and where a case is no number what `getragen`
// still needs beyond the project's wind values (its LastHinweis), which
// the carrier's note names. A single case that is, as the file writes it,
// the carrier's stored loads, or apart from them by no more than one unit
// of the last place, is taken as stored, so that the page and the opened
// file give one value; of several cases each is taken as computed (the
// choice between two that lie close together must not follow the last
// place the file wrote of one of them). The carrier is recalculated by the
// caller.
void ZusatzFaelleGeben(TFertigteilHZ& traeger, const TFertigteilHZ& getragen);
// Hands every carried panel's load cases (WeitergegebeneLasten) to the
// panels carrying it, in the order of its ZusVerbindungen, a carried panel
// before its carriers, so that a chain of links settles in one pass (each
// carrier hands on its lower supports' loads under every case it
// carries): the step that makes the additional
// loads a project file stores agree with the panels they come from when
// the file is opened (and before a report of a project read by other
// means is written). A single case that is, as the file writes it (three
// decimals), the carrier's stored loads, or apart from them by no more
// than one unit of the last place, is taken as stored (ZusatzFaelleGeben);
// the carrier is verified for every case and keeps the one that governs. Where that
// differs from what it held, `geaendert` (when set) hears of it with the
// carrier's and the carried panel's index, the old and the new loads. Links are taken as they stand
// (FamilieVerknuepfen holds them first: rings released, lists in step); a ring left in them is not
// entered, entries beyond the list or naming another panel are skipped.
void ZusatzLastenWeitergeben(const std::vector<TFertigteilHZ*>& FT,
                             const std::function<void(int32_t, int32_t, const ZusatzLasten&,
                                                      const ZusatzLasten&)>& geaendert);
void ZusatzLastenWeitergeben(Objektliste<TFertigteilHZ>& FT);
// Whether panel `traeger` carries panel `platte`, directly (its
// ZusPlattenIndex) or through panels carrying `platte` in turn. Indexes
// outside the list carry nothing.
bool HZTraegt(const Objektliste<TFertigteilHZ>& FT, int32_t traeger, int32_t platte);
// A panel released from the panel it carried: its index, and per
// additional load (dead load, wind pressure, wind suction) whether it was
// taken away (it was no number) or stays as a number of its own
// (TFertigteilHZ::ZusPlatteLoesen).
struct HZFreigabe {
  int32_t Traeger = -1;
  std::array<bool, 3> Entfernt{};
};
// After panel `index` changed its parts: when it has no dowel connection
// any more (first upper and lower part), the panels that take their
// additional loads from it are released (TFertigteilHZ::ZusPlatteLoesen)
// and its connection list entries become -1, so that no link names a panel
// the page does not offer. The panels released, in the list's order.
std::vector<HZFreigabe> HZVerdollungPruefen(Objektliste<TFertigteilHZ>& FT, int32_t index);
// Deletes the panel at `index` (not the last one left): the panels whose
// link names it are released (TFertigteilHZ::ZusPlatteLoesen) and
// recalculated at once with the loads they keep (HZNeuberechnen, which
// hands them on down a chain), and the other panels' partner indexes and
// connection lists are renumbered. The current index becomes 0. False
// when nothing was deleted; `frei` (when given) hears of the panels
// released, by their indexes after the deletion, in the list's order.
bool HZPlatteLoeschen(Objektliste<TFertigteilHZ>& FT, int32_t index,
                      std::vector<HZFreigabe>* frei = nullptr);

// --- Panels on restraint anchors -------------------------------------------------
// Each anchor of a panel under its own designation (n per anchor; anchors
// alike add up to one detail); the details command writes a detail's name
// and accessories back into every anchor listed under it.
void InventarEJ(const Objektliste<TFertigteilEJ>& FE, TDetailListe& Inventar,
                TDetailListe& ZusatzInv);
void DetailsSammelnEJ(const Objektliste<TFertigteilEJ>& FE, DetailListen& L);
void DetailsZurueckEJ(const DetailListen& L, Objektliste<TFertigteilEJ>& FE);

// --- Channel elements ------------------------------------------------------------
void InventarVKA(const Objektliste<TSchieneFertigteil>& FM, TDetailListe& Inventar);
void DetailsSammelnVKA(const Objektliste<TSchieneFertigteil>& FM, DetailListen& L);
void DetailsZurueckVKA(const DetailListen& L, Objektliste<TSchieneFertigteil>& FM);

// The load matrix: per element its name and its rows for its own screw
// layout.
std::vector<LastmatrixBlock> LastmatrixBloecke(const Objektliste<TSchieneFertigteil>& FM);

}  // namespace karvelo
