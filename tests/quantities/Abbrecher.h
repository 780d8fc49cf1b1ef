#pragma once
// A server that stops at once (or crashes) in the middle of a save, without
// stopping the test run's server: a relay between the link and the server,
// on a socket folder of its own, that passes everything through until the
// server has answered a statement whose text holds a mark; then, as a
// PostgreSQL server stopped with "immediate" does, it sends the link a
// warning (no error) and closes the connection, while the link goes on with
// its next statement. Where the link's next write meets the closed socket
// is up to the machine, so a test that needs to see every way runs it more
// than once.

#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Einstellungen.h"

namespace karvelo::test {

class Abbrecher {
 public:
  // A relay to the server that `zugang` reaches (its socket folder and port).
  explicit Abbrecher(const DatenbankZugang& zugang);
  ~Abbrecher();
  Abbrecher(const Abbrecher&) = delete;
  Abbrecher& operator=(const Abbrecher&) = delete;

  // `zugang` with the relay's socket folder.
  DatenbankZugang Zugang() const;
  // From now on, the first connection that sends a statement holding `marke`
  // is ended after the server's answer to it.
  void Scharf(const std::string& marke);
  // Whether a connection was ended since the last Scharf.
  bool Beendet() const { return beendet_; }

 private:
  void Annehmen();
  void Weiterleiten(int link, int server);

  DatenbankZugang zugang_;
  QTemporaryDir ordner_;
  int hoerer_ = -1;
  std::atomic<bool> ende_{false};
  std::atomic<bool> beendet_{false};
  std::mutex mutex_;
  std::string marke_;
  std::thread annehmen_;
  std::vector<std::thread> faeden_;
};

}  // namespace karvelo::test
