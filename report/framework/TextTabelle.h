#pragma once
// A report's texts: the string table in the language the report is written
// in (karvelo::Textsprache), with the record of the ids it lacks. Each report keeps
// one table of its own, so its record names only its own missing ids.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class TTextTabelle {
 public:
  // The text of Id in the current language. A missing id never prints a
  // blank: it prints "[Id]" and is recorded (each once, in the order met).
  std::string Text(int32_t Id);

  // The ids recorded since the last call; the record is cleared.
  std::vector<int32_t> FehlendeTexte();

 private:
  std::mutex Schloss;
  std::vector<int32_t> Fehlend;
};
