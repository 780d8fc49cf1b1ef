#pragma once
// Technical data of the restraint anchor per load level (1 to 8) and the
// rules that do not need an anchor object: the standard profile length by air
// gap, the minimum panel thickness and the concrete cover of the connecting
// reinforcement.
//
// Units: lengths in mm, areas in mm² (A_Querschnitt) or cm² (bars), second
// moments in mm⁴, section moduli in mm³, moments in kNcm, forces in kN.

#include <array>
#include <cstdint>

// One row of the level table.
struct TEinspannStufe {
  float ProfilHoehe;           // h
  float ProfilBreite;          // c
  float ProfilUBreite;         // b, inner width of the U
  float ProfilDicke;           // t
  float BewehrungLaenge;       // l_b
  float BewehrungDurchmesser;  // d_s
  float BewehrungAbstand;      // i, outer distance of the two bars
  float BewehrungQuerschnitt;  // A_s of one bar, cm²
  float BewehrungVorne;        // projection of the profile beyond the outer bar
  float Bewehrung_Grundwert;   // l_b,rqd
  float Bewehrung_Min;         // l_b,min
  const char* MaxDuebel;       // thread of the largest dowel
  const char* LangLoch;        // slotted hole
  const char* Druckschraube;   // pressure screw
  float Durchmesser;           // pressure screw diameter
  float DUSBreite;             // width of the pressure washer
  float NahtDicke;             // weld thickness a
  float NahtLaenge;
  float NahtMaxLaenge;
  float Delta_L;                                      // largest adjustment in the slotted hole
  float A_Querschnitt;                                // mm²
  float I_y, I_z;                                     // mm⁴
  float W_y_el, W_z_el;                               // mm³
  float M_plyd, M_plzd;                               // kNcm
  float N_pld;                                        // kN
  float V_plzd;                                       // kN
  float V_Rd;                                         // kN
  std::array<float, 4> StandardLaengen;               // ascending
  float DVP_J_Breite, DVP_J_Dicke;                    // pressure plate, "J" types
  float SchraubBlock_J_Breite, SchraubBlock_J_Dicke;  // screw block, "J" types
  float DVP_Breite, DVP_Dicke;                        // pressure plate, other types
};

constexpr int32_t EinspannStufenAnzahl = 8;

// The row of load level Laststufe (1 to 8); nullptr outside that range.
const TEinspannStufe* EinspannStufe(int32_t Laststufe);

// Index 0 to 3 into StandardLaengen for an air gap (mm): up to 40, up to 100,
// up to 140, above (a NaN air gap counts as above).
int32_t StandardLaengeIndex(float Luftschicht);

// Cover the connecting reinforcement needs on the concrete side that the
// anchor does not fix: 20 mm for stainless bars, 25 mm otherwise.
float EinspannMindestDeckung(bool Edelstahl);

// Minimum panel thickness: i + projection + inner cover + 20 (stainless) or
// + 25 mm.
float EinspannMinBetondicke(float BewehrungAbstand, float BewehrungVorne,
                            float BewehrungBetondeckung, bool Edelstahl);

// The inner cover as stored: B, but at least 20 mm (a NaN becomes 20).
float EinspannDeckungBegrenzt(float B);
