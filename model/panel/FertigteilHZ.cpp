#include "model/panel/FertigteilHZ.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/Text.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZTeile.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"

namespace hz = karvelo::hz;
using karvelo::Contains;

namespace {

// The panel's width and height, mm.
struct Plattenflaeche {
  float B = 0, H = 0;
};

// A pair of new companion parts moved to where their own bounds hold:
// their minimum distance from the side edges and from each other, from the
// top and the bottom edge (parts on the edge itself excepted) and, for
// upper parts of an "A" hanger, below its head. The place of the parts
// they replace may suit those parts' smaller minima only. Each part keeps
// its own distance from its side edge where that holds (with unsymmetric
// loads the second part stands where the user put it); both keep one
// height.
// Kopf1, Kopf2: the hangers whose heads the parts stay below (each part its
// own hanger's), or null.
void Einpassen(TBauteil& erstes, TBauteil& zweites, Plattenflaeche Platte,
               const THaengezuganker* Kopf1, const THaengezuganker* Kopf2, bool gespiegelt) {
  const float B = Platte.B, H = Platte.H;
  // Each part by its own minima (each is sized for its own loads); a
  // mirrored pair (symmetric loads) stays mirrored, by the larger ones.
  float mX1 = erstes.GetMinPosX(), mX2 = zweites.GetMinPosX();
  if (gespiegelt) mX1 = mX2 = std::max(mX1, mX2);
  const float mY = std::max(erstes.GetMinPosY(), zweites.GetMinPosY());
  erstes.SetPosX(std::min(std::max(erstes.GetPosX(), mX1), B / 2 - mX1));
  if (gespiegelt) {
    zweites.SetPosX(-erstes.GetPosX());
  } else {
    zweites.SetPosX(std::max(std::min(zweites.GetPosX(), -mX2), -(B / 2 - mX2)));
  }
  if (hz::AmRand(erstes)) return;
  float y = std::min(std::max(erstes.GetPosY(), -H / 2 + mY), H / 2 - mY);
  for (const THaengezuganker* kopf : {Kopf1, Kopf2}) {
    if (kopf != nullptr && Contains(kopf->GetAnkerTyp(true), "A")) {
      y = std::min(y, kopf->GetPosY() + kopf->GetHoehe() - mY);
    }
  }
  erstes.SetPosY(y);
  zweites.SetPosY(y);
}

// The highest place of the upper supports: their distance from the top
// edge and below an "A" hanger's head, by the larger minimum of the two
// (both stand at one height).
float ObenGrenze(const TBauteil& o1, const TBauteil& o2, float H, const THaengezuganker& h1,
                 const THaengezuganker& h2) {
  float y = H / 2 - std::max(o1.GetMinPosY(), o2.GetMinPosY());
  // Each part below its own hanger's head.
  for (const auto& [o, h] : {std::pair{&o1, &h1}, std::pair{&o2, &h2}}) {
    if (Contains(h->GetAnkerTyp(true), "A"))
      y = std::min(y, h->GetPosY() + h->GetHoehe() - o->GetMinPosY());
  }
  return y;
}

// The pairs of companion parts keep their vertical distance (both
// minimum distances, upper above lower): the upper pair (oben) goes up as
// far as the top edge and an "A" hanger's head allow, or the lower pair
// down as far as the bottom edge allows. Parts on an edge stay. True when
// a part moved.
bool Wegruecken(TBauteil& o1, TBauteil& o2, TBauteil& u1, TBauteil& u2, bool oben, float H,
                const THaengezuganker& h1, const THaengezuganker& h2) {
  const float abstand = hz::StuetzenAbstandMin(o1, o2, u1, u2);
  if (!(o1.GetPosY() - u1.GetPosY() < abstand)) return false;
  if (oben) {
    if (hz::AmRand(o1)) return false;
    const float y = std::min(u1.GetPosY() + abstand, ObenGrenze(o1, o2, H, h1, h2));
    if (!(y > o1.GetPosY())) return false;
    o1.SetPosY(y);
    o2.SetPosY(y);
    return true;
  }
  if (hz::AmRand(u1)) return false;
  const float y =
      std::max(o1.GetPosY() - abstand, -H / 2 + std::max(u1.GetMinPosY(), u2.GetMinPosY()));
  if (!(y < u1.GetPosY())) return false;
  u1.SetPosY(y);
  u2.SetPosY(y);
  return true;
}

// The loads typed for a support, kN: they belong to its place, whatever
// the part standing there.
struct Stuetzlast {
  float G = 0, WD = 0, WS = 0;
};

Stuetzlast LastVon(const TBauteil& t) {
  return {t.GetDrucklast(), t.GetWindDruck(), t.GetWindSog()};
}

void LastSetzen(TBauteil& t, Stuetzlast l) {
  t.SetDrucklast(l.G);
  t.SetWindDruck(l.WD);
  t.SetWindsog(l.WS);
}

}  // namespace

