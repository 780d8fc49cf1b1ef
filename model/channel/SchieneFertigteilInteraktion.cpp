// Tension-shear interactions of the channel element (screw steel, lips and
// channel bending, studs and connection, concrete and reinforcement) and the
// element's thickness, edge and screw checks.

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/channel/Auslastung.h"
#include "model/channel/SchieneFertigteil.h"

namespace {

float Quadrat(float x) { return x * x; }

}  // namespace

float TSchieneFertigteil::SchraubeQuerwiderstand(float Zug) const {
  const std::string& schiene = VKA.GetName();
  const float mitHebel =
      VTR.Charakteristischer_Widerstand_Quer(schiene, Zug, karvelo::Hebelarm{VTR.GetHebelarm()});
  const float ohneHebel = VTR.Charakteristischer_Widerstand_Quer(schiene);
  return std::min(mitHebel, ohneHebel) / VTR.Teilsicherheitsbeiwert_Quer();
}

float TSchieneFertigteil::Interaktion_Stahlversagen_Schraube(int32_t& ID) const {
  if (!EingabenEndlich()) return std::numeric_limits<float>::infinity();
  ID = 0;
  const std::string& schiene = VKA.GetName();
  const float NRd =
      VTR.Charakteristischer_Widerstand_Zug(schiene) / VTR.Teilsicherheitsbeiwert_Zug();
  float maxWert = 0;
  for (std::size_t i = 0; i < ZugLast.size() && i < QuerLast.size(); ++i) {
    const float N = ZugLast[i];
    const float V = QuerLast[i];
    if (!(N > 0 && V > 0)) continue;
    const float beta =
        Quadrat(Auslastung(N, NRd)) + Quadrat(Auslastung(V, SchraubeQuerwiderstand(N)));
    if (beta > maxWert) {
      maxWert = beta;
      ID = static_cast<int32_t>(i);
    }
  }
  return maxWert;
}

// Outputs: governing slot and mode, as all interaction checks.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
float TSchieneFertigteil::Interaktion_Lokales_Aufbiegen_Schiene(int32_t& ID, int32_t& Modus) const {
  if (!EingabenEndlich()) return std::numeric_limits<float>::infinity();
  ID = 0;
  const float MRd = VKA.GetCharakteristischer_Biegewiderstand_Zug() / TAnkerschiene::GammaBiegung;
  std::vector<float> pos, moment;
  VKA.Maxbelastung_Schienenfeld_Schraube(ZugLast, Schraubenraster, pos, moment);
  // The screw's own shear resistance counts only for a screw with lever arm.
  const bool mitSchraube = MaxQuerLast() != 0 && VTR.GetHebelarm() != 0;
  const std::size_t n = std::min({ZugLast.size(), QuerLast.size(), Schraubenraster.size()});
  float maxWert = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float N = ZugLast[i];
    const float V = QuerLast[i];
    if (!(N > 0 && V > 0)) continue;
    const float links = (i == 0) ? 0 : Schraubenraster[i];
    const float rechts = (i + 1 < Schraubenraster.size()) ? Schraubenraster[i + 1] : 0;
    const float NRdl =
        VKA.Charakteristischer_Widerstand_Aufbiegen(links, rechts) / TAnkerschiene::GammaAufbiegen;
    const float VRdl = VKA.Charakteristischer_Widerstand_Aufbiegen_Quer_Berechnung(links, rechts) /
                       TAnkerschiene::GammaAufbiegen;
    const float bN = Auslastung(N, NRdl);
    const float bM = Auslastung(i < moment.size() ? moment[i] : 0, MRd);
    const float bV = Auslastung(V, VRdl);
    const float bV2 = Auslastung(V, NRdl);
    const float bVs = mitSchraube ? Auslastung(V, SchraubeQuerwiderstand(N)) : 0;
    float beta = 0;
    int32_t form = 1;
    if (VRdl <= NRdl) {
      beta = Quadrat(std::max(bN, bM)) + Quadrat(std::max(bV, bVs));
    } else {
      const float s1 = std::max(bN, bM) + std::max(bV, bVs);
      const float s2 = Quadrat(std::max(bN, bM)) + Quadrat(std::max(bV2, bVs));
      beta = std::min(s1, s2);
      form = (beta == s1) ? 3 : 2;
    }
    if (beta > maxWert) {
      maxWert = beta;
      ID = static_cast<int32_t>(i);
      Modus = form;
    }
  }
  return maxWert;
}

