#include "document/Plattenliste.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/Familien.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/PaarDetail.h"
#include "model/panel/Verdollung.h"

namespace karvelo {
namespace {

template <class T>
int32_t Anhaengen(Objektliste<T>& liste, int32_t indexAlt, const std::string& name,
                  Detailnamen namen) {
  const int32_t n = liste.Anzahl();
  if (indexAlt < 0 || indexAlt >= n) indexAlt = n - 1;
  auto neu = NeuesObjekt<T>(namen);
  neu->MaszeUebernehmen(name, liste[indexAlt]);
  neu->Neuberechnen();
  liste.Objekte.push_back(std::move(neu));
  liste.AktuellIndex = n;
  return n;
}

template <class T>
bool Entfernen(Objektliste<T>& liste, int32_t index) {
  if (liste.Anzahl() <= 1 || index < 0 || index >= liste.Anzahl()) return false;
  liste.Objekte.erase(liste.Objekte.begin() + index);
  liste.AktuellIndex = 0;
  return true;
}

template <class T>
std::vector<int32_t> Sortieren(Objektliste<T>& liste) {
  std::vector<std::string> namen;
  namen.reserve(liste.Objekte.size());
  for (const auto& o : liste.Objekte) namen.push_back(o->PlattenName);
  const std::vector<int32_t> ordnung = NamenOrdnung(namen);
  std::vector<std::unique_ptr<T>> neu;
  neu.reserve(liste.Objekte.size());
  for (const int32_t alt : ordnung)
    neu.push_back(std::move(liste.Objekte[static_cast<std::size_t>(alt)]));
  liste.Objekte = std::move(neu);
  liste.AktuellIndex = 0;
  return ordnung;
}

// The designations that carry each name in the project: detail names by
// the designation of their part (a plate by its own), built-in part names
// by their built-in part.
struct Traeger {
  bool DateiNamen = false;  // the names are the file's or the user's
  std::map<std::string, std::set<std::string>> Namen;
  std::map<std::string, std::set<std::string>> Einbau;

