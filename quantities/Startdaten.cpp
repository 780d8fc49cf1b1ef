// What a new quantity database starts with: the five start values a save
// needs, and a small demonstration catalogue with sets and staff names, so
// that the accessory selection, the sets and the staff list of an embedded
// database show something from the first start. The maker's own database
// replaces all of it with the real catalogue. What the database's character
// set cannot hold (the staff name "Krüger" in KOI8R) is left out.

#include <QVariant>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "quantities/MErmIntern.h"

namespace karvelo::merm {
namespace {

// Start values of a new document, in ID order: piece count, material price,
// cut-off (%), mark-up (%), discount (%). Written as the maker's database
// keeps them, as text with a decimal comma.
const char* const kStartwerte[] = {"1", "0", "2,5", "15", "0"};

struct DemoTeil {
  const char* Bezeichnung;
  const char* Artikelnummer;
  double Preis;
  double VerkaufsPreis;
  double Gewicht;  // kg
  int32_t Typ;
  int32_t Hersteller;
  const char* PL;
  int32_t Durchmesser, Drehmoment, Bohrlochtiefe, BohrlochDurchmesser, Verbindung, VerbindungAnzahl;
  int32_t Geloescht;  // 1: offered
};

// Maker codes: 1 and 2 the two dowel makers of the catalogue rules, 3 a
// further one, 0 without maker. Type codes as the catalogue rules read them.
const DemoTeil kTeile[] = {
    {"Hinterschnittanker FHB 12x100 M12 (Demo)", "D-10112", 4.10, 6.20, 0.12, 16, 1, "P", 12, 40,
     100, 14, 0, 0, 1},
    {"Hinterschnittanker FHB 16x125 M16 (Demo)", "D-10116", 6.80, 9.90, 0.25, 16, 1, "P", 16, 60,
     125, 18, 0, 0, 1},
    {"Hinterschnittanker FHB 10x60 M10 (ausgelaufen)", "D-10110", 3.20, 4.80, 0.08, 16, 1, "P", 10,
     20, 60, 12, 0, 0, 0},
    {"Plattenanker UKA 3 M10 (Demo)", "D-10310", 2.90, 4.40, 0.07, 16, 1, "P", 10, 15, 80, 12, 0, 0,
     1},
    {"Injektionsmoertel FIS V 360 (Demo)", "D-20360", 11.50, 16.90, 0.55, 27, 1, "L", 0, 0, 0, 0, 0,
     0, 1},
    {"Ankerstange FIS-A M12x160 (Demo)", "D-20112", 1.60, 2.50, 0.14, 27, 1, "P", 12, 40, 110, 14,
     0, 0, 1},
    {"Verbundanker RG M12 (Demo)", "D-20212", 2.10, 3.30, 0.13, 17, 1, "P", 12, 40, 110, 14, 0, 2,
     1},
    {"Sechskantschraube M12x40 (Demo)", "D-30112", 0.30, 0.55, 0.04, 14, 1, "P", 12, 0, 0, 0, 0, 0,
     1},
    {"Sechskantmutter M12 (Demo)", "D-30212", 0.08, 0.15, 0.01, 14, 1, "P", 12, 0, 0, 0, 0, 0, 1},
    {"Verbundmoertel HV 330 (Demo)", "D-40330", 12.40, 18.20, 0.60, 15, 2, "L", 0, 0, 0, 0, 0, 0,
     1},
    {"Injektionspatrone HV M12 (Demo)", "D-40412", 1.90, 2.90, 0.05, 15, 2, "P", 12, 0, 110, 14, 0,
     0, 1},
    {"Spreizanker HA M12x110 (Demo)", "D-40512", 2.40, 3.70, 0.11, 16, 2, "P", 12, 50, 90, 12, 0, 0,
     1},
    {"Bohrkrone HS 14 (Demo)", "D-40614", 8.00, 12.00, 0.20, 30, 2, "U", 14, 0, 0, 0, 0, 0, 1},
    {"Schwerlastanker SL M10 (Demo)", "D-50110", 3.60, 5.40, 0.15, 16, 3, "P", 10, 35, 85, 15, 0, 0,
     1},
    {"Druckverteilerplatte 60x60 Rdl 14 (Demo)", "D-60114", 1.20, 1.90, 0.20, 23, 0, "P", 14, 0, 0,
     0, 0, 0, 1},
    {"Druckstueck DS3 M16 (Demo)", "D-60216", 2.70, 4.10, 0.18, 13, 0, "P", 16, 0, 0, 0, 0, 0, 1},
    {"Hammerkopfschraube VTR M12x40 (Demo)", "D-70112", 0.90, 1.40, 0.06, 25, 0, "P", 12, 25, 0, 0,
     0, 0, 1},
    {"gezahnte Scheibe M12 (Demo)", "D-80112", 0.12, 0.20, 0.01, 23, 0, "P", 12, 0, 0, 0, 0, 0, 1},
    {"Scheibe DIN 125 M12 (Demo)", "D-80212", 0.05, 0.09, 0.01, 26, 0, "P", 12, 0, 0, 0, 0, 0, 1},
    {"Scheibe DIN 9021 M12 (Demo)", "D-80312", 0.09, 0.15, 0.02, 26, 0, "P", 12, 0, 0, 0, 0, 0, 1},
    {"U-Scheibe verzinkt M16 (Demo)", "D-80416", 0.07, 0.12, 0.02, 26, 0, "P", 16, 0, 0, 0, 0, 0,
     1},
    {"Ankerschiene VKA CE 28/15 L=150mm (Demo)", "D-90122", 9.50, 14.00, 1.30, 31, 0, "D", 0, 0, 0,
     0, 0, 0, 1},
};

struct DemoSet {
  const char* Bezeichnung;
  const char* Artikelnummer;
  std::vector<std::pair<const char*, int32_t>> Teile;  // designation, count per set
};

// One set per set list (the set names select the list).
const std::vector<DemoSet>& Sets() {
  static const std::vector<DemoSet> s = {
      {"PKE-Set M12 (Demo)",
       "S-100",
       {{"Hinterschnittanker FHB 12x100 M12 (Demo)", 2},
        {"Sechskantmutter M12 (Demo)", 2},
        {"Scheibe DIN 125 M12 (Demo)", 2}}},
      {"PKH1-Set Wand M12 (Demo)",
       "S-201",
       {{"Verbundanker RG M12 (Demo)", 2},
        {"Injektionspatrone HV M12 (Demo)", 2},
        {"Scheibe DIN 9021 M12 (Demo)", 2}}},
      {"PKH1A-Set Wand M12 (Demo)",
       "S-202",
       {{"Spreizanker HA M12x110 (Demo)", 2}, {"gezahnte Scheibe M12 (Demo)", 2}}},
      {"PKH2-Set Wand M16 (Demo)",
       "S-203",
       {{"Hinterschnittanker FHB 16x125 M16 (Demo)", 2}, {"U-Scheibe verzinkt M16 (Demo)", 2}}},
      {"PKH2A-Set Wand M16 (Demo)",
       "S-204",
       {{"Druckstueck DS3 M16 (Demo)", 1}, {"U-Scheibe verzinkt M16 (Demo)", 2}}},
  };
  return s;
}

// Staff names; the last one no longer active.
const std::pair<const char*, int32_t> kBearbeiter[] = {
    {"Berger", 1}, {"Hansen", 1}, {"Ivarsen", 1}, {"Krüger", 1}, {"Olsen", 0}};

}  // namespace

void StartdatenSchreiben(const QSqlDatabase& db, const SqlDialekt& dialekt,
                         const Zeichenvorrat& vorrat) {
  auto haelt = [&vorrat](std::initializer_list<const char*> texte) {
    for (const char* t : texte) {
      if (vorrat.Fremdes(t)) return false;
    }
    return true;
  };
  {
    QSqlQuery q(db);
    Vorbereiten(q, SqlDialekt::Einfuegen("Startwerte", {"Wert"}));
    for (const char* w : kStartwerte) Ausfuehren(q, {QString::fromUtf8(w)});
  }
  std::map<std::string, int32_t> ids;
  {
    QSqlQuery q(db);
    Vorbereiten(q, dialekt.EinfuegenMitId(
                       "Zubehoer",
                       {"Bezeichnung", "Artikelnummer", "Preis", "VerkaufsPreis", "Gewicht",
                        "TypID", "HerstellerID", "PL", "Durchmesser", "Drehmoment", "Bohrlochtiefe",
                        "BohrlochDurchmesser", "DPVerbindung", "DPVerbindungAnzahl", "Geloescht"},
                       "ZID"));
    for (const DemoTeil& t : kTeile) {
      if (!haelt({t.Bezeichnung, t.Artikelnummer, t.PL})) continue;
      ids[t.Bezeichnung] =
          NeueId(q, {QString::fromUtf8(t.Bezeichnung), QString::fromUtf8(t.Artikelnummer), t.Preis,
                     t.VerkaufsPreis, t.Gewicht, t.Typ, t.Hersteller, QString::fromUtf8(t.PL),
                     t.Durchmesser, t.Drehmoment, t.Bohrlochtiefe, t.BohrlochDurchmesser,
                     t.Verbindung, t.VerbindungAnzahl, t.Geloescht});
    }
  }
  {
    QSqlQuery set(db), teil(db);
    Vorbereiten(set, dialekt.EinfuegenMitId("ZubSets", {"Bezeichnung", "Artikelnummer"}, "SetID"));
    Vorbereiten(teil,
                SqlDialekt::Einfuegen("ZubSetVerbindung", {"SetID", "ZubID", "Anzahl", "Auswahl"}));
    for (const DemoSet& s : Sets()) {
      if (!haelt({s.Bezeichnung, s.Artikelnummer})) continue;
      const int32_t setID =
          NeueId(set, {QString::fromUtf8(s.Bezeichnung), QString::fromUtf8(s.Artikelnummer)});
      int32_t auswahl = 1;
      for (const auto& [bezeichnung, anzahl] : s.Teile) {
        const auto it = ids.find(bezeichnung);
        if (it != ids.end()) Ausfuehren(teil, {setID, it->second, anzahl, auswahl++});
      }
    }
  }
  {
    QSqlQuery q(db);
    Vorbereiten(q, SqlDialekt::Einfuegen("Bearbeiter", {"Bearbeiter", "Aktiv"}));
    for (const auto& [name, aktiv] : kBearbeiter) {
      if (haelt({name})) Ausfuehren(q, {QString::fromUtf8(name), aktiv});
    }
  }
}

}  // namespace karvelo::merm
