#pragma once
// How the parts of the program plug into the main window. Each part has one
// connection function of its own, in its own file, which sets only that
// part's hooks (app/MainHooks.h) and registers its dialogs with the window's
// dialog owner (app/Dialoge.h). AnschluesseSetzen calls them all before the
// window's creation step runs.
//
// A new part: declare its function below, define it in its own file (for
// example app/anschluss/<Part>.cpp) and add one call under the matching
// heading in app/Anschluesse.cpp.

class TF_Main;

namespace karvelo {

// Calls every connection function; runs before the window's creation step,
// which refuses to start while any hook of the window is still empty.
void AnschluesseSetzen(TF_Main& fenster);

// The engineering model: the technical data tables before the first panel.
void ModellAnschliessen(TF_Main& fenster);  // app/anschluss/Modell.cpp

// The 3D view: the part scripts of the current panel on hangers.
void GrafikAnschliessen(TF_Main& fenster);  // app/anschluss/Grafik.cpp

// The family pages: the first sketches and the wind plan in the language.
void SeitenAnschliessen(TF_Main& fenster);  // app/anschluss/Seiten.cpp

// The form-data export and the load-matrix export.
void ExporteAnschliessen(TF_Main& fenster);  // app/anschluss/Exporte.cpp

// The project trees, the family switch and the commands on the object
// lists (new, delete, sort), the toolbar's symbols.
void BaeumeAnschliessen(TF_Main& fenster);  // app/anschluss/Baeume.cpp

// The report hand-off: the print command, the function keys F6 to F9.
void BerichteAnschliessen(TF_Main& fenster);  // app/anschluss/Berichte.cpp

// The dialogs of the project and of single panels, and the hanger page's
// choosers of hanger, fastening types and dowel sleeves.
void DialogeProjektAnschliessen(TF_Main& fenster);  // app/anschluss/DialogeProjekt.cpp

// The details dialog with its accessory selection (the toolbar's details
// command), and the print selection behind the print command.
void DialogeDetailsAnschliessen(TF_Main& fenster);  // app/anschluss/DialogeDetails.cpp

// The part choosers of compression screws, concrete, installation part and
// tooth anchors, the thickenings and openings, the facade views and the
// corner positioning.
void DialogeTeileAnschliessen(TF_Main& fenster);  // app/anschluss/DialogeTeile.cpp

// The quantity database: the in-house start-up (server probe, connection,
// staff names, accessory catalogues and sets, client addresses, the default
// author), the quantity save dialog and the quantity transfer command.
void MassenermittlungAnschliessen(TF_Main& fenster);  // app/anschluss/Massenermittlung.cpp

}  // namespace karvelo
