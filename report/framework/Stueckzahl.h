#pragma once
// Piece counts of the family reports' detail lists: a panel's count times the
// parts it carries, and the panels' counts summed. A count that leaves the
// range of int32_t throws std::overflow_error instead of wrapping, so the
// report fails with its message rather than print a wrong count.

#include <cstdint>
#include <stdexcept>

namespace karvelo::stueck {

inline int32_t Mal(int64_t a, int64_t b) {
  const int64_t r = a * b;
  if (r > INT32_MAX || r < INT32_MIN) throw std::overflow_error("piece count out of range");
  return static_cast<int32_t>(r);
}

inline int32_t Plus(int32_t a, int32_t b) {
  int32_t r = 0;
  if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("piece count out of range");
  return r;
}

}  // namespace karvelo::stueck
