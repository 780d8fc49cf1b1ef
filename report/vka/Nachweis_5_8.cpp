// Proof 5.8, splitting of the concrete under tension: the reinforcement
// that takes the splitting forces (BlockA, when it is present), the
// conditions under which the proof is not needed (Block), or the proof in
// full: basic resistance (Block1), neighbouring anchors (2), corners (4), an
// edge (3), shell spalling (5), member thickness (6) and the result (7).
// Every factor is that of the stud the model names as governing splitting,
// the stud the result multiplies.

#include <algorithm>

#include "core/Hilfsfunktionen.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/Nachweise5Zug.h"
#include "report/vka/VKAText.h"
#include "report/vka/ZugSatz.h"

using namespace zugsatz;

namespace {

int32_t Anker(const TVKAKontext& K) { return Bolzen(K.F, K.E.ZugID[7]); }

TNachbarn Nachbarn(const TVKAKontext& K) {
  const float scr = K.F.VKA.GetCharakteristischer_Achsabstand_Betonausbruch();
  return NachbarnSuchen(K.F, Anker(K), [scr](float s) { return s <= scr; });
}

void Kopf(TPdfDokument& Dok, PdfWriter& QP, float& j) {
  ZugKopf(Dok, QP, j, "5.8", 3212, "Rd,sp", "Rk,sp", "Msp");
}

float Hef(const TSchieneFertigteil& F) { return F.VKA.GetMinEffektiveVerankerungstiefe(); }

// "3 * h_ef = 3 * x mm = y mm" and the bound the model compares the
// distances with, c_cr,N.
TFormel ScrSp(const TSchieneFertigteil& F) {
  const float hef = Hef(F);
  return {Tx("3 * h"), Ix("ef"),
          Tx(" = 3 * " + mm(hef) + " = " +
             mm(0.5f * F.VKA.Charakteristischer_Achsabstand_Spalten()) + ";   c"),
          Ix("cr,N"), Tx(" = " + mm(F.VKA.GetCharakteristischer_Randabstand_Betonausbruch()))};
}

}  // namespace

// --- Not required / splitting reinforcement ------------------------------------------------

float Nachweis_5_8_Block_L(const TPdfDokument& Dok, const TVKAKontext&) { return 10 * Dok.zh; }

void Nachweis_5_8_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  const TSchieneFertigteil& F = K.F;
  const float hef = Hef(F);
  const float hmin = F.VKA.GetMinBauteildicke();
  const std::string gg(TPdfDokument::GroeszerGleich);
  const std::string eta = ETAReferenz(3325);
  const std::string etaB = ETAReferenz(3326);
  Kopf(Dok, QP, j);
  Zeile(Dok, QP, j, {Tx("c")}, gg, {Tx("1,2 * c"), Ix("cr,sp")}, EN("7.4.1.6(2)"));
  j += zh;
  Zeile(Dok, QP, j, Sym("c", "cr,sp"), "=",
        {Tx("3 * h"), Ix("ef"), Tx(" = 3 * " + mm(hef) + " = " + mm(3 * hef))});
  j += zh;
  const float c = F.MinRand_c();
  Zeile(Dok, QP, j, {Tx(c > 0 ? mm(c) : "c = " + std::string(TPdfDokument::Unendlich))}, gg,
        {Tx("1,2 * " + mm(3 * hef) + " = " + mm(1.2f * 3 * hef))}, eta);
  j += zh;
  Zeile(Dok, QP, j, {Tx("h")}, gg, Sym("h", "min"));
  j += zh;
  Zeile(Dok, QP, j, Sym("h", "min"), "=", {Tx(mm(hmin))}, etaB);
  j += zh;
  Zeile(Dok, QP, j, {Tx("h")}, "=", {Tx(Rand(F.GetDicke()) + "  " + gg + " " + mm(hmin))});
  j += zh;
  Dok.SchriftartsetzenNeu(QP, 5);
  if (ZugVorhanden(F)) {
    QP.DrawText(Spalte(Dok, 2), j, VKAText(3351) + " EN 1992-4:2018, 7.4.1.6 (2)");
  } else {
    EntfaelltSatz(Dok, QP, KeineZugSatz(F), j);
  }
  j = j0 + Nachweis_5_8_Block_L(Dok, K);
}

