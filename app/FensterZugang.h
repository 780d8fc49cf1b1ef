#pragma once
// What the pages, the trees, the dialogs' connections and the report
// hand-off need from the main window, and nothing more: the window
// implements it (TF_Main), they are handed it together with the
// running program (pages/Programm.h), which holds the settings and the
// project editor. So none of them knows the window's class, and the window
// calls into them without being called back through its own header.

#include <QString>
#include <array>

#include "document/ProjektDatei.h"  // karvelo::Familie

class QWidget;
class TFertigteilBasis;
class TGrafik;
namespace Ui {
class TF_Main;
}

namespace karvelo {

class Dialoge;
struct Smilies;
struct MainHooks;
struct TFolgen;

class FensterZugang {
 public:
  virtual ~FensterZugang() = default;

  // The window as a widget: the parent of the pages' forms, of the trees'
  // and the report hand-off's objects and of message boxes; its controls
  // are found by name below it.
  virtual QWidget& Hauptfenster() = 0;
  // The window's own controls (the tab controls the pages move into, the
  // trees, the menu, the current name above the view).
  virtual Ui::TF_Main& Form() = 0;
  // Where the parts plug in (app/MainHooks.h), and the long-lived dialogs.
  virtual MainHooks& Hooks() = 0;
  virtual Dialoge& DialogListe() = 0;

  // Shows what follows a command of the project editor, its message and
  // question included.
  virtual void FolgenAnwenden(const TFolgen& f) = 0;
  // The "project loaded" step for the families read (see TF_Main).
  virtual void ProjektGeladen(const std::array<bool, 3>& gelesen) = 0;
  // Commits the edit that has the focus, as leaving it would.
  virtual void EingabeAbschliessen() = 0;

  // The family shown, and its switch (check mark, tab, tree and page).
  virtual Familie AktuelleFamilie() const = 0;
  virtual void FamilieZeigen(Familie f) = 0;
  // The current object of a family; nullptr before the project exists.
  virtual const TFertigteilBasis* AktuellesObjekt(Familie f) const = 0;

  // The 3D view: nullptr until it is made; fitted to the current object
  // (`immer` false: only when its outline changed); a frame requested.
  virtual TGrafik* GrafikAusgabe() = 0;
  virtual void AnsichtEinpassen(bool immer) = 0;
  virtual void NeuZeichnen() = 0;
  // While held (true until the matching false; calls nest) the view draws
  // no new frame and keeps the one it shows: an edit's commit writes the
  // model, and its message is shown before the results and the fit follow.
  // A frame asked for meanwhile is drawn once it is let go.
  virtual void AnsichtHalten(bool halten) = 0;

  // The traffic-light pictures of the result groups.
  virtual const Smilies& Bilder() const = 0;

  // The user's home the window was started with, the open project's path
  // (empty when none) and the file types of the save dialog.
  virtual const QString& HomeOrdner() const = 0;
  virtual const QString& ProjektPfad() const = 0;
  virtual const QString& SpeichernFilter() const = 0;

 protected:
  FensterZugang() = default;
  FensterZugang(const FensterZugang&) = default;
  FensterZugang& operator=(const FensterZugang&) = default;
};

}  // namespace karvelo
