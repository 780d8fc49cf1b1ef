#include "quantities/Erreichbarkeit.h"

#include <QLocalSocket>
#include <QString>
#include <QTcpSocket>

#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "quantities/Dialekt.h"
#include "quantities/MErmUebergabe.h"

namespace karvelo {
namespace {

std::string Host(const DatenbankZugang& zugang, DbArt art) {
  if (!zugang.Host.empty()) return zugang.Host;
  return art == DbArt::PostgreSQL ? "/var/run/postgresql" : "localhost";
}

int32_t Port(const DatenbankZugang& zugang, DbArt art) {
  if (zugang.Port > 0) return zugang.Port;
  return art == DbArt::PostgreSQL ? 5432 : 1433;
}

// Why the server's socket did not answer. Qt calls a socket that is not
// there an invalid name; it is the usual sign of a server that does not
// run (or of a wrong folder).
QString SocketGrund(const QLocalSocket& s) {
  if (s.error() == QLocalSocket::ServerNotFoundError) {
    return QString::fromStdString(GetStringFromResource(9450, Textsprache()));
  }
  // Qt puts the name of its own function before the reason.
  QString text = s.errorString();
  const qsizetype doppelpunkt = text.indexOf(QStringLiteral(": "));
  if (text.startsWith(QStringLiteral("QLocalSocket::")) && doppelpunkt > 0) {
    text = text.mid(doppelpunkt + 2);
  }
  return text;
}

}  // namespace

bool ServerErreichbar(const DatenbankZugang& zugang, int32_t ms, std::string* fehler) {
  const auto art = DbArtVonTreiber(zugang.Treiber);
  if (!art || *art == DbArt::SQLite) return true;
  const int32_t port = Port(zugang, *art);
  auto nein = [&](const QString& text) {
    if (fehler != nullptr) *fehler = text.toStdString();
    return false;
  };
  const std::string host = Host(zugang, *art);
  if (*art == DbArt::PostgreSQL && host.front() == '/') {
    QLocalSocket s;
    const QString pfad =
        QString::fromStdString(host) + QStringLiteral("/.s.PGSQL.") + QString::number(port);
    s.connectToServer(pfad);
    if (!s.waitForConnected(ms)) return nein(pfad + ": " + SocketGrund(s));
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

std::string DatenbankOrt(const DatenbankZugang& zugang, const QString& datenOrdner,
                         int32_t Sprache) {
  const auto art = DbArtVonTreiber(zugang.Treiber);
  if (!art) return {};
  if (*art == DbArt::SQLite) {
    return QString::fromStdString(GetStringFromResource(9445, Sprache))
        .arg(TMErmUebergabe::SqliteDatei(zugang, datenOrdner))
        .toStdString();
  }
  // One pass, so that a "%2" in a host or database name stays as it is.
  const QString text = QString::fromStdString(
      GetStringFromResource(*art == DbArt::PostgreSQL ? 9446 : 9447, Sprache));
  return text
      .arg(QString::fromStdString(Host(zugang, *art)), QString::number(Port(zugang, *art)),
           QString::fromStdString(zugang.Name))
      .toStdString();
}

}  // namespace karvelo
