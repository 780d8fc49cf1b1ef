#include "report/hz/PKHText.h"

#include <algorithm>
#include <mutex>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"

namespace {

std::mutex& Schloss() {
  static std::mutex m;
  return m;
}

std::vector<int32_t>& Fehlend() {
  static std::vector<int32_t> v;
  return v;
}

}  // namespace

std::string PKHText(int32_t Id) {
  std::string t = GetStringFromResource(Id, SpracheOffset);
  if (!t.empty()) return t;
  {
    std::lock_guard lock(Schloss());
    auto& v = Fehlend();
    if (std::find(v.begin(), v.end(), Id) == v.end()) v.push_back(Id);
  }
  return "[" + std::to_string(Id) + "]";
}

std::vector<int32_t> PKHFehlendeTexte() {
  std::lock_guard lock(Schloss());
  std::vector<int32_t> v;
  v.swap(Fehlend());
  return v;
}
