#pragma once
// Stand-ins for the family classes in the tests of the project file: a plain
// panel (the common panel section) and a small channel-like object with a
// "$VKA" block, plus a temporary folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Text.h"
#include "model/panel/Fertigteil.h"

namespace karvelo::test {

class TestPlatte : public TFertigteil {
 public:
  TestPlatte() { SetWandBeton("C20/25"); }
};

// An object of a "$VKA" block: name, count and a length; a block that holds
// the line "KAPUTT" makes Laden raise, as a reader that meets an unreadable
// block would.
class TestElement {
 public:
  std::vector<std::string> SpeicherText() const {
    return {"$VKA", PlattenName, IntText(Anzahl), FormatGeneral(Laenge, ",")};
  }
  void Laden(const std::vector<std::string>& s) {
    for (const auto& z : s) {
      if (z == "KAPUTT") throw std::runtime_error("unreadable block");
    }
    if (s.empty() || s[0] != "$VKA") return;
    if (s.size() > 1) PlattenName = s[1];
    if (s.size() > 2) ParseInt(s[2], Anzahl);
    if (s.size() > 3) ParseDecimal(s[3], Laenge);
  }
  std::string PlattenName;
  int32_t Anzahl = 1;
  float Laenge = 150;
};

// A fresh folder below the system's temporary folder, removed afterwards.
class TempOrdner {
 public:
  TempOrdner();
  ~TempOrdner();
  TempOrdner(const TempOrdner&) = delete;
  TempOrdner& operator=(const TempOrdner&) = delete;
  const std::filesystem::path& pfad() const { return pfad_; }
  std::string datei(const std::string& name) const { return (pfad_ / name).string(); }

 private:
  std::filesystem::path pfad_;
};

std::string DateiLesen(const std::string& pfad);
void DateiSchreiben(const std::string& pfad, const std::string& bytes);

}  // namespace karvelo::test
