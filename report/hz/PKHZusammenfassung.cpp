// The landscape summary of the panel-hanger report.

#include "report/hz/PKHZusammenfassung.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Wertung.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Haengezuganker.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"
#include "report/ej/PKEText.h"
#include "report/hz/PKHKontext.h"
#include "report/hz/PKHText.h"

namespace {

constexpr float kTitelY = 40;   // baseline of the page title
constexpr float kUnten = 190;   // lowest baseline a row may reach
constexpr float kLinks = 22;    // table from x 22
constexpr float kRechts = 278;  // to x 278
constexpr float kSpalte = 18;   // width of columns 2 to 14

// Centre of column c (1 to 14; column 1 is 22 mm wide, the others 18).
float Mitte(int32_t c) {
  return c == 1 ? 33.0f : 44.0f + kSpalte * static_cast<float>(c - 2) + 9.0f;
}

const TDruckZugAnker* DZA(const TBauteil& t) { return dynamic_cast<const TDruckZugAnker*>(&t); }

// Whether a part is of the kind table tab lists (the fastenings of tables 2
// to 6; anchor plates go by their plate, not their kind).
bool Klasse(const TBauteil& t, int32_t tab) {
  switch (tab) {
    case kZusDruckschraube:
      return DZA(t) != nullptr;
    case kZusVerdollung:
      return dynamic_cast<const TVerdollung*>(&t) != nullptr;
    case kZusZahnhalteanker:
      return dynamic_cast<const TZahnhalteAnker*>(&t) != nullptr;
    case kZusWindanker:
      return dynamic_cast<const TWindAnker*>(&t) != nullptr;
    default:
      return false;
  }
}

// Whether a part belongs to table t (1 to 5): the anchor plates' table
// lists a compression-tension anchor with a plate, and one pulled without
// plate (a tension it cannot take, or a load that is no number), which
// fails its place there.
bool Passt(const TBauteil& t, int32_t tab) {
  if (tab != kZusDruckZugAnker) return Klasse(t, tab);
  const TDruckZugAnker* a = DZA(t);
  if (a == nullptr) return false;
  return (a->DZIndex > -1 && a->GetPlattenLast() != 0) || !(a->GetMinLast() >= 0);
}

// Whether the pair whose first part is `erste` (kDZo1, kDZu1) has lines in
// table t: its class, for anchor plates a plate or a tension on either
// part (the two may hold different plates and loads).
bool PaarPasst(const TFertigteilHZ& p, int32_t erste, int32_t tab) {
  if (tab != kZusDruckZugAnker) return Klasse(p.Bauteil(erste), tab);
  return Passt(p.Bauteil(erste), tab) || Passt(p.Bauteil(erste + 1), tab);
}

bool ImTabelle(const TFertigteilHZ& p, int32_t tab) {
  return tab == kZusHaenger || PaarPasst(p, TFertigteilHZ::kDZo1, tab) ||
         PaarPasst(p, TFertigteilHZ::kDZu1, tab);
}

// The value that decides the governing panel of a table: the plate's
// smallest (most tensile) load, a wind anchor's larger load by its
// magnitude (it takes pressure and suction), else the largest design load.
float Last(const TBauteil& t, int32_t tab) {
  if (tab == kZusDruckZugAnker) return t.GetMinLast();
  if (tab == kZusWindanker) {
    return karvelo::GroessererWert(std::fabs(t.GetMaxLast()), std::fabs(t.GetMinLast()));
  }
  return t.GetMaxLast();
}

// a governs over b: strictly larger, for anchor plates strictly smaller.
bool Schwerer(float a, float b, int32_t tab) { return tab == kZusDruckZugAnker ? a < b : a > b; }

std::string Schluessel(const TBauteil& t, int32_t tab) {
  if (tab == kZusDruckZugAnker) {
    const TDruckZugAnker* a = DZA(t);
    return a != nullptr ? a->DZAName : std::string();
  }
  return t.DetailName;
}

// Lines of a row.
int32_t Zeilen(const TFertigteilHZ& p, int32_t tab) {
  if (tab == kZusHaenger) return 2;
  if (tab == kZusDruckZugAnker) {
    return PaarPasst(p, TFertigteilHZ::kDZo1, tab) && PaarPasst(p, TFertigteilHZ::kDZu1, tab) ? 4
                                                                                              : 2;
  }
  const TBauteil& oben = p.DZo1();
  const TBauteil& unten = p.DZu1();
  return typeid(oben) == typeid(unten) ? 4 : 2;
}

// A utilisation of the model and how its verdict reads a signed value.
struct Nachweiswert {
  float Wert = 0;
  karvelo::Vorzeichen Lesart = karvelo::Vorzeichen::Streng;
};

// One line of a row: the nine cells of columns 6 to 14.
struct Zeile {
  int32_t Ort = kPKHOrtHaenger;  // the place of the statics page it belongs to
  std::string Label, Detail, Einbau;
  float Last = 0, Zul = 0;      // assembly part: columns 8, 9
  Nachweiswert Wert;            // column 10
  float LastET = 0, ZulET = 0;  // built-in part: columns 12, 13
  Nachweiswert WertET;          // column 14
  bool Leer = false;            // a part of an unexpected class: label only
};

std::string Label(int32_t oben, int32_t seite) { return PKHText(oben) + " " + PKHText(seite); }

// A part whose smallest design load is a compression (a number at least
// 0): no tension acts on it.
bool Gedrueckt(const TPKHStuetze& t) { return std::isfinite(t.MinLast) && t.MinLast >= 0; }

// The tension on a part's built-in part as a check of that direction: 0
// under compression (a load acting the other way, also over a permissible
// tension of 0), else the model's utilisation.
float Zugwert(const TPKHStuetze& t) {
  if (Gedrueckt(t)) return 0;
  return std::isfinite(t.ZugET) && t.ZugET < 0 ? 0.0f : t.ZugET;
}

// Whether a tooth anchor's tension governs its verdict: its utilisation
// under tension is larger than under compression (each read as one
// direction; where one cannot be shown to pass, the first such).
bool Gezogen(const TPKHStuetze& t) {
  const auto richtung = [](float last, float u) { return std::isnan(last) || last > 0 ? u : 0.0f; };
  const float werte[2] = {richtung(t.MaxLast, t.Druck), richtung(-t.MinLast, t.Zug)};
  return karvelo::MassgebendeAuslastung(werte) == 1;
}

// The built-in parts' columns and the plate columns check one direction of a
// signed load (compression, tension): a load the other way is no
// utilisation. The hangers' loads and the companion parts' own compression
// are read as they are. Every value is the model's result of that part
// (TPKHErgebnis), each part with its own data.
std::vector<Zeile> Teilzeilen(const TFertigteilHZ& p, const TPKHErgebnis& E, int32_t tab) {
  using karvelo::Vorzeichen;
  std::vector<Zeile> z;
  if (tab == kZusHaenger) {
    for (const auto& [h, seite] :
         {std::pair{&E.Haenger[0], 1118}, std::pair{&E.Haenger[1], 1119}}) {
      Zeile l;
      l.Label = PKHText(seite);
      l.Detail = h->DetailName;
      l.Einbau = h->EinbauteilName;
      l.Last = l.LastET = h->Last;
      l.Zul = l.ZulET = h->ZulaessigeLast;
      l.Wert = l.WertET = {h->Auslastung, Vorzeichen::Streng};
      z.push_back(l);
    }
    return z;
  }
  const auto paar = [&](std::size_t erste, int32_t oben) {
    for (const auto& [i, seite] : {std::pair{erste, 1118}, std::pair{erste + 1, 1119}}) {
      const TPKHStuetze& t = E.Stuetze[i];
      Zeile l;
      l.Ort = oben == 1120 ? kPKHOrtOben : kPKHOrtUnten;
      l.Label = Label(oben, seite);
      if (tab == kZusDruckZugAnker) {
        // A part without plate has a line only for a tension it cannot take.
        if (t.Art != TPKHTeilArt::DruckZugAnker ||
            (!(t.PBreite > 0) && !(t.MinLast < 0) && !std::isnan(t.MinLast))) {
          l.Leer = true;
        } else {
          l.Detail = t.DZAName;
          l.Einbau = t.EinbauteilName;
          l.Last = l.LastET = t.MinLast;
          l.Zul = t.PlattenDesignLast;
          // A part under compression carries no tension: neither its plate
          // nor its built-in part is checked for one, whatever the quotient
          // makes of it (a screw of series 3 has no permissible tension).
          l.Wert = {Gedrueckt(t) ? 0.0f : t.PlattenAuslastung, Vorzeichen::Richtung};
          l.ZulET = -t.ZulaessigeLast;
          l.WertET = {Zugwert(t), Vorzeichen::Richtung};
        }
      } else if (tab == kZusZahnhalteanker && Gezogen(t)) {
        // A tooth anchor pulled more than it is pressed: the tension whose
        // utilisation governs, on the anchor (against its permissible load)
        // and on its built-in part, as the statics page's tension rows.
        l.Detail = t.DetailName;
        l.Einbau = t.EinbauteilName;
        l.Last = l.LastET = t.MinLast;
        l.Zul = -t.ZulaessigeDruckLast;
        l.Wert = {t.Zug, Vorzeichen::Streng};
        l.ZulET = -t.ZulaessigeLast;
        l.WertET = {t.ZugET, Vorzeichen::Richtung};
      } else if (tab == kZusWindanker) {
        // Pressure and suction: the direction whose utilisation governs, on
        // the anchor and on its built-in part alike.
        l.Detail = t.DetailName;
        l.Einbau = t.EinbauteilName;
        const float zug[2] = {t.Druck, Zugwert(t)};
        if (karvelo::MassgebendeAuslastung(zug) == 1) {
          l.Last = l.LastET = t.MinLast;
          l.Zul = l.ZulET = -t.ZulaessigeLast;
          l.Wert = l.WertET = {t.ZugET, Vorzeichen::Richtung};
        } else {
          l.Last = l.LastET = t.MaxLast;
          l.Zul = t.ZulaessigeDruckLast;
          l.Wert = {t.Druck, Vorzeichen::Streng};
          l.ZulET = t.ZulaessigeDruckLastET;
          l.WertET = {t.DruckET, Vorzeichen::Richtung};
        }
      } else {
        l.Detail = t.DetailName;
        l.Einbau = t.EinbauteilName;
        l.Last = l.LastET = t.MaxLast;
        l.Zul = t.ZulaessigeDruckLast;
        l.Wert = {t.Druck, Vorzeichen::Streng};
        l.ZulET = t.ZulaessigeDruckLastET;
        l.WertET = {t.DruckET, Vorzeichen::Richtung};
      }
      z.push_back(l);
    }
  };
  if (PaarPasst(p, TFertigteilHZ::kDZo1, tab)) paar(0, 1120);
  if (PaarPasst(p, TFertigteilHZ::kDZu1, tab)) paar(2, 1121);
  return z;
}

const int32_t kUeberschrift[kZusFertig] = {1055, 1056, 1060, 1059, 1057, 1058};

void Zelle(PdfWriter& QP, int32_t c, float y, const std::string& text) {
  PKE_TextImFeld(QP, Mitte(c), y, text, kSpalte - 1);
}

// A utilisation as TextWertung writes it; red also where the statics page
// fails its place (Faellt), as a failing utilisation prints.
void Wertung(PdfWriter& QP, float x, float y, const Nachweiswert& w, bool Faellt) {
  const karvelo::Prozent p = karvelo::ProzentVon(w.Wert, 1.0f, {1, false, false, w.Lesart});
  if (p.Rot || Faellt) QP.SetTextColor(1, 0, 0);
  QP.DrawText(x, y, p.Text);
  QP.SetTextColor(0, 0, 0);
}

// The size of the cross that marks a failed panel in front of its row, in
// the margin between the frame (x 15) and the table (x 22), mm.
constexpr float kKreuz = 3.5f;

}  // namespace

