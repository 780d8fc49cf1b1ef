#include "report/PdfWriter.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "core/DiskWrites.h"
#include "core/FileUtil.h"
#include "core/Text.h"
#include "report/PdfEmit.h"
#include "report/PdfFonts.h"
#include "report/PdfRessourcen.h"

namespace karvelo {
namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kMinScale = 0.0001;

double Rad(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Point of an ellipse at an angle counted from 12 o'clock, clockwise on a
// y-down page.
PdfPoint At(double cx, double cy, double rx, double ry, double deg) {
  const double a = Rad(deg);
  return {cx + rx * std::sin(a), cy - ry * std::cos(a)};
}

// Cubic Bézier pieces of at most 90 degrees from `start` by `sweep` (signed).
void AppendArc(std::vector<PdfSegment>& path, double cx, double cy, double rx, double ry,
               double start, double sweep) {
  const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 90.0 - 1e-9)));
  const double step = sweep / n;
  const double k = 4.0 / 3.0 * std::tan(Rad(step) / 4.0);
  for (int i = 0; i < n; ++i) {
    const double a0 = Rad(start + step * i), a1 = Rad(start + step * (i + 1));
    const PdfPoint p0 = {cx + rx * std::sin(a0), cy - ry * std::cos(a0)};
    const PdfPoint p3 = {cx + rx * std::sin(a1), cy - ry * std::cos(a1)};
    // Derivative of the point by the angle: (rx cos a, ry sin a).
    PdfSegment s;
    s.type = PdfSegment::Type::Curve;
    s.p[0] = {p0.x + k * rx * std::cos(a0), p0.y + k * ry * std::sin(a0)};
    s.p[1] = {p3.x - k * rx * std::cos(a1), p3.y - k * ry * std::sin(a1)};
    s.p[2] = p3;
    path.push_back(s);
  }
}

PdfSegment Seg(PdfSegment::Type t, PdfPoint p = {}) {
  PdfSegment s;
  s.type = t;
  s.p[0] = p;
  return s;
}

std::vector<PdfSegment> ArcPath(double cx, double cy, double rx, double ry, double start,
                                double end, bool pie, int32_t option) {
  double sweep = std::fmod(end - start, 360.0);
  if (sweep <= 0) sweep += 360.0;
  std::vector<PdfSegment> path;
  path.push_back(Seg(PdfSegment::Type::Move, At(cx, cy, rx, ry, start)));
  AppendArc(path, cx, cy, rx, ry, start, sweep);
  if (pie) {
    path.push_back(Seg(PdfSegment::Type::Line, {cx, cy}));
    path.push_back(Seg(PdfSegment::Type::Close));
  } else if (option != 0 || sweep >= 360.0) {
    path.push_back(Seg(PdfSegment::Type::Close));
  }
  return path;
}

bool IsBlank(char c) { return c == ' '; }

}  // namespace

PdfWriter::PdfWriter() { pages_.emplace_back(); }

PdfWriter::~PdfWriter() {
  // The stream first: it may still read the pictures; then its file, whose
  // temporary file goes unless it was saved.
  stream_.reset();
  file_.reset();
}

void PdfWriter::CountPagesOnly() {
  stream_.reset();
  file_.reset();
  streamTarget_.clear();
  keeping_ = Keeping::CountOnly;
  for (PdfPage& p : pages_) {
    p.ops.clear();
    p.cuts.clear();
  }
  Release();
}

void PdfWriter::CountPagesOnly(Fortschritt* progress) {
  CountPagesOnly();
  progress_ = progress;
  BeginPhase(Fortschritt::Phase::SeitenZaehlen);
}

