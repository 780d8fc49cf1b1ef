// Interaction proofs 7.1 (channel bolt), 7.2 (channel lips and flexure of
// the channel), 7.3 (anchor and connection anchor / channel) and 7.4
// (failure modes other than steel failure). Each prints the governing case
// of the model's interaction (screw, anchor, load position, form), its loads
// and resistances with the ratios they give, and the model's interaction
// value with its mark. 7.4 prints the form the model evaluates: the power
// form and the plain sum against 1,0, the sum of the ratios against 1,2.

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Hilfsfunktionen.h"
#include "core/Wertung.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/NachweiseQuer.h"
#include "report/vka/QuerSatz.h"
#include "report/vka/VKAText.h"

using namespace quersatz;

namespace {

const std::string kKleiner(TPdfDokument::KleinerGleich);

TFormel T(const std::string& s) { return {Tx(s)}; }

// Whether a load takes part: above 0, or not a number (a proof of such an
// element is printed and fails).
bool Last(float v) { return !(v <= 0); }

// Title at (tabs[1], j); j += 1.5 zh.
void Kopf(const TPdfDokument& Dok, PdfWriter& QP, float& j, const char* Nummer, int32_t TitelId) {
  Titel(Dok, QP, j, Nummer, TitelId);
  j += 1.5f * Dok.zh;
}

// The formula box of a section-7 proof: Formel on line j, the box 7 mm
// above it; j += 1.5 zh.
void Box(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TFormel& Formel, float Laenge) {
  // The box is tied to the formula's baseline, so j moves only after drawing. The results below
  // rely on this advance of 1.5 zh when their heights are summed in the _L functions.
  Kasten(Dok, QP, j, Formel, Laenge, 1.5f * Dok.zh, 7);
  j += 1.5f * Dok.zh;
}

// Not applicable: no load of one kind, or the channel only pressed.
void NichtAnwendbar(const TPdfDokument& Dok, PdfWriter& QP, const TSchieneFertigteil& F, float& j) {
  // One sentence stands in for the whole table, and the callers return right after it. A channel
  // that is only pressed gets its own text, since there neither load can lead to an interaction.
  EntfaelltSatz(Dok, QP, F.NurDruck() ? 3301 : 3500, j);
  j += Dok.zh;
}

// A value line with two equations: Last = LastWert ; Rd = RdWert, and a grey
// reference.
void Werte(const TPdfDokument& Dok, PdfWriter& QP, float y, const TFormel& Last,
           const std::string& LastWert, const TFormel& Rd, const std::string& RdWert,
           const std::string& Referenz) {
  // Each piece is placed by Nach from its own column and the end of the piece before it, so `ende`
  // has to be carried through the line in drawing order.
  TZeile z;
  z.Symbol = Last;
  z.Relation = Last.empty() ? "" : "=";
  // With an empty value the expression stays empty too, so no stray semicolon is printed in front
  // of the resistance.
  z.Ausdruck = LastWert.empty() ? TFormel{} : T(LastWert + " ; ");
  float ende = Zeile(Dok, QP, y, z);
  const float x = Nach(Spalte(Dok, 6), ende);
  ende = x + Setzen(Dok, QP, x, y, Rd);
  Dok.SchriftartsetzenNeu(QP, 5);
  const float xg = Nach(Spalte(Dok, 7), ende);
  QP.DrawText(xg, y, "=");
  const float xw = Nach(Spalte(Dok, 8), xg + static_cast<float>(QP.GetTextWidth("=")));
  ende = xw + Setzen(Dok, QP, xw, y, T(RdWert));
  if (!Referenz.empty()) {
    // The reference after the line's end when the line reaches its column.
    Dok.SchriftartsetzenNeu(QP, 5);
    const float xr = Nach(Spalte(Dok, 9), ende);
    QP.SetTextColor(0.6, 0.6, 0.6);
    // The reference may run up to x = 193. A longer one is shrunk in proportion: with 45 free and
    // a width of 60 the text size is multiplied by 0.75. With no space left the size is kept,
    // because the factor would be zero or negative.
    const double platz = 193 - xr;
    const double w = QP.GetTextWidth(Referenz);
    if (w > platz && platz > 0) QP.SetTextSize(QP.TextSize() * platz / w);
    QP.DrawText(xr, y, Referenz);
    QP.SetTextColor(0, 0, 0);
  }
}

// A result line: Formel at tabs[2], the relation Zeichen and the limit at
// tabs[7] / tabs[8] + Versatz.
float Ergebnis(const TPdfDokument& Dok, PdfWriter& QP, float y, const TFormel& Formel,
               float Versatz, const std::string& Grenze, const std::string& Zeichen) {
  // The returned x is the end of the printed limit. Callers that add a mark pass it to Nach, so
  // the mark follows the line; the others ignore it.
  QP.SetTextColor(0, 0, 0);
  float ende = Spalte(Dok, 2) + Setzen(Dok, QP, Spalte(Dok, 2), y, Formel);
  Dok.SchriftartsetzenNeu(QP, 5);
  const float xk = Nach(Spalte(Dok, 7) + Versatz, ende);
  QP.DrawText(xk, y, Zeichen);
  const float xg =
      Nach(Spalte(Dok, 8) + Versatz, xk + static_cast<float>(QP.GetTextWidth(Zeichen)));
  QP.DrawText(xg, y, Grenze);
  ende = xg + static_cast<float>(QP.GetTextWidth(Grenze));
  return ende;
}

// A line's numbers as printed with d decimals (d < 0: unrounded).
double G(float x, int32_t d) { return karvelo::WieGedruckt(x, d); }
// A fraction of two printed numbers, and a term raised to the power of the
// form (squared, 1,5, or as it is for a linear form).
double Bruch(float z, float n, int32_t d) { return G(z, d) / G(n, d); }
// An exponent of 1 returns x itself, so the linear forms add up the printed ratios without going
// through pow.
double Potenz(double x, double p) { return p == 1 ? x : std::pow(x, p); }
// The relation and the decimals of a result line against the limit Grenze;
// Wert(d) evaluates the line from its numbers printed with d decimals.
karvelo::GrenzZeile Grenzzeile(float Grenze, const std::function<double(int32_t)>& Wert) {
  // The callback must compute the same expression the caller then prints, and the caller must
  // print with the returned Stellen. Otherwise the relation sign could contradict the numbers
  // beside it. Example: 12.34 / 45.67 printed with one decimal is evaluated as 12.3 / 45.7 =
  // 0.269, not 0.270.
  return karvelo::GrenzZeileVon(Grenze, Wert);
}

}  // namespace

