// Steel failure under tension: proof blocks 5.1 (anchor), 5.2 (connection
// between anchor and channel), 5.4 (special screw) and 5.5 (flexure of the
// channel). Each prints its governing relation and, with a tension load, the
// five rows action, characteristic resistance, partial factor, design
// resistance and utilisation; the utilisation is the model's (the check
// sequence TVKAErgebnis), the design resistance the printed quotient of the
// two values above it.

#include <cmath>
#include <cstdlib>

#include "core/Hilfsfunktionen.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/VKANachweise.h"
#include "report/vka/VKAText.h"

namespace {

using Art = TNachweisZeile::Art;
using formelsatz::Auslastungszahl;
using formelsatz::Blanks;

std::string R(float v, int32_t n) { return Runden(v, n); }

float Hoehe(const TPdfDokument& Dok, const TVKAKontext& K) {
  return (ZugVorhanden(K.F) ? 8.25f : 4.0f) * Dok.zh;
}

// The index of the first entry equal to the largest one; 0 when none is.
int32_t ErsterGroesster(const std::vector<float>& v) {
  float m = 0;
  bool gesetzt = false;
  for (const float x : v) {
    if (!gesetzt || x > m) m = x;
    gesetzt = true;
  }
  const int32_t i = IndexOf(v, m);
  return i < 0 ? 0 : i;
}

// The five rows of a steel proof with a characteristic resistance Rk (kN or
// Nm) and partial factor g; Einheit " kN" or " Nm". Row 1's value and remark
// are the caller's.
TNachweisTabelle Tabelle(const TFormelKopf& kopf, const std::string& Last,
                         const std::string& LastAnmerkung, const std::string& RkText,
                         const std::string& RdText, float g, const std::string& Quelle,
                         float Auslastung) {
  TNachweisTabelle t;
  t.Kopf = kopf;
  t.Auslastung = Auslastung;
  const std::string& B = kopf.Buchstabe;
  const int32_t blanks = kopf.Buchstabe == "M" ? 11 : 8;
  const std::string gText = R(g, 2);
  t.Zeilen.push_back(
      {Art::Wert, B, kopf.LastOben, kopf.LastUnten, Last, "", "", "", "", LastAnmerkung});
  t.Zeilen.push_back({Art::Wert, B, "", kopf.RkIndex, RkText, "", "", "", "", Quelle});
  t.Zeilen.push_back({Art::Gamma, "g", "", kopf.GammaIndex, gText, "", "", "", "", Quelle});
  t.Zeilen.push_back({Art::Widerstand, B, "", kopf.RdIndex, RdText, B + Blanks(blanks),
                      "g" + Blanks(blanks), RkText, gText, ""});
  t.Zeilen.push_back({Art::Auslastung, std::string(TPdfDokument::_beta), "", "N",
                      Auslastungszahl(Auslastung), B + Blanks(blanks), B + Blanks(blanks), Last,
                      RdText, ""});
  return t;
}

// Title, relation, and either the rows or the sentence that no tension load
// exists; Fussnote (0 for none) at the page foot when the rows end below
// FussnoteAb mm.
void Block(TPdfDokument& Dok, PdfWriter& QP, const TSchieneFertigteil& F, float& j,
           const char* Nummer, int32_t TitelId, const TFormelKopf& kopf,
           const TNachweisTabelle* tabelle, int32_t Fussnote, float FussnoteAb) {
  BlockTitel(Dok, QP, Nummer, TitelId, j);
  FormelKopf(Dok, QP, kopf, j);
  if (tabelle == nullptr) {
    EntfaelltSatz(Dok, QP, KeineZugSatz(F), j);
    j += Dok.zh;
  } else {
    NachweisZeilenDrucken(Dok, QP, *tabelle, j);
    if (Fussnote != 0 && j > FussnoteAb) {
      Dok.SchriftartsetzenNeu(QP, 2);
      QP.DrawText(Dok.tabs.at(1), 271.5, VKAText(Fussnote));
    }
  }
  j += 0.5f * Dok.zh;
}

// Where the stud of 5.1 and 5.2 has its largest tension: "{Anker s bei
// Laststellung* = x mm}".
std::string BolzenAnmerkung(const TSchieneFertigteil& F) {
  const TAnkerschiene& vka = F.VKA;
  const int32_t s = ErsterGroesster(vka.BolzenMaxZuglast);
  float pos = F.Schraubenraster.empty() ? 0.0f : F.Schraubenraster[0];
  if (vka.GetJustierung() && static_cast<std::size_t>(s) < vka.BolzenMaxZuglastID.size()) {
    pos = static_cast<float>(vka.BolzenMaxZuglastID[static_cast<std::size_t>(s)]) *
              vka.GetSchrittweite() +
          vka.GetBolzenEndAbstand();
  }
  return "{" + VKAText(3305) + std::to_string(s + 1) + VKAText(3306) + R(pos, 0) + " mm}";
}

TFormelKopf Kopf(const char* Oben, const char* Rd, const char* Rk, const char* G, float dg,
                 int32_t NennerBlanks) {
  TFormelKopf k;
  k.LastOben = Oben;
  k.RdIndex = Rd;
  k.RkIndex = Rk;
  k.GammaIndex = G;
  k.dg = dg;
  k.NennerBlanks = NennerBlanks;
  return k;
}

// 5.1 and 5.2: the most loaded stud against the anchor's or the
// connection's resistance.
void BolzenBlock(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j,
                 bool Verbindung) {
  const TAnkerschiene& vka = K.F.VKA;
  const TFormelKopf kopf = Verbindung ? Kopf("a", "Rd,s,c", "Rk,s,c", "Ms,ca", 3.5f, 6)
                                      : Kopf("a", "Rd,s,a", "Rk,s,a", "Ms", 5, 3);
  const float Rk = Verbindung ? vka.GetCharakteristischer_Widerstand_Verbindung()
                              : vka.GetCharakteristischer_Widerstand_Stahlversagen_Anker();
  const float g =
      Verbindung ? TAnkerschiene::GammaVerbindungZug : TAnkerschiene::GammaStahlAnkerZug;
  const char* nummer = Verbindung ? "5.2" : "5.1";
  const int32_t titel = Verbindung ? 3206 : 3205;
  if (!ZugVorhanden(K.F)) {
    Block(Dok, QP, K.F, j, nummer, titel, kopf, nullptr, 0, 0);
    return;
  }
  const TNachweisTabelle t =
      Tabelle(kopf, R(vka.MaxBolzenZuglast(), 2) + " kN", BolzenAnmerkung(K.F), R(Rk, 2) + " kN",
              R(Rk / g, 2) + " kN", g, ETAReferenz(3307), K.E.Zug[Verbindung ? 1 : 0]);
  Block(Dok, QP, K.F, j, nummer, titel, kopf, &t, Verbindung ? 3308 : 0, 0);
}

}  // namespace

