#include "dialoglogik/PlattendatenLogik.h"

#include <algorithm>
#include <stdexcept>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/PlattenNamen.h"
#include "model/panel/DruckZugAnker.h"

namespace karvelo {
namespace {

// The string ids of the messages.
constexpr int32_t kNameVergebenId = 40;
constexpr int32_t kNameLeerId = 9400;

template <class L>
auto& Objekt(L& liste, int32_t index) {
  if (index < 0 || index >= liste.Anzahl())
    throw std::out_of_range("object index " + std::to_string(index));
  return liste[index];
}

PlattenDetailZeile Zeile(const TDetailListe& IL, const std::string& bez, const std::string& name) {
  return {true, bez, name, IL.VorhandeneNamen(bez)};
}

void Grunddaten(PlattendatenDaten& d, const TFertigteilBasis& o) {
  d.Name = o.PlattenName;
  d.Anzahl = std::to_string(o.Anzahl);
  d.Bemerkung = ReplaceAll(ReplaceAll(o.Bemerkung, "\r\n", "\n"), "\r", "\n");
}

// The upper or lower support rows of a panel on hangers: the part and, for
// a compression-tension anchor with a plate, the plate.
void Abstuetzung(const TDetailListe& IL, const TBauteil& teil, PlattenDetailZeile& ds,
                 PlattenDetailZeile& platte) {
  ds = Zeile(IL, teil.GetAnkerName(), teil.DetailName);
  platte = {};
  if (const auto* dza = dynamic_cast<const TDruckZugAnker*>(&teil)) {
    const std::string bez = dza->GetDZAName(true);
    platte = Zeile(IL, bez, dza->DZAName);
    platte.Sichtbar = dza->GetPBreite() > 0;
    if (!platte.Sichtbar) platte = {};
  }
}

void ZusatzZeigen(PlattendatenDaten& d, const TFertigteil& p, const TDetailListe& ILD) {
  for (const TZusatzDetail& z : p.ZusatzDetails) {
    d.Zeilen.push_back({z.GetDetail(), z.GetBemerkung(), std::to_string(z.GetAnzahl()),
                        z.GetEinbauteil(), z.GetEM()});
  }
  for (const TDetail& det : ILD.Details) d.ZusatzNamen.push_back(det.Name);
}

// Writes the name, count and remark, each only where the dialog's text
// differs from what it was handed (`alt`).
void GrunddatenSchreiben(const PlattendatenDaten& d, const PlattendatenDaten& alt,
                         TFertigteilBasis& o) {
  if (d.Name != alt.Name) o.PlattenName = d.Name;
  int32_t n = 0;
  if (d.Anzahl != alt.Anzahl && !d.Anzahl.empty() &&
      d.Anzahl.find_first_not_of("0123456789") == std::string::npos && ParseInt(d.Anzahl, n) &&
      n <= kStueckzahlMax) {
    o.Anzahl = n;
  }
  if (d.Bemerkung != alt.Bemerkung) o.Bemerkung = ReplaceAll(d.Bemerkung, "\n", "\r\n");
}

// A name row changed in the dialog: shown, and its name not the one it was
// handed.
bool Geaendert(const PlattenDetailZeile& z, const PlattenDetailZeile& alt) {
  return z.Sichtbar && z.Name != alt.Name;
}

void AbstuetzungSchreiben(TBauteil& teil, const PlattenDetailZeile& ds,
                          const PlattenDetailZeile& platte, const PlattenDetailZeile& dsAlt,
                          const PlattenDetailZeile& platteAlt) {
  // A plate row that is not shown writes nothing: its combo may still hold
  // the text of another panel.
  if (auto* dza = dynamic_cast<TDruckZugAnker*>(&teil);
      dza != nullptr && platteAlt.Sichtbar && Geaendert(platte, platteAlt)) {
    dza->DZAName = platte.Name;
  }
  if (Geaendert(ds, dsAlt)) teil.DetailName = ds.Name;
}

bool Gleich(const ZusatzZeile& a, const ZusatzZeile& b) {
  return a.Detail == b.Detail && a.Bemerkung == b.Bemerkung && a.Anzahl == b.Anzahl &&
         a.Einbauteil == b.Einbauteil && a.EM == b.EM;
}

// The rows of additional parts: unchanged rows keep their detail as it is
// (its accessories too); a changed row takes its values, keeping the
// accessories of the detail it stood for.
void ZusatzSchreiben(const PlattendatenDaten& d, const PlattendatenDaten& alt, TFertigteil& p) {
  if (d.Zeilen.size() == alt.Zeilen.size() &&
      std::equal(d.Zeilen.begin(), d.Zeilen.end(), alt.Zeilen.begin(), Gleich)) {
    return;
  }
  std::vector<TZusatzDetail> vorher = std::move(p.ZusatzDetails);
  p.ZusatzDetails.clear();
  for (std::size_t i = 0; i < d.Zeilen.size(); ++i) {
    const ZusatzZeile& z = d.Zeilen[i];
    if (z.Bemerkung.empty()) continue;
    const bool da = i < vorher.size() && i < alt.Zeilen.size();
    if (da && Gleich(z, alt.Zeilen[i])) {
      p.ZusatzDetails.push_back(std::move(vorher[i]));
      continue;
    }
    int32_t n = 0;
    if (z.Anzahl.empty() || z.Anzahl.find_first_not_of("0123456789") != std::string::npos ||
        !ParseInt(z.Anzahl, n)) {
      n = 0;
    }
    TZusatzDetail neu = da ? std::move(vorher[i]) : TZusatzDetail();
    neu.Setzen(z.Detail, z.Einbauteil, z.Bemerkung, n, z.EM.value_or(false));
    p.ZusatzDetails.push_back(std::move(neu));
  }
}

}  // namespace

PlattendatenDaten PlattendatenVorbereiten(const Dokument& dok, Familie f, int32_t index) {
  PlattendatenDaten d;
  d.Art = f;
  d.Index = index;
  switch (f) {
    case Familie::VKA: {
      const TSchieneFertigteil& m = Objekt(dok.FM, index);
      d.Namen = PlattenNamen(dok.FM);
      Grunddaten(d, m);
      d.Ueberschrift = 160;
      d.Abstuetzungen = false;
      d.Zusatz = false;
      d.PKH = {true, m.VKA.GetName(), m.VKA.GetDetailName(), {}};
      return d;
    }
    case Familie::EJ: {
      const TFertigteilEJ& p = Objekt(dok.FE, index);
      d.Namen = PlattenNamen(dok.FE);
      Grunddaten(d, p);
      d.Ueberschrift = 162;
      d.Abstuetzungen = false;
      if (!p.PKE.empty())
        d.PKH = Zeile(dok.Inventar, p.PKE[0]->GetAnkerName(), p.PKE[0]->DetailName);
      ZusatzZeigen(d, p, dok.ZusatzInv);
      return d;
    }
    case Familie::HZ:
      break;
  }
  const TFertigteilHZ& p = Objekt(dok.FT, index);
  d.Namen = PlattenNamen(dok.FT);
  Grunddaten(d, p);
  d.Ueberschrift = 161;
  d.PKH = Zeile(dok.Inventar, p.PKH1().GetAnkerName(), p.PKH1().DetailName);
  Abstuetzung(dok.Inventar, p.DZo1(), d.DZo_DS, d.DZo);
  Abstuetzung(dok.Inventar, p.DZu1(), d.DZu_DS, d.DZu);
  ZusatzZeigen(d, p, dok.ZusatzInv);
  return d;
}

bool PlattenNameVergeben(const PlattendatenDaten& d, std::string_view name) {
  const bool eigener = d.Index >= 0 && d.Index < static_cast<int32_t>(d.Namen.size()) &&
                       d.Namen[static_cast<std::size_t>(d.Index)] == name;
  if (eigener) return false;
  for (const std::string& n : d.Namen) {
    if (n == name) return true;
  }
  return false;
}

std::optional<PlattendatenFehler> PlattendatenPruefen(const PlattendatenDaten& d, int32_t Sprache) {
  if (d.Name.empty())
    return PlattendatenFehler{"TE_Fertigteil", GetStringFromResource(kNameLeerId, Sprache)};
  if (PlattenNameVergeben(d, d.Name)) {
    return PlattendatenFehler{"TE_Fertigteil", GetStringFromResource(kNameVergebenId, Sprache)};
  }
  auto pruefen = [Sprache](const std::string& feld, const std::string& text, bool mehrzeilig,
                           std::size_t max = kTextMax) -> std::optional<PlattendatenFehler> {
    const FreitextFehler f = FreitextPruefen(text, mehrzeilig, max);
    if (f == FreitextFehler::Keiner) return std::nullopt;
    return PlattendatenFehler{feld, FreitextFehlerText(f, Sprache, max)};
  };
  if (auto e = pruefen("TE_Fertigteil", d.Name, false, kNamenMax)) return e;
  if (auto e = pruefen("M_Bemerkung", d.Bemerkung, true)) return e;
  if (!d.Zusatz) return std::nullopt;
  for (std::size_t i = 0; i < d.Zeilen.size(); ++i) {
    const auto zeile = static_cast<int32_t>(i);
    if (auto e = pruefen("TE_Z_Bemerkung_" + std::to_string(zeile), d.Zeilen[i].Bemerkung, false))
      return e;
    if (auto e = pruefen("TE_Z_Einbauteil_" + std::to_string(zeile), d.Zeilen[i].Einbauteil, false))
      return e;
  }
  return std::nullopt;
}

void PlattendatenUebernehmen(const PlattendatenDaten& d, Dokument& dok) {
  // What the dialog was handed: OK writes only what the user changed, so
  // that OK without a change leaves the object as it was (the two parts of
  // a pair with names of their own, a name longer than the row shows).
  const PlattendatenDaten alt = PlattendatenVorbereiten(dok, d.Art, d.Index);
  switch (d.Art) {
    case Familie::VKA: {
      TSchieneFertigteil& m = Objekt(dok.FM, d.Index);
      GrunddatenSchreiben(d, alt, m);
      if (Geaendert(d.PKH, alt.PKH)) m.VKA.SetDetailName(d.PKH.Name);
      return;
    }
    case Familie::EJ: {
      TFertigteilEJ& p = Objekt(dok.FE, d.Index);
      GrunddatenSchreiben(d, alt, p);
      if (Geaendert(d.PKH, alt.PKH)) {
        for (auto& a : p.PKE) a->DetailName = d.PKH.Name;
      }
      ZusatzSchreiben(d, alt, p);
      return;
    }
    case Familie::HZ:
      break;
  }
  TFertigteilHZ& p = Objekt(dok.FT, d.Index);
  GrunddatenSchreiben(d, alt, p);
  if (Geaendert(d.PKH, alt.PKH)) {
    p.PKH1().DetailName = d.PKH.Name;
    p.PKH2().DetailName = d.PKH.Name;
  }
  AbstuetzungSchreiben(p.DZu1(), d.DZu_DS, d.DZu, alt.DZu_DS, alt.DZu);
  AbstuetzungSchreiben(p.DZu2(), d.DZu_DS, d.DZu, alt.DZu_DS, alt.DZu);
  AbstuetzungSchreiben(p.DZo1(), d.DZo_DS, d.DZo, alt.DZo_DS, alt.DZo);
  AbstuetzungSchreiben(p.DZo2(), d.DZo_DS, d.DZo, alt.DZo_DS, alt.DZo);
  ZusatzSchreiben(d, alt, p);
}

}  // namespace karvelo
