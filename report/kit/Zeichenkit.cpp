// The drawing kit: scaled drawings, callouts, dimension chains, angle
// dimension, arrows, polygon, brace and the hatched page.

#include "report/kit/Zeichenkit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "report/PdfInk.h"
#include "report/kit/KitIntern.h"

using karvelo::kit::Papier;

// --- Scaled drawings -------------------------------------------------------------

float GueltigerMassstab(float Faktor) {
  return (std::isfinite(Faktor) && Faktor > 0) ? Faktor : 0.0001f;
}

float KleinererMassstab(float a, float b) { return a < b ? a : b; }

float Zentriert(float Mitte, float Ausdehnung, float S) { return Mitte / S - Ausdehnung / 2; }

SkalierteZeichnung::SkalierteZeichnung(TPdfDokument& Dok, PdfWriter& QP, float Faktor)
    : dok_(Dok), qp_(QP), s_(GueltigerMassstab(Faktor)) {
  dok_.SkalierungBeginnen(qp_, s_);
}

SkalierteZeichnung::~SkalierteZeichnung() { dok_.SkalierungBeenden(qp_); }

namespace karvelo::kit {

int32_t LinienStil(const TPdfDokument& Dok, PdfWriter& QP, int32_t Linie, float HiddenDash) {
  if (Linie == 0) {
    Dok.SchwarzStrichel(QP, 0.2f, HiddenDash);
    return 0;
  }
  Dok.SchwarzSolid(QP, 0.25f);
  QP.SetFillColor(1, 1, 1);
  return 2;
}

bool Zahl(const std::string& Teil, float& Wert) {
  float v = 0;
  if (!karvelo::ParseDecimal(Teil, v)) return false;
  Wert = v;
  return true;
}

}  // namespace karvelo::kit

