// The formula rows of the hanger report's verification pages.

#include "report/hz/NachweisZeile.h"

#include <limits>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Wertung.h"

namespace karvelo::hznachweis {

std::string Cm(float mm, int32_t Stellen) { return Runden(mm / 10, Stellen); }

float Breite(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Text, int32_t Stil) {
  Dok.Schriftartsetzen(QP, Stil);
  return Text.empty() ? 0.0f : static_cast<float>(QP.GetTextWidth(Text));
}

std::string Luecke(const TPdfDokument& Dok, PdfWriter& QP, float Mindestbreite) {
  const float blank = Breite(Dok, QP, " ");
  std::string s = " ";
  // A font without a measurable blank still gets the one blank (no loop).
  if (!(blank > 0)) return s;
  while (static_cast<float>(s.size()) * blank < Mindestbreite && s.size() < 64) s += ' ';
  return s;
}

float BuchstabeMitIndex(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Buchstabe,
                        const std::string& IndexText) {
  const float b = Breite(Dok, QP, Buchstabe, 11);
  const float i = IndexText.empty() ? 0.0f : 1.5f + Breite(Dok, QP, IndexText, 3);
  return (b > i ? b : i) + 0.4f;
}

void Text(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Text,
          int32_t Stil) {
  if (Text.empty()) return;
  Dok.Schriftartsetzen(QP, Stil);
  QP.SetTextAlign(0);
  QP.DrawText(x, y, Text);
}

void Index(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Text) {
  hznachweis::Text(Dok, QP, x, y, Text, 3);
}

void Ueberschrift(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Text, float y) {
  hznachweis::Text(Dok, QP, Spalte(Dok, 1), y, Text, 15);
}

void EinheitBruch(const TPdfDokument& Dok, PdfWriter& QP, float x, float y) {
  Dok.WaagerechterBruchstrich_Alt(QP, x, y, "kN", "cm\u00B2", 2, 2);
}

void Querstrich(PdfWriter& QP, float x, float y) {
  QP.SetLineWidth(0.15);
  QP.DrawLine(x, y, x + 2, y);
}

void RelationsKasten(const TPdfDokument& Dok, PdfWriter& QP, float y) {
  Dok.Formelkasten(QP, Spalte(Dok, 2) - 1, y - Dok.zh, Spalte(Dok, 5) - Spalte(Dok, 2),
                   1.5f * Dok.zh);
  QP.SetFillColor(1, 1, 1);
}

TZeilenBreiten FormelZeile(const TPdfDokument& Dok, PdfWriter& QP, const TFormelZeile& Z, float y) {
  TZeilenBreiten b;
  QP.SetTextColor(0, 0, 0);
  QP.SetTextAlign(0);
  Text(Dok, QP, Spalte(Dok, 2), y, Z.Symbol, Z.SymbolStil);
  Index(Dok, QP, Spalte(Dok, 2) + Z.IndexDx, y + 0.5f, Z.Index);

  const bool erster = !Z.Term1.empty() || !Z.Z1.empty() || !Z.N1.empty();
  const bool zweiter = !Z.Term2.empty() || !Z.Z2.empty() || !Z.N2.empty();
  b.w = Breite(Dok, QP, Z.Term1);
  b.w2 = Breite(Dok, QP, Z.Term2);
  if (erster) Text(Dok, QP, Spalte(Dok, 3), y, "=");
  Text(Dok, QP, Spalte(Dok, 4), y, Z.Term1);
  Dok.WaagerechterBruchstrich_Alt(QP, Spalte(Dok, 4) + b.w, y, Z.Z1, Z.N1, Z.Z1Stil, Z.N1Stil);

  if (!Z.Trenner5.empty()) {
    Text(Dok, QP, Spalte(Dok, 5) + Z.v2, y, Z.Trenner5, Z.Trenner5Stil);
  } else if (zweiter) {
    Text(Dok, QP, Spalte(Dok, 5) + Z.v2, y, "=");
  }
  const float x6 = Spalte(Dok, 6) + Z.v2;
  Text(Dok, QP, x6, y, Z.Term2);
  Index(Dok, QP, x6 + 1.5f, y + 0.5f, Z.Index2);
  if (Z.Einheit2Z || Z.Einheit2N) {
    Dok.DoppelterBruchstrich_Alt(QP, x6 + b.w2, y, Z.Z2, Z.N2, 2, 2, Z.Einheit2Z, Z.Einheit2N);
  } else {
    Dok.WaagerechterBruchstrich_Alt(QP, x6 + b.w2, y, Z.Z2, Z.N2, 2, 2);
  }

  // A numeric term reaching the last "=" (a long denominator) moves the "="
  // and the result right, so they stay apart from it.
  float vE = Z.vE;
  if (zweiter) {
    static const std::string kEinheit = " cm\u00B2";
    const float zaehler = Breite(Dok, QP, Z.Einheit2Z ? Z.Z2 + kEinheit : Z.Z2);
    const float nenner = Breite(Dok, QP, Z.Einheit2N ? Z.N2 + kEinheit : Z.N2);
    const float ende = x6 + b.w2 + (zaehler > nenner ? zaehler : nenner);
    const float luft = 1.5f;
    if (ende + luft > Spalte(Dok, 7) + vE) vE = ende + luft - Spalte(Dok, 7);
  }
  if (!Z.Symbol.empty() && !Z.Wert.empty()) Text(Dok, QP, Spalte(Dok, 7) + vE, y, "=");
  Text(Dok, QP, Spalte(Dok, 8) + vE, y, Z.Wert);
  if (Z.WertEinheit && !Z.Wert.empty()) {
    EinheitBruch(Dok, QP, Spalte(Dok, 8) + vE + Breite(Dok, QP, Z.Wert) + 1, y);
  }
  if (!Z.Info.empty()) {
    QP.SetTextColor(0.6, 0.6, 0.6);
    Text(Dok, QP, Spalte(Dok, 9) + Z.InfoDx, y, Z.Info);
    QP.SetTextColor(0, 0, 0);
  }
  Dok.Schriftartsetzen(QP, 2);
  return b;
}

void GrenzVergleichsZeile(const TPdfDokument& Dok, PdfWriter& QP, const TGrenzVergleich& V,
                          float y) {
  // The fewest decimals (from none) whose printed numbers say what the
  // check says.
  int32_t stellen = 0;
  while (stellen < 3 &&
         (WieGedruckt(V.Wert, stellen) >= WieGedruckt(V.Grenze, stellen)) != V.Haelt) {
    ++stellen;
  }
  TFormelZeile z;
  z.Symbol = V.Symbol;
  z.Index = V.Index;
  z.IndexDx = V.IndexDx;
  z.Term1 = Runden(V.Wert, stellen) + " mm";
  z.Trenner5 = V.Haelt ? std::string(TPdfDokument::GroeszerGleich) : "<";
  z.Trenner5Stil = V.Haelt ? 4 : 2;
  z.Term2 = V.GrenzSymbol;
  z.Index2 = V.GrenzIndex;
  z.Wert = Runden(V.Grenze, stellen) + " mm";
  z.Info = V.Info;
  if (!V.Haelt) z.InfoDx = kMarkenRaum;
  FormelZeile(Dok, QP, z, y);
  if (!V.Haelt) {
    Dok.Nachweishaken(QP, Spalte(Dok, 9), y, std::numeric_limits<float>::infinity(), 5.5f, 0);
  }
  Dok.Schriftartsetzen(QP, 2);
}

}  // namespace karvelo::hznachweis
