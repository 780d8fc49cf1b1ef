// Proofs 6.8 and 6.9, the supplementary reinforcement under shear: 6.8
// steel failure and 6.9 anchorage failure, each in its short form (the
// relation and one status sentence) or in its full form wherever the model
// evaluates it (shear bars and a shear load): a proof the summary counts is
// printed with its formula and values. The full form shows the
// bond resistance as the model computes it: the legs of the shear bars with
// the bars' own diameter d_s, a = tan 35° (0,75 h_ef - d_h / 2), the
// minimum anchorage l_1 >= 4 d_s (10 d_s without transverse reinforcement)
// with the true relation (a length that falls short fails the proof on its
// own line, beside which the utilisation prints the quotient the numbers
// give), and the tension N_Ed,re in the bars from the model's lever arm z.

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/NachweiseQuer.h"
#include "report/vka/QuerSatz.h"
#include "report/vka/VKAText.h"

using namespace quersatz;

namespace {

const std::string kKleiner(TPdfDokument::KleinerGleich);
const std::string kGroesser(TPdfDokument::GroeszerGleich);

TFormel T(const std::string& s) { return {Tx(s)}; }

// The status sentence of the short forms: no shear reinforcement (the bars
// both checks of the model rest on; a diameter without it is none), no
// shear load, or in preparation.
int32_t Status(const TSchieneFertigteil& F) {
  if (!F.GetQuerbewehrung() || F.GetBewehrung_Durchmesser() == 0) return 3380;
  if (!QuerVorhanden(F)) return 3400;
  return 3353;
}

TFormel Last() { return Sym("N", "Ed,re", "a"); }

// The title and the relation on its box, Laenge mm long.
void Kopf(TPdfDokument& Dok, PdfWriter& QP, float& j, const char* Nummer, int32_t TitelId,
          const TFormel& Formel, float Laenge) {
  Titel(Dok, QP, j, Nummer, TitelId);
  j += Dok.zh;
  Kasten(Dok, QP, j, Formel, Laenge, Dok.zh + 1);
  j += 1.5f * Dok.zh;
}

void Kurzform(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j, const char* Nummer,
              int32_t TitelId, const TFormel& Formel, float Laenge) {
  Kopf(Dok, QP, j, Nummer, TitelId, Formel, Laenge);
  EntfaelltSatz(Dok, QP, Status(K.F), j);
  j += 1.5f * Dok.zh;
}

// The tension in the bars from the shear load and the lever arm, and the
// lever arm: at most 0,85 (h - e_s), 2 h_ef and, with an edge on the side
// the shear acts towards, 2 c_1,1 (2 c_1,2 for a shear acting the other
// way). The second line stands Abstand below the first; j ends one line
// below it.
void Hebelarm(TPdfDokument& Dok, PdfWriter& QP, const TSchieneFertigteil& F, float& j,
              float Abstand) {
  const float es = F.Querlast_Stahlversagen_Zusatzbewehrung_AbstandWirkungslinie();
  const float z = F.Querlast_Stahlversagen_Zusatzbewehrung_Resthoehe_reduziert();
  TZeile r;
  r.Symbol = Sym("N", "Ed,re");
  r.Ausdruck = T("(") + Br(Sym("e", "s"), T("z")) + " + 1) * " + Sym("V", "Ed");
  r.Werte = T("(") + Br(T(mm(es)), T(mm(z))) + (" + 1) * " + kN(GroessteQuerLast(F)));
  r.Ergebnis = T(kN(F.Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung()));
  Zeile(Dok, QP, j, r);
  j += Abstand;
  TFormel zFormel =
      T("min {" + Zahl("0,85") + " * (h - ") + Sym("e", "s") + "); 2 * " + Sym("h", "ef");
  // The bound of the edge the shear acts towards (the model's c1).
  const float rand = F.Randabstand_c1_Quer();
  if (rand > 0) {
    const bool c11 = rand == F.GetRandabstand_c_11();
    zFormel = zFormel + "; 2 * " + Sym("c", c11 ? "1,1" : "1,2");
  }
  r = TZeile{};
  r.Symbol = T("z");
  r.Ausdruck = zFormel + "}";
  r.Werte = T(mm(z));
  Zeile(Dok, QP, j, r);
  j += Dok.zh;
}

TFormel Beziehung69() { return Last() + Ab(1.5f) + kKleiner + Ab(1.5f) + Sym("N", "Rd,a"); }

}  // namespace