TFertigteilHZ::TFertigteilHZ(Detailnamen Namen)
    : benennung_(Namen),
      pkh1_(std::make_unique<THaengezuganker>(Namen)),
      pkh2_(std::make_unique<THaengezuganker>(Namen)),
      dzo1_(std::make_unique<TDruckZugAnker>(Namen)),
      dzo2_(std::make_unique<TDruckZugAnker>(Namen)),
      dzu1_(std::make_unique<TDruckZugAnker>(Namen)),
      dzu2_(std::make_unique<TDruckZugAnker>(Namen)) {
  SetWandBeton("C20/25");
  BauteilNeuSetzen(karvelo::Plattenhoehe{0}, karvelo::Plattenbreite{0});
  Ankerlasten();
  pkh1_->GesetzteLast = "22,0";
  pkh2_->GesetzteLast = "22,0";
  pkh1_->MaszeSetzen("");
  pkh2_->MaszeSetzen("");
  dzo1_->MaszeSetzen("");
  dzo2_->MaszeSetzen("");
  for (TBauteil* u : {dzu1_.get(), dzu2_.get()}) {
    u->MaszeSetzen("3");
    u->MaszeSetzen("PK-DZA-3,5");
  }
  BauteilNeuSetzen(karvelo::Plattenhoehe{0}, karvelo::Plattenbreite{0});
  Ankerlasten();
}

TFertigteilHZ::~TFertigteilHZ() = default;

TFertigteilHZ::TFertigteilHZ(const TFertigteilHZ& o, KopieTag)
    : TFertigteil(o),
      ZusVerbindungen(o.ZusVerbindungen),
      benennung_(o.benennung_),
      pkh1_(BauteilKopie(*o.pkh1_)),
      pkh2_(BauteilKopie(*o.pkh2_)),
      dzo1_(o.dzo1_->Clone()),
      dzo2_(o.dzo2_->Clone()),
      dzu1_(o.dzu1_->Clone()),
      dzu2_(o.dzu2_->Clone()),
      ZusPlattenIndex(o.ZusPlattenIndex),
      ZusPlattenName(o.ZusPlattenName),
      ZusatzFaelle(o.ZusatzFaelle),
      ZusatzMassgebend(o.ZusatzMassgebend),
      PaarFall(o.PaarFall),
      ZusatzHinweis(o.ZusatzHinweis),
      lastenImBereich_(o.lastenImBereich_),
      Weitergabe(o.Weitergabe),
      MaxFuge(o.MaxFuge),
      LastenSymmetrisch(o.LastenSymmetrisch) {}

void TFertigteilHZ::BenennungSetzen(Detailnamen Namen) {
  benennung_ = Namen;
  for (TBauteil* t : {static_cast<TBauteil*>(pkh1_.get()), static_cast<TBauteil*>(pkh2_.get()),
                      dzo1_.get(), dzo2_.get(), dzu1_.get(), dzu2_.get()})
    t->Benennung = Namen;
}

