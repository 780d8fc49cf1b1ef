#include "pages/PKH_Ansicht.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Textsprache.h"

namespace karvelo {
namespace {

std::string Kn(float v) { return Runden(v, 2) + " kN"; }

// One formula line of the support-load page: factor 1, factor 2 and the
// wind index. Without a matching wind combination "1,00" and "0,00" (always
// with a comma) and the fall-back index.
// The factors of a combination line and its wind index; the line's last
// term (`term`, a rich-text label) shows the index as the subscript of its
// D, as the permanent term before it does.
void Kombination(TSeitenAnsicht& a, const TPKHKombination& k, const char* f1, const char* f2,
                 const char* index, const char* term, const std::string& ort) {
  if (!k.Gefunden) {
    a.Text(f1, "1,00");
    a.Text(f2, "0,00");
  } else {
    a.Text(f1, Runden(k.Faktor1, 2));
    a.Text(f2, Runden(k.Faktor2, 2));
  }
  const std::string wind = ort + (k.WindDruck ? ",WD,k" : ",WS,k");
  a.Text(index, wind);
  a.Text(term, "\u00B7 D<sub>" + wind + "</sub>");
}

void Stuetzenlasten(TSeitenAnsicht& a, const TPKHStuetze& s, const std::string& teil,
                    const std::string& o) {
  // TE_DZo1_Last_D_ogk, TE_DZo1_Last_D_owDk, TE_DZo1_Last_D_owSk, ...
  a.Text("TE_" + teil + "_Last_D_" + o + "gk", Runden(s.G_k, 2));
  a.Text("TE_" + teil + "_Last_D_" + o + "wDk", Runden(s.WD_k, 2));
  a.Text("TE_" + teil + "_Last_D_" + o + "wSk", Runden(s.WS_k, 2));
  a.Kraft("LB_" + teil + "_Last_D_" + o + "d_max", s.MaxLast);
  a.Kraft("LB_" + teil + "_Last_D_" + o + "d_min", s.MinLast);
}

// The plate of a compression-tension anchor in the fastening summary.
// The texts of the two parts of a pair: one where they agree, else the
// first's and the second's (left / right).
std::string Beide(const std::string& a, const std::string& b) { return a == b ? a : a + " / " + b; }

// The plates of a pair: shown where either part holds one, each part's own
// where the two differ.
void Platte(TSeitenAnsicht& a, const TPKHStuetze& s1, const TPKHStuetze& s2,
            const std::string& ort) {
  const auto hat = [](const TPKHStuetze& s) {
    return s.Art == TPKHTeilArt::DruckZugAnker && s.PBreite > 0;
  };
  a.Sichtbar["I_Detail_" + ort] = hat(s1) || hat(s2);
  const auto text = [&](std::string TPKHStuetze::*feld) {
    return Beide(hat(s1) ? s1.*feld : std::string(), hat(s2) ? s2.*feld : std::string());
  };
  a.Text("LB_Detail_" + ort + "_DS", text(&TPKHStuetze::DZAName));
  a.Text("LB_Detail_" + ort + "_DS_Bez", text(&TPKHStuetze::DZABezeichnung));
  a.Text("LB_Detail_" + ort + "_DS_Einbau", text(&TPKHStuetze::Duebel));
}

// Bounds as a tooltip: "Nicht eingehalten:" and one line per bound with its
// value and limit; "" for none.
std::string Tipp(const std::vector<TBaumangel>& maengel) {
  std::string t;
  for (const TBaumangel& m : maengel) t += "\n" + m.Beschreibung().Text(Textsprache());
  return t.empty() ? t : Zeichenkette(9935) + t;
}

// The bounds of the panel's list that `passt` selects.
template <class F>
std::vector<TBaumangel> Auswahl(const TPKHErgebnis& r, F passt) {
  std::vector<TBaumangel> v;
  for (const TBaumangel& m : r.Baumaengel) {
    if (passt(m)) v.push_back(m);
  }
  return v;
}

// Name ids of the bounds of the panel and of an input the page's edits keep
// against another one (model/panel/FertigteilHZLage.cpp), and the second
// naming of the pairs' vertical distance.
constexpr int32_t kPlattendicke = 9536;
constexpr int32_t kWandabstand = 9926;
constexpr int32_t kHaengerHoehe = 9927;
constexpr int32_t kAuflastLage = 9928;
constexpr int32_t kUntenUnterOben = 9921;
constexpr int32_t kUntenNichtUnterOben = 9556;

// What the page says of the bounds the panel breaks (the list the report
// reads): the note on the overview, the tooltips of the fields coloured for
// them and of the lights they turn red. A light that is red for a bound
// names it there (the bounds of its place's verdict), so that the user looks
// at the layout and not at the part's strength; a red light without a
// broken bound has no tooltip. A bound of an input is coloured at the field
// that changes it: the thickness, the wall distance, the hand-entered
// hanger height, the position of the line load.
void Baumaengel(TSeitenAnsicht& a, const TPKHErgebnis& r) {
  using Ort = TBaumangel::Ort;
  // The pairs' vertical distance is one bound of both pairs: the note says
  // it once.
  const std::vector<TBaumangel> notiz =
      Auswahl(r, [](const TBaumangel& m) { return !PKH_ZweiteNennung(m); });
  const std::string hinweis(TrimBlanks(MaengelSaetze(notiz).Text(Textsprache())));
  a.Text("LB_PKH_Hinweis", hinweis, kRot);
  a.Sichtbar["LB_PKH_Hinweis"] = !hinweis.empty();

  const std::array<Ort, 3> orte = {Ort::Haenger, Ort::Oben, Ort::Unten};
  const char* zeilen[3] = {"HZA", "DSO", "DSU"};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string tipp = Tipp(Auswahl(r, [&](const TBaumangel& m) {
      return m.Lage == orte[i] && m.Text != kWandabstand && m.Text != kHaengerHoehe;
    }));
    for (const char* spalte : {"_Links", "_Rechts", "_Hoehe"}) {
      const std::string feld = std::string("TE_A_") + zeilen[i] + spalte;
      const bool orange = a.Feldfarben[feld] != FeldFarbeVon(true);
      a.Tipps[feld] = orange ? tipp : std::string();
    }
  }
  // A panel too narrow for the hangers shows its width orange: the
  // hangers' bounds say what it breaks.
  a.Tipps["TE_FTGeo_Breite"] =
      r.BreiteOk ? std::string()
                 : Tipp(Auswahl(r, [](const TBaumangel& m) { return m.Lage == Ort::Haenger; }));
  for (const auto& [feld, text] :
       {std::pair{"TE_FTGeo_Dicke", kPlattendicke}, std::pair{"TE_FTGeo_Abstand", kWandabstand},
        std::pair{"TE_PKH_Hoehe", kHaengerHoehe}, std::pair{"TE_FH_Lage", kAuflastLage}}) {
    const std::vector<TBaumangel> v =
        Auswahl(r, [text = text](const TBaumangel& m) { return m.Text == text; });
    // The thickness and the wall distance are coloured by their own checks
    // as well; the others by their bound alone (white again once it holds).
    if (!v.empty() || (text != kPlattendicke && text != kWandabstand)) a.Feld(feld, v.empty());
    a.Tipps[feld] = Tipp(v);
  }

