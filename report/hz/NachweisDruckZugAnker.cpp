// The verification page of a compression-tension anchor's plate and its
// sketch.

#include "report/hz/NachweisDruckZugAnker.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "model/panel/Punkt.h"
#include "report/hz/NachweisZeile.h"
#include "report/kit/Baugruppen.h"
#include "report/kit/Detailteile.h"
#include "report/kit/Zeichenkit.h"

using namespace karvelo::hznachweis;

namespace {

std::string Kn(float Wert) { return R(Wert, 2) + " kN"; }

// The relation of block 4.1 or 4.2 in its box: Zaehler over Nenner (styles
// sZ and sN), "<= 1,0", the indices "d" and Unten.
void Relation(const TPdfDokument& Dok, PdfWriter& QP, float j, const std::string& Zaehler,
              int32_t sZ, const std::string& Nenner, int32_t sN, const std::string& Unten) {
  const float s2 = Spalte(Dok, 2);
  RelationsKasten(Dok, QP, j);
  Dok.WaagerechterBruchstrich_Alt(QP, s2, j, Zaehler, Nenner, sZ, sN);
  Text(Dok, QP, Spalte(Dok, 3), j, std::string(TPdfDokument::KleinerGleich));
  Text(Dok, QP, Spalte(Dok, 4), j, Zahl("1,0"));
  Index(Dok, QP, s2 + 2, j - 1, "d");
  Index(Dok, QP, s2 + 2, j + 1.5f, Unten);
}

// The two rows of the plate's load level on the line j and the next:
// Z_R,d = Z_R,k * gamma_Q (the level times the wind factor, the plate's
// design tension), and the utilisation eta = Z_d / Z_R,d with its mark,
// which is the verdict's plate check; where the plate does not take the
// screw's thread, the level's row says so and the mark is a cross.
void PlattenStufe(const TPdfDokument& Dok, PdfWriter& QP, const TDruckZugAnker& DZA, float& j) {
  const float zh = Dok.zh;
  const float s4 = Spalte(Dok, 4);
  const TDruckZugAnker::TGewindeBereich g = DZA.GetPlattenGewinde();
  const bool passt = DZA.CheckDS();
  const float ZRd = -DZA.GetPlattenDesignLast();
  {
    TFormelZeile z;
    z.Symbol = "Z";
    z.Index = "R,d";
    const std::string gamma = Luecke(Dok, QP, BuchstabeMitIndex(Dok, QP, "g", "Q"));
    const std::string zk = "Z" + Luecke(Dok, QP, Breite(Dok, QP, "R,k", 3) + 0.5f);
    z.Term1 = zk + "* " + gamma;
    z.Term2 = Kn(-DZA.GetPlattenLast()) + " * " + R(DZA.Getgamma_Q_WD(), 2);
    z.Wert = Kn(ZRd);
    // The threads the level takes: "bis M12", "für M16 bis M20".
    const std::string bereich =
        (g.Von > 0 ? "für M" + std::to_string(g.Von) + " " : std::string()) + "bis M" +
        std::to_string(g.Bis);
    z.Info =
        passt ? "{Tragstufe der Platte, design}"
              : "{Tragstufe nur " + bereich + ", nicht M" + Runden(DZA.GetDurchmesser(), 0) + "}";
    FormelZeile(Dok, QP, z, j);
    Index(Dok, QP, s4 + Breite(Dok, QP, "Z") + 0.3f, j + 0.5f, "R,k");
    const float xg = s4 + Breite(Dok, QP, zk + "* ");
    Text(Dok, QP, xg, j, "g", 4);
    Index(Dok, QP, xg + 1.5f, j + 0.5f, "Q");
  }
  j += zh;
  // A check of tension only: without tension it does not apply (0).
  const float u = DZA.Nachweis_Platte();
  const float eta = std::isfinite(u) && u < 0 ? 0.0f : u;
  {
    TFormelZeile z;
    z.Symbol = "h";
    z.SymbolStil = 4;
    const std::string zd = "Z" + Luecke(Dok, QP, Breite(Dok, QP, "d", 3) + 0.5f);
    z.Term1 = zd + "/ Z";
    if (DZA.GetMinLast() < 0 || std::isnan(DZA.GetMinLast())) {
      z.Term2 = Kn(-DZA.GetMinLast()) + " / " + Kn(ZRd);
      z.Wert = Auslastungszahl(eta);
    } else {
      z.Info = "{keine Zuglasten vorhanden}";
    }
    FormelZeile(Dok, QP, z, j);
    Index(Dok, QP, s4 + Breite(Dok, QP, "Z") + 0.3f, j + 0.5f, "d");
    Index(Dok, QP, s4 + Breite(Dok, QP, zd + "/ Z") + 0.3f, j + 0.5f, "R,d");
    // The plate that does not take the screw fails whatever its load.
    Dok.Nachweishaken(QP, Spalte(Dok, 9), j, passt ? eta : std::numeric_limits<float>::infinity(),
                      5.5f, 0);
  }
}

}  // namespace

