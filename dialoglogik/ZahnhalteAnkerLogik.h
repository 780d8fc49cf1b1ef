#pragma once
// The tooth-anchor chooser (TF_ZahnhalteAnker): five types in rows (PK-ZH
// 3,5 and 7,0 kN, PK-ZW 3,5 and 7,0 kN, PK-ZWO 1,0 kN), each against its
// design resistance and the data of its anchor channel (VKA-CE 28/15 or
// 38/17, 150 mm): tension and compression, the edge distances c1 and c2 and
// the member thickness f. Types the project already uses are bold; the PK-ZH
// types serve the upper supports only.
//
// Controls of a row with key "PK_ZH_3": RB_PK_ZH_3; LB_PK_ZH_3_Zug, _Druck,
// _c1, _c2, _f; P_PK_ZH_3_Verstellung, P_PK_ZH_3_BemessungsLast,
// P_PK_ZH_3_Einbauteil.
//
// Type indexes (the part's DetailIndex): 0 PK-ZH 3,5, 1 PK-ZH 7,0, 2 and 3
// PK-ZK, 4 and 5 PK-ZL (no row here), 6 PK-ZW 3,5, 7 PK-ZW 7,0, 8 PK-ZWO.
// Units: lengths mm, loads kN.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dialoglogik/Auslastung.h"
#include "document/Familie.h"

class TFertigteilHZ;

namespace karvelo {

inline constexpr int32_t kZH_Typen = 9;

struct ZahnhalteZeile {
  const char* Schluessel;  // "PK_ZH_3"
  int32_t Index;           // type index
  float R;                 // design resistance, kN
  const char* Last;        // "5,25 kN", the row's design-load panel
  const char* Schiene;     // "VKA-CE 28/15", the channel's profile
};
extern const std::array<ZahnhalteZeile, 5> kZahnhalteZeilen;

// The row's channel as its panel shows it: "VKA-CE 28/15 - 150".
std::string ZahnhalteEinbauteil(const ZahnhalteZeile& z);
// The radio button of a type ("RB_PK_ZW_7" for 7); "" for the types 2 to 5
// and anything outside 0 to 8.
std::string ZahnhalteKnopf(int32_t index);
// Whether a row is of the PK-ZW family (PK-ZW and PK-ZWO): its channel sits
// in the panel's upper or lower face.
bool ZahnhalteInStirnflaeche(std::string_view schluessel);

// What the chooser is given and gives back (by value). Loads and position
// are those of the tested part: of the pair, the one with the larger design
// compression.
struct ZahnhalteAnkerAuswahl {
  float MinLast = 0;    // kN
  float MaxLast = 0;    // kN
  float Drucklast = 0;  // design compression, shown beside "Belastung:", kN
  float PosX = 0;       // from the panel's centre, mm
  float PosY = 0;
  float PosZ = 0;  // across the thickness, mm
  float BetonBreite = 0;
  float BetonHoehe = 0;
  float Betondicke = 0;
  float Betonguete = 2.0f;                  // kN/cm²; shown nowhere, kept for the caller
  std::string Beton;                        // the concrete button's caption (display only)
  int32_t Index = 1;                        // the chosen type, 0 to 8
  std::array<bool, kZH_Typen> vorhanden{};  // type already used in the project
  bool oben = true;                         // the upper supports (the PK-ZH types allowed)
};

struct ZahnhalteErgebnis {
  AuslastungAnzeige Zug, Druck, c1, c2, f;
  bool Fett = false;
};

// The five rows in table order: tension |N_t| / R, compression N_c / R;
// c1 = width / 2 - |x| against the channel's minimum edge distance; for the
// PK-ZW rows c2 = |z| against the channel's minimum end distance and the
// thickness the panel height, for the others c2 = height / 2 - |y| against
// the end distance plus half the channel and the thickness the panel's; the
// thickness against the channel's minimum member thickness. A divisor of 0
// shows a red "-".
std::array<ZahnhalteErgebnis, 5> ZahnhalteAnkerErgebnisse(const ZahnhalteAnkerAuswahl& a);

// The nine designations whose presence flags the types: "PK-ZH-", "PK-ZK-",
// "PK-ZL-", "PK-ZW-" + length + "-3,5" / "-7,0", and "PK-ZWO-" + length +
// "-1,0" (length in whole mm).
std::array<std::string, kZH_Typen> ZahnhalteBezeichnungen(float Ankerlaenge);

// What the hanger page hands in for the upper (oben) or lower supports of
// panel `platte`; nothing when they are no tooth anchors. The types used are
// those whose designation (with the first part's anchor length) a support of
// any panel on hangers has.
std::optional<ZahnhalteAnkerAuswahl> ZahnhalteAnkerVorbereiten(const Objektliste<TFertigteilHZ>& FT,
                                                               int32_t platte, bool oben);
// After OK: both parts of the pair lose their detail and built-in part
// names and get the type Index; then their height: the PK-ZL and PK-ZW
// types sit at the panel's edge (upper: H/2, lower: -H/2); other types that
// sat at the edge move 150 mm inwards; other heights stay. False (nothing
// changed) when the pair holds no tooth anchors. The page recalculates next.
bool ZahnhalteAnkerUebernehmen(const ZahnhalteAnkerAuswahl& a, TFertigteilHZ& ft, bool oben);

}  // namespace karvelo
