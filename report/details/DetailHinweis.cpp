// The note on incomplete part data and the helpers shared by the companion
// parts' detail sheets.

#include "report/details/DetailHinweis.h"

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "report/kit/KitIntern.h"

namespace karvelo::details {

void Luecken::Pruefen(bool Bekannt, int32_t Id) {
  if (!Bekannt && !Enthaelt(Id)) ids_.push_back(Id);
}

bool Luecken::Enthaelt(int32_t Id) const {
  return std::find(ids_.begin(), ids_.end(), Id) != ids_.end();
}

std::string DatenHinweisText(const Luecken& L) {
  std::vector<std::string> namen;
  namen.reserve(L.Ids().size());
  for (int32_t id : L.Ids()) namen.push_back(GetStringFromResource(id, karvelo::Textsprache()));
  return karvelo::ReplaceAll(GetStringFromResource(9701, karvelo::Textsprache()), "%1",
                             karvelo::Join(namen, ", "));
}

void DatenHinweis(const TPdfDokument& Dok, PdfWriter& QP, const Luecken& L, float x, float y,
                  float Breite, float Hoehe, int32_t Schrift) {
  if (L.Leer()) return;
  Dok.SchwarzSolid(QP, 0.2f);
  QP.SetFillColor(1, 1, 1);
  QP.DrawBox(x, y, Breite, Hoehe, 2);
  if (Dok.Warnung > 0) {
    QP.SelectImage(Dok.Warnung);
    QP.DrawImage(x + 1, y + 1, 4, 4);
  }
  QP.SetTextAlign(0);
  Dok.Schriftartsetzen(QP, 6);
  QP.DrawText(x + 6.5, y + 4.2, GetStringFromResource(9700, karvelo::Textsprache()));
  Dok.Schriftartsetzen(QP, Schrift);
  QP.DrawTextBox(x + 1.5, y + 6, Breite - 3, Hoehe - 6.5, DatenHinweisText(L), 1);
}

bool SchraubenhuelseBekannt(const std::string& Huelse) {
  for (const char* g : {"10", "12", "16", "20", "24"})
    if (karvelo::Contains(Huelse, g)) return true;
  return false;
}

float DuebelhuelsenLaenge(const std::string& Huelse, bool Moertel) {
  const std::vector<std::string> t = karvelo::Split(Huelse, " /x");
  float l = 0, d = 0;
  if (t.size() < 2 || !karvelo::kit::Zahl(t[t.size() - 1], l)) return 0;
  bool breite = karvelo::kit::Zahl(t[t.size() - 2], d);
  if (Moertel && t.size() >= 3) {
    float d3 = 0;
    if (karvelo::kit::Zahl(t[t.size() - 3], d3)) {
      d = d3;
      breite = true;
    }
  }
  if (!breite || !Positiv(Moertel ? d : d + 1) || !Positiv(l)) return 0;
  return l;
}

std::string Allgemein(float v) { return karvelo::FormatGeneral(v, Dezimaltrenner(), 7); }

}  // namespace karvelo::details
