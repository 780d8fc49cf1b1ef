// Chapter 3 of the detailed proof: the ultimate limit state of the first
// restraint anchor, blocks 3.1 to 3.8.

#include <array>
#include <cmath>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "model/panel/EinspannNachweise.h"
#include "report/ej/PKENachweisIntern.h"
#include "report/ej/PKENachweise.h"
#include "report/ej/PKESatz.h"

using pke_nachweis::Cm;
using pke_nachweis::Eingesetzt;
using pke_nachweis::Eta;
using pke_nachweis::R2;

// --- 3.1 Bending -------------------------------------------------------------------

float PKE_Nachweis_3_1_L(const TPdfDokument& Dok, const PKENachweisDaten&) { return 7 * Dok.zh; }

void PKE_Nachweis_3_1(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j) {
  PKESatz S(Dok, QP, j);
  // The same combination gives the moment, the printed remark and the utilisation.
  const std::size_t c = D.K(0);
  const float M = D.A.M_yd[c];
  S.Titel("3.1 Biegespannung");
  S.Kasten(Dok.kw, 1.5f * Dok.zh);
  // The blanks behind each M keep room for its index, which is set separately at the given offsets
  // in mm.
  S.Ungleichung("M      ", "M         ", "y,d", 3, -1, "pl,y,d", 2.5f, 1.5f);
  const float eta = D.FT.Nachweis_Biegespannung(D.Anker, M);
  S.Zeile({"M", "y,d", "", R2(M) + " kNcm", PKE_LastfallText(D.A.Kombination(0))}, 2);
  j += Dok.zh;
  S.Zeile({"M", "pl,y,d", "", R2(D.Anker.GetM_plyd()) + " kNcm", ""}, 2);
  j += Dok.zh;
  // In the Greek font the letter "h" prints as η; "s", "a", "g" and "D" give σ, α, γ and Δ in the
  // blocks below.
  S.Zeile({"h", "", "", Eta(eta), "", kPKEGriechisch}, 2);
  // The mark is given the unrounded value, so it does not depend on the decimals printed beside
  // it.
  S.Haken(eta);
  j += Dok.zh;
  j += 0.5f * Dok.zh;
}

// --- 3.2 Shear ------------------------------------------------------------------------

float PKE_Nachweis_3_2_L(const TPdfDokument& Dok, const PKENachweisDaten&) { return 7 * Dok.zh; }

// Shear force and moment come from one combination, since the bearing force compared with the
// shear is made of both.
void PKE_Nachweis_3_2(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j) {
  PKESatz S(Dok, QP, j);
  const std::size_t c = D.K(1);
  const float V = D.A.V_zd[c], Mi = D.A.M_id[c];
  S.Titel("3.2 Querkraft");
  S.Kasten(Dok.kw, 1.5f * Dok.zh);
  S.Ungleichung("V         ", "0,33 * V         ", "z,max,d", 6, -1, "pl,z,d", 8, 1.5f);
  const float eta = D.FT.Nachweis_Querkraft(D.Anker, V, Mi);
  // The shear check takes the larger magnitude of the shear force and the
  // tension-bearing force (the model's two candidates).
  const float Z = std::fabs(D.FT.Zuglager_Vertikal(D.Anker, Mi, V));
  // Repeated only to print the maximum; eta comes from the model. V = -12 with Z = 15 prints
  // 15,00, V = -20 prints 20,00.
  const float Vmax = std::fabs(V) > Z ? std::fabs(V) : Z;
  const float x4 = S.Spalte(4);
  // The long run of blanks between the bars is the space for the formula that the next calls draw
  // over it. Changing this text means shifting their offsets too.
  S.Zeile({"V", "z,max,d", "",
           "max( V    ;  |                                    | )   =   " + R2(Vmax) + " kN",
           PKE_LastfallText(D.A.Kombination(1))},
          2);
  S.Text(x4 + 6.5f, 0.5f, "z,d", kPKEIndex);
  // Together the pieces read - M_i,d / (y - ΔL) - V_z,d * y_1 / (y - ΔL). Negative vertical
  // offsets lie above the line, positive ones below, so indices with -1 belong to a numerator and
  // those with 1.5 to a denominator.
  S.Text(x4 + 12, 0, "-            - V    * ");
  S.Bruch(x4 + 13, 0, "M     ", "y -    L");
  S.Bruch(x4 + 26, 0, "y  ", "y -    L");
  S.Text(x4 + 16.5f, -1, "i,d", kPKEIndex);
  S.Text(x4 + 22.5f, 0.5f, "z,d", kPKEIndex);
  S.Text(x4 + 29, -1, "1", kPKEIndex);
  S.Text(x4 + 16, 1.5f, "D", kPKEGriechisch);
  S.Text(x4 + 29, 1.5f, "D", kPKEGriechisch);
  j += Dok.zh;
  S.Zeile({"V", "pl,z,d", "", R2(D.Anker.GetV_plzd()) + " kN", ""}, 2);
  j += Dok.zh;
  S.Zeile({"h", "", "", Eta(eta), "", kPKEGriechisch}, 2);
  S.Haken(eta);
  j += Dok.zh;
  j += 0.5f * Dok.zh;
}

