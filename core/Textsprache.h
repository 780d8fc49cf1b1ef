#pragma once
// Texts made in a language chosen by the one who asks for them, rather than
// in the window's language: the language a report is written in, and notes
// the model composes from string-table entries.

#include <cstdint>
#include <string>
#include <vector>

namespace karvelo {

// String-table offsets of the two languages (N German, N + 10000 English).
inline constexpr int32_t kDeutsch = 0;
inline constexpr int32_t kEnglisch = 10000;

// The language texts are written in on the calling thread while a
// SprachBereich lives on it; German when none does. Whoever is handed the
// window's settings (core/Einstellungen.h, Programmeinstellungen) opens one
// with their language around the work that makes texts: a report's entry
// point, the project's file commands, the pages' editor and the window's
// page handlers. So a report is written in the language its caller asks for
// whatever the window shows, two reports in two languages can be written
// side by side on two threads, and the model, the project and the pages
// read no program-wide language.
int32_t Textsprache();

class SprachBereich {
 public:
  // `Sprache`: kDeutsch or kEnglisch (any other value is taken as English,
  // as the string table does for a non-zero offset).
  explicit SprachBereich(int32_t Sprache);
  ~SprachBereich();
  SprachBereich(const SprachBereich&) = delete;
  SprachBereich& operator=(const SprachBereich&) = delete;

 private:
  int32_t vorher_;
};

// A note composed of string-table entries and literal pieces (numbers,
// units): made by the model without a language, put into words by the page
// or report in the language it is written in.
class Textfolge {
 public:
  Textfolge() = default;
  // Appends the text of string `Id`.
  Textfolge& Id(int32_t Id);
  // Appends a literal piece, the same in every language.
  Textfolge& Wort(std::string Text);
  Textfolge& operator+=(const Textfolge& andere);

  // The same pieces with the texts of ids a and b exchanged: the text as
  // it reads from the other side ("rechts" for "links" and back).
  Textfolge Getauscht(int32_t a, int32_t b) const;

  bool Leer() const { return teile_.empty(); }
  // The pieces joined, each id in the language `Sprache` (a string-table
  // offset).
  std::string Text(int32_t Sprache) const;

  bool operator==(const Textfolge&) const = default;

 private:
  struct Teil {
    int32_t Id = 0;  // 0: the literal Wort
    std::string Wort;
    bool operator==(const Teil&) const = default;
  };
  std::vector<Teil> teile_;
};

}  // namespace karvelo
