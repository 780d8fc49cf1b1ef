#pragma once
// The PDF writer every report draws on. It offers exactly the drawing
// operations the reports use, in the page model the reports think in:
// millimetres from the top-left page corner, y growing downwards, A4 portrait
// (210 x 297) and A4 landscape (297 x 210).
//
// Every page is recorded as a display list of resolved operations (positions
// and lengths already in page millimetres, styles copied into each operation)
// and drawn onto a cairo PDF surface. Tests read the display list directly
// (Pages(), CapturedPage()); nothing else in the program sees cairo.
//
// What becomes of a page once it is finished (two pages later; the page
// before the current one stays for CapturePageEx of the last page) is the
// writer's page keeping: by default every page is kept until SaveToFile
// draws them all. A report's file is streamed instead: its finished pages
// are drawn into the file being built and dropped, so memory does not grow
// with the document. A layout dry run that only counts pages keeps nothing.
//
// Conventions the callers rely on:
// - MultiplyScale multiplies every later coordinate, length, radius, box,
//   line width and dash length (never the text size in points) until
//   SetMeasurementUnits resets the scale to 1. Widths and dashes are turned
//   into page millimetres when they are set.
// - GetTextWidth / GetTextHeight answer in the current scaled units. A text's
//   width is the sum of its glyphs' advance widths (no kerning) in the FreeType
//   face the text is drawn with; the height of a text line is
//   (ascent - descent) x size.
// - State (font, size, underline, colours, alignment, line width and dash,
//   fill, selected image, scale) persists across calls and across NewPage.
// - Draw options: 0 outline, 1 fill, 2 fill and outline.
// - Angles are degrees. Arcs count 0 at 12 o'clock and run clockwise on the
//   page; rotated text turns counter-clockwise on the page (90 reads upwards).
// - An operation that receives a number that is not finite is dropped and
//   counted (DroppedOps), never drawn.
// - Fonts: "Arial", "Arial [Bold]", "Arial [Italic]" are Liberation Sans
//   Regular, Bold and Italic as fontconfig finds them, embedded as subsets.
//   "Symbol" and "Symbol [Bold]" draw the Latin letters of the Symbol encoding
//   as the Greek letters they stand for (a -> alpha, g -> gamma, D -> Delta,
//   ...) in Liberation Sans of the same weight.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileUtil.h"
#include "core/Fortschritt.h"

namespace karvelo {

struct PdfColor {
  double r = 0, g = 0, b = 0;  // each 0..1
  bool operator==(const PdfColor&) const = default;
};

struct PdfPoint {
  double x = 0, y = 0;  // page mm, y down
};

// One piece of a resolved outline in page mm.
struct PdfSegment {
  enum class Type { Move, Line, Curve, Close };
  Type type = Type::Move;
  PdfPoint p[3];  // Move/Line: p[0]; Curve: control points p[0], p[1], end p[2]
};

enum class PdfFace : int32_t { Regular = 0, Bold = 1, Italic = 2 };

enum class PdfOpKind { Text, Line, Box, Circle, Ellipse, Arc, Path, Image };

// One recorded drawing operation; all geometry in page millimetres.
struct PdfOp {
  PdfOpKind kind = PdfOpKind::Line;
  // Text: left end of the baseline (alignment already applied).
  // Line: start point. Box, Image: top-left corner. Circle, Ellipse, Arc: centre.
  double x = 0, y = 0;
  double x2 = 0, y2 = 0;         // Line: end point
  double w = 0, h = 0;           // Box, Image: size; Circle, Ellipse, Arc: full width and height
  double angle = 0;              // Text: rotation in degrees; Arc: start angle
  double angle2 = 0;             // Arc: end angle as given
  int32_t option = 0;            // 0 outline, 1 fill, 2 fill and outline
  bool pie = false;              // Arc: closed through the centre
  std::vector<PdfSegment> path;  // the outline that is painted (every shape kind)

  // Text
  std::string text;  // UTF-8 as drawn (Symbol letters already Greek)
  int32_t font = 0;  // font id the caller selected (0 = none)
  PdfFace face = PdfFace::Regular;
  double size = 0;  // points
  bool underline = false;
  int32_t align = 0;  // 0 left, 1 centred, 2 right, as set when drawn
  double width = 0;   // advance width of the text in page mm
  PdfColor textColor;

  int32_t image = 0;  // Image: picture id

