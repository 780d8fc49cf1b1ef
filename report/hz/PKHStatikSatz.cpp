#include "report/hz/PKHStatikSatz.h"

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"

PKHSatz::PKHSatz(const TPdfDokument& Dok_, PdfWriter& QP_)
    : Dok(Dok_), QP(QP_), zh(Dok_.zh), zhv(0.7f * Dok_.zh), zhk(0.3f * Dok_.zh) {}

void PKHSatz::StilPassend(int32_t s, const std::string& t, float Breite) const {
  Stil(s);
  if (!(Breite > 0) || t.empty()) return;
  // Smaller to fit its cell, but never below the smallest size a report
  // sets ("external pressure range" came out a hair under 5 pt).
  const double w = QP.GetTextWidth(t);
  if (w > Breite) {
    QP.SetTextSize(std::max(QP.TextSize() * Breite / w,
                            std::min(QP.TextSize(), TPdfDokument::kKleinsteSchrift)));
  }
}

void PKHSatz::Links(int32_t s, float x, float y, const std::string& t, float Breite) const {
  StilPassend(s, t, Breite);
  QP.DrawText(x, y, t);
}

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

PKHProzent PKH_ProzentText(float u) {
  if (std::isnan(u) || (std::isinf(u) && u < 0)) return {"-", true};
  if (std::isinf(u)) return {"\u221E", true};
  return {Runden(u * 100.0f, 1) + " %", false};
}

void PKH_Prozent(const PKHSatz& S, float x, float y, float u) {
  const PKHProzent p = PKH_ProzentText(u);
  if (p.Rot) S.QP.SetTextColor(1, 0, 0);
  S.Mitte(2, x, y, p.Text);
  if (p.Rot) S.QP.SetTextColor(0, 0, 0);
}

PKHMarke PKH_StandardMarke(float u) {
  if (u == 0) return PKHMarke::Keine;
  if (!(u > 0)) return PKHMarke::Kreuz;
  // 1.03 is the exact decimal bound: the float nearest to 1.03 lies below it.
  const double w = u;
  if (w <= 1.0) return PKHMarke::Haken;
  if (w <= 1.03) return PKHMarke::WarnungRot;
  return PKHMarke::Kreuz;
}

void PKH_MarkeZeichnen(const PKHSatz& S, float x, float y, PKHMarke m) {
  // The report's proof marks: the standard mark with a utilisation that
  // selects the picture, or the yellow warning (kind 1).
  switch (m) {
    case PKHMarke::Keine:
      return;
    case PKHMarke::Haken:
      S.Dok.Nachweishaken(S.QP, x, y, 1.0f, S.zh, 0);
      return;
    case PKHMarke::WarnungRot:
      S.Dok.Nachweishaken(S.QP, x, y, 1.02f, S.zh, 0);
      return;
    case PKHMarke::Kreuz:
      S.Dok.Nachweishaken(S.QP, x, y, 1.5f, S.zh, 0);
      return;
    case PKHMarke::WarnungGelb:
      S.Dok.Nachweishaken(S.QP, x, y, 0.0f, S.zh, 1);
      return;
  }
}

float PKH_Groesser(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::nanf("");
  return a > b ? a : b;
}

float PKH_Kleiner(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::nanf("");
  return a < b ? a : b;
}
