#include "dialoglogik/FT_TypLogik.h"

#include "core/Text.h"
#include "model/panel/FertigteilHZ.h"

namespace karvelo {
namespace {

std::string AbViertem(const std::string& typ) {
  return typ.size() > 3 ? typ.substr(3) : std::string();
}

}  // namespace

std::string FT_TypOben(std::string_view code) {
  if (Contains(code, "ZW")) return "ZW";
  if (code.starts_with("Z")) return "ZH";
  if (code == "WA") return "WA";
  return "DS";
}

std::string FT_TypHaenger(std::string_view code) { return Contains(code, "A") ? "HA" : "_H"; }

std::string FT_TypUnten(std::string_view code) {
  if (code == "VD") return "VD";
  if (Contains(code, "ZW") || code.starts_with("Z")) return "ZW";
  if (code == "WA") return "WA";
  return "DS";
}

FT_TypAuswahl FT_TypNormieren(const FT_TypAuswahl& a) {
  return {FT_TypOben(a.DZo), FT_TypHaenger(a.PKH), FT_TypUnten(a.DZu)};
}

std::string FT_TypKnopfOben(std::string_view code) { return "RB_DZo_PK_" + FT_TypOben(code); }

std::string FT_TypKnopfHaenger(std::string_view code) {
  return FT_TypHaenger(code) == "HA" ? "RB_PK_HA" : "RB_PK_H";
}

std::string FT_TypKnopfUnten(std::string_view code) { return "RB_DZu_PK_" + FT_TypUnten(code); }

std::string FT_TypAusKnopf(std::string_view knopf) {
  return std::string(knopf.size() >= 2 ? knopf.substr(knopf.size() - 2) : knopf);
}

FT_TypAuswahl FT_TypVorbereiten(const TFertigteilHZ& ft) {
  return {AbViertem(ft.DZo1().GetAnkerTyp(true)), AbViertem(ft.PKH1().GetAnkerTyp(true)),
          AbViertem(ft.DZu1().GetAnkerTyp(true))};
}

void FT_TypUebernehmen(const FT_TypAuswahl& a, TFertigteilHZ& ft) {
  ft.BauteileInit(a.DZo, a.PKH, a.DZu);
}

}  // namespace karvelo
