#pragma once
// The name of a new panel or channel element: the caller puts the proposed
// name in, shows the dialog and takes the typed name back on OK (whether
// another object carries it is the caller's loop). A text that would break
// the project file is refused here with its message.

#include <memory>
#include <string>

#include "dialogs/DialogBasis.h"

namespace Ui {
class TF_PlattenName;
}

class TF_PlattenName final : public karvelo::DialogBasis {
 public:
  explicit TF_PlattenName(QWidget* parent);
  ~TF_PlattenName() override;

  std::string Name;  // in: the proposed name; after OK: the typed one

  Ui::TF_PlattenName& Form() { return *ui_; }

 protected:
  void FormShow() override;
  bool Uebernehmen() override;

 private:
  std::unique_ptr<Ui::TF_PlattenName> ui_;
};
