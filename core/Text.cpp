#include "core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace karvelo {
namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; the rest of the code
// page equals Latin-1. Undefined bytes keep their C1 value.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t Cp1252ByteToCodePoint(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kCp1252High[b - 0x80];
  return b;
}

// -1 when the code point has no Windows-1252 byte.
int CodePointToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kCp1252High[i] == cp) return 0x80 + i;
  }
  return -1;
}

// Decodes one UTF-8 sequence at `pos`; returns its length, or 0 when the
// bytes there are not well-formed UTF-8.
std::size_t DecodeUtf8(std::string_view s, std::size_t pos, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t len = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  if (pos + len > s.size()) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
  char32_t cp = 0;
  std::size_t len = DecodeUtf8(s, pos, cp);
  if (len == 0) {
    cp = Cp1252ByteToCodePoint(static_cast<unsigned char>(s[pos]));
    len = 1;
  }
  pos += len;
  return cp;
}

std::string CodePointToUtf8(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else {
      out += CodePointToUtf8(Cp1252ByteToCodePoint(b));
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = 0;
    const std::size_t len = DecodeUtf8(utf8, pos, cp);
    if (len == 0) {  // a stray byte stands for itself
      out += utf8[pos];
      ++pos;
      continue;
    }
    pos += len;
    const int b = CodePointToCp1252(cp);
    out += b < 0 ? replacement : static_cast<char>(b);
  }
  return out;
}

bool FitsCp1252(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    if (CodePointToCp1252(NextCodePoint(utf8, pos)) < 0) return false;
  }
  return true;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Runs of ASCII (most of a project file) are valid as they stand: eight
    // bytes at a time while none has its high bit set.
    while (pos + 8 <= bytes.size()) {
      uint64_t acht = 0;
      std::memcpy(&acht, bytes.data() + pos, sizeof acht);
      if ((acht & 0x8080808080808080ull) != 0) break;
      pos += 8;
    }
    if (pos >= bytes.size()) break;
    char32_t cp = 0;
    const std::size_t len = DecodeUtf8(bytes, pos, cp);
    if (len == 0) return false;
    pos += len;
  }
  return true;
}

std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t pos) {
  char32_t cp = 0;
  return DecodeUtf8(bytes, pos, cp);
}

std::u32string Utf8ToUtf32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) out += NextCodePoint(utf8, pos);
  return out;
}

std::string Utf32ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) out += CodePointToUtf8(cp);
  return out;
}

std::size_t CodePointLength(std::string_view utf8) {
  std::size_t n = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    NextCodePoint(utf8, pos);
    ++n;
  }
  return n;
}

// Start, then count, as std::string::substr.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::string CodePointSubstr(std::string_view utf8, std::size_t pos, std::size_t count) {
  std::size_t i = 0;
  std::size_t byte = 0;
  while (byte < utf8.size() && i < pos) {
    NextCodePoint(utf8, byte);
    ++i;
  }
  const std::size_t start = byte;
  std::size_t taken = 0;
  while (byte < utf8.size() && taken < count) {
    NextCodePoint(utf8, byte);
    ++taken;
  }
  return std::string(utf8.substr(start, byte - start));
}

int CompareUtf16(std::string_view a, std::string_view b) {
  // Code points below U+10000 order the same in UTF-16 as by value; those
  // above are surrogate pairs (0xD800..0xDBFF) and sort before U+E000..U+FFFF.
  auto key = [](char32_t cp) -> uint32_t {
    if (cp >= 0x10000) return 0xD800u + ((cp - 0x10000) >> 10);
    return cp;
  };
  std::size_t pa = 0;
  std::size_t pb = 0;
  while (pa < a.size() && pb < b.size()) {
    const char32_t ca = NextCodePoint(a, pa);
    const char32_t cb = NextCodePoint(b, pb);
    if (ca == cb) continue;
    const uint32_t ka = key(ca);
    const uint32_t kb = key(cb);
    if (ka != kb) return ka < kb ? -1 : 1;
    // Same high surrogate: compare the low surrogate, i.e. the code point.
    return ca < cb ? -1 : 1;
  }
  if (pa < a.size()) return 1;
  if (pb < b.size()) return -1;
  return 0;
}

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

