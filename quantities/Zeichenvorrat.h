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
};

}  // namespace karvelo
