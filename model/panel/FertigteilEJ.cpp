// Set-up of the restraint panel and its design loads per metre and per anchor.

#include "model/panel/FertigteilEJ.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/Text.h"

TFertigteilEJ::TFertigteilEJ() {
  minBreite = 620;
  minAbstand = 0;
  TFertigteil::SetHoehe(1000);
  TFertigteil::SetBreite(3000);
  const float x = GetBreite() / 2 - GetBreite() / 5;
  PKE.push_back(NeuerAnker(x, -200));
  PKE.push_back(NeuerAnker(-x, -200));
  SetAbstand(100);
  Decke = 200;
  SetWandBeton("C20/25");
  Neuberechnen();
}

TFertigteilEJ::TFertigteilEJ(const TFertigteilEJ& o, KopieTag)
    : TFertigteil(o),
      Decke(o.Decke),
      WindInnenOben(o.WindInnenOben),
      WindInnenUnten(o.WindInnenUnten),
      HolmLast(o.HolmLast),
      HolmHoehe(o.HolmHoehe),
      HolmWindUeberlagerung(o.HolmWindUeberlagerung),
      GelaenderHoehe(o.GelaenderHoehe),
      GelaenderGewicht(o.GelaenderGewicht),
      GelaenderGeschlossen(o.GelaenderGeschlossen),
      WindUntenFest(o.WindUntenFest),
      AnkerGelesen(o.AnkerGelesen),
      AnkerErgaenzt(o.AnkerErgaenzt),
      ErgaenzterAnker(o.ErgaenzterAnker),
      VorgabeAnker(o.VorgabeAnker),
      TypOffen(o.TypOffen),
      StufeOffen(o.StufeOffen) {
  PKE.reserve(o.PKE.size());
  for (const auto& a : o.PKE) PKE.push_back(BauteilKopie(*a));
}

std::unique_ptr<TFertigteilEJ> TFertigteilEJ::Clone() const {
  return std::make_unique<TFertigteilEJ>(*this, KopieTag{});
}

bool TFertigteilEJ::WindUntenMoeglich(const TEinspannAnker& EJ) const {
  return GetHoehe() / 2 + EJ.GetPosY() - EJ.GetProfilBetonAbstand() >= GetDecke();
}

bool TFertigteilEJ::WindUntenMoeglich() const {
  return std::any_of(PKE.begin(), PKE.end(),
                     [this](const auto& a) { return WindUntenMoeglich(*a); });
}

bool TFertigteilEJ::WindUntenStrittig() const {
  return WindUntenMoeglich() && !std::all_of(PKE.begin(), PKE.end(), [this](const auto& a) {
           return WindUntenMoeglich(*a);
         });
}

namespace {

// The largest of the nine; one that cannot be computed counts as infinite.
float GroessteAuslastung(const std::array<float, 9>& u) {
  float m = -std::numeric_limits<float>::infinity();
  for (const float v : u) {
    if (v != v) return std::numeric_limits<float>::infinity();
    m = std::max(m, v);
  }
  return m;
}

}  // namespace

bool TFertigteilEJ::WindUntenWirkt(const TEinspannAnker& EJ) const {
  if (!WindInnenUnten) return false;
  if (WindUntenFest || !WindUntenStrittig()) return true;
  // The anchors disagree: whichever case is worse for EJ.
  const auto fall = [&](bool mit) {
    TFertigteilEJ k(*this, KopieTag{});
    k.WindUntenFest = true;
    k.WindInnenUnten = mit;
    return GroessteAuslastung(k.Auslastungen(EJ, k.Auswerten(EJ)));
  };
  return !(fall(false) > fall(true));
}

void TFertigteilEJ::Neuberechnen() {
  if (!WindUntenMoeglich()) SetWindInnenUnten(false);
}

