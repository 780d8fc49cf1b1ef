// Page frames of the portrait and landscape report pages and the maker's
// logo drawn as vector shapes.

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "report/framework/Hersteller.h"
#include "report/framework/PdfDokument.h"

// Positions of one frame (portrait or landscape), mm.
struct TPdfDokument::RahmenMasze {
  float logoX, logoY;
  float boxX, boxY, boxB, boxH;
  float faltX1, faltY1, faltX2, faltY2;
  float kopfY, kopfBis;  // header rule y, right end
  float zelle[3], zelleOben, zelleUnten, mitteY, mitteBis;
  float nameY, formY;  // maker's name and legal form (x 31)
  float labelX[5], labelY[5];
  float strasseY, telefonY;   // (x 31)
  float wertX, bauY, bvAdrY;  // project value column
  bool bvAdrBox;              // landscape: the address in a text box
  float aufY, aAdrY;
  float posX, posY, datY;
  float webX, webY, versX, prodX, fussY, seiteY;
};

void TPdfDokument::Rahmen(PdfWriter& QP, const RahmenMasze& M, const TProjektDaten& PD,
                          const std::string& Seite, const std::string& GesSeiten, bool Vers,
                          bool Kopf) const {
  // A dashed drawing before must not dash the frame.
  QP.SetLineColor(0, 0, 0);
  QP.SetLineDash(0, 0);
  QP.SetLineWidth(0.3);
  Zuvo_Logo(QP, M.logoX, M.logoY, 15, 18);
  QP.DrawBox(M.boxX, M.boxY, M.boxB, M.boxH, 0);
  QP.DrawLine(M.faltX1, M.faltY1, M.faltX2, M.faltY2);
  QP.DrawLine(15, M.kopfY, M.kopfBis, M.kopfY);
  if (Kopf) {
    for (float x : M.zelle) QP.DrawLine(x, M.zelleOben, x, M.zelleUnten);
    QP.SetLineWidth(0.2);
    QP.DrawLine(71, M.mitteY, M.mitteBis, M.mitteY);
  }
  // Every text of the head stays inside its cell, 1 mm before the next rule
  // or value: the maker's block left of the project cell, the two project
  // labels before the value column (the English "Construction project:"),
  // the values before the position cell, position, date and page label in
  // their cells.
  // Nothing is set below 5 pt: a label too long for the room before the
  // value column keeps its size and the values of its cell move right (the
  // English "Construction project:"); a value too long even at 5 pt is cut
  // with an ellipsis.
  const float makerRaum = M.zelle[0] - 31 - 1;
  const float posRaum = M.zelle[2] - M.posX - 1;
  Schriftartsetzen(QP, 22);
  ZellenText(QP, 31, M.nameY, hersteller::Name, makerRaum);
  ZellenText(QP, 31, M.formY, hersteller::Rechtsform, makerRaum);
  float wertX = M.wertX;
  if (Kopf) {
    for (int i = 0; i < 5; ++i) {
      const std::string label = GetStringFromResource(301 + i, karvelo::Textsprache()) + ":";
      const float ende = i < 2 ? M.zelle[1] : i < 4 ? M.zelle[2] : M.kopfBis;
      if (i < 2)
        wertX = std::max(wertX, M.labelX[i] + static_cast<float>(QP.GetTextWidth(label)) + 0.5f);
      ZellenText(QP, M.labelX[i], M.labelY[i], label, ende - M.labelX[i] - 1);
    }
  }
  const float wertRaum = M.zelle[1] - wertX - 1;
  Schriftartsetzen(QP, 20);
  ZellenText(QP, 31, M.strasseY, hersteller::Adresszeile(), makerRaum);
  ZellenText(QP, 31, M.telefonY,
             GetStringFromResource(306, karvelo::Textsprache()) + " " + hersteller::Telefon,
             makerRaum);
  if (Kopf) {
    ZellenText(QP, wertX, M.bauY, PD.GetBauvorhaben(), wertRaum);
    if (M.bvAdrBox) {
      QP.DrawTextBox(wertX, M.bvAdrY, M.zelle[1] - wertX - 1 < 50 ? M.zelle[1] - wertX - 1 : 50,
                     4.5, PD.GetBVAdresse(), 0);
    } else {
      ZellenText(QP, wertX, M.bvAdrY, PD.GetBVAdresse(), wertRaum);
    }
    ZellenText(QP, wertX, M.aufY, PD.GetAufsteller(), wertRaum);
    ZellenText(QP, wertX, M.aAdrY, PD.GetA_Adresse(), wertRaum);
    ZellenText(QP, M.posX, M.posY, PD.Position, posRaum);
    ZellenText(QP, M.posX, M.datY, DatumHeute(karvelo::Textsprache()), posRaum);
  }
  Schriftartsetzen(QP, 23);
  QP.DrawText(M.webX, M.webY, hersteller::Web);
  QP.SetTextAlign(2);
  if (Vers) {
    QP.DrawText(M.versX, M.fussY, Versionsnummer);
    QP.SetTextAlign(1);
    QP.DrawText(M.prodX, M.fussY, hersteller::Produkt);
    QP.DrawText(M.prodX, M.seiteY,
                GetStringFromResource(305, karvelo::Textsprache()) + " " + Seite + "/" + GesSeiten);
  }
  QP.SetTextAlign(0);
}

