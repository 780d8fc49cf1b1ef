#pragma once
// Catalogue dimensions of the standard fastening hardware: a washer (or a
// plate used as washer), a hexagon nut and a screw that owns one of each.
// All lengths in mm. A thread is written "M" followed by its nominal
// diameter. Sizes the tables do not list give 0 x 0.

#include <cstdint>
#include <string>

// A washer after DIN 9021, DIN 125 or a toothed washer, or a plate standing in
// for a washer.
class TUnterlegscheibe {
 public:
  // M10 washer of type "9021", no material.
  TUnterlegscheibe();

  // Sizes the washer for thread diameter D (mm) and type T ("9021", "gez" for
  // a toothed washer, anything else DIN 125). A diameter the table does not
  // list gives outer diameter and thickness 0.
  void MaszeSetzen(int32_t D, const std::string& T);
  // Describes a plate used as washer: width Breite (mm) as outer diameter,
  // thickness BlDicke (mm); thread and name become empty.
  void Masze(float Breite, float BlDicke, const std::string& T);
  // Sizes by a thread text such as "M12", keeping the type. A text without a
  // whole number after its first character leaves the washer unchanged.
  void SetGewinde(const std::string& G);
  void SetMaterial(const std::string& M) { Material = M; }

  const std::string& GetGewinde() const { return Gewinde; }
  const std::string& GetMaterial() const { return Material; }
  const std::string& GetName() const { return Name; }
  const std::string& GetTyp() const { return Typ; }
  float GetDurchmesser() const { return Durchmesser; }  // outer diameter, mm
  float GetDicke() const { return Dicke; }              // thickness, mm

 private:
  std::string Gewinde;
  std::string Material;
  std::string Name;  // "DIN" + type, "gez." for a toothed washer, "" for a plate
  std::string Typ;
  float Durchmesser = 0;
  float Dicke = 0;
};

// A hexagon nut after DIN 934.
class TSechskantMutter {
 public:
  // M10 nut named "SKM".
  TSechskantMutter();

  // Sizes the nut for thread diameter D (mm); unlisted diameters give 0 x 0.
  void MaszeSetzen(int32_t D);
  // Sizes by a thread text such as "M16"; a text without a whole number after
  // its first character leaves the nut unchanged.
  void SetGewinde(const std::string& G);
  void SetMaterial(const std::string& M) { Material = M; }

  const std::string& GetGewinde() const { return Gewinde; }
  const std::string& GetMaterial() const { return Material; }
  const std::string& GetName() const { return Name; }
  float GetDurchmesser() const { return Durchmesser; }  // size over the corners, mm
  float GetDicke() const { return Dicke; }              // nut height, mm

 private:
  std::string Gewinde;
  std::string Material;
  std::string Name;
  float Durchmesser = 0;
  float Dicke = 0;
};

// A screw with its washer and nut. The washer and nut are plain members, so a
// copy of a screw is a complete, independent screw.
class TSchraube {
 public:
  // M10 screw "SKS", clamping length 30 mm, DIN 9021 washer and nut M10.
  TSchraube();

  // Resizes screw, nut and washer (the washer keeps its type) for thread
  // diameter D (mm) and clears the material: a caller that needs a material
  // sets it after sizing. Head height = D; head diameter 10, 13, 16 for
  // D = 6, 8, 10, else 1.5 * D.
  void MaszeSetzen(int32_t D);
  // Resizes by a thread text such as "M16"; a text without a whole number
  // after its first character leaves the screw unchanged.
  void SetGewinde(const std::string& G);
  void SetMaterial(const std::string& M) { Material = M; }
  void SetKlaemmlaenge(float K) { Klaemmlaenge = K; }  // mm

  const std::string& GetGewinde() const { return Gewinde; }
  const std::string& GetMaterial() const { return Material; }
  const std::string& GetName() const { return Name; }
  int32_t GetDurchmesser() const { return Durchmesser; }        // nominal diameter, mm
  float GetKlaemmlaenge() const { return Klaemmlaenge; }        // mm
  float GetKopfDurchmesser() const { return KopfDurchmesser; }  // mm
  float GetKopfDicke() const { return KopfDicke; }              // mm

  TUnterlegscheibe US;   // its washer
  TSechskantMutter SKM;  // its nut

 protected:
  std::string Gewinde;
  std::string Material;
  std::string Name;
  int32_t Durchmesser = 0;
  float Klaemmlaenge = 0;
  float KopfDurchmesser = 0;
  float KopfDicke = 0;
};

// The whole number after the first character of a thread text ("M12" -> 12).
// False (D unchanged) when there is none.
bool GewindeDurchmesser(const std::string& G, int32_t& D);
