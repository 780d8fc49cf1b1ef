/*
 * Fills the restraint report's summary table page by page: the governing panel of each detail is
 * marked once over the whole list, then pages of rows are printed from a running index until the
 * list is used up. Panels, results and marks are parallel lists read with the same index. The page
 * routine moves that index forward by reference, and the section loop ends only through this
 * advance. Bold print follows the ranking of the utilisations, while a row's wording and red
 * colour follow the verdict, so the two can differ.
 */
#include "report/ej/PKEZusammenfassung.h"

#include <cmath>
#include <limits>
#include <map>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "core/Wertung.h"
#include "report/ej/PKEKontext.h"
#include "report/ej/PKEText.h"

namespace {

// The governing utilisation as it is compared: a value that cannot be
// computed counts as infinite.
float Vergleichswert(float u) { return std::isnan(u) ? std::numeric_limits<float>::infinity() : u; }

// Centred text over the column span from `links` to `rechts`.
void Mitte(PdfWriter& QP, float links, float rechts, float y, const std::string& text) {
  // The centred alignment stays set after the call, so left-aligned text needs a switch back to 0.
  // The spans are given by text starts, which lie 1 mm right of the column rules; hence the shift:
  // 45 to 63 centres at 53, midway between the rules at 44 and 62, with a field width of 17.
  QP.SetTextAlign(1);
  PKE_TextImFeld(QP, (links + rechts) / 2 - 1, y, text, rechts - links - 1);
}

std::string Cm(float mm) { return Runden(mm / 10, 1); }

}  // namespace

std::string PKE_NachweisName(int32_t k) {
  static const char* const namen[9] = {
      "3.1 Biegespannung",     "3.2 Querkraft",   "3.3 Normalkraft",
      "3.4 Interaktion",       "3.5 Einspannung", "3.6 Schweißnaht",
      "3.7 Verankerungslänge", "3.8 Drucklager",  "4.1 Verformung"};
  return k >= 0 && k < 9 ? namen[k] : "";
}

std::string PKE_AuslastungText(float Auslastung) {
  return karvelo::ProzentVon(Auslastung, 1.0f, karvelo::kProzentOhneLeerzeichen).Text;
}

PKEZeilenBefund PKE_ZeilenBefund(const TPKEErgebnis& E) {
  PKEZeilenBefund b;
  b.Faellt = E.Verdikt.Faellt();
  karvelo::Textfolge grund = E.Grund();
  // A wind value not given leaves the utilisations that stand on the wind
  // without a number: the value to enter governs, not a check's title.
  if (grund.Leer() && !std::isfinite(E.MaxAuslastung) && !E.WindHinweis.Leer()) {
    // Reached only when no reason for failure was reported, so a failing bound keeps precedence
    // over the wind value. KeineZahl then stays false and the utilisation goes through
    // PKE_AuslastungText.
    grund = E.WindHinweis;
    b.KeineZahl = true;
  }
  if (grund.Leer()) {
    // Anchors that differ: the one whose values the row shows is named.
    b.Nachweis = PKE_NachweisName(E.Massgebend) + E.AnkerZusatz().Text(karvelo::Textsprache());
  } else {
    b.Nachweis = std::string(karvelo::TrimBlanks(grund.Text(karvelo::Textsprache())));
  }
  return b;
}

std::vector<bool> PKE_MassgebendePlatten(const std::vector<const TFertigteilEJ*>& FT,
                                         const std::vector<TPKEErgebnis>& E) {
  std::vector<bool> fett(FT.size(), false);
  std::map<std::string, std::size_t> bester;  // detail name -> governing panel so far
  for (std::size_t i = 0; i < FT.size() && i < E.size(); ++i) {
    if (FT[i]->PKE.empty()) continue;
    // The key is the detail name of the governing anchor, the one the row prints. The test for an
    // empty anchor list has to come first because the result is dereferenced.
    const std::string& name = PKE_MassgebenderAnker(*FT[i], E[i])->DetailName;
    const auto [it, neu] = bester.try_emplace(name, i);
    // Strictly greater keeps the earlier panel on a tie. With 0.8, NaN and infinity under one
    // detail, the NaN panel replaces the first and the third no longer displaces it.
    if (!neu && Vergleichswert(E[i].MaxAuslastung) > Vergleichswert(E[it->second].MaxAuslastung)) {
      it->second = i;
    }
  }
  for (const auto& [name, i] : bester) fett[i] = true;
  return fett;
}