namespace {

// The number format of the chains: Stellen exactly 0.5 gives centimetres
// with one decimal in styles 2 and 3.
struct Zahlformat {
  float Teiler = 1;
  int32_t Stellen = 0;
};

Zahlformat Format(float Stellen, int32_t& Schrift, int32_t& SchriftIndex) {
  Zahlformat f;
  if (Stellen == 0.5f) {
    f.Teiler = 10;
    f.Stellen = 1;
    Schrift = 2;
    SchriftIndex = 3;
  } else {
    f.Stellen = std::clamp(karvelo::RoundToInt32Or(Stellen, 0), 0, 10);
  }
  return f;
}

// The first part of a text split at the document's separator characters.
std::string ErsterTeil(const TPdfDokument& Dok, const std::string& Text) {
  std::size_t ende = std::string::npos;
  for (const std::string& t : Dok.trenner) {
    if (t.empty()) continue;
    ende = std::min(ende, Text.find(t));
  }
  return ende == std::string::npos ? Text : Text.substr(0, ende);
}

// Widths of a horizontal chain's text (step 5 of the chain): s is the room
// the text needs, si the offset of the index from the text's start.
void BreitenWaagerecht(const TPdfDokument& Dok, const PdfWriter& QP, const std::string& WText,
                       const std::string& WIndex, bool W, float& s, float& si) {
  if (W) {
    s = static_cast<float>(QP.GetTextWidth(WText));
    si = static_cast<float>(QP.GetTextWidth(ErsterTeil(Dok, WText)));
  } else {
    s = static_cast<float>(QP.GetTextWidth(WText + WIndex));
    si = static_cast<float>(QP.GetTextWidth(WText));
  }
}

// Placement of a horizontal text between Ax and Bx (step 7): the x of the
// text and the alignment; adjusts si.
float PlatzWaagerecht(const TPdfDokument& Dok, PdfWriter& QP, float Ax, float Bx, float s,
                      float& si, int32_t Richtung) {
  QP.SetTextAlign(1);
  if (std::fabs(Bx - Ax) > s) {
    si -= s / 2;
    return (Ax + Bx) / 2;
  }
  if (Richtung == 1) {
    QP.SetTextAlign(0);
    return Bx + Papier(Dok, 0.5f);
  }
  QP.SetTextAlign(2);
  si -= s;
  return Ax - Papier(Dok, 0.5f);
}

void Punkt(const TPdfDokument& Dok, PdfWriter& QP, float x, float y) {
  const float d = Papier(Dok, 0.5f);
  QP.DrawEllipse(x, y, d, d, 2);
}

// Draws a dimension text on a white ground of its own: a box around its ink
// (0.15 mm wider, not below the baseline, where the chain's own line runs)
// painted first, so that hatching, grids and edges drawn before do not run
// through the number. The fill colour is kept. (An index is drawn plainly:
// it stands in the blanks of its own text.)
void FreiText(PdfWriter& QP, float x, float y, double Winkel, const std::string& Text) {
  if (Text.empty()) return;
  const karvelo::PdfOp op = QP.PreviewText(x, y, Winkel, Text);
  const std::vector<karvelo::PdfBox> woerter = karvelo::TextInkBoxes(op);
  if (!woerter.empty() && (Winkel == 0 || Winkel == 90)) {
    karvelo::PdfBox b = woerter.front();
    for (const karvelo::PdfBox& w : woerter) {
      b.x0 = std::min(b.x0, w.x0), b.y0 = std::min(b.y0, w.y0);
      b.x1 = std::max(b.x1, w.x1), b.y1 = std::max(b.y1, w.y1);
    }
    constexpr double m = 0.15;
    if (Winkel == 0) {
      b = {b.x0 - m, b.y0 - m, b.x1 + m, std::min(b.y1, op.y)};
    } else {
      b = {b.x0 - m, b.y0 - m, std::min(b.x1, op.x), b.y1 + m};
    }
    if (b.x1 > b.x0 && b.y1 > b.y0) {
      const karvelo::PdfColor fill = QP.FillColor();
      const double s = QP.Scale();
      QP.SetFillColor(1, 1, 1);
      QP.DrawBox(b.x0 / s, b.y0 / s, (b.x1 - b.x0) / s, (b.y1 - b.y0) / s, 1);
      QP.SetFillColor(fill.r, fill.g, fill.b);
    }
  }
  QP.DrawRotatedText(x, y, Winkel, Text);
}

void Kette(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Wert,
           float Stellen, std::string WText, const std::string& WIndex, int32_t Schrift,
           int32_t SchriftIndex, bool W, int32_t Richtung, bool Senkrecht) {
  if (!(Wert > 0)) return;
  const Zahlformat f = Format(Stellen, Schrift, SchriftIndex);
  const float Ax = PosX, Ay = PosY;
  const float Bx = Senkrecht ? PosX : PosX + Wert;
  const float By = Senkrecht ? PosY + Wert : PosY;
  const float t = Papier(Dok, 1.5f);
  QP.DrawLine(Ax, Ay, Bx, By);
  if (Senkrecht) {
    QP.DrawLine(Ax - t, Ay, Ax + t, Ay);
    QP.DrawLine(Bx - t, By, Bx + t, By);
  } else {
    QP.DrawLine(Ax, Ay - t, Ax, Ay + t);
    QP.DrawLine(Bx, By - t, Bx, By + t);
  }
  QP.SetFillColor(0, 0, 0);
  Punkt(Dok, QP, Ax, Ay);
  Punkt(Dok, QP, Bx, By);

  Dok.SchriftartsetzenNeu(QP, Schrift);
  if (WText.empty()) WText = Runden(Wert / f.Teiler, f.Stellen);

  if (!Senkrecht) {
    float s = 0, si = 0;
    BreitenWaagerecht(Dok, QP, WText, WIndex, W, s, si);
    const float x = PlatzWaagerecht(Dok, QP, Ax, Bx, s, si, Richtung);
    FreiText(QP, x, PosY - Papier(Dok, 0.8f), 0, WText);
    if (!WIndex.empty()) {
      QP.SetTextAlign(0);
      Dok.SchriftartsetzenNeu(QP, SchriftIndex);
      QP.DrawText(x + si, PosY - Papier(Dok, 0.6f), WIndex);
    }
  } else {
    const float wText = static_cast<float>(QP.GetTextWidth(WText));
    Dok.SchriftartsetzenNeu(QP, SchriftIndex);
    const float wIndex = static_cast<float>(QP.GetTextWidth(WIndex));
    Dok.SchriftartsetzenNeu(QP, Schrift);
    float s = wText + wIndex;
    float si = wText;
    if (W && !WText.empty()) {
      s = static_cast<float>(QP.GetTextHeight());
      si = static_cast<float>(QP.GetTextWidth(ErsterTeil(Dok, WText))) - wText / 2;
    }
    QP.SetTextAlign(1);
    float y = 0;
    if (std::fabs(Ay - By) > s) {
      y = (Ay + By) / 2;
    } else if (Richtung == 1) {
      y = Ay - Papier(Dok, 0.5f);
      QP.SetTextAlign(0);
    } else {
      y = By + Papier(Dok, 0.5f);
      QP.SetTextAlign(2);
    }
    FreiText(QP, PosX - Papier(Dok, 0.5f), y, 90, WText);
    if (!WIndex.empty()) {
      Dok.SchriftartsetzenNeu(QP, SchriftIndex);
      QP.DrawRotatedText(PosX - Papier(Dok, 0.3f), y - si - Papier(Dok, 1), 90, WIndex);
    }
  }
  QP.SetTextAlign(0);
}

enum class Pfeilart { Senkrecht, Waagerecht };

// The arrow of the load and force arrows; returns the head H.
void Pfeil(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, int32_t Richtung,
           Pfeilart Art, float& Hx, float& Hy) {
  const float e = Papier(Dok, 1), L = Papier(Dok, 6);
  const float r = static_cast<float>(Richtung);
  if (Art == Pfeilart::Senkrecht) {
    Hx = PosX;
    Hy = PosY + r * L;
    QP.DrawLine(PosX, PosY, Hx, Hy);
    QP.DrawLine(Hx - e, Hy - r * e, Hx, Hy);
    QP.DrawLine(Hx, Hy, Hx + e, Hy - r * e);
  } else {
    Hx = PosX + r * L;
    Hy = PosY;
    QP.DrawLine(PosX, PosY, Hx, Hy);
    QP.DrawLine(Hx - r * e, Hy - e, Hx, Hy);
    QP.DrawLine(Hx, Hy, Hx - r * e, Hy + e);
  }
}

enum class Lastart { Senkrecht, Waagerecht, Gedreht };

void Last(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Wert,
          int32_t Richtung, const std::string& WText, const std::string& WIndex, Lastart Art) {
  if (Richtung == 0) return;
  const float e = Papier(Dok, 1);
  float Hx = 0, Hy = 0;
  Pfeil(Dok, QP, PosX, PosY, Richtung,
        Art == Lastart::Waagerecht ? Pfeilart::Waagerecht : Pfeilart::Senkrecht, Hx, Hy);
  Dok.SchriftartsetzenNeu(QP, 8);
  std::string Wertetext;
  if (Wert != 0) {
    Wertetext = Runden(Wert, 2) + " kN";
    if (!WText.empty()) Wertetext = "= " + Wertetext;
  }
  const float sw = static_cast<float>(QP.GetTextWidth(WText));
  const float si = static_cast<float>(QP.GetTextWidth(WIndex));
  float x0 = 0, y0 = 0, d = Papier(Dok, 1.5f);
  const float mitte = (PosY + Hy) / 2;
  switch (Art) {
    case Lastart::Senkrecht:
      x0 = PosX + e;
      y0 = Richtung == 1 ? mitte : mitte - static_cast<float>(Richtung) * e;
      break;
    case Lastart::Waagerecht:
      x0 = (PosX + Hx) / 2;
      y0 = PosY - 0.2f * static_cast<float>(QP.GetTextHeight());
      d = Papier(Dok, 0.4f);
      break;
    case Lastart::Gedreht:
      x0 = PosX + e;
      y0 = Richtung == 1 ? PosY - e : Hy - e;
      break;
  }
  const float x1 = x0 + sw, x2 = x1 + si;
  const double winkel = Art == Lastart::Gedreht ? 90 : 0;
  QP.DrawRotatedText(x0, y0, winkel, WText);
  QP.DrawRotatedText(x2, y0, winkel, Wertetext);
  Dok.SchriftartsetzenNeu(QP, 9);
  QP.DrawRotatedText(x1, y0 + d, winkel, WIndex);
}

void Kraft(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, int32_t Richtung,
           const std::string& WText, const std::string& WIndex, Pfeilart Art) {
  if (Richtung == 0) return;
  const float e = Papier(Dok, 1);
  float Hx = 0, Hy = 0;
  Pfeil(Dok, QP, PosX, PosY, Richtung, Art, Hx, Hy);
  Dok.SchriftartsetzenNeu(QP, 8);
  float x = 0, y = 0;
  if (Art == Pfeilart::Senkrecht) {
    x = PosX + e;
    y = (PosY + Hy) / 2;
  } else {
    x = (PosX + Hx) / 2;
    y = PosY - 0.2f * static_cast<float>(QP.GetTextHeight());
  }
  QP.DrawText(x, y, WText);
  Dok.SchriftartsetzenNeu(QP, 9);
  QP.DrawText(x + Papier(Dok, 1.2f), y + Papier(Dok, 0.5f), WIndex);
  const float m = Papier(Dok, 1.5f);
  if (Art == Pfeilart::Senkrecht) {
    QP.DrawLine(PosX - m, PosY, PosX + m, PosY);
  } else {
    QP.DrawLine(PosX, PosY - m, PosX, PosY + m);
  }
  QP.DrawEllipse(PosX, PosY, e / 2, e / 2, 2);
}

}  // namespace

