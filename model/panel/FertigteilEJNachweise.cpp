// Load combinations, checks and the automatic level choice of the restraint
// panel.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Text.h"
#include "model/panel/EinspannAnkerDaten.h"
#include "model/panel/EinspannNachweise.h"
#include "model/panel/FertigteilEJ.h"

// The panel contributes only its own HolmWindUeberlagerung switch; the free function does the
// combining. The leading :: is needed here and in the wrappers below, because the member of the
// same name hides the global function inside the class.
TLastSerie TFertigteilEJ::LastUeberlagerung(const TEinwirkungen& E) const {
  return ::LastUeberlagerung(E, HolmWindUeberlagerung);
}

// The moments have to arrive in the unit of the anchor's plastic resistances, kNcm beside kN.
// LastfaelleBestimmen therefore multiplies its moments by 100 before it calls this.
float TFertigteilEJ::Auslastung(float N_d, float M_yd, float M_zd, const TEinspannAnker& EJ) const {
  return InteraktionMass(N_d, M_yd, M_zd, EJ.GetN_pld(), EJ.GetM_plyd(), EJ.GetM_plzd());
}

// Fills the six series and returns, for each, the number of its governing combination in the order
// N, V, M_y, M_z, M_i, interaction. The moments are left in kNm; only the copies passed to the
// interaction are scaled.
std::array<int32_t, 6> TFertigteilEJ::LastfaelleBestimmen(const TEinspannAnker& EJ, TLastSerie& N_d,
                                                          TLastSerie& V_zd, TLastSerie& M_yd,
                                                          TLastSerie& M_zd, TLastSerie& M_id,
                                                          TLastSerie& Interaktion) const {
  // Actions not named in the braces keep the defaults of TEinwirkungen, so each series lists just
  // the actions that contribute to it.
  N_d = LastUeberlagerung(
      {.WindDruck = Get_N_WDd(EJ), .WindSog = Get_N_WSd(EJ), .Holmlast = Get_N_qd(EJ)});
  V_zd = LastUeberlagerung({.Gewicht = Get_V_ZGd()});
  M_yd = LastUeberlagerung({.Gewicht = Get_M_yGd(EJ),
                            .WindDruck = Get_M_yWDd(EJ),
                            .WindSog = Get_M_yWSd(EJ),
                            .Holmlast = Get_M_yqd(EJ)});
  // No action is named for M_z, yet the series is still filled, because the interaction and the
  // index list below read it.
  M_zd = LastUeberlagerung({});
  M_id = LastUeberlagerung({.Gewicht = Get_M_iGd(EJ),
                            .WindDruck = Get_M_iWDd(EJ),
                            .WindSog = Get_M_iWSd(EJ),
                            .Holmlast = Get_M_iqd(EJ)});
  // The interaction in consistent units (kN, kNcm) at every combination; its
  // governing combination is the one with the largest value, so the check
  // sees the true maximum.
  for (std::size_t k = 0; k < Interaktion.size(); ++k)
    Interaktion[k] = Auslastung(N_d[k], 100 * M_yd[k], 100 * M_zd[k], EJ);
  // The order of this list fixes the meaning of the positions in LF. NachweiseAuswerten returns
  // positions in it, not combination numbers.
  return {MassgebenderIndex(N_d),  MassgebenderIndex(V_zd), MassgebenderIndex(M_yd),
          MassgebenderIndex(M_zd), MassgebenderIndex(M_id), GroessterIndex(Interaktion)};
}

// --- Checks: the panel's values added to the anchor's -------------------------------

float TFertigteilEJ::Nachweis_Biegespannung(const TEinspannAnker& EJ, float M_yd) const {
  return ::Nachweis_Biegespannung(EJ, M_yd);
}

// The lever arm comes from the anchor itself, and Zuglager_Vertikal passes the same one, so both
// work with the same distance.
float TFertigteilEJ::Nachweis_Querkraft(const TEinspannAnker& EJ, float V_zd, float M_id) const {
  return ::Nachweis_Querkraft(EJ, V_zd, M_id, EJ.GetDruckpunktBewehrungAbstand());
}

