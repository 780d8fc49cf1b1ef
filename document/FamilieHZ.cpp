#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DetailDruck.h"
#include "core/Hilfsfunktionen.h"
#include "document/DetailZeilen.h"
#include "document/Familien.h"
#include "document/Meldungen.h"
#include "document/TraegerLasten.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/PaarDetail.h"
#include "model/panel/Verdollung.h"

namespace karvelo {
namespace {

const TDruckZugAnker* MitPlatte(const TBauteil& b) {
  const auto* d = dynamic_cast<const TDruckZugAnker*>(&b);
  return d != nullptr && d->GetPBreite() > 0 ? d : nullptr;
}

// The parts of a pair with their counts: the first with 2n where the two
// are one detail, else each with n under its own designation, in an order
// of their own (hz::PaarFolge), so that the names given in list order do
// not depend on which side a part stands on.
std::vector<std::pair<const TBauteil*, int32_t>> PaarTeile(const TBauteil& a, const TBauteil& b,
                                                           int32_t n) {
  if (hz::EinDetail(a, b)) return {{&a, StueckMal(2, n)}};
  const auto [erstes, zweites] = hz::PaarFolge(a, b);
  return {{erstes, n}, {zweites, n}};
}

// The entries that the inventory and the form-data list share: the
// hangers, the upper and the lower parts with their plates, the two parts
// of a pair as one detail of 2n where they are one, else each with n.
// NachNamen: merged only where the name is equal too (the form-data list),
// else by
// TDetailListe::Add (the inventory).
void ErsteTeile(const TFertigteilHZ& p, int32_t i, TDetailListe& L, bool NachNamen = false) {
  const int32_t n = p.Anzahl;
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
  const auto hinzu = [&](const std::string& B, const std::string& N, const std::string& E,
                         const std::string& EN, const std::string& D, int32_t A, float W, float H) {
    if (NachNamen) {
      // A form-data file is named after its detail's name and fills the
      // form with it, so two parts of one designation under two names (a
      // file can give the two hangers of a pair different ones) each get a
      // file of their own, never one under the name of whichever came first.
      AddGleich(L, TDetail(B, N, E, EN, B, D, p.PlattenName, A, W, H, ""), i, DruckGleich::Name);
    } else {
      L.Add(B, N, E, EN, B, D, p.PlattenName, A, i, W, H, 0, "", "");
    }
  };
  for (const auto& [t, k] : PaarTeile(p.PKH1(), p.PKH2(), n)) {
    const auto& h = static_cast<const THaengezuganker&>(*t);
    hinzu(h.GetAnkerName(), h.DetailName, h.Einbauteil, h.EinbauteilName, h.Duebel, k,
          h.GetLuftschicht(), h.GetHoehe());
  }
  for (const int32_t erste : {TFertigteilHZ::kDZo1, TFertigteilHZ::kDZu1}) {
    for (const auto& [t, k] : PaarTeile(p.Bauteil(erste), p.Bauteil(erste + 1), n)) {
      hinzu(t->GetAnkerName(), t->DetailName, t->Einbauteil, t->EinbauteilName, "", k,
            t->GetLuftschicht(), 0);
      if (const TDruckZugAnker* d = MitPlatte(*t)) {
        hinzu(d->GetDZAName(true), d->DZAName, "", "", t->Duebel, k, 0, 0);
      }
    }
  }
}

// Whether a panel offers itself as an additional panel: its first upper or
// lower part is a dowel connection (as the page's list offers panels).
bool MitVerdollung(const TFertigteilHZ& p) {
  return dynamic_cast<const TVerdollung*>(&p.DZu1()) != nullptr ||
         dynamic_cast<const TVerdollung*>(&p.DZo1()) != nullptr;
}

// The file lines of a panel's blocks as a note names them: the line of the
// "$ZusPlatte" key plus `versatz` (1 the index, 2 the name, 4 + k the k-th
// connection), or of the "$Weiter" key plus `versatz` (5 the additional dead
// load).
class ZusPlatteZeilen {
 public:
  explicit ZusPlatteZeilen(const DateiBlock& b) : block_(b) {}
  int32_t Zeile(int32_t versatz) { return Nummer(Suchen().ZusPlatte + versatz); }
  int32_t WeiterZeile(int32_t versatz) { return Nummer(Suchen().Weiter + versatz); }
  // Whether the save writes `geschrieben` in the line of the "$Weiter" key
  // plus `versatz` as the value the file holds there (in its own rounding).
  bool WeiterWieDatei(int32_t versatz, const std::string& geschrieben) {
    const std::vector<std::string> z = BlockZeilen(block_.Text);
    const auto i = static_cast<std::size_t>(Suchen().Weiter + versatz);
    return Suchen().Weiter > 0 && i < z.size() && GleicherDateiWert(z[i], geschrieben, z);
  }

