#pragma once
// The checks of one restraint anchor for the values of one load combination,
// after DIN 18800 (11.90) for the steel. Each returns its utilisation
// (1 = fully used) and, through out arguments, the intermediate values the
// display and the report print. The panel (TFertigteilEJ) adds its own values
// (wall concrete, thickness, wall distance, its first anchor) and forwards.
//
// Units: forces in kN, moments in kNcm, stresses in kN/cm², the anchor's
// lengths in mm (converted to cm where stated). Divisions by a zero
// resistance give an infinite result, except where stated.

#include <array>

#include "model/panel/EinspannAnker.h"

// 3.1 |M_yd| / M_plyd.
float Nachweis_Biegespannung(const TEinspannAnker& EJ, float M_yd);
// 3.3 |N_d| / N_pld.
float Nachweis_Normalkraft(const TEinspannAnker& EJ, float N_d);
// 3.4 The two interaction values (see InteraktionWerte); M_y the reduced
// bending resistance, kNcm. The utilisation is value 1.
std::array<float, 2> Nachweis_Interaktion(const TEinspannAnker& EJ, float N_d, float M_yd,
                                          float& M_y);
// 3.4 The verdict of the interaction proof from its two values: the
// formula's value (1) where the formula applies (value 0, M_y,d / M*_y, not
// above 1); where it does not, the larger of the two, above 1: the proof
// fails on its condition line.
float Interaktion_Urteil(const std::array<float, 2>& w);
// 3.5 |M_id| / M_rid with M_rid = A_s · f_yd · (i − d_s) · 2 / 10 (kNcm).
float Nachweis_Einspannung(const TEinspannAnker& EJ, float M_id, float& M_rid);
// 3.6 Weld stress sigma_vorh (kN/cm²) / 34.55.
float Nachweis_Schweisznaht(const TEinspannAnker& EJ, float M_id, float& sigma_vorh);
// 3.6 The weld-thickness rule the weld proof states, 2 mm <= a_w >= 0.7 · min t:
// the weld is at least 2 mm and at least 0.7 times the thinner of the parts
// it joins (the profile wall t and the bar d_s). Returns the required
// thickness over the weld thickness a_w (1 = just kept; above 1 the rule is
// broken; +infinity without a weld).
float Nachweis_Nahtdicke(const TEinspannAnker& EJ);
// 3.6 The verdict of the weld proof: the stress ratio while the weld keeps
// its thickness rule (Nahtdicke, Nachweis_Nahtdicke, not above 1); where it
// does not, the larger of the two, above 1: the proof fails on the rule's
// line.
float Schweisznaht_Urteil(float Spannung, float Nahtdicke);
// 3.7 Required anchorage length Laenge_erf (cm) from the required bar area
// Querschnitt_erf (cm²), over the bar length l_b; without the minimum rule.
float Nachweis_Verankerungslaenge(const TEinspannAnker& EJ, float M_id, float& Laenge_erf,
                                  float& Querschnitt_erf);
// Bewehrung_Min / l_b.
float Nachweis_Verankerungslaenge_Min(const TEinspannAnker& EJ);
// The anchorage utilisation as it is collected: the minimum ratio replaces
// the required one when the minimum length (cm) exceeds the required length.
float Verankerung_Auslastung(const TEinspannAnker& EJ, float M_id);
// The same, with the required length (cm) and whether the minimum ratio
// replaced it.
float Verankerung_Auslastung(const TEinspannAnker& EJ, float M_id, float& Laenge_erf,
                             bool& Minimum);

// 5.1 Vertical force in the compression bearing, kN. With a support distance
// not greater than ΔL (a profile shorter than its minimum length, a bound
// of the panel) the lever is gone and the force is not a number.
float Drucklager_Vertikal(const TEinspannAnker& EJ, float M_id, float V_zd);
// 5.2 Vertical force in the tension bearing, kN; z1 is the restraint to
// pressure-point distance of the panel's first anchor (mm). Not a number
// without a lever, as above.
float Zuglager_Vertikal(const TEinspannAnker& EJ, float M_id, float V_zd, float z1);
// 5.3 Horizontal force in the tension bearing: N_d.
float Zuglager_Horizontal(const TEinspannAnker& EJ, float N_d);

// 3.2 The larger of |V_zd| and |Zuglager_Vertikal| over 0.33 · V_plzd; not
// a number where either is none (no lever).
float Nachweis_Querkraft(const TEinspannAnker& EJ, float V_zd, float M_id, float z1);
// 3.8 Bearing at the pressure point: D_d the compression bearing force, A_c0
// (cm²) the loaded area, f_cd = f_ck · 0.85 / 1.5 (kN/cm²) with f_ck the wall
// concrete's characteristic strength in kN/cm², D_Rd = 3 · A_c0 · f_cd; the
// utilisation |D_d| / D_Rd. A negative D_d (the bearing pulled where the
// moment reverses) is judged by its magnitude like every other restraint
// check; it keeps its sign for the display.
float Nachweis_Drucklager(const TEinspannAnker& EJ, float M_id, float V_zd, float f_ck, float& D_d,
                          float& D_Rd, float& A_c0, float& f_cd);
// 4.1 Deflection under the characteristic moment M_yk (kNcm) for a panel of
// thickness Dicke at wall distance Abstand (mm): Kragarm and ProfilArm in cm,
// w_v_vorh and the limit w_v_zul (ProfilArm / 150) in mm.
float Nachweis_Verformung(const TEinspannAnker& EJ, float M_yk, float Dicke, float Abstand,
                          float& Kragarm, float& ProfilArm, float& w_v_vorh, float& w_v_zul);
