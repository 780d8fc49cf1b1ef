#pragma once
// The owner of the twenty long-lived dialogs. Each dialog is created once,
// at its first use after the main window's creation step (which includes
// loading a project named on the command line), so that none holds up the
// first showing of the window, and lives until the program ends; it is
// hidden, not freed, when it closes, and keeps its state from one show to
// the next.
//
// A dialog plugs in from its part's connection function (app/Anschluesse.h):
//
//   fenster.DialogListe().Anmelden(DialogNr::Projekt, [](QWidget* hauptfenster) {
//     return std::make_unique<TF_Projekt>(hauptfenster);
//   });
//   fenster.Hooks().ProjektDatenZeigen = [&fenster] {
//     auto& d = fenster.DialogListe().Hole<TF_Projekt>(DialogNr::Projekt);
//     ...
//   };
//
// A dialog's constructor (its FormCreate) may read what the main window's
// creation step set (the in-house mode and the number style it holds open
// on its thread, Bearbeiter, Adressen, the installation settings: none of
// it changes afterwards, so a dialog made late sees what one made right
// after the window would) but no other dialog, and does
// nothing beyond itself. How a dialog is declared: dialogs/DialogBasis.h.
//
// The pages and commands open the choosers through Aufrufe()
// (dialoglogik/DialogAufrufe.h): each dialog part fills its entries from its
// connection function; tests put scripted stand-ins there.

#include <QDialog>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "dialoglogik/DialogAufrufe.h"

namespace karvelo {

// The dialogs in their numbering.
enum class DialogNr : int {
  Plattendaten = 0,  // TF_Plattendaten
  Bauteile,          // TFBauteile
  Drucken,           // TF_Drucken
  Projekt,           // TF_Projekt
  PlattenName,       // TF_PlattenName
  Aufdickung,        // TF_Aufdickung
  Details,           // TF_Details
  Warnung,           // TF_Warnung
  Beton,             // TF_Beton
  Info,              // TF_Info
  Hersteller,        // TF_Hersteller
  Einbauteil,        // TF_Einbauteil
  Anker,             // TF_Anker
  VDHuelse,          // TF_VDHuelse
  ZahnhalteAnker,    // TF_ZahnhalteAnker
  Zubehoer,          // TF_Zubehoer
  Ansichten,         // TF_Ansichten
  FT_Typ,            // TF_FT_Typ
  MErm,              // TF_MErm
  Positionierung,    // TF_Positionierung
};
inline constexpr std::size_t kDialogAnzahl = 20;

class Dialoge {
 public:
  using Fabrik = std::function<std::unique_ptr<QDialog>(QWidget* hauptfenster)>;

  explicit Dialoge(QWidget& hauptfenster) : hauptfenster_(hauptfenster) {}
  Dialoge(const Dialoge&) = delete;
  Dialoge& operator=(const Dialoge&) = delete;

  // Registers how a dialog is made; before Freigeben. Raises
  // std::logic_error when the dialog is registered twice or after Freigeben.
  void Anmelden(DialogNr nr, Fabrik fabrik);
  // Registers dialog class T, made with the main window as its parent.
  template <class T>
  void Anmelden(DialogNr nr) {
    Anmelden(nr, [](QWidget* hauptfenster) { return std::make_unique<T>(hauptfenster); });
  }
  // From now on (the main window's creation step is done) each registered
  // dialog is made at its first use. A second call does nothing.
  void Freigeben();
  bool Freigegeben() const { return freigegeben_; }

  // How pages and commands open the dialogs (one instance per window).
  DialogAufrufe& Aufrufe() { return aufrufe_; }

  // The dialog, made now when this is its first use; nullptr when it is not
  // registered or the dialogs are not released yet.
  QDialog* Dialog(DialogNr nr) const;
  // Whether the dialog has been made (its first use has come).
  bool Gemacht(DialogNr nr) const { return dialoge_[Index(nr)] != nullptr; }
  // The dialog as its class. Raises std::logic_error when it does not exist
  // or is of another class.
  template <class T>
  T& Hole(DialogNr nr) const {
    auto* d = dynamic_cast<T*>(Dialog(nr));
    if (d == nullptr)
      throw std::logic_error("dialog " + std::to_string(Index(nr)) + " does not exist");
    return *d;
  }
  // Shows chooser T with a copy of `auswahl`; on OK the copy comes back.
  template <class T, class A>
  bool Waehlen(DialogNr nr, A& auswahl) const {
    T& d = Hole<T>(nr);
    d.Auswahl = auswahl;
    if (!d.Ausfuehren()) return false;
    auswahl = d.Auswahl;
    return true;
  }

 private:
  static std::size_t Index(DialogNr nr) { return static_cast<std::size_t>(nr); }

  QWidget& hauptfenster_;
  std::array<Fabrik, kDialogAnzahl> fabriken_;
  // Made at first use, also through the const accessors that hand them out.
  mutable std::array<std::unique_ptr<QDialog>, kDialogAnzahl> dialoge_;
  bool freigegeben_ = false;
  DialogAufrufe aufrufe_;
};

}  // namespace karvelo
