// The verification page of a panel hanger and its sketch.

#include "report/hz/NachweisHaenger.h"

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Text.h"
#include "report/details/HaengerSeite.h"
#include "report/hz/NachweisZeile.h"
#include "report/kit/Detailteile.h"
#include "report/kit/Zeichenkit.h"

using namespace karvelo::hznachweis;
using karvelo::Contains;

namespace {

// The formula box and relation F_V,d / (V_R,d * k) <= 1,0 on the line y.
void MontageRelation(const TPdfDokument& Dok, PdfWriter& QP, float y) {
  RelationsKasten(Dok, QP, y);
  Dok.WaagerechterBruchstrich_Alt(QP, Spalte(Dok, 2), y, "F   ", "V     * k", 2, 2);
  Text(Dok, QP, Spalte(Dok, 4) + 5, y, Zahl("1,0"));
  Text(Dok, QP, Spalte(Dok, 3) + 5, y, std::string(TPdfDokument::KleinerGleich));
  Index(Dok, QP, Spalte(Dok, 2) + 3.5f, y - 1, "V,d");
  Index(Dok, QP, Spalte(Dok, 2) + 1.5f, y + 1.5f, "R,d");
}

// The three rows of the resistance, the angle correction and the
// utilisation Eta from line y on (each 1.5 zh), with the mark of Eta.
void MontageZeilen(const TPdfDokument& Dok, PdfWriter& QP, const THaengezuganker& HZ, float Eta,
                   float& y) {
  const float zh = Dok.zh;
  const float k = HZ.Winkel_Korrektur();
  // V_R,d * k is the resistance the model's utilisation divides by.
  const float VRd = HZ.Bemessungswiderstand();
  const std::string vrd = R(VRd, 2);
  // k with two decimals: with one the printed product would not give the
  // printed utilisation (0,83 rather than 0,8 for a hanger at 26.57 degrees
  // with a standard angle of 22.5 degrees).
  const std::string ktext = R(k, 2);

  TFormelZeile v;
  v.Symbol = "V";
  v.Index = "R,d";
  v.IndexDx = 1.5f;
  v.Wert = vrd + " kN";
  v.Info = "{Widerstandgröße gem. Z-00.0-0000}";
  FormelZeile(Dok, QP, v, y);
  y += 1.5f * zh;

  TFormelZeile kz;
  kz.Symbol = "k";
  kz.Z1 = "tan   ";
  kz.N1 = "tan         ";
  kz.Z2 = "tan " + R(HZ.StandardWinkel, 2) + "\u00B0";
  kz.N2 = "tan " + R(HZ.GetWinkel(), 2) + "\u00B0";
  kz.Wert = ktext;
  kz.Info = "{Korrekturwert k < " + Zahl("1,0") + "}";
  FormelZeile(Dok, QP, kz, y);
  Text(Dok, QP, Spalte(Dok, 4) + 5, y - 1.5f, "a", 11);
  Text(Dok, QP, Spalte(Dok, 4) + 3.5f, y + 1.5f, "a", 11);
  Index(Dok, QP, Spalte(Dok, 4) + 5.5f, y + 2, "vorh.");
  y += 1.5f * zh;

  TFormelZeile e;
  e.Symbol = "h";
  e.SymbolStil = 4;
  e.Z1 = "F   ";
  e.N1 = "V    * k";
  e.Z2 = R(HZ.Bemessungslast(), 2) + " kN";
  e.N2 = vrd + " * " + ktext;
  e.Wert = Auslastungszahl(Eta);
  FormelZeile(Dok, QP, e, y);
  Index(Dok, QP, Spalte(Dok, 4) + 3, y - 1, "V,d");
  Index(Dok, QP, Spalte(Dok, 4) + 1.5f, y + 1.5f, "R,d");
  Dok.Nachweishaken(QP, Spalte(Dok, 9), y, Eta, 5.5f, 0);
  y += 1.5f * zh;
}

}  // namespace

std::vector<TGrenzVergleich> PKH_HaengerGrenzen(const THaengezuganker& HZ, float FTBreite,
                                                float FTHoehe, float FTDicke) {
  const karvelo::Plattenbreite B{FTBreite};
  const karvelo::Plattenhoehe H{FTHoehe};
  TGrenzVergleich c1{"c",
                     "1",
                     FTBreite / 2 - std::fabs(HZ.GetPosX()),
                     "c",
                     "1,min",
                     HZ.GetMinPosX(),
                     "{seitlicher Randabstand}",
                     HZ.CheckRandabstand(B, H, "W")};
  TGrenzVergleich c2{"c",
                     "2",
                     FTHoehe / 2 - std::fabs(HZ.GetPosY()),
                     "c",
                     "2,min",
                     HZ.GetMinPosY(),
                     "{seitlicher Randabstand}",
                     HZ.CheckRandabstand(B, H, "S")};
  TGrenzVergleich f{"f",
                    "",
                    FTDicke,
                    "h",
                    "min",
                    HZ.GetMinBetondicke(),
                    "{min. Bauteildicke}",
                    HZ.CheckMinDicke(FTDicke)};
  return {c1, c2, f};
}