// --- Callouts ---------------------------------------------------------------------

void ZubVerweis(const TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY, float EndX,
                float EndY, int32_t& Nummer, int32_t fnt) {
  QP.SetFillColor(0, 0, 0);
  Dok.SchwarzSolid(QP, 0.2f);
  QP.DrawCircle(StartX, StartY, Papier(Dok, 0.4f), 2);
  const float s = StartX > EndX ? 1.0f : -1.0f;  // the bubble's side facing the start
  QP.DrawLine(StartX, StartY, EndX + s * Papier(Dok, 3.5f), EndY);
  QP.DrawLine(EndX + s * Papier(Dok, 3.5f), EndY, EndX + s * Papier(Dok, 2.5f), EndY);
  QP.SetFillColor(1, 1, 1);
  QP.DrawCircle(EndX, EndY, Papier(Dok, 2.5f), 2);
  QP.SetTextAlign(1);
  Dok.Schriftartsetzen(QP, fnt);
  const float h = static_cast<float>(QP.GetTextHeight());
  QP.DrawText(EndX, EndY + h / 4, TPdfDokument::Roemisch(Nummer));
  QP.SetTextAlign(0);
  int32_t naechste = 0;
  if (__builtin_add_overflow(Nummer, 1, &naechste)) throw std::overflow_error("callout number");
  Nummer = naechste;
}

