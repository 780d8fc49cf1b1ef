#pragma once
// How far a long piece of work is, and the user's wish to stop it. The work
// (a report written beside the window's event loop) notes its steps on its
// own thread; the window reads them and asks it to stop from its thread.
// Every member may be called from any thread.
//
// Stopping is cooperative: the work asks at each step (SeiteFertig,
// ObjektFertig, Pruefen), and once a stop is asked for, that step raises
// CancelledError. The work unwinds through its destructors, so a file it was
// writing is never put in place.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <stdexcept>

namespace karvelo {

// Raised where long work stops because its user asked it to. Callers that
// show a failure's message catch it first: a stop is no failure.
class CancelledError : public std::runtime_error {
 public:
  CancelledError() : std::runtime_error("cancelled by the user") {}
};

class Fortschritt {
 public:
  // What the work does now, and what its counters count.
  enum class Phase : int32_t {
    Vorbereiten,    // reading the objects, nothing counted yet
    SeitenZaehlen,  // counting the pages by laying them out: Seiten so far, Gesamt unknown
    Seiten,         // writing the pages: Seiten of Gesamt
    Objekte,        // writing object after object: Objekte of Gesamt, Seiten so far
    Speichern,      // finishing the file
  };
  struct Stand {
    Phase phase = Phase::Vorbereiten;
    int32_t Seiten = 0;   // pages finished in this phase
    int32_t Objekte = 0;  // objects finished in this phase
    int32_t Gesamt = 0;   // pages (Seiten) or objects (Objekte) of the phase; 0 unknown
  };

  Fortschritt() = default;
  Fortschritt(const Fortschritt&) = delete;
  Fortschritt& operator=(const Fortschritt&) = delete;

  // --- The work -------------------------------------------------------------
  // A new phase: its counters start at 0. Raises CancelledError when a stop was
  // asked for.
  void PhaseBeginnen(Phase phase, int32_t gesamt = 0);
  // One more page or object done; raises CancelledError when a stop was asked
  // for (the page or object is then not counted).
  void SeiteFertig();
  void ObjektFertig();
  // Raises CancelledError when a stop was asked for.
  void Pruefen() const;

  // --- Whoever watches it ----------------------------------------------------
  // Asks the work to stop at its next step.
  void Abbrechen() { abbruch_.store(true, std::memory_order_release); }
  bool AbbruchVerlangt() const { return abbruch_.load(std::memory_order_acquire); }
  Stand Lesen() const;

 private:
  mutable std::mutex lock_;
  Stand stand_;
  std::atomic<bool> abbruch_{false};
};

}  // namespace karvelo
