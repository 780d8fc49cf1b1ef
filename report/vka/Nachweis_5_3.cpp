// Proof 5.3, steel failure by local flexure of the channel lip under the
// governing screw, with the reduction of the lip resistance for neighbouring
// screws closer than s_l,N (EN 1992-4:2018, Eq. (7.58), (7.59)).

#include "core/Hilfsfunktionen.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/Nachweise5Zug.h"
#include "report/vka/VKAText.h"
#include "report/vka/ZugSatz.h"

using namespace zugsatz;

namespace {

// The governing screw and its neighbours' spacings.
struct TLippe {
  // The slot in Schraubenraster and ZugLast, counted from 0; the printed screw number is one
  // higher.
  int32_t id = 0;
  float links = 0, rechts = 0;         // spacings passed to the resistance (0: none)
  bool Links = false, Rechts = false;  // a reduction for that neighbour
  // The spacing below which a neighbouring screw reduces the lip resistance.
  float sLN = 0;
};

// Finds the governing screw and decides which neighbours count. The height function and the
// printing both call it, so they agree on the rows. Entry i of the raster is the distance from
// slot i - 1 to slot i: with 50, 150, 200 and screw 1, the left spacing is 150 and the right one
// 200. For s_l,N = 180 only the left neighbour reduces the resistance.
TLippe Lippe(const TVKAKontext& K) {
  const TSchieneFertigteil& F = K.F;
  TLippe l;
  const int32_t n = static_cast<int32_t>(F.Schraubenraster.size());
  l.id = K.E.ZugID[2];
  // The model names a screw when one has a lip utilisation above 0; else
  // the slot of the largest tension.
  if (l.id < 0 || l.id >= n || F.Schraubenraster[static_cast<std::size_t>(l.id)] == 0) {
    l.id = ErsterGroesster(F.ZugLast);
  }
  // The fallback index comes from ZugLast, so it is checked against the size of the raster before
  // it is used there. With an empty raster the id becomes 0 and neither neighbour is looked up.
  if (l.id >= n) l.id = 0;
  l.sLN = F.VKA.GetSchraubenAbstand_Aufbiegen();
  // For the first slot the spacing stays 0, because its raster entry is not a distance to another
  // screw.
  if (l.id > 0) l.links = F.Schraubenraster[static_cast<std::size_t>(l.id)];
  if (l.id + 1 < n) l.rechts = F.Schraubenraster[static_cast<std::size_t>(l.id + 1)];
  // The comparison is strict: at a spacing of exactly s_l,N the factor is 0.5 * (1 + 1) = 1, and
  // no reduction needs to be shown.
  l.Links = l.id > 0 && l.links > 0 && l.sLN > l.links;
  l.Rechts = l.id + 1 < n && l.rechts > 0 && l.sLN > l.rechts;
  return l;
}

}  // namespace

float Nachweis_5_3_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  if (!ZugVorhanden(K.F)) return 4 * Dok.zh;
  const TLippe l = Lippe(K);
  // Each neighbour that reduces the resistance adds rows for its spacing and its factor, and the
  // first one also brings the row of s_l,N. These cases must match the conditions in the printing
  // below.
  if (l.Links && l.Rechts) return 18 * Dok.zh;
  if (l.Links || l.Rechts) return 16 * Dok.zh;
  return 13 * Dok.zh;
}

