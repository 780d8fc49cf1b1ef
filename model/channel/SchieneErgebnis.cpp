/*
 * Turns a recalculated precast element into one flat result: the utilisation of each check, the
 * governing entries, and the flags and values shown beside them. VKA_Ergebnis runs tension, shear
 * and interaction first, then copies the reinforcement flags, and only then derives the overview
 * values, which depend on both. The element is const and is not recalculated here, so a caller
 * that changed an input must run Neuberechnen beforehand. Versagt later judges the stored result
 * without going back to the element.
 */
#include "model/channel/SchieneErgebnis.h"

#include <algorithm>
#include <span>

#include "core/Ampel.h"

namespace {

// Starts from 0, so an empty list or one without positive loads gives 0.
float Groesste(const std::vector<float>& v) {
  float m = 0;
  for (float x : v) m = std::max(m, x);
  return m;
}

// Returns an index, not a value; the template lets the lists of 11, 10 and 5 entries share one
// rule for what governs.
template <std::size_t N>
int32_t Massgebend(const std::array<float, N>& w) {
  return static_cast<int32_t>(karvelo::MassgebendeAuslastung(std::span<const float>(w)));
}

}  // namespace

bool TVKAErgebnis::ZugErforderlich(int32_t k) const {
  if (k == 6) return !Zugbewehrung;
  if (k == 7) return !Spaltzugbewehrung;
  return true;
}

// The report's summary lists what the page shows: the cone is "not required"
// only where the hanger reinforcement takes it, whose steel and anchorage
// 5.10 and 5.11 verify. With the pry-out reinforcement or shear bars alone
// nothing else verifies the tension path: the cone governs, and a summary
// that left it out could call a failing element fulfilled.
std::array<float, 11> TVKAErgebnis::ZugZusammenfassung() const { return ZugU; }

// A default-constructed result holds zero utilisations and true flags, so its verdict says nothing
// until VKA_Ergebnis has filled it.
bool TVKAErgebnis::Versagt() const {
  if (!RandKontrolle || !BetonImAnwendungsbereich) return true;
  for (const float u : ZugZusammenfassung()) {
    if (karvelo::AuslastungUeberschritten(u, 1.0f)) return true;
  }
  for (const float u : Quer) {
    if (karvelo::AuslastungUeberschritten(u, 1.0f)) return true;
  }
  // The raw value meets its own limit: 1.15 passes in entry 4 when that limit is 1.2, but fails in
  // entry 2, whose limit is 1.0.
  for (std::size_t k = 0; k < Inter.size(); ++k) {
    if (karvelo::AuslastungUeberschritten(Inter[k], InterGrenze[k])) return true;
  }
  return false;
}

// k is not range-checked and must lie between 0 and 4.
float TVKAErgebnis::InterBezogen(int32_t k) const {
  const auto i = static_cast<std::size_t>(k);
  return Inter[i] / InterGrenze[i];
}

