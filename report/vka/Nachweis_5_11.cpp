// Proof 5.11, anchorage failure of the supplementary reinforcement (EN
// 1992-4:2018, 7.2.1.9, Eq. (7.32), (7.33); EN 1992-1-1, 8.4): the relation
// and inputs (Block1), the anchorage length l_1 in the cone and the bond
// strength (2), the resistance and utilisation (3), the stirrup's distance
// from the anchor beside the 5.11 sketch (4) and the anchorage length l_bd
// outside the cone with the stirrup's lengths (5).

#include <algorithm>

#include "core/Hilfsfunktionen.h"
#include "report/kit/Zeichenkit.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/Nachweise5Zug.h"
#include "report/vka/VKAText.h"
#include "report/vka/ZugSatz.h"

using namespace zugsatz;

namespace {

// Prints the anchorage proof of the stirrups in five blocks that follow the derivation: relation,
// bond strength, resistance, bend distance, anchorage length. The blocks share no state but the
// position j; each reads its values from the model again, so a number shown in two blocks has the
// same source. Every printing function has an _L partner for its height and sets j from it at the
// end, so rows and height must be changed together. Without tension Block1 prints a sentence and
// the later blocks print nothing.
const std::string kMm2 = " mm\u00B2";
const std::string kNmm2 = " N/mm\u00B2";
const std::string kKg(TPdfDokument::KleinerGleich);
const std::string kGg(TPdfDokument::GroeszerGleich);
const std::string kEC2 = "{EN 1992-1-1.2004, ";

// Title and the relation N^a_Ed,re <= N_Rd,a on a box 37 mm long.
void Kopf(TPdfDokument& Dok, PdfWriter& QP, float& j) {
  BlockTitel(Dok, QP, "5.11", 3215, j);
  QP.SetTextColor(0, 0, 0);
  // The box starts 1 left of the column and 5 above the text position j, so that it encloses the
  // relation, which is set at j itself.
  Dok.Formelkasten(QP, Spalte(Dok, 2) - 1, j - 5, 37, Dok.zh + 1);
  SetzenFest(Dok, QP, Spalte(Dok, 2), j, Sym("N", "Ed,re", "a"));
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 3), j, kKg);
  SetzenFest(Dok, QP, Spalte(Dok, 4), j, Sym("N", "Rd,a"));
  // The larger step clears the box. It is part of the height of each block that opens with this
  // title.
  j += 1.5f * Dok.zh;
}

float Ds(const TSchieneFertigteil& F) {
  return static_cast<float>(F.GetBuegelBewehrung_Durchmesser());
}

float Fyk(const TSchieneFertigteil& F) { return static_cast<float>(F.GetBewehrung_Streckgrenze()); }

// Symbol with its index set right behind it.
TFormel S(const std::string& b, const std::string& idx, int32_t stil = 5) {
  // Style 12 is passed for Greek symbols, which are named by a Latin letter: h with index 1 is the
  // eta_1 that the formula rows set with Gr. The default 5 is the normal text style.
  return {Tx(b, stil), Ix(idx)};
}

TFormel Alpha(const std::string& idx) { return {Gr("a"), Ix(idx)}; }

}  // namespace

float Nachweis_5_11_Block_L(const TPdfDokument& Dok, const TVKAKontext&) { return 4 * Dok.zh; }

void Nachweis_5_11_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  Kopf(Dok, QP, j);
  EntfaelltSatz(Dok, QP, K.F.GetBuegelBewehrung_Durchmesser() < 0 ? 3353 : 3380, j);
  j = j0 + Nachweis_5_11_Block_L(Dok, K);
}

// --- Block1: relation and inputs -------------------------------------------------------------

float Nachweis_5_11_Block1_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  // Without tension the 2.5 steps are 1.5 for the title and 1 for the sentence. With tension the
  // title and six single rows take 7.5, which leaves 2.5 for the fractions of the last row and the
  // gap below them.
  return (ZugVorhanden(K.F) ? 10.0f : 2.5f) * Dok.zh;
}