 private:
  struct Schluessel {
    int32_t ZusPlatte = 0;
    int32_t Weiter = 0;
  };
  const Schluessel& Suchen() {
    if (!gesucht_) {
      gesucht_ = true;
      const std::vector<std::string> z = BlockZeilen(block_.Text);
      bool weiter = false;
      for (std::size_t i = 0; i < z.size(); ++i) {
        if (!weiter && z[i] == "$Weiter") {
          schluessel_.Weiter = static_cast<int32_t>(i);
          weiter = true;
        } else if (z[i] == "$ZusPlatte") {
          schluessel_.ZusPlatte = static_cast<int32_t>(i);
          break;
        }
      }
    }
    return schluessel_;
  }
  int32_t Nummer(int32_t index) const {
    return block_.Startzeile > 0 ? block_.Startzeile + index : index + 1;
  }

  const DateiBlock& block_;
  bool gesucht_ = false;
  Schluessel schluessel_;
};

// The three additional loads of a panel as the file writes them.
std::string LastenText(float last, float druck, float sog) {
  return DateiZahl(last) + " / " + DateiZahl(druck) + " / " + DateiZahl(sog) + " kN";
}

void Anhaengen(std::string& hinweis, const std::string& satz) {
  hinweis += (hinweis.empty() ? "" : "; ") + satz;
}

}  // namespace
}  // namespace karvelo

std::string FamilieNachLaden(TFertigteilHZ& p, const std::vector<std::string>& /*zeilen*/,
                             int32_t /*start*/) {
  const float H = p.GetHoehe();
  bool abseits = false;
  for (int32_t z = TFertigteilHZ::kDZo1; z <= TFertigteilHZ::kDZu2; ++z) {
    abseits = abseits || (p.AmRand(z) &&
                          p.Bauteil(z).GetPosY() != (z <= TFertigteilHZ::kDZo2 ? H / 2 : -H / 2));
  }
  if (!abseits) return {};
  // The bounds the panel as the file held it breaks (recalculated by its
  // reader), to name those the edge breaks besides.
  const std::vector<TBaumangel> vorher = p.Baumaengel();
  p.RandteileAnsRand();
  p.Neuberechnen();
  // The heights moved are named by the reader as every value the opened
  // panel writes otherwise than the file; here the bounds the edge breaks.
  std::vector<std::string> teile;
  std::vector<std::string> maengel;
  for (const TBaumangel& m : p.Baumaengel()) {
    const bool schon = std::any_of(vorher.begin(), vorher.end(), [&m](const TBaumangel& v) {
      return v.Lage == m.Lage && v.Text == m.Text && v.Wo == m.Wo;
    });
    if (!schon) maengel.push_back(m.Beschreibung().Text(karvelo::Textsprache()));
  }
  if (!maengel.empty()) teile.push_back(karvelo::meldung::RandteileMaengel(maengel));
  return karvelo::Join(teile, "; ");
}

