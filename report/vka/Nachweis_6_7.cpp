// Proof 6.7, concrete edge failure, in nine blocks. The model decides the
// governing case (Betonkantenbruch): the edge c_1,1 across the channel
// (blocks 2 to 5: neighbouring anchors, corners, member thickness, load
// direction and result) or a member end beyond the channel (blocks 6 to 9).
// Block 1 always stands: title, relation, the smallest edge distance and
// whether the proof is required, and in the case c_1,1 the geometry, the
// narrow-member check and the basic resistance. Every block finds the case
// afresh; a block whose case does not hold draws nothing and is 0 high.

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/NachweiseQuer.h"
#include "report/vka/QuerSatz.h"
#include "report/vka/VKAText.h"

using namespace quersatz;

namespace {

// Prints one of two alternative versions of the concrete edge proof, row by row, and computes the
// height of every block. The resistances, influence factors and distances come from the model
// behind K.F; the code here picks the case, sets formulas beside numbers and chooses the matching
// sentence. Each drawing function first derives a TKante, returns early if its case does not hold,
// and otherwise moves j down in multiples of Dok.zh. Hoehe repeats these steps as fixed sums, so a
// row added or removed in a drawing function needs the same change there. The numbered blocks are
// reached through Nachweis_6_7_Block, their heights through Nachweis_6_7_Block_L.
const std::string kKleiner(TPdfDokument::KleinerGleich);
const std::string kGroesser(TPdfDokument::GroeszerGleich);

// The governing case of the element and the geometry every block prints.
struct TKante {
  bool Quer = false;      // a shear load acts
  int32_t ID = 0;         // governing anchor; the first when none governs
  bool Parallel = false;  // a member end governs
  bool FallC11 = false;   // blocks 2 to 5
  bool FallEnde = false;  // blocks 6 to 9
  // Distances of the element as the model reports them. In contrast, rV and rH below are measured
  // from the position of the governing anchor, so they change with the anchor.
  float c11 = 0, c21 = 0, c22 = 0;
  float rV = 0, rH = 0;  // the anchor's distances to the member ends
  float h = 0;           // member thickness
  float c1s = 0;         // c'_1: the edge distance of the resistance
  bool Schmal = false;   // narrow thin member
  float c1e = 0;         // distance of the governing member end
  std::string EndIndex;  // its index, "2,1" or "2,2"
};

// Asks the model for the governing anchor and direction and gathers all distances that depend on
// them. Drawing and height calculation both go through here, which keeps them on the same case for
// the same element.
TKante Kante(const TVKAKontext& K) {
  const TSchieneFertigteil& F = K.F;
  TKante k;
  k.Quer = QuerVorhanden(F);
  int32_t id = 0;
  bool parallel = false;
  // Fills id and parallel, so it has to run before anything that depends on the anchor: the
  // position, rV, rH, c1s and the choice of the member end.
  F.Betonkantenbruch(id, parallel);
  k.ID = Bolzen(F, id);
  k.Parallel = parallel;
  // The edge across the channel the shear acts towards (c_1,1 for every
  // load the page takes).
  k.c11 = F.Randabstand_c1_Quer();
  k.c21 = F.GetRandabstand_c_21();
  k.c22 = F.GetRandabstand_c_22();
  // Parallel separates the two cases, so at most one of them holds. Both are false without a shear
  // load, or when the distances tested for the governing direction do not call for the proof; then
  // only Block 1 draws.
  k.FallC11 = k.Quer && F.Betonkantenbruch_Ausfuehren(k.c11) && !k.Parallel;
  k.FallEnde = k.Quer && k.Parallel &&
               (F.Betonkantenbruch_Ausfuehren(k.c21) || F.Betonkantenbruch_Ausfuehren(k.c22));
  const float pos = F.VKA.BolzenPosition(k.ID);
  k.rV = F.Rand_VorneHinten(pos, "V");
  k.rH = F.Rand_VorneHinten(pos, "H");
  k.h = F.GetDicke();
  k.c1s = F.Einfluss_Schmales_Bauteil_Quer(pos, k.c11);
  // Narrow means that both ends and the thickness lie below the critical values for c_1,1.
  // Distances of zero or less do not count as a limit, so a member with one open end is never
  // narrow. Example: c_1,1 = 120, b_ch = 50 and h_ch = 30 give 2 * 120 + 50 = 290 and 2 * 120 + 2
  // * 30 = 300; ends at 150 and 200 with h = 150 make it narrow.
  k.Schmal = k.rV > 0 && k.rH > 0 &&
             F.Charakteristischer_Ankerabstand_Ecke(k.c11) > std::max(k.rV, k.rH) &&
             F.Charakteristische_Bauteildicke(k.c11) > k.h && k.h > 0;
  // Anchor 0 is paired with the end c_2,1, any other governing anchor with c_2,2. The value and
  // its index must be switched together, since the formulas print EndIndex beside numbers computed
  // from c1e.
  k.c1e = k.ID != 0 ? k.c22 : k.c21;
  k.EndIndex = k.ID != 0 ? "2,2" : "2,1";
  return k;
}

// Declared ahead because Block1 ends its shortened form at the height this returns.
float Hoehe(int32_t Nr, const TPdfDokument& Dok, const TVKAKontext& K);

// Builds a row from symbol, expression and optional reference. The remaining members keep their
// defaults; callers set values, result and spacing afterwards where a row needs them.
TZeile Z(TFormel Symbol, TFormel Ausdruck, std::string Referenz = "") {
  TZeile z;
  z.Symbol = std::move(Symbol);
  z.Ausdruck = std::move(Ausdruck);
  z.Referenz = std::move(Referenz);
  return z;
}

TFormel T(const std::string& s) { return {Tx(s)}; }

// Sets the bracketed expression to the power 0,5, the form shared by the corner and thickness
// factors.
TFormel Hoch05(TFormel Klammer) { return TFormel{Tx("(")} + Klammer + Tx(")") + Hoch(Zahl("0,5")); }

// The load position of the governing anchor.
std::string LastReferenz(const TSchieneFertigteil& F, int32_t ID) {
  return AnkerReferenz(F, ID, QuerPlatzierung(F, ID));
}

// The four rows of the basic resistance with edge distance c (index Index).
void Grundwiderstand(const TPdfDokument& Dok, PdfWriter& QP, const TSchieneFertigteil& F, float& j,
                     float c, const std::string& Index) {
  Zeile(Dok, QP, j,
        Z(Sym("V", "Rk,c"),
          Sym("V", "Rk,c", "0") + " * " + GrSym("y", "ch,s,V") + " * " + GrSym("y", "ch,c,V") +
              " * " + GrSym("y", "ch,h,V") + " * " + GrSym("y", "ch,90\u00B0,V") + " * " +
              GrSym("y", "re,V"),
          EN("Gl.(7.77)")));
  j += Dok.zh;
  Zeile(Dok, QP, j,
        Z(Sym("V", "Rk,c", "0"),
          Sym("k", "12") + " * " + Wz(Sym("f", "ck")) + " * " + Tx("c") + Ix(Index, "4/3"),
          EN("Gl.(7.78)")));
  j += Dok.zh;
  const float k12 = F.Betonkantenbruch_Produktfaktor_k12();
  Zeile(Dok, QP, j, Z(Sym("k", "12"), T(R(k12, 1)), ETAReferenz(3405)));
  j += Dok.zh;
  // The printed factors and the result must use the same c. The result itself comes from the
  // model, so multiplying the rounded numbers on the page can differ slightly from it.
  TZeile z = Z(Sym("V", "Rk,c", "0"), T(R(k12, 1) + " * ") + Wz(T(R(F.Beton.DruckWert(), 0))) +
                                          " * " + R(c, 0) + Hoch("4/3"));
  z.Werte = T(kN(F.Charakteristischer_Widerstand_Betonkantenbruch_Bolzen(c)));
  z.d1 = 15;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  j += 0.5f * Dok.zh;
}

// --- Block 1 -------------------------------------------------------------------------------

void Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  const TKante k = Kante(K);
  const float start = j;
  Titel(Dok, QP, j, "6.7", 3237);
  j += Dok.zh;
  Kasten(Dok, QP, j, Beziehung("V", "Ed", "a", "Rd,c", "Rk,c", "Mc"), Dok.kw, Dok.zh + 1);
  j += 1.5f * Dok.zh;