namespace {

// The running maximum over placements j and studs k, visited stud by stud
// (memory order of the load matrix) but deciding as if visited placement by
// placement: a strictly larger value, or an equal value at an earlier
// placement (j, k), replaces the held one.
struct Maximum {
  float wert = 0;
  std::size_t j = 0, k = 0;
  bool gesetzt = false;
  bool ersetzt(float beta, std::size_t jj, std::size_t kk) const {
    if (beta > wert) return true;
    return gesetzt && beta == wert && (jj < j || (jj == j && kk < k));
  }
  // A candidate value with its two indices, as stored.
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
  void setzen(float beta, std::size_t jj, std::size_t kk) {
    wert = beta;
    j = jj;
    k = kk;
    gesetzt = true;
  }
};

float HochEinsFuenf(float x) { return x * std::sqrt(x); }

}  // namespace

// Outputs: governing slot and mode, as all interaction checks.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
float TSchieneFertigteil::Interaktion_Stahlversagen_Anker_Schiene(
    const std::vector<float>& /*Schrauben*/, int32_t& Pos, int32_t& ID, int32_t& Modus) const {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  if (!EingabenEndlich()) return std::numeric_limits<float>::infinity();
  ID = 0;
  if (!(MaxZugLast() > 0) || !(MaxQuerLast() > 0)) return 0;
  const float NRda = VKA.GetCharakteristischer_Widerstand_Stahlversagen_Anker() /
                     TAnkerschiene::GammaStahlAnkerZug;
  const float NRdc =
      VKA.GetCharakteristischer_Widerstand_Verbindung() / TAnkerschiene::GammaVerbindungZug;
  const float VRda = VKA.Querlast_Stahlversagen_Anker_Charakteristischer_Widerstand() /
                     TAnkerschiene::Querlast_Stahlversagen_Anker_Teilsicherheitsbeiwert();
  const float VRdc = VKA.Querlast_Stahlversagen_Anker_Schiene_Charakteristischer_Widerstand() /
                     TAnkerschiene::Querlast_Stahlversagen_Anker_Schiene_Teilsicherheitsbeiwert();
  const float minN = std::min(NRda, NRdc);
  const bool linear = std::min(VRda, VRdc) > minN;
  const auto& matrix = VKA.BolzenLastMatrix;
  Maximum m;
  int32_t form = 1;
  for (std::size_t k = 0; k < matrix.size(); ++k) {
    if (!(VKA.BolzenMaxZuglast[k] > 0 && VKA.BolzenMaxQuerlast[k] > 0)) continue;
    const auto& zeile = matrix[k];
    // Cells outside the stud's loaded range are 0 and take part in nothing.
    const auto [von, bis] = VKA.BolzenLastZeile(k);
    for (std::size_t j = von; j < bis; ++j) {
      const float N = zeile[j][0];
      const float V = zeile[j][1];
      if (!(N > 0 && V > 0)) continue;
      const float bN = std::max(Auslastung(N, NRda), Auslastung(N, NRdc));
      const float bV = std::max(Auslastung(V, VRda), Auslastung(V, VRdc));
      float beta = 0;
      int32_t f = 1;
      if (linear) {
        const float s1 = bN + bV;
        const float s2 = Quadrat(bN) + Quadrat(Auslastung(V, minN));
        beta = std::min(s1, s2);
        f = (beta == s1) ? 3 : 2;
      } else {
        beta = Quadrat(bN) + Quadrat(bV);
      }
      if (m.ersetzt(beta, j, k)) {
        m.setzen(beta, j, k);
        form = f;
      }
    }
  }
  if (m.gesetzt) {
    Pos = static_cast<int32_t>(m.j);
    ID = static_cast<int32_t>(m.k);
    Modus = form;
  }
  return m.wert;
}

