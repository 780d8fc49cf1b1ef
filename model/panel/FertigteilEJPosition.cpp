// Placement checks of the restraint anchors and the note text.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "model/panel/FertigteilEJ.h"

namespace {

constexpr float MinAnkerAbstand = 380;     // between neighbouring anchors, mm
constexpr float SchwerpunktReserve = 100;  // centre of gravity inside the anchors, mm

}  // namespace

bool TFertigteilEJ::EingabenEndlich() const {
  if (!TFertigteil::EingabenEndlich()) return false;
  for (const float v : {Decke, HolmLast, HolmHoehe, GelaenderHoehe, GelaenderGewicht}) {
    if (!std::isfinite(v)) return false;
  }
  for (const auto& a : PKE) {
    if (!a->WerteEndlich() || !std::isfinite(a->GetLaenge()) ||
        !std::isfinite(a->GetBewehrungBetondeckung())) {
      return false;
    }
  }
  return true;
}

bool TFertigteilEJ::CheckAnkerAbstand(int32_t ID) const {
  if (!EingabenEndlich()) return false;
  const int32_t n = static_cast<int32_t>(PKE.size());
  auto x = [this](int32_t i) { return PKE[static_cast<std::size_t>(i)]->GetPosX(); };
  auto einzeln = [&](int32_t i) {
    if (i > 0 && !(x(i - 1) - x(i) >= MinAnkerAbstand)) return false;
    if (i < n - 1 && !(x(i) - x(i + 1) >= MinAnkerAbstand)) return false;
    const TEinspannAnker& a = *PKE[static_cast<std::size_t>(i)];
    if (!(std::fabs(a.GetPosX()) <= GetBreite() / 2 - a.GetMinPosX())) return false;
    return true;
  };
  if (ID >= 0 && ID < n) return einzeln(ID);
  if (ID <= n) return false;
  for (int32_t i = 0; i < n; ++i) {
    if (!einzeln(i)) return false;
  }
  return true;
}

bool TFertigteilEJ::CheckAnkerSchwerpunkt(int32_t /*ID*/) const {
  if (PKE.empty() || !EingabenEndlich()) return false;
  const float xs = GetSchwerpunkt().X;
  // The outermost anchors, wherever they stand in the list.
  const auto [rechts, links] =
      std::minmax_element(PKE.begin(), PKE.end(),
                          [](const auto& a, const auto& b) { return a->GetPosX() < b->GetPosX(); });
  return (*links)->GetPosX() - SchwerpunktReserve >= xs &&
         (*rechts)->GetPosX() + SchwerpunktReserve <= xs;
}

bool TFertigteilEJ::CheckAnkerDruckpunkt(int32_t /*ID*/) const {
  if (PKE.empty() || !EingabenEndlich()) return false;
  // Every anchor: anchors of other levels have other pressure points.
  const float zs = GetSchwerpunkt().Z;
  return std::all_of(PKE.begin(), PKE.end(),
                     [&](const auto& a) { return a->GetDruckpunktAbstand() + GetAbstand() >= zs; });
}

bool TFertigteilEJ::CheckDicke() const {
  if (!EingabenEndlich()) return false;
  const float D = GetDicke();
  if (!(GetMinDicke() <= D && D <= GetMaxDicke())) return false;
  for (const auto& a : PKE) {
    if (!(D >= a->GetMinBetondicke())) return false;
  }
  return true;
}

TOeffnungsBefunde TFertigteilEJ::Oeffnungsnaehe(const TEinspannAnker& a) const {
  return OeffnungsBefunde(Form, a.GetPosX(), a.GetPosY(), a.GetMinPosX(), a.GetMinPosY(),
                          a.GetMinPosY());
}

bool TFertigteilEJ::InOeffnung(const TEinspannAnker& a) const {
  return OeffnungNah(Oeffnungsnaehe(a));
}

