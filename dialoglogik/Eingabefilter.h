#pragma once
// The key filters of the dialogs' edits, as rules on the whole text an edit
// would hold after a key or a paste: a refused text leaves the edit as it
// was, so pasted text obeys the same rule as typed text. The Qt side
// (dialogs/Eingabefelder.h) puts them on the edits as validators.
//
// | filter             | characters an edit takes                                  |
// |--------------------|-----------------------------------------------------------|
// | GanzeZahl          | "0"-"9"                                                   |
// | Datum              | "0"-"9" and "."; in English also "/" (its date format)    |
// | Projektnummer      | "0"-"9", "-" and "P"; "p" becomes "P"                     |
// | Dezimal            | "0"-"9" and one decimal separator, "," or "." (either)    |
// | DezimalVorzeichen  | as Dezimal, and "-" at most once, at any position         |
// | Text               | everything but the double quote and the apostrophe       |
// | NurLoeschen        | nothing; Backspace empties the whole field                |
// | Keine              | nothing                                                   |
//
// Backspace always passes (a shorter text of allowed characters is allowed).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace karvelo {

enum class Eingabefilter {
  GanzeZahl,
  Datum,
  Projektnummer,
  Dezimal,
  DezimalVorzeichen,
  Text,
  NurLoeschen,
  Keine,
};

// The text the edit takes in place of `neu` (UTF-8), or nothing when the
// filter refuses it. Only the project number changes a text ("p" -> "P").
// The empty text is always taken. `Sprache` (karvelo::kDeutsch or
// kEnglisch) is the language whose date format the Datum filter allows.
std::optional<std::string> FilterText(Eingabefilter filter, std::string_view neu, int32_t Sprache);

// Enter moves the focus to the next control (as Tab would) in edits with
// this filter; elsewhere Enter does nothing.
bool EnterWeiter(Eingabefilter filter);

}  // namespace karvelo
