#include "report/PdfEmit.h"

#include <hpdf.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/Text.h"
#include "report/PdfFonts.h"

namespace karvelo::pdf {
namespace {

constexpr double kPt = 72.0 / 25.4;  // points per mm
// Underline of Liberation Sans (post table), in ems.
constexpr double kUnderlinePos = 217.0 / 2048.0;
constexpr double kUnderlineThick = 150.0 / 2048.0;

struct ErrorLog {
  HPDF_Doc pdf = nullptr;
  HPDF_STATUS first = HPDF_OK;
  HPDF_STATUS detail = HPDF_OK;
  int count = 0;
  bool reading = false;  // the end of the output stream is not an error
};

void OnError(HPDF_STATUS error, HPDF_STATUS detail, void* data) {
  auto* log = static_cast<ErrorLog*>(data);
  if (log->reading && error == HPDF_STREAM_EOF) return;
  if (log->count++ == 0) {
    log->first = error;
    log->detail = detail;
  }
  if (log->pdf != nullptr) HPDF_ResetError(log->pdf);
}

std::string ErrorText(const ErrorLog& log) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "PDF library error 0x%04X (detail %u)",
                static_cast<unsigned>(log.first), static_cast<unsigned>(log.detail));
  return buf;
}

struct Doc {
  ErrorLog log;
  HPDF_Doc pdf = nullptr;
  Doc() {
    pdf = HPDF_New(OnError, &log);
    log.pdf = pdf;
  }
  ~Doc() {
    if (pdf != nullptr) HPDF_Free(pdf);
  }
  Doc(const Doc&) = delete;
  Doc& operator=(const Doc&) = delete;
};

class Emitter {
 public:
  Emitter(const PdfWriter& w, Doc& doc) : w_(w), doc_(doc) {
    images_.assign(w.Images().size(), nullptr);
  }

  void EmitPage(const PdfPage& p) {
    page_ = HPDF_AddPage(doc_.pdf);
    if (page_ == nullptr) return;
    HPDF_Page_SetWidth(page_, static_cast<HPDF_REAL>(p.width * kPt));
    HPDF_Page_SetHeight(page_, static_cast<HPDF_REAL>(p.height * kPt));
    height_ = p.height;
    Invalidate();
    for (const PdfOp& op : p.ops) EmitOp(op, 0);
  }

 private:
  HPDF_REAL X(double x) const { return static_cast<HPDF_REAL>(((x + ox_) * kPt - tx_) / div_); }
  HPDF_REAL Y(double y) const {
    return static_cast<HPDF_REAL>(((height_ - (y + oy_)) * kPt - ty_) / div_);
  }

  void Invalidate() {
    haveFill_ = haveStroke_ = false;
    lineWidth_ = -1;
  }

  void Fill(const PdfColor& c) {
    if (haveFill_ && c == fill_) return;
    HPDF_Page_SetRGBFill(page_, Unit(c.r), Unit(c.g), Unit(c.b));
    fill_ = c;
    haveFill_ = true;
  }
  void Stroke(const PdfColor& c) {
    if (haveStroke_ && c == stroke_) return;
    HPDF_Page_SetRGBStroke(page_, Unit(c.r), Unit(c.g), Unit(c.b));
    stroke_ = c;
    haveStroke_ = true;
  }
  void Width(double pt) {
    pt = std::clamp(pt / div_, 0.0, static_cast<double>(HPDF_MAX_LINEWIDTH));
    if (pt == lineWidth_) return;
    HPDF_Page_SetLineWidth(page_, static_cast<HPDF_REAL>(pt));
    lineWidth_ = pt;
  }
  static HPDF_REAL Unit(double v) { return static_cast<HPDF_REAL>(std::clamp(v, 0.0, 1.0)); }

  void Path(const std::vector<PdfSegment>& path) {
    for (const PdfSegment& s : path) {
      switch (s.type) {
        case PdfSegment::Type::Move: HPDF_Page_MoveTo(page_, X(s.p[0].x), Y(s.p[0].y)); break;
        case PdfSegment::Type::Line: HPDF_Page_LineTo(page_, X(s.p[0].x), Y(s.p[0].y)); break;
        case PdfSegment::Type::Curve:
          HPDF_Page_CurveTo(page_, X(s.p[0].x), Y(s.p[0].y), X(s.p[1].x), Y(s.p[1].y),
                            X(s.p[2].x), Y(s.p[2].y));
          break;
        case PdfSegment::Type::Close: HPDF_Page_ClosePath(page_); break;
      }
    }
  }