  // A name the part may keep: one it carries, which no part of another
  // kind carries. An empty name, or the name of another kind (the kind the
  // part was before its type changed), takes its kind's name.
  bool Eigener(const std::string& name, const std::string& bez, bool einbau) const {
    if (name.empty()) return false;
    const auto& m = einbau ? Einbau : Namen;
    const auto t = m.find(name);
    return t == m.end() || (t->second.size() == 1 && *t->second.begin() == bez);
  }
  // Whether a part keeps the name it carries when its panel's entry is
  // renewed. While names are given automatically every part of a kind takes
  // its kind's name; otherwise a name of its own stays, and only an empty
  // name or another kind's takes the kind's.
  bool Behalten(const std::string& name, const std::string& bez, bool einbau) const {
    return DateiNamen && Eigener(name, bez, einbau);
  }
};

Traeger TraegerSammeln(const Dokument& d) {
  Traeger t;
  t.DateiNamen = d.Detailbenennung() == Detailnamen::AusDatei;
  const auto teil = [&t](const TBauteil& b) {
    t.Namen[b.DetailName].insert(b.GetAnkerName());
    t.Einbau[b.EinbauteilName].insert(b.Einbauteil);
    if (const auto* a = dynamic_cast<const TDruckZugAnker*>(&b);
        a != nullptr && a->GetPBreite() > 0)
      t.Namen[a->DZAName].insert(a->GetDZAName(true));
  };
  for (const auto& p : d.FT.Objekte) {
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r) teil(p->Bauteil(r));
  }
  for (const auto& p : d.FE.Objekte) {
    for (const auto& a : p->PKE) teil(*a);
  }
  for (const auto& e : d.FM.Objekte) t.Namen[e->VKA.GetDetailName()].insert(e->VKA.GetName());
  return t;
}

// Both parts of a pair take the name the inventory holds for the first; a
// second part of another designation or built-in part (a hanger at a level
// of its own, a dowel of another size) is a detail of its own and takes the
// name of its own. A part whose name is its own (Traeger::Eigener, while
// the names are the file's or the user's) keeps it.
void PaarAngleichen(const Dokument& d, const Traeger& tr, TBauteil& erstes, TBauteil& zweites) {
  const bool eigen =
      zweites.GetAnkerName() != erstes.GetAnkerName() || zweites.Einbauteil != erstes.Einbauteil;
  const auto angleichen = [&d, &tr](TBauteil& t, std::string TBauteil::*feld, bool einbau,
                                    TBauteil* auch) {
    const std::string name = einbau ? d.EinbauteilKontrolle(t.GetAnkerName(), t.Einbauteil)
                                    : d.DetailKontrolle(t.GetAnkerName(), t.Einbauteil);
    if (name.empty()) return;
    for (TBauteil* x : {&t, auch}) {
      if (x != nullptr &&
          !tr.Behalten(x->*feld, einbau ? x->Einbauteil : x->GetAnkerName(), einbau))
        x->*feld = name;
    }
  };
  for (const bool einbau : {false, true}) {
    std::string TBauteil::*feld = einbau ? &TBauteil::EinbauteilName : &TBauteil::DetailName;
    angleichen(erstes, feld, einbau, eigen ? nullptr : &zweites);
    if (eigen) angleichen(zweites, feld, einbau, nullptr);
  }
}

void PlatteAngleichen(const Dokument& d, const Traeger& tr, TBauteil& erstes, TBauteil& zweites) {
  auto* a = dynamic_cast<TDruckZugAnker*>(&erstes);
  if (a == nullptr) return;
  auto* b = dynamic_cast<TDruckZugAnker*>(&zweites);
  const auto nehmen = [&tr](TDruckZugAnker* x, const std::string& name) {
    if (x != nullptr && !name.empty() && !tr.Behalten(x->DZAName, x->GetDZAName(true), false))
      x->DZAName = name;
  };
  // A second plate of another designation (or the only plate of the pair)
  // is a detail of its own.
  const auto platte = [](const TDruckZugAnker* x) { return x != nullptr && x->GetPBreite() > 0; };
  if (platte(b) && (!platte(a) || b->GetDZAName(true) != a->GetDZAName(true))) {
    for (TDruckZugAnker* x : {a, b}) {
      if (platte(x)) nehmen(x, d.DetailKontrolle(x->GetDZAName(true), ""));
    }
    return;
  }
  const std::string name = d.DetailKontrolle(a->GetDZAName(true), "");
  nehmen(a, name);
  nehmen(b, name);
}

void AnkerAngleichen(const Dokument& d, const Traeger& tr, TFertigteilEJ& p) {
  if (p.PKE.empty()) return;
  const std::string name = d.DetailKontrolle(p.PKE.front()->GetAnkerName(), "");
  if (name.empty()) return;
  for (auto& anker : p.PKE) {
    if (!tr.Behalten(anker->DetailName, anker->GetAnkerName(), false)) anker->DetailName = name;
  }
}

void SchieneAngleichen(const Dokument& d, const Traeger& tr, TSchieneFertigteil& e) {
  const std::string name = d.DetailKontrolle(e.VKA.GetName(), "");
  if (!name.empty() && !tr.Behalten(e.VKA.GetDetailName(), e.VKA.GetName(), false))
    e.VKA.SetDetailName(name);
}

// A detail name and the designation of the part that carries it.
struct Belegung {
  std::string Bezeichnung;
  std::string Name;
};

// A name of the changed object: the designation of its parts and how the
// new name reaches every part that carries it.
struct Namensstelle {
  std::string Bezeichnung;
  std::string Name;
  std::function<void(const std::string&)> Setzen;
};

const TDruckZugAnker* PlatteVon(const TBauteil& t) {
  const auto* a = dynamic_cast<const TDruckZugAnker*>(&t);
  return a != nullptr && a->GetPBreite() > 0 ? a : nullptr;
}

void BelegungenHZ(const TFertigteilHZ& p, std::vector<Belegung>& b, std::set<std::string>& namen) {
  for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r) {
    const TBauteil& t = p.Bauteil(r);
    b.push_back({t.GetAnkerName(), t.DetailName});
    namen.insert(t.DetailName);
    namen.insert(t.EinbauteilName);
    if (const auto* v = dynamic_cast<const TVerdollung*>(&t)) namen.insert(v->HuelseUntenName);
    if (const TDruckZugAnker* a = PlatteVon(t)) {
      b.push_back({a->GetDZAName(true), a->DZAName});
      namen.insert(a->DZAName);
    }
  }
  for (const TZusatzDetail& z : p.ZusatzDetails) namen.insert(z.GetDetail());
}

