/*
 * Supports the report tests by preparing documents, having reports written to disk and reading the
 * results back. Projects go from file bytes through Dokument::AusText, and a report is written as
 * a PDF into a folder given by the caller. The reading helpers build shell commands around poppler
 * tools or qpdf, and Output captures what those print as one string, which is then split into
 * pages, rows, fields or pixels. A separate group works on the operations recorded in a PdfPage,
 * without any file.
 */
#include "tests/report/ReportTestSupport.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "core/Einstellungen.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/Druckauswahl.h"
#include "model/panel/FertigteilHZ.h"
#include "report/Berichte.h"
#include "tests/support/TestSupport.h"

namespace karvelo::test {

TempFolder::TempFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "karvelo-report-XXXXXX").string();
  // mkdtemp overwrites the XXXXXX in the buffer with the name it chose, so path_ can only be taken
  // from tmpl after this call.
  if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  path_ = tmpl;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // With the error_code overload a failed removal is not thrown, which would end the program from
  // inside a destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

::testing::AssertionResult BeispielZumDrucken(const std::string& datei, Dokument& d) {
  const std::string bytes = ReadFile(TestDataDir() + "/beispiele/" + datei);
  // ReadFile gives an empty string for an unreadable file and for an empty one, so both end here.
  if (bytes.empty()) return ::testing::AssertionFailure() << datei << " cannot be read";
  const DateiErgebnis e = d.AusText(bytes);
  if (!e.Ok()) return ::testing::AssertionFailure() << datei << ": " << e.Meldung;
  for (auto& p : d.FT.Objekte) {
    p->Drucken = true;
    // Both ends of the range belong to it, so the part kDZu2 is flagged as well.
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r)
      p->Bauteil(r).Drucken = true;
  }
  for (auto& p : d.FE.Objekte) {
    p->Drucken = true;
    for (auto& a : p->PKE) a->Drucken = true;
  }
  for (auto& p : d.FM.Objekte) p->Drucken = true;
  return ::testing::AssertionSuccess();
}

bool ProjektLaden(const std::string& datei, const std::function<void(Dokument&)>& fuellen,
                  Dokument& d) {
  // Only the variable's presence counts; even an empty value rewrites the file.
  if (std::getenv("KARVELO_GOLDEN_UPDATE") != nullptr) {
    Dokument neu;
    fuellen(neu);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ReadFile opens the same file below.
    std::ofstream(datei, std::ios::binary) << neu.DateiText();
  }
  return d.AusText(ReadFile(datei)).Ok();
}