  const auto licht = [&](const char* name, std::size_t ort) {
    const auto l = a.Lichter.find(name);
    const bool rot = l != a.Lichter.end() && l->second == Ampel::Rot;
    a.Tipps[name] = rot ? Tipp(r.Verdikt[ort].Maengel) : std::string();
  };
  licht("I_PKHE", kPKHHaengerOrt);
  for (std::size_t p = 0; p < 2; ++p) {
    const std::size_t ort = p == 0 ? kPKHObenOrt : kPKHUntenOrt;
    const std::string o = p == 0 ? "DZo" : "DZu";
    for (const std::string& n : {"I_" + o + "_DS", "I_" + o, "I_" + o + "_ZH", "I_" + o + "_WA"}) {
      licht(n.c_str(), ort);
    }
  }
  licht("I_DZu_VD", kPKHUntenOrt);
}

// A pair whose numbers stand on another case than the additional loads
// the page shows (a carrier verified for each case its carried panel hands
// on): its lights and the additional-load fields say which loads they are.
void ZusatzFaelle(TSeitenAnsicht& a, const TPKHErgebnis& r) {
  std::string alle;
  for (std::size_t p = 0; p < 2; ++p) {
    const TPKHErgebnis::Zusatzfall& f = r.PaarZusatz.at(p);
    if (!f.Anders) continue;
    const std::string lasten = Runden(f.Lasten.Last, 2) + " / " + Runden(f.Lasten.WindDruck, 2) +
                               " / " + Runden(f.Lasten.WindSog, 2) + " kN";
    const std::string satz =
        PlatzhalterFuellen(Zeichenkette(p == 0 ? 9886 : 9887),
                           {lasten, Zeichenkette(f.Lasten.Auflager == 0 ? 9537 : 9538)});
    const std::string o = p == 0 ? "DZo" : "DZu";
    std::vector<std::string> lichter = {"I_" + o + "_DS", "I_" + o, "I_" + o + "_ZH",
                                        "I_" + o + "_WA"};
    if (p == 1) lichter.emplace_back("I_DZu_VD");
    for (const std::string& n : lichter) {
      std::string& t = a.Tipps[n];
      t += (t.empty() ? "" : "\n") + satz;
    }
    alle += (alle.empty() ? "" : "\n") + satz;
  }
  for (const char* n : {"TE_FH_ZusatzGewicht", "TE_FH_ZusatzWindDruck", "TE_FH_ZusatzWindSog"})
    a.Tipps[n] = alle;
}

}  // namespace

