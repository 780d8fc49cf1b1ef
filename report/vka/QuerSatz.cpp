/*
 * Sets the proof lines, titles, formula boxes and wrapped sentences of a channel proof, and reads
 * stud values from the member behind range checks. A proof line is built left to right: the right
 * end of each piece is handed on, and Nach keeps the next piece at its column unless that end has
 * already come too close. Sentences are first broken into lines, then each line takes its share of
 * the gap fillers in order. Font and colour are state of the shared writer, and measuring also
 * changes the font. No function here starts a page or moves the caller's line, so vertical advance
 * stays with the caller.
 */
#include "report/vka/QuerSatz.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Hilfsfunktionen.h"
#include "report/vka/VKAText.h"

namespace quersatz {

namespace {

// Right edge of the room a line may use (the frame is at 195).
constexpr float kRechts = 193;
// Side of a verdict's mark, mm.
constexpr float kMarke = 5.5f;

// The writer measures in its current font, so the style is selected first and stays selected
// afterwards. An empty string returns before the font is touched.
float TextBreite(const TPdfDokument& Dok, PdfWriter& QP, const std::string& s, int32_t Stil) {
  if (s.empty()) return 0;
  Dok.SchriftartsetzenNeu(QP, Stil);
  return static_cast<float>(QP.GetTextWidth(s));
}

void GrauerText(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Text) {
  if (Text.empty()) return;
  Dok.SchriftartsetzenNeu(QP, 5);
  const double platz = kRechts - x;
  const double w = QP.GetTextWidth(Text);
  // Shrinks the text to the room left: at x = 153 there are 40 mm, so a 50 mm text is set at 80 %
  // of its size. Without the test platz > 0, a start at or beyond the right edge would give a size
  // of zero or less.
  if (w > platz && platz > 0) QP.SetTextSize(QP.TextSize() * platz / w);
  QP.SetTextColor(0.6, 0.6, 0.6);
  QP.DrawText(x, y, Text);
  QP.SetTextColor(0, 0, 0);
}

// Returns the right end of the sign, from which the caller places the next piece.
float Gleich(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Zeichen) {
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(x, y, Zeichen);
  return x + static_cast<float>(QP.GetTextWidth(Zeichen));
}

}  // namespace

// --- Lines ---------------------------------------------------------------------------------

float Nach(float x, float Ende) { return std::max(x, Ende + 1.5f); }

// ende carries the right end of the last piece through all columns. With the report's tabs, an
// expression at 47 that is 20 mm wide ends at 67, so the "=" wanted at 59 moves to 68.5, and the
// values follow at least 1.5 mm behind it. An empty part is skipped together with its "=" and
// leaves ende as it was.
float Zeile(const TPdfDokument& Dok, PdfWriter& QP, float y, const TZeile& Z) {
  QP.SetTextColor(0, 0, 0);
  float ende = Spalte(Dok, 2) + Setzen(Dok, QP, Spalte(Dok, 2), y, Z.Symbol);
  if (!Z.Relation.empty()) ende = Gleich(Dok, QP, Nach(Spalte(Dok, 3), ende), y, Z.Relation);
  if (!Z.Ausdruck.empty()) {
    const float x = Nach(Spalte(Dok, 4), ende);
    ende = x + Setzen(Dok, QP, x, y, Z.Ausdruck);
  }
  if (!Z.Werte.empty()) {
    ende = Gleich(Dok, QP, Nach(Spalte(Dok, 5) + Z.d1, ende), y, "=");
    const float x = Nach(Spalte(Dok, 6) + Z.d1, ende);
    ende = x + Setzen(Dok, QP, x, y, Z.Werte);
  }
  if (!Z.Ergebnis.empty()) {
    ende = Gleich(Dok, QP, Nach(Spalte(Dok, 7) + Z.d2, ende), y, "=");
    const float x = Nach(Spalte(Dok, 8) + Z.d2, ende);
    // Works on a copy because Z is const. Only text pieces in body style 5 take ErgebnisStil;
    // pieces that already have another style, such as indices, keep it.
    TFormel e = Z.Ergebnis;
    for (TTeil& t : e) {
      if (t.art == TTeil::Art::Text && t.Stil == 5) t.Stil = Z.ErgebnisStil;
    }
    ende = x + Setzen(Dok, QP, x, y, e);
  }
  if (Z.Marke != 0) {
    const float x = ende + 2;
    Haken(Dok, QP, x, y, Z.Marke);
    // Haken returns no width, so the line end advances by the fixed side of the mark.
    ende = x + kMarke;
  }
  // The reference is not counted in the returned end, which stays behind the mark.
  GrauerText(Dok, QP, Nach(Spalte(Dok, 9), ende), y, Z.Referenz);
  return ende;
}

void AuslastungsZeile(const TPdfDokument& Dok, PdfWriter& QP, float y, const std::string& Index,
                      const TFormel& Symbolisch, const TFormel& Werte, float Auslastung, float d1,
                      float d2, std::optional<float> Urteil) {
  TZeile z;
  z.Symbol = Sym(std::string(TPdfDokument::_beta), Index, "", 6);
  z.Ausdruck = Symbolisch;
  z.Werte = Werte;
  z.Ergebnis = {Tx(Auslastungszahl(Auslastung), 6)};
  z.d1 = d1;
  z.d2 = d2;
  // z.Marke stays 0, so Zeile draws no mark of its own and the one below is the only one. With a
  // utilisation of 0.95 and a verdict of 1.2 the line prints 0.95 but carries the cross.
  const float ende = Zeile(Dok, QP, y, z);
  Haken(Dok, QP, Nach(Spalte(Dok, 9), ende), y, Urteil.value_or(Auslastung));
}

void Haken(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Auslastung,
           float Grenze) {
  Dok.Nachweishaken(QP, x, y, Auslastung, kMarke, 0, Grenze);
}

void Titel(const TPdfDokument& Dok, PdfWriter& QP, float y, const std::string& Nummer,
           int32_t TitelId) {
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.SetTextColor(0, 0, 0);
  const std::string t = Nummer + " " + VKAText(TitelId);
  const double platz = kRechts - Spalte(Dok, 1);
  const double w = QP.GetTextWidth(t);
  // The room runs from tabs[1] to the right edge, 193 - 20 = 173 mm with the report's tabs. Longer
  // titles shrink in proportion instead of wrapping.
  if (w > platz) QP.SetTextSize(QP.TextSize() * platz / w);
  QP.DrawText(Spalte(Dok, 1), y, t);
}

void TitelBox(const TPdfDokument& Dok, PdfWriter& QP, float y, const std::string& Nummer,
              int32_t TitelId) {
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.SetTextColor(0, 0, 0);
  QP.DrawTextBox(Spalte(Dok, 1), y, 170, 2 * Dok.zh, Nummer + " " + VKAText(TitelId), 0);
}

void Kasten(const TPdfDokument& Dok, PdfWriter& QP, float y, const TFormel& Formel, float Laenge,
            float Hoehe, float Oben) {
  const TMass m = Messen(Dok, QP, Formel);
  const float x = Spalte(Dok, 2) - 1;
  // The box only grows beyond its wanted size. With y = 100, Oben 5 and Hoehe 8.8 it spans 95 to
  // 103.8; a formula reaching 6 mm above the baseline moves the top to 93.4.
  const float top = std::min(y - Oben, y - m.Ueber - 0.6f);
  const float unten = std::max(y - Oben + Hoehe, y + m.Unter + 0.6f);
  // The box starts 1 mm left of the formula, so the 2.5 mm leave 1.5 mm free on the right.
  const float breite = std::max(Laenge, m.Breite + 2.5f);
  QP.SetTextColor(0, 0, 0);
  // The box is drawn before the formula, or its fill would cover the text.
  Dok.Formelkasten(QP, x, top, breite, unten - top);
  Setzen(Dok, QP, Spalte(Dok, 2), y, Formel);
}

TFormel Beziehung(const std::string& B, const std::string& LastUnten, const std::string& LastOben,
                  const std::string& Rd, const std::string& Rk, const std::string& Gamma) {
  return Sym(B, LastUnten, LastOben) + Ab(1.5f) + std::string(TPdfDokument::KleinerGleich) +
         Ab(1.5f) + Sym(B, Rd) + " = " + Br(Sym(B, Rk), GrSym("g", Gamma));
}

// Fills lines greedily, measured in style 5. A gap counts with the width of its blanks, not of the
// symbol set into it. A word wider than Breite is not split but gets a line of its own.
std::vector<std::string> Umbrechen(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Text,
                                   float Breite) {
  // Break points: single blanks between words (runs of blanks are gaps for
  // symbols and never break).
  std::vector<std::string> woerter;
  std::string w;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    // A blank breaks only when neither neighbour is a blank: "x  ist hier" gives the words "x
    // ist" and "hier".
    const bool einzeln = Text[i] == ' ' && (i == 0 || Text[i - 1] != ' ') &&
                         (i + 1 >= Text.size() || Text[i + 1] != ' ');
    if (einzeln) {
      woerter.push_back(w);
      w.clear();
    } else {
      w += Text[i];
    }
  }
  woerter.push_back(w);
  std::vector<std::string> zeilen;
  std::string z;
  for (const std::string& wort : woerter) {
    const std::string probe = z.empty() ? wort : z + " " + wort;
    if (!z.empty() && TextBreite(Dok, QP, probe, 5) > Breite) {
      zeilen.push_back(z);
      z = wort;
    } else {
      z = probe;
    }
  }
  // An empty text still yields one empty line, so the result is never empty.
  if (!z.empty() || zeilen.empty()) zeilen.push_back(z);
  return zeilen;
}