namespace {

// The file name quoted for the shell; the tests make it themselves.
std::string Quoted(const std::filesystem::path& file) {
  std::string quoted = "'";
  // A single quote cannot stand inside a single-quoted shell word, so it closes the word, adds an
  // escaped quote and reopens: it's becomes 'it'\''s'.
  for (char c : file.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Returns the command's stdout. A failed popen gives an empty string, and the exit status is
// dropped, so callers judge by the text alone. Appending by length keeps zero bytes, which
// RenderGrey needs for black pixels.
std::string Output(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return out;
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

}  // namespace

std::vector<std::string> BerichtSeiten(const Dokument& d, BerichtArt art,
                                       const std::vector<int32_t>& abschnitte, int32_t sprache,
                                       const std::filesystem::path& ordner) {
  const BerichtAngabe& b = Bericht(art);
  std::vector<bool> wahl(static_cast<std::size_t>(b.Abschnitte), false);
  // With three sections, {0, 2} gives true, false, true; at() throws for an index outside the
  // report's sections.
  for (const int32_t a : abschnitte) wahl.at(static_cast<std::size_t>(a)) = true;
  const auto pdf = ordner / std::string(b.DateiName);
  Programmeinstellungen einstellungen = ScopedGlobals::Settings();
  einstellungen.Sprache = sprache;
  std::vector<std::string> meldungen;
  const bool ok = b.Einstieg(
      d, wahl, pdf.string(), [&](const std::string& m) { meldungen.push_back(m); }, einstellungen,
      nullptr);
  EXPECT_TRUE(ok) << Join(meldungen, "\n");
  // EXPECT_TRUE records the failure but does not leave the function, so the return is needed to
  // avoid reading a report that was not written.
  if (!ok) return {};
  std::vector<std::string> seiten = Split(RunPoppler("pdftotext", "-layout", pdf), "\f");
  // The text ends with a page break.
  if (!seiten.empty() && TrimBlanks(seiten.back()).empty()) seiten.pop_back();
  return seiten;
}

std::string RunPoppler(const std::string& tool, const std::string& args,
                       const std::filesystem::path& file) {
  // pdftotext needs "-" as its output name to write to stdout. The options in args go to the shell
  // unquoted, so it splits them at blanks.
  return Output(tool + " " + args + " " + Quoted(file) + (tool == "pdftotext" ? " -" : "") +
                " 2>/dev/null");
}

std::string PopplerComplaints(const std::string& tool, const std::filesystem::path& file) {
  // Text and pictures go to stdout and are dropped; only the error stream is kept.
  const std::string out = tool == "pdftotext" ? " -" : "";
  const std::string opts = tool == "pdftoppm" ? " -r 20" : "";
  // The order of the redirections matters: stderr is first pointed at the pipe, then stdout alone
  // goes to /dev/null. Swapped, both would be dropped.
  return Output(tool + opts + " " + Quoted(file) + out + " 2>&1 >/dev/null");
}

std::string QpdfComplaints(const std::filesystem::path& file) {
  // Run again for its report only when the quiet run does not end with 0
  // (warnings end with 3, errors with 2); a missing qpdf says so too.
  const std::string q = Quoted(file);
  // The closing echo makes the result non-empty for every failed check, even when grep filters out
  // all other lines.
  return Output("qpdf --check " + q + " >/dev/null 2>&1 || { qpdf --check " + q +
                " 2>&1 | grep -v '^checking \\|^PDF Version\\|^File is not'; echo qpdf failed; }");
}

std::string InfoField(const std::string& info, const std::string& field) {
  // The name must begin a line, so "size" does not match "Page size:". It enters the pattern
  // unescaped, so regex characters in it keep their special meaning.
  const std::regex r("(^|\n)" + field + ":[ ]+([^\n]*)");
  std::smatch m;
  return std::regex_search(info, m, r) ? m[2].str() : std::string("<missing>");
}

std::vector<std::string> FontRows(const std::filesystem::path& file) {
  std::istringstream zeilen(RunPoppler("pdffonts", "", file));
  std::string z;
  std::getline(zeilen, z);
  std::getline(zeilen, z);
  std::vector<std::string> rows;
  while (std::getline(zeilen, z)) {
    if (!z.empty()) rows.push_back(z);
  }
  return rows;
}

GreyPage RenderGrey(const std::filesystem::path& file, int page, int dpi) {
  const std::string n = std::to_string(page);
  const std::string pgm = Output("pdftoppm -gray -r " + std::to_string(dpi) + " -f " + n + " -l " +
                                 n + " " + Quoted(file) + " 2>/dev/null");
  GreyPage g;
  int w = 0, h = 0, max = 0, used = 0;
  // %n stores the characters read so far and is not counted in the result, hence 3. A maximum of
  // 255 means one byte per pixel, which the size check and At rely on.
  if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &w, &h, &max, &used) != 3 || max != 255) return g;
  // For the header "P5", "20 30", "255" on three lines, used is 12 and the pixels start at 13, so
  // at least 613 bytes are needed.
  const auto start = static_cast<std::size_t>(used) + 1;  // one blank after the header
  if (w <= 0 || h <= 0 ||
      pgm.size() < start + static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
    return g;
  g.width = w;
  g.height = h;
  g.dpi = dpi;
  g.pixels = pgm.substr(start, static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  return g;
}

int GreyPage::At(double xMm, double yMm) const {
  // Millimetres become pixels through inches: 50.8 mm at 100 dpi is pixel 200.
  const auto x = static_cast<long>(xMm / 25.4 * dpi), y = static_cast<long>(yMm / 25.4 * dpi);
  // A page that failed to render has width and height 0, so every position gives -1 and pixels is
  // not touched.
  if (x < 0 || y < 0 || x >= width || y >= height) return -1;
  // Without the unsigned cast, white (255) would read as -1 where char is signed, the same as a
  // position outside.
  return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y * width + x)]);
}

std::vector<const PdfOp*> TextOps(const PdfPage& page) { return OpsOf(page, PdfOpKind::Text); }

// The pointer refers into page.ops, so it holds only while the page lives and its operations are
// not changed.
const PdfOp* FindText(const PdfPage& page, const std::string& text) {
  for (const PdfOp& op : page.ops)
    if (op.kind == PdfOpKind::Text && op.text == text) return &op;
  return nullptr;
}

std::vector<const PdfOp*> OpsOf(const PdfPage& page, PdfOpKind kind) {
  std::vector<const PdfOp*> out;
  for (const PdfOp& op : page.ops)
    if (op.kind == kind) out.push_back(&op);
  return out;
}

bool Textgrund(const PdfPage& page, const PdfOp* box) {
  if (box == nullptr || box->kind != PdfOpKind::Box || box->option != 1 ||
      !(box->fillColor == PdfColor{1, 1, 1})) {
    return false;
  }
  const PdfOp* first = page.ops.data();
  // The index comes from pointer subtraction, so box must point into this page's own ops, as the
  // pointers from OpsOf do; a copied operation would not work.
  const auto i = static_cast<std::size_t>(box - first);
  return i + 1 < page.ops.size() && page.ops[i + 1].kind == PdfOpKind::Text;
}

void PaarLasten(TFertigteilHZ& p, int32_t erste, const float (&l)[2][3], bool gespiegelt) {
  p.SetLastenSymmetrisch(false);
  for (int32_t i = 0; i < 2; ++i) {
    TBauteil& t = p.Bauteil(erste + i);
    // With l = {{1, 2, 3}, {4, 5, 6}} and gespiegelt set, part erste gets 4, 5, 6 and part erste +
    // 1 gets 1, 2, 3.
    const float(&w)[3] = l[gespiegelt ? 1 - i : i];
    t.SetDrucklast(w[0]);
    t.SetWindDruck(w[1]);
    t.SetWindsog(w[2]);
  }
}

}  // namespace karvelo::test
