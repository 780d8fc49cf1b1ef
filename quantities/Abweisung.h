#pragma once
// Why a PostgreSQL server refuses a connection. Qt's driver hands on the
// client library's message only, in the server's language and without the
// server's code (SQLSTATE): the link asks the server once more, as its
// connection did, and reads the code, so that the user is told the reason
// in words (no such database, an unknown user, a connection limit …).

#include <cstdint>
#include <optional>
#include <string>

#include "core/Einstellungen.h"
#include "core/Textsprache.h"

namespace karvelo {

// What the server told a client it refused.
struct Abweisung {
  // The server's SQLSTATE ("3D000"); empty when the client library itself
  // gave up (a password it does not have, a failure before the server
  // answered).
  std::string Code;
  // The server's own words (its message, in its language), else the client
  // library's.
  std::string Text;
  // The user the client logged in as and the database it asked for.
  std::string Benutzer, Datenbank;
  // The server asked for a password the client had none for.
  bool KennwortFehlt = false;
};

// Connects to the PostgreSQL server of `zugang` as the link does (host,
// port, database, the user, password file and options of the client
// library's environment) and tells why the server refuses; nothing when it
// lets the connection in, or gives no answer within `ms` milliseconds.
std::optional<Abweisung> PostgreSqlAbweisung(const DatenbankZugang& zugang, int32_t ms);

// The cause to show: the refusals a user or administrator can put right in
// the program's words (with the database or the user they concern), any
// other as "the server refuses the connection", whose reason only the
// server's own words give (AbweisungsDetails).
Textfolge AbweisungsGrund(const Abweisung& a);
// For the message's details area: the server's own text and its code
// ("invalid value for parameter … (22023)") of a refusal AbweisungsGrund
// does not put into words, and of a limit of connections reached, whose
// limit the program tells from that text; empty for the others.
std::string AbweisungsDetails(const Abweisung& a);

}  // namespace karvelo
