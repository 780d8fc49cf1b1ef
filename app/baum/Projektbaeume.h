#pragma once
// The three project trees of the main window (TV_Projekt, TV_Projekt_PKE,
// TV_Projekt_VKA) and the commands on the families' object lists: the
// family switch between the menu and the tabs, a new object, deleting and
// sorting, renaming in the tree and the panel data dialog on a double click.
//
// The trees show the document's lists: top-level node i stands for object i
// of its family (pages/Baum.h gives the texts). Only top-level nodes can be
// renamed in place (a click on the selected node or F2, never a double
// click); a name typed there goes through the document's rename check.
// Texts set by the program never run the rename.
//
// One object per window, a child of it, made by BaeumeAnschliessen before
// the window's creation step; it reaches the project only once the
// creation step has made it.

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>

#include "document/ProjektDatei.h"  // karvelo::Familie
#include "pages/ProjektEditor.h"    // karvelo::TBaumEintrag

class QTreeWidget;
class QTreeWidgetItem;

class QWidget;

namespace karvelo {

class FensterZugang;
class TProgramm;

class Projektbaeume final : public QObject {
 public:
  Projektbaeume(FensterZugang& fenster, TProgramm& programm);
  ~Projektbaeume() override;
  Projektbaeume(const Projektbaeume&) = delete;
  Projektbaeume& operator=(const Projektbaeume&) = delete;

  // The window's trees object (nullptr before BaeumeAnschliessen).
  static Projektbaeume* Von(QWidget& fenster);

  QTreeWidget& Baum(Familie f) const;

  // --- Trees -----------------------------------------------------------------
  // TV_Fuellen: one node per object of the family, then the current
  // object's node selected.
  void Fuellen(Familie f);
  // TV_EintragNeu: the node of an object is rewritten with the texts the
  // project editor took for it (TProjektEditor::BaumEintrag, which first
  // gives the parts the detail names of the rebuilt inventory): its name,
  // and its children in order (existing ones get the new texts, missing ones
  // are added at the end, surplus ones removed); the node is selected. A
  // tree without the node is filled anew.
  void EintragSchreiben(const TBaumEintrag& e);
  // Richtiger_TreeNode: selects top-level node `index`.
  void KnotenWaehlen(Familie f, int32_t index);

  // --- Family switch -----------------------------------------------------------
  // After the menu or a tab chose family f: its current object's node is
  // selected.
  void FamilieGewechselt(Familie f);
  // PC_AnkerChange: the user chose the tab of a family; the menu's check
  // mark and everything the menu's family switch does follow.
  void PC_AnkerChange(int seite);

  // --- Commands ------------------------------------------------------------------
  // NeuePlatte_PKH / _PKE / _VKA: a new object copied from object
  // `indexAlt` (outside the list: the last one) under a name asked in the
  // name dialog until it is free; appended to the tree, made current and
  // shown. Cancel changes nothing.
  void NeuesObjekt(Familie f, int32_t indexAlt);
  // TBtn_LoeschenClick: deletes the current object after asking (not the
  // last one); the first object becomes current.
  void Loeschen(Familie f);
  // PlattenSortieren: the three lists by name, every first object current.
  void Sortieren();

  // --- Tree events ------------------------------------------------------------------
  void Klick(Familie f, QTreeWidgetItem* knoten);
  void Doppelklick(Familie f, QTreeWidgetItem* knoten);
  // The user typed `text` as the name of top-level node `index`.
  void Umbenennen(Familie f, int32_t index, const std::string& text);
  // While the panel data dialog of a double click is open, no node is
  // renamed in place (the click before it had started a delayed edit).
  bool DialogOffen() const { return dialogOffen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<Familie> FamilieVon(const QObject* viewport) const;
  // Top-level index of a node (-1 for a child or none).
  static int32_t Index(const QTreeWidgetItem* knoten);
  QTreeWidgetItem* NeuerKnoten(Familie f, const BaumKnoten& knoten);
  void KinderSchreiben(QTreeWidgetItem& knoten, const std::vector<std::string>& texte);
  // After the object's name changed: the node, the label above the view and
  // (panels on hangers) the partner panels.
  void NameGeaendert(Familie f, int32_t index);
  // The node of object `index` shows the object's name.
  void NameZeigen(Familie f, int32_t index);
  void Melden(const std::string& text);

  FensterZugang& fenster_;
  TProgramm& programm_;
  bool dialogOffen_ = false;
};

}  // namespace karvelo
