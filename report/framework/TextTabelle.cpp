/*
 * Looks a text up without holding the mutex; a miss takes it to search and extend the list of
 * missing ids, which FehlendeTexte later swaps out under the same lock.
 */
#include "report/framework/TextTabelle.h"

#include <algorithm>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"

std::string TTextTabelle::Text(int32_t Id) {
  std::string t = GetStringFromResource(Id, karvelo::Textsprache());
  if (!t.empty()) return t;
  {
    std::lock_guard lock(Schloss);
    if (std::find(Fehlend.begin(), Fehlend.end(), Id) == Fehlend.end()) Fehlend.push_back(Id);
  }
  return "[" + std::to_string(Id) + "]";
}

std::vector<int32_t> TTextTabelle::FehlendeTexte() {
  std::lock_guard lock(Schloss);
  std::vector<int32_t> v;
  v.swap(Fehlend);
  return v;
}