// --- 3.3 Normal force -----------------------------------------------------------------

float PKE_Nachweis_3_3_L(const TPdfDokument& Dok, const PKENachweisDaten&) { return 7 * Dok.zh; }

// The force is printed with its sign, so the reader can tell tension from compression; the
// resistance below it has none to show.
void PKE_Nachweis_3_3(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j) {
  PKESatz S(Dok, QP, j);
  const float N = D.A.N_d[D.K(2)];
  S.Titel("3.3 Normalkraft");
  S.Kasten(Dok.kw, 1.5f * Dok.zh);
  S.Ungleichung("N      ", "N         ", "d", 3, -1, "pl,d", 2.5f, 1.5f);
  const float eta = D.FT.Nachweis_Normalkraft(D.Anker, N);
  S.Zeile({"N", "d", "", R2(N) + " kN", PKE_LastfallText(D.A.Kombination(2))}, 2);
  j += Dok.zh;
  S.Zeile({"N", "pl,d", "", R2(D.Anker.GetN_pld()) + " kN", ""}, 2);
  j += Dok.zh;
  S.Zeile({"h", "", "", Eta(eta), "", kPKEGriechisch}, 2);
  S.Haken(eta);
  j += Dok.zh;
  j += 0.5f * Dok.zh;
}

// --- 3.4 Interaction ------------------------------------------------------------------

float PKE_Nachweis_3_4_L(const TPdfDokument& Dok, const PKENachweisDaten&) {
  return 15.5f * Dok.zh;
}