// --- 7.1 ---------------------------------------------------------------------------------------

namespace {

// The governing screw and its two loads, shared by 7.1 and 7.2. ID counts from 0 and is printed as
// ID + 1.
struct T71 {
  int32_t ID = 0;
  float Z = 0, V = 0;
  bool Anwendbar = false;
};

// Drawing and height both call this, so they take the same branch. InterID[2] belongs to Inter[2],
// the value printed at the end of 7.1; the two indices have to be changed together.
T71 Fall71(const TVKAKontext& K) {
  T71 f;
  f.ID = Slot(K.F.ZugLast, K.E.InterID[2]);
  f.Z = Eintrag(K.F.ZugLast, f.ID);
  f.V = Eintrag(K.F.QuerLast, f.ID);
  f.Anwendbar = Last(f.Z) && Last(f.V);
  return f;
}

}  // namespace

// Prints the proof from general to particular: formula, loads and resistances, the formula with
// loads, the formula with ratios, and last the model's own value. The first steps are computed
// here from the printed numbers; the mark depends on the model's value alone.
void Nachweis_7_1_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  const T71 f = Fall71(K);
  const float start = j;
  Kopf(Dok, QP, j, "7.1", 3242);
  const std::string eins = Zahl("1,0");
  Box(Dok, QP, j,
      T("(") + Br(Sym("N", "Ed", "cb"), Sym("N", "Rd,s")) + ")\u00B2 + (" +
          Br(Sym("V", "Ed", "cb"), Sym("V", "Rd,s")) + (")\u00B2  " + kKleiner + " " + eins),
      50);
  if (!f.Anwendbar) {
    NichtAnwendbar(Dok, QP, K.F, j);
    return;
  }
  const std::string& name = F.VKA.GetName();
  const THKSchraube& s = F.VTR;
  const float NRd = s.Charakteristischer_Widerstand_Zug(name) / s.Teilsicherheitsbeiwert_Zug();
  // The resistance with lever arm takes the screw's tension f.Z as input, so it differs from screw
  // to screw. The smaller of it and the plain shear resistance counts, and both share one partial
  // factor.
  const float VRd =
      std::min(s.Charakteristischer_Widerstand_Quer(name, f.Z, karvelo::Hebelarm{s.GetHebelarm()}),
               s.Charakteristischer_Widerstand_Quer(name)) /
      s.Teilsicherheitsbeiwert_Quer();
  // The text ends with the closing brace; the opening one comes with the section number at each
  // call, such as "{5.4; ".
  const std::string schraube = VKAText(3502) + std::to_string(f.ID + 1) + "}";
  Werte(Dok, QP, j, Sym("N", "Ed", "cb"), kN(f.Z), Sym("N", "Rd,s"), kN(NRd), "{5.4; " + schraube);
  j += Dok.zh;
  // The shear resistance comes from 6.1, with a lever arm from 6.5.
  Werte(Dok, QP, j, Sym("V", "Ed", "cb"), kN(f.V), Sym("V", "Rd,s"), kN(VRd),
        (s.GetHebelarm() != 0 ? "{6.5; " : "{6.1; ") + schraube);
  j += Dok.zh;
  // Example: tension 10 of 20 and shear 6 of 20 give 0.5² + 0.3² = 0.25 + 0.09 = 0.34, compared
  // with 1.0.
  const auto g1 = Grenzzeile(1.0f, [&](int32_t d) {
    return Potenz(Bruch(f.Z, NRd, d), 2) + Potenz(Bruch(f.V, VRd, d), 2);
  });
  const int32_t d1 = g1.Stellen;
  Ergebnis(Dok, QP, j,
           T("(") + Br(T(kN(f.Z, d1)), T(kN(NRd, d1))) + ")\u00B2 + (" +
               Br(T(kN(f.V, d1)), T(kN(VRd, d1))) + ")\u00B2",
           0, eins, g1.Zeichen);
  j += Dok.zh;
  const float r1 = f.Z / NRd, r2 = f.V / VRd;
  // Here the ratios are rounded instead of the loads, so the line can need other decimals than the
  // one above and gets its own sign.
  const auto g2 =
      Grenzzeile(1.0f, [&](int32_t d) { return Potenz(G(r1, d), 2) + Potenz(G(r2, d), 2); });
  Ergebnis(Dok, QP, j, T(R(r1, g2.Stellen) + "\u00B2 + " + R(r2, g2.Stellen) + "\u00B2"), 0, eins,
           g2.Zeichen);
  j += Dok.zh;
  // Taken from the model, not from r1 and r2, so the report shows the value the calculation itself
  // decided on.
  const float s71 = K.E.Inter[2];
  const auto g3 = Grenzzeile(1.0f, [&](int32_t d) { return G(s71, d); });
  const float ende = Ergebnis(Dok, QP, j, T(R(s71, g3.Stellen)), 0, eins, g3.Zeichen);
  Haken(Dok, QP, Nach(Spalte(Dok, 9), ende), j, s71);
  j += 1.5f * Dok.zh;
  j += 0.5f * Dok.zh;
  // The steps above add up to 9 zh, the measured height is 9.5 zh. Setting j from the start makes
  // the drawn and the measured height agree. The early return needs no such line: 1.5 + 1.5 + 1 is
  // already the 4 zh of that case.
  j = start + Nachweis_7_1_Block_L(Dok, K);
}

