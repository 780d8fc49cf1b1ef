#pragma once
// Which characters the text columns of a quantity database can hold. SQLite,
// SQL Server's NVARCHAR and a PostgreSQL database in UTF-8 or SQL_ASCII hold
// every one; a PostgreSQL database made in another character set (LATIN1,
// WIN1252, KOI8R, EUC_JP …) holds only that set's, and refuses a text with
// any other character as a whole (SQL state 22P05). The sets are those the
// server converts to and from UTF-8 (resources/Zeichensaetze.txt, written by
// scripts/zeichensaetze from PostgreSQL's own conversions: ICU's tables of
// the Windows sets hold control characters the server refuses, and it lacks
// some sets). The key of a name may hold characters its name does not: full
// case folding turns the micro sign "µ", which LATIN1 has, into the Greek
// "μ", which it has not.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Textsprache.h"

namespace karvelo {

class Zeichenvorrat {
 public:
  // Every character.
  Zeichenvorrat() = default;
  // The characters of the PostgreSQL encoding `kodierung` (its name as
  // server_encoding gives it: "UTF8", "LATIN1", "WIN1252", "EUC_JP" …). An
  // encoding the program does not know (one of a later server) is taken as
  // one that holds ASCII for sure and maybe more.
  static Zeichenvorrat PostgreSql(std::string_view kodierung);

  // Whether the database holds `c` for sure (ASCII in every encoding).
  bool Haelt(char32_t c) const;
  // The first character of `text` (UTF-8) that the database refuses for
  // sure (a combining mark the set holds only after certain letters counts
  // there); nothing when it holds them all or its set is not known.
  std::optional<char32_t> Fremdes(std::string_view text) const;
  // The same of `text` in the form the database stores it (Form): the
  // first character no form of which the set holds.
  std::optional<char32_t> Unhaltbar(std::string_view text) const { return Fremdes(Form(text)); }
  // `c` in a form the database holds: itself, else a canonically
  // equivalent sequence whose parts it holds, a letter with as many of its
  // marks as the set has it with and the other marks after it ("ự" as "ư"
  // and a combining dot below in WIN1258, "ậ" as "â" and the dot); nothing
  // when no such form is held (or the set is not known).
  std::optional<std::u32string> Zerlegt(char32_t c) const;
  // `text` (UTF-8) in the form the database is to store it: as it is when
  // the set holds it; else in Unicode normal form C with every character
  // the set lacks in the form Zerlegt gives. So a name typed with
  // precomposed letters is stored as one typed with their marks, and is the
  // same name to the key. A character no form of which the set holds stays
  // as it is, for Fremdes to name.
  std::string Form(std::string_view text) const;
  // Whether the database holds every character.
  bool Alle() const { return art_ == Art::Alle; }
  // Whether the set is known (every character, or a set of the list).
  bool Bekannt() const { return art_ != Art::Unbekannt; }
  // The encoding's name as the database gives it ("" for every character).
  const std::string& Name() const { return name_; }

  // The names of the sets the program knows besides UTF8 and SQL_ASCII, in
  // the order of the list.
  static std::vector<std::string> BekannteSaetze();

 private:
  enum class Art { Alle, Bekannt, Unbekannt };
  Art art_ = Art::Alle;
  std::string name_;
  // Bekannt: the runs of characters beyond ASCII it holds, first and last,
  // sorted; the pairs of a letter and a mark it holds only together.
  std::vector<std::pair<char32_t, char32_t>> laeufe_;
  std::vector<std::pair<char32_t, char32_t>> paare_;

  // Whether `c` after `vorher` is held.
  bool HaeltNach(char32_t vorher, char32_t c) const;
};

// A character as the user is told it: by its number and as it is
// (U+00B5 "µ"); one that shows nothing of itself (a zero-width space, a
// soft hyphen, a mark of the writing direction, a space other than the
// blank, a control character) by its number and in words, named where it is
// a usual one: "invisible character U+200B (zero width space)".
Textfolge ZeichenBenannt(char32_t c);

}  // namespace karvelo