bool PdfWriter::StreamPagesTo(const std::string& fileName) {
  stream_.reset();
  file_ = std::make_unique<AtomicFile>();
  lastFileError_ = {};
  bool begun = file_->Open(fileName, &lastError_, &lastFileError_);
  if (begun) {
    // A disk without room fails the first byte already: found out here,
    // before a long report is laid out for nothing. The byte goes again.
    const int fd = file_->Descriptor();
    while (disk::PWrite(fd, "%", 1, 0) < 0) {
      if (errno == EINTR) continue;
      file_->Fail("cannot write " + fileName, errno);
      file_->Commit(&lastError_, &lastFileError_);
      begun = false;
      break;
    }
    if (begun && ::ftruncate(fd, 0) != 0) {
      file_->Fail("cannot write " + fileName, errno);
      file_->Commit(&lastError_, &lastFileError_);
      begun = false;
    }
  }
  if (!begun) {
    file_.reset();
    CountPagesOnly();  // SaveToFile fails with the reason kept
    return false;
  }
  AtomicFile* file = file_.get();
  stream_ = std::make_unique<pdf::DocumentStream>(
      *this, [file](std::string_view bytes) { return file->Write(bytes); });
  keeping_ = Keeping::Stream;
  streamTarget_ = fileName;
  streamSaved_ = false;
  Release();
  return true;
}

void PdfWriter::Release() {
  if (keeping_ == Keeping::All) return;
  while (current_ >= 2) {
    if (keeping_ == Keeping::Stream && stream_ != nullptr) stream_->Page(pages_.front());
    pages_.erase(pages_.begin());
    --current_;
    ++first_;
  }
}

bool PdfWriter::Finite(const char* op, std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) {
      ++dropped_;
      notes_.push_back(std::string(op) + ": number not finite, dropped");
      return false;
    }
  }
  return true;
}

// --- Page model --------------------------------------------------------------

void PdfWriter::SetMeasurementUnits(int32_t) { scale_ = 1; }

void PdfWriter::SetOrigin(int32_t) {}

void PdfWriter::SetPageSize(std::string_view name) {
  PdfPage& p = Current();
  if (EqualsNoCase(name, "A4")) {
    p.width = 210;
    p.height = 297;
  } else if (EqualsNoCase(name, "A4 Landscape")) {
    p.width = 297;
    p.height = 210;
  }
}

int32_t PdfWriter::NewPage() {
  // A stop asked for ends the work here, before the writer changes.
  if (progress_ != nullptr) progress_->SeiteFertig();
  PdfPage p;
  p.width = pages_[static_cast<std::size_t>(current_)].width;
  p.height = pages_[static_cast<std::size_t>(current_)].height;
  pages_.push_back(std::move(p));
  current_ = static_cast<int32_t>(pages_.size()) - 1;
  Release();
  return CurrentPage();
}

int32_t PdfWriter::PageCount() const { return first_ + static_cast<int32_t>(pages_.size()); }

const PdfPage& PdfWriter::Page(int32_t number) const {
  if (number <= first_ || number > PageCount()) throw std::out_of_range("no such page");
  return pages_[static_cast<std::size_t>(number - first_ - 1)];
}

int32_t PdfWriter::CapturePageEx(int32_t page, int32_t) {
  // A page already written out or dropped cannot be taken back.
  if (PageCount() < 2 || page <= first_ || page > PageCount()) return 0;
  const int32_t local = page - first_ - 1;
  const auto i = static_cast<std::size_t>(local);
  captured_.push_back(std::move(pages_[i]));
  pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(i));
  if (current_ >= local && current_ > 0) --current_;
  current_ = std::min(current_, static_cast<int32_t>(pages_.size()) - 1);
  return static_cast<int32_t>(captured_.size());
}

const PdfPage* PdfWriter::CapturedPage(int32_t id) const {
  if (id < 1 || id > static_cast<int32_t>(captured_.size())) return nullptr;
  return &captured_[static_cast<std::size_t>(id - 1)];
}

void PdfWriter::NewTilingPatternFromCapturedPage(std::string_view name, int32_t capturedId) {
  if (CapturedPage(capturedId) == nullptr) return;
  patterns_[std::string(name)] = capturedId;
}

int32_t PdfWriter::PatternId(std::string_view name) const {
  const auto it = patterns_.find(std::string(name));
  return it == patterns_.end() ? 0 : it->second;
}

void PdfWriter::SetFillTilingPattern(std::string_view name) {
  const int32_t id = PatternId(name);
  if (id > 0) fillPattern_ = id;
}

void PdfWriter::CompressContent() { compress_ = true; }

