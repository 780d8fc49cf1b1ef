// The panel statics page: header, left column (geometry, remark, partial
// safety factors), loads, right column (additional loads, thickenings,
// openings, notes) and the used fastenings. The support loads are in
// PKHAuflagerlasten.cpp.

#include "report/hz/PKHPlattenStatik.h"

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "model/panel/Verdollung.h"
#include "report/hz/PKHKontext.h"
#include "report/hz/PKHListen.h"
#include "report/hz/PKHText.h"
#include "report/kit/FertigteilZeichnung.h"

namespace {

using karvelo::Contains;

std::string R1(float v) { return Runden(v, 1); }
std::string R2(float v) { return Runden(v, 2); }

// A section title row from x over Breite mm: grey cell, rule, bold title.
void Titel(const PKHSatz& S, float x, float Breite, float y, const std::string& t) {
  S.GrauZeile(x, y, Breite);
  S.Regel(x, x + Breite, y);
  S.Links(8, x + 1, y, t);
}

// --- Left column: x 22 to 76 ---------------------------------------------------------

constexpr float kL = 22, kR = 76;

// One row of the left tables: grey symbol cell, symbol with subscript at
// (24.5, y + 0.5), description at 41, the value centred at 66 or two values
// at 61 and 71.
struct LinksZeile {
  LinksZeile(std::string z, std::string i, std::string b, std::string w, std::string w2 = "",
             int32_t stil = 2)
      : Zeichen(std::move(z)),
        Index(std::move(i)),
        Beschreibung(std::move(b)),
        Wert(std::move(w)),
        Wert2(std::move(w2)),
        ZeichenStil(stil) {}
  std::string Zeichen, Index, Beschreibung, Wert, Wert2;
  int32_t ZeichenStil;
};

void LinksZeichnen(const PKHSatz& S, float y, const LinksZeile& z) {
  S.GrauZeile(kL, y, 18);
  S.Symbol(23, y, z.Zeichen, z.Index, 1.5f, z.ZeichenStil);
  S.Links(2, 41, y, z.Beschreibung, 14.5f);
  if (z.Wert2.empty()) {
    S.Mitte(2, 66, y, z.Wert, 19);
  } else {
    S.Mitte(2, 61, y, z.Wert, 9);
    S.Mitte(2, 71, y, z.Wert2, 9);
  }
}

// Rule at the top of a row: across (Voll) or around the unit cell 31 to 40.
void LinksRegel(const PKHSatz& S, float y, bool Voll) {
  if (Voll) {
    S.Regel(kL, kR, y);
  } else {
    S.Regel(kL, 31, y);
    S.Regel(40, kR, y);
  }
}

float LinkeSpalte(const PKHSatz& S, const TFertigteilHZ& FT, const TPKHErgebnis& E) {
  const float zh = S.zh, zhv = S.zhv, zhk = S.zhk;
  const float B = FT.GetBreite(), H = FT.GetHoehe();
  float j = 130;
  const float block = j;
  Titel(S, kL, 54, j, PKHText(1001));
  j += zh;

  // 1.1 The panel's dimensions.
  float von = j;
  const LinksZeile masse[4] = {{"l", "", PKHText(1002), R1(B / 10), ""},
                               {"h", "", PKHText(1003), R1(H / 10), ""},
                               {"f", "", PKHText(1004), R1(FT.GetDicke() / 10), ""},
                               {"b", "", PKHText(1005), R1(FT.GetAbstand() / 10), ""}};
  for (int32_t r = 0; r < 4; ++r) {
    LinksRegel(S, j, r == 0);
    LinksZeile z = masse[r];
    if (r == 2 && FT.GetRiemchenDicke() > 0) {
      // With a brick facing: the panel's and the facing's thickness.
      z.Wert2 = R1(FT.GetRiemchenDicke() / 10);
      LinksZeichnen(S, j, z);
      S.Symbol(28, j, "f", "R", 1.5f);
      S.Senkrecht(26.5f, j, j + zh);
      S.Senkrecht(66, j, j + zh);
    } else {
      LinksZeichnen(S, j, z);
    }
    if (r == 2) S.Mitte(2, 35.5f, j - zh / 2, "[cm]");
    j += zh;
  }
  S.Regel(kL, kR, j);
  for (const float x : {31.f, 40.f, 56.f}) S.Senkrecht(x, von, j);
  j += zhk;

  // 1.2 Distances of the parts from the edges and the hanger's geometry.
  von = j;
  const auto links = [&](const TBauteil& t) { return R1(std::fabs(B / 2 - t.GetPosX()) / 10); };
  const auto rechts = [&](const TBauteil& t) { return R1(std::fabs(t.GetPosX() + B / 2) / 10); };
  const std::string abstand = PKHText(1006);
  const auto* dowel = dynamic_cast<const TVerdollung*>(&FT.DZu1());
  // A hanger row names the second hanger's value beside the first's where
  // the two differ (a file or unsymmetric loads give them their own).
  const auto beide = [](const char* z, const char* i, const std::string& b, const std::string& w1,
                        const std::string& w2, int32_t stil = 2) {
    return LinksZeile{z, i, b, w1, w1 == w2 ? std::string() : w2, stil};
  };
  std::vector<LinksZeile> zeilen = {
      {"l", "1", abstand, links(FT.PKH1()), rechts(FT.PKH2())},
      {"l", "2", abstand, links(FT.DZo1()), rechts(FT.DZo2())},
      {"l", "3", abstand, links(FT.DZu1()), rechts(FT.DZu2())},
      {"h", "o", abstand, R1(std::fabs(H / 2 - FT.DZo1().GetPosY()) / 10),
       R1(std::fabs(H / 2 - FT.DZo2().GetPosY()) / 10)},
      dowel != nullptr
          ? LinksZeile{"a", "", PKHText(1007), R1(dowel->GetFuge() / 10), ""}
          : LinksZeile{"h", "u", abstand, R1(std::fabs(FT.DZu1().GetPosY() + H / 2) / 10),
                       R1(std::fabs(FT.DZu2().GetPosY() + H / 2) / 10)},
      beide("c", "1", abstand, R1(std::fabs(H / 2 - FT.PKH1().GetPosY()) / 10),
            R1(std::fabs(H / 2 - FT.PKH2().GetPosY()) / 10)),
      beide("h", "x", PKHText(1008), R1(FT.PKH1().GetHoehe() / 10), R1(FT.PKH2().GetHoehe() / 10)),
      beide("a", "", "alpha", R1(E.HaengerWinkel[0]), R1(E.HaengerWinkel[1]), 4),
  };
  for (std::size_t r = 0; r < zeilen.size(); ++r) {
    LinksRegel(S, j, r == 0 || r == 7);
    LinksZeichnen(S, j, zeilen[r]);
    if (r == 3) S.Mitte(2, 35.5f, j - zh / 2, "[cm]");
    if (r == 7) S.Mitte(2, 35.5f, j, "[ \u00B0 ]");
    if (r > 4 && !zeilen[r].Wert2.empty()) S.Senkrecht(66, j, j + zh);
    j += zh;
    if (r == 4) S.Senkrecht(66, von, dowel != nullptr ? j - zh : j);
  }
  S.Regel(kL, kR, j);
  for (const float x : {31.f, 40.f, 56.f}) S.Senkrecht(x, von, j);
  j += zhk;

  // 1.3 Centre of gravity.
  von = j;
  const TPunkt Sp = FT.GetSchwerpunkt();
  const LinksZeile schwer[3] = {{"x", "s", "", R1((B / 2 - Sp.X) / 10), ""},
                                {"y", "s", PKHText(1010), R1((Sp.Y + H / 2) / 10), ""},
                                {"z", "s", "", Runden(-Sp.Z / 10, 3), ""}};
  for (int32_t r = 0; r < 3; ++r) {
    if (r == 0) {
      S.Regel(kL, kR, j);
    } else {
      S.Regel(kL, 31, j);
      S.Regel(56, kR, j);
    }
    LinksZeichnen(S, j, schwer[r]);
    if (r == 1) S.Mitte(2, 35.5f, j, "[cm]");
    j += zh;
  }
  for (const float x : {31.f, 40.f, 56.f}) S.Senkrecht(x, von, j);
  S.Regel(kL, kR, j);
  S.Senkrecht(kL, block, j);
  S.Senkrecht(kR, block, j);
  j += zhk;

  // 2. Remark (line breaks kept).
  const float bem = j;
  Titel(S, kL, 54, j, PKHText(1011));
  j += zh;
  S.Regel(kL, kR, j);
  S.Kasten(2, 23, j - zhv, 53, 3 * zh + zhv, karvelo::ReplaceAll(FT.Bemerkung, "\r\n", "\n"), 1);
  j += 3 * zh + zhv;
  S.Regel(kL, kR, j);
  S.Senkrecht(kL, bem, j);
  S.Senkrecht(kR, bem, j);
  j += zhk;

  // 3. Partial safety factors of the first hanger.
  const float fak = j;
  Titel(S, kL, 54, j, PKHText(1012));
  S.Stil(8);
  const float w = static_cast<float>(S.QP.GetTextWidth(PKHText(1012)));
  S.Links(2, 23 + w + 2, j, PKHText(1013), kR - 0.5f - (23 + w + 2));
  j += zh;
  const THaengezuganker& h = FT.PKH1();
  const struct {
    int32_t Text;
    const char* Index;
    float Wert;
    float WertQ;
  } faktoren[2] = {{1014, "G,sup", h.Getgamma_G_sup(), h.Getgamma_Q_WD()},
                   {1015, "G,stb", h.Getgamma_G_stb(), h.Getgamma_Q_WS()}};
  const float von3 = j;
  for (const auto& f : faktoren) {
    S.GrauZeile(kL, j, 18);
    S.Regel(kL, kR, j);
    S.Links(2, 23, j, PKHText(f.Text), 16.5f);
    S.Symbol(41, j, "g", f.Index, 1.5f, 4);
    S.Links(2, 47, j, "=");
    S.Links(2, 49, j, R2(f.Wert));
    S.Symbol(57, j, "g", "Q", 1.5f, 4);
    S.Links(2, 61, j, "=");
    S.Links(2, 63, j, R2(f.WertQ));
    j += zh;
  }
  S.Senkrecht(40, von3, j);
  S.Senkrecht(56, von3, j);
  S.Regel(kL, kR, j);
  S.Senkrecht(kL, fak, j);
  S.Senkrecht(kR, fak, j);
  return j;
}

// --- Middle column: section 4 -------------------------------------------------------------

float Belastung(const PKHSatz& S, const TFertigteilHZ& FT, const TPKHErgebnis& E, int32_t& id) {
  const float zh = S.zh;
  constexpr float l = 84, r = 152;
  float j = 130;
  const float titel = j;
  Titel(S, l, 68, j, std::to_string(id) + PKHText(1016));
  ++id;
  j += zh;
  const float von = j;
  const auto leer = [](float v) { return v > 0 ? R2(v) : std::string(); };
  for (int32_t z = 0; z < 3; ++z) {
    S.GrauZeile(l, j, 20);
    S.GrauZeile(118, j, 20);
    if (z == 1) {
      S.Regel(l, 96, j);
      S.Regel(104, r, j);
    } else {
      S.Regel(l, r, j);
    }
    if (z == 0) {
      S.Symbol(85, j, "g", "k", 2);
      S.Symbol(119, j, "G", "k", 2);
      S.Mitte(2, 111, j, R2(FT.GetBetonwichte()), 13);
      S.Mitte(2, 145, j, R2(E.Gewicht), 13);
      S.Mitte(2, 134, j, "[kN]");
    } else if (z == 1) {
      S.Symbol(85, j, "g", "R,k", 2);
      S.Symbol(119, j, "g", "1,k", 2);
      S.Mitte(2, 111, j, leer(FT.GetRiemchenWichte()), 13);
      S.Mitte(2, 145, j, leer(FT.GetEigenlast()), 13);
      S.Mitte(2, 100, j - zh / 2, "[kN/m\u00B3]");
      S.Mitte(2, 134, j, "[kN/m]");
    } else {
      // Pressure and suction side by side.
      S.Symbol(85, j, "w", "D,k", 2);
      S.Symbol(91, j, "w", "S,k", 2);
      S.Symbol(119, j, "W", "D,k", 2);
      S.Symbol(125, j, "W", "S,k", 2);
      S.Mitte(2, 100, j, "[kN/m\u00B2]");
      S.Mitte(2, 134, j, "[kN]");
      S.Mitte(2, 107.5f, j, R2(E.w_dk), 6.5f);
      S.Mitte(2, 114.5f, j, R2(E.w_sk), 6.5f);
      S.Mitte(2, 141.5f, j, R2(E.WindDruck), 6.5f);
      S.Mitte(2, 148.5f, j, R2(E.WindSog), 6.5f);
      for (const float x : {90.f, 111.f, 124.f, 145.f}) S.Senkrecht(x, j, j + zh);
    }
    j += zh;
  }
  S.Regel(l, r, j);
  S.Senkrecht(l, titel, j);
  S.Senkrecht(r, titel, j);
  for (const float x : {96.f, 104.f, 118.f, 130.f, 138.f}) S.Senkrecht(x, von, j);
  return j + S.zhk;
}

// --- Right column: x 157 to 194 -----------------------------------------------------------

constexpr float kRL = 157, kRR = 194;

// One form's values: number, x, y, b, h and (thickenings) f, in cm.
std::vector<std::string> FormWerte(const TFertigteilHZ& FT, const TVerformung& e, int32_t n,
                                   bool Verstaerkung) {
  const float B = FT.GetBreite(), H = FT.GetHoehe();
  std::vector<std::string> w = {
      Runden(static_cast<float>(n), 0) + ".",
      R1((B / 2 - e.GetPosX() - e.GetBreite() / 2) / 10),
      R1((H / 2 + e.GetPosY() - e.GetHoehe() / 2) / 10),
      R1(e.GetBreite() / 10),
      R1(e.GetHoehe() / 10),
  };
  if (Verstaerkung) w.push_back(R1((e.GetPosZ() >= 0 ? e.GetDicke() : -e.GetDicke()) / 10));
  return w;
}

float FormTabelle(const PKHSatz& S, const TFertigteilHZ& FT, float j, int32_t id,
                  const std::vector<const TVerformung*>& formen, bool Verstaerkung) {
  const float zh = S.zh;
  const float titel = j;
  Titel(S, kRL, 37, j, std::to_string(id) + PKHText(Verstaerkung ? 1043 : 1044));
  j += zh;
  const float von = j;
  const char* labels[6] = {"", "x", "y", "b", "h", "f"};
  const int32_t felder = Verstaerkung ? 6 : 5;
  std::vector<std::vector<std::string>> werte;
  for (std::size_t n = 0; n < formen.size(); ++n) {
    werte.push_back(FormWerte(FT, *formen[n], static_cast<int32_t>(n + 1), Verstaerkung));
  }
  for (int32_t f = 0; f < felder; ++f) {
    S.GrauZeile(kRL, j, 5);
    S.Regel(kRL, kRR, j);
    S.Links(2, 158, j, labels[f]);
    if (f > 0) S.Links(3, 159.5f, j + 0.5f, Verstaerkung ? "v" : "\u00F6");
    for (std::size_t n = 0; n < werte.size(); ++n) {
      S.Mitte(2, 166 + 8 * static_cast<float>(n), j, werte[n][static_cast<std::size_t>(f)], 7.5f);
    }
    j += zh;
  }
  S.Regel(kRL, kRR, j);
  S.Senkrecht(kRL, titel, j);
  S.Senkrecht(kRR, titel, j);
  S.Senkrecht(162, von, j);
  for (std::size_t n = 1; n <= 3; ++n) {
    if (formen.size() >= n) S.Senkrecht(162 + 8 * static_cast<float>(n), von, j);
  }
  return j + S.zhk;
}

// A note box in red: title row "Hinweis" and a text box of `Zeilen` rows.
float Hinweis(const PKHSatz& S, float j, const std::string& text, float Zeilen) {
  const float zh = S.zh;
  const float titel = j;
  Titel(S, kRL, 37, j, PKHText(1046));
  j += zh;
  S.Regel(kRL, kRR, j);
  S.QP.SetTextColor(1, 0, 0);
  S.Kasten(2, 157.5f, j - S.zhv, 36, Zeilen * zh, text, 0);
  S.QP.SetTextColor(0, 0, 0);
  j += Zeilen * zh;
  S.Regel(kRL, kRR, j);
  S.Senkrecht(kRL, titel, j);
  S.Senkrecht(kRR, titel, j);
  return j;
}

// One bound of the box of geometric conditions as it is set: its name's
// lines (wrapped) and the last line beside the cross (its value below its
// limit, or the name's last line where the name says all); Platz the name
// lines it takes room for, at least its own: as many as the bound of the
// mirror image needs ("(rechts):" wraps where "(links):" may not), so that
// a panel and its mirror image fill their boxes alike and take as many
// continuation pages.
struct MangelSatz {
  std::vector<std::string> Zeilen;
  std::string Letzte;
  std::size_t Platz = 0;
};

MangelSatz MangelZeilen(const PKHSatz& S, const TBaumangel& m) {
  const int32_t sprache = karvelo::Textsprache();
  S.Stil(2);
  MangelSatz r;
  r.Zeilen = m.MitWerten ? TPdfDokument::WoerterUmbrechen(S.QP, m.Name().Text(sprache) + ":", 35)
                         : TPdfDokument::WoerterUmbrechen(S.QP, m.Name().Text(sprache), 30);
  r.Letzte = m.MitWerten || r.Zeilen.empty() ? m.Werte() : r.Zeilen.back();
  if (!m.MitWerten && !r.Zeilen.empty()) r.Zeilen.pop_back();
  r.Platz = r.Zeilen.size();
  return r;
}

MangelSatz MangelSetzen(const PKHSatz& S, const TBaumangel& m) {
  MangelSatz r = MangelZeilen(S, m);
  r.Platz = std::max(r.Platz, MangelZeilen(S, m.Gespiegelt()).Platz);
  return r;
}

// Pitch of a bound's name lines, and the room a bound takes: its name lines
// and the line with the cross, which reaches a little below its line (the
// next rule stays clear).
float NamensZeile(const PKHSatz& S) { return 0.75f * S.zh; }
float MangelHoehe(const PKHSatz& S, const MangelSatz& m) {
  return NamensZeile(S) * static_cast<float>(m.Platz) + S.zh + 0.5f;
}

// The box of geometric conditions from baseline j: a title row, then the
// bounds from `Erster` on, each by name with its value below its limit and
// a cross, as many as end above `Unten` (the lowest its bottom rule may
// lie). Where the rest does not fit, the box's last line says that the list
// goes on on the next page. Erzwingen: draw at least one bound (a page of
// its own). Fortsetzung: the box's first line says that the list goes on
// from the page before. Returns the baseline below the box and moves Erster
// past the bounds drawn.
float Randbedingungen(const PKHSatz& S, float j, const TPKHErgebnis& E, std::size_t& Erster,
                      float Unten, bool Erzwingen, bool Fortsetzung) {
  const float zh = S.zh, zhv = S.zhv;
  const std::size_t n = E.Baumaengel.size();
  std::vector<MangelSatz> saetze;
  for (std::size_t i = Erster; i < n; ++i) saetze.push_back(MangelSetzen(S, E.Baumaengel[i]));
  // How many fit: all to the box's bottom, else as many as leave a line for
  // the note that the list goes on. The title row (and on a continuation
  // page the line saying so) comes first.
  const float erste = j + (Fortsetzung ? zh : 0);
  const auto passen = [&](float unten) {
    std::size_t k = 0;
    float y = erste + zh;
    while (k < saetze.size() && y + MangelHoehe(S, saetze[k]) - zhv <= unten) {
      y += MangelHoehe(S, saetze[k]);
      ++k;
    }
    return k;
  };
  std::size_t k = passen(Unten);
  const bool alle = k == saetze.size();
  if (!alle) k = passen(Unten - zh);
  if (k == 0 && !saetze.empty()) {
    // Not even one bound fits: the box says only that it goes on (where
    // not even that fits, it is left to the next page whole).
    if (!Erzwingen && erste + 2 * zh - zhv > Unten) return j;
    // On a page of its own a bound taller than the page is drawn as it is,
    // so that every page makes progress.
    if (Erzwingen) k = 1;
  }
  const int32_t sprache = karvelo::Textsprache();
  const float titel = j;
  Titel(S, kRL, 37, j, "");
  S.Links(8, kRL + 1, j, karvelo::Textfolge().Id(9546).Text(sprache), 35.5f);
  j += zh;
  if (Fortsetzung) {
    S.Regel(kRL, kRR, j);
    S.Links(2, 158, j, karvelo::Textfolge().Id(9900).Text(sprache), 35.5f);
    j += zh;
  }
  for (std::size_t i = 0; i < k; ++i) {
    S.Regel(kRL, kRR, j);
    for (const std::string& z : saetze[i].Zeilen) {
      S.Links(2, 158, j, z, 35.5f);
      j += NamensZeile(S);
    }
    // The cross stands beside the values, or beside the name's last line
    // where the name says all (a part inside an opening).
    S.Links(2, 158, j, saetze[i].Letzte, 30);
    PKH_MarkeZeichnen(S, 189, j, PKHMarke::Kreuz);
    // The room the mirror image's longer name needs stays free below.
    j += zh + 0.5f + NamensZeile(S) * static_cast<float>(saetze[i].Platz - saetze[i].Zeilen.size());
  }
  Erster += k;
  if (Erster < n) {
    S.Regel(kRL, kRR, j);
    S.Links(2, 158, j, karvelo::Textfolge().Id(9901).Text(sprache), 35.5f);
    j += zh;
  }
  S.Regel(kRL, kRR, j);
  S.Senkrecht(kRL, titel, j);
  S.Senkrecht(kRR, titel, j);
  return j;
}

// The note on the missing q_p: a title row and two rows of text.
float WindHoehe(const PKHSatz& S) { return 3 * S.zh; }
void WindHinweis(const PKHSatz& S, float j, const TPKHErgebnis& E) {
  Hinweis(S, j, std::string(karvelo::TrimBlanks(E.WindHinweis.Text(karvelo::Textsprache()))), 2);
}

// The lowest the right column's boxes may reach: above the used-fastenings
// table where that table reaches under the column, else above the frame's
// bottom edge.
float RechteSpalteUnten(const PKHSatz& S, const TDetailListe& IL) {
  const int32_t L = std::min(IL.GetLaenge(), PKHMaxBefestigungen);
  const float rechts = 40 + PKH_BefestigungsSpalte(L) * static_cast<float>(L);
  return rechts > kRL ? 230 + 3 * S.zh - S.zhv - 1 : kPKHSeiteUnten;
}

PKHRest RechteSpalte(const PKHSatz& S, const TFertigteilHZ& FT, const TPKHErgebnis& E,
                     const TDetailListe& IL, int32_t& id) {
  const float zh = S.zh;
  float j = 130;
  const float titel = j;
  Titel(S, kRL, 37, j, std::to_string(id) + PKHText(1041));
  j += zh;
  const float von = j;
  const struct {
    const char* Index;
    float Wert;
  } zusatz[3] = {{"G,k", FT.GetZusatzLast()},
                 {"WD,k", FT.GetZusatzWindDruck()},
                 {"WS,k", FT.GetZusatzWindSog()}};
  for (int32_t r = 0; r < 3; ++r) {
    S.GrauZeile(kRL, j, 16);
    if (r == 0) {
      S.Regel(kRL, kRR, j);
    } else {
      S.Regel(kRL, 165, j);
      S.Regel(173, kRR, j);
    }
    S.Symbol(158, j, "H", zusatz[r].Index, 2);
    if (zusatz[r].Wert != 0) S.Mitte(2, 183.5f, j, R2(zusatz[r].Wert), 20);
    if (r == 1) S.Mitte(2, 169, j, "[kN]");
    j += zh;
  }
  S.Regel(kRL, kRR, j);
  S.Senkrecht(kRL, titel, j);
  S.Senkrecht(kRR, titel, j);
  S.Senkrecht(165, von, j);
  S.Senkrecht(173, von, j);
  if (FT.GetZusPlattenIndex() >= 0) {
    S.Links(8, 158, j, PKHText(1042) + FT.GetZusPlattenName(), 36);
    j += zh;
    // The carried panel hands on more than one case: the panel is
    // verified for each, and the sheet names the support whose loads
    // govern (the values above), and for a pair whose numbers stand on
    // another case that case with its loads.
    if (E.ZusatzAuflager == 0 || E.ZusatzAuflager == 1) {
      S.Links(2, 158, j, PKHText(1063 + E.ZusatzAuflager), 36);
      j += zh;
    }
    for (std::size_t paar = 0; paar < 2; ++paar) {
      const TPKHErgebnis::Zusatzfall& f = E.PaarZusatz.at(paar);
      if (!f.Anders) continue;
      S.Links(2, 158, j,
              PKHText(1065 + 2 * static_cast<int32_t>(paar) + (f.Lasten.Auflager == 0 ? 0 : 1)),
              36);
      j += zh;
      S.Links(
          2, 158, j,
          R2(f.Lasten.Last) + " / " + R2(f.Lasten.WindDruck) + " / " + R2(f.Lasten.WindSog) + " kN",
          36);
      j += zh;
    }
  }
  j += S.zhk;
  ++id;

  const PKHFormen formen = PKH_FormenListen(FT);
  if (!formen.Verstaerkungen.empty()) {
    j = FormTabelle(S, FT, j, id, formen.Verstaerkungen, true);
    ++id;
  }
  if (!formen.Oeffnungen.empty()) {
    j = FormTabelle(S, FT, j, id, formen.Oeffnungen, false);
    ++id;
  }
  if (!formen.Verstaerkungen.empty() || !formen.Oeffnungen.empty()) {
    S.QP.SetTextAlign(1);
    S.Kasten(8, kRL, j - zh, 37, 3 * zh, PKHText(1045), 0);
    S.QP.SetTextAlign(0);
    j += 2 * zh;
  }
  // The bounds of the layout the panel does not keep, by name with their
  // values (a hanger too close to the bottom edge among them: the page no
  // longer blames the concrete cover for it), as many as the column holds;
  // the rest goes on on the next page.
  const float unten = RechteSpalteUnten(S, IL);
  PKHRest rest;
  rest.Wind = !E.WindHinweis.Leer();
  const bool maengel = !E.Baumaengel.empty();
  if (maengel) j = Randbedingungen(S, j, E, rest.ErsterMangel, unten, false, false);
  // The panel has no wind load while its q_p must still be entered: its
  // wind-dependent checks fail, and the page says why (on the next page
  // where the bounds go on there or the column has no room left).
  if (rest.Wind && rest.ErsterMangel == E.Baumaengel.size()) {
    if (maengel) j += S.zhk;
    if (j + WindHoehe(S) - S.zhv <= unten) {
      WindHinweis(S, j, E);
      rest.Wind = false;
    }
  }
  return rest;
}

// --- Used fastenings ---------------------------------------------------------------------------

void Befestigungen(const PKHSatz& S, const TDetailListe& IL, int32_t id) {
  const float zh = S.zh;
  const float k = 230 + 3 * zh;
  const int32_t L = std::min(IL.GetLaenge(), PKHMaxBefestigungen);
  const float cw = PKH_BefestigungsSpalte(L);
  const float rechts = 40 + cw * static_cast<float>(L);
  Titel(S, kL, rechts - kL, k, std::to_string(id) + PKHText(1048));
  const float y1 = k + zh;
  S.Grau(kL, y1 - S.zhv, 18, 6 * zh);
  const int32_t labels[6] = {1049, 1050, 1051, 1052, 1053, 1054};
  for (int32_t r = 0; r < 6; ++r) {
    S.Links(r == 1 ? 8 : 2, 23, y1 + zh * static_cast<float>(r), PKHText(labels[r]), 16.5f);
  }
  const float y6 = y1 + 5 * zh;
  S.Regel(kL, 40, y6);
  for (int32_t c = 0; c < L; ++c) {
    const TDetail& d = IL.Details[static_cast<std::size_t>(c)];
    const float x0 = 40 + cw * static_cast<float>(c);
    const std::string bez =
        d.Bezeichnung + (Contains(d.Bezeichnung, "H") && Contains(d.Bezeichnung, "S") ? "*" : "");
    const std::string texte[6] = {PKHText(PKH_BefestigungsTyp(d.Bezeichnung)),
                                  d.Name,
                                  bez,
                                  d.EinbauteilName,
                                  d.Einbauteil,
                                  d.Duebel};
    for (int32_t r = 0; r < 6; ++r) {
      S.Links(r == 1 ? 8 : 2, x0 + 1, y1 + zh * static_cast<float>(r), texte[r], cw - 1.5f);
    }
    // A sleeve and its dowel share one cell.
    if (!Contains(d.Einbauteil, "h\u00FClse")) S.Regel(x0, x0 + cw, y6);
  }
  for (int32_t r = 0; r < 5; ++r) S.Regel(kL, rechts, y1 + zh * static_cast<float>(r));
  const float unten = y1 + 6 * zh;
  S.Regel(kL, rechts, unten);
  S.Senkrecht(kL, k, unten);
  S.Senkrecht(rechts, k, unten);
  for (int32_t c = 0; c < L; ++c) S.Senkrecht(40 + cw * static_cast<float>(c), y1, unten);
  // The footnote keeps its style's bold face at a readable size.
  S.Dok.SchriftartsetzenLesbar(S.QP, 9);
  S.QP.SetTextAlign(0);
  S.QP.DrawText(23, k + 7 * zh - 1, PKHText(1062));
}

}  // namespace

