#include "app/ComboInhalt.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>
#include <span>
#include <string_view>

#include "core/Hilfsfunktionen.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/EinspannAnker.h"
#include "model/panel/Fertigteil.h"
#include "pages/VKA_Eingaben.h"

namespace karvelo {

std::vector<std::pair<std::string, std::vector<std::string>>> ComboListen() {
  const std::vector<std::string> hoehe = {"<= 10 m", "10 - 18 m", "18 - 25 m", "> 25 m"};
  const std::vector<std::string> hd = {">=5", "1", "<0" + Dezimaltrenner() + "25"};
  // The lists a project file is held against are the ones offered.
  const auto texte = [](std::span<const std::string_view> t) {
    return std::vector<std::string>(t.begin(), t.end());
  };
  const std::vector<std::string> druck = texte(TFertigteil::Druckflaechen());
  const std::vector<std::string> sog = texte(TFertigteil::Sogflaechen());
  // The plate and wind-anchor items are the parts' own designations, which
  // always carry a comma: the plate page hands the chosen text to the part,
  // and the part recognises only these spellings.
  const std::vector<std::string> dz = {"PK-DZA-2,0", "PK-DZA-3,5", "PK-DZA-6,0", "-"};
  const std::vector<std::string> wa = {"PK-WA-3,5-M12", "PK-WA-7,0-M12", "PK-WA-7,0-M16"};
  std::vector<std::string> profile;
  for (int i = 1; i <= 8; ++i) profile.push_back(std::to_string(i));
  std::vector<std::string> grDeckung = {"25"};
  std::vector<std::string> deckung;
  for (int c = 30; c <= 50; c += 5) {
    grDeckung.push_back(std::to_string(c));
    deckung.push_back(std::to_string(c));
  }
  return {
      {"CB_W_Gebaeudehoehe", hoehe},
      {"CB_W_hd", hd},
      {"CB_W_Wandflaeche_Druck", druck},
      {"CB_W_Wandflaeche_Sog", sog},
      {"CB_PKE_W_Gebaeudehoehe", hoehe},
      {"CB_PKE_W_hd", hd},
      {"CB_PKE_W_Wandflaeche_Druck", druck},
      {"CB_PKE_W_Wandflaeche_Sog", sog},
      {"CB_PKE_q_k", {Runden(0.5f, 1), Runden(1.0f, 1), Runden(2.0f, 1)}},
      {"CB_DZo", dz},
      {"CB_DZu", dz},
      {"CB_DZu_VD", {"PK-VD-12", "PK-VD-16", "PK-VD-20"}},
      {"CB_DZo_WA", wa},
      {"CB_DZu_WA", wa},
      {"CB_PKE_Ankertyp", TEinspannAnker::Ankertypen()},
      {"CB_PKE_Material", TEinspannAnker::Materialien()},
      {"CB_PKE_Profiltyp", profile},
      {"CB_VKA_Schiene", VKA_ProfilListe({})},
      {"CB_VKA_Laenge",
       {"100", "150", "200", "250", "300", "350", "400", "550", "1050", "3025", "6050"}},
      {"CB_VKA_SchraubeMaterial", {"A4-50", "A4-70"}},
      {"CB_VKA_Beton", texte(Betonklassen())},
      {"CB_VKA_GR_Betondeckung", grDeckung},
      {"CB_VKA_Betondeckung", deckung},
      {"CB_VKA_staendig", {Runden(1.0f, 2), Runden(1.35f, 2)}},
      {"CB_VKA_veraenderlich", {Runden(1.0f, 2), Runden(1.5f, 2)}},
      {"CB_VKA_BewehrungDurchmesser", {"6"}},
      {"CB_VKA_BuegelDurchmesser", {"6", "8"}},
  };
}

const std::vector<std::string>& WindCombos() {
  static const std::vector<std::string> namen = {
      // clang-format off
      "CB_W_Gelaendeart",       "CB_W_Windlastzone",     "CB_W_hd",
      "CB_W_Wandflaeche_Druck", "CB_W_Wandflaeche_Sog",  "CB_PKE_W_Gelaendeart",
      "CB_PKE_W_Windlastzone",  "CB_PKE_W_hd",           "CB_PKE_W_Wandflaeche_Druck",
      // clang-format on
      "CB_PKE_W_Wandflaeche_Sog"};
  return namen;
}

void ComboInit(QWidget& fenster) {
  for (const auto& [name, items] : ComboListen()) {
    auto* cb = fenster.findChild<QComboBox*>(QString::fromStdString(name));
    if (cb == nullptr) continue;
    for (const std::string& item : items) cb->addItem(QString::fromStdString(item));
  }
}

void CB_KeyPress::Installieren(QWidget& fenster) {
  for (const std::string& name : WindCombos()) {
    if (auto* cb = fenster.findChild<QComboBox*>(QString::fromStdString(name))) {
      cb->installEventFilter(this);
    }
  }
}

bool CB_KeyPress::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty()) {
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace karvelo
