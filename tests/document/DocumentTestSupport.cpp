/*
 * Gives tests a temporary folder of their own and byte-exact reading and writing of whole files.
 */
#include "tests/document/DocumentTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace karvelo::test {

TempOrdner::TempOrdner() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "karvelo-doc-XXXXXX").string();
  // mkdtemp fills in the six X in place, hence the writable buffer.
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  pfad_ = tmpl;
}

TempOrdner::~TempOrdner() {
  std::error_code ec;
  // A folder left without write permission could not be emptied; ec keeps errors from throwing out
  // of the destructor.
  std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(pfad_, ec);
}

std::string DateiLesen(const std::string& pfad) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void DateiSchreiben(const std::string& pfad, const std::string& bytes) {
  std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace karvelo::test
