#pragma once
// The restraint-anchor report's sections and what they draw with.
//
// The report is one ordered table of sections (PKE_Abschnitte, in
// report/ej/PKEAbschnitte.cpp). Each entry names the print dialog's section
// flag that switches it on, whether it runs once or once per chosen panel,
// and one layout function. That function both draws and counts: it opens
// every page it needs through the context (SeiteOeffnen, or a detail sheet's
// own SeiteBeginnen on K.Seiten) and draws on it. The driver runs the whole
// table twice: first on a scratch writer (the dry run, nothing saved), whose
// K.Seiten at the end is the page total, then on the report's writer with
// that total in every page line. So a section never counts pages itself and
// the total always equals the pages drawn.
//
// Adding a section:
//   1. Write `void Name(PKEKontext& K)` in its own file under report/ej/:
//      open each page with K.SeiteOeffnen() (frame with page number and
//      total) and draw on K.QP through K.Dok; read the panels through K.FE
//      and their results through K.Ergebnis(i) (in a per-panel block
//      K.AktuellePlatte() and K.AktuellesErgebnis(); the evaluation of the
//      panel's governing anchor, with its series, LF, LFID and the combination
//      that governs each check, is K.AktuellesErgebnis().Auswertung). A
//      section that may run over
//      several pages loops until its own counters say it is done; a block
//      taller than a page is drawn cut at the page foot, never retried.
//   2. Add its line at its place in the table in PKEAbschnitte.cpp:
//      {flag, PKEBereich::Bericht or ::Platte, "name", &Name}. The table's
//      order is the report's page order; consecutive ::Platte entries form
//      one block that runs for every chosen panel (print flag Drucken) in
//      project order, with the panel's name in the header's Position cell
//      (K.Platte is its index while the block runs).
// Nothing else changes: the page total, the page lines and the file follow.
//
// The sections only read the model. A section that calls a model routine
// that changes state works on a Clone() of the panel; the open project is
// never changed by printing.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/FertigteilEJ.h"
#include "report/framework/PdfDokument.h"

// The section flags of the report, as the print dialog's check boxes give
// them. A flag array may be shorter (missing flags are off) or longer (the
// extra flags are ignored).
enum PKEAbschnitt : int32_t {
  kPKEGrundlagen = 0,         // statics basis, static system, load assumptions
  kPKEStatik = 1,             // summary of all panels; per chosen panel its statics sheet
  kPKEMassenermittlung = 2,   // quantity list of all panels
  kPKEKundenzeichnungen = 3,  // one detail sheet per anchor detail, then the torque page
  kPKEDetailnachweis = 4,     // per chosen panel the profile values and the numbered proofs
  kPKEUebersicht = 5,         // per chosen panel the calculation overview
  kPKENachweisrechnung = 6,   // per panel, chosen or not, the load-case tables
};
inline constexpr int32_t PKEAbschnitte = 7;

// The lists the driver builds once from all panels, sorted by designation.
struct PKEListen {
  // Quantity list: per panel every anchor under its own designation and its
  // additional parts; two merge only where their rows print alike (an
  // anchor of its own cover has a turned length, and a row, of its own).
  TDetailListe Massen;
  int32_t PlattenAnzahl = 0;  // sum of the panels' piece counts
  // Detail sheets: every anchor chosen for printing; two merge only where
  // the sheet draws them alike (names, wall distance, turned length, cover
  // and material equal, and within one panel the height). Each entry's
  // governing panel is the first panel that brought it, and it records its
  // anchor there (TDetail::maszgebendesTeil, the anchor's index).
  TDetailListe Zeichnungen;
};

class PKEKontext {
 public:
  PKEKontext(TPdfDokument& Dok, PdfWriter& QP, TProjektDaten& PD,
             const std::vector<const TFertigteilEJ*>& FE,
             const std::vector<TPKEErgebnis>& Ergebnisse, const PKEListen& Listen,
             std::string GesSeiten);

  TPdfDokument& Dok;
  PdfWriter& QP;
  TProjektDaten& PD;  // the report's own copy of the header
  const std::vector<const TFertigteilEJ*>& FE;
  const PKEListen& Listen;
  int32_t Seiten = 0;     // pages opened so far
  std::string GesSeiten;  // the total text of the page lines ("12 PK-E"; empty in the dry run)
  int32_t Platte = -1;    // the panel of a per-panel block, else -1

  // Opens the next A4 portrait page (the document's first page for the
  // first) and draws the frame with the project block and the page line.
  void SeiteOeffnen();
  // Shows a message to the user once per report (a missing picture on every
  // panel's page is one message); nothing in the dry run.
  void Melden(const std::string& Text);
  MeldungAnzeigen Anzeigen;  // the report's notifier; empty in the dry run
  // The results of panel i (PKE_Ergebnis, computed once for the report).
  const TPKEErgebnis& Ergebnis(std::size_t i) const { return ergebnisse_.at(i); }
  const std::vector<TPKEErgebnis>& Ergebnisse() const { return ergebnisse_; }
  // The panel of the running per-panel block and its results. Raise
  // std::logic_error outside such a block.
  const TFertigteilEJ& AktuellePlatte() const;
  const TPKEErgebnis& AktuellesErgebnis() const;
  std::size_t Anzahl() const { return FE.size(); }

 private:
  const std::vector<TPKEErgebnis>& ergebnisse_;
  std::set<std::string> gemeldet_;
};

// Anchor i of a panel, or nullptr when the panel has fewer (files of older
// versions may hold a single anchor).
const TEinspannAnker* PKE_Anker(const TFertigteilEJ& p, std::size_t i);

enum class PKEBereich { Bericht, Platte };

using PKEAbschnittZeichnen = std::function<void(PKEKontext& K)>;

struct PKEAbschnittEintrag {
  int32_t Flag;        // the section flag that switches it on
  PKEBereich Bereich;  // once, or per chosen panel
  std::string Name;    // for messages and tests
  PKEAbschnittZeichnen Zeichnen;
};

// The sections in page order.
const std::vector<PKEAbschnittEintrag>& PKE_Abschnitte();