// x before y.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::unique_ptr<TEinspannAnker> TFertigteilEJ::NeuerAnker(float X, float Y) const {
  auto a = std::make_unique<TEinspannAnker>();
  a->SetPosX(X);
  a->SetPosY(Y);
  return a;
}

float TFertigteilEJ::HolmBezugY() const {
  if (PKE.empty()) return 0;
  float y = PKE.front()->GetPosY();
  for (const auto& a : PKE) y = std::min(y, a->GetPosY());
  return y;
}

// --- Set-up ------------------------------------------------------------------

namespace {

// The outermost two anchors, the ones that carry the panel (the loads go to
// them by the lever rule): the leftmost (largest PosX) and the rightmost,
// wherever they stand in the list. Nothing with fewer than two anchors.
std::optional<std::pair<std::size_t, std::size_t>> AeussereAnker(
    const std::vector<std::unique_ptr<TEinspannAnker>>& PKE) {
  if (PKE.size() < 2) return std::nullopt;
  const auto [rechts, links] =
      std::minmax_element(PKE.begin(), PKE.end(),
                          [](const auto& a, const auto& b) { return a->GetPosX() < b->GetPosX(); });
  return std::pair{static_cast<std::size_t>(links - PKE.begin()),
                   static_cast<std::size_t>(rechts - PKE.begin())};
}

}  // namespace

void TFertigteilEJ::SetBreite(float NeuBreite) {
  TFertigteil::SetBreite(NeuBreite);
  const float x = GetBreite() / 2 - GetBreite() / 5;
  if (PKE.size() == 1) PKE[0]->SetPosX(x);
  const auto aussen = AeussereAnker(PKE);
  if (!aussen) return;
  const auto [links, rechts] = *aussen;
  // The others keep their places relative to the outer two: the same share
  // of the way between them, measured from the middle between them, so that
  // a panel and its mirror image come out mirrored to the last bit.
  // Every anchor at an outermost place goes to its edge exactly, whichever
  // of them the list holds first.
  const float xLinks = PKE[links]->GetPosX();
  const float xRechts = PKE[rechts]->GetPosX();
  const float mitte = (xLinks + xRechts) / 2;
  const float halb = (xLinks - xRechts) / 2;
  for (std::size_t i = 0; i < PKE.size(); ++i) {
    const float alt = PKE[i]->GetPosX();
    if (halb > 0 && alt == xLinks) {
      PKE[i]->SetPosX(x);
    } else if (halb > 0 && alt == xRechts) {
      PKE[i]->SetPosX(-x);
    } else if (i != links && i != rechts) {
      PKE[i]->SetPosX(halb > 0 ? x * ((alt - mitte) / halb) : 0.0f);
    }
  }
  PKE[links]->SetPosX(x);
  PKE[rechts]->SetPosX(-x);
}

void TFertigteilEJ::SetHoehe(float NeuHoehe) {
  if (NeuHoehe < GetHoehe()) {
    if (PKE.size() == 1) PKE[0]->SetPosY(0);
    const std::vector<std::size_t> tragend = TragendeAnker();
    if (!tragend.empty()) {
      // The carrying anchors (every one at an outermost PosX) go to
      // mid-height; the others keep their heights relative to the middle
      // between the two sides, within the reach the new height leaves them.
      // Each side's height is the mean of its anchors', summed in the order
      // of their heights: no list order and no side decides.
      const auto [l, r] = LastAnker();
      const auto seite = [&](float x) {
        std::vector<float> y;
        for (const std::size_t i : tragend) {
          if (PKE[i]->GetPosX() == x) y.push_back(PKE[i]->GetPosY());
        }
        if (y.empty()) return 0.0f;
        std::sort(y.begin(), y.end());
        float summe = 0;
        for (const float v : y) summe += v;
        return summe / static_cast<float>(y.size());
      };
      const float mitte = (seite(PKE[l]->GetPosX()) + seite(PKE[r]->GetPosX())) / 2;
      for (std::size_t i = 0; i < PKE.size(); ++i) {
        if (std::find(tragend.begin(), tragend.end(), i) != tragend.end()) continue;
        TEinspannAnker& a = *PKE[i];
        const float reichweite = std::max(0.0f, NeuHoehe / 2 - a.GetMinPosY());
        a.SetPosY(std::clamp(a.GetPosY() - mitte, -reichweite, reichweite));
      }
      for (const std::size_t i : tragend) PKE[i]->SetPosY(0);
    }
  }
  TFertigteil::SetHoehe(NeuHoehe);
}

