#include "app/Dialoge.h"

namespace karvelo {

void Dialoge::Anmelden(DialogNr nr, Fabrik fabrik) {
  if (erstellt_) throw std::logic_error("a dialog is registered after the dialogs were made");
  Fabrik& f = fabriken_[Index(nr)];
  if (f) throw std::logic_error("dialog " + std::to_string(Index(nr)) + " is registered twice");
  f = std::move(fabrik);
}

void Dialoge::Erstellen() {
  if (erstellt_) return;
  erstellt_ = true;
  for (std::size_t i = 0; i < kDialogAnzahl; ++i) {
    if (!fabriken_[i]) continue;
    dialoge_[i] = fabriken_[i](&hauptfenster_);
    if (dialoge_[i] != nullptr) {
      // Hidden, not freed, when closed; modal over the main window.
      dialoge_[i]->setAttribute(Qt::WA_DeleteOnClose, false);
      dialoge_[i]->setWindowModality(Qt::ApplicationModal);
    }
  }
}

}  // namespace karvelo