std::vector<std::string> FamilieVerknuepfen(const std::vector<TFertigteilHZ*>& FT,
                                            const std::vector<int32_t>& neuIndex,
                                            const std::vector<karvelo::DateiBlock>& bloecke) {
  using karvelo::IntText;
  namespace meldung = karvelo::meldung;
  const auto anzahl = static_cast<int32_t>(FT.size());
  std::vector<std::string> hinweise(FT.size());
  const auto platte = [&FT](int32_t i) -> TFertigteilHZ& {
    return *FT[static_cast<std::size_t>(i)];
  };
  // A panel's note names its first findings and counts the rest, so that a
  // list of many thousand entries gives a note of a few lines.
  constexpr int32_t kGenannt = 8;
  std::vector<int32_t> saetze(FT.size(), 0);
  const auto hinweis = [&hinweise, &saetze](int32_t i, const std::string& satz) {
    if (++saetze[static_cast<std::size_t>(i)] <= kGenannt)
      karvelo::Anhaengen(hinweise[static_cast<std::size_t>(i)], satz);
  };
  std::vector<karvelo::ZusPlatteZeilen> zeilen;
  zeilen.reserve(FT.size());
  for (const karvelo::DateiBlock& b : bloecke) zeilen.emplace_back(b);
  // A panel as the notes name it: its name, or its block's number in the
  // file when it has none (as the heading of its own note does).
  std::vector<int32_t> nummer(FT.size(), 0);
  for (std::size_t b = 0; b < neuIndex.size(); ++b) {
    const int32_t k = neuIndex[b];
    if (k >= 0 && k < anzahl) nummer[static_cast<std::size_t>(k)] = static_cast<int32_t>(b + 1);
  }
  const auto bezeichnung = [&](int32_t k) {
    return meldung::PlattenBezeichnung(platte(k).PlattenName, nummer[static_cast<std::size_t>(k)]);
  };
  // The panel a file index names now: -1 for none (outside the file's
  // blocks, or a refused panel).
  const auto jetzt = [&neuIndex](int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < neuIndex.size()
               ? neuIndex[static_cast<std::size_t>(i)]
               : -1;
  };
  // A link that does not hold is released as every route releases one
  // (TFertigteilHZ::ZusPlatteLoesen): the additional loads that are
  // numbers stay as stored, each that is no number (the carried panel gave
  // none) becomes 0, named with its line, and the panel is recalculated
  // with them (its reader computed its support loads from the stored ones).
  const auto loesen = [&](int32_t j) {
    TFertigteilHZ& p = platte(j);
    const float alt[3] = {p.GetZusatzLast(), p.GetZusatzWindDruck(), p.GetZusatzWindSog()};
    const std::array<bool, 3> weg = p.ZusPlatteLoesen();
    static constexpr const char* kFeld[3] = {"ZusatzLast", "ZusatzWindDruck", "ZusatzWindSog"};
    for (std::size_t k = 0; k < 3; ++k) {
      if (!weg[k]) continue;
      hinweis(j, meldung::WertGeaendert(
                     zeilen[static_cast<std::size_t>(j)].WeiterZeile(5 + static_cast<int32_t>(k)),
                     kFeld[k], DateiZahl(0), DateiZahl(alt[k])));
    }
    if (weg[0] || weg[1] || weg[2]) p.Neuberechnen();
  };
  // The carrying panel's link is the fact (its index and name, which the
  // page shows); the carried panel's list is its copy. The links first, each
  // on its own.
  std::vector<int32_t> dateiIndex(FT.size(), -1);
  for (int32_t j = 0; j < anzahl; ++j) {
    TFertigteilHZ& p = platte(j);
    karvelo::ZusPlatteZeilen& z = zeilen[static_cast<std::size_t>(j)];
    const int32_t index = p.GetZusPlattenIndex();
    dateiIndex[static_cast<std::size_t>(j)] = index;
    const std::string name = p.GetZusPlattenName();
    if (index == -1) {
      if (!name.empty()) {
        hinweis(j, meldung::ZusPlatteNameOhneIndex(z.Zeile(2), name, z.Zeile(1)));
        p.SetZusPlatte(-1, "");
      }
      continue;
    }
    const int32_t m = jetzt(index);
    if (m < 0 || m == j || !karvelo::MitVerdollung(platte(m))) {
      hinweis(j, meldung::ZusPlatteGeloest(z.Zeile(1), "ZusPlattenIndex", IntText(index)));
      loesen(j);
      continue;
    }
    const std::string& traeger = platte(m).PlattenName;
    if (traeger != name) {
      hinweis(j, meldung::ZusPlatteNameAnders(z.Zeile(2), name, z.Zeile(1), bezeichnung(m)));
      loesen(j);
      continue;
    }
    p.SetZusPlatte(m, name);
  }
  // Then the rings: panels that carry each other, directly or through
  // others, have no loads that settle (each recalculation hands a ring's
  // loads round once more). Every link of a ring is released.
  std::vector<int8_t> stand(FT.size(), 0);  // 0 not seen, 1 on the path, 2 done
  for (int32_t start = 0; start < anzahl; ++start) {
    std::vector<int32_t> pfad;
    int32_t x = start;
    while (x >= 0 && stand[static_cast<std::size_t>(x)] == 0) {
      stand[static_cast<std::size_t>(x)] = 1;
      pfad.push_back(x);
      x = platte(x).GetZusPlattenIndex();
    }
    for (const int32_t k : pfad) stand[static_cast<std::size_t>(k)] = 2;
    if (x < 0 || std::find(pfad.begin(), pfad.end(), x) == pfad.end()) continue;
    const auto ring = std::find(pfad.begin(), pfad.end(), x);
    std::vector<std::string> namen;
    for (auto it = ring; it != pfad.end(); ++it) {
      namen.push_back(bezeichnung(platte(*it).GetZusPlattenIndex()));
    }
    for (auto it = ring; it != pfad.end(); ++it) {
      const int32_t j = *it;
      karvelo::ZusPlatteZeilen& z = zeilen[static_cast<std::size_t>(j)];
      hinweis(j,
              meldung::ZusPlatteRing(z.Zeile(1), IntText(dateiIndex[static_cast<std::size_t>(j)]),
                                     namen[static_cast<std::size_t>(it - ring)], z.Zeile(2),
                                     platte(j).GetZusPlattenName()));
      loesen(j);
    }
  }
  // The lists held against the links that remain: an entry naming a panel
  // that does not carry this one, or one named before, is released.
  // The line each panel is first named on, per list (0: not yet), reset
  // after each list, so that a list of any length is held in one pass.
  std::vector<int32_t> gehalten(FT.size(), 0);
  for (int32_t j = 0; j < anzahl; ++j) {
    TFertigteilHZ& p = platte(j);
    karvelo::ZusPlatteZeilen& z = zeilen[static_cast<std::size_t>(j)];
    for (std::size_t k = 0; k < p.ZusVerbindungen.size(); ++k) {
      int32_t& e = p.ZusVerbindungen[k];
      if (e == -1) continue;
      const int32_t zeile = z.Zeile(4 + static_cast<int32_t>(k));
      const int32_t m = jetzt(e);
      if (m < 0 || platte(m).GetZusPlattenIndex() != j) {
        hinweis(j, meldung::VerbindungGeloest(zeile, IntText(e)));
        e = -1;
        continue;
      }
      int32_t& frueher = gehalten[static_cast<std::size_t>(m)];
      if (frueher > 0) {
        hinweis(j, meldung::VerbindungDoppelt(zeile, IntText(e), frueher));
        e = -1;
        continue;
      }
      frueher = zeile;
      e = m;
    }
    for (const int32_t e : p.ZusVerbindungen) {
      if (e >= 0) gehalten[static_cast<std::size_t>(e)] = 0;
    }
  }
  // Last, every link that remains gets the list entry the page makes with
  // it, so that the carried panel's loads flow to every panel that shows it.
  for (int32_t j = 0; j < anzahl; ++j) {
    const int32_t m = platte(j).GetZusPlattenIndex();
    if (m < 0) continue;
    TFertigteilHZ& getragen = platte(m);
    const std::vector<int32_t>& liste = getragen.ZusVerbindungen;
    if (std::find(liste.begin(), liste.end(), j) != liste.end()) continue;
    hinweis(j, meldung::VerbindungErgaenzt(zeilen[static_cast<std::size_t>(j)].Zeile(1),
                                           IntText(dateiIndex[static_cast<std::size_t>(j)]),
                                           bezeichnung(m)));
    getragen.SetVerbindung(j);
  }
  // The additional loads a carrying panel stores are a copy of what its
  // carried panel hands on: they are taken afresh, before anything is shown
  // or printed, so that a carried panel changed in the file (or a carrier
  // whose loads were never handed over) does not show stale loads. Where
  // the loads as the file writes them differ, the carrier takes them, is
  // recalculated and hands its own on in turn, with a note. A changed load
  // is always named: its note stands first, outside the count of the link
  // findings.
  std::vector<std::string> lasten(FT.size());
  const std::vector<std::vector<std::string>> vorher = karvelo::TraegerZeilen(FT);
  karvelo::ZusatzLastenWeitergeben(
      FT, [&](int32_t traeger, int32_t getragen, const karvelo::ZusatzLasten& alt,
              const karvelo::ZusatzLasten& neu) {
        // Each line the save writes otherwise than the file holds it (in the
        // file's own rounding: a three-place file's value to its places),
        // however little it moved.
        karvelo::ZusPlatteZeilen& z = zeilen[static_cast<std::size_t>(traeger)];
        std::vector<std::pair<int32_t, std::string>> geaendert;
        const float werte[] = {neu.Last, neu.WindDruck, neu.WindSog};
        const char* felder[] = {"ZusatzLast", "ZusatzWindDruck", "ZusatzWindSog"};
        for (int32_t k = 0; k < 3; ++k) {
          if (!z.WeiterWieDatei(5 + k, DateiZahl(werte[k])))
            geaendert.emplace_back(z.WeiterZeile(5 + k), felder[k]);
        }
        // Apart by less than the last place written: the first line names
        // them all.
        if (geaendert.empty()) geaendert.emplace_back(z.WeiterZeile(5), felder[0]);
        karvelo::Anhaengen(lasten[static_cast<std::size_t>(traeger)],
                           meldung::ZusatzLastenUebernommen(
                               geaendert, bezeichnung(getragen),
                               karvelo::LastenText(neu.Last, neu.WindDruck, neu.WindSog),
                               karvelo::LastenText(alt.Last, alt.WindDruck, alt.WindSog)));
      });
  // The support loads each pair of a carrier now takes from the case that
  // weighs on it most, which a file of an earlier version does not hold.
  for (std::size_t i = 0; i < FT.size(); ++i) {
    const std::string stuetzen =
        karvelo::TraegerLastenGeaendert(*FT[i], vorher[i], bloecke[i], !lasten[i].empty());
    if (!stuetzen.empty()) karvelo::Anhaengen(lasten[i], stuetzen);
  }
  for (std::size_t i = 0; i < hinweise.size(); ++i) {
    if (saetze[i] > kGenannt)
      karvelo::Anhaengen(hinweise[i], meldung::UndWeitere(saetze[i] - kGenannt));
    if (lasten[i].empty()) continue;
    if (!hinweise[i].empty()) karvelo::Anhaengen(lasten[i], hinweise[i]);
    hinweise[i] = std::move(lasten[i]);
  }
  return hinweise;
}