// Shows the formula, the condition under which it holds and the definition of M*_y, then repeats
// all three with numbers. Title and box take 2 zh and the steps below 13.5, together the 15.5 of
// the height function.
void PKE_Nachweis_3_4(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j) {
  PKESatz S(Dok, QP, j);
  const std::size_t c = D.K(3);
  const float N = D.A.N_d[c], M = D.A.M_yd[c];
  const float zh = Dok.zh;
  const float x2 = S.Spalte(2), x3 = S.Spalte(3), x4 = S.Spalte(4);
  const std::string le(TPdfDokument::KleinerGleich);
  S.Titel("3.4 Interaktion");
  // High enough for the three formula lines of 1.5 zh each.
  S.Kasten(1.6f * Dok.kw, 4.5f * zh);
  // (N_d/N_pl,d)^2,6 + (1 - (N_d/N_pl,d)^2,6)^(N_pl,d/N_d) * (M_y,d/M_pl,y,d)^2,3 <= 1,0
  {
    // A FormelLauf sets its pieces one behind the other from x2, so the order of the calls is the
    // order on paper and no offsets need counting.
    formelsatz::FormelLauf F(Dok, QP, x2, j);
    F.Text("(").SymbolBruch("N", "d", "N", "pl,d").Text(")").Hoch("2,6").Text(" + (1 - (");
    F.SymbolBruch("N", "d", "N", "pl,d").Text(")").Hoch("2,6").Text(")").HochBruch("N pl,d", "N d");
    F.Text(" * (").SymbolBruch("M", "y,d", "M", "pl,y,d").Text(")").Hoch("2,3");
  }
  S.Text(S.Spalte(5) + 5, 0, le);
  S.Text(S.Spalte(6) + 3, 0, "1,0");
  j += 1.5f * zh;
  // gilt für : M_y,d / M*_y <= 1,0
  S.Text(x2, 0, "gilt für :");
  {
    formelsatz::FormelLauf F(Dok, QP, x3, j);
    F.SymbolBruch("M", "y,d", "M", "y");
  }
  // The star is set apart, above the index y in the denominator, because SymbolBruch is given only
  // one index per symbol.
  S.Text(x3 + 2.3f, 0.9f, "*", kPKEIndex);
  S.Text(S.Spalte(5) + 5, 0, le);
  S.Text(S.Spalte(6) + 3, 0, "1,0");
  j += 1.5f * zh;
  // mit: M*_y = (1 - (N_d/N_pl,d)^1,2) * M_pl,y,d
  {
    S.Text(x2, 0, "mit:");
    formelsatz::FormelLauf F(Dok, QP, x2 + 10, j);
    F.Text("M").HochTief("*", "y").Text(" = (1 - (");
    F.SymbolBruch("N", "d", "N", "pl,d").Text(")").Hoch("1,2").Text(") * M").Tief("pl,y,d");
  }
  j += 1.5f * zh;

  float Mstern = 0;
  // eta[0] is M_y,d / M*_y, eta[1] the formula's value, and Mstern is filled by the call, so it
  // must come before the lines that print them. With N_d = 20, N_pl,d = 100, M_y,d = 50 and
  // M_pl,y,d = 100 the printed formulas give M*_y = 85,50, the condition 0,58 and the interaction
  // 0,20.
  const std::array<float, 2> eta = D.FT.Nachweis_Interaktion(D.Anker, N, M, Mstern);
  const int32_t lf = D.A.Kombination(3);
  // The interaction takes the magnitudes of the forces.
  const std::string n = Eingesetzt(std::fabs(N)), npl = Eingesetzt(D.Anker.GetN_pld());
  // The lists below keep the sign while the fractions use these magnitudes: N = -3.2 stands as
  // "-3,20 kN" in its line and as 3,20 in the formula. A negative base would have no real value
  // under the exponents 1,2 and 2,6.
  const std::string m = Eingesetzt(std::fabs(M)), mpl = Eingesetzt(D.Anker.GetM_plyd());
  S.Zeile({"N", "d", "", R2(N) + " kN", PKE_LastfallText(lf)}, 2);
  j += zh;
  S.Zeile({"N", "pl,d", "", R2(D.Anker.GetN_pld()) + " kN", ""}, 2);
  j += zh;
  S.Zeile({"M", "y,d", "", R2(M) + " kNcm", PKE_LastfallText(lf)}, 2);
  j += zh;
  S.Zeile({"M", "pl,y,d", "", R2(D.Anker.GetM_plyd()) + " kNcm", ""}, 2);
  j += zh;
  // Line 5: M*_y = (1 - (n / npl)^1,2) * mpl = value
  S.Zeile({"M", "y", "", "", ""}, 2);
  // Raised by 1 mm, so that the star stands above the index y that Zeile has just drawn.
  S.Text(x2 + 2, -1, "*", kPKEIndex);
  {
    formelsatz::FormelLauf F(Dok, QP, x4, j);
    F.Text("(1 - (").Bruch(n, npl).Text(")").Hoch("1,2").Text(" ) * " + mpl);
    // The result follows the formula's actual end, since its width changes with the number of
    // digits.
    S.Text(F.x() + 5, 0, "=");
    S.Text(F.x() + 10, 0, R2(Mstern) + " kNcm");
  }
  j += 1.5f * zh;
  // Line 6: M_y,d / M*_y = value, first check
  S.Bruch(x2, 0, "M    ", "M   ");
  S.Text(x2 + 2, -1, "y,d", kPKEIndex);
  S.Text(x2 + 2.5f, 1.5f, "y", kPKEIndex);
  S.Text(x2 + 2.5f, 0.6f, "*", kPKEIndex);
  S.Text(x3, 0, "=");
  {
    formelsatz::FormelLauf F(Dok, QP, x4, j);
    F.Bruch(m, R2(Mstern));
    S.Text(F.x() + 5, 0, "=");
    S.Text(F.x() + 10, 0, Eta(eta[0]));
  }
  // This mark judges the condition alone; the one behind the interaction line judges both values.
  S.Haken(eta[0]);
  j += 1.5f * zh;
  // Line 7: the interaction formula with the values.
  S.Text(x2, 0, "h", kPKEGriechisch);
  S.Text(x3, 0, "=");
  {
    formelsatz::FormelLauf F(Dok, QP, x4, j);
    F.Text("(").Bruch(n, npl).Text(")").Hoch("2,6").Text(" + (1 - (").Bruch(n, npl).Text(")");
    F.Hoch("2,6").Text(")");
    // The exponent is the inverse of the ratio in the base: with n = 20 and npl = 100 it is 5.
    F.HochBruch(npl, n, true);
    F.Text(" * (").Bruch(m, mpl).Text(")").Hoch("2,3");
    S.Text(F.x() + 5, 0, "=");
    S.Text(F.x() + 10, 0, Eta(eta[1]));
  }
  // The proof's mark: where the condition line above fails, the cross stands
  // here too, whatever the formula's value.
  S.Haken(Interaktion_Urteil(eta));
  j += 1.5f * zh;
  j += 0.5f * zh;
}

