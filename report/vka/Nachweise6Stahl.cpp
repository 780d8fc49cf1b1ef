// Steel failure under shear: proof blocks 6.1 (channel bolt), 6.2 (anchor),
// 6.3 (connection anchor / channel), 6.4 (local flexure of the channel lips)
// and 6.5 (channel bolt with lever arm). 6.1 to 6.4 apply to a screw without
// lever arm, 6.5 to one with a lever arm; without a shear load each block
// prints the sentence that none acts. The utilisations are the model's (the
// check sequence TVKAErgebnis); design resistances are the printed quotients
// of the values above them.

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/NachweiseQuer.h"
#include "report/vka/QuerSatz.h"
#include "report/vka/VKAText.h"

using namespace quersatz;

namespace {

bool MitHebel(const TVKAKontext& K) { return K.F.VTR.GetHebelarm() != 0; }

// 6.1 to 6.4 need a screw without lever arm, 6.5 one with.
bool Anwendbar(const TVKAKontext& K, bool BrauchtHebel) {
  return QuerVorhanden(K.F) && MitHebel(K) == BrauchtHebel;
}

// Title and relation, and when the proof does not apply its sentence with
// the closing half line; returns whether the rows follow. Box3zh: the title
// is a text box that may wrap (j moves by 3 zh instead of 1).
bool Kopf(const TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j,
          const std::string& Nummer, int32_t TitelId, const TFormel& Beziehung, bool Box3zh,
          bool BrauchtHebel) {
  if (Box3zh) {
    TitelBox(Dok, QP, j, Nummer, TitelId);
    j += 3 * Dok.zh;
  } else {
    Titel(Dok, QP, j, Nummer, TitelId);
    j += Dok.zh;
  }
  Kasten(Dok, QP, j, Beziehung, Dok.kw, Dok.zh + 1);
  j += 1.5f * Dok.zh;
  int32_t satz = 0;
  if (!QuerVorhanden(K.F)) {
    satz = 3400;
  } else if (MitHebel(K) != BrauchtHebel) {
    // 6.1 to 6.4 are not required because a lever arm acts (the screw is
    // checked by 6.5), 6.5 because none does.
    satz = BrauchtHebel ? 3402 : 9650;
  }
  if (satz == 0) return true;
  EntfaelltSatz(Dok, QP, satz, j);
  j += Dok.zh + 0.5f * Dok.zh;
  return false;
}

// The index of the first entry equal to the largest one (a NaN entry counts
// as the largest); 0 for an empty list.
int32_t ErsterGroesster(const std::vector<float>& v) {
  int32_t id = 0;
  for (std::size_t i = 1; i < v.size(); ++i) {
    const float g = v[static_cast<std::size_t>(id)];
    if (std::isnan(g)) break;
    if (v[i] > g || std::isnan(v[i])) id = static_cast<int32_t>(i);
  }
  return id;
}

std::string SchraubenReferenz(int32_t Slot) {
  return "{" + VKAText(3316) + std::to_string(Slot + 1) + "}";
}

// The five rows of a steel proof: action, characteristic resistance,
// partial factor, design resistance, utilisation.
struct TStahl {
  std::string Oben;       // superscript of the action ("cb", "a")
  std::string Rk, G, Rd;  // indices
  std::string Last, LastRef;
  std::string RkText, RkRef;
  std::string gText, gRef;
  std::string RdText;
  float Auslastung = 0;
};

void StahlZeilen(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TStahl& s) {
  TZeile z;
  z.Symbol = Sym("V", "Ed", s.Oben);
  z.Ausdruck = {Tx(s.Last)};
  z.Referenz = s.LastRef;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("V", s.Rk);
  z.Ausdruck = {Tx(s.RkText)};
  z.Referenz = s.RkRef;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = GrSym("g", s.G);
  z.Ausdruck = {Tx(s.gText)};
  z.Referenz = s.gRef;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("V", s.Rd);
  z.Ausdruck = {Br(Sym("V", s.Rk), GrSym("g", s.G))};
  z.Werte = {Br({Tx(s.RkText)}, {Tx(s.gText)})};
  z.Ergebnis = {Tx(s.RdText)};
  Zeile(Dok, QP, j, z);
  j += 1.25f * Dok.zh;
  AuslastungsZeile(Dok, QP, j, "V", {Br(Sym("V", "Ed", s.Oben), Sym("V", s.Rd))},
                   {Br({Tx(s.Last)}, {Tx(s.RdText)})}, s.Auslastung);
  j += Dok.zh;
}

float Hoehe61(const TPdfDokument& Dok, const TVKAKontext& K, float Kopf) {
  return (Kopf + (Anwendbar(K, false) ? 5.25f : 1.0f)) * Dok.zh;
}

}  // namespace