// Outputs: governing slot and mode, as all interaction checks.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
float TSchieneFertigteil::Interaktion_Beton(const std::vector<float>& /*Schrauben*/, int32_t& Pos,
                                            int32_t& ID, std::vector<float>& Max_beta) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  if (!EingabenEndlich()) return std::numeric_limits<float>::infinity();
  Max_beta.assign(9, 0.0f);
  ID = 0;
  Pos = 0;
  const auto& matrix = VKA.BolzenLastMatrix;
  const std::size_t n = matrix.size();
  // Every run replaces the whole table, so the export never shows values of
  // an earlier run.
  n74Platz_ = static_cast<int32_t>(matrix.empty() ? 0 : matrix.front().size());
  n74Eintraege_ = static_cast<int32_t>(VKA.GetBolzenraster().size());
  // The rows keep their storage from run to run (this runs on every input).
  // Each keeps only the stud's loaded placements from n74Von_ on: every other
  // cell is 0 and reads as 0.
  n74Lasten_.resize(n);
  for (auto& zeile : n74Lasten_) zeile.clear();
  n74Von_.assign(n, 0);
  n74Widerstand_.assign(n, std::array<float, 10>{});
  if (!(MaxZugLast() > 0) || !(MaxQuerLast() > 0)) return 0;
  for (std::size_t k = 0; k < n; ++k) {
    const auto [von, bis] = VKA.BolzenLastZeile(k);
    const auto anfang = matrix[k].begin();
    n74Lasten_[k].assign(anfang + static_cast<std::ptrdiff_t>(von),
                         anfang + static_cast<std::ptrdiff_t>(bis));
    n74Von_[k] = von;
  }

  // Design resistances per stud.
  const float gammaC = Teilsicherheitsbeiwert_Betonausbruch();
  const auto& pos = BolzenPositionen();
  const float NRdp = GetCharakteristischer_Widerstand_Pullout_Zug_Erhoeht(Beton.Getgerissen()) /
                     Teilsicherheitsbeiwert_Pullout_Zug();
  const float NRdre = Zugbewehrung ? Stahlversagen_Rueckhaengebewehrung() : 0;
  const float NRda =
      Zugbewehrung ? Charakteristischer_Widerstand_Verbundversagen_Rueckhaengebewehrung() : 0;
  const float VRdre = Querbewehrung ? Querlast_Stahlversagen_Rueckhaengebewehrung() : 0;
  const float VRda =
      Querbewehrung ? Charakteristischer_Widerstand_Querlast_Verbundversagen_Zusatzbewehrung() : 0;
  const bool blowOut = LokalerBetonausbruch_Bedingung();
  // The edge across the channel that the shear acts towards.
  const float randQuer = Randabstand_c1_Quer();
  for (std::size_t k = 0; k < n; ++k) {
    // Studs that never carry both loads take part in no combination.
    if (!(VKA.BolzenMaxZuglast[k] > 0 && VKA.BolzenMaxQuerlast[k] > 0)) continue;
    const int32_t i = static_cast<int32_t>(k);
    float NRdc = 0, NRdsp = 0, NRdcb = 0, VRdc = 0;
    if (!Zugbewehrung)
      NRdc = Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch(i) / gammaC;
    if (!Spaltzugbewehrung) NRdsp = Versagen_durch_Spalten_Zug(i) / gammaC;
    if (blowOut) NRdcb = Betonversagen_LokalerBetonausbruch(i) / gammaC;
    const float VRdcp = Charakteristischer_Widerstand_Rueckwaertiger_Betonausbruch(i) / gammaC;
    if (!Querbewehrung) {
      float kante = std::numeric_limits<float>::infinity();
      if (Betonkantenbruch_Ausfuehren(randQuer) && k < pos.size()) {
        const float c1 = Einfluss_Schmales_Bauteil_Quer(pos[k], randQuer);
        kante =
            std::min(kante, Charakteristischer_Widerstand_Betonkantenbruch(i, false, c1) / gammaC);
      }
      bool vorneGenommen = false;
      if (k == 0 && Betonkantenbruch_Ausfuehren(Randabstand_c_21)) {
        kante = std::min(
            kante,
            Charakteristischer_Widerstand_Betonkantenbruch(i, true, Randabstand_c_21) / gammaC);
        vorneGenommen = true;
      }
      if (k + 1 == n && !vorneGenommen && Betonkantenbruch_Ausfuehren(Randabstand_c_22)) {
        kante = std::min(
            kante,
            Charakteristischer_Widerstand_Betonkantenbruch(i, true, Randabstand_c_22) / gammaC);
      }
      VRdc = std::isinf(kante) ? 0 : kante;
    }
    n74Widerstand_[k] = {NRdp, NRdc, NRdsp, NRdcb, NRdre, NRda, VRdcp, VRdc, VRdre, VRda};
  }

  const bool potenzform = Zugbewehrung == Querbewehrung;
  Maximum maximum;
  for (std::size_t k = 0; k < n; ++k) {
    if (!(VKA.BolzenMaxZuglast[k] > 0 && VKA.BolzenMaxQuerlast[k] > 0)) continue;
    const auto& r = n74Widerstand_[k];
    // Governing resistances of the stud: pull-out (proof 6), then cone,
    // splitting, blow-out, reinforcement steel and bond (7 to 11), each that
    // applies (> 0) taking over when it is the smallest so far, also on a
    // tie; in shear pry-out (6), then edge, steel and bond (7 to 9).
    float m = r[0];
    float zugNachweis = 6;
    for (int32_t t = 1; t <= 5; ++t) {
      const float R = r[static_cast<std::size_t>(t)];
      if (!(R > 0)) continue;
      m = std::min(m, R);
      if (R == m) zugNachweis = static_cast<float>(6 + t);
    }
    float h = r[6];
    float querNachweis = 6;
    for (int32_t t = 7; t <= 9; ++t) {
      const float R = r[static_cast<std::size_t>(t)];
      if (!(R > 0)) continue;
      h = std::min(h, R);
      if (R == h) querNachweis = static_cast<float>(t);
    }
    const auto& zeile = matrix[k];
    const auto [von, bis] = VKA.BolzenLastZeile(k);
    for (std::size_t j = von; j < bis; ++j) {
      const float N = zeile[j][0];
      const float V = zeile[j][1];
      if (!(N > 0 && V > 0)) continue;
      const float bN = Auslastung(N, m);
      const float bV = Auslastung(V, h);
      float e = 0, f = 0, beta = 0, form = 1.0f;
      if (potenzform) {
        e = HochEinsFuenf(bN) + HochEinsFuenf(bV);
        f = (bN + bV) / 1.2f;
        beta = std::min(e, f);
        form = (beta == e) ? 1.5f : 1.2f;
      } else {
        f = bN + bV;
        beta = f;
      }
      if (maximum.ersetzt(beta, j, k)) {
        maximum.setzen(beta, j, k);
        Max_beta = {f, e, bN, bV, m, h, zugNachweis, querNachweis, form};
        Pos = static_cast<int32_t>(j);
        ID = static_cast<int32_t>(k);
      }
    }
  }

  // A tension or shear check that fails alone must fail the interaction
  // against the limit the caller compares with (1.2 for the linear form).
  float v = maximum.wert;
  const float groesster = std::max({v, Max_beta[2], Max_beta[3]});
  if (groesster > 1) v = groesster;
  if (Max_beta[8] == 1.2f) v *= 1.2f;
  return v;
}