float TFertigteilEJ::Nachweis_Normalkraft(const TEinspannAnker& EJ, float N_d) const {
  return ::Nachweis_Normalkraft(EJ, N_d);
}

// Returns two values that belong together; callers condense them to one figure with
// Interaktion_Urteil. M_y is an output.
std::array<float, 2> TFertigteilEJ::Nachweis_Interaktion(const TEinspannAnker& EJ, float N_d,
                                                         float M_yd, float& M_y) const {
  return ::Nachweis_Interaktion(EJ, N_d, M_yd, M_y);
}

float TFertigteilEJ::Nachweis_Einspannung(const TEinspannAnker& EJ, float M_id,
                                          float& M_rid) const {
  return ::Nachweis_Einspannung(EJ, M_id, M_rid);
}

float TFertigteilEJ::Nachweis_Schweisznaht(const TEinspannAnker& EJ, float M_id,
                                           float& sigma_vorh) const {
  return ::Nachweis_Schweisznaht(EJ, M_id, sigma_vorh);
}

float TFertigteilEJ::Nachweis_Verankerungslaenge(const TEinspannAnker& EJ, float M_id,
                                                 float& Laenge_erf, float& Querschnitt_erf) const {
  return ::Nachweis_Verankerungslaenge(EJ, M_id, Laenge_erf, Querschnitt_erf);
}

float TFertigteilEJ::Nachweis_Verankerungslaenge_Min(const TEinspannAnker& EJ) const {
  return ::Nachweis_Verankerungslaenge_Min(EJ);
}

// Adds the wall's concrete grade, which belongs to the panel and not to the anchor. The last four
// parameters are outputs.
float TFertigteilEJ::Nachweis_Drucklager(const TEinspannAnker& EJ, float M_id, float V_zd,
                                         float& D_d, float& D_Rd, float& A_c0, float& f_cd) const {
  return ::Nachweis_Drucklager(EJ, M_id, V_zd, GetWandBetonguete(), D_d, D_Rd, A_c0, f_cd);
}

// M_yk is the design moment divided by 1.4, and the callers do that division. The panel adds its
// thickness and its distance.
float TFertigteilEJ::Nachweis_Verformung(const TEinspannAnker& EJ, float M_yk, float& Kragarm,
                                         float& ProfilArm, float& w_v_vorh, float& w_v_zul) const {
  return ::Nachweis_Verformung(EJ, M_yk, GetDicke(), GetAbstand(), Kragarm, ProfilArm, w_v_vorh,
                               w_v_zul);
}

float TFertigteilEJ::Drucklager_Vertikal(const TEinspannAnker& EJ, float M_id, float V_zd) const {
  return ::Drucklager_Vertikal(EJ, M_id, V_zd);
}

float TFertigteilEJ::Zuglager_Vertikal(const TEinspannAnker& EJ, float M_id, float V_zd) const {
  return ::Zuglager_Vertikal(EJ, M_id, V_zd, EJ.GetDruckpunktBewehrungAbstand());
}

float TFertigteilEJ::Zuglager_Horizontal(const TEinspannAnker& EJ, float N_d) const {
  return ::Zuglager_Horizontal(EJ, N_d);
}

// --- Evaluation -----------------------------------------------------------------

