#pragma once
// The pages of the anchor-channel report other than the proof chapters:
// cover, load distribution (4.1), governing load positions and channel
// moment (4.2 to 4.4), result summary and quantity survey. Each draws on the
// current A4 portrait page, already opened and framed by the driver, and
// never opens a page. Positions are mm from the top-left page corner; texts
// come from the string table in the report's language (VKAText).

#include <cstdint>
#include <map>
#include <string>

#include "core/Detail.h"
#include "report/framework/PdfDokument.h"
#include "report/vka/VKABlock.h"

// What the pages of one report share: where a message goes (nullptr: a dry
// run, nothing is shown) and the profile pictures already added to the
// document (name -> picture id, -1 after a failure).
struct TVKABerichtStand {
  MeldungAnzeigen Anzeigen;
  std::map<std::string, int32_t> Bilder;
};

// Cover (chapters 1 to 3): program line, detail label, disclaimer, input
// data, the profile picture of the maker's own channels ("SCHIENE" + profile
// width; a picture that cannot be loaded shows string 300 once and is left
// out), the headings 3.1 and 3.2 and the system sketch.
void NachweiseDruck_Deckblatt(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                              TVKABerichtStand& B);

// Chapter 4.1: beam schematic, influence length and the table of the load
// shares of every load on the studs of the window. The windows: studs Start
// to Ende and screw loads LStart to LEnde (reduced to the studs and slots
// there are; at most five studs and four loads, so the table ends above the
// page foot). Block is set true (the chapter has one page).
void NachweiseDruck_Anker_Lastverteilung(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                                         int32_t& Start, int32_t& Ende, int32_t& LStart,
                                         int32_t& LEnde, bool& Block);

// Chapters 4.2 to 4.4: where the screw group stands when each stud has its
// largest tension and shear, the stud loads there, and the channel's field
// moments with the moment line. Block is set true (one page).
void NachweiseDruck_Anker_MaxLast(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                                  bool& Block);

// The result summary as chapter Nr (8 in the full statics, 4 in the short
// report): the tension, shear and interaction tables with the utilisations
// of the check sequence and the closing sentence.
void NachweiseDruck_Zusammenfassung(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                                    int32_t Nr);

// The row of the summary table: the printed text of a utilisation (as
// core/Wertung.h writes it, red when the check fails) and the utilisation
// with the limit the check compares it with (Grenze; 1.2 for the concrete
// interaction in its linear form), which its mark and the closing sentence
// judge. Row 5.8 with splitting reinforcement: a 0 reads "Spaltbewehrung"
// and counts as 0.5.
struct TZusammenfassungsWert {
  std::string Text;
  float Wert = 0;
  float Grenze = 1.0f;
  bool Rot = false;
};
TZusammenfassungsWert ZusammenfassungsWert(float Auslastung, bool Spaltbewehrung,
                                           float Grenze = 1.0f);

// One page of the quantity survey from row Zeile of the sorted list on:
// title, member count and the channel group's table, rows until the next
// would end below y 270 or 30 rows stand on the page (the survey's page
// total counts 30 rows a page). A row taller than a page is drawn cut at the
// page foot when it is the page's first, so every call draws at least one
// row or finishes the list. Zeile and Index (group number) advance.
void VKA_Massenermittlung(TPdfDokument& Dok, PdfWriter& QP, const TDetailListe& IL, int32_t PAnzahl,
                          int32_t& Index, int32_t& Zeile);
inline constexpr int32_t kMassenZeilenProSeite = 30;