bool PdfWriter::SaveToFile(const std::string& fileName) {
  try {
    if (keeping_ == Keeping::CountOnly) {
      // (A stream that could not be begun left its reason.)
      if (lastError_.empty()) lastError_ = "the pages were not kept";
      return false;
    }
    lastFileError_ = {};
    if (keeping_ == Keeping::Stream) return SaveStream(fileName);
    if (StopRequested()) {
      lastError_ = "cancelled";
      return false;
    }
    // Every page kept: drawn now into a file of its own.
    AtomicFile file;
    if (!file.Open(fileName, &lastError_, &lastFileError_)) return false;
    pdf::DocumentStream stream(*this,
                               [&file](std::string_view bytes) { return file.Write(bytes); });
    for (const PdfPage& p : pages_) stream.Page(p);
    if (!stream.Finish(info_, lastError_)) {
      // The file's own failure says more.
      if (!file.Ok()) file.Commit(&lastError_, &lastFileError_);
      return false;
    }
    if (pdf::DoppelteRessourcenEntfernen(file.Descriptor()) < 0)
      file.Fail("cannot mend " + fileName, errno);
    if (!file.Commit(&lastError_, &lastFileError_)) return false;
    lastError_.clear();
    return true;
  } catch (const std::exception& e) {
    lastError_ = e.what();
  } catch (...) {
    lastError_ = "unknown failure";
  }
  return false;
}

bool PdfWriter::SaveStream(const std::string& fileName) {
  if (streamSaved_ || stream_ == nullptr || file_ == nullptr) {
    lastError_ = "the document was already written out";
    return false;
  }
  streamSaved_ = true;
  const int32_t total = PageCount();
  for (const PdfPage& p : pages_) stream_->Page(p);
  pages_.erase(pages_.begin(), pages_.end() - 1);  // the last page stays current
  first_ = total - 1;
  current_ = 0;
  const bool drawn = stream_->Finish(info_, lastError_);
  stream_.reset();
  std::unique_ptr<AtomicFile> file = std::move(file_);
  if (!drawn) {
    // The file's own failure says more.
    if (!file->Ok()) file->Commit(&lastError_, &lastFileError_);
    return false;
  }
  if (pdf::DoppelteRessourcenEntfernen(file->Descriptor()) < 0)
    file->Fail("cannot mend " + fileName, errno);
  // The last moment a stop is heeded: the file is not put in place.
  if (StopRequested()) {
    file->Abort();
    lastError_ = "cancelled";
    return false;
  }
  if (fileName == streamTarget_) {
    if (!file->Commit(&lastError_, &lastFileError_)) return false;
    lastError_.clear();
    return true;
  }
  // Saved under another name than the stream was begun for: the finished
  // file is copied there.
  if (!file->Ok()) {
    file->Commit(&lastError_, &lastFileError_);
    return false;
  }
  std::string bytes;
  const off_t size = ::lseek(file->Descriptor(), 0, SEEK_END);
  bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t r = ::pread(file->Descriptor(), bytes.data() + got, bytes.size() - got,
                              static_cast<off_t>(got));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += static_cast<std::size_t>(r);
  }
  file->Abort();
  if (got != bytes.size()) {
    lastError_ = "cannot read back the written document";
    return false;
  }
  if (!WriteFileAtomic(fileName, bytes, &lastError_, &lastFileError_)) return false;
  lastError_.clear();
  return true;
}

// --- Fonts and text ------------------------------------------------------------

int32_t PdfWriter::AddTrueTypeSubsettedFont(std::string_view name, std::u32string_view,
                                            int32_t options) {
  return AddTrueTypeFont(name, options);
}

int32_t PdfWriter::AddTrueTypeFont(std::string_view name, int32_t) {
  Font f;
  f.name = std::string(name);
  if (EqualsNoCase(name, "Arial")) {
    f.face = PdfFace::Regular;
  } else if (EqualsNoCase(name, "Arial [Bold]")) {
    f.face = PdfFace::Bold;
  } else if (EqualsNoCase(name, "Arial [Italic]")) {
    f.face = PdfFace::Italic;
  } else if (EqualsNoCase(name, "Symbol")) {
    f.symbol = true;
  } else if (EqualsNoCase(name, "Symbol [Bold]")) {
    f.face = PdfFace::Bold;
    f.symbol = true;
  } else {
    return 0;
  }
  fonts_.push_back(f);
  return static_cast<int32_t>(fonts_.size());
}

void PdfWriter::SelectFont(int32_t fontId) {
  if (fontId >= 1 && fontId <= static_cast<int32_t>(fonts_.size())) font_ = fontId;
}