std::array<int32_t, 12> TFertigteilEJ::NachweiseAuswerten(const TEinspannAnker& EJ, TLastSerie& N_d,
                                                          TLastSerie& V_zd, TLastSerie& M_yd,
                                                          TLastSerie& M_zd, TLastSerie& M_id,
                                                          TLastSerie& Interaktion,
                                                          std::array<int32_t, 6>& LF) const {
  // This must run before the loop below: it scales the moments for the interaction itself, so
  // series already in kNcm would be multiplied by 100 twice. It also picks the governing normal
  // force while the signs are still there.
  LF = LastfaelleBestimmen(EJ, N_d, V_zd, M_yd, M_zd, M_id, Interaktion);
  // From here on the caller's series hold N_d as a magnitude and M_yd and M_id in kNcm, so a
  // moment of 1.4 kNm becomes 140. V_zd, M_zd and Interaktion stay as they were delivered.
  for (std::size_t k = 0; k < N_d.size(); ++k) {
    N_d[k] = std::fabs(N_d[k]);
    M_yd[k] = 100 * M_yd[k];
    M_id[k] = 100 * M_id[k];
  }
  // One row per check, one column per entry of LF. A column is a position from 0 to 5, and k below
  // is the combination it stands for.
  std::array<std::array<float, 6>, 12> w{};
  for (std::size_t j = 0; j < LF.size(); ++j) {
    const std::size_t k = static_cast<std::size_t>(LF[j]);
    // Scratch for the output parameters; the values are overwritten from check to check and
    // dropped, since only the results decide here.
    float M_y = 0, a = 0, b = 0, c = 0, d = 0;
    w[0][j] = Nachweis_Biegespannung(EJ, M_yd[k]);
    w[1][j] = Nachweis_Querkraft(EJ, V_zd[k], M_id[k]);
    w[2][j] = Nachweis_Normalkraft(EJ, N_d[k]);
    w[3][j] = Interaktion_Urteil(Nachweis_Interaktion(EJ, N_d[k], M_yd[k], M_y));
    w[4][j] = Nachweis_Einspannung(EJ, M_id[k], a);
    w[5][j] = Nachweis_Schweisznaht(EJ, M_id[k], a);
    w[6][j] = Nachweis_Verankerungslaenge(EJ, M_id[k], a, b);
    w[7][j] = Nachweis_Drucklager(EJ, M_id[k], V_zd[k], a, b, c, d);
    // With 1.4 kNm, stored as 140 kNcm, the check receives 100. WerteBeiKombination and
    // Auslastungen use the same divisor, so the three must change together or the governing
    // combination no longer fits the value shown.
    w[8][j] = Nachweis_Verformung(EJ, M_yd[k] / 1.4f, a, b, c, d);
    w[9][j] = Drucklager_Vertikal(EJ, M_id[k], V_zd[k]);
    w[10][j] = Zuglager_Vertikal(EJ, M_id[k], V_zd[k]);
    w[11][j] = Zuglager_Horizontal(EJ, N_d[k]);
  }
  std::array<int32_t, 12> r{};
  for (std::size_t c = 0; c < w.size(); ++c) r[c] = MassgebenderIndex(w[c]);
  return r;
}

// Evaluates one anchor completely. The result carries the converted series, and
// WerteBeiKombination and Auslastungen rely on exactly that form.
TEinspannAuswertung TFertigteilEJ::Auswerten(const TEinspannAnker& EJ) const {
  TEinspannAuswertung A;
  A.LFID = NachweiseAuswerten(EJ, A.N_d, A.V_zd, A.M_yd, A.M_zd, A.M_id, A.Interaktion, A.LF);
  // Translates a position in LF into a combination number: if LFID[3] is 5 and LF[5] is 2, check 3
  // is governed by combination 2.
  for (std::size_t c = 0; c < A.LFID.size(); ++c)
    A.KombinationNr[c] = A.LF[static_cast<std::size_t>(A.LFID[c])];
  // Shear and bearing depend on the shear force and the restraint moment
  // together; their worst combination need not be one of the six chosen by
  // a single series, so every combination is evaluated.
  std::array<std::array<float, LastKombinationen>, 4> w{};
  for (std::size_t k = 0; k < static_cast<std::size_t>(LastKombinationen); ++k) {
    float a = 0, b = 0, c = 0, d = 0;
    w[0][k] = Nachweis_Querkraft(EJ, A.V_zd[k], A.M_id[k]);
    w[1][k] = Nachweis_Drucklager(EJ, A.M_id[k], A.V_zd[k], a, b, c, d);
    w[2][k] = Drucklager_Vertikal(EJ, A.M_id[k], A.V_zd[k]);
    w[3][k] = Zuglager_Vertikal(EJ, A.M_id[k], A.V_zd[k]);
  }
  // These four replace the numbers found through LF. LFID is not adjusted, so for checks 1, 7, 9
  // and 10 LF[LFID[c]] can name another combination than KombinationNr[c].
  A.KombinationNr[1] = MassgebenderIndex(w[0]);
  A.KombinationNr[7] = MassgebenderIndex(w[1]);
  A.KombinationNr[9] = MassgebenderIndex(w[2]);
  A.KombinationNr[10] = MassgebenderIndex(w[3]);
  for (int32_t k = 0; k < LastKombinationen; ++k) {
    // Collects, in ascending order, every combination whose vertical bearing value is negative,
    // not just the governing one.
    if (w[2][static_cast<std::size_t>(k)] < 0) A.DrucklagerGezogen.push_back(k);
  }
  return A;
}

