#include "report/vka/ZugSatz.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Hilfsfunktionen.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/VKAText.h"

namespace zugsatz {

void Zeile(const TPdfDokument& Dok, PdfWriter& QP, float j, const TFormel& Symbol,
           const std::string& Relation, const TFormel& Ausdruck, const std::string& Ref) {
  QP.SetTextColor(0, 0, 0);
  SetzenFest(Dok, QP, Spalte(Dok, 2), j, Symbol);
  if (!Relation.empty()) {
    Dok.SchriftartsetzenNeu(QP, 5);
    QP.DrawText(Spalte(Dok, 3), j, Relation);
  }
  SetzenFest(Dok, QP, Spalte(Dok, 4), j, Ausdruck);
  ::Referenz(Dok, QP, Ref, j);
}

void AuslastungsZeile(const TPdfDokument& Dok, PdfWriter& QP, float j, const std::string& Index,
                      const TFormel& Symbolisch, const TFormel& Werte, float Auslastung,
                      bool Definiert, float dx) {
  QP.SetTextColor(0, 0, 0);
  SetzenFest(Dok, QP, Spalte(Dok, 2), j, Sym(std::string(TPdfDokument::_beta), Index, "", 6));
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 3), j, "=");
  SetzenFest(Dok, QP, Spalte(Dok, 4), j, Symbolisch);
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 5), j, "=");
  SetzenFest(Dok, QP, Spalte(Dok, 6), j, Werte);
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 7) + dx, j, "=");
  Dok.SchriftartsetzenNeu(QP, 6);
  if (Definiert) {
    QP.DrawText(Spalte(Dok, 8) + dx, j, Auslastungszahl(Auslastung));
    Dok.Nachweishaken(QP, Spalte(Dok, 9), j, Auslastung, 5.5f, 0);
  } else {
    // No resistance: nothing is carried, the proof fails.
    QP.DrawText(Spalte(Dok, 8) + dx, j, "\u2014");
    Dok.Nachweishaken(QP, Spalte(Dok, 9), j, std::numeric_limits<float>::infinity(), 5.5f, 0);
  }
}

void ZugKopf(const TPdfDokument& Dok, PdfWriter& QP, float& j, const std::string& Nummer,
             int32_t TitelId, const std::string& Rd, const std::string& Rk,
             const std::string& Gamma, const std::string& Oben, const std::string& Unten) {
  BlockTitel(Dok, QP, Nummer, TitelId, j);
  TFormelKopf k;
  k.LastOben = Oben;
  k.LastUnten = Unten;
  k.RdIndex = Rd;
  k.RkIndex = Rk;
  k.GammaIndex = Gamma;
  k.ZaehlerBlanks = 9;
  k.NennerBlanks = 6;
  // The partial factor's index right behind the gamma, which the fraction
  // centres under the wider numerator.
  Dok.SchriftartsetzenNeu(QP, 5);
  const double wz = QP.GetTextWidth("N" + Blanks(k.ZaehlerBlanks));
  Dok.SchriftartsetzenNeu(QP, 12);
  const double wn = QP.GetTextWidth("g" + Blanks(k.NennerBlanks));
  const double wg = QP.GetTextWidth("g");
  k.dg = static_cast<float>(std::max(0.0, (wz - wn) / 2) + wg + 0.2);
  FormelKopf(Dok, QP, k, j);
}

int32_t ErsterGroesster(const std::vector<float>& v) {
  int32_t best = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (std::isnan(v[i])) return static_cast<int32_t>(i);
    if (v[i] > v[static_cast<std::size_t>(best)]) best = static_cast<int32_t>(i);
  }
  return best;
}

int32_t Bolzen(const TSchieneFertigteil& F, int32_t i) {
  const int32_t n = static_cast<int32_t>(F.VKA.BolzenMaxZuglast.size());
  if (n <= 0) return 0;
  return std::clamp(i, 0, n - 1);
}

std::string AnkerLaststellung(const TSchieneFertigteil& F, int32_t Anker) {
  const TAnkerschiene& vka = F.VKA;
  const int32_t s = Bolzen(F, Anker);
  float pos = F.Schraubenraster.empty() ? 0.0f : F.Schraubenraster[0];
  if (vka.GetJustierung() && static_cast<std::size_t>(s) < vka.BolzenMaxZuglastID.size()) {
    pos = static_cast<float>(vka.BolzenMaxZuglastID[static_cast<std::size_t>(s)]) *
              vka.GetSchrittweite() +
          vka.GetBolzenEndAbstand();
  }
  return "{" + VKAText(3305) + std::to_string(s + 1) + VKAText(3306) + Runden(pos, 0) + " mm}";
}

