// The anchor-channel page filled from the current element: every input of
// the four input sheets (VKA_PlatteNeuAnsicht) and the values that follow
// from channel and screw (VKA_AnkerNeuAnsicht).

#include <algorithm>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/channel/Wertebereich.h"
#include "pages/VKA_Ansicht.h"
#include "pages/VKA_Eingaben.h"

namespace karvelo {
namespace {

std::string Mm(float wert) { return Runden(wert, 0); }

std::string Ganz(int32_t n) { return std::to_string(n); }

// The edit of an edge that is not set shows the value it starts from.
float Vorgabe(const TSchieneFertigteil& e, VKA_Rand r) {
  switch (r) {
    case VKA_Rand::c_11:
    case VKA_Rand::c_12:
      return e.VKA.GetMinRandabstand();
    case VKA_Rand::e_21:
    case VKA_Rand::e_22:
      return e.VKA.GetMinRandabstandSchiene();
    case VKA_Rand::h:
      break;
  }
  return e.GetMinBetondicke();
}

}  // namespace

bool VKA_IstSonderlaenge(const TSchieneFertigteil& e) {
  const std::vector<std::string> liste = VKA_LaengenListe(e.VKA.GetName());
  const bool standard = std::find(liste.begin(), liste.end(), Mm(e.VKA.GetLaenge())) != liste.end();
  return !standard || e.VKA.BolzenAnzahl() > e.VKA.GetMinBolzenAnzahl();
}

void VKA_SonderlaengeFolgen(TSeitenAnsicht& a, bool an) {
  a.Aktiv["CB_VKA_Laenge"] = !an;
  a.Aktiv["TE_VKA_Sonderlaenge"] = an;
  a.Aktiv["TE_VKA_Bolzenanzahl"] = an;
  a.Sichtbar["LB_VKA_BolzenMin"] = an;
  a.Sichtbar["LB_VKA_BolzenMax"] = an;
}

void VKA_HebelarmFolgen(TSeitenAnsicht& a, bool an) {
  a.Aktiv["TE_VKA_Hebelarm"] = an;
  a.Aktiv["TrackBar_Einspanngrad"] = an;
  a.Sichtbar["LB_VKA_Hebelarm_Hinweis"] = an;
  a.Sichtbar["LB_VKA_Hinweis_alpha"] = an;
  a.Sichtbar["LB_VKA_Hinweis_alpha_Index"] = an;
}

void VKA_QuerbewehrungFolgen(TSeitenAnsicht& a, bool an) {
  a.Aktiv["Ch_VKA_Querbewehrung"] = an;
  for (const char* name : {"LB_VKA_BewehrungDurchmesser", "CB_VKA_BewehrungDurchmesser",
                           "LB_VKA_BewehrungDurchmesser_mm"}) {
    a.Sichtbar[name] = an;
  }
  a.Aktiv["CB_VKA_BewehrungDurchmesser"] = an;
}

void VKA_ZugbewehrungFolgen(TSeitenAnsicht& a, bool an) {
  for (const char* name : {"CB_VKA_BuegelDurchmesser", "RB_VKA_BuegelAnzahl_1",
                           "RB_VKA_BuegelAnzahl_2", "CB_VKA_GR_Betondeckung"}) {
    a.Aktiv[name] = an;
  }
}

TSeitenAnsicht VKA_LaengeAnsicht(const TSchieneFertigteil& e) {
  TSeitenAnsicht a;
  a.AuswahlText["CB_VKA_Laenge"] = Mm(e.VKA.GetLaenge());
  a.Text("TE_VKA_Sonderlaenge", Mm(e.VKA.GetLaenge()));
  a.Haken["Ch_VKA_Laststellung"] = !e.VKA.GetJustierung();
  return a;
}

TSeitenAnsicht VKA_PlatteNeuAnsicht(const TSchieneFertigteil& e) {
  TSeitenAnsicht a;
  const std::string& profil = e.VKA.GetName();

  // Channel, its length and the screw (the thread and length lists follow
  // the profile).
  a.Listen["CB_VKA_Schiene"] = VKA_ProfilListe(profil);
  a.AuswahlText["CB_VKA_Schiene"] = profil;
  a.Listen["CB_VKA_Laenge"] = VKA_LaengenListe(profil);
  a.Listen["CB_VKA_Schraube"] = VKA_GewindeListe(profil);
  a.AuswahlText["CB_VKA_Laenge"] = Mm(e.VKA.GetLaenge());
  a.Text("TE_VKA_Sonderlaenge", Mm(e.VKA.GetLaenge()));
  const bool sonder = VKA_IstSonderlaenge(e);
  a.Haken["Ch_VKA_Sonderlaenge"] = sonder;
  VKA_SonderlaengeFolgen(a, sonder);
  a.AuswahlText["CB_VKA_Schraube"] = e.VTR.GetGewinde();
  a.AuswahlText["CB_VKA_SchraubeMaterial"] = e.VTR.GetMaterial();
  a.Aktiv["CB_VKA_SchraubeMaterial"] = !VKA_MaterialFest(profil, e.VTR.GetGewinde());

  // Loads.
  a.Haken[e.GetDesignLasten() ? "RB_VKA_Designlast" : "RB_VKA_charakteristischeLast"] = true;
  a.Text("CB_VKA_staendig", Runden(e.GetBeiwert_Staendige_Last(), 2));
  a.Text("CB_VKA_veraenderlich", Runden(e.GetBeiwert_Veraenderliche_Last(), 2));
  a.Haken["Ch_VKA_Laststellung"] = !e.VKA.GetJustierung();

  // Edges and thickness: a set value with its box checked, else the value
  // it would start from.
  for (const VKA_Rand r : VKA_Raender) {
    const float wert = VKA_RandWert(e, r);
    const bool gesetzt = wert > 0;
    a.Text(VKA_RandEdit(r), Mm(gesetzt ? wert : Vorgabe(e, r)));
    a.Haken[VKA_RandHaken(r)] = gesetzt;
    a.Aktiv[VKA_RandEdit(r)] = gesetzt;
  }

  // Concrete.
  a.AuswahlText["CB_VKA_Betondeckung"] = Mm(e.VKA.GetMinBetonueberdeckung());
  // The classes the page offers, and the element's own where a file gave it
  // another class of the tables (C55/67 ...), offered while it is shown.
  std::vector<std::string> klassen(Betonklassen().begin(), Betonklassen().end());
  if (std::find(klassen.begin(), klassen.end(), e.Beton.GetBeton()) == klassen.end()) {
    klassen.push_back(e.Beton.GetBeton());
  }
  a.Listen["CB_VKA_Beton"] = std::move(klassen);
  a.AuswahlText["CB_VKA_Beton"] = e.Beton.GetBeton();
  a.Haken[e.Beton.Getgerissen() ? "RB_VKA_BetonGerissen" : "RB_VKA_BetonUngerissen"] = true;
  a.Haken["Ch_VKA_dichteBewehrung"] = e.GetdichteBewehrung();
  a.Haken["Ch_VKA_Spaltzugbewehrung"] = e.GetSpaltzugbewehrung();
  a.Haken["Ch_VKA_FertigteilDIN"] = e.GetkontrolliertesFertigteil();
  a.Haken["Ch_VKA_Querbewehrung"] = e.GetQuerbewehrung();
  a.Haken["Ch_VKA_Zugbewehrung"] = e.GetZugbewehrung();
  a.Haken["Ch_VKA_Bewehrung_Verbundbedingung"] = e.GetguteVerbundbedingung();

  // Reinforcement.
  const int32_t rand = e.GetRandbewehrung();
  a.Haken[rand == 2   ? "RB_VKA_Randbewehrung_gerade"
          : rand == 3 ? "RB_VKA_Randbewehrung_Buegel"
                      : "RB_VKA_Randbewehrung_ohne"] = true;
  const int32_t d = e.GetBewehrung_Durchmesser();
  // Shear bars (a file may hold them, the page never makes them): while the
  // element holds them, their box and diameter are shown and can be
  // changed, so the user sees what 6.8 and 6.9 verify and can take them
  // away. The list offers 6 mm and the element's own diameter.
  const bool quer = e.GetQuerbewehrung();
  std::vector<std::string> stab = {"6"};
  if (d > 0 && Ganz(d) != stab.front()) stab.push_back(Ganz(d));
  a.Listen["CB_VKA_BewehrungDurchmesser"] = std::move(stab);
  a.AuswahlText["CB_VKA_BewehrungDurchmesser"] = d == 0 ? std::string() : Ganz(d);
  VKA_QuerbewehrungFolgen(a, quer);
  const int32_t bd = e.GetBuegelBewehrung_Durchmesser();
  a.AuswahlText["CB_VKA_BuegelDurchmesser"] = bd == 0 ? std::string() : Ganz(bd);
  const int32_t n = e.GetBewehrung_Anzahl();
  a.Text("TE_VKA_BewehrungAnzahl", n == 0 ? std::string() : Ganz(n));
  a.Text("TE_VKA_BewehrungAbstand", Ganz(e.GetBewehrung_RandOben()));
  a.Haken[n == 4 ? "RB_VKA_BuegelAnzahl_2" : "RB_VKA_BuegelAnzahl_1"] = true;
  VKA_ZugbewehrungFolgen(a, e.GetZugbewehrung());
  // The mark of the approval on the overview.
  a.Bilder["I_VKA_Europa"] = "VKA_Europa";
  return a;
}

TVKAAnkerNeu VKA_AnkerNeuAnsicht(const TSchieneFertigteil& e) {
  TVKAAnkerNeu r;
  TSeitenAnsicht& a = r.Ansicht;
  const TAnkerschiene& vka = e.VKA;
  a.Text("TE_VKA_Bolzenanzahl", Ganz(vka.BolzenAnzahl()));
  a.Text("TE_VKA_Bolzenabstand", Mm(vka.GetBolzenabstand()));
  a.Text("LB_VKA_BolzenMin", Ganz(vka.GetMinBolzenAnzahl()) + "\u2264");
  a.Text("LB_VKA_BolzenMax", "\u2264" + Ganz(vka.GetMaxBolzenAnzahl()));
  a.Text("LB_VKA_x_mins_Wert", Mm(vka.GetBolzenEndAbstand()) + "mm");
  a.Text("LB_VKA_s_mins_Wert", Mm(e.VTR.GetMinAbstand()) + "mm");

  // Lever arm and degree of restraint.
  const bool hebel = e.VTR.GetHebelarm() != 0;
  a.Haken["Ch_VKA_Hebelarm"] = hebel;
  VKA_HebelarmFolgen(a, hebel);
  a.Text("TE_VKA_Hebelarm", Mm(e.VTR.GetHebelarm()));
  r.Einspanngrad = VKA_EinspanngradPosition(e.VTR.GetEinspanngrad());
  a.Text("LB_VKA_Einspanngrad_Wert", Runden(e.VTR.GetEinspanngrad(), 1));

  // Minima of the concrete sheet.
  const std::string ge = "\u2265 ";
  a.Text("LB_VKA_c_11_min", ge + Mm(vka.GetMinRandabstand()));
  a.Text("LB_VKA_c_12_min", ge + Mm(vka.GetMinRandabstand2()));
  a.Text("LB_VKA_c_21_min", ge + Mm(vka.GetMinRandabstandSchiene()));
  a.Text("LB_VKA_c_22_min", ge + Mm(vka.GetMinRandabstandSchiene()));
  a.Text("LB_VKA_Betondicke_min", ge + Mm(e.GetMinBetondicke()));

  // Reinforcement cover and the (hidden) geometric boundary values.
  a.AuswahlText["CB_VKA_GR_Betondeckung"] = Mm(e.GetBewehrung_Betonueberdeckung());
  a.Text("TE_VKA_GR_Rand_h", Mm(e.GetMinBetondicke()));
  a.Text("TE_VKA_GR_Rand_c", Mm(vka.GetMinRandabstand()));
  a.Text("TE_VKA_GR_Rand_e", Mm(vka.GetMinRandabstandSchiene()));

  // Edge reinforcement counts in cracked concrete only.
  for (const char* name : {"RB_VKA_Randbewehrung_ohne", "RB_VKA_Randbewehrung_gerade",
                           "RB_VKA_Randbewehrung_Buegel"}) {
    a.Aktiv[name] = e.Beton.Getgerissen();
  }
  return r;
}

}  // namespace karvelo
