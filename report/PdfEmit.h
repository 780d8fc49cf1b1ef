#pragma once
// libharu side of the PDF writer: turns the recorded pages into a PDF file
// and probes pictures. Nothing outside the writer includes this.

#include <cstdint>
#include <string>

#include "report/PdfWriter.h"

namespace karvelo::pdf {

// The whole document as PDF bytes. False with `error` filled on any libharu
// failure; never throws.
bool EmitDocument(const PdfWriter& writer, std::string& bytes, std::string& error);

// True when the bytes are a PNG or JPEG picture that decodes; tells which and
// its size in pixels. A PNG is replaced by the same picture as plain 8-bit
// RGBA PNG.
bool PrepareImage(std::string& data, bool& png, int32_t& width, int32_t& height);

}  // namespace karvelo::pdf
