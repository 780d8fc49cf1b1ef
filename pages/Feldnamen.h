#pragma once
// The names of the family pages' numeric fields as the page's messages name
// them ("Länge", "Schraube 2: Zuglast"), in the current language. An edit of
// the pages is known by its object name; the screw rows of the channel page
// carry their row index at the end of the name.

#include <string>
#include <string_view>

namespace karvelo {

// The field's name in the language of the calling thread (Textsprache);
// the edit's object name itself when the table does not know it.
std::string Feldname(std::string_view edit);
// Whether the table knows the edit (every edit a page registers does).
bool FeldnameBekannt(std::string_view edit);

}  // namespace karvelo
