// Formula typesetting, table rules, utilisation texts and proof marks.

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Wertung.h"
#include "report/framework/PdfDokument.h"

// PosX is the left end of the bar, and both parts are centred on the wider one: with widths 10 and
// 6 the bar is 10 long and the denominator starts at PosX + 2. One part may be empty; the bar then
// takes the width of the other.
void TPdfDokument::Bruch(PdfWriter& QP, float PosX, float PosY, const std::string& Zaehler,
                         const std::string& Nenner, int32_t fntZ, int32_t fntN, bool Neu) const {
  if (Zaehler.empty() && Nenner.empty()) return;
  Stil(QP, fntZ, Neu);
  const double wZ = QP.GetTextWidth(Zaehler);
  Stil(QP, fntN, Neu);
  const double wN = QP.GetTextWidth(Nenner);
  // The denominator's font is still selected here, so its height alone sets the distances of both
  // parts and the bar from PosY.
  const double h = QP.GetTextHeight();
  const double sl = wZ > wN ? wZ : wN;
  // Measuring left the denominator's font selected; without this call the numerator would be drawn
  // in a font other than the one it was measured in.
  Stil(QP, fntZ, Neu);
  QP.DrawText(PosX + (sl - wZ) / 2, PosY - h / 2, Zaehler);
  Stil(QP, fntN, Neu);
  QP.DrawText(PosX + (sl - wN) / 2, PosY + h / 2, Nenner);
  QP.SetLineWidth(0.15);
  QP.DrawLine(PosX, PosY - h / 4, PosX + sl, PosY - h / 4);
}

void TPdfDokument::WaagerechterBruchstrich(PdfWriter& QP, float PosX, float PosY,
                                           const std::string& Zaehler, const std::string& Nenner,
                                           int32_t fntZ, int32_t fntN) const {
  Bruch(QP, PosX, PosY, Zaehler, Nenner, fntZ, fntN, true);
}

void TPdfDokument::WaagerechterBruchstrich_Alt(PdfWriter& QP, float PosX, float PosY,
                                               const std::string& Zaehler,
                                               const std::string& Nenner, int32_t fntZ,
                                               int32_t fntN) const {
  Bruch(QP, PosX, PosY, Zaehler, Nenner, fntZ, fntN, false);
}

// Unlike Bruch, this draws nothing as soon as one part is empty. The parts stand a full text
// height from PosY instead of half of one, which leaves room for the small unit fractions beside
// them.
void TPdfDokument::Doppelbruch(PdfWriter& QP, float PosX, float PosY, const std::string& Zaehler,
                               const std::string& Nenner, int32_t fntZ, int32_t fntN, bool ZEinh,
                               bool NEinh, bool Neu) const {
  if (Zaehler.empty() || Nenner.empty()) return;
  // The unit is only measured: its width reserves the room of the small
  // unit fraction drawn behind the part.
  static const std::string kEinheit = " cm\u00B2";
  Stil(QP, fntZ, Neu);
  const double wZ = QP.GetTextWidth(ZEinh ? Zaehler + kEinheit : Zaehler);
  const double hZ = QP.GetTextHeight();
  Stil(QP, fntN, Neu);
  const double wN = QP.GetTextWidth(NEinh ? Nenner + kEinheit : Nenner);
  const double h = QP.GetTextHeight();
  const double sl = wZ > wN ? wZ : wN;
  Stil(QP, fntZ, Neu);
  QP.DrawText(PosX + (sl - wZ) / 2, PosY - hZ, Zaehler);
  Stil(QP, fntN, Neu);
  QP.DrawText(PosX + (sl - wN) / 2, PosY + h, Nenner);
  if (ZEinh) {
    const double w = QP.GetTextWidth(Zaehler);
    Bruch(QP, static_cast<float>(PosX + (sl - wZ) / 2 + w + 0.5), static_cast<float>(PosY - h),
          "kN", "cm\u00B2", fntN, fntN, Neu);
  }
  if (NEinh) {
    Stil(QP, fntN, Neu);
    const double w = QP.GetTextWidth(Nenner);
    // The unit follows the number by 0.5 mm inside the reserved width. With a bar of 20, a
    // denominator of 12 including its unit and 8 without it, the number starts at PosX + 4 and the
    // unit at PosX + 12.5.
    Bruch(QP, static_cast<float>(PosX + (sl - wN) / 2 + w + 0.5), static_cast<float>(PosY + h),
          "kN", "cm\u00B2", fntN, fntN, Neu);
  }
  QP.SetLineWidth(0.15);
  QP.DrawLine(PosX, PosY - h / 4, PosX + sl, PosY - h / 4);
}

void TPdfDokument::DoppelterBruchstrich(PdfWriter& QP, float PosX, float PosY,
                                        const std::string& Zaehler, const std::string& Nenner,
                                        int32_t fntZ, int32_t fntN, bool ZEinh, bool NEinh) const {
  Doppelbruch(QP, PosX, PosY, Zaehler, Nenner, fntZ, fntN, ZEinh, NEinh, true);
}

void TPdfDokument::DoppelterBruchstrich_Alt(PdfWriter& QP, float PosX, float PosY,
                                            const std::string& Zaehler, const std::string& Nenner,
                                            int32_t fntZ, int32_t fntN, bool ZEinh,
                                            bool NEinh) const {
  Doppelbruch(QP, PosX, PosY, Zaehler, Nenner, fntZ, fntN, ZEinh, NEinh, false);
}

