// The proofs driver of the restraint report: the table of the twelve blocks,
// the page fill rule, the values the profile page summarises and the
// section that puts the profile page and the proof pages of a panel
// together.

#include "report/ej/PKENachweise.h"

#include "model/panel/EinspannNachweise.h"
#include "report/ej/PKEKontext.h"

// Recomputes each value with the model's own functions at the combination governing that check.
// Eta[c] belongs to check c and Lager[i] to check 9 + i, so moments, shear and normal forces of
// one call must be taken at the same D.K.
PKENachweisWerte PKE_NachweisWerte(const PKENachweisDaten& D) {
  PKENachweisWerte w;
  const TFertigteilEJ& p = D.FT;
  const TEinspannAnker& a = D.Anker;
  const TEinspannAuswertung& A = D.A;
  // Receivers for output values of the model that are not part of the result; later calls
  // overwrite them.
  float x = 0, y = 0, z = 0, u = 0;
  w.Eta[0] = p.Nachweis_Biegespannung(a, A.M_yd[D.K(0)]);
  w.Eta[1] = p.Nachweis_Querkraft(a, A.V_zd[D.K(1)], A.M_id[D.K(1)]);
  w.Eta[2] = p.Nachweis_Normalkraft(a, A.N_d[D.K(2)]);
  // The model returns two values here, the condition's and the formula's. Interaktion_Urteil makes
  // one verdict of them, so a failed condition is not hidden by a good formula value.
  w.Eta[3] = Interaktion_Urteil(p.Nachweis_Interaktion(a, A.N_d[D.K(3)], A.M_yd[D.K(3)], x));
  w.Eta[4] = p.Nachweis_Einspannung(a, A.M_id[D.K(4)], x);
  w.Eta[5] =
      Schweisznaht_Urteil(p.Nachweis_Schweisznaht(a, A.M_id[D.K(5)], x), Nachweis_Nahtdicke(a));
  w.Eta[6] = Verankerung_Auslastung(a, A.M_id[D.K(6)]);
  w.Eta[7] = p.Nachweis_Drucklager(a, A.M_id[D.K(7)], A.V_zd[D.K(7)], w.D_d, x, y, z);
  // The deflection is taken at the moment divided by 1.4: 140 kNcm enters as 100.
  w.Eta[8] = p.Nachweis_Verformung(a, A.M_yd[D.K(8)] / 1.4f, x, y, w.w_vorh, u);
  w.Lager[0] = p.Drucklager_Vertikal(a, A.M_id[D.K(9)], A.V_zd[D.K(9)]);
  w.Lager[1] = p.Zuglager_Vertikal(a, A.M_id[D.K(10)], A.V_zd[D.K(10)]);
  w.Lager[2] = p.Zuglager_Horizontal(a, A.N_d[D.K(11)]);
  return w;
}

// The table is built once, on the first call. Its length must equal PKENachweisBlockAnzahl: with
// fewer entries the section's loop would wait for a block that is never drawn and would not end.
const std::vector<PKENachweisBlock>& PKE_NachweisBloecke() {
  static const std::vector<PKENachweisBlock> bloecke = {
      {"3.1", "3.0 Nachweise - Grenzzustände der Tragfähigkeit", &PKE_Nachweis_3_1_L,
       &PKE_Nachweis_3_1},
      {"3.2", nullptr, &PKE_Nachweis_3_2_L, &PKE_Nachweis_3_2},
      {"3.3", nullptr, &PKE_Nachweis_3_3_L, &PKE_Nachweis_3_3},
      {"3.4", nullptr, &PKE_Nachweis_3_4_L, &PKE_Nachweis_3_4},
      {"3.5", nullptr, &PKE_Nachweis_3_5_L, &PKE_Nachweis_3_5},
      {"3.6", nullptr, &PKE_Nachweis_3_6_L, &PKE_Nachweis_3_6},
      {"3.7", nullptr, &PKE_Nachweis_3_7_L, &PKE_Nachweis_3_7},
      {"3.8", nullptr, &PKE_Nachweis_3_8_L, &PKE_Nachweis_3_8},
      {"4.1", "4.0 Nachweise - Grenzzustand der Gebrauchstauglichkeit", &PKE_Nachweis_4_1_L,
       &PKE_Nachweis_4_1},
      {"5.1", "5.0 Auflagerlasten", &PKE_Nachweis_5_1_L, &PKE_Nachweis_5_1},
      {"5.2", nullptr, &PKE_Nachweis_5_2_L, &PKE_Nachweis_5_2},
      {"5.3", nullptr, &PKE_Nachweis_5_3_L, &PKE_Nachweis_5_3},
  };
  return bloecke;
}

float PKE_Nachweise(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D,
                    int32_t& Block) {
  const std::vector<PKENachweisBlock>& bloecke = PKE_NachweisBloecke();
  float j = 30;
  QP.SetFillColor(0.8, 0.8, 0.8);
  QP.SetTextColor(0, 0, 0);
  QP.SetTextAlign(0);
  bool leer = true;
  while (Block >= 1 && static_cast<std::size_t>(Block) <= bloecke.size()) {
    const PKENachweisBlock& b = bloecke[static_cast<std::size_t>(Block - 1)];
    // Reaching the limit exactly still fits: at j = 245 a block of 35 mm ends at 280 and is drawn,
    // while a heading of 5 mm before it sends both to the next page. Block then still names the
    // undrawn block, so the next call resumes there.
    const float kopf = b.Kapitel != nullptr ? Dok.zh : 0.0f;
    // The heading counts with its block; on an empty page the block is
    // drawn whatever its height.
    if (!leer && j + kopf + b.Hoehe(Dok, D) > PKENachweisSeitenende) return j;
    if (b.Kapitel != nullptr) {
      Dok.Schriftartsetzen(QP, 0);
      QP.DrawText(Dok.tabs[1], j, b.Kapitel);
      j += Dok.zh;
    }
    b.Zeichnen(Dok, QP, D, j);
    leer = false;
    ++Block;
  }
  return j;
}

// The anchor is looked up before a page is opened, so a panel without one leaves no empty page.
void PKE_DetailnachweisAbschnitt(PKEKontext& K) {
  const TFertigteilEJ& p = K.AktuellePlatte();
  // The anchor that governs, whose evaluation the result holds.
  const TEinspannAnker* a = PKE_MassgebenderAnker(p, K.AktuellesErgebnis());
  if (a == nullptr) return;
  const PKENachweisDaten D{p, *a, K.AktuellesErgebnis().Auswertung};
  K.SeiteOeffnen();
  PKE_StatischeBerechnung(K.Dok, K.QP, D, [&K](const std::string& t) { K.Melden(t); });
  int32_t block = 1;
  // Ends because each pass draws at least one block and thereby advances block.
  while (block <= PKENachweisBlockAnzahl) {
    K.SeiteOeffnen();
    PKE_Nachweise(K.Dok, K.QP, D, block);
  }
}
