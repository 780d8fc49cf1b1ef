#include "model/panel/Baumangel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Wertung.h"

namespace {

constexpr int32_t kLinks = 9537;
constexpr int32_t kRechts = 9538;
// " über einer Öffnung", " unter einer Öffnung", " neben einer Öffnung",
// " in einer Öffnung", in the order of Oeffnungslage.
constexpr std::array<int32_t, kOeffnungslagen> kOeffnungslage = {9551, 9552, 9553, 9554};

}  // namespace

bool BaumangelVon(float w, float g) { return !(w >= g); }

karvelo::Textfolge TBaumangel::Name() const {
  karvelo::Textfolge t;
  t.Id(Text);
  t += Wo;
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
    Liste.push_back(m);
  };
  if (a.Verletzt && b.Verletzt && a.Wert == b.Wert && a.Grenze == b.Grenze) {
    eintrag(a, 0);
    return;
  }
  if (a.Verletzt) eintrag(a, kLinks);
  if (b.Verletzt) eintrag(b, kRechts);
}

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

karvelo::Textfolge OeffnungsZusatz(Oeffnungslage Lage) {
  karvelo::Textfolge t;
  t.Wort(" ").Id(kOeffnungslage.at(static_cast<std::size_t>(Lage)));
  return t;
}