PdfFace PdfWriter::SelectedFace() const {
  return font_ > 0 ? fonts_[static_cast<std::size_t>(font_ - 1)].face : PdfFace::Regular;
}

bool PdfWriter::SelectedSymbol() const {
  return font_ > 0 && fonts_[static_cast<std::size_t>(font_ - 1)].symbol;
}

void PdfWriter::SetTextSize(double points) {
  if (!Finite("SetTextSize", {points})) return;
  if (points > 0) textSize_ = points;
}

void PdfWriter::SetTextUnderline(int32_t on) { underline_ = on != 0; }

void PdfWriter::SetTextColor(double r, double g, double b) {
  if (Finite("SetTextColor", {r, g, b})) textColor_ = {r, g, b};
}

void PdfWriter::SetTextAlign(int32_t align) {
  if (align >= 0 && align <= 2) align_ = align;
}

std::string PdfWriter::Drawn(std::string_view text) const {
  return SelectedSymbol() ? pdf::SymbolToGreek(text) : std::string(text);
}

double PdfWriter::Units(std::string_view drawnText) const {
  return pdf::TextUnits(pdf::Metrics(SelectedFace()), drawnText);
}

double PdfWriter::MmOfUnits(double units) const {
  return units / pdf::Metrics(SelectedFace()).unitsPerEm * textSize_ * kMmPerPoint;
}

double PdfWriter::Width(std::string_view drawnText) const { return MmOfUnits(Units(drawnText)); }

double PdfWriter::LineHeightMm() const {
  const pdf::FontMetrics& m = pdf::Metrics(SelectedFace());
  return (m.ascent - m.descent) / m.unitsPerEm * textSize_ * kMmPerPoint;
}

double PdfWriter::AscentMm() const {
  const pdf::FontMetrics& m = pdf::Metrics(SelectedFace());
  return m.ascent / m.unitsPerEm * textSize_ * kMmPerPoint;
}

double PdfWriter::GetTextWidth(std::string_view text) const { return Width(Drawn(text)) / scale_; }

PdfWriter::TextStarts PdfWriter::GetTextStartWidths(std::string_view text, std::string_view suffix,
                                                    double bis) const {
  const pdf::FontMetrics& m = pdf::Metrics(SelectedFace());
  const bool symbol = SelectedSymbol();
  // As GetTextWidth adds up the advances of the start and the suffix.
  const double hinten = Units(Drawn(suffix));
  TextStarts out;
  out.ends.reserve(text.size() + 1);
  out.widths.reserve(text.size() + 1);
  double units = 0;
  out.ends.push_back(0);
  out.widths.push_back(MmOfUnits(units + hinten) / scale_);
  for (std::size_t pos = 0; pos < text.size() && !(out.widths.back() > bis);) {
    units += symbol ? m.Advance(pdf::SymbolToGreek(NextCodePoint(text, pos)))
                    : pdf::NextAdvance(m, text, pos);
    out.ends.push_back(pos);
    out.widths.push_back(MmOfUnits(units + hinten) / scale_);
  }
  return out;
}

double PdfWriter::GetTextHeight() const { return LineHeightMm() / scale_; }

PdfOp& PdfWriter::Record(PdfOpKind kind) {
  // A count-only writer fills one scratch operation, which nothing reads.
  auto& ops = Current().ops;
  PdfOp& op = keeping_ == Keeping::CountOnly ? (scratch_ = PdfOp{}) : ops.emplace_back();
  op.kind = kind;
  op.lineColor = lineColor_;
  op.lineWidth = lineWidth_;
  op.dash = dash_;
  op.fillColor = fillColor_;
  op.fillPattern = fillPattern_;
  return op;
}

// (x, y) in page mm; the alignment moves the start along the baseline.
void PdfWriter::FillText(PdfOp& op, double x, double y, double angle, std::string_view text) const {
  std::string drawn = Drawn(text);
  const double w = Width(drawn);
  const double shift = align_ == 1 ? w / 2 : align_ == 2 ? w : 0;
  const double a = Rad(angle);
  op.kind = PdfOpKind::Text;
  op.x = x - shift * std::cos(a);
  op.y = y + shift * std::sin(a);
  op.angle = angle;
  op.text = std::move(drawn);
  op.font = font_;
  op.face = SelectedFace();
  op.size = textSize_;
  op.underline = underline_;
  op.align = align_;
  op.width = w;
  op.textColor = textColor_;
  AufSeiteBeschraenken(op);
}

