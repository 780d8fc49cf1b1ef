#pragma once
// A pass over the PDF file cairo writes: cairo 1.16 lists a picture once in
// a page's resources for every time the page draws it ("/XObject << /x24 24
// 0 R /x24 24 0 R >>"), which PDF forbids (a dictionary's keys are unique)
// and checkers report. The pass keeps the first entry of each name and
// blanks the repeats out with spaces, so that no byte moves and the cross-
// reference table stays right.

#include <cstdint>
#include <string>

namespace karvelo::pdf {

// Blanks repeated entries (same name and same object) out of the /XObject,
// /Pattern, /Shading and /Font dictionaries of the file's objects, looked for
// only in the objects' dictionaries (through the cross-reference table),
// never inside a stream. A dictionary that holds anything other than
// "/name n g R" entries, or names one key for two objects, is left as it
// is. Returns the number of entries blanked; a file whose cross-reference
// table cannot be read is left unchanged (0).
int32_t DoppelteRessourcenEntfernen(std::string& pdf);
// The same on a file open for reading and writing (mended in place with
// pwrite; only the cross-reference table and the objects' dictionaries are
// read). -1 when the file cannot be read or mended.
int32_t DoppelteRessourcenEntfernen(int fd);

}  // namespace karvelo::pdf