namespace {

// Counts runs of two or more blanks, the same runs Umbrechen keeps whole. Both rules must stay in
// step, or the fillers land in the wrong line.
int32_t Luecken(const std::string& s) {
  int32_t n = 0;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] != ' ') {
      ++i;
      continue;
    }
    std::size_t e = i;
    while (e < s.size() && s[e] == ' ') ++e;
    if (e - i >= 2) ++n;
    i = e;
  }
  return n;
}

}  // namespace

int32_t Satz(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Text,
             const std::vector<TLuecke>& L, float Breite, float Zeilenabstand) {
  QP.SetTextColor(0, 0, 0);
  const std::vector<std::string> zeilen = Umbrechen(Dok, QP, Text, Breite);
  const float n = static_cast<float>(zeilen.size());
  // Centres the block on y: three lines at 4.5 mm around y = 100 stand at 95.5, 100 and 104.5.
  float yy = y - (n - 1) * Zeilenabstand / 2;
  std::size_t k = 0;
  for (const std::string& z : zeilen) {
    const std::size_t anzahl = static_cast<std::size_t>(Luecken(z));
    std::vector<TLuecke> teil;
    // k runs on across the lines, so each line continues with the next unused filler. When fewer
    // fillers than gaps were given, the later gaps get none.
    for (std::size_t i = 0; i < anzahl && k < L.size(); ++i) teil.push_back(L[k++]);
    LueckenText(Dok, QP, x, yy, z, 5, teil);
    yy += Zeilenabstand;
  }
  return static_cast<int32_t>(zeilen.size());
}