void Nachweis_5_11_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  const TSchieneFertigteil& F = K.F;
  Kopf(Dok, QP, j);
  if (!ZugVorhanden(F)) {
    EntfaelltSatz(Dok, QP, KeineZugSatz(F), j);
    j = j0 + Nachweis_5_11_Block1_L(Dok, K);
    return;
  }
  Zeile(Dok, QP, j, Sym("N", "Ed,re", "a"), "=", {Tx(kN(StudZug(F)))});
  j += zh;
  Zeile(Dok, QP, j, Sym("N", "Rd,a"), "=",
        TFormel{Tx(std::string(TPdfDokument::Summe) + " N")} + TFormel{Ix("Rd,a,i", "0")},
        EN("Gl. (7.32)"));
  j += zh;
  Zeile(Dok, QP, j, Sym("f", "yk,re"), "=",
        {Tx(R(Fyk(F), 0) + kNmm2 + "  " + kKg + "  600" + kNmm2)}, EN("7.2.1.9.1"));
  j += zh;
  Zeile(Dok, QP, j, Sym("n", "re"), "=", {Tx(std::to_string(F.GetBewehrung_Anzahl()))},
        VKAText(3370));
  j += zh;
  ::Referenz(Dok, QP, VKAText(3371), j);
  j += zh;
  Zeile(Dok, QP, j, Sym("A", "s,re"), "=", {Tx(R(F.BuegelBewehrung_Querschnitt(), 2) + kMm2)},
        "(Stab " + std::string(TPdfDokument::Durchmesser) + R(Ds(F), 0) + " mm)");
  j += zh;
  // The resistance of one bar: bond along l_1 on the left, limited by the design steel resistance
  // of the bar on the right. Block3 repeats the relation with numbers in the same order.
  Zeile(Dok, QP, j, Sym("N", "Rd,a", "0"), "=",
        {Br({Tx("l"), Ix("1"), Tx(" * "), Gr("p"), Tx(" * d"), Ix("s"), Tx(" * f"), Ix("bd")},
            TFormel{Gr("a"), Ix("1"), Tx(" * "), Gr("a"), Ix("2")}),
         Tx("  " + kKg + "  "),
         Br({Tx("A"), Ix("s,re"), Tx(" * f"), Ix("yk,re")}, {Gr("g"), Ix("Ms,re")})},
        EN("Gl. (7.33)"));
  j = j0 + Nachweis_5_11_Block1_L(Dok, K);
}

// --- Block2: l_1 and the bond strength -------------------------------------------------------

float Nachweis_5_11_Block2_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  // Zero fits the early return of Block2, which leaves j untouched without tension. Otherwise the
  // rows advance 17 steps down to the last one, and the remaining 1.5 belong to that row and the
  // gap after it.
  return ZugVorhanden(K.F) ? 18.5f * Dok.zh : 0.0f;
}

