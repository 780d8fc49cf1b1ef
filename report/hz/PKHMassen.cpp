// The quantity survey of the panel-hanger report.

#include "report/hz/PKHMassen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "report/hz/PKHKontext.h"

namespace {

using karvelo::Contains;

constexpr int32_t kTeil = 0;    // column layout of the product groups
constexpr int32_t kZusatz = 1;  // column layout of the additional parts

// The group keys the cells depend on.
constexpr const char* kDZA = "PK-DZA";
constexpr const char* kHaenger = "PK-H";
constexpr const char* kDuebel = "PK-VD";

std::vector<std::string> Teile(const std::string& text) {
  // Split at every "$" and "%" (empty parts count).
  std::vector<std::string> t(1);
  for (const char c : text) {
    if (c == '$' || c == '%') {
      t.emplace_back();
    } else {
      t.back() += c;
    }
  }
  return t;
}

bool Zusatz(const TMassenGruppe& g) { return g.Art == kZusatz; }

int32_t Zeilen(const TDetail& d, const TMassenGruppe& g) {
  int32_t z = MassenZeilen(d.Platten);
  if (Contains(d.EinbauteilName, "$")) {
    z = std::max(z, static_cast<int32_t>(Teile(d.EinbauteilName).size()));
  }
  if (g.Schluessel == kDuebel) {
    const int32_t q =
        Contains(d.Einbauteil, "$") ? static_cast<int32_t>(Teile(d.Einbauteil).size()) : 1;
    z = std::max(z, q + 1);  // the sleeves and the dowel
  }
  return z;
}

std::vector<TMassenZelle> Zellen(const TDetail& d, const TMassenGruppe& g, float zhv) {
  std::vector<TMassenZelle> z;
  const std::string anzahl = karvelo::IntText(d.Anzahl);
  const bool duebel = g.Schluessel == kDuebel;
  // Detail names of the built-in and the assembly part.
  if (duebel && Contains(d.EinbauteilName, "$")) {
    float dy = 0;
    for (const std::string& t : Teile(d.EinbauteilName)) {
      z.push_back({43, t, 8, dy, 6.5f});
      dy += zhv;
    }
  } else {
    z.push_back({43, d.EinbauteilName, 8, 0, 6.5f});
  }
  z.push_back({80, d.Name, 8, 0, 6.5f});
  // Designation, assembly part and its count.
  z.push_back(
      {23, Zusatz(g) ? karvelo::CodePointSubstr(d.Bezeichnung, 3) : d.Bezeichnung, 2, 0, 18.5f});
  z.push_back({88, d.Montageteil, 2, 0, Zusatz(g) ? 31.5f : 22.5f});
  z.push_back({112, anzahl, 2, 0, 7.5f});
  if (Zusatz(g)) return z;

  if (duebel) {
    float dy = 0;
    if (Contains(d.Einbauteil, "$")) {
      const std::string halb = Runden(static_cast<float>(d.Anzahl) / 2, 0);
      for (const std::string& t : Teile(d.Einbauteil)) {
        z.push_back({51, t, 2, dy, 18.5f});
        z.push_back({71, halb, 2, dy, 7.5f});
        dy += zhv;
      }
    } else {
      z.push_back({51, d.Einbauteil, 2, 0, 18.5f});
      z.push_back({71, anzahl, 2, 0, 7.5f});
      dy = zhv;
    }
    z.push_back({51, d.Duebel, 2, dy, 18.5f});
    z.push_back({71, anzahl, 2, dy, 7.5f});
    return z;
  }
  z.push_back({71, anzahl, 2, 0, 7.5f});
  z.push_back({51, d.Einbauteil.empty() ? std::string("-") : d.Einbauteil, 2, 0, 18.5f});
  if (g.Schluessel == kDZA) {
    z.push_back({121, "-", 2, 0});
  } else {
    z.push_back({121, "b = " + Runden(d.Wandabstand / 10, 1) + " cm", 2, 0, 14.5f});
  }
  if (g.Schluessel == kHaenger) {
    // The blanks behind "h" hold its index "x". The wider index "x,A" does
    // not fit that room: the "=" and the value then stand behind it (its
    // ink ends at 140.6) and fit the column up to its rule at 150.
    const std::string hoehe = Runden(d.Ankerhoehe / 10, 1) + " cm";
    if (Contains(d.Bezeichnung, "A")) {
      z.push_back({137, "h", 2, 0});
      z.push_back({141, "= " + hoehe, 2, 0, 150 - 141 - 0.5f});
    } else {
      z.push_back({137, "h   = " + hoehe, 2, 0, 150 - 137 - 0.5f});
    }
    z.push_back({138.5f, Contains(d.Bezeichnung, "A") ? "x,A" : "x", 3, 0.5f});
  }
  return z;
}

}  // namespace

