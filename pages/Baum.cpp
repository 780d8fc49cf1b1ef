#include "pages/Baum.h"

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
  std::vector<std::string> k;
  k.push_back(Teil(p.PKH1()));
  const TDruckZugAnker* oben = MitPlatte(p.DZo1());
  if (oben != nullptr) k.push_back(TeilText(oben->DZAName, oben->GetDZAName(true)));
  k.push_back(Teil(p.DZo1()));
  if (const TDruckZugAnker* unten = MitPlatte(p.DZu1())) {
    const auto* obenDZA = dynamic_cast<const TDruckZugAnker*>(&p.DZo1());
    if (obenDZA == nullptr || obenDZA->GetDZAName(true) != unten->GetDZAName(true)) {
      k.push_back(TeilText(unten->DZAName, unten->GetDZAName(true)));
    }
  }
  if (p.DZu1().GetAnkerName() != p.DZo1().GetAnkerName()) k.push_back(Teil(p.DZu1()));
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
