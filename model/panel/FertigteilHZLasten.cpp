// Load distribution onto the six parts of a panel on two hangers, and the
// checks of the panel's size (where the parts sit: FertigteilHZLage.cpp).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <numbers>

#include "core/Text.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/FertigteilHZTeile.h"

namespace hz = karvelo::hz;
using karvelo::Contains;

bool TFertigteilHZ::HebelVorhanden() const {
  if (LastenSymmetrisch) return dzo1_->GetPosY() - dzu1_->GetPosY() > 0;
  return pkh1_->GetPosX() - pkh2_->GetPosX() != 0;
}

bool TFertigteilHZ::LastverteilungMoeglich() const { return HebelVorhanden() && lastenImBereich_; }

bool TFertigteilHZ::EingabenEndlich() const {
  if (!TFertigteil::EingabenEndlich() || !std::isfinite(MaxFuge)) return false;
  for (int32_t z = kPKH1; z <= kDZu2; ++z) {
    const TBauteil& t = Bauteil(z);
    if (!std::isfinite(t.GetPosX()) || !std::isfinite(t.GetPosY()) ||
        !std::isfinite(t.GetLuftschicht())) {
      return false;
    }
  }
  return true;
}

namespace {

// Whether both hangers hang at a level the wall distance allows: a level
// without a table angle at this air gap cannot be built, and its fallback
// geometry gives the supports no loads.
bool StufenVorhanden(const THaengezuganker& a, const THaengezuganker& b) {
  return a.GetGesWinkel() != 0 && b.GetGesWinkel() != 0;
}

bool Endlich(float a, float b, float c) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

}  // namespace

karvelo::Textfolge TFertigteilHZ::EingabeHinweis() const {
  karvelo::Textfolge t = WindHinweis();
  t += LastHinweis();
  return t;
}

karvelo::Textfolge TFertigteilHZ::LastHinweis() const {
  karvelo::Textfolge t;
  // A layout the distribution has no geometry for: the loads it cannot
  // give, and the bound of the layout that keeps it from them.
  if (EingabenEndlich() && !LastverteilungMoeglich()) {
    if (HebelVorhanden())
      t.Id(LastenSymmetrisch ? 9785 : 9786);
    else
      t.Id(LastenSymmetrisch ? 9781 : 9782);
  }
  if (EingabenEndlich() && LastenSymmetrisch && LastverteilungMoeglich() &&
      !StufenVorhanden(*pkh1_, *pkh2_)) {
    t.Id(9892);
  }
  // Additional loads that are no number: from a carried panel, which is
  // named with what it needs; else they must be typed.
  bool zusatzOhneZahl = !Endlich(GetZusatzLast(), GetZusatzWindDruck(), GetZusatzWindSog());
  for (const TZusatzLasten& f : ZusatzFaelle)
    zusatzOhneZahl = zusatzOhneZahl || !Endlich(f.Last, f.WindDruck, f.WindSog);
  if (zusatzOhneZahl && ZusPlattenIndex >= 0) {
    // The wind values are the project's: where the carried panel waits for
    // them alone, the wind note names what both need.
    if (!ZusatzHinweis.Leer()) {
      t.Id(9893).Wort(ZusPlattenName);
      t.Id(9894).Wort(ZusPlattenName).Id(9895);
      t += ZusatzHinweis;
    } else if (WindHinweis().Leer()) {
      t.Id(9893).Wort(ZusPlattenName).Id(9896);
    }
  } else if (zusatzOhneZahl) {
    t.Id(9897);
  }
  if (LastenSymmetrisch) return t;
  const auto fehlt = [](const TBauteil& a) {
    return std::isnan(a.GetDrucklast()) || std::isnan(a.GetWindDruck()) ||
           std::isnan(a.GetWindSog());
  };
  if (fehlt(*dzo1_) || fehlt(*dzo2_)) t.Id(9747);
  if (fehlt(*dzu1_) || fehlt(*dzu2_)) t.Id(9748);
  return t;
}