void Nachweis_5_1_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  BolzenBlock(Dok, QP, K, j, false);
}

void Nachweis_5_2_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  BolzenBlock(Dok, QP, K, j, true);
}

void Nachweis_5_4_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  const TFormelKopf kopf = Kopf("cb", "Rd,s", "Rk,s", "Ms", 4, 5);
  if (!ZugVorhanden(F)) {
    Block(Dok, QP, K.F, j, "5.4", 3208, kopf, nullptr, 0, 0);
    return;
  }
  const std::string& name = F.VKA.GetName();
  const float Rk = F.VTR.Charakteristischer_Widerstand_Zug(name);
  const float g = F.VTR.Teilsicherheitsbeiwert_Zug();
  const int32_t schraube = ErsterGroesster(F.ZugLast) + 1;
  const TNachweisTabelle t =
      Tabelle(kopf, R(GroessteZugLast(F), 2) + " kN",
              "{" + VKAText(3316) + " " + std::to_string(schraube) + "}", R(Rk, 2) + " kN",
              R(Rk / g, 2) + " kN", g, ETAReferenz(3317), K.E.Zug[3]);
  Block(Dok, QP, K.F, j, "5.4", 3208, kopf, &t, 0, 0);
}

void Nachweis_5_5_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  TFormelKopf kopf = Kopf("ch", "Rd,s,flex", "Rk,s,flex", "Ms,flex", 4, 8);
  kopf.Buchstabe = "M";
  kopf.dx = 3;
  kopf.ZaehlerBlanks = 11;
  kopf.GleichDx = 2;
  if (!ZugVorhanden(F)) {
    Block(Dok, QP, K.F, j, "5.5", 3209, kopf, nullptr, 0, 0);
    return;
  }
  const TAnkerschiene& vka = F.VKA;
  float pos = 0;
  int32_t id = 0;
  const float M = vka.Maxbelastung_Schienenfeld(F.ZugLast, F.Schraubenraster, pos, id);
  // The load position measured from the channel's start, moved by whole stud
  // spacings to lie at or after the first stud (a spacing of 0 moves nothing).
  const std::vector<float>& raster = vka.GetBolzenraster();
  const float s = raster.size() > 1 ? raster[1] : 0.0f;
  const float e = raster.empty() ? 0.0f : raster[0];
  const float abstand = static_cast<float>(FelderVorErstemBolzen(pos, s)) * s + pos + e;
  const float Rk = vka.GetCharakteristischer_Biegewiderstand_Zug();
  const float g = TAnkerschiene::GammaBiegung;
  TNachweisTabelle t =
      Tabelle(kopf, R(M, 1) + " Nm",
              "{" + VKAText(3320) + " = " + R(abstand, 0) + " mm, " + VKAText(3321) + " " +
                  std::to_string(id + 1) + "}",
              R(Rk, 0) + " Nm", R(Rk / g, 1) + " Nm", g, ETAReferenz(3307), K.E.Zug[4]);
  t.e1 = 5;
  t.e2 = 10;
  Block(Dok, QP, K.F, j, "5.5", 3209, kopf, &t, 3323, 200);
}

float Nachweis_5_1_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) { return Hoehe(Dok, K); }
float Nachweis_5_2_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) { return Hoehe(Dok, K); }
float Nachweis_5_4_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) { return Hoehe(Dok, K); }
float Nachweis_5_5_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) { return Hoehe(Dok, K); }

std::vector<TNachweisBlock> Bloecke_5_Stahl() {
  return {
      {1, "5.1", nullptr, &Nachweis_5_1_Block_L, &Nachweis_5_1_Block, 2},
      {2, "5.2", nullptr, &Nachweis_5_2_Block_L, &Nachweis_5_2_Block, 3},
      {4, "5.4", nullptr, &Nachweis_5_4_Block_L, &Nachweis_5_4_Block, 5},
      {5, "5.5", nullptr, &Nachweis_5_5_Block_L, &Nachweis_5_5_Block, 6},
  };
}
