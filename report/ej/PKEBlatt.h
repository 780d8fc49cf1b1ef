#pragma once
// The table furniture of the restraint report's statics sheet (internal to
// report/ej): rows addressed by their text line y, a row's band from
// y - 0.7 zh to y + 0.3 zh, grey label cells, rules of 0.2 mm.

#include <cstdint>
#include <string>

#include "model/panel/EJErgebnis.h"
#include "model/panel/FertigteilEJ.h"
#include "report/framework/PdfDokument.h"

class PKEBlatt {
 public:
  PKEBlatt(const TPdfDokument& D, PdfWriter& W)
      : Dok(D), QP(W), zh(D.zh), zhv(0.7f * D.zh), zhk(0.4f * D.zh) {}

  const TPdfDokument& Dok;
  PdfWriter& QP;
  const float zh, zhv, zhk;

  // The grey cell of the row at line y from x0 to x1.
  void Grau(float x0, float x1, float y) const { QP.DrawBox(x0, y - zhv, x1 - x0, zh, 1); }
  // The top rule of the row at line y from x0 to x1.
  void Regel(float x0, float x1, float y) const { Dok.TabLinieZeichnen(QP, x0, x1, y - zhv); }
  // A vertical rule at x from the top of the row at line `von` to the top of
  // the row at line `bis`.
  void Senkrecht(float x, float von, float bis) const {
    Dok.SpaltenZeichnen(QP, von - zhv, bis - zhv, x);
  }
  // The title bar of a block from x0 to x1 at line y (grey, its top rule,
  // the title in style 8 at x0 + 1); y moves to the next line.
  void Titel(float x0, float x1, float& y, const std::string& Text) const {
    Grau(x0, x1, y);
    Regel(x0, x1, y);
    Links(8, x0 + 1, y, Text, x1 - x0 - 1.5f);
    y += zh;
  }
  // Text in style `Stil` left-aligned at x, or centred on x, set smaller
  // (then cut) when it is wider than Breite (Breite 0: as it is).
  void Links(int32_t Stil, float x, float y, const std::string& Text, float Breite = 0) const;
  void Mitte(int32_t Stil, float x, float y, const std::string& Text, float Breite) const;
  // A symbol in style 2 at x with its index in style 3 at x + dx, y + 0.5.
  void Symbol(float x, float y, const std::string& Zeichen, const std::string& Index,
              float dx) const;
};

// The statics sheet's middle column from y 135: loads, section forces,
// utilisation and deflection of the first anchor (blocks 3 to 6).
void PKE_StatikMitte(const PKEBlatt& B, const TFertigteilEJ& FT, const TPKEErgebnis& E);
// The support loads at the top of the right column (block 7); returns the
// line below it, after the gap.
float PKE_StatikAuflager(const PKEBlatt& B, const TPKEErgebnis& E);
