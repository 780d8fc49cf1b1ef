#pragma once
// The hanger of a panel on hangers: one of four models (columns) and one of
// eight load classes (rows), with the utilisation of the hanger's design
// load in each class. Texts and rules: dialoglogik/AnkerLogik.h.

#include <memory>

#include "dialoglogik/AnkerLogik.h"
#include "dialogs/DialogBasis.h"

namespace Ui {
class TF_Anker;
}
class QButtonGroup;

class TF_Anker final : public karvelo::DialogBasis {
 public:
  explicit TF_Anker(QWidget* parent);
  ~TF_Anker() override;

  // In: headings, the hanger ("PK-H1-13,5") and its design load; after OK
  // the chosen hanger in Auswahl.Anker.
  karvelo::AnkerAuswahl Auswahl;

  // The utilisation of `Last` (kN) in the eight row panels.
  void AuslastungSetzen(float Last);

  Ui::TF_Anker& Form() { return *ui_; }

 protected:
  void FormShow() override;

 private:
  std::unique_ptr<Ui::TF_Anker> ui_;
  QButtonGroup* gruppe_;
};
