/*
 * Prints the load-case page of each panel: the model and its evaluation supply the numbers, and
 * the code here turns them into cell texts. PKE_NachweisRechnung builds rows of eight cells and
 * hands them to one Tabellen object, whose running y stacks the four tables, so the order of the
 * calls is the order on paper. Forces are read by combination number, results by check number (0
 * to 8, bearing forces 9 to 11), and the name lists have to keep both orders. The section function
 * opens a page before each panel is drawn.
 */
#include "report/ej/PKENachweisRechnung.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Wertung.h"
#include "model/panel/EinspannNachweise.h"
#include "report/ej/PKEKontext.h"
#include "report/ej/PKESatz.h"
#include "report/ej/PKEText.h"

namespace {

// Column edges: column c (0 to 6) from kSp[c] to kSp[c + 1]; column 7
// starts at 126.
constexpr float kSp[8] = {23, 48, 61, 74, 87, 100, 113, 126};
// The vertical rules: each stands 1 mm left of its column edge (47 for the edge at 48), the first
// and last are the table frame.
constexpr float kRegeln[9] = {22, 47, 60, 73, 86, 99, 112, 125, 189};

// An aggregate, so {"0"} sets the text alone and leaves both flags false. Column 7 is left-aligned
// whatever Links says.
struct Zelle {
  std::string Text;
  bool Links = false;  // left-aligned at the column's left edge, else centred
  // In the first cell: the text spans the whole row, left-aligned (the
  // row's other cells stay empty) and no column rule crosses it.
  bool Spannend = false;
};
using Zeile = std::array<Zelle, 8>;

// Holds references to document and writer, which must outlive it, and the baseline of the next
// line to be drawn.
class Tabellen {
 public:
  Tabellen(const TPdfDokument& Dok, PdfWriter& QP, float y) : dok_(Dok), qp_(QP), y_(y) {}

  // Draws title, rows and rules and leaves y_ at the baseline of the next table's title. The first
  // row is taken as the header: it alone gets the filled box.
  void Zeichnen(const std::string& Titel, const std::vector<Zeile>& Zeilen) {
    // A row reaches from 0.7 zh above its baseline to 0.3 zh below it; with zh = 5 and a baseline
    // at 50 that is 46.5 to 51.5.
    const float zh = dok_.zh, zhv = 0.7f * zh;
    dok_.Schriftartsetzen(qp_, 1);
    qp_.SetTextAlign(0);
    qp_.DrawText(23, y_, Titel);
    y_ += zh;
    const float oben = y_;
    // The box comes before the texts, which would otherwise lie under its fill. It uses the fill
    // colour the caller has set.
    qp_.DrawBox(22, y_ - zhv, 167, zh, 1);
    dok_.Schriftartsetzen(qp_, 2);
    std::vector<float> spannen;  // the lines of the rows that span the table
    for (const Zeile& z : Zeilen) {
      dok_.TabLinieZeichnen(qp_, 22, 189, y_ - zhv);
      // Only the first cell is looked at for a spanning row. Its baseline is kept so that the
      // column rules can be interrupted there later.
      if (z[0].Spannend) {
        spannen.push_back(y_);
        qp_.SetTextAlign(0);
        PKE_TextImFeld(qp_, kSp[0], y_, z[0].Text, 189 - kSp[0] - 1.5f);
        y_ += zh;
        continue;
      }
      for (std::size_t c = 0; c < z.size(); ++c) {
        const Zelle& zelle = z[c];
        if (zelle.Text.empty()) continue;
        // kSp holds no edge right of column 7, so that column ends at the frame: 189 - 126 - 1.5
        // leaves 61.5 mm for its text.
        if (zelle.Links || c == 7) {
          const float x = kSp[c < 7 ? c : 7];
          qp_.SetTextAlign(0);
          PKE_TextImFeld(qp_, x, y_, zelle.Text, (c < 7 ? kSp[c + 1] : 189.f) - x - 1.5f);
        } else {
          // The 1 mm shift puts the centre midway between the rules: column 1 gives (48 + 61) / 2
          // - 1 = 53.5, the middle of 47 and 60.
          qp_.SetTextAlign(1);
          PKE_TextImFeld(qp_, (kSp[c] + kSp[c + 1]) / 2 - 1, y_, zelle.Text,
                         kSp[c + 1] - kSp[c] - 1.5f);
        }
      }
      y_ += zh;
    }
    qp_.SetTextAlign(0);
    dok_.TabLinieZeichnen(qp_, 22, 189, y_ - zhv);
    // The rules come last because the table's height and its spanning rows are known only now.
    for (const float x : kRegeln) {
      float von = oben - zhv;
      // Inner rules are drawn in pieces that stop at the top of a spanning row and resume at its
      // bottom; the two frame rules run through. The exact comparison holds because x is copied
      // from the same array.
      if (x != kRegeln[0] && x != kRegeln[8]) {
        for (const float s : spannen) {
          dok_.SpaltenZeichnen(qp_, von, s - zhv, x);
          von = s + zh - zhv;
        }
      }
      dok_.SpaltenZeichnen(qp_, von, y_ - zhv, x);
    }
    y_ += zhv / 2;
  }