void Nachweis_DruckZugAnker(const TPdfDokument& Dok, PdfWriter& QP, const TDruckZugAnker& DZA,
                            const std::string& Pl, const std::string&, float) {
  const float zh = Dok.zh;
  const float s4 = Spalte(Dok, 4), s9 = Spalte(Dok, 9);
  QP.SetTextColor(0, 0, 0);

  Text(Dok, QP, Spalte(Dok, 1), 30, DZA.GetDZAName(false), 0);
  Text(Dok, QP, s9, 30, "Maßgebende Position: " + Pl, 5);
  Text(Dok, QP, 146, 12.5f, DZA.DZAName, 5);
  Text(Dok, QP, s9, 40, "Material: ", 5);
  Text(Dok, QP, s9 + 20, 40, "1.4062, A4-70", 5);

  float j = 40;
  Ueberschrift(Dok, QP, "1. System", j);
  j += 42;

  const float Z = DZA.GetMinLast();
  Ueberschrift(Dok, QP, "2. Belastung", j);
  j += zh;
  {
    TFormelZeile z;
    z.Symbol = "Z";
    z.Index = "d";
    z.Term1 = Kn(std::fabs(Z));
    z.Info = "{Zuglast, design}";
    FormelZeile(Dok, QP, z, j);
  }
  j += zh;
  // The plate's load level: the tension its place's verdict compares with
  // the level's design value, and whether the plate takes the screw.
  PlattenStufe(Dok, QP, DZA, j);
  j += 1.5f * zh;

  Ueberschrift(Dok, QP, "3. Querschnittswerte", j);
  j += zh;
  struct Wert {
    const char* Symbol;
    const char* Index;
    float mm;
    const char* Info;
  };
  const Wert werte[] = {
      {"b", "bl", DZA.GetPBreite(), "{Plattenbreite}"},
      {"t", "bl", DZA.GetPDicke(), "{Blechdicke}"},
      {"d", "D", DZA.GetDuebel() + 2, "{Durchmesser Rundloch}"},
      {"d", "L", DZA.GetLanglochBreite(), "{Breite Langloch}"},
      {"l", "L", DZA.GetLanglochLaenge(), "{Länge Langloch}"},
      {"l", "1", DZA.l1(), "{Abstand 1}"},
      {"l", "2", DZA.l2(), "{Abstand 2}"},
  };
  for (const Wert& w : werte) {
    TFormelZeile z;
    z.Symbol = w.Symbol;
    z.Index = w.Index;
    z.IndexDx = 1.5f;
    z.Wert = Cm(w.mm) + " cm";
    z.Info = w.Info;
    FormelZeile(Dok, QP, z, j);
    j += zh;
  }
  {
    TFormelZeile z;
    z.Symbol = "l";
    z.Index = "3";
    z.IndexDx = 1.5f;
    z.Term1 = "l  + ";
    z.Z1 = Zahl("L  - (d  - 0,2 cm)");
    z.N1 = "2";
    z.Term2 = Cm(DZA.l1()) + " cm + ";
    z.Z2 = Cm(DZA.GetLanglochLaenge()) + " cm - (" + Cm(DZA.GetLanglochBreite()) +
           Zahl(" cm - 0,2 cm)");
    z.N2 = "2";
    z.Wert = Cm(DZA.LochAbstand()) + " cm";
    z.Info = "{Abstand 3}";
    z.vE = 7;
    FormelZeile(Dok, QP, z, j);
    Index(Dok, QP, s4 + 0.7f, j + 0.5f, "1");
    Index(Dok, QP, s4 + 5, j - 1, "L");
    Index(Dok, QP, s4 + 9.5f, j - 1, "L");
  }
  // Half a line less after this table, after "4. Nachweise", after W and
  // after the bending utilisation than the other blocks leave: the room of
  // the load level's two rows in block 2, so that the page still ends at
  // 271 mm.
  j += zh;
  j += zh;

  Ueberschrift(Dok, QP, "4. Nachweise", j);
  j += zh;

  // 4.1 Bending stress of the plate.
  Ueberschrift(Dok, QP, "4.1 Biegespannung", j);
  j += 2 * zh;
  Relation(Dok, QP, j, "s     ", 4, "f     ", 2, "y,d");
  j += 1.5f * zh;
  const float fyk = DZA.GetMaterialStreckgrenze();
  const float fyd = DZA.f_yd();
  const std::string Md = R(DZA.Biegemoment(), 2);
  const std::string W = R(DZA.Widerstandsmoment(), 2);
  auto Zeile = [&](TFormelZeile z) {
    z.IndexDx = Breite(Dok, QP, z.Symbol) + 0.5f;
    FormelZeile(Dok, QP, z, j);
  };
  {
    TFormelZeile z;
    z.Symbol = "f";
    z.Index = "y,k";
    z.Wert = R(fyk, 2);
    z.WertEinheit = true;
    z.Info = "{Streckgrenze Material}";
    Zeile(z);
  }
  j += zh;
  {
    TFormelZeile z;
    z.Symbol = "g";
    z.SymbolStil = 4;
    z.Index = "M";
    z.Wert = R(DZA.GetgammaMaterial(), 1);
    z.Info = "{Teilsicherheitsbeiwert}";
    Zeile(z);
  }
  j += zh;
  {
    TFormelZeile z;
    z.Symbol = "f";
    z.Index = "y,d";
    z.Wert = R(fyd, 2);
    z.WertEinheit = true;
    Zeile(z);
  }
  j += zh;
  {
    TFormelZeile z;
    z.Symbol = "M";
    z.Index = "d";
    z.Term1 = "F  * l";
    z.Term2 = Kn(std::fabs(Z)) + " * " + Cm(DZA.LochAbstand()) + " cm";
    z.Wert = Md + " kNcm";
    z.Info = "{Biegemoment}";
    Zeile(z);
    Index(Dok, QP, s4 + 1.5f, j + 0.5f, "d");
    Index(Dok, QP, s4 + 4.5f, j + 0.5f, "3");
  }
  j += zh;
  {
    TFormelZeile z;
    z.Symbol = "W";
    z.Term1 = "t   \u00B2 * ";
    z.Z1 = "b    - d  ";
    z.N1 = "6";
    z.Term2 = "(" + Cm(DZA.GetPDicke()) + " cm)\u00B2 * ";
    z.Z2 = Cm(DZA.GetPBreite()) + " cm - " + Cm(DZA.MaxLochdurchmesser()) + " cm";
    z.N2 = "6";
    z.Wert = W + " cm\u00B3";
    z.Info = "{Widerstandsmoment}";
    Zeile(z);
    Index(Dok, QP, s4 + 1, j + 0.5f, "bl");
    Index(Dok, QP, s4 + 6.5f, j - 1, "bl");
    // The governing hole: the slot when it is wider than the round hole.
    Index(Dok, QP, s4 + 11, j - 1, DZA.MaxLochdurchmesser() != DZA.GetDuebel() + 2 ? "L" : "D");
  }
  j += zh;
  j += zh;
  {
    TFormelZeile z;
    z.Symbol = "s";
    z.SymbolStil = 4;
    z.Index = "d";
    z.IndexDx = 1.5f;
    z.Z1 = "M  ";
    z.N1 = "W";
    z.Z2 = Md + " kNcm";
    z.N2 = W + " cm\u00B3";
    z.Wert = R(DZA.sigma_d(), 2);
    z.WertEinheit = true;
    z.Info = "{Spannung}";
    FormelZeile(Dok, QP, z, j);
    Index(Dok, QP, s4 + 2, j - 1.5f, "d");
  }
  j += 2.5f * zh;
  const float etaS = DZA.Nachweis_sigma();
  {
    TFormelZeile z;
    z.Symbol = "h";
    z.SymbolStil = 4;
    z.IndexDx = 1.5f;
    z.Z1 = "s  ";
    z.Z1Stil = 4;
    z.N1 = "f  ";
    z.Z2 = R(DZA.sigma_d(), 2);
    z.N2 = R(fyd, 2);
    z.Einheit2Z = z.Einheit2N = true;
    z.Wert = Auslastungszahl(etaS);
    FormelZeile(Dok, QP, z, j);
    Index(Dok, QP, s4 + 1.5f, j - 1, "d");
    Index(Dok, QP, s4 + 1.5f, j + 1.5f, "yd");
    Dok.Nachweishaken(QP, s9, j, etaS, 5.5f, 0);
  }
  j += 2 * zh;

  // 4.2 Shear stress.
  Ueberschrift(Dok, QP, "4.2 Schubspannung", j);
  j += 2 * zh;
  Relation(Dok, QP, j, "t     ", 4, "t     ", 4, "R,d");
  j += 1.5f * zh;
  const std::string tau = R(DZA.tau_d(), 2);
  const std::string tauR = R(DZA.tau_Rd(), 2);
  {
    TFormelZeile z;
    z.Symbol = "t";
    z.SymbolStil = 4;
    z.Index = "d";
    z.IndexDx = 1.5f;
    z.Term1 = Zahl("1,5 * ");
    z.Z1 = "F  ";
    z.N1 = "t  * (b   - d  )";
    z.Term2 = Zahl("1,5 * ");
    z.Z2 = Kn(std::fabs(Z));
    z.N2 = Cm(DZA.GetPDicke()) + " cm * (" + Cm(DZA.GetPBreite()) + " cm - " +
           Cm(DZA.GetDuebel() + 2) + " cm)";
    z.Wert = tau;
    z.WertEinheit = true;
    z.Info = "{Schubspannung}";
    FormelZeile(Dok, QP, z, j);
    Index(Dok, QP, s4 + 11, j - 1, "d");
    Index(Dok, QP, s4 + 6, j + 2, "bl");
    Index(Dok, QP, s4 + 10, j + 2, "bl");
    Index(Dok, QP, s4 + 14.5f, j + 2, "D");
  }
  j += 2.5f * zh;
  {
    TFormelZeile z;
    z.Symbol = "t";
    z.SymbolStil = 4;
    z.Index = "R,d";
    z.IndexDx = 1.5f;
    // Both denominators leave room behind the 3 for the root's end and, in
    // the symbolic one, for gamma with its index; each root stands right in
    // front of its 3.
    const std::string vorW = " ";
    const std::string hinterW = "3" + Luecke(Dok, QP, 2.0f) + "* ";
    const std::string gapG = Luecke(Dok, QP, BuchstabeMitIndex(Dok, QP, "g", "M"));
    z.Z1 = "f  ";
    z.N1 = vorW + hinterW + gapG;
    z.Z2 = R(fyk, 2);
    z.N2 = vorW + hinterW + R(DZA.GetgammaMaterial(), 2);
    z.Einheit2Z = true;
    z.Wert = tauR;
    z.WertEinheit = true;
    // Where each denominator begins: the fractions centre the narrower part.
    const float n1 = Breite(Dok, QP, z.N1), z1 = Breite(Dok, QP, z.Z1);
    const float n2 = Breite(Dok, QP, z.N2), z2 = Breite(Dok, QP, z.Z2 + " cm\u00B2");
    const float x1 = s4 + (z1 > n1 ? (z1 - n1) / 2 : 0.0f);
    const float x2 = Spalte(Dok, 6) + (z2 > n2 ? (z2 - n2) / 2 : 0.0f);
    const float vor = Breite(Dok, QP, vorW);
    const float xG = x1 + Breite(Dok, QP, vorW + hinterW);
    FormelZeile(Dok, QP, z, j);
    Dok.Wurzelzeichen_Alt(QP, x1 + vor - 0.2f, j + 2, "3", 2, 3);
    const float xf = s4 + (n1 > z1 ? (n1 - z1) / 2 : 0.0f);
    Index(Dok, QP, xf + Breite(Dok, QP, "f") + 0.3f, j - 1, "y,k");
    Text(Dok, QP, xG, j + 1.5f, "g", 4);
    Index(Dok, QP, xG + 1, j + 2, "M");
    Dok.Wurzelzeichen_Alt(QP, x2 + vor - 0.2f, j + 3.5f, "3", 2, 3);
  }
  j += 2.5f * zh;
  const float etaT = DZA.Nachweis_tau();
  {
    TFormelZeile z;
    z.Symbol = "h";
    z.SymbolStil = 4;
    z.IndexDx = 1.5f;
    z.Z1 = z.N1 = "t  ";
    z.Z1Stil = z.N1Stil = 4;
    z.Z2 = tau;
    z.N2 = tauR;
    z.Einheit2Z = z.Einheit2N = true;
    z.Wert = Auslastungszahl(etaT);
    FormelZeile(Dok, QP, z, j);
    Index(Dok, QP, s4 + 1.5f, j - 1, "d");
    Index(Dok, QP, s4 + 1.5f, j + 1.5f, "R,d");
    Dok.Nachweishaken(QP, s9, j, etaT, 5.5f, 0);
  }
  // Half a line less than after the other fraction rows: the last row then
  // stands at 271 mm, clear of the frame's bottom line at 275 (its index and
  // the descenders of its note would stand on it at 273.25).
  j += 2 * zh;

  // 5. Support loads, with the signed tension.
  Ueberschrift(Dok, QP, "5. Auflagerlasten", j);
  j += zh;
  {
    TFormelZeile z;
    z.Symbol = "A";
    z.Index = "d";
    z.Term1 = "Z  * ";
    z.Z1 = "l  + l ";
    z.N1 = "l  ";
    z.Term2 = Kn(Z) + " * ";
    z.Z2 = Cm(DZA.l2()) + " cm + " + Cm(DZA.LochAbstand()) + " cm";
    z.N2 = Cm(DZA.l2()) + " cm";
    z.Wert = Kn(DZA.DuebelLast());
    z.Info = "{Auflagerlast Dübel}";
    Zeile(z);
    Index(Dok, QP, s4 + 1.5f, j + 0.5f, "d");
    Index(Dok, QP, s4 + 4.5f, j - 1, "2");
    Index(Dok, QP, s4 + 8, j - 1, "3");
    Index(Dok, QP, s4 + 6, j + 1.5f, "2");
  }
  j += zh;
  {
    TFormelZeile z;
    z.Symbol = "B";
    z.Index = "d";
    z.Term1 = "Z  - A";
    z.Term2 = Kn(Z) + " - (" + Kn(DZA.DuebelLast()) + ")";
    z.Wert = Kn(DZA.Dornlast());
    z.Info = "{Auflagerlast Justierschraube}";
    Zeile(z);
    Index(Dok, QP, s4 + 1.5f, j + 0.5f, "d");
    Index(Dok, QP, s4 + 5.5f, j + 0.5f, "d");
  }
  Dok.Schriftartsetzen(QP, 2);
}

