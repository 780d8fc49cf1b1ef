#pragma once
// The tooth anchors of a pair of supports: five types with the utilisation
// of the pair's design loads against each type's resistance and its
// channel's edge distances and member thickness; types used in the project
// in bold; the PK-ZH types for the upper supports only. Table and rules:
// dialoglogik/ZahnhalteAnkerLogik.h.

#include <memory>

#include "dialoglogik/ZahnhalteAnkerLogik.h"
#include "dialogs/DialogBasis.h"

namespace Ui {
class TF_ZahnhalteAnker;
}
class QButtonGroup;

class TF_ZahnhalteAnker final : public karvelo::DialogBasis {
 public:
  explicit TF_ZahnhalteAnker(QWidget* parent);
  ~TF_ZahnhalteAnker() override;

  // In: the tested part's loads and position, the panel, the type, the
  // types used, upper or lower; after OK the chosen type (Index).
  karvelo::ZahnhalteAnkerAuswahl Auswahl;

  // Selects the button of Index and writes the five rows.
  void ErgebnisseAnzeigen();

  Ui::TF_ZahnhalteAnker& Form() { return *ui_; }

 protected:
  void FormShow() override;

 private:
  std::unique_ptr<Ui::TF_ZahnhalteAnker> ui_;
  QButtonGroup* gruppe_;
};
