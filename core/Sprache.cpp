/*
 * Serves texts from two kinds of resources: a string table looked up by numeric id, and language
 * tables of name and caption pairs. The string table is parsed on the first lookup into one shared
 * map behind a mutex, and later lookups read only that map. Captions of the main window are cached
 * separately, one map per language, under their own lock.
 */
#include "core/Sprache.h"

#include <mutex>
#include <unordered_map>

#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "core/Text.h"

namespace karvelo {
namespace {

// Ids in the file must stay below this, so that German 12 and English 10012 share one map without
// clashing.
constexpr int32_t kEnglishOffset = 10000;

struct StringTable {
  std::mutex mutex;
  bool loaded = false;
  std::unordered_map<int32_t, std::string> texts;
};

StringTable& Table() {
  static StringTable table;
  return table;
}

// Works in one pass from the left, so an escaped backslash is used up before the letter after it
// is looked at: two backslashes and an n give a backslash and an n, not a line break. An unknown
// escape or a backslash at the end stays as written.
std::string Unescape(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '\\' && i + 1 < cell.size()) {
      const char n = cell[i + 1];
      if (n == 'n') {
        out += '\n';
        ++i;
        continue;
      }
      if (n == 't') {
        out += '\t';
        ++i;
        continue;
      }
      if (n == '\\') {
        out += '\\';
        ++i;
        continue;
      }
    }
    out += cell[i];
  }
  return out;
}

// An empty cell makes no entry, and for a repeated id the later non-empty cell wins.
std::unordered_map<int32_t, std::string> ParseTable(std::string_view tsv) {
  std::unordered_map<int32_t, std::string> texts;
  if (tsv.size() >= 3 && tsv.substr(0, 3) == "\xEF\xBB\xBF") tsv.remove_prefix(3);
  int lineNo = 0;
  for (const std::string& line : SplitLines(tsv)) {
    // Skipped lines count too, so the number in the error matches the file.
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> cells = Split(line, "\t");
    int32_t id = 0;
    if (cells.size() < 2 || cells.size() > 3 || !ParseInt(cells[0], id) || id <= 0 ||
        id >= kEnglishOffset) {
      throw ResourceError("string table line " + std::to_string(lineNo) + " is malformed");
    }
    if (!cells[1].empty()) texts[id] = Unescape(cells[1]);
    if (cells.size() == 3 && !cells[2].empty()) texts[id + kEnglishOffset] = Unescape(cells[2]);
  }
  return texts;
}

}  // namespace

std::size_t LoadStringTable(std::string_view tsv) {
  // Parsed before the lock is taken: a malformed line throws here and leaves the table in use
  // untouched.
  auto texts = ParseTable(tsv);
  StringTable& table = Table();
  std::lock_guard lock(table.mutex);
  table.texts = std::move(texts);
  table.loaded = true;
  return table.texts.size();
}

std::optional<std::pair<std::string, std::string>> SplitLanguageLine(std::string_view line) {
  const std::vector<std::string> parts = Split(line, ";$");
  if (parts.size() != 2) return std::nullopt;
  return std::make_pair(parts[0], parts[1]);
}

void ApplyLanguageTable(
    const std::vector<std::string>& table, bool isDialog,
    const std::function<void(const std::string&)>& setCaption,
    const std::function<void(const std::string&, const std::string&)>& setComponent) {
  std::size_t first = 0;
  if (isDialog && !table.empty()) {
    if (auto entry = SplitLanguageLine(table[0]); entry && setCaption) setCaption(entry->second);
    // The first line is passed over even when it does not parse as an entry.
    first = 1;
  }
  for (std::size_t i = first; i < table.size(); ++i) {
    if (auto entry = SplitLanguageLine(table[i]); entry && setComponent) {
      setComponent(entry->first, entry->second);
    }
  }
}

std::string HauptfensterBeschriftung(std::string_view Komponente, int32_t Offset) {
  // Each table is read once: the resources do not change while the program
  // runs, and pages ask at every recalculation.
  static std::mutex mutex;
  static std::unordered_map<int32_t, std::unordered_map<std::string, std::string>> tabellen;
  const int32_t sprache = Offset != 0 ? kEnglishOffset : 0;
  std::lock_guard lock(mutex);
  auto it = tabellen.find(sprache);
  if (it == tabellen.end()) {
    std::unordered_map<std::string, std::string> t;
    try {
      ApplyLanguageTable(SprachdateiLesen(sprache != 0 ? "english" : "deutsch"), false, nullptr,
                         [&t](const std::string& name, const std::string& text) {
                           // emplace keeps the first caption when a name occurs twice.
                           t.emplace(ToLowerAscii(name), text);
                         });
    } catch (const ResourceError&) {
      // No table: every caption is empty, as for a name the table lacks.
    }
    // An empty table is stored as well, so a missing resource is not opened again at each call.
    it = tabellen.emplace(sprache, std::move(t)).first;
  }
  const auto e = it->second.find(ToLowerAscii(Komponente));
  return e == it->second.end() ? std::string() : e->second;
}

std::string LanguageTableName(std::string_view suffix, int32_t Offset) {
  return std::string(Offset != 0 ? "english" : "deutsch") + std::string(suffix);
}

}  // namespace karvelo

std::string GetStringFromResource(int32_t ID, int32_t Offset) {
  karvelo::StringTable& table = karvelo::Table();
  {
    // This lock must end before LoadStringTable, which takes the same non-recursive mutex. Two
    // threads may therefore both load; the later one just replaces the map.
    std::lock_guard lock(table.mutex);
    if (table.loaded) {
      auto it = table.texts.find(ID + Offset);
      return it == table.texts.end() ? std::string() : it->second;
    }
  }
  std::string_view data;
  try {
    data = karvelo::OpenResource("strings");
  } catch (const karvelo::ResourceError&) {
    // Loading empty data still sets the loaded flag, so later lookups return the empty text
    // without another attempt.
    data = {};
  }
  karvelo::LoadStringTable(data);
  std::lock_guard lock(table.mutex);
  auto it = table.texts.find(ID + Offset);
  return it == table.texts.end() ? std::string() : it->second;
}

std::vector<std::string> SprachdateiLesen(std::string_view Name) {
  return karvelo::SplitLines(karvelo::Cp1252ToUtf8(karvelo::OpenResource(Name)), false);
}