// Draws only the root sign; the radicand is measured for the length of the top bar and has to be
// printed by the caller. Hoehe scales the strokes: with 6 the hook drops 2 mm below y0, the bar
// lies 3 mm above it and the closing tick comes down 1.5 mm.
void TPdfDokument::Wurzel(PdfWriter& QP, float PosX, float PosY, const std::string& Zahl,
                          int32_t fnt, float Hoehe, bool Neu) const {
  Stil(QP, fnt, Neu);
  const double w = QP.GetTextWidth(Zahl);
  const double y0 = PosY - 1.0;
  const double px[6] = {PosX - 1.0, PosX - 0.5, PosX, PosX, PosX + w + 1.5, PosX + w + 1.5};
  const double py[6] = {
      y0, y0, y0 + Hoehe / 3.0, y0 - Hoehe / 2.0, y0 - Hoehe / 2.0, y0 - Hoehe / 4.0};
  QP.SetLineWidth(0.15);
  // Six points give five strokes, so i + 1 stays within the arrays.
  for (int i = 0; i < 5; ++i) QP.DrawLine(px[i], py[i], px[i + 1], py[i + 1]);
}

void TPdfDokument::Wurzelzeichen(PdfWriter& QP, float PosX, float PosY, const std::string& Zahl,
                                 int32_t fnt, float Hoehe) const {
  Wurzel(QP, PosX, PosY, Zahl, fnt, Hoehe, true);
}

void TPdfDokument::Wurzelzeichen_Alt(PdfWriter& QP, float PosX, float PosY, const std::string& Zahl,
                                     int32_t fnt, float Hoehe) const {
  Wurzel(QP, PosX, PosY, Zahl, fnt, Hoehe, false);
}

// The rule takes the line width currently set, so the caller chooses it beforehand.
void TPdfDokument::TabLinieZeichnen(PdfWriter& QP, float Anfang, float Ende, float Oben) const {
  QP.DrawLine(Anfang, Oben, Ende, Oben);
}

// Anfang and Ende are heights here and Links is the horizontal position, whereas TabLinieZeichnen
// takes its first two values across the page.
void TPdfDokument::SpaltenZeichnen(PdfWriter& QP, float Anfang, float Ende, float Links) const {
  QP.DrawLine(Links, Anfang, Links, Ende);
}

void TPdfDokument::TextWertung(PdfWriter& QP, float PX, float PY, float Wert,
                               karvelo::Vorzeichen Lesart) const {
  const karvelo::Prozent p = karvelo::ProzentVon(Wert, 1.0f, {1, false, false, Lesart});
  if (p.Rot) QP.SetTextColor(1, 0, 0);
  QP.DrawText(PX, PY, p.Text);
  // Black is set whether or not the text was red, so a colour chosen by the caller does not
  // survive the call.
  QP.SetTextColor(0, 0, 0);
}

// The grey box has to be drawn before the formula it carries, or it would cover it. Line width and
// fill colour stay changed afterwards.
void TPdfDokument::Formelkasten(PdfWriter& QP, float StartX, float StartY, float Laenge,
                                float Hoehe) const {
  QP.SetLineWidth(0.3);
  QP.SetFillColor(0.8, 0.8, 0.8);
  QP.DrawBox(StartX, StartY, Laenge, Hoehe, 1);
}

void TPdfDokument::Nachweishaken(PdfWriter& QP, float PosX, float PosY, float Wert, float M,
                                 int32_t Index, float Grenze) const {
  // Only index 0 rates Wert against Grenze. Indices 1 and 2 choose a fixed picture whatever the
  // value, and other indices draw nothing.
  if (Index == 0) {
    MarkeZeichnen(QP, PosX, PosY, karvelo::MarkeVon(karvelo::WertungVon(Wert, Grenze)), M);
    return;
  }
  const int32_t bild = Index == 1 ? Warnung : Index == 2 ? StopHand : 0;
  // A picture that failed to load (id -1) or was never loaded is left out.
  if (bild <= 0) return;
  QP.SelectImage(bild);
  // The picture's upper edge lies two thirds of its size above PosY, so that it sits beside a line
  // of text: with M = 6 it reaches from PosY - 4 to PosY + 2.
  QP.DrawImage(PosX, PosY - 2 * M / 3, M, M);
}

void TPdfDokument::MarkeZeichnen(PdfWriter& QP, float PosX, float PosY, karvelo::Marke m,
                                 float M) const {
  // Stays 0 for a mark that no case covers, which the check after the switch treats like a picture
  // that was not loaded.
  int32_t bild = 0;
  switch (m) {
    case karvelo::Marke::Keine:
      return;
    case karvelo::Marke::Haken:
      bild = HakenPositiv;
      break;
    case karvelo::Marke::WarnungRot:
      bild = WarnungRot;
      break;
    case karvelo::Marke::Kreuz:
      bild = HakenNegativ;
      break;
  }
  if (bild <= 0) return;
  QP.SelectImage(bild);
  QP.DrawImage(PosX, PosY - 2 * M / 3, M, M);
}
