#include "report/vka/QuerSatz.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Hilfsfunktionen.h"
#include "report/vka/VKAText.h"

namespace quersatz {

namespace {

constexpr float kMmProPunkt = 25.4f / 72.0f;
// Room between a fraction's bar and its parts, mm.
constexpr float kBruchLuft = 0.25f;
// Room between an upper and a lower index one above the other, mm.
constexpr float kIndexLuft = 0.3f;
// Right edge of the room a line may use (the frame is at 195).
constexpr float kRechts = 193;

// Height of capitals and depth of descenders of the selected style, mm.
float Versal(const PdfWriter& QP) {
  return 0.72f * static_cast<float>(QP.TextSize()) * kMmProPunkt;
}
float Unterlaenge(const PdfWriter& QP) {
  return 0.21f * static_cast<float>(QP.TextSize()) * kMmProPunkt;
}

// The formula's axis above the baseline: where a fraction's bar lies.
float Achse(const TPdfDokument& Dok, PdfWriter& QP) {
  Dok.SchriftartsetzenNeu(QP, 5);
  return static_cast<float>(QP.GetTextHeight()) / 4;
}

float TextBreite(const TPdfDokument& Dok, PdfWriter& QP, const std::string& s, int32_t Stil) {
  if (s.empty()) return 0;
  Dok.SchriftartsetzenNeu(QP, Stil);
  return static_cast<float>(QP.GetTextWidth(s));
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
        const TMass z = Lauf(Dok, QP, 0, 0, t.Zaehler, false, Ebene + 1);
        const TMass n = Lauf(Dok, QP, 0, 0, t.Nenner, false, Ebene + 1);
        const float a = Achse(Dok, QP);
        const float breite = std::max(z.Breite, n.Breite);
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
        px += breite + 0.5f;
        break;
      }
      case TTeil::Art::Wurzel: {
        const TMass r = Lauf(Dok, QP, 0, 0, t.Zaehler, false, Ebene);
        // A short foot, the down stroke, the up stroke to the overline that
        // clears the radicand, and the closing tick.
        const float xs = px + 1.2f;
        const float oben = std::max(3.0f, r.Ueber + 0.5f);
        const float x0 = xs + 0.6f;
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

void GrauerText(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Text) {
  if (Text.empty()) return;
  Dok.SchriftartsetzenNeu(QP, 5);
  const double platz = kRechts - x;
  const double w = QP.GetTextWidth(Text);
  if (w > platz && platz > 0) QP.SetTextSize(QP.TextSize() * platz / w);
  QP.SetTextColor(0.6, 0.6, 0.6);
  QP.DrawText(x, y, Text);
  QP.SetTextColor(0, 0, 0);
}

float Gleich(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Zeichen) {
  Dok.SchriftartsetzenNeu(QP, 5);
  QP.DrawText(x, y, Zeichen);
  return x + static_cast<float>(QP.GetTextWidth(Zeichen));
}

}  // namespace

// --- Formulas ---------------------------------------------------------------------------

TTeil Tx(const std::string& s, int32_t Stil) {
  TTeil t;
  t.Text = s;
  t.Stil = Stil;
  return t;
}

TTeil Gr(const std::string& s, int32_t Stil) { return Tx(s, Stil); }

TTeil Ix(const std::string& Unten, const std::string& Oben, int32_t Stil) {
  TTeil t;
  t.art = TTeil::Art::Skript;
  t.Text = Unten;
  t.Oben = Oben;
  t.Stil = Stil;
  return t;
}

TTeil Hoch(const std::string& s) { return Ix("", s); }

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

TTeil Wz(TFormel Radikand) {
  TTeil t;
  t.art = TTeil::Art::Wurzel;
  t.Zaehler = std::move(Radikand);
  return t;
}

TTeil Ab(float mm) {
  TTeil t;
  t.art = TTeil::Art::Abstand;
  t.mm = mm;
  return t;
}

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

TMass Messen(const TPdfDokument& Dok, PdfWriter& QP, const TFormel& F) {
  return Lauf(Dok, QP, 0, 0, F, false);
}

float Setzen(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const TFormel& F) {
  return Lauf(Dok, QP, x, y, F, true).Breite;
}

// --- Lines ---------------------------------------------------------------------------------

float Tab(const TPdfDokument& Dok, int32_t i) { return Dok.tabs.at(static_cast<std::size_t>(i)); }

float Nach(float x, float Ende) { return std::max(x, Ende + 1.5f); }

float Zeile(const TPdfDokument& Dok, PdfWriter& QP, float y, const TZeile& Z) {
  QP.SetTextColor(0, 0, 0);
  float ende = Tab(Dok, 2) + Setzen(Dok, QP, Tab(Dok, 2), y, Z.Symbol);
  if (!Z.Relation.empty()) ende = Gleich(Dok, QP, Nach(Tab(Dok, 3), ende), y, Z.Relation);
  if (!Z.Ausdruck.empty()) {
    const float x = Nach(Tab(Dok, 4), ende);
    ende = x + Setzen(Dok, QP, x, y, Z.Ausdruck);
  }
  if (!Z.Werte.empty()) {
    ende = Gleich(Dok, QP, Nach(Tab(Dok, 5) + Z.d1, ende), y, "=");
    const float x = Nach(Tab(Dok, 6) + Z.d1, ende);
    ende = x + Setzen(Dok, QP, x, y, Z.Werte);
  }
  if (!Z.Ergebnis.empty()) {
    ende = Gleich(Dok, QP, Nach(Tab(Dok, 7) + Z.d2, ende), y, "=");
    const float x = Nach(Tab(Dok, 8) + Z.d2, ende);
    TFormel e = Z.Ergebnis;
    for (TTeil& t : e) {
      if (t.art == TTeil::Art::Text && t.Stil == 5) t.Stil = Z.ErgebnisStil;
    }
    ende = x + Setzen(Dok, QP, x, y, e);
  }
  GrauerText(Dok, QP, Nach(Tab(Dok, 9), ende), y, Z.Referenz);
  return ende;
}

void AuslastungsZeile(const TPdfDokument& Dok, PdfWriter& QP, float y, const std::string& Index,
                      const TFormel& Symbolisch, const TFormel& Werte, float Auslastung, float d1,
                      float d2) {
  TZeile z;
  z.Symbol = Sym(std::string(TPdfDokument::_beta), Index, "", 6);
  z.Ausdruck = Symbolisch;
  z.Werte = Werte;
  z.Ergebnis = {Tx(R(Auslastung, 2), 6)};
  z.d1 = d1;
  z.d2 = d2;
  const float ende = Zeile(Dok, QP, y, z);
  Haken(Dok, QP, Nach(Tab(Dok, 9), ende), y, Auslastung);
}

void Haken(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Auslastung,
           float Grenze) {
  Dok.Nachweishaken(QP, x, y, Auslastung, 5.5f, 0, Grenze);
}

void Titel(const TPdfDokument& Dok, PdfWriter& QP, float y, const std::string& Nummer,
           int32_t TitelId) {
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.SetTextColor(0, 0, 0);
  const std::string t = Nummer + " " + VKAText(TitelId);
  const double platz = kRechts - Tab(Dok, 1);
  const double w = QP.GetTextWidth(t);
  if (w > platz) QP.SetTextSize(QP.TextSize() * platz / w);
  QP.DrawText(Tab(Dok, 1), y, t);
}

void TitelBox(const TPdfDokument& Dok, PdfWriter& QP, float y, const std::string& Nummer,
              int32_t TitelId) {
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.SetTextColor(0, 0, 0);
  QP.DrawTextBox(Tab(Dok, 1), y, 170, 2 * Dok.zh, Nummer + " " + VKAText(TitelId), 0);
}

void Kasten(const TPdfDokument& Dok, PdfWriter& QP, float y, const TFormel& Formel, float Laenge,
            float Hoehe, float Oben) {
  const TMass m = Messen(Dok, QP, Formel);
  const float x = Tab(Dok, 2) - 1;
  const float top = std::min(y - Oben, y - m.Ueber - 0.6f);
  const float unten = std::max(y - Oben + Hoehe, y + m.Unter + 0.6f);
  const float breite = std::max(Laenge, m.Breite + 2.5f);
  QP.SetTextColor(0, 0, 0);
  Dok.Formelkasten(QP, x, top, breite, unten - top);
  Setzen(Dok, QP, Tab(Dok, 2), y, Formel);
}

TFormel Beziehung(const std::string& B, const std::string& LastUnten, const std::string& LastOben,
                  const std::string& Rd, const std::string& Rk, const std::string& Gamma) {
  return Sym(B, LastUnten, LastOben) + Ab(1.5f) + std::string(TPdfDokument::KleinerGleich) +
         Ab(1.5f) + Sym(B, Rd) + " = " + Br(Sym(B, Rk), GrSym("g", Gamma));
}

std::vector<std::string> Umbrechen(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Text,
                                   float Breite) {
  // Break points: single blanks between words (runs of blanks are gaps for
  // symbols and never break).
  std::vector<std::string> woerter;
  std::string w;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const bool einzeln = Text[i] == ' ' && (i == 0 || Text[i - 1] != ' ') &&
                         (i + 1 >= Text.size() || Text[i + 1] != ' ');
    if (einzeln) {
      woerter.push_back(w);
      w.clear();
    } else {
      w += Text[i];
    }
  }
  woerter.push_back(w);
  std::vector<std::string> zeilen;
  std::string z;
  for (const std::string& wort : woerter) {
    const std::string probe = z.empty() ? wort : z + " " + wort;
    if (!z.empty() && TextBreite(Dok, QP, probe, 5) > Breite) {
      zeilen.push_back(z);
      z = wort;
    } else {
      z = probe;
    }
  }
  if (!z.empty() || zeilen.empty()) zeilen.push_back(z);
  return zeilen;
}

namespace {

int32_t Luecken(const std::string& s) {
  int32_t n = 0;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] != ' ') {
      ++i;
      continue;
    }
    std::size_t e = i;
    while (e < s.size() && s[e] == ' ') ++e;
    if (e - i >= 2) ++n;
    i = e;
  }
  return n;
}

}  // namespace