// --- 6.1 ------------------------------------------------------------------------------------

void Nachweis_6_1_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  if (!Kopf(Dok, QP, K, j, "6.1", 3231, Beziehung("V", "Ed", "cb", "Rd,s,s", "Rk,s", "Ms"), false,
            false)) {
    return;
  }
  const std::string& name = F.VKA.GetName();
  const float Rk = F.VTR.Charakteristischer_Widerstand_Quer(name);
  const float g = F.VTR.Teilsicherheitsbeiwert_Quer();
  TStahl s;
  s.Oben = "cb";
  s.Rk = "Rk,s";
  s.G = "Ms";
  s.Rd = "Rd,s";
  s.Last = kN(GroessteQuerLast(F));
  s.LastRef = SchraubenReferenz(ErsterGroesster(F.QuerLast));
  // The characteristic value is printed with one decimal and the fraction
  // below shows that printed value.
  s.RkText = kN(Rk, 1);
  s.RkRef = ETAReferenz(3401);
  s.gText = R(g, 2);
  s.gRef = s.RkRef;
  s.RdText = kN(Rk / g);
  s.Auslastung = K.E.Quer[1];
  StahlZeilen(Dok, QP, j, s);
  j += 0.5f * Dok.zh;
}

float Nachweis_6_1_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return Hoehe61(Dok, K, 3);
}

// --- 6.2 and 6.3 ---------------------------------------------------------------------------------

namespace {

void AnkerBlock(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j, bool Verbindung) {
  const TSchieneFertigteil& F = K.F;
  const char* nummer = Verbindung ? "6.3" : "6.2";
  const std::string Rd = Verbindung ? "Rd,s,c" : "Rd,s,a";
  const std::string Rk = Verbindung ? "Rk,s,c" : "Rk,s,a";
  const std::string G = Verbindung ? "Ms,ca" : "Ms,a";
  if (!Kopf(Dok, QP, K, j, nummer, Verbindung ? 3233 : 3232, Beziehung("V", "Ed", "a", Rd, Rk, G),
            Verbindung, false)) {
    return;
  }
  const TAnkerschiene& vka = F.VKA;
  const float rk = Verbindung
                       ? vka.Querlast_Stahlversagen_Anker_Schiene_Charakteristischer_Widerstand()
                       : vka.Querlast_Stahlversagen_Anker_Charakteristischer_Widerstand();
  const float g = Verbindung
                      ? TAnkerschiene::Querlast_Stahlversagen_Anker_Schiene_Teilsicherheitsbeiwert()
                      : TAnkerschiene::Querlast_Stahlversagen_Anker_Teilsicherheitsbeiwert();
  TStahl s;
  s.Oben = "a";
  s.Rk = Rk;
  s.G = G;
  s.Rd = Rd;
  // The most loaded anchor; the reference names the screw with the largest
  // shear load.
  s.Last = kN(vka.MaxBolzenQuerlast());
  s.LastRef = SchraubenReferenz(ErsterGroesster(F.QuerLast));
  s.RkText = kN(rk);
  s.RkRef = ETAReferenz(3405);
  s.gText = R(g, 2);
  s.gRef = s.RkRef;
  s.RdText = kN(rk / g);
  s.Auslastung = K.E.Quer[Verbindung ? 3 : 2];
  StahlZeilen(Dok, QP, j, s);
  j += 0.5f * Dok.zh;
}

}  // namespace

void Nachweis_6_2_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  AnkerBlock(Dok, QP, K, j, false);
}

void Nachweis_6_3_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  AnkerBlock(Dok, QP, K, j, true);
}

float Nachweis_6_2_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return Hoehe61(Dok, K, 3);
}

float Nachweis_6_3_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  return Hoehe61(Dok, K, 5);
}

// --- 6.4 ---------------------------------------------------------------------------------------

