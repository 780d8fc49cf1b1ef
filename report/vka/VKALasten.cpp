// Chapter 4: the load distribution onto the studs (4.1) and the governing
// load positions with the channel's field moments (4.2 to 4.4). Every
// number comes from the channel's load-transfer operations and the stud
// load sweep of the working copy.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/VKASeiten.h"
#include "report/vka/VKASkizzen.h"
#include "report/vka/VKAText.h"

namespace {

// Stud a of the window sits in cell a - Start + 2, so cells 2 to 6 take five studs and cell 7 the
// "...". The filling loops and the layout below both rely on these positions.
constexpr std::size_t kSpalten = 9;  // label, formula, five studs, "...", spare

using formelsatz::Spalte;

// The stud number of a heading cell circled: a circle of zht - 2 mm for one
// digit, zht - 1.5 mm for more, around the number after the label.
void NummerKreis(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Label,
                 int32_t Nummer) {
  const std::string n = std::to_string(Nummer);
  // The widths are measured in the style and size set at the moment of the call, so these must
  // still be the ones the heading was drawn with.
  const double vor = QP.GetTextWidth(Label + "  ");
  const double w = QP.GetTextWidth(n);
  const double d = Dok.zht - (Nummer > 9 ? 1.5 : 2.0);
  QP.DrawEllipse(x + vor + w / 2, y - QP.GetTextHeight() * 0.35, d, d, 0);
}

// A stud's heading "Label  n" with its number circled, inside a cell that
// leaves the text Raum mm: a label too long for the cell with its circle
// ("Anchor" in English) is set smaller, so neither the text nor the circle
// runs over the cell's right rule. The size is restored afterwards.
void AnkerKopf(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Label,
               int32_t Nummer, float Raum) {
  const std::string n = std::to_string(Nummer);
  const double vor = QP.GetTextWidth(Label + "  ");
  const double w = QP.GetTextWidth(n);
  const double d = Dok.zht - (Nummer > 9 ? 1.5 : 2.0);
  const double groesse = QP.TextSize();
  // The circle ends at vor + w / 2 + d / 2, but only the text part shrinks with the font size, so
  // d / 2 is taken off Raum first. With Raum 16.5, d 3 and the number's centre at 20 mm, f is 15 /
  // 20 = 0.75 and the circle ends at 15 + 1.5 = 16.5. When Raum is no larger than d / 2 the size
  // stays as it is.
  const double f = (Raum - d / 2) / (vor + w / 2);
  if (f < 1 && f > 0) QP.SetTextSize(groesse * f);
  QP.DrawText(x, y, Label + "  " + n);
  // Called before the size is restored, because the circle's centre is measured again at the
  // reduced size.
  NummerKreis(Dok, QP, x, y, Label, Nummer);
  QP.SetTextSize(groesse);
}

// --- 4.1 -------------------------------------------------------------------------------------

}  // namespace

