#pragma once
// Whether the database server answers, before the program waits on a
// connection: a TCP connect to the server's host and port (the stand-in for
// the ping of the in-house start-up), or, for a PostgreSQL socket folder,
// a connect to the server's socket there. The embedded database needs no
// server and is always reachable.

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
// filled when the server does not answer in time or refuses.
bool ServerErreichbar(const DatenbankZugang& zugang, int32_t ms = kErreichbarkeitMs,
                      std::string* fehler = nullptr);

}  // namespace karvelo
