#include "report/ej/PKEGrundlagen.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "model/panel/WindGrundlage.h"
#include "report/ej/PKEBild.h"
#include "report/ej/PKEBlatt.h"
#include "report/ej/PKEKontext.h"
#include "report/ej/PKEText.h"
#include "report/kit/WindlastSkizze.h"

namespace {

// The tables of the page: x 22 to 92; label 23, area text 43, symbol 63 with
// its index at 65, value right-aligned at 91.
constexpr float kL = 22, kR = 92;

struct Zeile {
  std::string Label, Bereich, Zeichen, Index, Wert;
  bool Griechisch = false;   // the symbol in the Symbol style (g: γ)
  bool Fortsetzung = false;  // continues the description of the row above
};

// One table: title bar, rows, rules. A row with neither area text nor
// symbol lets its value take the whole width right of the label (a town or
// the terrain's name), and the rules at 62 and 72 leave that row out.
void Tabelle(const PKEBlatt& B, float& y, const std::string& Titel, const std::vector<Zeile>& Z) {
  const float oben = y;
  B.Grau(kL, kR, y);
  B.Regel(kL, kR, y);
  B.Links(8, 23, y, Titel);
  y += B.zh;
  const float erste = y;
  for (const Zeile& z : Z) {
    const bool breit = z.Bereich.empty() && z.Zeichen.empty();
    B.Grau(kL, 42, y);
    B.Regel(z.Fortsetzung ? 42 : kL, kR, y);
    B.Links(2, 23, y, z.Label, 18.5f);
    B.Links(2, 43, y, z.Bereich, 18.5f);
    B.Links(z.Griechisch ? 4 : 2, 63, y, z.Zeichen, 8.5f);
    B.Links(3, 65, y + 0.5f, z.Index);
    if (!z.Wert.empty()) {
      B.Dok.Schriftartsetzen(B.QP, 2);
      B.QP.SetTextAlign(2);
      PKE_TextImFeld(B.QP, 91, y, z.Wert, breit ? 47.5f : 18.5f);
      B.QP.SetTextAlign(0);
    }
    if (!breit) {
      B.Senkrecht(62, y, y + B.zh);
      B.Senkrecht(72, y, y + B.zh);
    }
    y += B.zh;
  }
  B.Regel(kL, kR, y);
  B.Senkrecht(kL, oben, y);
  B.Senkrecht(kR, oben, y);
  B.Senkrecht(42, erste, y);
}

void Ueberschrift(const PKEBlatt& B, float y, const std::string& Text) { B.Links(0, 20, y, Text); }

}  // namespace

void PKE_StatischeGrundlagen(PdfWriter& QP) {
  PKE_BildZeichnen(QP, "PKEGrundlagen", 20, 50, 150, 150);
}

void PKE_StatischesSystem(PdfWriter& QP) { PKE_BildZeichnen(QP, "PKEStatik", 20, 50, 150, 150); }

std::string PKE_GebaeudehoeheText(float H) {
  if (H <= 10000) return "<= 10 m";
  if (H <= 18000) return "10 - 18 m";
  if (H <= 25000) return "18 - 25 m";
  return "> 25 m";
}

std::string PKE_WindzoneText(int32_t Zone) {
  return Zone == 5 ? "sonstige" : karvelo::IntText(Zone);
}

std::string PKE_GelaendeText(int32_t Gelaende, int32_t Zone) {
  switch (Gelaende) {
    case 0:
      return "Binnenland";
    case 1:
      return Zone == 4 ? "Küste der Nord- und Ostsee und Inseln der Ostsee"
                       : "Küste und Inseln der Ostsee";
    case 2:
      return "Inseln der Nordsee";
    default:
      return "";
  }
}

std::string PKE_WandverhaeltnisText(float r) {
  // The ratio as few digits as a stored value needs (0.3 stays "0,3").
  const std::string zahl = karvelo::FormatGeneral(r, Dezimaltrenner(), 7);
  if (r == 5) return ">=" + zahl;
  if (r == 1) return "=" + zahl;
  return "<" + zahl;
}