namespace {

using Ort = TBaumangel::Ort;

constexpr int32_t kAbstand = 9540;
constexpr int32_t kSeite = 9541;
constexpr int32_t kOben = 9542;
constexpr int32_t kUnten = 9543;
constexpr int32_t kBewehrung = 9544;
// An anchor within the cover where its bars run: "in der Betondeckung am
// oberen (unteren) Rand statt mindestens", then "darunter" ("darüber").
constexpr int32_t kInDeckungOben = 9132;
constexpr int32_t kInDeckungUnten = 9133;
constexpr int32_t kDarunter = 9916;
constexpr int32_t kDarueber = 9918;
constexpr int32_t kAnker = 9545;
constexpr int32_t kDicke = 9536;
// "Einspannanker", followed by where they stand to an opening (Baumangel.h).
constexpr int32_t kOeffnung = 9550;
// The centre of gravity between the anchors and in front of their pressure
// point, the handrail load at least at the top edge: limits the page keeps
// where they are entered, which a form, a panel height or a file can move.
constexpr int32_t kSchwerpunkt = 9929;
constexpr int32_t kDruckpunkt = 9930;
constexpr int32_t kHolm = 9931;
constexpr int32_t kSchwerpunktAussen = 9932;
// The profile shorter than its minimum: a cover, an air gap or a file can
// raise the minimum past the length the edit kept.
constexpr int32_t kLaenge = 9559;
// A panel on more than two anchors: the loads go to the outermost two by the
// lever rule, and every anchor is checked with the larger share; what that
// share is against a rigid panel's, so that an added anchor that changes
// nothing is understood.
constexpr int32_t kVerteilung = 9609;
constexpr int32_t kVerteilungRest = 9610;
constexpr int32_t kVerteilungStarr = 9615;
constexpr int32_t kVerteilungStarrRest = 9616;
// The same without the anchor between the outer ones (none stands there).
constexpr int32_t kVerteilungStarrEnde = 9618;

// The anchors (0-based) as the note names them: " (Anker 1, 2)".
karvelo::Textfolge AnkerNamen(const std::vector<std::size_t>& Anker) {
  std::string nummern;
  for (const std::size_t i : Anker) {
    if (!nummern.empty()) nummern += ", ";
    nummern += std::to_string(i + 1);
  }
  karvelo::Textfolge t;
  t.Wort(" (").Id(kAnker).Wort(" " + nummern + ")");
  return t;
}

// The anchors each bound of a list concerns, by index, in the list's order.
using AnkerListen = std::vector<std::vector<std::size_t>>;

// One bound per anchor (Befund[i]): the anchors that break it alike are
// named together, without addition where all of them do. Zusatz stands
// between the name and the anchors; MitWerten as in TBaumangel. Anker gets
// the anchors of each bound added.
void Ankermaengel(std::vector<TBaumangel>& Liste, AnkerListen& Anker, int32_t Text,
                  const std::vector<TSeitenBefund>& Befund, const karvelo::Textfolge& Zusatz = {},
                  bool MitWerten = true) {
  std::vector<bool> genannt(Befund.size(), false);
  for (std::size_t i = 0; i < Befund.size(); ++i) {
    if (!Befund[i].Verletzt || genannt[i]) continue;
    std::vector<std::size_t> gleich;
    for (std::size_t k = i; k < Befund.size(); ++k) {
      if (Befund[k].Verletzt && !genannt[k] && Befund[k].Wert == Befund[i].Wert &&
          Befund[k].Grenze == Befund[i].Grenze) {
        gleich.push_back(k);
        genannt[k] = true;
      }
    }
    TBaumangel m;
    m.Lage = Ort::Anker;
    m.Text = Text;
    m.Wo = Zusatz;
    if (gleich.size() < Befund.size()) m.Wo += AnkerNamen(gleich);
    m.Wert = Befund[i].Wert;
    m.Grenze = Befund[i].Grenze;
    m.MitWerten = MitWerten;
    NegativBenennen(m);  // an anchor beyond an edge: outside the panel
    Liste.push_back(m);
    Anker.push_back(std::move(gleich));
  }
}

}  // namespace

std::vector<TBaumangel> TFertigteilEJ::Baumaengel() const {
  AnkerListen anker;
  return Baumaengel(anker);
}

