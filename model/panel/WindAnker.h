#pragma once
// The wind anchor: takes wind pressure and suction through a tube in the
// panel, a built-in plate with a reinforcement bar at mid-thickness, a plug,
// a hexagon-socket screw and a mounting washer plate, on a threaded anchor of
// 12 or 16 mm. Types (DetailIndex) 1: 3.5 kN M12, 2: 7 kN M12, 3: 7 kN M16.
// Units: mm, kN.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/channel/Schraube.h"
#include "model/panel/Bauteil.h"

class TWindAnker : public TBauteil {
 public:
  // `Neu`: M8 hexagon-socket screw, the fixed dimensions below, minPosX and
  // minPosY 150, then MaszeSetzen("") (type 1 at zero load).
  TWindAnker();
  // A working copy with every field, of this class.
  std::unique_ptr<TBauteil> Clone() const override;
  // Used by Clone only (the tag cannot be named outside the part classes).
  TWindAnker(const TWindAnker& o, KopieTag) : TWindAnker(o) {}

  // A decimal integer is the type; otherwise the type follows the larger of
  // |Drucklast| and |Zuglast|: up to 3.5 kN type 1, up to 7 kN type 2, above
  // type 3. A type number other than 1-3 keeps the type values.
  void MaszeSetzen(const std::string& Typ) override;
  // "PK-WA-" + air gap + "/" + tube length + "-" + level + "-M" + diameter,
  // e.g. PK-WA-250/180-3,5-M12.
  std::string GetAnkerName() const override;
  std::string GetAnkerTyp(bool Bindestrich) const override;  // "PK-WA" / "PKWA"
  // The "PK-WA" block: 41 lines, or n + 43 with n accessory slots.
  std::vector<std::string> SpeicherText() const override;
  // Reads a "PK-WA" block; the anchor is not re-dimensioned. A type other
  // than 1-3, or a level or built-in part other than the type's, refuses
  // the block.
  void Laden(const karvelo::Section& s) override;
  void WerteBereichPruefen(const std::string& Objekt) const override;
  // Type from Bez as GetAnkerName writes it: "M16" last gives 3, else load
  // "3,5" gives 1, any other 2.
  void DefaultDetailName(const std::string& Bez, const std::string& Einb,
                         const std::string& Einb2) override;

  // MaszeSetzen(Typ), then the tube length is the panel thickness FTDicke and
  // the plate sits at mid-thickness.
  void Masze(float FTDicke, const std::string& Typ);
  // Anchor length: 10 x round-half-even((washer + air gap + Einbindetiefe +
  // plate edge distance + plate thickness + 15) / 10).
  float GetLaenge() const;

  float GetEinbindetiefe() const { return Einbindetiefe; }
  float GetRohr_Durchmesser() const { return Rohr_Durchmesser; }
  float GetRohr_Laenge() const { return Rohr_Laenge; }
  float GetRohr_Dicke() const { return Rohr_Dicke; }
  float GetSchraubenAbstand() const { return SchraubenAbstand; }
  float GetEinbauplatte_Laenge() const { return Einbauplatte_Laenge; }
  float GetEinbauplatte_Breite() const { return Einbauplatte_Breite; }
  float GetEinbauplatte_Dicke() const { return Einbauplatte_Dicke; }
  float GetEinbauplatte_RandAbstand() const { return Einbauplatte_RandAbstand; }
  float GetBewehrung_Durchmesser() const { return Bewehrung_Durchmesser; }
  float GetBewehrung_Laenge() const { return Bewehrung_Laenge; }
  float GetStopfen_Dicke() const { return Stopfen_Dicke; }
  float GetStopfen_Hoehe() const { return Stopfen_Hoehe; }

  TSchraube ImbusSchraube;          // hexagon-socket screw, M8
  TUnterlegscheibe MontageScheibe;  // mounting washer plate, 62 wide

 protected:
  TWindAnker(const TWindAnker&) = default;  // for Clone only

 private:
  float Einbindetiefe = 80;
  float Rohr_Durchmesser = 75;
  float Rohr_Laenge = 0;  // the panel thickness, set by Masze
  float Rohr_Dicke = 3.6f;
  float SchraubenAbstand = 40;
  float Einbauplatte_Laenge = 200;
  float Einbauplatte_Breite = 50;
  float Einbauplatte_Dicke = 0;
  float Einbauplatte_RandAbstand = 0;  // Rohr_Laenge / 2 - Einbauplatte_Dicke / 2
  float Bewehrung_Durchmesser = 6;
  float Bewehrung_Laenge = 200;
  float Stopfen_Dicke = 6;
  float Stopfen_Hoehe = 27;
};