  // The smallest edge distance and whether it lies within reach.
  const float cmin = F.GetRandabstand_c_min();
  // A negative minimum stands for no limiting edge and is printed as infinity instead of a length.
  Zeile(Dok, QP, j,
        Z(T("c"), T("min {") + Sym("c", "1,1") + "; " + Sym("c", "2,1") + "; " + Sym("c", "2,2") +
                      "} = " + (cmin < 0 ? std::string(TPdfDokument::Unendlich) : mm(cmin))));
  j += Dok.zh;
  // One edge within reach is enough to require the proof. This looks at all three distances
  // regardless of the governing direction, so the sentence can say "required" even where neither
  // case block is drawn.
  const bool erforderlich = F.Betonkantenbruch_Ausfuehren(k.c11) ||
                            F.Betonkantenbruch_Ausfuehren(k.c21) ||
                            F.Betonkantenbruch_Ausfuehren(k.c22);
  EntfaelltSatz(Dok, QP, erforderlich ? 3458 : 3457, j);
  j += Dok.zh;
  const float hef = F.VKA.Geteffektive_Verankerungstiefe();
  const float d = static_cast<float>(F.VTR.GetDurchmesser());
  // The bound is printed for the reader and not evaluated here; the relation sign follows the
  // model's decision above. With h_ef = 90 and d = 12 the row shows 900 and 720, so 900 is the
  // larger bound.
  Setzen(Dok, QP, Spalte(Dok, 2), j,
         T("c " + (erforderlich ? std::string("<") : kGroesser) + " max {10 * ") + Sym("h", "ef") +
             (" = " + mm(10 * hef) + "; 60 * d = " + mm(60 * d) + "}"));
  j += 2 * Dok.zh;
  if (!k.Quer) {
    EntfaelltSatz(Dok, QP, 3400, j);
    j += Dok.zh;
  }
  // Also taken without a shear load, because FallC11 includes Quer. The height is set from the
  // start, which adds the free line: 6.5 line heights are drawn of 7.5, or 7.5 of 8.5 with the
  // sentence about the absent load.
  if (!k.FallC11) {
    j = start + Hoehe(1, Dok, K);
    return;
  }