void PKE_Zusammenfassung(const TPdfDokument& Dok, PdfWriter& QP,
                         const std::vector<const TFertigteilEJ*>& FT,
                         const std::vector<TPKEErgebnis>& E, const std::vector<bool>& Fett,
                         int32_t& Zeile) {
  const float zh = Dok.zh;
  // Text stands at y and the rule above it 0.7 of a row higher, so a row reaches from y - 0.7 zh
  // to y + 0.3 zh.
  const float zhv = 0.7f * zh;
  QP.SetTextColor(0, 0, 0);
  QP.SetTextAlign(0);

  float y = 30;
  Dok.Schriftartsetzen(QP, 0);
  QP.DrawText(20, y, "Zusammenfassung");
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  y += 2 * zh;
  Dok.Schriftartsetzen(QP, 1);
  QP.DrawText(23, y, "Plattenübersicht");

  // The header: two heading rows and the unit row on one grey band.
  y += 1.5f * zh;
  const float oben = y;
  Dok.Schriftartsetzen(QP, 8);
  // Drawn before the headings so that it does not cover them. Its height equals the steps y takes
  // below (zh, zhv, zh), so it ends at the top rule of the first panel row.
  QP.DrawBox(22, y - zhv, 166, 2 * zh + zhv, 1);
  Dok.TabLinieZeichnen(QP, 22, 188, y - zhv);
  Mitte(QP, 23, 45, y, "Fertigteil");
  Mitte(QP, 45, 117, y, "Geometrie");
  Mitte(QP, 117, 189, y, "ZUVO Fertigteilbefestigungen");
  y += zh;
  Dok.SpaltenZeichnen(QP, oben - zhv, y - zhv, 116);
  const float zweite = y;
  Dok.TabLinieZeichnen(QP, 44, 188, y - zhv);
  Mitte(QP, 45, 63, y, "Länge");
  Mitte(QP, 63, 81, y, "Höhe");
  Mitte(QP, 81, 99, y, "Dicke");
  Mitte(QP, 99, 117, y, "Wandabstand");
  Mitte(QP, 117, 135, y, "Detail");
  Mitte(QP, 135, 171, y, "maßgebender Nachweis");
  Mitte(QP, 171, 189, y, "Auslastung");
  y += zhv;
  for (const float x : {45.f, 63.f, 81.f, 99.f}) Mitte(QP, x, x + 18, y, "[cm]");
  Mitte(QP, 171, 189, y, "[%]");
  y += zh;
  QP.SetTextAlign(0);

  const auto n = static_cast<int32_t>(FT.size());
  if (Zeile < 0) Zeile = 0;
  int32_t i = Zeile;
  for (; i < n; ++i) {
    // Zeile must keep the page's first index while the loop runs: starting at 48, it prints 48 to
    // 95 and hands back 96.
    if (i == Zeile + PKEZusammenfassungZeilen) break;
    const auto k = static_cast<std::size_t>(i);
    const TFertigteilEJ& p = *FT[k];
    QP.DrawBox(22, y - zhv, 22, zh, 1);
    Dok.TabLinieZeichnen(QP, 22, 188, y - zhv);
    Dok.Schriftartsetzen(QP, k < Fett.size() && Fett[k] ? 7 : 2);
    QP.SetTextAlign(0);
    PKE_TextImFeld(QP, 23, y, p.PlattenName, 20.5f);
    Mitte(QP, 45, 63, y, Cm(p.GetBreite()));
    Mitte(QP, 63, 81, y, Cm(p.GetHoehe()));
    Mitte(QP, 81, 99, y, Cm(p.GetDicke()));
    Mitte(QP, 99, 117, y, Cm(p.GetAbstand()));
    // A panel without anchors, or one beyond the end of the results, gets a dash as its detail and
    // leaves the check columns empty.
    if (!p.PKE.empty() && k < E.size()) {
      Mitte(QP, 117, 135, y, PKE_MassgebenderAnker(p, E[k])->DetailName);
      const PKEZeilenBefund befund = PKE_ZeilenBefund(E[k]);
      if (befund.Faellt) QP.SetTextColor(1, 0, 0);
      Mitte(QP, 135, 171, y, befund.Nachweis);
      Mitte(QP, 171, 189, y, befund.KeineZahl ? "-" : PKE_AuslastungText(E[k].MaxAuslastung));
      QP.SetTextColor(0, 0, 0);
    } else {
      Mitte(QP, 117, 135, y, "-");
    }
    y += zh;
  }
  Zeile = i;
  QP.SetTextAlign(0);

  Dok.TabLinieZeichnen(QP, 22, 188, y - zhv);
  // The column rules come last because their lower end depends on the number of rows printed. The
  // inner ones start at the second heading row, since the first has headings spanning several
  // columns.
  for (const float x : {22.f, 44.f, 188.f}) Dok.SpaltenZeichnen(QP, oben - zhv, y - zhv, x);
  for (const float x : {62.f, 80.f, 98.f, 116.f, 134.f, 170.f}) {
    Dok.SpaltenZeichnen(QP, zweite - zhv, y - zhv, x);
  }
  Dok.Schriftartsetzen(QP, 2);
  QP.DrawText(23, y, "(maßgebende Platte je Detail in Fettdruck)");
}

void PKE_ZusammenfassungAbschnitt(PKEKontext& K) {
  const std::vector<bool> fett = PKE_MassgebendePlatten(K.FE, K.Ergebnisse());
  int32_t zeile = 0;
  // Each pass prints at least one row, so the loop ends: 100 panels give 48, 96, 100 and thus
  // three pages. An empty list opens no page.
  while (zeile < static_cast<int32_t>(K.FE.size())) {
    K.SeiteOeffnen();
    PKE_Zusammenfassung(K.Dok, K.QP, K.FE, K.Ergebnisse(), fett, zeile);
  }
}