void Nachweis_5_11_Block2(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  const TSchieneFertigteil& F = K.F;
  if (!ZugVorhanden(F)) return;
  const float l1 = F.Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe();
  const float ds = Ds(F);
  const float eta1 = F.Verbundversagen_Rueckhaengebewehrung_Verbundbedingung();
  const float eta2 = F.Verbundversagen_Rueckhaengebewehrung_BeruecksichtigungStabdurchmesser();
  const float act = F.Verbundversagen_Rueckhaengebewehrung_Langzeitauswirkungen();
  const float fck = F.Beton.DruckWert();
  const float fctk = F.Beton.DruckWert_005();
  const float gc = F.Beton.Sicherheitsbeiwert();
  const float fctd = F.Verbundversagen_Rueckhaengebewehrung_Betonzugfestigkeit();
  const float fbd = F.Verbundversagen_Rueckhaengebewehrung_Verbundfestigkeit();
  const std::string ref = EN("7.2.1.2(2)d");
  // The model's minimum inside the cone (4 d_s with tension reinforcement
  // alone, otherwise 10 d_s) and the true relation: "<" where l_1 falls
  // short, and the proof fails.
  const bool vier = F.GetZugbewehrung() && !F.GetQuerbewehrung();
  // This picks only the printed factor; the product behind it comes from the model, so the two
  // choices have to stay in step. With d_s = 8 mm the row reads 4 * 8 = 32 or 10 * 8 = 80.
  const std::string k = vier ? "4" : "10";
  const std::string relation =
      F.Verbundversagen_Rueckhaengebewehrung_EinbindetiefeAusreichend() ? kGg : "<";
  Zeile(Dok, QP, j, Sym("l", "1"), "=",
        {Tx(mm(l1, 1) + "  " + relation + "  " + k + " * d"), Ix("s"),
         Tx(" = " + k + " * " + mm(ds, 1) + " = " +
            mm(F.Verbundversagen_Rueckhaengebewehrung_MindestEinbindetiefe(), 1))},
        ref);
  j += zh;
  Zeile(Dok, QP, j, Sym("l", "1"), "=", {Tx(mm(l1, 1))}, ref);
  j += 1.5f * zh;
  Zeile(Dok, QP, j, Sym("d", "s"), "=", {Tx(mm(ds, 1))}, ETAReferenz(3327));
  j += zh;

  // The formula comes first, then its factors from top to bottom, and the row with the numbers
  // closes the derivation further down. A factor added to the formula needs its own row and a
  // place in that last product.
  Zeile(Dok, QP, j, S("f", "bd"), "=",
        {Tx("2,25 * "), Gr("h"), Ix("1"), Tx(" * "), Gr("h"), Ix("2"), Tx(" * f"), Ix("ctd")},
        kEC2 + "8.4.2}");
  j += zh;
  Zeile(Dok, QP, j, S("h", "1", 12), "=", {Tx(R(eta1, 1))}, kEC2 + "8.4.2}");
  j += zh;
  Zeile(Dok, QP, j, S("h", "2", 12), "=", {Tx(R(eta2, 1))});
  j += 1.5f * zh;
  Zeile(Dok, QP, j, S("f", "ctd"), "=",
        {Br({Gr("a"), Ix("ct"), Tx(" * f"), Ix("ctk,0,05")}, {Gr("g"), Ix("c")})});
  j += zh;

  Zeile(Dok, QP, j, S("a", "ct", 12), "=", {Tx(R(act, 1))});
  j += 1.5f * zh;
  Zeile(Dok, QP, j, S("f", "ctk,0,05"), "=", {Tx("0,7 * 0,3 * f"), Ix("ck", "2/3")},
        kEC2 + "Tabelle 3.1}");
  j += zh;
  Zeile(Dok, QP, j, S("f", "ck"), "=", {Tx(R(fck, 0) + kNmm2)});
  j += zh;
  // The cube-root power is printed as text, while the result is the model's value. For f_ck = 30
  // it is 0.7 * 0.3 * 9.655 = 2.028 N/mm². With alpha_ct = 1.0 and gamma_c = 1.5 this leads to
  // f_ctd = 1.352, and with both eta at 1.0 to f_bd = 2.25 * 1.352 = 3.04 N/mm².
  Zeile(Dok, QP, j, S("f", "ctk,0,05"), "=",
        {Tx("0,7 * 0,3 * " + R(fck, 0)), Hoch("2/3"), Tx(kNmm2 + " = " + R(fctk, 3) + kNmm2)});
  j += zh;
  Zeile(Dok, QP, j, S("g", "c", 12), "=", {Tx(R(gc, 1))}, kEC2 + "2.4.2.4, Tabelle 2.1N}");
  j += 1.5f * zh;
  Zeile(Dok, QP, j, S("f", "ctd"), "=",
        {Br({Tx(R(act, 1) + " * " + R(fctk, 3) + kNmm2)}, {Tx(R(gc, 1))}),
         Tx("  = " + R(fctd, 3) + kNmm2)});
  j += zh;
  Zeile(Dok, QP, j, S("f", "bd"), "=",
        {Tx("2,25 * " + R(eta1, 1) + " * " + R(eta2, 1) + " * " + R(fctd, 3) + kNmm2 + " = " +
            R(fbd, 3) + kNmm2)});
  j += zh;
  Zeile(Dok, QP, j, S("a", "1", 12), "=",
        {Tx(R(F.Verbundversagen_Rueckhaengebewehrung_EinflussStabform(), 1))},
        kEC2 + "Tabelle 8.2}");
  j += zh;
  Zeile(Dok, QP, j, S("a", "2", 12), "=",
        {Tx(R(F.Verbundversagen_Rueckhaengebewehrung_EinflussBetondeckung(), 1))});
  j = j0 + Nachweis_5_11_Block2_L(Dok, K);
}

// --- Block3: resistance and utilisation ----------------------------------------------------------

float Nachweis_5_11_Block3_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return (ZugVorhanden(K.F) ? 8.25f : 1.5f) * Dok.zh;
}

