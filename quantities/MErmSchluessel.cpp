// The key column of customer and project names: added to a database made
// before it, kept up to date with the key's rule, filled for rows that lack
// it, and the only thing that keeps a name from being stored twice.

#include <QSqlQuery>
#include <list>
#include <map>
#include <optional>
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

struct NamensZeile {
  int32_t Id = 0;
  int32_t KundeId = 0;  // a project's customer
  std::string Name;
  std::optional<std::string> Schluessel;  // as stored
};

// The prepared statements of one step of the schema work. They live until
// the step's savepoint is released or rolled back: PostgreSQL frees a
// prepared statement only outside a failed transaction.
class Anweisungen {
 public:
  explicit Anweisungen(const QSqlDatabase& db) : db_(db) {}
  Anweisungen(const Anweisungen&) = delete;
  Anweisungen& operator=(const Anweisungen&) = delete;

  QSqlQuery& Neu(const std::string& sql) {
    QSqlQuery& q = liste_.emplace_back(db_);
    Vorbereiten(q, sql);
    return q;
  }
  void Beenden() {
    for (QSqlQuery& q : liste_) q.finish();
  }

 private:
  QSqlDatabase db_;
  std::list<QSqlQuery> liste_;
};

std::vector<NamensZeile> Lesen(Anweisungen& a, const std::string& sql) {
  std::vector<NamensZeile> out;
  QSqlQuery& q = a.Neu(sql);
  Ausfuehren(q, QVariantList{});
  while (q.next()) {
    NamensZeile z{I(q.value(0)), I(q.value(1)), S(q.value(2)), std::nullopt};
    if (!q.value(3).isNull()) z.Schluessel = S(q.value(3));
    out.push_back(std::move(z));
  }
  q.finish();
  return out;
}

struct Tabelle {
  const char* Name;
  const char* Lesen;  // id, customer, name, key in id order
  const char* Id;
};

constexpr Tabelle kKunden{"Kunde", "SELECT KID, 0, Kunde, Schluessel FROM Kunde ORDER BY KID",
                          "KID"};
constexpr Tabelle kProjekte{
    "Projekt", "SELECT ProjID, KID, Projekt, Schluessel FROM Projekt ORDER BY ProjID", "ProjID"};

// The rows of `t` whose stored key is not the one they should have, with
// the one they should have (in the form the database holds). Of the rows
// whose names have one key (for projects: within one customer) one holds
// it: the one that holds it already, else the oldest; the others, twins
// made before names were compared by this key, hold none, so that the
// unique index holds and the lookups find the one.
std::vector<std::pair<int32_t, std::optional<std::string>>> Abweichungen(
    Anweisungen& a, const Tabelle& t, const Zeichenvorrat& vorrat) {
  const std::vector<NamensZeile> zeilen = Lesen(a, t.Lesen);
  std::vector<std::string> neu;
  neu.reserve(zeilen.size());
  // (customer, key) → the row that holds it.
  std::map<std::pair<int32_t, std::string>, std::size_t> inhaber;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    neu.push_back(SchluesselSpeicherform(NamensSchluessel(zeilen[i].Name), vorrat));
    const auto [it, erster] = inhaber.try_emplace({zeilen[i].KundeId, neu[i]}, i);
    if (!erster && zeilen[i].Schluessel == neu[i] && zeilen[it->second].Schluessel != neu[i]) {
      it->second = i;
    }
  }
  std::vector<std::pair<int32_t, std::optional<std::string>>> out;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    std::optional<std::string> soll;
    if (inhaber.at({zeilen[i].KundeId, neu[i]}) == i) soll = neu[i];
    if (soll != zeilen[i].Schluessel) out.emplace_back(zeilen[i].Id, std::move(soll));
  }
  return out;
}

// Gives the rows of `t` the keys they should have: first every row that
// changes lets its key go, then each takes its own, so that the unique
// index never sees two rows with one key.
void Abgleichen(Anweisungen& a, const Tabelle& t, const Zeichenvorrat& vorrat) {
  const auto abweichend = Abweichungen(a, t, vorrat);
  if (abweichend.empty()) return;
  const std::string wo = std::string(" WHERE ") + t.Id + " = ?";
  QSqlQuery& leeren =
      a.Neu(std::string("UPDATE ") + t.Name + " SET " + kSchluesselSpalte + " = NULL" + wo);
  for (const auto& [id, soll] : abweichend) Ausfuehren(leeren, {id});
  leeren.finish();
  QSqlQuery& setzen =
      a.Neu(std::string("UPDATE ") + t.Name + " SET " + kSchluesselSpalte + " = ?" + wo);
  for (const auto& [id, soll] : abweichend) {
    if (soll) Ausfuehren(setzen, {Q(*soll), id});
  }
  setzen.finish();
}

