#pragma once
// The part cast into a panel that carries a hanger: the standard insert of
// the hanger's load class, the insert with NR reinforcement, or an anchor
// channel with its hammer-head screw, each with the share of the panel
// thickness it needs. Rules: dialoglogik/EinbauteilLogik.h.

#include <memory>

#include "dialoglogik/EinbauteilLogik.h"
#include "dialogs/DialogBasis.h"

namespace Ui {
class TF_Einbauteil;
}
class QButtonGroup;

class TF_Einbauteil final : public karvelo::DialogBasis {
 public:
  explicit TF_Einbauteil(QWidget* parent);
  ~TF_Einbauteil() override;

  // In: load class, current part, thicknesses; after OK the chosen part and
  // its screw.
  karvelo::EinbauteilAuswahl Auswahl;

  // The thickness utilisations for a panel of thickness Dicke whose hanger
  // needs MinDicke with the standard insert (mm).
  void Auslastungen(float Dicke, float MinDicke);

  Ui::TF_Einbauteil& Form() { return *ui_; }

 protected:
  void FormShow() override;

 private:
  std::unique_ptr<Ui::TF_Einbauteil> ui_;
  QButtonGroup* gruppe_;
};
