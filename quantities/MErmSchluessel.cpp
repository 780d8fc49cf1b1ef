// The key column of customer and project names: filled for rows that lack
// it, and added to a database made before it.

#include <QSqlQuery>
#include <string>
#include <utility>
#include <vector>

#include "quantities/MErmIntern.h"
#include "quantities/NamensSchluessel.h"

namespace karvelo::merm {
namespace {

bool HatSpalte(const QSqlDatabase& db, const SqlDialekt& d, const char* tabelle) {
  QSqlQuery q(db);
  Vorbereiten(q, d.SpalteVorhanden());
  Ausfuehren(q, {QString::fromLatin1(tabelle), QString::fromLatin1(kSchluesselSpalte)});
  const bool ja = q.next() && I(q.value(0)) > 0;
  q.finish();
  return ja;
}

bool HatIndex(const QSqlDatabase& db, const SqlDialekt& d, const std::string& name) {
  QSqlQuery q(db);
  Vorbereiten(q, d.IndexVorhanden());
  Ausfuehren(q, {Q(name)});
  const bool ja = q.next() && I(q.value(0)) > 0;
  q.finish();
  return ja;
}

struct OhneSchluessel {
  int32_t Id = 0;
  int32_t KundeId = 0;  // a project's customer
  std::string Name;
};

std::vector<OhneSchluessel> Lesen(const QSqlDatabase& db, const std::string& sql) {
  std::vector<OhneSchluessel> out;
  QSqlQuery q(db);
  Vorbereiten(q, sql);
  Ausfuehren(q, QVariantList{});
  while (q.next()) out.push_back({I(q.value(0)), I(q.value(1)), S(q.value(2))});
  return out;
}

}  // namespace

void SchluesselFuellen(const QSqlDatabase& db) {
  // In id order, so that of twins the oldest row gets the key.
  const auto kunden =
      Lesen(db, "SELECT KID, 0, Kunde FROM Kunde WHERE Schluessel IS NULL ORDER BY KID");
  if (!kunden.empty()) {
    QSqlQuery u(db);
    Vorbereiten(u,
                "UPDATE Kunde SET Schluessel = ? WHERE KID = ? AND NOT EXISTS (SELECT 1 FROM "
                "Kunde b WHERE b.Schluessel = ?)");
    for (const OhneSchluessel& k : kunden) {
      const QString s = Q(NamensSchluessel(k.Name));
      Ausfuehren(u, {s, k.Id, s});
    }
  }
  const auto projekte = Lesen(
      db, "SELECT ProjID, KID, Projekt FROM Projekt WHERE Schluessel IS NULL ORDER BY ProjID");
  if (!projekte.empty()) {
    QSqlQuery u(db);
    Vorbereiten(u,
                "UPDATE Projekt SET Schluessel = ? WHERE ProjID = ? AND NOT EXISTS (SELECT 1 FROM "
                "Projekt b WHERE b.KID = ? AND b.Schluessel = ?)");
    for (const OhneSchluessel& p : projekte) {
      const QString s = Q(NamensSchluessel(p.Name));
      Ausfuehren(u, {s, p.Id, p.KundeId, s});
    }
  }
}

bool SchluesselNachruesten(QSqlDatabase& db, const SqlDialekt& d) {
  if (HatSpalte(db, d, "Kunde") && HatSpalte(db, d, "Projekt")) return true;
  try {
    Beginnen(db, d);
    try {
      for (const std::string& sql : d.SpeicherSperre()) Direkt(db, sql);
      // Another program may have changed it while this one waited.
      for (const char* tabelle : {"Kunde", "Projekt"}) {
        if (!HatSpalte(db, d, tabelle)) {
          Direkt(db, std::string("ALTER TABLE ") + tabelle + " ADD COLUMN " + kSchluesselSpalte +
                         " TEXT");
        }
      }
      SchluesselFuellen(db);
      // The keys are unique by now (a later twin has none), so their
      // indexes are made whatever the rows hold.
      for (const auto& [name, anlegen] : d.EindeutigeIndizes()) {
        if (name.find(kSchluesselSpalte) != std::string::npos && !HatIndex(db, d, name))
          Direkt(db, anlegen);
      }
      Abschliessen(db, d);
    } catch (...) {
      Zuruecknehmen(db, d);
      throw;
    }
  } catch (const DatabaseError& e) {
    qWarning(
        "Massenermittlung: Die Spalte %s kann nicht angelegt werden; Namen werden "
        "verglichen, wie die Datenbank es tut: %s",
        kSchluesselSpalte, e.what());
    return false;
  }
  return true;
}

}  // namespace karvelo::merm
