/*
 * Repairs the screw layout of a channel element after loading, blocks saving while that layout is
 * invalid, and carries channels into the inventory, the detail lists and the load matrix blocks.
 * On loading, a layout that fails its check is corrected in place, checked again and then either
 * reported as text or rejected by an exception. Saving repeats the check but corrects nothing. For
 * the detail lists, one row builder serves both collecting and writing back, so an edited row can
 * be traced to its elements.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/DetailDruck.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "document/DetailZeilen.h"
#include "document/Familien.h"
#include "document/Meldungen.h"
#include "model/channel/SchieneFertigteil.h"

namespace {

std::string Raster(const std::vector<float>& r) {
  std::vector<std::string> t;
  for (float v : r) t.push_back(Runden(v, 0));
  return karvelo::Join(t, " / ");
}

// The screw layout after the rules of the input page: gaps closed as the
// result display does, and a slot below its minimum raised to it (slot 0 to
// the stud end distance, the others to the screw's minimum spacing).
void LageKorrigieren(TSchieneFertigteil& e) {
  auto& r = e.Schraubenraster;
  // The call in the condition does the work; the count bounds the loop even if the call keeps
  // returning true.
  for (std::size_t n = 0; n < r.size() && e.Schrauben_LeerspalteRaus(); ++n) {
  }
  if (!r.empty() && r[0] > 0 && r[0] < e.VKA.GetBolzenEndAbstand())
    r[0] = e.VKA.GetBolzenEndAbstand();
  // Zero slots stay zero: with a minimum of 50, a 40 becomes 50, while 0 and 60 are kept.
  for (std::size_t i = 1; i < r.size(); ++i) {
    if (r[i] > 0 && r[i] < e.VTR.GetMinAbstand()) r[i] = e.VTR.GetMinAbstand();
  }
}

}  // namespace

// Returns an empty string, without recalculating, when the layout is already valid. On a throw
// after the correction, e has already been altered, so the caller must not go on using it.
std::string FamilieNachLaden(TSchieneFertigteil& e, const std::vector<std::string>& zeilen,
                             int32_t start) {
  std::string korrektur;
  if (!e.SchraubenLageGueltig()) {
    for (float r : e.Schraubenraster) {
      // NaN and infinity would pass through the minimum comparisons unchanged, so they are
      // rejected before any correction.
      if (!std::isfinite(r)) throw std::runtime_error(karvelo::meldung::SchraubenPassenNicht());
    }
    const std::vector<float> vorher = e.Schraubenraster;
    LageKorrigieren(e);
    // What the page cannot correct (screws beyond the channel's end or out
    // of every stud's reach) leaves the element out.
    if (!e.SchraubenLageGueltig()) {
      throw std::runtime_error(karvelo::meldung::SchraubenPassenNicht());
    }
    korrektur = karvelo::meldung::SchraubenKorrigiert(Raster(e.Schraubenraster), Raster(vorher));
    // Each spacing changed, by its line and as the file writes it: the
    // layout above shows whole millimetres ("0,5" would read as 0).
    for (std::size_t i = 0; i < vorher.size(); ++i) {
      // Exact comparison works because untouched slots keep their very value. Both vectors share
      // the index, so the correction must keep the slot count.
      if (e.Schraubenraster[i] == vorher[i]) continue;
      const std::string schluessel = "$_Last_" + karvelo::IntText(static_cast<int64_t>(i));
      const auto it = std::find(zeilen.begin(), zeilen.end(), schluessel);
      // Without a key line followed by a value, the change appears only in the layout summary.
      if (it == zeilen.end() || it + 1 == zeilen.end()) continue;
      const auto index = static_cast<int32_t>(it + 1 - zeilen.begin());
      korrektur += "; " + karvelo::meldung::WertGeaendert(
                              start + index,
                              "Schraubenraster[" + karvelo::IntText(static_cast<int64_t>(i)) + "]",
                              ZahlText(e.Schraubenraster[i]), *(it + 1));
    }
    e.Neuberechnen();  // the stud loads and checks of the corrected layout
  }
  return korrektur;
}

// The finding is returned, not thrown, so the element stays usable; nullopt means the concrete is
// within the range of application.
std::optional<karvelo::StoredValueError> FamilieVermerk(const TSchieneFertigteil& e) {
  if (e.BetonImAnwendungsbereich()) return std::nullopt;
  const std::string klasse = e.Beton.GetBeton();
  const std::string befund =
      karvelo::ReplaceAll(GetStringFromResource(9321, karvelo::Textsprache()), "%1", klasse);
  return karvelo::StoredValueError(karvelo::ObjektText(karvelo::kObjektElement, e.PlattenName),
                                   befund, "Beton", klasse);
}

void FamilieVorSpeichern(const TSchieneFertigteil& e) {
  if (!e.SchraubenLageGueltig()) {
    throw karvelo::SaveRefusedError(karvelo::SaveRefusedError::Grund::Ungueltig, e.PlattenName,
                                    karvelo::meldung::SchraubenPassenNicht());
  }
}

namespace karvelo {

void InventarVKA(const Objektliste<TSchieneFertigteil>& FM, TDetailListe& Inventar) {
  for (int32_t i = 0; i < FM.Anzahl(); ++i) {
    const TSchieneFertigteil& e = FM[i];
    const std::string& name = e.VKA.GetName();
    Inventar.Add(name, e.VKA.GetDetailName(), name, "", "", "", e.PlattenName, e.Anzahl, i, 0, 0, 0,
                 "", "");
  }
}

namespace {

TDetail SchienenZeile(const TSchieneFertigteil& e) {
  return TDetail(e.VKA.GetName(), e.VKA.GetDetailName(), e.VKA.GetBezeichnung(false), "", "", "",
                 e.PlattenName, e.Anzahl, 0, 0, "");
}

}  // namespace

void DetailsSammelnVKA(const Objektliste<TSchieneFertigteil>& FM, DetailListen& L) {
  for (int32_t i = 0; i < FM.Anzahl(); ++i) {
    // Adds to the total already in L, which is not reset here.
    L.VKA_Summe = StueckPlus(L.VKA_Summe, FM[i].Anzahl);
    AddGleich(L.VKA, SchienenZeile(FM[i]), i, DruckGleich::NamenUndZubehoer);
  }
}

void DetailsZurueckVKA(const DetailListen& nachher, Objektliste<TSchieneFertigteil>& FM) {
  DetailListen vorher;
  // The old rows must be rebuilt before any name is set, because they are derived from the
  // elements' current names.
  DetailsSammelnVKA(FM, vorher);
  WieGereiht(vorher.VKA, nachher.VKA);
  for (auto& e : FM.Objekte) {
    const ZeilenPaar z = ZeileVon(vorher.VKA, nachher.VKA, SchienenZeile(*e));
    if (!z) continue;
    std::string name = e->VKA.GetDetailName();
    // Only the detail name is written back; elements without a row pair are skipped above.
    if (NameUebernehmen(z.Vorher->Name, z.Nachher->Name, name)) e->VKA.SetDetailName(name);
  }
}

std::vector<LastmatrixBlock> LastmatrixBloecke(const Objektliste<TSchieneFertigteil>& FM) {
  std::vector<LastmatrixBlock> out;
  out.reserve(FM.Objekte.size());
  for (const auto& e : FM.Objekte) {
    // One block per element, in list order, computed for its current screw layout.
    out.push_back({e->PlattenName, e->LastenSpeicherText(e->Schraubenraster)});
  }
  return out;
}

}  // namespace karvelo
