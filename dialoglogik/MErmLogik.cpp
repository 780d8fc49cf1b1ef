#include "dialoglogik/MErmLogik.h"

#include <algorithm>

#include "core/Text.h"

namespace karvelo {

std::string MErmStatus(std::string_view blockierung) {
  const std::string_view t = TrimBlanks(blockierung);
  if (t.empty()) return "frei";
  if (t == "Block") return "gesperrt";
  return "gesperrt durch " + std::string(t);
}

std::vector<int32_t> MErmBaumJahre(const std::vector<int32_t>& jahre, int32_t aktuellesJahr) {
  std::vector<int32_t> out;
  for (const int32_t j : jahre) {
    if (j > 0 && j <= aktuellesJahr) out.push_back(j);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

MErmAktion MErmKnotenAktion(int32_t tiefe, bool hatKinder) {
  if (tiefe < kMErmJahrEbene || tiefe > kMErmProjektEbene) return MErmAktion::Nichts;
  if (hatKinder) return MErmAktion::Umschalten;
  switch (tiefe) {
    case kMErmJahrEbene:
      return MErmAktion::KundenLaden;
    case kMErmKundeEbene:
      return MErmAktion::ProjekteLaden;
    default:
      return MErmAktion::BelegeLaden;
  }
}

void MErmKundeGewaehlt(TSpeicherDaten& r, std::string_view kunde, int32_t kundeID) {
  r.Kunde = kunde;
  r.KundeID = kundeID;
  r.ProjektID = -1;
}

void MErmProjektGewaehlt(TSpeicherDaten& r, std::string_view kunde, int32_t kundeID,
                         std::string_view projekt, int32_t projektID) {
  r.Kunde = kunde;
  r.KundeID = kundeID;
  r.Projekt = projekt;
  r.ProjektID = projektID;
}

void MErmFelderUebernehmen(const MErmFelder& f, TSpeicherDaten& r) {
  r.Kunde = f.Kunde;
  r.Projekt = f.Projekt;
  r.Beleg = f.Beleg;
  r.Datum = f.Datum;
  r.AuftragsNr = f.AuftragsNr;
  r.VorgangsNr = f.VorgangsNr;
  r.PKH = f.PKH;
  r.PKE = f.PKE;
  r.VKA = f.VKA;
}

}  // namespace karvelo
