#include "model/panel/PaarDetail.h"

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "model/panel/DruckZugAnker.h"
#include "model/panel/Haengezuganker.h"
#include "model/panel/Verdollung.h"

namespace karvelo::hz {
namespace {

// The anchor with plate, or null.
const TDruckZugAnker* MitPlatte(const TBauteil& t) {
  const auto* a = dynamic_cast<const TDruckZugAnker*>(&t);
  return a != nullptr && a->GetPBreite() > 0 ? a : nullptr;
}

// What orders the two parts of a pair: texts in byte order (an empty text
// after every other), numbers (a number that is no number after every
// other).
using Merkmal = std::variant<std::string, float>;

std::vector<Merkmal> Merkmale(const TBauteil& t) {
  const TDruckZugAnker* a = MitPlatte(t);
  const auto* d = dynamic_cast<const TVerdollung*>(&t);
  const auto* h = dynamic_cast<const THaengezuganker*>(&t);
  return {t.GetAnkerName(),
          t.Einbauteil,
          t.DetailName,
          t.EinbauteilName,
          a != nullptr ? a->GetDZAName(true) : std::string(),
          a != nullptr ? a->DZAName : std::string(),
          t.Duebel,
          d != nullptr ? d->GetHuelseUnten() : std::string(),
          d != nullptr ? d->HuelseUntenName : std::string(),
          h != nullptr ? h->GetHoehe() : 0.0f,
          t.GetLuftschicht()};
}

// -1, 0 or 1 as x lies before, with or after y.
int Vergleich(const Merkmal& x, const Merkmal& y) {
  if (const auto* s = std::get_if<std::string>(&x)) {
    // A text given before one not given (a named part before an unnamed one).
    const std::string& t = std::get<std::string>(y);
    if (s->empty() != t.empty()) return s->empty() ? 1 : -1;
    const int c = s->compare(t);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  const float u = std::get<float>(x), v = std::get<float>(y);
  if (std::isnan(u) || std::isnan(v))
    return std::isnan(u) == std::isnan(v) ? 0 : (std::isnan(u) ? 1 : -1);
  return u < v ? -1 : (u > v ? 1 : 0);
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

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::pair<const TBauteil*, const TBauteil*> PaarFolge(const TBauteil& a, const TBauteil& b) {
  const std::vector<Merkmal> x = Merkmale(a), y = Merkmale(b);
  for (std::size_t i = 0; i < x.size(); ++i) {
    const int c = Vergleich(x[i], y[i]);
    if (c != 0) return c < 0 ? std::pair{&a, &b} : std::pair{&b, &a};
  }
  return {&a, &b};
}

}  // namespace karvelo::hz