void LaststellungFussnote(const TPdfDokument& Dok, PdfWriter& QP) {
  ::Fussnote(Dok, QP, VKAText(3323));
}

float StudZug(const TSchieneFertigteil& F) { return F.VKA.MaxBolzenZuglast(); }

float NachbarZug(const TSchieneFertigteil& F, int32_t w, int32_t a) {
  const TAnkerschiene& vka = F.VKA;
  if (w < 0 || a < 0 || static_cast<std::size_t>(w) >= vka.BolzenMaxZuglastID.size() ||
      static_cast<std::size_t>(a) >= vka.BolzenLastMatrix.size()) {
    return 0;
  }
  const int32_t p = vka.BolzenMaxZuglastID[static_cast<std::size_t>(w)];
  const auto& zeile = vka.BolzenLastMatrix[static_cast<std::size_t>(a)];
  if (p < 0 || static_cast<std::size_t>(p) >= zeile.size()) return 0;
  return zeile[static_cast<std::size_t>(p)][0];
}

void NachbarFormel(const TPdfDokument& Dok, PdfWriter& QP, float j, const std::string& Index,
                   const std::string& Scr, const std::string& Ref) {
  const TFormel nenner = {Tx("1 + "),   Tx(std::string(TPdfDokument::Summe)),
                          Tx("((1 - "), Br(Sym("s", "i"), Sym("s", Scr)),
                          Tx(")"),      Hoch("1,5"),
                          Tx(" * "),    Br(Sym("N", "i"), Sym("N", "0")),
                          Tx(")")};
  const float w = SetzenFest(Dok, QP, Spalte(Dok, 4), j, {Br({Tx("1")}, nenner)}, false);
  Zeile(Dok, QP, j, {Gr("y"), Ix(Index)}, "=", {Br({Tx("1")}, nenner)}, Ref);
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 4) + w + 2, j, std::string(TPdfDokument::KleinerGleich) + " 1,0");
}

void NachbarZeilen(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TSchieneFertigteil& F,
                   int32_t w, const TNachbarn& N) {
  for (std::size_t t = 0; t < N.Anker.size(); ++t) {
    const std::string nr = std::to_string(t + 1);
    Zeile(Dok, QP, j, Sym("N", nr), "=", {Tx(kN(NachbarZug(F, w, N.Anker[t])))});
    SetzenFest(Dok, QP, Spalte(Dok, 6), j, {Tx("(s"), Ix(nr), Tx(" = " + mm(N.Abstand[t]) + ")")});
    j += Dok.zh;
  }
  if (N.Weitere > 0) {
    NachbarnWeitere(Dok, QP, j, N);
    j += Dok.zh;
  }
}

void NachbarWerte(const TPdfDokument& Dok, PdfWriter& QP, float& j, const std::string& Index,
                  const TSchieneFertigteil& F, int32_t w, const TNachbarn& N, float scr,
                  const std::string& Wert) {
  const std::string N0 = kN(F.VKA.BolzenMaxZuglast.empty()
                                ? 0.0f
                                : F.VKA.BolzenMaxZuglast[static_cast<std::size_t>(Bolzen(F, w))]);
  TFormel nenner = {Tx("1")};
  for (std::size_t t = 0; t < N.Anker.size(); ++t) {
    nenner = nenner + TFormel{Tx(" + (1 - "), Br({Tx(mm(N.Abstand[t]))}, {Tx(mm(scr))}),
                              Tx(")"),        Hoch("1,5"),
                              Tx(" * "),      Br({Tx(kN(NachbarZug(F, w, N.Anker[t])))}, {Tx(N0)})};
  }
  if (N.Weitere > 0) nenner.push_back(Tx(" + ..."));
  Zeile(Dok, QP, j, {Gr("y"), Ix(Index)}, "=", {Br({Tx("1")}, nenner)});
  j += 1.5f * Dok.zh;
  Zeile(Dok, QP, j, {}, "=", {Tx(Wert)});
  j += 1.5f * Dok.zh;
}

namespace {

// (c / bezug)^0,5 with the numbers.
TFormel Wurzelterm(float c, float bezug) {
  return {Tx("("), Br({Tx(mm(c))}, {Tx(mm(bezug))}), Tx(")"), Hoch("0,5")};
}

// psi_idx = (c_Zaehler / c_Scr)^0,5 <= 1,0.
void WurzelFormel(const TPdfDokument& Dok, PdfWriter& QP, float j, const std::string& idx,
                  const std::string& Zaehler, const std::string& Scr, const std::string& Ref) {
  Zeile(Dok, QP, j, {Gr("y"), Ix(idx)}, "=",
        {Tx("("), Br(Sym("c", Zaehler), Sym("c", Scr)), Tx(")"), Hoch("0,5"),
         Tx("  " + std::string(TPdfDokument::KleinerGleich) + " 1,0")},
        Ref);
}

}  // namespace