void TextVerweis(const TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY, float EndX,
                 float EndY, const std::string& Text, int32_t fnt, int32_t Richtung) {
  QP.SetFillColor(0, 0, 0);
  Dok.SchwarzSolid(QP, 0.2f);
  Dok.Schriftartsetzen(QP, fnt);
  if (Richtung == -1) QP.SetTextAlign(2);
  QP.DrawText(EndX, EndY, Text);
  const float h = static_cast<float>(QP.GetTextHeight());
  const float r = static_cast<float>(Richtung);
  const float y = EndY - h / 4;
  QP.DrawLine(StartX, StartY, EndX - r * Papier(Dok, 3), y);
  QP.DrawLine(EndX - r * Papier(Dok, 3), y, EndX - r * Papier(Dok, 1), y);
  QP.DrawCircle(StartX, StartY, Papier(Dok, 0.4f), 2);
  QP.SetTextAlign(0);
}

void DetailVerweis(const TPdfDokument&, PdfWriter& QP, float PosX, float PosY,
                   const std::string& DText, int32_t Richtung) {
  if (DText.empty()) return;
  const float w = static_cast<float>(QP.GetTextWidth(DText));
  const float h = static_cast<float>(QP.GetTextHeight());
  QP.SetFillColor(1, 1, 1);
  // A rectangle with semicircular ends of radius h/2 (clockwise half turns).
  struct Bahn {
    float sx, sy, lx, ly, ax, ay, mx, my, bx, by;
  };
  Bahn b{};
  switch (Richtung) {
    case 1:
      b = {PosX + h / 4, PosY - h / 2, PosX + w - h / 4, PosY - h / 2, PosX + w - h / 4,
           PosY,         PosX + h / 4, PosY + h / 2,     PosX + h / 4, PosY};
      break;
    case -1:
      b = {PosX - w + h / 4, PosY - h / 2, PosX - h / 4,     PosY - h / 2, PosX - h / 4, PosY,
           PosX - w + h / 4, PosY + h / 2, PosX - w + h / 4, PosY};
      break;
    case 2:
      b = {PosX - h / 2, PosY - h / 4, PosX - h / 2, PosY - w + h / 4, PosX, PosY - w + h / 4,
           PosX + h / 2, PosY - h / 4, PosX,         PosY - h / 4};
      break;
    default:
      b = {PosX - h / 2, PosY + w - h / 4, PosX - h / 2,     PosY + h / 4, PosX,
           PosY + h / 4, PosX + h / 2,     PosY + w - h / 4, PosX,         PosY + w - h / 4};
      break;
  }
  QP.StartPath(b.sx, b.sy);
  QP.AddLineToPath(b.lx, b.ly);
  QP.AddArcToPath(b.ax, b.ay, 180);
  QP.AddLineToPath(b.mx, b.my);
  QP.AddArcToPath(b.bx, b.by, 180);
  QP.ClosePath();
  QP.DrawPath(2);
  switch (Richtung) {
    case 1:
      QP.DrawText(PosX, PosY + h / 4, DText);
      break;
    case -1:
      QP.DrawText(PosX - w, PosY + h / 4, DText);
      break;
    case 2:
      QP.DrawRotatedText(PosX + h / 4, PosY, 90, DText);
      break;
    default:
      QP.DrawRotatedText(PosX + h / 4, PosY + w, 90, DText);
      break;
  }
}

