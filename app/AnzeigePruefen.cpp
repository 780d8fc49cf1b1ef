#include "app/AnzeigePruefen.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <thread>

namespace karvelo {

std::optional<std::string> XAnzeigeDesStarts(
    const std::vector<std::string>& argumente,
    const std::function<std::string(const char*)>& umgebung) {
  std::string plattform = umgebung("QT_QPA_PLATFORM");
  std::string anzeige = umgebung("DISPLAY");
  // Qt's own options, "-platform name" and "-display name" (also with two
  // dashes), override the environment.
  for (std::size_t i = 0; i + 1 < argumente.size(); ++i) {
    const std::string& a = argumente[i];
    if (a == "-platform" || a == "--platform") plattform = argumente[i + 1];
    if (a == "-display" || a == "--display") anzeige = argumente[i + 1];
  }
  if (plattform.empty()) {
    // Without a platform named, a Wayland session may be served by Wayland.
    if (umgebung("XDG_SESSION_TYPE") == "wayland" && !umgebung("WAYLAND_DISPLAY").empty()) {
      return std::nullopt;
    }
  } else if (plattform.rfind("xcb", 0) != 0) {
    return std::nullopt;
  }
  return anzeige;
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
