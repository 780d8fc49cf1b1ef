#include "dialoglogik/VDHuelseLogik.h"

#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verdollung.h"

namespace karvelo {
namespace {

// Left sleeve (caption) and right sleeve (label) of each upper button.
struct Paar {
  std::string_view links, rechts;
};
constexpr std::array<Paar, 5> kPaare = {{{kRund12, kRund12},
                                         {kRund16, kOval16},
                                         {kRund16, kRund16},
                                         {kRund20, kOval20},
                                         {kRund20, kRund20}}};

}  // namespace

VDHuelseZustand VDHuelseStart(const VDHuelseAuswahl& a) {
  VDHuelseZustand z;
  if (a.Durchmesser == 20) {
    z.Frei[3] = z.Frei[4] = true;
    z.Oben = a.HuelseR == kRund20 ? "RB_VD_20_R" : "RB_VD_20";
  } else if (a.Durchmesser == 16) {
    z.Frei[1] = z.Frei[2] = true;
    z.Oben = a.HuelseR == kRund16 ? "RB_VD_16_R" : "RB_VD_16";
  } else {
    z.Frei[0] = true;
    z.Oben = "RB_VD_12";
  }
  z.Unten = a.HuelseU == kMoertelOval ? "RB_VDU_60x120" : "RB_VDU_40x100";
  return z;
}

std::string VDHuelseLabel(std::string_view knopf) {
  return "LB" + std::string(knopf.size() > 2 ? knopf.substr(2) : std::string_view());
}

void VDHuelseObenGewaehlt(std::string_view knopf, VDHuelseAuswahl& a) {
  for (std::size_t i = 0; i < kVDKnoepfeOben.size(); ++i) {
    if (kVDKnoepfeOben[i] == knopf) {
      a.HuelseL = kPaare[i].links;
      a.HuelseR = kPaare[i].rechts;
    }
  }
}

void VDHuelseUntenGewaehlt(std::string_view knopf, VDHuelseAuswahl& a) {
  if (knopf == kVDKnoepfeUnten[0]) a.HuelseU = kMoertelRund;
  if (knopf == kVDKnoepfeUnten[1]) a.HuelseU = kMoertelOval;
}

std::optional<VDHuelseAuswahl> VDHuelseVorbereiten(const TFertigteilHZ& ft) {
  const auto* v1 = dynamic_cast<const TVerdollung*>(&ft.DZu1());
  const auto* v2 = dynamic_cast<const TVerdollung*>(&ft.DZu2());
  if (v1 == nullptr || v2 == nullptr) return std::nullopt;
  return VDHuelseAuswahl{v1->GetHuelseOben(), v2->GetHuelseOben(), v1->GetHuelseUnten(),
                         v1->GetDurchmesser()};
}

bool VDHuelseUebernehmen(const VDHuelseAuswahl& a, TFertigteilHZ& ft) {
  auto* v1 = dynamic_cast<TVerdollung*>(&ft.DZu1());
  auto* v2 = dynamic_cast<TVerdollung*>(&ft.DZu2());
  if (v1 == nullptr || v2 == nullptr) return false;
  v1->SetHuelseOben(a.HuelseL);
  v1->SetHuelseUnten(a.HuelseU);
  v2->SetHuelseOben(a.HuelseR);
  v2->SetHuelseUnten(a.HuelseU);
  return true;
}

}  // namespace karvelo