namespace {

// The governing screw of the lips and its spacings.
struct TLippe {
  int32_t ID = 0;
  int32_t n = 0;                       // entries of the screw layout
  float L = 0;                         // spacing to the screw before (ID > 0)
  float R = 0;                         // spacing to the screw after (ID < n - 1)
  float sl = 0;                        // s_l,V
  bool links = false, rechts = false;  // the reduction rows printed (ID < n - 1)
};

TLippe Lippe(const TVKAKontext& K) {
  const TSchieneFertigteil& F = K.F;
  TLippe l;
  int32_t id = 0;
  F.VKA.Aufbiegen_Quer_Relevant(F.Schraubenraster, F.QuerLast, F.VTR.GetHebelarm(), id);
  l.n = static_cast<int32_t>(F.Schraubenraster.size());
  l.ID = Slot(F.Schraubenraster, id);
  l.L = l.ID > 0 ? Eintrag(F.Schraubenraster, l.ID) : 0.0f;
  l.R = l.ID < l.n - 1 ? Eintrag(F.Schraubenraster, l.ID + 1) : 0.0f;
  l.sl = F.VKA.GetSchraubenAbstand_Aufbiegen();
  if (l.ID < l.n - 1) {
    l.links = l.ID > 0 && l.L < l.sl;
    l.rechts = l.R > 0 && l.R < l.sl;
  }
  return l;
}

bool Reduziert(float s, float sl) { return s > 0 && s < sl; }

// Rows of the spacing psi_l,V = 0,5 * (1 + s / s_l,V) with the numbers.
TZeile PsiZeile(const std::string& Seite, float s, float sl, float psi) {
  TZeile z;
  z.Symbol = GrSym("y", "l,V," + Seite);
  z.Ausdruck = {Tx(Zahl("0,5") + " * (1 + "), Br({Tx(mm(s))}, {Tx(mm(sl))}), Tx(")")};
  z.Werte = {Tx(R(psi, 2))};
  z.d1 = 20;
  return z;
}

}  // namespace

void Nachweis_6_4_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  const float start = j;
  if (!Kopf(Dok, QP, K, j, "6.4", 3234, Beziehung("V", "Ed", "cb", "Rd,s,l", "Rk,s,l", "Ms,l"),
            false, false)) {
    return;
  }
  const TAnkerschiene& vka = F.VKA;
  const TLippe l = Lippe(K);
  const float V0 = vka.GetCharakteristischer_Widerstand_Aufbiegen_Quer();
  const std::string last = kN(Eintrag(F.QuerLast, l.ID));
  const std::string eta = ETAReferenz(3405);

  // Definitions of Eq. (7.72) and (7.73).
  std::string lippen = VKAText(3312);
  while (!lippen.empty() && lippen.back() == ' ') lippen.pop_back();
  TZeile z;
  z.Symbol = Sym("V", "Ed", "cb");
  z.Ausdruck = {Tx(last)};
  z.Referenz = "{" + lippen + " " + std::to_string(l.ID + 1) + "}";
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("V", "Rk,s,l");
  z.Ausdruck = Sym("V", "Rk,s,l", "0") + " * " + GrSym("y", "l,V");
  z.Referenz = EN("Gl.(7.72)");
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("V", "Rk,s,l", "0");
  z.Ausdruck = {Tx(kN(V0))};
  z.Referenz = eta;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = GrSym("y", "l,V");
  z.Ausdruck = {Tx(Zahl("0,5") + " * (1 + "), Br(Sym("s", "", "cbo"), Sym("s", "l,V")),
                Tx(") " + std::string(TPdfDokument::KleinerGleich) + " " + Zahl("1,0"))};
  z.Referenz = EN("Gl.(7.73)");
  Zeile(Dok, QP, j, z);
  j += Dok.zh;

  // The spacings that reduce the resistance (a governing screw in the last
  // slot has none to its right; its left reduction shows in the resistance).
  if (l.links || l.rechts) {
    z = TZeile{};
    z.Symbol = Sym("s", "l,V");
    z.Ausdruck = {Tx(mm(l.sl))};
    z.Referenz = eta;
    Zeile(Dok, QP, j, z);
    j += Dok.zh;
  }
  for (const bool seiteLinks : {true, false}) {
    if (seiteLinks ? !l.links : !l.rechts) continue;
    const std::string idx = seiteLinks ? "cbo,l" : "cbo,r";
    z = TZeile{};
    z.Symbol = Sym("s", idx);
    z.Ausdruck = {Tx(mm(seiteLinks ? l.L : l.R))};
    Zeile(Dok, QP, j, z);
    j += Dok.zh;
    Satz(Dok, QP, Spalte(Dok, 2), j, VKAText(seiteLinks ? 3310 : 3311),
         {IndexLuecke(idx), IndexLuecke(idx), IndexLuecke("l,V")});
    j += Dok.zh;
  }
  if (l.links) {
    Zeile(Dok, QP, j,
          PsiZeile("l", l.L, l.sl, vka.Charakteristischer_Widerstand_Aufbiegen_Quer_Faktor(l.L)));
    j += Dok.zh;
  }
  if (l.rechts) {
    Zeile(Dok, QP, j,
          PsiZeile("r", l.R, l.sl, vka.Charakteristischer_Widerstand_Aufbiegen_Quer_Faktor(l.R)));
    j += Dok.zh;
  }

  // Resistance: the spacings the model takes for this slot.
  const bool erster = l.ID == 0;
  const bool letzter = l.ID == l.n - 1;
  const float links = erster ? 0.0f : l.L;
  const float rechts = letzter ? 0.0f : (l.ID + 1 < l.n ? l.R : 0.0f);
  const float Rk = vka.Charakteristischer_Widerstand_Aufbiegen_Quer_Berechnung(links, rechts);
  const float g = TAnkerschiene::GammaAufbiegen;
  const bool zeigeL = !erster && Reduziert(l.L, l.sl);
  const bool zeigeR = !letzter && Reduziert(rechts, l.sl);
  z = TZeile{};
  z.Symbol = Sym("V", "Rk,s,l");
  if (!zeigeL && !zeigeR) {
    z.Ausdruck = {Tx(kN(Rk))};
  } else {
    std::string p = kN(V0);
    if (zeigeL) p += " * " + R(vka.Charakteristischer_Widerstand_Aufbiegen_Quer_Faktor(l.L), 2);
    if (zeigeR) p += " * " + R(vka.Charakteristischer_Widerstand_Aufbiegen_Quer_Faktor(rechts), 2);
    z.Ausdruck = {Tx(p), Tx(" = " + kN(Rk))};
  }
  z.Referenz = eta;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = GrSym("g", "Ms,l");
  z.Ausdruck = {Tx(R(g, 2))};
  z.Referenz = eta;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("V", "Rd,s,l");
  z.Ausdruck = {Br(Sym("V", "Rk,s,l"), GrSym("g", "Ms,l"))};
  z.Werte = {Br({Tx(kN(Rk))}, {Tx(R(g, 2))})};
  z.Ergebnis = {Tx(kN(Rk / g))};
  Zeile(Dok, QP, j, z);
  j += 1.25f * Dok.zh;
  AuslastungsZeile(Dok, QP, j, "V", {Br(Sym("V", "Ed", "cb"), Sym("V", "Rd,s,l"))},
                   {Br({Tx(last)}, {Tx(kN(Rk / g))})}, K.E.Quer[4]);
  j += Dok.zh;
  j += 0.5f * Dok.zh;
  // The last 1.75 zh of the height stay free.
  j = start + Nachweis_6_4_Block_L(Dok, K);
}

