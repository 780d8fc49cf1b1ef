// Proof 5.9, local concrete blow-out near an edge (EN 1992-4:2018,
// 7.4.1.7): the short form when the edge distance c_1 is at least half the
// anchorage depth, else the basic resistance (Block1), the influence of
// neighbouring anchors (2), of corners (3) and of the member thickness (4),
// and the result (5). The factors are those of the stud the model names as
// governing blow-out, and the formula lines show the limits the model
// applies (corner and thickness factors at most 1, f at most 2 c_1).

#include <algorithm>

#include "core/Hilfsfunktionen.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/Nachweise5Zug.h"
#include "report/vka/VKAText.h"
#include "report/vka/ZugSatz.h"

using namespace zugsatz;

namespace {

int32_t Anker(const TVKAKontext& K) { return Bolzen(K.F, K.E.ZugID[8]); }

float Hef(const TSchieneFertigteil& F) { return F.VKA.GetMinEffektiveVerankerungstiefe(); }

// The neighbours of the blow-out factor: studs within s_cr,N and closer
// than s_cr,Nb = 4 c (the model's range of the sum).
TNachbarn Nachbarn(const TVKAKontext& K) {
  const float scr = K.F.VKA.GetCharakteristischer_Achsabstand_Betonausbruch();
  const float scrNb = 4 * K.F.MinRand_c();
  return NachbarnSuchen(K.F, Anker(K), [scr, scrNb](float s) { return s <= scr && s < scrNb; });
}

void Kopf(TPdfDokument& Dok, PdfWriter& QP, float& j) {
  ZugKopf(Dok, QP, j, "5.9", 3213, "Rd,cb", "Rk,cb", "Mc");
}

std::string Abschnitt(const std::string& Stelle) { return EN(VKAText(3358) + " " + Stelle); }

}  // namespace

float Nachweis_5_9_Block_L(const TPdfDokument& Dok, const TVKAKontext&) { return 6 * Dok.zh; }

void Nachweis_5_9_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  const TSchieneFertigteil& F = K.F;
  const float hef = Hef(F);
  const float c1 = F.MinRand_c1();
  const std::string gg(TPdfDokument::GroeszerGleich);
  Kopf(Dok, QP, j);
  Zeile(Dok, QP, j, Sym("c", "1"), gg, {Tx("0,5 * h"), Ix("ef")}, Abschnitt("7.4.1.7(1)"));
  j += zh;
  Zeile(Dok, QP, j, {Tx(Rand(c1))}, gg, {Tx("0,5 * " + mm(hef) + " = " + Kurz(hef / 2) + " mm")},
        ETAReferenz(3325));
  j += zh;
  Dok.SchriftartsetzenNeu(QP, 5);
  if (ZugVorhanden(F)) {
    QP.DrawText(Spalte(Dok, 2), j,
                VKAText(3351) + " EN 1992-4:2018, " + VKAText(3358) + " 7.4.1.7 (1).");
  } else {
    EntfaelltSatz(Dok, QP, KeineZugSatz(F), j);
  }
  j = j0 + Nachweis_5_9_Block_L(Dok, K);
}

float Nachweis_5_9_Block1_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return (ZugVorhanden(K.F) ? 13.5f : 5.0f) * Dok.zh;
}

