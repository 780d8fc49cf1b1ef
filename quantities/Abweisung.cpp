#include "quantities/Abweisung.h"

#include <libpq-fe.h>
#include <poll.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <regex>
#include <string_view>
#include <vector>

namespace karvelo {
namespace {

// The reasons told in words: the server's code, the string, and what the
// string names after it.
enum class Nennt { Nichts, Datenbank, Benutzer };
struct Grund {
  std::string_view Code;
  int32_t Text;
  Nennt Name;
};
// too_many_connections: the server's limit, a role's or a database's
// (CONNECTION LIMIT), told apart by the server's text.
constexpr std::string_view kZuVieleVerbindungen = "53300";
constexpr Grund kServerVoll{kZuVieleVerbindungen, 9594, Nennt::Nichts};
constexpr Grund kBenutzerVoll{kZuVieleVerbindungen, 9598, Nennt::Benutzer};
constexpr Grund kDatenbankVoll{kZuVieleVerbindungen, 9599, Nennt::Datenbank};
// The user and the database have one name, which the server's text (in a
// language other than English) names: either may be at its limit.
constexpr Grund kEinerVoll{kZuVieleVerbindungen, 9459, Nennt::Benutzer};
constexpr Grund kGruende[] = {
    {"3D000", 9590, Nennt::Datenbank},  // invalid_catalog_name: no such database
    {"28000", 9591, Nennt::Benutzer},   // invalid_authorization_specification: an unknown
                                        // user, one that may not log in (or not from here)
    {"28P01", 9592, Nennt::Benutzer},   // invalid_password
    {"55000", 9595, Nennt::Datenbank},  // object_not_in_prerequisite_state: a database
                                        // closed to connections
    {"42501", 9596, Nennt::Benutzer},   // insufficient_privilege: no right to connect
    {"57P03", 9597, Nennt::Nichts},     // cannot_connect_now: starting up, shutting down
};

constexpr int32_t kAbgelehnt = 9458;
constexpr int32_t kKennwortFehlt = 9593;

// The code and the server's words in the client library's verbose message
// ("… failed: FATAL:  3D000: database "x" does not exist\nLOCATION: …"):
// the severity in the server's language, then the code, then the text up
// to the end of its line.
void Lesen(const std::string& meldung, Abweisung& a) {
  static const std::regex kCode(":  ([0-9A-Z]{5}): ([^\n]*)");
  std::smatch m;
  if (std::regex_search(meldung, m, kCode)) {
    a.Code = m[1].str();
    a.Text = m[2].str();
    return;
  }
  // The client library's own words, without its line breaks.
  std::string text = meldung;
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  a.Text = text;
}

}  // namespace

std::optional<Abweisung> PostgreSqlAbweisung(const DatenbankZugang& zugang, int32_t ms) {
  const std::string port = zugang.Port > 0 ? std::to_string(zugang.Port) : std::string();
  std::vector<const char*> schluessel, werte;
  auto setzen = [&](const char* k, const std::string& w) {
    if (w.empty()) return;
    schluessel.push_back(k);
    werte.push_back(w.c_str());
  };
  // As the link's connection (quantities/MErmUebergabe.cpp): the database's
  // texts as they are.
  const std::string kodierung = "SQL_ASCII";
  setzen("host", zugang.Host);
  setzen("port", port);
  setzen("dbname", zugang.Name);
  setzen("client_encoding", kodierung);
  schluessel.push_back(nullptr);
  werte.push_back(nullptr);
  const std::unique_ptr<PGconn, decltype(&PQfinish)> c(
      PQconnectStartParams(schluessel.data(), werte.data(), 0), &PQfinish);
  if (!c) return std::nullopt;
  // The server's code comes with the message only in the verbose form.
  PQsetErrorVerbosity(c.get(), PQERRORS_VERBOSE);
  const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  PostgresPollingStatusType stand =
      PQstatus(c.get()) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
  while (stand != PGRES_POLLING_OK && stand != PGRES_POLLING_FAILED) {
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(
                          bis - std::chrono::steady_clock::now())
                          .count();
    if (rest <= 0) return std::nullopt;
    pollfd p{PQsocket(c.get()),
             static_cast<short>(stand == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
    const int bereit = poll(&p, 1, static_cast<int>(rest));
    if (bereit < 0 && errno == EINTR) continue;
    if (bereit <= 0) return std::nullopt;
    stand = PQconnectPoll(c.get());
  }
  if (stand == PGRES_POLLING_OK) return std::nullopt;
  Abweisung a;
  Lesen(PQerrorMessage(c.get()), a);
  const char* benutzer = PQuser(c.get());
  const char* datenbank = PQdb(c.get());
  a.Benutzer = benutzer != nullptr ? benutzer : "";
  a.Datenbank = datenbank != nullptr ? datenbank : "";
  a.KennwortFehlt = a.Code.empty() && PQconnectionNeedsPassword(c.get()) != 0;
  return a;
}

namespace {

// Whether the server's text names `name` as a whole (not as part of a
// longer name), in whatever quotes its language puts around it.
bool Genannt(const std::string& text, const std::string& name) {
  if (name.empty()) return false;
  auto teil = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$';
  };
  for (std::size_t i = text.find(name); i != std::string::npos; i = text.find(name, i + 1)) {
    const std::size_t ende = i + name.size();
    if ((i == 0 || !teil(text[i - 1])) && (ende == text.size() || !teil(text[ende]))) return true;
  }
  return false;
}

// Whose limit a refusal of too many connections names. The server's
// English words say it ("too many connections for role "x"", "… for
// database "x"", "sorry, too many clients already" and "remaining
// connection slots are reserved …" of the server's own limit); in another
// language the name the text holds: the user's or the database's, none
// for the server's.
const Grund& WessenGrenze(const Abweisung& a) {
  const std::string& t = a.Text;
  if (t.find("for role") != std::string::npos) return kBenutzerVoll;
  if (t.find("for database") != std::string::npos) return kDatenbankVoll;
  if (t.find("too many clients") != std::string::npos ||
      t.find("connection slots are reserved") != std::string::npos) {
    return kServerVoll;
  }
  const bool benutzer = Genannt(t, a.Benutzer);
  const bool datenbank = Genannt(t, a.Datenbank);
  if (benutzer && datenbank) return a.Benutzer == a.Datenbank ? kEinerVoll : kServerVoll;
  if (benutzer) return kBenutzerVoll;
  if (datenbank) return kDatenbankVoll;
  return kServerVoll;
}

const Grund* InWorten(const Abweisung& a) {
  if (a.Code == kZuVieleVerbindungen) return &WessenGrenze(a);
  for (const Grund& g : kGruende) {
    if (g.Code == a.Code) return &g;
  }
  return nullptr;
}

}  // namespace

Textfolge AbweisungsGrund(const Abweisung& a) {
  auto genannt = [](const std::string& name) { return " \"" + name + "\""; };
  if (a.KennwortFehlt) return Textfolge().Id(kKennwortFehlt).Wort(genannt(a.Benutzer));
  const Grund* g = InWorten(a);
  if (g == nullptr) return Textfolge().Id(kAbgelehnt);
  Textfolge t = Textfolge().Id(g->Text);
  if (g->Name == Nennt::Datenbank) t.Wort(genannt(a.Datenbank));
  if (g->Name == Nennt::Benutzer) t.Wort(genannt(a.Benutzer));
  return t;
}

std::string AbweisungsDetails(const Abweisung& a) {
  // Whose limit of connections is reached the program reads from the
  // server's words: they are shown too, so that the administrator sees
  // which limit to raise.
  if (a.KennwortFehlt || (InWorten(a) != nullptr && a.Code != kZuVieleVerbindungen)) return {};
  std::string text = a.Text;
  if (!a.Code.empty()) text += (text.empty() ? "(" : " (") + a.Code + ")";
  return text;
}

}  // namespace karvelo
