#pragma once
// The thickenings and openings of a panel (on hangers or on restraint
// anchors): two lists, their "+" and "-", the five values of the chosen box
// in cm and a sketch of what they mean. Every change is the panel's at once;
// there is no cancel. A restraint panel whose centre of gravity has left its
// anchors may close only after its boxes are deleted. Values and limits:
// dialoglogik/AufdickungLogik.h.

#include <functional>
#include <map>
#include <memory>

#include "dialogs/DialogBasis.h"

namespace Ui {
class TF_Aufdickung;
}
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TFertigteil;

class TF_Aufdickung final : public karvelo::DialogBasis {
 public:
  explicit TF_Aufdickung(QWidget* parent);
  ~TF_Aufdickung() override;

  // The panel to edit: the dialog works on its own copy, whose boxes the
  // caller takes back after the show (Platte().Form), however it closed.
  void PlatteSetzen(const TFertigteil& ft);
  const TFertigteil& Platte() const { return *ft_; }

  // Told after every box added, deleted or changed, with the copy: the
  // caller hands the boxes on at once, so the 3D view beside the dialog
  // shows each change while the dialog is still open.
  std::function<void(const TFertigteil&)> FormGeaendert;

  Ui::TF_Aufdickung& Form() { return *ui_; }

  // Closing: the edit being typed in is taken first; a restraint panel
  // whose centre of gravity left its anchors asks whether to delete every
  // box (OK deletes them and closes, Cancel stays).
  void done(int result) override;

 protected:
  void FormShow() override;

 private:
  void ZeileGewaehlt(QTreeWidget& liste);
  void Hinzufuegen(QTreeWidget& liste, bool aufdickung);
  void Loeschen(QTreeWidget& liste);
  void EditVerlassen(QLineEdit& edit);
  void Melden();
  void EditsFreigeben(bool an, bool dicke);
  void DatenAnzeigen(int32_t platz);
  QTreeWidgetItem* NeueZeile(QTreeWidget& liste, int32_t platz);
  void ZeileSchreiben(QTreeWidgetItem& zeile, int32_t platz);

  std::unique_ptr<Ui::TF_Aufdickung> ui_;
  std::unique_ptr<TFertigteil> ft_;
  int32_t Index = -1;               // place in Form of the box in the edits
  QTreeWidgetItem* glv_ = nullptr;  // its list row
};
