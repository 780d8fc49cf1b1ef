#include "core/Section.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Text.h"

namespace karvelo {
namespace {
const std::string kEmpty;
// The lines of the calling thread's readers that held a fraction where a
// whole number was read (GanzzahlBereich); none when no scope is open.
thread_local std::vector<const std::string*>* ganzzahlBrueche = nullptr;
// The lines of the calling thread's readers read as no number
// (OhneZahlBereich); none when no scope is open.
thread_local std::vector<const std::string*>* ohneZahl = nullptr;
}  // namespace

GanzzahlBereich::GanzzahlBereich(std::vector<const std::string*>& ziel) : vorher_(ganzzahlBrueche) {
  ganzzahlBrueche = &ziel;
}
GanzzahlBereich::~GanzzahlBereich() { ganzzahlBrueche = vorher_; }

OhneZahlBereich::OhneZahlBereich(std::vector<const std::string*>& ziel) : vorher_(ohneZahl) {
  ohneZahl = &ziel;
}
OhneZahlBereich::~OhneZahlBereich() { ohneZahl = vorher_; }

const std::string& Section::line(int32_t i) const {
  if (i < 0 || i >= size()) return kEmpty;
  if (ersetzt_) {
    for (const auto& [k, text] : *ersetzt_) {
      if (k == begin_ + i) return text;
    }
  }
  return (*lines_)[static_cast<std::size_t>(begin_) + static_cast<std::size_t>(i)];
}

std::vector<std::string> Section::lines() const {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(size_));
  for (int32_t i = 0; i < size_; ++i) out.push_back(line(i));
  return out;
}

Section Section::mitErsetzt(const std::vector<std::pair<int32_t, std::string>>& ersetzt) const {
  auto alle = std::make_shared<std::vector<std::pair<int32_t, std::string>>>();
  if (ersetzt_) *alle = *ersetzt_;
  for (const auto& [i, text] : ersetzt) {
    if (i >= 0 && i < size()) alle->emplace_back(begin_ + i, text);
  }
  // The later replacement of a line comes first.
  std::reverse(alle->begin(), alle->end());
  Section s = *this;
  s.ersetzt_ = std::move(alle);
  return s;
}

namespace {
// A decimal the file writes as no number: NaN for "-", the infinities for
// "∞" and "-∞" (DateiZahl).
bool KeineZahl(const std::string& zeile, double& wert) {
  const std::string_view z = TrimBlanks(zeile);
  if (z == "-") {
    wert = std::numeric_limits<double>::quiet_NaN();
  } else if (z == "\u221E") {
    wert = std::numeric_limits<double>::infinity();
  } else if (z == "-\u221E") {
    wert = -std::numeric_limits<double>::infinity();
  } else {
    return false;
  }
  if (ohneZahl != nullptr) ohneZahl->push_back(&zeile);
  return true;
}
}  // namespace

bool Section::readFloat(int32_t i, float& target) const {
  if (double w = 0; KeineZahl(line(i), w)) {
    target = static_cast<float>(w);
    return true;
  }
  // A value is read straight into the float nearest to its text
  // (ParseDecimal): through the double it may land on the float beside it.
  // Only a value with more places than the writer writes is rounded to
  // them, in the double, and then made a float.
  if (decimals_ < 0) return ParseDecimal(line(i), target);
  double gelesen = 0;
  double v = 0;
  if (!ParseDecimal(line(i), gelesen) || !readDouble(i, v)) return false;
  if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return false;
  if (v == gelesen && ParseDecimal(line(i), target)) return true;
  target = static_cast<float>(v);
  return true;
}

bool Section::readDouble(int32_t i, double& target) const {
  double v = 0;
  if (KeineZahl(line(i), v)) {
    target = v;
    return true;
  }
  if (!ParseDecimal(line(i), v)) return false;
  if (decimals_ >= 0) {
    static constexpr double kZehnHoch[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double faktor = kZehnHoch[std::min(decimals_, 8)];
    const double q = RoundHalfEven(v * faktor) / faktor;
    if (std::isfinite(q)) v = q;
  }
  target = v;
  return true;
}

namespace {
// A line that holds a fraction where a whole number (or a 0/1 flag) is
// read is noted for the open GanzzahlBereich.
void BruchNotieren(const std::string& z) {
  float f = 0;
  if (ganzzahlBrueche != nullptr && ParseDecimal(z, f) && f != std::trunc(f)) {
    ganzzahlBrueche->push_back(&z);
  }
}
}  // namespace

bool Section::readInt(int32_t i, int32_t& target) const {
  const std::string& z = line(i);
  if (ParseWholeNumber(z, target)) return true;
  BruchNotieren(z);
  return false;
}

bool Section::readBool(int32_t i, bool& target) const {
  const std::string& z = line(i);
  if (ParseBool(z, target)) return true;
  int32_t ganz = 0;
  if (ParseWholeNumber(z, ganz)) {
    target = ganz != 0;
    return true;
  }
  BruchNotieren(z);
  return false;
}

bool Section::readText(int32_t i, std::string& target) const {
  target = line(i);
  return i >= 0 && i < size();
}

// Start, then count, as std::string::substr.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
Section Section::sub(int32_t from, int32_t count) const {
  const int32_t begin = std::clamp(from, 0, size());
  const int32_t end =
      count < 0
          ? begin
          : static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(begin) + count, size()));
  if (end <= begin) return Section({}, 0, 0, decimals_);
  Section s(lines_, begin_ + begin, end - begin, decimals_);
  s.ersetzt_ = ersetzt_;
  return s;
}

Section Section::from(int32_t from) const { return sub(from, size()); }

int32_t Section::find(const std::string& text, int32_t start) const {
  for (int32_t i = std::max(start, 0); i < size(); ++i) {
    if (line(i) == text) return i;
  }
  return -1;
}

}  // namespace karvelo
