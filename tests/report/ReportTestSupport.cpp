#include "tests/report/ReportTestSupport.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace karvelo::test {

TempFolder::TempFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "karvelo-report-XXXXXX").string();
  if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  path_ = tmpl;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string RunPoppler(const std::string& tool, const std::string& args,
                       const std::filesystem::path& file) {
  // The file name is quoted for the shell; the tests make it themselves.
  std::string quoted = "'";
  for (char c : file.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  const std::string cmd = tool + " " + args + " " + quoted + (tool == "pdftotext" ? " -" : "") + " 2>/dev/null";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return out;
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

std::vector<const PdfOp*> TextOps(const PdfPage& page) { return OpsOf(page, PdfOpKind::Text); }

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

}  // namespace karvelo::test
