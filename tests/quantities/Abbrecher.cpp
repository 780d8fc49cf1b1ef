/*
 * Carries PostgreSQL traffic between client and server over Unix sockets and can cut one
 * connection at a chosen moment. One thread accepts clients and connects each to the real server;
 * a further thread per pair copies bytes both ways. Scharf leaves a mark under the mutex, and the
 * pair thread that finds it in client bytes takes it away, waits for the server's ready message,
 * sends the warning and closes both ends.
 */
#include "tests/quantities/Abbrecher.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace karvelo::test {
namespace {

// A PostgreSQL client builds the same name from its host folder and port: folder /tmp/x and port
// 5432 give /tmp/x/.s.PGSQL.5432. So the relay differs from the server only in its folder.
std::string Socket(const std::string& ordner, int port) {
  return ordner + "/.s.PGSQL." + std::to_string(port);
}

sockaddr_un Adresse(const std::string& pfad) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  // An equal length is refused too, because the copy below also takes the terminating zero.
  if (pfad.size() >= sizeof(a.sun_path)) throw std::runtime_error("socket path too long: " + pfad);
  std::memcpy(a.sun_path, pfad.c_str(), pfad.size() + 1);
  return a;
}

bool Senden(int fd, const char* daten, std::size_t n) {
  while (n > 0) {
    // One call may take only part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL
    // turns a closed peer into a failed call instead of a SIGPIPE.
    const ssize_t k = ::send(fd, daten, n, MSG_NOSIGNAL);
    if (k <= 0) return false;
    daten += k;
    n -= static_cast<std::size_t>(k);
  }
  return true;
}

// A NoticeResponse of severity WARNING, SQL state 57P01: what a backend
// sends its client before it exits on an immediate shutdown.
std::string Warnung() {
  std::string felder;
  for (const char* feld : {"SWARNING", "VWARNING", "C57P01",
                           "Mterminating connection due to immediate shutdown command"}) {
    felder += feld;
    felder.push_back('\0');
  }
  felder.push_back('\0');
  // The length counts itself but not the type byte in front: 84 bytes of fields give 88, sent high
  // byte first as 00 00 00 58 (hex).
  const uint32_t laenge = static_cast<uint32_t>(felder.size() + 4);
  std::string n = "N";
  for (int i = 3; i >= 0; --i) n += static_cast<char>((laenge >> (8 * i)) & 0xFF);
  return n + felder;
}

// The ReadyForQuery message's start: the server has answered a statement.
constexpr std::string_view kBereit("Z\0\0\0\x05", 5);

}  // namespace

Abbrecher::Abbrecher(const DatenbankZugang& zugang) : zugang_(zugang) {
  hoerer_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const sockaddr_un a = Adresse(Socket(ordner_.path().toStdString(), zugang_.Port));
  if (hoerer_ < 0 || ::bind(hoerer_, reinterpret_cast<const sockaddr*>(&a), sizeof(a)) != 0 ||
      ::listen(hoerer_, 16) != 0) {
    throw std::runtime_error("relay socket: " + std::string(std::strerror(errno)));
  }
  annehmen_ = std::thread([this] { Annehmen(); });
}

Abbrecher::~Abbrecher() {
  ende_ = true;
  ::shutdown(hoerer_, SHUT_RDWR);
  // The accept thread is the one that adds to faeden_, so it must have ended before the list is
  // walked.
  annehmen_.join();
  ::close(hoerer_);
  for (std::thread& t : faeden_) t.join();
}

DatenbankZugang Abbrecher::Zugang() const {
  DatenbankZugang z = zugang_;
  z.Host = ordner_.path().toStdString();
  return z;
}

void Abbrecher::Scharf(const std::string& marke) {
  const std::lock_guard sperre(mutex_);
  marke_ = marke;
  beendet_ = false;
}

void Abbrecher::Annehmen() {
  for (;;) {
    const int link = ::accept(hoerer_, nullptr, nullptr);
    if (link < 0 || ende_) {
      if (link >= 0) ::close(link);
      return;
    }
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un a = Adresse(Socket(zugang_.Host, zugang_.Port));
    if (server < 0 || ::connect(server, reinterpret_cast<const sockaddr*>(&a), sizeof(a)) != 0) {
      ::close(link);
      if (server >= 0) ::close(server);
      continue;
    }
    faeden_.emplace_back([this, link, server] { Weiterleiten(link, server); });
  }
}

void Abbrecher::Weiterleiten(int link, int server) {
  bool gemerkt = false;
  std::array<char, 65536> puffer{};
  std::array<pollfd, 2> fds{{{link, POLLIN, 0}, {server, POLLIN, 0}}};
  while (!ende_) {
    // The timeout lets a silent connection notice ende_ after about 100 ms, which bounds the
    // destructor's wait.
    if (::poll(fds.data(), fds.size(), 100) < 0) break;
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      const ssize_t n = ::recv(link, puffer.data(), puffer.size(), 0);
      if (n <= 0) break;
      {
        const std::lock_guard sperre(mutex_);
        if (!marke_.empty() &&
            std::string_view(puffer.data(), static_cast<std::size_t>(n)).find(marke_) !=
                std::string_view::npos) {
          // Remembered per connection, with the mark cleared, so that only the first sender is
          // ended.
          gemerkt = true;
          marke_.clear();
        }
      }
      if (!Senden(server, puffer.data(), static_cast<std::size_t>(n))) break;
    }
    if ((fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      const ssize_t n = ::recv(server, puffer.data(), puffer.size(), 0);
      if (n <= 0) break;
      // The answer goes out before the warning, so the client sees its statement succeed first.
      if (!Senden(link, puffer.data(), static_cast<std::size_t>(n))) break;
      if (gemerkt && std::string_view(puffer.data(), static_cast<std::size_t>(n)).find(kBereit) !=
                         std::string_view::npos) {
        const std::string w = Warnung();
        // The server stops a moment later, while the link goes on.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        Senden(link, w.data(), w.size());
        beendet_ = true;
        break;
      }
    }
  }
  ::shutdown(link, SHUT_RDWR);
  ::shutdown(server, SHUT_RDWR);
  ::close(link);
  ::close(server);
}

}  // namespace karvelo::test