float Nachweis_7_1_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return (Fall71(K).Anwendbar ? 9.5f : 4.0f) * Dok.zh;
}

// --- 7.2 ---------------------------------------------------------------------------------------

namespace {

// Same rule as for 7.1, but with InterID[1], which belongs to Inter[1]. The governing screw may
// therefore be a different one.
T71 Fall72(const TVKAKontext& K) {
  T71 f;
  f.ID = Slot(K.F.ZugLast, K.E.InterID[1]);
  f.Z = Eintrag(K.F.ZugLast, f.ID);
  f.V = Eintrag(K.F.QuerLast, f.ID);
  f.Anwendbar = Last(f.Z) && Last(f.V);
  return f;
}

}  // namespace

// Unlike the other blocks, this one does not reset j from its _L function at any exit. Its steps
// must add up to the measured height by themselves: 3 + 1.5 + 1 = 5.5 zh when not applicable, 15
// zh otherwise. Any line added or removed here needs the same change there.
void Nachweis_7_2_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  const T71 f = Fall72(K);
  TitelBox(Dok, QP, j, "7.2", 3241);
  j += 3 * Dok.zh;
  const std::string eins = Zahl("1,0");
  Box(Dok, QP, j,
      T("max(") + Br(Sym("N", "Ed", "cb"), Sym("N", "Rd,s,l")) + " ; " +
          Br(Sym("M", "Ed", "ch"), Sym("M", "Rd,s,flex")) + ")" + Exponent(Dok, "k", "13") +
          " + (" + Br(Sym("V", "Ed", "cb"), Sym("V", "Rd,s,l")) + ")" + Exponent(Dok, "k", "13") +
          ("  " + kKleiner + " " + eins),
      Dok.kw + 20);
  if (!f.Anwendbar) {
    NichtAnwendbar(Dok, QP, K.F, j);
    return;
  }
  const TAnkerschiene& vka = F.VKA;
  // Mode 3 is the linear form with k13 = 1.0; the other modes square the terms. Mode 2 also
  // measures the shear against the tension resistance. The exponent text e, the printed k13 and
  // the power p below must all follow the same case.
  const int32_t modus = K.E.ModusAufbiegen;
  const std::string e = modus == 3 ? "" : "\u00B2";
  const float MRd = vka.GetCharakteristischer_Biegewiderstand_Zug() / TAnkerschiene::GammaBiegung;
  std::vector<float> pos, moment;
  // Fills both vectors from the tension loads and the screw spacings. Only the moments are used
  // here, read at the index of the governing screw.
  vka.Maxbelastung_Schienenfeld_Schraube(F.ZugLast, F.Schraubenraster, pos, moment);
  const float MEd = Eintrag(moment, f.ID);
  const std::vector<float>& r = F.Schraubenraster;
  const int32_t n = static_cast<int32_t>(r.size());
  // Entry i of the spacing list is the distance between screw i - 1 and screw i. With {50, 150,
  // 200}, screw 0 gets 0 and 150, screw 1 gets 150 and 200, screw 2 gets 200 and 0. An end screw
  // keeps 0 on its outer side, and entry 0 is not used as a spacing.
  float links = 0, rechts = 0;
  if (f.ID == 0) {
    rechts = Eintrag(r, 1);
  } else if (f.ID >= n - 1) {
    links = Eintrag(r, f.ID);
  } else {
    links = Eintrag(r, f.ID);
    rechts = Eintrag(r, f.ID + 1);
  }
  const float NRd =
      vka.Charakteristischer_Widerstand_Aufbiegen(links, rechts) / TAnkerschiene::GammaAufbiegen;
  float VRd = vka.Charakteristischer_Widerstand_Aufbiegen_Quer_Berechnung(links, rechts) /
              TAnkerschiene::GammaAufbiegen;
  // The quadratic form with the shear ratio over the tension resistance.
  std::string V0 = kN(vka.GetCharakteristischer_Widerstand_Aufbiegen_Quer());
  // Both the design value and the printed basic value are replaced, so the table line, the
  // fractions and rV all show the same resistance.
  if (modus == 2) {
    VRd = NRd;
    V0 = kN(vka.GetCharakteristischer_Widerstand_Aufbiegen_Werte());
  }
  const float rN = f.Z / NRd, rM = MEd / MRd, rV = f.V / VRd;
  const std::string schraube = " " + std::to_string(f.ID + 1) + "}";

  TZeile z;
  z.Symbol = Sym("k", "13");
  z.Ausdruck = T(Zahl(modus == 3 ? "1,0" : "2,0") + " ; ");
  float ende = Zeile(Dok, QP, j, z);
  Setzen(Dok, QP, Nach(Spalte(Dok, 6), ende), j,
         Sym("N", "Rk,s,l", "0") +
             (" = " + kN(vka.GetCharakteristischer_Widerstand_Aufbiegen_Werte())));
  j += Dok.zh;
  Setzen(Dok, QP, Spalte(Dok, 6), j, Sym("V", "Rk,s,l", "0") + (" = " + V0));
  j += Dok.zh;
  Werte(Dok, QP, j, Sym("N", "Ed", "cb"), kN(f.Z), Sym("N", "Rd,s,l"), kN(NRd),
        "{5.3; " + VKAText(3501) + schraube);
  j += Dok.zh;
  Werte(Dok, QP, j, Sym("M", "Ed", "ch"), Nm(MEd), Sym("M", "Rd,s,flex"), Nm(MRd),
        "{5.5; " + VKAText(3504) + schraube);
  j += Dok.zh;
  Werte(Dok, QP, j, Sym("V", "Ed", "cb"), kN(f.V), Sym("V", "Rd,s,l"), kN(VRd),
        "{6.4; " + VKAText(3501) + schraube);
  j += Dok.zh;
  j += 0.5f * Dok.zh;
  const double p = modus == 3 ? 1 : 2;
  // Lip failure and channel flexure both come from tension, so only the larger of their ratios is
  // combined with shear. Example: 12/20 = 0.6, 3/4 = 0.75 and shear 8/20 = 0.4 give 0.75² + 0.4² =
  // 0.7225 in the quadratic form, but 1.15 in the linear one.
  const auto g1 = Grenzzeile(1.0f, [&](int32_t d) {
    return Potenz(std::max(Bruch(f.Z, NRd, d), Bruch(MEd, MRd, d)), p) +
           Potenz(Bruch(f.V, VRd, d), p);
  });
  const int32_t d1 = g1.Stellen;
  Ergebnis(Dok, QP, j,
           T("max (") + Br(T(kN(f.Z, d1)), T(kN(NRd, d1))) + " ; " +
               Br(T(Nm(MEd, d1)), T(Nm(MRd, d1))) + (")" + e) + " + (" +
               Br(T(kN(f.V, d1)), T(kN(VRd, d1))) + (")" + e),
           20, eins, g1.Zeichen);
  j += Dok.zh;
  const auto g2 = Grenzzeile(1.0f, [&](int32_t d) {
    return Potenz(std::max(G(rN, d), G(rM, d)), p) + Potenz(G(rV, d), p);
  });
  const int32_t d2 = g2.Stellen;
  Ergebnis(Dok, QP, j, T("max (" + R(rN, d2) + " ; " + R(rM, d2) + ")" + e + " + " + R(rV, d2) + e),
           20, eins, g2.Zeichen);
  j += Dok.zh;
  // Resolves the maximum of the line above. It keeps the decimals d2, so its value is the same and
  // the sign of g2 still holds.
  Ergebnis(Dok, QP, j, T(R(std::max(rN, rM), d2) + e + " + " + R(rV, d2) + e), 20, eins,
           g2.Zeichen);
  j += Dok.zh;
  const float s72 = K.E.Inter[1];
  const auto g4 = Grenzzeile(1.0f, [&](int32_t d) { return G(s72, d); });
  ende = Ergebnis(Dok, QP, j, T(R(s72, g4.Stellen)), 20, eins, g4.Zeichen);
  Haken(Dok, QP, Nach(Spalte(Dok, 9), ende), j, s72);
  j += 1.5f * Dok.zh;
  j += 0.5f * Dok.zh;
}