  // Geometry.
  const float b = F.VKA.GetBreite();
  const float hch = F.VKA.GetHoehe();
  Zeile(
      Dok, QP, j,
      Z(Sym("V", "Ed", "a"), T(kN(Eintrag(F.VKA.BolzenMaxQuerlast, k.ID))), LastReferenz(F, k.ID)));
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(Sym("c", "1"), T(Rand(k.c11))));
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(Sym("b", "ch"), T(mm(b)), ETAReferenz(3406)));
  j += Dok.zh;
  TZeile z =
      Z(Sym("c", "cr,V"), T("2 * ") + Sym("c", "1") + " + " + Sym("b", "ch"), EN("Gl.(7.82)"));
  z.Werte = T("2 * " + R(k.c11, 0) + " + " + mm(b));
  z.d1 = 10;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  // The result continues the equation above on its own row, hence the empty symbol. Both critical
  // values here use the real c_1,1, as the narrow-member check does; blocks 2 to 5 print them
  // again with c'_1.
  Zeile(Dok, QP, j, Z({}, T(mm(F.Charakteristischer_Ankerabstand_Ecke(k.c11)))));
  j += Dok.zh;
  z = Z(Sym("h", "cr,V"), T("2 * ") + Sym("c", "1") + " + 2 * " + Sym("h", "ch"), EN("Gl.(7.84)"));
  z.Werte = T("2 * " + mm(k.c11) + " + 2 * " + mm(hch));
  z.d1 = 10;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  Zeile(Dok, QP, j, Z({}, T(mm(F.Charakteristische_Bauteildicke(k.c11)))));
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(Sym("c", "2,1"), T(Rand(k.rV))));
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(Sym("c", "2,2"), T(Rand(k.rH))));
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(T("h"), T(Rand(k.h))));
  j += Dok.zh;

  // Narrow, thin member: the edge distance of the resistance.
  if (k.Schmal) {
    Satz(Dok, QP, Spalte(Dok, 2), j, VKAText(3425),
         {IndexLuecke("cr,V", kGroesser), IndexLuecke("2,max"), IndexLuecke("cr,V")});
    j += Dok.zh;
    // The reduced distance comes from the larger of the two end distances. With ends at 150 and
    // 200, b_ch = 50, h = 150 and h_ch = 30 the rows show max {75; 45}, so c'_1 = 75. Put back
    // into the critical corner distance, 2 * 75 + 50 gives 200 again, the larger end distance.
    const float groesser = std::max(k.rV, k.rH);
    const TFormel c1 = Sym("c'", "1");
    Zeile(Dok, QP, j,
          Z(c1,
            T("max {") + Br(Sym("c", "2,max") + " - " + Sym("b", "ch"), T("2")) + "; " +
                Br(T("h - 2 * ") + Sym("h", "ch"), T("2")) + "}",
            EN("Gl.(7.86)")));
    j += Dok.zh;
    Zeile(Dok, QP, j,
          Z(c1, T("max {") + Br(T(mm(groesser) + " - " + mm(b)), T("2")) + "; " +
                    Br(T(mm(k.h) + " - 2 * " + mm(hch)), T("2")) + "}"));
    j += Dok.zh;
    Zeile(Dok, QP, j,
          Z(c1, T("max {" + mm((groesser - b) / 2, 1) + "; " + mm((k.h - 2 * hch) / 2, 1) + "}")));
    j += Dok.zh;
    // The value used from here on is the model's c1s, not the maximum of the two terms printed
    // above. The narrow branch takes 6 line heights against 1 in the other, which is the
    // difference between 27 and 22 in Hoehe.
    Zeile(Dok, QP, j, Z(Sym("c", "1"), c1 + (" = " + mm(k.c1s))));
    j += 2 * Dok.zh;
  } else {
    Satz(Dok, QP, Spalte(Dok, 2), j, VKAText(3426),
         {IndexLuecke("cr,V"), IndexLuecke("2,max"), IndexLuecke("cr,V", kKleiner)});
    j += Dok.zh;
  }
  // c1s is passed in both branches, so the resistance always rests on the distance that blocks 2
  // to 5 use as well.
  Grundwiderstand(Dok, QP, F, j, k.c1s, "1");
}

// --- Block 2: neighbouring anchors ---------------------------------------------------------------

