#pragma once
// Helpers of the report tests: a private folder, the stored test projects,
// running the poppler tools on a written file, and finding recorded
// operations.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "report/PdfWriter.h"
#include "tests/support/TestSupport.h"

class TFertigteilHZ;

namespace karvelo {
class Dokument;
enum class BerichtArt : int32_t;
}  // namespace karvelo

namespace karvelo::test {

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Opens the example project tests/data/beispiele/<datei> into `d` and
// chooses every panel and every part for printing, as "Alle Platten" and
// "Alle Details" of the print selection choose them.
::testing::AssertionResult BeispielZumDrucken(const std::string& datei, Dokument& d);

// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// Opens the test project stored in `datei` into `d`; true when it reads
// without error. With KARVELO_GOLDEN_UPDATE set, the file is first made
// again by `fuellen` on a fresh document (review the diff and commit it).
bool ProjektLaden(const std::string& datei, const std::function<void(Dokument&)>& fuellen,
                  Dokument& d);

// Output of a poppler tool ("pdfinfo", "pdffonts", "pdftotext") run on a
// file; `args` are fixed options placed before the file name.
std::string RunPoppler(const std::string& tool, const std::string& args,
                       const std::filesystem::path& file);

// What a poppler tool ("pdfinfo", "pdffonts", "pdftotext", "pdftoppm") prints
// on its error stream for the file: warnings and errors; empty for a
// well-formed file.
std::string PopplerComplaints(const std::string& tool, const std::filesystem::path& file);

// What "qpdf --check" reports on the file (its structure: duplicated keys,
// broken cross references, streams that do not decode); empty for a clean
// file.
std::string QpdfComplaints(const std::filesystem::path& file);

// One page rendered by pdftoppm in grey: one byte per pixel, 0 black to 255
// white; empty when the page could not be rendered.
struct GreyPage {
  int width = 0, height = 0;
  double dpi = 0;
  std::string pixels;
  // The pixel at a page position in mm from the top-left corner; -1 outside.
  int At(double xMm, double yMm) const;
};
GreyPage RenderGrey(const std::filesystem::path& file, int page, int dpi);

// The report `art` of `d` with only the sections `abschnitte` chosen,
// written through the report's entry point in the language `sprache`
// (karvelo::kDeutsch or kEnglisch) into `ordner`, and read back page by page
// with "pdftotext -layout". Fails the test (and returns no page) when the
// report is not written.
std::vector<std::string> BerichtSeiten(const Dokument& d, BerichtArt art,
                                       const std::vector<int32_t>& abschnitte, int32_t sprache,
                                       const std::filesystem::path& ordner);

// The value of a field ("Pages", "Title", ...) in pdfinfo's output, or
// "<missing>".
std::string InfoField(const std::string& info, const std::string& field);

// The rows of pdffonts' table for the file, its two header lines left out.
std::vector<std::string> FontRows(const std::filesystem::path& file);

// The text operations of a page, in drawing order.
std::vector<const PdfOp*> TextOps(const PdfPage& page);
// The first text operation whose text equals `text`, or nullptr.
const PdfOp* FindText(const PdfPage& page, const std::string& text);
// Operations of a kind.
std::vector<const PdfOp*> OpsOf(const PdfPage& page, PdfOpKind kind);
// Whether a box is the white ground a dimension number stands on (a white
// box filled without outline drawn right before its text).
bool Textgrund(const PdfPage& page, const PdfOp* box);

// Unsymmetric loads typed on the pair whose first part is `erste`: per part
// its dead load, wind pressure and wind suction (kN); `gespiegelt` gives the
// first part the second's and the second the first's.
void PaarLasten(TFertigteilHZ& p, int32_t erste, const float (&l)[2][3], bool gespiegelt = false);

}  // namespace karvelo::test