  // Stroke and fill state when the operation was recorded (page mm).
  PdfColor lineColor;
  double lineWidth = 0;
  std::vector<double> dash;  // on/off lengths; empty = solid
  PdfColor fillColor;
  int32_t fillPattern = 0;  // captured page id of the fill pattern; 0 = colour
};

// A text box whose wrapped text did not fit: the lines past the box's
// height were not drawn.
struct PdfCutText {
  double left = 0, top = 0, width = 0, height = 0;  // the box, page mm
  std::string text;                                 // the whole text as drawn
  int32_t drawn = 0, lines = 0;                     // lines drawn, lines wrapped
};

struct PdfPage {
  double width = 210, height = 297;  // mm
  std::vector<PdfOp> ops;
  std::vector<PdfCutText> cuts;  // text boxes that dropped lines, in drawing order
};

// The document information written with the file.
struct PdfDocumentInfo {
  std::string title;
  std::string author;
  std::string creator;       // empty: "KARVELOstructor" and the program version
  std::string creationDate;  // "YYYY-MM-DDThh:mm:ss" with optional zone; empty: the time of saving
};

namespace pdf {
class DocumentStream;
}
class AtomicFile;

class PdfWriter {
 public:
  // A new document with one empty A4 portrait page, units mm, origin top-left.
  PdfWriter();
  ~PdfWriter();

  // --- Page keeping -------------------------------------------------------------
  // Every page is kept until the writer is freed (the default): Pages() and
  // Page() give all of them, SaveToFile may be called more than once.
  // Count only: nothing drawn is recorded (no ops, no cut notes); the pages
  // are counted and their sizes followed, for a layout dry run. From here on.
  void CountPagesOnly();
  // Finished pages are drawn into a temporary file beside `fileName` and
  // dropped; SaveToFile(fileName) draws the rest and replaces the file when
  // complete. Pages() then holds only the current page and the one before
  // it; Page() of a dropped page raises. Call before the first page is
  // finished. False (LastError and LastFileError say why) when the file
  // cannot be begun: the folder is missing or may not be written, the target
  // is no regular file, or the disk has no room for the file's first byte.
  // The writer then counts pages only and SaveToFile fails.
  bool StreamPagesTo(const std::string& fileName);
  // Pages dropped so far (written out or only counted).
  int32_t DroppedPages() const { return first_; }

  // --- Long work ------------------------------------------------------------------
  // From here on every NewPage counts a finished page on `progress`
  // (Fortschritt::SeiteFertig) and raises CancelledError there once its user
  // asked the work to stop, before the page is added. SaveToFile then puts
  // no file in place: it fails and the previous file of that name stays as
  // it was. nullptr (the default): nothing is counted.
  void SetProgress(Fortschritt* progress) { progress_ = progress; }
  Fortschritt* Progress() const { return progress_; }
  // A report's page count as a dry run (CountPagesOnly) followed on
  // `progress` from here on, as its counting phase; nullptr counts only.
  void CountPagesOnly(Fortschritt* progress);
  // Begins `phase` (of `total` pages or objects where it has them) on the
  // writer's Fortschritt; nothing without one.
  void BeginPhase(Fortschritt::Phase phase, int32_t total = 0) const {
    if (progress_ != nullptr) progress_->PhaseBeginnen(phase, total);
  }
  // Whether the work was asked to stop (always false without a Fortschritt).
  bool StopRequested() const { return progress_ != nullptr && progress_->AbbruchVerlangt(); }

  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;

  // --- Page model -----------------------------------------------------------
  // Millimetres (every value is taken as 1, the only unit the reports use);
  // resets the scale to 1.
  void SetMeasurementUnits(int32_t units);
  // Top-left origin, y down (every value is taken as 1).
  void SetOrigin(int32_t origin);
  // "A4" or "A4 Landscape" (case-insensitive); other names change nothing.
  void SetPageSize(std::string_view name);
  // Appends a page of the current page's size, makes it current; its number.
  int32_t NewPage();
  int32_t PageCount() const;
  // Takes page `page` (1-based) out of the page sequence as a captured page
  // and returns its id (> 0). 0 when the document has fewer than two pages or
  // the number is not a page.
  int32_t CapturePageEx(int32_t page, int32_t options);
  void NewTilingPatternFromCapturedPage(std::string_view name, int32_t capturedId);
  // Later fills paint the named pattern (tiled from the captured page) until
  // SetFillColor; an unknown name changes nothing.
  void SetFillTilingPattern(std::string_view name);
  // Pages, fonts and pictures are written compressed (the PDF surface always
  // compresses; the call is kept for the reports' file sequence).
  void CompressContent();
  // Title, author, creator and creation date of the file.
  void SetDocumentInfo(const PdfDocumentInfo& info) { info_ = info; }
  const PdfDocumentInfo& DocumentInfo() const { return info_; }
  // Writes the document as PDF 1.5 (a temporary file in the target folder
  // renamed over the target when complete). Never throws; false on any
  // failure (also a report font that cannot be found), and the previous
  // file of that name is then untouched. A streamed document is saved once,
  // under any name; a writer that counts pages only never saves.
  bool SaveToFile(const std::string& fileName);

