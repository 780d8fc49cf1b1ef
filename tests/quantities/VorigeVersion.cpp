#include "tests/quantities/VorigeVersion.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "quantities/MErmUebergabe.h"

namespace karvelo::test {
namespace {

int laufendeNummer = 0;

// A failure with the database's code.
struct Fehler : std::runtime_error {
  Fehler(const std::string& was, std::string c) : std::runtime_error(was), code(std::move(c)) {}
  std::string code;
};

QSqlQuery Ausfuehren(const QSqlDatabase& db, const QString& sql, const QVariantList& werte = {}) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  bool ok = false;
  if (werte.isEmpty()) {
    ok = q.exec(sql);
  } else {
    ok = q.prepare(sql);
    for (qsizetype i = 0; ok && i < werte.size(); ++i) q.bindValue(static_cast<int>(i), werte[i]);
    ok = ok && q.exec();
  }
  if (!ok)
    throw Fehler((sql + ": " + q.lastError().text()).toStdString(),
                 q.lastError().nativeErrorCode().toStdString());
  return q;
}

bool Gibt(const QSqlDatabase& db, const QString& sql, const QVariantList& werte = {}) {
  QSqlQuery q = Ausfuehren(db, sql, werte);
  return q.next() && q.value(0).toInt() > 0;
}

struct Zeile {
  int32_t Id = 0, Kunde = 0;
  QString Name;
  std::optional<QString> Schluessel;
};

struct Tabelle {
  const char* Name;
  const char* Id;
  const char* Lesen;
};
constexpr Tabelle kKunden{"Kunde", "KID",
                          "SELECT KID, 0, Kunde, Schluessel FROM Kunde ORDER BY KID"};
constexpr Tabelle kProjekte{"Projekt", "ProjID",
                            "SELECT ProjID, KID, Projekt, Schluessel FROM Projekt ORDER BY ProjID"};

std::vector<Zeile> Lesen(const QSqlDatabase& db, const QString& sql) {
  std::vector<Zeile> out;
  QSqlQuery q = Ausfuehren(db, sql);
  while (q.next()) {
    Zeile z{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), std::nullopt};
    if (!q.value(3).isNull()) z.Schluessel = q.value(3).toString();
    out.push_back(std::move(z));
  }
  return out;
}

// Its rule: of the rows whose names have one key (per customer), the one
// that holds it already, else the oldest, holds it.
std::vector<std::pair<int32_t, std::optional<QString>>> Abweichungen(const QSqlDatabase& db,
                                                                     const Tabelle& t) {
  const auto zeilen = Lesen(db, QString::fromLatin1(t.Lesen));
  std::vector<QString> neu;
  std::map<std::pair<int32_t, QString>, std::size_t> inhaber;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    neu.push_back(QString::fromStdString(VorigeVersion::Schluessel(zeilen[i].Name.toStdString())));
    const auto [it, erster] = inhaber.try_emplace({zeilen[i].Kunde, neu[i]}, i);
    if (!erster && zeilen[i].Schluessel == neu[i] && zeilen[it->second].Schluessel != neu[i])
      it->second = i;
  }
  std::vector<std::pair<int32_t, std::optional<QString>>> out;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    std::optional<QString> soll;
    if (inhaber.at({zeilen[i].Kunde, neu[i]}) == i) soll = neu[i];
    if (soll != zeilen[i].Schluessel) out.emplace_back(zeilen[i].Id, soll);
  }
  return out;
}

void Abgleichen(const QSqlDatabase& db, const Tabelle& t) {
  const auto abweichend = Abweichungen(db, t);
  const QString wo = QStringLiteral(" WHERE %1 = ?").arg(QLatin1String(t.Id));
  for (const auto& [id, soll] : abweichend)
    Ausfuehren(db,
               QStringLiteral("UPDATE %1 SET Schluessel = NULL").arg(QLatin1String(t.Name)) + wo,
               {id});
  for (const auto& [id, soll] : abweichend) {
    if (soll)
      Ausfuehren(db, QStringLiteral("UPDATE %1 SET Schluessel = ?").arg(QLatin1String(t.Name)) + wo,
                 {*soll, id});
  }
}