// Whether the rows allow the unique index `name` (an older database may
// hold names twice, written alike, made before any unique index).
bool Moeglich(const QSqlDatabase& db, const SqlDialekt& d, const std::string& name) {
  QSqlQuery q(db);
  Vorbereiten(q, d.Doppelte(name));
  Ausfuehren(q, QVariantList{});
  const bool ja = q.next() && I(q.value(0)) == 0;
  q.finish();
  return ja;
}

// Whether the database lacks what a database with the key has: the unique
// indexes of the key and the written name (where its rows allow), none on
// the names as the database compares them, every key as the key's rule
// gives it.
bool Bedarf(const QSqlDatabase& db, const SqlDialekt& d, const Zeichenvorrat& vorrat) {
  for (const auto& [name, anlegen] : d.NamensIndizes(false)) {
    if (HatIndex(db, d, name)) return true;
  }
  Anweisungen a(db);
  if (!Abweichungen(a, kKunden, vorrat).empty() || !Abweichungen(a, kProjekte, vorrat).empty())
    return true;
  for (const auto& [name, anlegen] : d.NamensIndizes(true)) {
    if (!HatIndex(db, d, name) && Moeglich(db, d, name)) return true;
  }
  return false;
}

// Runs `schritt`, one step of the schema work, in a savepoint of the open
// transaction: true when it was done. When the database refuses it, what
// it did is taken back, `arbeit` notes that something is left (and whether
// a right was missing), and the caller goes on; a connection that is gone
// raises.
template <class F>
bool Versuchen(const QSqlDatabase& db, const std::string& was, F&& schritt,
               SchluesselArbeit& arbeit) {
  Anweisungen anweisungen(db);
  Direkt(db, "SAVEPOINT karvelo_schluessel");
  try {
    schritt(anweisungen);
  } catch (const DatabaseError& e) {
    if (e.Art() == DbFehlerArt::Abgebrochen) throw;
    anweisungen.Beenden();
    Direkt(db, "ROLLBACK TO SAVEPOINT karvelo_schluessel");
    Direkt(db, "RELEASE SAVEPOINT karvelo_schluessel");
    qWarning("Massenermittlung: %s wird ausgelassen: %s", was.c_str(), e.what());
    arbeit.Fertig = false;
    if (e.Art() == DbFehlerArt::KeinRecht) arbeit.NurEigentuemer = true;
    return false;
  }
  anweisungen.Beenden();
  Direkt(db, "RELEASE SAVEPOINT karvelo_schluessel");
  return true;
}

// The lock the change of `tabelle` needs, at once or not at all.
void Sperren(const QSqlDatabase& db, const SqlDialekt& d, std::string_view tabelle, bool exklusiv) {
  const std::string sql = d.SofortSperren(tabelle, exklusiv);
  if (!sql.empty()) Direkt(db, sql);
}

}  // namespace

bool HatSchluesselSpalte(const QSqlDatabase& db, const SqlDialekt& d) {
  return HatSpalte(db, d, "Kunde") && HatSpalte(db, d, "Projekt");
}

void SchluesselFuellen(const QSqlDatabase& db, const Zeichenvorrat& vorrat) {
  SchluesselArbeit arbeit;
  Versuchen(
      db, "Das Füllen der Schlüssel",
      [&](Anweisungen& a) {
        // In id order, so that of twins the oldest row gets the key.
        const auto kunden =
            Lesen(a, "SELECT KID, 0, Kunde, NULL FROM Kunde WHERE Schluessel IS NULL ORDER BY KID");
        if (!kunden.empty()) {
          QSqlQuery& u = a.Neu(
              "UPDATE Kunde SET Schluessel = ? WHERE KID = ? AND NOT EXISTS (SELECT 1 FROM Kunde "
              "b WHERE b.Schluessel = ?)");
          for (const NamensZeile& k : kunden) {
            const QString s = Q(SchluesselSpeicherform(NamensSchluessel(k.Name), vorrat));
            Ausfuehren(u, {s, k.Id, s});
          }
        }
        const auto projekte = Lesen(a,
                                    "SELECT ProjID, KID, Projekt, NULL FROM Projekt WHERE "
                                    "Schluessel IS NULL ORDER BY ProjID");
        if (!projekte.empty()) {
          QSqlQuery& u = a.Neu(
              "UPDATE Projekt SET Schluessel = ? WHERE ProjID = ? AND NOT EXISTS (SELECT 1 FROM "
              "Projekt b WHERE b.KID = ? AND b.Schluessel = ?)");
          for (const NamensZeile& p : projekte) {
            const QString s = Q(SchluesselSpeicherform(NamensSchluessel(p.Name), vorrat));
            Ausfuehren(u, {s, p.Id, p.KundeId, s});
          }
        }
      },
      arbeit);
}

