// Which X display the start waits for: the one Qt is about to open, and none
// when Qt will not use X.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/AnzeigePruefen.h"

namespace {

struct Fall {
  const char* name;
  std::vector<std::string> argumente;
  std::map<std::string, std::string> umgebung;
  std::optional<std::string> anzeige;
};

TEST(XAnzeigeDesStarts, FollowsQtsChoiceOfPlatformAndDisplay) {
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
      {"wayland session",
       {},
       {{"DISPLAY", ":3"}, {"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       {}},
      {"wayland session told to use x",
       {},
       {{"DISPLAY", ":3"},
        {"QT_QPA_PLATFORM", "xcb"},
        {"XDG_SESSION_TYPE", "wayland"},
        {"WAYLAND_DISPLAY", "wayland-0"}},
       ":3"},
      {"no display at all", {}, {}, ""},
  };
  for (const Fall& f : faelle) {
    const auto umgebung = [&f](const char* n) {
      const auto it = f.umgebung.find(n);
      return it == f.umgebung.end() ? std::string() : it->second;
    };
    EXPECT_EQ(karvelo::XAnzeigeDesStarts(f.argumente, umgebung), f.anzeige) << f.name;
  }
}

TEST(XAnzeigeHalten, ADisplayThatNeverAnswersEndsWithAMessageNamingIt) {
  const karvelo::XAnzeigeHalten keine("", std::chrono::milliseconds(0));
  EXPECT_NE(keine.Fehler().find("DISPLAY is not set"), std::string::npos) << keine.Fehler();
  // A display number no server listens on.
  const karvelo::XAnzeigeHalten fehlt(":59999", std::chrono::milliseconds(120));
  EXPECT_NE(fehlt.Fehler().find("\":59999\""), std::string::npos) << fehlt.Fehler();
}

}  // namespace