void Nachweis_5_9_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  const TSchieneFertigteil& F = K.F;
  Kopf(Dok, QP, j);
  if (!ZugVorhanden(F)) {
    EntfaelltSatz(Dok, QP, KeineZugSatz(F), j);
    j = j0 + Nachweis_5_9_Block1_L(Dok, K);
    return;
  }
  const int32_t a = Anker(K);
  const float hef = Hef(F);
  const float c1 = F.MinRand_c1();
  const float k5 = F.k5();
  const float Ah = F.VKA.KB.GetFlaeche();
  const float fck = F.Beton.DruckWert();
  Zeile(Dok, QP, j, Sym("c", "1"), "<", {Tx("0,5 * h"), Ix("ef")}, EN("7.4.1.7(1)"));
  j += zh;
  Zeile(Dok, QP, j, {Tx(Rand(c1))}, "<", {Tx("0,5 * " + mm(hef) + " = " + Kurz(hef / 2) + " mm")});
  j += zh;
  LastZeile(Dok, QP, j, F, a);
  j += zh;
  Zeile(Dok, QP, j, Sym("N", "Rk,cb"), "=",
        Produkt(Sym("N", "Rk,cb", "0"), {"ch,s,Nb", "ch,c,Nb", "ch,h,Nb"}), EN("Gl.(7.69)"));
  j += zh;
  Zeile(Dok, QP, j, Sym("N", "Rk,cb", "0"), "=",
        Sym("k", "5") + TFormel{Tx(" * c"), Ix("1"), Tx(" *"), Wz("A  "), Tx("*"), Wz("f   ")},
        EN("Gl.(7.26)"));
  {
    // The indices under the root signs.
    const float vor1 = BreiteFest(Dok, QP, Sym("k", "5") + TFormel{Tx(" * c"), Ix("1"), Tx(" *")});
    Dok.SchriftartsetzenNeu(QP, 5);
    const float wA = static_cast<float>(QP.GetTextWidth("A"));
    const float vor2 = BreiteFest(
        Dok, QP, Sym("k", "5") + TFormel{Tx(" * c"), Ix("1"), Tx(" *"), Wz("A  "), Tx("*")});
    const float wf = static_cast<float>(QP.GetTextWidth("f"));
    Dok.SchriftartsetzenNeu(QP, 2);
    QP.DrawText(Spalte(Dok, 4) + vor1 + 1.7f + wA, j + Dok.i_u, "h");
    QP.DrawText(Spalte(Dok, 4) + vor2 + 1.7f + wf, j + Dok.i_u, "ck");
  }
  j += zh;
  Zeile(Dok, QP, j, Sym("k", "5"), "=", {Tx(R(k5, 1))});
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 5), j, VKAText(F.Beton.Getgerissen() ? 3318 : 3319));
  j += zh;
  Zeile(Dok, QP, j, Sym("A", "h"), "=", {Tx(R(Ah, 1) + " mm\u00B2")}, ETAReferenz(3327));
  j += zh;
  Zeile(Dok, QP, j, Sym("f", "ck"), "=", {Tx(R(fck, 0))}, "{DIN EN 1992-1-1:2011-01, Tabelle 3.1}");
  j += zh;
  Zeile(Dok, QP, j, Sym("N", "Rk,cb", "0"), "=",
        {Tx(R(k5, 1) + " * " + mm(c1, 1) + " *"), Wz(R(Ah, 1) + " mm\u00B2"), Tx("*"),
         Wz(R(fck, 0)), Tx(" = " + kN(F.Betonversagen_LokalerBetonausbruch_N()))});
  LaststellungFussnote(Dok, QP);
  j = j0 + Nachweis_5_9_Block1_L(Dok, K);
}

float Nachweis_5_9_Block2_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  if (!ZugVorhanden(K.F)) return 0;
  return static_cast<float>(9 + Nachbarn(K).Zeilen()) * Dok.zh;
}

void Nachweis_5_9_Block2(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  if (!ZugVorhanden(K.F)) return;
  const TSchieneFertigteil& F = K.F;
  const int32_t a = Anker(K);
  const float c = F.MinRand_c();
  TNachbarBlock b;
  b.Index = "ch,s,Nb";
  b.Scr = "cr,Nb";
  b.NachFormel = 1.5f;
  b.Zeilen = {{{Tx("4 * c = 4 * " + mm(c) + " = " + mm(4 * c))}, EN("7.4.1.7(3)")}};
  b.scr = 4 * c;
  b.Wert = R(F.Einfluss_Nachbarbolzen_LokalerBetonausbruch(a), 2);
  NachbarBlock(Dok, QP, j, F, a, Nachbarn(K), b);
  j = j0 + Nachweis_5_9_Block2_L(Dok, K);
}

float Nachweis_5_9_Block3_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return ZugVorhanden(K.F) ? 8 * Dok.zh : 0.0f;
}

void Nachweis_5_9_Block3(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  if (!ZugVorhanden(K.F)) return;
  const TSchieneFertigteil& F = K.F;
  const float c1 = F.MinRand_c1();
  const float c2 = F.MinRand_c2();
  const float ccr = 2 * c1;
  const bool zaehlt = c2 > 0 && c2 < ccr;
  const float psi = F.Einfluss_Bauteilecke_LokalerBetonausbruch();
  const std::string kg(TPdfDokument::KleinerGleich);
  BlockUnterTitel(Dok, QP, 3340, j);
  Zeile(
      Dok, QP, j, {Gr("y"), Ix("ch,c,Nb")}, "=",
      {Tx("("), Br(Sym("c", "2"), Sym("c", "cr,Nb")), Tx(")"), Hoch("0,5"), Tx("  " + kg + " 1,0")},
      EN("Gl.(7.70)"));
  j += zh;
  Zeile(Dok, QP, j, Sym("c", "cr,Nb"), "=",
        {Tx("2 * c"), Ix("1"), Tx(" = 2 * " + mm(c1) + " = " + mm(ccr))}, EN("7.4.1.7(4)"));
  j += zh;
  Zeile(Dok, QP, j, Sym("c", "2,1"), "=", {Tx(Rand(F.GetRandabstand_c_21()))});
  j += zh;
  Zeile(Dok, QP, j, Sym("c", "2,2"), "=", {Tx(Rand(F.GetRandabstand_c_22()))});
  j += zh;
  if (zaehlt) {
    LueckenText(Dok, QP, Spalte(Dok, 2), j, VKAText(3342), 5,
                {{{"cr,Nb", 2, true}}, {{"2", 2, true}}});
  } else {
    LueckenText(Dok, QP, Spalte(Dok, 2), j, VKAText(3344), 5,
                {{{"cr,Nb", 2, true}, {kg, 5, false}}, {{"2", 2, true}}});
  }
  j += zh;
  if (zaehlt) {
    Zeile(Dok, QP, j, {Gr("y"), Ix("ch,c,Nb")}, "=",
          {Tx("("), Br({Tx(mm(c2))}, {Tx(mm(ccr))}), Tx(")"), Hoch("0,5"), Tx(" = " + R(psi, 2))});
  } else {
    Zeile(Dok, QP, j, {Gr("y"), Ix("ch,c,Nb")}, "=", {Tx(Faktor(psi))});
  }
  j = j0 + Nachweis_5_9_Block3_L(Dok, K);
}

