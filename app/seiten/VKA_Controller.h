#pragma once
// The anchor-channel page: its controller with the handlers of the four
// input sheets, the display routines and the calculation driver, and the
// screw rows it makes at run time. The decisions are pages/VKA_Eingaben.h
// and pages/VKA_Ansicht.h; the lists, boxes, the slider and the
// minimum-values button are the rows of pages/VKA_Bedienung.cpp, run by the
// project editor, as are the screw rows' delete buttons and the edits that
// ask before they change the channel (the special length, the screw
// spacings): their questions come back from the editor and the window asks
// them (FolgenAnwenden).
//
//  - ObjektZeigen (VKA_Oberflaeche_PlatteNeu): the screw rows for the
//    current element's slots, every input from it (the project editor's
//    VKA_PlatteZeigen; the boxes follow without running their handlers, so
//    showing changes nothing), the rows' texts, then AnkerNeu.
//  - AnkerNeu (VKA_Oberflaeche_AnkerNeu): stud count and spacing, minima,
//    lever arm and degree of restraint (the editor's VKA_AnkerNeu), then
//    the driver.
//  - RechenErgebnisse (VKA_RechenErgebnisse): the project editor
//    recalculates the element (which closes gaps between screws) and
//    VorAnsichten makes the screw rows when they do not exist yet (so
//    also the language step at start-up finds them), rewrites them when
//    screws moved and applies the result view.
//
// Screw rows: one per slot of the element, seven controls each at fixed
// places in the scroll box ScB_VKA_Schraubenlasten ("VKA_LB_SchraubeLast_" +
// i, "VKA_TE_Abstand_" + i, "VKA_TE_Zuglast_" + i, "VKA_TE_ZuglastQ_" + i,
// "VKA_TE_Querlast_" + i, "VKA_TE_QuerlastQ_" + i, "VKA_Btn_LastLoeschen_" +
// i), under header labels made once. Rows beyond the slots of a newly shown
// element are freed with deleteLater (the display may run inside one of their
// own signals); rows that stay keep their widgets. The row edits commit on
// leaving like every page edit (their own TEingabeRahmen); a commit that
// asks a question is not committed again while the question is open, and
// gives the focus back only after the event that asked has ended.

#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "app/seiten/SeitenController.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TSchieneFertigteil;

namespace Ui {
class VKA_Seite;
}  // namespace Ui

namespace karvelo {

struct TSeitenAnsicht;

class TVKAController final : public TSeitenController {
 public:
  TVKAController(FensterZugang& fenster, TProgramm& programm);
  ~TVKAController() override;

  void ObjektZeigen() override;
  void AnkerNeu() override;
  // Before the results: the screw rows are made when they do not exist yet
  // and rewritten when the recalculation moved screws.
  void VorAnsichten(const TFolgen& folgen) override;
  // The captions of the new language: the results follow, and the sheets
  // ask for the widths they need now (also while another family is shown).
  void SpracheGewechselt() override;
  // The slider from the element's degree of restraint
  // (TrackBar_Einspanngrad), the concrete sketch (I_VKA_BetonGrafik), the
  // screw rows' texts (Schraubenzeilen) and the load mode with the rows
  // (Lastmodus); a row's spacing edit (VKA_TE_Abstand_i) takes the focus
  // back with its text selected once the event has ended.
  void Zeichnen(const std::string& teil) override;

  // The last recalculation moved screws into empty slots before them (the
  // rows were rewritten).
  bool SchraubenVerschoben() const { return verschoben_; }
  // The screw rows that exist, and a control of them by name (nullptr when
  // there is none).
  int32_t ZeilenAnzahl() const { return static_cast<int32_t>(zeilen_.size()); }
  QWidget* ZeilenControl(const QString& name) const;
  // The frame of the row edits (tests commit through it).
  TEingabeRahmen& ZeilenEingaben() { return *zeilenEingaben_; }

 protected:
  void Folgen(const std::string& edit, const TFolgen& f) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The screw rows' controls (ZeilenControl).
  QWidget* LaufzeitControl(const QString& name) const override { return ZeilenControl(name); }

 private:
  struct Zeile {
    QPointer<QLabel> Nr;
    QPointer<QLineEdit> Abstand, Zug, ZugQ, Quer, QuerQ;
    QPointer<QPushButton> Loeschen;
  };

  // The current element, for reading (the editor changes it).
  const TSchieneFertigteil& Element() const;
  // VKA_Oberflaeche_SchraubenRaster.
  void SchraubenRaster();
  void KopfErzeugen();
  void ZeileErzeugen(int32_t i);
  void ZeileFreigeben(int32_t i);
  // The five edits of every row from the element; the variable-load edits
  // shown in characteristic mode.
  void ZeilenSchreiben();
  // Subscripts, header rows, colours of the load edits and factor combos.
  void LastModusZeigen();
  void Anwenden(TSeitenAnsicht a);
  void SchraubenSkizze(int32_t index);
  // The screw row with no screw highlighted.
  void SchraubenSkizzeOhneAuswahl();
  void RandSkizze(int32_t index);
  void FokusZurueck(QWidget* edit);
  void EingabenAnmelden();
  void SignaleVerbinden();
  // Runs a handler guarded; the element is the current one.
  template <class F>
  void Handler(F&& f);

  std::unique_ptr<Ui::VKA_Seite> ui_;
  QWidget* form_;
  bool verschoben_ = false;
  TEingabeRahmen* zeilenEingaben_ = nullptr;
  std::vector<Zeile> zeilen_;
  QHash<QString, QWidget*> zeilenControls_;
  // Header labels: VKA_LB_Abstand 0, VKA_LB_Zuglast 0/1, VKA_LB_Zuglast_Index
  // 0/1, VKA_LB_Querlast 0/1, VKA_LB_Querlast_Index 0/1.
  std::vector<QLabel*> kopf_;
  // The width of a row's edits in the page's font (0 until the first row)
  // and the step from one row to the next.
  int breite_ = 0;
  int Breite();
  int Spalte();
};

}  // namespace karvelo
