// The blank squared sheet and the packing-list pages of the general
// documentation.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "report/allgemein/AllgemeinSeiten.h"

namespace {

std::string Text(int32_t id) { return GetStringFromResource(id, karvelo::Textsprache()); }

// Rows end above this height; below it lies the frame's footer.
constexpr float kFuss = 270;

// Columns: text x; the rule left of each lies 1 mm further left.
constexpr float kSpalte[6] = {23, 40, 78, 88, 138, 188};
constexpr float kRechts = 192;
// Width of the wrapped columns' text boxes.
constexpr float kBoxBreite = 48;

// One row as the tables print it.
struct Zeile {
  std::string name;      // first column, bold
  std::string bez;       // designation
  std::string anzahl;    // count
  std::string texte[2];  // the wrapped columns at x 88 and 138 ("" = none)
  std::string pl;        // last column
  int32_t linien = 0;    // wrapped lines the row reserves
};

Zeile DetailZeile(const TPdfDokument& Dok, PdfWriter& QP, const TDetail& d,
                  const std::vector<std::string>& Ansichten) {
  Zeile z;
  z.name = d.Name;
  z.bez = d.Bezeichnung;
  z.anzahl = std::to_string(d.Anzahl);
  z.texte[0] = d.Platten;
  z.texte[1] = d.AnsichtenAusgeben(Ansichten);
  // The view names wrap like the panel names: the row is as high as the
  // longer of the two needs, so neither is cut.
  z.linien = std::max(PacklisteZeilen(Dok, QP, z.texte[0]), PacklisteZeilen(Dok, QP, z.texte[1]));
  return z;
}

Zeile ZubehoerZeile(const TPdfDokument& Dok, PdfWriter& QP, const TZubehoer& a) {
  Zeile z;
  z.name = a.GetArtikelnummer();
  z.bez = a.GetBezeichnung();
  z.anzahl = std::to_string(a.GetAnzahl());
  z.texte[0] = a.GetDetails();
  z.pl = a.GetPL();
  z.linien = PacklisteZeilen(Dok, QP, z.texte[0]);
  return z;
}

// Draws one table of the page from Stand.Zeile on. `ersteTabelle`: the table
// is the first thing on the page, so its first row may be cut to fit.
template <class Eintrag, class Umwandeln>
void Tabelle(const TPdfDokument& Dok, PdfWriter& QP, float& y, int32_t Titel, int32_t Kopf0,
             bool fuenfteSpalte, const std::vector<Eintrag>& Eintraege, Umwandeln umwandeln,
             PacklisteStand& Stand, bool ersteTabelle) {
  const float zh = Dok.zh, zhv = 0.7f * zh;
  y += zh;
  const float t = y;
  QP.DrawBox(22, y - zhv, 170, zh, 1);
  Dok.TabLinieZeichnen(QP, 22, kRechts, y - zhv);
  Dok.Schriftartsetzen(QP, 8);
  QP.DrawText(23, y, Text(Titel));
  y += zh;
  QP.DrawBox(22, y - zhv, 170, zh, 1);
  Dok.TabLinieZeichnen(QP, 22, kRechts, y - zhv);
  for (int32_t k = 0; k < 6; ++k) {
    if (k == 4 && !fuenfteSpalte) continue;  // the accessory table's fifth header is empty
    QP.DrawText(kSpalte[k], y, Text(Kopf0 + (k < 4 || fuenfteSpalte ? k : k - 1)));
  }
  y += zh;

  const int32_t n = static_cast<int32_t>(Eintraege.size());
  int32_t i = std::max<int32_t>(Stand.Zeile, 0);
  for (; i < n; ++i) {
    const Zeile z = umwandeln(Eintraege[static_cast<std::size_t>(i)]);
    int32_t linien = z.linien;
    if (y + zh + static_cast<float>(linien - 1) * zhv > kFuss) {
      // A row taller than the room below the header of an empty page would
      // never fit: it is drawn with the lines that fit, the rest is cut.
      const bool ersteZeile = ersteTabelle && i == Stand.Zeile;
      if (!ersteZeile) break;
      linien = static_cast<int32_t>(std::floor((kFuss - y - zh) / zhv + 1e-4f)) + 1;
      linien = std::max(linien, 1);
    }
    const float hoehe = zh + static_cast<float>(linien - 1) * zhv;
    QP.DrawBox(22, y - zhv, 17, hoehe, 1);
    Dok.TabLinieZeichnen(QP, 22, kRechts, y - zhv);
    Dok.Schriftartsetzen(QP, 8);
    QP.DrawText(kSpalte[0], y, z.name);
    Dok.Schriftartsetzen(QP, 2);
    QP.DrawText(kSpalte[1], y, z.bez);
    QP.DrawText(kSpalte[2], y, z.anzahl);
    const float oben = y - 0.8f * static_cast<float>(QP.GetTextHeight());
    for (int32_t k = 0; k < 2; ++k) {
      if (k == 1 && !fuenfteSpalte) break;
      QP.DrawTextBox(kSpalte[3 + k], oben, kBoxBreite, static_cast<float>(linien) * zhv, z.texte[k],
                     0);
    }
    if (!z.pl.empty()) QP.DrawText(kSpalte[5], y, z.pl);
    y += zh;
    if (linien > 1) y += static_cast<float>(linien - 1) * zhv;
  }
  Stand.Zeile = i;
  if (Stand.Zeile >= n) {
    ++Stand.Index;
    Stand.Zeile = 0;
  }

  Dok.TabLinieZeichnen(QP, 22, kRechts, y - zhv);
  Dok.SpaltenZeichnen(QP, t - zhv, y - zhv, 22);
  Dok.SpaltenZeichnen(QP, t - zhv, y - zhv, kRechts);
  for (int32_t k = 1; k < 6; ++k) Dok.SpaltenZeichnen(QP, t + zh - zhv, y - zhv, kSpalte[k] - 1);
}

}  // namespace

int32_t PacklisteZeilen(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Text) {
  if (Text.empty()) return 0;
  Dok.Schriftartsetzen(QP, 2);
  return QP.TextBoxLines(kBoxBreite, Text);
}

void Karos(const TPdfDokument&, PdfWriter& QP) {
  QP.SetLineColor(0.8, 0.8, 0.8);
  QP.SetLineWidth(0.1);
  QP.SetLineDash(0, 0);
  for (int32_t x = 20; x < 195; x += 5) QP.DrawLine(x, 23, x, 275);
  for (int32_t y = 28; y < 275; y += 5) QP.DrawLine(15, y, 195, y);
}

void Packliste(const TPdfDokument& Dok, PdfWriter& QP, TDetailListe& Details,
               TZubehoerListe& Zubehoer, const std::vector<std::string>& Ansichten,
               PacklisteStand& Stand, const std::string& Ansicht) {
  const float zh = Dok.zh;
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  Details.Sortieren();
  Zubehoer.Sortieren();
  Dok.Schriftartsetzen(QP, 0);
  QP.DrawText(23, 30, Text(450) + Ansicht);
  float y = 30 + zh;
  bool erste = true;
  if (Stand.Index == 1) {
    Tabelle(
        Dok, QP, y, 457, 451, true, Details.Details,
        [&](const TDetail& d) { return DetailZeile(Dok, QP, d, Ansichten); }, Stand, erste);
    erste = false;
  }
  if (Stand.Index == 2) {
    Tabelle(
        Dok, QP, y, 463, 458, false, Zubehoer.Zubehoer,
        [&](const TZubehoer& a) { return ZubehoerZeile(Dok, QP, a); }, Stand, erste);
  }
}
