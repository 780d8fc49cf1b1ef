#pragma once
// The proofs section of the anchor-channel report end to end: written for
// every member of a project and read back with the poppler tools.

#include <functional>
#include <string>

namespace karvelo {
class Dokument;
}

namespace karvelo::test {

// Marks every member of `d` printed and writes the report's proofs section in
// German, then in English, each checked on reading back: no message, the
// pages the page plan counts for the proofs, every font embedded, then
// `pruefen` on the text (blanks squeezed) in the language it was written in,
// then no text id missing. KARVELO_REPORT_SHEETS keeps the files as
// <name>_de.pdf and <name>_en.pdf.
void VKANachweiseLesen(Dokument& d, const std::string& name,
                       const std::function<void(const std::string& text, bool englisch)>& pruefen);

}  // namespace karvelo::test
