// The key column of customer and project names: added to a database made
// before it, kept up to date with the key's rule, filled for rows that lack
// it, and the only thing that keeps a name from being stored twice.

#include <QSqlQuery>
#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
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

std::vector<NamensZeile> Lesen(QSqlQuery& q, const QVariantList& werte) {
  std::vector<NamensZeile> out;
  Ausfuehren(q, werte);
  while (Naechste(q)) {
    NamensZeile z{I(q.value(0)), I(q.value(1)), S(q.value(2)), std::nullopt};
    if (!q.value(3).isNull()) z.Schluessel = S(q.value(3));
    out.push_back(std::move(z));
  }
  q.finish();
  return out;
}

std::vector<NamensZeile> Lesen(Anweisungen& a, const std::string& sql) {
  return Lesen(a.Neu(sql), QVariantList{});
}

struct Tabelle {
  bool Kunde;
  const char* Name;
  const char* Lesen;  // id, customer, name, key in id order
  const char* Id;
  const char* Zeile;    // the same of one row, its id bound
  const char* Anderer;  // another row with a key (and customer) bound, the row's id bound
};

constexpr Tabelle kKunden{true,
                          "Kunde",
                          "SELECT KID, 0, Kunde, Schluessel FROM Kunde ORDER BY KID",
                          "KID",
                          "SELECT KID, 0, Kunde, Schluessel FROM Kunde WHERE KID = ?",
                          "SELECT KID FROM Kunde WHERE Schluessel = ? AND 0 = ? AND KID <> ?"};
constexpr Tabelle kProjekte{
    false,
    "Projekt",
    "SELECT ProjID, KID, Projekt, Schluessel FROM Projekt ORDER BY ProjID",
    "ProjID",
    "SELECT ProjID, KID, Projekt, Schluessel FROM Projekt WHERE ProjID = ?",
    "SELECT ProjID FROM Projekt WHERE Schluessel = ? AND KID = ? AND ProjID <> ?"};

// A row whose key changes: from the one it has to the one it should have
// (none: the row is the later twin of a name another row has).
struct Aenderung {
  int32_t Id = 0;
  int32_t KundeId = 0;
  std::optional<std::string> Ist, Soll;
};

// The rows of `t` whose stored key is not the one they should have, with
// the one they should have (in the form the database holds). Of the rows
// whose names have one key (for projects: within one customer) one holds
// it: the one that holds it already, else the oldest; the others, twins
// made before names were compared by this key, hold none, so that the
// unique index holds and the lookups find the one.
std::vector<Aenderung> Abweichungen(Anweisungen& a, const Tabelle& t, const Zeichenvorrat& vorrat) {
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
  std::vector<Aenderung> out;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    std::optional<std::string> soll;
    if (inhaber.at({zeilen[i].KundeId, neu[i]}) == i) soll = neu[i];
    if (soll != zeilen[i].Schluessel) {
      out.push_back({zeilen[i].Id, zeilen[i].KundeId, zeilen[i].Schluessel, std::move(soll)});
    }
  }
  return out;
}

// The rows whose key a write of this step could not give without waiting:
// another session has inserted a row with that key and not yet committed.
// (table of customers?, id)
using Blockiert = std::set<std::pair<bool, int32_t>>;

// Locks the row `id` of `t` for the change of its key if no other session
// holds it or refers to it, and no uncommitted row of another session has
// the key it would get (`blockiert`): false when another does (or it is
// gone). Otherwise always true where the database knows no row locks
// (SQLite: the save holds the whole file).
bool Frei(Anweisungen& a, std::optional<std::reference_wrapper<QSqlQuery>>& sperren,
          const SqlDialekt& d, const Tabelle& t, int32_t id, const Blockiert& blockiert) {
  if (blockiert.count({t.Kunde, id}) != 0) return false;
  if (!sperren) {
    const std::string sql = d.ZeileSperren(t.Name, t.Id);
    if (sql.empty()) return true;
    sperren = a.Neu(sql);
  }
  QSqlQuery& q = *sperren;
  Ausfuehren(q, {id});
  const bool frei = Naechste(q);
  q.finish();
  return frei;
}

