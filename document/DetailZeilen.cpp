/*
 * Carries edits from the details lists back into the parts by comparing each list before and after
 * the dialog. Rows are paired by index, so WieGereiht has to align the order before ZeileVon looks
 * a part up.
 */
#include "document/DetailZeilen.h"

#include "core/DetailDruck.h"
#include "document/Familien.h"
#include "model/panel/ZusatzDetail.h"

namespace karvelo {

void WieGereiht(TDetailListe& vorher, const TDetailListe& nachher) {
  for (std::size_t i = 0; i < vorher.Details.size() && i < nachher.Details.size(); ++i) {
    if (vorher.Details[i].Bezeichnung != nachher.Details[i].Bezeichnung) {
      // One differing designation is enough: the whole list is sorted once and the scan ends.
      vorher.Sortieren();
      return;
    }
  }
}

ZeilenPaar ZeileVon(const TDetailListe& vorher, const TDetailListe& nachher, const TDetail& teil) {
  const int32_t k = FindeGleich(vorher, teil, DruckGleich::NamenUndZubehoer);
  // The index found in `vorher` is reused in `nachher`, so k = 3 against a length of 3 gives an
  // empty pair.
  if (k < 0 || k >= nachher.GetLaenge()) return {};
  return {&vorher.Details[static_cast<std::size_t>(k)],
          &nachher.Details[static_cast<std::size_t>(k)]};
}

bool NameUebernehmen(const std::string& vorher, const std::string& nachher, std::string& ziel) {
  // A name left unedited in the row never overwrites the part's own.
  if (nachher == vorher || ziel == nachher) return false;
  ziel = nachher;
  return true;
}

bool ZubehoerGeaendert(const ZeilenPaar& z) {
  // Compared as the lists compare parts: a row whose slots print alike
  // is unchanged, however many empty slots either holds.
  TDetail a = *z.Vorher;
  // Taking over the new names first keeps a mere renaming from counting as changed accessories.
  a.Name = z.Nachher->Name;
  a.EinbauteilName = z.Nachher->EinbauteilName;
  a.DuebelName = z.Nachher->DuebelName;
  return !DrucktGleich(a, *z.Nachher, DruckGleich::NamenUndZubehoer);
}

TDetail ZusatzDetailZeile(const TZusatzDetail& z, const std::string& platte, int32_t n) {
  TDetail t(z.GetBemerkung(), z.GetDetail(), z.GetEM() ? z.GetEinbauteil() : "", "",
            z.GetEM() ? "" : z.GetEinbauteil(), "", platte, StueckMal(z.GetAnzahl(), n), 0, 0, "");
  t.ZubehoerUebernehmen(z.Zubehoer);
  return t;
}

void ZusatzDetailZurueck(const TDetailListe& vorher, const TDetailListe& nachher, TZusatzDetail& z,
                         const std::string& platte, int32_t n) {
  // Looked up by the detail's present values, hence before SetDetail alters them.
  const ZeilenPaar r = ZeileVon(vorher, nachher, ZusatzDetailZeile(z, platte, n));
  if (!r) return;
  std::string name = z.GetDetail();
  if (NameUebernehmen(r.Vorher->Name, r.Nachher->Name, name)) z.SetDetail(name);
  if (ZubehoerGeaendert(r)) z.ZubehoerUebernehmen(r.Nachher->Zubehoer);
}

}  // namespace karvelo