// All twelve checks at one combination, in the order of KombinationNr. Here c is a combination
// number, not a position in LF, and must lie below LastKombinationen, as it is not tested. A has
// to come from Auswerten for the same anchor.
std::array<float, 12> TFertigteilEJ::WerteBeiKombination(const TEinspannAnker& EJ,
                                                         const TEinspannAuswertung& A,
                                                         int32_t c) const {
  const auto i = static_cast<std::size_t>(c);
  const float N = A.N_d[i], V = A.V_zd[i], My = A.M_yd[i], Mi = A.M_id[i];
  float x1 = 0, x2 = 0, x3 = 0, x4 = 0;
  // Weld and anchorage are given as judged figures, unlike the plain results with which
  // NachweiseAuswerten picks their combination. The weld figure also takes in the seam thickness.
  return {Nachweis_Biegespannung(EJ, My),
          Nachweis_Querkraft(EJ, V, Mi),
          Nachweis_Normalkraft(EJ, N),
          Interaktion_Urteil(Nachweis_Interaktion(EJ, N, My, x1)),
          Nachweis_Einspannung(EJ, Mi, x1),
          Schweisznaht_Urteil(Nachweis_Schweisznaht(EJ, Mi, x1), Nachweis_Nahtdicke(EJ)),
          Verankerung_Auslastung(EJ, Mi),
          Nachweis_Drucklager(EJ, Mi, V, x1, x2, x3, x4),
          Nachweis_Verformung(EJ, My / 1.4f, x1, x2, x3, x4),
          Drucklager_Vertikal(EJ, Mi, V),
          Zuglager_Vertikal(EJ, Mi, V),
          Zuglager_Horizontal(EJ, N)};
}

// The first nine checks, each at its own governing combination, so the nine figures need not
// belong to one load case. Z is optional and receives intermediate values when it is not null.
std::array<float, 9> TFertigteilEJ::Auslastungen(const TEinspannAnker& EJ,
                                                 const TEinspannAuswertung& A,
                                                 TEinspannZwischenwerte* Z) const {
  auto k = [&A](int32_t c) { return static_cast<std::size_t>(A.Kombination(c)); };
  float M_y = 0, a = 0, b = 0, c = 0, d = 0;
  std::array<float, 9> u{};
  // An input that is not a number (a value not given) fails every check
  // with no number either: each surface shows it as "-" and names the value
  // to enter.
  if (!EingabenEndlich() || !EJ.WerteEndlich()) {
    // Groesste turns such a set into infinity, so the anchor ranks as the worst in AnkerIndex and
    // no level passes with it in AnkerSetzen.
    u.fill(std::numeric_limits<float>::quiet_NaN());
    if (Z != nullptr) {
      Z->L_erf = Z->w = Z->D_d = std::numeric_limits<float>::quiet_NaN();
      Z->VerankerungMinimum = false;
    }
    return u;
  }
  u[0] = Nachweis_Biegespannung(EJ, A.M_yd[k(0)]);
  u[1] = Nachweis_Querkraft(EJ, A.V_zd[k(1)], A.M_id[k(1)]);
  u[2] = Nachweis_Normalkraft(EJ, A.N_d[k(2)]);
  u[3] = Interaktion_Urteil(Nachweis_Interaktion(EJ, A.N_d[k(3)], A.M_yd[k(3)], M_y));
  u[4] = Nachweis_Einspannung(EJ, A.M_id[k(4)], a);
  u[5] = Schweisznaht_Urteil(Nachweis_Schweisznaht(EJ, A.M_id[k(5)], a), Nachweis_Nahtdicke(EJ));
  float l_erf = 0;
  bool minimum = false;
  u[6] = Verankerung_Auslastung(EJ, A.M_id[k(6)], l_erf, minimum);
  float w = 0, D_d = 0;
  u[7] = Nachweis_Drucklager(EJ, A.M_id[k(7)], A.V_zd[k(7)], D_d, b, c, d);
  // The third output is the existing deformation, hence w in that place; the other outputs are not
  // kept.
  u[8] = Nachweis_Verformung(EJ, A.M_yd[k(8)] / 1.4f, a, b, w, d);
  if (Z != nullptr) {
    Z->L_erf = l_erf;
    Z->VerankerungMinimum = minimum;
    Z->w = w;
    Z->D_d = D_d;
  }
  return u;
}

