#pragma once
// The compression screws of a pair of supports: the 24 variants of the
// "PK-DS" series with the utilisations of the pair's design loads, the
// variants used in the project in bold, and the panel's wall concrete,
// which its button changes through the concrete dialog. Table and rules:
// dialoglogik/BauteileLogik.h.

#include <functional>
#include <memory>
#include <string>

#include "dialoglogik/BauteileLogik.h"
#include "dialogs/DialogBasis.h"

namespace Ui {
class TFBauteile;
}
class QButtonGroup;

class TFBauteile final : public karvelo::DialogBasis {
 public:
  explicit TFBauteile(QWidget* parent);
  ~TFBauteile() override;

  // In: the tested part's loads, the panel, the variant and the concrete;
  // after OK the chosen variant (Index_DS) and concrete (Beton).
  karvelo::DruckschraubenAuswahl Auswahl;
  // How the concrete button opens the concrete dialog (set by the window);
  // true with the class chosen. Without it the button does nothing.
  std::function<bool(std::string& klasse)> BetonWaehlen;

  // ErgebnisseAnzeigen: selects the button of Index_DS and writes the
  // twelve rows.
  void ErgebnisseAnzeigen();

  Ui::TFBauteile& Form() { return *ui_; }

 protected:
  void FormShow() override;

 private:
  void Btn_BetonClick();

  std::unique_ptr<Ui::TFBauteile> ui_;
  QButtonGroup* gruppe_;
};
