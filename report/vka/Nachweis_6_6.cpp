// Proof 6.6, concrete pry-out failure, in two blocks so that a page may
// break between them: the resistance formula with the basic cone resistance
// and the factors of neighbouring anchors and of an edge (block 1), then the
// factors of corners and shell spalling with the resistance and the
// utilisation (block 2). The governing anchor is the model's (the anchor
// with the largest pry-out utilisation); the cone values are those of 5.7.

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/NachweiseQuer.h"
#include "report/vka/QuerSatz.h"
#include "report/vka/VKAText.h"

using namespace quersatz;

namespace {

int32_t Anker(const TVKAKontext& K) {
  int32_t id = 0;
  K.F.Rueckwaertiger_Betonausbruch(id);
  return Bolzen(K.F, id);
}

std::string KegelReferenz() { return "{" + VKAText(3415) + "}"; }

// k8 of the channel profile. With supplementary reinforcement the model's
// factor holds the 0.75 of Eq. (7.76b) as well; the proof prints that 0.75
// in its own place and the profile's k8 without it.
float k8Profil(const TSchieneFertigteil& F) {
  const float k8 = F.Faktor_k_Rueckwaertiger_Betonausbruch();
  return F.GetZusatzBewehrung() ? k8 / 0.75f : k8;
}

std::string Psi1(float v) { return Runden(v, v == 1 ? 1 : 2); }

// "0,75 * " where supplementary reinforcement reduces the pry-out resistance.
std::string Abminderung(const TSchieneFertigteil& F) {
  return F.GetZusatzBewehrung() ? Zahl("0,75") + " * " : "";
}

}  // namespace

void Nachweis_6_6_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  const float start = j;
  Titel(Dok, QP, j, "6.6", 3236);
  j += Dok.zh;
  Kasten(Dok, QP, j, Beziehung("V", "Ed", "a", "Rd,cp", "Rk,cp", "Mc"), Dok.kw, Dok.zh + 1);
  j += 1.5f * Dok.zh;
  if (!QuerVorhanden(F)) {
    EntfaelltSatz(Dok, QP, 3400, j);
    j += 1.5f * Dok.zh;
    return;
  }
  const int32_t id = Anker(K);
  const bool zusatz = F.GetZusatzBewehrung();
  const std::string kegel = KegelReferenz();

  TZeile z;
  z.Symbol = Sym("V", "Ed", "a");
  z.Ausdruck = {Tx(kN(Eintrag(F.VKA.BolzenMaxQuerlast, id)))};
  z.Referenz = AnkerReferenz(F, id, QuerPlatzierung(F, id));
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("V", "Rk,cp");
  z.Ausdruck = TFormel{Tx(Abminderung(F))} + Sym("k", "8") + " * " + Sym("N", "Rk,c");
  z.Referenz = EN(zusatz ? "Gl.(7.76b)" : "Gl.(7.76a)");
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("k", "8");
  z.Ausdruck = {Tx(R(k8Profil(F), 1))};
  z.Referenz = ETAReferenz(3405);
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("N", "Rk,c");
  z.Ausdruck = Sym("N", "Rk,c", "0") + " * " + GrSym("y", "ch,s,N") + " * " + GrSym("y", "ch,e,N") +
               " * " + GrSym("y", "ch,c,N") + " * " + GrSym("y", "re,N");
  z.Referenz = EN("Gl.(7.60)");
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("N", "Rk,c", "0");
  z.Ausdruck = {Tx(kN(F.Charakteristischer_Widerstand_Bolzen_Zug()))};
  z.Referenz = kegel;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;

  j += 0.5f * Dok.zh;
  BlockUnterTitel(Dok, QP, 3330, j);
  z = TZeile{};
  z.Symbol = GrSym("y", "ch,s,N");
  z.Ausdruck = {Tx(Psi1(F.Einfluss_Nachbarbolzen_Zug(id)))};
  z.Referenz = kegel;
  Zeile(Dok, QP, j, z);
  j += 1.5f * Dok.zh;
  BlockUnterTitel(Dok, QP, 3333, j);
  z = TZeile{};
  z.Symbol = GrSym("y", "ch,e,N");
  z.Ausdruck = {Tx(R(F.Einfluss_Bauteilrand_Zug(), 2))};
  z.Referenz = kegel;
  Zeile(Dok, QP, j, z);
  Fussnote(Dok, QP);
  j += 1.5f * Dok.zh;
  // The room below stays free (the height reserves it for the neighbours).
  j = start + Nachweis_6_6_Block1_L(Dok, K);
}

