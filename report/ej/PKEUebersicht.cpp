#include "report/ej/PKEUebersicht.h"

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/panel/EinspannNachweise.h"
#include "report/ej/PKEKontext.h"
#include "report/ej/PKESatz.h"
#include "report/ej/PKEText.h"

namespace {

std::string R4(float v) { return Runden(v, 4); }

// The shares of a line value over the anchors, in their order: "r0 ; r1",
// and on more anchors each one's, those between the two that carry the
// loads 0.
std::string Verteilung(const TFertigteilEJ& FT, float Belastung) {
  std::vector<float> r = FT.Anker_LastVerteilung(Belastung, 0);
  r.resize(std::max<std::size_t>(r.size(), 2), 0.0f);
  std::string t;
  for (const float v : r) t += (t.empty() ? "" : " ; ") + R4(v);
  return t;
}

// The quantities the formulas insert (m, kN/m², kN/m).
struct Groessen {
  std::string H, ws, wd, c, d, dBetrag, p, s, e, GH, L, q, HH;
  bool Oben = false, Unten = false, Gelaender = false;
};

Groessen Lesen(const TFertigteilEJ& FT, const TEinspannAnker& EJ) {
  Groessen g;
  const float H = FT.GetHoehe();
  const float flaeche = FT.GetFlaeche() / 1e6f;
  const float y0 = EJ.GetPosY();
  const float p = EJ.GetProfilBetonAbstand();
  const float c = (H / 2 - y0) / 1000;
  const float d = (H - FT.GetDecke()) / 1000 - c;
  g.H = R4(H / 1000);
  g.ws = R4(std::fabs(FT.GetWindSog() / flaeche));
  g.wd = R4(std::fabs(FT.GetWindDruck() / flaeche));
  g.c = R4(c);
  g.d = R4(d);
  g.dBetrag = R4(std::fabs(d));
  g.p = R4(p / 1000);
  g.s = R4(FT.GetDecke() / 1000);
  g.e = R4((-y0 - p) / 1000);
  g.GH = R4(FT.GetGelaenderHoehe() / 1000);
  g.L = R4((FT.GetHolmHoehe() - p - FT.GetGelaenderHoehe() / 2) / 1000);
  g.q = R4(FT.GetHolmLast());
  g.HH = R4(FT.GetHolmHoehe() / 1000);
  g.Oben = FT.GetWindInnenOben();
  g.Unten = FT.WindUntenWirkt(EJ);
  g.Gelaender = FT.GetGelaenderGeschlossen() && FT.GetGelaenderHoehe() > 0;
  return g;
}

// The normal force of one wind direction: a the wind on the outer face, b
// the other direction's wind on the inner face.
std::string NormalkraftFormel(const Groessen& g, const std::string& a, const std::string& b) {
  std::string f = "(1,5*" + g.H + "*" + a;
  if (g.Oben) f += "+1.5*" + g.c + "*" + b;
  if (g.Unten) f += "+1.5*" + g.dBetrag + "*" + b;
  if (g.Gelaender) {
    f += "+1.5* " + g.GH + " * " + a;
    if (g.Oben) f += "+1.5* " + g.GH + " * " + b;
  }
  return f + ")";
}

// The moment of one wind direction about the profile, same roles as above.
std::string MomentFormel(const Groessen& g, const std::string& a, const std::string& b) {
  std::string f = "(1,50 * " + g.H + " * " + a + " * " + g.e;
  if (g.Oben) f += "+(1.5*" + g.c + "*" + b + ")*(" + g.c + "/2-" + g.p + ")";
  if (g.Unten) f += "-(1.5*" + g.d + "*" + b + ")*(" + g.p + "+" + g.s + "+" + g.d + "/2)";
  if (g.Gelaender) {
    f += "+1.5*" + g.GH + "*" + g.L + "*" + a;
    if (g.Oben) f += "+1.5*" + g.GH + "*" + g.L + "*" + b;
  }
  return f + ")";
}

}  // namespace

