#pragma once
// The accessory selection of one detail (in-house mode, from the details
// dialog): ten slot rows (count, designation, code, order numeral) filled
// from a catalogue tree over the in-house catalogues and sets; a
// double-click on a catalogue row puts a copy into the slot whose field had
// the focus last, a set fills the slots from the first. German in both
// languages. What the slots do without widgets is in
// dialoglogik/ZubehoerLogik.h.
//
// The caller prepares the working list from the detail's slots
// (ZubListeVorbereiten), shows the dialog and on OK copies the working list
// back into the detail.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Zubehoer.h"
#include "dialogs/DialogBasis.h"

class QComboBox;
class QLineEdit;
class QTreeWidgetItem;

namespace Ui {
class TF_Zubehoer;
}

class TF_Zubehoer final : public karvelo::DialogBasis {
 public:
  explicit TF_Zubehoer(QWidget* parent);
  ~TF_Zubehoer() override;

  // The working list: slot 0 unused, slots 1 to 10 shown, at least 11 slots.
  TZubehoerArray Zub_Liste;
  // The slot whose field last got or lost the focus, -1 for none.
  int32_t Zub_Index = -1;

  // Shows slot `index` (1 to 10); `leer` shows it empty.
  void Zubehoer_Ausgeben(int32_t index, bool leer);

  Ui::TF_Zubehoer& Form() { return *ui_; }

 protected:
  void FormShow() override;

 private:
  void BaumBauen();
  void SlotMerken(const QObject* feld);
  void TV_ZubehoerClick(QTreeWidgetItem* knoten);
  void LV_ZubehoerDblClick();
  void Feld_Exit(int32_t i);
  void TE_Anzahl_Exit(int32_t i);
  void CB_PL_Exit(int32_t i);
  void Btn_SortClick();

  std::unique_ptr<Ui::TF_Zubehoer> ui_;
  std::array<QLineEdit*, 11> anzahl_{};
  std::array<QLineEdit*, 11> zubehoer_{};
  std::array<QComboBox*, 11> pl_{};
  std::array<QComboBox*, 11> roemisch_{};
  // What the list shows: a catalogue or a set list (global lists, read only).
  const std::vector<TZubehoer>* Zub = nullptr;
  const std::vector<TSet>* Sets = nullptr;
};