void BelegungenEJ(const TFertigteilEJ& p, std::vector<Belegung>& b, std::set<std::string>& namen) {
  for (const auto& anker : p.PKE) {
    b.push_back({anker->GetAnkerName(), anker->DetailName});
    namen.insert(anker->DetailName);
    namen.insert(anker->EinbauteilName);
  }
  for (const TZusatzDetail& z : p.ZusatzDetails) namen.insert(z.GetDetail());
}

std::vector<Namensstelle> NamensstellenHZ(TFertigteilHZ& p) {
  std::vector<Namensstelle> s;
  // A part (with the second of its pair where the two are one detail) and
  // its plate.
  const auto teil = [&s](TBauteil& erstes, TBauteil* zweites) {
    // A compression-tension anchor without a plate is its own plate's
    // detail: its plate name follows the part's name, so that the reports
    // never give the part an old name of its kind.
    const auto ohnePlatte = [](TBauteil* t) {
      auto* a = dynamic_cast<TDruckZugAnker*>(t);
      return a != nullptr && PlatteVon(*a) == nullptr ? a : nullptr;
    };
    s.push_back({erstes.GetAnkerName(), erstes.DetailName,
                 [&erstes, zweites, ohnePlatte](const std::string& n) {
                   for (TBauteil* t : {&erstes, zweites}) {
                     if (t == nullptr) continue;
                     if (TDruckZugAnker* a = ohnePlatte(t);
                         a != nullptr && a->DZAName == t->DetailName)
                       a->DZAName = n;
                     t->DetailName = n;
                   }
                 }});
    auto* a = dynamic_cast<TDruckZugAnker*>(&erstes);
    if (a == nullptr || PlatteVon(*a) == nullptr) return;
    auto* b = dynamic_cast<TDruckZugAnker*>(zweites);
    s.push_back({a->GetDZAName(true), a->DZAName, [a, b](const std::string& n) {
                   a->DZAName = n;
                   if (b != nullptr) b->DZAName = n;
                 }});
  };
  // The two parts of a pair that are not one detail each by their own kind,
  // in an order of their own (hz::PaarFolge), so that the names they take do
  // not depend on their sides.
  const auto paar = [&teil](TBauteil& erstes, TBauteil& zweites) {
    if (hz::EinDetail(erstes, zweites)) {
      teil(erstes, &zweites);
      return;
    }
    const bool getauscht = hz::PaarFolge(erstes, zweites).first != &erstes;
    teil(getauscht ? zweites : erstes, nullptr);
    teil(getauscht ? erstes : zweites, nullptr);
  };
  paar(p.PKH1(), p.PKH2());
  paar(p.DZo1(), p.DZo2());
  paar(p.DZu1(), p.DZu2());
  return s;
}

