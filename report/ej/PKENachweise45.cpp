// Chapters 4 and 5 of the detailed proof: the deflection of the anchor's
// cantilever (4.1) and the three support loads the anchor hands to the
// structure (5.1 to 5.3).

#include <cmath>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Wertung.h"
#include "report/ej/PKENachweisIntern.h"
#include "report/ej/PKENachweise.h"
#include "report/ej/PKESatz.h"

using pke_nachweis::Cm;
using pke_nachweis::Eingesetzt;
using pke_nachweis::Eta;
using pke_nachweis::R2;

// --- 4.1 Deflection -----------------------------------------------------------------

float PKE_Nachweis_4_1_L(const TPdfDokument& Dok, const PKENachweisDaten&) {
  return 15.5f * Dok.zh;
}

void PKE_Nachweis_4_1(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j) {
  PKESatz S(Dok, QP, j);
  const TEinspannAnker& a = D.Anker;
  const float zh = Dok.zh;
  const float x4 = S.Spalte(4);
  S.Titel("4.1 Verformung");
  S.Kasten(Dok.kw, 1.5f * zh);
  S.Ungleichung("vorh. w  ", "zul. w  ", "v", 7, -1, "v", 6.5f, 1.5f);

  // The deflection is checked under the characteristic moment, the design
  // moment over 1.4, as the model evaluates it.
  const float Myk = D.A.M_yd[D.K(8)] / 1.4f;
  float krag = 0, arm = 0, w = 0, wzul = 0;
  const float eta = D.FT.Nachweis_Verformung(a, Myk, krag, arm, w, wzul);
  const std::string dp = Runden(a.GetDruckpunktAbstand() / 10, 1) + " cm";
  // The two deflections are compared: where two decimals would print them
  // equal (or the wrong way round) they get the decimals that show how they
  // relate, as η does.
  const int32_t dw = karvelo::GrenzZeileVon(1.0f, [&](int32_t d) {
                       return karvelo::WieGedruckt(w, d) / karvelo::WieGedruckt(wzul, d);
                     }).Stellen;
  const PKEWertZeile zeilen[10] = {
      {"M", "y,k", "", R2(Myk) + " kNcm", PKE_LastfallText(D.A.Kombination(8))},
      {"a", "", "    + b + " + dp, R2(krag) + " cm", "{Kragarmlänge}"},
      {"y", "", "", Cm(a.GetDrehLaenge()), "{Lagerabstand}"},
      {"b", "", "", Cm(D.FT.GetAbstand()), "{Wandabstand}"},
      {"f", "", "", Cm(D.FT.GetDicke()), "{Plattendicke}"},
      {"L", "2", "b + t   + " + dp, R2(arm) + " cm", ""},
      {"t", "e", "", Cm(a.GetEinbindetiefe()), "{Einbindetiefe}"},
      {"vorh. w", "v", "(     +      ) *          ", Runden(w, dw) + " mm", ""},
      {"zul. w", "v", "    ", Runden(wzul, dw) + " mm", ""},
      {"h", "", "", Eta(eta), "", kPKEGriechisch},
  };
  for (std::size_t k = 0; k < 10; ++k) {
    S.Zeile(zeilen[k], S.NachSymbol(zeilen[k]));
    if (k == 1) {
      S.Bruch(x4, 0, " f ", "2");
    } else if (k == 5) {
      S.Text(x4 + 4.5f, 0.5f, "e", kPKEIndex);
    } else if (k == 7) {
      S.Bruch(x4 + 1, 0, " y ", "3");
      S.Bruch(x4 + 5.5f, 0, " a ", "2");
      S.Bruch(x4 + 12, 0, "a * M    ", "E * I  ");
      S.Text(x4 + 17.5f, -1, "y,k", kPKEIndex);
      S.Text(x4 + 17.5f, 1.5f, "y", kPKEIndex);
    } else if (k == 8) {
      S.Bruch(x4, 0, "L ", "150");
      S.Text(x4 + 2.5f, -1, "2", kPKEIndex);
    } else if (k == 9) {
      S.Haken(eta);
    }
    j += zh;
    if (k >= 7) j += 0.5f * zh;
  }
  j += 0.5f * zh;
}