namespace {

// Whether the slash at `i` joins two units: a force (or moment) before it
// and a length after it ("kN/m²", "N/mm²", "kNm/m"), each a whole word.
bool ZusammengesetzteEinheit(std::string_view text, std::size_t i) {
  const auto buchstabe = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  std::size_t a = i;
  while (a > 0 && buchstabe(text[a - 1])) --a;
  std::size_t e = i + 1;
  while (e < text.size() && buchstabe(text[e])) ++e;
  const std::string_view vor = text.substr(a, i - a), nach = text.substr(i + 1, e - i - 1);
  static constexpr std::string_view kKraft[] = {"kN", "N", "kNm", "kNcm", "MN"};
  static constexpr std::string_view kLaenge[] = {"m", "cm", "mm"};
  return std::find(std::begin(kKraft), std::end(kKraft), vor) != std::end(kKraft) &&
         std::find(std::begin(kLaenge), std::end(kLaenge), nach) != std::end(kLaenge);
}

}  // namespace

std::string EinheitenBinden(std::string_view text) {
  static constexpr std::string_view kEinheiten[] = {"mm", "cm", "m", "kN", "N", "%", "\u00B0"};
  const auto buchstabe = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool nachZahl = i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9';
    if (text[i] == ' ' && nachZahl) {
      const std::string_view rest = text.substr(i + 1);
      bool einheit = false;
      for (const std::string_view e : kEinheiten) {
        // The unit itself, not the start of a word ("m" of "mit").
        einheit = einheit || (rest.starts_with(e) &&
                              (rest.size() == e.size() || !buchstabe(rest[e.size()]) ||
                               (e == "kN" && rest.substr(e.size()).starts_with("cm")) ||
                               (e == "kN" && rest.substr(e.size()).starts_with("m") &&
                                (rest.size() == e.size() + 1 || !buchstabe(rest[e.size() + 1])))));
      }
      if (einheit) {
        out += "\u00A0";
        continue;
      }
    }
    out += text[i];
    // A unit made of two ("kN/m²", "N/mm²") is not broken at its slash: a
    // word joiner follows it.
    if (text[i] == '/' && ZusammengesetzteEinheit(text, i)) out += "\u2060";
    // Nor a symbol at the comma before its index ("c_pe,1", "W_D,k"); a
    // number's decimal comma ("2,5") holds without it, a list's comma is
    // followed by a blank.
    if (text[i] == ',' && i > 0 && buchstabe(text[i - 1]) && i + 1 < text.size() &&
        (buchstabe(text[i + 1]) || (text[i + 1] >= '0' && text[i + 1] <= '9')))
      out += "\u2060";
  }
  return out;
}

std::string PlatzhalterFuellen(std::string_view text, const std::vector<std::string>& args) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(text[i + 1] - '1');
      if (n < args.size()) {
        out += args[n];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// What is replaced, then by what, as every replace function.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::vector<std::string> Split(std::string_view text, std::string_view delimiters) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (delimiters.find(text[i]) != std::string_view::npos) {
      parts.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out.append(separator);
    out.append(parts[i]);
  }
  return out;
}

std::vector<std::string> SplitLines(std::string_view text, bool keepUnterminated) {
  std::vector<std::string> lines;
  std::string current;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
    } else if (c != '\r') {
      current += c;
    }
  }
  if (keepUnterminated && !current.empty()) lines.push_back(std::move(current));
  return lines;
}

namespace {

// The plain decimals a project file holds, such as "4000,000" or "-0.5":
// an optional sign, digits, at most one separator with digits after it, at
// most 15 digits in all. Their digits as an integer m and the count of
// decimals d give the value m / 10^d: both are exact in double, so the one
// rounded division is the correctly rounded value of the text, the same
// double the general reader gives. False for every other text.
bool SchlichteDezimalzahl(std::string_view t, double& value) {
  static constexpr double kZehnHoch[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::size_t i = 0;
  const bool negative = t[0] == '-';
  if (t[0] == '+' || t[0] == '-') i = 1;
  uint64_t m = 0;
  int ziffern = 0, nachkomma = 0;
  bool trenner = false, vorTrenner = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      if (++ziffern > 15) return false;
      m = m * 10 + static_cast<uint64_t>(c - '0');
      if (trenner) {
        ++nachkomma;
      } else {
        vorTrenner = true;
      }
    } else if ((c == ',' || c == '.') && !trenner && vorTrenner) {
      trenner = true;
    } else {
      return false;
    }
  }
  if (!vorTrenner || (trenner && nachkomma == 0)) return false;
  const double v = static_cast<double>(m) / kZehnHoch[nachkomma];
  value = negative ? -v : v;
  return true;
}

}  // namespace

