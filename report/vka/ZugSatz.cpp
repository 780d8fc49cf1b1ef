#include "report/vka/ZugSatz.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Hilfsfunktionen.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/VKAText.h"

namespace zugsatz {

TTeil Tx(const std::string& s, int32_t Stil) {
  TTeil t;
  t.Text = s;
  t.Stil = Stil;
  return t;
}

TTeil Gr(const std::string& s) { return Tx(s, 12); }

TTeil Ix(const std::string& Unten, const std::string& Oben, int32_t Stil) {
  TTeil t;
  t.art = TTeil::Art::Index;
  t.Text = Unten;
  t.Oben = Oben;
  t.Stil = Stil;
  return t;
}

TTeil Hoch(const std::string& s) { return Ix("", s); }

TTeil Br(TFormel Zaehler, TFormel Nenner) {
  TTeil t;
  t.art = TTeil::Art::Bruch;
  t.Zaehler = std::move(Zaehler);
  t.Nenner = std::move(Nenner);
  return t;
}

TTeil Wz(const std::string& Radikand) {
  TTeil t;
  t.art = TTeil::Art::Wurzel;
  t.Text = Radikand;
  return t;
}

TTeil Ab(float mm) {
  TTeil t;
  t.art = TTeil::Art::Abstand;
  t.mm = mm;
  return t;
}

TFormel Sym(const std::string& Buchstabe, const std::string& Unten, const std::string& Oben,
            int32_t Stil) {
  TFormel f{Tx(Buchstabe, Stil)};
  if (!Unten.empty() || !Oben.empty()) f.push_back(Ix(Unten, Oben, Stil == 6 ? 7 : 2));
  return f;
}

TFormel operator+(TFormel a, const TFormel& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TFormel operator+(TFormel a, const TTeil& b) {
  a.push_back(b);
  return a;
}

namespace {

bool HatBruch(const TFormel& F) {
  return std::any_of(F.begin(), F.end(), [](const TTeil& t) { return t.art == TTeil::Art::Bruch; });
}

bool HatTiefIndex(const TFormel& F) {
  return std::any_of(F.begin(), F.end(),
                     [](const TTeil& t) { return t.art == TTeil::Art::Index && !t.Text.empty(); });
}

}  // namespace

float Setzen(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const TFormel& F,
             bool Zeichnen) {
  float px = x;
  for (const TTeil& t : F) {
    switch (t.art) {
      case TTeil::Art::Text: {
        Dok.SchriftartsetzenNeu(QP, t.Stil);
        if (Zeichnen) QP.DrawText(px, y, t.Text);
        px += static_cast<float>(QP.GetTextWidth(t.Text));
        break;
      }
      case TTeil::Art::Index: {
        Dok.SchriftartsetzenNeu(QP, t.Stil);
        if (Zeichnen) {
          QP.DrawText(px, y + Dok.i_u, t.Text);
          QP.DrawText(px, y - Dok.i_o, t.Oben);
        }
        px += static_cast<float>(std::max(QP.GetTextWidth(t.Text), QP.GetTextWidth(t.Oben)));
        break;
      }
      case TTeil::Art::Bruch: {
        const float wz = Setzen(Dok, QP, 0, 0, t.Zaehler, false);
        const float wn = Setzen(Dok, QP, 0, 0, t.Nenner, false);
        Dok.SchriftartsetzenNeu(QP, 5);
        const float h = static_cast<float>(QP.GetTextHeight());
        const float sl = std::max(wz, wn);
        // A numerator with a lowered index stands higher, so that the index
        // clears the bar; a denominator holding fractions lower, so that
        // their numerators clear it.
        const float yz = y - h / 2 - (HatTiefIndex(t.Zaehler) ? Dok.i_u : 0.0f);
        const float yn = HatBruch(t.Nenner) ? y + 6 : y + h / 2;
        if (Zeichnen) {
          Setzen(Dok, QP, px + (sl - wz) / 2, yz, t.Zaehler, true);
          Setzen(Dok, QP, px + (sl - wn) / 2, yn, t.Nenner, true);
          QP.SetLineWidth(0.15);
          QP.DrawLine(px, y - h / 4, px + sl, y - h / 4);
        }
        px += sl + 0.5f;
        break;
      }
      case TTeil::Art::Wurzel: {
        Dok.SchriftartsetzenNeu(QP, 5);
        const float w = static_cast<float>(QP.GetTextWidth(t.Text));
        // The sign's foot starts 1 mm before its stroke; the radicand keeps
        // clear of the stroke, the next piece of the closing tick.
        const float xs = px + 1.2f;
        if (Zeichnen) {
          QP.DrawText(xs + 0.5f, y, t.Text);
          Dok.Wurzelzeichen(QP, xs, y, t.Text, 5, 4);
        }
        px = xs + w + 1.5f + 1.2f;
        break;
      }
      case TTeil::Art::Abstand:
        px += t.mm;
        break;
    }
  }
  return px - x;
}

float Breite(const TPdfDokument& Dok, PdfWriter& QP, const TFormel& F) {
  return Setzen(Dok, QP, 0, 0, F, false);
}

float Spalte(const TPdfDokument& Dok, int32_t i) { return Dok.tabs.at(static_cast<std::size_t>(i)); }

void Zeile(const TPdfDokument& Dok, PdfWriter& QP, float j, const TFormel& Symbol,
           const std::string& Relation, const TFormel& Ausdruck, const std::string& Ref) {
  QP.SetTextColor(0, 0, 0);
  Setzen(Dok, QP, Spalte(Dok, 2), j, Symbol);
  if (!Relation.empty()) {
    Dok.SchriftartsetzenNeu(QP, 5);
    QP.DrawText(Spalte(Dok, 3), j, Relation);
  }
  Setzen(Dok, QP, Spalte(Dok, 4), j, Ausdruck);
  ::Referenz(Dok, QP, Ref, j);
}

void AuslastungsZeile(const TPdfDokument& Dok, PdfWriter& QP, float j, const std::string& Index,
                      const TFormel& Symbolisch, const TFormel& Werte, float Auslastung,
                      bool Definiert, float dx) {
  QP.SetTextColor(0, 0, 0);
  Setzen(Dok, QP, Spalte(Dok, 2), j, Sym(std::string(TPdfDokument::_beta), Index, "", 6));
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 3), j, "=");
  Setzen(Dok, QP, Spalte(Dok, 4), j, Symbolisch);
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 5), j, "=");
  Setzen(Dok, QP, Spalte(Dok, 6), j, Werte);
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 7) + dx, j, "=");
  Dok.SchriftartsetzenNeu(QP, 6);
  if (Definiert) {
    QP.DrawText(Spalte(Dok, 8) + dx, j, R(Auslastung, 2));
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

std::string R(float v, int32_t n) { return Runden(v, n); }
std::string Rmm(float v, int32_t n) { return Runden(v, n) + " mm"; }
std::string RkN(float v, int32_t n) { return Runden(v, n) + " kN"; }
std::string Kurz(float v) { return Runden(v, std::round(v) == v ? 0 : 1); }
std::string Faktor(float v) { return Runden(v, v >= 1 ? 1 : 2); }
std::string Rand(float c) {
  return c > 0 ? Runden(c, 0) + " mm" : std::string(TPdfDokument::Unendlich);
}

std::string EN(const std::string& Stelle) { return "{EN 1992-4:2018, " + Stelle + "}"; }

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
  Dok.SchriftartsetzenNeu(QP, 2);
  QP.SetTextColor(0, 0, 0);
  QP.DrawText(Spalte(Dok, 1), 271.5, VKAText(3323));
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
  const TFormel nenner = {Tx("1 + "),
                          Tx(std::string(TPdfDokument::Summe)),
                          Tx("((1 - "),
                          Br(Sym("s", "i"), Sym("s", Scr)),
                          Tx(")"),
                          Hoch("1,5"),
                          Tx(" * "),
                          Br(Sym("N", "i"), Sym("N", "0")),
                          Tx(")")};
  const float w = Setzen(Dok, QP, Spalte(Dok, 4), j, {Br({Tx("1")}, nenner)}, false);
  Zeile(Dok, QP, j, {Gr("y"), Ix(Index)}, "=", {Br({Tx("1")}, nenner)}, Ref);
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 4) + w + 2, j, std::string(TPdfDokument::KleinerGleich) + " 1,0");
}

