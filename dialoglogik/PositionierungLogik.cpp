#include "dialoglogik/PositionierungLogik.h"

#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "dialoglogik/Zahleingabe.h"
#include "model/panel/FertigteilEJ.h"

namespace karvelo {

PositionierungFelder PositionierungAnzeigen(const TFertigteilEJ& fe) {
  PositionierungFelder f;
  f.Dicke = Runden(fe.GetDicke(), 1);
  f.Abstand = Runden(fe.GetAbstand(), 1);
  if (!fe.PKE.empty()) {
    const TEinspannAnker& a = *fe.PKE.front();
    f.Pos = Runden(fe.GetBreite() / 2 - a.GetPosX(), 1);
    f.Ankertyp = a.GetLaststufe() - 1;
    f.Laenge = Runden(a.GetLaenge(), 1);
  }
  return f;
}

bool PlattenDickeSetzen(TFertigteilEJ& fe, std::string_view text) {
  const auto v = DialogZahl(text);
  if (!v) return false;
  fe.SetDicke(*v);
  return true;
}

bool WandabstandSetzen(TFertigteilEJ& fe, std::string_view text) {
  const auto v = DialogZahl(text);
  if (!v) return false;
  fe.SetAbstand(*v);
  return true;
}

bool AnkerAbstandSetzen(TFertigteilEJ& fe, std::string_view text) {
  const auto v = DialogZahl(text);
  if (!v || fe.PKE.empty()) return false;
  fe.PKE.front()->SetPosX(fe.GetBreite() / 2 - *v);
  return true;
}

bool ProfillaengeSetzen(TFertigteilEJ& fe, std::string_view text) {
  const auto v = DialogZahl(text);
  if (!v) return false;
  for (auto& a : fe.PKE) a->SetLaenge(*v);
  return true;
}

std::vector<std::string> AnkertypSetzen(TFertigteilEJ& fe, int32_t laststufe,
                                        const std::string* getippt) {
  const float l = getippt != nullptr ? DialogZahl(*getippt).value_or(0) : 0;
  for (auto& a : fe.PKE) {
    a->SetLaststufe(laststufe);
    if (l > 10) a->SetLaenge(l);
  }
  std::vector<std::string> liste;
  if (!fe.PKE.empty()) {
    for (float s : fe.PKE.front()->GetStandardLaengen()) liste.push_back(Runden(s, 0));
  }
  return liste;
}

float BefestigungSetzen(TFertigteilEJ& fe, int32_t item) {
  const Befestigung& b = kBefestigungen[item == 0 ? 0 : (item == 1 ? 1 : 2)];
  for (auto& a : fe.PKE) a->SetDurchmesser(b.Durchmesser);
  return b.Radius;
}

void PositionSetzen(TFertigteilEJ& fe, const std::string& text) { fe.PlattenName = text; }

void DetailSetzen(TFertigteilEJ& fe, const std::string& text) {
  for (auto& a : fe.PKE) a->DetailName = text;
}

float EckeUmschalten(bool an, float ecke) {
  if (!an) return 0;
  return ecke == 0 ? kEckeStandard : ecke;
}

float EckeLesen(std::string_view text, float bisher) { return DialogZahl(text).value_or(bisher); }

std::string EckeText(float ecke) { return FormatGeneral(ecke, Dezimaltrenner()); }

}  // namespace karvelo
