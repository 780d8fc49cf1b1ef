#include "model/panel/EinspannNachweise.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/channel/Auslastung.h"
#include "model/panel/EinspannLasten.h"

namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Pi = 3.14159265358979f;

// A utilisation compares magnitudes: a load acting the other way exceeds
// its limit just as well. A resistance that is not positive fails any load;
// a value that is not a number fails (Auslastung).
float Betrag(float Last, float Widerstand) { return Auslastung(std::fabs(Last), Widerstand); }

// The support distance less the adjustment in the slotted hole (mm); the
// bearing forces have no lever when it is not positive.
float Hebel(const TEinspannAnker& EJ) { return EJ.GetDrehLaenge() - EJ.GetDelta_L(); }

}  // namespace

float Nachweis_Biegespannung(const TEinspannAnker& EJ, float M_yd) {
  return Betrag(M_yd, EJ.GetM_plyd());
}

float Nachweis_Normalkraft(const TEinspannAnker& EJ, float N_d) {
  return Betrag(N_d, EJ.GetN_pld());
}

std::array<float, 2> Nachweis_Interaktion(const TEinspannAnker& EJ, float N_d, float M_yd,
                                          float& M_y) {
  return InteraktionWerte({.N_d = N_d, .M_yd = M_yd},
                          {.N_pld = EJ.GetN_pld(), .M_plyd = EJ.GetM_plyd()}, M_y);
}

float Interaktion_Urteil(const std::array<float, 2>& w) {
  return w[0] <= 1 ? w[1] : std::max(w[0], w[1]);
}

float Nachweis_Einspannung(const TEinspannAnker& EJ, float M_id, float& M_rid) {
  M_rid = EJ.GetBewehrungQuerschnitt() * EJ.GetBewehrungStreckgrenze() *
          (EJ.GetBewehrungAbstand() - EJ.GetBewehrungDurchmesser()) * 2 / 10;
  return Betrag(M_id, M_rid);
}

float Nachweis_Schweisznaht(const TEinspannAnker& EJ, float M_id, float& sigma_vorh) {
  const float hebel = (EJ.GetBewehrungAbstand() / 10 - EJ.GetBewehrungDurchmesser() / 10) * 2;
  const float flaeche = EJ.GetNahtFlaeche() / 100 * 2;
  // Without a lever or a weld the stress is unbounded.
  sigma_vorh = Betrag(Betrag(M_id, hebel), flaeche);
  return Betrag(sigma_vorh, EJ.GetNahtStreckgrenze());
}

float Nachweis_Nahtdicke(const TEinspannAnker& EJ) {
  const float wand = EJ.GetProfilDicke(), stab = EJ.GetBewehrungDurchmesser();
  if (std::isnan(wand) || std::isnan(stab)) return Inf;
  const float erforderlich = std::max(2.0f, 0.7f * std::min(wand, stab));
  return Betrag(erforderlich, EJ.GetNahtDicke());
}

float Schweisznaht_Urteil(float Spannung, float Nahtdicke) {
  return Nahtdicke <= 1 ? Spannung : std::max(Spannung, Nahtdicke);
}

float Nachweis_Verankerungslaenge(const TEinspannAnker& EJ, float M_id, float& Laenge_erf,
                                  float& Querschnitt_erf) {
  Querschnitt_erf =
      Betrag(Betrag(M_id, (EJ.GetBewehrungAbstand() - EJ.GetBewehrungDurchmesser()) * 2 / 10),
             EJ.GetBewehrungStreckgrenze());
  Laenge_erf =
      Betrag(EJ.GetBewehrung_Grundwert() / 10 * EJ.GetBewehrung_BeiwertAlpha() * Querschnitt_erf,
             EJ.GetBewehrungQuerschnitt());
  return Betrag(Laenge_erf, EJ.GetBewehrungLaenge() / 10);
}

float Nachweis_Verankerungslaenge_Min(const TEinspannAnker& EJ) {
  return Betrag(EJ.GetBewehrung_Min(), EJ.GetBewehrungLaenge());
}

