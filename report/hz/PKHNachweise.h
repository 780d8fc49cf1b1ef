#pragma once
// The verification pages of the hanger report (section flag 5), in this
// order: the compression screws (two pages per detail), the plates of the
// compression-tension anchors and the hangers (one page per detail), each
// over its proof list (report/hz/PKHListen.h builds them, sorted by
// designation; the governing panel of a detail is the one whose part of the
// detail has the largest utilisation the page shows).
//
// Every page is opened by the caller's page opener (page and frame, so the
// report's dry run counts the pages by running these same calls) and drawn
// from the part of the detail that governs it: of the detail's governing
// panel, the part whose utilisation is the largest, whichever side of its
// pair it stands on, so that a panel and its mirror image print the same
// page. The panels are only read. The pages read the column stops of the
// verification pages (tabs[1..9] = 20, 23, 28, 33, 53, 58, 88, 93, 126 mm,
// PKH_DokumentEinrichten).

#include <functional>
#include <vector>

#include "core/Detail.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Haengezuganker.h"
#include "report/framework/PdfDokument.h"
#include "report/hz/PKHKontext.h"

// Opens the next A4 portrait page of the report and draws its frame.
using PKHSeiteOeffnen = std::function<void()>;

// The largest utilisation a proof page shows of a part of panel p, which
// decides the part and the panel the page proves; a value that is no number
// counts as +infinity (it cannot be shown to pass), and so does a check the
// page crosses without a utilisation (a bound not kept, a tension the part
// cannot take, a plate that does not take its screw). Every check the
// verdict of the part's place counts of the part stands on its page. A
// screw: buckling, the partial-area pressure on the wall, its built-in part
// in compression and in tension, its edge distances and thickness, a
// tension without a plate. A plate: its load level (tension over the
// level's design value), the fit of its screw, its bending and its shear
// stress. A hanger: its mounting part, on the maker's insert ("PK-HE") its
// built-in part, its edge distances and thickness.
float PKH_SchraubenAuslastung(const TDruckZugAnker& a, const TFertigteilHZ& p);

// How a part ranks for the proof pages, worst first: a check its page
// crosses without a utilisation (Gekreuzt: a bound not kept, a tension the
// part cannot take, a plate that does not take its screw) ranks above every
// utilisation; then the largest utilisation its page prints (Eta, a value
// that is no number as +infinity) decides, so that of parts that all fail
// a bound the one with the larger utilisation is proved.
struct PKHNachweisWert {
  bool Gekreuzt = false;
  float Eta = 0;
  // The value the proof list records: +infinity where crossed, else Eta.
  float Auslastung() const;
};
// a ranks strictly above b.
bool PKH_NachweisVor(const PKHNachweisWert& a, const PKHNachweisWert& b);
PKHNachweisWert PKH_SchraubenWert(const TDruckZugAnker& a, const TFertigteilHZ& p);
PKHNachweisWert PKH_PlattenWert(const TDruckZugAnker& a);
PKHNachweisWert PKH_HaengerWert(const THaengezuganker& h, const TFertigteilHZ& p);

// The part a proof page of detail d shows, of its governing panel p: of the
// parts of d's designation (a screw: of d's built-in part too; a plate: an
// anchor with a plate of that name; a hanger: PKH1, PKH2 of d's designation
// and built-in part; a support: DZo1, DZo2, DZu1, DZu2) the one that ranks
// first (PKHNachweisWert); where two rank alike, the one with the
// larger load, then the smaller edge distances, the larger height or air gap
// (what the page prints of it), so that the choice never depends on the
// side a part stands on; nullptr when none is one (the page keeps its
// frame).
const TDruckZugAnker* PKH_NachweisSchraube(const TDetail& d, const TFertigteilHZ& p);
const TDruckZugAnker* PKH_NachweisPlatte(const TDetail& d, const TFertigteilHZ& p);
const THaengezuganker* PKH_NachweisHaenger(const TDetail& d, const TFertigteilHZ& p);

// The pages of one group for the details of Liste (FT: the report's panels,
// indexed by the details' governing panel ids).
void PKH_SchraubenNachweise(TPdfDokument& Dok, PdfWriter& QP, const PKHSeiteOeffnen& SeiteOeffnen,
                            const std::vector<const TFertigteilHZ*>& FT, const TDetailListe& Liste);
void PKH_PlattenNachweise(TPdfDokument& Dok, PdfWriter& QP, const PKHSeiteOeffnen& SeiteOeffnen,
                          const std::vector<const TFertigteilHZ*>& FT, const TDetailListe& Liste);
void PKH_HaengerNachweise(TPdfDokument& Dok, PdfWriter& QP, const PKHSeiteOeffnen& SeiteOeffnen,
                          const std::vector<const TFertigteilHZ*>& FT, const TDetailListe& Liste);

// The three groups as sections of the report's table (flag 5), each over its
// proof list built from the report's panels.
void PKH_SchraubenNachweisAbschnitt(PKHKontext& K);
void PKH_PlattenNachweisAbschnitt(PKHKontext& K);
void PKH_HaengerNachweisAbschnitt(PKHKontext& K);
