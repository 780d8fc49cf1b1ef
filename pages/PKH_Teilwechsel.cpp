#include "pages/PKH_Teilwechsel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/Feldnamen.h"
#include "pages/PKH_Ansicht.h"
#include "pages/SeitenAnsicht.h"

namespace karvelo {

const std::array<const char*, 9> kPKHLageFelder = {
    "TE_A_HZA_Links", "TE_A_HZA_Rechts", "TE_A_HZA_Hoehe",  "TE_A_DSO_Links", "TE_A_DSO_Rechts",
    "TE_A_DSO_Hoehe", "TE_A_DSU_Links",  "TE_A_DSU_Rechts", "TE_A_DSU_Hoehe"};

const std::array<const char*, 12> kPKHLastFelder = {
    "TE_DZo1_Last_D_ogk",  "TE_DZo1_Last_D_owDk", "TE_DZo1_Last_D_owSk", "TE_DZo2_Last_D_ogk",
    "TE_DZo2_Last_D_owDk", "TE_DZo2_Last_D_owSk", "TE_DZu1_Last_D_ugk",  "TE_DZu1_Last_D_uwDk",
    "TE_DZu1_Last_D_uwSk", "TE_DZu2_Last_D_ugk",  "TE_DZu2_Last_D_uwDk", "TE_DZu2_Last_D_uwSk"};

namespace {

using Ort = TBaumangel::Ort;

// Texts of the message.
constexpr int32_t kGeaendert = 9723;    // "Dabei ändern sich diese Werte:"
constexpr int32_t kLageZeile = 9661;    // "„%1“: %2 cm statt %3 cm vom Rand"
constexpr int32_t kLastZeile = 9724;    // "„%1“: %2 statt %3"
constexpr int32_t kAmRand = 9725;       // the parts sit on the panel's edge
constexpr int32_t kKeinPlatz = 9726;    // the panel has no room for it
constexpr int32_t kLageAendern = 9727;  // the parts stay where they stand
constexpr int32_t kKeineZahl = 9728;    // "keine Zahl"
constexpr int32_t kNichtEingehalten = 9935;
constexpr int32_t kEingabeAendern = 9962;  // " (...: „%1“ ändern)"
constexpr int32_t kVorher = 9783;          // " (vorher %1)"
constexpr int32_t kVersetzt = 9784;        // the step moved the parts there

// The places of the bounds (TBaumangel::Ort) whose parts a step moved:
// their position fields (in the order of kPKHLageFelder, three per place)
// show other values.
struct Bewegt {
  bool Haenger = false, Oben = false, Unten = false;
  bool An(Ort o) const {
    return (o == Ort::Haenger && Haenger) || (o == Ort::Oben && Oben) || (o == Ort::Unten && Unten);
  }
};

Bewegt BewegtVon(const TPKHStand& vorher, const TPKHStand& jetzt) {
  const auto paar = [&](std::size_t k) {
    for (std::size_t i = 3 * k; i < 3 * k + 3; ++i) {
      if (vorher.Lage.at(i) != jetzt.Lage.at(i)) return true;
    }
    return false;
  };
  return {paar(0), paar(1), paar(2)};
}

// A distance as the page shows it, or a load.
std::string Cm(float mm) { return Runden(mm / 10, 1); }

std::string LastText(const std::string& wert) {
  if (wert == Runden(std::numeric_limits<float>::quiet_NaN(), 2)) return Zeichenkette(kKeineZahl);
  return wert + " kN";
}

// Why a bound the path left broken still is.
std::string Warum(const TBaumangel& m, const TFertigteilHZ& P, const Bewegt& bewegt) {
  // Bounds of an input: the input to change.
  constexpr std::pair<int32_t, const char*> kEingaben[] = {{9926, "TE_FTGeo_Abstand"},
                                                           {9927, "TE_PKH_Hoehe"},
                                                           {9928, "TE_FH_Lage"},
                                                           {9536, "TE_FTGeo_Dicke"}};
  for (const auto& [text, feld] : kEingaben) {
    if (m.Text == text) return ReplaceAll(Zeichenkette(kEingabeAendern), "%1", Feldname(feld));
  }
  if ((m.Lage == Ort::Oben && P.AmRand(TFertigteilHZ::kDZo1)) ||
      (m.Lage == Ort::Unten && P.AmRand(TFertigteilHZ::kDZu1)))
    return Zeichenkette(kAmRand);
  // The pairs' distance and an "A" hanger's head: the path moved the parts
  // as far as the panel lets them.
  constexpr int32_t kAbstand[] = {9920, 9921, 9555, 9556, 9533, 9919};
  if (std::find(std::begin(kAbstand), std::end(kAbstand), m.Text) != std::end(kAbstand))
    return Zeichenkette(kKeinPlatz);
  // Parts this step moved stand where it put them; others where they stood.
  return Zeichenkette(bewegt.An(m.Lage) ? kVersetzt : kLageAendern);
}

bool Gleich(const TBaumangel& a, const TBaumangel& b) {
  return a.Lage == b.Lage && a.Text == b.Text && a.Wo == b.Wo;
}

// How far a bound falls short of its limit.
float Fehlbetrag(const TBaumangel& m) { return m.Grenze - m.Wert; }

// The values of a bound as its description gives them after its name
// ("50 mm < 100 mm", "150 mm außerhalb der Platte statt mindestens 100 mm
// innerhalb").
std::string WerteText(const TBaumangel& m, int32_t sprache) {
  const std::string name = m.Kurzname().Text(sprache);
  std::string t = m.Beschreibung().Text(sprache);
  t.erase(0, std::min(name.size(), t.size()));
  return t.starts_with(": ") ? t.substr(2) : t;
}

}  // namespace

TPKHStand PKH_Stand(const TFertigteilHZ& P) {
  TPKHStand s;
  const float B = P.GetBreite(), H = P.GetHoehe();
  const TBauteil* teile[3][2] = {
      {&P.PKH1(), &P.PKH2()}, {&P.DZo1(), &P.DZo2()}, {&P.DZu1(), &P.DZu2()}};
  for (std::size_t k = 0; k < 3; ++k) {
    s.Lage.at(3 * k) = Cm(B / 2 - teile[k][0]->GetPosX());
    s.Lage.at(3 * k + 1) = Cm(B / 2 + teile[k][1]->GetPosX());
    const float y = teile[k][0]->GetPosY();
    s.Lage.at(3 * k + 2) = Cm(k == 2 ? H / 2 + y : H / 2 - y);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const TBauteil& t = P.Bauteil(TFertigteilHZ::kDZo1 + static_cast<int32_t>(i));
    s.Last.at(3 * i) = Runden(t.GetDrucklast(), 2);
    s.Last.at(3 * i + 1) = Runden(t.GetWindDruck(), 2);
    s.Last.at(3 * i + 2) = Runden(t.GetWindSog(), 2);
  }
  s.Symmetrisch = P.GetLastenSymmetrisch();
  s.Maengel = P.Baumaengel();
  return s;
}

std::vector<std::string> PKH_GeaenderteFelder(const TPKHStand& vorher, const TPKHStand& jetzt) {
  std::vector<std::string> zeilen;
  for (std::size_t i = 0; i < kPKHLageFelder.size(); ++i) {
    // With symmetric loads a right-hand field shows its left one's value.
    if (i % 3 == 1 && vorher.Symmetrisch && jetzt.Symmetrisch) continue;
    if (jetzt.Lage.at(i) == vorher.Lage.at(i)) continue;
    zeilen.push_back(
        PlatzhalterFuellen(Zeichenkette(kLageZeile),
                           {Feldname(kPKHLageFelder.at(i)), jetzt.Lage.at(i), vorher.Lage.at(i)}));
  }
  if (!vorher.Symmetrisch && !jetzt.Symmetrisch) {
    for (std::size_t i = 0; i < kPKHLastFelder.size(); ++i) {
      if (jetzt.Last.at(i) == vorher.Last.at(i)) continue;
      zeilen.push_back(PlatzhalterFuellen(
          Zeichenkette(kLastZeile), {Feldname(kPKHLastFelder.at(i)), LastText(jetzt.Last.at(i)),
                                     LastText(vorher.Last.at(i))}));
    }
  }
  return zeilen;
}

std::string PKH_Veraenderungen(const TPKHStand& vorher, const TFertigteilHZ& P, int32_t einleitung,
                               const std::vector<std::string>& weitere) {
  const TPKHStand jetzt = PKH_Stand(P);
  std::vector<std::string> zeilen = PKH_GeaenderteFelder(vorher, jetzt);
  zeilen.insert(zeilen.end(), weitere.begin(), weitere.end());
  const Bewegt bewegt = BewegtVon(vorher, jetzt);
  std::vector<std::string> maengel;
  const int32_t sprache = Textsprache();
  for (const TBaumangel& m : jetzt.Maengel) {
    // The pairs' vertical distance is named once.
    if (PKH_ZweiteNennung(m)) continue;
    const auto v = std::find_if(vorher.Maengel.begin(), vorher.Maengel.end(),
                                [&m](const TBaumangel& b) { return Gleich(b, m); });
    std::string zeile = m.Beschreibung().Text(sprache);
    if (v != vorher.Maengel.end()) {
      // Broken before: named again where the step took its value or its
      // limit further from the limit, with what it was.
      const std::string alt = WerteText(*v, sprache);
      if (!(Fehlbetrag(m) > Fehlbetrag(*v)) || alt == WerteText(m, sprache)) continue;
      zeile += ReplaceAll(Zeichenkette(kVorher), "%1", alt);
    }
    maengel.push_back(zeile + Warum(m, P, bewegt));
  }
  std::string t;
  if (!zeilen.empty()) {
    t = Zeichenkette(einleitung != 0 ? einleitung : kGeaendert);
    for (const std::string& z : zeilen) t += "\n" + z;
  }
  if (!maengel.empty()) {
    if (!t.empty()) t += "\n";
    t += Zeichenkette(kNichtEingehalten);
    for (const std::string& z : maengel) t += "\n" + z;
  }
  return t;
}

}  // namespace karvelo
