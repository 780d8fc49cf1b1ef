#include "dialoglogik/ZubehoerLogik.h"

#include <algorithm>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "dialoglogik/DetailsLogik.h"

namespace karvelo {
namespace {

ZubBaumKnoten Katalog(std::string text, ZubKatalog k) {
  ZubBaumKnoten n;
  n.Text = std::move(text);
  n.Katalog = k;
  return n;
}

ZubBaumKnoten Sets(std::string text, SetListe s) {
  ZubBaumKnoten n;
  n.Text = std::move(text);
  n.Sets = s;
  return n;
}

ZubBaumKnoten Zweig(std::string text, std::vector<ZubBaumKnoten> kinder) {
  ZubBaumKnoten n;
  n.Text = std::move(text);
  n.Kinder = std::move(kinder);
  return n;
}

std::vector<ZubBaumKnoten> BaumBauen() {
  using K = ZubKatalog;
  return {
      Zweig("Befestigungssets", {Sets("KPE", SetListe::KPE), Sets("KPH1", SetListe::KPH1),
                                 Sets("KPH1A", SetListe::KPH1A), Sets("KPH2", SetListe::KPH2),
                                 Sets("KPH2A", SetListe::KPH2A)}),
      Zweig(
          "Dübel",
          {Zweig("Fischer",
                 {Zweig("Verbundanker", {Katalog("FHB II", K::FHB), Katalog("UKA3", K::UKA),
                                         Katalog("FIS", K::FIS), Katalog("Sonstige", K::FVerbund)}),
                  Katalog("Durchsteckanker", K::FAnker), Katalog("Sonstige", K::FSonstig)}),
           Zweig("Hilti", {Katalog("Durchsteckanker", K::HAnker)}),
           Katalog("Sonstige", K::Sonstig)}),
      Zweig("Schrauben und Muttern",
            {Katalog("DS2", K::DS2), Katalog("DS3", K::DS3), Katalog("VTR", K::VTR),
             Katalog("SKM", K::SKM), Katalog("SKS", K::SKS)}),
      Zweig("Unterlegscheiben",
            {Katalog("gez. U-Scheiben", K::USgez), Katalog("DIN 125", K::US125),
             Katalog("DIN 9021", K::US9021), Katalog("Sonstige", K::USsonstig)}),
  };
}

const ZubBaumKnoten* Suchen(const std::vector<ZubBaumKnoten>& knoten, std::string_view text,
                            std::string_view eltern, std::string_view hier) {
  for (const ZubBaumKnoten& k : knoten) {
    if (k.Kinder.empty()) {
      if (k.Text == text && hier == eltern) return &k;
    } else if (const ZubBaumKnoten* t = Suchen(k.Kinder, text, eltern, k.Text)) {
      return t;
    }
  }
  return nullptr;
}

bool SlotGueltig(const TZubehoerArray& liste, int32_t slot) {
  return slot >= 1 && slot < static_cast<int32_t>(liste.size());
}

const TZubehoer* Item(const TZubehoerArray& liste, int32_t slot) {
  if (!SlotGueltig(liste, slot)) return nullptr;
  const auto& s = liste[static_cast<std::size_t>(slot)];
  return s ? &*s : nullptr;
}

TZubehoer* Item(TZubehoerArray& liste, int32_t slot) {
  return const_cast<TZubehoer*>(Item(static_cast<const TZubehoerArray&>(liste), slot));
}

}  // namespace

const std::vector<ZubBaumKnoten>& ZubKatalogBaum() {
  static const std::vector<ZubBaumKnoten> baum = BaumBauen();
  return baum;
}

const ZubBaumKnoten* ZubBlatt(std::string_view text, std::string_view eltern) {
  return Suchen(ZubKatalogBaum(), text, eltern, "");
}

std::vector<ZubListenZeile> ZubKatalogZeilen(const std::vector<TZubehoer>& katalog) {
  std::vector<ZubListenZeile> zeilen;
  zeilen.reserve(katalog.size());
  for (const TZubehoer& z : katalog) {
    zeilen.push_back({z.GetArtikelnummer(),
                      {z.GetBezeichnung(), Runden(z.GetPreis(), 2), IntText(z.GetHersteller()),
                       IntText(z.GetTyp()), z.GetPL()}});
  }
  return zeilen;
}

std::vector<ZubListenZeile> ZubSetZeilen(const std::vector<TSet>& sets) {
  std::vector<ZubListenZeile> zeilen;
  zeilen.reserve(sets.size());
  for (const TSet& s : sets) zeilen.push_back({s.GetArtikelnummer(), {s.GetName()}});
  return zeilen;
}

ZubSlotAnzeige ZubSlotZeigen(const TZubehoerArray& liste, int32_t slot) {
  ZubSlotAnzeige a;
  const TZubehoer* z = Item(liste, slot);
  if (z == nullptr) return a;
  a.Bezeichnung = z->GetBezeichnung();
  a.Anzahl = IntText(z->GetAnzahl());
  for (std::size_t i = 0; i < kZubPL.size(); ++i) {
    if (z->GetPL() == kZubPL[i]) a.PL = static_cast<int32_t>(i);
  }
  if (slot <= kZubFelder) a.Roemisch = slot - 1;
  return a;
}

void ZubListeVorbereiten(TZubehoerArray& liste, const TZubehoerArray& detail) {
  if (liste.size() < static_cast<std::size_t>(kZubListeLaenge)) liste.resize(kZubListeLaenge);
  ZubUebernehmen(detail, liste);
  for (std::size_t i = detail.size(); i < liste.size(); ++i) liste[i].reset();
}

bool ZubKatalogNehmen(TZubehoerArray& liste, int32_t slot, const TZubehoer& item) {
  if (!SlotGueltig(liste, slot)) return false;
  liste[static_cast<std::size_t>(slot)] = TZubehoer::NeuTyp(item);
  return true;
}

void ZubSetNehmen(TZubehoerArray& liste, const TSet& set) {
  for (std::size_t i = 1; i < liste.size(); ++i) liste[i].reset();
  const std::size_t felder =
      std::min<std::size_t>(kZubFelder, liste.empty() ? 0 : liste.size() - 1);
  const std::size_t n = std::min(felder, set.Zubehoer.size());
  for (std::size_t i = 0; i < n; ++i) liste[i + 1] = TZubehoer::NeuTyp(set.Zubehoer[i]);
}

bool ZubBezeichnungVerlassen(TZubehoerArray& liste, int32_t slot, std::string_view text) {
  if (!text.empty() || Item(liste, slot) == nullptr) return false;
  liste[static_cast<std::size_t>(slot)].reset();
  return true;
}

std::string ZubAnzahlVerlassen(TZubehoerArray& liste, int32_t slot, std::string_view text) {
  if (text.empty()) return {};
  TZubehoer* z = Item(liste, slot);
  if (z == nullptr) return {};
  int32_t anzahl = 0;
  if (ParseInt(text, anzahl) && anzahl >= 0) {
    z->SetAnzahl(anzahl);
    return std::string(text);
  }
  // Not a count the item can hold: the field shows the count kept.
  return IntText(z->GetAnzahl());
}

int32_t ZubPLVerlassen(TZubehoerArray& liste, int32_t slot, int32_t pl) {
  TZubehoer* z = Item(liste, slot);
  if (z == nullptr) return -1;
  if (pl >= 0 && pl < static_cast<int32_t>(kZubPL.size()))
    z->SetPL(kZubPL[static_cast<std::size_t>(pl)]);
  return pl;
}

void ZubSortieren(TZubehoerArray& liste, const std::array<int32_t, kZubFelder + 1>& roemisch) {
  if (liste.size() < static_cast<std::size_t>(kZubListeLaenge)) liste.resize(kZubListeLaenge);
  std::array<bool, kZubFelder + 1> belegt{};
  std::array<int32_t, kZubFelder + 1> ziel{};  // position claimed by slot v, -1 for none
  for (int32_t v = 1; v <= kZubFelder; ++v) {
    const bool gefuellt = liste[static_cast<std::size_t>(v)].has_value();
    int32_t pos = std::clamp(roemisch[static_cast<std::size_t>(v)], 0, kZubFelder);
    // An item is never put at position 0, which no slot shows.
    if (gefuellt && pos == 0) pos = 1;
    while (pos <= kZubFelder && belegt[static_cast<std::size_t>(pos)]) ++pos;
    if (pos > kZubFelder) {
      pos = -1;
      // Beyond X: an item takes the lowest free slot (there always is one,
      // as ten slots claim at most ten of the eleven positions).
      if (gefuellt) {
        for (int32_t p = 1; p <= kZubFelder && pos < 0; ++p) {
          if (!belegt[static_cast<std::size_t>(p)]) pos = p;
        }
      }
    }
    ziel[static_cast<std::size_t>(v)] = pos;
    if (pos >= 0) belegt[static_cast<std::size_t>(pos)] = true;
  }
  TZubehoerArray neu(kZubFelder + 1);
  for (int32_t v = 1; v <= kZubFelder; ++v) {
    const int32_t pos = ziel[static_cast<std::size_t>(v)];
    if (pos >= 1)
      neu[static_cast<std::size_t>(pos)] = std::move(liste[static_cast<std::size_t>(v)]);
  }
  for (int32_t v = 1; v <= kZubFelder; ++v) {
    liste[static_cast<std::size_t>(v)] = std::move(neu[static_cast<std::size_t>(v)]);
  }
}

}  // namespace karvelo
