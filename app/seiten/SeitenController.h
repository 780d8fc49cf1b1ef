#pragma once
// The pages of one product family in the main window and the handlers
// behind them. Each family has one controller, owned by the main window and
// made in its constructor, before the window's creation step runs: the
// controller's Designer form (app/seiten/<PKH|PKE|VKA>_Seite.ui) is set up
// and the sheets of its two tab controls are moved into the window's tab
// controls (PC_Eingaben / PC_Ergebnisse, PC_Eingaben_PKE / PC_PKE_Ergebnisse,
// PC_Eingaben_VKA / PC_VKA_Ergebnisse), so the combo filling, the key
// filters and the language step find the controls by name.
//
// The recalculation after an input and the result view are the project
// editor's (pages/ProjektEditor.h); a controller turns widget events into
// the editor's commands and applies the views it returns to the widgets by
// name. A control is added to the Designer form under the name the views
// and the tables use.
//
// The lists, check boxes, radio buttons, sliders and buttons of a page are
// the rows of its family's table (pages/Bedienung.h: control name, event,
// change, follow-up), connected by BedienungenVerbinden; the editor's
// Bedienen runs a row and the window's FolgenAnwenden shows what follows,
// its message and question included.
//
// The numeric edits of a page are rows of pages/Eingabe.h bound to the
// project editor and registered with Eingaben() (app/seiten/Eingaben.h
// explains how): each commit is the editor's Eingabe, whose answer carries
// the follow-up it takes from the row (the tree entry when the row asks for
// it, then the recalculation, or this page's AnkerNeu or ObjektZeigen); the
// edit frame shows the commit's message and texts, the window's
// FolgenAnwenden the rest.

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "app/seiten/Eingaben.h"
#include "document/ProjektDatei.h"  // karvelo::Familie
#include "pages/Bedienung.h"
#include "pages/SeitenAnsicht.h"

class QTabWidget;
class QWidget;

namespace karvelo {

class FensterZugang;
class TProgramm;
struct TFolgen;
class TProjektEditor;

class TSeitenController : public QObject {
 public:
  ~TSeitenController() override;
  TSeitenController(const TSeitenController&) = delete;
  TSeitenController& operator=(const TSeitenController&) = delete;

  Familie GetFamilie() const { return familie_; }

  // The current object of the family is another one or changed as a whole
  // (start, a project loaded or a new project, family switch, tree click,
  // new or deleted object): its name is shown when the family is the active
  // one, the inputs are filled from it and its results shown
  // (X_Oberflaeche_PlatteNeu).
  virtual void ObjektZeigen();
  // After an input on the current object: recalculate it and show its
  // results (X_RechenErgebnisse): the project editor's Nachrechnen, shown
  // by the window's FolgenAnwenden.
  virtual void RechenErgebnisse();
  // Around the views the project editor computed for this family's page
  // (applied in order with AnsichtAnwenden): what the page draws itself
  // before and after them (screw rows, sketches).
  virtual void VorAnsichten(const TFolgen& /*folgen*/) {}
  virtual void NachAnsichten(const TFolgen& /*folgen*/) {}
  // After an input that can move or exchange parts: the part inputs and
  // pictures from the object, then the results (X_Oberflaeche_AnkerNeu).
  // Pages without such a routine show the results.
  virtual void AnkerNeu() { RechenErgebnisse(); }
  // The language changed: the results in the new language.
  virtual void SpracheGewechselt() { RechenErgebnisse(); }
  // Draws a part of the page the project editor named (TFolgen::Zeichnen):
  // a sketch by its picture's name, a list's drop-down width by the list's
  // name. A name the page does not draw is an error.
  virtual void Zeichnen(const std::string& teil);

  // The view applied last (what the page shows).
  const TSeitenAnsicht& LetzteAnsicht() const { return ansicht_; }
  // A control of this family's pages by name, also one the page made at run
  // time; nullptr when the pages do not hold it.
  QWidget* Control(const QString& name) const {
    QWidget* w = controls_.value(name, nullptr);
    return w != nullptr ? w : LaufzeitControl(name);
  }
  // The numeric edits of this family's pages.
  TEingabeRahmen& Eingaben() { return *eingaben_; }
  // Applies a view to the controls of this family's pages by name; names the
  // pages do not hold are skipped. A result group the pages hold must hold
  // its three controls.
  void AnsichtAnwenden(TSeitenAnsicht ansicht);
  // A page picture (the resource "Seite_" + name), read once; an empty
  // picture for a name without resource.
  const QPixmap& Bild(const std::string& name);

 protected:
  TSeitenController(FensterZugang& fenster, TProgramm& programm, Familie familie);
  // Moves every sheet of the form's two tab controls into the window's tab
  // controls `eingaben` and `ergebnisse`, and collects the named controls.
  void SeitenEinsetzen(QTabWidget& formEingaben, QTabWidget& formErgebnisse, QTabWidget& eingaben,
                       QTabWidget& ergebnisse);
  // The rest of the answer to a commit of the edit named `edit`, after
  // its message and texts (see above).
  virtual void Folgen(const std::string& edit, const TFolgen& f);
  // The current object's name above the view, when the family is the
  // active one (every ObjektZeigen begins with it).
  void NameZeigen();
  // Connects every row of the family's table of lists, check boxes and
  // buttons (pages/Bedienung.h), all in one way: the event becomes the
  // project editor's Bedienen, whose answer the window shows. A control the
  // pages do not hold, or one of another kind than its row's event (an
  // edit's row is the page's to bind: BedienEingabe), raises
  // std::logic_error: the table and the form disagree.
  void BedienungenVerbinden(std::vector<TBedienung> tabelle);
  // A control of the pages by name; raises std::logic_error when the pages
  // do not hold it.
  QWidget& Pflicht(const std::string& name) const;
  // The objects behind a list's items where the page keeps them (handed to
  // the rows' changes); nullptr by default.
  virtual const std::vector<int32_t>* ListenObjekte() const { return nullptr; }
  // A control the page made at run time by name (the channel page's screw
  // rows), so that views reach it too; nullptr by default.
  virtual QWidget* LaufzeitControl(const QString& /*name*/) const { return nullptr; }

  // Runs a row of the family's table (or one the page made at run time):
  // the project editor's Bedienen, whose answer (its message included) the
  // window shows.
  void Bedienen(const TBedienung& zeile, TBedienEreignis ereignis);
  // The binding of an edit whose commit is a row (TBedienArt::Verlassen),
  // for one of the page's edit frames: leaving the edit runs the row with
  // its text (Bedienen); the commit itself shows and runs nothing more.
  TEingabeBindung BedienEingabe(TBedienung zeile, Tastenfilter filter);

  FensterZugang& fenster_;
  TProgramm& programm_;

 private:
  Familie familie_;
  QHash<QString, QWidget*> controls_;
  TEingabeRahmen* eingaben_ = nullptr;
  QHash<QString, QPixmap> bilder_;
  TSeitenAnsicht ansicht_;
};

}  // namespace karvelo
