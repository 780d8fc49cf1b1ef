#pragma once
// The screw turned into the slot of an anchor channel: a hammer-head screw
// ("Hammer") for the two smaller channel sizes, a hook-head screw ("Haken")
// for the larger ones, or a standard screw in another maker's "HTA" channel.
// Adds to the screw its head geometry by channel size, the installation
// torques, the minimum screw spacing, the lever arm and degree of restraint
// of a shear load, and its steel resistances with their partial factors.
//
// Units: lengths mm, forces kN, bending resistances kN·mm (= Nm), torques
// Nm. Channel texts are profile names or their size part ("VKA-CE 28/15",
// "28/15"); the tables choose their row by substrings ("HTA", "28", "38",
// "40"). Steel grades: "A4-50", "A4-70", "4,6", "8,8"; any other text takes
// the fall-back values of the tables and the partial factors 1.0.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Section.h"
#include "model/channel/Laengen.h"
#include "model/channel/Schraube.h"

class THKSchraube : public TSchraube {
 public:
  // M10 "A4-70" for a "28/15" channel and fck 20; lever arm 0, clamping
  // length 30, degree of restraint 1.
  THKSchraube();

  // Dimensions the screw for thread G ("M12"), material M, channel text
  // Schiene and concrete strength Betondruck (fck, N/mm²): washer DIN 9021,
  // nut, head, name, torques, minimum spacing and clamping length (30 for M10,
  // 40 for M12, else 50). Lever arm and degree of restraint are kept. A
  // thread text without a whole number after its first character is refused:
  // false, the screw unchanged.
  bool MaszeSetzen(const std::string& G, const std::string& M, const std::string& Schiene,
                   float Betondruck);

  // The threads offered for the screws of an element on the channel
  // `Schiene` (a profile name): "28/" M10; "38/" and "40/" M10, M12, M16;
  // the larger channels M12, M16, M20.
  static std::vector<std::string> GewindeFuer(const std::string& Schiene);
  // The steel grades whose rows the resistance tables hold for `Schiene`:
  // "A4-50" and "A4-70"; on the other maker's channels ("HTA") also "4,6"
  // and "8,8". Any other text would take the tables' fall-back row.
  static std::vector<std::string> MaterialienFuer(const std::string& Schiene);
  // The threads with a column of the resistance tables: M6, M8, M10, M12,
  // M16, M20, M24, M27, M30 (any other thread takes the fall-back column).
  static std::vector<std::string> TabellenGewinde();

  // The clamping lengths MaszeSetzen gives (mm): 30 for M10, 40 for M12, 50
  // for any other thread.
  static constexpr float MinKlaemmlaenge = 30;
  static constexpr float MaxKlaemmlaenge = 50;

  void SetHebelarm(float H) { Hebelarm = H; }          // mm, 0 = no lever arm
  void SetEinspanngrad(float E) { Einspanngrad = E; }  // 1 none .. 2 full
  const std::string& GetTyp() const { return Typ; }
  float GetHebelarm() const { return Hebelarm; }
  float GetEinspanngrad() const { return Einspanngrad; }
  float GetMinAbstand() const { return MinAbstand; }
  float GetKopfbreite() const { return Kopfbreite; }
  float GetKopflaenge() const { return Kopflaenge; }
  float GetKopfdicke_ges() const { return Kopfdicke_ges; }
  int32_t GetDrehmoment_Allgemein() const { return Drehmoment_Allgemein; }
  int32_t GetDrehmoment_Stahl() const { return Drehmoment_Stahl; }

  // N_Rk,s (kN), gamma_Ms,N and gamma_Ms,V for the screw's thread and
  // material in the channel Schiene.
  float Charakteristischer_Widerstand_Zug(const std::string& Schiene) const;
  float Teilsicherheitsbeiwert_Zug() const;
  float Teilsicherheitsbeiwert_Quer() const;
  // M0_Rk,s (kN·mm).
  float Charakteristischer_Biegewiderstand_Quer(const std::string& Schiene) const;
  // M_Rk,s = (1 - N_Ed / (N_Rk,s / gamma_Ms,N)) M0_Rk,s with N_Ed the tension
  // on the same screw (kN·mm). A tension at or above the screw's design
  // resistance leaves no bending resistance: the result is then 0, never
  // negative.
  float Charakteristischer_Biegewiderstand_Quer_Hebelarm(float Last_Quer,
                                                         const std::string& Schiene) const;
  // V_Rk,s of the table (kN), the shear resistance without lever arm.
  float Charakteristischer_Widerstand_Quer(const std::string& Schiene) const;
  // With HB != 0: V_Rk,s,M = M_Rk,s (reduced by the tension Last_Zug) *
  // Einspanngrad / Hebelarm; with HB = 0: V_Rk,s of the table (kN).
  float Charakteristischer_Widerstand_Quer(const std::string& Schiene, float Last_Zug,
                                           karvelo::Hebelarm HB) const;
  // N_Ed / (N_Rk,s / gamma_Ms,N).
  float Stahlversagen_Zug(float Last_Zug, const std::string& Schiene) const;
  // V_Ed / (V_Rk,s / gamma_Ms,V); 0 when a lever arm is set.
  float Stahlversagen_Quer(float Last_Quer, const std::string& Schiene) const;
  // Shear with lever arm over all slots: the largest V_i / (V_Rk,s,M(N_i) /
  // gamma_Ms,V), at least the governing slot's V / (V_Rk,s / gamma_Ms,V). ID
  // receives that slot and keeps its value when no slot gives a positive
  // utilisation. 0 without lever arm. A bending resistance used up by the
  // tension gives an infinite utilisation.
  float Stahlversagen_Quer_Max(const std::vector<float>& Last_Quer,
                               const std::vector<float>& Last_Zug, const std::string& Schiene,
                               int32_t& ID) const;

  // Screw block: "$Schraube", name, thread, material, lever arm, clamping
  // length, degree of restraint, "".
  std::vector<std::string> SpeicherText() const;
  // Reads a "$Schraube" block or the older "$_Schraube" form; any other first
  // line changes nothing. Numbers are read with "," or "."; a line that does
  // not parse keeps the value. The screw is sized for fck 20; the element's
  // loader sizes it again for its concrete.
  void Laden(const karvelo::Section& s);

 private:
  float Hebelarm = 0;
  float Einspanngrad = 1;
  int32_t Drehmoment_Allgemein = 0;
  int32_t Drehmoment_Stahl = 0;
  float MinAbstand = 0;
  std::string Typ;
  float Kopfbreite = 0;
  float Kopflaenge = 0;
  float Kopfdicke_ges = 0;
};