TLuecke IndexLuecke(const std::string& Index, const std::string& Zeichen) {
  TLuecke l{{Index, 2, true}};
  if (!Zeichen.empty()) l.push_back({Zeichen, 5, false});
  return l;
}

// --- References ------------------------------------------------------------------------------

float Laststellung(const TSchieneFertigteil& F, int32_t Platzierung) {
  // With movable screws, an end distance of 25, a step of 50 and placement 3 give 25 + 150 = 175.
  // Otherwise the placement has no influence, and an empty screw grid gives 0.
  const TAnkerschiene& vka = F.VKA;
  if (vka.GetJustierung()) {
    return vka.GetBolzenEndAbstand() + vka.GetSchrittweite() * static_cast<float>(Platzierung);
  }
  return F.Schraubenraster.empty() ? 0.0f : F.Schraubenraster[0];
}

std::string AnkerReferenz(const TSchieneFertigteil& F, int32_t Anker, int32_t Platzierung,
                          const std::string& Vorsatz) {
  return "{" + Vorsatz + VKAText(3305) + std::to_string(Anker + 1) + VKAText(3306) +
         R(Laststellung(F, Platzierung), 0) + " mm}";
}

// The leading :: selects the global function of the same name, which takes the text as well.
void Fussnote(const TPdfDokument& Dok, PdfWriter& QP) { ::Fussnote(Dok, QP, VKAText(3308)); }

// --- The element -------------------------------------------------------------------------------

int32_t Bolzenanzahl(const TSchieneFertigteil& F) {
  return static_cast<int32_t>(F.VKA.BolzenMaxQuerlast.size());
}

int32_t Bolzen(const TSchieneFertigteil& F, int32_t i) {
  const int32_t n = Bolzenanzahl(F);
  // Without studs the returned 0 is no valid index either, so it should go to a reader that checks
  // its range, such as BolzenLast. With 4 studs, 7 becomes 3 and -1 becomes 0.
  if (n <= 0) return 0;
  return std::clamp(i, 0, n - 1);
}

int32_t Slot(const std::vector<float>& v, int32_t i) {
  const int32_t n = static_cast<int32_t>(v.size());
  if (n <= 0) return 0;
  return std::clamp(i, 0, n - 1);
}

float Eintrag(const std::vector<float>& v, int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= v.size()) return 0;
  return v[static_cast<std::size_t>(i)];
}

float BolzenLast(const TSchieneFertigteil& F, int32_t a, int32_t p, int32_t Art) {
  const auto& m = F.VKA.BolzenLastMatrix;
  if (a < 0 || static_cast<std::size_t>(a) >= m.size()) return 0;
  // Each row is checked by its own length, so rows may differ in their number of placements.
  const auto& zeile = m[static_cast<std::size_t>(a)];
  if (p < 0 || static_cast<std::size_t>(p) >= zeile.size()) return 0;
  return zeile[static_cast<std::size_t>(p)][Art == 0 ? 0 : 1];
}

int32_t QuerPlatzierung(const TSchieneFertigteil& F, int32_t a) {
  const auto& ids = F.VKA.BolzenMaxQuerlastID;
  // 0 is also the first placement, so the caller cannot tell it from a stud outside the list.
  if (a < 0 || static_cast<std::size_t>(a) >= ids.size()) return 0;
  return ids[static_cast<std::size_t>(a)];
}

}  // namespace quersatz