// The rows of a table whose keys the open transaction has written.
struct Geschrieben {
  std::set<int32_t> Kunden, Projekte;
  std::set<int32_t>& Von(const Tabelle& t) { return t.Kunde ? Kunden : Projekte; }
};

// Writes the keys of the rows of `t`, one row at a time. A project's row
// written a second time in one transaction makes the database check its
// customer again (it checks a reference whenever the row it changes was
// made or changed in the same transaction), and that check waits for a
// session that holds the customer for update: such a row is written only
// when the customer is free, else it is left as it is. A row written once
// has its customer unchecked: its customer does not change.
class Schreiber {
 public:
  Schreiber(Anweisungen& a, const SqlDialekt& d, const Tabelle& t, Geschrieben& geschrieben,
            Blockiert& blockiert)
      : a_(a), d_(d), t_(t), geschrieben_(geschrieben.Von(t)), blockiert_(blockiert) {}

  bool Schreiben(int32_t id, int32_t kunde, const std::optional<std::string>& wert) {
    if (geschrieben_.count(id) != 0 && !t_.Kunde && !KundeFrei(kunde)) return false;
    if (!setzen_) {
      setzen_ = a_.Neu(std::string("UPDATE ") + t_.Name + " SET " + kSchluesselSpalte +
                       " = ? WHERE " + t_.Id + " = ?");
    }
    QSqlQuery& q = *setzen_;
    try {
      Ausfuehren(q, {wert ? QVariant(Q(*wert)) : QVariant(QMetaType::fromType<QString>()), id});
    } catch (const DatabaseError& e) {
      // The key is another session's uncommitted row's: the step is taken
      // back and done again without this row (OhneWarten).
      if (e.Art() == DbFehlerArt::Belegt) blockiert_.insert({t_.Kunde, id});
      throw;
    }
    q.finish();
    geschrieben_.insert(id);
    return true;
  }

 private:
  bool KundeFrei(int32_t kunde) {
    if (!teilen_) {
      const std::string sql = d_.ZeileTeilen(kKunden.Name, kKunden.Id);
      if (sql.empty()) return true;
      teilen_ = a_.Neu(sql);
    }
    QSqlQuery& q = *teilen_;
    Ausfuehren(q, {kunde});
    const bool frei = Naechste(q);
    q.finish();
    return frei;
  }

  Anweisungen& a_;
  const SqlDialekt& d_;
  const Tabelle& t_;
  std::set<int32_t>& geschrieben_;
  Blockiert& blockiert_;
  std::optional<std::reference_wrapper<QSqlQuery>> setzen_, teilen_;
};

using Inhaber = std::map<std::pair<int32_t, std::string>, int32_t>;

// Gives the rows of `wartend` of one table (each free for the change) the
// keys they should have, each row written once where it can be, so that
// the unique index never sees two rows with one key: a row whose key
// another of them still has to let go waits for it; of rows that would
// each take another's key (rare) one lets its key go first and takes its
// own after. `inhaber`: which row has which key now ((customer, key) →
// id), of these rows and of any other that has a key one of them should
// have; such another row makes the row the later twin of that name (no
// key), unless it is one of `bleibend`, the rows another session holds,
// which keep their keys. A row whose key such a row has, and a row the
// writer could not write, are left as they are too (ids added to `offen`).
void Ordnen(Schreiber& s, const Tabelle& t, std::vector<Aenderung> wartend, Inhaber inhaber,
            std::set<int32_t> bleibend, std::vector<OffeneZeile>& offen) {
  auto wartet = [&wartend](int32_t id) {
    return std::any_of(wartend.begin(), wartend.end(),
                       [id](const Aenderung& z) { return z.Id == id; });
  };
  auto lassen = [&](const Aenderung& z) {
    offen.push_back({t.Kunde, z.Id});
    bleibend.insert(z.Id);
  };
  // Writes `wert` into the row of `z`; false when the row is left.
  auto schreiben = [&](Aenderung& z, const std::optional<std::string>& wert) {
    if (!s.Schreiben(z.Id, z.KundeId, wert)) {
      lassen(z);
      return false;
    }
    if (z.Ist) {
      const auto it = inhaber.find({z.KundeId, *z.Ist});
      if (it != inhaber.end() && it->second == z.Id) inhaber.erase(it);
    }
    z.Ist = wert;
    if (wert) inhaber[{z.KundeId, *wert}] = z.Id;
    return true;
  };
  while (!wartend.empty()) {
    bool weiter = false;
    for (std::size_t i = 0; i < wartend.size();) {
      Aenderung& z = wartend[i];
      if (z.Soll) {
        const auto h = inhaber.find({z.KundeId, *z.Soll});
        if (h != inhaber.end() && h->second != z.Id) {
          if (wartet(h->second)) {
            ++i;
            continue;
          }
          if (bleibend.count(h->second) != 0) {
            lassen(z);
            wartend.erase(wartend.begin() + static_cast<std::ptrdiff_t>(i));
            weiter = true;
            continue;
          }
          z.Soll.reset();
        }
      }
      if (z.Soll != z.Ist) schreiben(z, z.Soll);
      wartend.erase(wartend.begin() + static_cast<std::ptrdiff_t>(i));
      weiter = true;
    }
    if (weiter) continue;
    // Each waits for another: the first with a key lets it go.
    const auto it = std::find_if(wartend.begin(), wartend.end(),
                                 [](const Aenderung& z) { return z.Ist.has_value(); });
    if (it == wartend.end()) {
      for (const Aenderung& z : wartend) lassen(z);
      return;
    }
    if (!schreiben(*it, std::nullopt)) wartend.erase(it);
  }
}