void PdfWriter::AufSeiteBeschraenken(PdfOp& op) const {
  // Only a text wider than the page's longer side can run off every side
  // of it; any other text is kept whole (also one a layout draws across the
  // page's edge). Where its baseline may lie for a glyph on it to put ink on
  // the page: the page in either orientation (a layout is drawn on a page of
  // its own orientation), grown by two ems (a glyph reaches about one em
  // across its baseline and less than that beyond its advance).
  const PdfPage& seite = pages_[static_cast<std::size_t>(current_)];
  const double seitenlang = std::max(seite.width, seite.height);
  if (!(op.width > seitenlang)) return;
  const double rand = 2 * op.size * kMmPerPoint;
  const double x0 = -rand, y0 = -rand, x1 = seitenlang + rand, y1 = seitenlang + rand;
  const double a = Rad(op.angle);
  const double dx = std::cos(a), dy = -std::sin(a);
  const auto innen = [&](double t) {
    const double px = op.x + t * dx, py = op.y + t * dy;
    return px >= x0 && px <= x1 && py >= y0 && py <= y1;
  };
  if (innen(0) && innen(op.width)) return;
  // The part [von, bis] of the baseline inside that box (slab clipping).
  double von = -std::numeric_limits<double>::infinity();
  double bis = std::numeric_limits<double>::infinity();
  const auto schicht = [&](double p, double d, double lo, double hi) {
    if (std::fabs(d) < 1e-12) {
      if (p < lo || p > hi) bis = -std::numeric_limits<double>::infinity();
      return;
    }
    const double ta = (lo - p) / d, tb = (hi - p) / d;
    von = std::max(von, std::min(ta, tb));
    bis = std::min(bis, std::max(ta, tb));
  };
  schicht(op.x, dx, x0, x1);
  schicht(op.y, dy, y0, y1);
  // The characters whose advance meets that part: one run of them.
  const pdf::FontMetrics& m = pdf::Metrics(op.face);
  const auto mm = [&](double units) { return units / m.unitsPerEm * op.size * kMmPerPoint; };
  const std::string_view t = op.text;
  std::size_t erstes = t.size(), ende = t.size();
  double vor = 0, units = 0;  // units before the first kept character, up to the current one
  for (std::size_t pos = 0; pos < t.size();) {
    const std::size_t anfang = pos;
    const double links = mm(units);
    units += pdf::NextAdvance(m, t, pos);
    const double rechts = mm(units);
    if (rechts < von) continue;
    if (links > bis) {
      ende = anfang;
      break;
    }
    if (erstes == t.size()) {
      erstes = anfang;
      vor = links;
    }
  }
  if (erstes == 0 && ende == t.size()) return;
  const std::string sichtbar(t.substr(std::min(erstes, ende), ende - std::min(erstes, ende)));
  op.x += vor * dx;
  op.y += vor * dy;
  op.width = mm(pdf::TextUnits(m, sichtbar));
  op.text = sichtbar;
}

void PdfWriter::RecordText(double x, double y, double angle, std::string_view text) {
  if (text.empty()) return;
  FillText(Record(PdfOpKind::Text), x, y, angle, text);
}

PdfOp PdfWriter::PreviewText(double x, double y, double angle, std::string_view text) const {
  PdfOp op;
  op.lineColor = lineColor_;
  op.lineWidth = lineWidth_;
  op.dash = dash_;
  op.fillColor = fillColor_;
  op.fillPattern = fillPattern_;
  FillText(op, x * scale_, y * scale_, angle, text);
  return op;
}

void PdfWriter::DrawText(double x, double y, std::string_view text) {
  if (!Finite("DrawText", {x * scale_, y * scale_})) return;
  RecordText(x * scale_, y * scale_, 0, text);
}

void PdfWriter::DrawRotatedText(double x, double y, double angle, std::string_view text) {
  if (!Finite("DrawRotatedText", {x * scale_, y * scale_, angle})) return;
  RecordText(x * scale_, y * scale_, angle, text);
}