float Nachweis_5_8_BlockA_L(const TPdfDokument& Dok, const TVKAKontext&) { return 11.5f * Dok.zh; }

void Nachweis_5_8_BlockA(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  const TSchieneFertigteil& F = K.F;
  BlockTitel(Dok, QP, "5.8", 3212, j);
  j += 0.5f * zh;
  const TFormel fyk = Sym("f", "yk,re");
  const TFormel gMs = {Gr("g"), Ix("Ms,re")};
  const TFormel As = TFormel{Tx(std::string(TPdfDokument::Summe) + " A"), Ix("s,re")};
  const TFormel formel = {Tx("0,5 * "), Br(Sym("N", "Ed", "a"), {Br(fyk, gMs)})};
  QP.SetTextColor(0, 0, 0);
  Dok.Formelkasten(QP, Spalte(Dok, 2) - 1, j - 1.25f * zh, Dok.kw, 2.5f * zh);
  Zeile(Dok, QP, j, As, "=", formel, EN("Gl.(7.66)"));
  j += 2.5f * zh;
  const float N = StudZug(F);
  const float f = static_cast<float>(F.GetBewehrung_Streckgrenze());
  const float g = F.Stahlversagen_Rueckhaengebewehrung_Teilsicherheitsbeiwert();
  Zeile(Dok, QP, j, Sym("N", "Ed", "a"), "=", {Tx(kN(N, 1))});
  j += zh;
  Zeile(Dok, QP, j, fyk, "=", {Tx(R(f, 0) + " N/mm\u00B2")});
  j += zh;
  Zeile(Dok, QP, j, gMs, "=", {Tx(R(g, 2))});
  j += 2 * zh;
  Zeile(Dok, QP, j, As, "=",
        {Tx("0,5 * "), Br({Tx(kN(N, 1))}, {Br({Tx(R(f, 0) + " N/mm\u00B2")}, {Tx(R(g, 2))})}),
         Tx(" = " + R(F.Spaltbewehrung_Querschnitt_erforderlich(), 1) + " mm\u00B2")});
  j += 2 * zh;
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 2), j, VKAText(3381));
  j = j0 + Nachweis_5_8_BlockA_L(Dok, K);
}

// --- The proof ------------------------------------------------------------------------------

float Nachweis_5_8_Block1_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return (ZugVorhanden(K.F) ? 11.0f : 2.5f) * Dok.zh;
}

void Nachweis_5_8_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  const TSchieneFertigteil& F = K.F;
  Kopf(Dok, QP, j);
  if (!ZugVorhanden(F)) {
    EntfaelltSatz(Dok, QP, KeineZugSatz(F), j);
    j = j0 + Nachweis_5_8_Block1_L(Dok, K);
    return;
  }
  const int32_t w = Anker(K);
  const std::string eta = ETAReferenz(3325);
  const bool gerissen = F.Beton.Getgerissen();
  const float Np = F.GetCharakteristischer_Widerstand_Pullout_Zug_Erhoeht(gerissen);
  const float Nc = F.Charakteristischer_Widerstand_Bolzen_Zug();
  LastZeile(Dok, QP, j, F, w);
  j += zh;
  Zeile(Dok, QP, j, Sym("N", "Rk,sp"), "=",
        Produkt(Sym("N", "Rk", "0"), {"ch,s,N", "ch,c,N", "ch,e,N", "re,N", "h,sp"}),
        EN("Gl.(7.67)"));
  j += zh;
  Zeile(Dok, QP, j, Sym("N", "Rk", "0"), "=",
        TFormel{Tx("min {")} + Sym("N", "Rk,p") + Tx(" ; ") + Sym("N", "Rk,c", "0") + Tx("}"), eta);
  j += zh;
  Zeile(Dok, QP, j, Sym("N", "Rk,p"), "=", {Tx(kN(Np))}, eta);
  j += zh;
  Zeile(Dok, QP, j, Sym("N", "Rk,c", "0"), "=", {Tx(kN(Nc))}, VKAText(3390));
  j += zh;
  Zeile(Dok, QP, j, Sym("N", "Rk", "0"), "=",
        {Tx("min {" + kN(Np) + " ; " + kN(Nc) + "} = " + kN(std::min(Np, Nc)))});
  j += zh;
  Zeile(Dok, QP, j, Sym("k", "1"), "=",
        Sym("k", gerissen ? "cr,N" : "ucr,N") + Tx(" = " + R(F.GetK_Betonausbruch(), 1)), eta);
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 6) + 5, j, VKAText(gerissen ? 3318 : 3319));
  j += zh;
  Zeile(Dok, QP, j, Sym("h", "ef"), "=", {Tx(mm(Hef(F)))}, eta);
  LaststellungFussnote(Dok, QP);
  j = j0 + Nachweis_5_8_Block1_L(Dok, K);
}

