#pragma once
// Concrete strength class of a precast element on an anchor channel and
// whether the concrete is taken as cracked. Strengths in N/mm².

#include <string>

class TBeton {
 public:
  // "C25/30", cracked.
  TBeton();

  // Stores the class text ("C20/25") and derives fck (the number after "C")
  // and fck,cube (the number after "/"). A text that does not have both
  // numbers is refused: the object stays unchanged and the result is false.
  bool SetBeton(const std::string& B);
  void Setgerissen(bool g) { gerissen = g; }
  bool Getgerissen() const { return gerissen; }
  const std::string& GetBeton() const { return Guete; }

  float DruckWert() const { return Druck; }            // fck, N/mm²
  float DruckWert_cube() const { return Druck_cube; }  // fck,cube, N/mm²
  // fctk,0.05 as the bond checks of the supplementary reinforcement use it:
  // 0.21 * fck^(2/3) (N/mm²; 0.21 = 0.7 * 0.3). 0 for fck <= 0.
  float DruckWert_005() const;
  // fctk,0.05 by the class table of EN 1992-1-1 (3.5 for an unlisted fck).
  float GetDruck_005() const { return Druck_005; }
  // Partial factor of concrete, always 1.5.
  float Sicherheitsbeiwert() const { return 1.5f; }

 private:
  std::string Guete;
  bool gerissen = true;
  float Druck = 0;
  float Druck_cube = 0;
  float Druck_005 = 0;
};
