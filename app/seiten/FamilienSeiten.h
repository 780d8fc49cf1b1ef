#pragma once
// The three page controllers: panel hangers (PKH), restraint anchors (PKE)
// and anchor channels (VKA, app/seiten/VKA_Controller.h). See
// SeitenController.h.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/seiten/SeitenController.h"
#include "app/seiten/VKA_Controller.h"

namespace Ui {
class PKH_Seite;
class PKE_Seite;
}  // namespace Ui

namespace karvelo {

// Panel on hangers. ObjektZeigen fills the inputs from the current panel
// (PKH_Oberflaeche_PlatteNeu, with the page sketch) and runs AnkerNeu, which
// shows the part inputs, groups and pictures and runs RechenErgebnisse: the
// project editor recalculates the current panel and the panels carrying it
// (passing the lower-support loads on), the results are shown and the 3D
// view's part scripts reloaded.
class TPKHController final : public TSeitenController {
 public:
  TPKHController(FensterZugang& fenster, TProgramm& programm);
  ~TPKHController() override;
  void ObjektZeigen() override;
  void AnkerNeu() override;
  // The language step clears the wind combos: the whole page again.
  void SpracheGewechselt() override;
  // The panel indexes behind the items of CB_PKH_ZusPlatte after "manuell",
  // as the last ObjektZeigen found them.
  const std::vector<int32_t>& VDPlattenIndex() const { return vdPlattenIndex_; }
  const std::vector<int32_t>* ListenObjekte() const override { return &vdPlattenIndex_; }
  // The overview sketch (I_Grafik) and the terrain list's drop-down width
  // (CB_W_Gelaendeart).
  void Zeichnen(const std::string& teil) override;

 private:
  // The page's inputs: the edit rows, and the table of its lists, check
  // boxes and buttons (pages/PKH_Bedienung.cpp).
  void HandlerVerbinden();
  // The terrain list's drop-down as wide as its zone's texts need.
  void GelaendeBreiteSetzen();

  std::unique_ptr<Ui::PKH_Seite> ui_;
  QWidget* form_;
  std::vector<int32_t> vdPlattenIndex_;
};

// Panel on restraint anchors (app/seiten/PKE_Seite.cpp; the decisions are
// pages/PKE_Oberflaeche.h and pages/PKE_Ansicht.h). ObjektZeigen fills every
// input from the current panel with the page sketches
// (PKE_Oberflaeche_PlatteNeu) and runs AnkerNeu, which shows the anchor
// positions and data with the profile lengths (PKE_Oberflaeche_AnkerNeu) and
// runs RechenErgebnisse: the current panel is recalculated and
// PKE_Ansicht(PKE_Ergebnis(panel, ID)) shown. Every numeric edit is a row of
// PKE_Eingaben; lists, check boxes and buttons are the rows of
// PKE_Bedienungen (pages/PKE_Bedienung.cpp), the concrete class and the
// thickenings through the window's dialog entries.
class TPKEController final : public TSeitenController {
 public:
  TPKEController(FensterZugang& fenster, TProgramm& programm);
  ~TPKEController() override;
  void ObjektZeigen() override;
  void AnkerNeu() override { AnkerNeu(100); }
  // `ID`: the result of the automatic anchor choice (-1: no anchor fits),
  // passed to the note; 100 otherwise.
  void AnkerNeu(int32_t ID);
  // Every ordinary input (ID 100).
  void RechenErgebnisse() override { RechenErgebnisse(100); }
  void RechenErgebnisse(int32_t ID);
  // The wind sketch again when the recalculation dropped a wind from below
  // that cannot act.
  void NachAnsichten(const TFolgen& folgen) override;
  // The language step clears the wind lists; the length list names its
  // special item in the language: the whole page again.
  void SpracheGewechselt() override { ObjektZeigen(); }
  // The wind sketch (I_PKE_Windlast), the load sketch (I_PKE_Lasten1) and
  // the terrain list's drop-down width (CB_PKE_W_Gelaendeart).
  void Zeichnen(const std::string& teil) override;

 private:
  // Whether the length list shows its special item.
  bool Sonderlaenge() const;
  void WindSkizze();
  void LastSkizze();
  void GelaendeBreiteSetzen();

  std::unique_ptr<Ui::PKE_Seite> ui_;
  QWidget* form_;
};

}  // namespace karvelo
