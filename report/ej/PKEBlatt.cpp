#include "report/ej/PKEBlatt.h"

#include "report/ej/PKEText.h"

void PKEBlatt::Links(int32_t Stil, float x, float y, const std::string& Text, float Breite) const {
  if (Text.empty()) return;
  Dok.Schriftartsetzen(QP, Stil);
  QP.SetTextAlign(0);
  if (Breite > 0) {
    PKE_TextImFeld(QP, x, y, Text, Breite);
  } else {
    QP.DrawText(x, y, Text);
  }
}

void PKEBlatt::Mitte(int32_t Stil, float x, float y, const std::string& Text, float Breite) const {
  if (Text.empty()) return;
  Dok.Schriftartsetzen(QP, Stil);
  QP.SetTextAlign(1);
  PKE_TextImFeld(QP, x, y, Text, Breite);
  QP.SetTextAlign(0);
}

void PKEBlatt::Symbol(float x, float y, const std::string& Zeichen, const std::string& Index,
                      float dx) const {
  Links(2, x, y, Zeichen);
  Links(3, x + dx, y + 0.5f, Index);
}