// --- 3.5 Restraint ----------------------------------------------------------------------

float PKE_Nachweis_3_5_L(const TPdfDokument& Dok, const PKENachweisDaten&) {
  return 13.5f * Dok.zh;
}

// Prints the resistance as a product of the bar values, then lists each factor on a line of its
// own.
void PKE_Nachweis_3_5(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j) {
  PKESatz S(Dok, QP, j);
  const TEinspannAnker& a = D.Anker;
  const float Mi = D.A.M_id[D.K(4)];
  const float zh = Dok.zh;
  const float x2 = S.Spalte(2);
  S.Titel("3.5 Einspannung");
  // Two lines of 1.5 zh: the inequality and the definition of M_R,i,d.
  S.Kasten(1.3f * Dok.kw, 3 * zh);
  S.Ungleichung("M      ", "M         ", "i,d", 3, -1, "R,i,d", 2.5f, 1.5f);
  S.Text(x2, 0, "mit :      M      = A   * f          * (i - d  ) * 2");
  S.Text(x2 + 9.5f, 0.5f, "R,i,d", kPKEIndex);
  S.Text(x2 + 16.5f, 0.5f, "s", kPKEIndex);
  S.Text(x2 + 20, 0.5f, "y,BST,d", kPKEIndex);
  S.Text(x2 + 31.5f, 0.5f, "s", kPKEIndex);
  j += 1.5f * zh;

  float Mrid = 0;
  // Fills Mrid, which both the resistance line and the final fraction print.
  const float eta = D.FT.Nachweis_Einspannung(a, Mi, Mrid);
  // Each text is made once and used in the product and in its own line, so the two cannot differ.
  // Lengths are turned from mm into cm to suit cm² and kN/cm²: 1,13 * 43,48 * (12,00 - 1,20) * 2
  // gives about 1061 kNcm. The printed result is the model's own, so its last digits may differ
  // from the product of the rounded factors.
  const std::string As = R2(a.GetBewehrungQuerschnitt());
  const std::string fy = R2(a.GetBewehrungStreckgrenze());
  const std::string i = R2(a.GetBewehrungAbstand() / 10);
  const std::string ds = R2(a.GetBewehrungDurchmesser() / 10);
  const PKEWertZeile zeilen[6] = {
      {"M", "i,d", "", R2(Mi) + " kNcm", PKE_LastfallText(D.A.Kombination(4))},
      {"M", "R,i,d", As + " * " + fy + " * (" + i + " - " + ds + ") * 2", R2(Mrid) + " kNcm", ""},
      {"A", "s", "", As + " cm\u00B2", "{Querschnitt pro Stab}"},
      {"f", "y,BST,d", "", fy + " kN/cm\u00B2", "{Streckgrenze Anschlussbewehrung}"},
      {"i", "", "", i + " cm", "{äußerer Abstand der Bewehrungsstäbe}"},
      {"d", "s", "", ds + " cm",
       a.GetBewehrung_Edelstahl() ? "{Anschlussbewehrung Edelstahl}" : "{Anschlussbewehrung}"},
  };
  for (std::size_t k = 0; k < 6; ++k) {
    // NachSymbol places the index by the symbol's width, as a narrow "i" or "f" and a wide "M"
    // stand in the same column.
    S.Zeile(zeilen[k], S.NachSymbol(zeilen[k]));
    j += zh;
  }
  // The next line holds a fraction and needs more room above it.
  j += 0.5f * zh;
  // Its value is left empty because the fraction and the result are drawn at column 4 instead.
  const PKEWertZeile etaZeile{"h", "", "", "", "", kPKEGriechisch};
  S.Zeile(etaZeile, S.NachSymbol(etaZeile));
  {
    formelsatz::FormelLauf F(Dok, QP, S.Spalte(4), j);
    F.Bruch(Eingesetzt(std::fabs(Mi)), R2(Mrid));
    S.Text(F.x() + 5, 0, "=");
    S.Text(F.x() + 10, 0, Eta(eta));
  }
  S.Haken(eta);
  j += zh;
  // One half line for the lower part of the fraction, one as the gap to the next block. The sum is
  // 3.5 + 1.5 + 6 + 0.5 + 1 + 0.5 + 0.5 = 13.5 zh, as the height function says.
  j += 0.5f * zh;
  j += 0.5f * zh;
}

