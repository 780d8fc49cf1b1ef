/*
 * Keeps one process-wide table of resource names and lends out the bytes behind them. A resource
 * must be registered before it is opened, and each access to the table holds the store's mutex.
 */
#include "core/Resources.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "core/Text.h"

namespace karvelo {
namespace {

struct Store {
  std::mutex mutex;
  std::map<std::string, const ResourceEntry*> byLowerName;
};

// A function-local static is built on first use, so registering works even during static
// initialisation.
Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace

bool RegisterResources(const char* /*bundle*/, const ResourceEntry* entries, std::size_t count) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  for (std::size_t i = 0; i < count; ++i) {
    // Keeps a pointer into entries, not a copy; names differing only in case share one slot and
    // the later one wins.
    store.byLowerName[ToLowerAscii(entries[i].name)] = &entries[i];
  }
  return true;
}

std::string_view OpenResource(std::string_view name) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  auto it = store.byLowerName.find(ToLowerAscii(name));
  if (it == store.byLowerName.end()) {
    throw ResourceError("resource not found: " + std::string(name));
  }
  const ResourceEntry* e = it->second;
  return {reinterpret_cast<const char*>(e->data), static_cast<std::size_t>(e->size)};
}

bool ResourceExists(std::string_view name) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  return store.byLowerName.count(ToLowerAscii(name)) != 0;
}

std::vector<std::string> ResourceNames() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  std::vector<std::string> names;
  names.reserve(store.byLowerName.size());
  for (const auto& [lower, entry] : store.byLowerName) names.emplace_back(entry->name);
  // The map is ordered by lower-case name, while the result is ordered by the name as registered,
  // where "B" sorts before "a".
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace karvelo
