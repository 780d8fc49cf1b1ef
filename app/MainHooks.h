#pragma once
// The places where the document, the input pages, the trees, the dialogs and
// the reports plug into the main window. Each is empty until the code behind
// it exists; a menu entry or tool button whose hook is empty is disabled.
// AnschluesseSetzen (app/Anschluesse.cpp) fills them before the window's
// creation step runs.

#include <QString>

#include <functional>

#include "document/ProjektDatei.h"  // karvelo::Familie (HZ, EJ, VKA), also the page index of PC_Anker

class TFertigteilBasis;

namespace karvelo {

struct MainHooks {
  // --- Start-up, in the order of the creation step ---------------------------
  std::function<void()> TechnischeDatenSetzen;     // technical data tables of the panels
  std::function<void()> StandardObjekteErstellen;  // one default object per family, inventory, trees
  std::function<void()> GrafikLaden;               // drawing scripts of the current hanger
  std::function<void()> SkizzenZeichnen;           // the first 2D sketches
  std::function<void()> ProjektDatenErstellen;     // a new project header
  std::function<bool()> HausEinrichten;            // in-house set-up; false leaves in-house mode
  std::function<void()> ErstePlatteZeigen;         // current hanger panel on its page

  // --- The document --------------------------------------------------------------
  // The current object of a family (nullptr: nothing to draw).
  std::function<const TFertigteilBasis*(Familie)> AktuellesObjekt;
  // Distance for centring the view of the current object, scene units.
  std::function<float(Familie)> ZentrierDistanz;
  // Opens a project file; raises with the reader's message on failure.
  std::function<void(const QString& pfad)> DateiOeffnen;
  // Saves; `fragen` asks for a name first. False when not saved.
  std::function<bool(bool fragen)> DateiSpeichernUnter;
  // The window closes: release the program's own lock of the open project.
  std::function<void()> ProjektSchliessen;

  // --- Commands ------------------------------------------------------------------
  std::function<void(Familie)> NeuesObjekt;
  std::function<void(Familie)> ObjektLoeschen;
  std::function<void(Familie)> FamilieGewechselt;  // after the check mark and tab moved
  std::function<void()> PlattenSortieren;
  std::function<void()> DateienDrucken;
  std::function<void()> FdfExport;
  std::function<void()> Ansichten;
  std::function<void()> MassenErmittlung;
  std::function<void()> LastmatrixSpeichern;
  std::function<void()> DetailsZeigen;
  std::function<void()> ProjektDatenZeigen;
  std::function<void()> PositionierungZeigen;
  std::function<void()> HerstellerZeigen;
  std::function<void()> InfoZeigen;
  // Single reports of the function keys: 6 hanger statics, 7 restraint
  // statics, 8 channel short print, 9 blank squared sheet (in-house only).
  std::function<void(int taste)> EinzelBericht;

  // --- Language --------------------------------------------------------------------
  std::function<void()> WindDruckZeichnen;    // wind-pressure sketch in the new language
  std::function<void()> VKA_RechenErgebnisse;  // channel results with the new check titles
};

}  // namespace karvelo
