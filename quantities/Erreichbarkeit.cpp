#include "quantities/Erreichbarkeit.h"

#include <QLocalSocket>
#include <QString>
#include <QTcpSocket>

#include "quantities/Dialekt.h"

namespace karvelo {

bool ServerErreichbar(const DatenbankZugang& zugang, int32_t ms, std::string* fehler) {
  const auto art = DbArtVonTreiber(zugang.Treiber);
  if (!art || *art == DbArt::SQLite) return true;
  const int32_t port = zugang.Port > 0 ? zugang.Port : (*art == DbArt::PostgreSQL ? 5432 : 1433);
  auto nein = [&](const QString& text) {
    if (fehler != nullptr) *fehler = text.toStdString();
    return false;
  };
  std::string host = zugang.Host;
  if (host.empty()) host = *art == DbArt::PostgreSQL ? "/var/run/postgresql" : "localhost";
  if (*art == DbArt::PostgreSQL && host.front() == '/') {
    QLocalSocket s;
    const QString pfad =
        QString::fromStdString(host) + QStringLiteral("/.s.PGSQL.") + QString::number(port);
    s.connectToServer(pfad);
    if (!s.waitForConnected(ms)) return nein(pfad + ": " + s.errorString());
    s.abort();
    return true;
  }
  QTcpSocket s;
  s.connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
  if (!s.waitForConnected(ms)) {
    return nein(QString::fromStdString(host) + ":" + QString::number(port) + ": " +
                s.errorString());
  }
  s.abort();
  return true;
}

}  // namespace karvelo