PKHFormen PKH_FormenListen(const TFertigteilHZ& FT) {
  PKHFormen f;
  for (const TVerformung& e : FT.Form) {
    auto& liste = e.GetDicke() != 0 ? f.Verstaerkungen : f.Oeffnungen;
    if (liste.size() < 4) liste.push_back(&e);
  }
  return f;
}

int32_t PKH_BefestigungsTyp(const std::string& B) {
  if (Contains(B, "-H")) return 1055;
  if (Contains(B, "DS")) return 1056;
  if (Contains(B, "-Z")) return 1057;
  if (Contains(B, "WA")) return 1058;
  if (Contains(B, "VD")) return 1059;
  if (Contains(B, "DZA")) return 1060;
  return 1061;
}

float PKH_BefestigungsSpalte(int32_t Details) {
  constexpr float breit = 27, platz = 194 - 40;
  if (Details <= 0 || breit * static_cast<float>(Details) <= platz) return breit;
  return platz / static_cast<float>(Details);
}

namespace {

// The panel's name in the frame's "Position" cell (x 145 to 170): set
// smaller to fit, and a name that still does not fit is cut and ends with
// "…", so it never runs across "Seite:" and out of the frame.
void PlattenName(const PKHSatz& S, const std::string& Name) {
  S.Stil(5);
  TPdfDokument::TextImFeld(S.QP, 146, 12.5f, Name, 23.5f, 0.6);
}

}  // namespace

