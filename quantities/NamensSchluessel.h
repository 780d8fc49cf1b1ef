#pragma once
// When two names of a customer, or of two projects of one customer, are the
// same name: the program decides it itself, so that every database kind
// decides alike (SQLite's NOCASE knows only ASCII letters, PostgreSQL's
// lower() depends on the server's locale). A name is taken without the
// blanks at its ends; the rest is compared by its key: the name in Unicode
// normal form C with every letter case-folded in full (so "Müller",
// "MÜLLER" and "Mu" + combining diaeresis + "ller" are one name, "Straße"
// and "STRASSE" too). The key is stored beside the name and is what the
// lookups and the unique indexes compare.

#include <string>
#include <string_view>

namespace karvelo {

// `name` without the blanks (any Unicode white space) at its ends.
std::string NameBereinigt(std::string_view name);

// The key of `name`: NameBereinigt, then NFC, full case folding, NFC.
std::string NamensSchluessel(std::string_view name);

}  // namespace karvelo
