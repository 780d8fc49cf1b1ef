// The statics sheet's middle column (loads, section forces, utilisation,
// deflection) and its support loads.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Ampel.h"
#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Wertung.h"
#include "report/ej/PKEBlatt.h"
#include "report/ej/PKEPlattenStatik.h"
#include "report/ej/PKESatz.h"
#include "report/ej/PKEUebersicht.h"

namespace {

std::string R2(float v) { return Runden(v, 2); }
// A value the sheet shows only when it is there.
std::string Positiv(float v) { return v > 0 ? R2(v) : ""; }

constexpr float kM0 = 84, kM1 = 152;  // the middle column's blocks

// --- 3. Loads -------------------------------------------------------------------------

void Belastung(const PKEBlatt& B, float& y, const TFertigteilEJ& FT, const TPKEErgebnis& E) {
  const float oben = y;
  B.Titel(kM0, kM1, y, "3. Belastung");
  const float erste = y;
  struct Gruppe {
    std::string Zeichen, Index, Wert, Zeichen2, Index2, Wert2;
  };
  // One row: left and right group; `regel` picks the top rule.
  const auto zeile = [&](const Gruppe& l, const Gruppe& r, int32_t regel) {
    B.Grau(kM0, 104, y);
    B.Grau(118, 138, y);
    if (regel == 0) {
      B.Regel(kM0, kM1, y);
    } else if (regel == 1) {  // the left unit continues from the row above
      B.Regel(kM0, 96, y);
      B.Regel(104, kM1, y);
    } else {  // the right unit continues from the row above
      B.Regel(kM0, 130, y);
      B.Regel(138, kM1, y);
    }
    B.Symbol(85, y, l.Zeichen, l.Index, 2);
    B.Symbol(119, y, r.Zeichen, r.Index, 2);
    if (l.Zeichen2.empty()) {
      B.Mitte(2, 111, y, l.Wert, 13);
      B.Mitte(2, 145, y, r.Wert, 13);
    } else {
      // Pressure and suction side by side.
      B.Symbol(91, y, l.Zeichen2, l.Index2, 2);
      B.Symbol(125, y, r.Zeichen2, r.Index2, 2);
      B.Mitte(2, 107.5f, y, l.Wert, 6.5f);
      B.Mitte(2, 114.5f, y, l.Wert2, 6.5f);
      B.Mitte(2, 141.5f, y, r.Wert, 6.5f);
      B.Mitte(2, 148.5f, y, r.Wert2, 6.5f);
      for (const float x : {90.f, 111.f, 124.f, 145.f}) B.Senkrecht(x, y, y + B.zh);
    }
    y += B.zh;
  };
  // Units merged over two rows stand half a line above the lower row.
  const auto links = [&](float zeile, const char* t) { B.Mitte(2, 100, zeile, t, 7.5f); };
  const auto rechts = [&](float zeile, const char* t) { B.Mitte(2, 134, zeile, t, 7.5f); };
  const float y1 = y, y2 = y1 + B.zh, y3 = y2 + B.zh, y4 = y3 + B.zh, halb = B.zh / 2;
  zeile({"g", "k", R2(FT.GetBetonwichte()), "", "", ""}, {"G", "k", R2(E.Gewicht), "", "", ""}, 0);
  zeile({"g", "R,k", Positiv(FT.GetRiemchenWichte()), "", "", ""},
        {"g", "1,k", Positiv(FT.GetEigenlast()), "", "", ""}, 1);
  zeile({"g", "G,k", Positiv(FT.GetGelaenderGewicht()), "", "", ""},
        {"q", "k", Positiv(FT.GetHolmLast()), "", "", ""}, 2);
  zeile({"w", "D,k", R2(E.w_dk), "w", "S,k", R2(E.w_sk)},
        {"W", "D,k", R2(E.Last_W_Dk), "W", "S,k", R2(E.Last_W_Sk)}, 1);
  links(y2 - halb, "[kN/m³]");
  links(y4 - halb, "[kN/m²]");
  rechts(y1, "[kN]");
  rechts(y3 - halb, "[kN/m]");
  rechts(y4, "[kN]");
  B.Regel(kM0, kM1, y);
  B.Senkrecht(kM0, oben, y);
  B.Senkrecht(kM1, oben, y);
  for (const float x : {96.f, 104.f, 118.f, 130.f, 138.f}) B.Senkrecht(x, erste, y);
}

// --- 4. Section forces ----------------------------------------------------------------

constexpr float kWert[4] = {108.25f, 120.75f, 133.25f, 145.75f};
constexpr float kSpalten[5] = {102, 114.5f, 127, 139.5f, 152};

void Kopf(const PKEBlatt& B, float y, const char* const (&Text)[4], const char* const (&Index)[4]) {
  static constexpr float kIndex[4] = {106.25f, 117.75f, 129.25f, 141.75f};
  for (std::size_t k = 0; k < 4; ++k) {
    B.Mitte(8, kWert[k], y, Text[k], 12);
    B.Links(9, kIndex[k], y + 0.5f, Index[k]);
  }
}

// A combination's label in its 16 mm box, in its style's font at the
// smallest readable size (a label is read, it is no index). A label that
// needs more lines than the row holds makes its row taller, so none is set
// smaller or loses its end. KombinationsHoehe gives the row's height.
float KombinationsHoehe(const PKEBlatt& B, int32_t c) {
  const std::string text = PKE_UeberlagerungText(c);
  B.Dok.SchriftartsetzenLesbar(B.QP, 3);
  // Greedy wrap at blanks, as the text box does.
  int32_t n = 1;
  double breite = 0;
  for (const std::string& wort : karvelo::Split(text, " ")) {
    const double w = B.QP.GetTextWidth(wort);
    const double mit = breite == 0 ? w : breite + B.QP.GetTextWidth(" ") + w;
    if (breite > 0 && mit > 16) {
      ++n;
      breite = w;
    } else {
      breite = mit;
    }
  }
  return std::max(B.zh, static_cast<float>(n * B.QP.GetTextHeight()) + 0.5f);
}

void KombinationsText(const PKEBlatt& B, float y, int32_t c, float Hoehe) {
  B.Dok.SchriftartsetzenLesbar(B.QP, 3);
  B.QP.DrawTextBox(85, y - B.zhv, 16, Hoehe, PKE_UeberlagerungText(c), 0);
}

void Schnittgroessen(const PKEBlatt& B, float& y, const TFertigteilEJ& FT, const TPKEErgebnis& E) {
  const float oben = y;
  const float titel = y;
  B.Titel(kM0, kM1, y, "4. Schnittgrößen");

  // Characteristic section forces of the governing anchor per load type.
  const float kopf = y;
  B.Grau(kM0, kM1, y);
  B.Regel(79, kM1, y);
  Kopf(B, y, {"N   [kN]", "V     [kN]", "M     [kNcm]", "M     [kNcm]"},
       {"k", "z,k", "y,k", "i,k"});
  y += B.zh;
  const TFertigteilEJ::TCharakteristischeLasten k =
      FT.CharakteristischeLasten(*PKE_MassgebenderAnker(FT, E));
  const struct {
    const char* Label;
    const TFertigteilEJ::TSchnittgroessen& L;
  } zeilen[5] = {
      {"Eigengewicht", k.Eigengewicht}, {"Winddruck", k.Winddruck},       {"Windsog", k.Windsog},
      {"Holmlast", k.Holmlast},         {"Vertikallast", k.Vertikallast},
  };
  for (const auto& z : zeilen) {
    B.Grau(kM0, 102, y);
    B.Regel(kM0, kM1, y);
    B.Links(2, 85, y, z.Label, 16.5f);
    const float w[4] = {z.L.N, z.L.V_z, z.L.M_y * 100, z.L.M_i * 100};  // moments in kNcm
    for (std::size_t s = 0; s < 4; ++s) B.Mitte(2, kWert[s], y, R2(w[s]), 11.5f);
    y += B.zh;
  }
  B.Regel(79, kM1, y);
  B.Senkrecht(79, kopf, y);
  for (const float x : kSpalten) B.Senkrecht(x, kopf, y);
  B.Dok.SchriftartsetzenLesbar(B.QP, 9);
  B.QP.SetTextAlign(0);
  B.QP.DrawRotatedText(82, (titel + y) / 2, 90, "char.");
  y += B.zhk;

  // Design section forces of the six governing combinations.
  const TEinspannAuswertung& A = E.Auswertung;
  const float kopf2 = y;
  B.Grau(kM0, kM1, y);
  B.Regel(kM0, kM1, y);
  B.Mitte(8, 93, y, "Lastfall", 16);
  Kopf(B, y, {"N   [kN]", "V     [kN]", "M    [kNcm]", "M    [kNcm]"}, {"d", "z,d", "y,d", "i,d"});
  y += B.zh;
  const float daten = y;
  // Every combination a proof of this panel names: the six governing ones
  // and those that govern a check found over all 26 (shear, bearing, the
  // vertical bearing forces), numbered as every page numbers them.
  for (const int32_t c : PKE_UebersichtKombinationen(A)) {
    const auto i = static_cast<std::size_t>(c);
    const float hoehe = KombinationsHoehe(B, c);
    B.QP.DrawBox(79, y - B.zhv, 102 - 79, hoehe, 1);
    B.Regel(79, kM1, y);
    B.Links(2, 79.5f, y, "LF" + PKE_LastfallNummer(c), 4.5f);
    KombinationsText(B, y, c, hoehe);
    const float w[4] = {A.N_d[i], A.V_zd[i], A.M_yd[i], A.M_id[i]};
    for (std::size_t s = 0; s < 4; ++s) B.Mitte(2, kWert[s], y, R2(w[s]), 11.5f);
    y += hoehe;
  }
  B.Regel(79, kM1, y);
  B.Senkrecht(79, daten, y);
  for (const float x : kSpalten) B.Senkrecht(x, kopf2, y);
  B.Senkrecht(kM0, oben, y);
}

// --- 5. Utilisation, 6. Deflection --------------------------------------------------

// A utilisation as the sheet writes it: percent with two decimals, as
// core/Wertung.h writes it ("-" for one that cannot be computed), red when
// the check fails.
void Auslastung(const PKEBlatt& B, float y, float u) {
  const karvelo::Prozent p = karvelo::ProzentVon(u, 1.0f, {2, false, false});
  if (p.Rot) B.QP.SetTextColor(1, 0, 0);
  B.Mitte(2, 120.75f, y, p.Text, 11.5f);
  if (p.Rot) B.QP.SetTextColor(0, 0, 0);
  B.Dok.Nachweishaken(B.QP, 130, y, u, B.zh - 0.5f, 0);
}

// The head of a result table (5., 6.): its title and the grey header row
// "n", "Ergebnis" and the heading of the third column. Returns the top of the
// header row, where the column rules start.
float ErgebnisKopf(const PKEBlatt& B, float& y, const std::string& Titel,
                   const std::string& Spalte) {
  B.Titel(kM0, kM1, y, Titel);
  const float kopf = y;
  B.Grau(kM0, kM1, y);
  B.Regel(kM0, kM1, y);
  B.Mitte(8, 120.75f, y, "n", 12);
  B.Mitte(8, 133.25f, y, "Ergebnis", 12);
  B.Mitte(8, 145.75f, y, Spalte, 12);
  y += B.zh;
  return kopf;
}

// The end of a result table at y: its bottom rule, its sides from oben and
// the column rules from kopf.
void ErgebnisAbschluss(const PKEBlatt& B, float y, float oben, float kopf) {
  B.Regel(kM0, kM1, y);
  B.Senkrecht(kM0, oben, y);
  B.Senkrecht(kM1, oben, y);
  for (const float x : {114.5f, 127.f, 139.5f}) B.Senkrecht(x, kopf, y);
}

void Ausnutzung(const PKEBlatt& B, float& y, const TFertigteilEJ& FT, const TPKEErgebnis& E) {
  const float oben = y;
  const float kopf = ErgebnisKopf(B, y, "5. Ausnutzung", "Detail");
  static const char* const kName[5] = {"Biegespannung", "Querkraft", "Normalkraft", "Interaktion",
                                       "Einspannung"};
  for (std::size_t k = 0; k < 5; ++k) {
    B.Grau(kM0, 114.5f, y);
    B.Regel(kM0, k == 0 ? kM1 : 139.5f, y);
    B.Links(2, 85, y, kName[k], 29);
    // The model's utilisation at the combination that governs the check.
    Auslastung(B, y, E.Auslastung[k]);
    if (k == 2) B.Mitte(2, 145.75f, y, PKE_MassgebenderAnker(FT, E)->DetailName, 11.5f);
    y += B.zh;
  }
  ErgebnisAbschluss(B, y, oben, kopf);
}

void Verformung(const PKEBlatt& B, float& y, const TPKEErgebnis& E) {
  const float oben = y;
  const float kopf = ErgebnisKopf(B, y, "6. Verformung Einspannanker", "vorh. w");
  B.Grau(kM0, 114.5f, y);
  B.Regel(kM0, kM1, y);
  B.Links(2, 85, y, "vorh. Verformung", 29);
  Auslastung(B, y, E.Auslastung[8]);
  B.Mitte(2, 145.75f, y, R2(E.w) + "mm", 11.5f);
  y += B.zh;
  ErgebnisAbschluss(B, y, oben, kopf);
}

}  // namespace

