#include "document/Inventar.h"

namespace karvelo {

std::string DetailKontrolle(const TDetailListe& Inventar, std::string_view Bezeichnung,
                            std::string_view Einbauteil) {
  std::string name;
  bool erster = true;
  for (const TDetail& d : Inventar.Details) {
    if (d.Bezeichnung != Bezeichnung || d.Name.empty()) continue;
    if (erster || d.Einbauteil == Einbauteil) name = d.Name;
    erster = false;
  }
  return name;
}

std::string EinbauteilKontrolle(const TDetailListe& Inventar, std::string_view Bezeichnung,
                                std::string_view Einbauteil) {
  std::string name;
  for (const TDetail& d : Inventar.Details) {
    if (d.Bezeichnung == Bezeichnung && d.Einbauteil == Einbauteil) name = d.EinbauteilName;
  }
  return name;
}

}  // namespace karvelo
