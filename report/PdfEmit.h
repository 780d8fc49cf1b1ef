#pragma once
// cairo side of the PDF writer: turns the recorded pages into a PDF file
// and probes pictures. Nothing outside the writer includes this.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "report/PdfWriter.h"

namespace karvelo::pdf {

// A PDF document drawn page by page as the pages come and handed to `sink`
// as cairo writes it (a drawn page is not kept). The pictures and captured
// pages are read from the writer when a page uses them, so the writer must
// outlive the stream. Never throws.
class DocumentStream {
 public:
  // Takes the bytes; false stops the document (a write error).
  using Sink = std::function<bool(std::string_view bytes)>;
  DocumentStream(const PdfWriter& writer, Sink sink);
  // Without Finish, nothing more reaches the sink.
  ~DocumentStream();
  DocumentStream(const DocumentStream&) = delete;
  DocumentStream& operator=(const DocumentStream&) = delete;

  // Draws the next page; false once anything failed (a missing report font,
  // a write error), after which pages are passed over.
  bool Page(const PdfPage& page);
  // Writes the document information and the rest of the file (fonts, page
  // tree, cross-reference table). False with `error` on any failure, also an
  // earlier page's, or without a page.
  bool Finish(const PdfDocumentInfo& info, std::string& error);
  const std::string& Error() const;
  int32_t Pages() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// True when the bytes are a PNG or JPEG picture that decodes; tells which and
// its size in pixels. The bytes are kept as they are.
bool PrepareImage(const std::string& data, bool& png, int32_t& width, int32_t& height);

}  // namespace karvelo::pdf
