#include "app/Start.h"

#include <netdb.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "core/IniFile.h"
#include "core/Text.h"

namespace karvelo {
namespace {

std::string Pfad(const std::string& ordner, const char* datei) {
  if (ordner.empty()) return datei;
  return ordner.back() == '/' ? ordner + datei : ordner + "/" + datei;
}

std::string GrossBuchstaben(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// The DNS domain of this host: the part after the first "." of its canonical
// name, empty when it has none.
std::string HostDomaene() {
  char name[256] = {};
  if (gethostname(name, sizeof(name) - 1) != 0) return {};
  std::string voll = name;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_flags = AI_CANONNAME;
  addrinfo* info = nullptr;
  if (getaddrinfo(name, nullptr, &hints, &info) == 0 && info != nullptr) {
    if (info->ai_canonname != nullptr) voll = info->ai_canonname;
    freeaddrinfo(info);
  }
  const std::size_t punkt = voll.find('.');
  return punkt == std::string::npos ? std::string() : voll.substr(punkt + 1);
}

}  // namespace

int32_t SpracheLesen(const std::string& programmOrdner) {
  const IniFile ini = IniFile::read(Pfad(programmOrdner, "Lan.ini"));
  const int32_t wert = ini.integer("Vorbelegung", "Sprache", 0);
  // Only the two offsets of the string table mean a language; any other
  // number would make every text lookup miss.
  return wert == 10000 ? 10000 : 0;
}

std::string DomaeneVonKonto(std::string_view konto, std::string_view hostDomaene) {
  if (const std::size_t s = konto.find('\\'); s != std::string_view::npos) {
    return std::string(konto.substr(0, s));
  }
  if (const std::size_t a = konto.find('@'); a != std::string_view::npos) {
    return std::string(konto.substr(a + 1));
  }
  return GrossBuchstaben(hostDomaene);
}

bool UsernameKontrolle(std::string& User, std::string& Domain, std::string_view hausDomaene) {
  std::string konto;
  std::vector<char> puffer(16384);
  passwd pw{};
  passwd* ergebnis = nullptr;
  if (getpwuid_r(geteuid(), &pw, puffer.data(), puffer.size(), &ergebnis) == 0 &&
      ergebnis != nullptr && ergebnis->pw_name != nullptr) {
    konto = ergebnis->pw_name;
  }
  if (const std::size_t s = konto.find('\\'); s != std::string::npos) {
    User = konto.substr(s + 1);
  } else if (const std::size_t a = konto.find('@'); a != std::string::npos) {
    User = konto.substr(0, a);
  } else {
    User = konto;
  }
  Domain = DomaeneVonKonto(
      konto, konto.find_first_of("\\@") == std::string::npos ? HostDomaene() : std::string());
  return !hausDomaene.empty() && Contains(Domain, hausDomaene);
}

std::string TitelTextBilden(std::string_view version, std::string_view firmenZeile) {
  return "KARVELOstructor " + std::string(version) + std::string(55, ' ') +
         std::string(firmenZeile);
}

}  // namespace karvelo