void NachweisDZA_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                          float Hoehe, const TDruckZugAnker& DZA) {
  const float t = DZA.GetMinBetondicke(), L = DZA.GetLuftschicht(), D = DZA.GetDurchmesser();
  const float PB = DZA.GetPBreite(), PH = DZA.GetPHoehe();
  const float aDS = DZA.GetDSAbstand(), aDu = DZA.GetDuebelAbstand(), aDo = DZA.GetDornAbstand();

  TBetonFT FT;
  FT.SetBetonFT("", 200, t, false, false, 0, 50, 10);
  TBetonWand Wand;
  Wand.SetBetonWand("", 200, 70, false, false, false);
  const float AnkerBreite = 70 + t + L + PB;
  const float AnkerHoehe = 200;

  SkalierteZeichnung Z(Dok, QP,
                       KleinererMassstab((Breite - 50) / AnkerBreite, (Hoehe - 5) / AnkerHoehe));
  const float s = Z.S();
  const float x0 = (PosX + 5) / s;
  const float yc = (Hoehe / 2 + PosY) / s;

  // Side view: wall, panel, screw with sleeve, the plate on its washer.
  BetonZeichnen(Dok, QP, x0, yc - 100, Wand);
  const float xw = x0 + 70;
  Fertigteil(Dok, QP, xw + L, yc - 100, FT);
  const float ys = yc + PH / 4;
  Nagelteller(Dok, QP, xw + L, ys, 50, 10);
  Druckschraube(Dok, QP, xw, ys, DZA);
  Huelse(Dok, QP, xw + L + 10, ys, 0, DZA.Einbauteil, 0);
  UScheibe(Dok, QP, xw + DZA.GetPWandAbstand() - DZA.PWUS.GetDicke(), ys, DZA.PWUS, 1, 2);
  const float yp = ys - PH + aDS;
  DruckZugAnker(Dok, QP, xw + DZA.GetPWandAbstand(), yp, DZA);

  Dok.SchwarzSolid(QP, 0.25f);
  TextVerweis(Dok, QP, xw + L + 30, ys + D / 2, xw + L + 30 + Z.Papier(5), yc + 100 + Z.Papier(6),
              DZA.Einbauteil, 2, 1);
  TextVerweis(Dok, QP, xw + L / 2, ys + D / 2, xw + L / 2 + Z.Papier(5), ys + Z.Papier(6),
              "DS M" + R(D, 0), 2, 1);

  // Front view of the plate with its chains.
  const float xf = xw + L + t + Z.Papier(15);
  DruckZugAnkerFront(Dok, QP, xf, yp, DZA);
  Dok.SchwarzSolid(QP, 0.25f);
  MaszketteWaagerecht(Dok, QP, xf, yp - Z.Papier(3), PB, 0, "", "", 2, 7, false, 1);
  MaszketteSenkrecht(Dok, QP, xf - Z.Papier(6), yp, PH, 0, "", "", 2, 7, false, 1);
  const float xk = xf - Z.Papier(3);
  MaszketteSenkrecht(Dok, QP, xk, yp, aDo, 0, "", "", 2, 7, false, 1);
  MaszketteSenkrecht(Dok, QP, xk, yp + aDo, aDu - aDo, 0, "", "", 2, 7, false, 1);
  MaszketteSenkrecht(Dok, QP, xk, yp + aDu, PH - aDu - aDS, 0, "", "", 2, 7, false, 1);
  MaszketteSenkrecht(Dok, QP, xk, yp + PH - aDS, aDS, 0, "", "", 2, 7, false, 1);
  QP.DrawText(xf + PB / 2 + Z.Papier(1), yp + aDu / 2, "t=" + R(DZA.GetPDicke(), 0));
  const float xm = xf + PB / 2;
  TextVerweis(Dok, QP, xm, yp + aDo, xf - Z.Papier(2), yp - Z.Papier(9), "M" + R(DZA.GetDorn(), 0),
              2, -1);
  TextVerweis(Dok, QP, xm, yp + aDu, xf - Z.Papier(2), yp - Z.Papier(5),
              "Rdl." + R(DZA.GetDuebel() + 2, 0), 2, -1);
  TextVerweis(Dok, QP, xm, yp + PH - aDS, xf - Z.Papier(2), yp + PH + Z.Papier(4),
              "LL " + R(D + 2, 0) + "x" + R(DZA.GetLanglochLaenge(), 0), 2, -1);
  Dok.Schriftartsetzen(QP, 1);
  DetailVerweis(Dok, QP, xf, yp + PH + Z.Papier(10), DZA.DZAName, 1);

  // The plate's static system: a beam on the adjusting screw (B) and the
  // dowel (A) with its spans l2 and l1.
  const float xs = xf + PB + Z.Papier(10);
  const float a = Z.Papier(1.5f);
  Dok.SchwarzSolid(QP, 0.25f);
  QP.DrawLine(xs, yp + aDo, xs, yp + PH - aDS);
  QP.SetFillColor(0, 0, 0);
  for (float y : {yp + aDo, yp + aDu}) {
    Polygon_Zeichnen(
        Dok, QP,
        {TPunkt(xs, y, 0), TPunkt(xs + a, y - a, 0), TPunkt(xs + a, y + a, 0), TPunkt(xs, y, 0)},
        2);
  }
  QP.SetFillColor(1, 1, 1);
  Dok.Schriftartsetzen(QP, 2);
  const float th = static_cast<float>(QP.GetTextHeight());
  QP.SetTextAlign(0);
  QP.DrawText(xs + Z.Papier(2), yp + aDo + 0.35f * th, "B");
  QP.DrawText(xs + Z.Papier(2), yp + aDu + 0.35f * th, "A");
  MaszketteSenkrecht(Dok, QP, xs + Z.Papier(5), yp + aDo, aDu - aDo, 0, "l", "2", 2, 3, false, 1);
  MaszketteSenkrecht(Dok, QP, xs + Z.Papier(5), yp + aDu, PH - aDu - aDS, 0, "l", "1", 2, 3, false,
                     1);
}

void DruckZugAnkerNachweisSeite(TPdfDokument& Dok, PdfWriter& QP, const TDruckZugAnker& DZA,
                                const std::string& Pl, const std::string& Beton, float Betonguete) {
  Nachweis_DruckZugAnker(Dok, QP, DZA, Pl, Beton, Betonguete);
  NachweisDZA_Zeichnen(Dok, QP, 20, 40, 110, 40, DZA);
}