float Nachweis_6_4_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  if (!Anwendbar(K, false)) return 4 * Dok.zh;
  const TLippe l = Lippe(K);
  int32_t i = 1;
  if (l.links) i += 4;
  if (l.rechts) i += (i == 1) ? 4 : 3;
  return static_cast<float>(12 + i) * Dok.zh;
}

// --- 6.5 ---------------------------------------------------------------------------------------

namespace {

struct THebel {
  int32_t ID = 0;
  float NEd = 0, VEd = 0, l = 0, aM = 0, M0 = 0, NRd = 0, MRk = 0, VRkM = 0, VRks = 0;
  bool Kappe = false;  // the resistance with lever arm exceeds the one without
};

THebel Hebel(const TVKAKontext& K) {
  const TSchieneFertigteil& F = K.F;
  const THKSchraube& s = F.VTR;
  const std::string& name = F.VKA.GetName();
  THebel h;
  int32_t id = 0;
  s.Stahlversagen_Quer_Max(F.QuerLast, F.ZugLast, name, id);
  h.ID = Slot(F.QuerLast, id);
  h.NEd = Eintrag(F.ZugLast, h.ID);
  h.VEd = Eintrag(F.QuerLast, h.ID);
  h.l = s.GetHebelarm();
  h.aM = s.GetEinspanngrad();
  h.M0 = s.Charakteristischer_Biegewiderstand_Quer(name);
  h.NRd = s.Charakteristischer_Widerstand_Zug(name) / s.Teilsicherheitsbeiwert_Zug();
  // A tension at or beyond the screw's design resistance leaves no bending
  // resistance: the model gives 0, and the shear resistance with it 0.
  h.MRk = s.Charakteristischer_Biegewiderstand_Quer_Hebelarm(h.NEd, name);
  h.VRkM = s.Charakteristischer_Widerstand_Quer(name, h.NEd, karvelo::Hebelarm{h.l});
  h.VRks = s.Charakteristischer_Widerstand_Quer(name);
  h.Kappe = h.VRkM > h.VRks;
  return h;
}

}  // namespace

