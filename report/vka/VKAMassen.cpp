// The quantity survey of the anchor channels: one row per combination of
// channel, screw and concrete, page by page.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "report/framework/MassenTabelle.h"
#include "report/vka/VKASeiten.h"
#include "report/vka/VKAText.h"

namespace {

// The table is set in the small styles 2 and 8 of the older style table
// (6 pt): at the channel report's 7.5 pt the designations and heads do not
// fit their columns.
// Column stops of the page (mm); columns 1 to 8 begin at stops 1 to 8, the
// table's right edge is stop 9.
constexpr float kStop[10] = {20, 23, 31, 53, 63, 81, 93, 108, 123, 193};

struct Gruppe {
  const char* Schluessel;
  const char* Ausschluss;
  int32_t Titel;
};
// The group table: the maker's channels; the second slot stays empty.
constexpr Gruppe kGruppen[] = {{"VKA", "_VKA", 3008}};
constexpr int32_t kGruppenAnzahl = 1;

bool Gehoert(const TDetail& d, const Gruppe& g) {
  return karvelo::Contains(d.Bezeichnung, g.Schluessel) &&
         !karvelo::Contains(d.Bezeichnung, g.Ausschluss);
}

}  // namespace

void VKA_Massenermittlung(TPdfDokument& Dok, PdfWriter& QP, const TDetailListe& IL, int32_t PAnzahl,
                          int32_t& Index, int32_t& Zeile) {
  const float zh = Dok.zh;
  const float zhv = 0.7f * zh;
  static constexpr int32_t kKoepfe[8] = {3000, 3001, 3002, 3003, 3004, 3005, 3006, 3007};
  QP.SetTextColor(0, 0, 0);
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  float j = 30, k = 30;
  int32_t gruppe = -1;   // current group slot; none yet on this page
  bool offen = false;    // a group's table is open on this page
  int32_t aufSeite = 0;  // rows drawn on this page

  Dok.SchriftartsetzenNeu(QP, 0);
  QP.DrawText(23, 30, VKAText(3009));
  j += zh;
  Dok.Schriftartsetzen(QP, 2);
  QP.DrawText(150, j, VKAText(3010) + " : " + std::to_string(PAnzahl));

  auto Schliessen = [&]() {
    if (!offen) return;
    QP.DrawLine(22, j - zhv, 192, j - zhv);
    QP.DrawLine(22, k - zhv, 22, j - zhv);
    QP.DrawLine(192, k - zhv, 192, j - zhv);
    for (int32_t c = 2; c <= 8; ++c) QP.DrawLine(kStop[c] - 1, k + zh - zhv, kStop[c] - 1, j - zhv);
    offen = false;
  };

  const int32_t n = IL.GetLaenge();
  if (Zeile < 0) Zeile = 0;
  while (Zeile < n) {
    const TDetail& d = IL.Details[static_cast<std::size_t>(Zeile)];
    if (gruppe < 0 || !Gehoert(d, kGruppen[gruppe])) {
      // The row starts another group (or none is open on this page).
      int32_t neu = -1;
      for (int32_t g = gruppe + 1; g < kGruppenAnzahl; ++g) {
        if (Gehoert(d, kGruppen[g])) {
          neu = g;
          break;
        }
      }
      if (neu < 0) {
        // A row that belongs to no group of the table is left out.
        ++Zeile;
        continue;
      }
      // Room for the heading, the column heads and one row.
      if (aufSeite > 0 && j + 3 * zh > 270) break;
      Schliessen();
      gruppe = neu;
      j += zh;
      k = j;
      QP.DrawBox(22, j - zhv, 170, zh, 1);
      QP.DrawLine(22, j - zhv, 192, j - zhv);
      Dok.Schriftartsetzen(QP, 8);
      QP.DrawText(23, j, std::to_string(Index) + ". " + VKAText(kGruppen[gruppe].Titel));
      j += zh;
      QP.DrawBox(22, j - zhv, 170, zh, 1);
      QP.DrawLine(22, j - zhv, 192, j - zhv);
      for (int32_t c = 0; c < 8; ++c) QP.DrawText(kStop[c + 1], j, VKAText(kKoepfe[c]));
      j += zh;
      ++Index;
      offen = true;
    }
    const int32_t zeilen = MassenZeilen(d.Platten);
    const float extra = static_cast<float>(zeilen - 1) * zhv;
    if (aufSeite > 0 && (j + zh + extra > 270 || aufSeite >= kMassenZeilenProSeite)) break;
    // The first row of a page is drawn even when taller than the page (its
    // names cut at the foot), so the survey always moves on.
    const float hoehe = zeilen == 1 ? zh : extra + zh;
    QP.DrawBox(22, j - zhv, 8, std::min(hoehe, 275 - (j - zhv)), 1);
    QP.DrawLine(22, j - zhv, 192, j - zhv);
    Dok.Schriftartsetzen(QP, 8);
    QP.DrawText(kStop[1], j, d.Name);
    Dok.Schriftartsetzen(QP, 2);
    QP.DrawText(kStop[2], j, d.Bezeichnung);
    QP.DrawText(kStop[3], j, std::to_string(d.Anzahl));
    QP.DrawText(kStop[4], j, d.Einbauteil);
    if (d.Ankerhoehe > 0) QP.DrawText(kStop[5], j, Runden(d.Ankerhoehe, 0) + " mm");
    QP.DrawText(kStop[6], j, Runden(d.Wandabstand, 0));
    QP.DrawText(kStop[7], j, d.Montageteil);
    const float top = j - zhv + 0.8f;
    QP.DrawTextBox(123, top, 68, std::min(zhv * static_cast<float>(zeilen), 275 - top), d.Platten,
                   0);
    j += zh + extra;
    ++aufSeite;
    ++Zeile;
  }
  Schliessen();
}