namespace karvelo {

std::vector<ZusatzLasten> WeitergegebeneLasten(const TFertigteilHZ& getragen) {
  return getragen.WeitergabeFaelle();
}

namespace {

// Whether a carrier's additional loads `alt` are those a carried panel
// hands on (`neu`) as the file holds them: the same values (both no
// number alike), or, as an earlier version wrote them with three places,
// apart by no more than its last place (the carried panel recalculated
// from its rounded inputs). The carrier keeps what it holds, so that a
// project opened and saved again gives the same bytes.
bool WieGespeichert(const ZusatzLasten& alt, const ZusatzLasten& neu) {
  const auto gleich = [](float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b)) || Runden(a, 3) == Runden(b, 3) ||
           std::fabs(a - b) <= 0.0015f;
  };
  return gleich(alt.Last, neu.Last) && gleich(alt.WindDruck, neu.WindDruck) &&
         gleich(alt.WindSog, neu.WindSog);
}

ZusatzLasten Gespeichert(const TFertigteilHZ& traeger) {
  return {traeger.GetZusatzLast(), traeger.GetZusatzWindDruck(), traeger.GetZusatzWindSog()};
}

}  // namespace

void ZusatzFaelleGeben(TFertigteilHZ& traeger, const TFertigteilHZ& getragen) {
  std::vector<ZusatzLasten> faelle = WeitergegebeneLasten(getragen);
  bool ohneZahl = false;
  for (const ZusatzLasten& f : faelle) {
    ohneZahl = ohneZahl || !std::isfinite(f.Last) || !std::isfinite(f.WindDruck) ||
               !std::isfinite(f.WindSog);
  }
  // One case as the file holds it is taken as stored. Of several cases
  // none is: each is taken as computed, so that the choice between two
  // that lie close together (deep in a chain the additional loads come
  // down nearly alike) is the same on the page and in the opened file,
  // whatever the file's last place made of the one stored.
  const ZusatzLasten alt = Gespeichert(traeger);
  if (faelle.size() == 1 && WieGespeichert(alt, faelle.front())) {
    faelle.front().Last = alt.Last;
    faelle.front().WindDruck = alt.WindDruck;
    faelle.front().WindSog = alt.WindSog;
  }
  traeger.SetZusatzFaelle(std::move(faelle),
                          ohneZahl ? getragen.LastHinweis() : karvelo::Textfolge{});
}

