/*
 * Builds formulas from small pieces and sets them on a PDF page from left to right along a
 * baseline, with y growing downwards. The pieces hold no positions of their own, only contents, a
 * style number and sometimes a shift, so the same formula can be measured first and drawn later.
 * One route, Lauf, works out how far each piece reaches above and below the baseline and stacks
 * fractions and roots by it; the other, SetzenFest, uses fixed offsets and yields a width only.
 * FormelLauf does without pieces and draws each call at once at a cursor it moves on. Text widths
 * depend on the style selected in the writer, so a style is selected before each measurement, and
 * even a pure measuring run leaves the writer with another style.
 */
#include "report/kit/Formelsatz.h"

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Wertung.h"

namespace formelsatz {

// --- Pieces -------------------------------------------------------------------------------

TTeil Tx(const std::string& s, int32_t Stil) {
  TTeil t;
  t.Text = s;
  t.Stil = Stil;
  return t;
}

TTeil Gr(const std::string& s, int32_t Stil) { return Tx(s, Stil); }

// The lower index goes into Text and the upper one into Oben. HatTiefIndex and Klartext look at
// Text alone, so a piece from Hoch, which leaves Text empty, does not count as a lowered index
// when the fixed rule places a numerator.
TTeil Ix(const std::string& Unten, const std::string& Oben, int32_t Stil) {
  TTeil t;
  t.art = TTeil::Art::Skript;
  t.Text = Unten;
  t.Oben = Oben;
  t.Stil = Stil;
  return t;
}

TTeil Hoch(const std::string& s) { return Ix("", s); }

// The lift is written into dy of two ordinary text pieces instead of using an index piece, since
// the exponent carries an index of its own behind it. That index sits 0.5 mm lower than the
// exponent. Because dy is fixed here from Dok.i_o, the closer index spacing that Lauf applies
// inside fractions does not change it.
TFormel Exponent(const TPdfDokument& Dok, const std::string& s, const std::string& Index) {
  TTeil e = Tx(s, 2);
  e.dy = -Dok.i_o - 1;
  TTeil i = Tx(Index, 3);
  i.dy = -Dok.i_o - 0.5f;
  return {e, i};
}

TTeil Br(TFormel Zaehler, TFormel Nenner) {
  TTeil t;
  t.art = TTeil::Art::Bruch;
  t.Zaehler = std::move(Zaehler);
  t.Nenner = std::move(Nenner);
  return t;
}

// The radicand is stored in Zaehler, the field a fraction uses for its numerator; Nenner stays
// unused for a root. Both setting routes read it from there.
TTeil Wz(TFormel Radikand) {
  TTeil t;
  t.art = TTeil::Art::Wurzel;
  t.Zaehler = std::move(Radikand);
  return t;
}

TTeil Wz(const std::string& Radikand) { return Wz(TFormel{Tx(Radikand)}); }

TTeil Ab(float mm) {
  TTeil t;
  t.art = TTeil::Art::Abstand;
  t.mm = mm;
  return t;
}

// The index piece is added only when there is an index, so a bare letter stays a single piece. A
// letter in style 6 takes its indices in style 7, any other letter in style 2.
TFormel Sym(const std::string& Buchstabe, const std::string& Unten, const std::string& Oben,
            int32_t Stil) {
  TFormel f{Tx(Buchstabe, Stil)};
  if (!Unten.empty() || !Oben.empty()) f.push_back(Ix(Unten, Oben, Stil == 6 ? 7 : 2));
  return f;
}

TFormel GrSym(const std::string& Buchstabe, const std::string& Unten, const std::string& Oben) {
  TFormel f{Gr(Buchstabe)};
  if (!Unten.empty() || !Oben.empty()) f.push_back(Ix(Unten, Oben));
  return f;
}

// The left operand is taken by value, so the caller's formula stays unchanged and adding a formula
// to itself works: the inserted range belongs to b, not to the copy that grows.
TFormel operator+(TFormel a, const TFormel& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TFormel operator+(TFormel a, const TTeil& b) {
  a.push_back(b);
  return a;
}

TFormel operator+(TFormel a, const std::string& b) {
  a.push_back(Tx(b));
  return a;
}

// Each entry of Faktoren becomes the lower index of one more factor: with the entries "a" and "b"
// and the symbol "g" the result reads Basis * g_a * g_b. An empty list returns Basis as it came.
TFormel Produkt(TFormel Basis, const std::vector<std::string>& Faktoren,
                const std::string& Faktor) {
  for (const std::string& f : Faktoren) Basis = Basis + TFormel{Tx(" * "), Gr(Faktor), Ix(f)};
  return Basis;
}

// --- The measuring rule ---------------------------------------------------------------------

namespace {

constexpr float kMmProPunkt = 25.4f / 72.0f;
// Room between a fraction's bar and its parts, mm.
constexpr float kBruchLuft = 0.25f;
// Room between an upper and a lower index one above the other, mm.
constexpr float kIndexLuft = 0.3f;

// Height of capitals and depth of descenders of the selected style, mm.
float Versal(const PdfWriter& QP) {
  // Estimated from the point size, not from the glyphs: a 10 point style gives 0.72 x 10 x 25.4 /
  // 72 = 2.54 mm. The wanted style must be selected before the call; the same holds for
  // Unterlaenge.
  return 0.72f * static_cast<float>(QP.TextSize()) * kMmProPunkt;
}
float Unterlaenge(const PdfWriter& QP) {
  return 0.21f * static_cast<float>(QP.TextSize()) * kMmProPunkt;
}

// The formula's axis above the baseline: where a fraction's bar lies.
float Achse(const TPdfDokument& Dok, PdfWriter& QP) {
  // The axis is taken from style 5 whatever style the formula's own text has, so bars along one
  // line lie at one height. The call leaves style 5 selected.
  Dok.SchriftartsetzenNeu(QP, 5);
  return static_cast<float>(QP.GetTextHeight()) / 4;
}

// Measures (Zeichnen false) or sets (true) F from (x, y). Inside a fraction
// (Ebene > 0) indices sit closer to their letter, so that fractions on
// lines zh apart keep clear of each other.
TMass Lauf(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const TFormel& F,
           bool Zeichnen, int32_t Ebene = 0) {
  const float iu = Ebene > 0 ? 0.5f * Dok.i_u : Dok.i_u;
  const float io = Ebene > 0 ? 0.75f * Dok.i_o : Dok.i_o;
  TMass m;
  float px = x;
  for (const TTeil& t : F) {
    switch (t.art) {
      case TTeil::Art::Text: {
        if (t.Text.empty()) break;
        Dok.SchriftartsetzenNeu(QP, t.Stil);
        if (Zeichnen) QP.DrawText(px, y + t.dy, t.Text);
        // A positive dy lowers the text, which takes from its reach above the baseline and adds
        // the same amount below.
        m.Ueber = std::max(m.Ueber, Versal(QP) - t.dy);
        m.Unter = std::max(m.Unter, Unterlaenge(QP) + t.dy);
        px += static_cast<float>(QP.GetTextWidth(t.Text));
        break;
      }
      case TTeil::Art::Skript: {
        Dok.SchriftartsetzenNeu(QP, t.Stil);
        const float wu = t.Text.empty() ? 0.0f : static_cast<float>(QP.GetTextWidth(t.Text));
        const float wo = t.Oben.empty() ? 0.0f : static_cast<float>(QP.GetTextWidth(t.Oben));
        // An upper and a lower index one above the other keep a gap between
        // them even where a fraction draws them closer to their letter (the
        // "a" of N^a_Ed sat on the "E").
        float u = iu, o = io;
        if (!t.Text.empty() && !t.Oben.empty()) {
          // The two baselines lie u + o apart, and the lower index fills Versal of that with its
          // capitals. With Versal 1.8, u 0.5 and o 0.75 the shortfall is 1.8 + 0.3 - 1.25 = 0.85,
          // so each index moves out by 0.425. The extents below use the moved values.
          const float fehlt = Versal(QP) + kIndexLuft - (u + o);
          if (fehlt > 0) {
            u += fehlt / 2;
            o += fehlt / 2;
          }
        }
        if (Zeichnen) {
          if (!t.Text.empty()) QP.DrawText(px, y + u, t.Text);
          if (!t.Oben.empty()) QP.DrawText(px, y - o, t.Oben);
        }
        if (!t.Text.empty()) m.Unter = std::max(m.Unter, u + Unterlaenge(QP));
        if (!t.Oben.empty()) m.Ueber = std::max(m.Ueber, o + Versal(QP));
        px += std::max(wu, wo);
        break;
      }
      case TTeil::Art::Bruch: {
        // Both parts are measured before anything is placed, as centring needs the wider one and
        // the baselines need their extents. Measuring and drawing must pass the same Ebene,
        // otherwise the index offsets, and with them the heights, would differ between the two
        // runs.
        const TMass z = Lauf(Dok, QP, 0, 0, t.Zaehler, false, Ebene + 1);
        const TMass n = Lauf(Dok, QP, 0, 0, t.Nenner, false, Ebene + 1);
        const float a = Achse(Dok, QP);
        const float breite = std::max(z.Breite, n.Breite);
        // The numerator is lifted by its own depth and the denominator lowered by its own height,
        // so both end kBruchLuft from the bar. With y = 0, a = 1, z.Unter = 0.8 and n.Ueber = 2.5
        // the bar lies at -1, the numerator's baseline at -2.05 and the denominator's at 1.75.
        const float yz = y - a - kBruchLuft - z.Unter;
        const float yn = y - a + kBruchLuft + n.Ueber;
        if (Zeichnen) {
          Lauf(Dok, QP, px + (breite - z.Breite) / 2, yz, t.Zaehler, true, Ebene + 1);
          Lauf(Dok, QP, px + (breite - n.Breite) / 2, yn, t.Nenner, true, Ebene + 1);
          QP.SetLineWidth(0.15);
          QP.DrawLine(px, y - a, px + breite, y - a);
        }
        m.Ueber = std::max(m.Ueber, a + kBruchLuft + z.Unter + z.Ueber);
        m.Unter = std::max(m.Unter, yn - y + n.Unter);
        // The 0.5 mm behind the bar counts into the width, also when the fraction is the last
        // piece of the formula.
        px += breite + 0.5f;
        break;
      }
      case TTeil::Art::Wurzel: {
        // Ebene is passed on unchanged: a root alone does not pull indices closer to their
        // letters, only a fraction does.
        const TMass r = Lauf(Dok, QP, 0, 0, t.Zaehler, false, Ebene);
        // A short foot, the down stroke, the up stroke to the overline that
        // clears the radicand, and the closing tick.
        const float xs = px + 1.2f;
        // The overline lies at least 3 mm above the baseline, so roots over low radicands look
        // alike; a radicand reaching 4 mm up moves it to 4.5 mm.
        const float oben = std::max(3.0f, r.Ueber + 0.5f);
        const float x0 = xs + 0.6f;
        // A radicand 10 mm wide starts at px + 2.2, the overline ends at px + 12.7 and the next
        // piece follows at px + 13.3.
        const float ende = x0 + 0.4f + r.Breite + 0.5f;
        if (Zeichnen) {
          Lauf(Dok, QP, x0 + 0.4f, y, t.Zaehler, true, Ebene);
          QP.SetLineWidth(0.15);
          QP.DrawLine(xs - 1.1f, y - 1.1f, xs - 0.6f, y - 1.4f);
          QP.DrawLine(xs - 0.6f, y - 1.4f, xs, y + 0.4f);
          QP.DrawLine(xs, y + 0.4f, x0, y - oben);
          QP.DrawLine(x0, y - oben, ende, y - oben);
          QP.DrawLine(ende, y - oben, ende, y - oben + 0.8f);
        }
        m.Ueber = std::max(m.Ueber, oben + 0.15f);
        // The root sign itself dips 0.4 mm below the baseline, so the depth is at least 0.5 mm
        // even over a radicand without depth.
        m.Unter = std::max(m.Unter, std::max(r.Unter, 0.5f));
        px = ende + 0.6f;
        break;
      }
      case TTeil::Art::Abstand:
        px += t.mm;
        break;
    }
  }
  m.Breite = px - x;
  return m;
}

}  // namespace

// The baseline is put at 0 because the extents are relative to it. Callers use the result to
// choose y before calling Setzen, which returns only the width.
TMass Messen(const TPdfDokument& Dok, PdfWriter& QP, const TFormel& F) {
  return Lauf(Dok, QP, 0, 0, F, false);
}

float Setzen(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const TFormel& F) {
  return Lauf(Dok, QP, x, y, F, true).Breite;
}

// --- The fixed rule -------------------------------------------------------------------------

namespace {

bool HatBruch(const TFormel& F) {
  return std::any_of(F.begin(), F.end(), [](const TTeil& t) { return t.art == TTeil::Art::Bruch; });
}

bool HatTiefIndex(const TFormel& F) {
  return std::any_of(F.begin(), F.end(),
                     [](const TTeil& t) { return t.art == TTeil::Art::Skript && !t.Text.empty(); });
}

// Joins the Text of the top-level pieces, so a lower index follows its letter at normal size;
// Oben, nested formulas and gaps contribute nothing.
std::string Klartext(const TFormel& F) {
  std::string s;
  for (const TTeil& t : F) s += t.Text;
  return s;
}

}  // namespace

// Walks the pieces as Lauf does but keeps no heights: offsets come from Dok.i_u, Dok.i_o and the
// text height of style 5, and they stay the same at any nesting depth. With Zeichnen false the
// positions do not matter and only the width is of use.
float SetzenFest(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const TFormel& F,
                 bool Zeichnen) {
  float px = x;
  for (const TTeil& t : F) {
    switch (t.art) {
      case TTeil::Art::Text: {
        Dok.SchriftartsetzenNeu(QP, t.Stil);
        if (Zeichnen) QP.DrawText(px, y + t.dy, t.Text);
        px += static_cast<float>(QP.GetTextWidth(t.Text));
        break;
      }
      case TTeil::Art::Skript: {
        Dok.SchriftartsetzenNeu(QP, t.Stil);
        if (Zeichnen) {
          QP.DrawText(px, y + Dok.i_u, t.Text);
          QP.DrawText(px, y - Dok.i_o, t.Oben);
        }
        px += static_cast<float>(std::max(QP.GetTextWidth(t.Text), QP.GetTextWidth(t.Oben)));
        break;
      }
      case TTeil::Art::Bruch: {
        const float wz = SetzenFest(Dok, QP, 0, 0, t.Zaehler, false);
        const float wn = SetzenFest(Dok, QP, 0, 0, t.Nenner, false);
        Dok.SchriftartsetzenNeu(QP, 5);
        const float h = static_cast<float>(QP.GetTextHeight());
        const float sl = std::max(wz, wn);
        // A numerator with a lowered index stands higher, so that the index
        // clears the bar; a denominator holding fractions lower, so that
        // their numerators clear it.
        const float yz = y - h / 2 - (HatTiefIndex(t.Zaehler) ? Dok.i_u : 0.0f);
        // Only a fraction standing directly in the denominator triggers the 6 mm drop; one below a
        // root there does not. Otherwise the baseline lies h / 2 below y, for h = 4 that is 2 mm,
        // with the bar 1 mm above y.
        const float yn = HatBruch(t.Nenner) ? y + 6 : y + h / 2;
        if (Zeichnen) {
          SetzenFest(Dok, QP, px + (sl - wz) / 2, yz, t.Zaehler, true);
          SetzenFest(Dok, QP, px + (sl - wn) / 2, yn, t.Nenner, true);
          QP.SetLineWidth(0.15);
          QP.DrawLine(px, y - h / 4, px + sl, y - h / 4);
        }
        px += sl + 0.5f;
        break;
      }
      case TTeil::Art::Wurzel: {
        const std::string text = Klartext(t.Zaehler);
        Dok.SchriftartsetzenNeu(QP, 5);
        const float w = static_cast<float>(QP.GetTextWidth(text));
        // The sign's foot starts 1 mm before its stroke; the radicand keeps
        // clear of the stroke, the next piece of the closing tick.
        const float xs = px + 1.2f;
        if (Zeichnen) {
          QP.DrawText(xs + 0.5f, y, text);
          Dok.Wurzelzeichen(QP, xs, y, text, 5, 4);
        }
        px = xs + w + 1.5f + 1.2f;
        break;
      }
      case TTeil::Art::Abstand:
        px += t.mm;
        break;
    }
  }
  return px - x;
}

float BreiteFest(const TPdfDokument& Dok, PdfWriter& QP, const TFormel& F) {
  return SetzenFest(Dok, QP, 0, 0, F, false);
}

// --- Columns and numbers -----------------------------------------------------------------

float Spalte(const TPdfDokument& Dok, int32_t k) {
  // A negative k turns into a huge index in the cast, so the bounds check of at rejects it like
  // one that is too large.
  return Dok.tabs.at(static_cast<std::size_t>(k));
}

// Literals are written with a decimal comma. Every comma is replaced, so a text that uses commas
// for anything else must not go through here.
std::string Zahl(std::string_view Literal) {
  return karvelo::ReplaceAll(Literal, ",", Dezimaltrenner());
}

std::string R(float v, int32_t n) { return Runden(v, n); }
std::string mm(float v, int32_t n) { return Runden(v, n) + " mm"; }
std::string kN(float v, int32_t n) { return Runden(v, n) + " kN"; }
std::string Nm(float v, int32_t n) { return Runden(v, n) + " Nm"; }
std::string Auslastungszahl(float u, float Grenze) {
  return Runden(u, karvelo::AuslastungStellen(u, Grenze));
}
// A whole value gets no decimals and any other gets one: 12 is rounded to 0 places, 12.5 to 1.
std::string Kurz(float v) { return Runden(v, std::round(v) == v ? 0 : 1); }
std::string Faktor(float v) { return Runden(v, v >= 1 ? 1 : 2); }

std::string Rand(float c) {
  // Written as a negated comparison so that NaN takes this branch too, along with zero and
  // negative values.
  if (!(c > 0)) return std::string(TPdfDokument::Unendlich);
  return mm(c);
}

// A negative N is raised to 0 first; cast directly it would ask for a string of enormous length.
std::string Blanks(int32_t N) { return std::string(static_cast<std::size_t>(std::max(N, 0)), ' '); }

// --- The older style table ---------------------------------------------------------------

FormelLauf::FormelLauf(const TPdfDokument& Dok, PdfWriter& QP, float x, float y)
    : dok_(Dok), qp_(QP), x_(x), y_(y) {}

FormelLauf& FormelLauf::Text(const std::string& T, int32_t Stil) {
  dok_.Schriftartsetzen(qp_, Stil);
  qp_.DrawText(x_, y_, T);
  x_ += static_cast<float>(qp_.GetTextWidth(T));
  return *this;
}

// The widths are measured here, each in its own style, because the cursor must move by the wider
// part after the bar is drawn. No gap is added behind the fraction; Luecke supplies one where
// needed.
FormelLauf& FormelLauf::Bruch(const std::string& Zaehler, const std::string& Nenner, int32_t StilZ,
                              int32_t StilN) {
  dok_.Schriftartsetzen(qp_, StilZ);
  const double wz = qp_.GetTextWidth(Zaehler);
  dok_.Schriftartsetzen(qp_, StilN);
  const double wn = qp_.GetTextWidth(Nenner);
  dok_.WaagerechterBruchstrich_Alt(qp_, x_, y_, Zaehler, Nenner, StilZ, StilN);
  x_ += static_cast<float>(wz > wn ? wz : wn);
  return *this;
}

FormelLauf& FormelLauf::SymbolBruch(const std::string& Z, const std::string& Zi,
                                    const std::string& N, const std::string& Ni) {
  const auto breite = [this](const std::string& t, int32_t stil) {
    dok_.Schriftartsetzen(qp_, stil);
    return static_cast<float>(qp_.GetTextWidth(t));
  };
  // Symbol and index are measured in different styles and added, so that each pair can be centred
  // over the bar as one unit.
  const float wZ = breite(Z, kAltText) + breite(Zi, kAltIndex);
  const float wN = breite(N, kAltText) + breite(Ni, kAltIndex);
  dok_.Schriftartsetzen(qp_, kAltText);
  const float h = static_cast<float>(qp_.GetTextHeight());
  const float sl = wZ > wN ? wZ : wN;
  const auto teil = [&](const std::string& s, const std::string& i, float w, float y) {
    const float x = x_ + (sl - w) / 2;
    dok_.Schriftartsetzen(qp_, kAltText);
    qp_.DrawText(x, y, s);
    const float ws = static_cast<float>(qp_.GetTextWidth(s));
    dok_.Schriftartsetzen(qp_, kAltIndex);
    qp_.DrawText(x + ws, y + 0.5f, i);
  };
  // The numerator's index hangs 0.5 mm below its symbol; one with a
  // descender ("y,d") would reach the bar, so that numerator stands higher,
  // its descender 0.15 mm clear of the bar's edge.
  float oben = y_ - h / 2;
  if (Zi.find_first_of("gjpqy,;()") != std::string::npos) {
    dok_.Schriftartsetzen(qp_, kAltIndex);
    const float unterlaenge = static_cast<float>(0.22 * qp_.TextSize() * 25.4 / 72);
    const float frei = y_ - h / 4 - 0.075f - 0.15f;
    // Only the overshoot is taken off. With y_ = 0, h = 4 and an 8 point index the descender ends
    // at -2 + 0.5 + 0.62 = -0.88, while the limit is -1 - 0.075 - 0.15 = -1.225, so the numerator
    // rises by about 0.35. Half the bar's 0.15 mm width is the 0.075.
    oben -= std::max(0.0f, oben + 0.5f + unterlaenge - frei);
  }
  teil(Z, Zi, wZ, oben);
  teil(N, Ni, wN, y_ + h / 2);
  qp_.SetLineWidth(0.15);
  qp_.DrawLine(x_, y_ - h / 4, x_ + sl, y_ - h / 4);
  x_ += sl;
  return *this;
}

FormelLauf& FormelLauf::HochBruch(const std::string& Zaehler, const std::string& Nenner,
                                  bool Werte) {
  if (Werte) {
    dok_.SchriftartsetzenLesbar(qp_, kAltIndex);
    const float wz = static_cast<float>(qp_.GetTextWidth(Zaehler));
    const float wn = static_cast<float>(qp_.GetTextWidth(Nenner));
    const float h = static_cast<float>(qp_.GetTextHeight());
    const float sl = wz > wn ? wz : wn;
    // Centred on the bar as the symbolic fraction is, its bar as high.
    const float x = x_ + 0.3f, mitte = y_ - 1.5f;
    qp_.DrawText(x + (sl - wz) / 2, mitte - h / 2, Zaehler);
    qp_.DrawText(x + (sl - wn) / 2, mitte + h / 2, Nenner);
    qp_.SetLineWidth(0.15);
    qp_.DrawLine(x, mitte - h / 4, x + sl, mitte - h / 4);
    x_ += sl + 0.6f;
    return *this;
  }
  dok_.Schriftartsetzen(qp_, kAltIndex);
  const float wz = static_cast<float>(qp_.GetTextWidth(Zaehler));
  const float wn = static_cast<float>(qp_.GetTextWidth(Nenner));
  dok_.WaagerechterBruchstrich_Alt(qp_, x_ + 0.3f, y_ - 1.5f, Zaehler, Nenner, kAltIndex,
                                   kAltIndex);
  x_ += (wz > wn ? wz : wn) + 0.6f;
  return *this;
}

FormelLauf& FormelLauf::Hoch(const std::string& T) {
  dok_.Schriftartsetzen(qp_, kAltIndex);
  qp_.DrawText(x_, y_ - 0.5f, T);
  x_ += static_cast<float>(qp_.GetTextWidth(T));
  return *this;
}

FormelLauf& FormelLauf::Tief(const std::string& T) {
  dok_.Schriftartsetzen(qp_, kAltIndex);
  qp_.DrawText(x_, y_ + 0.5f, T);
  x_ += static_cast<float>(qp_.GetTextWidth(T));
  return *this;
}

// The two indices share one x, so the upper is lifted 1.2 mm instead of the 0.5 mm Hoch uses,
// which puts the baselines 1.7 mm apart. The cursor moves by the wider of the two.
FormelLauf& FormelLauf::HochTief(const std::string& H, const std::string& T) {
  dok_.Schriftartsetzen(qp_, kAltIndex);
  qp_.DrawText(x_, y_ - 1.2f, H);
  qp_.DrawText(x_, y_ + 0.5f, T);
  const double wh = qp_.GetTextWidth(H), wt = qp_.GetTextWidth(T);
  x_ += static_cast<float>(wh > wt ? wh : wt);
  return *this;
}

// Moves the cursor without drawing; a negative value pulls the next piece back to the left.
FormelLauf& FormelLauf::Luecke(float mm) {
  x_ += mm;
  return *this;
}

}  // namespace formelsatz
