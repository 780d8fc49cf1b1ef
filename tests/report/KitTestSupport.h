#pragma once
// Fixture and helpers of the drawing-kit tests: a report document with its
// fonts on a recording writer, a fresh page per case, the outline of a
// recorded shape, and keeping a written sheet for looking at.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "report/PdfWriter.h"
#include "report/framework/PdfDokument.h"
#include "tests/support/TestSupport.h"

namespace karvelo::test {

class KitTest : public GlobalsTest {
 protected:
  KitTest() { doc_.DokumentBeginnen(qp_); }
  // A fresh page for the next case (the drawing state carries over).
  void Neu() { qp_.NewPage(); }
  const PdfPage& Seite() const { return qp_.Page(qp_.CurrentPage()); }

  PdfWriter qp_;
  TPdfDokument doc_;
};

// Extent of a recorded outline (every point of its path, Bézier control
// points included), page mm.
struct Rahmen {
  double links = 0, oben = 0, rechts = 0, unten = 0;
};
Rahmen Umriss(const PdfOp& op);

// Copies a written PDF into the folder named by the environment variable
// KARVELO_REPORT_SHEETS, when it is set, for looking at its pages.
void SheetAufheben(const std::filesystem::path& pdf);
// The same under another file name there.
void SheetAufheben(const std::filesystem::path& pdf, const std::string& name);

}  // namespace karvelo::test