struct TNachbarn {
  // Critical spacing and the load of the governing anchor, the denominators of the terms in the
  // printed factor.
  float scr = 0, V0 = 0;
  std::vector<float> V, s;  // listed neighbours (at most three)
  int32_t M = 0;            // all neighbours within s_cr,V
  // Rows the neighbours take in Block2: one for each listed neighbour and one for the sentence
  // that covers the rest. M = 2 gives 2 rows, M = 3 gives 3, and every larger M gives 4.
  int32_t Zeilen() const { return std::min(M, 3) + (M > 3 ? 1 : 0); }
};

// Collects the neighbours for printing and for the height of Block2; the factor itself is computed
// by the model. The critical spacing uses c1s, so a narrow member reaches fewer or equally many
// neighbours when c'_1 is smaller than c_1,1.
TNachbarn Nachbarn(const TSchieneFertigteil& F, const TKante& k) {
  TNachbarn n;
  n.scr = F.Charakteristischer_Ankerabstand(k.c1s);
  n.V0 = Eintrag(F.VKA.BolzenMaxQuerlast, k.ID);
  const std::vector<float>& raster = F.VKA.GetBolzenraster();
  // A channel without a spacing has no neighbours (the model's factor is 1).
  const float s = raster.size() > 2 ? raster[1] : 0.0f;
  const int32_t anzahl = Bolzenanzahl(F);
  int32_t m = 0;
  // Guards the division: a zero, infinite or undefined spacing leaves m at 0 and the list empty.
  if (s > 0 && std::isfinite(s) && n.scr > 0 && std::isfinite(n.scr)) {
    // The quotient is limited to the number of anchors while still a double, since converting an
    // oversized double to int32_t would be undefined. For example, s_cr,V = 500 and s = 200 give
    // floor(2.5) = 2 steps to each side.
    m = static_cast<int32_t>(
        std::min(std::floor(static_cast<double>(n.scr) / s), static_cast<double>(anzahl)));
  }
  // The neighbours' loads are read at the load position of the governing anchor, so that all V_i
  // belong to the same position as V_0.
  const int32_t p = QuerPlatzierung(F, k.ID);
  // The nearest neighbours are listed (the one before the anchor first),
  // the others only counted: the factor takes all of them.
  for (int32_t d = 1; d <= m; ++d) {
    // Example: anchor 1 of 5 with m = 3 visits 0 and 2, then 3 (-1 is skipped), then 4. The list
    // holds 0, 2 and 3 at distances s, s and 2 s, while M becomes 4. The channel's ends are cut
    // off by the index test, not by m.
    for (const int32_t i : {-d, d}) {
      if (k.ID + i < 0 || k.ID + i >= anzahl) continue;
      ++n.M;
      if (n.V.size() < 3) {
        n.V.push_back(BolzenLast(F, k.ID + i, p, 1));
        n.s.push_back(static_cast<float>(d) * s);
      }
    }
  }
  return n;
}

void Block2(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  const TKante k = Kante(K);
  if (!k.FallC11) return;
  const TNachbarn n = Nachbarn(F, k);
  const std::string summe(TPdfDokument::Summe);
  BlockUnterTitel(Dok, QP, 3416, j);
  j += 0.5f * Dok.zh;
  TZeile z = Z(
      GrSym("y", "ch,s,V"),
      TFormel{Br(T("1"), T("1 + " + summe + "((1 - ") + Br(Sym("s", "i"), Sym("s", "cr,V")) + ")" +
                             Hoch(Zahl("1,5")) + " * " + Br(Sym("V", "i"), Sym("V", "0")) + ")")} +
          (" " + kKleiner + " " + Zahl("1,0")),
      EN("Gl.(7.79)"));
  Zeile(Dok, QP, j, z);
  j += 1.5f * Dok.zh;
  z = Z(Sym("s", "cr,V"), T("4 * ") + Sym("c", "1") + " + 2 * " + Sym("b", "ch"), EN("Gl.(7.80)"));
  z.Werte = T("4 * " + mm(k.c1s) + " + 2 * " + mm(F.VKA.GetBreite()));
  z.d1 = 12;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  Zeile(Dok, QP, j, Z({}, T(mm(n.scr))));
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(Sym("V", "0"), T(kN(n.V0))));
  j += Dok.zh;
  for (std::size_t i = 0; i < n.V.size(); ++i) {
    const std::string nr = std::to_string(i + 1);
    const float ende = Zeile(Dok, QP, j, Z(Sym("V", nr), T(kN(n.V[i]))));
    Setzen(Dok, QP, Nach(Spalte(Dok, 6), ende), j,
           T("(") + Sym("s", nr) + (" = " + mm(n.s[i]) + ")"));
    j += Dok.zh;
  }
  if (n.M > 3) {
    // Exactly one unlisted neighbour has its own sentence. With more, the sentence names a range,
    // from 4 to 6 for M = 6.
    if (n.M == 4) {
      Satz(Dok, QP, Spalte(Dok, 2), j, VKAText(3418), {IndexLuecke("4")});
    } else {
      Satz(Dok, QP, Spalte(Dok, 2), j, VKAText(3419),
           {IndexLuecke("4"), IndexLuecke(std::to_string(n.M))});
    }
    j += Dok.zh;
  }
  j += 0.5f * Dok.zh;
  // The factor with the numbers; the terms lose their units when they would
  // not fit on the line.
  for (const bool einheiten : {true, false}) {
    TFormel nenner = T("1");
    for (std::size_t i = 0; i < n.V.size(); ++i) {
      nenner =
          nenner + " + (1 - " +
          Br(T(einheiten ? mm(n.s[i]) : R(n.s[i], 0)), T(einheiten ? mm(n.scr) : R(n.scr, 0))) +
          ")" + Hoch(Zahl("1,5")) + " * " +
          Br(T(einheiten ? kN(n.V[i]) : R(n.V[i], 2)), T(einheiten ? kN(n.V0) : R(n.V0, 2)));
    }
    // Neighbours beyond the third are only hinted at, so the visible terms alone do not reproduce
    // the factor on the next row.
    if (n.M > 3) nenner = nenner + " + ...";
    const TFormel f{Br(T("1"), nenner)};
    if (einheiten && Spalte(Dok, 4) + Messen(Dok, QP, f).Breite > 192) continue;
    Zeile(Dok, QP, j, Z(GrSym("y", "ch,s,V"), f));
    break;
  }
  j += 1.5f * Dok.zh;
  // The model's factor takes c1s and the governing anchor; false selects the edge across the
  // channel, matching FallC11.
  Zeile(Dok, QP, j, Z({}, T(R(F.Einfluss_Nachbarbolzen_Quer(k.c1s, k.ID, false), 2))));
  j += 1.5f * Dok.zh;
}

