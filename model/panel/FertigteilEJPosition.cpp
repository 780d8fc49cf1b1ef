// Placement checks of the restraint anchors and the note text.

#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "model/panel/FertigteilEJ.h"

namespace {

constexpr float MinAnkerAbstand = 380;     // between neighbouring anchors, mm
constexpr float SchwerpunktReserve = 100;  // centre of gravity inside the anchors, mm

}  // namespace

bool TFertigteilEJ::EingabenEndlich() const {
  if (!TFertigteil::EingabenEndlich()) return false;
  for (const float v : {Decke, HolmLast, HolmHoehe, GelaenderHoehe, GelaenderGewicht}) {
    if (!std::isfinite(v)) return false;
  }
  for (const auto& a : PKE) {
    if (!a->WerteEndlich() || !std::isfinite(a->GetLaenge()) ||
        !std::isfinite(a->GetBewehrungBetondeckung())) {
      return false;
    }
  }
  return true;
}

bool TFertigteilEJ::CheckAnkerAbstand(int32_t ID) const {
  if (!EingabenEndlich()) return false;
  const int32_t n = static_cast<int32_t>(PKE.size());
  auto x = [this](int32_t i) { return PKE[static_cast<std::size_t>(i)]->GetPosX(); };
  auto einzeln = [&](int32_t i) {
    if (i > 0 && !(x(i - 1) - x(i) >= MinAnkerAbstand)) return false;
    if (i < n - 1 && !(x(i) - x(i + 1) >= MinAnkerAbstand)) return false;
    const TEinspannAnker& a = *PKE[static_cast<std::size_t>(i)];
    if (!(std::fabs(a.GetPosX()) <= GetBreite() / 2 - a.GetMinPosX())) return false;
    return true;
  };
  if (ID >= 0 && ID < n) return einzeln(ID);
  if (ID <= n) return false;
  for (int32_t i = 0; i < n; ++i) {
    if (!einzeln(i)) return false;
  }
  return true;
}

bool TFertigteilEJ::CheckAnkerSchwerpunkt(int32_t /*ID*/) const {
  if (PKE.empty() || !EingabenEndlich()) return false;
  const float xs = GetSchwerpunkt().X;
  return PKE.front()->GetPosX() - SchwerpunktReserve >= xs &&
         PKE.back()->GetPosX() + SchwerpunktReserve <= xs;
}

bool TFertigteilEJ::CheckAnkerDruckpunkt(int32_t /*ID*/) const {
  if (PKE.empty() || !EingabenEndlich()) return false;
  return PKE[0]->GetDruckpunktAbstand() + GetAbstand() >= GetSchwerpunkt().Z;
}

bool TFertigteilEJ::CheckDicke() const {
  if (!EingabenEndlich()) return false;
  const float D = GetDicke();
  if (!(GetMinDicke() <= D && D <= GetMaxDicke())) return false;
  for (const auto& a : PKE) {
    if (!(D >= a->GetMinBetondicke())) return false;
  }
  return true;
}

std::vector<std::array<bool, 3>> TFertigteilEJ::AnkerPositionKontrolle() const {
  const float H = GetHoehe();
  std::vector<std::array<bool, 3>> r(PKE.size());
  for (std::size_t i = 0; i < PKE.size(); ++i) {
    const TEinspannAnker& a = *PKE[i];
    const float x = a.GetPosX();
    const float y = a.GetPosY();
    const float mx = a.GetMinPosX();
    const float my = a.GetMinPosY();
    std::array<bool, 3>& e = r[i];
    e[0] = CheckAnkerAbstand(static_cast<int32_t>(i));
    if (y > H / 2 - my || y < -H / 2 + my) {
      e[1] = false;
    } else {
      e[1] = a.Kontrolle_Bewehrung(karvelo::Plattenhoehe{H}, karvelo::Plattendicke{0}, 0);
    }
    e[2] = a.Kontrolle_Bewehrung(karvelo::Plattenhoehe{0}, karvelo::Plattendicke{GetDicke()}, 0);
    for (const TVerformung& f : Form) {
      if (f.GetDicke() != 0) continue;  // thickenings do not matter here
      const float fx = f.GetPosX(), fy = f.GetPosY();
      const float fb = f.GetBreite(), fh = f.GetHoehe();
      if (fx - fb / 2 - mx < x && x < fx + fb / 2 + mx && fy - fh / 2 - my < y &&
          y < fy + fh / 2 + my) {
        e[0] = false;
        e[1] = false;
      }
    }
    // An anchor at a position that is not a number is nowhere.
    if (!std::isfinite(x) || !std::isfinite(y)) e = {false, false, false};
  }
  // Any other input that is not a number fails every entry.
  if (!EingabenEndlich()) {
    for (auto& e : r) e = {false, false, false};
  }
  return r;
}

karvelo::Textfolge TFertigteilEJ::Hinweistext(int32_t ID) const {
  karvelo::Textfolge s;
  auto text = [&s](int32_t id) -> karvelo::Textfolge& { return s.Id(id); };
  const float H = GetHoehe();
  const float D = GetDicke();
  const std::vector<std::array<bool, 3>> pos = AnkerPositionKontrolle();
  for (std::size_t i = 0; i < PKE.size(); ++i) {
    const bool lageOk = pos[i][0] && pos[i][1] && pos[i][2];
    if (!PKE[i]->Kontrolle_Bewehrung(karvelo::Plattenhoehe{H}, karvelo::Plattendicke{D}, 0) ||
        !lageOk) {
      text(61);
      break;
    }
  }
  const TEinspannAnker* a = Erster();
  if (a && (D < a->GetEinbindetiefe() || D < a->GetMinBetondicke())) text(62);
  if (ID == -1) text(63);
  if (a) {
    if (a->GetLaenge() > a->GetMaxLaenge()) text(64).Wort(Runden(a->GetMaxLaenge(), 0) + " mm");
    if (!a->Kontrolle_Bewehrung(karvelo::Plattenhoehe{0}, karvelo::Plattendicke{D}, 2)) text(65);
    if (!a->Kontrolle_Bewehrung(karvelo::Plattenhoehe{0}, karvelo::Plattendicke{D}, 1)) text(66);
    if (a->GetBewehrung_Edelstahl()) text(a->GetBewehrungDurchmesser() > 14 ? 67 : 68);
  }
  // Without the hand-entered q_p the wind-dependent checks fail; say why.
  s += WindHinweis();
  return s;
}