void TFertigteilEJ::SetAbstand(float NeuAbstand) {
  TFertigteil::SetAbstand(NeuAbstand);
  for (auto& a : PKE) a->SetLuftschicht(GetAbstand());
}

void TFertigteilEJ::SetAnkerPosY(float Y) {
  for (auto& a : PKE) a->SetPosY(Y);
  SetHolmHoehe(GetHoehe() / 2 - HolmBezugY() + GelaenderHoehe);
}

void TFertigteilEJ::SetHolmHoehe(float H) {
  HolmHoehe = H;
  GelaenderHoehe = HolmBezugY() + H - GetHoehe() / 2;
}

void TFertigteilEJ::SetGelaenderHoehe(float G) {
  GelaenderHoehe = G;
  HolmHoehe = GetHoehe() / 2 - HolmBezugY() + G;
}

float TFertigteilEJ::GetDruckpunktBewehrungAbstand() const {
  return PKE.empty() ? 0.0f : PKE[0]->GetDruckpunktBewehrungAbstand();
}

void TFertigteilEJ::MaszeUebernehmen(const std::string& Name, const TFertigteilEJ& FT) {
  PlattenName = Name;
  SetBreite(FT.GetBreite());
  SetHoehe(FT.GetHoehe());
  SetDicke(FT.GetDicke());
  SetAbstand(FT.GetAbstand());
  SetDecke(FT.GetDecke());
  SetWandBeton(FT.GetWandBeton());
  SetGebaeudehoehe(FT.GetGebaeudehoehe());
  SetWindLastZone(FT.GetWindLastZone());
  SetGelaendeart(FT.GetGelaendeart());
  Set_q_p(FT.Get_q_p());
  SetWandverhaeltnis(FT.GetWandverhaeltnis());
  SetWandseiteDruck(FT.GetWandseiteDruck());
  SetWandseiteSog(FT.GetWandseiteSog());
  Set_c_pe1_Sog(FT.Get_c_pe1_Sog());
  Set_c_pe1_Druck(FT.Get_c_pe1_Druck());
  SetRiemchenWichte(FT.GetRiemchenWichte());
  SetRiemchenDicke(FT.GetRiemchenDicke());
  SetLage(FT.GetLage());
  SetEigenlast(FT.GetEigenlast());
  SetZusatzLast(FT.GetZusatzLast());
  SetZusatzWindDruck(FT.GetZusatzWindDruck());
  SetZusatzWindSog(FT.GetZusatzWindSog());
  SetWindInnenOben(FT.GetWindInnenOben());
  SetWindInnenUnten(FT.GetWindInnenUnten());
  Form = FT.Form;
  const std::size_t n = std::min(PKE.size(), FT.PKE.size());
  for (std::size_t j = 0; j < n; ++j) {
    TEinspannAnker& a = *PKE[j];
    const TEinspannAnker& q = *FT.PKE[j];
    a.SetAnkertyp(q.GetAnkerTyp(true));
    a.SetLaststufe(q.GetLaststufe());
    a.SetPosX(q.GetPosX());
    a.SetPosY(q.GetPosY());
    a.MaszeSetzen(karvelo::IntText(q.DetailIndex));
    // Cover and stainless flag before the length: the shortest length the
    // anchor accepts depends on its embedment depth.
    a.SetBewehrungBetondeckung(q.GetBewehrungBetondeckung());
    a.SetBewehrung_Edelstahl(q.GetBewehrung_Edelstahl());
    a.SetLaenge(q.GetLaenge());
  }
  SetHolmLast(FT.GetHolmLast());
  SetHolmHoehe(FT.GetHolmHoehe());
  SetHolmWindUeberlagerung(FT.GetHolmWindUeberlagerung());
  SetGelaenderGewicht(FT.GetGelaenderGewicht());
  SetGelaenderGeschlossen(FT.GetGelaenderGeschlossen());
}