void TFertigteilHZ::Ankerlasten() {
  const float B = GetBreite(), H = GetHoehe();
  // The panel's minima follow the parts (the hanger's after its dimensioning).
  // Both parts of each pair: a file or an unsymmetric layout can give the
  // second a level of its own, and the panel must hold whichever needs more.
  const auto minima = [this]() {
    minDicke = Bauteil(kPKH1).GetMinBetondicke();
    for (int32_t z = kPKH2; z <= kDZu2; ++z)
      minDicke = std::max(minDicke, Bauteil(z).GetMinBetondicke());
    minAbstand = std::max(pkh1_->GetMinWandabstand(), pkh2_->GetMinWandabstand());
  };
  // Support loads that no number defines (the distribution cannot give them).
  const auto stuetzlastenOhneZahl = [this] {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    for (int32_t z = kDZo1; z <= kDZu2; ++z) {
      Bauteil(z).SetDrucklast(nan);
      Bauteil(z).SetWindDruck(nan);
      Bauteil(z).SetWindsog(nan);
    }
  };
  // An input that is not a number leaves no load defined: the parts the
  // distribution serves get NaN loads, so every one of their checks fails
  // until the input is a number again (nothing is dimensioned meanwhile).
  // The hangers keep their level; their height and angle follow their
  // other inputs (a height typed or not) as a panel read from its file
  // shows them.
  const auto ohneLast = [this] {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    pkh1_->SetLast(nan);
    pkh2_->SetLast(nan);
    pkh1_->MaszeSetzen("");
    pkh2_->MaszeSetzen("");
  };
  lastenImBereich_ = true;
  // A load beyond kLastGrenze is no load a part can carry: a lever arm of a
  // fraction of a millimetre gives it. Such loads are no numbers, as where
  // the arm is zero. (An input that gives such loads at an arm of ordinary
  // length is refused where it is typed and where it is read.)
  const auto imBereich = [](float hebel, std::initializer_list<float> werte) {
    if (!(std::fabs(hebel) < kKurzerHebel)) return true;
    for (const float v : werte) {
      if (std::isfinite(v) && std::fabs(v) > kLastGrenze) return false;
    }
    return true;
  };
  if (!EingabenEndlich()) {
    ohneLast();
    if (LastenSymmetrisch) stuetzlastenOhneZahl();
    minima();
    return;
  }
  // Without the geometry the distribution divides by, the loads it would
  // give are no numbers (never those of an earlier layout): hangers at one X
  // in the unsymmetric mode leave the hangers' shares undefined (the
  // support loads are the user's); upper parts not above the lower ones
  // leave the supports without their lever arm, while the hangers still
  // carry their halves. The positions are reported invalid, the parts shown
  // as failed and EingabeHinweis says why.
  const bool moeglich = HebelVorhanden();
  if (!moeglich && !LastenSymmetrisch) {
    ohneLast();
    minima();
    return;
  }

  const float G = GetGewicht();
  const TPunkt S = GetSchwerpunkt();
  const float q = GetEigenlast();
  const float Q = q * B / 1000;

  if (LastenSymmetrisch) {
    const float F = q * B / 2000 + G / 2;
    pkh1_->SetLast(F);
    pkh2_->SetLast(F);
  } else {
    // Lever rule: each hanger carries the share of the load that lies on the
    // other hanger's side of the centre of gravity, so the hanger nearer the
    // centre carries more. Signed, so that a centre of gravity outside the
    // hangers gives the far hanger an uplift (a negative load, which fails).
    // Each share by its own lever, not one as the rest of the other: the
    // rest of a rounded share is no load of its own, and a hanger that
    // carries nothing (the other at the centre of gravity) would get a
    // rounding's uplift on one side only, failing the panel or its mirror
    // image.
    const float x1 = pkh1_->GetPosX(), x2 = pkh2_->GetPosX();
    const float s = x1 - x2;
    pkh1_->SetLast((S.X - x2) * G / s - x2 * Q / s);
    pkh2_->SetLast((x1 - S.X) * G / s + x1 * Q / s);
  }
  pkh1_->MaszeSetzen("");
  pkh2_->MaszeSetzen("");
  if (!LastenSymmetrisch) {
    if (!imBereich(pkh1_->GetPosX() - pkh2_->GetPosX(),
                   {pkh1_->GetLast(), pkh2_->GetLast(), pkh1_->GetSchraeglast(),
                    pkh2_->GetSchraeglast()})) {
      lastenImBereich_ = false;
      ohneLast();
    }
    minima();
    return;
  }
  // A hanger at a level the wall distance does not allow cannot be built:
  // the geometry it falls back to gives the supports no loads.
  if (!moeglich || !StufenVorhanden(*pkh1_, *pkh2_)) {
    stuetzlastenOhneZahl();
    minima();
    return;
  }

  // Each side's supports take the horizontal component of their own hanger
  // (its angle and its height): a hanger at a level or height of its own
  // loads the supports on its side by its own angle, whichever side it
  // stands on; where the two hang alike both sides get the same loads. The
  // pairs stand at one height each (the page and the file reader keep it).
  const float V = (G + Q) / 2;
  const float yo = dzo1_->GetPosY(), yu = dzu1_->GetPosY();
  const float a = H / 2 - yo;
  const float c = yo - yu;
  const float zs = -S.Z;
  const float ZL = GetZusatzLast();
  float druckUnten[2] = {0, 0}, druckOben[2] = {0, 0};
  for (std::size_t k = 0; k < 2; ++k) {
    const THaengezuganker& h = k == 0 ? *pkh1_ : *pkh2_;
    const float t = std::tan(h.GetWinkel() * std::numbers::pi_v<float> / 180.0f);
    const float M = t * V * (yo - h.GetPosY()) + G / 2 * zs + Q / 2 * (GetLage() - GetAbstand());
    druckUnten[k] = M / c - (a / c) * ZL;
    druckOben[k] = t * V - M / c + ((a + c) / c) * ZL;
  }
  // Lower, then upper: the order along the panel.
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
  const auto wind = [&](float w, float zusatz, float& unten, float& oben) {
    unten = w * yo / c - (a / c) * zusatz;
    oben = w - w * yo / c + ((a + c) / c) * zusatz;
  };
  float wdU = 0, wdO = 0, wsU = 0, wsO = 0;
  wind(GetWindDruck() / 2, GetZusatzWindDruck(), wdU, wdO);
  wind(GetWindSog() / 2, GetZusatzWindSog(), wsU, wsO);
  dzu1_->SetDrucklast(druckUnten[0]);
  dzu2_->SetDrucklast(druckUnten[1]);
  dzo1_->SetDrucklast(druckOben[0]);
  dzo2_->SetDrucklast(druckOben[1]);
  dzu1_->SetWindDruck(wdU);
  dzu2_->SetWindDruck(wdU);
  dzo1_->SetWindDruck(wdO);
  dzo2_->SetWindDruck(wdO);
  dzu1_->SetWindsog(wsU);
  dzu2_->SetWindsog(wsU);
  dzo1_->SetWindsog(wsO);
  dzo2_->SetWindsog(wsO);
  for (int32_t z = kDZo1; z <= kDZu2; ++z) {
    const TBauteil& b = Bauteil(z);
    if (!imBereich(c, {b.GetDrucklast(), b.GetWindDruck(), b.GetWindSog()})) {
      lastenImBereich_ = false;
      stuetzlastenOhneZahl();
      break;
    }
  }
  minima();
}

