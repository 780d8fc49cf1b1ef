// The wind-load basis page of the panel-hanger report ("Lastannahmen").

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "model/panel/WindGrundlage.h"
#include "report/hz/PKHGrundlagen.h"
#include "report/hz/PKHKontext.h"
#include "report/hz/PKHStatikSatz.h"
#include "report/hz/PKHText.h"
#include "report/kit/WindlastSkizze.h"

namespace {

constexpr float kL = 22, kR = 92;
constexpr const char* kSeiten[4] = {"A", "B", "C", "E"};

// One row of a table: label (or description), range, symbol with its
// subscript, value (right-aligned at 91; red when it is not a number).
struct Zeile {
  Zeile(std::string t, std::string b, std::string z, std::string i, std::string w = "",
        int32_t stil = 2)
      : Text(std::move(t)),
        Bereich(std::move(b)),
        Zeichen(std::move(z)),
        Index(std::move(i)),
        Wert(std::move(w)),
        ZeichenStil(stil) {}
  std::string Text, Bereich, Zeichen, Index, Wert;
  int32_t ZeichenStil;
  bool Rot = false;
  bool Breit = false;  // the value has the row from x 42 on
};

// A table as the page draws it: heading band, rows, closing. Rows without a
// text continue the row above in the first column. `Innen2`: the first row
// below the heading from which the rules at 62 and 72 run (table 2.1 starts
// them one row lower).
void Tabelle(const PKHSatz& S, float& j, const std::string& Kopf, const std::vector<Zeile>& Zeilen,
             int32_t Innen2 = 1) {
  const float zh = S.zh, zhv = S.zhv;
  const float k = j;
  S.Grau(kL, k - zhv, 70, zh);
  S.RegelBei(kL, kR, k - zhv);
  S.Links(8, 23, k, Kopf);
  j += zh;
  for (const Zeile& z : Zeilen) {
    S.Grau(kL, j - zhv, 20, zh);
    S.RegelBei(z.Text.empty() ? 42 : kL, kR, j - zhv);
    S.Links(2, 23, j, z.Text, 18.5f);
    S.Links(2, 43, j, z.Bereich, 18.5f);
    S.Links(z.ZeichenStil, 63, j, z.Zeichen);
    if (!z.Index.empty()) S.Links(3, 65, j + 0.5f, z.Index);
    if (z.Rot) S.QP.SetTextColor(1, 0, 0);
    S.Rechts(2, 91, j, z.Wert, z.Breit ? 48 : 18.5f);
    if (z.Rot) S.QP.SetTextColor(0, 0, 0);
    j += zh;
  }
  S.RegelBei(kL, kR, j - zhv);
  S.Dok.SpaltenZeichnen(S.QP, k - zhv, j - zhv, kL);
  S.Dok.SpaltenZeichnen(S.QP, k - zhv, j - zhv, kR);
  S.Dok.SpaltenZeichnen(S.QP, k + zh - zhv, j - zhv, 42);
  const float von = k + static_cast<float>(Innen2) * zh - zhv;
  S.Dok.SpaltenZeichnen(S.QP, von, j - zhv, 62);
  S.Dok.SpaltenZeichnen(S.QP, von, j - zhv, 72);
}

std::string Hoehenklasse(float h) {
  if (h <= 10000) return "<= 10 m";
  if (h <= 18000) return "10 - 18 m";
  if (h <= 25000) return "18 - 25 m";
  return "> 25 m";
}

std::string Gelaende(int32_t Zone, int32_t Art) {
  switch (Art) {
    case 0:
      return PKHText(1312);
    case 1:
      return PKHText(Zone == 4 ? 1313 : 1314);
    case 2:
      return PKHText(1315);
    default:
      return "";
  }
}

std::string Verhaeltnis(float v) {
  const std::string zahl = karvelo::FormatGeneral(static_cast<double>(v), Dezimaltrenner(), 7);
  if (v == 5) return ">=" + zahl;
  if (v == 1) return "=" + zahl;
  return "<" + zahl;
}

// A wind load per m²: "- kN/m²" in red while it is no number.
Zeile Windwert(Zeile z, float v) {
  z.Wert = Runden(v, 2) + " kN/m\u00B2";
  z.Rot = !std::isfinite(v);
  return z;
}

}  // namespace