// While names are given automatically, a changed part may still carry the
// name of the kind it was before (a new type keeps its old name), or a
// default name that a part of another kind elsewhere already carries; both
// would put two different parts under one name on site. Such a name of the
// changed object gives way: its parts take the name that parts of their own
// designation carry elsewhere, when that one is free of the clash, else the
// first free name base.k (base: the name up to its first "." or blank when
// it holds a "."). Names of the other objects are never touched, and names
// the user gave (automatic naming off) stay as they are.
void FremdeNamenErsetzen(Dokument& d, Familie f, int32_t index) {
  std::vector<Belegung> andere;
  std::set<std::string> vergeben;
  std::vector<Namensstelle> stellen;
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) {
    std::vector<Belegung> b;
    BelegungenHZ(d.FT[i], b, vergeben);
    if (f == Familie::HZ && i == index) {
      stellen = NamensstellenHZ(d.FT[i]);
    } else {
      andere.insert(andere.end(), b.begin(), b.end());
    }
  }
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
    TFertigteilEJ& p = d.FE[i];
    std::vector<Belegung> b;
    BelegungenEJ(p, b, vergeben);
    if (f == Familie::EJ && i == index) {
      if (p.PKE.empty()) continue;
      stellen.push_back(
          {p.PKE.front()->GetAnkerName(), p.PKE.front()->DetailName, [&p](const std::string& n) {
             for (auto& anker : p.PKE) anker->DetailName = n;
           }});
    } else {
      andere.insert(andere.end(), b.begin(), b.end());
    }
  }
  for (int32_t i = 0; i < d.FM.Anzahl(); ++i) {
    TSchieneFertigteil& e = d.FM[i];
    vergeben.insert(e.VKA.GetDetailName());
    if (f == Familie::VKA && i == index) {
      stellen.push_back({e.VKA.GetName(), e.VKA.GetDetailName(),
                         [&e](const std::string& n) { e.VKA.SetDetailName(n); }});
    } else {
      andere.push_back({e.VKA.GetName(), e.VKA.GetDetailName()});
    }
  }
  // Names of this object settled so far count like those of the others.
  const auto fremd = [&andere](const std::string& name, const std::string& bez) {
    for (const Belegung& b : andere) {
      if (b.Name == name && b.Bezeichnung != bez) return true;
    }
    return false;
  };
  for (Namensstelle& s : stellen) {
    if (!s.Name.empty() && fremd(s.Name, s.Bezeichnung)) {
      std::string neu;
      for (const Belegung& b : andere) {
        if (b.Bezeichnung == s.Bezeichnung && !b.Name.empty() && !fremd(b.Name, s.Bezeichnung)) {
          neu = b.Name;
          break;
        }
      }
      if (neu.empty()) {
        std::string basis = s.Name;
        if (basis.find('.') != std::string::npos)
          basis = basis.substr(0, basis.find_first_of(". "));
        for (int64_t k = 1; neu.empty(); ++k) {
          std::string kandidat = basis + "." + IntText(k);
          if (vergeben.count(kandidat) == 0) neu = std::move(kandidat);
        }
      }
      s.Setzen(neu);
      s.Name = neu;
      vergeben.insert(neu);
    }
    andere.push_back({s.Bezeichnung, s.Name});
  }
}

}  // namespace

int32_t ObjektNeu(Dokument& d, Familie f, int32_t indexAlt, const std::string& name) {
  switch (f) {
    case Familie::EJ: {
      const int32_t i = Anhaengen(d.FE, indexAlt, name, d.Detailbenennung());
      d.InventarErstellen();
      AnkerAngleichen(d, TraegerSammeln(d), d.FE[i]);
      return i;
    }
    case Familie::VKA: {
      const int32_t i = Anhaengen(d.FM, indexAlt, name, d.Detailbenennung());
      d.InventarErstellen();
      SchieneAngleichen(d, TraegerSammeln(d), d.FM[i]);
      return i;
    }
    case Familie::HZ:
      break;
  }
  return Anhaengen(d.FT, indexAlt, name, d.Detailbenennung());
}

bool ObjektLoeschen(Dokument& d, Familie f, int32_t index, std::vector<HZFreigabe>* frei) {
  switch (f) {
    case Familie::EJ:
      return Entfernen(d.FE, index);
    case Familie::VKA:
      return Entfernen(d.FM, index);
    case Familie::HZ:
      break;
  }
  return d.HZPlatteLoeschen(index, frei);
}

std::optional<int32_t> NameAlsZahl(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::string_view ziffern = name;
  bool negativ = false;
  if (ziffern.front() == '+' || ziffern.front() == '-') {
    negativ = ziffern.front() == '-';
    ziffern.remove_prefix(1);
  }
  if (ziffern.empty()) return std::nullopt;
  for (const char c : ziffern) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // Read as a magnitude with room for the sign, then checked against int32.
  int64_t betrag = 0;
  const auto [ende, fehler] =
      std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), betrag);
  if (fehler != std::errc() || ende != ziffern.data() + ziffern.size()) return std::nullopt;
  const int64_t wert = negativ ? -betrag : betrag;
  if (wert < std::numeric_limits<int32_t>::min() || wert > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(wert);
}