// Gives the rows of `aenderungen` of `t` the keys they should have (see
// Ordnen). A row another session holds is left as it is, and so is a row
// whose key such a row still has: their ids are added to `offen`.
void Anwenden(Anweisungen& a, const SqlDialekt& d, const Tabelle& t,
              const std::vector<Aenderung>& aenderungen, Geschrieben& geschrieben,
              Blockiert& blockiert, std::vector<OffeneZeile>& offen) {
  if (aenderungen.empty()) return;
  std::optional<std::reference_wrapper<QSqlQuery>> sperren;
  std::vector<Aenderung> frei;
  std::set<int32_t> gehalten;
  Inhaber inhaber;
  for (const Aenderung& z : aenderungen) {
    if (z.Ist) inhaber[{z.KundeId, *z.Ist}] = z.Id;
    if (Frei(a, sperren, d, t, z.Id, blockiert)) {
      frei.push_back(z);
    } else {
      offen.push_back({t.Kunde, z.Id});
      gehalten.insert(z.Id);
    }
  }
  Schreiber s(a, d, t, geschrieben, blockiert);
  Ordnen(s, t, std::move(frei), std::move(inhaber), std::move(gehalten), offen);
}

// The renewal of the rows `zeilen` alone (those another session held when
// every row was renewed): each that is free now gets the key of its name
// unless another row of its customer has it already (it is then the later
// twin and has none). A row still held, and one whose key such a row has,
// stay for the next save.
void Nachholen(Anweisungen& a, const SqlDialekt& d, const Tabelle& t,
               const std::vector<OffeneZeile>& zeilen, const Zeichenvorrat& vorrat,
               Geschrieben& geschrieben, Blockiert& blockiert, std::vector<OffeneZeile>& offen) {
  std::vector<int32_t> ids;
  for (const OffeneZeile& o : zeilen) {
    if (o.Kunde == t.Kunde) ids.push_back(o.Id);
  }
  if (ids.empty()) return;
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  QSqlQuery& lesen = a.Neu(t.Zeile);
  QSqlQuery& anderer = a.Neu(t.Anderer);
  std::optional<std::reference_wrapper<QSqlQuery>> sperren;
  std::vector<Aenderung> frei;
  std::set<int32_t> gehalten;
  Inhaber inhaber;
  for (const int32_t id : ids) {
    // Read as it is, also while another session holds it.
    auto zeile = Lesen(lesen, {id});
    if (zeile.empty()) continue;
    const NamensZeile& z = zeile.front();
    if (z.Schluessel) inhaber[{z.KundeId, *z.Schluessel}] = id;
    if (!Frei(a, sperren, d, t, id, blockiert)) {
      gehalten.insert(id);
      offen.push_back({t.Kunde, id});
      continue;
    }
    const std::string soll = SchluesselSpeicherform(NamensSchluessel(z.Name), vorrat);
    if (z.Schluessel != soll) frei.push_back({id, z.KundeId, z.Schluessel, soll});
  }
  // Another row that has the key already, outside these.
  for (const Aenderung& z : frei) {
    Ausfuehren(anderer, {Q(*z.Soll), z.KundeId, z.Id});
    if (Naechste(anderer)) inhaber.try_emplace({z.KundeId, *z.Soll}, I(anderer.value(0)));
    anderer.finish();
  }
  Schreiber s(a, d, t, geschrieben, blockiert);
  Ordnen(s, t, std::move(frei), std::move(inhaber), std::move(gehalten), offen);
}

