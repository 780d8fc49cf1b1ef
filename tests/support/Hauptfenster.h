#pragma once
// The main window of a test with a running program of its own, as main()
// hands one to the window: made before the window and destroyed after it,
// so each test window has its own settings and project, and destroying the
// window releases the project's lock as the end of the program does.

#include <utility>

#include "app/F_Main.h"
#include "pages/Programm.h"

namespace karvelo::test {

struct EigenesProgramm {
  TProgramm Laufend;
};

class TestHauptfenster : private EigenesProgramm, public TF_Main {
 public:
  explicit TestHauptfenster(StartOptionen optionen)
      : TF_Main(EigenesProgramm::Laufend, std::move(optionen)) {}
};

}  // namespace karvelo::test