void Nachweis_5_11_Block3(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  const TSchieneFertigteil& F = K.F;
  // There is no early return as in Block2: without tension the rows are skipped, but j still moves
  // on by the 1.5 steps that the height function reports.
  if (ZugVorhanden(F)) {
    const float l1 = F.Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe();
    const float ds = Ds(F);
    const float fbd = F.Verbundversagen_Rueckhaengebewehrung_Verbundfestigkeit();
    const float a1 = F.Verbundversagen_Rueckhaengebewehrung_EinflussStabform();
    const float a2 = F.Verbundversagen_Rueckhaengebewehrung_EinflussBetondeckung();
    const float As = F.BuegelBewehrung_Querschnitt();
    const float g = F.Stahlversagen_Rueckhaengebewehrung_Teilsicherheitsbeiwert();
    const int32_t n = F.GetBewehrung_Anzahl();
    // Dividing by 1000 brings the resistance of the single bar to kN, the unit of the total NRda.
    // Without it the row n * N0 = NRda below would not add up: 12500 N has to enter as 12.5 kN so
    // that two bars give 25 kN.
    const float N0 =
        F.Charakteristischer_Widerstand_Verbundversagen_Rueckhaengebewehrung_Einzeln(1) / 1000;
    const float NRda = F.Charakteristischer_Widerstand_Verbundversagen_Rueckhaengebewehrung();
    // The steel of one bar: the design resistance of proof 5.10 per bar.
    const float stahl = n > 0 ? F.Stahlversagen_Rueckhaengebewehrung() / static_cast<float>(n) : 0;
    const float N = StudZug(F);
    const TFormel sym = Sym("N", "Rd,a", "0");
    Zeile(Dok, QP, j, sym, "=",
          {Br({Tx(mm(l1, 1) + " * "), Gr("p"), Tx(" * " + mm(ds, 1) + " * " + R(fbd, 3) + kNmm2)},
              {Tx(R(a1, 1) + " * " + R(a2, 1))}),
           Tx("  " + kKg + "  "),
           Br({Tx(R(As, 2) + kMm2 + " * " + R(Fyk(F), 0) + kNmm2)}, {Tx(R(g, 2))})});
    j += zh;
    Zeile(Dok, QP, j, sym, "=", {Tx(kN(N0) + "  " + kKg + "  " + kN(stahl))});
    j += 1.5f * zh;
    Zeile(Dok, QP, j, Sym("N", "Rd,a"), "=", {Tx("n"), Ix("re"), Tx(" * N"), Ix("Rd,a", "0")});
    j += zh;
    // The product is written out from n and the single bar, but the result is the model's own
    // total, the same value that the utilisation line below divides by.
    Zeile(Dok, QP, j, Sym("N", "Rd,a"), "=",
          {Tx(std::to_string(n) + " * " + kN(N0) + " = " + kN(NRda))});
    j += 1.25f * zh;
    // A resistance of 0 (no bar counted, no stirrup) carries nothing.
    AuslastungsZeile(Dok, QP, j, "N", {Br(Sym("N", "Ed", "a"), Sym("N", "Rd,a"))},
                     {Br({Tx(kN(N))}, {Tx(kN(NRda))})}, K.E.Zug[10], NRda > 0);
  }
  j = j0 + Nachweis_5_11_Block3_L(Dok, K);
}

// --- Block4: distance of the stirrup from the anchor -----------------------------------------

float Nachweis_5_11_Block4_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  // The heading and the six rows take 7 steps, and the eighth is the gap to what follows. The rows
  // are counted by the calls of zeile, so another call needs another step here.
  return (ZugVorhanden(K.F) ? 8.0f : 1.0f) * Dok.zh;
}