// --- Dimension chains ----------------------------------------------------------------

void MaszketteWaagerecht(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Wert,
                         float Stellen, const std::string& WText, const std::string& WIndex,
                         int32_t Schrift, int32_t SchriftIndex, bool W, int32_t Richtung) {
  Kette(Dok, QP, PosX, PosY, Wert, Stellen, WText, WIndex, Schrift, SchriftIndex, W, Richtung,
        false);
}

void MaszketteSenkrecht(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Wert,
                        float Stellen, const std::string& WText, const std::string& WIndex,
                        int32_t Schrift, int32_t SchriftIndex, bool W, int32_t Richtung) {
  Kette(Dok, QP, PosX, PosY, Wert, Stellen, WText, WIndex, Schrift, SchriftIndex, W, Richtung,
        true);
}

void MaszketteReihe(const TPdfDokument& Dok, PdfWriter& QP, float PosY,
                    const std::vector<TKettenGlied>& Glieder, float Stellen, int32_t Schrift,
                    int32_t SchriftIndex) {
  struct Platz {
    const TKettenGlied* g;
    std::string text;
    float a, b, s;      // chain ends, text width
    float l = 0;        // left end of the text
    int32_t stufe = 0;  // 0 on the row, 1 raised one line above it
  };
  const Zahlformat f = Format(Stellen, Schrift, SchriftIndex);
  Dok.SchriftartsetzenNeu(QP, Schrift);
  const float luft = Papier(Dok, 0.5f), rand = Papier(Dok, 0.3f);
  std::vector<Platz> p;
  std::vector<float> ticks;
  for (const TKettenGlied& g : Glieder) {
    if (!(g.Wert > 0)) continue;
    Platz x{&g, Runden(g.Wert / f.Teiler, f.Stellen), g.PosX, g.PosX + g.Wert, 0};
    x.s = static_cast<float>(QP.GetTextWidth(x.text));
    p.push_back(x);
    ticks.push_back(x.a);
    ticks.push_back(x.b);
  }
  // Texts that fit their chain stand centred on it; the others are placed
  // one by one where they meet neither a text nor a tick of the row.
  std::vector<std::pair<float, float>> belegt[2];
  for (Platz& x : p) {
    if (std::fabs(x.b - x.a) > x.s) {
      x.l = (x.a + x.b) / 2 - x.s / 2;
      belegt[0].push_back({x.l, x.l + x.s});
    }
  }
  auto frei = [&](int32_t stufe, float l, float r) {
    for (const auto& [bl, br] : belegt[stufe]) {
      if (l < br + luft && r > bl - luft) return false;
    }
    if (stufe == 0) {
      for (float t : ticks) {
        if (t > l - rand && t < r + rand) return false;
      }
    }
    return true;
  };
  for (Platz& x : p) {
    if (std::fabs(x.b - x.a) > x.s) continue;
    const float rechts = x.b + luft, links = x.a - luft - x.s;
    const float erst = x.g->Richtung == 1 ? rechts : links;
    const float dann = x.g->Richtung == 1 ? links : rechts;
    if (frei(0, erst, erst + x.s)) {
      x.l = erst;
    } else if (frei(0, dann, dann + x.s)) {
      x.l = dann;
    } else {
      // Raised above its own chain, moved right past a raised neighbour.
      x.stufe = 1;
      x.l = (x.a + x.b) / 2 - x.s / 2;
      for (const auto& [bl, br] : belegt[1]) {
        if (x.l < br + luft && x.l + x.s > bl - luft) x.l = br + luft;
      }
    }
    belegt[x.stufe].push_back({x.l, x.l + x.s});
  }
  // The chains with their texts where they were placed.
  const float t = Papier(Dok, 1.5f);
  const float h = static_cast<float>(QP.GetTextHeight());
  for (const Platz& x : p) {
    QP.DrawLine(x.a, PosY, x.b, PosY);
    QP.DrawLine(x.a, PosY - t, x.a, PosY + t);
    QP.DrawLine(x.b, PosY - t, x.b, PosY + t);
    QP.SetFillColor(0, 0, 0);
    Punkt(Dok, QP, x.a, PosY);
    Punkt(Dok, QP, x.b, PosY);
  }
  QP.SetTextAlign(0);
  for (const Platz& x : p) {
    FreiText(QP, x.l, PosY - Papier(Dok, 0.8f) - static_cast<float>(x.stufe) * h, 0, x.text);
  }
}

