#pragma once
// The grouped quantity table of the family reports ("Massenermittlung"): a
// page title, the piece-count line, then the rows of a sorted detail list in
// ruled tables, one table per group of designations, each opened by a grey
// title bar ("<n>. <title>") and a grey header row. A row shows its cells and
// the list of panels (or members) that use it, wrapped at 50 characters in a
// text box; the first column is shaded over the row's height.
//
// The restraint-anchor report and the anchor-channel report describe their
// table with TMassenTabelle (groups, column layouts, cells per row) and draw
// it page by page with MassenSeite; the same routine on a scratch writer
// counts the pages, so the page total and the pages drawn always agree.
//
// Page model: A4 portrait, mm from the top-left corner, text positions are
// baselines; line height Dok.zh, zhv = 0.7 zh is a continuation line of the
// name list and the distance from a baseline up to its row's top rule. The
// body runs from y 30 to 270; the frame's foot is at 275.
//
// Page rules (the same for every family):
// - Every page starts with the title, the count line and no open group: its
//   first row opens its group's table again, with the next group number.
// - A group is opened only when its title bar, header and first row fit
//   above 270; a row is placed only when it ends above 270 (or the page's
//   row limit is not yet reached). Otherwise the page ends and the row
//   starts the next page.
// - The first row of a page is always drawn, also when it is taller than the
//   page (a name list of more than about 3,500 characters): it is cut at the
//   frame's foot, so every page makes progress and the page loop ends.
// - A row that belongs to no group is left out; it takes no room.
// - A group's note (TMassenNotiz) is written under its table when the table is
//   closed because the next group opens on the same page (not at a page's
//   end); it takes zhv and counts into the room the next group needs.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "report/framework/PdfDokument.h"

// A group of rows: a designation belongs to it when it contains Schluessel
// or SchluesselS (an empty SchluesselS matches nothing) and does not contain
// Ausschluss (an empty Ausschluss excludes nothing). Case-sensitive substring
// tests. Art selects the column layout (index into TMassenTabelle::Arten).
struct TMassenGruppe {
  std::string Schluessel;
  std::string SchluesselS;
  std::string Ausschluss;
  std::string Titel;
  int32_t Art = 0;
};

// A note under the table of group Gruppe (index into TMassenTabelle::Gruppen),
// style 2 at x; see the page rules.
struct TMassenNotiz {
  int32_t Gruppe = -1;
  float x = 0;
  std::string Text;
};

// A column heading: its text at x (mm), in the header style.
struct TMassenKopf {
  float x = 0;
  std::string Text;
};

// The column layout of one kind of group: the headings and the x positions
// of the inner vertical rules (drawn from below the title bar down).
struct TMassenArt {
  std::vector<TMassenKopf> Koepfe;
  std::vector<float> Linien;
};

// One cell of a row: Text at x (mm) in style Stil, dy mm below the row's
// baseline (the further lines of a row of several lines). Breite above 0: a
// text wider than that (mm) is set smaller, down to 5 pt; one that does not
// fit even then is broken after its last hyphen, slash or blank that lets
// the first line fit and goes on one line lower (the row reserves that
// line), and only a text without such a break is cut and ended with "…".
// So it never runs into the next column.
struct TMassenZelle {
  float x = 0;
  std::string Text;
  int32_t Stil = 2;
  float dy = 0;
  float Breite = 0;
};

struct TMassenTabelle {
  // Styles from the newer table (SchriftartsetzenNeu), else the older one.
  bool NeueStile = false;
  std::string Titel;        // page title, style 0 at (23, 30)
  std::string Anzahlzeile;  // count line, style 2 at (150, 30 + zh)
  std::string Hinweis;      // beside the title, style 2 at (HinweisX, 30); empty: none
  float HinweisX = 130;
  std::vector<TMassenGruppe> Gruppen;  // searched in this order
  std::vector<TMassenArt> Arten;
  std::vector<TMassenNotiz> Notizen;
  int32_t KopfStil = 8;  // title bar and headings
  // The wrapped list column: text box at ListeX, ListeBreite wide.
  float ListeX = 143;
  float ListeBreite = 48;
  // Width of the shaded first column of a row.
  float ZelleBreite = 8;
  // Rows per page at most; 0: as many as fit.
  int32_t MaxZeilenProSeite = 0;
  // The cells of row d in group g (the list column is drawn by the table).
  std::function<std::vector<TMassenZelle>(const TDetail& d, const TMassenGruppe& g)> Zellen;
  // The lines row d takes in group g (at least 1); empty: the lines of its
  // name list (MassenZeilen). A row is zh + (lines - 1) zhv high, and always
  // high enough for its name list as the text box wraps it, so no name of
  // the list is lost.
  std::function<int32_t(const TDetail& d, const TMassenGruppe& g)> Zeilen;
};

// Where the table goes on: Zeile the first row not yet drawn, Index the
// number of the next group title.
struct TMassenStand {
  int32_t Index = 1;
  int32_t Zeile = 0;
};

// The group row Bezeichnung belongs to: the first group of the table that
// takes it, -1 for none.
int32_t MassenGruppe(const TMassenTabelle& T, const std::string& Bezeichnung);

// Whether a designation belongs to group g (see TMassenGruppe).
bool MassenGehoert(const TMassenGruppe& g, const std::string& Bezeichnung);

// Whether the rows of two details print alike in the table: both belong to
// the same group (or to none) and give the same cells (texts, places and
// styles) when their counts and name lists are left aside. A list the table
// prints merges two parts only where this holds (report/framework/ListenEintrag.h).
bool MassenGleich(const TMassenTabelle& T, const TDetail& a, const TDetail& b);

// Sorts a list as the table prints it: by designation (UTF-16 code units,
// case-sensitive, as TDetailListe::Sortieren), the rows of one designation
// by their printed cells from left to right (numbers in them by their
// value), then by their name lists. So the order follows what the rows
// print, never the order in which the parts were added: a panel and its
// mirror image (its anchors in the other order) list alike.
void MassenSortieren(const TMassenTabelle& T, TDetailListe& L);

// The lines a name list is counted with: its characters (code points) / 50
// rounded up, at least 1. (MassenSeite makes a row higher when the list
// wraps into more lines than that in its column.)
int32_t MassenZeilen(const std::string& Platten);

// One page of the table on the current page (framed by the caller): draws
// from Stand.Zeile on what fits and advances Stand. Returns the number of
// rows drawn. The caller opens pages while Stand.Zeile is below the list's
// length (the list holds at least one row, or the caller prints one page).
int32_t MassenSeite(const TPdfDokument& Dok, PdfWriter& QP, const TMassenTabelle& T,
                    const TDetailListe& IL, TMassenStand& Stand);