TVKAErgebnis VKA_Ergebnis(const TSchieneFertigteil& e) {
  TVKAErgebnis r;
  // The arrays start at 0, which is a valid slot index, so -1 has to be written before the checks
  // run.
  r.ZugID.fill(-1);
  r.QuerID.fill(-1);
  r.InterID.fill(-1);
  const TAnkerschiene& vka = e.VKA;
  const THKSchraube& vtr = e.VTR;
  const std::string& schiene = vka.GetName();
  const float hebel = vtr.GetHebelarm();

  // Tension. The checks that name a governing slot or stud write it.
  int32_t id = 0;
  r.Zug[0] = vka.Stahlversagen_Bolzen_Zug();
  r.Zug[1] = vka.Verbindung_Schiene_Bolzen_Zug();
  r.Zug[2] = vka.Aufbiegen_Zug_Relevant(e.Schraubenraster, e.ZugLast, id);
  // All checks share the variable id, so each result is stored before the next call can overwrite
  // it.
  r.ZugID[2] = id;
  r.Zug[3] = vtr.Stahlversagen_Zug(Groesste(e.ZugLast), schiene);
  r.Zug[4] = vka.Biegung_Ankerschiene(e.ZugLast, e.Schraubenraster);
  r.Zug[5] = e.Herausziehen_Betonversagen();
  r.Zug[6] = e.Kegelfoermiger_Betonausbruch(id);
  r.ZugID[6] = id;
  r.Zug[7] = e.Beton_Spalten(id);
  r.ZugID[7] = id;
  r.Zug[8] = e.LokalerBetonausbruch(id);
  r.ZugID[8] = id;
  r.Zug[9] = e.Stahlversagen_Zusatzbewehrung_Nachweis();
  r.Zug[10] = e.Verbundversagen_Rueckhaengebewehrung();

  // Shear.
  r.Quer[1] = vtr.Stahlversagen_Quer(Groesste(e.QuerLast), schiene);
  r.Quer[2] = vka.Querlast_Stahlversagen_Anker(vka.MaxBolzenQuerlast(), karvelo::Hebelarm{hebel});
  r.Quer[3] =
      vka.Querlast_Stahlversagen_Anker_Schiene(vka.MaxBolzenQuerlast(), karvelo::Hebelarm{hebel});
  r.Quer[4] = vka.Aufbiegen_Quer_Relevant(e.Schraubenraster, e.QuerLast, hebel, id);
  r.QuerID[4] = id;
  r.Quer[5] = vtr.Stahlversagen_Quer_Max(e.QuerLast, e.ZugLast, schiene, id);
  r.QuerID[5] = id;
  r.Quer[6] = e.Rueckwaertiger_Betonausbruch(id);
  r.QuerID[6] = id;
  r.Quer[7] = e.Betonkantenbruch(id, r.Parallel);
  r.QuerID[7] = id;
  r.Quer[8] = e.Querlast_Stahlversagen_Zusatzbewehrung();
  r.Quer[9] = e.Querlast_Verbundversagen_Zusatzbewehrung();

  // Interaction; the concrete interaction was run by the recalculation.
  r.Inter[1] = e.Interaktion_Lokales_Aufbiegen_Schiene(id, r.ModusAufbiegen);
  r.InterID[1] = id;
  r.Inter[2] = e.Interaktion_Stahlversagen_Schraube(id);
  r.InterID[2] = id;
  r.Inter[3] =
      e.Interaktion_Stahlversagen_Anker_Schiene(e.Schraubenraster, r.PosAnker, id, r.ModusAnker);
  r.InterID[3] = id;
  r.Beton = e.InteraktionBetonStand();
  r.Inter[4] = r.Beton.Wert;
  // Has to be set before InterBezogen is called below; with the default of 1.0, a value of 1.1
  // would count as 1.1 instead of 1.1 / 1.2 = 0.92.
  r.InterGrenze[4] = r.Beton.Grenze();
  r.InterID[4] = r.Beton.ID;

  // ZugErforderlich reads these flags from r, so they must be copied before ZugU is built;
  // otherwise the cone would stay in the overview despite stirrups.
  r.Zugbewehrung = e.GetZugbewehrung();
  r.Spaltzugbewehrung = e.GetSpaltzugbewehrung();
  r.ZusatzBewehrung = e.GetZusatzBewehrung();
  r.Querbewehrung = e.GetQuerbewehrung();
  r.ZugU = r.Zug;
  if (!r.ZugErforderlich(6)) r.ZugU[6] = 0;
  if (r.Spaltzugbewehrung) r.ZugU[7] = 0;
  // The overview value comes from ZugU, the governing name from the full
  // list.
  r.MaxZug = r.ZugU[static_cast<std::size_t>(Massgebend(r.ZugU))];
  // May point to an entry that ZugU has zeroed: with stirrups, a cone at 1.3 and the rest at most
  // 0.8, this is 6 while MaxZug is 0.8.
  r.MassgebendZug = Massgebend(r.Zug);
  r.MassgebendQuer = Massgebend(r.Quer);
  // Read through the governing index, so a NaN chosen there reaches MaxQuer too.
  r.MaxQuer = r.Quer[static_cast<std::size_t>(r.MassgebendQuer)];
  std::array<float, 5> bezogen{};
  for (std::size_t k = 0; k < bezogen.size(); ++k)
    bezogen[k] = r.InterBezogen(static_cast<int32_t>(k));
  // Chosen by relative use, then reported raw with its limit: 0.95 of 1.0 governs over 1.1 of 1.2
  // (0.92), so MaxInter is 0.95 although entry 4 is larger.
  r.MassgebendInter = Massgebend(bezogen);
  r.MaxInter = r.Inter[static_cast<std::size_t>(r.MassgebendInter)];
  r.MaxInterGrenze = r.InterGrenze[static_cast<std::size_t>(r.MassgebendInter)];

  r.hef = vka.Geteffektive_Verankerungstiefe();
  // The same minimum that RandMaengel compares the thickness with.
  r.hmin = e.GetMinBetondicke();
  r.cnom = vka.GetMinBetonueberdeckung();
  r.Betondeckung = e.Betondeckung();
  r.SchieneBezeichnung = vka.GetBezeichnung(false) + " D4";
  r.SchraubeBezeichnung = vtr.GetName() + " " + vtr.GetGewinde() + " " + vtr.GetMaterial();
  r.DrehmomentAllgemein = vtr.GetDrehmoment_Allgemein();
  r.DrehmomentStahl = vtr.GetDrehmoment_Stahl();
  r.RandMaengel = e.RandMaengel();
  // Derived from the stored list, so the flag and the listed shortfalls cannot disagree.
  r.RandKontrolle = r.RandMaengel.empty();
  r.Rand_c11 = e.CheckRandabstand(4);
  r.Rand_c12 = e.CheckRandabstand(6);
  r.Rand_e = e.CheckRandabstand(30);
  r.Rand_e21 = e.CheckRandabstand(10);
  r.Rand_e22 = e.CheckRandabstand(15);
  r.DickeOk = e.CheckDicke();
  r.Betonklasse = e.Beton.GetBeton();
  r.BetonImAnwendungsbereich = e.BetonImAnwendungsbereich();
  return r;
}