void PKE_StatikMitte(const PKEBlatt& B, const TFertigteilEJ& FT, const TPKEErgebnis& E) {
  float y = 135;
  Belastung(B, y, FT, E);
  y += B.zhk;
  Schnittgroessen(B, y, FT, E);
  y += B.zhk;
  Ausnutzung(B, y, FT, E);
  y += B.zhk;
  Verformung(B, y, E);
}

float PKE_StatikAuflager(const PKEBlatt& B, const TPKEErgebnis& E) {
  float y = 135;
  const float oben = y;
  B.Titel(157, 189, y, "7. Auflagerlasten");
  const auto ueberschrift = [&](const char* t) {
    B.Grau(157, 189, y);
    B.Regel(157, 189, y);
    B.Mitte(2, 173, y, t, 30);
    y += B.zh;
  };
  // Compression bearing.
  ueberschrift("Drucklager");
  B.Grau(157, 173, y);
  B.Regel(157, 189, y);
  B.Symbol(158, y, "D", "V,d", 2);
  B.Mitte(2, 169, y, "[kN]", 7.5f);
  B.Mitte(2, 181, y, R2(E.D_d), 15);
  B.Senkrecht(165, y, y + B.zh);
  B.Senkrecht(173, y, y + B.zh);
  y += B.zh;
  // Tension bearing, vertical and horizontal.
  ueberschrift("Zuglager");
  const float zug = y;
  B.Grau(157, 173, y);
  B.Regel(157, 189, y);
  B.Symbol(158, y, "Z", "V,d", 2);
  B.Mitte(2, 181, y, R2(E.Z_d), 15);
  y += B.zh;
  B.Grau(157, 173, y);
  B.Regel(157, 165, y);
  B.Regel(173, 189, y);
  B.Symbol(158, y, "Z", "H,d", 2);
  B.Mitte(2, 169, y - B.zh / 2, "[kN]", 7.5f);
  B.Mitte(2, 181, y, R2(E.H_d), 15);
  y += B.zh;
  B.Senkrecht(165, zug, y);
  B.Senkrecht(173, zug, y);
  B.Regel(157, 189, y);
  B.Senkrecht(157, oben, y);
  B.Senkrecht(189, oben, y);
  return y + B.zhk;
}
