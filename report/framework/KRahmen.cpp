// Frame of the detail sheets: border, header with customer and project,
// title block with the detail's fields, the maker's logo and address, and
// the parts table of the detail's accessories with Roman item numbers.

#include <algorithm>

#include "core/Detail.h"
#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "core/Zubehoer.h"
#include "report/framework/Hersteller.h"
#include "report/framework/PdfDokument.h"

namespace {

// The parts table has eleven rows of 5 mm (slots 1 to 11).
constexpr std::size_t kTabellenZeilen = 11;

std::string Text(int32_t id) { return GetStringFromResource(id, karvelo::Textsprache()); }

}  // namespace

void TPdfDokument::KRahmen_Zeichnen(PdfWriter& QP, const TProjektDaten& PD, const TDetail& Det,
                                    const TKundenDaten& K, const std::string& Seite,
                                    const std::string& GesSeiten, bool Vers, bool /*Kopf*/) const {
  using karvelo::IntText;
  // A dashed drawing before must not dash the frame.
  QP.SetLineColor(0, 0, 0);
  QP.SetLineDash(0, 0);
  QP.SetLineWidth(0.4);
  QP.DrawBox(20, 5, 180, 280, 0);
  QP.SetLineWidth(0.2);
  QP.DrawLine(10, 150, 17, 150);
  QP.SetLineWidth(0.4);
  QP.DrawLine(20, 23, 200, 23);
  QP.DrawLine(98, 5, 98, 23);
  QP.DrawLine(98, 11, 200, 11);
  QP.DrawLine(98, 17, 200, 17);
  QP.DrawLine(148, 17, 148, 23);

  Schriftartsetzen(QP, 21);
  QP.DrawTextBox(21, 6, 76, 16, Text(307), 0);
  QP.SetTextAlign(0);

  // Each text of the sheet keeps 1 mm to the next value or rule of its cell
  // and is never set below 5 pt: a label keeps its size and its value moves
  // right behind it ("ProjektNr:", "Project No.:"); the three labels of the
  // left column share one value column.
  Schriftartsetzen(QP, 22);
  float wert = 114;
  for (int32_t id : {308, 309, 310}) {
    wert = std::max(wert, 99 + static_cast<float>(QP.GetTextWidth(Text(id))) + 0.5f);
  }
  LabelUndWert(QP, 99, 9, Text(308), wert, 200, PD.GetAuftraggeber());
  LabelUndWert(QP, 99, 15, Text(309), wert, 200, PD.GetBauvorhaben());
  LabelUndWert(QP, 99, 21, Text(310), wert, 148, PD.GetDatum());
  LabelUndWert(QP, 149, 21, Text(311), 159, 200, PD.GetProjektnummer());

  // Title block rules.
  QP.DrawLine(20, 220, 200, 220);
  QP.DrawLine(92, 220, 92, 285);
  for (float y : {230.0f, 240.0f, 245.0f, 252.5f}) QP.DrawLine(20, y, 92, y);
  QP.DrawLine(62, 220, 62, 230);
  QP.DrawLine(62, 240, 62, 245);
  for (float x : {100.0f, 112.0f, 124.0f, 193.0f}) QP.DrawLine(x, 220, x, 280);
  QP.DrawLine(92, 225, 200, 225);
  QP.DrawLine(92, 280, 200, 280);
  QP.SetLineWidth(0.2);
  for (int y = 230; y <= 275; y += 5) QP.DrawLine(92, y, 200, y);

  // The dowel maker's note.
  Schriftartsetzen(QP, 21);
  const TZubehoer& D = K.GetDuebel();
  if (D.GetBohrlochtiefe() > 0 || D.GetDrehmoment() > 0) {
    QP.DrawTextBox(147, 210, 54, 9,
                   "Die Angaben des D\u00FCbelherstellers sind ma\u00DFgeblich und vor Einbau zu "
                   "pr\u00FCfen.",
                   0);
    if (D.GetBohrlochtiefe() > 0) {
      ZellenText(QP, 147, 204,
                 Text(316) + std::string(Durchmesser) + IntText(D.GetBohrlochDurchmesser()) +
                     " x " + IntText(D.GetBohrlochtiefe()) + " mm",
                 200 - 147 - 1);
    }
    if (D.GetDrehmoment() > 0) {
      ZellenText(QP, 147, 209, Text(317) + IntText(D.GetDrehmoment()) + " Nm", 200 - 147 - 1);
    }
  }

  Schriftartsetzen(QP, 22);
  LabelUndWert(QP, 22, 226, Text(318), 37, 62, Det.Name);
  LabelUndWert(QP, 64, 226, Text(319), 78, 92, IntText(Det.Anzahl));
  ZellenText(QP, 22, 236, Text(320), 92 - 22 - 1);
  LabelUndWert(QP, 22, 243.5, Text(321), 40, 62, PD.GetBearbeiter());
  LabelUndWert(QP, 64, 243.5, Text(322), 78, 92, K.GetMaterial());
  LabelUndWert(QP, 22, 250, Text(323), 40, 92, Det.Bezeichnung);
  QP.DrawTextBox(48, 254, 32, 35, hersteller::Adressblock(), 1);
  Zuvo_Logo(QP, 23, 255, 20, 27);

  // Headers start 1 mm right of their column's rule and keep 1 mm before the
  // next one; the last column (7 mm) gives its header half a millimetre on
  // either side, room for the English "source" at more than 5 pt. The cells
  // of the rows likewise.
  Schriftartsetzen(QP, 21);
  ZellenText(QP, 93, 223.5, Text(325), 100 - 92 - 2);
  ZellenText(QP, 101, 223.5, Text(326), 112 - 100 - 2);
  ZellenText(QP, 113, 223.5, Text(327), 124 - 112 - 2);
  ZellenText(QP, 125, 223.5, Text(328), 193 - 124 - 2);
  ZellenText(QP, 193.5f, 223.5, Text(329), 200 - 193 - 1);

  // Slot 0 is never printed; an item of type 7 gets no number and uses none.
  // Rows beyond the eleventh would fall below the table and are left out.
  int32_t n = 1;
  const std::size_t last = std::min(K.Zubehoer.size(), kTabellenZeilen + 1);
  for (std::size_t i = 1; i < last; ++i) {
    const float y = 223.5f + 5.0f * static_cast<float>(i);
    if (!K.Zubehoer[i].has_value()) {
      ++n;
      continue;
    }
    const TZubehoer& z = *K.Zubehoer[i];
    QP.SetTextAlign(1);
    if (z.GetTyp() != 7) {
      ZellenText(QP, 96, y, Roemisch(n), 100 - 92 - 2);
      ++n;
    }
    ZellenText(QP, 106, y, IntText(z.GetAnzahl()), 112 - 100 - 2);
    ZellenText(QP, 118, y, "Stck.", 124 - 112 - 2);
    ZellenText(QP, 196, y, z.GetPL(), 200 - 193 - 2);
    QP.SetTextAlign(0);
    ZellenText(QP, 125, y, z.GetBezeichnung(), 193 - 124 - 2);
  }

  QP.SetTextAlign(2);
  ZellenText(QP, 199, 283.5, Text(330), 199 - 93);
  QP.SetTextAlign(0);
  Schriftartsetzen(QP, 23);
  QP.DrawText(20, 289, hersteller::Web);
  QP.SetTextAlign(2);
  if (Vers) {
    QP.DrawText(200, 289, Versionsnummer);
    QP.SetTextAlign(1);
    QP.DrawText(110, 289, hersteller::Produkt);
    QP.DrawText(110, 292, Text(305) + " " + Seite + "/" + GesSeiten);
  }
  QP.SetTextAlign(0);
}

std::string TPdfDokument::Roemisch(int32_t Zahl) {
  static constexpr struct {
    int32_t wert;
    const char* zeichen;
  } kZiffern[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                  {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                  {5, "V"},    {4, "IV"},   {1, "I"}};
  std::string s;
  for (const auto& z : kZiffern) {
    while (Zahl >= z.wert) {
      s += z.zeichen;
      Zahl -= z.wert;
    }
  }
  return s;
}
