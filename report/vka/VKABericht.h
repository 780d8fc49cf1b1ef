#pragma once
// The verification report of the anchor-channel family ("Statik_VKA.pdf"):
// for every member whose print flag is set its full statics (cover, load
// distribution 4.1, governing load positions 4.2 to 4.4, tension proofs 5,
// shear proofs 6, interaction proofs 7, summary 8) and/or its two-page short
// report (cover and summary), then one quantity survey of all members.
// Written from a loaded project, with no window.
//
// The report works on a copy of each member (Clone) and runs the model's
// stud-load sweep on that copy, so printing never changes the project; it
// prints the model's values (the check sequence VKA_Ergebnis) and computes
// no check itself.
//
// Page totals: a member's total is the page plan Seitenzahlen, a dry run of
// the chapter drivers on a scratch writer that counts pages only; the
// quantity survey's total is a dry run of its page routine. The totals printed in the frames
// are therefore the pages drawn.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/channel/SchieneFertigteil.h"
#include "report/framework/PdfDokument.h"
#include "report/vka/VKABlock.h"
#include "report/vka/VKASeiten.h"

class TProjektDaten;

namespace karvelo {
class Dokument;
}

// Indexes of the section flags (the print dialog's check boxes of this
// report). A flag array may be shorter (missing flags are off) or longer
// (the single-section shortcut passes ten; the extra flags are ignored).
enum VKAAbschnitt : int32_t {
  kVKAStatik = 0,            // full statics of every printed member
  kVKAKurz = 1,              // short report (cover and summary) of every printed member
  kVKAMassenermittlung = 2,  // quantity survey of all members
};
inline constexpr int32_t VKAAbschnitte = 3;

// The report's file name in the report folder.
inline constexpr std::string_view VKADateiName = "Statik_VKA.pdf";
// What the page total is followed by in every footer ("9 VKA").
inline constexpr std::string_view VKASeitenSuffix = " VKA";

// The layout settings of this report: zh 7.8, zht 6, kw 57, oben 36,
// oben_u 42, i_u 1, i_o 1.5, tabs[1..9] 20, 24, 39, 47, 59, 64, 79, 84, 127.
void VKA_Einstellungen(TPdfDokument& Dok);

// The working copy of a member the report draws: a clone with its stud-load
// sweep run, and the check sequence of that copy. Not copyable (the context
// refers to its own members).
class TVKAArbeitskopie {
 public:
  explicit TVKAArbeitskopie(const TSchieneFertigteil& F);
  TVKAArbeitskopie(const TVKAArbeitskopie&) = delete;
  TVKAArbeitskopie& operator=(const TVKAArbeitskopie&) = delete;
  const TVKAKontext& K() const { return k_; }

 private:
  std::unique_ptr<TSchieneFertigteil> f_;
  TVKAErgebnis e_;
  TVKAKontext k_;
};

// Pages of one proof chapter (kKapitelZug, kKapitelQuer,
// kKapitelInteraktion): the chapter driver run on a scratch writer until its
// end flag; at least 1.
int32_t Zugbeanspruchung_Seiten(const TVKAKontext& K);
int32_t Querbeanspruchung_Seiten(const TVKAKontext& K);
int32_t Interaktion_Seiten(const TVKAKontext& K);

// The page plan of a member's full statics: the last page of each chapter
// (cover, 4.1, 4.2-4.4, 5, 6, 7, summary); entry 6 is the member's total.
// With T, Q, I the pages of chapters 5 to 7: [1, 2, 3, 3+T, 3+T+Q, 3+T+Q+I,
// 4+T+Q+I].
std::array<int32_t, 7> Seitenzahlen(const TVKAKontext& K);

// A member's full statics from the current page on (the first page is opened
// with Dok.SeiteBeginnen and Seitenzaehler, as every later one), each page
// framed with its page number within the member and GesSeiten (the total
// text, "9 VKA"). PD.Position should hold the member's name. Returns the
// last page of each chapter within the member (as Seitenzahlen).
std::array<int32_t, 7> NachweiseDrucken(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                                        const TProjektDaten& PD, const std::string& GesSeiten,
                                        int32_t& Seitenzaehler, TVKABerichtStand& B);

// The detail list of the quantity survey: one detail per member of FM,
// printed or not, merged by channel designation, screw and concrete class,
// sorted by designation. PlattenAnzahl receives the sum of the piece counts
// (std::overflow_error when it does not fit into 32 bits).
TDetailListe VKA_MassenListe(const std::vector<const TSchieneFertigteil*>& FM,
                             int32_t& PlattenAnzahl);
// Pages of the quantity survey: its page routine run on a scratch writer.
int32_t VKA_MassenSeiten(const TDetailListe& IL, int32_t PlattenAnzahl);

// The whole report's layout on an open document (DokumentBeginnen and
// VKA_Einstellungen done). Returns the number of pages opened. When QP
// counts its pages on a Fortschritt (PdfWriter::SetProgress), the members
// printed are counted there (phase Objekte: the report has no page total of
// its own, each member numbers its pages); a stop asked for raises
// karvelo::CancelledError.
int32_t VKA_SeitenZeichnen(TPdfDokument& Dok, PdfWriter& QP,
                           const std::vector<const TSchieneFertigteil*>& FM,
                           const TProjektDaten& PD, const std::vector<bool>& DruckSeite,
                           TVKABerichtStand& B);

// The report as VKA_pdfErstellen writes it, laid out into QP (a fresh
// writer) and Dok without saving; Anzeigen receives what the report tells
// the user. Raises what the layout raises.
void VKA_BerichtAufbauen(const std::vector<const TSchieneFertigteil*>& FM, const TProjektDaten& PD,
                         const std::vector<bool>& DruckSeite, TPdfDokument& Dok, PdfWriter& QP,
                         const MeldungAnzeigen& Anzeigen = {});

// Writes the report to FilePath (a temporary file renamed over the target,
// so a failed save leaves an older file intact). Returns true when the file
// was written. On failure shows one message through Anzeigen (when saving
// failed, BerichtNichtGespeichert: the path and the cause, or that the file
// is in use; the error's text when the report could not be laid out) and
// returns false; it never throws. A profile picture that cannot be loaded
// shows string 300 once and the report goes on. With no member printed and
// no survey chosen the file holds one empty page (callers skip reports with
// no section chosen). Verlauf, when given, follows how far the report is
// and can stop it: a stopped report returns false, shows nothing and leaves
// no file (an older file of that name stays as it was).
bool VKA_pdfErstellen(const std::vector<const TSchieneFertigteil*>& FM, const TProjektDaten& PD,
                      const std::string& FilePath, const std::vector<bool>& DruckSeite,
                      const MeldungAnzeigen& Anzeigen, karvelo::Fortschritt* Verlauf = nullptr);

// The entry point of the report hand-off: the report of the open project's
// channel members.
bool VKA_pdfErstellen(const karvelo::Dokument& Projekt, const std::vector<bool>& DruckSeite,
                      const std::string& FilePath, const MeldungAnzeigen& Anzeigen,
                      karvelo::Fortschritt* Verlauf = nullptr);
