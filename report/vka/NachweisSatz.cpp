#include "report/vka/NachweisSatz.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Hilfsfunktionen.h"
#include "report/vka/VKAText.h"

namespace {

using formelsatz::Blanks;
using formelsatz::Spalte;

float Groesste(const std::vector<float>& v) {
  float m = 0;
  bool erste = true;
  for (const float x : v) {
    if (erste || x > m || std::isnan(x)) m = x;
    erste = false;
    if (std::isnan(m)) break;
  }
  return m;
}

}  // namespace

float GroessteZugLast(const TSchieneFertigteil& F) { return Groesste(F.ZugLast); }
float GroessteQuerLast(const TSchieneFertigteil& F) { return Groesste(F.QuerLast); }
// A load that is not a number counts as present: its proof is printed and
// fails, it is never declared unnecessary.
bool ZugVorhanden(const TSchieneFertigteil& F) { return !(GroessteZugLast(F) <= 0); }
bool QuerVorhanden(const TSchieneFertigteil& F) { return !(GroessteQuerLast(F) <= 0); }
int32_t KeineZugSatz(const TSchieneFertigteil& F) { return F.NurDruck() ? 3301 : 3300; }

int32_t FelderVorErstemBolzen(float Pos, float s) {
  if (!(Pos < 0) || !(s > 0) || !std::isfinite(s)) return 0;
  const double k = std::ceil(std::fabs(static_cast<double>(Pos)) / s);
  return k < 1e6 ? static_cast<int32_t>(k) : 1000000;
}

void VKASeitenkopf(const TPdfDokument& Dok, PdfWriter& QP, const TSchieneFertigteil& F) {
  Dok.SchriftartsetzenNeu(QP, 2);
  QP.SetTextColor(0, 0, 0);
  QP.DrawText(162, 26, F.VKA.GetName() + "-" + Runden(F.VKA.GetLaenge(), 0) + " D4");
  QP.DrawText(162, 30, F.VTR.GetName() + " " + F.VTR.GetGewinde() + " " + F.VTR.GetMaterial());
}

void BlockTitel(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Nummer, int32_t TitelId,
                float& j) {
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.DrawText(Spalte(Dok, 1), j, Nummer + " " + VKAText(TitelId));
  j += Dok.zh;
}

void BlockUnterTitel(const TPdfDokument& Dok, PdfWriter& QP, int32_t TextId, float& j) {
  Dok.SchriftartsetzenNeu(QP, 14);
  QP.DrawText(Spalte(Dok, 2), j, VKAText(TextId));
  j += Dok.zh;
}

void Fussnote(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Text) {
  constexpr float y = 271.5f;
  const float x = Dok.tabs.at(1);
  // A counting pass records nothing: the page holds no ops to find.
  const int32_t s = QP.CurrentPage();
  if (s > QP.DroppedPages() && s <= QP.PageCount()) {
    for (const karvelo::PdfOp& op : QP.Page(s).ops) {
      if (op.kind == karvelo::PdfOpKind::Text && op.text == Text && op.x == x && op.y == y) return;
    }
  }
  Dok.SchriftartsetzenNeu(QP, 2);
  QP.SetTextColor(0, 0, 0);
  QP.DrawText(x, y, Text);
}

void Referenz(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Text, float y) {
  if (Text.empty()) return;
  Dok.SchriftartsetzenNeu(QP, 5);
  // A reference longer than the room up to the frame is set smaller.
  const double platz = 193 - Spalte(Dok, 9);
  const double w = QP.GetTextWidth(Text);
  if (w > platz) QP.SetTextSize(QP.TextSize() * platz / w);
  QP.SetTextColor(0.6, 0.6, 0.6);
  QP.DrawText(Spalte(Dok, 9), y, Text);
  QP.SetTextColor(0, 0, 0);
}

std::string ETAReferenz(int32_t AnhangId) { return "{ETA-00/0000" + VKAText(AnhangId) + "}"; }

void EntfaelltSatz(const TPdfDokument& Dok, PdfWriter& QP, int32_t TextId, float j) {
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 2), j, VKAText(TextId));
}

std::string EN(const std::string& Stelle) { return "{EN 1992-4:2018, " + Stelle + "}"; }

void FormelKopf(const TPdfDokument& Dok, PdfWriter& QP, const TFormelKopf& K, float& j) {
  QP.SetTextColor(0, 0, 0);
  Dok.Formelkasten(QP, Spalte(Dok, 2) - 1, j - 5, Dok.kw, Dok.zh + 1);
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(Spalte(Dok, 2), j, K.Buchstabe);
  QP.DrawText(Spalte(Dok, 4), j, K.Buchstabe);
  QP.DrawText(Spalte(Dok, 5) + K.GleichDx, j, "=");
  QP.DrawText(Spalte(Dok, 3), j, std::string(TPdfDokument::KleinerGleich));
  Dok.SchriftartsetzenNeu(QP, 2);
  QP.DrawText(Spalte(Dok, 2) + K.dx, j + Dok.i_u, K.LastUnten);
  QP.DrawText(Spalte(Dok, 2) + K.dx, j - Dok.i_o, K.LastOben);
  QP.DrawText(Spalte(Dok, 4) + K.dx, j + Dok.i_u, K.RdIndex);
  QP.DrawText(Spalte(Dok, 6) + K.dx, j - 1.5, K.RkIndex);
  QP.DrawText(Spalte(Dok, 6) + K.dg, j + 3, K.GammaIndex);
  Dok.WaagerechterBruchstrich(QP, Spalte(Dok, 6), j, K.Buchstabe + Blanks(K.ZaehlerBlanks),
                              "g" + Blanks(K.NennerBlanks), 5, 12);
  j += 1.5f * Dok.zh;
}