void WinkelMasz(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Wert,
                float Stellen, const std::string& WText, const std::string& WIndex, int32_t Schrift,
                int32_t SchriftIndex, bool W, int32_t Richtung) {
  if (!(Wert > 0)) return;
  const Zahlformat f = Format(Stellen, Schrift, SchriftIndex);
  Dok.SchwarzSolid(QP, 0.2f);
  QP.SetFillColor(0, 0, 0);
  const float r = static_cast<float>(Richtung);
  const float bogen = static_cast<float>(Wert * std::numbers::pi / 180.0);
  const float c = std::cos(bogen), s = std::sin(bogen);
  const float bein = Papier(Dok, 16), radius = Papier(Dok, 15);
  QP.DrawLine(PosX, PosY, PosX + r * bein, PosY);
  QP.DrawLine(PosX, PosY, PosX + r * bein * c, PosY - r * bein * s);
  if (Richtung == 1) {
    QP.DrawArc(PosX, PosY, radius, 90 - Wert, 90, 0, 0);
  } else {
    QP.DrawArc(PosX, PosY, radius, 270 - Wert, 270, 0, 0);
  }
  const float P1x = PosX + r * radius, P1y = PosY;
  const float P2x = PosX + r * radius * c, P2y = PosY - r * radius * s;
  Punkt(Dok, QP, P1x, P1y);
  Punkt(Dok, QP, P2x, P2y);

  Dok.SchriftartsetzenNeu(QP, Schrift);
  const std::string text = WText.empty() ? Runden(Wert / f.Teiler, f.Stellen) : WText;
  const float xm = (P1x + P2x) / 2, ym = (P1y + P2y) / 2;
  const float h = static_cast<float>(QP.GetTextHeight());
  QP.SetTextAlign(0);
  QP.DrawText(xm + h / 4, ym + h / 4, text);
  if (!WIndex.empty()) {
    float sw = 0, si = 0;
    BreitenWaagerecht(Dok, QP, text, WIndex, W, sw, si);
    PlatzWaagerecht(Dok, QP, P1x, P2x, sw, si, Richtung);
    QP.SetTextAlign(0);
    Dok.SchriftartsetzenNeu(QP, SchriftIndex);
    QP.DrawText(xm + si, ym - Papier(Dok, 0.6f), WIndex);
  }
  QP.SetTextAlign(0);
}

