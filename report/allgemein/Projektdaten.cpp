// The project-data pages of the general documentation: the cover of the
// statical calculation, the detail catalogue and the closing remark.

#include "core/ProjektDaten.h"

#include <exception>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "report/allgemein/AllgemeinSeiten.h"

namespace {

std::string Text(int32_t id) { return GetStringFromResource(id, karvelo::Textsprache()); }

// An address block with its title at height Y0: a name row across the block
// and three rows street, postcode, town with grey label cells. Returns where
// the block ends (Y0 + 5 zh).
float AdressBlock(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Titel,
                  const std::string& Name, const std::string& Strasse, const std::string& PLZ,
                  const std::string& Ort, float Y0) {
  const float zh = Dok.zh, zhv = 0.7f * zh;
  Dok.Schriftartsetzen(QP, 6);
  QP.DrawText(23, Y0, Titel);
  float y = Y0 + zh;
  const float top = y;
  Dok.Schriftartsetzen(QP, 5);
  const std::string links[4] = {Name, Text(403), Text(404), Text(405)};
  const std::string rechts[4] = {"", Strasse, PLZ, Ort};
  for (int32_t r = 0; r < 4; ++r) {
    QP.SetFillColor(0.8, 0.8, 0.8);
    QP.DrawBox(22, y - zhv, r == 0 ? 92 : 15, zh, 1);
    Dok.TabLinieZeichnen(QP, 22, 114, y - zhv);
    QP.DrawText(23, y, links[r]);
    QP.DrawText(38, y, rechts[r]);
    y += zh;
  }
  Dok.TabLinieZeichnen(QP, 22, 114, y - zhv);
  Dok.SpaltenZeichnen(QP, top - zhv, y - zhv, 22);
  Dok.SpaltenZeichnen(QP, top + zh - zhv, y - zhv, 37);
  Dok.SpaltenZeichnen(QP, top - zhv, y - zhv, 114);
  return y;
}

// The project number in large type, in-house mode only.
void ProjektnummerBox(const TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD,
                      int32_t Titel) {
  if (!Hausmodus()) return;
  const float zh = Dok.zh, zhv = 0.7f * zh;
  Dok.Schriftartsetzen(QP, 6);
  QP.DrawText(121, 60, Text(Titel));
  Dok.Schriftartsetzen(QP, 19);
  const float oben = 60 + zh - zhv, unten = 60 + 5 * zh - zhv;
  Dok.TabLinieZeichnen(QP, 120, 190, oben);
  QP.SetTextAlign(1);
  QP.DrawText(155, 60 + 3 * zh, PD.GetProjektnummer());
  QP.SetTextAlign(0);
  Dok.TabLinieZeichnen(QP, 120, 190, unten);
  Dok.SpaltenZeichnen(QP, oben, unten, 120);
  Dok.SpaltenZeichnen(QP, oben, unten, 190);
}

// The small triangle that points at a picture's caption.
void Dreieck(PdfWriter& QP, float k) {
  QP.DrawLine(121, k, 123, k);
  QP.DrawLine(121, k, 122, k - 2);
  QP.DrawLine(122, k - 2, 123, k);
}

// Adds a report picture; raises when the resource does not exist. The id is
// 0 when the writer cannot decode the picture.
int32_t BildHinzufuegen(PdfWriter& QP, const char* Name) {
  return QP.AddImageFromStream(karvelo::OpenResource(Name), 0);
}

}  // namespace

void Deckblatt(const TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD) {
  const float zh = Dok.zh, zhv = 0.7f * zh;
  QP.SetLineWidth(0.2);
  Dok.Schriftartsetzen(QP, 18);
  QP.DrawText(20, 40, Text(400));
  Dok.Schriftartsetzen(QP, 1);
  QP.DrawText(20, 50, Text(401));
  float y = AdressBlock(Dok, QP, Text(402), PD.GetBauvorhaben(), PD.GetStrasse(false),
                        PD.GetPLZ(false), PD.GetOrt(false), 60);

  const float y1 = y + 2 * zh;
  try {
    const int32_t bild = BildHinzufuegen(QP, "PKH1A");
    if (bild > 0) {
      QP.SelectImage(bild);
      QP.DrawImage(115, y1 + 2 * zh - zhv, 17 * zh, 17 * zh);
    }
    QP.DrawBox(120, y1 + zh - zhv, 70, 18 * zh, 0);
    Dok.Schriftartsetzen(QP, 8);
    const float k = y1 + 19 * zh;
    QP.DrawText(125, k, Text(406));
    QP.SetLineWidth(0.2);
    Dreieck(QP, k);
  } catch (const std::exception&) {
    // Without the picture the rest of the picture panel is left out.
  }

  y = AdressBlock(Dok, QP, Text(407), PD.GetBauherr(), PD.GetBau_Strasse(false),
                  PD.GetBau_PLZ(false), PD.GetBau_Ort(false), y1);
  y = AdressBlock(Dok, QP, Text(408), PD.GetAuftraggeber(), PD.GetKunde_Strasse(false),
                  PD.GetKunde_PLZ(false), PD.GetKunde_Ort(false), y + 2 * zh);
  AdressBlock(Dok, QP, Text(409), PD.GetAufsteller(), PD.GetA_Strasse(false), PD.GetA_PLZ(false),
              PD.GetA_Ort(false), y + 2 * zh);
  ProjektnummerBox(Dok, QP, PD, 410);

  Dok.Schriftartsetzen(QP, 1);
  // The place line is German in both languages ("Flensburg, den "), so the
  // date after it is written the German way too.
  QP.DrawText(115, 255, Text(411) + DatumHeute(0));
  QP.DrawLine(115, 250, 175, 250);
}

