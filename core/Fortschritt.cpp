/*
 * Each step of the work tests the atomic stop flag before locking the mutex around phase and
 * counters, so a stopped step throws and leaves them unchanged.
 */
#include "core/Fortschritt.h"

namespace karvelo {

void Fortschritt::PhaseBeginnen(Phase phase, int32_t gesamt) {
  Pruefen();
  const std::lock_guard<std::mutex> guard(lock_);
  // A negative total, say -3, is stored as 0, which readers take as unknown.
  stand_ = Stand{phase, 0, 0, gesamt > 0 ? gesamt : 0};
}

void Fortschritt::SeiteFertig() {
  Pruefen();
  const std::lock_guard<std::mutex> guard(lock_);
  // The count stays at INT32_MAX, since signed overflow is undefined.
  if (stand_.Seiten < INT32_MAX) ++stand_.Seiten;
}

void Fortschritt::ObjektFertig() {
  Pruefen();
  const std::lock_guard<std::mutex> guard(lock_);
  if (stand_.Objekte < INT32_MAX) ++stand_.Objekte;
}

void Fortschritt::Pruefen() const {
  if (AbbruchVerlangt()) throw CancelledError();
}

Fortschritt::Stand Fortschritt::Lesen() const {
  const std::lock_guard<std::mutex> guard(lock_);
  return stand_;
}

}  // namespace karvelo