// Whether the rows allow the unique index `name` (an older database may
// hold names twice, written alike, made before any unique index).
bool Moeglich(const QSqlDatabase& db, const SqlDialekt& d, const std::string& name) {
  QSqlQuery q(db);
  Vorbereiten(q, d.Doppelte(name));
  Ausfuehren(q, QVariantList{});
  const bool ja = Naechste(q) && I(q.value(0)) == 0;
  q.finish();
  return ja;
}

// What a database with the key lacks: unique indexes on the names as the
// database compares them are there or the key's (and the written name's)
// are missing where the rows allow them (`Indizes`); keys are not the ones
// the key's rule gives (`Schluessel`).
struct Bedarf {
  bool Indizes = false;
  bool Schluessel = false;
};

Bedarf BedarfLesen(const QSqlDatabase& db, const SqlDialekt& d, const Zeichenvorrat& vorrat) {
  Bedarf b;
  for (const auto& [name, anlegen] : d.NamensIndizes(false)) {
    if (HatIndex(db, d, name)) b.Indizes = true;
  }
  Anweisungen a(db);
  b.Schluessel =
      !Abweichungen(a, kKunden, vorrat).empty() || !Abweichungen(a, kProjekte, vorrat).empty();
  a.Beenden();
  for (const auto& [name, anlegen] : d.NamensIndizes(true)) {
    if (!HatIndex(db, d, name) && Moeglich(db, d, name)) b.Indizes = true;
  }
  return b;
}

// Runs `schritt`, one step of the schema work, in a savepoint of the open
// transaction: nothing when it was done, else the kind of the refusal (a
// right missing, another session that held what it needed). What it did is
// then taken back, `arbeit` notes that something is left (and whether a
// right was missing, or what a save is to try again), and the caller goes
// on; a connection that is gone raises.
template <class F>
std::optional<DbFehlerArt> Versuchen(const QSqlDatabase& db, const std::string& was, F&& schritt,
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
    if (e.Art() == DbFehlerArt::Belegt) arbeit.Wiederholen = true;
    return e.Art();
  }
  anweisungen.Beenden();
  Direkt(db, "RELEASE SAVEPOINT karvelo_schluessel");
  return std::nullopt;
}

// The lock the change of `tabelle` needs, at once or not at all.
void Sperren(const QSqlDatabase& db, const SqlDialekt& d, std::string_view tabelle, bool exklusiv) {
  const std::string sql = d.SofortSperren(tabelle, exklusiv);
  if (!sql.empty()) Direkt(db, sql);
}

// Runs `schritt`, a step that writes keys, as Versuchen does, its writes
// giving up at once where they would wait for another session's
// uncommitted row with the same key (SqlDialekt::SchluesselOhneWarten):
// the step is then taken back and done again with that row left as a row
// another session holds is (`schritt` gets the rows to leave).
template <class F>
std::optional<DbFehlerArt> OhneWarten(const QSqlDatabase& db, const SqlDialekt& d,
                                      const std::string& was, F&& schritt,
                                      SchluesselArbeit& arbeit) {
  const auto [an, aus] = d.SchluesselOhneWarten();
  Blockiert blockiert;
  for (;;) {
    const std::size_t vorher = blockiert.size();
    SchluesselArbeit versuch = arbeit;
    const auto abgelehnt = Versuchen(
        db, was,
        [&, &an = an](Anweisungen& a) {
          if (!an.empty()) Direkt(db, an);
          schritt(a, blockiert);
        },
        versuch);
    if (!aus.empty()) Direkt(db, aus);
    if (abgelehnt == DbFehlerArt::Belegt && blockiert.size() > vorher) continue;
    arbeit = versuch;
    return abgelehnt;
  }
}