void TPdfDokument::Rahmen_Zeichnen(PdfWriter& QP, const TProjektDaten& PD, const std::string& Seite,
                                   const std::string& GesSeiten, bool Vers, bool Kopf) const {
  static const RahmenMasze M = {15,
                                5,  // logo
                                15,
                                5,
                                180,
                                270,  // outline
                                8,
                                150,
                                13,
                                150,  // fold mark
                                23,
                                195,  // header rule
                                {71, 145, 170},
                                5,
                                23,
                                14,
                                170,  // cells
                                8.5f,
                                13,  // maker
                                {72, 72, 146, 146, 171},
                                {8.5f, 17.5f, 8.5f, 17.5f, 8.5f},  // labels
                                17.5f,
                                22,  // street, telephone
                                93,
                                8.5f,
                                12.5f,
                                false,  // project
                                17.5f,
                                21.5f,  // author
                                146,
                                12.5f,
                                21.5f,  // position, date
                                15,
                                278.5f,
                                195,
                                100,
                                278.5f,
                                282.5f};  // footer
  Rahmen(QP, M, PD, Seite, GesSeiten, Vers, Kopf);
}

void TPdfDokument::QRahmen_Zeichnen(PdfWriter& QP, const TProjektDaten& PD,
                                    const std::string& Seite, const std::string& GesSeiten,
                                    bool Vers, bool Kopf) const {
  static const RahmenMasze M = {15,
                                15,  // logo
                                15,
                                15,
                                270,
                                180,  // outline
                                150,
                                8,
                                150,
                                13,  // fold mark
                                33,
                                285,  // header rule
                                {71, 235, 260},
                                15,
                                33,
                                24,
                                260,  // cells
                                18.5f,
                                23,  // maker
                                {72, 72, 236, 236, 261},
                                {18.5f, 27.5f, 18.5f, 27.5f, 18.5f},  // labels
                                27.5f,
                                32,  // street, telephone
                                95,
                                18.5f,
                                19.35f,
                                true,  // project
                                27.5f,
                                31.5f,  // author
                                236,
                                22.5f,
                                31.5f,  // position, date
                                15,
                                199,
                                285,
                                150,
                                199,
                                203};  // footer
  Rahmen(QP, M, PD, Seite, GesSeiten, Vers, Kopf);
}

void TPdfDokument::TextImFeld(PdfWriter& QP, float x, float y, const std::string& Text,
                              float Breite, double Kleinste) {
  if (!(Breite > 0)) {
    QP.DrawText(x, y, Text);
    return;
  }
  // A text far wider than it may be set (a free text of thousands of
  // characters) is measured only as far as the field reaches: twice the
  // width it could take at its smallest size is more than it can fit.
  const bool mitKleinste = Kleinste > 0;
  const PdfWriter::TextStarts weit = QP.GetTextStartWidths(
      Text, {}, mitKleinste ? 2 * Breite / Kleinste : std::numeric_limits<double>::infinity());
  const bool gemessen = weit.ends.back() == Text.size();
  const double breite = weit.widths.back();  // GetTextWidth(Text) when gemessen
  if (gemessen && !(breite > Breite)) {
    QP.DrawText(x, y, Text);
    return;
  }
  const double groesse = QP.TextSize();
  const double f = Breite / breite;
  if (gemessen && (!mitKleinste || f >= Kleinste)) {
    QP.SetTextSize(groesse * f);
    QP.DrawText(x, y, Text);
    QP.SetTextSize(groesse);
    return;
  }
  QP.SetTextSize(groesse * Kleinste);
  const std::string ende = "\u2026";
  // The longest start of the text that fits with the ellipsis behind it:
  // the widths of its starts are measured in one pass as far as the field
  // reaches, and they never decrease, so the count is the last start that
  // fits; none fitting, the ellipsis stands alone.
  const PdfWriter::TextStarts starts = QP.GetTextStartWidths(Text, ende, Breite);
  const auto hinter =
      std::upper_bound(starts.widths.begin(), starts.widths.end(), static_cast<double>(Breite));
  const auto passt =
      static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, hinter - starts.widths.begin() - 1));
  QP.DrawText(x, y, Text.substr(0, starts.ends[passt]) + ende);
  QP.SetTextSize(groesse);
}

