// Which X display the start waits for: the one Qt is about to open, and none
// when Qt will not use X.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/AnzeigePruefen.h"

namespace {

// Table-driven checks of which X display a start has to wait for, followed by checks of the
// message left when that display cannot be had. A row holds the program arguments, a made-up
// environment and the socket paths that count as existing, together with the expected answer. The
// loop wraps environment and paths in two lookups and hands them to XAnzeigeDesStarts, so the
// outcome does not depend on the session the tests run in.
struct Fall {
  const char* name;
  std::vector<std::string> argumente;
  std::map<std::string, std::string> umgebung;
  // Two kinds of nothing: no value means there is no X display to wait for, while an empty string
  // means X will be used but no display is named.
  std::optional<std::string> anzeige;
  // The default lets a row omit the set; every path then counts as absent, as in "list whose
  // wayland socket is gone".
  std::set<std::string> dateien = {};  // paths that exist (Wayland sockets)
};

TEST(XAnzeigeDesStarts, FollowsQtsChoiceOfPlatformAndDisplay) {
  const std::map<std::string, std::string> sitzung = {{"DISPLAY", ":3"},
                                                      {"XDG_SESSION_TYPE", "wayland"},
                                                      {"XDG_RUNTIME_DIR", "/run/user/7"},
                                                      {"WAYLAND_DISPLAY", "wayland-0"}};
  // XDG_RUNTIME_DIR and WAYLAND_DISPLAY of the session joined by a slash: "/run/user/7" and
  // "wayland-0". Change them together, or the rows with Wayland present lose their socket.
  const std::set<std::string> socket = {"/run/user/7/wayland-0"};
  // Takes the map by value, so each row changes its own copy and sitzung stays as it is for the
  // next.
  const auto mit = [](std::map<std::string, std::string> u, const char* n, const char* w) {
    u[n] = w;
    return u;
  };
  const Fall faelle[] = {
      {"display of the environment", {}, {{"DISPLAY", ":3"}}, ":3"},
      {"x named", {}, {{"DISPLAY", ":3"}, {"QT_QPA_PLATFORM", "xcb"}}, ":3"},
      {"another platform", {}, {{"DISPLAY", ":3"}, {"QT_QPA_PLATFORM", "offscreen"}}, {}},
      {"argument over environment",
       {"-platform", "offscreen"},
       {{"DISPLAY", ":3"}, {"QT_QPA_PLATFORM", "xcb"}},
       {}},
      {"x as argument", {"-platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, ""},
      {"display argument", {"projekt.krv", "-display", ":7"}, {{"DISPLAY", ":3"}}, ":7"},
      {"wayland session", {}, sitzung, {}, socket},
      {"wayland session told to use x", {}, mit(sitzung, "QT_QPA_PLATFORM", "xcb"), ":3", socket},
      {"no display at all", {}, {}, ""},
      // A list: Qt tries each in turn and aborts when the last one fails.
      {"list falling back to x without wayland",
       {},
       {{"DISPLAY", ":3"}, {"QT_QPA_PLATFORM", "wayland;xcb"}},
       ":3"},
      {"list falling back to x with wayland there",
       {},
       mit(sitzung, "QT_QPA_PLATFORM", "wayland;xcb"),
       {},
       socket},
      {"list whose wayland socket is gone",
       {},
       mit(sitzung, "QT_QPA_PLATFORM", "wayland;xcb"),
       ":3"},
      {"list in capitals with options",
       {},
       {{"DISPLAY", ":3"}, {"QT_QPA_PLATFORM", "Wayland-EGL;XCB:nograb"}},
       ":3"},
      {"wayland socket handed over",
       {},
       {{"DISPLAY", ":3"}, {"QT_QPA_PLATFORM", "wayland;xcb"}, {"WAYLAND_SOCKET", "5"}},
       {}},
      {"absolute wayland display",
       {},
       {{"DISPLAY", ":3"}, {"QT_QPA_PLATFORM", "wayland;xcb"}, {"WAYLAND_DISPLAY", "/tmp/w"}},
       {},
       {"/tmp/w"}},
      {"x with a fallback after it",
       {},
       {{"DISPLAY", ":3"}, {"QT_QPA_PLATFORM", "xcb;offscreen"}},
       {}},
      {"another platform before x",
       {},
       {{"DISPLAY", ":3"}, {"QT_QPA_PLATFORM", "offscreen;xcb"}},
       {}},
      // X first: a Wayland after it without a display to reach is no
      // fallback, so X is the last platform that can start.
      {"x before wayland without a wayland display",
       {},
       {{"DISPLAY", ":3"}, {"QT_QPA_PLATFORM", "xcb;wayland"}},
       ":3"},
      {"x before wayland with wayland there",
       {},
       mit(sitzung, "QT_QPA_PLATFORM", "xcb;wayland"),
       {},
       socket},
      {"session without a wayland display", {}, mit(sitzung, "WAYLAND_DISPLAY", ""), ":3"},
      {"list as argument",
       {"-platform", "wayland;xcb"},
       {{"DISPLAY", ":3"}, {"QT_QPA_PLATFORM", "offscreen"}},
       ":3"},
  };
  for (const Fall& f : faelle) {
    // An unset variable reads as an empty string, so a row cannot tell unset from set but empty.
    const auto umgebung = [&f](const char* n) {
      const auto it = f.umgebung.find(n);
      return it == f.umgebung.end() ? std::string() : it->second;
    };
    const auto vorhanden = [&f](const std::string& pfad) { return f.dateien.count(pfad) > 0; };
    // An optional without a value does not equal one holding "", so mixing up the two fails here;
    // the row's name tells which case it was.
    EXPECT_EQ(karvelo::XAnzeigeDesStarts(f.argumente, umgebung, vorhanden), f.anzeige) << f.name;
  }
}

TEST(XAnzeigeHalten, ADisplayThatNeverAnswersEndsWithAMessageNamingIt) {
  const karvelo::XAnzeigeHalten keine("", std::chrono::milliseconds(0));
  // An empty message fails too, since find then returns npos.
  EXPECT_NE(keine.Fehler().find("DISPLAY is not set"), std::string::npos) << keine.Fehler();
  // A display number no server listens on.
  const karvelo::XAnzeigeHalten fehlt(":59999", std::chrono::milliseconds(120));
  // The quotes are part of the searched text: the display must appear quoted in the message.
  EXPECT_NE(fehlt.Fehler().find("\":59999\""), std::string::npos) << fehlt.Fehler();
}

}  // namespace