void NachweiseDruck_Anker_Lastverteilung(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                                         int32_t& Start, int32_t& Ende, int32_t& LStart,
                                         int32_t& LEnde, bool& Block) {
  const TSchieneFertigteil& F = K.F;
  const TAnkerschiene& vka = F.VKA;
  const std::vector<float>& BR = vka.GetBolzenraster();
  const int32_t nBolzen = vka.BolzenAnzahl();
  // The shortest of the three lists sets the limit, so a slot index below nSlots is valid in the
  // raster and in both load lists.
  const int32_t nSlots = static_cast<int32_t>(
      std::min({F.Schraubenraster.size(), F.ZugLast.size(), F.QuerLast.size()}));
  const float t1 = Spalte(Dok, 1), t2 = Spalte(Dok, 2);
  QP.SetTextColor(0, 0, 0);

  // Windows within what exists: at most five studs and four loads.
  Start = std::max(Start, 0);
  LStart = std::max(LStart, 0);
  // Start has to be clamped first, since Ende is counted from it. Eight studs with Start 5 and
  // Ende 20 give min(20, 7, 9) = 7. Without studs Ende becomes -1 and the stud loops do not run.
  // The windows are references, so the caller sees the reduced values.
  Ende = std::min({Ende, nBolzen - 1, Start + 4});
  LEnde = std::min({LEnde, nSlots - 1, LStart + 3});

  // 1., 2., 3. Page head, beam schematic, title.
  VKASeitenkopf(Dok, QP, F);
  std::vector<float> unbenutzt;
  // The moment list is not read here; chapter 4.4 makes the same call with true and prints the
  // moments it gets back.
  Schiene_Schematisch(Dok, QP, t2, 70, F, unbenutzt, false);
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.DrawText(t1, Dok.oben, "4.1 " + VKAText(3100));

  // 4. Influence length.
  const float Iy = vka.GetTraegheitsmoment_Iy();
  // The printed spacing is the second raster entry; a raster with fewer than two entries prints 0.
  const float s = BR.size() > 1 ? BR[1] : 0.0f;
  // The channel supplies the influence length. The four lines below only show the formula with its
  // inputs, so a change to the formula must be made in both places.
  const float li = vka.Einflussbreite_Last();
  const std::string e005 = Runden(0.05f, 2), e05 = Runden(0.5f, 1);
  const float y1 = 100, y2 = y1 + Dok.zh, y3 = y2 + Dok.zh, y4 = y3 + Dok.zh;
  // Draws one equation line in fixed columns and leaves the small index style selected, so
  // whatever is drawn next has to choose its own style.
  auto Zeile = [&](float y, const std::string& sym, const std::string& idx,
                   const std::string& rhs) {
    Dok.SchriftartsetzenNeu(QP, 5);
    QP.DrawText(t2, y, sym);
    QP.DrawText(t2 + 5, y, "=");
    QP.DrawText(t2 + 10, y, rhs);
    Dok.SchriftartsetzenNeu(QP, 2);
    QP.DrawText(t2 + 1.5f, y + Dok.i_u, idx);
  };
  // Measures t in the given style and leaves that style selected. Callers measure first and then
  // switch to style 2 for the exponents and indices.
  auto Breite = [&](int32_t stil, const std::string& t) {
    Dok.SchriftartsetzenNeu(QP, stil);
    return static_cast<float>(QP.GetTextWidth(t));
  };
  // Line 1: l_i = 13 * I_y^0,05 * s^0,5.
  const std::string z1 = "13 * I        * s";
  Zeile(y1, "l", "i", z1);
  {
    // The blanks in z1 keep room for the small "y" and the first exponent, which are placed at the
    // measured end of "13 * I". The exponent of s follows the end of the whole string.
    const float wI = Breite(5, "13 * I");
    Dok.SchriftartsetzenNeu(QP, 2);
    QP.DrawText(t2 + 10 + wI + 0.3f, y1 - Dok.i_o, e005);
    QP.DrawText(t2 + 10 + wI, y1 + Dok.i_u, "y");
    QP.DrawText(t2 + 10 + Breite(5, z1) + 1, y1 - Dok.i_o, e05);
  }
  Referenz(Dok, QP, "{EN 1992-4:2018, Gl.(6.5)}", y1);
  // Line 2: I_y with its unit mm^4.
  const std::string z2 = Runden(Iy, 0) + " mm";
  Zeile(y2, "I", "y", z2);
  {
    const float w = Breite(5, z2);
    Dok.SchriftartsetzenNeu(QP, 2);
    QP.DrawText(t2 + 10 + w + 1, y2 - 1.5f, "4");
  }
  Referenz(Dok, QP, "{ETA-00/0000, " + VKAText(3101) + "}", y2);
  // Line 3: the stud spacing.
  Zeile(y3, "s", "", Runden(s, 0) + " mm");
  // Line 4: the numbers.
  const std::string a4 = "13 * " + Runden(Iy, 0);
  const std::string b4 = a4 + "       * " + Runden(s, 0);
  // a4 is the beginning of b4, and b4 the beginning of the printed text, so their widths wa and wb
  // mark where the two gaps for the exponents start.
  Zeile(y4, "l", "i", b4 + "      = " + Runden(li, 0) + " mm");
  {
    const float wa = Breite(5, a4), wb = Breite(5, b4);
    Dok.SchriftartsetzenNeu(QP, 2);
    QP.DrawText(t2 + 10 + wa + 0.5f, y4 - Dok.i_o, e005);
    QP.DrawText(t2 + 10 + wb + 0.5f, y4 - Dok.i_o, e05);
  }

  // 5. Table contents.
  const bool mehrBolzen = nBolzen > 5;
  const bool punkte = mehrBolzen && Ende == Start + 4;
  std::vector<std::vector<std::string>> T(1, std::vector<std::string>(kSpalten));
  // T, art and lastNr run in parallel with one entry per table row; a row added to one of them
  // must be added to all three.
  std::vector<char> art(1, 'H');  // H heading, D distance, A share, K factor, N, V, S totals
  std::vector<int32_t> lastNr(1, 0);
  for (int32_t a = Start; a <= Ende; ++a) {
    // The layout only tests whether these heading cells are empty. The visible heading is put
    // together again by AnkerKopf from Start and the column.
    T[0][static_cast<std::size_t>(a - Start + 2)] = VKAText(3112) + "  " + std::to_string(a + 1);
  }
  // The layout stops at the first empty cell, so the heading shows the "..." only behind five
  // filled stud cells. With eight studs and the window 5 to 7, cells 2 to 4 are filled and the row
  // ends there.
  if (mehrBolzen) T[0][7] = "...";
  std::vector<float> bolzenPos(static_cast<std::size_t>(std::max(nBolzen, 0)));
  for (int32_t a = 0; a < nBolzen; ++a)
    bolzenPos[static_cast<std::size_t>(a)] = vka.BolzenPosition(a);
  int32_t l = 0;
  float p = 0;
  for (int32_t k = 0; k < nSlots && k <= LEnde; ++k) {
    // Positions are running sums of the raster, so the addition must come before the skip: slots
    // in front of the window still move the later ones. Raster 100, 150, 0, 200 gives 100, 250,
    // 250, 450, and the third slot is left out as empty.
    p += F.Schraubenraster[static_cast<std::size_t>(k)];
    if (k < LStart || !(F.Schraubenraster[static_cast<std::size_t>(k)] > 0)) continue;
    ++l;
    const std::string nr = std::to_string(k + 1);
    const float Nk = F.ZugLast[static_cast<std::size_t>(k)];
    const float Vk = F.QuerLast[static_cast<std::size_t>(k)];
    std::vector<std::vector<std::string>> r(5, std::vector<std::string>(kSpalten));
    r[0][0] = nr + ".1";
    r[0][1] = VKAText(3103) + nr + VKAText(3104) + Runden(p, 0) + VKAText(3105);
    r[1][0] = nr + ".2";
    // An example of the printed formulas: with l = 250, distances of 100 and 200 mm give the
    // shares 0.6 and 0.2, so k = 1 / 0.8 = 1.25. A load of 10 kN then puts 7.5 and 2.5 kN on the
    // two studs, together the full load.
    r[1][1] = "A    = 1 - s / l";
    r[2][0] = nr + ".3";
    r[2][1] = "k    = 1 / " + std::string(TPdfDokument::Summe) + " A";
    r[3][0] = nr + ".4";
    r[3][1] = "N    = k * A  * N";
    r[4][0] = nr + ".5";
    r[4][1] = "V    = k * A  * V";
    for (int32_t a = Start; a <= Ende; ++a) {
      const std::size_t c = static_cast<std::size_t>(a - Start + 2);
      const float b = bolzenPos[static_cast<std::size_t>(a)];
      r[0][c] = Runden(TAnkerschiene::Abstand_Schraube_Bolzen(p, b), 0) + " mm";
      r[1][c] = Runden(TAnkerschiene::Anteil_Last(p, b, karvelo::Einflussbreite{li}), 3);
      // Tension and shear use the same operation with the same position, stud and influence
      // length; only the load passed in differs.
      r[3][c] = Runden(vka.Bolzenlasten_Schraube(p, b, Nk, li), 2) + " kN";
      r[4][c] = Runden(vka.Bolzenlasten_Schraube(p, b, Vk, li), 2) + " kN";
    }
    r[2][2] = Runden(vka.Gesamtlastverteilung_Schraube(p), 3);  // placed across the studs below
    if (punkte) {
      // Row 2, the factor, gets no "..." because its single value is centred over the stud
      // columns.
      for (int32_t z : {0, 1, 3, 4}) r[static_cast<std::size_t>(z)][7] = "...";
    }
    const char arten[5] = {'D', 'A', 'K', 'N', 'V'};
    for (std::size_t z = 0; z < 5; ++z) {
      T.push_back(r[z]);
      art.push_back(arten[z]);
      lastNr.push_back(l);
    }
  }
  // The totals follow only when the window reaches the last slot, so they close the table after
  // the last load.
  if (LEnde == nSlots - 1 && nSlots > 0) {
    for (int32_t z = 0; z < 2; ++z) {
      std::vector<std::string> r(kSpalten);
      const bool N = z == 0;
      r[0] = N ? "4" : "5";
      r[1] = VKAText(3106) + (N ? " N    = " : " V    = ") + std::string(TPdfDokument::Summe) +
             (N ? " N" : " V");
      for (int32_t a = Start; a <= Ende; ++a) {
        // The whole raster and load list are passed, not the window, so the total also takes in
        // screws whose rows are not printed here.
        r[static_cast<std::size_t>(a - Start + 2)] =
            Runden(vka.Bolzen_Gesamtlast(F.Schraubenraster, bolzenPos[static_cast<std::size_t>(a)],
                                         N ? F.ZugLast : F.QuerLast),
                   2) +
            " kN";
      }
      if (punkte) r[7] = "...";
      T.push_back(r);
      art.push_back('S');
      lastNr.push_back(0);
    }
  }

  // 6. Table layout.
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  const float y0 = 137;
  const float zht = Dok.zht;
  // From here on this lambda hides formelsatz::Spalte inside the function; t1 and t2 were taken
  // from the outer one before. Stud columns are 18 mm apart, so column 4 starts at t2 + 71 + 36 =
  // t2 + 107. The vertical rules stand 1 mm to the left of the text start.
  auto Spalte = [&](std::size_t c) -> float {  // text start of a column
    if (c == 0) return t2;
    if (c == 1) return t2 + 8;
    return t2 + 8 + 63 + 18 * static_cast<float>(c - 2);
  };
  auto Breite_ = [&](std::size_t c) -> float {
    if (c == 0) return 8;
    if (c == 1) return 63;
    return (c == 7 && T[0][7] == "...") ? 7.0f : 18.0f;
  };
  float y = y0;
  float letztesEnde = Spalte(1) - 1;
  for (std::size_t r = 0; r < T.size(); ++r, y += zht) {
    const std::vector<std::string>& Z = T[r];
    const char a = art[r];
    // The row's cells end at its first empty cell after the formula column
    // (the factor row spans the studs).
    std::size_t ende = 2;
    while (ende < 8 && !Z[ende].empty()) ++ende;
    // The factor row fills only cell 2, so the scan would end it after the first stud. The index
    // one past the last stud cell is set instead, for example 7 for the window 0 to 4.
    if (a == 'K') ende = static_cast<std::size_t>(Ende - Start + 3);
    // The right edge is that of the last filled cell; a row without stud cells ends at the left
    // rule of the stud columns.
    const float xEnde = ende > 2 ? Spalte(ende - 1) - 1 + Breite_(ende - 1) : Spalte(2) - 1;
    letztesEnde = xEnde;
    // Label.
    if (!Z[0].empty()) {
      // y is the text line and the row's top edge lies 4 mm above it. The grey box comes before
      // the text, which it would otherwise cover.
      QP.DrawBox(Spalte(0) - 1, y - 4, 8, zht, 1);
      Dok.SchriftartsetzenNeu(QP, 6);
      QP.DrawText(Spalte(0), y, Z[0]);
    }
    // Formula.
    if (a == 'D' || a == 'S') QP.DrawBox(Spalte(1) - 1, y - 4, 63, zht, 1);
    if (a != 'H') {
      const float x = Spalte(1);
      Dok.SchriftartsetzenNeu(QP, (a == 'D' || a == 'S') ? 6 : 5);
      // A wording that would run into the stud columns (with the index of
      // the total rows behind it) is set smaller.
      const double platz = 63 - 1 - (a == 'S' ? 5 : 0);
      const double breit = QP.GetTextWidth(Z[1]);
      // A total row has 63 - 1 - 5 = 57 mm for its wording, so one of 76 mm is scaled by 0.75.
      if (breit > platz) QP.SetTextSize(QP.TextSize() * platz / breit);
      // Taken after the possible reduction, because case 'S' changes the style and then has to
      // measure the wording at the size it was drawn in.
      const double groesse = QP.TextSize();
      QP.DrawText(x, y, Z[1]);
      const float w = static_cast<float>(QP.GetTextWidth(Z[1]));
      Dok.SchriftartsetzenNeu(QP, 2);
      const std::string l_ = std::to_string(lastNr[r]);
      // Adds the indices and primes that the plain formula strings leave blanks for. The fixed
      // offsets such as 2.5 and 17 mm match the spacing of those strings, so the two must be
      // changed together.
      switch (a) {
        case 'A':
          QP.DrawText(x + 2.5f, y + Dok.i_u, "i");
          Dok.SchriftartsetzenNeu(QP, 5);
          QP.DrawText(x + 2, y, "'");
          Dok.SchriftartsetzenNeu(QP, 2);
          QP.DrawText(x + w + 0.5f, y + Dok.i_u, "i");
          break;
        case 'K':
          Dok.SchriftartsetzenNeu(QP, 5);
          QP.DrawText(x + w, y, "'");
          Dok.SchriftartsetzenNeu(QP, 2);
          QP.DrawText(x + w + 0.5f, y + Dok.i_u, "i");
          break;
        case 'N':
        case 'V':
          QP.DrawText(x + 2.5f, y + Dok.i_u, "Ed");
          QP.DrawText(x + 2.5f, y - Dok.i_o, "a");
          QP.DrawText(x + w + 0.5f, y + Dok.i_u, "Ed," + l_);
          Dok.SchriftartsetzenNeu(QP, 5);
          QP.DrawText(x + 17, y, "'");
          Dok.SchriftartsetzenNeu(QP, 2);
          QP.DrawText(x + 17.5f, y + Dok.i_u, "i");
          break;
        case 'S': {
          Dok.SchriftartsetzenNeu(QP, 6);
          QP.SetTextSize(groesse);
          const std::size_t gleich = Z[1].find(" = ");
          // Cuts the text behind the symbol in front of the equals sign. In "X N    = " the match
          // starts at the blank before "=", the search back over blanks stops at N, and "X N"
          // remains. The first match counts, so the wording itself must not contain " = ".
          const std::string vorN = Z[1].substr(0, Z[1].find_last_not_of(' ', gleich) + 1);
          const float w1 = static_cast<float>(QP.GetTextWidth(vorN));
          Dok.SchriftartsetzenNeu(QP, 2);
          QP.DrawText(x + w1 + 0.3f, y - Dok.i_o, "a");
          QP.DrawText(x + w1 + 0.3f, y + Dok.i_u, "Ed");
          QP.DrawText(x + w + 0.5f, y - Dok.i_o, "a");
          QP.DrawText(x + w + 0.5f, y + Dok.i_u, "Ed,i");
          break;
        }
        default:
          break;
      }
    }
    // Stud cells.
    if (a == 'K') {
      Dok.SchriftartsetzenNeu(QP, 5);
      QP.SetTextAlign(1);
      QP.DrawText((Spalte(2) - 1 + xEnde) / 2, y, Z[2]);
      // Left alignment has to be set again, or the texts that follow would be centred on their x.
      QP.SetTextAlign(0);
    } else {
      for (std::size_t c = 2; c < ende; ++c) {
        if (a == 'H' || a == 'S') QP.DrawBox(Spalte(c) - 1, y - 4, Breite_(c), zht, 1);
        Dok.SchriftartsetzenNeu(QP, (a == 'H' || a == 'S') ? 6 : 5);
        // Cell 7 holds the "..." and has no stud number. Cell 2 is stud Start + 1 in the printed
        // count, which starts at 1.
        if (a == 'H' && c < 7) {
          AnkerKopf(Dok, QP, Spalte(c), y, VKAText(3112), Start + static_cast<int32_t>(c) - 1,
                    Breite_(c) - 1.5f);
        } else {
          QP.DrawText(Spalte(c), y, Z[c]);
        }
      }
    }
    // Cell borders and the rule above the row.
    for (std::size_t c = (a == 'H' ? 2 : 0); c < ende; ++c) {
      // The factor row gets only the rules of the label, the formula and the first stud column, so
      // no line crosses its centred value.
      if (a == 'K' && c > 2) break;
      QP.DrawLine(Spalte(c) - 1, y - 4, Spalte(c) - 1, y - 4 + zht);
    }
    QP.DrawLine(a == 'H' ? Spalte(2) - 1 : Spalte(0) - 1, y - 4, xEnde, y - 4);
  }
  // Bottom rule and the outer verticals.
  QP.DrawLine(Spalte(0) - 1, y - 4, letztesEnde, y - 4);
  // The label and formula columns start one row lower than the stud columns, because the heading
  // row leaves them blank.
  QP.DrawLine(Spalte(0) - 1, y0 + zht - 4, Spalte(0) - 1, y - 4);
  QP.DrawLine(Spalte(1) - 1, y0 + zht - 4, Spalte(1) - 1, y - 4);
  QP.DrawLine(Spalte(2) - 1, y0 - 4, Spalte(2) - 1, y - 4);
  QP.DrawLine(letztesEnde, y0 - 4, letztesEnde, y - 4);

  // 7. One page.
  Block = true;
}

