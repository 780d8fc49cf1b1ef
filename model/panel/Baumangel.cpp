#include "model/panel/Baumangel.h"

#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Wertung.h"

namespace {

constexpr int32_t kLinks = 9537;
constexpr int32_t kRechts = 9538;

}  // namespace

bool BaumangelVon(float w, float g) { return !(w >= g); }

karvelo::Textfolge TBaumangel::Name() const {
  karvelo::Textfolge t;
  t.Id(Text);
  t += Wo;
  return t;
}

std::string TBaumangel::Werte() const {
  // The fewest decimals at which the printed value still lies below the
  // printed limit (a value that is no number prints as it is).
  int32_t d = 0;
  while (d < 6 && !(karvelo::WieGedruckt(Wert, d) < karvelo::WieGedruckt(Grenze, d))) ++d;
  return Runden(Wert, d) + " mm < " + Runden(Grenze, d) + " mm";
}

karvelo::Textfolge TBaumangel::Beschreibung() const {
  karvelo::Textfolge t = Name();
  t.Wort(": " + Werte());
  return t;
}

void PaarMangel(std::vector<TBaumangel>& Liste, TBaumangel::Ort Lage, int32_t Text,
                const TSeitenBefund& a, const TSeitenBefund& b) {
  const auto eintrag = [&](const TSeitenBefund& s, int32_t seite) {
    TBaumangel m;
    m.Lage = Lage;
    m.Text = Text;
    if (seite != 0) m.Wo.Wort(" (").Id(seite).Wort(")");
    m.Wert = s.Wert;
    m.Grenze = s.Grenze;
    Liste.push_back(m);
  };
  if (a.Verletzt && b.Verletzt && a.Wert == b.Wert && a.Grenze == b.Grenze) {
    eintrag(a, 0);
    return;
  }
  if (a.Verletzt) eintrag(a, kLinks);
  if (b.Verletzt) eintrag(b, kRechts);
}