std::vector<int32_t> HZNeuberechnen(Objektliste<TFertigteilHZ>& FT, int32_t index) {
  std::vector<int32_t> erledigt;
  if (index < 0 || index >= FT.Anzahl()) return erledigt;
  std::vector<bool> gesehen(static_cast<std::size_t>(FT.Anzahl()), false);
  std::vector<int32_t> offen = {index};
  gesehen[static_cast<std::size_t>(index)] = true;
  while (!offen.empty()) {
    const int32_t i = offen.front();
    offen.erase(offen.begin());
    TFertigteilHZ& p = FT[i];
    p.Neuberechnen();
    erledigt.push_back(i);
    // The carrying panels' links are the fact, the list their copy: an
    // entry naming a panel that carries another one is dropped (the list
    // keeps its length), a panel carrying this one that the list misses is
    // added.
    for (const int32_t v : std::vector<int32_t>(p.ZusVerbindungen)) {
      if (v >= 0 && v < FT.Anzahl() && FT[v].GetZusPlattenIndex() != i) p.VerbindungLoesen(v);
    }
    for (int32_t t = 0; t < FT.Anzahl(); ++t) {
      const std::vector<int32_t>& liste = p.ZusVerbindungen;
      if (t != i && FT[t].GetZusPlattenIndex() == i &&
          std::find(liste.begin(), liste.end(), t) == liste.end())
        p.SetVerbindung(t);
    }
    // The load cases go to every panel carrying this one, in the list's
    // order (each carrier is verified for each when it is recalculated in
    // turn); loads the carrier holds already as opening the file would keep
    // them stay, so that the page and the opened file give one value.
    for (const int32_t v : std::vector<int32_t>(p.ZusVerbindungen)) {
      if (v < 0 || v >= FT.Anzahl() || v == i || FT[v].GetZusPlattenIndex() != i) continue;
      ZusatzFaelleGeben(FT[v], p);
      if (!gesehen[static_cast<std::size_t>(v)]) {
        gesehen[static_cast<std::size_t>(v)] = true;
        offen.push_back(v);
      }
    }
  }
  return erledigt;
}

