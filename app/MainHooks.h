#pragma once
// The places where the trees, the dialogs, the 3D view and the reports plug
// into the main window (the pages are the window's page controllers,
// app/seiten/SeitenController.h; open, save and close call the document).
// AnschluesseSetzen (app/Anschluesse.cpp) fills every one of them before the
// window's creation step runs; the window calls them without asking and
// refuses to start while one is empty (std::logic_error naming it). Commands
// of the in-house mode only are hidden and refused by the mode itself, not
// by an empty hook.

#include <cstdint>
#include <functional>

#include "document/ProjektDatei.h"  // karvelo::Familie (HZ, EJ, VKA), also the page index of PC_Anker

class TFertigteilHZ;

namespace karvelo {

struct TBaumEintrag;

struct MainHooks {
  // --- Start-up, in the order of the creation step ---------------------------
  std::function<void()> TechnischeDatenSetzen;  // technical data tables of the panels
  // The 3D view loads the part scripts of this panel on hangers: the current
  // one when a view is made or a project opened, else the panel a command's
  // TFolgen names (SkripteNeu). Without a view yet, nothing.
  std::function<void(const TFertigteilHZ&)> GrafikLaden;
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

  // Calls v(name, hook) for every hook above, in their order: the window's
  // check at its creation step, and test windows that leave the hooks they
  // do not observe idle. A new hook is added here as well.
  template <class V>
  void JederHook(V&& v) {
    v("TechnischeDatenSetzen", TechnischeDatenSetzen);
    v("GrafikLaden", GrafikLaden);
    v("SkizzenZeichnen", SkizzenZeichnen);
    v("ProjektDatenErstellen", ProjektDatenErstellen);
    v("HausEinrichten", HausEinrichten);
    v("BaumFuellen", BaumFuellen);
    v("BaumEintragNeu", BaumEintragNeu);
    v("NeuesObjekt", NeuesObjekt);
    v("ObjektLoeschen", ObjektLoeschen);
    v("FamilieGewechselt", FamilieGewechselt);
    v("PlattenSortieren", PlattenSortieren);
    v("DateienDrucken", DateienDrucken);
    v("FdfExport", FdfExport);
    v("Ansichten", Ansichten);
    v("MassenErmittlung", MassenErmittlung);
    v("LastmatrixSpeichern", LastmatrixSpeichern);
    v("DetailsZeigen", DetailsZeigen);
    v("ProjektDatenZeigen", ProjektDatenZeigen);
    v("PositionierungZeigen", PositionierungZeigen);
    v("HerstellerZeigen", HerstellerZeigen);
    v("InfoZeigen", InfoZeigen);
    v("PlattendatenZeigen", PlattendatenZeigen);
    v("EinzelBericht", EinzelBericht);
    v("WindDruckZeichnen", WindDruckZeichnen);
  }
};

// Every member is a hook named in JederHook (std::function has the same size
// whatever its signature): a hook added above but not there fails here.
inline constexpr int kMainHookAnzahl = 24;
static_assert(sizeof(MainHooks) == kMainHookAnzahl * sizeof(std::function<void()>),
              "every hook of MainHooks is named in MainHooks::JederHook");

}  // namespace karvelo
