// The two fixed text pages of the general documentation: the notes with
// their numbered table, and the preliminary remarks.

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "report/allgemein/AllgemeinSeiten.h"

namespace {

std::string Text(int32_t id) { return GetStringFromResource(id, karvelo::Textsprache()); }

struct Abschnitt {
  int32_t titel;
  std::vector<int32_t> zeilen;
};

// Sections of the notes table: title string and row strings.
const std::vector<Abschnitt>& HinweisAbschnitte() {
  static const std::vector<Abschnitt> a = {
      {332, {333, 334}},
      {335, {336, 337}},
      {338, {339, 340, 341, 342, 343, 344, 345, 346}},
      {347, {348, 349, 350}},
      {351, {352, 353, 354}},
      {355, {356, 357, 358, 359, 360, 361}},
  };
  return a;
}

}  // namespace

void Hinweise(const TPdfDokument& Dok, PdfWriter& QP) {
  const float zh = Dok.zh, zhv = 0.7f * zh;
  const float x1 = 29.5f;  // start of the note text
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  Dok.Schriftartsetzen(QP, 0);
  QP.DrawText(23, 30, Text(331));
  float y = 30 + zh + zhv;
  int32_t s = 0;
  for (const Abschnitt& ab : HinweisAbschnitte()) {
    ++s;
    const float top = y;
    QP.DrawBox(22, y - zhv, 170, zh, 1);
    Dok.TabLinieZeichnen(QP, 22, 192, y - zhv);
    Dok.Schriftartsetzen(QP, 8);
    QP.DrawText(23, y, std::to_string(s) + Text(ab.titel));
    y += zh;
    const float zeilenTop = y;
    int32_t r = 0;
    for (const int32_t id : ab.zeilen) {
      ++r;
      // Every row in the row style: a subscript of the row before must not
      // shrink the next row's text.
      Dok.Schriftartsetzen(QP, 2);
      QP.DrawBox(22, y - zhv, 6.5, zh + zhv, 1);
      Dok.TabLinieZeichnen(QP, 22, 192, y - zhv);
      QP.DrawTextBox(23, y - zhv, 5.5, zh + zhv, std::to_string(s) + "." + std::to_string(r), 0);
      QP.DrawTextBox(x1, y - zhv, 162.5, zh + zhv, Text(id), 0);
      // Subscripts in the gaps of blanks the row texts leave for them.
      if (s == 3 && r == 6) {
        Dok.Schriftartsetzen(QP, 3);
        QP.DrawText(x1 + 33.7f, y + 1.7f, "min");
      } else if (s == 4 && r == 3) {
        Dok.Schriftartsetzen(QP, 3);
        QP.DrawText(x1 + 32.5f, y + 3, "Ed");
        QP.DrawText(x1 + 75, y + 3, "Rd");
      }
      y += zh + zhv;
    }
    Dok.TabLinieZeichnen(QP, 22, 192, y - zhv);
    Dok.SpaltenZeichnen(QP, top - zhv, y - zhv, 22);
    Dok.SpaltenZeichnen(QP, zeilenTop - zhv, y - zhv, 28.5);
    Dok.SpaltenZeichnen(QP, top - zhv, y - zhv, 192);
    y += zhv;
  }
  Dok.Schriftartsetzen(QP, 5);
  Dok.TabLinieZeichnen(QP, 30, 60, 268);
  QP.DrawText(30, 272, Text(362));
  Dok.TabLinieZeichnen(QP, 120, 180, 268);
  QP.DrawText(120, 272, Text(363));
}

void Vorbemerkungen(const TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten&) {
  const float zh = Dok.zh, zhv = 0.7f * zh;
  QP.SetLineWidth(0.2);
  Dok.Schriftartsetzen(QP, 0);
  QP.DrawText(20, 30, Text(370));
  float y = 30 + zh + zhv;
  const auto punkt = [&](const char* nummer, int32_t kopf) {
    Dok.Schriftartsetzen(QP, 8);
    QP.DrawText(23, y, nummer);
    Dok.Schriftartsetzen(QP, 2);
    QP.DrawText(28, y, Text(kopf));
    y += zh;
  };
  const auto zeile = [&](float x, const std::string& text) {
    QP.DrawText(x, y, text);
    y += zh;
  };

  punkt("1.1.", 371);

  punkt("1.2.", 372);
  for (int32_t id = 373; id <= 378; ++id) {
    QP.DrawBox(33, y - zh / 2, zhv, zhv, 0);
    zeile(33 + zh, Text(id));
  }
  zeile(28, Text(379));

  punkt("1.3.", 380);
  static const char* const kNormen[] = {"DIN EN 1990",   "DIN EN 1991-1",  "DIN EN 1992-1",
                                        "DIN EN 1993-1", "DIN EN 1996-1",  "DIN EN 10088",
                                        "DIN 18515",     "DIN 18516",      "DIN 18800-1",
                                        "Z-30.3-6",      "DIN EN ISO 3506"};
  int32_t id = 381;
  for (const char* norm : kNormen) {
    QP.DrawText(33, y, norm);
    zeile(53, Text(id++));
  }
  zeile(38, Text(392));

  punkt("1.4.", 393);
  for (int32_t m = 394; m <= 397; ++m) zeile(33, Text(m));

  punkt("1.5.", 398);
  zeile(28, Text(399));
}