std::vector<int32_t> HZAlleNeuberechnen(Objektliste<TFertigteilHZ>& FT) {
  const int32_t n = FT.Anzahl();
  std::vector<int32_t> erledigt;
  std::vector<bool> gesehen(static_cast<std::size_t>(n), false);
  const auto ab = [&](int32_t i) {
    for (const int32_t k : HZNeuberechnen(FT, i)) {
      if (gesehen[static_cast<std::size_t>(k)]) continue;
      gesehen[static_cast<std::size_t>(k)] = true;
      erledigt.push_back(k);
    }
  };
  for (int32_t i = 0; i < n; ++i) {
    const int32_t z = FT[i].GetZusPlattenIndex();
    if (z < 0 || z >= n || z == i) ab(i);
  }
  for (int32_t i = 0; i < n; ++i) {
    if (!gesehen[static_cast<std::size_t>(i)]) ab(i);
  }
  return erledigt;
}

void ZusatzLastenWeitergeben(const std::vector<TFertigteilHZ*>& FT,
                             const std::function<void(int32_t, int32_t, const ZusatzLasten&,
                                                      const ZusatzLasten&)>& geaendert) {
  const auto anzahl = static_cast<int32_t>(FT.size());
  const auto platte = [&FT](int32_t i) -> TFertigteilHZ& {
    return *FT[static_cast<std::size_t>(i)];
  };
  // The links form trees: each panel carries at most one other, so a
  // carried panel is settled before the panels carrying it when the trees
  // are walked from the panels that carry none, breadth first.
  std::vector<bool> erledigt(FT.size(), false);
  std::vector<int32_t> offen;
  for (int32_t wurzel = 0; wurzel < anzahl; ++wurzel) {
    const int32_t z = platte(wurzel).GetZusPlattenIndex();
    if (z >= 0 && z < anzahl && z != wurzel) continue;
    offen.assign(1, wurzel);
    erledigt[static_cast<std::size_t>(wurzel)] = true;
    for (std::size_t k = 0; k < offen.size(); ++k) {
      const int32_t i = offen[k];
      for (const int32_t v : platte(i).ZusVerbindungen) {
        if (v < 0 || v >= anzahl || v == i || erledigt[static_cast<std::size_t>(v)] ||
            platte(v).GetZusPlattenIndex() != i)
          continue;
        erledigt[static_cast<std::size_t>(v)] = true;
        offen.push_back(v);
        TFertigteilHZ& traeger = platte(v);
        const ZusatzLasten alt = Gespeichert(traeger);
        ZusatzFaelleGeben(traeger, platte(i));
        // One case as stored: the carrier is as the file computed it.
        const std::vector<ZusatzLasten>& faelle = traeger.GetZusatzFaelle();
        if (faelle.size() == 1 && WieGespeichert(alt, faelle.front())) {
          traeger.Neuberechnen();
          continue;
        }
        traeger.Neuberechnen();
        const ZusatzLasten neu = Gespeichert(traeger);
        if (WieGespeichert(alt, neu)) continue;
        if (geaendert) geaendert(v, i, alt, neu);
      }
    }
  }
}

void ZusatzLastenWeitergeben(Objektliste<TFertigteilHZ>& FT) {
  std::vector<TFertigteilHZ*> zeiger;
  zeiger.reserve(FT.Objekte.size());
  for (auto& p : FT.Objekte) zeiger.push_back(p.get());
  ZusatzLastenWeitergeben(zeiger, {});
}