void Nachweis_6_5_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  if (!Kopf(Dok, QP, K, j, "6.5", 3235, Beziehung("V", "Ed", "cb", "Rd,s,M", "Rk,s,M", "Ms"), false,
            true)) {
    return;
  }
  const THebel h = Hebel(K);
  const std::string schraube = "{" + VKAText(3316) + std::to_string(h.ID + 1) + "}";

  // Eq. (7.74).
  TZeile z;
  z.Symbol = Sym("V", "Ed");
  z.Ausdruck = {Tx(kN(h.VEd))};
  z.Referenz = schraube;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("V", "Rk,s,M");
  z.Ausdruck = {Br(GrSym("a", "M") + " * " + Sym("M", "Rk,s"), {Tx("l")})};
  z.Referenz = EN("Gl.(7.74)");
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = GrSym("a", "M");
  z.Ausdruck = {Tx(R(h.aM, 1))};
  z.Referenz = "{" + VKAText(3410) + " EN 1992-4:2018 6.2.2.3}";
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = {Tx("l")};
  z.Ausdruck = {Tx(mm(h.l))};
  z.Referenz = "{" + VKAText(3411) + "}";
  Zeile(Dok, QP, j, z);
  j += Dok.zh;

  // Eq. (7.75): the bending resistance reduced by the screw's tension.
  z = TZeile{};
  z.Symbol = Sym("M", "Rk,s");
  z.Ausdruck = Sym("M", "Rk,s", "0") + " * (1 - " + Br(Sym("N", "Ed"), Sym("N", "Rd,s")) + ")";
  z.Referenz = EN("Gl.(7.75)");
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("M", "Rk,s", "0");
  z.Ausdruck = {Tx(Nm(h.M0))};
  z.Referenz = ETAReferenz(3401);
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("N", "Ed");
  z.Ausdruck = {Tx(kN(h.NEd))};
  z.Referenz = schraube;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("N", "Rd,s");
  z.Ausdruck = {Tx(kN(h.NRd))};
  z.Referenz = "{" + VKAText(3412) + "}";
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("M", "Rk,s");
  z.Ausdruck = {Tx(Nm(h.M0) + " * (1 - "), Br({Tx(kN(h.NEd))}, {Tx(kN(h.NRd))}), Tx(")")};
  z.Ergebnis = {Tx(Nm(h.MRk))};
  z.d2 = 10;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  // The moment in Nm is the same number in kNmm.
  z = TZeile{};
  z.Symbol = Sym("V", "Rk,s,M");
  z.Ausdruck = {Br({Tx(R(h.aM, 1) + " * " + R(h.MRk, 2) + " kNmm")}, {Tx(mm(h.l))})};
  z.Werte = {Tx(kN(h.VRkM))};
  z.d1 = 18;
  Zeile(Dok, QP, j, z);
  j += Dok.zh;

  // The resistance with lever arm is at most the one without (the table
  // value).
  float VRk = h.VRkM;
  if (h.Kappe) {
    VRk = h.VRks;
    z = TZeile{};
    z.Symbol = Sym("V", "Rk,s,M");
    z.Ausdruck = Sym("V", "Rk,s") + (" = " + kN(h.VRks));
    z.Referenz = "{" + VKAText(3413) + "}";
    Zeile(Dok, QP, j, z);
    j += Dok.zh;
  }

  const float g = F.VTR.Teilsicherheitsbeiwert_Quer();
  z = TZeile{};
  z.Symbol = GrSym("g", "Ms");
  z.Ausdruck = {Tx(R(g, 2))};
  z.Referenz = ETAReferenz(3401);
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  z = TZeile{};
  z.Symbol = Sym("V", "Rd,s,M");
  z.Ausdruck = {Br(Sym("V", "Rk,s,M"), GrSym("g", "Ms"))};
  z.Werte = {Br({Tx(kN(VRk))}, {Tx(R(g, 2))})};
  z.Ergebnis = {Tx(kN(VRk / g))};
  Zeile(Dok, QP, j, z);
  j += Dok.zh;
  AuslastungsZeile(Dok, QP, j, "V", {Br(Sym("V", "Ed"), Sym("V", "Rd,s,M"))},
                   {Br({Tx(kN(h.VEd))}, {Tx(kN(VRk / g))})}, K.E.Quer[5]);
  j += Dok.zh;
  j += 0.5f * Dok.zh;
}

float Nachweis_6_5_Block_L(const TPdfDokument& Dok, const TVKAKontext& K) {
  if (!Anwendbar(K, true)) return 4 * Dok.zh;
  return (Hebel(K).Kappe ? 17.0f : 16.0f) * Dok.zh;
}
