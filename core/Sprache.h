#pragma once
// The string table (every message, combo item, placeholder, default name and
// report text by numeric id, German at N and English at N + 10000) and the
// language tables (component name -> caption, one per window).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The text of id + Offset; the empty text when the table has no such id.
// Callers pass the language they write in (karvelo::kDeutsch 0 or
// kEnglisch 10000), or 0 with N / N + 10000 for a fixed language.
// Texts are returned whole, in UTF-8.
std::string GetStringFromResource(int32_t ID, int32_t Offset);

// The lines of a language table resource (stored in Windows-1252), decoded to
// UTF-8: a line feed ends a line (also an empty one), carriage returns are
// dropped, characters after the last line feed form no line. Raises
// karvelo::ResourceError when the resource does not exist.
std::vector<std::string> SprachdateiLesen(std::string_view Name);

namespace karvelo {

// A table line split at ";" and "$"; only a line of exactly two parts is an
// entry (component name, caption).
std::optional<std::pair<std::string, std::string>> SplitLanguageLine(std::string_view line);

// Applies a language table. For a dialog, the first line's second part is
// the caption (passed to `setCaption`) and entries start on the next line;
// the main window's table has entries from its first line. `setComponent`
// gets every entry; it finds the component by name without regard to case
// and ignores names it does not know or components of kinds it does not
// handle.
void ApplyLanguageTable(
    const std::vector<std::string>& table, bool isDialog,
    const std::function<void(const std::string& caption)>& setCaption,
    const std::function<void(const std::string& component, const std::string& text)>& setComponent);

// The caption the main window's language table gives a component in a
// language (Offset 0 German, 10000 English), the name compared without
// regard to case; the empty text when no entry names it. For a text that
// repeats a control's caption elsewhere, so that both always read alike.
std::string HauptfensterBeschriftung(std::string_view Komponente, int32_t Offset);

// The name of a window's table in a language (Offset 0 German, 10000
// English): "deutsch" or "english" followed by the suffix ("Details" gives
// "deutschDetails").
std::string LanguageTableName(std::string_view suffix, int32_t Offset);

// Reads the string table from TSV text (id, German, English; "\n" stands for
// a line break and "\\" for a backslash inside a text). Used at first lookup;
// exposed for tests. Returns the number of texts or raises ResourceError on
// a malformed line.
std::size_t LoadStringTable(std::string_view tsv);

}  // namespace karvelo
