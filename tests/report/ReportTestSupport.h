#pragma once
// Helpers of the report tests: a private folder, running the poppler tools
// on a written file, and finding recorded operations.

#include <filesystem>
#include <string>
#include <vector>

#include "report/PdfWriter.h"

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

// Output of a poppler tool ("pdfinfo", "pdffonts", "pdftotext") run on a
// file; `args` are fixed options placed before the file name.
std::string RunPoppler(const std::string& tool, const std::string& args,
                       const std::filesystem::path& file);

// Runs of blanks reduced to one blank.
std::string Squeezed(const std::string& text);

// The text operations of a page, in drawing order.
std::vector<const PdfOp*> TextOps(const PdfPage& page);
// The first text operation whose text equals `text`, or nullptr.
const PdfOp* FindText(const PdfPage& page, const std::string& text);
// Operations of a kind.
std::vector<const PdfOp*> OpsOf(const PdfPage& page, PdfOpKind kind);

}  // namespace karvelo::test