float Nachweis_5_8_Block2_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  if (!ZugVorhanden(K.F)) return 0;
  return static_cast<float>(9 + Nachbarn(K).Zeilen()) * Dok.zh;
}

void Nachweis_5_8_Block2(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  if (!ZugVorhanden(K.F)) return;
  const TSchieneFertigteil& F = K.F;
  const int32_t w = Anker(K);
  const float scrsp = F.VKA.Charakteristischer_Achsabstand_Spalten();
  TNachbarBlock b;
  b.Index = "ch,s,N";
  b.Scr = "cr,sp";
  b.NachFormel = 2;
  b.Zeilen = {
      {{Tx("6 * h"), Ix("ef"), Tx(" = 6 * " + mm(Hef(F)) + " = " + mm(scrsp))}, ETAReferenz(3325)}};
  b.scr = scrsp;
  b.Wert = R(F.Einfluss_Nachbarbolzen_Spalten_Zug(w), 2);
  NachbarBlock(Dok, QP, j, F, w, Nachbarn(K), b);
  j = j0 + Nachweis_5_8_Block2_L(Dok, K);
}

float Nachweis_5_8_Block3_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return (ZugVorhanden(K.F) ? 6.5f : 1.5f) * Dok.zh;
}

void Nachweis_5_8_Block3(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  if (ZugVorhanden(K.F)) {
    RandBlock(Dok, QP, j, K.F, "cr,sp", ScrSp(K.F), ETAReferenz(3325),
              0.5f * K.F.VKA.Charakteristischer_Achsabstand_Spalten(),
              K.F.Einfluss_Bauteilrand_Spalten_Zug());
  }
  j = j0 + Nachweis_5_8_Block3_L(Dok, K);
}

float Nachweis_5_8_Block4_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return ZugVorhanden(K.F) ? 8 * Dok.zh : 0.0f;
}

void Nachweis_5_8_Block4(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  if (ZugVorhanden(K.F)) {
    const int32_t w = Anker(K);
    EckBlock(Dok, QP, j, K.F, w, "cr,sp", ScrSp(K.F), ETAReferenz(3325),
             0.5f * K.F.VKA.Charakteristischer_Achsabstand_Spalten(),
             K.F.Einfluss_BauteilEcke_Spalten_Zug(w));
  }
  j = j0 + Nachweis_5_8_Block4_L(Dok, K);
}

float Nachweis_5_8_Block5_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  if (!ZugVorhanden(K.F)) return 0;
  return (K.F.GetdichteBewehrung() ? 5.0f : 4.0f) * Dok.zh;
}

void Nachweis_5_8_Block5(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  if (!ZugVorhanden(K.F)) return;
  BlockUnterTitel(Dok, QP, 3345, j);
  SchalenZeilen(Dok, QP, j, K.F);
  j = j0 + Nachweis_5_8_Block5_L(Dok, K);
}

float Nachweis_5_8_Block6_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return ZugVorhanden(K.F) ? 10 * Dok.zh : 0.0f;
}