  // --- Fonts and text ---------------------------------------------------------
  // Both return a font id > 0, or 0 for a name the writer does not know. The
  // characters of the subset are accepted and not needed: every font is
  // embedded with the glyphs the document uses.
  int32_t AddTrueTypeSubsettedFont(std::string_view name, std::u32string_view characters,
                                   int32_t options);
  int32_t AddTrueTypeFont(std::string_view name, int32_t options);
  void SelectFont(int32_t fontId);  // an unknown id changes nothing
  void SetTextSize(double points);  // > 0; other values change nothing
  void SetTextUnderline(int32_t on);
  void SetTextColor(double r, double g, double b);
  void SetTextAlign(int32_t align);  // 0 left, 1 centred, 2 right
  void DrawText(double x, double y, std::string_view text);
  // Wraps at blanks (runs of blanks inside a line are kept, the run at a
  // break is dropped), honours line breaks, breaks a word wider than the box
  // by characters; no inner padding; draws only whole lines that fit into
  // the height (a box that drops lines is noted in its page's `cuts`).
  // Option 0 centres the drawn block vertically, any other option puts it at
  // the top. Horizontal placement follows the text alignment.
  void DrawTextBox(double left, double top, double width, double height, std::string_view text,
                   int32_t option);
  void DrawRotatedText(double x, double y, double angle, std::string_view text);
  double GetTextWidth(std::string_view text) const;  // current scaled units
  // The widths of the starts of a text, each followed by `suffix`, in one
  // pass over the text, so that a long text is cut or broken in linear time:
  // ends[k] is the byte offset where the start of k code points ends
  // (ends[0] is 0) and widths[k] is GetTextWidth(text.substr(0, ends[k]) +
  // suffix) to the last bit (advances are whole font units, added up
  // exactly). The widths never decrease. The starts end with the whole text
  // or with the first start wider than `bis`: a text far wider than the
  // room it is cut to costs only the starts up to there.
  struct TextStarts {
    std::vector<std::size_t> ends;
    std::vector<double> widths;
  };
  TextStarts GetTextStartWidths(std::string_view text, std::string_view suffix = {},
                                double bis = std::numeric_limits<double>::infinity()) const;
  // The operation DrawRotatedText(x, y, angle, text) would record now, not
  // recorded (for measuring where its ink will lie before drawing it).
  PdfOp PreviewText(double x, double y, double angle, std::string_view text) const;
  // The number of lines DrawTextBox wraps text into at this width (current
  // scaled units) in the current font and size; each is GetTextHeight high.
  int32_t TextBoxLines(double width, std::string_view text) const;
  double GetTextHeight() const;  // current scaled units

  // --- Lines and shapes --------------------------------------------------------
  void SetLineColor(double r, double g, double b);
  void SetLineWidth(double width);  // >= 0
  // Dashed lines; dash and gap both 0 give solid lines.
  void SetLineDash(double dash, double gap);
  // A pattern of blank-separated lengths ("10 3 1 3"); "" or all zero: solid.
  void SetLineDashEx(std::string_view pattern);
  void SetFillColor(double r, double g, double b);
  void DrawLine(double x1, double y1, double x2, double y2);
  void DrawBox(double left, double top, double width, double height, int32_t option);
  void DrawCircle(double x, double y, double radius, int32_t option);
  // Centre (x, y), full width and height.
  void DrawEllipse(double x, double y, double width, double height, int32_t option);
  // Clockwise from `start` to `end` (equal angles: full circle); `pie` closes
  // through the centre.
  void DrawArc(double x, double y, double radius, double start, double end, int32_t pie,
               int32_t option);
  void DrawEllipticArc(double x, double y, double width, double height, double start, double end,
                       int32_t pie, int32_t option);
  void StartPath(double x, double y);
  void AddLineToPath(double x, double y);
  // From the current point around (cx, cy) by `angle` degrees, positive
  // clockwise on the page.
  void AddArcToPath(double cx, double cy, double angle);
  void ClosePath();
  void DrawPath(int32_t option);

  // --- Pictures ----------------------------------------------------------------
  // PNG or JPEG bytes; a picture id > 0, or 0 when the data cannot be decoded.
  int32_t AddImageFromStream(std::string_view data, int32_t options);
  void SelectImage(int32_t imageId);  // an unknown id changes nothing
  void DrawImage(double left, double top, double width, double height);

  // Multiplies the scale; a factor that is not finite or not above 0 counts
  // as 0.0001.
  void MultiplyScale(double factor);

