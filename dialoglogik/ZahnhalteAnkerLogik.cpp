#include "dialoglogik/ZahnhalteAnkerLogik.h"

#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "dialoglogik/Zahleingabe.h"
#include "model/channel/Ankerschiene.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/ZahnhalteAnker.h"

namespace karvelo {

const std::array<ZahnhalteZeile, 5> kZahnhalteZeilen = {{
    {"PK_ZH_3", 0, 5.25f, "5,25 kN", "VKA-CE 28/15"},
    {"PK_ZH_7", 1, 10.5f, "10,50 kN", "VKA-CE 38/17"},
    {"PK_ZW_3", 6, 5.25f, "5,25 kN", "VKA-CE 28/15"},
    {"PK_ZW_7", 7, 10.5f, "10,50 kN", "VKA-CE 38/17"},
    {"PK_ZWO_1", 8, 1.5f, "1,5 kN", "VKA-CE 28/15"},
}};

namespace {

constexpr float kSchienenLaenge = 150;  // mm

// The channel of a row, made once per profile.
const TAnkerschiene& Schiene(std::string_view profil) {
  static const TAnkerschiene schiene28 = [] {
    TAnkerschiene s;
    s.MaszeSetzen("VKA-CE 28/15", kSchienenLaenge);
    return s;
  }();
  static const TAnkerschiene schiene38 = [] {
    TAnkerschiene s;
    s.MaszeSetzen("VKA-CE 38/17", kSchienenLaenge);
    return s;
  }();
  return Contains(profil, "38") ? schiene38 : schiene28;
}

}  // namespace

std::string ZahnhalteEinbauteil(const ZahnhalteZeile& z) {
  return std::string(z.Schiene) + " - " + Runden(kSchienenLaenge, 0);
}

std::string ZahnhalteKnopf(int32_t index) {
  for (const ZahnhalteZeile& z : kZahnhalteZeilen) {
    if (z.Index == index) return std::string("RB_") + z.Schluessel;
  }
  return {};
}

bool ZahnhalteInStirnflaeche(std::string_view schluessel) {
  return Contains(schluessel, "PK_ZW") || Contains(schluessel, "PK_ZL");
}

std::array<ZahnhalteErgebnis, 5> ZahnhalteAnkerErgebnisse(const ZahnhalteAnkerAuswahl& a) {
  std::array<ZahnhalteErgebnis, 5> out;
  const float c1 = a.BetonBreite / 2 - std::fabs(a.PosX);
  for (std::size_t r = 0; r < kZahnhalteZeilen.size(); ++r) {
    const ZahnhalteZeile& z = kZahnhalteZeilen[r];
    const TAnkerschiene& s = Schiene(z.Schiene);
    const bool stirn = ZahnhalteInStirnflaeche(z.Schluessel);
    const float c2 = stirn ? std::fabs(a.PosZ) : a.BetonHoehe / 2 - std::fabs(a.PosY);
    const float f = stirn ? a.BetonHoehe : a.Betondicke;
    const float c2min =
        stirn ? s.GetMinRandabstandSchiene() : s.GetMinRandabstandSchiene() + s.GetLaenge() / 2;
    const bool fett = a.vorhanden[static_cast<std::size_t>(z.Index)];
    const auto zeigen = [fett](float v) {
      return AuslastungZeigen(v, AuslastungsForm::Tabelle, fett);
    };
    ZahnhalteErgebnis& e = out[r];
    e.Fett = fett;
    e.Zug = zeigen(Verhaeltnis(std::fabs(a.MinLast), z.R));
    e.Druck = zeigen(Verhaeltnis(a.MaxLast, z.R));
    e.c1 = zeigen(Verhaeltnis(s.GetMinRandabstand(), c1));
    e.c2 = zeigen(Verhaeltnis(c2min, c2));
    e.f = zeigen(Verhaeltnis(s.GetMinBauteildicke(), f));
  }
  return out;
}

std::array<std::string, kZH_Typen> ZahnhalteBezeichnungen(float Ankerlaenge) {
  const std::string n = Runden(Ankerlaenge, 0);
  std::array<std::string, kZH_Typen> b;
  const char* familien[] = {"PK-ZH-", "PK-ZK-", "PK-ZL-", "PK-ZW-"};
  for (std::size_t i = 0; i < 4; ++i) {
    b[2 * i] = familien[i] + n + "-3,5";
    b[2 * i + 1] = familien[i] + n + "-7,0";
  }
  b[8] = "PK-ZWO-" + n + "-1,0";
  return b;
}

std::optional<ZahnhalteAnkerAuswahl> ZahnhalteAnkerVorbereiten(const Objektliste<TFertigteilHZ>& FT,
                                                               int32_t platte, bool oben) {
  const TFertigteilHZ& ft = FT[platte];
  const auto* erstes = dynamic_cast<const TZahnhalteAnker*>(oben ? &ft.DZo1() : &ft.DZu1());
  const auto* zweites = dynamic_cast<const TZahnhalteAnker*>(oben ? &ft.DZo2() : &ft.DZu2());
  if (erstes == nullptr || zweites == nullptr) return std::nullopt;
  const TZahnhalteAnker& zh =
      zweites->GetDesignDruckMax() >= erstes->GetDesignDruckMax() ? *zweites : *erstes;
  ZahnhalteAnkerAuswahl a;
  a.oben = oben;
  a.MinLast = zh.GetMinLast();
  a.MaxLast = zh.GetMaxLast();
  a.Drucklast = zh.GetDesignDruckMax();
  a.PosX = zh.GetPosX();
  a.PosY = zh.GetPosY();
  a.PosZ = zh.GetPosZ();
  a.BetonBreite = ft.GetBreite();
  a.BetonHoehe = ft.GetHoehe();
  a.Betondicke = ft.GetDicke();
  a.Betonguete = ft.GetWandBetonguete();
  a.Beton = ft.GetWandBeton();
  a.Index = erstes->DetailIndex;
  const auto namen = ZahnhalteBezeichnungen(erstes->GetAnkerlaenge());
  for (const auto& p : FT.Objekte) {
    for (int32_t zeile :
         {TFertigteilHZ::kDZo1, TFertigteilHZ::kDZo2, TFertigteilHZ::kDZu1, TFertigteilHZ::kDZu2}) {
      const std::string name = p->Bauteil(zeile).GetAnkerName();
      for (std::size_t i = 0; i < namen.size(); ++i) {
        if (name == namen[i]) a.vorhanden[i] = true;
      }
    }
  }
  return a;
}

bool ZahnhalteAnkerUebernehmen(const ZahnhalteAnkerAuswahl& a, TFertigteilHZ& ft, bool oben) {
  auto* erstes = dynamic_cast<TZahnhalteAnker*>(oben ? &ft.DZo1() : &ft.DZu1());
  auto* zweites = dynamic_cast<TZahnhalteAnker*>(oben ? &ft.DZo2() : &ft.DZu2());
  if (erstes == nullptr || zweites == nullptr) return false;
  for (TZahnhalteAnker* t : {erstes, zweites}) {
    t->DetailName.clear();
    t->EinbauteilName.clear();
    t->MaszeSetzen(std::to_string(a.Index));
  }
  const float rand = oben ? ft.GetHoehe() / 2 : -ft.GetHoehe() / 2;
  const std::string name = erstes->GetAnkerName();
  if (Contains(name, "ZL") || Contains(name, "ZW")) {
    erstes->SetPosY(rand);
    zweites->SetPosY(rand);
  } else if (erstes->GetPosY() == rand) {
    const float innen = oben ? rand - 150 : rand + 150;
    erstes->SetPosY(innen);
    zweites->SetPosY(innen);
  }
  return true;
}

}  // namespace karvelo