namespace {

// The text of a decimal as std::from_chars reads it: the separator a point,
// without the sign (returned in `negative`). False for a text that holds no
// digit, more than one separator, or does not begin with a digit or the
// separator (from_chars would take "inf" and "nan").
bool AlsPunktzahl(std::string_view text, std::string& buf, bool& negative) {
  buf.assign(text);
  negative = false;
  std::size_t start = 0;
  if (buf[0] == '+' || buf[0] == '-') {
    negative = buf[0] == '-';
    start = 1;
  }
  int separators = 0;
  bool digits = false;
  for (std::size_t i = start; i < buf.size(); ++i) {
    char& c = buf[i];
    if (c == ',') c = '.';
    if (c == '.') ++separators;
    if (c >= '0' && c <= '9') digits = true;
    if (c == 'e' || c == 'E') break;
  }
  if (!digits || separators > 1) return false;
  buf.erase(0, start);
  return !buf.empty() && ((buf[0] >= '0' && buf[0] <= '9') || buf[0] == '.');
}

}  // namespace

bool ParseDecimal(std::string_view text, double& value) {
  text = TrimBlanks(text);
  if (text.empty()) return false;
  if (SchlichteDezimalzahl(text, value)) return true;
  std::string buf;
  bool negative = false;
  if (!AlsPunktzahl(text, buf, negative)) return false;
  double v = 0;
  const char* last = buf.data() + buf.size();
  const auto res = std::from_chars(buf.data(), last, v, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != last || !std::isfinite(v)) return false;
  value = negative ? -v : v;
  return true;
}

bool ParseDecimal(std::string_view text, float& value) {
  // Read straight into a float: the float nearest to the text. Through a
  // double first, a text close to the middle between two floats lands on
  // that middle and then on the even float, which need not be the nearer
  // one ("7,038531E-26" gave the float written "7,0385313E-26").
  text = TrimBlanks(text);
  if (text.empty()) return false;
  std::string buf;
  bool negative = false;
  if (!AlsPunktzahl(text, buf, negative)) return false;
  float v = 0;
  const char* last = buf.data() + buf.size();
  const auto res = std::from_chars(buf.data(), last, v, std::chars_format::general);
  if (res.ptr != last) return false;
  if (res.ec == std::errc::result_out_of_range) {
    // Too small for a float reads as 0 (or the nearest tiny float), too
    // large as no float at all.
    double d = 0;
    if (!ParseDecimal(text, d) ||
        std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
      return false;
    value = static_cast<float>(d);
    return true;
  }
  if (res.ec != std::errc() || !std::isfinite(v)) return false;
  value = negative ? -v : v;
  return true;
}

bool ParseInt(std::string_view text, int64_t& value) {
  text = TrimBlanks(text);
  if (text.empty()) return false;
  if (text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  int64_t v = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), v, 10);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
  value = v;
  return true;
}

bool ParseInt(std::string_view text, int32_t& value) {
  int64_t v = 0;
  if (!ParseInt(text, v)) return false;
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  value = static_cast<int32_t>(v);
  return true;
}

bool ParseWholeNumber(std::string_view text, int32_t& value) {
  if (ParseInt(text, value)) return true;
  const std::string_view t = TrimBlanks(text);
  const std::size_t trenner = t.find_first_of(",.");
  if (trenner == std::string_view::npos || trenner + 1 == t.size()) return false;
  const std::string_view stellen = t.substr(trenner + 1);
  if (stellen.find_first_not_of('0') != std::string_view::npos) return false;
  const std::string_view ganz = t.substr(0, trenner);
  // "-,0" or ",0" hold no digit before the places.
  if (ganz.empty() || ganz.back() < '0' || ganz.back() > '9') return false;
  return ParseInt(ganz, value);
}

