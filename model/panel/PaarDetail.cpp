#include "model/panel/PaarDetail.h"

#include "model/panel/DruckZugAnker.h"
#include "model/panel/Verdollung.h"

namespace karvelo::hz {
namespace {

// The anchor with plate, or null.
const TDruckZugAnker* MitPlatte(const TBauteil& t) {
  const auto* a = dynamic_cast<const TDruckZugAnker*>(&t);
  return a != nullptr && a->GetPBreite() > 0 ? a : nullptr;
}

}  // namespace

// Symmetric: the order of the two parts does not matter.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
bool EinDetail(const TBauteil& a, const TBauteil& b) {
  const TDruckZugAnker* pa = MitPlatte(a);
  const TDruckZugAnker* pb = MitPlatte(b);
  if ((pa == nullptr) != (pb == nullptr)) return false;
  if (pa != nullptr && (pa->GetDZAName(true) != pb->GetDZAName(true) || pa->DZAName != pb->DZAName))
    return false;
  const auto* da = dynamic_cast<const TVerdollung*>(&a);
  const auto* db = dynamic_cast<const TVerdollung*>(&b);
  if ((da == nullptr) != (db == nullptr)) return false;
  if (da != nullptr && (!EinDuebel(a, b) || da->HuelseUntenName != db->HuelseUntenName))
    return false;
  return a.GetAnkerName() == b.GetAnkerName() && a.DetailName == b.DetailName &&
         a.Einbauteil == b.Einbauteil && a.EinbauteilName == b.EinbauteilName;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
bool EinDuebel(const TBauteil& a, const TBauteil& b) {
  const auto* da = dynamic_cast<const TVerdollung*>(&a);
  const auto* db = dynamic_cast<const TVerdollung*>(&b);
  if (da == nullptr || db == nullptr) return false;
  return da->GetAnkerName() == db->GetAnkerName() && da->DetailName == db->DetailName &&
         da->GetHuelseUnten() == db->GetHuelseUnten();
}

}  // namespace karvelo::hz