TMassenTabelle PKH_MassenTabelle(int32_t PlattenAnzahl, float zh) {
  TMassenTabelle T;
  T.NeueStile = false;
  T.Titel = "Massenermittlung";
  T.Hinweis = "* Wichtiger Hinweis zur Befestigung, siehe Ausdruck \"Hinweise\"";
  T.HinweisX = 130;
  T.Anzahlzeile = "Plattenanzahl : " + karvelo::IntText(PlattenAnzahl);
  // In the order of the sorted list. Wind anchors ("PK-WA-…") sort between
  // the dowels and the tooth anchors and have a group of their own.
  T.Gruppen = {
      {"PK-DS", "", "_PK-DS", "Druckschrauben", kTeil},
      {kDZA, "", "_PK-DZA", "Druck-Zug-Anker", kTeil},
      {kHaenger, "", "_PK-H", "Hängezuganker", kTeil},
      {kDuebel, "", "_PK-VD", "Verdollung", kTeil},
      {"PK-WA", "", "_PK-WA", "Windanker", kTeil},
      {"PK-Z", "", "_PK-Z", "Zahnhalteanker", kTeil},
      {"XX", "", "_XX", "Zusätzliche Einbauteile", kZusatz},
      {"ZZ", "", "_ZZ", "Zusätzliche Montageteile", kZusatz},
  };
  // Under the hanger group, when the next group follows on its page.
  T.Notizen = {{2, 137, "* PK-HE-... NR inkl. 2x Zulagebewehrung aus B500B NR"}};
  const std::vector<TMassenKopf> koepfe = {
      {23, "Bezeichnung"}, {43, "Detail"},        {51, "Einbauteil"}, {71, "Anzahl"},
      {80, "Detail"},      {88, "Montageteil"},   {112, "Anzahl"},    {121, "Wandabstand"},
      {137, "Ankerhöhe"},  {151, "Verwendet bei"}};
  TMassenArt teil;
  teil.Koepfe = koepfe;
  teil.Linien = {42, 50, 70, 79, 87, 111, 120, 136, 150};
  TMassenArt zusatz;
  zusatz.Koepfe = koepfe;
  zusatz.Linien = {42, 70, 79, 120, 136};
  T.Arten = {teil, zusatz};
  T.KopfStil = 8;
  T.ListeX = 151;
  T.ListeBreite = 40;
  T.ZelleBreite = 20;
  const float zhv = 0.7f * zh;
  T.Zellen = [zhv](const TDetail& d, const TMassenGruppe& g) { return Zellen(d, g, zhv); };
  T.Zeilen = &Zeilen;
  return T;
}

void PKH_MassenAbschnitt(PKHKontext& K) {
  const TMassenTabelle T = PKH_MassenTabelle(K.Listen.PlattenAnzahl, K.Dok.zh);
  TMassenStand stand;
  while (stand.Zeile < K.Listen.Massen.GetLaenge()) {
    K.SeiteOeffnen();
    const int32_t vorher = stand.Zeile;
    MassenSeite(K.Dok, K.QP, T, K.Listen.Massen, stand);
    if (stand.Zeile <= vorher) break;  // never loop on a page
  }
}
