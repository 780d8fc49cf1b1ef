#include "model/panel/Baumangel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Wertung.h"
#include "model/panel/Verformung.h"

namespace {

constexpr int32_t kLinks = 9537;
constexpr int32_t kRechts = 9538;
// "darüber statt mindestens", "darunter", "darunter statt mindestens",
// "darüber": the values of a bound broken the other way round.
constexpr int32_t kDarueberStatt = 9915;
constexpr int32_t kDarunter = 9916;
constexpr int32_t kDarunterStatt = 9917;
constexpr int32_t kDarueber = 9918;
// A distance on the wrong side of what it is measured from: "außerhalb der
// Platte statt mindestens", "innerhalb", "auf der anderen Seite der
// Plattenmitte"; "statt" between two places.
constexpr int32_t kAusserhalbStatt = 9959;
constexpr int32_t kInnerhalb = 9960;
constexpr int32_t kAndereSeite = 9961;
constexpr int32_t kStatt = 9963;
// The bounds measured from an edge of the panel (panel hangers and
// restraint anchors) and from its centre line.
constexpr std::array<int32_t, 15> kVomRand = {9522, 9527, 9528, 9529, 9530, 9531, 9532, 9557,
                                              9558, 9541, 9542, 9543, 9539, 9933, 9934};
constexpr std::array<int32_t, 3> kVonDerMitte = {9521, 9525, 9526};
// The spacings of a pair, from the first part to the second: below 0 the
// two stand with their sides swapped.
constexpr int32_t kVertauschtStatt = 9964;
constexpr std::array<int32_t, 4> kAbstaende = {9520, 9523, 9524, 9540};

// A distance in words: whole millimetres.
std::string Mm(float w) { return Runden(w, 0) + " mm"; }

bool In(const auto& liste, int32_t id) {
  return std::find(liste.begin(), liste.end(), id) != liste.end();
}

// " über einer Öffnung", " unter einer Öffnung", " neben einer Öffnung",
// " in einer Öffnung", in the order of Oeffnungslage.
constexpr std::array<int32_t, kOeffnungslagen> kOeffnungslage = {9551, 9552, 9553, 9554};

// The edges of an opening, mm in the panel's coordinates.
struct TOeffnungsRand {
  float Links = 0, Rechts = 0, Unten = 0, Oben = 0;
};

// What one part shows against one opening: whether it is too near and, if
// so, where it stands with the distance and the minimum it falls short of.
struct TOeffnungsBefund {
  bool Nah = false;
  Oeffnungslage Lage = Oeffnungslage::In;
  float Wert = 0, Grenze = 0;  // mm
};

TOeffnungsBefund OeffnungsNaehe(float x, float y, const TOeffnungsRand& f, float mX, float mY,
                                float Oben) {
  TOeffnungsBefund b;
  if (!(f.Links - mX < x && x < f.Rechts + mX && f.Unten - mY < y && y < f.Oben + Oben)) return b;
  b.Nah = true;
  // The distance beside the opening (positive outside its width) and above
  // or below it (positive outside its height), each with its minimum.
  const float seitlich = std::max(f.Links - x, x - f.Rechts);
  const bool ueber = y >= f.Oben;
  const bool unter = y <= f.Unten;
  const float senkrecht = ueber ? y - f.Oben : f.Unten - y;
  const float senkrechtMin = ueber ? Oben : mY;
  const bool neben = seitlich >= 0;
  if (neben && (!(ueber || unter) || mX - seitlich <= senkrechtMin - senkrecht)) {
    b.Lage = Oeffnungslage::Neben;
    b.Wert = seitlich;
    b.Grenze = mX;
  } else if (ueber || unter) {
    b.Lage = ueber ? Oeffnungslage::Ueber : Oeffnungslage::Unter;
    b.Wert = senkrecht;
    b.Grenze = senkrechtMin;
  }
  return b;
}

}  // namespace

karvelo::Textfolge MaengelSaetze(const std::vector<TBaumangel>& Maengel) {
  karvelo::Textfolge s;
  for (const TBaumangel& m : Maengel) {
    s.Wort(" ");
    s += m.Beschreibung();
    s.Wort(".");
  }
  return s;
}

karvelo::Textfolge TBaumangel::Kurzname() const {
  karvelo::Textfolge t;
  t.Id(Text);
  t += Wo;
  return t;
}

karvelo::Textfolge TBaumangel::Name() const {
  karvelo::Textfolge t = Kurzname();
  t += Worte;
  return t;
}

std::string TBaumangel::Werte() const {
  if (!MitWerten) return {};
  // The fewest decimals at which the printed value still lies below the
  // printed limit (a value that is no number prints as it is).
  int32_t d = 0;
  while (d < 6 && !(karvelo::WieGedruckt(Wert, d) < karvelo::WieGedruckt(Grenze, d))) ++d;
  return Runden(Wert, d) + " mm < " + Runden(Grenze, d) + " mm";
}