// --- Blocks 3, 4, 7, 8: corners and member thickness
// ----------------------------------------------

void Ecken(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  const TKante k = Kante(K);
  if (!k.FallC11) return;
  const float ccr = F.Charakteristischer_Ankerabstand_Ecke(k.c1s);
  const float psi = F.Einfluss_Bauteilecke_Quer(false, k.c1s, k.ID);
  BlockUnterTitel(Dok, QP, 3340, j);
  Zeile(Dok, QP, j,
        Z(GrSym("y", "ch,c,V"),
          Hoch05({Br(Sym("c", "2"), Sym("c", "cr,V"))}) + (" " + kKleiner + " " + Zahl("1,0")),
          EN("Gl.(7.81)")));
  j += Dok.zh;
  TZeile z =
      Z(Sym("c", "cr,V"), T("2 * ") + Sym("c", "1") + " + " + Sym("b", "ch"), EN("Gl.(7.82)"));
  z.Werte = T("2 * " + R(k.c1s, 0) + " + " + mm(F.VKA.GetBreite()));
  z.Ergebnis = T(mm(ccr));
  z.d1 = 7;
  z.d2 = 18;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(Sym("c", "2,1"), T(Rand(k.rV))));
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(Sym("c", "2,2"), T(Rand(k.rH))));
  j += Dok.zh;
  // An end counts only if it exists (greater than zero) and lies strictly closer than the critical
  // distance. An end exactly at c_cr,V brings no reduction and leads to the third sentence if the
  // other has none either.
  const bool v = k.rV > 0 && k.rV < ccr;
  const bool hi = k.rH > 0 && k.rH < ccr;
  if (v && hi) {
    Satz(Dok, QP, Spalte(Dok, 2), j, VKAText(3341),
         {IndexLuecke("cr,V"), IndexLuecke("2,1"), IndexLuecke("cr,V"), IndexLuecke("2,2")});
  } else if (v || hi) {
    Satz(Dok, QP, Spalte(Dok, 2), j, VKAText(3342),
         {IndexLuecke("cr,V"), IndexLuecke(v ? "2,1" : "2,2")});
  } else {
    Satz(Dok, QP, Spalte(Dok, 2), j, VKAText(3343),
         {IndexLuecke("cr,V", kKleiner), IndexLuecke("2,1"), IndexLuecke("cr,V", kKleiner),
          IndexLuecke("2,2")});
  }
  j += Dok.zh;
  z = Z(GrSym("y", "ch,c,V"), {});
  if (v || hi) {
    // Builds one root per effective end and puts the multiplication sign between them only when
    // both act. With c_cr,V = 250 and ends at 150 and 400, only the first remains: (150 / 250)^0,5
    // = 0.77.
    TFormel f;
    if (v) f = Hoch05({Br(T(mm(k.rV)), T(mm(ccr)))});
    if (v && hi) f = f + " * ";
    if (hi) f = f + Hoch05({Br(T(mm(k.rH)), T(mm(ccr)))});
    z.Ausdruck = f;
    z.Werte = T(R(psi, 2));
    z.d1 = (v && hi) ? 32 : 10;
  } else {
    z.Ausdruck = T(R(psi, 1));
  }
  Zeile(Dok, QP, j, z);
  j += 2 * Dok.zh;
}

