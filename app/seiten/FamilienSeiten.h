#pragma once
// The three page controllers: panel hangers (PKH), restraint anchors (PKE)
// and anchor channels (VKA). See SeitenController.h.

#include <cstdint>
#include <memory>

#include "app/seiten/SeitenController.h"

namespace Ui {
class PKH_Seite;
class PKE_Seite;
class VKA_Seite;
}  // namespace Ui

namespace karvelo {

// Panel on hangers: recalculates the current panel and the panels carrying
// it (Dokument::HZNeuberechnen), shows PKH_Ansicht(PKH_Ergebnis(...)) and
// has the 3D view reload the part scripts (the window's GrafikLaden hook).
class TPKHController final : public TSeitenController {
 public:
  explicit TPKHController(TF_Main& fenster);
  ~TPKHController() override;
  void RechenErgebnisse() override;

 private:
  std::unique_ptr<Ui::PKH_Seite> ui_;
  QWidget* form_;
};

// Panel on restraint anchors: recalculates the current panel and shows
// PKE_Ansicht(PKE_Ergebnis(panel, ID)).
class TPKEController final : public TSeitenController {
 public:
  explicit TPKEController(TF_Main& fenster);
  ~TPKEController() override;
  // Every ordinary input (ID 100).
  void RechenErgebnisse() override { RechenErgebnisse(100); }
  // `ID`: the result of the automatic anchor choice (-1: no anchor fits),
  // passed to the note; 100 otherwise.
  void RechenErgebnisse(int32_t ID);

 private:
  std::unique_ptr<Ui::PKE_Seite> ui_;
  QWidget* form_;
};

// Channel element: recalculates the current element and shows
// VKA_Ansicht(VKA_Ergebnis(...)). When the recalculation moved screws into
// empty slots, SchraubenVerschoben() is true until the next calculation:
// the screw rows of the page are to be rewritten from the element.
class TVKAController final : public TSeitenController {
 public:
  explicit TVKAController(TF_Main& fenster);
  ~TVKAController() override;
  void RechenErgebnisse() override;
  bool SchraubenVerschoben() const { return verschoben_; }

 private:
  std::unique_ptr<Ui::VKA_Seite> ui_;
  QWidget* form_;
  bool verschoben_ = false;
};

}  // namespace karvelo
