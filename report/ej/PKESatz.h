#pragma once
// Typesetting of the restraint report's numbered proofs: the block title,
// the grey formula box, the value lines (symbol, index, "=", expression,
// value, grey remark) and the result marks, all placed from the report's
// column stops (tabs) and the running line j of the page.
//
// Positions "relative to a column" are written as Spalte(k) + dx: the block
// routines give the offsets their formulas need. Styles are those of the
// older style table (Schriftartsetzen): 15 block title, 2 formula text,
// 3 indices, 4 Greek letters (the Symbol font), 17 tiny indices.

#include <cstdint>
#include <string>

#include "model/panel/FertigteilEJ.h"
#include "report/framework/PdfDokument.h"
#include "report/kit/Formelsatz.h"

// Style ids of the proof pages.
inline constexpr int32_t kPKETitel = 15;
inline constexpr int32_t kPKEText = 2;
inline constexpr int32_t kPKEIndex = 3;
inline constexpr int32_t kPKEGriechisch = 4;
inline constexpr int32_t kPKEWinzig = 17;
// Side of the result marks, mm.
inline constexpr float kPKEHakenGroesse = 5.5f;

// One value line of a proof block. A symbol in style 4 stands for a Greek
// letter ("h" η, "s" σ, "a" α, "g" γ, "D" Δ).
struct PKEWertZeile {
  std::string Symbol;
  std::string Index;
  std::string Ausdruck;   // the expression between two "=" signs, may be empty
  std::string Wert;       // value with its unit
  std::string Bemerkung;  // grey remark at the right
  int32_t SymbolStil = kPKEText;
};

class PKESatz {
 public:
  // Draws on the current page of QP from line j (mm from the page top),
  // which every step below moves on.
  PKESatz(const TPdfDokument& Dok, PdfWriter& QP, float& j);

  const TPdfDokument& Dok;
  PdfWriter& QP;
  float& j;

  // Column stop k of the report (tabs[k], the formula kit's Spalte), mm.
  float Spalte(int32_t k) const;
  float zh() const { return Dok.zh; }

  // Style 15 title at tabs[1]; j += 2 zh.
  void Titel(const std::string& Text);
  // The grey box behind the formula at (tabs[2] − 1, j − zh).
  void Kasten(float Breite, float Hoehe);

  // Text in a style at (x, j + dy).
  void Text(float x, float dy, const std::string& Text, int32_t Stil = kPKEText);
  // A fraction (numerator over denominator, older table) at (x, j + dy).
  void Bruch(float x, float dy, const std::string& Zaehler, const std::string& Nenner,
             int32_t StilZ = kPKEText, int32_t StilN = kPKEText);
  // Width of a text in a style, mm.
  float Breite(const std::string& Text, int32_t Stil = kPKEText);

  // The comparison of a proof: the fraction at tabs[2], "≤" at tabs[3] in the
  // denominator's style, "1,0" at tabs[4], the two indices at their offsets
  // from tabs[2]; then j += 1.5 zh.
  void Ungleichung(const std::string& Zaehler, const std::string& Nenner, const std::string& IndexZ,
                   float zx, float zy, const std::string& IndexN, float nx, float ny,
                   int32_t StilBruch = kPKEText);

  // A value line at j: symbol at tabs[2], "=" at tabs[3] (IstGleich), the
  // expression at tabs[4] and the value after a second "=", or the value at
  // tabs[4], the remark in grey at tabs[9] + 25, the index (style 3) at
  // tabs[2] + IndexX, j + 0.5. j is not moved.
  void Zeile(const PKEWertZeile& Z, float IndexX, bool IstGleich = true);
  // IndexX of the blocks that place an index after the symbol's own width.
  float NachSymbol(const PKEWertZeile& Z);

  // The result mark of a utilisation at (tabs[9], j).
  void Haken(float Wert);

 private:
  void Stil(int32_t s) const { Dok.Schriftartsetzen(QP, s); }
};

// The number of a load combination (0 to 25 in the model) as every page of
// the report prints it: 1 to 26, its row in the table of the 26
// combinations ("Lastfall 3", "LF 3").
std::string PKE_LastfallNummer(int32_t Kombination);
// The remark naming the combination a value comes from ("{aus Lastfall 3}").
std::string PKE_LastfallText(int32_t Kombination);

// The sentence that names the combinations in which the compression bearing
// is pulled (the model's list, numbered as above) and says that the tension
// must be anchored, in the report's language; "" where the bearing is
// pressed in every combination. Every page that prints compression-bearing
// forces prints it beside them.
std::string PKE_DrucklagerGezogenText(const TEinspannAuswertung& A);
// That sentence as one line of style 2 at (x, y), set smaller where it is
// wider than Breite mm; nothing where it is empty. Returns whether a line was
// drawn.
bool PKE_DrucklagerGezogenZeile(const TPdfDokument& Dok, PdfWriter& QP,
                                const TEinspannAuswertung& A, float x, float y, float Breite);