// --- Design loads per metre ------------------------------------------------------

float TFertigteilEJ::WindDruckProM2() const { return GetWindDruck() / (GetFlaeche() / 1e6f); }

float TFertigteilEJ::WindSogProM2() const { return GetWindSog() / (GetFlaeche() / 1e6f); }

float TFertigteilEJ::Normalkraft_n_WSd(const TEinspannAnker& EJ) const {
  const float H = GetHoehe();
  const float wD = std::fabs(WindDruckProM2());
  const float wS = std::fabs(WindSogProM2());
  const float c = (H / 2 - EJ.GetPosY()) / 1000;
  const float d = (H - Decke) / 1000 - c;
  float n = 1.5f * wS * H / 1000;
  if (WindInnenOben) n += 1.5f * wD * c;
  if (WindUntenWirkt(EJ)) n += 1.5f * wD * std::fabs(d);
  if (GelaenderGeschlossen && GelaenderHoehe > 0) {
    n += 1.5f * wS * GelaenderHoehe / 1000;
    if (WindInnenOben) n += 1.5f * wD * GelaenderHoehe / 1000;
  }
  return n;
}

float TFertigteilEJ::Normalkraft_n_WDd(const TEinspannAnker& EJ) const {
  const float H = GetHoehe();
  const float wD = std::fabs(WindDruckProM2());
  const float wS = std::fabs(WindSogProM2());
  const float c = (H / 2 - EJ.GetPosY()) / 1000;
  const float d = (H - Decke) / 1000 - c;
  float n = 1.5f * wD * H / 1000;
  if (WindInnenOben) n += 1.5f * wS * c;
  if (WindUntenWirkt(EJ)) n += 1.5f * wS * std::fabs(d);
  if (GelaenderGeschlossen && GelaenderHoehe > 0) {
    n += 1.5f * wD * GelaenderHoehe / 1000;
    if (WindInnenOben) n += 1.5f * wS * GelaenderHoehe / 1000;
  }
  return -n;
}

float TFertigteilEJ::Normalkraft_n_qd(const TEinspannAnker&) const { return 1.5f * HolmLast; }

float TFertigteilEJ::Querkraft_Hebelverhaeltnis() const {
  if (!LastverteilungMoeglich()) return 1;
  const float xs = GetSchwerpunkt().X;
  const auto [a, b] = LastAnker();
  const float xa = PKE[a]->GetPosX();
  const float xb = PKE[b]->GetPosX();
  return std::max(std::fabs(xa - xs), std::fabs(xb - xs)) / (xa - xb);
}

float TFertigteilEJ::Gewicht_gd() const { return GetGewicht() / (GetBreite() / 1000) * kGammaG; }

float TFertigteilEJ::Eigenlast_Anteil_d() const {
  return GroessterAnteil(kGammaG * GetEigenlast());
}

float TFertigteilEJ::Querkraft_v_ZGd() const {
  if (!(GetBreite() > 0)) return 0;
  return Gewicht_gd() * Querkraft_Hebelverhaeltnis();
}

float TFertigteilEJ::Querkraft_v_ZV1d() const { return 0; }

float TFertigteilEJ::Biegemoment_m_yGd(const TEinspannAnker& EJ) const {
  const float zs = GetSchwerpunkt().Z;
  return (GetAbstand() - zs + EJ.GetDruckpunktAbstand()) * Querkraft_v_ZGd() / 1000;
}