 private:
  const TPdfDokument& dok_;
  PdfWriter& qp_;
  float y_;
};

std::string R2(float v) { return Runden(v, 2); }

// The column order here must match the order in which the force rows are filled.
Zeile Kopf() {
  return {Zelle{}, {"N_d"}, {"V_zd"}, {"M_yd"}, {"M_zd"}, {"M_id"}, {"Interaktion"}, Zelle{}};
}

}  // namespace

// The position in the table is the combination number, so the order must be that of the
// evaluation's series, printed in the same row. Entries 18 to 25 repeat 10 to 17 with the reduced
// weight.
std::string PKE_KombinationsText(int32_t c) {
  static const char* const texte[26] = {
      "Gewicht",
      "0.9*Gewicht/1.35",
      "Gewicht+WindDruck",
      "Gewicht+WindSog",
      "Gewicht+Abs(HolmLast)",
      "Gewicht-Abs(HolmLast)*Minderung",
      "0.9*Gewicht/1.35+WindDruck",
      "0.9*Gewicht/1.35+WindSog",
      "0.9*Gewicht/1.35+Abs(HolmLast)",
      "0.9*Gewicht/1.35-Abs(HolmLast)*Minderung",
      "Gewicht+WindDruck+0.7*Abs(HolmLast)",
      "Gewicht+WindDruck-0.7*Abs(HolmLast)*Minderung",
      "Gewicht+WindSog+0.7*Abs(HolmLast)",
      "Gewicht+WindSog-0.7*Abs(HolmLast)*Minderung",
      "Gewicht+0.6*WindDruck+Abs(HolmLast)",
      "Gewicht+0.6*WindDruck-Abs(HolmLast)*Minderung",
      "Gewicht+0.6*WindSog+Abs(HolmLast)",
      "Gewicht+0.6*WindSog-Abs(HolmLast)*Minderung",
      "0.9*Gewicht/1.35+WindDruck+0.7*Abs(HolmLast)",
      "0.9*Gewicht/1.35+WindDruck-0.7*Abs(HolmLast)*Minderung",
      "0.9*Gewicht/1.35+WindSog+0.7*Abs(HolmLast)",
      "0.9*Gewicht/1.35+WindSog-0.7*Abs(HolmLast)*Minderung",
      "0.9*Gewicht/1.35+0.6*WindDruck+Abs(HolmLast)",
      "0.9*Gewicht/1.35+0.6*WindDruck-Abs(HolmLast)*Minderung",
      "0.9*Gewicht/1.35+0.6*WindSog+Abs(HolmLast)",
      "0.9*Gewicht/1.35+0.6*WindSog-Abs(HolmLast)*Minderung",
  };
  return c >= 0 && c < 26 ? texte[c] : "";
}

