/*
 * Sets styled text, grey fills, text boxes, utilisations and proof marks on a page, all through
 * the one writer QP. The text methods choose the style, shrink the text if a cell width is given,
 * then align and draw. They share the writer's state: alignment is left between calls, while style
 * and fill colour stay as last set.
 */
#include "report/hz/PKHStatikSatz.h"

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Wertung.h"

PKHSatz::PKHSatz(const TPdfDokument& Dok_, PdfWriter& QP_)
    : Dok(Dok_), QP(QP_), zh(Dok_.zh), zhv(0.7f * Dok_.zh), zhk(0.3f * Dok_.zh) {}

// The style comes first because the width is measured in the writer's current font. Size scales
// linearly: 40 wide at 8 pt in a cell of 30 gives 6 pt. A Breite of 0 or less turns the fitting
// off.
void PKHSatz::StilPassend(int32_t s, const std::string& t, float Breite) const {
  Stil(s);
  if (!(Breite > 0) || t.empty()) return;
  // Smaller to fit its cell, but never below the smallest size a report
  // sets ("external pressure range" came out a hair under 5 pt).
  const double w = QP.GetTextWidth(t);
  if (w > Breite) {
    // The inner min keeps a style already smaller than kKleinsteSchrift from being enlarged. At
    // that floor the text may still be wider than its cell.
    QP.SetTextSize(std::max(QP.TextSize() * Breite / w,
                            std::min(QP.TextSize(), TPdfDokument::kKleinsteSchrift)));
  }
}

void PKHSatz::Links(int32_t s, float x, float y, const std::string& t, float Breite) const {
  StilPassend(s, t, Breite);
  QP.DrawText(x, y, t);
}

// Alignment must go back to 0 here, since Links sets none and relies on it.
void PKHSatz::Mitte(int32_t s, float x, float y, const std::string& t, float Breite) const {
  StilPassend(s, t, Breite);
  QP.SetTextAlign(1);
  QP.DrawText(x, y, t);
  QP.SetTextAlign(0);
}

void PKHSatz::Rechts(int32_t s, float x, float y, const std::string& t, float Breite) const {
  StilPassend(s, t, Breite);
  QP.SetTextAlign(2);
  QP.DrawText(x, y, t);
  QP.SetTextAlign(0);
}

// dx counts from the symbol's left edge and isn't measured, so it has to suit the symbol's width.
void PKHSatz::Symbol(float x, float y, const std::string& Zeichen, const std::string& Index,
                     float dx, int32_t SymStil, int32_t IndexStil) const {
  Links(SymStil, x, y, Zeichen);
  if (!Index.empty()) Links(IndexStil, x + dx, y + 0.5f, Index);
}

void PKHSatz::Grau(float x, float Oben, float Breite, float Hoehe) const {
  QP.SetFillColor(0.8, 0.8, 0.8);
  QP.DrawBox(x, Oben, Breite, Hoehe, 1);
}

void PKHSatz::Kasten(int32_t s, float Links_, float Oben, float Breite, float Hoehe,
                     const std::string& t, int32_t Option) const {
  Stil(s);
  QP.DrawTextBox(Links_, Oben, Breite, Hoehe, t, Option);
}

// u is already load over permissible value, hence the limit 1: 8.5 over 10 arrives as 0.85.
PKHProzent PKH_ProzentText(float u, karvelo::Vorzeichen Lesart) {
  const karvelo::Prozent p = karvelo::ProzentVon(u, 1.0f, {1, true, false, Lesart});
  return {p.Text, p.Rot};
}

// Text colour returns to black, not to whatever was set before.
void PKH_Prozent(const PKHSatz& S, float x, float y, float u) {
  const PKHProzent p = PKH_ProzentText(u);
  if (p.Rot) S.QP.SetTextColor(1, 0, 0);
  S.Mitte(2, x, y, p.Text);
  if (p.Rot) S.QP.SetTextColor(0, 0, 0);
}

// Kreuz leaves the switch, so a value without a case also ends as a cross, never as a tick.
PKHMarke PKH_StandardMarke(float u, karvelo::Vorzeichen Lesart) {
  switch (karvelo::MarkeVon(karvelo::WertungVon(u, 1.0f, Lesart))) {
    case karvelo::Marke::Keine:
      return PKHMarke::Keine;
    case karvelo::Marke::Haken:
      return PKHMarke::Haken;
    case karvelo::Marke::WarnungRot:
      return PKHMarke::WarnungRot;
    case karvelo::Marke::Kreuz:
      break;
  }
  return PKHMarke::Kreuz;
}

// PKH_StandardMarke never yields WarnungGelb; a caller has to choose it.
void PKH_MarkeZeichnen(const PKHSatz& S, float x, float y, PKHMarke m) {
  switch (m) {
    case PKHMarke::Keine:
      return;
    case PKHMarke::Haken:
      S.Dok.MarkeZeichnen(S.QP, x, y, karvelo::Marke::Haken, S.zh);
      return;
    case PKHMarke::WarnungRot:
      S.Dok.MarkeZeichnen(S.QP, x, y, karvelo::Marke::WarnungRot, S.zh);
      return;
    case PKHMarke::Kreuz:
      S.Dok.MarkeZeichnen(S.QP, x, y, karvelo::Marke::Kreuz, S.zh);
      return;
    case PKHMarke::WarnungGelb:
      S.Dok.Nachweishaken(S.QP, x, y, 0.0f, S.zh, 1);
      return;
  }
}
