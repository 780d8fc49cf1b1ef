#pragma once
// Table setting shared by the statics pages of the panel-hanger report (the
// per-panel statics page with its support-load table, the statics basis and
// the wind-load basis page): texts by style and alignment, grey label cells,
// rules, symbols with subscripts, and the utilisation cells and proof marks
// of the support loads.
//
// Positions are page mm from the top-left corner; a text position is its
// baseline. Every helper sets the style it draws with; centred and right
// texts put the alignment back to left.

#include <cstdint>
#include <string>

#include "report/framework/PdfDokument.h"

class PKHSatz {
 public:
  PKHSatz(const TPdfDokument& Dok, PdfWriter& QP);

  const TPdfDokument& Dok;
  PdfWriter& QP;
  const float zh;   // line height
  const float zhv;  // 0.7 zh: a row's band begins zhv above its baseline
  const float zhk;  // 0.3 zh: and ends zhk below it

  void Stil(int32_t s) const { Dok.Schriftartsetzen(QP, s); }
  // Texts left-aligned, centred or right-aligned at x. A text wider than
  // Breite (mm, when given) is set smaller so that it stays in its cell,
  // down to 5 pt.
  void Links(int32_t Stil, float x, float y, const std::string& t, float Breite = 0) const;
  void Mitte(int32_t Stil, float x, float y, const std::string& t, float Breite = 0) const;
  void Rechts(int32_t Stil, float x, float y, const std::string& t, float Breite = 0) const;
  // Selects the style, smaller where the text would be wider than Breite.
  void StilPassend(int32_t Stil, const std::string& t, float Breite) const;
  // A symbol in style SymStil at x and its subscript in style IndexStil at
  // (x + dx, y + 0.5).
  void Symbol(float x, float y, const std::string& Zeichen, const std::string& Index, float dx,
              int32_t SymStil = 2, int32_t IndexStil = 3) const;
  // Grey filled box (0.8, no outline) from the top `Oben`.
  void Grau(float x, float Oben, float Breite, float Hoehe) const;
  // The grey cell of a row at baseline y: from y - zhv, zh high.
  void GrauZeile(float x, float y, float Breite) const { Grau(x, y - zhv, Breite, zh); }
  // Horizontal rule from x1 to x2 at the top of the row at baseline y.
  void Regel(float x1, float x2, float y) const { Dok.TabLinieZeichnen(QP, x1, x2, y - zhv); }
  // Horizontal rule at the height `Hoehe` itself.
  void RegelBei(float x1, float x2, float Hoehe) const { Dok.TabLinieZeichnen(QP, x1, x2, Hoehe); }
  // Vertical rule at x from the top of the row at baseline y1 to the top of
  // the row at baseline y2.
  void Senkrecht(float x, float y1, float y2) const {
    Dok.SpaltenZeichnen(QP, y1 - zhv, y2 - zhv, x);
  }
  // A text box in the style; option 0 centres the wrapped block vertically,
  // 1 puts it at the top.
  void Kasten(int32_t Stil, float Links, float Oben, float Breite, float Hoehe,
              const std::string& t, int32_t Option) const;
};

// The percentage cell of a utilisation u (1 = 100 %) as core/Wertung.h
// writes it: "85,3 %" with one decimal, red when the check fails; "∞" for
// +∞ and "-" for a value that cannot be a utilisation. Lesart: a named
// policy for a signed value.
struct PKHProzent {
  std::string Text;
  bool Rot = false;
};
PKHProzent PKH_ProzentText(float u, karvelo::Vorzeichen Lesart = karvelo::Vorzeichen::Streng);
// Draws it centred at x.
void PKH_Prozent(const PKHSatz& S, float x, float y, float u);

// The marks of the report: the standard mark of a utilisation u is its
// verdict's (core/Wertung.h: nothing for exactly 0, a tick up to 1, the red
// warning up to 1.03, a cross above and for a value that cannot be a
// utilisation; never a tick for a negative value or NaN); the yellow warning
// is the report's reminder of constructive conditions.
enum class PKHMarke { Keine, Haken, WarnungRot, Kreuz, WarnungGelb };
PKHMarke PKH_StandardMarke(float u, karvelo::Vorzeichen Lesart = karvelo::Vorzeichen::Streng);
// Draws a mark with its top-left corner at (x, y - 2 zh / 3), zh square.
void PKH_MarkeZeichnen(const PKHSatz& S, float x, float y, PKHMarke m);
