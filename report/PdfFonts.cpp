#include "report/PdfFonts.h"

#include <array>
#include <mutex>

#include "core/FileUtil.h"
#include "core/Text.h"

namespace karvelo::pdf {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/liberation/";

uint16_t U16(std::string_view d, std::size_t at) {
  if (at + 2 > d.size()) return 0;
  return static_cast<uint16_t>((static_cast<unsigned char>(d[at]) << 8) |
                               static_cast<unsigned char>(d[at + 1]));
}
int16_t S16(std::string_view d, std::size_t at) { return static_cast<int16_t>(U16(d, at)); }
uint32_t U32(std::string_view d, std::size_t at) {
  return (static_cast<uint32_t>(U16(d, at)) << 16) | U16(d, at + 2);
}

// Offset and length of a table, or {0, 0} when absent or out of bounds.
std::pair<std::size_t, std::size_t> Table(std::string_view d, std::string_view tag) {
  const uint16_t n = U16(d, 4);
  for (uint16_t i = 0; i < n; ++i) {
    const std::size_t rec = 12 + 16u * i;
    if (rec + 16 > d.size()) break;
    if (d.substr(rec, 4) == tag) {
      const std::size_t off = U32(d, rec + 8), len = U32(d, rec + 12);
      if (off > d.size() || len > d.size() - off) return {0, 0};
      return {off, len};
    }
  }
  return {0, 0};
}

// cmap format 4 subtable (Windows Unicode BMP) into glyphOf.
bool ReadCmap4(std::string_view d, std::size_t sub, std::vector<uint16_t>& glyphOf) {
  if (U16(d, sub) != 4) return false;
  const std::size_t segX2 = U16(d, sub + 6);
  const std::size_t ends = sub + 14, starts = ends + segX2 + 2, deltas = starts + segX2,
                    ranges = deltas + segX2;
  if (ranges + segX2 > d.size()) return false;
  for (std::size_t s = 0; s < segX2; s += 2) {
    const uint32_t end = U16(d, ends + s), start = U16(d, starts + s);
    const uint16_t delta = U16(d, deltas + s), range = U16(d, ranges + s);
    for (uint32_t c = start; c <= end && c < 0xFFFF; ++c) {
      uint16_t g = 0;
      if (range == 0) {
        g = static_cast<uint16_t>(c + delta);
      } else {
        const std::size_t at = ranges + s + range + 2 * (c - start);
        g = U16(d, at);
        if (g != 0) g = static_cast<uint16_t>(g + delta);
      }
      glyphOf[c] = g;
    }
  }
  return true;
}

FontMetrics Load(PdfFace face) {
  FontMetrics m;
  std::string data;
  if (!ReadFile(FontFile(face), data)) return m;
  const std::string_view d = data;
  const auto head = Table(d, "head"), hhea = Table(d, "hhea"), hmtx = Table(d, "hmtx"),
             cmap = Table(d, "cmap");
  if (head.second < 54 || hhea.second < 36 || hmtx.second == 0 || cmap.second == 0) return m;
  const double upm = U16(d, head.first + 18);
  if (upm <= 0) return m;
  FontMetrics r;
  r.unitsPerEm = upm;
  r.ascent = S16(d, hhea.first + 4);
  r.descent = S16(d, hhea.first + 6);
  const std::size_t nh = U16(d, hhea.first + 34);
  if (nh == 0 || nh * 4 > hmtx.second) return m;
  r.advance.resize(65536, U16(d, hmtx.first + 4 * (nh - 1)));
  for (std::size_t g = 0; g < nh; ++g) r.advance[g] = U16(d, hmtx.first + 4 * g);
  r.glyphOf.assign(65536, 0);
  const uint16_t nsub = U16(d, cmap.first + 2);
  bool found = false;
  for (uint16_t i = 0; i < nsub && !found; ++i) {
    const std::size_t rec = cmap.first + 4 + 8u * i;
    if (U16(d, rec) == 3 && U16(d, rec + 2) == 1)
      found = ReadCmap4(d, cmap.first + U32(d, rec + 4), r.glyphOf);
  }
  if (!found) return m;
  r.ok = true;
  return r;
}

}  // namespace

std::string FontFile(PdfFace face) {
  switch (face) {
    case PdfFace::Bold: return std::string(kFontFolder) + "LiberationSans-Bold.ttf";
    case PdfFace::Italic: return std::string(kFontFolder) + "LiberationSans-Italic.ttf";
    case PdfFace::Regular: break;
  }
  return std::string(kFontFolder) + "LiberationSans-Regular.ttf";
}

double FontMetrics::Advance(char32_t cp) const {
  // Fallback metrics of an unreadable file: half an em per character.
  if (!ok) return unitsPerEm / 2;
  const uint16_t g = cp < glyphOf.size() ? glyphOf[cp] : 0;
  return advance[g];
}

const FontMetrics& Metrics(PdfFace face) {
  static std::array<FontMetrics, 3> cache;
  static std::array<std::once_flag, 3> once;
  const auto i = static_cast<std::size_t>(face);
  std::call_once(once.at(i), [&] { cache[i] = Load(face); });
  return cache[i];
}

double TextWidthEm(const FontMetrics& m, std::string_view utf8) {
  double units = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    char32_t cp = c;
    std::size_t n = 1;
    if (c >= 0xF0 && i + 3 < utf8.size()) {
      cp = ((c & 0x07u) << 18) | ((utf8[i + 1] & 0x3Fu) << 12) | ((utf8[i + 2] & 0x3Fu) << 6) |
           (utf8[i + 3] & 0x3Fu);
      n = 4;
    } else if (c >= 0xE0 && i + 2 < utf8.size()) {
      cp = ((c & 0x0Fu) << 12) | ((utf8[i + 1] & 0x3Fu) << 6) | (utf8[i + 2] & 0x3Fu);
      n = 3;
    } else if (c >= 0xC0 && i + 1 < utf8.size()) {
      cp = ((c & 0x1Fu) << 6) | (utf8[i + 1] & 0x3Fu);
      n = 2;
    }
    units += m.Advance(cp);
    i += n;
  }
  return units / m.unitsPerEm;
}

std::string SymbolToGreek(std::string_view utf8) {
  // The Symbol encoding's letters, A..Z then a..z.
  static constexpr char32_t kUpper[26] = {
      0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399,
      0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1,
      0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
  static constexpr char32_t kLower[26] = {
      0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9,
      0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1,
      0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};
  std::string out;
  out.reserve(utf8.size() * 2);
  for (char c : utf8) {
    if (c >= 'A' && c <= 'Z') {
      out += CodePointToUtf8(kUpper[c - 'A']);
    } else if (c >= 'a' && c <= 'z') {
      out += CodePointToUtf8(kLower[c - 'a']);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace karvelo::pdf
