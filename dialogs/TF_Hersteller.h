#pragma once
// The about box: the program's name and version and the maker's contact
// data ("Info über Brekkstad" in the help menu).

#include <memory>

#include "dialogs/DialogBasis.h"

namespace Ui {
class TF_Hersteller;
}

class TF_Hersteller final : public karvelo::DialogBasis {
 public:
  explicit TF_Hersteller(QWidget* parent);
  ~TF_Hersteller() override;

  Ui::TF_Hersteller& Form() { return *ui_; }

 protected:
  void FormShow() override;

 private:
  std::unique_ptr<Ui::TF_Hersteller> ui_;
};
