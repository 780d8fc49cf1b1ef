// The two to-scale sketches of the tension chapter: the concrete section
// beside proof 5.9 and the supplementary reinforcement of proof 5.11, with
// the part views they are made of (channel profile in section and in
// elevation, channel screw, stirrup). They read the element and change
// nothing.

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "report/kit/Zeichenkit.h"
#include "report/vka/Nachweise5Zug.h"
#include "report/vka/VKAText.h"

namespace {

const float kTan35 = static_cast<float>(std::tan(35.0 * 3.14159265358979323846 / 180.0));

// Largest extent of the section drawn on either side of the channel and in
// depth (mm): a member wider or deeper is drawn cut there, with a dash-dot
// edge, so the section stays beside the text it belongs to.
constexpr float kSchnittSeite = 70;
// At the section's scale of 0.25 this depth takes 50 mm on the page, and the two sides together
// take at most 35 mm.
constexpr float kSchnittTiefe = 200;

// A shade darker than the concrete's 0.8, so steel stays distinguishable on it. The fill colour
// persists in the writer, so each part view sets it before its first shape.
void Stahl(PdfWriter& QP) { QP.SetFillColor(0.65, 0.65, 0.65); }

// A box from (x, y), w wide and h high, filled and outlined.
void Kasten(PdfWriter& QP, float x, float y, float w, float h) { QP.DrawBox(x, y, w, h, 2); }

}  // namespace

// Draws in model millimetres at whatever scale the caller has set. (StartX, StartY) is the middle
// of the slot on the concrete surface, and x grows into the concrete.
void Schiene_Schnitt_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                              const TAnkerschiene& VKA, bool /*Masstab*/) {
  const float X = StartX, Y = StartY;
  const float o = VKA.GetOeffnung(), B = VKA.GetBreite(), H = VKA.GetHoehe();
  const float t = VKA.GetBlechdicke();
  Stahl(QP);
  Dok.SchwarzSolid(QP, 0.3f);
  QP.StartPath(X, Y - o / 2);
  QP.AddLineToPath(X, Y - B / 2);
  QP.AddLineToPath(X + H, Y - B / 2);
  QP.AddLineToPath(X + H, Y + B / 2);
  QP.AddLineToPath(X, Y + B / 2);
  QP.AddLineToPath(X, Y + o / 2);
  // Here the outline turns from the outer contour to the inner one and runs back inset by the
  // sheet thickness t, so a single closed path gives the C-shaped profile with an empty inside.
  QP.AddLineToPath(X + t, Y + o / 2);
  QP.AddLineToPath(X + t, Y + B / 2 - t);
  QP.AddLineToPath(X + H - t, Y + B / 2 - t);
  QP.AddLineToPath(X + H - t, Y - B / 2 + t);
  QP.AddLineToPath(X + t, Y - B / 2 + t);
  QP.AddLineToPath(X + t, Y - o / 2);
  QP.ClosePath();
  QP.DrawPath(2);
  const TKopfbolzen& kb = VKA.KB;
  const float d = kb.GetDurchmesser(), hs = kb.GetHoehe();
  const float dk = kb.GetKopfDurchmesser(), k = kb.GetKopfHoehe();
  Kasten(QP, X + H, Y - d / 2, hs, d);
  Kasten(QP, X + H + hs, Y - dk / 2, k, dk);
}