// Member thickness for the edge distance c (index Index of c).
void Dicke(TPdfDokument& Dok, PdfWriter& QP, const TSchieneFertigteil& F, float& j, float c,
           const std::string& Index, bool ZweiZeilen) {
  const float hcr = F.Charakteristische_Bauteildicke(c);
  const float psi = F.Einfluss_Bauteildicke_Quer(c);
  const float h = F.GetDicke();
  const float hch = F.VKA.GetHoehe();
  BlockUnterTitel(Dok, QP, 3430, j);
  Zeile(Dok, QP, j,
        Z(GrSym("y", "ch,h,V"),
          Hoch05({Br(T("h"), Sym("h", "cr,V"))}) + (" " + kKleiner + " " + Zahl("1,0")),
          EN("Gl.(7.83)")));
  j += Dok.zh;
  TZeile z = Z(Sym("h", "cr,V"), T("2 * ") + Sym("c", Index) + " + 2 * " + Sym("h", "ch"),
               EN("Gl.(7.84)"));
  if (ZweiZeilen) {
    // Block 4: the numbers on a line of their own.
    Zeile(Dok, QP, j, z);
    j += Dok.zh;
    z = Z({}, T("2 * " + mm(c) + " + 2 * " + mm(hch)));
    z.Werte = T(mm(hcr));
    z.d1 = 35;
    Zeile(Dok, QP, j, z);
  } else {
    z.Werte = T("2 * " + mm(c) + " + 2 * " + mm(hch));
    z.d1 = 15;
    Zeile(Dok, QP, j, z);
    j += Dok.zh;
    Zeile(Dok, QP, j, Z({}, T(mm(hcr))));
  }
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(T("h"), T(Rand(h))));
  j += Dok.zh;
  // The sentence and the last row follow the model's factor, not a comparison of h with h_cr,V
  // made here. For c = 100 and h_ch = 30 the critical thickness is 260; h = 200 then gives (200 /
  // 260)^0,5 = 0.88.
  const bool wirkt = psi != 1;
  if (wirkt) {
    Satz(Dok, QP, Spalte(Dok, 2), j, VKAText(3450), {IndexLuecke("cr,V")});
  } else {
    Satz(Dok, QP, Spalte(Dok, 2), j, VKAText(3451), {IndexLuecke("cr,V", kKleiner)});
  }
  j += Dok.zh;
  z = Z(GrSym("y", "ch,h,V"), {});
  if (wirkt) {
    z.Ausdruck = Hoch05({Br(T(Rand(h)), T(mm(hcr)))});
    z.Werte = T(R(psi, 2));
    z.d1 = 10;
  } else {
    z.Ausdruck = T(R(psi, 1));
  }
  Zeile(Dok, QP, j, z);
  j += 2 * Dok.zh;
}

void DickeC11(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TKante k = Kante(K);
  if (k.FallC11) Dicke(Dok, QP, K.F, j, k.c1s, "1", true);
}

// The thickness is checked with the distance to the governing end, not with c1s, which belongs to
// the edge across the channel.
void DickeEnde(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TKante k = Kante(K);
  if (k.FallEnde) Dicke(Dok, QP, K.F, j, k.c1e, k.EndIndex, false);
}

// Towards a member end the roles of the distances change: c1e is the edge distance of the
// resistance, and c_1,1 becomes the side distance that can form a corner. Hence only one corner is
// checked here, where Ecken checks two. The neighbour factor shares this block as a single row
// without listed anchors.
void EckenEnde(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  const TKante k = Kante(K);
  if (!k.FallEnde) return;
  const float ccr = F.Charakteristischer_Ankerabstand_Ecke(k.c1e);
  BlockUnterTitel(Dok, QP, 3416, j);
  Zeile(Dok, QP, j,
        Z(GrSym("y", "ch,s,V"), T(R(F.Einfluss_Nachbarbolzen_Quer(k.c1e, k.ID, true), 1)),
          EN("Gl.(7.79)")));
  j += 1.5f * Dok.zh;
  BlockUnterTitel(Dok, QP, 3340, j);
  Zeile(Dok, QP, j,
        Z(GrSym("y", "ch,c,V"),
          Hoch05({Br(Sym("c", "1,1"), Sym("c", "cr,V"))}) + (" " + kKleiner + " " + Zahl("1,0")),
          EN("Gl.(7.81)")));
  j += Dok.zh;
  TZeile z = Z(Sym("c", "cr,V"), T("2 * ") + Sym("c", k.EndIndex) + " + " + Sym("b", "ch"),
               EN("Gl.(7.82)"));
  z.Werte = T("2 * " + R(k.c1e, 0) + " + " + mm(F.VKA.GetBreite()));
  z.Ergebnis = T(mm(ccr));
  z.d1 = 7;
  z.d2 = 18;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(Sym("c", "1,1"), T(Rand(k.c11))));
  j += Dok.zh;
  // The same strict limits as in Ecken, with one distance. For c_1,1 = 100 and c_cr,V = 160 the
  // factor is (100 / 160)^0,5 = 0.79; at 160 or more the row shows the model's factor alone.
  const bool wirkt = k.c11 > 0 && k.c11 < ccr;
  if (wirkt) {
    Satz(Dok, QP, Spalte(Dok, 2), j, VKAText(3342), {IndexLuecke("cr,V"), IndexLuecke("1,1")});
  } else {
    Satz(Dok, QP, Spalte(Dok, 2), j, VKAText(3344),
         {IndexLuecke("cr,V", kKleiner), IndexLuecke("1,1")});
  }
  j += Dok.zh;
  const float psi = F.Einfluss_Bauteilecke_Quer(true, k.c1e, k.ID);
  z = Z(GrSym("y", "ch,c,V"), {});
  if (wirkt) {
    z.Ausdruck = Hoch05({Br(T(mm(k.c11)), T(mm(ccr)))});
    z.Werte = T(R(psi, 2));
    z.d1 = 10;
  } else {
    z.Ausdruck = T(R(psi, 1));
  }
  Zeile(Dok, QP, j, z);
  j += 2 * Dok.zh;
}