  // --- Reading back (tests, emission) ------------------------------------------
  // The pages held: all of them unless pages are streamed or only counted
  // (then the first is page DroppedPages() + 1).
  const std::vector<PdfPage>& Pages() const { return pages_; }
  int32_t CurrentPage() const { return first_ + current_ + 1; }
  // 1-based; raises std::out_of_range for a number that is no page or a page
  // no longer held.
  const PdfPage& Page(int32_t number) const;
  const PdfPage* CapturedPage(int32_t id) const;
  int32_t PatternId(std::string_view name) const;  // 0 when not defined
  int32_t DroppedOps() const { return dropped_; }
  const std::vector<std::string>& Notes() const { return notes_; }
  const std::string& LastError() const { return lastError_; }
  // The file's part of the last failure (its kind and the system's error
  // number); kind None when the failure was not the file's (a report font
  // that cannot be found, a drawing error).
  const FileError& LastFileError() const { return lastFileError_; }
  bool Compressed() const { return compress_; }

  double Scale() const { return scale_; }
  int32_t SelectedFont() const { return font_; }
  PdfFace SelectedFace() const;
  bool SelectedSymbol() const;
  double TextSize() const { return textSize_; }
  bool TextUnderline() const { return underline_; }
  int32_t TextAlign() const { return align_; }
  PdfColor TextColor() const { return textColor_; }
  PdfColor LineColor() const { return lineColor_; }
  double LineWidth() const { return lineWidth_; }                // page mm
  const std::vector<double>& LineDash() const { return dash_; }  // page mm
  PdfColor FillColor() const { return fillColor_; }
  int32_t FillPattern() const { return fillPattern_; }
  int32_t SelectedImage() const { return image_; }

  struct Font {
    std::string name;
    PdfFace face = PdfFace::Regular;
    bool symbol = false;
  };
  struct Image {
    std::string data;
    bool png = true;
    int32_t width = 0, height = 0;  // pixels
  };
  const std::vector<Font>& Fonts() const { return fonts_; }
  const std::vector<Image>& Images() const { return images_; }

 private:
  enum class Keeping { All, CountOnly, Stream };
  bool Finite(const char* op, std::initializer_list<double> values);
  PdfOp& Record(PdfOpKind kind);
  PdfOp& RecordShape(PdfOpKind kind, std::vector<PdfSegment> path, int32_t option);
  PdfPage& Current() { return pages_[static_cast<std::size_t>(current_)]; }
  // Drops the pages before the one before the current page (drawn into the
  // stream first when streaming).
  void Release();
  bool SaveStream(const std::string& fileName);
  void RecordText(double x, double y, double angle, std::string_view text);
  // A text operation's fields for a text at (x, y) in page mm as drawn now.
  void FillText(PdfOp& op, double x, double y, double angle, std::string_view text) const;
  // A text wider than the page that runs off it keeps only the characters
  // that can put ink on it, its start moved to the first of them: nothing
  // beyond the page is ever seen, and a text of thousands of characters (a
  // free text of a project file) then costs no more to draw than one across
  // the page. A text no wider than the page is kept whole.
  void AufSeiteBeschraenken(PdfOp& op) const;
  std::string Drawn(std::string_view text) const;  // Symbol letters mapped
  double Width(std::string_view drawnText) const;  // page mm
  // A drawn text's advances in font units, and such a sum in page mm:
  // Width(t) is MmOfUnits(Units(t)).
  double Units(std::string_view drawnText) const;
  double MmOfUnits(double units) const;
  // DrawTextBox's lines of a drawn text at a width in page mm.
  std::vector<std::string> WrapLines(const std::string& drawnText, double widthMm) const;
  double LineHeightMm() const;
  double AscentMm() const;

  std::vector<PdfPage> pages_;  // the pages held, from page first_ + 1
  int32_t first_ = 0;           // pages dropped before them
  Keeping keeping_ = Keeping::All;
  PdfOp scratch_;  // what a count-only writer records into
  std::vector<PdfPage> captured_;
  std::map<std::string, int32_t> patterns_;
  std::vector<Font> fonts_;
  std::vector<Image> images_;
  int32_t current_ = 0;
  double scale_ = 1;
  int32_t font_ = 0;
  double textSize_ = 12;
  bool underline_ = false;
  int32_t align_ = 0;
  PdfColor textColor_;
  PdfColor lineColor_;
  double lineWidth_ = 25.4 / 72;
  std::vector<double> dash_;
  PdfColor fillColor_;
  int32_t fillPattern_ = 0;
  int32_t image_ = 0;
  std::vector<PdfSegment> path_;
  bool pathOpen_ = false;
  PdfPoint pathPoint_;
  bool compress_ = false;
  PdfDocumentInfo info_;
  int32_t dropped_ = 0;
  std::vector<std::string> notes_;
  std::string lastError_;
  FileError lastFileError_;
  Fortschritt* progress_ = nullptr;  // not owned
  // A streamed document: the file being built and the pages drawn into it.
  // Declared last: the stream reads the writer's pictures until it is gone.
  std::string streamTarget_;
  bool streamSaved_ = false;
  std::unique_ptr<AtomicFile> file_;
  std::unique_ptr<pdf::DocumentStream> stream_;
};

}  // namespace karvelo