std::vector<std::string> PdfWriter::WrapLines(const std::string& drawn, double bw) const {
  // Lines after wrapping, in drawn characters. The width of the line being
  // built is kept as it grows (a sum of whole font units, the same to the
  // last bit as the width of the line measured anew), so a text of any
  // length is wrapped in one pass.
  const pdf::FontMetrics& m = pdf::Metrics(SelectedFace());
  const auto passt = [&](double units) { return MmOfUnits(units) <= bw + 1e-9; };
  std::vector<std::string> lines;
  const std::string normal = ReplaceAll(ReplaceAll(drawn, "\r\n", "\n"), "\r", "\n");
  for (const std::string& para : Split(normal, "\n")) {
    const std::string_view p = para;
    std::string line;
    double lineUnits = 0;
    std::string pendingBlanks;
    double pendingUnits = 0;
    // Tokens: runs of blanks and words.
    for (std::size_t i = 0; i < p.size();) {
      std::size_t j = i;
      const bool blank = IsBlank(p[i]);
      while (j < p.size() && IsBlank(p[j]) == blank) ++j;
      const std::string_view tok = p.substr(i, j - i);
      i = j;
      if (blank) {
        pendingBlanks += tok;
        pendingUnits += Units(tok);
        continue;
      }
      const double tokUnits = Units(tok);
      if (passt(lineUnits + pendingUnits + tokUnits)) {
        line += pendingBlanks;
        line += tok;
        lineUnits += pendingUnits + tokUnits;
        pendingBlanks.clear();
        pendingUnits = 0;
        continue;
      }
      // Break before the word; the blanks at the break are dropped.
      pendingBlanks.clear();
      pendingUnits = 0;
      if (!line.empty()) lines.push_back(std::move(line));
      line.clear();
      lineUnits = 0;
      if (passt(tokUnits)) {
        line = tok;
        lineUnits = tokUnits;
        continue;
      }
      // A word wider than the box is broken by characters: each piece takes
      // its first character and as many more as fit.
      std::size_t start = 0;
      double units = 0;
      for (std::size_t pos = 0; pos < tok.size();) {
        std::size_t next = pos;
        const double a = pdf::NextAdvance(m, tok, next);
        if (pos > start && !passt(units + a)) {
          lines.emplace_back(tok.substr(start, pos - start));
          start = pos;
          units = 0;
        }
        units += a;
        pos = next;
      }
      // The rest goes on as the line; a rest wider than the box (a single
      // character wider than the box) is a line of its own.
      if (passt(units)) {
        line = tok.substr(start);
        lineUnits = units;
      } else {
        lines.emplace_back(tok.substr(start));
      }
    }
    // Blanks at the end of a paragraph would shift centred and right-aligned
    // lines; a paragraph of blanks only keeps them.
    if (line.empty()) line = pendingBlanks;
    lines.push_back(line);
  }
  return lines;
}

int32_t PdfWriter::TextBoxLines(double width, std::string_view text) const {
  const double bw = width * scale_;
  if (!std::isfinite(bw)) return 0;
  const std::size_t n = WrapLines(Drawn(text), bw).size();
  return n > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(n);
}

void PdfWriter::DrawTextBox(double left, double top, double width, double height,
                            std::string_view text, int32_t option) {
  const double l = left * scale_, t = top * scale_, bw = width * scale_, bh = height * scale_;
  if (!Finite("DrawTextBox", {l, t, bw, bh})) return;
  const std::vector<std::string> lines = WrapLines(Drawn(text), bw);
  const double lh = LineHeightMm();
  if (lh <= 0) return;
  const double whole = std::floor(bh / lh + 1e-9);  // a negative height fits nothing
  const std::size_t fit = whole > 0 ? static_cast<std::size_t>(std::min(whole, 1e6)) : 0;
  const std::size_t n = std::min(fit, lines.size());
  if (n < lines.size()) {
    const auto count = [](std::size_t v) {
      return static_cast<int32_t>(std::min<std::size_t>(v, INT32_MAX));
    };
    if (keeping_ != Keeping::CountOnly)
      Current().cuts.push_back({l, t, bw, bh, Drawn(text), count(n), count(lines.size())});
  }
  const double block = static_cast<double>(n) * lh;
  const double y0 = t + (option == 0 ? (bh - block) / 2 : 0) + AscentMm();
  const double x = align_ == 1 ? l + bw / 2 : align_ == 2 ? l + bw : l;
  for (std::size_t i = 0; i < n; ++i) {
    if (lines[i].empty()) continue;
    const double w = Width(lines[i]);
    const double shift = align_ == 1 ? w / 2 : align_ == 2 ? w : 0;
    PdfOp& op = Record(PdfOpKind::Text);
    op.x = x - shift;
    op.y = y0 + static_cast<double>(i) * lh;
    op.text = lines[i];
    op.font = font_;
    op.face = SelectedFace();
    op.size = textSize_;
    op.underline = underline_;
    op.align = align_;
    op.width = w;
    op.textColor = textColor_;
  }
}