QString Gefaltet(const QString& text) {
  if (text.isEmpty()) return text;
  std::vector<UChar> ziel(static_cast<std::size_t>(text.size()) * 3 + 1);
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = u_strFoldCase(ziel.data(), static_cast<int32_t>(ziel.size()),
                                  reinterpret_cast<const UChar*>(text.utf16()),
                                  static_cast<int32_t>(text.size()), U_FOLD_CASE_DEFAULT, &status);
  if (U_FAILURE(status)) return text.toCaseFolded();
  return QString(reinterpret_cast<const QChar*>(ziel.data()), n);
}

}  // namespace

std::string VorigeVersion::Schluessel(const std::string& name) {
  QString sichtbar;
  bool zwischenraum = false;
  for (const uint c : QString::fromStdString(name).toUcs4()) {
    const auto z = static_cast<UChar32>(c);
    if (u_hasBinaryProperty(z, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) continue;
    if (u_isUWhiteSpace(z)) {
      zwischenraum = true;
      continue;
    }
    if (zwischenraum && !sichtbar.isEmpty()) sichtbar += QLatin1Char(' ');
    zwischenraum = false;
    const auto zeichen = static_cast<char32_t>(c);
    sichtbar += QString::fromUcs4(&zeichen, 1);
  }
  return Gefaltet(sichtbar.normalized(QString::NormalizationForm_C))
      .normalized(QString::NormalizationForm_C)
      .toStdString();
}

VorigeVersion::VorigeVersion(const MErmDatenbank& db)
    : art_(db.Art()),
      dialekt_(db.Art()),
      name_(QStringLiteral("vorige_version_%1").arg(++laufendeNummer)) {
  QSqlDatabase c = QSqlDatabase::addDatabase(QString::fromStdString(db.Zugang().Treiber), name_);
  if (art_ == DbArt::SQLite) {
    c.setDatabaseName(TMErmUebergabe::SqliteDatei(db.Zugang(), db.Ordner()));
    c.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kSperreWartenMs));
  } else {
    c.setHostName(QString::fromStdString(db.Zugang().Host));
    c.setPort(db.Zugang().Port);
    c.setDatabaseName(QString::fromStdString(db.Zugang().Name));
  }
}

