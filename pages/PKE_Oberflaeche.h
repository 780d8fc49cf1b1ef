#pragma once
// The restraint-anchor pages without widgets: what the inputs show for a
// panel, the rows of the numeric edits, and what the other controls (lists,
// check boxes, buttons) write into the panels. The controller
// (app/seiten/FamilienSeiten.h) forwards the widgets' events here, applies
// the views and runs the follow-ups:
//
//  - PKE_PlatteNeuAnsicht: every input from the current panel when another
//    panel becomes current or the project changes (PKE_Oberflaeche_PlatteNeu);
//  - PKE_AnkerNeuAnsicht: the anchor positions and the anchor data with the
//    list of profile lengths (PKE_Oberflaeche_AnkerNeu);
//  - PKE_Eingaben: the numeric edits as rows of pages/Eingabe.h;
//  - the PKE_…Setzen functions: the lists, check boxes and buttons.
//
// Anchor data (type, load step, material, length, cover, stainless bars,
// height) always goes into every anchor of the panel; only the horizontal
// positions differ. The wind zone, the terrain and the building height are
// the same in every restraint panel; the wall concrete too.
//
// Units as on the page: lengths in cm (the profile length in whole mm),
// line loads kN/m, unit weights kN/m³, q_p kN/m²; the model in mm.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/Familie.h"
#include "pages/Eingabe.h"
#include "pages/SeitenAnsicht.h"

class TEinspannAnker;
class TFertigteilEJ;

