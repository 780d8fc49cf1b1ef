#pragma once
// Texts of the anchor-channel report: the string table in the language the
// report is written in (karvelo::Textsprache). Symbols, indices, units, citations
// and formula templates are literals and stay the same in both languages.

#include <cstdint>
#include <string>
#include <vector>

// The text of Id in the current language. A missing id never prints a blank:
// it prints "[Id]" and is recorded, so a test that draws every page variant
// can name the ids the table lacks.
std::string VKAText(int32_t Id);

// The ids looked up and found missing since the last call (each once, in
// the order met); the record is cleared.
std::vector<int32_t> VKAFehlendeTexte();