std::unique_ptr<TFertigteilHZ> TFertigteilHZ::Clone() const {
  return std::make_unique<TFertigteilHZ>(*this, KopieTag{});
}

std::unique_ptr<TBauteil>& TFertigteilHZ::Platz(int32_t Zeile) {
  switch (Zeile) {
    case kDZo1:
      return dzo1_;
    case kDZo2:
      return dzo2_;
    case kDZu1:
      return dzu1_;
    case kDZu2:
      return dzu2_;
    default:
      throw std::out_of_range("no companion part in this row");
  }
}

TBauteil& TFertigteilHZ::Bauteil(int32_t Zeile) {
  return const_cast<TBauteil&>(static_cast<const TFertigteilHZ&>(*this).Bauteil(Zeile));
}

const TBauteil& TFertigteilHZ::Bauteil(int32_t Zeile) const {
  switch (Zeile) {
    case kPKH1:
      return *pkh1_;
    case kPKH2:
      return *pkh2_;
    case kDZo1:
      return *dzo1_;
    case kDZo2:
      return *dzo2_;
    case kDZu1:
      return *dzu1_;
    case kDZu2:
      return *dzu2_;
    default:
      throw std::out_of_range("part row outside 0 to 5");
  }
}

bool TFertigteilHZ::AmRand(int32_t Zeile) const { return hz::AmRand(Bauteil(Zeile)); }

std::vector<int32_t> TFertigteilHZ::RandteileAnsRand() {
  std::vector<int32_t> bewegt;
  const float H = GetHoehe();
  for (int32_t z = kDZo1; z <= kDZu2; ++z) {
    TBauteil& t = Bauteil(z);
    const float rand = z <= kDZo2 ? H / 2 : -H / 2;
    if (!hz::AmRand(t) || t.GetPosY() == rand) continue;
    t.SetPosY(rand);
    bewegt.push_back(z);
  }
  return bewegt;
}

float TFertigteilHZ::HaengerHoehe() const { return pkh1_->GetHoehe(); }

// --- Size ----------------------------------------------------------------------

void TFertigteilHZ::SetBreite(float NeuBreite) {
  const float alt = GetBreite();
  TFertigteil::SetBreite(NeuBreite);
  BauteilNeuSetzen(karvelo::Plattenhoehe{GetHoehe()}, karvelo::Plattenbreite{alt});
}

void TFertigteilHZ::SetHoehe(float NeuHoehe) {
  const float alt = GetHoehe();
  TFertigteil::SetHoehe(NeuHoehe);
  BauteilNeuSetzen(karvelo::Plattenhoehe{alt}, karvelo::Plattenbreite{GetBreite()});
}

void TFertigteilHZ::SetDicke(float NeuDicke) {
  TFertigteil::SetDicke(NeuDicke);
  for (TBauteil* u : {dzu1_.get(), dzu2_.get()}) {
    if (auto* v = dynamic_cast<TVerdollung*>(u)) v->SetPosZ(GetDicke() / 2);
  }
  // A wind anchor's tube runs through the whole panel and its plate sits at
  // mid-thickness: both follow the new thickness, the type stays.
  for (TBauteil* t : {dzo1_.get(), dzo2_.get(), dzu1_.get(), dzu2_.get()}) {
    if (auto* w = dynamic_cast<TWindAnker*>(t)) {
      w->Masze(GetDicke(), karvelo::IntText(w->DetailIndex));
    }
  }
}

void TFertigteilHZ::SetAbstand(float NeuAbstand) {
  TFertigteil::SetAbstand(NeuAbstand);
  for (int32_t z = kPKH1; z <= kDZu2; ++z) Bauteil(z).SetLuftschicht(GetAbstand());
}

// --- Neighbours ----------------------------------------------------------------