void Nachweis_5_11_Block4(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  const TSchieneFertigteil& F = K.F;
  if (ZugVorhanden(F)) {
    const float ds = Ds(F);
    const float hef = F.VKA.GetMinEffektiveVerankerungstiefe();
    Dok.SchriftartsetzenNeu(QP, 5);
    QP.SetTextColor(0, 0, 0);
    QP.DrawText(Spalte(Dok, 1), j, VKAText(3391));
    j += zh;
    const float xr = Spalte(Dok, 3) + 15;
    const float xw = Spalte(Dok, 4) + 15;
    // The relation and the value move right behind a left side wider than
    // its column (the numbers of a large stirrup's bend).
    const auto zeile = [&](const TFormel& links, const std::string& rel, const TFormel& rechts) {
      // SetzenFest draws the left side and returns its width, so ende is its right edge plus a gap
      // of 2. If ende lies 4 beyond xr, versatz is 4 and both the relation and the right side move
      // by 4, which keeps their distance. A short left side gives 0 and the rows stay aligned.
      const float ende = Spalte(Dok, 2) + SetzenFest(Dok, QP, Spalte(Dok, 2), j, links) + 2;
      const float versatz = std::max(0.0f, ende - xr);
      Dok.SchriftartsetzenNeu(QP, 5);
      QP.DrawText(xr + versatz, j, rel);
      SetzenFest(Dok, QP, xw + versatz, j, rechts);
      // The step belongs to the row, so the calls below follow each other without moving j
      // themselves.
      j += zh;
    };
    const TFormel ohef = {Tx("0,75 * h"), Ix("ef")};
    zeile({Br({Tx("D"), Ix("min"), Tx(" + d"), Ix("s")}, {Tx("2")})}, kKg, ohef);
    zeile(Sym("d", "s"), "=", {Tx(mm(ds, 1))});
    zeile(Sym("h", "ef"), "=", {Tx(mm(hef))});
    // The mandrel: 4 d_s up to 16 mm, 7 d_s above (EN 1992-1-1, Table 8.1N).
    const float dorn = F.Verbundversagen_Rueckhaengebewehrung_Dorndurchmesser();
    // The factor is printed without decimals: a 12 mm bar reads 4 * 12 = 48, a 20 mm bar 7 * 20 =
    // 140.
    const std::string k = R(F.Verbundversagen_Rueckhaengebewehrung_Dornfaktor(), 0);
    zeile(Sym("D", "min"), "=",
          {Tx(k + " * d"), Ix("s"), Tx(" = " + k + " * " + mm(ds) + " = " + mm(dorn))});
    // The numbers with the true relation: a stirrup bent round farther from
    // the anchor than 0.75 h_ef is not anchored, and the proof fails here
    // with the cross of its utilisation line.
    const bool haelt = F.Verbundversagen_Rueckhaengebewehrung_BuegelAbstandAusreichend();
    const std::string rel = haelt ? kKg : ">";
    // With h_ef = 100 mm the limit is 75 mm. A 12 mm bar gives (48 + 12) / 2 = 30 and keeps it; a
    // 20 mm bar gives (140 + 20) / 2 = 80, and the row shows the sign for greater. The sign
    // follows the model's decision, not a comparison of the rounded numbers printed here.
    zeile({Br({Tx(mm(dorn) + " + " + mm(ds, 1))}, {Tx("2")})}, rel, {Tx("0,75 * " + mm(hef))});
    // The mark stands beside the numbers: the stirrup's sketch takes the
    // right of the page.
    if (!haelt) Dok.Nachweishaken(QP, Spalte(Dok, 8), j, K.E.Zug[10], 5.5f, 0);
    zeile({Tx(mm(F.Verbundversagen_Rueckhaengebewehrung_BuegelAbstand()))}, rel,
          {Tx(mm(F.Verbundversagen_Rueckhaengebewehrung_BuegelAbstandGrenze()))});
  }
  j = j0 + Nachweis_5_11_Block4_L(Dok, K);
}

// --- Block5: anchorage length outside the cone and the stirrup's lengths ----------------------

float Nachweis_5_11_Block5_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  // The rows advance 25.75 steps down to the last one, the other 2 are its own height and the gap.
  // The 1.25 steps in between make room for the fractions.
  return (ZugVorhanden(K.F) ? 27.75f : 1.0f) * Dok.zh;
}

