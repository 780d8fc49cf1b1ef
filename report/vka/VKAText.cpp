#include "report/vka/VKAText.h"

#include "report/framework/TextTabelle.h"

namespace {

TTextTabelle& Tabelle() {
  static TTextTabelle t;
  return t;
}

}  // namespace

std::string VKAText(int32_t Id) { return Tabelle().Text(Id); }

std::vector<int32_t> VKAFehlendeTexte() { return Tabelle().FehlendeTexte(); }