void Detailkatalog(const TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD) {
  const float zh = Dok.zh, zhv = 0.7f * zh;
  QP.SetLineWidth(0.2);
  Dok.Schriftartsetzen(QP, 18);
  QP.DrawText(20, 40, Text(420));
  float y = AdressBlock(Dok, QP, Text(402), PD.GetBauvorhaben(), PD.GetStrasse(false),
                        PD.GetPLZ(false), PD.GetOrt(false), 60);
  const float y2 = y + 2 * zh;
  y = AdressBlock(Dok, QP, Text(407), PD.GetBauherr(), PD.GetBau_Strasse(false),
                  PD.GetBau_PLZ(false), PD.GetBau_Ort(false), y2);
  AdressBlock(Dok, QP, Text(408), PD.GetAuftraggeber(), PD.GetKunde_Strasse(false),
              PD.GetKunde_PLZ(false), PD.GetKunde_Ort(false), y + 2 * zh);
  ProjektnummerBox(Dok, QP, PD, 428);

  // The grid of detail pictures; a picture that cannot be added ends it.
  static const char* const kBilder[3][2] = {
      {"DruckPKH1", "DruckPKE"}, {"DruckPKDZA", "DruckPKG"}, {"DruckPKD", "DruckWKD"}};
  float t = y2 + zh - zhv;
  try {
    for (const auto& reihe : kBilder) {
      for (int32_t s = 0; s < 2; ++s) {
        const float x = s == 0 ? 120.0f : 155.0f;
        const int32_t bild = BildHinzufuegen(QP, reihe[s]);
        if (bild > 0) {
          QP.SelectImage(bild);
          QP.DrawImage(x + 1, t + 1, 33, 33);
        }
        QP.DrawBox(x, t, 35, 35, 0);
      }
      t += 35;
    }
    Dok.Schriftartsetzen(QP, 8);
    QP.DrawText(125, t + zh / 2, Text(421));
    QP.SetLineWidth(0.2);
    Dreieck(QP, t + zh / 2);
  } catch (const std::exception&) {
    // The grid ends at the missing picture; the page goes on below it.
  }

  Dok.Schriftartsetzen(QP, 6);
  QP.DrawText(23, 210, Text(422));
  Dok.Schriftartsetzen(QP, 5);
  y = 210 + zh;
  const float top = y;
  static const char* const kNummern[4] = {"4.1", "4.2", "4.3", "4.4"};
  for (int32_t j = 0; j < 4; ++j) {
    QP.SetFillColor(0.8, 0.8, 0.8);
    QP.DrawBox(22, y - zhv, 15, 2 * zh, 1);
    Dok.TabLinieZeichnen(QP, 22, 190, y - zhv);
    QP.SetTextAlign(1);
    QP.DrawTextBox(22, y - zhv, 15, 2 * zh, kNummern[j], 0);
    QP.SetTextAlign(0);
    QP.DrawTextBox(38, y - zhv, 155, 2 * zh, Text(423 + j), 0);
    y += 2 * zh;
  }
  Dok.TabLinieZeichnen(QP, 22, 190, y - zhv);
  for (const float x : {22.0f, 37.0f, 190.0f}) Dok.SpaltenZeichnen(QP, top - zhv, y - zhv, x);

  // Revision row: six cells of 28 mm, the first holding today's date.
  Dok.Schriftartsetzen(QP, 6);
  QP.DrawText(23, y + zh, Text(427));
  Dok.Schriftartsetzen(QP, 5);
  const float g = y + 2 * zh;
  Dok.TabLinieZeichnen(QP, 22, 190, g - zhv);
  QP.SetTextAlign(1);
  QP.DrawTextBox(22, g - zhv, 28, 2 * zh, DatumHeute(karvelo::Textsprache()), 0);
  QP.SetTextAlign(0);
  Dok.TabLinieZeichnen(QP, 22, 190, g + 2 * zh - zhv);
  for (float x = 22; x <= 190.5f; x += 28) Dok.SpaltenZeichnen(QP, g - zhv, g + 2 * zh - zhv, x);
}

void Anmerkung(const TPdfDokument& Dok, PdfWriter& QP) {
  QP.SetLineWidth(0.2);
  Dok.Schriftartsetzen(QP, 0);
  QP.DrawText(20, 40, Text(430));
  Dok.Schriftartsetzen(QP, 5);
  float y = 50;
  for (int32_t id = 431; id <= 434; ++id) {
    QP.DrawTextBox(23, y, 150, 30, Text(id), 0);
    y += 15;
  }
  y += 60;
  QP.DrawText(23, y, Text(435) + DatumHeute(0));  // German place line, German date
  y += 60;

  const auto kaestchen = [&](const std::string& text, bool linie) {
    QP.DrawBox(23, y - 3, 4, 4, 0);
    QP.DrawText(29, y, text);
    if (linie) QP.DrawLine(29 + QP.GetTextWidth(text) + 1, y + 0.5, 79, y + 0.5);
    y += 5;
  };
  Dok.Schriftartsetzen(QP, 6);
  QP.DrawText(23, y, Text(436));
  y += 5;
  Dok.Schriftartsetzen(QP, 5);
  kaestchen(Text(437), false);
  kaestchen(Text(438), false);
  y += 5;

  Dok.Schriftartsetzen(QP, 6);
  QP.DrawText(23, y, Text(439));
  y += 5;
  Dok.Schriftartsetzen(QP, 5);
  kaestchen(Text(440), true);
  kaestchen(Text(441), false);
  kaestchen("", true);
  kaestchen("", true);
}