// --- 4.2 to 4.4 ----------------------------------------------------------------------------------

namespace {

// The table of 4.2 or 4.3 at line j; returns the line of its last row.
float Laststellungen(const TPdfDokument& Dok, PdfWriter& QP, const TSchieneFertigteil& F, float j,
                     bool Zug) {
  const TAnkerschiene& vka = F.VKA;
  const int32_t n = vka.BolzenAnzahl();
  // For each stud the list gives the step of the screw group at which that stud's load is largest.
  // k picks the matching part of BolzenLastMatrix, read as stud, step, then 0 for tension or 1 for
  // shear.
  const std::vector<int32_t>& ID = Zug ? vka.BolzenMaxZuglastID : vka.BolzenMaxQuerlastID;
  const std::size_t k = Zug ? 0 : 1;
  const float x1 = F.Schraubenraster.empty() ? 0.0f : F.Schraubenraster[0];
  const float M = static_cast<float>(
      karvelo::RoundToInt32Or(std::min(vka.GetBereich(), x1 - vka.GetBolzenEndAbstand()), 0));
  // S is the position of the first screw at step 0: its own position less the shift M, which is
  // limited by the range and by the distance to the first stud. With the screw at 200, range 250
  // and end distance 25, M is 175 and S is 25; step 3 of 50 mm then prints as 175 mm.
  const float S = static_cast<float>(karvelo::RoundToInt32Or(x1, 0)) - M;
  const bool verschiebbar = vka.GetJustierung();
  const int32_t spalten = std::min(n, 6);
  const bool punkte = n > 6;
  // An adjustable group gets one row per stud, at most six, as each stud can have its own worst
  // position. A fixed group needs a single row, and a channel without studs shows the heading
  // alone.
  const int32_t zeilen = verschiebbar ? std::min(n, 6) : std::min(n, 1);
  const float t2 = Dok.tabs.at(2);
  const float zht = Dok.zht;

  auto X = [&](int32_t c) -> float {
    return c == 0 ? t2 : t2 + 24 + 20 * static_cast<float>(c - 1);
  };
  auto W = [&](int32_t c) -> float { return c == 0 ? 24.0f : (c > spalten ? 8.0f : 20.0f); };
  auto Last = [&](int32_t a, int32_t platz) -> float {
    // A stud or step outside the load matrix reads as 0 instead of reaching past its end.
    if (a < 0 || static_cast<std::size_t>(a) >= vka.BolzenLastMatrix.size()) return 0;
    const auto& zeile = vka.BolzenLastMatrix[static_cast<std::size_t>(a)];
    if (platz < 0 || static_cast<std::size_t>(platz) >= zeile.size()) return 0;
    return zeile[static_cast<std::size_t>(platz)][k];
  };
  auto Platz = [&](int32_t v) -> int32_t {
    return (v >= 0 && static_cast<std::size_t>(v) < ID.size()) ? ID[static_cast<std::size_t>(v)]
                                                               : 0;
  };
  const int32_t letzteSpalte = spalten + (punkte ? 1 : 0);
  const float xEnde = X(letzteSpalte) + W(letzteSpalte) - 1;

  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  const std::string anker = VKAText(Zug ? 3112 : 3114);
  float y = j;
  // The closing "..." row stands for further studs and is needed only where the rows follow the
  // studs.
  const int32_t alleZeilen = zeilen + (verschiebbar && punkte ? 1 : 0);
  for (int32_t r = 0; r <= alleZeilen; ++r, y += zht) {
    // Heading row and position column on grey.
    if (r == 0) {
      QP.DrawBox(X(0) - 1, y - 4, xEnde - X(0) + 1, zht, 1);
      Dok.SchriftartsetzenNeu(QP, 6);
      TPdfDokument::TextImFeld(QP, X(0), y, VKAText(3111), W(0) - 1.5f);
      for (int32_t c = 1; c <= letzteSpalte; ++c) {
        if (c > spalten) {
          QP.DrawText(X(c), y, "...");
          continue;
        }
        AnkerKopf(Dok, QP, X(c), y, anker, c, W(c) - 1.5f);
        Dok.SchriftartsetzenNeu(QP, 6);
      }
    } else if (r > zeilen) {
      QP.DrawBox(X(0) - 1, y - 4, W(0), zht, 1);
      Dok.SchriftartsetzenNeu(QP, 6);
      QP.DrawText(X(0), y, "...");
      Dok.SchriftartsetzenNeu(QP, 5);
      for (int32_t c = 1; c <= letzteSpalte; ++c) QP.DrawText(X(c), y, "...");
    } else {
      const int32_t v = r - 1;
      const int32_t platz = Platz(v);
      QP.DrawBox(X(0) - 1, y - 4, W(0), zht, 1);
      Dok.SchriftartsetzenNeu(QP, 6);
      QP.DrawText(X(0), y,
                  Runden(vka.GetSchrittweite() * static_cast<float>(platz) + S, 0) + " mm");
      // Bold: each stud's own largest load (adjustable), or the row's largest.
      int32_t fett = v;
      // For a fixed group the largest load among the shown columns is searched. Since only a
      // larger value replaces the current one, a tie goes to the first stud: 3, 8, 8 marks the
      // second column. If no load is above 0, the first column is bold.
      if (!verschiebbar) {
        float m = 0;
        fett = 0;
        for (int32_t a = 0; a < spalten; ++a) {
          if (Last(a, platz) > m) {
            m = Last(a, platz);
            fett = a;
          }
        }
      }
      for (int32_t c = 1; c <= letzteSpalte; ++c) {
        if (c > spalten) {
          Dok.SchriftartsetzenNeu(QP, 5);
          QP.DrawText(X(c), y, "...");
          continue;
        }
        Dok.SchriftartsetzenNeu(QP, c - 1 == fett ? 6 : 5);
        QP.DrawText(X(c), y, Runden(Last(c - 1, platz), 2) + " kN");
      }
    }
    QP.DrawLine(X(0) - 1, y - 4, xEnde, y - 4);
  }
  // Bottom rule and the verticals.
  QP.DrawLine(X(0) - 1, y - 4, xEnde, y - 4);
  for (int32_t c = 0; c <= letzteSpalte; ++c) QP.DrawLine(X(c) - 1, j - 4, X(c) - 1, y - 4);
  QP.DrawLine(xEnde, j - 4, xEnde, y - 4);
  // The loop leaves y one row beyond the table, so one row height is taken off again.
  return y - zht;
}

}  // namespace