// --- 3.6 Weld -------------------------------------------------------------------------

float PKE_Nachweis_3_6_L(const TPdfDokument& Dok, const PKENachweisDaten&) {
  return 17.5f * Dok.zh;
}

// Two things are judged here, the stress and the thickness of the weld, and the last mark needs
// both.
void PKE_Nachweis_3_6(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j) {
  PKESatz S(Dok, QP, j);
  const TEinspannAnker& a = D.Anker;
  const float Mi = D.A.M_id[D.K(5)];
  const float zh = Dok.zh;
  const float x2 = S.Spalte(2), x4 = S.Spalte(4);
  S.Titel("3.6 Schweißnaht");
  S.Kasten(Dok.kw, 4 * zh);
  S.Ungleichung("s     ", "s     ", "vorh", 1.5f, -1, "zul", 1.5f, 1.5f, kPKEGriechisch);
  // Room for the nested fraction, which is taller than a plain one; the 2 zh after it serve the
  // same end.
  j += 0.5f * zh;
  // mit : σ_vorh = (M_i,d / (2 * (i - d_s))) / (A_w * 2)
  S.Text(x2, 0, "mit :         = ");
  S.Text(x2 + 4.5f, 0, "s", kPKEGriechisch);
  // The sixteen blanks stand for the numerator and give the main fraction line its length. The
  // inner fraction is then set 3 mm higher, into that space.
  Dok.DoppelterBruchstrich_Alt(QP, x2 + 11, j, std::string(16, ' '), "A   * 2", kPKEText, kPKEText,
                               false, false);
  S.Bruch(x2 + 11, -3, "M   ", "2 * (i - d  )");
  S.Text(x2 + 6, 0.5f, "vorh", kPKEIndex);
  S.Text(x2 + 16, -4, "i,d", kPKEIndex);
  S.Text(x2 + 18.5f, -1.5f, "s", kPKEIndex);
  S.Text(x2 + 14.5f, 3, "w", kPKEIndex);
  j += 2 * zh;

  float sigma = 0;
  // Fills sigma for the line of the existing stress.
  const float eta = D.FT.Nachweis_Schweisznaht(a, Mi, sigma);
  // Thickness and length change from mm to cm, the area from mm² to cm², hence 10 and 100: 4 mm by
  // 50 mm reads 0,4 * 5,0 and 2,00 cm².
  const std::string aw = Runden(a.GetNahtDicke() / 10, 1);
  const std::string lw = Runden(a.GetNahtLaenge() / 10, 1);
  const std::string le(TPdfDokument::KleinerGleich), ge(TPdfDokument::GroeszerGleich);
  // The loop below finds rows by position (1, 3, 8 and 10 get extra marks or indices). A row put
  // in between shifts these numbers and adds 1 zh to the block's height.
  const PKEWertZeile zeilen[11] = {
      {"M", "i,d", "", R2(std::fabs(Mi)) + " kNcm", PKE_LastfallText(D.A.Kombination(5))},
      {"A", "w", "a   * l    = " + aw + " * " + lw, R2(a.GetNahtFlaeche() / 100) + " cm\u00B2",
       "{Nahtfläche}"},
      {"a", "w", "", aw + " cm", "{Nahtdicke}"},
      {"2 mm " + le + " a   " + ge + " 0,7 * min t", "w", "", "", ""},
      {"l", "w", "", lw + " cm", "{Nahtlänge}"},
      {"i", "", "", Runden(a.GetBewehrungAbstand() / 10, 1) + " cm", "{äußerer Abstand}"},
      {"d", "s", "", Runden(a.GetBewehrungDurchmesser() / 10, 1) + " cm", "{Anschlussbewehrung}"},
      {"f", "y,w,k", "", "400 N/mm\u00B2", "{Streckgrenze Schweißnaht}"},
      {"s", "zul", "f        *             ", R2(a.GetNahtStreckgrenze()) + " kN/cm\u00B2", "",
       kPKEGriechisch},
      {"s", "vorh", "", R2(sigma) + " kN/cm\u00B2", "", kPKEGriechisch},
      {"h", "", "", Eta(eta), "", kPKEGriechisch},
  };
  for (std::size_t k = 0; k < 11; ++k) {
    const PKEWertZeile& z = zeilen[k];
    const bool mitWert = !z.Wert.empty();
    // Row 3, the thickness rule, is the one without a value. Its whole text stands in the symbol,
    // so the index goes to a fixed 9 mm, behind the "a" and not behind the end of the text.
    const float ix = mitWert ? S.NachSymbol(z) : (k < 4 ? 9.0f : 9.5f);
    S.Zeile(z, ix, mitWert);
    if (k == 1) {
      // The two indices fill the gaps left in "a   * l    =".
      S.Text(x4 + 1.5f, 0.5f, "w", kPKEIndex);
      S.Text(x4 + 5.5f, 0.5f, "w", kPKEIndex);
    } else if (k == 3) {
      // The weld-thickness rule is checked, not assumed.
      S.Haken(Nachweis_Nahtdicke(a));
    } else if (k == 8) {
      // Completes the permissible stress as f_y,w,k * 0,95 / γ_M in the blanks of the row's
      // formula.
      S.Bruch(x4 + 7, 0, "0,95", "g   ", kPKEText, kPKEGriechisch);
      S.Text(x4 + 1, 0.5f, "y,w,k", kPKEIndex);
      S.Text(x4 + 9, 2, "M", kPKEIndex);
    } else if (k == 10) {
      // The proof's mark: where the thickness rule above fails, the cross
      // stands here too, whatever the stress.
      S.Haken(Schweisznaht_Urteil(eta, Nachweis_Nahtdicke(a)));
    }
    j += zh;
  }
  j += 0.5f * zh;
}

