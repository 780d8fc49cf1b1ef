#pragma once
// The legend of the result symbols and of the field colour that marks
// insufficient geometry ("Info Programmausgaben" in the help menu).

#include <memory>

#include "dialogs/DialogBasis.h"

namespace Ui {
class TF_Info;
}

class TF_Info final : public karvelo::DialogBasis {
 public:
  explicit TF_Info(QWidget* parent);
  ~TF_Info() override;

  Ui::TF_Info& Form() { return *ui_; }

 protected:
  void FormShow() override;

 private:
  std::unique_ptr<Ui::TF_Info> ui_;
};