float Nachweis_6_6_Block1_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  const TSchieneFertigteil& F = K.F;
  if (!QuerVorhanden(F)) return 4 * Dok.zh;
  const int32_t id = Anker(K);
  const int32_t n = Bolzenanzahl(F);
  const std::vector<float>& raster = F.VKA.GetBolzenraster();
  const float s = raster.size() > 1 ? raster[1] : 0.0f;
  const float scr = F.VKA.GetCharakteristischer_Achsabstand_Betonausbruch();
  // Anchor places on each side within s_cr,N (no spacing: none).
  int32_t h = 0;
  if (s > 0 && std::isfinite(s) && scr > 0 && std::isfinite(scr)) {
    const double q = std::floor(static_cast<double>(scr) / s);
    h = static_cast<int32_t>(std::min(q, static_cast<double>(n)));
  }
  int32_t k = 0;
  for (int32_t i = -h; i <= h; ++i) {
    if (i == 0 || id + i < 0 || id + i >= n) continue;
    ++k;
    if (k == 3) {
      if (i < h) ++k;
      break;
    }
  }
  return (static_cast<float>(k) + 26.5f) * Dok.zh;
}

void Nachweis_6_6_Block2(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  if (!QuerVorhanden(F)) return;
  const int32_t id = Anker(K);
  const std::string kegel = KegelReferenz();
  const float psiS = F.Einfluss_Nachbarbolzen_Zug(id);
  const float psiE = F.Einfluss_Bauteilrand_Zug();
  const float psiC = F.Einfluss_BauteilEcke_Zug(id);
  const float psiRe = F.Einfluss_Dichte_Bewehrung_Zug();

  BlockUnterTitel(Dok, QP, 3340, j);
  TZeile z;
  z.Symbol = GrSym("y", "ch,c,N");
  z.Ausdruck = {Tx(Faktor(psiC))};
  z.Referenz = kegel;
  Zeile(Dok, QP, j, z);
  j += 1.5f * Dok.zh;
  BlockUnterTitel(Dok, QP, 3345, j);
  z = TZeile{};
  z.Symbol = GrSym("y", "re,N");
  z.Ausdruck = {Tx(Faktor(psiRe))};
  z.Referenz = kegel;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  j += Dok.zh;

  // Resistance and utilisation.
  const float N0 = F.Charakteristischer_Widerstand_Bolzen_Zug();
  const float NRk = F.Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch_Quer(id);
  const float VRk = F.Charakteristischer_Widerstand_Rueckwaertiger_Betonausbruch(id);
  const float g = F.Teilsicherheitsbeiwert_Betonausbruch();
  z = TZeile{};
  z.Symbol = Sym("N", "Rk,c");
  z.Ausdruck = {Tx(kN(N0) + " * " + Faktor(psiS) + " * " + Faktor(psiE) + " * " + Faktor(psiC) +
                   " * " + Faktor(psiRe))};
  z.Ergebnis = {Tx(kN(NRk))};
  z.d2 = 25;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("V", "Rk,cp");
  z.Ausdruck = {Tx(Abminderung(F) + R(k8Profil(F), 1) + " * " + kN(NRk))};
  z.Werte = {Tx(kN(VRk))};
  z.d1 = 10;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = GrSym("g", "Mc");
  z.Ausdruck = {Tx(R(g, 2))};
  z.Referenz = "{ETA-00/0000, " + VKAText(3417) + "}";
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("V", "Rd,cp");
  z.Ausdruck = {Br(Sym("V", "Rk,cp"), GrSym("g", "Mc"))};
  z.Werte = {Br({Tx(kN(VRk))}, {Tx(R(g, 2))})};
  z.Ergebnis = {Tx(kN(VRk / g))};
  Zeile(Dok, QP, j, z);
  j += 1.25f * Dok.zh;
  AuslastungsZeile(Dok, QP, j, "V", {Br(Sym("V", "Ed", "a"), Sym("V", "Rd,cp"))},
                   {Br({Tx(kN(Eintrag(F.VKA.BolzenMaxQuerlast, id)))}, {Tx(kN(VRk / g))})},
                   K.E.Quer[6]);
  j += Dok.zh;
  j += Dok.zh;
}

float Nachweis_6_6_Block2_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return QuerVorhanden(K.F) ? 11.75f * Dok.zh : 0.0f;
}