bool ParseBool(std::string_view text, bool& value) {
  const std::string_view t = TrimBlanks(text);
  int64_t v = 0;
  if (ParseInt(t, v)) {
    value = v != 0;
    return true;
  }
  if (EqualsNoCase(t, "true")) {
    value = true;
    return true;
  }
  if (EqualsNoCase(t, "false")) {
    value = false;
    return true;
  }
  return false;
}

double RoundHalfEven(double value) {
  // nearbyint follows the current rounding mode, which the program never
  // changes from round-to-nearest-even.
  return std::nearbyint(value);
}

bool RoundToInt32(double value, int32_t& out) {
  if (!std::isfinite(value)) return false;
  const double r = RoundHalfEven(value);
  if (r < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
      r > static_cast<double>(std::numeric_limits<int32_t>::max())) {
    return false;
  }
  out = static_cast<int32_t>(r);
  return true;
}

// The value, then the fall-back for a value out of range.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
int32_t RoundToInt32Or(double value, int32_t fallback) {
  int32_t out = fallback;
  RoundToInt32(value, out);
  return out;
}

namespace {
thread_local uint64_t nichtEndlich = 0;
}

uint64_t NonFiniteFormatted() { return nichtEndlich; }
void CountNonFiniteFormatted() { ++nichtEndlich; }

namespace {

// The text of a number given by its significant digits (without trailing
// zeros, the first one kept), its decimal exponent and its sign: fixed
// notation for -5 <= exponent < `fest`, else "1,5E20" style.
std::string ZifferText(bool negative, std::string_view digits, int exponent,
                       std::string_view separator, int fest) {
  std::string out;
  out.reserve(digits.size() + separator.size() + 24);
  if (negative) out += '-';
  if (exponent >= -5 && exponent < fest) {
    if (exponent < 0) {
      out += '0';
      out.append(separator);
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out.append(digits);
    } else {
      const auto intLen = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= intLen) {
        out.append(digits);
        out.append(intLen - digits.size(), '0');
      } else {
        out.append(digits.substr(0, intLen));
        out.append(separator);
        out.append(digits.substr(intLen));
      }
    }
  } else {
    out += digits[0];
    if (digits.size() > 1) {
      out.append(separator);
      out.append(digits.substr(1));
    }
    out += 'E';
    out += std::to_string(exponent);
  }
  return out;
}

// The text of a number as std::to_chars writes it in scientific notation
// ("-1.25e+02"), laid out by ZifferText. The number, then the separator.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::string AusWissenschaftlich(std::string_view sci, std::string_view separator, int fest) {
  const bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  const std::size_t epos = sci.find('e');
  // The mantissa's digits without the point (at most 17) and without
  // trailing zeros, the first one kept.
  char digitBuf[24];
  std::size_t nDigits = 0;
  for (char c : sci.substr(0, epos)) {
    if (c != '.' && nDigits < sizeof digitBuf) digitBuf[nDigits++] = c;
  }
  while (nDigits > 1 && digitBuf[nDigits - 1] == '0') --nDigits;
  int exponent = 0;
  std::from_chars(sci.data() + epos + 1 + (sci[epos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                  exponent);
  return ZifferText(negative, std::string_view(digitBuf, nDigits), exponent, separator, fest);
}

}  // namespace

std::string FormatGeneral(double value, std::string_view separator, int significantDigits) {
  if (!std::isfinite(value)) CountNonFiniteFormatted();
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0) return "0";
  if (significantDigits < 1) significantDigits = 1;
  if (significantDigits > 17) significantDigits = 17;
  // Scientific with the wanted digits gives the rounded mantissa and the
  // exponent after rounding (9.99...95 becomes 1E+1).
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                 significantDigits - 1);
  return AusWissenschaftlich(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)),
                             separator, significantDigits);
}

std::string FormatShortest(float value, std::string_view separator) {
  if (!std::isfinite(value) || value == 0) return FormatGeneral(value, separator, 15);
  // The fewest digits that read back as this float, as std::to_chars
  // finds them.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  return AusWissenschaftlich(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)),
                             separator, 15);
}

std::string IntText(int64_t value) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

}  // namespace karvelo