namespace {

// The largest of the nine; a value without a number counts as failed.
float Groesste(const std::array<float, 9>& u) {
  // Starting at minus infinity lets a set of purely negative values return its true maximum.
  float m = -std::numeric_limits<float>::infinity();
  for (float v : u) {
    // Only a NaN differs from itself. Without this test std::max(m, v) would keep m and the failed
    // value would vanish unnoticed.
    if (v != v) return std::numeric_limits<float>::infinity();
    m = std::max(m, v);
  }
  return m;
}

}  // namespace

// Finds the anchor with the highest utilisation and leaves its evaluation in A. On a tie the
// earlier anchor stays. Without anchors the result is 0 and A is untouched, so callers cannot take
// 0 as proof that an anchor exists.
int32_t TFertigteilEJ::AnkerIndex(TEinspannAuswertung& A) const {
  int32_t best = 0;
  float bestWert = 0;
  for (std::size_t i = 0; i < PKE.size(); ++i) {
    const TEinspannAuswertung a = Auswerten(*PKE[i]);
    const float w = Groesste(Auslastungen(*PKE[i], a));
    // The first anchor is taken whatever its value. With -0.2 and -0.1, a bare comparison with the
    // starting 0 would accept neither and miss the second.
    if (i == 0 || w > bestWert) {
      best = static_cast<int32_t>(i);
      bestWert = w;
    }
  }
  if (!PKE.empty()) A = Auswerten(*PKE[static_cast<std::size_t>(best)]);
  return best;
}

// Looks for one level that suits all anchors and returns it, or -1 if there is no anchor, an input
// is not a number or no level passes. In those cases the anchors stay unchanged.
int32_t TFertigteilEJ::AnkerSetzen() {
  if (PKE.empty() || !EingabenEndlich()) return -1;
  // One trial anchor per anchor, of that anchor's own kind (type,
  // stainless bars, place, cover: a file can give the anchors different
  // ones), so that the chosen level passes every anchor's checks
  // afterwards.
  std::vector<TEinspannAnker> proben(PKE.size());
  for (std::size_t i = 0; i < PKE.size(); ++i) {
    const TEinspannAnker& e = *PKE[i];
    TEinspannAnker& probe = proben[i];
    probe.SetAnkertyp(e.GetAnkerTyp(true));
    probe.SetBewehrung_Edelstahl(e.GetBewehrung_Edelstahl());
    // The trial takes the panel's current distance, not the air gap stored in the anchor.
    probe.SetLuftschicht(GetAbstand());
    probe.SetPosX(e.GetPosX());
    probe.SetPosY(e.GetPosY());
    probe.SetBewehrungBetondeckung(e.GetBewehrungBetondeckung());
  }
  int32_t gefunden = -1;
  // Levels are tried upwards from 0 and the search ends at the first that passes, so the result is
  // the lowest passing number.
  for (int32_t k = 0; k < EinspannStufenAnzahl && gefunden < 0; ++k) {
    bool alle = true;
    for (TEinspannAnker& probe : proben) {
      probe.MaszeSetzen(karvelo::IntText(k));
      // A utilisation of exactly 1 does not pass. Once one trial has failed, the rest are no
      // longer evaluated at this level.
      alle = alle && Groesste(Auslastungen(probe, Auswerten(probe))) < 1;
    }
    if (alle) gefunden = k;
  }
  // The real anchors are touched only now, after every trial has passed.
  if (gefunden >= 0) {
    for (auto& a : PKE) a->MaszeSetzen(karvelo::IntText(gefunden));
  }
  return gefunden;
}