  void EmitOp(const PdfOp& op, int depth) {
    switch (op.kind) {
      case PdfOpKind::Text: EmitText(op); break;
      case PdfOpKind::Image: EmitImage(op); break;
      default: EmitShape(op, depth); break;
    }
  }

  void EmitShape(const PdfOp& op, int depth) {
    if (op.path.size() < 2) return;
    const int option = op.kind == PdfOpKind::Line ? 0 : (op.option >= 0 && op.option <= 2 ? op.option : 0);
    const bool fill = option >= 1, stroke = option != 1;
    const PdfPage* pattern = depth == 0 && op.fillPattern > 0 ? w_.CapturedPage(op.fillPattern) : nullptr;
    if (fill && pattern != nullptr) {
      FillWithPattern(op, *pattern, depth);
      if (stroke) Paint(op, false, true);
      return;
    }
    Paint(op, fill, stroke);
  }

  void Paint(const PdfOp& op, bool fill, bool stroke) {
    const bool dashed = stroke && !op.dash.empty();
    // Dashes are only ever set inside BeginDash / EndDash, so the page's own
    // state stays solid.
    if (dashed) BeginDash(op);
    if (fill) Fill(op.fillColor);
    if (stroke) {
      Stroke(op.lineColor);
      Width(op.lineWidth * kPt);
    }
    Path(op.path);
    if (fill && stroke) {
      HPDF_Page_FillStroke(page_);
    } else if (fill) {
      HPDF_Page_Fill(page_);
    } else {
      HPDF_Page_Stroke(page_);
    }
    if (dashed) EndDash();
  }

