// Proof 5.10, steel failure of the supplementary reinforcement (the
// stirrups hanging the anchors back into the member), EN 1992-4:2018,
// 7.2.1.9.1 and Eq. (7.31).

#include <algorithm>

#include "core/Hilfsfunktionen.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/Nachweise5Zug.h"
#include "report/vka/VKAText.h"
#include "report/vka/ZugSatz.h"

using namespace zugsatz;

namespace {

// Prints the steel proof of the stirrups line by line, with j as the vertical position that each
// row moves down. Nachweis_5_10_Block gives only the title and a sentence in place of the proof,
// while Block1 gives the calculation, or the same short form when there is no tension. The
// resistances are read from the model K.F and the utilisation from K.E, so nothing is calculated
// here. Both blocks end by setting j to its starting value plus the result of their _L function,
// so that a block takes exactly the height it reports.
void Kopf(TPdfDokument& Dok, PdfWriter& QP, float& j) {
  ZugKopf(Dok, QP, j, "5.10", 3214, "Rd,re", "Rk,re", "Ms,re", "a", "Ed,re");
}

}  // namespace

bool Bewehrung_Vorhanden(const TVKAKontext& K) { return K.F.GetZugbewehrung(); }

float Nachweis_5_10_Block_L(const TPdfDokument& Dok, const TVKAKontext&) { return 4 * Dok.zh; }

void Nachweis_5_10_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  Kopf(Dok, QP, j);
  EntfaelltSatz(Dok, QP, K.F.GetBuegelBewehrung_Durchmesser() < 0 ? 3353 : 3380, j);
  j = j0 + Nachweis_5_10_Block_L(Dok, K);
}

float Nachweis_5_10_Block1_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  // The rows do not decide the final j, this factor does. A row added to Block1 needs the factor
  // raised by its step, or the next block overprints the end of this one.
  return (ZugVorhanden(K.F) ? 18.75f : 3.5f) * Dok.zh;
}

void Nachweis_5_10_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  const TSchieneFertigteil& F = K.F;
  Kopf(Dok, QP, j);
  if (!ZugVorhanden(F)) {
    EntfaelltSatz(Dok, QP, KeineZugSatz(F), j);
    j = j0 + Nachweis_5_10_Block1_L(Dok, K);
    return;
  }
  const float N = StudZug(F);
  const float fyk = static_cast<float>(F.GetBewehrung_Streckgrenze());
  const int32_t n = F.GetBewehrung_Anzahl();
  const float As = F.BuegelBewehrung_Querschnitt();
  const float NRk = F.Charakteristischer_Widerstand_Stahlversagen_Rueckhaengebewehrung();
  const float g = F.Stahlversagen_Rueckhaengebewehrung_Teilsicherheitsbeiwert();
  const float NRd = F.Stahlversagen_Rueckhaengebewehrung();
  const std::string kg(TPdfDokument::KleinerGleich);
  const std::string mm2 = " mm\u00B2";
  const std::string nmm2 = " N/mm\u00B2";

  Zeile(Dok, QP, j, Sym("N", "Ed,re", "a"), "=", {Tx(kN(N))});
  j += zh;
  Zeile(Dok, QP, j, Sym("N", "Rk,re"), "=",
        {Tx(std::string(TPdfDokument::Summe) + " A"), Ix("s,re,i"), Tx(" * f"), Ix("yk,re")},
        EN("Gl. (7.31)"));
  j += zh;
  Zeile(Dok, QP, j, Sym("f", "yk,re"), "=", {Tx(R(fyk, 0) + nmm2 + "  " + kg + "  600" + nmm2)},
        EN("7.2.1.9.1"));
  j += zh;
  Zeile(Dok, QP, j, Sym("n", "re"), "=", {Tx(std::to_string(n))}, VKAText(3370));
  j += zh;
  ::Referenz(Dok, QP, VKAText(3371), j);
  j += zh;
  // The bar's area with the decimals the resistance below is computed from
  // (28,27 mm² for 6 mm, not 28 mm² next to 2 * 28,27 * 500 N = 28,27 kN).
  const std::string as = R(As, 2);
  Zeile(Dok, QP, j, Sym("A", "s,re"), "=", {Tx(as + mm2)},
        "(Stab " + std::string(TPdfDokument::Durchmesser) +
            std::to_string(F.GetBuegelBewehrung_Durchmesser()) + " mm)");
  j += zh;

  const float w1 = SetzenFest(Dok, QP, Spalte(Dok, 4), j,
                              {Tx(std::to_string(n) + " * " + as + mm2 + " * " + R(fyk, 0) + " "),
                               Br({Tx("N")}, {Tx("mm\u00B2")})});
  Zeile(Dok, QP, j, Sym("N", "Rk,re"), "=", {});
  Dok.SchriftartsetzenNeu(QP, 5);
  // The equals sign stands at its usual place near column 7 unless the product set from column 4
  // reaches farther. Then it moves to 2 behind the measured width w1, so that long numbers are not
  // overprinted.
  const float x7 = std::max(Spalte(Dok, 7) + 8, Spalte(Dok, 4) + w1 + 2);
  QP.DrawText(x7, j, "=");
  QP.DrawText(x7 + 5, j, kN(NRk));
  j += zh;
  TWiderstand r;
  r.Rk = "Rk,re";
  r.Rd = "Rd,re";
  r.GammaZeile = r.GammaBruch = "Ms,re";
  r.GammaReferenz = EN("Tabelle 4.1");
  r.Last = "Ed,re";
  r.NRk = kN(NRk);
  r.g = g;
  r.NRd = NRd;
  r.NEd = N;
  // The utilisations count from 0, so proof 5.10 has index 9.
  r.Auslastung = K.E.Zug[9];
  // Without a stirrup area nothing carries the load: no utilisation, the
  // cross.
  r.Definiert = As > 0 && NRd > 0;
  r.dx = 8;
  WiderstandZeilen(Dok, QP, j, r);
  j = j0 + Nachweis_5_10_Block1_L(Dok, K);
}