void TPdfDokument::ZellenText(PdfWriter& QP, float x, float y, const std::string& Text,
                              float Breite) {
  const double groesse = QP.TextSize();
  TextImFeld(QP, x, y, Text, Breite, groesse > kKleinsteSchrift ? kKleinsteSchrift / groesse : 1);
}

float TPdfDokument::SaetzeUntereinander(
    const PdfWriter& QP, const std::vector<std::string>& Saetze, float h, float Zeilenhoehe,
    float Unten, const std::function<float(float)>& Breite,
    const std::function<void(float, const std::string&)>& Schreiben,
    const std::function<float()>& Weiter) {
  for (const std::string& satz : Saetze) {
    std::vector<std::string> zeilen = WoerterUmbrechen(QP, satz, Breite(h));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      if (h + Zeilenhoehe > Unten) {
        if (!Weiter) {
          Schreiben(h, "…");
          return h + Zeilenhoehe;
        }
        // The rest of the sentence on the next page, broken for its width.
        h = Weiter();
        std::string rest;
        for (std::size_t k = i; k < zeilen.size(); ++k)
          rest += (rest.empty() ? "" : " ") + zeilen[k];
        zeilen = WoerterUmbrechen(QP, rest, Breite(h));
        i = 0;
        // A page on which not even one line fits makes no progress.
        if (zeilen.empty() || h + Zeilenhoehe > Unten) return h;
      }
      Schreiben(h, zeilen[i]);
      h += Zeilenhoehe;
    }
  }
  return h;
}

std::vector<std::string> TPdfDokument::WoerterUmbrechen(const PdfWriter& QP,
                                                        const std::string& Text, float Breite) {
  std::vector<std::string> zeilen;
  std::string zeile;
  for (const std::string& wort : karvelo::Split(Text, " ")) {
    if (wort.empty()) continue;
    const std::string laenger = zeile.empty() ? wort : zeile + " " + wort;
    if (!zeile.empty() && QP.GetTextWidth(laenger) > Breite) {
      zeilen.push_back(zeile);
      zeile = wort;
    } else {
      zeile = laenger;
    }
  }
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

float TPdfDokument::LabelUndWert(PdfWriter& QP, float x, float y, const std::string& Label,
                                 float Wert, float Ende, const std::string& Text,
                                 int32_t WertStil) const {
  const float breite = static_cast<float>(QP.GetTextWidth(Label));
  ZellenText(QP, x, y, Label, Ende - x - 1);
  if (WertStil >= 0) Schriftartsetzen(QP, WertStil);
  const float wx = std::max(Wert, x + breite + 0.5f);
  if (wx < Ende - 1) ZellenText(QP, wx, y, Text, Ende - wx - 1);
  return wx;
}

void TPdfDokument::Zuvo_Logo(PdfWriter& QP, float PosX, float PosY, float B, float H) const {
  const float s = std::max(15 / B, 18.5f / H);
  const float LB = 15 / s, LH = 18.5f / s, D = 0.8f / s, u = 1 / s;
  QP.SetFillColor(179 / 255.0, 188 / 255.0, 194 / 255.0);
  QP.DrawBox(PosX, PosY, LB, LH, 1);
  QP.SetFillColor(1, 1, 1);
  QP.DrawBox(PosX + D, PosY + D, LB - 2 * D, LH - 2 * D, 1);
  QP.SetFillColor(47 / 255.0, 82 / 255.0, 160 / 255.0);
  QP.DrawBox(PosX + 2 * D, PosY + 2 * D, LB - 4 * D, LH - 4 * D, 1);
  QP.SetFillColor(1, 1, 1);
  const float cx = PosX + LB / 2;
  // The upper shape, then the same mirrored at the bottom (d = -1).
  const float kanten[2] = {PosY + 3 * D, PosY + LH - 3 * D};
  for (int i = 0; i < 2; ++i) {
    const float y0 = kanten[i], d = i == 0 ? 1.0f : -1.0f;
    QP.StartPath(cx - 4.75f * u, y0);
    QP.AddLineToPath(cx + 4.75f * u, y0);
    QP.AddLineToPath(cx + 3.45f * u, y0 + d * 6.35f * u);
    QP.AddLineToPath(cx + 0.75f * u, y0 + d * 6.35f * u);
    QP.AddLineToPath(cx, y0 + d * 3 * u);
    QP.AddLineToPath(cx - 0.75f * u, y0 + d * 6.35f * u);
    QP.AddLineToPath(cx - 3.45f * u, y0 + d * 6.35f * u);
    QP.ClosePath();
    QP.DrawPath(1);
  }
}
