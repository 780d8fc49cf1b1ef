#pragma once
// Which characters the text columns of a quantity database can hold. SQLite,
// SQL Server's NVARCHAR and a PostgreSQL database in UTF-8 hold every one; a
// PostgreSQL database made in a single-byte character set (LATIN1, WIN1252,
// LATIN2, KOI8R …) holds only that set's, and refuses a text with any other
// character as a whole (SQL state 22P05). The key of a name may hold
// characters its name does not: full case folding turns the micro sign "µ",
// which LATIN1 has, into the Greek "μ", which it has not.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo {

class Zeichenvorrat {
 public:
  // Every character.
  Zeichenvorrat() = default;
  // The characters of the PostgreSQL encoding `kodierung` (its name as
  // server_encoding gives it: "UTF8", "LATIN1", "WIN1252" …). An encoding
  // whose set the program does not know (a multi-byte one such as EUC_JP)
  // is taken as one that holds ASCII for sure and maybe more.
  static Zeichenvorrat PostgreSql(std::string_view kodierung);

  // Whether the database holds `c` for sure (ASCII in every encoding).
  bool Haelt(char32_t c) const;
  // The first character of `text` (UTF-8) that the database refuses for
  // sure; nothing when it holds them all or its set is not known.
  std::optional<char32_t> Fremdes(std::string_view text) const;
  // Whether the database holds every character.
  bool Alle() const { return art_ == Art::Alle; }
  // The encoding's name as the database gives it ("" for every character).
  const std::string& Name() const { return name_; }

 private:
  enum class Art { Alle, Bekannt, Unbekannt };
  Art art_ = Art::Alle;
  std::string name_;
  // Bekannt: the characters beyond ASCII it holds, sorted.
  std::vector<char32_t> zeichen_;
};

}  // namespace karvelo
