#include "report/PdfFonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "core/Text.h"

namespace karvelo::pdf {
namespace {

constexpr const char* kFamily = "Liberation Sans";

struct Face {
  FontMetrics metrics;
  FT_Face ft = nullptr;
  cairo_font_face_t* cairo = nullptr;
  std::string source;
};

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    return FT_Init_FreeType(&l) == 0 ? l : nullptr;
  }();
  return lib;
}

// FreeType lets one thread at a time open or close a face of a library, and
// reports are written on threads of their own: every FT_New_Face and
// FT_Done_Face of Library() holds this.
std::mutex& LibrarySchloss() {
  static std::mutex schloss;
  return schloss;
}

// A face of the library, opened under its lock; 0 as FT_New_Face.
FT_Error NeuesGesicht(const std::string& file, int index, FT_Face* face) {
  const std::lock_guard<std::mutex> guard(LibrarySchloss());
  return FT_New_Face(Library(), file.c_str(), index, face);
}

void GesichtFreigeben(FT_Face face) {
  const std::lock_guard<std::mutex> guard(LibrarySchloss());
  FT_Done_Face(face);
}

// Where fontconfig finds the family in each face.
struct Found {
  std::string file;  // empty: not found, `error` says why
  int index = 0;
  std::string error;
};

// All three faces are looked up with one configuration of their own, which
// is released again (the process-wide one of FcInit is never freed).
const std::array<Found, 3>& FontFiles() {
  static const std::array<Found, 3> found = [] {
    std::array<Found, 3> out;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
      for (Found& f : out) f.error = "fontconfig could not be initialised";
      return out;
    }
    for (const PdfFace face : {PdfFace::Regular, PdfFace::Bold, PdfFace::Italic}) {
      Found& f = out[static_cast<std::size_t>(face)];
      FcPattern* want = FcPatternCreate();
      FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
      FcPatternAddInteger(want, FC_WEIGHT,
                          face == PdfFace::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
      FcPatternAddInteger(want, FC_SLANT,
                          face == PdfFace::Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
      FcPatternAddBool(want, FC_SCALABLE, FcTrue);
      FcConfigSubstitute(config, want, FcMatchPattern);
      FcDefaultSubstitute(want);
      FcResult result = FcResultNoMatch;
      FcPattern* got = FcFontMatch(config, want, &result);
      FcPatternDestroy(want);
      FcChar8* path = nullptr;
      if (got != nullptr && FcPatternGetString(got, FC_FILE, 0, &path) == FcResultMatch) {
        f.file = reinterpret_cast<const char*>(path);
        if (FcPatternGetInteger(got, FC_INDEX, 0, &f.index) != FcResultMatch) f.index = 0;
      } else {
        f.error = std::string("fontconfig found no font for ") + kFamily;
      }
      if (got != nullptr) FcPatternDestroy(got);
    }
    FcConfigDestroy(config);
    return out;
  }();
  return found;
}

Face Load(PdfFace which) {
  Face f;
  const Found& found = FontFiles()[static_cast<std::size_t>(which)];
  if (found.file.empty()) {
    f.source = found.error;
    return f;
  }
  const std::string& file = found.file;
  const int index = found.index;
  f.source = file;
  FT_Face ft = nullptr;
  if (Library() == nullptr || NeuesGesicht(file, index, &ft) != 0) {
    f.source = "FreeType could not open " + file;
    return f;
  }
  if (ft->units_per_EM == 0 || ft->num_glyphs <= 0 ||
      FT_Select_Charmap(ft, FT_ENCODING_UNICODE) != 0) {
    GesichtFreigeben(ft);
    f.source = file + " is not a scalable Unicode font";
    return f;
  }
  FontMetrics& m = f.metrics;
  m.unitsPerEm = ft->units_per_EM;
  m.ascent = ft->ascender;
  m.descent = ft->descender;
  m.underlinePosition = ft->underline_position;
  m.underlineThickness = ft->underline_thickness;
  // Unscaled, unhinted advances: what the PDF's glyph widths are made of.
  const auto n = static_cast<std::size_t>(ft->num_glyphs);
  std::vector<FT_Fixed> adv(n, 0);
  if (FT_Get_Advances(ft, 0, static_cast<FT_UInt>(n), FT_LOAD_NO_SCALE, adv.data()) != 0) {
    GesichtFreigeben(ft);
    f.source = file + ": no glyph advances";
    return f;
  }
  m.advance.resize(n);
  for (std::size_t g = 0; g < n; ++g)
    m.advance[g] = static_cast<uint16_t>(std::clamp<FT_Fixed>(adv[g], 0, 0xFFFF));
  // Ink boxes in font units; a glyph that does not load counts as large as
  // the whole face.
  const auto clamp16 = [](FT_Pos v) {
    return static_cast<int16_t>(std::clamp<FT_Pos>(v, -32768, 32767));
  };
  const std::array<int16_t, 4> whole = {clamp16(ft->bbox.xMin), clamp16(ft->bbox.yMin),
                                        clamp16(ft->bbox.xMax), clamp16(ft->bbox.yMax)};
  m.ink.assign(n, whole);
  for (std::size_t g = 0; g < n; ++g) {
    if (FT_Load_Glyph(ft, static_cast<FT_UInt>(g),
                      FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_IGNORE_TRANSFORM) != 0) {
      continue;
    }
    const FT_Glyph_Metrics& gm = ft->glyph->metrics;
    m.ink[g] = {clamp16(gm.horiBearingX), clamp16(gm.horiBearingY - gm.height),
                clamp16(gm.horiBearingX + gm.width), clamp16(gm.horiBearingY)};
  }
  m.glyphOf.assign(0x10000, 0);
  FT_UInt glyph = 0;
  for (FT_ULong cp = FT_Get_First_Char(ft, &glyph); glyph != 0;
       cp = FT_Get_Next_Char(ft, cp, &glyph)) {
    if (cp < 0x10000 && glyph < n) m.glyphOf[cp] = static_cast<uint16_t>(glyph);
  }
  m.ok = true;
  for (char32_t c = 0; c < 128; ++c) m.asciiAdvance[c] = m.Advance(c);
  f.ft = ft;
  // No hinting: the outlines and advances in the file are the ones measured.
  f.cairo = cairo_ft_font_face_create_for_ft_face(ft, FT_LOAD_NO_HINTING);
  if (cairo_font_face_status(f.cairo) != CAIRO_STATUS_SUCCESS) {
    f.source = file + ": cairo cannot use the font";
    f.cairo = nullptr;
  }
  return f;
}

const Face& Get(PdfFace face) {
  // Kept for the whole run: cairo may hold the FreeType faces until exit.
  static std::array<Face, 3> cache;
  static std::array<std::once_flag, 3> once;
  const auto i = static_cast<std::size_t>(face);
  std::call_once(once.at(i), [&] { cache[i] = Load(face); });
  return cache[i];
}

}  // namespace

