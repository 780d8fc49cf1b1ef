/*
 * Works out from the load class which channels are offered and with which screw, picks the
 * starting button, rates the panel thickness and writes the choice to both hangers. One channel
 * index from 0 to 4 runs through Frei, Schrauben and kEinbauteilGroessen, so their order must
 * agree.
 */
#include "dialoglogik/EinbauteilLogik.h"

#include "core/Text.h"
#include "dialoglogik/Zahleingabe.h"
#include "model/panel/FertigteilHZ.h"

namespace karvelo {

EinbauteilZustand EinbauteilStart(const EinbauteilAuswahl& a) {
  EinbauteilZustand z;
  z.PKHE = "PK-HE-" + a.Laststufe;
  z.PKHE_NR = z.PKHE + " NR";
  const std::string& L = a.Laststufe;
  auto frei = [&z](std::initializer_list<int> kanaele) {
    for (int k : kanaele) z.Frei[static_cast<std::size_t>(k)] = true;
  };
  // Load classes are compared as text with a decimal comma; "8.5" would match no branch and free
  // no channel.
  if (L == "6,0") {
    frei({0, 1});
    z.Schrauben[1] = "VTR 38/17 M10x30";
  } else if (L == "8,5") {
    frei({1, 2, 3});
    z.Schrauben[1] = "VTR 38/17 M12x40";
    z.Schrauben[2] = "VTR 40/25 M12x40";
    z.Schrauben[3] = "VTR 50/30 M12x40";
  } else if (L == "13,5") {
    frei({1, 2, 3});
    z.Schrauben[1] = "VTR 38/17 M16x40";
    z.Schrauben[2] = "HK 40/25 M16x50";
    z.Schrauben[3] = "VTR 50/30 M16x50";
  } else if (L == "16,0" || L == "22,0") {
    frei({3, 4});
    const char* s = L == "16,0" ? "VTR 50/30 M16x50" : "VTR 50/30 M20x60";
    z.Schrauben[3] = s;
    z.Schrauben[4] = s;
  } else if (L == "38,0" || L == "48,0" || L == "70,0") {
    frei({4});
    z.Schrauben[4] = "VTR 50/30 M20x60";
  }

  const std::string& e = a.Einbauteil;
  if (Contains(e, "VKA")) {
    // Index 4 is the fallback when none of the first four sizes is found in the name.
    std::size_t k = 4;
    for (std::size_t i = 0; i < 4; ++i) {
      if (Contains(e, kEinbauteilGroessen[i])) {
        k = i;
        break;
      }
    }
    // A channel the load class does not offer is not offered as the choice.
    z.Knopf = z.Frei[k] ? kEinbauteilKnoepfe[k + 2] : kEinbauteilKnoepfe[0];
  } else {
    z.Knopf = Contains(e, "NR") ? kEinbauteilKnoepfe[1] : kEinbauteilKnoepfe[0];
  }
  return z;
}

std::string EinbauteilSchraube(std::string_view einbauteil,
                               const std::array<std::string, 5>& schrauben) {
  for (std::size_t i = 0; i < kEinbauteilGroessen.size(); ++i) {
    // The first size contained in the text wins; without a match the screw stays empty.
    if (Contains(einbauteil, kEinbauteilGroessen[i])) return schrauben[i];
  }
  return {};
}

std::array<AuslastungAnzeige, 7> EinbauteilAuslastungen(float Dicke, float MinDicke) {
  std::array<AuslastungAnzeige, 7> a;
  const auto zeigen = [](float r) { return AuslastungZeigen(r, AuslastungsForm::Haenger); };
  // Entry 0 needs 20 more than entry 1: a MinDicke of 100 is rated as 120 and 100. Entries 2 to 6
  // belong to channels 0 to 4.
  a[0] = zeigen(Verhaeltnis(MinDicke + 20, Dicke));
  a[1] = zeigen(Verhaeltnis(MinDicke, Dicke));
  for (std::size_t i = 0; i < kEinbauteilSchienenDicke.size(); ++i) {
    a[i + 2] = zeigen(Verhaeltnis(kEinbauteilSchienenDicke[i], Dicke));
  }
  return a;
}

EinbauteilAuswahl EinbauteilVorbereiten(const TFertigteilHZ& ft) {
  EinbauteilAuswahl a;
  // The values come from the first hanger alone, while taking over sets both.
  const THaengezuganker& h = ft.PKH1();
  a.Laststufe = h.GesetzteLast;
  a.Einbauteil = h.Einbauteil;
  a.Dicke = ft.GetDicke();
  a.MinDicke = h.GetMinFEBetondicke();
  return a;
}

void EinbauteilUebernehmen(const EinbauteilAuswahl& a, TFertigteilHZ& ft) {
  ft.PKH1().SetEinbauteil(a.Einbauteil, a.Schraube);
  ft.PKH2().SetEinbauteil(a.Einbauteil, a.Schraube);
}

}  // namespace karvelo
