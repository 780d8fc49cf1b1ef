#include "app/Anschluesse.h"

namespace karvelo {

// One call per part of the program, under its heading, with one blank line
// between the headings.
void AnschluesseSetzen(FensterZugang& fenster, TProgramm& programm) {
  // --- Engineering model ---------------------------------------------------
  ModellAnschliessen(fenster, programm);

  // --- Document: open, save, exports ----------------------------------------
  ExporteAnschliessen(fenster, programm);

  // --- 3D view and 2D sketches ------------------------------------------------
  GrafikAnschliessen(fenster, programm);

  // --- Pages of the three families ---------------------------------------------
  SeitenAnschliessen(fenster, programm);

  // --- Project trees and panel lists ---------------------------------------------
  BaeumeAnschliessen(fenster, programm);

  // --- Dialogs -------------------------------------------------------------------
  DialogeProjektAnschliessen(fenster, programm);
  DialogeDetailsAnschliessen(fenster, programm);
  DialogeTeileAnschliessen(fenster, programm);

  // --- Reports and printing --------------------------------------------------------
  BerichteAnschliessen(fenster, programm);

  // --- Quantity database and the in-house start-up ---------------------------------
  MassenermittlungAnschliessen(fenster, programm);
}

}  // namespace karvelo