std::array<int32_t, 4> PKH_SogIndex(const std::vector<const TFertigteilHZ*>& FT) {
  std::array<int32_t, 4> idx = {-1, -1, -1, -1};
  for (std::size_t i = 0; i < FT.size(); ++i) {
    for (std::size_t s = 0; s < 4; ++s) {
      if (FT[i]->GetWandseiteSog() == kSeiten[s] && idx[s] < 0) idx[s] = static_cast<int32_t>(i);
    }
  }
  return idx;
}

void PKH_StatischeGrundlagenWindlast(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD,
                                     const std::vector<const TFertigteilHZ*>& FT,
                                     const std::vector<TPKHErgebnis>& E,
                                     const std::function<float()>& Weiter) {
  const PKHSatz S(Dok, QP);
  const float zh = S.zh, zhv = S.zhv;
  // The unit weights of most panels (of the first panel when all agree);
  // the panels computed with others are named below the tables.
  const std::vector<const TFertigteil*> platten(FT.begin(), FT.end());
  const std::vector<std::vector<std::size_t>> wichten = karvelo::WichtenGruppen(platten);
  const TFertigteilHZ& P0 = *FT.at(wichten.front().front());
  // The wind tables state the wind data of most panels (of the first panel
  // when all agree); the panels computed otherwise are named below them
  // with their own data, so that no panel is shown a basis it was not
  // computed with.
  const std::vector<std::vector<std::size_t>> gruppen = karvelo::WindGrundlagenGruppen(platten);
  const std::size_t w0 = gruppen.front().front();
  const TFertigteilHZ& W0 = *FT.at(w0);
  const TPKHErgebnis& E0 = E.at(w0);
  QP.SetTextAlign(0);

  float j = 30;
  S.Links(0, 20, j, PKHText(1300));
  j += zh + zhv;
  S.Links(0, 20, j, PKHText(1301));
  j += zh + zhv;
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);

  // 1. Unit weights.
  Tabelle(S, j, PKHText(1302),
          {{PKHText(1303), "", "g", "", Runden(P0.GetBetonwichte(), 1) + " kN/m\u00B3", 4}});
  j += zh + zhv;
  const float r = P0.GetRiemchenWichte();
  Tabelle(S, j, PKHText(1304),
          {{PKHText(1303), "", "g", "", r > 0 ? Runden(r, 1) + " kN/m\u00B3" : "", 4}});
  j += zh + zhv;

  // 2. Wind loads: site data.
  S.Links(0, 20, j, PKHText(1305));
  j += zh + zhv;
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  const float s = j;
  const int32_t zone = W0.GetWindLastZone();
  Zeile ort{PKHText(1307), "", "", "", PD.GetOrt(false)};
  ort.Breit = true;
  Tabelle(S, j, PKHText(1306),
          {ort,
           {PKHText(1308), "", "h", "", Hoehenklasse(W0.GetGebaeudehoehe())},
           {PKHText(1309), "", "", "", zone == 5 ? PKHText(1310) : std::to_string(zone)},
           {PKHText(1311), "", "", "", Gelaende(zone, W0.GetGelaendeart())},
           {PKHText(1316) + " h/b", "", "h/b", "", Verhaeltnis(W0.GetWandverhaeltnis())}},
          2);
  j += zhv;

  // Wind pressures of that panel and of the first panel of every suction
  // range among the panels of its wind data.
  std::vector<const TFertigteilHZ*> gruppe;
  for (const std::size_t i : gruppen.front()) gruppe.push_back(FT.at(i));
  std::array<int32_t, 4> sog = PKH_SogIndex(gruppe);
  for (int32_t& i : sog) {
    if (i >= 0) i = static_cast<int32_t>(gruppen.front().at(static_cast<std::size_t>(i)));
  }
  std::vector<Zeile> z;
  // A value that must be typed and is not: "-" in red (the note below
  // names it).
  const auto gegeben = [](Zeile r, bool fehlt) {
    if (fehlt) {
      r.Wert = "-";
      r.Rot = true;
    }
    return r;
  };
  z.push_back(
      gegeben({PKHText(1318), "", "q", "p", Runden(E0.q_p, 2) + " kN/m\u00B2"}, W0.q_p_Fehlt()));
  z.push_back(gegeben({PKHText(1319), PKHText(1320) + " " + W0.GetWandseiteDruck(), "c", "pe,1,D",
                       Runden(E0.c_pe1_Druck, 2)},
                      W0.c_pe1_Druck_Fehlt()));
  for (std::size_t i = 0; i < 4; ++i) {
    if (sog[i] < 0) continue;
    const auto p = static_cast<std::size_t>(sog[i]);
    z.push_back(gegeben({"", PKHText(1320) + " " + FT.at(p)->GetWandseiteSog(), "c", "pe,1,S",
                         Runden(E.at(p).c_pe1_Sog, 2)},
                        FT.at(p)->c_pe1_Sog_Fehlt()));
  }
  z.push_back(Windwert({PKHText(1321), PKHText(1322), "w", "D,D,k"}, E0.w_dk));
  for (std::size_t i = 0; i < 4; ++i) {
    if (sog[i] < 0) continue;
    const auto p = static_cast<std::size_t>(sog[i]);
    z.push_back(
        Windwert({"", PKHText(1323), "w", FT.at(p)->GetWandseiteSog() + ",S,k"}, E.at(p).w_sk));
  }
  Tabelle(S, j, PKHText(1317), z);

  // 2.3 The note box with the floor-plan sketch of the wind ranges (before
  // the lines below, which may go on on the next page).
  S.Stil(8);
  S.Grau(112, s - zhv, 75, zh);
  S.RegelBei(112, 187, s - zhv);
  S.Links(8, 113, s, PKHText(1324));
  S.RegelBei(112, 187, s + zh - zhv);
  WindlastZeichnen(Dok, QP, 150.5f, s + 6 * zh);
  QP.SetLineWidth(0.2);
  S.RegelBei(112, 187, s + 12 * zh);
  Dok.SpaltenZeichnen(QP, s - zhv, s + 12 * zh, 112);
  Dok.SpaltenZeichnen(QP, s - zhv, s + 12 * zh, 187);
  QP.SetTextAlign(0);

  // A panel whose q_p or coefficients must still be entered has no wind
  // load: name it with the model's note of its wind values (what else the
  // panel waits for its statics page says).
  std::vector<std::size_t> gezeigt = {w0};
  for (const int32_t i : sog) {
    if (i >= 0) gezeigt.push_back(static_cast<std::size_t>(i));
  }
  float h = j - zhv + zh;
  std::vector<std::size_t> genannt;
  for (const std::size_t i : gezeigt) {
    const karvelo::Textfolge wind = FT.at(i)->WindHinweis();
    if (wind.Leer()) continue;
    bool schon = false;
    for (const std::size_t g : genannt) schon = schon || g == i;
    if (schon) continue;
    genannt.push_back(i);
    QP.SetTextColor(1, 0, 0);
    S.Links(2, 23, h,
            (FT.at(i)->PlattenName.empty() ? karvelo::PlattenBezeichnung(*FT.at(i), i)
                                           : FT.at(i)->PlattenName) +
                ":" + wind.Text(karvelo::Textsprache()));
    QP.SetTextColor(0, 0, 0);
    h += zh;
  }
  // Beside the note box the lines keep to the left half of the page.
  S.Stil(2);
  // The lines end above the page's frame (270 mm); what does not fit there
  // is marked as left out.
  constexpr float kUnten = 268;
  // Every panel is named with its basis: what does not fit goes on on the
  // next pages, across their width.
  std::vector<std::string> saetze = karvelo::WichtenSaetze(platten, wichten);
  for (std::string& satz : karvelo::WindGrundlagenSaetze(platten, gruppen))
    saetze.push_back(std::move(satz));
  bool weiter = false;
  TPdfDokument::SaetzeUntereinander(
      QP, saetze, h, zh, kUnten,
      [&](float y) { return weiter || y - zhv > s + 12 * zh ? 164.0f : 88.0f; },
      [&](float y, const std::string& zeile) { S.Links(2, 23, y, zeile); },
      Weiter ? std::function<float()>([&] {
        weiter = true;
        const float oben = Weiter();
        S.Links(0, 20, oben, karvelo::PlatzhalterFuellen(PKHText(9742), {PKHText(1300)}));
        S.Stil(2);
        return oben + zh + zhv;
      })
             : std::function<float()>());
  QP.SetTextAlign(0);
}

void PKH_WindlastAbschnitt(PKHKontext& K) {
  K.SeiteOeffnen();
  std::vector<TPKHErgebnis> e;
  e.reserve(K.Anzahl());
  for (std::size_t i = 0; i < K.Anzahl(); ++i) e.push_back(K.Ergebnis(i));
  PKH_StatischeGrundlagenWindlast(K.Dok, K.QP, K.PD, K.FT, e, [&K] {
    K.SeiteOeffnen();
    return 30.0f;
  });
}
