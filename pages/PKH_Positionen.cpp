#include "pages/PKH_Positionen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "model/panel/Baumangel.h"
#include "model/panel/HZErgebnis.h"
#include "pages/Feldnamen.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Teilwechsel.h"
#include "pages/SeitenAnsicht.h"

namespace karvelo {
namespace {

using Ort = TBaumangel::Ort;
using Z = TFertigteilHZ::Zeile;

// The places searched lie on a grid of this step (mm) through the standard
// place: 5 cm steps from it (a standard place 19 cm from the edge gives 14,
// 24, 29 cm ...), not whole multiples of 5 cm.
constexpr float kRaster = 50.0f;

// The bounds of the list at the places `orte`.
std::vector<TBaumangel> An(const std::vector<TBaumangel>& m, const std::vector<Ort>& orte) {
  std::vector<TBaumangel> v;
  for (const TBaumangel& b : m) {
    if (std::find(orte.begin(), orte.end(), b.Lage) != orte.end()) v.push_back(b);
  }
  return v;
}

// Whether the bounds `neu` are fewer than `alt` and none of them is new or
// further from its limit: a place that gives up one bound for another, or
// keeps a bound only by breaking another worse (a hanger moved to the
// bottom edge of a panel too low for it), is no better.
bool Besser(const std::vector<TBaumangel>& neu, const std::vector<TBaumangel>& alt) {
  if (neu.size() >= alt.size()) return false;
  for (const TBaumangel& n : neu) {
    const auto a = std::find_if(alt.begin(), alt.end(), [&n](const TBaumangel& b) {
      return b.Lage == n.Lage && b.Text == n.Text && b.Wo == n.Wo;
    });
    if (a == alt.end() || n.Wert < a->Wert) return false;
  }
  return true;
}

// A pair at `rand` from its side edges (the first part on the positive X
// side) and at height `y`.
void Setzen(TFertigteilHZ& P, int32_t erste, float rand, float y) {
  const float x = P.GetBreite() / 2 - rand;
  P.Bauteil(erste).SetPosX(x);
  P.Bauteil(erste + 1).SetPosX(-x);
  P.Bauteil(erste).SetPosY(y);
  P.Bauteil(erste + 1).SetPosY(y);
}

struct Platz {
  float Rand = 0, Y = 0;
  float Weg = 0;  // distance from the standard place
};

// The pair of `erste` moved to the place nearest its current one where the
// bounds at `orte` hold, or to the one that breaks the fewest of them.
void PaarSetzen(TFertigteilHZ& P, int32_t erste, const std::vector<Ort>& orte) {
  P.Neuberechnen();
  std::vector<TBaumangel> best = An(P.Baumaengel(), orte);
  if (best.empty()) return;
  const float B = P.GetBreite(), H = P.GetHoehe();
  const float rand0 = B / 2 - P.Bauteil(erste).GetPosX();
  const float y0 = P.Bauteil(erste).GetPosY();
  // Every place of the grid inside the part's own half of the panel: its
  // distance from the side edge above 0 and below half the width, its
  // height on the panel (the edges included, where some parts sit).
  // Parts their type puts on an edge keep their height: only their
  // distance from the side edge is searched.
  std::vector<float> raender, hoehen;
  for (float r = rand0 - kRaster * std::floor(rand0 / kRaster); r < B / 2; r += kRaster) {
    if (r > 0) raender.push_back(r);
  }
  if (P.AmRand(erste)) {
    hoehen.push_back(y0);
  } else {
    for (float y = y0 - kRaster * std::floor((y0 + H / 2) / kRaster); y <= H / 2; y += kRaster) {
      hoehen.push_back(y);
    }
    hoehen.push_back(H / 2);
    hoehen.push_back(-H / 2);
  }
  std::vector<Platz> plaetze;
  plaetze.reserve(raender.size() * hoehen.size());
  for (const float r : raender) {
    for (const float y : hoehen)
      plaetze.push_back({r, y, std::fabs(r - rand0) + std::fabs(y - y0)});
  }
  std::stable_sort(plaetze.begin(), plaetze.end(),
                   [](const Platz& a, const Platz& b) { return a.Weg < b.Weg; });
  Platz bester{rand0, y0, 0};
  for (const Platz& p : plaetze) {
    Setzen(P, erste, p.Rand, p.Y);
    P.Neuberechnen();
    std::vector<TBaumangel> n = An(P.Baumaengel(), orte);
    if (Besser(n, best)) {
      best = std::move(n);
      bester = p;
      if (best.empty()) break;
    }
  }
  Setzen(P, erste, bester.Rand, bester.Y);
  P.Neuberechnen();
}

// The bounds of a pair's height (its distance from an edge, from the other
// pair, from an "A" hanger's head): parts on an edge cannot mend them.
constexpr int32_t kHoehenMaengel[] = {9529, 9530, 9531, 9532, 9533, 9555, 9556, 9919, 9920, 9921};

// Why a bound still does not hold: a bound of an input (the wall distance,
// the hand-entered hanger height, the line load's position, the thickness)
// names the input to change; one of the panel itself does not depend on the
// parts; one of the height of parts their type puts on an edge cannot be
// mended by them; one of the parts is kept by no place on this panel.
std::string Warum(const TFertigteilHZ& P, const TBaumangel& m) {
  const std::pair<int32_t, const char*> eingaben[] = {{9926, "TE_FTGeo_Abstand"},
                                                      {9927, "TE_PKH_Hoehe"},
                                                      {9928, "TE_FH_Lage"},
                                                      {9536, "TE_FTGeo_Dicke"}};
  for (const auto& [text, feld] : eingaben) {
    if (m.Text == text) return ReplaceAll(Zeichenkette(9962), "%1", Feldname(feld));
  }
  const bool amRand =
      (m.Lage == Ort::Oben && P.AmRand(Z::kDZo1)) || (m.Lage == Ort::Unten && P.AmRand(Z::kDZu1));
  if (amRand && std::find(std::begin(kHoehenMaengel), std::end(kHoehenMaengel), m.Text) !=
                    std::end(kHoehenMaengel))
    return Zeichenkette(9725);
  return Zeichenkette(m.Lage == Ort::Platte ? 9937 : 9938);
}

// Where a pair stands: its first part's distance from the side edge and
// from the top edge (the hangers and the upper supports) or the bottom edge
// (the lower supports), mm.
struct Stelle {
  float Rand = 0, Hoehe = 0;
};
Stelle StelleVon(const TFertigteilHZ& P, int32_t erste) {
  const TBauteil& t = P.Bauteil(erste);
  const float H = P.GetHoehe();
  return {P.GetBreite() / 2 - t.GetPosX(),
          erste == Z::kDZu1 ? t.GetPosY() + H / 2 : H / 2 - t.GetPosY()};
}

// The pairs: first part, name, the text of its place, its verdict's place.
struct Paar {
  int32_t Erste;
  int32_t Name;
  int32_t Text;
  std::size_t Ort;
};
constexpr Paar kPaare[3] = {{Z::kPKH1, 9547, 9135, kPKHHaengerOrt},
                            {Z::kDZo1, 9548, 9135, kPKHObenOrt},
                            {Z::kDZu1, 9549, 9136, kPKHUntenOrt}};

std::string Cm(float mm) { return Runden(mm / 10, 1); }

// The parts to their standard layout, or as near to it as the bounds
// allow, and what the message says of it: where a pair stands off its
// standard place, and the bounds no place keeps. "" where the standard
// layout keeps every bound.
std::string Platzierung(TFertigteilHZ& P) {
  P.BauteilNeuSetzen(Plattenhoehe{P.GetHoehe()}, Plattenbreite{0});
  // The standard place of a part its type puts on an edge is that edge (a
  // file of an earlier version may hold it elsewhere).
  const float H = P.GetHoehe();
  for (const auto& [erste, y] : {std::pair{Z::kDZo1, H / 2}, std::pair{Z::kDZu1, -H / 2}}) {
    if (!P.AmRand(erste)) continue;
    P.Bauteil(erste).SetPosY(y);
    P.Bauteil(erste + 1).SetPosY(y);
  }
  P.Neuberechnen();
  if (P.Baumaengel().empty()) return {};
  std::array<Stelle, 3> standard{};
  for (std::size_t i = 0; i < 3; ++i) standard[i] = StelleVon(P, kPaare[i].Erste);
  const TPKHErgebnis vorher = PKH_Ergebnis(P);
  // The hangers first: the supports keep their distance to them.
  PaarSetzen(P, Z::kPKH1, {Ort::Haenger});
  PaarSetzen(P, Z::kDZo1, {Ort::Haenger, Ort::Oben});
  PaarSetzen(P, Z::kDZu1, {Ort::Haenger, Ort::Oben, Ort::Unten});
  const int32_t sprache = Textsprache();
  // Where the search put a pair off its standard place, and what follows:
  // a place whose loads the new layout makes too large for it is named, so
  // that no light turns red without a word.
  std::string t;
  const TPKHErgebnis e = PKH_Ergebnis(P);
  for (std::size_t i = 0; i < 3; ++i) {
    const Paar& p = kPaare[i];
    const Stelle s = StelleVon(P, p.Erste);
    const std::string name = Zeichenkette(p.Name);
    if (s.Rand != standard[i].Rand || s.Hoehe != standard[i].Hoehe) {
      t += "\n" + PlatzhalterFuellen(
                      Zeichenkette(p.Text),
                      {name, Cm(s.Rand), Cm(s.Hoehe), Cm(standard[i].Rand), Cm(standard[i].Hoehe)});
    }
  }
  if (!t.empty()) {
    t = Zeichenkette(9134) + t;
    for (const Paar& p : kPaare) {
      if (e.Verdikt[p.Ort].Wegen(TPKHGrund::Auslastung) &&
          !vorher.Verdikt[p.Ort].Wegen(TPKHGrund::Auslastung)) {
        t += "\n" + PlatzhalterFuellen(Zeichenkette(9137), {Zeichenkette(p.Name)});
      }
    }
  }
  const std::vector<TBaumangel> rest = P.Baumaengel();
  if (rest.empty()) return t;
  if (!t.empty()) t += "\n";
  t += Zeichenkette(9936);
  for (const TBaumangel& m : rest) {
    // The pairs' vertical distance is named once.
    if (PKH_ZweiteNennung(m)) continue;
    t += "\n" + m.Beschreibung().Text(sprache) + Warum(P, m);
  }
  return t;
}

}  // namespace

std::string PKH_PositionenAnpassen(TFertigteilHZ& P) {
  const TPKHStand vorher = PKH_Stand(P);
  const std::string t = Platzierung(P);
  // The fields the parts' new places replace, as every path names them.
  const std::vector<std::string> felder = PKH_GeaenderteFelder(vorher, PKH_Stand(P));
  if (felder.empty()) return t;
  // "Dabei ändern sich diese Werte:"
  std::string f = Zeichenkette(9723);
  for (const std::string& z : felder) f += "\n" + z;
  return t.empty() ? f : f + "\n" + t;
}

}  // namespace karvelo
