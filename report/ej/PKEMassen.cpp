#include "report/ej/PKEMassen.h"

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "report/allgemein/Anzugsdrehmomente.h"
#include "report/details/EinspannAnkerBlatt.h"
#include "report/ej/PKEKontext.h"

namespace {

constexpr int32_t kAnker = 0;  // column layout of the anchor groups
constexpr int32_t kTeile = 1;  // column layout of the part groups

bool Teilegruppe(const TMassenGruppe& g) { return g.Art == kTeile; }

std::vector<TMassenZelle> Zellen(const TDetail& d, const TMassenGruppe& g) {
  std::vector<TMassenZelle> z;
  z.push_back({23, d.Name, 8});
  if (Teilegruppe(g)) {
    // The designation without its "XX_" / "ZZ_".
    z.push_back({31, karvelo::CodePointSubstr(d.Bezeichnung, 3), 2});
    z.push_back({71, karvelo::IntText(d.Anzahl), 2});
    z.push_back({81, d.Einbauteil, 2});
    return z;
  }
  z.push_back({31, d.Bezeichnung, 2});
  z.push_back({71, karvelo::IntText(d.Anzahl), 2});
  z.push_back({51, d.Einbauteil.empty() ? std::string("-") : d.Einbauteil, 2});
  z.push_back({81, d.Montageteil, 2});
  z.push_back({97, Runden(d.Wandabstand / 10, 1) + " cm", 2});
  z.push_back({123, Runden(d.Ankerhoehe, 1) + " mm", 2});
  return z;
}

}  // namespace

TMassenTabelle PKE_MassenTabelle(int32_t PlattenAnzahl) {
  TMassenTabelle T;
  T.NeueStile = false;
  T.Titel = "Massenermittlung";
  T.Anzahlzeile = "Plattenanzahl : " + karvelo::IntText(PlattenAnzahl);
  T.Gruppen = {
      {"PK-E-", "PK-ES-", "_PK-E", "Einspannanker - Standardausführung", kAnker},
      {"PK-EA-", "PK-EAS-", "_PK-EA", "Einspannanker - Standardausführung - Attika", kAnker},
      {"PK-EJ-", "PK-EJS-", "_PK-EJ", "Einspannanker - mit Justierung", kAnker},
      {"PK-EJA-", "PK-EJAS-", "_PK-EJA", "Einspannanker - mit Justierung - Attika", kAnker},
      {"XX", "XXS", "_XX", "Zusätzliche Einbauteile", kTeile},
      {"ZZ", "ZZS", "_ZZ", "Zusätzliche Montageteile", kTeile},
  };
  TMassenArt anker;
  anker.Koepfe = {
      {23, "Detail"}, {31, "Bezeichnung"},    {51, "Verankerung"},       {71, "Anzahl"},
      {81, "BSt"},    {97, "Schalenabstand"}, {123, "innerer Hebelarm"}, {143, "Verwendet bei"}};
  anker.Linien = {30, 50, 70, 80, 96, 122, 142};
  TMassenArt teile;
  teile.Koepfe = {{23, "Detail"},
                  {31, "Bezeichnung"},
                  {71, "Anzahl"},
                  {81, "Bemerkung"},
                  {143, "Verwendet bei"}};
  teile.Linien = {30, 70, 80, 142};
  T.Arten = {anker, teile};
  T.KopfStil = 8;
  T.ListeX = 143;
  T.ListeBreite = 48;
  T.Zellen = &Zellen;
  return T;
}

void PKE_MassenAbschnitt(PKEKontext& K) {
  const TMassenTabelle T = PKE_MassenTabelle(K.Listen.PlattenAnzahl);
  TMassenStand stand;
  while (stand.Zeile < K.Listen.Massen.GetLaenge()) {
    K.SeiteOeffnen();
    MassenSeite(K.Dok, K.QP, T, K.Listen.Massen, stand);
  }
}

void PKE_KundenzeichnungenAbschnitt(PKEKontext& K) {
  const TDetailListe& liste = K.Listen.Zeichnungen;
  if (liste.GetLaenge() > 0) SchraffurSeiteAnlegen(K.Dok, K.QP);
  for (const TDetail& d : liste.Details) {
    const auto id = static_cast<std::size_t>(d.maszgebendePlatteID);
    if (id >= K.FE.size()) continue;
    EinspannAnkerBlatt(K.Dok, K.QP, K.PD, d, *K.FE[id], K.Seiten, K.GesSeiten);
  }
  K.SeiteOeffnen();
  Anzugsdrehmomente(K.Dok, K.QP, K.PD);
}
