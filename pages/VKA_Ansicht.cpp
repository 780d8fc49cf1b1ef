#include "pages/VKA_Ansicht.h"

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"

namespace karvelo {

const std::array<const char*, 11> VKA_ZugGruppen = {
    // clang-format off
    "GB_VKA_Zug_Anker",           "GB_VKA_Zug_Verbindung",         "GB_VKA_Zug_Aufbiegen",
    "GB_VKA_Zug_Schraube",        "GB_VKA_Zug_Durchbiegung",       "GB_VKA_Zug_Herausziehen",
    "GB_VKA_Zug_KegelBetonausbruch", "GB_VKA_Zug_BetonSpalten",    "GB_VKA_Zug_BetonLokalerAusbruch",
    // clang-format on
    "GB_VKA_Zug_Bewehrung_Stahl", "GB_VKA_Zug_Bewehrung_Verbund"};
const std::array<const char*, 10> VKA_QuerGruppen = {nullptr,
                                                     "GB_VKA_Quer_oH_Schraube",
                                                     "GB_VKA_Quer_Anker",
                                                     "GB_VKA_Quer_Anker_Schiene",
                                                     "GB_VKA_Quer_oH_Aufbiegen",
                                                     "GB_VKA_Quer_mH_Schraube",
                                                     "GB_VKA_Quer_BetonRueckwaertig",
                                                     "GB_VKA_Quer_Betonkante",
                                                     "GB_VKA_Quer_Bewehrung_Stahl",
                                                     "GB_VKA_Quer_Bewehrung_Verbund"};
const std::array<const char*, 5> VKA_InterGruppen = {
    nullptr, "GB_VKA_Interaktion_Aufbiegen", "GB_VKA_Interaktion_Schraube",
    "GB_VKA_Interaktion_Rueckwaertig", "GB_VKA_Interaktion_Betonkante"};

TSeitenAnsicht VKA_Ansicht(const TVKAErgebnis& r) {
  TSeitenAnsicht a;
  // Check groups. Each interaction is decided against the model's limit
  // for it (7.4 in the linear form: 1.2) and shown with the model's value;
  // the interaction overview's extra value changes nothing on screen.
  for (std::size_t k = 0; k < r.Zug.size(); ++k) {
    a.Gruppen[VKA_ZugGruppen[k]] =
        SmiliesEntscheiden(r.Zug[k], 0, 0, r.ZugErforderlich(static_cast<int32_t>(k)));
  }
  for (std::size_t k = 1; k < r.Quer.size(); ++k) {
    a.Gruppen[VKA_QuerGruppen[k]] = SmiliesEntscheiden(r.Quer[k], 0, 0, true);
  }
  for (std::size_t k = 1; k < r.Inter.size(); ++k) {
    a.Gruppen[VKA_InterGruppen[k]] =
        SmiliesEntscheiden(r.Inter[k], k == 4 ? r.InterGrenze[k] : 0.0f, 0, true, r.InterGrenze[k]);
  }
  a.Gruppen["GB_VKA_U_Zug"] = SmiliesEntscheiden(r.MaxZug, 0, 0, true);
  a.Gruppen["GB_VKA_U_Quer"] = SmiliesEntscheiden(r.MaxQuer, 0, 0, true);
  a.Gruppen["GB_VKA_U_Interaktion"] = SmiliesEntscheiden(
      r.MaxInter, 0, r.MassgebendInter == 4 ? 1.0f : 0.0f, true, r.MaxInterGrenze);

  // Depth and cover values (the subscripts are labels of their own).
  a.Text("LB_VKA_EffVerankerungstiefe", "h       = " + Runden(r.hef, 0) + " mm");
  a.Text("LB_VKA_minVerankerungstiefe", "h       = " + Runden(r.hmin, 0) + " mm");
  // The thickness's row shows the minimum the verdict counts, also after an
  // input that moved it without showing the element anew (the stirrups'
  // diameter, a load). An unchecked thickness's edit keeps its text.
  a.Text("LB_VKA_Betondicke_min", "\u2265 " + Runden(r.hmin, 0));
  a.Text("TE_VKA_GR_Rand_h", Runden(r.hmin, 0));
  a.Text("LB_VKA_Betonueberdeckung", "c       = " + Runden(r.cnom, 0) + " mm");
  a.Text("LB_VKA_vorhandeneBetondeckung",
         r.Betondeckung > 0 ? "f = " + Runden(r.Betondeckung, 0) + " mm" : std::string());

  // Governing check names: tension from the full list. The interaction is
  // named by the caption of its group on the N + V tab, so number and name
  // agree with that tab and with the report (7.1 screw, 7.2 lips and
  // flexure, 7.3 anchor and connection, 7.4 the other failure modes).
  a.Text("LB_VKA_U_Zug_Nachweis", Zeichenkette(r.MassgebendZugTitel()));
  a.Text("LB_VKA_U_Quer_Nachweis", Zeichenkette(r.MassgebendQuerTitel()));
  const char* inter = VKA_InterGruppen[static_cast<std::size_t>(r.MassgebendInter)];
  a.Text("LB_VKA_U_Interaktion_Nachweis",
         inter != nullptr ? HauptfensterBeschriftung(inter, Textsprache()) : std::string());

  a.Text("LB_VKA_SchieneAusgabe", r.SchieneBezeichnung);
  a.Text("LB_VKA_SchraubeAusgabe", r.SchraubeBezeichnung);
  a.Text("TE_VKA_Dreh_Allgemein", Runden(static_cast<float>(r.DrehmomentAllgemein), 0));
  a.Text("TE_VKA_Dreh_Stahl", Runden(static_cast<float>(r.DrehmomentStahl), 0));

  // Edge distances and thickness. A value below the channel's minimum fails
  // the element as a utilisation above its limit does: the cover check then
  // stands red on the overview beside the three results (hidden while it
  // holds, as every element the page makes does).
  a.Sichtbar["GB_VKA_Betondeckung"] = !r.RandKontrolle;
  a.Lichter["I_VKA_Betondeckung"] = r.RandKontrolle ? Ampel::Gruen : Ampel::Rot;
  a.Text("LB_VKA_Betondeckung_Kontrolle", Zeichenkette(r.RandKontrolle ? 110 : 111));
  const bool alle = r.RandKontrolle;
  a.Feld("TE_VKA_GR_Rand_c", alle || r.Rand_c11);
  a.Feld("TE_VKA_c_11", alle || r.Rand_c11);
  a.Feld("TE_VKA_c_12", alle || r.Rand_c12);
  a.Feld("TE_VKA_GR_Rand_e", alle || r.Rand_e);
  a.Feld("TE_VKA_e_21", alle || r.Rand_e21);
  a.Feld("TE_VKA_e_22", alle || r.Rand_e22);
  a.Feld("TE_VKA_GR_Rand_h", alle || r.DickeOk);
  a.Feld("TE_VKA_Betondicke", alle || r.DickeOk);

  // A concrete class beyond what EN 1992-4:2018 covers (a file may hold
  // C100/115) fails the element: its own group stands red on the overview
  // (hidden for every class the standard covers).
  a.Sichtbar["GB_VKA_Anwendungsbereich"] = !r.BetonImAnwendungsbereich;
  a.Lichter["I_VKA_Anwendungsbereich"] = r.BetonImAnwendungsbereich ? Ampel::Gruen : Ampel::Rot;
  a.Text("LB_VKA_Anwendungsbereich", r.BetonImAnwendungsbereich
                                         ? std::string()
                                         : Zeichenkette(3264) + ": " + r.Betonklasse + " > " +
                                               TSchieneFertigteil::HoechsteBetonklasse);
  return a;
}

}  // namespace karvelo