void Nachweis_Haengezuganker(const TPdfDokument& Dok, PdfWriter& QP, const THaengezuganker& HZ,
                             const std::string& Pl, float FTBreite, float FTHoehe, float FTDicke) {
  const float zh = Dok.zh;
  const float s9 = Spalte(Dok, 9);
  const bool PKHE = Contains(HZ.Einbauteil, "PK-HE");
  QP.SetTextColor(0, 0, 0);

  // Head: the hanger, the governing panel, the detail name in the frame's
  // position cell, material and cast-in part.
  Text(Dok, QP, Spalte(Dok, 1), 30, HZ.GetAnkerName(), 0);
  Text(Dok, QP, s9, 30, "Maßgebende Position: " + Pl, 5);
  Text(Dok, QP, 146, 12.5f, HZ.DetailName, 5);
  Text(Dok, QP, s9, 40, "Material: ", 5);
  Text(Dok, QP, 146, 40, "gem. Zulassung", 5);
  Text(Dok, QP, s9, 47, "Einbauteil: ", 5);
  Text(Dok, QP, 146, 47, HZ.Einbauteil, 5);

  Ueberschrift(Dok, QP, "1. System", 40);
  float y = 80;

  Ueberschrift(Dok, QP, "2. Belastung", y);
  y += zh;
  const std::string last = R(HZ.GetLast(), 2) + " kN";
  TFormelZeile fv;
  fv.Symbol = "F";
  fv.Index = "V";
  fv.IndexDx = 1.5f;
  fv.Wert = last;
  fv.Info = "{Belastung Vertikal}";
  FormelZeile(Dok, QP, fv, y);
  y += zh;
  TFormelZeile fd;
  fd.Symbol = "F";
  fd.Index = "V,d";
  fd.IndexDx = 1.5f;
  fd.Term1 = "F   * ";
  fd.Term2 = last + " * " + Zahl("1,35");
  fd.Wert = R(HZ.Bemessungslast(), 2) + " kN";
  fd.Info = "{Belastung Vertikal Designlast}";
  FormelZeile(Dok, QP, fd, y);
  Index(Dok, QP, Spalte(Dok, 4) + 1.5f, y + 0.5f, "V");
  Text(Dok, QP, Spalte(Dok, 4) + 5, y, "g", 4);
  Index(Dok, QP, Spalte(Dok, 4) + 6.5f, y + 0.5f, "G");
  y += zh;
  y += zh;

  Ueberschrift(Dok, QP, "3. Querschnittswerte", y);
  y += zh;
  struct Wertzeile {
    const char* Symbol;
    int32_t Stil;
    const char* Index;
    std::string Wert;
    const char* Info;
  };
  const Wertzeile werte[] = {
      {"b", 2, "", Cm(HZ.GetLuftschicht()) + " cm", "{Wandabstand}"},
      {"h", 2, "x", Cm(HZ.GetHoehe()) + " cm", "{Ankerhöhe}"},
      {"a", 4, "vorh", R(HZ.GetWinkel(), 2) + "\u00B0", "{Anschlusswinkel}"},
      {"a", 4, "", R(HZ.GetGesWinkel(), 2) + "\u00B0", "{Standard Anschlusswinkel}"},
      {"d", 2, "1", Cm(HZ.RdlUnten) + " cm", "{Durchmesser Anschlussloch Fertigteil}"},
      {"d", 2, "2", Cm(HZ.RdlOben) + " cm", "{Durchmesser Anschlussloch Rohbau}"},
      {"f", 2, "", Cm(FTDicke) + " cm", "{Bauteildicke}"},
  };
  for (const Wertzeile& w : werte) {
    TFormelZeile z;
    z.Symbol = w.Symbol;
    z.SymbolStil = w.Stil;
    z.Index = w.Index;
    z.IndexDx = 1.5f;
    z.Term1 = w.Wert;
    z.Info = w.Info;
    FormelZeile(Dok, QP, z, y);
    y += zh;
  }
  y += zh / 2;

  if (PKHE) {
    Ueberschrift(Dok, QP, "3.1 Materialkenngrößen", y);
    y += zh;
    Text(Dok, QP, Spalte(Dok, 1), y,
         "Die verwendeten Materialkenngrößen sind der entsprechenden Zulassung zu entnehmen.");
    y += 1.5f * zh;
  }

  Ueberschrift(Dok, QP, "4.0 Nachweise", y);
  y += zh;
  if (PKHE) {
    Text(Dok, QP, Spalte(Dok, 1), y,
         "Das Einbauteil wir durch die allgemeine bauaufsichtliche Zulassung Z-00.0-0000 "
         "geregelt. Es wird überprüft ob die geforderten Randbedingungen eingehalten sind.");
    y += 1.5f * zh;
  }

  Ueberschrift(Dok, QP, "4.1 Montageteil", y);
  y += 2 * zh;
  MontageRelation(Dok, QP, y);
  y += 1.5f * zh;
  MontageZeilen(Dok, QP, HZ, HZ.Nachweis_Montageteil(), y);
  y += zh / 2;

  Ueberschrift(Dok, QP, "4.2 Einbauteil", y);
  y += zh;
  if (PKHE) {
    y += zh;
    MontageRelation(Dok, QP, y);
    y += 1.5f * zh;
  }
  // The edge distances from the amount of the offset, as the model's edge
  // check takes them (a hanger right of or below the centre has a negative
  // offset), and the thickness; each kept or not as the model's check of
  // the hanger says (on a channel, its own edge distances).
  for (const TGrenzVergleich& v : PKH_HaengerGrenzen(HZ, FTBreite, FTHoehe, FTDicke)) {
    GrenzVergleichsZeile(Dok, QP, v, y);
    y += 1.5f * zh;
  }
  y += zh / 2;
  if (PKHE) MontageZeilen(Dok, QP, HZ, HZ.Nachweis_Einbauteil(), y);
  Dok.Schriftartsetzen(QP, 2);
}

