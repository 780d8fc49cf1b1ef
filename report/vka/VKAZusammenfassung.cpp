// The result summary of a member: every utilisation of the check sequence
// in three ruled tables, the line of an edge distance or thickness below
// its minimum, the line of a concrete class beyond the standard's scope,
// and the closing sentence.

#include <array>
#include <utility>

#include "core/Ampel.h"
#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Wertung.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/VKASeiten.h"
#include "report/vka/VKAText.h"

TZusammenfassungsWert ZusammenfassungsWert(float Auslastung, bool Spaltbewehrung, float Grenze) {
  if (Auslastung != 0) {
    const karvelo::Prozent p =
        karvelo::ProzentVon(Auslastung, Grenze, karvelo::kProzentOhneLeerzeichen);
    return {p.Text, Auslastung, Grenze, p.Rot};
  }
  if (Spaltbewehrung) return {VKAText(3263), 0.5f};
  return {VKAText(3218), 0};
}

namespace {

using formelsatz::BreiteFest;
using formelsatz::SetzenFest;
using formelsatz::Sym;
using formelsatz::TFormel;
using formelsatz::Tx;

struct Zeile {
  std::string Nr;
  int32_t Text;
  TZusammenfassungsWert W;
};

// One table from line j; returns whether any value fails.
bool Tabelle(const TPdfDokument& Dok, PdfWriter& QP, const std::vector<Zeile>& Z, float& j) {
  const float x0 = Dok.tabs.at(2), x1 = x0 + 9, x2 = x0 + 124, x3 = x0 + 153, x4 = x0 + 170;
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  const float oben = j - 4;
  QP.DrawBox(x0 - 1, j - 4, 170, Dok.zht, 1);
  Dok.SchriftartsetzenNeu(QP, 6);
  QP.DrawText(x0, j, VKAText(3203));
  QP.DrawText(x1, j, VKAText(3204));
  QP.DrawText(x2, j, VKAText(3216));
  QP.DrawText(x3, j, VKAText(3201));
  QP.DrawLine(x0 - 1, j - 4, x4 - 1, j - 4);
  j += Dok.zht;
  bool fehlt = false;
  for (const Zeile& z : Z) {
    QP.DrawBox(x0 - 1, j - 4, 9, Dok.zht, 1);
    Dok.SchriftartsetzenNeu(QP, 6);
    QP.DrawText(x0, j, z.Nr);
    Dok.SchriftartsetzenNeu(QP, 5);
    QP.DrawText(x1, j, VKAText(z.Text));
    // Smaller where it is wider than its cell (English "splitting
    // reinforcement" ran over the rule and under the mark).
    if (z.W.Rot) QP.SetTextColor(1, 0, 0);
    TPdfDokument::ZellenText(QP, x2, j, z.W.Text, x3 - 1 - x2 - 0.5f);
    QP.SetTextColor(0, 0, 0);
    Dok.Nachweishaken(QP, x3 + 5, j, z.W.Wert, 5.5f, 0, z.W.Grenze);
    QP.DrawLine(x0 - 1, j - 4, x4 - 1, j - 4);
    if (karvelo::AuslastungUeberschritten(z.W.Wert, z.W.Grenze)) fehlt = true;
    j += Dok.zht;
  }
  QP.DrawLine(x0 - 1, j - 4, x4 - 1, j - 4);
  for (const float x : {x0, x1, x2, x3, x4}) QP.DrawLine(x - 1, oben, x - 1, j - 4);
  return fehlt;
}

// The symbol of a quantity of the cover check and of its minimum.
std::pair<TFormel, TFormel> RandSymbole(TSchieneFertigteil::TRandGroesse g) {
  using G = TSchieneFertigteil::TRandGroesse;
  switch (g) {
    case G::c_11:
      return {Sym("c", "1,1"), Sym("c", "min")};
    case G::c_12:
      return {Sym("c", "1,2"), Sym("c", "min")};
    case G::e_21:
      return {Sym("e", "2,1"), Sym("e", "min")};
    case G::e_22:
      return {Sym("e", "2,2"), Sym("e", "min")};
    case G::Dicke:
      break;
  }
  return {Sym("h"), Sym("h", "min")};
}

// A value and its minimum with the fewest decimals (at least none) that
// still print the value below the minimum (49,6 mm < 50 mm, not 50 < 50).
std::pair<std::string, std::string> UnterMinimum(float Wert, float Minimum) {
  int32_t d = 0;
  while (d < 6 && !(karvelo::WieGedruckt(Wert, d) < karvelo::WieGedruckt(Minimum, d))) ++d;
  return {formelsatz::mm(Wert, d), formelsatz::mm(Minimum, d)};
}

// The line of the cover check from line j, where an edge distance or the
// thickness lies below the channel's minimum: the page's text
// "Betondeckung nicht ausreichend" and each such value below its minimum,
// wrapped before the marks' column x, with the cross there. Returns the
// baseline of its last line.
float RandZeile(const TPdfDokument& Dok, PdfWriter& QP, const TVKAErgebnis& E, float x, float j) {
  const float x0 = Dok.tabs.at(2);
  const float rechts = x - 2;
  QP.SetTextColor(0, 0, 0);
  float xi = x0 + SetzenFest(Dok, QP, x0, j, {Tx(VKAText(111) + ":  ", 6)});
  Dok.MarkeZeichnen(QP, x, j, karvelo::Marke::Kreuz, 5.5f);
  bool erste = true;
  for (const TSchieneFertigteil::TRandMangel& m : E.RandMaengel) {
    const auto [wert, minimum] = UnterMinimum(m.Wert, m.Minimum);
    const auto [symbol, grenze] = RandSymbole(m.Groesse);
    TFormel f = erste ? TFormel{} : TFormel{Tx(";  ")};
    f = f + symbol + (" = " + wert + " < ") + grenze + (" = " + minimum);
    if (!erste && xi + BreiteFest(Dok, QP, f) > rechts) {
      j += Dok.zh;
      xi = x0;
      f.erase(f.begin());
    }
    xi += SetzenFest(Dok, QP, xi, j, f);
    erste = false;
  }
  return j;
}

// The line of a concrete class beyond the scope of EN 1992-4:2018 from line
// j: the finding, then the element's class above the highest the standard
// covers ("C100/115 > C90/105", kept together), before the marks' column x
// (set a little smaller or wrapped where it is wider), with the cross
// there. Returns the baseline of its last line.
float AnwendungsbereichZeile(const TPdfDokument& Dok, PdfWriter& QP, const TVKAErgebnis& E, float x,
                             float j) {
  const float x0 = Dok.tabs.at(2);
  const double breite = x - 2 - x0;
  QP.SetTextColor(0, 0, 0);
  Dok.MarkeZeichnen(QP, x, j, karvelo::Marke::Kreuz, 5.5f);
  Dok.SchriftartsetzenNeu(QP, 6);
  const std::string klasse = E.Betonklasse + " > " + TSchieneFertigteil::HoechsteBetonklasse;
  // One line where a slightly smaller size holds it (the summary's page has
  // little room below the tables), else wrapped.
  const std::string ganz = VKAText(3264) + ":  " + klasse;
  const double w = QP.GetTextWidth(ganz);
  if (w <= breite || w * 0.85 <= breite) {
    if (w > breite) QP.SetTextSize(QP.TextSize() * breite / w);
    QP.DrawText(x0, j, ganz);
    return j;
  }
  std::vector<std::string> zeilen =
      TPdfDokument::WoerterUmbrechen(QP, VKAText(3264) + ":", static_cast<float>(breite));
  if (!zeilen.empty() && QP.GetTextWidth(zeilen.back() + "  " + klasse) <= breite) {
    zeilen.back() += "  " + klasse;
  } else {
    zeilen.push_back(klasse);
  }
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (i > 0) j += Dok.zh;
    QP.DrawText(x0, j, zeilen[i]);
  }
  return j;
}

}  // namespace

