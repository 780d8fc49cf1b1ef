#pragma once
// cairo side of the PDF writer: turns the recorded pages into a PDF file
// and probes pictures. Nothing outside the writer includes this.

#include <cstdint>
#include <string>

#include "report/PdfWriter.h"

namespace karvelo::pdf {

// The whole document as PDF bytes. False with `error` filled on any
// failure; never throws.
bool EmitDocument(const PdfWriter& writer, std::string& bytes, std::string& error);

// True when the bytes are a PNG or JPEG picture that decodes; tells which and
// its size in pixels. The bytes are kept as they are.
bool PrepareImage(const std::string& data, bool& png, int32_t& width, int32_t& height);

}  // namespace karvelo::pdf