SchluesselArbeit SchluesselEinrichten(const QSqlDatabase& db, const SqlDialekt& d,
                                      const Zeichenvorrat& vorrat) {
  SchluesselArbeit arbeit;
  for (const char* tabelle : {"Kunde", "Projekt"}) {
    if (HatSpalte(db, d, tabelle)) continue;
    const bool angelegt = Versuchen(
        db, std::string("Die Spalte ") + kSchluesselSpalte + " von " + tabelle,
        [&](Anweisungen&) {
          Sperren(db, d, tabelle, true);
          Direkt(db, std::string("ALTER TABLE ") + tabelle + " ADD COLUMN " + kSchluesselSpalte +
                         " TEXT");
        },
        arbeit);
    if (!angelegt) {
      arbeit.Spalte = false;
      return arbeit;
    }
  }
  // The names' own indexes go first: from now on the key alone decides.
  for (const auto& [name, anlegen] : d.NamensIndizes(false)) {
    if (!HatIndex(db, d, name)) continue;
    const bool weg = Versuchen(
        db, "Das Entfernen des Index " + name,
        [&, &name = name](Anweisungen&) {
          Sperren(db, d, SqlDialekt::IndexTabelle(name), true);
          Direkt(db, "DROP INDEX " + name);
        },
        arbeit);
    if (!weg) arbeit.AlteIndizes = true;
  }
  Versuchen(
      db, "Das Erneuern der Schlüssel der Kunden",
      [&](Anweisungen& a) { Abgleichen(a, kKunden, vorrat); }, arbeit);
  Versuchen(
      db, "Das Erneuern der Schlüssel der Projekte",
      [&](Anweisungen& a) { Abgleichen(a, kProjekte, vorrat); }, arbeit);
  // The keys are unique by now (a later twin has none); names written
  // alike twice keep the written name's index from being made.
  for (const auto& [name, anlegen] : d.NamensIndizes(true)) {
    if (HatIndex(db, d, name)) continue;
    if (!Moeglich(db, d, name)) {
      qWarning("Massenermittlung: Der Index %s kann nicht angelegt werden: Namen stehen doppelt",
               name.c_str());
      continue;
    }
    Versuchen(
        db, "Das Anlegen des Index " + name,
        [&, &anlegen = anlegen, &name = name](Anweisungen&) {
          Sperren(db, d, SqlDialekt::IndexTabelle(name), false);
          Direkt(db, anlegen);
        },
        arbeit);
  }
  return arbeit;
}

SchluesselArbeit SchluesselNachruesten(QSqlDatabase& db, const SqlDialekt& d,
                                       const Zeichenvorrat& vorrat) {
  bool spalte = false;
  try {
    // A look first, without the lock: most opens find nothing to do and
    // need not wait for another program's save.
    spalte = HatSchluesselSpalte(db, d);
    if (spalte && !Bedarf(db, d, vorrat)) return {};
    Beginnen(db, d);
    try {
      for (const std::string& sql : d.SpeicherSperre()) Direkt(db, sql);
      // Another program may have changed it while this one waited.
      const SchluesselArbeit arbeit = SchluesselEinrichten(db, d, vorrat);
      Abschliessen(db, d);
      if (!arbeit.Spalte) {
        qWarning(
            "Massenermittlung: Ohne die Spalte %s werden Namen verglichen, wie die "
            "Datenbank es tut",
            kSchluesselSpalte);
      } else if (!arbeit.Fertig) {
        qWarning(
            "Massenermittlung: Was an den Schlüsseln der Namen offen ist, versucht die "
            "nächste Speicherung");
      }
      return arbeit;
    } catch (...) {
      Zuruecknehmen(db, d);
      throw;
    }
  } catch (const DatabaseError& e) {
    SchluesselArbeit arbeit;
    arbeit.Spalte = spalte;
    arbeit.Fertig = false;
    arbeit.NurEigentuemer = e.Art() == DbFehlerArt::KeinRecht;
    if (spalte) {
      qWarning(
          "Massenermittlung: Die Schlüssel der Namen können jetzt nicht erneuert werden; die "
          "nächste Speicherung versucht es: %s",
          e.what());
    } else {
      qWarning(
          "Massenermittlung: Die Spalte %s kann nicht angelegt werden; Namen werden "
          "verglichen, wie die Datenbank es tut: %s",
          kSchluesselSpalte, e.what());
    }
    return arbeit;
  }
}

}  // namespace karvelo::merm
