#pragma once
// The corner positioning of restraint anchors: two working panels (copies
// of project panels, never written back) meeting at a building corner, each
// with its thickness, wall distance, first anchor, anchor type and length,
// position and detail names and fastening size; which panel runs through,
// the corner return, and the plan of the corner redrawn after every change.
// "Drucken" writes the plan as the one-page corner sheet and opens it. The
// dialog has no language table: it is German in both languages. Rules:
// dialoglogik/PositionierungLogik.h.

#include <memory>
#include <vector>

#include "dialogs/DialogBasis.h"
#include "model/panel/FertigteilEJ.h"

namespace Ui {
class TF_Positionierung;
}
class QComboBox;
class QLineEdit;
class QRadioButton;

class TF_Positionierung final : public karvelo::DialogBasis {
 public:
  explicit TF_Positionierung(QWidget* parent);
  ~TF_Positionierung() override;

  // The project's restraint panels to choose from; only read, and only
  // while the dialog is shown (the caller empties it afterwards).
  std::vector<const TFertigteilEJ*> FE_Pos;
  // The working panels, kept for the whole run.
  TFertigteilEJ FE_1, FE_2;
  float R_1 = 127.5f, R_2 = 127.5f;  // fastening radii, mm
  float Ecke = 0;                    // corner return, mm; 0 none

  // Redraws the plan of the corner.
  void Zeichnen();
  // Btn_DruckClick: writes the corner sheet into the report folder and
  // opens it; a failure is shown. True when the sheet was written.
  bool Drucken();

  Ui::TF_Positionierung& Form() { return *ui_; }

 protected:
  void FormShow() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Seite {
    TFertigteilEJ* FE;
    float* R;
    QComboBox *Platte, *Ankertyp, *Laenge, *Befestigung;
    QLineEdit *Dicke, *Abstand, *Pos, *Position, *Detail;
    QRadioButton* Vorstehend;
    bool LaengeGetippt = false;  // the length box's text was typed, not picked
  };
  void Verbinden(Seite& s);
  void FelderAnzeigen(Seite& s);
  void EckeGeklickt(bool an);

  std::unique_ptr<Ui::TF_Positionierung> ui_;
  Seite seiten_[2];
};
