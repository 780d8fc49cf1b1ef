#include "document/Druckauswahl.h"

namespace karvelo {

void DruckAuswahlVorbelegen(TDruckAuswahl& a, int32_t familie) {
  a = TDruckAuswahl{};
  a.Ch_PlattenStatik = false;
  switch (familie) {
    case 1:
      a.PC_Druck = 2;
      a.Ch_PKE_Statik = true;
      break;
    case 2:
      a.PC_Druck = 3;
      a.Ch_VKA_Kurz = true;
      break;
    default:
      a.PC_Druck = 1;
      a.Ch_PlattenStatik = true;
      break;
  }
}

std::vector<bool> AbschnittFlags(const TDruckAuswahl& a, BerichtArt art) {
  switch (art) {
    case BerichtArt::Allgemein:
      return {a.Ch_Hinweise, a.Ch_Vorbemerkungen, a.Ch_Projektdaten, a.Ch_LeerKariert,
              a.Ch_Packliste};
    case BerichtArt::Haengezuganker:
      return {a.Ch_Grundlagen,   a.Ch_PlattenStatik,     a.Ch_Massenermittlung,
              a.Ch_Einbauplaene, a.Ch_Kundenzeichnungen, a.Ch_Knicken};
    case BerichtArt::Einspannanker:
      return {a.Ch_PKE_Grundlagen,        a.Ch_PKE_Statik,         a.Ch_PKE_Massenermittlung,
              a.Ch_PKE_Kundenzeichnungen, a.Ch_PKE_Detailnachweis, a.Ch_PKE_Uebersicht,
              a.Ch_PKE_Nachweisrechnung};
    case BerichtArt::Ankerschiene:
      return {a.Ch_VKA_Statik, a.Ch_VKA_Kurz, a.Ch_VKA_Massenermittlung};
  }
  return {};
}

std::vector<bool> EinzelAbschnitt(int32_t abschnitt) {
  std::vector<bool> flags(10, false);
  if (abschnitt >= 0 && abschnitt < 10) flags[static_cast<std::size_t>(abschnitt)] = true;
  return flags;
}

bool AbschnittGewaehlt(const std::vector<bool>& flags) {
  for (const bool f : flags) {
    if (f) return true;
  }
  return false;
}

}  // namespace karvelo