void NachweisZeilenDrucken(const TPdfDokument& Dok, PdfWriter& QP, const TNachweisTabelle& T,
                           float& j) {
  using Art = TNachweisZeile::Art;
  const TFormelKopf& K = T.Kopf;
  const std::string Marke = K.Buchstabe + "  ";
  for (const TNachweisZeile& z : T.Zeilen) {
    const bool auslastung = z.art == Art::Auslastung;
    // Symbol with its indices.
    Dok.SchriftartsetzenNeu(QP, z.art == Art::Gamma ? 12 : (auslastung ? 6 : 5));
    QP.DrawText(Spalte(Dok, 2), j, z.Symbol);
    Dok.SchriftartsetzenNeu(QP, 2);
    QP.DrawText(Spalte(Dok, 2) + K.dx, j - Dok.i_o, z.Oben);
    Dok.SchriftartsetzenNeu(QP, auslastung ? 7 : 2);
    QP.DrawText(Spalte(Dok, 2) + K.dx, j + Dok.i_u, z.Index);
    // Relation and a plain value.
    Dok.SchriftartsetzenNeu(QP, 5);
    QP.DrawText(Spalte(Dok, 3), j, "=");
    if (z.Nenner.empty()) QP.DrawText(Spalte(Dok, 4), j, z.Wert);
    Referenz(Dok, QP, z.Anmerkung, j);
    // The symbolic fraction.
    if (z.art == Art::Widerstand) {
      Dok.WaagerechterBruchstrich(QP, Spalte(Dok, 4), j, z.Zaehler, z.Nenner, 5, 12);
      Dok.SchriftartsetzenNeu(QP, 2);
      QP.DrawText(Spalte(Dok, 4) + K.dx, j - 1.5, K.RkIndex);
      QP.DrawText(Spalte(Dok, 4) + K.dx, j + 3, K.GammaIndex);
    } else {
      Dok.WaagerechterBruchstrich(QP, Spalte(Dok, 4), j, z.Zaehler, z.Nenner, 5, 5);
      if (z.Zaehler.find(Marke) != std::string::npos) {
        Dok.SchriftartsetzenNeu(QP, 2);
        QP.DrawText(Spalte(Dok, 4) + K.dx, j - 4, K.LastOben);
        QP.DrawText(Spalte(Dok, 4) + K.dx, j - 1.5, K.LastUnten);
        QP.DrawText(Spalte(Dok, 4) + K.dx, j + 3, K.RdIndex);
      }
    }
    // The fraction of the values and the result.
    if (!z.Nenner2.empty()) {
      Dok.SchriftartsetzenNeu(QP, 5);
      QP.DrawText(Spalte(Dok, 5) + T.e1, j, "=");
      Dok.WaagerechterBruchstrich(QP, Spalte(Dok, 6) + T.e1, j, z.Zaehler2, z.Nenner2, 5, 5);
      Dok.SchriftartsetzenNeu(QP, 5);
      QP.DrawText(Spalte(Dok, 7) + T.e2, j, "=");
      if (auslastung) Dok.SchriftartsetzenNeu(QP, 6);
      QP.DrawText(Spalte(Dok, 8) + T.e2, j, z.Wert);
    }
    if (auslastung) Dok.Nachweishaken(QP, Spalte(Dok, 9), j, T.Auslastung, 5.5f, 0);
    if (z.art == Art::Widerstand) j += 0.25f * Dok.zh;
    j += Dok.zh;
  }
}

void LueckenText(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Text,
                 int32_t Stil, const std::vector<TLuecke>& Luecken) {
  Dok.SchriftartsetzenNeu(QP, Stil);
  QP.DrawText(x, y, Text);
  std::size_t k = 0;
  std::size_t i = 0;
  while (i < Text.size() && k < Luecken.size()) {
    if (Text[i] != ' ') {
      ++i;
      continue;
    }
    std::size_t e = i;
    while (e < Text.size() && Text[e] == ' ') ++e;
    if (e - i < 2) {
      i = e;
      continue;
    }
    // A gap [i, e): where it lies on the line.
    Dok.SchriftartsetzenNeu(QP, Stil);
    const double start = x + QP.GetTextWidth(Text.substr(0, i));
    const double ende = start + QP.GetTextWidth(Text.substr(i, e - i));
    const TLuecke& L = Luecken[k++];
    std::vector<double> breite;
    for (const TLueckenTeil& t : L) {
      Dok.SchriftartsetzenNeu(QP, t.Stil);
      breite.push_back(QP.GetTextWidth(t.Text));
    }
    std::size_t erster = 0;
    double pos = start;
    if (!L.empty() && L[0].Tief) {
      Dok.SchriftartsetzenNeu(QP, L[0].Stil);
      QP.DrawText(start + 0.1, y + Dok.i_u, L[0].Text);
      pos = start + 0.1 + breite[0];
      erster = 1;
    }
    double rest = 0;
    for (std::size_t t = erster; t < L.size(); ++t) rest += breite[t];
    pos += std::max(0.0, (ende - pos - rest) / 2);
    for (std::size_t t = erster; t < L.size(); ++t) {
      Dok.SchriftartsetzenNeu(QP, L[t].Stil);
      QP.DrawText(pos, L[t].Tief ? y + Dok.i_u : y, L[t].Text);
      pos += breite[t];
    }
    i = e;
  }
}