void RandBlock(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TSchieneFertigteil& F,
               const std::string& Scr, const TFormel& ScrWert, const std::string& ScrRef,
               float Bezug, float Faktor) {
  const float zh = Dok.zh;
  const float c1 = F.MinRand_c1();
  const float ccrN = F.VKA.GetCharakteristischer_Randabstand_Betonausbruch();
  const bool zaehlt = c1 > 0 && c1 < ccrN;
  BlockUnterTitel(Dok, QP, 3333, j);
  WurzelFormel(Dok, QP, j, "ch,e,N", "1", Scr, EN("Gl.(7.63)"));
  j += zh;
  Zeile(Dok, QP, j, Sym("c", Scr), "=", ScrWert, ScrRef);
  j += zh;
  Zeile(Dok, QP, j, Sym("c", "1"), "=", {Tx(Rand(c1))});
  j += zh;
  const std::string kg(TPdfDokument::KleinerGleich);
  if (zaehlt) {
    LueckenText(Dok, QP, Spalte(Dok, 2), j, VKAText(3334), 5,
                {{{"cr,N", 2, true}}, {{"1", 2, true}}});
  } else {
    LueckenText(Dok, QP, Spalte(Dok, 2), j, VKAText(3335), 5,
                {{{"cr,N", 2, true}, {kg, 5, false}}, {{"1", 2, true}}});
  }
  j += zh;
  if (zaehlt) {
    Zeile(Dok, QP, j, {Gr("y"), Ix("ch,e,N")}, "=",
          Wurzelterm(c1, Bezug) + Tx(" = " + R(Faktor, 2)));
  } else {
    Zeile(Dok, QP, j, {Gr("y"), Ix("ch,e,N")}, "=", {Tx(R(Faktor, 1))});
  }
  j += 1.5f * zh;
}

void EckBlock(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TSchieneFertigteil& F,
              int32_t w, const std::string& Scr, const TFormel& ScrWert, const std::string& ScrRef,
              float Bezug, float Faktor) {
  const float zh = Dok.zh;
  const float x = F.VKA.BolzenPosition(w);
  const float c21 = F.Rand_VorneHinten(x, "V");
  const float c22 = F.Rand_VorneHinten(x, "H");
  const float ccrN = F.VKA.GetCharakteristischer_Randabstand_Betonausbruch();
  const bool e1 = c21 > 0 && c21 < ccrN;
  const bool e2 = c22 > 0 && c22 < ccrN;
  BlockUnterTitel(Dok, QP, 3340, j);
  WurzelFormel(Dok, QP, j, "ch,c,N", "2", Scr, EN("Gl.(7.64)"));
  j += zh;
  Zeile(Dok, QP, j, Sym("c", Scr), "=", ScrWert, ScrRef);
  j += zh;
  Zeile(Dok, QP, j, Sym("c", "2,1"), "=", {Tx(Rand(c21))});
  j += zh;
  Zeile(Dok, QP, j, Sym("c", "2,2"), "=", {Tx(Rand(c22))});
  j += zh;
  const std::string kg(TPdfDokument::KleinerGleich);
  const float x2 = Spalte(Dok, 2);
  if (e1 && e2) {
    LueckenText(Dok, QP, x2, j, VKAText(3341), 5,
                {{{"cr,N", 2, true}}, {{"2,1", 2, true}}, {{"cr,N", 2, true}}, {{"2,2", 2, true}}});
  } else if (e1 || e2) {
    LueckenText(Dok, QP, x2, j, VKAText(3342), 5,
                {{{"cr,N", 2, true}}, {{e1 ? "2,1" : "2,2", 2, true}}});
  } else {
    LueckenText(Dok, QP, x2, j, VKAText(3343), 5,
                {{{"cr,N", 2, true}, {kg, 5, false}},
                 {{"2,1", 2, true}},
                 {{"cr,N", 2, true}, {kg, 5, false}},
                 {{"2,2", 2, true}}});
  }
  j += zh;
  TFormel wert;
  if (e1 && e2) {
    wert = Wurzelterm(c21, Bezug) + Tx(" * ") + Wurzelterm(c22, Bezug) + Tx(" = " + R(Faktor, 2));
  } else if (e1 || e2) {
    wert = Wurzelterm(e1 ? c21 : c22, Bezug) + Tx(" = " + R(Faktor, 2));
  } else {
    wert = {Tx(R(Faktor, 1))};
  }
  Zeile(Dok, QP, j, {Gr("y"), Ix("ch,c,N")}, "=", wert);
  j += 2 * zh;
}

