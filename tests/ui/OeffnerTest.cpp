// The desktop's opener runs as a process of its own, and whether it showed
// the file is told by how soon and how it ended: an opener that gives up
// at once (xdg-open finding no viewer) has not shown it; one that waited
// for the viewer it started and ended with it, whatever its status, has.

#include <gtest/gtest.h>

#include <QFile>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <optional>
#include <string>

#include "tests/support/Warten.h"
#include "ui/Interaktion.h"

namespace {

// A stand-in opener: a shell script with `body` in `ordner`.
QString Oeffner(const QTemporaryDir& ordner, const QString& name, const QString& body) {
  const QString pfad = ordner.filePath(name);
  QFile f(pfad);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(("#!/bin/sh\n" + body + "\n").toUtf8());
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return pfad;
}

TEST(StartOpener, AnOpenerThatGivesUpAtOnceHasNotShownTheFileOneThatEndsLaterHas) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  // Within a window of its start an opener's failure counts. The openers
  // that give up at once get one that no busy machine gets past (their exit
  // is told by the event loop, which a busy machine may take long to reach);
  // the late ones a short one, and they end well after it: a sleep only
  // gets longer on a busy machine.
  constexpr int kSofort = 600000;
  constexpr int kFenster = 1000;
  struct Fall {
    const char* name;
    const char* body;
    bool gezeigt;
    int fenster;
  } const faelle[] = {
      {"no-tool", "exit 3", false, kSofort},  // xdg-open: a tool it needs is missing
      {"failed", "exit 4", false, kSofort},   // the action failed
      {"no-file", "exit 2", false, kSofort},
      {"signal-at-once", "kill -TERM $$", false, kSofort},
      {"ok", "exit 0", true, kSofort},
      // The opener waited for the viewer, which was closed or killed.
      {"viewer-ended-4", "sleep 2.5; exit 4", true, kFenster},
      {"viewer-killed", "sleep 2.5; kill -TERM $$", true, kFenster},
      {"viewer-ended-0", "sleep 2.5; exit 0", true, kFenster},
  };
  QObject context;
  std::map<std::string, std::optional<bool>> gemeldet;
  for (const Fall& f : faelle) {
    gemeldet[f.name];
    karvelo::StartOpener(
        Oeffner(ordner, f.name, f.body), ordner.filePath("bericht.pdf"), &context,
        [&gemeldet, name = std::string(f.name)](bool gezeigt) { gemeldet[name] = gezeigt; },
        f.fenster);
  }
  gemeldet["missing"];
  karvelo::StartOpener(
      ordner.filePath("kein-oeffner"), ordner.filePath("bericht.pdf"), &context,
      [&gemeldet](bool gezeigt) { gemeldet["missing"] = gezeigt; }, kSofort);
  const auto alle = [&] {
    for (const auto& [name, g] : gemeldet) {
      if (!g) return false;
    }
    return true;
  };
  KARVELO_WARTEN_BIS(alle());
  for (const Fall& f : faelle) {
    EXPECT_EQ(*gemeldet[f.name], f.gezeigt) << f.name;
  }
  EXPECT_FALSE(*gemeldet["missing"]);  // not started at all
}

}  // namespace
