// Merges the text tables that several parts of the program keep in files of
// their own into the one resource the program reads:
//
//   MergeTables strings <out.tsv> <in.tsv>...   the string table
//   MergeTables lang <out.txt> <in.txt>...      a window's language table
//
// String table files hold lines "id<TAB>German<TAB>English" (ids 1 to 9999);
// empty lines and lines starting with "#" are comments. An id given twice,
// in one file or in two, fails with both places named: the build stops.
//
// Language table files are Windows-1252 and hold lines "component;caption"
// (or "$" as separator). A component named twice (without regard to case,
// as the program looks names up) fails likewise. A file that is UTF-8 with
// non-ASCII characters is refused: it would show garbled captions.
//
// The output is written only when its content changed, so an unchanged
// table does not rebuild the resources.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Place {
  std::string file;
  int line = 0;
};

std::string Where(const Place& p) { return p.file + ":" + std::to_string(p.line); }

bool ReadAll(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// Lines without their CR LF or LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> Split(const std::string& line, const std::string& separators) {
  std::vector<std::string> parts(1);
  for (char c : line) {
    if (separators.find(c) != std::string::npos) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

bool WriteIfChanged(const std::string& path, const std::string& content) {
  std::string old;
  if (ReadAll(path, old) && old == content) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out.flush());
}

// True when the text holds a byte above 127 and is valid UTF-8 throughout.
bool LooksLikeUtf8(const std::string& text) {
  bool nonAscii = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    int follow = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    nonAscii = true;
    if ((c & 0xE0) == 0xC0) {
      follow = 1;
    } else if ((c & 0xF0) == 0xE0) {
      follow = 2;
    } else if ((c & 0xF8) == 0xF0) {
      follow = 3;
    } else {
      return false;
    }
    if (i + static_cast<std::size_t>(follow) >= text.size()) return false;
    for (int k = 1; k <= follow; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += static_cast<std::size_t>(follow) + 1;
  }
  return nonAscii;
}

int MergeStrings(const std::string& out, const std::vector<std::string>& inputs) {
  std::map<int, std::pair<std::string, Place>> byId;
  int errors = 0;
  for (const std::string& file : inputs) {
    std::string text;
    if (!ReadAll(file, text)) {
      std::cerr << file << ": cannot be read\n";
      return 1;
    }
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    int lineNo = 0;
    for (const std::string& line : Lines(text)) {
      ++lineNo;
      if (line.empty() || line[0] == '#') continue;
      const Place here{file, lineNo};
      const std::vector<std::string> cells = Split(line, "\t");
      int id = 0;
      bool numeric = !cells[0].empty() && cells[0].size() <= 4 &&
                     std::all_of(cells[0].begin(), cells[0].end(),
                                 [](char c) { return c >= '0' && c <= '9'; });
      if (numeric) id = std::stoi(cells[0]);
      if (cells.size() < 2 || cells.size() > 3 || !numeric || id <= 0 || id >= 10000) {
        std::cerr << Where(here)
                  << ": not a string table line (id 1 to 9999, a tab, the German text, a tab, "
                     "the English text)\n";
        ++errors;
        continue;
      }
      const auto [it, inserted] = byId.emplace(id, std::make_pair(line, here));
      if (!inserted) {
        std::cerr << Where(here) << ": string id " << id << " is already given at "
                  << Where(it->second.second) << "; choose a free id\n";
        ++errors;
      }
    }
  }
  if (errors != 0) return 1;
  std::string merged = "# id\tGerman\tEnglish (merged from resources/strings/*.tsv)\n";
  for (const auto& [id, entry] : byId) merged += entry.first + "\n";
  if (!WriteIfChanged(out, merged)) {
    std::cerr << out << ": cannot be written\n";
    return 1;
  }
  return 0;
}

std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

int MergeLanguage(const std::string& out, const std::vector<std::string>& inputs) {
  std::map<std::string, Place> seen;
  std::string merged;
  int errors = 0;
  for (const std::string& file : inputs) {
    std::string text;
    if (!ReadAll(file, text)) {
      std::cerr << file << ": cannot be read\n";
      return 1;
    }
    if (LooksLikeUtf8(text)) {
      std::cerr << file << ": is UTF-8; language tables are stored in Windows-1252\n";
      ++errors;
      continue;
    }
    int lineNo = 0;
    for (const std::string& line : Lines(text)) {
      ++lineNo;
      const std::vector<std::string> parts = Split(line, ";$");
      if (parts.size() == 2) {
        const Place here{file, lineNo};
        const auto [it, inserted] = seen.emplace(Lower(parts[0]), here);
        if (!inserted) {
          std::cerr << Where(here) << ": component " << parts[0] << " already has a caption at "
                    << Where(it->second) << "\n";
          ++errors;
        }
      }
      merged += line + "\r\n";
    }
  }
  if (errors != 0) return 1;
  if (!WriteIfChanged(out, merged)) {
    std::cerr << out << ": cannot be written\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: MergeTables strings|lang <output> <input>...\n";
    return 2;
  }
  const std::string mode = argv[1];
  const std::string out = argv[2];
  std::vector<std::string> inputs(argv + 3, argv + argc);
  std::sort(inputs.begin(), inputs.end());
  if (mode == "strings") return MergeStrings(out, inputs);
  if (mode == "lang") return MergeLanguage(out, inputs);
  std::cerr << "unknown table kind " << mode << "\n";
  return 2;
}
