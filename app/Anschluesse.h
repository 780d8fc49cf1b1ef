#pragma once
// How the parts of the program plug into the main window. Each part has one
// connection function of its own, in its own file, which sets only that
// part's hooks (app/MainHooks.h) and registers its dialogs with the window's
// dialog owner (app/Dialoge.h). Each is handed what it may use of the window
// (app/FensterZugang.h) and the running program with its settings and
// project editor (pages/Programm.h). AnschluesseSetzen calls them all before the
// window's creation step runs.
//
// A new part: declare its function below, define it in its own file (for
// example app/anschluss/<Part>.cpp) and add one call under the matching
// heading in app/Anschluesse.cpp.

namespace karvelo {

class FensterZugang;
class TProgramm;

// Calls every connection function; runs before the window's creation step,
// which refuses to start while any hook of the window is still empty.
void AnschluesseSetzen(FensterZugang& fenster, TProgramm& programm);

// The engineering model: the technical data tables before the first panel.
void ModellAnschliessen(FensterZugang& fenster, TProgramm& programm);  // app/anschluss/Modell.cpp

// The 3D view: the part scripts of the current panel on hangers.
void GrafikAnschliessen(FensterZugang& fenster, TProgramm& programm);  // app/anschluss/Grafik.cpp

// The family pages: the first sketches and the wind plan in the language.
void SeitenAnschliessen(FensterZugang& fenster, TProgramm& programm);  // app/anschluss/Seiten.cpp

// The form-data export and the load-matrix export.
void ExporteAnschliessen(FensterZugang& fenster, TProgramm& programm);  // app/anschluss/Exporte.cpp

// The project trees, the family switch and the commands on the object
// lists (new, delete, sort), the toolbar's symbols.
void BaeumeAnschliessen(FensterZugang& fenster, TProgramm& programm);  // app/anschluss/Baeume.cpp

// The report hand-off: the print command, the function keys F6 to F9.
void BerichteAnschliessen(FensterZugang& fenster,
                          TProgramm& programm);  // app/anschluss/Berichte.cpp

// The dialogs of the project and of single panels, and the hanger page's
// choosers of hanger, fastening types and dowel sleeves.
void DialogeProjektAnschliessen(FensterZugang& fenster,
                                TProgramm& programm);  // app/anschluss/DialogeProjekt.cpp

// The details dialog with its accessory selection (the toolbar's details
// command), and the print selection behind the print command.
void DialogeDetailsAnschliessen(FensterZugang& fenster,
                                TProgramm& programm);  // app/anschluss/DialogeDetails.cpp

// The part choosers of compression screws, concrete, installation part and
// tooth anchors, the thickenings and openings, the facade views and the
// corner positioning.
void DialogeTeileAnschliessen(FensterZugang& fenster,
                              TProgramm& programm);  // app/anschluss/DialogeTeile.cpp

// The quantity database: the in-house start-up (server probe, connection,
// staff names, accessory catalogues and sets, client addresses, the default
// author), the quantity save dialog and the quantity transfer command.
void MassenermittlungAnschliessen(FensterZugang& fenster,
                                  TProgramm& programm);  // app/anschluss/Massenermittlung.cpp

}  // namespace karvelo