std::string PKE_InteraktionText(float Wert) {
  const std::string unendlich(TPdfDokument::Unendlich);
  // The dash is for a true infinity only: a finite 200000 still prints "∞" while
  // UnendlichAlsStrich holds. NaN fails both comparisons and reaches R2.
  if (Wert > 100000) return std::isinf(Wert) && UnendlichAlsStrich() ? "-" : unendlich;
  if (Wert < -100000) return "-" + unendlich;
  return R2(Wert);
}

// E must be the result of this same FT, because its evaluation is read together with the panel's
// governing anchor. The title is drawn before the return for a panel without anchors, and that
// return comes before the anchor pointer is dereferenced.
void PKE_NachweisRechnung(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilEJ& FT,
                          const TPKEErgebnis& E) {
  const float zh = Dok.zh, zhv = 0.7f * zh;
  QP.SetTextColor(0, 0, 0);
  QP.SetTextAlign(0);
  Dok.Schriftartsetzen(QP, 0);
  QP.DrawText(20, 30, "Nachweisrechnung  für " + FT.PlattenName);
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  if (FT.PKE.empty()) return;
  // The anchor the evaluation is of: the one that governs.
  const TEinspannAnker& a = *PKE_MassgebenderAnker(FT, E);
  const TEinspannAuswertung& A = E.Auswertung;
  Tabellen T(Dok, QP, 30 + zh + zhv / 2);

  // The section forces of the four basic actions.
  T.Zeichnen("Schnittgrößen", {Kopf(),
                               {Zelle{"Gewicht"},
                                {"0"},
                                {R2(FT.Get_V_ZGd())},
                                {R2(FT.Get_M_yGd(a))},
                                {"0"},
                                {R2(FT.Get_M_iGd(a))},
                                Zelle{},
                                Zelle{}},
                               {Zelle{"Winddruck"},
                                {R2(FT.Get_N_WDd(a))},
                                {"0"},
                                {R2(FT.Get_M_yWDd(a))},
                                {"0"},
                                {R2(FT.Get_M_iWDd(a))},
                                Zelle{},
                                Zelle{}},
                               {Zelle{"Windsog"},
                                {R2(FT.Get_N_WSd(a))},
                                {"0"},
                                {R2(FT.Get_M_yWSd(a))},
                                {"0"},
                                {R2(FT.Get_M_iWSd(a))},
                                Zelle{},
                                Zelle{}},
                               {Zelle{"Holmlast"},
                                {R2(FT.Get_N_qd(a))},
                                {"0"},
                                {R2(FT.Get_M_yqd(a))},
                                {"0"},
                                {R2(FT.Get_M_iqd(a))},
                                Zelle{},
                                Zelle{}}});

  // The 26 combinations.
  std::vector<Zeile> kombi = {Kopf()};
  // The units stand in the cells because the header names only the symbols.
  for (int32_t i = 0; i < LastKombinationen; ++i) {
    const auto c = static_cast<std::size_t>(i);
    kombi.push_back({Zelle{"Lastfall " + PKE_LastfallNummer(i)},
                     {R2(A.N_d[c]) + " kN"},
                     {R2(A.V_zd[c]) + " kN"},
                     {R2(A.M_yd[c]) + " kNcm"},
                     {R2(A.M_zd[c]) + " kNcm"},
                     {R2(A.M_id[c]) + " kNcm"},
                     {PKE_InteraktionText(A.Interaktion[c])},
                     {PKE_KombinationsText(i), true}});
  }
  T.Zeichnen("Lastfallkombinationen", kombi);

  // The checks and bearing forces at the six governing combinations; the
  // last column names the combination that governs each (for shear, bearing
  // and the vertical bearing forces found over all 26).
  Zeile kopf{Zelle{"maßgebender Lastfall"}};
  // Column k + 1 belongs to governing combination k in the header and in both tables below, which
  // share this row.
  for (std::size_t k = 0; k < 6; ++k) kopf[k + 1] = {"LF " + PKE_LastfallNummer(A.LF[k])};
  const auto prozent = [](float u) { return karvelo::ProzentVon(u, 1.0f, {2, true, false}).Text; };
  // The empty row leaves a blank line between the header and the first check.
  std::vector<Zeile> nachweise = {kopf, Zeile{}};
  static const char* const namen[9] = {
      "3.1 Biegespannung",     "3.2 Querkraft",   "3.3 Normalkraft",
      "3.4 Interaktion",       "3.5 Einspannung", "3.6 Schweißnaht",
      "3.7 Verankerungslänge", "3.8 Drucklager",  "4.1 Verformung"};
  // (Default-initialised: every cell has its member initialisers.)
  std::array<Zeile, 9> z;
  std::array<Zeile, 3> lager;
  // The model returns twelve values per combination, while the tables need one row per check, so
  // the loop fills columns: value 0 to 8 goes to the checks, 9 to 11 to the bearing forces.
  for (std::size_t k = 0; k < 6; ++k) {
    const std::array<float, 12> w = FT.WerteBeiKombination(a, A, A.LF[k]);
    for (std::size_t p = 0; p < 9; ++p) z[p][k + 1] = {prozent(w[p])};
    for (std::size_t p = 0; p < 3; ++p) lager[p][k + 1] = {R2(w[9 + p]) + " kN"};
  }
  // The governing combination with its value (the model's): the shear, the
  // bearing and the vertical bearing forces are found over all 26, so their
  // combination need not be one of the six columns.
  for (std::size_t p = 0; p < 9; ++p) {
    // The names, the model's values and E.Auslastung share the index p; moving one entry alone
    // would put a name beside another check's numbers.
    z[p][0] = {namen[p], true};
    z[p][7] = {"Lastfall " + PKE_LastfallNummer(A.Kombination(static_cast<int32_t>(p))) + ": " +
                   prozent(E.Auslastung[p]),
               true};
    nachweise.push_back(z[p]);
  }
  T.Zeichnen("Nachweise", nachweise);

  static const char* const lagerNamen[3] = {"Drucklager Vertikal", "Zuglager Vertikal",
                                            "Zuglager Horizontal"};
  // Negative compression-bearing forces are tensions: the combinations in
  // which they act, across the row under the header (the page holds no
  // further line).
  Zeile zwischen;
  // With no pulled combination the row stays blank, so the table has the same height in both
  // cases.
  const std::string gezogen = PKE_DrucklagerGezogenText(A);
  if (!gezogen.empty()) zwischen[0] = {gezogen, true, true};
  std::vector<Zeile> auflager = {kopf, zwischen};
  const float lagerWerte[3] = {E.D_d, E.Z_d, E.H_d};
  for (std::size_t p = 0; p < 3; ++p) {
    lager[p][0] = {lagerNamen[p], true};
    // Bearing forces follow the nine checks in the numbering: row 2, the horizontal tension force,
    // takes combination 11 and E.H_d.
    lager[p][7] = {"Lastfall " + PKE_LastfallNummer(A.Kombination(static_cast<int32_t>(p + 9))) +
                       ": " + R2(lagerWerte[p]) + " kN",
                   true};
    auflager.push_back(lager[p]);
  }
  T.Zeichnen("Auflagerlasten", auflager);
}

void PKE_NachweisRechnungAbschnitt(PKEKontext& K) {
  // K.FE and K.Ergebnis run in parallel by index. The StrichBereich object has to live until the
  // page is drawn, hence its place inside the loop body.
  for (std::size_t i = 0; i < K.FE.size(); ++i) {
    // A wind value not given leaves the load cases with wind not computed.
    const StrichBereich strich(!K.Ergebnis(i).WindHinweis.Leer());
    K.SeiteOeffnen();
    PKE_NachweisRechnung(K.Dok, K.QP, *K.FE[i], K.Ergebnis(i));
  }
}