// Whether panel `traeger` carries panel `platte`: its additional panel is
// `platte`, or a panel that carries `platte` in turn.
bool HZTraegt(const Objektliste<TFertigteilHZ>& FT, int32_t traeger, int32_t platte) {
  int32_t x = traeger;
  // A ring that does not hold `platte` ends after every panel was passed.
  for (int32_t schritt = 0; schritt < FT.Anzahl(); ++schritt) {
    if (x < 0 || x >= FT.Anzahl()) return false;
    x = FT[x].GetZusPlattenIndex();
    if (x == platte) return true;
  }
  return false;
}

void InventarHZ(const Objektliste<TFertigteilHZ>& FT, TDetailListe& Inventar,
                TDetailListe& ZusatzInv) {
  for (int32_t i = 0; i < FT.Anzahl(); ++i) {
    const TFertigteilHZ& p = FT[i];
    ErsteTeile(p, i, Inventar);
    for (const TZusatzDetail& z : p.ZusatzDetails) {
      ZusatzInv.Add(z.GetBemerkung(), z.GetDetail(), z.GetEinbauteil(), "", "", "", p.PlattenName,
                    0, i, 0, 0, 0, "", "");
    }
  }
}

TDetailListe FdfDetailListe(const Objektliste<TFertigteilHZ>& FT) {
  TDetailListe L;
  for (int32_t i = 0; i < FT.Anzahl(); ++i) ErsteTeile(FT[i], i, L, true);
  return L;
}

namespace {

// The rows of the details command of a panel's parts: each hanger, each
// part of the pairs (a dowel with its own lower sleeve and that sleeve's
// name) and the plate of a compression-tension anchor, each with its own
// names and accessories.
TDetail TeilZeile(const TBauteil& t, const TFertigteilHZ& p, bool haenger) {
  const std::string n = t.GetAnkerName();
  const auto* v = dynamic_cast<const TVerdollung*>(&t);
  TDetail z(n, t.DetailName, t.Einbauteil, t.EinbauteilName, n,
            haenger ? t.Duebel : (v != nullptr ? v->GetHuelseUnten() : ""), p.PlattenName, p.Anzahl,
            t.GetLuftschicht(), haenger ? static_cast<const THaengezuganker&>(t).GetHoehe() : 0.0f,
            "");
  if (v != nullptr) z.DuebelName = v->HuelseUntenName;
  z.ZubehoerUebernehmen(t.Zubehoer);
  return z;
}

TDetail PlattenZeile(const TDruckZugAnker& d, const TFertigteilHZ& p) {
  const std::string n = d.GetDZAName(true);
  TDetail z(n, d.DZAName, "", "", n, d.Duebel, p.PlattenName, p.Anzahl, 0, 0, "");
  z.ZubehoerUebernehmen(d.DZAZubehoer);
  return z;
}

}  // namespace

void DetailsSammelnHZ(const Objektliste<TFertigteilHZ>& FT, DetailListen& L) {
  for (int32_t i = 0; i < FT.Anzahl(); ++i) {
    const TFertigteilHZ& p = FT[i];
    L.HZ_Summe = StueckPlus(L.HZ_Summe, p.Anzahl);
    // The two parts of each pair in an order of their own (hz::PaarFolge),
    // as the inventory takes them, so that the names the list gives do not
    // depend on the sides.
    for (const int32_t erste : {TFertigteilHZ::kPKH1, TFertigteilHZ::kDZo1, TFertigteilHZ::kDZu1}) {
      const auto [a, b] = hz::PaarFolge(p.Bauteil(erste), p.Bauteil(erste + 1));
      for (const TBauteil* t : {a, b}) {
        AddGleich(L.HZ, TeilZeile(*t, p, erste == TFertigteilHZ::kPKH1), i,
                  DruckGleich::NamenUndZubehoer);
        if (const TDruckZugAnker* d = MitPlatte(*t))
          AddGleich(L.HZ, PlattenZeile(*d, p), i, DruckGleich::NamenUndZubehoer);
      }
    }
    for (const TZusatzDetail& z : p.ZusatzDetails)
      AddGleich(L.HZ_Zusatz, ZusatzDetailZeile(z, p.PlattenName, p.Anzahl), i,
                DruckGleich::NamenUndZubehoer);
  }
}