// --- 3.7 Anchorage length -------------------------------------------------------------

float PKE_Nachweis_3_7_L(const TPdfDokument& Dok, const PKENachweisDaten&) { return 13 * Dok.zh; }

// Compares the existing length with two others, the one required by the moment and the minimum,
// and reports the less favourable ratio.
void PKE_Nachweis_3_7(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j) {
  PKESatz S(Dok, QP, j);
  const TEinspannAnker& a = D.Anker;
  const float Mi = D.A.M_id[D.K(6)];
  const float zh = Dok.zh;
  const float x4 = S.Spalte(4);
  S.Titel("3.7 Verankerungslänge");
  S.Kasten(Dok.kw, 1.5f * zh);
  S.Ungleichung("l    ", "l       ", "bd", 2, -1, "b,vorh", 1, 1.5f);

  float l_erf = 0, A_erf = 0;
  // Called for its two outputs, the required length and steel area, both already in cm units; the
  // utilisation is taken from the next call, which also covers the minimum length. If 30 cm are
  // required, 40 cm are the minimum and 50 cm exist, the ratios are 0,60 and 0,80, and 0,80
  // counts.
  D.FT.Nachweis_Verankerungslaenge(a, Mi, l_erf, A_erf);
  // The larger of the required and the minimum length's ratio.
  const float eta = Verankerung_Auslastung(a, Mi);
  const std::string ge(TPdfDokument::GroeszerGleich);
  const PKEWertZeile zeilen[8] = {
      {"l", "b,vorh", "", Cm(a.GetBewehrungLaenge()), "{vorh. Verankerungslänge}"},
      {"l", "bp", "    * l       *            ", R2(l_erf) + " cm", "{erf. Verankerungslänge}"},
      {"a", "1", "", Runden(a.GetBewehrung_BeiwertAlpha(), 1), "{gerades Stabende}",
       kPKEGriechisch},
      {"A", "s,vorh", "", R2(a.GetBewehrungQuerschnitt()) + " cm\u00B2", ""},
      {"A", "s,erf", std::string(20, ' '), R2(A_erf) + " cm\u00B2",
       PKE_LastfallText(D.A.Kombination(6))},
      {"l", "b,rqd", "", Cm(a.GetBewehrung_Grundwert()), "{Guter Verbund bei C30/37}"},
      {"l", "b,min", "", Cm(a.GetBewehrung_Min()), ""},
      {"h", "", "", Eta(eta), "", kPKEGriechisch},
  };
  for (std::size_t k = 0; k < 8; ++k) {
    S.Zeile(zeilen[k], S.NachSymbol(zeilen[k]));
    // Row 1 becomes α_1 * l_b,rqd * A_s,erf / A_s,vorh: 1,0 * 40 * 0,90 / 1,20 gives 30 cm.
    if (k == 1) {
      S.Text(x4, 0, "a", kPKEGriechisch);
      S.Bruch(x4 + 10, 0, "A      ", "A      ");
      S.Text(x4 + 1.5f, 0.5f, "1", kPKEIndex);
      S.Text(x4 + 4.5f, 0.5f, "b,rqd", kPKEIndex);
      S.Text(x4 + 11.5f, -1, "s,erf", kPKEIndex);
      S.Text(x4 + 11.5f, 1.5f, "s,vorh", kPKEIndex);
    } else if (k == 4) {
      // Row 4 shows A_s,erf as M_i,d / (2 * (i - d_s)), divided by σ_zul. The seventeen blanks
      // only set the length of the main line, above which the inner fraction is drawn.
      Dok.DoppelterBruchstrich_Alt(QP, x4, j, std::string(17, ' '), "s   ", kPKEText,
                                   kPKEGriechisch, false, false);
      S.Bruch(x4, -2.5f, "M    ", "2 * (i - d  )");
      S.Text(x4 + 4.5f, -4, "i,d", kPKEIndex);
      S.Text(x4 + 8, -1, "s", kPKEIndex);
      S.Text(x4 + 5, 3, "zul", kPKEIndex);
    } else if (k == 6) {
      // The remark names the two lower bounds of the minimum length.
      QP.SetTextColor(0.6, 0.6, 0.6);
      formelsatz::FormelLauf F(Dok, QP, S.Spalte(9) + 25, j);
      F.Text("{" + ge + " 0,6 * l").Tief("b,rqd").Text("  oder " + ge + " 10 * d").Tief("s");
      F.Text("}");
      // Back to black, or the utilisation row would be grey too.
      QP.SetTextColor(0, 0, 0);
    } else if (k == 7) {
      S.Haken(eta);
    }
    j += zh;
    // Half a line before and after row 4, whose nested fraction is taller than a row. With the
    // closing gap the rows take 9.5 zh, and 3.5 for the head make 13.
    if (k == 3 || k == 4) j += 0.5f * zh;
  }
  j += 0.5f * zh;
}

