#include "pages/Baum.h"

#include <algorithm>

#include "model/channel/SchieneFertigteil.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"

namespace karvelo {
namespace {

std::string Teil(const TBauteil& t) { return TeilText(t.DetailName, t.GetAnkerName()); }

const TDruckZugAnker* MitPlatte(const TBauteil& t) {
  const auto* a = dynamic_cast<const TDruckZugAnker*>(&t);
  return a != nullptr && a->GetPBreite() > 0 ? a : nullptr;
}

}  // namespace

std::string TeilText(std::string_view detailName, std::string_view bezeichnung) {
  if (detailName.empty()) return std::string(bezeichnung);
  std::string s(detailName);
  s += "     ";
  s += bezeichnung;
  return s;
}

std::vector<std::string> BaumKinder(const TFertigteilHZ& p) {
  // Both parts of each pair: a part that differs from its partner (a level,
  // a plate of its own) is an entry of its own. A lower plate or part of a
  // designation the upper pair has already named is not repeated.
  std::vector<std::string> k;
  const auto dazu = [&k](const std::string& t) {
    if (std::find(k.begin(), k.end(), t) == k.end()) k.push_back(t);
  };
  dazu(Teil(p.PKH1()));
  dazu(Teil(p.PKH2()));
  std::vector<std::string> platten, teile;
  for (const int32_t erste : {TFertigteilHZ::kDZo1, TFertigteilHZ::kDZu1}) {
    const bool oben = erste == TFertigteilHZ::kDZo1;
    for (const int32_t z : {erste, erste + 1}) {
      const auto* dza = dynamic_cast<const TDruckZugAnker*>(&p.Bauteil(z));
      if (oben && dza != nullptr) platten.push_back(dza->GetDZAName(true));
      const TDruckZugAnker* a = MitPlatte(p.Bauteil(z));
      if (a == nullptr) continue;
      const std::string platte = a->GetDZAName(true);
      if (!oben && std::find(platten.begin(), platten.end(), platte) != platten.end()) continue;
      dazu(TeilText(a->DZAName, platte));
    }
    for (const int32_t z : {erste, erste + 1}) {
      const TBauteil& t = p.Bauteil(z);
      if (!oben && std::find(teile.begin(), teile.end(), t.GetAnkerName()) != teile.end()) continue;
      if (oben) teile.push_back(t.GetAnkerName());
      dazu(Teil(t));
    }
  }
  return k;
}

std::vector<std::string> BaumKinder(const TFertigteilEJ& p) {
  if (p.PKE.empty()) return {};
  return {Teil(*p.PKE.front())};
}

std::vector<std::string> BaumKinder(const TSchieneFertigteil& e) {
  return {TeilText(e.VKA.GetDetailName(), e.VKA.GetName()), e.VTR.GetName()};
}

}  // namespace karvelo