karvelo::Textfolge TBaumangel::Beschreibung() const {
  karvelo::Textfolge t = Name();
  if (MitWerten) t.Wort(": " + Werte());
  return t;
}

void NegativBenennen(TBaumangel& m) {
  if (!m.MitWerten || !(m.Wert < 0)) return;
  if (In(kVomRand, m.Text)) {
    m.Worte.Wort(": " + Mm(-m.Wert) + " ")
        .Id(kAusserhalbStatt)
        .Wort(" " + Mm(m.Grenze) + " ")
        .Id(kInnerhalb);
    m.MitWerten = false;
  } else if (In(kAbstaende, m.Text)) {
    m.Worte.Wort(": " + Mm(-m.Wert) + " ").Id(kVertauschtStatt).Wort(" " + Mm(m.Grenze));
    m.MitWerten = false;
  } else if (In(kVonDerMitte, m.Text)) {
    m.Worte.Wort(": " + Mm(-m.Wert) + " ").Id(kAndereSeite);
    m.MitWerten = false;
  }
}

TBaumangel TBaumangel::Gespiegelt() const {
  TBaumangel m = *this;
  m.Wo = Wo.Getauscht(kLinks, kRechts);
  return m;
}

void PaarMangel(std::vector<TBaumangel>& Liste, TBaumangel::Ort Lage, int32_t Text,
                const TSeitenBefund& a, const TSeitenBefund& b, const karvelo::Textfolge& Zusatz,
                bool MitWerten) {
  const auto eintrag = [&](const TSeitenBefund& s, int32_t seite) {
    TBaumangel m;
    m.Lage = Lage;
    m.Text = Text;
    m.Wo = Zusatz;
    if (seite != 0) m.Wo.Wort(" (").Id(seite).Wort(")");
    m.Wert = s.Wert;
    m.Grenze = s.Grenze;
    m.MitWerten = MitWerten;
    NegativBenennen(m);
    Liste.push_back(m);
  };
  if (a.Verletzt && b.Verletzt && a.Wert == b.Wert && a.Grenze == b.Grenze) {
    eintrag(a, 0);
    return;
  }
  // The side that falls short by more first (then the smaller value), so
  // that a panel and its mirror image list their bounds alike.
  const auto vorn = [](const TSeitenBefund& x, const TSeitenBefund& y) {
    const float fx = x.Grenze - x.Wert, fy = y.Grenze - y.Wert;
    return fx != fy ? fx > fy : x.Wert < y.Wert;
  };
  if (a.Verletzt && b.Verletzt && vorn(b, a)) {
    eintrag(b, kRechts);
    eintrag(a, kLinks);
    return;
  }
  if (a.Verletzt) eintrag(a, kLinks);
  if (b.Verletzt) eintrag(b, kRechts);
}

void GegenseiteBenennen(TBaumangel& m, int32_t Text, bool Darueber) {
  m.Text = Text;
  m.Worte.Wort(": " + Mm(-m.Wert) + " ");
  if (m.Grenze > 0) {
    m.Worte.Id(Darueber ? kDarueberStatt : kDarunterStatt)
        .Wort(" " + Mm(m.Grenze) + " ")
        .Id(Darueber ? kDarunter : kDarueber);
  } else {
    // No least distance to name: only the side it must keep.
    m.Worte.Id(Darueber ? kDarueber : kDarunter)
        .Wort(" ")
        .Id(kStatt)
        .Wort(" ")
        .Id(Darueber ? kDarunter : kDarueber);
  }
  m.MitWerten = false;
}

TOeffnungsBefunde OeffnungsBefunde(const std::vector<TVerformung>& Form, float x, float y, float mX,
                                   float mY, float Oben) {
  TOeffnungsBefunde r{};
  for (const TVerformung& f : Form) {
    if (f.GetDicke() != 0) continue;  // a thickening, no opening
    const TOeffnungsRand kante{.Links = f.GetPosX() - f.GetBreite() / 2,
                               .Rechts = f.GetPosX() + f.GetBreite() / 2,
                               .Unten = f.GetPosY() - f.GetHoehe() / 2,
                               .Oben = f.GetPosY() + f.GetHoehe() / 2};
    const TOeffnungsBefund b = OeffnungsNaehe(x, y, kante, mX, mY, Oben);
    if (!b.Nah) continue;
    TSeitenBefund& s = r.at(static_cast<std::size_t>(b.Lage));
    if (!s.Verletzt || b.Wert < s.Wert) s = {true, b.Wert, b.Grenze};
  }
  return r;
}

bool OeffnungNah(const TOeffnungsBefunde& Befunde) {
  return std::any_of(Befunde.begin(), Befunde.end(),
                     [](const TSeitenBefund& b) { return b.Verletzt; });
}

karvelo::Textfolge OeffnungsZusatz(Oeffnungslage Lage) {
  karvelo::Textfolge t;
  t.Wort(" ").Id(kOeffnungslage.at(static_cast<std::size_t>(Lage)));
  return t;
}