float Verankerung_Auslastung(const TEinspannAnker& EJ, float M_id, float& Laenge_erf,
                             bool& Minimum) {
  float a_erf = 0;
  const float u = Nachweis_Verankerungslaenge(EJ, M_id, Laenge_erf, a_erf);
  Minimum = EJ.GetBewehrung_Min() / 10 > Laenge_erf;
  return Minimum ? Nachweis_Verankerungslaenge_Min(EJ) : u;
}

float Verankerung_Auslastung(const TEinspannAnker& EJ, float M_id) {
  float l_erf = 0;
  bool minimum = false;
  return Verankerung_Auslastung(EJ, M_id, l_erf, minimum);
}

float Drucklager_Vertikal(const TEinspannAnker& EJ, float M_id, float V_zd) {
  const float h = Hebel(EJ);
  if (!(h > 0)) return NaN;
  return M_id / (h / 10) + (EJ.GetDruckpunktBewehrungAbstand() / h + 1) * V_zd;
}

float Zuglager_Vertikal(const TEinspannAnker& EJ, float M_id, float V_zd, float z1) {
  const float h = Hebel(EJ);
  if (!(h > 0)) return NaN;
  return -M_id / (h / 10) - z1 / h * V_zd;
}

float Zuglager_Horizontal(const TEinspannAnker&, float N_d) { return N_d; }

float Nachweis_Querkraft(const TEinspannAnker& EJ, float V_zd, float M_id, float z1) {
  const float v = std::fabs(V_zd);
  const float z = std::fabs(Zuglager_Vertikal(EJ, M_id, V_zd, z1));
  if (std::isnan(v) || std::isnan(z)) return NaN;
  return Betrag(v > z ? v : z, 0.33f * EJ.GetV_plzd());
}

// Design shear force, then the concrete strength of the wall.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
float Nachweis_Drucklager(const TEinspannAnker& EJ, float M_id, float V_zd, float f_ck, float& D_d,
                          float& D_Rd, float& A_c0, float& f_cd) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  D_d = Drucklager_Vertikal(EJ, M_id, V_zd);
  if (EJ.GetAnkerTyp(true).find('J') != std::string::npos) {
    const float d = (2 * EJ.GetDVP().GetDicke() + EJ.GetDurchmesser()) / 10;
    A_c0 = Pi / 4 * d * d;
  } else {
    A_c0 = EJ.GetDVP().GetDurchmesser() * EJ.GetReduzierteDVPBreite() / 100;
  }
  f_cd = f_ck * 0.85f / 1.5f;
  D_Rd = 3 * A_c0 * f_cd;
  // By magnitude, as every other restraint check: where the moment reverses
  // (suction, a handrail load acting outwards) the bearings swap roles and
  // the force is pulled; D_d keeps its sign for the display. A bearing
  // without resistance (a wall concrete without strength) fails any force;
  // without a lever the force cannot be computed, nor its check.
  if (std::isnan(D_d)) return NaN;
  return Betrag(D_d, D_Rd);
}

// Actions before geometry; the two lever arms it writes in a fixed order.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
float Nachweis_Verformung(const TEinspannAnker& EJ, float M_yk, float Dicke, float Abstand,
                          float& Kragarm, float& ProfilArm, float& w_v_vorh, float& w_v_zul) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  Kragarm = (Dicke / 2 + Abstand + EJ.GetDruckpunktAbstand()) / 10;
  ProfilArm = (EJ.GetEinbindetiefe() + Abstand + EJ.GetDruckpunktAbstand()) / 10;
  const float y = EJ.GetDrehLaenge();
  w_v_vorh = (y / 10 / 3 + Kragarm / 2) * (Kragarm * M_yk) /
             (EJ.GetE_Modul() / 10 * EJ.GetI_y() / 10000) * 10;
  w_v_zul = ProfilArm / 150 * 10;
  // A deflection the other way exceeds the limit just as well; w_v_vorh
  // keeps its sign (the direction) for the display.
  return Betrag(w_v_vorh, w_v_zul);
}
