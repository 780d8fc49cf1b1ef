#pragma once
// The data of one panel or channel element that are not geometry: name,
// piece count, remark, the detail names of its fastening parts (shown
// only) and, for panels, the rows of additional built-in and assembly
// parts. The caller copies the object's data in (PlattendatenVorbereiten),
// shows the dialog and on OK applies the copy (PlattendatenUebernehmen).

#include <memory>
#include <vector>

#include "dialoglogik/PlattendatenLogik.h"
#include "dialogs/DialogBasis.h"

namespace Ui {
class TF_Plattendaten;
}
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

class TF_Plattendaten final : public karvelo::DialogBasis {
 public:
  explicit TF_Plattendaten(QWidget* parent);
  ~TF_Plattendaten() override;

  karvelo::PlattendatenDaten Daten;

  Ui::TF_Plattendaten& Form() { return *ui_; }
  int Zeilen() const { return static_cast<int>(TE_Z_Bemerkung.size()); }

  // "+": one empty row at the end. "-": the last row goes (none: nothing).
  void Btn_AddClick();
  void Btn_RemoveClick();

 protected:
  void FormShow() override;
  // Reads the controls into Daten; refuses an empty or taken name and texts
  // that would break the project file, with the focus on the field.
  bool Uebernehmen() override;

 private:
  void TE_FertigteilExit();
  void ZeileAnlegen(const karvelo::ZusatzZeile& z);
  void ZeilenLeeren();
  void ZeileZeigen(QComboBox& cb, QLabel& lb, const karvelo::PlattenDetailZeile& z);
  void InhaltAnpassen();

  std::unique_ptr<Ui::TF_Plattendaten> ui_;
  // The height the form gives the dialog, which a panel's additional parts
  // need.
  int hoehe_ = 0;
  // The rows shown for the object's own details that are still there (the
  // first ones: rows are removed from the end).
  std::size_t eigene_ = 0;
  // The rows made at run time, one element per row in every array.
  std::vector<QComboBox*> CB_Z_Detail;
  std::vector<QLineEdit*> TE_Z_Bemerkung;
  std::vector<QLineEdit*> TE_Z_Anzahl;
  std::vector<QLineEdit*> TE_Z_Einbauteil;
  std::vector<QFrame*> P_Z_EM;
  std::vector<QRadioButton*> RB_Z_ET;
  std::vector<QRadioButton*> RB_Z_MT;
};