float TFertigteilEJ::Biegemoment_m_yqd(const TEinspannAnker& EJ) const {
  return (HolmHoehe - EJ.GetProfilBetonAbstand()) * 1.5f / 1000 * HolmLast;
}

float TFertigteilEJ::Biegemoment_m_yWSd(const TEinspannAnker& EJ) const {
  const float H = GetHoehe();
  const float wD = WindDruckProM2();
  const float wS = WindSogProM2();
  const float p = EJ.GetProfilBetonAbstand();
  const float y0 = EJ.GetPosY();
  const float s = Decke;
  const float c = (H / 2 - y0) / 1000;
  const float d = (H - s) / 1000 - c;
  float m = (p + y0) * 1.5f * H / 1000 * wS / 1000;
  if (WindInnenOben) m += (c / 2 - p / 1000) * std::fabs(wD) * c * 1.5f;
  if (WindUntenWirkt(EJ)) m -= (p / 1000 + s / 1000 + d / 2) * std::fabs(wD) * d * 1.5f;
  if (GelaenderGeschlossen && GelaenderHoehe > 0) {
    const float L = HolmHoehe - p - GelaenderHoehe / 2;
    m += L * std::fabs(wS) * 1.5f * GelaenderHoehe / 1000 / 1000;
    if (WindInnenOben) m += L * std::fabs(wD) * GelaenderHoehe / 1000 * 1.5f / 1000;
  }
  return m;
}

float TFertigteilEJ::Biegemoment_m_yWDd(const TEinspannAnker& EJ) const {
  const float H = GetHoehe();
  const float wD = WindDruckProM2();
  const float wS = WindSogProM2();
  const float p = EJ.GetProfilBetonAbstand();
  const float y0 = EJ.GetPosY();
  const float s = Decke;
  const float c = (H / 2 - y0) / 1000;
  const float d = (H - s) / 1000 - c;
  float m = (p + y0) * 1.5f * H / 1000 * wD / 1000;
  if (WindInnenOben) m += (c / 2 - p / 1000) * c * wS * 1.5f;
  if (WindUntenWirkt(EJ)) m -= (p / 1000 + s / 1000 + d / 2) * d * wS * 1.5f;
  if (GelaenderGeschlossen && GelaenderHoehe > 0) {
    const float L = HolmHoehe - p - GelaenderHoehe / 2;
    m -= L * 1.5f * wD * GelaenderHoehe / 1000 / 1000;
    if (WindInnenOben) m += L * GelaenderHoehe / 1000 * wS * 1.5f / 1000;
  }
  return m;
}

float TFertigteilEJ::Biegemoment_m_iGd(const TEinspannAnker& EJ) const {
  const float B = GetBreite();
  const float i = EJ.GetBewehrungAbstand();
  const float ci = EJ.GetBewehrungBetondeckung();
  const float zs = GetSchwerpunkt().Z;
  const float eigen = B > 0 ? Gewicht_gd() * (-zs - i / 2 - ci) / 1000 : 0.0f;
  return eigen + (GetLage() - GetAbstand() - ci - i / 2) * kGammaG * GetEigenlast() / 1000;
}

float TFertigteilEJ::Biegemoment_m_iqd(const TEinspannAnker& EJ) const {
  return Biegemoment_m_yqd(EJ);
}

float TFertigteilEJ::Biegemoment_m_iWSd(const TEinspannAnker& EJ) const {
  return Biegemoment_m_yWSd(EJ);
}

float TFertigteilEJ::Biegemoment_m_iWDd(const TEinspannAnker& EJ) const {
  return Biegemoment_m_yWDd(EJ);
}

// --- Distribution onto the anchors ------------------------------------------------