float Nachweis_7_2_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return (Fall72(K).Anwendbar ? 15.0f : 5.5f) * Dok.zh;
}

// --- 7.3 ---------------------------------------------------------------------------------------

namespace {

// One anchor with its tension N and shear V at load position Pos. 7.4 uses the same record for its
// own governing anchor.
struct T73 {
  int32_t ID = 0, Pos = 0;
  float N = 0, V = 0;
  bool Anwendbar = false;
};

// The last argument of BolzenLast selects tension (0) or shear (1). The channel as a whole must
// have both kinds of load and this anchor must have both as well. The test is "not equal to 0", so
// a load that is not a number counts as present and the proof is printed.
T73 Fall73(const TVKAKontext& K, int32_t ID, int32_t Pos) {
  T73 f;
  f.ID = Bolzen(K.F, ID);
  f.Pos = Pos;
  f.N = BolzenLast(K.F, f.ID, Pos, 0);
  f.V = BolzenLast(K.F, f.ID, Pos, 1);
  f.Anwendbar = ZugVorhanden(K.F) && QuerVorhanden(K.F) && f.N != 0 && f.V != 0;
  return f;
}

}  // namespace

void Nachweis_7_3_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  const T73 f = Fall73(K, K.E.InterID[3], K.E.PosAnker);
  const float start = j;
  Kopf(Dok, QP, j, "7.3", 3245);
  const std::string eins = Zahl("1,0");
  Box(Dok, QP, j,
      T("max(") + Br(Sym("N", "Ed", "a"), Sym("N", "Rd,s,a")) + " ; " +
          Br(Sym("N", "Ed", "a"), Sym("N", "Rd,s,c")) + ")" + Exponent(Dok, "k", "14") + " + max(" +
          Br(Sym("V", "Ed", "a"), Sym("V", "Rd,s,a")) + " ; " +
          Br(Sym("V", "Ed", "a"), Sym("V", "Rd,s,c")) + ")" + Exponent(Dok, "k", "14") +
          ("  " + kKleiner + " " + eins),
      Dok.kw + 40);
  // The text ends 4 zh below the start, but this case is measured with 5 zh, so j is set from the
  // start.
  if (!f.Anwendbar) {
    NichtAnwendbar(Dok, QP, K.F, j);
    j = start + Nachweis_7_3_Block_L(Dok, K);
    return;
  }
  const TAnkerschiene& vka = F.VKA;
  const int32_t modus = K.E.ModusAnker;
  const std::string e = modus == 3 ? "" : "\u00B2";
  const float NRda = vka.GetCharakteristischer_Widerstand_Stahlversagen_Anker() /
                     TAnkerschiene::GammaStahlAnkerZug;
  const float NRdc =
      vka.GetCharakteristischer_Widerstand_Verbindung() / TAnkerschiene::GammaVerbindungZug;
  const float VRda = vka.Querlast_Stahlversagen_Anker_Charakteristischer_Widerstand() /
                     TAnkerschiene::Querlast_Stahlversagen_Anker_Teilsicherheitsbeiwert();
  const float VRdc = vka.Querlast_Stahlversagen_Anker_Schiene_Charakteristischer_Widerstand() /
                     TAnkerschiene::Querlast_Stahlversagen_Anker_Schiene_Teilsicherheitsbeiwert();
  // The shear values VRda and VRdc stay as they are for the table lines; only the copies used in
  // the ratios are exchanged. In mode 2 both copies equal NRdMin, so r3 and r4 are identical.
  const float NRdMin = std::min(NRda, NRdc);
  // The quadratic form with the shear over the smaller tension resistance.
  const float VRda2 = modus == 2 ? NRdMin : VRda;
  const float VRdc2 = modus == 2 ? NRdMin : VRdc;
  const float r1 = f.N / NRda, r2 = f.N / NRdc, r3 = f.V / VRda2, r4 = f.V / VRdc2;

  TZeile z;
  z.Symbol = Sym("k", "14");
  z.Ausdruck = T(Zahl(modus == 3 ? "1,0" : "2,0"));
  // The quadratic form over the tension resistance divides the shear by
  // N_Rd,min, not by the shear resistances listed below: the line says so,
  // with the value the fractions use.
  if (modus == 2) {
    z.Ausdruck = z.Ausdruck + " ;";
    z.Referenz = "{" + VKAText(3505) + "}";
  }
  float ende = Zeile(Dok, QP, j, z);
  if (modus == 2) {
    Setzen(Dok, QP, Nach(Spalte(Dok, 6), ende), j,
           Sym("V", "Rd,s") + " = " + Sym("N", "Rd,min") + (" = " + kN(NRdMin)));
  }
  j += Dok.zh;
  const TFormel NEd = Sym("N", "Ed", "a");
  const TFormel VEd = Sym("V", "Ed", "a");
  Werte(Dok, QP, j, NEd, kN(f.N), Sym("N", "Rd,s,a"), kN(NRda),
        AnkerReferenz(F, f.ID, f.Pos, "5.1; "));
  j += Dok.zh;
  Werte(Dok, QP, j, NEd, kN(f.N), Sym("N", "Rd,s,c"), kN(NRdc),
        AnkerReferenz(F, f.ID, f.Pos, "5.2; "));
  j += Dok.zh;
  Werte(Dok, QP, j, VEd, kN(f.V), Sym("V", "Rd,s,a"), kN(VRda),
        AnkerReferenz(F, f.ID, f.Pos, "6.2; "));
  j += Dok.zh;
  Werte(Dok, QP, j, VEd, kN(f.V), Sym("V", "Rd,s,c"), kN(VRdc),
        AnkerReferenz(F, f.ID, f.Pos, "6.3; "));
  j += Dok.zh;
  j += 0.5f * Dok.zh;
  const double p = modus == 3 ? 1 : 2;
  // Each load stands over two resistances, anchor and connection, so the larger ratio is the one
  // over the smaller resistance. Tension and shear are maximised separately before the powers are
  // added; the two maxima may come from different parts.
  const auto g1 = Grenzzeile(1.0f, [&](int32_t d) {
    return Potenz(std::max(Bruch(f.N, NRda, d), Bruch(f.N, NRdc, d)), p) +
           Potenz(std::max(Bruch(f.V, VRda2, d), Bruch(f.V, VRdc2, d)), p);
  });
  const int32_t d1 = g1.Stellen;
  Ergebnis(Dok, QP, j,
           T("max (") + Br(T(kN(f.N, d1)), T(kN(NRda, d1))) + " ; " +
               Br(T(kN(f.N, d1)), T(kN(NRdc, d1))) + (")" + e) + " + max (" +
               Br(T(kN(f.V, d1)), T(kN(VRda2, d1))) + " ; " + Br(T(kN(f.V, d1)), T(kN(VRdc2, d1))) +
               (")" + e),
           38, eins, g1.Zeichen);
  j += Dok.zh;
  const auto g2 = Grenzzeile(1.0f, [&](int32_t d) {
    return Potenz(std::max(G(r1, d), G(r2, d)), p) + Potenz(std::max(G(r3, d), G(r4, d)), p);
  });
  const int32_t d2 = g2.Stellen;
  Ergebnis(Dok, QP, j,
           T("max (" + R(r1, d2) + " ; " + R(r2, d2) + ")" + e + " + max (" + R(r3, d2) + " ; " +
             R(r4, d2) + ")" + e),
           38, eins, g2.Zeichen);
  j += Dok.zh;
  Ergebnis(Dok, QP, j, T(R(std::max(r1, r2), d2) + e + " + " + R(std::max(r3, r4), d2) + e), 38,
           eins, g2.Zeichen);
  j += Dok.zh;
  const float s73 = K.E.Inter[3];
  const auto g4 = Grenzzeile(1.0f, [&](int32_t d) { return G(s73, d); });
  ende = Ergebnis(Dok, QP, j, T(R(s73, g4.Stellen)), 38, eins, g4.Zeichen);
  Haken(Dok, QP, Nach(Spalte(Dok, 9) + 10, ende), j, s73);
  j += 1.5f * Dok.zh;
  j += 0.5f * Dok.zh;
  Fussnote(Dok, QP);
}