std::array<float, 12> TSchieneFertigteil::N_7_4_Werte(int32_t j, int32_t k) const {
  std::array<float, 12> w{};
  if (j < 0 || k < 0 || static_cast<std::size_t>(k) >= n74Lasten_.size()) return w;
  const auto& zeile = n74Lasten_[static_cast<std::size_t>(k)];
  const std::size_t von = n74Von_[static_cast<std::size_t>(k)];
  if (static_cast<std::size_t>(j) < von || static_cast<std::size_t>(j) - von >= zeile.size())
    return w;
  const auto& last = zeile[static_cast<std::size_t>(j) - von];
  if (!(last[0] > 0 && last[1] > 0)) return w;
  w[0] = last[0];
  w[1] = last[1];
  const auto& r = n74Widerstand_[static_cast<std::size_t>(k)];
  std::copy(r.begin(), r.end(), w.begin() + 2);
  return w;
}

bool TSchieneFertigteil::CheckDicke() const {
  if (!EingabenEndlich()) return false;
  return !(Dicke > 0 && !(Dicke >= GetMinBetondicke()));
}

bool TSchieneFertigteil::CheckRandabstand(int32_t Rand) const {
  if (!EingabenEndlich()) return false;
  auto zuKlein = [](float wert, float minimum) { return wert > 0 && wert < minimum; };
  bool ok = true;
  if (Rand % 2 == 0 && Rand % 4 == 0 && zuKlein(Randabstand_c_11, VKA.GetMinRandabstand()))
    ok = false;
  if (Rand % 6 == 0 && Rand != 30 && zuKlein(Randabstand_c_12, VKA.GetMinRandabstand())) ok = false;
  if (Rand % 10 == 0 && zuKlein(Randabstand_e_21, VKA.GetMinRandabstandSchiene())) ok = false;
  if (Rand % 15 == 0 && zuKlein(Randabstand_e_22, VKA.GetMinRandabstandSchiene())) ok = false;
  return ok;
}

bool TSchieneFertigteil::CheckSchraube(const std::string& Schraube, float& MinAbstand) const {
  THKSchraube probe;
  probe.MaszeSetzen(Schraube, VTR.GetMaterial(), VKA.GetName(), Beton.DruckWert());
  MinAbstand = probe.GetMinAbstand();
  if (Schraubenraster.size() < 2) return true;
  float kleinster = Schraubenraster[1];
  for (std::size_t i = 2; i < Schraubenraster.size(); ++i) {
    const float r = Schraubenraster[i];
    if (r > 0 && r < kleinster) kleinster = r;
  }
  return !(MinAbstand > kleinster && kleinster > 0);
}