void Beton_Schnitt_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                            const TSchieneFertigteil& F, bool Masstab) {
  // From here on lengths are model millimetres drawn at a quarter of their size. Papier converts
  // page millimetres into these units, so positions and gaps meant for the page have to pass
  // through it.
  const SkalierteZeichnung z(Dok, QP, 0.25f);
  const float PX = z.Papier(StartX), PY = z.Papier(StartY);
  const TAnkerschiene& vka = F.VKA;
  const float c11 = F.GetRandabstand_c_11(), c12 = F.GetRandabstand_c_12();
  // Real edges are drawn solid; a side without an edge, or one further than
  // the section shows, ends in a dash-dot cut.
  const bool obenRand = c12 > 0 && c12 <= kSchnittSeite;
  // c11 is measured downwards on the page and c12 upwards. A value of 0 or less means no edge.
  // With c11 = 70 the section ends in a solid edge at 70, with c11 = 90 it is cut at 70.
  const bool untenRand = c11 > 0 && c11 <= kSchnittSeite;
  const float a = obenRand ? c12 : kSchnittSeite;
  const float b = untenRand ? c11 : kSchnittSeite;
  const float h = F.GetDicke();
  const float hef = vka.GetMinEffektiveVerankerungstiefe();
  // Without a member thickness the section is made just deep enough for the anchor: an embedment
  // of 94 mm with 25 mm of cover gives 119 mm.
  const float Hvoll = h > 0 ? h : hef + vka.GetMinBetonueberdeckung();
  // The rear face counts as real only if a thickness is given and fits. With h = 250 the section
  // stops at 200 with a cut edge, and the substitute depth for h = 0 also ends in a cut.
  const bool rueckseite = h > 0 && h <= kSchnittTiefe;
  const float H = std::min(Hvoll, kSchnittTiefe);

  QP.SetFillColor(0.8, 0.8, 0.8);
  QP.StartPath(PX, PY - a);
  QP.AddLineToPath(PX + H, PY - a);
  QP.AddLineToPath(PX + H, PY + b);
  QP.AddLineToPath(PX, PY + b);
  QP.ClosePath();
  // Filled without an outline, because the four sides get different line styles below.
  QP.DrawPath(1);
  // Sets the line style on each call, so the edges can be drawn in any order without inheriting
  // the previous one's style.
  const auto kante = [&](bool echt, float x1, float y1, float x2, float y2) {
    if (echt) {
      Dok.SchwarzSolid(QP, 0.3f);
    } else {
      Dok.SchwarzPunktStrich(QP, 0.2f);
    }
    QP.DrawLine(x1, y1, x2, y2);
  };
  kante(true, PX, PY - a, PX, PY + b);  // the surface holding the channel
  kante(rueckseite, PX + H, PY - a, PX + H, PY + b);
  kante(obenRand, PX, PY - a, PX + H, PY - a);
  kante(untenRand, PX, PY + b, PX + H, PY + b);

  // Has to follow the concrete, whose fill would otherwise cover the channel and the stud.
  Schiene_Schnitt_Zeichnen(Dok, QP, PX, PY, vka, Masstab);

  Dok.SchwarzSolid(QP, 0.2f);
  MaszketteWaagerecht(Dok, QP, PX, PY + b + z.Papier(8), H, 0, "h", "", 2, 7, false, 1);
  MaszketteWaagerecht(Dok, QP, PX, PY + b + z.Papier(4), hef, 0, "h  ", "ef", 2, 3, false, 1);
  // Shares its row with h_ef: the two lengths add up to the drawn depth H, which the row below
  // shows as h.
  MaszketteWaagerecht(Dok, QP, PX + hef, PY + b + z.Papier(4), H - hef, 0, "f", "", 2, 3, false, 1);
  MaszketteSenkrecht(Dok, QP, PX - z.Papier(4), PY - a, a, 0, "c", "1,2", 2, 3, false, 1);
  MaszketteSenkrecht(Dok, QP, PX - z.Papier(4), PY, b, 0, "c", "1,1", 2, 3, false, 1);
}

// The same C profile turned by a quarter: the slot lies on the surface at StartY and the depth
// runs towards smaller y, that is up the page.
void Schiene_Senkrecht_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                                const TAnkerschiene& VKA) {
  const float X = StartX, Y = StartY;
  const float o = VKA.GetOeffnung(), B = VKA.GetBreite(), H = VKA.GetHoehe();
  const float t = VKA.GetBlechdicke();
  Stahl(QP);
  Dok.SchwarzSolid(QP, 0.2f);
  QP.StartPath(X - o / 2, Y);
  QP.AddLineToPath(X - B / 2, Y);
  QP.AddLineToPath(X - B / 2, Y - H);
  QP.AddLineToPath(X + B / 2, Y - H);
  QP.AddLineToPath(X + B / 2, Y);
  QP.AddLineToPath(X + o / 2, Y);
  QP.AddLineToPath(X + o / 2, Y - t);
  QP.AddLineToPath(X + B / 2 - t, Y - t);
  QP.AddLineToPath(X + B / 2 - t, Y - H + t);
  QP.AddLineToPath(X - B / 2 + t, Y - H + t);
  QP.AddLineToPath(X - B / 2 + t, Y - t);
  QP.AddLineToPath(X - o / 2, Y - t);
  QP.ClosePath();
  QP.DrawPath(2);
  const TKopfbolzen& kb = VKA.KB;
  const float d = kb.GetDurchmesser(), hs = kb.GetHoehe();
  const float dk = kb.GetKopfDurchmesser(), k = kb.GetKopfHoehe();
  // A box is given by its corner with the smallest y, so the shank starts at its far end and
  // closes against the channel's back at Y - H. The head follows directly beyond it.
  Kasten(QP, X - d / 2, Y - H - hs, d, hs);
  Kasten(QP, X - dk / 2, Y - H - hs - k, dk, k);
}