// --- Arrows ------------------------------------------------------------------------------

void LastPfeil(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Wert,
               int32_t Richtung, const std::string& WText, const std::string& WIndex) {
  Last(Dok, QP, PosX, PosY, Wert, Richtung, WText, WIndex, Lastart::Senkrecht);
}

void LastPfeilW(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Wert,
                int32_t Richtung, const std::string& WText, const std::string& WIndex) {
  Last(Dok, QP, PosX, PosY, Wert, Richtung, WText, WIndex, Lastart::Waagerecht);
}

void N_LastPfeil(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Wert,
                 int32_t Richtung, const std::string& WText, const std::string& WIndex) {
  Last(Dok, QP, PosX, PosY, Wert, Richtung, WText, WIndex, Lastart::Gedreht);
}

void KPfeil(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, int32_t Richtung,
            const std::string& WText, const std::string& WIndex) {
  Kraft(Dok, QP, PosX, PosY, Richtung, WText, WIndex, Pfeilart::Senkrecht);
}

void KPfeilW(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, int32_t Richtung,
             const std::string& WText, const std::string& WIndex) {
  Kraft(Dok, QP, PosX, PosY, Richtung, WText, WIndex, Pfeilart::Waagerecht);
}

// --- Polygon, brace, hatched page ------------------------------------------------------------

void Polygon_Zeichnen(const TPdfDokument&, PdfWriter& QP, const std::vector<TPunkt>& K, int32_t O) {
  if (K.empty()) return;
  QP.StartPath(K[0].X, K[0].Y);
  for (std::size_t i = 1; i < K.size(); ++i) QP.AddLineToPath(K[i].X, K[i].Y);
  QP.DrawPath(O);
}

void GeschwungeneKlammer(const TPdfDokument&, PdfWriter& QP, float PosX, float PosY, float Abstand,
                         float Hoehe) {
  QP.SetLineWidth(0.15);
  const float a = Hoehe / 2;
  const float yT = PosY - a - 1, yB = PosY + a - 1;
  // m = 1 draws the opening brace about PosX; m = -1 its mirror image, the
  // closing brace, about PosX + Abstand.
  auto Klammer = [&](float x0, float m) {
    QP.StartPath(x0 + m * 1, yT);
    QP.AddLineToPath(x0 + m * 0.5f, yT);
    QP.AddArcToPath(x0 + m * 0.5f, yT + 0.5f, m * -90);
    QP.AddLineToPath(x0 + m * 0.5f, PosY - 1.2f);
    QP.AddLineToPath(x0 - m * 0.5f, PosY - 1);
    QP.AddLineToPath(x0 + m * 0.5f, PosY - 0.8f);
    QP.AddLineToPath(x0, yB - 0.5f);
    QP.AddArcToPath(x0 + m * 0.5f, yB - 0.5f, m * -90);
    QP.AddLineToPath(x0 + m * 1, yB);
    QP.DrawPath(0);
  };
  Klammer(PosX, 1);
  if (Abstand > 0) Klammer(PosX + Abstand, -1);
}

void SchraffurLinien(const TPdfDokument&, PdfWriter& QP) {
  QP.SetLineColor(0, 0, 0);
  QP.SetLineWidth(0.1);
  QP.SetFillColor(1, 1, 1);
  QP.DrawBox(15, 5, 180, 270, 2);
  for (int32_t c = 17; c < 195; c += 2) QP.DrawLine(0, c, c, 0);
  for (int32_t c = 195; c < 275; c += 2) QP.DrawLine(0, c, 195, c - 195);
}
