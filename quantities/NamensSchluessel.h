#pragma once
// When two names of a customer, or of two projects of one customer, are the
// same name: the program decides it itself, so that every database kind
// decides alike (SQLite's NOCASE knows only ASCII letters, PostgreSQL's
// lower() depends on the server's locale). A name is taken without the
// blanks at its ends; the rest is compared by its key: the name without
// the characters that are not shown (default-ignorable code points: a
// zero-width space, a soft hyphen, a word joiner …), every run of white
// space inside it (a no-break space, a tab, an ideographic space …) one
// blank, in Unicode normal form C with every letter case-folded in full. So
// "Müller Bau", "MÜLLER BAU", "Mu" + combining diaeresis + "ller Bau",
// "Müller" + no-break space + "Bau" and "Mül" + soft hyphen + "ler Bau" are
// one name, "Straße" and "STRASSE" too, while "MüllerBau" is another. The
// key is stored beside the name and is what the lookups, the search and
// the unique indexes compare.

#include <string>
#include <string_view>

namespace karvelo {

// `name` without the blanks (any Unicode white space) at its ends.
std::string NameBereinigt(std::string_view name);

// The key of `name`: the characters that are not shown dropped, white
// space at the ends dropped and inside folded to one blank, then NFC, full
// case folding, NFC. Also the key of a search text, which then matches the
// keys that contain it.
std::string NamensSchluessel(std::string_view name);

}  // namespace karvelo
