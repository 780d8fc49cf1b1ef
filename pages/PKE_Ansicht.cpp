#include "pages/PKE_Ansicht.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Textsprache.h"

namespace karvelo {
namespace {

std::string Cm(float mm) { return Runden(mm / 10, 1) + " cm"; }

// The name of the panel's thickness bound (model/panel/Baumangel.h).
constexpr int32_t kDickeText = 9536;
// "maßgebend : ", the lead of the governing check.
constexpr int32_t kMassgebend = 9773;
// The names of the bounds that fail the anchors' profiles: their spacing,
// their side edge distances, a length below the minimum.
constexpr std::array<int32_t, 3> kProfilTexte = {9540, 9541, 9559};
// The names of the bounds that colour an anchor's horizontal position (its
// spacing, its side edge, an opening) and its height (the top and the
// bottom edge, its bars within the panel height, an opening).
constexpr std::array<int32_t, 3> kWaagerechtTexte = {9540, 9541, 9550};
constexpr std::array<int32_t, 4> kSenkrechtTexte = {9542, 9543, 9544, 9550};

// The reasons of a verdict that are no utilisation (its bounds with their
// values, its rules by name), as a tooltip: "Nicht eingehalten:" and one
// line each; "" where there are none.
std::string VerdiktTipp(const TPKEErgebnis& r, const TPKEVerdikt& v) {
  std::string t;
  for (const std::size_t m : v.Maengel) {
    if (m < r.Baumaengel.size()) t += "\n" + r.Baumaengel[m].Beschreibung().Text(Textsprache());
  }
  for (const int32_t regel : v.Regeln) t += "\n" + Zeichenkette(regel);
  return t.empty() ? t : Zeichenkette(9935) + t;
}

// Each field coloured and each light turned red for a bound or a rule
// names it in its tooltip: the position fields the bounds of their anchor,
// the thickness and the inner cover field the panel's thickness, the overview light every one,
// the profile light those that fail the profiles. A colour or light
// without such a reason has none.
void Tipps(TSeitenAnsicht& a, const TPKEErgebnis& r) {
  // A position field names the bounds of its anchor that colour it: kind by
  // kind as the note lists them, each kind from the row's own edge inward
  // (by the places of the anchors each bound concerns, then by its values),
  // so that a row of a panel and the other row of its mirror image read
  // alike, whatever the order of the list. The height row (Seite 0) keeps
  // the note's order.
  const auto feld = [&](const char* name, const std::vector<std::size_t>& anker,
                        std::span<const int32_t> texte, int32_t seite) {
    const bool orange = a.Feldfarben[name] != FeldFarbeVon(true);
    TPKEVerdikt v;
    for (const std::size_t i : anker) {
      if (i >= r.AnkerVerdikte.size()) continue;
      for (const std::size_t m : r.AnkerVerdikte[i].Maengel) {
        const int32_t text = m < r.Baumaengel.size() ? r.Baumaengel[m].Text : 0;
        if (std::find(texte.begin(), texte.end(), text) != texte.end() &&
            std::find(v.Maengel.begin(), v.Maengel.end(), m) == v.Maengel.end()) {
          v.Maengel.push_back(m);
        }
      }
    }
    std::sort(v.Maengel.begin(), v.Maengel.end());
    if (seite != 0) {
      const auto art = [&r](std::size_t m) {
        std::size_t k = 0;
        while (k < m && r.Baumaengel[k].Text != r.Baumaengel[m].Text) ++k;
        return k;
      };
      // The places of the bound's anchors, each as its distance inward
      // from the row's edge, up to a constant: nearest to the edge first.
      const auto plaetze = [&](std::size_t m) {
        std::vector<float> x;
        for (std::size_t i = 0; i < r.AnkerVerdikte.size() && i < r.AnkerX.size(); ++i) {
          const auto& mi = r.AnkerVerdikte[i].Maengel;
          if (std::find(mi.begin(), mi.end(), m) != mi.end()) {
            x.push_back(static_cast<float>(seite) * r.AnkerX[i]);
          }
        }
        std::sort(x.begin(), x.end());
        return x;
      };
      const auto schluessel = [&](std::size_t m) {
        return std::make_tuple(art(m), plaetze(m), r.Baumaengel[m].Wert, r.Baumaengel[m].Grenze, m);
      };
      std::sort(v.Maengel.begin(), v.Maengel.end(),
                [&](std::size_t x, std::size_t y) { return schluessel(x) < schluessel(y); });
    }
    a.Tipps[name] = orange ? VerdiktTipp(r, v) : std::string();
  };
  // The rows stand for the outermost anchors (the first and the last of the
  // list, which runs in decreasing X) and every anchor at their places.
  feld("TE_PKE_AnkerPos1", r.ZeileLinks, kWaagerechtTexte, -1);
  feld("TE_PKE_AnkerPos3", r.ZeileRechts, kWaagerechtTexte, 1);
  // The height row stands for every anchor.
  std::vector<std::size_t> alle(r.AnkerVerdikte.size());
  for (std::size_t i = 0; i < alle.size(); ++i) alle[i] = i;
  feld("TE_A_PKE_d", alle, kSenkrechtTexte, 0);
  // The thickness field: the panel's thickness bound (the panel's other
  // own bound, the handrail load's height, is no matter of the thickness).
  TPKEVerdikt dicke;
  for (const std::size_t m : r.PlattenVerdikt.Maengel) {
    if (m < r.Baumaengel.size() && r.Baumaengel[m].Text == kDickeText) dicke.Maengel.push_back(m);
  }
  const bool dickeOrange = a.Feldfarben["TE_FEGeo_Dicke"] != FeldFarbeVon(true);
  a.Tipps["TE_FEGeo_Dicke"] = dickeOrange ? VerdiktTipp(r, dicke) : std::string();
  // The inner cover field: a cover that leaves the bars no room in the
  // panel's thickness makes the panel too thin, the same bound.
  const bool deckungOrange = a.Feldfarben["TE_PKE_BetondeckungInnen"] != FeldFarbeVon(true);
  a.Tipps["TE_PKE_BetondeckungInnen"] = deckungOrange ? VerdiktTipp(r, dicke) : std::string();
  a.Tipps["I_PKE_MaxAusnutzung"] =
      r.MaxAmpel == Ampel::Rot ? VerdiktTipp(r, r.Verdikt) : std::string();
  // The profile light: the bounds that turn it red (the anchors' spacing,
  // their side edges, a profile shorter than its minimum) and the rules.
  TPKEVerdikt anker;
  for (const TPKEVerdikt& v : r.AnkerVerdikte) {
    for (const std::size_t m : v.Maengel) {
      const int32_t text = m < r.Baumaengel.size() ? r.Baumaengel[m].Text : 0;
      const bool profil =
          std::find(kProfilTexte.begin(), kProfilTexte.end(), text) != kProfilTexte.end();
      if (profil &&
          std::find(anker.Maengel.begin(), anker.Maengel.end(), m) == anker.Maengel.end()) {
        anker.Maengel.push_back(m);
      }
    }
    for (const int32_t regel : v.Regeln) {
      if (std::find(anker.Regeln.begin(), anker.Regeln.end(), regel) == anker.Regeln.end()) {
        anker.Regeln.push_back(regel);
      }
    }
  }
  std::sort(anker.Maengel.begin(), anker.Maengel.end());
  a.Tipps["I_PKE_Profil"] = r.ProfilAmpel == Ampel::Rot ? VerdiktTipp(r, anker) : std::string();
}

}  // namespace

const std::array<const char*, 8> PKE_Gruppen = {
    // clang-format off
    "GB_PKE_Biegenachweis_M_yd",   "GB_PKE_Querkraftnachweis_V_zd",
    "GB_PKE_Normalkraftnachweis_N_d", "GB_PKE_Interaktion",
    "GB_PKE_Einspannmoment_M_zd",  "GB_PKE_Schweissnaht",
    // clang-format on
    "GB_PKE_Verankerungslaenge", "GB_PKE_Drucklager"};

TSeitenAnsicht PKE_Ansicht(const TPKEErgebnis& r) {
  // A wind value not given leaves the values that depend on it not
  // computed: "-", as the note says, not infinitely large.
  const StrichBereich strich(!r.WindHinweis.Leer());
  TSeitenAnsicht a;
  a.Feld("TE_FEGeo_Abstand", r.AbstandOk);
  a.Feld("TE_FEGeo_Dicke", r.DickeOk);
  a.Feld("TE_PKE_AnkerPos1", r.Anker1_X);
  a.Feld("TE_PKE_AnkerPos3", r.Anker2_X);
  a.Feld("TE_A_PKE_d", r.Anker1_Y);
  a.Feld("TE_PKE_BetondeckungInnen", r.Anker1_Deckung);
  // Wind from below: the panel has already dropped a wind that cannot act.
  a.Aktiv["Ch_PKE_Wind_Innen_Unten"] = r.WindUntenMoeglich;
  if (!r.WindUntenMoeglich) a.Haken["Ch_PKE_Wind_Innen_Unten"] = false;

  a.Text("TE_PKE_W_q_p", Runden(r.q_p, 2));
  a.Text("TE_PKE_W_c_pe1_Druck", Runden(r.c_pe1_Druck, 2));
  a.Text("TE_PKE_W_c_pe1_Sog", Runden(r.c_pe1_Sog, 2));
  a.Text("LB_PKE_w_dk_Wert", Runden(r.w_dk, 2) + " kN/m²");
  a.Text("LB_PKE_w_sk_Wert", Runden(r.w_sk, 2) + " kN/m²");
  a.Text("LB_PKE_Gesamtlast", Runden(r.Gewicht, 2) + " kN");
  a.Text("LB_PKE_Last_W_Dk", Runden(r.Last_W_Dk, 1) + " kN");
  a.Text("LB_PKE_Last_W_Sk", Runden(r.Last_W_Sk, 1) + " kN");

  a.Text("LB_PKE_MaxAusnutzungWert", ProzentText(r.MaxAuslastung, "%"));
  // The governing check; where the largest utilisation is no number
  // because a bound or a rule takes its ground away (a profile shorter than
  // its minimum), the first of those by name, as the summary names it.
  // A wind value not given leaves the utilisations that stand on the wind
  // without a number: the value to enter governs, not a check's title.
  Textfolge grund = r.Grund();
  bool keineZahl = std::isnan(r.MaxAuslastung) && !grund.Leer();
  if (grund.Leer() && !std::isfinite(r.MaxAuslastung) && !r.WindHinweis.Leer()) {
    grund = r.WindHinweis;
    keineZahl = true;
  }
  // Anchors that differ: the one whose values the page shows is named
  // after a check's title (a bound names its anchors itself).
  // "maßgebend : " ("governing: "); the label wraps a long reason.
  a.Text(
      "LB_PKE_MassgebenderNachweis",
      Zeichenkette(kMassgebend) +
          (r.AnkerFehlen ? std::string("-")
           : keineZahl   ? std::string(TrimBlanks(grund.Text(Textsprache())))
                       : Zeichenkette(r.MassgebendTitel()) + r.AnkerZusatz().Text(Textsprache())));
  a.Text("LB_PKE_NachweisVerformungWert", Runden(r.w, 1) + " mm");
  a.Lichter["I_PKE_MaxAusnutzung"] = r.MaxAmpel;
  a.Lichter["I_PKE_NachweisVerformung"] = r.VerformungAmpel;
  a.Lichter["I_PKE_Profil"] = r.ProfilAmpel;

  a.Text("LB_PKE_Schnittgr_M_yd_Wert", Runden(r.M_yd, 1));
  a.Text("LB_PKE_Schnittgr_V_zd_Wert", Runden(r.V_zd, 1));
  a.Text("LB_PKE_Schnittgr_N_d_Wert", Runden(r.N_d, 1));
  a.Text("LB_PKE_Schnittgr_M_id_Wert", Runden(r.M_id, 1));
  a.Text("LB_PKE_Drucklager_D_d_Wert", Runden(r.D_d, 1));
  a.Text("LB_PKE_Zuglager_Z_d_Wert", Runden(r.Z_d, 1));
  a.Text("LB_PKE_Zuglager_H_d_Wert", Runden(r.H_d, 1));
  a.Text("LB_PKE_Auflagerabstand_y_Wert", Runden(r.Auflagerabstand, 0));
  a.Text("LB_PKE_Langloch_LL_Wert", r.Langloch);
  // The note's texts each carry their leading blank to join them; the
  // label begins with the first word.
  a.Text("LB_PKE_Hinweis", std::string(TrimBlanks(r.Hinweis.Text(Textsprache()))));

  // Checks 3.1 to 3.8: no governing value on this page (limit 0). Each
  // shows the value the largest utilisation is taken from; 3.7 is yellow
  // when it holds but the bars do not fit the panel height.
  for (std::size_t i = 0; i < PKE_Gruppen.size(); ++i) {
    const float extra = i == 6 && r.VerankerungGelb ? 2.0f : 0.0f;
    a.Gruppen[PKE_Gruppen[i]] = SmiliesEntscheiden(r.Auslastung[i], 0, extra, true);
  }
  a.Lichter["I_PKE_Verformung"] = r.VerformungAmpel;
  a.Text("LB_PKE_Verformung_Wert", ProzentText(r.Auslastung[8], " %"));
  a.Text("LB_PKE_Verformung_w_Wert", Runden(r.w, 2) + " mm");

  a.Text("LB_PKE_Einbindetiefe_t_e_Wert", Cm(r.Einbindetiefe));
  a.Text("LB_PKE_BetondeckungProfil_c_Wert", Cm(r.BetondeckungProfil));
  a.Text("LB_PKE_Betondeckung_Aussen_c_noma_Wert", Cm(r.BetondeckungAussen));
  a.Text("LB_PKE_Betondeckung_Innen_c_nomi_Wert", Cm(r.BetondeckungInnen));
  a.Text("LB_PKE_Bewehrung_d_s_Wert", Runden(r.Bewehrung_d_s, 0) + " mm");
  a.Text("LB_PKE_Bewehrung_i_Wert", Cm(r.Bewehrung_i));
  a.Text("LB_PKE_Bewehrung_l_s_Wert", Cm(r.Bewehrung_l_s));
  Tipps(a, r);
  return a;
}

}  // namespace karvelo
