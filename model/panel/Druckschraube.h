#pragma once
// The compression screw: a threaded rod that bridges the air gap between
// panel and wall and bears on the wall with a pressure plate. It carries the
// compression the panel hands it and, within its type, tension. One of 24
// types (DS_TechnischeDaten) is chosen by loads and air gap or given by index.
//
// Units: lengths mm, loads kN; the material values and the verification
// stresses are in kN/cm², areas cm², moments kNcm (as the screw's own
// verification works in cm). A verification that does not apply returns 0;
// one whose resistance is 0 under a load, or that takes a value that is not a
// number, returns +infinity (fails). None returns NaN or a negative value.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/channel/Schraube.h"
#include "model/panel/Bauteil.h"

class TDruckschraube : public TBauteil {
 public:
  // `Neu`: three empty drawing-script names, material "1.4362", the material
  // values below, then the automatic type choice at zero load (type 1).
  explicit TDruckschraube(Detailnamen Namen = Detailnamen::Automatisch);
  // A working copy with every field, of this class.
  std::unique_ptr<TBauteil> Clone() const override;
  // Used by Clone only (the tag cannot be named outside the part classes).
  TDruckschraube(const TDruckschraube& o, KopieTag) : TDruckschraube(o) {}

  // Typ "": automatic choice among types 1-14 by GetMaxLast / GetMinLast and
  // the air gap; Typ a decimal integer k in 0-23: type k + 1. Any other text,
  // and an integer outside 0-23, changes nothing.
  void MaszeSetzen(const std::string& Typ) override;
  // "PK-DS" + series + "-M" + diameter + "x" + length (series 1, 2: GetLaenge;
  // series 3: the air gap), e.g. PK-DS1-M12x170, PK-DS3-M16x200.
  std::string GetAnkerName() const override;
  // "PK-DS1" / "PKDS1" (series 3 for DetailIndex >= 20, 2 for 6-13, else 1).
  std::string GetAnkerTyp(bool Bindestrich) const override;
  // The "PK-DS" block (28 lines, plus the accessory tail).
  std::vector<std::string> SpeicherText() const override;
  // Reads a "PK-DS" block; does not re-run MaszeSetzen.
  void Laden(const karvelo::Section& s) override;
  void WerteBereichPruefen(const std::string& Objekt) const override;
  // Type from a model designation Bez (series, thread) and a built-in part
  // designation Einb ("*", "L"); Einb2 is not used.
  void DefaultDetailName(const std::string& Bez, const std::string& Einb,
                         const std::string& Einb2) override;
  // GetMaxLast within the buckling capacity and the built-in part's load.
  bool CheckDrucklast() const override;
  // |GetMinLast| within the permissible tension and the built-in part's load.
  bool CheckZuglast() const override;

  // Screw length (mm): the smallest multiple of 10 not below air gap +
  // allowance + DS3_Einbindetiefe.
  float GetLaenge() const;
  float GetDS3_Einbindetiefe() const;
  float GetDS3_Einschraubtiefe() const { return SKV_Schraubtiefe; }

  // Buckling (cm, kN).
  float Spannungsquerschnitt() const;  // cm²
  float Traegheitsradius() const;      // cm
  float Eulerstablaenge() const;       // cm
  float lamdaU() const;
  float lamdaA() const;
  float lamdak() const;
  float BeiwertK() const;
  float kappa() const;                // 1 for lamdak <= 0.13
  float DruckkraftPlastisch() const;  // kN
  float Knickwiderstand() const;      // kappa x DruckkraftPlastisch, kN
  float Nachweis_Knicken() const;     // |GetMaxLast| / Knickwiderstand
  // Concrete pressure on the wall and the sleeve; Betonguete is the wall
  // concrete's characteristic cylinder strength in kN/cm².
  float GetDruckflaeche() const;        // cm²
  float GetVerteilungsflaeche() const;  // cm²
  // The wall concrete's design strength f_cd = 0.85 f_ck / 1.5 (kN/cm²);
  // the compression-screw chooser reads it as well.
  static float Beton_fcd(float Betonguete);
  float TeilflaechenLast(float Betonguete) const;  // kN
  // max(GetMaxLast, 0) / TeilflaechenLast: 0 without compression, +infinity
  // for a compression on a wall concrete without strength.
  float Nachweis_Betonpressung(float Betonguete) const;
  // max(GetMaxLast, 0) / ZulaessigeDruckLastET: the compression
  // CheckDrucklast compares with the built-in part's load.
  float Nachweis_Durchstanzen() const;
  // max(-GetMinLast, 0) / ZulaessigeLast: 0 without tension; +infinity for a
  // tension on a type without permissible tension (21-24), which
  // CheckZuglast fails.
  float Nachweis_HuelseZiehen() const;