// --- Support loads ----------------------------------------------------------------------

namespace {

// Title, box and the symbol of the formula line (steps 1 to 3 up to the
// formula itself, which each block sets from tabs[3]).
void LagerKopf(PKESatz& S, const std::string& Titel, float Breite, const std::string& Symbol,
               const std::string& Index) {
  S.Titel(Titel);
  S.Kasten(Breite, 1.5f * S.zh());
  S.Text(S.Spalte(2), 0, Symbol);
  S.Text(S.Spalte(2) + 2, 0.5f, Index, kPKEIndex);
  S.Text(S.Spalte(2) + 10, 0, "=");
}

// A value line of the support blocks: index always 2 mm after the symbol.
void LagerZeile(PKESatz& S, const PKEWertZeile& z) {
  S.Zeile(z, 2);
  S.j += S.zh();
}

// The five lines of 5.1 and 5.2: shear, restraint moment, support distance,
// distance of the restraint from the pressure point, adjustment in the slot.
struct LagerWerte {
  std::string V, M, y, y1, dL;
};

LagerWerte LagerZeilen(PKESatz& S, const PKENachweisDaten& D, int32_t Check, float z1,
                       const std::string& y1Bemerkung) {
  const std::size_t c = D.K(Check);
  const float V = D.A.V_zd[c], M = D.A.M_id[c];
  const TEinspannAnker& a = D.Anker;
  const std::string lf = PKE_LastfallText(D.A.Kombination(Check));
  LagerZeile(S, {"V", "z,d", "", R2(V) + " kN", lf});
  LagerZeile(S, {"M", "i,d", "", R2(M) + " kNcm", lf});
  LagerZeile(S, {"y", "", "", Cm(a.GetDrehLaenge()), "{Lagerabstand}"});
  LagerZeile(S, {"y", "1", "", Cm(z1), y1Bemerkung});
  S.Text(S.Spalte(2), 0, "D", kPKEGriechisch);
  LagerZeile(S, {"   L", "", "", Cm(a.GetDelta_L()), "{max.Verstellung im Langloch}"});
  return {Eingesetzt(V), Eingesetzt(M), R2(a.GetDrehLaenge() / 10), R2(z1 / 10),
          R2(a.GetDelta_L() / 10)};
}

}  // namespace

// --- 5.1 Compression bearing, vertical ---------------------------------------------------

// The block moves j by 10.5 lines, one more where the compression bearing is
// pulled in some combination; its chapter heading is counted by the proofs
// driver.
float PKE_Nachweis_5_1_L(const TPdfDokument& Dok, const PKENachweisDaten& D) {
  return (D.A.DrucklagerGezogen.empty() ? 10.5f : 11.5f) * Dok.zh;
}

void PKE_Nachweis_5_1(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j) {
  PKESatz S(Dok, QP, j);
  const float zh = Dok.zh;
  const float x3 = S.Spalte(3);
  LagerKopf(S, "5.1 Drucklager - Vertikal", 1.5f * Dok.kw, "D", "V,d");
  // D_V,d = M_i,d / (y - ΔL) + V_z,d * (1 + y_1 / (y - ΔL))
  S.Text(x3, 0, "            + V     * ( 1 +             )");
  S.Bruch(x3, 0, "M    ", "y -    L");
  S.Bruch(x3 + 20, 0, "y  ", "y -    L");
  S.Text(x3 + 3, -1, "i,d", kPKEIndex);
  S.Text(x3 + 10.5f, 0.5f, "z,d", kPKEIndex);
  S.Text(x3 + 23, -1, "1", kPKEIndex);
  S.Text(x3 + 3, 1.5f, "D", kPKEGriechisch);
  S.Text(x3 + 23, 1.5f, "D", kPKEGriechisch);
  j += 1.5f * zh;

  const std::size_t c = D.K(9);
  const float Dv = D.FT.Drucklager_Vertikal(D.Anker, D.A.M_id[c], D.A.V_zd[c]);
  const LagerWerte w = LagerZeilen(S, D, 9, D.Anker.GetDruckpunktBewehrungAbstand(),
                                   "{Abstand Einspannung bis zum Drucklager}");
  j += 0.5f * zh;
  S.Text(S.Spalte(2), 0, "D");
  S.Text(S.Spalte(2) + 2, 0.5f, "V,d", kPKEIndex);
  S.Text(x3, 0, "=");
  const std::string nenner = w.y + " - " + w.dL;
  formelsatz::FormelLauf F(Dok, QP, S.Spalte(4), j);
  F.Bruch(w.M, nenner).Text(" + " + w.V + " * ( 1 + ").Bruch(w.y1, nenner).Text(" )");
  F.Text("  =  " + R2(Dv) + " kN");
  j += 1.5f * zh;
  // A negative support force is a tension the structure must anchor: the
  // combinations in which it is pulled, on a line of their own.
  if (PKE_DrucklagerGezogenZeile(Dok, QP, D.A, S.Spalte(2), j, 190 - S.Spalte(2))) j += zh;
}

