#include "app/AnzeigePruefen.h"

#include <xcb/xcb.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

namespace karvelo {

namespace {

// Whether a Wayland display can be reached as libwayland finds it: a socket
// handed over in WAYLAND_SOCKET, or the socket WAYLAND_DISPLAY names
// ("wayland-0" without it), inside XDG_RUNTIME_DIR unless it is absolute.
bool WaylandErreichbar(const std::function<std::string(const char*)>& umgebung,
                       const std::function<bool(const std::string&)>& vorhanden) {
  if (!umgebung("WAYLAND_SOCKET").empty()) return true;
  std::string name = umgebung("WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  if (name.front() != '/') {
    const std::string ordner = umgebung("XDG_RUNTIME_DIR");
    if (ordner.empty()) return false;
    name = ordner + "/" + name;
  }
  if (vorhanden) return vorhanden(name);
  std::error_code fehler;
  return std::filesystem::exists(name, fehler);
}

// The names of a platform list, in Qt's order: "a;b:option" gives "a", "b",
// in lower case.
std::vector<std::string> Plattformen(const std::string& liste) {
  std::vector<std::string> namen;
  std::size_t anfang = 0;
  while (anfang <= liste.size()) {
    std::size_t ende = liste.find(';', anfang);
    if (ende == std::string::npos) ende = liste.size();
    std::string name = liste.substr(anfang, ende - anfang);
    name = name.substr(0, name.find(':'));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!name.empty()) namen.push_back(std::move(name));
    anfang = ende + 1;
  }
  return namen;
}

}  // namespace

std::optional<std::string> XAnzeigeDesStarts(
    const std::vector<std::string>& argumente,
    const std::function<std::string(const char*)>& umgebung,
    const std::function<bool(const std::string&)>& vorhanden) {
  std::string plattform = umgebung("QT_QPA_PLATFORM");
  std::string anzeige = umgebung("DISPLAY");
  // Qt's own options, "-platform name" and "-display name" (also with two
  // dashes), override the environment.
  for (std::size_t i = 0; i + 1 < argumente.size(); ++i) {
    const std::string& a = argumente[i];
    if (a == "-platform" || a == "--platform") plattform = argumente[i + 1];
    if (a == "-display" || a == "--display") anzeige = argumente[i + 1];
  }
  // Without a platform named, Qt tries Wayland first in a Wayland session
  // (or where a Wayland display is named), then X.
  if (plattform.empty()) {
    const bool wayland =
        umgebung("XDG_SESSION_TYPE") == "wayland" || !umgebung("WAYLAND_DISPLAY").empty();
    plattform = wayland ? "wayland;xcb" : "xcb";
  }
  const std::vector<std::string> namen = Plattformen(plattform);
  for (std::size_t i = 0; i < namen.size(); ++i) {
    // Wayland without a display to reach fails, and Qt goes on to the next.
    const auto scheitert = [&](const std::string& n) {
      return n.rfind("wayland", 0) == 0 && !WaylandErreichbar(umgebung, vorhanden);
    };
    if (namen[i] == "xcb") {
      // A platform after X that can start takes over when X fails.
      for (std::size_t j = i + 1; j < namen.size(); ++j) {
        if (namen[j] != "xcb" && !scheitert(namen[j])) return std::nullopt;
      }
      return anzeige;
    }
    if (scheitert(namen[i])) continue;
    return std::nullopt;
  }
  return std::nullopt;
}

XAnzeigeHalten::XAnzeigeHalten(const std::string& anzeige, std::chrono::milliseconds frist) {
  if (anzeige.empty()) {
    fehler_ = "KARVELOstructor: no X display to show the window on (DISPLAY is not set).";
    return;
  }
  const auto ende = std::chrono::steady_clock::now() + frist;
  for (;;) {
    xcb_connection_t* c = xcb_connect(anzeige.c_str(), nullptr);
    if (xcb_connection_has_error(c) == 0) {
      // The server answers: it has taken the connection and is not resetting.
      xcb_get_input_focus_reply_t* antwort =
          xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
      const bool bereit = antwort != nullptr;
      std::free(antwort);
      if (bereit) {
        verbindung_ = c;
        return;
      }
    }
    xcb_disconnect(c);
    if (std::chrono::steady_clock::now() >= ende) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  fehler_ = "KARVELOstructor: the X display \"" + anzeige + "\" does not accept a connection.";
}

XAnzeigeHalten::~XAnzeigeHalten() {
  if (verbindung_ != nullptr) xcb_disconnect(verbindung_);
}

}  // namespace karvelo