float Nachweis_7_3_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return (Fall73(K, K.E.InterID[3], K.E.PosAnker).Anwendbar ? 13.5f : 5.0f) * Dok.zh;
}

// --- 7.4 ---------------------------------------------------------------------------------------

float Interaktion_7_4_Grenze(const TVKAKontext& K) { return K.E.InterGrenze[4]; }

namespace {

struct T74 {
  T73 Fall;
  // By use: [0] and [1] decide whether there is anything to prove, [2] and [3] are the tension and
  // shear ratios, [4] and [5] the resistances, [6] and [7] the numbers of the governing proofs in
  // sections 5 and 6, and [8] the form (1.5 power form, 1 plain sum, other values the sum against
  // the model's limit).
  std::vector<float> b;  // Max_beta, nine entries
  bool Anwendbar = false;
  bool EineZeile = false;  // the plain sum: one formula line
};

T74 Fall74(const TVKAKontext& K) {
  T74 f;
  const auto& stand = K.E.Beton;
  f.Fall = Fall73(K, stand.ID, stand.Pos);
  f.b = stand.Max_beta;
  // Makes every index up to 8 valid even when the model left the table empty. Form [8] is then 0,
  // which leads to the layout with two formulas.
  f.b.resize(9, 0.0f);
  // Exact comparison works because 1.0 and 1.5 are exact as floats; the form is a marker, not a
  // computed number.
  f.EineZeile = f.b[8] == 1.0f;
  // Inputs that are not numbers leave the model's table empty and its value
  // infinite: the proof is printed (with what there is) and fails.
  f.Anwendbar = f.Fall.Anwendbar && (std::max(f.b[0], f.b[1]) != 0 || !std::isfinite(K.E.Inter[4]));
  return f;
}

}  // namespace

