#pragma once
// Whether the database server answers, before the program waits on a
// connection: a TCP connect to the server's host and port (the stand-in for
// the ping of the in-house start-up), or, for a PostgreSQL socket folder,
// a connect to the server's socket there. The embedded database needs no
// server and is always reachable. And which database the settings name, in
// words for the user.

#include <QString>
#include <cstdint>
#include <string>

#include "core/Einstellungen.h"

namespace karvelo {

// The time the in-house start-up waits for the server, ms.
inline constexpr int32_t kErreichbarkeitMs = 5000;

// True when the server of `zugang` accepts a connection within `ms`
// milliseconds. Host empty: the driver's local default (PostgreSQL's
// socket folder /var/run/postgresql, SQL Server on localhost). Port 0: the
// driver's default (5432, 1433). A driver the program does not speak is
// left to the connection, which reports it (true). False with `fehler`
// filled when the server does not answer in time or refuses: where it was
// looked for (host and port, or the socket) and why, in the words of the
// language the thread's texts are in (core/Textsprache.h).
bool ServerErreichbar(const DatenbankZugang& zugang, int32_t ms = kErreichbarkeitMs,
                      std::string* fehler = nullptr);

// The database `zugang` names, in the language `Sprache` (a string-table
// offset): "Datenbankdatei: <path>" for the embedded one (its file in
// `datenOrdner`, see TMErmUebergabe::SqliteDatei), else the server's host
// and port (the driver's defaults when unset) and the database's name.
// Empty for a driver the program does not speak.
std::string DatenbankOrt(const DatenbankZugang& zugang, const QString& datenOrdner,
                         int32_t Sprache);

}  // namespace karvelo