bool VorDenVorgaenger(std::string_view name, std::string_view vorgaenger) {
  const std::optional<int32_t> eigene = NameAlsZahl(name);
  const std::optional<int32_t> davor = NameAlsZahl(vorgaenger);
  if (eigene && davor) return *davor > *eigene;
  if (eigene) return true;
  return CompareUtf16(vorgaenger, name) > 0;
}

std::vector<int32_t> NamenOrdnung(const std::vector<std::string>& namen) {
  std::vector<int32_t> ordnung;
  ordnung.reserve(namen.size());
  for (std::size_t i = 0; i < namen.size(); ++i) {
    // Each object, in list order, moves forward past its predecessors while
    // it goes in front of them.
    std::size_t stelle = ordnung.size();
    ordnung.push_back(static_cast<int32_t>(i));
    while (stelle > 0 &&
           VorDenVorgaenger(namen[i], namen[static_cast<std::size_t>(ordnung[stelle - 1])])) {
      std::swap(ordnung[stelle], ordnung[stelle - 1]);
      --stelle;
    }
  }
  return ordnung;
}

void PlattenSortieren(Dokument& d) {
  const int32_t n = d.FT.Anzahl();
  const std::vector<int32_t> ordnung = Sortieren(d.FT);
  // Old index -> new index.
  std::vector<int32_t> neuIndex(static_cast<std::size_t>(n), -1);
  for (int32_t neu = 0; neu < n; ++neu)
    neuIndex[static_cast<std::size_t>(ordnung[static_cast<std::size_t>(neu)])] = neu;
  for (auto& p : d.FT.Objekte) {
    const int32_t z = p->GetZusPlattenIndex();
    if (z >= 0 && z < n) {
      const int32_t neu = neuIndex[static_cast<std::size_t>(z)];
      p->SetZusPlatte(neu, d.FT[neu].PlattenName);
    }
    p->VerbindungSortiert(neuIndex);
  }
  Sortieren(d.FE);
  Sortieren(d.FM);
}

void PartnerAktualisieren(Objektliste<TFertigteilHZ>& FT, int32_t index) {
  if (index < 0 || index >= FT.Anzahl()) return;
  TFertigteilHZ& p = FT[index];
  for (int32_t& e : p.ZusVerbindungen) {
    if (e < 0 || e >= FT.Anzahl()) e = -1;
  }
  for (int32_t t = 0; t < FT.Anzahl(); ++t) {
    if (t != index && FT[t].GetZusPlattenIndex() == index) FT[t].SetZusPlatte(index, p.PlattenName);
  }
}

void DetailNamenAngleichen(Dokument& d, Familie f, int32_t index) {
  d.InventarErstellen();
  const Traeger tr = TraegerSammeln(d);
  switch (f) {
    case Familie::EJ:
      if (index < 0 || index >= d.FE.Anzahl()) return;
      AnkerAngleichen(d, tr, d.FE[index]);
      break;
    case Familie::VKA:
      if (index < 0 || index >= d.FM.Anzahl()) return;
      SchieneAngleichen(d, tr, d.FM[index]);
      break;
    case Familie::HZ: {
      if (index < 0 || index >= d.FT.Anzahl()) return;
      TFertigteilHZ& p = d.FT[index];
      PaarAngleichen(d, tr, p.PKH1(), p.PKH2());
      PaarAngleichen(d, tr, p.DZo1(), p.DZo2());
      PaarAngleichen(d, tr, p.DZu1(), p.DZu2());
      PlatteAngleichen(d, tr, p.DZo1(), p.DZo2());
      PlatteAngleichen(d, tr, p.DZu1(), p.DZu2());
      break;
    }
  }
  if (d.Detailbenennung() == Detailnamen::Automatisch) {
    FremdeNamenErsetzen(d, f, index);
    d.InventarErstellen();
  }
}

}  // namespace karvelo
