#pragma once
// The notice the hanger page shows before it applies one of its options:
// one of four notice panels (dialoglogik/WarnungLogik.h), OK applies the
// option, Cancel takes it back (the page's part). The notices are German in
// both languages; only the caption and the buttons follow the language.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DialogBasis.h"

namespace Ui {
class TF_Warnung;
}

class TF_Warnung final : public karvelo::DialogBasis {
 public:
  explicit TF_Warnung(QWidget* parent);
  ~TF_Warnung() override;

  // Shows the panel with that number (0 to 3) and hides the others; any
  // other number hides all four.
  void Anzeige(int32_t tafel);

  std::string AusText;  // the notice of panel 1 (LB_Aus), set by the caller

  Ui::TF_Warnung& Form() { return *ui_; }

 protected:
  void FormShow() override;

 private:
  std::unique_ptr<Ui::TF_Warnung> ui_;
  // The symbols (α, ≤, indexes) placed over the gaps of the notices' texts.
  std::vector<QObject*> luecken_;
};
