#include "app/Dialoge.h"

namespace karvelo {

void Dialoge::Anmelden(DialogNr nr, Fabrik fabrik) {
  if (freigegeben_)
    throw std::logic_error("a dialog is registered after the dialogs were released");
  Fabrik& f = fabriken_[Index(nr)];
  if (f) throw std::logic_error("dialog " + std::to_string(Index(nr)) + " is registered twice");
  f = std::move(fabrik);
}

void Dialoge::Freigeben() { freigegeben_ = true; }

QDialog* Dialoge::Dialog(DialogNr nr) const {
  const std::size_t i = Index(nr);
  if (dialoge_[i] != nullptr || !freigegeben_ || !fabriken_[i]) return dialoge_[i].get();
  dialoge_[i] = fabriken_[i](&hauptfenster_);
  if (dialoge_[i] != nullptr) {
    // Hidden, not freed, when closed; modal over the main window.
    dialoge_[i]->setAttribute(Qt::WA_DeleteOnClose, false);
    dialoge_[i]->setWindowModality(Qt::ApplicationModal);
  }
  return dialoge_[i].get();
}

}  // namespace karvelo
