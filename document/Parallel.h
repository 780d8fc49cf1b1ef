#pragma once
// Runs one independent piece of work per index on the machine's cores and
// returns the results in index order. For work whose pieces share nothing
// they write (each reads its own object and the program's settings, which
// do not change meanwhile): the results are those of a loop over the
// indexes, only sooner. The helper threads write texts and numbers and make
// parts as the calling thread does (its language, number style and in-house
// mode).

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Textsprache.h"

namespace karvelo {

// f(i) for i = 0 .. n-1, in parallel once there are at least `abWieviel`
// indexes. When pieces raise, the exception of the lowest index is raised
// after all have run, as a loop would have raised it first. A thread that
// cannot be started leaves its share to the others.
template <class F>
auto JeIndexParallel(std::size_t n, F f, std::size_t abWieviel = 16)
    -> std::vector<decltype(f(std::size_t{0}))> {
  using R = decltype(f(std::size_t{0}));
  std::vector<R> ergebnis;
  ergebnis.reserve(n);
  if (n < abWieviel) {
    for (std::size_t i = 0; i < n; ++i) ergebnis.push_back(f(i));
    return ergebnis;
  }
  std::vector<std::optional<R>> teile(n);
  std::vector<std::exception_ptr> fehler(n);
  std::atomic<std::size_t> naechster{0};
  auto arbeiten = [&]() noexcept {
    for (std::size_t i = naechster++; i < n; i = naechster++) {
      try {
        teile[i].emplace(f(i));
      } catch (...) {
        fehler[i] = std::current_exception();
      }
    }
  };
  const int32_t sprache = Textsprache();
  const std::string komma = Dezimaltrenner();
  const bool haus = Hausmodus();
  auto helfen = [&]() noexcept {
    const SprachBereich s(sprache);
    const DezimalBereich k(komma);
    const HausBereich h(haus);
    arbeiten();
  };
  const std::size_t kerne = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> helfer;
  helfer.reserve(kerne);
  for (std::size_t t = 1; t < std::min(kerne, n); ++t) {
    try {
      helfer.emplace_back(helfen);
    } catch (const std::system_error&) {
      break;
    }
  }
  arbeiten();
  for (std::thread& t : helfer) t.join();
  for (std::size_t i = 0; i < n; ++i) {
    if (fehler[i]) std::rethrow_exception(fehler[i]);
    ergebnis.push_back(std::move(*teile[i]));
  }
  return ergebnis;
}

// f(i) for i = 0 .. n-1 as JeIndexParallel, for work that gives nothing
// back (each piece writes its own place).
template <class F>
void JedenIndexParallel(std::size_t n, F f, std::size_t abWieviel = 16) {
  JeIndexParallel(
      n,
      [&f](std::size_t i) {
        f(i);
        return true;
      },
      abWieviel);
}

}  // namespace karvelo