// StartY is the plane the head bears on: the head lies above it, inside the channel, and the shank
// runs down from it by the clamping length.
void Schraube_Senkrecht_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                                 const THKSchraube& S1) {
  const float d = static_cast<float>(S1.GetDurchmesser());
  const float l = S1.GetKopflaenge();
  const float dicke = std::max(S1.GetKopfdicke_ges(), S1.GetKopfDicke());
  Stahl(QP);
  Dok.SchwarzSolid(QP, 0.2f);
  Kasten(QP, StartX - d / 2, StartY, d, S1.GetKlaemmlaenge());
  Kasten(QP, StartX - l / 2, StartY - dicke, l, dicke);
}

void Bewehrung_Senkrecht_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                                  const TSchieneFertigteil& F, float /*Laenge*/, int32_t Modus) {
  const float ds = static_cast<float>(F.GetBuegelBewehrung_Durchmesser());
  // Written as a negation so that a NaN diameter is turned away together with zero and negative
  // ones.
  if (!(ds > 0)) return;
  const float X = StartX, Y = StartY;
  const float Hch = F.VKA.GetHoehe();
  // The bend round the mandrel D_min (4 d_s, above 16 mm 7 d_s).
  const float dorn = F.Verbundversagen_Rueckhaengebewehrung_Dorndurchmesser();
  // Outer radius of the bend. For d_s = 12 the mandrel is 48, so r = 36 and each leg fills the
  // strip from 24 to 36 mm off the axis.
  const float r = dorn / 2 + ds;
  const float lk = F.Verbundversagen_Rueckhaengebewehrung_Konstruktiv();
  // Centre of the bend, placed so that its outer side just touches the level of the channel's
  // back. The legs end lk beyond that level, so lk includes the bend.
  const float cy = Y - Hch - r;
  Stahl(QP);
  Dok.SchwarzSolid(QP, 0.2f);
  QP.StartPath(X - r + ds, cy);
  QP.AddLineToPath(X - r + ds, Y - Hch - lk);
  QP.AddLineToPath(X - r, Y - Hch - lk);
  QP.AddLineToPath(X - r, cy);
  // The outer half circle ends at (X + r, cy), where the right leg continues. The inner one below
  // turns the opposite way and returns to the path's starting point.
  QP.AddArcToPath(X, cy, -180);
  QP.AddLineToPath(X + r, Y - Hch - lk);
  QP.AddLineToPath(X + r - ds, Y - Hch - lk);
  QP.AddLineToPath(X + r - ds, cy);
  QP.AddArcToPath(X, cy, 180);
  QP.ClosePath();
  QP.DrawPath(2);
  // This dashed style stays set in either mode, so a caller has to choose its own line style
  // before drawing on.
  Dok.SchwarzStrichel(QP, 0.1f, 1.5f);
  if (Modus == 1) QP.DrawCircle(X, cy, dorn / 2, 0);
}