// --- Blocks 5 and 9: load direction, edge reinforcement, resistance
// -------------------------------

void Ergebnis(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j, bool Ende) {
  const TSchieneFertigteil& F = K.F;
  const TKante k = Kante(K);
  if (Ende ? !k.FallEnde : !k.FallC11) return;
  const bool par = Ende;
  const float c = Ende ? k.c1e : k.c1s;
  BlockUnterTitel(Dok, QP, 3461, j);
  EntfaelltSatz(Dok, QP, Ende ? 3464 : 3463, j);
  j += Dok.zh;
  const float psi90 = F.Einfluss_Parallel_Bauteilrand(par);
  Zeile(Dok, QP, j, Z(GrSym("y", "ch,90\u00B0,V"), T(R(psi90, 1)), EN("Gl.(7.85)")));
  j += 1.5f * Dok.zh;
  BlockUnterTitel(Dok, QP, 3462, j);
  const int32_t art = F.GetRandbewehrung();
  // The sentence of the edge reinforcement kind, wrapped within 160 mm
  // about the line; a kind outside 2 to 4 reads as none.
  const int32_t text = art == 2 ? 3466 : art == 3 ? 3467 : art == 4 ? 3055 : 3465;
  // The gaps must agree in number and order with the chosen sentence: one for kind 2, three for
  // kind 3, none for the others.
  std::vector<TLuecke> luecken;
  if (art == 2) luecken = {IndexLuecke("s", kGroesser)};
  if (art == 3)
    luecken = {TLuecke{{kKleiner, 5, false}}, TLuecke{{kKleiner, 5, false}}, IndexLuecke("1")};
  // The line count is measured on the sentence before its gaps are filled. It only shifts the
  // sentence vertically; j advances by one line height either way, so the block height does not
  // depend on the wrapping.
  const bool zweiZeilen = Umbrechen(Dok, QP, VKAText(text), 160).size() > 1;
  Satz(Dok, QP, Spalte(Dok, 2), zweiZeilen ? j + 0.3f : j - 0.7f, VKAText(text), luecken, 160);
  j += Dok.zh;
  const float psiRe = F.Einfluss_Randbewehrung();
  Zeile(Dok, QP, j,
        Z(GrSym("y", "re,V"), T(R(psiRe, 1)), "{EOTA TR047, " + VKAText(3358) + " 7.3.5}"));
  j += 1.5f * Dok.zh;

  // The factors are fetched again with the same c, par and anchor as in the preceding blocks, so
  // that this row repeats their values. V_Rk,c comes from the model as a whole and is not the
  // product of the printed, rounded factors.
  const float V0 = F.Charakteristischer_Widerstand_Betonkantenbruch_Bolzen(c);
  const float psiS = F.Einfluss_Nachbarbolzen_Quer(c, k.ID, par);
  const float psiC = F.Einfluss_Bauteilecke_Quer(par, c, k.ID);
  const float psiH = F.Einfluss_Bauteildicke_Quer(c);
  const float VRk = F.Charakteristischer_Widerstand_Betonkantenbruch(k.ID, par, c);
  const float g = F.Teilsicherheitsbeiwert_Betonausbruch();
  // Block 9 is set slightly wider. The step is used three times, adding 3 * 0.25 = 0.75, the
  // difference between 12.25 and 13 in Hoehe.
  const float schritt = Ende ? 1.25f : 1.0f;
  TZeile z = Z(Sym("V", "Rk,c"), T(kN(V0) + " * " + Faktor(psiS) + " * " + Faktor(psiC) + " * " +
                                   Faktor(psiH) + " * " + Faktor(psi90) + " * " + Faktor(psiRe)));
  z.Ergebnis = T(kN(VRk));
  z.d2 = Ende ? 25 : 30;
  Zeile(Dok, QP, j, z);
  j += schritt * Dok.zh;
  Zeile(Dok, QP, j, Z(GrSym("g", "Mc"), T(R(g, 2)), Ende ? "" : ETAReferenz(3405)));
  j += schritt * Dok.zh;
  z = Z(Sym("V", "Rd,c"), {Br(Sym("V", "Rk,c"), GrSym("g", "Mc"))});
  z.Werte = {Br(T(kN(VRk)), T(R(g, 2)))};
  z.Ergebnis = T(kN(VRk / g));
  Zeile(Dok, QP, j, z);
  j += 1.25f * Dok.zh;
  // The printed fraction uses V_Rk,c / g_Mc, for instance 30 / 1.5 = 20 kN, while the utilisation
  // itself is the stored K.E.Quer[7] and is not recalculated from the fraction.
  AuslastungsZeile(Dok, QP, j, "V", {Br(Sym("V", "Ed", "a"), Sym("V", "Rd,c"))},
                   {Br(T(kN(Eintrag(F.VKA.BolzenMaxQuerlast, k.ID))), T(kN(VRk / g)))},
                   K.E.Quer[7]);
  j += schritt * Dok.zh;
  j += Dok.zh;
}