PKHRest PKH_PlattenStatik(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilHZ& FT,
                          const TPKHErgebnis& E, const TDetailListe& IL) {
  const PKHSatz S(Dok, QP);
  QP.SetTextAlign(0);
  PlattenName(S, FT.PlattenName);
  S.Links(1, 23, 27, PKHText(1000) + std::to_string(FT.Anzahl));
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);

  LinkeSpalte(S, FT, E);
  int32_t id = 4;
  const float j = Belastung(S, FT, E, id);
  PKH_Auflagerlasten(S, FT, E, j, id);
  const PKHRest rest = RechteSpalte(S, FT, E, IL, id);
  Befestigungen(S, IL, id);
  QP.SetTextAlign(0);
  QP.SetFillColor(0.8, 0.8, 0.8);
  QP.SetLineWidth(0.2);
  return rest;
}

PKHRest PKH_PlattenStatikFortsetzung(const TPdfDokument& Dok, PdfWriter& QP,
                                     const TFertigteilHZ& FT, const TPKHErgebnis& E, PKHRest Rest) {
  const PKHSatz S(Dok, QP);
  QP.SetTextAlign(0);
  PlattenName(S, FT.PlattenName);
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  float j = kPKHFortsetzungOben;
  const bool maengel = Rest.ErsterMangel < E.Baumaengel.size();
  if (maengel) j = Randbedingungen(S, j, E, Rest.ErsterMangel, kPKHSeiteUnten, true, true);
  if (Rest.Wind && Rest.ErsterMangel == E.Baumaengel.size()) {
    if (maengel) j += S.zhk;
    WindHinweis(S, j, E);
    Rest.Wind = false;
  }
  QP.SetTextAlign(0);
  QP.SetFillColor(0.8, 0.8, 0.8);
  return Rest;
}

void PKH_PlattenStatikAbschnitt(PKHKontext& K) {
  K.SeiteOeffnen();
  const TFertigteilHZ& p = K.AktuellePlatte();
  const TPKHErgebnis& E = K.AktuellesErgebnis();
  PKHRest rest = PKH_PlattenStatik(K.Dok, K.QP, p, E, PKH_StatikListe(p, K.Platte));
  FertigteilZeichnung(K.Dok, K.QP, p, 20, 29, 170, 90, false, E.HaengerMassgebend);
  // What the page's right column could not hold goes on on pages of its
  // own; each takes at least one bound, so this ends.
  while (!rest.Leer(E)) {
    K.SeiteOeffnen();
    rest = PKH_PlattenStatikFortsetzung(K.Dok, K.QP, p, E, rest);
  }
}