void SchalenZeilen(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TSchieneFertigteil& F) {
  const float zh = Dok.zh;
  const bool dicht = F.GetdichteBewehrung();
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 2), j, VKAText(dicht ? 3346 : 3347));
  j += zh;
  const float psi = F.Einfluss_Dichte_Bewehrung_Zug();
  if (dicht) {
    // The depth the factor is computed with.
    const float hef = F.VKA.GetMinEffektiveVerankerungstiefe();
    Zeile(Dok, QP, j, Sym("h", "ef"), "=", {Tx(mm(hef) + (hef < 100 ? "  < 100 mm" : ""))},
          EN("7.2.1.4(5)"));
    j += zh;
    Zeile(Dok, QP, j, {Gr("y"), Ix("re,N")}, "=",
          {Tx("0,5 + "), Br(Sym("h", "ef"), {Tx("200 mm")}),
           Tx("  " + std::string(TPdfDokument::KleinerGleich) + " 1,0  =  0,5 + "),
           Br({Tx(mm(hef))}, {Tx("200 mm")}), Tx("  =  " + R(psi, 2))},
          EN("Gl.(7.5)"));
  } else {
    Zeile(Dok, QP, j, {Gr("y"), Ix("re,N")}, "=", {Tx(R(psi, 1))}, EN("Gl.(7.5)"));
  }
  j += zh;
}

void NachbarnWeitere(const TPdfDokument& Dok, PdfWriter& QP, float j, const TNachbarn& N) {
  if (N.Weitere <= 0) return;
  const int32_t k = static_cast<int32_t>(N.Anker.size());
  const std::string von = std::to_string(k + 1);
  if (N.Weitere == 1) {
    LueckenText(Dok, QP, Spalte(Dok, 2), j, VKAText(3331), 5, {{{von, 2, true}}});
  } else {
    LueckenText(Dok, QP, Spalte(Dok, 2), j, VKAText(3332), 5,
                {{{von, 2, true}}, {{std::to_string(k + N.Weitere), 2, true}}});
  }
}

void LastZeile(const TPdfDokument& Dok, PdfWriter& QP, float j, const TSchieneFertigteil& F,
               int32_t w) {
  Zeile(Dok, QP, j, Sym("N", "Ed", "a"), "=",
        {Tx(kN(F.VKA.BolzenMaxZuglast[static_cast<std::size_t>(w)]))}, AnkerLaststellung(F, w));
}

void NachbarBlock(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TSchieneFertigteil& F,
                  int32_t w, const TNachbarn& N, const TNachbarBlock& B) {
  const float zh = Dok.zh;
  BlockUnterTitel(Dok, QP, 3330, j);
  j += 0.5f * zh;
  NachbarFormel(Dok, QP, j, B.Index, B.Scr, EN("Gl.(7.61)"));
  j += B.NachFormel * zh;
  bool erste = true;
  for (const auto& [ausdruck, referenz] : B.Zeilen) {
    Zeile(Dok, QP, j, erste ? Sym("s", B.Scr) : TFormel{}, "=", ausdruck, referenz);
    erste = false;
    j += zh;
  }
  Zeile(Dok, QP, j, Sym("N", "0"), "=",
        {Tx(kN(F.VKA.BolzenMaxZuglast[static_cast<std::size_t>(w)]))});
  j += zh;
  NachbarZeilen(Dok, QP, j, F, w, N);
  j += 0.5f * zh;
  NachbarWerte(Dok, QP, j, B.Index, F, w, N, B.scr, B.Wert);
}

void WiderstandZeilen(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TWiderstand& W) {
  Zeile(Dok, QP, j, {Gr("g"), Ix(W.GammaZeile)}, "=", {Tx(R(W.g, 2))}, W.GammaReferenz);
  j += Dok.zh;
  Zeile(Dok, QP, j, Sym("N", W.Rd), "=", {Br(Sym("N", W.Rk), {Gr("g"), Ix(W.GammaBruch)})});
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 5), j, "=");
  SetzenFest(Dok, QP, Spalte(Dok, 6), j, {Br({Tx(W.NRk)}, {Tx(R(W.g, 2))})});
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 7) + W.dx, j, "=");
  QP.DrawText(Spalte(Dok, 8) + W.dx, j, kN(W.NRd));
  j += 1.25f * Dok.zh;
  // The design resistance as the line above prints it (two decimals), not a
  // second rounding of the same value one line lower.
  AuslastungsZeile(Dok, QP, j, "N", {Br(Sym("N", W.Last, "a"), Sym("N", W.Rd))},
                   {Br({Tx(kN(W.NEd))}, {Tx(kN(W.NRd))})}, W.Auslastung, W.Definiert, W.dx);
}

}  // namespace zugsatz
