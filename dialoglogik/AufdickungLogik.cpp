#include "dialoglogik/AufdickungLogik.h"

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/Verformung.h"

namespace karvelo {
namespace {

// A size in cm held within [0, obergrenze]; a number that is not one
// becomes 0.
float Groesse(float wert, float obergrenze) {
  if (std::isnan(wert)) return 0;
  if (wert > obergrenze) wert = obergrenze;
  return wert > 0 ? wert : 0;
}

float Endlich(float wert) { return std::isfinite(wert) ? wert : 0; }

}  // namespace

std::array<std::string, 5> AufdickungTexte(const TVerformung& v, float B, float H) {
  const float x = (B / 2 - v.GetPosX() - v.GetBreite() / 2) / 10;
  const float y = (H / 2 + v.GetPosY() - v.GetHoehe() / 2) / 10;
  const float f = v.GetPosZ() > 0 ? v.GetDicke() / 10 : -v.GetDicke() / 10;
  return {Runden(x, 1), Runden(y, 1), Runden(v.GetBreite() / 10, 1), Runden(v.GetHoehe() / 10, 1),
          Runden(f, 1)};
}

void AufdickungWaagerecht(TVerformung& v, float B, float x, float b) {
  x = Endlich(x);
  b = Groesse(b, B / 10 - x);
  v.SetBreite(10 * b);
  v.SetPosX(B / 2 - 10 * x - v.GetBreite() / 2);
}

void AufdickungSenkrecht(TVerformung& v, float H, float y, float h) {
  y = Endlich(y);
  h = Groesse(h, H / 10 - y);
  v.SetHoehe(10 * h);
  v.SetPosY(v.GetHoehe() / 2 + 10 * y - H / 2);
}

void AufdickungDicke(TVerformung& v, float D, float f) {
  if (std::isnan(f)) f = 0;
  f = std::clamp(f, -kAufdickungMaxDicke, kAufdickungMaxDicke);
  v.SetDicke(10 * std::fabs(f));
  v.SetPosZ(f > 0 ? D : 0);
}

int32_t AufdickungPlatzNachLoeschen(int32_t platz, int32_t p) {
  return platz > p ? platz - 1 : platz;
}

int32_t AufdickungSchliessenFrage(const TFertigteil& ft) {
  const auto* ej = dynamic_cast<const TFertigteilEJ*>(&ft);
  if (ej == nullptr) return 0;
  if (!ej->CheckAnkerSchwerpunkt(0)) {
    // Between the anchors but too near one of them is no centre of gravity
    // "not between" them: the question says which it is.
    const float xs = ej->GetSchwerpunkt().X;
    const bool zwischen =
        !ej->PKE.empty() && ej->PKE.front()->GetPosX() >= xs && xs >= ej->PKE.back()->GetPosX();
    return zwischen ? 9603 : 46;
  }
  if (!ej->CheckAnkerDruckpunkt(0)) return 47;
  return 0;
}

}  // namespace karvelo