int32_t Satz(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Text,
             const std::vector<TLuecke>& L, float Breite, float Zeilenabstand) {
  QP.SetTextColor(0, 0, 0);
  const std::vector<std::string> zeilen = Umbrechen(Dok, QP, Text, Breite);
  const float n = static_cast<float>(zeilen.size());
  float yy = y - (n - 1) * Zeilenabstand / 2;
  std::size_t k = 0;
  for (const std::string& z : zeilen) {
    const std::size_t anzahl = static_cast<std::size_t>(Luecken(z));
    std::vector<TLuecke> teil;
    for (std::size_t i = 0; i < anzahl && k < L.size(); ++i) teil.push_back(L[k++]);
    LueckenText(Dok, QP, x, yy, z, 5, teil);
    yy += Zeilenabstand;
  }
  return static_cast<int32_t>(zeilen.size());
}

TLuecke IndexLuecke(const std::string& Index, const std::string& Zeichen) {
  TLuecke l{{Index, 2, true}};
  if (!Zeichen.empty()) l.push_back({Zeichen, 5, false});
  return l;
}

// --- Numbers -------------------------------------------------------------------------------

std::string R(float v, int32_t n) { return Runden(v, n); }
std::string kN(float v, int32_t n) { return Runden(v, n) + " kN"; }
std::string Nm(float v, int32_t n) { return Runden(v, n) + " Nm"; }
std::string mm(float v, int32_t n) { return Runden(v, n) + " mm"; }

