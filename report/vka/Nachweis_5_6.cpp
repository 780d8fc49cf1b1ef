// Proof 5.6, pull-out failure of the most loaded stud: the resistance for
// C12/15 raised by the concrete-class factor psi_c.

#include "core/Hilfsfunktionen.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/Nachweise5Zug.h"
#include "report/vka/VKAText.h"
#include "report/vka/ZugSatz.h"

using namespace zugsatz;

namespace {

// This block follows the studs' tension (not the screws' loads); a value
// that is not a number counts as present, so the proof is printed and fails.
bool StudZugVorhanden(const TSchieneFertigteil& F) { return !(StudZug(F) <= 0); }

}  // namespace

// The height asks StudZugVorhanden, the same test as the printing, and not the ZugVorhanden of the
// other proofs. A different test here would reserve the short height for a full calculation, or
// the reverse.
float Nachweis_5_6_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return (StudZugVorhanden(K.F) ? 11.25f : 4.0f) * Dok.zh;
}

void Nachweis_5_6_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  const TSchieneFertigteil& F = K.F;
  ZugKopf(Dok, QP, j, "5.6", 3210, "Rd,p", "Rk,p", "Mp");
  if (!StudZugVorhanden(F)) {
    EntfaelltSatz(Dok, QP, KeineZugSatz(F), j);
    j = j0 + Nachweis_5_6_Block_L(Dok, K);
    return;
  }
  const bool gerissen = F.Beton.Getgerissen();
  const float NEd = StudZug(F);
  // The base value depends on whether the concrete is cracked, and the same flag goes into the
  // raised resistance below, so both belong to the same state. For 20 kN and psi = 2.00 the rows
  // lead to 40 kN, and the partial factor then divides that.
  const float N0 = F.VKA.GetCharakteristischer_Widerstand_Pullout_Zug(gerissen);
  const float psi = F.Erhoehungsfaktor_Pullout_Zug();
  const float NRk = F.GetCharakteristischer_Widerstand_Pullout_Zug_Erhoeht(gerissen);
  const float g = F.Teilsicherheitsbeiwert_Pullout_Zug();
  const float NRd = NRk / g;
  const std::string eta = ETAReferenz(3325);
  // The stud index serves only the reference beside the load; the load itself comes from StudZug.
  const int32_t s = ErsterGroesster(F.VKA.BolzenMaxZuglast);
  const TFormel NRkp = Sym("N", "Rk,p");
  const TFormel NRkpC12 = NRkp + Tx(" (C 12/15)", 2);

  Zeile(Dok, QP, j, Sym("N", "Ed", "a"), "=", {Tx(kN(NEd))}, AnkerLaststellung(F, s));
  j += zh;
  Zeile(Dok, QP, j, NRkp, "=", Produkt(NRkpC12, {"c"}), eta);
  j += zh;
  Zeile(Dok, QP, j, NRkp, "=", {Tx(kN(N0, 1))}, eta);
  Dok.SchriftartsetzenNeu(QP, 2);
  // The concrete class is set by hand 4 below the row, under the symbol, which is why the next
  // step is 1.25 instead of 1.
  QP.DrawText(Spalte(Dok, 2) + 2.5, j + 4, "(C 12/15)");
  j += 1.25f * zh;
  Zeile(Dok, QP, j, {Gr("y"), Ix("c")}, "=", {Tx(R(psi, 2))}, eta);
  j += zh;
  Zeile(Dok, QP, j, NRkp, "=", {Tx(kN(N0, 1) + " * " + R(psi, 2))});
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 7), j, "=");
  QP.DrawText(Spalte(Dok, 8), j, kN(NRk, 1));
  j += zh;
  TWiderstand r;
  r.Rk = "Rk,p";
  r.Rd = "Rd,p";
  r.GammaZeile = r.GammaBruch = "Mp";
  r.GammaReferenz = eta;
  r.NRk = kN(NRk, 1);
  r.g = g;
  r.NRd = NRd;
  r.NEd = NEd;
  r.Auslastung = K.E.Zug[5];
  WiderstandZeilen(Dok, QP, j, r);
  // The footnote does not take j, so it has no share in the height of the block.
  LaststellungFussnote(Dok, QP);
  j = j0 + Nachweis_5_6_Block_L(Dok, K);
}
