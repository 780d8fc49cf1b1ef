#include "report/PdfEmit.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "report/PdfFonts.h"
#include "report/PdfRessourcen.h"

namespace karvelo::pdf {
namespace {

constexpr double kPt = 72.0 / 25.4;  // points per mm
// PDF's line width 0 means the thinnest line the device can show; cairo
// strokes nothing at 0, so such lines get a hairline of their own (mm).
constexpr double kHairline = 0.01;
constexpr int32_t kMaxPixels = 10000;  // per side of a picture

struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct PatternFree {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using Context = std::unique_ptr<cairo_t, ContextFree>;
using Pattern = std::unique_ptr<cairo_pattern_t, PatternFree>;

double Unit(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Characters cairo accepts in text and document information; anything else
// is written as U+FFFD.
bool Writable(char32_t cp) {
  return cp != 0 && cp < 0x110000 && (cp & 0xFFFFF800u) != 0xD800 &&
         !(cp >= 0xFDD0 && cp <= 0xFDEF) && (cp & 0xFFFEu) != 0xFFFE;
}

std::string CleanUtf8(std::string_view text) {
  std::string out;
  for (char32_t cp : Utf8ToUtf32(text)) out += CodePointToUtf8(Writable(cp) ? cp : 0xFFFD);
  return out;
}

// The time of saving as cairo takes it: local time with its UTC offset.
std::string Now() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return {};
  char buf[80];
  const int off = static_cast<int>(local.tm_gmtoff / 60) % (24 * 60);
  const int a = off < 0 ? -off : off;
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                off < 0 ? '-' : '+', a / 60, a % 60);
  return buf;
}

struct PngReader {
  const std::string* data = nullptr;
  std::size_t pos = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int length) {
  auto* r = static_cast<PngReader*>(closure);
  if (r->data->size() - r->pos < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, r->data->data() + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

bool IsPng(const std::string& d) {
  static constexpr unsigned char kSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  return d.size() > 8 && std::memcmp(d.data(), kSig, 8) == 0;
}

uint32_t Be32(const std::string& d, std::size_t at) {
  uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
  return v;
}

// A decoded PNG, or nullptr. The size in the header is checked first, so a
// damaged header never makes cairo allocate a giant surface.
Surface DecodePng(const std::string& d) {
  if (!IsPng(d) || d.size() < 33 || d.compare(12, 4, "IHDR") != 0) return nullptr;
  const uint32_t w = Be32(d, 16), h = Be32(d, 20);
  if (w == 0 || h == 0 || w > kMaxPixels || h > kMaxPixels) return nullptr;
  PngReader reader{&d, 0};
  Surface s(cairo_image_surface_create_from_png_stream(ReadPng, &reader));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return s;
}

// Frame size of a JPEG found by walking its markers to a start-of-frame.
bool JpegSize(const std::string& d, int32_t& width, int32_t& height) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(d[i]); };
  if (d.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return false;
  std::size_t i = 2;
  while (i + 4 <= d.size()) {
    if (byte(i) != 0xFF) return false;
    const unsigned char marker = byte(i + 1);
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    const std::size_t len = (static_cast<std::size_t>(byte(i + 2)) << 8) | byte(i + 3);
    if (len < 2 || i + 2 + len > d.size()) return false;
    const bool sof =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof) {
      if (len < 8) return false;
      height = static_cast<int32_t>((byte(i + 5) << 8) | byte(i + 6));
      width = static_cast<int32_t>((byte(i + 7) << 8) | byte(i + 8));
      const unsigned char comps = byte(i + 9);
      return width > 0 && height > 0 && width <= kMaxPixels && height <= kMaxPixels &&
             (comps == 1 || comps == 3 || comps == 4);
    }
    i += 2 + len;
  }
  return false;
}

constexpr double kMmPerPt = 25.4 / 72.0;
// Added around every ink box before testing for overlap (mm).
constexpr double kOverlapMargin = 0.1;

// An axis-parallel box in page mm.
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Box Union(const Box& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  Box Grown(double d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
  bool Meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

// What was last set on a context, so that unchanged state is not set again
// for every operation.
struct State {
  cairo_t* cr = nullptr;
  bool colour = false;  // the source is a plain colour
  PdfColor source;
  double lineWidth = -1;
  std::vector<double> dash;
  cairo_font_face_t* face = nullptr;
  cairo_matrix_t font{};
};

bool SameMatrix(const cairo_matrix_t& a, const cairo_matrix_t& b) {
  return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 &&
         a.y0 == b.y0;
}

// Draws the display list in points: every coordinate is turned from page
// millimetres into points here, so the contexts keep the identity matrix.
class Emitter {
 public:
  explicit Emitter(const PdfWriter& w) : w_(w) {}

  void Page(cairo_t* cr, const PdfPage& p) { Ops(cr, p.ops, 0); }

  const std::string& Error() const { return error_; }

 private:
  // Texts of one face, size, angle and colour are gathered and drawn with
  // one cairo call (cairo's cost is mostly per call, and the page stays in
  // text mode). A shape or picture that meets none of the gathered texts is
  // drawn at once, ahead of them: where nothing overlaps, the order of
  // painting does not show. One that meets a gathered text, or a text of
  // another style, first draws the texts gathered so far.
  void Ops(cairo_t* cr, const std::vector<PdfOp>& ops, int depth) {
    std::vector<const PdfOp*> run;
    std::vector<Box> boxes;
    Box all;
    const auto flush = [&] {
      if (run.empty()) return;
      Sync(cr);
      Text(cr, run);
      run.clear();
      boxes.clear();
    };
    for (const PdfOp& op : ops) {
      if (op.kind == PdfOpKind::Text) {
        if (!run.empty() && !SameRun(*run.front(), op)) flush();
        const Box b = TextBox(op);
        all = run.empty() ? b : all.Union(b);
        run.push_back(&op);
        boxes.push_back(b);
        continue;
      }
      if (!run.empty()) {
        const Box b = OpBox(op);
        if (b.Meets(all)) {
          for (const Box& t : boxes) {
            if (b.Meets(t)) {
              flush();
              break;
            }
          }
        }
      }
      Op(cr, op, depth);
    }
    flush();
  }

  // Where a text may put ink: its glyphs' ink boxes and its underline,
  // turned with it, in page mm.
  static Box TextBox(const PdfOp& op) {
    const FontMetrics& m = Metrics(op.face);
    const double unit = op.size * kMmPerPt / m.unitsPerEm;
    double left = 0, right = 0, top = 0, bottom = 0, along = 0;
    for (char32_t cp : Utf8ToUtf32(op.text)) {
      const auto ink = m.Ink(m.Glyph(cp));
      if (ink[0] < ink[2] || ink[1] < ink[3]) {
        left = std::min(left, along + ink[0] * unit);
        right = std::max(right, along + ink[2] * unit);
        top = std::min(top, -ink[3] * unit);
        bottom = std::max(bottom, -ink[1] * unit);
      }
      along += m.Advance(cp) * unit;
    }
    if (op.underline) {
      right = std::max(right, op.width);
      bottom = std::max(bottom, (-m.underlinePosition + m.underlineThickness) * unit);
    }
    const double a = op.angle * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    Box b;
    bool first = true;
    for (const double u : {left, right}) {
      for (const double v : {top, bottom}) {
        // Along the text (c, -s), downwards across it (s, c).
        const double x = op.x + c * u + s * v, y = op.y - s * u + c * v;
        b = first ? Box{x, y, x, y} : b.Union(Box{x, y, x, y});
        first = false;
      }
    }
    return b.Grown(kOverlapMargin);
  }

  // Where a shape or picture may put ink, in page mm.
  static Box OpBox(const PdfOp& op) {
    if (op.kind == PdfOpKind::Image) {
      return Box{std::min(op.x, op.x + op.w), std::min(op.y, op.y + op.h),
                 std::max(op.x, op.x + op.w), std::max(op.y, op.y + op.h)}
          .Grown(kOverlapMargin);
    }
    Box b;
    bool first = true;
    for (const PdfSegment& s : op.path) {
      const int n = s.type == PdfSegment::Type::Curve   ? 3
                    : s.type == PdfSegment::Type::Close ? 0
                                                        : 1;
      for (int i = 0; i < n; ++i) {
        const Box p{s.p[i].x, s.p[i].y, s.p[i].x, s.p[i].y};
        b = first ? p : b.Union(p);
        first = false;
      }
    }
    // A single straight piece ends flat half a line width out; mitred
    // corners reach up to five line widths (miter limit 10).
    const bool straight = op.path.size() == 2 && op.path[1].type == PdfSegment::Type::Line;
    const double w = std::max(op.lineWidth, kHairline);
    return b.Grown((straight ? w / 2 : 5 * w) + kOverlapMargin);
  }

  // Forgets the remembered state when drawing moves to another context.
  void Sync(cairo_t* cr) {
    if (cr == st_.cr) return;
    st_ = State{};
    st_.cr = cr;
  }

  void Op(cairo_t* cr, const PdfOp& op, int depth) {
    Sync(cr);
    switch (op.kind) {
      case PdfOpKind::Text:
        Text(cr, {&op});
        break;
      case PdfOpKind::Image:
        Image(cr, op);
        break;
      default:
        Shape(cr, op, depth);
        break;
    }
  }

  void Colour(cairo_t* cr, const PdfColor& c) {
    if (st_.colour && st_.source == c) return;
    cairo_set_source_rgb(cr, Unit(c.r), Unit(c.g), Unit(c.b));
    st_.colour = true;
    st_.source = c;
  }

  void Source(cairo_t* cr, cairo_pattern_t* p) {
    cairo_set_source(cr, p);
    st_.colour = false;
  }

  void Stroke(cairo_t* cr, double widthMm, const std::vector<double>& dashMm) {
    const double w = (widthMm > 0 ? widthMm : kHairline) * kPt;
    if (w != st_.lineWidth) {
      cairo_set_line_width(cr, w);
      st_.lineWidth = w;
    }
    if (dashMm != st_.dash) {
      std::vector<double> pt(dashMm);
      for (double& d : pt) d *= kPt;
      cairo_set_dash(cr, pt.empty() ? nullptr : pt.data(), static_cast<int>(pt.size()), 0);
      st_.dash = dashMm;
    }
  }

  static void Path(cairo_t* cr, const std::vector<PdfSegment>& path) {
    cairo_new_path(cr);
    for (const PdfSegment& s : path) {
      switch (s.type) {
        case PdfSegment::Type::Move:
          cairo_move_to(cr, s.p[0].x * kPt, s.p[0].y * kPt);
          break;
        case PdfSegment::Type::Line:
          cairo_line_to(cr, s.p[0].x * kPt, s.p[0].y * kPt);
          break;
        case PdfSegment::Type::Curve:
          cairo_curve_to(cr, s.p[0].x * kPt, s.p[0].y * kPt, s.p[1].x * kPt, s.p[1].y * kPt,
                         s.p[2].x * kPt, s.p[2].y * kPt);
          break;
        case PdfSegment::Type::Close:
          cairo_close_path(cr);
          break;
      }
    }
  }

  void Shape(cairo_t* cr, const PdfOp& op, int depth) {
    if (op.path.size() < 2) return;
    const int option =
        op.kind == PdfOpKind::Line ? 0 : (op.option >= 0 && op.option <= 2 ? op.option : 0);
    const bool fill = option >= 1, stroke = option != 1;
    Path(cr, op.path);
    if (fill) {
      // A pattern cell's own pattern fills fall back to their colour.
      cairo_pattern_t* tiles = depth == 0 && op.fillPattern > 0 ? Tiles(op.fillPattern) : nullptr;
      if (tiles != nullptr) {
        Source(cr, tiles);
      } else {
        Colour(cr, op.fillColor);
      }
      if (stroke) {
        cairo_fill_preserve(cr);
      } else {
        cairo_fill(cr);
      }
    }
    if (stroke) {
      Colour(cr, op.lineColor);
      Stroke(cr, op.lineWidth, op.dash);
      cairo_stroke(cr);
    }
  }

  // The captured page as a tiling pattern laid from the page origin, built
  // once per document.
  cairo_pattern_t* Tiles(int32_t id) {
    const auto it = tiles_.find(id);
    if (it != tiles_.end()) return it->second.get();
    const PdfPage* cell = w_.CapturedPage(id);
    Pattern& slot = tiles_[id];
    if (cell == nullptr || !(cell->width > 0) || !(cell->height > 0)) return nullptr;
    const cairo_rectangle_t extents = {0, 0, cell->width * kPt, cell->height * kPt};
    Surface rec(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
    {
      const State page = st_;
      Context c(cairo_create(rec.get()));
      Ops(c.get(), cell->ops, 1);
      st_ = page;
      if (cairo_status(c.get()) != CAIRO_STATUS_SUCCESS) {
        Fail(std::string("fill pattern: ") + cairo_status_to_string(cairo_status(c.get())));
        return nullptr;
      }
    }
    slot.reset(cairo_pattern_create_for_surface(rec.get()));
    cairo_pattern_set_extend(slot.get(), CAIRO_EXTEND_REPEAT);
    return slot.get();
  }

  // Texts drawn with one cairo call; their underlines, in the text colour,
  // follow the run.
  static bool SameRun(const PdfOp& a, const PdfOp& b) {
    return b.kind == PdfOpKind::Text && a.face == b.face && a.size == b.size &&
           a.angle == b.angle && a.textColor == b.textColor;
  }

  void Text(cairo_t* cr, const std::vector<const PdfOp*>& run) {
    const PdfOp& op = *run.front();
    // Sizes outside this range would make cairo's font matrix unusable and
    // would not show anyway.
    if (!(op.size >= 1e-3 && op.size <= 1e5)) return;
    const FontMetrics& m = Metrics(op.face);
    cairo_font_face_t* face = CairoFace(op.face);
    if (!m.ok || face == nullptr) {
      Fail("the report font is missing: " + FontSource(op.face));
      return;
    }
    // Turned counter-clockwise on the page, whose y runs down.
    const double a = op.angle * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    cairo_matrix_t font;
    cairo_matrix_init(&font, op.size * c, -op.size * s, op.size * s, op.size * c, 0, 0);
    if (face != st_.face) {
      cairo_set_font_face(cr, face);
      st_.face = face;
    }
    if (!SameMatrix(font, st_.font)) {
      cairo_set_font_matrix(cr, &font);
      st_.font = font;
    }
    Colour(cr, op.textColor);
    // Glyphs placed by the advances the writer measured with; each character
    // is one cluster, so the text map gives back exactly what was drawn.
    glyphs_.clear();
    clusters_.clear();
    utf8_.clear();
    const double unit = op.size / m.unitsPerEm;
    bool underline = false;
    for (const PdfOp* t : run) {
      const double x0 = t->x * kPt, y0 = t->y * kPt;
      double along = 0;
      for (char32_t cp : Utf8ToUtf32(t->text)) {
        glyphs_.push_back({m.Glyph(cp), x0 + c * along, y0 - s * along});
        along += m.Advance(cp) * unit;
        const std::size_t before = utf8_.size();
        utf8_ += CodePointToUtf8(Writable(cp) ? cp : 0xFFFD);
        clusters_.push_back({static_cast<int>(utf8_.size() - before), 1});
      }
      underline = underline || t->underline;
    }
    if (glyphs_.empty()) return;
    cairo_show_text_glyphs(cr, utf8_.data(), static_cast<int>(utf8_.size()), glyphs_.data(),
                           static_cast<int>(glyphs_.size()), clusters_.data(),
                           static_cast<int>(clusters_.size()),
                           static_cast<cairo_text_cluster_flags_t>(0));
    if (!underline) return;
    // A line along the baseline at the font's underline position.
    const double down = -m.underlinePosition * unit;
    cairo_new_path(cr);
    for (const PdfOp* t : run) {
      if (!t->underline || t->text.empty()) continue;
      const double ux = t->x * kPt + s * down, uy = t->y * kPt + c * down, len = t->width * kPt;
      cairo_move_to(cr, ux, uy);
      cairo_line_to(cr, ux + c * len, uy - s * len);
    }
    Stroke(cr, m.underlineThickness * unit / kPt, {});
    cairo_stroke(cr);
  }

  cairo_surface_t* ImageSurface(std::size_t i) {
    if (images_[i] == nullptr) {
      const PdfWriter::Image& img = w_.Images()[i];
      if (img.png) {
        images_[i] = DecodePng(img.data);
      } else {
        // The JPEG data goes into the file as it is; the surface only gives
        // its size.
        images_[i].reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.width, img.height));
        cairo_surface_set_mime_data(images_[i].get(), CAIRO_MIME_TYPE_JPEG,
                                    reinterpret_cast<const unsigned char*>(img.data.data()),
                                    img.data.size(), nullptr, nullptr);
      }
      if (images_[i] != nullptr && cairo_surface_status(images_[i].get()) != CAIRO_STATUS_SUCCESS) {
        images_[i].reset();
      }
    }
    return images_[i].get();
  }

  void Image(cairo_t* cr, const PdfOp& op) {
    // Pictures may be added while earlier pages are already written out.
    if (op.image < 1 || static_cast<std::size_t>(op.image) > w_.Images().size()) return;
    if (images_.size() < w_.Images().size()) images_.resize(w_.Images().size());
    const auto i = static_cast<std::size_t>(op.image - 1);
    cairo_surface_t* s = ImageSurface(i);
    const PdfWriter::Image& img = w_.Images()[i];
    // An empty box has no picture; it would also make the scale singular.
    if (s == nullptr || std::fabs(op.w) < 1e-9 || std::fabs(op.h) < 1e-9) return;
    cairo_save(cr);
    cairo_translate(cr, op.x * kPt, op.y * kPt);
    cairo_scale(cr, op.w * kPt / img.width, op.h * kPt / img.height);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    st_.colour = false;  // the picture became the source
  }

  void Fail(const std::string& what) {
    if (error_.empty()) error_ = what;
  }

  const PdfWriter& w_;
  std::vector<Surface> images_;
  std::map<int32_t, Pattern> tiles_;
  State st_;
  std::vector<cairo_glyph_t> glyphs_;
  std::vector<cairo_text_cluster_t> clusters_;
  std::string utf8_;
  std::string error_;
};

cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length) {
  try {
    const auto& sink = *static_cast<const DocumentStream::Sink*>(closure);
    return sink(std::string_view(reinterpret_cast<const char*>(data), length))
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
  } catch (...) {
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

void SetInfo(cairo_surface_t* pdf, const PdfDocumentInfo& info) {
  const auto put = [&](cairo_pdf_metadata_t key, const std::string& value) {
    if (!value.empty()) cairo_pdf_surface_set_metadata(pdf, key, CleanUtf8(value).c_str());
  };
  put(CAIRO_PDF_METADATA_TITLE, info.title);
  put(CAIRO_PDF_METADATA_AUTHOR, info.author);
  put(CAIRO_PDF_METADATA_CREATOR, !info.creator.empty()    ? info.creator
                                  : Versionsnummer.empty() ? "KARVELOstructor"
                                                           : "KARVELOstructor " + Versionsnummer);
  put(CAIRO_PDF_METADATA_CREATE_DATE, !info.creationDate.empty() ? info.creationDate : Now());
}

}  // namespace

struct DocumentStream::Impl {
  Impl(const PdfWriter& w, Sink s) : sink(std::move(s)), emitter(w) {}
  Sink sink;
  Emitter emitter;
  Surface pdf;  // created with the first page, whose size it takes
  Context cr;
  int32_t pages = 0;
  std::string error;
  bool closed = false;

  void Fail(const std::string& what) {
    if (error.empty()) error = what;
  }
};

DocumentStream::DocumentStream(const PdfWriter& writer, Sink sink)
    : impl_(std::make_unique<Impl>(writer, std::move(sink))) {}

DocumentStream::~DocumentStream() {
  if (!impl_) return;
  // Unfinished: whatever cairo still writes on its way out is refused.
  impl_->sink = [](std::string_view) { return false; };
  impl_->cr.reset();
  impl_->pdf.reset();
}

bool DocumentStream::Page(const PdfPage& p) {
  Impl& d = *impl_;
  if (d.closed || !d.error.empty()) return false;
  try {
    if (d.pdf == nullptr) {
      d.pdf.reset(
          cairo_pdf_surface_create_for_stream(Write, &d.sink, p.width * kPt, p.height * kPt));
      cairo_pdf_surface_restrict_to_version(d.pdf.get(), CAIRO_PDF_VERSION_1_5);
      d.cr.reset(cairo_create(d.pdf.get()));
    }
    cairo_pdf_surface_set_size(d.pdf.get(), p.width * kPt, p.height * kPt);
    d.emitter.Page(d.cr.get(), p);
    cairo_show_page(d.cr.get());
    ++d.pages;
    if (cairo_status(d.cr.get()) != CAIRO_STATUS_SUCCESS) {
      d.Fail(std::string("PDF drawing failed: ") +
             cairo_status_to_string(cairo_status(d.cr.get())));
    }
    if (!d.emitter.Error().empty()) d.Fail(d.emitter.Error());
  } catch (const std::exception& ex) {
    d.Fail(ex.what());
  } catch (...) {
    d.Fail("unknown failure");
  }
  return d.error.empty();
}

bool DocumentStream::Finish(const PdfDocumentInfo& info, std::string& error) {
  Impl& d = *impl_;
  try {
    if (d.closed) d.Fail("the document is already finished");
    d.closed = true;
    if (d.pdf == nullptr) d.Fail("the document has no page");
    if (d.error.empty()) {
      SetInfo(d.pdf.get(), info);
      d.cr.reset();
      cairo_surface_finish(d.pdf.get());
      if (cairo_surface_status(d.pdf.get()) != CAIRO_STATUS_SUCCESS) {
        d.Fail(std::string("PDF output failed: ") +
               cairo_status_to_string(cairo_surface_status(d.pdf.get())));
      }
    }
  } catch (const std::exception& ex) {
    d.Fail(ex.what());
  } catch (...) {
    d.Fail("unknown failure");
  }
  error = d.error;
  return d.error.empty();
}

const std::string& DocumentStream::Error() const { return impl_->error; }

int32_t DocumentStream::Pages() const { return impl_->pages; }

bool PrepareImage(const std::string& data, bool& png, int32_t& width, int32_t& height) {
  if (IsPng(data)) {
    const Surface s = DecodePng(data);
    if (s == nullptr) return false;
    png = true;
    width = cairo_image_surface_get_width(s.get());
    height = cairo_image_surface_get_height(s.get());
    return true;
  }
  if (!JpegSize(data, width, height)) return false;
  png = false;
  return true;
}

}  // namespace karvelo::pdf
