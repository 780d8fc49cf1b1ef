#pragma once
// When two names of a customer, or of two projects of one customer, are the
// same name: the program decides it itself, so that every database kind
// decides alike (SQLite's NOCASE knows only ASCII letters, PostgreSQL's
// lower() depends on the server's locale). A name is taken without the
// blanks at its ends; the rest is compared by its key: the name without
// the characters that are not shown (default-ignorable code points: a
// zero-width space, a soft hyphen, a word joiner …), every run of white
// space inside it (a no-break space, a tab, an ideographic space …) one
// blank, in Unicode normal form C with every letter case-folded in full and
// the dot above an "i" dropped (so that "İ" is "i", as the dotted capital
// reads in a Turkish name). So "Müller Bau", "MÜLLER BAU", "Mu" + combining
// diaeresis + "ller Bau", "Müller" + no-break space + "Bau" and "Mül" +
// soft hyphen + "ler Bau" are one name, "Straße" and "STRASSE" too,
// "İZMİR" and "Izmir" too, while "MüllerBau" is another. The key is stored
// beside the name and is what the lookups, the search and the unique
// indexes compare.

#include <string>
#include <string_view>

#include "quantities/Zeichenvorrat.h"

namespace karvelo {

// `name` without the blanks (any Unicode white space) at its ends.
std::string NameBereinigt(std::string_view name);

// The key of `name`: the characters that are not shown dropped, white
// space at the ends dropped and inside folded to one blank, then NFC, full
// case folding, the dot above (U+0307) of an "i" dropped, NFC. Also the key
// of a search text, which then matches the keys that contain it.
std::string NamensSchluessel(std::string_view name);

// The key `schluessel` (as NamensSchluessel gives it) in the form a database
// of `vorrat` stores: each character it does not hold in a canonically
// equivalent form whose parts it holds (Zeichenvorrat::Zerlegt: "ự" as "ư"
// and a combining dot below in WIN1258), else written as "Z" and its code
// point in six letters "A" to "P" (hex digits 0 to F). The key is in normal
// form C and has no capital ASCII letter, so the form stands for one key
// only: equality and the unique indexes compare the forms as they would
// the keys. One key's form contains another's where the key contains the
// other (and, where a character is held in parts, sometimes where it does
// not: "dư" is in the form of "dựng"), so a search by the form finds every
// name the key finds, and compares the names after. Where the database
// holds every character of the key, the key itself.
std::string SchluesselSpeicherform(std::string_view schluessel, const Zeichenvorrat& vorrat);

// The letter before a character written by its code point in a stored key
// (SchluesselSpeicherform); a key holds it nowhere else.
inline constexpr char kFremdMarke = 'Z';

}  // namespace karvelo