VorigeVersion::~VorigeVersion() {
  {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase VorigeVersion::Db() const {
  QSqlDatabase db = QSqlDatabase::database(name_, false);
  if (!db.isOpen()) {
    if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
    for (const std::string& s : dialekt_.NachDemVerbinden())
      Ausfuehren(db, QString::fromStdString(s));
  }
  return db;
}

// Its schema work, in the open transaction.
void VorigeVersion::Einrichten() {
  const QSqlDatabase db = Db();
  for (const auto& [name, anlegen] : dialekt_.NamensIndizes(false)) {
    if (Gibt(db, QString::fromStdString(dialekt_.IndexVorhanden()), {QString::fromStdString(name)}))
      Ausfuehren(db, QString::fromStdString("DROP INDEX " + name));
  }
  Abgleichen(db, kKunden);
  Abgleichen(db, kProjekte);
  for (const auto& [name, anlegen] : dialekt_.NamensIndizes(true)) {
    if (Gibt(db, QString::fromStdString(dialekt_.IndexVorhanden()), {QString::fromStdString(name)}))
      continue;
    if (!Gibt(db, QString::fromStdString(dialekt_.Doppelte(name))))
      Ausfuehren(db, QString::fromStdString(anlegen));
  }
}

// Rows without a key get theirs, where no other row has it.
void VorigeVersion::Fuellen() {
  const QSqlDatabase db = Db();
  for (const Zeile& z : Lesen(db, QStringLiteral("SELECT KID, 0, Kunde, NULL FROM Kunde WHERE "
                                                 "Schluessel IS NULL ORDER BY KID"))) {
    const QString s = QString::fromStdString(Schluessel(z.Name.toStdString()));
    Ausfuehren(db,
               QStringLiteral("UPDATE Kunde SET Schluessel = ? WHERE KID = ? AND NOT EXISTS "
                              "(SELECT 1 FROM Kunde b WHERE b.Schluessel = ?)"),
               {s, z.Id, s});
  }
  for (const Zeile& z : Lesen(db, QStringLiteral("SELECT ProjID, KID, Projekt, NULL FROM Projekt "
                                                 "WHERE Schluessel IS NULL ORDER BY ProjID"))) {
    const QString s = QString::fromStdString(Schluessel(z.Name.toStdString()));
    Ausfuehren(db,
               QStringLiteral("UPDATE Projekt SET Schluessel = ? WHERE ProjID = ? AND NOT EXISTS "
                              "(SELECT 1 FROM Projekt b WHERE b.KID = ? AND b.Schluessel = ?)"),
               {s, z.Id, z.Kunde, s});
  }
}

int32_t VorigeVersion::Finden(const char* tabelle, const std::string& name, int32_t kunde) {
  const QSqlDatabase db = Db();
  const QString s = QString::fromStdString(Schluessel(name));
  const bool istKunde = QLatin1String(tabelle) == QLatin1String("Kunde");
  QSqlQuery q =
      istKunde
          ? Ausfuehren(
                db, QStringLiteral("SELECT KID FROM Kunde WHERE Schluessel = ? ORDER BY KID"), {s})
          : Ausfuehren(db,
                       QStringLiteral("SELECT ProjID FROM Projekt WHERE KID = ? AND "
                                      "Schluessel = ? ORDER BY ProjID"),
                       {kunde, s});
  if (q.next()) return q.value(0).toInt();
  QSqlQuery neu = istKunde ? Ausfuehren(db,
                                        QString::fromStdString(dialekt_.EinfuegenMitId(
                                            "Kunde", {"Kunde", "Schluessel"}, "KID")),
                                        {QString::fromStdString(name), s})
                           : Ausfuehren(db,
                                        QString::fromStdString(dialekt_.EinfuegenMitId(
                                            "Projekt", {"KID", "Projekt", "Schluessel"}, "ProjID")),
                                        {kunde, QString::fromStdString(name), s});
  if (!neu.next()) throw Fehler("no id", "");
  return neu.value(0).toInt();
}

bool VorigeVersion::Starten() {
  const QSqlDatabase db = Db();
  auto bedarf = [&] {
    for (const auto& [name, anlegen] : dialekt_.NamensIndizes(false)) {
      if (Gibt(db, QString::fromStdString(dialekt_.IndexVorhanden()),
               {QString::fromStdString(name)}))
        return true;
    }
    if (!Abweichungen(db, kKunden).empty() || !Abweichungen(db, kProjekte).empty()) return true;
    for (const auto& [name, anlegen] : dialekt_.NamensIndizes(true)) {
      if (!Gibt(db, QString::fromStdString(dialekt_.IndexVorhanden()),
                {QString::fromStdString(name)}) &&
          !Gibt(db, QString::fromStdString(dialekt_.Doppelte(name))))
        return true;
    }
    return false;
  };
  offen_ = false;
  try {
    if (!bedarf()) return true;
    Ausfuehren(db,
               art_ == DbArt::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    try {
      for (const std::string& s : dialekt_.SpeicherSperre())
        Ausfuehren(db, QString::fromStdString(s));
      Einrichten();
      Ausfuehren(db, QStringLiteral("COMMIT"));
    } catch (...) {
      QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
      throw;
    }
  } catch (const Fehler&) {
    offen_ = true;
  }
  return !offen_;
}

VorigeVersion::Ergebnis VorigeVersion::Speichern(const std::string& kunde,
                                                 const std::string& projekt) {
  Ergebnis e;
  const QSqlDatabase db = Db();
  bool wiederholt = false;
  for (;;) {
    ++e.Laeufe;
    try {
      Ausfuehren(
          db, art_ == DbArt::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
      try {
        for (const std::string& s : dialekt_.SpeicherSperre())
          Ausfuehren(db, QString::fromStdString(s));
        if (offen_) {
          Einrichten();
        } else {
          Fuellen();
        }
        e.KundeID = Finden("Kunde", kunde, 0);
        e.ProjektID = Finden("Projekt", projekt, e.KundeID);
        QSqlQuery q = Ausfuehren(db,
                                 QString::fromStdString(dialekt_.EinfuegenMitId(
                                     "ProjDatum", {"ProjID", "Datum", "Jahr"}, "DID")),
                                 {e.ProjektID, QStringLiteral("05.11.2024"), 2024});
        e.BelegID = q.next() ? q.value(0).toInt() : 0;
        q.finish();
        Ausfuehren(db, QStringLiteral("COMMIT"));
        offen_ = false;
        e.Erfolg = true;
        return e;
      } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
      }
    } catch (const Fehler& f) {
      const bool doppelt = f.code == "23505" || f.code == "2067";
      if (doppelt && !wiederholt) {
        wiederholt = true;
        offen_ = true;
        continue;
      }
      e = Ergebnis{false, 0, 0, 0, e.Laeufe, f.code};
      return e;
    }
  }
}

}  // namespace karvelo::test
