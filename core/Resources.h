#pragma once
// The resource store: files compiled into the program (string table, language
// tables, drawing scripts, pictures, textures), opened by name.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo {

// Layout shared with the generated assembler tables; do not reorder.
struct ResourceEntry {
  const char* name;
  const unsigned char* data;
  unsigned long long size;
};

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Adds a bundle of entries (the entries must outlive the program). Returns
// true; a name already present from another bundle is replaced, so a test may
// register its own version of a resource.
bool RegisterResources(const char* bundle, const ResourceEntry* entries, std::size_t count);

// The bytes of the named resource; the name is compared without regard to
// ASCII case. Raises ResourceError when no resource has that name.
std::string_view OpenResource(std::string_view name);

bool ResourceExists(std::string_view name);

// Every registered name, sorted, as registered (case kept).
std::vector<std::string> ResourceNames();

}  // namespace karvelo