// --- 3.8 Compression bearing --------------------------------------------------------

namespace {

// Both the height function and the drawing ask this, so they choose the same group of lines. The
// search is for a capital J anywhere in the type text.
bool MitSchraubblock(const TEinspannAnker& a) {
  return a.GetAnkerTyp(true).find('J') != std::string::npos;
}

}  // namespace

// A line more where the compression bearing is pulled in some combination.
float PKE_Nachweis_3_8_L(const TPdfDokument& Dok, const PKENachweisDaten& D) {
  // The pressure plate needs five lines for its area, the screw block two, hence the difference of
  // 3.
  const float zeilen = MitSchraubblock(D.Anker) ? 13.0f : 16.0f;
  return (D.A.DrucklagerGezogen.empty() ? zeilen : zeilen + 1) * Dok.zh;
}

// Three groups of lines: force and concrete, the loaded area by anchor type, then plate thickness
// and result.
void PKE_Nachweis_3_8(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j) {
  PKESatz S(Dok, QP, j);
  const TEinspannAnker& a = D.Anker;
  const std::size_t c = D.K(7);
  const float V = D.A.V_zd[c], Mi = D.A.M_id[c];
  const float zh = Dok.zh;
  const float x4 = S.Spalte(4);
  S.Titel("3.8 Drucklager");
  S.Kasten(Dok.kw, 1.5f * zh);
  S.Ungleichung("D      ", "D         ", "V,d", 3, -1, "Rd", 2.5f, 1.5f);

  float Dd = 0, DRd = 0, Ac0 = 0, fcd = 0;
  // The four outputs feed the lines below, so the call precedes them all.
  const float eta = D.FT.Nachweis_Drucklager(a, Mi, V, Dd, DRd, Ac0, fcd);
  const auto zeile = [&](const PKEWertZeile& z) { S.Zeile(z, S.NachSymbol(z)); };

  // Group A: force, resistance and concrete.
  zeile({"D", "V,d", "", R2(Dd) + " kN", PKE_LastfallText(D.A.Kombination(7))});
  j += zh;
  // D_R,d is A_c0 * 3 * f_cd: an area of 20 cm² at 1,70 kN/cm² gives 102 kN.
  zeile({"D", "R,d", "A    * 3 * f   ", R2(DRd) + " kN", ""});
  S.Text(x4 + 2, 0.5f, "c0", kPKEIndex);
  S.Text(x4 + 9, 0.5f, "cd", kPKEIndex);
  j += zh;
  // f_cd is f_ck * 0,85 / γ_M; with 3,00 kN/cm² and 1,5 this is 1,70. The ten blanks keep the
  // space for the fraction drawn next.
  zeile({"f", "cd", std::string(10, ' '), R2(fcd) + " kN/cm\u00B2", ""});
  S.Bruch(x4, 0, "f   * 0,85", "g", kPKEText, kPKEGriechisch);
  S.Text(x4 + 1, -1, "ck", kPKEIndex);
  S.Text(x4 + 4.5f, 2, "M", kPKEIndex);
  j += zh;
  zeile({"f", "ck", "", R2(D.FT.GetWandBetonguete()) + " kN/cm\u00B2",
         "{Betongüte " + D.FT.GetWandBeton() + "}"});
  j += zh;
  // A fixed text value, while f_cd comes from the model: a change of the factor there does not
  // show here.
  zeile({"g", "M", "", Runden(1.5f, 1), "", kPKEGriechisch});
  j += zh;

  // Group B: the loaded area under the screw block or the pressure plate.
  if (MitSchraubblock(a)) {
    // The area is a circle widened by the plate thickness on both sides: a screw of 20 mm under a
    // 10 mm plate gives (2 + 2)² * π / 4 = 12,57 cm².
    zeile({"A", "c0", "(Ø M + 2 * t   )² *     ", R2(Ac0) + " cm\u00B2",
           "{Aufstandsfläche unterhalb der Druckplatte}"});
    S.Bruch(x4 + 16, 0, "p", "4", kPKEGriechisch, kPKEText);
    S.Text(x4 + 11, 0.5f, "FP", kPKEIndex);
    j += zh;
    zeile({"Ø M", "", "", Cm(a.GetDurchmesser()), "{Durchmesser Druckschraube}"});
    j += zh;
  } else {
    zeile({"A", "c0", "b    * b", R2(Ac0) + " cm\u00B2", "{Aufstandsfläche der Druckplatte}"});
    S.Text(x4 + 1.5f, 0.5f, "red", kPKEIndex);
    S.Text(x4 + 6.5f, 0.5f, "FP", kPKEIndex);
    j += zh;
    // The reduced width is b - 4 * t_1 + 2 * t_FP: 60 - 16 + 20 = 64 mm for t_1 = 4 and t_FP = 10,
    // printed as 6,40 cm.
    zeile({"b", "red", "b - 4 * t  + 2 * t ", Cm(a.GetReduzierteDVPBreite()),
           "{reduzierte Druckplattenbreite}"});
    S.Text(x4 + 7, 0.5f, "1", kPKEIndex);
    S.Text(x4 + 14, 0.5f, "FP", kPKEIndex);
    j += zh;
    zeile({"b", "", "", Cm(a.GetProfilUBreite()), "{Profilrückenbreite}"});
    j += zh;
    zeile({"t", "1", "", Cm(a.GetProfilDicke()), "{Profilstärke}"});
    j += zh;
    zeile({"b", "FP", "", Cm(a.GetDVP().GetDurchmesser()), "{Druckplattenbreite}"});
    j += zh;
  }

  // Group C: plate thickness and the result.
  zeile({"t", "FP", "", Cm(a.GetDVP().GetDicke()), "{Dicke der Druckplatte}"});
  j += zh;
  zeile({"h", "", "", Eta(eta), "", kPKEGriechisch});
  S.Haken(eta);
  j += zh;
  // Where the moment reverses the bearing is pulled: the proof verifies the
  // magnitude of the force and says, on a line of its own, in which
  // combinations the tension must be anchored.
  if (PKE_DrucklagerGezogenZeile(Dok, QP, D.A, S.Spalte(2), j, 190 - S.Spalte(2))) j += zh;
  // The sum is 3.5 for the head, 5 for the first group, 2 or 5 for the second, 2 for the third and
  // this 0.5: 13 or 16 zh. The line about pulled combinations adds 1 and must appear exactly when
  // DrucklagerGezogen is not empty, as the height function assumes.
  j += 0.5f * zh;
}