  float GetbetaK() const { return betaK; }
  float GetgammaMaterial() const { return gammaMaterial; }
  float GetFlankendurchmesser() const { return Flankendurchmesser; }
  float GetKerndurchmesser() const { return Kerndurchmesser; }
  float GetEModul() const { return EModul; }
  float GetMaterialStreckgrenze() const { return MaterialStreckgrenze; }
  float GetalphaWert() const { return alphaWert; }
  float GetSKV_Laenge() const { return SKV_Laenge; }
  float GetSKV_MinSchraubtiefe() const { return SKV_MinSchraubtiefe; }
  float GetSKV_Schraubtiefe() const { return SKV_Schraubtiefe; }
  float GetHuelse_Laenge() const { return Huelse_Laenge; }
  float GetHuelse_Einschraubtiefe_Min() const { return Huelse_Einschraubtiefe_Min; }
  float GetHuelse_Einschraubtiefe_Max() const { return Huelse_Einschraubtiefe_Max; }
  float GetHuelse_Justierung_Minus() const { return Huelse_Justierung_Minus; }
  float GetHuelse_Justierung_Plus() const { return Huelse_Justierung_Plus; }

  // Air-gap column of the capacity table: Luftschicht / 20 rounded half to
  // even, + 1, held to 4-16 (columns 0-3 hold no capacities; beyond 300 mm
  // the buckling check with betaK 2.0 governs).
  int32_t LuftschichtSpalte() const;

  TSechskantMutter SKM;              // hexagon nut, sized by the diameter
  TUnterlegscheibe DruckPlatte;      // pressure plate: Durchmesser = size
  TUnterlegscheibe DS2_DruckPlatte;  // second plate (series 2, 3); 0 x 0 else

 protected:
  TDruckschraube(const TDruckschraube&) = default;  // for Clone only
  // The series digit of DetailIndex: "3", "2" or "1".
  std::string Serie() const;
  // Reads block lines 1-21 shared with the compression-tension anchor.
  void SchraubeLaden(const karvelo::Section& s);
  // Block lines 18-21 shared with the compression-tension anchor.
  void SchraubeText(std::vector<std::string>& out) const;

  float betaK = 1;  // buckling length factor: 2.0 above 300 mm
  float gammaMaterial = 1.1f;
  float Flankendurchmesser = 0;     // pitch diameter
  float Kerndurchmesser = 0;        // core diameter
  float EModul = 17000;             // kN/cm²
  float MaterialStreckgrenze = 45;  // kN/cm²
  float alphaWert = 0.86f;
  float SKV_Laenge = 0;  // coupling sleeve (series 3)
  float SKV_MinSchraubtiefe = 0;
  float SKV_Schraubtiefe = 0;
  float DS3_Einbindetiefe = 0;
  float Huelse_Laenge = 0;  // cast-in sleeve (series 1, 2)
  float Huelse_Einschraubtiefe_Min = 0;
  float Huelse_Einschraubtiefe_Max = 0;
  float Huelse_Justierung_Minus = 0;
  float Huelse_Justierung_Plus = 0;

 private:
  int32_t AutomatischerTyp() const;
};
