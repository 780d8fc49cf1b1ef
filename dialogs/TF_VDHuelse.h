#pragma once
// The sleeves of a dowel connection: the fitting sleeves above (left and
// right dowel; a round sleeve on the left may pair with an oval one on the
// right) and the mortar sleeve below. Rules: dialoglogik/VDHuelseLogik.h.

#include <memory>

#include "dialoglogik/VDHuelseLogik.h"
#include "dialogs/DialogBasis.h"

namespace Ui {
class TF_VDHuelse;
}

class TF_VDHuelse final : public karvelo::DialogBasis {
 public:
  explicit TF_VDHuelse(QWidget* parent);
  ~TF_VDHuelse() override;

  // In: the dowels' sleeves and diameter; after the show the sleeves of the
  // selected options; after OK the chosen ones.
  karvelo::VDHuelseAuswahl Auswahl;

  Ui::TF_VDHuelse& Form() { return *ui_; }

 protected:
  void FormShow() override;

 private:
  std::unique_ptr<Ui::TF_VDHuelse> ui_;
};