void DetailsZurueckHZ(const DetailListen& nachher, Objektliste<TFertigteilHZ>& FT) {
  using Z = TFertigteilHZ::Zeile;
  // The rows as the parts give them now, which the dialog was handed.
  DetailListen vorher;
  DetailsSammelnHZ(FT, vorher);
  WieGereiht(vorher.HZ, nachher.HZ);
  WieGereiht(vorher.HZ_Zusatz, nachher.HZ_Zusatz);
  for (auto& platte : FT.Objekte) {
    TFertigteilHZ& p = *platte;
    for (int32_t r = Z::kPKH1; r <= Z::kDZu2; ++r) {
      TBauteil& t = p.Bauteil(r);
      // The plate's row by the values it had before its part changes.
      const TDruckZugAnker* mit = MitPlatte(t);
      const std::optional<TDetail> platteZeile =
          mit != nullptr ? std::optional<TDetail>(PlattenZeile(*mit, p)) : std::nullopt;
      if (const ZeilenPaar z = ZeileVon(vorher.HZ, nachher.HZ, TeilZeile(t, p, r <= Z::kPKH2))) {
        NameUebernehmen(z.Vorher->Name, z.Nachher->Name, t.DetailName);
        // A compression-tension anchor without a plate is its own plate's
        // detail (its plate designation is its own): the plate name the
        // reports give it follows the name the user gave the part.
        if (auto* ohne = dynamic_cast<TDruckZugAnker*>(&t); ohne != nullptr && mit == nullptr)
          NameUebernehmen(z.Vorher->Name, z.Nachher->Name, ohne->DZAName);
        NameUebernehmen(z.Vorher->EinbauteilName, z.Nachher->EinbauteilName, t.EinbauteilName);
        if (auto* v = dynamic_cast<TVerdollung*>(&t))
          NameUebernehmen(z.Vorher->DuebelName, z.Nachher->DuebelName, v->HuelseUntenName);
        if (ZubehoerGeaendert(z)) t.ZubehoerUebernehmen(z.Nachher->Zubehoer);
      }
      if (!platteZeile) continue;
      auto& dza = static_cast<TDruckZugAnker&>(t);
      if (const ZeilenPaar z = ZeileVon(vorher.HZ, nachher.HZ, *platteZeile)) {
        NameUebernehmen(z.Vorher->Name, z.Nachher->Name, dza.DZAName);
        if (ZubehoerGeaendert(z)) dza.DZAZubehoerUebernehmen(z.Nachher->Zubehoer);
      }
    }
    for (TZusatzDetail& z : p.ZusatzDetails)
      ZusatzDetailZurueck(vorher.HZ_Zusatz, nachher.HZ_Zusatz, z, p.PlattenName, p.Anzahl);
  }
}

std::vector<HZFreigabe> HZVerdollungPruefen(Objektliste<TFertigteilHZ>& FT, int32_t index) {
  std::vector<HZFreigabe> geloest;
  if (index < 0 || index >= FT.Anzahl() || MitVerdollung(FT[index])) return geloest;
  for (int32_t i = 0; i < FT.Anzahl(); ++i) {
    if (i == index || FT[i].GetZusPlattenIndex() != index) continue;
    geloest.push_back({i, FT[i].ZusPlatteLoesen()});
  }
  for (int32_t& e : FT[index].ZusVerbindungen) e = -1;
  return geloest;
}

bool HZPlatteLoeschen(Objektliste<TFertigteilHZ>& FT, int32_t index,
                      std::vector<HZFreigabe>* frei) {
  const int32_t anzahl = FT.Anzahl();
  if (anzahl <= 1 || index < 0 || index >= anzahl) return false;
  std::vector<int32_t> neuIndex(static_cast<std::size_t>(anzahl));
  for (int32_t i = 0; i < anzahl; ++i)
    neuIndex[static_cast<std::size_t>(i)] = i < index ? i : (i == index ? -1 : i - 1);
  FT.Objekte.erase(FT.Objekte.begin() + index);
  std::vector<HZFreigabe> geloest;
  for (int32_t i = 0; i < FT.Anzahl(); ++i) {
    TFertigteilHZ& p = FT[i];
    const int32_t z = p.GetZusPlattenIndex();
    if (z == index) {
      geloest.push_back({i, p.ZusPlatteLoesen()});
    } else if (z > index && z < anzahl) {
      p.SetZusPlatte(z - 1, p.GetZusPlattenName());
    }
    p.VerbindungSortiert(neuIndex);
  }
  // A panel released carries other loads now (its own): it is shown and
  // handed on as opening its file would give it, not as it stood with the
  // deleted panel's loads.
  for (const HZFreigabe& f : geloest) HZNeuberechnen(FT, f.Traeger);
  FT.AktuellIndex = 0;
  if (frei != nullptr) *frei = std::move(geloest);
  return true;
}

}  // namespace karvelo