void Skizze_Nachweis_5_11(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                          const TSchieneFertigteil& F, bool /*Masstab*/) {
  const TAnkerschiene& vka = F.VKA;
  const TKopfbolzen& kb = vka.KB;
  const float Hch = vka.GetHoehe(), bch = vka.GetBreite(), t = vka.GetBlechdicke();
  const float hs = kb.GetHoehe(), dk = kb.GetKopfDurchmesser(), k = kb.GetKopfHoehe();
  const float hefmin = vka.GetMinEffektiveVerankerungstiefe();
  const float ds = static_cast<float>(F.GetBuegelBewehrung_Durchmesser());
  const float lk = F.Verbundversagen_Rueckhaengebewehrung_Konstruktiv();
  const float l1 = F.Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe();
  const float lbd = F.Bewehrung_Verankerungslaenge_Berechnung();
  // The stirrup's leg from the anchor's axis: (D_min + d_s) / 2.
  const float bogen = F.Verbundversagen_Rueckhaengebewehrung_BuegelAbstand();
  const float h = F.GetDicke();
  float H = h > 0 ? h
                  : std::max(Hch + lk + F.GetBewehrung_Betonueberdeckung(),
                             vka.Geteffektive_Verankerungstiefe() + vka.GetMinBetonueberdeckung());
  // H is the divisor of the scale below, so zero, negative, NaN and infinite depths are replaced
  // by 100 mm.
  if (!(H > 0) || !std::isfinite(H)) H = 100;
  // The concrete is always 80 mm high on the page: H = 200 gives a scale of 0.4, and P(15) is then
  // 37.5 model millimetres.
  const SkalierteZeichnung z(Dok, QP, 80 / H);
  const auto P = [&](float mm) { return z.Papier(mm); };
  Dok.SchwarzSolid(QP, 0.2f);
  const float PX = P(StartX + 80);
  // PY is the surface holding the channel, at the lower side of the concrete and 95 page mm below
  // StartY. Depths are subtracted from it.
  const float PY = P(StartY) + H + P(15);
  const float w = (Hch + hs) / kTan35 + 10;

  // The concrete: the surface holding the channel solid, the cut edges
  // dash-dot.
  QP.SetFillColor(0.8, 0.8, 0.8);
  QP.StartPath(PX - w, PY);
  QP.AddLineToPath(PX - w, PY - H);
  QP.AddLineToPath(PX + w, PY - H);
  QP.AddLineToPath(PX + w, PY);
  QP.ClosePath();
  QP.DrawPath(1);
  QP.DrawLine(PX - w, PY, PX + w, PY);
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(PX - w, PY - H, PX + w, PY - H);
  QP.DrawLine(PX - w, PY - H, PX - w, PY);
  QP.DrawLine(PX + w, PY - H, PX + w, PY);

  Dok.SchwarzSolid(QP, 0.15f);
  // Stirrup, channel and screw are drawn in this order because each filled shape covers what lies
  // beneath it.
  Bewehrung_Senkrecht_Zeichnen(Dok, QP, PX, PY, F, 0, 0);
  Schiene_Senkrecht_Zeichnen(Dok, QP, PX, PY, vka);
  // Starts at the inner face of the channel's lips, one sheet thickness inside the surface, where
  // the screw head bears.
  Schraube_Senkrecht_Zeichnen(Dok, QP, PX, PY - t, F.VTR);

  if (ds > 0) {
    TextVerweis(Dok, QP, PX - bogen, PY - 2 * Hch - hs, PX - bch / 2 - P(10), PY - H - P(8),
                VKAText(3392), 5, -1);
  }
  if (F.GetBewehrung_Durchmesser() > 0) {
    TextVerweis(Dok, QP, PX - 0.8f * hefmin, PY - Hch, PX - bch - P(10), PY + P(8), VKAText(3398),
                5, -1);
  }

  const float xm = PX + w + P(8);
  MaszketteWaagerecht(Dok, QP, PX, PY - H - P(11), bogen, 0, "", "", 5, 2, false, 1);
  MaszketteSenkrecht(Dok, QP, xm, PY - Hch, Hch, 0, "h", "ch", 5, 2, false, 1);
  MaszketteSenkrecht(Dok, QP, xm, PY - Hch - l1, l1, 0, "l", "1", 5, 2, false, 1);
  // Continues the chain where l1 ends: h_ch runs from the surface to the channel's back, l1 on
  // from there, and l_bd beyond l1.
  MaszketteSenkrecht(Dok, QP, xm, PY - Hch - (l1 + lbd), lbd, 0, "l ", "bd", 5, 2, false, 1);

  Dok.SchriftartsetzenNeu(QP, 5);
  WinkelMasz(Dok, QP, PX - dk / 2, PY - Hch - hs, 35, 0, "35\u00B0", "", 2, 3, false, -1);
  // Run of the 35 degree lines from the edges of the stud head down to the surface. The same term
  // sets the half width w of the concrete.
  const float x = (Hch + hs) / kTan35;
  Dok.SchwarzPunktStrich(QP, 0.1f);
  QP.DrawLine(PX - dk / 2, PY - Hch - hs, PX - dk / 2 - x, PY);
  QP.DrawLine(PX + dk / 2, PY - Hch - hs, PX + dk / 2 + x, PY);
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(PX, PY - (k + Hch + hs) - P(4), PX, PY + F.VTR.GetKlaemmlaenge() + P(4));

  // The stirrup's bend in detail, right of the text of 5.11 Block4 (none
  // without stirrups).
  if (!(ds > 0)) return;
  const float DX = PX + P(40), DY = PY + P(130);
  Bewehrung_Senkrecht_Zeichnen(Dok, QP, DX, DY, F, 0, 1);
  Dok.SchwarzSolid(QP, 0.2f);
  const float ym = DY - H - P(4);
  const float dorn = F.Verbundversagen_Rueckhaengebewehrung_Dorndurchmesser();
  // Must match the radius used in Bewehrung_Senkrecht_Zeichnen, otherwise the dimensions below
  // miss the drawn legs.
  const float r = dorn / 2 + ds;
  MaszketteWaagerecht(Dok, QP, DX - r, ym, ds, 0,
                      std::string(TPdfDokument::Durchmesser) + Runden(ds, 0), "", 5, 2, false, -1);
  MaszketteWaagerecht(Dok, QP, DX - dorn / 2, ym, dorn, 0, "", "", 5, 2, false, 1);
  MaszketteSenkrecht(Dok, QP, DX - r - P(5), DY - Hch - lk, lk, 0, "", "", 5, 2, false, 1);
}
