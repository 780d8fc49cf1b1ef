#include "tests/report/KitTestSupport.h"

#include <algorithm>
#include <cstdlib>

namespace karvelo::test {

Rahmen Umriss(const PdfOp& op) {
  Rahmen r;
  bool erster = true;
  for (const PdfSegment& s : op.path) {
    const int n = s.type == PdfSegment::Type::Curve ? 3 : s.type == PdfSegment::Type::Close ? 0 : 1;
    for (int i = 0; i < n; ++i) {
      const PdfPoint& p = s.p[i];
      if (erster) {
        r = {p.x, p.y, p.x, p.y};
        erster = false;
      }
      r.links = std::min(r.links, p.x);
      r.rechts = std::max(r.rechts, p.x);
      r.oben = std::min(r.oben, p.y);
      r.unten = std::max(r.unten, p.y);
    }
  }
  return r;
}

void SheetAufheben(const std::filesystem::path& pdf) { SheetAufheben(pdf, pdf.filename()); }

void SheetAufheben(const std::filesystem::path& pdf, const std::string& name) {
  const char* ordner = std::getenv("KARVELO_REPORT_SHEETS");
  if (ordner == nullptr || *ordner == '\0') return;
  std::error_code ec;
  std::filesystem::create_directories(ordner, ec);
  std::filesystem::copy_file(pdf, std::filesystem::path(ordner) / name,
                             std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace karvelo::test
