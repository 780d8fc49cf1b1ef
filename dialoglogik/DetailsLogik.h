#pragma once
// The details dialog (TF_Details) without widgets: the rows of its three
// sections (panel hangers, restraint anchors, anchor channels) over the five
// detail lists of the details command (document/Inventar.h), where each
// section and row stands on the scroll box, the check list with its clash
// rule, and the naming actions (typed names, automatic names, deleting
// names) with their effect on the project's automatic naming (the lists'
// Benennung, which the project takes back with them).
//
// The dialog edits its copy of the lists: the naming buttons and the
// accessory slots change it directly, the typed names reach it by
// "Übernehmen" (NamenUebernehmen). Only when the dialog closed with
// "Übernehmen" does the caller write what changed in it back into the parts
// (Dokument::DetailsZurueckschreiben); closed otherwise, it hands nothing back.
//
// Positions are pixels: sections from the top of the scroll box, rows from
// the top of their section's panel.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Detail.h"
#include "core/Zubehoer.h"
#include "document/Inventar.h"

namespace karvelo {

// The sections, by family. A section's controls carry its number, also
// when a family before it has no details.
enum class DetailSektion : int32_t { HZ = 0, EJ = 1, MB = 2 };
inline constexpr int32_t kDetailSektionen = 3;

// The five lists: details of the panel-hanger parts, their additional
// parts, restraint anchors, their additional parts, anchor channels.
enum class DetailListeArt : int32_t { DLH, ZLH, DLE, ZLE, DLM };

TDetailListe& ListeVon(DetailListen& L, DetailListeArt art);
const TDetailListe& ListeVon(const DetailListen& L, DetailListeArt art);

// The column table: left edges and widths of the seven columns (designation,
// first name, cast-in part, second name, mounting part, count, accessories).
inline constexpr std::array<int32_t, 7> kDetailSpalteLinks = {20, 200, 250, 460, 510, 720, 795};
inline constexpr std::array<int32_t, 7> kDetailSpalteBreite = {150, 45, 200, 45, 200, 45, 80};
inline constexpr int32_t kDetailPanelBreite = 880;
inline constexpr int32_t kDetailZeilenAbstand = 30;
// Longest detail name the name edits take (anchor channels: 8).
inline constexpr int32_t kDetailNameLaenge = 5;
inline constexpr int32_t kDetailNameLaengeMB = 8;

// One row of a section: the detail it shows and where it stands.
struct DetailZeile {
  DetailListeArt Liste = DetailListeArt::DLH;
  int32_t Index = 0;  // the detail's index in its list
  int32_t Inv = 0;    // its entry in the check list
  int32_t Top = 0;    // top of the row's edits in the section panel; labels 3 lower
  // Panel-hanger rows of a dowel connection ("VD" in the designation): a
  // second line 30 lower with the lower sleeve and its name.
  bool Duebelzeile = false;
  // Panel-hanger rows: the cast-in part name edit is shown (a part without
  // cast-in part hides it; additional parts always show it).
  bool EinbauteilNameSichtbar = false;
};

// The rows of a section in order: panel hangers DLH then ZLH (5 further
// down after the last DLH row when ZLH has rows), restraint anchors DLE
// then ZLE (likewise), anchor channels DLM. The first row's edits stand at
// 5, each row 30 below the one before, a dowel row 60.
std::vector<DetailZeile> SektionsZeilen(const DetailListen& L, DetailSektion s);

// Where a section stands on the scroll box.
struct SektionsLage {
  bool Vorhanden = false;  // the family has details; without, its controls are hidden
  int32_t TitelTop = 0;    // family title, panel count and expand button
  int32_t KopfTop = 0;     // column headings
  int32_t PanelTop = 0;    // the panel with the rows
  int32_t PanelHoehe = 0;  // 0 while collapsed
};

// Lays the three sections out top to bottom for the expand flags `offen`
// (panel hangers, restraint anchors, anchor channels). A family without
// details takes no room.
std::array<SektionsLage, kDetailSektionen> SektionenLegen(const DetailListen& L,
                                                          const std::array<bool, 3>& offen);
// The height the scroll box's content needs for that layout.
int32_t DetailsInhaltHoehe(const std::array<SektionsLage, kDetailSektionen>& lagen);

// --- Check list and clash rule ------------------------------------------------

// The check list: one entry per row, in row order over the three sections
// (DLH, ZLH, DLE, ZLE, DLM), with the row's designation, name, cast-in part,
// cast-in part name and mounting part; dowel names start empty.
void CheckListeBauen(const DetailListen& L, TDetailListe& Inv);

// A text clashes when it is not empty and stands at least twice among the
// names, cast-in part names and dowel names of the check list (an entry
// counts once per field that holds it). Exact comparison, with case.
bool NameKollidiert(const TDetailListe& Inv, std::string_view text);

enum class NamenFeld : int32_t { Name, EinbauteilName, DuebelName };

// Leaving a name edit (also unchanged): automatic naming of the lists' project
// goes off (L.Benennung), and the edit's text goes into that field of
// check-list entry `inv` (an index outside the list changes only the
// naming). The names of the lists stay as they are until "Übernehmen".
void NameVerlassen(DetailListen& L, TDetailListe& Inv, int32_t inv, NamenFeld feld,
                   std::string_view text);

// --- Taking the names over, naming buttons ----------------------------------------

// The texts of a row's edits.
struct ZeilenNamen {
  std::string Name;            // detail name edit
  std::string EinbauteilName;  // cast-in part name edit (panel hangers)
  std::string DuebelName;      // dowel-name edit of the second line (empty when hidden)
};

// "Übernehmen" for one section: the row texts in row order (as many as the
// section has rows; surplus texts are ignored, missing rows keep their
// names). Panel hangers: DLH details take name, cast-in part name and dowel
// name, ZLH details name and cast-in part name; the other sections the name.
void NamenUebernehmen(DetailListen& L, DetailSektion s, const std::vector<ZeilenNamen>& zeilen);

// The detail a row stands for; nullptr outside the section's rows.
TDetail* ZeilenDetail(DetailListen& L, DetailSektion s, int32_t zeile);

// At every show: the five lists sorted by designation.
void ListenSortieren(DetailListen& L);

// "Detailnamen automatisch vergeben": automatic naming on (L.Benennung); each DLH detail
// takes the default names its part type gives, then the list's automatic
// names (D<i>/E<i> for a detail without name, base.k for a repeated one);
// the other lists are named HZu, EA, EZu and M1 with .1, .2, … in list
// order. Names are made unique within each list only.
void DetailnamenAutomatisch(DetailListen& L);

// "Detailnamen löschen": automatic naming off (L.Benennung); every name and cast-in part
// name of the five lists emptied; dowel names stay.
void DetailnamenLoeschen(DetailListen& L);

// --- Accessories of a detail -----------------------------------------------------

// Copies the slots of ZubAlt into ZubNeu: ZubNeu grows to ZubAlt's length
// (never shrinks), each slot of ZubAlt's length becomes a copy of ZubAlt's
// item or empty, later slots stay. The two never share items.
void ZubUebernehmen(const TZubehoerArray& ZubAlt, TZubehoerArray& ZubNeu);

}  // namespace karvelo