// --- 5.2 Tension bearing, vertical -------------------------------------------------------

float PKE_Nachweis_5_2_L(const TPdfDokument& Dok, const PKENachweisDaten&) {
  return 10.5f * Dok.zh;
}

void PKE_Nachweis_5_2(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j) {
  PKESatz S(Dok, QP, j);
  const float zh = Dok.zh;
  const float x3 = S.Spalte(3);
  LagerKopf(S, "5.2 Zuglager - Vertikal", 1.3f * Dok.kw, "Z", "V,d");
  // Z_V,d = - M_i,d / (y - ΔL) - V_z,d * y_1 / (y - ΔL)
  S.Text(x3, 0, "-            - V    * ");
  S.Bruch(x3 + 1, 0, "M     ", "y -    L");
  S.Bruch(x3 + 14, 0, "y  ", "y -    L");
  S.Text(x3 + 3.5f, -1, "i,d", kPKEIndex);
  S.Text(x3 + 10.5f, 0.5f, "z,d", kPKEIndex);
  S.Text(x3 + 17, -1, "1", kPKEIndex);
  S.Text(x3 + 4, 1.5f, "D", kPKEGriechisch);
  S.Text(x3 + 17, 1.5f, "D", kPKEGriechisch);
  j += 1.5f * zh;

  const std::size_t c = D.K(10);
  const float Zv = D.FT.Zuglager_Vertikal(D.Anker, D.A.M_id[c], D.A.V_zd[c]);
  const LagerWerte w = LagerZeilen(S, D, 10, D.Anker.GetDruckpunktBewehrungAbstand(),
                                   "{Abstand Einspannung bis zum Druckpunkt}");
  j += 0.5f * zh;
  S.Text(S.Spalte(2), 0, "Z");
  S.Text(S.Spalte(2) + 2, 0.5f, "V,d", kPKEIndex);
  S.Text(x3, 0, "=");
  const std::string nenner = w.y + " - " + w.dL;
  formelsatz::FormelLauf F(Dok, QP, S.Spalte(4), j);
  F.Text("- ").Bruch(w.M, nenner).Text(" - " + w.V + " * ").Bruch(w.y1, nenner);
  F.Text("  =  " + R2(Zv) + " kN");
  j += 1.5f * zh;
}

// --- 5.3 Tension bearing, horizontal ---------------------------------------------------

float PKE_Nachweis_5_3_L(const TPdfDokument& Dok, const PKENachweisDaten&) { return 6 * Dok.zh; }

void PKE_Nachweis_5_3(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j) {
  PKESatz S(Dok, QP, j);
  const float zh = Dok.zh;
  const float x3 = S.Spalte(3);
  LagerKopf(S, "5.3 Zuglager - Horizontal", Dok.kw, "Z", "H,d");
  S.Text(x3, 0, "N");
  S.Text(x3 + 2, 0.5f, "d", kPKEIndex);
  j += 1.5f * zh;
  const float N = D.A.N_d[D.K(11)];
  const float Zh = D.FT.Zuglager_Horizontal(D.Anker, N);
  LagerZeile(S, {"N", "d", "", R2(N) + " kN", PKE_LastfallText(D.A.Kombination(11))});
  LagerZeile(S, {"Z", "H,d", "", R2(Zh) + " kN", ""});
  j += 0.5f * zh;
}