std::vector<std::vector<PKEUebersichtZeile>> PKE_UebersichtTabellen(const TFertigteilEJ& FT,
                                                                    const TEinspannAnker& EJ) {
  const Groessen g = Lesen(FT, EJ);
  const float B = FT.GetBreite();
  const float G = FT.GetGewicht() / (B / 1000);
  const float zS = FT.GetSchwerpunkt().Z;
  const float g1 = FT.GetEigenlast();
  const float anteilG1 = FT.Eigenlast_Anteil_d();
  const float i = EJ.GetBewehrungAbstand(), ci = EJ.GetBewehrungBetondeckung();
  const std::string v = R4(FT.Querkraft_v_ZGd());
  const std::string breite = R4(B / 1000);

  const float nWS = FT.Normalkraft_n_WSd(EJ), nWD = FT.Normalkraft_n_WDd(EJ);
  const float nq = FT.Normalkraft_n_qd(EJ);
  std::vector<PKEUebersichtZeile> t1 = {
      {"n", "W,S,d", NormalkraftFormel(g, g.ws, g.wd), R4(nWS)},
      {"n", "W,D,d", NormalkraftFormel(g, g.wd, g.ws) + "*-1", R4(nWD)},
      {"n", "q,d", "1,5 * " + g.q, R4(nq)},
      {"N", "W,S,d", Verteilung(FT, nWS), R4(FT.Get_N_WSd(EJ))},
      {"N", "W,D,d", Verteilung(FT, nWD), R4(FT.Get_N_WDd(EJ))},
      {"N", "q,d", Verteilung(FT, nq), R4(FT.Get_N_qd(EJ))},
  };

  // The dead-load shear per anchor is the line shear over the whole width
  // (the lever ratio k is in it) plus the largest share of the additional
  // dead load.
  std::string V = v + " * " + breite;
  if (g1 != 0) V += " + " + R4(anteilG1);
  std::vector<PKEUebersichtZeile> t2 = {
      {"v", "Z,G,d", R4(G) + " * " + R4(FT.Querkraft_Hebelverhaeltnis()) + " * 1,35",
       R4(FT.Querkraft_v_ZGd())},
      {"v", "Z,V1,d", "0", R4(FT.Querkraft_v_ZV1d())},
      {"V", "Z,G,d", V, R4(FT.Get_V_ZGd())},
      {"V", "Z,V1,d", Verteilung(FT, FT.Querkraft_v_ZV1d()), R4(FT.Get_V_ZV1d())},
  };

  const float myG = FT.Biegemoment_m_yGd(EJ), myq = FT.Biegemoment_m_yqd(EJ);
  const float myWS = FT.Biegemoment_m_yWSd(EJ), myWD = FT.Biegemoment_m_yWDd(EJ);
  const std::string fq = "1,50 * (" + g.HH + " - " + g.p + ") * " + g.q;
  const std::string fWS = MomentFormel(g, g.ws, g.wd);
  const std::string fWD = MomentFormel(g, g.wd, g.ws) + "*-1";
  std::string MG = R4(myG) + " * " + breite;
  if (g1 != 0) {
    MG += " + (" + R4(EJ.GetDruckpunktAbstand() / 1000) + " + " + R4(FT.GetLage() / 1000) + ") * " +
          R4(anteilG1);
  }
  std::vector<PKEUebersichtZeile> t3 = {
      {"m", "y,G,d",
       v + " * (" + R4(-zS / 1000) + " + " + R4(FT.GetAbstand() / 1000) + " + " +
           R4(EJ.GetDruckpunktAbstand() / 1000) + ")",
       R4(myG)},
      {"m", "y,q,d", fq, R4(myq)},
      {"m", "y,WS,d", fWS, R4(myWS)},
      {"m", "y,WD,d", fWD, R4(myWD)},
      {"M", "y,G,d", MG, R4(FT.Get_M_yGd(EJ))},
      {"M", "y,q,d", Verteilung(FT, myq), R4(FT.Get_M_yqd(EJ))},
      {"M", "y,WS,d", Verteilung(FT, myWS), R4(FT.Get_M_yWSd(EJ))},
      {"M", "y,WD,d", Verteilung(FT, myWD), R4(FT.Get_M_yWDd(EJ))},
  };

  const float miG = FT.Biegemoment_m_iGd(EJ), miq = FT.Biegemoment_m_iqd(EJ);
  const float miWS = FT.Biegemoment_m_iWSd(EJ), miWD = FT.Biegemoment_m_iWDd(EJ);
  const std::string hebel = R4((ci + i / 2) / 1000);
  std::string fG = R4(FT.Gewicht_gd()) + " * (" + R4(-zS / 1000) + " - " + hebel + ")";
  if (g1 != 0) {
    fG += " + 1.35 * " + R4(g1) + " * (" + R4(FT.GetLage() / 1000) + " - " +
          R4(FT.GetAbstand() / 1000) + " - " + hebel + ")";
  }
  std::vector<PKEUebersichtZeile> t4 = {
      {"m", "i,G,d", fG, R4(miG)},
      {"m", "i,q,d", fq, R4(miq)},
      {"m", "i,WS,d", fWS, R4(miWS)},
      {"m", "i,WD,d", fWD, R4(miWD)},
      {"M", "i,G,d", Verteilung(FT, miG), R4(FT.Get_M_iGd(EJ))},
      {"M", "i,q,d", Verteilung(FT, miq), R4(FT.Get_M_iqd(EJ))},
      {"M", "i,WS,d", Verteilung(FT, miWS), R4(FT.Get_M_iWSd(EJ))},
      {"M", "i,WD,d", Verteilung(FT, miWD), R4(FT.Get_M_iWDd(EJ))},
  };
  return {t1, t2, t3, t4};
}