std::string Faktor(float v) { return Runden(v, v >= 1 ? 1 : 2); }

std::string Rand(float c) {
  if (!(c > 0)) return std::string(TPdfDokument::Unendlich);
  return mm(c);
}

std::string Zahl(const std::string& Literal) {
  std::string s = Literal;
  const std::string& t = Dezimaltrenner();
  std::string r;
  for (const char c : s) {
    if (c == ',') {
      r += t;
    } else {
      r += c;
    }
  }
  return r;
}

// --- References ------------------------------------------------------------------------------

std::string EN(const std::string& Stelle) { return "{EN 1992-4:2018, " + Stelle + "}"; }

float Laststellung(const TSchieneFertigteil& F, int32_t Platzierung) {
  const TAnkerschiene& vka = F.VKA;
  if (vka.GetJustierung()) {
    return vka.GetBolzenEndAbstand() + vka.GetSchrittweite() * static_cast<float>(Platzierung);
  }
  return F.Schraubenraster.empty() ? 0.0f : F.Schraubenraster[0];
}

std::string AnkerReferenz(const TSchieneFertigteil& F, int32_t Anker, int32_t Platzierung,
                          const std::string& Vorsatz) {
  return "{" + Vorsatz + VKAText(3305) + std::to_string(Anker + 1) + VKAText(3306) +
         R(Laststellung(F, Platzierung), 0) + " mm}";
}

void Fussnote(const TPdfDokument& Dok, PdfWriter& QP) {
  Dok.SchriftartsetzenNeu(QP, 2);
  QP.SetTextColor(0, 0, 0);
  QP.DrawText(Tab(Dok, 1), 271.5, VKAText(3308));
}

// --- The element -------------------------------------------------------------------------------

int32_t Bolzenanzahl(const TSchieneFertigteil& F) {
  return static_cast<int32_t>(F.VKA.BolzenMaxQuerlast.size());
}

int32_t Bolzen(const TSchieneFertigteil& F, int32_t i) {
  const int32_t n = Bolzenanzahl(F);
  if (n <= 0) return 0;
  return std::clamp(i, 0, n - 1);
}

int32_t Slot(const std::vector<float>& v, int32_t i) {
  const int32_t n = static_cast<int32_t>(v.size());
  if (n <= 0) return 0;
  return std::clamp(i, 0, n - 1);
}

float Eintrag(const std::vector<float>& v, int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= v.size()) return 0;
  return v[static_cast<std::size_t>(i)];
}

float BolzenLast(const TSchieneFertigteil& F, int32_t a, int32_t p, int32_t Art) {
  const auto& m = F.VKA.BolzenLastMatrix;
  if (a < 0 || static_cast<std::size_t>(a) >= m.size()) return 0;
  const auto& zeile = m[static_cast<std::size_t>(a)];
  if (p < 0 || static_cast<std::size_t>(p) >= zeile.size()) return 0;
  return zeile[static_cast<std::size_t>(p)][Art == 0 ? 0 : 1];
}

int32_t QuerPlatzierung(const TSchieneFertigteil& F, int32_t a) {
  const auto& ids = F.VKA.BolzenMaxQuerlastID;
  if (a < 0 || static_cast<std::size_t>(a) >= ids.size()) return 0;
  return ids[static_cast<std::size_t>(a)];
}

}  // namespace quersatz
