// The panel-hanger pages filled from the current panel: the inputs of the
// three input sheets (PKH_PlatteNeuAnsicht) and the part inputs, groups and
// pictures (PKH_AnkerNeuAnsicht).

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"
#include "pages/Eingabe.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Eingaben.h"

namespace karvelo {
namespace {

bool Enthaelt(const std::string& text, std::string_view teil) {
  return text.find(teil) != std::string::npos;
}

std::string Cm(float mm) { return Runden(mm / 10, 1); }

bool IstVerdollung(const TBauteil& t) { return dynamic_cast<const TVerdollung*>(&t) != nullptr; }

// The height edit of a support pair is disabled where the part's height is
// not free: a dowel connection, or a tooth anchor set into the panel.
bool HoeheFrei(const TBauteil& t) {
  if (IstVerdollung(t)) return false;
  if (const auto* zh = dynamic_cast<const TZahnhalteAnker*>(&t)) return zh->GetPosZ() == 0;
  return true;
}

std::string HuelsenText(const TVerdollung& a, const TVerdollung& b) {
  return a.GetHuelseOben() != b.GetHuelseOben() ? "Rundhülse / Ovalhülse" : "2x Rundhülse";
}

// The group of one support slot: exactly one of its groups shown, with its
// inputs and the part picture. `ort` is "DZo" or "DZu".
void Stuetzengruppe(TSeitenAnsicht& a, const std::string& ort, const TBauteil& erstes,
                    const TBauteil& zweites, bool unten) {
  const std::string gruppen[4] = {"GB_" + ort + "_DZ", "GB_" + ort + "_WA", "GB_" + ort + "_ZH",
                                  "GB_" + ort + "_VD"};
  std::string sichtbar;
  const std::string bild = "I_Detail_" + ort + "_DS";
  if (const auto* dza = dynamic_cast<const TDruckZugAnker*>(&erstes)) {
    sichtbar = gruppen[0];
    a.Auswahl["CB_" + ort] = dza->DZIndex;
    a.Sichtbar["I_Detail_" + ort] = dza->DZIndex >= 0;
    a.Bilder["I_Detail_" + ort] = "PKDZA";
    a.Text("LB_" + ort + "_DS_Ausgabe", erstes.GetAnkerName() + " - " + erstes.Einbauteil);
    a.Bilder[bild] = PKH_TeilBild(erstes);
  } else if (unten && IstVerdollung(erstes)) {
    sichtbar = gruppen[3];
    const float d = erstes.GetDurchmesser();
    a.Auswahl["CB_DZu_VD"] = d == 12 ? 0 : d == 16 ? 1 : 2;
    if (const auto* zweite = dynamic_cast<const TVerdollung*>(&zweites)) {
      a.Text("Btn_PKH_VDHuelse", HuelsenText(static_cast<const TVerdollung&>(erstes), *zweite));
    }
    a.Text("TE_DZu_Fuge", Cm(static_cast<const TVerdollung&>(erstes).GetFuge()));
    a.Bilder[bild] = PKH_TeilBild(erstes);
  } else if (dynamic_cast<const TWindAnker*>(&erstes) != nullptr) {
    sichtbar = gruppen[1];
    a.Auswahl["CB_" + ort + "_WA"] = erstes.DetailIndex - 1;
    a.Text("LB_" + ort + "_WindAnker", erstes.GetAnkerName());
    a.Bilder[bild] = PKH_TeilBild(erstes);
  } else {
    // A tooth anchor (a dowel connection above is shown the same way).
    sichtbar = gruppen[2];
    a.Text("LB_" + ort + "_ZH_Ausgabe", erstes.GetAnkerName());
    a.Text("LB_" + ort + "_ZH_Einbauteil", erstes.Einbauteil);
    a.Bilder[bild] = PKH_TeilBild(erstes);
  }
  for (const std::string& g : gruppen) {
    if (!unten && g == gruppen[3]) continue;  // no dowel group above
    a.Sichtbar[g] = g == sichtbar;
  }
}

}  // namespace

int32_t PKH_Hoehenklasse(float Gebaeudehoehe) {
  if (Gebaeudehoehe <= 8000) return 0;
  if (Gebaeudehoehe <= 15000) return 1;
  if (Gebaeudehoehe <= 20000) return 2;
  return 3;
}

std::vector<int32_t> PKH_Gelaendearten(int32_t Zone) {
  if (Zone == 2 || Zone == 3) return {1, 2};
  if (Zone == 4) return {1, 3, 4};
  return {1};
}

std::string PKH_TeilBild(const TBauteil& Teil) { return Teil.GetAnkerTyp(false); }

std::string PKH_HaengerBild(const THaengezuganker& H) {
  const std::string typ = H.GetAnkerTyp(true);
  const std::string nr = Enthaelt(typ, "1") ? "1" : "2";
  return "PKH" + nr + (Enthaelt(typ, "A") ? "A" : "");
}

std::string PKH_EinbauteilText(const std::string& Einbauteil) {
  std::vector<std::string> teile;
  for (const std::string& t : Split(Einbauteil, "_ ")) {
    if (!t.empty()) teile.push_back(t);
  }
  return teile.size() >= 2 ? teile[0] + " " + teile[1] : Einbauteil;
}

TPKHPlatteNeu PKH_PlatteNeuAnsicht(const Objektliste<TFertigteilHZ>& FT) {
  TPKHPlatteNeu r;
  TSeitenAnsicht& a = r.Ansicht;
  const TFertigteilHZ& P = FT.Aktuell();

  // Geometry in cm.
  a.Text("TE_FTGeo_Breite", Cm(P.GetBreite()));
  a.Text("TE_FTGeo_Hoehe", Cm(P.GetHoehe()));
  a.Text("TE_FTGeo_Dicke", Cm(P.GetDicke()));
  a.Text("TE_FTGeo_Abstand", Cm(P.GetAbstand()));

  // Wind: the terrain list of the zone.
  const int32_t zone = P.GetWindLastZone();
  std::vector<std::string> gelaende;
  for (int32_t id : PKH_Gelaendearten(zone)) gelaende.push_back(Zeichenkette(id));
  a.Listen["CB_W_Gelaendeart"] = gelaende;
  // The hand-entered values where the panel's wind data need them.
  PKH_WindFreigabe(P, a);
  a.Auswahl["CB_W_Gebaeudehoehe"] = PKH_Hoehenklasse(P.GetGebaeudehoehe());
  a.Auswahl["CB_W_Windlastzone"] = zone - 1;
  a.Auswahl["CB_W_Gelaendeart"] = P.GetGelaendeart();
  const float hd = P.GetWandverhaeltnis();
  a.Auswahl["CB_W_hd"] = hd == 1.0f ? 1 : hd == 0.25f ? 2 : 0;
  a.AuswahlText["CB_W_Wandflaeche_Druck"] = P.GetWandseiteDruck();
  a.AuswahlText["CB_W_Wandflaeche_Sog"] = P.GetWandseiteSog();

  // Other loads.
  a.Text("TE_PKH_Betonwichte", Runden(P.GetBetonwichte(), 1));
  a.Text("TE_FT_RiemchenWichte", Runden(P.GetRiemchenWichte(), 1));
  a.Text("TE_FT_RiemchenDicke", Cm(P.GetRiemchenDicke()));
  a.Text("TE_FH_Eigenlast", Runden(P.GetEigenlast(), 1));
  a.Text("TE_FH_Lage", Cm(P.GetLage()));
  a.Text("TE_FH_ZusatzGewicht", Runden(P.GetZusatzLast(), 2));
  a.Text("TE_FH_ZusatzWindDruck", Runden(P.GetZusatzWindDruck(), 2));
  a.Text("TE_FH_ZusatzWindSog", Runden(P.GetZusatzWindSog(), 2));

  // Additional panel: "manuell", then every other panel with dowels.
  std::vector<std::string> liste = {Zeichenkette(6005)};
  for (int32_t i = 0; i < FT.Anzahl(); ++i) {
    if (i == FT.AktuellIndex) continue;
    if (IstVerdollung(FT[i].DZu1()) || IstVerdollung(FT[i].DZo1())) {
      liste.push_back(FT[i].PlattenName);
      r.VDPlattenIndex.push_back(i);
    }
  }
  // The panel the link names is selected by its index: the reader and the
  // edits keep a link to another panel with dowels under its exact name, so
  // showing never releases or changes it.
  int32_t auswahl = -1;
  if (P.GetZusPlattenIndex() >= 0) {
    for (std::size_t k = 0; k < r.VDPlattenIndex.size(); ++k) {
      if (r.VDPlattenIndex[k] == P.GetZusPlattenIndex()) {
        auswahl = static_cast<int32_t>(k + 1);
        break;
      }
    }
  } else if (P.GetZusatzLast() != 0 || P.GetZusatzWindDruck() != 0 || P.GetZusatzWindSog() != 0) {
    auswahl = 0;
  }
  const std::string text = auswahl >= 0 ? liste[static_cast<std::size_t>(auswahl)] : std::string();
  // Either language's word for "typed in by hand" counts.
  const bool manuell =
      text == GetStringFromResource(6005, 0) || text == GetStringFromResource(16005, 0);
  a.Listen["CB_PKH_ZusPlatte"] = std::move(liste);
  a.Auswahl["CB_PKH_ZusPlatte"] = auswahl;
  for (const char* n : {"TE_FH_ZusatzGewicht", "TE_FH_ZusatzWindDruck", "TE_FH_ZusatzWindSog"}) {
    a.Aktiv[n] = manuell;
  }

  // Check boxes, set from the model without their questions. The height
  // box's own handler enables the height edit.
  const THaengezuganker& h = P.PKH1();
  a.Haken["Ch_PKH_Hoehe"] = h.HoeheManuell;
  a.Aktiv["TE_PKH_Hoehe"] = h.HoeheManuell;
  const bool standard = Enthaelt(h.Einbauteil, "PK-HE") && !Enthaelt(h.Einbauteil, "NR");
  a.Haken["Ch_PKH_Einbauteil"] = !standard;
  a.Aktiv["Btn_PKH_Einbauteil"] = !standard;
  a.Haken["Ch_PKH_Teilsicherheitsbeiwerte"] = P.DZo1().GetGammaAktiv();
  a.Haken["Ch_PKH_LastenUnsymmetrisch"] = !P.GetLastenSymmetrisch();
  a.Bilder["I_Zulassung"] = "Zulassung";
  return r;
}

TSeitenAnsicht PKH_AnkerNeuAnsicht(const TFertigteilHZ& P) {
  TSeitenAnsicht a;
  const float B = P.GetBreite();
  const float H = P.GetHoehe();
  auto abstand = [&](const std::string& name, Rand rand, float position) {
    const float aus = rand == Rand::Links || rand == Rand::Rechts ? B : H;
    a.Text(name, Cm(RandAbstand(rand, aus, position)));
  };
  // Positions as distances from the edges.
  abstand("TE_A_HZA_Links", Rand::Links, P.PKH1().GetPosX());
  abstand("TE_A_HZA_Rechts", Rand::Rechts, P.PKH2().GetPosX());
  abstand("TE_A_HZA_Hoehe", Rand::Oben, P.PKH1().GetPosY());
  abstand("TE_A_DSO_Links", Rand::Links, P.DZo1().GetPosX());
  abstand("TE_A_DSO_Rechts", Rand::Rechts, P.DZo2().GetPosX());
  abstand("TE_A_DSO_Hoehe", Rand::Oben, P.DZo1().GetPosY());
  a.Aktiv["TE_A_DSO_Hoehe"] = HoeheFrei(P.DZo1());
  abstand("TE_A_DSU_Links", Rand::Links, P.DZu1().GetPosX());
  abstand("TE_A_DSU_Rechts", Rand::Rechts, P.DZu2().GetPosX());
  abstand("TE_A_DSU_Hoehe", Rand::Unten, P.DZu1().GetPosY());
  a.Aktiv["TE_A_DSU_Hoehe"] = HoeheFrei(P.DZu1());
  a.Text("LB_A_DSU", Zeichenkette(IstVerdollung(P.DZu1()) ? 70 : 71));

  // What the user may type only with unsymmetric loads: the second parts'
  // positions and the support loads.
  const bool frei = !P.GetLastenSymmetrisch();
  for (const char* n : {"TE_A_HZA_Rechts", "TE_A_DSO_Rechts", "TE_A_DSU_Rechts"}) a.Aktiv[n] = frei;
  for (const char* teil : {"DZo1", "DZo2", "DZu1", "DZu2"}) {
    const std::string t = teil;
    const std::string o = t.substr(0, 3) == "DZo" ? "o" : "u";
    for (const char* last : {"gk", "wDk", "wSk"}) a.Aktiv["TE_" + t + "_Last_D_" + o + last] = frei;
  }

  // Hanger.
  const THaengezuganker& h = P.PKH1();
  // Each hanger's own where the two differ (as the result view names them).
  const auto beide = [](const std::string& x, const std::string& y) {
    return x == y ? x : x + " / " + y;
  };
  a.Text("Btn_PKH_Anker", beide(h.GetAnkerName(), P.PKH2().GetAnkerName()));
  a.Text("Btn_PKH_Einbauteil",
         beide(PKH_EinbauteilText(h.Einbauteil), PKH_EinbauteilText(P.PKH2().Einbauteil)));
  a.Bilder["I_Detail_PKH"] = PKH_HaengerBild(h);
  // The height's index; its label shows it as the subscript of the h.
  const std::string index = Enthaelt(h.GetAnkerTyp(true), "A") ? "xA" : "x";
  a.Text("LB_Ankerhoehe_Index", index);
  a.Text("LB_Ankerhoehe", "h<sub>" + index + "</sub>");

  // The groups of the current support classes.
  Stuetzengruppe(a, "DZo", P.DZo1(), P.DZo2(), false);
  Stuetzengruppe(a, "DZu", P.DZu1(), P.DZu2(), true);
  return a;
}

}  // namespace karvelo