float Nachweis_5_9_Block4_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return ZugVorhanden(K.F) ? 8 * Dok.zh : 0.0f;
}

void Nachweis_5_9_Block4(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  if (!ZugVorhanden(K.F)) return;
  const TSchieneFertigteil& F = K.F;
  const float c1 = F.MinRand_c1();
  const float f = F.Betondeckung();
  const float hef = Hef(F);
  const float psi = F.Einfluss_Bauteildicke_LokalerBetonausbruch();
  const std::string kg(TPdfDokument::KleinerGleich);
  const std::string gg(TPdfDokument::GroeszerGleich);
  BlockUnterTitel(Dok, QP, 3360, j);
  Zeile(Dok, QP, j, {Gr("y"), Ix("ch,h,Nb")}, "=",
        {Br({Tx("h"), Ix("ef"), Tx(" + f")}, {Tx("4 * c"), Ix("1")}), Tx("  " + kg + " 1,0")},
        EN("Gl.(7.71)"));
  j += zh;
  Zeile(Dok, QP, j, Sym("c", "1"), "=", {Tx(Rand(c1))});
  j += zh;
  Zeile(Dok, QP, j, {Tx("f")}, "=",
        {Tx(Rand(f) + "  " + kg + "  2 * c"), Ix("1"), Tx(" = " + mm(2 * c1))}, ETAReferenz(3326));
  j += zh;
  Zeile(Dok, QP, j, Sym("h", "ef"), "=", {Tx(mm(hef))});
  j += 2 * zh;
  if (F.GetDicke() > 0 && f > 0 && f < 2 * c1) {
    Zeile(Dok, QP, j, {Gr("y"), Ix("ch,h,Nb")}, "=",
          {Br({Tx(mm(hef) + " + " + mm(f))}, {Tx("4 * " + mm(c1))}),
           Tx("  " + kg + " 1,0  =  " + Faktor(psi))});
  } else {
    Dok.SchriftartsetzenNeu(QP, 5);
    const std::string satz = VKAText(3361);
    QP.DrawText(Spalte(Dok, 2), j - zh, satz);
    const float w = static_cast<float>(QP.GetTextWidth(satz));
    SetzenFest(Dok, QP, Spalte(Dok, 2) + w + 1, j - zh, {Tx(gg + " 2 * c"), Ix("1")});
    Zeile(Dok, QP, j, {Gr("y"), Ix("ch,h,Nb")}, "=", {Tx(Faktor(psi))});
  }
  j = j0 + Nachweis_5_9_Block4_L(Dok, K);
}

float Nachweis_5_9_Block5_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return ZugVorhanden(K.F) ? 5.25f * Dok.zh : 0.0f;
}

void Nachweis_5_9_Block5(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  if (!ZugVorhanden(K.F)) return;
  const TSchieneFertigteil& F = K.F;
  const int32_t a = Anker(K);
  const float NRk = F.Betonversagen_LokalerBetonausbruch(a);
  const float g = F.Teilsicherheitsbeiwert_Betonausbruch();
  const float NRd = NRk / g;
  Zeile(Dok, QP, j, Sym("N", "Rk,cb"), "=",
        {Tx(kN(F.Betonversagen_LokalerBetonausbruch_N()) + " * " +
            Faktor(F.Einfluss_Nachbarbolzen_LokalerBetonausbruch(a)) + " * " +
            Faktor(F.Einfluss_Bauteilecke_LokalerBetonausbruch()) + " * " +
            Faktor(F.Einfluss_Bauteildicke_LokalerBetonausbruch()) + " = " + kN(NRk))});
  j += zh;
  TWiderstand r;
  r.Rk = "Rk,cb";
  r.Rd = "Rd,cb";
  r.GammaZeile = r.GammaBruch = "Mc";
  r.GammaReferenz = ETAReferenz(3325);
  r.NRk = kN(NRk);
  r.g = g;
  r.NRd = NRd;
  r.NEd = F.VKA.BolzenMaxZuglast[static_cast<std::size_t>(a)];
  r.Auslastung = K.E.Zug[8];
  WiderstandZeilen(Dok, QP, j, r);
  j = j0 + Nachweis_5_9_Block5_L(Dok, K);
}
