/*
 * Tells a panel's parts apart by their run-time class, derives clearances and keys from them, and
 * copies settings from one part to another. The class tests cast pointers, so a part of another
 * class gives null and not an exception. The three copying functions each move a different share
 * (built-in part, size, names) and none calls another, so a caller wanting all of them calls each.
 * No state is kept here.
 */
#include "model/panel/FertigteilHZTeile.h"

#include <algorithm>

#include "core/Text.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"

namespace karvelo::hz {

bool IstDZA(const TBauteil& b) { return dynamic_cast<const TDruckZugAnker*>(&b) != nullptr; }
bool IstZahn(const TBauteil& b) { return dynamic_cast<const TZahnhalteAnker*>(&b) != nullptr; }
bool IstWind(const TBauteil& b) { return dynamic_cast<const TWindAnker*>(&b) != nullptr; }
bool IstDuebel(const TBauteil& b) { return dynamic_cast<const TVerdollung*>(&b) != nullptr; }

bool AmRand(const TBauteil& b) {
  if (IstDuebel(b)) return true;
  const auto* z = dynamic_cast<const TZahnhalteAnker*>(&b);
  return z != nullptr && z->GetPosZ() > 0;
}

std::string TypSchluessel(const TBauteil& b) {
  const std::string t = b.GetAnkerTyp(true);
  // The length test comes first because substr(3) throws on a text shorter than three characters.
  return t.size() > 3 ? t.substr(3) : std::string();
}

float MinUnten(const THaengezuganker& h) { return h.minUnten; }

float UntenErforderlich(const THaengezuganker& h) {
  if (Contains(h.Einbauteil, "VKA")) return h.VKA.GetMinRandabstand();
  return h.minUnten;
}

float StuetzenAbstandMin(const TBauteil& o1, const TBauteil& o2, const TBauteil& u1,
                         const TBauteil& u2) {
  // Sums are formed per side before comparing: uppers 100 and 200 over lowers 150 and 20 give
  // max(250, 220) = 250, not 200 + 150.
  return std::max(o1.GetMinPosY() + u1.GetMinPosY(), o2.GetMinPosY() + u2.GetMinPosY());
}

void EinbauteilUebernehmen(THaengezuganker& mein, const THaengezuganker& fremd) {
  // The channel and its screw come along with the text; the text alone would
  // leave the default channel and screw behind it.
  mein.Einbauteil = fremd.Einbauteil;
  mein.VKA = fremd.VKA;
  mein.VTR = fremd.VTR;
}

void GroesseUebernehmen(TBauteil& mein, const TBauteil& fremd) {
  const std::string index = IntText(fremd.DetailIndex);
  // A source anchor with a target of another class falls through the later branches and leaves the
  // target unchanged.
  if (const auto* f = dynamic_cast<const TDruckZugAnker*>(&fremd); f != nullptr && IstDZA(mein)) {
    mein.MaszeSetzen(index);
    mein.MaszeSetzen(f->GetDZAName(false));
  } else if (const auto* v = dynamic_cast<const TVerdollung*>(&fremd)) {
    auto* m = dynamic_cast<TVerdollung*>(&mein);
    if (m == nullptr) return;
    m->MaszeSetzen(index);
    m->SetHuelseOben(v->GetHuelseOben());
    m->SetHuelseUnten(v->GetHuelseUnten());
  } else if ((IstZahn(fremd) && IstZahn(mein)) || (IstWind(fremd) && IstWind(mein))) {
    mein.MaszeSetzen(index);
  }
}

void NamenUebernehmen(TBauteil& mein, const TBauteil& fremd) {
  mein.DetailName = fremd.DetailName;
  const auto* fa = dynamic_cast<const TDruckZugAnker*>(&fremd);
  // The part's own detail name is copied across classes; this one needs both parts to be such
  // anchors.
  if (auto* ma = dynamic_cast<TDruckZugAnker*>(&mein); ma != nullptr && fa != nullptr) {
    ma->DZAName = fa->DZAName;
  }
  const auto* fv = dynamic_cast<const TVerdollung*>(&fremd);
  if (auto* mv = dynamic_cast<TVerdollung*>(&mein); mv != nullptr && fv != nullptr) {
    mv->HuelseUntenName = fv->HuelseUntenName;
  }
  mein.EinbauteilName = fremd.EinbauteilName;
}

}  // namespace karvelo::hz
