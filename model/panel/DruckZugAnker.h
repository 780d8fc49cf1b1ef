#pragma once
// The compression-tension anchor: a compression screw that may also carry a
// plate with a slotted hole, fixed to the wall with a dowel and a pin, through
// which it takes tension. Every compression screw on a panel is one; with no
// plate (DZIndex -1) it behaves as a plain compression screw.
//
// Units: lengths mm, loads kN; plate verification in kNcm and kN/cm². A
// verification value whose divisor is 0 (no plate) is 0.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/panel/Druckschraube.h"

class TDruckZugAnker : public TDruckschraube {
 public:
  // `Neu`: the compression screw's set-up, slotted hole length 40, 12 empty
  // plate accessory slots in in-house mode, then MaszeSetzen("").
  explicit TDruckZugAnker(Detailnamen Namen = Detailnamen::Automatisch);
  // A working copy with every field, of this class.
  std::unique_ptr<TBauteil> Clone() const override;
  // Used by Clone only (the tag cannot be named outside the part classes).
  TDruckZugAnker(const TDruckZugAnker& o, KopieTag) : TDruckZugAnker(o) {}

  // The compression screw's MaszeSetzen(Typ), then the plate: "PK-DZA-2,0",
  // "PK-DZA-3,5", "PK-DZA-6,0" set that plate and keep the screw; "" chooses
  // by the governing tension (none without tension); a decimal integer keeps
  // the plate; any other text ("-") removes it.
  void MaszeSetzen(const std::string& Typ) override;
  // The "PK-DZA" block: 39 lines, the accessory tails, one empty line.
  std::vector<std::string> SpeicherText() const override;
  // Reads a "PK-DZA" block, then re-derives type and plate data from
  // DetailIndex and DZIndex (MaszeSetzen with the index).
  void Laden(const karvelo::Section& s) override;
  void WerteBereichPruefen(const std::string& Objekt) const override;
  // MaszeSetzen(Bez): Bez is the plate's designation of the detail list.
  void DefaultDetailName(const std::string& Bez, const std::string& Einb,
                         const std::string& Einb2) override;

  // Without plate the compression screw's name; else "PK-DZA-" + level, and
  // with Gewinde "-M" + diameter (PK-DZA-3,5-M16).
  std::string GetDZAName(bool Gewinde) const;
  void DZAZubehoerUebernehmen(const TZubehoerArray& Zub);

  // PlattenLast x gamma_Q_WD: the (negative) design tension capacity.
  float GetPlattenDesignLast() const;
  // GetMinLast / GetPlattenDesignLast as a utilisation of the tension on the
  // plate (negative under compression; infinite for a tension without plate).
  float Nachweis_Platte() const;
  // False when the tension exceeds the plate (any tension without plate);
  // otherwise the buckling check decides.
  bool CheckDZAZugLast() const;
  // The screw threads (rounded diameters, mm) the plate takes: Von to Bis,
  // up to M12 for the 2,0 plate, up to M16 for the 3,5 one, M16 to M20 for
  // the 6,0 one; Platte false without plate (any screw then fits).
  struct TGewindeBereich {
    bool Platte = false;
    int32_t Von = 0, Bis = 0;
  };
  TGewindeBereich GetPlattenGewinde() const;
  // Plate level and screw diameter fit together (the screw's thread within
  // GetPlattenGewinde).
  bool CheckDS() const;

  float tau_Rd() const;              // kN/cm²
  float l1() const;                  // mm
  float l2() const;                  // mm
  float LochAbstand() const;         // mm
  float Biegemoment() const;         // kNcm
  float DuebelLast() const;          // kN, signed like GetMinLast
  float Dornlast() const;            // kN; 0 without plate
  float MaxLochdurchmesser() const;  // mm
  float Widerstandsmoment() const;   // cm³
  float sigma_d() const;             // kN/cm²
  float f_yd() const;                // kN/cm²: MaterialStreckgrenze / 1.1
  float tau_d() const;               // kN/cm²
  float Nachweis_sigma() const;
  float Nachweis_tau() const;

  void SetPBreite(float v) { sPlatteBreite = v; }
  void SetPHoehe(float v) { sPlatteHoehe = v; }
  void SetPDicke(float v) { sPlatteDicke = v; }
  void SetDSAbstand(float v) { sDSAbstand = v; }
  void SetDuebelAbstand(float v) { sDuebelAbstand = v; }
  void SetDornAbstand(float v) { sDornAbstand = v; }
  void SetDuebel(float v) { sDuebel = v; }
  void SetDorn(float v) { sDorn = v; }
  float GetPBreite() const { return sPlatteBreite; }
  float GetPHoehe() const { return sPlatteHoehe; }
  float GetPDicke() const { return sPlatteDicke; }
  float GetDSAbstand() const { return sDSAbstand; }
  float GetDuebelAbstand() const { return sDuebelAbstand; }
  float GetDornAbstand() const { return sDornAbstand; }
  float GetDuebel() const { return sDuebel; }
  float GetDorn() const { return sDorn; }
  float GetPlattenLast() const { return PlattenLast; }
  float GetLanglochLaenge() const { return LanglochLaenge; }
  float GetLanglochBreite() const { return LanglochBreite; }
  float GetPWandAbstand() const { return PWandAbstand; }

  int32_t DZIndex = -1;        // plate 0-2, -1 for none
  std::string DZAName;         // detail name of the plate: "ZA1".."ZA3" or ""
  TZubehoerArray DZAZubehoer;  // accessory slots of the plate
  TUnterlegscheibe PWUS;       // washer between plate and wall

 protected:
  TDruckZugAnker(const TDruckZugAnker&) = default;  // for Clone only

 private:
  float sPlatteBreite = 0;  // 0 without plate
  float sPlatteHoehe = 0;
  float sPlatteDicke = 0;
  float sDSAbstand = 0;      // distance of the compression screw on the plate
  float sDuebelAbstand = 0;  // distance of the dowel on the plate
  float sDornAbstand = 0;    // distance of the pin on the plate
  float sDuebel = 0;         // dowel diameter
  float sDorn = 0;           // pin diameter
  float PlattenLast = 0;     // -2.0, -3.5, -6.0 or 0 without plate
  float LanglochLaenge = 40;
  float LanglochBreite = 0;  // 13, 17, 21 or 0
  float PWandAbstand = 0;    // 19 for M12, 22 for M16, 28 otherwise
};