uint32_t FontMetrics::Glyph(char32_t cp) const { return cp < glyphOf.size() ? glyphOf[cp] : 0; }

std::array<int16_t, 4> FontMetrics::Ink(uint32_t glyph) const {
  if (glyph < ink.size()) return ink[glyph];
  const auto e = static_cast<int16_t>(std::min(unitsPerEm * 4, 32767.0));
  return {static_cast<int16_t>(-e), static_cast<int16_t>(-e), e, e};
}

double FontMetrics::Advance(char32_t cp) const {
  // Fallback metrics without a font: half an em per character.
  if (!ok) return unitsPerEm / 2;
  return advance[Glyph(cp)];
}

const FontMetrics& Metrics(PdfFace face) { return Get(face).metrics; }

cairo_font_face_t* CairoFace(PdfFace face) { return Get(face).cairo; }

const std::string& FontSource(PdfFace face) { return Get(face).source; }

const GlyphInk& InkBitmap(PdfFace face, uint32_t glyph) {
  // A face of its own, so that rendering never changes the size of the face
  // the writer and cairo share.
  struct Cache {
    std::mutex lock;
    FT_Face ft = nullptr;
    bool tried = false;
    std::map<uint32_t, GlyphInk> glyphs;
  };
  static std::array<Cache, 3> caches;
  static const GlyphInk leer;
  Cache& c = caches.at(static_cast<std::size_t>(face));
  std::lock_guard<std::mutex> guard(c.lock);
  if (!c.tried) {
    c.tried = true;
    const Found& found = FontFiles()[static_cast<std::size_t>(face)];
    if (Library() == nullptr || found.file.empty() ||
        NeuesGesicht(found.file, found.index, &c.ft) != 0 ||
        FT_Set_Pixel_Sizes(c.ft, 0, kInkPixelsPerEm) != 0) {
      c.ft = nullptr;
    }
  }
  if (c.ft == nullptr) return leer;
  auto it = c.glyphs.find(glyph);
  if (it != c.glyphs.end()) return it->second;
  GlyphInk ink;
  if (FT_Load_Glyph(c.ft, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0 &&
      c.ft->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
    const FT_Bitmap& bm = c.ft->glyph->bitmap;
    ink.left = c.ft->glyph->bitmap_left;
    ink.top = c.ft->glyph->bitmap_top;
    ink.width = static_cast<int32_t>(bm.width);
    ink.rows = static_cast<int32_t>(bm.rows);
    ink.on.assign(static_cast<std::size_t>(ink.width) * static_cast<std::size_t>(ink.rows), 0);
    for (int32_t r = 0; r < ink.rows; ++r) {
      const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
      for (int32_t col = 0; col < ink.width; ++col) {
        if ((row[col / 8] >> (7 - col % 8)) & 1) {
          ink.on[static_cast<std::size_t>(r) * static_cast<std::size_t>(ink.width) +
                 static_cast<std::size_t>(col)] = 1;
        }
      }
    }
  }
  return c.glyphs.emplace(glyph, std::move(ink)).first->second;
}

double TextUnits(const FontMetrics& m, std::string_view utf8) {
  double units = 0;
  for (std::size_t pos = 0; pos < utf8.size();) units += NextAdvance(m, utf8, pos);
  return units;
}

char32_t SymbolToGreek(char32_t cp) {
  // The Symbol encoding's letters, A..Z then a..z.
  static constexpr char32_t kUpper[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
                                          0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D,
                                          0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5,
                                          0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
  static constexpr char32_t kLower[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
                                          0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD,
                                          0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5,
                                          0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};
  if (cp >= U'A' && cp <= U'Z') return kUpper[cp - U'A'];
  if (cp >= U'a' && cp <= U'z') return kLower[cp - U'a'];
  return cp;
}

std::string SymbolToGreek(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() * 2);
  for (char c : utf8) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      out += CodePointToUtf8(SymbolToGreek(static_cast<char32_t>(c)));
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace karvelo::pdf