  // libharu takes dash lengths only as whole numbers from 1 to 100 in user
  // units and writes coordinates only up to 32767: draw the dashed outline in
  // a finer user space, shifted to the outline's corner, where both hold.
  void BeginDash(const PdfOp& op) {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const PdfSegment& s : op.path) {
      const int n = s.type == PdfSegment::Type::Curve ? 3 : s.type == PdfSegment::Type::Close ? 0 : 1;
      for (int i = 0; i < n; ++i) {
        minX = std::min(minX, s.p[i].x);
        maxX = std::max(maxX, s.p[i].x);
        minY = std::min(minY, s.p[i].y);
        maxY = std::max(maxY, s.p[i].y);
      }
    }
    const double x0 = (minX + ox_) * kPt, y0 = (height_ - (maxY + oy_)) * kPt;
    const double extent = std::max(maxX - minX, maxY - minY) * kPt;
    double longest = 0;
    for (double d : op.dash) longest = std::max(longest, d * kPt);
    const double u =
        std::max({longest / HPDF_MAX_DASH_PATTERN, op.lineWidth * kPt / HPDF_MAX_LINEWIDTH,
                  extent / 30000.0, 1e-6});
    std::vector<HPDF_UINT16> ints;
    for (double d : op.dash) {
      ints.push_back(static_cast<HPDF_UINT16>(
          std::clamp(RoundHalfEven(d * kPt / u), 1.0, static_cast<double>(HPDF_MAX_DASH_PATTERN))));
    }
    if (ints.size() % 2 == 1) {  // an odd pattern repeats itself
      const auto copy = ints;
      ints.insert(ints.end(), copy.begin(), copy.end());
    }
    if (ints.size() > 8) ints.resize(8);
    HPDF_Page_GSave(page_);
    HPDF_Page_Concat(page_, static_cast<HPDF_REAL>(u), 0, 0, static_cast<HPDF_REAL>(u),
                     static_cast<HPDF_REAL>(x0), static_cast<HPDF_REAL>(y0));
    HPDF_Page_SetDash(page_, ints.data(), static_cast<HPDF_UINT>(ints.size()), 0);
    saved_ = {tx_, ty_, div_};
    tx_ = x0;
    ty_ = y0;
    div_ = u;
    Invalidate();
  }

  void EndDash() {
    HPDF_Page_GRestore(page_);
    tx_ = saved_[0];
    ty_ = saved_[1];
    div_ = saved_[2];
    Invalidate();
  }

  // Fills the outline with copies of a captured page laid side by side from
  // the page origin, clipped to the outline.
  void FillWithPattern(const PdfOp& op, const PdfPage& cell, int depth) {
    if (cell.width <= 0 || cell.height <= 0) return;
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const PdfSegment& s : op.path) {
      for (const PdfPoint& p : s.p) {
        if (s.type == PdfSegment::Type::Close) break;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
      }
    }
    HPDF_Page_GSave(page_);
    Path(op.path);
    HPDF_Page_Clip(page_);
    HPDF_Page_EndPath(page_);
    Invalidate();
    const double sx = ox_, sy = oy_;
    const auto i0 = static_cast<long>(std::floor(minX / cell.width));
    const auto i1 = static_cast<long>(std::floor(maxX / cell.width));
    const auto j0 = static_cast<long>(std::floor(minY / cell.height));
    const auto j1 = static_cast<long>(std::floor(maxY / cell.height));
    for (long i = i0; i <= i1 && i - i0 < 100; ++i) {
      for (long j = j0; j <= j1 && j - j0 < 100; ++j) {
        ox_ = sx + static_cast<double>(i) * cell.width;
        oy_ = sy + static_cast<double>(j) * cell.height;
        for (const PdfOp& c : cell.ops) EmitOp(c, depth + 1);
      }
    }
    ox_ = sx;
    oy_ = sy;
    HPDF_Page_GRestore(page_);
    Invalidate();
  }

  HPDF_Font FontOf(PdfFace face) {
    const auto i = static_cast<std::size_t>(face);
    if (fonts_[i] == nullptr) {
      const char* name = HPDF_LoadTTFontFromFile(doc_.pdf, FontFile(face).c_str(), HPDF_TRUE);
      if (name != nullptr) fonts_[i] = HPDF_GetFont(doc_.pdf, name, "UTF-8");
    }
    return fonts_[i];
  }

  void EmitText(const PdfOp& op) {
    HPDF_Font font = FontOf(op.face);
    if (font == nullptr || op.text.empty()) return;
    const std::string text = IsValidUtf8(op.text) ? op.text : Utf32ToUtf8(Utf8ToUtf32(op.text));
    const double a = op.angle * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    HPDF_Page_BeginText(page_);
    HPDF_Page_SetFontAndSize(page_, font, static_cast<HPDF_REAL>(std::min(op.size, 600.0)));
    Fill(op.textColor);
    HPDF_Page_SetTextMatrix(page_, static_cast<HPDF_REAL>(c), static_cast<HPDF_REAL>(s),
                            static_cast<HPDF_REAL>(-s), static_cast<HPDF_REAL>(c), X(op.x), Y(op.y));
    HPDF_Page_ShowText(page_, text.c_str());
    HPDF_Page_EndText(page_);
    if (op.underline) {
      // A thin filled band below the baseline along the text's direction
      // (page mm, y down): along (c, -s), downwards (s, c).
      const double em = op.size * 25.4 / 72.0;
      const double off = kUnderlinePos * em - kUnderlineThick * em / 2, t = kUnderlineThick * em;
      const PdfPoint p0 = {op.x + s * off, op.y + c * off};
      const PdfPoint p1 = {p0.x + c * op.width, p0.y - s * op.width};
      const PdfPoint p2 = {p1.x + s * t, p1.y + c * t};
      const PdfPoint p3 = {p0.x + s * t, p0.y + c * t};
      HPDF_Page_MoveTo(page_, X(p0.x), Y(p0.y));
      HPDF_Page_LineTo(page_, X(p1.x), Y(p1.y));
      HPDF_Page_LineTo(page_, X(p2.x), Y(p2.y));
      HPDF_Page_LineTo(page_, X(p3.x), Y(p3.y));
      HPDF_Page_ClosePath(page_);
      HPDF_Page_Fill(page_);
    }
  }

  void EmitImage(const PdfOp& op) {
    const auto i = static_cast<std::size_t>(op.image - 1);
    if (op.image < 1 || i >= images_.size()) return;
    if (images_[i] == nullptr) {
      const PdfWriter::Image& img = w_.Images()[i];
      const auto* bytes = reinterpret_cast<const HPDF_BYTE*>(img.data.data());
      const auto size = static_cast<HPDF_UINT>(img.data.size());
      images_[i] = img.png ? HPDF_LoadPngImageFromMem(doc_.pdf, bytes, size)
                           : HPDF_LoadJpegImageFromMem(doc_.pdf, bytes, size);
      if (images_[i] == nullptr) return;
    }
    HPDF_Page_DrawImage(page_, images_[i], X(op.x), Y(op.y + op.h),
                        static_cast<HPDF_REAL>(op.w * kPt / div_),
                        static_cast<HPDF_REAL>(op.h * kPt / div_));
  }

  const PdfWriter& w_;
  Doc& doc_;
  HPDF_Page page_ = nullptr;
  std::array<HPDF_Font, 3> fonts_ = {nullptr, nullptr, nullptr};
  std::vector<HPDF_Image> images_;
  double height_ = 297;
  double ox_ = 0, oy_ = 0;      // offset of a replayed pattern cell, mm
  double tx_ = 0, ty_ = 0;      // origin of the current user space, points
  double div_ = 1;              // size of one user unit, points
  std::array<double, 3> saved_ = {0, 0, 1};
  PdfColor fill_, stroke_;
  bool haveFill_ = false, haveStroke_ = false;
  double lineWidth_ = -1;
};

}  // namespace