// Fills the keys of the rows of `t` that have none (see SchluesselFuellen);
// a row this transaction has written already is left.
void Fuellen(Anweisungen& a, const SqlDialekt& d, const Tabelle& t, const Zeichenvorrat& vorrat,
             Geschrieben& geschrieben, Blockiert& blockiert) {
  // In id order, so that of twins the oldest row gets the key.
  const auto zeilen =
      Lesen(a, std::string("SELECT ") + t.Id + ", " + (t.Kunde ? "0" : "KID") + ", " + t.Name +
                   ", NULL FROM " + t.Name + " WHERE Schluessel IS NULL ORDER BY " + t.Id);
  if (zeilen.empty()) return;
  std::optional<std::reference_wrapper<QSqlQuery>> sperren;
  QSqlQuery& u = a.Neu(std::string("UPDATE ") + t.Name + " SET Schluessel = ? WHERE " + t.Id +
                       " = ? AND NOT EXISTS (SELECT 1 FROM " + t.Name +
                       " b WHERE b.Schluessel = ?" + (t.Kunde ? " AND 0 = ?)" : " AND b.KID = ?)"));
  std::set<int32_t>& schon = geschrieben.Von(t);
  for (const NamensZeile& z : zeilen) {
    if (schon.count(z.Id) != 0 || !Frei(a, sperren, d, t, z.Id, blockiert)) continue;
    const QString s = Q(SchluesselSpeicherform(NamensSchluessel(z.Name), vorrat));
    try {
      Ausfuehren(u, {s, z.Id, s, z.KundeId});
    } catch (const DatabaseError& e) {
      if (e.Art() == DbFehlerArt::Belegt) blockiert.insert({t.Kunde, z.Id});
      throw;
    }
    schon.insert(z.Id);
  }
}

}  // namespace

bool HatSchluesselSpalte(const QSqlDatabase& db, const SqlDialekt& d) {
  return HatSpalte(db, d, "Kunde") && HatSpalte(db, d, "Projekt");
}

void SchluesselFuellen(const QSqlDatabase& db, const SqlDialekt& d, const Zeichenvorrat& vorrat) {
  SchluesselArbeit arbeit;
  OhneWarten(
      db, d, "Das Füllen der Schlüssel",
      [&](Anweisungen& a, Blockiert& blockiert) {
        Geschrieben geschrieben;
        Fuellen(a, d, kKunden, vorrat, geschrieben, blockiert);
        Fuellen(a, d, kProjekte, vorrat, geschrieben, blockiert);
      },
      arbeit);
}

