// Proof 5.7, concrete cone failure of the channel under tension: the basic
// resistance (block 1), the influence of neighbouring anchors (2), of an edge
// (3), of corners (4) and of shell spalling with the result (5). Blocks 2 to
// 5 follow whenever the cone is verified: a tension load and no hanger
// reinforcement. Only the stirrups of the hanger reinforcement take the cone
// (their steel and anchorage are proofs 5.10 and 5.11); shear bars or the
// pry-out reinforcement do not, so with those the cone is proved in full, as
// the input page and the interaction 7.4 take it.

#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/Nachweise5Zug.h"
#include "report/vka/VKAText.h"
#include "report/vka/ZugSatz.h"

using namespace zugsatz;

namespace {

// The stud the model names as governing the cone.
int32_t Anker(const TVKAKontext& K) { return Bolzen(K.F, K.E.ZugID[6]); }

// The neighbours of the cone factor: studs within s_cr,N.
TNachbarn Nachbarn(const TVKAKontext& K) {
  const float scr = K.F.VKA.GetCharakteristischer_Achsabstand_Betonausbruch();
  return NachbarnSuchen(K.F, Anker(K), [scr](float s) { return s <= scr; });
}

}  // namespace

bool Kegel_Vollstaendig(const TVKAKontext& K) {
  return ZugVorhanden(K.F) && K.E.ZugErforderlich(6);
}

float Nachweis_5_7_Block1_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return (Kegel_Vollstaendig(K) ? 10.5f : 4.0f) * Dok.zh;
}

void Nachweis_5_7_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  const TSchieneFertigteil& F = K.F;
  ZugKopf(Dok, QP, j, "5.7", 3211, "Rd,c", "Rk,c", "Mc");
  if (!Kegel_Vollstaendig(K)) {
    EntfaelltSatz(Dok, QP, F.GetZugbewehrung() ? 3303 : KeineZugSatz(F), j);
    j = j0 + Nachweis_5_7_Block1_L(Dok, K);
    return;
  }
  const TAnkerschiene& vka = F.VKA;
  const int32_t w = Anker(K);
  const std::string eta = ETAReferenz(3325);
  const float k = F.GetK_Betonausbruch();
  const float hef = vka.GetMinEffektiveVerankerungstiefe();
  const bool gerissen = F.Beton.Getgerissen();
  LastZeile(Dok, QP, j, F, w);
  j += zh;
  Zeile(Dok, QP, j, Sym("N", "Rk,c"), "=",
        Produkt(Sym("N", "Rk,c", "0"), {"ch,s,N", "ch,e,N", "ch,c,N", "re,N"}), EN("Gl.(7.60)"));
  j += zh;
  Zeile(Dok, QP, j, Sym("N", "Rk,c", "0"), "=",
        Sym("k", "1") + TFormel{Tx(" *"), Wz("f   "), Tx("* h"), Ix("ef", "1,5")}, EN("Gl.(7.2)"));
  {
    // The index of f_ck under its root sign.
    Dok.SchriftartsetzenNeu(QP, 5);
    const float vor = BreiteFest(Dok, QP, Sym("k", "1") + Tx(" *")) + 1.7f +
                      static_cast<float>(QP.GetTextWidth("f"));
    Dok.SchriftartsetzenNeu(QP, 2);
    QP.DrawText(Spalte(Dok, 4) + vor, j + Dok.i_u, "ck");
  }
  j += zh;
  Zeile(Dok, QP, j, Sym("k", "1"), "=", Sym("k", gerissen ? "cr,N" : "ucr,N") + Tx(" = " + R(k, 1)),
        eta);
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 5) + 10, j, VKAText(gerissen ? 3318 : 3319));
  j += zh;
  Zeile(Dok, QP, j, Sym("h", "ef"), "=", {Tx(mm(hef))}, eta);
  j += zh;
  const float w6 = SetzenFest(
      Dok, QP, Spalte(Dok, 4), j,
      {Tx(R(k, 1) + " *"), Wz(R(F.Beton.DruckWert(), 0)), Tx("* " + R(hef, 0)), Hoch("1,5")});
  Zeile(Dok, QP, j, Sym("N", "Rk,c", "0"), "=", {});
  SetzenFest(Dok, QP, Spalte(Dok, 4) + w6 + 2, j,
             {Tx("= " + kN(F.Charakteristischer_Widerstand_Bolzen_Zug()))});
  LaststellungFussnote(Dok, QP);
  j = j0 + Nachweis_5_7_Block1_L(Dok, K);
}

float Nachweis_5_7_Block2_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  if (!ZugVorhanden(K.F)) return 0;
  return static_cast<float>(9 + Nachbarn(K).Zeilen()) * Dok.zh;
}