void Nachweis_7_4_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  const T74 f = Fall74(K);
  const float start = j;
  Kopf(Dok, QP, j, "7.4", 3246);
  const std::string eins = Zahl("1,0");
  const std::string zwoelf = Zahl("1,2");
  const std::string e15 = Zahl("1,5");
  const TFormel NBr{Br(Sym("N", "Ed", "a"), Sym("N", "Rd"))};
  const TFormel VBr{Br(Sym("V", "Ed", "a"), Sym("V", "Rd"))};
  const TFormel potenz = T("(") + NBr + ")" + Hoch(e15) + " + (" + VBr + ")" + Hoch(e15) +
                         ("  " + kKleiner + " " + eins);
  const TFormel summe12 = NBr + " + " + VBr + ("  " + kKleiner + " " + zwoelf);
  const TFormel summe10 = NBr + " + " + VBr + ("  " + kKleiner + " " + eins);

  // The formula box: the power form or the sum against 1,2 with both or
  // neither reinforcement, the plain sum with one of them.
  const float y0 = j;
  if (f.EineZeile) {
    Kasten(Dok, QP, j, summe10, Dok.kw, 1.5f * Dok.zh, 7);
    j += 3 * Dok.zh;
  } else {
    // Both formulas are measured first, since the box is drawn before them and must be wide enough
    // for the longer one.
    const float w = std::max(Messen(Dok, QP, potenz).Breite, Messen(Dok, QP, summe12).Breite);
    QP.SetTextColor(0, 0, 0);
    Dok.Formelkasten(QP, Spalte(Dok, 2) - 1, y0 - 7, std::max(Dok.kw, w + 2.5f), 5 * Dok.zh);
    Setzen(Dok, QP, Spalte(Dok, 2), j, potenz);
    j += 3 * Dok.zh;
    Dok.SchriftartsetzenNeu(QP, 5);
    QP.DrawText(Spalte(Dok, 3) + 5, j - 1.5f * Dok.zh, VKAText(9651));
    Setzen(Dok, QP, Spalte(Dok, 2), j, summe12);
    j += 3 * Dok.zh;
  }
  j -= Dok.zh;
  if (!f.Anwendbar) {
    NichtAnwendbar(Dok, QP, K.F, j);
    j = start + Nachweis_7_4_Block_L(Dok, K);
    return;
  }

  const T73& a = f.Fall;
  const std::vector<float>& b = f.b;
  const float grenze = Interaktion_7_4_Grenze(K);
  // Only exactly 1.2f prints as 1,2; any other limit prints as 1,0, while the comparison uses
  // grenze itself. A further limit value would need its own text here.
  const std::string grenzText = grenze == 1.2f ? zwoelf : eins;
  // The section number is completed from the table: an entry of 7 gives "5.7; ".
  Werte(Dok, QP, j, Sym("N", "Ed", "a"), kN(a.N), Sym("N", "Rd"), kN(b[4]),
        AnkerReferenz(F, a.ID, a.Pos, "5." + R(b[6], 0) + "; "));
  j += Dok.zh;
  Werte(Dok, QP, j, Sym("V", "Ed", "a"), kN(a.V), Sym("V", "Rd"), kN(b[5]),
        AnkerReferenz(F, a.ID, a.Pos, "6." + R(b[7], 0) + "; "));
  j += Dok.zh;
  j += Dok.zh;

  const bool potenzform = b[8] == 1.5f;
  // This step is used five times below: two ratios, two formula lines and the model's value. That
  // is 7.5 zh in the power form and 7 zh in the sums, and the heights in Nachweis_7_4_Block_L
  // include it.
  const float schritt = potenzform ? 1.5f : 1.4f;
  // beta_N and beta_V with their own marks.
  for (const bool zug : {true, false}) {
    TZeile z;
    z.Symbol = zug ? NBr : VBr;
    const float beta = b[zug ? 2 : 3];
    const auto g = Grenzzeile(1.0f, [&](int32_t d) { return G(beta, d); });
    z.Ausdruck = {Br(T(kN(zug ? a.N : a.V)), T(kN(b[zug ? 4 : 5])))};
    z.Werte = T(R(beta, g.Stellen));
    z.d1 = 5;
    float ende = Zeile(Dok, QP, j, z);
    Dok.SchriftartsetzenNeu(QP, 5);
    const float xk = Nach(Spalte(Dok, 7) + 38, ende);
    QP.DrawText(xk, j, g.Zeichen);
    const float xg = Nach(Spalte(Dok, 8) + 38, xk + static_cast<float>(QP.GetTextWidth(g.Zeichen)));
    QP.DrawText(xg, j, eins);
    ende = xg + static_cast<float>(QP.GetTextWidth(eins));
    Haken(Dok, QP, Nach(Spalte(Dok, 9) + 10, ende), j, b[zug ? 2 : 3]);
    j += schritt * Dok.zh;
  }
  j += 0.5f * Dok.zh;
  // The lines of the form: the power form against 1,0, the sums against
  // the form's limit.
  const double p = potenzform ? 1.5 : 1;
  // The power form is compared with 1.0 whatever the model's limit is; the sums take that limit.
  // Example: ratios 0.5 and 0.6 give 0.354 + 0.465 = 0.818 as powers, and 1.1 as a sum, which
  // meets 1.2 but not 1.0.
  const float zeilenGrenze = potenzform ? 1.0f : grenze;
  const std::string& zeilenText = potenzform ? eins : grenzText;
  const auto g1 = Grenzzeile(zeilenGrenze, [&](int32_t d) {
    return Potenz(Bruch(a.N, b[4], d), p) + Potenz(Bruch(a.V, b[5], d), p);
  });
  const auto g2 = Grenzzeile(
      zeilenGrenze, [&](int32_t d) { return Potenz(G(b[2], d), p) + Potenz(G(b[3], d), p); });
  const int32_t d1 = g1.Stellen, d2 = g2.Stellen;
  const TFormel NWerte{Br(T(kN(a.N, d1)), T(kN(b[4], d1)))};
  const TFormel VWerte{Br(T(kN(a.V, d1)), T(kN(b[5], d1)))};
  if (potenzform) {
    Ergebnis(Dok, QP, j, T("(") + NWerte + ")" + Hoch(e15) + " + (" + VWerte + ")" + Hoch(e15), 38,
             zeilenText, g1.Zeichen);
    j += schritt * Dok.zh;
    Ergebnis(Dok, QP, j, T(R(b[2], d2)) + Hoch(e15) + (" + " + R(b[3], d2)) + Hoch(e15), 38,
             zeilenText, g2.Zeichen);
    j += schritt * Dok.zh;
  } else {
    Ergebnis(Dok, QP, j, NWerte + " + " + VWerte, 38, zeilenText, g1.Zeichen);
    j += schritt * Dok.zh;
    if (!f.EineZeile) j += 0.25f * Dok.zh;
    Ergebnis(Dok, QP, j, T(R(b[2], d2) + " + " + R(b[3], d2)), 38, zeilenText, g2.Zeichen);
    j += schritt * Dok.zh;
  }
  // The model's value against its limit: the mark compares the value with
  // that limit.
  const float s74 = K.E.Inter[4];
  const auto g4 = Grenzzeile(grenze, [&](int32_t d) { return G(s74, d); });
  const float ende = Ergebnis(Dok, QP, j, T(R(s74, g4.Stellen)), 38, grenzText, g4.Zeichen);
  // The limit is passed along because it can be 1.2 here; a value of 1.1 must then be marked as
  // met.
  Haken(Dok, QP, Nach(Spalte(Dok, 9) + 10, ende), j, s74, grenze);
  j += schritt * Dok.zh;
  j += (potenzform ? 0.5f : 1.0f) * Dok.zh;
  j += 0.5f * Dok.zh;
  Fussnote(Dok, QP);
}

// The heights are the sums of the steps in the drawing function and must change with them. Power
// form: 6.5 + 3 + 7.5 + 0.5 + 0.5 + 0.5 = 18.5. Plain sum: 3.5 + 3 + 7 + 0.5 + 1 + 0.5 = 15.5. Sum
// in the two-formula layout: 6.5 + 3 + 7 + 0.5 + 0.25 + 1 + 0.5 = 18.75.
float Nachweis_7_4_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  const T74 f = Fall74(K);
  float h = 0;
  if (!f.Anwendbar) {
    h = f.EineZeile ? 5.5f : 7.5f;
  } else if (f.b[8] == 1.5f) {
    h = 18.5f;
  } else if (f.EineZeile) {
    h = 15.5f;
  } else {
    h = 18.75f;
  }
  return h * Dok.zh;
}
