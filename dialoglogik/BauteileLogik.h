#pragma once
// The compression-screw chooser (TFBauteile): the 24 variants of the "PK-DS"
// series in twelve rows (series and size), each row with up to three
// variants (K, L, K*), and per variant the utilisations of the current
// design loads: tension and compression of the built-in part, the edge
// distances in width (c1) and height (c2) and the panel thickness (f); per
// size the flexural buckling of the screw and the bearing pressure on the
// wall concrete. Variants the project already uses are bold.
//
// Controls of a row, for the row key "_DS1_M12": the radio buttons
// RB_DS1_M12K, RB_DS1_M12L, RB_DS1_M12KD; the labels LB_DS1_M12K_Zug,
// _Druck, _c1, _c2, _f (likewise L and KD); the panels P_DS1_M12_DS (type),
// P_DS1_M12_Biegung, P_DS1_M12_Flaeche and P_DS1_M12_Pressung.
//
// Units: lengths mm, loads kN, the bearing area cm², concrete strength
// kN/cm² (the class's first number / 10).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dialoglogik/Auslastung.h"
#include "document/Familie.h"

class TFertigteilHZ;

namespace karvelo {

inline constexpr int32_t kDS_Varianten = 24;
inline constexpr int32_t kDS_Zeilen = 12;

// One row of the table: its key, the type indexes of its K, L and K*
// variants (-1 where the row has none) and its fixed bearing area.
struct DruckschraubenZeile {
  const char* Schluessel;        // "_DS1_M12"
  const char* Typ;               // "PK-DS1-M12", the row's "_DS" panel
  std::array<int32_t, 3> Index;  // K, L, K*
  float Flaeche;                 // cm²
};
extern const std::array<DruckschraubenZeile, kDS_Zeilen> kDruckschraubenZeilen;
// The letters that name a row's variant controls: K, L, K*.
inline constexpr std::array<const char*, 3> kDS_Buchstaben = {"K", "L", "KD"};

// The radio button of a variant ("RB_DS1_M12K" for 0, "RB_DS3_M24K" for 23);
// "" outside 0 to 23.
std::string DruckschraubenKnopf(int32_t index);
// The variant of a radio button's name; -1 for any other name.
int32_t DruckschraubenIndex(std::string_view knopf);

// What the chooser is given and gives back (by value). The loads and
// position are those of the tested part: of the pair (upper or lower), the
// one with the larger design compression.
struct DruckschraubenAuswahl {
  float MinLast = 0;    // smallest design load (negative: tension), kN
  float MaxLast = 0;    // largest design load (compression), kN
  float Drucklast = 0;  // design compression, shown beside "Drucklast:", kN
  float PosX = 0;       // from the panel's centre, mm
  float PosY = 0;
  float Luftschicht = 250;  // air gap, mm (the buckling length)
  float BetonBreite = 0;    // panel width, height, thickness, mm
  float BetonHoehe = 0;
  float Betondicke = 0;
  float Betonguete = 2.0f;       // wall concrete f_ck, kN/cm²
  std::string Beton = "C20/25";  // wall concrete class; the concrete button's caption
  int32_t Index_DS = 0;          // the chosen variant, 0 to 23
  std::array<bool, kDS_Varianten> vorhSchrauben{};  // variant already used in the project
};

// What one variant shows.
struct DruckschraubenVariante {
  AuslastungAnzeige Zug, Druck, c1, c2, f;
  bool Fett = false;  // the radio button: variant already used
};
// What one row shows.
struct DruckschraubenErgebnis {
  std::array<std::optional<DruckschraubenVariante>, 3> Varianten;  // K, L, K*
  AuslastungAnzeige Biegung, Pressung;
  std::string Flaeche;  // "10,75 cm²"
  bool Fett = false;    // a variant of this size is used: designation and area bold
};

// The twelve rows in table order. Tension shows "-" when the part takes no
// tension (smallest load >= 0) and for the PK-DS3 sizes (no permissible
// tension); a divisor of 0 (edge distance, thickness, buckling resistance)
// shows a red "-" (see Verhaeltnis).
std::array<DruckschraubenErgebnis, kDS_Zeilen> DruckschraubenErgebnisse(
    const DruckschraubenAuswahl& a);

// f_ck of a class text in kN/cm²: the number between "C" and "/" read as the
// user writes numbers, / 10 ("C30/37" gives 3.0); 2.0 when there is none.
float BetonGueteErmitteln(std::string_view klasse);

// The variants the project's compression screws use: every compression
// screw among the four supports of every panel on hangers flags its type.
std::array<bool, kDS_Varianten> VerwendeteDruckschrauben(const Objektliste<TFertigteilHZ>& FT);

// What the hanger page hands in for the upper (oben) or lower supports of
// panel `platte`; nothing when they are no compression screws.
std::optional<DruckschraubenAuswahl> DruckschraubenVorbereiten(const Objektliste<TFertigteilHZ>& FT,
                                                               int32_t platte, bool oben);
// After OK: the wall concrete class := Beton; both parts of the pair get
// the variant Index_DS, their detail and built-in part names emptied. False
// (nothing changed) when the pair holds no compression screws. The page
// recalculates next.
bool DruckschraubenUebernehmen(const DruckschraubenAuswahl& a, TFertigteilHZ& ft, bool oben);

}  // namespace karvelo