SchluesselArbeit SchluesselEinrichten(const QSqlDatabase& db, const SqlDialekt& d,
                                      const Zeichenvorrat& vorrat, const SchluesselUmfang& umfang) {
  SchluesselArbeit arbeit;
  for (const char* tabelle : {"Kunde", "Projekt"}) {
    if (HatSpalte(db, d, tabelle)) continue;
    const auto abgelehnt = Versuchen(
        db, std::string("Die Spalte ") + kSchluesselSpalte + " von " + tabelle,
        [&](Anweisungen&) {
          Sperren(db, d, tabelle, true);
          Direkt(db, std::string("ALTER TABLE ") + tabelle + " ADD COLUMN " + kSchluesselSpalte +
                         " TEXT");
        },
        arbeit);
    if (abgelehnt) {
      arbeit.Spalte = false;
      return arbeit;
    }
  }
  // The names' own indexes go first: from now on the key alone decides.
  for (const auto& [name, anlegen] : d.NamensIndizes(false)) {
    if (!HatIndex(db, d, name)) continue;
    if (!umfang.Tabellen) {
      arbeit.AlteIndizes = true;
      arbeit.NurEigentuemer = true;
      arbeit.Fertig = false;
      continue;
    }
    const auto abgelehnt = Versuchen(
        db, "Das Entfernen des Index " + name,
        [&, &name = name](Anweisungen&) {
          Sperren(db, d, SqlDialekt::IndexTabelle(name), true);
          Direkt(db, "DROP INDEX " + name);
        },
        arbeit);
    if (abgelehnt) arbeit.AlteIndizes = true;
  }
  if (umfang.AlleZeilen) {
    for (const Tabelle* t : {&kKunden, &kProjekte}) {
      std::vector<OffeneZeile> offen;
      const auto abgelehnt = OhneWarten(
          db, d,
          std::string("Das Erneuern der Schlüssel der ") + (t->Kunde ? "Kunden" : "Projekte"),
          [&](Anweisungen& a, Blockiert& blockiert) {
            offen.clear();
            Geschrieben geschrieben;
            Anwenden(a, d, *t, Abweichungen(a, *t, vorrat), geschrieben, blockiert, offen);
          },
          arbeit);
      if (abgelehnt) {
        arbeit.Erneuert = false;
        arbeit.AlleZeilen = arbeit.AlleZeilen || *abgelehnt == DbFehlerArt::Belegt;
      } else {
        arbeit.Zeilen.insert(arbeit.Zeilen.end(), offen.begin(), offen.end());
      }
    }
  } else {
    // Only what another session held, and the rows written since without
    // a key: no save reads every name.
    std::vector<OffeneZeile> offen;
    const auto abgelehnt = OhneWarten(
        db, d, "Das Erneuern der Schlüssel",
        [&](Anweisungen& a, Blockiert& blockiert) {
          offen.clear();
          Geschrieben geschrieben;
          Nachholen(a, d, kKunden, umfang.Zeilen, vorrat, geschrieben, blockiert, offen);
          Nachholen(a, d, kProjekte, umfang.Zeilen, vorrat, geschrieben, blockiert, offen);
          Fuellen(a, d, kKunden, vorrat, geschrieben, blockiert);
          Fuellen(a, d, kProjekte, vorrat, geschrieben, blockiert);
        },
        arbeit);
    arbeit.Zeilen = abgelehnt ? umfang.Zeilen : offen;
    if (abgelehnt) arbeit.Erneuert = false;
  }
  if (!arbeit.Zeilen.empty()) {
    arbeit.Erneuert = false;
    arbeit.Fertig = false;
    arbeit.Wiederholen = true;
    qWarning(
        "Massenermittlung: Die Schlüssel von %zu Zeilen, die eine andere Sitzung hält, "
        "erneuert eine spätere Speicherung",
        arbeit.Zeilen.size());
  }
  // The keys are unique by now (a later twin has none); names written
  // alike twice keep the written name's index from being made.
  for (const auto& [name, anlegen] : d.NamensIndizes(true)) {
    if (!umfang.Tabellen || HatIndex(db, d, name)) continue;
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
  Bedarf bedarf;
  try {
    // A look first, without the lock: most opens find nothing to do and
    // need not wait for another program's save.
    spalte = HatSchluesselSpalte(db, d);
    if (spalte) {
      bedarf = BedarfLesen(db, d, vorrat);
      if (!bedarf.Indizes && !bedarf.Schluessel) return {};
    }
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
      } else if (arbeit.Wiederholen) {
        qWarning(
            "Massenermittlung: Was eine andere Sitzung an den Schlüsseln der Namen hielt, "
            "versucht die nächste Speicherung");
      }
      return arbeit;
    } catch (...) {
      Zuruecknehmen(db, d);
      throw;
    }
  } catch (const DatabaseError& e) {
    if (e.Art() == DbFehlerArt::Abgebrochen) throw;
    SchluesselArbeit arbeit;
    arbeit.Spalte = spalte;
    arbeit.Fertig = false;
    arbeit.NurEigentuemer = e.Art() == DbFehlerArt::KeinRecht;
    // Another program's save held the database: the next save does it all.
    arbeit.Wiederholen = e.Art() == DbFehlerArt::Belegt;
    arbeit.AlleZeilen = arbeit.Wiederholen;
    arbeit.Erneuert = !spalte || !bedarf.Schluessel;
    if (spalte) {
      qWarning("Massenermittlung: Die Schlüssel der Namen können jetzt nicht erneuert werden: %s",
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