std::vector<TBaumangel> TFertigteilEJ::Baumaengel(AnkerListen& Anker) const {
  std::vector<TBaumangel> r;
  Anker.clear();
  if (!EingabenEndlich() || PKE.empty()) return r;
  std::vector<std::size_t> alle(PKE.size());
  for (std::size_t i = 0; i < alle.size(); ++i) alle[i] = i;
  const float B = GetBreite(), H = GetHoehe(), D = GetDicke();
  const std::size_t n = PKE.size();
  // Spacing of neighbours, in the order of the list (the signed difference,
  // as CheckAnkerAbstand takes it).
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const float abstand = PKE[i]->GetPosX() - PKE[i + 1]->GetPosX();
    if (abstand >= MinAnkerAbstand) continue;
    TBaumangel m;
    m.Lage = Ort::Anker;
    m.Text = kAbstand;
    if (n > 2)
      m.Wo.Wort(" (").Id(kAnker).Wort(" " + std::to_string(i + 1) + "/" + std::to_string(i + 2) +
                                      ")");
    m.Wert = abstand;
    m.Grenze = MinAnkerAbstand;
    NegativBenennen(m);  // the anchors on each other's side
    r.push_back(m);
    Anker.push_back({i, i + 1});
  }
  std::vector<TSeitenBefund> seite(n), oben(n), unten(n), bewehrung(n), laenge(n);
  for (std::size_t i = 0; i < n; ++i) {
    const TEinspannAnker& a = *PKE[i];
    const float x = a.GetPosX(), y = a.GetPosY();
    const float mx = a.GetMinPosX(), my = a.GetMinPosY();
    seite[i] = {!(std::fabs(x) <= B / 2 - mx), B / 2 - std::fabs(x), mx};
    const bool ob = y > H / 2 - my, un = y < -H / 2 + my;
    oben[i] = {ob, H / 2 - y, my};
    unten[i] = {un, y + H / 2, my};
    // The bars are checked where the anchor keeps its edge distances (as the
    // vertical position's mark takes them).
    if (!ob && !un &&
        !a.Kontrolle_Bewehrung(karvelo::Plattenhoehe{H}, karvelo::Plattendicke{0}, 0)) {
      const float c = a.GetBewehrungBetondeckung();
      const bool abwaerts = karvelo::Contains(a.GetAnkerTyp(true), "A");
      const float raum = abwaerts ? y + H / 2 - c : H / 2 - c - y;
      const float bedarf =
          abwaerts ? a.GetBewehrungLaenge() - a.GetProfilHoehe() : a.GetBewehrungLaenge();
      bewehrung[i] = {true, raum, bedarf};
    }
    // Below its minimum the profile's support distance is shorter than its
    // adjustment: the bearing forces have no lever to act on.
    laenge[i] = {!(a.GetLaenge() >= a.GetMinLaenge()), a.GetLaenge(), a.GetMinLaenge()};
  }
  Ankermaengel(r, Anker, kSeite, seite);
  Ankermaengel(r, Anker, kOben, oben);
  Ankermaengel(r, Anker, kUnten, unten);
  const std::size_t vorBewehrung = r.size();
  Ankermaengel(r, Anker, kBewehrung, bewehrung);
  // An anchor within the cover at the edge its bars run to has no room at
  // all: the distance says where it stands, in words.
  for (std::size_t j = vorBewehrung; j < r.size(); ++j) {
    TBaumangel& m = r[j];
    if (!m.MitWerten || !(m.Wert < 0) || Anker[j].empty()) continue;
    const bool abwaerts = karvelo::Contains(PKE[Anker[j].front()]->GetAnkerTyp(true), "A");
    m.Worte.Wort(": " + Runden(-m.Wert, 0) + " mm ")
        .Id(abwaerts ? kInDeckungUnten : kInDeckungOben)
        .Wort(" " + Runden(m.Grenze, 0) + " mm ")
        .Id(abwaerts ? kDarueber : kDarunter);
    m.MitWerten = false;
  }
  Ankermaengel(r, Anker, kLaenge, laenge);
  // An anchor in an opening or nearer to it than its minimum distances: per
  // anchor and place the nearest opening.
  std::vector<TOeffnungsBefunde> oeffnung(n);
  for (std::size_t i = 0; i < n; ++i) oeffnung[i] = Oeffnungsnaehe(*PKE[i]);
  for (std::size_t k = 0; k < static_cast<std::size_t>(kOeffnungslagen); ++k) {
    std::vector<TSeitenBefund> befund(n);
    for (std::size_t i = 0; i < n; ++i) befund[i] = oeffnung[i].at(k);
    const auto lage = static_cast<Oeffnungslage>(k);
    Ankermaengel(r, Anker, kOeffnung, befund, OeffnungsZusatz(lage), lage != Oeffnungslage::In);
  }
  // The centre of gravity between the outer anchors, SchwerpunktReserve
  // inside them (the anchor edit moves an anchor there; a thickening, an
  // opening or a width can move the centre of gravity); a system without it,
  // or with it behind the pressure point, is unstable.
  {
    // Between the outermost anchors wherever they stand: anchors on each
    // other's side are named as swapped sides, not as a centre of gravity
    // outside them.
    const float xs = GetSchwerpunkt().X;
    float links = PKE.front()->GetPosX(), rechts = PKE.back()->GetPosX();
    for (const auto& a : PKE) {
      links = std::max(links, a->GetPosX());
      rechts = std::min(rechts, a->GetPosX());
    }
    const float innen = std::min(links - xs, xs - rechts);
    if (innen < 0) {
      r.push_back({.Lage = Ort::Anker,
                   .Text = kSchwerpunktAussen,
                   .Wo = {},
                   .Wert = innen,
                   .Grenze = SchwerpunktReserve,
                   .MitWerten = false});
      Anker.push_back(alle);
    } else if (innen < SchwerpunktReserve) {
      r.push_back({.Lage = Ort::Anker,
                   .Text = kSchwerpunkt,
                   .Wo = {},
                   .Wert = innen,
                   .Grenze = SchwerpunktReserve});
      Anker.push_back(alle);
    }
    if (!CheckAnkerDruckpunkt(0)) {
      r.push_back({.Lage = Ort::Anker,
                   .Text = kDruckpunkt,
                   .Wo = {},
                   .Wert = 0,
                   .Grenze = 0,
                   .MitWerten = false});
      Anker.push_back(alle);
    }
  }
  // The handrail load acts at the top edge or above it (its edit raises it
  // there; a higher panel leaves it below).
  if (HolmLast != 0) {
    const float oben = H / 2 - HolmBezugY();
    if (HolmHoehe < oben) {
      r.push_back(
          {.Lage = Ort::Platte, .Text = kHolm, .Wo = {}, .Wert = HolmHoehe, .Grenze = oben});
      Anker.emplace_back();
    }
  }
  // The panel: its own minimum and what its anchors need (their minimum
  // thickness, which holds their embedment depth and its cover).
  float dickeMin = GetMinDicke();
  for (const auto& a : PKE) dickeMin = std::max(dickeMin, a->GetMinBetondicke());
  if (!(dickeMin <= D)) {
    TBaumangel m;
    m.Lage = Ort::Platte;
    m.Text = kDicke;
    m.Wert = D;
    m.Grenze = dickeMin;
    r.push_back(m);
    Anker.emplace_back();
  }
  return r;
}