std::vector<int32_t> PKE_UebersichtKombinationen(const TEinspannAuswertung& A) {
  std::vector<int32_t> k;
  const auto dazu = [&k](int32_t c) {
    if (std::find(k.begin(), k.end(), c) == k.end()) k.push_back(c);
  };
  for (const int32_t c : A.LF) dazu(c);
  for (int32_t c = 0; c < 12; ++c) dazu(A.Kombination(c));
  return k;
}

void PKE_Uebersicht(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilEJ& FT,
                    const TEinspannAuswertung& A, int32_t Anker) {
  const float zh = Dok.zh, zhv = 0.7f * zh;
  QP.SetTextColor(0, 0, 0);
  QP.SetTextAlign(0);
  Dok.Schriftartsetzen(QP, 0);
  QP.DrawText(20, 30, "Übersicht PK-E");
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  if (FT.PKE.empty()) return;
  const auto index = static_cast<std::size_t>(Anker);
  const TEinspannAnker& EJ = *FT.PKE[Anker >= 0 && index < FT.PKE.size() ? index : 0];

  float y = 30 + 2 * zh;
  float oben = y;
  const auto tabellen = PKE_UebersichtTabellen(FT, EJ);
  for (std::size_t t = 0; t < tabellen.size(); ++t) {
    float innen = oben;
    if (t == 0) {
      QP.DrawBox(22, y - zhv, 160, zh, 1);
      Dok.TabLinieZeichnen(QP, 22, 182, y - zhv);
      Dok.Schriftartsetzen(QP, 8);
      QP.DrawText(23, y, "1. Einwirkungen (DIN EN 1991-1)");
      y += zh;
      innen = oben + zh;
    }
    for (const PKEUebersichtZeile& z : tabellen[t]) {
      QP.DrawBox(22, y - zhv, 15, zh, 1);
      Dok.TabLinieZeichnen(QP, 22, 182, y - zhv);
      Dok.Schriftartsetzen(QP, 3);
      QP.DrawText(25, y + 0.5f, z.Index);
      Dok.Schriftartsetzen(QP, 2);
      QP.DrawText(23, y, z.Symbol);
      PKE_TextImFeld(QP, 38, y, z.Formel, 103);
      PKE_TextImFeld(QP, 143, y, z.Wert, 38);
      y += zh;
    }
    Dok.TabLinieZeichnen(QP, 22, 182, y - zhv);
    Dok.SpaltenZeichnen(QP, oben - zhv, y - zhv, 22);
    Dok.SpaltenZeichnen(QP, oben - zhv, y - zhv, 182);
    Dok.SpaltenZeichnen(QP, innen - zhv, y - zhv, 37);
    Dok.SpaltenZeichnen(QP, innen - zhv, y - zhv, 142);
    y += zhv;
    oben = y;
  }

  // The utilisations of the twelve checks per combination.
  y += zhv;
  const float matrix = y;
  Dok.Schriftartsetzen(QP, 2);
  static const int32_t spalten[12] = {1, 2, 3, 4, 7, 8, 9, 10, 13, 14, 15, 16};
  static const char* const koepfe[12] = {"3.1", "3.2", "3.3", "3.4", "3.5", "3.6",
                                         "3.7", "3.8", "4.1", "5.1", "5.2", "5.3"};
  Dok.TabLinieZeichnen(QP, 22, 158, y - zhv);
  for (std::size_t k = 0; k < 12; ++k) QP.DrawText(23 + 8.0f * spalten[k], y, koepfe[k]);
  y += zh;
  for (const int32_t c : PKE_UebersichtKombinationen(A)) {
    const std::array<float, 12> werte = FT.WerteBeiKombination(EJ, A, c);
    Dok.TabLinieZeichnen(QP, 22, 158, y - zhv);
    QP.DrawText(23, y, "LF " + PKE_LastfallNummer(c));
    for (std::size_t k = 0; k < 12; ++k) {
      PKE_TextImFeld(QP, 23 + 8.0f * spalten[k], y, Runden(werte[k], 2), 6.5f);
    }
    y += zh;
  }
  Dok.TabLinieZeichnen(QP, 22, 158, y - zhv);
  for (int32_t w = 0; w <= 17; ++w) {
    if (w == 5 || w == 6 || w == 11 || w == 12) continue;
    Dok.SpaltenZeichnen(QP, matrix - zhv, y - zhv, 22 + 8.0f * w);
  }
  // Column 5.1 prints the compression-bearing forces: the combinations in
  // which the bearing is pulled, below the matrix.
  PKE_DrucklagerGezogenZeile(Dok, QP, A, 23, y + zhv, 189 - 23);
}

void PKE_UebersichtAbschnitt(PKEKontext& K) {
  K.SeiteOeffnen();
  const TPKEErgebnis& E = K.AktuellesErgebnis();
  PKE_Uebersicht(K.Dok, K.QP, K.AktuellePlatte(), E.Auswertung, E.MassgebenderAnker);
}
