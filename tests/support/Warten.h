#pragma once
// Waiting in a test of a Qt layer for something the event loop brings (a
// frame drawn, a process ended, a notice shown).
//
// A test waits for what happens, not for a span of time: the bound only
// keeps a test that waits in vain from hanging, and it is one no busy
// machine reaches. Qt's QTRY_* macros are not used: inside a GoogleTest
// test their failure is not counted, the test leaves quietly and passes.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>
#include <chrono>

namespace karvelo::test {

// How long a test waits at most for what it waits for.
inline constexpr std::chrono::milliseconds kWartegrenze = std::chrono::minutes(5);

// Takes the event loop's events until `bedingung` holds (true) or
// `grenze` has passed (false).
template <class Bedingung>
bool WartenBis(Bedingung&& bedingung, std::chrono::milliseconds grenze = kWartegrenze) {
  const QDeadlineTimer ende(grenze);
  while (!bedingung()) {
    if (ende.hasExpired()) return false;
    QTest::qWait(5);
  }
  return true;
}

}  // namespace karvelo::test

// Waits until `bedingung` holds; a failure of the test (and its end) when
// it never did.
#define KARVELO_WARTEN_BIS(bedingung)                                                   \
  ASSERT_TRUE(::karvelo::test::WartenBis([&] { return static_cast<bool>(bedingung); })) \
      << "waited in vain for: " #bedingung

// Waits until `a` equals `b`; a failure naming both when it never did.
#define KARVELO_WARTEN_GLEICH(a, b)                         \
  do {                                                      \
    ::karvelo::test::WartenBis([&] { return (a) == (b); }); \
    ASSERT_EQ(a, b) << "waited in vain for: " #a " == " #b; \
  } while (false)