void Nachweis_5_8_Block6(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  if (!ZugVorhanden(K.F)) return;
  const TSchieneFertigteil& F = K.F;
  const TAnkerschiene& vka = F.VKA;
  const float hef = Hef(F);
  const float hmin = vka.GetMinBauteildicke();
  const float th = vka.KB.GetKopfHoehe();
  const float cnom = vka.GetMinBetonueberdeckung();
  const float ccr = vka.GetCharakteristischer_Randabstand_Betonausbruch();
  const std::string kg(TPdfDokument::KleinerGleich);
  const std::string etaB = ETAReferenz(3326);
  const TFormel hoch23 = {Hoch("2/3")};
  BlockUnterTitel(Dok, QP, 3360, j);
  Zeile(
      Dok, QP, j, {Gr("y"), Ix("h,sp")}, "=",
      TFormel{Tx("("), Br({Tx("h")}, Sym("h", "min")), Tx(")")} + hoch23 +
          TFormel{Tx("  " + kg + "  max {1; ("),
                  Br(TFormel{Tx("h")} + TFormel{Ix("ef"), Tx(" + c"), Ix("cr,N")}, Sym("h", "min")),
                  Tx(")")} +
          hoch23 + Tx("}  " + kg + "  2"),
      EN("Gl.(7.68)"));
  j += zh;
  Zeile(Dok, QP, j, Sym("h", "min"), "=",
        {Tx("h"), Ix("ef"), Tx(" + t"), Ix("h"), Tx(" + c"), Ix("nom")}, etaB);
  j += zh;
  Zeile(Dok, QP, j, Sym("h", "ef"), "=", {Tx(mm(hef))}, etaB);
  j += zh;
  Zeile(Dok, QP, j, Sym("t", "h"), "=", {Tx(mm(th))}, ETAReferenz(3327));
  j += zh;
  Zeile(Dok, QP, j, Sym("c", "nom"), "=", {Tx(mm(cnom))}, etaB);
  j += zh;
  Zeile(Dok, QP, j, Sym("h", "min"), "=",
        {Tx(mm(hef) + " + " + mm(th) + " + " + mm(cnom) + " = " + mm(hmin))});
  j += zh;
  Zeile(Dok, QP, j, Sym("c", "cr,N"), "=", {Tx("0,5 * s"), Ix("cr,N"), Tx(" = " + mm(ccr))},
        EN("Gl.(7.63a)"));
  j += 2 * zh;
  Zeile(Dok, QP, j, {Gr("y"), Ix("h,sp")}, "=",
        TFormel{Tx("("), Br({Tx(Rand(F.GetDicke()))}, {Tx(mm(hmin))}), Tx(")")} + hoch23 +
            TFormel{Tx("  " + kg + "  max {1; ("),
                    Br({Tx(mm(hef) + " + " + mm(ccr))}, {Tx(mm(hmin))}), Tx(")")} +
            hoch23 + Tx("}  " + kg + "  2  =  " + R(F.Psi_hsp(), 2)));
  j = j0 + Nachweis_5_8_Block6_L(Dok, K);
}

float Nachweis_5_8_Block7_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return ZugVorhanden(K.F) ? 5.25f * Dok.zh : 0.0f;
}

void Nachweis_5_8_Block7(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  if (!ZugVorhanden(K.F)) return;
  const TSchieneFertigteil& F = K.F;
  const int32_t w = Anker(K);
  const bool gerissen = F.Beton.Getgerissen();
  const float basis = std::min(F.GetCharakteristischer_Widerstand_Pullout_Zug_Erhoeht(gerissen),
                               F.Charakteristischer_Widerstand_Bolzen_Zug());
  const float NRk = F.Versagen_durch_Spalten_Zug(w);
  const float g = F.Teilsicherheitsbeiwert_Betonausbruch();
  const float NRd = NRk / g;
  const float psiH = F.Psi_hsp();
  Zeile(Dok, QP, j, Sym("N", "Rk,sp"), "=",
        {Tx(kN(basis) + " * " + Faktor(F.Einfluss_Nachbarbolzen_Spalten_Zug(w)) + " * " +
            Faktor(F.Einfluss_Bauteilrand_Spalten_Zug()) + " * " +
            Faktor(F.Einfluss_BauteilEcke_Spalten_Zug(w)) + " * " +
            Faktor(F.Einfluss_Dichte_Bewehrung_Zug()) + " * " + R(psiH, psiH >= 2 ? 1 : 2) + " = " +
            kN(NRk))});
  j += zh;
  TWiderstand r;
  r.Rk = "Rk,sp";
  r.Rd = "Rd,sp";
  r.GammaZeile = "Mc";
  r.GammaBruch = "Msp";
  r.GammaReferenz = ETAReferenz(3325);
  r.NRk = kN(NRk);
  r.g = g;
  r.NRd = NRd;
  r.NEd = F.VKA.BolzenMaxZuglast[static_cast<std::size_t>(w)];
  r.Auslastung = K.E.Zug[7];
  WiderstandZeilen(Dok, QP, j, r);
  j = j0 + Nachweis_5_8_Block7_L(Dok, K);
}
