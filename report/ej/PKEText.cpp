#include "report/ej/PKEText.h"

#include "core/Text.h"

void PKE_TextImFeld(PdfWriter& QP, float x, float y, const std::string& Text, float Breite) {
  const double breite = QP.GetTextWidth(Text);
  if (!(breite > Breite) || !(Breite > 0)) {
    QP.DrawText(x, y, Text);
    return;
  }
  constexpr double kKleinste = 0.6;
  const double groesse = QP.TextSize();
  const double f = Breite / breite;
  if (f >= kKleinste) {
    QP.SetTextSize(groesse * f);
    QP.DrawText(x, y, Text);
    QP.SetTextSize(groesse);
    return;
  }
  QP.SetTextSize(groesse * kKleinste);
  const std::string ende = "\u2026";
  std::size_t n = karvelo::CodePointLength(Text);
  std::string kurz = Text;
  while (n > 0 && QP.GetTextWidth(kurz + ende) > Breite) {
    --n;
    kurz = karvelo::CodePointSubstr(Text, 0, n);
  }
  QP.DrawText(x, y, kurz + ende);
  QP.SetTextSize(groesse);
}