// --- Lines and shapes ------------------------------------------------------------

void PdfWriter::SetLineColor(double r, double g, double b) {
  if (Finite("SetLineColor", {r, g, b})) lineColor_ = {r, g, b};
}

void PdfWriter::SetLineWidth(double width) {
  if (!Finite("SetLineWidth", {width * scale_})) return;
  if (width >= 0) lineWidth_ = width * scale_;
}

void PdfWriter::SetLineDash(double dash, double gap) {
  if (!Finite("SetLineDash", {dash * scale_, gap * scale_})) return;
  if (dash < 0 || gap < 0) return;
  if (dash == 0 && gap == 0) {
    dash_.clear();
  } else {
    dash_ = {dash * scale_, gap * scale_};
  }
}

void PdfWriter::SetLineDashEx(std::string_view pattern) {
  std::vector<double> values;
  bool any = false;
  for (const std::string& part : Split(pattern, " ")) {
    if (part.empty()) continue;
    double v = 0;
    if (!ParseDecimal(part, v) || v < 0) return;  // not a pattern: unchanged
    values.push_back(v * scale_);
    any = any || v > 0;
  }
  if (!any) {
    dash_.clear();
    return;
  }
  for (double v : values) {
    if (!Finite("SetLineDashEx", {v})) return;
  }
  dash_ = std::move(values);
}

void PdfWriter::SetFillColor(double r, double g, double b) {
  if (!Finite("SetFillColor", {r, g, b})) return;
  fillColor_ = {r, g, b};
  fillPattern_ = 0;
}

PdfOp& PdfWriter::RecordShape(PdfOpKind kind, std::vector<PdfSegment> path, int32_t option) {
  PdfOp& op = Record(kind);
  op.option = option;
  op.path = std::move(path);
  return op;
}

void PdfWriter::DrawLine(double x1, double y1, double x2, double y2) {
  const double s = scale_;
  if (!Finite("DrawLine", {x1 * s, y1 * s, x2 * s, y2 * s})) return;
  PdfOp& op = Record(PdfOpKind::Line);
  op.x = x1 * s;
  op.y = y1 * s;
  op.x2 = x2 * s;
  op.y2 = y2 * s;
  op.path = {Seg(PdfSegment::Type::Move, {op.x, op.y}),
             Seg(PdfSegment::Type::Line, {op.x2, op.y2})};
}

void PdfWriter::DrawBox(double left, double top, double width, double height, int32_t option) {
  const double s = scale_, l = left * s, t = top * s, w = width * s, h = height * s;
  if (!Finite("DrawBox", {l, t, w, h})) return;
  PdfOp& op =
      RecordShape(PdfOpKind::Box,
                  {Seg(PdfSegment::Type::Move, {l, t}), Seg(PdfSegment::Type::Line, {l + w, t}),
                   Seg(PdfSegment::Type::Line, {l + w, t + h}),
                   Seg(PdfSegment::Type::Line, {l, t + h}), Seg(PdfSegment::Type::Close)},
                  option);
  op.x = l;
  op.y = t;
  op.w = w;
  op.h = h;
}

void PdfWriter::DrawCircle(double x, double y, double radius, int32_t option) {
  const double s = scale_, cx = x * s, cy = y * s, r = radius * s;
  if (!Finite("DrawCircle", {cx, cy, r})) return;
  PdfOp& op = RecordShape(PdfOpKind::Circle, ArcPath(cx, cy, r, r, 0, 360, false, option), option);
  op.x = cx;
  op.y = cy;
  op.w = op.h = 2 * r;
}