std::array<std::size_t, 2> TFertigteilEJ::LastAnker() const {
  std::size_t a = 0, b = 0;
  for (std::size_t i = 1; i < PKE.size(); ++i) {
    if (PKE[i]->GetPosX() > PKE[a]->GetPosX()) a = i;
    if (PKE[i]->GetPosX() < PKE[b]->GetPosX()) b = i;
  }
  // All at one PosX: the first two.
  if (a == b && PKE.size() > 1) b = a == 0 ? 1 : 0;
  return {a, b};
}

std::vector<std::size_t> TFertigteilEJ::TragendeAnker() const {
  std::vector<std::size_t> r;
  if (PKE.size() < 2) return r;
  const auto [a, b] = LastAnker();
  const float xa = PKE[a]->GetPosX(), xb = PKE[b]->GetPosX();
  for (std::size_t i = 0; i < PKE.size(); ++i) {
    const float x = PKE[i]->GetPosX();
    if (x == xa || x == xb) r.push_back(i);
  }
  // A place that is no number matches nothing: the two that stand for it.
  if (r.size() < 2) r = {std::min(a, b), std::max(a, b)};
  return r;
}

bool TFertigteilEJ::LastverteilungMoeglich() const {
  if (PKE.size() < 2) return false;
  const auto [a, b] = LastAnker();
  const float dx = PKE[a]->GetPosX() - PKE[b]->GetPosX();
  return dx > 0 && std::isfinite(dx);
}

float TFertigteilEJ::StarrVerhaeltnis() const {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  if (!LastverteilungMoeglich()) return nan;
  const double xs = GetSchwerpunkt().X;
  const auto n = static_cast<double>(PKE.size());
  double mitte = 0;
  for (const auto& e : PKE) mitte += e->GetPosX();
  mitte /= n;
  double quadrate = 0;
  for (const auto& e : PKE) quadrate += (e->GetPosX() - mitte) * (e->GetPosX() - mitte);
  // A rigid panel on equally stiff anchors: each takes the mean share plus
  // what the moment of the load about the anchors' centre gives it.
  double starr = -std::numeric_limits<double>::infinity();
  for (const auto& e : PKE) {
    starr = std::max(starr, 1 / n + (xs - mitte) * (e->GetPosX() - mitte) / quadrate);
  }
  if (!(starr > 0) || !std::isfinite(starr)) return nan;
  return static_cast<float>(Querkraft_Hebelverhaeltnis() / starr);
}

std::vector<float> TFertigteilEJ::Anker_LastVerteilung(float Belastung, int32_t /*Art*/) const {
  std::vector<float> r(PKE.size(), 0.0f);
  const float Last = Belastung * GetBreite() / 1000;
  if (PKE.size() < 2) {
    if (!r.empty()) r[0] = Last;
    return r;
  }
  const auto [a, b] = LastAnker();
  if (!LastverteilungMoeglich()) {
    // No lever: each anchor that carries takes the whole load.
    for (const std::size_t i : TragendeAnker()) r[i] = Last;
    return r;
  }
  const float xs = GetSchwerpunkt().X;
  const float xa = PKE[a]->GetPosX();
  const float xb = PKE[b]->GetPosX();
  // Lever rule: each side carries the share that lies on the other side's
  // lever about the centre of gravity, with its sign: a centre of gravity
  // beyond one side pulls the other (a negative share). Each by its own
  // lever, neither as the total minus the other: a panel and its mirror
  // image get the same numbers to the last digit.
  const float ra = Last * (xs - xb) / (xa - xb);
  const float rb = Last * (xa - xs) / (xa - xb);
  // Anchors that stand at one outermost PosX each carry that side's whole
  // share: which of them would carry it more is not known (their
  // stiffnesses are not in the data), and every anchor is checked with the
  // larger share anyway. So no anchor's share depends on the order of the
  // list.
  for (std::size_t i = 0; i < PKE.size(); ++i) {
    const float x = PKE[i]->GetPosX();
    if (x == xa) r[i] = ra;
    if (x == xb) r[i] = rb;
  }
  return r;
}

