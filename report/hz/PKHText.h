#pragma once
// Texts of the panel-hanger report: the string table in the language the
// report is written in (karvelo::Textsprache). The quantity survey, the installation
// plans, the summary's footnote and the drawings of the parts are German in
// every language and print literals.

#include <cstdint>
#include <string>
#include <vector>

// The text of Id in the current language. A missing id never prints a blank:
// it prints "[Id]" and is recorded, so a test that draws every page variant
// names the ids the table lacks.
std::string PKHText(int32_t Id);

// The ids looked up and found missing since the last call (each once, in the
// order met); the record is cleared.
std::vector<int32_t> PKHFehlendeTexte();
