#pragma once
// The places where the trees, the dialogs, the 3D view and the reports plug
// into the main window (the pages are the window's page controllers,
// app/seiten/SeitenController.h; open, save and close call the document).
// AnschluesseSetzen (app/Anschluesse.cpp) fills them before the window's
// creation step runs; a menu entry or tool button whose hook is empty is
// disabled.

#include <cstdint>
#include <functional>

#include "document/ProjektDatei.h"  // karvelo::Familie (HZ, EJ, VKA), also the page index of PC_Anker

namespace karvelo {

struct TBaumEintrag;

struct MainHooks {
  // --- Start-up, in the order of the creation step ---------------------------
  std::function<void()> TechnischeDatenSetzen;  // technical data tables of the panels
  std::function<void()> GrafikLaden;            // drawing scripts of the current hanger
  std::function<void()> SkizzenZeichnen;        // the first 2D sketches
  std::function<void()> ProjektDatenErstellen;  // a new project header
  std::function<bool()> HausEinrichten;         // in-house set-up; false leaves in-house mode

  // --- The project (open, save and close are the window's own) -----------------------
  // A project was loaded or made anew and family f holds new objects: its
  // project tree is filled again (the pages refresh through their
  // controllers).
  std::function<void(Familie)> BaumFuellen;
  // An input changed an object (size, parts, names): its tree entry is
  // written anew with the texts the project editor took for it
  // (TProjektEditor::BaumEintrag).
  std::function<void(const TBaumEintrag&)> BaumEintragNeu;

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
  // The panel data dialog for object `index` of family f (a double click on
  // a panel node of its tree). True when it closed with OK: the object has
  // its new data, the inventory is rebuilt and the page shows it; the
  // caller (the tree) renames the node and refreshes the object's entry.
  std::function<bool(Familie f, int32_t index)> PlattendatenZeigen;
  // Single reports of the function keys: 6 hanger statics, 7 restraint
  // statics, 8 channel short print, 9 blank squared sheet (in-house only).
  std::function<void(int taste)> EinzelBericht;

  // --- Language --------------------------------------------------------------------
  std::function<void()> WindDruckZeichnen;  // wind-pressure sketch in the new language
};

}  // namespace karvelo
