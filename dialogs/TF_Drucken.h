#pragma once
// The print selection: the section check boxes of the four reports, and per
// family a tree of panels and parts whose clicks switch the print flags of
// the project's own objects (dialoglogik/DruckLogik.h). The window's print
// command shows it (DialogAufrufe::DruckAuswahlZeigen) and, on OK, writes
// the reports of the sections ticked.
//
// The caller sets the selection (AuswahlSetzen), the project and its print
// flags, shows the dialog and reads the selection (AuswahlLesen) and the
// flags back whatever the result: the check boxes keep what the user
// ticked, also after Cancel, and so do the flags switched in the trees.

#include <array>
#include <memory>
#include <vector>

#include "dialoglogik/DruckLogik.h"
#include "dialogs/DialogBasis.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class TF_Drucken;
}

class TF_Drucken final : public karvelo::DialogBasis {
 public:
  explicit TF_Drucken(QWidget* parent);
  ~TF_Drucken() override;

  // The project whose panels and parts the trees show; set by the caller
  // for each show.
  const karvelo::Dokument* Projekt = nullptr;
  // The print flags the trees show and switch (DruckFlaggen of the project),
  // set by the caller before each show and read back after it.
  karvelo::TDruckFlaggen Flaggen;

  // The check boxes and the page from a selection, and back. Boxes not
  // offered (outside in-house mode) read as off.
  void AuswahlSetzen(const karvelo::TDruckAuswahl& a);
  karvelo::TDruckAuswahl AuswahlLesen() const;

  // The tree of a family page.
  QTreeWidget& Baum(karvelo::DruckBaum b) const;

  Ui::TF_Drucken& Form() { return *ui_; }

 protected:
  void FormShow() override;

 private:
  void BaumFuellen(karvelo::DruckBaum b);
  // Every node's box from the flags of the objects it stands for.
  void BilderSetzen(karvelo::DruckBaum b);
  void Klick(karvelo::DruckBaum b, QTreeWidgetItem* item);
  // The tree of the page shown (nothing on the general page).
  bool AktiverBaum(karvelo::DruckBaum& b) const;
  void AllePlatten();
  void AlleDetails();
  void Aufheben();

  std::unique_ptr<Ui::TF_Drucken> ui_;
};