void NachweiseDruck_Anker_MaxLast(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                                  bool& Block) {
  const TSchieneFertigteil& F = K.F;
  const float t1 = Spalte(Dok, 1), t2 = Spalte(Dok, 2);
  QP.SetTextColor(0, 0, 0);
  VKASeitenkopf(Dok, QP, F);
  float j = Dok.oben;

  // 4.2 tension.
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.DrawText(t1, j, "4.2 " + VKAText(3110));
  j += Dok.zh;
  j = Laststellungen(Dok, QP, F, j, true);

  // 4.3 shear.
  j += 10;
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.DrawText(t1, j, "4.3 " + VKAText(3113));
  j += 8;
  j = Laststellungen(Dok, QP, F, j, false);

  // 4.4 bending of the channel.
  j += Dok.zh;
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.DrawText(t1, j, "4.4 " + VKAText(3115));
  j += Dok.zh;
  std::vector<float> momente;
  // The sketch also fills momente, which the list below prints, so it has to be drawn before that
  // list.
  Schiene_Schematisch(Dok, QP, t2, j + 15, F, momente, true);
  j += 15 + 30;

  // 5. The moment under each screw; the governing one bold and black.
  float pos = 0;
  int32_t id = 0;
  // Only id is used afterwards. It is compared as a zero-based index with the entries of momente,
  // so both must count the raster slots in the same way.
  F.VKA.Maxbelastung_Schienenfeld(F.ZugLast, F.Schraubenraster, pos, id);
  for (std::size_t i = 0; i < momente.size() && i < F.Schraubenraster.size(); ++i) {
    // Empty slots and zero moments take up no line, yet the index keeps the slot number: with slot
    // 2 empty, the list goes from Ed,1 to Ed,3.
    if (momente[i] == 0 || F.Schraubenraster[i] == 0) continue;
    const bool mass = static_cast<int32_t>(i) == id;
    if (mass) {
      QP.SetTextColor(0, 0, 0);
    } else {
      QP.SetTextColor(0.6, 0.6, 0.6);
    }
    Dok.SchriftartsetzenNeu(QP, mass ? 6 : 5);
    QP.DrawText(t2, j, "M");
    QP.DrawText(Spalte(Dok, 3), j, "=");
    QP.DrawText(Spalte(Dok, 4), j, Runden(momente[i], 1) + " Nm");
    Dok.SchriftartsetzenNeu(QP, mass ? 7 : 2);
    QP.DrawText(t2 + 3, j + Dok.i_u, "Ed," + std::to_string(i + 1));
    j += Dok.zh;
  }

  // 6. Note on the static system.
  j += 0.25f * Dok.zh;
  // The last moment printed may have left the text colour grey, so black is set again for the note
  // and the footnote.
  QP.SetTextColor(0, 0, 0);
  Dok.SchriftartsetzenNeu(QP, 6);
  QP.DrawText(t2, j, VKAText(3116));
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawTextBox(t2, j + 1.5f, 165, 2 * Dok.zh, VKAText(3117) + "EN 1992-4:2018" + VKAText(3118),
                 1);
  j += 2 * Dok.zh;

  // 7. Footnote.
  Dok.SchriftartsetzenNeu(QP, 2);
  // The footnote has a fixed place at the page foot and does not move with j.
  QP.DrawText(t1, 271.5, VKAText(3121));
  Block = true;
}