void Nachweis_5_3_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const float j0 = j;
  const float zh = Dok.zh;
  const TSchieneFertigteil& F = K.F;
  const TAnkerschiene& vka = F.VKA;
  ZugKopf(Dok, QP, j, "5.3", 3207, "Rd,s,l", "Rk,s,l", "Ms,l", "cb");
  if (!ZugVorhanden(F)) {
    EntfaelltSatz(Dok, QP, KeineZugSatz(F), j);
    j = j0 + Nachweis_5_3_Block_L(Dok, K);
    return;
  }
  const TLippe l = Lippe(K);
  const float N = F.ZugLast[static_cast<std::size_t>(l.id)];
  const float N0 = vka.GetCharakteristischer_Widerstand_Aufbiegen_Werte();
  const float psiL = vka.Charakteristischer_Widerstand_Aufbiegen_Faktor(l.links);
  const float psiR = vka.Charakteristischer_Widerstand_Aufbiegen_Faktor(l.rechts);
  // The model gets both spacings and applies both factors itself. The separate psi values serve
  // only the printed derivation.
  const float NRk = vka.Charakteristischer_Widerstand_Aufbiegen(l.links, l.rechts);
  const float g = TAnkerschiene::GammaAufbiegen;
  const float NRd = NRk / g;
  const std::string eta = ETAReferenz(3313);

  // Lip resistance.
  Zeile(Dok, QP, j, Sym("N", "Ed", "cb"), "=", {Tx(kN(N))},
        "{" + VKAText(3312) + std::to_string(l.id + 1) + "}");
  j += zh;
  Zeile(Dok, QP, j, Sym("N", "Rk,s,l"), "=",
        Sym("N", "Rk,s,l", "0") + TFormel{Tx(" * "), Gr("y"), Ix("l,N")}, EN("Gl.(7.58)"));
  j += zh;
  Zeile(Dok, QP, j, Sym("N", "Rk,s,l", "0"), "=", {Tx(kN(N0))}, eta);
  j += zh;
  Zeile(Dok, QP, j, {Gr("y"), Ix("l,N")}, "=",
        {Tx("0,5 * (1 + "), Br(Sym("s", "cbo"), Sym("s", "l,N")), Tx(")  "),
         Tx(std::string(TPdfDokument::KleinerGleich) + " 1")},
        EN("Gl.(7.59)"));
  j += zh;

  // Spacings of the governing screw.
  const auto Abstand = [&](const char* idx, float s, int32_t satz) {
    Zeile(Dok, QP, j, Sym("s", idx), "=", {Tx(mm(s))});
    j += zh;
    LueckenText(Dok, QP, Spalte(Dok, 2), j, VKAText(satz), 5,
                {{{idx, 2, true}}, {{idx, 2, true}}, {{"l,N", 2, true}}});
    j += zh;
  };
  // The result is placed by the measured width of the fraction, so it follows directly behind it.
  // A spacing of 120 with s_l,N = 200 gives 0.5 * (1 + 120 / 200) = 0.80.
  const auto Psi = [&](const char* idx, float s, float psi) {
    const float x = Spalte(Dok, 4);
    SetzenFest(Dok, QP, Spalte(Dok, 2), j, {Gr("y"), Ix(idx)});
    Dok.SchriftartsetzenNeu(QP, 5);
    QP.DrawText(Spalte(Dok, 3), j, "=");
    const float w =
        SetzenFest(Dok, QP, x, j, {Tx("0,5 * (1 + "), Br({Tx(mm(s))}, {Tx(mm(l.sLN))}), Tx(")")});
    SetzenFest(Dok, QP, x + w + 2, j, {Tx("= " + R(psi, 2))});
    j += zh;
  };
  if (l.Links || l.Rechts) {
    Zeile(Dok, QP, j, Sym("s", "l,N"), "=", {Tx(mm(l.sLN))}, eta);
    j += zh;
  }
  // Both spacings come before both factors, so left and right stand together in each group.
  if (l.Links) Abstand("cbo,l", l.links, 3310);
  if (l.Rechts) Abstand("cbo,r", l.rechts, 3311);
  if (l.Links) Psi("l,N,l", l.links, psiL);
  if (l.Rechts) Psi("l,N,r", l.rechts, psiR);

  // Resistance and check.
  std::string produkt;
  // Without a reduction the text stays empty and the row shows only the resistance. With 20 kN and
  // factors of 0.80 and 0.90 it reads 20 * 0.80 * 0.90 = 14.4.
  if (l.Links || l.Rechts) {
    produkt = kN(N0);
    if (l.Links) produkt += " * " + R(psiL, 2);
    if (l.Rechts) produkt += " * " + R(psiR, 2);
    produkt += " = ";
  }
  TNachweisTabelle t;
  t.Kopf.LastOben = "cb";
  t.Kopf.RdIndex = "Rd,s,l";
  t.Kopf.RkIndex = "Rk,s,l";
  t.Kopf.GammaIndex = "Ms,l";
  t.Auslastung = K.E.Zug[2];
  using Art = TNachweisZeile::Art;
  const std::string gText = R(g, 2);
  t.Zeilen.push_back({Art::Wert, "N", "", "Rk,s,l", produkt + kN(NRk), "", "", "", "", eta});
  t.Zeilen.push_back({Art::Gamma, "g", "", "Ms,l", gText, "", "", "", "", eta});
  t.Zeilen.push_back({Art::Widerstand, "N", "", "Rd,s,l", kN(NRd), "N" + Blanks(8), "g" + Blanks(8),
                      kN(NRk), gText, ""});
  t.Zeilen.push_back({Art::Auslastung, std::string(TPdfDokument::_beta), "", "N",
                      Auslastungszahl(K.E.Zug[2]), "N" + Blanks(8), "N" + Blanks(8), kN(N), kN(NRd),
                      ""});
  NachweisZeilenDrucken(Dok, QP, t, j);
  j = j0 + Nachweis_5_3_Block_L(Dok, K);
}
