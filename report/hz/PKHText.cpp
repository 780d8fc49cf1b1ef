/*
 * Forwards text lookups and the missing-id query to one table.
 */
#include "report/hz/PKHText.h"

#include "report/framework/TextTabelle.h"

namespace {

TTextTabelle& Tabelle() {
  // Shared, so misses in PKHText reach PKHFehlendeTexte; built on first use.
  static TTextTabelle t;
  return t;
}

}  // namespace

std::string PKHText(int32_t Id) { return Tabelle().Text(Id); }

std::vector<int32_t> PKHFehlendeTexte() { return Tabelle().FehlendeTexte(); }