TSeitenAnsicht PKH_Ansicht(const TPKHErgebnis& r) {
  TSeitenAnsicht a;
  // Input checks.
  a.Feld("TE_FTGeo_Breite", r.BreiteOk);
  a.Feld("TE_FTGeo_Dicke", r.DickeOk);
  a.Feld("TE_FTGeo_Abstand", r.AbstandOk);
  const auto& R = r.Position;
  const char* zeilen[3] = {"HZA", "DSO", "DSU"};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string z = zeilen[i];
    a.Feld("TE_A_" + z + "_Links", R[2 * i][0]);
    a.Feld("TE_A_" + z + "_Rechts", R[2 * i + 1][0]);
    a.Feld("TE_A_" + z + "_Hoehe", R[2 * i][1] && R[2 * i + 1][1]);
  }

  // Wind page and overview.
  a.Text("TE_q_ds", Runden(r.q_p, 2));
  a.Text("TE_Last_c_pe1_Druck", Runden(r.c_pe1_Druck, 2));
  a.Text("TE_Last_c_pe1_Sog", Runden(r.c_pe1_Sog, 2));
  a.Text("LB_B_w_dk_Wert", Runden(r.w_dk, 2) + " kN/m²");
  a.Text("LB_B_w_sk_Wert", Runden(r.w_sk, 2) + " kN/m²");
  a.Text("LB_Gesamtlast", Kn(r.Gewicht));
  a.Text("LB_Last_W_Dk", Kn(r.WindDruck));
  a.Text("LB_Last_W_Sk", Kn(r.WindSog));
  a.Text("LB_PKH_Last", Kn(r.HaengerLast));
  a.Text("LB_Druck_PKH", Kn(r.HaengerDrucklast));
  const TPKHStuetze& o1 = r.Stuetze[0];
  const TPKHStuetze& o2 = r.Stuetze[1];
  const TPKHStuetze& u1 = r.Stuetze[2];
  const TPKHStuetze& u2 = r.Stuetze[3];
  if (r.LastenSymmetrisch) {
    // The pair's governing design loads: the larger maximum, the smaller
    // minimum (the two parts may hang on hangers of their own angle).
    const auto kleiner = [](float x, float y) { return -GroessererWert(-x, -y); };
    a.Kraft("LB_Druck_DSo", GroessererWert(o1.MaxLast, o2.MaxLast));
    a.Kraft("LB_Druck_DSo_min", kleiner(o1.MinLast, o2.MinLast));
    a.Kraft("LB_Druck_DSu", GroessererWert(u1.MaxLast, u2.MaxLast));
    a.Kraft("LB_Druck_DSu_min", kleiner(u1.MinLast, u2.MinLast));
  } else {
    // Loads typed in by the user: no design load per support. All four
    // labels return to black (the maximum labels too, so no red stays from
    // an earlier negative value).
    for (const char* n : {"LB_Druck_DSo", "LB_Druck_DSo_min", "LB_Druck_DSu", "LB_Druck_DSu_min"}) {
      a.Text(n, "---", kSchwarz);
    }
  }

  // Hanger group.
  // Each hanger's own height and angle where the two differ.
  a.Text("TE_PKH_Hoehe",
         Beide(Runden(r.Haenger[0].Hoehe / 10, 1), Runden(r.Haenger[1].Hoehe / 10, 1)));
  a.Text("TE_PKH_Winkel", Beide(Runden(r.HaengerWinkel[0], 1), Runden(r.HaengerWinkel[1], 1)));
  a.Lichter["I_PKH"] = r.Haengerampel;
  a.Lichter["I_PKHE"] = r.Einbauteilampel;
  // The buttons name the hangers and their built-in parts as they are now
  // (a choice, the height switch and the wall distance change them), each
  // hanger's own where the two differ.
  a.Text("Btn_PKH_Anker", Beide(r.Haenger[0].AnkerName, r.Haenger[1].AnkerName));
  a.Text("Btn_PKH_Einbauteil", Beide(PKH_EinbauteilText(r.Haenger[0].Einbauteil),
                                     PKH_EinbauteilText(r.Haenger[1].Einbauteil)));

  // Supports.
  a.Lichter["I_DZo_DS"] = r.Druckschraube[0];
  a.Lichter["I_DZu_DS"] = r.Druckschraube[1];
  const char* dza[2] = {"I_DZo", "I_DZu"};
  const char* zahn[2] = {"I_DZo_ZH", "I_DZu_ZH"};
  const char* wind[2] = {"I_DZo_WA", "I_DZu_WA"};
  for (std::size_t p = 0; p < 2; ++p) {
    const TPKHStuetze& s = r.Stuetze[2 * p];
    if (s.Art == TPKHTeilArt::DruckZugAnker) {
      a.Sichtbar[dza[p]] = r.DruckZugAnker[p] != Ampel::Keine;
      a.Lichter[dza[p]] = r.DruckZugAnker[p];
    } else if (s.Art == TPKHTeilArt::Zahnhalteanker) {
      a.Lichter[zahn[p]] = r.Zahnhalteanker[p];
    } else if (s.Art == TPKHTeilArt::Windanker) {
      // The wind anchors' group shows their support line, so that a pair
      // that cannot be built is red where the user looks.
      a.Lichter[wind[p]] = r.Windanker[p];
    }
  }
  if (u1.Art == TPKHTeilArt::Verdollung) {
    // Each dowel's own length where the two differ.
    a.Text("LB_DZu_Verdollung", "l = " + Beide(Runden(u1.Laenge, 0), Runden(u2.Laenge, 0)));
    a.Text("Btn_PKH_VDHuelse", r.HuelsenGleich ? "2x Rundhülse" : "Rundhülse / Ovalhülse");
    a.Lichter["I_DZu_VD"] = r.Verdollung;
  }

  // Support-load page.
  for (std::size_t i = 0; i < 2; ++i) {
    const TPKHHaenger& h = r.Haenger[i];
    const std::string n = "LB_PKH" + std::to_string(i + 1) + "_Last_";
    a.Text(n + "F_vk", Kn(h.Last));
    a.Text(n + "F_hk", Kn(h.Drucklast));
    a.Text(n + "R_k", Kn(h.Schraeglast));
  }
  Stuetzenlasten(a, o1, "DZo1", "o");
  Stuetzenlasten(a, o2, "DZo2", "o");
  Kombination(a, r.KombiMax[0], "LB_F_Do_max_1", "LB_F_Do_max_2", "LB_F_D_owdk_Index",
              "LB_F_Do_max_D", "o");
  Kombination(a, r.KombiMin[0], "LB_F_Do_min_1", "LB_F_Do_min_2", "LB_F_D_owsk_Index",
              "LB_F_Do_min_D", "o");
  Stuetzenlasten(a, u1, "DZu1", "u");
  Stuetzenlasten(a, u2, "DZu2", "u");
  Kombination(a, r.KombiMax[1], "LB_F_Du_max_1", "LB_F_Du_max_2", "LB_F_D_uwdk_Index",
              "LB_F_Du_max_D", "u");
  Kombination(a, r.KombiMin[1], "LB_F_Du_min_1", "LB_F_Du_min_2", "LB_F_D_uwsk_Index",
              "LB_F_Du_min_D", "u");

  // Fastening summary.
  // Each part's own where the two of a pair differ.
  const TPKHHaenger& h1 = r.Haenger[0];
  const TPKHHaenger& h2 = r.Haenger[1];
  a.Text("LB_Detail_PKH", Beide(h1.DetailName, h2.DetailName));
  a.Text("LB_Detail_PKH_Bez", Beide(h1.AnkerName, h2.AnkerName));
  a.Text("LB_Detail_PKH_Einbau", Beide(h1.Einbauteil, h2.Einbauteil));
  a.Text("LB_Detail_PKH_Duebel", Beide(h1.Duebel, h2.Duebel));
  for (const auto& [s, t, ort] : {std::tuple{&o1, &o2, "DZo"}, std::tuple{&u1, &u2, "DZu"}}) {
    const std::string o = ort;
    a.Text("LB_Detail_" + o, Beide(s->DetailName, t->DetailName));
    a.Text("LB_Detail_" + o + "_Bez", Beide(s->AnkerName, t->AnkerName));
    a.Text("LB_Detail_" + o + "_Einbau", Beide(s->Einbauteil, t->Einbauteil));
    Platte(a, *s, *t, o);
  }
  Baumaengel(a, r);
  ZusatzFaelle(a, r);
  return a;
}

bool PKH_ZweiteNennung(const TBaumangel& m) {
  return m.Text == kUntenUnterOben || m.Text == kUntenNichtUnterOben;
}

}  // namespace karvelo