namespace karvelo {

// The item of the profile-length list that stands for a length typed in
// (after the four standard lengths of the anchor's load step).
inline constexpr int32_t PKE_SonderlaengeIndex = 4;
// The standard inner cover of the connecting reinforcement, mm.
inline constexpr float PKE_StandardDeckung = 25;

// --- Filling the page -----------------------------------------------------------------

// Every input of the input sheets and of the anchor group filled from P,
// without the anchor display (PKE_AnkerNeuAnsicht follows). The wind sheet
// gets the terrain list of the panel's zone and the enabled states of the
// wind values (PKE_WindAnsicht).
TSeitenAnsicht PKE_PlatteNeuAnsicht(const TFertigteilEJ& P);

// The wind sheet of P: the terrain list of its zone with the stored terrain
// selected, zone, building height, h/d and wall areas selected, and the
// three hand-entered values enabled where they count (PKE_WindFelderAktiv).
TSeitenAnsicht PKE_WindAnsicht(const TFertigteilEJ& P);

// The three wind value edits: q_p while it is entered by hand
// (q_p_VonHand: zone 5, a building above 25 m, or a site the table has no
// value for), the two coefficients in zone 5.
void PKE_WindFelderAktiv(TSeitenAnsicht& a, const TFertigteilEJ& P);

// Drop-down width of the terrain list for a wind zone, px: 300 for zone 4,
// 180 for zones 2 and 3, 0 (left as it is) otherwise, so the coast texts fit.
int32_t PKE_GelaendeListenBreite(int32_t Zone);

// The anchor positions as distances from the left, right and bottom edge,
// the first anchor's type, load step and material, and the profile lengths:
// the anchor's four standard lengths (whole mm) and `Sonderlaenge` (string
// 100), the length selected, or the special item with the length edit
// enabled. A panel with fewer than two anchors shows the positions it has.
TSeitenAnsicht PKE_AnkerNeuAnsicht(const TFertigteilEJ& P, const std::string& Sonderlaenge);

// The items of the profile-length list of anchor A.
std::vector<std::string> PKE_Laengenliste(const TEinspannAnker& A, const std::string& Sonderlaenge);
// The item that shows A's length: the standard length equal to it in whole
// mm, else PKE_SonderlaengeIndex.
int32_t PKE_LaengenIndex(const TEinspannAnker& A);

// --- What a step changes at the anchors --------------------------------------------------
//
// The page shows one value of the anchors' data, the first anchor's (a file
// may hold anchors that differ), and the places of two of them. Showing a
// panel writes nothing; a step that writes a value into every anchor, or
// that moves anchors the page does not show, names every anchor it changes.

// Of every anchor, its values as the page words them: type, load level,
// material, length, air gap, cover, stainless bars, and its place as
// distances from the left and the bottom edge. Each with the field of the
// anchor's file block that holds it ("Laststufe", "PosX") and its exact
// value, which tells whether it changed.
struct TPKEAnkerwert {
  std::string Feld;
  std::string Text;
  std::string Genau;
};
using TPKEAnkerwerte = std::vector<std::vector<TPKEAnkerwert>>;
TPKEAnkerwerte PKE_Ankerwerte(const TFertigteilEJ& P);

// A step wrote the anchors' data into every anchor: every anchor whose value
// of a field changed where the anchors held different values of it before
// (the page showed the first one's), or where the anchor now holds another
// value than the first one (an anchor of its own air gap or minimum length
// takes another length), "„Einspannanker 2: Betondeckung der Bewehrung“:
// 2,5 cm statt 5,7 cm"; after string 9625 where the anchors now hold
// different values of a field named, else after 9605; "" where nothing is
// named.
std::string PKE_AngleichMeldung(const TPKEAnkerwerte& Vorher, const TFertigteilEJ& P);
// A new size of a panel on more than two anchors moved anchors (the page
// shows the places of two): every anchor whose place changed, with its
// distances from the edges before and after, after string 9723; "" with
// two anchors or where none moved.
std::string PKE_BewegungsMeldung(const TPKEAnkerwerte& Vorher, const TFertigteilEJ& P);
// What the position rows "Anker links" (Rechts false: the first anchor of
// the list) and "Anker rechts" (the last; each row moves every anchor at
// its anchor's place) say after a write that put their anchor past its
// neighbour in the list (the anchors run in decreasing X):
// both anchors with their places from the row's edge, and that their
// spacing now counts with swapped sides (string 9617). "" otherwise.
std::string PKE_UeberholMeldung(const TFertigteilEJ& P, bool Rechts);

// --- Numeric edits --------------------------------------------------------------------------

// The rows of every numeric edit of the page: geometry (with the tree entry
// and the anchor display after it), anchor positions with the
// centre-of-gravity fallback, cover, profile length, the hand-entered wind
// values, the load point of the handrail load, vertical load and unit
// weights. `Sonderlaenge` tells whether the length list shows its special
// item: a change of the wall distance then keeps the typed length.
std::vector<TEingabe<TFertigteilEJ>> PKE_Eingaben(std::function<bool()> Sonderlaenge);

// --- Lists, check boxes, buttons -----------------------------------------------------------

// The length a type or load-step change carries over: with the special
// length shown, the number in the length edit (0 when it is none), else 0;
// it is kept only above 10 mm.
float PKE_MitgenommeneLaenge(std::optional<std::string_view> Sonderlaenge);
// CB_PKE_Ankertyp: every anchor takes the type (and its dimensions), then
// the carried length when above 10 mm.
void PKE_AnkertypSetzen(TFertigteilEJ& P, const std::string& Typ, float Laenge);
// CB_PKE_Profiltyp: the load step (1 to 8) likewise.
void PKE_LaststufeSetzen(TFertigteilEJ& P, int32_t Stufe, float Laenge);
// CB_PKE_Material.
void PKE_MaterialSetzen(TFertigteilEJ& P, const std::string& Material);
// CB_PKE_ProfilLaenge: a standard item writes its length, the special item
// keeps the first anchor's length (the edit is opened for another one).
// Returns the text of the length edit (whole mm).
std::string PKE_LaengeWaehlen(TFertigteilEJ& P, int32_t Index);
// What the inner cover `Deckung` (mm) would do beyond itself: where it
// raises the first anchor's minimum length above its length, the message
// that the length is raised (the cover's own message before it where the
// anchor takes another cover than `Deckung`), as the length edit words it;
// "" where the length stays.
std::string PKE_DeckungsMeldung(const TFertigteilEJ& P, float Deckung);
// Ch_PKE_Edelstahlbewehrung.
void PKE_EdelstahlSetzen(TFertigteilEJ& P, bool Edelstahl);
// Ch_PKE_BetondeckungInnen ticked: every anchor gets the standard cover,
// and a length its new minimum passes is raised to it. Returns the cover
// edit's text and whether the edit is enabled.
TSeitenAnsicht PKE_StandardDeckungSetzen(TFertigteilEJ& P, bool Standard);

// Wind of every restraint panel: the zone (item index + 1) with terrain 0,
// the building height by class (8000, 15000, 20000, 30000 mm), the terrain.
void PKE_WindzoneSetzen(Objektliste<TFertigteilEJ>& FE, int32_t Index);
void PKE_GebaeudehoeheSetzen(Objektliste<TFertigteilEJ>& FE, int32_t Index);
// The terrain goes only into the panels whose own zone offers it
// (GelaendeSetzen); returns the message naming those keeping theirs.
std::string PKE_GelaendeartSetzen(Objektliste<TFertigteilEJ>& FE, int32_t Index);
// Of the current panel: h/d by item (1 → 1.0, 2 → 0.25, else 5.0).
void PKE_WandverhaeltnisSetzen(TFertigteilEJ& P, int32_t Index);

// Ch_PKE_HolmLastAnsetzen: ticked on a panel without handrail load and
// railing, the load of the list's text `qk` (0.5 when it is no number) with
// the wind overlay on; unticked, no handrail load and no railing. Returns
// the controls that follow.
TSeitenAnsicht PKE_HolmlastAnsetzen(TFertigteilEJ& P, bool An, std::string_view qk);
// CB_PKE_q_k: the item as the handrail load (nothing for a text that is no
// number).
void PKE_HolmlastSetzen(TFertigteilEJ& P, std::string_view qk);

// Btn_PKE_Beton after OK: every restraint panel's wall concrete.
void PKE_WandbetonSetzen(Objektliste<TFertigteilEJ>& FE, const std::string& Klasse);

}  // namespace karvelo
