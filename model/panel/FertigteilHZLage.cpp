// Where the six parts of a panel on two hangers sit: the marks of the
// position inputs and the bounds of the layout that cannot be built, from
// one pass over the same conditions, so that every bound the page colours
// for spacing, edges, the hangers and openings is the bound the verdict
// counts.

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Text.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/FertigteilHZTeile.h"

namespace hz = karvelo::hz;
using karvelo::Contains;

namespace {

using Ort = TBaumangel::Ort;

// Name ids of the bounds (model-layout strings).
constexpr int32_t kHaengerAbstand = 9520;
constexpr int32_t kHaengerMitte = 9521;
constexpr int32_t kHaengerUnten = 9522;
constexpr int32_t kHaengerSeite = 9557;
constexpr int32_t kHaengerOben = 9558;
constexpr int32_t kDicke = 9536;
constexpr int32_t kBreite = 9891;
// A hanger's anchor channel nearer to the side, the top or the bottom edge
// than the channel's edge distance.
constexpr int32_t kKanalSeite = 9539;
constexpr int32_t kKanalOben = 9933;
constexpr int32_t kKanalUnten = 9934;
// The parts near an opening: "Hängezuganker", "Abstützungen oben",
// "Abstützungen unten", followed by where they stand (Baumangel.h).
constexpr int32_t kOeffnungHaenger = 9547;
constexpr int32_t kOeffnungOben = 9548;
constexpr int32_t kOeffnungUnten = 9549;
// Upper supports not above the lower ones, or less than both pairs'
// minimum distances above them, named for each pair.
constexpr int32_t kObenNichtUeberUnten = 9555;
constexpr int32_t kUntenNichtUnterOben = 9556;
constexpr int32_t kObenUeberUnten = 9920;
constexpr int32_t kUntenUnterOben = 9921;
// Limits the page's edits keep against other inputs: the wall distance the
// hangers need, a hand-entered hanger height at least the air gap, the line
// load on the panel (not in the air gap).
constexpr int32_t kWandabstand = 9926;
constexpr int32_t kHaengerHoehe = 9927;
constexpr int32_t kAuflastLage = 9928;

struct PaarTexte {
  // Kopf: below the head of an "A" hanger (upper pair only); KopfUeber: the
  // same broken the other way round (above the head). Haenger: beside the
  // hanger; UeberFuss / UnterHaenger: above its foot within its height, or
  // in its room below it.
  int32_t Abstand, Mitte, Seite, Oben, Unten, Kopf, KopfUeber, Haenger, UeberFuss, UnterHaenger;
};
constexpr PaarTexte kOben{9523, 9525, 9527, 9529, 9530, 9533, 9919, 9534, 9922, 9923};
constexpr PaarTexte kUnten{9524, 9526, 9528, 9531, 9532, 0, 0, 9535, 9924, 9925};

// The string ids of a bound that may be broken on either side: its name,
// and the name of the overshoot to the wrong side.
struct Gegennamen {
  int32_t Text = 0, Gegen = 0;
};

// As PaarMangel; a part whose value lies on the wrong side (below 0) is
// named the other way round (GegenseiteBenennen) under `Gegen`.
void PaarMangelGegen(std::vector<TBaumangel>& Liste, TBaumangel::Ort Lage, Gegennamen Namen,
                     const TSeitenBefund& a, const TSeitenBefund& b, bool Darueber) {
  const std::size_t vorher = Liste.size();
  PaarMangel(Liste, Lage, Namen.Text, a, b);
  for (std::size_t i = vorher; i < Liste.size(); ++i) {
    if (Liste[i].Wert < 0) GegenseiteBenennen(Liste[i], Namen.Gegen, Darueber);
  }
}

// A hanger on an anchor channel keeps the channel's own edge distance c_min
// from every edge of the panel: beside, from its outer anchor (the channel's
// end less the anchors' end distance); above and below, from the channel.
// A failing edge check of the hanger fails its built-in part, so it must
// stand in the list by name. The bounds above name it where they can (the
// side and the top edge with the hanger's own minima, the bottom edge with
// the hanger that keeps it by the smallest margin); what they leave, the
// other hanger on another channel or at another height, is named here with
// the channel's c_min as limit.
// Seite, Oben: what the side and the top edge bounds found per hanger;
// Unten: the hanger (0 or 1) the bottom edge bound names, -1 when it holds.
void KanalRaender(std::vector<TBaumangel>& Liste, const TFertigteilHZ& p,
                  const std::array<TSeitenBefund, 2>& Seite,
                  const std::array<TSeitenBefund, 2>& Oben, int32_t Unten) {
  const float B = p.GetBreite(), H = p.GetHoehe();
  std::array<TSeitenBefund, 2> seite{}, oben{}, unten{};
  // The hanger the bottom edge bound names: a hanger at its height whose
  // channel needs no more than that bound's limit is named by it already.
  const auto genannt = [&p, Unten]() -> const THaengezuganker& {
    return Unten == 0 ? p.PKH1() : p.PKH2();
  };
  for (std::size_t k = 0; k < 2; ++k) {
    const THaengezuganker& h = k == 0 ? p.PKH1() : p.PKH2();
    if (!Contains(h.Einbauteil, "VKA") || !std::isfinite(h.GetPosX()) ||
        !std::isfinite(h.GetPosY())) {
      continue;
    }
    const TAnkerschiene& s = h.VKA;
    const float c = s.GetMinRandabstand();
    // As the hanger's edge check takes them.
    const float rand = B / 2 - std::fabs(h.GetPosX());
    const float halb = s.GetLaenge() / 2;
    if (rand - halb < c - s.GetBolzenEndAbstand() && !Seite.at(k).Verletzt) {
      seite.at(k) = {true, rand - halb + s.GetBolzenEndAbstand(), c};
    }
    const float y = h.GetPosY();
    const float vertikal = H / 2 - std::fabs(y);
    if (!(vertikal < c)) continue;
    if (y >= 0 && !Oben.at(k).Verletzt) {
      oben.at(k) = {true, vertikal, c};
    } else if (y < 0 &&
               !(Unten >= 0 && y == genannt().GetPosY() && hz::UntenErforderlich(genannt()) >= c)) {
      unten.at(k) = {true, vertikal, c};
    }
  }
  PaarMangel(Liste, Ort::Haenger, kKanalSeite, seite[0], seite[1]);
  PaarMangel(Liste, Ort::Haenger, kKanalOben, oben[0], oben[1]);
  PaarMangel(Liste, Ort::Haenger, kKanalUnten, unten[0], unten[1]);
}

struct Marken {
  bool b = false, h = false, o = false;
};

struct Befund {
  std::array<Marken, 6> m{};
  std::vector<TBaumangel> Maengel;
};

Befund Pruefen(const TFertigteilHZ& p) {
  using Z = TFertigteilHZ::Zeile;
  const float B = p.GetBreite(), H = p.GetHoehe();
  const THaengezuganker& pkh1 = p.PKH1();
  const THaengezuganker& pkh2 = p.PKH2();
  // The clearance of the heavier hanger, for both: one clearance per panel
  // whichever side that hanger stands on.
  const float A = pkh1.GetLast() > 22 || pkh2.GetLast() > 22 ? 150.0f : 100.0f;
  Befund r;
  auto& m = r.m;
  std::array<float, 6> mX{}, mY{}, x{}, y{};
  for (int32_t z = Z::kPKH1; z <= Z::kDZu2; ++z) {
    const TBauteil& t = p.Bauteil(z);
    x[z] = t.GetPosX();
    y[z] = t.GetPosY();
    mX[z] = t.GetMinPosX();
    mY[z] = t.GetMinPosY();
  }
  // The hangers have their own minima (a channel as built-in part).
  mX[Z::kPKH1] = pkh1.GetMinPosX();
  mY[Z::kPKH1] = pkh1.GetMinPosY();
  mX[Z::kPKH2] = pkh2.GetMinPosX();
  mY[Z::kPKH2] = pkh2.GetMinPosY();

  // --- Hangers: their spacing and sides, the bottom edge ---------------------------
  const bool unten = p.CheckAnkerUnten();
  const float x1 = x[Z::kPKH1], x2 = x[Z::kPKH2];
  // The spacing as it is, from the second hanger to the first: negative
  // where the two stand the wrong way round, the same in a panel and its
  // mirror image, whichever side of the centre line the two stand on.
  const float spreizung = x1 - x2;
  // The hangers' spacing check, which fails their built-in part, takes the
  // larger hanger's minimum twice, whichever side it stands on: with the
  // other on a smaller level or channel it asks more than the two minima,
  // and the bound names that limit. The position marks ask the same.
  const float spreizungMin = 2 * p.HaengerMinPosX();
  const bool eng = spreizung < spreizungMin;
  // The panel too narrow for the hangers' own distances: each from its
  // side edge, and the spacing between them.
  const float breiteMin = p.BreiteMin();
  const bool schmal = B < breiteMin;
  m[Z::kPKH1].b = x1 > B / 2 - mX[Z::kPKH1] || eng || x1 < 0 || schmal;
  m[Z::kPKH1].h = !unten;
  m[Z::kPKH2].b = x2 < -B / 2 + mX[Z::kPKH2] || eng || x2 > 0 || schmal;
  m[Z::kPKH2].h = !unten;
  if (schmal) {
    r.Maengel.push_back(
        {.Lage = Ort::Haenger, .Text = kBreite, .Wo = {}, .Wert = B, .Grenze = breiteMin});
  }
  if (spreizung < spreizungMin) {
    TBaumangel b{.Lage = Ort::Haenger,
                 .Text = kHaengerAbstand,
                 .Wo = {},
                 .Wert = spreizung,
                 .Grenze = spreizungMin};
    NegativBenennen(b);  // the hangers on each other's side
    r.Maengel.push_back(b);
  } else {
    // A hanger beyond the centre line stands on its partner's side (the
    // spacing says it where the two are mirrored).
    PaarMangel(r.Maengel, Ort::Haenger, kHaengerMitte, {x1 < 0, x1, 0}, {x2 > 0, -x2, 0});
  }
  // Each hanger's own distance from its side edge and from the top edge.
  const std::array<TSeitenBefund, 2> seite = {
      TSeitenBefund{x1 > B / 2 - mX[Z::kPKH1], B / 2 - x1, mX[Z::kPKH1]},
      TSeitenBefund{x2 < -B / 2 + mX[Z::kPKH2], B / 2 + x2, mX[Z::kPKH2]}};
  PaarMangel(r.Maengel, Ort::Haenger, kHaengerSeite, seite[0], seite[1]);
  std::array<TSeitenBefund, 2> oben{};
  for (const int32_t z : {Z::kPKH1, Z::kPKH2}) {
    const bool zuHoch = y[z] > H / 2 - mY[z];
    if (zuHoch) m[z].h = true;
    oben.at(static_cast<std::size_t>(z - Z::kPKH1)) = {zuHoch, H / 2 - y[z], mY[z]};
  }
  PaarMangel(r.Maengel, Ort::Haenger, kHaengerOben, oben[0], oben[1]);
  // Named by the hanger that keeps the bottom edge by the smallest margin.
  const int32_t untenMassgebend = p.HaengerUntenMassgebend();
  if (!unten) {
    const THaengezuganker& h = untenMassgebend == Z::kPKH1 ? pkh1 : pkh2;
    TBaumangel b{.Lage = Ort::Haenger,
                 .Text = kHaengerUnten,
                 .Wo = {},
                 .Wert = h.GetPosY() + H / 2,
                 .Grenze = hz::UntenErforderlich(h)};
    NegativBenennen(b);  // below the bottom edge: outside the panel
    r.Maengel.push_back(b);
  }
  KanalRaender(r.Maengel, p, seite, oben, unten ? -1 : untenMassgebend - Z::kPKH1);

  // --- Supports: per pair, each part against its partner, the edges and its
  // hanger ---------------------------------------------------------------------------
  const std::array<const THaengezuganker*, 6> haenger = {&pkh1, &pkh2, &pkh1, &pkh2, &pkh1, &pkh2};
  for (const int32_t z1 : {Z::kDZo1, Z::kDZu1}) {
    const int32_t z2 = z1 + 1;
    const bool oben = z1 == Z::kDZo1;
    const PaarTexte& t = oben ? kOben : kUnten;
    const Ort ort = oben ? Ort::Oben : Ort::Unten;
    // As the hangers' spacing: as it is, from the second part to the first.
    const float abstand = x[z1] - x[z2];
    const float abstandMin = mX[z1] + mX[z2];
    const bool zuEng = abstand < abstandMin;
    // Per part (index 0 the first, 1 the second): what it breaks.
    std::array<TSeitenBefund, 2> seite{}, randOben{}, randUnten{}, kopf{}, zumHaenger{}, mitte{},
        ueberFuss{}, unterHaenger{};
    for (int32_t k = 0; k < 2; ++k) {
      const int32_t z = z1 + k;
      const bool erste = k == 0;
      // X: the edge, the partner, the centre line.
      const bool randX = erste ? x[z] > B / 2 - mX[z] : x[z] < -B / 2 + mX[z];
      const bool falscheSeite = erste ? x[z] < 0 : x[z] > 0;
      m[z].b = randX || zuEng || falscheSeite;
      seite[k] = {randX, erste ? B / 2 - x[z] : B / 2 + x[z], mX[z]};
      mitte[k] = {falscheSeite, erste ? x[z] : -x[z], 0};
      // Y: the top and the bottom edge.
      const bool randOb = y[z] > H / 2 - mY[z], randUn = y[z] < -H / 2 + mY[z];
      m[z].h = randOb || randUn;
      randOben[k] = {randOb, H / 2 - y[z], mY[z]};
      randUnten[k] = {randUn, y[z] + H / 2, mY[z]};
      const THaengezuganker& hg = *haenger[static_cast<std::size_t>(z)];
      // An upper part of an "A" hanger stays below the hanger's head.
      if (oben && Contains(hg.GetAnkerTyp(true), "A")) {
        if (y[z] > hg.GetPosY() + hg.GetHoehe() - mY[z]) {
          m[z].h = true;
          kopf[k] = {true, hg.GetPosY() + hg.GetHoehe() - y[z], mY[z]};
        }
      }
      // Clash with its hanger: closer than the clearance beside it, at the
      // height of the hanger or of the room below it. Named by the distance
      // that falls short by less, the nearer way out (a support moved 1 mm
      // into the room below is named by its height, not by the 100 mm it
      // would have to go sideways); on a tie, beside.
      const float dx = std::fabs(x[z] - hg.GetPosX());
      if (dx < A) {
        const float yh = hg.GetPosY();
        const bool ueber = y[z] >= yh && y[z] - yh < hg.GetHoehe() + A;
        const bool unter = y[z] <= yh && yh - y[z] < hz::MinUnten(hg);
        if (ueber || unter) {
          m[z].b = true;
          m[z].h = true;
          const float dy = ueber ? y[z] - yh : yh - y[z];
          const float dyMin = ueber ? hg.GetHoehe() + A : hz::MinUnten(hg);
          if (dyMin - dy < A - dx) {
            (ueber ? ueberFuss : unterHaenger)[k] = {true, dy, dyMin};
          } else {
            zumHaenger[k] = {true, dx, A};
          }
        }
      }
    }
    if (zuEng) {
      TBaumangel b{.Lage = ort, .Text = t.Abstand, .Wo = {}, .Wert = abstand, .Grenze = abstandMin};
      NegativBenennen(b);  // the parts on each other's side
      r.Maengel.push_back(b);
    } else {
      PaarMangel(r.Maengel, ort, t.Mitte, mitte[0], mitte[1]);
    }
    PaarMangel(r.Maengel, ort, t.Haenger, zumHaenger[0], zumHaenger[1]);
    PaarMangel(r.Maengel, ort, t.UeberFuss, ueberFuss[0], ueberFuss[1]);
    PaarMangel(r.Maengel, ort, t.UnterHaenger, unterHaenger[0], unterHaenger[1]);
    // A support above the head: how far above, where it must stay below.
    if (t.Kopf != 0)
      PaarMangelGegen(r.Maengel, ort, {.Text = t.Kopf, .Gegen = t.KopfUeber}, kopf[0], kopf[1],
                      true);
    PaarMangel(r.Maengel, ort, t.Seite, seite[0], seite[1]);
    PaarMangel(r.Maengel, ort, t.Oben, randOben[0], randOben[1]);
    PaarMangel(r.Maengel, ort, t.Unten, randUnten[0], randUnten[1]);
  }

  // --- The pairs' vertical distance: the upper supports stand above the
  // lower ones by at least both minimum distances, in either load mode (the
  // height edits keep it; a panel height or a file can move it). -----------------
  {
    // Each side's pair of minima, the larger side's (a pair's two parts may
    // differ; both stand at one height).
    const float abstand = y[Z::kDZo1] - y[Z::kDZu1];
    const float abstandMin = hz::StuetzenAbstandMin(p.DZo1(), p.DZo2(), p.DZu1(), p.DZu2());
    // With symmetric loads the distribution needs the pairs apart (its lever
    // arm), even where both pairs' minima are 0: at one height neither pair
    // gets a load, and both fail by this name.
    const bool ohneHebelarm = p.GetLastenSymmetrisch() && !(abstand > 0);
    if (std::isfinite(abstand) && (abstand < abstandMin || ohneHebelarm)) {
      for (int32_t z = Z::kDZo1; z <= Z::kDZu2; ++z) m[z].h = true;
      for (const auto& [ort, text, gegen] :
           {std::tuple{Ort::Oben, kObenUeberUnten, kObenNichtUeberUnten},
            std::tuple{Ort::Unten, kUntenUnterOben, kUntenNichtUnterOben}}) {
        TBaumangel b{.Lage = ort, .Text = text, .Wo = {}, .Wert = abstand, .Grenze = abstandMin};
        // Upper supports below the lower ones: how far, where they must
        // stand above. At one height with no minimum there is no distance
        // to give: the name says all.
        if (abstand < 0) {
          GegenseiteBenennen(b, gegen, ort == Ort::Unten);
        } else if (!(abstand < abstandMin)) {
          b.Text = gegen;
          b.MitWerten = false;
        }
        r.Maengel.push_back(b);
      }
    }
  }

  // --- Openings: a part in an opening or nearer to it than its minimum
  // distances cannot be built. The top of an opening below a hanger is a free
  // edge of the concrete as the panel's bottom edge is: the hanger keeps from
  // it the distance it keeps from the bottom edge (a channel its c_min, which
  // its own verification counts; a standard insert its room below,
  // minUnten). Per part and place the nearest opening counts. ---------------------
  std::array<TOeffnungsBefunde, 6> oeffnung{};
  for (int32_t z = Z::kPKH1; z <= Z::kDZu2; ++z) {
    const float ueber =
        z <= Z::kPKH2 ? hz::UntenErforderlich(*haenger[static_cast<std::size_t>(z)]) : mY[z];
    TOeffnungsBefunde& o = oeffnung.at(static_cast<std::size_t>(z));
    o = OeffnungsBefunde(p.Form, x[z], y[z], mX[z], mY[z], ueber);
    if (OeffnungNah(o)) m[z].o = true;
  }
  struct Paar {
    int32_t Erste;  // row of the first part
    Ort Lage;
    int32_t Text;
  };
  for (const Paar& paar :
       {Paar{Z::kPKH1, Ort::Haenger, kOeffnungHaenger}, Paar{Z::kDZo1, Ort::Oben, kOeffnungOben},
        Paar{Z::kDZu1, Ort::Unten, kOeffnungUnten}}) {
    const auto erste = static_cast<std::size_t>(paar.Erste);
    const auto& a = oeffnung.at(erste);
    const auto& b = oeffnung.at(erste + 1);
    for (std::size_t k = 0; k < a.size(); ++k) {
      const auto lage = static_cast<Oeffnungslage>(k);
      PaarMangel(r.Maengel, paar.Lage, paar.Text, a.at(k), b.at(k), OeffnungsZusatz(lage),
                 lage != Oeffnungslage::In);
    }
  }

  // --- The panel: thick enough for its parts ----------------------------------------
  // Every part's own check counts, the second of a pair too: a file can
  // hold the second hanger on a channel that needs more than the first's.
  const float D = p.GetDicke();
  const float dickeMin = p.MinDickeTeile();
  if (dickeMin > D) {
    r.Maengel.push_back(
        {.Lage = Ort::Platte, .Text = kDicke, .Wo = {}, .Wert = D, .Grenze = dickeMin});
  }

  // --- Limits the page's edits keep against another input that can move
  // them: the wall distance the hangers' level needs (a load that raises the
  // level), a hand-entered hanger height below the air gap (a larger wall
  // distance), a line load in the air gap (a larger wall distance). ------------------
  if (!(p.GetAbstand() >= p.GetMinAbstand())) {
    r.Maengel.push_back({.Lage = Ort::Haenger,
                         .Text = kWandabstand,
                         .Wo = {},
                         .Wert = p.GetAbstand(),
                         .Grenze = p.GetMinAbstand()});
  }
  // Either hanger's hand-entered height (a file may give the two their
  // own); the one that falls short by more is named.
  {
    const THaengezuganker* kurz = nullptr;
    for (const THaengezuganker* h : {&pkh1, &pkh2}) {
      if (!h->HoeheManuell || !(h->GetHoehe() < h->GetLuftschicht())) continue;
      if (kurz == nullptr ||
          h->GetLuftschicht() - h->GetHoehe() > kurz->GetLuftschicht() - kurz->GetHoehe()) {
        kurz = h;
      }
    }
    if (kurz != nullptr) {
      r.Maengel.push_back({.Lage = Ort::Haenger,
                           .Text = kHaengerHoehe,
                           .Wo = {},
                           .Wert = kurz->GetHoehe(),
                           .Grenze = kurz->GetLuftschicht()});
    }
  }
  if (p.GetLage() != 0 && p.GetLage() < p.GetAbstand()) {
    r.Maengel.push_back({.Lage = Ort::Platte,
                         .Text = kAuflastLage,
                         .Wo = {},
                         .Wert = p.GetLage(),
                         .Grenze = p.GetAbstand()});
  }

  // A part whose position is not a number is nowhere: both columns fail.
  for (int32_t z = Z::kPKH1; z <= Z::kDZu2; ++z) {
    if (!std::isfinite(x[z]) || !std::isfinite(y[z])) {
      m[z].b = true;
      m[z].h = true;
    }
  }
  // Any other input that is not a number fails every row; its loads are not
  // numbers either, so the verdict fails without a bound named here.
  if (!p.EingabenEndlich()) {
    for (Marken& z : m) z.b = z.h = true;
    r.Maengel.clear();
  }
  // Rows the load distribution cannot serve count as badly placed. Upper
  // supports that do not stand above the lower ones leave the distribution
  // without its lever arm, so no load reaches either pair: both fail by name
  // above (hangers at one X in the unsymmetric mode break their spacing).
  if (!p.LastverteilungMoeglich()) {
    if (p.GetLastenSymmetrisch()) {
      for (int32_t z = Z::kDZo1; z <= Z::kDZu2; ++z) m[z].h = true;
    } else {
      m[Z::kPKH1].b = true;
      m[Z::kPKH2].b = true;
    }
  }
  return r;
}

}  // namespace

TFertigteilHZ::Lagebefund TFertigteilHZ::LagePruefen() const {
  Befund l = Pruefen(*this);
  Lagebefund erg{};
  for (std::size_t z = 0; z < 6; ++z) {
    erg.Position[z][0] = !l.m[z].b && !l.m[z].o;
    erg.Position[z][1] = !l.m[z].h && !l.m[z].o;
  }
  erg.Maengel = std::move(l.Maengel);
  return erg;
}

TFertigteilHZ::PositionsErgebnis TFertigteilHZ::AnkerPositionKontrolle() const {
  return LagePruefen().Position;
}

std::vector<TBaumangel> TFertigteilHZ::Baumaengel() const { return Pruefen(*this).Maengel; }
