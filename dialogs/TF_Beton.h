#pragma once
// The concrete class: one of seven classes C20/25 to C50/60, each shown
// with its strengths. Opened by the compression-screw chooser's concrete
// button and by the restraint page. Rules: dialoglogik/BetonLogik.h.

#include <memory>
#include <string>

#include "dialogs/DialogBasis.h"

namespace Ui {
class TF_Beton;
}
class QButtonGroup;

class TF_Beton final : public karvelo::DialogBasis {
 public:
  explicit TF_Beton(QWidget* parent);
  ~TF_Beton() override;

  // In: the current class; after the show the class of the selected button
  // (C20/25 for a text that is none of the seven), read back on OK.
  std::string BetonErgebnis;

  Ui::TF_Beton& Form() { return *ui_; }

 protected:
  void FormShow() override;

 private:
  std::unique_ptr<Ui::TF_Beton> ui_;
  QButtonGroup* gruppe_;
};