void PdfWriter::DrawEllipse(double x, double y, double width, double height, int32_t option) {
  const double s = scale_, cx = x * s, cy = y * s, w = width * s, h = height * s;
  if (!Finite("DrawEllipse", {cx, cy, w, h})) return;
  PdfOp& op =
      RecordShape(PdfOpKind::Ellipse, ArcPath(cx, cy, w / 2, h / 2, 0, 360, false, option), option);
  op.x = cx;
  op.y = cy;
  op.w = w;
  op.h = h;
}

void PdfWriter::DrawArc(double x, double y, double radius, double start, double end, int32_t pie,
                        int32_t option) {
  DrawEllipticArc(x, y, 2 * radius, 2 * radius, start, end, pie, option);
}

void PdfWriter::DrawEllipticArc(double x, double y, double width, double height, double start,
                                double end, int32_t pie, int32_t option) {
  const double s = scale_, cx = x * s, cy = y * s, w = width * s, h = height * s;
  if (!Finite("DrawArc", {cx, cy, w, h, start, end})) return;
  PdfOp& op = RecordShape(PdfOpKind::Arc,
                          ArcPath(cx, cy, w / 2, h / 2, start, end, pie != 0, option), option);
  op.x = cx;
  op.y = cy;
  op.w = w;
  op.h = h;
  op.angle = start;
  op.angle2 = end;
  op.pie = pie != 0;
}

void PdfWriter::StartPath(double x, double y) {
  if (!Finite("StartPath", {x * scale_, y * scale_})) {
    path_.clear();
    pathOpen_ = false;
    return;
  }
  pathPoint_ = {x * scale_, y * scale_};
  path_ = {Seg(PdfSegment::Type::Move, pathPoint_)};
  pathOpen_ = true;
}

void PdfWriter::AddLineToPath(double x, double y) {
  if (!pathOpen_ || !Finite("AddLineToPath", {x * scale_, y * scale_})) return;
  pathPoint_ = {x * scale_, y * scale_};
  path_.push_back(Seg(PdfSegment::Type::Line, pathPoint_));
}

void PdfWriter::AddArcToPath(double cx, double cy, double angle) {
  if (!pathOpen_ || !Finite("AddArcToPath", {cx * scale_, cy * scale_, angle})) return;
  const double x = cx * scale_, y = cy * scale_;
  const double dx = pathPoint_.x - x, dy = pathPoint_.y - y;
  const double r = std::hypot(dx, dy);
  if (r == 0 || angle == 0) return;
  // Angle of the current point, 0 at 12 o'clock, clockwise on the page.
  const double start = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
  AppendArc(path_, x, y, r, r, start, angle);
  pathPoint_ = path_.back().p[2];
}

void PdfWriter::ClosePath() {
  if (!pathOpen_) return;
  path_.push_back(Seg(PdfSegment::Type::Close));
  pathPoint_ = path_.front().p[0];
}

void PdfWriter::DrawPath(int32_t option) {
  if (!pathOpen_) return;
  RecordShape(PdfOpKind::Path, std::move(path_), option);
  path_.clear();
  pathOpen_ = false;
}

// --- Pictures ----------------------------------------------------------------------

int32_t PdfWriter::AddImageFromStream(std::string_view data, int32_t) {
  Image img;
  img.data = std::string(data);
  if (!pdf::PrepareImage(img.data, img.png, img.width, img.height)) return 0;
  images_.push_back(std::move(img));
  return static_cast<int32_t>(images_.size());
}

void PdfWriter::SelectImage(int32_t imageId) {
  if (imageId >= 1 && imageId <= static_cast<int32_t>(images_.size())) image_ = imageId;
}

void PdfWriter::DrawImage(double left, double top, double width, double height) {
  const double s = scale_, l = left * s, t = top * s, w = width * s, h = height * s;
  if (!Finite("DrawImage", {l, t, w, h})) return;
  if (image_ == 0) return;
  PdfOp& op = Record(PdfOpKind::Image);
  op.x = l;
  op.y = t;
  op.w = w;
  op.h = h;
  op.image = image_;
}

void PdfWriter::MultiplyScale(double factor) {
  if (!std::isfinite(factor) || factor <= 0) factor = kMinScale;
  const double next = scale_ * factor;
  if (std::isfinite(next) && next > 0) scale_ = next;
}

}  // namespace karvelo