TFormel Beziehung68() {
  return Last() + Ab(1.5f) + kKleiner + Ab(1.5f) + Sym("N", "Rd,re") + " = " +
         Br(Sym("N", "Rk,re"), GrSym("g", "Ms,re"));
}

void Nachweis_6_8_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  Kurzform(Dok, QP, K, j, "6.8", 3238, Beziehung68(), Dok.kw);
}

bool Nachweis_6_8_Voll(const TVKAKontext& K) { return K.E.Quer[8] != 0; }

float Nachweis_6_8_Block1_L(const TPdfDokument& Dok, const TVKAKontext&) { return 11.75f * Dok.zh; }

void Nachweis_6_8_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  const float start = j;
  Kopf(Dok, QP, j, "6.8", 3238, Beziehung68(), Dok.kw);
  const float NEd = F.Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung();
  const float k = F.Querlast_Stahlversagen_Zusatzbewehrung_Effizientzfaktor();
  const float As = F.Bewehrung_Querschnitt();
  const int32_t n = F.GetBewehrung_Anzahl();
  const float fyk = static_cast<float>(F.GetBewehrung_Streckgrenze());
  const float NRk = F.Charakteristischer_Widerstand_Querlast_Stahlversagen_Zusatzbewehrung();
  const float g = F.Querlast_Stahlversagen_Zusatzbewehrung_Teilsicherheitsbeiwert();
  const float NRd = F.Querlast_Stahlversagen_Rueckhaengebewehrung();

  Hebelarm(Dok, QP, F, j, 1.25f * Dok.zh);
  // The steel of the bars: k = 1,0 with transverse reinforcement, else 0,5.
  TZeile r;
  r.Symbol = Sym("N", "Rk,re");
  r.Ausdruck = T("k * n * ") + Sym("A", "s,re") + " * " + Sym("f", "yk,re");
  r.Werte = T(R(k, 1) + " * " + std::to_string(n) + " * " + R(As, 1) + " mm\u00B2 * " + R(fyk, 0) +
              " N/mm\u00B2");
  r.Ergebnis = T(kN(NRk));
  Zeile(Dok, QP, j, r);
  j += Dok.zh;
  r = TZeile{};
  r.Symbol = GrSym("g", "Ms,re");
  r.Ausdruck = T(R(g, 2));
  Zeile(Dok, QP, j, r);
  j += Dok.zh;
  r = TZeile{};
  r.Symbol = Sym("N", "Rd,re");
  r.Ausdruck = {Br(Sym("N", "Rk,re"), GrSym("g", "Ms,re"))};
  r.Werte = {Br(T(kN(NRk)), T(R(g, 2)))};
  r.Ergebnis = T(kN(NRd));
  Zeile(Dok, QP, j, r);
  j += 1.5f * Dok.zh;
  AuslastungsZeile(Dok, QP, j, "N", {Br(Last(), Sym("N", "Rd,re"))}, {Br(T(kN(NEd)), T(kN(NRd)))},
                   K.E.Quer[8], 0, 10);
  j = start + Nachweis_6_8_Block1_L(Dok, K);
}

void Nachweis_6_9_Block(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  Kurzform(Dok, QP, K, j, "6.9", 3239, Beziehung69(), 37);
}

float Nachweis_6_8_Block_L(const TPdfDokument& Dok, const TVKAKontext&) { return 4 * Dok.zh; }
float Nachweis_6_9_Block_L(const TPdfDokument& Dok, const TVKAKontext&) { return 4 * Dok.zh; }

bool Nachweis_6_9_Voll(const TVKAKontext& K) { return K.E.Quer[9] != 0; }

