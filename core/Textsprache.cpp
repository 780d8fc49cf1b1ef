/*
 * Keeps one current language per thread, which scope objects set and put back, and builds notes as
 * lists of string ids and literal pieces that turn into words only when Text is called with a
 * language.
 */
#include "core/Textsprache.h"

#include "core/Sprache.h"

namespace karvelo {
namespace {

thread_local int32_t aktuelleSprache = kDeutsch;

}  // namespace

int32_t Textsprache() { return aktuelleSprache; }

SprachBereich::SprachBereich(int32_t Sprache) : vorher_(aktuelleSprache) {
  aktuelleSprache = Sprache == kDeutsch ? kDeutsch : kEnglisch;
}

// Puts back the language found at construction, so nested scopes must end in reverse order, on the
// thread that opened them.
SprachBereich::~SprachBereich() { aktuelleSprache = vorher_; }

Textfolge& Textfolge::Id(int32_t Id) {
  teile_.push_back({Id, {}});
  return *this;
}

Textfolge& Textfolge::Wort(std::string Text) {
  teile_.push_back({0, std::move(Text)});
  return *this;
}

// The exchange is symmetric: a and b in either order give the same text.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
Textfolge Textfolge::Getauscht(int32_t a, int32_t b) const {
  Textfolge t = *this;
  for (Teil& teil : t.teile_) {
    if (teil.Id == 0) continue;
    if (teil.Id == a) {
      // The second test must stay an alternative: run after this one, it would turn b back into a.
      teil.Id = b;
    } else if (teil.Id == b) {
      teil.Id = a;
    }
  }
  return t;
}

Textfolge& Textfolge::operator+=(const Textfolge& andere) {
  teile_.insert(teile_.end(), andere.teile_.begin(), andere.teile_.end());
  return *this;
}

std::string Textfolge::Text(int32_t Sprache) const {
  std::string s;
  for (const Teil& t : teile_) s += t.Id != 0 ? GetStringFromResource(t.Id, Sprache) : t.Wort;
  return s;
}

}  // namespace karvelo