std::vector<std::array<bool, 3>> TFertigteilEJ::AnkerPositionKontrolle() const {
  const float H = GetHoehe();
  std::vector<std::array<bool, 3>> r(PKE.size());
  for (std::size_t i = 0; i < PKE.size(); ++i) {
    const TEinspannAnker& a = *PKE[i];
    const float x = a.GetPosX();
    const float y = a.GetPosY();
    const float my = a.GetMinPosY();
    std::array<bool, 3>& e = r[i];
    e[0] = CheckAnkerAbstand(static_cast<int32_t>(i));
    if (y > H / 2 - my || y < -H / 2 + my) {
      e[1] = false;
    } else {
      e[1] = a.Kontrolle_Bewehrung(karvelo::Plattenhoehe{H}, karvelo::Plattendicke{0}, 0);
    }
    e[2] = a.Kontrolle_Bewehrung(karvelo::Plattenhoehe{0}, karvelo::Plattendicke{GetDicke()}, 0);
    if (InOeffnung(a)) {
      e[0] = false;
      e[1] = false;
    }
    // An anchor at a position that is not a number is nowhere.
    if (!std::isfinite(x) || !std::isfinite(y)) e = {false, false, false};
  }
  // Any other input that is not a number fails every entry.
  if (!EingabenEndlich()) {
    for (auto& e : r) e = {false, false, false};
  }
  return r;
}