void NachweisHZ_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                         float Hoehe, const THaengezuganker& HZ) {
  const float h = HZ.GetHoehe(), L = HZ.GetLuftschicht();
  const bool A = Contains(HZ.GetAnkerTyp(true), "A");

  TBetonFT FT;
  FT.SetBetonFT("", 200, HZ.GetMinBetondicke(), false, false, 0, 50, 10);
  TBetonWand Beton;
  Beton.SetBetonWand("", 200, 70, false, false, false);

  const float FTPos = 200;
  const float AnkerPos = h >= 200 ? 0 : 200 - h;
  float BetonV = A ? 0 : 70;
  if (A) {
    Beton.SetBetonWand("", h + 250 + BetonV, 140, true, false, false);
  } else {
    Beton.SetBetonWand("", h + 250 + BetonV, 70, false, false, false);
  }
  FT.SetHoehe(FTPos + 250);
  if (FT.GetHoehe() > Beton.GetHoehe() && BetonV > 0) {
    BetonV += FT.GetHoehe() - Beton.GetHoehe();
    Beton.SetHoehe(FT.GetHoehe());
  }
  const float WB = Beton.GetBreite();
  const float AnkerBreite = WB + FT.GetBreite() + L;
  const float Ankerhoehe = std::max(FT.GetHoehe(), Beton.GetHoehe()) + (A ? 70.0f : 0.0f);

  SkalierteZeichnung Z(Dok, QP, KleinererMassstab(Breite / AnkerBreite, (Hoehe - 5) / Ankerhoehe));
  const float s = Z.S();
  float PX = (PosX + Breite / 2) / s - AnkerBreite / 2;
  float PY = (PosY + Hoehe / 2) / s - Ankerhoehe / 2;
  if (A) PY += 50;
  PY += AnkerPos != 0 ? AnkerPos : BetonV;

  BetonZeichnen(Dok, QP, PX, PY - BetonV, Beton);
  PX += WB;
  Fertigteil(Dok, QP, PX + L, PY + h - FTPos, FT);
  float V = HZ_Versatz(HZ);
  if (Contains(HZ.Einbauteil, "VKA")) {
    // A channel as cast-in part: the channel in section, as on the sheet.
    VKASchieneSchnitt(Dok, QP, PX + L, PY + h, HZ.VKA, 2, 2);
  } else {
    float px = 0, py = 0;
    HZ_Einbauteil(Dok, QP, PX + L, PY + h, 250, HZ, px, py);
  }
  float DV = 0;
  HZ_Gewindestange(Dok, QP, PX + V, PY - V, h + V, L - V, HZ);
  // Without the A models' chain of the plate depth: at this scale it would
  // stand above the sketch's box, in the page's title line.
  HZ_Oben(Dok, QP, PX, PY, HZ, V, DV, false);
  HZ_Unten(Dok, QP, PX + L, PY + h, HZ, DV);
  HZ_Verbindung(Dok, QP, PX + V, PY - V, h + V, L - V, HZ);

  Dok.SchwarzSolid(QP, 0.25f);
  MaszketteWaagerecht(Dok, QP, PX, PY + h + 250 + Z.Papier(4), L, 0, "b", "", 2, 7, false, 1);
  MaszketteSenkrecht(Dok, QP, PX - WB - Z.Papier(5), PY, h, 0, "h", "x", 2, 3, false, 1);
}

void HaengerNachweisSeite(TPdfDokument& Dok, PdfWriter& QP, const THaengezuganker& HZ,
                          const std::string& Pl, float FTBreite, float FTHoehe, float FTDicke) {
  Nachweis_Haengezuganker(Dok, QP, HZ, Pl, FTBreite, FTHoehe, FTDicke);
  if (HZ.GetWinkel() > 0) NachweisHZ_Zeichnen(Dok, QP, 40, 40, 50, 30, HZ);
}