std::vector<std::size_t> PKH_ZusammenfassungZeilen(const std::vector<const TFertigteilHZ*>& FT,
                                                   int32_t t) {
  std::vector<std::size_t> r;
  for (std::size_t i = 0; i < FT.size(); ++i) {
    if (ImTabelle(*FT[i], t)) r.push_back(i);
  }
  return r;
}

std::vector<std::size_t> PKH_ZusammenfassungFett(const std::vector<const TFertigteilHZ*>& FT,
                                                 int32_t t) {
  const std::vector<std::size_t> zeilen = PKH_ZusammenfassungZeilen(FT, t);
  struct Eintrag {
    std::string Schluessel;
    std::size_t Zeile;
    float Last;
  };
  std::vector<Eintrag> liste;
  const auto eintragen = [&](const std::string& s, std::size_t r, float last) {
    for (Eintrag& e : liste) {
      if (e.Schluessel != s) continue;
      if (Schwerer(last, e.Last, t)) {
        e.Zeile = r;
        e.Last = last;
      }
      return;
    }
    liste.push_back({s, r, last});
  };
  for (std::size_t r = 0; r < zeilen.size(); ++r) {
    const TFertigteilHZ& p = *FT[zeilen[r]];
    if (t == kZusHaenger) {
      // Each hanger counts for its own detail: the two of a panel may be
      // named apart, and the second may be the heavier.
      eintragen(p.PKH1().DetailName, r, p.PKH1().Nachweis_Montageteil());
      eintragen(p.PKH2().DetailName, r, p.PKH2().Nachweis_Montageteil());
      continue;
    }
    // Each part the table lists counts for its own detail, as the hangers
    // do: two parts of a pair of other details and equal loads are not
    // told apart by their side.
    for (int32_t z = TFertigteilHZ::kDZo1; z <= TFertigteilHZ::kDZu2; ++z) {
      const TBauteil& teil = p.Bauteil(z);
      if (!Passt(teil, t) || !PaarPasst(p, z - (z - TFertigteilHZ::kDZo1) % 2, t)) continue;
      eintragen(Schluessel(teil, t), r, Last(teil, t));
    }
  }
  std::vector<std::size_t> fett;
  for (const Eintrag& e : liste) {
    if (std::find(fett.begin(), fett.end(), e.Zeile) == fett.end()) fett.push_back(e.Zeile);
  }
  std::sort(fett.begin(), fett.end());
  return fett;
}