// --- Block 6: geometry and basic resistance towards a member end
// -----------------------------------

void Block6(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  const TKante k = Kante(K);
  if (!k.FallEnde) return;
  Zeile(
      Dok, QP, j,
      Z(Sym("V", "Ed", "a"), T(kN(Eintrag(F.VKA.BolzenMaxQuerlast, k.ID))), LastReferenz(F, k.ID)));
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(Sym("c", "1"), T(Rand(k.c11))));
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(Sym("b", "ch"), T(mm(F.VKA.GetBreite())), ETAReferenz(3406)));
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(Sym("c", "2,1"), T(Rand(k.rV)), ETAReferenz(3405)));
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(Sym("c", "2,2"), T(Rand(k.rH)), ETAReferenz(3405)));
  j += Dok.zh;
  Zeile(Dok, QP, j, Z(T("h"), T(Rand(k.h))));
  j += Dok.zh;
  j += 0.5f * Dok.zh;
  Grundwiderstand(Dok, QP, F, j, k.c1e, k.EndIndex);
}

// Returns the height without drawing. The figures are the sums of the steps in the drawing
// functions, including the line taken by each block subtitle; a block whose case does not hold and
// an unknown number give 0.
float Hoehe(int32_t Nr, const TPdfDokument& Dok, const TVKAKontext& K) {
  const TKante k = Kante(K);
  float zh = 0;
  switch (Nr) {
    case 1:
      if (!k.Quer) {
        zh = 8.5f;
      } else if (!k.FallC11) {
        zh = 7.5f;
      } else {
        // The full form: 17.5 line heights up to the sentence on the ordinary member plus 4.5 for
        // the basic resistance make 22; the narrow member needs 5 more.
        zh = k.Schmal ? 27 : 22;
      }
      break;
    case 2:
      // The only height that depends on the number of neighbours. Five neighbours give 9.5 + 4 =
      // 13.5, because only three are listed and one sentence covers the rest.
      zh = k.FallC11 ? 9.5f + static_cast<float>(Nachbarn(K.F, k).Zeilen()) : 0.0f;
      break;
    case 3:
    case 4:
      zh = k.FallC11 ? 8.0f : 0.0f;
      break;
    case 5:
      zh = k.FallC11 ? 12.25f : 0.0f;
      break;
    case 6:
      zh = k.FallEnde ? 11.0f : 0.0f;
      break;
    case 7:
      zh = k.FallEnde ? 9.5f : 0.0f;
      break;
    case 8:
      zh = k.FallEnde ? 8.0f : 0.0f;
      break;
    case 9:
      zh = k.FallEnde ? 13.0f : 0.0f;
      break;
    default:
      break;
  }
  return zh * Dok.zh;
}

}  // namespace

// Draws block Nr from j downwards and leaves j at the block's lower edge. A number outside 1 to 9
// draws nothing and leaves j as it was.
void Nachweis_6_7_Block(int32_t Nr, TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                        float& j) {
  const float start = j;
  switch (Nr) {
    case 1:
      Block1(Dok, QP, K, j);
      break;
    case 2:
      Block2(Dok, QP, K, j);
      break;
    case 3:
      Ecken(Dok, QP, K, j);
      break;
    case 4:
      DickeC11(Dok, QP, K, j);
      break;
    case 5:
      Ergebnis(Dok, QP, K, j, false);
      break;
    case 6:
      Block6(Dok, QP, K, j);
      break;
    case 7:
      EckenEnde(Dok, QP, K, j);
      break;
    case 8:
      DickeEnde(Dok, QP, K, j);
      break;
    case 9:
      Ergebnis(Dok, QP, K, j, true);
      break;
    default:
      break;
  }
  // Block 1 leaves its last line free (without a shear load, and where it
  // stops after its opening lines); every other block draws exactly its
  // height.
  if (Nr == 1) j = start + Hoehe(1, Dok, K);
}

// Lets a caller learn the height of a block before drawing it; it needs no PdfWriter, and the
// result matches the distance by which Nachweis_6_7_Block moves j.
float Nachweis_6_7_Block_L(int32_t Nr, const TPdfDokument& Dok, const TVKAKontext& K) {
  return Hoehe(Nr, Dok, K);
}
