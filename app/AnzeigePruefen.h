#pragma once
// Before the application object exists: whether the X display the program
// is about to open accepts a connection. Qt ends the program with an abort
// (and a core dump) when its first connection to the display fails, and an
// X server that has just lost its last client resets and refuses
// connections for a moment, so a start in that moment would abort. The
// program waits for such a display a little and, when it stays
// unreachable, ends with a message instead.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace karvelo {

// The X display the program's platform would open: the value of the
// "-display" argument or of DISPLAY. Qt tries the platforms of its list in
// turn ("-platform", else QT_QPA_PLATFORM, e.g. "wayland;xcb", else
// Wayland in a Wayland session and then X) until one starts, and aborts
// when the last one fails. So the display counts when X is the platform
// that remains: the platforms before it and after it are Wayland without a
// Wayland display to reach. Nothing when another platform serves first (a
// Wayland display is there, "offscreen" ...) or one follows X to fall back
// to – then there is nothing to wait for. Whatever the list, a start that
// still finds no platform ends with a message (main), not an abort.
// `umgebung` reads an environment variable (empty when unset); `vorhanden`
// tells whether a path exists (a Wayland display's socket).
std::optional<std::string> XAnzeigeDesStarts(
    const std::vector<std::string>& argumente,
    const std::function<std::string(const char*)>& umgebung,
    const std::function<bool(const std::string&)>& vorhanden = {});

// A connection to the X display, waited for up to `frist` (tried every
// 50 ms, each time with a round trip). It is held while Qt makes its own: a
// server whose only client closes resets again, so closing this one first
// would bring back the moment it refuses.
class XAnzeigeHalten {
 public:
  XAnzeigeHalten(const std::string& anzeige, std::chrono::milliseconds frist);
  ~XAnzeigeHalten();
  XAnzeigeHalten(const XAnzeigeHalten&) = delete;
  XAnzeigeHalten& operator=(const XAnzeigeHalten&) = delete;

  // "" when connected; else the message to end with, naming the display.
  const std::string& Fehler() const { return fehler_; }

 private:
  ::xcb_connection_t* verbindung_ = nullptr;
  std::string fehler_;
};

}  // namespace karvelo