void NachweiseDruck_Zusammenfassung(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                                    int32_t Nr) {
  const TVKAErgebnis& E = K.E;
  const float t1 = Dok.tabs.at(1);
  QP.SetTextColor(0, 0, 0);

  // 1. The utilisations: tension as the summary prints it (5.7 and 5.8 0
  // where the reinforcement makes them unnecessary), shear, interaction.
  const std::array<float, 11> zug = E.ZugZusammenfassung();
  const bool spalt = K.F.GetSpaltzugbewehrung();
  // A channel the screws only press into the concrete has a load: its
  // tension and interaction rows say why they are left out, never "not
  // required".
  const bool druck = K.F.NurDruck();
  const auto ohneZug = [druck](TZusammenfassungsWert w) {
    if (druck && w.Wert == 0) w.Text = VKAText(3219);
    return w;
  };

  // 2. Title and page head.
  float j = Dok.oben;
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.DrawText(t1, j, std::to_string(Nr) + VKAText(3200));
  j += Dok.zh;
  VKASeitenkopf(Dok, QP, K.F);

  // 3., 4. Tension.
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.DrawText(t1, j, VKAText(3202));
  j += Dok.zh;
  static constexpr std::array<int32_t, 11> zugTexte = {3205, 3206, 3207, 3208, 3209, 3210,
                                                       3211, 3212, 3213, 3214, 3215};
  std::vector<Zeile> z;
  for (std::size_t i = 0; i < zug.size(); ++i) {
    z.push_back({"5." + std::to_string(i + 1), zugTexte[i],
                 ohneZug(ZusammenfassungsWert(zug[i], i == 7 && spalt))});
  }
  bool fehlt = Tabelle(Dok, QP, z, j);

  // 5. Shear: 6.1 to 6.9 are entries 1 to 9 of the check sequence.
  j += 0.75f * Dok.zh;
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.DrawText(t1, j, VKAText(3230));
  j += Dok.zh;
  static constexpr std::array<int32_t, 9> querTexte = {3231, 3232, 3260, 3262, 3235,
                                                       3236, 3237, 3238, 3239};
  z.clear();
  for (std::size_t i = 0; i < querTexte.size(); ++i) {
    z.push_back(
        {"6." + std::to_string(i + 1), querTexte[i], ZusammenfassungsWert(E.Quer[i + 1], false)});
  }
  fehlt = Tabelle(Dok, QP, z, j) || fehlt;

  // 6. Interaction: 7.1 screw, 7.2 lips and flexure, 7.3 anchor and
  // connection, 7.4 concrete (the check sequence keeps them as 2, 1, 3, 4),
  // each against the model's limit for it (7.4 in the linear form: 1.2).
  j += 0.75f * Dok.zh;
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.DrawText(t1, j, VKAText(3240));
  j += Dok.zh;
  const auto inter = [&E, &ohneZug](std::size_t k) {
    return ohneZug(ZusammenfassungsWert(E.Inter[k], false, E.InterGrenze[k]));
  };
  z = {{"7.1", 3242, inter(2)},
       {"7.2", 3261, inter(1)},
       {"7.3", 3245, inter(3)},
       {"7.4", 3246, inter(4)}};
  fehlt = Tabelle(Dok, QP, z, j) || fehlt;

  // The cover check the page shows: an edge distance or the thickness below
  // the channel's minimum fails the element, whatever its utilisations.
  if (!E.RandKontrolle) {
    j += 0.75f * Dok.zh;
    j = RandZeile(Dok, QP, E, Dok.tabs.at(2) + 158, j);
    fehlt = true;
  }
  // A concrete class beyond the standard's scope: no proof of the element
  // holds, whatever its utilisations.
  if (!E.BetonImAnwendungsbereich) {
    j += 0.75f * Dok.zh;
    j = AnwendungsbereichZeile(Dok, QP, E, Dok.tabs.at(2) + 158, j);
    fehlt = true;
  }

  // 7. Closing sentence.
  j += 0.75f * Dok.zh + Dok.zh;
  Dok.SchriftartsetzenNeu(QP, 16);
  const std::string satz = VKAText(fehlt ? 3253 : 3254) + "EN 1992-4:2018" + VKAText(3255);
  // A sentence wider than the frame (a longer wording) is set smaller.
  const double w = QP.GetTextWidth(satz);
  if (w > 176) QP.SetTextSize(QP.TextSize() * 176 / w);
  QP.SetTextAlign(1);
  QP.DrawText(105, j, satz);
  QP.SetTextAlign(0);
}