void Zusammenfassung(const TPdfDokument& Dok, PdfWriter& QP,
                     const std::vector<const TFertigteilHZ*>& FT,
                     const std::vector<TPKHErgebnis>& Ergebnisse,
                     const std::vector<PKHBefund>& Befunde, int32_t& Anker,
                     int32_t& UeberschriftIndex, int32_t& Zeile) {
  const float zh = Dok.zh, zhv = 0.7f * zh;
  // The model's results of the panels; computed here where the caller has
  // none.
  std::vector<TPKHErgebnis> lokal;
  if (Ergebnisse.size() != FT.size()) {
    lokal.reserve(FT.size());
    for (const TFertigteilHZ* p : FT) lokal.push_back(PKH_Ergebnis(*p));
  }
  const std::vector<TPKHErgebnis>& ergebnisse = lokal.empty() ? Ergebnisse : lokal;
  QP.SetTextAlign(0);
  QP.SetTextColor(0, 0, 0);
  Dok.Schriftartsetzen(QP, 0);
  QP.DrawText(20, kTitelY, PKHText(1110));
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  const float anfang = kTitelY + 2 * zh;
  float j = anfang;

  while (Anker >= 0 && Anker < kZusFertig) {
    const std::vector<std::size_t> zeilen = PKH_ZusammenfassungZeilen(FT, Anker);
    if (zeilen.empty()) {
      ++Anker;
      Zeile = 0;
      continue;
    }
    const auto L = static_cast<float>(zeilen.size());
    if ((2 * L + 4) * zh + j > kUnten && j > anfang) break;
    if (Zeile < 0 || static_cast<std::size_t>(Zeile) >= zeilen.size()) Zeile = 0;
    const std::vector<std::size_t> fett = PKH_ZusammenfassungFett(FT, Anker);

    // Heading and table head.
    Dok.Schriftartsetzen(QP, 1);
    QP.SetTextAlign(0);
    QP.DrawText(23, j, karvelo::IntText(UeberschriftIndex) + "." + PKHText(kUeberschrift[Anker]));
    j += 1.5f * zh;
    const float k = j;
    QP.SetFillColor(0.8, 0.8, 0.8);
    QP.DrawBox(kLinks, k - zhv, kRechts - kLinks, 2 * zh + zhv, 1);
    Dok.TabLinieZeichnen(QP, kLinks, kRechts, k - zhv);
    Dok.Schriftartsetzen(QP, 8);
    QP.SetTextAlign(1);
    QP.DrawText(33, k, PKHText(1111));
    QP.DrawText(80, k, PKHText(1112));
    QP.DrawText(170, k, PKHText(1113));
    QP.DrawText(242, k, PKHText(1114));
    j += zh;
    for (const float x : {116.0f, 134.0f, 206.0f}) Dok.SpaltenZeichnen(QP, k - zhv, j - zhv, x);
    const float m = j;
    Dok.TabLinieZeichnen(QP, 44, kRechts, m - zhv);
    const int32_t kopf[14] = {0,    1002, 1003, 1004, 1005, Anker == kZusHaenger ? 1116 : 1117,
                              1021, 1018, 1019, 1115, 1021, 1018,
                              1019, 1115};
    for (int32_t c = 2; c <= 14; ++c) Zelle(QP, c, m, PKHText(kopf[c - 1]));
    j += zhv;
    for (const int32_t c : {2, 3, 4, 5}) QP.DrawText(Mitte(c), j, "[cm]");
    for (const int32_t c : {8, 9, 12, 13}) QP.DrawText(Mitte(c), j, "[kN]");
    for (const int32_t c : {10, 14}) QP.DrawText(Mitte(c), j, "[%]");
    j += zh;
    QP.SetTextAlign(0);

    bool voll = false;
    for (auto r = static_cast<std::size_t>(Zeile); r < zeilen.size(); ++r) {
      const TFertigteilHZ& p = *FT[zeilen[r]];
      const PKHBefund* befund = zeilen[r] < Befunde.size() ? &Befunde[zeilen[r]] : nullptr;
      const int32_t n = Zeilen(p, Anker);
      // The first row under a table head is always drawn.
      if (static_cast<float>(n - 1) * zh + j > kUnten && r > static_cast<std::size_t>(Zeile)) {
        Zeile = static_cast<int32_t>(r);
        voll = true;
        break;
      }
      bool istFett = false;
      for (const std::size_t f : fett) istFett = istFett || f == r;
      Dok.Schriftartsetzen(QP, istFett ? 7 : 2);
      QP.SetTextAlign(1);
      const float J = j;
      bool gekreuzt = false;
      for (const auto& l : Teilzeilen(p, ergebnisse[zeilen[r]], Anker)) {
        const bool faellt =
            befund != nullptr && befund->Gekreuzt.at(static_cast<std::size_t>(l.Ort));
        gekreuzt = gekreuzt || faellt;
        Zelle(QP, 6, j, l.Label);
        if (!l.Leer) {
          Zelle(QP, 7, j, l.Detail);
          Zelle(QP, 8, j, Runden(l.Last, 2));
          Zelle(QP, 9, j, Runden(l.Zul, 2));
          Wertung(QP, Mitte(10), j, l.Wert, faellt);
          Zelle(QP, 11, j, l.Einbau);
          Zelle(QP, 12, j, Runden(l.LastET, 2));
          Zelle(QP, 13, j, Runden(l.ZulET, 2));
          Wertung(QP, Mitte(14), j, l.WertET, faellt);
        }
        j += zh;
      }
      // Row frame: the shaded name cell, the rule above, name and geometry;
      // a row that lists a place the model fails gets a cross in front.
      QP.SetTextAlign(0);
      QP.DrawBox(kLinks, J - zhv, 22, static_cast<float>(n) * zh, 1);
      Dok.TabLinieZeichnen(QP, kLinks, kRechts, J - zhv);
      const float mitte = J + static_cast<float>(n - 1) * zh / 2;
      if (QP.GetTextWidth(p.PlattenName) <= 20.5) {
        QP.DrawText(23, mitte, p.PlattenName);
      } else {
        // A long name wraps within the shaded cell.
        QP.DrawTextBox(23, J - zhv, 20.5, static_cast<float>(n) * zh, p.PlattenName, 0);
      }
      if (gekreuzt) {
        // Centred on the row: the mark's top lies 2/3 of its size above the
        // y it is given.
        const float zentrum = J - zhv + static_cast<float>(n) * zh / 2;
        Dok.MarkeZeichnen(QP, kLinks - 0.5f - kKreuz, zentrum + kKreuz / 6, karvelo::Marke::Kreuz,
                          kKreuz);
      }
      QP.SetTextAlign(1);
      Zelle(QP, 2, mitte, Runden(p.GetBreite() / 10, 1));
      Zelle(QP, 3, mitte, Runden(p.GetHoehe() / 10, 1));
      Zelle(QP, 4, mitte, Runden(p.GetDicke() / 10, 1));
      Zelle(QP, 5, mitte, Runden(p.GetAbstand() / 10, 1));
      QP.SetTextAlign(0);
      j = J + static_cast<float>(n) * zh;
    }

    // Close the table.
    Dok.TabLinieZeichnen(QP, kLinks, kRechts, j - zhv);
    for (const float x : {kLinks, 44.0f, kRechts}) Dok.SpaltenZeichnen(QP, k - zhv, j - zhv, x);
    for (int32_t c = 3; c <= 14; ++c) {
      Dok.SpaltenZeichnen(QP, m - zhv, j - zhv, 44.0f + kSpalte * static_cast<float>(c - 2));
    }
    j += zhv;
    if (voll) break;
    ++UeberschriftIndex;
    ++Anker;
    Zeile = 0;
  }

  Dok.Schriftartsetzen(QP, 2);
  QP.SetTextAlign(0);
  QP.DrawText(23, j - zhv, "(maßgebende Platte je Detail in Fettdruck)");
}

void PKH_ZusammenfassungAbschnitt(PKHKontext& K) {
  // What each panel's statics page shows failing: the summary reads the
  // same verdict.
  std::vector<PKHBefund> befunde;
  std::vector<TPKHErgebnis> ergebnisse;
  befunde.reserve(K.Anzahl());
  ergebnisse.reserve(K.Anzahl());
  for (std::size_t i = 0; i < K.Anzahl(); ++i) {
    befunde.push_back(PKH_Befund(*K.FT[i], K.Ergebnis(i)));
    ergebnisse.push_back(K.Ergebnis(i));
  }
  int32_t anker = 0, index = 1, zeile = 0;
  do {
    K.QuerSeiteOeffnen();
    const auto vorher = std::pair(anker, zeile);
    Zusammenfassung(K.Dok, K.QP, K.FT, ergebnisse, befunde, anker, index, zeile);
    // Every page makes progress (see Zusammenfassung); never loop on one.
    if (std::pair(anker, zeile) == vorher) break;
  } while (anker < kZusFertig);
}
