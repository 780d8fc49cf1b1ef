#pragma once
// The project header: building project, author, date and, for staff in
// in-house mode, project number, staff member, builder and client with
// their addresses. The caller copies the header into PD, shows the dialog
// and on OK takes PD back; Cancel leaves the caller's header as it was.

#include <memory>

#include "core/ProjektDaten.h"
#include "dialogs/DialogBasis.h"

namespace Ui {
class TF_Projekt;
}
class QLineEdit;

class TF_Projekt final : public karvelo::DialogBasis {
 public:
  // FormCreate: the staff controls shown only in in-house mode (Hausmodus()), the
  // staff names (Bearbeiter) and the clients (Adressen) in their lists.
  explicit TF_Projekt(QWidget* parent);
  ~TF_Projekt() override;

  TProjektDaten PD;  // the header being edited

  Ui::TF_Projekt& Form() { return *ui_; }

 protected:
  void FormShow() override;
  // Refuses texts that would break the project file and an invalid date
  // (the date is checked again: a click on OK must not store one), then
  // writes every field into PD.
  bool Uebernehmen() override;

 private:
  void CB_AuftraggeberChange(int index);
  QWidget* Feld(const char* name) const;

  std::unique_ptr<Ui::TF_Projekt> ui_;
};