bool EmitDocument(const PdfWriter& writer, std::string& bytes, std::string& error) {
  Doc doc;
  if (doc.pdf == nullptr) {
    error = "the PDF library could not create a document";
    return false;
  }
  HPDF_UseUTFEncodings(doc.pdf);
  HPDF_SetCompressionMode(doc.pdf, writer.Compressed() ? HPDF_COMP_ALL : HPDF_COMP_NONE);
  {
    Emitter e(writer, doc);
    for (const PdfPage& p : writer.Pages()) e.EmitPage(p);
  }
  if (doc.log.count == 0) HPDF_SaveToStream(doc.pdf);
  if (doc.log.count > 0) {
    error = ErrorText(doc.log);
    return false;
  }
  const HPDF_UINT32 size = HPDF_GetStreamSize(doc.pdf);
  bytes.assign(size, '\0');
  doc.log.reading = true;
  HPDF_UINT32 got = 0;
  while (got < size) {
    HPDF_UINT32 n = size - got;
    const HPDF_STATUS st =
        HPDF_ReadFromStream(doc.pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data() + got), &n);
    got += n;
    if (n == 0 || (st != HPDF_OK && st != HPDF_STREAM_EOF)) break;
  }
  if (got != size || doc.log.count > 0 || size == 0) {
    error = doc.log.count > 0 ? ErrorText(doc.log) : "the PDF library wrote no document";
    return false;
  }
  return true;
}

bool PrepareImage(std::string& data, bool& png, int32_t& width, int32_t& height) {
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(data[i]); };
  if (data.size() > 8 && std::equal(kPng, kPng + 8, data.begin(),
                                    [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
    // libharu hands broken PNG data to libpng without an error jump (libpng
    // then aborts the process), so the picture is decoded here first and
    // written again as plain 8-bit RGBA, which libharu always reads.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, data.data(), data.size()) == 0) return false;
    image.format = PNG_FORMAT_RGBA;
    if (image.width == 0 || image.height == 0 || image.width > 10000 || image.height > 10000) {
      png_image_free(&image);
      return false;
    }
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return false;
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = image.width;
    out.height = image.height;
    out.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&out, nullptr, &size, 0, pixels.data(), 0, nullptr) == 0) return false;
    std::string canonical(size, '\0');
    if (png_image_write_to_memory(&out, canonical.data(), &size, 0, pixels.data(), 0, nullptr) == 0)
      return false;
    canonical.resize(size);
    data = std::move(canonical);
    png = true;
    width = static_cast<int32_t>(image.width);
    height = static_cast<int32_t>(image.height);
    return true;
  }
  // JPEG: libharu embeds the data as it is and reads only the frame header;
  // walk the markers to a start-of-frame with a sane size.
  if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return false;
  std::size_t i = 2;
  while (i + 4 <= data.size()) {
    if (byte(i) != 0xFF) return false;
    const unsigned char marker = byte(i + 1);
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    const std::size_t len = (static_cast<std::size_t>(byte(i + 2)) << 8) | byte(i + 3);
    if (len < 2 || i + 2 + len > data.size()) return false;
    const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof) {
      if (len < 8) return false;
      height = static_cast<int32_t>((byte(i + 5) << 8) | byte(i + 6));
      width = static_cast<int32_t>((byte(i + 7) << 8) | byte(i + 8));
      const unsigned char comps = byte(i + 9);
      png = false;
      return width > 0 && height > 0 && (comps == 1 || comps == 3 || comps == 4);
    }
    i += 2 + len;
  }
  return false;
}

}  // namespace karvelo::pdf
