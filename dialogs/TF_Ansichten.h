#pragma once
// The facade views: a grid of the panels on hangers, then the restraint
// panels (rows), over the views (columns), each cell the pieces of that
// panel in that view, each row its total. Views are named in the column
// heads and added or removed at the right end. The controls are made at run
// time and kept from show to show; each show fits them to the data. Rules:
// dialoglogik/AnsichtenLogik.h.

#include <memory>
#include <vector>

#include "dialogs/DialogBasis.h"
#include "document/Ansichten.h"

namespace Ui {
class TF_Ansichten;
}
class QLabel;
class QLineEdit;

class TF_Ansichten final : public karvelo::DialogBasis {
 public:
  explicit TF_Ansichten(QWidget* parent);
  ~TF_Ansichten() override;

  // The views, the panel names and their counts; after OK the edited data.
  karvelo::AnsichtenDaten Daten;

  // Fits the grid to Daten and writes every text.
  void OberflaecheAktualisieren();
  // Sets the number of views (a negative number does nothing) and rebuilds.
  void AnsichtenAnzahl(int32_t anz);

  Ui::TF_Ansichten& Form() { return *ui_; }

 protected:
  void FormShow() override;
  bool Uebernehmen() override;

 private:
  // The rows of one family with the name prefixes of their controls.
  struct Zeilen {
    const char* NamenPraefix;   // + row
    const char* SummenPraefix;  // + row
    const char* AnzahlPraefix;  // + row + "_" + column
    std::vector<QLabel*> Namen, Summen;
    std::vector<std::vector<QLineEdit*>> Anzahl;  // [row][column]
  };
  void ZeilenAnpassen(Zeilen& z, std::size_t n);
  QLineEdit* AnzahlEdit(const Zeilen& z, std::size_t zeile, std::size_t spalte);
  void TE_Exit(QLineEdit& edit);
  void TE_Ansicht_Exit(QLineEdit& edit);
  void SummeSchreiben(bool ej, std::size_t zeile);

  std::unique_ptr<Ui::TF_Ansichten> ui_;
  Zeilen hz_{"LB_Ue_HZ_Platten_", "LB_Ue_HZ_PlattenAnzahl_", "TE_HZ_AnsichtAnzahl_", {}, {}, {}};
  Zeilen ej_{"LB_Ue_EJ_Platten_", "LB_Ue_EJ_PlattenAnzahl_", "TE_EJ_AnsichtAnzahl_", {}, {}, {}};
  std::vector<QLabel*> LB_Ue_Ansichten;
  std::vector<QLineEdit*> TE_Ue_Ansichten;
};