karvelo::Textfolge TFertigteilEJ::Hinweistext(int32_t ID, bool MitMaengeln) const {
  // The bounds of the layout first, each by name with its value and limit.
  karvelo::Textfolge s = MitMaengeln ? MaengelSaetze(Baumaengel()) : karvelo::Textfolge{};
  auto text = [&s](int32_t id) -> karvelo::Textfolge& { return s.Id(id); };
  const float D = GetDicke();
  // The cover note where the reinforcement fails its cover check; bars that
  // do not fit the panel height, a spacing, an edge distance or an opening
  // are named above, never blamed on the cover.
  const bool endlich = EingabenEndlich();
  for (const auto& a : PKE) {
    if (!endlich ||
        !a->Kontrolle_Bewehrung(karvelo::Plattenhoehe{0}, karvelo::Plattendicke{D}, 0) ||
        !std::isfinite(a->GetPosX()) || !std::isfinite(a->GetPosY())) {
      text(61);
      break;
    }
  }
  // Each anchor with its own data (a file can give the anchors different
  // types, levels, lengths and covers): a sentence stands once, for the
  // first anchor it concerns.
  const auto erster = [this](const auto& bedingung) -> const TEinspannAnker* {
    for (const auto& e : PKE) {
      if (bedingung(*e)) return e.get();
    }
    return nullptr;
  };
  // The sentence stands after the others with a blank between, as they do.
  if (erster([D](const TEinspannAnker& e) {
        return D < e.GetEinbindetiefe() || D < e.GetMinBetondicke();
      }) != nullptr) {
    s.Wort(" ").Id(62);
  }
  if (ID == -1) text(63);
  // Of the anchors too long, the smallest limit, whichever stands first.
  const TEinspannAnker* zuLang = nullptr;
  for (const auto& e : PKE) {
    if (e->GetLaenge() > e->GetMaxLaenge() &&
        (zuLang == nullptr || e->GetMaxLaenge() < zuLang->GetMaxLaenge())) {
      zuLang = e.get();
    }
  }
  if (zuLang != nullptr) text(64).Wort(Runden(zuLang->GetMaxLaenge(), 0) + " mm");
  for (const int32_t seite : {2, 1}) {
    if (erster([D, seite](const TEinspannAnker& e) {
          return !e.Kontrolle_Bewehrung(karvelo::Plattenhoehe{0}, karvelo::Plattendicke{D}, seite);
        }) != nullptr) {
      text(seite == 2 ? 65 : 66);
    }
  }
  const auto edelstahl = [](const TEinspannAnker& e) { return e.GetBewehrung_Edelstahl(); };
  if (erster([](const TEinspannAnker& e) {
        return e.GetBewehrung_Edelstahl() && e.GetBewehrungDurchmesser() > 14;
      }) != nullptr) {
    text(67);
  } else if (erster(edelstahl) != nullptr) {
    text(68);
  }
  // More than two anchors: which carry the loads, by where they stand (each
  // at an outermost place, two at one place both), and what the larger
  // share costs against a rigid panel on equally stiff anchors.
  if (PKE.size() > 2) {
    s.Id(kVerteilung);
    s += AnkerNamen(TragendeAnker());
    s.Id(kVerteilungRest);
    const float f = StarrVerhaeltnis();
    if (std::isfinite(f) && f > 0) {
      // That a further anchor between the outer ones relieves nothing is
      // said only where one stands there: anchors that all stand at an
      // outermost place carry, each of them.
      const bool mitte = TragendeAnker().size() < PKE.size();
      s.Id(kVerteilungStarr)
          .Wort(Runden(f, 2))
          .Id(mitte ? kVerteilungStarrRest : kVerteilungStarrEnde);
    }
  }
  // Without the hand-entered q_p the wind-dependent checks fail; say why.
  s += WindHinweis();
  return s;
}