float TFertigteilHZ::MinDickeTeile() const {
  // A hanger on a channel needs the channel's member thickness.
  float d = std::max(pkh1_->GetMinBetondicke(), pkh2_->GetMinBetondicke());
  for (int32_t z = kDZo1; z <= kDZu2; ++z) d = std::max(d, Bauteil(z).GetMinBetondicke());
  return d;
}

float TFertigteilHZ::HaengerMinPosX() const {
  return std::max(pkh1_->GetMinPosX(), pkh2_->GetMinPosX());
}

float TFertigteilHZ::BreiteMin() const {
  return pkh1_->GetMinPosX() + pkh2_->GetMinPosX() + 2 * HaengerMinPosX();
}

bool TFertigteilHZ::CheckBreite() const { return EingabenEndlich() && GetBreite() >= BreiteMin(); }

bool TFertigteilHZ::CheckDicke() const {
  if (!EingabenEndlich()) return false;
  const float D = GetDicke();
  if (MinDickeTeile() > D) return false;
  return !(D > GetMaxDicke());
}

// Each hanger keeps the larger minimum from the other: the spacing bound
// then holds whichever side the larger hanger stands on. The spacing is
// measured as it is, from the second hanger to the first (negative where
// the two stand the wrong way round), whichever side they stand on.
bool TFertigteilHZ::CheckAnkerAbstand() const {
  return EingabenEndlich() && pkh1_->GetPosX() - pkh2_->GetPosX() >= 2 * HaengerMinPosX();
}

int32_t TFertigteilHZ::HaengerUntenMassgebend() const {
  // The smaller margin governs; on a tie the larger requirement, then the
  // first (the two then read alike).
  int32_t k = kPKH1;
  float rest = 0, grenze = 0;
  for (const int32_t z : {kPKH1, kPKH2}) {
    const THaengezuganker& h = z == kPKH1 ? *pkh1_ : *pkh2_;
    const float g = hz::UntenErforderlich(h);
    const float r = h.GetPosY() + GetHoehe() / 2 - g;
    if (z == kPKH1 || r < rest || (r == rest && g > grenze) ||
        (std::isnan(r) && !std::isnan(rest))) {
      k = z;
      rest = r;
      grenze = g;
    }
  }
  return k;
}

bool TFertigteilHZ::CheckAnkerUnten() const {
  if (!EingabenEndlich()) return false;
  for (const THaengezuganker* h : {pkh1_.get(), pkh2_.get()}) {
    if (!(h->GetPosY() + GetHoehe() / 2 >= hz::UntenErforderlich(*h))) return false;
  }
  return true;
}
