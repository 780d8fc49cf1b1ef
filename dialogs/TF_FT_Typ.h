#pragma once
// The fastening set of a panel on hangers: the kind of the upper support
// parts, the hanger variant and the kind of the lower support parts, one
// picture with a radio button per choice in three rows with vertical
// titles. Codes and their rules: dialoglogik/FT_TypLogik.h.

#include <memory>

#include "dialoglogik/FT_TypLogik.h"
#include "dialogs/DialogBasis.h"

namespace Ui {
class TF_FT_Typ;
}
class QButtonGroup;
class QLabel;

class TF_FT_Typ final : public karvelo::DialogBasis {
 public:
  explicit TF_FT_Typ(QWidget* parent);
  ~TF_FT_Typ() override;

  // In: the parts' type codes ("DS1", "ZWO", "H1A"); after the show the
  // dialog's codes of the selected choices; after OK the chosen ones.
  karvelo::FT_TypAuswahl Auswahl;

  Ui::TF_FT_Typ& Form() { return *ui_; }

 protected:
  void FormShow() override;

 private:
  void TitelZeichnen(QLabel& bild, int32_t id);

  std::unique_ptr<Ui::TF_FT_Typ> ui_;
  QButtonGroup* oben_;
  QButtonGroup* haenger_;
  QButtonGroup* unten_;
};