void NachbarZeilen(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TSchieneFertigteil& F,
                   int32_t w, const TNachbarn& N) {
  for (std::size_t t = 0; t < N.Anker.size(); ++t) {
    const std::string nr = std::to_string(t + 1);
    Zeile(Dok, QP, j, Sym("N", nr), "=", {Tx(RkN(NachbarZug(F, w, N.Anker[t])))});
    Setzen(Dok, QP, Spalte(Dok, 6), j, {Tx("(s"), Ix(nr), Tx(" = " + Rmm(N.Abstand[t]) + ")")});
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
  const std::string N0 = RkN(F.VKA.BolzenMaxZuglast.empty()
                                 ? 0.0f
                                 : F.VKA.BolzenMaxZuglast[static_cast<std::size_t>(Bolzen(F, w))]);
  TFormel nenner = {Tx("1")};
  for (std::size_t t = 0; t < N.Anker.size(); ++t) {
    nenner = nenner + TFormel{Tx(" + (1 - "), Br({Tx(Rmm(N.Abstand[t]))}, {Tx(Rmm(scr))}),
                              Tx(")"), Hoch("1,5"), Tx(" * "),
                              Br({Tx(RkN(NachbarZug(F, w, N.Anker[t])))}, {Tx(N0)})};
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
  return {Tx("("), Br({Tx(Rmm(c))}, {Tx(Rmm(bezug))}), Tx(")"), Hoch("0,5")};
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
    LueckenText(Dok, QP, Spalte(Dok, 2), j, VKAText(3334), 5, {{{"cr,N", 2, true}}, {{"1", 2, true}}});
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
    Zeile(Dok, QP, j, Sym("h", "ef"), "=", {Tx(Rmm(hef) + (hef < 100 ? "  < 100 mm" : ""))},
          EN("7.2.1.4(5)"));
    j += zh;
    Zeile(Dok, QP, j, {Gr("y"), Ix("re,N")}, "=",
          {Tx("0,5 + "), Br(Sym("h", "ef"), {Tx("200 mm")}),
           Tx("  " + std::string(TPdfDokument::KleinerGleich) + " 1,0  =  0,5 + "),
           Br({Tx(Rmm(hef))}, {Tx("200 mm")}), Tx("  =  " + R(psi, 2))},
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

}  // namespace zugsatz
