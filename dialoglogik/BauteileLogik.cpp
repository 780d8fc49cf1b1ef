#include "dialoglogik/BauteileLogik.h"

#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "dialoglogik/Zahleingabe.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/TechnischeDaten.h"

namespace karvelo {

const std::array<DruckschraubenZeile, kDS_Zeilen> kDruckschraubenZeilen = {{
    {"_DS1_M12", "PK-DS1-M12", {0, 1, 16}, 10.75f},
    {"_DS1_M16", "PK-DS1-M16", {2, 3, 17}, 19.63f},
    {"_DS1_M20", "PK-DS1-M20", {4, 5, 18}, 28.27f},
    {"_DS1_M24", "PK-DS1-M24", {14, 15, 19}, 40.72f},
    {"_DS2_M12", "PK-DS2-M12", {6, 7, -1}, 10.75f},
    {"_DS2_M16", "PK-DS2-M16", {8, 9, -1}, 19.63f},
    {"_DS2_M20", "PK-DS2-M20", {10, 11, -1}, 28.27f},
    {"_DS2_M24", "PK-DS2-M24", {12, 13, -1}, 40.72f},
    {"_DS3_M12", "PK-DS3-M12", {20, -1, -1}, 7.07f},
    {"_DS3_M16", "PK-DS3-M16", {21, -1, -1}, 12.57f},
    {"_DS3_M20", "PK-DS3-M20", {22, -1, -1}, 15.21f},
    {"_DS3_M24", "PK-DS3-M24", {23, -1, -1}, 19.64f},
}};

namespace {

// Columns of the screw table the chooser reads.
enum Spalte { kMinDicke = 1, kMinRand = 2, kZulZug = 3, kZulDruck = 4 };

float Tabelle(int32_t typ, Spalte s) { return DS_TechnischeDaten[typ][s]; }

// The buckling resistance N_b of a compression screw of type `typ` bridging
// the air gap `luftschicht`: plastic resistance times the reduction factor.
float Knickwiderstand(int32_t typ, float luftschicht) {
  TDruckZugAnker hilfe;
  hilfe.SetLuftschicht(luftschicht);
  hilfe.MaszeSetzen(std::to_string(typ));
  return hilfe.Knickwiderstand();
}

// The pair of supports the chooser serves.
std::pair<TBauteil*, TBauteil*> Paar(TFertigteilHZ& ft, bool oben) {
  return oben ? std::pair{&ft.DZo1(), &ft.DZo2()} : std::pair{&ft.DZu1(), &ft.DZu2()};
}

}  // namespace

std::string DruckschraubenKnopf(int32_t index) {
  for (const DruckschraubenZeile& z : kDruckschraubenZeilen) {
    for (std::size_t v = 0; v < z.Index.size(); ++v) {
      if (z.Index[v] == index && index >= 0)
        return std::string("RB") + z.Schluessel + kDS_Buchstaben[v];
    }
  }
  return {};
}

int32_t DruckschraubenIndex(std::string_view knopf) {
  for (int32_t i = 0; i < kDS_Varianten; ++i) {
    if (DruckschraubenKnopf(i) == knopf) return i;
  }
  return -1;
}

std::array<DruckschraubenErgebnis, kDS_Zeilen> DruckschraubenErgebnisse(
    const DruckschraubenAuswahl& a) {
  const float Nt = a.MinLast, Nc = a.MaxLast;
  const float c1 = a.BetonBreite / 2 - std::fabs(a.PosX);
  const float c2 = a.BetonHoehe / 2 - std::fabs(a.PosY);
  const float f = a.Betondicke;
  const float fcd = TDruckschraube::Beton_fcd(a.Betonguete);  // kN/cm²
  const auto tabelle = [](float r, bool fett) {
    return AuslastungZeigen(r, AuslastungsForm::Tabelle, fett);
  };

  std::array<DruckschraubenErgebnis, kDS_Zeilen> out;
  for (std::size_t r = 0; r < kDruckschraubenZeilen.size(); ++r) {
    const DruckschraubenZeile& z = kDruckschraubenZeilen[r];
    DruckschraubenErgebnis& e = out[r];
    const bool ohneL = z.Index[1] < 0;  // the PK-DS3 sizes take no tension
    for (std::size_t v = 0; v < z.Index.size(); ++v) {
      const int32_t t = z.Index[v];
      if (t < 0) continue;
      const bool fett = a.vorhSchrauben[static_cast<std::size_t>(t)];
      e.Fett = e.Fett || fett;
      DruckschraubenVariante d;
      d.Fett = fett;
      const bool keinZug = !(Nt < 0) && !std::isnan(Nt);
      d.Zug = tabelle(
          keinZug || (v == 0 && ohneL) ? -1.0f : Verhaeltnis(std::fabs(Nt), Tabelle(t, kZulZug)),
          fett);
      d.Druck = tabelle(Verhaeltnis(Nc, Tabelle(t, kZulDruck)), fett);
      d.c1 = tabelle(Verhaeltnis(Tabelle(t, kMinRand), c1), fett);
      d.c2 = tabelle(Verhaeltnis(Tabelle(t, kMinRand), c2), fett);
      d.f = tabelle(Verhaeltnis(Tabelle(t, kMinDicke), f), fett);
      e.Varianten[v] = d;
    }
    e.Biegung = tabelle(Verhaeltnis(Nc, Knickwiderstand(z.Index[0], a.Luftschicht)), e.Fett);
    e.Flaeche = Runden(z.Flaeche, 2) + " cm²";
    e.Pressung = tabelle(Verhaeltnis(Nc, z.Flaeche * fcd), e.Fett);
  }
  return out;
}

float BetonGueteErmitteln(std::string_view klasse) {
  const std::size_t c = klasse.find('C');
  float wert = 20;
  if (c != std::string_view::npos) {
    const std::size_t s = klasse.find('/', c + 1);
    const std::string_view zahl = klasse.substr(c + 1, s == std::string_view::npos ? s : s - c - 1);
    if (const auto z = DialogZahl(zahl)) wert = *z;
  }
  return wert / 10;
}

std::array<bool, kDS_Varianten> VerwendeteDruckschrauben(const Objektliste<TFertigteilHZ>& FT) {
  std::array<bool, kDS_Varianten> v{};
  for (const auto& p : FT.Objekte) {
    for (int32_t zeile :
         {TFertigteilHZ::kDZo1, TFertigteilHZ::kDZo2, TFertigteilHZ::kDZu1, TFertigteilHZ::kDZu2}) {
      const auto* ds = dynamic_cast<const TDruckschraube*>(&p->Bauteil(zeile));
      if (ds != nullptr && ds->DetailIndex >= 0 && ds->DetailIndex < kDS_Varianten) {
        v[static_cast<std::size_t>(ds->DetailIndex)] = true;
      }
    }
  }
  return v;
}

std::optional<DruckschraubenAuswahl> DruckschraubenVorbereiten(const Objektliste<TFertigteilHZ>& FT,
                                                               int32_t platte, bool oben) {
  const TFertigteilHZ& ft = FT[platte];
  const TBauteil& erstes = oben ? ft.DZo1() : ft.DZu1();
  const TBauteil& zweites = oben ? ft.DZo2() : ft.DZu2();
  if (dynamic_cast<const TDruckschraube*>(&erstes) == nullptr) return std::nullopt;
  // The part with the larger design compression; on a tie the second.
  const TBauteil& ds = zweites.GetDesignDruckMax() >= erstes.GetDesignDruckMax() ? zweites : erstes;
  DruckschraubenAuswahl a;
  a.MinLast = ds.GetMinLast();
  a.MaxLast = ds.GetMaxLast();
  a.Drucklast = ds.GetDesignDruckMax();
  a.PosX = ds.GetPosX();
  a.PosY = ds.GetPosY();
  a.Luftschicht = ds.GetLuftschicht();
  a.BetonBreite = ft.GetBreite();
  a.BetonHoehe = ft.GetHoehe();
  a.Betondicke = ft.GetDicke();
  a.Betonguete = ft.GetWandBetonguete();
  a.Beton = ft.GetWandBeton();
  a.Index_DS = erstes.DetailIndex;
  a.vorhSchrauben = VerwendeteDruckschrauben(FT);
  return a;
}

bool DruckschraubenUebernehmen(const DruckschraubenAuswahl& a, TFertigteilHZ& ft, bool oben) {
  const auto [erstes, zweites] = Paar(ft, oben);
  if (dynamic_cast<TDruckschraube*>(erstes) == nullptr ||
      dynamic_cast<TDruckschraube*>(zweites) == nullptr) {
    return false;
  }
  ft.SetWandBeton(a.Beton);
  for (TBauteil* t : {erstes, zweites}) {
    t->DetailName.clear();
    t->EinbauteilName.clear();
    t->MaszeSetzen(std::to_string(a.Index_DS));
  }
  return true;
}

}  // namespace karvelo