void Nachweis_5_7_Block2(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  if (!ZugVorhanden(K.F)) return;
  const TSchieneFertigteil& F = K.F;
  const int32_t w = Anker(K);
  const float scr = F.VKA.GetCharakteristischer_Achsabstand_Betonausbruch();
  const float hef = F.VKA.GetMinEffektiveVerankerungstiefe();
  const std::string gg(TPdfDokument::GroeszerGleich);
  TNachbarBlock b;
  b.Index = "ch,s,N";
  b.Scr = "cr,N";
  // The two-level fraction reaches 5 mm and an index below its line: the
  // next line keeps an extra 0.75 zh clear of it.
  b.NachFormel = 1.75f;
  b.Zeilen = {{{Tx("2 * (2,8 - 1,3 * h"), Ix("ef"), Tx(" / 180) * h"), Ix("ef"),
                Tx("  " + gg + " 3 * h"), Ix("ef")},
               EN("Gl.(7.62)")},
              {{Tx(mm(scr) + "  " + gg + " " + mm(3 * hef))}, ""}};
  b.scr = scr;
  b.Wert = R(F.Einfluss_Nachbarbolzen_Zug(w), 2);
  NachbarBlock(Dok, QP, j, F, w, Nachbarn(K), b);
  j = j0 + Nachweis_5_7_Block2_L(Dok, K);
}

float Nachweis_5_7_Block3_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return (ZugVorhanden(K.F) ? 6.5f : 1.5f) * Dok.zh;
}

void Nachweis_5_7_Block3(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  if (ZugVorhanden(K.F)) {
    const float ccr = K.F.VKA.GetCharakteristischer_Randabstand_Betonausbruch();
    RandBlock(Dok, QP, j, K.F, "cr,N", {Tx("0,5 * s"), Ix("cr,N"), Tx(" = " + mm(ccr))},
              EN("Gl.(7.63a)"), ccr, K.F.Einfluss_Bauteilrand_Zug());
  }
  j = j0 + Nachweis_5_7_Block3_L(Dok, K);
}

float Nachweis_5_7_Block4_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return ZugVorhanden(K.F) ? 8 * Dok.zh : 0.0f;
}

void Nachweis_5_7_Block4(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  if (ZugVorhanden(K.F)) {
    const int32_t w = Anker(K);
    const float ccr = K.F.VKA.GetCharakteristischer_Randabstand_Betonausbruch();
    EckBlock(Dok, QP, j, K.F, w, "cr,N", {Tx("0,5 * s"), Ix("cr,N"), Tx(" = " + mm(ccr))},
             EN("Gl.(7.63a)"), ccr, K.F.Einfluss_BauteilEcke_Zug(w));
  }
  j = j0 + Nachweis_5_7_Block4_L(Dok, K);
}

float Nachweis_5_7_Block5_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  if (!ZugVorhanden(K.F)) return 0;
  // With dense reinforcement the block has the line of h_ef more.
  return (K.F.GetdichteBewehrung() ? 10.25f : 9.0f) * Dok.zh;
}

void Nachweis_5_7_Block5(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  if (!ZugVorhanden(K.F)) return;
  const TSchieneFertigteil& F = K.F;
  const int32_t w = Anker(K);
  BlockUnterTitel(Dok, QP, 3345, j);
  SchalenZeilen(Dok, QP, j, F);
  j += zh;
  const float N0 = F.Charakteristischer_Widerstand_Bolzen_Zug();
  const float NRk = F.Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch(w);
  const float g = F.Teilsicherheitsbeiwert_Betonausbruch();
  const float NRd = NRk / g;
  Zeile(Dok, QP, j, Sym("N", "Rk,c"), "=",
        {Tx(kN(N0) + " * " + Faktor(F.Einfluss_Nachbarbolzen_Zug(w)) + " * " +
            Faktor(F.Einfluss_Bauteilrand_Zug()) + " * " + Faktor(F.Einfluss_BauteilEcke_Zug(w)) +
            " * " + Faktor(F.Einfluss_Dichte_Bewehrung_Zug()) + " = " + kN(NRk))});
  j += zh;
  TWiderstand r;
  r.Rk = "Rk,c";
  r.Rd = "Rd,c";
  r.GammaZeile = r.GammaBruch = "Mc";
  r.GammaReferenz = ETAReferenz(3325);
  r.NRk = kN(NRk);
  r.g = g;
  r.NRd = NRd;
  r.NEd = F.VKA.BolzenMaxZuglast[static_cast<std::size_t>(w)];
  r.Auslastung = K.E.Zug[6];
  WiderstandZeilen(Dok, QP, j, r);
  j = j0 + Nachweis_5_7_Block5_L(Dok, K);
}