float TFertigteilEJ::GroessterAnteil(float Belastung) const {
  const std::vector<float> r = Anker_LastVerteilung(Belastung, 0);
  if (r.empty()) return 0;
  if (r.size() < 2) return r.front();
  const auto [a, b] = LastAnker();
  return std::fabs(r[b]) > std::fabs(r[a]) ? r[b] : r[a];
}

float TFertigteilEJ::Get_N_WSd(const TEinspannAnker& EJ) const {
  return GroessterAnteil(Normalkraft_n_WSd(EJ));
}

float TFertigteilEJ::Get_N_WDd(const TEinspannAnker& EJ) const {
  return GroessterAnteil(Normalkraft_n_WDd(EJ));
}

float TFertigteilEJ::Get_N_qd(const TEinspannAnker& EJ) const {
  return GroessterAnteil(Normalkraft_n_qd(EJ));
}

float TFertigteilEJ::Get_V_ZGd() const {
  return Eigenlast_Anteil_d() + Querkraft_v_ZGd() * GetBreite() / 1000;
}

float TFertigteilEJ::Get_V_ZV1d() const { return GroessterAnteil(Querkraft_v_ZV1d()); }

float TFertigteilEJ::Get_M_yGd(const TEinspannAnker& EJ) const {
  return (EJ.GetDruckpunktAbstand() + GetLage()) * Eigenlast_Anteil_d() / 1000 +
         Biegemoment_m_yGd(EJ) * GetBreite() / 1000;
}

float TFertigteilEJ::Get_M_yqd(const TEinspannAnker& EJ) const {
  return GroessterAnteil(Biegemoment_m_yqd(EJ));
}

float TFertigteilEJ::Get_M_yWSd(const TEinspannAnker& EJ) const {
  return GroessterAnteil(Biegemoment_m_yWSd(EJ));
}

float TFertigteilEJ::Get_M_yWDd(const TEinspannAnker& EJ) const {
  return GroessterAnteil(Biegemoment_m_yWDd(EJ));
}

float TFertigteilEJ::Get_M_iGd(const TEinspannAnker& EJ) const {
  return GroessterAnteil(Biegemoment_m_iGd(EJ));
}

float TFertigteilEJ::Get_M_iqd(const TEinspannAnker& EJ) const {
  return GroessterAnteil(Biegemoment_m_iqd(EJ));
}

float TFertigteilEJ::Get_M_iWSd(const TEinspannAnker& EJ) const {
  return GroessterAnteil(Biegemoment_m_iWSd(EJ));
}

float TFertigteilEJ::Get_M_iWDd(const TEinspannAnker& EJ) const {
  return GroessterAnteil(Biegemoment_m_iWDd(EJ));
}

TFertigteilEJ::TCharakteristischeLasten TFertigteilEJ::CharakteristischeLasten(
    const TEinspannAnker& EJ) const {
  TCharakteristischeLasten k;
  k.Eigengewicht = {0, Get_V_ZGd() / kGammaG, Get_M_yGd(EJ) / kGammaG, Get_M_iGd(EJ) / kGammaG};
  k.Winddruck = {Get_N_WDd(EJ) / kGammaQ, 0, Get_M_yWDd(EJ) / kGammaQ, Get_M_iWDd(EJ) / kGammaQ};
  k.Windsog = {Get_N_WSd(EJ) / kGammaQ, 0, Get_M_yWSd(EJ) / kGammaQ, Get_M_iWSd(EJ) / kGammaQ};
  k.Holmlast = {Get_N_qd(EJ) / kGammaQ, 0, Get_M_yqd(EJ) / kGammaQ, Get_M_iqd(EJ) / kGammaQ};
  k.Vertikallast = {0, Get_V_ZV1d() / kGammaG, 0, 0};
  return k;
}
