#include "app/Anschluesse.h"

namespace karvelo {

// One call per part of the program, under its heading, with one blank line
// between the headings.
void AnschluesseSetzen(TF_Main& fenster) {
  // --- Engineering model ---------------------------------------------------
  ModellAnschliessen(fenster);

  // --- Document: open, save, exports ----------------------------------------
  ExporteAnschliessen(fenster);

  // --- 3D view and 2D sketches ------------------------------------------------
  GrafikAnschliessen(fenster);

  // --- Pages of the three families ---------------------------------------------
  SeitenAnschliessen(fenster);

  // --- Project trees and panel lists ---------------------------------------------
  BaeumeAnschliessen(fenster);

  // --- Dialogs -------------------------------------------------------------------
  DialogeProjektAnschliessen(fenster);
  DialogeDetailsAnschliessen(fenster);
  DialogeTeileAnschliessen(fenster);

  // --- Reports and printing --------------------------------------------------------
  BerichteAnschliessen(fenster);

  // --- Quantity database and the in-house start-up ---------------------------------
  MassenermittlungAnschliessen(fenster);
}

}  // namespace karvelo