void Nachweis_5_11_Block5(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  const TSchieneFertigteil& F = K.F;
  if (!ZugVorhanden(F)) {
    j = j0 + Nachweis_5_11_Block5_L(Dok, K);
    return;
  }
  const float ds = Ds(F);
  // Index i holds alpha_(i+1). The lower bound of l_bd below therefore takes a[0] and a[3] for
  // alpha_1 and alpha_4.
  const float a[5] = {F.Verbundversagen_Rueckhaengebewehrung_EinflussStabform(),
                      F.Verbundversagen_Rueckhaengebewehrung_EinflussBetondeckung(),
                      F.Verbundversagen_Rueckhaengebewehrung_Einfluss3(),
                      F.Verbundversagen_Rueckhaengebewehrung_Einfluss4(),
                      F.Verbundversagen_Rueckhaengebewehrung_Einfluss5()};
  // The utilisation of the steel proof 5.10 serves as the ratio of required to provided stirrup
  // area, which is why its row refers back to that proof.
  const float beta = F.Stahlversagen_Zusatzbewehrung_Nachweis();
  // Without stirrups there is no area to compare (A_s,vorh = 0).
  const bool verhaeltnis = F.Verbundversagen_Rueckhaengebewehrung_Querschnitt_vorhanden() > 0;
  // With the decimals of the utilisation lines: a ratio just above 1 shows
  // the excess (1,001, not 1,00).
  const std::string betaText = verhaeltnis ? Auslastungszahl(beta) : "\u2014";
  const float g = F.Stahlversagen_Rueckhaengebewehrung_Teilsicherheitsbeiwert();
  const float fbd = F.Verbundversagen_Rueckhaengebewehrung_Verbundfestigkeit();
  // The full design strength of the steel, not the stress under the load: 500 / 1.15 = 434.8
  // N/mm². The load level enters l_bd only later, through beta.
  const float sigma = Fyk(F) / g;
  const float lb = F.Bewehrung_Verankerungslaenge_Grundwert();
  const float lbd = F.Bewehrung_Verankerungslaenge_Berechnung();
  const float l1 = F.Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe();
  const float x4 = Spalte(Dok, 4);
  const float x11 = x4 + 11;

  QP.SetTextColor(0, 0, 0);
  SetzenFest(Dok, QP, Spalte(Dok, 1), j, {Tx(VKAText(3393)), Ix("bd"), Tx("  " + VKAText(3394))});
  j += 1.5f * zh;

  // The definition of l_bd.
  const TFormel lbrqd = S("l", "b,rqd");
  // Draws the word and the brace for three alternatives and has to be called on the middle one.
  // The first alternative is therefore set one row earlier, and the third follows one row later.
  // All three start at x11, to the right of the brace.
  const auto maxKlammer = [&](float y) {
    Dok.SchriftartsetzenNeu(QP, 5);
    QP.DrawText(x4, y, "max");
    QP.SetLineColor(0, 0, 0);
    GeschwungeneKlammer(Dok, QP, x4 + 9, y, 0, 20);
  };
  TFormel produkt;
  for (int32_t i = 0; i < 5; ++i) {
    // The sign goes before each factor but the first, so the product neither starts nor ends with
    // one.
    if (i > 0) produkt.push_back(Tx(" * "));
    produkt = produkt + Alpha(std::to_string(i + 1));
  }
  SetzenFest(
      Dok, QP, x11, j,
      produkt + TFormel{Tx(" * ("), Br(S("A", "s,erf"), S("A", "s,vorh")), Tx(") * ")} + lbrqd);
  j += zh;
  Zeile(Dok, QP, j, S("l", "bd"), "=", {});
  maxKlammer(j);
  SetzenFest(Dok, QP, x11, j,
             TFormel{Tx("0,3 * ")} + Alpha("1") + Tx(" * ") + Alpha("4") + Tx(" * ") + lbrqd);
  ::Referenz(Dok, QP, kEC2 + "8.4.2}", j);
  j += zh;
  SetzenFest(Dok, QP, x11, j, {Tx("10 * d"), Ix("s")});
  j += zh;
  for (int32_t i = 0; i < 5; ++i) {
    Zeile(Dok, QP, j, Alpha(std::to_string(i + 1)), "=", {Tx(R(a[i], 1))});
    j += zh;
  }
  Zeile(Dok, QP, j, S("b", "N", 12), "=",
        {Tx(betaText + "  =  "), Br(S("A", "s,erf"), S("A", "s,vorh"))},
        "{5.10 " + VKAText(3396) + "}");
  j += 1.25f * zh;

  // The basic anchorage length.
  Zeile(Dok, QP, j, lbrqd, "=",
        {Br(S("d", "s"), {Tx("4")}), Tx(" * "), Br(S("s", "sd", 12), S("f", "bd"))});
  j += 1.25f * zh;
  Zeile(Dok, QP, j, S("s", "sd", 12), "=",
        {Br({Tx(R(Fyk(F), 0) + kNmm2)}, {Gr("g"), Ix("Ms,re")}), Tx(" = "),
         Br({Tx(R(Fyk(F), 0) + kNmm2)}, {Tx(R(g, 2))}), Tx(" = " + R(sigma, 1) + kNmm2)});
  j += 1.25f * zh;
  // Two decimals are printed here against three in Block2. The basic length below is the model's
  // unrounded result, so recalculating it from the printed numbers can differ slightly in the last
  // digit.
  Zeile(Dok, QP, j, S("f", "bd"), "=", {Tx(R(fbd, 2) + kNmm2)});
  ::Referenz(Dok, QP, "{5.11 " + VKAText(3397) + "}", j);
  j += 1.25f * zh;
  // For example d_s = 8 mm, 434.8 N/mm² and f_bd = 3.04 N/mm² give 8 / 4 * 434.8 / 3.04, about 286
  // mm.
  Zeile(Dok, QP, j, lbrqd, "=",
        {Br({Tx(mm(ds))}, {Tx("4")}), Tx(" * "),
         Br({Tx(R(sigma, 1) + kNmm2)}, {Tx(R(fbd, 2) + kNmm2)}), Tx(" = " + mm(lb, 1))});
  j += 1.25f * zh;

  // The result.
  std::string werte;
  // Every factor leaves a trailing sign on purpose, because the area ratio is appended directly
  // behind the last one.
  for (int32_t i = 0; i < 5; ++i) werte += R(a[i], 1) + " * ";
  SetzenFest(Dok, QP, x11, j, {Tx(werte + betaText + " * " + mm(lb, 1))});
  j += zh;
  Zeile(Dok, QP, j, S("l", "bd"), "=", {});
  maxKlammer(j);
  SetzenFest(Dok, QP, x11, j, {Tx("0,3 * " + R(a[0], 1) + " * " + R(a[3], 1) + " * " + mm(lb, 1))});
  j += zh;
  SetzenFest(Dok, QP, x11, j, {Tx("10 * " + mm(ds))});
  j += zh;
  // The first alternative is calculated here only for display. With lb = 286 mm, all alpha at 1.0
  // and beta = 0.8 it is 228.8 mm, against 0.3 * 286 = 85.8 mm and 10 * 8 = 80 mm, so it governs.
  // Without stirrups the ratio is shown as a dash and counts as 0, which leaves the two lower
  // bounds.
  const float erster = lb * a[0] * a[1] * a[2] * a[3] * a[4] * (verhaeltnis ? beta : 0.0f);
  SetzenFest(Dok, QP, x11, j, {Tx(mm(erster, 1))});
  j += zh;
  Zeile(Dok, QP, j, S("l", "bd"), "=", {});
  maxKlammer(j);
  SetzenFest(Dok, QP, x11, j, {Tx(mm(0.3f * a[0] * a[3] * lb, 1))});
  j += zh;
  SetzenFest(Dok, QP, x11, j, {Tx(mm(10 * ds))});
  j += zh;
  // The final length is the model's value and not the maximum of the three numbers above. A change
  // to the rule in the model has to be repeated in those rows, or the printed derivation no longer
  // leads to this result.
  Zeile(Dok, QP, j, S("l", "bd"), "=", {Tx(mm(lbd, 1))});
  j += zh;
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 2), j, VKAText(3395));
  j += zh;
  // The stirrup needs the length inside the cone and the one outside it, so the total is l_1 from
  // Block2 plus the l_bd just printed. The sum is read from the model.
  Zeile(Dok, QP, j, {Tx(std::string(TPdfDokument::Summe) + " l")}, "=",
        {Tx("l"), Ix("1"), Tx(" + l"), Ix("bd"),
         Tx(" = " + mm(l1, 1) + " + " + mm(lbd, 1) + " = " +
            mm(F.Verbundversagen_Rueckhaengebewehrung_BewehrungGesamtlaenge(), 1))});
  j += zh;
  Dok.SchriftartsetzenNeu(QP, 2);
  QP.DrawText(Spalte(Dok, 2), j, VKAText(3399));
  j += zh;
  Zeile(Dok, QP, j, {Tx("l")}, "=", {Tx(mm(F.Verbundversagen_Rueckhaengebewehrung_Konstruktiv()))});
  j = j0 + Nachweis_5_11_Block5_L(Dok, K);
}