std::vector<std::pair<std::string, std::size_t>> PKE_Sogbereiche(
    const std::vector<const TFertigteilEJ*>& FT) {
  std::vector<std::pair<std::string, std::size_t>> v;
  for (const char* zone : {"A", "B", "C", "E"}) {
    for (std::size_t i = 0; i < FT.size(); ++i) {
      if (FT[i]->GetWandseiteSog() == zone) {
        v.emplace_back(zone, i);
        break;
      }
    }
  }
  return v;
}

void PKE_StatischeGrundlagenWindlast(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD,
                                     const std::vector<const TFertigteilEJ*>& FT,
                                     const std::vector<TPKEErgebnis>& E,
                                     const std::function<float()>& Weiter) {
  if (FT.empty() || E.size() < FT.size()) return;
  // The page is German in both languages, its lines of other data too (the
  // frame of a page it goes on on is the report's).
  const int32_t sprache = karvelo::Textsprache();
  const karvelo::SprachBereich deutsch(karvelo::kDeutsch);
  const PKEBlatt B(Dok, QP);
  const float zh = B.zh, zhv = B.zhv;
  // The unit weights of most panels (of the first panel when all agree);
  // the panels computed with others are named below the tables.
  const std::vector<const TFertigteil*> platten(FT.begin(), FT.end());
  const std::vector<std::vector<std::size_t>> wichten = karvelo::WichtenGruppen(platten);
  const TFertigteilEJ& F0 = *FT[wichten.front().front()];
  // The wind tables state the wind data of most panels (of the first panel
  // when all agree); the panels computed otherwise are named below them.
  const std::vector<std::vector<std::size_t>> gruppen = karvelo::WindGrundlagenGruppen(platten);
  const std::size_t w0 = gruppen.front().front();
  const TFertigteilEJ& W0 = *FT[w0];
  const TPKEErgebnis& E0 = E[w0];
  QP.SetTextColor(0, 0, 0);
  QP.SetTextAlign(0);

  Ueberschrift(B, 30, "Lastannahmen");
  float y = 30 + zh + zhv;
  Ueberschrift(B, y, "1.Eigenlasten");
  y += zh + zhv;
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  Tabelle(B, y, "1.1 Stahlbeton",
          {{"Wichte", "", "g", "", Runden(F0.GetBetonwichte(), 1) + " kN/m³", true}});
  y += zh + zhv;
  const float wichteR = F0.GetRiemchenWichte();
  Tabelle(B, y, "1.2 Riemchen",
          {{"Wichte", "", "g", "", wichteR > 0 ? Runden(wichteR, 1) + " kN/m³" : "", true}});
  y += zh + zhv;

  Ueberschrift(B, y, "2.Windlasten");
  y += zh + zhv;
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  const float s = y;
  const int32_t zone = W0.GetWindLastZone();
  Tabelle(B, y, "2.1 Allgemeine Angaben zum Standort",
          {{"Ort", "", "", "", PD.GetOrt(false)},
           {"Gebäudehöhe", "", "h", "", PKE_GebaeudehoeheText(W0.GetGebaeudehoehe())},
           {"Windlastzone", "", "", "", PKE_WindzoneText(zone)},
           {"Geländeart", "", "", "", PKE_GelaendeText(W0.GetGelaendeart(), zone)},
           {"Verhältnis h/b", "", "h/b", "", PKE_WandverhaeltnisText(W0.GetWandverhaeltnis())}});
  y += zhv;

  // The suction ranges among the panels of that data.
  std::vector<const TFertigteilEJ*> gruppe;
  for (const std::size_t i : gruppen.front()) gruppe.push_back(FT[i]);
  auto zonen = PKE_Sogbereiche(gruppe);
  for (auto& z : zonen) z.second = gruppen.front()[z.second];
  // A value that must be typed and is not: "-" (the note below names it).
  const auto wert = [](bool fehlt, const std::string& text) {
    return fehlt ? std::string("-") : text;
  };
  std::vector<Zeile> wind = {
      {"Staudruck", "", "q", "p", wert(W0.q_p_Fehlt(), Runden(E0.q_p, 2) + " kN/m²")},
      {"Außendruckbereich", "Bereich " + W0.GetWandseiteDruck(), "c", "pe,1,D",
       wert(W0.c_pe1_Druck_Fehlt(), Runden(E0.c_pe1_Druck, 2))}};
  for (const auto& [z, i] : zonen) {
    wind.push_back({"", "Bereich " + z, "c", "pe,1,S",
                    wert(FT[i]->c_pe1_Sog_Fehlt(), Runden(E[i].c_pe1_Sog, 2)), false, true});
  }
  wind.push_back({"Windlast", "Druck", "w", "D,D,k", Runden(E0.w_dk, 2) + " kN/m²"});
  for (const auto& [z, i] : zonen) {
    wind.push_back({"", "Sog", "w", z + ",S,k", Runden(E[i].w_sk, 2) + " kN/m²", false, true});
  }
  Tabelle(B, y, "2.2 Windlasten", wind);
  float h = y + zh;

  // 2.3 The wind zones of the building, beside the tables (before the lines
  // below, which may go on on the next page).
  B.Grau(112, 187, s);
  B.Regel(112, 187, s);
  B.Links(8, 113, s, "2.3 Hinweis");
  y = s + zh;
  B.Regel(112, 187, y);
  WindlastZeichnen(Dok, QP, 150.5f, y + 5 * zh);
  QP.SetLineWidth(0.2);
  y += 11 * zh + zhv;
  B.Regel(112, 187, y);
  Dok.SpaltenZeichnen(QP, s - zhv, y - zhv, 112);
  Dok.SpaltenZeichnen(QP, s - zhv, y - zhv, 187);

  // The panels whose q_p or coefficients must still be entered, by name.
  std::vector<std::string> saetze;
  for (std::size_t i = 0; i < FT.size(); ++i) {
    const karvelo::Textfolge hinweis = FT[i]->WindHinweis();
    if (!hinweis.Leer())
      saetze.push_back((FT[i]->PlattenName.empty() ? karvelo::PlattenBezeichnung(*FT[i], i)
                                                   : FT[i]->PlattenName) +
                       ":" + hinweis.Text(karvelo::kDeutsch));
  }
  // Every panel is named with its basis: what does not fit goes on on the
  // next pages, across their width.
  for (std::string& satz : karvelo::WichtenSaetze(platten, wichten))
    saetze.push_back(std::move(satz));
  for (std::string& satz : karvelo::WindGrundlagenSaetze(platten, gruppen))
    saetze.push_back(std::move(satz));
  // Beside the note box the lines keep to the left half of the page.
  Dok.Schriftartsetzen(QP, 2);
  constexpr float kUnten = 268;
  bool weiter = false;
  TPdfDokument::SaetzeUntereinander(
      QP, saetze, h, zh, kUnten,
      [&](float y) { return weiter || y - zhv > s + 12 * zh ? 164.0f : 88.0f; },
      [&](float y, const std::string& zeile) { B.Links(2, 23, y, zeile); },
      Weiter ? std::function<float()>([&] {
        weiter = true;
        float oben = 0;
        {
          const karvelo::SprachBereich bericht(sprache);
          oben = Weiter();
        }
        Ueberschrift(B, oben, "Lastannahmen (Fortsetzung)");
        Dok.Schriftartsetzen(QP, 2);
        return oben + zh + zhv;
      })
             : std::function<float()>());
}

void PKE_GrundlagenAbschnitt(PKEKontext& K) {
  K.SeiteOeffnen();
  PKE_StatischeGrundlagen(K.QP);
  K.SeiteOeffnen();
  PKE_StatischesSystem(K.QP);
  // The load assumptions describe the project's panels: without any, the
  // pictures stand alone.
  if (K.FE.empty()) return;
  K.SeiteOeffnen();
  PKE_StatischeGrundlagenWindlast(K.Dok, K.QP, K.PD, K.FE, K.Ergebnisse(), [&K] {
    K.SeiteOeffnen();
    return 30.0f;
  });
}
