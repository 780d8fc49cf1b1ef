#pragma once
// The 2D sketches as the pages and dialogs paint them: from the current
// object, onto the image labels named after their controls (I_Grafik,
// I_Winddruck, I_Grafik_PKE, I_PKE_Windlast, I_PKE_Lasten1, I_PKE_Lasten2,
// I_PKE_Bewehrung, I_VKA_BetonGrafik, I_VKA_SchraubenGrafik, and the dialogs'
// I_Aufdickung and I_Grafik). Each call repaints the whole picture at the
// label's current size; a null label is skipped. The arguments that the
// pages derive from the model are plain functions, testable without widgets.

#include <cstdint>
#include <string>
#include <utility>

class QLabel;
class QObject;
class TBauteil;
class TFertigteil;
class TFertigteilEJ;
class TFertigteilHZ;
class TSchieneFertigteil;

namespace karvelo {

// --- Arguments from the model ------------------------------------------------
// The part code of the hanger sketch: the type with hyphen less its first
// three characters ("PK-DS1" gives "DS1", "PK-ZW" gives "ZW").
std::string SkizzenCode(const TBauteil& Teil);
// Codes of the first upper and the first lower companion part.
std::pair<std::string, std::string> PKH_SkizzenCodes(const TFertigteilHZ& P);
// Option of the wind sketch: 1 for inner wind at the top plus 2 for inner
// wind at the bottom.
int32_t PKE_WindOption(const TFertigteilEJ& P);
// Option of the railing sketch: 2 for a closed railing, else 1 when a
// handrail load is set (above 0), else 0.
int32_t PKE_LastOption(const TFertigteilEJ& P);
// Screws of the screw sketch: the element's screw slots.
int32_t VKA_SchraubenAnzahl(const TSchieneFertigteil& M);
// Variant of the thickening sketch: 0 for a panel on hangers, else 1.
int32_t AufdickungTyp(const TFertigteil& FT);

// --- Painting onto the labels -------------------------------------------------
// Panel-hanger page: the overview with the companion parts of P, or with the
// codes the fastening-type dialog returned.
void PKH_Skizze(QLabel* I_Grafik, const TFertigteilHZ& P);
void PKH_Skizze(QLabel* I_Grafik, const std::string& O, const std::string& U);
// Wind page: the building plan, caption in the language of the offset.
void WindDruckSkizze(QLabel* I_Winddruck, int32_t Sprache);
// Restraint-anchor page: the four section sketches (I_Grafik_PKE,
// I_PKE_Windlast, I_PKE_Lasten1, I_PKE_Lasten2) with the options of P, the
// wind sketch alone and the railing sketch alone, and the reinforcement.
void PKE_Skizzen(QLabel* I_Grafik_PKE, QLabel* I_PKE_Windlast, QLabel* I_PKE_Lasten1,
                 QLabel* I_PKE_Lasten2, const TFertigteilEJ& P);
void PKE_WindSkizze(QLabel* I_PKE_Windlast, const TFertigteilEJ& P);
void PKE_LastSkizze(QLabel* I_PKE_Lasten1, const TFertigteilEJ& P);
void PKE_BewehrungSkizze(QLabel* I_PKE_Bewehrung);
// Anchor-channel page: the edge distances with the highlighted dimension
// (0 none, 1 c_1,2, 2 c_1,1, 3 e_2,1, 4 e_2,2, 5 the depths) and the screw
// row of M with the highlighted screw (from 0; out of range: none).
void VKA_RandSkizze(QLabel* I_VKA_BetonGrafik, int32_t Index);
void VKA_SchraubenSkizze(QLabel* I_VKA_SchraubenGrafik, const TSchieneFertigteil& M, int32_t Index);
// Thickening dialog: the sketch for the kind of FT.
void AufdickungSkizze(QLabel* I_Aufdickung, const TFertigteil& FT);
// Corner-positioning dialog: the plan of the two working panels (R1, R2, E
// in mm; P true when panel 1 runs through).
void PositionierungSkizze(QLabel* I_Grafik, const TFertigteilEJ& FE1, const TFertigteilEJ& FE2,
                          bool P, float R1, float R2, float E);

// --- The main window's sketches -------------------------------------------------
// The image labels of the main window, found by object name below `fenster`
// (missing ones stay null and are skipped).
struct SkizzenBilder {
  QLabel* I_Grafik = nullptr;
  QLabel* I_Winddruck = nullptr;
  QLabel* I_Grafik_PKE = nullptr;
  QLabel* I_PKE_Windlast = nullptr;
  QLabel* I_PKE_Lasten1 = nullptr;
  QLabel* I_PKE_Lasten2 = nullptr;
  QLabel* I_PKE_Bewehrung = nullptr;
  QLabel* I_VKA_BetonGrafik = nullptr;
  QLabel* I_VKA_SchraubenGrafik = nullptr;

  static SkizzenBilder Suchen(const QObject* fenster);
};

// The first pictures, painted once while the main window is created (the
// hook SkizzenZeichnen), before the pages draw their objects' sketches over
// them: the hanger overview with "DS", "DS", the four restraint sections
// with option 0, the reinforcement and the edge distances without
// highlight.
void SkizzenStartZeichnen(const SkizzenBilder& b);

}  // namespace karvelo