void TFertigteilHZ::SetZusPlatte(int32_t Index, const std::string& Name) {
  ZusPlattenIndex = Index;
  ZusPlattenName = Name;
  if (Index < 0) {
    ZusatzFaelle.clear();
    ZusatzMassgebend = -1;
    PaarFall = {-1, -1};
    ZusatzHinweis = {};
    Weitergabe.clear();
  }
}

std::array<bool, 3> TFertigteilHZ::ZusPlatteLoesen() {
  SetZusPlatte(-1, "");
  const std::array<bool, 3> weg = {!std::isfinite(GetZusatzLast()),
                                   !std::isfinite(GetZusatzWindDruck()),
                                   !std::isfinite(GetZusatzWindSog())};
  if (weg[0]) SetZusatzLast(0);
  if (weg[1]) SetZusatzWindDruck(0);
  if (weg[2]) SetZusatzWindSog(0);
  return weg;
}

void TFertigteilHZ::SetVerbindung(int32_t Index) {
  if (Index >= 0 &&
      std::find(ZusVerbindungen.begin(), ZusVerbindungen.end(), Index) == ZusVerbindungen.end()) {
    ZusVerbindungen.push_back(Index);
  }
  for (std::size_t i = ZusVerbindungen.size(); i-- > 1;) {
    if (ZusVerbindungen[i] == -1)
      ZusVerbindungen.erase(ZusVerbindungen.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void TFertigteilHZ::VerbindungLoesen(int32_t Index) {
  const auto it = std::find(ZusVerbindungen.begin(), ZusVerbindungen.end(), Index);
  if (it != ZusVerbindungen.end()) *it = -1;
}

void TFertigteilHZ::VerbindungSortiert(const std::vector<int32_t>& NeuIndex) {
  const auto n = static_cast<int64_t>(NeuIndex.size());
  for (int32_t& e : ZusVerbindungen) {
    if (e < 0) continue;
    e = e < n ? NeuIndex[static_cast<std::size_t>(e)] : -1;
  }
}

void TFertigteilHZ::SetLastenSymmetrisch(bool Sym) {
  LastenSymmetrisch = Sym;
  if (!Sym) return;
  pkh2_->SetPosX(-pkh1_->GetPosX());
  dzo2_->SetPosX(-dzo1_->GetPosX());
  dzu2_->SetPosX(-dzu1_->GetPosX());
}

// --- Placement -------------------------------------------------------------------

std::array<float, 6> TFertigteilHZ::Randabstaende(Breitenwechsel Wechsel) const {
  const float AlteBreite = Wechsel.Alt, NeueBreite = Wechsel.Neu;
  // A part keeps its distance from its side edge unless that would put it
  // beyond the centre line or nearer than 50 mm to the edge.
  const auto halten = [NeueBreite](float e) { return e > NeueBreite / 2 || e < 50 ? 50.0f : e; };
  std::array<float, 6> e{};
  for (int32_t z = kPKH1; z <= kDZu2; z += 2) {
    const float erster = halten(AlteBreite / 2 - Bauteil(z).GetPosX());
    // Symmetric loads mirror the pair; unsymmetric ones keep the second
    // part where the user put it, the support loads being typed for it.
    const float zweiter =
        LastenSymmetrisch ? erster : halten(AlteBreite / 2 + Bauteil(z + 1).GetPosX());
    e[static_cast<std::size_t>(z)] = erster;
    e[static_cast<std::size_t>(z) + 1] = zweiter;
  }
  return e;
}

std::vector<std::pair<int32_t, float>> TFertigteilHZ::BreiteVerschiebt(float NeueBreite) const {
  const float B = GetBreite();
  std::vector<std::pair<int32_t, float>> teile;
  if (NeueBreite == B || B == 0) return teile;
  const std::array<float, 6> e = Randabstaende({.Alt = B, .Neu = NeueBreite});
  for (int32_t z = kPKH1; z <= kDZu2; ++z) {
    const float x = Bauteil(z).GetPosX();
    const float vorher = z % 2 == 0 ? B / 2 - x : B / 2 + x;
    if (e[static_cast<std::size_t>(z)] != vorher)
      teile.emplace_back(z, e[static_cast<std::size_t>(z)]);
  }
  return teile;
}

void TFertigteilHZ::BauteilNeuSetzen(karvelo::Plattenhoehe Hoehe, karvelo::Plattenbreite Breite) {
  const float AlteHoehe = Hoehe.Wert, AlteBreite = Breite.Wert;
  const float B = GetBreite(), H = GetHoehe();
  if (AlteBreite == 0) {
    const float n = static_cast<float>(karvelo::RoundHalfEven(B / 50.0f));
    const float x1 = B / 2 - 10 * n;
    pkh1_->SetPosX(x1);
    pkh2_->SetPosX(-x1);
    const float v = std::min(x1 + 150, B / 2 - 50);
    dzo1_->SetPosX(v);
    dzu1_->SetPosX(v);
    dzo2_->SetPosX(-v);
    dzu2_->SetPosX(-v);
  } else if (AlteBreite != B) {
    const std::array<float, 6> e = Randabstaende({.Alt = AlteBreite, .Neu = B});
    for (int32_t z = kPKH1; z <= kDZu2; ++z) {
      const float x = B / 2 - e[static_cast<std::size_t>(z)];
      Bauteil(z).SetPosX(z % 2 == 0 ? x : -x);
    }
  }

  if (AlteHoehe == 0) {
    const float hh = HaengerHoehe();
    pkh1_->SetPosY(H / 2 - hh + 50);
    pkh2_->SetPosY(H / 2 - hh + 50);
    const float yo =
        Contains(pkh1_->GetAnkerName(), "A") ? pkh1_->GetPosY() + hh - 150 : H / 2 - 150;
    dzo1_->SetPosY(yo);
    dzo2_->SetPosY(yo);
    dzu1_->SetPosY(-H / 2 + 150);
    dzu2_->SetPosY(-H / 2 + 150);
  } else if (AlteHoehe != H) {
    const float dh = AlteHoehe / 2 - pkh1_->GetPosY();
    pkh1_->SetPosY(H / 2 - dh);
    pkh2_->SetPosY(H / 2 - dh);
    const float d = AlteHoehe / 2 - dzo1_->GetPosY();
    for (TBauteil* o : {dzo1_.get(), dzo2_.get()}) o->SetPosY(hz::AmRand(*o) ? H / 2 : H / 2 - d);
    const float e = dzu1_->GetPosY() + AlteHoehe / 2;
    for (TBauteil* u : {dzu1_.get(), dzu2_.get()}) u->SetPosY(hz::AmRand(*u) ? -H / 2 : -H / 2 + e);
  }

  for (int32_t z = kPKH1; z <= kDZu2; ++z) Bauteil(z).SetLuftschicht(GetAbstand());
  for (TBauteil* u : {dzu1_.get(), dzu2_.get()}) {
    if (auto* v = dynamic_cast<TVerdollung*>(u)) v->SetPosZ(GetDicke() / 2);
  }
}

// --- Classes of the companion parts ----------------------------------------------

void TFertigteilHZ::BauteileInit(const std::string& O, const std::string& H, const std::string& U) {
  const float B = GetBreite(), Hp = GetHoehe(), D = GetDicke();
  const bool hA = Contains(H, "A");
  const bool typA = Contains(pkh1_->GetAnkerTyp(true), "A");
  // An "A" hanger's head reaches higher: upper supports above it move.
  const bool kopfNeu = hA && !typA;
  if (hA && !typA) {
    pkh1_->SetAnkertyp("PK-H1A");
    pkh2_->SetAnkertyp("PK-H1A");
  } else if (!hA && typA) {
    pkh1_->SetAnkertyp("PK-H1");
    pkh2_->SetAnkertyp("PK-H1");
  }

  // New parts take the places of the parts they replace: each its own
  // distance from its side edge, and with unsymmetric loads the loads
  // typed for that place (they are the support's loads, whatever its type).
  struct Platz {
    float X1 = 0, X2 = 0, Y = 0;
    Stuetzlast L1, L2;
  };
  const auto platz = [](const TBauteil& a, const TBauteil& b) {
    return Platz{a.GetPosX(), b.GetPosX(), a.GetPosY(), LastVon(a), LastVon(b)};
  };
  const auto einsetzen = [this](TBauteil& a, TBauteil& b, const Platz& p) {
    a.SetPosX(p.X1);
    b.SetPosX(p.X2);
    a.SetLuftschicht(GetAbstand());
    b.SetLuftschicht(GetAbstand());
    if (!LastenSymmetrisch) {
      LastSetzen(a, p.L1);
      LastSetzen(b, p.L2);
    }
  };

  // Upper pair.
  const Platz oben = platz(*dzo1_, *dzo2_);
  const float y0 = oben.Y;
  const auto obenY = [&]() {
    if (y0 != Hp / 2) return y0;
    return Contains(pkh1_->GetAnkerName(), "A") ? pkh1_->GetPosY() + HaengerHoehe() - 150
                                                : Hp / 2 - 150;
  };
  bool obenNeu = false;
  bool obenWind = false;
  if (Contains(O, "Z") && !hz::IstZahn(*dzo1_)) {
    dzo1_ = std::make_unique<TZahnhalteAnker>(benennung_);
    dzo2_ = std::make_unique<TZahnhalteAnker>(benennung_);
    const bool zw = O == "ZW";
    const float y = zw ? Hp / 2 : obenY();
    for (TBauteil* o : {dzo1_.get(), dzo2_.get()}) {
      if (zw) o->MaszeSetzen("6");
      o->SetPosY(y);
    }
    obenNeu = true;
  } else if (O == "WA" && !hz::IstWind(*dzo1_)) {
    dzo1_ = std::make_unique<TWindAnker>();
    dzo2_ = std::make_unique<TWindAnker>();
    dzo1_->Benennung = dzo2_->Benennung = benennung_;
    const float y = obenY();
    dzo1_->SetPosY(y);
    dzo2_->SetPosY(y);
    obenNeu = true;
    obenWind = true;
  } else if (Contains(O, "DS") && !hz::IstDZA(*dzo1_)) {
    dzo1_ = std::make_unique<TDruckZugAnker>(benennung_);
    dzo2_ = std::make_unique<TDruckZugAnker>(benennung_);
    const float y = obenY();
    dzo1_->SetPosY(y);
    dzo2_->SetPosY(y);
    obenNeu = true;
  }
  if (obenNeu) {
    einsetzen(*dzo1_, *dzo2_, oben);
    if (obenWind) {
      for (TBauteil* o : {dzo1_.get(), dzo2_.get()}) static_cast<TWindAnker*>(o)->Masze(D, "");
    }
  }

  // Lower pair.
  const Platz unten = platz(*dzu1_, *dzu2_);
  const float untenY = unten.Y != -Hp / 2 ? unten.Y : -Hp / 2 + 150;
  bool untenNeu = false;
  if (U == "VD" && !hz::IstDuebel(*dzu1_)) {
    for (auto* p : {&dzu1_, &dzu2_}) {
      auto v = std::make_unique<TVerdollung>(benennung_);
      v->SetPosY(-Hp / 2);
      v->SetPosZ(D / 2);
      *p = std::move(v);
    }
    untenNeu = true;
  } else if (Contains(U, "Z") && !hz::IstZahn(*dzu1_)) {
    for (auto* p : {&dzu1_, &dzu2_}) {
      auto z = std::make_unique<TZahnhalteAnker>(benennung_);
      z->MaszeSetzen("6");
      z->SetPosY(-Hp / 2);
      *p = std::move(z);
    }
    untenNeu = true;
  } else if (U == "WA" && !hz::IstWind(*dzu1_)) {
    for (auto* p : {&dzu1_, &dzu2_}) {
      auto w = std::make_unique<TWindAnker>();
      w->Benennung = benennung_;
      w->SetPosY(untenY);
      w->Masze(D, "");
      *p = std::move(w);
    }
    untenNeu = true;
  } else if (Contains(U, "DS") && !hz::IstDZA(*dzu1_)) {
    for (auto* p : {&dzu1_, &dzu2_}) {
      auto a = std::make_unique<TDruckZugAnker>(benennung_);
      a->SetPosY(untenY);
      *p = std::move(a);
    }
    untenNeu = true;
  }
  if (untenNeu) einsetzen(*dzu1_, *dzu2_, unten);

  const auto bemessen = [&] {
    Ankerlasten();
    if (obenNeu) {
      dzo1_->MaszeSetzen("");
      dzo2_->MaszeSetzen("");
    }
    if (untenNeu) {
      dzu1_->MaszeSetzen("");
      dzu2_->MaszeSetzen("");
    }
  };
  bemessen();
  // With their sizes known (and the new hanger's head), the parts go where
  // their bounds hold: new parts within their edge distances (upper ones
  // below an "A" hanger's head), upper supports below a new "A" hanger's
  // head, and the pairs' vertical distance between new pairs (or, where the
  // new pair has no room for it, the other pair moved too).
  const auto ort = [](const TBauteil& a, const TBauteil& b) {
    return std::array<float, 3>{a.GetPosX(), b.GetPosX(), a.GetPosY()};
  };
  const auto vorher = std::array{ort(*dzo1_, *dzo2_), ort(*dzu1_, *dzu2_)};
  if (obenNeu) {
    Einpassen(*dzo1_, *dzo2_, {.B = B, .H = Hp}, pkh1_.get(), pkh2_.get(), LastenSymmetrisch);
  }
  if (untenNeu) Einpassen(*dzu1_, *dzu2_, {.B = B, .H = Hp}, nullptr, nullptr, LastenSymmetrisch);
  bool bewegt = vorher != std::array{ort(*dzo1_, *dzo2_), ort(*dzu1_, *dzu2_)};
  bewegt = (kopfNeu && !obenNeu && StuetzenUnterKopf()) || bewegt;
  if (obenNeu || untenNeu) bewegt = AbstandHalten(obenNeu, untenNeu) || bewegt;
  if (bewegt) bemessen();
}

bool TFertigteilHZ::AbstandHalten(bool obenFrei, bool untenFrei) {
  const float H = GetHoehe();
  bool bewegt = false;
  if (obenFrei)
    bewegt = Wegruecken(*dzo1_, *dzo2_, *dzu1_, *dzu2_, true, H, *pkh1_, *pkh2_) || bewegt;
  if (untenFrei)
    bewegt = Wegruecken(*dzo1_, *dzo2_, *dzu1_, *dzu2_, false, H, *pkh1_, *pkh2_) || bewegt;
  // The other pair moves where the free one has no room, unless that
  // breaks a bound of the layout the panel kept so far.
  for (const bool oben : {true, false}) {
    if (oben ? obenFrei : untenFrei) continue;
    TBauteil& a = oben ? *dzo1_ : *dzu1_;
    TBauteil& b = oben ? *dzo2_ : *dzu2_;
    const float y = a.GetPosY();
    const std::vector<TBaumangel> vorher = Baumaengel();
    if (!Wegruecken(*dzo1_, *dzo2_, *dzu1_, *dzu2_, oben, H, *pkh1_, *pkh2_)) continue;
    bool neu = false;
    for (const TBaumangel& m : Baumaengel()) {
      const bool schon = std::any_of(vorher.begin(), vorher.end(), [&m](const TBaumangel& v) {
        return v.Lage == m.Lage && v.Text == m.Text && v.Wo == m.Wo;
      });
      neu = neu || !schon;
    }
    if (neu) {
      a.SetPosY(y);
      b.SetPosY(y);
    } else {
      bewegt = true;
    }
  }
  return bewegt;
}

bool TFertigteilHZ::StuetzenUnterKopf() {
  if (hz::AmRand(*dzo1_)) return false;
  // Only supports above a head move, and only down to below it: their
  // distances from the side edges, and places below the heads, are the
  // user's. Each part stays below its own hanger's head; the pair keeps one
  // height.
  const auto unterKopf = [](const TBauteil& t, const THaengezuganker& h) {
    return Contains(h.GetAnkerTyp(true), "A") ? h.GetPosY() + h.GetHoehe() - t.GetMinPosY()
                                              : std::numeric_limits<float>::infinity();
  };
  const float y = std::min(unterKopf(*dzo1_, *pkh1_), unterKopf(*dzo2_, *pkh2_));
  if (!(dzo1_->GetPosY() > y)) return false;
  dzo1_->SetPosY(y);
  dzo2_->SetPosY(y);
  AbstandHalten(false, true);
  return true;
}

// --- Copy of another panel ---------------------------------------------------------

void TFertigteilHZ::MaszeUebernehmen(const std::string& Name, const TFertigteilHZ& FT) {
  PlattenName = Name;
  SetBreite(FT.GetBreite());
  SetHoehe(FT.GetHoehe());
  SetDicke(FT.GetDicke());
  SetAbstand(FT.GetAbstand());
  SetGebaeudehoehe(FT.GetGebaeudehoehe());
  SetWindLastZone(FT.GetWindLastZone());
  SetGelaendeart(FT.GetGelaendeart());
  SetWandverhaeltnis(FT.GetWandverhaeltnis());
  SetWandseiteDruck(FT.GetWandseiteDruck());
  SetWandseiteSog(FT.GetWandseiteSog());
  WindHandwerteUebernehmen(FT);
  SetRiemchenWichte(FT.GetRiemchenWichte());
  SetRiemchenDicke(FT.GetRiemchenDicke());
  SetLage(FT.GetLage());
  SetEigenlast(FT.GetEigenlast());
  SetZusatzLast(0);
  SetZusatzWindDruck(0);
  SetZusatzWindSog(0);
  Form = FT.Form;

  BauteileInit(hz::TypSchluessel(*FT.dzo1_), hz::TypSchluessel(*FT.pkh1_),
               hz::TypSchluessel(*FT.dzu1_));

  // The copy is checked as its source is: against the same wall concrete,
  // with the source's hanger type (twin hangers and the "A" variant alike)
  // and its partial-factor switch.
  SetWandBeton(FT.GetWandBeton());
  for (auto [mein, fremd] :
       {std::pair{pkh1_.get(), FT.pkh1_.get()}, std::pair{pkh2_.get(), FT.pkh2_.get()}}) {
    mein->SetAnkertyp(fremd->GetAnkerTyp(true));
    mein->SetPosX(fremd->GetPosX());
    mein->SetPosY(fremd->GetPosY());
    mein->SetLastStufe(fremd->GesetzteLast);
    mein->HoeheManuell = fremd->HoeheManuell;
    mein->SetHoehe(fremd->GetHoehe());
    hz::EinbauteilUebernehmen(*mein, *fremd);
  }
  for (int32_t z = kDZo1; z <= kDZu2; ++z) {
    Bauteil(z).SetPosX(FT.Bauteil(z).GetPosX());
    Bauteil(z).SetPosY(FT.Bauteil(z).GetPosY());
  }
  for (int32_t z = kDZo1; z <= kDZu2; ++z) hz::GroesseUebernehmen(Bauteil(z), FT.Bauteil(z));
  for (int32_t z = kDZo1; z <= kDZu2; ++z) Bauteil(z).SetGammaAktiv(FT.Bauteil(z).GetGammaAktiv());

  Ankerlasten();

  for (int32_t z = kPKH1; z <= kDZu2; ++z) hz::NamenUebernehmen(Bauteil(z), FT.Bauteil(z));
}
