#pragma once
// The inputs of the panel-hanger page as plain logic (no Qt): the rows of
// its numeric edits (pages/Eingabe.h) and the model side of its combo boxes,
// check boxes and choosers. The controller (app/seiten/PKH_Handler.cpp)
// forwards the widgets' events here, applies what comes back and ends in the
// page's driver.
//
// Values the project file could not take back are refused where they are
// typed: each row accepts only what the panel's reader accepts (the ranges of
// WerteBereichPruefen), so a panel that was entered can always be saved and
// opened again.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/Familie.h"
#include "document/Familien.h"
#include "pages/Eingabe.h"
#include "pages/SeitenAnsicht.h"

class TBauteil;
class TFertigteil;
class TFertigteilHZ;

namespace karvelo {

class Dokument;

// Fixed German texts of the page's information boxes (the same in both
// languages).
inline constexpr const char* kWandabstandMeldung =
    "Der Wandabstand ist zu klein und wird auf den Mindestabstand abgeändert.";
inline constexpr const char* kLageMeldung =
    "Der Abstand muss größer als der Wandabstand sein. Der Wert wird nicht übernommen.";

// --- Numeric edits -----------------------------------------------------------------------

// Every numeric edit of the hanger page, one row each: the geometry and wall
// distance (tree entry, then the anchor display), the nine anchor positions,
// the hanger height, the joint of lower dowels, the twelve support loads,
// the three hand-entered wind values (written into every panel) and the
// other loads (concrete, brick facing, line load, additional loads).
//
// Where the rows differ from a plain "write and show":
//  - panel height, width and thickness: written only above 0 and when they
//    differ from the stored value;
//  - wall distance: below the panel's minimum it is raised to that minimum
//    with kWandabstandMeldung, then written only when above 0 and at most
//    45 cm; the message only when the raised value is written;
//  - upper and lower support heights keep the vertical gap between the
//    pairs at least the sum of their minimum distances (silently);
//  - hanger height: above 0, raised to the air gap without message; the
//    hangers are then re-dimensioned;
//  - joint: above 0 and at most the panel's largest joint;
//  - c_pe,1 of suction: a positive value is negated;
//  - line-load position: 0, or at least the wall distance; else
//    kLageMeldung and nothing is written.
std::vector<TEingabe<TFertigteilHZ>> PKH_Eingabezeilen();

// --- Wind (project-wide: every panel on hangers) ----------------------------------------

// CB_W_Windlastzone, item 0 to 4 (zone 1 to 5): the zone and terrain 0
// ("Binnenland") into every panel. False (nothing written) outside.
bool PKH_WindzoneSetzen(Objektliste<TFertigteilHZ>& FT, int32_t item);
// CB_W_Gebaeudehoehe, item 0 to 3: 8000, 15000, 20000, 30000 mm.
bool PKH_GebaeudehoeheSetzen(Objektliste<TFertigteilHZ>& FT, int32_t item);
// CB_W_Gelaendeart: the item index as terrain, within the current panel's
// zone's list, into every panel whose own zone offers it (GelaendeSetzen);
// `Meldung`, where given, gets the message naming the panels that keep
// theirs ("" when none does).
bool PKH_GelaendeartSetzen(Objektliste<TFertigteilHZ>& FT, int32_t item,
                           std::string* Meldung = nullptr);
// A terrain chosen on a page goes only into the panels whose wind zone
// offers it (a project of mixed zones, read from a file): `setzen(i,
// item)` for each such panel i of `platten`. Returns the message that
// names the panels keeping a terrain of their own, "" when none does.
std::string GelaendeSetzen(const std::vector<const TFertigteil*>& platten, int32_t item,
                           const std::function<void(std::size_t, int32_t)>& setzen);
// CB_W_hd, by item: ">=5" 5.0, "1" 1.0, "<0,25" 0.25 (by position, so the
// item written with a decimal point counts as well).
bool PKH_WandverhaeltnisSetzen(Objektliste<TFertigteilHZ>& FT, int32_t item);
// CB_W_Wandflaeche_Druck / _Sog: the item text.
void PKH_WandseiteDruckSetzen(Objektliste<TFertigteilHZ>& FT, const std::string& text);
void PKH_WandseiteSogSetzen(Objektliste<TFertigteilHZ>& FT, const std::string& text);

// After a zone change: the terrain list of the panel's zone with its first
// item selected.
TSeitenAnsicht PKH_GelaendeListe(const TFertigteilHZ& P);
// Adds to `a` what the page enables and notes for the panel's wind data,
// after every calculation: TE_q_ds is enabled whenever the peak velocity
// pressure is the hand-entered one (zone "Sonstige", a building above 25 m,
// North Sea islands above 10 m), the two pressure coefficients in zone
// "Sonstige"; LB_W_Hinweis (wind sheet) and LB_Gesamtlast_Hinweis (overview)
// show the note that q_p must be entered, and are hidden when it need not.
void PKH_WindFreigabe(const TFertigteilHZ& P, TSeitenAnsicht& a);
// The drop-down width of a terrain list for the zone its page shows (both
// family pages): 300 pixels for zone 4, 180 for zones 2 and 3 (the long
// coast texts), 0 for "leave as it is".
int32_t GelaendeListenBreite(int32_t zone);

// --- Parts -----------------------------------------------------------------------------------

// Name alignment of a pair: the detail name the project's inventory already
// gives a part of the first one's designation and built-in part, into both
// parts when it is not empty and differs. A second part of another
// designation (a hanger at a level of its own) takes the name of its own.
// Plates of compression-tension anchors: the name of the plate designation
// with thread into DZAName of both, or of each where the two differ
// (nothing for other classes).
void PKH_PaarAngleichen(const Dokument& d, TBauteil& erstes, TBauteil& zweites);
void PKH_PlattenAngleichen(const Dokument& d, TBauteil& erstes, TBauteil& zweites);

// After a hanger choice, with the panel recalculated: when the hangers need
// a larger wall distance than the panel has, the distance is raised to the
// minimum (true; the page names the raised distance among the values the
// step changed, and recalculates).
bool PKH_WandabstandAnheben(TFertigteilHZ& P);

// Unticking the installation-part box: both hangers back to the standard
// insert "PK-HE-" + their load level, without screw.
void PKH_StandardEinbauteil(TFertigteilHZ& P);

// The plate combos (CB_DZo / CB_DZu): MaszeSetzen of both parts of the pair
// with the item text ("-" removes the plate; the Delete key gives "-").
// False when the pair holds no compression-tension anchors.
bool PKH_PlatteSetzen(TFertigteilHZ& P, bool oben, const std::string& text);
// The wind-anchor combos: both wind anchors of the pair sized for the
// panel's thickness with type item + 1. False when they are no wind anchors
// or the item is outside the three types.
bool PKH_WindAnkerSetzen(TFertigteilHZ& P, bool oben, int32_t item);
// CB_DZu_VD, item 0 to 2 ("PK-VD-12", "-16", "-20"): both lower dowels.
bool PKH_VerdollungSetzen(TFertigteilHZ& P, int32_t item);
// The partial-safety-factor mode on the four supports of every panel.
void PKH_TeilsicherheitSetzen(Objektliste<TFertigteilHZ>& FT, bool aktiv);

// --- Additional panel -------------------------------------------------------------------------

// CB_PKH_ZusPlatte chosen: item `item` with text `text`; `VDPlattenIndex`
// the panel indexes behind the items after "manuell". A panel: the current
// panel takes that panel's lower-support loads as its additional loads
// (linked both ways; a previous partner is released) and the three load
// edits are disabled; "manuell" (either language): the link is released
// (TFertigteilHZ::ZusPlatteLoesen: loads that are numbers stay as the
// panel's own, loads that are no number are taken away) and the edits are
// enabled, and `Meldung` (when given) names what became of the loads
// (PKH_FreigabeMeldung; "" without a link). Returns the texts and enabled
// states of the three edits.
TSeitenAnsicht PKH_ZusPlatteGewaehlt(Objektliste<TFertigteilHZ>& FT, int32_t item,
                                     const std::string& text,
                                     const std::vector<int32_t>& VDPlattenIndex,
                                     std::string* Meldung = nullptr);
// What became of the additional loads of panels released from the panel
// named `getragen` they carried: one sentence each (string 9898) naming
// every load, with the value it keeps as the panel's own (9877) or as no
// number taken away (9878); lines joined by "\n".
std::string PKH_FreigabeMeldung(const Objektliste<TFertigteilHZ>& FT, const std::string& getragen,
                                const std::vector<HZFreigabe>& Freigaben);
// The message that refuses item `item` of CB_PKH_ZusPlatte: the panel it
// stands for carries the current panel already, directly or through other
// panels, and cannot rest on it as well (a ring has no loads that settle);
// "" when the item may be chosen. PKH_ZusPlatteGewaehlt then changes nothing
// and shows the link as it was.
std::string PKH_ZusPlatteVerweigert(const Objektliste<TFertigteilHZ>& FT, int32_t item,
                                    const std::vector<int32_t>& VDPlattenIndex);
// Btn_PKH_ZusatzLoeschen: the link released, the additional loads 0, the
// combo without selection and the edits disabled.
TSeitenAnsicht PKH_ZusatzLoeschen(Objektliste<TFertigteilHZ>& FT);

}  // namespace karvelo