void Nachweis_6_9_Block1(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, float& j) {
  const TSchieneFertigteil& F = K.F;
  const float start = j;
  Kopf(Dok, QP, j, "6.9", 3239, Beziehung69(), 37);
  if (!QuerVorhanden(F)) {
    EntfaelltSatz(Dok, QP, 3400, j);
    j = start + Nachweis_6_9_Block1_L(Dok, K);
    return;
  }
  const TAnkerschiene& vka = F.VKA;
  const float NEd = F.Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung();
  const float ds = static_cast<float>(F.GetBewehrung_Durchmesser());
  const float dh = vka.KB.GetKopfDurchmesser();
  const float hef = vka.GetMinEffektiveVerankerungstiefe();
  const float hch = vka.GetHoehe();
  const float a = F.Querlast_Verbundversagen_Zusatzbewehrung_a();
  const float l1 = F.Querlast_Verbundversagen_Zusatzbewehrung_Einbindetiefe();
  const float NRd = F.Charakteristischer_Widerstand_Querlast_Verbundversagen_Zusatzbewehrung();
  const std::string eta722 = EN("7.2.1.2(2)d");

  Hebelarm(Dok, QP, F, j, Dok.zh);

  // The bond resistance of the legs.
  TZeile r;
  r.Symbol = Sym("N", "Rd,a");
  r.Ausdruck = T(std::string(TPdfDokument::Summe) + " ") + Sym("N", "Rd,a,i");
  r.Referenz = EN("Gl. (7.32)");
  Zeile(Dok, QP, j, r);
  j += Dok.zh;
  r = TZeile{};
  r.Symbol = Sym("N", "Rd,a,i");
  r.Ausdruck =
      TFormel{Br(Sym("l", "1") + " * " + Gr("p") + " * " + Sym("d", "s") + " * " + Sym("f", "bd"),
                 GrSym("a", "1") + " * " + GrSym("a", "2"))} +
      (" " + kKleiner + " ") +
      Br(Sym("A", "s,re") + " * " + Sym("f", "yk,re"), GrSym("g", "Ms,re"));
  r.Referenz = EN("Gl. (7.33)");
  Zeile(Dok, QP, j, r);
  j += Dok.zh;
  r = TZeile{};
  r.Symbol = Sym("l", "1");
  r.Ausdruck = Sym("h", "ef") + " - " + Sym("h", "ch") + " - a";
  r.Referenz = eta722;
  Zeile(Dok, QP, j, r);
  j += Dok.zh;
  r = TZeile{};
  r.Symbol = T("a");
  r.Ausdruck = T("(tan 35\u00B0) * (" + Zahl("0,75") + " * ") + Sym("h", "ef") + " - " +
               Br(Sym("d", "h"), T("2")) + ")";
  r.Referenz = eta722;
  Zeile(Dok, QP, j, r);
  j += Dok.zh;
  r = TZeile{};
  r.Symbol = Sym("d", "h");
  r.Ausdruck = T(mm(dh));
  Zeile(Dok, QP, j, r);
  j += Dok.zh;
  r = TZeile{};
  r.Symbol = Sym("h", "ef");
  r.Ausdruck = T(mm(hef));
  r.Referenz = ETAReferenz(3326);
  Zeile(Dok, QP, j, r);
  j += Dok.zh;
  r = TZeile{};
  r.Symbol = T("a");
  r.Ausdruck = T("(tan 35\u00B0) * (" + Zahl("0,75") + " * " + mm(hef) + " - ") +
               Br(T(mm(dh)), T("2")) + (") = " + mm(a, 2));
  r.Referenz = ETAReferenz(3406);
  Zeile(Dok, QP, j, r);
  j += Dok.zh;
  r = TZeile{};
  r.Symbol = Sym("l", "1");
  // Without transverse reinforcement the bars are not anchored: l_1 is 0.
  r.Ausdruck = F.GetQuerbewehrung()
                   ? T(mm(hef) + " - " + mm(hch) + " - " + mm(a, 2) + " = " + mm(l1, 2))
                   : T(mm(l1, 2));
  Zeile(Dok, QP, j, r);
  j += Dok.zh;
  // The minimum inside the breakout body and the true relation: "<" where
  // l_1 falls short, and this line carries the failure of the proof with
  // its mark.
  const std::string k = F.GetQuerbewehrung() ? "4" : "10";
  const bool verankert = F.Querlast_Verbundversagen_Zusatzbewehrung_EinbindetiefeAusreichend();
  const std::string relation = verankert ? kGroesser : "<";
  r = TZeile{};
  if (!verankert) r.Marke = K.E.Quer[9];
  r.Symbol = Sym("l", "1");
  r.Ausdruck = T(mm(l1, 2) + "  " + relation + "  " + k + " * ") + Sym("d", "s") +
               (" = " + k + " * " + mm(ds) + " = " +
                mm(F.Querlast_Verbundversagen_Zusatzbewehrung_MindestEinbindetiefe(), 1));
  r.Referenz = eta722;
  Zeile(Dok, QP, j, r);
  j += Dok.zh;

  // Bond strength.
  r = TZeile{};
  r.Symbol = Sym("f", "bd");
  r.Ausdruck =
      T(Zahl("2,25") + " * ") + GrSym("h", "1") + " * " + GrSym("h", "2") + " * " + Sym("f", "ctd");
  r.Referenz = "{EN 1992-1-1.2004, 8.4.2}";
  Zeile(Dok, QP, j, r);
  j += Dok.zh;
  r = TZeile{};
  r.Symbol = Sym("f", "ctd");
  r.Ausdruck = {Br(GrSym("a", "ct") + " * " + Sym("f", "ctk,0,05"), GrSym("g", "c"))};
  Zeile(Dok, QP, j, r);
  j += Dok.zh;
  struct W {
    TFormel Symbol;
    std::string Wert;
    std::string Referenz;
  };
  const std::vector<W> werte = {
      {GrSym("a", "ct"), R(F.Verbundversagen_Rueckhaengebewehrung_Langzeitauswirkungen(), 1), ""},
      {Sym("f", "ctk,0,05"), R(F.Beton.DruckWert_005(), 2) + " N/mm\u00B2",
       "{EN 1992-1-1.2004, Tabelle 3.1}"},
      {GrSym("g", "c"), R(F.Beton.Sicherheitsbeiwert(), 1),
       "{EN 1992-1-1.2004, 2.4.2.4, Tabelle 2.1N}"},
      {GrSym("h", "1"), R(F.Verbundversagen_Rueckhaengebewehrung_Verbundbedingung(), 1),
       "{EN 1992-1-1.2004, 8.4.2}"},
      {GrSym("h", "2"),
       R(F.Verbundversagen_Rueckhaengebewehrung_BeruecksichtigungStabdurchmesser(), 1), ""},
      {GrSym("a", "1"), R(F.Verbundversagen_Rueckhaengebewehrung_EinflussStabform(), 1),
       "{EN 1992-1-1.2004, Tabelle 8.2}"},
      {GrSym("a", "2"), R(F.Verbundversagen_Rueckhaengebewehrung_EinflussBetondeckung(), 1), ""},
  };
  for (const W& w : werte) {
    r = TZeile{};
    r.Symbol = w.Symbol;
    r.Ausdruck = T(w.Wert);
    r.Referenz = w.Referenz;
    Zeile(Dok, QP, j, r);
    j += Dok.zh;
  }

  // Resistance and utilisation.
  r = TZeile{};
  r.Symbol = Sym("N", "Rd,a");
  r.Ausdruck = T(kN(NRd));
  Zeile(Dok, QP, j, r);
  j += 1.25f * Dok.zh;
  // The quotient the numbers give, with the proof's mark: where the bars
  // are too short the anchorage line above fails the proof, and the cross
  // stands here too, whatever the quotient.
  AuslastungsZeile(Dok, QP, j, "N", {Br(Last(), Sym("N", "Rd,a"))}, {Br(T(kN(NEd)), T(kN(NRd)))},
                   F.Querlast_Verbundversagen_Zusatzbewehrung_Quotient(), 0, 10, K.E.Quer[9]);
  j += Dok.zh;
  j += 1.5f * Dok.zh;
}

float Nachweis_6_9_Block1_L(const TPdfDokument& Dok, const TVKAKontext&) { return 26.25f * Dok.zh; }
