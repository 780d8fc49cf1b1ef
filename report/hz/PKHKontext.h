#pragma once
// The panel-hanger report's sections and what they draw with.
//
// The report is one ordered table of sections (PKH_Abschnitte, in
// report/hz/PKHAbschnitte.cpp). Each entry names the print dialog's section
// flag that switches it on, whether it runs once or once per chosen panel,
// and one layout function. That function both draws and counts: it opens
// every page it needs through the context (K.SeiteOeffnen() for A4 portrait,
// K.QuerSeiteOeffnen() for A4 landscape, or a detail sheet's own
// SeiteBeginnen on K.Seiten) and draws on it. The driver runs the whole table
// twice: first on a scratch writer (the dry run, nothing saved), whose
// K.Seiten at the end is the page total, then on the report's writer with
// that total in every page line ("37 PK-H"). So a section never counts pages
// itself and the total always equals the pages drawn.
//
// Adding a section:
//   1. Write `void Name(PKHKontext& K)` in its own file under report/hz/ and
//      declare it in its own header there. Open each page with
//      K.SeiteOeffnen() or K.QuerSeiteOeffnen() (page size, frame with the
//      project block, page number and total) and draw on K.QP through K.Dok.
//      Read the panels through K.FT (every panel on hangers of the project,
//      in project order), their results through K.Ergebnis(i) (PKH_Ergebnis,
//      computed once for the report), and the report's detail lists through
//      K.Listen (ML and KL: report/hz/PKHListen.h, which also builds the
//      per-panel statics list, the installation list and the three proof
//      lists of the verification pages). In a per-panel section the panel is
//      K.AktuellePlatte() and its results K.AktuellesErgebnis(). A section
//      that may run over several pages loops until its own counters say it
//      is done; a block or row taller than a page is drawn cut at the page
//      foot (or at the top of the next page), never retried, so every page
//      makes progress.
//   2. Add its line at its place in the table in PKHAbschnitte.cpp:
//      {flag, PKHBereich::Bericht or ::Platte, "name", &Name}. The table's
//      order is the report's page order; consecutive ::Platte entries form
//      one block that runs for every panel chosen for printing (the panel's
//      print flag Drucken) in project order (K.Platte is its index while the
//      block runs). The places of the sections still to come are marked in
//      the table.
//   3. Texts by id through PKHText (report/hz/PKHText.h), ids in a strings
//      file of the section's own (resources/strings/), German and English.
// Nothing else changes: the page total, the page lines and the file follow.
//
// The sections only read the model (every routine they call is const). A
// section that calls a model routine that changes state works on a Clone()
// of the panel or part; the open project is never changed by printing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "report/framework/PdfDokument.h"

// The section flags of the report, as the print dialog's check boxes give
// them. A flag array may be shorter (missing flags are off) or longer (the
// single-section shortcut passes ten; the extra flags are ignored).
enum PKHAbschnitt : int32_t {
  kPKHGrundlagen = 0,         // statics basis and wind-load basis
  kPKHPlattenStatik = 1,      // per chosen panel its statics page, then the landscape summary
  kPKHMassenermittlung = 2,   // quantity survey of all panels
  kPKHEinbauplaene = 3,       // one installation plan per panel (every panel)
  kPKHKundenzeichnungen = 4,  // one detail sheet per chosen detail, then the torque page
  kPKHDetailnachweise = 5,    // verification pages of screws, anchor plates and hangers
};
inline constexpr int32_t PKHAbschnitte = 6;

// The lists the driver builds once from all panels, each sorted by
// designation (report/hz/PKHListen.h builds them).
struct PKHListen {
  TDetailListe Massen;        // ML: every part of every panel (quantity survey)
  TDetailListe Zeichnungen;   // KL: the parts chosen for printing (detail sheets)
  int32_t PlattenAnzahl = 0;  // sum of the panels' piece counts
};

class PKHKontext {
 public:
  PKHKontext(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD,
             const std::vector<const TFertigteilHZ*>& FT,
             const std::vector<TPKHErgebnis>& Ergebnisse, const PKHListen& Listen,
             std::string GesSeiten);

  TPdfDokument& Dok;
  PdfWriter& QP;
  const TProjektDaten& PD;
  const std::vector<const TFertigteilHZ*>& FT;
  const PKHListen& Listen;
  int32_t Seiten = 0;     // pages opened so far
  std::string GesSeiten;  // the total text of the page lines ("37 PK-H"; empty in the dry run)
  int32_t Platte = -1;    // the panel of a per-panel block, else -1

  // Opens the next A4 portrait page (the document's first page for the
  // first) and draws the portrait frame with the project block and the page
  // line. Sets the size also after landscape pages.
  void SeiteOeffnen();
  // The same with an A4 landscape page and the landscape frame.
  void QuerSeiteOeffnen();
  // The results of panel i.
  const TPKHErgebnis& Ergebnis(std::size_t i) const { return ergebnisse_.at(i); }
  // The panel of the running per-panel block and its results. Raise
  // std::logic_error outside such a block.
  const TFertigteilHZ& AktuellePlatte() const;
  const TPKHErgebnis& AktuellesErgebnis() const;
  std::size_t Anzahl() const { return FT.size(); }

 private:
  const std::vector<TPKHErgebnis>& ergebnisse_;
};

enum class PKHBereich { Bericht, Platte };

using PKHAbschnittZeichnen = std::function<void(PKHKontext& K)>;

struct PKHAbschnittEintrag {
  int32_t Flag;        // the section flag that switches it on
  PKHBereich Bereich;  // once, or per chosen panel
  std::string Name;    // for messages and tests
  PKHAbschnittZeichnen Zeichnen;
};

// The sections in page order.
const std::vector<PKHAbschnittEintrag>& PKH_Abschnitte();
